/*
 * Checks how the next due date of a recurring invoice is worked out and how a template's schedule
 * is stored and read back. The first two tests call calculeazaDataUrmatoare on plain dates, one
 * against a table of expected answers, the other by feeding each answer back in as the next
 * starting date. The last two use the PeriodiceTest fixture: they register a template and then
 * query it by the returned id.
 */
#include <gtest/gtest.h>
#include "documents/planificare.h"
#include "recurring/tests/fixtura_periodice.h"

using namespace modFacturiPeriodice;

namespace {

// One row of the table. A zi of 0 stands for every day and a luna of 0 for every month; inclusiv
// true lets data itself be the answer, false asks for a date strictly after it.
struct CazData {
    const char* nume;
    QDate data;
    int zi, luna;
    bool inclusiv;
    QDate asteptat;
};

}  // namespace

// The four branches of the rule, first date and after an issue.
TEST(DataUrmatoare, TabelRamuri) {
    // A day past the month's end is clamped for that month only: day 31 after 2024-01-31 gives
    // 2024-02-29, and from there 2024-03-31, not the 29th. Where a month is fixed and its day has
    // passed, the answer moves to the next year: 10 May from 2024-05-20 gives 2025-05-10.
    const CazData cazuri[] = {
        {"31 lunar din 31 ian", {2024, 1, 31}, 31, 0, true, {2024, 1, 31}},
        {"31 lunar dupa 31 ian bisect", {2024, 1, 31}, 31, 0, false, {2024, 2, 29}},
        {"31 lunar dupa 31 ian comun", {2023, 1, 31}, 31, 0, false, {2023, 2, 28}},
        {"31 lunar dupa 29 feb", {2024, 2, 29}, 31, 0, false, {2024, 3, 31}},
        {"31 lunar dupa 31 mar", {2024, 3, 31}, 31, 0, false, {2024, 4, 30}},
        {"31 lunar din 30 apr", {2024, 4, 30}, 31, 0, true, {2024, 4, 30}},
        {"15 lunar din 20 iun", {2024, 6, 20}, 15, 0, true, {2024, 7, 15}},
        {"15 lunar din 15 iun", {2024, 6, 15}, 15, 0, true, {2024, 6, 15}},
        {"30 lunar din 31 ian", {2024, 1, 31}, 30, 0, true, {2024, 2, 29}},
        {"martie zilnic din 10 apr 2024", {2024, 4, 10}, 0, 3, true, {2025, 3, 1}},
        {"martie zilnic din 5 mar", {2024, 3, 5}, 0, 3, true, {2024, 3, 5}},
        {"martie zilnic din 5 feb", {2024, 2, 5}, 0, 3, true, {2024, 3, 1}},
        {"martie zilnic dupa 31 mar 2025", {2025, 3, 31}, 0, 3, false, {2026, 3, 1}},
        {"martie zilnic dupa 10 mar", {2025, 3, 10}, 0, 3, false, {2025, 3, 11}},
        {"zilnic din azi", {2024, 5, 7}, 0, 0, true, {2024, 5, 7}},
        {"zilnic dupa", {2024, 12, 31}, 0, 0, false, {2025, 1, 1}},
        {"30 februarie din 1 ian 2023", {2023, 1, 1}, 30, 2, true, {2023, 2, 28}},
        {"30 februarie din 1 mar 2024", {2024, 3, 1}, 30, 2, true, {2025, 2, 28}},
        {"30 februarie din 29 feb 2024", {2024, 2, 29}, 30, 2, true, {2024, 2, 29}},
        {"30 februarie dupa 28 feb 2023", {2023, 2, 28}, 30, 2, false, {2024, 2, 29}},
        {"31 decembrie din 31 dec", {2024, 12, 31}, 31, 12, true, {2024, 12, 31}},
        {"31 decembrie dupa 31 dec", {2024, 12, 31}, 31, 12, false, {2025, 12, 31}},
        {"15 decembrie lunar dupa 15 dec", {2024, 12, 15}, 15, 0, false, {2025, 1, 15}},
        {"10 mai din 20 mai", {2024, 5, 20}, 10, 5, true, {2025, 5, 10}},
        {"10 mai din 1 ian", {2024, 1, 1}, 10, 5, true, {2024, 5, 10}},
    };
    for (const CazData& c : cazuri)
        EXPECT_EQ(calculeazaDataUrmatoare(c.data, c.zi, c.luna, c.inclusiv), c.asteptat) << c.nume;
}

// After a long pause every row steps one due date at a time: always later, each date once, and
// landing on the schedule (its day, clamped, and its month).
TEST(DataUrmatoare, PasiDupaOPauzaLunga) {
    const QDate azi(2025, 6, 20), start = azi.addYears(-10);
    for (const int luna : {0, 2, 3, 12})
        for (const int zi : {0, 1, 15, 29, 30, 31}) {
            QDate d = calculeazaDataUrmatoare(start, zi, luna, true);
            QSet<QDate> vazute;
            int pasi = 0;
            while (d <= azi) {
                ASSERT_FALSE(vazute.contains(d)) << zi << "/" << luna;
                vazute.insert(d);
                if (luna != 0) {
                    EXPECT_EQ(d.month(), luna);
                }
                if (zi != 0) {
                    EXPECT_EQ(d.day(), std::min(zi, d.daysInMonth()));
                }
                const QDate urm = calculeazaDataUrmatoare(d, zi, luna, false);
                ASSERT_GT(urm, d);
                d = urm;
                // The cap ends a runaway loop. The longest expected run is the daily one, 3654
                // dates with both ends counted, so 4000 leaves room.
                ASSERT_LT(++pasi, 4000);
            }
            if (zi != 0 && luna == 0) {
                // From 2015-06-20 to 2025-06-20 each monthly day falls due 120 times: day 1 runs
                // from 2015-07-01 to 2025-06-01, day 31 from 2015-06-30 to 2025-05-31.
                EXPECT_EQ(vazute.size(), 120) << zi;
            }
        }
}

// A template registered through the writer gets its schedule: every (month, day) pair a row with its
// first date, and its facturiperiodice row.
TEST_F(PeriodiceTest, SablonNouIsiPrimestePlanificarea) {
    const int id = registreaza(sablon({1, 7}, {15, 31, 0}, QDate(2024, 3, 10), true));
    EXPECT_EQ(randuri::numara("select count(*) from planificariperiodice where idfactura=?", {id}), 6);
    // January is already past on 2024-03-10, so its dates fall in 2025 while those of July stay in
    // 2024. Day 0 first comes due on the 1st, and stands ahead of 15 and 31 here although the
    // template lists it last.
    EXPECT_EQ(dateUrmatoare(id),
              (QList<QDate>{{2025, 1, 1}, {2025, 1, 15}, {2025, 1, 31}, {2024, 7, 1}, {2024, 7, 15}, {2024, 7, 31}}));
    EXPECT_EQ(getTipFacturaPeriodica(id), 3);
    EXPECT_EQ(getZileScadentaSablon(id), 10);
    EXPECT_EQ(getMonedaEmitereSablon(id), 1);
    EXPECT_GT(getIdFacturaPeriodica(id), 0);
    const Planificare p = incarcaPlanificare(id);
    EXPECT_EQ(p.luni, (QList<int>{1, 7}));
    EXPECT_EQ(p.zile, (QList<int>{15, 31, 0}));
    EXPECT_EQ(p.dataInitiala, QDate(2024, 3, 10));
    EXPECT_EQ(p.dataFinala, QDate(2099, 1, 1));
    // a document that is no template answers the defaults
    EXPECT_EQ(getIdFacturaPeriodica(id + 1000), -1);
    EXPECT_EQ(getMonedaEmitereSablon(id + 1000), 1);
    EXPECT_EQ(getZileScadentaSablon(id + 1000), 0);
    EXPECT_EQ(getTipFacturaPeriodica(id + 1000), -1);
}

// Both ranges are probed on the last day outside and the first day inside each end, so an
// exclusive comparison at either end would fail.
TEST_F(PeriodiceTest, SuspendareSiPerioadaCuCapeteleIncluse) {
    compus::DocumentCompus d = sablon({0}, {1}, QDate(2024, 1, 1));
    d.planificare.dataFinala = QDate(2024, 12, 31);
    const int id = registreaza(d);
    bd::executa(
        "insert into suspendariperiodice(id,idfactura,datainit,datafinala,explicatie) "
        "values(gen_id(gen_suspendariperiodice_id,1),?,'2024-07-01','2024-07-31','vara')",
        {id});
    for (const auto& [zi, asteptat] : QList<QPair<QDate, bool>>{
             {{2024, 6, 30}, false}, {{2024, 7, 1}, true}, {{2024, 7, 31}, true}, {{2024, 8, 1}, false}})
        EXPECT_EQ(esteSuspendata(id, zi), asteptat) << zi.toString().toStdString();
    // esteInPerioadaEmitere is given the id of the facturiperiodice row, not the template id that
    // esteSuspendata takes.
    const int fp = getIdFacturaPeriodica(id);
    for (const auto& [zi, asteptat] : QList<QPair<QDate, bool>>{
             {{2023, 12, 31}, false}, {{2024, 1, 1}, true}, {{2024, 12, 31}, true}, {{2025, 1, 1}, false}})
        EXPECT_EQ(esteInPerioadaEmitere(fp, zi), asteptat) << zi.toString().toStdString();
}

/*
 * Works out the dates on which periodic invoices fall due and stores, reads back, copies and
 * queries their schedules. A schedule is one header row in facturiperiodice plus rows in
 * planificariperiodice, one for each month and day pair, where 0 stands for any month or any day.
 * The date functions turn such a pair into a concrete date, and saving uses them to fill dataurm.
 * To move a schedule to another invoice id, memoreaza must read the old rows while they still
 * exist; restaureaza then writes them under the new id, either unchanged or through
 * salveazaPlanificare.
 */
#include "documents/planificare.h"
#include "core/ceas.h"
#include "core/eroare.h"

namespace modFacturiPeriodice {

namespace {

// y/m/z with a day beyond the month's end running into the next month and month 13 into January.
QDate formeaza(int an, int luna, int zi) {
    // Subtracting 1 first keeps December in its own year: 12 gives 11/12 = 0, while 13 gives 12/12
    // = 1 and month 1. luna must be at least 1.
    an += (luna - 1) / 12;
    luna = (luna - 1) % 12 + 1;
    return QDate(an, luna, 1).addDays(zi - 1);
}

// Day z of month m of year y, clamped to the month's end.
QDate ziua(int an, int luna, int zi) {
    const QDate d = formeaza(an, luna, zi);
    return ajusteazaSfarsitLuna(d.year(), d.month(), d.day(), zi);
}

// An invalid date is bound as a null of date type, so a pending row without dataurm is copied as
// null.
QVariant dataSql(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }

}  // namespace

// Expects a date already normalised by formeaza. A day that differs from the one wanted means the
// date ran into the next month, so the day before that month's first is the end of the month
// wanted. For 30 February 2023, formeaza gives 2 March; 2 is not 30, so the result is 28 February.
QDate ajusteazaSfarsitLuna(int an, int luna, int zi, int ziDorita) {
    if (zi == ziDorita) return QDate(an, luna, zi);
    return QDate(an, luna, 1).addDays(-1);
}

// With inclusiv, data itself can be the answer, as needed for a schedule's first date; without it,
// the result is the step after data.
QDate calculeazaDataUrmatoare(const QDate& data, int zi, int luna, bool inclusiv) {
    const int an = data.year(), lunaData = data.month();
    if (inclusiv) {
        if (zi == 0 && luna == 0) return data;
        if (zi == 0) {
            if (luna == lunaData) return data;
            return QDate(luna > lunaData ? an : an + 1, luna, 1);
        }
        if (luna == 0) {
            const QDate t = ziua(an, lunaData, zi);
            // The day has passed this month, so it moves on a month, and addMonths shortens it
            // where needed: from 31 January 2023 with zi 30, 30 January becomes 28 February.
            return zi < data.day() ? t.addMonths(1) : t;
        }
        if (luna > lunaData) return ziua(an, luna, zi);
        const QDate s = formeaza(an, luna, zi);
        // For zi 10 and luna 5, 10 May gives that same day, and 11 May gives 10 May of the next
        // year.
        if (data < s || (data == s && s.day() == zi)) return ziua(an, luna, zi);
        return ziua(an + 1, luna, zi);
    }
    // From here on data is taken to be a date that already fits the pair. The yearly cases add a
    // year without checking whether luna is still ahead in the current one.
    if (zi == 0 && luna == 0) return data.addDays(1);
    if (zi == 0) {
        const QDate maine = data.addDays(1);
        // Within the month the step is one day; after its last day it jumps a year: with luna 5,
        // 31 May 2024 gives 1 May 2025.
        return maine.month() == luna ? maine : QDate(an + 1, luna, 1);
    }
    // The day is taken from zi, not from data, so a shortened month does not shift later ones:
    // with zi 31, 28 February 2023 is followed by 31 March. In December the month passed is 13,
    // which formeaza turns into January.
    if (luna == 0) return ziua(an, lunaData + 1, zi);
    return ziua(an + 1, luna, zi);
}

// Inserts without removing earlier rows of idFactura. Returns the id of the new header row, which
// issued invoices are linked to.
int salveazaPlanificare(QSqlDatabase db, int idFactura, const Planificare& p, int tipFactura,
                        const QList<RandPlanificare>& pendinte) {
    if (!p.dataInitiala.isValid() || !p.dataFinala.isValid())
        throw Eroare(eroare::FaraNumar, QStringLiteral("Planificarea facturii periodice nu are date valide"));
    // Pending dates survive only while the start date is the one loaded from the database; a
    // changed start date makes every dataurm be computed afresh.
    const bool pastreaza = p.dataInitialaStocata.isValid() && p.dataInitialaStocata == p.dataInitiala;
    bd::Tranzactie t(db);
    for (const int luna : p.luni)
        for (const int zi : p.zile) {
            // Months and days are combined in full: luni {1,7} with zile {5,20} gives four rows. A
            // pair not found in pendinte, or found there without a valid date, keeps this computed
            // date.
            QDate urm = calculeazaDataUrmatoare(p.dataInitiala, zi, luna, true);
            if (pastreaza)
                for (const RandPlanificare& r : pendinte)
                    if (r.luna == luna && r.zi == zi && r.dataUrm.isValid()) urm = r.dataUrm;
            bd::executa(db,
                        QStringLiteral("insert into planificariperiodice(id,luna,zi,idfactura,dataurm) "
                                       "values(gen_id(gen_planificariperiodice_id,1),?,?,?,?)"),
                        {luna, zi, idFactura, urm});
        }
    // A currency id of 0 or less is stored as 1, and any tipFactura other than 3 as 1.
    const int id = int(bd::insereaza(
        db,
        QStringLiteral("insert into "
                       "facturiperiodice(id,idfactura,zilescadenta,datainitiala,datafinala,idmonedaemitere,tipfactura) "
                       "values(gen_id(gen_facturiperiodice_id,1),?,?,?,?,?,?) returning id"),
        {idFactura, p.zileScadenta, p.dataInitiala, p.dataFinala, p.idMonedaEmitere > 0 ? p.idMonedaEmitere : 1,
         tipFactura == 3 ? 3 : 1}));
    t.commit();
    return id;
}

Planificare incarcaPlanificare(int idFactura, QSqlDatabase db) {
    Planificare p;
    // Today is the start date offered when no header row, or no start date in it, is found.
    p.dataInitiala = ceas::azi();
    p.definita = true;
    {
        bd::Interogare q(db, QStringLiteral("select luna,zi from planificariperiodice where idfactura=? order by id"),
                         {idFactura});
        while (q.next()) {
            const int luna = int(q.intreg(QStringLiteral("luna"))), zi = int(q.intreg(QStringLiteral("zi")));
            // Undoes the combination made on saving by collecting distinct months and distinct
            // days. The pairing is lost: rows (1,5) and (7,20) load as {1,7} and {5,20}, and would
            // be saved as four.
            if (!p.luni.contains(luna)) p.luni.append(luna);
            if (!p.zile.contains(zi)) p.zile.append(zi);
        }
    }
    bd::Interogare q(db,
                     QStringLiteral("select first 1 datainitiala,datafinala,zilescadenta,idmonedaemitere "
                                    "from facturiperiodice where idfactura=? order by id"),
                     {idFactura});
    if (q.next()) {
        if (!q.esteNull(QStringLiteral("datainitiala")))
            p.dataInitiala = q.valoare(QStringLiteral("datainitiala")).toDate();
        if (!q.esteNull(QStringLiteral("datafinala"))) p.dataFinala = q.valoare(QStringLiteral("datafinala")).toDate();
        // Kept beside the editable start date so that salveazaPlanificare can tell whether it was
        // changed.
        p.dataInitialaStocata = p.dataInitiala;
        p.zileScadenta = int(q.intreg(QStringLiteral("zilescadenta")));
        p.idMonedaEmitere =
            q.esteNull(QStringLiteral("idmonedaemitere")) ? 1 : int(q.intreg(QStringLiteral("idmonedaemitere")));
    }
    return p;
}

Memorat memoreaza(QSqlDatabase db, int idFactura) {
    Memorat m;
    {
        bd::Interogare q(
            db,
            QStringLiteral("select first 1 id,zilescadenta,datainitiala,datafinala,idmonedaemitere,tipfactura "
                           "from facturiperiodice where idfactura=? order by id"),
            {idFactura});
        if (q.next()) {
            m.are = true;
            m.id = int(q.intreg(QStringLiteral("id")));
            // Columns 1 to 5 land in rand[0] to rand[4]; restaureaza binds them by position, so
            // both column lists must keep the same order. Raw values preserve nulls.
            for (int i = 1; i <= 5; ++i) m.rand.append(q.valoare(i));
        }
    }
    {
        bd::Interogare q(
            db, QStringLiteral("select luna,zi,dataurm from planificariperiodice where idfactura=? order by id"),
            {idFactura});
        while (q.next())
            m.planificari.append({int(q.intreg(QStringLiteral("luna"))), int(q.intreg(QStringLiteral("zi"))),
                                  q.valoare(QStringLiteral("dataurm")).toDate()});
    }
    {
        bd::Interogare q(
            db,
            QStringLiteral(
                "select datainit,datafinala,explicatie from suspendariperiodice where idfactura=? order by id"),
            {idFactura});
        while (q.next()) m.suspendari.append({q.valoare(0), q.valoare(1), q.valoare(2)});
    }
    // Issued invoices are linked to the header row's id, not to idFactura, so without a header
    // there is nothing to look up.
    if (m.are) {
        bd::Interogare q(
            db, QStringLiteral("select idfactura from facturiperiodiceemise where idfacturaperiodica=? order by id"),
            {m.id});
        while (q.next()) m.emise.append(q.valoare(0));
    }
    return m;
}

// A non-null noua replaces the remembered months, days and header, with the old rows serving as
// pendinte; otherwise they are copied as they were and tipFactura is not used. Suspensions are
// carried over in both cases.
void restaureaza(QSqlDatabase db, const Memorat& m, int idNou, const Planificare* noua, int tipFactura) {
    bd::Tranzactie t(db);
    for (const QVariantList& s : m.suspendari)
        bd::executa(db,
                    QStringLiteral("insert into suspendariperiodice(id,idfactura,datainit,datafinala,explicatie) "
                                   "values(gen_id(gen_suspendariperiodice_id,1),?,?,?,?)"),
                    {idNou, s[0], s[1], s[2]});
    int idPeriodic = 0;
    if (noua) {
        idPeriodic = salveazaPlanificare(db, idNou, *noua, tipFactura, m.planificari);
    } else {
        for (const RandPlanificare& r : m.planificari)
            bd::executa(db,
                        QStringLiteral("insert into planificariperiodice(id,idfactura,luna,zi,dataurm) "
                                       "values(gen_id(gen_planificariperiodice_id,1),?,?,?,?)"),
                        {idNou, r.luna, r.zi, dataSql(r.dataUrm)});
        if (m.are)
            idPeriodic = int(bd::insereaza(
                db,
                QStringLiteral(
                    "insert into "
                    "facturiperiodice(id,idfactura,zilescadenta,datainitiala,datafinala,idmonedaemitere,tipfactura) "
                    "values(gen_id(gen_facturiperiodice_id,1),?,?,?,?,?,?) returning id"),
                {idNou, m.rand[0], m.rand[1], m.rand[2], m.rand[3], m.rand[4]}));
    }
    // The links need the new header's id, so they come last; idPeriodic stays 0 when no header was
    // written, and the links are then dropped.
    if (idPeriodic > 0)
        for (const QVariant& idFactura : m.emise)
            bd::executa(db,
                        QStringLiteral("insert into facturiperiodiceemise(id,idfactura,idfacturaperiodica) "
                                       "values(gen_id(gen_facturiperiodiceemise_id,1),?,?)"),
                        {idFactura, idPeriodic});
    t.commit();
}

// Takes the header row's id, unlike esteSuspendata, which takes the invoice's. Both ends of the
// period count, and a missing row or an open end gives false.
bool esteInPerioadaEmitere(int idFacturaPeriodica, const QDate& data, QSqlDatabase db) {
    bd::Interogare q(db, QStringLiteral("select datainitiala,datafinala from facturiperiodice where id=?"),
                     {idFacturaPeriodica});
    if (!q.next() || q.esteNull(QStringLiteral("datainitiala")) || q.esteNull(QStringLiteral("datafinala")))
        return false;
    return q.valoare(QStringLiteral("datainitiala")).toDate() <= data &&
           q.valoare(QStringLiteral("datafinala")).toDate() >= data;
}

// Both end days are suspended, so equal dates cover one day. A row with a null date never matches,
// because the SQL comparison is not true.
bool esteSuspendata(int idFactura, const QDate& data, QSqlDatabase db) {
    return bd::scalar(db,
                      QStringLiteral("select first 1 1 from suspendariperiodice where idfactura=? and datainit<=? "
                                     "and datafinala>=?"),
                      {idFactura, data, data})
        .isValid();
}

namespace {
// A column name cannot be a bound parameter, so it is joined into the text; the callers below pass
// literals. The lowest id wins, the same row that loading picks.
QVariant camp(QSqlDatabase db, const char* coloana, int idFactura) {
    bd::Interogare q(db,
                     QStringLiteral("select first 1 ") + QLatin1String(coloana) +
                         QStringLiteral(" from facturiperiodice where idfactura=? order by id"),
                     {idFactura});
    if (!q.next()) return {};
    return q.valoare(0);
}
// A missing row and a null column both give the fallback.
int intreg(const QVariant& v, int implicit) { return v.isValid() && !v.isNull() ? v.toInt() : implicit; }
}  // namespace

// A fallback of 0 cannot be told from a stored 0; getIdFacturaPeriodica, with its -1, shows
// whether a header row exists.
int getZileScadentaSablon(int idFactura, QSqlDatabase db) { return intreg(camp(db, "zilescadenta", idFactura), 0); }
int getMonedaEmitereSablon(int idFactura, QSqlDatabase db) { return intreg(camp(db, "idmonedaemitere", idFactura), 1); }
int getIdFacturaPeriodica(int idFactura, QSqlDatabase db) { return intreg(camp(db, "id", idFactura), -1); }
int getTipFacturaPeriodica(int idFactura, QSqlDatabase db) { return intreg(camp(db, "tipfactura", idFactura), -1); }

}  // namespace modFacturiPeriodice

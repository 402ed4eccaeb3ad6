/*
 * Checks the document list's query from two sides: the rows it returns and the statement it is
 * built from. A test starts from a filter that names little but the firm, narrows it, and compares
 * the rows with the documents expected, mostly as the keys under which `d` holds their ids. Other
 * checks look at the statement's text, its bound values and the plan the database makes for it.
 * The expected lists rest on the ten documents the plain filter gives, so a document added to the
 * fixture for this firm can change many of them.
 */
#include <functional>
#include "doclist/modListaDocumente.h"
#include "doclist/tests/fixtura_lista.h"
#include "testsupport/planinterogare.h"

using namespace modListaDocumente;

namespace {
// One filter setting and its outcome: `filtre` changes a fresh filter in place, and `asteptate`
// holds the keys in the order the rows must come.
struct Caz {
    const char* nume;
    std::function<void(Filtru&)> filtre;
    QStringList asteptate;
};
}  // namespace

class InterogareLista : public ListaTest {
protected:
    // Translates each row's id back to its key in `d`. An id that `d` does not hold becomes "?"
    // and the id, so an unexpected row shows up in the failure text instead of being lost.
    QStringList nume(const Filtru& f) {
        QStringList r;
        for (const RandDocument& rd : toateRandurile(f)) r << d.key(rd.id, QStringLiteral("?%1").arg(rd.id));
        return r;
    }
    // The firm is the one field set here; the rest keep their defaults, among them the limit to
    // the first 100 rows.
    Filtru filtru() const {
        Filtru f;
        f.idFurnizor = firma;
        return f;
    }
};

TEST_F(InterogareLista, FiltreleDauDocumenteleInOrdine) {
    // Newest first. The keys "b11" and "c7" are missing on purpose: they come only when the
    // documents without a client are asked for, and "beta" belongs to the other firm.
    const QStringList toate{"anulat", "alb", "a2", "a1", "f4", "p1", "f2", "f1", "m3", "m1"};
    const QList<Caz> cazuri = {
        {"toate: tipurile 1 la 6, fara moneda necunoscuta", [](Filtru&) {}, toate},
        {"facturi normale",
         [](Filtru& f) { f.tip = TipDocumente::FacturiNormale; },
         {"anulat", "alb", "f4", "f2", "f1"}},
        {"proforme", [](Filtru& f) { f.tip = TipDocumente::FacturiProforme; }, {"p1"}},
        {"in alb: orice fel fara client",
         [](Filtru& f) { f.tip = TipDocumente::DocumenteInAlb; },
         {"alb", "b11", "c7"}},
        {"periodice", [](Filtru& f) { f.tip = TipDocumente::FacturiPeriodice; }, {"m1"}},
        {"proforme periodice", [](Filtru& f) { f.tip = TipDocumente::FacturiProformePeriodice; }, {"m3"}},
        {"avize", [](Filtru& f) { f.tip = TipDocumente::Avize; }, {"a2", "a1"}},
        {"avize nefacturate", [](Filtru& f) { f.tip = TipDocumente::AvizeNefacturate; }, {"a1"}},
        {"mentiune cu apostrof",
         [](Filtru& f) {
             // The type and the mention go together: the type asks for notices by mention, the
             // text says which one. The apostrophe must reach the comparison unchanged for "a2" to
             // be found.
             f.tip = TipDocumente::AvizeMentiune;
             f.mentiune = "D'ale casei";
         },
         {"a2"}},
        {"anulate", [](Filtru& f) { f.stare = StareDocumente::Anulate; }, {"anulat", "p1"}},
        {"inregistrate",
         [](Filtru& f) { f.stare = StareDocumente::Inregistrate; },
         {"alb", "a2", "a1", "f4", "f2", "f1", "m3", "m1"}},
        {"perioada documentelor",
         [](Filtru& f) {
             f.dataInitiala = QDate(2024, 1, 11);
             f.dataFinala = QDate(2024, 1, 13);
         },
         {"a1", "f4", "p1", "f2"}},
        {"perioada scadentei: fara scadenta nu intra",
         [](Filtru& f) {
             // The same two dates now bound the due date, so the documents chosen differ from
             // those a period on the document date would give.
             f.perioada = Perioada::DataScadentei;
             f.dataInitiala = QDate(2024, 2, 1);
             f.dataFinala = QDate(2024, 2, 28);
         },
         {"f2", "f1"}},
        {"o singura data: fara perioada", [](Filtru& f) { f.dataInitiala = QDate(2024, 1, 11); }, toate},
        {"moneda", [this](Filtru& f) { f.idMoneda = eur; }, {"f2"}},
        {"numar", [](Filtru& f) { f.numar = 3; }, {"f4"}},
        {"numar negativ: niciun filtru", [](Filtru& f) { f.numar = -3; }, toate},
        {"client", [this](Filtru& f) { f.idClient = c2; }, {"anulat", "a2", "f2"}},
        {"produs, orice litere, fara spatii", [](Filtru& f) { f.produs = "  SuRuB "; }, {"f4", "f1"}},
        {"produs: % nu e joker", [](Filtru& f) { f.produs = "%"; }, {}},
        {"gestiune", [](Filtru& f) { f.idGestiune = 1; }, {"f1"}},
        {"serie", [](Filtru& f) { f.serie = "ABA"; }, {"a2", "a1"}},
        {"serie cu apostrof", [](Filtru& f) { f.serie = "AB' or 1=1 --"; }, {}},
        {"seria nu conteaza la periodice",
         [](Filtru& f) {
             // The series "ABA" belongs to the notices "a2" and "a1", so "m1" can come back only
             // if the series is left out of the statement for this type.
             f.tip = TipDocumente::FacturiPeriodice;
             f.serie = "ABA";
         },
         {"m1"}},
        {"alta firma", [this](Filtru& f) { f.idFurnizor = firma2; }, {"beta"}},
        {"toata lista", [](Filtru& f) { f.doar100 = false; }, toate},
    };
    for (const Caz& c : cazuri) {
        // Each case gets a new filter, so nothing set by one case reaches the next.
        Filtru f = filtru();
        c.filtre(f);
        EXPECT_EQ(nume(f), c.asteptate) << c.nume;
        // a number with every filter: the same rows that carry it, in the same order (its statement takes another
        // index and sorts)
        for (int numar : {1, 2, 3, 5}) {
            // The expectation is computed, not listed: the rows the case has just given, kept
            // where the number matches. For the first case and number 3 that is "f4" alone; where
            // no row carries the number, both sides are empty.
            QStringList cuNumarul;
            for (const RandDocument& rd : toateRandurile(f))
                if (rd.numar == numar) cuNumarul << d.key(rd.id, QStringLiteral("?%1").arg(rd.id));
            Filtru n = f;
            // A case that already asks for a number is left out, as a second number would replace
            // its own. The case with -3 stays in, because a negative number filters nothing.
            if (n.numar > 0) continue;
            n.numar = numar;
            EXPECT_EQ(nume(n), cuNumarul) << c.nume << ", numarul " << numar;
        }
    }
}

// With three warehouses each holding documents, a warehouse gives exactly its own documents: none of a
// warehouse numbered below or above it, none without a warehouse.
TEST_F(InterogareLista, GestiuneaDaExactDocumenteleEi) {
    // The three warehouses must exist before the documents below refer to them.
    for (int g : {1, 2, 3})
        bd::executa(QStringLiteral("insert into gestiuni(id,denumire,tip,idfurnizor) values(?,?,1,?)"),
                    {g, QStringLiteral("Depozit %1").arg(g), firma});
    d["g2a"] = doc(1, "AB", 20, "2024-02-01", c1, {{"idgestiune", 2}});
    d["g3"] = doc(1, "AB", 21, "2024-02-02", c2, {{"idgestiune", 3}});
    // Another type and series in the same warehouse: the filter goes by warehouse alone, so it
    // must come back together with "g2a".
    d["g2b"] = doc(5, "ABA", 20, "2024-02-03", c1, {{"idgestiune", 2}});
    d["g1"] = doc(1, "AB", 22, "2024-02-04", c1, {{"idgestiune", 1}});
    // Same warehouse number, other firm: it must stay out of the rows for warehouse 2, since the
    // firm's condition still holds beside the warehouse's.
    d["beta2"] = doc(1, "BE", 20, "2024-02-05", {}, {{"idfurnizor", firma2}, {"idgestiune", 2}});
    // Warehouse 1 also gives "f1", which the fixture placed there, after the newer "g1". Number 4
    // has no documents, and 0 is searched for like any other number: it gives no rows, not the
    // whole list.
    const QList<QPair<int, QStringList>> cazuri = {
        {1, {"g1", "f1"}}, {2, {"g2b", "g2a"}}, {3, {"g3"}}, {4, {}}, {0, {}}};
    for (const auto& [gestiune, asteptate] : cazuri) {
        Filtru f = filtru();
        f.idGestiune = gestiune;
        EXPECT_EQ(nume(f), asteptate) << "gestiunea " << gestiune;
    }
}

// What the user types must travel as bound values, so the texts here carry apostrophes, which
// would end a quoted literal if they were pasted into the statement.
TEST_F(InterogareLista, ValorileSuntLegateIarFragmenteleFixe) {
    Filtru f = filtru();
    f.tip = TipDocumente::AvizeMentiune;
    f.mentiune = "D'ale casei";
    f.produs = "x'y";
    f.serie = "S'1";
    const auto i = construiesteInterogare(f);
    // Looks for the apostrophe followed by "ale", which would be found both in the text pasted as
    // it is and in one with the apostrophe doubled. Escaping is therefore not enough to pass: the
    // value has to be bound.
    EXPECT_FALSE(i.sql.contains(u'\'' + QStringLiteral("ale"))) << i.sql.toStdString();
    EXPECT_FALSE(i.sql.contains(QStringLiteral("S'1")));
    EXPECT_TRUE(i.sql.startsWith(QStringLiteral("select first 100 ")));
    EXPECT_TRUE(i.valori.contains(QVariant(QStringLiteral("D'ale casei"))));
    f.doar100 = false;
    EXPECT_FALSE(construiesteInterogare(f).sql.contains(QStringLiteral("first 100")));
}

TEST_F(InterogareLista, PrimeleOSutaSuntCeleMaiNoi) {
    {
        // The 105 documents are written in one transaction, committed before the list is read.
        bd::Tranzactie t;
        // Numbers 100 to 204, all on one day of 2023: older than the fixture's ten, and with equal
        // dates, so only the number can order them among themselves.
        for (int i = 0; i < 105; ++i) doc(1, "ZZ", 100 + i, "2023-06-01", c1);
        t.commit();
    }
    Filtru f = filtru();
    const auto r = toateRandurile(f);
    // 10 + 105 = 115 documents match and the limit keeps 100.
    ASSERT_EQ(r.size(), 100);
    EXPECT_EQ(r.first().id, d["anulat"]);
    EXPECT_EQ(r[10].numar, 204) << "after the ten of 2024, the highest number of 2023";
    f.doar100 = false;
    EXPECT_EQ(toateRandurile(f).size(), 115);
}

TEST_F(InterogareLista, OrdineaColoanelorInAmbeleSensuri) {
    // Sorting is tried with and without the limit, since the limit must not change the order of
    // the ten rows, which all fit under it.
    for (bool doar100 : {true, false}) {
        for (bool desc : {false, true}) {
            Filtru f = filtru();
            f.doar100 = doar100;
            f.coloanaOrdine = ColData;
            f.descrescator = desc;
            const auto r = toateRandurile(f);
            ASSERT_EQ(r.size(), 10);
            // Neighbours may be equal, so documents of the same day pass in either order.
            for (int i = 1; i < r.size(); ++i)
                EXPECT_TRUE(desc ? r[i - 1].data >= r[i].data : r[i - 1].data <= r[i].data) << doar100 << desc << i;
            EXPECT_EQ(r.first().id, desc ? d["anulat"] : d["m1"]);
        }
    }
    Filtru f = filtru();
    // The direction is left at its default, which the two checks below show to be ascending.
    f.coloanaOrdine = ColBeneficiar;
    const auto r = toateRandurile(f);
    EXPECT_EQ(r.first().beneficiar, "") << "blank first";
    EXPECT_EQ(r.last().beneficiar, "Client Unu");
    f.coloanaOrdine = 42;  // not in the list: the newest first
    EXPECT_EQ(toateRandurile(f).first().id, d["anulat"]);
}

TEST_F(InterogareLista, RandurileSiListeleFiltrelor) {
    Filtru f = filtru();
    f.tip = TipDocumente::FacturiPeriodice;
    const auto r = toateRandurile(f);
    ASSERT_EQ(r.size(), 1);
    // A periodic document shows this word in the number column instead of a number.
    EXPECT_EQ(r[0].text(ColNumar), "periodic");
    f.tip = TipDocumente::FacturiNormale;
    f.numar = 4;
    // On an empty list `value(0)` gives a default row, so a missing document fails the text checks
    // below instead of reading past the end.
    const RandDocument alb = toateRandurile(f).value(0);
    EXPECT_EQ(alb.text(ColData), "17/01/2024");
    EXPECT_EQ(alb.text(ColBeneficiar), "");
    EXPECT_EQ(alb.text(ColTotalPlata), "119.00");
    EXPECT_EQ(alb.text(ColDiscount), "0%");
    EXPECT_EQ(alb.text(ColMoneda), "RON");

    EXPECT_EQ(getMentiuniAvize(firma), QStringList({"D'ale casei", "Fara factura"}));
    EXPECT_EQ(getMonediFurnizor(firma), QStringList({"EUR", "RON"}));
    EXPECT_TRUE(getMonediFurnizor(firma2 + 100).isEmpty());
    // With -1 the series are not narrowed, so those of the notices and proformas come too; with 1
    // only "AB" and "ZZ" remain. Zero is not another way to ask for all: it gives nothing.
    EXPECT_EQ(getSerii(firma, -1), QStringList({"AB", "ABA", "ABP", "ZZ"}));
    EXPECT_EQ(getSerii(firma, 1), QStringList({"AB", "ZZ"}));
    EXPECT_TRUE(getSerii(firma, 0).isEmpty());
    EXPECT_EQ(getSerieFacturi(firma), "AB");
    EXPECT_EQ(getDataFactura(d["m3"]), QDate(2024, 1, 6));
    // An id without a document gives a result that tests false, not some default date.
    EXPECT_FALSE(getDataFactura(999999));
    EXPECT_TRUE(eCategorieAvizMentiuni("Avize D'ale casei"));
    // The prefix "Avize" does not make a category one of mentions: the notices not yet invoiced
    // have a type of their own.
    EXPECT_FALSE(eCategorieAvizMentiuni("Avize nefacturate"));
}

// The value and VAT columns show what the printout shows: net of the lines' own discounts (so value plus
// VAT is the total to pay), gross beside a whole-document discount, which its own column names.
TEST_F(InterogareLista, TotalurileCaPeTiparitura) {
    struct CazTotal {
        const char* nume;
        double valoare, tva, procent, discountValoare, discountTva;
        const char *asteptatValoare, *asteptatTva, *asteptatPlata;
    };
    // Line discounts are taken off both columns: 1260.76 - 60.48 = 1200.28 and 262.17 - 12.71 =
    // 249.46, together 1449.74. The reversal adds the same negative discount: -1139.80 - 60.48 =
    // -1200.28. With a percentage on the document the columns stay at 200 and 38, and only the
    // total takes the discount: 200 - 20 + 38 - 3.80 = 214.20.
    const CazTotal cazuri[] = {
        {"fara discount", 100, 19, 0, 0, 0, "100.00", "19.00", "119.00"},
        {"discount pe linii", 1260.76, 262.17, 0, -60.48, -12.71, "1200.28", "249.46", "1449.74"},
        {"stornarea ei", -1139.80, -236.75, 0, -60.48, -12.71, "-1200.28", "-249.46", "-1449.74"},
        {"discount pe document", 200, 38, 10, -20, -3.8, "200.00", "38.00", "214.20"},
    };
    // Raised before each use, so the documents get 101 to 104 and the number filter finds exactly
    // the one just written.
    int numar = 100;
    for (const CazTotal& c : cazuri) {
        const int id = doc(1, "ZZ", ++numar, "2024-03-01", c1,
                           {{"totalvaloare", c.valoare},
                            {"totaltva", c.tva},
                            {"discountprocent", c.procent},
                            {"discountvaloare", c.discountValoare},
                            {"discounttva", c.discountTva}});
        Filtru f = filtru();
        f.numar = numar;
        const auto randuri = toateRandurile(f);
        // Stops here when the row is missing, since `first()` needs a list that is not empty.
        ASSERT_EQ(randuri.size(), 1) << c.nume;
        const RandDocument& r = randuri.first();
        EXPECT_EQ(r.id, id) << c.nume;
        EXPECT_EQ(r.text(ColTotalValoare), c.asteptatValoare) << c.nume;
        EXPECT_EQ(r.text(ColTotalTva), c.asteptatTva) << c.nume;
        EXPECT_EQ(r.text(ColTotalPlata), c.asteptatPlata) << c.nume;
    }
}

// The number box's statement, with whatever else the list's filters add, as the engine plans it: the firm's
// documents of one number are found through the number's index on its whole key, never by reading the firm's
// whole range (a number the engine cannot search by, "x.numar+0=?", still takes the index for the firm alone).
TEST_F(InterogareLista, CautareaDupaNumarFolosesteIndexulNumerelor) {
    const QList<std::pair<const char*, std::function<void(Filtru&)>>> cazuri = {
        {"numarul singur", [](Filtru&) {}},
        {"toate randurile", [](Filtru& f) { f.doar100 = false; }},
        {"client", [this](Filtru& f) { f.idClient = c1; }},
        {"perioada",
         [](Filtru& f) {
             f.dataInitiala = QDate(2024, 1, 1);
             f.dataFinala = QDate(2024, 12, 31);
         }},
        {"scadenta",
         [](Filtru& f) {
             f.perioada = Perioada::DataScadentei;
             f.dataInitiala = QDate(2024, 1, 1);
             f.dataFinala = QDate(2024, 12, 31);
         }},
        {"moneda", [this](Filtru& f) { f.idMoneda = ron; }},
        {"facturi normale", [](Filtru& f) { f.tip = TipDocumente::FacturiNormale; }},
        {"avize", [](Filtru& f) { f.tip = TipDocumente::Avize; }},
        {"inregistrate si serie",
         [](Filtru& f) {
             f.stare = StareDocumente::Inregistrate;
             f.serie = "AB";
         }},
        {"produs", [](Filtru& f) { f.produs = "surub"; }},
        {"ordonat dupa total", [](Filtru& f) { f.coloanaOrdine = ColTotalPlata; }},
    };
    for (const auto& [caz, filtre] : cazuri) {
        Filtru f = filtru();
        // The number is set before the case's own filter, which adds to it; no case below changes
        // the number.
        f.numar = 3;
        filtre(f);
        // Only the statement's text is planned; the bound values are not passed, so the index has
        // to follow from the text itself.
        const QString plan = planInterogare(construiesteInterogare(f).sql, true);
        ASSERT_FALSE(plan.isEmpty()) << caz << ": the statement prepares";
        // the whole key, the firm and the number: a search on the firm alone reads its every document
        EXPECT_TRUE(plan.contains(QLatin1String(R"(Index "IX_FACTURI_NUMERE" Range Scan (full match))")))
            << caz << ":\n"
            << plan.toStdString();
    }
}

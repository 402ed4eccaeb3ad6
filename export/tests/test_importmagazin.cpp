/*
 * Tests the import of web shop orders as invoices, from reading the shop to the stored totals.
 * ImportMagazin sets up a shop database with ten orders before each test and runs the whole import
 * on it, while RanduriMagazin hands rows built in memory straight to importaRanduri, which lets it
 * feed bad values and let another desk step in between statements. Orders, lines and clients are
 * found again by the idimport they carry. The last tests cover the window's number fields and the
 * sealing of the shop passwords at reading.
 */
#include <QScopeGuard>
#include <QSet>
#include <cmath>
#include <thread>
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/parolamail.h"
#include "core/scrierelimitata.h"
#include "core/tabelsetari.h"
#include "export/modImportMagazin.h"
#include "export/tests/magazintest.h"
#include "partners/modClienti.h"
#include "testsupport/documenttest.h"
#include "testsupport/inregistrarealtastatie.h"
#include "testsupport/lainstructiune.h"
#include "testsupport/mediutest.h"
#include "testsupport/mutatii.h"
#include "testsupport/randuri.h"
#include "testsupport/statie.h"

// The orders name only the fields they are about.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

using modImportMagazin::Filtru;
using modImportMagazin::Magazin;
using Comanda = MagazinTest::Comanda;
using Produs = MagazinTest::Produs;

// One stored invoice line as linii() reads it. The expected lines are written by position, so the
// order of the fields matters. tva is the amount for the whole line, not for one piece: two pieces
// at 10.00 with a cota of 19 give 3.80.
struct Linie {
    int nrcrt;
    QString denumire, cod;
    double pret, cantitate, tva, cota;
    int tip;
};

// The mattress shop's firm receives the orders of a shop on the test MariaDB server.
class ImportMagazin : public BazaTest {
protected:
    // The order of the steps matters: the firm must exist before seteaza() stores its id in the
    // shop's settings, and the shop must exist before its connection data can be copied there.
    // Orders left without a date, state or carrier take the defaults of MagazinTest::Comanda.
    void SetUp() override {
        BazaTest::SetUp();
        QString eroare;
        // creeaza() can come back empty for two reasons. With a text in eroare the setup fails;
        // with an empty text there is no server to test on, which is reported separately.
        if (auto m = MagazinTest::creeaza(eroare)) magazin.emplace(std::move(*m));
        if (!magazin) {
            ASSERT_TRUE(eroare.isEmpty()) << eroare.toStdString();
            TARVELO_FARA_SERVER("no MariaDB server (TARVELO_MYSQL_HOST)");
        }
        firma = randuri::firma("Saltele SRL", "RO777", "DOR");
        seteaza(tabelsetari::MagazinDormelia, "19", "");
        // The county given to a client whose address has no state; order 102 relies on it.
        ASSERT_TRUE(tabelsetari::MagazinJudetImplicit.scrieText("Brasov"));

        // three products, shipping and a discount; a firm with diacritics in its names
        magazin->comanda(
            {.id = 101,
             .numar = 1001,
             .transport = 11.90,
             .discount = 5.95,
             .prenume = "Ion",
             .nume = "Popescu",
             .companie = "SC Știrb SRL",
             .cif = "ro 124",
             .adresa1 = "Str. Lungă 5",
             .oras = "Brașov",
             .telefon = "0722000101",
             .idState = 1,
             .produse = {{"Gama", "G1", 5, 5.95, 3}, {"Alfa", "A1", 10, 11.90, 2}, {"Beta", "B1", 20, 23.80, 1}}});
        // a payment fee, no shipping
        magazin->comanda({.id = 102,
                          .numar = 1002,
                          .dataFactura = "2024-03-06 09:00:00",
                          .stare = 3,
                          .taxaPlata = 5.95,
                          .prenume = "Ana",
                          .nume = "Marin",
                          .telefon = "0722 000 102",
                          .produse = {{"Perna", "P1", 10, 11.90, 1}}});
        // a fee and shipping: the fee only
        magazin->comanda({.id = 103,
                          .numar = 1003,
                          .dataFactura = "2024-03-07 09:00:00",
                          .transport = 11.90,
                          .taxaPlata = 3.57,
                          .carrier = 7,
                          .prenume = "Dan",
                          .nume = "Radu",
                          .telefon = "0722000103",
                          .produse = {{"Perna", "P1", 10, 11.90, 1}}});
        // a discount alone
        magazin->comanda({.id = 104,
                          .numar = 1004,
                          .dataFactura = "2024-03-08 09:00:00",
                          .discount = 11.90,
                          .prenume = "Maria",
                          .nume = "Ionescu",
                          .telefon = "0722000104",
                          .produse = {{"Saltea", "S1", 100, 119, 1}}});
        // cancelled
        magazin->comanda({.id = 105,
                          .numar = 1005,
                          .dataFactura = "2024-03-09 09:00:00",
                          .stare = 6,
                          .transport = 11.90,
                          .prenume = "Ion",
                          .nume = "Anulat",
                          .telefon = "0722000105",
                          .produse = {{"Saltea", "S1", 100, 119, 1}}});
        // never selected: invoice number 0, no invoice
        magazin->comanda({.id = 106,
                          .numar = 0,
                          .prenume = "Zero",
                          .nume = "Zero",
                          .telefon = "0722000106",
                          .produse = {{"Saltea", "S1", 100, 119, 1}}});
        // No invoice number at all, as opposed to the 0 of order 106. Both must end in the message
        // that there is nothing to import, even when asked for by id.
        magazin->comanda({.id = 107,
                          .numar = std::nullopt,
                          .prenume = "Fara",
                          .nume = "Factura",
                          .telefon = "0722000107",
                          .produse = {{"Saltea", "S1", 100, 119, 1}}});
        // a state not listed
        magazin->comanda({.id = 108,
                          .numar = 1008,
                          .dataFactura = "2024-03-10 09:00:00",
                          .stare = 1,
                          .prenume = "Alta",
                          .nume = "Stare",
                          .telefon = "0722000108",
                          .produse = {{"Saltea", "S1", 100, 119, 1}}});
        // after the period
        magazin->comanda({.id = 109,
                          .numar = 1009,
                          .dataFactura = "2024-05-02 09:00:00",
                          .prenume = "Mai",
                          .nume = "Tarziu",
                          .telefon = "0722000109",
                          .produse = {{"Saltea", "S1", 100, 119, 1}}});
        // apostrophes and diacritics
        magazin->comanda({.id = 110,
                          .numar = 1010,
                          .dataFactura = "2024-03-11 09:00:00",
                          .prenume = "Ștefan",
                          .nume = "O'Neil",
                          .adresa1 = "Str. Țării 1",
                          .oras = "Pitești",
                          .telefon = "0722000110",
                          .idState = 2,
                          .produse = {{"Saltea D'Or „Lux”", "S'2", 100, 119, 1}}});
    }
    // Undone in the reverse order of SetUp(): the shop goes first, while the base environment
    // still stands.
    void TearDown() override {
        magazin.reset();
        BazaTest::TearDown();
    }
    // Points one shop's settings at the test database and at the fixture's firm. The two arguments
    // are what differs between shops: the VAT rate and the id of the tax that means the reduced
    // rate, left blank for the mattress shop. An ASSERT failing here ends this helper alone, so
    // the caller runs on with the test already marked as failed.
    void seteaza(const tabelsetari::SetariMagazin& s, const char* cota, const char* taxaRedusa) {
        ASSERT_TRUE(s.server.scrieText(magazin->host));
        ASSERT_TRUE(s.port.scrieText(QString::number(magazin->port)));
        ASSERT_TRUE(s.bazaDate.scrieText(magazin->bazaDate));
        ASSERT_TRUE(s.utilizator.scrieText(magazin->utilizator));
        ASSERT_TRUE(s.parola.scrieText(magazin->parola));
        ASSERT_TRUE(s.idFurnizor.scrieText(QString::number(firma)));
        ASSERT_TRUE(s.stariComanda.scrieText("2,3,4"));
        ASSERT_TRUE(s.stareAnulata.scrieText("6"));
        ASSERT_TRUE(s.serie.scrieText("DOR"));
        ASSERT_TRUE(s.idLimba.scrieText("1"));
        ASSERT_TRUE(s.cotaTVA.scrieText(cota));
        ASSERT_TRUE(s.idTaxaRedusa.scrieText(taxaRedusa));
    }
    // The whole of March 2024 with both end days given. An id of 0 asks for the orders of the
    // period; another value asks for that one order, and then the period no longer counts, as
    // order 109 from May shows when it is asked for.
    static Filtru martie(bool iaOricum = true, qint64 id = 0) {
        return {QDate(2024, 3, 1), QDate(2024, 3, 31), iaOricum, id};
    }
    modImportMagazin::Rezultat importa(const Filtru& f, Magazin m = Magazin::Dormelia) {
        return modImportMagazin::importaComenziMagazin(m, f);
    }
    // Lines of the invoice made from one shop order, in the order of their numbers. The firm is
    // part of the condition because idimport is the shop's id and not a key of this database.
    QList<Linie> linii(int idComanda) {
        QList<Linie> l;
        bd::Interogare q(
            "select fp.nrcrt, fp.produsdenumire, fp.codprodus, fp.pret, fp.cantitate, fp.tva, fp.cotatva, "
            "fp.tipprodus, fp.idimport from facturiproduse fp join facturi f on f.id=fp.idfactura where f.idimport=? "
            "and f.idfurnizor=? order by fp.nrcrt",
            {idComanda, firma});
        while (q.next()) {
            // The line must carry the order's id as well as its invoice; a later test deletes
            // lines by that column.
            EXPECT_EQ(q.intreg("idimport"), idComanda);
            l.append({int(q.intreg("nrcrt")), q.text("produsdenumire"), q.text("codprodus"), q.numar("pret"),
                      q.numar("cantitate"), q.numar("tva"), q.numar("cotatva"), int(q.intreg("tipprodus"))});
        }
        return l;
    }
    // Totals stored on the invoice equal the sums of its lines.
    void totaluriEgaleCuLiniile(int idComanda) {
        // The net value is price times quantity, but tva is added as it stands because it already
        // covers the line. For order 101 that is 10 - 5 + 20 + 20 + 15 = 60 and 1.90 - 0.95 + 3.80
        // + 3.80 + 2.85 = 11.40. The discount lowers both sums through its quantity of -1 and its
        // negative VAT.
        double valoare = 0, tva = 0;
        for (const Linie& l : linii(idComanda)) {
            valoare += l.pret * l.cantitate;
            tva += l.tva;
        }
        bd::Interogare q("select totalvaloare, totaltva from facturi where idimport=? and idfurnizor=?",
                         {idComanda, firma});
        ASSERT_TRUE(q.next());
        EXPECT_NEAR(q.numar("totalvaloare"), valoare, 0.005);
        EXPECT_NEAR(q.numar("totaltva"), tva, 0.005);
    }
    // A set shows which orders have an invoice but not how many invoices each has, so a duplicate
    // would pass unseen here; instantaneu() is the one that shows it.
    QSet<int> comenziImportate() {
        QSet<int> s;
        bd::Interogare q("select idimport from facturi where idfurnizor=?", {firma});
        while (q.next()) s.insert(int(q.intreg("idimport")));
        return s;
    }
    // Joins the rows of invoices, lines and clients into one text, to be compared before and after
    // an import. The ids are part of it, so a row deleted and written again with the same contents
    // still counts as a change. The fixed order by id keeps two readings comparable, and 9 is the
    // column count of the widest query.
    QString instantaneu() {
        QString s;
        for (const char* sql : {"select id, idclient, numar, serie, data, anulat, totalvaloare, totaltva, idimport "
                                "from facturi order by id",
                                "select id, idfactura, nrcrt, produsdenumire, pret, cantitate, tva from facturiproduse "
                                "order by id",
                                "select id, denumire, cif, telefon, idimport from clienti order by id"}) {
            bd::Interogare q(sql);
            while (q.next())
                for (int i = 0; i < 9; ++i) s += q.valoare(i).toString() + '|';
        }
        return s;
    }
    // Empty until SetUp() has made the shop, and empty again once TearDown() has dropped it; the
    // tests use it without checking.
    std::optional<MagazinTest> magazin;
    int firma = 0;
};

TEST_F(ImportMagazin, TransportDiscountSiTreiProduseSuntLiniile1La5CuTotaluriSumeleLor) {
    const auto r = importa(martie(true, 101));
    EXPECT_EQ(r.importate, 1);
    EXPECT_TRUE(raspunsuri->aAfisat("Am terminat cu bine!"));
    const QList<Linie> l = linii(101);
    ASSERT_EQ(l.size(), 5);
    // The discount keeps a positive price and gets its sign from the quantity of -1, so its VAT is
    // negative. The number in the shipping line's name and code is the carrier's id: order 103
    // with carrier 7 gives "Taxa transport 7" and "7T".
    const Linie asteptat[] = {
        {1, "Taxa transport 3", "3T", 10.00, 1, 1.90, 19, 0},
        {2, "Discount", "DISC", 5.00, -1, -0.95, 19, 0},
        {3, "Alfa", "A1", 10, 2, 3.80, 19, 1},
        {4, "Beta", "B1", 20, 1, 3.80, 19, 1},
        {5, "Gama", "G1", 5, 3, 2.85, 19, 1},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(l[i].nrcrt, asteptat[i].nrcrt);
        EXPECT_EQ(l[i].denumire, asteptat[i].denumire);
        EXPECT_EQ(l[i].cod, asteptat[i].cod);
        EXPECT_NEAR(l[i].pret, asteptat[i].pret, 1e-6);
        EXPECT_EQ(l[i].cantitate, asteptat[i].cantitate);
        EXPECT_NEAR(l[i].tva, asteptat[i].tva, 1e-6);
        EXPECT_EQ(l[i].cota, asteptat[i].cota);
        EXPECT_EQ(l[i].tip, asteptat[i].tip);
    }
    // The query has no condition, so the expectation at its end, that no second row follows, also
    // proves that a single invoice was written.
    bd::Interogare f(
        "select f.*, c.denumire as client, c.cif as cifclient, c.sediu, c.judet, c.persoanacontact, "
        "c.pf, c.platitortva, c.idimport as customer from facturi f join clienti c on c.id=f.idclient");
    ASSERT_TRUE(f.next());
    EXPECT_EQ(f.intreg("numar"), 1001);
    EXPECT_EQ(f.text("serie"), "DOR");
    EXPECT_EQ(f.valoare("data").toDate(), QDate(2024, 3, 5));
    EXPECT_EQ(f.intreg("tip"), 1);
    EXPECT_EQ(f.intreg("anulat"), 0);
    EXPECT_EQ(f.intreg("aretva"), 1);
    EXPECT_EQ(f.intreg("precizie"), 6);
    EXPECT_EQ(f.numar("cotatva"), 19);
    EXPECT_NEAR(f.numar("totalvaloare"), 60, 0.001);
    EXPECT_NEAR(f.numar("totaltva"), 11.40, 0.001);
    // Client data is stored in capitals without diacritics, "SC Știrb SRL" becoming "SC STIRB
    // SRL". The fiscal code also loses its space, and the town is put before the street.
    EXPECT_EQ(f.text("client"), "SC STIRB SRL");
    EXPECT_EQ(f.text("cifclient"), "RO124");
    EXPECT_EQ(f.text("sediu"), "BRASOV, STR. LUNGA 5");
    EXPECT_EQ(f.text("judet"), "BRASOV");
    EXPECT_EQ(f.text("persoanacontact"), "ION POPESCU");
    // A company name on the order makes the client a firm; order 110, which has none, gives pf =
    // 1.
    EXPECT_EQ(f.intreg("pf"), 0);
    EXPECT_EQ(f.intreg("platitortva"), 1);
    // The shop's customer id, which in these fixtures is 1000 plus the order's id. Later tests
    // look clients up as 1102, 1110 and 1130 on the same rule.
    EXPECT_EQ(f.intreg("customer"), 1101);
    EXPECT_FALSE(f.next());
}

TEST_F(ImportMagazin, TaxaDePlataInLoculTransportuluiSiDiscountulSinguraLinia1) {
    struct Caz {
        int comanda;
        QString primaLinie, cod;
        double pret, tva;
        int linii;
    };
    const Caz cazuri[] = {
        {102, "Taxa transport 3", "3T", 5.00, 0.95, 2},
        {103, "Taxa transport 7", "7T", 3.00, 0.57, 2},  // the fee, not 11.90 + 3.57
        {104, "Discount", "DISC", 10.00, -1.90, 2},
    };
    // The invoices of earlier cases stay in the database; reading by order id keeps them apart.
    for (const Caz& k : cazuri) {
        SCOPED_TRACE(k.comanda);
        importa(martie(true, k.comanda));
        const QList<Linie> l = linii(k.comanda);
        ASSERT_EQ(l.size(), k.linii);
        EXPECT_EQ(l[0].nrcrt, 1);
        EXPECT_EQ(l[0].denumire, k.primaLinie);
        EXPECT_EQ(l[0].cod, k.cod);
        EXPECT_NEAR(l[0].pret, k.pret, 1e-6);
        EXPECT_NEAR(l[0].tva, k.tva, 1e-6);
        EXPECT_EQ(l[1].nrcrt, 2);
        totaluriEgaleCuLiniile(k.comanda);
    }
}

// State 6 is the one set as cancelled. Such an order still becomes an invoice, with its shipping
// and product lines and real totals, and just the anulat mark tells it apart.
TEST_F(ImportMagazin, ComandaAnulataDevineFacturaAnulataCuLiniileSiTotalurile) {
    importa(martie(true, 105));
    EXPECT_EQ(bd::scalar("select anulat from facturi where idimport=105").toInt(), 1);
    EXPECT_EQ(linii(105).size(), 2);
    totaluriEgaleCuLiniile(105);
}

// Three inputs choose the orders: the tick, the id and the period. Ticked, the state does not
// matter; unticked, it must be one of 2, 3, 4 or the cancelled 6, even for an order asked for by
// id. An order without a usable invoice number is left out in either case.
TEST_F(ImportMagazin, BifaIdComandaSiPerioadaAlegComenzile) {
    struct Caz {
        const char* nume;
        bool iaOricum;
        qint64 id;
        QSet<int> asteptat;
    };
    const Caz cazuri[] = {
        {"bifat, 0: perioada, orice stare", true, 0, {101, 102, 103, 104, 105, 108, 110}},
        {"debifat, 0: perioada, starile listate si anulata", false, 0, {101, 102, 103, 104, 105, 110}},
        {"bifat, o comanda in afara perioadei si a starilor", true, 109, {109}},
        {"bifat, o comanda intr-o stare nelistata", true, 108, {108}},
        {"debifat, o comanda: doar ea, daca starea e listata", false, 102, {102}},
        {"debifat, o comanda intr-o stare nelistata: nimic", false, 108, {}},
        {"numar de factura 0", true, 106, {}},
        {"fara factura in magazin", true, 107, {}},
    };
    for (const Caz& k : cazuri) {
        SCOPED_TRACE(k.nume);
        // The invoices have to go between cases, because an order that already has one is counted
        // as existing and not imported again. The messages are cleared too, so the last text
        // belongs to this run.
        bd::executa("delete from facturiproduse");
        bd::executa("delete from facturi");
        raspunsuri->afisate.clear();
        importa(martie(k.iaOricum, k.id));
        EXPECT_EQ(comenziImportate(), k.asteptat);
        if (k.asteptat.isEmpty())
            EXPECT_EQ(raspunsuri->ultimulText(), "Nu am ce sa import! Verifica data.");
        else
            EXPECT_EQ(raspunsuri->ultimulText(), "Am terminat cu bine!");
    }
}

// The book shop picks the rate by the line's tax id. Tax 9 is set as the reduced one, so the book
// has 5% and 2 x 0.50 = 1.00 VAT, while the game with tax 4 stays at 19%. The discount follows the
// first product row: 10.50 / 1.05 = 10.00 with 0.50 VAT taken off. The mattress shop ignores the
// tax ids and uses 19 for each line.
TEST_F(ImportMagazin, LibrariaDaCotaRedusaDupaTaxaEiIarSalteleleMereu19) {
    magazin->comanda({.id = 120,
                      .numar = 1020,
                      .discount = 10.50,
                      .prenume = "Carte",
                      .nume = "Cititor",
                      .telefon = "0722000120",
                      .produse = {{"Carte", "C1", 10, 10.50, 2, 9}, {"Joc", "J1", 10, 11.90, 1, 4}}});
    // Both shops' settings now name the same database and firm, so one order can be imported under
    // the rules of either.
    seteaza(tabelsetari::MagazinQuondel, "5", "9");
    importa(martie(true, 120), Magazin::Quondel);
    QList<Linie> l = linii(120);
    ASSERT_EQ(l.size(), 3);
    EXPECT_EQ(l[0].denumire, "Discount");  // the first row is the book's: reduced rate
    EXPECT_NEAR(l[0].pret, 10.00, 1e-6);
    EXPECT_NEAR(l[0].tva, -0.50, 1e-6);
    EXPECT_EQ(l[0].cota, 5);
    EXPECT_EQ(l[1].denumire, "Carte");
    EXPECT_EQ(l[1].cota, 5);
    EXPECT_NEAR(l[1].tva, 1.00, 1e-6);
    EXPECT_EQ(l[2].cota, 19);
    EXPECT_EQ(bd::scalar("select cotatva from facturi where idimport=120").toDouble(), 5);
    totaluriEgaleCuLiniile(120);

    // the same order for the mattress shop: 19 everywhere
    bd::executa("delete from facturiproduse");
    // Without this the second import would find the order's invoice in place and leave its 5%
    // lines as they are.
    bd::executa("delete from facturi");
    importa(martie(true, 120));
    l = linii(120);
    ASSERT_EQ(l.size(), 3);
    for (const Linie& x : l) EXPECT_EQ(x.cota, 19) << x.denumire.toStdString();
}

// Two rules for text meet in one order. Product names and codes are stored as the shop has them,
// quotes and apostrophes included; client names and addresses lose their diacritics and go to
// capitals but keep the apostrophe, as in "STEFAN O'NEIL".
TEST_F(ImportMagazin, ApostrofurileRamanDiacriticeleDevinLitereSimple) {
    importa(martie(true, 110));
    const QList<Linie> l = linii(110);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].denumire, "Saltea D'Or „Lux”");
    EXPECT_EQ(l[0].cod, "S'2");
    bd::Interogare c("select denumire, sediu, judet, pf, telefon from clienti where idimport=1110");
    ASSERT_TRUE(c.next());
    EXPECT_EQ(c.text("denumire"), "STEFAN O'NEIL");
    EXPECT_EQ(c.text("sediu"), "PITESTI, STR. TARII 1");
    EXPECT_EQ(c.text("judet"), "ARGES");
    EXPECT_EQ(c.intreg("pf"), 1);
    // an address without a state: the installation's county as written
    importa(martie(true, 102));
    // The default county is copied as it was set, while a county found from the shop's state comes
    // out in capitals, such as "ARGES".
    EXPECT_EQ(bd::scalar("select judet from clienti where idimport=1102").toString(), "Brasov");
}

// Importing the same period again must be harmless: the seven orders are recognised by their
// invoices and reported as existing. The run still ends with the success message, since an order
// already imported is no failure.
TEST_F(ImportMagazin, UnAlDoileaImportNuSchimbaNimic) {
    importa(martie());
    // Taken after the first import and before the second, so a new, changed or rewritten row shows
    // up as a difference.
    const QString inainte = instantaneu();
    ASSERT_EQ(comenziImportate().size(), 7);
    raspunsuri->afisate.clear();
    const auto r = importa(martie());
    EXPECT_EQ(r.importate, 0);
    EXPECT_EQ(r.existente, 7);
    EXPECT_EQ(instantaneu(), inainte);
    EXPECT_TRUE(raspunsuri->aAfisat("Am terminat cu bine!"));
}

// The shop's invoice number is used as the number in the firm's series, so it may already be taken
// there. The invoice in the way is dated January, outside the imported period, so the clash
// depends on series and number and not on date. One order is refused by name and the other six of
// the seven go in.
TEST_F(ImportMagazin, NumarOcupatInSerieRefuzaDoarComandaEiSiONumeste) {
    // an invoice of the firm already has number 1002 in the series
    documenttest::Document{
        .idFurnizor = firma, .serie = QStringLiteral("DOR"), .numar = 1002, .data = QDate(2024, 1, 10), .linii = {}}
        .scrie();
    const auto r = importa(martie());
    EXPECT_EQ(r.importate, 6);
    ASSERT_EQ(r.refuzate.size(), 1);
    EXPECT_TRUE(r.refuzate[0].startsWith("comanda 102: ")) << r.refuzate[0].toStdString();
    EXPECT_FALSE(comenziImportate().contains(102));
    // A single refusal is enough to withhold the success message, though the rest of the run was
    // stored.
    EXPECT_FALSE(raspunsuri->aAfisat("Am terminat cu bine!"));
    EXPECT_TRUE(raspunsuri->aAfisat("comanda 102: numarul 1002 exista deja in seria DOR"));
    // its customer was not written either: the order is whole or not at all
    EXPECT_EQ(randuri::numara("select count(*) from clienti where idimport=1102"), 0);
}

// Checks that an order is written as one unit. The lines go in alphabetically, so A is already
// stored when B, 701 characters long, is refused; the client, the invoice and the first lines must
// then all be gone.
TEST_F(ImportMagazin, OComandaRefuzataLaJumatateNuLasaNimicScris) {
    // a second line the database refuses (a name longer than the column) after the invoice row went in
    magazin->comanda({.id = 130,
                      .numar = 1030,
                      .transport = 11.90,
                      .prenume = "Lung",
                      .nume = "Nume",
                      .telefon = "0722000130",
                      .produse = {{"A", "A", 10, 11.90, 1}, {"B", "B", 10, 11.90, 1}}});
    // The shop's own column is widened first so that it can hold the long name; the refusal has to
    // come from the receiving database.
    magazin->executa("ALTER TABLE ps_order_detail MODIFY product_name TEXT");
    magazin->executa(
        "UPDATE ps_order_detail SET product_name=CONCAT('B', REPEAT('x', 700)) WHERE id_order=130 AND "
        "product_name='B'");
    const auto r = importa(martie(true, 130));
    ASSERT_EQ(r.refuzate.size(), 1);
    EXPECT_TRUE(r.refuzate[0].startsWith("comanda 130: "));
    EXPECT_EQ(randuri::numara("select count(*) from facturi"), 0);
    EXPECT_EQ(randuri::numara("select count(*) from facturiproduse"), 0);
    EXPECT_EQ(randuri::numara("select count(*) from clienti where idimport=1130"), 0);
}

// The shop's server refusing the account, or gone: told in Romanian by its cause, the server's own (English) text in
// error.log, the password in neither; nothing written.
TEST_F(ImportMagazin, MagazinulDeNeatinsOpresteRulareaFaraSaArateParola) {
    // Reads the log afresh at each call, since the import adds to it between checks; a log that
    // does not exist yet reads as empty text.
    const auto jurnal = [&] {
        QFile f(cale("error.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    // The same text is set as password and as user. The server's "Access denied" message quotes
    // the user name, so this puts the password's text into the very message that gets logged, and
    // the log must still come out without it.
    ASSERT_TRUE(tabelsetari::MagazinDormelia.parola.scrieText("Hy[w^&Qpa(7s"));
    ASSERT_TRUE(tabelsetari::MagazinDormelia.utilizator.scrieText("Hy[w^&Qpa(7s"));
    const auto r = importa(martie());
    // citit tells a shop that could not be read from one that had nothing to import.
    EXPECT_FALSE(r.citit);
    ASSERT_FALSE(raspunsuri->afisate.isEmpty());
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Nu ma pot conecta la magazin:\nserverul magazinului nu a acceptat utilizatorul sau parola din setari.");
    EXPECT_TRUE(jurnal().contains("Access denied")) << jurnal().toStdString();
    EXPECT_FALSE(jurnal().contains("Hy[w^&Qpa(7s"));
    EXPECT_EQ(randuri::numara("select count(*) from facturi"), 0);

    // the shop's server gone: the same, nothing written
    QFile::remove(cale("error.log"));
    // The log was deleted just above, so "Can't connect" can come from this attempt alone. The
    // connection fails before any login, and so the wrong account still in the settings does not
    // change the message.
    ASSERT_TRUE(tabelsetari::MagazinDormelia.port.scrieText("1"));
    importa(martie());
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu ma pot conecta la magazin:\nserverul magazinului " +
                                             tabelsetari::MagazinDormelia.server.text() +
                                             ":1 nu raspunde (verificati adresa, portul si legatura la internet).");
    EXPECT_TRUE(jurnal().contains("Can't connect")) << jurnal().toStdString();
    EXPECT_FALSE(jurnal().contains("Hy[w^&Qpa(7s"));
}

// The shop's account password opens the shop when the settings file holds only its sealed form.
TEST_F(ImportMagazin, ParolaSigilataDeschideMagazinul) {
    // From here the setting holds the sealed text, so the login can succeed only if the import
    // opens the seal before it connects.
    ASSERT_TRUE(modGeneral::scrieSecret(tabelsetari::MagazinDormelia.parola, magazin->parola));
    EXPECT_TRUE(importa(martie()).citit);
    EXPECT_GT(randuri::numara("select count(*) from facturi"), 0);
    EXPECT_FALSE(tabelsetari::MagazinDormelia.parola.text().contains(magazin->parola));
}

// The book shop was never set up in this fixture, so its settings are missing and must be listed
// as group\key. The rules differ by shop: the id of the reduced tax is required here, while the
// mattress shop counts as complete with that setting blank.
TEST_F(ImportMagazin, SetarileLipsaSuntNumite) {
    ASSERT_TRUE(tabelsetari::MagazinQuondel.serie.scrieText(""));
    const auto c = modImportMagazin::citesteConfigurare(Magazin::Quondel);
    EXPECT_TRUE(c.lipsa.contains("MagazinQuondel\\Server"));
    EXPECT_TRUE(c.lipsa.contains("MagazinQuondel\\IdTaxaRedusa"));
    EXPECT_TRUE(c.lipsa.contains("MagazinQuondel\\Parola"));
    EXPECT_TRUE(modImportMagazin::citesteConfigurare(Magazin::Dormelia).lipsa.isEmpty());
    // The whole import with the same gaps: it must stop at the settings, name them to the user and
    // write nothing.
    importa(martie(), Magazin::Quondel);
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Importul din magazin nu este configurat. Lipsesc setarile: "));
    EXPECT_EQ(randuri::numara("select count(*) from facturi"), 0);
}

// refaTotaluri() rebuilds the stored totals from the lines for a range of shop order ids, both
// ends included. Order 104 gets 0 because its lines are gone, and 105, just past the end, keeps
// its value. A reversed range counts as success and touches nothing.
TEST_F(ImportMagazin, RefacereaTotalurilorPeIntervalSiFaraLinii) {
    importa(martie());
    // 999 is no real total of these orders, so a 999 found later marks an invoice the recompute
    // did not touch.
    bd::executa("update facturi set totalvaloare=999, totaltva=999");
    bd::executa("delete from facturiproduse where idimport=104");
    EXPECT_TRUE(modImportMagazin::refaTotaluri(101, 104));
    totaluriEgaleCuLiniile(101);
    totaluriEgaleCuLiniile(103);
    EXPECT_EQ(bd::scalar("select totalvaloare from facturi where idimport=104").toDouble(), 0);
    EXPECT_EQ(bd::scalar("select totalvaloare from facturi where idimport=105").toDouble(), 999);
    // start above stop: nothing
    EXPECT_TRUE(modImportMagazin::refaTotaluri(105, 101));
    EXPECT_EQ(bd::scalar("select totalvaloare from facturi where idimport=105").toDouble(), 999);
}

// An invoice of the range another desk holds: the recompute waits a bounded time with the wait shown and rises cut,
// the whole range left as it was.
TEST_F(ImportMagazin, RefacereaPeOFacturaTinutaAsteaptaLimitatSiNuSchimbaNimic) {
    // The range 101 to 104 is recomputed while another desk holds the row of order 103. The
    // failure has to undo the invoices of the range that came before it, so afterwards 999 must
    // still stand everywhere.
    importa(martie());
    bd::executa("update facturi set totalvaloare=999, totaltva=999");
    // The waiting limit is shared by the whole program. It is cut to two seconds to keep the test
    // short, and the guard puts it back even when an ASSERT leaves the test early.
    const int vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 2;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    // Setting a column to itself changes no data but locks the row until that desk's transaction
    // ends.
    RanduriTinute altaStatie("update facturi set totaltva=totaltva where idimport=?", {103});
    ASSERT_TRUE(altaStatie.tine());
    EXPECT_THROW(modImportMagazin::refaTotaluri(101, 104), EroareDateOcupate);
    // If the other desk had let go first, the exception would not prove that the recompute gave up
    // at its own limit.
    EXPECT_FALSE(altaStatie.expirat()) << "the recompute waited for the other desk";
    EXPECT_FALSE(raspunsuri->asteptari.isEmpty());
    EXPECT_EQ(randuri::numara("select count(*) from facturi where totalvaloare<>999"), 0);
}

}  // namespace

namespace {

// The reader of the shop's rows, fed rows the shop should never send; no server needed.
class RanduriMagazin : public BazaTest {
protected:
    // Fills in by hand the parameters that the full import reads from the settings, so these tests
    // depend neither on the settings file nor on a shop.
    void SetUp() override {
        BazaTest::SetUp();
        p.idFurnizor = randuri::firma("Saltele SRL", "RO777", "DOR");
        p.stariComanda = {2};
        p.stareAnulata = 6;
        p.serie = "DOR";
        p.idLimba = 1;
        p.cotaTVAMagazin = 19;
        p.judetImplicit = "Brasov";
    }
    // One row as the shop's query returns it: a product line with the order's own data repeated
    // beside it, so rows with the same id_order make one invoice. Amounts are text, as decimals
    // arrive. By default the order has two pieces at 10.00 net and 11.90 shipping, a net total of
    // 10 + 20 = 30. Customer 77 and the phone are the same in all rows unless a test changes them.
    static modImportMagazin::RandBrut rand(int idComanda, const char* produs) {
        return {{"id_order", idComanda},
                {"number", 5000 + idComanda},
                {"datafacturii", QDate(2024, 3, 5)},
                {"id_customer", 77},
                {"customer", "ION POPESCU"},
                {"CIF", QVariant()},
                {"numeProdus", produs},
                {"codProdus", "P1"},
                {"pretFaraTVA", "10.00"},
                {"pretCuTVA", "11.900000"},
                {"product_quantity", 2},
                {"company", ""},
                {"address1", "Str. 1"},
                {"address2", QVariant()},
                {"postcode", "500001"},
                {"city", "Brasov"},
                {"state", QVariant()},
                {"country", "Romania"},
                {"phone_mobile", "0722000001"},
                {"costTransport", "11.900000"},
                {"id_carrier", 3},
                {"discountCuTVA", "0.000000"},
                {"current_state", 2},
                {"id_tax", QVariant()},
                {"price_tax_incl", QVariant()}};
    }
    // Every stored invoice is whole: lines, and totals the sums of them.
    void faraFacturiPeJumatate() {
        // Recomputes each invoice's net sum in floating point; the cast keeps the engine from
        // multiplying two decimals as integers, which overflows on large amounts. An empty table
        // passes, so the callers must check separately what went in.
        bd::Interogare q(
            "select f.idimport, f.totalvaloare, (select count(*) from facturiproduse fp where fp.idfactura=f.id) as n, "
            "(select coalesce(sum(cast(fp.pret as double precision)*fp.cantitate),0) from facturiproduse fp "
            "where fp.idfactura=f.id) as s "
            "from facturi f");
        while (q.next()) {
            EXPECT_GT(q.intreg("n"), 0) << q.intreg("idimport");
            EXPECT_NEAR(q.numar("totalvaloare"), q.numar("s"), 0.006) << q.intreg("idimport");
        }
    }
    // What importaRanduri() is given as the shop's configuration in each test of this fixture.
    modImportMagazin::ParametriMagazin p;
};

// Each case spoils one field of one order and expects that order alone to be refused, with a
// reason, while its neighbour in the same call is imported.
TEST_F(RanduriMagazin, ValoriLipsaSauInafaraDomeniuluiRefuzaComandaLor) {
    struct Caz {
        const char* camp;
        QVariant valoare;
    };
    const QString urias(100000, QChar(u'ș'));
    // Besides missing and negative values these are numbers that look valid but do not fit:
    // 4294967296 is 2^32 and would become 0 if cut to 32 bits, 1e308 is a finite double no price
    // column holds, and 2024-02-30 has the form of a date but no place in the calendar. A fraction
    // such as 2.5 is refused as a quantity.
    const Caz cazuri[] = {
        {"id_order", QVariant()},
        {"id_order", "99999999999"},
        {"number", 0},
        {"number", "-3"},
        {"number", "1e300"},
        {"datafacturii", QDate()},
        {"datafacturii", "0000-00-00"},
        {"datafacturii", "2024-02-30"},
        {"id_customer", QVariant()},
        {"pretFaraTVA", "nan"},
        {"pretFaraTVA", "1e308"},
        {"pretCuTVA", QVariant()},
        {"product_quantity", -1},
        {"product_quantity", "2.5"},
        {"product_quantity", "4294967296"},
        {"current_state", QVariant()},
        {"costTransport", "inf"},
        {"discountCuTVA", "abc"},
        {"price_tax_incl", "-1e200"},
        {"id_carrier", "x"},
        {"id_tax", "-9"},
        {"numeProdus", urias},
        {"customer", urias},
        {"phone_mobile", urias},
    };
    int id = 0;
    for (const Caz& k : cazuri) {
        SCOPED_TRACE(std::string(k.camp) + " = " + k.valoare.toString().left(20).toStdString());
        // A new id for each case gives both orders numbers not used before, 5000 + id and 6000 +
        // id, so no refusal comes from a number already taken.
        ++id;
        // a good order beside the bad one still goes in
        QList<modImportMagazin::RandBrut> r = {rand(id, "A"), rand(1000 + id, "C")};
        r[0]["phone_mobile"] = QStringLiteral("0733%1").arg(id, 6, 10, QChar('0'));  // no client to link to
        // Set after the phone above, so that the case which spoils phone_mobile is not
        // overwritten.
        r[0][k.camp] = k.valoare;
        r[1]["id_customer"] = 1000 + id;
        const auto rez = modImportMagazin::importaRanduri(p, r);
        ASSERT_EQ(rez.refuzate.size(), 1);
        // A refusal reads as the order, then ": ", then the reason. Both parts must be there, even
        // when it is the order's id that is missing.
        EXPECT_GT(rez.refuzate[0].indexOf(": "), 0);
        EXPECT_FALSE(rez.refuzate[0].section(": ", 1).trimmed().isEmpty());
        EXPECT_EQ(rez.importate, 1);
    }
    faraFacturiPeJumatate();
}

// An order of the largest amounts the editor takes goes in with its lines' totals: six decimals by six multiplied
// in the engine's integers overflowed from 9,223,372.04 on.
TEST_F(RanduriMagazin, ComandaCuSumeMariAreTotalurileLiniilor) {
    // Two rows with the same order id make one invoice. The second keeps the default quantity of
    // 2, so the net is 99,999,999.99 + 2 x 45,000,000 = 189,999,999.99 and the VAT 19,000,000 + 2
    // x 8,550,000 = 36,100,000.
    QList<modImportMagazin::RandBrut> r = {rand(1, "Utilaj"), rand(1, "Linie")};
    r[0]["pretFaraTVA"] = "99999999.99";
    r[0]["pretCuTVA"] = "118999999.990000";
    r[0]["product_quantity"] = 1;
    r[1]["codProdus"] = "P2";
    r[1]["pretFaraTVA"] = "45000000.00";
    r[1]["pretCuTVA"] = "53550000.000000";
    // Shipping belongs to the order and is repeated in its rows, so it is cleared in both;
    // otherwise a shipping line would be added to the sums.
    r[1]["costTransport"] = r[0]["costTransport"] = "0.000000";
    const auto rez = modImportMagazin::importaRanduri(p, r);
    ASSERT_EQ(rez.importate, 1) << rez.refuzate.join(u'\n').toStdString();
    bd::Interogare q("select totalvaloare, totaltva from facturi");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(modGeneral::formateazaNumar(q.numar("totalvaloare"), 2), "189999999.99");
    EXPECT_EQ(modGeneral::formateazaNumar(q.numar("totaltva"), 2), "36100000.00");
    faraFacturiPeJumatate();
}

// The fiscal code of a company is checked before anything is written. RO123 has the same form as
// the accepted "ro 124" and differs in the last digit, so the digits themselves are checked and
// not just the shape. A company with no code at all is accepted.
TEST_F(RanduriMagazin, CodulFiscalAlUneiFirmeSeVerificaInainteSaAjungaLaClient) {
    const struct {
        const char* cif;
        bool primit;
    } cazuri[] = {
        {"X'OR'1'='1", false}, {"RO123", false}, {"124abc", false}, {"RO 124; drop", false},
        {"1'='1", false},      {"ro 124", true}, {"124", true},     {"", true},
    };
    int id = 0;
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.cif);
        ++id;
        modImportMagazin::RandBrut r = rand(id, "A");
        r["company"] = QStringLiteral("Firma %1 SRL").arg(id);
        r["CIF"] = QString::fromUtf8(c.cif);
        // A new customer and a new phone for each case, so that the order is not tied to a client
        // made by an earlier one.
        r["id_customer"] = 2000 + id;
        r["phone_mobile"] = QStringLiteral("0744%1").arg(id, 6, 10, QChar('0'));
        const auto rez = modImportMagazin::importaRanduri(p, {r});
        EXPECT_EQ(rez.importate, c.primit ? 1 : 0);
        if (!c.primit) {
            ASSERT_EQ(rez.refuzate.size(), 1);
            EXPECT_TRUE(rez.refuzate[0].startsWith(QStringLiteral("comanda %1: codul fiscal").arg(id)))
                << rez.refuzate[0].toStdString();
            // Searched in capitals because that is how codes are stored. A refused order must not
            // leave its client behind.
            EXPECT_EQ(
                bd::scalar("select count(*) from clienti where cif=?", {QString::fromUtf8(c.cif).toUpper()}).toInt(),
                0);
        }
    }
    faraFacturiPeJumatate();
}

// A firm's order whose customer is found by its fiscal code, against another desk at each statement of the order's
// import in turn (and after it): another desk's invoice for that client, or its clients window adding a client of the
// customer's name and fiscal code. The order is imported, once, its invoice naming the one client of that code: the
// import runs again after that desk's commit, and the add meets the order's client rows.
TEST_F(RanduriMagazin, ComandaUnuiClientGasitDupaCodFiscalIntalnesteAltaStatie) {
    // a desk waiting on the order's open rows is cut soon; its time is not the order's
    const LimiteStatii limite;
    // Taken on the test's own thread. A Qt database connection may be used only by the thread that
    // opened it, so the other desk's thread opens its own, modelled on this one.
    const QSqlDatabase sursa = bd::conexiune();
    // Both counters run on through the turns. The other desk's invoices are numbered from 1 and
    // the orders from 5001, so the two do not meet in the series DOR.
    int id = 0, numar = 0;
    // Moves id on and builds that order. judeca() reads the same id afterwards, so this must be
    // called exactly once in a turn.
    const auto comanda = [&] {
        modImportMagazin::RandBrut r = rand(++id, "A");
        r["company"] = QStringLiteral("Firma SRL");
        r["CIF"] = QStringLiteral("124");
        r["id_customer"] = 3000 + id;
        return r;
    };
    // Looks the client up by its code with or without RO and spaces. There must be one such
    // client, linked to the shop's customer, and one invoice of this order must name it; the other
    // desk's invoice does not carry the order's id and so is not counted.
    const auto judeca = [&] {
        bd::Interogare q("select id, idimport from clienti where upper(replace(cif,' ','')) in ('124','RO124')");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.intreg("idimport"), 3000 + id) << "the order's customer linked to the client of its code";
        EXPECT_EQ(randuri::numara("select count(*) from facturi where idimport=? and idclient=?", {id, q.intreg("id")}),
                  1);
        EXPECT_FALSE(q.next()) << "one client of that fiscal code";
    };
    {
        SCOPED_TRACE("another desk's invoice for the client");
        int idClient = 0;
        std::optional<modInregistrare::Scriere> scriere;
        // Leaves scriere empty when the other desk gave up waiting, which is how the check at the
        // end of the turn knows that it has to save again.
        const auto inregistreaza = [&] {
            const auto b = limite.pentruAlta();
            scriere = inregistreazaPeAltaStatie(documenttest::Document{
                .idFurnizor = p.idFurnizor, .idClient = idClient, .serie = "DOR", .numar = ++numar}
                                                    .compus());
        };
        // The four functions are the state before a turn, the import under test, what the other
        // desk does at the chosen statement, and the check after both.
        laFiecareInstructiune(
            [&] {
                bd::executa("delete from facturi");  // the earlier turns' invoices name the clients
                bd::executa("delete from clienti");
                idClient = randuri::client("Firma SRL", p.idFurnizor);
                // The client has RO124 while the order brings 124, and it has no shop customer
                // yet. The import has to match the two spellings and add the link itself.
                bd::executa("update clienti set cif='RO124' where id=?", {idClient});
                scriere.reset();
            },
            [&] {
                const auto rez = modImportMagazin::importaRanduri(p, {comanda()});
                EXPECT_EQ(rez.importate, 1) << rez.refuzate.join(" | ").toStdString();
            },
            inregistreaza,
            [&](int, bool) {
                if (!scriere) inregistreaza();  // cut on the order's open rows: pressed again after it
                ASSERT_TRUE(scriere);
                EXPECT_EQ(scriere->stare, modInregistrare::Scriere::Scris);
                judeca();
            });
    }
    {
        SCOPED_TRACE("another desk's clients window adding the customer's firm");
        std::optional<int> aAltei;
        // This time there is no client at the start, so both the import and the other desk want to
        // create it. Whichever comes first, the other must not leave a second client with the same
        // code.
        laFiecareInstructiune(
            [&] {
                bd::executa("delete from facturi");  // the earlier turns' invoices name the clients
                bd::executa("delete from clienti");
                aAltei.reset();
            },
            [&] {
                const auto rez = modImportMagazin::importaRanduri(p, {comanda()});
                EXPECT_EQ(rez.importate, 1) << rez.refuzate.join(" | ").toStdString();
            },
            [&] {
                const auto b = limite.pentruAlta();
                // Joined at once, so the other desk's step is finished or cut before the import
                // goes on. The thread is there for the separate connection, not to run alongside.
                std::thread([&] {
                    RandClient c;
                    c.d.denumire = QStringLiteral("FIRMA SRL");
                    c.d.cif = QStringLiteral("RO124");
                    try {
                        aAltei = modClienti::adaugaClient(c, p.idFurnizor, false,
                                                          bd::conexiuneNoua(QStringLiteral("altastatie"), sursa));
                    } catch (const std::exception& e) {
                        // Being cut while waiting on the order's rows is an expected outcome.
                        // Other errors are recorded as failures here, because an exception that
                        // leaves a thread's function ends the program.
                        if (!bd::taiataLaAsteptare(e)) ADD_FAILURE() << e.what();
                    }
                    bd::inchideConexiuneNoua(QStringLiteral("altastatie"));
                }).join();
            },
            [&](int, bool) { judeca(); });
    }
}

// A product of the order's line has its code changed on another desk, committed before each statement of the order's
// write in turn: the order runs again and is imported whole, never refused for it; its line names the product by the
// code it has, or no product once the code is gone.
TEST_F(RanduriMagazin, CodulProdusuluiSchimbatCatComandaSeScrie) {
    const LimiteStatii limite;
    int id = 0, produs = 0;
    bool schimbat = false;
    // Tries to rename the product's code on the other desk and records whether it was committed. A
    // refusal by the foreign key counts as false, other database errors are thrown on, and a desk
    // cut while waiting also gives false.
    const auto schimba = [&] {
        const auto b = limite.pentruAlta();
        // met by the order's line not committed yet: its key refuses the change, made again after the order
        schimbat = peAltaStatie<bool>([&](QSqlDatabase db) {
                       try {
                           bd::Tranzactie t(db);
                           bd::executa(db, "update produse set cod=? where id=?",
                                       {QStringLiteral("P1-%1").arg(produs), produs});
                           t.commit();
                           return true;
                       } catch (const EroareBd& e) {
                           if (!bd::cheieStraina(e)) throw;
                           return false;
                       }
                   }).value_or(false);
    };
    laFiecareInstructiune(
        [&] {
            // Each turn adds a new product with the code P1. That is possible because the turn
            // before ended with its product renamed to P1- and its id, which the check at the end
            // insists on.
            produs = catalogtest::produs(QStringLiteral("Saltea %1").arg(id + 1), QStringLiteral("P1"));
            schimbat = false;
        },
        [&] {
            const auto rez = modImportMagazin::importaRanduri(p, {rand(++id, "Saltea")});
            EXPECT_EQ(rez.importate, 1) << rez.refuzate.join(" | ").toStdString();
        },
        schimba,
        [&](int, bool) {
            // While the order's line was still uncommitted the rename could not go through, so it
            // is repeated now that the order is stored.
            if (!schimbat) schimba();
            EXPECT_TRUE(schimbat);
            EXPECT_EQ(randuri::numara("select count(*) from facturi where idimport=?", {id}), 1);
            // The line may hold the old code or the new one, depending on where the change fell.
            // It must point to this product or to none, never to another.
            EXPECT_EQ(randuri::numara("select count(*) from facturiproduse l join facturi f on f.id=l.idfactura "
                                      "where f.idimport=? and l.codprodus in ('P1', ?) and "
                                      "(l.idprodus is null or l.idprodus=?)",
                                      {id, QStringLiteral("P1-%1").arg(produs), produs}),
                      1)
                << "the order's line";
            faraFacturiPeJumatate();
        });
}

// Feeds damaged copies of three good rows to the import. A copy may be imported or refused, but a
// refusal must give its reason and an import must leave a whole invoice.
TEST_F(RanduriMagazin, RanduriMutateNuLasaFacturiPeJumatate) {
    // each row as "name=value" lines: mutations give missing columns, garbage numbers, long texts, bad dates
    const auto serializeaza = [](const modImportMagazin::RandBrut& r) {
        // Null columns are left out, so after reading back they are missing from the row
        // altogether.
        QByteArray b;
        for (auto it = r.begin(); it != r.end(); ++it)
            if (!it.value().isNull()) b += it.key().toUtf8() + '=' + it.value().toString().toUtf8() + '\n';
        return b;
    };
    QList<QByteArray> mostre;
    for (int i = 1; i <= 3; ++i) mostre << serializeaza(rand(i, "Produs"));
    int refuzate = 0;
    mutatii::ruleaza(mostre, 4301, 400, 1500, [&](const QByteArray& b, int i) {
        modImportMagazin::RandBrut r;
        for (const QByteArray& l : b.split('\n')) {
            // Split at the first "=" so that a value may contain others. A line with no "=" or
            // with nothing before it is dropped, which is how a damaged name makes a column
            // disappear. What is read back is text, even for numbers and dates.
            const qsizetype eg = l.indexOf('=');
            if (eg > 0) r.insert(QString::fromUtf8(l.left(eg)), QString::fromUtf8(l.mid(eg + 1)));
        }
        // the copy's own order, so earlier copies never make it one that exists
        if (r.contains("id_order")) r["id_order"] = r["id_order"].toString() + QString::number(i);
        const auto rez = modImportMagazin::importaRanduri(p, {r});
        for (const QString& m : rez.refuzate) EXPECT_FALSE(m.section(": ", 1).trimmed().isEmpty()) << m.toStdString();
        refuzate += int(rez.refuzate.size());
    });
    faraFacturiPeJumatate();
    // Without a single refusal the damage would not have reached the checks, and the test would
    // prove little.
    EXPECT_GT(refuzate, 0);
}

}  // namespace

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include "export/frmExportWinMentor.h"

namespace {

// The window must check its number fields before it turns to the shop or the settings. No shop is
// configured in this fixture, so the message about missing settings shows that a text got past the
// number check.
TEST_F(RanduriMagazin, FereastraOpresteTexteleCareNuSuntNumereInainteDeMagazin) {
    frmExportWinMentor f;
    f.show();
    EXPECT_EQ(f.txtIDComanda->text(), "0");
    EXPECT_TRUE(f.chkIaOricumFactura->isChecked());
    // The last text is made of digits alone and would fit the filter's 64-bit id, but the window
    // takes no number that large.
    for (const char* t : {"abc", "1.5", "-1", "99999999999"}) {
        raspunsuri->afisate.clear();
        f.txtIDComanda->setText(t);
        f.cmdImportDormelia->click();
        EXPECT_EQ(raspunsuri->ultimulText(), "ID Comanda trebuie sa fie un numar intreg (0 pentru toate).") << t;
    }
    // a number: the run asks for its settings
    f.txtIDComanda->setText("12");
    f.cmdImportQuondel->click();
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Importul din magazin nu este configurat"));

    // One wrong field is enough to stop the recompute, even with a valid number in the other.
    f.idstart->setText("x");
    f.idstop->setText("5");
    f.Command1->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "ID Start si ID Stop trebuie sa fie numere intregi.");
    // The stop field still holds 5 from above, so the range is reversed.
    f.idstart->setText("9");
    raspunsuri->afisate.clear();
    f.Command1->click();  // start above stop: nothing, not even a missing setting
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
}

}  // namespace

namespace {

// Each shop's read gives its password in clear from the sealed form, and a password set in clear by hand is
// sealed at that reading.
class ParolaMagazin : public MediuTest {};

// Runs over both shops, first with the password stored sealed and then in clear. The reading must
// return the plain password in both cases and leave the sealed form in the settings.
TEST_F(ParolaMagazin, SeCitesteDinFormaSigilataSiNuRamaneInClar) {
    const QString parola = QStringLiteral("Hy[w^&Qpa(7s");
    for (const Magazin m : {Magazin::Quondel, Magazin::Dormelia}) {
        const tabelsetari::SetariMagazin& s =
            m == Magazin::Quondel ? tabelsetari::MagazinQuondel : tabelsetari::MagazinDormelia;
        for (const bool sigilata : {true, false}) {
            SCOPED_TRACE(s.parola.numeSetare().toStdString() + (sigilata ? " sealed" : " in clear"));
            // The second round overwrites the sealed value with plain text, so the prefix found
            // below can come only from the reading.
            ASSERT_TRUE(sigilata ? modGeneral::scrieSecret(s.parola, parola) : s.parola.scrieText(parola));
            EXPECT_EQ(modImportMagazin::citesteConfigurare(m).p.parola, parola);
            // Checked after citesteConfigurare(), as it is that call which seals a password found
            // in clear.
            EXPECT_TRUE(s.parola.text().startsWith(modGeneral::prefixParolaCriptata));
            EXPECT_FALSE(s.parola.text().contains(parola));
        }
    }
}

}  // namespace

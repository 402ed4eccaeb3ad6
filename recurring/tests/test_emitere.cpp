#include <gtest/gtest.h>
#include <QScopeGuard>
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "partners/modFurnizori.h"
#include "partners/modSerii.h"
#include "recurring/tests/fixtura_periodice.h"
#include "testsupport/randuri.h"

using namespace modFacturiPeriodice;

// Day 15 of every month, last issued for 15 March, run on 20 June: one invoice per missed month, each
// dated today, its line named after its own due month; the row then due on 15 July.
TEST_F(PeriodiceTest, RecuperareLunaraTreiFacturi) {
    const int id = registreaza(sablon({0}, {15}, QDate(2024, 3, 16)));
    laData(QDate(2024, 6, 20));
    ASSERT_TRUE(existaFacturiPeriodiceDeEmis());
    ASSERT_EQ(getSabloaneDeEmis().size(), 1);
    const Rulare r = emiteFacturiPeriodice({id}, false);
    EXPECT_EQ(r.emise, 3);
    EXPECT_EQ(emise(id), (QStringList{"1 20/06/2024 Abonament aprilie ", "2 20/06/2024 Abonament mai ",
                                      "3 20/06/2024 Abonament iunie "}));
    EXPECT_EQ(r.rezumat, QStringLiteral("Alfa: S-a emis factura periodica nr. 1 pentru clientul Client Unu!\r\n"
                                        "Alfa: S-a emis factura periodica nr. 2 pentru clientul Client Unu!\r\n"
                                        "Alfa: S-a emis factura periodica nr. 3 pentru clientul Client Unu!"));
    EXPECT_EQ(dateUrmatoare(id), (QList<QDate>{{2024, 7, 15}}));
    // the issued lines keep the product's code and kind; due today plus the template's days
    EXPECT_EQ(randuri::numara("select count(*) from facturiproduse p join facturi f on f.id=p.idfactura "
                              "where f.tip=1 and p.codprodus='AB1' and p.tipprodus=0"),
              3);
    EXPECT_EQ(randuri::numara("select count(*) from facturi where tip=1 and scadenta='2024-06-30' and "
                              "totalvaloare=100 and totaltva=19"),
              3);
    EXPECT_FALSE(existaFacturiPeriodiceDeEmis());
    EXPECT_EQ(emiteFacturiPeriodice({id}, false).emise, 0) << "a second run issues nothing";
}

// The template's schedule row held by another transaction (another desk issuing it, or a link lost in it): the run
// waits a bounded time, tells the template not issued now and why, and leaves it due; the next run issues every due
// month once.
TEST_F(PeriodiceTest, RandulTinutLasaSablonulDeEmisLaRulareaUrmatoare) {
    const int vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 2;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    const int id = registreaza(sablon({0}, {15}, QDate(2024, 3, 16)));
    laData(QDate(2024, 6, 20));
    const auto inchide = qScopeGuard([] { bd::inchideConexiuneNoua(QStringLiteral("altaStatie")); });
    QSqlDatabase alta = bd::conexiuneNoua(QStringLiteral("altaStatie"));
    ASSERT_TRUE(alta.transaction());
    bd::executa(alta, "update planificariperiodice set dataurm=dataurm where idfactura=?", {id});
    const Rulare r = emiteFacturiPeriodice({id}, false);
    EXPECT_EQ(r.emise, 0);
    ASSERT_EQ(r.neemise.size(), 1);
    EXPECT_TRUE(
        r.neemise[0].startsWith("Alfa: Factura periodica pentru clientul Client Unu nu s-a emis acum: Datele "
                                "de care are nevoie aceasta operatie sunt folosite de alta operatie"))
        << r.neemise[0].toStdString();
    EXPECT_EQ(r.rezumat, r.neemise[0]);
    EXPECT_EQ(raspunsuri->asteptari.last(), "");
    ASSERT_TRUE(alta.rollback());
    EXPECT_EQ(dateUrmatoare(id), (QList<QDate>{{2024, 4, 15}})) << "still due";
    EXPECT_EQ(emiteFacturiPeriodice({id}, false).emise, 3);
    EXPECT_EQ(emiteFacturiPeriodice({id}, false).emise, 0);
    EXPECT_EQ(emise(id).size(), 3);
}

// Day 31 due since 31 January 2023, run on 15 March 2024: fourteen invoices, both Februaries clamped.
TEST_F(PeriodiceTest, Ziua31PatrusprezeceFacturi) {
    const int id = registreaza(sablon({0}, {31}, QDate(2023, 1, 31)));
    laData(QDate(2024, 3, 15));
    EXPECT_EQ(emiteFacturiPeriodice({id}, false).emise, 14);
    const QStringList e = emise(id);
    ASSERT_EQ(e.size(), 14);
    EXPECT_EQ(e[1], QStringLiteral("2 15/03/2024 Abonament februarie "));
    EXPECT_EQ(e[13], QStringLiteral("14 15/03/2024 Abonament februarie "));
    EXPECT_EQ(dateUrmatoare(id), (QList<QDate>{{2024, 3, 31}}));
}

// A suspended due date moves on without a document, a link or a summary line; a date past the end of
// the period removes the row.
TEST_F(PeriodiceTest, SuspendareSiSfarsitulPerioadei) {
    compus::DocumentCompus d = sablon({0}, {1}, QDate(2024, 10, 1));
    d.planificare.dataFinala = QDate(2024, 12, 31);
    const int id = registreaza(d);
    bd::executa(
        "insert into suspendariperiodice(id,idfactura,datainit,datafinala,explicatie) "
        "values(gen_id(gen_suspendariperiodice_id,1),?,'2024-11-01','2024-11-01','')",
        {id});
    laData(QDate(2025, 2, 1));
    const Rulare r = emiteFacturiPeriodice({id}, false);
    EXPECT_EQ(r.emise, 2);
    EXPECT_EQ(emise(id), (QStringList{"1 01/02/2025 Abonament octombrie ", "2 01/02/2025 Abonament decembrie "}));
    EXPECT_EQ(randuri::numara("select count(*) from planificariperiodice where idfactura=?", {id}), 0);
    EXPECT_FALSE(existaFacturiPeriodiceDeEmis());
}

// A shortage in the second month: the first is issued, the message names the product, the second stays due.
TEST_F(PeriodiceTest, LipsaStocInLunaADouaOpresteSablonul) {
    compus::DocumentCompus d = sablon({0}, {15}, QDate(2024, 4, 1));
    d.idGestiune = gestiune;
    d.gestiuneActiva = true;
    d.linii = {linie(QStringLiteral("Surub"), surub, CodTipProdus::Marfa, 12, 10)};
    d.linii[0].cod = QStringLiteral("S1");
    totaluri(d);
    const int id = registreaza(d);
    laData(QDate(2024, 5, 20));
    bool depasit = true;
    ASSERT_TRUE(verificaSablonDeEmis(depasit, getIdFacturaPeriodica(id), id, QDate(2024, 4, 15), 1));
    EXPECT_FALSE(depasit);
    const Rulare r = emiteFacturiPeriodice({id}, false);
    EXPECT_EQ(r.emise, 1);
    EXPECT_TRUE(raspunsuri->aAfisat(
        QStringLiteral("Emitere factura periodica: Cantitate stoc insuficienta pentru produsul Surub!")));
    EXPECT_DOUBLE_EQ(stoc(surub, gestiune), 8);
    EXPECT_EQ(dateUrmatoare(id), (QList<QDate>{{2024, 5, 15}}));
    EXPECT_EQ(randuri::numara("select count(distinct s.idfactura) from facturiprodusestoc s join facturi f "
                              "on f.id=s.idfactura where f.tip=1"),
              1);
    ASSERT_EQ(getSabloaneDeEmis().size(), 1);
    EXPECT_TRUE(getSabloaneDeEmis()[0].stocDepasit);
}

// A proforma template: numbered after the firm's counter, which moves on; " proforma" in the summary.
// A template whose series is no longer the firm's proforma series numbers in its own series, unhindered.
TEST_F(PeriodiceTest, ProformaDupaContorulFirmei) {
    compus::DocumentCompus d = sablon({0}, {1}, QDate(2024, 5, 1), true);
    d.serie = QStringLiteral("ABP");
    const int id = registreaza(d);
    d.serie = QStringLiteral("VECHE");
    const int vechi = registreaza(d);
    bd::executa("update furnizori set nrmaxproforma=41 where id=?", {firma});
    laData(QDate(2024, 5, 2));
    const Rulare r = emiteFacturiPeriodice({id, vechi}, false);
    EXPECT_EQ(r.rezumat,
              QStringLiteral("Alfa: S-a emis factura proforma periodica nr. 42 pentru clientul Client Unu!\r\n"
                             "Alfa: S-a emis factura proforma periodica nr. 1 pentru clientul Client Unu!"));
    EXPECT_EQ(modFurnizori::nrMaxProforma(firma), 42);
    EXPECT_EQ(randuri::numara("select count(*) from facturi where tip=3 and numar=42 and serie='ABP'"), 1);
    EXPECT_EQ(randuri::numara("select count(*) from facturi where tip=3 and numar=1 and serie='VECHE'"), 1);
}

// The three forms of the rate note, and the converted price.
TEST_F(PeriodiceTest, NotaDeCurs) {
    const int eur = int(bd::insereaza("insert into monezi(nume,curs) values('EUR',4.97) returning idmoneda"));
    const int usd = int(bd::insereaza("insert into monezi(nume,curs) values('USD',4.5) returning idmoneda"));
    struct Caz {
        int din, in;
        const char* nota;
    } cazuri[] = {{1, eur, " (100 RON | 1 RON = 0.2012 EUR)"},
                  {usd, eur, " (100 USD | 1 USD = 0.9054 EUR)"},
                  {eur, 1, " (100 EUR | 1 EUR = 4.97 RON)"},
                  {1, 1, ""}};
    for (const Caz& c : cazuri) EXPECT_EQ(notaCurs(100, c.din, c.in), QString::fromLatin1(c.nota)) << c.nota;

    compus::DocumentCompus d = sablon({0}, {1}, QDate(2024, 5, 1));
    d.linii[0].produs = QStringLiteral("Abonament (90 RON | 1 RON = 0.2 EUR)");
    d.planificare.idMonedaEmitere = eur;
    const int id = registreaza(d);
    laData(QDate(2024, 5, 1));
    EXPECT_EQ(emiteFacturiPeriodice({id}, false).emise, 1);
    bd::Interogare q(
        "select p.produsdenumire, p.pret, f.idmoneda, f.totalvaloare from facturiproduse p "
        "join facturi f on f.id=p.idfactura where f.tip=1");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("produsdenumire"), QStringLiteral("Abonament  (100 RON | 1 RON = 0.2012 EUR)"));
    EXPECT_DOUBLE_EQ(q.numar("pret"), 20.12);
    EXPECT_EQ(q.intreg("idmoneda"), eur);
    EXPECT_DOUBLE_EQ(q.numar("totalvaloare"), 20.12);
}

// An issued invoice's unit prices have its template's decimals, whatever the session's precision (the next document's,
// which the options set) is at the run: a 5-decimal template issues 8.26446 under a total of 8,264.46, a 2-decimal
// one 8.26, at either precision of the session.
TEST_F(PeriodiceTest, ZecimalelePreturilorSuntAleSablonului) {
    const int inainte = sesiune().precizie();
    const auto refacere = qScopeGuard([&] { sesiune().seteazaPrecizie(inainte); });
    laData(QDate(2024, 5, 1));
    struct Caz {
        int sesiune, sablon;
        double pret, total;
    } cazuri[] = {{2, 5, 8.26446, 8264.46}, {6, 5, 8.26446, 8264.46}, {6, 2, 8.26, 8260}, {2, 2, 8.26, 8260}};
    for (const Caz& c : cazuri) {
        sesiune().seteazaPrecizie(c.sesiune);
        compus::DocumentCompus d = sablon({0}, {1}, QDate(2024, 5, 1));
        d.precizie = c.sablon;
        d.linii[0].cantitate = 1000;
        d.linii[0].pret = c.pret;
        d.linii[0].cotaTva = 0;
        d.linii[0].tva = 0;
        totaluri(d);
        const int id = registreaza(d);
        ASSERT_EQ(emiteFacturiPeriodice({id}, false).emise, 1) << c.sesiune << "/" << c.sablon;
        bd::Interogare q(
            "select first 1 f.precizie, f.totalvaloare, p.pret from facturi f join facturiproduse p on "
            "p.idfactura=f.id where f.tip=1 order by f.id desc");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.intreg("precizie"), c.sablon) << c.sesiune;
        EXPECT_DOUBLE_EQ(q.numar("pret"), c.pret) << c.sesiune << "/" << c.sablon;
        EXPECT_DOUBLE_EQ(q.numar("totalvaloare"), c.total) << c.sesiune << "/" << c.sablon;
    }
}

// Three issues, then the template modified (a new price) and registered again: nothing is issued
// again, its suspension and links move to the new id; a failing registration leaves the old whole.
TEST_F(PeriodiceTest, ReinregistrareaPastreazaCeEEmis) {
    const int id = registreaza(sablon({0}, {15}, QDate(2024, 3, 16)));
    bd::executa(
        "insert into suspendariperiodice(id,idfactura,datainit,datafinala,explicatie) "
        "values(gen_id(gen_suspendariperiodice_id,1),?,'2024-12-01','2024-12-31','iarna')",
        {id});
    laData(QDate(2024, 6, 20));
    ASSERT_EQ(emiteFacturiPeriodice({id}, false).emise, 3);

    compus::DocumentCompus m = sablon({0}, {15}, QDate(2024, 3, 16));
    m.mod = compus::Mod::Modificare;
    m.incarcat.id = id;
    m.incarcat.tipStocat = 6;
    m.planificare = incarcaPlanificare(id);
    m.linii[0].pret = 120;
    totaluri(m);

    // a failure half-way (a line name the column cannot hold) leaves the old template whole
    compus::DocumentCompus rau = m;
    rau.linii[0].produs = QString(600, QLatin1Char('x'));
    EXPECT_ANY_THROW(modInregistrare::scrieDocument(rau));
    EXPECT_EQ(randuri::numara("select count(*) from facturi where id=?", {id}), 1);
    EXPECT_EQ(dateUrmatoare(id), (QList<QDate>{{2024, 7, 15}}));
    EXPECT_EQ(randuri::numara("select count(*) from suspendariperiodice where idfactura=?", {id}), 1);
    EXPECT_EQ(emise(id).size(), 3);

    const int nou = registreaza(m);
    ASSERT_NE(nou, id);
    EXPECT_EQ(dateUrmatoare(nou), (QList<QDate>{{2024, 7, 15}}));
    EXPECT_EQ(
        randuri::numara("select count(*) from suspendariperiodice where idfactura=? and explicatie='iarna'", {nou}), 1);
    EXPECT_EQ(emise(nou).size(), 3);
    EXPECT_EQ(emiteFacturiPeriodice({nou}, false).emise, 0);
    EXPECT_EQ(randuri::numara("select count(*) from facturi where tip=1"), 3);

    // the operator moved the start date: the rows start again from it
    compus::DocumentCompus mutat = m;
    mutat.incarcat.id = nou;
    mutat.planificare = incarcaPlanificare(nou);
    mutat.planificare.dataInitiala = QDate(2024, 9, 1);
    const int alt = registreaza(mutat);
    EXPECT_EQ(dateUrmatoare(alt), (QList<QDate>{{2024, 9, 15}}));
}

// Today's rate may carry a template's amounts past what the registration takes: that issue is refused before
// anything is written, its due date stays, and the message names the rate that carried it there, the template
// currency's (a euro template issued in lei, the euro rate typed without its point), not the issue's own 1.
// A gold template issued in gold is named at its own rate.
TEST_F(PeriodiceTest, PesteLimitaLeilorSeRefuzaCuCursulCareADepasit) {
    const int eur = int(bd::insereaza("insert into monezi(nume,curs) values('EUR',4.9771) returning idmoneda"));
    const int xau = int(bd::insereaza("insert into monezi(nume,curs) values('XAU',590) returning idmoneda"));
    struct Caz {
        const char* caz;
        int moneda, emitere;
        double pret;
        double cursAzi;  // the template currency's rate at the issue
        const char* numit;
    } cazuri[] = {
        {"euro into lei at 4977123", eur, 1, 20000, 4977123, "in EUR la cursul 4977123, fac 118455527400.00 lei"},
        {"gold in gold at 590", xau, xau, 160000000, 590, "in XAU la cursul 590, fac 112336000000.00 lei"},
        {"euro into lei at 4.9771", eur, 1, 20000, 4.9771, nullptr},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.caz);
        bd::executa("update monezi set curs=4.9771 where idmoneda=?", {eur});
        compus::DocumentCompus d = sablon({0}, {1}, QDate(2024, 5, 1));
        d.idMoneda = c.moneda;
        d.curs = c.moneda == eur ? 4.9771 : 590;
        d.linii[0].pret = c.pret;
        d.linii[0].tva = modGeneral::rotunjeste(c.pret * 0.19, 2);
        totaluri(d);
        d.planificare.idMonedaEmitere = c.emitere;
        const int id = registreaza(d);
        bd::executa("update monezi set curs=? where idmoneda=?", {c.cursAzi, c.moneda});
        laData(QDate(2024, 5, 1));
        raspunsuri->afisate.clear();
        const Rulare r = emiteFacturiPeriodice({id}, false);
        if (!c.numit) {
            EXPECT_EQ(r.emise, 1) << raspunsuri->ultimulText().toStdString();
            continue;
        }
        EXPECT_EQ(r.emise, 0);
        EXPECT_EQ(raspunsuri->ultimulText(),
                  QStringLiteral("Emitere factura periodica: Factura periodica pentru clientul Client Unu nu s-a "
                                 "emis: sumele sablonului, ") +
                      QString::fromLatin1(c.numit) +
                      QStringLiteral(", peste cat primeste o factura (cel mult 2147483647 in moneda ei si "
                                     "92233720368.54 lei).\r\nCorectati cursul monedei ") +
                      (c.moneda == eur ? "EUR" : "XAU") +
                      QStringLiteral(" (Nomenclator monezi) sau sumele sablonului!"));
        EXPECT_EQ(dateUrmatoare(id), (QList<QDate>{{2024, 5, 1}})) << "still due";
        EXPECT_TRUE(emise(id).isEmpty());
    }
}

// A series renamed takes its recurring templates along (an invoice's and a proforma's, each by its own series kind):
// the next run issues them in the new series. A template whose series is not the firm's any more is refused in the
// registration's own words, the series named and what to do, and stays due.
TEST_F(PeriodiceTest, SeriaRedenumitaIaSabloaneleSiRefuzulSpuneCeEDeFacut) {
    randuri::serie(firma, QStringLiteral("AB"), CodTipSerie::Facturi);
    randuri::serie(firma, QStringLiteral("ABP"), CodTipSerie::Proforme);
    const int factura = registreaza(sablon({0}, {15}, QDate(2024, 5, 16)));
    compus::DocumentCompus p = sablon({0}, {15}, QDate(2024, 5, 16), true);
    p.serie = QStringLiteral("ABP");
    const int proforma = registreaza(p);
    ASSERT_TRUE(modSerii::redenumesteSerie(firma, QStringLiteral("AB"), QStringLiteral("XY"), CodTipSerie::Facturi));
    ASSERT_TRUE(modSerii::redenumesteSerie(firma, QStringLiteral("ABP"), QStringLiteral("XYP"), CodTipSerie::Proforme));
    const auto serie = [](int id) {
        return bd::scalar(QStringLiteral("select serie from facturi where id=?"), {id}).toString();
    };
    EXPECT_EQ(serie(factura), "XY");
    EXPECT_EQ(serie(proforma), "XYP");

    laData(QDate(2024, 6, 20));
    EXPECT_EQ(emiteFacturiPeriodice({factura, proforma}, false).emise, 2);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(randuri::numara("select count(*) from facturi where serie='XY' and tip=1"), 1);
    EXPECT_EQ(randuri::numara("select count(*) from facturi where serie='XYP' and tip=3"), 1);

    // a template left in a series the firm no longer has (renamed by a release that did not move templates)
    bd::executa(QStringLiteral("update facturi set serie='AB' where id=?"), {factura});
    laData(QDate(2024, 7, 20));
    EXPECT_EQ(emiteFacturiPeriodice({factura}, false).emise, 0);
    const QString box = raspunsuri->ultimulText();
    EXPECT_TRUE(
        box.startsWith("Emitere factura periodica: factura in seria AB nu a putut fi inregistrata. Seria AB "
                       "nu mai exista pentru furnizorul de lucru"))
        << box.toStdString();
    EXPECT_TRUE(box.contains("Deschideti sablonul facturii periodice")) << box.toStdString();
    EXPECT_EQ(dateUrmatoare(factura), (QList<QDate>{{2024, 7, 15}})) << "still due";
}

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTest>
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "doclist/frmFacturi.h"
#include "documents/modIncarcare.h"
#include "editor/socluriEditor.h"
#include "partners/modFurnizori.h"
#include "program/inregistrare.h"
#include "shell/tests/mediumain.h"
#include "testsupport/documenttest.h"
#include "testsupport/randuri.h"
#include "ui/socluneutre.h"
#include "ui/txtdata.h"

// A stored document loaded into the real main window's editor for modification or reversal, its
// edit lock and the cancel; the invoice from delivery notes.
class IncarcareInMain : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        idFirma = randuri::firma("Firma Test", {}, "AB");
        tabelsetari::UltimFurnizor.scrieText(QString::number(idFirma));
        setari::scrie("ZileScadenta", "30");
        setari::scrie("CotaTVA", "19");
        setari::scrie("NrZecimale", "2");
        idClient = randuri::client("Client Unu", idFirma);
        ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        inregistreazaSubsistemele();
        fereastra().Form_Load();
        ASSERT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    }
    frmEditor& ed() { return *socluEditor().zona(); }
    QString celula(int r, const char* cheie) {
        QTableWidget* g = ed().controale().grdProduse;
        for (int c = 0; c < g->columnCount(); ++c)
            if (g->horizontalHeaderItem(c)->data(Qt::UserRole).toString() == QLatin1String(cheie))
                return g->item(r, c) ? g->item(r, c)->text() : QString();
        return "<no column>";
    }
    // A stored invoice of the working firm, numbered from 41 of 02/03/2026, with some text columns NULL.
    int factura(int tip = CodTipAct::Factura, int idClientDoc = 0) {
        ++ultimNumar;
        const int id = int(bd::insereaza(
            "insert into facturi(tip,idfurnizor,idclient,numar,data,scadenta,serie,aretva,cotatva,idmoneda,curs,"
            "precizie,totalvaloare,totaltva,contract,modplata,intocmitnume,observatii,alteinfo,nrprovenienta) "
            "values (?,?,?,?,?,NULL,'XY',1,NULL,?,1,3,25,4.75,NULL,NULL,NULL,NULL,NULL,NULL) returning id",
            {tip, idFirma, idClientDoc ? idClientDoc : idClient, ultimNumar, QDate(2026, 3, 2), ron}));
        linie(id, 1, "Ciment", 2, 10, 3.8, "C1");
        linie(id, 2, "Manopera", 1, 5, 0.95, {});
        return id;
    }
    void linie(int idf, int nr, const QString& nume, double cant, double pret, double tva, const QVariant& cod) {
        bd::executa(
            "insert into facturiproduse(id,idfactura,nrcrt,produsdenumire,codprodus,tipprodus,produsum,cantitate,"
            "pret,tva,cotatva) values (gen_id(seq_facturiproduse_id,1),?,?,?,?,1,'buc',?,?,?,19)",
            {idf, nr, nume, cod.isValid() ? cod : QVariant(QMetaType(QMetaType::QString)), cant, pret, tva});
    }
    // A delivery note of the working firm's client of 02/03/2026, its goods as given.
    int aviz(int numar, double discount, const QList<documenttest::Linie>& linii) {
        return documenttest::Document{.idFurnizor = idFirma,
                                      .idClient = idClient,
                                      .numar = numar,
                                      .data = QDate(2026, 3, 2),
                                      .idMoneda = ron,
                                      .discountProcent = discount,
                                      .cod = CodTipAct::Aviz,
                                      .linii = linii}
            .scrie();
    }
    static documenttest::Linie marfa(const char* nume, double cantitate, double pret) {
        return {
            .produs = QString::fromUtf8(nume), .cantitate = cantitate, .pret = pret, .tipProdus = CodTipProdus::Marfa};
    }
    int randuriBlocare(int idf) {
        return randuri::numara("select count(*) from blocari where idoperand=? and idoperatie=1", {idf});
    }
    // Every stored column of the document and its lines, to show that nothing changed.
    QStringList stocat(int idf) {
        QStringList r;
        for (const char* sql :
             {"select * from facturi where id=?", "select * from facturiproduse where idfactura=? order by id"}) {
            bd::Interogare q(QString::fromLatin1(sql), {idf});
            while (q.next()) {
                QStringList v;
                for (int i = 0; i < q.coloane().count(); ++i) v << q.valoare(i).toString();
                r << v.join('|');
            }
        }
        return r;
    }
    int idFirma = 0, idClient = 0, ron = 0, ultimNumar = 40;
};

TEST_F(IncarcareInMain, ModificareaSiStornareaApoiAnulareaElibereazaBlocareaFaraSchimbari) {
    bd::executa(
        "insert into produse(id,tip,denumire,cod,um,pret,idmoneda,cotatva) values (501,1,'Ciment','C1','buc',10,?,19)",
        {ron});
    const int idf = factura();
    const int eur =
        int(bd::insereaza("insert into monezi(idmoneda,nume,curs) values (gen_id(seq_monezi_id,1),'EUR',5) "
                          "returning idmoneda"));
    bd::executa("update facturi set idmoneda=?, curs=4.9 where id=?", {eur, idf});
    const int monedaInainte = sesiune().idMonedaCurenta();
    const QStringList inainte = stocat(idf);

    // modification: the stored number, series and date; no due date stays none
    ASSERT_TRUE(socluri::editor().modificaFactura(idf, false)) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(fereastra().idFactCrt(), idf);
    EXPECT_EQ(ed().controale().cmdInregistreaza->text(), "&Valideaza modificari");
    EXPECT_EQ(ed().controale().txtNumar->text(), "41");
    EXPECT_FALSE(ed().controale().txtNumar->isEnabled());
    EXPECT_FALSE(ed().controale().cmbTipAct->isEnabled());
    EXPECT_EQ(ed().controale().txtSerie->text(), "XY");
    EXPECT_EQ(ed().controale().txtData->textData(), "02/03/2026");
    EXPECT_EQ(ed().controale().txtScadenta->textData(), "  /  /    ");
    EXPECT_TRUE(ed().faraScadenta);
    EXPECT_EQ(ed().controale().cmbClient->currentText(), "Client Unu");
    // NULL text columns read as empty
    EXPECT_EQ(ed().controale().txtContract->text(), "");
    EXPECT_EQ(ed().controale().txtCotaTVA->text(), "0");
    EXPECT_EQ(ed().controale().txtIntocmitNume->text(), "");
    EXPECT_EQ(ed().antetEditor().alteInfo, "");
    // the document's own currency, rate and decimals; the session's working ones stay the next document's
    EXPECT_EQ(ed().antetEditor().moneda().precizie, 3);
    EXPECT_EQ(ed().antetEditor().moneda().idMoneda, eur);
    EXPECT_DOUBLE_EQ(ed().antetEditor().moneda().curs, 4.9);
    EXPECT_EQ(sesiune().precizie(), 2);
    EXPECT_EQ(sesiune().idMonedaCurenta(), monedaInainte);
    EXPECT_TRUE(ed().cmbMoneda_Locked);
    ASSERT_EQ(ed().linii().document().numar(), 2);
    EXPECT_EQ(celula(0, "CANTITATE"), "2");
    EXPECT_EQ(celula(0, "VALOARE"), "20.00");
    EXPECT_EQ(celula(0, "TVA"), "3.80");  // as a typed line shows it
    EXPECT_EQ(celula(0, "TVAUNITAR"), "1.9");
    EXPECT_EQ(celula(0, "IDPRODUS"), "501");
    EXPECT_EQ(celula(1, "COD"), "");
    EXPECT_EQ(celula(1, "IDPRODUS"), "-1");
    EXPECT_EQ(randuriBlocare(idf), 1);
    ASSERT_NE(ed().blocare(), nullptr);
    EXPECT_TRUE(ed().blocare()->seReinnoieste());

    // cancel, answered No: still loaded and locked
    raspunsuri->raspuns(mesaje::No);
    ed().controale().cmdAnuleaza->click();
    EXPECT_TRUE(raspunsuri->aAfisat("Sunteti sigur ca doriti sa anulati modificarile?"));
    EXPECT_EQ(fereastra().idFactCrt(), idf);
    EXPECT_EQ(randuriBlocare(idf), 1);

    // reversal of the same document (the first load is given up): negatives, today, the next number
    const long urmator =
        modFurnizori::getNumarUrmator(idFirma, numerotare::Familie::Factura, QString(), QDate::currentDate());
    ASSERT_TRUE(socluri::editor().modificaFactura(idf, true));
    EXPECT_EQ(ed().controale().cmdInregistreaza->text(), "&Valideaza stornare");
    EXPECT_EQ(ed().controale().txtNumar->text(), QString::number(urmator));
    EXPECT_EQ(ed().controale().txtData->data(), QDate::currentDate());
    EXPECT_EQ(ed().controale().txtDataExpediere->data(), QDate::currentDate());
    EXPECT_EQ(celula(0, "CANTITATE"), "-2");
    EXPECT_EQ(celula(0, "PRET"), "10.000");  // the document's three decimals
    EXPECT_EQ(celula(0, "VALOARE"), "-20.00");
    EXPECT_EQ(celula(0, "TVA"), "-3.80");
    EXPECT_EQ(celula(0, "TVAUNITAR"), "-1.9");
    EXPECT_TRUE(ed().stornareInCurs());
    EXPECT_EQ(randuriBlocare(idf), 1);

    // cancel, Yes: the lock is gone at once, the editor is a new invoice, nothing stored changed
    raspunsuri->raspuns(mesaje::Yes);
    ed().controale().cmdAnuleaza->click();
    EXPECT_EQ(randuriBlocare(idf), 0);
    EXPECT_EQ(fereastra().idFactCrt(), -1);
    EXPECT_FALSE(ed().blocare()->seReinnoieste());
    EXPECT_EQ(ed().controale().cmdInregistreaza->text(), "&Inregistreaza Factura");
    EXPECT_TRUE(ed().controale().cmbTipAct->isEnabled());
    EXPECT_TRUE(ed().controale().txtNumar->isEnabled());
    EXPECT_FALSE(ed().stornareInCurs());
    EXPECT_FALSE(ed().modificareInCurs());
    EXPECT_FALSE(ed().cmbMoneda_Locked);
    EXPECT_EQ(ed().linii().document().numar(), 0);
    EXPECT_EQ(sesiune().precizie(), 2);
    EXPECT_EQ(sesiune().idMonedaCurenta(), monedaInainte);
    EXPECT_FALSE(ed().antetEditor().monedaProprie.has_value());
    EXPECT_EQ(stocat(idf), inainte);
}

TEST_F(IncarcareInMain, AnulareaFaraDocumentIntreabaSiNuAtingeBlocarile) {
    const int idf = factura();
    blocari::adaugaBlocare(0, idf, CodOperatieBlocare::Document);  // another editor's lock of this user
    const int inainte = randuri::numara("select count(*) from blocari");
    raspunsuri->raspuns(mesaje::Yes);
    ed().controale().cmdAnuleaza->click();
    EXPECT_TRUE(raspunsuri->aAfisat("Sunteti sigur ca doriti sa anulati modificarile?"));
    EXPECT_EQ(randuri::numara("select count(*) from blocari"), inainte);
    EXPECT_EQ(ed().controale().cmdInregistreaza->text(), "&Inregistreaza Factura");
}

TEST_F(IncarcareInMain, DocumentBlocatDeAltUtilizatorNuSeIncarca) {
    const int idf = factura();
    const int altul = randuri::utilizator("ion");
    ASSERT_TRUE(blocari::adaugaBlocare(altul, idf, CodOperatieBlocare::Document));
    EXPECT_FALSE(socluri::editor().modificaFactura(idf, false));
    EXPECT_TRUE(raspunsuri->aAfisat("Factura/avizul este in curs de modificare de catre utilizatorul ion!!!"));
    EXPECT_EQ(fereastra().idFactCrt(), -1);
    EXPECT_EQ(randuri::numara("select count(*) from blocari where idoperand=? and idutilizator<>?", {idf, altul}), 0);
    // the same user's lock from another workstation refuses too
    const int doc2 = factura();
    ASSERT_TRUE(blocari::adaugaBlocare(0, doc2, CodOperatieBlocare::Document));
    EXPECT_FALSE(socluri::editor().modificaFactura(doc2, false));
    EXPECT_EQ(randuriBlocare(doc2), 1);
    EXPECT_EQ(ed().controale().cmdInregistreaza->text(), "&Inregistreaza Factura");
    // another firm's document is not loaded either
    const int alta = randuri::firma("Alta");
    const int strain =
        documenttest::Document{.idFurnizor = alta, .numar = 1, .data = QDate(2026, 1, 5), .idMoneda = ron}.scrie();
    EXPECT_FALSE(socluri::editor().modificaFactura(strain, false));
    EXPECT_EQ(randuriBlocare(strain), 0);
}

// A catalogue whose currency switch fails: the load breaks after the lock was taken.
struct CatalogCuEroare : socluri::CatalogNeutru {
    void seteazaMonedaCurenta(int, double, bool, bool) override { throw Eroare(0, QStringLiteral("moneda lipsa")); }
};

TEST_F(IncarcareInMain, OEroareInTimpulIncarcariiAnuleazaTotul) {
    const int idf = factura();
    socluri::Catalog& real = socluri::catalog();
    CatalogCuEroare rau;
    socluri::inregistreaza(&rau);
    const bool incarcat = socluri::editor().modificaFactura(idf, false);
    socluri::inregistreaza(&real);
    EXPECT_FALSE(incarcat);
    EXPECT_TRUE(raspunsuri->aAfisat("moneda lipsa"));
    EXPECT_EQ(randuriBlocare(idf), 0);
    EXPECT_EQ(fereastra().idFactCrt(), -1);
    ASSERT_NE(ed().blocare(), nullptr);
    EXPECT_FALSE(ed().blocare()->seReinnoieste());
    EXPECT_FALSE(ed().modificareInCurs());
    EXPECT_EQ(ed().controale().cmdInregistreaza->text(), "&Inregistreaza Factura");
    EXPECT_TRUE(ed().controale().cmbTipAct->isEnabled());
}

// A load into the editor that fails is told naming it: the list's Modifica, and a reversal's load.
TEST_F(IncarcareInMain, IncarcareaEsuataSeNumesteInCutie) {
    ceas::seteaza(QDateTime(QDate(2026, 3, 15), QTime(10, 0)));
    const int idf = factura();
    socluri::Catalog& real = socluri::catalog();
    CatalogCuEroare rau;
    struct Caz {
        const char* comanda;
        std::function<void()> incarca;
        QString mesaj;
    };
    const Caz cazuri[] = {
        {"the list's Modifica",
         [&] {
             frmFacturi f;
             ASSERT_TRUE(QTest::qWaitFor([&] { return !f.seIncarca(); }, 60000));
             f.selecteazaFacturaInGrid(idf);
             ASSERT_EQ(f.idCurent(), idf);
             f.cmdModificare->click();
         },
         "Eroare incarcare document pentru modificare: \r\nmoneda lipsa"},
        {"a reversal", [&] { EXPECT_FALSE(socluri::editor().modificaFactura(idf, true)); },
         "Eroare incarcare document pentru stornare: \r\nmoneda lipsa"},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.comanda);
        raspunsuri->afisate.clear();
        socluri::inregistreaza(&rau);
        c.incarca();
        socluri::inregistreaza(&real);
        EXPECT_TRUE(raspunsuri->aAfisat(c.mesaj)) << raspunsuri->ultimulText().toStdString();
        for (const auto& m : raspunsuri->afisate) EXPECT_FALSE(m.text.startsWith("Eroare: ")) << m.text.toStdString();
        EXPECT_EQ(fereastra().idFactCrt(), -1);
        EXPECT_EQ(randuriBlocare(idf), 0);
    }
    ceas::reseteaza();
}

// The renewal writes on the locks' own connection: a transaction of the shared connection rolled back
// takes no lock row with it.
TEST_F(IncarcareInMain, ReinnoireaBlocariiNuIntraInTranzactiaInregistrarii) {
    const int idf = factura();
    ASSERT_TRUE(socluri::editor().modificaFactura(idf, false));
    {
        bd::Tranzactie t;
        bd::executa("update facturi set contract='x' where id=?", {idf});
        ed().blocare()->reinnoieste();
        t.rollback();
    }
    EXPECT_EQ(randuriBlocare(idf), 2);
    EXPECT_FALSE(ed().blocare()->reinnoireEsuata());
    // the registration clearing the loaded id releases the lock and leaves the loaded state
    ed().documentInregistrat();
    EXPECT_EQ(randuriBlocare(idf), 0);
    EXPECT_FALSE(ed().blocare()->seReinnoieste());
    EXPECT_FALSE(ed().modificareInCurs());
    EXPECT_TRUE(ed().controale().txtNumar->isEnabled());
    EXPECT_EQ(sesiune().precizie(), 2);
}

TEST_F(IncarcareInMain, UnClientDisparutDinListaSeAdaugaCuIdulLui) {
    const int altaFirma = randuri::firma("Alta");
    const int strain = randuri::client("Client Strain", altaFirma);
    const int idf = factura(CodTipAct::Factura, strain);
    ASSERT_TRUE(socluri::editor().modificaFactura(idf, false));
    EXPECT_EQ(ed().controale().cmbClient->currentText(), "Client Strain");
    EXPECT_EQ(ed().controale().cmbClient->currentData().toInt(), strain);
}

TEST_F(IncarcareInMain, FacturaDinAvizeInEditor) {
    const int a1 = aviz(101, 5, {marfa("Ciment", 3, 10)});
    const int a2 = aviz(102, 5, {marfa("Ciment", 2, 10), marfa("Var", 1, 12)});
    socluri::editor().genereazaFacturaDinAvize({a1, a2});
    ASSERT_EQ(ed().linii().document().numar(), 2);
    EXPECT_EQ(celula(0, "PRODUS"), "Ciment");
    EXPECT_EQ(celula(0, "CANTITATE"), "5");
    EXPECT_EQ(celula(1, "PRODUS"), "Var");
    EXPECT_EQ(ed().controale().txtNrAviz->text(), "101, 102");
    EXPECT_EQ(ed().controale().txtDiscount->text(), "5");
    EXPECT_EQ(ed().controale().cmbClient->currentData().toInt(), idClient);
    EXPECT_EQ(ed().controale().cmbTipAct->currentIndex(), 0);
    EXPECT_FALSE(ed().controale().cmbTipAct->isEnabled());
    EXPECT_FALSE(ed().controale().cmdAdauga->isEnabled());
    EXPECT_TRUE(ed().facturaDinAvize());
    EXPECT_EQ(ed().incarcat().avize, (QList<int>{a1, a2}));
    EXPECT_EQ(ed().stare().totaluri.sv, 62);

    raspunsuri->raspuns(mesaje::Yes);
    ed().controale().cmdAnuleaza->click();
    EXPECT_FALSE(ed().facturaDinAvize());
    EXPECT_TRUE(ed().controale().cmbTipAct->isEnabled());
    EXPECT_TRUE(ed().controale().cmdAdauga->isEnabled());
    EXPECT_EQ(ed().linii().document().numar(), 0);
    EXPECT_TRUE(ed().incarcat().avize.isEmpty());
}

// Notes that carried no price for a line: that line is open for its price, and the price box has the focus
// the editor's window gets back when the list closes. The price given with the row's button is the line's and the
// next line without one follows; a line left without a price is stored at 0 only once the operator says so (Enter
// answers No).
TEST_F(IncarcareInMain, FacturaDinAvizeFaraPretDuceLaPret) {
    const int a = aviz(101, 0, {marfa("Ciment", 3, 10), marfa("Var", 1, 0), marfa("Nisip", 2, 0)});
    socluri::editor().genereazaFacturaDinAvize({a});
    QLineEdit* pret = ed().controale().txtPret;
    QPushButton* aplica = ed().controale().cmdAdauga;
    ASSERT_TRUE(pret->isEnabled());
    EXPECT_EQ(pret->text().toDouble(), 0);
    EXPECT_EQ(pret->window()->focusWidget(), pret);
    ASSERT_TRUE(aplica->isEnabled());
    EXPECT_FALSE(ed().controale().txtCantitate->isEnabled());

    pret->setText("12");
    aplica->click();
    ASSERT_EQ(ed().linii().document().numar(), 3) << raspunsuri->ultimulText().toStdString();
    const QString valoareVar = celula(1, "VALOARE");
    EXPECT_EQ(celula(1, "PRODUS"), "Var");
    EXPECT_GT(valoareVar.toDouble(), 0);
    EXPECT_EQ(celula(1, "CANTITATE"), "1");
    // the next line without a price is in the row; nothing else opened
    EXPECT_TRUE(pret->isEnabled());
    EXPECT_TRUE(aplica->isEnabled());
    EXPECT_EQ(ed().controale().grdProduse->currentRow(), 2);
    EXPECT_FALSE(ed().controale().txtCantitate->isEnabled());

    // registered with Nisip still at 0: asked, and Enter keeps it from being stored
    raspunsuri->raspuns(mesaje::Yes);  // without a delegate
    ed().controale().cmdInregistreaza->click();
    const auto intrebare = std::find_if(raspunsuri->afisate.begin(), raspunsuri->afisate.end(),
                                        [](const mesaje::Mesaj& m) { return m.text.contains("fara pret: Nisip"); });
    ASSERT_NE(intrebare, raspunsuri->afisate.end()) << raspunsuri->ultimulText().toStdString();
    EXPECT_TRUE(intrebare->implicitNu);
    EXPECT_EQ(randuri::numara("select count(*) from facturi where tip=?", {CodTipAct::Factura}), 0);
    EXPECT_TRUE(pret->isEnabled());
    EXPECT_EQ(pret->window()->focusWidget(), pret);

    pret->setText("5");
    aplica->click();
    EXPECT_FALSE(aplica->isEnabled()) << "no line without a price is left";
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);  // without a delegate; the registration confirmed
    ed().controale().cmdInregistreaza->click();
    const int idf = bd::scalar("select id from facturi where tip=?", {CodTipAct::Factura}).toInt();
    ASSERT_GT(idf, 0) << raspunsuri->ultimulText().toStdString();
    const auto valoareStocata = [&](const char* produs) {
        return bd::scalar("select pret*cantitate from facturiproduse where idfactura=? and produsdenumire=?",
                          {idf, QString::fromLatin1(produs)})
            .toDouble();
    };
    EXPECT_NEAR(valoareStocata("Var"), valoareVar.toDouble(), 0.005);
    EXPECT_GT(valoareStocata("Nisip"), 0);
    EXPECT_EQ(randuri::numara("select count(*) from facturi where id=? and avizfacturat=?", {a, idf}), 1);
}

// A note's line without a price whose catalogue product is kept at 0.00 in another currency and another unit (EUR,
// kg; the note says buc): invoicing the note, the price is typed in the invoice's currency and the line keeps the
// note's unit and quantity; the notes' lines grey the VAT box as a typed line does.
TEST_F(IncarcareInMain, FacturaDinAvizeFaraPretInMonedaSiUnitateaFacturii) {
    setari::scrie("NomenclatorProduse", "True");
    setari::scrie("PreturiFaraTva", "True");
    ed().seteazaNomenclator();
    const int eur = int(bd::insereaza("insert into monezi(nume,curs) values('EUR',4.9772) returning idmoneda"));
    socluri::editor().moneziSchimbate();
    bd::executa(
        "insert into produse(id,tip,denumire,cod,um,pret,idmoneda,cotatva) values (502,1,'Otel','O1','kg',0,?,19)",
        {eur});
    documenttest::Linie otel = marfa("Otel", 5, 0);
    otel.cod = "O1";
    otel.idProdus = 502;
    const int a = aviz(101, 0, {otel});
    socluri::editor().genereazaFacturaDinAvize({a});
    const auto& c = ed().controale();
    ASSERT_EQ(ed().linii().document().numar(), 1);
    EXPECT_FALSE(c.txtCotaTVA->isEnabled());
    EXPECT_EQ(c.cmbMoneda->currentData().toInt(), ron) << c.cmbMoneda->currentText().toStdString();
    EXPECT_EQ(c.txtUM->text(), "buc");
    EXPECT_DOUBLE_EQ(c.txtCantitate->text().toDouble(), 5);
    ASSERT_TRUE(c.txtPret->isEnabled());
    EXPECT_EQ(c.txtPret->text().toDouble(), 0);

    c.txtPret->setText("100");
    c.cmdAdauga->click();
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);  // without a delegate; the registration confirmed
    c.cmdInregistreaza->click();
    const int idf = bd::scalar("select id from facturi where tip=?", {CodTipAct::Factura}).toInt();
    ASSERT_GT(idf, 0) << raspunsuri->ultimulText().toStdString();
    bd::Interogare q("select pret, produsum, cantitate from facturiproduse where idfactura=?", {idf});
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.numar("pret"), 100);
    EXPECT_EQ(q.text("produsum"), "buc");
    EXPECT_DOUBLE_EQ(q.numar("cantitate"), 5);
    EXPECT_EQ(bd::scalar("select idmoneda from facturi where id=?", {idf}).toInt(), ron);
}

// A client another desk deleted while the document was being made: the refused registration leaves the client box
// empty and its list without that client, for another choice; one box says why.
TEST_F(IncarcareInMain, ClientulStersIntreTimpIeseDinCasetaSiDinLista) {
    const int sters = randuri::client("Client Sters", idFirma);
    ed().clientiReincarcati();
    QComboBox* client = ed().controale().cmbClient;
    client->setCurrentIndex(client->findData(sters));
    ASSERT_EQ(client->currentData().toInt(), sters);
    ed().controale().txtProdus->setText("Manopera");
    ed().controale().txtUM->setText("ora");
    ed().controale().txtCantitate->setText("2");
    ed().controale().txtPret->setText("50");
    ed().controale().cmdAdauga->click();
    ASSERT_EQ(ed().linii().document().numar(), 1) << raspunsuri->ultimulText().toStdString();
    bd::executa("delete from clienti where id=?", {sters});

    raspunsuri->afisate.clear();
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);  // without a delegate; the registration confirmed
    ed().controale().cmdInregistreaza->click();
    EXPECT_EQ(randuri::numara("select count(*) from facturi where tip=?", {CodTipAct::Factura}), 0);
    ASSERT_TRUE(raspunsuri->aAfisat("Clientul a fost sters intre timp"));
    EXPECT_EQ(std::count_if(raspunsuri->afisate.begin(), raspunsuri->afisate.end(),
                            [](const mesaje::Mesaj& m) { return m.text.contains("sters"); }),
              1);
    EXPECT_EQ(client->findData(sters), -1);
    EXPECT_EQ(client->currentIndex(), -1);
    EXPECT_TRUE(client->currentText().isEmpty());
    EXPECT_EQ(ed().linii().document().numar(), 1) << "the document stays for another client";
}

TEST_F(IncarcareInMain, FiecareTipSeIncarcaCuFelulSauSiButonulDeValidare) {
    setari::scrie("ValoareAviz", "False");
    struct Caz {
        int tip;
        int tipSablon;  // -1: no template row
        QList<mesaje::Raspuns> raspunsuri;
        int index;
        bool intrebare;  // the delivery-note value question
        bool pretVizibil;
        QString numar;
    };
    const QList<Caz> cazuri = {
        {CodTipAct::Factura, -1, {}, 0, false, true, "stored"},
        {CodTipAct::FacturaTaxareInversa, -1, {}, 0, false, true, "stored"},
        {CodTipAct::Proforma, -1, {}, 1, false, true, "stored"},
        {CodTipAct::FacturaDinProforma, -1, {}, 0, false, true, "stored"},
        {CodTipAct::Aviz, -1, {mesaje::Yes}, 2, true, true, "stored"},
        {CodTipAct::Aviz, -1, {mesaje::No}, 2, true, false, "stored"},
        {CodTipAct::FacturaPeriodica, 1, {}, 5, false, true, "0"},
        {CodTipAct::FacturaPeriodica, 3, {}, 6, false, true, "0"},
        {CodTipAct::FacturaPeriodica, -1, {}, 6, false, true, "0"},
    };
    for (const Caz& c : cazuri) {
        const QString caz = QString("tip %1 sablon %2").arg(c.tip).arg(c.tipSablon);
        const int idf = factura(c.tip);
        if (c.tipSablon >= 0)
            bd::executa(
                "insert into facturiperiodice(id,idfactura,zilescadenta,tipfactura) values "
                "(gen_id(gen_facturiperiodice_id,1),?,12,?)",
                {idf, c.tipSablon});
        raspunsuri->afisate.clear();
        for (mesaje::Raspuns r : c.raspunsuri) raspunsuri->raspuns(r);
        ASSERT_TRUE(socluri::editor().modificaFactura(idf, false)) << caz.toStdString();
        EXPECT_EQ(ed().controale().cmbTipAct->currentIndex(), c.index) << caz.toStdString();
        EXPECT_EQ(ed().controale().cmdInregistreaza->text(), "&Valideaza modificari") << caz.toStdString();
        EXPECT_EQ(raspunsuri->aAfisat("Avizul curent are valoare diferita de 0. Doriti afisarea valorii?"), c.intrebare)
            << caz.toStdString();
        const int pret = ed().linii().document().numar() ? 8 : -1;  // PRET in the VAT layout
        EXPECT_EQ(!ed().controale().grdProduse->isColumnHidden(pret), c.pretVizibil) << caz.toStdString();
        EXPECT_EQ(ed().controale().txtNumar->text(), c.numar == "0" ? c.numar : QString::number(ultimNumar))
            << caz.toStdString();
        if (c.tip == CodTipAct::FacturaTaxareInversa || c.tip == CodTipAct::Factura) {
            EXPECT_EQ(ed().controale().chkTaxareInversa->isChecked(), c.tip == CodTipAct::FacturaTaxareInversa);
        }
        if (c.tipSablon >= 0) {
            EXPECT_EQ(ed().controale().txtZileScadenta->text(), "12") << caz.toStdString();
        }
        EXPECT_EQ(randuriBlocare(idf), 1) << caz.toStdString();
        ed().anuleazaModificari(false);
        EXPECT_EQ(randuriBlocare(idf), 0) << caz.toStdString();
    }
}

// A stored per-line discount comes back as the discount line of its product, with the invoice
// discount box disabled; lines left from an unfinished new document are replaced.
TEST_F(IncarcareInMain, DiscountulPeLinieSiLiniileUnuiDocumentNeterminat) {
    editor::Linie l;
    l.produs = "Ramas";
    l.cota = "19";
    l.um = "buc";
    l.cantitate = "1";
    l.pret = l.valoare = "3";
    l.tva = "0.57";
    ed().linii().adauga(l);
    const int idf = factura();
    linie(idf, 3, "discount Ciment (10%)", -1, 2, -0.38, {});
    ASSERT_TRUE(socluri::editor().modificaFactura(idf, false));
    ASSERT_EQ(ed().linii().document().numar(), 3);
    EXPECT_EQ(ed().linii().document().linie(0).produs, "Ciment");
    EXPECT_EQ(ed().linii().document().linie(1).tip, editor::TipLinie::Produs);
    EXPECT_EQ(ed().linii().document().linie(2).tip, editor::TipLinie::Discount);
    EXPECT_DOUBLE_EQ(ed().linii().document().totalDiscountProdus(), 2);
    EXPECT_FALSE(ed().controale().txtDiscount->isEnabled());
}

// The register button after a modification: the document is stored again and its lock goes.
TEST_F(IncarcareInMain, ModificareaValidataElibereazaBlocarea) {
    const int idf = factura();
    bd::executa("update facturi set scadenta=? where id=?", {QDate(2026, 4, 1), idf});
    ASSERT_TRUE(socluri::editor().modificaFactura(idf, false));
    ed().controale().txtContract->setText("C-9");
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    ed().controale().cmdInregistreaza->click();
    EXPECT_EQ(randuri::numara("select count(*) from facturi where numar=? and idfurnizor=? and contract='C-9'",
                              {ultimNumar, idFirma}),
              1)
        << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(randuri::numara("select count(*) from blocari where idoperatie=1"), 0);
    EXPECT_EQ(fereastra().idFactCrt(), -1);
    EXPECT_FALSE(ed().modificareInCurs());
}

// The list's reversal: the editor names the reversed invoice as origin and its register command stores
// the reversal at once; a modification keeps the accounting import's id.
TEST_F(IncarcareInMain, StornareaIntegralaDinListaNumesteFacturaStornata) {
    const int idf = factura();
    bd::executa("update facturi set idimport=77 where id=?", {idf});
    ASSERT_TRUE(socluri::editor().modificaFactura(idf, false));
    EXPECT_EQ(ed().antetEditor().idImport, 77);
    raspunsuri->raspuns(mesaje::Yes);
    ed().controale().cmdAnuleaza->click();

    ASSERT_TRUE(socluri::editor().stornareAutomata(idf));
    EXPECT_FALSE(ed().inregistrareAutomata()) << "the automatic state ends with the load";
    EXPECT_EQ(ed().antetEditor().idImport, 0);
    EXPECT_EQ(ed().incarcat().origine.serie, "XY");
    EXPECT_EQ(ed().incarcat().origine.numar, 41);
    EXPECT_EQ(ed().incarcat().origine.data, QDate(2026, 3, 2));
    EXPECT_EQ(ed().incarcat().origine.idProvenienta, idf);
    const bool stocat = socluri::editor().inregistreazaAutomat();
    EXPECT_FALSE(ed().inregistrareAutomata()) << "and with the registration";
    ASSERT_TRUE(stocat) << raspunsuri->ultimulText().toStdString();
    bd::Interogare q("select nrprovenienta, dataprovenienta, totalvaloare from facturi where idprovenienta=?", {idf});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.intreg("nrprovenienta"), 41);
    EXPECT_EQ(q.valoare(1).toDate(), QDate(2026, 3, 2));
    EXPECT_DOUBLE_EQ(bd::scalar("select incasat from facturi where id=?", {idf}).toDouble(), 29.75);
    EXPECT_EQ(randuriBlocare(idf), 0);
}

// A gold invoice stored at a rate of six decimals (8.00 XAU and 21 % VAT at 590.123125: 4,720.99 and 5,712.40 lei)
// reversed in full from the list through the editor: the reversal goes at the invoice's rate whole, neither today's
// nor one cut to four decimals, so the two cancel to the ban in lei.
TEST_F(IncarcareInMain, StornareaIntegralaLaCursulIntregAlFacturii) {
    const int xau = int(bd::insereaza("insert into monezi(nume,curs) values('XAU',600) returning idmoneda"));
    const int idf = documenttest::Document{.idFurnizor = idFirma,
                                           .idClient = idClient,
                                           .numar = 41,
                                           .cotaTva = 21,
                                           .idMoneda = xau,
                                           .curs = 590.123125,
                                           .linii = {{.produs = "Aur", .pret = 8}}}
                        .scrie();
    ASSERT_TRUE(socluri::editor().stornareAutomata(idf));
    ASSERT_TRUE(socluri::editor().inregistreazaAutomat()) << raspunsuri->ultimulText().toStdString();
    const QVariant storno = bd::scalar("select id from facturi where idprovenienta=?", {idf});
    ASSERT_TRUE(storno.isValid());
    EXPECT_EQ(bd::scalar("select cast(curs as varchar(20)) from facturi where id=?", {storno}).toString(),
              "590.123125");
    // each document's value and VAT at its rate by the one definition, as the statements add them
    const QString curs = "coalesce(nullif(curs, 0), 1)";
    const QString lei = expresiiSql::inLei("totalvaloare + discountvaloare", curs) + " + " +
                        expresiiSql::inLei("totaltva + discounttva", curs);
    EXPECT_DOUBLE_EQ(bd::scalar("select " + lei + " from facturi where id=?", {idf}).toDouble(), 5712.40);
    EXPECT_DOUBLE_EQ(bd::scalar("select " + lei + " from facturi where id=?", {storno}).toDouble(), -5712.40);
    EXPECT_EQ(bd::scalar("select sum(" + lei + ") from facturi where id in (?, ?)", {idf, storno}).toDouble(), 0);
}

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include "catalogue/frmMonezi.h"
#include "catalogue/modCursBNR.h"
#include "catalogue/modProduse.h"
#include "core/bazadate.h"
#include "core/folderprogram.h"
#include "core/globale.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "documents/pret.h"
#include "editor/frmAlteInfo.h"
#include "editor/socluriEditor.h"
#include "partners/frmClient.h"
#include "program/inregistrare.h"
#include "program/tests/editormain.h"
#include "shell/tests/mediumain.h"
#include "testsupport/ferestre.h"
#include "testsupport/randuri.h"
#include "ui/balon.h"
#include "ui/txtdata.h"

// Lines typed by keyboard into the editor of the real main window: Enter moves from field to field and,
// on the add button, presses it.
class LiniiInMain : public EditorInMainActiv {
protected:
    QString celula(int r, int c) {
        const QTableWidgetItem* it = ed().controale().grdProduse->item(r, c);
        return it ? it->text() : QString();
    }
    QStringList rand(int r) {
        QStringList l;
        for (int c = 0; c < ed().controale().grdProduse->columnCount(); ++c) l << celula(r, c);
        return l;
    }
};

TEST_F(LiniiInMain, RefuzurileInOrdineCuMesajeleLor) {
    porneste();
    ASSERT_FALSE(ed().controale().txtProdus->isHidden()) << "names typed freely";
    struct Caz {
        const char* nume;
        const char* um;
        const char* cantitate;
        const char* pret;
        const char* mesaj;
        const char* focus;
    };
    const QList<Caz> cazuri = {
        {"", "buc", "1", "10", "Nu ati completat denumirea produsului sau serviciului", "txtProdus"},
        {"Masa", "", "1", "10", "Nu ati completat unitatea de masura", "txtUM"},
        {"Masa", "buc", "0", "10", "Nu ati completat cantitatea", "txtCantitate"},
        {"Masa", "buc", "1", "-5",
         "Pretul produsului sau serviciului nu poate fi negativ!\r\nPentru a emite facturi storno introduceti valoarea "
         "negativa in campul Cantitate!",
         "txtPret"},
        {"Masa", "buc", "100000", "30000",
         "Ati introdus valori prea mari la cantitate si/sau pret unitar!\r\nCantitate x Pret Unitar trebuie sa fie mai "
         "mic decat 2147483647",
         "txtCantitate"},
    };
    for (const Caz& c : cazuri) {
        ed().controale().txtProdus->clear();
        ed().controale().txtUM->clear();
        linie(c.nume, c.um, c.cantitate, c.pret);
        EXPECT_EQ(raspunsuri->ultimulText(), c.mesaj) << c.nume << c.cantitate;
        EXPECT_EQ(focus(), c.focus) << c.mesaj;
        EXPECT_EQ(ed().controale().grdProduse->rowCount(), 3) << "nothing written: " << c.mesaj;
    }
    EXPECT_EQ(ed().controale().txtCantitate->text(), "0") << "the overflow empties quantity and price to 0";
    EXPECT_EQ(ed().controale().txtPret->text(), "0");
    // what was typed stays after the other refusals
    ed().controale().txtProdus->clear();
    ed().controale().txtUM->clear();
    linie("Masa", "", "3", "12");
    EXPECT_EQ(ed().controale().txtProdus->text(), "Masa");
    EXPECT_EQ(ed().controale().txtCantitate->text(), "3");
    EXPECT_EQ(ed().controale().txtPret->text(), "12.00");

    // a firm without series
    ed().controale().txtSerie->clear();
    linie("", "buc", "1", "1");
    EXPECT_EQ(
        raspunsuri->ultimulText(),
        "Nu este definita seria documentului! \rDefiniti o serie din meniul Furnizori->Lista furnizori->Modifica");
    socluEditor().documentReasezat();
    // an invoice of a firm with warehouses needs one, a proforma does not
    bd::executa("insert into gestiuni(id,denumire,tip,idfurnizor) values(1,'Depozit',1,?)", {idFirma});
    ed().incarcaGestiuni();
    ed().controale().txtProdus->clear();
    linie("Masa", "buc", "1", "1");
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu ati selectat o gestiune de lucru!");
    EXPECT_EQ(focus(), "cmbGestiune");
    ed().controale().cmbTipAct->setCurrentIndex(1);
    ed().controale().txtProdus->clear();
    linie("Consultanta", "ora", "2", "50");
    EXPECT_EQ(ed().controale().grdProduse->rowCount(), 4);
    EXPECT_EQ(celula(0, 1), "Consultanta");

    // the month placeholder is replaced on an invoice, so the line never merges; a template keeps it and merges
    linie("Abonament #LUNA#", "luna", "1", "10");
    linie("Abonament #LUNA#", "luna", "1", "10");
    EXPECT_EQ(ed().controale().grdProduse->rowCount(), 6);
    EXPECT_EQ(celula(1, 1), modProduse::inlocuiesteLunaAn("Abonament #LUNA#"));
    EXPECT_FALSE(celula(1, 1).contains("#LUNA#"));
    ed().facturaNoua(5);
    linie("Abonament #LUNA#", "luna", "1", "10");
    linie("Abonament #LUNA#", "luna", "1", "10");
    ASSERT_EQ(ed().controale().grdProduse->rowCount(), 4);
    EXPECT_EQ(celula(0, 1), "Abonament #LUNA#");
    EXPECT_EQ(celula(0, 7), "2");
}

TEST_F(LiniiInMain, LiniaScrisaComasareaSiStareaPentruAlteFerestre) {
    porneste();
    bd::executa("insert into gestiuni(id,denumire,tip,idfurnizor) values(1,'Depozit',1,?)", {idFirma});
    const int client = randuri::client("Alfa", idFirma);
    ed().antetEditor().incarcaClienti();
    ed().antetEditor().alegeClient(client);
    ed().incarcaGestiuni();
    ed().antetEditor().selecteazaGestiune(1);
    frmEditor::Stare s = ed().stare();
    EXPECT_EQ(s.tip, compus::Tip::Factura);
    EXPECT_EQ(s.idFurnizor, idFirma);
    EXPECT_EQ(s.idClient, client);
    EXPECT_EQ(s.numarLinii, 0);
    EXPECT_FALSE(s.monedaBlocata);
    EXPECT_TRUE(ed().controale().cmbGestiune->isEnabled());

    // gross entry at 19 %: 119 a unit
    ASSERT_FALSE(ed().preturiFaraTva());
    linie("Masa", "buc", "2", "119");
    ASSERT_EQ(ed().controale().grdProduse->rowCount(), 4);
    EXPECT_EQ(rand(0),
              (QStringList{"1", "Masa", "", "-1", "0", "19", "buc", "2", "100.00", "200.00", "38.00", "19.000000"}));
    EXPECT_EQ(celula(3, 10), "238.00");
    s = ed().stare();
    EXPECT_EQ(s.numarLinii, 1);
    EXPECT_EQ(s.totaluri.dePlata.tva, "238.00");
    EXPECT_TRUE(s.monedaBlocata) << "locked once a line is written";
    EXPECT_EQ(ed().cmbMoneda_ToolTipText, "Nu se poate schimba moneda cat timp sunt produse pe factura");
    EXPECT_FALSE(ed().controale().cmbGestiune->isEnabled());
    EXPECT_FALSE(ed().controale().cmbTipAct->isEnabled());
    EXPECT_EQ(ed().controale().cmdAdauga->text(), "Adauga");
    EXPECT_EQ(ed().controale().txtProdus->text(), "");
    EXPECT_EQ(ed().controale().txtCantitate->text(), "");
    EXPECT_EQ(focus(), "txtProdus");
    EXPECT_EQ(ed().controale().txtUM->text(), "buc") << "the unit stays for the next line";

    // the same name, price and unit: one line with the summed quantity
    linie("Masa", "buc", "3", "119");
    ASSERT_EQ(ed().controale().grdProduse->rowCount(), 4);
    EXPECT_EQ(celula(0, 7), "5");
    EXPECT_EQ(celula(0, 9), "500.00");
    // another unit of measure makes a line of its own
    linie("Masa", "set", "1", "119");
    ASSERT_EQ(ed().controale().grdProduse->rowCount(), 5);
    EXPECT_EQ(celula(1, 6), "set");
    // a merge that cancels the quantity removes the line
    linie("Masa", "set", "-1", "119");
    EXPECT_EQ(ed().controale().grdProduse->rowCount(), 4);
    EXPECT_EQ(ed().stare().numarLinii, 1);
    EXPECT_EQ(ed().stare().totaluri.dePlata.tva, "595.00");
}

TEST_F(LiniiInMain, DiscountulPeLinieSiModificareaLiniei) {
    setari::scrie("DiscountPerProdus", "True");
    porneste();
    ed().controale().cmbTipAct->setCurrentIndex(1);  // a proforma: no warehouse
    EXPECT_FALSE(ed().controale().txtDiscount->isEnabled());
    EXPECT_TRUE(ed().controale().txtDiscountProdus->isEnabled());
    ed().controale().txtProdus->setFocus();
    tasteaza("Apa minerala");
    tasteaza("buc");
    tasteaza("1");
    tasteaza("238");
    for (int i = 0; i < 6 && focus() != "txtDiscountProdus"; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(focus(), "txtDiscountProdus");
    tasteaza("7,5");
    EXPECT_EQ(ed().controale().txtDiscountProdus->text(), "7.50");
    adauga();
    ASSERT_EQ(ed().controale().grdProduse->rowCount(), 5);
    EXPECT_EQ(rand(1).mid(0, 11), (QStringList{"2", "discount Apa minerala (7.50%)", "", "", "0", "19", "buc", "-1",
                                               "15", "-15", "-2.85"}));
    EXPECT_EQ(ed().controale().txtDiscountProdus->text(), "0");
    EXPECT_DOUBLE_EQ(ed().linii().document().totalDiscountProdus(), 15);

    // the same line again: merged, still one discount line, for the new value
    ed().controale().txtProdus->setFocus();
    tasteaza("Apa minerala");
    tasteaza("buc");
    tasteaza("1");
    tasteaza("238");
    adauga();
    ASSERT_EQ(ed().controale().grdProduse->rowCount(), 5);
    EXPECT_EQ(celula(0, 7), "2");
    EXPECT_EQ(celula(1, 1), "discount Apa minerala (7.50%)");
    EXPECT_EQ(celula(1, 9), "-30");
    EXPECT_DOUBLE_EQ(ed().linii().document().totalDiscountProdus(), 30);

    linie("Paine", "buc", "4", "11.9");
    ASSERT_EQ(ed().controale().grdProduse->rowCount(), 6);
    // a modification acts on the line taken into the entry row, whatever row is selected meanwhile
    ed().controale().grdProduse->setCurrentCell(0, 1);
    ed().controale().mnuModificaProdus->trigger();
    EXPECT_EQ(ed().controale().cmdAdauga->text(), "Modifica");
    ed().controale().grdProduse->setCurrentCell(1, 1);  // Paine, once the discount line left
    EXPECT_EQ(focus(), "txtProdus");
    tasteaza("");
    tasteaza("");
    ASSERT_EQ(focus(), "txtCantitate");
    tasteaza("3");
    adauga();
    ASSERT_EQ(ed().controale().grdProduse->rowCount(), 6);
    EXPECT_EQ(celula(0, 1), "Apa minerala");
    EXPECT_EQ(celula(0, 7), "3");
    EXPECT_EQ(celula(0, 9), "600.00");
    EXPECT_EQ(celula(1, 1), "discount Apa minerala (7.50%)") << "the discount back right below its line";
    EXPECT_EQ(celula(1, 9), "-45");
    EXPECT_EQ(celula(2, 1), "Paine");
    EXPECT_EQ(celula(2, 7), "4");
    EXPECT_EQ(ed().controale().cmdAdauga->text(), "Adauga");
    EXPECT_DOUBLE_EQ(ed().linii().document().totalDiscountProdus(), 45);
}

TEST_F(LiniiInMain, StoculProdusuluiDinCatalogSiTaxaDeStatiune) {
    setari::scrie("NomenclatorProduse", "True");
    const int masa =
        int(bd::insereaza("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) "
                          "values('Masa','M-1',1,'buc',100,1,19) returning id"));
    const int camera =
        int(bd::insereaza("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva,procenttaxa) "
                          "values('Camera','C-1',2,'noapte',150,1,19,1) returning id"));
    porneste();
    bd::executa("insert into gestiuni(id,denumire,tip,idfurnizor) values(1,'Depozit',1,?)", {idFirma});
    bd::executa("insert into stoc(id,idgestiune,cantitate,pretstoc,pretachizitie,idprodus) values(1,1,5,80,80,?)",
                {masa});
    bd::executa("insert into stoc(id,idgestiune,cantitate,pretstoc,pretachizitie,idprodus) values(2,1,9,1,1,?)",
                {camera});
    setari::scrie("PreturiFaraTva", "True");
    ed().incarcaCuFaraTva();
    ed().incarcaGestiuni();
    ed().antetEditor().selecteazaGestiune(1);
    auto alege = [this](int id, const QString& cantitate) {
        ed().intrare().reincarcaProdus();
        socluri::catalog().cautaProdusComboMain();
        ed().controale().cmbProdus->setCurrentIndex(ed().controale().cmbProdus->findData(id));
        ed().controale().txtCantitate->setFocus();
        tasteaza(cantitate);
        adauga();
    };
    alege(masa, "3");
    ASSERT_EQ(ed().controale().grdProduse->rowCount(), 4);
    EXPECT_EQ(rand(0).mid(1, 10),
              (QStringList{"Masa", "M-1", QString::number(masa), "1", "19", "buc", "3", "100.00", "300.00", "57.00"}));
    // the document's whole quantity counts: 3 on the document and 3 more ask for 6 of 5
    alege(masa, "3");
    EXPECT_EQ(raspunsuri->ultimulText(), "Stoc insuficient, in stoc exista doar 5 buc!");
    EXPECT_EQ(ed().controale().grdProduse->rowCount(), 4);
    alege(masa, "2");
    EXPECT_EQ(celula(0, 7), "5");
    // a reversal quantity always passes
    alege(masa, "-8");
    EXPECT_EQ(celula(0, 7), "-3");
    // a purchase price above the selling price asks; No stops
    bd::executa("update stoc set pretachizitie=120 where id=1");
    raspunsuri->raspuns(mesaje::No);
    alege(masa, "1");
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Atentie! Pretul de intrare este mai mare decat pretul de iesire!\r\nDoriti in continuare sa adaugati "
              "produsul?");
    EXPECT_EQ(celula(0, 7), "-3");

    // accommodation: the tourist-tax line follows, with the same quantity
    alege(camera, "2");
    ASSERT_EQ(ed().controale().grdProduse->rowCount(), 6);
    EXPECT_EQ(rand(1).mid(1, 11), (QStringList{"Camera", "C-1", QString::number(camera), "2", "19", "noapte", "2",
                                               "150.00", "300.00", "57.00", "28.50"}));
    EXPECT_EQ(rand(2).mid(1, 11),
              (QStringList{"Taxa statiune", "", "-1", "0", "0", "noapte", "2", "1.5", "3.00", "0", "0.00"}));
    // a per-product discount on accommodation is refused unless the operator adds it without
    setari::scrie("DiscountPerProdus", "True");
    ed().seteazaDiscount();
    ed().controale().txtDiscountProdus->setText("10");
    raspunsuri->raspuns(mesaje::No);
    alege(camera, "1");
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith(
        "Nu se poate aplica discount per produs in cazul unui produs de tip 'Serviciu cazare'! "));
    EXPECT_EQ(celula(1, 7), "2");
    raspunsuri->raspuns(mesaje::Yes);
    alege(camera, "1");
    EXPECT_EQ(celula(1, 7), "3");
    EXPECT_EQ(celula(2, 7), "3") << "the tax line follows the merge";
    EXPECT_EQ(celula(2, 9), "4.50");
    EXPECT_EQ(ed().controale().grdProduse->rowCount(), 6) << "no discount line";
}

TEST_F(LiniiInMain, DocumentNouPastreazaTipulSiClientul) {
    porneste();
    const int client = randuri::client("Alfa", idFirma);
    bd::executa("update furnizori set intocmitnume=null,intocmitcnp='1800101' where id=?", {idFirma});
    bd::executa("insert into monezi(nume,curs) values('EUR',5)");
    ed().antetEditor().incarcaClienti();
    ed().antetEditor().alegeClient(client);
    ed().controale().cmbTipAct->setCurrentIndex(1);
    ed().controale().txtIntocmitNume->setText("Ion");
    linie("Consultanta", "ora", "2", "50");
    ed().controale().txtDiscount->setText("5");
    ed().antetEditor().idImport = 77;
    ed().antetEditor().alteInfo = "nota";
    ed().controale().txtContract->setText("C1");
    sesiune().seteazaMonedaEmitere(modCursBNR::getIdMoneda("EUR"));
    bd::executa("update monezi set idmoneda=50 where nume='RON'");  // RON found by its code, not as id 1
    ed().facturaNoua(1);
    const frmEditor::Stare s = ed().stare();
    EXPECT_EQ(s.tip, compus::Tip::Proforma);
    EXPECT_EQ(ed().controale().FrameColoanaMijloc->title(), "Factura seria ABP");
    EXPECT_EQ(s.idClient, client);
    EXPECT_EQ(s.numarLinii, 0);
    EXPECT_EQ(ed().controale().grdProduse->rowCount(), 3);
    EXPECT_EQ(s.totaluri.dePlata.tva, "0.00");
    EXPECT_FALSE(s.monedaBlocata);
    EXPECT_EQ(s.idimport, 0);
    EXPECT_EQ(ed().antetEditor().alteInfo, "");
    EXPECT_EQ(ed().controale().txtContract->text(), "");
    EXPECT_EQ(ed().controale().txtDiscount->text(), "0");
    EXPECT_EQ(s.data, QDate::currentDate());
    EXPECT_EQ(ed().controale().txtScadenta->data(), QDate::currentDate().addDays(30));
    EXPECT_TRUE(ed().controale().cmbTipAct->isEnabled());
    EXPECT_EQ(ed().controale().txtIntocmitNume->text(), "Ion") << "a null name leaves the box";
    EXPECT_EQ(ed().controale().txtIntocmitCNP->text(), "1800101");
    EXPECT_EQ(sesiune().idMonedaEmitere(), 50);

    // the cancel button resets the same way, after its question
    linie("Consultanta", "ora", "1", "50");
    ASSERT_EQ(ed().controale().grdProduse->rowCount(), 4);
    raspunsuri->raspuns(mesaje::Yes);
    QTest::mouseClick(ed().controale().cmdAnuleaza, Qt::LeftButton);
    EXPECT_EQ(raspunsuri->ultimulText(), "Sunteti sigur ca doriti sa anulati modificarile?");
    EXPECT_EQ(ed().controale().grdProduse->rowCount(), 3);
    EXPECT_EQ(ed().stare().tip, compus::Tip::Proforma);
    EXPECT_EQ(ed().stare().idClient, client);
    EXPECT_FALSE(ed().cmbMoneda_Locked);
}

// A firm without warehouses sells without stock: the warehouse box has nothing to offer and the line
// entry checks nothing. A firm with warehouses asks for one, and a warehouse chosen from the box's list
// stays chosen.
TEST_F(LiniiInMain, FirmaFaraGestiuniVindeFaraStoc) {
    setari::scrie("NomenclatorProduse", "True");
    const int surub = int(bd::insereaza(
        "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values('Surub','S-1',1,'buc',2,1,19) "
        "returning id"));
    porneste();
    EXPECT_FALSE(ed().controale().cmbGestiune->isEnabled());
    EXPECT_FALSE(ed().controale().lblGestiune->isEnabled());
    auto alege = [this](int id, const QString& cantitate) {
        ed().intrare().reincarcaProdus();
        socluri::catalog().cautaProdusComboMain();
        ed().controale().cmbProdus->setCurrentIndex(ed().controale().cmbProdus->findData(id));
        ed().controale().txtCantitate->setFocus();
        tasteaza(cantitate);
        adauga();
    };
    alege(surub, "3");
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    ASSERT_EQ(ed().controale().grdProduse->rowCount(), 4);
    EXPECT_EQ(celula(0, 1), "Surub");
    EXPECT_EQ(celula(0, 7), "3");
    EXPECT_TRUE(ed().documentCompus().idGestiune < 0 && !ed().documentCompus().gestiuneActiva);

    // the stock program made two warehouses: a new document asks for one
    bd::executa("insert into gestiuni(id,denumire,tip,idfurnizor) values(1,'Depozit',1,?)", {idFirma});
    bd::executa("insert into gestiuni(id,denumire,tip,idfurnizor) values(2,'Magazin',1,?)", {idFirma});
    ed().incarcaGestiuni();
    EXPECT_FALSE(ed().controale().cmbGestiune->isEnabled()) << "the lines on the document hold it";
    ed().anuleazaModificari(false);
    ASSERT_TRUE(ed().controale().cmbGestiune->isEnabled());
    EXPECT_TRUE(ed().controale().lblGestiune->isEnabled());
    raspunsuri->afisate.clear();
    alege(surub, "1");
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu ati selectat o gestiune de lucru!");
    EXPECT_EQ(ed().controale().grdProduse->rowCount(), 3);

    // chosen from the list by keys, then by the mouse's choice: each stays in the box
    for (int i : {1, 0}) {
        ed().controale().txtNumar->setFocus();
        ed().controale().cmbGestiune->setFocus(Qt::TabFocusReason);  // entered from outside: reloaded
        QCoreApplication::processEvents();
        ed().controale().cmbGestiune->showPopup();
        QCoreApplication::processEvents();
        QAbstractItemView* lista = ed().controale().cmbGestiune->view();
        ASSERT_TRUE(lista->isVisible());
        lista->setCurrentIndex(lista->model()->index(i, 0));
        QTest::keyClick(lista, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_FALSE(lista->isVisible());
        EXPECT_EQ(ed().controale().cmbGestiune->currentText(), i == 1 ? "Magazin" : "Depozit");
        EXPECT_EQ(ed().stare().idGestiune, i + 1);
    }
}

// Gross entry: a catalogue price left as the pick wrote it keeps the catalogue's net price on every
// invoice; a typed gross price is converted. The tourist-tax line never raises the price decimals.
TEST_F(LiniiInMain, PretulDinCatalogNeschimbatPastreazaPretulFaraTva) {
    setari::scrie("NomenclatorProduse", "True");
    setari::scrie("PreturiFaraTva", "False");
    const int cui = int(bd::insereaza(
        "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values('Cui','C-1',0,'buc',2.69,1,19) "
        "returning id"));
    const int lampa = int(bd::insereaza(
        "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values('Lampa','L-1',0,'buc',189.9,1,19) "
        "returning id"));
    const int camera =
        int(bd::insereaza("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva,procenttaxa) "
                          "values('Camera','K-1',2,'noapte',100,1,19,1.234) returning id"));
    porneste();
    ed().incarcaCuFaraTva();
    ASSERT_FALSE(ed().preturiFaraTva());
    auto alege = [this](int id, const QString& cantitate, const QString& pret = {}) {
        ed().intrare().reincarcaProdus();
        socluri::catalog().cautaProdusComboMain();
        ed().controale().cmbProdus->setCurrentIndex(ed().controale().cmbProdus->findData(id));
        if (!pret.isEmpty()) ed().controale().txtPret->setText(pret);
        ed().controale().txtCantitate->setFocus();
        tasteaza(cantitate);
        adauga();
    };
    struct Caz {
        int produs;
        const char* cantitate;
        const char* pretAfisat;  // what the pick writes, with VAT
        QStringList linie;       // price, value, VAT
    };
    const QList<Caz> cazuri = {
        {cui, "3", "3.20", {"2.69", "8.07", "1.53"}},
        {lampa, "1", "225.98", {"189.90", "189.90", "36.08"}},
    };
    for (int factura = 0; factura < 2; ++factura)
        for (const Caz& c : cazuri) {
            alege(c.produs, c.cantitate);
            const int r = ed().controale().grdProduse->rowCount() - 4;
            EXPECT_EQ(QStringList({celula(r, 8), celula(r, 9), celula(r, 10)}), c.linie) << c.pretAfisat;
            EXPECT_EQ(ed().antetEditor().moneda().precizie, 2) << "no decimals raised for a stored price";
            if (factura == 0) ed().anuleazaModificari(false);
        }
    // a typed gross price is converted
    ed().anuleazaModificari(false);
    alege(lampa, "1", "226.00");
    EXPECT_NE(celula(0, 8).left(6), "189.90");
    EXPECT_EQ(celula(0, 9), modGeneral::formateazaNumar(editor::pretNet(226, 19, false), 2));

    // the tourist tax: 1.234 % of 100 is 1.23 at the document's two decimals, which stay two
    ed().anuleazaModificari(false);
    alege(camera, "2");
    ASSERT_EQ(ed().controale().grdProduse->rowCount(), 5);
    EXPECT_EQ(celula(0, 8), "100.00");
    EXPECT_EQ(rand(1).mid(1, 10),
              (QStringList{"Taxa statiune", "", "-1", "0", "0", "noapte", "2", "1.23", "2.46", "0.00"}));
    EXPECT_EQ(ed().antetEditor().moneda().precizie, 2);
}

// A price typed with more decimals than the six a price is stored with is rounded to six before the line takes it:
// the line shows the rounded price, not one the database cuts.
TEST_F(LiniiInMain, PretulCuMaiMultDeSaseZecimaleSeRotunjeste) {
    setari::scrie("PreturiFaraTva", "True");
    porneste();
    QLineEdit* pret = ed().controale().txtPret;
    ed().controale().cmbTipAct->setCurrentIndex(1);
    ed().controale().txtProdus->setFocus();
    tasteaza("Consultanta");
    tasteaza("ora");
    tasteaza("2");
    ASSERT_EQ(focus(), "txtPret");
    QTest::keyClicks(pret, "1.23456789");
    ed().controale().cmdAdauga->click();  // the focus still in the box
    ASSERT_EQ(ed().linii().document().numar(), 1) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(ed().linii().document().linie(0).pret.text(), "1.234568");
    EXPECT_EQ(celula(0, 8), "1.234568");
}

// Esc on an open list of the editor closes the list only; Esc on the window asks, and No is the default
// of the question that would discard the document.
TEST_F(LiniiInMain, EscPeOListaDeschisaNuAnuleazaDocumentul) {
    porneste();
    ed().controale().cmbTipAct->setCurrentIndex(1);
    linie("Consultanta", "ora", "2", "50");
    ASSERT_EQ(ed().controale().grdProduse->rowCount(), 4);
    raspunsuri->afisate.clear();
    ASSERT_GT(ed().controale().cmbModPlata->count(), 0);
    for (QComboBox* c : {ed().controale().cmbModPlata}) {
        c->setFocus();
        c->showPopup();
        QCoreApplication::processEvents();
        QWidget* lista = QApplication::activePopupWidget();
        ASSERT_NE(lista, nullptr) << c->objectName().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << c->objectName().toStdString();
        EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
        EXPECT_EQ(ed().controale().grdProduse->rowCount(), 4);
    }
    ed().controale().txtProdus->setFocus();
    QTest::keyClick(ed().controale().txtProdus, Qt::Key_Escape);
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->ultimulText(), "Sunteti sigur ca doriti sa anulati modificarile?");
    EXPECT_TRUE(raspunsuri->afisate.last().implicitNu);
    EXPECT_EQ(ed().controale().grdProduse->rowCount(), 4) << "No keeps the document";
    // deleting a line asks with No as the default too
    raspunsuri->afisate.clear();
    ed().stergeRand(0);
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->afisate.last().implicitNu);
    EXPECT_EQ(ed().controale().grdProduse->rowCount(), 4);
}

// "&Modifica" beside the client box: the client editor on the chosen client, under its lock; after a
// save the client is chosen again with its new data. Without a chosen client it says so.
TEST_F(LiniiInMain, ModificaClientulAlesSubBlocareaLuiSiIlAlegeDinNou) {
    porneste();
    const int client = randuri::client("Alfa", idFirma);
    ed().antetEditor().incarcaClienti();
    ed().controale().cmdModificaClient->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Trebuie sa selectati un client pentru a-i modifica datele");
    EXPECT_EQ(focus(), "cmbClient");

    ed().antetEditor().alegeClient(client);
    raspunsuri->afisate.clear();
    int blocat = 0;
    ferestre::SoferModal sofer([&](QWidget* w) {
        auto* f = qobject_cast<frmClient*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->txtDenumire->text(), "Alfa");
        blocat = randuri::numara("select count(*) from blocari where idoperand=? and idoperatie=3", {client});
        f->txtSediu->setText("Str. Noua 1");
        f->cmdOK->click();
    });
    ed().controale().cmdModificaClient->click();
    ASSERT_TRUE(sofer.aRulat());
    EXPECT_EQ(blocat, 1) << "the editor holds the client's lock";
    EXPECT_EQ(randuri::numara("select count(*) from blocari where idoperand=? and idoperatie=3", {client}), 0);
    EXPECT_EQ(bd::scalar("select sediu from clienti where id=?", {client}).toString(), "Str. Noua 1");
    EXPECT_EQ(ed().controale().cmbClient->currentData().toInt(), client) << "chosen again after the list's reload";
    EXPECT_EQ(ed().controale().txtSediuClient->text(), "Str. Noua 1");
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

// A document past the registration's lei at a euro rate typed without its point (4977123), its rate locked by its
// lines: the refusal names the line to correct (a line past it, not the document's value, when the total on screen
// is under the limit; the line of the largest value when only the total passes) and says how the rate changes; the
// focus goes to the grid on that line, where a double click takes it into the entry row, and the corrected document
// is stored.
TEST_F(LiniiInMain, RefuzulPesteLimitaLeilorNumesteLiniaSiODaDeCorectat) {
    setari::scrie("PreturiFaraTva", "True");
    porneste();
    const int client = randuri::client("Client Unu", idFirma);
    ed().antetEditor().incarcaClienti();
    bd::executa("insert into monezi(nume,curs) values('EUR',4977123)");
    socluEditor().moneziSchimbate();
    const int eur = modCursBNR::getIdMoneda("EUR");
    const QString schimbareCurs = QStringLiteral(
        "\r\nCursul nu se poate schimba cat timp sunt produse pe document: pentru alt curs stergeti produsele, "
        "corectati cursul (clic pe moneda documentului, apoi Nomenclator monezi) si adaugati-le din nou.");
    const QString linia = QStringLiteral(
        "Valoarea in lei a liniei 1 (Lingou) este prea mare! La cursul 4977123, valoarea in lei a unei linii "
        "(cantitate x pret, inmultite cu cursul) poate fi cel mult 92233720368.54.\r\nCorectati cantitatea sau pretul "
        "liniei 1 (dublu clic pe ea in tabel).");
    const QString documentul = QStringLiteral(
        "Valoarea in lei a documentului este prea mare! La cursul 4977123, valoarea in lei (sumele documentului "
        "inmultite cu cursul) poate fi cel mult 92233720368.54.\r\nMicsorati cantitatile sau preturile; cea mai mare "
        "valoare are linia 2 (Lingou B).");
    struct Caz {
        const char* caz;
        QList<QStringList> linii;  // name, quantity, price
        QString mesaj;
        int rand;
    };
    const QList<Caz> cazuri = {
        {"one line past it", {{"Lingou", "1", "20000"}}, linia, 0},
        {"a line past it, the total under", {{"Lingou", "1", "20000"}, {"Retur", "-1", "10000"}}, linia, 0},
        {"three lines under, their total past it",
         {{"Lingou A", "1", "5000"}, {"Lingou B", "1", "12000"}, {"Lingou C", "1", "3000"}},
         documentul,
         1},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.caz);
        sesiune().seteazaMonedaCurenta(eur, 4977123);
        ed().antetEditor().alegeClient(client);
        for (const QStringList& l : c.linii) {
            ed().intrare().alegeMoneda(eur);
            linie(l[0], "buc", l[1], l[2]);
        }
        ASSERT_EQ(ed().linii().document().numar(), c.linii.size()) << raspunsuri->ultimulText().toStdString();
        ASSERT_TRUE(ed().stare().monedaBlocata) << "the lines lock the currency and its rate";
        raspunsuri->afisate.clear();
        ed().controale().cmdInregistreaza->click();
        EXPECT_EQ(raspunsuri->ultimulText(), c.mesaj + schimbareCurs);
        EXPECT_EQ(raspunsuri->afisate.size(), 1);
        EXPECT_EQ(focus(), "grdProduse");
        EXPECT_EQ(ed().controale().grdProduse->currentRow(), c.rand);
        EXPECT_EQ(randuri::numara("select count(*) from facturi"), 0);
        raspunsuri->raspuns(mesaje::Yes);
        QTest::mouseClick(ed().controale().cmdAnuleaza, Qt::LeftButton);
        ASSERT_EQ(ed().linii().document().numar(), 0);
    }

    // the currency chosen on the line, at the euro rate typed without its point: the entry row refuses the line,
    // naming it and the rates that converted it, in a lei document (past both limits) and in a gold one (past the
    // lei only); the typed price stays for correction
    bd::executa("insert into monezi(nume,curs) values('XAU',590)");
    socluEditor().moneziSchimbate();
    const QString verificati = QStringLiteral(
        ", peste cat primeste un document (cel mult 2147483647 %1 si 92233720368.54 lei).\r\nVerificati cursul "
        "monedei EUR (Nomenclator monezi), cantitatea si pretul liniei.");
    const QList<std::tuple<QString, double, QString>> monezi = {
        {"RON", 1,
         "Valoarea liniei 2 (Lingou) este prea mare! Pretul in EUR, la cursul 4977123 al monedei EUR, face linia "
         "99542460000.00 RON" +
             verificati.arg("RON")},
        {"XAU", 590,
         "Valoarea liniei 2 (Lingou) este prea mare! Pretul in EUR, la cursul 4977123 al monedei EUR si cursul 590 "
         "al monedei XAU, face linia 168716033.90 XAU, adica 99542460001.00 lei" +
             verificati.arg("XAU")},
    };
    for (const auto& [moneda, curs, mesaj] : monezi) {
        SCOPED_TRACE(moneda.toStdString());
        sesiune().seteazaMonedaCurenta(modCursBNR::getIdMoneda(moneda), curs);
        ed().antetEditor().alegeClient(client);
        linie("Surub", "buc", "1", "1");
        ASSERT_EQ(ed().linii().document().numar(), 1) << raspunsuri->ultimulText().toStdString();
        ed().intrare().alegeMoneda(eur);
        raspunsuri->afisate.clear();
        linie("Lingou", "buc", "1", "20000");
        EXPECT_EQ(raspunsuri->ultimulText(), mesaj);
        EXPECT_EQ(raspunsuri->afisate.size(), 1);
        EXPECT_EQ(ed().linii().document().numar(), 1) << "the line is not added";
        EXPECT_EQ(focus(), "txtPret");
        EXPECT_EQ(ed().controale().txtPret->text().toDouble(), 20000) << "the price as typed, in euro";
        raspunsuri->raspuns(mesaje::Yes);
        QTest::mouseClick(ed().controale().cmdAnuleaza, Qt::LeftButton);
        ASSERT_EQ(ed().linii().document().numar(), 0);
    }

    // corrected where the focus went: the selected line, double clicked, comes into the entry row
    sesiune().seteazaMonedaCurenta(eur, 4977123);
    ed().antetEditor().alegeClient(client);
    ed().intrare().alegeMoneda(eur);
    linie("Lingou", "buc", "1", "20000");
    ed().controale().cmdInregistreaza->click();
    QTableWidget* grila = ed().controale().grdProduse;
    ASSERT_EQ(grila->currentRow(), 0);
    const QRect r = grila->visualItemRect(grila->item(0, 1));
    // a double click as the system gives it: press, release, then a second press that is also the double click
    QWidget* v = grila->viewport();
    QTest::mouseClick(v, Qt::LeftButton, {}, r.center());
    QTest::mousePress(v, Qt::LeftButton, {}, r.center());
    QMouseEvent dublu(QEvent::MouseButtonDblClick, r.center(), v->mapToGlobal(r.center()), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v, &dublu);
    QTest::mouseRelease(v, Qt::LeftButton, {}, r.center());
    EXPECT_EQ(ed().controale().cmdAdauga->text(), "Modifica");
    EXPECT_DOUBLE_EQ(ed().controale().txtPret->text().toDouble(), 20000);
    ed().controale().txtPret->setText("15000");
    ed().controale().cmdAdauga->click();
    raspunsuri->afisate.clear();
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);  // without a delegate; confirm
    ed().controale().cmdInregistreaza->click();
    EXPECT_EQ(randuri::numara("select count(*) from facturi where totalvaloare=15000 and curs=4977123"), 1)
        << raspunsuri->ultimulText().toStdString();
}

// A line in euro at a rate typed without its point, refused by the entry row, which sends the operator to the rates
// window: the rate corrected there and "Adauga" pressed again, the line goes in euro at the corrected rate (the window
// reloads the editor's currencies as it closes; the price typed keeps its currency). A price in a currency the window
// deleted is told to be taken in the working currency now.
TEST_F(LiniiInMain, CursulCorectatInNomenclatorPastreazaMonedaLiniei) {
    setari::scrie("PreturiFaraTva", "True");
    porneste();
    const int client = randuri::client("Client Unu", idFirma);
    ed().antetEditor().incarcaClienti();
    bd::executa("insert into monezi(nume,curs) values('EUR',4977123)");
    bd::executa("insert into monezi(nume,curs) values('USD',4.5)");
    socluEditor().moneziSchimbate();
    const int eur = modCursBNR::getIdMoneda("EUR"), usd = modCursBNR::getIdMoneda("USD");
    // the rates window as the operator uses it: the currency's row, then its button
    const auto inNomenclator = [](const QString& cod, const std::function<void(frmMonezi&)>& pas) {
        frmMonezi f;
        ferestre::ruleaza(f, [&] {
            for (int r = 0; r < f.grdMonezi->rowCount(); ++r)
                if (ferestre::celula(f.grdMonezi, r, 0) == cod) {
                    f.grdMonezi->setCurrentCell(r, 0);
                    emit f.grdMonezi->cellClicked(r, 0);
                }
            pas(f);
        });
    };
    ed().antetEditor().alegeClient(client);
    ed().intrare().alegeMoneda(eur);
    linie("Lingou", "buc", "1", "20000");
    ASSERT_TRUE(raspunsuri->ultimulText().startsWith("Valoarea liniei 1 (Lingou) este prea mare!"))
        << raspunsuri->ultimulText().toStdString();
    ASSERT_EQ(ed().linii().document().numar(), 0);

    inNomenclator("EUR", [](frmMonezi& f) {
        f.cmdModif_Click();
        f.txtCurs->setText("4.9771");
        f.cmdSalvare_Click();
    });
    EXPECT_EQ(ed().controale().cmbMoneda->currentText(), "EUR");
    EXPECT_EQ(ed().intrare().idMonedaLinie(), eur);
    raspunsuri->afisate.clear();
    adauga();
    ASSERT_EQ(ed().linii().document().numar(), 1) << raspunsuri->ultimulText().toStdString();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    const editor::Linie& l = ed().linii().document().linie(0);
    EXPECT_DOUBLE_EQ(l.pret.numar(), 99542) << "20,000 euro at 4.9771";
    EXPECT_DOUBLE_EQ(l.valoare.numar(), 99542);

    ed().intrare().alegeMoneda(usd);
    ed().controale().txtPret->setText("100");
    raspunsuri->raspuns(mesaje::Yes);
    inNomenclator("USD", [](frmMonezi& f) { f.cmdSterg->click(); });
    ASSERT_EQ(modCursBNR::getIdMoneda("USD"), -1);
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Moneda USD a pretului nu mai exista in Nomenclator monezi: pretul 100 este acum in RON. Verificati "
              "moneda si pretul liniei!");
    EXPECT_EQ(ed().controale().cmbMoneda->currentText(), "RON");
}

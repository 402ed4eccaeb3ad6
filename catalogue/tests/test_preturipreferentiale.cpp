/*
 * Drives the per-client price tab of frmNomenclator as a user would and checks both what the form
 * shows and what reaches the table preturidiferentiate. The usual path is: build the form, open
 * tab 1, pick a client, double-click a product row, edit the price and press the button; the
 * result is then read back by SQL or from the grid. Message boxes go through raspunsuri, so an
 * answer or a file name has to be queued before the click that asks for it. The session's
 * precision and working firm are shared state and are put back after each test.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include "catalogue/frmNomenclator.h"
#include "catalogue/modPreturiPreferentiale.h"
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "spreadsheet/foaiecalcul.h"
#include "testsupport/ferestre.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"
#include "ui/rapoarte.h"

namespace ct = catalogtest;

// Two firms with one client each, so a test can tell a price or a list that belongs to one client
// or firm from one that leaks to the other.
class PreturiPreferentiale : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        firma = randuri::firma(QStringLiteral("Alfa Comert SRL"));
        alta = randuri::firma(QStringLiteral("Delta Trading SRL"), {}, QStringLiteral("DT"));
        beta = randuri::client(QStringLiteral("Beta Distributie SRL"), firma);
        betaAlta = randuri::client(QStringLiteral("Beta Logistic SRL"), alta);
        ct::Produs p;
        p.denumire = QStringLiteral("Laptop Pro 14");
        p.cod = QStringLiteral("LP14");
        p.pret = 4000;
        laptop = ct::produs(p);
        // The same record is reused, so every field not set again here keeps the value it had for
        // the laptop.
        p.denumire = QStringLiteral("Mouse optic");
        p.cod = QStringLiteral("MO1");
        p.pret = 50;
        mouse = ct::produs(p);
        precizie = sesiune().precizie();
    }
    // The session outlives the test, so what a test changed in it is undone here. The viewer
    // registered by the offer test is a local of that test, so its pointer must not stay
    // registered.
    void TearDown() override {
        sesiune().seteazaPrecizie(precizie);
        sesiune().golesteFirma();
        rapoarte::inregistreaza(nullptr);
        BazaTest::TearDown();
    }
    // Matches the name in column 0 exactly and gives the first such row, or -1 when the grid does
    // not list it.
    static int rand(const frmNomenclator& f, const QString& denumire) {
        for (int r = 0; r < f.grdProdusePreferentiale->rowCount(); ++r)
            if (ferestre::celula(f.grdProdusePreferentiale, r, 0) == denumire) return r;
        return -1;
    }
    // The product must be in the grid: for row -1 QTableWidget::item gives null, and the tests use
    // the result at once.
    static QTableWidgetItem* pret(const frmNomenclator& f, const QString& denumire) {
        return f.grdProdusePreferentiale->item(rand(f, denumire), 4);
    }
    // Setting the index from code does not emit QComboBox's activated signal, so the click handler
    // is called by hand. An id that is not in the list makes findData give -1, which clears the
    // selection.
    static void alegeClient(frmNomenclator& f, int id) {
        f.cmbClient->setCurrentIndex(f.cmbClient->findData(id));
        f.cmbClient_Click();
    }
    // The handler takes no row, so the current cell is set first. A failed ASSERT leaves only this
    // helper; the calling test runs on.
    static void ia(frmNomenclator& f, const QString& denumire) {
        const int r = rand(f, denumire);
        ASSERT_GE(r, 0) << denumire.toStdString();
        f.grdProdusePreferentiale->setCurrentCell(r, 0);
        f.grdProdusePreferentiale_DblClick();
    }
    static QList<QList<QVariant>> preturi() {
        QList<QList<QVariant>> l;
        // The fixed order lets a test compare the whole table with a literal list, which also
        // catches extra rows.
        bd::Interogare q(
            "select idclient, idprodus, idmoneda, pret from preturidiferentiate order by idclient, idprodus");
        while (q.next())
            l.append({q.valoare(0).toInt(), q.valoare(1).toInt(), q.valoare(2).toInt(), q.valoare(3).toDouble()});
        return l;
    }

    int firma = 0, alta = 0, beta = 0, betaAlta = 0, laptop = 0, mouse = 0;
    int precizie = 2;
};

TEST_F(PreturiPreferentiale, PretulClientuluiInlocuiesteSiSeSuprapune) {
    frmNomenclator f;
    // With true the price is typed without VAT, so 3800.5 is stored as it stands; with false it is
    // typed with VAT and converted on saving.
    f.seteazaModPret(true);
    f.TabPret->setCurrentIndex(1);
    // every firm's clients, none selected
    EXPECT_EQ(f.cmbClient->count(), 2);
    EXPECT_EQ(f.cmbClient->currentIndex(), -1);
    EXPECT_EQ(
        ferestre::antete(f.grdProdusePreferentiale),
        (QStringList{"Denumire", "Cod produs", "TVA(%)", "UM", "Pret unitar fara TVA", "Moneda", "Tip", "Cont", "ID"}));
    EXPECT_FALSE(f.cmdOK->isEnabled());
    EXPECT_FALSE(f.txtDenumire->isEnabled());

    alegeClient(f, beta);
    // a client without prices: catalogue prices in black, nothing to delete
    EXPECT_EQ(pret(f, "Laptop Pro 14")->text(), "4000");
    EXPECT_FALSE(pret(f, "Laptop Pro 14")->font().bold());
    EXPECT_FALSE(f.cmdSterge->isEnabled());

    ia(f, "Laptop Pro 14");
    EXPECT_EQ(f.txtDenumire->text(), "Laptop Pro 14");
    EXPECT_EQ(f.cmdOK->text(), "Modifica");
    EXPECT_TRUE(f.cmdOK->isEnabled());
    f.txtPret->setText("3800.5");
    f.cmdOK->click();
    // No currency is picked in this test, yet the stored row must carry one: RON, looked up by
    // name.
    const int ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
    EXPECT_EQ(preturi(), (QList<QList<QVariant>>{{beta, laptop, ron, 3800.5}}));
    EXPECT_TRUE(pret(f, "Laptop Pro 14")->font().bold());
    EXPECT_EQ(pret(f, "Laptop Pro 14")->foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(pret(f, "Laptop Pro 14")->text(), "3800.5");
    EXPECT_FALSE(pret(f, "Mouse optic")->font().bold());
    // Row 0 of the catalogue grid is the laptop; its own price must not follow the client's
    // 3800.5.
    EXPECT_EQ(ferestre::celula(f.grdProduse, 0, 4), "4000");  // the catalogue stays
    EXPECT_FALSE(f.cmdOK->isEnabled());

    // again for the same product: one row, the new price
    ia(f, "Laptop Pro 14");
    EXPECT_EQ(f.txtPret->text(), "3800.5");
    f.txtPret->setText("3700");
    f.cmdOK->click();
    EXPECT_EQ(preturi(), (QList<QList<QVariant>>{{beta, laptop, ron, 3700.0}}));

    // Column 3 is chosen on purpose: the form has to bring the current cell back to column 0 of
    // the same row.
    f.grdProdusePreferentiale->setCurrentCell(rand(f, "Laptop Pro 14"), 3);
    EXPECT_TRUE(f.cmdSterge->isEnabled());
    EXPECT_EQ(f.grdProdusePreferentiale->currentColumn(), 0);
    // Deleting depends on the row, not only on the client: the mouse has no price of its own for
    // beta, so there is nothing to delete.
    f.grdProdusePreferentiale->setCurrentCell(rand(f, "Mouse optic"), 0);
    EXPECT_FALSE(f.cmdSterge->isEnabled());

    // another client sees the catalogue price
    alegeClient(f, betaAlta);
    EXPECT_EQ(pret(f, "Laptop Pro 14")->text(), "4000");
    EXPECT_FALSE(pret(f, "Laptop Pro 14")->font().bold());

    // the first tab deletes products again
    f.TabPret->setCurrentIndex(0);
    EXPECT_TRUE(f.cmdSterge->isEnabled());
    EXPECT_EQ(f.cmdOK->text(), "Adauga");
}

TEST_F(PreturiPreferentiale, VerificarileSalvariiPeTabulPreferential) {
    ct::Produs p;
    p.denumire = QStringLiteral("Cablu fara cod");
    // The record is stored through the test helper, not the form, so a product without a code can
    // exist for the check below.
    p.cod = QString();
    ct::produs(p);
    p.denumire = QStringLiteral("Cazare hotel");
    p.cod = QStringLiteral("CZ");
    p.tip = 2;
    const int cazare = ct::produs(p);
    bd::executa("update produse set procenttaxa=1 where id=?", {cazare});
    frmNomenclator f;
    f.seteazaModPret(true);
    f.TabPret->setCurrentIndex(1);

    // no client selected
    ia(f, "Mouse optic");
    f.cmdOK->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu ati selectat un client!");

    alegeClient(f, beta);
    // goods stored without a code
    ia(f, "Cablu fara cod");
    f.cmdOK->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Codul produsului este obligatoriu pentru produsele de tip marfa!");
    // a price of 0 after the question: stored, shown in red
    ia(f, "Mouse optic");
    f.txtPret->setText("0");
    // Queued before the click, because the question is asked while click() is still running.
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdOK->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Pretul introdus este 0. Confirmati adaugarea produsului cu pret 0?");
    // A stored 0 counts as a price of its own: the row turns bold and shows 0 instead of falling
    // back to the catalogue's 50.
    EXPECT_TRUE(pret(f, "Mouse optic")->font().bold());
    EXPECT_EQ(pret(f, "Mouse optic")->text(), "0");
    // accommodation shows as a service, without the tax box
    ia(f, "Cazare hotel");
    EXPECT_EQ(f.cmbTip->currentText(), "Serviciu");
    EXPECT_FALSE(f.txtProcentTaxa->isVisible());
    f.txtPret->setText("250");
    f.cmdOK->click();
    EXPECT_EQ(
        bd::scalar("select pret from preturidiferentiate where idprodus=? and idclient=?", {cazare, beta}).toDouble(),
        250);
    // Only the mouse and the accommodation were stored; the two refused saves left no row.
    EXPECT_EQ(bd::scalar("select count(*) from preturidiferentiate").toInt(), 2);
}

TEST_F(PreturiPreferentiale, CuTvaPrecizia4) {
    sesiune().seteazaPrecizie(4);
    // Arguments are client, product, currency, net price; currency 1 is RON.
    modPreturiPreferentiale::seteazaPret(beta, mouse, 1, 10);
    frmNomenclator f;
    f.seteazaModPret(false);
    f.TabPret->setCurrentIndex(1);
    alegeClient(f, beta);
    ia(f, "Mouse optic");
    // The net 10 at 19% VAT is 10 * 1.19 = 11.9, shown with the session's four decimals.
    EXPECT_EQ(f.txtPret->text(), "11.9000");
    f.txtPret->setText("11.90");
    f.cmdOK->click();
    // Back to net, 11.90 / 1.19 = 10. Comparing as text shows all six stored decimals, so a small
    // rounding remainder would fail the test.
    EXPECT_EQ(bd::scalar("select cast(pret as varchar(30)) from preturidiferentiate").toString(), "10.000000");
}

// With prices entered with VAT, a product whose rate the list lacks (7%, or 9.5% read as 9 before)
// is shown and stored back by its own rate: opened and saved unchanged, its net price stays.
TEST_F(PreturiPreferentiale, CotaInAfaraListeiPastreazaPretulNet) {
    // The form shows 10.70 for 7% and 10.95 for 9.5%. Dividing 10.95 by 1.09 instead of 1.095
    // would store about 10.0459, far outside the tolerance below.
    for (const double cotaProdus : {7.0, 9.5}) {
        ct::Produs p;
        p.denumire = QStringLiteral("Produs %1").arg(cotaProdus);
        p.cod = QStringLiteral("P%1").arg(cotaProdus);
        p.cotatva = cotaProdus;
        const int id = ct::produs(p);
        modPreturiPreferentiale::seteazaPret(beta, id, 1, 10);
        frmNomenclator f;
        f.seteazaModPret(false);
        f.TabPret->setCurrentIndex(1);
        alegeClient(f, beta);
        // The list of messages lasts over both passes, so it is emptied to make sure the warning
        // comes from this product.
        raspunsuri->afisate.clear();
        ia(f, p.denumire);
        EXPECT_EQ(f.cmbCotaTVAProdus->currentIndex(), -1) << cotaProdus;
        EXPECT_TRUE(raspunsuri->aAfisat("nu se afla in lista cotelor TVA")) << cotaProdus;
        // Saved without touching the price field, so a change in the net price could come only
        // from the conversion there and back.
        f.cmdOK->click();
        EXPECT_NEAR(bd::scalar("select pret from preturidiferentiate where idprodus=?", {id}).toDouble(), 10, 1e-6)
            << cotaProdus;
    }
}

TEST_F(PreturiPreferentiale, StergereaPretului) {
    modPreturiPreferentiale::seteazaPret(beta, laptop, 1, 3500);
    // The second client has a price for the same product, to prove that the deletion is limited to
    // the client selected.
    modPreturiPreferentiale::seteazaPret(betaAlta, laptop, 1, 3600);
    frmNomenclator f;
    f.TabPret->setCurrentIndex(1);
    alegeClient(f, beta);
    f.grdProdusePreferentiale->setCurrentCell(rand(f, "Laptop Pro 14"), 0);
    ASSERT_TRUE(f.cmdSterge->isEnabled());
    // No keeps it
    f.cmdSterge->click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Confirmati stergerea pretului preferential al produsului 'Laptop Pro 14' pentru clientul Beta "
              "Distributie SRL ?");
    EXPECT_EQ(bd::scalar("select count(*) from preturidiferentiate").toInt(), 2);
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdSterge->click();
    // One row is left, and it is the other client's.
    EXPECT_EQ(bd::scalar("select idclient from preturidiferentiate").toInt(), betaAlta);
    EXPECT_FALSE(pret(f, "Laptop Pro 14")->font().bold());
    EXPECT_FALSE(f.cmdSterge->isEnabled());
}

// A price set in one currency stays in it: the list, the stored row and a later save keep that currency
// after the product moved to another.
TEST_F(PreturiPreferentiale, PretulRamaneInMonedaInCareAFostStocat) {
    const int eur = ct::moneda("EUR", 4.97);
    // The product is moved to EUR before the form loads, so the form offers that currency with the
    // price.
    bd::executa("update produse set idmoneda=? where id=?", {eur, laptop});
    frmNomenclator f;
    f.seteazaModPret(true);
    f.TabPret->setCurrentIndex(1);
    alegeClient(f, beta);
    ia(f, "Laptop Pro 14");
    EXPECT_EQ(f.cmbMoneda->currentText(), "EUR");
    f.txtPret->setText("780");
    f.cmdOK->click();
    // The product changes in the database behind the open form, so the grids need the refresh that
    // follows.
    bd::executa("update produse set idmoneda=1 where id=?", {laptop});
    f.cmdRefresh_Click();
    EXPECT_EQ(ferestre::celula(f.grdProduse, 0, 5), "RON");
    EXPECT_EQ(ferestre::celula(f.grdProdusePreferentiale, rand(f, "Laptop Pro 14"), 5), "EUR");
    // The product comes first here, while seteazaPret takes the client first; both are plain ints,
    // so the compiler would not notice a swap.
    const auto p = modPreturiPreferentiale::pretPreferential(laptop, beta);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->idMoneda, eur);
    // The amount is kept as typed, 780, and not converted by the rate.
    EXPECT_EQ(p->pret, 780);
    // A pair without a stored price gives an empty result, not a price of 0.
    EXPECT_FALSE(modPreturiPreferentiale::pretPreferential(mouse, beta));
    ia(f, "Laptop Pro 14");
    f.txtPret->setText("770");
    f.cmdOK->click();
    // The second save changed the price of a row in EUR while the product itself was already in
    // RON.
    EXPECT_EQ(bd::scalar("select idmoneda from preturidiferentiate").toInt(), eur);
}

TEST_F(PreturiPreferentiale, CautareaClientuluiInCaseta) {
    sesiune().seteazaFirma({firma, QStringLiteral("Alfa Comert SRL"), false, false});
    tabelsetari::ClientiGlobali.scrieDaNu(false);
    frmNomenclator f;
    f.TabPret->setCurrentIndex(1);
    // the working firm's clients only: one hit is selected and its prices shown
    modPreturiPreferentiale::seteazaPret(beta, mouse, 1, 45);
    f.cmbClient->setEditText("beta");
    QTest::keyClick(f.cmbClient->lineEdit(), Qt::Key_Return);
    // Both clients' names start with Beta, but Beta Logistic belongs to the other firm and is left
    // out. The match ignores case.
    EXPECT_EQ(f.cmbClient->count(), 1);
    EXPECT_EQ(f.idClientSelectat(), beta);
    EXPECT_TRUE(pret(f, "Mouse optic")->font().bold());
    // shared clients: both
    tabelsetari::ClientiGlobali.scrieDaNu(true);
    // The same form is used on, so the search has to read the setting each time it runs.
    f.cmbClient->setEditText("beta");
    QTest::keyClick(f.cmbClient->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f.cmbClient->count(), 2);
    // With two hits the form does not choose for the user, and no selection reads as 0.
    EXPECT_EQ(f.idClientSelectat(), 0);
    // none: the text stays
    f.cmbClient->setEditText("Zeta");
    QTest::keyClick(f.cmbClient->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(f.cmbClient->count(), 0);
    EXPECT_EQ(f.cmbClient->currentText(), "Zeta");
}

TEST_F(PreturiPreferentiale, ExportulNomenclatorului) {
    {
        bd::executa("delete from produse");
        frmNomenclator f;
        f.cmdExporta->click();
        EXPECT_EQ(raspunsuri->ultimulText(), "Nu exista produse in nomenclator!");
        // The empty catalogue is reported before a file name is asked for.
        EXPECT_TRUE(raspunsuri->cereri.isEmpty());
    }
    ct::Produs p;
    p.denumire = QStringLiteral("Zahar tos");
    // The leading zeros have to survive the export, so the code must not be turned into the number
    // 42.
    p.cod = QStringLiteral("0042");
    p.pret = 4.123456;
    p.cotatva = 9;
    p.um = QStringLiteral("kg");
    ct::produs(p);
    p.denumire = QStringLiteral("Ardei");
    p.cod = QStringLiteral("AR");
    p.pret = 7;
    const int ardei = ct::produs(p);
    // A client's price adds no line to the export: two products are still reported, and A3 is
    // empty.
    modPreturiPreferentiale::seteazaPret(beta, ardei, 1, 1);
    // The local variable hides the fixture's method of the same name, even in its own initializer,
    // hence this->.
    const QString cale = this->cale("Nomenclator.xlsx");
    for (int i = 0; i < 2; ++i) {  // the second export replaces the first
        frmNomenclator f;
        raspunsuri->fisier(cale);
        f.cmdExporta->click();
        EXPECT_EQ(raspunsuri->cereri.last().numeInitial, "Nomenclator.xlsx");
        EXPECT_EQ(raspunsuri->ultimulText(), "Au fost exportate 2 produse in fisierul " + cale);
    }
    const foaiecalcul::Foaie foaie = foaiecalcul::citesteRegistru(cale);
    // The sheet has no heading row and is sorted by name: Ardei comes first although it was added
    // second.
    EXPECT_EQ(foaie.celula("A1").caText().value_or("?"), "Ardei");
    EXPECT_EQ(foaie.celula("A2").caText().value_or("?"), "Zahar tos");
    EXPECT_EQ(foaie.celula("B2").caText().value_or("?"), "0042");
    EXPECT_EQ(foaie.celula("C2").caText().value_or("?"), "9");
    EXPECT_EQ(foaie.celula("D2").caText().value_or("?"), "kg");
    EXPECT_EQ(foaie.celula("E2").caText().value_or("?"), "4.123456");
    EXPECT_EQ(foaie.celula("F2").caText().value_or("?"), "RON");
    EXPECT_EQ(foaie.celula("A3").caText().value_or("?"), "");
}

TEST_F(PreturiPreferentiale, OfertaPentruFirmaDeLucruSiZiuaDeAzi) {
    // Stands in for the report window and keeps the requests, so the test can look at what would
    // have been shown.
    struct Vizualizator : rapoarte::Vizualizator {
        QList<rapoarte::Cerere> cereri;
        void arata(const rapoarte::Cerere& c) override { cereri << c; }
    } vizualizator;
    const auto& cereri = vizualizator.cereri;
    rapoarte::inregistreaza(&vizualizator);
    frmNomenclator f;
    // SetUp creates firms but makes none the working one, so the offer stops with a message and no
    // request reaches the viewer.
    f.lblOferta_Click();
    EXPECT_TRUE(cereri.isEmpty());
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Nu exista furnizor activ. Adaugati un furnizor sau selectati un furnizor de lucru!");
    sesiune().seteazaFirma({firma, QStringLiteral("Alfa Comert SRL"), false, false});
    f.TabPret->setCurrentIndex(1);
    alegeClient(f, beta);
    f.lblOferta_Click();
    ASSERT_EQ(cereri.size(), 1);
    // get_if gives null when the request is of another kind, which the next line turns into a
    // failed test.
    const auto* oferta = std::get_if<rapoarte::CerereOferta>(&cereri[0]);
    ASSERT_TRUE(oferta);
    EXPECT_EQ(oferta->mod, rapoarte::Mod::Previzualizare);
    EXPECT_EQ(oferta->idFurnizor, firma);
    EXPECT_EQ(oferta->data, QDate::currentDate());
}

/*
 * Exercises the currency windows and the rate download behind them by clicking real buttons, then
 * reading the result from the database, the session and the recorded message boxes. The fixture
 * gives every test three currencies and RON as the starting session currency. The simpler tests
 * run on one desk. The concurrent ones add a second database connection that commits or holds rows
 * while a save is under way, and check both what is stored and what the user is told. Download
 * tests point the rate address at a local server and replace the connection check, which has to
 * happen before the update is started.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include "catalogue/frmMoneda.h"
#include "catalogue/frmMonezi.h"
#include "catalogue/frmNomenclator.h"
#include "catalogue/modCursBNR.h"
#include "catalogue/modMonezi.h"
#include "catalogue/tests/catalog_comun.h"
#include "catalogue/tests/server_curs.h"
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/observatorbd.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "testsupport/documenttest.h"
#include "testsupport/ferestre.h"
#include "testsupport/inregistrarealtastatie.h"
#include "testsupport/lainstructiune.h"
#include "testsupport/mediutest.h"
#include "testsupport/statie.h"
#include "ui/interfatamain.h"

namespace ct = catalogtest;

// Shared ground for the tests: known currency ids, a known session state and a way to pick a grid
// row. The recorded message boxes, reached through raspunsuri, come from the base fixture.
class Monezi : public BazaTest {
protected:
    void SetUp() override {
        // Base set-up goes first, since the lines after it already look up and add currencies.
        BazaTest::SetUp();
        ron = modCursBNR::getIdMoneda("RON");
        eur = ct::moneda("EUR", 4.97);
        usd = ct::moneda("USD", 4.5);
        // Both session currencies are put to RON here because some tests move them to EUR or USD,
        // and the next test must not inherit that.
        sesiune().seteazaMonedaCurenta(ron, sesiune().cursCurent());
        sesiune().seteazaMonedaEmitere(ron);
    }
    void TearDown() override {
        modCursBNR::uitaDocumentCursuri();  // a later test of this process chooses a currency with none
        BazaTest::TearDown();
    }
    int ron = 0, eur = 0, usd = 0;

    // Picks the row whose first column equals the code. Moving the current cell from code does not
    // emit cellClicked, so the signal is raised by hand as a mouse click would. A code that is not
    // in the grid changes nothing and reports nothing, leaving the earlier selection in place.
    static void selecteaza(frmMonezi& f, const QString& cod) {
        for (int r = 0; r < f.grdMonezi->rowCount(); ++r)
            if (ferestre::celula(f.grdMonezi, r, 0) == cod) {
                f.grdMonezi->setCurrentCell(r, 0);
                emit f.grdMonezi->cellClicked(r, 0);
            }
    }
};

TEST_F(Monezi, CoduriAdaugabileSiCaseta) {
    // Codes passed in are left out of the result, so EUR must be missing and the first code left
    // is AUD.
    const QStringList l = modMonezi::coduriAdaugabile({"RON", "EUR", "USD"});
    EXPECT_EQ(l.size(), 18);
    EXPECT_EQ(l.first(), "AUD");
    EXPECT_FALSE(l.contains("EUR"));
    // Pairs of typed text and normalised rate. Four decimals are kept with rounding, so 4.97716
    // becomes 4.9772 and 0.00004 falls to 0. A comma counts as the decimal point, text after the
    // number is dropped, input with no number gives 0, and trailing zeros disappear.
    const QList<QPair<QString, QString>> cazuri = {{"4.97716", "4.9772"}, {"0.00004", "0"}, {"4,5", "4.5"},
                                                   {"12abc", "12"},       {"abc", "0"},     {"", "0"},
                                                   {"5.00000", "5"}};
    for (const auto& [intrare, iesire] : cazuri)
        EXPECT_EQ(modMonezi::normalizeazaCurs(intrare), iesire) << intrare.toStdString();
}

TEST_F(Monezi, AdaugareCuCodObligatoriuSiDuplicat) {
    frmMonezi f;
    EXPECT_EQ(ferestre::celula(f.grdMonezi, f.grdMonezi->currentRow(), 0), "RON") << "the working currency is selected";
    f.cmdAdaug->click();
    EXPECT_TRUE(f.modAdaugare());
    EXPECT_EQ(f.frameMoneda->title(), "Adauga moneda");
    EXPECT_EQ(f.cmbMoneda->itemText(0), "AUD");
    EXPECT_FALSE(f.cmdSterg->isEnabled());

    // The rate is good here, so the refusal can only come from the missing code: entering add mode
    // fills the list but does not count as a choice.
    f.txtCurs->setText("3");
    f.cmdSalvare->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Trebuie sa selectati moneda pe care doriti sa o adaugati!");
    EXPECT_TRUE(f.modAdaugare()) << "the mode stays";

    f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findText("GBP"));
    // The handler is called directly, so the test does not depend on which combo box signal would
    // run it.
    f.cmbMoneda_Click();
    // No rate has been downloaded in this test, so the box may either be emptied or keep the 3
    // typed earlier; both are accepted.
    EXPECT_TRUE(f.txtCurs->text().isEmpty() || f.txtCurs->text() == "3");
    // Above zero as typed, but 0 once rounded to four decimals, so it is refused like a zero rate
    // and the window stays in add mode.
    f.txtCurs->setText("0.00004");
    f.cmdSalvare->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Valoare curs incorecta!");
    EXPECT_TRUE(f.modAdaugare());

    // The fifth decimal is rounded away before storing: 5.81234 is saved as 5.8123.
    f.txtCurs->setText("5.81234");
    f.cmdSalvare->click();
    EXPECT_FALSE(f.modAdaugare());
    EXPECT_DOUBLE_EQ(bd::scalar("select curs from monezi where nume='GBP'").toDouble(), 5.8123);

    // another workstation adds the code after the list was filled
    f.cmdAdaug->click();
    f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findText("CHF"));
    f.cmbMoneda_Click();
    // Inserted behind the window's back: CHF is still offered in the list, so the duplicate can
    // only be found at save time.
    ct::moneda("CHF", 5);
    f.txtCurs->setText("5.1");
    f.cmdSalvare->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Mai exista o moneda cu acelasi nume!");
    // Unlike the two refusals above, a duplicate ends add mode, as the currency now exists.
    EXPECT_FALSE(f.modAdaugare());
    EXPECT_EQ(bd::scalar("select count(*) from monezi where nume='CHF'").toInt(), 1);
}

// Two desks add one currency at one moment: the other desk's, committed before each statement of this desk's save in
// turn (and after it), in whatever case it typed the code. Exactly one is stored; when the other's came first, this
// desk is told in the window's words, never an error.
TEST_F(Monezi, DouaStatiiAdaugaAceeasiMonedaOSinguraRamane) {
    StatieSecundara statie;
    ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
    // The second spelling shows that the duplicate check ignores case; the queries below compare
    // upper(nume) for the same reason.
    for (const QString& tastat : {QStringLiteral("CHF"), QStringLiteral("chf")}) {
        SCOPED_TRACE(tastat.toStdString());
        std::unique_ptr<frmMonezi> f;
        bd::Revendicare alta = bd::Revendicare::Ocupata;
        // The four functions are, in order, the preparation of a round, the save under test, the
        // other desk's insert that lands at that round's point in the save, and the checks.
        laFiecareInstructiune(
            [&] {
                // The row left by the previous round has to go before the window is built and Add
                // is clicked. Existing codes are not offered, so findText would otherwise return
                // -1 and no currency would be chosen.
                bd::executa("delete from monezi where upper(nume)='CHF'");
                f = std::make_unique<frmMonezi>();
                f->cmdAdaug->click();
                f->cmbMoneda->setCurrentIndex(f->cmbMoneda->findText("CHF"));
                f->cmbMoneda_Click();
                f->txtCurs->setText("5.1");
                // Cleared last, so the checks count only the boxes shown by the save itself.
                raspunsuri->afisate.clear();
            },
            [&] { f->cmdSalvare->click(); },
            [&] {
                // One key is sent, so its result is at index 0. It tells whether the other desk's
                // row went in or the code was already taken.
                alta = bd::insereazaChei(statie.db(), "insert into monezi(nume,curs) values(?,5)", {tastat}, 1).at(0);
            },
            [&](int, bool) {
                EXPECT_EQ(bd::scalar("select count(*) from monezi where upper(nume)='CHF'").toInt(), 1);
                const bool spus = !raspunsuri->afisate.isEmpty() &&
                                  raspunsuri->ultimulText() == "Mai exista o moneda cu acelasi nume!";
                // The message must appear exactly when the other desk's insert succeeded. If that
                // insert found the code taken, this desk's row is the stored one and a message
                // would be wrong.
                EXPECT_EQ(spus, alta == bd::Revendicare::Facuta) << raspunsuri->ultimulText().toStdString();
                EXPECT_LE(raspunsuri->afisate.size(), 1) << raspunsuri->ultimulText().toStdString();
                EXPECT_FALSE(f->modAdaugare());
            });
    }
}

TEST_F(Monezi, ModificareaCursului) {
    frmMonezi f;
    // RON's rate is fixed, so the refusal comes on the Modify click, before edit mode is entered.
    selecteaza(f, "RON");
    f.cmdModif->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu se poate modifica cursul monezii RON!");
    EXPECT_FALSE(f.modModificare());
    selecteaza(f, "EUR");
    f.cmdModif->click();
    ASSERT_TRUE(f.modModificare());
    EXPECT_FALSE(f.cmdAdaug->isEnabled());
    // Typed with a comma on purpose; the stored value must be 5.0123, not 5.
    f.txtCurs->setText("5,0123");
    f.cmdSalvare->click();
    EXPECT_DOUBLE_EQ(bd::scalar("select curs from monezi where idmoneda=?", {eur}).toDouble(), 5.0123);
    EXPECT_EQ(f.frameMoneda->title(), "Moneda selectata:");
}

// The rate saved while another desk holds the currency's row, which it lets go as the engine ends the wait on it
// (built: it rolls back as the desk hears of that end): nothing changed, so the save goes through, with no error box
// and nothing in error.log.
TEST_F(Monezi, SalvareaDupaCeDetinatorulRenuntaLaCapatulAsteptarii) {
    frmMonezi f;
    selecteaza(f, "EUR");
    f.cmdModif->click();
    ASSERT_TRUE(f.modModificare());
    f.txtCurs->setText("5,0123");
    StatieSecundara a("altaStatie");
    ASSERT_TRUE(a.deschisa()) << a.eroare().toStdString();
    // Kept behind a pointer so that the observer below can end the transaction early by destroying
    // it.
    auto tinuta = std::make_unique<bd::Tranzactie>(a.db());
    // Setting the rate to itself takes the row lock without changing the value, so the final check
    // sees only what the window saved.
    bd::executa(a.db(), "update monezi set curs=curs where idmoneda=?", {eur});
    bd::seteazaObservatorAsteptari([&] { tinuta.reset(); });
    // The observer refers to a local variable, so it has to be removed on every way out of the
    // test, including a failed assertion.
    const auto scoate = qScopeGuard([] { bd::seteazaObservatorAsteptari({}); });
    // The size is compared before and after the save; a file that does not exist counts as 0, so
    // the check also works when nothing was ever logged.
    const qint64 jurnal = QFileInfo(cale("error.log")).size();
    raspunsuri->afisate.clear();
    f.cmdSalvare->click();
    // An empty pointer proves that the save really met the lock. Without this check the test would
    // also pass if no wait had taken place.
    EXPECT_FALSE(tinuta) << "the engine ended a wait on the held row";
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_DOUBLE_EQ(bd::scalar("select curs from monezi where idmoneda=?", {eur}).toDouble(), 5.0123);
    EXPECT_EQ(QFileInfo(cale("error.log")).size(), jurnal);
}

TEST_F(Monezi, StergereaNumaiCandNimicNuFoloseste) {
    // GBP is left without any reference, while USD is used by a row in chitante and EUR by a
    // product, so each reason for refusing is met separately.
    const int gbp = ct::moneda("GBP", 6);
    bd::executa("insert into chitante(id,idfurnizor,idmoneda) values(1,?,?)", {ct::firma(), usd});
    ct::Produs p;
    p.denumire = "Produs in EUR";
    p.cod = "E";
    p.idmoneda = eur;
    ct::produs(p);

    frmMonezi f;
    struct Caz {
        QString cod;
        QString mesaj;
    };
    // The first three are refusals; GBP gets the confirmation question instead. No Yes has been
    // set up yet, so the question is answered without deleting.
    const QList<Caz> cazuri = {
        {"RON", "Nu se poate sterge moneda curenta!"},
        {"EUR", "Exista facturi sau produse in moneda EUR. Stergere interzisa!"},
        {"USD", "Exista facturi sau produse in moneda USD. Stergere interzisa!"},
        {"GBP", "Sunteti sigur ca doriti stergerea monedei GBP?"},
    };
    for (const Caz& c : cazuri) {
        selecteaza(f, c.cod);
        f.cmdSterg->click();
        EXPECT_EQ(raspunsuri->ultimulText(), c.mesaj);
    }
    EXPECT_EQ(modCursBNR::getNumeMoneda(gbp), "GBP") << "No keeps it";
    raspunsuri->raspuns(mesaje::Yes);
    selecteaza(f, "GBP");
    f.cmdSterg->click();
    // An id that no longer exists gives an empty name, which is how the deletion is seen.
    EXPECT_EQ(modCursBNR::getNumeMoneda(gbp), "");
    // With its row gone, the selection goes back to the working currency.
    EXPECT_EQ(ferestre::celula(f.grdMonezi, f.grdMonezi->currentRow(), 0), "RON");

    // Once EUR is the working currency, the rule that protects the current one no longer covers
    // RON. The different message shows that RON has a protection of its own.
    sesiune().seteazaMonedaCurenta(eur, sesiune().cursCurent());
    selecteaza(f, "RON");
    f.cmdSterg->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu se poate sterge moneda RON!");
}

TEST_F(Monezi, DialogulMonedeiCurenteSiDeEmitere) {
    {
        frmMoneda f(false);
        EXPECT_EQ(f.windowTitle(), "Moneda curenta");
        EXPECT_EQ(f.cmbMoneda->currentText(), "RON");
        EXPECT_EQ(f.txtCurs->text(), "1");
        f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findText("EUR"));
        EXPECT_EQ(sesiune().idMonedaCurenta(), eur) << "the choice takes effect at once";
        EXPECT_EQ(f.txtCurs->text(), "4.97");
    }
    // Zero stands for no issue currency chosen; opening the dialog in issue mode is enough to
    // replace it with id 1, before any click.
    sesiune().seteazaMonedaEmitere(0);
    {
        frmMoneda f(true);
        EXPECT_EQ(f.windowTitle(), "Moneda de emitere");
        EXPECT_EQ(sesiune().idMonedaEmitere(), 1);
        f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findText("USD"));
        EXPECT_EQ(sesiune().idMonedaEmitere(), usd);
        // Still the EUR picked in the first dialog: choosing an issue currency leaves the working
        // one alone.
        EXPECT_EQ(sesiune().idMonedaCurenta(), eur);
    }
}

namespace {
// The main window as the currency dialog sees it: only the editor's state.
class MainCuLinii : public InterfataMainNeutra {
public:
    void selecteazaFurnizor(int) override {}
    void alegereFurnizor() override {}
    QWidget* fereastra() override { return &w; }
    StareEditor stareEditor() const override {
        StareEditor s;
        // The one piece of state the dialog needs to find the working currency locked.
        s.documentCuLinii = true;
        return s;
    }
    QWidget w;
};
}  // namespace

TEST_F(Monezi, CuLiniiPeDocumentMonedaCurentaEsteBlocata) {
    MainCuLinii m;
    // Registered before any dialog is built, because the dialogs learn through it that the
    // document has lines.
    socluri::inregistreazaPrincipala(&m);
    {
        frmMoneda f(false);
        EXPECT_TRUE(f.blocata());
        EXPECT_FALSE(f.cmbMoneda->isEnabled());
        EXPECT_EQ(f.cmbMoneda->toolTip(), "Nu se poate schimba moneda cat timp sunt produse pe factura");
        EXPECT_EQ(f.LabelCurs->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    }
    {
        frmMoneda f(true);
        EXPECT_FALSE(f.blocata()) << "the issue currency is never locked";
    }
    // every road to the currencies list refuses it in the same words, opening nothing: the working currency's
    // window and the products window's link beside the price
    const struct {
        const char* drum;
        std::function<void()> clic;
    } drumuri[] = {
        {"Moneda curenta: Monezi",
         [] {
             frmMoneda f(false);
             f.cmdMonezi->click();
         }},
        {"Nomenclator produse: Monede...",
         [] {
             frmNomenclator f;
             // A failed assertion inside the lambda leaves only the lambda; the box count checked
             // after the call then fails as well.
             ASSERT_TRUE(f.Label2->isVisibleTo(&f));
             QTest::mouseClick(f.Label2, Qt::LeftButton);
         }},
    };
    for (const auto& d : drumuri) {
        SCOPED_TRACE(d.drum);
        raspunsuri->afisate.clear();
        // If the list did open, its modal loop would block the test, so the driver rejects it at
        // once and remembers that it ran.
        ferestre::SoferModal monezi([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
        d.clic();
        EXPECT_FALSE(monezi.aRulat()) << "the currencies list opened";
        ASSERT_EQ(raspunsuri->afisate.size(), 1) << raspunsuri->ultimulText().toStdString();
        EXPECT_EQ(raspunsuri->ultimulText(), "Nu se pot modifica monezi cat timp sunt produse pe factura");
    }
    socluri::inregistreazaPrincipala(nullptr);
}

TEST_F(Monezi, PreluareaAcumSiCursulDescarcatLaAdaugare) {
    ServerCurs srv;
    srv.seteaza(QByteArray(
        "<?xml version=\"1.0\"?><DataSet><Header><PublishingDate>2024-03-05</PublishingDate></Header>"
        "<Body><Cube date=\"2024-03-05\"><Rate currency=\"EUR\">4.9771</Rate><Rate currency=\"GBP\">5.8123</Rate>"
        "<Rate currency=\"USD\">4.5612</Rate></Cube></Body></DataSet>"));
    // From here on the download reads the document prepared above from the local server.
    ASSERT_TRUE(tabelsetari::AdresaCursBNR.scrieText(srv.adresa()));
    modCursBNR::seteazaVerificareConexiune([] { return true; });
    // A wrong value on purpose, so that the update's return of RON to 1 can be seen.
    bd::executa("update monezi set curs=3 where nume='RON'");
    {
        frmMonezi f;
        ASSERT_TRUE(f.chkPreluareMonezileMele->isChecked());
        f.cmdBNR->click();
        EXPECT_DOUBLE_EQ(bd::scalar("select curs from monezi where idmoneda=?", {eur}).toDouble(), 4.9771);
        // The document does carry GBP, but with the box ticked only currencies already in the
        // table are updated.
        EXPECT_FALSE(modMonezi::existaMoneda("GBP")) << "only my currencies";
        EXPECT_DOUBLE_EQ(bd::scalar("select curs from monezi where nume='RON'").toDouble(), 1);

        f.cmdAdaug->click();
        // GBP has no row yet, so its rate can only come from the document kept after the download.
        // That kept document is the state TearDown discards.
        f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findText("GBP"));
        f.cmbMoneda_Click();
        EXPECT_EQ(f.txtCurs->text(), "5.8123") << "the downloaded rate, whatever its place in the document";
        f.cmdAdaug->click();

        // With the box cleared, the same download also adds published currencies that the table
        // lacks.
        f.chkPreluareMonezileMele->setChecked(false);
        f.cmdBNR->click();
        EXPECT_TRUE(modMonezi::existaMoneda("GBP"));
    }
    // An empty function takes the replacement out, so later tests do not inherit a check that
    // always succeeds.
    modCursBNR::seteazaVerificareConexiune({});
}

// The rate update writes the day's rates, then sets the lei's rate back to 1. Another desk holding either row, that
// write waits a bounded time with the wait shown, is cut and told in one warning box in the cut's own words, nothing
// in error.log, and changes nothing; once the rows are free the next update writes both.
TEST_F(Monezi, PreluareaSiResetareaLeuluiPeRanduriTinuteAsteaptaLimitat) {
    const auto restabileste = qScopeGuard([&] { modCursBNR::seteazaVerificareConexiune({}); });
    ServerCurs srv;
    srv.seteaza(
        QByteArray("<?xml version=\"1.0\"?><DataSet><Header><PublishingDate>2024-03-05</PublishingDate></Header>"
                   "<Body><Cube date=\"2024-03-05\"><Rate currency=\"EUR\">4.9771</Rate></Cube></Body></DataSet>"));
    ASSERT_TRUE(tabelsetari::AdresaCursBNR.scrieText(srv.adresa()));
    modCursBNR::seteazaVerificareConexiune([] { return true; });
    bd::executa("update monezi set curs=3 where nume='RON'");
    const auto curs = [](const char* moneda) {
        return bd::scalar("select curs from monezi where nume=?", {QString::fromLatin1(moneda)}).toDouble();
    };
    frmMonezi f;
    const qint64 jurnal = QFileInfo(cale("error.log")).size();
    // With EUR held, the rates write is cut: one box, EUR stays 4.97, yet RON is still set from 3
    // to 1. With RON held, the rates go in first, so the update's report and the cut make two
    // boxes, EUR becomes 4.9771 and RON stays 3.
    struct Caz {
        const char* tinuta;
        int casete;  // the update's own report, when its rates went in, then the cut
        double eur, ron;
    } cazuri[] = {{"EUR", 1, 4.97, 1}, {"RON", 2, 4.9771, 3}};
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.tinuta);
        // Both rows are put back for each case, so that either write, or its absence, shows in the
        // final values.
        bd::executa("update monezi set curs=? where nume='EUR'", {4.97});
        bd::executa("update monezi set curs=3 where nume='RON'");
        // The other desk goes on holding the row after the wait is seen, so only the time limit
        // can end that wait.
        TinuteLaAsteptare altaStatie(*raspunsuri, "update monezi set curs=curs where nume=?",
                                     {QString::fromLatin1(c.tinuta)}, TinuteLaAsteptare::Apoi::Tine);
        ASSERT_TRUE(altaStatie.tine());
        raspunsuri->afisate.clear();
        raspunsuri->asteptari.clear();
        f.cmdBNR->click();
        EXPECT_TRUE(altaStatie.asteptareVazuta());
        EXPECT_TRUE(altaStatie.laTimp()) << "the window waited for the other desk";
        ASSERT_TRUE(taiereaSpusa(*raspunsuri, EroareDateOcupate().descriere, c.casete));
        EXPECT_EQ(raspunsuri->ultimulText(), EroareDateOcupate().descriere);
        EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Atentie);
        EXPECT_DOUBLE_EQ(curs("EUR"), c.eur);
        EXPECT_DOUBLE_EQ(curs("RON"), c.ron);
    }
    EXPECT_EQ(QFileInfo(cale("error.log")).size(), jurnal) << "a cut is no fault";

    // The holder was destroyed with the last pass of the loop, so both rows are free: no wait is
    // shown, and the single box is the update's own report.
    raspunsuri->afisate.clear();
    raspunsuri->asteptari.clear();
    f.cmdBNR->click();
    EXPECT_TRUE(raspunsuri->asteptari.isEmpty());
    EXPECT_EQ(raspunsuri->afisate.size(), 1) << raspunsuri->ultimulText().toStdString();
    EXPECT_DOUBLE_EQ(curs("EUR"), 4.9771);
    EXPECT_DOUBLE_EQ(curs("RON"), 1);
}

// A rate typed in the window and the day's rates download, against another desk's registration in that currency
// committed before each statement of the save: the save runs again where it met that commit, with no box, and both
// are stored.
TEST_F(Monezi, CursulSalvatCandOInregistrareInMonedaIiScrieRandul) {
    const auto vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 1;  // a registration waiting on the save's open row is cut soon
    const auto restabileste = qScopeGuard([&] {
        bd::secundeAsteptareScriere = vechi;
        modCursBNR::seteazaVerificareConexiune({});
    });
    const int firma =
        int(bd::insereaza("insert into furnizori(denumire,cif,platitortva,seriefacturi) "
                          "values('Alfa','RO1',1,'AB') returning id"));
    ServerCurs srv;
    ASSERT_TRUE(tabelsetari::AdresaCursBNR.scrieText(srv.adresa()));
    modCursBNR::seteazaVerificareConexiune([] { return true; });

    // Counted outside the lambda because both scenarios register invoices for the same supplier,
    // and every attempt, a repeated one included, needs a number of its own.
    int numar = 0;
    // Runs one kind of save against the registration at each point in turn. The round number goes
    // to both the preparation and the expected value, so each round saves a different rate and a
    // value left from an earlier round cannot pass.
    const auto inAmbeleOrdini = [&](const std::function<void(int)>& pregateste, const std::function<void()>& salveaza,
                                    const std::function<double(int)>& asteptat) {
        const LimiteStatii limite;  // the registration's time, inside the save, is not the save's
        int runda = 0;
        // Stays empty when the registration did not finish during the save, which is how the check
        // knows to run it again.
        std::optional<modInregistrare::Scriere> scriere;
        const auto inregistreaza = [&] {
            const auto b = limite.pentruAlta();
            scriere = inregistreazaPeAltaStatie(
                documenttest::Document{.idFurnizor = firma, .numar = ++numar, .idMoneda = eur, .curs = 4.97}.compus());
        };
        laFiecareInstructiune(
            [&] {
                scriere.reset();
                pregateste(++runda);
                raspunsuri->afisate.clear();
            },
            salveaza, inregistreaza,
            [&](int, bool) {
                if (!scriere) inregistreaza();  // cut on the save's open row: pressed again after it
                ASSERT_TRUE(scriere);
                EXPECT_EQ(scriere->stare, modInregistrare::Scriere::Scris);
                EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
                EXPECT_DOUBLE_EQ(bd::scalar("select curs from monezi where idmoneda=?", {eur}).toDouble(),
                                 asteptat(runda));
            });
    };
    {
        SCOPED_TRACE("the rate typed in the window");
        std::unique_ptr<frmMonezi> f;
        inAmbeleOrdini(
            [&](int runda) {
                f = std::make_unique<frmMonezi>();
                selecteaza(*f, "EUR");
                f->cmdModif->click();
                // The round is padded to three digits: round 7 types 5.007, which matches the
                // expected 5 + 7 / 1000.
                f->txtCurs->setText(QStringLiteral("5.%1").arg(runda, 3, 10, QLatin1Char('0')));
            },
            [&] { f->cmdSalvare->click(); }, [](int runda) { return 5 + runda / 1000.0; });
    }
    {
        SCOPED_TRACE("the day's rates download");
        inAmbeleOrdini(
            [&](int runda) {
                // Adding 1000 and dropping the first digit pads the round with zeros: 7 becomes
                // 1007, then 007, so the published rate is 6.007. This holds up to round 999.
                srv.seteaza(QByteArray("<?xml version=\"1.0\"?><DataSet><Header><PublishingDate>2024-03-05"
                                       "</PublishingDate></Header><Body><Cube date=\"2024-03-05\"><Rate currency="
                                       "\"EUR\">6.") +
                            QByteArray::number(runda + 1000).mid(1) + "</Rate></Cube></Body></DataSet>");
            },
            [&] {
                // Starts false, so the check passes only if the update itself reports success
                // through the reference.
                bool reusit = false;
                modCursBNR::actualizeazaCursBNR(true, true, false, reusit);
                EXPECT_TRUE(reusit);
            },
            [](int runda) { return 6 + runda / 1000.0; });
    }
}

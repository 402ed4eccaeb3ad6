/*
 * Checks the options window from stored settings to controls and back. The tests write settings,
 * open a real frmOptiuni, read or operate its controls, then compare what was stored and which
 * messages appeared. The fixture supplies a session, a firm and a local connection; fakes stand in
 * for the main window and the printers. Messages and file choices go through raspunsuri, so no
 * dialog waits for an operator. Settings have to be written before the window is built, because
 * the controls are filled from them.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "options/frmOptiuni.h"
#include "options/modImprimanta.h"
#include "printing/modRapoarte.h"
#include "testsupport/mediutest.h"
#include "ui/interfatamain.h"

namespace {

using namespace tabelsetari;

// The connection of a local installation, where DBNAME is a bare file name. The network test
// expects this same text back with DBNAME alone changed, to host/port:folder\date.fdb.
const QString conexiuneLocala =
    QStringLiteral("DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=masterkey;DBNAME=date.fdb;CLIENT=fbclient.dll");

// A main window without a window. Its one useful part is stare, which a test sets before opening
// the options to pretend that a document with lines is being edited.
class MainFals : public InterfataMainNeutra {
public:
    void selecteazaFurnizor(int) override {}
    void alegereFurnizor() override {}
    QWidget* fereastra() override { return nullptr; }
    StareEditor stareEditor() const override { return stare; }
    StareEditor stare;
};

// Printers taken from lista, the first being the default one. The setup dialog answers at once
// with raspunsDialog; left empty, it stands for a cancel.
class ImprimanteFalse : public modImprimanta::ServiciuImprimante {
public:
    QList<modImprimanta::Imprimanta> lista;
    std::optional<modImprimanta::Imprimanta> raspunsDialog;
    QStringList imprimante() override {
        QStringList r;
        for (const auto& i : lista) r << i.nume;
        return r;
    }
    QString imprimantaImplicita() override { return lista.isEmpty() ? QString() : lista[0].nume; }
    std::optional<modImprimanta::Imprimanta> descrie(const QString& nume) override {
        for (const auto& i : lista)
            if (i.nume == nume) return i;
        return std::nullopt;
    }
    std::optional<modImprimanta::Imprimanta> dialog(const modImprimanta::Imprimanta&) override { return raspunsDialog; }
};

// All printers made here share the same properties, so only the name tells them apart. The values
// are given by position and depend on the order of the fields in Proprietati.
modImprimanta::Imprimanta imprimanta(const QString& nume) {
    modImprimanta::Imprimanta i;
    i.nume = nume;
    i.p = modImprimanta::Proprietati{1, 1, 2, 1, 7, 9, 600};
    return i;
}

// A snapshot of every setting's text, compared whole before and after a save. The key includes the
// path, so two settings of the same name in different places do not hide each other.
QMap<QString, QString> toateSetarile() {
    QMap<QString, QString> r;
    for (const Setare& s : toate()) r[s.cale() + "\\" + s.numeSetare()] = s.text();
    return r;
}

// The common starting point: firm "Alfa" paying VAT, local mode, product catalogue on. A test
// changes only what it is about.
class FereastraOptiuni : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        instaleazaSesiune(&sesiune_);
        Sesiune::Firma f;
        f.id = 1;
        f.denumire = "Alfa";
        f.platitorTva = true;
        sesiune_.seteazaFirma(f);
        ConnectionString.scrieText(conexiuneLocala);
        ModLucru.scrieText("Local");
        NomenclatorProduse.scrieText("True");  // absent it shows INACTIV, which every save warns about
        // Saving the window sets the session's precision (one test leaves it at 5), so the value
        // found at the start is kept for TearDown to put back.
        precizie_ = sesiune().precizie();
    }
    void TearDown() override {
        // The main window and printer service registered by a test are locals of its body and are
        // already destroyed here. Clearing both pointers first keeps the rest of the teardown and
        // the next test from reaching them.
        socluri::inregistreazaPrincipala(nullptr);
        modImprimanta::instaleazaServiciu(nullptr);
        modRapoarte::seteazaImprimantaCurenta({});
        instaleazaSesiune(nullptr);
        sesiune().seteazaPrecizie(precizie_);
        MediuTest::TearDown();
    }
    void platitor(bool da) {
        // Works on a copy of the firm and hands it back through seteazaFirma. SetUp must have set
        // a firm, since firma() is dereferenced unchecked.
        Sesiune::Firma f = *sesiune_.firma();
        f.platitorTva = da;
        sesiune_.seteazaFirma(f);
    }
    Sesiune sesiune_;
    int precizie_ = 2;
};

// The filling's edge cases: stored settings in, control states out.
TEST_F(FereastraOptiuni, UmplereaDinSetariStocate) {
    // One row of the table: the settings to store, then the checks to run on the opened window.
    // The two flags default to a VAT payer with no lines in the editor, so a case names them only
    // when it differs.
    struct Caz {
        const char* ce;
        QList<std::pair<const Setare*, QString>> stocate;
        std::function<void(frmOptiuni&)> verifica;
        bool platitor = true;
        bool liniiInEditor = false;
    };
    const QList<Caz> cazuri = {
        {"neplatitor de TVA",
         {{&TVAPerProdus, "True"}, {&PreturiFaraTva, "False"}, {&ForteazaRotunjirePret, "True"}},
         [](frmOptiuni& f) {
             // Opening the window is enough to turn the stored "True" into "False" for a firm that
             // does not pay VAT; no save has happened yet. The VAT choices are then greyed and
             // both explanatory labels appear.
             EXPECT_EQ(TVAPerProdus.text(), "False");
             EXPECT_TRUE(f.optTVAperFactura->isChecked());
             EXPECT_FALSE(f.optTVAperFactura->isEnabled());
             EXPECT_FALSE(f.frmModTVA->isEnabled());
             EXPECT_TRUE(f.optCuTva->isChecked());
             EXPECT_FALSE(f.optCuTva->isEnabled());
             EXPECT_FALSE(f.optFaraTva->isEnabled());
             EXPECT_FALSE(f.chkForteazaRotunjirePret->isEnabled());
             EXPECT_FALSE(f.lblOptiuneBlocata->isHidden());
             EXPECT_FALSE(f.lblOptiuneBlocata2->isHidden());
         },
         false},
        {"platitor cu preturi fara TVA",
         {{&PreturiFaraTva, "True"}},
         [](frmOptiuni& f) {
             // Forced rounding of prices goes only with prices that include VAT. It starts greyed
             // here because of the stored setting and is freed as soon as the operator picks the
             // other mode.
             EXPECT_TRUE(f.lblOptiuneBlocata->isHidden());
             EXPECT_TRUE(f.optTVAperFactura->isEnabled());
             EXPECT_FALSE(f.chkForteazaRotunjirePret->isEnabled());
             f.optCuTva->click();
             EXPECT_TRUE(f.chkForteazaRotunjirePret->isEnabled());
         }},
        {"SSL si port 587",
         {{&MailSSL, "True"}, {&MailPort, "587"}},
         [](frmOptiuni& f) {
             // Filling must keep a stored 587 although SSL is on. Only a click on the box replaces
             // the port: off gives 25, on again gives 465, and the 587 does not come back.
             EXPECT_TRUE(f.chkSSL->isChecked());
             EXPECT_EQ(f.txtPortMail->text(), "587");
             f.chkSSL->click();
             EXPECT_EQ(f.txtPortMail->text(), "25");
             f.chkSSL->click();
             EXPECT_EQ(f.txtPortMail->text(), "465");
         }},
        {"margini",
         {{&RaportMargineSus, "851"}, {&RaportMargineJos, "680"}, {&RaportMargineStanga, "abc"}},
         [](frmOptiuni& f) {
             // About 56.7 stored units make a millimetre: 851 / 56.7 = 15.01, shown as 15, and 680
             // / 56.7 = 11.99, shown as 12. The right margin is not stored at all and also shows
             // 10.
             EXPECT_EQ(f.txtSus->text(), "15");
             EXPECT_EQ(f.txtJos->text(), "12");
             EXPECT_EQ(f.txtStanga->text(), "10");  // not a number: the reports' 10 mm
             EXPECT_EQ(f.txtDreapta->text(), "10");
         }},
        {"liste fara selectie",
         {{&TiparireModelFactura, "0"}, {&NrZecimale, "8"}, {&LimbaDocument, "7"}, {&JudetImplicit, "Atlantida"}},
         [](frmOptiuni& f) {
             // Stored values outside a list leave it without a selection instead of picking a
             // neighbour. The decimals are the exception: 8 is not offered, so 2 is shown. The
             // backup frequency is empty because nothing is stored for it.
             EXPECT_EQ(f.cmbFrecventaSalvare->currentIndex(), -1);
             EXPECT_EQ(f.cmbModel->currentIndex(), -1);
             EXPECT_EQ(f.cmbZecimale->currentText(), "2");
             EXPECT_EQ(f.cmbLimba->currentIndex(), -1);
             EXPECT_EQ(f.cmbJudet->currentIndex(), -1);
             EXPECT_TRUE(f.cmbZecimale->isEnabled());
         }},
        {"valori lipsa",
         {},
         [](frmOptiuni& f) {
             // An absent value is not treated as a wrong one: the model and the language fall back
             // to an entry here, while the case above, with bad values, leaves them unselected.
             EXPECT_EQ(f.cmbModel->currentText(), "Model 1");
             EXPECT_EQ(f.cmbLimba->currentText(), "Romana");
             EXPECT_EQ(f.cmbJudet->count(), 43);
             EXPECT_EQ(f.cmbJudet->currentIndex(), 42);  // the blank entry
             EXPECT_EQ(f.cmbTipCasaMarcat->currentIndex(), 0);
             // the cash register's and the mail's own rules for an absent value
             EXPECT_TRUE(f.chkSeparatorZecimale->isChecked());
             EXPECT_FALSE(f.chkServerAutentificare->isChecked());
             EXPECT_EQ(f.txtPreferential->text(), "Curs schimb: BNR+2%");
             EXPECT_EQ(f.txtPenalizari->text(), "0");
             EXPECT_FALSE(f.txtPenalizari->isEnabled());
             // The page shown at opening and the tree's current node have to agree: fraOptiuni[4]
             // goes with "Avize".
             EXPECT_EQ(f.pagini->currentWidget(), f.fraOptiuni[4]);
             EXPECT_EQ(f.TreeView1->topLevelItemCount(), 17);
             EXPECT_EQ(f.TreeView1->currentItem()->text(0), "Avize");
             EXPECT_EQ(f.lblImprimanta->text(), "");  // no printer installed
         }},
        {"casa de marcat necunoscuta",
         {{&CasaMarcat, "MARCA X"}, {&ProgramCasaMarcat, "FPRINT"}},
         [](frmOptiuni& f) {
             // A brand that is not in the list shows as no cash register, and the stored program
             // is then not offered either, even though FPRINT is a valid one for another brand.
             EXPECT_EQ(f.cmbTipCasaMarcat->currentText(), "Nici o casa de marcat");
             EXPECT_TRUE(f.cmbProgramCasa->isHidden());
             EXPECT_TRUE(f.cmbVersiuneProgram->isHidden());
         }},
        {"DATECS cu FPRINT",
         {{&CasaMarcat, "DATECS (maxim 7 clase de TVA)"}, {&ProgramCasaMarcat, "FPRINT"}},
         [](frmOptiuni& f) {
             // Three lists depend on one another: the program shows for DATECS, and the version
             // shows for DATPRINT but not for FPRINT.
             EXPECT_EQ(f.cmbProgramCasa->currentText(), "FPRINT");
             EXPECT_FALSE(f.cmbProgramCasa->isHidden());
             EXPECT_TRUE(f.cmbVersiuneProgram->isHidden());
             f.cmbProgramCasa->setCurrentIndex(0);  // DATPRINT: the versions, the first when none stored
             EXPECT_FALSE(f.cmbVersiuneProgram->isHidden());
             EXPECT_EQ(f.cmbVersiuneProgram->currentText(), "Mai veche de 2.96");
             // Changing to a brand without a choice of program must empty the list as well as hide
             // it, so that no DATECS program stays selected behind the new brand.
             f.cmbTipCasaMarcat->setCurrentText("ELTRADE");
             EXPECT_TRUE(f.cmbProgramCasa->isHidden());
             EXPECT_EQ(f.cmbProgramCasa->count(), 0);
         }},
        {"Retea cu conexiune locala",
         {{&ModLucru, "Retea"}},
         [](frmOptiuni& f) {
             // The stored DBNAME is a bare file name, with no server or port to take out of it.
             // The three boxes therefore stay blank, yet open for typing because the mode is
             // network; going back to local greys them.
             EXPECT_EQ(f.cmbModLucru->currentText(), "Retea");
             for (QLineEdit* t : {f.txtIP, f.txtPort, f.txtCale}) {
                 EXPECT_EQ(t->text(), "");
                 EXPECT_TRUE(t->isEnabled());
             }
             f.cmbModLucru->setCurrentIndex(0);
             EXPECT_FALSE(f.txtIP->isEnabled());
             EXPECT_FALSE(f.cmdSetariServer->isEnabled());
         }},
        {"copie, penalizari, salvari",
         {{&CopieMail, "True"},
          {&ActivarePenalizari, "True"},
          {&IntervalPenalizari, "30.5"},
          {&SalvariSiguranta, "False"},
          {&FrecventaSalvari, "2"}},
         [](frmOptiuni& f) {
             // Each dependent box follows its own switch, both when filled and when clicked. The
             // copy made on demand stays available with scheduled copies off. Frequency 2 is the
             // weekly one, as in salvareScadenta.
             EXPECT_TRUE(f.txtDestinatieCopie->isEnabled());
             EXPECT_TRUE(f.txtPenalizari->isEnabled());
             EXPECT_EQ(f.txtPenalizari->text(), "30.5");
             EXPECT_FALSE(f.cmbFrecventaSalvare->isEnabled());
             EXPECT_EQ(f.cmbFrecventaSalvare->currentText(), "saptamanal");
             EXPECT_TRUE(f.cmdSalveazaAcum->isEnabled());
             f.chkCopie->click();
             EXPECT_FALSE(f.txtDestinatieCopie->isEnabled());
             EXPECT_FALSE(f.lblDestinatieCopie->isEnabled());
             f.chkPenalizari->click();
             EXPECT_FALSE(f.txtPenalizari->isEnabled());
             f.optActivareSalvari->click();
             EXPECT_TRUE(f.cmbFrecventaSalvare->isEnabled());
             EXPECT_TRUE(f.cmdDestinatieSalvari->isEnabled());
         }},
        {"text preferential",
         {{&ExplicatiiProdus, "True"}, {&TextPreferential, "True"}},
         [](frmOptiuni& f) {
             // Product explanations exclude the preferential text, so its stored "True" is not
             // shown while they are on. Clicking them off frees the box without ticking it.
             EXPECT_FALSE(f.chkTextPreferential->isChecked());
             EXPECT_FALSE(f.chkTextPreferential->isEnabled());
             EXPECT_FALSE(f.txtPreferential->isEnabled());
             f.chkExplicatiiProdus->click();
             EXPECT_TRUE(f.chkTextPreferential->isEnabled());
             EXPECT_FALSE(f.chkTextPreferential->isChecked()) << "the stored choice comes back only while filling";
             f.chkPreturiRON->click();
             EXPECT_FALSE(f.chkTextPreferential->isEnabled());
         }},
        {"text preferential fara explicatii",
         {{&TextPreferential, "True"}, {&TextPreferentialValoare, "BNR"}},
         [](frmOptiuni& f) {
             // The counterpart of the case above: with no product explanations stored, the same
             // "True" does tick the box, and the stored text replaces the default one.
             EXPECT_TRUE(f.chkTextPreferential->isChecked());
             EXPECT_EQ(f.txtPreferential->text(), "BNR");
         }},
        {"linii in editor", {}, [](frmOptiuni& f) { EXPECT_FALSE(f.cmbZecimale->isEnabled()); }, true, true},
    };
    MainFals principal;
    socluri::inregistreazaPrincipala(&principal);
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.ce);
        // The settings file goes away before each case so that nothing stored by the previous one
        // leaks in. The connection and the catalogue, written by SetUp, go with it and have to be
        // stored again.
        QFile::remove(setari::fisier());
        ConnectionString.scrieText(conexiuneLocala);
        NomenclatorProduse.scrieText("True");
        for (const auto& [s, t] : c.stocate) s->scrieText(t);
        platitor(c.platitor);
        principal.stare.documentCuLinii = c.liniiInEditor;
        raspunsuri->afisate.clear();
        // Built only now, after the settings, the VAT status and the editor's state are in place,
        // since the filling reads them.
        frmOptiuni f;
        f.show();
        c.verifica(f);
        // Neither the filling nor the clicks made by the checks may show a message; the text of
        // the last one is printed if they do.
        EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
        // Leaves without saving, so the case ends with what it stored itself.
        f.reject();
    }
}

// The places the program's messages send the operator to mend a setting are there, under those names; the window's
// texts write paths with "/", as the program does.
TEST_F(FereastraOptiuni, LocurileNumiteDeMesajeExistaSiCaileAuSlash) {
    frmOptiuni f;
    f.show();
    // The node's text, the page index it must lead to, and a label expected on that page; a null
    // label means that only the page is checked.
    const struct {
        const char* pagina;
        int index;
        const char* eticheta;
    } locuri[] = {
        {"Facturi si chitante", 3, "Scadenta implicita:"},
        {"Setari casa de marcat", 11, "Cale fisier bon:"},
        {"Imprimanta", 1, nullptr},
    };
    for (const auto& l : locuri) {
        // Without a recursive flag findItems looks at top-level nodes only, so a result of exactly
        // one also proves that the name is not repeated there.
        const auto noduri = f.TreeView1->findItems(l.pagina, Qt::MatchExactly);
        ASSERT_EQ(noduri.size(), 1) << l.pagina;
        EXPECT_EQ(noduri[0]->data(0, Qt::UserRole).toInt(), l.index) << l.pagina;
        if (!l.eticheta) continue;
        bool gasita = false;
        for (const QLabel* e : f.fraOptiuni[l.index]->findChildren<QLabel*>())
            gasita = gasita || e->text() == l.eticheta;
        EXPECT_TRUE(gasita) << l.eticheta;
    }
    for (const QLabel* e : f.findChildren<QLabel*>()) EXPECT_FALSE(e->text().contains('\\')) << e->text().toStdString();
    f.reject();
}

TEST_F(FereastraOptiuni, AvertizareaDATECSDoarLaParasireaDeCatreUtilizator) {
    CasaMarcat.scrieText("DATECS (maxim 6 clase de TVA)");
    frmOptiuni f;
    f.show();
    f.activateWindow();
    // Focus events are delivered only in an active window, and the warning depends on the list
    // losing focus. Without this wait the test could find no message for the wrong reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << "filling warns of nothing";
    // The page has to be shown first, because a widget on a hidden page cannot take the focus.
    f.arataPagina(11);
    f.cmbTipCasaMarcat->setFocus(Qt::TabFocusReason);
    f.txtCaleBon->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->afisate[0].text,
              "Pentru a evita eventuale erori de calcul, va rugam sa alegeti optiunea INTRODUCERE CU TVA\r\n"
              "din ramura Preturi cu/fara TVA si setati precizia de calcul la 2 zecimale!");
    EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Atentie);
    // The same way of leaving the list, now with another brand selected: the count stays at 1, so
    // the warning depends on the brand and not on the focus alone.
    f.cmbTipCasaMarcat->setCurrentIndex(1);  // PARTNER
    f.cmbTipCasaMarcat->setFocus(Qt::TabFocusReason);
    f.txtCaleBon->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(raspunsuri->afisate.size(), 1);
    f.reject();
}

TEST_F(FereastraOptiuni, DeschisSiSalvatNeschimbatSiNormalizarileLaParasire) {
    RaportMargineSus.scrieText("851");
    ZileScadenta.scrieText("30");
    MailPort.scrieText("587");
    MailSSL.scrieText("True");
    {
        frmOptiuni f;
        f.show();
        EXPECT_TRUE(f.optFactura->isChecked()) << "a layout never saved shows one invoice per page";
        f.cmdSalveaza->click();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    // The layout was never stored, so the save writes what the window showed for it. Both settings
    // are checked, since the layout is kept as separate True/False texts.
    EXPECT_EQ(TiparireFacturaSimpla.text(), "True");
    EXPECT_EQ(TiparireFacturaFactura.text(), "False") << "an untouched save keeps one invoice per page";
    // The margin survives the trip through whole millimetres: 851 is shown as 15, and 15 x 56.7 =
    // 850.5 is rounded back up to 851.
    EXPECT_EQ(RaportMargineSus.text(), "851");
    EXPECT_EQ(ZileScadenta.text(), "30");
    EXPECT_EQ(MailPort.text(), "587");
    EXPECT_EQ(ModLucru.text(), "Local");
    EXPECT_EQ(ConnectionString.text(), conexiuneLocala);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << "no restart notice: nothing of the network changed";
    // the dialog saves what the model would: a second unchanged showing changes no stored text
    const auto inainte = toateSetarile();
    {
        frmOptiuni f;
        f.show();
        // What the controls give back must equal what the model reads from the settings; a
        // difference would mean that merely opening and saving changes a value.
        EXPECT_EQ(f.valori(), modOptiuni::citeste());
        f.cmdSalveaza->click();
    }
    EXPECT_EQ(toateSetarile(), inainte);

    frmOptiuni f;
    f.show();
    // The sign is dropped, halves go up and text counts as 0: "-7" becomes 7 and "12.5" becomes
    // 13, where rounding halves to even would give 12.
    for (auto [text, rez] : std::initializer_list<std::pair<const char*, const char*>>{
             {"abc", "0"}, {"", "0"}, {"-7", "7"}, {"12.5", "13"}}) {
        f.txtSus->setText(text);
        // setText does not emit editingFinished, which normally comes from Enter or from leaving
        // the box, so the test emits it to run the normalisation.
        emit f.txtSus->editingFinished();
        EXPECT_EQ(f.txtSus->text(), rez) << text;
    }
    // Trailing words are ignored too: "-14.5 zile" is read as -14.5, loses its sign and rounds to
    // 15.
    f.txtScadentaImplicita->setText("-14.5 zile");
    emit f.txtScadentaImplicita->editingFinished();
    EXPECT_EQ(f.txtScadentaImplicita->text(), "15");
    f.txtSus->setText("12");
    f.cmbZecimale->setCurrentText("5");
    f.optNomenclatorInactiv->setChecked(true);
    f.cmdSalveaza->click();
    // 12 x 56.7 = 680.4, stored as 680.
    EXPECT_EQ(RaportMargineSus.text(), "680");
    EXPECT_EQ(ZileScadenta.text(), "15");
    EXPECT_EQ(NomenclatorProduse.text(), "True");
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->afisate[0].text, "Tarvelo Stocuri nu poate opera fara nomenclatorul de produse activat!");
    // The chosen number of decimals reaches the running session at the save, and the rounding step
    // follows from it: 5 decimals give 0.00001.
    EXPECT_EQ(sesiune().precizie(), 5);
    EXPECT_DOUBLE_EQ(sesiune().pasRotunjire(), 0.00001);
}

TEST_F(FereastraOptiuni, ReteaSchimbataAnuntaRestartul) {
    frmOptiuni f;
    f.show();
    f.cmbModLucru->setCurrentText("Retea");
    f.txtIP->setText("srv");
    f.txtPort->setText("3050");
    f.txtCale->setText("D:\\baze");
    f.cmdSalveaza->click();
    // The typed folder gets \date.fdb added and srv/3050: put before it; the driver, the user and
    // the client library stay as they were.
    EXPECT_EQ(ConnectionString.text(),
              "DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=masterkey;DBNAME=srv/3050:D:\\baze\\date.fdb;"
              "CLIENT=fbclient.dll");
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->afisate[0].text,
              "Daca ati efectuat modificari la optiunile de retea va rugam sa restartati programul!");
}

TEST_F(FereastraOptiuni, SalvareEsuataLasaFereastraDeschisa) {
    ZileScadenta.scrieText("30");
    frmOptiuni f;
    f.show();
    f.txtScadentaImplicita->setText("45");
    // the settings file cannot be read any more: no write can go through
    const QByteArray continut = [] {
        QFile fi(setari::fisier());
        fi.open(QIODevice::ReadOnly);
        return fi.readAll();
    }();
    ASSERT_TRUE(QFile::remove(setari::fisier()));
    // A folder under the settings file's own name makes opening it fail, whatever rights the test
    // runs with.
    ASSERT_TRUE(QDir().mkdir(setari::fisier()));
    f.cmdSalveaza->click();
    // After a failed save the window must stay open with the typed 45, so that the operator can
    // try again without typing it anew.
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.txtScadentaImplicita->text(), "45");
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->afisate[0].text.startsWith("Eroare salvare optiuni: \r\n"))
        << raspunsuri->ultimulText().toStdString();
    ASSERT_TRUE(QDir().rmdir(setari::fisier()));
    QFile fi(setari::fisier());
    ASSERT_TRUE(fi.open(QIODevice::WriteOnly));
    fi.write(continut);
    fi.close();
    // With the file back the setting still reads 30: the value refused by the failed save did not
    // slip through. The second click then stores 45 from the same window.
    EXPECT_EQ(ZileScadenta.text(), "30");
    f.cmdSalveaza->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(ZileScadenta.text(), "45");
}

TEST_F(FereastraOptiuni, ImprimantaSchimbataSeStocheazaLaSalvareSiSeAnuleazaLaRenuntare) {
    ImprimanteFalse imp;
    imp.lista = {imprimanta("Birou"), imprimanta("Etaj")};
    modImprimanta::instaleazaServiciu(&imp);
    ImprimantaNume.scrieText("Birou");
    // Makes the stored "Birou" the current printer. The service and the stored name must both be
    // in place before this call.
    modGeneral::incarcaImprimanta();
    imp.raspunsDialog = imprimanta("Etaj");
    {
        frmOptiuni f;
        f.show();
        EXPECT_EQ(f.lblImprimanta->text(), "Birou");
        f.cmdSchimbaImprimanta->click();
        EXPECT_EQ(f.lblImprimanta->text(), "Etaj");
        // The change applies to the running program at once, before any save. That is why a cancel
        // has to put the former printer back and not merely skip the storing.
        EXPECT_EQ(modImprimanta::imprimantaCurenta()->nume, "Etaj");
        f.cmdAnuleaza->click();
    }
    EXPECT_EQ(modImprimanta::imprimantaCurenta()->nume, "Birou");
    EXPECT_EQ(ImprimantaNume.text(), "Birou");
    {
        frmOptiuni f;
        f.show();
        f.cmdSchimbaImprimanta->click();
        f.cmdSalveaza->click();
    }
    EXPECT_EQ(ImprimantaNume.text(), "Etaj");
    EXPECT_EQ(modImprimanta::imprimantaCurenta()->nume, "Etaj");
}

TEST_F(FereastraOptiuni, FisierulDeSetariServer) {
    ModLucru.scrieText("Retea");
    // Writes a file into the test's folder in binary mode, so the line endings stay exactly as
    // given, and returns its path for the next file dialog.
    auto scrie = [this](const QString& nume, const QByteArray& b) {
        QFile fi(cale(nume));
        fi.open(QIODevice::WriteOnly);
        fi.write(b);
        return fi.fileName();
    };
    frmOptiuni f;
    f.show();
    // The first three lines are the server, the port and the folder; the fourth is there to show
    // that further lines are ignored.
    raspunsuri->fisier(scrie("bun.ini", "10.0.0.5\r\n3051\r\n/srv/baze\r\nignorat\r\n"));
    f.cmdSetariServer->click();
    EXPECT_EQ(f.txtIP->text(), "10.0.0.5");
    EXPECT_EQ(f.txtPort->text(), "3051");
    EXPECT_EQ(f.txtCale->text(), "/srv/baze");
    ASSERT_EQ(raspunsuri->cereri.size(), 1);
    EXPECT_EQ(raspunsuri->cereri[0].titlu, "Alegeti un fisier INI...");
    // Two lines only, so the whole file is refused: even the address it does contain must not
    // reach the window.
    raspunsuri->fisier(scrie("scurt.ini", "altul\n3052\n"));
    f.cmdSetariServer->click();
    EXPECT_EQ(f.txtIP->text(), "10.0.0.5") << "a refused file changes nothing";
    EXPECT_EQ(raspunsuri->ultimulText(), "Fisierul " + cale("scurt.ini") +
                                             " trebuie sa contina pe primele trei randuri adresa serverului, portul "
                                             "si folderul bazei de date!");
    // a blank port line is a line missing, never the default port over the one typed
    raspunsuri->fisier(scrie("faraport.ini", "altul\r\n\r\n/srv/alta\r\n"));
    f.cmdSetariServer->click();
    EXPECT_EQ(f.txtPort->text(), "3051");
    EXPECT_EQ(f.txtIP->text(), "10.0.0.5");
    EXPECT_TRUE(
        raspunsuri->ultimulText().endsWith("trebuie sa contina pe primele trei randuri adresa serverului, "
                                           "portul si folderul bazei de date!"));
    // No file was queued for this click, so the dialog answers as cancelled and the boxes keep
    // their values.
    f.cmdSetariServer->click();  // cancelled
    EXPECT_EQ(f.txtIP->text(), "10.0.0.5");
    f.reject();
}

}  // namespace

// The catalogue on: a save after the prices' VAT mode was changed, by a click or by the keys, warns of nothing.
TEST_F(FereastraOptiuni, PreturileCuSauFaraTvaNuAvertizeazaDeNomenclator) {
    for (const bool taste : {false, true}) {
        // Stored again on each pass, because the save of the first one leaves "False" behind.
        PreturiFaraTva.scrieText("True");
        frmOptiuni f;
        f.show();
        ASSERT_TRUE(f.optNomenclatorActiv->isChecked());
        f.arataPagina(8);
        f.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
        if (taste) {
            f.optFaraTva->setFocus();
            // In a group of radio buttons an arrow key moves both the focus and the choice, so
            // this selects the other VAT mode without a click.
            QTest::keyClick(f.optFaraTva, Qt::Key_Down);
        } else {
            // Aims near the left edge, at the button's mark: the middle of a wide radio button can
            // lie outside the part that reacts to clicks.
            QTest::mouseClick(f.optCuTva, Qt::LeftButton, {}, QPoint(6, f.optCuTva->height() / 2));
        }
        ASSERT_TRUE(f.optCuTva->isChecked())
            << taste << " focus "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-")
            << f.optNomenclatorInactiv->isChecked() << f.optFaraTva->isChecked();
        // Only messages of the save itself count, so earlier ones are dropped first.
        raspunsuri->afisate.clear();
        f.cmdSalveaza->click();
        EXPECT_FALSE(raspunsuri->aAfisat("nomenclatorul de produse")) << taste;
        EXPECT_EQ(PreturiFaraTva.text(), "False");
        EXPECT_EQ(NomenclatorProduse.text(), "True");
    }
}

// The catalogue cannot be switched off: the save warns when INACTIV is the stored setting or the operator's choice in
// this showing, never at a new installation's first save, where the setting is not stored yet and INACTIV is only what
// the dialog shows for it. Every save stores "True".
TEST_F(FereastraOptiuni, AvertismentulNomenclatoruluiNumaiCandINACTIVEsteAlesSauStocat) {
    struct Caz {
        const char* stocat;
        bool alegeInactiv;
        bool avertizat;
    };
    // The stored text, whether the operator picks INACTIV, and whether a warning is due. "False"
    // warns without a click, while "True" warns only after one.
    for (const Caz& c : {Caz{"", false, false}, Caz{"", true, true}, Caz{"False", false, true},
                         Caz{"True", false, false}, Caz{"True", true, true}}) {
        SCOPED_TRACE(std::string(c.stocat) + (c.alegeInactiv ? " / INACTIV ales" : ""));
        NomenclatorProduse.scrieText(c.stocat);
        raspunsuri->afisate.clear();
        frmOptiuni f;
        f.show();
        if (c.alegeInactiv) {
            // Clicking a button that is already checked changes nothing, and INACTIV may be the
            // one shown at opening. Going through ACTIV first makes the second click a real choice
            // in every case.
            f.optNomenclatorActiv->click();
            f.optNomenclatorInactiv->click();
        }
        f.cmdSalveaza->click();
        EXPECT_EQ(raspunsuri->aAfisat(modOptiuni::mesajNomenclator), c.avertizat);
        EXPECT_EQ(NomenclatorProduse.text(), "True");
    }
}

/*
 * Checks the keyboard habits of dialogs, small-screen placement, the wait cursor and the file,
 * session, log and XML helpers against real widgets and files. The keyboard tests share one dialog
 * whose controls are built in a known order, then send keys to whichever control has focus and
 * look at where focus, selection and text end up. The helper tests work in a test folder, with the
 * clock set by hand and message or file dialogs answered through raspunsuri. An answer must be
 * queued before the call that asks for it, and what was shown or asked is read afterwards.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include "core/ceas.h"
#include "core/clepsidra.h"
#include "core/eroare.h"
#include "core/iesire.h"
#include "core/sesiune.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "testsupport/mediutest.h"
#include "ui/tastatura.h"
#include "ui/txtdata.h"

using namespace modGeneral;

namespace {
// Writing nothing counts as success, since 0 bytes written equals a size of 0; a file that cannot
// be opened gives false before any write. The file closes on return, so the code under test can
// open it at once.
bool scrieFisier(const QString& cale, const QByteArray& continut) {
    QFile f(cale);
    return f.open(QIODevice::WriteOnly) && f.write(continut) == continut.size();
}
}  // namespace

// A dialog with the kinds of controls the windows use, the keyboard habits applied.
class ObiceiuriFereastra : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        auto* l = new QVBoxLayout(&dialog);
        // Qt's default Tab order is the order in which the children are created, so creating these
        // in another order changes the path the Enter tests walk: name, county, check box, spin
        // box, date, list, button.
        txtNume = new QLineEdit("abc", &dialog);
        cmbJudet = new QComboBox(&dialog);
        cmbJudet->setEditable(true);
        cmbJudet->addItems({"Alba", "Arad"});
        chkTva = new QCheckBox("TVA", &dialog);
        spnZile = new QSpinBox(&dialog);
        txtData = new CasetaData(&dialog);
        cmbLista = new QComboBox(&dialog);
        cmbLista->addItems({"unu", "doi"});
        cmdSalveaza = new QPushButton("Salveaza", &dialog);
        cmdSalveaza->setDefault(true);
        for (QWidget* w :
             {static_cast<QWidget*>(txtNume), static_cast<QWidget*>(cmbJudet), static_cast<QWidget*>(chkTva),
              static_cast<QWidget*>(spnZile), static_cast<QWidget*>(txtData), static_cast<QWidget*>(cmbLista),
              static_cast<QWidget*>(cmdSalveaza)})
            l->addWidget(w);
        // Registered before the habits are applied; on this one combo Enter opens the list instead
        // of moving on.
        deschideListaLaEnter(cmbLista);
        aplicaObiceiuriTastatura(&dialog);
        aplicaObiceiuriTastatura(&dialog);  // a second call filters nothing twice
        dialog.show();
        // hasFocus() is true only in the active window, so the dialog must be exposed and
        // activated, and the pending events processed, before a test relies on focus.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        dialog.activateWindow();
        txtNume->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }
    // An open list is a window of its own, so it is closed here even when a test stopped halfway.
    void TearDown() override {
        cmbLista->hidePopup();
        MediuTest::TearDown();
    }
    // The target is looked up at each press, so repeated calls follow the focus from field to
    // field.
    static void enter() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }

    // Owns the controls below, which are its children; the pointers are never deleted by hand.
    QDialog dialog;
    QLineEdit* txtNume = nullptr;
    QComboBox* cmbJudet = nullptr;
    QCheckBox* chkTva = nullptr;
    QSpinBox* spnZile = nullptr;
    CasetaData* txtData = nullptr;
    QComboBox* cmbLista = nullptr;
    QPushButton* cmdSalveaza = nullptr;
};

TEST_F(ObiceiuriFereastra, EnterTreceLaCampulUrmatorCaTab) {
    ASSERT_TRUE(txtNume->hasFocus());
    enter();
    EXPECT_TRUE(cmbJudet->hasFocus());
    // The combo starts on "Alba". Entering it must select that text, or the typed letters would be
    // added to it instead of replacing it.
    QTest::keyClicks(QApplication::focusWidget(), "Bihor");
    enter();
    EXPECT_TRUE(chkTva->hasFocus());
    EXPECT_EQ(cmbJudet->currentText(), "Bihor");
    enter();
    EXPECT_TRUE(spnZile->hasFocus());
    EXPECT_FALSE(chkTva->isChecked());
    enter();
    EXPECT_TRUE(txtData->hasFocus());
    QTest::keyClicks(txtData, "0102");
    // Set before Enter because the completion takes the missing year from this clock: "0102"
    // becomes 01/02/2024.
    ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(9, 0)));
    enter();  // the date box completes itself, then moves on
    EXPECT_EQ(txtData->textData(), "01/02/2024");
    EXPECT_TRUE(cmbLista->hasFocus());
    // Enter never reached the dialog's default button
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), 0);
}

TEST_F(ObiceiuriFereastra, ComboCuListaLaEnterSiF4) {
    cmbLista->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    enter();
    EXPECT_TRUE(cmbLista->view()->isVisible());
    cmbLista->hidePopup();
    EXPECT_TRUE(cmbLista->hasFocus());
    QTest::keyClick(cmbLista, Qt::Key_F4);
    EXPECT_TRUE(cmbLista->view()->isVisible());
    cmbLista->hidePopup();
    cmbJudet->setFocus(Qt::TabFocusReason);
    // This combo was not registered for Enter, so its list is opened by a direct call.
    deschideLista(cmbJudet);
    EXPECT_TRUE(cmbJudet->view()->isVisible());
    cmbJudet->hidePopup();
}

TEST_F(ObiceiuriFereastra, IntrareaInCampSelecteazaTotTextul) {
    enter();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // Lets queued events run, so that a selection made just after the focus event is in place
    // before it is checked.
    QTest::qWait(0);
    ASSERT_TRUE(txtNume->hasFocus());
    EXPECT_EQ(txtNume->selectedText(), "abc");
    QTest::keyClicks(txtNume, "xyz");
    EXPECT_EQ(txtNume->text(), "xyz");

    // a field that handles Enter itself (a search box) keeps Enter but still selects on entry
    txtNume->setProperty(proprietateEnterPropriu, true);
    int cautari = 0;
    QObject::connect(txtNume, &QLineEdit::returnPressed, [&] { ++cautari; });
    // Focus has to leave first: setFocus on a field that already has it sends no new focus event.
    cmbJudet->setFocus(Qt::TabFocusReason);
    txtNume->setFocus(Qt::MouseFocusReason);  // the line edit itself selects only on Tab
    QTest::qWait(0);
    EXPECT_EQ(txtNume->selectedText(), "xyz");
    enter();
    EXPECT_EQ(cautari, 1);
    EXPECT_TRUE(txtNume->hasFocus());

    // focus coming back from a closed list or another window leaves the half-typed text alone
    for (const Qt::FocusReason motiv : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        // The cursor is put in the middle of the text with nothing selected, so either a selection
        // or a moved cursor would show.
        txtNume->setText("abc");
        txtNume->setCursorPosition(2);
        QFocusEvent revenire(QEvent::FocusIn, motiv);
        QApplication::sendEvent(txtNume, &revenire);
        QTest::qWait(0);
        EXPECT_EQ(txtNume->selectedText(), "") << motiv;
        EXPECT_EQ(txtNume->cursorPosition(), 2) << motiv;
    }

    spnZile->setValue(30);
    spnZile->setFocus(Qt::TabFocusReason);
    QTest::qWait(0);
    // The default range ends at 99, so if 30 were not selected, the digits added to it would be
    // refused and the value would stay 30.
    QTest::keyClicks(spnZile, "45");
    EXPECT_EQ(spnZile->value(), 45);
}

TEST_F(ObiceiuriFereastra, TastaTrimisa) {
    trimiteTasta(tasta::Tab, false);  // a release alone moves nothing
    EXPECT_TRUE(txtNume->hasFocus());
    trimiteTasta(tasta::Tab, true);
    EXPECT_TRUE(cmbJudet->hasFocus());
    selecteazaTot(cmbJudet);
    EXPECT_EQ(cmbJudet->lineEdit()->selectedText(), "Alba");
}

TEST(Sistem, EcranMicSiClepsidra) {
    // Small means both width under 1024 and height under 768: 1024x600 fails on width, 1023x768 on
    // height.
    EXPECT_FALSE(esteEcranMic({1024, 600}));
    EXPECT_TRUE(esteEcranMic({800, 600}));
    EXPECT_TRUE(esteEcranMic({1023, 767}));
    EXPECT_FALSE(esteEcranMic({1023, 768}));
    QWidget w;
    w.move(100, 120);
    aliniazaEcranMic(&w, {1024, 600});
    EXPECT_EQ(w.pos(), QPoint(100, 120));
    aliniazaSusEcranMic(&w, {800, 600});
    EXPECT_EQ(w.pos(), QPoint(100, 0));
    aliniazaEcranMic(&w, {800, 600});
    EXPECT_EQ(w.pos(), QPoint(0, 0));

    // Qt stacks override cursors, so after two shows a single hide must still leave none behind.
    arataClepsidra();
    arataClepsidra();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ascundeClepsidra();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // The series is trimmed; the last flag gives a title without any series.
    EXPECT_EQ(titluSerie("  FCT ", false, false), "Factura seria FCT");
    EXPECT_EQ(titluSerie("AVZ", true, false), "Aviz seria AVZ");
    EXPECT_EQ(titluSerie("FCT", false, true), "Bon fiscal");
}

// A name apart from Sistem, because gtest does not allow TEST and TEST_F in the same suite.
class SistemMediu : public MediuTest {};

TEST_F(SistemMediu, FisiereSiDirectoare) {
    QDir().mkpath(cale("rpt"));
    ASSERT_TRUE(scrieFisier(cale("rpt/rpt_Chitanta.dat"), ""));
    EXPECT_TRUE(existaFisier("rpt\\RPT_chitanta.dat"));  // empty file, Windows-style name
    EXPECT_TRUE(existaFisier(cale("rpt/rpt_Chitanta.dat")));
    EXPECT_FALSE(existaFisier("rpt\\lipsa.dat"));
    EXPECT_FALSE(existaFisier("rpt"));  // a folder has no length
    EXPECT_FALSE(existaFisier(""));

    verificaFisierObligatoriu("rpt\\rpt_Chitanta.dat");
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    // The fatal path ends in an exception, which lets the test go on and read the message; the
    // name is shown as it was passed.
    EXPECT_THROW(verificaFisierObligatoriu("rpt\\lipsa.dat"), iesire::ProgramTerminat);
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->afisate[0].text, "Eroare fatala - lipsa fisier rpt\\lipsa.dat");
    EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic);

    creeazaDirector("");
    creeazaDirector("export");
    EXPECT_TRUE(QFileInfo(cale("export")).isDir());
    creeazaDirector("export");                                    // already there
    EXPECT_THROW(creeazaDirector("nu\\exista\\export"), Eroare);  // only the last level is made
}

TEST_F(SistemMediu, DialoguriDeFisier) {
    const QString filtru = adaugaFiltru("", "Toate");
    // Each filter entry is a name and a pattern, both ended by a null character; the pattern
    // defaults to *.*.
    EXPECT_EQ(filtru, QString("Toate") + QChar(0) + "*.*" + QChar(0));
    EXPECT_EQ(taieLaNul("abc"), "abc");
    EXPECT_EQ(taieLaNul(QString("abc") + QChar(0) + "def"), "abc");

    const QString ini = adaugaFiltru(filtru, "Fisiere de initializare (*.INI)", "*.ini");
    raspunsuri->fisier("/tmp/x.ini");
    // The index counts from 1, so 2 puts the INI entry first in the dialog's list. The pattern in
    // brackets comes from the entry's pattern, hence *.ini and not the *.INI of its name.
    EXPECT_EQ(alegeFisier({}, ini, 2, {}, {}, "Alegeti un fisier INI..."), "/tmp/x.ini");
    ASSERT_EQ(raspunsuri->cereri.size(), 1);
    EXPECT_EQ(raspunsuri->cereri[0].filtru, "Fisiere de initializare (*.ini);;Toate (*.*)");
    EXPECT_EQ(raspunsuri->cereri[0].titlu, "Alegeti un fisier INI...");
    EXPECT_EQ(raspunsuri->cereri[0].tip, mesaje::CerereFisier::Deschide);

    EXPECT_EQ(alegeFisier(folder(), ini), "");  // cancelled
    raspunsuri->fisier(cale("export"));
    // The last argument, false, asks for a save dialog; the chosen name has no extension, so "xls"
    // is added.
    EXPECT_EQ(alegeFisier({}, adaugaFiltru("", "Excel", "*.xls;*.xlsx"), 1, "xls", "clienti", {}, false),
              cale("export.xls"));
    EXPECT_EQ(raspunsuri->cereri.last().filtru, "Excel (*.xls *.xlsx)");
    EXPECT_EQ(raspunsuri->cereri.last().tip, mesaje::CerereFisier::Salveaza);
    EXPECT_EQ(raspunsuri->cereri.last().numeInitial, "clienti");
}

TEST_F(SistemMediu, FurnizorActivSiLimba) {
    // The session is shared, so a firm left in it would change the first answer. The result is 1
    // when there is no firm, 0 when there is one.
    sesiune().golesteFirma();
    EXPECT_EQ(faraFurnizorActiv(), 1);
    EXPECT_TRUE(
        raspunsuri->aAfisat("Nu exista furnizor activ. Adaugati un furnizor sau selectati un furnizor de lucru!"));
    Sesiune::Firma f;
    f.id = 3;
    sesiune().seteazaFirma(f);
    EXPECT_EQ(faraFurnizorActiv(), 0) << "the firm the session holds";
    // Still the one message from the first call: finding a firm shows nothing.
    EXPECT_EQ(raspunsuri->afisate.size(), 1);
    sesiune().golesteFirma();
    EXPECT_EQ(faraFurnizorActiv(), 1);

    EXPECT_EQ(getLimbaDocument(), 0);
    ASSERT_TRUE(tabelsetari::LimbaDocument.scrieText("2"));
    EXPECT_EQ(getLimbaDocument(), 2);
    ASSERT_TRUE(tabelsetari::LimbaDocument.scrieText(""));
    EXPECT_EQ(getLimbaDocument(), 0);
    ASSERT_TRUE(tabelsetari::LimbaDocument.scrieText("99999999999"));  // too large to convert
    EXPECT_EQ(getLimbaDocument(), 0);
}

TEST_F(SistemMediu, OraExactaSiJurnal) {
    // Milliseconds are padded to two digits only: 7 gives "07", while 123 stays whole.
    ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(9, 5, 7, 7)));
    EXPECT_EQ(getOraExacta(), "09:05:07:07");
    ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(9, 5, 7, 123)));
    EXPECT_EQ(getOraExacta(), "09:05:07:123");

    // True starts the file anew, false appends to it, which is why "pas 3" later stands alone.
    scrieJurnal("curs.txt", "pas 1", true);
    scrieJurnal("curs.txt", "pas 2", false);
    QFile f(cale("curs.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "pas 1: 09:05:07:123\r\npas 2: 09:05:07:123\r\n");
    // A QFile that is still open cannot be opened again, and the next read must see the new
    // content.
    f.close();
    scrieJurnal("curs.txt", "pas 3", true);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "pas 3: 09:05:07:123\r\n");
    EXPECT_THROW(scrieJurnal("lipsa/curs.txt", "x", true), Eroare);
}

TEST_F(SistemMediu, IncarcaXml) {
    ASSERT_TRUE(scrieFisier(cale("curs.xml"),
                            "<DataSet><Body><Cube><Rate currency=\"EUR\">4.97</Rate></Cube></Body></DataSet>"));
    // Body is never closed, so the file can be read but is not well-formed, and loading must fail.
    ASSERT_TRUE(scrieFisier(cale("rau.xml"), "<DataSet><Body></DataSet>"));
    QByteArray xml;
    EXPECT_TRUE(incarcaXml("CURS.xml", xml));
    EXPECT_TRUE(xml.contains("4.97"));
    EXPECT_FALSE(incarcaXml("rau.xml", xml));
    EXPECT_FALSE(incarcaXml("lipsa.xml", xml));
    EXPECT_FALSE(incarcaXml("http://127.0.0.1:1/cursbnr.php", xml));  // nothing listens there
}

/*
 * Drives the invoice editor inside the main window with simulated keys, clicks and focus moves,
 * then checks the boxes, the messages and the stored rows. Each test opens the editor with
 * porneste(), writing first any setting or row that must be there at start, and reaches the
 * widgets through ed().controale(). Message boxes are answered by the scripted object in
 * raspunsuri, which records them in afisate and the waits in asteptari, so tests compare those
 * records around an action. Rows inserted after the start show up in the pick lists only after a
 * reload call such as incarcaClienti() or incarcaGestiuni().
 */
#include <sys/stat.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include "catalogue/modCursBNR.h"
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "editor/frmAlteInfo.h"
#include "editor/socluriEditor.h"
#include "partners/modFurnizori.h"
#include "program/inregistrare.h"
#include "program/tests/editormain.h"
#include "shell/tests/mediumain.h"
#include "testsupport/documenttest.h"
#include "testsupport/lainstructiune.h"
#include "testsupport/mutatii.h"
#include "testsupport/randuri.h"
#include "testsupport/statie.h"
#include "ui/balon.h"
#include "ui/comenzi.h"
#include "ui/txtdata.h"

// The editor's fields, hints, currency labels and extra text on the real main window.
class CampuriInMain : public EditorInMainActiv {
protected:
    // Enters the field, types over its text and leaves it with Enter.
    void tasteaza(QWidget* w, const QString& text) {
        // Taking the focus also leaves the previous field, so that field's check runs here and may
        // refuse to let go. Ctrl+A makes the typed text replace the old one. With an empty text no
        // character is sent, so the old content stays and only Enter is pressed.
        w->setFocus();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        if (!text.isEmpty()) QTest::keyClicks(w, text);
        QTest::keyClick(w, Qt::Key_Return);
    }
};

// Leaving a field either normalises its text, puts back a usable value or refuses it with a
// message. The cases run in order on one editor, so each starts from what the previous one left
// behind.
TEST_F(CampuriInMain, RegulileCampurilorLaParasire) {
    porneste();
    // One case: the box, the text typed into it, the text it must hold after Enter, and the
    // message expected.
    struct Caz {
        QLineEdit* camp;
        const char* tastat;
        const char* ramas;
        const char* mesaj;  // "" none
    };
    const QString discount = "Eroare procent discount. Verificati valoarea introdusa (sa fie intre 0-100)!";
    // Order matters for the refused numbers: 0 and 2147483648 (one past the largest signed 32-bit
    // value) keep the focus in txtNumar, so a good number must follow before another box is tried.
    // Several results come from cutting: the transport text is upper-cased and kept to 20
    // characters, the series to 4, and the CNP is trimmed, then kept to 13 of its 14 digits. A
    // refused VAT rate of 7 goes back to 19.
    const QList<Caz> cazuri = {
        {ed().controale().txtNumar, "12abc", "12", ""},
        {ed().controale().txtNumar, "0", "0", "Numar incorect!"},
        {ed().controale().txtNumar, "2147483648", "2147483648",
         "Numar factura prea mare! Numarul maxim admis e 2147483647"},
        {ed().controale().txtNumar, "3", "3", ""},  // the focus stayed until a good number was typed
        {ed().controale().txtDiscount, "2,5", "2.00", ""},
        {ed().controale().txtDiscount, "101", "0",
         "Eroare procent discount. Verificati valoarea introdusa (sa fie intre 0-100)!"},
        {ed().controale().txtPenalizare, "0,15", "0.15", ""},
        {ed().controale().txtCantitate, "2,000", "2", ""},
        {ed().controale().txtCantitate, "2.5", "2.500", ""},
        {ed().controale().txtPret, "3,1", "3.10", ""},
        {ed().controale().txtCotaTVA, "7", "19", "Cota TVA nu este valida. Verificati valoarea introdusa!"},
        {ed().controale().txtCotaTVA, "9", "9", ""},
        {ed().controale().txtMijlocTransport, "b-12-xyz abcdefghijklmnop", "B-12-XYZ ABCDEFGHIJK", ""},
        {ed().controale().txtBISeria, "xbabcd", "XBAB", ""},
        {ed().controale().txtContract, "  C-1  ", "C-1", ""},
        {ed().controale().txtIntocmitNume, "ion popescu-radu", "Ion Popescu-Radu", ""},
        {ed().controale().txtIntocmitCNP, " 18001011234567 ", "1800101123456", ""},
    };
    for (const Caz& c : cazuri) {
        // The count is taken before typing because ultimulText() still returns an earlier case's
        // message. A case that must stay silent can be proved only by the count not growing.
        const int inainte = int(raspunsuri->afisate.size());
        tasteaza(c.camp, c.tastat);
        EXPECT_EQ(c.camp->text(), c.ramas) << c.tastat;
        if (*c.mesaj) {
            EXPECT_EQ(raspunsuri->ultimulText(), c.mesaj) << c.tastat;
        } else {
            EXPECT_EQ(raspunsuri->afisate.size(), inainte)
                << c.tastat << ": " << raspunsuri->ultimulText().toStdString();
        }
    }
    EXPECT_EQ(tabelsetari::CotaTVA.text(), "9") << "a valid rate becomes the default";
    EXPECT_EQ(ed().controale().cmbCotaTVAProdus->currentText(), "9");
    ed().controale().txtCotaTVA->setReadOnly(true);  // a firm without VAT: the box shows 0, locked
    ed().controale().txtCotaTVA->setText("0");
    // Moving the focus in and out runs the leave handling without any key. If that handling took
    // the locked 0 for an accepted rate, it would overwrite the default 9 stored by the last VAT
    // case.
    ed().controale().txtCotaTVA->setFocus();
    ed().controale().txtContract->setFocus();
    EXPECT_EQ(tabelsetari::CotaTVA.text(), "9") << "passing through the locked box changes no default";
    ed().controale().txtCotaTVA->setReadOnly(false);
    bd::Interogare f("select intocmitnume,intocmitcnp from furnizori where id=?", {idFirma});
    ASSERT_TRUE(f.next());
    EXPECT_EQ(f.text("intocmitnume"), "Ion Popescu-Radu") << "saved on the firm at once";
    EXPECT_EQ(f.text("intocmitcnp"), "1800101123456");
}

// The preparer's name and CNP go on the firm's row as their field is left, the row the fiscal receipt's counter and
// the suppliers window write too. Held by another desk, each write waits a bounded time with the wait shown, is cut
// with one warning box naming the cause and nothing in error.log, keeps nothing, and the editor goes on; once the row
// is free the next leave stores the name.
TEST_F(CampuriInMain, IntocmitorulPeFirmaTinutaAsteaptaLimitatSiSeReia) {
    porneste();
    // The wait limit is global to the database layer, so it is shortened to 2 seconds for this
    // test only. The guard puts the old value back even when an ASSERT returns early; otherwise
    // later tests would run with the short limit.
    const int vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 2;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    // Reads both columns fresh from the database as "name|CNP", so one comparison covers the two
    // of them. "?" stands for a firm row that was not found.
    const auto intocmitor = [&] {
        bd::Interogare f("select intocmitnume,intocmitcnp from furnizori where id=?", {idFirma});
        return f.next() ? f.text("intocmitnume") + "|" + f.text("intocmitcnp") : QString("?");
    };
    const QString inainte = intocmitor();
    // The size of the log is remembered here and compared at the end: a cut write that was logged
    // as an error would make the file grow.
    const qint64 jurnal = QFileInfo(cale("error.log")).size();
    // The held update touches only nrmaxbon, yet it blocks the name and the CNP as well, because
    // the lock is on the whole row and not on a column.
    RanduriTinute bonFiscal("update furnizori set nrmaxbon=coalesce(nrmaxbon,0)+1 where id=?", {idFirma});
    ASSERT_TRUE(bonFiscal.tine());
    const QList<std::pair<QLineEdit*, const char*>> campuri = {{ed().controale().txtIntocmitNume, "ion pop"},
                                                               {ed().controale().txtIntocmitCNP, "1800101123456"}};
    for (const auto& [camp, text] : campuri) {
        // Both records are emptied for each field, so the check for a single warning below counts
        // this field's messages and not those of the previous one.
        raspunsuri->afisate.clear();
        raspunsuri->asteptari.clear();
        tasteaza(camp, text);
        // The editor's write has to give up while the row is still held. Had the hold run out
        // first, the write could have gone through and the test would show nothing about the
        // limit.
        EXPECT_FALSE(bonFiscal.expirat()) << camp->objectName().toStdString() << " waited for the other desk";
        EXPECT_TRUE(taiereaSpusa(*raspunsuri, EroareDateOcupate().descriere, 1)) << camp->objectName().toStdString();
        if (!raspunsuri->afisate.isEmpty()) {
            EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Atentie);
        }
    }
    // Tab from the name onto the CNP while the wait box takes the window, as the real one does: the CNP loses the
    // focus inside the name's write, which is no leave of it; the name is told once
    {
        // This responder runs pas while the editor waits for the row. The step shows and activates
        // another window, lets the events be delivered, then gives the window back, so focus
        // changes arrive in the middle of the name's write.
        auto laAsteptare = std::make_unique<RaspunsLaAsteptare>();
        QWidget cutie;
        laAsteptare->pas = [&] {
            cutie.show();
            QApplication::setActiveWindow(&cutie);
            QCoreApplication::processEvents();
            cutie.hide();
            QApplication::setActiveWindow(&fereastra());
            QCoreApplication::processEvents();
        };
        // The new responder takes the place of the fixture's one, so its records start empty, and
        // the rest of the test reads from it too.
        raspunsuri = std::move(laAsteptare);
        QLineEdit* nume = ed().controale().txtIntocmitNume;
        nume->setFocus();
        QTest::keyClick(nume, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(nume, "ion pop");
        // Tab is used instead of tasteaza() because the target matters: the focus is already on
        // its way to the CNP when the name's write begins. A second warning here would mean that
        // the nested loss of focus was handled as a leave of its own.
        QTest::keyClick(nume, Qt::Key_Tab);
        EXPECT_TRUE(taiereaSpusa(*raspunsuri, EroareDateOcupate().descriere, 1));
        for (const mesaje::Mesaj& m : raspunsuri->afisate) {
            EXPECT_EQ(m.icon, mesaje::Icon::Atentie) << m.text.toStdString();
        }
        EXPECT_EQ(focus(), "txtIntocmitCNP");
        // the CNP left as the firm's row holds it writes nothing: no wait on the held row
        ed().controale().txtIntocmitCNP->setText(
            bd::scalar("select intocmitcnp from furnizori where id=?", {idFirma}).toString());
        raspunsuri->afisate.clear();
        raspunsuri->asteptari.clear();
        QTest::keyClick(ed().controale().txtIntocmitCNP, Qt::Key_Tab);
        EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
        EXPECT_TRUE(raspunsuri->asteptari.isEmpty());
    }
    EXPECT_EQ(intocmitor(), inainte) << "nothing kept";
    EXPECT_EQ(QFileInfo(cale("error.log")).size(), jurnal) << "a cut is no fault";
    // The box keeps the normalised name although the row was not changed, so the operator's typing
    // is not lost with the cut write.
    EXPECT_EQ(ed().controale().txtIntocmitNume->text(), "Ion Pop");
    raspunsuri->afisate.clear();
    tasteaza(ed().controale().txtContract, "C-2");
    EXPECT_EQ(ed().controale().txtContract->text(), "C-2") << "the editor takes the next field";

    bonFiscal.elibereaza();
    raspunsuri->asteptari.clear();
    tasteaza(ed().controale().txtIntocmitNume, "ana pop");
    EXPECT_TRUE(raspunsuri->asteptari.isEmpty());
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    // Only the part before the bar is compared, since the CNP was not typed again after the
    // release.
    EXPECT_TRUE(intocmitor().startsWith("Ana Pop|")) << intocmitor().toStdString();
}

// A number counts as used only against documents of the same kind and the same year. The three
// stored documents separate the cases: 5 is an invoice of 2026, 6 a proforma, 7 an invoice of
// 2025.
TEST_F(CampuriInMain, NumarulFolositSiDataDocumentului) {
    porneste();
    // The document date is fixed before any number is typed, because the check for a used number
    // depends on its year; with today's date the result would change from year to year.
    ed().controale().txtData->seteazaData(QDate(2026, 3, 5));
    documenttest::Document{.idFurnizor = idFirma, .numar = 5, .data = QDate(2026, 2, 1)}.scrie();
    documenttest::Document{.idFurnizor = idFirma, .numar = 6, .data = QDate(2026, 2, 1), .cod = CodTipAct::Proforma}
        .scrie();
    documenttest::Document{.idFurnizor = idFirma, .numar = 7, .data = QDate(2025, 2, 1)}.scrie();
    tasteaza(ed().controale().txtNumar, "5");
    EXPECT_EQ(
        raspunsuri->ultimulText(),
        "Exista factura/avizul cu numarul 5 inregistrata in data 01/02/2026.\r\nVerificati numarul documentului!");
    EXPECT_EQ(focus(), "txtNumar");
    // The expected value comes from the same numbering function, asked for the invoice family at
    // the document's date, so it follows the stored rows. The EXPECT_NE after it makes sure that
    // the refused 5 is not simply offered again.
    EXPECT_EQ(ed().controale().txtNumar->text(),
              QString::number(
                  modFurnizori::getNumarUrmator(idFirma, numerotare::Familie::Factura, QString(), QDate(2026, 3, 5))))
        << "the next free number";
    EXPECT_NE(ed().controale().txtNumar->text(), "5");
    const int mesaje = int(raspunsuri->afisate.size());
    tasteaza(ed().controale().txtNumar, "6");  // a proforma's number is free for an invoice
    tasteaza(ed().controale().txtNumar, "7");  // and so is last year's
    EXPECT_EQ(raspunsuri->afisate.size(), mesaje);

    // the due date follows the document date by ZileScadenta days; the shipping date follows too
    ed().controale().txtDataExpediere->seteazaData(QDate(2026, 3, 1));
    // The date is typed as bare digits, day, month, year. From 10 April 2026 the expected due date
    // is 10 May, that is 30 days later, and the shipping date leaves 1 March for the document's
    // own date.
    tasteaza(ed().controale().txtData, "10042026");
    EXPECT_EQ(ed().controale().txtScadenta->data(), QDate(2026, 5, 10));
    EXPECT_EQ(ed().controale().txtDataExpediere->data(), QDate(2026, 4, 10));
    // With the automatic due date off, moving the document to 11 April must leave 10 May in place;
    // following it would give 11 May.
    ed().scadentaAutomata = false;
    tasteaza(ed().controale().txtData, "11042026");
    EXPECT_EQ(ed().controale().txtScadenta->data(), QDate(2026, 5, 10));
    // a box without a date is refused and keeps the focus
    ed().controale().txtScadenta->goleste();
    ed().controale().txtScadenta->setFocus();
    ed().controale().txtContract->setFocus();
    EXPECT_EQ(raspunsuri->ultimulText(), "Verificati data introdusa!");
    EXPECT_EQ(focus(), "txtScadenta");
    ed().controale().txtScadenta->seteazaData(QDate(2026, 5, 1));
}

// While a reversal is being edited, the quantity may only shrink towards zero from the line's own
// -3. So -4 is refused as more than was sold, 2 is refused for its sign, and -2 passes as a
// partial reversal.
TEST_F(CampuriInMain, CantitateaUneiStornari) {
    porneste();
    editor::Linie l;
    l.produs = "Masa";
    l.cota = "19";
    l.um = "buc";
    l.cantitate = "-3";
    l.pret = "10.00";
    l.valoare = "-30.00";
    l.tva = "-5.70";
    ed().linii().adauga(l);
    ed().seteazaStornareInCurs(true);
    // Selecting the row and triggering the edit command loads the line into the entry boxes. The
    // reversal flag is already set by then, since the price box must be locked as soon as the line
    // is opened.
    ed().controale().grdProduse->setCurrentCell(0, 1);
    ed().controale().mnuModificaProdus->trigger();
    EXPECT_FALSE(ed().controale().txtPret->isEnabled()) << "a reversal keeps its price";
    for (const char* t : {"-4", "2"}) {
        tasteaza(ed().controale().txtCantitate, t);
        EXPECT_EQ(raspunsuri->ultimulText(), "Cantitatea introdusa e mai mare decat cea permisa pentru stornare!") << t;
        // A refused quantity is put back to -3, so the second refused value starts from the same
        // state as the first.
        EXPECT_EQ(ed().controale().txtCantitate->text(), "-3") << t;
    }
    const int mesaje = int(raspunsuri->afisate.size());
    tasteaza(ed().controale().txtCantitate, "-2");
    EXPECT_EQ(ed().controale().txtCantitate->text(), "-2");
    EXPECT_EQ(raspunsuri->afisate.size(), mesaje);
    ed().seteazaStornareInCurs(false);
}

// The balloon shows the client's last invoice at the current firm: the latest date wins, then the
// higher number on that date. For Alfa that is number 5 of 2 March, ahead of 4 (earlier), 3 (same
// date, lower number) and 9 (later, but issued by another firm).
TEST_F(CampuriInMain, BalonulClientuluiSiAlGestiunii) {
    porneste();
    const int alfa = randuri::client("Alfa", idFirma), beta = randuri::client("Beta", idFirma);
    const int alta = randuri::firma("Alta firma", {}, "ZZ");
    bd::executa("insert into monezi(nume,curs) values('EUR',5)");
    const int eur = modCursBNR::getIdMoneda("EUR");
    // Stores a document with a given total and no lines, and returns its id, so that each case
    // adds only the lines it needs through linie().
    auto factura = [&](int firma, int client, int tip, int numar, const char* data, double total, int moneda) {
        return documenttest::Document{.idFurnizor = firma,
                                      .idClient = client,
                                      .numar = numar,
                                      .data = QDate::fromString(QString::fromLatin1(data), Qt::ISODate),
                                      .platitor = false,
                                      .idMoneda = moneda,
                                      .cod = tip,
                                      .linii = {},
                                      .totaluri = documenttest::Document::total(total)}
            .scrie();
    };
    // lines stored out of their numbers' order, as an older release may have left them
    auto linie = [](int idFactura, int nr, const char* nume) {
        bd::executa("insert into facturiproduse(idfactura,nrcrt,produsdenumire,cantitate,pret) values(?,?,?,1,1)",
                    {idFactura, nr, QString(nume)});
    };
    linie(factura(idFirma, alfa, 1, 4, "2026-03-01", 10, 1), 1, "Vechi");
    const int f5 = factura(idFirma, alfa, 1, 5, "2026-03-02", 1234.5, eur);
    linie(f5, 2, "Scaun");
    linie(f5, 1, "Masa");
    linie(f5, 3, "Dulap");
    factura(idFirma, alfa, 1, 3, "2026-03-02", 10, 1);              // same date, a lower number
    linie(factura(alta, alfa, 1, 9, "2026-04-01", 99, 1), 1, "X");  // another firm's
    factura(idFirma, beta, 1, 1, "2026-01-01", 5, 1);               // a document without lines

    // The clients were inserted after the editor had started, so the box must be filled again
    // before one of them can be chosen. The same goes for Gama below.
    ed().antetEditor().incarcaClienti();
    ed().antetEditor().alegeClient(alfa);
    ASSERT_NE(ed().balonClient(), nullptr);
    CTooltip* b = ed().balonClient();
    EXPECT_EQ(b->title(), "Ultima factura pt Alfa");
    // The lines are listed by nrcrt and not in the order they were inserted (2, 1, 3), and the
    // total carries the document's own currency.
    EXPECT_EQ(b->text(),
              "Factura seria AB nr. 5 din 02/03/2026\r\n-----------------------\r\n1. Masa\r\n2. Scaun\r\n3. "
              "Dulap\r\n-----------------------\r\nTotal: 1234.5 EUR");
    EXPECT_EQ(b->style(), int(CTooltip::TTBalloon));
    EXPECT_TRUE(b->centered());
    EXPECT_EQ(b->backColor(), QColor(255, 255, 255));
    ed().antetEditor().alegeClient(beta);
    // An invoice that exists but has no lines gives the database error text, while a client
    // without invoices gets a text of its own; the two cases must not be merged.
    EXPECT_EQ(ed().balonClient()->text(), "Eroare in baza de date!");
    const int gama = randuri::client("Gama", idFirma);
    ed().antetEditor().incarcaClienti();
    ed().antetEditor().alegeClient(gama);
    EXPECT_EQ(ed().balonClient()->text(), "Nu exista facturi inregistrate pentru clientul selectat");
    EXPECT_EQ(ed().balonClient()->title(), "Ultima factura pt Gama");
    // a stored document being loaded does not rebuild it; leaving the box does
    ed().seteazaModificareInCurs(true);
    ed().antetEditor().alegeClient(alfa);
    EXPECT_EQ(ed().balonClient()->title(), "Ultima factura pt Gama");
    ed().controale().cmbClient->setFocus();
    ed().controale().txtContract->setFocus();
    EXPECT_EQ(ed().balonClient()->title(), "Ultima factura pt Alfa");
    ed().seteazaModificareInCurs(false);

    ed().afiseazaBalonGestiune();
    ASSERT_NE(ed().balonGestiune(), nullptr);
    EXPECT_EQ(ed().balonGestiune()->title(), "Selectati o gestiune din care se scade stocul");
    EXPECT_EQ(ed().balonGestiune()->text(),
              "Selectati gestiunea din care se vor scadea produsele din stoc.\r\nGestiunile se pot adauga/modifica din "
              "aplicatia Morvana.\r\n");
    EXPECT_EQ(ed().balonGestiune()->parentControl(), ed().controale().cmbGestiune);
}

// The note on a line's name tells which foreign price and rate its amount came from. It is checked
// first as a plain function over a table of currencies, then through a line added in the editor.
TEST_F(CampuriInMain, NotaDeCursSiEtichetaMonedei) {
    setari::scrie("ExplicatiiProdus", "True");
    porneste();
    bd::executa("insert into monezi(nume,curs) values('EUR',4.9)");
    bd::executa("insert into monezi(nume,curs) values('USD',4.9)");
    // Both currencies were inserted behind the running editor, so it is told to take them up
    // before one is chosen.
    socluEditor().moneziSchimbate();
    const int ron = modCursBNR::getIdMoneda("RON"), eur = modCursBNR::getIdMoneda("EUR"),
              usd = modCursBNR::getIdMoneda("USD");
    // One case: the document's currency and its rate, the line's currency, the row in the document
    // type box, the line's rate and name of currency, and the note expected.
    struct Caz {
        int curenta;
        double cursCurent;
        int linie;
        int tip;
        double curs;
        const char* moneda;
        const char* nota;
    };
    // When the document is in EUR and the line in RON, the rate is turned round: 1 / 4.9 = 0.2041.
    // EUR against USD gives no note, as both stand at 4.9 and the ratio is 1. Rows 5 and 6 of the
    // type box differ only in being a periodic invoice or not, and the periodic one carries no
    // note.
    const QList<Caz> cazuri = {
        {ron, 1, eur, 0, 4.9, "EUR", " (100.00 EUR | 1 EUR = 4.9 RON)"},
        {eur, 4.9, ron, 0, 1, "RON", " (100.00 RON | 1 RON = 0.2041 EUR)"},
        {eur, 4.9, usd, 0, 4.9, "USD", ""},
        {ron, 1, eur, 5, 4.9, "EUR", ""},
        {ron, 1, eur, 6, 4.9, "EUR", " (100.00 EUR | 1 EUR = 4.9 RON)"},
        {ron, 1, ron, 0, 1, "RON", ""},
    };
    for (const Caz& c : cazuri) {
        // notaCurs() is not given the document's currency or its rate, so the session must hold
        // them before each call.
        sesiune().seteazaMonedaCurenta(c.curenta, c.cursCurent);
        const bool periodica = ComboTip::tipLaRand(c.tip) == compus::Tip::FacturaPeriodica;
        EXPECT_EQ(editor::notaCurs(100, c.moneda, c.curs, c.linie == c.curenta, periodica), c.nota)
            << c.moneda << " " << c.tip;
    }
    // The loop leaves the session in the currency of its last case, so RON is set explicitly for
    // the live part. The new setting is taken up when the document type changes, hence the switch
    // of type after it.
    sesiune().seteazaMonedaCurenta(ron, 1);
    setari::scrie("PreturiFaraTva", "True");
    ed().controale().cmbTipAct->setCurrentIndex(1);
    ASSERT_TRUE(ed().preturiFaraTva());

    // a line priced in EUR is written in RON with the note; the currency box locks after it
    ed().intrare().alegeMoneda(eur);
    ed().controale().txtProdus->setText("Licenta");
    ed().controale().txtUM->setText("buc");
    ed().controale().txtCantitate->setText("1");
    ed().controale().txtPret->setText("100");
    ed().controale().cmdAdauga->click();
    ASSERT_EQ(ed().linii().document().numar(), 1);
    EXPECT_EQ(ed().linii().document().linie(0).produs, "Licenta (100.00 EUR | 1 EUR = 4.9 RON)");
    // 100 EUR at 4.9 makes 490.00 RON. The typed price is already without VAT under this setting,
    // so no tax is taken out of it.
    EXPECT_EQ(ed().linii().document().linie(0).pret, "490.00");

    // the labels open the currency window through their keys
    QStringList deschise;
    // The handlers registered under these keys only record the call, so the clicks open no window
    // and the order of the calls can be compared.
    comenzi::inregistreazaFereastra(comenzi::OptiuniMoneda, [&](QWidget*) { deschise << "curenta"; });
    comenzi::inregistreazaFereastra(comenzi::OptiuniMonedaEmitere, [&](QWidget*) { deschise << "emitere"; });
    QTest::mouseClick(ed().controale().txtMoneda, Qt::LeftButton);
    ed().controale().txtMonedaEmitere->show();
    QTest::mouseClick(ed().controale().txtMonedaEmitere, Qt::LeftButton);
    EXPECT_EQ(deschise, (QStringList{"curenta", "emitere"}));
    QTest::mouseMove(ed().controale().txtMoneda);
    // A move event without a pressed button is built and sent straight to the label, so its hover
    // handling runs whatever the platform does with the pointer moved above.
    QMouseEvent m(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ed().controale().txtMoneda, &m);
    EXPECT_EQ(ed().controale().txtMoneda->cursor().shape(), Qt::ForbiddenCursor) << "the grid holds lines";
    EXPECT_TRUE(ed().controale().txtMoneda->font().underline());
}

TEST_F(CampuriInMain, DiscountulPeFacturaSauPeProdus) {
    porneste();
    EXPECT_TRUE(ed().controale().txtDiscount->isEnabled());
    EXPECT_FALSE(ed().controale().txtDiscountProdus->isEnabled());
    // Writing the setting alone does not change the boxes; the change of document type after it
    // makes the editor read it and swap which discount box is enabled.
    setari::scrie("DiscountPerProdus", "True");
    ed().controale().cmbTipAct->setCurrentIndex(1);
    EXPECT_FALSE(ed().controale().txtDiscount->isEnabled());
    EXPECT_TRUE(ed().controale().txtDiscountProdus->isEnabled());
    ed().controale().cmbTipAct->setCurrentIndex(2);
    EXPECT_FALSE(ed().controale().txtDiscountProdus->isEnabled()) << "a delivery note has no line discounts";
    EXPECT_FALSE(ed().controale().lblDiscountProdus->isEnabled());
    ed().controale().cmbTipAct->setCurrentIndex(0);

    auto linie = [](const QString& nume, const QString& valoare) {
        editor::Linie l;
        l.produs = nume;
        l.cota = "19";
        l.um = "buc";
        l.cantitate = "1";
        l.pret = valoare;
        l.valoare = valoare;
        l.tva = "0.00";
        return l;
    };
    ed().linii().adauga(linie("Masa (10.00 EUR | 1 EUR = 5 RON)", "200.00"));
    ed().linii().adauga(linie("Scaun", "50.00"));
    ed().linii().adauga(linie("Dulap", "80.00"));
    const QStringList monezi{"RON", "EUR"};
    // Builds the base of a discount: the bare product name without a rate note, its value and its
    // VAT. The name thus differs from the one in the grid, which the lookup further down has to
    // cope with.
    auto baza = [](const QString& produs, double valoare, double tva) {
        editor::Linie l;
        l.produs = produs;
        l.valoare = editor::Suma::cu(valoare, 2);
        l.tva = editor::Suma::cu(tva, 2);
        return l;
    };
    // The last argument is the 1-based place of the new line, so 2 puts it right under its
    // product. 7.50% of 200 is 15, and the VAT to take off is 7.50% of 38, which is 2.85.
    ed().linii().adaugaDiscount(baza("Masa", 200, 38), "7.50", true, editor::Suma::cu(19, 0), monezi, 2);
    EXPECT_EQ(ed().controale().grdProduse->item(1, 1)->text(), "discount Masa (7.50%)");
    EXPECT_EQ(ed().controale().grdProduse->item(1, 8)->text(), "15");
    EXPECT_EQ(ed().controale().grdProduse->item(1, 10)->text(), "-2.85");
    // A product's discount is read from the line directly below it. The lines are now Masa, its
    // discount, Scaun, Dulap, so index 2 has another product under it and gives 0.
    EXPECT_DOUBLE_EQ(ed().linii().document().getDiscountProdus(0), 7.5)
        << "found although the line carries a rate note";
    EXPECT_DOUBLE_EQ(ed().linii().document().getDiscountProdus(3), 0) << "the last line: the next row is a total";
    EXPECT_DOUBLE_EQ(ed().linii().document().getDiscountProdus(2), 0);
    // an empty row opened in the middle moves the lines below it down
    ed().faLocGrid(3);
    ASSERT_EQ(ed().linii().document().numar(), 5);
    EXPECT_EQ(ed().controale().grdProduse->item(2, 1)->text(), "");
    EXPECT_EQ(ed().controale().grdProduse->item(3, 1)->text(), "Scaun");
    EXPECT_EQ(ed().controale().grdProduse->item(5, 1)->text(), "TOTAL");
    // a discount line of value 0 goes
    ed().linii().adaugaDiscount(baza("Dulap", 80, 0), "0.001", true, editor::Suma::cu(19, 0), monezi, 6);
    ASSERT_EQ(ed().linii().document().numar(), 6);
    ed().eliminaDiscountZero();
    EXPECT_EQ(ed().linii().document().numar(), 5);

    // No stock place has the id 99, so the box ends with nothing selected instead of keeping an
    // earlier choice.
    ed().antetEditor().selecteazaGestiune(99);
    EXPECT_EQ(ed().controale().cmbGestiune->currentIndex(), -1);
    ed().activeazaIntroducereProduse(false);
    EXPECT_FALSE(ed().controale().cmdAdauga->isEnabled());
    EXPECT_FALSE(ed().controale().grdProduse->isEnabled());
    ed().activeazaIntroducereProduse(true);
    EXPECT_TRUE(ed().controale().txtPret->isEnabled());
}

// A receipt and an invoice meet the same entries with different strictness: a VAT rate that
// differs from the catalogue's stops the receipt but only warns on the invoice. The setting and
// the product are stored before the start, so the editor opens with a filled catalogue.
TEST_F(CampuriInMain, BonFiscalSiProdusNouInNomenclator) {
    setari::scrie("NomenclatorProduse", "True");
    const int masa =
        int(bd::insereaza("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) "
                          "values('Masa','M-1',0,'buc',100,1,9) returning id"));
    porneste();
    bd::executa("insert into gestiuni(id,denumire,tip,idfurnizor) values(1,'Depozit',1,?)", {idFirma});
    ed().incarcaGestiuni();
    ed().antetEditor().selecteazaGestiune(1);
    // Enters a line as an operator who types the product name instead of picking it from the list,
    // so the editor itself has to find out whether the catalogue holds that name.
    auto scrie = [this](const QString& nume, const QString& pret) {
        ed().controale().cmbProdus->setEditText(nume);
        ed().controale().txtUM->setText("buc");
        ed().controale().txtCantitate->setText("1");
        ed().controale().txtPret->setText(pret);
        ed().controale().cmdAdauga->click();
    };
    // a receipt: catalogue products only, two decimals, the catalogue's rate
    ed().controale().cmbTipAct->setCurrentIndex(3);
    scrie("Nou", "10");
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu se pot emite bonuri decat cu produse din nomenclator!");
    scrie("Masa", "10.123");
    EXPECT_EQ(raspunsuri->ultimulText(), "Pe bonul fiscal preturile trebuie sa aiba maxim doua zecimale!");
    EXPECT_EQ(focus(), "txtPret");
    // Here the product is picked by its id. The quantity and price are written after the pick, so
    // whatever the pick fills into the boxes cannot replace the test's values.
    ed().controale().cmbProdus->setCurrentIndex(ed().controale().cmbProdus->findData(masa));
    ed().controale().txtCantitate->setText("1");
    ed().controale().txtPret->setText("10.90");
    ed().controale().cmdAdauga->click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Atentie! cota tva a produsului din nomenclator (9%) e diferita de cota unica de pe factura (19)%!");
    EXPECT_EQ(ed().linii().document().numar(), 0) << "a receipt stops";
    // isEnabledTo() looks only at the box and its parents below FrameIntocmit, so a frame that is
    // itself disabled does not hide the answer.
    EXPECT_TRUE(ed().controale().cmbGestiune->isEnabledTo(ed().controale().FrameIntocmit))
        << "nothing written, nothing locked";
    EXPECT_FALSE(ed().cmbMoneda_Locked);
    ed().controale().cmbTipAct->setCurrentIndex(0);
    ed().controale().cmbProdus->setCurrentIndex(ed().controale().cmbProdus->findData(masa));
    ed().controale().txtCantitate->setText("1");
    ed().controale().txtPret->setText("10.90");
    ed().controale().cmdAdauga->click();
    EXPECT_EQ(ed().linii().document().numar(), 1) << "an invoice only warns";

    // a product typed that the catalogue lacks: offered for storing, the line keeps no id
    raspunsuri->raspuns(mesaje::Yes);
    scrie("Serviciu nou", "20");
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Produsul introdus nu se regaseste in nomenclator. Doriti sa memorati acest produs?");
    ASSERT_EQ(ed().linii().document().numar(), 2);
    EXPECT_EQ(ed().linii().document().linie(1).idProdus, -1);
    bd::Interogare q("select tip,um,pret,cod from produse where denumire='Serviciu nou'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.intreg("tip"), 0);
    EXPECT_TRUE(q.esteNull("cod"));
    // The price typed includes VAT at 19, so the catalogue stores 20 / 1.19 = 16.806723.
    EXPECT_NEAR(q.numar("pret"), 16.806723, 1e-6) << "without VAT";
    EXPECT_GE(ed().controale().cmbProdus->findText("Serviciu nou"), 0) << "the pick list holds it";
}

// The product typed is stored by another desk while the question to store it is open: answered Yes, the editor's add
// meets that product under the name's row and stores no second one; the operator is told and the line goes on.
TEST_F(CampuriInMain, ProdusulMemoratIntreTimpPeAltaStatieNuSeDubleaza) {
    // Runs an action at the moment the question to store the product is on screen, then gives the
    // scripted answer. This puts the other desk's write exactly between the editor's search for
    // the name and its own insert.
    struct RaspunsCuActiune : mesaje::RaspunsScriptat {
        std::function<void()> actiune;
        mesaje::Raspuns raspunde(const mesaje::Mesaj& m) override {
            // The action is taken out of the member before it runs, so it happens once even if the
            // same question comes again.
            if (actiune && m.text.contains(QStringLiteral("Doriti sa memorati acest produs")))
                std::exchange(actiune, nullptr)();
            return RaspunsScriptat::raspunde(m);
        }
    };
    setari::scrie("NomenclatorProduse", "True");
    porneste();
    auto* r = new RaspunsCuActiune;
    raspunsuri.reset(r);  // installed as it is made
    // The other desk writes over its own connection, and its write is finished before the Yes
    // reaches the editor. Its code, unit and price differ from those typed here, so the row that
    // remains shows who stored it.
    r->actiune = [] {
        StatieSecundara alta(QStringLiteral("altaStatie"));
        ASSERT_TRUE(alta.deschisa());
        bd::scrieLimitat(
            [&] {
                bd::executa(alta.db(),
                            "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) "
                            "values('Serviciu nou','ALTA',0,'ora',50,1,19)");
            },
            alta.db());
    };
    r->raspuns(mesaje::Yes);
    ed().controale().cmbProdus->setEditText("Serviciu nou");
    ed().controale().txtUM->setText("buc");
    ed().controale().txtCantitate->setText("1");
    ed().controale().txtPret->setText("20");
    ed().controale().cmdAdauga->click();
    // Two messages are expected, in this order: the question, then the notice that the product was
    // already stored. The line is added all the same.
    ASSERT_EQ(r->afisate.size(), 2);
    EXPECT_EQ(r->afisate[1].text,
              "Produsul 'Serviciu nou' a fost adaugat intre timp in nomenclator de pe alt calculator. Nu a fost "
              "memorat a doua oara; linia se adauga pe document asa cum ati scris-o.");
    EXPECT_EQ(bd::scalar("select count(*) from produse where denumire='Serviciu nou'").toInt(), 1);
    EXPECT_EQ(bd::scalar("select cod from produse where denumire='Serviciu nou'").toString(), "ALTA");
    ASSERT_EQ(ed().linii().document().numar(), 1);
    EXPECT_EQ(ed().linii().document().linie(0).produs, "Serviciu nou");
}

// The limit of 2400 characters stops typing but not text set by the program, so the counter can go
// below zero: 2500 characters show -100. The file is removed first, so that the load below meets a
// missing one.
TEST_F(CampuriInMain, AlteInformatiiInFereastraSiInFisier) {
    porneste();
    QFile::remove(frmAlteInfo::caleFisier());
    {
        frmAlteInfo f{QString()};
        EXPECT_EQ(f.lblCaractereDisponibile->text(), "Caractere disponibile: 2400/2400.");
        f.txtAlteInfo->setPlainText(QString(2400, 'x'));
        EXPECT_EQ(f.lblCaractereDisponibile->text(), "Caractere disponibile: 0/2400.");
        f.txtAlteInfo->setFocus();
        f.txtAlteInfo->moveCursor(QTextCursor::End);
        QTest::keyClicks(f.txtAlteInfo, "yz");
        EXPECT_EQ(f.text().size(), 2400) << "no typed character past the limit";
        EXPECT_TRUE(f.incarcaDinFisier()) << "a missing file changes nothing";
        EXPECT_EQ(f.text().size(), 2400);
        f.txtAlteInfo->setPlainText(QString(2500, 'x'));
        EXPECT_EQ(f.lblCaractereDisponibile->text(), "Caractere disponibile: -100/2400.");
    }
    // Esc keeps the change; the saved text comes back as typed, spaces at the ends aside
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<frmAlteInfo*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        f->txtAlteInfo->setPlainText("  Plata, \"urgent\"\nlinia a doua  ");
        QTest::mouseClick(f->cmdSalveaza, Qt::LeftButton);
    });
    QTest::mouseClick(ed().controale().cmdAlteInfo, Qt::LeftButton);
    // Line breaks become CRLF in the document's text, while the spaces at both ends are still
    // kept. The file holds the same text plus a closing CRLF.
    EXPECT_EQ(ed().antetEditor().alteInfo, "  Plata, \"urgent\"\r\nlinia a doua  ");
    QFile fis(frmAlteInfo::caleFisier());
    ASSERT_TRUE(fis.open(QIODevice::ReadOnly));
    EXPECT_EQ(fis.readAll(), QByteArray("  Plata, \"urgent\"\r\nlinia a doua  \r\n"));
    fis.close();
    // The text is emptied so that what the second window returns can come only from the file.
    // Loading trims the ends, and the quotes and the inner line break survive.
    ed().antetEditor().alteInfo.clear();
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<frmAlteInfo*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->text(), "");
        QTest::mouseClick(f->cmdIncarca, Qt::LeftButton);
        QTest::keyClick(f->txtAlteInfo, Qt::Key_Escape);
    });
    QTest::mouseClick(ed().controale().cmdAlteInfo, Qt::LeftButton);
    EXPECT_EQ(ed().antetEditor().alteInfo, "Plata, \"urgent\"\r\nlinia a doua");
    QFile::remove(frmAlteInfo::caleFisier());
}

// Feeds the window damaged copies of a valid file: whatever the bytes, the load must succeed and
// the text must stay in proportion to the file. The base holds CRLF breaks and bytes outside
// ASCII, so both kinds of handling are exercised.
TEST_F(CampuriInMain, FisierulAlteInformatiiStricatNuOpresteFereastra) {
    porneste();
    const QByteArray baza("Livrare la sediu,\r\nplata in 30 de zile \xE2\xEE\xBA\r\n");
    const int incercate = mutatii::ruleaza({baza}, 21, 400, 1500, [](const QByteArray& m, int) {
        QFile f(frmAlteInfo::caleFisier());
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        f.write(m);
        f.close();
        frmAlteInfo w{QString()};
        EXPECT_TRUE(w.incarcaDinFisier());
        // Twice the file's size leaves room for a single byte that turns into two characters, such
        // as a line break widened to CRLF.
        EXPECT_LE(w.text().size(), m.size() * 2);
    });
    // The number of copies tried goes into the test report, so a run that tried few can be told
    // from a full one.
    RecordProperty("copii", incercate);
    QFile::remove(frmAlteInfo::caleFisier());
}

// The extra-text file is read only when it is an ordinary file, and only as much as the box holds: a
// FIFO or a device is refused at once, a larger file is cut at the limit and the operator told so.
TEST_F(CampuriInMain, FisierulAlteInformatiiObisnuitSiPanaLaLimita) {
    porneste();
    const QString fisier = frmAlteInfo::caleFisier();
    QFile::remove(fisier);
    // Opening a FIFO for reading normally blocks until a writer appears, and there is none here.
    // The kind of file must be known before it is opened, or the window would hang; the text
    // already in the box must also stay.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fisier).constData(), 0600), 0);
    {
        frmAlteInfo w{QStringLiteral("pastrat")};
        EXPECT_FALSE(w.incarcaDinFisier());
        EXPECT_EQ(raspunsuri->ultimulText(), "Fisierul alteInformatiiFactura.txt nu poate fi citit!");
        EXPECT_EQ(w.text(), "pastrat");
    }
    QFile::remove(fisier);
    // The path is now a link to a device that never ends, so the check has to judge the target and
    // not the link. Removing the file later removes only the link.
    ASSERT_TRUE(QFile::link("/dev/zero", fisier));
    {
        frmAlteInfo w{QString()};
        EXPECT_FALSE(w.incarcaDinFisier());
        EXPECT_EQ(w.text(), "");
    }
    QFile::remove(fisier);
    {
        QFile f(fisier);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Each line is 100 bytes with its CRLF, so the limit of 2400 falls exactly after 24 whole
        // lines.
        const QByteArray linie = QByteArray(98, 'a') + "\r\n";
        for (int i = 0; i < 200000; ++i) f.write(linie);  // 20 MB
    }
    {
        frmAlteInfo w{QString()};
        // A file that is cut still counts as loaded and returns true, unlike the refused ones
        // above, which return false and leave the box as it was.
        EXPECT_TRUE(w.incarcaDinFisier());
        EXPECT_EQ(w.text().size(), frmAlteInfo::maxCaractere);
        EXPECT_TRUE(w.text().startsWith(QString(98, 'a') + "\r\n"));
        EXPECT_EQ(raspunsuri->ultimulText(),
                  "Fisierul alteInformatiiFactura.txt are mai mult de 2400 caractere: s-au incarcat primele 2400.");
    }
    QFile::remove(fisier);
}

// The buttons and the header reach their windows only through registered keys, so recording
// handlers can stand in for the windows and check the order and the parent they are given.
TEST_F(CampuriInMain, ButoaneleModeluluiSiSeriileDeschidFerestreleLorPrinChei) {
    porneste();
    QStringList deschise;
    for (const QString& k : {comenzi::MailModelAdauga, comenzi::MailModelModifica, comenzi::FurnizoriSerii})
        comenzi::inregistreazaFereastra(k, [this, &deschise, k](QWidget* p) {
            EXPECT_TRUE(p && p->isAncestorOf(ed().controale().cmbModel)) << "opened over the editor";
            deschise << k;
        });
    ed().controale().cmbTipAct->setCurrentIndex(5);
    QTest::mouseClick(ed().controale().cmdAdaugaModel, Qt::LeftButton);
    QTest::mouseClick(ed().controale().cmdModificaModel, Qt::LeftButton);
    // the header: the firm's current series registered, then the series window
    bd::executa("delete from serii where idfurnizor=?", {idFirma});
    QTest::mouseDClick(ed().controale().FrameColoanaMijloc, Qt::LeftButton);
    EXPECT_EQ(deschise, (QStringList{comenzi::MailModelAdauga, comenzi::MailModelModifica, comenzi::FurnizoriSerii}));
    EXPECT_EQ(randuri::numara("select count(*) from serii where idfurnizor=?", {idFirma}), 4);
}

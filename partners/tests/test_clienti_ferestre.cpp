/*
 * Tests the client editor, the client list and the delegate window by filling their boxes, calling
 * their button handlers and then reading the database, the grids and the recorded message boxes.
 * Answers to questions and file dialogs are queued in raspunsuri before the handler runs, and the
 * boxes shown are read back from its list afterwards. A window that opens modally needs its
 * callback armed by laDeschidere first, because the handler does not return until that window
 * closes. Locks and restrictions set by another user or workstation are played by rows written
 * directly or over a second connection.
 */
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include "core/blocari.h"
#include "core/eroare.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "partners/frmClient.h"
#include "partners/frmClienti.h"
#include "partners/frmDelegati.h"
#include "partners/inregistrareclienti.h"
#include "partners/inregistrareparteneri.h"
#include "partners/modFirmaOnline.h"
#include "partners/tests/test_clienti_comun.h"
#include "spreadsheet/foaiecalcul.h"
#include "testsupport/lainstructiune.h"
#include "testsupport/serverhttp.h"
#include "testsupport/statie.h"
#include "ui/comenzi.h"

namespace {

// The operator leaves a box (the rewrite on leaving runs).
void paraseste(QWidget* w) {
    // The event is sent straight to the widget, so the window needs neither to be shown nor to
    // hold the real keyboard focus.
    QFocusEvent ev(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &ev);
}

// Runs `f` on the modal window of type T as soon as it is shown (a modal exec otherwise blocks the test).
template <typename T>
void laDeschidere(std::function<void(T*)> f) {
    // Call this before the action that opens the window: the timer fires inside the event loop of
    // the modal exec. It polls every 10 ms and ignores modal windows of another type. The callback
    // has to close the window, or the exec never returns.
    auto* ceas = new QTimer;
    ceas->setInterval(10);
    QObject::connect(ceas, &QTimer::timeout, [ceas, f] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // The timer stops before the callback runs, so an event loop started inside the
            // callback cannot make it fire a second time. deleteLater is used because the timer is
            // still emitting its signal here.
            ceas->stop();
            ceas->deleteLater();
            f(w);
        }
    });
    ceas->start();
}

// A cell without an item reads as an empty text, so the list has one entry for each row and can be
// compared whole.
QStringList coloana(const QTableWidget* g, int c) {
    QStringList l;
    for (int r = 0; r < g->rowCount(); ++r) l << (g->item(r, c) ? g->item(r, c)->text() : QString());
    return l;
}

int randCu(const QTableWidget* g, const QString& text) {
    // The first match wins. Rows without an item in column 0 are passed over, so a search for ""
    // finds a client with an empty name but not a bare row.
    for (int r = 0; r < g->rowCount(); ++r)
        if (g->item(r, 0) && g->item(r, 0)->text() == text) return r;
    return -1;
}

class Editor : public ClientiTest {
protected:
    int clientiCu(const QString& nume) {
        return bd::scalar("select count(*) from clienti where denumire=?", {nume}).toInt();
    }
};

TEST_F(Editor, IncarcareaPentruUnClientNou) {
    // The default county is stored before the editor is built, because the constructor already
    // selects it.
    ASSERT_TRUE(setari::scrie("JudetImplicit", "Cluj"));
    MainFals& m = principal(firma1);
    m.stare.textClientNeales = "Client Tastat";  // typed in the main window, found nothing
    frmClient f;
    EXPECT_EQ(f.txtDenumire->text(), "Client Tastat");
    EXPECT_EQ(f.cmdOK->text(), "Adauga");
    EXPECT_TRUE(f.modAdaugare());
    EXPECT_EQ(f.cmbJudet->currentText(), "Cluj");
    // The 43 entries include an empty one at index 42, which stands for no county.
    EXPECT_EQ(f.cmbJudet->count(), 43);
    EXPECT_EQ(f.txtTara->text(), "Romania");
    EXPECT_EQ(f.cmbTipClient->currentText(), "Persoana juridica");
    EXPECT_EQ(f.lblCIF->text(), "Cod Identficare Fiscala:");
    // The button is compared with the actual connection state, so the test passes with or without
    // a network.
    EXPECT_EQ(f.cmdNet->isEnabled(), modGeneral::esteConectatInternet());
    EXPECT_EQ(f.idClientEditat, -1);

    // Index 1 is the natural person. Changing the type renames the labels, hides the online lookup
    // and disables the boxes that apply to companies.
    f.cmbTipClient->setCurrentIndex(1);
    EXPECT_EQ(f.lblCIF->text(), "Cod numeric personal:");
    EXPECT_EQ(f.lblDenumire->text(), "Nume:");
    EXPECT_EQ(f.lblSediu->text(), "Adresa:");
    EXPECT_TRUE(f.cmdNet->isHidden());
    EXPECT_FALSE(f.txtPunctLucru->isEnabled());
    EXPECT_FALSE(f.txtNrRegCom->isEnabled());
}

TEST_F(Editor, VerificarileLaSalvareSiIntrebarileAtentie) {
    // Both rows belong to the second firm while the cases save under the first, so a duplicate
    // question proves that the search crosses firms.
    client("Existent SRL", firma2, {{"cif", "RO999"}});
    client("Fara Cod", firma2, {{"cif", ""}});
    // Answers are used up in the order the questions appear, and mesaje must list the boxes in
    // that same order. The second natural-person case gets two: No keeps the empty code, then Yes
    // accepts that it matches the stored empty code.
    struct Caz {
        const char* ce;
        bool pf;
        QString nume, cif, cont;
        QList<mesaje::Raspuns> raspunsuri;
        QStringList mesaje;  // the boxes shown, by a fragment of each
        bool salvat;
    } cazuri[] = {
        {"no name", false, "  ", "RO1", "", {}, {"Numele clientului este obligatoriu"}, false},
        {"empty CNP, Yes corrects",
         true,
         "Ion Pop",
         "",
         "",
         {mesaje::Yes},
         {"Atentie! Posibil CNP incorect! Doriti sa-l corectati?"},
         false},
        {"empty CNP, No saves (an empty code meets other empty codes)",
         true,
         "Ion Pop",
         "",
         "",
         {mesaje::No, mesaje::Yes},
         {"Posibil CNP incorect", "Exista un client cu aceeasi denumire sau cod fiscal"},
         true},
        {"valid CNP asks nothing", true, "Maria Pop", "1800101221144", "", {}, {}, true},
        {"bad IBAN, Yes corrects",
         false,
         "Banca SRL",
         "RO5",
         "RO00XXXX",
         {mesaje::Yes},
         {"Atentie! Posibil cont IBAN incorect! Doriti sa-l corectati?"},
         false},
        {"bad IBAN, No saves",
         false,
         "Banca Doi SRL",
         "RO6",
         "RO00XXXX",
         {mesaje::No},
         {"Posibil cont IBAN incorect"},
         true},
        {"another firm's name, No",
         false,
         "Existent SRL",
         "RO7",
         "",
         {mesaje::No},
         {"Exista un client cu aceeasi denumire sau cod fiscal"},
         false},
        {"another firm's code, Yes",
         false,
         "Nou SRL",
         "RO999",
         "",
         {mesaje::Yes},
         {"Exista un client cu aceeasi denumire sau cod fiscal"},
         true},
        {"an empty code meets empty codes",
         false,
         "Alt Nou SRL",
         "",
         "",
         {mesaje::Yes},
         {"Exista un client cu aceeasi denumire"},
         true},
    };
    principal(firma1);
    for (const auto& c : cazuri) {
        // The answer recorder is shared by the whole test, so each case drops the boxes of the one
        // before and replaces the queued answers.
        raspunsuri->afisate.clear();
        raspunsuri->raspunsuri = c.raspunsuri;
        frmClient f;
        // The type is set before the texts because it decides how the code is checked: "RO1" is
        // accepted for a company, while a natural person's code is checked as a CNP.
        f.cmbTipClient->setCurrentIndex(c.pf ? 1 : 0);
        f.txtDenumire->setText(c.nume);
        f.txtCIF->setText(c.cif);
        f.txtCont->setText(c.cont);
        // Clients saved by earlier cases remain in the table, so the check is on the growth, 0 or
        // 1, and not on a fixed total.
        const int inainte = bd::scalar("select count(*) from clienti").toInt();
        f.cmdOK_Click();
        QStringList aratate;
        for (const auto& m : raspunsuri->afisate) aratate << m.text;
        // The sizes must agree before the loop below indexes both lists, so a mismatch ends the
        // test here.
        ASSERT_EQ(aratate.size(), c.mesaje.size()) << c.ce << ": " << aratate.join(" | ").toStdString();
        for (int i = 0; i < c.mesaje.size(); ++i) EXPECT_TRUE(aratate[i].contains(c.mesaje[i])) << c.ce;
        EXPECT_EQ(bd::scalar("select count(*) from clienti").toInt(), inainte + (c.salvat ? 1 : 0)) << c.ce;
        EXPECT_EQ(f.result(), c.salvat ? QDialog::Accepted : QDialog::Rejected) << c.ce;
        if (c.salvat) {
            // Looking up by name is enough because no two saved cases use the same name, and the
            // name already stored is tried only in a case that is refused.
            bd::Interogare q("select pf,idfurnizor,cif from clienti where denumire=?", {c.nume});
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.intreg("pf"), c.pf ? 1 : 0) << c.ce;
            EXPECT_EQ(q.intreg("idfurnizor"), firma1) << c.ce << ": filed under the working firm";
            EXPECT_EQ(q.text("cif"), c.cif) << c.ce;
        }
    }
}

// The other desk's add of `c` to the firm, whole, as its program runs it: on a connection and a thread of its own, so
// its bounded write waits on rows this desk's open save holds at most its bound. The new client's id; none when it
// found a client of that name or code (that desk asks) or was cut at its bound.
static std::optional<int> adaugaPeAltaStatie(const RandClient& c, int firma) {
    // The calling thread's connection is fetched here and handed over as the source for the new
    // one. A Qt database connection may be used only in the thread that created it, so the add
    // opens its own.
    const QSqlDatabase sursa = bd::conexiune();
    std::optional<int> id;
    std::string eroare;
    // No standard exception may leave the thread function, as that would terminate the process.
    // EroareNefacuta is the expected outcome of a wait that was cut and leaves id empty; other
    // standard exceptions are kept as text. join() ends the thread before the captured locals go
    // away.
    std::thread([&] {
        try {
            id = modClienti::adaugaClient(c, firma, false, bd::conexiuneNoua(QStringLiteral("altastatie"), sursa));
        } catch (const EroareNefacuta&) {
        } catch (const std::exception& e) {
            eroare = e.what();
        }
        // This runs after success and after either catch, so the fixed connection name is free
        // again for the next call.
        bd::inchideConexiuneNoua(QStringLiteral("altastatie"));
    }).join();
    // The text is checked back on the test's own thread, where an unexpected failure is reported
    // apart from an empty id.
    EXPECT_EQ(eroare, "");
    return id;
}

// Two desks add one client at one moment, by its name or by its fiscal code, another firm's on the other desk: the
// other desk's add committed before each statement of this desk's save in turn (and after it), the rows both adds
// take new or already there. This desk is asked its question exactly when the other's came first ("Nu": one client);
// otherwise the other desk found this one's.
TEST_F(Editor, DouaStatiiAdaugaAcelasiClientADouaEsteIntrebata) {
    // the other desk meets this one's open save for a short bounded wait; its time is not this desk's
    const LimiteStatii limite;
    principal(firma1);
    // The first case shares the name and differs in code, the second shares the code and differs
    // in name, so each match is tested alone. cheiNoi also empties cheiclienti before each round,
    // so both adds must create those rows; otherwise the rows of earlier rounds remain.
    struct Caz {
        const char* ce;
        QString numeAlta, cifAlta;
        bool cheiNoi;
    } cazuri[] = {
        {"the same name, its rows new", "Acelasi SRL", "RO2", true},
        {"the same fiscal code, its rows kept from before", "Alt Nume SRL", "RO1", false},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.ce);
        RandClient alta;
        alta.d.denumire = c.numeAlta;
        alta.d.cif = c.cifAlta;
        std::unique_ptr<frmClient> f;
        // Holds the result of the other desk's add in the current round. A value means that desk
        // came first and its client exists.
        std::optional<int> aAltei;
        // The four callbacks are, in order, the preparation of a round, this desk's save, the
        // other desk's add slipped in at the chosen statement, and the checks. The save is
        // repeated for each position, so the preparation has to restore the full starting state.
        laFiecareInstructiune(
            [&] {
                // Without this, the client left by the previous round would be found as a
                // duplicate whatever the timing.
                bd::executa("delete from clienti");
                if (c.cheiNoi) bd::executa("delete from cheiclienti");
                // A fresh editor is needed for each round, since the previous one may already have
                // been accepted and closed.
                f = std::make_unique<frmClient>();
                f->txtDenumire->setText("Acelasi SRL");
                f->txtCIF->setText("RO1");
                raspunsuri->afisate.clear();
                // With No queued, a question leads to a refused save, so the other desk's client
                // stays the only one.
                raspunsuri->raspunsuri = {mesaje::No};
            },
            [&] { f->cmdOK_Click(); },
            [&] {
                // The object lives until the callback ends, so the other desk's limits cover its
                // add and not the rest of this desk's save.
                const auto b = limite.pentruAlta();
                aAltei = adaugaPeAltaStatie(alta, firma2);
            },
            [&](int, bool) {
                // Both orders must end with one client. Two would mean that neither desk saw the
                // other, and none that both gave up.
                EXPECT_EQ(bd::scalar("select count(*) from clienti").toInt(), 1);
                QStringList aratate;
                for (const auto& m : raspunsuri->afisate) aratate << m.text;
                const QStringList intrebare{
                    "Exista un client cu aceeasi denumire sau cod fiscal. Confirmati adaugarea noului client cu "
                    "aceeasi denumire sau cod fiscal?"};
                // The optional is tested for presence, not for its number. If the other desk added
                // its client, this desk must have asked exactly once; if not, it must have asked
                // nothing and saved.
                EXPECT_EQ(aratate, aAltei ? intrebare : QStringList{}) << aratate.join(" | ").toStdString();
                EXPECT_EQ(f->result(), aAltei ? QDialog::Rejected : QDialog::Accepted);
            });
    }
}

TEST_F(Editor, CampurileSeRescriuLaParasire) {
    frmClient f;
    // Each pair is the text put in the box and the text after leaving it. The name loses its outer
    // spaces but keeps the double one inside, codes go to upper case, addresses and names get
    // capitals, and the telephone stays as typed.
    struct Caz {
        QLineEdit* caseta;
        QString tastat, rescris;
    } cazuri[] = {
        {f.txtDenumire, "  alfa  srl  ", "alfa  srl"},
        {f.txtCIF, " ro 123 ", "RO 123"},
        {f.txtNrRegCom, "j40/1/2020", "J40/1/2020"},
        {f.txtSediu, "str. mare,nr. 1-3", "Str. Mare,Nr. 1-3"},
        {f.txtBanca, "banca transilvania", "Banca Transilvania"},
        {f.txtCont, "ro49aaaa1b31007593840000", "RO49AAAA1B31007593840000"},
        {f.txtPersoanaContact, "ion pop", "Ion Pop"},
        {f.txtTelefon, " 0722 ", " 0722 "},
        {f.txtPunctLucru, QString("depozit ") + QString(120, 'x'), QString("Depozit X") + QString(119, 'x')},
    };
    for (const auto& c : cazuri) {
        c.caseta->setText(c.tastat);
        // Filling a box from code does not rewrite it. Leaving it does, which is why both states
        // are checked.
        EXPECT_EQ(c.caseta->text(), c.tastat) << "filled, not yet left";
        paraseste(c.caseta);
        EXPECT_EQ(c.caseta->text(), c.rescris) << c.caseta->objectName().toStdString();
    }
    EXPECT_EQ(f.txtPunctLucru->text().size(), 128) << "the work point keeps up to its column's length";

    f.txtEmail->setText("nu-e-adresa");
    // A wrong address gives a warning on leaving the box, and the valid one below must give none.
    // The recorded boxes are cleared in between so that the second check does not see the first
    // warning.
    paraseste(f.txtEmail);
    EXPECT_EQ(raspunsuri->ultimulText(), "Atentie! E-mail incorect!");
    raspunsuri->afisate.clear();
    f.txtEmail->setText("ion@exemplu.ro");
    paraseste(f.txtEmail);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());

    f.txtTara->setText("germania");
    // The county applies to Romania alone, so leaving the country box with another country
    // disables it, and going back to Romania enables it again. The comparison works although the
    // country was typed in lower case.
    paraseste(f.txtTara);
    EXPECT_EQ(f.txtTara->text(), "Germania");
    EXPECT_FALSE(f.cmbJudet->isEnabled());
    f.txtTara->setText("romania");
    paraseste(f.txtTara);
    EXPECT_TRUE(f.cmbJudet->isEnabled());
}

TEST_F(Editor, TaraStrainaSalveazaJudetGolIarPersoanaFizicaPastreazaCampurileDezactivate) {
    ASSERT_TRUE(setari::scrie("JudetImplicit", "Iasi"));
    principal(firma1);
    {
        frmClient f;
        f.txtDenumire->setText("Strain GmbH");
        // The editor opens with Iasi as county. Once the country box is left with a foreign
        // country, the save must store an empty county and not that default.
        f.txtTara->setText("Germania");
        paraseste(f.txtTara);
        f.cmdOK_Click();
        EXPECT_EQ(bd::scalar("select judet from clienti where denumire='Strain GmbH'").toString(), "");
    }
    {
        frmClient f;
        f.txtDenumire->setText("Ion Pop");
        // The work point is filled while the type is still a company, because switching to a
        // natural person disables its box. The save must keep the text of a disabled box.
        f.txtPunctLucru->setText("Depozit");
        f.txtPersoanaContact->setText("Ana");
        f.txtSediu->setText("Str. A 1");
        f.cmdPreiaSediu_Click();
        // The box shows the line break as a plain LF, while the row read back below holds CR LF.
        EXPECT_EQ(f.txtAdresaCorespondenta->toPlainText(), "Str. A 1,\nJudet Iasi,Romania");
        f.cmbTipClient->setCurrentIndex(1);
        // The code is a valid CNP, so no question stands in the way of the save.
        f.txtCIF->setText("1800101221144");
        f.cmdOK_Click();
        bd::Interogare q("select * from clienti where denumire='Ion Pop'");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.intreg("pf"), 1);
        EXPECT_EQ(q.text("punctlucru"), "Depozit");
        EXPECT_EQ(q.text("persoanacontact"), "Ana");
        EXPECT_EQ(q.text("adresacorespondenta"), "Str. A 1,\r\nJudet Iasi,Romania");
        EXPECT_EQ(q.text("judet"), "Iasi");
    }
}

TEST_F(Editor, ModificareaPastreazaJudetulGolSiFirmaSiNuIntreabaDeDuplicate) {
    ASSERT_TRUE(setari::scrie("JudetImplicit", "Cluj"));
    // This client already has the name that the other one is about to be given, which would raise
    // the duplicate question when adding.
    client("Dublura SRL", firma1);
    const int id =
        client("Modificat SRL", firma2, {{"judet", ""}, {"pf", 0}, {"tara", "Germania"}, {"email", "a@b.ro"}});
    // The working firm differs from the client's own firm, so the check on idfurnizor shows that a
    // modification does not move the client to the working firm.
    principal(firma1);
    frmClient f;
    ASSERT_TRUE(f.incarcaClient(id));
    EXPECT_EQ(f.cmdOK->text(), "Modifica");
    EXPECT_EQ(f.cmbJudet->currentText(), "") << "a stored empty county opens empty, not as the default county";
    // Index 42 is the empty entry at the end of the county list.
    EXPECT_EQ(f.cmbJudet->currentIndex(), 42);
    EXPECT_TRUE(f.cmbJudet->isEnabled()) << "the country rule applies only when the country box is left";
    EXPECT_EQ(f.txtEmail->text(), "a@b.ro");
    f.txtDenumire->setText("Dublura SRL");
    f.cmdOK_Click();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << "no duplicate question in modify mode";
    bd::Interogare q("select denumire,judet,idfurnizor from clienti where id=?", {id});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("denumire"), "Dublura SRL");
    EXPECT_EQ(q.text("judet"), "");
    EXPECT_EQ(q.intreg("idfurnizor"), firma2);

    frmClient g;
    // The row disappears after the list could have offered it and before the editor loads it.
    // Loading must report this and return false.
    bd::executa("delete from clienti where id=?", {id});
    EXPECT_FALSE(g.incarcaClient(id));
    ASSERT_FALSE(raspunsuri->afisate.isEmpty());
    EXPECT_EQ(raspunsuri->afisate.last().text, "Clientul selectat nu mai exista in baza de date!");
    EXPECT_EQ(raspunsuri->afisate.last().titlu, "Modificare imposibila");
}

// A client that came longer from the import or the online lookup opens and saves unchanged; every
// box takes what its column holds, and an account of 34 characters can be typed.
TEST_F(Editor, DeschisSiSalvatNeschimbatNuPierdeNimic) {
    // The lengths are chosen near or at what the columns hold, so a box with a shorter limit would
    // cut the text on loading and the save would store the loss.
    const QString nume = QString(200, 'N');
    const QString email = "office@" + QString(89, 'd') + ".ro";          // 100 characters
    const QString cont = "RO49AAAA1B31007593840000" + QString(26, '7');  // 50 characters
    const int id = client(nume, firma1,
                          {{"cif", QString(30, '1')},
                           {"nrregcom", QString(30, 'J')},
                           {"sediu", QString(250, 's')},
                           {"banca", QString(100, 'b')},
                           {"cont", cont},
                           {"email", email},
                           {"persoanacontact", QString(100, 'p')},
                           {"telefon", QString(50, '0')},
                           {"adresacorespondenta", QString(250, 'a')},
                           {"judet", "Cluj"},
                           {"tara", "Romania"}});
    // The row as stored is read before the editor touches it, and later compared column by column
    // with the row after the save.
    bd::Interogare inainte("select * from clienti where id=?", {id});
    ASSERT_TRUE(inainte.next());
    principal(firma1);
    frmClient f;
    ASSERT_TRUE(f.incarcaClient(id));
    // leaving the boxes cuts nothing either (the title-case boxes keep a text already in their case)
    for (QLineEdit* b : {f.txtDenumire, f.txtCIF, f.txtNrRegCom, f.txtCont, f.txtTelefon, f.txtEmail}) paraseste(b);
    // The answer must be queued before the save. The 50-character account fails the IBAN check,
    // and No means keep it as it is.
    raspunsuri->raspuns(mesaje::No);  // the IBAN question (not a valid IBAN): keep it
    f.cmdOK_Click();
    bd::Interogare dupa("select * from clienti where id=?", {id});
    ASSERT_TRUE(dupa.next());
    for (const char* c : {"denumire", "cif", "nrregcom", "sediu", "banca", "cont", "email", "persoanacontact",
                          "telefon", "adresacorespondenta"})
        EXPECT_EQ(dupa.text(c), inainte.text(c)) << c;

    frmClient g;
    g.txtCont->clear();
    // Key presses go through the box as an operator's typing would. The first call types 33
    // characters and the second adds one, so a limit below 34 would show as a shorter text.
    QTest::keyClicks(g.txtCont, "RO09BCYP0000001234567890123456789");  // 33 characters, then the 34th
    QTest::keyClicks(g.txtCont, "9");
    EXPECT_EQ(g.txtCont->text().size(), 34);
}

// "..." joins the head office, the county and the country with CR LF, as the column stores it.
TEST_F(Editor, AdresaDeCorespondentaDinSediuCuCRLF) {
    principal(firma1);
    frmClient f;
    f.txtDenumire->setText("Adresa SRL");
    f.txtSediu->setText("Str. Lunga 1");
    // The county and the head office have to be set before the button is pressed, since the
    // address is put together from the boxes at that moment. The country is not set and comes from
    // the default, Romania.
    f.selecteazaJudet("Cluj");
    f.cmdPreiaSediu_Click();
    f.cmdOK_Click();
    EXPECT_EQ(bd::scalar("select adresacorespondenta from clienti where denumire='Adresa SRL'").toString(),
              "Str. Lunga 1,\r\nJudet Cluj,Romania");
}

TEST_F(Editor, BlocareaClientuluiDeTip3) {
    const int id = client("Blocat SRL", firma1);
    const int bogdan = utilizator("bogdan");
    // The lock is held by another user on this client, under operation 3, the one the editor uses
    // for clients.
    ASSERT_TRUE(blocari::adaugaBlocare(bogdan, id, 3));
    // Counts the lock rows of one user on this client, so the holder's rows and this user's can be
    // checked apart.
    auto randuri = [&](int u) {
        return bd::scalar("select count(*) from blocari where idoperand=? and idoperatie=3 and idutilizator=?", {id, u})
            .toInt();
    };
    const int ana = sesiune().utilizator().id;
    {
        // No is the answer to the warning about the holder. Loading then returns false and must
        // leave no lock row for this user.
        raspunsuri->raspuns(mesaje::No);
        frmClient f;
        EXPECT_FALSE(f.incarcaClient(id));
        ASSERT_EQ(raspunsuri->afisate.size(), 1);
        EXPECT_EQ(
            raspunsuri->afisate[0].text,
            "Clientul este in curs de modificare de catre utilizatorul bogdan!!!\r\nE indicat sa asteptati pana ce "
            "utilizatorul termina de operat!\r\nDoriti sa continuati?");
        EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic);
        EXPECT_EQ(randuri(ana), 0) << "No leaves no lock";
    }
    {
        // a holder without a name (a user since deleted) is another workstation
        const int plecat = utilizator("plecat");
        bd::executa("delete from utilizatori where id=?", {plecat});
        // The lock passes to a user id that no longer exists, so the lookup of the name finds
        // nothing and the message falls back to another workstation.
        bd::executa("update blocari set idutilizator=? where idutilizator=?", {plecat, bogdan});
        raspunsuri->afisate.clear();
        raspunsuri->raspuns(mesaje::No);
        frmClient f;
        EXPECT_FALSE(f.incarcaClient(id));
        EXPECT_EQ(raspunsuri->ultimulText(),
                  "Clientul este in curs de modificare de catre alta statie de lucru!!!\r\nE indicat sa asteptati "
                  "pana ce utilizatorul termina de operat!\r\nDoriti sa continuati?");
        // The lock goes back to the first holder, because the next block counts that user's rows.
        bd::executa("update blocari set idutilizator=? where idutilizator=?", {bogdan, plecat});
    }
    {
        // Yes opens the client in spite of the lock, and both users then hold a row on it. Closing
        // must therefore delete by user and not just by client.
        raspunsuri->raspuns(mesaje::Yes);
        frmClient f;
        EXPECT_TRUE(f.incarcaClient(id));
        EXPECT_EQ(randuri(ana), 1);
        EXPECT_EQ(randuri(bogdan), 1);
        f.reject();
        EXPECT_EQ(randuri(ana), 0) << "closing releases this user's rows";
        EXPECT_EQ(randuri(bogdan), 1) << "and only those";
    }
    // With no lock left, the client opens without a question and takes its own row.
    bd::executa("delete from blocari");
    {
        raspunsuri->afisate.clear();
        frmClient f;
        EXPECT_TRUE(f.incarcaClient(id));
        EXPECT_TRUE(raspunsuri->afisate.isEmpty());
        EXPECT_EQ(randuri(ana), 1);
    }
    // The editor went out of scope without reject() or a save, so it is its destructor that
    // released the lock.
    EXPECT_EQ(randuri(ana), 0) << "unloading without closing releases it too";
}

// A lock that lapsed while the editor was open (the purge removed its rows) refuses the save: the
// holder who took it meanwhile is named, and with no holder the lapse is told. Nothing is written.
TEST_F(Editor, BlocareaPierdutaRefuzaSalvarea) {
    const int id = client("Blocat SRL", firma1);
    const int bogdan = utilizator("bogdan");
    frmClient f;
    ASSERT_TRUE(f.incarcaClient(id));
    // The editor's own row goes away while it is open, then another user takes the lock. The order
    // matters: the save has to look for its row again and not rely on having had it at loading.
    bd::executa("delete from blocari");  // the purge of another workstation, 31 s on
    ASSERT_TRUE(blocari::adaugaBlocare(bogdan, id, 3));
    f.txtTelefon->setText("0744");
    f.cmdOK_Click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Clientul este in curs de modificare de catre utilizatorul bogdan!!!\r\nModificarile nu au fost "
              "salvate.");
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
    EXPECT_NE(f.result(), QDialog::Accepted);

    // Now nobody holds the client, yet the save is still refused, because this editor's own lock
    // is gone and the data may have changed in between.
    blocari::stergeBlocare(bogdan, id, 3);  // the other one saved and closed
    f.cmdOK_Click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Blocarea pentru editare a expirat. Datele pot fi modificate si de pe alt calculator.\r\nModificarile "
              "nu au fost salvate.");
    EXPECT_NE(f.result(), QDialog::Accepted);
    // The client was created without a telephone, so the column may be null; coalesce makes that
    // compare equal to the empty text.
    EXPECT_EQ(bd::scalar("select coalesce(telefon,'') from clienti where id=?", {id}).toString(), "");

    frmClient g;  // opened again, it holds the lock and saves
    ASSERT_TRUE(g.incarcaClient(id));
    g.txtTelefon->setText("0744");
    g.cmdOK_Click();
    EXPECT_EQ(g.result(), QDialog::Accepted);
    EXPECT_EQ(bd::scalar("select telefon from clienti where id=?", {id}).toString(), "0744");
}

TEST_F(Editor, ClientulNouAjungeInFereastraPrincipala) {
    EditorFals editor;
    // A reference and not a copy, so each check below reads the current count.
    const int& reincarcari = editor.clientiReincarcati;
    MainFals& m = principal(firma1);
    frmClient f;
    f.txtDenumire->setText("Nou Nout SRL");
    f.txtCIF->setText("RO1");
    f.cmdOK_Click();
    const int id = bd::scalar("select id from clienti where denumire='Nou Nout SRL'").toInt();
    EXPECT_GT(id, 0);
    // The main window receives the id of the new client itself, which is why the id is first read
    // back from the database.
    EXPECT_EQ(m.adaugati, QList<int>({id}));
    EXPECT_EQ(reincarcari, 1);

    frmClient g;
    g.txtDenumire->setText("Al Doilea SRL");
    g.txtCIF->setText("RO2");
    g.cmdOK_Click();
    const int id2 = bd::scalar("select id from clienti where denumire='Al Doilea SRL'").toInt();
    EXPECT_EQ(m.adaugati, QList<int>({id, id2})) << "the editor hears of every added client";
    EXPECT_EQ(reincarcari, 2);
    frmClient h;
    h.txtDenumire->setText("Anulat SRL");
    // Closing without saving must not notify anyone, so the count stays at 2.
    h.reject();
    EXPECT_EQ(reincarcari, 2);
}

TEST_F(Editor, ButonulNetCompleteazaDoarLaGasire) {
    ServerHttpTest srv;
    // The lookup address is pointed at the local test server before any editor is used, so the
    // replies come from this test and no request goes to the real service.
    ASSERT_TRUE(tabelsetari::AdresaFirmaOnline.scrieText(srv.adresa()));
    sesiune().seteazaConectatInternet(true);
    // marcaj and completeaza are separate. The "no name" reply gives mark 2, as a failure does,
    // but still fills the other boxes, while the refused one gives mark 2 and changes nothing.
    struct Caz {
        const char* ce;
        int stare;
        QByteArray corp;
        int marcaj;
        bool completeaza = false;  // the reply's non-empty texts replace their boxes
    } cazuri[] = {
        {"found", 200, "xxALFA TRANS SRL<br>xxSTR. MARE 1<br>xxMUNICIPIUL IASI<br>xxJ22/1/2000<br>xx0232<br>xxDA<br>",
         1, true},
        {"no name", 200, "xx<br>xxSTR. MARE 1<br>xxMUNICIPIUL IASI<br>xxJ22/1/2000<br>xx0232<br>xxDA<br>", 2, true},
        {"refused", 500, "xxAlfa<br>xxB<br>xxC<br>xxD<br>xxE<br>xxDA<br>", 2},
        {"the server's own failure", 200, "xxEroare Server Ministerul Finantelor<br>xx<br>xx<br>xx<br>xx<br>xxNU<br>",
         2},
        {"not found", 200, "cod inexistent", 2},
    };
    for (const auto& c : cazuri) {
        srv.seteaza(c.stare, c.corp);
        frmClient f;
        // The code has a space in front, lower case and a leading zero. A reply that fills the
        // boxes turns it into "RO456"; after a failed one it must stand exactly as typed.
        f.txtCIF->setText(" ro 0456");
        f.txtDenumire->setText("Tastat");
        f.txtSediu->setText("Adresa tastata");
        f.txtTelefon->setText("0700");
        // Index 0 is Alba, a county that none of the replies names, so a change to Iasi and the
        // lack of a change can both be seen.
        f.cmbJudet->setCurrentIndex(0);
        f.cmdNet_Click();
        EXPECT_EQ(f.marcajGasit(), c.marcaj) << c.ce;
        if (c.completeaza) {
            // Only the first reply has a name. With an empty one the typed name must survive while
            // the other boxes are replaced.
            EXPECT_EQ(f.txtDenumire->text(), c.marcaj == 1 ? "Alfa Trans Srl" : "Tastat") << c.ce;
            EXPECT_EQ(f.txtCIF->text(), "RO456") << c.ce;
            EXPECT_EQ(f.txtSediu->text(), "Str. Mare 1") << c.ce;
            EXPECT_EQ(f.txtNrRegCom->text(), "J22/1/2000") << c.ce;
            EXPECT_EQ(f.txtTelefon->text(), "0232") << c.ce;
            EXPECT_EQ(f.cmbJudet->currentText(), "Iasi") << c.ce;
        } else {
            EXPECT_EQ(f.txtDenumire->text(), "Tastat") << c.ce << ": nothing the operator typed changes";
            EXPECT_EQ(f.txtCIF->text(), " ro 0456") << c.ce;
            EXPECT_EQ(f.txtSediu->text(), "Adresa tastata") << c.ce;
            EXPECT_EQ(f.txtTelefon->text(), "0700") << c.ce;
            EXPECT_EQ(f.cmbJudet->currentText(), "Alba") << c.ce;
        }
    }
    sesiune().seteazaConectatInternet(false);
}

class ListaClienti : public ClientiTest {
protected:
    // The clients cover both firms and three values of pf: 0 for companies, 1 for natural persons
    // and 2, which is neither. Beta is added before Alfa, so a list in name order cannot come from
    // insertion order. The working firm is set first because the list filters by it.
    void SetUp() override {
        ClientiTest::SetUp();
        principal(firma1);
        client("Beta SRL", firma1, {{"pf", 0}, {"cif", "RO2"}});
        client("Alfa SRL", firma1, {{"pf", 0}, {"cif", "RO1"}, {"telefon", "0721"}});
        client("Ion Pop", firma1, {{"pf", 1}});
        client("Ciudat", firma1, {{"pf", 2}});
        client("Gama SRL", firma2, {{"pf", 0}});
    }
};

TEST_F(ListaClienti, FiltreleSiAntetele) {
    frmClienti f;
    EXPECT_EQ(f.windowTitle(), "Lista Clienti");
    EXPECT_EQ(f.cmbTipClienti1->currentText(), "Clienti separati");
    // The list opens on the companies of the working firm, so Gama from the second firm and the
    // two clients with another pf are left out.
    EXPECT_EQ(coloana(f.grdClienti, 0), QStringList({"Alfa SRL", "Beta SRL"}));
    EXPECT_EQ(f.grdClienti->horizontalHeaderItem(0)->text(), "Denumire");
    EXPECT_FALSE(f.grdClienti->isColumnHidden(2));
    EXPECT_TRUE(f.grdClienti->isColumnHidden(4));
    // Index 1 of the first box shows the clients of all firms together, which brings in Gama. This
    // choice stays on for the rest of the test.
    f.cmbTipClienti1->setCurrentIndex(1);
    EXPECT_EQ(coloana(f.grdClienti, 0), QStringList({"Alfa SRL", "Beta SRL", "Gama SRL"}));
    f.cmbTipClienti2->setCurrentIndex(1);
    EXPECT_EQ(coloana(f.grdClienti, 0), QStringList({"Ion Pop"})) << "pf 2 is under neither kind";
    EXPECT_EQ(f.grdClienti->horizontalHeaderItem(0)->text(), "Nume");
    EXPECT_EQ(f.grdClienti->horizontalHeaderItem(1)->text(), "CNP");
    EXPECT_EQ(f.grdClienti->horizontalHeaderItem(3)->text(), "Adresa");
    EXPECT_TRUE(f.grdClienti->isColumnHidden(2));
    f.cmbTipClienti2->setCurrentIndex(0);
    // The search ignores the outer spaces and the letter case: " bet " finds "Beta SRL".
    f.txtCautaClient->setText(" bet ");
    f.cmdCauta_Click();
    EXPECT_EQ(coloana(f.grdClienti, 0), QStringList({"Beta SRL"}));
    f.cmdRefresh_Click();
    EXPECT_EQ(coloana(f.grdClienti, 0), QStringList({"Beta SRL"})) << "the search text keeps filtering";
    f.txtCautaClient->setText("nimeni");
    f.cmdCauta_Click();
    // An empty result still leaves one bare row in the grid. The commands below must not take it
    // for a client, and each one refuses with its own message.
    EXPECT_EQ(f.grdClienti->rowCount(), 1);
    f.cmdModifica_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Trebuie sa selectati un client din tabel pentru a-i modifica datele");
    f.cmdSterge_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Trebuie sa selectati un client pentru a-l sterge");
    f.cmdExporta_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu exista clienti in lista!");
    // The export stops at the empty list before it asks for a file.
    EXPECT_TRUE(raspunsuri->cereri.isEmpty());
    f.cmdTotiClientii_Click();
    EXPECT_EQ(f.txtCautaClient->text(), "");
    // The three companies of both firms are back: the button clears the search text but keeps the
    // two filter boxes.
    EXPECT_EQ(f.grdClienti->rowCount(), 3);
}

TEST_F(ListaClienti, StergereRefuzataSauReusita) {
    EditorFals editor;
    const int& reincarcari = editor.clientiReincarcati;
    const int beta = bd::scalar("select id from clienti where denumire='Beta SRL'").toInt();
    // One document is enough to block the deletion of this client.
    document(beta, firma1, 3);
    frmClienti f;
    f.grdClienti->setCurrentCell(randCu(f.grdClienti, "Beta SRL"), 0);
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdSterge_Click();
    // The confirmation comes first and the refusal second, so both entries must exist before they
    // are indexed.
    ASSERT_GE(raspunsuri->afisate.size(), 2);
    EXPECT_EQ(raspunsuri->afisate[0].text, "Confirmati stergerea clientului 'Beta SRL' ?");
    EXPECT_EQ(raspunsuri->afisate[1].text, "Clientul nu poate fi sters deoarece are facturi inregistrate");
    EXPECT_EQ(raspunsuri->afisate[1].icon, mesaje::Icon::Critic);
    EXPECT_EQ(coloana(f.grdClienti, 0), QStringList({"Alfa SRL", "Beta SRL"}));

    f.grdClienti->setCurrentCell(randCu(f.grdClienti, "Alfa SRL"), 0);
    // The same selected row is tried twice, first with No and then with Yes, so the answer is the
    // one thing that differs.
    raspunsuri->raspuns(mesaje::No);
    f.cmdSterge_Click();
    EXPECT_EQ(f.grdClienti->rowCount(), 2) << "No deletes nothing";
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdSterge_Click();
    EXPECT_EQ(coloana(f.grdClienti, 0), QStringList({"Beta SRL"}));
    // One reload for three attempts: the refused deletion and the declined one do not notify the
    // editor.
    EXPECT_EQ(reincarcari, 1);
}

// A client stored without a name by an earlier build is selected, modified and deleted like any other.
TEST_F(ListaClienti, ClientulFaraNumeSeSelecteazaModificaSiSterge) {
    const int gol = client("", firma1, {{"pf", 0}});
    frmClienti f;
    // The helper returns -1 if the list left the nameless client out, and the test stops there
    // before selecting a row that does not exist.
    const int r = randCu(f.grdClienti, "");
    ASSERT_GE(r, 0);
    f.grdClienti->setCurrentCell(r, 0);
    // Armed before cmdModifica_Click, which blocks until the callback has saved and closed the
    // editor.
    laDeschidere<frmClient>([](frmClient* c) {
        EXPECT_EQ(c->txtDenumire->text(), "");
        c->txtDenumire->setText("Numit SRL");
        c->cmdOK_Click();
    });
    f.cmdModifica_Click();
    EXPECT_EQ(bd::scalar("select denumire from clienti where id=?", {gol}).toString(), "Numit SRL");
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();

    // The name is emptied directly in the table, so the list has to be refreshed before the row
    // can be found by its empty name again.
    bd::executa("update clienti set denumire='' where id=?", {gol});
    f.cmdRefresh_Click();
    f.grdClienti->setCurrentCell(randCu(f.grdClienti, ""), 0);
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdSterge_Click();
    ASSERT_FALSE(raspunsuri->afisate.isEmpty());
    EXPECT_EQ(raspunsuri->afisate[0].text, "Confirmati stergerea clientului '' ?");
    EXPECT_EQ(bd::scalar("select count(*) from clienti where id=?", {gol}).toInt(), 0);
}

TEST_F(ListaClienti, ExportulIntreabaUndeSiSpuneCeAFacut) {
    frmClienti f;
    // No file was queued, which counts as cancelling the dialog. The export then ends without a
    // message.
    f.cmdExporta_Click();  // the dialog cancelled
    ASSERT_EQ(raspunsuri->cereri.size(), 1);
    EXPECT_EQ(raspunsuri->cereri[0].tip, mesaje::CerereFisier::Salveaza);
    EXPECT_EQ(raspunsuri->cereri[0].numeInitial, "Clienti.xlsx");
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());

    // The local variable hides the fixture's function of the same name, so that function is called
    // through this.
    const QString cale = this->cale("Clienti.xlsx");
    raspunsuri->fisier(cale);
    f.cmdExporta_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Au fost exportati 2 clienti in fisierul " + cale);
    // The file is read back to check its content. Row 1 already holds the first client, so the
    // sheet has no heading row, and the telephone is in column E.
    const foaiecalcul::Foaie foaie = foaiecalcul::citesteRegistru(cale);
    EXPECT_EQ(foaie.celula("A1").caText().value_or(""), "Alfa SRL");
    EXPECT_EQ(foaie.celula("E1").caText().value_or(""), "0721");

    // The folder does not exist, so writing fails. The message must carry a reason after its fixed
    // beginning, which the comparison of lengths below checks.
    raspunsuri->fisier(this->cale("nu/exista/folderul.xlsx"));
    f.cmdExporta_Click();
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Eroare export clienti: \r\n"))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_GT(raspunsuri->ultimulText().size(), QString("Eroare export clienti: \r\n").size()) << "the reason is named";
}

TEST_F(ListaClienti, ModificareaPastreazaClientulSelectatSiDrepturile) {
    frmClienti f;
    f.grdClienti->setCurrentCell(randCu(f.grdClienti, "Alfa SRL"), 0);
    laDeschidere<frmClient>([](frmClient* c) {
        // The new name moves the client from row 0 to row 1 in name order, so keeping the
        // selection by row number would leave Beta selected.
        c->txtDenumire->setText("Zeta SRL");
        c->cmdOK_Click();
    });
    f.cmdModifica_Click();
    EXPECT_EQ(coloana(f.grdClienti, 0), QStringList({"Beta SRL", "Zeta SRL"}));
    EXPECT_EQ(f.grdClienti->currentRow(), 1) << "the modified client stays selected";
    // The editor has closed, so its lock on the client must be gone.
    EXPECT_EQ(bd::scalar("select count(*) from blocari").toInt(), 0);

    // A new list is opened after each change below, since the buttons are checked as the window
    // sets them when it opens.
    sesiune().seteazaDrepturi(false, false);
    frmClienti g;
    EXPECT_FALSE(g.cmdModifica->isEnabled());
    EXPECT_FALSE(g.cmdSterge->isEnabled());
    EXPECT_FALSE(g.cmdImportaExcel->isEnabled()) << "nothing to open until the import registers";
    int importuri = 0;
    // Registering an opener is what enables the import button. The window opened before it had the
    // button disabled, the next one has it enabled.
    comenzi::inregistreazaFereastra(comenzi::ClientiImport, [&](QWidget*) { ++importuri; });
    frmClienti h;
    EXPECT_TRUE(h.cmdImportaExcel->isEnabled());
    h.cmdImportaExcel_Click();
    EXPECT_EQ(importuri, 1);
    // The registered function refers to a local counter, so it is replaced by an empty one before
    // the counter goes out of scope.
    comenzi::inregistreazaFereastra(comenzi::ClientiImport, {});
}

TEST_F(ListaClienti, ComenzileDinBaraDeComenzi) {
    inregistreazaParteneri();
    for (const QString& cheie : {comenzi::ClientiAdauga, comenzi::ClientiLista, comenzi::ClientiDelegati})
        EXPECT_TRUE(comenzi::areFereastra(cheie)) << cheie.toStdString();
    ASSERT_TRUE(socluri::esteInregistrat("Parteneri"));
    MainFals& m = principal(firma1);
    QString deschisa;
    // Each callback notes the title and closes the window, which lets the blocking command below
    // return. The order is the same for all three commands.
    laDeschidere<frmClienti>([&](frmClienti* w) {
        deschisa = w->windowTitle();
        w->reject();
    });
    comenzi::fereastra(comenzi::ClientiLista)(m.fereastra());
    EXPECT_EQ(deschisa, "Lista Clienti");
    laDeschidere<frmDelegati>([&](frmDelegati* w) {
        deschisa = w->windowTitle();
        w->reject();
    });
    comenzi::fereastra(comenzi::ClientiDelegati)(m.fereastra());
    EXPECT_EQ(deschisa, "Lista Delegati");
    laDeschidere<frmClient>([&](frmClient* w) {
        deschisa = w->windowTitle() + " " + w->cmdOK->text();
        w->reject();
    });
    comenzi::fereastra(comenzi::ClientiAdauga)(m.fereastra());
    EXPECT_EQ(deschisa, "Client Adauga");
    socluri::parteneri().cautaClientComboMain(firma1);
    // All four clients of the first firm are offered, whatever their pf: Alfa, Beta, Ciudat and
    // Ion Pop.
    EXPECT_EQ(m.cmbClient->count(), 4);
    // The registrations are shared by the whole program, so they are withdrawn here to keep other
    // tests from finding them.
    socluri::inregistreaza(static_cast<socluri::Parteneri*>(nullptr));
    comenzi::inregistreazaFereastra(comenzi::ClientiImport, {});  // it enables the client list's import button
}

class Delegati : public ClientiTest {
protected:
    void SetUp() override {
        ClientiTest::SetUp();
        // The main window is registered directly and not through principal(), so no working firm
        // is set for these tests.
        socluri::inregistreazaPrincipala(&fals);
    }
    void TearDown() override {
        // The window is a member and still exists here, so the registry lets go of it before it is
        // destroyed.
        socluri::inregistreazaPrincipala(nullptr);
        ClientiTest::TearDown();
    }
    MainFals fals;
};

// There is no client at all in this test, so a name alone is not enough to add a delegate. The
// count of 1 below is the blank delegate from the fixture.
TEST_F(Delegati, FaraClientNuSeAdaugaDelegat) {
    frmDelegati f;
    EXPECT_EQ(f.windowTitle(), "Lista Delegati");
    f.txtNume->setText("Ana");
    f.cmdAdauga_Click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Delegatii sunt memorati corespunzator clientilor. Trebuie sa aveti un client si "
              "sa-l selectati pentru a adauga/modifica un delegat");
    EXPECT_EQ(bd::scalar("select count(*) from delegati").toInt(), 1);
    EXPECT_EQ(f.grdDelegatiGlobali->rowCount(), 1) << "the blank row that stands for no delegate";
}

TEST_F(Delegati, AdaugareModificareSiGlobal) {
    const int beta = client("Beta", firma1);
    client("Alfa", firma2);  // every firm's clients are listed
    frmDelegati f;
    EXPECT_EQ(coloana(f.grdClienti, 0), QStringList({"Alfa", "Beta"}));
    // Row 1 is Beta, after Alfa in name order. Selecting it makes it the owner of the delegates
    // added next.
    f.grdClienti->setCurrentCell(1, 0);
    EXPECT_EQ(f.lblDelegati->text(), "Lista delegati pentru Beta:");
    f.cmdAdauga_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu ati completat numele delegatului");

    f.txtNume->setText("ion  pop");
    // The boxes are left before the save, because leaving them is what puts the texts in their
    // stored form.
    paraseste(f.txtNume);
    f.txtBISerie->setText("ab");
    paraseste(f.txtBISerie);
    f.txtMijlocTransport->setText("b 01 xyz");
    paraseste(f.txtMijlocTransport);
    EXPECT_EQ(f.txtNume->text(), "Ion  Pop");
    EXPECT_EQ(f.txtBISerie->text(), "AB");
    f.cmdAdauga_Click();
    EXPECT_EQ(coloana(f.grdDelegati, 0), QStringList({"Ion  Pop"}));
    EXPECT_EQ(coloana(f.grdDelegati, 1), QStringList({"AB"}));
    EXPECT_EQ(coloana(f.grdDelegati, 3), QStringList({"B 01 XYZ"}));
    // Column 4 of the grid holds the delegate's id, which ties the later checks to this row even
    // after its name changes.
    const int id = f.grdDelegati->item(0, 4)->text().toInt();
    EXPECT_EQ(bd::scalar("select idclient from delegati where id=?", {id}).toInt(), beta);
    EXPECT_EQ(f.cmdAdauga->text(), "Adauga");

    f.grdDelegati->setCurrentCell(0, 0);
    // Changing the current cell from code does not count as a click, so the handler is called by
    // hand. It loads the delegate into the boxes and turns the button to Modifica.
    f.grdDelegati_Click();
    EXPECT_EQ(f.cmdAdauga->text(), "Modifica");
    EXPECT_EQ(f.txtNume->text(), "Ion  Pop");
    f.txtNume->clear();
    f.cmdAdauga_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu ati completat numele delegatului")
        << "an emptied name is refused as on adding";
    EXPECT_EQ(bd::scalar("select nume from delegati where id=?", {id}).toString(), "Ion  Pop");
    // The refused save left the window in modify mode, so this name goes to the same delegate and
    // adds no second row.
    f.txtNume->setText("Ion Popescu");
    f.cmdAdauga_Click();
    EXPECT_EQ(coloana(f.grdDelegati, 0), QStringList({"Ion Popescu"}));
    EXPECT_EQ(f.cmdAdauga->text(), "Adauga");

    f.grdDelegati->setCurrentCell(0, 0);
    f.grdDelegati_Click();
    f.grdClienti->setCurrentCell(0, 0);  // another client leaves modify mode
    EXPECT_EQ(f.cmdAdauga->text(), "Adauga");
    EXPECT_EQ(f.txtNume->text(), "");
    f.grdClienti->setCurrentCell(1, 0);

    // The two saves are the add and the modification. The attempts refused for an empty name do
    // not count.
    EXPECT_EQ(fals.delegatiReincarcati, 2) << "each save reloads the editor's delegate box";
    f.grdDelegati->setCurrentCell(0, 0);
    f.cmdDelegatGlobal_Click();
    // The blank delegate comes first, with the new global one after it, so rows 0 and 1 below are
    // these two.
    EXPECT_EQ(coloana(f.grdDelegatiGlobali, 0), QStringList({"", "Ion Popescu"}));
    EXPECT_EQ(fals.delegatiReincarcati, 3) << "the editor's delegate box is reloaded";

    f.grdDelegatiGlobali->setCurrentCell(0, 0);
    f.cmdStergeGlobal_Click();
    EXPECT_TRUE(raspunsuri->ultimulText().contains("fara delegat")) << "the blank delegate stays global";
    EXPECT_EQ(bd::scalar("select delegati.\"GLOBAL\" from delegati where id=?", {idDelegatGol}).toInt(), 1);
    f.grdDelegatiGlobali->setCurrentCell(1, 0);
    f.cmdStergeGlobal_Click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Delegatul selectat nu mai este considerat global. El a ramas inregistrat la "
              "clientul la care a fost adaugat initial");
    EXPECT_EQ(coloana(f.grdDelegatiGlobali, 0), QStringList({""}));
    // Taking the global mark away does not delete the delegate: it is still listed under its
    // client.
    EXPECT_EQ(coloana(f.grdDelegati, 0), QStringList({"Ion Popescu"}));
}

TEST_F(Delegati, StergereaRefuzataPentruDelegatDePeDocument) {
    const int beta = client("Beta", firma1);
    const int d = delegat(beta, "Pe Aviz");
    delegat(beta, "Liber");
    // The delegate is put on a document numbered 12, with the fixture's series and date, and the
    // refusal has to name all three.
    document(beta, firma1, 5, d, 12);
    frmDelegati f;
    // No client is selected by the test: with a single client, the window opens with its delegates
    // already listed.
    f.grdDelegati->setCurrentCell(randCu(f.grdDelegati, "Pe Aviz"), 0);
    f.grdDelegati_Click();
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdSterge_Click();
    // The confirmation is asked before the document check, so the first box is the question and
    // the last one the refusal.
    EXPECT_EQ(raspunsuri->afisate[0].text, "Confirmati stergerea delegatului Pe Aviz ?");
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Delegatul nu poate fi sters deoarece apare pe factura cu seria FCT nr. 12 din 05/03/2024");
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
    f.grdDelegati->setCurrentCell(randCu(f.grdDelegati, "Liber"), 0);
    f.grdDelegati_Click();
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdSterge_Click();
    EXPECT_EQ(coloana(f.grdDelegati, 0), QStringList({"Pe Aviz"}));
}

}  // namespace

// A lock set on another workstation while the list is open refuses its modify and delete at once.
TEST_F(ListaClienti, BlocareaDeLaAltaStatieRefuzaComenzileListeiDeschise) {
    frmClienti f;
    f.grdClienti->setCurrentCell(randCu(f.grdClienti, "Alfa SRL"), 0);
    {
        // The block closes the second connection before the list is used, so the command meets a
        // finished change made elsewhere.
        StatieSecundara statia2;
        ASSERT_TRUE(statia2.deschisa()) << statia2.eroare().toStdString();
        bd::executa(statia2.db(), "insert into restrictii(parola, activ, modificare, stergere) values ('h', 1, 1, 0)");
    }
    f.cmdModifica_Click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Modificarea datelor este protejata prin parola. Nu aveti dreptul sa modificati clientul!");
    {
        // The restriction is turned round, with deleting protected and modifying free. Each
        // command must therefore read its own column, and read it again at each click.
        StatieSecundara statia2;
        bd::executa(statia2.db(), "update restrictii set modificare=0, stergere=1");
    }
    f.cmdSterge_Click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Stergerea datelor este protejata prin parola. Nu aveti dreptul sa stergeti clientul!");
    // Two boxes in all: the delete was refused before its confirmation, and the modify without
    // opening an editor.
    EXPECT_EQ(raspunsuri->afisate.size(), 2) << "nothing asked before the refusal";
    EXPECT_EQ(coloana(f.grdClienti, 0), QStringList({"Alfa SRL", "Beta SRL"}));
}

// The client editor opened from the document editor (not from the list) reads the lock when it saves:
// a lock set meanwhile on another workstation refuses the change and writes nothing.
TEST_F(ListaClienti, EditorulDeschisDinAltaFereastraCitesteBlocareaLaSalvare) {
    const int id = bd::scalar("select id from clienti where denumire='Alfa SRL'").toInt();
    frmClient f;
    // The client is loaded while no restriction exists, so the refusal further down can come only
    // from a check made at saving.
    ASSERT_TRUE(f.incarcaClient(id));
    f.txtDenumire->setText("Alfa Schimbat SRL");
    {
        StatieSecundara statia2;
        ASSERT_TRUE(statia2.deschisa()) << statia2.eroare().toStdString();
        bd::executa(statia2.db(), "insert into restrictii(parola, activ, modificare, stergere) values ('h', 1, 1, 0)");
    }
    f.cmdOK_Click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Modificarea datelor este protejata prin parola. Nu aveti dreptul sa modificati clientul!");
    EXPECT_EQ(bd::scalar("select denumire from clienti where id=?", {id}).toString(), "Alfa SRL");
    // With the restriction gone, the same editor saves the text it still holds. A refused save
    // leaves it open and usable.
    bd::executa("delete from restrictii");
    f.cmdOK_Click();
    EXPECT_EQ(bd::scalar("select denumire from clienti where id=?", {id}).toString(), "Alfa Schimbat SRL");
}

// On a 1024 x 768 screen the list fits whole, its frame included, and every control of it shows whole: nothing scrolls
// sideways or is cut. (The test screen is smaller: the content keeps its size, the window's on a screen it fits.)
TEST_F(ListaClienti, IncapeIntreagaPeUnEcranDe1024Pe768) {
    frmClienti f;
    f.show();
    // The layout gets its final sizes while the pending events are handled, so nothing can be
    // measured before this.
    QApplication::processEvents();
    // On a small screen the background may be shown smaller than its content needs, so the larger
    // of the two sizes is taken.
    const QSize continut = f.pctBackground->size().expandedTo(f.pctBackground->minimumSizeHint());
    // The frame takes 16 by 40 pixels. With 40 more kept off the screen's height below, the
    // content may be at most 1008 wide and 688 high.
    const QSize cadru(2 * 8, 32 + 8);  // a window's frame and title bar, generously
    const QSize ecran(1024, 768), disponibil(1024, 768 - 40);
    EXPECT_LE(continut.width() + cadru.width(), ecran.width());
    EXPECT_LE(continut.height() + cadru.height(), disponibil.height());
    const modGeneral::PotrivireEcran p = modGeneral::calculeazaPotrivire(continut + cadru, ecran, disponibil);
    // A value of -1 means that this dimension needs no adjusting.
    EXPECT_EQ(p.latime, -1);
    EXPECT_EQ(p.inaltime, -1);
    const QRect fond = f.pctBackground->rect();
    for (QWidget* w : f.pctBackground->findChildren<QWidget*>()) {
        // Passes over hidden controls, those that belong to another window, such as the pop-up
        // list of a combo box, and widgets placed inside grid cells, which scroll with the grid.
        if (w->isHidden() || w->window() != &f || w->parentWidget() == f.grdClienti->viewport()) continue;
        // Controls placed on the background or in a group box are checked. The inner parts of a
        // control, such as the scroll bars of the grid, are not.
        if (w->parentWidget() != f.pctBackground && !qobject_cast<QGroupBox*>(w->parentWidget())) continue;
        // Positions are relative to the parent, so those inside a group box are mapped to the
        // background before the comparison.
        const QRect r(w->mapTo(f.pctBackground, QPoint(0, 0)), w->size());
        EXPECT_TRUE(fond.contains(r)) << w->objectName().toStdString() << " " << w->metaObject()->className();
        // A control can lie inside the background and still cut its own text, so buttons and
        // labels must also be as wide as their text needs.
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QLabel*>(w)) {
            EXPECT_GE(w->width(), w->minimumSizeHint().width()) << w->objectName().toStdString();
        }
    }
}

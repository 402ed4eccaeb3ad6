#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "partners/frmClient.h"
#include "partners/frmFurnizor.h"
#include "partners/frmFurnizori.h"
#include "partners/frmImagine.h"
#include "partners/frmSeriiDocumente.h"
#include "partners/inregistrareparteneri.h"
#include "partners/modSerii.h"
#include "partners/tests/test_furnizori_fixture.h"
#include "testsupport/ferestre.h"
#include "testsupport/inregistrarealtastatie.h"
#include "testsupport/statie.h"
#include "ui/comenzi.h"

using namespace fixtura;

namespace {
// Fills an editor far enough to be saved. completeazaSerii() comes last because the proposed
// series are made from the name: "Nou Produs SRL" gives NOU with the length of 3 set by the
// fixture.
void completeaza(frmFurnizor& w, const QString& nume, const QString& cif) {
    w.txtDenumire->setText(nume);
    w.txtCif->setText(cif);
    w.txtNrRegCom->setText("J40/1/2020");
    w.txtSediu->setText("Bucuresti");
    w.completeazaSerii();
}
}  // namespace

class FereastraFurnizori : public FurnizoriTest {
protected:
    void SetUp() override {
        FurnizoriTest::SetUp();
        // Registers a pointer to a member of this fixture, so TearDown has to take it back before
        // the object is destroyed.
        socluri::inregistreazaPrincipala(&principal);
        // Fixes the length of proposed invoice series, on which expected values such as NOU and
        // ALF depend.
        setari::scrie("LungimeSerieFactura", "3");
    }
    void TearDown() override {
        socluri::inregistreazaPrincipala(nullptr);
        FurnizoriTest::TearDown();
    }
    MainFals principal;
};

TEST_F(FereastraFurnizori, AdaugareDinFereastra) {
    {
        frmFurnizor w;
        stareEditor::ataseaza(w);
        EXPECT_TRUE(w.modAdaugare());
        // The leading blank is dropped on saving, as the stored name below shows, and does not
        // count for the series.
        completeaza(w, " Nou Produs SRL", "RO5");
        w.txtCapitalSocial->setText("1.234,56");
        w.optNeplatitor->setChecked(true);
        // Has to be queued before the click, because the question is asked inside cmdOk_Click().
        raspunsuri->raspuns(mesaje::No);  // not the working firm
        w.cmdOk_Click();
        EXPECT_EQ(raspunsuri->ultimulText(), "Doriti ca furnizorul adaugat sa devina furnizorul de lucru (activ)?");
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    bd::Interogare q("select * from furnizori");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("denumire"), "Nou Produs SRL");
    EXPECT_EQ(q.text("seriefacturi"), "NOU");
    EXPECT_EQ(q.text("serieavize"), "NOUA");
    EXPECT_DOUBLE_EQ(q.numar("capitalsocial"), 1234.56);
    EXPECT_EQ(q.intreg("platitortva"), 0);
    const int id = int(q.intreg("id"));
    // The save stores the four series proposed from the name as well, not just the firm's row.
    EXPECT_EQ(numara("select count(*) from serii where idfurnizor=?", {id}), 4);
    // After No the firm exists, but the main window was not told to switch to it.
    EXPECT_TRUE(principal.selectate.isEmpty());

    // the same fiscal code again: refused, nothing written
    frmFurnizor w2;
    stareEditor::ataseaza(w2);
    completeaza(w2, "Alt Nume", "RO5");
    // The name differs and the fiscal code does not; one of the two is enough for a refusal.
    w2.cmdOk_Click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Exista deja un furnizor cu aceeasi denumire sau cod fiscal. Verificati datele introduse.");
    EXPECT_EQ(numara("select count(*) from furnizori"), 1);

    // yes: the new firm becomes the working one
    frmFurnizor w3;
    stareEditor::ataseaza(w3);
    completeaza(w3, "Al Treilea", "RO7");
    raspunsuri->raspuns(mesaje::Yes);
    w3.cmdOk_Click();
    ASSERT_EQ(principal.selectate.size(), 1);
    // The save puts the new row's id in idFurnizorEditat, and the same id is handed to the main
    // window.
    EXPECT_EQ(principal.selectate[0], w3.idFurnizorEditat);
}

TEST_F(FereastraFurnizori, VerificarileSalvarii) {
    frmFurnizor w;
    stareEditor::ataseaza(w);
    // A name made of blanks counts as missing.
    w.txtDenumire->setText("   ");
    w.cmdOk_Click();
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->ultimulText(), "Numele furnizorului este obligatoriu");

    completeaza(w, "Firma", "RO9");
    // not a number, irregular or ambiguous: the message, nothing saved
    for (const char* capital : {"zece mii", "12.5.3", "1.234"}) {
        w.txtCapitalSocial->setText(capital);
        w.cmdOk_Click();
        EXPECT_EQ(raspunsuri->ultimulText(), "Capitalul social trebuie sa fie un numar (ex. 1.234,56)") << capital;
        // A refused amount stays in the box as typed, for the user to correct.
        EXPECT_EQ(w.txtCapitalSocial->text(), capital);
        EXPECT_EQ(numara("select count(*) from furnizori"), 0) << capital;
    }

    // an account the IBAN check rejects: Yes goes back to correct it, No saves it as typed
    w.txtCapitalSocial->setText("12,5");
    w.txtCont->setText("RO00GRESIT");
    raspunsuri->raspuns(mesaje::Yes);
    w.cmdOk_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Atentie! Posibil cont IBAN incorect! Doriti sa-l corectati?");
    // The amount is read and written back in its standard form before the account question, so
    // "12,5" shows as "12,50" although this save was given up.
    EXPECT_EQ(w.txtCapitalSocial->text(), "12,50");
    EXPECT_EQ(numara("select count(*) from furnizori"), 0);
    // Two questions follow in this order: the first No keeps the account as typed, the second
    // declines making the firm the working one.
    raspunsuri->raspuns(mesaje::No).raspuns(mesaje::No);
    w.cmdOk_Click();
    EXPECT_EQ(bd::scalar("select cont from furnizori").toString(), "RO00GRESIT");
    EXPECT_DOUBLE_EQ(bd::scalar("select capitalsocial from furnizori").toDouble(), 12.5);
}

TEST_F(FereastraFurnizori, ModificareaNuSeCiocnesteCuEaInsasi) {
    const int id = firma("Alfa", "RO1");
    const int beta = firma("Beta", "RO2");
    // Stored before the editor opens, so that loading the firm has a header picture to find; the
    // background stays empty and its preview button disabled.
    modFurnizori::scrieImagine(id, modFurnizori::Imagine::Antet, "imagine");
    faFirmaDeLucru(id);
    EditorFals editor;
    {
        frmFurnizor w;
        stareEditor::ataseaza(w);
        ASSERT_TRUE(w.incarcaFurnizor(id));
        EXPECT_FALSE(w.modAdaugare());
        EXPECT_EQ(w.txtDenumire->text(), "Alfa");
        EXPECT_EQ(w.imagineAntet, QByteArray("imagine"));
        EXPECT_TRUE(w.cmdVizualizareImagineAntet->isEnabled());
        EXPECT_FALSE(w.cmdVizualizareImagineFundal->isEnabled());
        // nothing is written beside the program for the preview
        EXPECT_FALSE(QFile::exists(cale("tempAntet.jpg")));
        // Loading the firm takes the lock. It is given back when the window is destroyed at the
        // end of the block, hence the opposite check after it.
        EXPECT_TRUE(blocari::existaBlocare(id, CodOperatieBlocare::Furnizor));
        w.txtTelefon->setText("0722");
        w.cmdOk_Click();
        // A firm saved under its own unchanged name and fiscal code must not be reported as a
        // duplicate of itself.
        EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
        EXPECT_EQ(w.result(), QDialog::Accepted);
    }
    EXPECT_FALSE(blocari::existaBlocare(id, CodOperatieBlocare::Furnizor));
    EXPECT_EQ(bd::scalar("select telefon from furnizori where id=?", {id}).toString(), "0722");
    // the working firm is shown again with its saved data, no other firm selected
    EXPECT_EQ(principal.salvate, QList<int>({id}));
    EXPECT_TRUE(principal.selectate.isEmpty());
    EXPECT_EQ(principal.coteGolite, 1);

    frmFurnizor w;

    stareEditor::ataseaza(w);
    ASSERT_TRUE(w.incarcaFurnizor(id));
    // Takes the other firm's name while keeping its own fiscal code, so the clash is on the name
    // alone.
    w.txtDenumire->setText("Beta");
    w.cmdOk_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Exista deja un furnizor cu denumirea 'Beta'. Verificati denumirea introdusa");
    w.txtDenumire->setText("Alfa");
    w.txtCif->setText("RO2");  // the clash is the fiscal code; the message names the name all the same
    w.cmdOk_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Exista deja un furnizor cu denumirea 'Alfa'. Verificati denumirea introdusa");
    // Both refused saves left the stored codes as they were.
    EXPECT_EQ(modFurnizori::getCIFFurnizor(id), "RO1");
    EXPECT_EQ(modFurnizori::getCIFFurnizor(beta), "RO2");
}

TEST_F(FereastraFurnizori, BlocareaAltuiUtilizatorEsteIntrebare) {
    const int id = firma("Alfa");
    // The user's row is needed for the question to show a name; the lock itself holds just the id
    // 7.
    bd::executa("insert into utilizatori(id,numeutilizator) values (7,'ana')");
    ASSERT_TRUE(blocari::adaugaBlocare(7, id, CodOperatieBlocare::Furnizor));
    {
        frmFurnizor w;
        stareEditor::ataseaza(w);
        raspunsuri->raspuns(mesaje::No);
        // After No the firm is not loaded, and the caller learns it from the return value.
        EXPECT_FALSE(w.incarcaFurnizor(id));
        EXPECT_TRUE(
            raspunsuri->ultimulText().startsWith("Furnizorul este in curs de modificare de catre utilizatorul ana!!!"));
    }
    {
        // a holder without a name (a user since deleted) is another workstation
        bd::executa("delete from utilizatori where id=7");
        frmFurnizor w;
        stareEditor::ataseaza(w);
        raspunsuri->raspuns(mesaje::No);
        EXPECT_FALSE(w.incarcaFurnizor(id));
        EXPECT_TRUE(raspunsuri->ultimulText().startsWith(
            "Furnizorul este in curs de modificare de catre alta statie de lucru!!!\r\nE indicat"))
            << raspunsuri->ultimulText().toStdString();
    }
    frmFurnizor w;
    stareEditor::ataseaza(w);
    raspunsuri->raspuns(mesaje::Yes);
    EXPECT_TRUE(w.incarcaFurnizor(id));
    // Yes takes the lock over: exactly one row for this firm now belongs to the current user.
    EXPECT_EQ(numara("select count(*) from blocari where idoperand=? and idoperatie=4 and idutilizator=?",
                     {id, sesiune().utilizator().id}),
              1);
}

// The open editor renews its lock: a second workstation that purges old locks at 32 seconds still
// cannot take it. Once a renewal failed the save is refused: the other workstation holds the firm.
TEST_F(FereastraFurnizori, BlocareaSupravietuiestePurjariiCatTimpEditorulEDeschis) {
    const int id = firma("Alfa");
    bd::executa("insert into utilizatori(id,numeutilizator) values (7,'ana')");
    // A second workstation with its own database connection, so the lock is contested through the
    // database and not inside one session.
    StatieSecundara statia("statia2");
    ASSERT_TRUE(statia.deschisa()) << statia.eroare().toStdString();
    // The clock is set by hand, so lock ages come from avanseaza() and the test does not wait in
    // real time.
    ceas::seteaza(QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0)));
    // Its destructor puts the clock back even when a failed ASSERT leaves the test early;
    // otherwise later tests would run on the fixed time.
    struct ReseteazaCeas {
        ~ReseteazaCeas() { ceas::reseteaza(); }
    } reseteaza;
    // Does what another desk does when it wants the firm: purges locks older than 30 seconds, then
    // tries to take the lock as user 7. Returns whether it got it.
    auto aDouaStatieIa = [&] {
        blocari::stergeBlocariExpirate(statia.db(), 30);
        return blocari::adaugaBlocare(statia.db(), 7, id, CodOperatieBlocare::Furnizor);
    };
    {
        frmFurnizor w;
        stareEditor::ataseaza(w);
        ASSERT_TRUE(w.incarcaFurnizor(id));
        auto* blocare = w.findChild<BlocareEditare*>();
        ASSERT_NE(blocare, nullptr);
        EXPECT_TRUE(blocare->seReinnoieste());
        // Renews at 10, 20 and 30 seconds. At second 32 the lock was taken 32 seconds ago but
        // renewed 2 seconds ago, so the purge has to leave it.
        for (int i = 0; i < 3; ++i) {
            ceas::avanseaza(10);
            blocare->reinnoieste();
        }
        ceas::avanseaza(2);  // 32 seconds after the take
        EXPECT_FALSE(aDouaStatieIa());
        EXPECT_FALSE(blocare->reinnoireEsuata());

        // no renewal for 32 seconds: the purge frees it, the other workstation takes it
        ceas::avanseaza(32);
        // The last renewal is now 34 seconds old, beyond the limit of 30.
        EXPECT_TRUE(aDouaStatieIa());
        // The lock now belongs to user 7, so the renewal has nothing of its own to extend and has
        // to record the failure.
        blocare->reinnoieste();
        EXPECT_TRUE(blocare->reinnoireEsuata());
        w.txtTelefon->setText("0733");
        w.cmdOk_Click();
        EXPECT_EQ(raspunsuri->ultimulText(),
                  "Furnizorul este in curs de modificare de catre utilizatorul ana!!!\r\nModificarile nu au fost "
                  "salvate.");
        // The editor is not accepted, so what was typed is not lost with a closed window.
        EXPECT_NE(w.result(), QDialog::Accepted);
    }
    EXPECT_NE(bd::scalar("select telefon from furnizori where id=?", {id}).toString(), "0733");
    EXPECT_TRUE(blocari::existaBlocare(id, CodOperatieBlocare::Furnizor)) << "the other workstation's lock stays";
}

// The series a firm being added gets in the series window stay with its editor: stored with the firm at
// its save, never seen by another editor open meanwhile or opened later.
TEST_F(FereastraFurnizori, SeriileFirmeiNoiRamanCuEditorulEi) {
    // in the series window the click opens: adds an invoice series and makes it current
    const auto adaugaSerie = [](frmFurnizor& w, const QString& serie) {
        // The driver must exist before the click: cmdSerii_Click() returns only when the modal
        // window has closed, and the function given here runs while it is open.
        ferestre::SoferModal sofer([serie](QWidget* d) {
            auto* f = qobject_cast<frmSeriiDocumente*>(d);
            ASSERT_TRUE(f);
            f->cmbTipDocument->setCurrentText("Facturi");
            f->cmdAdauga_Click();
            f->txtSerieNoua->setText(serie);
            f->cmdOK_Click();
            // Looked up again in the list, which shows that the new series was added exactly once.
            const QList<QListWidgetItem*> gasite = f->lstSerii->findItems(serie, Qt::MatchExactly);
            ASSERT_EQ(gasite.size(), 1);
            f->lstSerii->setCurrentItem(gasite.first());
            f->cmdImplicita_Click();
        });
        w.cmdSerii_Click();
        // A failed ASSERT inside the driver leaves just that function, and a window that did not
        // open would skip it altogether; this catches the second case.
        EXPECT_TRUE(sofer.aRulat());
    };
    // the invoice series the series window lists
    const auto serii = [](frmFurnizor& w) {
        QStringList l;
        ferestre::SoferModal sofer([&l](QWidget* d) {
            auto* f = qobject_cast<frmSeriiDocumente*>(d);
            ASSERT_TRUE(f);
            f->cmbTipDocument->setCurrentText("Facturi");
            for (int i = 0; i < f->lstSerii->count(); ++i) l << f->lstSerii->item(i)->text();
            // Closes the window without choosing anything, so reading the list does not change the
            // editor.
            f->reject();
        });
        w.cmdSerii_Click();
        EXPECT_TRUE(sofer.aRulat());
        return l;
    };

    frmFurnizor a;
    stareEditor::ataseaza(a);
    completeaza(a, "Alfa SRL", "RO7");
    adaugaSerie(a, "ALX");
    EXPECT_EQ(a.txtSerieFacturi->text(), "ALX") << "the series window's choice comes back into the boxes";
    {
        frmFurnizor b;
        stareEditor::ataseaza(b);
        // No name was entered in this editor, so nothing is proposed, and ALX from the other open
        // editor must not appear.
        EXPECT_EQ(serii(b), QStringList());
        adaugaSerie(b, "BET");
        EXPECT_EQ(b.txtSerieFacturi->text(), "BET");
    }  // closed unsaved
    // ALF was proposed from the name and ALX added by hand; BET, added meanwhile in the other
    // editor, is absent.
    EXPECT_EQ(serii(a), QStringList({"ALF", "ALX"}));

    raspunsuri->raspuns(mesaje::No);  // not the working firm
    a.cmdOk_Click();
    ASSERT_EQ(a.result(), QDialog::Accepted);
    const int id = a.idFurnizorEditat;
    QStringList scrise;
    bd::Interogare q("select serie from serii where idfurnizor=? and tipdocument=? order by serie",
                     {id, CodTipSerie::Facturi});
    while (q.next()) scrise << q.text("serie");
    EXPECT_EQ(scrise, QStringList({"ALF", "ALX"}));
    EXPECT_EQ(bd::scalar("select seriefacturi from furnizori where id=?", {id}).toString(), "ALX");
    // BET belonged to an editor closed without saving and must not be stored with another firm or
    // on its own.
    EXPECT_EQ(numara("select count(*) from serii where serie='BET'"), 0);

    frmFurnizor c;
    stareEditor::ataseaza(c);
    EXPECT_EQ(serii(c), QStringList()) << "a later editor starts with no pending series";
}

// Until the documents printout window exists its button is disabled and says why.
TEST_F(FereastraFurnizori, TiparireaActelorIndisponibilaPanaLaFereastraEi) {
    firma("Alfa");
    frmFurnizori f;
    EXPECT_FALSE(f.cmdTiparireActe->isEnabled());
    EXPECT_EQ(f.cmdTiparireActe->toolTip(), "Tiparirea si exportul actelor nu sunt disponibile inca");
    int deschideri = 0;
    comenzi::inregistreazaFereastra(comenzi::TiparireActe, [&](QWidget*) { ++deschideri; });
    // A second list is opened because the first was built before the printing window was
    // registered.
    frmFurnizori g;
    EXPECT_TRUE(g.cmdTiparireActe->isEnabled());
    g.cmdTiparireActe->click();
    EXPECT_EQ(deschideri, 1);
    // An empty function removes the registration. The one above refers to the local counter and
    // must not outlive the test.
    comenzi::inregistreazaFereastra(comenzi::TiparireActe, {});
}

TEST_F(FereastraFurnizori, ListaVerificaDrepturileInComenzi) {
    const int id = firma("Alfa");
    frmFurnizori f;
    ASSERT_TRUE(f.selecteazaRandFurnizor(id));
    EXPECT_EQ(f.grdFurnizori->item(0, 4)->text(), "platitor");

    // another workstation sets the lock while the list is open: the commands read it when they run
    EXPECT_TRUE(f.cmdModifica->isEnabled());
    {
        // The restriction is written over another connection, after the list has already set the
        // state of its buttons.
        StatieSecundara statia2;
        ASSERT_TRUE(statia2.deschisa()) << statia2.eroare().toStdString();
        bd::executa(statia2.db(), "insert into restrictii(parola, activ, modificare, stergere) values ('h', 1, 1, 1)");
    }
    // a double click reaches the command, which refuses by itself
    emit f.grdFurnizori->cellDoubleClicked(0, 0);
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Modificarea datelor este protejata prin parola"));
    // The refusal comes before the editor takes the firm's lock, so nothing is left to release.
    EXPECT_FALSE(blocari::existaBlocare(id, CodOperatieBlocare::Furnizor));
    f.cmdSterge_Click();
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Stergerea datelor este protejata prin parola"));
    // One message per command: the delete was refused before it asked for confirmation.
    EXPECT_EQ(raspunsuri->afisate.size(), 2);
    EXPECT_EQ(numara("select count(*) from furnizori"), 1);
}

TEST_F(FereastraFurnizori, StergereDinLista) {
    const int activ = firma("Activ");
    const int cuDate = firma("Cu Date");
    const int gol = firma("Gol");
    // This firm has both a client and an invoice, so its deletion asks more than the first
    // confirmation.
    client(cuDate, "Client");
    document(cuDate, CodTipAct::Factura, "AB", 1, QDate(2024, 1, 1));
    faFirmaDeLucru(activ);
    frmFurnizori f;
    EXPECT_EQ(f.idFurnizorSelectat(), activ);  // the working firm's row is current after a load

    f.cmdSterge_Click();
    EXPECT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu se poate sterge furnizorul activ curent!");

    raspunsuri->afisate.clear();
    f.selecteazaRandFurnizor(cuDate);
    // Yes to the deletion itself, No to losing the invoices; the No stops everything before a
    // question about the clients.
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::No);
    f.cmdSterge_Click();
    ASSERT_EQ(raspunsuri->afisate.size(), 2);
    EXPECT_EQ(raspunsuri->afisate[0].text, "Confirmati stergerea furnizorului 'Cu Date' ?");
    EXPECT_EQ(raspunsuri->afisate[1].text,
              "Furnizorul 'Cu Date' are 1 facturi emise. \r\nToate aceste facturi vor fi "
              "sterse definitiv la stergerea furnizorului. Confirmati stergerea?");
    EXPECT_EQ(numara("select count(*) from facturi where idfurnizor=?", {cuDate}), 1);

    raspunsuri->afisate.clear();
    f.selecteazaRandFurnizor(gol);
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdSterge_Click();
    // A firm without invoices and clients asks a single question.
    EXPECT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(numara("select count(*) from furnizori where id=?", {gol}), 0);
    // Two of the three firms remain, so the list was loaded again after the delete.
    EXPECT_EQ(f.grdFurnizori->rowCount(), 2);
}

// Another desk registers the firm's first invoice while the delete's clients question is open: the delete, counting
// again once it holds the firm's row, refuses naming the invoice and deletes nothing; begun again, it asks about it.
TEST_F(FereastraFurnizori, StergereaNuIaFacturaInregistrataInTimpulIntrebarilor) {
    // Answers from the queue like its base, but first runs actiune when the question about clients
    // appears. This places the other desk's work between the counting and the delete.
    struct RaspunsCuActiune : mesaje::RaspunsScriptat {
        std::function<void()> actiune;
        mesaje::Raspuns raspunde(const mesaje::Mesaj& m) override {
            // std::exchange empties actiune before running it, so it runs once, even though the
            // second delete asks about the clients again.
            if (actiune && m.text.contains(QStringLiteral("clienti inregistrati"))) std::exchange(actiune, nullptr)();
            return RaspunsScriptat::raspunde(m);
        }
    };
    auto* r = new RaspunsCuActiune;
    // raspunsuri owns the object from here on; r remains for reaching actiune, which the base type
    // does not have.
    raspunsuri.reset(r);  // installed as it is made
    const int activ = firma("Activ");
    const int tinta = firma("Tinta");
    const int idClient = client(tinta, "Client");
    faFirmaDeLucru(activ);
    frmFurnizori f;
    ASSERT_TRUE(f.selecteazaRandFurnizor(tinta));
    // Empty until the action runs, so the check after the delete also shows that the invoice was
    // registered in the middle of it.
    std::optional<modInregistrare::Scriere> s;
    r->actiune = [&] {
        s = inregistreazaPeAltaStatie(
            documenttest::Document{.idFurnizor = tinta, .idClient = idClient, .serie = "FS4", .numar = 1}.compus());
    };
    // Two answers are enough: the deletion and the clients. No invoice existed when the questions
    // were prepared, so none is asked about.
    r->raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    f.cmdSterge_Click();
    ASSERT_TRUE(s && s->stare == modInregistrare::Scriere::Scris);
    ASSERT_EQ(r->afisate.size(), 3);
    EXPECT_EQ(r->afisate[2].text,
              "Intre timp s-au adaugat date ale furnizorului 'Tinta' despre care nu ati fost intrebat:\r\n"
              "- Factura FS4 nr. 1 din 15/01/2024\r\n"
              "Nu s-a sters nimic. Reluati stergerea furnizorului pentru a confirma si aceste date.");
    EXPECT_EQ(r->afisate[2].icon, mesaje::Icon::Atentie);
    EXPECT_EQ(numara("select count(*) from furnizori where id=?", {tinta}), 1);
    EXPECT_EQ(numara("select count(*) from facturi where idfurnizor=?", {tinta}), 1);
    EXPECT_EQ(numara("select count(*) from clienti where id=?", {idClient}), 1);
    // The firm is still there and still selected, so the delete can be begun again at once.
    EXPECT_EQ(f.idFurnizorSelectat(), tinta);

    // begun again, the invoice is asked about and goes with the firm
    r->afisate.clear();
    // Now there are three questions: the deletion, the invoice and the client.
    r->raspuns(mesaje::Yes).raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    f.cmdSterge_Click();
    ASSERT_EQ(r->afisate.size(), 3);
    EXPECT_TRUE(r->afisate[1].text.startsWith("Furnizorul 'Tinta' are 1 facturi emise."));
    EXPECT_EQ(numara("select count(*) from furnizori where id=?", {tinta}), 0);
    EXPECT_EQ(numara("select count(*) from facturi where idfurnizor=?", {tinta}), 0);
}

// The editor's state guards the working firm.
TEST_F(FereastraFurnizori, FirmaNouaNuInlocuiesteDocumentulInModificare) {
    // The main window reports a stored document open for changes, which forbids switching firms.
    principal.stare.document = InterfataMain::StareEditor::Document::Incarcat;
    frmFurnizor f;
    stareEditor::ataseaza(f);
    completeaza(f, "Noua", "RO1");
    // Yes to making the new firm the working one; the refusal comes after this answer.
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdOk_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu se poate schimba furnizorul in timp ce modificati un document!");
    EXPECT_FALSE(sesiune().areFirma());
    EXPECT_EQ(numara("select count(*) from furnizori"), 1);  // the firm itself is saved

    // a document being composed: the loss question decides
    principal.stare.document = InterfataMain::StareEditor::Document::Liber;
    // A chosen client is enough for the document to count as begun, even without lines.
    principal.stare.clientAles = true;
    frmFurnizor g;
    stareEditor::ataseaza(g);
    completeaza(g, "A Doua", "RO2");
    // Yes to making the firm the working one, then No to losing the document data.
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::No);
    g.cmdOk_Click();
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Schimbarea furnizorului duce la pierderea datelor"));
    EXPECT_FALSE(sesiune().areFirma());
    EXPECT_TRUE(principal.selectate.isEmpty());
}

// The list's switch refused while the editor holds a document: its words name what the editor holds.
TEST_F(FereastraFurnizori, SchimbareaRefuzataNumesteCeEsteInEditor) {
    const int activ = firma("Activ");
    const int alta = firma("Alta");
    faFirmaDeLucru(activ);
    frmFurnizori f;
    f.selecteazaRandFurnizor(alta);
    using Document = InterfataMain::StareEditor::Document;
    // A state of the document editor and the refusal expected for it. The first two rows differ in
    // cuLinii alone and expect the same text: for a document opened for changes, its lines make no
    // difference.
    struct Caz {
        Document document;
        bool cuLinii;
        QString text;
    };
    const QList<Caz> cazuri = {
        {Document::Incarcat, false, "Nu se poate schimba furnizorul in timp ce modificati un document!"},
        {Document::Incarcat, true, "Nu se poate schimba furnizorul in timp ce modificati un document!"},
        {Document::NouCuLinii, true,
         "Nu se poate schimba furnizorul cat timp documentul nou din editor are produse! Inregistrati sau anulati "
         "documentul, apoi schimbati furnizorul."},
    };
    for (const Caz& c : cazuri) {
        principal.stare.document = c.document;
        principal.stare.documentCuLinii = c.cuLinii;
        raspunsuri->afisate.clear();
        f.cmdSelecteaza_Click();
        // One refusal and no question: in these states the user cannot choose to switch anyway.
        ASSERT_EQ(raspunsuri->afisate.size(), 1);
        EXPECT_EQ(raspunsuri->ultimulText(), c.text);
        EXPECT_TRUE(principal.selectate.isEmpty());
    }
}

TEST_F(FereastraFurnizori, NumarulPropusUrmeazaDataDocumentului) {
    // Registers the module's entry points, which other modules reach through socluri and comenzi;
    // the registrations are taken back at the end.
    inregistreazaParteneri();
    const int id = firma("Alfa", "", "AB");
    document(id, CodTipAct::Factura, "AB", 9, QDate(2024, 3, 1));
    setari::scrie("ResetareNumerotare", "True");
    ASSERT_TRUE(socluri::esteInregistrat("Parteneri"));
    // An empty series means the firm's current one, AB. Its number 9 of 2024 gives 10 for another
    // 2024 date; the 2025 date starts at 1 because the yearly restart is on.
    EXPECT_EQ(socluri::parteneri().getNumarUrmatorFactura(id, QDate(2024, 12, 1), QString()), 10);
    EXPECT_EQ(socluri::parteneri().getNumarUrmatorFactura(id, QDate(2025, 1, 2), QString()), 1);
    EXPECT_TRUE(comenzi::areFereastra(comenzi::FurnizoriLista));
    EXPECT_TRUE(comenzi::areFereastra(comenzi::FurnizoriAdauga));
    // The cast names the interface being removed, which a bare nullptr could not do.
    socluri::inregistreaza(static_cast<socluri::Parteneri*>(nullptr));
    comenzi::inregistreazaFereastra(comenzi::ClientiImport, {});  // it enables the client list's import button
}

TEST_F(FereastraFurnizori, PrevizualizareaDinMemorie) {
    QImage img(120, 30, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray jpeg;
    // Encodes the picture into memory, so the preview gets the same kind of bytes as the database
    // column holds and no file is involved.
    QBuffer b(&jpeg);
    ASSERT_TRUE(b.open(QIODevice::WriteOnly));
    ASSERT_TRUE(img.save(&b, "JPG"));
    frmImagine f(jpeg);
    ASSERT_TRUE(f.areImagine());
    EXPECT_EQ(f.Picture1->pixmap().size(), QSize(120, 30));
    // The window takes the size of the picture, 120 by 30, with no frame or margin added.
    EXPECT_EQ(f.size(), QSize(120, 30));
    EXPECT_EQ(f.windowTitle(), "Vizualizare imagine antet facturi");
    // a click on the picture closes it
    QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier);
    // sendEvent delivers the release at once, so the result can be read on the next line without
    // running an event loop.
    QApplication::sendEvent(f.Picture1, &clic);
    EXPECT_EQ(f.result(), QDialog::Accepted);

    frmImagine stricata(QByteArray("nu e jpeg"));
    // Bytes that cannot be decoded are reported through areImagine(), which a caller can ask
    // before showing the window.
    EXPECT_FALSE(stricata.areImagine());
}

TEST_F(FereastraFurnizori, CautareaOnlineEsuataLasaDateleTastate) {
    tabelsetari::AdresaFirmaOnline.scrieText("");  // no lookup host: the lookup fails
    frmFurnizor w;
    stareEditor::ataseaza(w);
    w.txtDenumire->setText("Firma Mea SRL");
    w.txtCif->setText("RO123");
    w.cmdNet_Click();
    // A failed lookup gives back an empty record; copying it into the boxes would wipe out what
    // the user typed.
    EXPECT_EQ(w.txtDenumire->text(), "Firma Mea SRL");
    EXPECT_EQ(w.txtCif->text(), "RO123");
}

// Esc, the close button or "Anuleaza" on a firm or client editor with changes asks before the work
// goes, No being the default; an unchanged form closes at once.
TEST_F(FereastraFurnizori, EditoareleCuModificariIntreabaInainteDeInchidere) {
    // Runs one way of closing through three rounds on the same form: unchanged, changed and
    // answered No, changed and answered Yes. The form can be shown again after the first round
    // because closing it only hides the object.
    auto incearca = [this](QDialog& f, QLineEdit* camp, const std::function<void()>& inchide) {
        f.show();
        // Lets the window finish showing before it is closed or gets a key press.
        QCoreApplication::processEvents();
        raspunsuri->afisate.clear();
        inchide();
        EXPECT_FALSE(f.isVisible()) << "unchanged: closed without a question";
        EXPECT_TRUE(raspunsuri->afisate.isEmpty());
        f.show();
        QCoreApplication::processEvents();
        // Any difference from the loaded text counts as a change; one added letter is enough.
        camp->setText(camp->text() + "x");
        // Nothing is queued here, so the scripted answers fall back on the question's default.
        inchide();  // the default answer: No
        EXPECT_TRUE(f.isVisible()) << "No keeps the form and what was typed";
        ASSERT_EQ(raspunsuri->afisate.size(), 1);
        EXPECT_EQ(raspunsuri->ultimulText(), "Renuntati la modificari?");
        EXPECT_TRUE(raspunsuri->afisate.last().implicitNu);
        raspunsuri->raspuns(mesaje::Yes);
        inchide();
        EXPECT_FALSE(f.isVisible());
    };
    {
        // Each way of closing gets a new editor, because the last round leaves changed text behind
        // and would spoil the unchanged first round.
        frmFurnizor f;
        incearca(f, f.txtDenumire, [&f] { QTest::keyClick(&f, Qt::Key_Escape); });
    }
    {
        frmFurnizor f;
        incearca(f, f.txtDenumire, [&f] { f.cmdAnuleaza->click(); });
    }
    {
        frmFurnizor f;
        incearca(f, f.txtDenumire, [&f] { f.close(); });
    }
    {
        frmClient c;
        // The client editor has to follow the same rule as the firm editor; it is tried with Esc.
        incearca(c, c.txtDenumire, [&c] { QTest::keyClick(&c, Qt::Key_Escape); });
    }
}

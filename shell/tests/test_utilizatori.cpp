/*
 * Checks user accounts end to end: when a start needs a login, how passwords are stored, verified
 * and migrated, and how the login and user windows behave. The tests run against a real database
 * through a fixture that installs its own session, so a login's outcome is read back from that
 * session. Rows enter either through modUtilizatori, which hashes passwords, or by raw SQL where a
 * plain or NULL value is needed. The windows are driven by filling their boxes and calling the
 * click handlers, and the messages they show are then read from raspunsuri.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include "core/bazadate.h"
#include "core/globale.h"
#include "core/iesire.h"
#include "core/parole.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "shell/frmLogin.h"
#include "shell/frmPornire.h"
#include "shell/frmUtilizatori.h"
#include "shell/modUtilizatori.h"
#include "testsupport/lainstructiune.h"
#include "testsupport/mediutest.h"
#include "testsupport/statie.h"

namespace {

using modUtilizatori::DateUtilizator;

// Base of the tests below. It gives each test an empty current user and cheap hashing, and undoes
// both afterwards because the cost and the installed session are global.
class Utilizatori : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        // the least hashing cost: these tests need a hash's behaviour, not its strength
        parole::seteazaCostMinim(true);
        // The user is blanked before the session is installed, so a test starts with id 0 and can
        // tell a login from no login.
        sesiune_.seteazaUtilizator(DateUtilizator{});
        instaleazaSesiune(&sesiune_);
    }
    void TearDown() override {
        parole::seteazaCostMinim(false);
        // The global pointer is dropped here, while sesiune_ still exists; left in place, it would
        // dangle once the fixture is destroyed.
        instaleazaSesiune(nullptr);
        sesiune_.seteazaUtilizator(DateUtilizator{});
        BazaTest::TearDown();
    }
    Sesiune sesiune_;
    // A row as an older installation wrote it: the password as it stands (NULL for an invalid QVariant).
    static int randBrut(const QString& nume, const QVariant& parola) {
        // The insert bypasses modUtilizatori, so the password lands unhashed. An invalid QVariant
        // is swapped for a null one of string type, while "" stays an empty string, which keeps
        // the two cases apart in the table. The generated id is returned for comparing with the
        // session.
        return static_cast<int>(bd::insereaza(
            "insert into utilizatori(id,numeutilizator,parola,nume,cnp) values(gen_id(GEN_UTILIZATORI_ID,1),?,?,'','') "
            "returning id",
            {nume, parola.isValid() ? parola : QVariant(QMetaType(QMetaType::QString))}));
    }
    // Returned as a QVariant, not a QString, so that a caller can use isNull() to tell a NULL
    // password from an empty one.
    static QVariant parolaStocata(const QString& nume) {
        return bd::scalar("select parola from utilizatori where numeutilizator=?", {nume});
    }
    // Serves both as a new user to add and as the credentials of a login try; the id and the other
    // fields keep their defaults.
    static DateUtilizator u(const QString& nume, const QString& parola) {
        DateUtilizator d;
        d.numeUtilizator = nume;
        d.parola = parola;
        return d;
    }
};

TEST_F(Utilizatori, RegulaDeAutentificare) {
    struct Rand {
        QString nume;
        QVariant parola;  // invalid: NULL
    };
    // One state of the table and whether it must force a login; ce is printed when the expectation
    // fails.
    struct Caz {
        const char* ce;
        QList<Rand> randuri;
        bool necesara;
    } cazuri[] = {
        {"empty table", {}, false},
        {"only the built-in accounts", {{"chief", ""}, {"59062", "59062"}}, false},
        {"the administrator without a password (NULL)", {{"chief", QVariant()}}, false},
        {"the administrator with a plain password", {{"chief", "x"}}, true},
        {"the administrator with a hashed password", {{"chief", parole::hash("x")}}, true},
        {"the service account with its default password hashed",
         {{"chief", ""}, {"59062", parole::hash("59062")}},
         false},
        {"the service account's password changed", {{"59062", "altceva"}}, true},
        {"a third user", {{"chief", ""}, {"ion", ""}}, true},
    };
    // The table is emptied for each case, so rows don't add up. Login is skipped only while the
    // table holds nothing beyond chief without a password and the service account with its default
    // one: adding ion forces a login even though ion has no password.
    for (const auto& c : cazuri) {
        bd::executa("delete from utilizatori");
        for (const auto& r : c.randuri) randBrut(r.nume, r.parola);
        EXPECT_EQ(modUtilizatori::esteNecesaraAutentificarea(), c.necesara) << c.ce;
    }
    // the service account comes from the settings, with the built-in values as defaults
    bd::executa("delete from utilizatori");
    randBrut("chief", "");
    // With the settings untouched, "service" is just a third user, so the login is required.
    randBrut("service", "s3cret");
    EXPECT_TRUE(modUtilizatori::esteNecesaraAutentificarea());
    // Once the settings name this account and its password matches the stored s3cret, the same two
    // rows no longer need a login.
    ASSERT_TRUE(tabelsetari::UtilizatorServiciu.scrieText("service"));
    ASSERT_TRUE(tabelsetari::ParolaServiciu.scrieText("s3cret"));
    EXPECT_FALSE(modUtilizatori::esteNecesaraAutentificarea());
    randBrut("59062", "59062");
    EXPECT_TRUE(modUtilizatori::esteNecesaraAutentificarea())
        << "59062 is an ordinary user once the setting names another";
}

TEST_F(Utilizatori, AutentificareaTacutaAAdministratorului) {
    modMain::autentificare(nullptr);
    const QVariant id = bd::scalar("select id from utilizatori where numeutilizator='chief'");
    // This has to stop the test: a missing row would give toInt() 0, which equals the id of the
    // blank session user, and the next comparison would pass without any login.
    ASSERT_TRUE(id.isValid()) << "the administrator was created";
    EXPECT_EQ(sesiune_.utilizator().id, id.toInt());
    EXPECT_EQ(sesiune_.utilizator().numeUtilizator, "chief");
    EXPECT_EQ(sesiune_.utilizator().parola, "");
    EXPECT_EQ(sesiune_.utilizator().id, id.toInt()) << "the session holds the logged-in user";
    EXPECT_EQ(sesiune_.utilizator().numeUtilizator, "chief");
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    // the next start finds it and logs it in again, without a second row
    sesiune_.seteazaUtilizator(DateUtilizator{});
    modMain::autentificare(nullptr);
    EXPECT_EQ(sesiune_.utilizator().id, id.toInt());
    EXPECT_EQ(bd::scalar("select count(*) from utilizatori").toInt(), 1);
}

TEST_F(Utilizatori, TreiIncercariGresiteIncheieProgramul) {
    // The silent login creates chief and leaves it in the session. The copy taken from there
    // carries the row's id, so the change below gives the existing administrator a password.
    modUtilizatori::autentificaAdministrator();
    DateUtilizator chief = sesiune_.utilizator();
    chief.parola = "parola-sefului";
    modUtilizatori::modificaUtilizator(chief);
    ASSERT_TRUE(modUtilizatori::esteNecesaraAutentificarea());

    {
        // Each block builds its own window because the count of failed tries belongs to the
        // window: the next block again has two wrong tries to spend.
        frmLogin f;
        f.txtUtilizator->setText("chief");
        f.txtParola->setText("gresit");
        f.cmdOK_Click();
        // An empty password counts as a failed try too when the account has one.
        f.txtParola->setText("");
        f.cmdOK_Click();
        EXPECT_EQ(f.incercariEsuate(), 2);
        EXPECT_EQ(raspunsuri->afisate.size(), 2);
        EXPECT_EQ(raspunsuri->ultimulText(), "Utilizator si/sau parola incorecte!");
        EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
        // The password is right this time but the name is in capitals, so the try fails: user
        // names are matched by case. As the third failure it throws ProgramTerminat, which lets
        // the test observe the end of the program.
        f.txtUtilizator->setText("CHIEF");
        f.txtParola->setText("parola-sefului");
        EXPECT_THROW(f.cmdOK_Click(), iesire::ProgramTerminat) << "the third wrong try ends the program";
        EXPECT_EQ(sesiune_.utilizator().id, chief.id) << "only the earlier login is in the session";
    }
    {
        frmLogin f;
        f.txtUtilizator->setText("chief");
        f.txtParola->setText("x");
        f.cmdOK_Click();
        // Repeating the same wrong password counts again, so the right one below arrives at two
        // failures, the last moment it is still accepted.
        f.cmdOK_Click();
        f.txtParola->setText("parola-sefului");
        f.cmdOK_Click();
        EXPECT_TRUE(f.acceptat()) << "two wrong tries and a right one log in";
        EXPECT_EQ(sesiune_.utilizator().numeUtilizator, "chief");
        EXPECT_EQ(sesiune_.utilizator().id, chief.id);
        EXPECT_EQ(sesiune_.utilizator().numeUtilizator, "chief");
    }
    {
        frmLogin f;
        EXPECT_THROW(f.cmdIesire_Click(), iesire::ProgramTerminat);
    }
    {
        frmLogin f;
        EXPECT_THROW(f.reject(), iesire::ProgramTerminat) << "Esc or closing without a login";
    }
}

TEST_F(Utilizatori, ParoleleSuntStocateCaHash) {
    // The fixture's reduced cost would change the parameters written in the hash, which are
    // checked below. No reset is needed here, as TearDown sets the same value.
    parole::seteazaCostMinim(false);  // the program's own cost
    modUtilizatori::adaugaUtilizator(u("ion", "secret"));
    const QString stocata = parolaStocata("ion").toString();
    EXPECT_TRUE(stocata.startsWith("$argon2")) << stocata.toStdString();
    // In the Argon2 text form m is the memory in KiB and t the number of passes, so 65536 is 64
    // MiB, gone over twice.
    EXPECT_TRUE(stocata.contains("$m=65536,t=2,")) << "the interactive cost: " << stocata.toStdString();
    EXPECT_FALSE(stocata.contains("secret"));
    EXPECT_FALSE(modUtilizatori::autentificaUtilizator(u("ion", "Secret")));
    EXPECT_FALSE(modUtilizatori::autentificaUtilizator(u("ion", "")));
    // Still the blank user from SetUp, which also shows that adding ion did not log ion in.
    EXPECT_EQ(sesiune_.utilizator().id, 0) << "a failed login leaves the current user";
    EXPECT_TRUE(modUtilizatori::autentificaUtilizator(u("ion", "secret")));
    EXPECT_EQ(sesiune_.utilizator().numeUtilizator, "ion");
    EXPECT_EQ(sesiune_.utilizator().parola, stocata) << "the current user holds the hash, never the text";

    // an empty password stores none
    modUtilizatori::adaugaUtilizator(u("ana", ""));
    EXPECT_EQ(parolaStocata("ana").toString(), "");
    EXPECT_TRUE(modUtilizatori::autentificaUtilizator(u("ana", "")));
    EXPECT_FALSE(modUtilizatori::autentificaUtilizator(u("ana", "orice")));
}

TEST_F(Utilizatori, ParolaVecheInClarEsteInlocuita) {
    const int id = randBrut("vasile", "vechi");
    EXPECT_FALSE(modUtilizatori::autentificaUtilizator(u("vasile", "gresit")));
    EXPECT_EQ(parolaStocata("vasile").toString(), "vechi") << "a wrong try migrates nothing";
    // The right password is compared with the plain value, and the successful login then
    // overwrites that value with a hash. The second login below therefore takes the hash path.
    EXPECT_TRUE(modUtilizatori::autentificaUtilizator(u("vasile", "vechi")));
    EXPECT_EQ(sesiune_.utilizator().id, id);
    EXPECT_TRUE(parole::esteHash(parolaStocata("vasile").toString()));
    EXPECT_TRUE(modUtilizatori::autentificaUtilizator(u("vasile", "vechi"))) << "the hash of the same password";

    // the start-up replaces every remaining plain value
    randBrut("maria", "m1");
    randBrut("gol", "");
    randBrut("nul", QVariant());
    // Only maria's value is replaced. Empty and NULL passwords mean "no password" and have to stay
    // as they are, since a hash in their place would count as a password that was set.
    modUtilizatori::migreazaParole();
    EXPECT_TRUE(parole::esteHash(parolaStocata("maria").toString()));
    EXPECT_EQ(parolaStocata("gol").toString(), "");
    EXPECT_TRUE(parolaStocata("nul").isNull());
    EXPECT_TRUE(modUtilizatori::autentificaUtilizator(u("maria", "m1")));
    // a NULL password is no password
    EXPECT_TRUE(modUtilizatori::autentificaUtilizator(u("nul", "")));
    EXPECT_FALSE(modUtilizatori::autentificaUtilizator(u("nul", "x")));
}

TEST_F(Utilizatori, DreptulDeAGestionaUtilizatorii) {
    // The decision rests on the name and stored password passed in; no rows are added here. chief
    // qualifies whatever the password, 59062 only while its password is still the default, whether
    // hashed or plain.
    EXPECT_TRUE(modUtilizatori::areDreptGestiuneUtilizatori(u("chief", parole::hash("oricare"))));
    EXPECT_TRUE(modUtilizatori::areDreptGestiuneUtilizatori(u("59062", parole::hash("59062"))));
    EXPECT_TRUE(modUtilizatori::areDreptGestiuneUtilizatori(u("59062", "59062"))) << "a value not yet migrated";
    EXPECT_FALSE(modUtilizatori::areDreptGestiuneUtilizatori(u("59062", parole::hash("schimbata"))));
    EXPECT_FALSE(modUtilizatori::areDreptGestiuneUtilizatori(u("ion", "")));
}

// Two desks add one user name at one moment: the other desk's user, committed before each statement of this desk's add
// in turn (and after it). Exactly one is stored, so a log-in reads one password; when the other's came first this desk
// is told in the window's words and keeps its boxes.
TEST_F(Utilizatori, DouaStatiiAdaugaAcelasiUtilizatorUnulRamane) {
    randBrut("chief", parole::hash("c"));  // no question about the administrator's password after an add
    StatieSecundara statie;
    ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
    std::unique_ptr<frmUtilizatori> f;
    // Holds the other desk's result for the current round: Facuta when its row went in, Ocupata
    // when this desk already had the name.
    bd::Revendicare alta = bd::Revendicare::Ocupata;
    // The four callables are, in order, the preparation of a round, this desk's add, the other
    // desk's insert and the check after the round.
    laFiecareInstructiune(
        [&] {
            // Each round needs the name free again, a window with freshly filled boxes and an
            // empty message list, because the check counts the messages of that round alone.
            bd::executa("delete from utilizatori where numeutilizator='ion'");
            f = std::make_unique<frmUtilizatori>();
            f->txtNumeUtilizator->setText("ion");
            f->txtParola->setText("aici");
            raspunsuri->afisate.clear();
        },
        [&] { f->cmdAdauga_Click(); },
        [&] {
            // One row is passed, so the result list has one entry. The insert runs on the second
            // station's connection, apart from this desk's own work.
            alta = bd::insereazaChei(statie.db(),
                                     "insert into utilizatori(id,numeutilizator,parola) "
                                     "values(gen_id(GEN_UTILIZATORI_ID,1),?,'')",
                                     {"ion"}, 1)
                       .at(0);
        },
        [&](int, bool) {
            EXPECT_EQ(bd::scalar("select count(*) from utilizatori where numeutilizator='ion'").toInt(), 1);
            const bool spus =
                !raspunsuri->afisate.isEmpty() && raspunsuri->ultimulText() == "Utilizatorul ion exista deja!";
            // The refusal must appear exactly when the other desk won: a message without a rival
            // row, or a lost name without a message, both fail.
            EXPECT_EQ(spus, alta == bd::Revendicare::Facuta) << raspunsuri->ultimulText().toStdString();
            EXPECT_LE(raspunsuri->afisate.size(), 1) << raspunsuri->ultimulText().toStdString();
            if (spus) {
                EXPECT_EQ(f->txtNumeUtilizator->text(), "ion");
            }
        });
}

TEST_F(Utilizatori, FereastraUtilizatorilor) {
    randBrut("chief", "");
    randBrut("59062", "59062");
    modUtilizatori::adaugaUtilizator(u("zeta", "z"));
    frmUtilizatori f;
    // Reads one grid column from top to bottom; a cell without an item counts as an empty string,
    // so the lists can be compared whole.
    auto coloana = [&](int c) {
        QStringList l;
        for (int r = 0; r < f.grdUtilizatori->rowCount(); ++r)
            l << (f.grdUtilizatori->item(r, c) ? f.grdUtilizatori->item(r, c)->text() : QString());
        return l;
    };
    EXPECT_EQ(coloana(0), (QStringList{"chief", "zeta"})) << "the service account stays hidden";
    // chief has no password and shows an empty cell, zeta has one and shows the fixed mask, so the
    // grid tells only whether a password exists.
    EXPECT_EQ(coloana(1), (QStringList{"", frmUtilizatori::mascaParola})) << "passwords are never shown";
    EXPECT_FALSE(f.cmdSterge->isEnabled());

    // add: a duplicate is refused and the boxes are kept
    f.txtNumeUtilizator->setText("  zeta ");
    f.txtParola->setText("alta");
    f.cmdAdauga_Click();
    // The name was typed as "  zeta " and is trimmed before the check; otherwise the spaces would
    // make it a different user.
    EXPECT_EQ(raspunsuri->ultimulText(), "Utilizatorul zeta exista deja!");
    EXPECT_EQ(f.txtNumeUtilizator->text(), "zeta");
    EXPECT_EQ(f.txtParola->text(), "alta");
    // The password box still holds "alta" from the refused add, so alfa is created with that
    // password and has a hash to compare later.
    f.txtNumeUtilizator->setText("alfa");
    f.txtNume->setText("Alfa Popescu");
    f.cmdAdauga_Click();
    EXPECT_EQ(coloana(0), (QStringList{"alfa", "chief", "zeta"}));
    EXPECT_TRUE(f.txtNumeUtilizator->text().isEmpty()) << "back to add mode";
    f.txtNumeUtilizator->setText("");
    f.cmdAdauga_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Numele utilizatorului e obligatoriu!");

    // modify: the name stays, an empty password box keeps the password
    f.selecteazaUtilizator(0);
    EXPECT_TRUE(f.modModificare());
    EXPECT_EQ(f.cmdAdauga->text(), "Modifica");
    EXPECT_FALSE(f.txtNumeUtilizator->isEnabled());
    EXPECT_TRUE(f.txtParola->text().isEmpty());
    // Comparing the whole hash proves that the value was not touched: hashing the same password
    // again would use a new salt and give another text.
    const QString hashAlfa = parolaStocata("alfa").toString();
    f.txtNume->setText("Alfa Ionescu");
    f.cmdAdauga_Click();
    EXPECT_EQ(parolaStocata("alfa").toString(), hashAlfa);
    EXPECT_EQ(bd::scalar("select nume from utilizatori where numeutilizator='alfa'").toString(), "Alfa Ionescu");
    // Saving a change returns the window to add mode, so the row has to be selected again before
    // the next one.
    f.selecteazaUtilizator(0);
    f.txtParola->setText("noua");
    f.cmdAdauga_Click();
    EXPECT_TRUE(modUtilizatori::autentificaUtilizator(u("alfa", "noua")));

    // delete: never the administrator
    f.selecteazaUtilizator(1);
    f.cmdSterge_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu se poate sterge administratorul!");
    EXPECT_TRUE(modUtilizatori::existaUtilizator("chief"));
    // The rows are alfa, chief, zeta in name order, so index 2 is zeta; a successful delete
    // reloads the grid.
    f.selecteazaUtilizator(2);
    f.cmdSterge_Click();
    EXPECT_FALSE(modUtilizatori::existaUtilizator("zeta"));
    EXPECT_EQ(coloana(0), (QStringList{"alfa", "chief"}));

    // the service account shows once its password changed
    bd::executa("update utilizatori set parola=? where numeutilizator='59062'", {parole::hash("alta")});
    // The password was changed by SQL behind the window's back, so the list must be reloaded.
    // 59062 then sorts first and moves the other rows down by one.
    f.incarcaUtilizatori();
    EXPECT_EQ(coloana(0), (QStringList{"59062", "alfa", "chief"}));
}

TEST_F(Utilizatori, StergereaParolei) {
    randBrut("chief", "");
    modUtilizatori::adaugaUtilizator(u("alfa", "a"));
    frmUtilizatori f;
    EXPECT_FALSE(f.chkStergeParola->isEnabled()) << "add mode: nothing to remove";
    // an empty box on modify keeps the password; the box removes it
    f.selecteazaUtilizator(0);
    // The grid holds alfa and chief, in that order. The test stops here if row 0 is someone else,
    // because the steps below would remove the wrong password.
    ASSERT_EQ(f.utilizator().numeUtilizator, "alfa");
    ASSERT_TRUE(f.chkStergeParola->isEnabled());
    f.txtParola->setText("ignorata");
    f.chkStergeParola->setChecked(true);
    // Ticking the box discards what was typed and locks the password field, so a new password and
    // a removal can't be requested together.
    EXPECT_FALSE(f.txtParola->isEnabled());
    EXPECT_TRUE(f.txtParola->text().isEmpty());
    f.txtNume->setText("Alfa Pop");
    f.cmdAdauga_Click();
    EXPECT_EQ(parolaStocata("alfa").toString(), "");
    EXPECT_EQ(bd::scalar("select nume from utilizatori where numeutilizator='alfa'").toString(), "Alfa Pop");
    EXPECT_TRUE(modUtilizatori::autentificaUtilizator(u("alfa", "")));
    EXPECT_FALSE(modUtilizatori::autentificaUtilizator(u("alfa", "a")));
    // back in add mode the box is cleared and off again
    EXPECT_FALSE(f.chkStergeParola->isChecked());
    EXPECT_FALSE(f.chkStergeParola->isEnabled());
    EXPECT_TRUE(f.txtParola->isEnabled());
    // the administrator's password goes the same way, and with it the login
    bd::executa("delete from utilizatori where numeutilizator='alfa'");
    bd::executa("update utilizatori set parola=? where numeutilizator='chief'", {parole::hash("c")});
    // After the reload chief is the only row, which puts it at index 0 for the selection below.
    // Its password alone is what makes the login necessary.
    f.incarcaUtilizatori();
    EXPECT_TRUE(modUtilizatori::esteNecesaraAutentificarea());
    f.selecteazaUtilizator(0);
    f.chkStergeParola->setChecked(true);
    f.cmdAdauga_Click();
    EXPECT_FALSE(modUtilizatori::esteNecesaraAutentificarea()) << "the silent login of chief is back";
}

TEST_F(Utilizatori, AdministratorFaraParolaLaAdaugare) {
    randBrut("chief", "");
    frmUtilizatori f;
    // No: the user is added, the window stays in add mode
    f.txtNumeUtilizator->setText("ion");
    f.cmdAdauga_Click();
    // No answer was queued, and the question counts as declined. Messages pile up over the whole
    // test: one after ion, two after maria, and still two after dan.
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->afisate[0].text.contains("chief nu are parola"));
    EXPECT_EQ(raspunsuri->afisate[0].butoane, mesaje::Butoane::YesNo);
    EXPECT_TRUE(modUtilizatori::existaUtilizator("ion"));
    EXPECT_FALSE(f.modModificare());
    // Yes: the administrator is open for modify, its password typed and stored
    raspunsuri->raspuns(mesaje::Yes);
    f.txtNumeUtilizator->setText("maria");
    f.cmdAdauga_Click();
    ASSERT_EQ(raspunsuri->afisate.size(), 2);
    ASSERT_TRUE(f.modModificare());
    EXPECT_EQ(f.utilizator().numeUtilizator, "chief");
    EXPECT_TRUE(f.txtParola->isEnabled());
    // The same button now saves chief, since accepting the question switched the window to modify
    // mode.
    f.txtParola->setText("secret");
    f.cmdAdauga_Click();
    EXPECT_TRUE(modUtilizatori::autentificaUtilizator(u("chief", "secret")));
    EXPECT_FALSE(modUtilizatori::autentificaUtilizator(u("chief", "")));
    // with a password set, an add asks nothing; Enter on the focused button adds as a click does
    f.txtNumeUtilizator->setText("dan");
    QTest::keyClick(f.cmdAdauga, Qt::Key_Return);
    EXPECT_EQ(raspunsuri->afisate.size(), 2);
    EXPECT_TRUE(modUtilizatori::existaUtilizator("dan"));
}

}  // namespace

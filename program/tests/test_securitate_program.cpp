/*
 * Drives the protection settings through the same command entries the program registers, then
 * checks their effect on a separately built firm list. The modal driver has to exist before a
 * command runs, because its callback acts on the window while that call is still in progress. Both
 * tests share one session object and one seeded firm, set up afresh for each test.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include "core/bazadate.h"
#include "core/parole.h"
#include "core/sesiune.h"
#include "options/frmSecuritate.h"
#include "partners/frmFurnizori.h"
#include "program/inregistrare.h"
#include "testsupport/ferestre.h"
#include "testsupport/mediutest.h"
#include "ui/comenzi.h"

// The change-protection lock as the program wires it: set in its own window, opened by its key, and
// read by the firm list.
class SecuritateInProgram : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        // the least hashing cost: these tests need a hash's behaviour, not its strength
        parole::seteazaCostMinim(true);
        instaleazaSesiune(&sesiune_);
        inregistreazaSubsistemele();
        bd::executa(
            "insert into furnizori (id, denumire, cif, sediu, platitortva) values (1, 'Alfa SRL', 'RO1', 'S', 1)");
    }
    void TearDown() override {
        parole::seteazaCostMinim(false);
        // The installed pointer refers to a member of this fixture, so it is withdrawn before that
        // member is destroyed.
        instaleazaSesiune(nullptr);
        BazaTest::TearDown();
    }
    Sesiune sesiune_;
};

TEST_F(SecuritateInProgram, BlocareaModificariiDezactiveazaDoarModificaInListaFirmelor) {
    ferestre::SoferModal sofer([](QWidget* w) {
        auto* f = qobject_cast<frmSecuritate*>(w);
        ASSERT_NE(f, nullptr);
        f->chkParola->setChecked(true);
        f->chkModificare->setChecked(true);
        f->txtParola->setText("12345");
        f->txtConfirmare->setText("12345");
        f->cmdSalveaza->click();
    });
    comenzi::fereastra(comenzi::OptiuniSecuritate)(nullptr);
    ASSERT_TRUE(sofer.aRulat());
    EXPECT_EQ(sofer.titlu(), "Setari de siguranta");
    EXPECT_EQ(raspunsuri->ultimulText(), "Setari siguranta activate!");

    // The list is built after the settings are saved, so its buttons reflect the new lock: editing
    // is off while deletion stays available.
    frmFurnizori lista;
    lista.show();
    EXPECT_FALSE(lista.cmdModifica->isEnabled());
    EXPECT_TRUE(lista.cmdSterge->isEnabled());
}

TEST_F(SecuritateInProgram, OptiunileSeDeschidPrinCheie) {
    // Calling the slot by name spares the test from knowing the window's concrete class.
    ferestre::SoferModal sofer([](QWidget* w) { QMetaObject::invokeMethod(w, "reject"); });
    comenzi::fereastra(comenzi::OptiuniOptiuni)(nullptr);
    ASSERT_TRUE(sofer.aRulat());
    EXPECT_EQ(sofer.titlu(), "Optiuni");
}

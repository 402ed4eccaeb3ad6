// A workstation whose server is down at start-up, the operator answering Da: the run works on the folder's local
// database, and the whole run says so while the stored settings keep the server for the next start.
#include <QtCore/qtestsupport_core.h>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include "core/bazadate.h"
#include "core/instalare.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "doclist/frmFacturi.h"
#include "options/frmOptiuni.h"
#include "options/modOptiuni.h"
#include "program/inregistrare.h"
#include "shell/frmPornire.h"
#include "shell/tests/mediumain.h"
#include "testsupport/ferestre.h"
#include "ui/comenzi.h"

namespace {
const QString serverOprit = QStringLiteral(
    "DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=masterkey;DBNAME=127.0.0.1/1:/srv/baze/date.fdb;"
    "CLIENT=fbclient.dll");
}  // namespace

class LocalDoarAcum : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        for (const auto& [nume, valoare] : instalare::valoriInitiale()) ASSERT_TRUE(setari::scrie(nume, valoare));
        ASSERT_TRUE(setari::scrie("ConnectionString", serverOprit));
        ASSERT_TRUE(setari::scrie("ModLucru", "Retea"));
        inregistreazaSubsistemele();
    }
    void TearDown() override {
        delete principala;
        MainTest::TearDown();
    }
    // The program's start, Da answering the connection's question.
    void porneste() {
        modBazaDate::inchideConexiune();
        raspunsuri->raspuns(mesaje::Yes);
        principala = modMain::Main();
        ASSERT_NE(principala, nullptr);
        ASSERT_TRUE(modBazaDate::conexiuneDeschisa);
        ASSERT_TRUE(raspunsuri->afisate.size() >= 1);
        ASSERT_TRUE(raspunsuri->afisate[0].text.startsWith("Eroare conectare la baza de date!\r\n"));
        raspunsuri->afisate.clear();
    }
    // "Setari program" from the command bar, on its page "Retea", acting once the dialog shows.
    bool inPaginaRetea(const std::function<void(frmOptiuni&)>& actiune) {
        bool gasit = false;
        ferestre::SoferModal sofer(
            [&](QWidget* w) {
                if (auto* o = dynamic_cast<frmOptiuni*>(w)) {
                    gasit = true;
                    // a click on the tree's node, as the operator reaches the page
                    const auto noduri = o->TreeView1->findItems("Retea", Qt::MatchExactly);
                    EXPECT_EQ(noduri.size(), 1);
                    if (!noduri.isEmpty()) {
                        o->TreeView1->scrollToItem(noduri[0]);
                        QTest::mouseClick(o->TreeView1->viewport(), Qt::LeftButton, {},
                                          o->TreeView1->visualItemRect(noduri[0]).center());
                    }
                    EXPECT_TRUE(o->fraOptiuni[15]->isVisible());
                    actiune(*o);
                }
                if (w->isVisible()) w->hide();
            },
            60000);
        principala->actiune(comenzi::OptiuniOptiuni)->trigger();
        return gasit;
    }
    frmMain* principala = nullptr;
};

// The title of the main window and of every box, the options' network page and the list windows all say the run
// is on the local database; saving the options keeps the stored server.
TEST_F(LocalDoarAcum, RulareaSpuneCaLucreazaPeBazaLocala) {
    porneste();
    const QString titlu = frmMain::caption() + frmMain::marcajLocalDoarAcum;
    EXPECT_EQ(principala->windowTitle(), titlu);
    EXPECT_EQ(mesaje::titlu(), titlu);
    EXPECT_TRUE(sesiune().localDoarInAceastaRulare());
    EXPECT_FALSE(sesiune().esteRetea());

    // the page shows the stored server, with the line that this run is local; a save keeps the stored server
    const bool deschis = inPaginaRetea([](frmOptiuni& o) {
        EXPECT_TRUE(o.lblLocalDoarAcum->isVisible());
        EXPECT_EQ(o.lblLocalDoarAcum->text(), modOptiuni::mesajLocalDoarAcum);
        EXPECT_EQ(o.cmbModLucru->currentText(), "Retea");
        EXPECT_EQ(o.txtIP->text(), "127.0.0.1");
        EXPECT_EQ(o.txtPort->text(), "1");
        EXPECT_EQ(o.txtCale->text(), "/srv/baze");
        o.cmdSalveaza->click();
    });
    ASSERT_TRUE(deschis);
    EXPECT_FALSE(raspunsuri->aAfisat(modOptiuni::mesajRestart));
    EXPECT_EQ(setari::citeste("ModLucru"), "Retea");
    EXPECT_EQ(setari::citeste("ConnectionString"), serverOprit);

    // a list window as in local mode: no refresh of what another workstation changed
    frmFacturi lista;
    lista.show();
    QApplication::setActiveWindow(&lista);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&lista));
    EXPECT_FALSE(lista.picBtn->isVisible());
}

// A start that reaches its database has the plain title and no line on the network page.
TEST_F(LocalDoarAcum, OPornireObisnuitaNuEsteMarcata) {
    ASSERT_TRUE(setari::scrie("ModLucru", "Local"));
    modBazaDate::inchideConexiune();
    principala = modMain::Main();
    ASSERT_NE(principala, nullptr);
    EXPECT_EQ(principala->windowTitle(), frmMain::caption());
    EXPECT_EQ(mesaje::titlu(), frmMain::caption());
    const bool deschis = inPaginaRetea([](frmOptiuni& o) { EXPECT_FALSE(o.lblLocalDoarAcum->isVisible()); });
    ASSERT_TRUE(deschis);
}

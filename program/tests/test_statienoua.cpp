// A new workstation joining a server: a fresh installation with no firm of its own reaches the options' network
// page through the command bar, sets the server and saves, without making a firm first.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include "core/instalare.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "options/frmOptiuni.h"
#include "program/inregistrare.h"
#include "shell/tests/mediumain.h"
#include "testsupport/ferestre.h"
#include "ui/comenzi.h"

class StatieNoua : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        for (const auto& [nume, valoare] : instalare::valoriInitiale()) ASSERT_TRUE(setari::scrie(nume, valoare));
        inregistreazaSubsistemele();
        fereastra().Form_Load();
        ASSERT_FALSE(sesiune().areFirma());
        raspunsuri->afisate.clear();
    }
    // "Setari program" from the command bar, acting in the dialog once it shows.
    bool inOptiuni(const std::function<void(frmOptiuni&)>& actiune) {
        bool gasit = false;
        ferestre::SoferModal sofer(
            [&](QWidget* w) {
                if (auto* o = dynamic_cast<frmOptiuni*>(w)) {
                    gasit = true;
                    actiune(*o);
                }
                if (w->isVisible()) w->hide();
            },
            60000);
        fereastra().actiune(comenzi::OptiuniOptiuni)->trigger();
        return gasit;
    }
    // A click on the tree's node of that name, as the operator reaches a page.
    static void laPagina(frmOptiuni& o, const QString& nod) {
        const auto gasite = o.TreeView1->findItems(nod, Qt::MatchExactly);
        ASSERT_EQ(gasite.size(), 1) << nod.toStdString();
        QTreeWidgetItem* it = gasite[0];
        o.TreeView1->scrollToItem(it);
        QTest::mouseClick(o.TreeView1->viewport(), Qt::LeftButton, {}, o.TreeView1->visualItemRect(it).center());
    }
};

TEST_F(StatieNoua, ServerulSeSeteazaFaraFirma) {
    setari::scrie("TVAPerProdus", "True");
    const bool deschis = inOptiuni([](frmOptiuni& o) {
        laPagina(o, "Retea");
        EXPECT_TRUE(o.fraOptiuni[15]->isVisible());
        // the pages that depend on the firm's VAT status stay shut while there is none
        EXPECT_FALSE(o.fraOptiuni[7]->isEnabled());
        EXPECT_FALSE(o.fraOptiuni[8]->isEnabled());
        o.cmbModLucru->setCurrentText("Retea");
        EXPECT_TRUE(o.txtIP->isEnabled());
        o.txtIP->setText("10.0.0.7");
        o.txtPort->setText("3051");
        o.txtCale->setText("D:\\Tarvelo");
        o.cmdSalveaza->click();
    });
    ASSERT_TRUE(deschis);
    EXPECT_FALSE(raspunsuri->aAfisat("Nu exista furnizor activ"));
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Daca ati efectuat modificari la optiunile de retea va rugam sa restartati programul!");
    EXPECT_EQ(setari::citeste("ModLucru"), "Retea");
    EXPECT_EQ(setari::citeste("ConnectionString"),
              "DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=masterkey;DBNAME=10.0.0.7/3051:D:\\Tarvelo\\date.fdb;"
              "CLIENT=fbclient.dll");
    EXPECT_EQ(setari::citeste("TVAPerProdus"), "True");  // the shut page keeps what was stored
}

// A server the boxes would let the engine read some other way is refused naming the box, the dialog stays open
// and nothing is written.
TEST_F(StatieNoua, UnServerRefuzatNuSeScrie) {
    const QString conexiune = setari::citeste("ConnectionString");
    const bool deschis = inOptiuni([](frmOptiuni& o) {
        laPagina(o, "Retea");
        o.cmbModLucru->setCurrentText("Retea");
        o.txtIP->setText("10.0.0.7/3179:");
        o.txtPort->setText("3050");
        o.txtCale->setText("D:\\Tarvelo");
        o.cmdSalveaza->click();
        EXPECT_TRUE(o.isVisible());
    });
    ASSERT_TRUE(deschis);
    EXPECT_EQ(raspunsuri->ultimulText(), "Eroare salvare optiuni: \r\nadresa serverului contine '/'");
    EXPECT_EQ(setari::citeste("ConnectionString"), conexiune);
    EXPECT_EQ(setari::citeste("ModLucru"), "Local");
}

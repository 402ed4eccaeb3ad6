#include <QComboBox>
#include <QLineEdit>
#include "core/bazadate.h"
#include <QPlainTextEdit>
#include "shell/frmMain.h"
#include "core/globale.h"
#include "shell/tests/mediumain.h"
#include "shell/modMain.h"
#include "core/versiune.h"

namespace {
int firma(const QString& nume) {
    return int(bd::insereaza("insert into furnizori(denumire, platitortva, seriefacturi) values (?, 1, 'FCT') returning id",
                             {nume}));
}
}  // namespace

// The working firm chosen through the firm chooser of the main window.
class FurnizorLucru : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        w = std::make_unique<frmMain>();
    }
    void alege(int index) {
        ctl<QComboBox>(*w, "cmbFurnizor")->setCurrentIndex(index);
        emit ctl<QComboBox>(*w, "cmbFurnizor")->activated(index);
    }
};

TEST_F(FurnizorLucru, AlegereaUneiFirmeDisparuteLasaAlegatorulDeschis) {
    const int a = firma("A");
    const int b = firma("B");
    w->alegereFurnizor();
    ASSERT_EQ(ctl<QComboBox>(*w, "cmbFurnizor")->count(), 2);
    EXPECT_FALSE(ctl<QComboBox>(*w, "cmbFurnizor")->isHidden());

    // A was deleted by another workstation after the chooser was filled
    bd::executa("delete from furnizori where id=?", {a});
    alege(0);
    EXPECT_FALSE(sesiune_.areFirma());
    EXPECT_FALSE(ctl<QComboBox>(*w, "cmbFurnizor")->isHidden());
    ASSERT_EQ(ctl<QComboBox>(*w, "cmbFurnizor")->count(), 1);
    EXPECT_EQ(ctl<QComboBox>(*w, "cmbFurnizor")->currentIndex(), -1);

    alege(0);
    EXPECT_EQ(sesiune_.idFirma(), b);
    EXPECT_EQ(ctl<QLineEdit>(*w, "txtDenumireFurnizor")->text(), "B");
    EXPECT_TRUE(ctl<QComboBox>(*w, "cmbFurnizor")->isHidden());
}

/*
 * Drives the main window's firm chooser and its About window as an operator would, reaching the
 * widgets by object name. The fixture builds a new frmMain for each test; the tests insert firms,
 * have alegereFurnizor fill the chooser, then activate a row or press Return in the open list. The
 * outcome is read from the session's firm and from the state of the widgets, so the order is
 * insert, fill, choose, check.
 */
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include "core/bazadate.h"
#include "core/globale.h"
#include "core/versiune.h"
#include "shell/frmMain.h"
#include "shell/frmSplash.h"
#include "shell/modMain.h"
#include "shell/tests/mediumain.h"
#include "ui/comenzi.h"

namespace {
// Returns the id the database generated, which the tests later compare with the session's firm.
int firma(const QString& nume) {
    return int(bd::insereaza(
        "insert into furnizori(denumire, platitortva, seriefacturi) values (?, 1, 'FCT') returning id", {nume}));
}
}  // namespace

// The working firm chosen through the firm chooser of the main window.
class FurnizorLucru : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        w = std::make_unique<frmMain>();
    }
    // setCurrentIndex alone does not emit activated, which Qt keeps for a user's choice, so the
    // signal is sent by hand once the index is in place.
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
    // Row 0 still shows A here, although its record is gone.
    alege(0);
    EXPECT_FALSE(sesiune_.areFirma());
    EXPECT_FALSE(ctl<QComboBox>(*w, "cmbFurnizor")->isHidden());
    ASSERT_EQ(ctl<QComboBox>(*w, "cmbFurnizor")->count(), 1);
    EXPECT_EQ(ctl<QComboBox>(*w, "cmbFurnizor")->currentIndex(), -1);

    // The same index now means B, because the refused choice refilled the list without A.
    alege(0);
    EXPECT_EQ(sesiune_.idFirma(), b);
    EXPECT_EQ(ctl<QLineEdit>(*w, "txtDenumireFurnizor")->text(), "B");
    EXPECT_TRUE(ctl<QComboBox>(*w, "cmbFurnizor")->isHidden());
}

TEST_F(FurnizorLucru, LaDeschiderePrimaFirmaEsteCurentaSiEnterOAlege) {
    const int a = firma("A");
    firma("B");
    w->show();
    auto* c = ctl<QComboBox>(*w, "cmbFurnizor");
    // also when the chooser opens again: closed without a choice, then the command once more
    w->alegereFurnizor();
    // Moves the highlight to the second row, so that reopening has a leftover position to reset.
    c->view()->setCurrentIndex(c->model()->index(1, 0));
    c->hidePopup();
    w->alegereFurnizor();
    ASSERT_TRUE(c->view()->isVisible()) << "the list is open";
    EXPECT_EQ(c->view()->currentIndex().row(), 0);
    EXPECT_EQ(c->currentIndex(), -1) << "nothing chosen until the operator chooses";
    QTest::keyClick(c->view(), Qt::Key_Return);
    EXPECT_EQ(sesiune_.idFirma(), a);
    EXPECT_TRUE(c->isHidden());
}

TEST_F(FurnizorLucru, DespreRidicaFereastraDejaDeschisa) {
    auto despre = [this] { return w->findChildren<frmSplash*>(QStringLiteral("frmDespre")); };
    w->dispecer(comenzi::AjutorDespre);
    ASSERT_EQ(despre().size(), 1);
    frmSplash* prima = despre().first();
    EXPECT_TRUE(prima->isVisible());
    prima->hide();  // behind other windows or minimised
    w->dispecer(comenzi::AjutorDespre);
    ASSERT_EQ(despre().size(), 1);
    EXPECT_EQ(despre().first(), prima);
    EXPECT_TRUE(prima->isVisible());
    // closed, it opens anew
    prima->close();
    // Deferred deletions wait for an event loop, so they are delivered by hand before the window
    // is looked for again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(despre().isEmpty());
    w->dispecer(comenzi::AjutorDespre);
    EXPECT_EQ(despre().size(), 1);
}

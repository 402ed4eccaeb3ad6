/*
 * Checks that Enter on the focused OK button of the series window stores the typed series. The
 * test seeds a firm with series B, drives the form through its own widgets, then verifies both the
 * message shown and the stored series.
 */
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include "core/coduri.h"
#include "partners/frmSeriiDocumente.h"
#include "partners/modSerii.h"
#include "partners/tests/test_furnizori_fixture.h"

using namespace fixtura;

class SeriiTastatura : public FurnizoriTest {};

// Enter on the focused OK adds the series typed, as a click does.
TEST_F(SeriiTastatura, EnterPeOKAdaugaSeria) {
    const int id = firma("Alfa", "", "B");
    modSerii::adaugaSerie(id, "B", CodTipSerie::Facturi);
    frmSeriiDocumente f(id);
    f.show();
    f.cmdAdauga_Click();
    f.txtSerieNoua->setText("NOU");
    f.cmdOK->setFocus();
    QTest::keyClick(f.cmdOK, Qt::Key_Return);
    EXPECT_EQ(raspunsuri->ultimulText(), "Serie adaugata!");
    EXPECT_TRUE(modSerii::existaSerie(id, CodTipSerie::Facturi, "NOU"));
}

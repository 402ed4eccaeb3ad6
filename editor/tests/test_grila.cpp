#include <gtest/gtest.h>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QTableWidget>
#include "core/bazadate.h"
#include "core/sesiune.h"
#include "editor/frmEditor.h"
#include "testsupport/mediutest.h"

// The editor's grid without any database: the totals come from the lines it holds.
class GrilaFaraBaza : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        instaleazaSesiune(&sesiune_);
        sesiune_.seteazaFirma({1, QStringLiteral("Firma"), true, false});
    }
    void TearDown() override {
        instaleazaSesiune(nullptr);
        MediuTest::TearDown();
    }
    Sesiune sesiune_;
};

TEST_F(GrilaFaraBaza, TotaluriSiPreturiDinLiniileEditorului) {
    ASSERT_FALSE(QSqlDatabase::database(bd::numeConexiune, false).isOpen());
    frmEditor e;
    QTableWidget* g = e.grila();
    EXPECT_EQ(g->columnCount(), 12);
    EXPECT_EQ(g->rowCount(), 3);
    auto text = [g](int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); };
    EXPECT_EQ(text(0, 1), "TOTAL");
    EXPECT_EQ(text(2, 10), "0.00");
    for (int i = 0; i < 3; ++i) {
        editor::Linie l;
        l.produs = QStringLiteral("P%1").arg(i);
        l.cota = "19";
        l.cantitate = "2";
        l.pret = "12.50";
        l.valoare = "25.00";
        l.tva = "4.75";
        e.adaugaLinie(l);
    }
    ASSERT_EQ(g->rowCount(), 6);
    EXPECT_EQ(text(2, 0), "3");
    EXPECT_EQ(text(3, 9), "75.00");
    EXPECT_EQ(text(3, 10), "14.25");
    EXPECT_EQ(text(5, 10), "89.25");
    sesiune().seteazaPrecizie(4);
    e.refreshGridProduse();
    EXPECT_EQ(text(0, 8), "12.5000");
    sesiune().seteazaPrecizie(2);
    // the invoice discount box takes effect at once
    e.controale().txtDiscount->setText("10");
    EXPECT_EQ(text(4, 9), "-7.50");
    EXPECT_EQ(text(5, 10), "80.32");  // 75 + 14.25 - 7.50 - 1.43 (each discount rounded on its own)
}

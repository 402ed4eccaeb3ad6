#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QStyle>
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
    QTableWidget* g = e.linii().grdProduse;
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
        e.linii().adauga(l);
    }
    ASSERT_EQ(g->rowCount(), 6);
    EXPECT_EQ(text(2, 0), "3");
    EXPECT_EQ(text(3, 9), "75.00");
    EXPECT_EQ(text(3, 10), "14.25");
    EXPECT_EQ(text(5, 10), "89.25");
    // the document's decimals, raised for it; the session's (the next document's) count for nothing once it has lines
    e.antetEditor().ridicaPrecizia(4);
    sesiune().seteazaPrecizie(3);
    e.linii().reformateazaPreturi();
    EXPECT_EQ(text(0, 8), "12.5000");
    sesiune().seteazaPrecizie(2);
    // the invoice discount box takes effect at once
    e.controale().txtDiscount->setText("10");
    EXPECT_EQ(text(4, 9), "-7.50");
    EXPECT_EQ(text(5, 10), "80.32");  // 75 + 14.25 - 7.50 - 1.43 (each discount rounded on its own)
    // the amounts are the lines' numbers: a cell's text changed under them counts for nothing
    g->item(0, 9)->setText(QStringLiteral("999.00"));
    e.linii().calculeazaTotal();
    EXPECT_EQ(text(3, 9), "75.00");
    const compus::DocumentCompus d = e.documentCompus();
    ASSERT_EQ(d.linii.size(), 3);
    EXPECT_DOUBLE_EQ(d.linii[0].valoare, 25);
    EXPECT_DOUBLE_EQ(d.linii[0].cantitate, 2);
    const compus::Totaluri t = compus::totaluri(d);
    EXPECT_DOUBLE_EQ(t.valoare, 75);
    EXPECT_DOUBLE_EQ(t.discountTva, -1.43);
    EXPECT_DOUBLE_EQ(t.dePlata, 80.32);
}

// A unit price the registration takes on a line of one piece (13 characters and more) stands whole in the price
// column of an editor 1366 pixels wide, at two decimals and at four, in the bold the grid's widths are made for.
TEST_F(GrilaFaraBaza, PretulUnitarMareIncapeIntregInColoanaSa) {
    frmEditor e;
    e.resize(1366, 700);
    e.show();
    QTableWidget* g = e.linii().grdProduse;
    editor::Linie l;
    l.produs = QStringLiteral("Utilaj");
    l.cota = "19";
    l.cantitate = "1";
    l.pret = "2100840336.13";
    l.valoare = "2100840336.13";
    l.tva = "399159663.87";
    e.linii().adauga(l);
    const int margini = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
    QFont aldin = g->font();
    aldin.setBold(true);
    for (const int zecimale : {2, 4}) {
        e.antetEditor().ridicaPrecizia(zecimale);
        e.linii().reformateazaPreturi();
        QCoreApplication::processEvents();
        const QString text = g->item(0, 8)->text();
        ASSERT_EQ(text, zecimale == 2 ? "2100840336.13" : "2100840336.1300");
        for (const QString& t : {text, QStringLiteral("-") + text})
            EXPECT_EQ(QFontMetrics(aldin).elidedText(t, Qt::ElideRight, g->columnWidth(8) - margini), t)
                << t.toStdString() << " in " << g->columnWidth(8) << " px";
    }
}

// The kind combo's rows and the kinds: one map, the entries the operator sees in their order.
TEST(ComboTip, FiecareRandEsteUnTipSiInapoi) {
    ComboTip c;
    c.incarca();
    EXPECT_EQ(c.currentIndex(), -1);
    EXPECT_EQ(c.tip(), std::nullopt) << "none chosen";
    EXPECT_EQ(c.tipSauFactura(), compus::Tip::Factura);
    const QList<QPair<compus::Tip, QString>> tipuri = {
        {compus::Tip::Factura, "Factura"},
        {compus::Tip::Proforma, "Factura proforma"},
        {compus::Tip::Aviz, "Aviz de insotire"},
        {compus::Tip::BonFiscal, "Bon fiscal"},
        {compus::Tip::FacturaBon, "Factura + Bon fiscal"},
        {compus::Tip::FacturaPeriodica, "Factura periodica"},
        {compus::Tip::ProformaPeriodica, "Factura proforma periodica"},
    };
    ASSERT_EQ(c.count(), tipuri.size());
    for (int i = 0; i < tipuri.size(); ++i) {
        const auto& [tip, intrare] = tipuri[i];
        EXPECT_EQ(c.itemText(i), intrare);
        c.seteazaTip(tip);
        EXPECT_EQ(c.currentIndex(), i) << intrare.toStdString();
        EXPECT_EQ(c.tip(), tip) << intrare.toStdString();
        EXPECT_TRUE(c.este(tip));
        EXPECT_EQ(ComboTip::descriere(tip).intrare, intrare);
    }
    EXPECT_EQ(ComboTip::descriere(compus::Tip::ProformaPeriodica).serie, "proforme");
    EXPECT_EQ(ComboTip::descriere(compus::Tip::FacturaPeriodica).serie, "facturi");
    c.seteazaTip(std::nullopt);
    EXPECT_EQ(c.currentIndex(), -1);
    EXPECT_EQ(ComboTip::tipLaRand(7), std::nullopt);
    EXPECT_EQ(ComboTip::tipLaRand(-1), std::nullopt);
}

// The lines piece alone: adding and removing lines keeps the rows and totals in step, a product's discount
// line goes with it, and only an added line tells the editor to lock what lines hold.
TEST_F(GrilaFaraBaza, LiniileSingureTinTotalurileLaZi) {
    QWidget gazda;
    editor::LiniiEditor l(&gazda);
    int adaugate = 0;
    l.linieAdaugata = [&] { ++adaugate; };
    QTableWidget* g = l.grdProduse;
    auto text = [g](int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); };
    auto linie = [](const char* produs, const char* valoare, const char* tva) {
        editor::Linie x;
        x.produs = QString::fromLatin1(produs);
        x.cota = "19";
        x.cantitate = "1";
        x.pret = x.valoare = QString::fromLatin1(valoare);
        x.tva = QString::fromLatin1(tva);
        return x;
    };
    l.adauga(linie("Masa", "100.00", "19.00"));
    l.adauga(editor::liniaDiscount(l.document().linie(0), "10", true, "19"));
    l.adauga(linie("Scaun", "25.00", "4.75"));
    ASSERT_EQ(l.document().numar(), 3);
    EXPECT_EQ(adaugate, 3);
    EXPECT_EQ(g->rowCount(), 6);
    EXPECT_EQ(text(3, 9), "125.00") << "the goods, before their discount";
    EXPECT_EQ(text(5, 10), "136.85");  // 125 + 23.75 - 10 - 1.90

    EXPECT_EQ(l.sterge(0), 2) << "the product with its discount line";
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(text(0, 1), "Scaun");
    EXPECT_EQ(text(0, 0), "1") << "the rows are numbered again";
    EXPECT_EQ(text(1, 9), "25.00");
    EXPECT_EQ(text(3, 10), "29.75");

    // the header's invoice discount reaches the totals through the context
    l.context = [] { return editor::ContextTotal{.cuTva = true, .discountFactura = 20}; };
    l.calculeazaTotal();
    EXPECT_EQ(text(2, 9), "-5.00");
    EXPECT_EQ(text(3, 10), "23.80");
    EXPECT_EQ(adaugate, 3);
    l.initializeaza(true);
    EXPECT_EQ(l.document().numar(), 0);
    EXPECT_EQ(g->rowCount(), 3);
}

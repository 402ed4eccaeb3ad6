/*
 * Drives the dialog in which the user says from which stock prices a sold quantity is taken. The
 * tests put quantities into its grid, press save and read both the messages shown and the lots
 * left in the shared choice object. That object is filled before the dialog is built, and the
 * dialog writes its result back into it. The last two tests open the dialog modally, once directly
 * and once through the catalogue socket, and close it from a timer.
 */
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include "catalogue/frmDescarcareExplicitaStoc.h"
#include "catalogue/modAlegereLoturi.h"
#include "catalogue/socluriCatalog.h"
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "testsupport/ferestre.h"
#include "testsupport/mediutest.h"

namespace ct = catalogtest;
using namespace modAlegereLoturi;

// The stock is 15 pieces at two price pairs, 10 at 10/12 and 5 at 11/13, and 12 are asked for.
// Neither pair can cover the request alone, so a correct choice has to draw on both.
class AlegereLoturi : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        g = ct::gestiune(1);
        prod = ct::produs("Vopsea", "V1", 1);
        // pair A (10 in two receipts), pair B (5)
        ct::lot(prod, g, 6, 10, 12, QDate(2024, 1, 1));
        ct::lot(prod, g, 4, 10, 12, QDate(2024, 2, 1));
        ct::lot(prod, g, 5, 11, 13, QDate(2024, 3, 1));
        alegere.produse.append({prod, 12, g});
    }
    // Types a quantity into the row of a price pair.
    static void tasteaza(frmDescarcareExplicitaStoc& f, double pretAchizitie, const QString& text) {
        // The row is found by its purchase price in column 3, so the grid's order does not matter.
        // Setting the text of column 5 runs the dialog's check just as an edit by the user does. A
        // price that is not listed changes nothing, and the test gets no warning of it.
        for (int r = 0; r < f.grdProduseStoc->rowCount(); ++r)
            if (ferestre::celula(f.grdProduseStoc, r, 3).toDouble() == pretAchizitie)
                f.grdProduseStoc->item(r, 5)->setText(text);
    }
    int g = 0, prod = 0;
    modStoc::AlegereLoturi alegere;
};

TEST_F(AlegereLoturi, CantitatiCititeSigur) {
    const QList<QPair<QString, std::optional<double>>> cazuri = {
        {"1,5", 1.5},         {"2.25", 2.25},       {" 3 ", 3.0},         {"", 0.0},
        {"-1", std::nullopt}, {"1x", std::nullopt}, {"abc", std::nullopt}};
    // An empty text reads as 0, while a refused one gives no value at all. Comparing the optionals
    // keeps the two apart.
    for (const auto& [text, asteptat] : cazuri) EXPECT_EQ(citesteCantitate(text), asteptat) << text.toStdString();
    // In doubles 0.1 + 0.2 comes out slightly above 0.3, so a plain == would fail here. The next
    // check shows that a difference of 0.000001 still counts.
    EXPECT_TRUE(egale(0.1 + 0.2, 0.3)) << "totals compare at the quantity's precision";
    EXPECT_FALSE(egale(0.3, 0.300001));
}

TEST_F(AlegereLoturi, SalvareaCuTotaluriCorecte) {
    frmDescarcareExplicitaStoc f(alegere);
    f.cmdSalveaza->click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Nu ati completat corect cantitatile scazute din stoc pentru produsul Vopsea!\r\nCantitate "
              "ceruta:12\r\nCantitate completata:0");
    // Making a product current fills the stock grid. Its three receipts show as two rows, because
    // the receipts of 6 and 4 share both prices and are added up to 10.
    f.grdProduseFactura->setCurrentCell(0, 1);
    ASSERT_EQ(f.grdProduseStoc->rowCount(), 2);
    EXPECT_EQ(ferestre::celula(f.grdProduseStoc, 0, 2), "10");

    // Pair B has only 5 in stock, so 6 is refused with a message and the cell goes back to 0.
    tasteaza(f, 11, "6");
    EXPECT_EQ(raspunsuri->ultimulText(), "Cantitatea nu poate fi mai mare decat cantitatea disponibila in stoc!");
    EXPECT_EQ(ferestre::celula(f.grdProduseStoc, 1, 5), "0") << "the former value stays";
    tasteaza(f, 11, "-1");
    EXPECT_EQ(ferestre::celula(f.grdProduseStoc, 1, 5), "0");

    // 10 + 1 makes 11 of the 12 asked for: each quantity is within its stock, yet the save is
    // still refused because of the total.
    tasteaza(f, 10, "10");
    tasteaza(f, 11, "1");
    f.cmdSalveaza->click();
    EXPECT_TRUE(raspunsuri->ultimulText().endsWith("Cantitate ceruta:12\r\nCantitate completata:11"));
    EXPECT_FALSE(f.salvat());

    tasteaza(f, 11, "2");
    f.cmdSalveaza->click();
    ASSERT_TRUE(f.salvat());
    double total = 0, dinA = 0;
    for (const modStoc::LotStoc& l : alegere.loturi) {
        total += l.cantitate;
        if (l.pretAchizitie == 10) dinA += l.cantitate;
    }
    EXPECT_DOUBLE_EQ(total, 12);
    EXPECT_DOUBLE_EQ(dinA, 10) << "the pair gives up its quantity from both its rows";
    // The 12 pieces come out as 6 and 4 from the two receipts of pair A and 2 from pair B, one
    // entry for each receipt.
    EXPECT_EQ(alegere.loturi.size(), 3);
}

TEST_F(AlegereLoturi, ZecimaleCuVirgulaSiPrecizie) {
    // The two quantities typed below add up to 0.30000000000000004, which the save must accept as
    // 0.3.
    alegere.produse.first().cantitate = 0.3;
    frmDescarcareExplicitaStoc f(alegere);
    f.grdProduseFactura->setCurrentCell(0, 1);
    tasteaza(f, 10, "0,1");
    tasteaza(f, 11, "0.2");
    f.cmdSalveaza->click();
    EXPECT_TRUE(f.salvat()) << raspunsuri->ultimulText().toStdString();
}

TEST_F(AlegereLoturi, AlegerileUrmeazaPereche) {
    const int alt = ct::produs("Diluant", "D1", 1);
    ct::lot(alt, g, 3, 1, 2, QDate(2024, 1, 1));
    ct::lot(alt, g, 3, 2, 3, QDate(2024, 1, 1));
    // A second product gives the upper grid another row to move to, so the stock grid is emptied
    // and filled again between the checks.
    alegere.produse.append({alt, 1, g});
    frmDescarcareExplicitaStoc f(alegere);
    f.grdProduseFactura->setCurrentCell(0, 1);
    tasteaza(f, 11, "4");
    f.grdProduseFactura->setCurrentCell(1, 1);
    EXPECT_EQ(f.idProdusAfisat(), alt);
    f.grdProduseFactura->setCurrentCell(0, 1);
    // the grid sorted the other way round still shows 4 at pair B
    f.grdProduseStoc->sortItems(3, Qt::DescendingOrder);
    // Leaving and coming back after the sort makes the dialog read its choices again. A choice
    // kept by row number would now land on the other pair; kept by product and both prices, the 4
    // stays at 11/13.
    f.grdProduseFactura->setCurrentCell(1, 1);
    f.grdProduseFactura->setCurrentCell(0, 1);
    EXPECT_EQ(f.alegeri().cantitate(prod, 11, 13), 4);
    EXPECT_EQ(f.alegeri().cantitate(prod, 10, 12), 0);
}

TEST_F(AlegereLoturi, InchidereaOpresteInregistrarea) {
    // A leftover entry from before, which a cancelled dialog must not pass on as a valid choice.
    alegere.loturi.append(modStoc::LotStoc{});
    // The modal call below does not return until the dialog closes, so the closing has to be
    // queued first. It then runs inside the dialog's own event loop.
    QTimer::singleShot(0, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    EXPECT_FALSE(frmDescarcareExplicitaStoc::alegeLoturi(nullptr, alegere));
    EXPECT_TRUE(alegere.loturi.isEmpty()) << "no lots of an earlier choice";
}

TEST_F(AlegereLoturi, SocluCatalogDeschideAlegerea) {
    SocluCatalog soclu;
    bool deschis = false;
    QTimer::singleShot(0, [&] {
        // The cast succeeds only for the lot dialog, so the flag proves that the socket opened
        // this window and not some other one.
        if (auto* w = qobject_cast<frmDescarcareExplicitaStoc*>(QApplication::activeModalWidget())) {
            deschis = true;
            w->close();
        }
    });
    EXPECT_FALSE(soclu.alegeLoturi(nullptr, alegere));
    EXPECT_TRUE(deschis);
}

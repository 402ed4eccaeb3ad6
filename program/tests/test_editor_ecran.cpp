#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include "core/sesiune.h"
#include "editor/socluriEditor.h"
#include "program/tests/editormain.h"
#include "shell/frmMain.h"

namespace {
// Whether w lies whole inside the scroll area's visible part.
bool vizibil(const QWidget* w, const QScrollArea* derulare) {
    const QRect r(w->mapTo(derulare->viewport(), QPoint(0, 0)), w->size());
    return derulare->viewport()->rect().contains(r);
}
}  // namespace

class EditorPeEcran : public EditorInMainActiv {
protected:
    void TearDown() override {
        frmMain::seteazaDimensiuneEcranTest(QSize());
        frmMain::seteazaEcranDisponibilTest(QRect());
        EditorInMainActiv::TearDown();
    }
};

// On a 1366x768 screen (a taskbar of 40 pixels) the main window, as large as the screen lets it, shows
// the whole editor without scrolling: every box and button, the lines grid with its totals rows, and the
// grid takes the height left over.
TEST_F(EditorPeEcran, TotalurileIncapFaraDerulareLa1366Pe768) {
    frmMain::seteazaDimensiuneEcranTest(QSize(1366, 768));
    frmMain::seteazaEcranDisponibilTest(QRect(0, 0, 1366, 728));
    porneste();
    fereastra().showNormal();
    fereastra().resize(1366 - 16, 728 - 38);  // the screen's room less the title bar and borders
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    auto* derulare = fereastra().findChild<QScrollArea*>();
    ASSERT_NE(derulare, nullptr);
    QTableWidget* grila = ed().controale().grdProduse;
    ASSERT_EQ(grila->rowCount(), 3) << "the totals rows of an empty document";

    EXPECT_EQ(derulare->verticalScrollBar()->maximum(), 0) << "nothing scrolls";
    EXPECT_EQ(derulare->horizontalScrollBar()->maximum(), 0);
    for (QWidget* w : ed().findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&fereastra()) || w->parentWidget()->inherits("QComboBox")) continue;
        if (!w->isWindow() && !qobject_cast<QScrollBar*>(w)) {
            EXPECT_TRUE(vizibil(w, derulare)) << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    }
    // the boxes side by side or one above the other, never over each other
    const QList<QGroupBox*> cutii = ed().findChildren<QGroupBox*>();
    for (const QGroupBox* a : cutii)
        for (const QGroupBox* b : cutii) {
            if (a == b || !a->isVisibleTo(&fereastra()) || !b->isVisibleTo(&fereastra()) || a->isAncestorOf(b) ||
                b->isAncestorOf(a))
                continue;
            const QRect ra(a->mapTo(&ed(), QPoint(0, 0)), a->size()), rb(b->mapTo(&ed(), QPoint(0, 0)), b->size());
            EXPECT_FALSE(ra.intersects(rb)) << a->objectName().toStdString() << " / " << b->objectName().toStdString();
        }
    // the totals rows: the grid's last rows lie inside the visible grid
    const int ultim = grila->rowCount() - 1;
    EXPECT_LE(grila->rowViewportPosition(ultim) + grila->rowHeight(ultim), grila->viewport()->height())
        << "the total to pay is on screen";
    EXPECT_TRUE(vizibil(grila, derulare));
    EXPECT_GT(grila->height(), grila->minimumHeight()) << "the grid takes the room left over";
}

// On a 1366x768 screen the window opens maximised over the screen's room, also where the window system does
// not maximise it (its normal size is that room): the editor in its wide arrangement, the shipping boxes
// beside the client, the grid with its totals on screen.
TEST_F(EditorPeEcran, SeDeschideLatPeUnEcranDe1366Pe768) {
    frmMain::seteazaDimensiuneEcranTest(QSize(1366, 768));
    frmMain::seteazaEcranDisponibilTest(QRect(0, 0, 1366, 728));
    porneste();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(fereastra().isMaximized());
    const QRect normal = fereastra().normalGeometry();
    EXPECT_EQ(normal.width(), 1366 - (fereastra().frameGeometry().width() - fereastra().width()));
    EXPECT_GT(normal.height(), 650);

    fereastra().showNormal();  // what a window system without maximising shows
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(fereastra().width(), normal.width());
    const auto& c = ed().controale();
    const QPoint client = c.FrameClient->mapTo(&ed(), QPoint(0, 0));
    const QPoint expeditie = c.FrameDateExpeditie->mapTo(&ed(), QPoint(0, 0));
    EXPECT_GT(expeditie.x(), client.x() + c.FrameClient->width() - 1) << "the shipping boxes beside the client";
    EXPECT_LT(expeditie.y(), client.y() + c.FrameClient->height());
    auto* derulare = fereastra().findChild<QScrollArea*>();
    ASSERT_NE(derulare, nullptr);
    EXPECT_EQ(derulare->verticalScrollBar()->maximum(), 0) << "nothing scrolls";
    QTableWidget* grila = c.grdProduse;
    EXPECT_TRUE(vizibil(grila, derulare));
    const int ultim = grila->rowCount() - 1;
    EXPECT_LE(grila->rowViewportPosition(ultim) + grila->rowHeight(ultim), grila->viewport()->height());
}

// Every amount the grid shows stands whole where the user sees it, up to a total of -9,999,999,999.99: in a window
// 1024 pixels wide (the smallest screen's) and in one of 800, each amount cell (and each total's label) lies inside the
// grid's view and the window's, and the text the item's delegate draws in that visible part, elided as it elides, is
// the cell's whole text, in the cell's own font (bold in the total rows). Ten lines of 10 x 84,033,613.44, their
// invoice discount, a unit price with four decimals, a delivery note, the invoice again, and its lines negated to a
// total of -9,999,999,999.99.
TEST_F(EditorPeEcran, SumeleIncapIntregiInParteaVizibilaAGrilei) {
    frmMain::seteazaDimensiuneEcranTest(QSize(1366, 768));
    frmMain::seteazaEcranDisponibilTest(QRect(0, 0, 1366, 728));
    porneste();
    fereastra().showNormal();
    QTableWidget* g = ed().controale().grdProduse;
    auto* derulare = fereastra().findChild<QScrollArea*>();
    ASSERT_NE(derulare, nullptr);
    // the text's margins in the cell (its rect without the grid's line), as the item delegate leaves them
    const int margini = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
    std::string latime;
    // each amount cell's text against what of it shows; the number of cells read
    auto verifica = [&](const char* cand) {
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        // across: the part of the grid's view inside the window's view
        const int stangaFereastra = g->viewport()->mapFrom(derulare->viewport(), QPoint(0, 0)).x();
        const int stanga = std::max(0, stangaFereastra),
                  dreapta = std::min(g->viewport()->width(), stangaFereastra + derulare->viewport()->width());
        int citite = 0;
        const int totaluri = g->rowCount() - 3;
        for (int c = 0; c < g->columnCount(); ++c) {
            const QString cheie = g->horizontalHeaderItem(c)->data(Qt::UserRole).toString();
            const bool eticheta = cheie == "PRODUS";
            if (cheie != "PRET" && cheie != "VALOARE" && cheie != "TVA" && !eticheta) continue;
            if (g->isColumnHidden(c) || g->columnWidth(c) == 0) continue;
            for (int r = eticheta ? totaluri : 0; r < g->rowCount(); ++r) {
                const QModelIndex i = g->model()->index(r, c);
                const QString text = i.data(Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                QFont font = g->font();
                if (const QVariant f = i.data(Qt::FontRole); f.isValid()) font = f.value<QFont>().resolve(g->font());
                const QRect celula = g->visualRect(i);
                const int vazutaStanga = std::max(celula.left(), stanga),
                          vazutaDreapta = std::min(celula.right() + 1, dreapta);
                const std::string unde = latime + " " + cand + ": " + cheie.toStdString() + " row " +
                                         std::to_string(r) + " \"" + text.toStdString() + "\"" +
                                         (font.bold() ? " bold" : "");
                EXPECT_EQ(vazutaStanga, celula.left()) << unde;
                EXPECT_EQ(vazutaDreapta, celula.right() + 1) << unde;
                const QString desenat =
                    QFontMetrics(font).elidedText(text, Qt::ElideRight, vazutaDreapta - vazutaStanga - margini);
                EXPECT_EQ(desenat, text) << unde;
                ++citite;
            }
        }
        return citite;
    };
    for (int i = 0; i < 10; ++i) {
        editor::Linie l;
        l.produs = QStringLiteral("Utilaj de productie %1").arg(i + 1);
        l.cota = "19";
        l.um = "buc";
        l.cantitate = "10";
        l.pret = "84033613.44";
        l.valoare = "840336134.40";
        l.tva = "159663865.50";
        ed().linii().adauga(l);
    }
    const int ultim = g->rowCount() - 1;
    ASSERT_EQ(g->item(ultim, g->columnCount() - 2)->text(), "9999999999.00") << "the total to pay in the VAT column";
    // the smallest screen's width, then a window made narrower
    for (const int dorita : {1024, 800}) {
        fereastra().resize(dorita, fereastra().height());
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        latime = std::to_string(fereastra().width()) + " px";
        ASSERT_EQ(fereastra().width(), dorita);
        EXPECT_EQ(verifica("invoice"), 10 * 3 + 5 + 3) << "the lines, the totals and their labels";

        ed().controale().txtDiscount->setText("100");
        ASSERT_EQ(g->item(ultim - 1, g->columnCount() - 3)->text(), "-8403361344.00");
        verifica("invoice discount");
        ed().controale().txtDiscount->setText("0");

        ed().antetEditor().ridicaPrecizia(4);
        ed().linii().reformateazaPreturi();
        ASSERT_EQ(g->item(0, g->columnCount() - 4)->text(), "84033613.4400");
        verifica("four decimals");
        ed().antetEditor().monedaProprie->precizie = 2;
        ed().linii().reformateazaPreturi();

        ed().controale().cmbTipAct->setCurrentIndex(2);
        ASSERT_EQ(g->item(ultim, g->columnCount() - 3)->text(), "8403361344.00")
            << "the delivery note's total in the values";
        verifica("delivery note");
        ed().controale().cmbTipAct->setCurrentIndex(0);
        ASSERT_FALSE(g->isColumnHidden(g->columnCount() - 2));
        verifica("invoice again");
    }

    // the largest sums negative, to the last ban: a reversal's total to pay of -9,999,999,999.99
    ed().anuleazaModificari(false);
    for (int i = 0; i < 10; ++i) {
        editor::Linie l;
        l.produs = QStringLiteral("Utilaj de productie %1").arg(i + 1);
        l.cota = "19";
        l.um = "buc";
        l.cantitate = "-10";
        l.pret = "84033613.44";
        l.valoare = "-840336134.40";
        l.tva = i == 0 ? "-159663865.68" : "-159663865.59";
        ed().linii().adauga(l);
    }
    ASSERT_EQ(g->item(ultim, g->columnCount() - 2)->text(), "-9999999999.99");
    for (const int dorita : {1024, 800}) {
        fereastra().resize(dorita, fereastra().height());
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        latime = std::to_string(fereastra().width()) + " px";
        EXPECT_EQ(verifica("reversal"), 10 * 3 + 5 + 3);
    }
}

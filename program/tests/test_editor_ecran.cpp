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

// At the window's smallest size every amount cell of the grid shows its text whole, up to 99,999,999.99, in
// the grid's own font (bold in the total rows): a line priced so that the total to pay is that, its invoice
// discount, a unit price with four decimals, a delivery note and the invoice again.
TEST_F(EditorPeEcran, SumeleDeOptCifreIncapIntregiLaDimensiuneaMinima) {
    porneste();
    fereastra().showNormal();
    fereastra().resize(1, 1);  // held at its minimum
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    ASSERT_LE(fereastra().width(), 1025) << "no wider than its design";
    QTableWidget* g = ed().controale().grdProduse;
    const int margini =
        2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + (g->showGrid() ? 1 : 0);
    // each amount cell's shown text against its column's width; the number of cells read
    auto verifica = [&](const char* cand) {
        int citite = 0;
        for (int c = 0; c < g->columnCount(); ++c) {
            const QString cheie = g->horizontalHeaderItem(c)->data(Qt::UserRole).toString();
            if (cheie != "PRET" && cheie != "VALOARE" && cheie != "TVA") continue;
            if (g->isColumnHidden(c) || g->columnWidth(c) == 0) continue;
            for (int r = 0; r < g->rowCount(); ++r) {
                const QModelIndex i = g->model()->index(r, c);
                const QString text = i.data(Qt::DisplayRole).toString();
                if (text.isEmpty()) continue;
                QFont font = g->font();
                if (const QVariant f = i.data(Qt::FontRole); f.isValid()) font = f.value<QFont>().resolve(g->font());
                EXPECT_LE(QFontMetrics(font).horizontalAdvance(text) + margini, g->columnWidth(c))
                    << cand << ": " << cheie.toStdString() << " row " << r << " \"" << text.toStdString() << "\""
                    << (font.bold() ? " bold" : "");
                ++citite;
            }
        }
        return citite;
    };
    editor::Linie l;
    l.produs = QStringLiteral("Utilaj");
    l.cota = "19";
    l.um = "buc";
    l.cantitate = "1";
    l.pret = "84033613.44";
    l.valoare = "84033613.44";
    l.tva = "15966386.55";
    ed().linii().adauga(l);
    ASSERT_EQ(g->item(3, g->columnCount() - 2)->text(), "99999999.99") << "the total to pay in the VAT column";
    EXPECT_GE(verifica("invoice"), 7);

    ed().controale().txtDiscount->setText("100");
    ASSERT_EQ(g->item(2, g->columnCount() - 3)->text(), "-84033613.44");
    verifica("invoice discount");
    ed().controale().txtDiscount->setText("0");

    sesiune().seteazaPrecizie(4);
    ed().linii().reformateazaPreturi();
    ASSERT_EQ(g->item(0, g->columnCount() - 4)->text(), "84033613.4400");
    verifica("four decimals");
    sesiune().seteazaPrecizie(2);
    ed().linii().reformateazaPreturi();

    ed().controale().cmbTipAct->setCurrentIndex(2);
    ASSERT_EQ(g->item(3, g->columnCount() - 3)->text(), "84033613.44") << "the delivery note's total in the values";
    verifica("delivery note");
    ed().controale().cmbTipAct->setCurrentIndex(0);
    ASSERT_FALSE(g->isColumnHidden(g->columnCount() - 2));
    verifica("invoice again");
}

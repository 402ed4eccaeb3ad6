/*
 * Fills, measures, colours and sorts table grids whose cells are plain text, and turns wheel
 * events into scroll steps. Values pass through textValoare into string rows, and incarcaGrila
 * writes those through celula, which takes each new cell's alignment from its column's header
 * item. Sorting parses the cell texts back into keys, orders row numbers by them, moves the cell
 * items and then shades the rows again. Column widths are measured from the header captions and
 * the cells present, so they are set after both. The sort direction is kept in a pair of variables
 * that the grids share.
 */
#include "ui/grila.h"
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QCollator>
#include <QCursor>
#include <QDate>
#include <QDateTime>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSqlRecord>
#include <QStyle>
#include <QTableWidget>
#include <QTime>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <vector>
#include "core/bazadate.h"
#include "core/date.h"

namespace {

constexpr int twipsPePixel = 15;
constexpr int rolAliniereColoana = Qt::UserRole + 1;  // kept on the header item
const Qt::Alignment aliniereImplicita = Qt::AlignLeft | Qt::AlignVCenter;

// Both lengths are inclusive. Only ASCII digits pass, so the toInt calls that follow in cheieData
// see no sign, space or foreign digit.
bool doarCifre(QStringView s, int min, int max) {
    if (s.size() < min || s.size() > max) return false;
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// d/M/yyyy as yyyymmdd; 0 for an empty cell and for one that is no date.
int cheieData(const QString& text) {
    const QString t = text.trimmed();
    const QStringList p = t.split(u'/');
    if (p.size() != 3 || !doarCifre(p[0], 1, 2) || !doarCifre(p[1], 1, 2) || !doarCifre(p[2], 4, 4)) return 0;
    // With the year in the highest digits, comparing two keys as integers compares the dates:
    // 5/3/2024 gives 20240305, which is below 20240401 for 1/4/2024.
    return p[2].toInt() * 10000 + p[1].toInt() * 100 + p[0].toInt();
}

// The reverse of cheieData, with zero padding: 20240305 splits into 5, 3 and 2024 and comes back
// as "05/03/2024". Callers skip key 0, which stands for no date.
QString dataDinCheie(int cheie) {
    return QStringLiteral("%1/%2/%3")
        .arg(cheie % 100, 2, 10, QLatin1Char('0'))
        .arg(cheie / 100 % 100, 2, 10, QLatin1Char('0'))
        .arg(cheie / 10000, 4, 10, QLatin1Char('0'));
}

// Reads a point or a single comma as the decimal mark. v is written even when the result is false,
// so a caller must look at the result before using it.
bool citesteNumar(const QString& t, double& v) {
    static const QLocale c = [] {
        QLocale l = QLocale::c();
        // Without this option the C locale could take a comma as a thousands separator; with it
        // "1,234" fails here and is read below as 1.234.
        l.setNumberOptions(QLocale::RejectGroupSeparator);
        return l;
    }();
    bool ok = false;
    v = c.toDouble(t, &ok);
    if (!ok && t.count(u',') == 1 && !t.contains(u'.')) v = c.toDouble(QString(t).replace(u',', u'.'), &ok);
    return ok && std::isfinite(v);
}

// A position that has no item reads as an empty cell.
QString text(const QTableWidget* g, int r, int c) {
    const QTableWidgetItem* it = g->item(r, c);
    return it ? it->text() : QString();
}

// Returns the cell's item, creating it when the position is empty; the grid owns the new item. The
// alignment comes from the header item, so cells made after seteazaFormatAntet match those it
// aligned itself.
QTableWidgetItem* celula(QTableWidget* g, int r, int c) {
    QTableWidgetItem* it = g->item(r, c);
    if (!it) {
        it = new QTableWidgetItem;
        const QTableWidgetItem* antet = g->horizontalHeaderItem(c);
        const QVariant al = antet ? antet->data(rolAliniereColoana) : QVariant();
        it->setTextAlignment(al.isValid() ? Qt::Alignment(al.toInt()) : aliniereImplicita);
        g->setItem(r, c, it);
    }
    return it;
}

QString textValoare(const QVariant& v) {
    if (v.isNull()) return {};
    switch (v.typeId()) {
        case QMetaType::QDate:
            return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
        case QMetaType::QDateTime:
            return v.toDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        case QMetaType::QTime:
            return v.toTime().toString(QStringLiteral("hh:mm:ss"));
        case QMetaType::Double:
        case QMetaType::Float: {
            // NUMERIC comes through a double: six decimals cover prices and rates, then trim the zeros
            QString s = QString::number(v.toDouble(), 'f', 6);
            while (s.endsWith(u'0')) s.chop(1);
            // The six decimals guarantee a point, so the loop above cannot eat the zeros of a
            // whole number: 100 becomes "100.000000", then "100." and finally "100". A tiny
            // negative such as -0.0000001 ends as "-0", hence the test below.
            if (s.endsWith(u'.')) s.chop(1);
            return s == QLatin1String("-0") ? QStringLiteral("0") : s;
        }
        default:
            return v.toString();
    }
}

// Sort key: empty cells, then numbers, then texts.
struct Cheie {
    // 0 is an empty cell, 1 a number or a date key, 2 a text. It decides which of the two fields
    // below counts; the other is ignored.
    int clasa = 0;
    double numar = 0;
    // Optional because QCollatorSortKey has no default constructor, while the vector of keys is
    // created at full size first.
    std::optional<QCollatorSortKey> text;
};

// Negative, zero or positive, as a sort comparison. The class is compared first, so text is
// dereferenced only when both keys are of class 2, where sorteazaGrid has set it.
int compara(const Cheie& a, const Cheie& b) {
    if (a.clasa != b.clasa) return a.clasa < b.clasa ? -1 : 1;
    if (a.clasa == 1) return a.numar < b.numar ? -1 : (b.numar < a.numar ? 1 : 0);
    if (a.clasa == 2) return a.text->compare(*b.text);
    return 0;
}

// Sends a grid's wheel turns to its vertical bar as line or page steps.
class FiltruRotita : public QObject {
public:
    explicit FiltruRotita(QAbstractItemView* v) : QObject(v), view_(v) {
        // The view owns the filter, and this name is how the modMouseWheel functions find it
        // again; change it in all of them together.
        setObjectName(QStringLiteral("modMouseWheel"));
        v->viewport()->installEventFilter(this);  // deleting the filter removes it
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::Wheel) return false;
        int d = static_cast<QWheelEvent*>(e)->angleDelta().y();
        if (d == 0) return false;  // a sideways turn stays the grid's own
        // 120 is Qt's angle for one notch of an ordinary wheel.
        if (std::abs(d) < 120) {
            // fine-grained wheels and touchpads: a line for every whole notch gathered
            if ((rest_ > 0) != (d > 0)) rest_ = 0;
            // Three turns of 50 gather 150: the third scrolls one line and leaves 30 for the next.
            // A change of direction drops what was gathered.
            rest_ += d;
            // The event is consumed although nothing moves yet, otherwise the grid would scroll by
            // it as well.
            if (std::abs(rest_) < 120) return true;
            // One step is enough: the remainder and the new turn are each below 120, so their sum
            // stays below 240.
            d = rest_ > 0 ? 120 : -120;
            rest_ -= d;
        } else {
            rest_ = 0;
        }
        // A positive angle scrolls towards the first row. Exactly one notch is a line; a larger
        // turn is one page, however many notches it holds.
        QAbstractSlider::SliderAction a;
        if (d == 120)
            a = QAbstractSlider::SliderSingleStepSub;
        else if (d > 0)
            a = QAbstractSlider::SliderPageStepSub;
        else if (d == -120)
            a = QAbstractSlider::SliderSingleStepAdd;
        else
            a = QAbstractSlider::SliderPageStepAdd;
        view_->verticalScrollBar()->triggerAction(a);
        return true;
    }

private:
    QAbstractItemView* view_;
    int rest_ = 0;
};

}  // namespace

namespace modGeneral {

QColor culoareDinValoare(quint32 valoare) {
    // &HFEA17D gives red 0x7D = 125, green 0xA1 = 161 and blue 0xFE = 254. Bits above the 24th are
    // ignored.
    return QColor(int(valoare & 0xFF), int((valoare >> 8) & 0xFF), int((valoare >> 16) & 0xFF));
}

void pregatesteGrila(QTableWidget* g) {
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::ContiguousSelection);
    g->setWordWrap(false);
    g->setAlternatingRowColors(false);
    // Qt's own sorting would also move rows whenever a cell is written, while the filling loops
    // still count on their row numbers.
    g->setSortingEnabled(false);  // the header click sorts through sorteazaGrid
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(std::max(16, g->fontMetrics().height() + 4));
    g->horizontalHeader()->setSectionsClickable(true);
    g->horizontalHeader()->setHighlightSections(false);
    g->horizontalHeader()->setStretchLastSection(false);
    g->horizontalHeader()->setCursor(Qt::UpArrowCursor);
    QPalette p = g->palette();
    p.setColor(QPalette::Active, QPalette::Highlight, culoareSelectie);
    // Set for the inactive group too, so the selection keeps its colour when another window is
    // active.
    p.setColor(QPalette::Inactive, QPalette::Highlight, culoareSelectie);
    g->setPalette(p);
}

void seteazaFormatAntet(QTableWidget* g, const QString& format) {
    const QStringList sectiuni = format.split(u'|');
    // The grid only grows here; a format with fewer sections than columns removes none.
    if (g->columnCount() < sectiuni.size()) g->setColumnCount(int(sectiuni.size()));
    for (int c = 0; c < sectiuni.size(); ++c) {
        QString s = sectiuni[c];
        Qt::Alignment al = aliniereImplicita;
        if (!s.isEmpty() && (s[0] == u'<' || s[0] == u'^' || s[0] == u'>')) {
            // ">Total" gives right alignment and the caption "Total". A section without a mark,
            // such as "ID", keeps its whole text and the default left alignment.
            al = (s[0] == u'<' ? Qt::AlignLeft : s[0] == u'^' ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
            s.remove(0, 1);
        }
        auto* antet = new QTableWidgetItem(s);
        antet->setTextAlignment(al);
        // Kept as a number under a role of its own, where celula reads it for cells created later;
        // the loop below covers the cells that already exist.
        antet->setData(rolAliniereColoana, int(al));
        g->setHorizontalHeaderItem(c, antet);
        for (int r = 0; r < g->rowCount(); ++r)
            if (QTableWidgetItem* it = g->item(r, c)) it->setTextAlignment(al);
    }
    // columns past the format have no caption (rather than a number)
    for (int c = int(sectiuni.size()); c < g->columnCount(); ++c) g->setHorizontalHeaderItem(c, new QTableWidgetItem);
}

int latimeAntet(const QTableView* g, int coloana) {
    const QString text = g->model() ? g->model()->headerData(coloana, Qt::Horizontal).toString() : QString();
    if (text.isEmpty()) return 0;
    // the selected row's sections are drawn bold: the caption must fit then too
    QFont aldin = g->horizontalHeader()->font();
    aldin.setBold(true);
    const QHeaderView* h = g->horizontalHeader();
    // The style's header margin on both sides, plus two spare pixels.
    return QFontMetrics(aldin).horizontalAdvance(text) +
           2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 2;
}

namespace {
// The horizontal space around a cell's text: the style's focus margin plus one pixel on each side,
// then two spare pixels.
int margineCelula(const QTableView* g) {
    return 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + 2;
}
// The widest date or amount among a column's cells.
int latimeValori(const QTableWidget* g, int coloana) {
    int m = 0;
    // Only the first 500 rows are measured, which bounds the work on a long list.
    for (int r = 0; r < std::min(g->rowCount(), 500); ++r)
        if (const QTableWidgetItem* it = g->item(r, coloana); it && esteDataSauSuma(it->text())) {
            const QVariant font = it->data(Qt::FontRole);
            // A cell with a font of its own, bold for instance, is measured in that font.
            const QFontMetrics fm(font.canConvert<QFont>() ? font.value<QFont>() : g->font());
            m = std::max(m, fm.horizontalAdvance(it->text()) + margineCelula(g));
        }
    return m;
}
}  // namespace

bool esteDataSauSuma(const QString& text) {
    // "05/03/2024", "-12.50" and "19 %" match; "12 buc" does not, because letters are not allowed,
    // nor does an empty text, because a digit must come first after the optional sign.
    static const QRegularExpression valoare(QStringLiteral("^[-+]?[0-9][0-9.,/: %-]*$"));
    return valoare.match(text).hasMatch();
}

int latimeData(const QTableView* g) {
    return g->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + margineCelula(g);
}

int latimeText(const QTableView* g, const QString& text, const QFont& font) {
    return QFontMetrics(font).horizontalAdvance(text) + margineCelula(g);
}

void golesteGrila(QTableWidget* g) {
    // Silences the grid's own signals, such as cellChanged. Its model is a separate object and
    // still tells the view to redraw.
    const QSignalBlocker b(g);
    g->clearContents();
    g->setRowCount(1);
    // The one row gets real items, so code reading item(0, c) after this finds one in each column.
    for (int c = 0; c < g->columnCount(); ++c) celula(g, 0, c);
}

// The rows are read to the end before the grid is touched, so the query is used up when this
// returns.
void incarcaGrila(QTableWidget* g, bd::Interogare& q) {
    const int coloane = q.coloane().count();
    QList<QStringList> randuri;
    while (q.next()) {
        QStringList rand;
        rand.reserve(coloane);
        for (int c = 0; c < coloane; ++c) rand << textValoare(q.valoare(c));
        randuri.append(std::move(rand));
    }
    incarcaGrila(g, randuri, coloane);
}

QString textCelula(std::optional<double> numar) { return numar ? textValoare(QVariant(*numar)) : QString(); }

void incarcaGrila(QTableWidget* g, const QList<QStringList>& randuri, int coloane) {
    g->setUpdatesEnabled(false);
    {
        const QSignalBlocker b(g);
        g->clearContents();
        // Dropping the rows first means the column change has no old cells to carry along.
        g->setRowCount(0);
        g->setColumnCount(coloane);
        // A column without a header item would show its number as caption, and latimeAntet would
        // measure that number.
        for (int c = 0; c < coloane; ++c)
            if (!g->horizontalHeaderItem(c)) g->setHorizontalHeaderItem(c, new QTableWidgetItem);
    }
    if (randuri.empty()) {
        golesteGrila(g);
    } else {
        const QSignalBlocker b(g);
        g->setRowCount(int(randuri.size()));
        // value(c) yields an empty text when a row has fewer entries than `coloane`; entries
        // beyond it are not shown.
        for (int r = 0; r < int(randuri.size()); ++r)
            for (int c = 0; c < coloane; ++c) celula(g, r, c)->setText(randuri[r].value(c));
    }
    g->setUpdatesEnabled(true);
}

void seteazaLatimiColoane(QTableWidget* g, const QList<double>& latimi) {
    for (int i = 0; i < latimi.size() && i < g->columnCount(); ++i) {
        // 1500 twips give 100 pixels. 7 twips round to 0 pixels and hide the column, while 8 round
        // to 1 and show it, at least as wide as its caption needs.
        const int pixeli = qRound(double(qRound(latimi[i])) / twipsPePixel);
        g->setColumnHidden(i, pixeli <= 0);
        if (pixeli > 0) g->setColumnWidth(i, std::max({pixeli, latimeAntet(g, i), latimeValori(g, i)}));
    }
}

void coloreazaRanduri(QTableWidget* g, const QColor& culoare1, const QColor& culoare2) {
    g->setUpdatesEnabled(false);
    {
        const QSignalBlocker b(g);
        for (int r = 0; r < g->rowCount(); ++r) {
            const QBrush fundal(r % 2 == 0 ? culoare1 : culoare2);
            // celula creates the missing items, since a position without one could not hold a
            // background.
            for (int c = 0; c < g->columnCount(); ++c) celula(g, r, c)->setBackground(fundal);
        }
    }
    QPalette p = g->palette();
    p.setColor(QPalette::Active, QPalette::Highlight, culoareSelectie);
    p.setColor(QPalette::Inactive, QPalette::Highlight, culoareSelectie);
    g->setPalette(p);
    // Outside the signal blocker, so listeners hear that the current cell changed.
    if (g->rowCount() > 0 && g->columnCount() > 0) g->setCurrentCell(0, 0);
    g->setUpdatesEnabled(true);
}

void sorteazaGrid(int col, QTableWidget* g, bool selecteazaPrimul) {
    if (!g || col < 0 || col >= g->columnCount()) return;
    // A first click on column 3 gives 1, a second 2, a third 1 again; a click on another column
    // starts at 1. coloanaSortata must still hold the previous column here, so it is updated only
    // after the rows have moved.
    const int ordine = (col == coloanaSortata && ordineSortare == 1) ? 2 : 1;
    ordineSortare = ordine;
    const int randuri = g->rowCount(), coloane = g->columnCount();
    // A date column is known by its first cell; past the empty cells that a date sort puts first, so
    // that the second click on it still sorts by date.
    int primul = 0;
    while (primul < randuri && text(g, primul, col).trimmed().isEmpty()) ++primul;
    const bool coloanaData = primul < randuri && modGeneral::esteDataValida(text(g, primul, col));

    // Each cell is parsed once, before sorting, so the comparisons work on ready keys.
    std::vector<Cheie> chei(randuri);
    QCollator colator{QLocale(QLocale::Romanian, QLocale::Romania)};
    colator.setCaseSensitivity(Qt::CaseInsensitive);
    for (int r = 0; r < randuri; ++r) {
        const QString t = text(g, r, col).trimmed();
        Cheie& k = chei[r];
        if (coloanaData) {
            const int d = cheieData(t);
            if (d != 0) {
                k.clasa = 1;
                k.numar = d;
            }
        } else if (!t.isEmpty()) {
            if (citesteNumar(t, k.numar))
                k.clasa = 1;
            else {
                k.clasa = 2;
                k.text = colator.sortKey(t);
            }
        }
    }
    std::vector<int> ordinea(randuri);
    std::iota(ordinea.begin(), ordinea.end(), 0);
    // Descending flips the comparison instead of reversing the result, so rows with equal keys
    // keep their order both ways. For the cells "b", "" and "10", ascending makes ordinea {1, 2,
    // 0}: new row 0 is old row 1.
    std::stable_sort(ordinea.begin(), ordinea.end(), [&](int a, int b) {
        const int c = compara(chei[a], chei[b]);
        return ordine == 1 ? c < 0 : c > 0;
    });

    g->setUpdatesEnabled(false);
    {
        const QSignalBlocker b(g);
        // All items are taken out before any is put back: setItem deletes the item it replaces,
        // which would destroy rows not yet moved. Moving the items themselves keeps their fonts
        // and other data.
        std::vector<std::vector<QTableWidgetItem*>> celule(randuri, std::vector<QTableWidgetItem*>(coloane));
        for (int r = 0; r < randuri; ++r)
            for (int c = 0; c < coloane; ++c) celule[r][c] = g->takeItem(r, c);
        for (int r = 0; r < randuri; ++r)
            for (int c = 0; c < coloane; ++c)
                if (QTableWidgetItem* it = celule[ordinea[r]][c]) g->setItem(r, c, it);
        // The dates are also rewritten with two-digit day and month; their keys, and so the order,
        // stay the same.
        if (coloanaData) {
            for (int r = 0; r < randuri; ++r) {
                QTableWidgetItem* it = g->item(r, col);
                const int d = it ? cheieData(it->text()) : 0;
                if (d != 0) it->setText(dataDinCheie(d));
            }
        }
    }
    coloanaSortata = col;
    g->setUpdatesEnabled(true);

    if (randuri >= 2) coloreazaRanduri(g, culoareRandAlb, culoareRandGri);
    if (selecteazaPrimul && randuri > 0) {
        g->setCurrentCell(0, 0);
        g->clearSelection();
        // setCurrentCell has selected the whole row, so that selection is cleared first. With 5
        // columns the range covers 0 to 3; with a single column max keeps it at column 0.
        g->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, std::max(0, coloane - 2)), true);
    }
}

void conecteazaSortare(QTableWidget* g, bool selecteazaPrimul) {
    const char* marcaj = "tarveloSortareConectata";
    // The mark is a dynamic property on the grid itself. A later call with another
    // selecteazaPrimul changes nothing: the first connection keeps its value.
    if (g->property(marcaj).toBool()) return;
    g->setProperty(marcaj, true);
    g->horizontalHeader()->setSectionsClickable(true);
    g->horizontalHeader()->setCursor(Qt::UpArrowCursor);
    QObject::connect(g->horizontalHeader(), &QHeaderView::sectionClicked, g,
                     [g, selecteazaPrimul](int col) { sorteazaGrid(col, g, selecteazaPrimul); });
}

void normalizeazaDateGrid(QTableWidget* g, int col) {
    if (col < 0 || col >= g->columnCount()) return;
    // The rewriting is not reported as an edit of the cells.
    const QSignalBlocker b(g);
    for (int r = 0; r < g->rowCount(); ++r) {
        QTableWidgetItem* it = g->item(r, col);
        const int d = it ? cheieData(it->text()) : 0;
        if (d != 0) it->setText(dataDinCheie(d));
    }
}

}  // namespace modGeneral

namespace modMouseWheel {

bool esteAtasata(const QAbstractItemView* g) {
    return g && g->findChild<QObject*>(QStringLiteral("modMouseWheel"), Qt::FindDirectChildrenOnly);
}

bool ataseazaRotita(QAbstractItemView* g) {
    if (!g) return false;
    // A second filter would not add a scroll step, but detaseazaRotita removes one filter per
    // call, so one per view keeps the pair balanced.
    if (!esteAtasata(g)) new FiltruRotita(g);
    return true;
}

void detaseazaRotita(QAbstractItemView* g) {
    if (!g) return;
    // Deleting a null pointer does nothing, so a view without the filter needs no test.
    delete g->findChild<QObject*>(QStringLiteral("modMouseWheel"), Qt::FindDirectChildrenOnly);
}

}  // namespace modMouseWheel

#pragma once
#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QAbstractItemView;
class QTableView;
class QTableWidget;
namespace bd {
class Interogare;
}

// The list grids of every list window: a QTableWidget holding plain text cells (the windows fill it
// from a query and read cells, ids included, by row and column), its column header as the header row.
// Rows here are the data rows, numbered from 0: the first data row is row 0.
namespace modGeneral {

// Header-click sort state: one pair for every grid of the program, never reset.
inline int coloanaSortata = 0;  // the column sorted last
inline int ordineSortare = 0;   // 1 ascending, 2 descending; 0 before the first sort

// Colours as the stored values write them (&HBBGGRR: the low byte is red).
QColor culoareDinValoare(quint32 valoare);
inline const QColor culoareRandAlb{255, 255, 255};   // &HFFFFFF
inline const QColor culoareRandGri{214, 214, 214};   // &HD6D6D6
inline const QColor culoareSelectie{125, 161, 254};  // &HFEA17D

// The list-grid look: read only, whole rows selected (a contiguous range), no row numbers, compact
// rows, the selection colour, an up-arrow pointer over the header.
void pregatesteGrila(QTableWidget* grila);

// Header captions and column alignment from a format text such as "^Serie|<Beneficiar|>Total|ID":
// "<" left, "^" centred, ">" right; one section per column; the grid gets at least as many columns.
void seteazaFormatAntet(QTableWidget* grila, const QString& format);

// The query's rows as text cells (dates "dd/MM/yyyy", numbers with a point and no trailing zeros,
// NULL empty), one column per field. An empty result leaves one empty row, as the list windows expect.
void incarcaGrila(QTableWidget* grila, bd::Interogare& q);
// Typed rows a module returned, each turned into its `coloane` cell texts as the query above shows them.
void incarcaGrila(QTableWidget* grila, const QList<QStringList>& randuri, int coloane);
template <class Rand, class Celule>
void incarcaGrila(QTableWidget* grila, const QList<Rand>& randuri, int coloane, Celule celule) {
    QList<QStringList> texte;
    texte.reserve(randuri.size());
    for (const Rand& r : randuri) texte.append(celule(r));
    incarcaGrila(grila, texte, coloane);
}
// A number's cell text as a query's numeric field shows it (six decimals at most, no trailing zeros); NULL empty.
QString textCelula(std::optional<double> numar);
// Header kept, one empty row.
void golesteGrila(QTableWidget* grila);

// Column i gets width latimi[i] (twips, 15 to a pixel), widened where its header caption needs more
// (latimeAntet) or a date or amount in its cells would be cut; width 0 hides the column. Widths past the grid's last
// column are ignored.
void seteazaLatimiColoane(QTableWidget* grila, const QList<double>& latimi);
// The pixels column `coloana`'s header caption needs, bold as a selected row shows it; 0 without one.
int latimeAntet(const QTableView* grila, int coloana);
// The pixels a cell needs to show a whole date ("dd/MM/yyyy") in the grid's font.
int latimeData(const QTableView* grila);
// The pixels a cell needs to show `text` whole in `font` (the grid's own font, bold or not).
int latimeText(const QTableView* grila, const QString& text, const QFont& font);
// A cell text a column never cuts: a date, an amount, a rate or a percentage (names may end in "...").
bool esteDataSauSuma(const QString& text);

// Every data cell gets culoare1, every second data row from the second on culoare2; the first cell
// becomes current and the selection colour is set.
void coloreazaRanduri(QTableWidget* grila, const QColor& culoare1 = culoareRandAlb,
                      const QColor& culoare2 = culoareRandGri);

// Header-click sort of column col with the shared state: ascending, or descending when the same
// column was sorted ascending last. A column whose first non-empty cell is a "dd/MM/yyyy" date sorts
// by date, a cell that is no date sorting as empty; other columns put empty cells first, then numbers by
// value, then texts in Romanian order regardless of case. Rows stay whole; equal keys keep their
// order. With two rows or more the rows are shaded again; with selecteazaPrimul the first row
// becomes current and is selected up to the last-but-one column.
void sorteazaGrid(int col, QTableWidget* grila, bool selecteazaPrimul);

// Clicking a header section sorts by it (sorteazaGrid). Connects once per grid.
void conecteazaSortare(QTableWidget* grila, bool selecteazaPrimul = true);

// Rewrites the dates of column col with two-digit day and month (5/3/2024 -> 05/03/2024); empty
// cells and cells that are no date stay as they are.
void normalizeazaDateGrid(QTableWidget* grila, int col);

}  // namespace modGeneral

// A list grid scrolls one row per wheel notch, a page for a faster turn (several notches at once).
namespace modMouseWheel {
bool ataseazaRotita(QAbstractItemView* grila);   // true when attached now or already
void detaseazaRotita(QAbstractItemView* grila);  // nothing when not attached
bool esteAtasata(const QAbstractItemView* grila);
}  // namespace modMouseWheel

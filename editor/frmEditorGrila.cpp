/*
 * Keeps a table widget in step with a document's lines and builds the exchange-rate note for a
 * product name. Row i of the grid is line i of m_doc, and three rows for the total, the discount
 * and the amount to pay follow the last line. Adding, deleting or inserting a line changes m_doc
 * first, then the cells, and ends in calculeazaTotal, which renumbers and rewrites those three
 * rows. Column positions depend on the column set in use, so code finds them through coloana. Base
 * widths sit in m_latimi, and aseazaLatimi derives the real ones from them.
 */
#include "editor/frmEditorGrila.h"
#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include "catalogue/modCursBNR.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/pret.h"
#include "ui/grila.h"

using namespace editor;

namespace {
Qt::Alignment aliniere(int a) {
    return (a == 2 ? Qt::AlignRight : a == 1 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
}
// The largest unit price a line shows whole (the registration takes a line of one piece up to 2,147,483,647) and
// the largest total, negative as a discount row has them; a price carries the session's decimals.
constexpr double pretMaxim = -9999999999;
constexpr double totalMaxim = -9999999999.99;

// Calls back when the watched widget changes size.
class LaRedimensionare : public QObject {
public:
    // The watched widget becomes the parent, so the filter is destroyed with it at the latest.
    LaRedimensionare(QWidget* w, std::function<void()> f) : QObject(w), m_f(std::move(f)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Resize) m_f();
        // False lets the event go on to the widget, which still has to handle its own resize.
        return false;
    }

private:
    std::function<void()> m_f;
};
}  // namespace

// The filter belongs to the viewport and its callback captures this, so it has to go before a
// later resize could call into a destroyed editor.
LiniiEditor::~LiniiEditor() { delete m_urmarire.data(); }

LiniiEditor::LiniiEditor(QWidget* gazda) {
    grdProduse = new QTableWidget(gazda);
    grdProduse->setObjectName(QStringLiteral("grdProduse"));
    grdProduse->setEditTriggers(QAbstractItemView::NoEditTriggers);  // lines change only through the entry row
    grdProduse->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdProduse->setSelectionMode(QAbstractItemView::SingleSelection);
    grdProduse->verticalHeader()->hide();
    grdProduse->verticalHeader()->setDefaultSectionSize(20);
    grdProduse->setContextMenuPolicy(Qt::CustomContextMenu);
    grdProduse->setMinimumHeight(100);  // the header and the totals rows
    m_urmarire = new LaRedimensionare(grdProduse->viewport(), [this] { aseazaLatimi(); });
    initializeaza(true);
    calculeazaTotal();
}

// Gives the position in the current column set, or -1 when that set lacks the column.
int LiniiEditor::coloana(Coloana c) const {
    for (int i = 0; i < m_coloane.size(); ++i)
        if (m_coloane[i].coloana == c) return i;
    return -1;
}

// Empties the document and rebuilds the columns for the given VAT status. The three totals rows
// are left blank here; calculeazaTotal fills them, as the constructor does right after.
void LiniiEditor::initializeaza(bool platitor) {
    grdProduse->setUpdatesEnabled(false);
    m_platitor = platitor;
    m_coloane = coloane(platitor);
    m_doc.goleste();
    m_esteAviz = false;
    grdProduse->clear();
    grdProduse->setRowCount(0);
    grdProduse->setColumnCount(int(m_coloane.size()));
    m_latimi.clear();
    for (int i = 0; i < m_coloane.size(); ++i) {
        const DefinitieColoana& d = m_coloane[i];
        auto* h = new QTableWidgetItem(d.antet);
        h->setData(Qt::UserRole, d.cheie);
        h->setTextAlignment(aliniere(d.aliniere));
        grdProduse->setHorizontalHeaderItem(i, h);
        grdProduse->setColumnHidden(i, d.ascunsa);
        m_latimi.append(d.latime);
    }
    // Needs m_coloane, m_latimi and the hidden flags already in place, since it reads all three.
    aseazaLatimi();
    grdProduse->setRowCount(3);
    grdProduse->setUpdatesEnabled(true);
}

void LiniiEditor::aseazaLatimi() {
    if (m_aseaza) return;  // the widths set here resize the view again
    m_aseaza = true;
    // the total rows are bold: the widest amount is a bold one
    QFont aldin = grdProduse->font();
    aldin.setBold(true);
    m_zecimaleLatimi = zecimale();
    const int p = coloana(Coloana::Produs);
    int altele = 0;  // what the columns other than the name's take
    for (int i = 0; i < m_coloane.size(); ++i) {
        const Coloana c = m_coloane[i].coloana;
        // m_latimi keeps the base width and is not overwritten with the widened one, so columns
        // can shrink again when the decimals drop. A base of 0 is left at 0.
        int latime = m_latimi.value(i);
        if (latime > 0 && (c == Coloana::Pret || c == Coloana::Valoare || c == Coloana::Tva)) {
            // a unit price carries the session's decimals and is a line's only; the value and VAT columns hold
            // the totals too
            const QString cea = c == Coloana::Pret ? modGeneral::formateazaNumar(pretMaxim, m_zecimaleLatimi)
                                                   : modGeneral::formateazaNumar(totalMaxim, 2);
            latime = std::max(latime, modGeneral::latimeText(grdProduse, cea, aldin));
        }
        if (i == p) continue;
        grdProduse->setColumnWidth(i, latime);
        if (!grdProduse->isColumnHidden(i)) altele += latime;
    }
    if (p >= 0) {
        // the name column takes what the others leave of the view, never less than the totals' labels need
        int minim = 0;
        // An empty document is enough here, because only the labels are measured.
        const Totaluri t = Document().totaluri({});
        for (const QString& e : {t.total.eticheta, t.discount.eticheta, t.dePlata.eticheta})
            minim = std::max(minim, modGeneral::latimeText(grdProduse, e, aldin));
        const int vedere = grdProduse->viewport()->width();
        // With a view of 800, other columns taking 500 and labels needing 120, the name gets 300;
        // with a view of 550 it gets 120 and the columns run past the view.
        grdProduse->setColumnWidth(p, std::max(minim, vedere - altele));
    }
    m_aseaza = false;
}

// Creates the cell on first use and afterwards touches it only where text or alignment differs, so
// rewriting the whole grid causes few item changes.
void LiniiEditor::scrieCelula(int rand, int col, const QString& text, Qt::Alignment a) {
    QTableWidgetItem* it = grdProduse->item(rand, col);
    if (!it) {
        it = new QTableWidgetItem(text);
        it->setTextAlignment(a);
        grdProduse->setItem(rand, col, it);
        return;
    }
    if (it->text() != text) it->setText(text);
    if (Qt::Alignment(it->textAlignment()) != a) it->setTextAlignment(a);
}

void LiniiEditor::seteazaBold(int rand, int col, bool bold) {
    QTableWidgetItem* it = grdProduse->item(rand, col);
    if (!it) {
        it = new QTableWidgetItem;
        grdProduse->setItem(rand, col, it);
    }
    if (it->font().bold() == bold) return;
    QFont f = it->font();
    f.setBold(bold);
    it->setFont(f);
}

void LiniiEditor::scrieRand(int rand) {
    const Linie& l = m_doc.linie(rand);
    for (int c = 0; c < m_coloane.size(); ++c)
        scrieCelula(rand, c, celula(l, m_coloane[c].coloana, rand + 1), aliniere(m_coloane[c].aliniere));
}

// The document returns the index of the new line, and inserting the grid row there pushes the
// totals rows down. The linieAdaugata callback runs while those rows still show the previous sums.
int LiniiEditor::adauga(const Linie& l) {
    const int i = m_doc.adauga(l, m_platitor);
    grdProduse->insertRow(i);
    scrieRand(i);
    if (linieAdaugata) linieAdaugata();
    calculeazaTotal();
    return i;
}

int LiniiEditor::sterge(int rand) {
    const int scoase = m_doc.sterge(rand);
    grdProduse->setUpdatesEnabled(false);
    // The document may drop several lines for one request. Rows move up after each removal, so the
    // same index is removed again: with rand 2 and two lines gone, former rows 2 and 3 disappear.
    for (int k = 0; k < scoase; ++k) grdProduse->removeRow(rand);
    grdProduse->setUpdatesEnabled(true);
    calculeazaTotal();
    return scoase;
}

void LiniiEditor::reafiseaza() {
    grdProduse->setUpdatesEnabled(false);
    const int n = m_doc.numar();
    grdProduse->setRowCount(n + 3);
    for (int i = 0; i < n; ++i) scrieRand(i);
    // A row that held a line may now be a totals row: going from 5 lines to 3, rows 3 and 4 change
    // role. calculeazaTotal writes only four columns, so old text in the others must be cleared
    // here.
    for (int r = n; r < n + 3; ++r)
        for (int c = 0; c < grdProduse->columnCount(); ++c)
            if (grdProduse->item(r, c)) grdProduse->item(r, c)->setText(QString());
    calculeazaTotal();
    grdProduse->setUpdatesEnabled(true);
}

void LiniiEditor::calculeazaTotal() {
    // a price typed with more decimals raised the document's precision
    if (zecimale() != m_zecimaleLatimi) aseazaLatimi();
    const int n = m_doc.numar();
    if (grdProduse->rowCount() != n + 3) grdProduse->setRowCount(n + 3);
    // Without a context callback the totals are computed with VAT.
    const Totaluri t = m_doc.totaluri(context ? context() : ContextTotal{.cuTva = true});
    const int cNr = coloana(Coloana::NrCrt), cProdus = coloana(Coloana::Produs), cVal = coloana(Coloana::Valoare),
              cTva = coloana(Coloana::Tva);
    const Qt::Alignment dreapta = Qt::AlignRight | Qt::AlignVCenter;
    for (int i = 0; i < n; ++i) {
        scrieCelula(i, cNr, QString::number(i + 1), Qt::AlignHCenter | Qt::AlignVCenter);
        // A former totals row can become a line when the count grows, so its bold must be taken
        // off.
        for (int c : {cProdus, cVal, cTva}) seteazaBold(i, c, false);
    }
    const RandTotal* randuri[3] = {&t.total, &t.discount, &t.dePlata};
    for (int k = 0; k < 3; ++k) {
        // With 4 lines the totals rows are 4, 5 and 6.
        const int r = n + k;
        scrieCelula(r, cNr, QString(), Qt::AlignHCenter | Qt::AlignVCenter);
        scrieCelula(r, cProdus, randuri[k]->eticheta, Qt::AlignLeft | Qt::AlignVCenter);
        scrieCelula(r, cVal, randuri[k]->valoare.text(), dreapta);
        scrieCelula(r, cTva, randuri[k]->tva.text(), dreapta);
        for (int c : {cProdus, cVal, cTva}) seteazaBold(r, c, true);
    }
}

// The precizie callback takes precedence over the session, and the result is at least 2: a
// precision of 0 gives 2, while 4 stays 4.
int LiniiEditor::zecimale() const { return std::max(2, precizie ? precizie() : sesiune().precizie()); }

// Changes the prices in the document and rewrites only the price cells; totals are not recomputed.
void LiniiEditor::reformateazaPreturi() {
    m_doc.reformateazaPreturi(zecimale());
    const int c = coloana(Coloana::Pret);
    for (int i = 0; i < m_doc.numar(); ++i)
        scrieCelula(i, c, m_doc.linie(i).pret.text(), Qt::AlignRight | Qt::AlignVCenter);
    aseazaLatimi();  // more decimals need more room
}

// Hides the VAT columns on entry and shows them on exit, only for a VAT-paying firm. m_esteAviz is
// set on entry in either case, and an exit without an earlier entry leaves the columns alone.
void LiniiEditor::modAviz(bool intra, bool firmaPlatitoare) {
    const int tva = coloana(Coloana::Tva), cota = coloana(Coloana::CotaTva);
    if (intra) {
        if (firmaPlatitoare) {
            // The zero base width also keeps aseazaLatimi from widening the hidden column to fit a
            // total.
            if (tva >= 0) m_latimi[tva] = 0, grdProduse->setColumnHidden(tva, true);
            if (cota >= 0) grdProduse->setColumnHidden(cota, true);
            aseazaLatimi();
        }
        m_esteAviz = true;
        return;
    }
    if (firmaPlatitoare && m_esteAviz) {
        // Showing the column must precede aseazaLatimi, which counts only visible columns when it
        // sizes the name column.
        if (tva >= 0) grdProduse->setColumnHidden(tva, false), m_latimi[tva] = 65;
        if (cota >= 0) grdProduse->setColumnHidden(cota, false);
        aseazaLatimi();
    }
    m_esteAviz = false;
}

void LiniiEditor::adaugaDiscount(const Linie& baza, const QString& procent, bool platitor, const Suma& cota,
                                 const QStringList& monezi, int rand) {
    Linie l = liniaDiscount(baza, procent, platitor, cota, monezi);
    // the amounts in their shortest form
    l.pret = Suma::simplu(l.pret.numar());
    l.valoare = Suma::simplu(l.valoare.numar());
    l.tva = Suma::simplu(l.tva.numar());
    // rand counts from 1, so 3 becomes index 2; 0 or a number past the last line appends.
    if (rand < 1 || rand > m_doc.numar())
        m_doc.adauga(l, platitor);
    else
        m_doc.insereaza(rand - 1, l, platitor);
    reafiseaza();
}

// Returns a suffix with a leading space, or an empty string when no note applies. Values in
// document, when given, replace the session's precision, currency code and rate.
QString editor::notaCurs(double pret, const QString& moneda, double curs, bool inMonedaDocumentului, bool periodica,
                         const std::optional<MonedaNota>& document) {
    if (pret <= 0 || inMonedaDocumentului || periodica || !tabelsetari::ExplicatiiProdus.da()) return {};
    const QString p = modGeneral::formateazaNumar(pret, document ? document->precizie : sesiune().precizie());
    const QString w = document ? document->cod : modCursBNR::getNumeMoneda(sesiune().idMonedaCurenta());
    const double curent = document ? document->curs : sesiune().cursCurent();
    // Neither currency is at rate 1, so the note gives the cross rate: 5 against 4 yields 1.25.
    // Rates that differ only beyond the rounding, such as 4.9701 and 4.97, give 1 and no note.
    if (curs != 1 && curent != 1) {
        const double x = modGeneral::rotunjeste(curs / curent, 4);
        if (x == 1) return {};
        return QStringLiteral(" (") + p + QLatin1Char(' ') + moneda + QStringLiteral(" | 1 ") + moneda +
               QStringLiteral(" = ") + numarSimplu(x) + QLatin1Char(' ') + w + QLatin1Char(')');
    }
    if (curs != 1)
        return QStringLiteral(" (") + p + QLatin1Char(' ') + moneda + QStringLiteral(" | 1 ") + moneda +
               QStringLiteral(" = ") + numarSimplu(curs) + QStringLiteral(" RON)");
    // The price's own rate is 1 here, so the document's rate is inverted: 5 becomes 0.2 units for
    // 1 RON.
    return QStringLiteral(" (") + p + QLatin1Char(' ') + moneda + QStringLiteral(" | 1 RON = ") +
           numarSimplu(modGeneral::rotunjeste(1.0 / curent, 4)) + QLatin1Char(' ') + w + QLatin1Char(')');
}

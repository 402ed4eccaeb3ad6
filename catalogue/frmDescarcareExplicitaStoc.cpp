/*
 * Lets the operator split the quantity of each product over the price pairs found in stock, and
 * turns the split into lots in the caller's choice object. Picking a product in the upper grid
 * first stores what was typed for the previous one, then fills the lower grid with the new
 * product's pairs and puts back its earlier quantities. A typed quantity is checked once it is
 * committed, and a save checks the totals before it builds the lots. While code fills the grids,
 * m_seIncarca keeps their change signals from being handled as operator input.
 */
#include "catalogue/frmDescarcareExplicitaStoc.h"
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "catalogue/modProduse.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "ui/grila.h"

using mesaje::Butoane;
using mesaje::Icon;

namespace {
constexpr int coloanaCantitate = 5;
// Qt::UserRole of a quantity cell already holds its last accepted text, so the pair index needs a
// role of its own.
constexpr int rolPereche = Qt::UserRole + 1;
// Rounds to the decimals used for quantities first; the 'g' format then drops trailing zeros, so
// 3.0 is shown as 3.
QString textNumar(double v) {
    return QString::number(modGeneral::rotunjeste(v, modAlegereLoturi::zecimaleCantitate), 'g', 15);
}
}  // namespace

// Keeps a reference to the caller's choice object, which must therefore outlive the dialog.
frmDescarcareExplicitaStoc::frmDescarcareExplicitaStoc(modStoc::AlegereLoturi& alegere, QWidget* parent)
    : QDialog(parent), m_alegere(alegere) {
    setObjectName(QStringLiteral("frmDescarcareExplicitaStoc"));
    setWindowTitle(QStringLiteral("Alegeti produsul ce se scade din stoc"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    resize(678, 522);
    auto* l = new QVBoxLayout(this);
    auto aldin = [this](const QString& t) {
        auto* e = new QLabel(t, this);
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
        return e;
    };
    l->addWidget(aldin(QStringLiteral("Produse ce necesita scadere manuala din stoc")));
    grdProduseFactura = new QTableWidget(this);
    grdProduseFactura->setObjectName(QStringLiteral("grdProduseFactura"));
    modGeneral::pregatesteGrila(grdProduseFactura);
    grdProduseFactura->setSelectionMode(QAbstractItemView::SingleSelection);
    grdProduseFactura->setColumnCount(4);
    grdProduseFactura->setHorizontalHeaderLabels({QStringLiteral("Cod"), QStringLiteral("Denumire produs"),
                                                  QStringLiteral("Cantitate"), QStringLiteral("IDPRODUS")});
    grdProduseFactura->setColumnWidth(0, 60);
    grdProduseFactura->setColumnWidth(1, 220);
    grdProduseFactura->setColumnWidth(2, 60);
    // The hidden column carries the product id that the selection handler reads back.
    grdProduseFactura->setColumnHidden(3, true);
    l->addWidget(grdProduseFactura, 1);
    auto* h = new QHBoxLayout;
    h->addWidget(aldin(QStringLiteral("Stoc pentru produsul:")));
    lblProdus = new QLabel(this);
    lblProdus->setObjectName(QStringLiteral("lblProdus"));
    h->addWidget(lblProdus, 1);
    l->addLayout(h);
    grdProduseStoc = new QTableWidget(this);
    grdProduseStoc->setObjectName(QStringLiteral("grdProduseStoc"));
    modGeneral::pregatesteGrila(grdProduseStoc);
    grdProduseStoc->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grdProduseStoc->setColumnCount(7);
    modGeneral::seteazaFormatAntet(
        grdProduseStoc,
        QStringLiteral("<Cod|<Denumire|^Cantitate stoc|>Pret achizitie|>Pret stoc|Cantitate scazuta|ID"));
    modGeneral::seteazaLatimiColoane(grdProduseStoc, {1300, 2600, 1300, 1350, 1350, 1600, 0});
    modGeneral::conecteazaSortare(grdProduseStoc, false);
    l->addWidget(grdProduseStoc, 2);
    cmdSalveaza = new QPushButton(QStringLiteral("&Salveaza"), this);
    cmdSalveaza->setObjectName(QStringLiteral("cmdSalveaza"));
    cmdSalveaza->setAutoDefault(false);
    QFont f = cmdSalveaza->font();
    f.setBold(true);
    cmdSalveaza->setFont(f);
    l->addWidget(cmdSalveaza, 0, Qt::AlignRight);

    // Qt reports row -1 when no cell is current, and filling the grid moves the current cell too;
    // neither may load stock.
    connect(grdProduseFactura, &QTableWidget::currentCellChanged, this, [this](int r) {
        if (m_seIncarca || r < 0) return;
        const QTableWidgetItem* it = grdProduseFactura->item(r, 3);
        if (it) incarcaStocProdus(it->text().toInt());
    });
    // itemChanged also fires when code changes a cell's text or data, so the flag decides whether
    // an operator's edit is being handled.
    connect(grdProduseStoc, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (!m_seIncarca && it->column() == coloanaCantitate) valideazaCantitate(it);
    });
    connect(cmdSalveaza, &QPushButton::clicked, this, [this] { cmdSalveaza_Click(); });

    // Starts with no lots, so those found here after the dialog has closed can only come from a
    // successful save.
    m_alegere.loturi.clear();
    incarcaProduseFactura();
}

// Lists the products that need a choice, one row per line and in the same order, which lets
// cmdSalveaza_Click use a line index as a row number.
void frmDescarcareExplicitaStoc::incarcaProduseFactura() {
    m_seIncarca = true;
    const QList<modStoc::LinieStoc>& linii = m_alegere.produse;
    grdProduseFactura->setRowCount(int(linii.size()));
    for (int i = 0; i < linii.size(); ++i) {
        modProduse::DateProdus p = modProduse::getDateProdus(linii[i].idProdus);
        grdProduseFactura->setItem(i, 0, new QTableWidgetItem(p.cod));
        grdProduseFactura->setItem(i, 1, new QTableWidgetItem(p.denumire));
        auto* c = new QTableWidgetItem(textNumar(linii[i].cantitate));
        c->setTextAlignment(Qt::AlignCenter);
        grdProduseFactura->setItem(i, 2, c);
        grdProduseFactura->setItem(i, 3, new QTableWidgetItem(QString::number(linii[i].idProdus)));
    }
    // One warehouse serves the whole dialog, both for reading stock and for building lots: that of
    // the first line, or 0 when there are no lines.
    m_idGestiune = linii.isEmpty() ? 0 : linii.first().idGestiune;
    // With no current cell, a click on the first row also counts as a change and loads its stock.
    grdProduseFactura->setCurrentCell(-1, -1);
    m_seIncarca = false;
}

// Copies the quantities on screen into m_alegeri, keyed by product and price pair. Until a product
// has been shown m_idProdus is -1 and there is nothing to copy.
void frmDescarcareExplicitaStoc::salveazaCantitatiProdus() {
    if (m_idProdus <= 0) return;
    for (int r = 0; r < grdProduseStoc->rowCount(); ++r) {
        const int i = pereche(r);
        if (i < 0) continue;
        const QTableWidgetItem* it = grdProduseStoc->item(r, coloanaCantitate);
        // A missing cell or a text that cannot be read as a quantity counts as 0.
        const double v = it ? modAlegereLoturi::citesteCantitate(it->text()).value_or(0) : 0;
        m_alegeri.seteaza(m_idProdus, m_perechi[i].pretAchizitie, m_perechi[i].pretStoc, v);
    }
}

void frmDescarcareExplicitaStoc::incarcaStocProdus(int idProdus) {
    // Must come first: it still needs the previous product's id, pairs and grid rows, which are
    // replaced below.
    salveazaCantitatiProdus();
    m_seIncarca = true;
    modErrorHandling::incearca(
        QStringLiteral("incarcaStocProdus"),
        [&] {
            lblProdus->setText(modProduse::citesteProdus(idProdus).denumire);
            m_perechi = modAlegereLoturi::stocProdus(idProdus, m_idGestiune);
        },
        QStringLiteral("Eroare incarcare stoc produs: "));
    m_idProdus = idProdus;
    grdProduseStoc->setRowCount(int(m_perechi.size()));
    for (int r = 0; r < m_perechi.size(); ++r) {
        const modAlegereLoturi::PerechePret& p = m_perechi[r];
        // The order follows the grid's columns, with the quantity at index coloanaCantitate.
        // Prices do not go through textNumar, which would round them to the decimals of a
        // quantity.
        const QStringList texte{p.cod,
                                p.denumire,
                                textNumar(p.cantitateStoc),
                                QString::number(p.pretAchizitie, 'g', 15),
                                QString::number(p.pretStoc, 'g', 15),
                                QStringLiteral("0"),
                                QString()};
        for (int c = 0; c < texte.size(); ++c) {
            auto* it = new QTableWidgetItem(texte[c]);
            // The quantity is the one column left editable, so the edit triggers of the grid open
            // an editor nowhere else.
            if (c != coloanaCantitate) it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            it->setData(rolPereche, r);  // the row's price pair, whatever order the grid is sorted in
            grdProduseStoc->setItem(r, c, it);
        }
    }
    modGeneral::coloreazaRanduri(grdProduseStoc);
    afiseazaCantitatiProdus();
    m_seIncarca = false;
}

// Writes the stored quantities of the shown product into the grid. Each text is also kept under
// Qt::UserRole, as the value valideazaCantitate returns to after a refusal.
void frmDescarcareExplicitaStoc::afiseazaCantitatiProdus() {
    for (int r = 0; r < grdProduseStoc->rowCount(); ++r) {
        const int i = pereche(r);
        if (i < 0) continue;
        const double v = m_alegeri.cantitate(m_idProdus, m_perechi[i].pretAchizitie, m_perechi[i].pretStoc);
        if (QTableWidgetItem* it = grdProduseStoc->item(r, coloanaCantitate)) {
            it->setText(textNumar(v));
            it->setData(Qt::UserRole, it->text());
        }
    }
}

int frmDescarcareExplicitaStoc::pereche(int rand) const {
    const QTableWidgetItem* it = grdProduseStoc->item(rand, coloanaCantitate);
    const int i = it ? it->data(rolPereche).toInt() : -1;
    // isValid() matters because toInt() on an empty QVariant gives 0, which would pass for the
    // first pair.
    return it && it->data(rolPereche).isValid() && i >= 0 && i < m_perechi.size() ? i : -1;
}

// Accepts or undoes one edit. With 5 in stock and 2 accepted earlier, typing 6 shows the message
// and the cell goes back to 2; a difference that egale treats as equal is let through.
void frmDescarcareExplicitaStoc::valideazaCantitate(QTableWidgetItem* it) {
    const int r = pereche(it->row());
    const std::optional<double> v = modAlegereLoturi::citesteCantitate(it->text());
    QString refuz;
    if (!v)
        refuz = QStringLiteral("Cantitatea trebuie sa fie un numar pozitiv!");
    else if (r >= 0 && *v > m_perechi[r].cantitateStoc && !modAlegereLoturi::egale(*v, m_perechi[r].cantitateStoc))
        refuz = QStringLiteral("Cantitatea nu poate fi mai mare decat cantitatea disponibila in stoc!");
    // Both setText and setData below emit itemChanged, which would call this method again.
    m_seIncarca = true;
    if (!refuz.isEmpty()) {
        it->setText(it->data(Qt::UserRole).toString());  // the former value stays
        m_seIncarca = false;
        mesaje::arata(refuz, Butoane::Ok, Icon::Critic);
        return;
    }
    it->setData(Qt::UserRole, it->text());
    m_seIncarca = false;
    // Reading *v is allowed here, since an empty v has set refuz and returned above.
    if (r >= 0) m_alegeri.seteaza(m_idProdus, m_perechi[r].pretAchizitie, m_perechi[r].pretStoc, *v);
}

void frmDescarcareExplicitaStoc::cmdSalveaza_Click() {
    salveazaCantitatiProdus();
    const QList<modStoc::LinieStoc>& linii = m_alegere.produse;
    // A negative index means that no line was refused; otherwise it names the product to report,
    // and the dialog stays open for corrections.
    const int i = modAlegereLoturi::primaLinieNepotrivita(linii, m_alegeri);
    if (i >= 0) {
        const QTableWidgetItem* nume = grdProduseFactura->item(i, 1);
        mesaje::arata(modAlegereLoturi::mesajNepotrivire(nume ? nume->text() : QString(), linii[i].cantitate,
                                                         m_alegeri.total(linii[i].idProdus)),
                      Butoane::Ok, Icon::Critic);
        return;
    }
    const bool reusit = modErrorHandling::incearca(
        QStringLiteral("Descarcare explicita stoc"),
        [&] { m_alegere.loturi = modAlegereLoturi::construiesteLoturiAlese(m_alegeri, m_idGestiune); },
        QStringLiteral("Eroare descarcare explicita stoc: "), Icon::Critic);
    if (!reusit) {
        m_alegere.loturi.clear();
        return;
    }
    // Set before accept(), because alegeLoturi relies on this flag and not on the result of
    // exec().
    m_salvat = true;
    accept();
}

bool frmDescarcareExplicitaStoc::alegeLoturi(QWidget* parinte, modStoc::AlegereLoturi& alegere) {
    frmDescarcareExplicitaStoc f(alegere, parinte);
    f.exec();
    if (!f.salvat()) alegere.loturi.clear();  // no lots of an earlier choice reach the document
    return f.salvat();
}

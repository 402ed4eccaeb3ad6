/*
 * Modal dialog that lists the recurring invoice templates due for issue, shows the lines of the
 * current one and issues the marked ones. The constructor only builds and wires the widgets;
 * incarcaFacturiPeriodiceDeEmis has to run before there is anything to see. The grid itself is the
 * state: marks and template ids live in its cells, travel with their rows when the user sorts, and
 * are read back by getSabloaneSelectate when issuing. The exchange rate flag only drives a label
 * here, so a rate not updated does not block issuing.
 */
#include "recurring/frmPeriodice.h"
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>
#include "core/clepsidra.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "documents/citire.h"
#include "ui/grila.h"
#include "ui/socluri.h"

namespace {
// Same colour as the #800000 of the legend label (hex 80 is 128), so the two have to change
// together.
const QColor rosuProforma(128, 0, 0);

QFont ingrosat(QFont f) {
    f.setBold(true);
    return f;
}

// The flags leave out ItemIsUserCheckable, so Qt draws a mark set on such a cell but does not
// toggle it; the cellClicked handler does. With the flag, a click on the box would flip it twice.
// The item has no owner until setItem hands it to a table.
QTableWidgetItem* celula(const QString& text, Qt::Alignment a) {
    auto* i = new QTableWidgetItem(text);
    i->setTextAlignment(a | Qt::AlignVCenter);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}

// A number sorts as a number.
class CelulaNumar : public QTableWidgetItem {
public:
    explicit CelulaNumar(double v) : QTableWidgetItem(modGeneral::formateazaNumar(v, 2)), m_v(v) {
        setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    // As text, 1000 would come before 900; comparing m_v puts 900 first. Against an item of
    // another type it falls back to Qt's own comparison.
    bool operator<(const QTableWidgetItem& o) const override {
        if (auto* n = dynamic_cast<const CelulaNumar*>(&o)) return m_v < n->m_v;
        return QTableWidgetItem::operator<(o);
    }

private:
    double m_v;
};

// Row 0 is white, row 1 grey, row 2 white and so on. Positions without an item are skipped, which
// the blank row of an empty list relies on.
void coloreazaRanduri(QTableWidget* g) {
    for (int r = 0; r < g->rowCount(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            if (auto* i = g->item(r, c)) i->setBackground(r % 2 ? QColor(0xD6, 0xD6, 0xD6) : QColor(Qt::white));
}
}  // namespace

frmPeriodice::frmPeriodice(QWidget* parinte, modFacturiPeriodice::TrimiteMail mail)
    : QDialog(parinte), m_mail(std::move(mail)) {
    setObjectName(QStringLiteral("frmPeriodice"));
    setWindowTitle(QStringLiteral("Lista facturi periodice de emis"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    lblCurs = new QLabel(this);
    lblCurs->setObjectName(QStringLiteral("lblCurs"));
    cmdActualizeazaCurs = new QPushButton(QStringLiteral("Actualizare curs BNR"), this);
    cmdActualizeazaCurs->setObjectName(QStringLiteral("cmdActualizeazaCurs"));
    cmdActualizeazaCurs->setFont(ingrosat(font()));
    cmdRefresh = new QPushButton(QStringLiteral("\u21bb"), this);
    cmdRefresh->setObjectName(QStringLiteral("cmdRefresh"));
    cmdRefresh->setFixedSize(24, 24);
    cmdRefresh->setVisible(sesiune().esteRetea());  // the run's mode, as the list windows
    auto* label2 = new QLabel(QStringLiteral("Facturi periodice care trebuie emise:"), this);
    label2->setFont(ingrosat(font()));
    chkSelecteaza = new QCheckBox(QStringLiteral("selecteaza toate"), this);
    chkSelecteaza->setObjectName(QStringLiteral("chkSelecteaza"));
    chkSelecteaza->setFont(ingrosat(font()));
    auto* legenda = new QLabel(QStringLiteral("Legenda:"), this);
    legenda->setFont(ingrosat(font()));
    auto* lblFactPeriodica = new QLabel(QStringLiteral("Factura periodica"), this);
    auto* lblFactProformaPeriodica = new QLabel(QStringLiteral("Factura proforma periodica"), this);
    lblFactProformaPeriodica->setObjectName(QStringLiteral("lblFactProformaPeriodica"));
    lblFactProformaPeriodica->setStyleSheet(QStringLiteral("color: #800000"));

    grdFacturi = new QTableWidget(0, 7, this);
    grdFacturi->setObjectName(QStringLiteral("grdFacturi"));
    // The labels follow the order of the column constants used with item and setItem, so a new
    // column means changing both, along with the count of 7.
    grdFacturi->setHorizontalHeaderLabels({QStringLiteral("Selectare"), QStringLiteral("Furnizor"),
                                           QStringLiteral("Client"), QStringLiteral("Suma"), QStringLiteral("Moneda"),
                                           QStringLiteral("Observatii"), QStringLiteral("ID")});
    // Hidden but still filled, because the template id is read back from here.
    grdFacturi->setColumnHidden(Id, true);
    grdFacturi->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFacturi->setSelectionMode(QAbstractItemView::SingleSelection);
    grdFacturi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFacturi->verticalHeader()->hide();
    // never narrower than the bold header of a selected row
    for (const auto& [coloana, latime] : {std::pair{Selectare, 70}, {Furnizor, 220}, {Client, 220}, {Suma, 120}})
        grdFacturi->setColumnWidth(coloana, std::max(latime, modGeneral::latimeAntet(grdFacturi, coloana)));
    auto* label1 = new QLabel(QStringLiteral("Continut factura:"), this);
    label1->setFont(ingrosat(font()));
    grdContinutFactura = new QTableWidget(0, 7, this);
    grdContinutFactura->setObjectName(QStringLiteral("grdContinutFactura"));
    grdContinutFactura->setHorizontalHeaderLabels(
        {QStringLiteral("Nr Crt"), QStringLiteral("Produs/Serviciu/Lucrare"), QStringLiteral("TVA(%)"),
         QStringLiteral("U/M"), QStringLiteral("Cantitate"), QStringLiteral("Pret"), QStringLiteral("Valoare")});
    grdContinutFactura->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdContinutFactura->verticalHeader()->hide();
    grdContinutFactura->setColumnWidth(1, 330);
    cmdEmite = new QPushButton(QStringLiteral("&Emite facturi periodice pt sabloanele selectate"), this);
    cmdEmite->setObjectName(QStringLiteral("cmdEmite"));
    cmdEmite->setFont(ingrosat(font()));
    cmdContinua = new QPushButton(QStringLiteral("&Continua fara emitere facturi periodice"), this);
    cmdContinua->setObjectName(QStringLiteral("cmdContinua"));
    cmdContinua->setFont(ingrosat(font()));
    chkTrimitePeEmail = new QCheckBox(QStringLiteral("Trimite automat la emitere si prin email"), this);
    chkTrimitePeEmail->setObjectName(QStringLiteral("chkTrimitePeEmail"));
    chkTrimitePeEmail->setFont(ingrosat(font()));
    chkTrimitePeEmail->setChecked(true);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one.
    // Turned off, Enter neither issues invoices nor closes the window.
    for (QPushButton* b : {cmdActualizeazaCurs, cmdEmite, cmdContinua, cmdRefresh}) b->setAutoDefault(false);

    auto* v = new QVBoxLayout(this);
    auto* sus = new QHBoxLayout;
    sus->addStretch();
    sus->addWidget(lblCurs);
    sus->addSpacing(20);
    sus->addWidget(cmdActualizeazaCurs);
    sus->addWidget(cmdRefresh);
    v->addLayout(sus);
    auto* titlu = new QHBoxLayout;
    titlu->addWidget(label2);
    titlu->addWidget(chkSelecteaza);
    titlu->addStretch();
    titlu->addWidget(legenda);
    titlu->addWidget(lblFactPeriodica);
    titlu->addWidget(lblFactProformaPeriodica);
    v->addLayout(titlu);
    v->addWidget(grdFacturi, 3);
    v->addWidget(label1);
    v->addWidget(grdContinutFactura, 1);
    auto* jos = new QHBoxLayout;
    jos->addWidget(cmdEmite);
    jos->addWidget(cmdContinua);
    v->addLayout(jos);
    v->addWidget(chkTrimitePeEmail);
    resize(860, 640);

    connect(chkSelecteaza, &QCheckBox::clicked, this, [this](bool c) { marcheazaToate(c); });
    // A click anywhere in a row flips its mark, not just one on the box. The blank row has no
    // items, so nothing is marked there.
    connect(grdFacturi, &QTableWidget::cellClicked, this, [this](int r, int) {
        if (auto* i = grdFacturi->item(r, Selectare); i && grdFacturi->item(r, Id))
            i->setCheckState(i->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        incarcaContinut();
    });
    // Needed beside cellClicked, which does not fire when the current row is changed with the
    // keyboard.
    connect(grdFacturi, &QTableWidget::currentCellChanged, this, [this] { incarcaContinut(); });
    connect(cmdActualizeazaCurs, &QPushButton::clicked, this, [this] {
        // The result replaces the flag, so a false after an earlier true brings the warning back.
        m_cursBNRActualizat = socluri::catalog().actualizeazaCursBNR();
        incarcaLabelCurs();
    });
    // Refilling marks every row again, so boxes the user had cleared are lost.
    connect(cmdRefresh, &QPushButton::clicked, this, [this] { incarcaFacturiPeriodiceDeEmis(); });
    connect(cmdContinua, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdEmite, &QPushButton::clicked, this, [this] { cmdEmite_Click(); });
    incarcaLabelCurs();
}

void frmPeriodice::setCursBNRActualizat(bool actualizat) {
    m_cursBNRActualizat = actualizat;
    incarcaLabelCurs();
}

void frmPeriodice::incarcaLabelCurs() {
    if (m_cursBNRActualizat) {
        lblCurs->setText(QStringLiteral("Cursul BNR a fost actualizat cu succes!"));
        // Without this the red of an earlier warning would stay on the label.
        lblCurs->setStyleSheet({});
    } else {
        lblCurs->setText(QStringLiteral("Atentie! Cursul BNR nu este actualizat!"));
        lblCurs->setStyleSheet(QStringLiteral("color: #C00000"));
    }
}

// The rows are fetched into a local list first, so on failure the grid and its marks stay as they
// were and the result is false. Otherwise the grid is rebuilt and the result is true, even with
// nothing due.
bool frmPeriodice::incarcaFacturiPeriodiceDeEmis() {
    QList<modFacturiPeriodice::RandSablon> randuri;
    {
        const Clepsidra clepsidra;
        if (!modErrorHandling::incearca(
                QStringLiteral("incarcaFacturiPeriodiceDeEmis"),
                [&] { randuri = modFacturiPeriodice::randuriSabloane(modFacturiPeriodice::getSabloaneDeEmis()); },
                QStringLiteral("Eroare incarcare facturi periodice de emis: "), mesaje::Icon::Critic))
            return false;
    }
    // With sorting on, a row can move as soon as its cell in the sorted column is set. Sorted by
    // Client, for instance, the row could leave position r right after that cell, and Suma and Id
    // would land in another template's row.
    grdFacturi->setSortingEnabled(false);
    grdFacturi->setRowCount(0);
    for (const auto& s : randuri) {
        const int r = grdFacturi->rowCount();
        grdFacturi->insertRow(r);
        auto* marca = celula({}, Qt::AlignCenter);
        marca->setCheckState(Qt::Checked);
        grdFacturi->setItem(r, Selectare, marca);
        grdFacturi->setItem(r, Furnizor, celula(s.furnizor, Qt::AlignLeft));
        grdFacturi->setItem(r, Client, celula(s.client, Qt::AlignCenter));
        grdFacturi->setItem(r, Suma, new CelulaNumar(s.suma));
        grdFacturi->setItem(r, Moneda, celula(s.moneda, Qt::AlignCenter));
        grdFacturi->setItem(r, Observatii,
                            celula(s.stocDepasit ? QStringLiteral("stoc depasit") : QString(), Qt::AlignCenter));
        grdFacturi->setItem(r, Id, celula(QString::number(s.idFactura), Qt::AlignLeft));
        // The cells from Furnizor to Id must already be set here, as item is used without a null
        // check. The loop also counts on those constants being consecutive.
        if (s.proforma)
            for (int c = Furnizor; c <= Id; ++c) grdFacturi->item(r, c)->setForeground(rosuProforma);
    }
    // nothing due: one blank row, which takes no mark and has no contents
    if (randuri.isEmpty()) grdFacturi->setRowCount(1);
    coloreazaRanduri(grdFacturi);
    // Sorts at once by the column the header indicates, so the row made current next is the first
    // as displayed, not the first fetched.
    grdFacturi->setSortingEnabled(true);
    if (grdFacturi->rowCount() > 0) grdFacturi->setCurrentCell(0, Furnizor);
    incarcaContinut();
    return true;
}

void frmPeriodice::marcheazaToate(bool marcat) {
    for (int r = 0; r < grdFacturi->rowCount(); ++r)
        if (auto* i = grdFacturi->item(r, Selectare)) i->setCheckState(marcat ? Qt::Checked : Qt::Unchecked);
}

// Ids come out in the order shown on screen, so sorting the grid changes the order in which they
// are passed on. With 12 marked, 15 cleared and 9 marked, the list is 12, 9.
QList<int> frmPeriodice::getSabloaneSelectate() const {
    QList<int> ids;
    for (int r = 0; r < grdFacturi->rowCount(); ++r) {
        auto* i = grdFacturi->item(r, Selectare);
        auto* id = grdFacturi->item(r, Id);
        if (i && id && i->checkState() == Qt::Checked) ids.append(id->text().toInt());
    }
    return ids;
}

void frmPeriodice::incarcaContinut() {
    // Emptied before anything else, so the blank row or a failed read leaves no lines of the
    // previous template on view.
    grdContinutFactura->setRowCount(0);
    const int r = grdFacturi->currentRow();
    auto* id = r >= 0 ? grdFacturi->item(r, Id) : nullptr;
    if (!id) return;
    QList<modFacturiPeriodice::LinieSablon> linii;
    if (!modErrorHandling::incearca(
            QStringLiteral("incarcaContinut"), [&] { linii = modFacturiPeriodice::continutSablon(id->text().toInt()); },
            QStringLiteral("Eroare incarcare continut factura periodica: "), mesaje::Icon::Critic))
        return;
    for (const auto& l : linii) {
        const int k = grdContinutFactura->rowCount();
        grdContinutFactura->insertRow(k);
        // Plain text cells do for the numbers too, since sorting is not turned on for this grid.
        grdContinutFactura->setItem(k, 0, celula(QString::number(l.nrCrt), Qt::AlignCenter));
        grdContinutFactura->setItem(k, 1, celula(l.produs, Qt::AlignLeft));
        grdContinutFactura->setItem(k, 2, celula(modGeneral::textNumar(l.cotaTva), Qt::AlignCenter));
        grdContinutFactura->setItem(k, 3, celula(l.um, Qt::AlignCenter));
        grdContinutFactura->setItem(k, 4, celula(modGeneral::textNumar(l.cantitate), Qt::AlignRight));
        grdContinutFactura->setItem(k, 5, celula(compus::textSuma(l.pret, true), Qt::AlignRight));
        grdContinutFactura->setItem(k, 6, celula(modGeneral::formateazaNumar(l.valoare, 2), Qt::AlignRight));
    }
    coloreazaRanduri(grdContinutFactura);
}

// An empty selection only brings a message and leaves the dialog open for another try. After a run
// the dialog shows the summary and closes as accepted whatever r holds, without reloading the
// list.
void frmPeriodice::cmdEmite_Click() {
    const QList<int> ids = getSabloaneSelectate();
    if (ids.isEmpty()) {
        mesaje::arata(QStringLiteral("Nu ati selectat nici un sablon pentru emitere!"), mesaje::Butoane::Ok,
                      mesaje::Icon::Informatie);
        return;
    }
    modFacturiPeriodice::Rulare r;
    {
        const Clepsidra clepsidra;
        r = modFacturiPeriodice::emiteFacturiPeriodice(ids, chkTrimitePeEmail->isChecked(), m_mail);
    }
    modFacturiPeriodice::arataRezumat(r);
    accept();
}

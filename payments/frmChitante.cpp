/*
 * Shows the working firm's receipts in a grid filtered by currency, series and a limit box, and
 * lets the user view, print or delete them. The constructor fills the filter boxes, connects the
 * signals and runs the first load. incarcaChitante turns the filters into a query and keeps the
 * result twice, as grid text and in m_chitante. The button handlers find their receipt through the
 * hidden id column and reload the list after they have acted, so no pointer into m_chitante may be
 * kept across a reload.
 */
#include "payments/frmChitante.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "core/cautari.h"
#include "core/clepsidra.h"
#include "core/eroare.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "payments/socluriIncasari.h"
#include "ui/grila.h"

namespace {

template <typename T>
T* numit(T* w, const char* nume) {
    w->setObjectName(QString::fromLatin1(nume));
    return w;
}

// Seven captions for seven columns: the two empty ones at the end, with width 0, belong to column
// 5 (anulat) and column 6 (id). Both lists must keep the order in which incarcaChitante fills the
// cells.
const QString antet = QStringLiteral("^Serie|^Numar|^Data|<Client|>Suma||");
const QList<double> latimi{800, 950, 950, 3600, 1400, 0, 0};

}  // namespace

frmChitante::frmChitante(QWidget* parinte) : FereastraLista(QSize(640, 520), parinte) {
    setObjectName(QStringLiteral("frmChitante"));
    setWindowTitle(QStringLiteral("Lista Chitante"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    // While this is set incarcaChitante returns at once; it is cleared only when the boxes are
    // filled and the signals connected, so the first load sees complete filters.
    m_incarcare = true;
    auto* l = new QVBoxLayout(pctBackground);
    auto* filtre = new QHBoxLayout;
    auto* fraMoneda = new QGroupBox(QStringLiteral("Moneda"), pctBackground);
    cmbMoneda = numit(new QComboBox(fraMoneda), "cmbMoneda");
    (new QHBoxLayout(fraMoneda))->addWidget(cmbMoneda);
    auto* fraSerie = new QGroupBox(QStringLiteral("Serie"), pctBackground);
    cmbSerie = numit(new QComboBox(fraSerie), "cmbSerie");
    (new QHBoxLayout(fraSerie))->addWidget(cmbSerie);
    chkDoar100 = numit(new QCheckBox(QStringLiteral("doar 100 chitante"), pctBackground), "chkDoar100");
    chkDoar100->setChecked(true);
    filtre->addWidget(fraMoneda);
    filtre->addWidget(fraSerie);
    filtre->addWidget(chkDoar100);
    filtre->addStretch();
    l->addLayout(filtre);
    l->addWidget(new QLabel(QStringLiteral("Chitante:"), pctBackground));
    grdChitante = numit(new QTableWidget(pctBackground), "grdChitante");
    modGeneral::pregatesteGrila(grdChitante);
    modGeneral::conecteazaSortare(grdChitante, true);
    modMouseWheel::ataseazaRotita(grdChitante);
    l->addWidget(grdChitante, 1);
    auto* butoane = new QHBoxLayout;
    cmdVizualizare = numit(new QPushButton(QStringLiteral("&Vizualizeaza"), pctBackground), "cmdVizualizare");
    cmdTipareste = numit(new QPushButton(QStringLiteral("&Tipareste"), pctBackground), "cmdTipareste");
    cmdSterge = numit(new QPushButton(QStringLiteral("&Sterge"), pctBackground), "cmdSterge");
    butoane->addStretch();
    for (QPushButton* b : {cmdVizualizare, cmdTipareste, cmdSterge}) butoane->addWidget(b);
    l->addLayout(butoane);

    const int idFirma = sesiune().idFirma();
    modErrorHandling::incearca(
        QStringLiteral("Form_Load"),
        [&] {
            // This entry must stay at index 0, since incarcaChitante filters by series only for an
            // index above 0. It is added before the queries, so it is there even when they fail.
            cmbSerie->addItem(QStringLiteral("Toate"));
            cmbSerie->addItems(modChitante::seriiChitante(idFirma));
            cmbMoneda->addItems(modChitante::moneziChitante(idFirma));
        },
        QStringLiteral("Eroare incarcare serii si monede ale chitantelor: "));
    for (QComboBox* c : {cmbMoneda, cmbSerie})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { incarcaChitante(); });
    connect(chkDoar100, &QCheckBox::toggled, this, [this] { incarcaChitante(); });
    connect(cmdVizualizare, &QPushButton::clicked, this, [this] { cmdVizualizare_Click(); });
    connect(grdChitante, &QTableWidget::cellDoubleClicked, this, [this] { cmdVizualizare_Click(); });
    connect(cmdTipareste, &QPushButton::clicked, this, [this] { cmdTipareste_Click(); });
    connect(cmdSterge, &QPushButton::clicked, this, [this] { cmdSterge_Click(); });
    m_incarcare = false;
    incarcaChitante();
}

// Reads the filters, loads into a local list and only then replaces m_chitante and the grid, so a
// failed load leaves the two still matching each other.
void frmChitante::incarcaChitante() {
    if (m_incarcare) return;
    const Clepsidra clepsidra;
    modChitante::FiltruChitante f;
    f.idFurnizor = sesiune().idFirma();
    f.moneda = cmbMoneda->currentText();
    // Index 0 is "Toate" and -1 is an empty box; both send a null series.
    f.serie = cmbSerie->currentIndex() > 0 ? cmbSerie->currentText() : QString();
    f.doar100 = chkDoar100->isChecked();
    QList<modChitante::RandChitanta> randuri;
    // an unknown currency or a refused load: reported, the list stays as it was
    try {
        randuri = modChitante::listaChitante(f);
    } catch (const EroareBd& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare incarcare lista chitante: "), e,
                                     QStringLiteral("incarcaChitante"), {}, mesaje::Icon::Critic);
        return;
    } catch (const std::exception& e) {
        modErrorHandling::scrieEroare(QString::number(modErrorHandling::numarEroare(e)),
                                      modErrorHandling::textJurnal(e), QStringLiteral("incarcaChitante"), {});
        mesaje::arata(modErrorHandling::descriereEroare(e), mesaje::Butoane::Ok, mesaje::Icon::Critic);
        return;
    }
    // From here on, pointers given earlier by randCurent are no longer valid.
    m_chitante = randuri;
    grdChitante->clearContents();
    grdChitante->setColumnCount(7);
    // An empty result still keeps one row without items. That gives setCurrentCell a row to stand
    // on, and randCurent returns null there because column 6 has no item.
    grdChitante->setRowCount(qMax(1, int(randuri.size())));
    for (int r = 0; r < randuri.size(); ++r) {
        const auto& c = randuri[r];
        const QStringList celule{c.serie,
                                 QString::number(c.numar),
                                 c.data.toString(QStringLiteral("dd/MM/yyyy")),
                                 c.dela,
                                 modGeneral::formateazaNumar(c.suma, 2),
                                 QString::number(c.anulat),
                                 QString::number(c.id)};
        for (int k = 0; k < celule.size(); ++k) grdChitante->setItem(r, k, new QTableWidgetItem(celule[k]));
    }
    modGeneral::coloreazaRanduri(grdChitante);
    modGeneral::seteazaFormatAntet(grdChitante, antet);
    modGeneral::seteazaLatimiColoane(grdChitante, latimi);
    grdChitante->setCurrentCell(0, 1);
    // Called directly so that a reload also restores the highlight of the first row and the state
    // of the delete button.
    Form_Activate();
}

// Highlights the first row when it is the current one; a selection made from any other row is left
// alone. The delete right is read again on each call.
void frmChitante::Form_Activate() {
    if (grdChitante->currentRow() == 0) {
        grdChitante->clearSelection();
        // The arguments are top, left, bottom, right: row 0, columns 0 to 5, leaving out the id in
        // column 6.
        grdChitante->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 5), true);
    }
    cmdSterge->setEnabled(sesiune().permiteStergere());
}

// Returns null when there is no current row, when the row is the blank one of an empty list, or
// when its id is not in m_chitante. The pointer refers to an element of m_chitante and lasts only
// until the next load.
const modChitante::RandChitanta* frmChitante::randCurent() const {
    const int r = grdChitante->currentRow();
    // the rows are read back by the id they show: a header sort reorders the grid, not the list
    const QTableWidgetItem* id = r >= 0 ? grdChitante->item(r, 6) : nullptr;
    if (!id || id->text().isEmpty()) return nullptr;
    for (const auto& c : m_chitante)
        if (c.id == id->text().toInt()) return &c;
    return nullptr;
}

void frmChitante::cmdVizualizare_Click() {
    const auto* c = randCurent();
    if (!c) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati o chitanta din tabel pentru a o vizualiza"),
                      mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        return;
    }
    // Copied out because the pointer does not outlive the reload at the end.
    const int id = c->id;
    // The first argument is 1 for viewing here and 0 for printing in cmdTipareste_Click. The
    // result of incearca is not used, so the list is reloaded after a reported error too.
    modErrorHandling::incearca(
        QStringLiteral("cmdVizualizare_Click"), [&] { incasari::arataChitanta(1, id, sesiune().idFirma()); },
        QStringLiteral("Eroare vizualizare chitanta: "));
    incarcaChitante();
}

void frmChitante::cmdTipareste_Click() {
    if (!randCurent()) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati chitanta/chitantele pe care doriti sa le printati!"),
                      mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        return;
    }
    // Prints one unbroken span of rows that takes in the current row and every selected range.
    // With the current row 3 and rows 5 to 6 selected, sus is 3 and jos is 6, so rows 3, 4, 5 and
    // 6 are printed.
    int sus = grdChitante->currentRow(), jos = sus;
    for (const QTableWidgetSelectionRange& s : grdChitante->selectedRanges()) {
        sus = qMin(sus, s.topRow());
        jos = qMax(jos, s.bottomRow());
    }
    // The ids are gathered first, in the order the grid shows them, and the blank row is skipped.
    QList<int> iduri;
    for (int r = sus; r <= jos; ++r)
        if (const QTableWidgetItem* id = grdChitante->item(r, 6); id && !id->text().isEmpty())
            iduri.append(id->text().toInt());
    modErrorHandling::incearca(
        QStringLiteral("cmdTipareste_Click"),
        [&] {
            // The whole loop is one attempt: an error on one receipt ends the printing of those
            // after it.
            for (int id : iduri) incasari::arataChitanta(0, id, sesiune().idFirma());
        },
        QStringLiteral("Eroare tiparire chitante: "));
    incarcaChitante();
}

// Deletes in stages: find the receipt, check the right as it is now, gather facts for the
// question, ask, delete, reload. Leaving at a stage before the deletion changes nothing stored.
void frmChitante::cmdSterge_Click() {
    const auto* rand = randCurent();
    if (!rand) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati o chitanta din tabel pentru a o sterge"),
                      mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        return;
    }
    // A copy by value, so the question and the deletion speak of the same receipt even if
    // m_chitante is replaced in the meantime.
    const modChitante::RandChitanta c = *rand;
    // the change-protection lock may have been set on another workstation since the list opened
    if (!modGeneral::permiteStergereAcum()) {
        cmdSterge->setEnabled(false);
        return;
    }
    QString intrebare;
    bool ultima = false;
    if (!modErrorHandling::incearca(
            QStringLiteral("cmdSterge_Click"),
            [&] {
                // A receipt tied to an invoice puts a warning in front of the question; otherwise
                // intrebare stays empty and the question stands alone.
                if (const auto f = modChitante::primaFacturaLegata(c.id))
                    intrebare = QStringLiteral("Chitanta este atasata facturii cu seria ") + f->serie +
                                QStringLiteral(" nr.") + QString::number(f->numar) + QStringLiteral("!\r");
                ultima = modChitante::esteUltimaChitanta(c.id);
            },
            QStringLiteral("Eroare verificare chitanta inainte de stergere: ")))
        return;
    // Being the last receipt changes only the wording of the question, not what is deleted.
    intrebare += (ultima ? QStringLiteral("Confirmati stergerea definitiva a chitantei seria ")
                         : QStringLiteral("Suneti sigur ca doriti stergerea definitiva a chitantei seria ")) +
                 c.serie + QStringLiteral(" nr. ") + QString::number(c.numar) + QStringLiteral(" din ") +
                 c.data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("?");
    if (mesaje::intreabaImplicitNu(intrebare) != mesaje::Yes) return;
    {
        // The block ends this object before incarcaChitante creates its own.
        const Clepsidra clepsidra;
        // rolled back whole on failure: the window stays open with the list as it was
        if (!modErrorHandling::incearca(
                QStringLiteral("cmdSterge_Click"), [&] { modChitante::stergeChitanta(c.id); },
                QStringLiteral("Eroare stergere chitanta: "), mesaje::Icon::Critic))
            return;
    }
    incarcaChitante();
}

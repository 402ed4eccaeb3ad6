/*
 * Builds the modal client list and runs its commands. filtru() turns the two combo boxes and the
 * search box into one filter, which feeds both the grid query and the Excel export. A row is tied
 * to its client through the id kept as text in the last column, so modify and delete start from
 * idClientCurent(). Add, modify, import and a successful delete are followed by incarcaClienti(),
 * which reads the list again. While the constructor fills the combo boxes, m_seIncarca keeps their
 * change handlers from loading the list too early.
 */
#include "partners/frmClienti.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "core/bazadate.h"
#include "core/cautari.h"
#include "core/clepsidra.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "core/sistem.h"
#include "partners/frmClient.h"
#include "partners/modClienti.h"
#include "ui/comenzi.h"
#include "ui/grila.h"
#include "ui/socluri.h"
#include "ui/tastatura.h"

namespace {
// These captions are also values: the combo boxes are filled from them, and filtru() and
// incarcaClienti() compare the current text with them, so a new wording has to be made here.
const QString clientiSeparati = QStringLiteral("Clienti separati");
const QString clientiGlobali = QStringLiteral("Clienti globali");
const QString persoaneJuridice = QStringLiteral("Persoane juridice");
const QString persoaneFizice = QStringLiteral("Persoane fizice");
constexpr int coloanaId = 4;
}  // namespace

// the design size, with its frame and title bar, fits a 1024 x 768 screen above its taskbar
frmClienti::frmClienti(QWidget* parent) : FereastraLista(QSize(911, 680), parent) {
    setObjectName(QStringLiteral("frmClienti"));
    setWindowTitle(QStringLiteral("Lista Clienti"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    auto* l = new QVBoxLayout(pctBackground);
    auto* sus = new QHBoxLayout;
    l->addLayout(sus);

    fraClientiAfisati = new QGroupBox(QStringLiteral("Clienti afisati"), pctBackground);
    cmbTipClienti1 = new QComboBox(fraClientiAfisati);
    cmbTipClienti1->setObjectName(QStringLiteral("cmbTipClienti1"));
    (new QVBoxLayout(fraClientiAfisati))->addWidget(cmbTipClienti1);
    sus->addWidget(fraClientiAfisati);

    fraPersoane = new QGroupBox(QStringLiteral("Persoane fizice/juridice"), pctBackground);
    cmbTipClienti2 = new QComboBox(fraPersoane);
    cmbTipClienti2->setObjectName(QStringLiteral("cmbTipClienti2"));
    (new QVBoxLayout(fraPersoane))->addWidget(cmbTipClienti2);
    sus->addWidget(fraPersoane);

    fraCauta = new QGroupBox(QStringLiteral("Cauta client"), pctBackground);
    auto* hc = new QHBoxLayout(fraCauta);
    hc->addWidget(new QLabel(QStringLiteral("Denumire:"), fraCauta));
    txtCautaClient = new QLineEdit(fraCauta);
    txtCautaClient->setObjectName(QStringLiteral("txtCautaClient"));
    txtCautaClient->setMaxLength(250);
    txtCautaClient->setMinimumWidth(150);
    hc->addWidget(txtCautaClient, 1);
    cmdCauta = new QPushButton(QStringLiteral("&Cauta"), fraCauta);
    cmdCauta->setObjectName(QStringLiteral("cmdCauta"));
    hc->addWidget(cmdCauta);
    cmdTotiClientii = new QPushButton(QStringLiteral("&Afiseaza toti clientii"), fraCauta);
    cmdTotiClientii->setObjectName(QStringLiteral("cmdTotiClientii"));
    hc->addWidget(cmdTotiClientii);
    sus->addWidget(fraCauta, 1);

    fraExcel = new QGroupBox(QStringLiteral("Excel / CSV"), pctBackground);
    auto* he = new QHBoxLayout(fraExcel);
    cmdExporta = new QPushButton(QStringLiteral("&Exporta clienti"), fraExcel);
    cmdExporta->setObjectName(QStringLiteral("cmdExporta"));
    cmdImportaExcel = new QPushButton(QStringLiteral("&Importa clienti"), fraExcel);
    cmdImportaExcel->setObjectName(QStringLiteral("cmdImportaExcel"));
    he->addWidget(cmdExporta);
    he->addWidget(cmdImportaExcel);

    lblClienti = new QLabel(QStringLiteral("Lista Clienti:"), pctBackground);
    l->addWidget(lblClienti);
    grdClienti = new QTableWidget(pctBackground);
    grdClienti->setObjectName(QStringLiteral("grdClienti"));
    modGeneral::pregatesteGrila(grdClienti);
    modGeneral::conecteazaSortare(grdClienti, true);
    l->addWidget(grdClienti, 1);

    auto* jos = new QHBoxLayout;
    cmdAdauga = new QPushButton(QStringLiteral("&Adauga"), pctBackground);
    cmdAdauga->setObjectName(QStringLiteral("cmdAdauga"));
    cmdModifica = new QPushButton(QStringLiteral("&Modifica"), pctBackground);
    cmdModifica->setObjectName(QStringLiteral("cmdModifica"));
    cmdSterge = new QPushButton(QStringLiteral("&Sterge"), pctBackground);
    cmdSterge->setObjectName(QStringLiteral("cmdSterge"));
    jos->addStretch();
    for (QPushButton* b : {cmdAdauga, cmdModifica, cmdSterge}) jos->addWidget(b);
    jos->addStretch();
    // beside the commands, not in the filters' row: that row then fits a 1024 pixels wide screen
    jos->addWidget(fraExcel);
    l->addLayout(jos);

    // An auto-default button in a QDialog would also be pressed by Enter. The loop sees just the
    // buttons that exist by now, so one created below it would keep the default behaviour.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);
    // Enter in the search box searches
    txtCautaClient->setProperty(modGeneral::proprietateEnterPropriu, true);
    connect(txtCautaClient, &QLineEdit::returnPressed, this, [this] { cmdCauta_Click(); });
    connect(cmdCauta, &QPushButton::clicked, this, [this] { cmdCauta_Click(); });
    connect(cmdTotiClientii, &QPushButton::clicked, this, [this] { cmdTotiClientii_Click(); });
    connect(cmdAdauga, &QPushButton::clicked, this, [this] { cmdAdauga_Click(); });
    connect(cmdModifica, &QPushButton::clicked, this, [this] { cmdModifica_Click(); });
    connect(cmdSterge, &QPushButton::clicked, this, [this] { cmdSterge_Click(); });
    connect(cmdExporta, &QPushButton::clicked, this, [this] { cmdExporta_Click(); });
    connect(cmdImportaExcel, &QPushButton::clicked, this, [this] { cmdImportaExcel_Click(); });
    // addItems() on an empty combo box moves its index from -1 to 0 and fires the signal. Without
    // the flag the constructor would load the list three times instead of once, the first time
    // with cmbTipClienti2 still empty.
    auto laFiltru = [this] {
        if (m_seIncarca) return;
        incarcaClienti();
        Form_Activate();
    };
    connect(cmbTipClienti1, &QComboBox::currentIndexChanged, this, laFiltru);
    connect(cmbTipClienti2, &QComboBox::currentIndexChanged, this, laFiltru);
    // the import window comes with the client import; without it there is nothing to open
    cmdImportaExcel->setEnabled(static_cast<bool>(comenzi::fereastra(comenzi::ClientiImport)));

    // Form_Load
    m_seIncarca = true;
    cmbTipClienti1->addItems({clientiSeparati, clientiGlobali});
    cmbTipClienti1->setCurrentIndex(0);
    cmbTipClienti2->addItems({persoaneJuridice, persoaneFizice});
    cmbTipClienti2->setCurrentIndex(0);
    incarcaClienti();
    m_seIncarca = false;
    modMouseWheel::ataseazaRotita(grdClienti);
    modGeneral::aplicaObiceiuriTastatura(this);
    Form_Activate();
}

// Undoes the constructor's ataseazaRotita() while the grid still exists; child widgets are
// destroyed later, by the QWidget destructor.
frmClienti::~frmClienti() { modMouseWheel::detaseazaRotita(grdClienti); }

// Reads the boxes as they stand at the call, including a text typed but not yet searched. "Clienti
// globali" with "Persoane fizice" gives idFurnizor -1 and pf 1; the choices set at opening give
// the working firm's id and pf 0.
modClienti::FiltruClienti frmClienti::filtru() const {
    modClienti::FiltruClienti f;
    f.pf = cmbTipClienti2->currentText() == persoaneFizice ? 1 : 0;
    if (cmbTipClienti1->currentText() == clientiGlobali) {
        f.idFurnizor = -1;
    } else {
        f.idFurnizor = sesiune().idFirma();
    }
    f.cautare = txtCautaClient->text();
    return f;
}

// The order is a contract with coloanaId, the headers and the widths, here and in the delegates
// window, which fills its client grid with this function too. The id goes in as text and is parsed
// back from the cell.
QStringList celuleClient(const modClienti::RandListaClienti& c) {
    return {c.denumire, c.cif, c.nrregcom, c.sediu, QString::number(c.id)};
}

// A std::exception from the query ends here as an emptied grid and a report, so callers can go on;
// headers and widths are set on both paths.
void frmClienti::incarcaClienti() {
    const bool fizice = cmbTipClienti2->currentText() == persoaneFizice;
    try {
        modGeneral::incarcaGrila(grdClienti, modClienti::listaClienti(filtru()), 5, celuleClient);
    } catch (const std::exception& e) {
        modGeneral::golesteGrila(grdClienti);
        modErrorHandling::raporteaza(QStringLiteral("Eroare incarcare lista clienti: "), e,
                                     QStringLiteral("incarcaClienti"), QString());
    }
    // The captions and widths below have five entries, so five columns must exist even after a
    // failed load.
    if (grdClienti->columnCount() < 5) grdClienti->setColumnCount(5);
    modGeneral::coloreazaRanduri(grdClienti);
    modGeneral::seteazaFormatAntet(grdClienti, fizice ? QStringLiteral("<Nume|<CNP|<Nr Reg Com|<Adresa|")
                                                      : QStringLiteral("<Denumire|<CIF|<Nr Reg Com|<Sediul|"));
    // Both lists add up to 13010, so the table keeps its total width when the person kind changes:
    // 5700 + 1610 + 5700 against 4500 + 1500 + 1700 + 5310. The id gets width 0, and so does the
    // register number for natural persons.
    modGeneral::seteazaLatimiColoane(
        grdClienti, fizice ? QList<double>{5700, 1610, 0, 5700, 0} : QList<double>{4500, 1500, 1700, 5310, 0});
}

// Empty both when no row is current and when the client has no name, so it serves for messages,
// while idClientCurent() decides whether a client is selected.
QString frmClienti::numeCurent() const {
    const int r = grdClienti->currentRow();
    if (r < 0 || r >= grdClienti->rowCount()) return {};
    const QTableWidgetItem* it = grdClienti->item(r, 0);
    return it ? it->text() : QString();
}

// The conversion fails on a blank cell, which gives -1 like a missing row: "17" returns 17, an
// empty text returns -1.
int frmClienti::idClientCurent() const {
    const int r = grdClienti->currentRow();
    if (r < 0 || r >= grdClienti->rowCount()) return -1;
    const QTableWidgetItem* it = grdClienti->item(r, coloanaId);
    bool ok = false;
    const int id = it ? it->text().toInt(&ok) : 0;
    return ok ? id : -1;
}

// An index outside the grid is ignored, so row 0 may be asked for on an empty list.
// setCurrentCell() sets the row that idClientCurent() reads; selectRow() highlights it across the
// columns.
void frmClienti::selecteazaRand(int rand) {
    if (rand < 0 || rand >= grdClienti->rowCount()) return;
    grdClienti->setCurrentCell(rand, 0);
    grdClienti->selectRow(rand);
}

// Highlights row 0 just when it is already current, so a choice further down is kept. The rights
// may change after the buttons are set, so cmdModifica_Click() and cmdSterge_Click() ask again.
void frmClienti::Form_Activate() {
    if (grdClienti->isVisible() && grdClienti->currentRow() == 0) selecteazaRand(0);
    cmdModifica->setEnabled(sesiune().permiteModificare());
    cmdSterge->setEnabled(sesiune().permiteStergere());
}

void frmClienti::cmdRefresh_Click() {
    incarcaClienti();
    Form_Activate();
}

void frmClienti::cmdCauta_Click() { cmdRefresh_Click(); }

void frmClienti::cmdTotiClientii_Click() {
    txtCautaClient->clear();
    cmdRefresh_Click();
}

void frmClienti::cmdAdauga_Click() {
    {
        frmClient f(this);
        f.exec();
    }
    incarcaClienti();
}

void frmClienti::cmdModifica_Click() {
    // the lock may have been set on another workstation since the list became active
    if (!modGeneral::permiteModificareAcum()) {
        mesaje::arata(QStringLiteral("Modificarea datelor este protejata prin parola. Nu aveti dreptul sa modificati "
                                     "clientul!"),
                      mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return;
    }
    // a client stored without a name is selected by its id like any other
    if (idClientCurent() < 0) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati un client din tabel pentru a-i modifica datele"),
                      mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        return;
    }
    const int id = idClientCurent();
    {
        // The form lives in its own block so that it is destroyed, and its lock on the client with
        // it, before the list reloads.
        frmClient f(this);
        // On false the form is not shown, but the list still reloads, so a client deleted
        // meanwhile drops out of it.
        if (f.incarcaClient(id))
            f.exec();
        else
            grdClienti->setFocus();
    }
    incarcaClienti();
    for (int r = 0; r < grdClienti->rowCount(); ++r) {
        const QTableWidgetItem* it = grdClienti->item(r, coloanaId);
        // toInt() gives 0 for a blank cell, so the empty test keeps such a row from matching an id
        // of 0. If the client no longer fits the filter, for example after a new name, no row
        // matches and the selection stays as the reload left it.
        if (it && it->text().toInt() == id && !it->text().isEmpty()) {
            selecteazaRand(r);
            break;
        }
    }
}

void frmClienti::cmdSterge_Click() {
    if (!modGeneral::permiteStergereAcum()) {
        mesaje::arata(QStringLiteral("Stergerea datelor este protejata prin parola. Nu aveti dreptul sa stergeti "
                                     "clientul!"),
                      mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return;
    }
    const QString nume = numeCurent();
    if (idClientCurent() < 0) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati un client pentru a-l sterge"), mesaje::Butoane::Ok,
                      mesaje::Icon::Informatie);
        return;
    }
    if (mesaje::intreabaImplicitNu(QStringLiteral("Confirmati stergerea clientului '") + nume +
                                   QStringLiteral("' ?")) != mesaje::Yes)
        return;
    const int id = idClientCurent();
    try {
        QString motiv;
        bool sters = false;
        {
            // Scoped to the delete call, so it has ended before a message box opens.
            const Clepsidra clepsidra;
            sters = modClienti::stergeClient(id, &motiv);
        }
        if (!sters) {
            mesaje::arata(motiv, mesaje::Butoane::Ok, mesaje::Icon::Critic);
            return;
        }
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare stergere client: "), e, QStringLiteral("sterge client"),
                                     QStringLiteral("id client: ") + QString::number(id));
        return;
    }
    incarcaClienti();
    if (grdClienti->isVisible()) selecteazaRand(0);
    socluri::editor().clientiSchimbati();
}

void frmClienti::cmdExporta_Click() {
    // Taken once, so the check for clients and the export work with the same criteria.
    const modClienti::FiltruClienti f = filtru();
    try {
        if (!modClienti::existaClienti(f)) {
            mesaje::arata(QStringLiteral("Nu exista clienti in lista!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
            return;
        }
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare export clienti: "), e, QStringLiteral("exporta clienti"),
                                     QString());
        return;
    }
    // Where to save is the operator's choice; the save dialog asks before replacing an existing file.
    const QString cale = modGeneral::alegeFisier(
        {}, modGeneral::adaugaFiltru({}, QStringLiteral("Fisiere Excel (*.xlsx)"), QStringLiteral("*.xlsx")), 1,
        QStringLiteral("xlsx"), QStringLiteral("Clienti.xlsx"), QStringLiteral("Exporta clienti"), false);
    if (cale.isEmpty()) return;
    try {
        int n = 0;
        {
            const Clepsidra clepsidra;
            n = modClienti::exportaClienti(f, cale);
        }
        mesaje::arata(
            QStringLiteral("Au fost exportati ") + QString::number(n) + QStringLiteral(" clienti in fisierul ") + cale,
            mesaje::Butoane::Ok, mesaje::Icon::Informatie);
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare export clienti: "), e, QStringLiteral("exporta clienti"),
                                     QStringLiteral("fisier: ") + cale, mesaje::Icon::Critic);
    }
}

void frmClienti::cmdImportaExcel_Click() {
    // The button is disabled when there is no import window, yet the method is public, so the
    // empty function is tested again before the call.
    if (auto f = comenzi::fereastra(comenzi::ClientiImport)) f(this);
    incarcaClienti();
}

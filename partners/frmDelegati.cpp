/*
 * Keeps the delegates of the clients: the left grid picks a client, the right one lists its
 * delegates, and a third lists the global ones. A change of client runs incarcaDelegati(), which
 * also empties the edit boxes. A click on a delegate copies its row into the boxes and sets
 * m_modificare, which turns cmdAdauga from adding into modifying until cmdAnuleaza_Click() resets
 * it. Successful writes through modClienti are followed by a reload of the affected grid.
 * m_formular holds the box values last loaded or cleared, so that leaving with unsaved text can
 * ask first.
 */
#include "partners/frmDelegati.h"
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "core/bazadate.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sistem.h"
#include "partners/frmClienti.h"
#include "partners/modClienti.h"
#include "ui/controale.h"
#include "ui/grila.h"
#include "ui/interfatamain.h"
#include "ui/tastatura.h"

namespace {
const QString captionAdauga = QStringLiteral("Adauga");
const QString captionModifica = QStringLiteral("Modifica");
const QString formatDelegati = QStringLiteral("<Nume|<Serie CI|<Numar CI|<Mijloc transport|ID");
const QList<double> latimiDelegati{1900, 1000, 1000, 1500, 0};
constexpr int coloanaId = 4;

// grdDelegati_Click() copies cells 0 to 3 back into the edit boxes and coloanaId points at the
// last one, so a changed order must be carried through in both, and in the headers and widths
// above.
QStringList celuleDelegat(const DateDelegat& d) {
    return {d.nume, d.biseria, d.binumar, d.mijloctransport, QString::number(d.id)};
}

// The cast to a pointer gives null for an exception of another type, and the result is then empty.
// The exception must come in by reference, or its real type would be lost.
QString textEroare(const std::exception& e) {
    if (const auto* b = dynamic_cast<const EroareBd*>(&e)) return b->sql;
    return {};
}
}  // namespace

frmDelegati::frmDelegati(QWidget* parent) : FereastraLista(QSize(911, 703), parent) {
    setObjectName(QStringLiteral("frmDelegati"));
    setWindowTitle(QStringLiteral("Lista Delegati"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    auto* l = new QHBoxLayout(pctBackground);
    auto* stanga = new QVBoxLayout;
    auto* dreapta = new QVBoxLayout;
    l->addLayout(stanga, 5);
    l->addLayout(dreapta, 4);

    lblClienti = new QLabel(QStringLiteral("Lista Clienti:"), pctBackground);
    grdClienti = new QTableWidget(pctBackground);
    grdClienti->setObjectName(QStringLiteral("grdClienti"));
    stanga->addWidget(lblClienti);
    stanga->addWidget(grdClienti, 1);

    lblDelegati = new QLabel(QStringLiteral("Lista delegati:"), pctBackground);
    lblDelegati->setObjectName(QStringLiteral("lblDelegati"));
    grdDelegati = new QTableWidget(pctBackground);
    grdDelegati->setObjectName(QStringLiteral("grdDelegati"));
    dreapta->addWidget(lblDelegati);
    dreapta->addWidget(grdDelegati, 1);

    fraDelegat = new QGroupBox(QStringLiteral("Date delegat"), pctBackground);
    auto* g = new QGridLayout(fraDelegat);
    // Each box is a child of fraDelegat, the container compared with m_formular, and sends its
    // events to eventFilter(), where its text is rewritten when the operator leaves it.
    auto caseta = [this](const char* nume, int lungime) {
        auto* t = new QLineEdit(fraDelegat);
        t->setObjectName(QString::fromLatin1(nume));
        t->setMaxLength(lungime);
        t->installEventFilter(this);
        return t;
    };
    txtNume = caseta("txtNume", 50);
    txtBISerie = caseta("txtBISerie", 5);
    txtBINumar = caseta("txtBINumar", 15);
    txtMijlocTransport = caseta("txtMijlocTransport", 20);
    g->addWidget(new QLabel(QStringLiteral("Nume"), fraDelegat), 0, 0);
    g->addWidget(txtNume, 0, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Serie CI"), fraDelegat), 1, 0);
    g->addWidget(txtBISerie, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Numar CI"), fraDelegat), 1, 2);
    g->addWidget(txtBINumar, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Mijloc transport"), fraDelegat), 2, 0);
    g->addWidget(txtMijlocTransport, 2, 1, 1, 3);
    auto* butoane = new QHBoxLayout;
    cmdAdauga = new QPushButton(captionAdauga, fraDelegat);
    cmdAdauga->setObjectName(QStringLiteral("cmdAdauga"));
    cmdAnuleaza = new QPushButton(QStringLiteral("A&nuleaza modificare"), fraDelegat);
    cmdAnuleaza->setObjectName(QStringLiteral("cmdAnuleaza"));
    cmdSterge = new QPushButton(QStringLiteral("&Sterge"), fraDelegat);
    cmdSterge->setObjectName(QStringLiteral("cmdSterge"));
    for (QPushButton* b : {cmdAdauga, cmdAnuleaza, cmdSterge}) butoane->addWidget(b);
    g->addLayout(butoane, 3, 0, 1, 4);
    cmdDelegatGlobal = new QPushButton(QStringLiteral("&Considera Delegat Global"), fraDelegat);
    cmdDelegatGlobal->setObjectName(QStringLiteral("cmdDelegatGlobal"));
    cmdDelegatGlobal->setToolTip(
        QStringLiteral("Considera delegatul selectat ca global = vizibil la facturare pentru toti clientii"));
    g->addWidget(cmdDelegatGlobal, 4, 0, 1, 4);
    dreapta->addWidget(fraDelegat);

    lblGlobali = new QLabel(QStringLiteral("Lista Delegati globali:"), pctBackground);
    grdDelegatiGlobali = new QTableWidget(pctBackground);
    grdDelegatiGlobali->setObjectName(QStringLiteral("grdDelegatiGlobali"));
    cmdStergeGlobal = new QPushButton(QStringLiteral("Sterge delegat &global"), pctBackground);
    cmdStergeGlobal->setObjectName(QStringLiteral("cmdStergeGlobal"));
    dreapta->addWidget(lblGlobali);
    dreapta->addWidget(grdDelegatiGlobali, 1);
    dreapta->addWidget(cmdStergeGlobal, 0, Qt::AlignRight);

    for (QTableWidget* t : {grdClienti, grdDelegati, grdDelegatiGlobali}) {
        modGeneral::pregatesteGrila(t);
        modGeneral::conecteazaSortare(t, true);
    }
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

    // Covers moves by keyboard as well as by mouse. Going from row 3 to row 4 loads new delegates;
    // going to another column of row 3 does not. The flag silences it while incarcaClienti()
    // refills the grid, since the current row can then change without a choice by the operator.
    connect(grdClienti, &QTableWidget::currentCellChanged, this, [this](int rand, int, int randAnterior, int) {
        if (!m_seIncarca && rand != randAnterior) incarcaDelegati();
    });
    // A click on the row that is already current does not change the row, so the handler above
    // stays quiet; this one reloads that client's delegates.
    connect(grdClienti, &QTableWidget::cellClicked, this, [this] {
        if (!m_seIncarca) incarcaDelegati();
    });
    connect(grdDelegati, &QTableWidget::cellClicked, this, [this] { grdDelegati_Click(); });
    connect(cmdAdauga, &QPushButton::clicked, this, [this] { cmdAdauga_Click(); });
    // The question about unsaved text belongs to the button; cmdAnuleaza_Click() itself is also
    // the silent reset used by incarcaDelegati().
    connect(cmdAnuleaza, &QPushButton::clicked, this, [this] {
        if (controale::poateRenunta(fraDelegat, m_formular)) cmdAnuleaza_Click();
    });
    connect(cmdSterge, &QPushButton::clicked, this, [this] { cmdSterge_Click(); });
    connect(cmdDelegatGlobal, &QPushButton::clicked, this, [this] { cmdDelegatGlobal_Click(); });
    connect(cmdStergeGlobal, &QPushButton::clicked, this, [this] { cmdStergeGlobal_Click(); });

    // Form_Load
    incarcaClienti();
    // Needs the client grid filled first, and has to be called explicitly because the row handler
    // was muted during that load.
    incarcaDelegati();
    incarcaDelegatiGlobali();
    for (QTableWidget* t : {grdClienti, grdDelegati, grdDelegatiGlobali}) modMouseWheel::ataseazaRotita(t);
    modGeneral::aplicaObiceiuriTastatura(this);
}

frmDelegati::~frmDelegati() {
    for (QTableWidget* t : {grdClienti, grdDelegati, grdDelegatiGlobali}) modMouseWheel::detaseazaRotita(t);
}

// Gives an empty text both for no current row and for a cell without an item, so callers test one
// value for "nothing selected".
QString frmDelegati::celulaCurenta(const QTableWidget* g, int coloana) {
    const int r = g->currentRow();
    if (r < 0 || r >= g->rowCount()) return {};
    const QTableWidgetItem* it = g->item(r, coloana);
    return it ? it->text() : QString();
}

// A row without a name counts as no row, which also rules out a blank row in an otherwise empty
// grid.
bool frmDelegati::areRandCuNume(const QTableWidget* g) { return !celulaCurenta(g, 0).isEmpty(); }

// Runs after a load that worked and after one that failed, so headers and widths hold on an
// emptied grid too. Five columns must exist before the five captions and widths are applied.
void frmDelegati::pregatesteGrilaDelegati(QTableWidget* g) {
    if (g->columnCount() < 5) g->setColumnCount(5);
    modGeneral::coloreazaRanduri(g);
    modGeneral::seteazaFormatAntet(g, formatDelegati);
    modGeneral::seteazaLatimiColoane(g, latimiDelegati);
}

// Replacing the rows can move the current cell, and the row handler would then query delegates for
// a half-filled grid. m_seIncarca stays set until the columns are done; a std::exception from the
// query is caught inside, so the flag is cleared then too. Callers load the delegates themselves
// afterwards.
void frmDelegati::incarcaClienti() {
    m_seIncarca = true;
    try {
        modGeneral::incarcaGrila(grdClienti, modClienti::listaClientiDelegati(), 5, celuleClient);
    } catch (const std::exception& e) {
        modGeneral::golesteGrila(grdClienti);
        modErrorHandling::raporteaza(QStringLiteral("Eroare incarcare lista clienti: "), e,
                                     QStringLiteral("Delegati clienti"), QString());
    }
    if (grdClienti->columnCount() < 5) grdClienti->setColumnCount(5);
    modGeneral::coloreazaRanduri(grdClienti);
    modGeneral::seteazaFormatAntet(grdClienti, QStringLiteral("<Denumire|<CIF|<Nr Reg Com|<Sediul|"));
    modGeneral::seteazaLatimiColoane(grdClienti, {2400, 1300, 1100, 2250, 0});
    m_seIncarca = false;
}

void frmDelegati::incarcaDelegati() {
    // The boxes may hold a delegate of the client shown before, so they are emptied and the mode
    // goes back to adding before other rows arrive.
    cmdAnuleaza_Click();
    // The neutral title comes first: if the query fails, the previous client's name does not stay
    // above an empty grid.
    lblDelegati->setText(QStringLiteral("Lista delegati:"));
    // With several rows a client without a name is accepted; a single row needs a name, to tell a
    // real client from a blank row. Three rows with a nameless client of id 12 current load its
    // delegates; one blank row loads nothing.
    const bool areClient = grdClienti->rowCount() > 1 || areRandCuNume(grdClienti);
    const QString idClient = celulaCurenta(grdClienti, coloanaId);
    try {
        if (areClient && !idClient.isEmpty()) {
            modGeneral::incarcaGrila(grdDelegati, modClienti::listaDelegatiClient(idClient.toInt()), 5, celuleDelegat);
            lblDelegati->setText(QStringLiteral("Lista delegati pentru ") + celulaCurenta(grdClienti, 0) +
                                 QStringLiteral(":"));
        } else {
            grdDelegati->setColumnCount(5);
            modGeneral::golesteGrila(grdDelegati);
        }
    } catch (const std::exception& e) {
        modGeneral::golesteGrila(grdDelegati);
        modErrorHandling::raporteaza(QStringLiteral("Eroare cautare delegati: "), e,
                                     QStringLiteral("Delegati incarcare"), QStringLiteral("id client: ") + idClient);
    }
    pregatesteGrilaDelegati(grdDelegati);
    Form_Activate();
}

void frmDelegati::incarcaDelegatiGlobali() {
    try {
        modGeneral::incarcaGrila(grdDelegatiGlobali, modClienti::listaDelegatiGlobali(), 5, celuleDelegat);
    } catch (const std::exception& e) {
        modGeneral::golesteGrila(grdDelegatiGlobali);
        modErrorHandling::raporteaza(QStringLiteral("Eroare cautare delegati: "), e, QStringLiteral("Delegati globali"),
                                     QString());
    }
    pregatesteGrilaDelegati(grdDelegatiGlobali);
    Form_Activate();
}

bool frmDelegati::existaDelegat(int id) { return modClienti::existaDelegat(id); }

void frmDelegati::Form_Activate() {
    for (QTableWidget* t : {grdClienti, grdDelegati, grdDelegatiGlobali})
        if (t->isVisible() && t->currentRow() == 0) t->selectRow(0);
}

void frmDelegati::cmdRefresh_Click() {
    incarcaClienti();
    incarcaDelegati();
    incarcaDelegatiGlobali();
    Form_Activate();
}

bool frmDelegati::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        const Qt::FocusReason motiv = static_cast<QFocusEvent*>(e)->reason();
        // Switching to another window or opening a context menu also takes the focus, but the
        // operator has not left the box; rewriting then would change the text in mid-edit and move
        // the cursor.
        if (motiv != Qt::ActiveWindowFocusReason && motiv != Qt::PopupFocusReason) {
            if (o == txtNume)
                txtNume->setText(modGeneral::schimbaMajuscule(txtNume->text(), QStringLiteral("title")));
            else if (auto* t = qobject_cast<QLineEdit*>(o);
                     t && (t == txtBISerie || t == txtBINumar || t == txtMijlocTransport))
                t->setText(modGeneral::schimbaMajuscule(t->text(), QStringLiteral("upper")));
        }
    }
    return FereastraLista::eventFilter(o, e);
}

void frmDelegati::grdDelegati_Click() {
    if (!areRandCuNume(grdDelegati)) return;
    txtNume->setText(celulaCurenta(grdDelegati, 0));
    txtBISerie->setText(celulaCurenta(grdDelegati, 1));
    txtBINumar->setText(celulaCurenta(grdDelegati, 2));
    txtMijlocTransport->setText(celulaCurenta(grdDelegati, 3));
    m_modificare = true;
    cmdAdauga->setText(captionModifica);
    txtNume->setFocus();
    // Taken after the boxes are filled, so closing without a change asks nothing; taken earlier,
    // the loaded values would count as edits.
    m_formular = controale::valoriControale(fraDelegat);
}

// Resets without asking and without touching the grids. The snapshot of the empty boxes is the new
// starting point, so text typed for a new delegate counts as a change.
void frmDelegati::cmdAnuleaza_Click() {
    for (QLineEdit* t : {txtNume, txtBISerie, txtBINumar, txtMijlocTransport}) t->clear();
    m_modificare = false;
    cmdAdauga->setText(captionAdauga);
    m_formular = controale::valoriControale(fraDelegat);
}

// Esc and the close button of a QDialog end here. Returning without the base call keeps the window
// open with the typed text.
void frmDelegati::reject() {
    if (!controale::poateRenunta(fraDelegat, m_formular)) return;
    FereastraLista::reject();
}

// The mode is read once at the start. Messages about missing data return early and keep the typed
// text; after a save the reload empties the boxes and goes back to adding.
void frmDelegati::cmdAdauga_Click() {
    const bool adaugare = !m_modificare;
    DateDelegat d;
    d.nume = txtNume->text();
    d.biseria = txtBISerie->text();
    d.binumar = txtBINumar->text();
    d.mijloctransport = txtMijlocTransport->text();
    try {
        if (adaugare) {
            if (!areRandCuNume(grdClienti) || celulaCurenta(grdClienti, coloanaId).isEmpty()) {
                mesaje::arata(
                    QStringLiteral("Delegatii sunt memorati corespunzator clientilor. Trebuie sa aveti un client si "
                                   "sa-l selectati pentru a adauga/modifica un delegat"),
                    mesaje::Butoane::Ok, mesaje::Icon::Informatie);
                return;
            }
            if (d.nume.isEmpty()) {
                mesaje::arata(QStringLiteral("Nu ati completat numele delegatului"), mesaje::Butoane::Ok,
                              mesaje::Icon::Informatie);
                txtNume->setFocus();
                return;
            }
            modClienti::adaugaDelegat(celulaCurenta(grdClienti, coloanaId).toInt(), d);
        } else {
            if (!areRandCuNume(grdDelegati) || celulaCurenta(grdDelegati, coloanaId).isEmpty()) {
                mesaje::arata(QStringLiteral("Trebuie sa selectati un delegat pentru a-i modifica datele"),
                              mesaje::Butoane::Ok, mesaje::Icon::Informatie);
                return;
            }
            // a delegate without a name would read as "no delegate" on documents
            if (d.nume.trimmed().isEmpty()) {
                mesaje::arata(QStringLiteral("Nu ati completat numele delegatului"), mesaje::Butoane::Ok,
                              mesaje::Icon::Informatie);
                txtNume->setFocus();
                return;
            }
            const int id = celulaCurenta(grdDelegati, coloanaId).toInt();
            // The delegate may have been deleted on another workstation since the grid was loaded.
            // After the message the code still reaches the reload below, which takes the row out
            // of the grid.
            if (existaDelegat(id))
                modClienti::modificaDelegat(id, d);
            else
                mesaje::arata(QStringLiteral("Delegatul nu mai exista in baza de date!"), mesaje::Butoane::Ok,
                              mesaje::Icon::Informatie);
        }
    } catch (const std::exception& e) {
        // The caption still names the failed operation, because the reset to "Adauga" comes with
        // the reload, which the return skips. For an EroareBd the report also carries its SQL
        // text.
        modErrorHandling::raporteaza(
            adaugare ? QStringLiteral("Eroare adaugare delegat: ") : QStringLiteral("Eroare modificare delegat: "), e,
            QStringLiteral("Delegati ") + cmdAdauga->text() + QStringLiteral(":"),
            QStringLiteral("sqlstr: ") + textEroare(e));
        return;
    }
    incarcaDelegati();
    // the editor's list offers the delegate as saved; what its document shows stays (a paper not typed there is the
    // list's)
    socluri::principala().incarcaDelegati();
}

void frmDelegati::cmdSterge_Click() {
    if (!areRandCuNume(grdDelegati) || celulaCurenta(grdDelegati, coloanaId).isEmpty()) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati un delegat pentru a-l sterge"), mesaje::Butoane::Ok,
                      mesaje::Icon::Informatie);
        return;
    }
    const int id = celulaCurenta(grdDelegati, coloanaId).toInt();
    if (mesaje::intreabaImplicitNu(QStringLiteral("Confirmati stergerea delegatului ") + txtNume->text() +
                                   QStringLiteral(" ?")) == mesaje::Yes) {
        try {
            // An empty text means the delegate was deleted; otherwise it is the reason for the
            // refusal, shown as it is.
            const QString refuz = modClienti::stergeDelegat(id);
            if (!refuz.isEmpty()) {
                mesaje::arata(refuz, mesaje::Butoane::Ok, mesaje::Icon::Critic);
                return;
            }
        } catch (const std::exception& e) {
            modErrorHandling::raporteaza(QStringLiteral("Eroare stergere delegat: "), e,
                                         QStringLiteral("Delegati sterge"),
                                         QStringLiteral("id delegat: ") + QString::number(id));
            return;
        }
    }
    // A deleted delegate may also have been in the global list, so both grids are read again.
    incarcaDelegati();
    incarcaDelegatiGlobali();
}

void frmDelegati::cmdDelegatGlobal_Click() {
    if (!areRandCuNume(grdDelegati) || celulaCurenta(grdDelegati, coloanaId).isEmpty()) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati un delegat pentru a-l considera global"),
                      mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        return;
    }
    const int id = celulaCurenta(grdDelegati, coloanaId).toInt();
    try {
        // Both branches go on to reload the global list and the main window's delegates; a missing
        // delegate also needs the client's own grid read again.
        if (existaDelegat(id)) {
            modClienti::seteazaDelegatGlobal(id, true);
        } else {
            mesaje::arata(QStringLiteral("Delegatul nu mai exista in baza de date!"), mesaje::Butoane::Ok,
                          mesaje::Icon::Informatie);
            incarcaDelegati();
        }
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare modificare delegat: "), e,
                                     QStringLiteral("Delegati global"),
                                     QStringLiteral("id delegat: ") + QString::number(id));
        return;
    }
    incarcaDelegatiGlobali();
    socluri::principala().incarcaDelegati();
}

void frmDelegati::cmdStergeGlobal_Click() {
    // The check is on the id and not on the name as in the other grid: the blank row has an id but
    // no name, and it has to get as far as its own message below.
    const QString idText = celulaCurenta(grdDelegatiGlobali, coloanaId).trimmed();
    if (idText.isEmpty()) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati un delegat global pentru a-l sterge"), mesaje::Butoane::Ok,
                      mesaje::Icon::Informatie);
        return;
    }
    const int id = idText.toInt();
    try {
        // the blank row stands for "no delegate" on every client's documents: it stays global
        if (modClienti::esteDelegatGol(id)) {
            mesaje::arata(
                QStringLiteral("Randul gol inseamna \"fara delegat\" pe documentele tuturor clientilor si ramane "
                               "in lista delegatilor globali!"),
                mesaje::Butoane::Ok, mesaje::Icon::Informatie);
            return;
        }
        // Just the flag is cleared and the record stays with its client, so grdDelegati, which has
        // no column for the flag, needs no reload.
        modClienti::seteazaDelegatGlobal(id, false);
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare modificare delegat: "), e,
                                     QStringLiteral("Delegati global"), QStringLiteral("id delegat: ") + idText);
        return;
    }
    mesaje::arata(
        QStringLiteral("Delegatul selectat nu mai este considerat global. El a ramas inregistrat la clientul la care "
                       "a fost adaugat initial"),
        mesaje::Butoane::Ok, mesaje::Icon::Informatie);
    incarcaDelegatiGlobali();
}

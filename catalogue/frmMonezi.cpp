/*
 * Lists the stored currencies with their rates and lets the operator add, change or delete one, or
 * download the bank's rates. The window is at rest, adding or changing, as told by m_modAdaugare
 * and m_modModificare, and laRepaus leads back from both. Change and delete work on the grid's
 * current row, read through celula, so the row must be current before they run. After a write the
 * session's currency is initialised again and the grid reloaded, and when the window closes exec
 * tells the editor to take the new values.
 */
#include "catalogue/frmMonezi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>
#include "catalogue/modCursBNR.h"
#include "catalogue/modMonezi.h"
#include "core/bazadate.h"
#include "core/clepsidra.h"
#include "core/globale.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "ui/grila.h"
#include "ui/socluri.h"
#include "ui/tastatura.h"

using mesaje::Butoane;
using mesaje::Icon;

namespace {
const QString frameRepaus = QStringLiteral("Moneda selectata:");
const QString renunta = QStringLiteral("Renunta");
const QString adauga = QStringLiteral("&Adauga");
const QString modifica = QStringLiteral("&Modifica");
}  // namespace

frmMonezi::frmMonezi(QWidget* parent) : FereastraLista(QSize(520, 430), parent) {
    setObjectName(QStringLiteral("frmMonezi"));
    setWindowTitle(QStringLiteral("Curs Valutar"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    auto* l = new QVBoxLayout(pctBackground);
    lblInfoConexiune = new QLabel(pctBackground);
    lblInfoConexiune->setObjectName(QStringLiteral("lblInfoConexiune"));
    lblInfoConexiune->setAlignment(Qt::AlignCenter);
    lblInfoConexiune->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    l->addWidget(lblInfoConexiune);

    auto* h = new QHBoxLayout;
    l->addLayout(h, 1);
    grdMonezi = new QTableWidget(pctBackground);
    grdMonezi->setObjectName(QStringLiteral("grdMonezi"));
    modGeneral::pregatesteGrila(grdMonezi);
    h->addWidget(grdMonezi, 3);

    auto* dreapta = new QVBoxLayout;
    h->addLayout(dreapta, 2);
    frameMoneda = new QGroupBox(frameRepaus, pctBackground);
    frameMoneda->setObjectName(QStringLiteral("frameMoneda"));
    auto* g = new QGridLayout(frameMoneda);
    txtMoneda = new QLineEdit(frameMoneda);
    txtMoneda->setObjectName(QStringLiteral("txtMoneda"));
    txtMoneda->setMaxLength(3);
    txtMoneda->setReadOnly(true);
    cmbMoneda = new QComboBox(frameMoneda);
    cmbMoneda->setObjectName(QStringLiteral("cmbMoneda"));
    cmbMoneda->hide();
    txtCurs = new QLineEdit(frameMoneda);
    txtCurs->setObjectName(QStringLiteral("txtCurs"));
    txtCurs->setMaxLength(13);
    // Accepts digits with at most one comma or point and no sign. An empty box or a plain zero
    // still passes here, so cmdSalvare_Click checks for a positive rate itself.
    txtCurs->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*([.,][0-9]*)?")), txtCurs));
    txtCurs->installEventFilter(this);
    g->addWidget(new QLabel(QStringLiteral("Moneda:"), frameMoneda), 0, 0);
    g->addWidget(txtMoneda, 0, 1);
    g->addWidget(cmbMoneda, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Curs:"), frameMoneda), 1, 0);
    g->addWidget(txtCurs, 1, 1, 1, 2);
    dreapta->addWidget(frameMoneda);
    auto buton = [this](const QString& text, const char* nume) {
        auto* b = new QPushButton(text, pctBackground);
        b->setObjectName(QLatin1String(nume));
        b->setAutoDefault(false);
        return b;
    };
    cmdAdaug = buton(adauga, "cmdAdaug");
    cmdModif = buton(modifica, "cmdModif");
    cmdSterg = buton(QStringLiteral("S&terge"), "cmdSterg");
    cmdSalvare = buton(QStringLiteral("&Salveaza"), "cmdSalvare");
    for (QPushButton* b : {cmdAdaug, cmdModif, cmdSterg, cmdSalvare}) dreapta->addWidget(b);
    dreapta->addStretch(1);
    cmdBNR = buton(QStringLiteral("&Preluare curs BNR, acum !"), "cmdBNR");
    chkPreluareMonezileMele = new QCheckBox(QStringLiteral("&doar monezile mele"), pctBackground);
    chkPreluareMonezileMele->setObjectName(QStringLiteral("chkPreluareMonezileMele"));
    chkPreluareMonezileMele->setChecked(true);
    dreapta->addWidget(cmdBNR);
    dreapta->addWidget(chkPreluareMonezileMele);

    connect(grdMonezi, &QTableWidget::cellClicked, this, [this] {
        if (!m_modAdaugare && !m_modModificare) copiazaRandSelectat();
    });
    // Qt emits activated for the operator's choice and not for changes made by code, so refilling
    // the box in incarcaComboMonezi does not copy anything into the fields.
    connect(cmbMoneda, &QComboBox::activated, this, [this] { cmbMoneda_Click(); });
    connect(cmdAdaug, &QPushButton::clicked, this, [this] { cmdAdaug_Click(); });
    connect(cmdModif, &QPushButton::clicked, this, [this] { cmdModif_Click(); });
    connect(cmdSterg, &QPushButton::clicked, this, [this] { cmdSterg_Click(); });
    connect(cmdSalvare, &QPushButton::clicked, this, [this] { cmdSalvare_Click(); });
    connect(cmdBNR, &QPushButton::clicked, this, [this] { cmdBNR_Click(); });

    // Form_Load
    cmdSalvare->setEnabled(false);
    txtCurs->setEnabled(false);
    txtMoneda->setEnabled(false);
    // The order matters: the table sets the current row that copiazaRandSelectat reads, and
    // incarcaComboMonezi compares against the codes already in the table.
    incarcaMoneziTabel();
    copiazaRandSelectat();
    incarcaComboMonezi();
    lblInfoConexiune->setText(sesiune().conectatInternet() ? QString()
                                                           : QStringLiteral("Nu exista conexiune valida la internet!"));
    modMouseWheel::ataseazaRotita(grdMonezi);
    modGeneral::aplicaObiceiuriTastatura(this);
}

int frmMonezi::exec() {
    const int r = FereastraLista::exec();
    // The editor takes the currencies and rates as they are now. Here, once the window's loop ended, in the action that
    // opened it: a failure (a lost link) is told once for that action, the document in the editor staying as it is. Not
    // at the window's destruction, where a failure could not be told and would end the program.
    modErrorHandling::incearca(
        QStringLiteral("frmMonezi.exec"), [] { socluri::editor().moneziSchimbate(); },
        QStringLiteral("Eroare incarcare monede pe documentul curent: "));
    return r;
}

frmMonezi::~frmMonezi() { modMouseWheel::detaseazaRotita(grdMonezi); }

bool frmMonezi::blocateDeDocument(const InterfataMain::StareEditor& e) {
    return e.documentCuLinii || e.document != InterfataMain::StareEditor::Document::Liber;
}

bool frmMonezi::blocateDeDocument() { return blocateDeDocument(socluri::principala().stareEditor()); }

// Gives an empty text when there is no current row or the cell does not exist. Callers take an
// empty text as "nothing selected", and an id read from it becomes 0.
QString frmMonezi::celula(int coloana) const {
    const int r = grdMonezi->currentRow();
    const QTableWidgetItem* it = r >= 0 ? grdMonezi->item(r, coloana) : nullptr;
    return it ? it->text() : QString();
}

// A failed read is reported here and not passed on. The grid is then left empty but still gets its
// three columns and headings. The ID column has width 0: the operator does not see it, yet
// celula(2) and selecteazaMonedaCrt read the currency's id from it.
void frmMonezi::incarcaMoneziTabel() {
    try {
        modGeneral::incarcaGrila(grdMonezi, modCursBNR::listaMonezi(), 3, [](const modCursBNR::RandMoneda& m) {
            return QStringList{m.nume, modGeneral::textCelula(m.curs), QString::number(m.id)};
        });
    } catch (const std::exception& e) {
        modGeneral::golesteGrila(grdMonezi);
        modErrorHandling::raporteaza(QStringLiteral("Eroare incarcare monede: "), e,
                                     QStringLiteral("incarcaMoneziTabel"), {});
    }
    if (grdMonezi->columnCount() < 3) grdMonezi->setColumnCount(3);
    modGeneral::coloreazaRanduri(grdMonezi);
    modGeneral::seteazaFormatAntet(grdMonezi, QStringLiteral("<Denumire moneda|>Curs schimb|ID"));
    modGeneral::seteazaLatimiColoane(grdMonezi, {2200, 1400, 0});
    selecteazaMonedaCrt();
}

// Looks for the working currency by its id in the hidden column and makes that row the current
// one, which is what celula reads afterwards. When the currency is not in the table, the current
// cell is left as it was.
void frmMonezi::selecteazaMonedaCrt() {
    for (int r = 0; r < grdMonezi->rowCount(); ++r) {
        const QTableWidgetItem* it = grdMonezi->item(r, 2);
        if (it && it->text() == QString::number(sesiune().idMonedaCurenta())) {
            grdMonezi->setCurrentCell(r, 0);
            grdMonezi->selectRow(r);
            grdMonezi->scrollToItem(grdMonezi->item(r, 0), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}

void frmMonezi::copiazaRandSelectat() {
    txtMoneda->setText(celula(0));
    txtCurs->setText(celula(1));
}

// Passes the codes already in the grid to coduriAdaugabile and offers what comes back. The index
// is set to -1 at the end because Qt selects the first entry by itself, and a new currency has to
// be picked on purpose.
void frmMonezi::incarcaComboMonezi() {
    QStringList existente;
    for (int r = 0; r < grdMonezi->rowCount(); ++r)
        if (const QTableWidgetItem* it = grdMonezi->item(r, 0)) existente << it->text();
    cmbMoneda->clear();
    cmbMoneda->addItems(modMonezi::coduriAdaugabile(existente));
    cmbMoneda->setCurrentIndex(-1);
}

// The way out of adding and changing, both after a cancel and after a save. It does not touch the
// text in the boxes, so its callers follow it with copiazaRandSelectat to show the current row
// again.
void frmMonezi::laRepaus() {
    m_modAdaugare = m_modModificare = false;
    cmdAdaug->setText(adauga);
    cmdModif->setText(modifica);
    frameMoneda->setTitle(frameRepaus);
    cmdSalvare->setEnabled(false);
    txtCurs->setEnabled(false);
    txtMoneda->setEnabled(false);
    txtMoneda->show();
    cmbMoneda->hide();
    for (QPushButton* b : {cmdSterg, cmdAdaug, cmdModif}) b->setEnabled(true);
}

// The same button starts adding and, once its text reads "Renunta", cancels it. The flag tells the
// two presses apart.
void frmMonezi::cmdAdaug_Click() {
    if (m_modAdaugare) {
        laRepaus();
        copiazaRandSelectat();
        return;
    }
    m_modAdaugare = true;
    cmdAdaug->setText(renunta);
    frameMoneda->setTitle(QStringLiteral("Adauga moneda"));
    txtCurs->setEnabled(true);
    txtMoneda->setEnabled(true);
    txtCurs->clear();
    txtMoneda->clear();
    incarcaComboMonezi();
    // The hidden text box stays in use: cmbMoneda_Click writes the chosen code into it and
    // cmdSalvare_Click reads the code from there, not from the combo.
    txtMoneda->hide();
    cmbMoneda->show();
    cmbMoneda->setFocus();
    cmdSterg->setEnabled(false);
    cmdModif->setEnabled(false);
    cmdSalvare->setEnabled(true);
}

void frmMonezi::cmbMoneda_Click() {
    const QString cod = cmbMoneda->currentText();
    txtMoneda->setText(cod);
    // The rate is filled in only if a rates document is loaded and has this code. Otherwise the
    // box keeps what it held and the operator types the rate.
    if (const auto& doc = modCursBNR::documentCursuri()) {
        for (const modCursBNR::CursValuta& c : doc->cursuri)
            if (c.moneda == cod) txtCurs->setText(QString::number(c.curs, 'g', 15));
    }
    if (txtCurs->isEnabled()) txtCurs->setFocus();
}

void frmMonezi::cmdModif_Click() {
    if (m_modModificare) {
        laRepaus();
        copiazaRandSelectat();
        return;
    }
    const QString cod = celula(0);
    if (cod.isEmpty()) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati o moneda pentru a o modifica"), Butoane::Ok, Icon::Atentie);
        return;
    }
    // RON is refused by its code here and again in cmdSterg_Click, so its rate cannot be typed
    // over and its row cannot be deleted from this window.
    if (cod == QLatin1String("RON")) {
        mesaje::arata(QStringLiteral("Nu se poate modifica cursul monezii RON!"), Butoane::Ok, Icon::Atentie);
        return;
    }
    m_modModificare = true;
    cmdModif->setText(renunta);
    frameMoneda->setTitle(QStringLiteral("Modifica moneda"));
    txtCurs->setEnabled(true);
    txtCurs->setFocus();
    cmdSalvare->setEnabled(true);
    cmdSterg->setEnabled(false);
    cmdAdaug->setEnabled(false);
}

void frmMonezi::txtCurs_LostFocus() { txtCurs->setText(modMonezi::normalizeazaCurs(txtCurs->text())); }

// Normalises the rate when its box loses focus. The event is then passed on, because the line edit
// needs it for its own work.
bool frmMonezi::eventFilter(QObject* o, QEvent* e) {
    if (o == txtCurs && e->type() == QEvent::FocusOut) txtCurs_LostFocus();
    return FereastraLista::eventFilter(o, e);
}

void frmMonezi::cmdSalvare_Click() {
    // Normalising here as well means the value parsed below does not depend on the box having lost
    // focus first.
    txtCurs_LostFocus();
    // The rounding comes before the test, so the value tested is the one that gets stored. A typed
    // 0.00004 becomes 0 and is refused, while 0.00006 becomes 0.0001 and is accepted.
    const double curs = modGeneral::rotunjeste(modGeneral::numarDinInceput(txtCurs->text()), 4);
    if (!(curs > 0)) {
        mesaje::arata(QStringLiteral("Valoare curs incorecta!"), Butoane::Ok, Icon::Critic);
        return;
    }
    const bool modificare = m_modModificare;
    const int id = celula(2).toInt();
    const QString cod = txtMoneda->text().trimmed().toUpper();
    if (m_modAdaugare && cod.isEmpty()) {
        // A currency without a code could never be chosen again by name.
        mesaje::arata(QStringLiteral("Trebuie sa selectati moneda pe care doriti sa o adaugati!"), Butoane::Ok,
                      Icon::Atentie);
        return;
    }
    modErrorHandling::incearca(
        QStringLiteral("Salvare moneda"),
        [&] {
            bool scris = false;
            if (modificare) {
                modMonezi::modificaCurs(id, curs);
                scris = true;
            } else if (modMonezi::existaMoneda(cod) || !modMonezi::adaugaMoneda(cod, curs)) {
                mesaje::arata(QStringLiteral("Mai exista o moneda cu acelasi nume!"), Butoane::Ok, Icon::Critic);
            } else {
                scris = true;
            }
            // The session is initialised again only after a real write, not after a refused
            // duplicate. The editor is told about a changed rate only when it is the working
            // currency's; a newly added currency does not concern it yet.
            if (scris) {
                modCursBNR::initializeazaMonedaCurenta();
                if (modificare && id == sesiune().idMonedaCurenta()) socluri::editor().produsSchimbat();
            }
        },
        QStringLiteral("Eroare salvare moneda: "), Icon::Critic, QStringLiteral("moneda: ") + cod);
    // Runs after success, refusal and error alike. The window goes back to rest and the grid is
    // read again, so values typed for a save that failed are replaced by the stored ones.
    laRepaus();
    incarcaMoneziTabel();
    copiazaRandSelectat();
}

void frmMonezi::cmdSterg_Click() {
    const QString cod = celula(0);
    const int id = celula(2).toInt();
    if (cod.isEmpty() || celula(2).isEmpty()) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati moneda care doriti sa o stergeti!"), Butoane::Ok,
                      Icon::Atentie);
        return;
    }
    // The refusals that need no query come first: the working currency, RON, then the currency of
    // the document in the editor. Whether invoices or products use it is asked of the database
    // after these.
    if (id == sesiune().idMonedaCurenta()) {
        mesaje::arata(QStringLiteral("Nu se poate sterge moneda curenta!"), Butoane::Ok, Icon::Atentie);
        return;
    }
    if (cod == QLatin1String("RON")) {
        mesaje::arata(QStringLiteral("Nu se poate sterge moneda RON!"), Butoane::Ok, Icon::Atentie);
        return;
    }
    // the editor's document holds its prices in it: deleted, that document could never be registered
    if (const auto editor = socluri::editor().stare(); editor && id == editor->idMonedaDocument) {
        mesaje::arata(QStringLiteral("Nu se poate sterge moneda ") + cod +
                          QStringLiteral(": documentul deschis in editor este in aceasta moneda!"),
                      Butoane::Ok, Icon::Atentie);
        return;
    }
    modErrorHandling::incearca(
        QStringLiteral("Sterge moneda"),
        [&] {
            const auto folosita = [&] {
                mesaje::arata(QStringLiteral("Exista facturi sau produse in moneda ") + cod +
                                  QStringLiteral(". Stergere interzisa!"),
                              Butoane::Ok, Icon::Atentie);
            };
            // The check before the question spares the operator from confirming a deletion that
            // would be refused. stergeMoneda still reports by its result whether it deleted the
            // row, so both answers have to be handled.
            if (modMonezi::esteMonedaFolosita(id)) return folosita();
            if (mesaje::intreabaImplicitNu(QStringLiteral("Sunteti sigur ca doriti stergerea monedei ") + cod +
                                           QLatin1Char('?')) != mesaje::Yes)
                return;
            // used since the check above (another desk): refused in the same words
            if (!modMonezi::stergeMoneda(id)) return folosita();
            incarcaMoneziTabel();
            modCursBNR::initializeazaMonedaCurenta();
        },
        QStringLiteral("Eroare stergere moneda: "), Icon::Critic, QStringLiteral("moneda: ") + cod);
    incarcaMoneziTabel();
    copiazaRandSelectat();
}

void frmMonezi::cmdBNR_Click() {
    {
        Clepsidra c;
        bool reusit = false;
        // The check box limits the download to the operator's own currencies. The RON rate is
        // reset after the download, and an error in that reset is reported under its own heading.
        modCursBNR::actualizeazaCursBNR(false, chkPreluareMonezileMele->isChecked(), false, reusit);
        modErrorHandling::incearca(
            QStringLiteral("cmdBNR"), [] { modCursBNR::reseteazaCursRON(); },
            QStringLiteral("Eroare actualizare curs RON: "));
    }
    incarcaMoneziTabel();
    copiazaRandSelectat();
}

// The grid is read first, then the session's currency, and the boxes are filled last because they
// copy the row that the reload made current.
void frmMonezi::cmdRefresh_Click() {
    incarcaMoneziTabel();
    modErrorHandling::incearca(
        QStringLiteral("cmdRefresh"), [] { modCursBNR::initializeazaMonedaCurenta(); },
        QStringLiteral("Eroare incarcare moneda curenta: "));
    copiazaRandSelectat();
}

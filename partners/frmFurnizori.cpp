/*
 * Shows the issuing firms in a grid and runs the commands on the selected row: add, modify,
 * delete, or make it the working firm. Rows carry their id as text in a last column of zero width,
 * and the commands turn the current row back into that id before acting. Switching and modifying
 * first consult a snapshot of the main window's editor, so a document in progress is not
 * disturbed. After the add or modify window, and after a delete, the grid is read again, which
 * also moves the selection, so the code that wants another row selected does it after the reload.
 */
#include "partners/frmFurnizori.h"
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "core/bazadate.h"
#include "core/cautari.h"
#include "core/clepsidra.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "partners/frmFurnizor.h"
#include "partners/modFurnizori.h"
#include "ui/comenzi.h"
#include "ui/grila.h"
#include "ui/interfatamain.h"
#include "ui/socluri.h"

namespace {
const QString mesajFaraDreptModificare =
    QStringLiteral("Modificarea datelor este protejata prin parola. Nu aveti dreptul sa modificati furnizorul!");
const QString mesajFaraDreptStergere =
    QStringLiteral("Stergerea datelor este protejata prin parola. Nu aveti dreptul sa stergeti furnizorul!");
}  // namespace

// ---- The main window's editor ----

namespace stareEditor {

InterfataMain::StareEditor stare() { return socluri::principala().stareEditor(); }

// Does nothing when there is no main window. The firm is selected first and the editor told of the
// VAT regime second, so the editor reacts with the new firm already in place.
void faFurnizorDeLucru(int idFurnizor) {
    if (!socluri::arePrincipala()) return;
    socluri::principala().selecteazaFurnizor(idFurnizor);
    socluri::editor().regimTvaSchimbat();
}

// Only builds the text and decides nothing: a state other than Incarcat, even a free editor, gets
// the wording about a new document with products. Callers must therefore test the state first. The
// flag picks the wording for switching the firm (true) or modifying it (false).
QString refuz(const InterfataMain::StareEditor& e, bool schimba) {
    // the words name what the editor holds: a stored document loaded, or a new one with lines (what to do, then)
    if (e.document == InterfataMain::StareEditor::Document::Incarcat)
        return schimba ? QStringLiteral("Nu se poate schimba furnizorul in timp ce modificati un document!")
                       : QStringLiteral("Nu se poate modifica furnizorul in timp ce modificati un document!");
    return schimba ? QStringLiteral(
                         "Nu se poate schimba furnizorul cat timp documentul nou din editor are produse! "
                         "Inregistrati sau anulati documentul, apoi schimbati furnizorul.")
                   : QStringLiteral(
                         "Nu se poate modifica furnizorul cat timp documentul nou din editor are produse! "
                         "Inregistrati sau anulati documentul, apoi modificati furnizorul.");
}

// Has three outcomes: a document that is not Liber refuses with a message, a free one holding
// lines, a client or operator data asks, and an empty one passes silently. A free document with
// lines is a question here, while cmdSelecteaza_Click refuses it outright.
bool poateSchimbaFurnizorul() {
    const InterfataMain::StareEditor e = stare();
    if (e.document != InterfataMain::StareEditor::Document::Liber) {
        mesaje::arata(refuz(e, true), mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return false;
    }
    // Anything but an explicit Yes counts as a refusal, so closing the question keeps the firm and
    // the entered data.
    if (e.documentCuLinii || e.clientAles || e.dateDeOperator)
        return mesaje::intreabaImplicitNu(
                   QStringLiteral("Schimbarea furnizorului duce la pierderea datelor de pe factura curenta. "
                                  "Doriti sa schimbati furnizorul?")) == mesaje::Yes;
    return true;
}

// Must run before the window is executed. The hooks are plain functions with nothing captured, so
// they do not depend on the lifetime of the list.
void ataseaza(frmFurnizor& f) {
    f.poateSchimbaFurnizorul = poateSchimbaFurnizorul;
    f.faFurnizorDeLucru = faFurnizorDeLucru;
}

}  // namespace stareEditor

// ---- The list ----

frmFurnizori::frmFurnizori(QWidget* parent) : FereastraLista(QSize(700, 430), parent) {
    setObjectName(QStringLiteral("frmFurnizori"));
    setWindowTitle(QStringLiteral("Lista Furnizori"));
    // CustomizeWindowHint drops the default title bar hints, leaving just those named here: a
    // title and a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* l = new QVBoxLayout(pctBackground);
    lblFurnizori = new QLabel(QStringLiteral("Lista furnizori:"), pctBackground);
    lblFurnizori->setObjectName(QStringLiteral("lblFurnizori"));
    QFont aldin = lblFurnizori->font();
    aldin.setBold(true);
    lblFurnizori->setFont(aldin);
    l->addWidget(lblFurnizori);
    grdFurnizori = new QTableWidget(pctBackground);
    grdFurnizori->setObjectName(QStringLiteral("grdFurnizori"));
    modGeneral::pregatesteGrila(grdFurnizori);
    modGeneral::conecteazaSortare(grdFurnizori, true);
    l->addWidget(grdFurnizori, 1);

    auto* jos = new QHBoxLayout;
    // Buttons join the row in the order of the calls below, so that order is also their order on
    // screen.
    auto buton = [&](const QString& text, const char* nume) {
        auto* b = new QPushButton(text, pctBackground);
        b->setObjectName(QString::fromLatin1(nume));
        b->setFont(aldin);
        // Push buttons in a QDialog are auto-default, so Enter pressed in the grid could click one
        // of them, even the delete.
        b->setAutoDefault(false);
        jos->addWidget(b);
        return b;
    };
    cmdAdauga = buton(QStringLiteral("&Adauga"), "cmdAdauga");
    cmdModifica = buton(QStringLiteral("&Modifica"), "cmdModifica");
    cmdSterge = buton(QStringLiteral("&Sterge"), "cmdSterge");
    cmdTiparireActe = buton(QStringLiteral("&Tipareste si exporta acte"), "cmdTiparireActe");
    cmdSelecteaza = buton(QStringLiteral("&Selecteaza furnizor curent"), "cmdSelecteaza");
    l->addLayout(jos);

    connect(cmdAdauga, &QPushButton::clicked, this, &frmFurnizori::cmdAdauga_Click);
    connect(cmdModifica, &QPushButton::clicked, this, &frmFurnizori::cmdModifica_Click);
    connect(cmdSterge, &QPushButton::clicked, this, &frmFurnizori::cmdSterge_Click);
    connect(cmdTiparireActe, &QPushButton::clicked, this, &frmFurnizori::cmdTiparireActe_Click);
    // until its window exists the button does nothing, so it says so instead
    if (!comenzi::fereastra(comenzi::TiparireActe)) {
        cmdTiparireActe->setEnabled(false);
        cmdTiparireActe->setToolTip(QStringLiteral("Tiparirea si exportul actelor nu sunt disponibile inca"));
    }
    connect(cmdSelecteaza, &QPushButton::clicked, this, &frmFurnizori::cmdSelecteaza_Click);
    // A row without a name is ignored here, so double clicking it does not bring up the message
    // asking for a selection.
    connect(grdFurnizori, &QTableWidget::cellDoubleClicked, this, [this](int rand, int) {
        if (rand >= 0 && !denumireSelectata().isEmpty()) cmdModifica_Click();
    });

    // The load calls activeaza only when it finds the working firm's row. The separate call after
    // it sets the buttons by the user's rights in the other cases too.
    incarcaFurnizori();
    activeaza();
    modMouseWheel::ataseazaRotita(grdFurnizori);
}

// Detached in the destructor body, while the grid still exists: child widgets are deleted later,
// by the base class.
frmFurnizori::~frmFurnizori() { modMouseWheel::detaseazaRotita(grdFurnizori); }

void frmFurnizori::incarcaFurnizori() {
    const bool incarcat = modErrorHandling::incearca(
        QStringLiteral("incarcaFurnizori"),
        [&] {
            modGeneral::incarcaGrila(
                grdFurnizori, modFurnizori::listaFurnizori(), 6, [](const modFurnizori::RandFurnizor& f) {
                    // The order here must match the headings and widths below. The id has to stay
                    // last, at index 5 of 6, because the lookups read column columnCount() - 1; a
                    // new column goes before it and changes the count, headings and widths
                    // together.
                    return QStringList{f.denumire,
                                       f.cif,
                                       f.nrregcom,
                                       f.sediu,
                                       f.platitorTva ? QStringLiteral("platitor") : QStringLiteral("neplatitor"),
                                       QString::number(f.id)};
                });
        },
        QStringLiteral("Eroare incarcare lista furnizori: "));
    // A failed read may stop before the columns are set up. Setting six by hand keeps the
    // headings, the widths and the id lookup valid on an emptied grid, and no stale rows remain.
    if (!incarcat) {
        grdFurnizori->setColumnCount(6);
        modGeneral::golesteGrila(grdFurnizori);
    }
    modGeneral::coloreazaRanduri(grdFurnizori, modGeneral::culoareRandAlb, modGeneral::culoareRandGri);
    modGeneral::seteazaFormatAntet(grdFurnizori, QStringLiteral("<Denumire|<CIF|<Nr Reg Com|<Sediul|<Platitor TVA"));
    // The sixth width, 0, keeps the id column out of view, which is also why it has no heading.
    modGeneral::seteazaLatimiColoane(grdFurnizori, {2850, 1100, 1100, 2850, 1200, 0});
    // Selects the working firm after a reload. Without a working firm, or when its row is not in
    // the list, nothing is selected here.
    if (sesiune().areFirma())
        if (selecteazaRandFurnizor(sesiune().idFirma())) activeaza();
}

// An empty result stands for no current row, a missing cell and a blank name alike, so callers
// need a single test.
QString frmFurnizori::denumireSelectata() const {
    const int r = grdFurnizori->currentRow();
    const QTableWidgetItem* i = r >= 0 ? grdFurnizori->item(r, 0) : nullptr;
    return i ? i->text() : QString();
}

// Gives -1 for no row, a blank name, a missing id cell or text that is not a number: ok starts
// false and becomes true only after a successful conversion. For example, "12" is read as 12.0 and
// rounded to 12.
int frmFurnizori::idFurnizorSelectat() const {
    const int r = grdFurnizori->currentRow();
    if (r < 0 || denumireSelectata().isEmpty()) return -1;
    const QTableWidgetItem* i = grdFurnizori->item(r, grdFurnizori->columnCount() - 1);
    bool ok = false;
    const int id = i ? qRound(i->text().toDouble(&ok)) : -1;
    return ok ? id : -1;
}

// Leaves the selection alone and returns false when no row has the id.
bool frmFurnizori::selecteazaRandFurnizor(int id) {
    const int ultima = grdFurnizori->columnCount() - 1;
    for (int r = 0; r < grdFurnizori->rowCount(); ++r) {
        const QTableWidgetItem* i = grdFurnizori->item(r, ultima);
        // Blank text would convert to 0 and match an id of 0, hence the emptiness test before the
        // comparison.
        if (i && !i->text().isEmpty() && i->text().toDouble() == id) {
            // The current cell is what denumireSelectata and idFurnizorSelectat read; selectRow
            // extends the highlight over the whole row.
            grdFurnizori->setCurrentCell(r, 0);
            grdFurnizori->selectRow(r);
            return true;
        }
    }
    return false;
}

void frmFurnizori::Form_Activate() { activeaza(); }

// The buttons follow the rights held by the session at this moment. The modify and delete commands
// check again when they run.
void frmFurnizori::activeaza() {
    const int r = grdFurnizori->currentRow();
    if (r >= 0) grdFurnizori->selectRow(r);
    cmdModifica->setEnabled(sesiune().permiteModificare());
    cmdSterge->setEnabled(sesiune().permiteStergere());
}

void frmFurnizori::cmdAdauga_Click() {
    {
        // The inner block destroys the window before the list is read again. The result of exec is
        // not used, so the reload happens after a cancel as well.
        frmFurnizor f(this);
        stareEditor::ataseaza(f);
        f.exec();
    }
    incarcaFurnizori();
}

void frmFurnizori::cmdModifica_Click() {
    // checked here too: a double click reaches the command whatever the button shows, and the lock may
    // have been set on another workstation since the list became active
    if (!modGeneral::permiteModificareAcum()) {
        mesaje::arata(mesajFaraDreptModificare, mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return;
    }
    // Lines in the editor block modifying any firm. Without lines, a document that is not free
    // blocks only the working firm: with firm 3 working, firm 5 can be opened while firm 3 is
    // refused further down.
    if (const auto e = stareEditor::stare(); e.documentCuLinii) {
        mesaje::arata(stareEditor::refuz(e, false), mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return;
    }
    const int id = idFurnizorSelectat();
    if (id < 0) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati un furnizor din tabel pentru a-i modifica datele"),
                      mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        return;
    }
    // the working firm's save sets its series, number and date as a new document's: a loaded document keeps its own
    if (const auto e = stareEditor::stare(); sesiune().areFirma() && id == sesiune().idFirma() &&
                                             e.document != InterfataMain::StareEditor::Document::Liber) {
        mesaje::arata(stareEditor::refuz(e, false), mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return;
    }
    {
        frmFurnizor f(this);
        stareEditor::ataseaza(f);
        // A refused or failed load returns false, and the window is then discarded without being
        // shown.
        if (f.incarcaFurnizor(id)) f.exec();
    }
    incarcaFurnizori();
    // The reload moved the selection to the working firm; this brings it back to the one just
    // modified.
    selecteazaRandFurnizor(id);
}

void frmFurnizori::cmdSelecteaza_Click() {
    const int id = idFurnizorSelectat();
    if (id < 0) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati un furnizor pentru a-l selecta"), mesaje::Butoane::Ok,
                      mesaje::Icon::Informatie);
        return;
    }
    // One snapshot serves both the refusal and the question, so the two decisions rest on the same
    // state.
    const InterfataMain::StareEditor editor = stareEditor::stare();
    if (editor.documentCuLinii || editor.document != InterfataMain::StareEditor::Document::Liber) {
        mesaje::arata(stareEditor::refuz(editor, true), mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return;
    }
    // Reached only with a free document without lines, so just a chosen client or operator data
    // can be lost.
    if ((editor.clientAles || editor.dateDeOperator) &&
        mesaje::intreabaImplicitNu(
            QStringLiteral("Schimbarea furnizorului duce la pierderea datelor de pe factura curenta. "
                           "Doriti sa schimbati furnizorul?")) != mesaje::Yes)
        return;
    const bool ales = modErrorHandling::incearca(
        QStringLiteral("selectare furnizor din lista F"), [&] { stareEditor::faFurnizorDeLucru(id); },
        QStringLiteral("Eroare selectare furnizor curent din lista furnizori: "), mesaje::Icon::Implicit,
        QStringLiteral("id furnizor: ") + QString::number(id));
    // The list closes only after a successful switch; after a failure it stays open for another
    // choice.
    if (ales) accept();
}

void frmFurnizori::cmdTiparireActe_Click() {
    // Looked up again at the click, so an absent window means no action rather than a call through
    // an empty function.
    if (auto f = comenzi::fereastra(comenzi::TiparireActe)) f(this);
}

// Checks go from right to selection, working firm and blocking reason, and only then come the
// questions. Any refusal returns before stergeFurnizor, so nothing has been deleted by then.
void frmFurnizori::cmdSterge_Click() {
    if (!modGeneral::permiteStergereAcum()) {
        mesaje::arata(mesajFaraDreptStergere, mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return;
    }
    const QString nume = denumireSelectata();
    if (nume.isEmpty()) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati un furnizor pentru a-l sterge"), mesaje::Butoane::Ok,
                      mesaje::Icon::Informatie);
        return;
    }
    const int id = idFurnizorSelectat();
    // The working firm cannot be deleted; another one must be made the working firm first.
    if (sesiune().areFirma() && sesiune().idFirma() == id) {
        mesaje::arata(QStringLiteral("Nu se poate sterge furnizorul activ curent!"), mesaje::Butoane::Ok,
                      mesaje::Icon::Critic);
        return;
    }
    auto confirma = [](const QString& text, mesaje::Icon icon) {
        return mesaje::intreabaImplicitNu(text, mesaje::Butoane::YesNo, icon) == mesaje::Yes;
    };
    try {
        // A returned value is the reason the delete is barred, shown as it is; no value lets the
        // command go on.
        if (const auto blocare = modFurnizori::blocareStergere(id)) {
            mesaje::arata(*blocare, mesaje::Butoane::Ok, mesaje::Icon::Critic);
            return;
        }
        if (!confirma(QStringLiteral("Confirmati stergerea furnizorului '") + nume + QStringLiteral("' ?"),
                      mesaje::Icon::Intrebare))
            return;
        // read once: the questions show it and the delete removes no more than it
        const modFurnizori::ContinutFurnizor spus = modFurnizori::continut(id);
        const QString prefix = QStringLiteral("Furnizorul '") + nume + QStringLiteral("' are ");
        // Each kind of content is asked about only when its count is above zero. A firm with 12
        // documents, no clients and no gestiuni gets two questions: the general one and the one
        // about documents.
        if (const auto n = spus.documente.size();
            n > 0 && !confirma(prefix + QString::number(n) +
                                   QStringLiteral(
                                       " facturi emise. \r\nToate aceste facturi vor fi sterse definitiv la stergerea "
                                       "furnizorului. Confirmati stergerea?"),
                               mesaje::Icon::Critic))
            return;
        if (const int n = spus.clienti;
            n > 0 && !confirma(prefix + QString::number(n) +
                                   QStringLiteral(
                                       " clienti inregistrati. \r\nToti clientii vor fi stersi definitiv la stergerea "
                                       "furnizorului. Confirmati stergerea?"),
                               mesaje::Icon::Critic))
            return;
        // The count is optional: a missing value skips the question just as zero does, and it is
        // dereferenced only after that test.
        if (const auto n = spus.gestiuni;
            n && *n > 0 &&
            !confirma(
                prefix + QString::number(*n) +
                    QStringLiteral(" gestiuni definite in Morvana. \r\nToate informatiile vor fi sterse definitiv la "
                                   "stergerea furnizorului. Confirmati stergerea?"),
                mesaje::Icon::Critic))
            return;
        // Created after the last question and destroyed when the try block is left, so it is
        // active neither during the confirmations nor while the handlers below show their
        // messages.
        const Clepsidra clepsidra;
        modFurnizori::stergeFurnizor(id, spus);
    } catch (const modFurnizori::StergereNespusa& e) {
        // nothing deleted: the list shows what came meanwhile
        mesaje::arata(e.descriere, mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        incarcaFurnizori();
        selecteazaRandFurnizor(id);
        return;
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare stergere furnizor: "), e, QStringLiteral("sterge furnizor"),
                                     QStringLiteral("id furnizor: ") + QString::number(id));
        return;
    }
    incarcaFurnizori();
    // Replaces the selection made by the reload with the first row. A list left without rows is
    // not touched, as there would be no cell to make current.
    if (grdFurnizori->isVisible() && grdFurnizori->rowCount() > 0) {
        grdFurnizori->setCurrentCell(0, 0);
        grdFurnizori->selectRow(0);
    }
}

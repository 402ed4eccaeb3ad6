/*
 * Shows the suspensions of one recurring template and lets the operator add, change or delete them
 * through modSuspendari. The window is either at rest or editing: seteazaEditare switches between
 * the two, and m_idModificat tells a changed suspension from a new one. The first button serves
 * both states, opening a blank entry at rest and saving while editing. Whenever the entry boxes
 * are filled or emptied by code, m_formular is taken again, because reject and the cancel button
 * compare the controls with it to decide whether to ask. After a save or a delete the grid is read
 * again from the database.
 */
#include "recurring/frmSuspendareEmitere.h"
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include "core/clepsidra.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "recurring/modSuspendari.h"
#include "ui/controale.h"
#include "ui/grila.h"
#include "ui/txtdata.h"

namespace {
// The blank form of a date box: the separators stand where "dd/mm/yyyy" has them, so textSql can
// cut it by the same positions.
const QString textGol = QStringLiteral("  /  /    ");

// "dd/mm/yyyy" as 'yyyy-mm-dd' by position: a blank end sorts before any date.
QString textSql(const QString& t) {
    // "05/03/2024" becomes "2024-03-05", so comparing the strings compares the dates. A blank box
    // gives spaces in place of digits, and a space sorts before a digit.
    return t.mid(6, 4) + QLatin1Char('-') + t.mid(3, 2) + QLatin1Char('-') + t.left(2);
}

// The flags leave out ItemIsEditable, so the cell can be selected but not typed into.
QTableWidgetItem* celula(const QString& text, Qt::Alignment a) {
    auto* i = new QTableWidgetItem(text);
    i->setTextAlignment(a | Qt::AlignVCenter);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}
}  // namespace

// Builds the window, then loads the grid and the client's name. A failed read is reported by
// incearca and the window still opens, with an empty grid or name.
frmSuspendareEmitere::frmSuspendareEmitere(int idFactura, QWidget* parinte) : QDialog(parinte), m_idFactura(idFactura) {
    setObjectName(QStringLiteral("frmSuspendareEmitere"));
    setWindowTitle(QStringLiteral("Suspendare emitere facturi periodice"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    lblClient = new QLabel(this);
    lblClient->setObjectName(QStringLiteral("lblClient"));
    QFont gros = font();
    gros.setBold(true);
    lblClient->setFont(gros);
    grdSuspendari = new QTableWidget(0, 4, this);
    grdSuspendari->setObjectName(QStringLiteral("grdSuspendari"));
    grdSuspendari->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Data initiala"),
                                              QStringLiteral("Data finala"), QStringLiteral("Explicatie")});
    // The hidden column carries the suspension's id; deleting and opening a row both read it from
    // there, so it stays right after the rows are sorted.
    grdSuspendari->setColumnHidden(0, true);
    grdSuspendari->setColumnWidth(1, 90);
    grdSuspendari->setColumnWidth(2, 90);
    grdSuspendari->horizontalHeader()->setStretchLastSection(true);
    grdSuspendari->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSuspendari->setSelectionMode(QAbstractItemView::SingleSelection);
    grdSuspendari->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSuspendari->verticalHeader()->hide();
    cmdSalveaza = new QPushButton(QStringLiteral("Suspendare noua"), this);
    cmdSalveaza->setObjectName(QStringLiteral("cmdSalveaza"));
    cmdAnuleaza = new QPushButton(QStringLiteral("Anuleaza modificari"), this);
    cmdAnuleaza->setObjectName(QStringLiteral("cmdAnuleaza"));
    cmdSterge = new QPushButton(QStringLiteral("Sterge"), this);
    cmdSterge->setObjectName(QStringLiteral("cmdSterge"));
    // Keeps Enter in a date box from pressing one of the commands, as QDialog would do with an
    // auto-default button.
    for (QPushButton* b : {cmdSalveaza, cmdAnuleaza, cmdSterge}) b->setAutoDefault(false);
    txtDataInit = new CasetaData(this);
    txtDataInit->setObjectName(QStringLiteral("txtDataInit"));
    txtDataFinala = new CasetaData(this);
    txtDataFinala->setObjectName(QStringLiteral("txtDataFinala"));
    txtExplicatie = new QPlainTextEdit(this);
    txtExplicatie->setObjectName(QStringLiteral("txtExplicatie"));
    txtExplicatie->setFixedHeight(40);
    // Tab moves on to the next control instead of being typed into the explanation.
    txtExplicatie->setTabChangesFocus(true);

    auto* v = new QVBoxLayout(this);
    auto* client = new QHBoxLayout;
    client->addWidget(new QLabel(QStringLiteral("Client:"), this));
    client->addWidget(lblClient, 1);
    v->addLayout(client);
    v->addWidget(new QLabel(QStringLiteral("Suspendari existente:"), this));
    v->addWidget(grdSuspendari);
    auto* butoane = new QHBoxLayout;
    butoane->addWidget(cmdSalveaza);
    butoane->addWidget(cmdAnuleaza);
    butoane->addWidget(cmdSterge);
    v->addLayout(butoane);
    auto* cadru = new QGroupBox(QStringLiteral("Suspendare"), this);
    cadru->setFont(gros);
    auto* g = new QGridLayout(cadru);
    g->addWidget(new QLabel(QStringLiteral("Data initiala:"), cadru), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("Data finala:"), cadru), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Explicatie:"), cadru), 0, 2);
    g->addWidget(txtDataInit, 1, 0);
    g->addWidget(txtDataFinala, 1, 1);
    g->addWidget(txtExplicatie, 1, 2);
    for (QWidget* w : std::initializer_list<QWidget*>{txtDataInit, txtDataFinala, txtExplicatie}) {
        // The boxes would otherwise inherit the bold font set on the group box for its title.
        w->setFont(QDialog::font());
        w->installEventFilter(this);
    }
    v->addWidget(cadru);
    resize(420, 330);

    connect(cmdSalveaza, &QPushButton::clicked, this, [this] { cmdSalveaza_Click(); });
    // The question is asked here and not in cmdAnuleaza_Click, which discards the entry at once
    // for whoever calls it directly.
    connect(cmdAnuleaza, &QPushButton::clicked, this, [this] {
        if (controale::poateRenunta(this, m_formular)) cmdAnuleaza_Click();
    });
    connect(cmdSterge, &QPushButton::clicked, this, [this] { cmdSterge_Click(); });
    connect(grdSuspendari, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { deschideRand(r); });
    // a header click sorts by that column, the two date columns as dates
    modGeneral::conecteazaSortare(grdSuspendari, true);

    incarcaSuspendari();
    seteazaEditare(false);
    modErrorHandling::incearca(
        QStringLiteral("incarcaClient"), [this] { lblClient->setText(modSuspendari::client(m_idFactura)); },
        QStringLiteral("Eroare incarcare client: "));
    // Taken last, once the controls hold their opening values; taken earlier, the window's own
    // loading could count as a change.
    m_formular = controale::valoriControale(this);
}

void frmSuspendareEmitere::reject() {
    if (!controale::poateRenunta(this, m_formular)) return;
    QDialog::reject();
}

// Going to rest also forgets the id being modified, so the next entry starts as a new suspension.
// Going into editing sets neither the id nor the button's text: the caller does both where needed,
// after this call.
void frmSuspendareEmitere::seteazaEditare(bool editare) {
    m_editare = editare;
    for (QWidget* w : std::initializer_list<QWidget*>{txtDataInit, txtDataFinala, txtExplicatie, cmdAnuleaza})
        w->setEnabled(editare);
    if (!editare) {
        m_idModificat = 0;
        cmdSalveaza->setText(QStringLiteral("Suspendare noua"));
    }
}

void frmSuspendareEmitere::incarcaSuspendari() {
    const Clepsidra clepsidra;
    // Stays empty when the read fails, so the grid then shows the same single blank row as a
    // template without suspensions.
    QList<modSuspendari::Suspendare> s;
    modErrorHandling::incearca(
        QStringLiteral("incarcaSuspendari"), [&] { s = modSuspendari::lista(m_idFactura); },
        QStringLiteral("Eroare incarcare suspendari: "), mesaje::Icon::Critic);
    // Dropping to zero rows first deletes the old cells; the loop below fills only missing ones
    // and would otherwise keep stale text in the blank row.
    grdSuspendari->setRowCount(0);
    // At least one row is kept. Its id cell is empty, which toInt turns into 0, and the delete and
    // open commands ignore an id of 0.
    grdSuspendari->setRowCount(std::max<int>(1, int(s.size())));
    for (int r = 0; r < s.size(); ++r) {
        grdSuspendari->setItem(r, 0, celula(QString::number(s[r].id), Qt::AlignLeft));
        grdSuspendari->setItem(r, 1, celula(s[r].dataInit.toString(QStringLiteral("dd/MM/yyyy")), Qt::AlignCenter));
        grdSuspendari->setItem(r, 2, celula(s[r].dataFinala.toString(QStringLiteral("dd/MM/yyyy")), Qt::AlignCenter));
        grdSuspendari->setItem(r, 3, celula(s[r].explicatie, Qt::AlignLeft));
    }
    for (int r = 0; r < grdSuspendari->rowCount(); ++r)
        for (int c = 0; c < 4; ++c) {
            if (!grdSuspendari->item(r, c)) grdSuspendari->setItem(r, c, celula({}, Qt::AlignLeft));
            grdSuspendari->item(r, c)->setBackground(r % 2 ? QColor(0xD6, 0xD6, 0xD6) : QColor(Qt::white));
        }
    cmdSterge->setEnabled(!s.isEmpty());
    grdSuspendari->selectRow(0);
}

// Trimmed before it is cut, so leading blanks do not use up the 100 characters. The save and the
// focus check both go through here and so agree on the text.
QString frmSuspendareEmitere::explicatie() const { return txtExplicatie->toPlainText().trimmed().left(100); }

// At rest the click only opens a blank entry and returns; the second click, made while editing,
// validates and writes it. An id of 0 in m_idModificat passes the entry on as a new suspension.
void frmSuspendareEmitere::cmdSalveaza_Click() {
    if (!m_editare) {
        seteazaEditare(true);
        cmdSalveaza->setText(QStringLiteral("Salveaza"));
        txtExplicatie->clear();
        txtDataInit->seteazaTextData(textGol);
        txtDataFinala->seteazaTextData(textGol);
        m_formular = controale::valoriControale(this);
        return;
    }
    // Compared as text, before the calendar check: 10/05/2024 to 09/05/2024 is refused, and the
    // same day twice passes. A start with a blank end is refused here too, while a blank start
    // with a filled end goes on to the next test.
    if (textSql(txtDataInit->textData()) > textSql(txtDataFinala->textData())) {
        mesaje::arata(QStringLiteral("Data initiala nu poate fi mai mare decat data finala!"), mesaje::Butoane::Ok,
                      mesaje::Icon::Critic);
        return;
    }
    // judged by the calendar: 29/02 of a common year is no date
    const auto inceput = txtDataInit->data(), sfarsit = txtDataFinala->data();
    if (!inceput || !sfarsit) {
        mesaje::arata(QStringLiteral("Nu ati selectat date valide!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
        return;
    }
    // a save the database refuses is rolled back and reported; the entry stays open
    if (!modErrorHandling::incearca(
            QStringLiteral("cmdSalveaza_Click"),
            [&] { modSuspendari::salveaza(m_idFactura, m_idModificat, *inceput, *sfarsit, explicatie()); },
            QStringLiteral("Eroare salvare suspendare: "), mesaje::Icon::Critic))
        return;
    txtExplicatie->clear();
    txtDataInit->seteazaTextData(textGol);
    txtDataFinala->seteazaTextData(textGol);
    incarcaSuspendari();
    seteazaEditare(false);
    m_formular = controale::valoriControale(this);
}

// Empties the boxes before the snapshot is taken, so that closing the window afterwards finds
// nothing changed.
void frmSuspendareEmitere::cmdAnuleaza_Click() {
    txtExplicatie->clear();
    txtDataInit->seteazaTextData(textGol);
    txtDataFinala->seteazaTextData(textGol);
    seteazaEditare(false);
    m_formular = controale::valoriControale(this);
}

void frmSuspendareEmitere::cmdSterge_Click() {
    const int r = grdSuspendari->currentRow();
    // No current row, a missing cell and the blank row all give 0 here, and nothing is deleted.
    const int id = r >= 0 && grdSuspendari->item(r, 0) ? grdSuspendari->item(r, 0)->text().toInt() : 0;
    if (id <= 0) return;
    if (modErrorHandling::incearca(
            QStringLiteral("cmdSterge_Click"), [&] { modSuspendari::sterge(id); },
            QStringLiteral("Eroare stergere suspendare: "), mesaje::Icon::Critic))
        incarcaSuspendari();
}

// The suspension is read again by id instead of being taken from the grid's text. If the read
// fails, or brings nothing back, the window stays in the state it was in.
void frmSuspendareEmitere::deschideRand(int rand) {
    const int id = grdSuspendari->item(rand, 0) ? grdSuspendari->item(rand, 0)->text().toInt() : 0;
    if (id <= 0) return;
    std::optional<modSuspendari::Suspendare> s;
    if (!modErrorHandling::incearca(
            QStringLiteral("grdSuspendari_DblClick"), [&] { s = modSuspendari::citeste(id); },
            QStringLiteral("Eroare incarcare suspendare: "), mesaje::Icon::Critic) ||
        !s)
        return;
    seteazaEditare(true);
    // Set after seteazaEditare(true); from here a save changes this suspension instead of adding
    // one.
    m_idModificat = id;
    cmdSalveaza->setText(QStringLiteral("Modifica"));
    txtDataInit->seteazaData(s->dataInit);
    txtDataFinala->seteazaData(s->dataFinala);
    txtExplicatie->setPlainText(s->explicatie);
    m_formular = controale::valoriControale(this);
}

// Handles three things: the explanation is tidied when left, Enter in it moves on, and a date box
// is checked when left. Only the Enter key is swallowed; other events go on to their widget.
bool frmSuspendareEmitere::eventFilter(QObject* o, QEvent* e) {
    if (o == txtExplicatie && e->type() == QEvent::FocusOut)
        if (txtExplicatie->toPlainText() != explicatie()) txtExplicatie->setPlainText(explicatie());
    if (o == txtExplicatie && e->type() == QEvent::KeyPress &&
        (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return || static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter)) {
        // Returning true keeps the key from reaching the editor, so no line break is inserted.
        focusNextChild();
        return true;
    }
    // an enabled date box is left only with a valid date
    if ((o == txtDataInit || o == txtDataFinala) && e->type() == QEvent::FocusOut && isVisible()) {
        auto* c = static_cast<CasetaData*>(o);
        // A box that has been disabled is not judged: going to rest blanks and disables the boxes,
        // and that must not raise the message.
        if (c->isEnabled() && !c->data()) {
            mesaje::arata(QStringLiteral("Data invalida!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
            // Deferred until the focus change under way is finished; with c as the timer's
            // context, the call is dropped if the box is destroyed first.
            QTimer::singleShot(0, c, [c] { c->setFocus(); });
        }
    }
    return QDialog::eventFilter(o, e);
}

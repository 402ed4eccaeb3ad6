/*
 * Lets the operator add, change and delete the program's users, with a grid of the stored ones
 * above an edit form. The form is in one of two modes held by m_modificare: golesteFormular sets
 * it up for a new user, selecteazaUtilizator for the clicked row. Both end by storing the form's
 * values in m_formular, which is what poateRenunta is given before edits are dropped. A successful
 * save and a delete go through modUtilizatori, then empty the form and reload the grid.
 */
#include "shell/frmUtilizatori.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "core/clepsidra.h"
#include "core/mesaje.h"
#include "core/sistem.h"
#include "ui/controale.h"
#include "ui/grila.h"
#include "ui/tastatura.h"

frmUtilizatori::frmUtilizatori(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmUtilizatori"));
    setWindowTitle(QStringLiteral("Utilizatorii sistemului"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    lblUtilizatori = new QLabel(QStringLiteral("Utilizatori:"), this);
    grdUtilizatori = new QTableWidget(this);
    grdUtilizatori->setObjectName(QStringLiteral("grdUtilizatori"));
    modGeneral::pregatesteGrila(grdUtilizatori);
    grdUtilizatori->setColumnCount(5);
    grdUtilizatori->setMinimumSize(480, 220);

    fraUtilizator = new QGroupBox(QStringLiteral("Adaugare/modificare utilizator"), this);
    // Makes a field and its label together; the label comes back through the reference, so the
    // member is set before the grid layout uses it.
    auto linie = [this](const QString& nume, int lungime, QLabel*& eticheta, const QString& text) {
        eticheta = new QLabel(text, fraUtilizator);
        auto* t = new QLineEdit(fraUtilizator);
        t->setObjectName(nume);
        t->setMaxLength(lungime);
        return t;
    };
    txtNumeUtilizator =
        linie(QStringLiteral("txtNumeUtilizator"), 30, lblNumeUtilizator, QStringLiteral("Nume utilizator:"));
    txtParola = linie(QStringLiteral("txtParola"), 30, lblParola, QStringLiteral("Parola:"));
    txtParola->setEchoMode(QLineEdit::Password);
    chkStergeParola = new QCheckBox(QStringLiteral("Sterge parola"), fraUtilizator);
    chkStergeParola->setObjectName(QStringLiteral("chkStergeParola"));
    chkStergeParola->setToolTip(QStringLiteral("Utilizatorul modificat nu va mai avea parola"));
    txtNume = linie(QStringLiteral("txtNume"), 60, lblNume, QStringLiteral("Nume:"));
    txtCNP = linie(QStringLiteral("txtCNP"), 13, lblCNP, QStringLiteral("CNP:"));
    auto* g = new QGridLayout(fraUtilizator);
    g->addWidget(lblNumeUtilizator, 0, 0);
    g->addWidget(txtNumeUtilizator, 0, 1);
    g->addWidget(lblParola, 1, 0);
    g->addWidget(txtParola, 1, 1);
    g->addWidget(chkStergeParola, 1, 2);
    g->addWidget(lblNume, 2, 0);
    g->addWidget(txtNume, 2, 1);
    g->addWidget(lblCNP, 3, 0);
    g->addWidget(txtCNP, 3, 1);

    cmdAdauga = new QPushButton(QStringLiteral("Adauga"), this);
    cmdAdauga->setObjectName(QStringLiteral("cmdAdauga"));
    cmdAnuleaza = new QPushButton(QStringLiteral("Anuleaza modificari"), this);
    cmdAnuleaza->setObjectName(QStringLiteral("cmdAnuleaza"));
    cmdSterge = new QPushButton(QStringLiteral("Sterge"), this);
    cmdSterge->setObjectName(QStringLiteral("cmdSterge"));
    // Buttons in a QDialog are auto-default, so Enter in a field could press one of them.
    for (QPushButton* b : {cmdAdauga, cmdAnuleaza, cmdSterge}) b->setAutoDefault(false);
    auto* butoane = new QHBoxLayout;
    butoane->addWidget(cmdAdauga);
    butoane->addWidget(cmdAnuleaza);
    butoane->addWidget(cmdSterge);
    auto* v = new QVBoxLayout(this);
    v->addWidget(lblUtilizatori);
    v->addWidget(grdUtilizatori);
    v->addWidget(fraUtilizator);
    v->addLayout(butoane);

    connect(cmdAdauga, &QPushButton::clicked, this, &frmUtilizatori::cmdAdauga_Click);
    connect(cmdAnuleaza, &QPushButton::clicked, this, [this] {
        // The question is asked here; cmdAnuleaza_Click itself empties the form without asking.
        if (controale::poateRenunta(fraUtilizator, m_formular)) cmdAnuleaza_Click();
    });
    connect(cmdSterge, &QPushButton::clicked, this, &frmUtilizatori::cmdSterge_Click);
    connect(grdUtilizatori, &QTableWidget::cellClicked, this, [this](int rand, int) {
        if (!emptyTable()) selecteazaUtilizator(rand);
    });
    // a password typed and its removal ticked would contradict each other
    connect(chkStergeParola, &QCheckBox::toggled, this, [this](bool da) {
        if (da) txtParola->clear();
        // Both form modes untick the box, and that signal is what enables the password field again
        // after a removal was ticked.
        txtParola->setEnabled(!da);
    });
    modGeneral::conecteazaSortare(grdUtilizatori);
    modGeneral::aplicaObiceiuriTastatura(this);

    // Puts the form in its adding mode and takes the first snapshot, which reject needs even if
    // nothing is ever selected.
    golesteFormular();
    incarcaUtilizatori();
    setFixedSize(sizeHint());
}

void frmUtilizatori::incarcaUtilizatori() {
    Clepsidra clepsidra;
    const QList<modUtilizatori::DateUtilizator> lista = modUtilizatori::listaUtilizatori();
    grdUtilizatori->clearContents();
    if (lista.isEmpty()) {
        modGeneral::golesteGrila(grdUtilizatori);
    } else {
        grdUtilizatori->setRowCount(static_cast<int>(lista.size()));
        for (int r = 0; r < lista.size(); ++r) {
            const auto& u = lista[r];
            // The cell shows only whether a password exists, not its value. The order of these
            // five cells is a contract with selecteazaUtilizator, which reads the name, CNP and id
            // back by column number.
            const QStringList celule{u.numeUtilizator, u.parola.isEmpty() ? QString() : mascaParola, u.nume, u.cnp,
                                     QString::number(u.id)};
            for (int c = 0; c < celule.size(); ++c) grdUtilizatori->setItem(r, c, new QTableWidgetItem(celule[c]));
        }
    }
    modGeneral::seteazaFormatAntet(grdUtilizatori, QStringLiteral("<Nume Utilizator|<Parola|<Nume|<CNP|<ID"));
    // The id column has width 0: out of the operator's sight, but still there to be read back when
    // a row is clicked.
    modGeneral::seteazaLatimiColoane(grdUtilizatori, {1500, 1500, 2000, 1500, 0});
    modGeneral::coloreazaRanduri(grdUtilizatori);
}

// An empty grid may have no rows or a single blank one, and both count as empty here. A missing
// item counts as blank. The row of a stored user always has its id as text, so one user alone is
// not taken for an empty grid.
bool frmUtilizatori::emptyTable() const {
    if (grdUtilizatori->rowCount() == 0) return true;
    if (grdUtilizatori->rowCount() > 1) return false;
    for (int c = 0; c < grdUtilizatori->columnCount(); ++c) {
        const QTableWidgetItem* it = grdUtilizatori->item(0, c);
        if (it && !it->text().trimmed().isEmpty()) return false;
    }
    return true;
}

// The user is rebuilt from the row's own cells, not from an index into the loaded list, so it
// stays right after the grid was sorted. The password column is skipped, since it holds only the
// mask. A row out of range leaves the form as it was.
void frmUtilizatori::selecteazaUtilizator(int rand) {
    if (rand < 0 || rand >= grdUtilizatori->rowCount()) return;
    auto text = [&](int c) {
        const QTableWidgetItem* it = grdUtilizatori->item(rand, c);
        return it ? it->text() : QString();
    };
    m_utilizator = modUtilizatori::DateUtilizator{};
    m_utilizator.numeUtilizator = text(0);
    m_utilizator.nume = text(2);
    m_utilizator.cnp = text(3);
    m_utilizator.id = text(4).toInt();
    m_modificare = true;
    arataUtilizator();
    chkStergeParola->setChecked(false);
    chkStergeParola->setEnabled(true);
    cmdAdauga->setText(QStringLiteral("Modifica"));
    cmdAnuleaza->setEnabled(true);
    cmdSterge->setEnabled(true);
    // The name of a stored user cannot be edited, so the save needs its duplicate check only when
    // adding.
    txtNumeUtilizator->setEnabled(false);
    lblNumeUtilizator->setEnabled(false);
    // Taken last, once every field has its final value; taken earlier, an untouched form would
    // differ from its own snapshot.
    m_formular = controale::valoriControale(fraUtilizator);
}

void frmUtilizatori::arataUtilizator() {
    txtNumeUtilizator->setText(m_utilizator.numeUtilizator);
    txtParola->clear();  // never shown
    txtNume->setText(m_utilizator.nume);
    txtCNP->setText(m_utilizator.cnp);
}

bool frmUtilizatori::valideazaFormular() {
    // The trimmed text goes back into the fields, because citesteFormular reads them afterwards.
    // The password is trimmed too, so spaces around it are not kept.
    for (QLineEdit* t : {txtNumeUtilizator, txtParola, txtNume, txtCNP}) t->setText(t->text().trimmed());
    if (txtNumeUtilizator->text().isEmpty()) {
        mesaje::arata(QStringLiteral("Numele utilizatorului e obligatoriu!"), mesaje::Butoane::Ok,
                      mesaje::Icon::Critic);
        return false;
    }
    return true;
}

// The id is left alone: it comes from the selected row, or from the blank record golesteFormular
// made for a new user.
void frmUtilizatori::citesteFormular() {
    m_utilizator.numeUtilizator = txtNumeUtilizator->text();
    m_utilizator.parola = txtParola->text();
    m_utilizator.nume = txtNume->text();
    m_utilizator.cnp = txtCNP->text();
}

void frmUtilizatori::golesteFormular() {
    m_utilizator = modUtilizatori::DateUtilizator{};
    m_modificare = false;
    arataUtilizator();
    chkStergeParola->setChecked(false);
    chkStergeParola->setEnabled(false);  // only a stored user has a password to remove
    cmdAnuleaza->setEnabled(false);
    cmdSterge->setEnabled(false);
    txtNumeUtilizator->setEnabled(true);
    lblNumeUtilizator->setEnabled(true);
    cmdAdauga->setText(QStringLiteral("Adauga"));
    m_formular = controale::valoriControale(fraUtilizator);
}

// QDialog sends both Esc and the window's close button through reject, so this one question guards
// both ways out; returning keeps the dialog open.
void frmUtilizatori::reject() {
    if (!controale::poateRenunta(fraUtilizator, m_formular)) return;
    QDialog::reject();
}

void frmUtilizatori::cmdAdauga_Click() {
    if (!valideazaFormular()) return;
    citesteFormular();
    // Remembered now, because golesteFormular resets m_modificare before the last line needs it.
    const bool adaugare = !m_modificare;
    if (m_modificare) {
        // The password is empty both when none was typed and when its removal is ticked, so the
        // tick is passed separately to tell the two apart.
        modUtilizatori::modificaUtilizator(m_utilizator, chkStergeParola->isChecked());
    } else {
        // The insert is tried only if the name was not found, and its own refusal gives the same
        // message. Returning here keeps what was typed, so the operator can correct the name.
        if (modUtilizatori::existaUtilizator(m_utilizator.numeUtilizator) ||
            !modUtilizatori::adaugaUtilizator(m_utilizator)) {
            mesaje::arata(
                QStringLiteral("Utilizatorul ") + m_utilizator.numeUtilizator + QStringLiteral(" exista deja!"),
                mesaje::Butoane::Ok, mesaje::Icon::Critic);
            return;
        }
    }
    golesteFormular();
    incarcaUtilizatori();
    // Must follow the reload, as it looks for the administrator's row in the grid.
    if (adaugare) propuneParolaAdministrator();
}

void frmUtilizatori::propuneParolaAdministrator() {
    if (!modUtilizatori::administratorFaraParola()) return;
    // From now on a login is asked, and "chief" with an empty password would let anyone in.
    if (mesaje::intreaba(
            QStringLiteral("Administratorul ") + modUtilizatori::administrator +
                QStringLiteral(" nu are parola: oricine se poate autentifica drept administrator fara parola.\r\n"
                               "Doriti sa ii setati parola acum?"),
            mesaje::Icon::Atentie) != mesaje::Yes)
        return;
    for (int r = 0; r < grdUtilizatori->rowCount(); ++r) {
        const QTableWidgetItem* it = grdUtilizatori->item(r, 0);
        if (it && it->text() == modUtilizatori::administrator) {
            // Setting the current cell does not emit cellClicked, so the row is loaded explicitly.
            // That also puts the form in its modifying mode: the operator types the password and
            // presses "Modifica", and nothing is stored until then.
            selecteazaUtilizator(r);
            grdUtilizatori->setCurrentCell(r, 0);
            txtParola->setFocus();
            return;
        }
    }
}

void frmUtilizatori::cmdAnuleaza_Click() { golesteFormular(); }

void frmUtilizatori::cmdSterge_Click() {
    // The button is enabled only while a user is selected, and the name field is then locked, so
    // the name read here is still the selected one. The administrator is recognised by that name,
    // while the deletion goes by id.
    citesteFormular();
    if (m_utilizator.numeUtilizator == modUtilizatori::administrator)
        mesaje::arata(QStringLiteral("Nu se poate sterge administratorul!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
    else
        modUtilizatori::stergeUtilizator(m_utilizator.id);
    // Runs after a refusal as well, so the form returns to adding and no deleted user stays
    // selected.
    golesteFormular();
    incarcaUtilizatori();
}

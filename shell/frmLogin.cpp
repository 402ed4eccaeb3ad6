/*
 * Asks for a user name and password and lets the program go on only after modUtilizatori accepts
 * them. OK and Enter in the password box both lead to cmdOK_Click, which either accepts the dialog
 * or counts a failed try. The exit button, Esc and closing end the program, and m_acceptat is what
 * tells a close after login from a refusal.
 */
#include "shell/frmLogin.h"
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include "core/iesire.h"
#include "core/mesaje.h"
#include "shell/modUtilizatori.h"

frmLogin::frmLogin(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Autentificare utilizator"));
    // CustomizeWindowHint drops the default title bar buttons, which leaves a title without a
    // close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setModal(true);

    fraAutentificare = new QGroupBox(QStringLiteral("Autentificare utilizator"), this);
    lblUtilizator = new QLabel(QStringLiteral("Nume utilizator:"), fraAutentificare);
    lblParola = new QLabel(QStringLiteral("Parola:"), fraAutentificare);
    txtUtilizator = new QLineEdit(fraAutentificare);
    txtUtilizator->setObjectName(QStringLiteral("txtUtilizator"));
    txtParola = new QLineEdit(fraAutentificare);
    txtParola->setObjectName(QStringLiteral("txtParola"));
    txtParola->setEchoMode(QLineEdit::Password);
    auto* g = new QGridLayout(fraAutentificare);
    g->addWidget(lblUtilizator, 0, 0);
    g->addWidget(txtUtilizator, 0, 1);
    g->addWidget(lblParola, 1, 0);
    g->addWidget(txtParola, 1, 1);

    cmdOK = new QPushButton(QStringLiteral("O&K"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // In a dialog an auto-default button is pressed by Enter in any line edit. Enter in the name
    // box would then log in as well as move to the password.
    cmdOK->setAutoDefault(false);
    cmdIesire = new QPushButton(QStringLiteral("I&esire"), this);
    cmdIesire->setObjectName(QStringLiteral("cmdIesire"));
    cmdIesire->setAutoDefault(false);
    auto* butoane = new QHBoxLayout;
    butoane->addStretch();
    butoane->addWidget(cmdOK);
    butoane->addWidget(cmdIesire);
    auto* v = new QVBoxLayout(this);
    v->addWidget(fraAutentificare);
    v->addLayout(butoane);
    // At least 320 wide: a hint of 250 x 140 gives 320 x 140.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));

    txtUtilizator->installEventFilter(this);
    txtParola->installEventFilter(this);
    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdIesire, &QPushButton::clicked, this, &frmLogin::cmdIesire_Click);
    connect(txtUtilizator, &QLineEdit::returnPressed, txtParola, qOverload<>(&QWidget::setFocus));
    // Enter in the password box logs in with the password as typed
    connect(txtParola, &QLineEdit::returnPressed, this, &frmLogin::cmdOK_Click);
}

// The selection waits for the event loop, since the mouse press that brought the focus would clear
// it. Leaving a box trims it: " ana " becomes "ana".
bool frmLogin::eventFilter(QObject* o, QEvent* e) {
    auto* t = qobject_cast<QLineEdit*>(o);
    if (t && e->type() == QEvent::FocusIn) QTimer::singleShot(0, t, &QLineEdit::selectAll);
    if (t && e->type() == QEvent::FocusOut) t->setText(t->text().trimmed());
    return QDialog::eventFilter(o, e);
}

void frmLogin::cmdOK_Click() {
    modUtilizatori::DateUtilizator u;
    u.numeUtilizator = txtUtilizator->text();
    u.parola = txtParola->text();
    if (modUtilizatori::autentificaUtilizator(u)) {
        // Set before accept(), so that a close event or reject() that follows does not end the
        // program.
        m_acceptat = true;
        accept();
        return;
    }
    mesaje::arata(QStringLiteral("Utilizator si/sau parola incorecte!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
    txtUtilizator->setFocus();
    // The message comes first, then the count: the third failure makes 3 >= 3 and ends the
    // program.
    if (++m_incercari >= maxIncercari) iesire::terminaProgram(0);
}

void frmLogin::cmdIesire_Click() { iesire::terminaProgram(0); }

// Esc and the window's close button come here: without a login the program ends.
void frmLogin::reject() {
    if (!m_acceptat) iesire::terminaProgram(0);
    QDialog::reject();
}

void frmLogin::closeEvent(QCloseEvent* e) {
    // The same check as in reject(), because a close event need not pass through there first.
    if (!m_acceptat) iesire::terminaProgram(0);
    QDialog::closeEvent(e);
}

/*
 * Builds the lock's settings window and keeps its fields disabled until the current password is
 * proved. The constructor lays out the controls and then calls incarca, which reads the lock in
 * force into blocare_ and decides what may be edited. The password boxes are checked as the focus
 * moves: eventFilter sees a box lose the focus and calls its LostFocus method, and a correct
 * current password enables the editing. cmdSalveaza_Click gathers the fields into one request, has
 * modRestrictii check and store it, and closes the window only on success.
 */
#include "options/frmSecuritate.h"
#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "ui/tastatura.h"

namespace {
// Creates a child control with its object name. The requires test lets one helper serve types
// without setText, such as QGroupBox: for them the text is dropped at compile time, which is why
// fraRestrictii gets its title from a separate setTitle.
template <typename T>
T* nou(QWidget* parinte, const char* nume, const QString& text = {}) {
    T* w = new T(parinte);
    w->setObjectName(QString::fromLatin1(nume));
    if constexpr (requires { w->setText(text); })
        if (!text.isEmpty()) w->setText(text);
    return w;
}
}  // namespace

frmSecuritate::frmSecuritate(QWidget* parinte) : QDialog(parinte) {
    setObjectName(QStringLiteral("frmSecuritate"));
    setWindowTitle(QStringLiteral("Setari de siguranta"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* protectie = new QGroupBox(QStringLiteral("Protectie prin parola"), this);
    auto* lp = new QGridLayout(protectie);
    chkParola = nou<QCheckBox>(protectie, "chkParola", QStringLiteral(" Blocare optiuni prin parola"));
    lblParolaVeche = nou<QLabel>(protectie, "lblParolaVeche", QStringLiteral("Parola curenta:"));
    txtParolaVeche = nou<QLineEdit>(protectie, "txtParolaVeche");
    cmdOK = nou<QPushButton>(protectie, "cmdOK", QStringLiteral("OK"));
    lblParola = nou<QLabel>(protectie, "lblParola", QStringLiteral("Parola noua:"));
    txtParola = nou<QLineEdit>(protectie, "txtParola");
    lblConfirmare = nou<QLabel>(protectie, "lblConfirmare", QStringLiteral("Reintroducere parola:"));
    txtConfirmare = nou<QLineEdit>(protectie, "txtConfirmare");
    for (QLineEdit* t : {txtParolaVeche, txtParola, txtConfirmare}) {
        t->setEchoMode(QLineEdit::Password);
        t->setMaxLength(modRestrictii::lungimeMaxima);
        t->installEventFilter(this);
    }
    lp->addWidget(chkParola, 0, 0, 1, 3);
    lp->addWidget(lblParolaVeche, 1, 0);
    lp->addWidget(txtParolaVeche, 1, 1);
    lp->addWidget(cmdOK, 1, 2);
    lp->addWidget(lblParola, 2, 0);
    lp->addWidget(txtParola, 2, 1, 1, 2);
    lp->addWidget(lblConfirmare, 3, 0);
    lp->addWidget(txtConfirmare, 3, 1, 1, 2);

    fraRestrictii = nou<QGroupBox>(this, "fraRestrictii");
    fraRestrictii->setTitle(QStringLiteral("Restrictii"));
    auto* lr = new QVBoxLayout(fraRestrictii);
    chkModificare = nou<QCheckBox>(fraRestrictii, "chkModificare", QStringLiteral("Modificare acte"));
    chkStergere = nou<QCheckBox>(fraRestrictii, "chkStergere", QStringLiteral("Stergere acte"));
    lr->addWidget(chkModificare);
    lr->addWidget(chkStergere);

    cmdSalveaza = nou<QPushButton>(this, "cmdSalveaza", QStringLiteral("Salveaza"));
    cmdAnuleaza = nou<QPushButton>(this, "cmdAnuleaza", QStringLiteral("Anuleaza"));
    // With auto-default on, an Enter typed in a password box would press one of these buttons.
    for (QPushButton* b : {cmdOK, cmdSalveaza, cmdAnuleaza}) b->setAutoDefault(false);
    auto* jos = new QHBoxLayout;
    jos->addStretch();
    jos->addWidget(cmdSalveaza);
    jos->addWidget(cmdAnuleaza);
    auto* tot = new QVBoxLayout(this);
    tot->addWidget(protectie);
    tot->addWidget(fraRestrictii);
    tot->addLayout(jos);

    // "OK" has no action of its own: taking the focus from the box runs the box's check
    connect(cmdOK, &QPushButton::clicked, cmdOK, [this] { cmdOK->setFocus(Qt::MouseFocusReason); });
    connect(cmdSalveaza, &QPushButton::clicked, this, &frmSecuritate::cmdSalveaza_Click);
    connect(cmdAnuleaza, &QPushButton::clicked, this, &QDialog::reject);
    modGeneral::aplicaObiceiuriTastatura(this);
    // Must run before the size is fixed: it may hide the current-password row, and hidden controls
    // take no room in the size hint.
    incarca();
    setFixedSize(sizeHint());
}

// The current-password box, cmdOK and cmdAnuleaza stay out of this list, so that with editing off
// the user can still unlock the fields or leave.
void frmSecuritate::activeazaEditare(bool activ) {
    for (QWidget* w :
         {static_cast<QWidget*>(chkParola), static_cast<QWidget*>(fraRestrictii), static_cast<QWidget*>(chkModificare),
          static_cast<QWidget*>(chkStergere), static_cast<QWidget*>(lblParola), static_cast<QWidget*>(txtParola),
          static_cast<QWidget*>(lblConfirmare), static_cast<QWidget*>(txtConfirmare),
          static_cast<QWidget*>(cmdSalveaza)})
        w->setEnabled(activ);
}

// Ends in one of three states. If the lock cannot be read, everything but leaving is off, since
// editing without knowing the lock would bypass its password. With no lock, editing is open and no
// current password is asked for. With a lock, its restrictions are shown but stay disabled.
void frmSecuritate::incarca() {
    incercari_ = 0;
    try {
        blocare_ = modRestrictii::blocareActiva();
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare incarcare setari siguranta: "), e,
                                     QStringLiteral("Form_Load"), QStringLiteral("frmSecuritate"));
        // An empty blocare_ also makes txtParolaVeche_LostFocus return at once, so no password is
        // checked after a failed read.
        blocare_.reset();
        activeazaEditare(false);
        chkParola->setEnabled(false);
        lblParolaVeche->hide();
        txtParolaVeche->hide();
        cmdOK->hide();
        return;
    }
    if (!blocare_) {
        lblParolaVeche->hide();
        txtParolaVeche->hide();
        cmdOK->hide();
        chkParola->setChecked(false);
        activeazaEditare(true);
        return;
    }
    chkParola->setChecked(true);
    chkModificare->setChecked(blocare_->modificare);
    chkStergere->setChecked(blocare_->stergere);
    activeazaEditare(false);  // nothing can change before the current password is given
}

bool frmSecuritate::verificaCheckuri() const {
    return !chkParola->isChecked() || chkModificare->isChecked() || chkStergere->isChecked();
}

// The checks run before the box itself handles its loss of focus, and the event is then passed on,
// so the box still gets it.
bool frmSecuritate::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        const auto motiv = static_cast<QFocusEvent*>(e)->reason();
        // a message box or another window taking over is no leaving of the box
        if (motiv != Qt::PopupFocusReason && motiv != Qt::ActiveWindowFocusReason) {
            if (o == txtParolaVeche) txtParolaVeche_LostFocus();
            if (o == txtConfirmare) txtConfirmare_LostFocus();
        }
    }
    return QDialog::eventFilter(o, e);
}

// Nothing is checked without a lock, for an empty box or once three wrong tries are used, so
// passing through the empty box costs no try. An error during the check is reported and costs none
// either; only a password found wrong is counted.
void frmSecuritate::txtParolaVeche_LostFocus() {
    if (!blocare_ || txtParolaVeche->text().isEmpty() || incercari_ >= 3) return;
    bool corecta = false;
    try {
        corecta = modRestrictii::verificaParola(blocare_->id, txtParolaVeche->text());
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare verificare parola: "), e,
                                     QStringLiteral("txtParolaVeche_LostFocus"), QStringLiteral("frmSecuritate"));
        return;
    }
    if (corecta) {
        activeazaEditare(true);
        return;
    }
    ++incercari_;
    // First wrong password: incercari_ is 1 and the message offers 3 - 1 = 2 more; second: 1 more;
    // the third closes the window as a cancel, with nothing saved.
    if (incercari_ >= 3) {
        mesaje::arata(QStringLiteral("Parola incorecta!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
        reject();
        return;
    }
    mesaje::arata(QStringLiteral("Parola incorecta! Mai aveti ") + QString::number(3 - incercari_) +
                      QStringLiteral(" incercari!"),
                  mesaje::Butoane::Ok, mesaje::Icon::Atentie);
    // Brings the user back to the box with the wrong text selected, so that typing replaces it.
    txtParolaVeche->setFocus();
    txtParolaVeche->selectAll();
}

// Only warns, and leaves both boxes as they are; the refusal of two different passwords is in
// cmdSalveaza_Click. The comparison is exact, letter case included.
void frmSecuritate::txtConfirmare_LostFocus() {
    if (txtConfirmare->text() != txtParola->text())
        mesaje::arata(QStringLiteral("Atentie! Parola introdusa nu este aceeasi cu cea initiala!"), mesaje::Butoane::Ok,
                      mesaje::Icon::Atentie);
}

// Each refusal or error returns before accept, so the window stays open for a correction. The
// passwords are compared first, because the request carries only one of them.
void frmSecuritate::cmdSalveaza_Click() {
    if (txtConfirmare->text() != txtParola->text()) {
        mesaje::arata(QStringLiteral("Parolele introduse difera! Reintroduceti!"), mesaje::Butoane::Ok,
                      mesaje::Icon::Atentie);
        {
            // emptied without the confirmation's own warning on the way
            const QSignalBlocker b1(txtParola), b2(txtConfirmare);
            txtConfirmare->removeEventFilter(this);
            txtParola->clear();
            txtConfirmare->clear();
            txtParola->setFocus();
            // Put back only after the focus has moved; left out, later mismatches would bring no
            // warning on leaving the box.
            txtConfirmare->installEventFilter(this);
        }
        return;
    }
    modRestrictii::Cerere c;
    // The id ties the request to the lock read at opening; with no lock it keeps the default of
    // Cerere.
    if (blocare_) c.idBlocare = blocare_->id;
    c.parolaNoua = txtParola->text();
    c.activ = chkParola->isChecked();
    c.modificare = chkModificare->isChecked();
    c.stergere = chkStergere->isChecked();
    if (const auto refuz = modRestrictii::verifica(c)) {
        mesaje::arata(*refuz, mesaje::Butoane::Ok, mesaje::Icon::Critic);
        return;
    }
    // A save can fail in two ways: salvat is false when the call did not complete, while refuz
    // holds a text when salveaza ran but declined the request. Both must be tested before success
    // is announced.
    std::optional<QString> refuz;
    const bool salvat = modErrorHandling::incearca(
        QStringLiteral("cmdSalveaza_Click"), [&] { refuz = modRestrictii::salveaza(c); },
        QStringLiteral("Eroare salvare setari siguranta: "), mesaje::Icon::Implicit, QStringLiteral("frmSecuritate"));
    if (!salvat) return;
    if (refuz) {
        mesaje::arata(*refuz, mesaje::Butoane::Ok, mesaje::Icon::Critic);
        return;
    }
    if (c.activ)
        mesaje::arata(QStringLiteral("Setari siguranta activate!"), mesaje::Butoane::Ok, mesaje::Icon::Informatie,
                      QStringLiteral("Tarvelo"));
    else
        mesaje::arata(QStringLiteral("Setari siguranta dezactivate!"), mesaje::Butoane::Ok, mesaje::Icon::Informatie);
    accept();
}

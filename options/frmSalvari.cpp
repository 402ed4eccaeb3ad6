/*
 * Runs a database save behind a small non-modal progress window. porneste builds the save job,
 * hands it to the dialog, shows the window and starts the job; the job's progres and terminata
 * signals then drive everything else. A cancel is only a request, so the window stays until
 * terminata reaches laSfarsit, which reports the outcome and closes it.
 */
#include "options/frmSalvari.h"
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

frmSalvari::frmSalvari(std::unique_ptr<modGeneral::SalvareInFundal> salvare, std::function<void(bool)> dupa,
                       QWidget* parinte, bool programata)
    : QDialog(parinte), salvare_(std::move(salvare)), dupa_(std::move(dupa)), programata_(programata) {
    setObjectName(QStringLiteral("frmSalvari"));
    setWindowTitle(QStringLiteral("Salvare baza de date..."));
    setModal(false);
    auto* l = new QVBoxLayout(this);
    lblEtapa = new QLabel(QStringLiteral("Copierea bazei de date..."), this);
    lblEtapa->setObjectName(QStringLiteral("lblEtapa"));
    prgSalvare = new QProgressBar(this);
    prgSalvare->setObjectName(QStringLiteral("prgSalvare"));
    prgSalvare->setRange(0, 100);
    prgSalvare->setMinimumWidth(360);
    cmdAnuleaza = new QPushButton(QStringLiteral("&Anuleaza"), this);
    cmdAnuleaza->setObjectName(QStringLiteral("cmdAnuleaza"));
    // the window opens while the start's messages are answered: an Enter or Space meant for one of them must
    // not stop the copy, so the button is no default and takes no keyboard focus (a focused button takes
    // Enter in every window); a click, its mnemonic and Esc still cancel
    cmdAnuleaza->setAutoDefault(false);
    cmdAnuleaza->setDefault(false);
    cmdAnuleaza->setFocusPolicy(Qt::NoFocus);
    l->addWidget(lblEtapa);
    l->addWidget(prgSalvare);
    l->addWidget(cmdAnuleaza, 0, Qt::AlignRight);
    connect(cmdAnuleaza, &QPushButton::clicked, this, &frmSalvari::cmdAnuleaza_Click);
    connect(salvare_.get(), &modGeneral::SalvareInFundal::progres, this, [this](int procent, const QString& etapa) {
        prgSalvare->setValue(procent);
        // The disabled button marks a pending cancel, so a late stage text cannot overwrite the
        // cancelling message; the bar still moves.
        if (cmdAnuleaza->isEnabled()) lblEtapa->setText(etapa);
    });
    connect(salvare_.get(), &modGeneral::SalvareInFundal::terminata, this,
            [this](int rezultat, const QString&, long numar, const QString& descriere) {
                laSfarsit(rezultat, numar, descriere);
            });
}

frmSalvari::~frmSalvari() = default;

frmSalvari* frmSalvari::porneste(const QString& numeFisier, bool caleExplicita, QWidget* parinte,
                                 std::function<void(bool)> dupa, bool programata) {
    std::unique_ptr<modGeneral::SalvareInFundal> s;
    try {
        s = std::make_unique<modGeneral::SalvareInFundal>(numeFisier, caleExplicita);
    } catch (const std::exception& e) {
        // On this path dupa runs with false before porneste returns nullptr, and no window is ever
        // created.
        modGeneral::raporteazaEsec(e, numeFisier);
        if (dupa) dupa(false);
        return nullptr;
    }
    auto* f = new frmSalvari(std::move(s), std::move(dupa), parinte, programata);
    // The dialog deletes itself on close and takes the save job it owns with it.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    f->salvare_->porneste();
    return f;
}

void frmSalvari::cmdAnuleaza_Click() {
    if (gata_) return;
    salvare_->anuleaza();
    cmdAnuleaza->setEnabled(false);
    lblEtapa->setText(QStringLiteral("Se anuleaza salvarea..."));
}

// Esc and the window's close button arrive here; while the job runs they only ask for a cancel and
// the window stays open.
void frmSalvari::reject() {
    if (gata_) {
        QDialog::reject();
        return;
    }
    cmdAnuleaza_Click();
}

void frmSalvari::laSfarsit(int rezultat, long numar, const QString& descriere) {
    // Set first, so that a cancel or Esc arriving from here on no longer reaches the finished job.
    gata_ = true;
    hide();
    if (rezultat == modGeneral::SalvareInFundal::Anulata)
        modGeneral::anuntaAnulare(programata_);
    else if (rezultat == modGeneral::SalvareInFundal::Esuata)
        modGeneral::raporteazaEsec(Eroare(numar, descriere), salvare_->pregatire().numeFisier);
    // Cancelled and failed saves both give false; the signal after it carries the exact result.
    if (dupa_) dupa_(rezultat == modGeneral::SalvareInFundal::Reusita);
    emit incheiata(rezultat);
    close();
}

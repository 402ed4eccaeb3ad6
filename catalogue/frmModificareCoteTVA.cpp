/*
 * Two modal dialogs that replace one VAT rate with another, the first for the products of the
 * catalogue and the second for periodic invoices. The first keeps a sentence describing the chosen
 * move up to date, counts the products at the source rate and asks before it changes them. The
 * second applies its two chosen rates at once, without a question. In both, accept() is reached
 * only after the change has succeeded, so a failure leaves the window open with its choices.
 */
#include "catalogue/frmModificareCoteTVA.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include "catalogue/modCoteTVA.h"
#include "catalogue/modProduse.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "ui/listecombo.h"
#include "ui/tastatura.h"

using mesaje::Butoane;
using mesaje::Icon;

namespace {
QComboBox* listaCote(QWidget* p, const char* nume) {
    auto* c = new QComboBox(p);
    c->setObjectName(QLatin1String(nume));
    return c;
}
// Shared window setup of both dialogs. setWindowFlags replaces the whole set of flags and hides a
// window that is already visible, so it belongs in the constructor, before the dialog is shown.
void fixeaza(QDialog* d) {
    d->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    d->setModal(true);
}
}  // namespace

frmModificareCoteTVA::frmModificareCoteTVA(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmModificareCoteTVA"));
    setWindowTitle(QStringLiteral("Cote TVA"));
    fixeaza(this);
    auto* l = new QVBoxLayout(this);
    auto* cadru = new QGroupBox(QStringLiteral("Modificare cote TVA"), this);
    auto* h = new QHBoxLayout(cadru);
    cmbCotaSursa = listaCote(cadru, "cmbCotaSursa");
    cmbCotaDestinatie = listaCote(cadru, "cmbCotaDestinatie");
    h->addWidget(cmbCotaSursa);
    h->addWidget(new QLabel(QStringLiteral("->"), cadru));
    h->addWidget(cmbCotaDestinatie);
    l->addWidget(cadru);
    lblExplicatie = new QLabel(
        QStringLiteral("Aplica modificarea cotei de TVA din in pentru toate produsele din nomenclator"), this);
    lblExplicatie->setObjectName(QStringLiteral("lblExplicatie"));
    lblExplicatie->setWordWrap(true);
    // Uses a palette role instead of a fixed colour, so the muted text follows the active theme.
    lblExplicatie->setForegroundRole(QPalette::PlaceholderText);
    l->addWidget(lblExplicatie);
    cmdAplica = new QPushButton(QStringLiteral("&Aplica"), this);
    cmdAplica->setObjectName(QStringLiteral("cmdAplica"));
    cmdAplica->setAutoDefault(false);
    l->addWidget(cmdAplica, 0, Qt::AlignRight);

    incarcaCoteTVA();
    // Replaces the initial text of the label and needs the lists filled, as it reads their current
    // entries.
    actualizeazaExplicatie();
    // activated fires when the user picks an entry, not when code calls setCurrentIndex. Code that
    // changes the selection must therefore call actualizeazaExplicatie itself, as the constructor
    // does.
    connect(cmbCotaSursa, &QComboBox::activated, this, [this] { actualizeazaExplicatie(); });
    connect(cmbCotaDestinatie, &QComboBox::activated, this, [this] { actualizeazaExplicatie(); });
    connect(cmdAplica, &QPushButton::clicked, this, [this] { cmdAplica_Click(); });
    modGeneral::aplicaObiceiuriTastatura(this);
}

void frmModificareCoteTVA::incarcaCoteTVA() {
    modErrorHandling::incearca(
        QStringLiteral("Cote TVA"),
        [this] {
            modGeneral::incarcaComboCoteTVA(cmbCotaSursa);
            modGeneral::incarcaComboCoteTVA(cmbCotaDestinatie);
        },
        QStringLiteral("Eroare incarcare cote TVA: "));
    // The usual move is proposed only when both its rates exist; otherwise nothing is chosen: the
    // first rate of the list would propose a move nobody asked for.
    const int sursa = cmbCotaSursa->findText(QStringLiteral("19"));
    // findText compares the whole text here, so the proposal depends on the lists writing these
    // rates exactly as 19 and 24. If just one is found, both boxes are left empty.
    const int destinatie = cmbCotaDestinatie->findText(QStringLiteral("24"));
    const bool propunere = sursa >= 0 && destinatie >= 0;
    cmbCotaSursa->setCurrentIndex(propunere ? sursa : -1);
    cmbCotaDestinatie->setCurrentIndex(propunere ? destinatie : -1);
}

// Rebuilds the sentence from both lists. An empty choice adds no text, so only its percent sign
// remains.
void frmModificareCoteTVA::actualizeazaExplicatie() {
    lblExplicatie->setText(QStringLiteral("Aplica modificarea cotei de tva din ") + cmbCotaSursa->currentText() +
                           QStringLiteral("% in ") + cmbCotaDestinatie->currentText() +
                           QStringLiteral("% pentru toate produsele din nomeclator"));
}

// Checks the choice, counts, asks, and only then changes. Each early return comes before anything
// has been modified.
void frmModificareCoteTVA::cmdAplica_Click() {
    const QString sursa = cmbCotaSursa->currentText();
    const QString destinatie = cmbCotaDestinatie->currentText();
    // A list at index -1 has an empty currentText(), so this catches the state in which no move
    // was proposed or chosen.
    if (sursa.isEmpty() || destinatie.isEmpty()) {
        mesaje::arata(QStringLiteral("Alegeti cota sursa si cota destinatie!"), Butoane::Ok, Icon::Informatie);
        return;
    }
    // Comparing texts is enough, because both lists are filled by the same function and write a
    // rate the same way.
    if (sursa == destinatie) {
        mesaje::arata(QStringLiteral("Cota sursa este identica cu cota destinatie!"), Butoane::Ok, Icon::Atentie);
        return;
    }
    int produse = 0;
    if (!modErrorHandling::incearca(
            QStringLiteral("Modificare cote TVA"), [&] { produse = modProduse::numaraProduseCuCota(sursa.toDouble()); },
            QStringLiteral("Eroare numarare produse cu cota sursa: ")))
        return;
    // Only an explicit Yes goes on; every other answer leaves the rates as they are and the dialog
    // open.
    if (mesaje::intreabaImplicitNu(QStringLiteral("Cota TVA se va modifica din ") + sursa + QStringLiteral("% in ") +
                                       destinatie + QStringLiteral("% pentru ") + QString::number(produse) +
                                       QStringLiteral(" produse din nomenclator. Continuati?"),
                                   Butoane::YesNo, Icon::Intrebare) != mesaje::Yes)
        return;
    const bool reusit = modErrorHandling::incearca(
        QStringLiteral("Modificare cote TVA"),
        [&] { modProduse::schimbaCotaTVA(sursa.toDouble(), destinatie.toDouble()); },
        QStringLiteral("Eroare modificare cote TVA: "), Icon::Critic);
    if (!reusit) return;
    mesaje::arata(QStringLiteral("Cota TVA a produselor din nomenclator a fost modificata din ") + sursa +
                      QStringLiteral("% in ") + destinatie + QStringLiteral("%."),
                  Butoane::Ok, Icon::Informatie);
    accept();
}

frmModificareCoteTVAFacturiPeriodice::frmModificareCoteTVAFacturiPeriodice(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmModificareCoteTVAFacturiPeriodice"));
    setWindowTitle(QStringLiteral("Modificare cota TVA facturi periodice"));
    fixeaza(this);
    auto* g = new QGridLayout(this);
    cmbCotaTVASursa = listaCote(this, "cmbCotaTVASursa");
    cmbCotaTVADestinatie = listaCote(this, "cmbCotaTVADestinatie");
    g->addWidget(new QLabel(QStringLiteral("TVA sursa:"), this), 0, 0);
    g->addWidget(new QLabel(QStringLiteral("TVA destinatie:"), this), 0, 2);
    g->addWidget(cmbCotaTVASursa, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("->"), this), 1, 1);
    g->addWidget(cmbCotaTVADestinatie, 1, 2);
    cmdAplica = new QPushButton(QStringLiteral("Aplica"), this);
    cmdAplica->setObjectName(QStringLiteral("cmdAplica"));
    cmdAplica->setAutoDefault(false);
    g->addWidget(cmdAplica, 2, 2, Qt::AlignRight);
    incarcaCoteTVA();
    connect(cmdAplica, &QPushButton::clicked, this, [this] { cmdAplica_Click(); });
    modGeneral::aplicaObiceiuriTastatura(this);
}

// Unlike the catalogue dialog, this one starts on the first entry of each list. An empty list gets
// -1, which cmdAplica_Click takes as nothing to apply.
void frmModificareCoteTVAFacturiPeriodice::incarcaCoteTVA() {
    modErrorHandling::incearca(
        QStringLiteral("Cote TVA"),
        [this] {
            modGeneral::incarcaComboCoteTVA(cmbCotaTVASursa);
            modGeneral::incarcaComboCoteTVA(cmbCotaTVADestinatie);
        },
        QStringLiteral("Eroare incarcare cote TVA: "));
    cmbCotaTVASursa->setCurrentIndex(cmbCotaTVASursa->count() > 0 ? 0 : -1);
    cmbCotaTVADestinatie->setCurrentIndex(cmbCotaTVADestinatie->count() > 0 ? 0 : -1);
}

// Returns without a message when either list has no selection. Otherwise the texts are converted
// to numbers and the change runs immediately.
void frmModificareCoteTVAFacturiPeriodice::cmdAplica_Click() {
    if (cmbCotaTVASursa->currentIndex() < 0 || cmbCotaTVADestinatie->currentIndex() < 0) return;
    const double sursa = cmbCotaTVASursa->currentText().toDouble();
    const double destinatie = cmbCotaTVADestinatie->currentText().toDouble();
    const bool reusit = modErrorHandling::incearca(
        QStringLiteral("Modificare cota TVA facturi periodice"),
        [&] { modCoteTVA::schimbaCoteTVAPeriodice(sursa, destinatie); }, QStringLiteral("Eroare modificare cote TVA: "),
        Icon::Critic);
    // The success message and accept() are skipped after a failure, so the operator can try again
    // with the same rates.
    if (!reusit) return;
    mesaje::arata(QStringLiteral("Modificari efectuate!"), Butoane::Ok, Icon::Informatie);
    accept();
}

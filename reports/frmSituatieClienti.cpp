/*
 * Lets the user choose the scope of a client report and turns the choice into one
 * rapoarte::CerereClienti. The constructor builds the groups for client, period, payments and
 * invoice kinds, hands them to finalizeaza, then wires the signals and fills the client list. The
 * button leads through generareUnul or generareToti to genereaza, which checks firm, client,
 * invoice filter and period in that order. The first check that fails ends the step before
 * anything is sent, and the dialog stays open.
 */
#include "reports/frmSituatieClienti.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "core/clepsidra.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "core/sistem.h"
#include "documents/modDocumenteTVA.h"
#include "printing/modCereri.h"
#include "ui/socluri.h"

frmSituatieClienti::frmSituatieClienti(QWidget* parinte)
    : frmSituatie(parinte, QStringLiteral("Situatie Clienti"), "frmSituatieClienti") {
    auto* continut = new QWidget(this);
    auto* v = new QVBoxLayout(continut);
    v->setContentsMargins(0, 0, 0, 0);

    auto* FrameClient = new QGroupBox(QStringLiteral("Client"), continut);
    auto* g = new QGridLayout(FrameClient);
    optToti = new QRadioButton(QStringLiteral("Toti clientii"), FrameClient);
    optToti->setObjectName(QStringLiteral("optToti"));
    optUnul = new QRadioButton(QStringLiteral("Un anumit client:"), FrameClient);
    optUnul->setObjectName(QStringLiteral("optUnul"));
    cmbClient = comboCautare(FrameClient, "cmbClient", 260);
    // Disabled by hand because optToti is checked before the toggled connection further down
    // exists.
    cmbClient->setEnabled(false);
    optToti->setChecked(true);
    g->addWidget(optToti, 0, 0, 1, 2);
    g->addWidget(optUnul, 1, 0);
    g->addWidget(cmbClient, 1, 1);
    v->addWidget(FrameClient);

    // The whole struct is kept for perioadaAleasa, while preiaPerioada copies its pointers into
    // the dialog's own members, of which genereaza reads optData.
    m_perioada = perioadaDubla(continut, FelData::Completa);
    preiaPerioada(*this, m_perioada);
    v->addWidget(m_perioada.cadru);

    auto* FrameIncasari = new QGroupBox(QStringLiteral("Incasari"), continut);
    chkIncasari = new QCheckBox(QStringLiteral("Afiseaza incasari facturi"), FrameIncasari);
    chkIncasari->setObjectName(QStringLiteral("chkIncasari"));
    (new QVBoxLayout(FrameIncasari))->addWidget(chkIncasari);
    v->addWidget(FrameIncasari);

    auto* FrameFacturi = new QGroupBox(QStringLiteral("Facturi"), continut);
    auto* f = new QVBoxLayout(FrameFacturi);
    chkIncasate = new QCheckBox(QStringLiteral("Facturi incasate"), FrameFacturi);
    chkIncasate->setObjectName(QStringLiteral("chkIncasate"));
    chkIncasatePartial = new QCheckBox(QStringLiteral("Facturi incasate partial"), FrameFacturi);
    chkIncasatePartial->setObjectName(QStringLiteral("chkIncasatePartial"));
    chkNeincasate = new QCheckBox(QStringLiteral("Facturi neincasate"), FrameFacturi);
    chkNeincasate->setObjectName(QStringLiteral("chkNeincasate"));
    // The three boxes can be ticked in any mix and start unticked, so the user has to tick at
    // least one before genereaza accepts the filter.
    for (QCheckBox* c : {chkIncasate, chkIncasatePartial, chkNeincasate}) f->addWidget(c);
    v->addWidget(FrameFacturi);

    finalizeaza(continut);
    connect(optToti, &QRadioButton::toggled, this, [this](bool toti) { cmbClient->setEnabled(!toti); });
    connect(optUnul, &QRadioButton::clicked, this, [this] { cmbClient->setFocus(); });
    // Enter lists the clients holding the text and picks a single match; the focus stays in the box
    laEnter(cmbClient, [this] {
        // The firm is looked up at each search, not once at construction, so the search uses the
        // firm active at that moment.
        if (modGeneral::faraFurnizorActiv() == 1) return;
        socluri::parteneri().cautaClientCombo(cmbClient, sesiune().idFirma(), true);
    });
    connect(cmdGenereaza, &QPushButton::clicked, this,
            [this] { optUnul->isChecked() ? generareUnul() : generareToti(); });

    // Loading goes through ruleaza so that a failed client search is reported and the dialog still
    // opens, only without its list filled.
    ruleaza(
        "Form_Load",
        [this] {
            if (modGeneral::faraFurnizorActiv() == 1) return;
            socluri::parteneri().cautaClientCombo(cmbClient, sesiune().idFirma(), true);
        },
        QStringLiteral("Eroare incarcare date pentru situatie: "));
}

// Uses the same filtruFacturi call as genereaza, so the text and the request follow one rule. When
// that call yields no filter the result is an empty string.
QString frmSituatieClienti::getOptFacturi() const {
    const auto f = modSituatiiDialog::filtruFacturi(chkIncasate->isChecked(), chkIncasatePartial->isChecked(),
                                                    chkNeincasate->isChecked());
    return f ? modCereri::textFiltruFacturi(*f) : QString();
}

void frmSituatieClienti::generareUnul() { genereaza(true); }
void frmSituatieClienti::generareToti() { genereaza(false); }

void frmSituatieClienti::genereaza(bool unul) {
    ruleaza(
        unul ? "generareUnul" : "generareToti",
        [this, unul] {
            const auto firma = firmaActiva();
            if (!firma) return;
            // Stays empty for the report on all clients; the request then carries no client id.
            std::optional<int> client;
            if (unul) {
                client = idSelectat(cmbClient);
                if (!client) {
                    mesaje::arata(QStringLiteral("Trebuie sa selectati un client pentru care generati situatia"),
                                  mesaje::Butoane::Ok, mesaje::Icon::Informatie);
                    cmbClient->setFocus();
                    return;
                }
            }
            const auto filtru = modSituatiiDialog::filtruFacturi(
                chkIncasate->isChecked(), chkIncasatePartial->isChecked(), chkNeincasate->isChecked());
            if (!filtru) {
                mesaje::arata(QStringLiteral("Trebuie sa bifati cel putin un tip de facturi pentru a genera situatia"),
                              mesaje::Butoane::Ok, mesaje::Icon::Atentie);
                return;
            }
            const auto p = perioadaAleasa(m_perioada);
            if (!p) return;
            // Created after the last check that can refuse the input, and alive until the end of
            // the step, so it spans the VAT lookup and the hand-over.
            Clepsidra clepsidra;
            rapoarte::CerereClienti c;
            c.idFurnizor = *firma;
            c.idClient = client;
            c.perioada = *p;
            // optData also decided which pair of boxes perioadaAleasa read, so the dates and the
            // field they apply to match.
            c.campData = optData->isChecked() ? rapoarte::CampData::Data : rapoarte::CampData::Scadenta;
            c.cuIncasari = chkIncasari->isChecked();
            c.filtru = *filtru;
            // the layout follows the firm's documents of the period, by their document date
            c.cuTva = modFacturi::existaDocumenteCuTVA(*firma, p->inceput, p->sfarsit);
            trimite(c);
        },
        QStringLiteral("Eroare generare situatie: "));
}

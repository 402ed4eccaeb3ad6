/*
 * Offers two sales reports in one dialog: the clients who bought one product, or the products
 * bought by one client. The radio buttons pick the mode, and alegeCriteriu keeps the matching
 * combo enabled and loaded while it empties the other. The button looks at the mode at the moment
 * of the click and runs generareClientiProdus or generareProduseClient. Both follow the same path
 * of firm, selection, period and trimite, but they send different request types.
 */
#include "reports/frmSituatieVanzariProduse.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "catalogue/modProduse.h"
#include "core/ceas.h"
#include "core/clepsidra.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "core/sistem.h"
#include "ui/socluri.h"

frmSituatieVanzariProduse::frmSituatieVanzariProduse(QWidget* parinte)
    : frmSituatie(parinte, QStringLiteral("Situatie Vanzari Produse"), "frmSituatieVanzariProduse") {
    auto* continut = new QWidget(this);
    auto* v = new QVBoxLayout(continut);
    v->setContentsMargins(0, 0, 0, 0);

    auto* FrameCriteriu = new QGroupBox(QStringLiteral("Criteriu situatie"), continut);
    auto* g = new QGridLayout(FrameCriteriu);
    auto combo = [FrameCriteriu](const char* nume) {
        auto* c = comboCautare(FrameCriteriu, nume, 280);
        return c;
    };
    optProdus = new QRadioButton(QStringLiteral("Toti clientii care au cumparat un produs"), FrameCriteriu);
    optProdus->setObjectName(QStringLiteral("optProdus"));
    lblProdus = new QLabel(QStringLiteral("Produs:"), FrameCriteriu);
    lblProdus->setObjectName(QStringLiteral("lblProdus"));
    cmbProdus = combo("cmbProdus");
    optClient = new QRadioButton(QStringLiteral("Toate produsele cumparate de un anumit client"), FrameCriteriu);
    optClient->setObjectName(QStringLiteral("optClient"));
    lblClient = new QLabel(QStringLiteral("Client:"), FrameCriteriu);
    lblClient->setObjectName(QStringLiteral("lblClient"));
    cmbClient = combo("cmbClient");
    // setChecked emits no clicked, so alegeCriteriu does not run for the starting mode. The two
    // client widgets are therefore disabled by hand here, and the product list is loaded at the
    // end of the constructor.
    optProdus->setChecked(true);
    lblClient->setEnabled(false);
    cmbClient->setEnabled(false);
    g->addWidget(optProdus, 0, 0, 1, 2);
    g->addWidget(lblProdus, 1, 0);
    g->addWidget(cmbProdus, 1, 1);
    g->addWidget(optClient, 2, 0, 1, 2);
    g->addWidget(lblClient, 3, 0);
    g->addWidget(cmbClient, 3, 1);
    v->addWidget(FrameCriteriu);

    auto* FramePerioada = new QGroupBox(QStringLiteral("Perioada situatiei "), continut);
    auto* p = new QGridLayout(FramePerioada);
    txtDataInitiala1 = casetaData(FramePerioada, "txtDataInitiala1", FelData::Completa);
    txtDataFinala1 = casetaData(FramePerioada, "txtDataFinala1", FelData::Completa);
    p->addWidget(eticheta(FramePerioada, QStringLiteral("Data initiala:")), 0, 0);
    p->addWidget(txtDataInitiala1, 0, 1);
    p->addWidget(eticheta(FramePerioada, QStringLiteral("Data finala:")), 0, 2);
    p->addWidget(txtDataFinala1, 0, 3);
    v->addWidget(FramePerioada);

    finalizeaza(continut);
    // The product lookup takes no firm id, so it runs without the check that the client lookup
    // below needs.
    laEnter(cmbProdus, [this] { socluri::catalog().cautaProdusCombo(cmbProdus, false, true); });
    laEnter(cmbClient, [this] {
        if (modGeneral::faraFurnizorActiv() == 1) return;
        socluri::parteneri().cautaClientCombo(cmbClient, sesiune().idFirma(), false);
    });
    // Uses clicked and not toggled, because a change of mode toggles both buttons and would run
    // the switch twice. Clicking the button that is already ticked emits clicked again and so
    // reloads its list.
    connect(optProdus, &QRadioButton::clicked, this, [this] {
        ruleaza(
            "optProdus_Click", [this] { alegeCriteriu(true); }, QStringLiteral("Eroare alegere criteriu situatie: "));
    });
    connect(optClient, &QRadioButton::clicked, this, [this] {
        ruleaza(
            "optClient_Click", [this] { alegeCriteriu(false); }, QStringLiteral("Eroare alegere criteriu situatie: "));
    });
    connect(cmdGenereaza, &QPushButton::clicked, this,
            [this] { optProdus->isChecked() ? generareClientiProdus() : generareProduseClient(); });

    // Today is read once, so both dates come from the same day even around midnight at the turn of
    // the year. On 15 March 2024 the period becomes 1 January 2024 to 15 March 2024. This stands
    // before the firm check, so the dates are filled without a firm too.
    const QDate azi = ceas::azi();
    txtDataInitiala1->seteazaData(QDate(azi.year(), 1, 1));
    txtDataFinala1->seteazaData(azi);
    ruleaza(
        "Form_Load",
        [this] {
            if (modGeneral::faraFurnizorActiv() == 1) return;
            socluri::catalog().cautaProdusCombo(cmbProdus, true, true);
        },
        QStringLiteral("Eroare incarcare date pentru situatie: "));
}

// Switches the dialog to one mode. The chosen combo is enabled first because a disabled widget
// cannot take the focus given to it further down.
void frmSituatieVanzariProduse::alegeCriteriu(bool produs) {
    QComboBox* activ = produs ? cmbProdus : cmbClient;
    QComboBox* inactiv = produs ? cmbClient : cmbProdus;
    activ->setEnabled(true);
    // Only the client list belongs to a firm. With no firm the client box is still enabled and
    // focused, but no list is loaded for it here.
    if (produs)
        socluri::catalog().cautaProdusCombo(cmbProdus, true, true);
    else if (sesiune().areFirma())
        socluri::parteneri().cautaClientCombo(cmbClient, sesiune().idFirma(), true);
    activ->setFocus();
    lblProdus->setEnabled(produs);
    lblClient->setEnabled(!produs);
    inactiv->setEnabled(false);
    // Both calls are needed: resetting the index drops a picked item, but when the index is
    // already -1 it changes nothing, and only clearEditText removes text typed without a match.
    inactiv->setCurrentIndex(-1);
    inactiv->clearEditText();
}

// Reads cmbProdus alone; the client box was emptied by alegeCriteriu when this mode was chosen and
// plays no part in the request.
void frmSituatieVanzariProduse::generareClientiProdus() {
    ruleaza(
        "generareClientiProdus",
        [this] {
            const auto firma = firmaActiva();
            if (!firma) return;
            const auto produs = idSelectat(cmbProdus);
            if (!produs) {
                mesaje::arata(QStringLiteral("Trebuie sa selectati un produs pentru care generati situatia"),
                              mesaje::Butoane::Ok, mesaje::Icon::Informatie);
                cmbProdus->setFocus();
                return;
            }
            const auto p = perioada(txtDataInitiala1, txtDataFinala1);
            if (!p) return;
            Clepsidra clepsidra;
            // This request carries the product's code and name, not its id, so the selected id is
            // resolved first. The lookup waits until the period is accepted, so a refused run does
            // not read the product.
            const modProduse::DateProdus d = modProduse::citesteProdus(*produs);
            // The braces fill the fields by position, so the order here must follow their
            // declaration in CerereClientiProdus; swapping the code and the name could compile
            // unnoticed if both have the same type.
            trimite(rapoarte::CerereClientiProdus{d.cod, d.denumire, *firma, *p});
        },
        QStringLiteral("Eroare generare situatie: "));
}

// Mirrors generareClientiProdus for a client, but the selected id goes straight into the request
// with no lookup in between.
void frmSituatieVanzariProduse::generareProduseClient() {
    ruleaza(
        "generareProduseClient",
        [this] {
            const auto firma = firmaActiva();
            if (!firma) return;
            const auto client = idSelectat(cmbClient);
            if (!client) {
                mesaje::arata(QStringLiteral("Trebuie sa selectati un client pentru care generati situatia"),
                              mesaje::Butoane::Ok, mesaje::Icon::Informatie);
                cmbClient->setFocus();
                return;
            }
            // Both modes share this one pair of date boxes, and alegeCriteriu does not touch it,
            // so the period survives a change of mode.
            const auto p = perioada(txtDataInitiala1, txtDataFinala1);
            if (!p) return;
            Clepsidra clepsidra;
            // Filled by position as well: client first, then firm, then period. Mixing up the two
            // ids would ask about the wrong client under the wrong firm.
            trimite(rapoarte::CerereProduseClient{*client, *firma, *p});
        },
        QStringLiteral("Eroare generare situatie: "));
}

/*
 * Gathers the choices for a report on one partner or on all of them, in one currency, and sends
 * them as one CerereParteneri. The constructor builds the groups, calls finalizeaza, connects the
 * signals and then loads the currencies and partners inside ruleaza. The choice between all and
 * one decides whether the partner box and the sorting buttons are enabled. genereaza reads the
 * widgets at each click and returns without sending as soon as the firm, the partner, the currency
 * or the period is missing.
 */
#include "reports/frmSituatieParteneri.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "core/sistem.h"
#include "ui/socluri.h"

frmSituatieParteneri::frmSituatieParteneri(QWidget* parinte)
    : frmSituatie(parinte, QStringLiteral("Situatie parteneri"), "frmSituatieParteneri") {
    auto* continut = new QWidget(this);
    auto* v = new QVBoxLayout(continut);
    v->setContentsMargins(0, 0, 0, 0);

    auto* FrameDate = new QGroupBox(QStringLiteral("Date situatie"), continut);
    auto* g = new QGridLayout(FrameDate);
    optToti = new QRadioButton(QStringLiteral("Toti partenerii"), FrameDate);
    optToti->setObjectName(QStringLiteral("optToti"));
    optUnul = new QRadioButton(QStringLiteral("Un anumit partener:"), FrameDate);
    optUnul->setObjectName(QStringLiteral("optUnul"));
    cmbClient = comboCautare(FrameDate, "cmbClient", 260);
    cmbMoneda = new QComboBox(FrameDate);
    cmbMoneda->setObjectName(QStringLiteral("cmbMoneda"));
    optToti->setChecked(true);
    g->addWidget(optToti, 0, 0, 1, 2);
    g->addWidget(optUnul, 1, 0);
    g->addWidget(cmbClient, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Moneda:"), FrameDate), 2, 0);
    g->addWidget(cmbMoneda, 2, 1, Qt::AlignLeft);
    v->addWidget(FrameDate);

    m_perioada = perioadaDubla(continut, FelData::Simpla);
    preiaPerioada(*this, m_perioada);
    v->addWidget(m_perioada.cadru);

    auto* FrameSortare = new QGroupBox(QStringLiteral("Sortare"), continut);
    auto* s = new QVBoxLayout(FrameSortare);
    optCronologica = new QRadioButton(QStringLiteral("Ordine cronologica"), FrameSortare);
    optCronologica->setObjectName(QStringLiteral("optCronologica"));
    optSumaIncasat = new QRadioButton(QStringLiteral("Dupa suma de incasat (descrescator)"), FrameSortare);
    optSumaIncasat->setObjectName(QStringLiteral("optSumaIncasat"));
    optTermen = new QRadioButton(QStringLiteral("Dupa termenul de incasare (crescator)"), FrameSortare);
    optTermen->setObjectName(QStringLiteral("optTermen"));
    optCronologica->setChecked(true);
    for (QRadioButton* o : {optCronologica, optSumaIncasat, optTermen}) s->addWidget(o);
    v->addWidget(FrameSortare);

    finalizeaza(continut);
    // The argument is the new state of optToti, so one slot serves both directions: ticking
    // optUnul makes Qt untick optToti, which emits toggled(false) and enables the partner box and
    // the sorting buttons.
    auto toti = [this](bool da) {
        cmbClient->setEnabled(!da);
        for (QRadioButton* o : {optCronologica, optSumaIncasat, optTermen}) o->setEnabled(!da);
    };
    // optToti was ticked before the connection below exists, so the starting state has to be set
    // by hand.
    toti(true);
    connect(optToti, &QRadioButton::toggled, this, toti);
    // Qt emits toggled before clicked, so the box is already enabled here and can take the focus.
    // A setChecked from code emits no clicked and leaves the focus where it is.
    connect(optUnul, &QRadioButton::clicked, this, [this] { cmbClient->setFocus(); });
    // Enter: a single match is picked and the focus moves on, several drop the list
    laEnter(cmbClient, [this] {
        // The lookup needs a firm id, so it is skipped before idFirma is read when there is no
        // active firm.
        if (modGeneral::faraFurnizorActiv() == 1) return;
        socluri::parteneri().cautaClientCombo(cmbClient, sesiune().idFirma(), false);
    });
    connect(cmdGenereaza, &QPushButton::clicked, this, [this] { genereaza(); });

    ruleaza(
        "Form_Load",
        [this] {
            // The currencies are loaded ahead of the firm check because they do not depend on it;
            // with no active firm only the partner list is left out.
            incarcaMonezi();
            if (modGeneral::faraFurnizorActiv() == 1) return;
            socluri::parteneri().cautaClientCombo(cmbClient, sesiune().idFirma(), true);
        },
        QStringLiteral("Eroare incarcare date pentru situatie: "));
}

// This method hides the base method of the same name, so the call has to be qualified to reach the
// one that takes a combo.
void frmSituatieParteneri::incarcaMonezi() { frmSituatie::incarcaMonezi(cmbMoneda); }

void frmSituatieParteneri::genereaza() {
    ruleaza(
        "genereaza",
        [this] {
            const auto firma = firmaActiva();
            if (!firma) return;
            // Stays without a value for all partners. With optUnul ticked, a missing id is refused
            // below, so a forgotten selection cannot go out as a request for everyone.
            std::optional<int> client;
            if (optUnul->isChecked()) {
                client = idSelectat(cmbClient);
                if (!client) {
                    mesaje::arata(QStringLiteral("Trebuie sa selectati un client pentru care generati situatia"),
                                  mesaje::Butoane::Ok, mesaje::Icon::Informatie);
                    cmbClient->setFocus();
                    return;
                }
            }
            // At index -1 currentData() is an invalid QVariant whose toInt() gives 0, so without
            // this check a missing currency would be sent as id 0.
            if (cmbMoneda->currentIndex() < 0) {
                mesaje::arata(QStringLiteral("Trebuie sa selectati o moneda pentru care generati situatia"),
                              mesaje::Butoane::Ok, mesaje::Icon::Informatie);
                cmbMoneda->setFocus();
                return;
            }
            // the boxes check nothing on leave: the run checks the pair it uses
            const auto p = perioadaAleasa(m_perioada);
            if (!p) return;
            rapoarte::CerereParteneri c;
            c.idFurnizor = *firma;
            c.idClient = client;
            c.perioada = *p;
            c.campData = optData->isChecked() ? rapoarte::CampData::Data : rapoarte::CampData::Scadenta;
            // Disabling the sorting buttons does not untick them, so the last order picked is sent
            // for all partners too. When neither of the two buttons asked here is ticked, the
            // order is chronological.
            c.ordine = optSumaIncasat->isChecked() ? rapoarte::OrdineIncasari::SumaDeIncasat
                       : optTermen->isChecked()    ? rapoarte::OrdineIncasari::Termen
                                                   : rapoarte::OrdineIncasari::Cronologica;
            c.idMoneda = cmbMoneda->currentData().toInt();
            trimite(c);
        },
        QStringLiteral("Eroare generare situatie: "));
}

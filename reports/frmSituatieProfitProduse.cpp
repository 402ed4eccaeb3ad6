/*
 * Collects the filters of a profit report by product and sends them as one CerereProfitProduse.
 * The constructor builds two groups of the same shape, one for the product and one for the
 * warehouse, plus the period and the options, and then runs the loaders that fill the lists and
 * the default dates. A click runs genereazaSituatie, which checks the warehouse, product, currency
 * and period in that order and stops at the first one missing. The radio buttons, not the combos,
 * decide whether a filter applies.
 */
#include "reports/frmSituatieProfitProduse.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "core/clepsidra.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "ui/socluri.h"

frmSituatieProfitProduse::frmSituatieProfitProduse(QWidget* parinte)
    : frmSituatie(parinte, QStringLiteral("Situatie profit produse"), "frmSituatieProfitProduse") {
    auto* continut = new QWidget(this);
    auto* v = new QVBoxLayout(continut);
    v->setContentsMargins(0, 0, 0, 0);

    auto* FramePerioada = new QGroupBox(QStringLiteral("Perioada"), continut);
    auto* p = new QGridLayout(FramePerioada);
    txtDataInitiala = casetaData(FramePerioada, "txtDataInitiala", FelData::Simpla);
    txtDataFinala = casetaData(FramePerioada, "txtDataFinala", FelData::Simpla);
    p->addWidget(eticheta(FramePerioada, QStringLiteral("Data initiala:")), 0, 0);
    p->addWidget(txtDataInitiala, 0, 1);
    p->addWidget(eticheta(FramePerioada, QStringLiteral("Data finala:")), 1, 0);
    p->addWidget(txtDataFinala, 1, 1);
    v->addWidget(FramePerioada);

    // Builds one group offering all or a single item. The last three parameters are references to
    // the member pointers, so the new widgets land in the members; passed by value, the members
    // would stay null. Capturing locals by reference works because the lambda is called only
    // inside the constructor.
    auto alegere = [&](const QString& titlu, const char* numeToate, const QString& toate, const char* numeUna,
                       const QString& una, const char* numeCombo, QRadioButton*& optToate, QRadioButton*& optUna,
                       QComboBox*& combo) {
        auto* cadru = new QGroupBox(titlu, continut);
        auto* g = new QGridLayout(cadru);
        optToate = new QRadioButton(toate, cadru);
        optToate->setObjectName(QString::fromLatin1(numeToate));
        optUna = new QRadioButton(una, cadru);
        optUna->setObjectName(QString::fromLatin1(numeUna));
        combo = comboCautare(cadru, numeCombo, 240);
        // Matches optToate, ticked on the next line. The connection to optUna reacts only to later
        // changes, so it would not disable the combo at the start.
        combo->setEnabled(false);
        optToate->setChecked(true);
        g->addWidget(optToate, 0, 0, 1, 2);
        g->addWidget(optUna, 1, 0);
        g->addWidget(combo, 1, 1);
        v->addWidget(cadru);
        // neither box is emptied when it is disabled
        connect(optUna, &QRadioButton::toggled, combo, &QWidget::setEnabled);
    };
    alegere(QStringLiteral("Produs"), "optToateProdusele", QStringLiteral("Toate produsele"), "optUnProdus",
            QStringLiteral("Un anumit produs:"), "cmbProdus", optToateProdusele, optUnProdus, cmbProdus);
    alegere(QStringLiteral("Gestiune"), "optToateGestiunile", QStringLiteral("Toate gestiunile"), "optOGestiune",
            QStringLiteral("O anumita gestiune:"), "cmbGestiuni", optToateGestiunile, optOGestiune, cmbGestiuni);

    auto* FrameOptiuni = new QGroupBox(QStringLiteral("Optiuni"), continut);
    auto* g = new QGridLayout(FrameOptiuni);
    cmbMoneda = new QComboBox(FrameOptiuni);
    cmbMoneda->setObjectName(QStringLiteral("cmbMoneda"));
    cmbSortare = new QComboBox(FrameOptiuni);
    cmbSortare->setObjectName(QStringLiteral("cmbSortare"));
    chkSortareInversa = new QCheckBox(QStringLiteral("Inversa"), FrameOptiuni);
    chkSortareInversa->setObjectName(QStringLiteral("chkSortareInversa"));
    chkAvizeNefacturate = new QCheckBox(QStringLiteral("Include avize nefacturate"), FrameOptiuni);
    chkAvizeNefacturate->setObjectName(QStringLiteral("chkAvizeNefacturate"));
    chkAvizeNefacturate->setChecked(true);
    g->addWidget(new QLabel(QStringLiteral("Moneda:"), FrameOptiuni), 0, 0);
    g->addWidget(cmbMoneda, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Sortare:"), FrameOptiuni), 1, 0);
    g->addWidget(cmbSortare, 1, 1);
    g->addWidget(chkSortareInversa, 1, 2);
    g->addWidget(chkAvizeNefacturate, 2, 0, 1, 3);
    v->addWidget(FrameOptiuni);

    finalizeaza(continut);
    // Enter looks the text up as a product code first, then as part of a name, among every product
    laEnter(cmbProdus, [this] { socluri::catalog().cautaProdusCombo(cmbProdus, false, true); });
    connect(cmdGenereaza, &QPushButton::clicked, this, [this] { genereazaSituatie(); });
    // The loaders run in sequence, so an exception thrown by one skips those after it, down to the
    // default period.
    ruleaza(
        "Form_Load",
        [this] {
            incarcaMarfuri();
            incarcaMonezi();
            incarcaSortare();
            incarcaGestiuni();
            perioadaImplicita(txtDataInitiala, txtDataFinala);
        },
        QStringLiteral("Eroare incarcare date pentru situatie: "));
}

// Each entry carries the product id as item data next to its text, so a selection can be traced
// back to the product without parsing the text.
void frmSituatieProfitProduse::incarcaMarfuri() {
    cmbProdus->clear();
    for (const auto& p : modSituatiiDialog::marfuri()) cmbProdus->addItem(p.text, p.id);
    // Adding to an empty combo selects the first item. Without this reset the first product would
    // count as chosen as soon as the user ticks optUnProdus.
    cmbProdus->setCurrentIndex(-1);
}

// The base method with the same name is hidden by this one, so the qualified call is what avoids a
// compile error.
void frmSituatieProfitProduse::incarcaMonezi() { frmSituatie::incarcaMonezi(cmbMoneda); }

// The positions are part of the contract with genereazaSituatie, which takes index 0 as Alfabetica
// and anything else as Valorica; reorder both together. Starting on index 0 means that the sort
// order needs no check for a missing selection.
void frmSituatieProfitProduse::incarcaSortare() {
    cmbSortare->clear();
    cmbSortare->addItems({QStringLiteral("Alfabetica"), QStringLiteral("Valorica")});
    cmbSortare->setCurrentIndex(0);
}

void frmSituatieProfitProduse::incarcaGestiuni() {
    // Clearing happens before the firm is tested, so with no firm the list ends up empty and does
    // not keep warehouses loaded earlier.
    cmbGestiuni->clear();
    if (sesiune().areFirma())
        for (const auto& g : modSituatiiDialog::gestiuniFurnizor(sesiune().idFirma()))
            cmbGestiuni->addItem(g.text, g.id);
    cmbGestiuni->setCurrentIndex(-1);
}

void frmSituatieProfitProduse::genereazaSituatie() {
    ruleaza(
        "genereazaSituatie",
        [this] {
            const auto firma = firmaActiva();
            if (!firma) return;
            // Returns void like the lambda around it, which is what lets the checks below write
            // "return refuza(...)" to show the message, move the focus and leave in one step.
            auto refuza = [](const QString& text, QWidget* w) {
                mesaje::arata(text, mesaje::Butoane::Ok, mesaje::Icon::Critic);
                w->setFocus();
            };
            rapoarte::CerereProfitProduse c;
            // A disabled combo keeps its old selection, so the radio button is asked first. With
            // all warehouses ticked, c.idGestiune is not written even if the combo still shows
            // one; the product below works the same way.
            if (optOGestiune->isChecked()) {
                c.idGestiune = idSelectat(cmbGestiuni);
                if (!c.idGestiune) return refuza(QStringLiteral("Nu ati selectat o gestiune!"), cmbGestiuni);
            }
            if (optUnProdus->isChecked()) {
                c.idProdus = idSelectat(cmbProdus);
                if (!c.idProdus) return refuza(QStringLiteral("Nu ati selectat un produs!"), cmbProdus);
            }
            // Without a selection currentData().toInt() would yield 0 further down, and that would
            // go out as a currency id.
            if (cmbMoneda->currentIndex() < 0) return refuza(QStringLiteral("Nu ati selectat o moneda!"), cmbMoneda);
            const auto p = perioada(txtDataInitiala, txtDataFinala);
            if (!p) return;
            // Created after the last early return and alive until the lambda ends, so it spans the
            // call to trimite.
            Clepsidra clepsidra;
            c.idFurnizor = *firma;
            c.perioada = *p;
            c.idMoneda = cmbMoneda->currentData().toInt();
            c.ordine =
                cmbSortare->currentIndex() == 0 ? rapoarte::OrdineProfit::Alfabetica : rapoarte::OrdineProfit::Valorica;
            c.inversa = chkSortareInversa->isChecked();
            c.cuAvizeNefacturate = chkAvizeNefacturate->isChecked();
            trimite(c);
        },
        QStringLiteral("Eroare generare situatie: "));
}

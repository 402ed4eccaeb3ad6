/*
 * Turns the choices made in a dialog into one CerereIncasari request. The constructor lays out the
 * period, invoice, sorting and county groups in one content widget, passes it to finalizeaza, then
 * fills the county list and connects the button. Each click runs genereaza, which reads the
 * widgets afresh, stops when there is no firm or no usable period, and otherwise hands the filled
 * request to trimite.
 */
#include "reports/frmSituatieIncasari.h"
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include "core/clepsidra.h"
#include "documents/modDocumenteTVA.h"
#include "partners/modJudete.h"

namespace {
// Written into the county box by the constructor and compared with its text in genereaza, so both
// must keep using this one constant; otherwise the prompt itself would be sent as a county.
const QString alegeJudetul = QStringLiteral("Alege judetul");
}

frmSituatieIncasari::frmSituatieIncasari(QWidget* parinte)
    : frmSituatie(parinte, QStringLiteral("Situatie Incasari"), "frmSituatieIncasari") {
    auto* continut = new QWidget(this);
    auto* v = new QVBoxLayout(continut);
    v->setContentsMargins(0, 0, 0, 0);

    m_perioada = perioadaDubla(continut, FelData::Completa);
    // Nothing else in this constructor assigns optData, which genereaza dereferences, so this call
    // has to stay.
    preiaPerioada(*this, m_perioada);
    v->addWidget(m_perioada.cadru);

    // The parent must have its layout before the first call, because p->layout() is null until
    // then. Buttons sharing a parent exclude each other, so each group box holds its own choice.
    auto optiune = [](QWidget* p, const char* nume, const QString& text) {
        auto* o = new QRadioButton(text, p);
        o->setObjectName(QString::fromLatin1(nume));
        p->layout()->addWidget(o);
        return o;
    };
    auto* FrameFacturi = new QGroupBox(QStringLiteral("Facturi"), continut);
    new QVBoxLayout(FrameFacturi);
    optToateFacturile = optiune(FrameFacturi, "optToateFacturile", QStringLiteral("Toate facturile"));
    optNeincasate = optiune(FrameFacturi, "optNeincasate", QStringLiteral("Facturi neincasate sau incasate partial"));
    optToateFacturile->setChecked(true);
    v->addWidget(FrameFacturi);

    auto* FrameSortare = new QGroupBox(QStringLiteral("Sortare"), continut);
    new QVBoxLayout(FrameSortare);
    optCronologica = optiune(FrameSortare, "optCronologica", QStringLiteral("Ordine cronologica"));
    optSumaIncasat = optiune(FrameSortare, "optSumaIncasat", QStringLiteral("Dupa suma de incasat (descrescator)"));
    optTermen = optiune(FrameSortare, "optTermen", QStringLiteral("Dupa termenul de incasare (crescator)"));
    optCronologica->setChecked(true);
    v->addWidget(FrameSortare);

    auto* FrameJudet = new QGroupBox(QStringLiteral("Judet"), continut);
    cmbJudet = comboCautare(FrameJudet, "cmbJudet");
    (new QHBoxLayout(FrameJudet))->addWidget(cmbJudet);
    v->addWidget(FrameJudet);

    finalizeaza(continut);
    for (const QString& j : modClienti::judete) cmbJudet->addItem(j);
    // Adding to an empty combo selects its first item, hence the reset. The prompt comes after it,
    // since changing the index replaces the edit text.
    cmbJudet->setCurrentIndex(-1);
    cmbJudet->setEditText(alegeJudetul);
    connect(cmdGenereaza, &QPushButton::clicked, this, [this] { genereaza(); });
}

void frmSituatieIncasari::genereaza() {
    ruleaza(
        "genereaza",
        [this] {
            const auto firma = firmaActiva();
            if (!firma) return;
            const auto p = perioadaAleasa(m_perioada);
            if (!p) return;
            Clepsidra clepsidra;
            rapoarte::CerereIncasari c;
            c.idFurnizor = *firma;
            c.perioada = *p;
            c.campData = optData->isChecked() ? rapoarte::CampData::Data : rapoarte::CampData::Scadenta;
            c.doarNeincasate = optNeincasate->isChecked();
            c.ordine = optSumaIncasat->isChecked() ? rapoarte::OrdineIncasari::SumaDeIncasat
                       : optTermen->isChecked()    ? rapoarte::OrdineIncasari::Termen
                                                   : rapoarte::OrdineIncasari::Cronologica;
            // the county goes as typed, as a value; the prompt, a blank or nothing select every county
            const QString judet = cmbJudet->currentText();
            // Trimming serves only the blank test: " Cluj" is sent with its space, while "  "
            // leaves c.judet as it was built.
            if (!judet.trimmed().isEmpty() && judet != alegeJudetul) c.judet = judet;
            c.cuTva = modFacturi::existaDocumenteCuTVA(*firma, p->inceput, p->sfarsit);
            trimite(c);
        },
        QStringLiteral("Eroare generare situatie: "));
}

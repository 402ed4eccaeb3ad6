#include "partners/modJudete.h"
#include <QComboBox>
#include "core/setari.h"

namespace modClienti {

std::array<QString, numarJudete> judete;

void incarcaJudete() {
    static const char* const nume[numarJudete - 1] = {
        "Alba",      "Arad",      "Arges",     "Bacau",     "Bihor",     "Bistrita-Nasaud", "Botosani",
        "Braila",    "Brasov",    "Bucuresti", "Buzau",     "Calarasi",  "Caras-Severin",   "Cluj",
        "Constanta", "Covasna",   "Dambovita", "Dolj",      "Galati",    "Giurgiu",         "Gorj",
        "Harghita",  "Hunedoara", "Ialomita",  "Iasi",      "Ilfov",     "Maramures",       "Mehedinti",
        "Mures",     "Neamt",     "Olt",       "Prahova",   "Salaj",     "Satu Mare",       "Sibiu",
        "Suceava",   "Teleorman", "Timis",     "Tulcea",    "Valcea",    "Vaslui",          "Vrancea"};
    for (int i = 0; i < numarJudete - 1; ++i) judete[i] = QString::fromLatin1(nume[i]);
}

void incarcaComboJudete(QComboBox* cmbJudet, bool cuJudetImplicit) {
    cmbJudet->clear();
    for (const QString& j : judete) cmbJudet->addItem(j);
    cmbJudet->setCurrentIndex(-1);
    if (cuJudetImplicit) selecteazaJudet(cmbJudet, modGeneral::citesteSetare(QStringLiteral("JudetImplicit")));
}

void selecteazaJudet(QComboBox* cmbJudet, const QString& judet) {
    int gasit = -1;
    for (int i = 0; i < cmbJudet->count(); ++i)
        if (cmbJudet->itemText(i) == judet) gasit = i;
    cmbJudet->setCurrentIndex(gasit);
}

}  // namespace modClienti

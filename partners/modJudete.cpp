/*
 * Fills a shared global array from a fixed alphabetical list; until incarcaJudete runs, every
 * place reads as an empty string.
 */
#include "partners/modJudete.h"

namespace modClienti {

std::array<QString, numarJudete> judete;

void incarcaJudete() {
    // A name's position is its index: "Alba" 0, "Vrancea" 41. One name too many fails to compile;
    // one too few leaves a null pointer, hence an empty entry.
    static const char* const nume[numarJudete - 1] = {
        "Alba",      "Arad",      "Arges",     "Bacau",   "Bihor",    "Bistrita-Nasaud", "Botosani",
        "Braila",    "Brasov",    "Bucuresti", "Buzau",   "Calarasi", "Caras-Severin",   "Cluj",
        "Constanta", "Covasna",   "Dambovita", "Dolj",    "Galati",   "Giurgiu",         "Gorj",
        "Harghita",  "Hunedoara", "Ialomita",  "Iasi",    "Ilfov",    "Maramures",       "Mehedinti",
        "Mures",     "Neamt",     "Olt",       "Prahova", "Salaj",    "Satu Mare",       "Sibiu",
        "Suceava",   "Teleorman", "Timis",     "Tulcea",  "Valcea",   "Vaslui",          "Vrancea"};
    // Stops at 41, so the blank choice is never written.
    for (int i = 0; i < numarJudete - 1; ++i) judete[i] = QString::fromLatin1(nume[i]);
}

}  // namespace modClienti

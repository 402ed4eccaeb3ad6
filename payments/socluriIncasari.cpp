/*
 * Fills a receipt request and hands it to the report module; any mod other than 1 prints.
 */
#include "payments/socluriIncasari.h"
#include "ui/rapoarte.h"

namespace incasari {
void arataChitanta(int mod, int idChitanta, int idFurnizor) {
    rapoarte::CerereChitanta c;
    c.mod = mod == 1 ? rapoarte::Mod::Previzualizare : rapoarte::Mod::Tiparire;
    c.idChitanta = idChitanta;
    c.idFurnizor = idFurnizor;
    rapoarte::arata(c);
}
}  // namespace incasari

#include "payments/socluriIncasari.h"
#include "ui/rapoarte.h"

namespace incasari {
void arataChitanta(int mod, int idChitanta, int idFurnizor) {
    rapoarte::arata(mod, QStringLiteral("chitanta"), {idChitanta, idFurnizor});
}
}  // namespace incasari

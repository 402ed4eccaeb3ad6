#include "printing/inregistraretiparire.h"
#include "printing/socluriRapoarte.h"
#include "ui/socluri.h"

namespace {
// The printing socket: the mail templates belong to mail (which wraps this socket) and the printer
// choice is not built yet, so both do nothing here.
class SoclulTiparire : public socluri::Tiparire {
public:
    void incarcaModeleMail() override {}
    void incarcaImprimanta() override {}
};
}  // namespace

void inregistreazaTiparire() {
    static SoclulTiparire soclu;
    socluri::inregistreaza(&soclu);
    // every other subsystem's report requests (ui/rapoarte.h) reach the viewer here
    static SocluRapoarte vizualizator;
    rapoarte::inregistreaza(&vizualizator);
}

#include "mail/inregistraremail.h"
#include "mail/modMail.h"
#include "ui/socluri.h"

namespace {

// The printing socket with the mail's template list; everything else goes to the socket registered
// before it (the neutral one when none was).
class TiparireCuMail : public socluri::Tiparire {
public:
    socluri::Tiparire* baza = nullptr;
    // the editor shows the template list, none selected
    void incarcaModeleMail() override { socluri::editor().afiseazaModeleMail(modMail::listaModele(), 0); }
    void incarcaImprimanta() override {
        if (baza) baza->incarcaImprimanta();
    }
};

}  // namespace

void inregistreazaMail() {
    static TiparireCuMail soclu;
    socluri::Tiparire* actual = &socluri::tiparire();
    if (actual != &soclu) soclu.baza = socluri::esteInregistrat(QStringLiteral("Tiparire")) ? actual : nullptr;
    socluri::inregistreaza(&soclu);
}

#include "mail/inregistraremail.h"
#include <QComboBox>
#include <QWidget>
#include "mail/frmMail.h"
#include "ui/interfatamain.h"
#include "ui/socluri.h"

namespace {

// The printing socket with the mail's template list; everything else goes to the socket registered
// before it (the neutral one when none was).
class TiparireCuMail : public socluri::Tiparire {
public:
    socluri::Tiparire* baza = nullptr;
    void incarcaModeleMail() override {
        InterfataMain* m = frmMainGlobal::instanta();
        QWidget* f = m ? m->fereastra() : nullptr;
        if (!f) return;
        frmMail::incarcaModele(0, f->findChild<QComboBox*>(QStringLiteral("cmbModel")));
    }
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

/*
 * Puts the printer service, the safety-copy and printing sockets and the two options windows in
 * place for the rest of the program.
 */
#include "options/inregistrareoptiuni.h"
#include "options/frmOptiuni.h"
#include "options/frmSecuritate.h"
#include "options/socluriOptiuni.h"
#include "ui/comenzi.h"

void inregistreazaOptiuni() {
    // Static because instaleazaServiciu keeps only the pointer, which must stay valid after this
    // function returns.
    static ServiciuImprimanteQt imprimante;
    // a test may have put the printers of its own computer in place
    if (!modImprimanta::areServiciu()) modImprimanta::instaleazaServiciu(&imprimante);
    static SocluSalvari salvari;
    socluri::inregistreaza(&salvari);
    static TiparireCuImprimanta tiparire;
    socluri::Tiparire* actual = &socluri::tiparire();
    // On a repeated call the registered socket is already this one; taking it as its own base
    // would make it wrap itself.
    if (actual != &tiparire) tiparire.baza = socluri::esteInregistrat(QStringLiteral("Tiparire")) ? actual : nullptr;
    socluri::inregistreaza(&tiparire);
    comenzi::inregistreazaFereastra(comenzi::OptiuniOptiuni, [](QWidget* parinte) {
        frmOptiuni f(parinte);
        f.exec();
    });
    comenzi::inregistreazaFereastra(comenzi::OptiuniSecuritate, [](QWidget* parinte) {
        frmSecuritate f(parinte);
        f.exec();
    });
}

/*
 * Answers the main window's catalogue calls by handing them on to the currency service, the
 * product search and the lot dialog, and keeps no state of its own. One function works the other
 * way: it gives the currency service two callbacks, through which that service has its currency
 * codes and product row painted by the editor.
 */
#include "catalogue/socluriCatalog.h"
#include "catalogue/frmCautareProdus.h"
#include "catalogue/frmDescarcareExplicitaStoc.h"
#include "catalogue/modCursBNR.h"
#include "ui/socluri.h"
#include "ui/tastatura.h"

bool SocluCatalog::actualizeazaCursBNR() {
    // Starts as false, so the result is a failure unless the download reports success through this
    // variable.
    bool reusit = false;
    modCursBNR::actualizeazaCursBNR(true, true, true, reusit);
    return reusit;
}

void SocluCatalog::initializeazaMonedaCurenta() { modCursBNR::initializeazaMonedaCurenta(); }

void SocluCatalog::seteazaMonedaCurenta(int idMoneda, double curs, bool nuSalva, bool emitere) {
    modCursBNR::seteazaMonedaCurenta(idMoneda, curs, nuSalva, emitere);
}

void SocluCatalog::cautaProdusComboMain() { modProduse::cautaProdusComboMain(); }
void SocluCatalog::reafiseazaProdusComboMain() { modProduse::reafiseazaProdusComboMain(); }

void SocluCatalog::cautaProdusCombo(QComboBox* combo, bool silent, bool dupaCod) {
    // The search acts only on Enter, so the key is supplied here. dupaCod is a copy: when the
    // search clears it, the caller does not see the change.
    modProduse::cautaProdusCombo(combo, modGeneral::tasta::Enter, silent, dupaCod);
}

bool SocluCatalog::alegeLoturi(QWidget* parinte, modStoc::AlegereLoturi& alegere) {
    return frmDescarcareExplicitaStoc::alegeLoturi(parinte, alegere);
}

void instaleazaAfisareMonede() {
    modCursBNR::Afisare a;
    a.monede = [](const QString& emitere, const QString& curenta) {
        // The editor is looked up at the time of the call, so the one registered at that moment
        // gets the codes.
        socluri::editor().afiseazaMonede(emitere, curenta);
    };
    a.produsReimprospatat = [] { socluri::editor().produsSchimbat(); };
    modCursBNR::seteazaAfisare(std::move(a));
}

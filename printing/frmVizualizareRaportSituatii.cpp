#include "core/mesaje.h"
#include "printing/frmVizualizareRaport.h"
#include "printing/modRapoarte.h"

void frmVizualizareRaport::tiparesteSituatie(const modSituatii::Pregatire& p, modRapoarte::Fel fel, const Iesire& c) {
    if (p.renunta) {
        clepsidra.reset();
        if (!p.nota.isEmpty()) mesaje::arata(p.nota, mesaje::Butoane::Ok, p.icon);
        return;
    }
    if (p.setTitlu) {
        titluRaport = p.titlu;
        descriereRaport = p.descriere;
    }
    raport = modRapoarte::deschideSablon(p.sablon);
    modRapoarte::completeazaCampuri(*raport, p.campuri, p.stergeIntai);
    if (!p.hartie.isEmpty()) raport->seteazaHartie(p.hartie);
    finalizeaza(c, fel, p.titluFereastra);
}

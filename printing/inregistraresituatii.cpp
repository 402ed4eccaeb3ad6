/*
 * Gives every report name listed by modSituatii the same runner, which prepares the request, opens
 * the template, fills it and hands it to finalizeaza.
 */
#include "printing/inregistraresituatii.h"
#include "core/mesaje.h"
#include "printing/frmVizualizareRaport.h"
#include "printing/modSituatii.h"

namespace {

void ruleaza(frmVizualizareRaport& f, const frmVizualizareRaport::Cerere& c) {
    const modSituatii::Pregatire p = modSituatii::pregateste(c.nume, c.valori, c.cuTva, c.toti);
    // A refused request ends before a template is opened, silently when there is no note.
    if (p.renunta) {
        f.clepsidra.reset();
        // A prefix test, so longer names that begin this way get the critical icon too.
        const bool anulate = c.nume.startsWith(QLatin1String("situatie_facturi_anulate"));
        if (!p.nota.isEmpty())
            mesaje::arata(p.nota, mesaje::Butoane::Ok, anulate ? mesaje::Icon::Critic : mesaje::Icon::Informatie);
        return;
    }
    if (p.setTitlu) {
        f.titluRaport = p.titlu;
        f.descriereRaport = p.descriere;
    }
    f.raport = modRapoarte::deschideSablon(p.sablon);
    modRapoarte::completeazaCampuri(*f.raport, p.campuri, p.stergeIntai);
    if (!p.hartie.isEmpty()) f.raport->seteazaHartie(p.hartie);
    // A name that gaseste does not find is finished as a plain statement.
    const auto* d = modRapoarte::gaseste(c.nume);
    f.finalizeaza(c, d ? d->fel : modRapoarte::Fel::Situatie, p.titluFereastra);
}

}  // namespace

void inregistreazaSituatii() {
    for (const QString& nume : modSituatii::rapoarte()) frmVizualizareRaport::inregistreazaRunner(nume, ruleaza);
}

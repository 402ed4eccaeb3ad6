#include "core/eroare.h"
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
    if (p.conditieNetiparibil.isEmpty()) return finalizeaza(c, fel, p.titluFereastra);
    // a document the statement lists whose lei no paper carries whole is named in place of the report: its totals,
    // laid out before the preview shows, count them, and a read the engine could not multiply is one of them
    const auto numeste = [&] {
        const QString nota = modSituatii::documentNetiparibil(p);
        if (nota.isEmpty()) return false;
        raport.reset();
        clepsidra.reset();
        mesaje::arata(nota, mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return true;
    };
    try {
        finalizeaza(c, fel, p.titluFereastra, {}, [&] {
            // totals the layout did not read (or none to count): the documents are looked up
            const QVariant n = raport->campCitit(QStringLiteral("totaluri"), QStringLiteral("netiparibile"));
            return (!n.isValid() || n.toLongLong() > 0) && numeste();
        });
    } catch (const EroareConexiune&) {
        throw;
    } catch (const Eroare&) {
        if (!numeste()) throw;
    }
}

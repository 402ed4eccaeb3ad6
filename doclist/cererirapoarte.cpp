/*
 * Gathers what the report module needs to print a stored document or its envelope, from the
 * session, the settings and the document itself.
 */
#include "doclist/cererirapoarte.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/modFacturi.h"
#include "documents/modStareFacturi.h"

namespace cererirapoarte {

namespace {
constexpr int modelDocumentInAlb = 4;
}

rapoarte::CerereDocument cerereDocument(rapoarte::Mod mod, int idFactura, int tip, rapoarte::Documente documente) {
    rapoarte::CerereDocument c;
    c.mod = mod;
    c.idFactura = idFactura;
    c.idFurnizor = sesiune().idFirma();
    c.documente = documente;
    c.textPreferential = tabelsetari::TextPreferential.da() ? tabelsetari::TextPreferentialValoare.text() : QString();
    // Kind 5 is settled first, so the document is not asked about VAT for it.
    c.cuTva = tip != 5 && modFacturi::esteCuTVA(idFactura);
    // Several rates matter only on a VAT layout, so this stays false whenever cuTva is.
    c.tvaPerProdus = c.cuTva && modFacturi::areCoteTVAMultiple(idFactura);
    // a blank numbered document has its own layout, whatever model the options name
    if (modFacturi::esteFaraClient(idFactura)) c.model = modelDocumentInAlb;
    return c;
}

rapoarte::CererePlic cererePlic(int idFactura) { return {rapoarte::Mod::Tiparire, idFactura}; }

}  // namespace cererirapoarte

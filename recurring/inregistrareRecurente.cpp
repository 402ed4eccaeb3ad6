#include "recurring/inregistrareRecurente.h"
#include "recurring/frmPlanificareFacturi.h"
#include "recurring/socluriRecurente.h"
#include "ui/comenzi.h"
#include "ui/rapoarte.h"
#include "ui/socluri.h"

namespace {

// The one call to the report engine: an issued invoice or proforma mailed with its template's mail
// template, without the compose window.
bool trimiteFacturaPeMail(int idFactura, int idFurnizor, int idModelEmail) {
    if (idModelEmail < 1) return false;
    rapoarte::CerereDocument c;
    c.mod = rapoarte::Mod::Mail;
    c.idModelMail = idModelEmail;
    c.idFactura = idFactura;
    c.idFurnizor = idFurnizor;
    c.documente = rapoarte::Documente::FacturiSiProforme;
    c.tvaPerProdus = true;
    rapoarte::arata(c);
    return true;
}

SocluFacturareAutomata& soclu() {
    static SocluFacturareAutomata s;
    return s;
}

}  // namespace

void inregistreazaFacturareAutomata() {
    soclu().trimiteMail = trimiteFacturaPeMail;
    socluri::inregistreaza(static_cast<socluri::FacturareAutomata*>(&soclu()));
    // the editor's "&Planificare emitere": its schedule, read and saved through its socket
    comenzi::inregistreazaFereastra(comenzi::FacturiPlanificare, [](QWidget* parinte) {
        modFacturiPeriodice::Planificare p;
        if (!socluri::editor().planificare(p)) return;
        const auto stare = socluri::editor().stare();
        // a stored template's schedule goes on from its next issue; a new one's starts
        frmPlanificareFacturi f(p, stare && stare->document == InterfataMain::StareEditor::Document::Incarcat, parinte);
        if (f.exec() == QDialog::Accepted) socluri::editor().seteazaPlanificare(f.planificare());
    });
}

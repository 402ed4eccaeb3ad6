#include "recurring/inregistrareRecurente.h"
#include "recurring/frmPlanificareFacturi.h"
#include "recurring/socluriRecurente.h"
#include "ui/comenzi.h"
#include "ui/rapoarte.h"
#include "ui/socluri.h"

namespace {

// The one call to the report engine: an issued invoice mailed with its template's mail template.
// The request's mode is the template id from 2 on; mode 1 is the preview, so template 1 waits for a
// request that carries the template apart from the mode.
bool trimiteFacturaPeMail(int idFactura, int idFurnizor, int idModelEmail) {
    if (idModelEmail < 2) return false;
    rapoarte::arata(idModelEmail, QStringLiteral("factura"),
                    {idFactura, idFurnizor, QStringLiteral("tip<5"), 1, QString()});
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
        frmPlanificareFacturi f(p, stare && stare->documentInModificare, parinte);
        if (f.exec() == QDialog::Accepted) socluri::editor().seteazaPlanificare(f.planificare());
    });
}

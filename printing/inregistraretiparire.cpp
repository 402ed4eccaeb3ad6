#include "printing/inregistraretiparire.h"
#include "printing/frmVizualizareRaport.h"
#include "ui/socluri.h"

namespace {
// The printing socket; the mail templates and the printer choice stay neutral until they are built.
class SoclulTiparire : public socluri::Tiparire {};
}  // namespace

void inregistreazaTiparire() {
    static SoclulTiparire soclu;
    socluri::inregistreaza(&soclu);
    auto factura = [](frmVizualizareRaport& f, const frmVizualizareRaport::Cerere& c) { f.tiparesteFactura(c); };
    frmVizualizareRaport::inregistreazaRunner(QStringLiteral("factura"), factura);
    frmVizualizareRaport::inregistreazaRunner(QStringLiteral("facturaN"), factura);
    frmVizualizareRaport::inregistreazaRunner(
        QStringLiteral("chitanta"),
        [](frmVizualizareRaport& f, const frmVizualizareRaport::Cerere& c) { f.tiparesteChitanta(c); });
}

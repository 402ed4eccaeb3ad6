#include "doclist/cererirapoarte.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/modFacturi.h"
#include "documents/modStareFacturi.h"
#include "ui/rapoarte.h"

namespace cererirapoarte {

namespace {
constexpr int modelDocumentInAlb = 4;
}

QString filtruTip(int tip) {
    if (tip == 3) return QStringLiteral("tip=3 and tip<5");
    if (tip == 5) return QStringLiteral("tip<>3 and tip=5");
    return QStringLiteral("tip<>3 and tip<5");
}

Cerere cerereDocument(int mod, int idFactura, int tip, const QString& filtru) {
    const QString preferential =
        tabelsetari::TextPreferential.da() ? tabelsetari::TextPreferentialValoare.text() : QString();
    Cerere c;
    c.mod = mod;
    const int idFurnizor = sesiune().idFirma();
    if (tip != 5 && modFacturi::esteCuTVA(idFactura)) {
        c.raport = QStringLiteral("factura");
        c.parametri = {idFactura, idFurnizor, filtru, modFacturi::areCoteTVAMultiple(idFactura) ? 1 : 0, preferential};
    } else {
        c.raport = QStringLiteral("facturaN");
        c.parametri = {idFactura, idFurnizor, filtru, preferential};
    }
    // a blank numbered document has its own layout, whatever model the options name
    if (modFacturi::esteFaraClient(idFactura)) c.parametri << modelDocumentInAlb;
    return c;
}

Cerere cererePlic(int idFactura) { return {0, QStringLiteral("plicC7"), {idFactura}}; }

void trimite(const Cerere& c) { rapoarte::arata(c.mod, c.raport, c.parametri); }

}  // namespace cererirapoarte

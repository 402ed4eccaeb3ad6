#include "core/coduri.h"

namespace CodTipSerie {
QString coloanaSerie(int tip) {
    switch (tip) {
        case Chitante:
            return QStringLiteral("seriechitante");
        case Facturi:
            return QStringLiteral("seriefacturi");
        case Proforme:
            return QStringLiteral("serieproforme");
        case Avize:
            return QStringLiteral("serieavize");
        default:
            return QStringLiteral("serie");
    }
}
}  // namespace CodTipSerie

namespace CodTipProdus {
QString eticheta(int tip) {
    if (tip == Marfa) return QStringLiteral("Marfa");
    if (tip == Serviciu) return QStringLiteral("Serviciu");
    return QStringLiteral("Serviciu cazare");
}
}  // namespace CodTipProdus

namespace conditiiSql {
QString sabloaneDupaTip(int tipFactura) {
    return QStringLiteral(" and x.tip=6 and x.id in (select idfactura from facturiperiodice where tipfactura=%1)")
        .arg(tipFactura == 3 ? 3 : 1);
}
}  // namespace conditiiSql

#include <QVariant>
bool estePlatitorTva(const QVariant& platitortva) { return !platitortva.isNull() && platitortva.toInt() != 0; }

#include "documents/documentcompus.h"
#include "core/coduri.h"

namespace compus {

int codStocat(Tip tip, bool taxareInversa) {
    switch (tip) {
        case Tip::Proforma:
            return CodTipAct::Proforma;
        case Tip::Aviz:
            return CodTipAct::Aviz;
        case Tip::BonFiscal:
            return CodTipAct::BonFiscal;
        case Tip::FacturaPeriodica:
        case Tip::ProformaPeriodica:
            return CodTipAct::FacturaPeriodica;
        case Tip::Factura:
        case Tip::FacturaBon:
            break;
    }
    return taxareInversa ? CodTipAct::FacturaTaxareInversa : CodTipAct::Factura;
}

int codStocat(const DocumentCompus& d) {
    if (d.mod == Mod::Modificare && d.incarcat.tipStocat > 0) return d.incarcat.tipStocat;
    return codStocat(d.tip, d.taxareInversa);
}

}  // namespace compus

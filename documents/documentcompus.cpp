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

FamilieNumerotare familieNumerotare(int cod) {
    switch (cod) {
        case CodTipAct::Factura:
        case CodTipAct::FacturaTaxareInversa:
        case CodTipAct::FacturaDinProforma:
            return FamilieNumerotare::Factura;
        case CodTipAct::Proforma:
            return FamilieNumerotare::Proforma;
        case CodTipAct::Aviz:
            return FamilieNumerotare::Aviz;
        case CodTipAct::BonFiscal:
            return FamilieNumerotare::BonFiscal;
        default:
            return FamilieNumerotare::Niciuna;
    }
}

QString sqlFamilieNumerotare() {
    // the codes of each family, from familieNumerotare; receipts and templates stay outside the index
    QStringList coduriFactura;
    for (int cod = 1; cod <= CodTipAct::BonFiscal; ++cod)
        if (familieNumerotare(cod) == FamilieNumerotare::Factura) coduriFactura << QString::number(cod);
    return QStringLiteral("iif(tip in (%1), %2, iif(tip = %3, %4, iif(tip = %5, %6, null)))")
        .arg(coduriFactura.join(QStringLiteral(", ")))
        .arg(int(FamilieNumerotare::Factura))
        .arg(CodTipAct::Proforma)
        .arg(int(FamilieNumerotare::Proforma))
        .arg(CodTipAct::Aviz)
        .arg(int(FamilieNumerotare::Aviz));
}

}  // namespace compus

/*
 * Gives a composed document its blank header, its totals, its registration key and the kind code
 * it is stored under. It works on plain numbers, with no editor needed, and a document that brings
 * stored totals or a loaded code keeps them instead of having them derived again.
 */
#include "documents/documentcompus.h"
#include <QUuid>
#include <cmath>
#include "core/coduri.h"
#include "core/numere.h"

namespace compus {

// "None" is -1 for client, warehouse and delegate but 0 for the firm and the e-mail template. The
// dates start null, hence invalid, which the columns of `coloaneAntet` store as NULL.
Antet antetGol() {
    return {.idFurnizor = 0,
            .firmaPlatitoare = false,
            .idClient = -1,
            .numeClient = {},
            .serie = {},
            .numar = 0,
            .data = {},
            .scadenta = {},
            .dataExpediere = {},
            .numarBon = 0,
            .gestiuneActiva = false,
            .idGestiune = -1,
            .cuPenalizare = false,
            .penalizare = 0,
            .delegat = {},
            .idDelegat = -1,
            .biSeria = {},
            .biNumar = {},
            .mijlocTransport = {},
            .cotaTva = 0,
            .discountProcent = 0,
            .modPlata = {},
            .contract = {},
            .intocmitNume = {},
            .intocmitCnp = {},
            .observatii = {},
            .idModelEmail = 0,
            .tvaLaIncasare = false,
            .alteInfo = {},
            .idMoneda = 1,
            .curs = 1,
            .precizie = 2,
            .idImport = 0,
            .anulat = false};
}

Totaluri totaluri(const DocumentCompus& d) {
    // Stored totals win outright: once they are set, changing the lines does not change the
    // result.
    if (d.totaluriStocate) return *d.totaluriStocate;
    double sv = 0, st = 0, discount = 0, discountTva = 0;
    for (const Linie& l : d.linii) {
        sv += l.valoare;
        st += l.tva;
        if (l.tip != editor::TipLinie::Discount) continue;
        discount += std::fabs(l.valoare);
        if (d.firmaPlatitoare) discountTva += std::fabs(l.tva);
    }
    double dv, dt;
    if (d.discountProcent > 0) {  // the invoice discount replaces the lines' own
        dv = -modGeneral::rotunjeste(d.discountProcent * sv / 100.0, 2);
        dt = -modGeneral::rotunjeste(d.discountProcent * st / 100.0, 2);
    } else {
        dv = -discount;
        dt = -discountTva;
        // Back to the gross, since the discount lines are negative: 100 and -10 with VAT 19 and
        // -1.90 sum to 90 and 17.10, become 100 and 19, and 107.10 is paid.
        sv += discount;
        st += discountTva;
    }
    const auto cent = [](double x) { return modGeneral::rotunjeste(x, 2); };
    Totaluri t{cent(sv), cent(st), cent(dv), cent(dt), 0};
    t.dePlata = d.tip == Tip::Aviz ? cent(sv + dv) : cent(sv + st + dv + dt);
    return t;
}

QString cheieNoua() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

int codStocat(Tip tip, bool taxareInversa) {
    switch (tip) {
        case Tip::Proforma:
            return CodTipAct::Proforma;
        case Tip::Aviz:
            return CodTipAct::Aviz;
        case Tip::BonFiscal:
            return CodTipAct::BonFiscal;
        // Both recurring kinds share one code, so the code alone does not tell them apart.
        case Tip::FacturaPeriodica:
        case Tip::ProformaPeriodica:
            return CodTipAct::FacturaPeriodica;
        case Tip::Factura:
        case Tip::FacturaBon:
            break;
    }
    // Reached only by the two invoice kinds; `taxareInversa` has no effect on the others.
    return taxareInversa ? CodTipAct::FacturaTaxareInversa : CodTipAct::Factura;
}

int codStocat(const DocumentCompus& d) {
    // A loaded code of 0 counts as unknown and falls through to the code of the kind.
    if (d.mod == Mod::Modificare && d.incarcat.tipStocat > 0) return d.incarcat.tipStocat;
    return codStocat(d.tip, d.taxareInversa);
}

}  // namespace compus

/*
 * Turns the enum choices of a typed request into pieces of SQL: document and collection filters,
 * date columns and order clauses. Each result depends on the arguments alone and is put together
 * from literals, the shared total expression and conditiiSql's condition for invoices. The caller
 * joins the pieces into a statement, so their leading blanks and " and " are part of what it gets.
 */
#include "printing/modCereri.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "printing/sablonraport.h"

namespace modCereri {

using namespace rapoarte;

namespace {
// Has no brackets of its own: + binds tighter than the comparisons, and "-incasat" after it is
// worked out left to right. Inside a product it would need them.
const QString totalFactura = QStringLiteral("totalvaloare+totaltva+discountvaloare+discounttva");
}  // namespace

QString coloanaData(CampData c) { return c == CampData::Data ? QStringLiteral("data") : QStringLiteral("scadenta"); }

QString filtruNeincasate(bool doarNeincasate) {
    return doarNeincasate ? QStringLiteral(" and incasat<") + totalFactura : QString();
}

QString ordineTop(OrdineTop o) {
    return o == OrdineTop::Cantitativa ? QStringLiteral("cantitatetotala") : QStringLiteral("valoare");
}

// Ascending unless inversa is set, so by profit the smallest comes first.
QString ordineProfit(OrdineProfit o, bool inversa) {
    QString ordine = o == OrdineProfit::Alfabetica ? QStringLiteral("produsdenumire") : QStringLiteral("profit");
    if (inversa) ordine += QStringLiteral(" desc");
    return ordine;
}

// The amount still due is the total less incasat, largest first: a total of 119 with 50 collected
// leaves 69 and goes before one with 30 due.
QString ordineIncasari(OrdineIncasari o) {
    switch (o) {
        case OrdineIncasari::Cronologica:
            return QStringLiteral(" data,numar asc");
        case OrdineIncasari::SumaDeIncasat:
            return u' ' + totalFactura + QStringLiteral("-incasat desc");
        case OrdineIncasari::Termen:
            return QStringLiteral(" scadenta asc");
    }
    return {};
}

// Without a client the rows go by partner name and c.ordine has no effect.
QString ordineParteneri(const CerereParteneri& c) {
    if (!c.idClient) return QStringLiteral(" y.denumire asc");
    switch (c.ordine) {
        case OrdineIncasari::Cronologica:
            return QStringLiteral(" x.data,x.numar asc");
        case OrdineIncasari::SumaDeIncasat:
            return u' ' + totalFactura + QStringLiteral("-incasat desc");
        case OrdineIncasari::Termen:
            return QStringLiteral(" x.scadenta asc");
    }
    return {};
}

// tip selects the filter for UnTip alone. A kind outside the list, such as 8, leaves the loop
// without a match and ends in the throw.
QString filtruDocumente(rapoarte::Documente d, int tip) {
    switch (d) {
        case Documente::Facturi:
            return conditiiSql::facturiPropriu();
        case Documente::FacturiSiProforme:
            return QStringLiteral("tip<5");
        case Documente::Proforme:
            return QStringLiteral("tip=3 and tip<5");
        case Documente::Avize:
            return QStringLiteral("tip<>3 and tip=5");
        case Documente::UnTip:
            // only the kinds a printout exists for
            for (int t : {1, 2, 3, 4, 5, 6, 7, 11})
                if (t == tip) return QStringLiteral("tip=") + QString::number(tip);
            break;
    }
    throw Eroare(0, QStringLiteral("Tipul de document %1 nu se tipareste").arg(tip));
}

// With a total of 119, a collected 119 is Incasate, 50 is Partial and 0 is Neincasate; 130 passes
// under Toate only.
QString textFiltruFacturi(rapoarte::FiltruFacturi f) {
    switch (f) {
        case FiltruFacturi::Toate:
            return QString();
        case FiltruFacturi::IncasateSiPartial:
            return QStringLiteral(" and incasat>0 and incasat<=") + totalFactura;
        case FiltruFacturi::PartialSiNeincasate:
            return QStringLiteral(" and incasat<") + totalFactura;
        case FiltruFacturi::Partial:
            return QStringLiteral(" and incasat<") + totalFactura + QStringLiteral(" and incasat>0");
        case FiltruFacturi::IncasateSiNeincasate:
            return QStringLiteral(" and (incasat=") + totalFactura + QStringLiteral(" or incasat=0)");
        case FiltruFacturi::Incasate:
            return QStringLiteral(" and incasat=") + totalFactura;
        case FiltruFacturi::Neincasate:
            return QStringLiteral(" and incasat=0");
    }
    return QString();
}

QString filtruTipTop(bool cuAvizeNefacturate) {
    const QString vanzari = QStringLiteral("((") + conditiiSql::facturiPropriu(QStringLiteral("x.tip")) +
                            QStringLiteral(" and avizfacturat=0) or x.tip=11)");
    const QString f =
        cuAvizeNefacturate
            ? u'(' + vanzari + QStringLiteral(" or (x.id in (select id from facturi where tip=5 and avizfacturat=0))) ")
            : vanzari;
    // The alternatives in f stay inside one outer bracket: and binds tighter than or, so without
    // it x.anulat=0 would hold for the last alternative only.
    return f + QStringLiteral(" and x.anulat=0 ");
}

QString filtruTipProfit(bool cuAvizeNefacturate) {
    // the engine takes the kind filter only in the fixed forms it lists; the one with delivery notes has
    // no blank after its opening bracket
    if (cuAvizeNefacturate) return filtruTipTop(true);
    // Differs from filtruTipTop(false) only by the leading blank.
    return QStringLiteral(" ((") + conditiiSql::facturiPropriu(QStringLiteral("x.tip")) +
           QStringLiteral(" and avizfacturat=0) or x.tip=11) and x.anulat=0 ");
}

}  // namespace modCereri

#pragma once
#include <QString>

// Code sets stored as plain integers in the database, and the SQL conditions built from them.

namespace CodTipAct {
constexpr int Factura = 1;
constexpr int FacturaTaxareInversa = 2;
constexpr int Proforma = 3;
constexpr int FacturaDinProforma = 4;
constexpr int Aviz = 5;
constexpr int FacturaPeriodica = 6;
constexpr int FacturaAchizitie = 7;
constexpr int BonFiscal = 11;
}  // namespace CodTipAct

namespace CodTipSerie {
constexpr int Chitante = 0;
constexpr int Facturi = 1;
constexpr int Proforme = 3;
constexpr int Avize = 5;
// The furnizori column holding the series in use: "serie" + chitante/facturi/proforme/avize, else "serie".
QString coloanaSerie(int tip);
}  // namespace CodTipSerie

namespace CodTipProdus {
constexpr int Serviciu = 0;
constexpr int Marfa = 1;
constexpr int ServiciuCazare = 2;
QString eticheta(int tip);  // "Serviciu", "Marfa", anything else "Serviciu cazare"
inline const QString sqlEticheta =
    QStringLiteral("iif(produse.tip=1,'Marfa',iif(produse.tip=0,'Serviciu','Serviciu cazare'))");
}  // namespace CodTipProdus

namespace CodDocumentPlata {
constexpr int Chitanta = 1;
constexpr int BonFiscal = 8;
}  // namespace CodDocumentPlata

namespace CodOperatieBlocare {
constexpr int Document = 1;
constexpr int PlatiClient = 2;
constexpr int Client = 3;
constexpr int Furnizor = 4;
// a product's code change or delete under way (its mark; registrations naming the product wait for its end)
constexpr int Produs = 5;
}  // namespace CodOperatieBlocare

namespace CodTipGestiune {
constexpr int CuTva = 2;
}

// Shared SQL conditions; `x` is the alias of facturi where a query joins it.
namespace conditiiSql {
// The firm's own invoices (no proforma, delivery note, template or receipt), over the kind column `tip`
// ("x.tip" where a query joins facturi as x).
inline QString facturiPropriu(const QString& tip = QStringLiteral("tip")) {
    return tip + QStringLiteral("<>3 and ") + tip + QStringLiteral("<5");
}
inline const QString facturiPropriuX = QStringLiteral(" and ") + facturiPropriu(QStringLiteral("x.tip"));
inline const QString facturiIncasabile = facturiPropriuX + QStringLiteral("  and anulat=0");
inline const QString conditieVanzari = QStringLiteral("(((") + facturiPropriu(QStringLiteral("x.tip")) +
                                       QStringLiteral(
                                           " and avizfacturat=0) or x.tip=11) or (x.id in (select id from facturi "
                                           "where tip=5 and avizfacturat=0))) and x.anulat=0");
inline const QString avizeNefacturate = QStringLiteral(" and x.tip=5 and avizfacturat=0");
inline const QString toateDocumentele = QStringLiteral(" and x.tip<7");
QString sabloaneDupaTip(
    int tipFactura);  // " and x.tip=6 and x.id in (select idfactura from facturiperiodice where tipfactura=N)"
// A document (over facturi's columns, each after `prefix`: "x." where the query names it x) whose lei no paper
// carries whole, as an older release could store it at any rate: an amount in lei (its value, VAT, total, what was
// collected) past 9,999,999,999,999.99, the most a printed amount holds, or an amount past what the engine
// multiplies by the rate's fraction (the templates carry the rest whole). Computed in doubles, which never overflow.
QString documentNetiparibil(const QString& prefix = {});
}  // namespace conditiiSql

// An amount in lei at a document's rate, as SQL over the expressions given: the one definition every query and
// template uses (a template calls it as {inLei(suma, curs)}, {inLeiPrinSase(suma, curs)}, {inLeiSase(coloana,
// curs)}, {inLeiReal(valoare, curs)}, written out when it loads). The engine multiplies numerics in a 64-bit integer
// with the scales added.
namespace expresiiSql {
// An amount of two decimals times a rate of six, rounded to the ban: the amount times the rate's whole lei, exact
// in two decimals, plus the amount times the rate's fraction, rounded (both bear the amount's sign, so the ban is
// the whole product's). Carries any lei of a numeric(18,2) while the amount stays under 92,233,720,368.54; the
// whole product in eight decimals would stop there in lei.
QString inLei(const QString& suma, const QString& curs);
// The same, the fraction's product kept to six decimals first, as a line's value in lei always went.
QString inLeiPrinSase(const QString& suma, const QString& curs);
// A column of six decimals (a line's price or VAT) times the rate through a double, kept to six decimals: six
// decimals times six carry twelve, past the engine's 64 bits from 9,223,372.04 on.
QString inLeiSase(const QString& coloana, const QString& curs);
// A value in doubles (a line's value after the document's discount) times the rate, a rate of 0 or none counting
// as 1: doubles never overflow, and what is summed of them is not rounded to the ban.
QString inLeiReal(const QString& valoare, const QString& curs);
}  // namespace expresiiSql

// One rule for a firm's VAT status everywhere: only a stored non-zero value makes it a payer
// (NULL counts as a non-payer).
class QVariant;
bool estePlatitorTva(const QVariant& platitortva);

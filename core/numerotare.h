#pragma once
#include <QList>
#include <QString>

// Which stored kinds (facturi.tip, CodTipAct) share a number sequence: numbers are unique per firm,
// family, series and year; a template has no number, and fiscal receipts count on the firm's receipt
// counter, without series. The one rule: the registration and its unique index ux_facturi_numar, the
// next number, the number checks and the lookups by number all take their kinds from here.
namespace numerotare {

enum class Familie { Niciuna = 0, Factura = 1, Proforma = 3, Aviz = 5, BonFiscal = 11 };

// The family of a stored kind code.
Familie familie(int codStocat);
// The stored kind codes of a family, ascending.
QList<int> coduri(Familie f);
// The family of a firm's series kind (CodTipSerie): proformas, delivery notes, else invoices.
Familie dupaSerie(int tipSerie);
// The kinds of `f` as a condition on the kind column `coloana` ("tip in (1, 2, 4)", "x.tip = 3").
QString conditie(Familie f, const QString& coloana = QStringLiteral("tip"));
// The rule in SQL over facturi.tip, as the unique index ux_facturi_numar computes it (the families
// numbered with series: invoices, proformas, delivery notes; null for the rest).
QString sqlFamilie();

}  // namespace numerotare

#pragma once
#include <QString>
#include <QStringList>

// The hand edits of the currency table monezi behind the currency window: the codes that may be added,
// the rate box's rewrite, adding, changing a rate and deleting. Errors rise to the window.
namespace modMonezi {

// The fixed codes, in the order the add list offers them.
const QStringList& coduriCunoscute();
// The fixed codes less those already in the table.
QStringList coduriAdaugabile(const QStringList& existente);

// The rate box on leaving: its leading number ("," read as a decimal point), rounded to 4 decimals,
// written with a point and without trailing zeros.
QString normalizeazaCurs(const QString& text);

// Something refers to the currency: a product, a preferential price, a document, a recurring
// template's issue currency, a receipt or a payment.
bool esteMonedaFolosita(int idMoneda);

bool existaMoneda(const QString& cod);
// Each in a transaction of its own. adaugaMoneda stores the code upper-cased; false, nothing stored, when a currency
// of that name (whatever its case) is stored, another desk's of a moment ago included (the database keeps the rule).
bool adaugaMoneda(const QString& cod, double curs);
void modificaCurs(int idMoneda, double curs);
// The delete locks the currency's row and checks it unused inside its transaction; a document, product or price
// naming it committed since, or not committed yet, is refused by its key (no registration takes the currency's row):
// false, nothing deleted, when a product or document uses it.
bool stergeMoneda(int idMoneda);

}  // namespace modMonezi

#pragma once
#include <QSqlDatabase>
#include "core/bazadate.h"

// Invoices imported from an outside source, found again by their origin id (`idimport`) and firm,
// never through a generator value.
namespace modFacturiImport {

// `facturi.id` of the firm's first invoice (lowest id) with that origin id; 0 when none.
int getIDFacturaDin(qlonglong idImport, int idFurnizor, QSqlDatabase db = bd::conexiune());
bool ExistaFactura(qlonglong idImport, int idFurnizor, QSqlDatabase db = bd::conexiune());

// Rewrites the value and VAT totals of the firm's invoices with that origin id from their stored lines;
// an invoice without lines gets 0 and 0. Nothing when there is no such invoice.
void refaTotaluriFactura(qlonglong idImport, int idFurnizor, QSqlDatabase db = bd::conexiune());

}  // namespace modFacturiImport

#pragma once
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <optional>
#include "core/bazadate.h"

// The status questions the document list asks before each command, and the two links it undoes when a
// document is cancelled or deleted. One statement each, inside whatever transaction the caller holds;
// they show nothing and let errors rise.
namespace modFacturi {

bool esteAnulata(int idFactura, QSqlDatabase db = bd::conexiune());  // anulat > 0, or missing
// The document's row held by the caller's transaction until its end (another workstation's command on it
// waits), its `anulat` read there; nothing when the row is gone. A change another workstation made to it
// since this transaction began throws (bd::esteConflictActualizare).
std::optional<int> tineDocument(int idFactura, QSqlDatabase db = bd::conexiune());
bool esteFaraClient(int idFactura, QSqlDatabase db = bd::conexiune());  // no client (blank), or missing
// A reversal: an origin number and a value of 0 or less; false when missing.
bool esteStorno(int idFactura, QSqlDatabase db = bd::conexiune());
// A live reversal names the invoice: by its id, or, stored without it (before the id was kept, or its original deleted
// since), by the invoice's firm, series, number and date, the invoice stored before the reversal (as
// idOriginalFaraLegatura finds it). Read from the reversals, never from `incasat`: a reversal of value 0 leaves that
// amount as it was.
bool esteStornata(int idFactura, QSqlDatabase db = bd::conexiune());
// The invoice a reversal `idStorno` stored without its link names: an invoice proper of its firm with its series,
// origin number and exact origin date, stored before the reversal; 0 when none. A document given that number after the
// original was deleted came after the reversal and is another one.
int idOriginalFaraLegatura(int idFurnizor, const QString& serie, int numar, const QDate& data, int idStorno,
                           QSqlDatabase db = bd::conexiune());
// Some delivery note names this invoice as the one that billed it.
bool esteFacturaDinAvize(int idFactura, QSqlDatabase db = bd::conexiune());
// The first delivery note of the list already billed stops the reading; missing ones do not count.
bool suntAvizeFacturate(const QList<int>& idAvize, QSqlDatabase db = bd::conexiune());
// The delivery notes billed by this invoice are free again.
void elibereazaAvize(int idFactura, QSqlDatabase db = bd::conexiune());
// A goods-receipt note of the stock program was made from the document; false without its table.
bool existaNIRFactura(int idFactura, QSqlDatabase db = bd::conexiune());
// For a reversal that is not cancelled: the invoice it reverses gets back the amount the reversal
// took from its collected amount. The invoice is the one the reversal names by id; for a reversal
// stored without that id, idOriginalFaraLegatura. Anything else changes nothing.
void corecteazaIncasatOriginal(int idFactura, QSqlDatabase db = bd::conexiune());

}  // namespace modFacturi

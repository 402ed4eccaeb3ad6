#pragma once
#include <QList>
#include <QSqlDatabase>
#include <optional>
#include "core/bazadate.h"
#include "documents/documentcompus.h"

// The one reader of a stored document: its row, client, delegate, currency and lines become the composed
// document, with what a loaded document brings (`Incarcat`: id, stored kind, origin, consumed lots, total,
// what it has collected, a penalty invoice's mark, a template's own row). The editor's load, the copy, the
// reversal and the recurring issue start from it; each changes what its new document changes.
namespace compus {

// A text column that is NULL reads as a null QString, an empty one as an empty text. Nothing when the
// document is not there.
std::optional<DocumentCompus> citeste(int idFactura, QSqlDatabase db = bd::conexiune());

// The reader's statement over `facturi f` with its client, delegate, currency and origin, for a caller that
// reads many headers the same way: it appends its own "where ..." over f.
QString selectAntet();
// The header of the current row of a statement begun with selectAntet(), as citeste reads it.
Antet citesteAntet(const bd::Interogare& q);
// Its currency's name; null when the currency is missing.
QString monedaCitita(const bd::Interogare& q);

// A stored line as the lines grids show it (the list's and the receipt window's): a NULL stays empty.
struct LinieAfisata {
    std::optional<int> nrCrt;
    QString produs;
    std::optional<double> cotaTva;
    QString um;
    std::optional<double> cantitate, pret;
    std::optional<double> valoare;  // quantity by price, to two decimals
};
// The lines of a document, in the order the database gives them.
QList<LinieAfisata> liniiAfisate(int idFactura);

}  // namespace compus

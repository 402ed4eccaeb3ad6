#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QStringList>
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

// The parts of a header a read carries. The document's id, firm, client, series, number, dates, discount,
// currency (with its name), rate and cancelled mark always; a caller reading many headers asks only for the
// groups it uses, so that no wide column it leaves travels. Toate is what citeste reads: every column of f.
enum GrupAntet : unsigned {
    Esential = 0,
    Texte = 1,     // payment, contract, issuer, remarks, other information (the widest)
    Detalii = 2,   // VAT payer, warehouse, penalty, VAT rate, dispatch date, e-mail template, precision, import
    Legaturi = 4,  // the client's name, the delegate, the origin's series
    Toate = Texte | Detalii | Legaturi,
};

// The reader's statement over `facturi f` with its currency, and with its client, delegate and origin when
// asked, for a caller that reads many headers the same way: it appends its own "where ..." over f.
QString selectAntet(unsigned grupe = Toate);
// The header of the current row of a statement begun with selectAntet(grupe), as citeste reads it; the
// fields of the groups left out stay as in an empty header.
Antet citesteAntet(const bd::Interogare& q, unsigned grupe = Toate);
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
// An amount of a lines grid with its two decimals; a price keeps the further ones it has (up to six). A NULL stays
// empty.
QString textSuma(std::optional<double> suma, bool pret = false);
// The grid's seven cells of a line: the rate and quantity written by `text` (the grid's own format), the price and
// the value as amounts.
template <class Text>
QStringList celule(const LinieAfisata& l, Text text) {
    return {l.nrCrt ? QString::number(*l.nrCrt) : QString(),
            l.produs,
            text(l.cotaTva),
            l.um,
            text(l.cantitate),
            textSuma(l.pret, true),
            textSuma(l.valoare)};
}

}  // namespace compus

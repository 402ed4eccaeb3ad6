#pragma once
#include <QString>
#include <optional>
#include "documents/document.h"

// The price and VAT of a document line: the unit price typed with or without VAT turned into the
// line's unit price, value, VAT and unit VAT, the raise of the document's price decimals, the
// tourist-tax line and the rounding offer for a gross price.
namespace editor {

struct CeluleLinie {
    Suma pret, valoare, tva, tvaUnitar;
    double net = 0;  // the unit price without VAT the cells were made from
};

// Unit price without VAT: p itself for net entry, else p / (1 + c/100) to 6 decimals.
double pretNet(double p, double cota, bool faraTva);

// A line of quantity q at rate c from the unit price p. Net entry: `textPret` is the price box's text,
// written as it is. Gross entry: `precizie` (2 to 6) is raised when the price needs more decimals;
// `ridicata` tells whether it was.
CeluleLinie calculeazaLinie(double p, double q, double cota, bool faraTva, const QString& textPret, int& precizie,
                            bool* ridicata = nullptr);

// The tourist-tax line under an accommodation line of net unit price `net`. It carries no VAT and never
// raises the document's price decimals.
CeluleLinie calculeazaTaxaStatiune(double procent, double net, double q, bool faraTva, int precizie);

// The rounding offer for a gross price: the price with one decimal less when p lies one unit of its
// last decimal away from it; nothing otherwise.
std::optional<double> ofertaRotunjire(double p, int precizie, double pas);

// A number in its shortest plain form ("1.5", "3", "-0.25").
QString numarSimplu(double x);

}  // namespace editor

#pragma once
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>
#include "catalogue/modStoc.h"
#include "documents/documentcompus.h"

// A stored document read back for modification or reversal through the one reader (documents/citire.h),
// and what the editor makes of it. No widgets; errors rise (EroareBd).
namespace modIncarcare {

// The working firm's document with its lines; nothing when it is not the firm's or its currency is missing.
std::optional<compus::DocumentCompus> citesteDocument(int idFactura, int idFurnizor);

// Text of a stored number as the grid holds it: a decimal point, no trailing zeros.
QString text(double v);

// The editor's lines of a stored document: a reversal negates quantities, values and VAT (never the
// price); a discount line ("discount <product> (<d>%)" below its product) is a discount line again.
// `idProdusDupaCod` gives the catalogue id of a code (-1 when it is not in the catalogue).
QList<editor::Linie> liniiEditor(const compus::DocumentCompus& d, bool storno, bool cuTva,
                                 const std::function<int(const QString&)>& idProdusDupaCod);

// The lines carry a VAT rate other than the document's own.
bool areCoteTvaMultiple(const compus::DocumentCompus& d);
// The unit prices do not sum to 0.
bool arePreturiNenule(const compus::DocumentCompus& d);

// The edit locks' own connection to the program's database, so that a renewal never runs inside a
// transaction of the shared connection. Opened on first use, reopened when the database changed. Its locks are
// the program's desk's (blocari::alaturaStatiei): the registration checks them on the program's connection.
QSqlDatabase conexiuneBlocari();

}  // namespace modIncarcare

#pragma once
#include <QString>
#include "documents/cheiescriere.h"

namespace modFacturi {

// The proforma becomes, in place, an invoice made from a proforma: the firm's series `serie`, the next
// number of today's year, today's date, its own number and date as provenance, its own extra text with
// the VAT-on-collection mention put in front when the working firm applies it; its goods leave the
// stock. One transaction; a proforma already converted or deleted, a shortage or a failure is shown
// and changes nothing. True when it was converted.
bool transformaProforma(const QString& serie, int idFactura);
// The same with the window's key for it: journalled with it; a connection lost during it is told with what the
// journal says (done: its series and number, not done, not known yet) in one box.
bool transformaProforma(const QString& serie, int idFactura, scriere::Cheie& cheie);
// The repeat of a conversion whose outcome a lost connection hid, before any other check: stored then, it is told
// so with the journal's series and number, and the key is new. True when told.
bool transformataInainte(scriere::Cheie& cheie);

// The extra text of an invoice of a firm with VAT on collection: the mention first, unless the text
// holds it already (in any letter case).
QString cuMentiuneTvaLaIncasare(const QString& text, bool tvaLaIncasare);

}  // namespace modFacturi

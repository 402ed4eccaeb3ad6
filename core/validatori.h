#pragma once
#include <QString>

// Checks of identifiers typed into the client and firm editors; the callers decide what a failure
// means (mostly a question the operator may overrule). None shows a message.
namespace modGeneral {

// Romanian fiscal code (control key 753217532); a country prefix, blanks before the digits and
// leading zeros are ignored.
bool esteCIFValid(const QString& cif);
// Romanian personal numeric code: 13 digits, weights 279146358279, remainder 10 gives 1.
bool esteCNPValid(const QString& cnp);
// IBAN: the MOD 97-10 remainder of the rearranged account is 1.
bool esteIBANValid(const QString& cont);
// 98 minus the MOD 97 remainder of the account (first four characters moved to the end, or the
// country code and "00" appended when one is given); -1 for a text that cannot be an account.
int calculeazaControlIBAN(const QString& cont, const QString& codTara = {});
// The remainder of a long decimal number divided by `impartitor` (pieces of 6 digits).
int modulNumarMare(const QString& cifre, int impartitor);
// One "@", no empty part, letters, digits and "_-." (and "+" before the "@"), no "." at either end of a
// part, no "..", and a domain ending in a top-level label of 2 to 63 letters and digits.
bool esteEmailValid(const QString& adresa);

}  // namespace modGeneral

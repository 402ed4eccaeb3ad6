#pragma once
#include <QString>
#include <QStringList>

// Number and text helpers shared by every window: rounding, number text for boxes, case changes,
// text cleaners and extractors.
namespace modGeneral {

// The leading decimal number of a text, read the way the old Val did: blanks (and tabs, line feeds)
// are skipped anywhere, an optional sign, digits, a decimal point and an exponent; reading stops at
// the first character that cannot continue the number; no digits give 0.
double numarDinInceput(const QString& text);

// The character's code in the Romanian ANSI code page (windows-1250); 63 ("?") when it has none.
int codAnsi(QChar c);
// The character of an ANSI code (0 to 255).
QChar caracterAnsi(int cod);
// Bytes of an outside text file: UTF-8 when they decode cleanly as a whole (stateless: a code-page letter that is
// a UTF-8 lead byte at the end is an error, not a sequence kept for more and dropped), else that ANSI code page.
QString textUtf8SauAnsi(const QByteArray& octeti);

// Rounded to `zecimale` (0 to 10) decimals, a half going away from zero, judged on the value's
// decimal digits as they print with 15 significant digits (2.675 -> 2.68, 1.005 -> 1.01).
// 0 when `zecimale` is outside 0 to 10.
double rotunjeste(double valoare, int zecimale);
// The rounded value with exactly that many decimals, a point and no grouping, whatever the locale.
// 0 decimals give no point.
QString formateazaNumar(double valoare, int zecimale);
// The number as it is written: only the decimals it has (up to 10), a point, no grouping
// (9.5 -> "9.5", 19 -> "19", 5.25 -> "5.25").
QString textNumar(double valoare);
QString inlocuiesteVirgula(QString& text);
// Decimals (2 to 6) that the net unit price needs so that net x quantity + VAT gives back the gross.
int calculeazaZecimalePret(double cantitate, double pretCuTva, double cotaTva);

inline int minimIntreg(int a, int b) { return a < b ? a : b; }
inline double minimReal(double a, double b) { return a < b ? a : b; }
inline double maximReal(double a, double b) { return a > b ? a : b; }
// True when the leading number of the text, rounded to a whole number, does not fit 32 bits.
bool depasesteLong(const QString& text);

// Every "'" doubled (for texts that go between single quotes outside SQL statements' parameters).
QString dubleazaApostrof(const QString& text);
// mode "upper", "lower", "title" or "first" (compared with case); any other mode gives "".
QString schimbaMajuscule(const QString& text, const QString& mod);
QString scrieCuMajuscula(const QString& text);
// Drops CR and LF, tabs become blanks, drops double quotes and apostrophes, folds runs of blanks.
QString curataText(QString& text);
// Upper-case letters A-Z of a firm name without "SRL" at the end and "SC"/"PF"/"PFA" at the start,
// cut to `lungime`.
QString prescurteazaDenumire(const QString& denumire, int lungime);
// The text from its first digit 1 to 9 on; "" when none.
QString extrageDinPrimaCifra(const QString& text);
// The e-mail addresses in the text, each followed by ";".
QString extrageEmailuri(const QString& text);
// Cut after the last "," and "..." appended ("..." alone when there is no comma).
QString taieLaUltimaVirgula(QString& text);
bool contineText(const QString& text, const QString& cautat);
// The product name without the trailing exchange-rate note " (price CUR | 1 CUR = rate RON)"
// that the editor appends; the product's own parentheses stay.
QString eliminaNotaCurs(const QString& text, const QStringList& monezi);
// The same with the currency names of the `monezi` table; database errors rise (EroareBd).
QString eliminaNotaCurs(const QString& text);
// Blank -> "+", digits and A-Z a-z kept, anything else "%" and its ANSI code in two hex digits.
QString codificaUrl(const QString& text);

}  // namespace modGeneral

namespace modGeneral {
// Compares version texts by their numeric components ("1.10" is newer than "1.3"); a missing
// component counts as 0 and a non-numeric text as 0. Negative, zero or positive like strcmp.
int comparaVersiuni(const QString& a, const QString& b);
}  // namespace modGeneral

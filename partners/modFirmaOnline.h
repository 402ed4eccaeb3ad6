#pragma once
#include <QByteArray>
#include <QString>
#include <QUrl>
#include "partners/modClienti.h"

// The online company lookup: one HTTP GET of "/firma.php?cod=<digits>&c=<1|2>" on the host of the
// setting AdresaFirmaOnline (scheme, host and port, such as "https://date.example.ro"); a reply of pieces
// each ended by "<br>", every piece's first two characters dropped: name, head office, county,
// trade-register number, telephone, "DA" for a VAT payer. modClienti::preiaDateFirma runs it.
namespace modFirmaOnline {

// The longest reply read (a longer one is a failure) and the pieces accepted.
constexpr qint64 marimeMaximaRaspuns = 64 * 1024;
constexpr int pieseMaxime = 11;
constexpr int timpLimitaImplicitMs = 15000;

// The request's address, or an empty URL when the base is not an http(s) address with a host.
QUrl adresaCerere(const QString& baza, const QString& cifre, int c);

// The fiscal code's digits from its first non-zero digit on ("RO 00123" -> "123"); every other
// character dropped.
QString cifreCod(const QString& cod);

enum class Descarcare { Primit, Eroare };
// A blocking GET that keeps the window responsive while it waits (the pending events run); a failure
// (no route, refused, an HTTP error status, time-out, a reply larger than the limit) gives Eroare with
// the reason in *motiv.
Descarcare descarca(const QUrl& url, QByteArray& corp, QString* motiv = nullptr);
// True while a lookup waits for its reply (a second one then sends nothing).
bool inCurs();
// The time-out of one request (tests shorten it); <= 0 restores the default.
void seteazaTimpLimita(int ms);
int timpLimita();

// The reply's text: UTF-8 when it is valid UTF-8, else Windows-1250.
QString decodeaza(const QByteArray& corp);

enum class Parsare {
    Bun,           // six pieces: the record is filled
    Inutilizabil,  // another number of pieces (up to eleven): nothing is filled, nothing is said
    Eronat,        // a piece shorter than two characters, a twelfth piece, a value too long for its column,
                   // a county that is the word "Municipiul" alone
};
// Parses the reply for the digits that were sent; `rezultat` is the lookup's record (id 0, pf no) with
// the texts of a usable reply, every text empty otherwise.
Parsare parseaza(const QString& corp, const QString& cifre, DateClient& rezultat);

}  // namespace modFirmaOnline

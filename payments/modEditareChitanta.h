#pragma once
#include <QDate>
#include <QString>
#include <optional>

namespace scriere {
class Cheie;
}

// The free receipt: one `chitante` row typed by hand, linked to no document and with no payment.
namespace modEditareChitanta {

struct Cerere {
    int idFurnizor = 0;
    qint64 numar = 0;           // the number box, parsed as a whole number
    std::optional<QDate> data;  // nothing: the box holds no calendar date
    QString dela, adresa, reprezentand;
    double suma = 0;
    int idClient = -1;  // -1: no client chosen from the list
    QString moneda;     // the currency code chosen
    // the window's key (documents/cheiescriere.h), kept across its attempts: a repeat of the same receipt after a
    // lost answer finds the first write instead of storing it again, any other receipt gets a key of its own
    // (nullptr: a key of this call alone)
    scriere::Cheie* cheie = nullptr;
};
struct Rezultat {
    enum Stare { Inregistrat, Refuzat, Renuntat } stare = Refuzat;
    // Moneda: the currency chosen is gone (deleted on another desk): the box is read again
    enum class Camp { Niciunul, Numar, Data, Client, Suma, Reprezentand, Moneda } camp = Camp::Niciunul;
    int idChitanta = 0;
    bool dupaPierdere = false;  // found stored after the connection broke: the rest of this action has none
};
// A repeat of a receipt whose last outcome was unknown asks the journal first: stored, it is told so (what the
// journal holds) and not stored again. Then the checks in their order, the cash question, then the receipt under
// the numbering row of its series, with its key; a connection lost during the write is told with what the journal
// says of it (scriere::dupaPierdere), a write cut at its bound in the cut's own words alone, nothing logged.
Rezultat inregistreaza(const Cerere& c);

// The amount box holds exactly the plain form of its value (digits, one point at most, no trailing zeros
// of the decimals, no 0 before the point of a value below 1, a leading minus): only then the words follow.
bool esteFormaSimpla(const QString& text);
// The words of the amount in the box's rule: the value with 2 decimals, blanks by `SumaInLitereCuSpatii`.
QString sumaInLitere(double valoare, const QString& moneda);

QString getAdresa(int idClient);  // "" when none
QString getCIF(int idClient);     // "" when none

}  // namespace modEditareChitanta

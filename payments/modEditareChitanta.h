#pragma once
#include <QDate>
#include <QString>
#include <optional>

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
};
struct Rezultat {
    enum Stare { Inregistrat, Refuzat, Renuntat } stare = Refuzat;
    enum class Camp { Niciunul, Numar, Data, Client, Suma, Reprezentand } camp = Camp::Niciunul;
    int idChitanta = 0;
};
// The checks in their order, the cash question, then the receipt under the numbering row of its series.
Rezultat inregistreaza(const Cerere& c);

// The amount box holds exactly the plain form of its value (digits, one point at most, no trailing zeros
// of the decimals, no 0 before the point of a value below 1, a leading minus): only then the words follow.
bool esteFormaSimpla(const QString& text);
// The words of the amount in the box's rule: the value with 2 decimals, blanks by `SumaInLitereCuSpatii`.
QString sumaInLitere(double valoare, const QString& moneda);

QString getAdresa(int idClient);  // "" when none
QString getCIF(int idClient);     // "" when none

}  // namespace modEditareChitanta

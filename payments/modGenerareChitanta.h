#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include "core/bazadate.h"

namespace scriere {
class Cheie;
}

// The receipt made from invoices: the firm's invoices with what remains of each, and the registration of
// one receipt over a selection of them (checks and questions through core/mesaje.h, then the one writer).
namespace modGenerareChitanta {

struct FiltruFacturi {
    int idFurnizor = 0;
    int idClient = -1;  // -1: every client
    bool dupaScadenta = false;
    std::optional<QDate> dataInitiala, dataFinala;  // the period counts only with both
    QString moneda;                                 // a code; empty or "Toate": all
    QString serie;                                  // empty: all
    bool doar100 = true;
};
struct RandFactura {
    QString serie;
    int numar = 0;
    QDate data;
    QString client, sediu;
    double totalValoare = 0, totalTva = 0, discount = 0, totalDePlata = 0, rest = 0;
    int id = 0;
    int idClient = 0;
    int idMoneda = 0;
    QString moneda;  // "" when the invoice's currency is not in the table
};
// The firm's invoices proper, not cancelled, newest first. An unknown currency code throws its message.
QList<RandFactura> incarcaFacturi(const FiltruFacturi& f);
QStringList monezi(int idFurnizor);  // "Toate", then the currencies of the firm's invoices (or "RON")
QStringList serii(int idFurnizor);   // "Toate", then the firm's invoice series

// The receipt's text ("reprezentand") for the selection and the amount.
QString textChitanta(const QList<RandFactura>& selectate, double suma);

struct Cerere {
    int idFurnizor = 0;
    QList<RandFactura> selectate;  // in list order
    int curent = 0;                // the list's current row among the selected ones
    qint64 numar = 0;              // the number box, parsed as a whole number
    QDate data;
    double suma = 0;  // the amount box (one invoice)
    // the window's key (documents/cheiescriere.h), kept across its attempts: a repeat of the same receipt after a
    // lost answer finds the first write instead of storing it again, any other receipt gets a key of its own
    // (nullptr: a key of this call alone)
    scriere::Cheie* cheie = nullptr;
};
struct Rezultat {
    enum Stare { Inregistrat, Refuzat, Renuntat } stare = Refuzat;
    enum class Camp { Niciunul, Numar, Valoare } camp = Camp::Niciunul;
    bool reincarcaLista = false;
    int numarPropus = 0;  // after a duplicate number: the next one
    int idChitanta = 0;
    QString serie;
    int numar = 0;
    bool dupaPierdere = false;  // found stored after the connection broke: the rest of this action has none
};
// The registration in its order of checks; what it refuses or asks goes through core/mesaje.h. A repeat of a receipt
// whose last outcome was unknown asks the journal before any check: stored, it is told so (what the journal holds)
// and not stored again.
Rezultat genereaza(const Cerere& c);

}  // namespace modGenerareChitanta

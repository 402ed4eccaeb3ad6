#pragma once
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include "core/bazadate.h"
#include "core/scrierelimitata.h"
#include "documents/modInregistrare.h"

// Stored receipts (`chitante`): lookups, numbering, the receipts list and the deletion that undoes a
// receipt with its own payment. Receipts are written only by modInregistrare::scrieIncasare.
namespace modChitante {

// Which receipt belongs to a document; ID -1 when none.
struct DateChitanta {
    int ID = -1;
    QString serie;
    int nr = 0;
    QDate data;
};
DateChitanta getChitantaFactura(int idFactura);
int getIdChitantaFactura(int idFactura);  // -1 when none
int getNrChitanteFactura(int idFactura);
double getIdImport(int idFactura);  // 0 when missing, empty, or on any failure
// Any series; the lowest id when several match; -1 when none.
int getIdChitanta(int numar, int idFurnizor, int an);
bool existaChitanta(const QString& serie, int numar, int idFurnizor, int an, QSqlDatabase db = bd::conexiune());
bool existaChitanteInAn(int an, int idFurnizor, QSqlDatabase db = bd::conexiune());
// The proposal for the firm's current receipt series in year `an` (the registration's own rule).
int getNumarChitantaUrmator(int an, int idFurnizor, QSqlDatabase db = bd::conexiune());
// The generator's value plus one / the generator's value; 1 / 0 for an empty table. Only for callers that
// do not insert: a writer takes the key its own insert returns.
int getIdChitantaUrmatoare();
int getIdUltimaChitanta();

// ---- The receipts list ----
inline const QString toateMonezile = QStringLiteral("Toate monezile");
struct FiltruChitante {
    int idFurnizor = 0;
    QString moneda;  // a currency code; empty or "Toate monezile": all
    QString serie;   // empty: all
    bool doar100 = true;
};
struct RandChitanta {
    QString serie;
    int numar = 0;
    QDate data;
    QString dela;
    double suma = 0;
    int anulat = 0;
    int id = 0;
};
// Newest first (date, then number). An unknown currency throws its message
// ("Eroare! Nu exista moneda cu ID=-1 in baza de date!").
QList<RandChitanta> listaChitante(const FiltruChitante& f);
QStringList moneziChitante(int idFurnizor);  // "Toate monezile", the currencies used, or "RON"
QStringList seriiChitante(int idFurnizor);   // the firm's receipt series, by name

// ---- Deletion ----
// The first invoice the receipt pays, for the question; nothing when it pays none.
struct FacturaLegata {
    QString serie;
    int numar = 0;
};
std::optional<FacturaLegata> primaFacturaLegata(int idChitanta);
bool esteUltimaChitanta(int idChitanta);
// The payment made with the receipt: the one it names, or for a receipt stored before it named one, the
// "Chitanta" payment of its firm with its number and date that allocated to the invoices it pays and that
// no other receipt names. 0 when it has none (a free receipt, or its payment was cancelled).
int idPlataChitanta(int idChitanta, QSqlDatabase db = bd::conexiune());
// Lowers each invoice's incasat by exactly what the receipt's own payment allocated to it.
void restaureazaValoareaIncasata(int idChitanta, QSqlDatabase db = bd::conexiune());
// In one transaction: the collected amounts back, the links, the receipt's payment, the receipt.
// false when another workstation changed the receipt or its invoices meanwhile (modInregistrare::mesajSchimbat shown,
// nothing deleted); rows another transaction holds are waited for a bounded time (bd::scrieLimitat), then the
// cut rises, nothing deleted
bool stergeChitanta(int idChitanta, QSqlDatabase db = bd::conexiune());

// The longest text a receipt keeps (`chitante.reprezentand`): the widest text column the engine allows
// over the program's UTF-8 connection.
inline constexpr int lungimeReprezentand = 8191;
// `prefix` and the pieces joined by `separator`; when that is longer than a receipt keeps, the pieces
// that fit followed by how many invoices the receipt covers.
QString textIncadrat(const QString& prefix, const QStringList& bucati, const QString& separator);

// ---- What a collection is ----
// A collection as its key and the check for the same one stored know it, whichever window writes it: the payments
// window's "Chitanta", the receipts window's receipt and the free receipt of the same cash are one collection.
struct ContinutIncasare {
    int idFurnizor = 0;
    std::optional<int> tipPlata;  // the payment document's type; nothing: a receipt
    QString numar;                // as typed; a receipt's is no part of its identity (its series gives it)
    std::optional<QDate> data;
    double suma = 0;
    int idMoneda = 0;
    // the clients it could be paying, never which of them the amount was put on: the client chosen, every client of
    // the order its invoices were listed by (modAlocare::clientiComanda), the client of the invoices a receipt pays
    QList<int> platitori;
    QStringList texte;  // what else was typed and is stored as typed (the free receipt's): part of its key alone
    // a free receipt's text as stored: a stored free receipt of another text is another collection
    std::optional<QString> text;
};
// The key's content (scriere::Cheie::pentru): all of it.
QByteArray continutIncasare(const ContinutIncasare& c);
// Its identity: firm, kind, number (a payment's), date, amount and currency, without who pays
// (modInregistrare::Incasare::amprenta).
QByteArray identitateIncasare(const ContinutIncasare& c);
// A collection of the same identity stored in the last day (the journal holds its write) whose clients meet `c`'s: read
// on `db` from what the tables hold of it now (the client it was typed for, its payment's or its receipt's, its
// allocations' invoices' clients, every client of the orders those invoices belong to), whichever window stored it and
// whatever its journal row's fingerprint; a free receipt of another text than `c.text` is not. What the journal holds
// of it, with what it is; nothing when none. Its candidates and their payers in one read, their orders'
// clients in one more.
std::optional<modInregistrare::IncasareGasita> incasareStocata(const ContinutIncasare& c, QSqlDatabase db);
// The collection `inc` is asked about, as every writer of collections hands it over: its identity (the row two desks
// sending it meet on) and the check above.
void identifica(modInregistrare::Incasare& inc, const ContinutIncasare& c);

// A write of the collections that met another workstation's change of the same rows: its transaction is
// rolled back whole and the operator is told to look again, never shown the engine's text.
// Runs `scrie` (one transaction of its own); an update conflict shows modInregistrare::mesajSchimbat and
// answers false.
bool faraConflict(const std::function<void()>& scrie);

}  // namespace modChitante

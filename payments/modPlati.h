#pragma once
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>
#include "core/bazadate.h"
#include "core/scrierelimitata.h"

namespace scriere {
class Cheie;
}

// Client payments: the registration of one payment spread over invoices (a "Chitanta" payment with its
// receipt), and the collections list with its edit and cancellation. Written through
// modInregistrare::scrieIncasare; a receipt and its payment are one pair (chitante.idplata).
namespace modPlati {

inline const QString numeChitanta = QStringLiteral("Chitanta");

struct TipPlata {
    int id = 0;
    QString denumire;
};
QList<TipPlata> tipuriPlata();  // in the table's order
// A payment type typed by name: its id, the row added when the name is new (waiting a bounded time on rows another
// operation holds, then the cut rises, nothing added).
int adaugaTipPlata(const QString& nume);
// The firm's clients by name (every client with `ClientiGlobali`): name and id.
QList<QPair<QString, int>> clienti(int idFurnizor);

// ---- Registration ----
struct RandAlocare {
    int idFactura = 0;
    QString serie;
    int numar = 0;
    int idClient = 0;
    QString alocare;  // "Valoare incasata" as the grid shows it
};
struct Cerere {
    int idFurnizor = 0;
    std::optional<TipPlata> tip;
    QString numar;              // as typed
    std::optional<QDate> data;  // nothing: not a calendar date
    QString suma;               // as typed
    int idMoneda = 0;
    int idClient = -1;  // the chosen client; -1 none
    QString numeClient;
    qint64 idComanda = -1;       // the invoices were listed by this imported order's ID (-1: by the chosen client)
    QList<RandAlocare> randuri;  // every grid row; those with an allocation other than 0 take part
    // inside the transaction: the client's payments lock is still this workstation's; throws to refuse
    std::function<void(QSqlDatabase)> verificaBlocare;
    // the window's key (documents/cheiescriere.h), kept across its attempts: a repeat of the same payment after a
    // lost answer keeps its key and asks the journal first, any other payment gets a key of its own (nullptr: a
    // key of this call alone)
    scriere::Cheie* cheie = nullptr;
};
struct Rezultat {
    enum Stare { Inregistrat, Refuzat, Renuntat } stare = Refuzat;
    enum class Camp { Niciunul, Tip, Numar, Data, Suma, Moneda } camp = Camp::Niciunul;
    int idPlata = 0, idChitanta = 0;
    bool reincarca = false;  // an invoice changed since it was listed: the list is read again
    // Inregistrat, found stored after the connection broke: the program's connection is back at the next action
    bool dupaPierdere = false;
};
// A repeat of a payment whose last outcome was unknown asks the journal first: stored, it is told so (what the
// journal holds) and not stored again. Then the checks in their order with their messages, the confirmation, then
// one transaction in which each allocation is checked against what remains of its invoice under the row's lock: an
// invoice cancelled, gone or collected meanwhile refuses the whole payment. A connection lost during the write is
// told with what the journal says of it (scriere::dupaPierdere).
Rezultat inregistreaza(const Cerere& c);
// The receipt-number check of a "Chitanta" payment (true for every other type); shows its message.
bool valideazaTxtNumar(const QString& tip, const QString& numar, const std::optional<QDate>& data, int idFurnizor);
QString textChitanta(const QList<RandAlocare>& randuri);  // "contravaloarea fact. seria A nr. 12,seria A nr. 15"

// ---- The collections list ----
double getSumaPlataFactura(int idPlata, int idFactura);  // 0 when none
struct RandPlata {
    QString document, numar;
    QDate data;
    QString client;
    double suma = 0;
    QString moneda;
    int id = 0;
};
// The firm's payments with an allocation to an invoice proper (of idClient when not -1), newest first: one row
// per payment, named after the client of its first such allocation.
QList<RandPlata> listaPlati(int idFurnizor, int idClient = -1);
// The lei the payments `idPlati` brought (the list's selection), as the statements count what an invoice collected:
// each invoice's part of them added, then at the invoice's stored rate by the one definition (expresiiSql::inLei),
// rounded to the ban; a payment in RON counts its amount. So three payments of 100.00 EUR of one invoice at 4.97715
// are 1,493.15 lei, never three times 497.72.
double totalInLei(const QList<int>& idPlati);
struct FacturaPlatita {
    QDate data;
    int numar = 0;
    QDate scadenta;
    QString client;
    double incasat = 0, rest = 0;
    int id = 0;
};
QList<FacturaPlatita> facturiPlata(int idPlata);
// The receipt registered with the payment; 0 when none (not a receipt, or its receipt is gone).
int idChitantaPlata(int idPlata, QSqlDatabase db = bd::conexiune());
// One transaction: each invoice loses exactly its allocation, the payment's own receipt goes, then the
// allocations and the payment.
// False when another workstation changed it meanwhile (its message shown, nothing changed). Rows another
// transaction holds are waited for a bounded time (bd::scrieLimitat), then the cut rises, nothing changed.
bool anuleazaPlata(int idPlata);
// Type, number and date of a payment that is not a receipt; false when the payment is gone, nothing when
// another workstation changed it meanwhile (its message shown). Rows held past the bound: the cut rises, nothing
// changed.
std::optional<bool> modificaPlata(int idPlata, int idTip, const QString& numar, const QDate& data);

}  // namespace modPlati

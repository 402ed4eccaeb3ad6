#pragma once
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include "catalogue/modStoc.h"
#include "core/bazadate.h"
#include "core/mesaje.h"
#include "documents/documentcompus.h"

// Registration: the composed document becomes a numbered, stored document with its lines and stock
// movements, in one transaction, once. Every caller hands over a DocumentCompus (the editor's, or one a
// subsystem builds itself); everything here runs without widgets and asks only through core/mesaje.h.
// scrieDocument is the one writer of facturi, facturiproduse, facturiprodusestoc and their stock.
namespace modInregistrare {

using compus::Camp;
using compus::DocumentCompus;
using compus::Mod;

// One failed check: the message with its icon and the field it is about.
struct Refuz {
    QString mesaj;
    mesaje::Icon icon = mesaje::Icon::Informatie;
    Camp camp = Camp::Niciunul;
};
// The checks before registration, in their order; the first that fails. The delegate question (the last
// check) is asked by the caller: `intreabaDelegat` says whether it is due.
std::optional<Refuz> valideaza(const DocumentCompus& d, int tipDocument, bool& intreabaDelegat);
QString textIntrebareDelegat(compus::Tip tip);

// The stock lines of the goods lines, merged per product.
QList<modStoc::LinieStoc> colecteazaLiniiStoc(const DocumentCompus& d);

// The writing transaction and its answer.
struct Scriere {
    enum Stare { Scris, NumarExistent, StornoPozitiv, StornoPreaMare, StocInsuficient, BlocareExpirata } stare = Scris;
    int idFactura = 0;
    QDate dataExistenta;  // NumarExistent: the stored document's date
    QString mesajStoc;
    QString mesajBlocare;  // BlocareExpirata: the lock message
    int incercari = 0;     // transactions begun (more than one after conflicts with other workstations)
};
// What the writing function is told beyond the document.
struct OptiuniScriere {
    bool cuDelegatNou = true;             // a typed delegate name becomes the client's delegate
    QList<modStoc::LotStoc> loturiAlese;  // the lots the operator chose by hand for this registration
    bool cuStoc = true;                   // false: the caller moved the stock itself (fiscal receipt)
    QList<modStoc::LotStoc> loturiGata;   // with cuStoc false: the consumed lots to record
    // a document paid at once by fiscal receipt: its payment and incasat = the amount
    bool platitCuBon = false;
    bool incasatIntegral = false;  // a fiscal receipt alone: paid, with no payment row
    double sumaPlatita = 0;
};
// Writes the document in one transaction on `db` (joined when the caller holds one), retried while
// another workstation's registration conflicts with it: numbering, the row (INSERT ... RETURNING),
// its lines, consumed lots, stock, a paid document's payment. Stock moves on `db` too.
Scriere scrieDocument(const DocumentCompus& d, const OptiuniScriere& o = {}, QSqlDatabase db = bd::conexiune());

// Another workstation's registration got in the way: a caller holding its own transaction rolls it back
// and starts again.
bool esteConflict(const EroareBd& e);

// The receipt of a cash invoice just stored, in its own transaction; returns the receipt's id.
struct Chitanta {
    int id = 0;
    int numar = 0;
    QString serie;
};
Chitanta genereazaChitantaFactura(const DocumentCompus& d, int idFactura, double suma,
                                  QSqlDatabase db = bd::conexiune());
// The next receipt number of the firm's current receipt series in year `an`.
int getNumarChitantaUrmator(int an, int idFurnizor, QSqlDatabase db = bd::conexiune());

// The whole register command for every kind but the fiscal receipts: checks, questions, the
// transaction, the receipt. `alegeLoturi` shows the lot picker (false: the operator did not save).
struct Rezultat {
    enum Stare { Inregistrat, Refuzat, Renuntat } stare = Refuzat;
    int idFactura = 0;
    Camp camp = Camp::Niciunul;  // the field to take the focus after a refusal
    int numarPropus = 0;         // after a duplicate number: the next free one
    bool numarCorectat = false;
    int idChitanta = 0;
};
struct Optiuni {
    std::function<bool()> alegeLoturi;
};
Rezultat inregistreaza(const DocumentCompus& d, const Optiuni& o = {});

}  // namespace modInregistrare

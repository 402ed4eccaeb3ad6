#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include "core/bazadate.h"
#include "core/mesaje.h"
#include "core/scrierelimitata.h"
#include "documents/cheiescriere.h"

// The rules of the document list's commands without windows: their refusals in order with their
// texts, their questions, the edit-lock check, and the units of work of cancelling, registering again
// and deleting, each one transaction. The window gathers the rows and acts on the answers.
namespace modComenziLista {

// A row of the list as the commands read it.
struct Rand {
    int id = -1;
    QString serie;
    QString numar;  // "" nothing selected, "periodic" a recurring template
    QString data;   // dd/mm/yyyy
    int tip = 0;
    double totalPlata = 0;
};

// What the window does after a refusal besides showing it.
enum class Dupa { Nimic, Reincarca, ToateStarile };
struct Refuz {
    QString mesaj;  // "": already shown
    mesaje::Icon icon = mesaje::Icon::Informatie;
    Dupa dupa = Dupa::Nimic;
    QString titlu;  // "" the main window's caption
};
// Shows the refusal; the window then does what `dupa` says.
void arata(const Refuz& r);
// The document changed on another workstation since the list showed it: nothing was done, the list reloads.
Refuz refuzSchimbat();

bool existaDocument(int idFactura, QSqlDatabase db = bd::conexiune());

// The lock check of every command: stale locks purged, then the message naming the holder when a
// document lock exists on the row's document (the session user's own counts too).
std::optional<Refuz> verificaBlocareDocument(const Rand& r, QSqlDatabase db = bd::conexiune());

// A command's hold on a document for the length of its transaction: stale locks purged, then one
// atomic take for the session user (refused while any row of the lock exists), released on destruction.
class BlocareComanda {
public:
    explicit BlocareComanda(const Rand& r);
    ~BlocareComanda();
    BlocareComanda(const BlocareComanda&) = delete;
    BlocareComanda& operator=(const BlocareComanda&) = delete;
    // The refusal naming the holder when the take failed.
    const std::optional<Refuz>& refuz() const { return refuz_; }

private:
    int id_ = 0;
    int utilizator_ = 0;
    bool luata_ = false;
    std::optional<Refuz> refuz_;
};

// Cancel (anulare) or register again: the refusals before the question, in order; the question.
std::optional<Refuz> verificaAnulare(const Rand& r, bool anulare);
// The refusals that hang on the stored document (notes, receipts, collected amount, reversal), on `db`.
std::optional<Refuz> verificaStareAnulare(const Rand& r, bool anulare, QSqlDatabase db);
QString intrebareAnulare(const Rand& r, bool anulare);
// One transaction on `db`: the row held, its state checked again (a document already cancelled or
// registered again, or changed on another workstation meanwhile, gives `refuzSchimbat`; the refusals of
// verificaStareAnulare as they stand now), a cancelled reversal's correction of its invoice, the stock given
// back (cancel) or taken out again (only when the stock holds every lot, else the shortage message and
// nothing changes), anulat and incasat 0 by an update that must find the old state. A proforma moves no stock.
// With the window's `cheie` for it (`continutAnulare`): a repeat after a lost connection whose outcome was not known
// asks the journal of committed writes before any check, and a done one is told done; a connection lost during it
// is told with what the journal says (done, not done, not known yet: those two already shown, an empty `mesaj`).
// The key is new once the change was stored, and kept until then.
std::optional<Refuz> anuleaza(const Rand& r, bool anulare, scriere::Cheie& cheie, QSqlDatabase db = bd::conexiune());
QByteArray continutAnulare(const Rand& r, bool anulare);
// The window's first step with its key: the attempt whose outcome was not known was done (told so, done again by
// nothing); before any other check, which would refuse what it did.
std::optional<Refuz> facutaInainte(const Rand& r, bool anulare, scriere::Cheie& cheie,
                                   QSqlDatabase db = bd::conexiune());
// The same with a key of its own.
std::optional<Refuz> anuleaza(const Rand& r, bool anulare, QSqlDatabase db = bd::conexiune());

// Modify: the refusals before the lock check (steps of the permission, selection, existence, state,
// receipt, collected amount, goods-receipt note) and those after it (billed note, invoice from notes).
std::optional<Refuz> verificaModificare(const Rand& r);
std::optional<Refuz> verificaModificareDupaBlocare(const Rand& r);

// Delete: the permission and the selection, then per row its refusals and its question; the unit of
// work of one document (notes freed or stock given back, the reversed invoice corrected, the rows
// deleted) in one transaction.
std::optional<Refuz> verificaStergereInceput(const Rand& curent);
std::optional<Refuz> verificaStergere(const Rand& r, QSqlDatabase db = bd::conexiune());
QString intrebareStergere(const Rand& r);
// The row held and verificaStergere asked again inside the transaction; a document gone meanwhile deletes
// nothing. A change met from another workstation gives `refuzSchimbat`. Rows another transaction holds are waited for
// a bounded time (bd::scrieLimitat), then the cut rises, nothing deleted (bd::taiataLaAsteptare).
std::optional<Refuz> sterge(const Rand& r, QSqlDatabase db = bd::conexiune());

// Reversal: the refusals before the question, and the question.
std::optional<Refuz> verificaStornare(const Rand& r);
QString intrebareStornare(const Rand& r);
QString intrebareStornareIntegrala();

// Proforma to invoice: the refusals before the question, and the question.
std::optional<Refuz> verificaTransformare(const Rand& r);
// The question names the proforma by its series, number and date, and the series of the invoice it becomes.
QString intrebareTransformare(const Rand& r, const QString& serieFacturi);

// Invoice from delivery notes: the block walked from its last row up; the ids gathered in that order.
// Notes of different clients get a plain warning (`clientiDiferiti`) and the command goes on.
std::optional<Refuz> verificaAvize(const QList<Rand>& bloc, QList<int>& idAvize, bool& clientiDiferiti);
Refuz avertizareClientiDiferiti();

}  // namespace modComenziLista

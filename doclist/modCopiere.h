#pragma once
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include "core/bazadate.h"
#include "doclist/modComenziLista.h"
#include "documents/cheiescriere.h"

// Copying a stored document to other clients, and reversing an invoice with a corrected copy, without
// windows. Every new document goes through the registration's one writer, each copy in its own
// transaction (or in the caller's), numbered under the registration's numbering and dated today.
namespace modCopiere {

using modComenziLista::Rand;
using modComenziLista::Refuz;

// Plain lookups of a document; "" / -1 when it is missing.
QString getSerieFactura(int idFactura);
int getIdFurnizorFactura(int idFactura);
int getIdClientFactura(int idFactura);
// The series kind a copy of the document is numbered in (CodTipSerie): reverse-charge invoices and
// invoices made from proformas count as invoices, a template as its own kind; -1 when unknown.
int tipSerieCopie(int idFactura);
// The firm's series of a kind, in the order the database keeps them.
QStringList serii(int idFurnizor, int tipSerie);

// The list's "Copiaza" and "Copiere / Stornare": the refusals before the window opens, in order (the
// edit-lock check last).
std::optional<Refuz> verificaCopiere(const Rand& r);
std::optional<Refuz> verificaCopiereStornare(const Rand& r);

// One copy of document `idSursa` for `idClient` in `serie`: one transaction of its own (retried while
// another workstation's registration conflicts with it), or the caller's when one is open on `db`.
// With `cheie` the copy is journalled with it; one already stored with it is answered Copiat with what the journal
// holds (`dejaScrisa`), nothing written again.
struct Copie {
    enum Stare { Copiat, Lipsa, StocInsuficient, Anulat, Refuzat } stare = Lipsa;
    int idFactura = 0;
    int numar = 0;
    // StocInsuficient: the shortage message; Anulat: the list's refusal; Refuzat: a row the copy names (its client)
    // deleted on another desk, in the writer's words
    QString mesaj;
    bool dejaScrisa = false;
};
Copie copiazaFactura(int idSursa, int idClient, const QString& serie, QSqlDatabase db = bd::conexiune(),
                     const QString& cheie = {});

// The key's content of the copy of `idSursa` for `idClient` in `serie`.
QByteArray continutCopie(int idSursa, int idClient, const QString& serie);
// The copy window's run: one copy per client, top down, each with its key from `chei` (the window's, kept for a
// repeat; without them keys of its own). A copy whose last attempt's outcome was not known asks the journal first
// and a stored one is told stored, not copied again. A shortage or a failure is shown (a failure also logged),
// rolls back that client's copy only and is not counted; a lost connection is told with what the journal says and
// ends the run. Returns the copies committed (those told stored before included), and whether the run ended on a
// lost connection (its box told what the operator must know: no count follows it).
struct Copiate {
    int numar = 0;
    bool legaturaPierduta = false;
};
Copiate copiazaLaClienti(int idSursa, const QList<int>& clienti, const QString& serie,
                         QSqlDatabase db = bd::conexiune(), scriere::Chei* chei = nullptr);
// What the copy tells once done: "S-a copiat 1 document!", "S-au copiat 5 documente!", "S-au copiat 20 de
// documente!" (Romanian puts "de" before a count whose last two digits are 0 or 20 to 99).
QString mesajCopiate(int numar);

// The reversal road inside the caller's transaction: the invoice's collected amount set to its total
// and its negated reversal numbered next in `serieStorno`, dated today, recording the invoice's id; its
// lots given back to their warehouse. Nothing when the invoice is gone.
struct Storno {
    enum Stare { Stornat, Lipsa, Incasata, StocInsuficient } stare = Lipsa;
    int idFactura = 0;
    int numar = 0;
    QString mesaj;  // Incasata (collected, reversed or cancelled), StocInsuficient: the message to show
};
Storno storneazaFactura(int idFactura, const QString& serieStorno, QSqlDatabase db = bd::conexiune(),
                        const QString& cheie = {});

// The whole reverse-and-copy command: the collected-amount refusal, the question, the edit lock (one
// atomic take, released at the end whatever happens), then the reversal and the corrected copy for the
// invoice's client in its own series, in one transaction. Every refusal, shortage and failure is shown
// (a failure also logged) and leaves nothing stored.
struct StornareCopiere {
    enum Stare { Facut, Refuzat, Renuntat, Esuat } stare = Refuzat;
    int idStorno = 0, idCopie = 0;
};
// With the window's `cheie` (`continutStornareCopiere`) the transaction is journalled with it: a repeat after a lost
// connection whose outcome was not known asks the journal before any check and a stored one is told stored.
StornareCopiere storneazaSiCopiaza(int idFactura, const QString& serieStorno, QSqlDatabase db = bd::conexiune(),
                                   scriere::Cheie* cheie = nullptr);
QByteArray continutStornareCopiere(int idFactura, const QString& serieStorno);

}  // namespace modCopiere

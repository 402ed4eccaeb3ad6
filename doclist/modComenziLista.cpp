/*
 * Decides whether a list command may run on a document, and carries out cancel, re-register and
 * delete in the database. The verifica functions return a Refuz with the message and the list's
 * next step, or nothing when the command may go on. A command checks, asks, takes the lock with
 * BlocareComanda and then runs its unit of work, which holds the document's row and repeats the
 * state checks, since the earlier answers may be stale. Reversal, conversion and invoicing from
 * delivery notes are only checked and worded here; the editor or modFacturi does them.
 */
#include "doclist/modComenziLista.h"
#include <functional>
#include "catalogue/modCursBNR.h"
#include "catalogue/modStoc.h"
#include "core/blocari.h"
#include "core/cautari.h"
#include "core/coduri.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"
#include "documents/cheiescriere.h"
#include "documents/documentcompus.h"
#include "documents/modFacturi.h"
#include "documents/modInregistrare.h"
#include "documents/modStareFacturi.h"
#include "partners/modClienti.h"

namespace modComenziLista {

namespace {

using mesaje::Icon;

// Stands in the number column of a recurring template's row, where other rows have their number;
// the checks recognise a template by it.
const QString periodic = QStringLiteral("periodic");
const QString cuSeria = QStringLiteral(" cu seria ");

// "Factura cu seria S nr. N din D"
QString factura(const Rand& r, const QString& inceput = QStringLiteral("Factura")) {
    return inceput + cuSeria + r.serie + QStringLiteral(" nr. ") + r.numar + QStringLiteral(" din ") + r.data;
}
// Leaves the title empty. With the default Dupa::Nimic the list does nothing after the message.
Refuz refuz(const QString& mesaj, Icon icon, Dupa dupa = Dupa::Nimic) { return Refuz{mesaj, icon, dupa, {}}; }

struct Chitanta {
    QString serie, numar;
};
// The first receipt linked to the document.
std::optional<Chitanta> chitantaFactura(int idFactura, QSqlDatabase db = bd::conexiune()) {
    // One receipt is enough to refuse, and the ordering by id makes the message name the same one
    // each time.
    bd::Interogare q(db,
                     QStringLiteral("select first 1 c.serie, c.numar from chitante c join chitantefacturi cf on "
                                    "cf.idchitanta=c.id where cf.idfactura=? order by c.id"),
                     {idFactura});
    if (!q.next()) return std::nullopt;
    return Chitanta{q.text(QStringLiteral("serie")), QString::number(q.intreg(QStringLiteral("numar")))};
}
Refuz refuzChitanta(const Rand& r, const Chitanta& c, const QString& actiune, const QString& inceput) {
    return refuz(factura(r, inceput) + QStringLiteral(" are atasata chitanta seria ") + c.serie +
                     QStringLiteral(" nr.") + c.numar + QStringLiteral("\r Nu se poate ") + actiune +
                     QStringLiteral(" factura!"),
                 Icon::Critic);
}
Refuz refuzIncasata(const Rand& r, const QString& actiune) {
    return refuz(factura(r) + QStringLiteral(" a fost incasata (total sau partial) sau a fost stornata! Nu se poate ") +
                     actiune + QStringLiteral(" factura!"),
                 Icon::Critic);
}
Refuz refuzAviz(const Rand& r, const QString& inceput, const QString& folosit, const QString& actiune) {
    return refuz(inceput + r.serie + QStringLiteral(" nr. ") + r.numar + QStringLiteral(" a fost folosit pentru ") +
                     folosit + QStringLiteral("! Nu se poate ") + actiune + QStringLiteral("!"),
                 Icon::Critic);
}
Refuz refuzDinAvize(const Rand& r, const QString& actiune) {
    return refuz(QStringLiteral("Factura cu seria ") + r.serie + QStringLiteral(" nr. ") + r.numar +
                     QStringLiteral(" a fost generata din avize! Nu se poate ") + actiune + QStringLiteral("!"),
                 Icon::Critic);
}
const QString nir = QStringLiteral("generarea unui NIR");
const QString facturi = QStringLiteral("generarea unei facturi");
const QString inexistent = QStringLiteral("Documentul selectat nu mai exista in baza de date");

// Returns -1 when no recurring template belongs to the document; stergeIn passes that value on to
// stergeDocument.
int idFacturaPeriodica(int idFactura, QSqlDatabase db) {
    const QVariant v = bd::scalar(
        db, QStringLiteral("select first 1 id from facturiperiodice where idfactura=? order by id"), {idFactura});
    return v.isValid() && !v.isNull() ? v.toInt() : -1;
}

// Another workstation changed the document's own row since this view began: met where the unit takes that row.
struct DocumentSchimbat {};

// The document's row, taken first in a unit of work (modFacturi::tineDocument): a conflict there is the document
// changed on another workstation.
std::optional<int> tineDocument(int idFactura, QSqlDatabase db) {
    try {
        return modFacturi::tineDocument(idFactura, db);
    } catch (const EroareBd& e) {
        if (!bd::esteConflictActualizare(e)) throw;
        // The new type is not derived from std::exception and is no EroareBd, so faraConflict can
        // tell a conflict on the document's own row from one on a stock row. Other database errors
        // pass through unchanged.
        throw DocumentSchimbat{};
    }
}

// A unit of work of the list: another workstation's change of the document is the list's message, never the engine's
// text; the transaction is undone whole. A conflict on a row taken after the document's (a stock row another desk's
// sale of the same goods changed) is no change of it: the unit runs again in a new view, which sees that commit.
std::optional<Refuz> faraConflict(const std::function<std::optional<Refuz>()>& lucru) {
    // The work may run more than once, so it must open its own transaction and build all its state
    // inside the call; anything left over from a first run would be counted twice.
    try {
        return bd::dinNouLaConflict(lucru);
    } catch (const DocumentSchimbat&) {
        return refuzSchimbat();
    } catch (const std::exception& e) {
        // a row naming the document committed since this view began (its key refused the delete) is a change too
        const auto* b = dynamic_cast<const EroareBd*>(&e);
        // Handles a conflict that still comes out of the repeats, and a delete refused by a
        // reference. Other errors go on to the caller, since a message about a changed document
        // would hide their cause.
        if (!bd::esteConflictActualizare(e) && !(b && bd::esteStergereReferita(*b))) throw;
        return refuzSchimbat();
    }
}

}  // namespace

// The list is read again after this message, because the row it shows is known to be out of date.
Refuz refuzSchimbat() { return refuz(modInregistrare::mesajSchimbat, Icon::Atentie, Dupa::Reincarca); }

// An empty message shows nothing: anuleaza returns such a Refuz after a lost link, when the
// operator has already been told and only the reload remains.
void arata(const Refuz& r) {
    if (!r.mesaj.isEmpty()) mesaje::arata(r.mesaj, mesaje::Butoane::Ok, r.icon, r.titlu);
}

bool existaDocument(int idFactura, QSqlDatabase db) {
    return bd::scalar(db, QStringLiteral("select id from facturi where id=?"), {idFactura}).isValid();
}

namespace {
Refuz refuzBlocare(const Rand& r, const QString& detinator) {
    return refuz(
        QStringLiteral("Factura/avizul cu seria ") + r.serie + QStringLiteral(" nr. ") + r.numar +
            QStringLiteral(" din ") + r.data + QStringLiteral(" este in curs de modificare de catre ") +
            blocari::textDetinator(detinator) +
            QStringLiteral("!!!\r\nVa rugam sa asteptati pana cand utilizatorul termina de modificat factura!"),
        Icon::Critic);
}
}  // namespace

// Only looks at the lock and takes none, so another workstation may still take it afterwards. It
// suits commands where the editor takes the lock itself; the others use BlocareComanda. Expired
// locks are purged first, otherwise one left behind would keep refusing the document.
std::optional<Refuz> verificaBlocareDocument(const Rand& r, QSqlDatabase db) {
    blocari::stergeBlocariExpirate(db, 30);
    if (const auto cine = blocari::verificaBlocare(db, r.id, CodOperatieBlocare::Document))
        return refuzBlocare(r, *cine);
    return std::nullopt;
}

// Takes the document's lock for the life of the object. When someone else holds it the constructor
// does not throw: it fills refuz_ with the holder's name, so the caller must test refuz() before
// doing any work. The user is stored because the release in the destructor needs the same user and
// id.
BlocareComanda::BlocareComanda(const Rand& r) : id_(r.id), utilizator_(blocari::utilizatorCurent()) {
    QSqlDatabase db = bd::conexiune();
    blocari::stergeBlocariExpirate(db, 30);
    int detinator = 0;
    luata_ = blocari::adaugaBlocare(db, utilizator_, id_, CodOperatieBlocare::Document, false, &detinator);
    if (!luata_) refuz_ = refuzBlocare(r, blocari::numeDetinator(db, detinator));
}

BlocareComanda::~BlocareComanda() {
    // An object that was refused has nothing to release.
    if (!luata_) return;
    // A destructor that lets an exception out ends the program, so a failed release is swallowed
    // here.
    try {
        blocari::stergeBlocare(utilizator_, id_, CodOperatieBlocare::Document);
    } catch (...) {
        // a row left behind lapses with the purge
    }
}

// ---- cancel and register again

std::optional<Refuz> verificaAnulare(const Rand& r, bool anulare) {
    const QString verb = anulare ? QStringLiteral("anula") : QStringLiteral("inregistra");
    // The tests that need only the row come first; the document's existence and state are read
    // from the database after them.
    if (r.numar == periodic)
        return refuz(QStringLiteral("Factura periodica este un model, nu se poate ") + verb + QStringLiteral("!"),
                     Icon::Informatie);
    if (r.numar.isEmpty())
        return refuz(QStringLiteral("Trebuie sa selectati o factura/un aviz din tabel pentru a ") + verb,
                     Icon::Informatie);
    if (!existaDocument(r.id)) return refuz(inexistent, Icon::Atentie, Dupa::Reincarca);
    // Kept as a separate function because anuleazaCuCheie repeats it inside the transaction, on
    // its own connection argument.
    return verificaStareAnulare(r, anulare, bd::conexiune());
}

// The first three tests stop both directions. After them the directions part: receipts, collected
// money and reversals stop a cancel, while registering again is refused only to a document that is
// itself a reversal.
std::optional<Refuz> verificaStareAnulare(const Rand& r, bool anulare, QSqlDatabase db) {
    if (modFacturi::existaNIRFactura(r.id, db))
        return refuzAviz(r, QStringLiteral("Avizul cu seria "), nir, QStringLiteral("anula"));
    if (modFacturi::suntAvizeFacturate({r.id}, db))
        return refuzAviz(r, QStringLiteral("Avizul cu seria "), facturi, QStringLiteral("anula"));
    if (modFacturi::esteFacturaDinAvize(r.id, db)) return refuzDinAvize(r, QStringLiteral("anula"));
    if (anulare) {
        if (const auto c = chitantaFactura(r.id, db))
            return refuzChitanta(r, *c, QStringLiteral("anula"), QStringLiteral("Factura/avizul"));
        // reversed is read from the reversals: one of value 0 leaves the amount collected as it was
        if (modFacturi::getIncasat(r.id, db) > 0 || modFacturi::esteStornata(r.id, db))
            return refuzIncasata(r, QStringLiteral("anula"));
    } else if (modFacturi::esteStorno(r.id, db)) {
        // Cancelling a reversal corrects the amount collected on the original, and the re-register
        // path has no step that applies it again.
        return refuz(QStringLiteral("Nu se poate reinregistra o factura storno anulata!"), Icon::Critic);
    }
    return std::nullopt;
}

// The verb is a stem that takes the ending "rea": "anula" gives "anularea" and "inregistra" gives
// "inregistrarea".
QString intrebareAnulare(const Rand& r, bool anulare) {
    return QStringLiteral("Confirmati ") + (anulare ? QStringLiteral("anula") : QStringLiteral("inregistra")) +
           QStringLiteral("rea facturii/avizului cu seria ") + r.serie + QStringLiteral(" nr ") + r.numar +
           QStringLiteral(" din ") + r.data + QStringLiteral("?");
}

namespace {
// The unit of work, journalled with the attempt's key.
std::optional<Refuz> anuleazaCuCheie(const Rand& r, bool anulare, QSqlDatabase db, const QString& cheie);
}  // namespace

// For callers that keep no key. The key lives for this call alone, so a later call cannot
// recognise the attempt as its own; a command that may be repeated after a lost link must use the
// overload with a kept key.
std::optional<Refuz> anuleaza(const Rand& r, bool anulare, QSqlDatabase db) {
    scriere::Cheie cheie;
    cheie.pentru(continutAnulare(r, anulare));
    return anuleaza(r, anulare, cheie, db);
}

// Built from the id and the direction, not from the displayed texts. Cancelling document 12 and
// registering it again therefore have different keys, while a second try at the cancel finds the
// first one's key.
QByteArray continutAnulare(const Rand& r, bool anulare) {
    return scriere::amprenta({QStringLiteral("anulare"), r.id, anulare});
}

namespace {
// Reports success in the form of a Refuz, so that the caller shows it and stops like at any
// refusal.
Refuz anulatInainte(const Rand& r, bool anulare) {
    return refuz(QStringLiteral("Factura/avizul cu seria ") + r.serie + QStringLiteral(" nr. ") + r.numar +
                     QStringLiteral(" a fost ") +
                     (anulare ? QStringLiteral("anulat") : QStringLiteral("inregistrat din nou")) +
                     QStringLiteral(" inainte de pierderea legaturii cu serverul."),
                 Icon::Informatie);
}
}  // namespace

// Asked before the other checks. Without it, the repeat of a cancel that did reach the server
// would find the row already cancelled and blame another workstation for the change.
std::optional<Refuz> facutaInainte(const Rand& r, bool anulare, scriere::Cheie& cheie, QSqlDatabase db) {
    if (scriere::scrisaInainte(cheie, db)) return anulatInainte(r, anulare);
    return std::nullopt;
}

std::optional<Refuz> anuleaza(const Rand& r, bool anulare, scriere::Cheie& cheie, QSqlDatabase db) {
    const auto facut = [&] { return anulatInainte(r, anulare); };
    // The click handler has asked this already, but the overload without a key comes here
    // directly.
    if (auto x = facutaInainte(r, anulare, cheie, db)) return x;
    // Filled from inside the lambda below; it stays empty when the change was committed.
    std::optional<Refuz> refuzat;
    // a lost link: the commit may have reached the server, its journal says below
    if (!scriere::legaturaPierdutaIn(
            cheie.valoare(), [&] { refuzat = anuleazaCuCheie(r, anulare, db, cheie.valoare()); }, db)) {
        // Only a committed change closes the key. After a refusal nothing was stored, and the key
        // stays open for the next attempt.
        if (!refuzat) cheie.scrisa();
        return refuzat;
    }
    // the settlement box names the document, whatever the list shows by then
    const QString care = QStringLiteral(" seria ") + r.serie + QStringLiteral(" numarul ") + r.numar;
    // The link broke around the commit, so the outcome is unknown here; dupaPierdere settles it
    // with the key, and its state tells whether the change was stored.
    const scriere::DupaPierdere p = scriere::dupaPierdere(
        cheie,
        (anulare ? QStringLiteral("anularea documentului") : QStringLiteral("reinregistrarea documentului")) + care);
    if (p.stare == scriere::DupaPierdere::Scrisa) return facut();  // the list is read at the next action
    // told; the list shows what is stored once the connection is back, never the state it had before the command
    Refuz x;
    // The Refuz carries no message but is still returned: an empty optional would mean success to
    // cmdAnuleaza_Click, which would then read the list at once.
    x.dupa = Dupa::Reincarca;
    return x;
}

namespace {
// One transaction covers the amount collected, the stock, the cancelled mark and the journal
// entry. Every return before the commit leaves them all undone, so a refusal is possible even
// after some lots have moved.
std::optional<Refuz> anuleazaCuCheie(const Rand& r, bool anulare, QSqlDatabase db, const QString& cheie) {
    return faraConflict([&]() -> std::optional<Refuz> {
        const int idFactura = r.id;
        // The state the row must have before the change: 0 (registered) for a cancel, 1
        // (cancelled) for registering again.
        const int dinainte = anulare ? 0 : 1;
        bd::Tranzactie t(db);
        // what the list showed may be stale: the state and every refusal are read again under the row's hold
        const std::optional<int> anulat = tineDocument(idFactura, db);
        if (!anulat) return refuz(inexistent, Icon::Atentie, Dupa::Reincarca);
        // Both sides are reduced to zero or not zero. For a cancel dinainte is 0, so a row that
        // already holds 1 compares true with false and is refused; without this the stock would be
        // put back twice.
        if ((*anulat != 0) != (dinainte != 0)) return refuzSchimbat();
        if (auto x = verificaStareAnulare(r, anulare, db)) return x;
        // Must come before scrieAnulare: the helper leaves a reversal alone once it is cancelled.
        if (anulare && modFacturi::esteStorno(idFactura, db)) modFacturi::corecteazaIncasatOriginal(idFactura, db);
        // A proforma moves no stock, neither here nor when it is deleted.
        if (modFacturi::getTipDocument(idFactura, db) != CodTipAct::Proforma) {
            const int gestiune = modStoc::getGestiuneFactura(idFactura, db).id;
            const QList<modStoc::LotStoc> loturi = modStoc::getLoturiFactura(idFactura, db);
            // Without a stock location or lots there is nothing to move, and just the mark is
            // written.
            if (gestiune > 0 && !loturi.isEmpty()) {
                if (anulare) {
                    QList<modStoc::LotStoc> inapoi = loturi;
                    // The false argument puts the quantities back into stock; true, used below,
                    // takes them out.
                    modStoc::aplicaMiscareStoc(inapoi, gestiune, false, db);
                } else {
                    // taken out again only as far as the stock holds them, in the movements' one order; the first
                    // lot it lacks stops all
                    for (const int i : modStoc::ordineLuare(loturi)) {
                        const modStoc::LotStoc& lot = loturi.at(i);
                        // Lots go one at a time so that the error can be tied to a product. If the
                        // first lot is taken and the second is lacking, the message names the
                        // second, and the first returns to stock when the transaction ends without
                        // a commit.
                        QList<modStoc::LotStoc> unul{lot};
                        try {
                            modStoc::aplicaMiscareStoc(unul, gestiune, true, db);
                        } catch (const modStoc::EroareStoc&) {
                            return refuz(QStringLiteral("Cantitate stoc insuficienta pentru produsul ") +
                                             lot.produs.denumire + QStringLiteral("!"),
                                         Icon::Critic);
                        }
                    }
                }
            }
        }
        // The key is written in the same transaction as the mark, so the journal cannot claim a
        // change that was not stored. A false result is treated as a change made elsewhere.
        if (!modInregistrare::scrieAnulare(idFactura, anulare, db, cheie)) return refuzSchimbat();
        t.commit();
        return std::nullopt;
    });
}

}  // namespace

// ---- modify

std::optional<Refuz> verificaModificare(const Rand& r) {
    // An empty number means that no row is selected: randComanda returns a blank Rand for a row
    // outside the list.
    if (r.numar.isEmpty())
        return refuz(QStringLiteral("Trebuie sa selectati o factura din tabel pentru a o modifica"), Icon::Informatie);
    // the lock may have been set on another workstation since the list was shown
    if (!modGeneral::permiteModificareAcum())
        return refuz(QStringLiteral("Modificarea datelor este protejata prin parola. Nu aveti dreptul sa modificati "
                                    "documentul!"),
                     Icon::Atentie);
    if (!existaDocument(r.id)) return refuz(inexistent, Icon::Atentie, Dupa::Reincarca);
    // ToateStarile sets the state filter back to its first entry, and that change reloads the
    // list.
    if (modFacturi::esteAnulata(r.id))
        return refuz(QStringLiteral("Documentul a fost anulat! Nu se poate modifica!"), Icon::Atentie,
                     Dupa::ToateStarile);
    if (const auto c = chitantaFactura(r.id))
        return refuzChitanta(r, *c, QStringLiteral("modifica"), QStringLiteral("Factura"));
    if (modFacturi::getIncasat(r.id) > 0 || modFacturi::esteStornata(r.id))
        return refuzIncasata(r, QStringLiteral("modifica"));
    if (modFacturi::existaNIRFactura(r.id))
        return refuzAviz(r, QStringLiteral("Avizul cu seria "), nir, QStringLiteral("modifica"));
    return std::nullopt;
}

// The second half of the modify checks. cmdModificare_Click runs it after the lock check, so for a
// document open elsewhere the operator hears of the holder first.
std::optional<Refuz> verificaModificareDupaBlocare(const Rand& r) {
    if (modFacturi::suntAvizeFacturate({r.id}))
        return refuzAviz(r, QStringLiteral("Avizul cu seria "), facturi, QStringLiteral("modifica"));
    if (modFacturi::esteFacturaDinAvize(r.id)) return refuzDinAvize(r, QStringLiteral("modifica"));
    return std::nullopt;
}

// ---- delete

std::optional<Refuz> verificaStergereInceput(const Rand& curent) {
    // Runs once per command, on the current row, before the selected block is collected;
    // verificaStergere then runs for each document of the block.
    if (curent.numar.isEmpty())
        return refuz(QStringLiteral("Trebuie sa selectati o factura din tabel pentru a o sterge"), Icon::Informatie);
    if (!modGeneral::permiteStergereAcum())
        return refuz(
            QStringLiteral("Stergerea datelor este protejata prin parola. Nu aveti dreptul sa stergeti documentul!"),
            Icon::Atentie);
    return std::nullopt;
}

// Runs before the question and again in stergeIn under the row's hold. Unlike a cancel, it lets
// through an invoice generated from delivery notes, because deleting it releases the notes.
std::optional<Refuz> verificaStergere(const Rand& r, QSqlDatabase db) {
    if (const auto c = chitantaFactura(r.id, db))
        return refuzChitanta(r, *c, QStringLiteral("sterge"), QStringLiteral("Factura"));
    if (modFacturi::getIncasat(r.id, db) > 0 || modFacturi::esteStornata(r.id, db))
        return refuzIncasata(r, QStringLiteral("sterge"));
    if (modFacturi::existaNIRFactura(r.id, db))
        return refuzAviz(r, QStringLiteral("Avizul cu seria "), nir, QStringLiteral("sterge"));
    if (modFacturi::suntAvizeFacturate({r.id}, db))
        return refuzAviz(r, QStringLiteral("Avizul cu seria "), facturi, QStringLiteral("sterge"));
    return std::nullopt;
}

QString intrebareStergere(const Rand& r) {
    // The kind is read from the database, not from the list's row; kinds other than delivery note
    // and proforma are worded as an invoice.
    const int tip = modFacturi::getTipDocument(r.id);
    const QString substantiv = tip == CodTipAct::Aviz       ? QStringLiteral("avizului")
                               : tip == CodTipAct::Proforma ? QStringLiteral("facturii proforma")
                                                            : QStringLiteral("facturii");
    // the series names the document: each series has its own numbers
    const QString serie = r.serie.trimmed().isEmpty() ? QString() : QStringLiteral(" cu seria ") + r.serie.trimmed();
    return QStringLiteral("Confirmati stergerea definitiva a ") + substantiv + serie + QStringLiteral(" nr ") +
           r.numar + QStringLiteral(" din ") + r.data + QStringLiteral("?");
}

namespace {
// The unit of work of one document, in its own transaction.
std::optional<Refuz> stergeIn(const Rand& r, QSqlDatabase db);
}  // namespace

std::optional<Refuz> sterge(const Rand& r, QSqlDatabase db) {
    // Stays empty both when the document was deleted and when it was already gone.
    std::optional<Refuz> refuzat;
    // as the cancel: the rows another transaction holds are waited for a bounded time, then the cut rises
    bd::scrieLimitat([&] { refuzat = stergeIn(r, db); }, db);
    return refuzat;
}

namespace {
std::optional<Refuz> stergeIn(const Rand& r, QSqlDatabase db) {
    return faraConflict([&]() -> std::optional<Refuz> {
        const int idFactura = r.id;
        bd::Tranzactie t(db);
        // gone meanwhile: nothing left to delete
        const std::optional<int> anulat = tineDocument(idFactura, db);
        // Counts as done, so a block of several documents goes on with the next one.
        if (!anulat) return std::nullopt;
        if (auto x = verificaStergere(r, db)) return x;
        // Deleting an invoice made from delivery notes frees the notes for another invoice and
        // moves no stock here.
        if (modFacturi::esteFacturaDinAvize(idFactura, db)) {
            modFacturi::elibereazaAvize(idFactura, db);
        } else {
            const int tip = modFacturi::getTipDocument(idFactura, db);
            // A cancelled document gave its stock back when it was cancelled. With 5 pieces on it,
            // a second return here would leave 5 too many in stock.
            if (*anulat == 0 && tip != CodTipAct::Proforma && tip != CodTipAct::FacturaPeriodica) {
                const int gestiune = modStoc::getGestiuneFactura(idFactura, db).id;
                QList<modStoc::LotStoc> loturi = modStoc::getLoturiFactura(idFactura, db);
                if (gestiune > 0 && !loturi.isEmpty()) modStoc::aplicaMiscareStoc(loturi, gestiune, false, db);
            }
        }
        // a cancelled reversal was corrected when it was cancelled: the helper leaves it alone
        if (modFacturi::esteStorno(idFactura, db)) modFacturi::corecteazaIncasatOriginal(idFactura, db);
        // The template's id is looked up before the rows go. The correction above is given only
        // the reversal's id, so it too has to come before the delete.
        modFacturi::stergeDocument(idFactura, idFacturaPeriodica(idFactura, db), db);
        t.commit();
        return std::nullopt;
    });
}
}  // namespace

// ---- reversal

std::optional<Refuz> verificaStornare(const Rand& r) {
    if (r.numar.isEmpty())
        return refuz(QStringLiteral("Trebuie sa selectati o factura din tabel pentru a o storna"), Icon::Informatie);
    if (modFacturi::esteAnulata(r.id))
        return refuz(QStringLiteral("Documentul a fost anulat! Nu se poate storna!"), Icon::Atentie,
                     Dupa::ToateStarile);
    // The kind and the total come from the list's row, while the cancelled state and the collected
    // amount are read from the database.
    if (r.tip == CodTipAct::Aviz) return refuz(QStringLiteral("Nu se poate storna un aviz!"), Icon::Atentie);
    // Totals of 0 and -50 both stop here, so a reversal with a negative total cannot be reversed
    // in turn.
    if (!(r.totalPlata > 0))
        return refuz(QStringLiteral("Nu se poate storna o factura cu valoare negativa sau zero"), Icon::Atentie);
    if (r.numar == periodic)
        return refuz(QStringLiteral("Factura periodica este un model, nu se poate storna!"), Icon::Informatie);
    // Any collected amount other than zero refuses, negative ones included, where modify and
    // delete test only for more than zero.
    if (modFacturi::getIncasat(r.id) != 0 || modFacturi::esteStornata(r.id))
        return refuzIncasata(r, QStringLiteral("storna"));
    return std::nullopt;
}

QString intrebareStornare(const Rand& r) {
    return QStringLiteral("Confirmati stornarea facturii cu seria ") + r.serie + QStringLiteral(" nr. ") + r.numar +
           QStringLiteral(" din ") + r.data + QStringLiteral("?");
}

// Asked once the editor already holds the reversal: Yes has it stored automatically, any other
// answer leaves it open there for the quantities to be changed.
QString intrebareStornareIntegrala() {
    return QStringLiteral("Doriti stornarea integrala a facturii? (Apasati Nu daca doriti doar stornare partiala)");
}

// ---- proforma to invoice

std::optional<Refuz> verificaTransformare(const Rand& r) {
    // An empty selection and a row of another kind get the same message.
    if (r.numar.isEmpty() || r.tip != CodTipAct::Proforma)
        return refuz(QStringLiteral("Trebuie sa selectati o factura proforma din tabel pentru a o transforma"),
                     Icon::Informatie);
    // Tested before the cancelled state, so a document that is both blank and cancelled is
    // reported as blank.
    if (modFacturi::esteFaraClient(r.id))
        return refuz(QStringLiteral("Documentul este in alb! Nu se poate transforma!"), Icon::Atentie,
                     Dupa::ToateStarile);
    if (modFacturi::esteAnulata(r.id))
        return refuz(QStringLiteral("Documentul a fost anulat! Nu se poate transforma!"), Icon::Atentie,
                     Dupa::ToateStarile);
    return std::nullopt;
}

QString intrebareTransformare(const Rand& r, const QString& serieFacturi) {
    // The four values are filled in by one arg call, so a "%1" inside a series is not replaced
    // again. An empty invoice series drops the " in factura seria" part.
    return QStringLiteral("Confirmati transformarea facturii proforma seria %1 nr %2 din %3%4?")
        .arg(r.serie, r.numar, r.data,
             serieFacturi.isEmpty() ? QString() : QStringLiteral(" in factura seria ") + serieFacturi);
}

// ---- invoice from delivery notes

std::optional<Refuz> verificaAvize(const QList<Rand>& bloc, QList<int>& idAvize, bool& clientiDiferiti) {
    // Both results are reset first, so nothing from an earlier call remains. After a refusal
    // idAvize may hold part of the block and must not be used.
    idAvize.clear();
    clientiDiferiti = false;
    // Goes from the last row to the first, so a block with ids 7, 8, 9 gives idAvize as 9, 8, 7.
    for (qsizetype i = bloc.size() - 1; i >= 0; --i) {
        const Rand& r = bloc[i];
        if (r.tip != CodTipAct::Aviz)
            return refuz(QStringLiteral("Ati selectat alte tipuri de documente! Selectati doar avize pentru a genera "
                                        "factura!"),
                         Icon::Critic);
        if (modFacturi::esteAnulata(r.id))
            return refuz(QStringLiteral("Ati selectat avize anulate! Selectati doar avize inregistrate pentru a "
                                        "genera factura!"),
                         Icon::Critic, Dupa::ToateStarile);
        if (modFacturi::esteFaraClient(r.id))
            return refuz(QStringLiteral("Ati selectat avize in alb! Selectati doar avize inregistrate pentru a genera "
                                        "factura!"),
                         Icon::Critic, Dupa::ToateStarile);
        // a note open for modification would be stored again, unlinked from the invoice
        if (auto blocat = verificaBlocareDocument(r)) return blocat;
        // Appended before the test, which takes the whole list. The ids already in it have passed,
        // so a positive answer concerns this note and the message can name it.
        idAvize.append(r.id);
        if (modFacturi::suntAvizeFacturate(idAvize))
            return refuz(QStringLiteral("Avizul seria ") + r.serie + QStringLiteral(", nr. ") + r.numar +
                             QStringLiteral(" a fost folosit pentru generarea unei facturi!\r\nUn aviz nu poate fi "
                                            "folosit pentru mai multe facturi!"),
                         Icon::Critic);
    }
    // Currency, client and stock location can only differ between at least two notes.
    if (idAvize.size() >= 2) {
        // With ids 9 and 8 the list becomes 0, 9, 8 and n is 2; the 0 only fills position 0.
        QList<int> delaUnu{0};  // the helpers read positions 1 to n
        delaUnu += idAvize;
        const int n = int(idAvize.size());
        if (modCursBNR::suntMoneziDiferite(delaUnu, n))
            return refuz(QStringLiteral("Avizele sunt in monede diferite! Nu se poate genera o singura factura!"),
                         Icon::Critic);
        // Also handed to the caller through clientiDiferiti. The warning appears before the stock
        // location test, so it may be followed by a refusal.
        clientiDiferiti = modClienti::suntClientiDiferiti(delaUnu, n);
        if (clientiDiferiti) arata(avertizareClientiDiferiti());  // a warning: the command goes on
        if (modStoc::suntGestiuniDiferite(delaUnu, n))
            return refuz(QStringLiteral("Avizele au mai multe gestiuni! Nu se poate genera o singura factura!"),
                         Icon::Critic);
    }
    return std::nullopt;
}

// Built directly rather than through refuz because it sets a title of its own.
Refuz avertizareClientiDiferiti() {
    return Refuz{QStringLiteral("Avizele au mai multi clienti! "), Icon::Atentie, Dupa::Nimic,
                 QStringLiteral("Tarvelo")};
}

}  // namespace modComenziLista

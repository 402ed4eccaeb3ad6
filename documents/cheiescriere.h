#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include "core/eroare.h"
#include "core/scrierelimitata.h"
#include "documents/modInregistrare.h"

// The key of one write and the one road of a keyed write whose answer was lost. A key stands for one write's
// content: the window that writes keeps a `Cheie` and asks it for the key of what it is about to store; a repeat
// of the same content gets the same key (so a write stored before its answer was lost is found, never stored
// twice), anything else the operator changed makes a new write with a new key.
namespace scriere {

class Cheie {
public:
    Cheie() = default;
    // A key a module was handed (`DocumentCompus::cheieScriere`), with the content it stands for when known.
    explicit Cheie(const QString& valoare, const QByteArray& continut = {}) : m_cheie(valoare), m_continut(continut) {}
    // The key of a write of `continut` (what the write is, in a stable encoding: `amprenta`). A write of
    // the same content whose outcome the desk does not know yet, or whose answer (stored, or no longer checkable) the
    // operator was not told yet, lends its key (from any window or road).
    QString pentru(const QByteArray& continut);
    // The write was stored (or is known not to matter any more): the next write, even of the same content, is new.
    void scrisa();
    // This write was stored just now: as `scrisa`, and a pending write of the same content the journal answered as
    // not stored (at the attach, before this repeat could ask) is answered by it, never told as one to repeat.
    void inregistrata();
    // A break hid the outcome of a write with this key and the journal has not answered for it yet, or answered it
    // stored or no longer checkable and the operator was not told: its repeat asks first (`scrisaInainte`).
    bool necunoscuta() const;
    // The server answered, in this run, that the write under this key was stored (a window then shows what is
    // stored, never the form ready to send again).
    bool lamuritaScrisa() const;
    // The key of the last `pentru` ("" before the first).
    const QString& valoare() const { return m_cheie; }
    const QByteArray& continut() const { return m_continut; }

private:
    QString m_cheie;
    QByteArray m_continut;
};

// The keys of a window with more than one write to keep (a list's cancel of one document or another, a copy to
// each client): one `Cheie` per content, each kept until its write was stored.
class Chei {
public:
    Cheie& pentru(const QByteArray& continut);

private:
    std::map<QByteArray, Cheie> m_chei;  // a key handed out stays where it is while others come and go
};

// A write of the same content was stored shortly before under another key (`Dublura`), by this desk or another: the
// operator is asked, naming the stored one, No by default (`ce`: "o incasare"). True: it is another write of the same
// content, to be stored; false: told it was not stored again.
// `cuprins`: what the stored one is, when known.
bool inregistreazaDinNou(const modInregistrare::ScriereConfirmata& s, const QString& ce, const QString& cuprins = {});
// A collection written by scrieIncasare through legaturaPierdutaIn, its answer in `s`: one of the same content stored
// shortly before is asked about first (inregistreazaDinNou, `ce`) and, on "Da", written as another. Nothing when the
// operator kept the stored one; else whether the connection was lost in the write.
std::optional<bool> incasareFaraDublura(modInregistrare::Incasare& inc, modInregistrare::ScriereIncasare& s,
                                        const QString& ce);

// The values a write stores, as one stable byte string for `Cheie::pentru`.
QByteArray amprenta(const QVariantList& valori);
// A composed document's: every value the writer stores of its header and lines (`coloaneFactura`, `coloaneLinie`),
// what it is (kind, new or the stored document it replaces or reverses) and each line's product.
QByteArray amprenta(const compus::DocumentCompus& d);
// The same without the number its series gives it: what a second registration of the same document would share.
QByteArray amprentaFaraNumar(const compus::DocumentCompus& d);

// What became of a keyed write after its answer was lost (or, for a repeat, before it is tried again).
struct DupaPierdere {
    enum Stare {
        Scrisa,       // the journal holds it: `scriere` says what was stored; tell it stored, never write it again
        Nescrisa,     // not stored: the operator was told, the repeat is safe
        Necunoscuta,  // the server did not answer: the operator was told, the repeat asks the journal first
    } stare = Necunoscuta;
    modInregistrare::ScriereConfirmata scriere;
};

// The write of `cheie` run on `db` as a bounded write (bd::scrieLimitat): cut at its bound while the write it repeats
// (the same key) is still pending on that database, it says so (EroareScriereNelamurita, hooked by `instaleaza`)
// before who held its rows.
void scrieCuCheie(const QString& cheie, const std::function<void()>& scrie, QSqlDatabase db = bd::conexiune());
// Runs a keyed write on `db` (scrieCuCheie): true when its connection was lost in it (EroareConexiune, caught here), so
// that its outcome is asked through `dupaPierdere` after it, out of the catch; every other failure goes on to the
// caller.
bool legaturaPierdutaIn(const QString& cheie, const std::function<void()>& scrie, QSqlDatabase db = bd::conexiune());
// After a write with the key failed with EroareConexiune: the journal asked at once on an attachment of its own.
// Not stored and not known are told here (`operatia`: "inregistrarea incasarii"), in one box that is this loss's
// box for the action; stored is the caller's to tell (what the journal holds, `ScriereConfirmata`). Call it after
// the `catch` that met the loss, never inside it: a box shown there counts as the loss's own and is skipped when
// the action told the loss already. `inainte` and `dupa` go around the box's text (what else the operator must
// read: a receipt already printed, what to press). Not known: the write stays pending (`Nelamurita`).
DupaPierdere dupaPierdere(Cheie& cheie, const QString& operatia, const QString& inainte = {}, const QString& dupa = {});

// Before any other check of a write whose last attempt ended unknown: what the journal holds for its key, asked on
// `db`. Nothing when the last attempt's outcome is known or the journal holds nothing (the attempt goes on). A
// write answered for at this action's attach is told by its caller here, not again in the attach's box.
std::optional<modInregistrare::ScriereConfirmata> scrisaInainte(Cheie& cheie, QSqlDatabase db = bd::conexiune());

// The desk's writes whose outcome a break hid. Each stays pending, in "scrieri nelamurite.dat" in the program folder
// (where the next start finds it), until the journal of its database has answered for it: at the next attach of the
// program's connection (`lamureste`, before anything else of that action runs on it) or at its repeat
// (`scrisaInainte`). Then the operator is told what became of it and its key goes.
// The earlier write under a key is not settled yet (a transaction of a lost attachment may still commit it), or
// can no longer be checked: the repeat is not made, and the operator is told why.
struct EroareScriereNelamurita : EroareNefacuta {
    explicit EroareScriereNelamurita(const QString& operatia, bool neverificabila = false)
        : EroareNefacuta(
              eroare::ScriereNelamurita,
              neverificabila ? QStringLiteral("Nu se mai poate verifica daca ") + operatia +
                                   QStringLiteral(" de dinainte de pierderea legaturii s-a facut (a trecut prea mult "
                                                  "timp).")
                             : QStringLiteral("Serverul nu a lamurit inca ") + operatia +
                                   QStringLiteral(" de dinainte de pierderea legaturii: poate fi inca in curs."),
              neverificabila ? QString() : QStringLiteral("peste cateva minute"),
              neverificabila ? QStringLiteral("Verificati in program; daca nu s-a facut, repetati operatia.")
                             : QStringLiteral("Ca sa nu se faca de doua ori, nu se face acum. Incercati din nou peste "
                                              "cateva minute.")) {}
};

using ::EroareDateOcupate;
using ::EroareLegaturaTinuta;

struct Nelamurita {
    QString cheie;
    QByteArray continut;  // `Cheie::continut`: a write of the same content takes this key while it is pending
    QString baza;         // the database it was sent to (`identitateBaza`): only that journal answers for it
    QString operatia;     // "inregistrarea incasarii"
};
namespace nelamurite {
QString fisier();
// The pending writes, as the file holds them.
QList<Nelamurita> toate();
// A write whose outcome is not known: pending from now on. False, with the reason, when the file could not be
// written (the write is pending for this run only).
bool adauga(const Nelamurita& n, QString* motiv = nullptr);
// Forgets what this run learnt and reads the file again, as a start does.
void reincarca();
}  // namespace nelamurite
// The database the program's connection is set to: a pending write belongs to it.
QString identitateBaza();
// The program's connection has attached (`bd::laAtasare`): every pending write of its database is asked of its
// journal on `db`; what was answered is told in one box once the action has ended, and the windows that asked
// (`laLamurire`) read again what is stored. A write the server still does not answer for stays pending.
void lamureste(QSqlDatabase db);
// Hooks `lamureste` to the program's connection.
void instaleaza();
// `f` runs after pending writes were answered for, while `fereastra` lives.
void laLamurire(QObject* fereastra, std::function<void()> f);

}  // namespace scriere

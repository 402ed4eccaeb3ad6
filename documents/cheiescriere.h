#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include "documents/modInregistrare.h"

// The key of one write and the one road of a keyed write whose answer was lost. A key stands for one write's
// content: the window that writes keeps a `Cheie` and asks it for the key of what it is about to store; a repeat
// of the same content gets the same key (so a write stored before its answer was lost is found, never stored
// twice), anything else the operator changed makes a new write with a new key.
namespace scriere {

class Cheie {
public:
    // The key of a write of `continut` (every value the write stores, in a stable encoding: `amprenta`).
    QString pentru(const QByteArray& continut);
    // The write was stored (or is known not to matter any more): the next write, even of the same content, is new.
    void scrisa();
    // The last attempt lost its answer and the journal could not be asked: its repeat asks it before any other
    // check.
    bool necunoscuta() const { return m_necunoscuta; }
    void seteazaNecunoscuta(bool n) { m_necunoscuta = n; }
    // The key of the last `pentru` ("" before the first).
    const QString& valoare() const { return m_cheie; }

private:
    QString m_cheie;
    QByteArray m_continut;
    bool m_necunoscuta = false;
};

// The values a write stores, as one stable byte string for `Cheie::pentru`.
QByteArray amprenta(const QVariantList& valori);

// What became of a keyed write after its answer was lost (or, for a repeat, before it is tried again).
struct DupaPierdere {
    enum Stare {
        Scrisa,       // the journal holds it: `scriere` says what was stored; tell it stored, never write it again
        Nescrisa,     // not stored: the operator was told, the repeat is safe
        Necunoscuta,  // the server did not answer: the operator was told, the repeat asks the journal first
    } stare = Necunoscuta;
    modInregistrare::ScriereConfirmata scriere;
};

// After a write with the key failed with EroareConexiune: the journal asked at once on an attachment of its own.
// Not stored and not known are told here (`operatia`: "inregistrarea incasarii"), in one box that is this loss's
// box for the action; stored is the caller's to tell (what the journal holds, `ScriereConfirmata`). Call it after
// the `catch` that met the loss, never inside it: a box shown there counts as the loss's own and is skipped when
// the action told the loss already.
DupaPierdere dupaPierdere(Cheie& cheie, const QString& operatia);

// Before any other check of a write whose last attempt ended unknown: what the journal holds for its key, asked on
// `db`. Nothing when the last attempt's outcome is known or the journal holds nothing (the attempt goes on).
std::optional<modInregistrare::ScriereConfirmata> scrisaInainte(Cheie& cheie, QSqlDatabase db = bd::conexiune());

}  // namespace scriere

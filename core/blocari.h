#pragma once
#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include "core/eroare.h"

// Multi-user edit locks (table `blocari`). Kinds: coduri CodOperatieBlocare (1 document, 2 a client's
// payments, 3 client, 4 firm; 5 a product's code change or delete under way, a mark: scrieMarcaj). Rows are stamped and
// aged by one clock for all workstations: the database server's time, or the program's clock (ceas) while a test has
// fixed it. Every function has a form on a given connection (a second workstation, a lock's own connection). Each write
// waits a bounded time on rows another transaction holds (bd::scrieLimitat: a take another desk has not committed, rows
// another desk is purging), then rises cut (EroareNefacuta) with nothing written.
namespace blocari {

// A lock belongs to the desk (workstation) that wrote its rows, not to its user: the same user on two desks
// is two holders, and every row this process did not write from a desk is another desk's. A connection is a
// desk of its own unless it joined another's (alaturaStatiei).

// Takes or renews a lock for the user and returns true with a row written, or false with nothing
// written (and *detinator = the refusing row's user) when the lock is not this connection's to take:
//  - a take (a lock this connection does not hold) is refused when any row of the lock exists, the same
//    user's from another desk (or another holder of this one) included; with no row the lock's first row is
//    written, and two workstations racing for it cannot both succeed (a unique key on the first row);
//  - a renewal (rows this connection wrote are still there) writes a fresh row, unless another desk's row
//    appeared meanwhile;
//  - fortat (the editors' "continue anyway") always writes a row.
// Inside an open transaction guard of the connection the statements join it.
bool adaugaBlocare(int idUtilizator, int idOperand, int idOperatie, bool fortat = false, int* detinator = nullptr);
bool adaugaBlocare(QSqlDatabase db, int idUtilizator, int idOperand, int idOperatie, bool fortat = false,
                   int* detinator = nullptr);
// True when the desk of `db` still holds the lock: a row it wrote is still there and (unless fortat) no other
// desk's row appeared. Writes nothing; inside an open transaction guard of the connection the read joins it.
// *detinator = the first other desk's row's user, 0 when none.
bool detineBlocare(QSqlDatabase db, int idUtilizator, int idOperand, int idOperatie, bool fortat = false,
                   int* detinator = nullptr);
// Removes the rows of the lock this desk wrote, never another desk's (the same user's included).
void stergeBlocare(int idUtilizator, int idOperand, int idOperatie);
void stergeBlocare(QSqlDatabase db, int idUtilizator, int idOperand, int idOperatie);
// `conexiune` writes and checks locks for the desk of `aStatiei` (the editor's lock on a connection of its own
// is the program's desk, whose registration checks it).
void alaturaStatiei(const QSqlDatabase& conexiune, const QSqlDatabase& aStatiei);
// True when any row of the lock exists (the caller's own included), with the first row's holder and time.
bool existaBlocare(int idOperand, int idOperatie, int* idUtilizator = nullptr, QDateTime* data = nullptr);
bool existaBlocare(QSqlDatabase db, int idOperand, int idOperatie, int* idUtilizator = nullptr,
                   QDateTime* data = nullptr);
// Nothing when the lock is free; otherwise its holder's name as a refusal gives it: another desk's row's holder as
// numeDetinator names it, or, when the rows are all this desk's, the session's user (at work here).
std::optional<QString> verificaBlocare(int idOperand, int idOperatie);
std::optional<QString> verificaBlocare(QSqlDatabase db, int idOperand, int idOperatie);
// A mark of an operation under way on `db`'s attachment (a product's code change or delete: kind
// CodOperatieBlocare::Produs) on `idOperand`, committed in a write of its own: a row naming the attachment
// (CURRENT_CONNECTION, kept in idutilizator: a mark belongs to no user), not a desk's lock. It holds exactly while that
// attachment lives, never lapses by age, and goes when stergeMarcaj removes it or, its attachment gone (a desk killed),
// at the next purge. Returns its row's id.
int scrieMarcaj(QSqlDatabase db, int idOperand, int idOperatie);
void stergeMarcaj(QSqlDatabase db, int idRand);
// The operands of kind `idOperatie` marked by an attachment that still lives (scrieMarcaj: its row in
// mon$attachments), any desk's: a plain read in `db`'s view (joining its open transaction), taking nothing. The
// monitoring tables are read only when such a mark exists, and at most once a second in a process (the attachments
// found alive kept that long: a desk just killed holds the ones waiting for it a second at most); they show a user that
// is not the database's administrator only its own attachments, so every desk attaches as one database user (SYSDBA
// unless the connection names another).
QSet<int> operanziMarcati(QSqlDatabase db, int idOperatie);
// Removes every lock row (any user, any kind but a mark's) written secunde + 1 seconds ago or earlier, and every mark
// whose attachment is gone. Callers pass 30.
void stergeBlocariExpirate(int secunde);
void stergeBlocariExpirate(QSqlDatabase db, int secunde);

// Renews the lock this connection took or renewed, and only that: false with nothing written when its rows are
// gone (*detinator = the first row's user, 0 when no row is left: the lock lapsed) or, unless fortat, another
// desk's row appeared (*detinator = that row's user). With reiaExpirata a lapsed lock nobody holds is taken
// again instead (as adaugaBlocare does).
bool reinnoiesteBlocare(QSqlDatabase db, int idUtilizator, int idOperand, int idOperatie, bool fortat,
                        bool reiaExpirata, int* detinator = nullptr);

// The user name of a user id; "" when there is no such user.
QString numeUtilizator(QSqlDatabase db, int idUtilizator);
// The holder of another desk's lock row as a refusal names it: its user's name, or "" (textDetinator's "alta statie
// de lucru") when that user is the session's own (the same user on another desk). The table keeps no desk's name,
// and "utilizatorul <own name>" would send the reader to look for themselves.
QString numeDetinator(QSqlDatabase db, int idDetinator);
// The holder as every refusal names it after "de catre ": "utilizatorul <name>", or "alta statie de lucru" when
// the holder has no name (the reader's own user on another desk, a user since deleted, a row gone or not read).
QString textDetinator(const QString& numeDetinator);

namespace pe {
inline bool adaugaBlocare(QSqlDatabase db, int idUtilizator, int idOperand, int idOperatie, bool fortat = false,
                          int* detinator = nullptr) {
    return blocari::adaugaBlocare(db, idUtilizator, idOperand, idOperatie, fortat, detinator);
}
}  // namespace pe

// The logged-in user's id: the session's.
int utilizatorCurent();

}  // namespace blocari

// An editor's lock on one record, for the session's user: taken when the record is opened (asking
// "continue?" through the messages service when another holds it), renewed every 10 seconds while
// open (the purge removes rows 31 seconds old), released on close or destruction.
// A renewal that cannot reach the database is logged once and tried again at the next tick; its own connection,
// closed when its attachment broke, is attached again then. The lock is lost only when a renewal that reached the
// database finds it taken, or lapsed (its last row purged) and not to be taken again (seteazaReluare).
class BlocareEditare : public QObject {
    Q_OBJECT
public:
    static constexpr int intervalReinnoireMs = 10000;
    // The question shown when another user holds the lock, from the holder's user name. It is asked
    // with Yes/No and the critical icon; Yes continues anyway. An empty one asks nothing and refuses.
    using Intrebare = std::function<QString(const QString& detinator)>;

    BlocareEditare(int idOperatie, Intrebare intrebare, QObject* parinte = nullptr);
    ~BlocareEditare() override;
    // Another connection than `conexiune` (the editor's own, a second workstation in tests); before ia().
    void seteazaConexiune(QSqlDatabase db) {
        db_ = db;
        conexiuneProprie_ = true;
    }
    // A lapsed lock that nobody else holds is taken again by the renewal instead of being lost (the payments
    // window: its writer checks each allocation against the invoice as it is, whoever held the client meanwhile).
    void seteazaReluare(bool reia) { reia_ = reia; }

    // Takes the lock of the record (releasing any other this helper holds). False when the operator
    // answered No: nothing was written. A database error is thrown to the caller.
    bool ia(int idOperand);
    // Releases the lock; a failure is logged, never thrown. Nothing when none is held.
    void elibereaza();
    // One renewal, as the timer does it.
    void reinnoieste();

    bool activa() const { return activa_; }
    bool fortata() const { return fortata_; }  // taken with "continue anyway"
    int idOperand() const { return idOperand_; }
    // The holder whose row refused the last ia() (0 after a take): named even when that row lapses
    // before the refusal is shown.
    int detinatorRefuz() const { return detinatorRefuz_; }
    // The lock was lost since it was taken: a renewal found another desk's row, or its own rows purged. The
    // renewals stop; another may have changed the record meanwhile.
    bool reinnoireEsuata() const { return reinnoireEsuata_; }
    // Who held the lock when it was found lost: 0 when nobody did (it lapsed).
    int luataDe() const { return luataDe_; }
    // The last renewal did not reach the database (the lock is neither known held nor known lost).
    bool faraLegatura() const { return faraLegatura_; }
    bool seReinnoieste() const { return cronometru_.isActive(); }
    // Before a save, inside the save's transaction on the lock's connection: the lock is still this
    // editor's (taken, never lapsed, its last row there). False with *detinator = the user who took it
    // meanwhile (0 when none): the record may have been changed elsewhere.
    bool detinuta(int* detinator = nullptr) const;
    // The same, thrown: BlocarePierduta when the lock is no longer this editor's.
    void verificaDetinuta() const;

signals:
    // The lock was found lost (reinnoireEsuata), once.
    void reinnoireNereusita();

private:
    QSqlDatabase conexiune() const;
    bool intreaba(int detinator) const;

    int idOperatie_;
    Intrebare intrebare_;
    mutable QSqlDatabase db_;  // attached again when found closed
    bool conexiuneProprie_ = false;
    bool reia_ = false;
    bool faraLegatura_ = false;
    int luataDe_ = 0;
    QTimer cronometru_;
    int idOperand_ = 0;
    int idUtilizator_ = 0;
    int detinatorRefuz_ = 0;
    bool activa_ = false;
    bool fortata_ = false;
    bool reinnoireEsuata_ = false;
};

// A save refused because the editor's lock lapsed or was taken by another desk (detinator, 0 when none).
struct BlocarePierduta : Eroare {
    int detinator;
    explicit BlocarePierduta(int cine)
        : Eroare(eroare::FaraNumar, QStringLiteral("Blocarea pentru editare a expirat.")), detinator(cine) {}
};

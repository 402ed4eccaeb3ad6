#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

// First start of an installation: the seeded settings and a new local "date.fdb".
namespace instalare {
// The ConnectionString an installation starts with (local database beside the program).
inline const QString conexiuneImplicita =
    QStringLiteral("DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=masterkey;DBNAME=date.fdb;CLIENT=fbclient.dll");

// The settings a new installation starts with: the local database, the work mode, the default due
// term and VAT rate (so that the first start has what the document editor fills its boxes from).
const QList<QPair<QString, QString>>& valoriInitiale();

// Gives the embedded engine a lock folder of the installation's own unless one is set, and its own
// configuration root (".fbconf": a sort's memory held as a one-connection engine holds it, and a copy of the
// engine's INTL module, which it looks for there) unless FIREBIRD names one.
void pregatesteFirebird();
// The embedded engine's end, when the program ends: the files it shares in the lock folder (its trace
// configuration's) go with it, where a process ended without it leaves them there at every start. Waits at most
// limitaOprire ms for the engine's attachments.
inline constexpr unsigned limitaOprire = 5000;
void opresteFirebird();
// What a database's creation reports as it goes, before each statement ("schema.sql: 12 din 136"); the first report
// comes once the engine has attached (its own handler of the ending signals is in from then on). A report may throw
// Oprita to stop the creation: the half-made file goes and Oprita passes on.
using Progres = std::function<void(const QString& pas)>;
struct Oprita {};

// The name a first start makes "date.fdb" under, renamed to it once whole.
inline const QString numeBazaInCurs = QStringLiteral("date.fdb.nou");

// Whether this start is a first one: no start has connected to the installation (it writes the folder's path, `Cale`).
bool primaPornire();
// A first start's database: the local "date.fdb" made when it is missing (under numeBazaInCurs, then renamed whole, one
// another start left half-made removed first), or when it is not whole (a first start of an earlier release ended
// while it made it: no schema version written, or no database at all), the old file kept aside as
// numeBazaIncompleta. Settings that name a server (ConnectionString "host/port:path" or ModLucru "Retea") get no
// local database. Nothing on an installation a start connected to. Throws Eroare on failure, Oprita when a report
// stopped it.
inline const QString numeBazaIncompleta = QStringLiteral("date.fdb.incompleta");
void pregatesteBaza(const Progres& progres = {});
// A first start's settings: only the seeded keys the file lacks are written (ModLucru "Retea" where the
// ConnectionString names a server); a value the file holds (an empty one included) stays. Nothing on an installation a
// start connected to. Throws Eroare.
void scrieSetarileInitiale();
// Both, the database first: a start ended anywhere leaves no seeded settings without their database.
void initializeaza(const Progres& progres = {});
// Creates a database file at `cale` (local) and loads the schema scripts into it (each data definition committed
// by itself, the rows between them in one transaction, the disk written once at the end), leaving it closed and
// let go by the engine. A failure or a stop removes the file. Throws Eroare or Oprita.
void creeazaBazaLocala(const QString& cale, bool cuTabeleGestiune = true, const Progres& progres = {});
}  // namespace instalare

#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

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
// On a fresh installation (no settings file yet) writes the seeded settings and, for the local
// mode, creates "date.fdb" from the scripts when it is missing. Throws Eroare on failure.
void initializeaza();
// Creates a database file at `cale` (local) and loads the schema scripts into it, leaving
// `conexiune` closed. Throws Eroare.
void creeazaBazaLocala(const QString& cale, bool cuTabeleGestiune = true);
}  // namespace instalare

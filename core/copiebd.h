#pragma once
#include <QString>

// A consistent copy of the database `conexiune` is open on, taken with Firebird's own backup
// (streamed from the engine or the server, so it also works for a remote server) and restored here
// as a database file that opens. Used for the safety copy before a schema upgrade.
namespace copiebd {

// Writes the copy to `tinta` (a local path that must not exist yet) and checks that it opens.
// Throws Eroare with the engine's message when any step fails; nothing is left at `tinta` then.
void copiaza(const QString& tinta);

}  // namespace copiebd

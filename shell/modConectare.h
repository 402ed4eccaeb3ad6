#pragma once

// The start-up connection: the stored database opened once, before any window but the splash, with the
// operator's way out when it does not open (the local database for this run, the server settings file, or
// quitting).
namespace modConectare {

// Returns at once while the connection is open. On a failed open it asks, naming the cause: Da opens the
// program folder's own local database for this run only (the server's settings stay as stored, so the next
// start tries the server again; the session records the choice), Nu opens the server of "setari server Tarvelo.ini"
// and stores it once it opened, Anuleaza ends the program; so do a refused server file and a second failure (the
// stored settings left as they were). With no local database in the program folder Da is not offered: the question
// has Ok (its default) for the server's file and Anuleaza. A server's desk whose settings name no server
// (instalare::serverNenumit) opens nothing: the same question says which settings to fill and where.
void conecteazaLaPornire();
// Begins opening the stored database on a worker, for the splash to be built meanwhile; conecteazaLaPornire
// takes the result (and asks, on a failure, as ever).
void incepeConectarea();

}  // namespace modConectare

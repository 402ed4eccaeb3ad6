#pragma once
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include "core/globale.h"

// Users, login and the multi-user edit locks (table `blocari`).
namespace modUtilizatori {

using globale::DateUtilizator;

// The built-in administrator: created when missing, logged in silently while no login is needed,
// never deleted, always allowed to manage users.
inline const QString administrator = QStringLiteral("chief");
// The maker's service account: user name and password from the settings below, "59062" by default.
inline const QString setareUtilizatorServiciu = QStringLiteral("UtilizatorServiciu");
inline const QString setareParolaServiciu = QStringLiteral("ParolaServiciu");
inline const QString valoareImplicitaServiciu = QStringLiteral("59062");
QString utilizatorServiciu();
QString parolaServiciu();

void initializeazaUtilizator(DateUtilizator& u);

// Users. Passwords are stored only as hashes (parole.h); an empty password box stores no password.
void adaugaUtilizator(const DateUtilizator& u);
void stergeUtilizator(int id);
// Password, name and CNP of the user with u.id; the user name never changes. An empty password
// keeps the stored one (the window never shows it, so an untouched box is empty).
void modificaUtilizator(const DateUtilizator& u);
bool existaUtilizator(const QString& numeUtilizator);
DateUtilizator getUtilizator(int id);  // the empty record when there is no such user
// The users window's list in user-name order, without the service account while its password is
// still the one from the settings.
QList<DateUtilizator> listaUtilizatori();

// The login: true when a user has this name and password; then fills globale::utilizatorCurent
// and the session's user (parola holds the stored hash). An older plain stored password that matches is replaced by its hash.
bool autentificaUtilizator(const DateUtilizator& u);
// Whether the login window must be shown: another user than the built-in ones exists, or the
// administrator has a password, or the service account's password was changed.
bool esteNecesaraAutentificarea();
// Logs the built-in administrator in without a password, creating it when missing.
void autentificaAdministrator();
// Replaces every plain stored password by its hash.
void migreazaParole();
// The right to open the users window: the administrator, or the service account while its
// password is still the one from the settings.
bool areDreptGestiuneUtilizatori(const DateUtilizator& u = globale::utilizatorCurent);

// Edit locks. Kinds: coduri CodOperatieBlocare (1 document, 2 a client's payments, 3 client, 4 firm).
// Rows are stamped and aged by one clock for all workstations: the database server's time, or the
// program's clock (ceas) while a test has fixed it.
//
// Takes or renews a lock for the user and returns true with a row written, or false with nothing
// written (and *detinator = the first row's holder) when the lock is not the user's to take:
//  - a take (a lock this workstation does not hold) is refused when any row of the lock exists, the
//    user's own from another workstation included; with no row the lock's first row is written, and
//    two workstations racing for it cannot both succeed (a unique key on the first row);
//  - a renewal (the 30-second timers: this workstation took the lock and its last row is still
//    there) writes a fresh row, unless another user's row appeared meanwhile;
//  - fortat (the client and firm editors' "continue anyway") always writes a row.
// The callers check with existaBlocare first, as before, to name the holder in their messages.
bool adaugaBlocare(int idUtilizator, int idOperand, int idOperatie, bool fortat = false, int* detinator = nullptr);
// Removes this user's rows of the lock, never another user's.
void stergeBlocare(int idUtilizator, int idOperand, int idOperatie);
// True when any row of the lock exists (the caller's own included), with the first row's holder
// and time.
bool existaBlocare(int idOperand, int idOperatie, int* idUtilizator = nullptr, QDateTime* data = nullptr);
// Nothing when the lock is free; otherwise the holder's user name (the first row's; "" when that
// user no longer exists).
std::optional<QString> verificaBlocare(int idOperand, int idOperatie);
// Removes every row (any user, any kind) written secunde + 1 seconds ago or earlier. Callers pass 30.
void stergeBlocariExpirate(int secunde);

// The same on a given connection: the locks of a second workstation in tests.
namespace pe {
bool adaugaBlocare(QSqlDatabase db, int idUtilizator, int idOperand, int idOperatie, bool fortat = false,
                   int* detinator = nullptr);
}

}  // namespace modUtilizatori

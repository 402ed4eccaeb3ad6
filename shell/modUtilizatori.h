#pragma once
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include "core/blocari.h"
#include "core/globale.h"

// Users, login and the multi-user edit locks (table `blocari`).
namespace modUtilizatori {

using globale::DateUtilizator;

// The built-in administrator: created when missing, logged in silently while no login is needed,
// never deleted, always allowed to manage users.
inline const QString administrator = QStringLiteral("chief");
// The maker's service account: user name and password from the settings UtilizatorServiciu and
// ParolaServiciu, "59062" by default.
QString utilizatorServiciu();
QString parolaServiciu();

void initializeazaUtilizator(DateUtilizator& u);

// Users. Passwords are stored only as hashes (parole.h); an empty password box stores no password.
// adaugaUtilizator: false, nothing stored, when the user name is taken, by another desk a moment ago included (the
// database keeps one user per name).
bool adaugaUtilizator(const DateUtilizator& u);
void stergeUtilizator(int id);
// Password, name and CNP of the user with u.id; the user name never changes. An empty password
// keeps the stored one (the window never shows it, so an untouched box is empty); `faraParola`
// removes the stored password instead, whatever the box holds.
void modificaUtilizator(const DateUtilizator& u, bool faraParola = false);
// The built-in administrator exists and has no password: with a login required, anyone could log in
// as administrator with an empty password.
bool administratorFaraParola();
bool existaUtilizator(const QString& numeUtilizator);
DateUtilizator getUtilizator(int id);  // the empty record when there is no such user
// The users window's list in user-name order, without the service account while its password is
// still the one from the settings.
QList<DateUtilizator> listaUtilizatori();

// The login: true when a user has this name and password; then puts the user into the session
// and the session's user (parola holds the stored hash). An older plain stored password that matches is replaced by its
// hash.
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
bool areDreptGestiuneUtilizatori(const DateUtilizator& u);

}  // namespace modUtilizatori

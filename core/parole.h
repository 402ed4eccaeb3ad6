#pragma once
#include <QString>
#include <QVariant>

// Stored passwords (users, the change-protection password): libsodium crypto_pwhash_str hashes,
// compared here and never shown. An empty or NULL stored value means "no password". A value that is
// not a hash is an older plain password: it still matches once, and the caller replaces it.
namespace parole {

// The stored form of a typed password: "" for none, otherwise its hash. Throws Eroare when the
// hash cannot be made (out of memory).
QString pentruStocare(const QString& parola);
QString hash(const QString& parola);
bool esteHash(const QString& stocata);
// NULL or "" stored: no password.
bool esteGoala(const QVariant& stocata);

// Whether the typed password matches the stored value. *deMigrat is set when the stored value is an
// older plain text that matched and should now be replaced by pentruStocare(tastata).
bool verifica(const QString& tastata, const QVariant& stocata, bool* deMigrat = nullptr);

// The cost of a new hash: the library's interactive limits, or its least ones when set (tests that need
// only a hash's behaviour). A hash is always verified by the limits written in it.
void seteazaCostMinim(bool minim);

}  // namespace parole

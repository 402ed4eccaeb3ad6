#pragma once
#include <QString>
#include <optional>

namespace tabelsetari {
struct Setare;
}

// The SMTP password of the mail settings (setting mailParola). New values are stored encrypted with
// libsodium's secretbox under the installation's own key file "Tarvelo.key" in the program folder
// (readable only by its owner), as prefixParolaCriptata + base64(nonce | box). A value stored by an
// older installation in the scrambled form still reads back.
namespace modGeneral {

inline const QString prefixParolaCriptata = QStringLiteral("secretbox1:");
inline const QString fisierCheieParola = QStringLiteral("Tarvelo.key");

// The old reversible scrambling: each character's ANSI code times multiplicatorParola in upper-case
// hexadecimal, the pieces joined by "."; "" for "".
constexpr int multiplicatorParola = 11;
QString codificaText(const QString& text);
// The scrambled text back; pieces that are not hexadecimal numbers add nothing. Never fails.
QString decodificaText(const QString& text);

// The stored password in clear; "" when none is stored. `ok` is false (and "" returned, the cause
// logged without the secret) when an encrypted value cannot be opened: key file missing or changed,
// value damaged.
QString citesteParolaMail(bool* ok = nullptr);
// Stores the password encrypted ("" stores the empty text); false when the key file or the setting
// could not be written.
bool scrieParolaMail(const QString& parola);

// The other stored passwords (the updater's FTP account, the shops', the SMS gateway's) in the same
// sealed form. Reading: a sealed value opened; a value still stored in clear returned and written back
// sealed, so it lies in clear only until its first reading; nothing stored gives the setting's default.
// `ok` false (and "" returned, the cause logged without the secret) when a sealed value cannot be opened.
QString citesteSecret(const tabelsetari::Setare& s, bool* ok = nullptr);
// Stores the password sealed ("" stores the empty text); false when the key file or the setting could not
// be written.
bool scrieSecret(const tabelsetari::Setare& s, const QString& parola);

// The two directions on a given text, for the store above and its tests.
QString cripteazaParola(const QString& parola);  // "" when the key is unavailable
std::optional<QString> decripteazaParola(const QString& valoare);

}  // namespace modGeneral

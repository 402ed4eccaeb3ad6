#pragma once
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

// The setup kit's signature: Ed25519 (libsodium) over the published version and the kit's bytes, so a
// kit cannot pass for another version than the one it was signed for. It lies on the server beside the
// kit, under the kit's name followed by ".sig", as 128 hexadecimal digits.
namespace semnatura {

using Semnatura = std::array<unsigned char, 64>;
using Cheie = std::array<unsigned char, 32>;

// A signature file is small; anything larger is not one.
inline constexpr qint64 marimeMaxima = 4096;
// The largest kit checked; a larger one is refused unread, so the check never holds more than this in memory.
inline constexpr qint64 marimeMaximaKit = 256LL * 1024 * 1024;

inline QString numeFisier(const QString& numeKit) { return numeKit + QStringLiteral(".sig"); }
// What is signed: the version as published (trimmed), a line feed, then every byte of the kit.
QByteArray continutSemnat(const QString& versiune, const QByteArray& kit);
// 128 hexadecimal digits, blanks and line ends around them allowed; nothing for anything else.
std::optional<Semnatura> citeste(const QByteArray& text);
// 64 hexadecimal digits; nothing for anything else.
std::optional<Cheie> cheie(const QString& text);
// The kit file checks against the signature file under the key. A missing or unreadable file, a malformed
// signature or key: no.
bool verificaKit(const QString& caleKit, const QString& versiune, const QString& caleSemnatura,
                 const QString& cheiePublica);

}  // namespace semnatura

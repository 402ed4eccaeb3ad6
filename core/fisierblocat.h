#pragma once
#include <QDeadlineTimer>
#include <QString>
#include <functional>

// The embedded engine's lock on a local database file: an exclusive lock on each open description it opened the
// file with, taken without waiting. A process forked while the engine had the file open (a library's helper, such as
// the session bus's launcher a windowing thread starts) holds copies of those descriptions, and their lock, until
// it closes them; and the engine opens the file twice at an attach (to read its header, then again to write through
// to the disk), so a fork between the two has the second open refused as "Database already opened with engine
// instance".
namespace fisierblocat {
// Whether an open description of the file (of any process, this one's included) holds a lock on it.
bool ocupat(const QString& cale);
// Whether a descriptor of this process is open on the file.
bool deschisInProces(const QString& cale);
// Waits until no description holds a lock on the file; false when one still does at `limita`.
bool asteaptaLiber(const QString& cale, const QDeadlineTimer& limita);
// How long a refused attach of a local file waits for the file to be free, and how many times it is tried again.
inline constexpr int msAsteptare = 3000;
inline constexpr int reincercari = 3;
// Runs `ataseaza` (true once attached to the local file `cale`); a refusal is tried again once the file is free, at
// most `reincercari` times within msAsteptare. A file held all along (another process's engine) is not tried again.
bool ataseaza(const QString& cale, const std::function<bool()>& ataseaza);
}  // namespace fisierblocat

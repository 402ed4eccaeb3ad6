#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

class QFile;
class QIODevice;

// Reads a file that must be an ordinary file: a FIFO, a device or a folder is refused without
// waiting on it, and so is a symbolic link when `faraLegaturi`. At most `maxim` bytes are read;
// *intreg tells whether that was the whole file. Nothing when refused or unreadable, with the reason
// in *motiv.
std::optional<QByteArray> citesteFisierObisnuit(const QString& cale, qint64 maxim, bool faraLegaturi,
                                                QString* motiv = nullptr, bool* intreg = nullptr);

// Opens for reading a file that must be an ordinary file, with the same refusals as citesteFisierObisnuit and
// without waiting on a FIFO; false with the reason in *motiv. The caller reads what it needs from `f`.
bool deschideFisierObisnuit(QFile& f, const QString& cale, bool faraLegaturi, QString* motiv = nullptr);

// Reads from an open device at most `maxim` + 1 bytes, so the caller can tell a file past its limit;
// the buffer grows with what the device gives, never to the limit up front.
QByteArray citestePanaLa(QIODevice& d, qint64 maxim);

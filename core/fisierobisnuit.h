#pragma once
#include <QByteArray>
#include <QString>
#include <optional>

// Reads a file that must be an ordinary file: a FIFO, a device or a folder is refused without
// waiting on it, and so is a symbolic link when `faraLegaturi`. At most `maxim` bytes are read;
// *intreg tells whether that was the whole file. Nothing when refused or unreadable, with the reason
// in *motiv.
std::optional<QByteArray> citesteFisierObisnuit(const QString& cale, qint64 maxim, bool faraLegaturi,
                                                QString* motiv = nullptr, bool* intreg = nullptr);

#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// The updater's file helpers: they never fail; a missing or unreadable file gives no, or the empty text.
namespace modGeneral {

bool gasesteFisier(const QString& cale);
// The first `maxim` lines of a text file (a line ends at CR, CR LF or LF); every line is cut at 64 KiB and
// only the first MiB of the file is read.
QList<QByteArray> primeleLinii(const QString& cale, int maxim);
// The third line; "" when the file is missing or has fewer than three lines.
QString citesteLiniaTrei(const QString& cale);
// Yes when one line of the file holds the text (case counts; a text split over two lines is not found).
bool cautaTextInFisier(const QString& cale, const QString& text);
// The file's CRC-32 in upper-case hexadecimal without leading zeros ("0" for zero); "" when unreadable.
QString calculeazaCrcFisier(const QString& cale);
// There is no system firewall rule to add for an outgoing FTP connection here: both do nothing.
void deschidePortFirewall(quint16 port);
bool existaFirewall();

}  // namespace modGeneral

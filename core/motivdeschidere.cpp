#include "core/motivdeschidere.h"
#include <algorithm>

namespace modBazaDate {

namespace {
bool are(const QString& text, const char* fragment) {
    return text.contains(QLatin1String(fragment), Qt::CaseInsensitive);
}

// The folder part of a path written with either separator (a server may be Windows).
QString folderDin(const QString& cale) {
    const qsizetype i = std::max(cale.lastIndexOf(u'/'), cale.lastIndexOf(u'\\'));
    return i > 0 ? cale.left(i) : cale;
}
}  // namespace

QString motivDeschidere(const QString& t, const QString& cale) {
    // the engine's file errors end with the system's own reason
    if (are(t, "I/O error") || are(t, "Error while trying to open file")) {
        if (are(t, "Not a directory"))
            return QStringLiteral("%1 nu este un folder (se scrie folderul bazei de date, fara numele fisierului)")
                .arg(folderDin(cale));
        if (are(t, "No such file or directory")) return QStringLiteral("fisierul %1 nu exista").arg(cale);
        if (are(t, "Permission denied") || are(t, "Operation not permitted"))
            return QStringLiteral("lipseste dreptul de acces la fisierul %1").arg(cale);
        if (are(t, "Is a directory")) return QStringLiteral("%1 este un folder, nu un fisier").arg(cale);
        return QStringLiteral("fisierul %1 nu poate fi citit").arg(cale);
    }
    if (are(t, "is not a valid database")) return QStringLiteral("fisierul %1 nu este o baza de date").arg(cale);
    if (are(t, "unsupported on-disk structure"))
        return QStringLiteral("fisierul %1 este o baza de date a altei versiuni Firebird").arg(cale);
    if (are(t, "user name and password are not defined") || are(t, "Missing security context") ||
        are(t, "Error occurred during login") || are(t, "no permission for CONNECT"))
        return QStringLiteral("utilizatorul sau parola din ConnectionString nu sunt acceptate");
    if (are(t, "shutdown")) return QStringLiteral("baza de date este oprita de administrator");
    if (are(t, "network request") || are(t, "connection rejected") || are(t, "Failed to establish") ||
        are(t, "Error reading data from the connection") || are(t, "Error writing data to the connection") ||
        are(t, "wire encryption"))
        return QStringLiteral("legatura cu serverul nu a putut fi stabilita");
    return QStringLiteral("motorul bazei de date a refuzat deschiderea (detaliile sunt scrise in error.log)");
}

}  // namespace modBazaDate

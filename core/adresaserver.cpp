/*
 * Decides whether the address, port and folder of a database server can be placed in a connection
 * string, and says in Romanian why not. refuzServer passes the three parts in turn to
 * refuzParteServer and stops at the first refusal; an empty string means accepted. portServer
 * turns a port text into a number and relies on that check having been made.
 */
#include "core/adresaserver.h"
#include <utility>

namespace modBazaDate {

namespace {
bool esteControl(QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control; }

bool esteIpv6(const QString& v) {
    // The shortest accepted form is "[::]", 4 characters.
    if (v.size() < 4 || !v.startsWith(u'[') || !v.endsWith(u']')) return false;
    for (qsizetype i = 1; i + 1 < v.size(); ++i) {
        const char16_t c = v[i].unicode();
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!hex && c != u':' && c != u'.') return false;
    }
    return v.contains(u':');
}

QString caracter(QChar c) {
    if (c == u' ') return QStringLiteral("spatii");
    return QStringLiteral("'") + c + QStringLiteral("'");
}
}  // namespace

QString refuzParteServer(ParteServer parte, const QString& valoare) {
    // These two checks come before the switch because they hold for all three parts.
    for (QChar c : valoare)
        if (esteControl(c)) return QStringLiteral("contine caractere de control");
    if (valoare.contains(u';')) return QStringLiteral("contine ';'");
    switch (parte) {
        case ParteServer::Adresa:
            if (valoare.isEmpty()) return QStringLiteral("lipseste");
            if (esteIpv6(valoare)) return {};
            for (QChar c : valoare)
                if (!c.isLetterOrNumber() && c != u'.' && c != u'-' && c != u'_')
                    return QStringLiteral("contine ") + caracter(c);
            return {};
        case ParteServer::Port: {
            if (valoare.isEmpty()) return {};
            // At most 5 digits keeps toInt far from overflow; "70000" gets past this and fails the
            // range, while "+80" becomes 0 and fails too.
            bool cifre = valoare.size() <= 5;
            for (QChar c : valoare) cifre = cifre && c >= u'0' && c <= u'9';
            const int n = cifre ? valoare.toInt() : 0;
            if (n < 1 || n > 65535) return QStringLiteral("nu este un numar intre 1 si 65535");
            return {};
        }
        case ParteServer::Cale:
            return {};
    }
    return {};
}

int portServer(const QString& port) { return port.isEmpty() ? portImplicit : port.toInt(); }

QString refuzServer(const QString& adresa, const QString& port, const QString& cale,
                    const std::array<QString, 3>& nume) {
    // The order must match that of `nume`, since the same index names the refused part.
    const std::pair<ParteServer, const QString*> parti[] = {
        {ParteServer::Adresa, &adresa}, {ParteServer::Port, &port}, {ParteServer::Cale, &cale}};
    for (int i = 0; i < 3; ++i)
        if (const QString r = refuzParteServer(parti[i].first, *parti[i].second); !r.isEmpty())
            return nume[i] + QLatin1Char(' ') + r;
    return {};
}

}  // namespace modBazaDate

/*
 * Checks typed identifiers by arithmetic and by character rules, working on the text alone. The
 * fiscal and personal codes compare a weighted sum with their last digit, while the IBAN test
 * turns the account into one long number and looks at its remainder. The digit helper they share
 * reads any other character as 0, so a caller that must refuse such characters has to do it
 * beforehand.
 */
#include "core/validatori.h"
#include "core/numere.h"

namespace {
int cifra(QChar c) { return (c >= '0' && c <= '9') ? c.unicode() - '0' : 0; }
}  // namespace

namespace modGeneral {

bool esteCIFValid(const QString& cif) {
    const QString cod = extrageDinPrimaCifra(cif);
    // The key has nine digits, so with the control digit a code has at most ten.
    if (!(numarDinInceput(cod) > 0) || cod.size() > 10) return false;
    static const QString cheie = QStringLiteral("753217532");
    const int control = cifra(cod.back());
    int suma = 0;
    // Both indexes run from the right, so a short code meets the end of the key. For "19" the sum
    // is 1 * 2 = 2, and 20 % 11 = 9 equals the control digit.
    for (int i = cod.size() - 2, k = cheie.size() - 1; i >= 0 && k >= 0; --i, --k)
        suma += cifra(cod[i]) * cifra(cheie[k]);
    int r = (suma * 10) % 11;
    if (r == 10) r = 0;
    return r == control;
}

bool esteCNPValid(const QString& cnp) {
    if (cnp.size() != 13) return false;
    // A letter would count as 0 and let a mistyped code ("18OO1O...") pass.
    for (QChar c : cnp)
        if (c < '0' || c > '9') return false;
    static const int ponderi[12] = {2, 7, 9, 1, 4, 6, 3, 5, 8, 2, 7, 9};
    int suma = 0;
    for (int i = 0; i < 12; ++i) suma += cifra(cnp[i]) * ponderi[i];
    int r = suma % 11;
    if (r == 10) r = 1;
    return cifra(cnp[12]) == r;
}

int modulNumarMare(const QString& cifre, int impartitor) {
    if (impartitor <= 0 || cifre.isEmpty()) return 0;
    long long r = 0;
    for (int i = 0; i < cifre.size(); i += 6) {
        const QString bucata = cifre.mid(i, 6);
        long long n = r;
        // The remainder so far goes in front of the next piece: 1234567 by 97 leaves 72 after
        // 123456, then 727 leaves 48.
        for (QChar c : bucata) n = n * 10 + cifra(c);
        r = n % impartitor;
    }
    return int(r);
}

int calculeazaControlIBAN(const QString& cont, const QString& codTara) {
    if (cont.size() > 35 || cont.size() < 5) return -1;
    const QString text =
        codTara.isEmpty() ? cont.mid(4) + cont.left(4).toUpper() : cont + codTara.toUpper() + QStringLiteral("00");
    QString cifre;
    for (QChar c : text) {
        if (c >= '0' && c <= '9')
            cifre += c;
        else if (c == ' ' || c == '.' || c == '-' || c == '_' || c == ',' || c == '/')
            continue;
        else if (c >= 'A' && c <= 'Z')
            cifre += QString::number(c.unicode() - 55);
        else
            return -1;
    }
    // Separators alone are no account.
    if (cifre.isEmpty()) return -1;
    // The result lies between 2 and 98, so it cannot be mistaken for the -1 of a refused text.
    return 98 - modulNumarMare(cifre, 97);
}

bool esteIBANValid(const QString& cont) { return calculeazaControlIBAN(cont) == 97; }

bool esteEmailValid(const QString& adresa) {
    const QStringList parti = adresa.split('@');
    if (parti.size() != 2) return false;
    const QString local = parti[0].toLower(), domeniu = parti[1].toLower();
    if (local.isEmpty() || domeniu.isEmpty()) return false;
    auto permis = [](QChar c, bool plus) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' ||
               (plus && c == '+');
    };
    for (QChar c : local)
        if (!permis(c, true)) return false;
    for (QChar c : domeniu)
        if (!permis(c, false)) return false;
    for (const QString& p : {local, domeniu})
        if (p.startsWith('.') || p.endsWith('.')) return false;
    const int punct = domeniu.lastIndexOf('.');
    if (punct < 0) return false;
    const QString tld = domeniu.mid(punct + 1);
    if (tld.size() < 2 || tld.size() > 63) return false;
    // Stricter than the rest of the domain: "-" and "_" are refused here.
    for (QChar c : tld)
        if ((c < 'a' || c > 'z') && (c < '0' || c > '9')) return false;
    return !adresa.contains(QLatin1String(".."));
}

}  // namespace modGeneral

/*
 * Turns a sale into the text file a cash register's program reads, hands it over through an
 * exchange folder and judges the answer that program leaves there. The linie... functions build
 * one line of text for a dialect and touch no file; the scrie... functions pick the dialect from
 * the settings and append that line to a work file. A receipt needs incepeBon first, then its
 * lines, then incheieBon, and only then sendBon, which archives the file, moves it, waits for the
 * answer and passes it to citesteRaspunsCasa. Throughout, an empty reason means the answer shows
 * no error. File failures travel as Eroare.
 */
#include "fiscal/modCasaMarcat.h"
#include <fcntl.h>
#include <unistd.h>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <optional>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/clepsidra.h"
#include "core/eroare.h"
#include "core/fisierobisnuit.h"
#include "core/folderprogram.h"
#include "core/mesaje.h"
#include "core/motive.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"

namespace modCasaMarcat {

namespace {

// Stands right after the letter that opens a line (S, C, T or P) and already ends with the field
// separator, so the next field is appended without one.
const QString antetDatecs = QStringLiteral(",1,______,_,__;");
// An answer larger than this is no answer of a device program.
constexpr qint64 marimeMaximaRaspuns = 64 * 1024;
// A receipt file is a few kilobytes; its archive copy reads no more than this.
constexpr qint64 marimeMaximaBon = 16 * 1024 * 1024;
// The reason shown to the operator is cut here.
constexpr int lungimeMaximaMotiv = 300;

// An empty result means the dialect has no separator to protect, so camp then replaces control
// characters alone.
QString separatoriCamp(Casa c) {
    switch (c) {
        case Casa::Partner:
        case Casa::Orgtech:
        case Casa::Datecs6:
        case Casa::Datecs7:
            return QStringLiteral(";");
        case Casa::Eltrade:
            return QStringLiteral("^");
        default:
            return {};
    }
}

// A name or text written into a receipt line: line breaks, other control characters and the
// dialect's field separator become blanks, so the text stays one field of one line.
QString camp(Casa c, const QString& text) {
    // Each replaced character gives exactly one blank, so the length stays the same. "Ceai;menta"
    // becomes "Ceai menta" where ";" separates fields, but keeps its semicolon where "^" does.
    const QString separatori = separatoriCamp(c);
    QString r = text;
    for (QChar& ch : r) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029 || separatori.contains(ch))
            ch = QLatin1Char(' ');
    }
    return r;
}

QString intreg(long long v) { return QString::number(v); }

// ACTIVA ROYAL EJ: whole units padded to 6 digits, then the decimals, "-" before a negative value.
QString campActiva(double v, int zecimale) {
    // With 2 decimals 12.5 gives "00001250", and with 3 decimals -1 gives "-000001000": no decimal
    // point is written, and the sign comes on top of the padded width. Whole parts longer than 6
    // digits are not cut. The sign is taken from the rounded value, so a tiny negative amount that
    // rounds to zero gets none.
    const double r = modGeneral::rotunjeste(v, zecimale);
    const QString t = modGeneral::formateazaNumar(std::fabs(r), zecimale);
    const qsizetype p = t.indexOf(QLatin1Char('.'));
    const QString parteIntreaga = (p < 0 ? t : t.left(p)).rightJustified(6, QLatin1Char('0'));
    const QString zec = p < 0 ? QString(zecimale, QLatin1Char('0')) : t.mid(p + 1);
    return (r < 0 ? QStringLiteral("-") : QString()) + parteIntreaga + zec;
}

// The result is exactly 24 characters, cut or filled with "-", because the fields after it in the
// sale line are told apart by position. "Ceai" is followed by 20 dashes.
QString numeActiva(const QString& denumire) {
    const QString n = camp(Casa::ActivaRoyal, denumire);
    return n.size() >= 24 ? n.left(24) : n.leftJustified(24, QLatin1Char('-'));
}

// Writes one byte for each UTF-16 unit, so a field padded to 24 characters is also 24 bytes in the
// file. The line ends with CR LF on every platform.
QByteArray ansi(const QString& linie) {
    QByteArray b;
    b.reserve(linie.size() + 2);
    for (QChar ch : linie) {
        // the comma-below letters a Romanian keyboard types have no CP1250 code; their cedilla forms do
        switch (ch.unicode()) {
            case 0x0218:
                ch = QChar(0x015E);
                break;
            case 0x0219:
                ch = QChar(0x015F);
                break;
            case 0x021A:
                ch = QChar(0x0162);
                break;
            case 0x021B:
                ch = QChar(0x0163);
                break;
            default:
                break;
        }
        b.append(char(modGeneral::codAnsi(ch)));
    }
    b.append("\r\n");
    return b;
}

// Being noreturn, it lets callers go on without a return of their own after a failed check. Inside
// the try block of sendBon the error becomes the reason of a receipt not printed; elsewhere it
// reaches the caller.
[[noreturn]] void esecFisier(const QString& operatie, const QString& cale, const QString& detaliu) {
    throw Eroare(eroare::AccesFisier, operatie + QStringLiteral(" ") + QDir::toNativeSeparators(cale) +
                                          (detaliu.isEmpty() ? QString() : QStringLiteral(": ") + detaliu));
}

void adauga(const QString& fisier, const QString& linie) {
    // Null, as opposed to merely empty, is how a line builder says that its dialect has no such
    // line, for example an opening line outside ActivaRoyal. Nothing is written then, not even a
    // line break.
    if (linie.isNull()) return;
    const QString cale = caleLucru(fisier);
    QString motiv;
    // never through a link: the receipt started a file of its own, anything else at the name is refused
    const int fd = deschideFaraLegatura(cale, O_WRONLY | O_APPEND | O_CREAT, 0666, &motiv);
    if (fd < 0) esecFisier(QStringLiteral("Nu se poate scrie fisierul"), cale, motiv);
    QFile f;
    // QFile is opened without its own append flag; the O_APPEND of the descriptor is what puts the
    // bytes at the end. AutoCloseHandle gives the descriptor to QFile only once the open succeeds,
    // so the failure branch has to close it by hand.
    if (!f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        esecFisier(QStringLiteral("Nu se poate scrie fisierul"), cale, motivFisier(f, QStringLiteral("adauga"), cale));
    }
    const QByteArray b = ansi(linie);
    // The flush makes a full disk show up here as an error; left to the destructor, the failure
    // would go unnoticed and the receipt would lack a line.
    if (f.write(b) != b.size() || !f.flush())
        esecFisier(QStringLiteral("Nu se poate scrie fisierul"), cale, motivFisier(f, QStringLiteral("adauga"), cale));
}

// Removes a file, also a read-only one; an absent file is no failure.
void sterge(const QString& cale) {
    // A link whose target is gone does not "exist" for QFileInfo, yet it still occupies the name,
    // so it is tested for separately.
    if (!QFileInfo::exists(cale) && !QFileInfo(cale).isSymLink()) return;
    QFile f(cale);
    // The result is not checked, since the removal below decides whether there is a failure to
    // report.
    f.setPermissions(f.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!f.remove())
        esecFisier(QStringLiteral("Nu se poate sterge fisierul"), cale, motivFisier(f, QStringLiteral("sterge"), cale));
}

// The file of that name in the folder, whatever the case of its letters; "" when none.
QString gasesteFaraMajuscule(const QString& folder, const QString& nume) {
    const QDir d(folder);
    // The exact name is tried first, so the folder is listed only when the letters differ in case.
    if (d.exists(nume)) return d.filePath(nume);
    for (const QString& n : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (n.compare(nume, Qt::CaseInsensitive) == 0) return d.filePath(n);
    return {};
}

// Blocks the caller for that long while the window keeps handling its events.
void pauza(int ms) {
    if (ms <= 0) return;
    // A nested event loop: timers and button slots can run while the caller is still waiting, so a
    // second registration may be started from here. That is the case for which the registration
    // has its InCurs answer. Zero or a negative time returns at once, without handling events.
    QEventLoop bucla;
    QTimer::singleShot(ms, &bucla, &QEventLoop::quit);
    bucla.exec();
}

// A device program may still be writing the answer it just created: wait briefly for its size
// to settle. What is no ordinary file is refused by the reader at once, without this wait.
void asteaptaScriere(const QString& cale, int pauzaMs) {
    const QFileInfo fi(cale);
    if (fi.isSymLink() || !fi.isFile()) return;
    qint64 anterior = -1;
    // Two equal, non-zero sizes in a row count as settled: with sizes 0, 0, 12, 40, 40 it returns
    // at the fifth look, after four pauses. A file that stays empty uses up all ten pauses and is
    // then read as it is. A new QFileInfo is made at each look because one object may keep the
    // size it saw first.
    for (int i = 0; i < 10; ++i) {
        const qint64 m = QFileInfo(cale).size();
        if (m > 0 && m == anterior) return;
        anterior = m;
        pauza(pauzaMs);
    }
}

// The answer's bytes, up to one more than an answer may have.
// An ordinary file only: a FIFO would hang the wait, a link would show another file's text.
QByteArray citesteRaspuns(const QString& cale) {
    QString motiv;
    // The one byte past the limit is what lets textRaspuns tell an answer of exactly 65536 bytes,
    // which passes, from a longer one, which it refuses.
    const auto b = citesteFisierObisnuit(cale, marimeMaximaRaspuns + 1, true, &motiv);
    if (!b) esecFisier(QStringLiteral("Nu se poate citi fisierul"), cale, motiv);
    return *b;
}

// The text of a device program: not too large, no binary bytes.
std::optional<QString> textRaspuns(const QByteArray& b) {
    // No value means the answer is unreadable, while an empty string means it was read and held no
    // text. judecaRaspuns treats the two differently for some devices.
    if (b.size() > marimeMaximaRaspuns) return std::nullopt;
    for (char ch : b) {
        const auto u = static_cast<unsigned char>(ch);
        if (u < 0x20 && u != '\r' && u != '\n' && u != '\t') return std::nullopt;
    }
    return campuriRaspuns(b);
}

// The answer text as a reason: one line, of a length a message box shows.
QString caMotiv(const QString& text) {
    // Line breaks can still be here, because campuriRaspuns keeps those inside a quoted field. A
    // cut reason is 303 characters long, the three dots included.
    QString r = text;
    for (QChar& ch : r)
        if (ch.unicode() < 0x20) ch = QLatin1Char(' ');
    return r.size() > lungimeMaximaMotiv ? r.left(lungimeMaximaMotiv) + QStringLiteral("...") : r;
}

}  // namespace

Casa casa(const QString& tip) {
    // The position of the model in the settings list selects the dialect, so the list and these
    // cases must change together. An unknown or empty type gives index -1 unless the list holds
    // it, and so Niciuna, for which no line is built.
    switch (tabelsetari::modeleCasaMarcat.indexOf(tip)) {
        case 0:
            return Casa::Partner;
        case 1:
            return Casa::Datecs6;
        case 2:
            return Casa::Datecs7;
        case 3:
            return Casa::Eltrade;
        case 4:
            return Casa::Orgtech;
        case 5:
            return Casa::ActivaRoyal;
        default:
            return Casa::Niciuna;
    }
}

bool esteDatecs(Casa c) { return c == Casa::Datecs6 || c == Casa::Datecs7; }

// The name given here is also the name under which the receipt arrives in the exchange folder,
// since sendBon keeps the file name of the work file.
QString fisierBon(const QString& tip) {
    const Casa c = casa(tip);
    if (c == Casa::Niciuna) return {};
    return esteDatecs(c) ? QStringLiteral("Tarvelo.inp") : QStringLiteral("Tarvelo.bon");
}

// This is the one name sendBon waits for; an empty name means there is nothing to wait for.
QString fisierRaspuns(const QString& tip) {
    switch (casa(tip)) {
        case Casa::Partner:
            return QStringLiteral("Tarvelo.bon.log");
        case Casa::Datecs6:
        case Casa::Datecs7:
        case Casa::ActivaRoyal:
            return QStringLiteral("Tarvelo.out");
        case Casa::Eltrade:
            return QStringLiteral("Tarvelo.rep");
        case Casa::Orgtech:
            return QStringLiteral("vsuerr.log");
        default:
            return {};
    }
}

// These are the answers to clear before a new receipt. The ".err" file is not waited for, but it
// must be on this list: its mere presence is judged as a failure, so a leftover would condemn the
// next receipt.
QStringList fisiereRaspuns(const QString& tip) {
    if (casa(tip) == Casa::Eltrade) return {QStringLiteral("Tarvelo.rep"), QStringLiteral("Tarvelo.err")};
    const QString f = fisierRaspuns(tip);
    return f.isEmpty() ? QStringList() : QStringList{f};
}

Dialect Dialect::dinSetari() {
    Dialect d;
    d.cuSeparator = tabelsetari::SeparatorZecimaleBon.da();
    d.fprint = tabelsetari::programCasaFprint();
    d.versiuneVeche = tabelsetari::programCasaVersiuneVeche();
    // The decimal sign follows the default locale of the program, so the same receipt may hold
    // "12,5" on one desk and "12.5" on another. A point stands in when the locale names none.
    const QString p = QLocale().decimalPoint();
    d.separator = p.isEmpty() ? QLatin1Char('.') : p.at(0);
    return d;
}

QString simplu(double v, QChar separator) {
    // Infinity and NaN are written as 0, so no "inf" or "nan" reaches the receipt file.
    if (!std::isfinite(v)) v = 0;
    // Fifteen significant digits hide the noise of binary fractions: 0.29 * 100 is stored as
    // 28.999999999999996 and comes out as "29".
    QString t = QString::number(v, 'g', 15);
    if (t.contains(QLatin1Char('e'))) {
        // Rewrites an exponent form with the same 15 significant digits: 0.00001 first gives
        // "1e-05", the exponent is -5, so 19 decimals are asked for and the trailing zeros cut,
        // leaving "0.00001". Zero does not get here, so the logarithm has a value.
        const int exponent = int(std::floor(std::log10(std::fabs(v))));
        t = QString::number(v, 'f', std::clamp(14 - exponent, 0, 330));
        // Only digits after a point may be trimmed; without this test 1e15, written with no
        // decimals, would lose the zeros that make up its size.
        if (t.contains(QLatin1Char('.'))) {
            while (t.endsWith(QLatin1Char('0'))) t.chop(1);
            if (t.endsWith(QLatin1Char('.'))) t.chop(1);
        }
    }
    if (t == QLatin1String("-0")) t = QStringLiteral("0");
    t.replace(QLatin1Char('.'), separator);
    return t;
}

QString fix(double v, int zecimale, QChar separator) {
    if (!std::isfinite(v)) v = 0;
    QString t = modGeneral::formateazaNumar(v, zecimale);
    // A value such as -0.001 rounds to zero at 2 decimals, and its minus sign is dropped so that
    // no "-0.00" is printed.
    if (t.startsWith(QLatin1Char('-')) && modGeneral::rotunjeste(v, zecimale) == 0) t.remove(0, 1);
    t.replace(QLatin1Char('.'), separator);
    return t;
}

// Only the zero rate depends on the model: 7 for Datecs7, 6 otherwise. Rates 5 and 11 share a
// class, as do 19, 20, 21 and 24. A rate missing from the list gives 0 without an error, so a new
// VAT rate needs a case here and a look at codEltrade.
int clasaDatecs(Casa c, int cota) {
    switch (cota) {
        case 0:
            return c == Casa::Datecs7 ? 7 : 6;
        case 5:
            return 2;
        case 9:
            return 3;
        case 11:
            return 2;
        case 19:
        case 20:
        case 21:
        case 24:
            return 1;
        default:
            return 0;
    }
}

// Rates with no case of their own, 19 and 21 among them, give 0, the same value as an unknown
// rate.
int codEltrade(int cota) {
    switch (cota) {
        case 0:
            return 3;
        case 5:
            return 2;
        case 9:
        case 11:
            return 1;
        default:
            return 0;
    }
}

// Any payment text other than the two named ones, an empty one included, takes the last code. The
// result must reach linieTotal unchanged, which lowers it by one itself for the older program
// version.
int codPlata(const QString& modPlata, Casa c, bool fprint) {
    if (modPlata == QLatin1String("CEC")) return 2;
    if (modPlata == QLatin1String("carte credit")) return 3;
    return esteDatecs(c) && fprint ? 0 : 1;
}

QString linieDeschidere(Casa c) { return c == Casa::ActivaRoyal ? QStringLiteral("KARAT") : QString(); }
QString linieInchidere(Casa c) { return c == Casa::ActivaRoyal ? QStringLiteral("END KARAT") : QString(); }

// Builds the sale line; a discount on a single line uses it too, with quantity -1. Without
// cuSeparator most amounts are sent as scaled numbers, price times 100 and quantity times 1000,
// but each dialect has its own exceptions. The arguments cod1, cod2, cota and um are used only
// where the dialect has a field for them.
QString linieVanzare(Casa c, const Dialect& d, int id, const QString& denumire, double pret, double cantitate, int cod1,
                     int cod2, int cota, const QString& um) {
    const QChar s = d.separator;
    const QString taxa = intreg(cota > 0 ? 1 : 0);
    const QString nume = camp(c, denumire);
    const QString pv = QStringLiteral(";");
    switch (c) {
        case Casa::Partner:
        case Casa::Orgtech: {
            QString p, q;
            // Here only the price is scaled, while the quantity goes as it is. For id 7, price
            // 12.5, quantity 2, both codes 1 and a VAT rate above zero, the line without a
            // separator is "S;7;name;1250;2;1;1;1;;".
            if (c == Casa::Partner) {
                p = d.cuSeparator ? simplu(pret, s) : simplu(pret * 100, s);
                q = simplu(cantitate, s);
            } else {
                // Both numbers are scaled in this dialect, so price 12.5 and quantity 2 give 1250
                // and 2000. With a separator they have a fixed 2 and 3 decimals.
                p = d.cuSeparator ? fix(pret, 2, s) : simplu(pret * 100, s);
                q = d.cuSeparator ? fix(cantitate, 3, s) : simplu(cantitate * 1000, s);
            }
            return QStringLiteral("S;") + intreg(id) + pv + nume + pv + p + pv + q + pv + intreg(cod1) + pv +
                   intreg(cod2) + pv + taxa + QStringLiteral(";;");
        }
        case Casa::Datecs6:
        case Casa::Datecs7: {
            // The price is not scaled in either mode, and its comma is turned into a point
            // whatever the locale. The quantity keeps the locale's sign: with a comma locale,
            // price 12.5 and quantity 1.5 give "12.5" and "1,5", or "12.5" and "1500" without
            // cuSeparator.
            const QString p = simplu(pret, s).replace(QLatin1Char(','), QLatin1Char('.'));
            const QString q = d.cuSeparator ? simplu(cantitate, s) : simplu(cantitate * 1000, s);
            return QStringLiteral("S") + antetDatecs + nume + pv + p + pv + q + pv + intreg(cod1) + pv + intreg(cod2) +
                   pv + intreg(clasaDatecs(c, cota)) + QStringLiteral(";0;0;") + camp(c, um) + pv;
        }
        case Casa::Eltrade: {
            const QString h = QStringLiteral("^");
            // The separator setting plays no part here: price and quantity are scaled in both
            // modes and rounded afterwards. Id 7, price 12.5, quantity 2 and rate 9 give
            // "%7^name^1250^2000^1^".
            return QStringLiteral("%") + intreg(id) + h + nume + h + simplu(modGeneral::rotunjeste(pret * 100, 2), s) +
                   h + simplu(modGeneral::rotunjeste(cantitate * 1000, 3), s) + h + intreg(codEltrade(cota)) + h;
        }
        case Casa::ActivaRoyal:
            // After the name the fields follow one another with no separator, so their widths
            // matter. Price 12.5, quantity 2, a taxed product and cod2 1 give
            // "*000012502000002000110" after the 24 characters of the name.
            return numeActiva(denumire) + QStringLiteral("*") + campActiva(pret, 2) + QStringLiteral("2") +
                   campActiva(cantitate, 3) + taxa + intreg(cod2) + QStringLiteral("0");
        default:
            return {};
    }
}

// The percentage is passed as a positive number. A dialect without a case returns null, so its
// receipt gets no discount line. Where the line starts with "#S-", 5 percent is written as 500.
QString linieDiscount(Casa c, const Dialect& d, double procent) {
    const QChar s = d.separator;
    switch (c) {
        case Casa::Partner:
            return QStringLiteral("D;6;") + simplu(procent, s) + QStringLiteral(";");
        case Casa::Orgtech:
            return QStringLiteral("D;7;") + fix(procent, 2, s) + QStringLiteral(";");
        case Casa::Datecs6:
        case Casa::Datecs7:
            return QStringLiteral("C") + antetDatecs + simplu(procent, s) + QStringLiteral(";;;;");
        case Casa::Eltrade:
            return QStringLiteral("#S-") + simplu(procent * 100, s);
        default:
            return {};
    }
}

QString linieTotal(Casa c, const Dialect& d, int cod, double suma) {
    const QChar s = d.separator;
    // without a separator every device gets the amount in hundredths, once
    const double v = d.cuSeparator ? suma : suma * 100;
    switch (c) {
        case Casa::Partner:
            return QStringLiteral("T;") + intreg(cod) + QStringLiteral(";;;");
        case Casa::Orgtech:
            return QStringLiteral("T;0;") + (d.cuSeparator ? fix(v, 2, s) : simplu(v, s)) + QStringLiteral(";;");
        case Casa::Datecs6:
        case Casa::Datecs7:
            // The fprint form carries both the code and the amount; the other two leave the amount
            // out.
            if (d.fprint)
                return QStringLiteral("T") + antetDatecs + intreg(cod) + QStringLiteral(";") + simplu(v, s) +
                       QStringLiteral(";;;;");
            // With fprint off, codPlata gives 1, 2 or 3, which become 0, 1 or 2 in this form.
            if (d.versiuneVeche) return QStringLiteral("T") + antetDatecs + intreg(cod - 1) + QStringLiteral(";;;;");
            return QStringLiteral("T") + antetDatecs;
        case Casa::Eltrade:
            return QStringLiteral("#E") + intreg(cod);
        case Casa::ActivaRoyal:
            // A fixed line: neither the payment code nor the amount passed in has an effect on it.
            return QStringLiteral("T0000010000  CASH");
        default:
            return {};
    }
}

QString linieText(Casa c, const Dialect&, const QString& text) {
    const QString t = camp(c, text);
    switch (c) {
        case Casa::Partner:
            return QStringLiteral("C;") + t + QStringLiteral(";");
        case Casa::Orgtech:
            return QStringLiteral("P;") + t + QStringLiteral(";");
        case Casa::Datecs6:
        case Casa::Datecs7:
            return QStringLiteral("P") + antetDatecs + t + QStringLiteral(";;;;");
        case Casa::Eltrade:
            return QStringLiteral(":") + t;
        case Casa::ActivaRoyal:
            // The text is cut to 22 characters after the letter; the other dialects get it at full
            // length.
            return QStringLiteral("P") + t.left(22);
        default:
            return {};
    }
}

// Every writer and sendBon resolve the name through here, so a bare file name means the same work
// file whatever the current directory is.
QString caleLucru(const QString& fisier) {
    return QFileInfo(fisier).isAbsolute() ? fisier : QDir(folderprogram::cale()).filePath(fisier);
}

// Must come before any other line, because the writers append: without it the new lines would
// follow those of the previous receipt.
void incepeBon(const QString& fisier, const QString& tip) {
    const QString cale = caleLucru(fisier);
    QString motiv;
    // an empty file in place of what was there, a link at the name included (never written through)
    if (!scrieFisierIntreg(cale, {}, permisiuniDePastrat(cale, permisiuniImplicite), &motiv))
        esecFisier(QStringLiteral("Nu se poate crea fisierul"), cale, motiv);
    adauga(fisier, linieDeschidere(casa(tip)));
}

void scrieLinieVanzare(const QString& fisier, const QString& tip, int id, const QString& denumire, double pret,
                       double cantitate, int cod1, int cod2, int cota, const QString& um) {
    adauga(fisier, linieVanzare(casa(tip), Dialect::dinSetari(), id, denumire, pret, cantitate, cod1, cod2, cota, um));
}

void scrieLinieDiscount(const QString& fisier, const QString& tip, double procent) {
    adauga(fisier, linieDiscount(casa(tip), Dialect::dinSetari(), procent));
}

void scrieLinieTotal(const QString& fisier, const QString& tip, int cod, double suma) {
    adauga(fisier, linieTotal(casa(tip), Dialect::dinSetari(), cod, suma));
}

void scrieLinieText(const QString& fisier, const QString& tip, const QString& text) {
    adauga(fisier, linieText(casa(tip), Dialect::dinSetari(), text));
}

// The values are taken by position, in the argument order of the matching writer. A missing one
// counts as 0 or empty text, and an unknown kind writes nothing and raises no error.
void scrieLinieBon(const QString& fisier, const QString& tip, const QString& fel, const QVariantList& v) {
    auto la = [&](int i) { return i < v.size() ? v.at(i) : QVariant(); };
    if (fel == QLatin1String("sale"))
        scrieLinieVanzare(fisier, tip, la(0).toInt(), la(1).toString(), la(2).toDouble(), la(3).toDouble(),
                          la(4).toInt(), la(5).toInt(), la(6).toInt(), la(7).toString());
    else if (fel == QLatin1String("discount"))
        scrieLinieDiscount(fisier, tip, la(0).toDouble());
    else if (fel == QLatin1String("total"))
        scrieLinieTotal(fisier, tip, la(0).toInt(), la(1).toDouble());
    else if (fel == QLatin1String("text"))
        scrieLinieText(fisier, tip, la(0).toString());
}

// Adds a line only for a dialect that has a closing one; for the rest the file is left as it is.
void incheieBon(const QString& fisier, const QString& tip) { adauga(fisier, linieInchidere(casa(tip))); }

// Writes the whole receipt in the order lines, overall discount, total, message. A failure part
// way throws and leaves an incomplete work file, which the next incepeBon empties.
void scrieBon(const QString& fisier, const QString& tip, const Bon& bon) {
    incepeBon(fisier, tip);
    // A discount on a line becomes a second sale line at the same VAT rate, with the discount as
    // price and -1 as quantity: 2 pieces at 10 with a discount of 3 give 20 and -3, thus 17. The
    // total written below is taken from the receipt as given and is not compared with this sum.
    for (const LinieBon& l : bon.linii) {
        scrieLinieVanzare(fisier, tip, l.idProdus, l.denumire, l.pretCuTva, l.cantitate, 1, 1, l.cotaTva, l.um);
        if (l.discountCuTva > 0)
            scrieLinieVanzare(
                fisier, tip, 0,
                l.denumireDiscount.isEmpty() ? QStringLiteral("discount ") + l.denumire : l.denumireDiscount,
                l.discountCuTva, -1, 1, 1, l.cotaTva, QStringLiteral("buc"));
    }
    if (bon.discountProcent > 0) scrieLinieDiscount(fisier, tip, bon.discountProcent);
    scrieLinieTotal(fisier, tip, bon.codPlata, bon.total);
    if (!bon.mesaj.isEmpty()) scrieLinieText(fisier, tip, bon.mesaj);
    incheieBon(fisier, tip);
}

// An empty setting stays empty and does not become "/", so that sendBon can still recognise it.
QString folderSchimb() {
    QString f = tabelsetari::CaleBonFiscal.text();
    f.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!f.isEmpty() && !f.endsWith(QLatin1Char('/'))) f += QLatin1Char('/');
    return f;
}

// Hour and minute are not padded, so 9:05 with receipt 12 ends in "-9_5 nr.12.bon". The C locale
// keeps the digits of the date independent of the user's language.
QString numeArhiva(const QDateTime& m, long long numarBon) {
    return QLocale::c().toString(m.date(), QStringLiteral("dd.MM.yyyy")) + QStringLiteral("-") +
           QString::number(m.time().hour()) + QStringLiteral("_") + QString::number(m.time().minute()) +
           QStringLiteral(" nr.") + QString::number(numarBon) + QStringLiteral(".bon");
}

QString textNepornitDatecs() {
    return QStringLiteral(
        "Probabil nu este pus in functiune programul casei de marcat!\r\nVerificati \"Answer file\" sa fie setat "
        "\"Tarvelo.out\" ");
}

QString textRaspunsNecitit(const QString& fisier) {
    return QStringLiteral("Raspunsul casei de marcat nu poate fi citit: ") + fisier;
}

// Splits the answer at commas and line breaks and joins the fields with nothing between them, so
// '"ab" , cd ,e' becomes "abcde". Blanks around an unquoted field are dropped, those inside quotes
// stay. The callers search this joined text, not the raw bytes.
QString campuriRaspuns(const QByteArray& b) {
    QString text;
    text.reserve(b.size());
    for (char ch : b) text.append(modGeneral::caracterAnsi(static_cast<unsigned char>(ch)));
    QString rezultat;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto blanc = [&](qsizetype k) { return k < n && (text[k] == QLatin1Char(' ') || text[k] == QLatin1Char('\t')); };
    auto sfarsitLinie = [&](qsizetype k) { return text[k] == QLatin1Char('\r') || text[k] == QLatin1Char('\n'); };
    while (i < n) {
        while (blanc(i)) ++i;
        if (i < n && text[i] == QLatin1Char('"')) {
            // quoted: up to the closing quote; what follows it up to the separator is dropped
            const qsizetype inchis = text.indexOf(QLatin1Char('"'), i + 1);
            // A quote that is not closed takes the rest of the answer, line breaks and commas
            // included; i then passes n, which the loop conditions allow for.
            const qsizetype sf = inchis < 0 ? n : inchis;
            rezultat += text.mid(i + 1, sf - i - 1);
            i = sf + 1;
            while (i < n && text[i] != QLatin1Char(',') && !sfarsitLinie(i)) ++i;
        } else {
            const qsizetype inceput = i;
            while (i < n && text[i] != QLatin1Char(',') && !sfarsitLinie(i)) ++i;
            qsizetype sf = i;
            while (sf > inceput && (text[sf - 1] == QLatin1Char(' ') || text[sf - 1] == QLatin1Char('\t'))) --sf;
            rezultat += text.mid(inceput, sf - inceput);
        }
        if (i < n) ++i;  // the separator
    }
    return rezultat;
}

QString citesteRaspunsCasa(const QString& tip) {
    return citesteRaspunsCasa(tip, folderSchimb(), tabelsetari::programCasaFprint());
}

// Gives the reason for a failure, or an empty text when the content shows none. One group of
// dialects needs the mark "0x0;" to be present, while the other passes any readable, non-empty
// text that lacks "Er".
QString judecaRaspuns(Casa c, const QByteArray& continut) {
    // Turns the enumerator back into its model name, which holds only while each enumerator is one
    // more than its index in the settings list, the order that casa relies on too.
    const QString nume = fisierRaspuns(tabelsetari::modeleCasaMarcat.value(int(c) - 1));
    const auto text = textRaspuns(continut);
    switch (c) {
        case Casa::Partner:
        case Casa::Orgtech:
            if (!text) return textRaspunsNecitit(nume);
            if (text->contains(QLatin1String("0x0;"))) return {};
            return text->isEmpty() ? textNepornit : caMotiv(*text);
        case Casa::Datecs6:
        case Casa::Datecs7:
            // an empty answer may be one the program had not yet written: no proof of a print
            if (!text || text->isEmpty()) return textRaspunsNecitit(nume);
            return text->contains(QLatin1String("Er")) ? textEroriBon : QString();
        default:
            return {};
    }
}

// Checks for the answer file, lets its size settle, reads it and has judecaRaspuns decide. An
// answer that exists but is not an ordinary readable file throws; a missing one gives a reason
// instead.
QString citesteRaspunsCasa(const QString& tip, const QString& folder, bool fprint, int asezareMs) {
    const Casa c = casa(tip);
    const QDir d(folder);
    switch (c) {
        case Casa::Partner:
        case Casa::Orgtech:
        case Casa::Datecs6:
        case Casa::Datecs7: {
            const QString cale = d.filePath(fisierRaspuns(tip));
            if (!QFileInfo::exists(cale)) return esteDatecs(c) ? textNepornitDatecs() : textNepornit;
            asteaptaScriere(cale, asezareMs);
            const QByteArray continut = citesteRaspuns(cale);
            // Removed only after its bytes are in memory, and before they are judged, so the file
            // goes whatever the verdict. A failed removal throws and the verdict is lost.
            if (esteDatecs(c) && fprint) sterge(cale);
            return judecaRaspuns(c, continut);
        }
        case Casa::Eltrade: {
            // Only the presence of these two files counts, their content is not read. When both
            // exist, the error file wins.
            const bool rep = QFileInfo::exists(d.filePath(QStringLiteral("Tarvelo.rep")));
            const bool err = QFileInfo::exists(d.filePath(QStringLiteral("Tarvelo.err")));
            if (!rep && !err) return textNepornit;
            return err ? textEroriBon : QString();
        }
        default:
            return {};
    }
}

namespace {
Asteptare& asteptareCurenta() {
    // A static inside the function is created at first use, so it is ready even for code that runs
    // during program start-up.
    static Asteptare a;
    return a;
}
}  // namespace

// Returns a reference to the shared value, so a default argument built on it follows the latest
// seteazaAsteptareImplicita.
const Asteptare& asteptareImplicita() { return asteptareCurenta(); }
void seteazaAsteptareImplicita(const Asteptare& a) { asteptareCurenta() = a; }

namespace {
// Puts the work file `lucru` in the exchange folder as `tinta`, whole: renamed, or else copied under another name and
// renamed. False, with its cause in *motiv, when the device cannot have seen it.
bool muta(const QString& lucru, const QString& tinta, QString* motiv) {
    // A rename does not replace an existing file, which is why sendBon clears the target name
    // first.
    QFile bon(lucru);
    if (bon.rename(tinta)) return true;
    // The device program looks for the final name, so a slow copy grows under ".tmp" and takes
    // that name only when complete. An old temporary file is removed first because QFile::copy
    // does not overwrite. After a copy the work file is still in place and is left for sendBon to
    // delete.
    const QString temporar = tinta + QStringLiteral(".tmp");
    sterge(temporar);
    QFile copie(temporar);
    const bool copiat = bon.copy(temporar);
    if (copiat && copie.rename(tinta)) return true;
    *motiv = motivFisier(copiat ? copie : bon, QStringLiteral("sendBon"), tinta);
    QFile::remove(temporar);
    return false;
}
}  // namespace

// Expects a finished work file and returns success with an empty reason, or failure with the
// reason to show. The hand-over by muta divides it in two: earlier file errors are caught and
// returned as a result, later ones are thrown to the caller, since the device may already have the
// receipt.
Rezultat sendBon(const QString& tip, const QString& fisier, long long numarBon, const Asteptare& a) {
    const Casa c = casa(tip);
    const QString folder = folderSchimb();
    const QDir schimb(folder);
    const QString lucru = caleLucru(fisier);
    const QString nume = QFileInfo(lucru).fileName();
    const QString tinta = schimb.filePath(nume);

    // until the receipt is in the exchange folder the device has nothing: a failure up to there leaves it unprinted,
    // told by its cause (the receipt is not remembered as printed)
    try {
        // An empty path is tested by itself because QDir takes it for the current directory, which
        // exists.
        if (folder.isEmpty() || !schimb.exists())
            throw Eroare(eroare::AccesFisier,
                         QStringLiteral("Nu exista directorul %1, folderul casei de marcat din setarea CaleBonFiscal. "
                                        "Creati-l sau alegeti alt folder din meniul Optiuni -> Setari program, "
                                        "pagina Setari casa de marcat (Cale fisier bon).")
                             .arg(QDir::toNativeSeparators(folder)));
        // a receipt the device never took, and every answer of an earlier receipt
        sterge(tinta);
        // Has to happen before the hand-over: the wait below looks only for the presence of the
        // file, so an old answer would be taken at once for the verdict on this receipt.
        for (const QString& r : fisiereRaspuns(tip)) sterge(schimb.filePath(r));

        const QDir program(folderprogram::cale());
        const QString arhiva = program.filePath(QStringLiteral("bonuri"));
        // the archive is a folder of the program's own: a link at its name goes, its target untouched
        if (QString motiv; !folderFaraLegatura(arhiva, &motiv))
            throw Eroare(eroare::AccesCale, QStringLiteral("Nu se poate crea directorul ") +
                                                QDir::toNativeSeparators(arhiva) + QStringLiteral(": ") + motiv);
        // The archive copy is made before the move, which takes the work file away; if it fails,
        // the receipt is not handed over.
        const QString copie = QDir(arhiva).filePath(numeArhiva(ceas::acum(), numarBon));
        // the copy replaces what is at its name, a link included, and keeps the receipt's mode
        {
            QString motiv;
            bool intreg = false;
            // A read not reported as whole stops the hand-over too, so a shortened copy is not
            // archived as if it were the receipt.
            const auto bon = citesteFisierObisnuit(lucru, marimeMaximaBon, true, &motiv, &intreg);
            if (!bon || !intreg)
                esecFisier(QStringLiteral("Nu se poate arhiva fisierul"), lucru, bon ? QString() : motiv);
            if (!scrieFisierIntreg(copie, *bon, permisiuniDePastrat(lucru, permisiuniImplicite), &motiv))
                esecFisier(QStringLiteral("Nu se poate arhiva fisierul"), lucru, motiv);
        }

        // the device sees the receipt whole
        if (QString motiv; !muta(lucru, tinta, &motiv))
            return {false, QStringLiteral("Fisierul %1 nu poate fi mutat in folderul casei de marcat %2: %3. "
                                          "Verificati ca programul sa poata scrie in acest folder (setarea "
                                          "CaleBonFiscal).")
                               .arg(QDir::toNativeSeparators(lucru), QDir::toNativeSeparators(folder), motiv)};
    } catch (const Eroare& e) {
        return {false, e.descriere};
    }
    // a copy was handed over: the work file left behind must go, or the next receipt would be taken for this one
    if (QFileInfo::exists(lucru)) sterge(lucru);

    if (esteDatecs(c)) {
        mesaje::arata(textInCurs, mesaje::Butoane::Ok, mesaje::Icon::Informatie);
    } else if (c == Casa::ActivaRoyal) {
        // Searched without regard to case, because the file system may tell "FprWin.exe" from
        // "fprwin.exe". The empty reason returned below goes with a message that has already been
        // shown here.
        if (gasesteFaraMajuscule(folder, QStringLiteral("fprwin.exe")).isEmpty()) {
            mesaje::arata(QStringLiteral("Bonul fiscal nu poate fi tiparit. Verificati ca programul FprWin sa se afle "
                                         "in directorul ") +
                              QDir::toNativeSeparators(folder),
                          mesaje::Butoane::Ok, mesaje::Icon::Informatie);
            return {false, {}};
        }
        mesaje::arata(textInCurs, mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        QString programPornire = tabelsetari::ProgramPornireCasaMarcat.text();
        // With no program set, "start.bat" in the exchange folder is used, and that folder is also
        // the working directory. A successful start says only that the program was launched; the
        // print itself is judged by the answer.
        if (programPornire.isEmpty()) programPornire = schimb.filePath(QStringLiteral("start.bat"));
        // started as a program with no arguments, never through a shell
        if (!QProcess::startDetached(programPornire, {}, folder))
            return {false, QStringLiteral("Programul casei de marcat nu poate fi pornit: ") +
                               QDir::toNativeSeparators(programPornire)};
    }

    const QString asteptat = fisierRaspuns(tip);
    bool gasit = false;
    {
        // the operator sees that the program waits for the device, not that it hangs
        const Clepsidra clepsidra;
        if (!asteptat.isEmpty()) mesaje::arataStare(textAsteptareCasa);
        // Looks first and pauses after, with no pause following the last look: 5 checks at 1000 ms
        // wait about 4 seconds. At least one look is made, even when verificari is 0.
        for (int verificare = 0; !asteptat.isEmpty(); ++verificare) {
            if (QFileInfo::exists(schimb.filePath(asteptat))) {
                gasit = true;
                break;
            }
            if (verificare + 1 >= a.verificari) break;
            pauza(a.pauzaMs);
        }
        if (!asteptat.isEmpty()) mesaje::arataStare({});
    }
    // judged once, found or not: after a time-out the judgement names the reason
    const QString motiv = citesteRaspunsCasa(tip, folder, tabelsetari::programCasaFprint(), a.asezareMs);
    // The missing file has to decide by itself here, because for ActivaRoyal the judgement is
    // empty whether or not an answer came.
    if (!gasit) {
        Rezultat r{false, motiv};
        return r;
    }
    return {motiv.isEmpty(), motiv};
}

// Reads the firm's counter and adds one, without storing or reserving anything, so two desks may
// be offered the same number. No firm, no row or a null counter gives 1.
int getNumarBonUrmator() {
    const int firma = sesiune().idFirma();
    if (firma <= 0) return 1;
    const QVariant v = bd::scalar(QStringLiteral("select nrmaxbon from furnizori where id=?"), {firma});
    if (!v.isValid() || v.isNull()) return 1;
    const long long n = v.toLongLong();
    // At the largest 32-bit value adding one would no longer fit the int returned, so the count
    // starts again from 1.
    if (n >= 2147483647LL) return 1;
    return int(n + 1);
}

}  // namespace modCasaMarcat

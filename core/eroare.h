#pragma once
#include <QString>
#include <stdexcept>

// A trapped error: a number and a description, as the error log and the message boxes show them.
struct Eroare : std::runtime_error {
    long numar;
    QString descriere;
    Eroare(long n, const QString& d) : std::runtime_error(d.toStdString()), numar(n), descriere(d) {}
};

// A failed database statement; sql is kept for the log's context.
struct EroareBd : Eroare {
    QString sql;
    EroareBd(long n, const QString& d, const QString& s) : Eroare(n, d), sql(s) {}
};

// A statement the database engine refused: `descriere` is the engine's own text (English), which the error log keeps
// and the callers that tell one refusal from another read; the operator reads its cause in Romanian
// (modErrorHandling::descriereEroare).
struct EroareMotor : EroareBd {
    using EroareBd::EroareBd;
};

// The numbers the program's own errors carry (the log and the message boxes show them).
namespace eroare {
inline constexpr long FaraNumar = 0;                // a failure with no number of its own
inline constexpr long IndiceInAfara = 9;            // a position or a count past its bound
inline constexpr long FisierNegasit = 53;           // a file that is not there
inline constexpr long SfarsitFisier = 62;           // a file that ended before its length
inline constexpr long AccesFisier = 75;             // a file that cannot be read or written
inline constexpr long AccesCale = 76;               // a folder that cannot be made
inline constexpr long TranzactieIncompleta = 3001;  // a joined step ended uncommitted: nothing was written
inline constexpr long CerereHttp = 3002;            // an outside request that failed
inline constexpr long LegaturaPierduta = 3003;      // the database's attachment broke (EroareConexiune)
inline constexpr long ScriereNelamurita = 3004;     // an earlier write the server has not settled yet
inline constexpr long DateOcupate = 3005;           // a write cut: another operation held its rows too long
}  // namespace eroare

// An operation not made, whose own words say so and what the operator does next (a write cut at its bound on rows
// another transaction holds, a repeat held back while an earlier write is unsettled): met in ordinary work by two
// desks on one document, so told in one warning box in those words alone, never logged as an error
// (mesaje::arataEroare, modErrorHandling::raporteaza). `cauza` is why, alone, and `cand` when it can be made again
// ("peste cateva minute"), for a caller that did part of the work and tells what is true of it (a receipt printed).
struct EroareNefacuta : EroareBd {
    QString cauza, cand;
    EroareNefacuta(long n, const QString& d) : EroareBd(n, d, {}), cauza(d) {}
    EroareNefacuta(long n, const QString& cauza, const QString& cand, const QString& urmare)
        : EroareBd(n, cauza + QLatin1Char(' ') + urmare, {}), cauza(cauza), cand(cand) {}
};

// Who holds the rows a bounded write waits for, as both its wait line and its cut's box tell it, written once: what
// holds the data (`tinute`), what the box adds of it (`detaliu`), and when the operation can be made again (`cand`).
namespace asteptare {
struct Cauza {
    QString tinute, detaliu, cand;
    // the wait line's words: "datele sunt folosite de alta operatie"
    QString motiv() const { return QStringLiteral("datele ") + tinute; }
    // the box's cause, and what to do
    QString cauza() const { return QStringLiteral("Datele de care are nevoie aceasta operatie ") + tinute + detaliu; }
    QString urmare() const { return QStringLiteral("Nu s-a facut nimic: repetati operatia ") + cand + u'.'; }
};
// another operation, of this desk or another
inline const Cauza& altaOperatie() {
    static const Cauza c{QStringLiteral("sunt folosite de alta operatie"),
                         QStringLiteral(" (de pe alt calculator sau din alta fereastra a programului), care nu le-a "
                                        "eliberat la timp."),
                         QStringLiteral("dupa ce se incheie cealalta operatie")};
    return c;
}
// this desk's link lost earlier, which the server has not let go and the desk could not end
inline const Cauza& legaturaTinuta() {
    static const Cauza c{QStringLiteral("sunt tinute inca de legatura cu serverul pierduta mai devreme de acest "
                                        "calculator"),
                         QStringLiteral(": serverul nu a inchis-o inca, iar programul nu a putut sa o inchida."),
                         QStringLiteral("peste cateva minute")};
    return c;
}
// either of them, when the desk cannot tell which
inline const Cauza& oricare() {
    static const Cauza c{QStringLiteral("sunt folosite de alta operatie sau tinute inca de legatura cu serverul "
                                        "pierduta mai devreme de acest calculator"),
                         QStringLiteral(" (cealalta operatie poate fi de pe alt calculator sau din alta fereastra a "
                                        "programului; legatura pierduta, serverul nu a inchis-o inca)."),
                         QStringLiteral("dupa ce se incheie cealalta operatie sau peste cateva minute")};
    return c;
}
}  // namespace asteptare

// A write cut at its bound on rows held by `c`'s holder: nothing of it was kept.
struct EroareAsteptare : EroareNefacuta {
    EroareAsteptare(long n, const asteptare::Cauza& c) : EroareNefacuta(n, c.cauza(), c.cand, c.urmare()) {}
};

// A write cut after waiting its bound on rows another transaction holds, not this desk's lost work: nothing of it was
// kept and it can be made again once the other is done.
struct EroareDateOcupate : EroareAsteptare {
    EroareDateOcupate() : EroareAsteptare(eroare::DateOcupate, asteptare::altaOperatie()) {}
};

// The same, while this desk's link lost earlier still holds them: the server has not let it go and the desk could not
// end it.
struct EroareLegaturaTinuta : EroareAsteptare {
    EroareLegaturaTinuta() : EroareAsteptare(eroare::ScriereNelamurita, asteptare::legaturaTinuta()) {}
};

// The same, when the desk cannot tell which of the two holds them (the engine did not name the holder, or the server
// could not be asked) while its lost link may.
struct EroareDateOcupateSauLegatura : EroareAsteptare {
    EroareDateOcupateSauLegatura() : EroareAsteptare(eroare::DateOcupate, asteptare::oricare()) {}
};

// What the operator is told, once per action, when the database's attachment broke.
inline const QString mesajLegaturaPierduta = QStringLiteral(
    "Legatura cu serverul de baze de date s-a pierdut. Verificati reteaua si serverul, apoi repetati operatia.");

// The attachment to the database broke: the server restarted or went, the network dropped the idle link, an
// administrator ended it. The statement `sql` did not run (a transaction it was in is lost); the program's
// connection attaches again at the next action. It always carries the operator's text and number; the driver's
// text goes to the error log. The message boxes know it by its type (mesaje::arataEroare).
struct EroareConexiune : EroareBd {
    explicit EroareConexiune(const QString& sql) : EroareBd(eroare::LegaturaPierduta, mesajLegaturaPierduta, sql) {}
};

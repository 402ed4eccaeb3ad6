/*
 * Keeps the program's user accounts in table utilizatori and decides who the session runs as. A
 * start can ask esteNecesaraAutentificarea whether a password is due: autentificaUtilizator then
 * checks the typed one, while autentificaAdministrator logs in silently. Both end by handing the
 * matched row to sesiune(), the state they share. Passwords are stored as hashes, and rows still
 * holding plain text are converted either at a successful log-in or in bulk by migreazaParole. The
 * service account, whose name and password come from the settings, is recognised by both together,
 * never by its name alone.
 */
#include "shell/modUtilizatori.h"
#include "core/bazadate.h"
#include "core/parole.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"

namespace modUtilizatori {

namespace {

QString textOri(const QVariant& v, const QString& altfel) { return v.isNull() ? altfel : v.toString(); }

// Needs q on a row that has all five columns. A NULL parola, nume or cnp leaves what u already
// held, so callers pass a fresh DateUtilizator to get its defaults; id and numeutilizator have no
// such fallback.
void completeaza(DateUtilizator& u, bd::Interogare& q) {
    u.id = static_cast<int>(q.intreg(QStringLiteral("id")));
    u.numeUtilizator = q.text(QStringLiteral("numeutilizator"));
    u.parola = textOri(q.valoare(QStringLiteral("parola")), u.parola);
    u.nume = textOri(q.valoare(QStringLiteral("nume")), u.nume);
    u.cnp = textOri(q.valoare(QStringLiteral("cnp")), u.cnp);
}

}  // namespace

QString utilizatorServiciu() { return tabelsetari::UtilizatorServiciu.textSauImplicit(); }

QString parolaServiciu() { return tabelsetari::ParolaServiciu.textSauImplicit(); }

void initializeazaUtilizator(DateUtilizator& u) { u = DateUtilizator{}; }

// Returns false only when the insert fails on a key already taken; any other database error goes
// on to the caller.
bool adaugaUtilizator(const DateUtilizator& u) {
    try {
        bd::limitat([&] {
            bd::executa(QStringLiteral("insert into utilizatori(id,numeutilizator,parola,nume,cnp) "
                                       "values(gen_id(GEN_UTILIZATORI_ID,1),?,?,?,?)"),
                        {u.numeUtilizator, parole::pentruStocare(u.parola), u.nume, u.cnp});
        });
    } catch (const std::exception& e) {
        if (!bd::esteCheieLuata(e)) throw;
        return false;
    }
    return true;
}

void stergeUtilizator(int id) {
    bd::limitat([&] { bd::executa(QStringLiteral("delete from utilizatori where id=?"), {id}); });
}

// The user name is never changed here. faraParola wins over whatever u.parola holds; without it,
// an empty u.parola means "keep the stored password", so clearing a password takes the flag.
void modificaUtilizator(const DateUtilizator& u, bool faraParola) {
    bd::limitat([&] {
        if (faraParola) {
            // '' as the silent login's own row has it, so the login rule and the login read it alike
            bd::executa(QStringLiteral("update utilizatori set parola='', nume=?, cnp=? where id=?"),
                        {u.nume, u.cnp, u.id});
        } else if (u.parola.isEmpty()) {
            bd::executa(QStringLiteral("update utilizatori set nume=?, cnp=? where id=?"), {u.nume, u.cnp, u.id});
        } else {
            bd::executa(QStringLiteral("update utilizatori set parola=?, nume=?, cnp=? where id=?"),
                        {parole::hash(u.parola), u.nume, u.cnp, u.id});
        }
    });
}

// One administrator row with an empty password is enough for true; with no such row the answer is
// false.
bool administratorFaraParola() {
    bd::Interogare q(QStringLiteral("select parola from utilizatori where numeutilizator=?"), {administrator});
    while (q.next())
        if (parole::esteGoala(q.valoare(0))) return true;
    return false;
}

bool existaUtilizator(const QString& numeUtilizator) {
    bd::Interogare q(QStringLiteral("select id from utilizatori where numeutilizator=?"), {numeUtilizator});
    return q.next();
}

// An unknown id gives a default DateUtilizator, not an error.
DateUtilizator getUtilizator(int id) {
    DateUtilizator u;
    bd::Interogare q(QStringLiteral("select id,numeutilizator,parola,nume,cnp from utilizatori where id=?"), {id});
    if (q.next()) completeaza(u, q);
    return u;
}

QList<DateUtilizator> listaUtilizatori() {
    QList<DateUtilizator> rez;
    const QString serviciu = utilizatorServiciu();
    const QString parolaSv = parolaServiciu();
    bd::Interogare q(
        QStringLiteral("select id,numeutilizator,parola,nume,cnp from utilizatori order by numeutilizator"));
    while (q.next()) {
        DateUtilizator u;
        completeaza(u, q);
        // The service account is left out only while its stored password still matches the
        // setting. A row with the same name and another password is listed like any other user.
        if (u.numeUtilizator == serviciu && parole::verifica(parolaSv, q.valoare(QStringLiteral("parola")))) continue;
        rez.append(u);
    }
    return rez;
}

// Takes u.parola as typed. Rows of the same name are tried by ascending id and the first whose
// password matches wins; on false the session is left as it was.
bool autentificaUtilizator(const DateUtilizator& u) {
    bd::Interogare q(
        QStringLiteral("select id,numeutilizator,parola,nume,cnp from utilizatori where numeutilizator=? order by id"),
        {u.numeUtilizator});
    while (q.next()) {
        bool deMigrat = false;
        if (!parole::verifica(u.parola, q.valoare(QStringLiteral("parola")), &deMigrat)) continue;
        DateUtilizator c;
        completeaza(c, q);
        if (deMigrat) {
            // Set in c as well as in the table, so the session's user carries the same hash the
            // row now has.
            c.parola = parole::hash(u.parola);
            // the log-in's own write, before the operator reaches any window
            const bd::ScriereNelimitata autentificare;
            bd::executa(QStringLiteral("update utilizatori set parola=? where id=?"), {c.parola, c.id});
        }
        sesiune().seteazaUtilizator(c);
        return true;
    }
    return false;
}

// False only when nothing but administrator and the service account exists, administrator has no
// password and the service account has the one from the settings. For example, an administrator
// row with '' alone gives false; adding one ordinary user gives true. An empty table also gives
// false.
bool esteNecesaraAutentificarea() {
    const QString serviciu = utilizatorServiciu();
    {
        bd::Interogare q(
            QStringLiteral("select first 1 id from utilizatori where numeutilizator<>? and numeutilizator<>?"),
            {administrator, serviciu});
        if (q.next()) return true;
    }
    {
        bd::Interogare q(QStringLiteral("select parola from utilizatori where numeutilizator=?"), {administrator});
        while (q.next())
            if (!parole::esteGoala(q.valoare(0))) return true;
    }
    const QString parolaSv = parolaServiciu();
    bd::Interogare q(QStringLiteral("select parola from utilizatori where numeutilizator=?"), {serviciu});
    while (q.next())
        if (!parole::verifica(parolaSv, q.valoare(0))) return true;
    return false;
}

// Checks no password itself, so it belongs after esteNecesaraAutentificarea has returned false.
// The administrator row is created when there is none.
void autentificaAdministrator() {
    // the silent log-in's own writes, before the operator reaches any window
    const bd::ScriereNelimitata autentificare;
    // Comes before the row is read, so the session receives the converted password and not the old
    // text.
    migreazaParole();
    const QString sql =
        QStringLiteral("select id,numeutilizator,parola,nume,cnp from utilizatori where numeutilizator=? order by id");
    {
        bd::Interogare q(sql, {administrator});
        if (q.next()) {
            DateUtilizator c;
            completeaza(c, q);
            sesiune().seteazaUtilizator(c);
            return;
        }
    }
    try {
        bd::executa(QStringLiteral("INSERT INTO UTILIZATORI (ID,NUMEUTILIZATOR,parola,nume,cnp) "
                                   "VALUES (gen_id(GEN_UTILIZATORI_ID,1),?,'','','')"),
                    {administrator});
    } catch (const std::exception& e) {
        if (!bd::esteCheieLuata(e)) throw;  // another desk's first start made it a moment ago
    }
    // Read back whether this desk or another inserted the row, since the id was given by the
    // generator inside the insert.
    bd::Interogare q(sql, {administrator});
    DateUtilizator c;
    if (q.next()) completeaza(c, q);
    sesiune().seteazaUtilizator(c);
}

// Empty passwords stay empty, because the silent log-in depends on them, and hashes are skipped,
// so running it again changes nothing. Of three rows holding '', plain text and a hash, only the
// second is updated.
void migreazaParole() {
    // before the log-in, which no window precedes
    const bd::ScriereNelimitata migrare;
    QList<QPair<int, QString>> deSchimbat;
    {
        bd::Interogare q(QStringLiteral("select id, parola from utilizatori"));
        while (q.next()) {
            const QVariant p = q.valoare(1);
            if (!parole::esteGoala(p) && !parole::esteHash(p.toString()))
                deSchimbat.append({static_cast<int>(q.intreg(QStringLiteral("id"))), p.toString()});
        }
    }
    // The updates start once the reading query is closed. The old text in the where clause leaves
    // a row alone if its password was changed since it was read.
    for (const auto& [id, parola] : deSchimbat)
        bd::executa(QStringLiteral("update utilizatori set parola=? where id=? and parola=?"),
                    {parole::hash(parola), id, parola});
}

// For the service account u.parola must be the stored form, as in a user loaded from the table or
// held by the session, because it is what the password from the settings is verified against. For
// administrator the name is enough.
bool areDreptGestiuneUtilizatori(const DateUtilizator& u) {
    if (u.numeUtilizator == administrator) return true;
    return u.numeUtilizator == utilizatorServiciu() && parole::verifica(parolaServiciu(), u.parola);
}

}  // namespace modUtilizatori

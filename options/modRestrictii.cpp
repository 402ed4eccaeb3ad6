#include "options/modRestrictii.h"
#include "core/cautari.h"
#include "core/parole.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"

namespace modRestrictii {

std::optional<Blocare> blocareActiva(QSqlDatabase db) {
    bd::Interogare q(db,
                     QStringLiteral("select first 1 id,modificare,stergere from restrictii where activ=1 order by id"));
    if (!q.next()) return std::nullopt;
    return Blocare{int(q.intreg(QStringLiteral("id"))), q.intreg(QStringLiteral("modificare")) == 1,
                   q.intreg(QStringLiteral("stergere")) == 1};
}

bool verificaParola(int id, const QString& tastata) {
    bd::Interogare q(QStringLiteral("select parola from restrictii where id=?"), {id});
    if (!q.next()) return false;
    bool deMigrat = false;
    if (!parole::verifica(tastata, q.valoare(QStringLiteral("parola")), &deMigrat)) return false;
    // the plain value replaced by its hash, waiting a bounded time on the row another workstation's save holds
    if (deMigrat)
        bd::limitat([&] {
            bd::executa(QStringLiteral("update restrictii set parola=? where id=?"),
                        {parole::pentruStocare(tastata), id});
        });
    return true;
}

std::optional<QString> verifica(const Cerere& c) {
    if (c.activ && !c.modificare && !c.stergere) return QStringLiteral("Nu ati activat nicio restrictie!");
    if (!c.idBlocare && c.parolaNoua.isEmpty()) return QStringLiteral("Parola nu poate fi vida!");
    if (!c.parolaNoua.isEmpty() && c.parolaNoua.size() < lungimeMinima)
        return QStringLiteral("Parola trebuie sa aiba minim 5 caractere!");
    if (c.parolaNoua.size() > lungimeMaxima) return QStringLiteral("Parola poate avea cel mult 50 de caractere!");
    return std::nullopt;
}

std::optional<QString> salveaza(const Cerere& c) {
    return bd::limitat([&]() -> std::optional<QString> {
        const int a = c.activ ? 1 : 0, m = c.modificare ? 1 : 0, s = c.stergere ? 1 : 0;
        // two saves at once: the second goes again and finds the other's lock
        const std::optional<QString> refuz = bd::dinNouLaConflict([&]() -> std::optional<QString> {
            bd::Tranzactie t;
            // one save of the lock at a time, whichever workstation: the version row (every database has it,
            // no document takes it) is the one they all take first
            bd::executa(QStringLiteral("update software set versiunebd = versiunebd"));
            // the lock in force now, not the one the window saw: another workstation may have saved meanwhile
            const std::optional<Blocare> inVigoare = blocareActiva();
            if ((inVigoare ? std::optional<int>(inVigoare->id) : std::nullopt) != c.idBlocare)
                return QStringLiteral(
                    "Protectia la modificare a fost schimbata intre timp de pe alt calculator. "
                    "Redeschideti fereastra si incercati din nou.");
            if (c.idBlocare && !c.parolaNoua.isEmpty())
                bd::executa(
                    QStringLiteral("update restrictii set parola=?, modificare=?, stergere=?, activ=? where id=?"),
                    {parole::pentruStocare(c.parolaNoua), m, s, a, *c.idBlocare});
            else if (c.idBlocare)
                bd::executa(QStringLiteral("update restrictii set modificare=?, stergere=?, activ=? where id=?"),
                            {m, s, a, *c.idBlocare});
            else
                bd::executa(QStringLiteral("insert into restrictii(parola,activ,modificare,stergere) values (?,?,?,?)"),
                            {parole::pentruStocare(c.parolaNoua), a, m, s});
            t.commit();
            return std::nullopt;
        });
        if (refuz) return refuz;
        modGeneral::incarcaRestrictii();
        return std::nullopt;
    });
}

}  // namespace modRestrictii

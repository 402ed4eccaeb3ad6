/*
 * Supplies the currency window with its list of codes and rate text, and does the writes to
 * monezi. The plain reads run directly, while each write opens its own transaction inside
 * bd::limitat, and the rate change and the delete also run again on a conflict. An expected
 * refusal, such as a code already taken or a currency in use, comes back as false; other errors
 * rise to the caller.
 */
#include "catalogue/modMonezi.h"
#include "core/bazadate.h"
#include "core/numere.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"

namespace modMonezi {

const QStringList& coduriCunoscute() {
    static const QStringList c{"AUD", "BGN", "CAD", "CHF", "CZK", "DKK", "EGP", "EUR", "GBP", "HUF",
                               "JPY", "MDL", "NOK", "PLN", "SEK", "SKK", "TRY", "USD", "XAU", "XDR"};
    return c;
}

QStringList coduriAdaugabile(const QStringList& existente) {
    QStringList l;
    // Case is ignored, so a stored "eur" keeps "EUR" off the list.
    for (const QString& c : coduriCunoscute())
        if (!existente.contains(c, Qt::CaseInsensitive)) l << c;
    return l;
}

// For example "4,50" becomes "4.50", is read as 4.5 and ends as "4.5".
QString normalizeazaCurs(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double v = modGeneral::rotunjeste(modGeneral::numarDinInceput(t), 4);
    QString s = modGeneral::formateazaNumar(v, 4);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.')))) s.chop(1);
    // A tiny negative rate such as -0.00001 rounds to zero but can keep its sign in the text.
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

bool esteMonedaFolosita(int idMoneda) {
    // Table and column names cannot be bound as parameters, so these constants go into the SQL
    // text; only the id is bound.
    static const char* const referinte[][2] = {{"produse", "idmoneda"},  {"preturidiferentiate", "idmoneda"},
                                               {"facturi", "idmoneda"},  {"facturiperiodice", "idmonedaemitere"},
                                               {"chitante", "idmoneda"}, {"plati", "idmoneda"}};
    for (const auto& r : referinte) {
        // A select on a table the database lacks would fail, so that table counts as holding no
        // reference.
        if (!modBazaDate::existaTabela(QLatin1String(r[0]))) continue;
        bd::Interogare q(
            QStringLiteral("select first 1 1 from %1 where %2=?").arg(QLatin1String(r[0]), QLatin1String(r[1])),
            {idMoneda});
        if (q.next()) return true;
    }
    return false;
}

bool existaMoneda(const QString& cod) {
    bd::Interogare q(QStringLiteral("select first 1 idmoneda from monezi where upper(nume)=?"),
                     {cod.trimmed().toUpper()});
    return q.next();
}

bool adaugaMoneda(const QString& cod, double curs) {
    try {
        bd::limitat([&] {
            bd::Tranzactie t;
            bd::executa(QStringLiteral("insert into monezi(nume,curs) values (?,?)"), {cod.trimmed().toUpper(), curs});
            t.commit();
        });
    } catch (const std::exception& e) {
        if (!bd::esteCheieLuata(e)) throw;
        return false;
    }
    return true;
}

void modificaCurs(int idMoneda, double curs) {
    // the typed rate reads nothing of the row: a registration's commit on it met meanwhile runs it again
    bd::limitat([&] {
        bd::dinNouLaConflict([&] {
            bd::Tranzactie t;
            // If the row is gone, the update matches nothing and no error tells the caller.
            bd::executa(QStringLiteral("update monezi set curs=? where idmoneda=?"), {curs, idMoneda});
            t.commit();
        });
    });
}

bool stergeMoneda(int idMoneda) {
    return bd::limitat([&] {
        return bd::dinNouLaConflict([&] {
            bd::Tranzactie t;
            {
                bd::Interogare q(QStringLiteral("select idmoneda from monezi where idmoneda=? with lock"), {idMoneda});
                if (!q.next()) return true;  // already deleted on another desk
            }
            // Each early return leaves before the commit, so nothing is deleted.
            if (esteMonedaFolosita(idMoneda)) return false;
            try {
                bd::executa(QStringLiteral("delete from monezi where idmoneda=?"), {idMoneda});
            } catch (const EroareBd& e) {
                // a document, receipt, payment, product or price in it committed after this view began: its key
                // keeps the currency
                const auto k = bd::cheieStraina(e);
                // Only a key that blocks a delete means "in use"; anything else, conflicts
                // included, must rise so that dinNouLaConflict can run the block again.
                if (!k || !k->stergere) throw;
                return false;
            }
            t.commit();
            return true;
        });
    });
}

}  // namespace modMonezi

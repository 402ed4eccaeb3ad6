/*
 * Reads and replaces the clients' own prices in preturidiferentiate, finds the clients they belong
 * to, and writes the catalogue to a workbook. Both price readers build on selectPret and
 * citestePret, and both client queries end in citesteClienti, so a column renamed in a select must
 * be renamed in its reader too. Writes run inside bd::limitat. Database errors pass through to the
 * caller, except the one foreign key that seteazaPret turns into false.
 */
#include "catalogue/modPreturiPreferentiale.h"
#include <cmath>
#include "core/bazadate.h"
#include "core/scrierelimitata.h"
#include "core/tabelsetari.h"
#include "spreadsheet/foaiecalcul.h"

namespace modPreturiPreferentiale {

namespace {
QList<Client> citesteClienti(bd::Interogare& q) {
    QList<Client> l;
    while (q.next()) l.append({int(q.intreg(QStringLiteral("id"))), q.text(QStringLiteral("denumire"))});
    return l;
}
Pret citestePret(bd::Interogare& q) {
    return {int(q.intreg(QStringLiteral("idprodus"))), q.numar(QStringLiteral("pret")),
            int(q.intreg(QStringLiteral("idmoneda"))), q.text(QStringLiteral("moneda"))};
}
// The left join keeps a price whose currency row is gone. The text ends in its where clause so
// callers can append conditions or an order, and the client id must stay the first bound value.
const QString selectPret = QStringLiteral(
    "select p.idprodus, p.pret, p.idmoneda, m.nume as moneda from preturidiferentiate p "
    "left join monezi m on m.idmoneda = p.idmoneda where p.idclient=?");
}  // namespace

QList<Client> clienti() {
    bd::Interogare q(QStringLiteral("select id, denumire from clienti order by denumire"));
    return citesteClienti(q);
}

QList<Client> cautaClienti(const QString& text, int idFurnizor) {
    const bool toti = tabelsetari::ClientiGlobali.da();
    // This condition brings a second placeholder, so idFurnizor is bound only when it is present;
    // a null idfurnizor marks a client of every firm.
    const QString firma = toti ? QString() : QStringLiteral(" and (idfurnizor=? or idfurnizor is null)");
    QVariantList v{text};
    if (!toti) v << idFurnizor;
    {
        // With clients "Ana" and "Mariana", the text "Ana" returns the first alone, while "ari"
        // finds no equal name and goes on to the containment search.
        bd::Interogare exact(QStringLiteral("select first 1 id, denumire from clienti where denumire=?") + firma, v);
        QList<Client> l = citesteClienti(exact);
        if (!l.isEmpty()) return l;
    }
    bd::Interogare q(QStringLiteral("select id, denumire from clienti where denumire containing ?") + firma +
                         QStringLiteral(" order by denumire"),
                     v);
    return citesteClienti(q);
}

QList<Pret> preturiClient(int idClient) {
    QList<Pret> l;
    bd::Interogare q(selectPret + QStringLiteral(" order by p.id"), {idClient});
    while (q.next()) l.append(citestePret(q));
    return l;
}

std::optional<Pret> pretPreferential(int idProdus, int idClient) {
    bd::Interogare q(selectPret + QStringLiteral(" and p.idprodus=? order by p.id"), {idClient, idProdus});
    if (!q.next()) return std::nullopt;
    return citestePret(q);
}

bool seteazaPret(int idClient, int idProdus, int idMoneda, double pretNet) {
    if (idMoneda < 0) return false;  // chosen, then gone: never stored as "none"
    try {
        bd::limitat([&] {
            bd::Tranzactie t;
            // Deleting first covers both a new and a changed price; the single commit after the
            // insert keeps the old price if the insert fails.
            bd::executa(QStringLiteral("delete from preturidiferentiate where idprodus=? and idclient=?"),
                        {idProdus, idClient});
            // Currency 0 is stored as null. The price is rounded here: 12.34567891 becomes
            // 12.345679.
            bd::executa(QStringLiteral("insert into preturidiferentiate (id, idclient, idprodus, idmoneda, pret) "
                                       "values (gen_id(GEN_PRETURIDIFERENTIATE_ID, 1), ?, ?, ?, ?)"),
                        {idClient, idProdus, idMoneda > 0 ? QVariant(idMoneda) : QVariant(QMetaType(QMetaType::Int)),
                         std::round(pretNet * 1e6) / 1e6});
            t.commit();
        });
    } catch (const EroareBd& e) {
        const auto k = bd::cheieStraina(e);
        if (k && !k->stergere && k->cheie == QLatin1String("FK_PRETURI_MONEDA")) return false;
        throw;
    }
    return true;
}

void stergePret(int idClient, int idProdus) {
    bd::limitat([&] {
        bd::executa(QStringLiteral("delete from preturidiferentiate where idprodus=? and idclient=?"),
                    {idProdus, idClient});
    });
}

int exportaNomenclator(const QString& cale) {
    // The inner join leaves out products without a currency row, so the count returned can be
    // below the catalogue's size.
    bd::Interogare q(
        QStringLiteral("select produse.denumire, produse.cod, produse.cotatva, produse.um, produse.pret, produse.id, "
                       "monezi.nume as moneda "
                       "from produse, monezi where produse.idmoneda=monezi.idmoneda order by denumire"));
    foaiecalcul::RegistruNou r;
    r.latimeColoana(1, 60);
    r.latimeColoana(2, 12);
    int n = 0;
    while (q.next()) {
        ++n;
        r.scrie(n, 1, q.text(QStringLiteral("denumire")));
        r.scrie(n, 2, q.text(QStringLiteral("cod")));
        r.scrie(n, 3, q.numar(QStringLiteral("cotatva")));
        r.scrie(n, 4, q.text(QStringLiteral("um")));
        r.scrie(n, 5, q.numar(QStringLiteral("pret")));
        r.scrie(n, 6, q.text(QStringLiteral("moneda")));
    }
    // With no products nothing is saved, so a file already at that path stays as it was.
    if (n > 0) r.salveaza(cale);
    return n;
}

}  // namespace modPreturiPreferentiale

/*
 * Reads and changes the rates in cotetva, and moves recurring templates from one rate to another.
 * Each write runs in its own transaction inside bd::limitat. Deleting does not look for uses of
 * the rate, so cotaFolosita has to be asked beforehand, and mesajFolosire words its answer. Moving
 * the templates touches facturi and facturiproduse but leaves cotetva alone.
 */
#include "catalogue/modCoteTVA.h"
#include "core/bazadate.h"
#include "core/scrierelimitata.h"

namespace modCoteTVA {

QList<RandCota> listaCote() {
    bd::Interogare q(QStringLiteral("select cota,id from cotetva order by cota asc"));
    QList<RandCota> r;
    while (q.next()) r.append({q.numar(QStringLiteral("cota")), int(q.intreg(QStringLiteral("id")))});
    return r;
}

bool existaCota(double cota) {
    bd::Interogare q(QStringLiteral("select first 1 id from cotetva where cota=?"), {cota});
    return q.next();
}

Folosire cotaFolosita(double cota) {
    // A table name cannot be a bound parameter, so it is put into the text; only the literals
    // below reach it.
    auto are = [cota](const char* tabela) {
        bd::Interogare q(QStringLiteral("select first 1 1 from %1 where cotatva=?").arg(QLatin1String(tabela)), {cota});
        return q.next();
    };
    if (are("produse")) return Folosire::Produse;
    if (are("facturi")) return Folosire::Documente;
    if (are("facturiproduse")) return Folosire::LiniiDocumente;
    return Folosire::Nefolosita;
}

QString mesajFolosire(Folosire f) {
    switch (f) {
        case Folosire::Produse:
            return QStringLiteral("Exista produse cu aceasta cota TVA! Nu se poate sterge!");
        case Folosire::Documente:
            return QStringLiteral("Exista documente cu aceasta cota TVA! Nu se poate sterge!");
        case Folosire::LiniiDocumente:
            return QStringLiteral("Exista documente a caror produse au aceasta cota TVA! Nu se poate sterge!");
        case Folosire::Nefolosita:
            break;
    }
    return {};
}

// The id comes from the generator. Whether the rate is already there is not looked up here;
// existaCota answers that.
void adaugaCota(int cota) {
    bd::limitat([&] {
        bd::Tranzactie t;
        bd::executa(QStringLiteral("insert into cotetva(id,cota) values (gen_id(gen_cotetva_id,1),?)"), {cota});
        t.commit();
    });
}

// Deletes by value, not by id, so every row holding this rate goes.
void stergeCota(double cota) {
    bd::limitat([&] {
        bd::Tranzactie t;
        bd::executa(QStringLiteral("delete from cotetva where cota=?"), {cota});
        t.commit();
    });
}

void schimbaCoteTVAPeriodice(double sursa, double destinatie) {
    bd::limitat([&] {
        bd::Tranzactie t;
        // The templates are picked once, by their old rate, before anything changes.
        QList<int> sabloane;
        {
            // The inner block closes this query before the updates start changing the column it
            // filters on.
            bd::Interogare q(QStringLiteral("select id from facturi where cotatva=? and tip=6 and anulat=0"), {sursa});
            while (q.next()) sabloane << int(q.intreg(QStringLiteral("id")));
        }
        for (int id : sabloane) {
            // The lines get their new rate first, because the next statement computes VAT from the
            // stored rate.
            bd::executa(QStringLiteral("update facturiproduse set cotatva=? where idfactura=? and cotatva=?"),
                        {destinatie, id, sursa});
            // For price 10, quantity 3 and rate 21 this gives 21*10*3/100 = 6.30.
            bd::executa(QStringLiteral("update facturiproduse set tva=cast(cast(cotatva as double "
                                       "precision)*pret*cantitate/100 as numeric(15,2)) "
                                       "where idfactura=?"),
                        {id});
            // Runs after the lines, since the total sums their fresh VAT. A discount of 50 at rate
            // 21 gets a discount VAT of 10.50.
            bd::executa(
                QStringLiteral(
                    "update facturi set cotatva=?, "
                    "totaltva=(select coalesce(sum(tva),0) from facturiproduse where idfactura=?), "
                    "discounttva=cast(cast(? as double precision)*discountvaloare/100 as numeric(15,2)) where id=?"),
                {destinatie, id, destinatie, id});
        }
        t.commit();
    });
}

}  // namespace modCoteTVA

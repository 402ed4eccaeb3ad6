#include "documents/modStareFacturi.h"
#include "core/coduri.h"
#include "core/numere.h"
#include "core/numerotare.h"
#include "documents/modInregistrare.h"

namespace modFacturi {

namespace {
// the first row's first column; invalid when there is no row
QVariant primul(QSqlDatabase db, const QString& sql, const QVariantList& valori) {
    bd::Interogare q(db, sql, valori);
    return q.next() ? q.valoare(0) : QVariant();
}
}  // namespace

bool esteAnulata(int idFactura, QSqlDatabase db) {
    const QVariant v = primul(db, QStringLiteral("select anulat from facturi where id=?"), {idFactura});
    return !v.isValid() || v.toInt() > 0;
}

std::optional<int> tineDocument(int idFactura, QSqlDatabase db) {
    const QString sql = QStringLiteral("select coalesce(anulat,0) from facturi where id=? with lock");
    bd::Interogare q(db, sql, {idFactura});
    // the row is locked as it is fetched: a conflict shows there (next throws), not at the statement
    if (q.next()) return q.valoare(0).toInt();
    return std::nullopt;
}

bool esteFaraClient(int idFactura, QSqlDatabase db) {
    const QVariant v = primul(db, QStringLiteral("select idclient from facturi where id=?"), {idFactura});
    return !v.isValid() || v.isNull();
}

bool esteStorno(int idFactura, QSqlDatabase db) {
    bd::Interogare q(db, QStringLiteral("select nrprovenienta,totalvaloare from facturi where id=?"), {idFactura});
    if (!q.next()) return false;
    return !q.esteNull(QStringLiteral("nrprovenienta")) && !q.esteNull(QStringLiteral("totalvaloare")) &&
           modGeneral::rotunjeste(q.numar(QStringLiteral("totalvaloare")), 2) <= 0;
}

bool esteStornata(int idFactura, QSqlDatabase db) {
    bd::Interogare f(db, QStringLiteral("select idfurnizor,serie,numar,data from facturi where id=?"), {idFactura});
    if (!f.next()) return false;
    // a reversal is an invoice of the same firm: the firm's index, not the whole table. Without its link it names
    // only a document stored before it (ids only grow): one given the number of an original deleted since is another.
    return primul(db,
                  QStringLiteral("select first 1 1 from facturi s where s.idfurnizor=? and ") +
                      numerotare::conditie(numerotare::Familie::Factura, QStringLiteral("s.tip")) +
                      QStringLiteral(" and coalesce(s.anulat,0)=0 and s.nrprovenienta is not null and "
                                     "s.totalvaloare<=0 and s.id<>? and (s.idprovenienta=? or (s.idprovenienta is "
                                     "null and s.id>? and s.serie=? and s.nrprovenienta=? and s.dataprovenienta=?))"),
                  {f.valoare(0), idFactura, idFactura, idFactura, f.valoare(1), f.valoare(2), f.valoare(3)})
        .isValid();
}

int idOriginalFaraLegatura(int idFurnizor, const QString& serie, int numar, const QDate& data, int idStorno,
                           QSqlDatabase db) {
    if (!data.isValid()) return 0;
    const QString factura = numerotare::conditie(numerotare::Familie::Factura);
    return primul(db,
                  QStringLiteral("select first 1 id from facturi where idfurnizor=? and serie=? and numar=? and "
                                 "data=? and ") +
                      factura + QStringLiteral(" and id<? order by id"),
                  {idFurnizor, serie, numar, data, idStorno})
        .toInt();
}

bool esteFacturaDinAvize(int idFactura, QSqlDatabase db) {
    return primul(db, QStringLiteral("select first 1 id from facturi where avizfacturat=?"), {idFactura}).isValid();
}

bool suntAvizeFacturate(const QList<int>& idAvize, QSqlDatabase db) {
    for (int id : idAvize)
        if (primul(db, QStringLiteral("select avizfacturat from facturi where id=?"), {id}).toInt() != 0) return true;
    return false;
}

void elibereazaAvize(int idFactura, QSqlDatabase db) {
    bd::executa(db, QStringLiteral("update facturi set avizfacturat=0 where avizfacturat=?"), {idFactura});
}

bool existaNIRFactura(int idFactura, QSqlDatabase db) {
    // the stock program's table is not in every database
    if (!primul(db, QStringLiteral("select 1 from rdb$relations where rdb$relation_name='NIR'"), {}).isValid())
        return false;
    return primul(db, QStringLiteral("select first 1 id from nir where idfactura=?"), {idFactura}).isValid();
}

void corecteazaIncasatOriginal(int idFactura, QSqlDatabase db) {
    bd::Interogare q(
        db,
        QStringLiteral("select idfurnizor,serie,anulat,nrprovenienta,dataprovenienta,idprovenienta,"
                       "totalvaloare,coalesce(totalvaloare,0)+coalesce(totaltva,0)+"
                       "coalesce(discountvaloare,0)+coalesce(discounttva,0) as total from facturi where id=?"),
        {idFactura});
    if (!q.next()) return;
    if (q.intreg(QStringLiteral("anulat")) != 0 || q.esteNull(QStringLiteral("nrprovenienta")) ||
        q.esteNull(QStringLiteral("totalvaloare")) ||
        modGeneral::rotunjeste(q.numar(QStringLiteral("totalvaloare")), 2) > 0)
        return;
    int idOriginal = 0;
    if (!q.esteNull(QStringLiteral("idprovenienta"))) {
        idOriginal = int(q.intreg(QStringLiteral("idprovenienta")));
    } else {
        // stored before the reversal kept the id: the series says nothing sure when the reversal was
        // numbered in another one, so only an exact match of an invoice proper counts
        if (q.esteNull(QStringLiteral("dataprovenienta"))) return;
        idOriginal =
            idOriginalFaraLegatura(int(q.intreg(QStringLiteral("idfurnizor"))), q.text(QStringLiteral("serie")),
                                   int(q.intreg(QStringLiteral("nrprovenienta"))),
                                   q.valoare(QStringLiteral("dataprovenienta")).toDate(), idFactura, db);
    }
    if (idOriginal <= 0) return;
    modInregistrare::schimbaIncasat(idOriginal, q.numar(QStringLiteral("total")), db);
}

}  // namespace modFacturi

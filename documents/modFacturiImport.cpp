#include "documents/modFacturiImport.h"

namespace modFacturiImport {

int getIDFacturaDin(qlonglong idImport, int idFurnizor, QSqlDatabase db) {
    return bd::scalar(db,
                      QStringLiteral("select first 1 id from facturi where idimport=? and idfurnizor=? order by id"),
                      {idImport, idFurnizor})
        .toInt();
}

bool ExistaFactura(qlonglong idImport, int idFurnizor, QSqlDatabase db) {
    return getIDFacturaDin(idImport, idFurnizor, db) != 0;
}

void refaTotaluriFactura(qlonglong idImport, int idFurnizor, QSqlDatabase db) {
    // The sums of each invoice's own lines, in one statement, rounded by the columns themselves; each product
    // through a double to six decimals, since six by six in the engine's integers overflow from 9,223,372.04 on.
    bd::executa(
        db,
        QStringLiteral("update facturi f set "
                       "totalvaloare=coalesce((select sum(cast(cast(fp.cantitate as double precision)*fp.pret as "
                       "numeric(18,6))) from facturiproduse fp "
                       "where fp.idfactura=f.id), 0), "
                       "totaltva=coalesce((select sum(fp.tva) from facturiproduse fp where fp.idfactura=f.id), 0) "
                       "where f.idimport=? and f.idfurnizor=?"),
        {idImport, idFurnizor});
}

}  // namespace modFacturiImport

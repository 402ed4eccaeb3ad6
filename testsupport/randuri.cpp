/*
 * Fills the test database with small rows through parameterized inserts that return the new id,
 * and can make one column unreachable for a while. The inserts stand alone, apart from the firm's
 * id that clients and series refer to. The column guard works by scope: its constructor records
 * and switches off the indexes in the way and renames the column, and its destructor undoes both
 * in the reverse order.
 */
#include "testsupport/randuri.h"
#include "core/bazadate.h"

namespace randuri {

int firma(const QString& denumire, const QString& cif, const QString& serieFacturi) {
    // An empty cif is built from the name: firma("Alfa") stores "Alfa-CIF" and the series AB, ABP,
    // ABA and ABC.
    return int(bd::insereaza(
        QStringLiteral("insert into furnizori(denumire,cif,nrregcom,sediu,platitortva,seriefacturi,serieproforme,"
                       "serieavize,seriechitante) values (?,?,'J1','Sediu',1,?,?,?,?) returning id"),
        {denumire, cif.isEmpty() ? denumire + QStringLiteral("-CIF") : cif, serieFacturi, serieFacturi + 'P',
         serieFacturi + 'A', serieFacturi + 'C'}));
}

int client(const QString& denumire, const QVariant& idFurnizor) {
    return int(bd::insereaza(QStringLiteral("insert into clienti(denumire,idfurnizor) values (?,?) returning id"),
                             {denumire, idFurnizor}));
}

int serie(int idFurnizor, const QString& s, int tipDocument) {
    return int(bd::insereaza(QStringLiteral("insert into serii(id,serie,tipdocument,idfurnizor) "
                                            "values (gen_id(GEN_SERII_ID,1),?,?,?) returning id"),
                             {s, tipDocument, idFurnizor}));
}

int utilizator(const QString& numeUtilizator, const QString& parolaStocata) {
    return int(bd::insereaza(QStringLiteral("insert into utilizatori(id,numeutilizator,parola) "
                                            "values (gen_id(GEN_UTILIZATORI_ID,1),?,?) returning id"),
                             {numeUtilizator, parolaStocata}));
}

int numara(const QString& sql, const QVariantList& valori) { return bd::scalar(sql, valori).toInt(); }

ColoanaLipsa::ColoanaLipsa(const QString& tabel, const QString& coloana) : tabel_(tabel), coloana_(coloana) {
    {
        // Only indexes active now are listed, so the destructor does not switch on one that was
        // already inactive. The catalog keeps unquoted names in upper case, hence upper(?). The
        // block ends the query before the alter statements start.
        bd::Interogare q(QStringLiteral("select trim(i.rdb$index_name) as nume from rdb$indices i where "
                                        "i.rdb$relation_name=upper(?) and i.rdb$expression_source is not null and "
                                        "coalesce(i.rdb$index_inactive, 0)=0 and exists (select 1 from "
                                        "rdb$dependencies d where d.rdb$dependent_name=i.rdb$index_name and "
                                        "d.rdb$depended_on_name=i.rdb$relation_name and d.rdb$field_name=upper(?))"),
                         {tabel, coloana});
        while (q.next()) indexuri_ << q.text(QStringLiteral("nume"));
    }
    for (const QString& n : indexuri_) bd::executa(QStringLiteral("alter index %1 inactive").arg(n));
    bd::executa(QStringLiteral("alter table %1 alter column %2 to x_%2").arg(tabel, coloana));
}

ColoanaLipsa::~ColoanaLipsa() {
    // The name comes back first, because the index expressions refer to the column by it;
    // activating an index then rebuilds it from the table's rows.
    bd::executa(QStringLiteral("alter table %1 alter column x_%2 to %2").arg(tabel_, coloana_));
    for (const QString& n : indexuri_) bd::executa(QStringLiteral("alter index %1 active").arg(n));
}

}  // namespace randuri

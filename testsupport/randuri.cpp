#include "testsupport/randuri.h"
#include "core/bazadate.h"

namespace randuri {

int firma(const QString& denumire, const QString& cif, const QString& serieFacturi) {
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
    QStringList nume;
    {
        bd::Interogare q(QStringLiteral("select trim(rdb$index_name) as nume, rdb$unique_flag as unic, "
                                        "rdb$expression_source as expresie from rdb$indices where "
                                        "rdb$relation_name=upper(?) and rdb$expression_source is not null"),
                         {tabel});
        while (q.next()) {
            nume << q.text(QStringLiteral("nume"));
            indexuri_ << QStringLiteral("create %1index %2 on %3 computed by %4")
                             .arg(q.intreg(QStringLiteral("unic")) == 1 ? QStringLiteral("unique ") : QString(),
                                  nume.last(), tabel, q.text(QStringLiteral("expresie")));
        }
    }
    for (const QString& n : nume) bd::executa(QStringLiteral("drop index ") + n);
    bd::executa(QStringLiteral("alter table %1 alter column %2 to x_%2").arg(tabel, coloana));
}

ColoanaLipsa::~ColoanaLipsa() {
    bd::executa(QStringLiteral("alter table %1 alter column x_%2 to %2").arg(tabel_, coloana_));
    for (const QString& sql : indexuri_) bd::executa(sql);
}

}  // namespace randuri

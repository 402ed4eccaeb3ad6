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

}  // namespace randuri

#include "partners/modSerii.h"
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/numerotare.h"

namespace modSerii {

namespace {

bool esteNesalvat(int idFurnizor) { return idFurnizor <= 0; }

void verificaTip(int tip) {
    if (tip != CodTipSerie::Chitante && tip != CodTipSerie::Facturi && tip != CodTipSerie::Proforme &&
        tip != CodTipSerie::Avize)
        throw Eroare(5, QStringLiteral("Tip de serie necunoscut: ") + QString::number(tip));
}

// The documents of a kind that carry its series, as a condition on facturi.
QString conditieDocumente(int tip) {
    return QStringLiteral(" and ") + numerotare::conditie(numerotare::dupaSerie(tip));
}

// Column names only from the fixed list of the code sets.
QString coloanaCurenta(int tip) {
    verificaTip(tip);
    return CodTipSerie::coloanaSerie(tip);
}

// The unique key of serii refused the row: another workstation stored the same series first (or is
// storing it right now).
bool esteSerieDublata(const EroareBd& e) {
    const QString t = e.descriere.toLower();
    return e.numar == -803 || e.numar == -913 || t.contains(QLatin1String("duplicate value")) ||
           t.contains(QLatin1String("lock conflict")) || t.contains(QLatin1String("ux_serii_furnizor_tip_serie"));
}

}  // namespace

SeriiNesalvate& seriiNesalvate() {
    static SeriiNesalvate s;
    return s;
}

int nrSeriiNesalvate(int tipDocument) {
    if (tipDocument < 0 || tipDocument > 5) return 0;
    return int(seriiNesalvate().serii[tipDocument].size());
}

QString serieCurentaNesalvata(int tipDocument) {
    if (tipDocument < 0 || tipDocument > 5) return {};
    return seriiNesalvate().curenta[tipDocument];
}

void golesteSeriiNesalvate() { seriiNesalvate() = SeriiNesalvate{}; }

bool existaSerie(int idFurnizor, int tipDocument, const QString& serie) {
    verificaTip(tipDocument);
    if (esteNesalvat(idFurnizor)) return seriiNesalvate().serii[tipDocument].contains(serie);
    return bd::scalar(QStringLiteral("select first 1 id from serii where idfurnizor=? and tipdocument=? and serie=?"),
                      {idFurnizor, tipDocument, serie})
        .isValid();
}

bool adaugaSerie(int idFurnizor, const QString& serie, int tipDocument) {
    verificaTip(tipDocument);
    if (serie.isEmpty() || existaSerie(idFurnizor, tipDocument, serie)) return false;
    if (esteNesalvat(idFurnizor)) {
        QStringList& lista = seriiNesalvate().serii[tipDocument];
        if (lista.size() >= maxSeriiNesalvate)
            throw Eroare(0, QStringLiteral("Se pot defini cel mult %1 serii de acelasi tip inainte de salvarea "
                                           "furnizorului. Salvati furnizorul si apoi adaugati seria.")
                                .arg(maxSeriiNesalvate));
        lista.append(serie);
        return true;
    }
    try {
        bd::executa(
            QStringLiteral("insert into serii(id,serie,tipdocument,idfurnizor) values (gen_id(GEN_SERII_ID,1),?,?,?)"),
            {serie, tipDocument, idFurnizor});
    } catch (const EroareBd& e) {
        if (esteSerieDublata(e)) return false;
        throw;
    }
    return true;
}

bool esteSerieFolosita(int idFurnizor, const QString& serie, int tipDocument) {
    verificaTip(tipDocument);
    if (esteNesalvat(idFurnizor)) return false;
    const QString sql = tipDocument == CodTipSerie::Chitante
                            ? QStringLiteral("select first 1 id from chitante where idfurnizor=? and serie=?")
                            : QStringLiteral("select first 1 id from facturi where idfurnizor=?") +
                                  conditieDocumente(tipDocument) + QStringLiteral(" and serie=?");
    return bd::scalar(sql, {idFurnizor, serie}).isValid();
}

bool stergeSerie(int idFurnizor, const QString& serie, int tipDocument) {
    if (esteSerieFolosita(idFurnizor, serie, tipDocument)) return false;
    if (esteNesalvat(idFurnizor)) {
        seriiNesalvate().serii[tipDocument].removeOne(serie);
        return true;
    }
    bd::executa(QStringLiteral("delete from serii where idfurnizor=? and serie=? and tipdocument=?"),
                {idFurnizor, serie, tipDocument});
    return true;
}

void seteazaSerieImplicita(int idFurnizor, const QString& serie, int tipDocument) {
    const QString coloana = coloanaCurenta(tipDocument);
    if (esteNesalvat(idFurnizor)) {
        seriiNesalvate().curenta[tipDocument] = serie;
        return;
    }
    bd::executa(QStringLiteral("update furnizori set %1=? where id=?").arg(coloana), {serie, idFurnizor});
}

QString getSerieImplicita(int idFurnizor, int tipDocument) {
    const QString coloana = coloanaCurenta(tipDocument);
    if (esteNesalvat(idFurnizor)) return seriiNesalvate().curenta[tipDocument];
    return bd::scalar(QStringLiteral("select %1 from furnizori where id=?").arg(coloana), {idFurnizor}).toString();
}

bool redenumesteSerie(int idFurnizor, const QString& serieVeche, const QString& serieNoua, int tipDocument) {
    verificaTip(tipDocument);
    const bool eraCurenta = getSerieImplicita(idFurnizor, tipDocument) == serieVeche;
    if (esteNesalvat(idFurnizor)) {
        for (QString& s : seriiNesalvate().serii[tipDocument])
            if (s == serieVeche) s = serieNoua;
        if (eraCurenta) seteazaSerieImplicita(idFurnizor, serieNoua, tipDocument);
        return true;
    }
    bd::Tranzactie t;
    if (tipDocument == CodTipSerie::Chitante)
        bd::executa(QStringLiteral("update chitante set serie=? where serie=? and idfurnizor=?"),
                    {serieNoua, serieVeche, idFurnizor});
    else
        bd::executa(QStringLiteral("update facturi set serie=? where serie=? and idfurnizor=?") +
                        conditieDocumente(tipDocument),
                    {serieNoua, serieVeche, idFurnizor});
    try {
        bd::executa(QStringLiteral("update serii set serie=? where serie=? and idfurnizor=? and tipdocument=?"),
                    {serieNoua, serieVeche, idFurnizor, tipDocument});
    } catch (const EroareBd& e) {
        if (esteSerieDublata(e)) return false;  // the documents go back with the transaction
        throw;
    }
    // the current series follows the rename in the same transaction
    if (eraCurenta) seteazaSerieImplicita(idFurnizor, serieNoua, tipDocument);
    t.commit();
    return true;
}

QStringList listaSerii(int idFurnizor, int tipDocument) {
    verificaTip(tipDocument);
    if (esteNesalvat(idFurnizor)) return seriiNesalvate().serii[tipDocument];
    QStringList rez;
    bd::Interogare q(QStringLiteral("select serie from serii where idfurnizor=? and tipdocument=? order by serie"),
                     {idFurnizor, tipDocument});
    while (q.next()) rez.append(q.text(QStringLiteral("serie")));
    return rez;
}

void salveazaSeriiNesalvate(int idFurnizor) {
    const SeriiNesalvate copie = seriiNesalvate();
    for (int tip = 0; tip <= 5; ++tip)
        for (const QString& s : copie.serii[tip]) adaugaSerie(idFurnizor, s, tip);
}

}  // namespace modSerii

#include "catalogue/modStoc.h"
#include <QHash>
#include <algorithm>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/numere.h"

namespace modStoc {

namespace {

// Numbers reach NUMERIC(18,6) columns as exact decimal text, never through a double's binary form.
const QString N = QStringLiteral("cast(cast(? as varchar(40)) as numeric(18,6))");
QString t6(double v) { return modGeneral::formateazaNumar(v, 6); }
int zecimaleValide(int z) { return std::clamp(z, 0, 6); }

// The price pair of a lot, compared at the decimals its prices were stored with.
QString conditiePereche(QVariantList& valori, double pretAchizitie, double pretStoc, int zecimale) {
    const int z = zecimaleValide(zecimale);
    valori << z << modGeneral::formateazaNumar(pretAchizitie, z) << z << modGeneral::formateazaNumar(pretStoc, z);
    return QStringLiteral(" and round(pretachizitie, cast(? as smallint))=") + N +
           QStringLiteral(" and round(pretstoc, cast(? as smallint))=") + N;
}

// Quantities left over by floating subtraction below the column's precision count as nothing.
bool ramas(double q) { return modGeneral::rotunjeste(q, 6) > 0; }

LotStoc lotDinRand(const bd::Interogare& q) {
    LotStoc l;
    l.cantitate = q.numar(QStringLiteral("cantitate"));
    l.pretAchizitie = q.numar(QStringLiteral("pretachizitie"));
    l.pretStoc = q.numar(QStringLiteral("pretstoc"));
    l.produs = modProduse::getDateProdus(int(q.intreg(QStringLiteral("idprodus"))));
    l.tva = l.produs.cotaTVA * l.pretStoc / 100;
    return l;
}

int& registrariDeschise() {
    static int n = 0;
    return n;
}

void insereazaLot(int idGestiune, double cantitate, const LotStoc& lot) {
    const double tva = esteGestiuneCuTVA(idGestiune) ? lot.tva : 0.0;
    bd::executa(
        QStringLiteral(
            "insert into stoc(id, idgestiune, cantitate, pretstoc, pretachizitie, dataintrare, idprodus, tva) "
            "values (gen_id(gen_stoc_id,1), ?, ") +
            N + QStringLiteral(", ") + N + QStringLiteral(", ") + N + QStringLiteral(", ?, ?, ") + N +
            QStringLiteral(")"),
        {idGestiune, t6(cantitate), t6(lot.pretStoc), t6(lot.pretAchizitie), ceas::azi(), lot.produs.id, t6(tva)});
}

QString numeProdus(const LotStoc& lot) {
    return lot.produs.denumire.isEmpty() ? QStringLiteral("id %1").arg(lot.produs.id) : lot.produs.denumire;
}

}  // namespace

QList<GestiuneFurnizor> getGestiuniFurnizor(int idFurnizor) {
    QList<GestiuneFurnizor> lista;
    bd::Interogare q(QStringLiteral("select id,denumire from gestiuni where idfurnizor=? order by id"), {idFurnizor});
    while (q.next()) lista.append({int(q.intreg(QStringLiteral("id"))), q.text(QStringLiteral("denumire"))});
    return lista;
}

GestiuneFurnizor getGestiuneFactura(int idFactura) {
    bd::Interogare q(
        QStringLiteral(
            "select f.idgestiune, g.denumire from facturi f join gestiuni g on f.idgestiune=g.id where f.id=?"),
        {idFactura});
    if (!q.next()) return {};
    return {int(q.intreg(QStringLiteral("idgestiune"))), q.text(QStringLiteral("denumire"))};
}

bool esteGestiuneCuTVA(int idGestiune) {
    bd::Interogare q(QStringLiteral("select tip from gestiuni where id=?"), {idGestiune});
    return q.next() && !q.esteNull(QStringLiteral("tip")) && q.intreg(QStringLiteral("tip")) == 2;
}

double getCantitateStoc(const LinieStoc& linie, int idGestiune) {
    return bd::scalar(QStringLiteral("select sum(cantitate) from stoc where idgestiune=? and idprodus=?"),
                      {idGestiune, linie.idProdus})
        .toDouble();
}

double getPretAchizitieMinim(const LinieStoc& linie, int idGestiune) {
    return bd::scalar(QStringLiteral("select min(pretachizitie) from stoc where idgestiune=? and idprodus=?"),
                      {idGestiune, linie.idProdus})
        .toDouble();
}

int getNumarPreturiStoc(const LinieStoc& linie, int idGestiune) {
    return bd::scalar(QStringLiteral("select count(distinct pretstoc) from stoc where idprodus=? and idgestiune=?"),
                      {linie.idProdus, idGestiune})
        .toInt();
}

bool existaLot(int idProdus, int idGestiune, double pretAchizitie, double pretStoc, int zecimale) {
    return getIdLot(idProdus, idGestiune, pretAchizitie, pretStoc, true, zecimale) >= 0;
}

int getIdLot(int idProdus, int idGestiune, double pretAchizitie, double pretStoc, bool crescator, int zecimale) {
    QVariantList valori{idProdus, idGestiune};
    const QString pereche = conditiePereche(valori, pretAchizitie, pretStoc, zecimale);
    bd::Interogare q(QStringLiteral("select first 1 id from stoc where idprodus=? and idgestiune=?") + pereche +
                         (crescator ? QStringLiteral(" order by dataintrare asc, id asc")
                                    : QStringLiteral(" order by dataintrare desc, id desc")),
                     valori);
    return q.next() ? int(q.intreg(QStringLiteral("id"))) : -1;
}

QString verificaStocInsuficient(const QList<LinieStoc>& linii, double& disponibil) {
    for (const LinieStoc& l : linii) {
        const double stoc = getCantitateStoc(l, l.idGestiune);
        if (modGeneral::rotunjeste(stoc - l.cantitate, 6) < 0) {
            disponibil = stoc;
            return modProduse::getDateProdus(l.idProdus).denumire;
        }
    }
    return {};
}

bool suntGestiuniDiferite(const QList<int>& iduri, int numar) {
    std::optional<qlonglong> prima;
    for (int i = 1; i <= numar && i < iduri.size(); ++i) {
        bd::Interogare q(QStringLiteral("select idgestiune from facturi where id=?"), {iduri[i]});
        if (!q.next()) continue;
        const qlonglong g = q.esteNull(QStringLiteral("idgestiune")) ? -1 : q.intreg(QStringLiteral("idgestiune"));
        if (!prima)
            prima = g;
        else if (*prima != g)
            return true;
    }
    return false;
}

void grupeazaProduse(QList<LinieStoc>& linii) {
    QList<LinieStoc> grupate;
    for (const LinieStoc& l : linii) {
        const int i = cautaProdusInLinii(l, grupate);
        if (i >= 0)
            grupate[i].cantitate += l.cantitate;
        else
            grupate.append(l);
    }
    linii = grupate;
}

int cautaProdusInLinii(const LinieStoc& linie, const QList<LinieStoc>& linii) {
    for (qsizetype i = 0; i < linii.size(); ++i)
        if (linii[i].idProdus == linie.idProdus) return int(i);
    return -1;
}

QList<LinieStoc> getLiniiStocFactura(int idFactura) {
    const int gestiune = getGestiuneFactura(idFactura).id;
    QList<LinieStoc> linii;
    bd::Interogare q(
        QStringLiteral(
            "select codprodus, cantitate from facturiproduse where idfactura=? and tipprodus=1 order by nrcrt, id"),
        {idFactura});
    while (q.next()) {
        LinieStoc l;
        l.idProdus = modProduse::getDateProdusDupaCod(q.text(QStringLiteral("codprodus"))).id;
        l.cantitate = q.numar(QStringLiteral("cantitate"));
        l.idGestiune = gestiune;
        linii.append(l);
    }
    grupeazaProduse(linii);
    return linii;
}

QList<LotStoc> getLoturiFactura(int idFactura) {
    QList<LotStoc> loturi;
    bd::Interogare q(QStringLiteral("select s.*, f.precizie as preciziefactura from facturiprodusestoc s "
                                    "left join facturi f on f.id=s.idfactura where s.idfactura=? order by s.id"),
                     {idFactura});
    while (q.next()) {
        LotStoc l = lotDinRand(q);
        // the registration stored these prices at the document's price decimals
        l.zecimale = q.esteNull(QStringLiteral("preciziefactura"))
                         ? 6
                         : zecimaleValide(int(q.intreg(QStringLiteral("preciziefactura"))));
        loturi.append(l);
    }
    return loturi;
}

QList<LinieStoc> transformaLoturiInLinii(const QList<LotStoc>& loturi, int idGestiune) {
    QList<LinieStoc> linii;
    for (const LotStoc& l : loturi) linii.append({l.produs.id, l.cantitate, idGestiune});
    return linii;
}

void concateneazaLoturi(const QList<LotStoc>& sursa, QList<LotStoc>& destinatie) { destinatie.append(sursa); }

QList<LotStoc> getLoturiProdus(const LinieStoc& linie, bool crescator, double pretAchizitie, double pretStoc,
                               bool dupaData) {
    QVariantList valori{linie.idGestiune, linie.idProdus};
    QString sql = QStringLiteral("select * from stoc where idgestiune=? and idprodus=?");
    if (pretAchizitie > 0 && pretStoc > 0) sql += conditiePereche(valori, pretAchizitie, pretStoc, 6);
    const QString sens = crescator ? QStringLiteral(" asc") : QStringLiteral(" desc");
    sql += QStringLiteral(" order by ") + (dupaData ? QStringLiteral("dataintrare, ") : QString()) +
           QStringLiteral("pretstoc") + sens + QStringLiteral(", id");
    QList<LotStoc> loturi;
    bd::Interogare q(sql, valori);
    while (q.next()) {
        LotStoc l = lotDinRand(q);
        l.id = int(q.intreg(QStringLiteral("id")));
        loturi.append(l);
    }
    if (loturi.isEmpty()) {
        LotStoc l = getLotImplicit(linie.idProdus, linie.idGestiune);
        l.cantitate = linie.cantitate;
        loturi.append(l);
    }
    return loturi;
}

QList<LotStoc> getLoturiProdusDinLista(const QList<LotStoc>& loturi, const LinieStoc& linie) {
    QList<LotStoc> r;
    for (const LotStoc& l : loturi)
        if (l.produs.id == linie.idProdus) r.append(l);
    std::stable_sort(r.begin(), r.end(), [](const LotStoc& a, const LotStoc& b) { return a.pretStoc < b.pretStoc; });
    return r;
}

bool getPretIntrareNir(int idProdus, int idGestiune, LotStoc& lot) {
    bd::Interogare q(
        QStringLiteral("select first 1 n.id, fp.pret as pretachizitie, np.pretiesire*np.cotatvaintrare/100 as tva, "
                       "np.pretiesire+np.pretiesire*np.cotatvaintrare/100 as pretstoc from nir n "
                       "inner join nirproduse np on n.id=np.idnir inner join facturiproduse fp on np.idprodus=fp.id "
                       "inner join produse p on p.cod=fp.codprodus where p.id=? and n.idgestiune=? order by 1 desc"),
        {idProdus, idGestiune});
    if (!q.next()) return false;
    lot.pretAchizitie = q.numar(QStringLiteral("pretachizitie"));
    lot.pretStoc = q.numar(QStringLiteral("pretstoc"));
    lot.tva = q.numar(QStringLiteral("tva"));
    return true;
}

bool getPretIntrareStocInitial(int idProdus, int idGestiune, LotStoc& lot) {
    bd::Interogare q(
        QStringLiteral(
            "select first 1 id, pretachizitie, pretstoc, tva from stocinitial where idprodus=? and idgestiune=? "
            "order by 1 desc"),
        {idProdus, idGestiune});
    if (!q.next()) return false;
    lot.pretAchizitie = q.numar(QStringLiteral("pretachizitie"));
    lot.pretStoc = q.numar(QStringLiteral("pretstoc"));
    lot.tva = q.numar(QStringLiteral("tva"));
    return true;
}

LotStoc getLotImplicit(int idProdus, int idGestiune) {
    LotStoc l;
    l.produs = modProduse::getDateProdus(idProdus);
    if (!getPretIntrareNir(idProdus, idGestiune, l)) getPretIntrareStocInitial(idProdus, idGestiune, l);
    return l;
}

void iaDinLoturi(const QList<LotStoc>& disponibile, double cantitate, QList<LotStoc>& loturi) {
    double rest = cantitate;
    for (const LotStoc& lot : disponibile) {
        if (rest == 0) break;
        LotStoc iesire = lot;
        if (rest > lot.cantitate) {
            rest -= lot.cantitate;
        } else {
            iesire.cantitate = rest;
            rest = 0;
        }
        loturi.append(iesire);
    }
    if (ramas(rest))
        throw EroareStoc(QStringLiteral("Stoc insuficient pentru produsul %1: lipsesc %2")
                             .arg(disponibile.isEmpty() ? QString() : numeProdus(disponibile.first()),
                                  modGeneral::formateazaNumar(rest, 6)));
}

// Oldest lot first, as getLoturiProdus orders them, with the rows read by position: a read by column
// name makes the driver describe every column of the statement again, which made a 50-line invoice wait.
void alocaLoturi(const QList<LinieStoc>& linii, QList<LotStoc>& loturi) {
    QHash<int, modProduse::DateProdus> produse;
    const auto produs = [&](int id) {
        auto it = produse.find(id);
        if (it != produse.end()) return *it;
        modProduse::DateProdus p;
        p.id = -1;
        bd::Interogare q(
            QStringLiteral("select id, denumire, cod, um, pret, idmoneda, cotatva, idexplicatietva, tip, procenttaxa "
                           "from produse where id=?"),
            {id});
        if (q.next()) {
            p.id = q.valoare(0).toInt();
            p.denumire = q.valoare(1).toString();
            p.cod = q.valoare(2).toString();
            p.um = q.valoare(3).toString();
            p.pret = q.valoare(4).toDouble();
            p.idmoneda = q.valoare(5).toInt();
            p.cotaTVA = q.valoare(6).toDouble();
            p.idexplicatieTVA = q.valoare(7).isNull() ? qint16(-1) : qint16(q.valoare(7).toInt());
            p.tip = qint16(q.valoare(8).toInt());
            p.procentTaxa = q.valoare(9).toDouble();
        }
        return *produse.insert(id, p);
    };
    for (const LinieStoc& linie : linii) {
        if (necesitaAlegereExplicita(linie)) continue;
        const double rest = linie.cantitate;
        const bool crescator = rest <= 0;
        QList<LotStoc> disponibile;
        {
            bd::Interogare q(
                QStringLiteral(
                    "select id, cantitate, pretachizitie, pretstoc from stoc where idgestiune=? and idprodus=? "
                    "order by dataintrare, pretstoc ") +
                    (crescator ? QStringLiteral("asc") : QStringLiteral("desc")) + QStringLiteral(", id"),
                {linie.idGestiune, linie.idProdus});
            while (q.next()) {
                LotStoc l;
                l.id = q.valoare(0).toInt();
                l.cantitate = q.valoare(1).toDouble();
                l.pretAchizitie = q.valoare(2).toDouble();
                l.pretStoc = q.valoare(3).toDouble();
                l.produs = produs(linie.idProdus);
                l.tva = l.produs.cotaTVA * l.pretStoc / 100;
                disponibile.append(l);
            }
        }
        if (disponibile.isEmpty()) {
            LotStoc l = getLotImplicit(linie.idProdus, linie.idGestiune);
            l.cantitate = linie.cantitate;
            disponibile.append(l);
        }
        iaDinLoturi(disponibile, rest, loturi);
    }
}

bool necesitaAlegereExplicita(const LinieStoc& linie) {
    if (!InregistrareStoc::deschisa()) return false;
    return cautaProdusInLinii(linie, produseDeAles()) >= 0;
}

void alocaLoturiExplicit(const LinieStoc& linie, double pretAchizitie, double pretStoc, QList<LotStoc>& loturi) {
    double rest = linie.cantitate;
    if (rest == 0) return;
    for (const LotStoc& lot : getLoturiProdus(linie, false, pretAchizitie, pretStoc, false)) {
        if (rest == 0) break;
        LotStoc iesire = lot;
        if (rest > lot.cantitate) {
            rest -= lot.cantitate;
        } else {
            iesire.cantitate = rest;
            rest = 0;
        }
        loturi.append(iesire);
    }
}

void cautaProdusePreturiMultiple(const QList<LinieStoc>& linii) {
    produseDeAles().clear();
    for (const LinieStoc& l : linii)
        if (getNumarPreturiStoc(l, l.idGestiune) > 1) produseDeAles().append(l);
}

void aplicaMiscareStoc(QList<LotStoc>& loturi, int idGestiune, bool scade) {
    for (LotStoc& lot : loturi) {
        if (!scade) {
            reintroduceLot(lot, idGestiune);
        } else if (lot.id >= 1) {
            // a row never goes below zero: a lot another workstation emptied meanwhile is a shortfall
            const int n = bd::executa(QStringLiteral("update stoc set cantitate=cantitate-") + N +
                                          QStringLiteral(" where id=? and (cantitate>=") + N + QStringLiteral(" or ") +
                                          N + QStringLiteral("<=0)"),
                                      {t6(lot.cantitate), lot.id, t6(lot.cantitate), t6(lot.cantitate)});
            if (n != 1)
                throw EroareStoc(
                    QStringLiteral("Stoc insuficient pentru produsul %1 in lotul %2").arg(numeProdus(lot)).arg(lot.id));
        } else if (lot.cantitate >= 0) {
            scadeStocDupaPret(lot, idGestiune);
        } else {
            lot.cantitate = -lot.cantitate;
            reintroduceLot(lot, idGestiune);
        }
    }
    bd::executa(QStringLiteral("delete from stoc where cantitate=0"));
}

void scadeStocDupaPret(LotStoc& lot, int idGestiune) {
    QVariantList valori{lot.produs.id, idGestiune};
    const QString pereche = conditiePereche(valori, lot.pretAchizitie, lot.pretStoc, lot.zecimale);
    QList<std::pair<int, double>> randuri;
    {
        bd::Interogare q(QStringLiteral("select id, cantitate from stoc where idprodus=? and idgestiune=?") + pereche +
                             QStringLiteral(" order by dataintrare, id"),
                         valori);
        while (q.next()) randuri.append({int(q.intreg(QStringLiteral("id"))), q.numar(QStringLiteral("cantitate"))});
    }
    for (const auto& [id, cantitate] : randuri) {
        if (!ramas(lot.cantitate)) break;
        if (cantitate <= 0) continue;
        const double luat = cantitate >= lot.cantitate ? lot.cantitate : cantitate;
        bd::executa(QStringLiteral("update stoc set cantitate=cantitate-") + N + QStringLiteral(" where id=?"),
                    {t6(luat), id});
        lot.cantitate = cantitate >= lot.cantitate ? 0 : lot.cantitate - luat;
    }
    if (ramas(lot.cantitate))
        throw EroareStoc(QStringLiteral("Stoc insuficient pentru produsul %1: lipsesc %2")
                             .arg(numeProdus(lot), modGeneral::formateazaNumar(lot.cantitate, 6)));
    lot.cantitate = 0;
}

void reintroduceLot(LotStoc& lot, int idGestiune) {
    if (lot.cantitate <= 0) {
        lot.cantitate = -lot.cantitate;
        scadeStocDupaPret(lot, idGestiune);
        return;
    }
    const int id = getIdLot(lot.produs.id, idGestiune, lot.pretAchizitie, lot.pretStoc, false, lot.zecimale);
    if (id >= 0)
        bd::executa(QStringLiteral("update stoc set cantitate=cantitate+") + N + QStringLiteral(" where id=?"),
                    {t6(lot.cantitate), id});
    else
        insereazaLot(idGestiune, lot.cantitate, lot);
}

void reintroduceInStoc(QList<LotStoc>& loturi, const QList<LinieStoc>& linii, int idGestiune) {
    QList<LotStoc> rezultat;
    for (const LinieStoc& linie : linii) {
        double rest = std::abs(linie.cantitate);
        for (LotStoc lot : getLoturiProdusDinLista(loturi, linie)) {
            if (!ramas(rest)) break;
            const double q = modGeneral::minimReal(lot.cantitate, rest);
            if (q <= 0) continue;
            const int id = getIdLot(lot.produs.id, idGestiune, lot.pretAchizitie, lot.pretStoc, false, lot.zecimale);
            if (id >= 0)
                bd::executa(QStringLiteral("update stoc set cantitate=cantitate+") + N + QStringLiteral(" where id=?"),
                            {t6(q), id});
            else
                insereazaLot(idGestiune, q, lot);  // a VAT warehouse keeps the lot's VAT
            lot.cantitate = q;
            rest = modGeneral::maximReal(rest - q, 0);
            rezultat.append(lot);
        }
    }
    loturi = rezultat;
}

QList<LinieStoc>& produseDeAles() {
    static QList<LinieStoc> l;
    return l;
}
QList<LotStoc>& loturiAlese() {
    static QList<LotStoc> l;
    return l;
}
QList<LotStoc>& loturiDocumentInitial() {
    static QList<LotStoc> l;
    return l;
}

InregistrareStoc::InregistrareStoc() {
    produseDeAles().clear();
    loturiAlese().clear();
    ++registrariDeschise();
}

InregistrareStoc::~InregistrareStoc() {
    --registrariDeschise();
    produseDeAles().clear();
    loturiAlese().clear();
}

bool InregistrareStoc::deschisa() { return registrariDeschise() > 0; }

}  // namespace modStoc

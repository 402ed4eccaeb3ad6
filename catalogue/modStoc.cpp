/*
 * Reads, allocates and moves the rows of table stoc, each a quantity of one product in one
 * warehouse at a purchase price and a stock price. Document lines become LinieStoc, loturiProdus
 * finds the lots for them, iaDinOrdine cuts the wanted quantity across those lots, and
 * aplicaMiscareStoc writes the result. A discharge uses the row itself when the lot carries its
 * id; otherwise, like a return, it finds rows by the price pair from conditiePereche. The sign of
 * a quantity steers the direction: a negative discharge gives back, a negative return takes out.
 * The movements may change the lots passed to them.
 */
#include "catalogue/modStoc.h"
#include <QHash>
#include <algorithm>
#include <numeric>
#include <utility>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/numere.h"

namespace modStoc {

namespace {

// Numbers reach NUMERIC(18,6) columns as exact decimal text, never through a double's binary form.
const QString N = QStringLiteral("cast(cast(? as varchar(40)) as numeric(18,6))");
QString t6(double v) { return modGeneral::formateazaNumar(v, 6); }
// Keeps the rounding within the six decimals of the numeric casts: 8 becomes 6 and -1 becomes 0.
int zecimaleValide(int z) { return std::clamp(z, 0, 6); }

// The price pair of a lot, compared at the decimals its prices were stored with.
QString conditiePereche(QVariantList& valori, double pretAchizitie, double pretStoc, int zecimale) {
    // Both sides are brought to the same decimals. With 2, a stored 12.341200 matches a lot price
    // of 12.34; with 6 it would not.
    const int z = zecimaleValide(zecimale);
    // Four values are appended in the order of the four placeholders below, so the returned text
    // must follow directly after the placeholders whose values are already in `valori`.
    valori << z << modGeneral::formateazaNumar(pretAchizitie, z) << z << modGeneral::formateazaNumar(pretStoc, z);
    return QStringLiteral(" and round(pretachizitie, cast(? as smallint))=") + N +
           QStringLiteral(" and round(pretstoc, cast(? as smallint))=") + N;
}

// Quantities left over by floating subtraction below the column's precision count as nothing.
bool ramas(double q) { return modGeneral::rotunjeste(q, 6) > 0; }

// The products of one call's lots, read once each and by position: a read by column name makes the
// driver describe every column of the statement again, which made a 50-line invoice wait.
class Produse {
public:
    explicit Produse(QSqlDatabase db) : db_(db) {}
    // A product that is not found is kept too, with id -1 and empty fields, so a missing id costs
    // one query for the life of the object.
    modProduse::DateProdus operator()(int id) {
        auto it = citite_.find(id);
        if (it != citite_.end()) return *it;
        modProduse::DateProdus p;
        p.id = -1;
        // The column order here is the contract for the positions 0 to 9 read below; a column
        // added in the middle shifts all those after it.
        bd::Interogare q(db_,
                         QStringLiteral("select id, denumire, cod, um, pret, idmoneda, cotatva, idexplicatietva, "
                                        "tip, procenttaxa from produse where id=?"),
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
        return *citite_.insert(id, p);
    }

private:
    QSqlDatabase db_;
    QHash<int, modProduse::DateProdus> citite_;
};

// Needs a query whose columns carry these four names. The lot's id stays 0, even if the row has an
// id of its own, so later movements look for its stock by price pair.
LotStoc lotDinRand(const bd::Interogare& q, Produse& produse) {
    LotStoc l;
    l.cantitate = q.numar(QStringLiteral("cantitate"));
    l.pretAchizitie = q.numar(QStringLiteral("pretachizitie"));
    l.pretStoc = q.numar(QStringLiteral("pretstoc"));
    l.produs = produse(int(q.intreg(QStringLiteral("idprodus"))));
    // VAT per unit from the product's current rate, not from the row: a rate of 19 on a stock
    // price of 50 gives 9.5.
    l.tva = l.produs.cotaTVA * l.pretStoc / 100;
    return l;
}

// A product's id by its code; -1 when the code is empty or no product has it.
int idDupaCod(const QString& cod, QSqlDatabase db) {
    if (cod.isEmpty()) return -1;
    const QVariant id = bd::scalar(db, QStringLiteral("select id from produse where cod=?"), {cod});
    return id.isValid() && !id.isNull() ? id.toInt() : -1;
}

// Takes up to `cantitate` from `disponibile` in their order, appending what goes out of each lot to
// `loturi`; returns what they could not cover.
double iaDinOrdine(const QList<LotStoc>& disponibile, double cantitate, QList<LotStoc>& loturi) {
    // With lots of 5 and 3, asking 7 appends 5 and 2 and returns 0; asking 10 appends 5 and 3 and
    // returns 2.
    double rest = cantitate;
    for (const LotStoc& lot : disponibile) {
        if (rest == 0) break;
        LotStoc iesire = lot;
        // A negative quantity is not above a lot that holds stock, so it goes whole to that first
        // lot as a negative amount and the loop ends: a reversal is not split.
        if (rest > lot.cantitate) {
            rest -= lot.cantitate;
        } else {
            iesire.cantitate = rest;
            rest = 0;
        }
        loturi.append(iesire);
    }
    return rest;
}

// The quantity comes from the argument, not from lot.cantitate, because reintroduceInStoc may give
// back only part of a lot.
void insereazaLot(int idGestiune, double cantitate, const LotStoc& lot, QSqlDatabase db) {
    // Outside a VAT warehouse the row is stored with zero VAT, whatever the lot carries.
    const double tva = esteGestiuneCuTVA(idGestiune, db) ? lot.tva : 0.0;
    // The new row gets today's date, so an allocation by date takes it after the rows that entered
    // earlier.
    bd::executa(
        db,
        QStringLiteral(
            "insert into stoc(id, idgestiune, cantitate, pretstoc, pretachizitie, dataintrare, idprodus, tva) "
            "values (gen_id(gen_stoc_id,1), ?, ") +
            N + QStringLiteral(", ") + N + QStringLiteral(", ") + N + QStringLiteral(", ?, ?, ") + N +
            QStringLiteral(")"),
        {idGestiune, t6(cantitate), t6(lot.pretStoc), t6(lot.pretAchizitie), ceas::azi(), lot.produs.id, t6(tva)});
}

// Names the product in error messages; a product without a name is shown by its id.
QString numeProdus(const LotStoc& lot) {
    return lot.produs.denumire.isEmpty() ? QStringLiteral("id %1").arg(lot.produs.id) : lot.produs.denumire;
}

}  // namespace

QList<GestiuneFurnizor> getGestiuniFurnizor(int idFurnizor, QSqlDatabase db) {
    QList<GestiuneFurnizor> lista;
    bd::Interogare q(db, QStringLiteral("select id,denumire from gestiuni where idfurnizor=? order by id"),
                     {idFurnizor});
    while (q.next()) lista.append({int(q.intreg(QStringLiteral("id"))), q.text(QStringLiteral("denumire"))});
    return lista;
}

GestiuneFurnizor getGestiuneFactura(int idFactura, QSqlDatabase db) {
    // The inner join gives no row for a document whose warehouse is empty or unknown, which leads
    // to the default record with id 0.
    bd::Interogare q(
        db,
        QStringLiteral(
            "select f.idgestiune, g.denumire from facturi f join gestiuni g on f.idgestiune=g.id where f.id=?"),
        {idFactura});
    if (!q.next()) return {};
    return {int(q.intreg(QStringLiteral("idgestiune"))), q.text(QStringLiteral("denumire"))};
}

bool esteGestiuneCuTVA(int idGestiune, QSqlDatabase db) {
    bd::Interogare q(db, QStringLiteral("select tip from gestiuni where id=?"), {idGestiune});
    // An unknown warehouse or one with an empty kind counts as being without VAT.
    return q.next() && !q.esteNull(QStringLiteral("tip")) && q.intreg(QStringLiteral("tip")) == 2;
}

double getCantitateStoc(const LinieStoc& linie, int idGestiune, QSqlDatabase db) {
    return bd::scalar(db, QStringLiteral("select sum(cantitate) from stoc where idgestiune=? and idprodus=?"),
                      {idGestiune, linie.idProdus})
        .toDouble();
}

double getPretAchizitieMinim(const LinieStoc& linie, int idGestiune, QSqlDatabase db) {
    // The result is 0 also when the product has no rows here, so 0 does not prove a purchase price
    // of zero.
    return bd::scalar(db, QStringLiteral("select min(pretachizitie) from stoc where idgestiune=? and idprodus=?"),
                      {idGestiune, linie.idProdus})
        .toDouble();
}

int getNumarPreturiStoc(const LinieStoc& linie, int idGestiune, QSqlDatabase db) {
    return bd::scalar(db, QStringLiteral("select count(distinct pretstoc) from stoc where idprodus=? and idgestiune=?"),
                      {linie.idProdus, idGestiune})
        .toInt();
}

bool existaLot(int idProdus, int idGestiune, double pretAchizitie, double pretStoc, int zecimale, QSqlDatabase db) {
    // The sort direction has no bearing on whether a row exists; true is passed only because
    // getIdLot needs one.
    return getIdLot(idProdus, idGestiune, pretAchizitie, pretStoc, true, zecimale, db) >= 0;
}

// Several rows may share a price pair; `crescator` picks the one that entered first, otherwise the
// last, with the id settling equal dates. The quantity is not looked at, so the row found may be
// empty.
int getIdLot(int idProdus, int idGestiune, double pretAchizitie, double pretStoc, bool crescator, int zecimale,
             QSqlDatabase db) {
    QVariantList valori{idProdus, idGestiune};
    const QString pereche = conditiePereche(valori, pretAchizitie, pretStoc, zecimale);
    bd::Interogare q(db,
                     QStringLiteral("select first 1 id from stoc where idprodus=? and idgestiune=?") + pereche +
                         (crescator ? QStringLiteral(" order by dataintrare asc, id asc")
                                    : QStringLiteral(" order by dataintrare desc, id desc")),
                     valori);
    return q.next() ? int(q.intreg(QStringLiteral("id"))) : -1;
}

QString verificaStocInsuficient(const QList<LinieStoc>& linii, double& disponibil, QSqlDatabase db) {
    // Each line is compared alone with the whole stock of its product, so lines repeating a
    // product need grupeazaProduse first: two lines of 6 would each fit a stock of 10.
    for (const LinieStoc& l : linii) {
        const double stoc = getCantitateStoc(l, l.idGestiune, db);
        // The difference is rounded to the column's six decimals before the test, so floating
        // noise such as -0.00000001 is no shortfall.
        if (modGeneral::rotunjeste(stoc - l.cantitate, 6) < 0) {
            disponibil = stoc;
            return Produse(db)(l.idProdus).denumire;
        }
    }
    return {};
}

bool suntGestiuniDiferite(const QList<int>& iduri, int numar, QSqlDatabase db) {
    std::optional<qlonglong> prima;
    for (int i = 1; i <= numar && i < iduri.size(); ++i) {
        bd::Interogare q(db, QStringLiteral("select idgestiune from facturi where id=?"), {iduri[i]});
        if (!q.next()) continue;
        // A document without a warehouse counts as warehouse -1, so it differs from a document
        // that has one but matches another without.
        const qlonglong g = q.esteNull(QStringLiteral("idgestiune")) ? -1 : q.intreg(QStringLiteral("idgestiune"));
        if (!prima)
            prima = g;
        else if (*prima != g)
            return true;
    }
    return false;
}

// Merges by product id alone and keeps the order of first appearance. The merged line keeps the
// warehouse of its first line, and quantities of opposite sign offset each other: 5 and -2 become
// 3.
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

// The warehouse is not compared. A linear search is enough for the line counts of a document, and
// the position returned lets grupeazaProduse add to the line in place.
int cautaProdusInLinii(const LinieStoc& linie, const QList<LinieStoc>& linii) {
    for (qsizetype i = 0; i < linii.size(); ++i)
        if (linii[i].idProdus == linie.idProdus) return int(i);
    return -1;
}

QList<LinieStoc> getLiniiStocFactura(int idFactura, QSqlDatabase db) {
    // This is 0 when the document has no warehouse, and every line below then carries 0.
    const int gestiune = getGestiuneFactura(idFactura, db).id;
    QList<LinieStoc> linii;
    bd::Interogare q(
        db,
        QStringLiteral(
            "select codprodus, cantitate from facturiproduse where idfactura=? and tipprodus=1 order by nrcrt, id"),
        {idFactura});
    while (q.next()) {
        LinieStoc l;
        // An empty or unknown code gives id -1; the grouping below then treats such lines as one
        // product.
        l.idProdus = idDupaCod(q.text(QStringLiteral("codprodus")), db);
        l.cantitate = q.numar(QStringLiteral("cantitate"));
        l.idGestiune = gestiune;
        linii.append(l);
    }
    grupeazaProduse(linii);
    return linii;
}

QList<LotStoc> getLoturiFactura(int idFactura, QSqlDatabase db) {
    QList<LotStoc> loturi;
    Produse produse(db);
    // The left join keeps a recorded lot even if its document row is not found; its precision is
    // then null and the lot falls back to 6 decimals.
    bd::Interogare q(db,
                     QStringLiteral("select s.*, f.precizie as preciziefactura from facturiprodusestoc s "
                                    "left join facturi f on f.id=s.idfactura where s.idfactura=? order by s.id"),
                     {idFactura});
    while (q.next()) {
        LotStoc l = lotDinRand(q, produse);
        // the registration stored these prices at the document's price decimals
        l.zecimale = q.esteNull(QStringLiteral("preciziefactura"))
                         ? 6
                         : zecimaleValide(int(q.intreg(QStringLiteral("preciziefactura"))));
        loturi.append(l);
    }
    return loturi;
}

// Gives one line per lot without merging, so a product taken from three lots appears three times
// until grupeazaProduse is called.
QList<LinieStoc> transformaLoturiInLinii(const QList<LotStoc>& loturi, int idGestiune) {
    QList<LinieStoc> linii;
    for (const LotStoc& l : loturi) linii.append({l.produs.id, l.cantitate, idGestiune});
    return linii;
}

void concateneazaLoturi(const QList<LotStoc>& sursa, QList<LotStoc>& destinatie) { destinatie.append(sursa); }

namespace {

// The lots of the line's product, read by position (see Produse); one default lot when there is none.
QList<LotStoc> loturiProdus(const LinieStoc& linie, bool crescator, double pretAchizitie, double pretStoc,
                            bool dupaData, QSqlDatabase db, Produse& produse) {
    QVariantList valori{linie.idGestiune, linie.idProdus};
    QString sql =
        QStringLiteral("select id, cantitate, pretachizitie, pretstoc from stoc where idgestiune=? and idprodus=?");
    // The filter applies only when both prices are above 0; a single price is ignored. The text is
    // added before the order clause and its values go after the first two.
    if (pretAchizitie > 0 && pretStoc > 0) sql += conditiePereche(valori, pretAchizitie, pretStoc, 6);
    const QString sens = crescator ? QStringLiteral(" asc") : QStringLiteral(" desc");
    // With `dupaData` the entry date comes first and the price decides only between lots of the
    // same day; without it the price leads. The id makes the order repeatable.
    sql += QStringLiteral(" order by ") + (dupaData ? QStringLiteral("dataintrare, ") : QString()) +
           QStringLiteral("pretstoc") + sens + QStringLiteral(", id");
    QList<LotStoc> loturi;
    {
        bd::Interogare q(db, sql, valori);
        while (q.next()) {
            LotStoc l;
            l.id = q.valoare(0).toInt();
            l.cantitate = q.valoare(1).toDouble();
            l.pretAchizitie = q.valoare(2).toDouble();
            l.pretStoc = q.valoare(3).toDouble();
            l.produs = produse(linie.idProdus);
            l.tva = l.produs.cotaTVA * l.pretStoc / 100;
            loturi.append(l);
        }
    }
    if (loturi.isEmpty()) {
        // With no rows the line still gets a lot, priced by the latest known entry and holding the
        // line's full quantity. An allocation therefore succeeds here, and its id of 0 sends a
        // later discharge to scadeStocDupaPret, which throws if the pair has no stock.
        LotStoc l = getLotImplicit(linie.idProdus, linie.idGestiune, db);
        l.cantitate = linie.cantitate;
        loturi.append(l);
    }
    return loturi;
}

}  // namespace

QList<LotStoc> getLoturiProdus(const LinieStoc& linie, bool crescator, double pretAchizitie, double pretStoc,
                               bool dupaData, QSqlDatabase db) {
    Produse produse(db);
    return loturiProdus(linie, crescator, pretAchizitie, pretStoc, dupaData, db, produse);
}

QList<LotStoc> getLoturiProdusDinLista(const QList<LotStoc>& loturi, const LinieStoc& linie) {
    QList<LotStoc> r;
    for (const LotStoc& l : loturi)
        if (l.produs.id == linie.idProdus) r.append(l);
    // Cheapest stock price first; the stable sort leaves lots of equal price in the order of the
    // given list.
    std::stable_sort(r.begin(), r.end(), [](const LotStoc& a, const LotStoc& b) { return a.pretStoc < b.pretStoc; });
    return r;
}

bool getPretIntrareNir(int idProdus, int idGestiune, LotStoc& lot, QSqlDatabase db) {
    // Sorting by the first column, the receipt's id, takes the receipt with the highest id. The
    // stock price includes VAT: an exit price of 100 at a rate of 19 gives tva 19 and pretstoc
    // 119.
    bd::Interogare q(
        db,
        QStringLiteral("select first 1 n.id, fp.pret as pretachizitie, np.pretiesire*np.cotatvaintrare/100 as tva, "
                       "np.pretiesire+np.pretiesire*np.cotatvaintrare/100 as pretstoc from nir n "
                       "inner join nirproduse np on n.id=np.idnir inner join facturiproduse fp on np.idprodus=fp.id "
                       "inner join produse p on p.cod=fp.codprodus where p.id=? and n.idgestiune=? order by 1 desc"),
        {idProdus, idGestiune});
    // `lot` is left untouched when nothing is found, which lets getLotImplicit try the next source
    // on the same lot.
    if (!q.next()) return false;
    lot.pretAchizitie = q.numar(QStringLiteral("pretachizitie"));
    lot.pretStoc = q.numar(QStringLiteral("pretstoc"));
    lot.tva = q.numar(QStringLiteral("tva"));
    return true;
}

bool getPretIntrareStocInitial(int idProdus, int idGestiune, LotStoc& lot, QSqlDatabase db) {
    bd::Interogare q(
        db,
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

LotStoc getLotImplicit(int idProdus, int idGestiune, QSqlDatabase db) {
    LotStoc l;
    l.produs = Produse(db)(idProdus);
    // Receipts win over the initial stock. If neither knows the product in this warehouse, both
    // prices and the VAT stay 0.
    if (!getPretIntrareNir(idProdus, idGestiune, l, db)) getPretIntrareStocInitial(idProdus, idGestiune, l, db);
    return l;
}

void iaDinLoturi(const QList<LotStoc>& disponibile, double cantitate, QList<LotStoc>& loturi) {
    // The lots are appended before the check, so after a throw `loturi` already holds the part
    // that could be covered.
    const double rest = iaDinOrdine(disponibile, cantitate, loturi);
    if (ramas(rest))
        throw EroareStoc(QStringLiteral("Stoc insuficient pentru produsul %1: lipsesc %2")
                             .arg(disponibile.isEmpty() ? QString() : numeProdus(disponibile.first()),
                                  modGeneral::formateazaNumar(rest, 6)));
}

void alocaLoturi(const QList<LinieStoc>& linii, QList<LotStoc>& loturi, const QList<LinieStoc>& alese,
                 QSqlDatabase db) {
    // One product cache serves all lines, so a product repeated in the document is read once.
    Produse produse(db);
    for (const LinieStoc& linie : linii) {
        if (cautaProdusInLinii(linie, alese) >= 0) continue;  // the operator picks its lots
        // A discharge takes the dearer lot first among those of one day, a reversal the cheaper
        // one; between days the oldest lot goes first either way.
        const bool crescator = linie.cantitate <= 0;
        iaDinLoturi(loturiProdus(linie, crescator, 0, 0, true, db, produse), linie.cantitate, loturi);
    }
}

void alocaLoturiExplicit(const LinieStoc& linie, double pretAchizitie, double pretStoc, QList<LotStoc>& loturi,
                         QSqlDatabase db) {
    if (linie.cantitate == 0) return;
    // Here the price order replaces the date order: the highest stock price is taken first, then
    // the lowest id.
    iaDinOrdine(getLoturiProdus(linie, false, pretAchizitie, pretStoc, false, db), linie.cantitate, loturi);
}

QList<LinieStoc> cautaProdusePreturiMultiple(const QList<LinieStoc>& linii, QSqlDatabase db) {
    QList<LinieStoc> r;
    for (const LinieStoc& l : linii)
        if (getNumarPreturiStoc(l, l.idGestiune, db) > 1) r.append(l);
    return r;
}

QList<int> ordineLuare(const QList<LotStoc>& loturi) {
    // Indices are sorted rather than the lots, so the caller's list keeps its order while the
    // movement follows this one. Lots with id 0 come before the stock rows of their product.
    QList<int> r(loturi.size());
    std::iota(r.begin(), r.end(), 0);
    std::stable_sort(r.begin(), r.end(), [&](int a, int b) {
        const LotStoc &x = loturi.at(a), &y = loturi.at(b);
        return std::pair(x.produs.id, x.id) < std::pair(y.produs.id, y.id);
    });
    return r;
}

void tineLoturi(QList<int> produse, int idGestiune, QSqlDatabase db) {
    // Sorting gives the common product order and also brings duplicates together, which
    // std::unique needs to remove them.
    std::sort(produse.begin(), produse.end());
    produse.erase(std::unique(produse.begin(), produse.end()), produse.end());
    // each product's rows by lot, as a movement takes them (ordineLuare), not in the order the engine stores them
    for (const int p : produse)
        bd::executa(db,
                    QStringLiteral("update stoc set cantitate=cantitate where idgestiune=? and idprodus=? order by id"),
                    {idGestiune, p});
}

void aplicaMiscareStoc(QList<LotStoc>& loturi, int idGestiune, bool scade, QSqlDatabase db) {
    for (const int i : ordineLuare(loturi)) {
        // A reference, so the helpers' changes reach the caller: a lot taken by price pair ends
        // with quantity 0. Copy the quantities beforehand if they are needed later.
        LotStoc& lot = loturi[i];
        if (!scade) {
            reintroduceLot(lot, idGestiune, db);
        } else if (lot.id >= 1) {
            // a row never goes below zero: a lot another workstation emptied meanwhile is a shortfall
            const QString cantitate = t6(lot.cantitate);
            // Test and subtraction are one statement, so no other movement can slip between them.
            // Taking 7 from a row of 5 changes no row and n is 0. The last condition lets a
            // negative quantity through, which adds to the row.
            const int n = bd::executa(db,
                                      QStringLiteral("update stoc set cantitate=cantitate-") + N +
                                          QStringLiteral(" where id=? and (cantitate>=") + N + QStringLiteral(" or ") +
                                          N + QStringLiteral("<=0)"),
                                      {cantitate, lot.id, cantitate, cantitate});
            if (n != 1)
                throw EroareStoc(
                    QStringLiteral("Stoc insuficient pentru produsul %1 in lotul %2").arg(numeProdus(lot)).arg(lot.id));
        } else if (lot.cantitate >= 0) {
            scadeStocDupaPret(lot, idGestiune, db);
        } else {
            // A reversal without a stock row: the sign is turned so that reintroduceLot sees a
            // positive quantity and adds it instead of discharging.
            lot.cantitate = -lot.cantitate;
            reintroduceLot(lot, idGestiune, db);
        }
    }
    // Runs after the loop, so a row emptied by one lot can still be found and refilled by a later
    // one. It clears zero rows of all warehouses, not just this one.
    bd::executa(db, QStringLiteral("delete from stoc where cantitate=0"));
}

void scadeStocDupaPret(LotStoc& lot, int idGestiune, QSqlDatabase db) {
    QVariantList valori{lot.produs.id, idGestiune};
    const QString pereche = conditiePereche(valori, lot.pretAchizitie, lot.pretStoc, lot.zecimale);
    // The rows are read to the end and the query closed before the updates start, so the loop does
    // not change rows it is still reading.
    QList<std::pair<int, double>> randuri;
    {
        bd::Interogare q(db,
                         QStringLiteral("select id, cantitate from stoc where idprodus=? and idgestiune=?") + pereche +
                             QStringLiteral(" order by dataintrare, id"),
                         valori);
        while (q.next()) randuri.append({int(q.intreg(QStringLiteral("id"))), q.numar(QStringLiteral("cantitate"))});
    }
    for (const auto& [id, cantitate] : randuri) {
        if (!ramas(lot.cantitate)) break;
        // Only rows with stock contribute; a zero or negative row is passed over.
        if (cantitate <= 0) continue;
        // Taking 7 from rows of 4 and 6 subtracts 4, then 3, and leaves 3 in the second row.
        const double luat = cantitate >= lot.cantitate ? lot.cantitate : cantitate;
        bd::executa(db, QStringLiteral("update stoc set cantitate=cantitate-") + N + QStringLiteral(" where id=?"),
                    {t6(luat), id});
        lot.cantitate = cantitate >= lot.cantitate ? 0 : lot.cantitate - luat;
    }
    // Checked only after the rows were reduced, so a caller that catches this error must still
    // roll back those updates.
    if (ramas(lot.cantitate))
        throw EroareStoc(QStringLiteral("Stoc insuficient pentru produsul %1: lipsesc %2")
                             .arg(numeProdus(lot), modGeneral::formateazaNumar(lot.cantitate, 6)));
    // Drops any remainder below six decimals, so the lot reads as exactly used up.
    lot.cantitate = 0;
}

void reintroduceLot(LotStoc& lot, int idGestiune, QSqlDatabase db) {
    // A negative return is a discharge of the same size. Zero takes this path too and changes
    // nothing, because scadeStocDupaPret finds nothing left to take.
    if (lot.cantitate <= 0) {
        lot.cantitate = -lot.cantitate;
        scadeStocDupaPret(lot, idGestiune, db);
        return;
    }
    // The quantity joins the newest row with the same price pair; a new row is made only when
    // there is none.
    const int id = getIdLot(lot.produs.id, idGestiune, lot.pretAchizitie, lot.pretStoc, false, lot.zecimale, db);
    if (id >= 0)
        bd::executa(db, QStringLiteral("update stoc set cantitate=cantitate+") + N + QStringLiteral(" where id=?"),
                    {t6(lot.cantitate), id});
    else
        insereazaLot(idGestiune, lot.cantitate, lot, db);
}

// `loturi` is both input and output: the lots that may be given back, then those that were, with
// the quantities returned. Each line starts again from the whole input list, so a product should
// come in a single line, as grupeazaProduse leaves it.
void reintroduceInStoc(QList<LotStoc>& loturi, const QList<LinieStoc>& linii, int idGestiune, QSqlDatabase db) {
    // the rows taken product by product (see ordineLuare), the lots handed back in the lines' order
    QList<int> ordine(linii.size());
    std::iota(ordine.begin(), ordine.end(), 0);
    std::stable_sort(ordine.begin(), ordine.end(),
                     [&](int a, int b) { return linii.at(a).idProdus < linii.at(b).idProdus; });
    QList<QList<LotStoc>> peLinii(linii.size());
    for (const int i : ordine) {
        const LinieStoc& linie = linii.at(i);
        QList<LotStoc>& rezultat = peLinii[i];
        // Reversal lines are negative, but the amount to give back is counted as positive.
        double rest = std::abs(linie.cantitate);
        for (LotStoc lot : getLoturiProdusDinLista(loturi, linie)) {
            if (!ramas(rest)) break;
            // A line of -7 over lots of 4 and 5 gives back 4 from the first and 3 from the second.
            const double q = modGeneral::minimReal(lot.cantitate, rest);
            if (q <= 0) continue;
            const int id =
                getIdLot(lot.produs.id, idGestiune, lot.pretAchizitie, lot.pretStoc, false, lot.zecimale, db);
            if (id >= 0)
                bd::executa(db,
                            QStringLiteral("update stoc set cantitate=cantitate+") + N + QStringLiteral(" where id=?"),
                            {t6(q), id});
            else
                insereazaLot(idGestiune, q, lot, db);  // a VAT warehouse keeps the lot's VAT
            // The copy records what was really returned, not what the lot held, since the caller
            // receives it in `loturi`.
            lot.cantitate = q;
            rest = modGeneral::maximReal(rest - q, 0);
            rezultat.append(lot);
        }
    }
    // Cleared only now because every pass above still searches the full list.
    loturi.clear();
    for (const QList<LotStoc>& l : peLinii) loturi.append(l);
}

}  // namespace modStoc

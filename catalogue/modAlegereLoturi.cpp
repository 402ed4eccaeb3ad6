/*
 * Supports a picker in which the operator splits a product's required quantity over price pairs.
 * The stock query supplies the pairs, an Alegeri object keeps the quantities chosen for them in
 * memory, and the totals are compared with the required lines. Only the last step turns the
 * choices into lots, through modStoc. That step does not compare totals itself, so the comparison
 * has to come before it.
 */
#include "catalogue/modAlegereLoturi.h"
#include <cmath>
#include "core/bazadate.h"
#include "core/numere.h"

namespace modAlegereLoturi {

QList<PerechePret> stocProdus(int idProdus, int idGestiune, QSqlDatabase db) {
    QList<PerechePret> l;
    // Lots sharing both prices are merged into one row with their quantities added. The sum is not
    // filtered, so a pair whose lots add up to zero is listed too.
    bd::Interogare q(
        db,
        QStringLiteral("select p.cod, p.denumire, sum(s.cantitate) as cantitate, s.pretachizitie, s.pretstoc "
                       "from stoc s inner join produse p on p.id=s.idprodus "
                       "where s.idprodus=? and s.idgestiune=? "
                       "group by s.pretachizitie, s.pretstoc, p.cod, p.denumire "
                       "order by s.pretachizitie, s.pretstoc"),
        {idProdus, idGestiune});
    while (q.next()) {
        PerechePret p;
        p.cod = q.text(QStringLiteral("cod"));
        p.denumire = q.text(QStringLiteral("denumire"));
        p.cantitateStoc = q.numar(QStringLiteral("cantitate"));
        p.pretAchizitie = q.numar(QStringLiteral("pretachizitie"));
        p.pretStoc = q.numar(QStringLiteral("pretstoc"));
        l << p;
    }
    return l;
}

std::optional<double> citesteCantitate(const QString& text) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty()) return 0.0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < 0) return std::nullopt;
    return v;
}

// Both sides are rounded first, so 0.1 + 0.2 equals 0.3 here although the raw doubles differ.
bool egale(double a, double b) {
    return modGeneral::rotunjeste(a, zecimaleCantitate) == modGeneral::rotunjeste(b, zecimaleCantitate);
}

static bool acelasiPret(double a, double b) { return egale(a, b); }

// Replaces the quantity of a pair already chosen rather than adding to it, so the same cell can be
// edited repeatedly. A quantity set back to 0 keeps its entry.
void Alegeri::seteaza(int idProdus, double pretAchizitie, double pretStoc, double cantitate) {
    for (Alegere& x : alegeri_)
        if (x.idProdus == idProdus && acelasiPret(x.pretAchizitie, pretAchizitie) &&
            acelasiPret(x.pretStoc, pretStoc)) {
            x.cantitate = cantitate;
            return;
        }
    alegeri_.append({idProdus, pretAchizitie, pretStoc, cantitate});
}

double Alegeri::cantitate(int idProdus, double pretAchizitie, double pretStoc) const {
    for (const Alegere& x : alegeri_)
        if (x.idProdus == idProdus && acelasiPret(x.pretAchizitie, pretAchizitie) && acelasiPret(x.pretStoc, pretStoc))
            return x.cantitate;
    return 0;
}

double Alegeri::total(int idProdus) const {
    double s = 0;
    for (const Alegere& x : alegeri_)
        if (x.idProdus == idProdus) s += x.cantitate;
    return modGeneral::rotunjeste(s, zecimaleCantitate);
}

int primaLinieNepotrivita(const QList<modStoc::LinieStoc>& linii, const Alegeri& a) {
    for (int i = 0; i < linii.size(); ++i)
        if (!egale(linii[i].cantitate, a.total(linii[i].idProdus))) return i;
    return -1;
}

QString mesajNepotrivire(const QString& denumire, double ceruta, double completata) {
    // Format 'g' drops trailing zeros, so 2.500000 is shown as 2.5.
    auto numar = [](double v) { return QString::number(modGeneral::rotunjeste(v, zecimaleCantitate), 'g', 15); };
    return QStringLiteral("Nu ati completat corect cantitatile scazute din stoc pentru produsul ") + denumire +
           QStringLiteral("!\r\nCantitate ceruta:") + numar(ceruta) + QStringLiteral("\r\nCantitate completata:") +
           numar(completata);
}

QList<modStoc::LotStoc> construiesteLoturiAlese(const Alegeri& a, int idGestiune, QSqlDatabase db) {
    QList<modStoc::LotStoc> loturi;
    for (const Alegere& x : a.toate()) {
        // Entries reset to 0 are still in the list and are passed over here.
        if (egale(x.cantitate, 0)) continue;
        modStoc::LinieStoc linie;
        linie.idProdus = x.idProdus;
        linie.cantitate = x.cantitate;
        linie.idGestiune = idGestiune;
        // The same list goes into each call, so the lots of all choices gather in it. An error
        // leaves the function before anything is returned.
        modStoc::alocaLoturiExplicit(linie, x.pretAchizitie, x.pretStoc, loturi, db);
    }
    return loturi;
}

}  // namespace modAlegereLoturi

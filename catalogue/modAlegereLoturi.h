#pragma once
#include <QList>
#include <QString>
#include <optional>
#include "catalogue/modStoc.h"

// The explicit lot picker's rules: for each product of a registration's modStoc::AlegereLoturi the operator chooses how
// much to take from each price pair (purchase price, stock price) of the picker's warehouse. Choices are
// kept by price pair, so the order the pairs are listed in never moves a quantity to another pair.
namespace modAlegereLoturi {

// Quantities are stored with 6 decimals; totals are compared at that precision.
constexpr int zecimaleCantitate = 6;

struct PerechePret {
    double pretAchizitie = 0;
    double pretStoc = 0;
    double cantitateStoc = 0;
    QString cod;
    QString denumire;
};
// The product's stock in the warehouse grouped by price pair. Errors rise.
QList<PerechePret> stocProdus(int idProdus, int idGestiune, QSqlDatabase db = bd::conexiune());

// A typed quantity: "," or "." before the decimals; nothing for a text that is no number or is negative.
std::optional<double> citesteCantitate(const QString& text);

struct Alegere {
    int idProdus = 0;
    double pretAchizitie = 0;
    double pretStoc = 0;
    double cantitate = 0;
};

class Alegeri {
public:
    void seteaza(int idProdus, double pretAchizitie, double pretStoc, double cantitate);
    double cantitate(int idProdus, double pretAchizitie, double pretStoc) const;  // 0 when not chosen
    double total(int idProdus) const;
    const QList<Alegere>& toate() const { return alegeri_; }
    void goleste() { alegeri_.clear(); }

private:
    QList<Alegere> alegeri_;
};

bool egale(double a, double b);  // at the quantity's precision

// The first line of the products to choose for whose chosen total differs from its quantity; -1 when all match.
int primaLinieNepotrivita(const QList<modStoc::LinieStoc>& linii, const Alegeri& a);
// The refusal for that line.
QString mesajNepotrivire(const QString& denumire, double ceruta, double completata);

// The lots of the choices (zero quantities add nothing). Errors rise.
QList<modStoc::LotStoc> construiesteLoturiAlese(const Alegeri& a, int idGestiune, QSqlDatabase db = bd::conexiune());

}  // namespace modAlegereLoturi

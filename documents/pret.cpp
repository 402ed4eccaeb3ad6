/*
 * Turns a typed unit price into the amounts of a document line. calculeazaLinie takes a net price
 * as it is, while a gross one goes through pretNet and is rounded to the document's decimals,
 * which the caller holds and lends by reference. calculeazaTaxaStatiune starts from a net unit
 * price, so the line it hangs under is computed first. Nothing is kept between calls.
 */
#include "documents/pret.h"
#include "core/numere.h"

namespace editor {

using modGeneral::formateazaNumar;
using modGeneral::rotunjeste;

double pretNet(double p, double cota, bool faraTva) { return faraTva ? p : rotunjeste(p / (cota / 100.0 + 1.0), 6); }

CeluleLinie calculeazaLinie(double p, double q, double cota, bool faraTva, const QString& textPret, int& precizie,
                            bool* ridicata) {
    CeluleLinie c;
    if (ridicata) *ridicata = false;
    if (faraTva) {
        c.net = p;
        c.pret = Suma(textPret);
        c.valoare = Suma::cu(p * q, 2);
        c.tva = Suma::cu(rotunjeste(p * q, 2) * cota / 100.0, 2);
        c.tvaUnitar = Suma::cu(rotunjeste(p, 2) * cota / 100.0, 2);
        return c;
    }
    const int d = modGeneral::calculeazaZecimalePret(q, p, cota);
    if (d > precizie) {
        precizie = d;
        if (ridicata) *ridicata = true;
    }
    const int n = precizie;
    const double net = rotunjeste(pretNet(p, cota, false), n);
    // The unit VAT is what remains of the gross price, so net and VAT add back to it. With p 10,
    // rate 19, q 3 and n 2: net 8.40, VAT 1.60, value 25.20, line VAT 4.80, together 30.00.
    const double u = rotunjeste(p - net, n);
    const double v = rotunjeste(net * q, n);
    c.net = net;
    c.pret = Suma::cu(net, n);
    c.valoare = Suma::cu(v, 2);
    c.tva = Suma::cu(q * u, 2);
    c.tvaUnitar = Suma::cu(u, 6);
    return c;
}

CeluleLinie calculeazaTaxaStatiune(double procent, double net, double q, bool faraTva, int precizie) {
    CeluleLinie c;
    const double t = rotunjeste(procent * net / 100.0, precizie);
    if (faraTva) {
        c.net = t;
        c.pret = Suma::simplu(t);
        c.valoare = Suma::cu(t * q, 2);
        c.tva = Suma::cu(0, 0);
        c.tvaUnitar = Suma::cu(0, precizie);
        return c;
    }
    c.net = t;
    c.pret = Suma::cu(t, precizie);
    c.valoare = Suma::cu(rotunjeste(t * q, precizie), 2);
    c.tva = Suma::cu(0, 2);
    c.tvaUnitar = Suma::cu(0, 6);
    return c;
}

std::optional<double> ofertaRotunjire(double p, int precizie, double pas) {
    const double r = rotunjeste(p, precizie - 1);
    // Both sides are rounded, so they can be compared exactly. With precizie 2 and pas 0.01, 9.99
    // is offered 10, while 9.98 and 10.00 get nothing.
    if (r == rotunjeste(p + pas, precizie) || r == rotunjeste(p - pas, precizie)) return r;
    return std::nullopt;
}

QString numarSimplu(double x) {
    QString s = formateazaNumar(x, 10);
    // Zeros go only after a decimal point, otherwise 100 would shrink to 1.
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

}  // namespace editor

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
        c.pret = textPret;
        c.valoare = formateazaNumar(p * q, 2);
        c.tva = formateazaNumar(rotunjeste(p * q, 2) * cota / 100.0, 2);
        c.tvaUnitar = formateazaNumar(rotunjeste(p, 2) * cota / 100.0, 2);
        return c;
    }
    const int d = modGeneral::calculeazaZecimalePret(q, p, cota);
    if (d > precizie) {
        precizie = d;
        if (ridicata) *ridicata = true;
    }
    const int n = precizie;
    const double net = rotunjeste(pretNet(p, cota, false), n);
    const double u = rotunjeste(p - net, n);
    const double v = rotunjeste(net * q, n);
    c.net = net;
    c.pret = formateazaNumar(net, n);
    c.valoare = formateazaNumar(v, 2);
    c.tva = formateazaNumar(q * u, 2);
    c.tvaUnitar = formateazaNumar(u, 6);
    return c;
}

CeluleLinie calculeazaTaxaStatiune(double procent, double net, double q, bool faraTva, int precizie) {
    CeluleLinie c;
    const double t = rotunjeste(procent * net / 100.0, precizie);
    if (faraTva) {
        c.net = t;
        c.pret = numarSimplu(t);
        c.valoare = formateazaNumar(t * q, 2);
        c.tva = QStringLiteral("0");
        c.tvaUnitar = formateazaNumar(0, precizie);
        return c;
    }
    c.net = t;
    c.pret = formateazaNumar(t, precizie);
    c.valoare = formateazaNumar(rotunjeste(t * q, precizie), 2);
    c.tva = formateazaNumar(0, 2);
    c.tvaUnitar = formateazaNumar(0, 6);
    return c;
}

std::optional<double> ofertaRotunjire(double p, int precizie, double pas) {
    const double r = rotunjeste(p, precizie - 1);
    if (r == rotunjeste(p + pas, precizie) || r == rotunjeste(p - pas, precizie)) return r;
    return std::nullopt;
}

QString numarSimplu(double x) {
    QString s = formateazaNumar(x, 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s;
}

}  // namespace editor

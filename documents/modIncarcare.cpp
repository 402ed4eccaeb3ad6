/*
 * Turns a stored document into the text lines the editor grid shows, and answers two questions
 * about its lines. The document is read and checked against the firm first; its lines then pass
 * through the number formatting helpers, which keep at most six decimals. The functions share no
 * state, and the one at the end supplies the connection for edit locks.
 */
#include "documents/modIncarcare.h"
#include <QRegularExpression>
#include <QSqlError>
#include <algorithm>
#include <cmath>
#include "catalogue/modStoc.h"
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/eroare.h"
#include "core/numere.h"
#include "documents/citire.h"

namespace modIncarcare {

QString text(double v) {
    // Anything below half of the sixth decimal is zero here, so -0.0000004 gives "0" and not "-0".
    if (std::fabs(v) < 5e-7) return QStringLiteral("0");
    QString t = QString::number(v, 'f', 6);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

std::optional<compus::DocumentCompus> citesteDocument(int idFactura, int idFurnizor) {
    std::optional<compus::DocumentCompus> d = compus::citeste(idFactura);
    if (!d || d->idFurnizor != idFurnizor || d->incarcat.moneda.isNull()) return std::nullopt;
    return d;
}

namespace {
// A stored amount as a typed line shows it: `zecimale` decimals, more only where the stored number has them.
QString cuZecimale(double v, int zecimale) {
    // Decimals are added until rounding loses nothing visible: with two asked for, 1.5 keeps two,
    // while 1.2345 goes up to four.
    int n = std::clamp(zecimale, 0, 6);
    while (n < 6 && std::fabs(modGeneral::rotunjeste(v, n) - v) >= 5e-7) ++n;
    return modGeneral::formateazaNumar(v, n);
}
}  // namespace

QList<editor::Linie> liniiEditor(const compus::DocumentCompus& d, bool storno, bool cuTva,
                                 const std::function<int(const QString&)>& idProdusDupaCod) {
    static const QRegularExpression discount(QStringLiteral("^discount .* \\(([0-9.,]+)%\\)$"));
    QList<editor::Linie> r;
    const double semn = storno ? -1 : 1;
    for (const compus::Linie& s : d.linii) {
        editor::Linie l;
        l.produs = s.produs;
        l.cod = s.cod;
        l.idProdus = s.cod.isNull() ? -1 : (idProdusDupaCod ? idProdusDupaCod(s.cod) : -1);
        l.tipProdus = s.tipProdus;
        l.cota = cuTva ? text(s.cotaTva) : QString();
        l.um = s.um;
        l.cantitate = text(semn * s.cantitate);
        l.pret = cuZecimale(s.pret, std::max(2, d.precizie));
        l.valoare = modGeneral::formateazaNumar(modGeneral::rotunjeste(s.pret * s.cantitate * semn, 2), 2);
        l.tva = cuZecimale(semn * s.tva, 2);
        l.tvaUnitar = s.cantitate == 0 ? QStringLiteral("0") : text(semn * s.tva / s.cantitate);
        l.idExplicatie = s.idExplicatie;
        const auto m = discount.match(s.produs);
        // The sign tested is the stored one, before any reversal, so a discount is still
        // recognised when its quantity turns positive. It must directly follow a product line; a
        // second discount in a row stays an ordinary line.
        if (m.hasMatch() && !r.isEmpty() && r.last().tip == editor::TipLinie::Produs && s.cantitate < 0) {
            l.tip = editor::TipLinie::Discount;
            l.procentDiscount = m.captured(1);
            l.idProdus = -1;
        }
        r.append(l);
    }
    return r;
}

bool areCoteTvaMultiple(const compus::DocumentCompus& d) {
    QString t = text(d.cotaTva);
    const double cota = modGeneral::numarDinInceput(t);
    for (const compus::Linie& s : d.linii)
        if (std::fabs(s.cotaTva - cota) > 0.005) return true;
    return false;
}

bool arePreturiNenule(const compus::DocumentCompus& d) {
    double s = 0;
    for (const compus::Linie& l : d.linii) s += l.pret;
    // Prices are summed with their signs, so 10 and -10 cancel out and give false.
    return std::fabs(s) > 1e-9;
}

QSqlDatabase conexiuneBlocari() {
    const QSqlDatabase db = bd::conexiuneNoua(QStringLiteral("blocari_editor"));
    blocari::alaturaStatiei(db, bd::conexiune());  // one desk: the registration checks this lock on its own
    return db;
}

}  // namespace modIncarcare

/*
 * Holds the lines of the document being edited and works out their amounts, discount sums and
 * totals. Typed text enters through `Suma`, which keeps the number beside the text, so the totals
 * add numbers without parsing again. `liniaDiscount` builds a discount line from a product line;
 * it belongs to the line directly above it, and that position is their only link. `insereaza` and
 * `sterge` keep the running discount sums in step with the lines, and `totaluri` relies on those
 * sums to tell the gross value from the discount.
 */
#include "documents/document.h"
#include <cmath>
#include "core/numere.h"
#include "documents/pret.h"

namespace editor {

namespace {
// A typed amount: its leading number, "," read as "."; an empty text is 0.
double citeste(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return modGeneral::numarDinInceput(t);
}
Suma f2(double x) { return Suma::cu(x, 2); }
}  // namespace

// The text stays as typed while the number is read from it: "12,5" counts as 12.5 and still shows
// its comma. `operator==` compares texts, so "12,5" and "12.5" are unequal although their numbers
// match.
Suma::Suma(const QString& text) : m_numar(citeste(text)), m_text(text) {}

Suma Suma::cu(double x, int zecimale) {
    // the text shows the rounded number exactly: its decimals are all there
    const double r = modGeneral::rotunjeste(x, zecimale);
    return {r, modGeneral::formateazaNumar(r, zecimale)};
}

// the shortest form drops only zeros: ten decimals are what it keeps
Suma Suma::simplu(double x) { return {modGeneral::rotunjeste(x, 10), numarSimplu(x)}; }

QList<DefinitieColoana> coloane(bool platitor) {
    QList<DefinitieColoana> c;
    c << DefinitieColoana{Coloana::NrCrt, "NRCRT", "Nr.Crt", 1, 57, false}
      << DefinitieColoana{Coloana::Produs, "PRODUS", "Denumire produs/serviciu", 0, platitor ? 490 : 595, false}
      << DefinitieColoana{Coloana::Cod, "COD", "COD", 0, 0, true}
      << DefinitieColoana{Coloana::IdProdus, "IDPRODUS", "IDPRODUS", 0, 0, true}
      << DefinitieColoana{Coloana::Tip, "TIP", "TIP", 0, 0, true};
    // Without VAT this column is absent and the later ones sit one place further left, so a column
    // must be found by its key, not by a fixed index. TVA stays in the list at width 0.
    if (platitor) c << DefinitieColoana{Coloana::CotaTva, "CotaTVA", "TVA(%)", 1, 57, false};
    c << DefinitieColoana{Coloana::Um, "UM", "U/M", 1, 45, false}
      << DefinitieColoana{Coloana::Cantitate, "CANTITATE", "Cantitate", 2, 70, false}
      << DefinitieColoana{Coloana::Pret, "PRET", "Pret Unitar", 2, platitor ? 80 : 100, false}
      << DefinitieColoana{Coloana::Valoare, "VALOARE", "Valoare", 2, platitor ? 95 : 120, false}
      << DefinitieColoana{Coloana::Tva, "TVA", "T.V.A.", 2, platitor ? 90 : 0, false}
      << DefinitieColoana{Coloana::TvaUnitar, "TVAUNITAR", "T.V.A.", 2, 0, false};
    return c;
}

QString celula(const Linie& l, Coloana c, int nrCrt) {
    switch (c) {
        case Coloana::NrCrt:
            return QString::number(nrCrt);
        case Coloana::Produs:
            return l.produs;
        case Coloana::Cod:
            return l.cod;
        case Coloana::IdProdus:
            // A discount line's -1 shows as an empty cell; a product line outside the catalogue
            // does show -1.
            return l.tip == TipLinie::Discount ? QString() : QString::number(l.idProdus);
        case Coloana::Tip:
            return QString::number(l.tipProdus);
        case Coloana::CotaTva:
            return l.cota.text();
        case Coloana::Um:
            return l.um;
        case Coloana::Cantitate:
            return l.cantitate.text();
        case Coloana::Pret:
            return l.pret.text();
        case Coloana::Valoare:
            return l.valoare.text();
        case Coloana::Tva:
            return l.tva.text();
        case Coloana::TvaUnitar:
            return l.tvaUnitar.text();
    }
    return {};
}

Linie liniaDiscount(const Linie& produs, const QString& procentText, bool platitor, const Suma& cota,
                    const QStringList& monezi) {
    const double d = citeste(procentText);
    const double valoare = modGeneral::rotunjeste(d * produs.valoare.numar() / 100.0, 2);
    const double tva = modGeneral::rotunjeste(d * produs.tva.numar() / 100.0, 2);
    Linie l;
    l.tip = TipLinie::Discount;
    l.produs = QStringLiteral("discount ") + modGeneral::eliminaNotaCurs(produs.produs, monezi) + QStringLiteral(" (") +
               procentText + QStringLiteral("%)");
    l.cota = platitor ? cota : Suma();
    l.tipProdus = 0;
    l.idProdus = -1;
    l.um = QStringLiteral("buc");
    // Quantity -1 at a positive price gives the negative value: 10 percent of 250.00 with VAT
    // 47.50 becomes -1 x 25.00 = -25.00, VAT -4.75.
    l.cantitate = Suma::cu(-1, 0);
    l.pret = f2(valoare);
    l.valoare = f2(-valoare);
    l.tva = f2(-tva);
    l.procentDiscount = procentText;
    return l;
}

void Document::goleste() {
    m_linii.clear();
    m_discount = 0;
    m_discountTva = 0;
}

int Document::adauga(const Linie& l, bool platitor) {
    insereaza(numar(), l, platitor);
    return numar() - 1;
}

void Document::insereaza(int i, const Linie& l, bool platitor) {
    m_linii.insert(i, l);
    // The sums hold magnitudes while the line holds negative amounts: a value of -25.00 raises
    // `m_discount` by 25.00.
    if (l.tip == TipLinie::Discount) {
        m_discount += std::fabs(l.valoare.numar());
        if (platitor) m_discountTva += std::fabs(l.tva.numar());
    }
}

int Document::discountAl(int i) const {
    // A discount line has no discount of its own, which also ends the recursion in `sterge`. A
    // line inserted between a product and its discount would take the discount over or cut the
    // link.
    if (i < 0 || i + 1 >= numar() || m_linii.at(i).tip == TipLinie::Discount) return -1;
    return m_linii.at(i + 1).tip == TipLinie::Discount ? i + 1 : -1;
}

double Document::getDiscountProdus(int i) const {
    const int d = discountAl(i);
    if (d < 0) return 0;
    // Read back from the percentage as typed, not worked out from the rounded amounts, so "7,5"
    // gives exactly 7.5.
    return citeste(m_linii.at(d).procentDiscount);
}

bool Document::scoateDiscount(int i) {
    const int d = discountAl(i);
    if (d < 0) return false;
    sterge(d);
    return true;
}

int Document::sterge(int i) {
    if (i < 0 || i >= numar()) return 0;
    const int d = discountAl(i);
    int scoase = 0;
    if (d >= 0) scoase += sterge(d);  // a product's discount goes with it
    // Taken only after the recursive call: that one removes i + 1, so i still names the same line,
    // but a reference taken earlier might no longer be valid.
    const Linie& l = m_linii.at(i);
    if (l.tip == TipLinie::Discount) {
        if (m_discount > 0) m_discount = std::max(0.0, m_discount - std::fabs(l.valoare.numar()));
        // The VAT payer flag is not known here; when `insereaza` left this sum at 0, the guard
        // keeps it at 0 instead of letting it go negative.
        if (m_discountTva > 0) m_discountTva = std::max(0.0, m_discountTva - std::fabs(l.tva.numar()));
        // sums of amounts with two decimals: clear the float residue of the last subtraction
        m_discount = modGeneral::rotunjeste(m_discount, 2);
        m_discountTva = modGeneral::rotunjeste(m_discountTva, 2);
    }
    m_linii.removeAt(i);
    return scoase + 1;
}

int Document::cautaLinieIdentica(const QString& cod, const QString& denumire, double pret, double cota, bool platitor,
                                 double& cantitate, const QString* um) const {
    for (int i = 0; i < numar(); ++i) {
        const Linie& l = m_linii.at(i);
        if (l.tip != TipLinie::Produs) continue;
        // Prices are compared exactly, so the caller's price must be rounded the way the line's
        // was. `cantitate` is written only on a match.
        if (l.cod != cod || l.produs != denumire || l.pret.numar() != pret) continue;
        if (platitor && l.cota.numar() != cota) continue;
        if (um && l.um != *um) continue;
        cantitate = l.cantitate.numar();
        return i;
    }
    return -1;
}

void Document::reformateazaPreturi(int precizie) {
    // The number is rounded along with its text: 1.2345 at 2 decimals becomes 1.23, and going back
    // to 4 gives 1.2300. The line's value is not recomputed.
    for (Linie& l : m_linii) l.pret = Suma::cu(l.pret.numar(), precizie);
}

Totaluri Document::totaluri(const ContextTotal& c) const {
    Totaluri t;
    double sv = 0, st = 0;
    for (const Linie& l : m_linii) {
        sv += l.valoare.numar();
        st += l.tva.numar();
    }
    double dv, dt;
    // An invoice discount is taken from the lines' net sum, and the DISCOUNT row then shows it
    // alone, without the discount lines' amounts.
    if (c.discountFactura > 0) {
        dv = -modGeneral::rotunjeste(c.discountFactura * sv / 100.0, 2);
        dt = -modGeneral::rotunjeste(c.discountFactura * st / 100.0, 2);
    } else {
        // The discount lines already lowered sv and st, so their sums are added back to show the
        // gross: lines of 100 and -10 give sv 90, then TOTAL 100, DISCOUNT -10, and 90 remains.
        dv = -m_discount;
        dt = -m_discountTva;
        sv += m_discount;
        st += m_discountTva;
    }
    t.total = {QStringLiteral("TOTAL"), f2(sv), f2(st)};
    t.discount = {QStringLiteral("DISCOUNT"), f2(dv), f2(dt)};
    if (!c.cuTva) st = 0;
    t.dePlata.eticheta = QStringLiteral("TOTAL DE PLATA");
    if (c.aviz) {
        t.dePlata.valoare = f2(sv + dv);
        t.dePlata.tva = Suma::cu(0, 0);
    } else {
        // The tva cell of this row carries the whole amount to pay, value and VAT together, not
        // the VAT alone.
        t.dePlata.tva = f2(sv + st + dv + dt);
    }
    // Comes after the branch above because it has the last word on the value cell, for a delivery
    // note too.
    if (c.cotaBlocata) t.dePlata.valoare = f2(sv + st + dv + dt);
    t.sv = sv, t.st = st, t.dv = dv, t.dt = dt;
    return t;
}

}  // namespace editor

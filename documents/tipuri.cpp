/*
 * Turns a document kind into the decisions the editor applies: its captions and series, the rows
 * to stack, the state of the VAT controls and the payment and mention lists. A kind gives a layout
 * key through tipAct; aranjeaza takes that key, validates it by asking randuriAranjare for its
 * rows, then sets the flags of that layout. The row order comes from the constexpr table in the
 * header, and the functions keep no changing state between calls.
 */
#include "documents/tipuri.h"
#include <algorithm>
#include "documents/documentcompus.h"

namespace editor {

// The records are function-local statics, built once on the first call, so the returned reference
// stays valid after the call and callers may hold it.
const TipAct& tipAct(compus::Tip t) {
    using compus::Tip;
    // Series and family are independent: the receipt has no series but still numbers in the
    // Factura family, and the periodic proforma pairs the series "proforme" with that same family.
    static const TipAct factura{QStringLiteral("Factura"), QStringLiteral("Factura"), QStringLiteral("facturi"),
                                Familie::Factura},
        proforma{QStringLiteral("Factura proforma"), QStringLiteral("FacturaProforma"), QStringLiteral("proforme"),
                 Familie::Proforma},
        aviz{QStringLiteral("Aviz de insotire"), QStringLiteral("Aviz"), QStringLiteral("avize"), Familie::Aviz},
        bon{QStringLiteral("Bon fiscal"), QStringLiteral("BonFiscal"), QString(), Familie::Factura},
        facturaBon{QStringLiteral("Factura + Bon fiscal"), QStringLiteral("FacturaBon"), QStringLiteral("facturi"),
                   Familie::Factura},
        periodica{QStringLiteral("Factura periodica"), QStringLiteral("FacturaPeriodica"), QStringLiteral("facturi"),
                  Familie::Factura},
        proformaPeriodica{QStringLiteral("Factura proforma periodica"), QStringLiteral("FacturaPeriodica"),
                          QStringLiteral("proforme"), Familie::Factura};
    // With no default label, compilers can warn about a new kind left out of the switch.
    // ProformaPeriodica breaks out to the final return, which also gives the function a result on
    // every path.
    switch (t) {
        case Tip::Factura:
            return factura;
        case Tip::Proforma:
            return proforma;
        case Tip::Aviz:
            return aviz;
        case Tip::BonFiscal:
            return bon;
        case Tip::FacturaBon:
            return facturaBon;
        case Tip::FacturaPeriodica:
            return periodica;
        case Tip::ProformaPeriodica:
            break;
    }
    return proformaPeriodica;
}

QStringList randuriAranjare(const QString& cheie) {
    const auto* k = std::find_if(std::begin(cheiAranjare), std::end(cheiAranjare),
                                 [&](const char* c) { return cheie == QLatin1String(c); });
    if (k == std::end(cheiAranjare)) return {};
    // The key's position in cheiAranjare doubles as the column in RandAntet::loc, so both must
    // keep the same order. "FacturaBon" is at index 4 and reads the fifth place of each row.
    const auto i = std::size_t(k - std::begin(cheiAranjare));
    QList<const RandAntet*> randuri;
    for (const RandAntet& r : randuriAntet)
        if (r.loc[i] > 0) randuri << &r;
    // Places are sort keys with gaps, not indexes. For FacturaPeriodica the table order
    // ZileScadenta 70, Penalizare 80, ModPlata 60, Contract 50 becomes Contract, ModPlata,
    // ZileScadenta, Penalizare. Equal places would keep table order.
    std::stable_sort(randuri.begin(), randuri.end(),
                     [i](const RandAntet* a, const RandAntet* b) { return a->loc[i] < b->loc[i]; });
    QStringList l;
    for (const RandAntet* r : randuri) l << QString::fromLatin1(r->cheie);
    return l;
}

// The pointer leads into the constexpr table, so the caller must not free it.
const RandAntet* randAntet(const QString& cheie) {
    for (const RandAntet& r : randuriAntet)
        if (cheie == QLatin1String(r.cheie)) return &r;
    return nullptr;
}

QStringList moduriPlata(bool restrans) {
    if (restrans) return {QStringLiteral("numerar"), QStringLiteral("carte credit"), QStringLiteral("CEC")};
    return {QStringLiteral("numerar"), QStringLiteral("carte credit"), QStringLiteral("virament bancar"),
            QStringLiteral("CEC"), QStringLiteral("bilet la ordin")};
}

QStringList mentiuniAvize(const QStringList& stocate) {
    QStringList l = stocate;
    const QString fara = QStringLiteral("Fara factura"), terti = QStringLiteral("Pentru prelucrare la terti");
    const bool areFara = stocate.contains(fara), areTerti = stocate.contains(terti);
    if (!areFara) l.insert(0, fara);
    // "Fara factura" is in the list by now, so the index works out as 1. With {"Retur", "Fara
    // factura"} stored, the result is "Retur", "Pentru prelucrare la terti", "Fara factura":
    // stored entries are not reordered.
    if (!areTerti) l.insert(std::min<qsizetype>(1, l.size()), terti);
    return l;
}

StareTva stareTva(bool faraTva, bool tvaPerProdus, bool aviz, bool preturiFaraTvaSetare, const QString& cotaSetare) {
    StareTva s;
    if (tvaPerProdus) {
        // Otherwise cotaDeSelectat stays empty, so a VAT payer's chosen line rate is not
        // overwritten.
        if (faraTva || aviz) {
            s.cotaProdusActiva = false;
            s.cotaDeSelectat = QStringLiteral("0");
        }
        s.lblCotaActiv = !aviz;
        s.cotaDocumentActiva = false;
        s.reincarcaProdus = true;
    } else {
        // With one rate per document, faraTva alone decides the rate and the five controls; aviz
        // has no effect in this branch.
        s.cotaDeSelectat = faraTva ? QStringLiteral("0") : cotaSetare;
        s.cotaDocumentActiva = s.cotaProdusActiva = s.explicatieActiva = s.tvaIncasareActiv = s.taxareInversaActiva =
            !faraTva;
    }
    // Applies to both branches: a document without VAT takes prices without VAT even when the
    // setting is off.
    s.preturiFaraTva = preturiFaraTvaSetare || faraTva;
    return s;
}

Aranjare aranjeaza(const QString& cheie, compus::Tip tip, const ContextAranjare& c) {
    Aranjare a;
    a.randuri = randuriAranjare(cheie);
    // An unknown key has no rows, so it returns here with valida false and the other defaults. The
    // final else below relies on this: a key added to cheiAranjare without its own branch would be
    // laid out as a periodic template.
    if (a.randuri.isEmpty()) return a;
    a.valida = true;
    a.recalculeazaTva = true;
    if (cheie == QLatin1String("Factura")) {
        a.serie = QStringLiteral("facturi");
        a.taxareInversaActiva = true;
        a.penalizare = c.activarePenalizari && c.areFirma;
    } else if (cheie == QLatin1String("FacturaProforma")) {
        a.serie = QStringLiteral("proforme");
        a.taxareInversaDebifata = true;
        a.golesteNrAviz = true;
    } else if (cheie == QLatin1String("Aviz")) {
        a.serie = QStringLiteral("avize");
        // Undoes the default set above: the delivery note forces prices without VAT instead of
        // having the mode recomputed.
        a.recalculeazaTva = false;
        a.forteazaFaraTva = true;
        a.modAviz = true;
        a.pretActiv = c.avizeCuValoare;
        a.taxareInversaDebifata = true;
        a.buton = QStringLiteral("&Inregistreaza aviz");
        a.discountInactiv = true;
        a.reincarcaMentiuni = true;
        a.faraCotaProdus = true;
    } else if (cheie == QLatin1String("BonFiscal")) {
        a.taxareInversaActiva = true;
        a.bonFiscal = true;
        a.moduriRestranse = true;
        a.numar = Aranjare::Numar::Bon;
        a.numarBon = true;
        a.buton = QStringLiteral("&Tipareste bon fiscal");
        a.clientInactiv = true;
        a.titluBon = true;
    } else if (cheie == QLatin1String("FacturaBon")) {
        // Shares the receipt's short payment list and receipt number row, but keeps the invoice
        // series and leaves numar at Neschimbat, where BonFiscal uses Numar::Bon.
        a.serie = QStringLiteral("facturi");
        a.taxareInversaActiva = true;
        a.bonFiscal = true;
        a.moduriRestranse = true;
        a.numarBon = true;
        a.titluBon = true;
    } else {  // FacturaPeriodica
        // The one place where tip is read, because both periodic kinds arrive with the same key.
        a.serie = tip == compus::Tip::ProformaPeriodica ? QStringLiteral("proforme") : QStringLiteral("facturi");
        // a template is an invoice: its VAT and price-entry mode never stay as a delivery note left them
        a.taxareInversaActiva = true;
        a.numar = Aranjare::Numar::Zero;
        a.buton = QStringLiteral("&Inregistreaza model");
        a.periodic = true;
        a.penalizare = c.activarePenalizari && c.areFirma;
    }
    return a;
}

QString titluSerie(const QString& serie, bool bonFiscal, bool aviz) {
    // Tested first, so bonFiscal overrides aviz. With both false, any other kind, a proforma
    // included, gets "Factura seria ".
    if (bonFiscal) return QStringLiteral("Bon fiscal");
    return (aviz ? QStringLiteral("Aviz seria ") : QStringLiteral("Factura seria ")) + serie.trimmed();
}

}  // namespace editor

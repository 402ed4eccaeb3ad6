#include "documents/tipuri.h"

namespace editor {

const QList<TipAct>& tipuriAct() {
    static const QList<TipAct> t = {
        {QStringLiteral("Factura"), QStringLiteral("Factura"), QStringLiteral("facturi"), Familie::Factura},
        {QStringLiteral("Factura proforma"), QStringLiteral("FacturaProforma"), QStringLiteral("proforme"),
         Familie::Proforma},
        {QStringLiteral("Aviz de insotire"), QStringLiteral("Aviz"), QStringLiteral("avize"), Familie::Aviz},
        {QStringLiteral("Bon fiscal"), QStringLiteral("BonFiscal"), QString(), Familie::Factura},
        {QStringLiteral("Factura + Bon fiscal"), QStringLiteral("FacturaBon"), QStringLiteral("facturi"),
         Familie::Factura},
        {QStringLiteral("Factura periodica"), QStringLiteral("FacturaPeriodica"), QStringLiteral("facturi"),
         Familie::Factura},
        {QStringLiteral("Factura proforma periodica"), QStringLiteral("FacturaPeriodica"), QStringLiteral("proforme"),
         Familie::Factura},
    };
    return t;
}

int tipStocat(int index, bool taxareInversa) {
    switch (index) {
        case 0:
        case 4:
            return taxareInversa ? 2 : 1;
        case 1:
            return 3;
        case 2:
            return 5;
        case 3:
            return 11;
        case 5:
        case 6:
            return 6;
        default:
            return 0;
    }
}

QStringList randuriAranjare(const QString& cheie) {
    using namespace rand;
    if (cheie == QLatin1String("Factura"))
        return {Document, Numar, Data, CotaTva, Discount, Scadenta, Penalizare, ModPlata, Contract, NrAviz, NrAwb};
    if (cheie == QLatin1String("FacturaProforma"))
        return {Document, Numar, Data, CotaTva, Discount, Scadenta, ModPlata, Contract};
    if (cheie == QLatin1String("Aviz")) return {Document, Numar, Data, CotaTva, Discount, Scadenta, ModPlata, Mentiuni};
    if (cheie == QLatin1String("BonFiscal")) return {Document, Numar, Data, CotaTva, Discount, ModPlata};
    if (cheie == QLatin1String("FacturaBon"))
        return {Document, Numar, Data, CotaTva, Discount, NumarBon, Contract, NrAviz, ModPlata};
    if (cheie == QLatin1String("FacturaPeriodica"))
        return {Document, Planificare,  CotaTva,    Discount,   Contract,
                ModPlata, ZileScadenta, Penalizare, ModelEmail, ButoaneModel};
    return {};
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
    if (!areTerti) l.insert(std::min<qsizetype>(1, l.size()), terti);
    return l;
}

StareTva stareTva(bool faraTva, bool tvaPerProdus, bool aviz, bool preturiFaraTvaSetare, const QString& cotaSetare) {
    StareTva s;
    if (tvaPerProdus) {
        if (faraTva || aviz) {
            s.cotaProdusActiva = false;
            s.cotaDeSelectat = QStringLiteral("0");
        }
        s.lblCotaActiv = !aviz;
        s.cotaDocumentActiva = false;
        s.reincarcaProdus = true;
    } else {
        s.cotaDeSelectat = faraTva ? QStringLiteral("0") : cotaSetare;
        s.cotaDocumentActiva = s.cotaProdusActiva = s.explicatieActiva = s.tvaIncasareActiv = s.taxareInversaActiva =
            !faraTva;
    }
    s.preturiFaraTva = preturiFaraTvaSetare || faraTva;
    return s;
}

Aranjare aranjeaza(const QString& cheie, int index, const ContextAranjare& c) {
    Aranjare a;
    a.randuri = randuriAranjare(cheie);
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
        a.serie = QStringLiteral("facturi");
        a.taxareInversaActiva = true;
        a.bonFiscal = true;
        a.moduriRestranse = true;
        a.numarBon = true;
        a.titluBon = true;
    } else {  // FacturaPeriodica
        a.serie = index == 6 ? QStringLiteral("proforme") : QStringLiteral("facturi");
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
    if (bonFiscal) return QStringLiteral("Bon fiscal");
    return (aviz ? QStringLiteral("Aviz seria ") : QStringLiteral("Factura seria ")) + serie.trimmed();
}

}  // namespace editor

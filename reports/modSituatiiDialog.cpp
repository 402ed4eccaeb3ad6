#include "reports/modSituatiiDialog.h"
#include "catalogue/modStoc.h"
#include "core/bazadate.h"
#include "core/date.h"
#include "printing/sablonraport.h"

namespace modSituatiiDialog {

namespace {

const QString totalFactura = QStringLiteral("totalvaloare+totaltva+discountvaloare+discounttva");

QString data(const QDate& d) { return modGeneral::dataSql(d); }

QString textCampData(CampData c) { return c == CampData::Data ? QStringLiteral("data") : QStringLiteral("scadenta"); }

QString ordineIncasari(OrdineIncasari o) {
    switch (o) {
        case OrdineIncasari::Cronologica:
            return QStringLiteral(" data,numar asc");
        case OrdineIncasari::SumaDeIncasat:
            return u' ' + totalFactura + QStringLiteral("-incasat desc");
        case OrdineIncasari::Termen:
            return QStringLiteral(" scadenta asc");
    }
    return {};
}

QString ordineParteneri(const CerereParteneri& c) {
    if (!c.idClient) return QStringLiteral(" y.denumire asc");
    switch (c.ordine) {
        case OrdineIncasari::Cronologica:
            return QStringLiteral(" x.data,x.numar asc");
        case OrdineIncasari::SumaDeIncasat:
            return u' ' + totalFactura + QStringLiteral("-incasat desc");
        case OrdineIncasari::Termen:
            return QStringLiteral(" x.scadenta asc");
    }
    return {};
}

QVariant fragment(const QString& sql, const QVariant& valoare) {
    return QVariant::fromValue(tiparire::Fragment{sql, {valoare}});
}

QString numeTva(const char* nume, bool cuTva) {
    return QString::fromLatin1(nume) + (cuTva ? QString() : QStringLiteral("N"));
}

struct Convertor {
    Apel operator()(const CerereVenituri& c) const {
        return {1,
                numeTva("situatie_venituri", c.cuTva),
                {c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit)},
                std::nullopt};
    }
    Apel operator()(const CerereFacturiAnulate& c) const {
        return {1,
                numeTva("situatie_facturi_anulate", c.cuTva),
                {c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit)},
                std::nullopt};
    }
    Apel operator()(const CerereClienti& c) const {
        Apel a;
        a.campData = c.campData;
        const int incasari = c.cuIncasari ? 1 : 0;
        if (c.idClient) {
            a.nume = numeTva("situatie_client", c.cuTva);
            a.parametri = {c.idFurnizor,
                           *c.idClient,
                           data(c.perioada.inceput),
                           data(c.perioada.sfarsit),
                           incasari,
                           textFiltruFacturi(c.filtru)};
        } else {
            a.nume = numeTva("situatie_clienti_toti", c.cuTva);
            a.parametri = {c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit), incasari,
                           textFiltruFacturi(c.filtru)};
        }
        return a;
    }
    Apel operator()(const CerereIncasari& c) const {
        Apel a;
        a.nume = numeTva("situatie_incasari", c.cuTva);
        // the VAT template takes the county as its clients' where clause, the other as one more condition
        const QVariant judet =
            c.judet.isEmpty()
                ? QVariant(QString())
                : fragment(c.cuTva ? QStringLiteral("where judet=?") : QStringLiteral("and judet=?"), c.judet);
        a.parametri = {c.idFurnizor,
                       data(c.perioada.inceput),
                       data(c.perioada.sfarsit),
                       textCampData(c.campData),
                       c.doarNeincasate ? QStringLiteral(" and incasat<") + totalFactura : QString(),
                       ordineIncasari(c.ordine),
                       judet};
        return a;
    }
    Apel operator()(const CerereParteneri& c) const {
        Apel a;
        a.campData = c.campData;
        a.nume = c.idClient ? QStringLiteral("situatie_partener") : QStringLiteral("situatie_partener_toti");
        a.parametri = {c.idFurnizor,
                       c.idClient.value_or(-1),
                       data(c.perioada.inceput),
                       data(c.perioada.sfarsit),
                       ordineParteneri(c),
                       c.idMoneda};
        return a;
    }
    Apel operator()(const CerereTopProduse& c) const {
        Apel a;
        a.nume = QStringLiteral("situatie_TopProduse");
        a.parametri = {
            c.idFurnizor,
            data(c.perioada.inceput),
            data(c.perioada.sfarsit),
            c.idMoneda,
            double(c.numarProduse),
            c.ordine == OrdineTop::Cantitativa ? QStringLiteral("cantitatetotala") : QStringLiteral("valoare"),
            filtruTipTop(c.cuAvizeNefacturate)};
        return a;
    }
    Apel operator()(const CerereProfitProduse& c) const {
        Apel a;
        a.nume = QStringLiteral("situatie_ProfitProduse");
        QString ordine =
            c.ordine == OrdineProfit::Alfabetica ? QStringLiteral("produsdenumire") : QStringLiteral("profit");
        if (c.inversa) ordine += QStringLiteral(" desc");
        a.parametri = {
            c.idFurnizor,
            data(c.perioada.inceput),
            data(c.perioada.sfarsit),
            c.idMoneda,
            ordine,
            filtruTipProfit(c.cuAvizeNefacturate),
            c.idProdus ? fragment(QStringLiteral(" and p.id=?"), *c.idProdus) : QVariant(QString()),
            c.idGestiune ? fragment(QStringLiteral(" and idgestiune=?"), *c.idGestiune) : QVariant(QString())};
        return a;
    }
    Apel operator()(const CerereClientiProdus& c) const {
        return {1,
                QStringLiteral("SituatieVanzariProduseP"),
                {c.codProdus, c.denumireProdus, c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit)},
                std::nullopt};
    }
    Apel operator()(const CerereProduseClient& c) const {
        return {1,
                QStringLiteral("SituatieVanzariProduseC"),
                {c.idClient, c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit)},
                std::nullopt};
    }
};

}  // namespace

std::optional<FiltruFacturi> filtruFacturi(bool incasate, bool partial, bool neincasate) {
    if (incasate && partial && neincasate) return FiltruFacturi::Toate;
    if (incasate && partial) return FiltruFacturi::IncasateSiPartial;
    if (partial && neincasate) return FiltruFacturi::PartialSiNeincasate;
    if (partial) return FiltruFacturi::Partial;
    if (incasate && neincasate) return FiltruFacturi::IncasateSiNeincasate;
    if (incasate) return FiltruFacturi::Incasate;
    if (neincasate) return FiltruFacturi::Neincasate;
    return std::nullopt;
}

QString textFiltruFacturi(FiltruFacturi f) {
    switch (f) {
        case FiltruFacturi::Toate:
            return QString();
        case FiltruFacturi::IncasateSiPartial:
            return QStringLiteral(" and incasat>0 and incasat<=") + totalFactura;
        case FiltruFacturi::PartialSiNeincasate:
            return QStringLiteral(" and incasat<") + totalFactura;
        case FiltruFacturi::Partial:
            return QStringLiteral(" and incasat<") + totalFactura + QStringLiteral(" and incasat>0");
        case FiltruFacturi::IncasateSiNeincasate:
            return QStringLiteral(" and (incasat=") + totalFactura + QStringLiteral(" or incasat=0)");
        case FiltruFacturi::Incasate:
            return QStringLiteral(" and incasat=") + totalFactura;
        case FiltruFacturi::Neincasate:
            return QStringLiteral(" and incasat=0");
    }
    return QString();
}

QString filtruTipTop(bool cuAvizeNefacturate) {
    const QString vanzari = QStringLiteral("((x.tip<>3 and x.tip<5 and avizfacturat=0) or x.tip=11)");
    const QString f =
        cuAvizeNefacturate
            ? u'(' + vanzari + QStringLiteral(" or (x.id in (select id from facturi where tip=5 and avizfacturat=0))) ")
            : vanzari;
    return f + QStringLiteral(" and x.anulat=0 ");
}

QString filtruTipProfit(bool cuAvizeNefacturate) {
    // the engine takes the kind filter only in the fixed forms it lists; the one with delivery notes has
    // no blank after its opening bracket
    if (cuAvizeNefacturate) return filtruTipTop(true);
    return QStringLiteral(" ((x.tip<>3 and x.tip<5 and avizfacturat=0) or x.tip=11) and x.anulat=0 ");
}

Apel apel(const Cerere& c) { return std::visit(Convertor{}, c); }

QList<Element> marfuri() {
    QList<Element> l;
    bd::Interogare q(QStringLiteral("select id, denumire from produse where tip=1 order by denumire"));
    while (q.next()) l.append({int(q.intreg(QStringLiteral("id"))), q.text(QStringLiteral("denumire"))});
    return l;
}

QList<Element> gestiuniFurnizor(int idFurnizor) {
    QList<Element> l;
    // the warehouses are the stock program's table: a database without it has none
    if (!modBazaDate::existaTabela(QStringLiteral("gestiuni"))) return l;
    for (const auto& g : modStoc::getGestiuniFurnizor(idFurnizor)) l.append({g.id, g.denumire});
    return l;
}

}  // namespace modSituatiiDialog

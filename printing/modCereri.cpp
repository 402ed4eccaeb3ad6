#include "printing/modCereri.h"
#include "core/coduri.h"
#include "core/date.h"
#include "core/eroare.h"
#include "printing/sablonraport.h"

namespace modCereri {

namespace {

using namespace rapoarte;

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

// The viewer's mode and the batch flags of a document's mode.
void mod(Apel& a, Mod m) {
    a.mod = m == Mod::Previzualizare ? 1 : m == Mod::Mail ? 2 : 0;
    a.lot = m == Mod::TiparireLot || m == Mod::PdfLot;
    a.pdf = m == Mod::PdfLot;
}

Apel situatie(const QString& nume, QVariantList parametri) {
    Apel a;
    a.nume = nume;
    a.parametri = std::move(parametri);
    return a;
}

struct Convertor {
    Apel operator()(const CerereDocument& c) const {
        Apel a;
        mod(a, c.mod);
        const QString filtru = filtruDocumente(c.documente, c.tip);
        if (c.cuTva) {
            a.nume = QStringLiteral("factura");
            a.parametri = {c.idFactura, c.idFurnizor, filtru, c.tvaPerProdus ? 1 : 0, c.textPreferential};
        } else {
            a.nume = QStringLiteral("facturaN");
            a.parametri = {c.idFactura, c.idFurnizor, filtru, c.textPreferential};
        }
        if (c.model) a.parametri << *c.model;
        if (c.mod == Mod::Mail) {
            if (c.idModelMail <= 0) throw Eroare(0, QStringLiteral("Documentul nu are sablon de e-mail"));
            a.idModelMail = c.idModelMail;
        }
        return a;
    }
    Apel operator()(const CerereChitanta& c) const {
        Apel a;
        mod(a, c.mod);
        a.nume = QStringLiteral("chitanta");
        a.parametri = {c.idChitanta, c.idFurnizor};
        return a;
    }
    Apel operator()(const CererePlic& c) const {
        Apel a;
        mod(a, c.mod);
        a.nume = QStringLiteral("plicC7");
        a.parametri = {c.idFactura};
        return a;
    }
    Apel operator()(const CerereOferta& c) const {
        Apel a;
        mod(a, c.mod);
        a.nume = QStringLiteral("oferta");
        a.parametri = {c.idFurnizor, c.data};
        return a;
    }
    Apel operator()(const CerereVenituri& c) const {
        return situatie(numeTva("situatie_venituri", c.cuTva),
                        {c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit)});
    }
    Apel operator()(const CerereFacturiAnulate& c) const {
        return situatie(numeTva("situatie_facturi_anulate", c.cuTva),
                        {c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit)});
    }
    Apel operator()(const CerereClienti& c) const {
        const int incasari = c.cuIncasari ? 1 : 0;
        Apel a = c.idClient ? situatie(numeTva("situatie_client", c.cuTva),
                                       {c.idFurnizor, *c.idClient, data(c.perioada.inceput), data(c.perioada.sfarsit),
                                        incasari, textFiltruFacturi(c.filtru)})
                            : situatie(numeTva("situatie_clienti_toti", c.cuTva),
                                       {c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit), incasari,
                                        textFiltruFacturi(c.filtru)});
        a.dupaData = c.campData == CampData::Data;
        return a;
    }
    Apel operator()(const CerereIncasari& c) const {
        // the VAT template takes the county as its clients' where clause, the other as one more condition
        const QVariant judet =
            c.judet.isEmpty()
                ? QVariant(QString())
                : fragment(c.cuTva ? QStringLiteral("where judet=?") : QStringLiteral("and judet=?"), c.judet);
        return situatie(numeTva("situatie_incasari", c.cuTva),
                        {c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit), textCampData(c.campData),
                         c.doarNeincasate ? QStringLiteral(" and incasat<") + totalFactura : QString(),
                         ordineIncasari(c.ordine), judet});
    }
    Apel operator()(const CerereParteneri& c) const {
        Apel a = situatie(c.idClient ? QStringLiteral("situatie_partener") : QStringLiteral("situatie_partener_toti"),
                          {c.idFurnizor, c.idClient.value_or(-1), data(c.perioada.inceput), data(c.perioada.sfarsit),
                           ordineParteneri(c), c.idMoneda});
        a.dupaData = c.campData == CampData::Data;
        return a;
    }
    Apel operator()(const CerereTopProduse& c) const {
        return situatie(
            QStringLiteral("situatie_TopProduse"),
            {c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit), c.idMoneda, double(c.numarProduse),
             c.ordine == OrdineTop::Cantitativa ? QStringLiteral("cantitatetotala") : QStringLiteral("valoare"),
             filtruTipTop(c.cuAvizeNefacturate)});
    }
    Apel operator()(const CerereProfitProduse& c) const {
        QString ordine =
            c.ordine == OrdineProfit::Alfabetica ? QStringLiteral("produsdenumire") : QStringLiteral("profit");
        if (c.inversa) ordine += QStringLiteral(" desc");
        return situatie(
            QStringLiteral("situatie_ProfitProduse"),
            {c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit), c.idMoneda, ordine,
             filtruTipProfit(c.cuAvizeNefacturate),
             c.idProdus ? fragment(QStringLiteral(" and p.id=?"), *c.idProdus) : QVariant(QString()),
             c.idGestiune ? fragment(QStringLiteral(" and idgestiune=?"), *c.idGestiune) : QVariant(QString())});
    }
    Apel operator()(const CerereClientiProdus& c) const {
        return situatie(
            QStringLiteral("SituatieVanzariProduseP"),
            {c.codProdus, c.denumireProdus, c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit)});
    }
    Apel operator()(const CerereProduseClient& c) const {
        return situatie(QStringLiteral("SituatieVanzariProduseC"),
                        {c.idClient, c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit)});
    }
};

}  // namespace

QString filtruDocumente(rapoarte::Documente d, int tip) {
    switch (d) {
        case Documente::Facturi:
            return conditiiSql::facturiPropriu();
        case Documente::FacturiSiProforme:
            return QStringLiteral("tip<5");
        case Documente::Proforme:
            return QStringLiteral("tip=3 and tip<5");
        case Documente::Avize:
            return QStringLiteral("tip<>3 and tip=5");
        case Documente::UnTip:
            // only the kinds a printout exists for
            for (int t : {1, 2, 3, 4, 5, 6, 7, 11})
                if (t == tip) return QStringLiteral("tip=") + QString::number(tip);
            break;
    }
    throw Eroare(0, QStringLiteral("Tipul de document %1 nu se tipareste").arg(tip));
}

QString textFiltruFacturi(rapoarte::FiltruFacturi f) {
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
    const QString vanzari = QStringLiteral("((") + conditiiSql::facturiPropriu(QStringLiteral("x.tip")) +
                            QStringLiteral(" and avizfacturat=0) or x.tip=11)");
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
    return QStringLiteral(" ((") + conditiiSql::facturiPropriu(QStringLiteral("x.tip")) +
           QStringLiteral(" and avizfacturat=0) or x.tip=11) and x.anulat=0 ");
}

Apel apel(const rapoarte::Cerere& c) { return std::visit(Convertor{}, c); }

}  // namespace modCereri

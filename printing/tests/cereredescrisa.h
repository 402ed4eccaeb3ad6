/*
 * Flattens a typed report request into plain values that an assertion can compare. descrieCerere
 * visits the variant, and the Descriere overload for the alternative it holds fills a
 * CerereDescrisa with a layout name and an ordered value list. Most filter and order texts come
 * from modCereri, while conditions with a bound value are composed here as tiparire::Fragment.
 * parametri() then renders the list through descrie, which puts the kind before each value. A new
 * alternative of rapoarte::Cerere needs its own overload here, because std::visit has to be able
 * to call Descriere with it.
 */
#pragma once
#include <QStringList>
#include <QVariantList>
#include <functional>
#include "core/date.h"
#include "printing/modCereri.h"
#include "printing/tests/parametriraport.h"
#include "printing/tests/vizualizatorinregistrat.h"
#include "ui/rapoarte.h"

// A typed report request as the tests read it: the viewer's mode (1 preview, 0 print, 2 mail), the name
// of its layout ("situatie_clientN": the one without VAT) and its values in a fixed order (dates as
// "yyyy-MM-dd" texts), with the batch and date-column fields. Only a reading aid for assertions: the
// runners take the typed request itself.
struct CerereDescrisa {
    int mod = 1;
    // Filled for a CerereDocument in mail mode; every other request leaves it at 0.
    int idModelMail = 0;
    QString nume;
    QVariantList valori;
    // lot is true for both batch modes and pdf for PdfLot alone, so pdf never stands without lot.
    bool lot = false, pdf = false;
    bool dataClienti = true, dataParteneri = true;  // the date column: true for the document date
    // The kind stays visible in the text: the values 3 and "x" read "i:3" and "s:x", so a number
    // passed as a text fails a comparison.
    QStringList parametri() const {
        QStringList l;
        for (const auto& v : valori) l << descrie(v);
        return l;
    }
};

namespace descriere {

using namespace rapoarte;

// Period limits become texts here, so descrie marks them "s:" and not "D:".
inline QString data(const QDate& d) { return modGeneral::dataSql(d); }

// The value travels beside the SQL, not inside it: "and judet=?" with Cluj is described as "f:and
// judet=?|s:Cluj".
inline QVariant fragment(const QString& sql, const QVariant& valoare) {
    return QVariant::fromValue(tiparire::Fragment{sql, {valoare}});
}

// "situatie_client" stays as it is with VAT and becomes "situatie_clientN" without.
inline QString numeTva(const char* nume, bool cuTva) {
    return QString::fromLatin1(nume) + (cuTva ? QString() : QStringLiteral("N"));
}

// The viewer's mode and the batch flags of a document's mode.
inline void mod(CerereDescrisa& a, Mod m) {
    // Whatever is neither preview nor mail counts as print, so TiparireLot and PdfLot both give 0
    // and are told apart by the two flags below.
    a.mod = m == Mod::Previzualizare ? 1 : m == Mod::Mail ? 2 : 0;
    a.lot = m == Mod::TiparireLot || m == Mod::PdfLot;
    a.pdf = m == Mod::PdfLot;
}

// Statement requests carry no mode, so mod stays at its default 1 and the batch flags stay false.
inline CerereDescrisa situatie(const QString& nume, QVariantList parametri) {
    CerereDescrisa a;
    a.nume = nume;
    a.valori = std::move(parametri);
    return a;
}

struct Descriere {
    CerereDescrisa operator()(const CerereDocument& c) const {
        CerereDescrisa a;
        mod(a, c.mod);
        const QString filtru = modCereri::filtruDocumente(c.documente, c.tip);
        // The layout with VAT takes one value more, the per-product flag between the filter and
        // the preferential text, so positions after the filter differ between the two.
        if (c.cuTva) {
            a.nume = QStringLiteral("factura");
            a.valori = {c.idFactura, c.idFurnizor, filtru, c.tvaPerProdus ? 1 : 0, c.textPreferential};
        } else {
            a.nume = QStringLiteral("facturaN");
            a.valori = {c.idFactura, c.idFurnizor, filtru, c.textPreferential};
        }
        // The model is appended only when the request names one: five or six values with VAT, four
        // or five without.
        if (c.model) a.valori << *c.model;
        // A template id left in a request of another mode does not show in the description.
        if (c.mod == Mod::Mail) a.idModelMail = c.idModelMail;
        return a;
    }
    CerereDescrisa operator()(const CerereChitanta& c) const {
        CerereDescrisa a;
        mod(a, c.mod);
        a.nume = QStringLiteral("chitanta");
        a.valori = {c.idChitanta, c.idFurnizor};
        return a;
    }
    CerereDescrisa operator()(const CererePlic& c) const {
        CerereDescrisa a;
        mod(a, c.mod);
        a.nume = QStringLiteral("plicC7");
        a.valori = {c.idFactura};
        return a;
    }
    // The date goes in as it is, not through data(), so it keeps its own kind in parametri().
    CerereDescrisa operator()(const CerereOferta& c) const {
        CerereDescrisa a;
        mod(a, c.mod);
        a.nume = QStringLiteral("oferta");
        a.valori = {c.idFurnizor, c.data};
        return a;
    }
    CerereDescrisa operator()(const CerereVenituri& c) const {
        return situatie(numeTva("situatie_venituri", c.cuTva),
                        {c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit)});
    }
    CerereDescrisa operator()(const CerereFacturiAnulate& c) const {
        return situatie(numeTva("situatie_facturi_anulate", c.cuTva),
                        {c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit)});
    }
    CerereDescrisa operator()(const CerereClienti& c) const {
        // An int makes the flag read "i:1" or "i:0"; a bool would fall into descrie's default
        // branch.
        const int incasari = c.cuIncasari ? 1 : 0;
        // The client's presence picks the layout and also the length of the list: with a client
        // its id is the second value of six, without one the list has five.
        CerereDescrisa a = c.idClient
                               ? situatie(numeTva("situatie_client", c.cuTva),
                                          {c.idFurnizor, *c.idClient, data(c.perioada.inceput),
                                           data(c.perioada.sfarsit), incasari, modCereri::textFiltruFacturi(c.filtru)})
                               : situatie(numeTva("situatie_clienti_toti", c.cuTva),
                                          {c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit), incasari,
                                           modCereri::textFiltruFacturi(c.filtru)});
        a.dataClienti = c.campData == CampData::Data;
        return a;
    }
    // An empty county gives a plain empty text, not a fragment that binds an empty value, yet it
    // still holds the last place.
    CerereDescrisa operator()(const CerereIncasari& c) const {
        // the VAT template takes the county as its clients' where clause, the other as one more condition
        const QVariant judet =
            c.judet.isEmpty()
                ? QVariant(QString())
                : fragment(c.cuTva ? QStringLiteral("where judet=?") : QStringLiteral("and judet=?"), c.judet);
        return situatie(
            numeTva("situatie_incasari", c.cuTva),
            {c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit), modCereri::coloanaData(c.campData),
             modCereri::filtruNeincasate(c.doarNeincasate), modCereri::ordineIncasari(c.ordine), judet});
    }
    // Unlike the client statement, a missing client keeps its place as -1, so both layouts have
    // six values in the same positions.
    CerereDescrisa operator()(const CerereParteneri& c) const {
        CerereDescrisa a =
            situatie(c.idClient ? QStringLiteral("situatie_partener") : QStringLiteral("situatie_partener_toti"),
                     {c.idFurnizor, c.idClient.value_or(-1), data(c.perioada.inceput), data(c.perioada.sfarsit),
                      modCereri::ordineParteneri(c), c.idMoneda});
        a.dataParteneri = c.campData == CampData::Data;
        return a;
    }
    // The number of products is passed as a double: 10 reads "d:10".
    CerereDescrisa operator()(const CerereTopProduse& c) const {
        return situatie(
            QStringLiteral("situatie_TopProduse"),
            {c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit), c.idMoneda, double(c.numarProduse),
             c.ordine == OrdineTop::Cantitativa ? QStringLiteral("cantitatetotala") : QStringLiteral("valoare"),
             modCereri::filtruTipTop(c.cuAvizeNefacturate)});
    }
    CerereDescrisa operator()(const CerereProfitProduse& c) const {
        // The column comes first and the direction is added to it: by value and reversed gives
        // "profit desc".
        QString ordine =
            c.ordine == OrdineProfit::Alfabetica ? QStringLiteral("produsdenumire") : QStringLiteral("profit");
        if (c.inversa) ordine += QStringLiteral(" desc");
        // A missing product or idGestiune leaves an empty text in its place, so the list has eight
        // values in every case.
        return situatie(
            QStringLiteral("situatie_ProfitProduse"),
            {c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit), c.idMoneda, ordine,
             modCereri::filtruTipProfit(c.cuAvizeNefacturate),
             c.idProdus ? fragment(QStringLiteral(" and p.id=?"), *c.idProdus) : QVariant(QString()),
             c.idGestiune ? fragment(QStringLiteral(" and idgestiune=?"), *c.idGestiune) : QVariant(QString())});
    }
    CerereDescrisa operator()(const CerereClientiProdus& c) const {
        return situatie(
            QStringLiteral("SituatieVanzariProduseP"),
            {c.codProdus, c.denumireProdus, c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit)});
    }
    CerereDescrisa operator()(const CerereProduseClient& c) const {
        return situatie(QStringLiteral("SituatieVanzariProduseC"),
                        {c.idClient, c.idFurnizor, data(c.perioada.inceput), data(c.perioada.sfarsit)});
    }
};

}  // namespace descriere

inline CerereDescrisa descrieCerere(const rapoarte::Cerere& c) { return std::visit(descriere::Descriere{}, c); }

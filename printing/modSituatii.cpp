#include "printing/modSituatii.h"
#include <QRegularExpression>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "printing/sablonraport.h"

namespace modSituatii {

namespace {

bool optDataClienti = true;
bool optDataParteneri = true;

using Campuri = QList<QPair<QString, QVariant>>;

QString numeFirma() {
    const auto& f = sesiune().firma();
    return f ? f->denumire : QString();
}

QString logo() { return tabelsetari::TiparireLogo.text(); }

QString numeClient(int idClient) {
    bd::Interogare q(QStringLiteral("select denumire from clienti where id=?"), {idClient});
    return q.next() ? q.text(QStringLiteral("denumire")) : QString();
}

// The fixed filter whose one value the dialog wrote between apostrophes (or bare, for a number).
QVariant fragment(const QVariant& v, const QList<QPair<QRegularExpression, QString>>& forme, const QString& ce) {
    if (v.typeId() == qMetaTypeId<tiparire::Fragment>()) return v;
    const QString t = v.toString();
    if (t.trimmed().isEmpty()) return QString();
    for (const auto& [re, sql] : forme) {
        const auto m = re.match(t);
        if (!m.hasMatch()) continue;
        QString valoare = m.captured(1);
        valoare.replace(QStringLiteral("''"), QStringLiteral("'"));
        return QVariant::fromValue(tiparire::Fragment{sql, {valoare}});
    }
    throw Eroare(0, QStringLiteral("Filtrul %1 nu este valid: %2").arg(ce, t.left(80)));
}

Pregatire perioadaSimpla(const QString& baza, bool cuTva, const QString& titlu, const QString& prefix, const QDate& a,
                         const QDate& b, bool bara) {
    Pregatire p;
    p.sablon = QStringLiteral("rpt/rpt_") + baza + (cuTva ? QString() : QStringLiteral("N")) + QStringLiteral(".dat");
    p.titlu = titlu;
    p.descriere = perioada(a, b);
    p.titluFereastra =
        prefix + (bara ? dataBara(a) : dataScurta(a)) + QStringLiteral(" - ") + (bara ? dataBara(b) : dataScurta(b));
    return p;
}

}  // namespace

QStringList rapoarte() {
    QStringList r;
    for (const char* n : {"situatie_venituri", "situatie_facturi_anulate", "situatie_clienti_toti", "situatie_client",
                          "situatie_incasari"}) {
        r << QString::fromLatin1(n) << QString::fromLatin1(n) + u'N';
    }
    r << QStringLiteral("situatie_partener") << QStringLiteral("situatie_partener_toti")
      << QStringLiteral("situatie_TopProduse") << QStringLiteral("situatie_ProfitProduse")
      << QStringLiteral("SituatieVanzariProduseP") << QStringLiteral("SituatieVanzariProduseC")
      << QStringLiteral("plicC7") << QStringLiteral("oferta");
    return r;
}

bool esteSituatie(const QString& numeRaport) {
    return numeRaport != QLatin1String("plicC7") && numeRaport != QLatin1String("oferta") &&
           rapoarte().contains(numeRaport);
}

QString dataBara(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
QString dataScurta(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
QString perioada(const QDate& inceput, const QDate& sfarsit) {
    return inceput.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
           sfarsit.toString(QStringLiteral("dd.MM.yyyy"));
}

void seteazaOptiuneDataClienti(bool dupaData) { optDataClienti = dupaData; }
void seteazaOptiuneDataParteneri(bool dupaData) { optDataParteneri = dupaData; }
bool optiuneDataClienti() { return optDataClienti; }
bool optiuneDataParteneri() { return optDataParteneri; }

OptiuneDataCerere::OptiuneDataCerere(const QString& numeRaport, bool dupaData)
    : parteneri_(numeRaport.startsWith(QLatin1String("situatie_partener"))) {
    parteneri_ ? seteazaOptiuneDataParteneri(dupaData) : seteazaOptiuneDataClienti(dupaData);
}
OptiuneDataCerere::~OptiuneDataCerere() {
    parteneri_ ? seteazaOptiuneDataParteneri(true) : seteazaOptiuneDataClienti(true);
}

QVariant fragmentJudet(const QVariant& v) {
    static const QList<QPair<QRegularExpression, QString>> forme = {
        {QRegularExpression(QStringLiteral("^\\s*where\\s+judet\\s*=\\s*'((?:[^']|'')*)'\\s*$")),
         QStringLiteral("where judet=?")},
        {QRegularExpression(QStringLiteral("^\\s*and\\s+judet\\s*=\\s*'((?:[^']|'')*)'\\s*$")),
         QStringLiteral("and judet=?")}};
    return fragment(v, forme, QStringLiteral("judet"));
}

QVariant fragmentProdus(const QVariant& v) {
    static const QList<QPair<QRegularExpression, QString>> forme = {
        {QRegularExpression(QStringLiteral("^\\s*and\\s+p\\.id\\s*=\\s*'?\\s*(-?\\d{1,10})\\s*'?\\s*$")),
         QStringLiteral(" and p.id=?")}};
    QVariant r = fragment(v, forme, QStringLiteral("produs"));
    if (r.typeId() == qMetaTypeId<tiparire::Fragment>()) {
        auto f = r.value<tiparire::Fragment>();
        for (auto& x : f.valori) x = x.toString().toInt();
        r = QVariant::fromValue(f);
    }
    return r;
}

QVariant fragmentGestiune(const QVariant& v) {
    static const QList<QPair<QRegularExpression, QString>> forme = {
        {QRegularExpression(QStringLiteral("^\\s*and\\s+idgestiune\\s*=\\s*'?\\s*(-?\\d{1,10})\\s*'?\\s*$")),
         QStringLiteral(" and idgestiune=?")}};
    QVariant r = fragment(v, forme, QStringLiteral("gestiune"));
    if (r.typeId() == qMetaTypeId<tiparire::Fragment>()) {
        auto f = r.value<tiparire::Fragment>();
        for (auto& x : f.valori) x = x.toString().toInt();
        r = QVariant::fromValue(f);
    }
    return r;
}

Pregatire pregateste(const QString& numeRaport, const QVariantList& v, bool cuTva, bool toti) {
    const QString baza = numeRaport.endsWith(u'N') && numeRaport.startsWith(QLatin1String("situatie_"))
                             ? numeRaport.chopped(1)
                             : numeRaport;
    auto data = [&](int i) { return v.value(i).toDate(); };
    const QString firma = numeFirma();

    if (baza == QLatin1String("situatie_venituri")) {
        Pregatire p =
            perioadaSimpla(baza, cuTva, QStringLiteral("Situatie venituri"),
                           QStringLiteral("Situatia veniturilor facturate pe perioada: "), data(1), data(2), false);
        p.campuri = {{QStringLiteral("{?numefurnizor}"), firma},
                     {QStringLiteral("{?idfurnizor}"), v[0]},
                     {QStringLiteral("{?dataini}"), v[1]},
                     {QStringLiteral("{?datasf}"), v[2]},
                     {QStringLiteral("{?tiparireLogo}"), logo()}};
        return p;
    }
    if (baza == QLatin1String("situatie_facturi_anulate")) {
        Pregatire p;
        const QVariant exista = bd::scalar(
            QStringLiteral("select first 1 id from facturi where idfurnizor=? and anulat=1 and data between ? and ?"),
            {v[0], v[1], v[2]});
        if (!exista.isValid()) {
            p.renunta = true;
            p.nota = QStringLiteral("Nu exista facturi anulate in perioada selectata");
            return p;
        }
        p = perioadaSimpla(baza, cuTva, QStringLiteral("Situatie facturi anulate"),
                           QStringLiteral("Lista de facturi anulate din perioada "), data(1), data(2), true);
        p.stergeIntai = true;
        p.campuri = {{QStringLiteral("{?furn}"), v[0]},
                     {QStringLiteral("{?DataInc}"), v[1]},
                     {QStringLiteral("{?DataSf}"), v[2]},
                     {QStringLiteral("{?tiparireLogo}"), logo()}};
        return p;
    }
    if (baza == QLatin1String("situatie_clienti_toti") || baza == QLatin1String("situatie_client")) {
        const bool unul = baza == QLatin1String("situatie_client");
        const int o = unul ? 1 : 0;  // the client id comes second
        Pregatire p =
            perioadaSimpla(baza, cuTva, unul ? QStringLiteral("Situatie client") : QStringLiteral("Situatie clienti"),
                           unul ? QStringLiteral("Situatia clientului pe perioada: ")
                                : QStringLiteral("Situatia clientilor pe perioada: "),
                           data(1 + o), data(2 + o), false);
        if (unul) p.descriere = numeClient(v[1].toInt()) + u' ' + p.descriere;
        p.campuri = {{QStringLiteral("{?numefurnizor}"), firma},
                     {QStringLiteral("{?idfurnizor}"), v[0]},
                     {QStringLiteral("{?dataini}"), v[1 + o]},
                     {QStringLiteral("{?datasf}"), v[2 + o]},
                     {QStringLiteral("{?op}"), optDataClienti ? QStringLiteral("data") : QStringLiteral("scadenta")},
                     {QStringLiteral("{?cuIncasari}"), v[3 + o]},
                     {QStringLiteral("{?optFacturi}"), v[4 + o]},
                     {QStringLiteral("{?tiparireLogo}"), logo()}};
        if (unul) p.campuri.append({QStringLiteral("{?idclient}"), v[1]});
        return p;
    }
    if (baza == QLatin1String("situatie_incasari")) {
        Pregatire p =
            perioadaSimpla(baza, cuTva, QStringLiteral("Situatie incasari"),
                           QStringLiteral("Situatia incasarilor pe perioada: "), data(1), data(2), false);
        p.campuri = {{QStringLiteral("{?numefurnizor}"), firma}, {QStringLiteral("{?idfurnizor}"), v[0]},
                     {QStringLiteral("{?dataini}"), v[1]},       {QStringLiteral("{?datasf}"), v[2]},
                     {QStringLiteral("{?optData}"), v[3]},       {QStringLiteral("{?optFacturi}"), v[4]},
                     {QStringLiteral("{?optOrder}"), v[5]},      {QStringLiteral("{?optWhere}"), fragmentJudet(v[6])},
                     {QStringLiteral("{?tiparireLogo}"), logo()}};
        return p;
    }
    if (baza == QLatin1String("situatie_partener") || baza == QLatin1String("situatie_partener_toti")) {
        Pregatire p;
        p.sablon = QStringLiteral("rpt/rpt_situatie_partener") + (toti ? QStringLiteral("_toti") : QString()) +
                   QStringLiteral(".dat");
        p.titlu = toti ? QStringLiteral("Situatie parteneri") : QStringLiteral("Situatie partener");
        p.descriere = perioada(data(2), data(3));
        if (!toti) p.descriere = numeClient(v[1].toInt()) + u' ' + p.descriere;
        p.titluFereastra = (toti ? QStringLiteral("Situatia partenerilor pe perioada: ")
                                 : QStringLiteral("Situatia partenerului pe perioada: ")) +
                           dataScurta(data(2)) +
                           QStringLiteral(" - ") + dataScurta(data(3));
        p.stergeIntai = true;
        p.campuri = {
            {QStringLiteral("{?numefurnizor}"), firma},
            {QStringLiteral("{?idfurnizor}"), v[0]},
            {QStringLiteral("{?IDClient}"), v[1]},
            {QStringLiteral("{?dataini}"), v[2]},
            {QStringLiteral("{?datasf}"), v[3]},
            {QStringLiteral("{?optOrder}"), v[4]},
            {QStringLiteral("{?IDMoneda}"), v[5]},
            {QStringLiteral("{?tiparireLogo}"), logo()},
            {QStringLiteral("{?optData}"), optDataParteneri ? QStringLiteral("x.data") : QStringLiteral("x.scadenta")}};
        return p;
    }
    if (baza == QLatin1String("situatie_TopProduse")) {
        Pregatire p;
        p.sablon = QStringLiteral("rpt/rpt_situatie_topProduse.dat");
        p.titlu = QStringLiteral("Top ") + QString::number(v[4].toInt()) + QStringLiteral(" produse vandute");
        p.descriere = p.titlu + u' ' + perioada(data(1), data(2));
        p.titluFereastra = QStringLiteral("Top produse vandute pe perioada: ") + dataScurta(data(1)) +
                           QStringLiteral(" - ") + dataScurta(data(2));
        p.stergeIntai = true;
        p.campuri = {{QStringLiteral("{?numefurnizor}"), firma},
                     {QStringLiteral("{?idfurnizor}"), v[0]},
                     {QStringLiteral("{?nrProduse}"), v[4].toInt()},
                     {QStringLiteral("{?dataini}"), v[1]},
                     {QStringLiteral("{?datasf}"), v[2]},
                     {QStringLiteral("{?optOrder}"), v[5]},
                     {QStringLiteral("{?idmoneda}"), v[3]},
                     {QStringLiteral("{?optTip}"), v[6]},
                     {QStringLiteral("{?tiparireLogo}"), logo()}};
        return p;
    }
    if (baza == QLatin1String("situatie_ProfitProduse")) {
        Pregatire p;
        p.sablon = QStringLiteral("rpt/rpt_situatie_ProfitProduse.dat");
        p.titlu = QStringLiteral("Profit produse vandute");
        p.descriere = p.titlu + u' ' + perioada(data(1), data(2));
        p.titluFereastra = QStringLiteral("Profit produse pe perioada: ") + dataScurta(data(1)) +
                           QStringLiteral(" - ") + dataScurta(data(2));
        p.stergeIntai = true;
        p.campuri = {{QStringLiteral("{?numefurnizor}"), firma},
                     {QStringLiteral("{?idfurnizor}"), v[0]},
                     {QStringLiteral("{?dataini}"), v[1]},
                     {QStringLiteral("{?datasf}"), v[2]},
                     {QStringLiteral("{?optOrder}"), v[4]},
                     {QStringLiteral("{?idmoneda}"), v[3]},
                     {QStringLiteral("{?optTip}"), v[5]},
                     {QStringLiteral("{?tiparireLogo}"), logo()},
                     {QStringLiteral("{?optProdus}"), fragmentProdus(v[6])},
                     {QStringLiteral("{?optGestiune}"), fragmentGestiune(v[7])}};
        return p;
    }
    if (baza == QLatin1String("SituatieVanzariProduseP")) {
        Pregatire p;
        p.sablon = QStringLiteral("rpt/rpt_SituatieVanzariProduseP.dat");
        p.titlu = QStringLiteral("Situatie Vanzari Produse");
        p.descriere = perioada(data(3), data(4));
        p.titluFereastra = QStringLiteral("Clienti care au cumparat un anumit produs in perioada ") +
                           dataBara(data(3)) + QStringLiteral(" - ") + dataBara(data(4));
        p.stergeIntai = true;
        p.campuri = {{QStringLiteral("{?codProdus}"), v[0]},  {QStringLiteral("{?denumireProdus}"), v[1]},
                     {QStringLiteral("{?idFurnizor}"), v[2]}, {QStringLiteral("{?dataInc}"), v[3]},
                     {QStringLiteral("{?dataSf}"), v[4]},     {QStringLiteral("{?tiparireLogo}"), logo()}};
        return p;
    }
    if (baza == QLatin1String("SituatieVanzariProduseC")) {
        Pregatire p;
        p.sablon = QStringLiteral("rpt/rpt_SituatieVanzariProduseC.dat");
        p.titlu = QStringLiteral("Situatie Vanzari Produse Client");
        p.descriere = perioada(data(2), data(3));
        p.titluFereastra = QStringLiteral("Produse cumparate in perioada ") + dataBara(data(2)) +
                           QStringLiteral(" - ") + dataBara(data(3));
        p.stergeIntai = true;
        p.campuri = {{QStringLiteral("{?idClient}"), v[0]},
                     {QStringLiteral("{?idFurnizor}"), v[1]},
                     {QStringLiteral("{?dataInc}"), v[2]},
                     {QStringLiteral("{?dataSf}"), v[3]},
                     {QStringLiteral("{?tiparireLogo}"), logo()}};
        return p;
    }
    if (baza == QLatin1String("plicC7")) {
        Pregatire p;
        bd::Interogare q(QStringLiteral("select x.idfurnizor, x.idclient, x.serie, x.numar, c.denumire from facturi x "
                                        "left join clienti c on c.id=x.idclient where x.id=?"),
                         {v[0]});
        if (!q.next()) {
            p.renunta = true;
            p.nota = QStringLiteral("Documentul %1 nu mai exista in baza de date: plicul nu se tipareste.")
                         .arg(v[0].toInt());
            return p;
        }
        const QString document = (q.text(QStringLiteral("serie")) + u' ' + q.text(QStringLiteral("numar"))).trimmed();
        // a blank numbered document has no client to address
        if (q.esteNull(QStringLiteral("idclient")) || q.esteNull(QStringLiteral("denumire"))) {
            p.renunta = true;
            p.nota =
                QStringLiteral("Documentul ") + document + QStringLiteral(" nu are client: plicul nu se tipareste.");
            return p;
        }
        p.sablon = QStringLiteral("rpt/rpt_plicC7.dat");
        p.titlu = QStringLiteral("Plic");
        p.descriere = q.text(QStringLiteral("denumire")) + u' ' + document;
        p.titluFereastra = QStringLiteral("Plic");
        p.stergeIntai = true;
        p.hartie = QStringLiteral("DL");
        p.campuri = {{QStringLiteral("{?idfurnizor}"), int(q.intreg(QStringLiteral("idfurnizor")))},
                     {QStringLiteral("{?idclient}"), int(q.intreg(QStringLiteral("idclient")))}};
        return p;
    }
    if (baza == QLatin1String("oferta")) {
        Pregatire p;
        p.sablon = QStringLiteral("rpt/rpt_oferta.dat");
        p.titlu = QStringLiteral("Oferta preturi");
        p.descriere = (firma.isEmpty() ? QString() : firma + u' ') + data(1).toString(QStringLiteral("dd.MM.yyyy"));
        p.titluFereastra = QStringLiteral("Oferta preturi");
        p.stergeIntai = true;
        p.campuri = {{QStringLiteral("{?idfurnizor}"), v[0]},
                     {QStringLiteral("{?data}"), v[1]},
                     {QStringLiteral("{?tiparireLogo}"), logo()}};
        return p;
    }
    throw Eroare(0, QStringLiteral("Raport necunoscut: %1").arg(numeRaport));
}

}  // namespace modSituatii

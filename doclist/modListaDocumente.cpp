#include "doclist/modListaDocumente.h"
#include <QSemaphore>
#include <limits>
#include <memory>
#include "core/coduri.h"
#include "core/numere.h"
#include "core/numerotare.h"
#include "documents/sumefactura.h"

namespace modListaDocumente {

const QStringList& tipuriDocumente() {
    static const QStringList t =
        QStringLiteral(
            "Toate|Facturi normale|Facturi proforme|Documente in alb|Facturi periodice|Avize|Avize "
            "nefacturate|Facturi proforme periodice")
            .split(u'|');
    return t;
}

const QList<TipDocumente>& ordineTipuri() {
    static const QList<TipDocumente> o = {
        TipDocumente::Toate,          TipDocumente::FacturiNormale,   TipDocumente::FacturiProforme,
        TipDocumente::DocumenteInAlb, TipDocumente::FacturiPeriodice, TipDocumente::FacturiProformePeriodice,
        TipDocumente::Avize,          TipDocumente::AvizeNefacturate};
    return o;
}

bool eCategorieAvizMentiuni(const QString& categorie) { return !tipuriDocumente().contains(categorie); }

int getTipSerie(TipDocumente tip) {
    switch (tip) {
        case TipDocumente::Toate:
        case TipDocumente::DocumenteInAlb:
            return -1;
        case TipDocumente::FacturiNormale:
            return 1;
        case TipDocumente::FacturiProforme:
            return 3;
        case TipDocumente::Avize:
            return 5;
        default:
            return 0;
    }
}

const QStringList& stariDocumente() {
    static const QStringList s = QStringLiteral("Toate|Documente anulate|Documente inregistrate").split(u'|');
    return s;
}

const QStringList& perioade() {
    static const QStringList p = QStringLiteral("Data documentelor|Data scadentei").split(u'|');
    return p;
}

namespace {

// The kinds of a numbering family, on the list's documents.
QString familie(numerotare::Familie f, const QString& tip) {
    return QStringLiteral(" and ") + numerotare::conditie(f, tip);
}

// The condition each type adds, on the kind's column `t` (x.tip, or an expression of it that no index serves);
// fixed texts only.
QString conditieTip(TipDocumente tip, const QString& t) {
    switch (tip) {
        case TipDocumente::Toate:
            return QStringLiteral(" and ") + t + QStringLiteral("<7");
        case TipDocumente::FacturiNormale:
            return familie(numerotare::Familie::Factura, t);
        case TipDocumente::FacturiProforme:
            return familie(numerotare::Familie::Proforma, t);
        case TipDocumente::DocumenteInAlb:
            return QStringLiteral(" and y.denumire is null");
        case TipDocumente::FacturiPeriodice:
            return QStringLiteral(" and ") + t +
                   QStringLiteral("=6 and x.id in (select idfactura from facturiperiodice where tipfactura=1)");
        case TipDocumente::FacturiProformePeriodice:
            return QStringLiteral(" and ") + t +
                   QStringLiteral("=6 and x.id in (select idfactura from facturiperiodice where tipfactura=3)");
        case TipDocumente::Avize:
            return familie(numerotare::Familie::Aviz, t);
        case TipDocumente::AvizeNefacturate:
            return familie(numerotare::Familie::Aviz, t) + QStringLiteral(" and x.avizfacturat=0");
        case TipDocumente::AvizeMentiune:
            return familie(numerotare::Familie::Aviz, t) + QStringLiteral(" and x.observatii=?");
    }
    return QStringLiteral(" and ") + t + QStringLiteral("<7");
}

// The orders a header click may ask for: the column's expression in the statement and its name in the
// outer statement that sorts the first 100 rows.
struct Ordine {
    const char* expresie;
    const char* alias;
};
constexpr Ordine ordini[] = {
    {"x.serie", "serie"},
    {"x.numar", "numar"},
    {"x.data", "data"},
    {"upper(coalesce(y.denumire,''))", "upper(denumire)"},
    {sumeFactura::valoareX, "totalvaloare"},
    {sumeFactura::tvaX, "totaltva"},
    {"x.discountprocent", "discountprocent"},
    {"x.totalvaloare+x.totaltva+x.discountvaloare+x.discounttva", "totalplata"},
    {"z.nume", "moneda"},
};

// LIKE's own characters in a typed text match only themselves.
QString faraMetacaractere(const QString& text) {
    QString r;
    for (QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_') r += u'\\';
        r += c;
    }
    return r;
}

// One number asked for, which some document may carry.
bool cuNumar(const Filtru& f) { return f.numar > 0 && f.numar <= std::numeric_limits<qint32>::max(); }

}  // namespace

Interogare construiesteInterogare(const Filtru& f) {
    Interogare r;
    QString& s = r.sql;
    QVariantList& v = r.valori;
    s = f.doar100 ? QStringLiteral("select first 100 ") : QStringLiteral("select ");
    s += QStringLiteral("x.serie,x.numar,x.data,iif(y.denumire is null,'',y.denumire) as denumire,") +
         QLatin1String(sumeFactura::valoareX) + QStringLiteral(" as totalvaloare,") + QLatin1String(sumeFactura::tvaX) +
         QStringLiteral(
             " as totaltva,"
             "x.discountprocent,x.totalvaloare+x.totaltva+x.discountvaloare+x.discounttva as totalplata,"
             "z.nume as moneda,x.tip,x.anulat,x.id"
             // the documents drive the statement, so the firm's index gives them newest first without a sort
             " from facturi x left outer join clienti y on x.idclient=y.id left outer join monezi z on "
             "x.idmoneda=z.idmoneda where x.idfurnizor=? and z.idmoneda is not null");
    v << f.idFurnizor;
    const QString produs = f.produs.trimmed();
    if (!produs.isEmpty()) {
        // the pattern's own type: taken from the line's name (500 characters), a whole name with its wildcards
        // was longer than the parameter and found nothing; room for every character escaped and the two wildcards
        s += QStringLiteral(
            " and x.id in (select idfactura from facturiproduse where upper(produsdenumire) like "
            "cast(? as varchar(1002)) escape '\\')");
        v << QStringLiteral("%") + faraMetacaractere(produs.toUpper()) + QStringLiteral("%");
    }
    // With a number, the number's index alone finds the rows: the other conditions are written so that no other
    // index of the firm (kind and date, date, currency) is taken as better, which would read the firm's range.
    const bool numar = cuNumar(f);
    const auto coloana = [numar](const char* c) {
        return QLatin1String(c) + (numar ? QStringLiteral("+0") : QString());
    };
    if (f.idClient) {
        s += QStringLiteral(" and ") + coloana("x.idclient") + QStringLiteral("=?");
        v << *f.idClient;
    }
    if (f.dataInitiala && f.dataFinala && f.dataInitiala->isValid() && f.dataFinala->isValid()) {
        const QString data = coloana(f.perioada == Perioada::DataScadentei ? "x.scadenta" : "x.data");
        s += QStringLiteral(" and ") + data + QStringLiteral(">=? and ") + data + QStringLiteral("<=?");
        v << *f.dataInitiala << *f.dataFinala;
    }
    if (f.idMoneda) {
        s += QStringLiteral(" and ") + coloana("z.idmoneda") + QStringLiteral("=?");
        v << *f.idMoneda;
    }
    if (f.numar > std::numeric_limits<qint32>::max()) {
        s += QStringLiteral(" and 1=0");  // no document carries a number past 32 bits
    } else if (f.numar > 0) {
        s += QStringLiteral(" and x.numar=?");
        v << int(f.numar);
    }
    if (f.idGestiune) {
        s += QStringLiteral(" and x.idgestiune=?");
        v << *f.idGestiune;
    }
    s += conditieTip(f.tip, coloana("x.tip"));
    if (f.tip == TipDocumente::AvizeMentiune) v << f.mentiune;
    if (f.stare == StareDocumente::Anulate)
        s += QStringLiteral(" and x.anulat=1");
    else if (f.stare == StareDocumente::Inregistrate)
        s += QStringLiteral(" and x.anulat=0");
    if (!f.serie.isEmpty() && f.tip != TipDocumente::FacturiPeriodice) {
        s += QStringLiteral(" and x.serie=?");
        v << f.serie;
    }
    const bool ordineProprie = f.coloanaOrdine && *f.coloanaOrdine >= 0 && *f.coloanaOrdine < int(std::size(ordini));
    const QString sens = f.descrescator ? QStringLiteral(" desc") : QStringLiteral(" asc");
    // the firm is one: naming it first lets the index on (idfurnizor, data, numar) give the order. A number's few
    // documents are found by the index on (idfurnizor, numar) and sorted: walking the list's index in its order
    // would visit every document of the firm to find them.
    if (!ordineProprie || f.doar100)
        s += numar ? QStringLiteral(" order by x.data+0 desc, x.numar desc")
                   : QStringLiteral(" order by x.idfurnizor desc, x.data desc, x.numar desc");
    if (ordineProprie) {
        const Ordine& o = ordini[*f.coloanaOrdine];
        // equal keys keep the list's own order, newest first; by date, one day's numbers follow the direction
        const bool dupaData = *f.coloanaOrdine == ColData;
        const QString egale = dupaData ? QStringLiteral(", numar") + sens + QStringLiteral(", id") + sens
                                       : QStringLiteral(", data desc, numar desc, id desc");
        if (f.doar100)  // the newest 100, then in the asked order
            s = QStringLiteral("select * from (") + s + QStringLiteral(") order by ") + QLatin1String(o.alias) + sens +
                egale;
        else
            s += QStringLiteral(" order by ") + QLatin1String(o.expresie) + sens +
                 QString(egale).replace(QStringLiteral(", "), QStringLiteral(", x."));
    }
    return r;
}

namespace {
constexpr int randuriPrimaPagina = 200;
constexpr int randuriPePagina = 2000;
QString bani(double x) { return QString::number(x, 'f', 2); }
}  // namespace

QString RandDocument::text(int coloana) const {
    switch (coloana) {
        case ColSerie:
            return serie;
        case ColNumar:
            return periodic ? QStringLiteral("periodic") : QString::number(numar);
        case ColData:
            return data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
        case ColBeneficiar:
            return beneficiar;
        case ColTotalValoare:
            return bani(totalValoare);
        case ColTotalTva:
            return bani(totalTva);
        case ColDiscount:
            return QString::number(discountProcent) + u'%';
        case ColTotalPlata:
            return bani(totalPlata);
        case ColMoneda:
            return moneda;
        case ColTip:
            return QString::number(tip);
        case ColAnulat:
            return QString::number(anulat);
        case ColId:
            return QString::number(id);
        default:
            return {};
    }
}

namespace {
RandDocument citesteRand(const bd::Interogare& q) {
    RandDocument d;
    d.serie = q.valoare(0).toString();
    d.numar = q.valoare(1).toInt();
    d.data = q.valoare(2).toDate();
    d.beneficiar = q.valoare(3).toString();
    d.totalValoare = modGeneral::rotunjeste(q.valoare(4).toDouble(), 2);
    d.totalTva = modGeneral::rotunjeste(q.valoare(5).toDouble(), 2);
    d.discountProcent = modGeneral::rotunjeste(q.valoare(6).toDouble(), 4);
    d.totalPlata = modGeneral::rotunjeste(q.valoare(7).toDouble(), 2);
    d.moneda = q.valoare(8).toString();
    d.tip = q.valoare(9).toInt();
    d.anulat = q.valoare(10).toInt();
    d.id = q.valoare(11).toInt();
    d.periodic = d.tip == 6;
    return d;
}
}  // namespace

Cititor::Cititor(const Filtru& f, QSqlDatabase db) {
    const Interogare i = construiesteInterogare(f);
    q_ = std::make_unique<bd::Interogare>(db, i.sql, i.valori);
}

Cititor::~Cititor() = default;

QList<RandDocument> Cititor::urmatoarele(int maxim) {
    QList<RandDocument> r;
    if (terminat_) return r;
    r.reserve(maxim);
    bd::Interogare& q = *q_;
    while (r.size() < maxim) {
        if (!q.next()) {
            terminat_ = true;
            q.termina();  // ends the statement's own transaction at once
            break;
        }
        r.append(citesteRand(q));
    }
    return r;
}

QList<RandDocument> toateRandurile(const Filtru& f) {
    Cititor c(f);
    QList<RandDocument> r;
    while (!c.terminat()) r += c.urmatoarele(1000);
    return r;
}

bool cereFundal(const Filtru& f) {
    const bool ordineProprie = f.coloanaOrdine && *f.coloanaOrdine >= 0 && *f.coloanaOrdine < int(std::size(ordini));
    // a number too: its documents come by their own index, not in the list's order, so no first screen shows
    // before the statement has found them all
    return !f.produs.trimmed().isEmpty() || (ordineProprie && !f.doar100) || cuNumar(f);
}

void citesteInFundal(bd::LucruFundal& lucru, QObject* receptor, const Filtru& f,
                     std::function<void(const QList<RandDocument>&)> pagina, bd::LucruFundal::Gata gata) {
    // A page is sent once the UI took the one before: pages piling up in its queue would all be handled in
    // one pass of its events, a stall as long as all of them.
    auto libere = std::make_shared<QSemaphore>(1);
    lucru.porneste(
        receptor,
        [f, pagina, libere](bd::LucruFundal::Context& c) {
            Cititor cititor(f, c.db);
            auto trimite = [&](const QList<RandDocument>& r) {
                while (!libere->tryAcquire(1, 20))
                    if (c.renuntat()) return;
                c.trimite([pagina, r, libere] {
                    struct Libera {
                        QSemaphore& s;
                        ~Libera() { s.release(); }
                    } libera{*libere};
                    pagina(r);
                });
            };
            // the first screen at once, then pages big enough that handing them over costs the UI little
            trimite(cititor.urmatoarele(randuriPrimaPagina));
            while (!cititor.terminat() && !c.renuntat()) {
                const QList<RandDocument> r = cititor.urmatoarele(randuriPePagina);
                if (!r.isEmpty()) trimite(r);
            }
        },
        std::move(gata));
}

std::optional<QDate> getDataFactura(int idFactura) {
    bd::Interogare q(QStringLiteral("select data from facturi where id=?"), {idFactura});
    if (!q.next() || q.valoare(0).isNull()) return std::nullopt;
    return q.valoare(0).toDate();
}

QStringList getMentiuniAvize(int idFurnizor, QSqlDatabase db) {
    QStringList r;
    bd::Interogare q(db,
                     QStringLiteral("select distinct observatii from facturi where observatii is not null and "
                                    "observatii<>'' and tip=5 and idfurnizor=? order by 1 asc"),
                     {idFurnizor});
    while (q.next()) r << q.valoare(0).toString();
    return r;
}

QStringList getMonediFurnizor(int idFurnizor) {
    QStringList r;
    // One probe of the firm's currency index per currency, whatever the number of documents: walked in its
    // order the index stops at the first entry, where a plain lookup would first gather every match.
    bd::Interogare q(QStringLiteral("select m.nume from monezi m where exists (select first 1 1 from facturi f where "
                                    "f.idfurnizor=? and f.idmoneda=m.idmoneda order by f.idfurnizor, f.idmoneda) "
                                    "order by m.nume"),
                     {idFurnizor});
    while (q.next()) r << q.valoare(0).toString();
    return r;
}

QStringList getSerii(int idFurnizor, int tipSerie) {
    QStringList r;
    if (tipSerie == 0) return r;
    QString sql = QStringLiteral("select serie from serii where tipdocument<>0 and idfurnizor=?");
    QVariantList v{idFurnizor};
    if (tipSerie > 0) {
        sql += QStringLiteral(" and tipdocument=?");
        v << tipSerie;
    }
    sql += QStringLiteral(" order by serie");
    bd::Interogare q(sql, v);
    while (q.next()) r << q.valoare(0).toString();
    return r;
}

QString getSerieFacturi(int idFurnizor) {
    bd::Interogare q(QStringLiteral("select seriefacturi from furnizori where id=?"), {idFurnizor});
    return q.next() ? q.text(QStringLiteral("seriefacturi")) : QString();
}

}  // namespace modListaDocumente

#include "documents/modIncarcare.h"
#include <QRegularExpression>
#include <QSqlError>
#include <cmath>
#include "catalogue/modStoc.h"
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/numere.h"

namespace modIncarcare {

namespace {
std::optional<QString> textOptional(const bd::Interogare& q, const QString& camp) {
    if (q.esteNull(camp)) return std::nullopt;
    return q.text(camp);
}
std::optional<QDate> dataOptionala(const bd::Interogare& q, const QString& camp) {
    if (q.esteNull(camp)) return std::nullopt;
    const QDate d = q.valoare(camp).toDate();
    if (!d.isValid()) return std::nullopt;
    return d;
}
}  // namespace

QString text(double v) {
    if (std::fabs(v) < 5e-7) return QStringLiteral("0");
    QString t = QString::number(v, 'f', 6);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

std::optional<DocumentStocat> citesteDocument(int idFactura, int idFurnizor) {
    bd::Interogare q(
        "select facturi.idmodelemail,facturi.precizie,facturi.idgestiune,facturi.penalizari,facturi.iddelegat,"
        "facturi.aretva,facturi.alteinfo,facturi.tip,facturi.serie,facturi.observatii,facturi.numar,facturi.data,"
        "facturi.contract,facturi.cotatva,facturi.scadenta,facturi.discountprocent,facturi.modplata,"
        "monezi.nume as moneda,facturi.idmoneda,facturi.id,facturi.nrprovenienta,facturi.dataprovenienta,"
        "facturi.curs,facturi.totalvaloare,facturi.totaltva,facturi.discountvaloare,facturi.discounttva,"
        "facturi.idclient,clienti.denumire,facturi.intocmitnume,facturi.intocmitcnp,facturi.expedieredata,"
        "delegati.biseria,delegati.binumar,delegati.mijloctransport,facturi.idprovenienta,"
        "origine.serie as serieprovenienta,facturi.idimport "
        "from facturi left outer join clienti on clienti.id=facturi.idclient "
        "left outer join facturi origine on origine.id=facturi.idprovenienta "
        "left outer join delegati on delegati.id=facturi.iddelegat "
        "inner join monezi on monezi.idmoneda=facturi.idmoneda where facturi.id=? and facturi.idfurnizor=?",
        {idFactura, idFurnizor});
    if (!q.next()) return std::nullopt;
    DocumentStocat d;
    d.id = int(q.intreg("id"));
    d.tip = int(q.intreg("tip"));
    d.precizie = q.esteNull("precizie") ? 2 : std::clamp(int(q.intreg("precizie")), 2, 6);
    d.idGestiune = q.esteNull("idgestiune") ? -1 : int(q.intreg("idgestiune"));
    d.penalizari = q.esteNull("penalizari") ? QStringLiteral("0") : text(q.numar("penalizari"));
    d.idDelegat = q.esteNull("iddelegat") ? -1 : int(q.intreg("iddelegat"));
    d.biSeria = textOptional(q, "biseria");
    d.biNumar = textOptional(q, "binumar");
    d.mijlocTransport = textOptional(q, "mijloctransport");
    d.areTva = q.intreg("aretva") == 1;
    d.alteInfo = q.text("alteinfo");
    d.serie = textOptional(q, "serie");
    d.observatii = textOptional(q, "observatii");
    d.numar = q.intreg("numar");
    d.data = dataOptionala(q, "data");
    d.scadenta = dataOptionala(q, "scadenta");
    d.expediere = dataOptionala(q, "expedieredata");
    d.dataProvenienta = dataOptionala(q, "dataprovenienta");
    d.contract = q.text("contract");
    d.cotaTva = text(q.numar("cotatva"));
    d.discountProcent = text(q.numar("discountprocent"));
    d.modPlata = q.text("modplata");
    d.idMoneda = int(q.intreg("idmoneda"));
    d.moneda = q.text("moneda");
    d.curs = q.esteNull("curs") || q.numar("curs") <= 0 ? 1 : q.numar("curs");
    d.nrProvenienta = int(q.intreg("nrprovenienta"));
    d.idImport = q.esteNull("idimport") ? 0 : q.numar("idimport");
    d.idProvenienta = q.esteNull("idprovenienta") ? 0 : int(q.intreg("idprovenienta"));
    // the origin's own series; a document stored before the origin's id was kept names none
    d.serieProvenienta = q.esteNull("serieprovenienta") ? d.serie.value_or(QString()) : q.text("serieprovenienta");
    d.totalInitial =
        q.numar("totalvaloare") + q.numar("totaltva") + q.numar("discountvaloare") + q.numar("discounttva");
    d.idClient = q.esteNull("idclient") ? -1 : int(q.intreg("idclient"));
    d.numeClient = textOptional(q, "denumire");
    d.intocmitNume = q.text("intocmitnume");
    d.intocmitCnp = q.text("intocmitcnp");
    d.idModelEmail = int(q.intreg("idmodelemail"));

    if (d.tip == 6) {
        bd::Interogare p("select tipfactura,zilescadenta,idmonedaemitere from facturiperiodice where idfactura=?",
                         {idFactura});
        if (p.next()) {
            DocumentStocat::Sablon s;
            s.tipFactura = int(p.intreg("tipfactura"));
            s.zileScadenta = int(p.intreg("zilescadenta"));
            s.idMonedaEmitere = int(p.intreg("idmonedaemitere"));
            d.sablon = s;
        }
    }

    d.loturi = modStoc::getLoturiFactura(idFactura);

    bd::Interogare l(
        "select nrcrt,produsdenumire,tipprodus,codprodus,produsum,cantitate,pret,tva,cotatva,idexplicatietva "
        "from facturiproduse where idfactura=? order by nrcrt",
        {idFactura});
    while (l.next()) {
        LinieStocata s;
        s.nrcrt = int(l.intreg("nrcrt"));
        s.produs = l.text("produsdenumire");
        s.tipProdus = int(l.intreg("tipprodus"));
        s.cod = textOptional(l, "codprodus");
        s.um = l.text("produsum");
        s.cantitate = l.numar("cantitate");
        s.pret = l.numar("pret");
        s.tva = l.numar("tva");
        s.cota = l.numar("cotatva");
        s.idExplicatie = int(l.intreg("idexplicatietva"));
        d.linii.append(s);
    }
    return d;
}

QList<editor::Linie> liniiEditor(const DocumentStocat& d, bool storno, bool cuTva,
                                 const std::function<int(const QString&)>& idProdusDupaCod) {
    static const QRegularExpression discount(QStringLiteral("^discount .* \\(([0-9.,]+)%\\)$"));
    QList<editor::Linie> r;
    const double semn = storno ? -1 : 1;
    for (const LinieStocata& s : d.linii) {
        editor::Linie l;
        l.produs = s.produs;
        l.cod = s.cod.value_or(QString());
        l.idProdus = !s.cod ? -1 : (idProdusDupaCod ? idProdusDupaCod(*s.cod) : -1);
        l.tipProdus = s.tipProdus;
        l.cota = cuTva ? text(s.cota) : QString();
        l.um = s.um;
        l.cantitate = text(semn * s.cantitate);
        l.pret = text(s.pret);
        l.valoare = modGeneral::formateazaNumar(modGeneral::rotunjeste(s.pret * s.cantitate * semn, 2), 2);
        l.tva = text(semn * s.tva);
        l.tvaUnitar = s.cantitate == 0 ? QStringLiteral("0") : text(semn * s.tva / s.cantitate);
        l.idExplicatie = s.idExplicatie;
        const auto m = discount.match(s.produs);
        if (m.hasMatch() && !r.isEmpty() && r.last().tip == editor::TipLinie::Produs && s.cantitate < 0) {
            l.tip = editor::TipLinie::Discount;
            l.procentDiscount = m.captured(1);
            l.idProdus = -1;
        }
        r.append(l);
    }
    return r;
}

bool areCoteTvaMultiple(const DocumentStocat& d) {
    QString t = d.cotaTva;
    const double cota = modGeneral::numarDinInceput(t);
    for (const LinieStocata& s : d.linii)
        if (std::fabs(s.cota - cota) > 0.005) return true;
    return false;
}

bool arePreturiNenule(const DocumentStocat& d) {
    double s = 0;
    for (const LinieStocata& l : d.linii) s += l.pret;
    return std::fabs(s) > 1e-9;
}

QSqlDatabase conexiuneBlocari() { return bd::conexiuneNoua(QStringLiteral("blocari_editor")); }

}  // namespace modIncarcare

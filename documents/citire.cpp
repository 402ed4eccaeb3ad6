#include "documents/citire.h"
#include <algorithm>
#include "core/coduri.h"
#include "core/numere.h"

namespace compus {

namespace {

// NULL stays a null QString; an empty text stays empty but not null
QString textNul(const bd::Interogare& q, const QString& camp) {
    if (q.esteNull(camp)) return QString();
    const QString t = q.text(camp);
    return t.isNull() ? QStringLiteral("") : t;
}
QDate data(const bd::Interogare& q, const QString& camp) {
    return q.esteNull(camp) ? QDate() : q.valoare(camp).toDate();
}
int idSau(const bd::Interogare& q, const QString& camp, int nul) {
    return q.esteNull(camp) ? nul : int(q.intreg(camp));
}

Tip tipDinCod(int cod, const std::optional<Incarcat::Sablon>& sablon) {
    switch (cod) {
        case CodTipAct::Proforma:
            return Tip::Proforma;
        case CodTipAct::Aviz:
            return Tip::Aviz;
        case CodTipAct::BonFiscal:
            return Tip::BonFiscal;
        case CodTipAct::FacturaPeriodica:
            return sablon && sablon->tipFactura == 3 ? Tip::ProformaPeriodica : Tip::FacturaPeriodica;
        default:
            return Tip::Factura;
    }
}

}  // namespace

std::optional<DocumentCompus> citeste(int idFactura, QSqlDatabase db) {
    DocumentCompus d;
    Incarcat& i = d.incarcat;
    {
        bd::Interogare q(
            db,
            QStringLiteral("select f.*, c.denumire as numeclient, dl.nume as numedelegat, dl.biseria, dl.binumar, "
                           "dl.mijloctransport, m.nume as numemoneda, o.serie as serieprovenienta "
                           "from facturi f left join clienti c on c.id=f.idclient "
                           "left join delegati dl on dl.id=f.iddelegat left join monezi m on m.idmoneda=f.idmoneda "
                           "left join facturi o on o.id=f.idprovenienta where f.id=?"),
            {idFactura});
        if (!q.next()) return std::nullopt;
        i.id = idFactura;
        i.tipStocat = int(q.intreg(QStringLiteral("tip")));
        i.incasat = q.numar(QStringLiteral("incasat"));
        i.moneda = textNul(q, QStringLiteral("numemoneda"));
        d.taxareInversa = i.tipStocat == CodTipAct::FacturaTaxareInversa;
        d.idFurnizor = int(q.intreg(QStringLiteral("idfurnizor")));
        d.firmaPlatitoare = q.intreg(QStringLiteral("aretva")) == 1;
        d.idClient = idSau(q, QStringLiteral("idclient"), -1);
        d.numeClient = textNul(q, QStringLiteral("numeclient"));
        d.totalValoare = q.numar(QStringLiteral("totalvaloare"));
        d.totalTva = q.numar(QStringLiteral("totaltva"));
        d.discountValoare = q.numar(QStringLiteral("discountvaloare"));
        d.discountTva = q.numar(QStringLiteral("discounttva"));
        d.totalDePlata = d.totalValoare + d.totalTva + d.discountValoare + d.discountTva;
        i.totalInitial = d.totalDePlata;
        d.serie = textNul(q, QStringLiteral("serie"));
        d.numar = qint32(q.intreg(QStringLiteral("numar")));
        d.data = data(q, QStringLiteral("data"));
        d.scadenta = data(q, QStringLiteral("scadenta"));
        d.dataExpediere = data(q, QStringLiteral("expedieredata"));
        d.idGestiune = idSau(q, QStringLiteral("idgestiune"), -1);
        d.gestiuneActiva = d.idGestiune >= 0;
        d.penalizare = q.numar(QStringLiteral("penalizari"));
        d.idDelegat = idSau(q, QStringLiteral("iddelegat"), -1);
        d.delegat = textNul(q, QStringLiteral("numedelegat"));
        d.biSeria = textNul(q, QStringLiteral("biseria"));
        d.biNumar = textNul(q, QStringLiteral("binumar"));
        d.mijlocTransport = textNul(q, QStringLiteral("mijloctransport"));
        d.cotaTva = q.numar(QStringLiteral("cotatva"));
        d.discountProcent = q.numar(QStringLiteral("discountprocent"));
        d.modPlata = q.text(QStringLiteral("modplata"));
        d.contract = q.text(QStringLiteral("contract"));
        d.intocmitNume = q.text(QStringLiteral("intocmitnume"));
        d.intocmitCnp = q.text(QStringLiteral("intocmitcnp"));
        d.observatii = textNul(q, QStringLiteral("observatii"));
        d.idModelEmail = int(q.intreg(QStringLiteral("idmodelemail")));
        d.alteInfo = q.text(QStringLiteral("alteinfo"));
        d.idMoneda = idSau(q, QStringLiteral("idmoneda"), 1);
        d.curs = q.esteNull(QStringLiteral("curs")) ? 1 : q.numar(QStringLiteral("curs"));
        d.precizie =
            q.esteNull(QStringLiteral("precizie")) ? 2 : std::clamp(int(q.intreg(QStringLiteral("precizie"))), 2, 6);
        d.idImport = q.esteNull(QStringLiteral("idimport")) ? 0 : q.intreg(QStringLiteral("idimport"));
        d.anulat = q.intreg(QStringLiteral("anulat")) > 0;
        // the origin's own series; a document stored before the origin's id was kept names none
        i.origine.numar = qint32(q.intreg(QStringLiteral("nrprovenienta")));
        i.origine.data = data(q, QStringLiteral("dataprovenienta"));
        i.origine.idProvenienta = idSau(q, QStringLiteral("idprovenienta"), 0);
        i.origine.serie = q.esteNull(QStringLiteral("serieprovenienta")) ? QString(d.serie)
                                                                         : q.text(QStringLiteral("serieprovenienta"));
    }
    if (i.tipStocat == CodTipAct::FacturaPeriodica) {
        bd::Interogare p(db,
                         QStringLiteral("select tipfactura,zilescadenta,idmonedaemitere from facturiperiodice "
                                        "where idfactura=?"),
                         {idFactura});
        if (p.next())
            i.sablon = Incarcat::Sablon{int(p.intreg(QStringLiteral("tipfactura"))),
                                        int(p.intreg(QStringLiteral("zilescadenta"))),
                                        int(p.intreg(QStringLiteral("idmonedaemitere")))};
    }
    d.tip = tipDinCod(i.tipStocat, i.sablon);
    i.penalizare =
        bd::scalar(db, QStringLiteral("select first 1 1 from facturipenalizari where idfactura=?"), {idFactura})
            .isValid();
    i.loturi = modStoc::getLoturiFactura(idFactura, db);
    bd::Interogare l(db,
                     QStringLiteral("select produsdenumire,codprodus,tipprodus,produsum,cantitate,pret,tva,cotatva,"
                                    "idexplicatietva from facturiproduse where idfactura=? order by nrcrt,id"),
                     {idFactura});
    while (l.next()) {
        Linie x;
        x.produs = l.text(QStringLiteral("produsdenumire"));
        x.cod = textNul(l, QStringLiteral("codprodus"));
        x.tipProdus = int(l.intreg(QStringLiteral("tipprodus")));
        x.um = l.text(QStringLiteral("produsum"));
        x.cantitate = l.numar(QStringLiteral("cantitate"));
        x.pret = l.numar(QStringLiteral("pret"));
        x.tva = l.numar(QStringLiteral("tva"));
        x.cotaTva = l.numar(QStringLiteral("cotatva"));
        x.idExplicatie = int(l.intreg(QStringLiteral("idexplicatietva")));
        x.valoare = modGeneral::rotunjeste(x.cantitate * x.pret, 2);
        d.linii.append(x);
    }
    return d;
}

}  // namespace compus

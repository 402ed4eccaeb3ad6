/*
 * Loads stored documents back into memory. A header SELECT is built for the column groups a caller
 * wants, its current row is turned into an `Antet`, and `citeste` adds totals, origin, periodic
 * template, lots and lines to make a whole `DocumentCompus`. The SELECT and the row reader share
 * the `grupe` mask, so a reader must not be given a group its query left out. Fields listed in
 * `coloaneAntet` find their column through that table; the others name it directly. Lists that
 * show only a document's lines take a separate, lighter road with the value computed by the
 * database.
 */
#include "documents/citire.h"
#include <algorithm>
#include <stdexcept>
#include "core/coduri.h"
#include "core/numere.h"
#include "documents/coloaneantet.h"

namespace compus {

namespace {

// NULL stays a null QString; an empty text stays empty but not null
QString textNul(const bd::Interogare& q, const QString& camp) {
    if (q.esteNull(camp)) return QString();
    const QString t = q.text(camp);
    return t.isNull() ? QStringLiteral("") : t;
}
QDate data(const bd::Interogare& q, const QString& camp) {
    // NULL becomes an invalid `QDate`, which callers can tell from a real day.
    return q.esteNull(camp) ? QDate() : q.valoare(camp).toDate();
}
// `nul` is what the caller wants for NULL: -1 for client, delegate and `idgestiune`, 0 for the
// origin, 1 for the currency.
int idSau(const bd::Interogare& q, const QString& camp, int nul) {
    return q.esteNull(camp) ? nul : int(q.intreg(camp));
}

// The unnamed last parameter only picks the overload by the field's type. `nulPastrat` decides,
// column by column, whether NULL stays distinguishable from an empty text.
QString citit(const bd::Interogare& q, const ColoanaAntet& c, QString) {
    return c.nulPastrat ? textNul(q, QString::fromLatin1(c.coloana)) : q.text(QString::fromLatin1(c.coloana));
}
QDate citit(const bd::Interogare& q, const ColoanaAntet& c, QDate) { return data(q, QString::fromLatin1(c.coloana)); }
int citit(const bd::Interogare& q, const ColoanaAntet& c, int) { return int(q.intreg(QString::fromLatin1(c.coloana))); }

// A header field of compus::coloaneAntet read back from its column there.
template <class T>
T citit(const bd::Interogare& q, T Antet::*camp) {
    // `get_if` passes over columns whose field has another type, so the pointers compared are
    // always of the same type. A field read this way must have its entry in `coloaneAntet`: a
    // missing one compiles and throws only when a header is read.
    for (const ColoanaAntet& c : coloaneAntet) {
        const auto* m = std::get_if<T Antet::*>(&c.camp);
        if (m && *m == camp) return citit(q, c, T{});
    }
    throw std::logic_error("camp de antet fara coloana in coloaneAntet");
}

// Codes without a case of their own become `Tip::Factura`, so the raw code is kept in `tipStocat`
// for what this mapping drops. A periodic document needs its template too: `tipFactura` 3 gives a
// periodic proforma, anything else, or no template row, a periodic invoice.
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

// The text ends after the joins with a space, so a caller appends its own `where`, as `citeste`
// does. The joins are left joins: a document whose client, delegate, currency or origin is absent
// still gives its row, with NULL in those columns.
QString selectAntet(unsigned grupe) {
    const QString legaturi = QStringLiteral(
        "left join clienti c on c.id=f.idclient left join delegati dl on dl.id=f.iddelegat "
        "left join monezi m on m.idmoneda=f.idmoneda left join facturi o on o.id=f.idprovenienta ");
    // Only this form carries `f.*`, and with it columns the narrower ones do not list, such as
    // `tip`, `incasat` and the totals that `citeste` reads.
    if (grupe == Toate)
        return QStringLiteral(
                   "select f.*, c.denumire as numeclient, dl.nume as numedelegat, dl.biseria, dl.binumar, "
                   "dl.mijloctransport, m.nume as numemoneda, o.serie as serieprovenienta from facturi f ") +
               legaturi;
    QString sql = QStringLiteral(
        "select f.id,f.idfurnizor,f.idclient,f.serie,f.numar,f.data,f.scadenta,f.discountprocent,f.idmoneda,f.curs,"
        "f.anulat,m.nume as numemoneda");
    if (grupe & Texte)
        sql += QStringLiteral(",f.modplata,f.contract,f.intocmitnume,f.intocmitcnp,f.observatii,f.alteinfo");
    if (grupe & Detalii)
        sql += QStringLiteral(
            ",f.aretva,f.idgestiune,f.penalizari,f.cotatva,f.expedieredata,f.idmodelemail,f.precizie,f.idimport");
    // This group closes the column list and writes the `from`, so columns of any other group must
    // be added before it. Without it only `monezi` is joined, because `numemoneda` is in every
    // form.
    if (grupe & Legaturi) {
        sql += QStringLiteral(
            ",c.denumire as numeclient,f.iddelegat,dl.nume as numedelegat,dl.biseria,dl.binumar,dl.mijloctransport,"
            "o.serie as serieprovenienta from facturi f ");
        return sql + legaturi;
    }
    return sql + QStringLiteral(" from facturi f left join monezi m on m.idmoneda=f.idmoneda ");
}

QString monedaCitita(const bd::Interogare& q) { return textNul(q, QStringLiteral("numemoneda")); }

QString textSuma(std::optional<double> suma, bool pret) {
    if (!suma) return {};
    if (!pret) return modGeneral::formateazaNumar(*suma, 2);
    // Trailing zeros go, but two decimals stay: 12.500000 ends as 12.50 and 12.345600 as 12.3456.
    // The loop relies on a dot as the decimal separator.
    QString t = modGeneral::formateazaNumar(*suma, 6);
    while (t.endsWith(u'0') && t.indexOf(u'.') < t.size() - 3) t.chop(1);
    return t;
}

QList<LinieAfisata> liniiAfisate(int idFactura) {
    // the value as the editor and the printout make it: six decimals by six multiplied in the engine's integers
    // would carry twelve, past its 64 bits from 9,223,372.04 on, so the product goes through a double
    const QString sql = QStringLiteral(
        "select nrcrt,produsdenumire,cotatva,produsum,cantitate,pret,"
        "cast(cast(cast(cantitate as double precision)*pret as numeric(18,6)) as numeric(18,2)) "
        "from facturiproduse where idfactura=?");
    bd::Interogare q(sql, {idFactura});
    // Reads the row `q` stands on at the moment of the call. NULL stays apart from zero, and
    // `textSuma` shows it as an empty text. Columns are taken by position, so the select list and
    // these indexes change together.
    const auto numar = [&q](int c) -> std::optional<double> {
        const QVariant v = q.valoare(c);
        return v.isNull() ? std::nullopt : std::optional<double>(v.toDouble());
    };
    QList<LinieAfisata> r;
    while (q.next()) {
        const QVariant nrCrt = q.valoare(0);
        r.append({nrCrt.isNull() ? std::nullopt : std::optional<int>(nrCrt.toInt()), q.valoare(1).toString(), numar(2),
                  q.valoare(3).toString(), numar(4), numar(5), numar(6)});
    }
    return r;
}

// `q` must already stand on a row.
Antet citesteAntet(const bd::Interogare& q, unsigned grupe) {
    // a group left out reads as in antetGol()
    const bool texte = grupe & Texte, detalii = grupe & Detalii, legaturi = grupe & Legaturi;
    // NULL or a group left out gives -1, which also leaves `gestiuneActiva` false; a stored 0
    // counts as active.
    const int idGestiune = detalii ? idSau(q, QStringLiteral("idgestiune"), -1) : -1;
    // The initializers must keep the order in which `Antet` declares its fields. NULL has working
    // defaults here: currency 1, rate 1, precision 2. A stored precision is held between 2 and 6,
    // so 0 reads as 2 and 8 as 6.
    return Antet{
        .idFurnizor = int(q.intreg(QStringLiteral("idfurnizor"))),
        .firmaPlatitoare = detalii && q.intreg(QStringLiteral("aretva")) == 1,
        .idClient = idSau(q, QStringLiteral("idclient"), -1),
        .numeClient = legaturi ? textNul(q, QStringLiteral("numeclient")) : QString(),
        .serie = citit(q, &Antet::serie),
        .numar = citit(q, &Antet::numar),
        .data = citit(q, &Antet::data),
        .scadenta = citit(q, &Antet::scadenta),
        .dataExpediere = detalii ? citit(q, &Antet::dataExpediere) : QDate(),
        .numarBon = 0,  // a stored receipt's number is the document's
        .gestiuneActiva = idGestiune >= 0,
        .idGestiune = idGestiune,
        .cuPenalizare = false,  // the editor's box, not read back; the stored percent below
        .penalizare = detalii ? q.numar(QStringLiteral("penalizari")) : 0,
        .delegat = legaturi ? textNul(q, QStringLiteral("numedelegat")) : QString(),
        .idDelegat = legaturi ? idSau(q, QStringLiteral("iddelegat"), -1) : -1,
        .biSeria = legaturi ? textNul(q, QStringLiteral("biseria")) : QString(),
        .biNumar = legaturi ? textNul(q, QStringLiteral("binumar")) : QString(),
        .mijlocTransport = legaturi ? textNul(q, QStringLiteral("mijloctransport")) : QString(),
        .cotaTva = detalii ? q.numar(QStringLiteral("cotatva")) : 0,
        .discountProcent = q.numar(QStringLiteral("discountprocent")),
        .modPlata = texte ? citit(q, &Antet::modPlata) : QString(),
        .contract = texte ? citit(q, &Antet::contract) : QString(),
        .intocmitNume = texte ? citit(q, &Antet::intocmitNume) : QString(),
        .intocmitCnp = texte ? citit(q, &Antet::intocmitCnp) : QString(),
        .observatii = texte ? citit(q, &Antet::observatii) : QString(),
        .idModelEmail = detalii ? citit(q, &Antet::idModelEmail) : 0,
        .tvaLaIncasare = false,  // not read back
        .alteInfo = texte ? q.text(QStringLiteral("alteinfo")) : QString(),
        .idMoneda = idSau(q, QStringLiteral("idmoneda"), 1),
        .curs = q.esteNull(QStringLiteral("curs")) ? 1 : q.numar(QStringLiteral("curs")),
        .precizie = !detalii || q.esteNull(QStringLiteral("precizie"))
                        ? 2
                        : std::clamp(int(q.intreg(QStringLiteral("precizie"))), 2, 6),
        .idImport = !detalii || q.esteNull(QStringLiteral("idimport")) ? 0 : q.intreg(QStringLiteral("idimport")),
        .anulat = q.intreg(QStringLiteral("anulat")) > 0,
    };
}

// Empty only when no document has this id; a missing template, penalty or line still gives a
// document.
std::optional<DocumentCompus> citeste(int idFactura, QSqlDatabase db) {
    DocumentCompus d;
    Incarcat& i = d.incarcat;
    {
        bd::Interogare q(db, selectAntet() + QStringLiteral("where f.id=?"), {idFactura});
        if (!q.next()) return std::nullopt;
        i.id = idFactura;
        i.tipStocat = int(q.intreg(QStringLiteral("tip")));
        i.incasat = q.numar(QStringLiteral("incasat"));
        i.moneda = monedaCitita(q);
        d.taxareInversa = i.tipStocat == CodTipAct::FacturaTaxareInversa;
        d.antet() = citesteAntet(q);
        Totaluri t{q.numar(QStringLiteral("totalvaloare")), q.numar(QStringLiteral("totaltva")),
                   q.numar(QStringLiteral("discountvaloare")), q.numar(QStringLiteral("discounttva")), 0};
        // The amount to pay is computed from the stored amounts, not read from a column, and
        // `totalInitial` keeps the same figure.
        t.dePlata = t.suma();
        d.totaluriStocate = t;
        i.totalInitial = t.dePlata;
        // the origin's own series; a document stored before the origin's id was kept names none
        i.origine.numar = qint32(q.intreg(QStringLiteral("nrprovenienta")));
        i.origine.data = data(q, QStringLiteral("dataprovenienta"));
        i.origine.idProvenienta = idSau(q, QStringLiteral("idprovenienta"), 0);
        // Uses the series set by the header assignment above, so it must stay after it. The
        // fallback applies whenever the join found no origin.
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
    // Must follow the template query, since a periodic code alone cannot tell invoice from
    // proforma.
    d.tip = tipDinCod(i.tipStocat, i.sablon);
    // Only the existence of a row matters: the query returns a constant, and no row gives an
    // invalid value.
    i.penalizare =
        bd::scalar(db, QStringLiteral("select first 1 1 from facturipenalizari where idfactura=?"), {idFactura})
            .isValid();
    i.loturi = modStoc::getLoturiFactura(idFactura, db);
    // `id` settles the order of lines that share a number or have none, so repeated loads list
    // them alike.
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
        // The value is computed again from quantity and price, while the VAT above is taken as
        // stored: 3 at 0.333 makes 0.999, kept as 1.00.
        x.valoare = modGeneral::rotunjeste(x.cantitate * x.pret, 2);
        d.linii.append(x);
    }
    return d;
}

}  // namespace compus

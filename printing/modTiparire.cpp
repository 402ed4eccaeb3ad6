/*
 * Turns rows of the invoice and receipt tables into plain structures for printing, and switches
 * the lines of an opened layout on or off. A document is read by one statement that also brings
 * its client, currency, receipts and a flag for a lei value too large for paper. The same
 * condition behind that flag serves the lookup that words the refusal for the operator. Functions
 * that fetch only the addresses or the receipts repeat parts of the big read for callers that have
 * just an id. Nothing is kept between calls except two compiled patterns.
 */
#include "printing/modTiparire.h"
#include <QRegularExpression>
#include <QSet>
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/numere.h"
#include "printing/sablonraport.h"

namespace modTiparire {

// The inner select sees facturi alone, so a bare "id" or "idmoneda" in the condition cannot clash
// with the same column of clienti or monezi. The left joins keep a document without a client or
// currency, the latter shown as RON. The order by date, series and number decides which document
// is named when several match.
QString documentNetiparibil(const QString& conditie, const QVariantList& valori) {
    // the condition names facturi's columns bare: read in a table of its own, before the joins
    bd::Interogare q(QStringLiteral("select first 1 f.serie, f.numar, f.data, f.curs, c.denumire as client, "
                                    "coalesce(m.nume, 'RON') as moneda, f.totalvaloare + f.totaltva + "
                                    "f.discountvaloare + f.discounttva as total from (select * from facturi where ") +
                         conditie + QStringLiteral(" and ") + conditiiSql::documentNetiparibil() +
                         QStringLiteral(") f left join clienti c on c.id = f.idclient left join monezi m on "
                                        "m.idmoneda = f.idmoneda order by f.data, f.serie, f.numar"),
                     valori);
    if (!q.next()) return {};
    const QString client = q.text(QStringLiteral("client"));
    // The outer trim removes the blank left by an empty series: "" and 12 give "12", while "AB"
    // and 12 give "AB 12".
    return QStringLiteral("Documentul ") +
           (q.text(QStringLiteral("serie")).trimmed() + u' ' + QString::number(q.intreg(QStringLiteral("numar"))))
               .trimmed() +
           QStringLiteral(" din ") + q.valoare(QStringLiteral("data")).toDate().toString(QStringLiteral("dd.MM.yyyy")) +
           QStringLiteral(" (") + (client.isEmpty() ? QString() : client + QStringLiteral(", ")) +
           modGeneral::formateazaNumar(q.numar(QStringLiteral("total")), 2) + u' ' + q.text(QStringLiteral("moneda")) +
           QStringLiteral(" la cursul ") + QString::number(q.numar(QStringLiteral("curs")), 'g', 15) +
           QStringLiteral(
               ") nu se poate tipari: valoarea lui in lei trece de cat cuprinde o suma tiparita "
               "(9999999999999.99 lei). A fost inregistrat asa de o versiune anterioara a programului, "
               "care primea orice curs.\r\nStergeti-l din lista documentelor si emiteti-l din nou la "
               "cursul corect.");
}

std::optional<Document> citesteDocument(const QString& filtru, qint64 id) {
    // The parentheses hold the filter together before the id test is added: with "a or b and x.id
    // = ?" every row matching a would pass, whatever its id. The permission check receives the
    // same wrapped text that is spliced into the statement.
    const QString conditie = u'(' + filtru + u')';
    if (!tiparire::fragmentPermis(QStringLiteral("filtruDocumente"), conditie))
        throw Eroare(0, QStringLiteral("Filtrul de documente nu este permis: %1").arg(filtru.left(60)));
    // A missing client or currency still gives a document, through the outer joins, but furnizori
    // is joined inner, so a document without its firm's row is not returned. Several joined tables
    // are in scope here, hence the "x." prefix given to the shared condition.
    bd::Interogare q(
        // the background's size alone: its bytes are not needed here; the client's addresses come along
        QStringLiteral("select x.id, coalesce(octet_length(f.fundal), 0) as marimefundal, x.precizie, x.tip, x.data, "
                       "x.numar, x.scadenta, x.idclient, z.denumire as client, z.email, z.altedate, x.serie, "
                       "m.nume as moneda, "
                       "x.totalvaloare + x.totaltva + x.discountvaloare + x.discounttva as totalplata, "
                       // the receipts linked to it, read in the same statement: the first one and their number
                       "(select min(c.id) from chitante c join chitantefacturi cf on cf.idchitanta = c.id "
                       "where cf.idfactura = x.id) as idchitanta, "
                       "(select count(c.numar) from chitante c join chitantefacturi cf on cf.idchitanta = c.id "
                       "where cf.idfactura = x.id) as nrchitante, "
                       // one whose lei no paper holds, as an older release could store it
                       "iif(") +
            conditiiSql::documentNetiparibil(QStringLiteral("x.")) +
            QStringLiteral(", 1, 0) as netiparibil "
                           "from facturi x left outer join clienti z on x.idclient = z.id "
                           "inner join furnizori f on x.idfurnizor = f.id "
                           "left outer join monezi m on m.idmoneda = x.idmoneda where ") +
            conditie + QStringLiteral(" and x.id = ?"),
        {id});
    if (!q.next()) return std::nullopt;
    Document d;
    d.id = q.intreg(QStringLiteral("id"));
    d.areFundal = q.intreg(QStringLiteral("marimefundal")) > 0;
    d.precizie = int(q.intreg(QStringLiteral("precizie")));
    d.tip = int(q.intreg(QStringLiteral("tip")));
    d.data = q.valoare(QStringLiteral("data")).toDate();
    d.scadenta = q.valoare(QStringLiteral("scadenta")).toDate();
    d.numar = q.intreg(QStringLiteral("numar"));
    d.idClient = q.intreg(QStringLiteral("idclient"));
    d.client = d.idClient ? q.text(QStringLiteral("client")) : QString();
    // Same rule as adreseClient, applied to columns already read, which spares a second query; a
    // change to one belongs in the other too.
    if (d.idClient > 0) {
        const QString dinEmail = adreseDinText(q.text(QStringLiteral("email")));
        d.adreseClient = dinEmail.isEmpty() ? adreseDinText(q.text(QStringLiteral("altedate"))) : dinEmail;
    }
    d.serie = q.text(QStringLiteral("serie"));
    d.moneda = q.text(QStringLiteral("moneda")).trimmed();
    d.totalPlata = q.numar(QStringLiteral("totalplata"));
    // min over no receipts is NULL, not a missing row, so it is tested before the conversion and
    // becomes -1.
    d.idChitanta = q.esteNull(QStringLiteral("idchitanta")) ? -1 : q.intreg(QStringLiteral("idchitanta"));
    d.nrChitante = int(q.intreg(QStringLiteral("nrchitante")));
    d.netiparibil = q.intreg(QStringLiteral("netiparibil")) != 0;
    return d;
}

// Free text is welcome: a piece that is not wholly an address, such as a phone number or a name,
// is skipped without an error. An empty result therefore means no usable address, and that is what
// sends the callers on to the other column.
QString adreseDinText(const QString& text) {
    static const QRegularExpression separatori(QStringLiteral("[\\s,;]+"));
    static const QRegularExpression adresa(
        QStringLiteral("^[A-Za-z0-9._%+'-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)*\\.[A-Za-z]{2,}$"));
    QString r;
    QSet<QString> vazute;
    for (const QString& a : text.split(separatori, Qt::SkipEmptyParts)) {
        // Compared in lower case but stored as typed: of two spellings differing only in case, the
        // first stays.
        if (!adresa.match(a).hasMatch() || vazute.contains(a.toLower())) continue;
        vazute.insert(a.toLower());
        r += a + u';';
    }
    return r;
}

QString adreseClient(qint64 idClient) {
    if (idClient <= 0) return {};
    bd::Interogare q(QStringLiteral("select email, altedate from clienti where id = ?"), {idClient});
    if (!q.next()) return {};
    const QString dinEmail = adreseDinText(q.text(QStringLiteral("email")));
    return dinEmail.isEmpty() ? adreseDinText(q.text(QStringLiteral("altedate"))) : dinEmail;
}

// The lowest id counts as the first receipt, as with the min in citesteDocument.
qint64 getIdChitantaFactura(qint64 idFactura) {
    const QVariant v = bd::scalar(
        QStringLiteral(
            "select first 1 chitante.id from chitante, chitantefacturi where chitante.id = chitantefacturi.idchitanta "
            "and chitantefacturi.idfactura = ? order by chitante.id"),
        {idFactura});
    return v.isValid() && !v.isNull() ? v.toLongLong() : -1;
}

// count gives a row even when nothing is linked, so the answer is then 0; a receipt whose numar is
// NULL is not counted.
int getNrChitanteFactura(qint64 idFactura) {
    return bd::scalar(QStringLiteral("select count(chitante.numar) from chitante, chitantefacturi where chitante.id = "
                                     "chitantefacturi.idchitanta "
                                     "and chitantefacturi.idfactura = ?"),
                      {idFactura})
        .toInt();
}

// Gives nullopt for an unknown id; the outer join lets a receipt without a known currency through.
std::optional<Chitanta> citesteChitanta(qint64 id) {
    bd::Interogare q(
        QStringLiteral("select c.id, c.idfurnizor, c.serie, c.numar, c.data, c.dela, c.suma, m.nume as moneda "
                       "from chitante c left outer join monezi m on m.idmoneda = c.idmoneda where c.id = ?"),
        {id});
    if (!q.next()) return std::nullopt;
    Chitanta c;
    c.id = q.intreg(QStringLiteral("id"));
    c.idFurnizor = q.intreg(QStringLiteral("idfurnizor"));
    c.serie = q.text(QStringLiteral("serie"));
    c.numar = q.intreg(QStringLiteral("numar"));
    c.data = q.valoare(QStringLiteral("data")).toDate();
    c.dela = q.text(QStringLiteral("dela"));
    c.suma = q.numar(QStringLiteral("suma"));
    c.moneda = q.text(QStringLiteral("moneda")).trimmed();
    return c;
}

// Each call sets both groups, so it can be repeated with the other value. For model 3, ascunde =
// true suppresses Line10 and Line15 and shows Line9, Line12, Line13 and Line14; false swaps them.
// Another model leaves the list empty and changes nothing. The names must exist in the opened
// template, since seteazaSuprimat throws for an unknown section or object.
void ascundeLinii(tiparire::Raport& r, int model, bool ascunde) {
    struct Linii {
        const char* sectiune;
        QStringList cuAscunde, faraAscunde;
    };
    QList<Linii> l;
    if (model == 3)
        l = {{"RHh", {"Line10", "Line15"}, {"Line9", "Line12", "Line13", "Line14"}}};
    else if (model == 4)
        l = {{"PHa", {}, {"Line24", "Line25", "Line26", "Line27"}}, {"PHb", {"Line28", "Line29"}, {}}};
    else if (model == 5)
        l = {{"PHa", {}, {"Line4", "Line20", "Line23", "Line21", "Line24", "Line25", "Line8"}}};
    for (const auto& x : l) {
        const QString s = QString::fromLatin1(x.sectiune);
        for (const auto& n : x.cuAscunde) r.seteazaSuprimat(s, n, ascunde);
        for (const auto& n : x.faraAscunde) r.seteazaSuprimat(s, n, !ascunde);
    }
}

// Here all listed lines follow ascunde, with no opposite group. Without VAT the list shares PHa
// Line24 to Line27 with model 4 of ascundeLinii, which sets them the other way round, so when both
// run on one report the later call decides.
void ascundeLiniiBlob(tiparire::Raport& r, bool platitorTVA, bool ascunde) {
    if (platitorTVA) {
        for (const char* n : {"Line20", "Line21", "Line22", "Line23", "Line24", "Line25", "Line26"})
            r.seteazaSuprimat(QStringLiteral("PHa"), QString::fromLatin1(n), ascunde);
        return;
    }
    for (const char* n : {"Line22", "Line24", "Line25", "Line26", "Line27"})
        r.seteazaSuprimat(QStringLiteral("PHa"), QString::fromLatin1(n), ascunde);
    // These two lines stand in another section, PHb, and are touched only for a firm without VAT.
    for (const char* n : {"Line28", "Line29"})
        r.seteazaSuprimat(QStringLiteral("PHb"), QString::fromLatin1(n), ascunde);
}

}  // namespace modTiparire

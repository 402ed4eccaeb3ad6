/*
 * Turns a request for a statement, an envelope or a price offer into a Pregatire, which holds the
 * template path, the titles, the field values and some flags; no template is opened here.
 * Overloads that take dates check them before reading the database and throw Eroare on an invalid
 * one. Period statements start from perioadaSimpla, which picks the template with or without VAT,
 * or from peste, which checks the dates itself and asks for the fields to be cleared. An overload
 * with nothing to print sets renunta and a note and leaves the template unset, so renunta must be
 * tested first. documentNetiparibil is a later, separate step on the same Pregatire.
 */
#include "printing/modSituatii.h"
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "printing/modCereri.h"
#include "printing/modTiparire.h"
#include "printing/sablonraport.h"

namespace modSituatii {

namespace {

using namespace rapoarte;

// Empty when the session has no firm, so a caller that joins the name to other text has to allow
// for that.
QString numeFirma() {
    const auto& f = sesiune().firma();
    return f ? f->denumire : QString();
}

QString logo() { return tabelsetari::TiparireLogo.text(); }

// Empty when the client's row does not exist.
QString numeClient(int idClient) {
    bd::Interogare q(QStringLiteral("select denumire from clienti where id=?"), {idClient});
    return q.next() ? q.text(QStringLiteral("denumire")) : QString();
}

// Wraps a piece of SQL holding one question mark together with the value for it. The value travels
// beside the text instead of being written into it, so quotes in a county name cannot break the
// statement. completeazaCampuri recognises the type and adds it to the field as a fragment.
QVariant fragment(const QString& sql, const QVariant& valoare) {
    return QVariant::fromValue(tiparire::Fragment{sql, {valoare}});
}

// The dates go to the templates as they are: one that is not a date is refused before anything opens.
void verificaData(const QDate& d) {
    if (!d.isValid()) throw Eroare(0, QStringLiteral("Data raportului nu este valida"));
}
void verificaPerioada(const Perioada& p) {
    verificaData(p.inceput);
    verificaData(p.sfarsit);
}

// The format is passed in as a function because window captions use slashes in some reports and
// points in others.
QString interval(const Perioada& p, QString (*data)(const QDate&)) {
    return data(p.inceput) + QStringLiteral(" - ") + data(p.sfarsit);
}

// Does not check the dates, so callers run verificaPerioada first. Without VAT the template name
// gets an "N": "situatie_venituri" becomes "rpt/rpt_situatie_venituriN.dat". bara changes only the
// window caption; the description is written with points either way. stergeIntai is left as it is,
// and a caller that needs the fields cleared sets it afterwards.
Pregatire perioadaSimpla(const QString& baza, bool cuTva, const QString& titlu, const QString& prefix, const QDate& a,
                         const QDate& b, bool bara) {
    Pregatire p;
    p.sablon = QStringLiteral("rpt/rpt_") + baza + (cuTva ? QString() : QStringLiteral("N")) + QStringLiteral(".dat");
    p.titlu = titlu;
    p.descriere = perioada(a, b);
    p.titluFereastra = prefix + interval({a, b}, bara ? dataBara : dataScurta);
    return p;
}

// A statement over a period whose fields are cleared first: its template, title and caption; the
// description is the period.
Pregatire peste(const Perioada& per, const QString& sablon, const QString& titlu, const QString& titluFereastra) {
    // The callers of peste do not check their dates themselves, so this call is what refuses an
    // invalid period. They have already built the window caption by then, which is harmless: an
    // invalid QDate formats as empty text and the exception discards it.
    verificaPerioada(per);
    Pregatire p;
    p.sablon = sablon;
    p.titlu = titlu;
    p.descriere = perioada(per.inceput, per.sfarsit);
    p.titluFereastra = titluFereastra;
    p.stergeIntai = true;
    return p;
}

// A statement that would list a document whose lei no paper carries whole names it instead (the rest of the stored
// documents it carries whole, whatever their rate): the condition of the documents it lists, looked up only when
// its own read counts one or fails, so the period's documents are read once.
void numesteDocumentNetiparibil(Pregatire& p, const QString& conditie, const QVariantList& valori) {
    // The values must follow the order of the question marks in the condition, since nothing else
    // ties them together.
    p.conditieNetiparibil = conditie;
    p.valoriNetiparibil = valori;
}

// The firm's invoices proper, not cancelled, with a date column in a period: what the lei statements list.
const QString facturiPerioada =
    QStringLiteral(" between ? and ? and ") + conditiiSql::facturiPropriu() + QStringLiteral(" and anulat=0");

}  // namespace

// Empty, with no database read, for a Pregatire that was given no condition. In this namespace the
// income, cancelled invoices, client and receipts statements give one.
QString documentNetiparibil(const Pregatire& p) {
    return p.conditieNetiparibil.isEmpty()
               ? QString()
               : modTiparire::documentNetiparibil(p.conditieNetiparibil, p.valoriNetiparibil);
}

QString dataBara(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
QString dataScurta(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }
QString perioada(const QDate& inceput, const QDate& sfarsit) {
    return inceput.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
           sfarsit.toString(QStringLiteral("dd.MM.yyyy"));
}

Pregatire pregateste(const CerereVenituri& c) {
    verificaPerioada(c.perioada);
    const auto& [a, b] = c.perioada;
    Pregatire p = perioadaSimpla(QStringLiteral("situatie_venituri"), c.cuTva, QStringLiteral("Situatie venituri"),
                                 QStringLiteral("Situatia veniturilor facturate pe perioada: "), a, b, false);
    // The shared tail starts with " between ? and ?", so the text before it must end with the date
    // column. The supplier's question mark comes first, hence the order supplier, start, end.
    numesteDocumentNetiparibil(p, QStringLiteral("idfurnizor=? and data") + facturiPerioada, {c.idFurnizor, a, b});
    p.campuri = {{QStringLiteral("{?numefurnizor}"), numeFirma()},
                 {QStringLiteral("{?idfurnizor}"), c.idFurnizor},
                 {QStringLiteral("{?dataini}"), a},
                 {QStringLiteral("{?datasf}"), b},
                 {QStringLiteral("{?tiparireLogo}"), logo()}};
    return p;
}

Pregatire pregateste(const CerereFacturiAnulate& c) {
    verificaPerioada(c.perioada);
    const auto& [a, b] = c.perioada;
    Pregatire p;
    // Looks for a single cancelled invoice before preparing anything. An invalid QVariant means no
    // row was found, and the request then ends with a note instead of an empty report.
    const QVariant exista = bd::scalar(
        QStringLiteral("select first 1 id from facturi where idfurnizor=? and anulat=1 and data between ? and ?"),
        {c.idFurnizor, a, b});
    if (!exista.isValid()) {
        p.renunta = true;
        p.nota = QStringLiteral("Nu exista facturi anulate in perioada selectata");
        p.icon = mesaje::Icon::Critic;
        return p;
    }
    // Replaces the whole of p, so the condition, stergeIntai and the fields have to be set after
    // this line.
    p = perioadaSimpla(QStringLiteral("situatie_facturi_anulate"), c.cuTva, QStringLiteral("Situatie facturi anulate"),
                       QStringLiteral("Lista de facturi anulate din perioada "), a, b, true);
    // Spelled out in full because the shared period condition asks for anulat=0 and would exclude
    // exactly the documents listed here.
    numesteDocumentNetiparibil(p, QStringLiteral("idfurnizor=? and anulat=1 and data between ? and ?"),
                               {c.idFurnizor, a, b});
    p.stergeIntai = true;
    p.campuri = {{QStringLiteral("{?furn}"), c.idFurnizor},
                 {QStringLiteral("{?DataInc}"), a},
                 {QStringLiteral("{?DataSf}"), b},
                 {QStringLiteral("{?tiparireLogo}"), logo()}};
    return p;
}

Pregatire pregateste(const CerereClienti& c) {
    verificaPerioada(c.perioada);
    const auto& [a, b] = c.perioada;
    // One client or all of them: this choice selects the template, the titles, the extra condition
    // and the extra field, which have to stay in step.
    const bool unul = c.idClient.has_value();
    Pregatire p = perioadaSimpla(unul ? QStringLiteral("situatie_client") : QStringLiteral("situatie_clienti_toti"),
                                 c.cuTva, unul ? QStringLiteral("Situatie client") : QStringLiteral("Situatie clienti"),
                                 unul ? QStringLiteral("Situatia clientului pe perioada: ")
                                      : QStringLiteral("Situatia clientilor pe perioada: "),
                                 a, b, false);
    // perioadaSimpla has put the period in the description; the client's name goes before it, as
    // in "Popas 01.03.2024 - 31.03.2024".
    if (unul) p.descriere = numeClient(*c.idClient) + u' ' + p.descriere;
    // The date column is a name, which cannot be bound as a value, so it is joined into the SQL
    // text. The client's condition comes last, so its id is the fourth value and is present only
    // together with that condition.
    numesteDocumentNetiparibil(p,
                               QStringLiteral("idfurnizor=? and ") + modCereri::coloanaData(c.campData) +
                                   facturiPerioada + (unul ? QStringLiteral(" and idclient=?") : QString()),
                               unul ? QVariantList{c.idFurnizor, a, b, *c.idClient} : QVariantList{c.idFurnizor, a, b});
    p.campuri = {{QStringLiteral("{?numefurnizor}"), numeFirma()},
                 {QStringLiteral("{?idfurnizor}"), c.idFurnizor},
                 {QStringLiteral("{?dataini}"), a},
                 {QStringLiteral("{?datasf}"), b},
                 {QStringLiteral("{?op}"), modCereri::coloanaData(c.campData)},
                 {QStringLiteral("{?cuIncasari}"), c.cuIncasari ? 1 : 0},
                 {QStringLiteral("{?optFacturi}"), modCereri::textFiltruFacturi(c.filtru)},
                 {QStringLiteral("{?tiparireLogo}"), logo()}};
    // Added only for the single client: completeazaCampuri throws on a name the template does not
    // declare.
    if (unul) p.campuri.append({QStringLiteral("{?idclient}"), *c.idClient});
    return p;
}

Pregatire pregateste(const CerereIncasari& c) {
    verificaPerioada(c.perioada);
    const auto& [a, b] = c.perioada;
    Pregatire p = perioadaSimpla(QStringLiteral("situatie_incasari"), c.cuTva, QStringLiteral("Situatie incasari"),
                                 QStringLiteral("Situatia incasarilor pe perioada: "), a, b, false);
    numesteDocumentNetiparibil(
        p, QStringLiteral("idfurnizor=? and ") + modCereri::coloanaData(c.campData) + facturiPerioada,
        {c.idFurnizor, a, b});
    // the VAT template takes the county as its clients' where clause, the other as one more condition
    const QVariant judet =
        c.judet.isEmpty()
            ? QVariant(QString())
            : fragment(c.cuTva ? QStringLiteral("where judet=?") : QStringLiteral("and judet=?"), c.judet);
    // {?optWhere} takes the county as a fragment, or a plain empty text when no county was chosen,
    // so the field is filled in both cases. The date column, the filter and the order are also SQL
    // pieces, which modCereri supplies as text.
    p.campuri = {{QStringLiteral("{?numefurnizor}"), numeFirma()},
                 {QStringLiteral("{?idfurnizor}"), c.idFurnizor},
                 {QStringLiteral("{?dataini}"), a},
                 {QStringLiteral("{?datasf}"), b},
                 {QStringLiteral("{?optData}"), modCereri::coloanaData(c.campData)},
                 {QStringLiteral("{?optFacturi}"), modCereri::filtruNeincasate(c.doarNeincasate)},
                 {QStringLiteral("{?optOrder}"), modCereri::ordineIncasari(c.ordine)},
                 {QStringLiteral("{?optWhere}"), judet},
                 {QStringLiteral("{?tiparireLogo}"), logo()}};
    return p;
}

Pregatire pregateste(const CerereParteneri& c) {
    const auto& [a, b] = c.perioada;
    const bool toti = !c.idClient;
    // The choice between one partner and all of them shows in the file name:
    // "rpt/rpt_situatie_partener.dat" or "rpt/rpt_situatie_partener_toti.dat".
    Pregatire p = peste(c.perioada,
                        QStringLiteral("rpt/rpt_situatie_partener") + (toti ? QStringLiteral("_toti") : QString()) +
                            QStringLiteral(".dat"),
                        toti ? QStringLiteral("Situatie parteneri") : QStringLiteral("Situatie partener"),
                        (toti ? QStringLiteral("Situatia partenerilor pe perioada: ")
                              : QStringLiteral("Situatia partenerului pe perioada: ")) +
                            interval(c.perioada, dataScurta));
    if (!toti) p.descriere = numeClient(*c.idClient) + u' ' + p.descriere;
    // Both templates receive the same fields, so all partners are marked by -1 in {?IDClient}
    // instead of by leaving the field out. The date column gets the prefix "x.", which ties it to
    // a table alias x in the template's query.
    p.campuri = {{QStringLiteral("{?numefurnizor}"), numeFirma()},
                 {QStringLiteral("{?idfurnizor}"), c.idFurnizor},
                 {QStringLiteral("{?IDClient}"), c.idClient.value_or(-1)},
                 {QStringLiteral("{?dataini}"), a},
                 {QStringLiteral("{?datasf}"), b},
                 {QStringLiteral("{?optOrder}"), modCereri::ordineParteneri(c)},
                 {QStringLiteral("{?IDMoneda}"), c.idMoneda},
                 {QStringLiteral("{?tiparireLogo}"), logo()},
                 {QStringLiteral("{?optData}"), QStringLiteral("x.") + modCereri::coloanaData(c.campData)}};
    return p;
}

Pregatire pregateste(const CerereTopProduse& c) {
    const auto& [a, b] = c.perioada;
    Pregatire p = peste(c.perioada, QStringLiteral("rpt/rpt_situatie_topProduse.dat"),
                        QStringLiteral("Top ") + QString::number(c.numarProduse) + QStringLiteral(" produse vandute"),
                        QStringLiteral("Top produse vandute pe perioada: ") + interval(c.perioada, dataScurta));
    // Built from the title, so the number of products shows there too: for 10 it reads "Top 10
    // produse vandute 01.03.2024 - 31.03.2024". The same number goes to the template in
    // {?nrProduse}, which keeps heading and content in agreement.
    p.descriere = p.titlu + u' ' + p.descriere;
    p.campuri = {{QStringLiteral("{?numefurnizor}"), numeFirma()},
                 {QStringLiteral("{?idfurnizor}"), c.idFurnizor},
                 {QStringLiteral("{?nrProduse}"), c.numarProduse},
                 {QStringLiteral("{?dataini}"), a},
                 {QStringLiteral("{?datasf}"), b},
                 {QStringLiteral("{?optOrder}"), modCereri::ordineTop(c.ordine)},
                 {QStringLiteral("{?idmoneda}"), c.idMoneda},
                 {QStringLiteral("{?optTip}"), modCereri::filtruTipTop(c.cuAvizeNefacturate)},
                 {QStringLiteral("{?tiparireLogo}"), logo()}};
    return p;
}

Pregatire pregateste(const CerereProfitProduse& c) {
    const auto& [a, b] = c.perioada;
    Pregatire p = peste(c.perioada, QStringLiteral("rpt/rpt_situatie_ProfitProduse.dat"),
                        QStringLiteral("Profit produse vandute"),
                        QStringLiteral("Profit produse pe perioada: ") + interval(c.perioada, dataScurta));
    p.descriere = p.titlu + u' ' + p.descriere;
    // The product and warehouse filters are independent, and one that was not chosen is sent as
    // empty text. Each fragment opens with " and", so it can only follow a condition already in
    // the template's query, and the product filter also needs the alias p there.
    p.campuri = {{QStringLiteral("{?numefurnizor}"), numeFirma()},
                 {QStringLiteral("{?idfurnizor}"), c.idFurnizor},
                 {QStringLiteral("{?dataini}"), a},
                 {QStringLiteral("{?datasf}"), b},
                 {QStringLiteral("{?optOrder}"), modCereri::ordineProfit(c.ordine, c.inversa)},
                 {QStringLiteral("{?idmoneda}"), c.idMoneda},
                 {QStringLiteral("{?optTip}"), modCereri::filtruTipProfit(c.cuAvizeNefacturate)},
                 {QStringLiteral("{?tiparireLogo}"), logo()},
                 {QStringLiteral("{?optProdus}"),
                  c.idProdus ? fragment(QStringLiteral(" and p.id=?"), *c.idProdus) : QVariant(QString())},
                 {QStringLiteral("{?optGestiune}"),
                  c.idGestiune ? fragment(QStringLiteral(" and idgestiune=?"), *c.idGestiune) : QVariant(QString())}};
    return p;
}

Pregatire pregateste(const CerereClientiProdus& c) {
    const auto& [a, b] = c.perioada;
    Pregatire p = peste(
        c.perioada, QStringLiteral("rpt/rpt_SituatieVanzariProduseP.dat"), QStringLiteral("Situatie Vanzari Produse"),
        QStringLiteral("Clienti care au cumparat un anumit produs in perioada ") + interval(c.perioada, dataBara));
    // Field names are matched exactly, capitals included: here they are {?idFurnizor}, {?dataInc}
    // and {?dataSf}, not the {?idfurnizor}, {?dataini} and {?datasf} of other statements. The
    // product is identified by its code and name, not by an id.
    p.campuri = {{QStringLiteral("{?codProdus}"), c.codProdus},
                 {QStringLiteral("{?denumireProdus}"), c.denumireProdus},
                 {QStringLiteral("{?idFurnizor}"), c.idFurnizor},
                 {QStringLiteral("{?dataInc}"), a},
                 {QStringLiteral("{?dataSf}"), b},
                 {QStringLiteral("{?tiparireLogo}"), logo()}};
    return p;
}

Pregatire pregateste(const CerereProduseClient& c) {
    const auto& [a, b] = c.perioada;
    Pregatire p = peste(c.perioada, QStringLiteral("rpt/rpt_SituatieVanzariProduseC.dat"),
                        QStringLiteral("Situatie Vanzari Produse Client"),
                        QStringLiteral("Produse cumparate in perioada ") + interval(c.perioada, dataBara));
    // The client is passed only as an id; unlike the one-client and one-partner statements, the
    // description holds just the period.
    p.campuri = {{QStringLiteral("{?idClient}"), c.idClient},
                 {QStringLiteral("{?idFurnizor}"), c.idFurnizor},
                 {QStringLiteral("{?dataInc}"), a},
                 {QStringLiteral("{?dataSf}"), b},
                 {QStringLiteral("{?tiparireLogo}"), logo()}};
    return p;
}

Pregatire pregateste(const CererePlic& c) {
    Pregatire p;
    // The left join keeps the document's row even when its client's row is gone. That way a
    // missing document and a missing client can be told apart and each gets its own note.
    bd::Interogare q(QStringLiteral("select x.idfurnizor, x.idclient, x.serie, x.numar, c.denumire from facturi x "
                                    "left join clienti c on c.id=x.idclient where x.id=?"),
                     {c.idFactura});
    if (!q.next()) {
        p.renunta = true;
        p.nota =
            QStringLiteral("Documentul %1 nu mai exista in baza de date: plicul nu se tipareste.").arg(c.idFactura);
        return p;
    }
    // Trimming drops the stray blank when the series or the number is empty: "AB" and "12" give
    // "AB 12", an empty series gives "12".
    const QString document = (q.text(QStringLiteral("serie")) + u' ' + q.text(QStringLiteral("numar"))).trimmed();
    // a blank numbered document has no client to address
    if (q.esteNull(QStringLiteral("idclient")) || q.esteNull(QStringLiteral("denumire"))) {
        // Reached both when the document names no client and when the client's name is null, which
        // includes an id without a row in clienti.
        p.renunta = true;
        p.nota = QStringLiteral("Documentul ") + document + QStringLiteral(" nu are client: plicul nu se tipareste.");
        return p;
    }
    p.sablon = QStringLiteral("rpt/rpt_plicC7.dat");
    p.titlu = QStringLiteral("Plic");
    p.descriere = q.text(QStringLiteral("denumire")) + u' ' + document;
    p.titluFereastra = QStringLiteral("Plic");
    p.stergeIntai = true;
    // The other overloads name no paper size; the envelope does, as it is not printed on an
    // ordinary sheet.
    p.hartie = QStringLiteral("DL");
    // Both ids come from the row just read, since the request carries only the document's id.
    p.campuri = {{QStringLiteral("{?idfurnizor}"), int(q.intreg(QStringLiteral("idfurnizor")))},
                 {QStringLiteral("{?idclient}"), int(q.intreg(QStringLiteral("idclient")))}};
    return p;
}

// Takes a single date instead of a period, so it checks and formats the date itself and uses
// neither period helper.
Pregatire pregateste(const CerereOferta& c) {
    verificaData(c.data);
    const QString firma = numeFirma();
    Pregatire p;
    p.sablon = QStringLiteral("rpt/rpt_oferta.dat");
    p.titlu = QStringLiteral("Oferta preturi");
    // The blank is added only together with the firm's name, so without a firm the description is
    // just the date, for example "05.03.2024".
    p.descriere = (firma.isEmpty() ? QString() : firma + u' ') + c.data.toString(QStringLiteral("dd.MM.yyyy"));
    p.titluFereastra = QStringLiteral("Oferta preturi");
    p.stergeIntai = true;
    p.campuri = {{QStringLiteral("{?idfurnizor}"), c.idFurnizor},
                 {QStringLiteral("{?data}"), c.data},
                 {QStringLiteral("{?tiparireLogo}"), logo()}};
    return p;
}

}  // namespace modSituatii

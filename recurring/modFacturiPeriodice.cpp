/*
 * Finds the recurring templates that are due and issues an invoice or proforma for each due date.
 * A planning row in planificariperiodice holds a template's next date; it is due once that date is
 * today or earlier. getSabloaneDeEmis and randuriSabloane prepare the list for the operator, then
 * emiteFacturiPeriodice calls emiteFacturaPeriodica for each due row of the chosen templates. Each
 * issue moves its row on, numbers and writes the document and records it in one transaction, so a
 * stop leaves the due date as it was. Mail is started after that commit, and arataRezumat reports
 * the run.
 */
#include "recurring/modFacturiPeriodice.h"
#include <cmath>
#include "catalogue/modProduse.h"
#include "catalogue/modStoc.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/globale.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"
#include "core/tabelsetari.h"
#include "documents/citire.h"
#include "documents/modInregistrare.h"
#include "partners/modFurnizori.h"

namespace modFacturiPeriodice {

namespace {

// Every template with its client: one without a client row never falls due.
const QString sabloane = QStringLiteral(
    "select fp.id as idfacturaperiodica, fp.tipfactura, f.id, f.idfurnizor, f.idmodelemail, "
    "c.denumire as client, fu.denumire as furnizor from facturiperiodice fp "
    "join facturi f on fp.idfactura=f.id join clienti c on f.idclient=c.id "
    "left join furnizori fu on fu.id=f.idfurnizor");

// Oldest due date first, so a template that is behind is issued in calendar order; the id settles
// equal dates.
const QString randuriScadente = QStringLiteral(
    "select luna,zi,dataurm from planificariperiodice where idfactura=? and dataurm<=? order by dataurm, id");

// Returns -1 for a currency without a row or with a null rate. Callers test for a rate above 0
// before dividing or multiplying by it.
double cursMoneda(QSqlDatabase db, int id) {
    const QVariant v = bd::scalar(db, QStringLiteral("select curs from monezi where idmoneda=?"), {id});
    return v.isValid() && !v.isNull() ? v.toDouble() : -1;
}
QString numeMoneda(QSqlDatabase db, int id) {
    return bd::scalar(db, QStringLiteral("select nume from monezi where idmoneda=?"), {id}).toString();
}

// amount x rate(from) / rate(to), unchanged for one currency or a missing rate, rounded to `zecimale`
double converteste(QSqlDatabase db, double suma, int din, int in, int zecimale) {
    if (din != in) {
        const double a = cursMoneda(db, din), b = cursMoneda(db, in);
        // 100 at rate 5 into a currency at rate 1 gives 100 * 5 / 1 = 500; the other way, 500 * 1
        // / 5 = 100.
        if (a > 0 && b > 0) suma = suma * a / b;
    }
    return modGeneral::formateazaNumar(suma, zecimale).toDouble();
}

// One planning row: its month, its day and the date on which it next falls due.
struct Rand {
    int luna = 0, zi = 0;
    QDate dataUrm;
};
// Copies the due rows into a list, so the query is finished before the caller starts moving those
// same rows on.
QList<Rand> scadente(QSqlDatabase db, int idFactura) {
    QList<Rand> r;
    bd::Interogare q(db, randuriScadente, {idFactura, ceas::azi()});
    while (q.next())
        r.append({int(q.intreg(QStringLiteral("luna"))), int(q.intreg(QStringLiteral("zi"))),
                  q.valoare(QStringLiteral("dataurm")).toDate()});
    return r;
}

// The template's stock lines, when issuing it as an invoice takes stock.
QList<modStoc::LinieStoc> liniiStoc(QSqlDatabase db, int idFactura, int tipFactura) {
    // Type 3, the proforma, takes no stock. A template without a stock location gives no lines
    // either, and the caller then skips the stock check.
    if (tipFactura == 3) return {};
    const QVariant gestiune = bd::scalar(db, QStringLiteral("select idgestiune from facturi where id=?"), {idFactura});
    if (!gestiune.isValid() || gestiune.isNull()) return {};
    return modStoc::getLiniiStocFactura(idFactura);
}

// What an issue was stopped by before anything stayed written.
struct Oprire {
    // Carried in a std::optional: an empty one means the issue may go on, a filled one leads to a
    // rollback with this text for the operator.
    QString mesaj;
};

// Why a document issued from template `idFactura` past the registration's limits is not issued: its lei at the
// rate of the template's currency, which carried its amounts there (the issue's own rate is 1 for lei).
QString motivPreaMare(QSqlDatabase db, const compus::DocumentCompus& d, int idFactura) {
    const QVariant sablon = bd::scalar(db, QStringLiteral("select idmoneda from facturi where id=?"), {idFactura});
    // A template without a currency is described in the document's own. For a template at rate 5
    // issued in lei, d.curs is 1, so the rate of 5 has to be read from the template's currency.
    const int idMoneda = sablon.isValid() && !sablon.isNull() ? sablon.toInt() : d.idMoneda;
    const QString moneda = numeMoneda(db, idMoneda);
    const double curs = idMoneda == d.idMoneda ? d.curs : cursMoneda(db, idMoneda);
    const QString client =
        bd::scalar(db, QStringLiteral("select denumire from clienti where id=?"), {d.idClient}).toString();
    // The total is in the issue currency and is multiplied by that currency's rate to give lei:
    // 200 at rate 5 is told as 1000. A rate that is not above 0 counts as 1.
    return QStringLiteral("Emitere factura periodica: Factura periodica pentru clientul ") + client +
           QStringLiteral(" nu s-a emis: sumele sablonului, in ") + moneda + QStringLiteral(" la cursul ") +
           QString::number(curs, 'g', 15) + QStringLiteral(", fac ") +
           modGeneral::formateazaNumar(compus::totaluri(d).suma() * (d.curs > 0 ? d.curs : 1), 2) +
           QStringLiteral(
               " lei, peste cat primeste o factura (cel mult 2147483647 in moneda ei si 92233720368.54 "
               "lei).\r\nCorectati cursul monedei ") +
           moneda + QStringLiteral(" (Nomenclator monezi) sau sumele sablonului!");
}

}  // namespace

// Builds the note on the exchange rate that is added to a product's name, empty when template and
// issue share a currency. The rate is quoted from the template's currency towards the issue's, and
// a missing issue rate prints as 0 instead of dividing by it.
QString notaCurs(double pret, int idMonedaSablon, int idMonedaEmitere, QSqlDatabase db) {
    if (idMonedaSablon == idMonedaEmitere) return {};
    const QString p = QString::number(pret, 'g', 15);
    const QString codSablon = numeMoneda(db, idMonedaSablon), codEmitere = numeMoneda(db, idMonedaEmitere);
    const double cursSablon = cursMoneda(db, idMonedaSablon), cursEmitere = cursMoneda(db, idMonedaEmitere);
    // A template in currency 1 is quoted per RON: with the issue currency at rate 5, one RON is 1
    // / 5 = 0.2 of it.
    if (idMonedaSablon == 1)
        return QStringLiteral(" (") + p + QStringLiteral(" ") + codSablon + QStringLiteral(" | 1 RON = ") +
               modGeneral::formateazaNumar(cursEmitere > 0 ? 1 / cursEmitere : 0, 4) + QStringLiteral(" ") +
               codEmitere + QStringLiteral(")");
    // Between two other currencies the cross rate is shown: a template at rate 5 issued at rate 4
    // gives 5 / 4 = 1.25.
    if (cursEmitere != 1)
        return QStringLiteral(" (") + p + QStringLiteral(" ") + codSablon + QStringLiteral(" | 1 ") + codSablon +
               QStringLiteral(" = ") + modGeneral::formateazaNumar(cursEmitere > 0 ? cursSablon / cursEmitere : 0, 4) +
               QStringLiteral(" ") + codEmitere + QStringLiteral(")");
    // The issue currency has rate 1, so the template's rate is already the price of one unit and
    // is printed without rounding.
    return QStringLiteral(" (") + p + QStringLiteral(" ") + codSablon + QStringLiteral(" | 1 ") + codSablon +
           QStringLiteral(" = ") + QString::number(cursSablon, 'g', 15) + QStringLiteral(" RON)");
}

// A quick test that stops at the first template with a due row. It looks at suspension as of today
// and at nothing else; the product lines, the issue period and suspension on the due date itself
// are judged by verificaSablonDeEmis.
bool existaFacturiPeriodiceDeEmis(QSqlDatabase db) {
    const QDate azi = ceas::azi();
    bd::Interogare q(db, sabloane);
    while (q.next()) {
        const int id = int(q.intreg(QStringLiteral("id")));
        if (esteSuspendata(id, azi, db)) continue;
        if (bd::scalar(db, QStringLiteral("select count(*) from planificariperiodice where idfactura=? and dataurm<=?"),
                       {id, azi})
                .toInt() > 0)
            return true;
    }
    return false;
}

// Tells whether one due date can be offered for issue: the template needs at least one product
// line, and the date must lie in the issue period and outside any suspension. A stock shortage
// does not change the answer, it only sets stocDepasit so that the list can show it.
bool verificaSablonDeEmis(bool& stocDepasit, int idFacturaPeriodica, int idFactura, const QDate& dataUrm,
                          int tipFactura, QSqlDatabase db) {
    stocDepasit = false;
    if (!bd::scalar(db, QStringLiteral("select first 1 1 from facturiproduse where idfactura=?"), {idFactura})
             .isValid())
        return false;
    if (!esteInPerioadaEmitere(idFacturaPeriodica, dataUrm, db) || esteSuspendata(idFactura, dataUrm, db)) return false;
    const QList<modStoc::LinieStoc> linii = liniiStoc(db, idFactura, tipFactura);
    if (!linii.isEmpty()) {
        double disponibil = 0;
        stocDepasit = !modStoc::verificaStocInsuficient(linii, disponibil).isEmpty();
    }
    return true;
}

// Lists each template at most once, however many due dates it has. The first due date that passes
// the check decides, and its stock result is the one kept.
QList<SablonDeEmis> getSabloaneDeEmis(QSqlDatabase db) {
    QList<SablonDeEmis> lista;
    bd::Interogare q(db, sabloane + QStringLiteral(" order by f.id"));
    while (q.next()) {
        const int id = int(q.intreg(QStringLiteral("id")));
        for (const Rand& r : scadente(db, id)) {
            bool stoc = false;
            if (!verificaSablonDeEmis(stoc, int(q.intreg(QStringLiteral("idfacturaperiodica"))), id, r.dataUrm,
                                      int(q.intreg(QStringLiteral("tipfactura"))), db))
                continue;
            lista.append({id, stoc});
            // Stops as soon as the list is full and tells the operator; templates with a higher id
            // are not looked at in this call.
            if (lista.size() == maxSabloaneDeEmis) {
                mesaje::arata(QStringLiteral("Se pot emite acum doar 1000 facturi periodice! Restul facturilor se vor "
                                             "putea emite la urmatoarea pornire a programului!"),
                              mesaje::Butoane::Ok, mesaje::Icon::Informatie);
                return lista;
            }
            // One accepted due date is enough to list the template; the run itself reads all its
            // due rows again.
            break;
        }
    }
    return lista;
}

// Turns the due list into the rows to display, keeping its order. The joins need a firm and a
// client row, and a template without them is left out, while a missing currency only leaves moneda
// empty.
QList<RandSablon> randuriSabloane(const QList<SablonDeEmis>& deEmis, QSqlDatabase db) {
    QList<RandSablon> r;
    for (const SablonDeEmis& s : deEmis) {
        bd::Interogare q(db,
                         QStringLiteral("select fu.denumire as furnizor, c.denumire as client, f.totalvaloare, "
                                        "m.nume from facturi f join furnizori fu on f.idfurnizor=fu.id "
                                        "join clienti c on f.idclient=c.id left join monezi m on f.idmoneda=m.idmoneda "
                                        "where f.id=?"),
                         {s.idFactura});
        if (!q.next()) continue;
        RandSablon x;
        x.idFactura = s.idFactura;
        x.furnizor = q.text(QStringLiteral("furnizor"));
        x.client = q.text(QStringLiteral("client"));
        x.suma = modGeneral::rotunjeste(q.numar(QStringLiteral("totalvaloare")), 2);
        x.moneda = q.text(QStringLiteral("nume"));
        x.stocDepasit = s.stocDepasit;
        x.proforma = getTipFacturaPeriodica(s.idFactura, db) == 3;
        r.append(x);
    }
    return r;
}

QList<LinieSablon> continutSablon(int idFactura, QSqlDatabase db) {
    QList<LinieSablon> r;
    bd::Interogare q(db,
                     QStringLiteral("select nrcrt,produsdenumire,cotatva,produsum,cantitate,pret from facturiproduse "
                                    "where idfactura=? order by nrcrt, id"),
                     {idFactura});
    while (q.next()) {
        LinieSablon l;
        l.nrCrt = int(q.intreg(QStringLiteral("nrcrt")));
        l.produs = q.text(QStringLiteral("produsdenumire"));
        l.cotaTva = q.numar(QStringLiteral("cotatva"));
        l.um = q.text(QStringLiteral("produsum"));
        l.cantitate = q.numar(QStringLiteral("cantitate"));
        l.pret = q.numar(QStringLiteral("pret"));
        // The value is worked out from the line and not read: 3 x 1.111 = 3.333 shows as 3.33.
        l.valoare = modGeneral::rotunjeste(l.cantitate * l.pret, 2);
        r.append(l);
    }
    return r;
}

namespace {

// The document issued for due date `dataUrm`, built from the template as it stands.
compus::DocumentCompus documentEmis(QSqlDatabase db, int idFactura, int idFacturaPeriodica, const QDate& dataUrm,
                                    int tipFactura, bool& gasit) {
    compus::DocumentCompus d;
    gasit = false;
    // The template is itself stored as a document and is read like one; if it cannot be read,
    // gasit stays false and the caller writes nothing.
    const std::optional<compus::DocumentCompus> f = compus::citeste(idFactura, db);
    if (!f) return d;
    const QDate azi = ceas::azi();
    const int idMoneda = f->idMoneda;
    const int idEmitere = getMonedaEmitereSablon(idFactura, db);
    // the template's own price decimals, whatever document the editor holds
    const int zecimale = std::clamp(f->precizie, 2, 6);
    // A negative id means no delegate; the name is then dropped too, so that no name remains
    // without its id.
    const bool cuDelegat = f->idDelegat >= 0;
    const double curs = cursMoneda(db, idEmitere);
    // The document is dated today and its payment term counts from today, even for an older due
    // date; dataUrm only serves the month and year in the product names. Parties, series, terms
    // and texts come from the template, while the receipt number, penalty, identity papers and
    // transport start empty.
    d.antet() = compus::Antet{
        .idFurnizor = f->idFurnizor,
        .firmaPlatitoare = f->firmaPlatitoare,
        .idClient = f->idClient,
        .numeClient = f->numeClient,
        .serie = f->serie.isNull() ? QStringLiteral("") : f->serie,
        .numar = 0,  // numbered when written
        .data = azi,
        .scadenta = azi.addDays(getZileScadentaSablon(idFactura, db)),
        .dataExpediere = azi,
        .numarBon = 0,
        .gestiuneActiva = f->gestiuneActiva,
        .idGestiune = f->idGestiune,
        .cuPenalizare = false,
        .penalizare = 0,
        .delegat = cuDelegat ? f->delegat : QString(),
        .idDelegat = cuDelegat ? f->idDelegat : -1,
        .biSeria = {},
        .biNumar = {},
        .mijlocTransport = {},
        .cotaTva = f->cotaTva,
        .discountProcent = f->discountProcent,
        .modPlata = f->modPlata,
        .contract = f->contract,
        .intocmitNume = f->intocmitNume,
        .intocmitCnp = f->intocmitCnp,
        .observatii = f->observatii,
        .idModelEmail = f->idModelEmail,
        .tvaLaIncasare = false,
        .alteInfo = f->alteInfo,
        .idMoneda = idEmitere,
        .curs = curs > 0 ? curs : 1,
        .precizie = zecimale,
        .idImport = 0,
        .anulat = false,
    };
    d.tip = tipFactura == 3 ? compus::Tip::Proforma : compus::Tip::Factura;
    d.automat = true;
    {
        // the template's stored totals, each converted: not its converted lines added again
        const compus::Totaluri t = compus::totaluri(*f);
        compus::Totaluri c{converteste(db, t.valoare, idMoneda, idEmitere, zecimale),
                           converteste(db, t.tva, idMoneda, idEmitere, zecimale),
                           converteste(db, t.discountValoare, idMoneda, idEmitere, zecimale),
                           converteste(db, t.discountTva, idMoneda, idEmitere, zecimale), 0};
        // Added up from the parts after their rounding, so the amount to pay agrees with the
        // totals stored beside it.
        c.dePlata = c.suma();
        d.totaluriStocate = c;
    }

    // Read once for all lines; eliminaNotaCurs gets these currency names for each product name,
    // before the new rate note is appended.
    QStringList coduriMonezi;
    {
        bd::Interogare m(db, QStringLiteral("select nume from monezi"));
        while (m.next()) coduriMonezi.append(m.text(QStringLiteral("nume")));
    }
    for (const compus::Linie& sursa : f->linii) {
        compus::Linie x;
        // Kept in the template's currency, because the note quotes the original price while x.pret
        // below holds the converted one.
        const double pret = sursa.pret;
        x.produs = modGeneral::eliminaNotaCurs(modProduse::inlocuiesteLunaAn(sursa.produs, dataUrm), coduriMonezi) +
                   QStringLiteral(" ") + notaCurs(pret, idMoneda, idEmitere, db);
        x.cod = sursa.cod.isNull() ? QStringLiteral("") : sursa.cod;
        x.tipProdus = sursa.tipProdus;
        x.um = sursa.um;
        x.cantitate = sursa.cantitate;
        x.pret = converteste(db, pret, idMoneda, idEmitere, zecimale);
        x.tva = converteste(db, sursa.tva, idMoneda, idEmitere, zecimale);
        x.cotaTva = sursa.cotaTva;
        x.idExplicatie = sursa.idExplicatie;
        // Only goods with a code are looked up in the catalogue; other lines keep the default
        // idProdus.
        if (x.tipProdus == CodTipProdus::Marfa && !x.cod.isEmpty())
            x.idProdus = modProduse::getDateProdusDupaCod(x.cod).id;
        d.linii.append(x);
    }
    (void)idFacturaPeriodica;
    // A template without lines counts as not found, so no empty document is numbered or written.
    gasit = !d.linii.isEmpty();
    return d;
}

// The registration's refusal in its own words, the series named and what to do.
QString refuzInregistrare(const compus::DocumentCompus& d, const modInregistrare::Scriere& s) {
    // The refusal's own text comes first, then the blocking message, then a general sentence, so
    // the operator is never shown an empty reason.
    QString motiv = !s.refuz.mesaj.isEmpty() ? s.refuz.mesaj : s.mesajBlocare;
    if (motiv.isEmpty()) motiv = QStringLiteral("Documentul nu a fost inregistrat.");
    return QStringLiteral("Emitere factura periodica: factura in seria ") + d.serie +
           QStringLiteral(" nu a putut fi inregistrata. ") + motiv +
           QStringLiteral(
               "\r\nDeschideti sablonul facturii periodice, alegeti seria, clientul si moneda lui din nou, "
               "salvati-l si emiteti din nou.");
}

}  // namespace

// Issues one due date in one transaction. The order matters: the planning row is claimed first,
// then period, suspension, lots and limits are checked, and only then is a number taken and the
// document written. The whole body may run several times, so it builds its result afresh on each
// run and shows no message itself; the reason for a stop goes back in mesaj.
Emitere emiteFacturaPeriodica(int idFacturaPeriodica, int idFactura, const QDate& dataUrm, int luna, int zi,
                              int tipFactura, QSqlDatabase db) {
    // another desk's commit met (the claim, the numbering, the writer's keys): run again in a view that sees it
    return bd::dinNouLa(
        [&](int) {
            Emitere e;
            bool gasit = false;
            const compus::DocumentCompus sablon =
                documentEmis(db, idFactura, idFacturaPeriodica, dataUrm, tipFactura, gasit);
            if (!gasit) return e;  // template or lines missing: nothing written, the row stays
            std::optional<Oprire> oprire;
            bd::Tranzactie t(db);
            // Counted from the due date and not from today, so a template that is several periods
            // behind passes through each of them in turn.
            const QDate urmatoarea = calculeazaDataUrmatoare(dataUrm, zi, luna, false);
            // the claim: only one workstation moves this row on from this due date
            const int preluate = bd::executa(
                db,
                QStringLiteral("update planificariperiodice set dataurm=? where idfactura=? and luna=? and zi=? "
                               "and dataurm=?"),
                {urmatoarea, idFactura, luna, zi, dataUrm});
            // No row changed means the date has already been moved on elsewhere. Nothing is
            // issued, and the caller stops with this template.
            if (preluate != 1) {
                t.rollback();
                e.stare = Emitere::Preluata;
                return e;
            }
            // Stands if the date is outside the period or suspended: no document is written, but
            // the moved date is still committed, so the same date is not met again.
            e.stare = Emitere::Sarita;
            if (esteInPerioadaEmitere(idFacturaPeriodica, dataUrm, db) && !esteSuspendata(idFactura, dataUrm, db)) {
                // A copy, because the number is still to be filled in and sablon is constant.
                compus::DocumentCompus d = sablon;
                // a product whose lots must be chosen by hand stops the template as a shortage does
                if (d.idGestiune >= 0 && tipFactura != 3 && tabelsetari::DescarcareExplicitaStoc.da())
                    for (const modStoc::LinieStoc& l : modInregistrare::colecteazaLiniiStoc(d))
                        if (modStoc::getNumarPreturiStoc(l, d.idGestiune) > 1) {
                            // The product is named so that the operator knows which one needs its
                            // lot chosen; the first one found is enough to stop the issue.
                            oprire = Oprire{QStringLiteral("Emitere factura periodica: Produsul ") +
                                            modProduse::getDateProdus(l.idProdus).denumire +
                                            QStringLiteral(" necesita alegerea explicita a lotului!")};
                            break;
                        }
                // today's rate may carry the template's amounts past what the registration takes
                if (!oprire && modInregistrare::depasesteLimitele(d)) oprire = Oprire{motivPreaMare(db, d, idFactura)};
                if (!oprire) {
                    // Taken after the lot and limit checks, inside the transaction that writes the
                    // document, so a template stopped by those checks asks for no number.
                    d.numar = modFurnizori::getNumarUrmator(d.idFurnizor, numerotare::familie(tipFactura), d.serie,
                                                            d.data, db);
                    modInregistrare::OptiuniScriere o;
                    o.cuDelegatNou = false;
                    const modInregistrare::Scriere s = modInregistrare::scrieDocument(d, o, db);
                    // Thrown instead of being set as a stop: the retry around this body can then
                    // treat the taken number as a conflict and start again with a new one.
                    if (s.stare == modInregistrare::Scriere::NumarExistent)
                        throw EroareBd(-803, QStringLiteral("unique key: the number was taken"), {});
                    if (s.stare == modInregistrare::Scriere::StocInsuficient)
                        oprire = Oprire{QStringLiteral("Emitere factura periodica: ") + s.mesajStoc};
                    else if (s.stare != modInregistrare::Scriere::Scris)
                        oprire = Oprire{refuzInregistrare(d, s)};
                    else {
                        e.stare = Emitere::Emisa;
                        e.numar = d.numar;
                        e.idFactura = s.idFactura;
                        // Links the new document to its recurring template. It shares the
                        // transaction, so neither the document nor the link can stay without the
                        // other.
                        bd::executa(db,
                                    QStringLiteral("insert into facturiperiodiceemise(id,idfactura,idfacturaperiodica) "
                                                   "values(gen_id(gen_facturiperiodiceemise_id,1),?,?)"),
                                    {s.idFactura, idFacturaPeriodica});
                    }
                }
            }
            if (oprire) {
                // Undoes the claim as well, so the due date stays in place for a later run. A new
                // Emitere goes back, free of the state and number set along the way.
                t.rollback();
                Emitere esec;
                esec.mesaj = oprire->mesaj;
                return esec;
            }
            // When the next date falls outside the issue period, the planning row has nothing left
            // to issue and is deleted. With a period ending on 31.05 and a next date of 15.06, the
            // row goes in the same commit as the last document.
            if (!esteInPerioadaEmitere(idFacturaPeriodica, urmatoarea, db))
                bd::executa(db, QStringLiteral("delete from planificariperiodice where idfactura=? and dataurm=?"),
                            {idFactura, urmatoarea});
            t.commit();
            return e;
        },
        modInregistrare::esteConflict);
}

// Shows one message at most. If no mail was started, the whole summary is shown, with a warning
// icon when it holds a problem. Once a mail has been started the summary is left out, and only the
// lines about unsent mails and templates left due are shown, if there are any.
void arataRezumat(const Rulare& r) {
    if (!r.rezumat.isEmpty() && !r.trimisMail)
        mesaje::arata(r.rezumat, mesaje::Butoane::Ok,
                      r.faraMail.isEmpty() && r.neemise.isEmpty() ? mesaje::Icon::Informatie : mesaje::Icon::Atentie);
    else if (!r.faraMail.isEmpty() || !r.neemise.isEmpty())
        mesaje::arata((r.faraMail + r.neemise).join(QStringLiteral("\r\n")), mesaje::Butoane::Ok,
                      mesaje::Icon::Atentie);
}

// Takes the chosen templates one by one and issues every due row until none is left or a stop
// occurs. A stop ends only the current template. An id given twice does no harm, since the second
// pass finds only what is still due.
Rulare emiteFacturiPeriodice(const QList<int>& idSabloane, bool cuMail, const TrimiteMail& mail, QSqlDatabase db) {
    Rulare r;
    // Declared outside the loop so that all templates draw on the same waiting time; one for each
    // template would let a long list wait many times over.
    bd::BugetAsteptare buget;
    for (const int idSablon : idSabloane) {
        try {
            bd::Interogare q(db, sabloane + QStringLiteral(" where f.id=?"), {idSablon});
            if (!q.next()) continue;
            const int idFP = int(q.intreg(QStringLiteral("idfacturaperiodica")));
            // Only the proforma keeps its type; other stored values are issued as type 1, an
            // invoice.
            const int tip = int(q.intreg(QStringLiteral("tipfactura"))) == 3 ? 3 : 1;
            const int idModel = int(q.intreg(QStringLiteral("idmodelemail")));
            const int idFurnizor = int(q.intreg(QStringLiteral("idfurnizor")));
            const QString furnizor = q.text(QStringLiteral("furnizor")), client = q.text(QStringLiteral("client"));
            bool gata = false;
            while (!gata) {
                // Read again after each pass, since an issue may leave its row due once more. With
                // today 20.03, a row at 15.01 whose next dates are 15.02, 15.03 and 15.04 is
                // issued three times, and the fourth read finds nothing.
                const QList<Rand> randuri = scadente(db, idSablon);
                if (randuri.isEmpty()) break;
                for (const Rand& rand : randuri) {
                    // a write held by rows another transaction keeps waits a bounded time, shared by the run; the
                    // template cut is told and left due (its claim keeps a due date from being issued twice)
                    Emitere e;
                    const QString neemisa = bd::scrieInLot(
                        [&] { e = emiteFacturaPeriodica(idFP, idSablon, rand.dataUrm, rand.luna, rand.zi, tip, db); },
                        db, buget);
                    if (!neemisa.isEmpty()) {
                        // one not tried says so, one cut names what held it
                        const QString nota =
                            furnizor + QStringLiteral(": Factura periodica pentru clientul ") + client +
                            (neemisa == bd::mesajBugetEpuizat ? QStringLiteral(" ")
                                                              : QStringLiteral(" nu s-a emis acum: ")) +
                            neemisa + QStringLiteral(" Ramane de emis la urmatoarea emitere.");
                        r.neemise << nota;
                        // The note goes both into neemise and into the summary, because
                        // arataRezumat shows one or the other depending on whether a mail was
                        // started.
                        if (!r.rezumat.isEmpty()) r.rezumat += QStringLiteral("\r\n");
                        r.rezumat += nota;
                        // Ends the outer loop too. The row is still due, so reading the rows again
                        // would bring it back at once.
                        gata = true;
                        break;
                    }
                    if (e.stare == Emitere::Esuata || e.stare == Emitere::Preluata) {
                        // told once the write's bounded wait is over: a box inside it would run the event loop
                        // under its watchdog
                        if (!e.mesaj.isEmpty()) mesaje::arata(e.mesaj, mesaje::Butoane::Ok, mesaje::Icon::Critic);
                        gata = true;
                        break;
                    }
                    // A skipped date is passed over without a line in the summary; its row has
                    // moved on, so the loop still comes to an end.
                    if (e.stare != Emitere::Emisa) continue;
                    ++r.emise;
                    const QString document = QStringLiteral("factura") +
                                             (tip == 3 ? QStringLiteral(" proforma") : QString()) +
                                             QStringLiteral(" periodica nr. ") + QString::number(e.numar);
                    if (!r.rezumat.isEmpty()) r.rezumat += QStringLiteral("\r\n");
                    r.rezumat += furnizor + QStringLiteral(": S-a emis ") + document +
                                 QStringLiteral(" pentru clientul ") + client + QStringLiteral("!");
                    if (!cuMail) continue;
                    // a template's mail template of any id above 0 is mailed (0: none)
                    QString nuTrimisa;
                    // The document is already committed here, so a mail that cannot be started
                    // only adds a note and does not undo the issue. An empty mail function counts
                    // as not started.
                    if (idModel <= 0)
                        nuTrimisa = QStringLiteral("sablonul nu are ales un model de email");
                    else if (!mail || !mail(e.idFactura, idFurnizor, idModel))
                        nuTrimisa = QStringLiteral("trimiterea nu a putut fi pornita");
                    else
                        r.trimisMail = true;
                    if (nuTrimisa.isEmpty()) continue;
                    // Repeats the document's description with a capital first letter, as it now
                    // follows the firm's name and a colon.
                    const QString nota = furnizor + QStringLiteral(": ") + document.left(1).toUpper() +
                                         document.mid(1) + QStringLiteral(" pentru clientul ") + client +
                                         QStringLiteral(" nu a fost trimisa prin email: ") + nuTrimisa +
                                         QStringLiteral("!");
                    r.faraMail << nota;
                    r.rezumat += QStringLiteral("\r\n") + nota;
                }
            }
        } catch (const std::exception& err) {
            // the transaction is rolled back; the run goes on with the next template
            modErrorHandling::raporteaza(QStringLiteral("Eroare emitere factura periodica: "), err,
                                         QStringLiteral("emiteFacturiPeriodice"), QString::number(idSablon),
                                         mesaje::Icon::Critic);
        }
    }
    return r;
}

}  // namespace modFacturiPeriodice

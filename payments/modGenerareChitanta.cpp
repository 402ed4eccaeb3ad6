/*
 * Loads a firm's invoices with what remains to collect on each, supplies the currency and series
 * choices for that list, and stores one cash receipt over a selection. The rows of incarcaFacturi
 * come back inside a Cerere to genereaza, which ties the attempt's key to the receipt's content,
 * looks in the journal, runs its checks and questions, then hands an Incasare to
 * scriere::incasareFaraDublura. Amounts in a row are as old as the list, so the unpaid part is
 * read again before the write. A connection lost during the write is settled after the guarded
 * block, from the journal.
 */
#include "payments/modGenerareChitanta.h"
#include "catalogue/modCursBNR.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "documents/cheiescriere.h"
#include "documents/modInregistrare.h"
#include "documents/sumefactura.h"
#include "partners/modSerii.h"
#include "payments/modChitante.h"

namespace modGenerareChitanta {

namespace {

const QString crlf = QStringLiteral("\r\n");
// Amounts are compared at 2 decimals: 0.10 + 0.20 held as 0.30000000000000004 would otherwise
// differ from 0.30.
double bani(double v) { return modGeneral::rotunjeste(v, 2); }
QString textData(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
QString numeFactura(const RandFactura& f) {
    return QStringLiteral("Factura cu seria ") + f.serie + QStringLiteral(" nr ") + QString::number(f.numar) +
           QStringLiteral(" din ") + textData(f.data);
}

// What the receipt is (modChitante::ContinutIncasare, as the payments window's "Chitanta" of the same cash): its
// number, date, amount, currency and the client of the invoices it pays. Not which of the client's invoices it pays,
// nor what the list shows: a repeat is the same receipt whatever the list now holds. Its identity leaves out the
// number the window proposes, the series' next one: the same cash under another number is the same receipt.
modChitante::ContinutIncasare continut(const Cerere& c) {
    modChitante::ContinutIncasare x;
    x.idFurnizor = c.idFurnizor;
    x.numar = QString::number(c.numar);
    x.data = c.data;
    // Collects the client of each selected invoice and adds up what remains: 100 and 250 give 350,
    // the total genereaza collects when several invoices are selected.
    for (const RandFactura& f : c.selectate) {
        x.platitori.append(f.idClient);
        x.suma += f.rest;
    }
    // A single invoice may be paid in part, so the typed amount replaces the remaining one: 50
    // typed against 120.50 identifies a receipt of 50. With several invoices the typed amount is
    // ignored, here as in genereaza.
    if (c.selectate.size() == 1) x.suma = c.suma;
    x.idMoneda = c.selectate.isEmpty() ? 0 : c.selectate.first().idMoneda;
    return x;
}

}  // namespace

// Builds one statement with positional parameters: each optional filter appends its condition and
// its values in the same block, so text and list stay in step. The order is newest first, hence
// with doar100 the limit keeps the 100 latest invoices that pass the filters, not 100 taken before
// filtering.
QList<RandFactura> incarcaFacturi(const FiltruFacturi& f) {
    QString sql = QStringLiteral("select ") + (f.doar100 ? QStringLiteral("first 100 ") : QString()) +
                  // value and VAT as the printout and the document list show them
                  QStringLiteral("x.serie,x.numar,x.data,y.denumire,y.sediu,") + QLatin1String(sumeFactura::valoareX) +
                  QStringLiteral(" as totalvaloare,") + QLatin1String(sumeFactura::tvaX) +
                  QStringLiteral(" as totaltva,") + QLatin1String(sumeFactura::discountDocumentX) +
                  QStringLiteral(
                      " as discount,x.totalvaloare+x.totaltva+x.discountvaloare+x.discounttva as total,"
                      "x.totalvaloare+x.totaltva+x.discountvaloare+x.discounttva-x.incasat as rest,x.id,x.idclient,"
                      // an invoice an older release stored with no currency is in the base currency, as its loader
                      // reads it: its receipt gets that currency, never "none"
                      "coalesce(x.idmoneda,1) as idmoneda,m.nume as moneda from facturi x inner join clienti y on "
                      "x.idclient=y.id left join monezi m on m.idmoneda=coalesce(x.idmoneda,1) where x.idfurnizor=?") +
                  conditiiSql::facturiPropriuX + QStringLiteral(" and x.anulat=0");
    // The first value belongs to the idfurnizor=? already in the text; a filter added below must
    // append its values in the order of its question marks.
    QVariantList valori{f.idFurnizor};
    if (f.idClient >= 0) {
        sql += QStringLiteral(" and x.idclient=?");
        valori.append(f.idClient);
    }
    // One date alone filters nothing. With both, the two ends are included, and dupaScadenta moves
    // the comparison from the invoice date to the due date.
    if (f.dataInitiala && f.dataFinala) {
        const QString col = f.dupaScadenta ? QStringLiteral("x.scadenta") : QStringLiteral("x.data");
        sql += QStringLiteral(" and ") + col + QStringLiteral(">=? and ") + col + QStringLiteral("<=?");
        valori.append(*f.dataInitiala);
        valori.append(*f.dataFinala);
    }
    if (!f.moneda.isEmpty() && f.moneda != QStringLiteral("Toate")) {
        const int id = modCursBNR::getIdMoneda(f.moneda);
        // A negative id means the code was not found. Throwing here stops before the query runs,
        // so an unknown currency is not mistaken for a firm with no invoices.
        if (id < 0)
            throw Eroare(0, QStringLiteral("Eroare! Nu exista moneda cu ID=") + QString::number(id) +
                                QStringLiteral(" in baza de date!"));
        // The same coalesce as in the select list: an invoice with no currency stored is shown
        // under id 1, so it must also be found when that currency is chosen.
        sql += QStringLiteral(" and coalesce(x.idmoneda,1)=?");
        valori.append(id);
    }
    if (!f.serie.isEmpty()) {
        sql += QStringLiteral(" and x.serie=?");
        valori.append(f.serie);
    }
    sql += QStringLiteral(" order by x.data desc");
    QList<RandFactura> r;
    bd::Interogare q(sql, valori);
    while (q.next()) {
        RandFactura x;
        x.serie = q.text(QStringLiteral("serie"));
        x.numar = int(q.intreg(QStringLiteral("numar")));
        x.data = q.valoare(QStringLiteral("data")).toDate();
        x.client = q.text(QStringLiteral("denumire"));
        x.sediu = q.text(QStringLiteral("sediu"));
        // The sums are rounded as they are read, so that genereaza compares a typed amount with a
        // remaining one at the same 2 decimals.
        x.totalValoare = bani(q.numar(QStringLiteral("totalvaloare")));
        x.totalTva = bani(q.numar(QStringLiteral("totaltva")));
        x.discount = bani(q.numar(QStringLiteral("discount")));
        x.totalDePlata = bani(q.numar(QStringLiteral("total")));
        x.rest = bani(q.numar(QStringLiteral("rest")));
        x.id = int(q.intreg(QStringLiteral("id")));
        x.idClient = int(q.intreg(QStringLiteral("idclient")));
        x.idMoneda = int(q.intreg(QStringLiteral("idmoneda")));
        x.moneda = q.text(QStringLiteral("moneda"));
        r.append(x);
    }
    return r;
}

QStringList monezi(int idFurnizor) {
    QStringList r{QStringLiteral("Toate")};
    bd::Interogare q(
        QStringLiteral("select nume from monezi where idmoneda in(select coalesce(idmoneda,1) from facturi where ") +
            conditiiSql::facturiPropriu() + QStringLiteral(" and idfurnizor=?) order by nume"),
        {idFurnizor});
    while (q.next()) r.append(q.text(QStringLiteral("nume")));
    // Only "Toate" in the list means no currency was found, as for a firm without invoices; the
    // box still gets a real code to offer.
    if (r.size() == 1) r.append(QStringLiteral("RON"));
    return r;
}

// Of the document types from 0 up, the filter lets through 1, 2 and 4. "Toate" comes first because
// incarcaFacturi takes that word for no filter.
QStringList serii(int idFurnizor) {
    QStringList r{QStringLiteral("Toate")};
    bd::Interogare q(QStringLiteral("select serie from serii where tipdocument<>0 and tipdocument<>3 and "
                                    "tipdocument<5 and idfurnizor=? order by serie"),
                     {idFurnizor});
    while (q.next()) r.append(q.text(QStringLiteral("serie")));
    return r;
}

QString textChitanta(const QList<RandFactura>& selectate, double suma) {
    QStringList bucati;
    for (const RandFactura& f : selectate)
        bucati.append(QStringLiteral("seria ") + f.serie + QStringLiteral(" nr ") + QString::number(f.numar) +
                      QStringLiteral(" din ") + textData(f.data));
    QString prefix;
    // Several invoices are collected whole, so they get the plural wording whatever the amount.
    // For one with 200 remaining, 200 gives "contravaloarea facturii" and 150 gives "incasare
    // partiala pentru factura". value(0) yields a default row for an empty list instead of reading
    // past its end.
    if (selectate.size() > 1)
        prefix = QStringLiteral("contravaloarea facturilor ");
    else if (bani(suma) == bani(selectate.value(0).rest))
        prefix = QStringLiteral("contravaloarea facturii ");
    else
        prefix = QStringLiteral("incasare partiala pentru factura ");
    return modChitante::textIncadrat(prefix, bucati, QStringLiteral(", "));
}

namespace {
// The confirmation names this many invoices at most, then their count and the sum: a list of hundreds would make a
// box taller than the screen.
constexpr qsizetype facturiNumite = 10;

// Shortens only the question on the screen; the receipt keeps the full text. With 13 invoices it
// names the first 10, then "si inca 3 facturi", then a line with the total for all 13. Up to 10
// the text passes through unchanged.
QString textConfirmare(const QList<RandFactura>& selectate, double suma, const QString& text) {
    if (selectate.size() <= facturiNumite) return text;
    QStringList bucati;
    for (qsizetype i = 0; i < facturiNumite; ++i)
        bucati.append(QStringLiteral("seria ") + selectate[i].serie + QStringLiteral(" nr ") +
                      QString::number(selectate[i].numar) + QStringLiteral(" din ") + textData(selectate[i].data));
    const QString moneda = selectate.first().moneda;
    return QStringLiteral("contravaloarea facturilor ") + bucati.join(QStringLiteral(", ")) +
           QStringLiteral(" ... si inca ") + QString::number(selectate.size() - facturiNumite) +
           QStringLiteral(" facturi") + crlf + QStringLiteral("Total: ") + modGeneral::formateazaNumar(suma, 2) +
           (moneda.isEmpty() ? QString() : QLatin1Char(' ') + moneda) + QStringLiteral(" pentru ") +
           QString::number(selectate.size()) + QStringLiteral(" facturi");
}
}  // namespace

// The work runs inside a lambda given to modErrorHandling::incearca, so a step ends it with a bare
// return after putting its outcome in gata. The order matters: journal, series, selection, number,
// client, amounts, currency, questions, write. Nothing is stored before the operator has
// confirmed.
Rezultat genereaza(const Cerere& c) {
    using mesaje::Icon;
    using Camp = Rezultat::Camp;
    Rezultat r;
    // Shows the message and returns a copy of r. A flag that belongs to one refusal, such as
    // reincarcaLista, is therefore set on gata afterwards, not on r.
    const auto refuza = [&r](const QString& text, Icon icon, Camp camp = Camp::Niciunul) {
        mesaje::arata(text, mesaje::Butoane::Ok, icon);
        r.stare = Rezultat::Refuzat;
        r.camp = camp;
        return r;
    };
    const int curent = qBound(0, c.curent, int(c.selectate.size()) - 1);
    const QString context =
        QStringLiteral("id factura: ") + (c.selectate.isEmpty() ? QString() : QString::number(c.selectate[curent].id));
    // Empty until an outcome is decided. It stays empty when the block is left by an error or by a
    // lost connection, and the code after the block tells these two apart.
    std::optional<Rezultat> gata;
    // stored by an earlier attempt with this key: told with what the journal holds, and not stored again
    const auto scrisaInainte = [&](const modInregistrare::ScriereConfirmata& x, bool dupaPierdere) {
        mesaje::arata(modInregistrare::mesajIncasareScrisaInainte(x), mesaje::Butoane::Ok, Icon::Informatie);
        r.stare = Rezultat::Inregistrat;
        r.idChitanta = x.idChitanta;
        r.serie = x.serie;
        r.numar = x.numar.toInt();
        r.dupaPierdere = dupaPierdere;
        gata = r;
    };
    // Both the key and the pierduta flag live outside the lambda because the journal is asked
    // about this key once more after the block has ended.
    scriere::Cheie proprie;
    scriere::Cheie& cheie = c.cheie ? *c.cheie : proprie;
    bool pierduta = false;
    const bool reusit = modErrorHandling::incearca(
        QStringLiteral("generare chitanta"),
        [&] {
            // The key must be bound to this content before it is looked up or handed to the
            // writer: the same receipt then meets its earlier attempt, and a different one is not
            // taken for it.
            cheie.pentru(modChitante::continutIncasare(continut(c)));
            // the last attempt of this very receipt ended unknown: the journal first, before any check it would now
            // fail (its invoice collected by it, its number taken by it)
            if (const auto s = scriere::scrisaInainte(cheie)) return scrisaInainte(*s, false);
            const QString serie = modSerii::getSerieImplicita(c.idFurnizor, CodTipSerie::Chitante);
            if (serie.isEmpty()) {
                gata =
                    refuza(QStringLiteral("Nu este definita seria pentru chitante!") + crlf +
                               QStringLiteral("Adaugati o serie din meniul Furnizori -> Lista furnizori -> Modifica"),
                           Icon::Critic);
                return;
            }
            // The emptiness test comes first because the second half indexes the selection. A
            // current row with invoice number 0 is refused with the same message.
            if (c.selectate.isEmpty() || c.selectate[curent].numar == 0) {
                gata =
                    refuza(QStringLiteral("Trebuie sa selectati o factura pentru a genera chitanta"), Icon::Informatie);
                return;
            }
            // The number arrives as 64 bits and is narrowed to int for the writer, so 2147483648
            // is refused here instead of wrapping to a negative number.
            if (c.numar <= 0 || c.numar > 2147483647) {
                gata = refuza(QStringLiteral("Numarul chitantei este eronat. Verificati numarul introdus."),
                              Icon::Informatie, Camp::Numar);
                return;
            }
            // one client is one client id: two clients may share a name
            for (const RandFactura& f : c.selectate)
                if (f.idClient != c.selectate.first().idClient) {
                    gata = refuza(QStringLiteral("Nu puteti genera o chitanta pentru mai multe facturi spre clienti "
                                                 "diferiti. Selectati facturi doar spre acelasi client."),
                                  Icon::Critic);
                    return;
                }
            for (const RandFactura& f : c.selectate) {
                if (f.totalDePlata <= 0) {
                    gata = refuza(
                        QStringLiteral("Nu se poate genera chitanta pentru facturi cu valoare negativa sau nula!"),
                        Icon::Critic);
                    return;
                }
                // The row's own rest dates from when the list was loaded, and the invoice may have
                // been paid or deleted since. No value back means the row is gone, which also asks
                // for the list to be reloaded.
                const QVariant rest = bd::scalar(QStringLiteral("select totalvaloare+totaltva+discountvaloare+"
                                                                "discounttva-incasat as suma from facturi where id=?"),
                                                 {f.id});
                if (!rest.isValid()) {
                    gata = refuza(numeFactura(f) + QStringLiteral(" nu mai exista in baza de date"), Icon::Atentie);
                    gata->reincarcaLista = true;
                    return;
                }
                if (bani(rest.toDouble()) <= 0) {
                    gata =
                        refuza(numeFactura(f) + QStringLiteral(" e achitata integral! Nu se poate genera chitanta! "),
                               Icon::Critic);
                    return;
                }
            }
            // Amounts are added without conversion below, so 100 in one currency and 100 in
            // another must not reach the sum.
            if (c.selectate.size() > 1)
                for (const RandFactura& f : c.selectate)
                    if (f.idMoneda != c.selectate.first().idMoneda) {
                        gata = refuza(QStringLiteral("Facturile selectate sunt in monede diferite! Nu se poate "
                                                     "alcatui o singura chitanta!"),
                                      Icon::Critic);
                        return;
                    }
            double suma = 0;
            if (c.selectate.size() == 1) {
                suma = bani(c.suma);
                if (suma <= 0) {
                    gata = refuza(QStringLiteral("Suma introdusa nu este corecta!"), Icon::Critic, Camp::Valoare);
                    return;
                }
                // This limit is the remaining amount shown in the list. If less is left by the
                // time of the write, the writer's PesteRest answer further down refuses it.
                if (suma > c.selectate[curent].rest) {
                    gata = refuza(QStringLiteral("Suma introdusa este mai mare decat valoarea de incasat!"),
                                  Icon::Critic, Camp::Valoare);
                    return;
                }
            } else {
                // Each invoice is taken with its whole remaining amount; rounding the total
                // removes the drift of adding doubles.
                for (const RandFactura& f : c.selectate) suma += f.rest;
                suma = bani(suma);
            }
            const RandFactura& fc = c.selectate[curent];
            // the legal cash limit is in RON, once for the receipt
            const int ron = modCursBNR::getIdMoneda(QStringLiteral("RON"));
            // When RON is not found in the currency table the amount is compared unconverted, so
            // the question can still be asked.
            const double inLei = ron >= 0 ? modCursBNR::convertesteSuma(suma, fc.idMoneda, ron) : suma;
            // Exactly 5000.00 already asks, 4999.99 does not. It is a question, not a refusal: Yes
            // goes on to the confirmation.
            if (bani(inLei) >= 5000 &&
                mesaje::intreaba(QStringLiteral("Atentie! Conform legii incasarea in numerar nu poate depasi 5000 "
                                                "RON! Doriti sa continuati?")) != mesaje::Yes) {
                r.stare = Rezultat::Renuntat;
                gata = r;
                return;
            }
            const QString text = textChitanta(c.selectate, suma);
            if (mesaje::intreaba(QStringLiteral("Confirmati inregistrarea chitantei cu seria ") + serie +
                                 QStringLiteral(" nr ") + QString::number(c.numar) + QStringLiteral(" reprezentand:") +
                                 crlf + textConfirmare(c.selectate, suma, text) + QStringLiteral(" ?")) !=
                mesaje::Yes) {
                r.stare = Rezultat::Renuntat;
                gata = r;
                return;
            }
            modInregistrare::Incasare inc;
            inc.idFurnizor = c.idFurnizor;
            inc.data = c.data;
            inc.idMoneda = fc.idMoneda;
            inc.suma = suma;
            // The parts must add up to inc.suma: one invoice gets the amount typed, several get
            // what remains of each. Remaining amounts of 100 and 250 give two parts and a total of
            // 350.
            for (const RandFactura& f : c.selectate)
                inc.alocari.append({f.id, c.selectate.size() == 1 ? suma : f.rest});
            inc.serie = serie;
            inc.numarChitanta = int(c.numar);
            // The check above left a single client id in the selection, so taking the last row
            // decides only which copy of the name and address is used.
            inc.idClient = c.selectate.last().idClient;
            inc.dela = c.selectate.last().client;
            inc.adresa = c.selectate.last().sediu;
            inc.reprezentand = text;
            inc.faraDepasireRest = true;
            inc.cheie = cheie.valoare();
            // the number the window proposes is the series' next one: the same cash with another number is the
            // same receipt
            modChitante::identifica(inc, continut(c));
            modInregistrare::ScriereIncasare s;
            const std::optional<bool> pierdere = scriere::incasareFaraDublura(inc, s, QStringLiteral("o chitanta"));
            // Three answers: empty when the receipt is not to be stored, true when the connection
            // was lost during the write, false when s holds the writer's answer. The first ends
            // without a further message here, and the list is reloaded because it may be out of
            // date.
            if (!pierdere) {
                Rezultat e;
                e.stare = Rezultat::Refuzat;
                e.reincarcaLista = true;
                gata = e;
                return;
            }
            pierduta = *pierdere;
            // Leaves gata empty on purpose; s says nothing reliable after a lost connection, so
            // the journal decides after the block.
            if (pierduta) return;
            // The writer found this key already stored. The key is marked as written and the
            // operator is shown the stored receipt, not the values just typed.
            if (s.stare == modInregistrare::ScriereIncasare::DejaScris) {
                cheie.scrisa();
                return scrisaInainte(s.inainte, false);
            }
            switch (s.stare) {
                case modInregistrare::ScriereIncasare::NumarExistent:
                    gata = refuza(QStringLiteral("Exista chitanta cu seria ") + serie + QStringLiteral(" numarul ") +
                                      QString::number(c.numar) + QStringLiteral(" inregistrata in data ") +
                                      textData(s.dataExistenta) + crlf + QStringLiteral("Verificati numarul chitantei"),
                                  Icon::Informatie, Camp::Numar);
                    // The proposal is made for the year of the receipt's date, not the current
                    // year, so a receipt dated last December gets a number from that year.
                    gata->numarPropus = modInregistrare::getNumarChitantaUrmator(c.data.year(), c.idFurnizor);
                    return;
                case modInregistrare::ScriereIncasare::FacturaLipsa:
                case modInregistrare::ScriereIncasare::FacturaAnulata:
                case modInregistrare::ScriereIncasare::PesteRest: {
                    // The writer names the offending invoice by id; the current one stands in when
                    // no selected row has that id. For PesteRest the message depends on what is
                    // left: 0 says fully paid, 30 says only 30.00 can still be collected.
                    RandFactura f = fc;
                    for (const RandFactura& x : c.selectate)
                        if (x.id == s.idFactura) f = x;
                    if (s.stare == modInregistrare::ScriereIncasare::FacturaLipsa)
                        gata = refuza(numeFactura(f) + QStringLiteral(" nu mai exista in baza de date"), Icon::Atentie);
                    else if (s.stare == modInregistrare::ScriereIncasare::FacturaAnulata)
                        gata = refuza(numeFactura(f) + QStringLiteral(" este anulata! Nu se poate genera chitanta!"),
                                      Icon::Critic);
                    else if (s.rest <= 0)
                        gata = refuza(
                            numeFactura(f) + QStringLiteral(" e achitata integral! Nu se poate genera chitanta! "),
                            Icon::Critic);
                    else
                        gata = refuza(numeFactura(f) + QStringLiteral(" mai are de incasat doar ") +
                                          modGeneral::formateazaNumar(s.rest, 2) +
                                          QStringLiteral("! Nu se poate genera chitanta!"),
                                      Icon::Critic);
                    gata->reincarcaLista = true;
                    return;
                }
                case modInregistrare::ScriereIncasare::ReferintaStearsa:
                    gata = refuza(s.refuz.mesaj, s.refuz.icon);
                    gata->reincarcaLista = true;
                    return;
                case modInregistrare::ScriereIncasare::Scris:
                case modInregistrare::ScriereIncasare::DejaScris:  // told above
                case modInregistrare::ScriereIncasare::Dublura:    // asked above: another is stored
                    break;
            }
            // Reached only once the receipt is stored. The result takes its series and number from
            // the writer's answer, so the caller shows what was written.
            cheie.scrisa();
            r.stare = Rezultat::Inregistrat;
            r.idChitanta = s.idChitanta;
            r.serie = s.serie;
            r.numar = s.numarChitanta;
            gata = r;
        },
        QStringLiteral("Eroare generare chitanta: "), mesaje::Icon::Implicit, context);
    // Must come before the general failure test, which would turn a receipt that did get stored
    // into a refusal. If the journal has it, the result is Inregistrat with dupaPierdere set;
    // otherwise the default Rezultat reports Refuzat.
    if (pierduta) {
        const scriere::DupaPierdere p = scriere::dupaPierdere(cheie, QStringLiteral("inregistrarea chitantei"));
        if (p.stare == scriere::DupaPierdere::Scrisa) scrisaInainte(p.scriere, true);
        return gata ? *gata : Rezultat{};
    }
    // Covers an error caught by the wrapper as well as a block that ended with no outcome; the
    // caller gets a plain refusal with no field named.
    if (!reusit || !gata) {
        Rezultat e;
        e.stare = Rezultat::Refuzat;
        return e;
    }
    return *gata;
}

}  // namespace modGenerareChitanta

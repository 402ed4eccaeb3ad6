/*
 * Registers money collected over invoices, with a receipt when the document type is numeChitanta,
 * and lists, totals, changes and cancels what was registered. inregistreaza ties the attempt's key
 * to the collection's content, asks the journal, checks the input, confirms with the operator and
 * passes one Incasare to scriere::incasareFaraDublura; the writer's answer becomes the Rezultat.
 * The typed amount must equal the allocated parts to the cent before anything is stored.
 * Cancelling goes the other way in one transaction: collected sums are given back, then the
 * receipt, the allocations and the payment are deleted.
 */
#include "payments/modPlati.h"
#include <QMap>
#include <algorithm>
#include <cmath>
#include "catalogue/modCursBNR.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/scrierelimitata.h"
#include "core/tabelsetari.h"
#include "documents/cheiescriere.h"
#include "documents/modFacturi.h"
#include "documents/modInregistrare.h"
#include "partners/modSerii.h"
#include "payments/modAlocare.h"
#include "payments/modChitante.h"

namespace modPlati {

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString atentie = QStringLiteral("Atentie!");
// Amounts are tested against 0 and each other at 2 decimals, so what is left of adding doubles
// cannot decide a check.
double bani(double v) { return modGeneral::rotunjeste(v, 2); }
// Amounts arrive as typed text. The parameter is a copy because the comma replacement changes the
// string it is given, and the caller's text is shown again in messages.
double valoare(QString text) {
    modGeneral::inlocuiesteVirgula(text);
    return modGeneral::numarDinInceput(text);
}
// A query may give back no value or a NULL column; both count as absent for the callers.
bool are(const QVariant& v) { return v.isValid() && !v.isNull(); }

// What the collection is (modChitante::ContinutIncasare): a "Chitanta" is a receipt, the receipts window's own kind.
// Never how the amount was spread: the estimate may spread a repeat otherwise. Who could be paying it: the client
// chosen (a receipt's own), every client of the order the invoices were listed by, whatever the order holds of them
// now or was collected of them, and the client of each invoice listed.
modChitante::ContinutIncasare continut(const Cerere& c) {
    modChitante::ContinutIncasare x;
    x.idFurnizor = c.idFurnizor;
    // Three cases: -1 when no type is chosen, the type's id for an ordinary document, and the
    // field's default for a receipt, so that it matches a receipt made in the receipts window.
    if (!c.tip)
        x.tipPlata = -1;
    else if (c.tip->denumire != numeChitanta)
        x.tipPlata = c.tip->id;
    x.numar = c.numar;
    x.data = c.data;
    // Parsed and rounded as in inregistreaza, so "100,5" and "100.50" describe the same
    // collection.
    x.suma = bani(valoare(c.suma));
    x.idMoneda = c.idMoneda;
    if (c.idClient >= 0) x.platitori.append(c.idClient);
    if (c.idComanda > 0) x.platitori += modAlocare::clientiComanda(c.idFurnizor, c.idComanda);
    // A client already added from the box, the order or an earlier row is not repeated: rows of
    // clients 4, 4 and 9 add 4 and 9 once.
    for (const RandAlocare& r : c.randuri)
        if (!x.platitori.contains(r.idClient)) x.platitori.append(r.idClient);
    return x;
}

}  // namespace

QList<TipPlata> tipuriPlata() {
    QList<TipPlata> r;
    bd::Interogare q(QStringLiteral("select id,denumire from tipuridocplati"));
    while (q.next()) r.append({int(q.intreg(QStringLiteral("id"))), q.text(QStringLiteral("denumire"))});
    return r;
}

// Looks the name up before inserting, so adding a type that already exists returns its id instead
// of a second row. A new id is taken from the generator and returned by the insert itself.
int adaugaTipPlata(const QString& nume) {
    return bd::limitat([&] {
        const QVariant v = bd::scalar(QStringLiteral("select first 1 id from tipuridocplati where denumire=?"), {nume});
        if (are(v)) return v.toInt();
        return int(bd::insereaza(QStringLiteral("insert into tipuridocplati(id,denumire) "
                                                "values(gen_id(gen_tipuridocplati_id,1),?) returning id"),
                                 {nume}));
    });
}

QList<QPair<QString, int>> clienti(int idFurnizor) {
    QList<QPair<QString, int>> r;
    // With global clients the statement has no parameter, so the value list must be empty too; the
    // two conditional expressions have to change together.
    const bool globali = tabelsetari::ClientiGlobali.da();
    bd::Interogare q(globali ? QStringLiteral("select denumire,id from clienti order by denumire")
                             : QStringLiteral("select denumire,id from clienti where idfurnizor=? order by denumire"),
                     globali ? QVariantList{} : QVariantList{idFurnizor});
    while (q.next()) r.append({q.text(QStringLiteral("denumire")), int(q.intreg(QStringLiteral("id")))});
    return r;
}

// Names only the invoices that get money: an allocation left blank or one of 0.004, which rounds
// to 0.00, is skipped. inregistreaza picks its parts by the same test, so the receipt's text and
// the stored allocations speak of the same invoices.
QString textChitanta(const QList<RandAlocare>& randuri) {
    QStringList bucati;
    for (const RandAlocare& r : randuri)
        if (bani(valoare(r.alocare)) != 0)
            bucati.append(QStringLiteral("seria ") + r.serie + QStringLiteral(" nr. ") + QString::number(r.numar));
    return modChitante::textIncadrat(QStringLiteral("contravaloarea fact. "), bucati, QStringLiteral(","));
}

// Checks the number of a receipt only; other document types may carry free text, so they pass at
// once. It shows its own message on refusal, and the caller just returns.
bool valideazaTxtNumar(const QString& tip, const QString& numar, const std::optional<QDate>& data, int idFurnizor) {
    if (tip != numeChitanta) return true;
    const auto refuza = [](const QString& text, mesaje::Icon icon) {
        mesaje::arata(text, mesaje::Butoane::Ok, icon);
        return false;
    };
    // a whole number written plainly: the receipt's number is the same text as its payment's
    bool ok = false;
    // Turning the number back into text and comparing catches what the parser accepts but is not
    // plain: "007" becomes "7" and " 12" becomes "12", and both are refused. "-3" survives this
    // and is stopped by the lower limit below.
    const qlonglong n = numar.toLongLong(&ok);
    if (!ok || QString::number(n) != numar)
        return refuza(QStringLiteral("Verificati numarul chitantei introdus!"), mesaje::Icon::Atentie);
    // The receipt's number is later converted to int, whose largest value is 2147483647.
    if (n > 2147483647LL) return refuza(QStringLiteral("Numarul chitantei este prea mare!"), mesaje::Icon::Atentie);
    // a receipt is numbered from 1
    if (n < 1) return refuza(QStringLiteral("Verificati numarul chitantei introdus!"), mesaje::Icon::Atentie);
    if (!data) return true;  // the date's own check follows
    // The search is made for the series, the firm and the year of the date, which is why a missing
    // date leaves before it.
    const QString serie = modSerii::getSerieImplicita(idFurnizor, CodTipSerie::Chitante);
    if (modChitante::existaChitanta(serie, int(n), idFurnizor, data->year()))
        return refuza(QStringLiteral("Chitanta cu seria ") + serie + QStringLiteral(" nr. ") + numar.trimmed() +
                          QStringLiteral(" exista deja !"),
                      mesaje::Icon::Critic);
    return true;
}

// Each check ends the call at its first failure, naming the box concerned in camp. The order is
// deliberate in places: the type is tested before it is dereferenced, and the number check lets a
// missing date through because the date is refused right after it. Nothing is written before the
// confirmation.
Rezultat inregistreaza(const Cerere& c) {
    using Camp = Rezultat::Camp;
    using mesaje::Icon;
    Rezultat r;
    // Writes into the shared r and returns a copy, so a caller may either return the call directly
    // or ignore its value, set reincarca on r and return that.
    const auto refuza = [&r](const QString& text, Icon icon, Camp camp, const QString& titlu = {}) {
        mesaje::arata(text, mesaje::Butoane::Ok, icon, titlu);
        r.stare = Rezultat::Refuzat;
        r.camp = camp;
        return r;
    };
    // stored by an earlier attempt with this key: told with what the journal holds, and not stored again
    const auto scrisaInainte = [&](const modInregistrare::ScriereConfirmata& x) {
        mesaje::arata(modInregistrare::mesajIncasareScrisaInainte(x), mesaje::Butoane::Ok, Icon::Informatie);
        r.stare = Rezultat::Inregistrat;
        r.idPlata = x.idPlata;
        r.idChitanta = x.idChitanta;
        return r;
    };
    scriere::Cheie proprie;
    scriere::Cheie& cheie = c.cheie ? *c.cheie : proprie;
    // Built once and used twice, for the key here and for modChitante::identifica before the
    // write. Building it again later could read other clients for the order and describe a
    // different collection.
    const modChitante::ContinutIncasare ce = continut(c);
    cheie.pentru(modChitante::continutIncasare(ce));
    // the last attempt of this very payment ended unknown: the journal first, before any check it would now fail
    if (const auto s = scriere::scrisaInainte(cheie)) return scrisaInainte(*s);
    if (!c.tip)
        return refuza(QStringLiteral("Tipul documentului este vid!") + crlf +
                          QStringLiteral("Pentru a putea inregistra plata introduceti tipul documentului!"),
                      Icon::Informatie, Camp::Tip, atentie);
    if (c.numar.isEmpty())
        return refuza(QStringLiteral("Numarul documentului este vid!") + crlf +
                          QStringLiteral("Pentru a putea inregistra plata introduceti un numar la document!"),
                      Icon::Informatie, Camp::Numar, atentie);
    // a payment and its receipt are always in a currency: an empty currency box is refused, never stored as "none"
    if (c.idMoneda <= 0)
        return refuza(QStringLiteral("Moneda este vida!") + crlf +
                          QStringLiteral("Pentru a putea inregistra plata alegeti moneda!"),
                      Icon::Informatie, Camp::Moneda, atentie);
    const bool chitanta = c.tip->denumire == numeChitanta;
    const double suma = bani(valoare(c.suma));
    if (chitanta) {
        // the legal cash limit is in RON
        const int ron = modCursBNR::getIdMoneda(QStringLiteral("RON"));
        // Without a RON row in the currency table the amount is compared as it stands. An amount
        // equal to exactly 5000.00 RON already brings the question.
        const double inLei = ron >= 0 && c.idMoneda > 0 ? modCursBNR::convertesteSuma(suma, c.idMoneda, ron) : suma;
        if (bani(inLei) >= 5000 &&
            mesaje::intreaba(QStringLiteral("Atentie! Conform legii incasarea in numerar nu poate depasi 5000 RON! "
                                            "Doriti sa continuati?")) != mesaje::Yes) {
            r.stare = Rezultat::Renuntat;
            r.camp = Camp::Suma;
            return r;
        }
    }
    // The message has been shown by the function itself; only the box is recorded here.
    if (!valideazaTxtNumar(c.tip->denumire, c.numar, c.data, c.idFurnizor)) {
        r.camp = Camp::Numar;
        return r;
    }
    if (!c.data)
        return refuza(QStringLiteral("Data introdusa nu este valida. Verficati data!"), Icon::Informatie, Camp::Data,
                      atentie);
    if (suma <= 0) return refuza(QStringLiteral("Suma introdusa nu este corecta!"), Icon::Informatie, Camp::Suma);
    // Keeps just the rows with an amount and adds them after rounding each, the same rounding used
    // for the stored parts, so total and parts cannot disagree by a cent.
    double alocat = 0;
    QList<RandAlocare> parte;
    for (const RandAlocare& x : c.randuri)
        if (bani(valoare(x.alocare)) != 0) {
            alocat += bani(valoare(x.alocare));
            parte.append(x);
        }
    alocat = bani(alocat);
    const QString textAlocat = modGeneral::formateazaNumar(alocat, 2);
    // Only 0 goes on. For a document of 100, parts of 60 and 50 give -10 and are refused as too
    // much, parts of 60 and 30 give 10 and are refused as not fully allocated. As the amount is
    // above 0, at least one part exists from here on.
    const double rest = bani(suma - alocat);
    if (rest < 0)
        return refuza(QStringLiteral("Valoarea incasata: ") + textAlocat +
                          QStringLiteral(" nu poate fi mai mare decat suma incasata prin document: ") + c.suma +
                          QStringLiteral(". Verificati datele introduse!"),
                      Icon::Atentie, Camp::Suma, QStringLiteral("Incasari mai mari decat suma"));
    if (rest > 0)
        return refuza(QStringLiteral("Valoarea documentului: ") + c.suma +
                          QStringLiteral(" nu poate fi mai mare decat suma alocata facturilor: ") + textAlocat +
                          QStringLiteral(". Verificati datele introduse!"),
                      Icon::Atentie, Camp::Suma, QStringLiteral("Inregistrare imposibil de operat!"));
    // a receipt is made out to the chosen client, or to the one client of the invoices paid
    int idClient = c.idClient;
    QString numeClient = c.numeClient;
    // With no client chosen, the paid invoices decide. Different clients set -2, which keeps the
    // next test from picking the first one and ends in a refusal; a single client leaves -1, and
    // its id and current name are then used.
    if (chitanta && idClient < 0) {
        for (const RandAlocare& x : parte)
            if (x.idClient != parte.first().idClient) idClient = -2;
        if (idClient == -1 && !parte.isEmpty()) {
            idClient = parte.first().idClient;
            numeClient = bd::scalar(QStringLiteral("select denumire from clienti where id=?"), {idClient}).toString();
        }
        if (idClient < 0) return refuza(QStringLiteral("Selectati un client!"), Icon::Informatie, Camp::Niciunul);
    }
    // The question lists the rounded parts that will be stored, not the text typed in the boxes.
    QString intrebare = QStringLiteral("Ati operat urmatoarea incasare:");
    for (const RandAlocare& x : parte)
        intrebare += crlf + QStringLiteral("Factura: ") + x.serie + QString::number(x.numar) +
                     QStringLiteral(" , Suma: ") + modGeneral::formateazaNumar(bani(valoare(x.alocare)), 2);
    intrebare += crlf + QStringLiteral("Total: ") + modGeneral::formateazaNumar(suma, 2) + crlf +
                 QStringLiteral("Confirmati corectitudinea datelor ?");
    if (mesaje::arata(intrebare, mesaje::Butoane::YesNo, Icon::Intrebare,
                      QStringLiteral("Confirmare inregistrare incasare?")) != mesaje::Yes) {
        r.stare = Rezultat::Renuntat;
        return r;
    }

    modInregistrare::Incasare inc;
    inc.idFurnizor = c.idFurnizor;
    inc.data = *c.data;
    inc.idMoneda = c.idMoneda;
    inc.suma = suma;
    // After the checks above these parts add up to inc.suma.
    for (const RandAlocare& x : parte) inc.alocari.append({x.idFactura, bani(valoare(x.alocare))});
    inc.document = c.tip->id;
    inc.numarPlata = c.numar;
    inc.cuChitanta = chitanta;
    inc.verificaInTranzactie = c.verificaBlocare;
    inc.idClient = c.idClient;  // the client box's: a repeat typed for it is found after its invoice moved
    if (chitanta) {
        inc.serie = modSerii::getSerieImplicita(c.idFurnizor, CodTipSerie::Chitante);
        // The earlier number check guarantees that this conversion succeeds and gives the same
        // digits as inc.numarPlata, so payment and receipt carry one number.
        inc.numarChitanta = c.numar.toInt();
        inc.idClient = idClient;
        inc.dela = numeClient;
        const QVariant sediu = bd::scalar(QStringLiteral("select sediu from clienti where id=?"), {idClient});
        // A client with no address stored, or no longer found, gives an empty one on the receipt.
        inc.adresa = are(sediu) ? sediu.toString() : QString();
        inc.reprezentand = textChitanta(parte);
    }
    inc.faraDepasireRest = true;
    inc.cheie = cheie.valoare();
    modChitante::identifica(inc, ce);
    using S = modInregistrare::ScriereIncasare;
    modInregistrare::ScriereIncasare s;
    // the same collection stored shortly before, from this desk or another: never again without the operator's
    // knowing word
    const std::optional<bool> pierduta = scriere::incasareFaraDublura(inc, s, QStringLiteral("o incasare"));
    // An empty answer means the collection is not to be stored a second time. It is reported as
    // given up, with a reload so that the window shows the current state.
    if (!pierduta) {
        r.stare = Rezultat::Renuntat;
        r.reincarca = true;
        return r;
    }
    if (*pierduta) {
        // the commit may have reached the server: its journal says
        const scriere::DupaPierdere p = scriere::dupaPierdere(cheie, QStringLiteral("inregistrarea incasarii"));
        // Anything but Scrisa leaves r without a stored payment. The flag is set before
        // scrisaInainte because that lambda returns a copy of r.
        if (p.stare != scriere::DupaPierdere::Scrisa) return r;
        r.dupaPierdere = true;
        return scrisaInainte(p.scriere);
    }
    // The key was found already stored during the write: it is marked as written and the first
    // payment is reported, with its own ids.
    if (s.stare == S::DejaScris) {
        cheie.scrisa();
        return scrisaInainte(s.inainte);
    }
    // The number was free when checked before the questions, but another desk may have taken it
    // while they were open; the writer's answer is the one that counts.
    if (s.stare == S::NumarExistent)
        return refuza(QStringLiteral("Chitanta cu seria ") + s.serie + QStringLiteral(" nr. ") + c.numar.trimmed() +
                          QStringLiteral(" exista deja !"),
                      Icon::Critic, Camp::Numar);
    if (s.stare == S::ReferintaStearsa) {
        refuza(s.refuz.mesaj, s.refuz.icon, Camp::Niciunul);
        r.reincarca = true;
        return r;
    }
    // What is left are refusals about one invoice. The writer gives its id, matched here to a
    // series and number; a state other than missing or cancelled is told as the amount still
    // collectable, for example 30.00.
    if (s.stare != S::Scris) {
        QString factura = QStringLiteral("Factura");
        for (const RandAlocare& x : parte)
            if (x.idFactura == s.idFactura) factura += QStringLiteral(" ") + x.serie + QString::number(x.numar);
        const QString motiv = s.stare == S::FacturaLipsa ? QStringLiteral(" nu mai exista in baza de date!")
                              : s.stare == S::FacturaAnulata
                                  ? QStringLiteral(" este anulata!")
                                  : QStringLiteral(" mai are de incasat doar ") +
                                        modGeneral::formateazaNumar(s.rest, 2) + QStringLiteral("!");
        refuza(factura + motiv + crlf +
                   QStringLiteral("Incasarea nu a fost inregistrata. Verificati alocarile si incercati din nou."),
               Icon::Critic, Camp::Niciunul);
        r.reincarca = true;
        return r;
    }
    // The key is marked as written only after the writer has confirmed the storing.
    cheie.scrisa();
    r.stare = Rezultat::Inregistrat;
    r.idPlata = s.idPlata;
    r.idChitanta = s.idChitanta;
    return r;
}

// ---- The collections list ----

double getSumaPlataFactura(int idPlata, int idFactura) {
    // The part of one payment that went to one invoice; 0 also when the two are not linked.
    const QVariant v = bd::scalar(QStringLiteral("select first 1 suma from platifacturi where idplata=? and "
                                                 "idfactura=?"),
                                  {idPlata, idFactura});
    return are(v) ? bani(v.toDouble()) : 0;
}

QList<RandPlata> listaPlati(int idFurnizor, int idClient) {
    // A payment's allocations to the firm's own invoices, of the chosen client when one is: one row per payment
    // whatever the number of clients it pays, named after the client of its first such allocation.
    QString alocari = QStringLiteral(
                          "from platifacturi a join facturi f on f.id=a.idfactura join clienti c on c.id=f.idclient "
                          "where a.idplata=p.id and ") +
                      conditiiSql::facturiPropriu(QStringLiteral("f.tip"));
    // Kept apart from the statement's text because the same condition appears in it twice.
    QVariantList client;
    if (idClient >= 0) {
        alocari += QStringLiteral(" and f.idclient=?");
        client.append(idClient);
    }
    // The exists keeps out payments with no allocation that fits, while the inner select only
    // supplies the name. The amount is that of the whole payment, even when a chosen client's
    // invoices took just a part of it. Sorting is by column position: date, then number.
    const QString sql = QStringLiteral("select t.denumire as document,p.numar,p.data,(select first 1 c.denumire ") +
                        alocari +
                        QStringLiteral(
                            " order by a.id) as client,p.suma,m.nume as moneda,p.id "
                            "from plati p join tipuridocplati t on t.id=p.document left join monezi m on "
                            "m.idmoneda=p.idmoneda where p.idfurnizor=? and exists(select 1 ") +
                        alocari + QStringLiteral(") order by 3 desc, 2 desc");
    // The values follow the question marks from left to right: the name's subquery, the firm, the
    // exists. Client 7 and firm 2 give 7, 2, 7; without a client only 2 is bound.
    const QVariantList valori = client + QVariantList{idFurnizor} + client;
    QList<RandPlata> r;
    bd::Interogare q(sql, valori);
    while (q.next()) {
        RandPlata x;
        x.document = q.text(QStringLiteral("document"));
        x.numar = q.text(QStringLiteral("numar"));
        x.data = q.valoare(QStringLiteral("data")).toDate();
        x.client = q.text(QStringLiteral("client"));
        x.suma = bani(q.numar(QStringLiteral("suma")));
        x.moneda = q.text(QStringLiteral("moneda"));
        x.id = int(q.intreg(QStringLiteral("id")));
        r.append(x);
    }
    return r;
}

// Works in two passes: first the payments are gathered per invoice with that invoice's rate, then
// the gathered sums are converted and added. An invoice paid by several of the payments is
// converted once, on its total, so rounding does not depend on how many payments it took. An empty
// list gives 0.
double totalInLei(const QList<int>& idPlati) {
    // each invoice's part of the payments in bani with its rate as stored, added up over the statements the ids are
    // split into (the engine takes at most 1,500 values in a list); a payment in RON is its whole amount at the rate
    // 1, under invoice 0
    QMap<int, std::pair<qint64, QString>> sume;
    // The ids are bound twice in the statement, once for each half of the union, so 500 payments
    // make 1,000 parameters.
    constexpr qsizetype plataPePas = 500;
    for (qsizetype start = 0; start < idPlati.size(); start += plataPePas) {
        const QList<int> parte = idPlati.mid(start, plataPePas);
        QStringList semne;
        QVariantList iduri;
        for (const int id : parte) {
            semne << QStringLiteral("?");
            iduri << id;
        }
        const QString in = semne.join(u',');
        // The first half groups payments in another currency by invoice, with a missing or zero
        // rate taken as 1. The second adds whole payments in RON, or with no currency found, under
        // invoice 0, so a payment falls in one half only.
        bd::Interogare q(QStringLiteral("select a.idfactura,sum(a.suma),cast(coalesce(nullif(max(f.curs),0),1) as "
                                        "varchar(40)) from platifacturi a join facturi f on f.id=a.idfactura join "
                                        "plati p on p.id=a.idplata join monezi m on m.idmoneda=p.idmoneda where "
                                        "m.nume<>'RON' and a.idplata in (") +
                             in +
                             QStringLiteral(") group by a.idfactura union all select 0,sum(p.suma),'1' from plati p "
                                            "left join monezi m on m.idmoneda=p.idmoneda where (m.nume is null or "
                                            "m.nume='RON') and p.id in (") +
                             in + u')',
                         iduri + iduri);
        while (q.next()) {
            // The second half has no grouping and returns a row even when it matches nothing; its
            // sum is then NULL.
            if (q.valoare(1).isNull()) continue;
            auto& s = sume[q.valoare(0).toInt()];
            // Sums are kept as whole hundredths, so adding across batches is exact: 10.00 and
            // 15.50 for one invoice give 1000 + 1550 = 2550. The rate may be overwritten by a
            // later batch because it belongs to the invoice.
            s.first += std::llround(q.valoare(1).toDouble() * 100);
            s.second = q.valoare(2).toString();
        }
    }
    // each invoice's part in lei by the one definition, as the statements convert what it collected, then added (a
    // hundred parts a statement: each is a select of its own, and a statement holds at most 255)
    const QString parte = QStringLiteral(
        "select cast(cast(? as varchar(40)) as numeric(18,2)) as s,"
        "cast(cast(? as varchar(40)) as numeric(18,6)) as c from rdb$database");
    const QList<std::pair<qint64, QString>> parti = sume.values();
    // Two values are bound for each part, so a full statement carries 200.
    constexpr qsizetype partePePas = 100;
    double total = 0;
    for (qsizetype start = 0; start < parti.size(); start += partePePas) {
        QStringList randuri;
        QVariantList valori;
        for (const auto& [b, curs] : parti.mid(start, partePePas)) {
            randuri << parte;
            // Sent as decimal text for the cast in the statement, 2550 as 25.50, so the conversion
            // starts from exact decimals and not from a binary double.
            valori << modGeneral::formateazaNumar(double(b) / 100, 2) << curs;
        }
        total +=
            bd::scalar(
                QStringLiteral("select sum(") + expresiiSql::inLei(QStringLiteral("x.s"), QStringLiteral("x.c")) +
                    QStringLiteral(") from (") + randuri.join(QStringLiteral(" union all ")) + QStringLiteral(") x"),
                valori)
                .toDouble();
    }
    return bani(total);
}

// Collected and remaining amounts are the invoice's own totals over all its payments; the part
// this payment brought is given by getSumaPlataFactura. The statement sets no order for the rows.
QList<FacturaPlatita> facturiPlata(int idPlata) {
    QList<FacturaPlatita> r;
    bd::Interogare q(QStringLiteral("select f.data,f.numar,f.scadenta,c.denumire,f.incasat,"
                                    "f.totalvaloare+f.totaltva+f.discountvaloare+f.discounttva-f.incasat as rest,f.id "
                                    "from platifacturi a join facturi f on f.id=a.idfactura join clienti c on "
                                    "c.id=f.idclient where a.idplata=?"),
                     {idPlata});
    while (q.next()) {
        FacturaPlatita x;
        x.data = q.valoare(QStringLiteral("data")).toDate();
        x.numar = int(q.intreg(QStringLiteral("numar")));
        x.scadenta = q.valoare(QStringLiteral("scadenta")).toDate();
        x.client = q.text(QStringLiteral("denumire"));
        x.incasat = bani(q.numar(QStringLiteral("incasat")));
        x.rest = bani(q.numar(QStringLiteral("rest")));
        x.id = int(q.intreg(QStringLiteral("id")));
        r.append(x);
    }
    return r;
}

// Finds the receipt through its link to the payment, and failing that by matching number, date and
// firm. Returns 0 when there is none. The connection is a parameter so that anuleazaPlata can
// search inside its own transaction.
int idChitantaPlata(int idPlata, QSqlDatabase db) {
    const QVariant pereche =
        bd::scalar(db, QStringLiteral("select first 1 id from chitante where idplata=? order by id"), {idPlata});
    if (are(pereche)) return pereche.toInt();
    // a payment registered before receipts named their payment
    bd::Interogare p(db,
                     QStringLiteral("select p.numar,p.data,p.idfurnizor,t.denumire from plati p join tipuridocplati t "
                                    "on t.id=p.document where p.id=?"),
                     {idPlata});
    // Only a payment of the receipt type can have an unlinked receipt. A number that is not a
    // whole one cannot match the receipt's numeric column, so it ends the search too.
    if (!p.next() || p.text(QStringLiteral("denumire")) != numeChitanta) return 0;
    bool ok = false;
    const int numar = p.text(QStringLiteral("numar")).trimmed().toInt(&ok);
    if (!ok) return 0;
    // Only receipts with no payment recorded are considered, so one linked to another payment is
    // not taken. The shared invoice is required as well, since number, date and firm alone could
    // fit a receipt of another series.
    const QVariant v = bd::scalar(
        db,
        QStringLiteral("select first 1 c.id from chitante c where c.idplata is null and c.idfurnizor=? and c.numar=? "
                       "and c.data=? and exists(select 1 from chitantefacturi l join platifacturi a on "
                       "a.idfactura=l.idfactura where l.idchitanta=c.id and a.idplata=?) order by c.id"),
        {p.intreg(QStringLiteral("idfurnizor")), numar, p.valoare(QStringLiteral("data")), idPlata});
    return are(v) ? v.toInt() : 0;
}

// Undoes a payment as a whole: the invoices' collected sums, its receipt and its rows change in
// one transaction. In the sister function modificaPlata a false from faraConflict is treated as a
// conflict, and here that value goes straight to the caller.
bool anuleazaPlata(int idPlata) {
    QSqlDatabase db = bd::conexiune();
    // the rows another transaction holds are waited for a bounded time, then the cut rises to the caller; a conflict
    // is told out of the bounded write, which asks nothing
    return modChitante::faraConflict([&] {
        bd::scrieLimitat(
            [&] {
                bd::Tranzactie t(db);
                // Read completely first, in a block of its own, so the query is finished before
                // the invoices and the allocations it reads from are changed.
                QList<QPair<int, double>> alocari;
                {
                    bd::Interogare q(db, QStringLiteral("select idfactura,suma from platifacturi where idplata=?"),
                                     {idPlata});
                    while (q.next())
                        alocari.append(
                            {int(q.intreg(QStringLiteral("idfactura"))), bani(q.numar(QStringLiteral("suma")))});
                }
                // The sign is reversed to give the money back: a part of 100 lowers the invoice's
                // collected sum by 100, and what remains to collect grows by as much.
                for (const auto& [idFactura, suma] : alocari) modInregistrare::schimbaIncasat(idFactura, -suma, db);
                // Must run before the deletes below: an older receipt is found only through the
                // payment's row and its allocations. Its invoice links are deleted ahead of the
                // receipt they refer to.
                if (const int idChitanta = idChitantaPlata(idPlata, db); idChitanta > 0) {
                    bd::executa(db, QStringLiteral("delete from chitantefacturi where idchitanta=?"), {idChitanta});
                    bd::executa(db, QStringLiteral("delete from chitante where id=?"), {idChitanta});
                }
                bd::executa(db, QStringLiteral("delete from platifacturi where idplata=?"), {idPlata});
                bd::executa(db, QStringLiteral("delete from plati where id=?"), {idPlata});
                // Reached only when all the steps above went through, so an error in between
                // leaves none of them committed.
                t.commit();
            },
            db);
    });
}

// Changes the type, number and date of the payment's row alone; amounts, allocations and a receipt
// made with it stay as they are. No value means a conflict stopped the write, false that no
// payment has this id, true that it was changed.
std::optional<bool> modificaPlata(int idPlata, int idTip, const QString& numar, const QDate& data) {
    bool exista = false;
    if (!modChitante::faraConflict([&] {
            bd::scrieLimitat([&] {
                exista = bd::executa(QStringLiteral("update plati set document=?,numar=?,data=? where id=?"),
                                     {idTip, numar, data, idPlata}) > 0;
            });
        }))
        return std::nullopt;
    return exista;
}

}  // namespace modPlati

/*
 * Charges clients for overdue invoices by issuing penalty invoices. A run for one firm walks its
 * clients and, for each currency, turns the unpaid overdue invoices into penalty lines whose days
 * run from the due date or the last penalty invoice, whichever is later. The lines are then
 * written as one document in a single transaction, which claims the day first, takes a number next
 * and stores the invoice last. The last penalty date and the daily claim both come from the
 * database, so repeated runs and other workstations see what was already issued.
 */
#include "recurring/modPenalizari.h"
#include <QLocale>
#include <algorithm>
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/globale.h"
#include "core/numere.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/modFacturi.h"
#include "documents/modInregistrare.h"
#include "partners/modFurnizori.h"

namespace modPenalizari {

namespace {
// The session's precision is held between 2 and 6 decimals, so a setting of 0 still rounds amounts
// to 2 decimals.
int precizie() { return std::clamp(sesiune().precizie(), 2, 6); }
double rotunjit(double v) { return modGeneral::formateazaNumar(v, precizie()).toDouble(); }
// the invoice's total is what its stored lines add up to, not the rounding of their unrounded sum
double totalLiniiRotunjite(const QList<LiniePenalizare>& linii) {
    // At 2 decimals, two lines of 0.004 each round to 0 and give 0, while their unrounded sum of
    // 0.008 would give 0.01. The run relies on this to decide whether there is anything to issue.
    double s = 0;
    for (const LiniePenalizare& l : linii) s += rotunjit(l.suma);
    return rotunjit(s);
}
// Why a penalty invoice past the registration's limits is not issued: the invoices it charges, its amount and its
// lei at the currency's rate, and what to check.
QString motivPreaMare(const compus::DocumentCompus& d, const QList<LiniePenalizare>& linii, const QString& moneda) {
    QStringList facturi;
    // Each charged invoice reads like "seria A nr. 12 / 05/03/2024"; the series part is left out
    // when it is empty.
    for (const LiniePenalizare& l : linii)
        facturi << (l.serie.isEmpty() ? QString() : QStringLiteral("seria ") + l.serie + u' ') +
                       QStringLiteral("nr. ") + QString::number(l.numar) + QStringLiteral(" / ") +
                       l.data.toString(QStringLiteral("dd/MM/yyyy"));
    // The document must already hold its lines and its rate. A rate of zero or less, such as the
    // -1 set for a missing one, counts as 1 in the lei amount below, while the text prints the
    // rate as it stands.
    const double total = compus::totaluri(d).suma();
    return QStringLiteral("majorarile pentru ") +
           (facturi.size() == 1 ? QStringLiteral("factura ") : QStringLiteral("facturile ")) +
           facturi.join(QStringLiteral(", ")) + QStringLiteral(" fac ") + modGeneral::formateazaNumar(total, 2) + u' ' +
           moneda + QStringLiteral(", adica ") + modGeneral::formateazaNumar(total * (d.curs > 0 ? d.curs : 1), 2) +
           QStringLiteral(" lei la cursul ") + QString::number(d.curs, 'g', 15) +
           QStringLiteral(", peste cat primeste o factura (cel mult 2147483647 ") + moneda +
           QStringLiteral(" si 92233720368.54 lei). Verificati cursul monedei ") + moneda +
           QStringLiteral(
               " (Nomenclator monezi) si penalizarea facturilor; factura de penalizare se emite la "
               "urmatoarea pornire.");
}
}  // namespace

// The link table decides, not the invoice's own columns: one row there is enough, and the query
// stops at the first.
bool esteFacturaPenalizare(int idFactura, QSqlDatabase db) {
    return bd::scalar(db, QStringLiteral("select first 1 1 from facturipenalizari where idfactura=?"), {idFactura})
        .isValid();
}

QDate getDataUltimeiPenalizari(int idFurnizor, int idClient, QSqlDatabase db) {
    // The last date covers the firm and client pair over all currencies.
    const QVariant v = bd::scalar(db,
                                  QStringLiteral("select max(f.data) from facturi f join facturipenalizari p on "
                                                 "f.id=p.idfactura where f.idclient=? and f.idfurnizor=?"),
                                  {idClient, idFurnizor});
    // max() over no rows still returns a row, holding null, so both tests are needed. The year
    // 1900 stands for "never charged", and the run recognises it by testing for a year above 1900.
    return v.isValid() && !v.isNull() ? v.toDate() : QDate(1900, 1, 1);
}

// Simple interest with a daily percentage: 10 days at 0.1 percent on 1000 gives 10 * 0.1 / 100 *
// 1000 = 10. The result is not rounded here.
double calculeazaPenalizare(int zile, double procent, double total) { return zile * procent / 100 * total; }

// Adds the unrounded amounts, so it can differ from the stored invoice's total, which adds lines
// rounded one by one.
double getTotalPenalizari(const QList<LiniePenalizare>& linii) {
    double s = 0;
    for (const LiniePenalizare& l : linii) s += l.suma;
    return s;
}

QString textLinie(const LiniePenalizare& l) {
    // The percentage follows the user's locale and uses the fewest digits that keep its value, so
    // it shows neither padding zeros nor a rounded rate.
    return QStringLiteral("Majorari de intarziere pentru factura nr. ") + QString::number(l.numar) +
           QStringLiteral(" / ") + l.data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(", in cota de ") +
           QLocale().toString(l.procent, 'g', QLocale::FloatingPointShortest) + QStringLiteral("% / zi intarziere");
}

// Returns the new invoice's id, 0 when today's claim for this firm, client and currency already
// exists, or -1 when the amount passes the registration's limits; only then is the reason put in
// refuz, if given. Other failures leave as exceptions.
int inregistreazaFacturaPenalizare(int idFurnizor, int idClient, int idDelegat, int idMoneda,
                                   const QList<LiniePenalizare>& linii, QSqlDatabase db, QString* refuz) {
    // Read once, so the document's date, the claim and the numbering agree even if a retry runs
    // past midnight.
    const QDate azi = ceas::azi();
    QString delegat;
    if (idDelegat > 0) {
        const QVariant nume = bd::scalar(db, QStringLiteral("select nume from delegati where id=?"), {idDelegat});
        // A delegate that is missing or has a blank name is dropped, and the document then carries
        // -1 as its delegate id.
        if (nume.isValid() && !nume.toString().trimmed().isEmpty()) delegat = nume.toString();
    }
    // the client's overdue amounts: no series, warehouse, VAT or texts; the rate is read when written
    compus::DocumentCompus d(compus::Antet{
        .idFurnizor = idFurnizor,
        .firmaPlatitoare = false,
        .idClient = idClient,
        .numeClient = {},
        .serie = {},
        .numar = 0,
        .data = azi,
        // an empty due term is due the same day
        .scadenta = azi.addDays(tabelsetari::ZileScadenta.intreg()),
        .dataExpediere = azi,
        .numarBon = 0,
        .gestiuneActiva = false,
        .idGestiune = -1,
        .cuPenalizare = false,
        .penalizare = 0,
        .delegat = delegat,
        .idDelegat = delegat.isEmpty() ? -1 : idDelegat,
        .biSeria = {},
        .biNumar = {},
        .mijlocTransport = {},
        .cotaTva = 0,
        .discountProcent = 0,
        .modPlata = {},
        .contract = {},
        .intocmitNume = {},
        .intocmitCnp = {},
        .observatii = {},
        .idModelEmail = 0,
        .tvaLaIncasare = false,
        .alteInfo = {},
        .idMoneda = idMoneda,
        .curs = 1,
        .precizie = precizie(),
        .idImport = 0,
        .anulat = false,
    });
    d.tip = compus::Tip::Factura;
    d.automat = true;
    for (const LiniePenalizare& l : linii) {
        compus::Linie x;
        x.produs = textLinie(l);
        x.um = QStringLiteral("buc");
        x.cantitate = 1;
        // Rounded in the same way as the total tested before issuing, so a total above zero there
        // means a stored value above zero here. With a quantity of 1, price and value are equal.
        x.pret = rotunjit(l.suma);
        x.valoare = x.pret;
        d.linii.append(x);
    }
    modInregistrare::OptiuniScriere o;
    o.cuDelegatNou = false;
    o.cuPenalizare = true;

    // another desk's commit met (the numbering, the writer's keys): run again in a view that sees it
    return bd::dinNouLa(
        [&](int) -> int {
            // Each attempt opens its own transaction. The document is shared between attempts, so
            // its rate, series and number are set again each time.
            bd::Tranzactie t(db);
            {
                const QVariant curs =
                    bd::scalar(db, QStringLiteral("select curs from monezi where idmoneda=?"), {idMoneda});
                d.curs = curs.isValid() && !curs.isNull() ? curs.toDouble() : -1;
            }
            // what the registration refuses is not written by the run either: every paper prints what is stored
            if (modInregistrare::depasesteLimitele(d)) {
                // Nothing has been claimed or numbered yet, so a refusal leaves no trace and a
                // later run on the same day can still issue the invoice.
                t.rollback();
                if (refuz)
                    *refuz = motivPreaMare(
                        d, linii,
                        bd::scalar(db, QStringLiteral("select nume from monezi where idmoneda=?"), {idMoneda})
                            .toString());
                return -1;
            }
            // one penalty invoice per firm, client, currency and day, whichever workstation gets there first
            try {
                // The claim comes before the number is taken, so a workstation that loses the race
                // does not spend one. It shares the invoice's transaction, so the two are
                // committed together.
                bd::executa(db,
                            QStringLiteral("insert into penalizarizilnice(idfurnizor,idclient,idmoneda,data) "
                                           "values(?,?,?,?)"),
                            {idFurnizor, idClient, idMoneda, azi});
            } catch (const EroareBd& e) {
                if (!modInregistrare::esteConflict(e)) throw;
                // The failed transaction ends first, so the check below is not made in its old
                // view of the data. A visible claim means the day is already served; without one
                // the conflict goes on to the retry.
                t.rollback();
                if (bd::scalar(db,
                               QStringLiteral("select first 1 1 from penalizarizilnice where idfurnizor=? and "
                                              "idclient=? and idmoneda=? and data=?"),
                               {idFurnizor, idClient, idMoneda, azi})
                        .isValid())
                    return 0;
                throw;
            }
            d.serie = modFacturi::getSerieCurenta(QStringLiteral("facturi"), idFurnizor, db);
            // The next number depends on the series, so the series must be set first.
            d.numar = modFurnizori::getNumarUrmator(idFurnizor, numerotare::Familie::Factura, d.serie, azi, db);
            const modInregistrare::Scriere s = modInregistrare::scrieDocument(d, o, db);
            // A taken number comes back as a state, not an exception. It is raised as Firebird's
            // duplicate key error, -803, so that the retry's conflict test can judge it.
            if (s.stare == modInregistrare::Scriere::NumarExistent)
                throw EroareBd(-803, QStringLiteral("unique key: the number was taken"), {});
            if (s.stare != modInregistrare::Scriere::Scris)
                throw Eroare(eroare::FaraNumar, QStringLiteral("Factura de penalizare nu a putut fi inregistrata"));
            t.commit();
            return s.idFactura;
        },
        modInregistrare::esteConflict);
}

// Returns one line of text per invoice issued, refused or put off, and an empty string when
// penalties are switched off, the firm id is not valid or nothing happened.
QString emiteFacturiPenalizare(int idFurnizor, QSqlDatabase db) {
    if (!tabelsetari::ActivarePenalizari.da() || idFurnizor <= 0) return {};
    const long long interval = std::llround(tabelsetari::IntervalPenalizari.numar());
    const QDate azi = ceas::azi();
    const QString firma =
        bd::scalar(db, QStringLiteral("select denumire from furnizori where id=?"), {idFurnizor}).toString();
    QString raport;
    // One waiting budget serves all clients and currencies, so it must live outside the loops.
    bd::BugetAsteptare buget;
    struct Client {
        int id;
        QString denumire;
    };
    QList<Client> clienti;
    {
        bd::Interogare q(db, QStringLiteral("select id, denumire from clienti order by denumire"));
        while (q.next()) clienti.append({int(q.intreg(QStringLiteral("id"))), q.text(QStringLiteral("denumire"))});
    }
    for (const Client& c : clienti) {
        const QDate ultima = getDataUltimeiPenalizari(idFurnizor, c.id, db);
        // With an interval of 30, a client last charged 29 days ago is passed over and one charged
        // 30 days ago is taken. A client never charged does not wait for the interval.
        if (ultima.year() > 1900 && ultima.daysTo(azi) < interval) continue;
        QList<int> monezi;
        {
            bd::Interogare q(db,
                             QStringLiteral("select distinct idmoneda from facturi where idclient=? and idfurnizor=? "
                                            "and idmoneda is not null"),
                             {c.id, idFurnizor});
            while (q.next()) monezi.append(int(q.intreg(QStringLiteral("idmoneda"))));
        }
        // Amounts in different currencies cannot be added, so each gets its own invoice. The last
        // penalty date was read before this loop, so an invoice issued for one currency does not
        // cut the days of the next.
        for (const int moneda : monezi) {
            QList<LiniePenalizare> linii;
            int idDelegat = 0;
            // invoices proper that are not cancelled, past due and not collected in full
            bd::Interogare q(
                db,
                QStringLiteral("select serie,numar,data,penalizari,scadenta,"
                               "totalvaloare+totaltva+discountvaloare+discounttva as total,iddelegat from facturi "
                               "where idfurnizor=? and idclient=? and scadenta<? and "
                               "incasat<totalvaloare+totaltva+discountvaloare+discounttva and idmoneda=? and "
                               "penalizari>0 and ") +
                    conditiiSql::facturiPropriu() + QStringLiteral(" and coalesce(anulat,0)=0 order by scadenta, id"),
                {idFurnizor, c.id, azi, moneda});
            while (q.next()) {
                const QDate scadenta = q.valoare(QStringLiteral("scadenta")).toDate();
                // Due 40 days ago and last charged 10 days ago gives 10 days, so days already
                // charged are not charged again. For a client never charged, the 1900 date is so
                // far back that the days since the due date win.
                const int zile = int(std::min(scadenta.daysTo(azi), ultima.daysTo(azi)));
                // Each row overwrites the delegate, so the invoice takes that of the row with the
                // latest due date.
                idDelegat = int(q.intreg(QStringLiteral("iddelegat")));
                if (zile <= 0) continue;  // nothing accrued since the last penalty invoice
                LiniePenalizare l;
                l.serie = q.text(QStringLiteral("serie")).trimmed();
                l.numar = int(q.intreg(QStringLiteral("numar")));
                l.data = q.valoare(QStringLiteral("data")).toDate();
                l.procent = q.numar(QStringLiteral("penalizari"));
                l.suma = calculeazaPenalizare(zile, l.procent, q.numar(QStringLiteral("total")));
                linii.append(l);
            }
            // an invoice of nothing would only spend a number
            if (linii.isEmpty() || totalLiniiRotunjite(linii) <= 0) continue;
            // a write held by rows another transaction keeps waits a bounded time, shared by the run; one cut is
            // told and left for the next run (the day's claim keeps it from being issued twice)
            QString refuz;
            // Stays 0 if the write is cut short, so the tests below add neither a refusal nor a
            // success to the text about the delay.
            int id = 0;
            const QString neemisa = bd::scrieInLot(
                [&] { id = inregistreazaFacturaPenalizare(idFurnizor, c.id, idDelegat, moneda, linii, db, &refuz); },
                db, buget);
            // The line break goes in only when text already exists and more is about to follow. An
            // id of 0 with no message means the day was already claimed, and that is passed over
            // silently.
            if (!raport.isEmpty() && (id != 0 || !neemisa.isEmpty())) raport += QStringLiteral("\r\n");
            if (!neemisa.isEmpty())
                raport +=
                    firma + QStringLiteral(": Factura de penalizare pentru clientul ") + c.denumire +
                    (neemisa == bd::mesajBugetEpuizat ? QStringLiteral(" ") : QStringLiteral(" nu s-a emis acum: ")) +
                    neemisa + QStringLiteral(" Se emite la urmatoarea pornire a programului.");
            if (id < 0)
                raport += firma + QStringLiteral(": Nu s-a emis factura de penalizare pentru clientul ") + c.denumire +
                          QStringLiteral(": ") + refuz;
            if (id <= 0) continue;
            raport += firma + QStringLiteral(": S-a emis factura de penalizare pentru clientul ") + c.denumire +
                      QStringLiteral("!");
        }
    }
    return raport;
}

}  // namespace modPenalizari

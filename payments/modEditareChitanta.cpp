/*
 * Checks a receipt typed in a window and stores it as a collection without a payment, answering
 * with a state and, where one applies, the box to go back to. The request is first turned into the
 * content its key is made of, so that the journal can recognise an earlier attempt; then come the
 * field checks, the question about the cash limit and the write itself, handed to
 * scriere::incasareFaraDublura. Refusals show their own message before returning. The functions
 * after it stand apart: a test of how a number is typed, the amount in words and two client
 * lookups.
 */
#include "payments/modEditareChitanta.h"
#include <QLocale>
#include <cmath>
#include "catalogue/modCursBNR.h"
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/scrierelimitata.h"
#include "core/tabelsetari.h"
#include "documents/cheiescriere.h"
#include "documents/modFacturi.h"
#include "documents/modInregistrare.h"
#include "partners/modSerii.h"
#include "payments/modChitante.h"
#include "printing/modRapoarte.h"

namespace modEditareChitanta {

namespace {
const QString crlf = QStringLiteral("\r\n");
QString textData(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
// Shared by the check made before the write and by the writer's own answer, so the operator reads
// the same words whichever of them finds the number taken.
QString mesajNumarExistent(const QString& serie, qint64 numar, const QDate& data) {
    return QStringLiteral("Exista chitanta cu seria ") + serie + QStringLiteral(" numarul ") + QString::number(numar) +
           QStringLiteral(" inregistrata in data ") + textData(data) + crlf +
           QStringLiteral("Verificati numarul chitantei");
}
// What the receipt is (modChitante::ContinutIncasare, as a receipt of the other windows): its number, date, amount,
// currency and client, and the texts typed, which only its key holds: the same for a repeat, another for anything
// changed. Its identity leaves out the number, the series' next one the window proposes.
modChitante::ContinutIncasare continut(const Cerere& c) {
    modChitante::ContinutIncasare x;
    x.idFurnizor = c.idFurnizor;
    x.numar = QString::number(c.numar);
    x.data = c.data;
    x.suma = c.suma;
    // An unknown currency (-1) counts as 0 in the content only; the write gets the id as looked
    // up.
    x.idMoneda = qMax(modCursBNR::getIdMoneda(c.moneda), 0);
    // With no client chosen the list stays empty instead of holding a negative id; the refusal for
    // that comes later, in inregistreaza.
    if (c.idClient >= 0) x.platitori.append(c.idClient);
    // The texts enter the key uncut, so two that differ only past the stored length still make
    // different keys.
    x.texte = {c.dela, c.adresa, c.reprezentand};
    // Must stay the same cut as inc.reprezentand below: a stored free receipt is told from this
    // one by comparing its text.
    x.text = c.reprezentand.left(200);  // as it is stored
    return x;
}
}  // namespace

// Each branch inside the lambda leaves its answer in `gata`. The lambda gives true when the
// outcome is settled or the write's fate is unknown (`pierduta`), and false when an exception was
// already shown; the code after it turns these into the returned value.
Rezultat inregistreaza(const Cerere& c) {
    using Camp = Rezultat::Camp;
    using mesaje::Icon;
    Rezultat r;
    // Fills the shared `r` and returns a copy of it, so a branch can show the message and set its
    // answer in one expression.
    const auto refuza = [&r](const QString& text, Icon icon, Camp camp = Camp::Niciunul) {
        mesaje::arata(text, mesaje::Butoane::Ok, icon);
        r.stare = Rezultat::Refuzat;
        r.camp = camp;
        return r;
    };
    // stored by an earlier attempt with this key: told with what the journal holds, and not stored again
    const auto scrisaInainte = [&](const modInregistrare::ScriereConfirmata& x, bool dupaPierdere) {
        mesaje::arata(modInregistrare::mesajIncasareScrisaInainte(x), mesaje::Butoane::Ok, Icon::Informatie);
        r.stare = Rezultat::Inregistrat;
        r.idChitanta = x.idChitanta;
        r.dupaPierdere = dupaPierdere;
        return r;
    };
    scriere::Cheie proprie;
    // A key handed in by the caller outlives this call, which is what lets a second attempt be
    // matched with the first; the local one ends with the call.
    scriere::Cheie& cheie = c.cheie ? *c.cheie : proprie;
    bool pierduta = false;
    // the log names the statement with its placeholders, never what the operator typed
    QString sqlstr;
    std::optional<Rezultat> gata;
    const bool reusit = [&] {
        try {
            const modChitante::ContinutIncasare ce = continut(c);
            // Has to come before the journal is asked and before cheie.valoare() is handed to the
            // write: both concern the key of this content.
            cheie.pentru(modChitante::continutIncasare(ce));
            // the last attempt of this very receipt ended unknown: the journal first, before the number's check
            if (const auto s = scriere::scrisaInainte(cheie)) {
                // Without this a repeat of receipt 15 that did get stored would meet its own row
                // in the number check and be refused as existing.
                gata = scrisaInainte(*s, false);
                return true;
            }
            // No box is named here, since nothing typed in the window can cure a missing series.
            if (modSerii::getSerieImplicita(c.idFurnizor, CodTipSerie::Chitante).isEmpty()) {
                gata =
                    refuza(QStringLiteral("Nu este definita seria pentru chitante!") + crlf +
                               QStringLiteral("Adaugati o serie din meniul Furnizori -> Lista furnizori -> Modifica"),
                           Icon::Critic);
                return true;
            }
            // The upper bound is the largest 32-bit int; the int(c.numar) further down relies on
            // it, so 2147483648 must stop here.
            if (c.numar <= 0 || c.numar > 2147483647) {
                gata = refuza(QStringLiteral("Numarul chitantei este eronat. Verificati numarul introdus."),
                              Icon::Informatie, Camp::Numar);
                return true;
            }
            // Must precede the number check, which reads the year through c.data.
            if (!c.data) {
                gata =
                    refuza(QStringLiteral("Data invalida. Verificati ca data introdusa sa fie in formatul zz/ll/aaaa"),
                           Icon::Informatie, Camp::Data);
                return true;
            }
            const QString serie = modFacturi::getSerieCurenta(QStringLiteral("chitante"), c.idFurnizor);
            // A number is taken only within the same firm, series and year: 15 of one year does
            // not block 15 of the next.
            sqlstr = QStringLiteral(
                "select first 1 data from chitante where idfurnizor=? and serie=? and numar=? and "
                "extract(year from data)=?");
            const QVariant existenta = bd::scalar(sqlstr, {c.idFurnizor, serie, c.numar, c.data->year()});
            if (existenta.isValid()) {
                gata = refuza(mesajNumarExistent(serie, c.numar, existenta.toDate()), Icon::Informatie, Camp::Numar);
                return true;
            }
            if (c.dela.trimmed().isEmpty()) {
                gata = refuza(QStringLiteral("Nu ati completat textele obligatorii"), Icon::Informatie, Camp::Client);
                return true;
            }
            // Rounded before the test, so 0.004 becomes 0 and is refused as a missing amount.
            const double suma = modGeneral::rotunjeste(c.suma, 2);
            if (suma == 0) {
                gata = refuza(QStringLiteral("Nu ati completat suma"), Icon::Informatie, Camp::Suma);
                return true;
            }
            if (c.reprezentand.trimmed().isEmpty()) {
                gata = refuza(QStringLiteral("Nu ati completat textele obligatorii"), Icon::Informatie,
                              Camp::Reprezentand);
                return true;
            }
            if (c.idClient < 0) {
                gata = refuza(QStringLiteral("Nu ati selectat un client"), Icon::Informatie, Camp::Client);
                return true;
            }
            // the box left empty (after its currency was refused): said so, never a currency the operator did not
            // choose
            if (c.moneda.trimmed().isEmpty()) {
                gata = refuza(QStringLiteral("Nu ati selectat moneda chitantei! Alegeti moneda din lista."),
                              Icon::Informatie, Camp::Moneda);
                return true;
            }
            const int idMoneda = modCursBNR::getIdMoneda(c.moneda);
            // the legal cash limit is in RON
            const int ron = modCursBNR::getIdMoneda(QStringLiteral("RON"));
            // If either currency is unknown there is nothing to convert with, and the amount is
            // compared as typed.
            const double inLei = (ron >= 0 && idMoneda >= 0) ? modCursBNR::convertesteSuma(suma, idMoneda, ron) : suma;
            // The question starts at exactly 5000: 1000 in a currency worth 5 RON asks, 4999.99
            // RON does not. Any answer but Yes gives up the write and points back to the amount.
            if (modGeneral::rotunjeste(inLei, 2) >= 5000 &&
                mesaje::intreaba(QStringLiteral("Atentie! Conform legii incasarea in numerar nu poate depasi 5000 "
                                                "RON! Doriti sa continuati?")) != mesaje::Yes) {
                r.stare = Rezultat::Renuntat;
                r.camp = Camp::Suma;
                gata = r;
                return true;
            }
            modInregistrare::Incasare inc;
            inc.idFurnizor = c.idFurnizor;
            inc.data = *c.data;
            inc.idMoneda = idMoneda;
            inc.suma = suma;
            // The receipt stands alone: no payment goes with it.
            inc.cuPlata = false;
            inc.serie = serie;
            inc.numarChitanta = int(c.numar);
            inc.idClient = c.idClient;
            inc.dela = c.dela.left(70);
            inc.adresa = c.adresa.left(150);
            inc.reprezentand = c.reprezentand.left(200);
            // Not run here: the text is kept for the error log, should the write throw.
            sqlstr = QStringLiteral(
                "insert into chitante(idclient,numar,data,dela,adresa,suma,reprezentand,idfurnizor,anulat,idmoneda,"
                "serie,idplata) values(?,?,?,?,?,?,?,?,0,?,?,?) returning id");
            inc.cheie = cheie.valoare();
            // Built from the same `ce` as the key; adds the identity and the search for the same
            // cash already stored from another window.
            modChitante::identifica(inc, ce);
            modInregistrare::ScriereIncasare s;
            // Three answers: nothing when the write was given up, true when its outcome is
            // unknown, false when `s` tells what happened.
            const std::optional<bool> pierdere = scriere::incasareFaraDublura(inc, s, QStringLiteral("o chitanta"));
            if (!pierdere) {
                r.stare = Rezultat::Renuntat;
                gata = r;
                return true;
            }
            pierduta = *pierdere;
            // Leaves `gata` empty on purpose; the journal is asked after the lambda.
            if (pierduta) return true;
            if (s.stare == modInregistrare::ScriereIncasare::DejaScris) {
                // The receipt is in the journal already, so the key is marked as after a write
                // made now.
                cheie.scrisa();
                gata = scrisaInainte(s.inainte, false);
                return true;
            }
            // The number was free at the check above but taken by the time of the write; the
            // writer supplies the date of the receipt holding it.
            if (s.stare == modInregistrare::ScriereIncasare::NumarExistent) {
                gata = refuza(mesajNumarExistent(serie, c.numar, s.dataExistenta), Icon::Informatie, Camp::Numar);
                return true;
            }
            if (s.stare == modInregistrare::ScriereIncasare::ReferintaStearsa) {
                // the currency looked up by its name (-1, refused by the writer) or deleted since: its box again
                const bool monedaStearsa = idMoneda < 0 || modCursBNR::getNumeMoneda(idMoneda).isEmpty();
                // The message and icon are the writer's own; a client it names goes before the
                // currency when choosing the box.
                gata = refuza(s.refuz.mesaj, s.refuz.icon,
                              s.refuz.camp == compus::Camp::Client ? Camp::Client
                              : monedaStearsa                      ? Camp::Moneda
                                                                   : Camp::Niciunul);
                return true;
            }
            // Any state not handled above counts as stored, so a new one needs its branch before
            // this point.
            cheie.scrisa();
            r.stare = Rezultat::Inregistrat;
            r.idChitanta = s.idChitanta;
            gata = r;
            return true;
        } catch (const std::exception& e) {
            // cut at its bound: no fault, told in its own words
            if (bd::taiataLaAsteptare(e)) {
                mesaje::arataEroare({}, e);
                return false;
            }
            // `sqlstr` is the last statement assigned, not necessarily the one that failed: an
            // error in the currency conversion is logged beside the number query.
            modErrorHandling::scrieEroare(QString::number(modErrorHandling::numarEroare(e)),
                                          modErrorHandling::textJurnal(e), QStringLiteral("editare chitanta"),
                                          QStringLiteral("sqlstr: ") + sqlstr);
            mesaje::arata(
                QStringLiteral("Eroare inregistrare chitanta: ") + crlf + modErrorHandling::descriereEroare(e),
                mesaje::Butoane::Ok, Icon::Critic);
            return false;
        }
    }();
    if (pierduta) {
        // Runs outside the try, so an exception from here reaches the caller. Only a write found
        // stored is reported as registered, with dupaPierdere set.
        const scriere::DupaPierdere p = scriere::dupaPierdere(cheie, QStringLiteral("inregistrarea chitantei"));
        return p.stare == scriere::DupaPierdere::Scrisa ? scrisaInainte(p.scriere, true) : Rezultat{};
    }
    if (!reusit || !gata) return Rezultat{};
    return *gata;
}

bool esteFormaSimpla(const QString& text) {
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || text.contains(QLatin1Char('e'), Qt::CaseInsensitive) || text.contains(QLatin1Char('+')) ||
        text.contains(QLatin1Char(' ')))
        return false;
    // the shortest text that reads back as the value: a binary expansion is no form anyone types
    QString forma = QString::number(std::abs(v), 'f', QLocale::FloatingPointShortest);
    if (forma.startsWith(QStringLiteral("0."))) forma.remove(0, 1);
    if (v < 0) forma.prepend(QLatin1Char('-'));
    return forma == text;
}

// The amount is put into text with two decimals first, and the words are made from that text, not
// from the raw double.
QString sumaInLitere(double valoare, const QString& moneda) {
    return modRapoarte::getSumaInLitere(modGeneral::formateazaNumar(valoare, 2), tabelsetari::SumaInLitereCuSpatii.da(),
                                        moneda);
}

// A client that does not exist and one with no address stored both give an empty string; the
// caller cannot tell them apart.
QString getAdresa(int idClient) {
    const QVariant v = bd::scalar(QStringLiteral("select sediu from clienti where id=?"), {idClient});
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

// Empty in the same two cases as getAdresa.
QString getCIF(int idClient) {
    const QVariant v = bd::scalar(QStringLiteral("select cif from clienti where id=?"), {idClient});
    return v.isValid() && !v.isNull() ? v.toString() : QString();
}

}  // namespace modEditareChitanta

#include "documents/modInregistrare.h"
#include <QHash>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <cmath>
#include <optional>
#include "catalogue/modProduse.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/clepsidra.h"
#include "core/coduri.h"
#include "core/date.h"
#include "core/jurnal.h"
#include "core/numere.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"
#include "core/tabelsetari.h"
#include "documents/cheiescriere.h"
#include "documents/coloaneantet.h"
#include "documents/modFacturi.h"
#include "documents/modStareFacturi.h"
#include "partners/modFurnizori.h"

namespace modInregistrare {

// Another workstation's registration got in the way: the whole transaction is tried again.
bool esteConflict(const EroareBd& e) {
    return bd::esteConflictActualizare(e) || bd::esteCheieLuata(e) || produsSchimbatIntreTimp(e);
}

bool produsSchimbatIntreTimp(const std::exception& e) {
    const auto k = bd::cheieStraina(e);
    return k && !k->stergere &&
           (k->cheie == modProduse::cheieLinieProdus || k->cheie == QLatin1String("FK_FPSTOC_PRODUS") ||
            k->cheie == QLatin1String("FK_STOC_PRODUS"));
}

namespace {

const QString crlf = QStringLiteral("\r\n");
const QString frazaTvaIncasare = QStringLiteral("TVA la incasare");

double bani(double v) { return modGeneral::rotunjeste(v, 2); }
// an empty box is stored as an empty text, never as NULL
QString txt(const QString& s) { return s.isNull() ? QStringLiteral("") : s; }

QVariant dataSql(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }
QVariant nul() { return QVariant(QMetaType(QMetaType::Int)); }
// a header column of compus::coloaneAntet as it is written
QVariant valoareScrisa(const QString& s) { return txt(s); }
QVariant valoareScrisa(const QDate& d) { return dataSql(d); }
QVariant valoareScrisa(int n) { return n; }
QString textData(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }
QString cuvant(const DocumentCompus& d) {
    return d.tip == compus::Tip::Aviz ? QStringLiteral("aviz") : QStringLiteral("factura");
}

// A product's key met again after a few runs is a product row another desk holds, not one committed since (a delete or
// code change that writes no mark: the products import's, a desk of an older release): a wait on a held row, counted
// against the bounded write's bound and cut there, never run again past it (bd::cheieAsteptata).
template <typename F>
auto cuReincercare(F&& pas) {
    bd::ReluariCheie chei;
    return bd::dinNouLa(pas, [&](const EroareBd& e) {
        if (!produsSchimbatIntreTimp(e)) return esteConflict(e);
        if (chei.inca()) return true;
        bd::cheieAsteptata(bd::conexiune(), std::nullopt);
        return false;
    });
}

const QString nuSaInregistrat = QStringLiteral(" Documentul nu a fost inregistrat");

// A series renamed or deleted on another desk since the window read it: `nuS` what was not stored, `cale` what to do.
QString mesajSerieStearsa(const QString& serie, const QString& nuS, const QString& cale) {
    return QStringLiteral("Seria ") + serie +
           QStringLiteral(" nu mai exista pentru furnizorul de lucru (a fost redenumita sau stearsa intre timp)!") +
           nuS + QStringLiteral(": ") + cale + QStringLiteral(".");
}

enum class Referinta { Furnizor, Client, Delegat, Moneda, Produs };
// The box of line `i`, whose catalogue product was deleted on another desk.
Refuz refuzProdusSters(const compus::Linie& l, int i, const QString& nuS) {
    Refuz r{QStringLiteral("Produsul ") + l.produs + QStringLiteral(" a fost sters intre timp de pe alt calculator!") +
                nuS + QStringLiteral(": alegeti produsul din nou."),
            mesaje::Icon::Critic, Camp::Linie};
    r.linie = i;
    return r;
}
// The box of a row the write names deleted on another desk; `nuS`: what was not stored (" Documentul nu a fost
// inregistrat").
Refuz refuzReferinta(Referinta ce, const QString& nuS) {
    using mesaje::Icon;
    switch (ce) {
        case Referinta::Furnizor:
            return Refuz{
                QStringLiteral("Furnizorul a fost sters intre timp de pe alt calculator!") + nuS + QStringLiteral("."),
                Icon::Critic};
        case Referinta::Client:
            return Refuz{QStringLiteral("Clientul a fost sters intre timp de pe alt calculator!") + nuS +
                             QStringLiteral(": alegeti alt client."),
                         Icon::Critic, Camp::Client};
        case Referinta::Delegat:
            return Refuz{QStringLiteral("Delegatul a fost sters intre timp de pe alt calculator!") + nuS +
                             QStringLiteral(": alegeti alt delegat."),
                         Icon::Critic, Camp::Delegat};
        case Referinta::Moneda:
            // a document's currency box is locked while it has lines: the editor's own road
            if (nuS == nuSaInregistrat) return Refuz{mesajMonedaDocumentuluiStearsa, Icon::Critic};
            return Refuz{QStringLiteral("Moneda documentului a fost stearsa intre timp de pe alt calculator!") + nuS +
                             QStringLiteral(": alegeti moneda din nou."),
                         Icon::Critic};
        case Referinta::Produs:
            break;
    }
    return Refuz{QStringLiteral("Un produs al documentului a fost sters intre timp de pe alt calculator!") + nuS +
                     QStringLiteral(": alegeti produsul din nou."),
                 Icon::Critic};
}

// One firm, numbering family and series: the row every registration of that numbering updates first,
// so two of them never check and store numbers at once.
void blocheazaNumerotare(QSqlDatabase db, int idFurnizor, int familie, const QString& serie) {
    bd::executa(db,
                QStringLiteral("update or insert into numerotare (idfurnizor, familie, serie) values (?, ?, ?) "
                               "matching (idfurnizor, familie, serie)"),
                {idFurnizor, familie, serie});
}

int idDelegatGol(QSqlDatabase db) {
    const QVariant v = bd::scalar(db, QStringLiteral("select first 1 id from delegati where nume='' order by id"));
    return v.isValid() && !v.isNull() ? v.toInt() : -1;
}

// The delegate of the document: an empty box is no delegate (the shared blank row, never changed);
// a chosen entry gets only the papers the operator typed over those the editor filled (what the delegate list
// holds now stays in every other field); a typed name becomes this client's delegate.
QVariant scrieDelegat(QSqlDatabase db, const DocumentCompus& d, bool salveaza) {
    if (d.delegat.trimmed().isEmpty()) {
        const int gol = idDelegatGol(db);
        return gol > 0 ? QVariant(gol) : nul();
    }
    if (d.idDelegat > 0) {
        if (salveaza && d.hartiiPrimite) {
            const DocumentCompus::HartiiDelegat& p = *d.hartiiPrimite;
            QStringList campuri;
            QVariantList valori;
            // fixed column names only
            const auto scris = [&](const char* coloana, const QString& acum, const QString& primit) {
                if (acum == primit) return;
                campuri << QLatin1String(coloana) + QStringLiteral("=?");
                valori << txt(acum);
            };
            scris("binumar", d.biNumar, p.biNumar);
            scris("biseria", d.biSeria, p.biSeria);
            scris("mijloctransport", d.mijlocTransport, p.mijlocTransport);
            if (!campuri.isEmpty()) {
                valori << d.idDelegat;
                bd::executa(db,
                            QStringLiteral("update delegati set ") + campuri.join(QStringLiteral(", ")) +
                                QStringLiteral(" where id=? and nume<>''"),
                            valori);
            }
        }
        return d.idDelegat;
    }
    if (!salveaza || d.idDelegat == 0) {
        const int gol = idDelegatGol(db);
        return gol > 0 ? QVariant(gol) : nul();
    }
    return bd::insereaza(
        db,
        QStringLiteral("insert into delegati(idclient,nume,binumar,biseria,mijloctransport,delegati.\"GLOBAL\") "
                       "values(?,?,?,?,?,0) returning id"),
        {d.idClient, d.delegat, txt(d.biNumar), txt(d.biSeria), txt(d.mijlocTransport)});
}

// The extra text with the VAT-on-collection phrase put in or taken out.
QString textAlteInfo(const DocumentCompus& d, int tip) {
    QString text = d.alteInfo;
    const qsizetype poz = text.indexOf(frazaTvaIncasare, 0, Qt::CaseInsensitive);
    if (!d.tvaLaIncasare && d.mod == Mod::Modificare && poz >= 0) {
        qsizetype sfarsit = poz + frazaTvaIncasare.size();
        if (text.mid(sfarsit, 2) == crlf) sfarsit += 2;
        text.remove(poz, sfarsit - poz);  // only the phrase: what the operator wrote around it stays
        text = text.trimmed();
    } else if (d.tvaLaIncasare && poz < 0 && (tip == 1 || tip == 3 || tip == 4 || tip == 6)) {
        text = frazaTvaIncasare + crlf + text;
    }
    return text;
}

// A template's schedule with what hangs off it: a new template stores the schedule it was composed
// with; a modified one carries its suspensions and issued links to the new id, and keeps each surviving
// row's pending date unless its start date changed.
void scriePlanificare(QSqlDatabase db, const DocumentCompus& d, const modFacturiPeriodice::Memorat& vechi, int idNou) {
    const int tipFactura = d.tip == compus::Tip::ProformaPeriodica ? 3 : 1;
    if (!d.periodic() || (!d.planificare.definita && d.mod == Mod::Modificare)) {
        modFacturiPeriodice::restaureaza(db, vechi, idNou, nullptr, tipFactura);
        return;
    }
    modFacturiPeriodice::Planificare p = d.planificare;
    if (!p.dataInitiala.isValid()) p.dataInitiala = d.data.isValid() ? d.data : ceas::azi();
    if (!p.dataFinala.isValid()) p.dataFinala = QDate(2099, 1, 1);
    modFacturiPeriodice::restaureaza(db, vechi, idNou, &p, tipFactura);
}

bool areStoc(int tip) { return tip != CodTipAct::Proforma && tip != 6; }

QString mesajStocInsuficient(const QString& produs) {
    return QStringLiteral("Cantitate stoc insuficienta pentru produsul ") + produs + QStringLiteral("!");
}

}  // namespace

namespace {
ScriereConfirmata randJurnal(bd::Interogare& q) {
    return ScriereConfirmata{int(q.intreg(QStringLiteral("idfactura"))), int(q.intreg(QStringLiteral("idchitanta"))),
                             int(q.intreg(QStringLiteral("idplata"))), q.text(QStringLiteral("serie")),
                             q.text(QStringLiteral("numar"))};
}
}  // namespace

std::optional<ScriereConfirmata> scriereConfirmata(const QString& cheie, QSqlDatabase db) {
    if (cheie.isEmpty()) return std::nullopt;
    // a key claimed as never stored holds no write
    bd::Interogare q(db,
                     QStringLiteral("select idfactura,idchitanta,idplata,serie,numar from scriericonfirmate where "
                                    "cheie=? and nescrisa is null"),
                     {cheie});
    if (!q.next()) return std::nullopt;
    return randJurnal(q);
}

Verificare stareScriere(const QString& cheie, QSqlDatabase db, int secunde) {
    if (cheie.isEmpty()) return {};
    return stariScrieri({cheie}, db, secunde).value(cheie);
}

QHash<QString, Verificare> stariScrieri(const QStringList& chei, QSqlDatabase db, int secunde) {
    QHash<QString, Verificare> r;
    // what the journal holds committed, a hundred keys a statement
    const auto citeste = [&](const QStringList& lista) {
        constexpr qsizetype pas = 100;
        for (qsizetype i = 0; i < lista.size(); i += pas) {
            const QStringList parte = lista.mid(i, pas);
            QStringList semne;
            QVariantList valori;
            for (const QString& c : parte) {
                semne << QStringLiteral("?");
                valori << c;
            }
            bd::Interogare q(db,
                             QStringLiteral("select cheie,idfactura,idchitanta,idplata,serie,numar,nescrisa from "
                                            "scriericonfirmate where cheie in (") +
                                 semne.join(u',') + u')',
                             valori);
            while (q.next()) {
                Verificare v;
                v.stare = q.intreg(QStringLiteral("nescrisa")) != 0 ? Verificare::Nescrisa : Verificare::Scrisa;
                if (v.stare == Verificare::Scrisa) v.scriere = randJurnal(q);
                r.insert(q.text(QStringLiteral("cheie")), v);
            }
        }
    };
    QStringList deCitit;
    for (const QString& c : chei)
        if (!c.isEmpty() && !deCitit.contains(c)) deCitit << c;
    citeste(deCitit);
    QStringList nevazute;
    for (const QString& c : deCitit)
        if (!r.contains(c)) nevazute << c;
    if (nevazute.isEmpty()) return r;
    // a plain read does not see the row of a transaction still alive: each key is claimed as never stored, which
    // waits (within the one deadline) for that transaction, and a commit of it arriving later fails on the claim
    const QList<bd::Revendicare> revendicari = bd::insereazaChei(
        db, QStringLiteral("insert into scriericonfirmate(cheie,nescrisa) values(?,1)"), nevazute, secunde);
    QStringList tinute;
    for (qsizetype i = 0; i < nevazute.size(); ++i) {
        if (revendicari.at(i) == bd::Revendicare::Facuta)
            r.insert(nevazute.at(i), Verificare{Verificare::Nescrisa, {}});
        else
            tinute << nevazute.at(i);
    }
    if (tinute.isEmpty()) return r;
    // committed meanwhile, or a live transaction still holds it: not known yet
    citeste(tinute);
    for (const QString& c : tinute)
        if (!r.contains(c)) r.insert(c, Verificare{Verificare::Necunoscuta, {}});
    return r;
}

QString sqlScrisaCuAmprenta() {
    // by the fingerprint's index whatever its statistics say: a database upgraded from a release without
    // fingerprints made the index over rows whose fingerprints were all empty, counted as one key, and the engine
    // then read the whole day's rows by the date's index instead
    return QStringLiteral(
        "select first 1 idfactura,idchitanta,idplata,serie,numar from scriericonfirmate where amprenta=? and "
        "nescrisa is null and data>dateadd(-1 day to current_timestamp) "
        "plan sort (scriericonfirmate index (ix_scriericonfirmate_amprenta)) order by data desc");
}

std::optional<ScriereConfirmata> scrisaCuAmprenta(const QByteArray& amprenta, QSqlDatabase db) {
    if (amprenta.isEmpty()) return std::nullopt;
    bd::Interogare q(db, sqlScrisaCuAmprenta(), {QString::fromLatin1(amprenta.toHex())});
    if (!q.next()) return std::nullopt;
    return randJurnal(q);
}

namespace {
// Rows of over 30 days go once per run, in a transaction of their own: two workstations purging the same rows
// inside their writes would make one of the writes fail as a conflict. A conflict of the purge itself is let go.
std::atomic<bool> jurnalCuratat{false};
}  // namespace

void curataJurnal(QSqlDatabase db, const QByteArray& pastrata) {
    // the identities of collections are looked at for a day; the write's own, which its transaction holds, is left (a
    // transaction of its own would wait for its parent)
    bd::executa(db,
                QStringLiteral("execute block (pastrata varchar(64) = ?) as begin begin in autonomous transaction do "
                               "delete from scriericonfirmate where data < dateadd(-30 day to current_timestamp); "
                               "when any do begin end end begin in autonomous transaction do delete from "
                               "amprenteincasari where data < dateadd(-1 day to current_timestamp) and amprenta is "
                               "distinct from :pastrata; when any do begin end end end"),
                {pastrata.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                    : QVariant(QString::fromLatin1(pastrata.toHex()))});
}

namespace {

const QString mesajCheieRevendicata = QStringLiteral(
    "o incercare anterioara a acestei operatii a fost lamurita ca nefacuta dupa pierderea legaturii cu serverul. Nu "
    "s-a scris nimic acum: repetati operatia.");

// The write's row of the journal, in its transaction; a second write with the same key meets the primary key
// (a conflict: the transaction starts again and finds the first).
void jurnalizeaza(QSqlDatabase db, const QString& cheie, const ScriereConfirmata& s, const QByteArray& amprenta = {}) {
    if (cheie.isEmpty()) return;
    if (!jurnalCuratat.exchange(true)) curataJurnal(db, amprenta);
    try {
        bd::executa(
            db,
            QStringLiteral("insert into scriericonfirmate(cheie,idfactura,idchitanta,idplata,serie,numar,amprenta) "
                           "values(?,?,?,?,?,?,?)"),
            {cheie, s.idFactura > 0 ? QVariant(s.idFactura) : nul(), s.idChitanta > 0 ? QVariant(s.idChitanta) : nul(),
             s.idPlata > 0 ? QVariant(s.idPlata) : nul(), s.serie.trimmed().left(20), s.numar.left(50),
             amprenta.isEmpty() ? nul() : QVariant(QString::fromLatin1(amprenta.toHex()))});
    } catch (const EroareConexiune&) {
        throw;
    } catch (const EroareBd& e) {
        // the key was claimed as never stored (its earlier attempt settled "not done"): no write ever goes under it,
        // and no retry would change that; a row this transaction does not see yet is another's write, retried
        if (!esteConflict(e) ||
            bd::scalar(db, QStringLiteral("select nescrisa from scriericonfirmate where cheie=?"), {cheie}).toInt() !=
                1)
            throw;
        throw Eroare(eroare::FaraNumar, mesajCheieRevendicata);
    }
}
}  // namespace

Verificare verificaDupaPierdere(const QString& cheie) {
    const QString nume = QStringLiteral("verificarescriere");
    Verificare v;
    try {
        const QSqlDatabase db = bd::conexiuneNoua(nume, bd::conexiune());
        // the lost attachment ended first: its transaction rolls back, and a commit still on its way can no longer land
        bd::terminaAtasarilePierdute(db);
        v = stareScriere(cheie, db, secundeVerificare);
    } catch (const std::exception& e) {
        modErrorHandling::scrieEroare(QString::number(modErrorHandling::numarEroare(e)),
                                      modErrorHandling::textJurnal(e), QStringLiteral("verificaDupaPierdere"), cheie);
    }
    bd::inchideConexiuneNoua(nume);
    return v;
}

QString mesajNescrisa(const Verificare& v, const QString& operatia) {
    if (v.stare == Verificare::Necunoscuta)
        return mesajLegaturaPierduta + QStringLiteral("\r\nServerul nu raspunde inca: nu se stie daca ") + operatia +
               QStringLiteral(
                   " s-a facut. La repetare programul verifica intai daca s-a facut si nu o face a doua oara.");
    QString o = operatia;
    if (!o.isEmpty()) o[0] = o[0].toUpper();
    return mesajLegaturaPierduta + QStringLiteral("\r\n") + o + QStringLiteral(" nu s-a facut: o puteti repeta.");
}

QString mesajDocumentScrisInainte(const ScriereConfirmata& s) {
    return QStringLiteral("Documentul a fost inregistrat inainte de pierderea legaturii cu serverul: ") +
           (s.serie.isEmpty() ? QString() : QStringLiteral("seria ") + s.serie + QStringLiteral(" ")) +
           QStringLiteral("numarul ") + s.numar + QStringLiteral(". Nu a fost inregistrat a doua oara.");
}

QString mesajIncasareScrisaInainte(const ScriereConfirmata& s) {
    return QStringLiteral("Incasarea a fost inregistrata inainte de pierderea legaturii cu serverul: ") +
           (s.idChitanta > 0 ? QStringLiteral("chitanta seria ") + s.serie + QStringLiteral(" numarul ")
                             : QStringLiteral("documentul numarul ")) +
           s.numar + QStringLiteral(". Nu a fost inregistrata a doua oara.");
}

void schimbaIncasat(int idFactura, double suma, QSqlDatabase db) {
    bd::executa(db, QStringLiteral("update facturi set incasat=incasat+? where id=?"), {bani(suma), idFactura});
}

bool scrieAnulare(int idFactura, bool anulare, QSqlDatabase db, const QString& cheie) {
    if (bd::executa(db, QStringLiteral("update facturi set incasat=0, anulat=? where id=? and coalesce(anulat,0)=?"),
                    {anulare ? 1 : 0, idFactura, anulare ? 0 : 1}) != 1)
        return false;
    jurnalizeaza(db, cheie, {idFactura, 0, 0, {}, {}});
    return true;
}

QString mesajIncasataIntreTimp() {
    return QStringLiteral(
        "Documentul a fost incasat de pe alt calculator dupa ce a fost deschis pentru modificare "
        "(chitanta sau plata)! Modificarea nu a fost inregistrata.");
}

QString mesajBlocareExpirata() {
    return QStringLiteral(
        "Blocarea pentru editare a facturii/avizului a expirat. Factura/avizul poate fi modificat si de pe alt "
        "calculator.\nOperatia curenta nu se mai poate efectua!");
}

QString mesajProformaOcupata() {
    return QStringLiteral(
        "Factura proforma este folosita in acest moment de alta operatie, pe acest calculator sau pe altul. "
        "Incercati transformarea din nou peste cateva momente.");
}

QString mesajDocumentInlocuit() {
    return QStringLiteral(
        "Documentul a fost modificat sau sters de pe alt calculator dupa ce a fost deschis in editor! "
        "Documentul nu a fost inregistrat. Anulati modificarile si deschideti din nou documentul din lista.");
}

std::optional<Scriere::Stare> refuzDocumentIncarcat(int idFactura, Mod mod, Refuz& refuz, QSqlDatabase db) {
    if (mod == Mod::Nou || idFactura <= 0) return std::nullopt;
    bd::Interogare q(db,
                     QStringLiteral("select coalesce(anulat,0) as anulat,coalesce(incasat,0) as incasat,serie,numar,"
                                    "data,tip,coalesce(avizfacturat,0) as avizfacturat from facturi where id=?"),
                     {idFactura});
    if (!q.next()) return std::nullopt;
    const bool stornare = mod == Mod::Stornare;
    const QString numar = QString::number(q.intreg(QStringLiteral("numar")));
    if (q.intreg(QStringLiteral("anulat")) != 0) {
        refuz = Refuz{QStringLiteral("Documentul a fost anulat! Nu se poate ") +
                          (stornare ? QStringLiteral("storna!") : QStringLiteral("modifica!")),
                      mesaje::Icon::Atentie};
        return Scriere::Anulat;
    }
    // a note invoiced since it was loaded: stored again as a new row it would lose its invoice's link
    if (!stornare && q.intreg(QStringLiteral("tip")) == CodTipAct::Aviz &&
        q.intreg(QStringLiteral("avizfacturat")) != 0) {
        refuz =
            Refuz{QStringLiteral("Avizul cu seria ") + q.text(QStringLiteral("serie")) + QStringLiteral(" nr. ") +
                      numar + QStringLiteral(" a fost folosit pentru generarea unei facturi! Nu se poate modifica!"),
                  mesaje::Icon::Critic};
        return Scriere::AvizFacturat;
    }
    // a payment or a receipt raise the amount collected; a reversal is read from the reversals (one of value 0
    // leaves the amount as it was)
    const bool incasata = stornare && bani(q.numar(QStringLiteral("incasat"))) != 0;
    if (incasata || modFacturi::esteStornata(idFactura, db)) {
        refuz =
            Refuz{QStringLiteral("Factura cu seria ") + q.text(QStringLiteral("serie")) + QStringLiteral(" nr. ") +
                      numar + QStringLiteral(" din ") + textData(q.valoare(QStringLiteral("data")).toDate()) +
                      QStringLiteral(" a fost incasata (total sau partial) sau a fost stornata! Nu se poate ") +
                      (stornare ? QStringLiteral("storna") : QStringLiteral("modifica")) + QStringLiteral(" factura!"),
                  mesaje::Icon::Critic};
        return Scriere::IncasataSauStornata;
    }
    return std::nullopt;
}

QString textIntrebareDelegat(compus::Tip tip) {
    return QStringLiteral("Nu ati introdus date despre delegat. Doriti sa inregistrati ") +
           (tip == compus::Tip::Aviz ? QStringLiteral("aviz") : QStringLiteral("factura")) +
           QStringLiteral(" fara delegat?");
}

bool incapeInLei(double suma, double curs) {
    // in the engine's units: bani times millionths of a leu, within a signed 64-bit integer
    constexpr long long maxim = 9223372036854775807LL;
    const long long bani = std::llround(std::fabs(suma) * 100);
    const long long milionimi = std::llround(std::fabs(curs == 0 ? 1 : curs) * 1e6);
    return bani == 0 || milionimi <= maxim / bani;
}

std::optional<Refuz> refuzValoareLei(const DocumentCompus& d) {
    const QString curs = QString::number(d.curs, 'g', 15);
    // the editor keeps the rate while the document has lines, and a stored document's always
    const QString schimbareCurs =
        d.mod == Mod::Nou
            ? QStringLiteral(
                  "\r\nCursul nu se poate schimba cat timp sunt produse pe document: pentru alt curs stergeti "
                  "produsele, corectati cursul (clic pe moneda documentului, apoi Nomenclator monezi) si adaugati-le "
                  "din nou.")
            : QStringLiteral(
                  "\r\nCursul documentului inregistrat nu se poate schimba: pentru alt curs anulati "
                  "documentul si emiteti altul la cursul corect.");
    const auto numeLinie = [&](int i) {
        return QString::number(i + 1) + QStringLiteral(" (") + d.linii[i].produs + QStringLiteral(")");
    };
    // a discount line goes with its product's line, the one the editor changes
    const auto deCorectat = [&](int i) { return d.linii[i].tip == editor::TipLinie::Discount && i > 0 ? i - 1 : i; };
    // a printed line's value in lei: its stored value, and quantity times price as the invoice makes it again
    for (int i = 0; i < d.linii.size(); ++i) {
        const compus::Linie& l = d.linii[i];
        if (incapeInLei(l.valoare, d.curs) && incapeInLei(modGeneral::rotunjeste(l.cantitate * l.pret, 2), d.curs))
            continue;
        const int j = deCorectat(i);
        return Refuz{QStringLiteral("Valoarea in lei a liniei ") + numeLinie(i) +
                         QStringLiteral(" este prea mare! La cursul ") + curs +
                         QStringLiteral(", valoarea in lei a unei linii (cantitate x pret, inmultite cu cursul) poate "
                                        "fi cel mult 92233720368.54.\r\nCorectati cantitatea sau pretul liniei ") +
                         QString::number(j + 1) + QStringLiteral(" (dublu clic pe ea in tabel).") + schimbareCurs,
                     mesaje::Icon::Critic, Camp::Linie, j};
    }
    const compus::Totaluri t = compus::totaluri(d);
    if (incapeInLei(t.valoare + t.discountValoare, d.curs) && incapeInLei(t.tva + t.discountTva, d.curs) &&
        incapeInLei(t.suma(), d.curs))
        return std::nullopt;
    int mare = 0;
    for (int i = 1; i < d.linii.size(); ++i)
        if (std::fabs(d.linii[i].valoare) > std::fabs(d.linii[mare].valoare)) mare = i;
    mare = d.linii.isEmpty() ? -1 : deCorectat(mare);
    return Refuz{QStringLiteral("Valoarea in lei a documentului este prea mare! La cursul ") + curs +
                     QStringLiteral(", valoarea in lei (sumele documentului inmultite cu cursul) poate fi cel mult "
                                    "92233720368.54.\r\nMicsorati cantitatile sau preturile") +
                     (mare >= 0 ? QStringLiteral("; cea mai mare valoare are linia ") + numeLinie(mare) : QString()) +
                     QStringLiteral(".") + schimbareCurs,
                 mesaje::Icon::Critic, Camp::Linie, mare};
}

std::optional<QString> refuzLinieInAltaMoneda(int numar, const QString& produs, double valoare,
                                              const QString& monedaLinie, double cursLinie,
                                              const QString& monedaDocument, double cursDocument) {
    const double v = modGeneral::rotunjeste(valoare, 2);
    if (std::fabs(v) <= 2147483647.0 && incapeInLei(v, cursDocument)) return std::nullopt;
    const auto curs = [](double c) { return QString::number(c, 'g', 15); };
    const double lei = v * (cursDocument > 0 ? cursDocument : 1);
    const bool inLei = cursDocument == 1;
    return QStringLiteral("Valoarea liniei ") + QString::number(numar) + QStringLiteral(" (") + produs +
           QStringLiteral(") este prea mare! Pretul in ") + monedaLinie + QStringLiteral(", la cursul ") +
           curs(cursLinie) + QStringLiteral(" al monedei ") + monedaLinie +
           (inLei ? QString()
                  : QStringLiteral(" si cursul ") + curs(cursDocument) + QStringLiteral(" al monedei ") +
                        monedaDocument) +
           QStringLiteral(", face linia ") + modGeneral::formateazaNumar(v, 2) + u' ' + monedaDocument +
           (inLei ? QString()
                  : QStringLiteral(", adica ") + modGeneral::formateazaNumar(lei, 2) + QStringLiteral(" lei")) +
           QStringLiteral(", peste cat primeste un document (cel mult 2147483647 ") + monedaDocument +
           QStringLiteral(" si 92233720368.54 lei).\r\nVerificati cursul monedei ") + monedaLinie +
           QStringLiteral(" (Nomenclator monezi), cantitatea si pretul liniei.");
}

std::optional<Refuz> refuzLimite(const DocumentCompus& d) {
    if (std::fabs(compus::totaluri(d).valoare) > 2147483647.0)
        return Refuz{
            QStringLiteral(
                "Valoarea facturii este prea mare! Valoarea maxima admisa este 2147483647.\r\nCorectati sumele!"),
            mesaje::Icon::Critic,
            {}};
    return refuzValoareLei(d);
}

bool depasesteLimitele(const DocumentCompus& d) { return refuzLimite(d).has_value(); }

std::optional<Refuz> valideaza(const DocumentCompus& d, int tipDocument, bool& intreabaDelegat) {
    using compus::Tip;
    using mesaje::Icon;
    intreabaDelegat = false;
    const QString cuvant = modInregistrare::cuvant(d);
    if (d.idFurnizor <= 0)
        return Refuz{
            QStringLiteral("Nu exista furnizor activ. Adaugati un furnizor sau selectati un furnizor de lucru"),
            Icon::Informatie,
            {}};
    if (d.idClient < 0)
        return Refuz{QStringLiteral("Nu ati introdus clientul pentru ") + cuvant +
                         QStringLiteral(". Selectati un client pentru a emite ") + cuvant,
                     Icon::Informatie, Camp::Client};
    if (d.linii.isEmpty())
        return Refuz{QStringLiteral("Nu ati introdus produse pe ") + cuvant +
                         QStringLiteral(". Nu puteti inregistra un document vid!"),
                     Icon::Informatie, Camp::Produs};
    // only the plain fiscal receipt goes without a series
    if (d.serie.trimmed().isEmpty() && d.tip != Tip::BonFiscal)
        return Refuz{QStringLiteral("Nu este definita seria documentului! \rDefiniti o serie din meniul "
                                    "Furnizori->Lista furnizori->Modifica"),
                     Icon::Critic,
                     {}};
    if (d.gestiuneActiva && d.idGestiune < 0)
        return Refuz{QStringLiteral("Nu ati selectat o gestiune de lucru"), Icon::Critic, Camp::Gestiune};
    if (auto refuz = refuzLimite(d)) return refuz;
    const bool faraScadenta = !d.scadenta.isValid();
    if (!d.periodic()) {
        if (d.numar <= 0)
            return Refuz{QStringLiteral("Numarul ") +
                             (d.tip == Tip::Aviz ? QStringLiteral("avizului") : QStringLiteral("facturii")) +
                             QStringLiteral(" este eronat. Verificati numarul introdus!"),
                         Icon::Informatie, Camp::Numar};
        if (!faraScadenta && d.data.isValid() && d.data > d.scadenta)
            return Refuz{QStringLiteral("Scadenta este inaintea datei comenzii. Verificati datele introduse!"),
                         Icon::Informatie, Camp::Scadenta};
    }
    if (d.cuPenalizare) {
        const double p = d.penalizare;
        if (p != 0 && faraScadenta)
            return Refuz{
                QStringLiteral("Pentru a defini penalizare pentru un document trebuie definita scadenta acestuia!"),
                Icon::Critic, Camp::Scadenta};
        if (p < 0 || p > 100)
            return Refuz{QStringLiteral("Penalizarea trebuie sa fie intre 0% si 100%"), Icon::Critic, Camp::Penalizare};
    }
    if (d.mod != Mod::Modificare && tipDocument == CodTipAct::FacturaPeriodica && !d.incarcat.arePlanificare)
        return Refuz{
            QStringLiteral(
                "Nu ati introdus planificari pentru factura periodica! Selectati cel putin o zi si cel putin o luna ! "
                "Click pe PLANIFICARE EMITERE !"),
            Icon::Critic,
            {}};
    intreabaDelegat = d.delegat.trimmed().isEmpty() && !d.automat && !d.numarCorectat;
    return std::nullopt;
}

QList<modStoc::LinieStoc> colecteazaLiniiStoc(const DocumentCompus& d) {
    QList<modStoc::LinieStoc> linii;
    for (const compus::Linie& l : d.linii) {
        // a line of no catalogue product (a typed service) holds no stock, whatever kind it was given
        if (l.tipProdus != CodTipProdus::Marfa || l.tip == editor::TipLinie::Discount || l.idProdus <= 0) continue;
        modStoc::LinieStoc s;
        s.idProdus = l.idProdus;
        s.cantitate = l.cantitate;
        s.idGestiune = d.idGestiune;
        linii.append(s);
    }
    modStoc::grupeazaProduse(linii);
    return linii;
}

bool cuGestiune(const DocumentCompus& d) { return d.idGestiune >= 0; }

bool avertizeazaFaraGestiune(const DocumentCompus& d, const QList<modStoc::LinieStoc>& linii) {
    if (linii.isEmpty() || cuGestiune(d)) return false;
    mesaje::arata(QStringLiteral("Atentie! Operatia curenta nu va altera stocul deoarece documentul curent nu are o "
                                 "gestiune atasata!") +
                      crlf +
                      QStringLiteral("Pentru a schimba stocul, modificati stocul initial din programul Morvana!"),
                  mesaje::Butoane::Ok, mesaje::Icon::Atentie);
    return true;
}

namespace {

// The lock on the loaded document, read inside the registration's transaction: it must still be this desk's (the
// editor's lock connection is the program's desk). A renewal that failed let another desk take it, the same user
// on another workstation included, and then nothing may be stored over its work. A lock nobody holds lapsed: no
// holder is named then.
std::optional<QString> blocarePierduta(QSqlDatabase db, const DocumentCompus& d) {
    if (!d.incarcat.subBlocare || d.incarcat.id <= 0) return std::nullopt;
    int detinator = 0;
    if (blocari::detineBlocare(db, blocari::utilizatorCurent(), d.incarcat.id, CodOperatieBlocare::Document, false,
                               &detinator))
        return std::nullopt;
    if (detinator == 0 && !blocari::existaBlocare(db, d.incarcat.id, CodOperatieBlocare::Document, &detinator))
        return mesajBlocareExpirata();
    return QStringLiteral("Factura/avizul este in curs de modificare de catre ") +
           blocari::textDetinator(blocari::numeDetinator(db, detinator)) +
           QStringLiteral("!!!\nOperatia curenta nu se mai poate efectua!");
}

// A modification replaces the loaded row: a row gone since it was loaded (deleted, or replaced by another
// workstation's modification, which leaves it a new id) has nothing left to replace, and the lots it loaded were
// given back already. Checked before anything is given back or deleted; the row is held to the end.
bool documentInlocuit(QSqlDatabase db, const DocumentCompus& d) {
    // a reversal gives back the loaded document's lots and counts itself collected on that row: a row replaced
    // meanwhile took other lots and would gain nothing
    const bool peRandulIncarcat = d.mod == Mod::Modificare || (d.mod == Mod::Stornare && !d.incarcat.stornoCuOrigine);
    return peRandulIncarcat && d.incarcat.id > 0 && !modFacturi::tineDocument(d.incarcat.id, db);
}

// The list's checks on the row documentInlocuit holds: a cancel, a collection or a reversal another desk committed
// since they ran changed that row, so the hold met it as a conflict and this try reads what it left.
bool refuzatPeRandulTinut(QSqlDatabase db, const DocumentCompus& d, Scriere& r) {
    const bool tinut = d.mod == Mod::Modificare || (d.mod == Mod::Stornare && !d.incarcat.stornoCuOrigine);
    if (!tinut) return false;
    Refuz refuz;
    const std::optional<Scriere::Stare> stare = refuzDocumentIncarcat(d.incarcat.id, d.mod, refuz, db);
    if (!stare) return false;
    r.stare = *stare;
    r.refuz = refuz;
    return true;
}

// The list's refusal of a delivery note another invoice took, or another desk cancelled (its goods given back, an
// invoice of it would sell them again), or that is gone since the list's check.
QString mesajAvizFacturat(int idAviz, QSqlDatabase db) {
    bd::Interogare q(db, QStringLiteral("select serie,numar,coalesce(anulat,0) as anulat from facturi where id=?"),
                     {idAviz});
    if (!q.next()) return QStringLiteral("Documentul selectat nu mai exista in baza de date");
    if (q.intreg(QStringLiteral("anulat")) != 0)
        return QStringLiteral("Ati selectat avize anulate! Selectati doar avize inregistrate pentru a genera factura!");
    return QStringLiteral("Avizul seria ") + q.text(QStringLiteral("serie")) + QStringLiteral(", nr. ") +
           QString::number(q.intreg(QStringLiteral("numar"))) +
           QStringLiteral(
               " a fost folosit pentru generarea unei facturi!\r\nUn aviz nu poate fi folosit pentru mai "
               "multe facturi!");
}

// A delivery note open in an editor on another desk (its edit lock): its modification would store it again, unlinked
// from this invoice. The holder named as the list names it.
// A row past the purge's age (a desk gone without letting go) holds nothing.
std::optional<QString> avizInModificare(QSqlDatabase db, const QList<int>& avize) {
    const QVariant acum = ceas::esteFixat() ? QVariant(ceas::acum()) : QVariant(QMetaType(QMetaType::QDateTime));
    for (int id : avize) {
        bd::Interogare b(db,
                         QStringLiteral("select first 1 idutilizator from blocari where idoperand=? and idoperatie=? "
                                        "and datediff(second from data to coalesce(cast(? as timestamp), "
                                        "current_timestamp)) <= 30 order by data, id"),
                         {id, CodOperatieBlocare::Document, acum});
        if (!b.next()) continue;
        const int detinator = int(b.intreg(QStringLiteral("idutilizator")));
        bd::Interogare q(db, QStringLiteral("select serie,numar,data from facturi where id=?"), {id});
        if (!q.next()) continue;
        return QStringLiteral("Factura/avizul cu seria ") + q.text(QStringLiteral("serie")) + QStringLiteral(" nr. ") +
               QString::number(q.intreg(QStringLiteral("numar"))) + QStringLiteral(" din ") +
               textData(q.valoare(QStringLiteral("data")).toDate()) +
               QStringLiteral(" este in curs de modificare de catre ") +
               blocari::textDetinator(blocari::numeDetinator(db, detinator)) +
               QStringLiteral("!!!\r\nVa rugam sa asteptati pana cand utilizatorul termina de modificat factura!");
    }
    return std::nullopt;
}

// A modification replaces the row: a receipt or payment allocated to it since it was loaded (on another
// workstation) would be left pointing at no document. The row is held until the end of the transaction, so
// one allocated meanwhile conflicts and the registration reads again.
bool alocariNoi(QSqlDatabase db, const DocumentCompus& d) {
    if (d.incarcat.id <= 0) return false;
    modFacturi::tineDocument(d.incarcat.id, db);
    const int alocari = bd::scalar(db,
                                   QStringLiteral("select (select count(*) from chitantefacturi where idfactura=?) + "
                                                  "(select count(*) from platifacturi where idfactura=?) "
                                                  "from rdb$database"),
                                   {d.incarcat.id, d.incarcat.id})
                            .toInt();
    return alocari > d.incarcat.alocari;
}

// A series of a kind the firm numbers (invoices, proformas, delivery notes) is still the firm's while it has its row
// (serii), is one of its current ones (the columns, which a rename moves along and a delete never takes), or already
// numbers documents of the family (a rename moves them all, a delete takes only an unused one); a modification also
// keeps the series its stored row still carries. A firm that lists no series of the kind (a database from before the
// series' rows) numbers in any.
// The rows and the columns first, as a condition (its values: serieCunoscutaValori): they answer almost every
// registration, and the documents' probe, whose text costs the engine more to prepare, runs only when they do not.
const QString serieCunoscuta = QStringLiteral(
    "(exists(select 1 from serii where idfurnizor=? and tipdocument=? and serie=?) "
    "or not exists(select 1 from serii where idfurnizor=? and tipdocument=?) "
    "or exists(select 1 from furnizori where id=? and ? in (seriefacturi, serieproforme, serieavize, seriechitante)))");
QVariantList serieCunoscutaValori(int idFurnizor, int tipSerie, const QString& serie) {
    return {idFurnizor, tipSerie, serie, idFurnizor, tipSerie, idFurnizor, serie};
}
// The documents numbered in the series, or the modified one's row carrying it.
bool serieInDocumente(QSqlDatabase db, int idFurnizor, const QString& serie, compus::FamilieNumerotare familie,
                      int idModificat) {
    // the prefix of the unique index ux_facturi_numar: one index probe
    const QString prefix = QStringLiteral("%1|%2|%3|").arg(int(familie)).arg(idFurnizor).arg(serie);
    return bd::scalar(db,
                      QStringLiteral("select 1 from rdb$database where exists(select 1 from facturi where (") +
                          compus::sqlFamilieNumerotare() +
                          QStringLiteral(" || '|' || idfurnizor || '|' || nullif(serie, '') || '|' || "
                                         "extract(year from data) || '|' || numar) starting with ?) "
                                         "or exists(select 1 from facturi where id=? and serie=?)"),
                      {prefix, idModificat, serie})
        .isValid();
}
bool serieExistenta(QSqlDatabase db, int idFurnizor, const QString& serie, compus::FamilieNumerotare familie,
                    int idModificat) {
    const int tipSerie = int(familie);  // the series kinds are the families' codes
    return bd::scalar(db, QStringLiteral("select 1 from rdb$database where ") + serieCunoscuta,
                      serieCunoscutaValori(idFurnizor, tipSerie, serie))
               .isValid() ||
           serieInDocumente(db, idFurnizor, serie, familie, idModificat);
}
// A receipt series, by the same rule: a row of serii, the firm's current receipt series, one already numbering the
// firm's receipts (a rename moves them all, a delete takes only an unused one), or any while the firm lists none.
bool serieChitanteExistenta(QSqlDatabase db, int idFurnizor, const QString& serie) {
    return bd::scalar(db,
                      QStringLiteral("select 1 from rdb$database where "
                                     "exists(select 1 from serii where idfurnizor=? and tipdocument=? and serie=?) "
                                     "or not exists(select 1 from serii where idfurnizor=? and tipdocument=?) "
                                     "or exists(select 1 from furnizori where id=? and seriechitante=?) "
                                     "or exists(select 1 from chitante where idfurnizor=? and serie=?)"),
                      {idFurnizor, CodTipSerie::Chitante, serie, idFurnizor, CodTipSerie::Chitante, idFurnizor, serie,
                       idFurnizor, serie})
        .isValid();
}

// The rows the document points at, read in this transaction's view: a row deleted before it began is told in its
// box. One deleted since is kept out by its foreign key (the engine checks it against every transaction's work,
// `refuzCheie`), so no row is taken here: registrations of one firm, client or currency never wait for each other.
// The numbering row is taken (a series' rename and delete take it first) and the series checked after it. Nothing
// when all are there; else the box, nothing stored.
std::optional<Refuz> referintaStearsa(QSqlDatabase db, const DocumentCompus& d, compus::FamilieNumerotare familie) {
    using mesaje::Icon;
    using F = compus::FamilieNumerotare;
    const auto exista = [&](const QString& tabel, const QString& coloana, int id) {
        // fixed names of the code only
        return bd::scalar(db, QStringLiteral("select 1 from %1 where %2=?").arg(tabel, coloana), {id}).isValid();
    };
    if (d.idFurnizor > 0 && !exista(QStringLiteral("furnizori"), QStringLiteral("id"), d.idFurnizor))
        return refuzReferinta(Referinta::Furnizor, nuSaInregistrat);
    // one registration of this numbering at a time; a later one conflicts and starts again
    if (familie != F::Niciuna) blocheazaNumerotare(db, d.idFurnizor, int(familie), d.serie);
    // the series (after the numbering's row), the client, the delegate and the currency read in one statement
    const bool cuSerie = familie == F::Factura || familie == F::Proforma || familie == F::Aviz;
    QVariantList valori = serieCunoscutaValori(d.idFurnizor, int(familie), d.serie);
    valori << d.idClient << d.idDelegat << d.idMoneda;
    bd::Interogare q(db,
                     QStringLiteral("select iif(") + serieCunoscuta +
                         QStringLiteral(", 1, 0), iif(exists(select 1 from clienti where id=?), 1, 0), "
                                        "iif(exists(select 1 from delegati where id=?), 1, 0), "
                                        "iif(exists(select 1 from monezi where idmoneda=?), 1, 0) from rdb$database"),
                     valori);
    q.next();
    const bool serieCunoscutaAcum = q.valoare(0).toInt() == 1, clientul = q.valoare(1).toInt() == 1,
               delegatul = q.valoare(2).toInt() == 1, moneda = q.valoare(3).toInt() == 1;
    q.termina();
    if (cuSerie && !serieCunoscutaAcum &&
        !serieInDocumente(db, d.idFurnizor, d.serie, familie, d.mod == Mod::Modificare ? d.incarcat.id : 0))
        return Refuz{mesajSerieStearsa(d.serie, nuSaInregistrat, QStringLiteral("alegeti seria documentului din nou")),
                     Icon::Critic};
    if (d.idClient > 0 && !clientul) return refuzReferinta(Referinta::Client, nuSaInregistrat);
    if (d.idDelegat > 0 && !d.delegat.trimmed().isEmpty() && !delegatul)
        return refuzReferinta(Referinta::Delegat, nuSaInregistrat);
    if (d.idMoneda > 0 && !moneda) return refuzReferinta(Referinta::Moneda, nuSaInregistrat);
    return std::nullopt;
}

// The box of a write that met a foreign key: a row it names was deleted on another desk after this transaction's view
// began (or while it waited on that desk). Known by the key's name; the product's box names the line, and a product's
// key met while every product of the document is still there is none (the write runs again).
std::optional<Refuz> refuzCheie(QSqlDatabase db, const bd::CheieStraina& k, const DocumentCompus* d,
                                const QString& nuS) {
    static const QHash<QString, Referinta> chei{
        {QStringLiteral("FK_FACTURI_FURNIZOR"), Referinta::Furnizor},
        {QStringLiteral("FK_CHITANTE_FURNIZOR"), Referinta::Furnizor},
        {QStringLiteral("FK_PLATI_FURNIZOR"), Referinta::Furnizor},
        {QStringLiteral("FK_NUMEROTARE_FURNIZOR"), Referinta::Furnizor},
        {QStringLiteral("FK_FACTURI_CLIENT"), Referinta::Client},
        {QStringLiteral("FK_DELEGATI_CLIENT"), Referinta::Client},
        {QStringLiteral("FK_CHITANTE_CLIENT"), Referinta::Client},
        {QStringLiteral("FK_PLATI_CLIENT"), Referinta::Client},
        {QStringLiteral("FK_FACTURI_DELEGAT"), Referinta::Delegat},
        {QStringLiteral("FK_FACTURI_MONEDA"), Referinta::Moneda},
        {QStringLiteral("FK_CHITANTE_MONEDA"), Referinta::Moneda},
        {QStringLiteral("FK_PLATI_MONEDA"), Referinta::Moneda},
        {QStringLiteral("FK_FPERIODICE_MONEDA"), Referinta::Moneda},
        {QStringLiteral("FK_FPSTOC_PRODUS"), Referinta::Produs},
        {QStringLiteral("FK_STOC_PRODUS"), Referinta::Produs},
    };
    if (k.stergere) return std::nullopt;  // a delete of this write's own: not a row it names
    // a line's product whose code changed or which went since this view began: the registration runs again
    if (k.cheie == modProduse::cheieLinieProdus) return std::nullopt;
    const auto it = chei.constFind(k.cheie);
    if (it == chei.constEnd())
        return Refuz{QStringLiteral("O inregistrare folosita de document a fost stearsa intre timp de pe alt "
                                    "calculator!") +
                         nuS + QStringLiteral(": verificati datele si incercati din nou."),
                     mesaje::Icon::Critic};
    if (*it != Referinta::Produs || !d) return refuzReferinta(*it, nuS);
    for (int i = 0; i < d->linii.size(); ++i) {
        const compus::Linie& l = d->linii.at(i);
        if (l.idProdus > 0 &&
            !bd::scalar(db, QStringLiteral("select 1 from produse where id=?"), {l.idProdus}).isValid())
            return refuzProdusSters(l, i, nuS);
    }
    // every product still there: the lot's (or stock row's) insert met another desk's change of a product, committed
    // since this view began or holding the product's row (the engine ends that wait with the key's words), not a
    // delete: the registration runs again (produsSchimbatIntreTimp), as for the line's key
    return std::nullopt;
}

// A line of the stored document being modified or reversed whose product another desk deleted since it was loaded:
// that delete left the stored line its name and code, naming no product, and the line is written so again.
bool dinDocumentulIncarcat(QSqlDatabase db, const DocumentCompus& d, const QString& cod) {
    return d.incarcat.id > 0 &&
           bd::scalar(db,
                      QStringLiteral("select first 1 1 from facturiproduse where idfactura=? and codprodus=? and "
                                     "idprodus is null"),
                      {d.incarcat.id, cod})
               .isValid();
}

// The catalogue product of each line, read in this view without taking its row: each line is stored with its
// product's id beside the code, and the key fk_fproduse_produs (the product's id and code) keeps that pair for every
// road. A code change or delete committed since this view began, or not committed yet (the insert waits for it), fails
// the line's insert and the registration runs again in a new view (`produsSchimbatIntreTimp`); a code change that
// meets a line not committed yet waits for it, within its bound, and runs again itself. A registration that finds the
// change's mark waits for the change, within its own bound (asteaptaSchimbareaProduselor). So registrations naming one
// product never wait for each other, only for a change of it. A line chosen from the catalogue names that product with
// its current code while it exists, whichever product holds the line's old code now; one whose product is gone is
// refused
// (`refuzat`, its index), unless it is a line of the loaded document (`dinDocumentulIncarcat`). A line typed by its
// code alone names the product of that code, if any.
struct ProduseLinii {
    QList<QString> coduri;
    QList<QVariant> idProduse;  // NULL: the code names no catalogue product
    int refuzat = -1;
};
ProduseLinii produseLinii(QSqlDatabase db, const DocumentCompus& d) {
    ProduseLinii r;
    const QVariant niciunul(QMetaType(QMetaType::Int));
    QHash<QString, QVariant> dupaCod;
    QHash<int, std::optional<QString>> dupaId;
    r.coduri.reserve(d.linii.size());
    r.idProduse.reserve(d.linii.size());
    for (int i = 0; i < d.linii.size(); ++i) {
        const compus::Linie& l = d.linii.at(i);
        QString cod = l.cod;
        QVariant id = niciunul;
        if (!cod.isEmpty() && l.idProdus > 0) {
            if (!dupaId.contains(l.idProdus)) {
                bd::Interogare q(db, QStringLiteral("select cod from produse where id=?"), {l.idProdus});
                dupaId.insert(l.idProdus,
                              q.next() ? std::optional<QString>(q.text(QStringLiteral("cod"))) : std::nullopt);
            }
            const std::optional<QString>& curent = dupaId.value(l.idProdus);
            if (curent) {
                cod = *curent;  // a product whose code was emptied: the line keeps no code naming another
                if (!cod.isEmpty()) id = l.idProdus;
            } else if (!dinDocumentulIncarcat(db, d, cod)) {
                r.refuzat = i;
                return r;
            }
        } else if (!cod.isEmpty()) {
            if (!dupaCod.contains(cod)) {
                bd::Interogare q(db, QStringLiteral("select first 1 id from produse where cod=? order by id"), {cod});
                dupaCod.insert(cod, q.next() ? QVariant(int(q.intreg(QStringLiteral("id")))) : niciunul);
            }
            id = dupaCod.value(cod);
        }
        r.coduri.append(cod);
        r.idProduse.append(id);
    }
    return r;
}

// A code change or delete of a line's product under way on a desk (its mark, read in this view without taking a
// row): the try ends here and the bounded write waits for that change's end out of any transaction, shown and
// bounded as a held row is, then runs it again in a view that sees what the change left (the product's new code, or
// the product gone); cut at its bound, it says a product of the document is being changed on another computer.
// Registrations begun before the mark meet the change at the line's key instead.
void asteaptaSchimbareaProduselor(QSqlDatabase db, const DocumentCompus& d, const ProduseLinii& produse) {
    const QSet<int> inSchimbare = modProduse::produseInSchimbare(db);
    if (inSchimbare.isEmpty()) return;
    QSet<int> ale;
    for (int i = 0; i < d.linii.size(); ++i) {
        if (d.linii.at(i).idProdus > 0) ale.insert(d.linii.at(i).idProdus);
        if (!produse.idProduse.at(i).isNull()) ale.insert(produse.idProduse.at(i).toInt());
    }
    if (!ale.intersects(inSchimbare)) return;
    throw bd::SchimbareInCurs(QStringLiteral("un produs al documentului este modificat pe alt calculator"),
                              QStringLiteral("Un produs al documentului este modificat chiar acum pe alt calculator."),
                              QStringLiteral("dupa ce se incheie modificarea produsului"),
                              [db, ale] { return !modProduse::produseInSchimbare(db).intersects(ale); });
}

// The reversed invoice: the recorded id; else, for a loaded reversal, idOriginalFaraLegatura; else the origin's own
// series, number and year.
int idOrigine(QSqlDatabase db, const DocumentCompus& d) {
    const compus::Origine& o = d.incarcat.origine;
    if (o.idProvenienta > 0) return o.idProvenienta;
    if (!o.are()) return 0;
    if (d.incarcat.stornoCuOrigine && d.incarcat.id > 0)
        return modFacturi::idOriginalFaraLegatura(d.idFurnizor, o.serie, o.numar, o.data, d.incarcat.id, db);
    return modFacturi::getIdDocument(o.serie, o.numar, o.data.year(), d.idFurnizor, db);
}

void scrieLoturi(QSqlDatabase db, int idFactura, const QList<modStoc::LotStoc>& loturi) {
    for (const modStoc::LotStoc& lot : loturi)
        bd::executa(
            db,
            QStringLiteral("insert into facturiprodusestoc(id,idfactura,idprodus,cantitate,pretachizitie,pretstoc) "
                           "values(gen_id(gen_facturiprodusestoc_id,1),?,?,?,?,?)"),
            {idFactura, lot.produs.id, modGeneral::rotunjeste(lot.cantitate, 6),
             modGeneral::rotunjeste(lot.pretAchizitie, 6), modGeneral::rotunjeste(lot.pretStoc, 6)});
}

QString insertNumit(const QString& tabel, const QList<Coloana>& coloane, bool cuId) {
    QStringList nume, semne;
    for (const Coloana& c : coloane) {
        nume << QString::fromLatin1(c.nume);
        semne << QStringLiteral("?");
    }
    return QStringLiteral("insert into ") + tabel + u'(' + nume.join(u',') + QStringLiteral(") values(") +
           semne.join(u',') + u')' + (cuId ? QStringLiteral(" returning id") : QString());
}

QVariantList valoriNumite(const QList<Coloana>& coloane) {
    QVariantList v;
    v.reserve(coloane.size());
    for (const Coloana& c : coloane) v.append(c.valoare);
    return v;
}

}  // namespace

QList<Coloana> coloaneFactura(const DocumentCompus& d, int tipDocument, bool cuTva, double incasat,
                              const QVariant& idDelegat, int idProvenienta) {
    const bool aviz = tipDocument == CodTipAct::Aviz;
    const compus::Origine& origine = d.incarcat.origine;
    const bool cuProvenienta = origine.are();
    const compus::Totaluri total = compus::totaluri(d);
    const QVariant faraData(QMetaType(QMetaType::QDate));
    QList<Coloana> r{
        {"idimport", d.idImport == 0 ? QVariant(0) : QVariant(d.idImport)},
        {"penalizari", modGeneral::rotunjeste(d.penalizare, 4)},
        {"aretva", cuTva ? 1 : 0},
        {"incasat", bani(incasat)},
        {"alteinfo", txt(textAlteInfo(d, tipDocument))},
        {"avizfacturat", 0},
        {"tip", tipDocument},
        {"idclient", d.idClient > 0 ? QVariant(d.idClient) : nul()},
        {"idfurnizor", d.idFurnizor},
        {"cotatva", std::isnan(d.cotaTva) ? 0.0 : modGeneral::rotunjeste(d.cotaTva, 2)},
        {"totalvaloare", bani(total.valoare)},
        {"totaltva", aviz ? 0.0 : bani(total.tva)},
        {"iddelegat", idDelegat},
        {"discountprocent", modGeneral::rotunjeste(d.discountProcent, 2)},
        {"discountvaloare", bani(total.discountValoare)},
        {"discounttva", aviz ? 0.0 : bani(total.discountTva)},
        {"anulat", d.anulat ? 1 : 0},
        {"idmoneda", d.idMoneda > 0 ? QVariant(d.idMoneda) : nul()},
        {"curs", modGeneral::rotunjeste(d.curs, 6)},  // as the document carries it, to the column's six decimals
        {"nrprovenienta", cuProvenienta ? QVariant(origine.numar) : nul()},
        {"dataprovenienta", cuProvenienta ? dataSql(origine.data) : faraData},
        {"idgestiune", d.idGestiune >= 0 ? QVariant(d.idGestiune) : nul()},
        {"precizie", d.precizie},
        {"idprovenienta", idProvenienta > 0 ? QVariant(idProvenienta) : nul()},
    };
    for (const compus::ColoanaAntet& c : compus::coloaneAntet) {
        QVariant v = std::visit([&](auto camp) { return valoareScrisa(d.*camp); }, c.camp);
        if (c.tabelReferit && v.toInt() <= 0) v = nul();  // 0 names no row
        r.append({c.coloana, v});
    }
    return r;
}

QList<Coloana> coloaneLinie(const DocumentCompus& d, const compus::Linie& l, int idFactura, int nrcrt, bool cuTva) {
    return {
        {"idfactura", idFactura},
        {"nrcrt", nrcrt},
        {"produsdenumire", txt(l.produs)},
        {"codprodus", txt(l.cod)},
        {"tipprodus", l.tipProdus},
        {"produsum", txt(l.um)},
        {"cantitate", modGeneral::rotunjeste(l.cantitate, 6)},
        {"pret", modGeneral::rotunjeste(l.pret, d.precizie)},
        {"tva", modGeneral::rotunjeste(l.tva, d.precizie)},
        {"cotatva", cuTva ? modGeneral::rotunjeste(l.cotaTva, 2) : 0.0},
        {"idexplicatietva", l.idExplicatie > 0 ? QVariant(l.idExplicatie) : nul()},
        {"idimport", d.idImport != 0 ? QVariant(d.idImport) : QVariant(QMetaType(QMetaType::LongLong))},
    };
}
Scriere scrieDocument(const DocumentCompus& d, const OptiuniScriere& o, QSqlDatabase db) {
    const int tipDocument = o.tipCopiat > 0 ? o.tipCopiat : compus::codStocat(d);
    const QString serie = d.serie;
    const compus::FamilieNumerotare familie = compus::familieNumerotare(tipDocument);
    const int idFactCrt = d.incarcat.id;
    const bool cuTva = idFactCrt < 1 ? d.firmaPlatitoare : modFacturi::esteCuTVA(idFactCrt, db);
    const bool stornoCuOrigine = d.incarcat.stornoCuOrigine;
    const bool stornare = d.mod == Mod::Stornare || stornoCuOrigine;
    const bool cuStoc = o.cuStoc && !d.incarcat.dinAvize && !d.bonFiscal() && areStoc(tipDocument) && d.idGestiune >= 0;

    const auto scrieIn = [&](int incercare) -> Scriere {
        Scriere r;
        r.incercari = incercare;
        bd::Tranzactie t(db);
        if (const auto scrisa = scriereConfirmata(o.cheie, db)) {
            r.stare = Scriere::DejaScris;
            r.idFactura = scrisa->idFactura;
            r.inainte = *scrisa;
            return r;
        }
        // a document another desk replaced is told as such, whoever holds its lock now (nobody, once that desk
        // saved and let it go): only a load of the new one can go on from there
        if (documentInlocuit(db, d)) {
            r.stare = Scriere::DocumentInlocuit;
            return r;
        }
        if (refuzatPeRandulTinut(db, d, r)) return r;
        if (const auto mesaj = blocarePierduta(db, d)) {
            r.stare = Scriere::BlocareExpirata;
            r.mesajBlocare = *mesaj;
            return r;
        }
        if (d.mod == Mod::Modificare && alocariNoi(db, d)) {
            r.stare = Scriere::IncasataIntreTimp;
            return r;
        }
        if (const auto refuz = referintaStearsa(db, d, familie)) {
            r.stare = Scriere::ReferintaStearsa;
            r.refuz = *refuz;
            return r;
        }
        const ProduseLinii produse = produseLinii(db, d);
        if (produse.refuzat >= 0) {
            r.stare = Scriere::ReferintaStearsa;
            r.refuz = refuzProdusSters(d.linii.at(produse.refuzat), produse.refuzat, nuSaInregistrat);
            return r;
        }
        asteaptaSchimbareaProduselor(db, d, produse);
        {
            // the key of the unique index ux_facturi_numar, so the lookup is one index probe; a fiscal
            // receipt (no series) by its own kind and year
            QString sql;
            QVariantList valori;
            if (familie == compus::FamilieNumerotare::BonFiscal) {
                sql = QStringLiteral("select first 1 data from facturi where ") + numerotare::conditie(familie) +
                      QStringLiteral(" and idfurnizor=? and extract(year from data)=? and numar=?");
                valori = {d.idFurnizor, d.data.year(), d.numar};
            } else if (familie != compus::FamilieNumerotare::Niciuna) {
                sql = QStringLiteral("select first 1 data from facturi where (") + compus::sqlFamilieNumerotare() +
                      QStringLiteral(
                          " || '|' || idfurnizor || '|' || nullif(serie, '') || '|' || "
                          "extract(year from data) || '|' || numar) = ?");
                valori = {QStringLiteral("%1|%2|%3|%4|%5")
                              .arg(int(familie))
                              .arg(d.idFurnizor)
                              .arg(serie)
                              .arg(d.data.year())
                              .arg(d.numar)};
            }
            if (!sql.isEmpty()) {
                if (d.mod == Mod::Modificare) {
                    sql += QStringLiteral(" and id<>?");  // the document itself is replaced
                    valori.append(idFactCrt);
                }
                bd::Interogare q(db, sql, valori);
                if (q.next()) {
                    r.stare = Scriere::NumarExistent;
                    r.dataExistenta = q.valoare(0).toDate();
                    return r;
                }
            }
        }
        // the same document stored shortly before, by this desk or another, after every refusal of its own: under
        // the numbering's lock, so two desks sending it at once meet here one after the other
        if (!o.dublaAcceptata)
            if (const auto aceeasi = scrisaCuAmprenta(o.amprenta, db)) {
                r.stare = Scriere::Dublura;
                r.idFactura = aceeasi->idFactura;
                r.inainte = *aceeasi;
                return r;
            }
        // the firm's proforma counter never goes down: raised in the numbering row this registration holds, never on
        // the firm's row, which every desk of the firm would meet (modFurnizori::nrMaxProforma)
        if (tipDocument == CodTipAct::Proforma && familie == compus::FamilieNumerotare::Proforma)
            bd::executa(db,
                        QStringLiteral("update numerotare set nrmaxim=? where idfurnizor=? and familie=? and serie=? "
                                       "and coalesce(nrmaxim,0)<?"),
                        {d.numar, d.idFurnizor, int(familie), serie, d.numar});

        double incasat = 0;
        bool penalizare = false;
        modFacturiPeriodice::Memorat periodic;
        int idProvenienta = 0;
        if (d.mod == Mod::Modificare) {
            if (!stornoCuOrigine) incasat = modFacturi::getIncasat(idFactCrt, db);
            periodic = modFacturiPeriodice::memoreaza(db, idFactCrt);
            penalizare =
                bd::scalar(db, QStringLiteral("select first 1 1 from facturipenalizari where idfactura=?"), {idFactCrt})
                    .isValid();
            const QVariant provenienta =
                bd::scalar(db, QStringLiteral("select idprovenienta from facturi where id=?"), {idFactCrt});
            if (provenienta.isValid() && !provenienta.isNull()) idProvenienta = provenienta.toInt();
            modFacturi::stergeDocument(idFactCrt, periodic.are ? periodic.id : -1, db);
        }
        const double total = bani(compus::totaluri(d).dePlata);
        if (total < 0) incasat = total;
        if (stornare) {
            incasat = total;
            const int origine = idOrigine(db, d);
            if (stornoCuOrigine) {
                if (total > 0) {
                    r.stare = Scriere::StornoPozitiv;
                    return r;
                }
                if (bani(std::fabs(total) + modFacturi::getIncasat(origine, db) + d.incarcat.totalInitial) >
                    modFacturi::getTotalDocument(origine, db)) {
                    r.stare = Scriere::StornoPreaMare;
                    return r;
                }
                schimbaIncasat(origine, d.incarcat.totalInitial, db);
            }
            const int invers = stornoCuOrigine ? origine : idFactCrt;
            schimbaIncasat(invers, std::fabs(total), db);
            if (invers > 0) idProvenienta = invers;
        }
        if (o.platitCuBon || o.incasatIntegral) incasat = bani(total);

        // stock: what a modification or reversal consumed goes back first, then the new lots
        QList<modStoc::LotStoc> loturi;
        if (!o.cuStoc) loturi = o.loturiGata;
        if (cuStoc) {
            const QList<modStoc::LinieStoc> linii = o.stocDeAlocat ? *o.stocDeAlocat : colecteazaLiniiStoc(d);
            const bool redaInitial = d.mod == Mod::Modificare || d.automat;
            if (redaInitial && !d.incarcat.loturi.isEmpty()) {
                // given back, then taken: the rows of both passes held first, in the movements' one order
                if (d.mod != Mod::Stornare && !linii.isEmpty()) {
                    QList<int> produse;
                    for (const modStoc::LotStoc& lot : d.incarcat.loturi) produse.append(lot.produs.id);
                    for (const modStoc::LinieStoc& l : linii) produse.append(l.idProdus);
                    modStoc::tineLoturi(produse, d.idGestiune, db);
                }
                QList<modStoc::LotStoc> inapoi = d.incarcat.loturi;
                modStoc::aplicaMiscareStoc(inapoi, d.idGestiune, false, db);
            }
            if (d.mod == Mod::Stornare) {
                QList<modStoc::LotStoc> folosite = d.incarcat.loturi;
                if (!d.automat && !linii.isEmpty()) modStoc::reintroduceInStoc(folosite, linii, d.idGestiune, db);
                for (modStoc::LotStoc lot : folosite) {
                    lot.cantitate = -std::fabs(lot.cantitate);
                    loturi.append(lot);
                }
            } else if (!linii.isEmpty()) {
                double disponibil = 0;
                const QString lipsa = modStoc::verificaStocInsuficient(linii, disponibil, db);
                if (!lipsa.isEmpty()) {
                    r.stare = Scriere::StocInsuficient;
                    r.mesajStoc = mesajStocInsuficient(lipsa);
                    return r;
                }
                try {
                    modStoc::alocaLoturi(linii, loturi, o.alegere.produse, db);
                } catch (const modStoc::EroareStoc& e) {
                    r.stare = Scriere::StocInsuficient;
                    r.mesajStoc = e.descriere;
                    return r;
                }
                modStoc::concateneazaLoturi(o.alegere.loturi, loturi);
            }
        }

        const QVariant idDelegat = scrieDelegat(db, d, o.cuDelegatNou);
        const QList<Coloana> coloane = coloaneFactura(d, tipDocument, cuTva, incasat, idDelegat, idProvenienta);
        const int idFactura =
            int(bd::insereaza(db, insertNumit(QStringLiteral("facturi"), coloane, true), valoriNumite(coloane)));

        QString sqlLinie;  // the same columns every line: its text made once
        for (int i = 0; i < d.linii.size(); ++i) {
            compus::Linie l = d.linii.at(i);
            l.cod = produse.coduri.at(i);
            QList<Coloana> linie = coloaneLinie(d, l, idFactura, i + 1, cuTva);
            linie.append({"idprodus", produse.idProduse.at(i)});
            if (sqlLinie.isEmpty()) sqlLinie = insertNumit(QStringLiteral("facturiproduse"), linie, false);
            bd::executa(db, sqlLinie, valoriNumite(linie));
        }

        scrieLoturi(db, idFactura, loturi);
        // a reversal's stock moved above; a lot of a negative quantity goes back in
        if (cuStoc && d.mod != Mod::Stornare && !loturi.isEmpty()) {
            QList<modStoc::LotStoc> miscare = loturi;
            modStoc::aplicaMiscareStoc(miscare, d.idGestiune, true, db);
        }
        if (o.sablonCopiat)
            modFacturiPeriodice::restaureaza(db, *o.sablonCopiat, idFactura, nullptr, 0);
        else if (d.periodic() || d.mod == Mod::Modificare)
            scriePlanificare(db, d, periodic, idFactura);
        if (penalizare || o.cuPenalizare)
            bd::executa(db,
                        QStringLiteral(
                            "insert into facturipenalizari(id,idfactura) values(gen_id(gen_facturipenalizari_id,1),?)"),
                        {idFactura});
        if (d.incarcat.dinAvize) {
            if (const auto luat = modFacturi::marcheazaAvizeFacturate(d.incarcat.avize, idFactura, db)) {
                r.stare = Scriere::AvizFacturat;
                r.refuz = {mesajAvizFacturat(*luat, db), mesaje::Icon::Critic};
                return r;
            }
            if (const auto deAltcineva = avizInModificare(db, d.incarcat.avize)) {
                r.stare = Scriere::AvizFacturat;
                r.refuz = {*deAltcineva, mesaje::Icon::Critic};
                return r;
            }
        }
        if (o.platitCuBon) {
            const qlonglong idPlata =
                bd::insereaza(db,
                              QStringLiteral("insert into plati(id,numar,data,suma,document,idfurnizor,idmoneda) "
                                             "values(gen_id(gen_plati_id,1),?,?,?,?,?,?) returning id"),
                              {QString::number(d.numarBon), dataSql(d.data), bani(total), CodDocumentPlata::BonFiscal,
                               d.idFurnizor, d.idMoneda});
            bd::executa(db,
                        QStringLiteral("insert into platifacturi(id,idplata,idfactura,suma) "
                                       "values(gen_id(gen_platifacturi_id,1),?,?,?)"),
                        {idPlata, idFactura, bani(total)});
        }
        jurnalizeaza(db, o.cheie, {idFactura, 0, 0, serie, QString::number(d.numar)}, o.amprenta);
        t.commit();
        r.idFactura = idFactura;
        return r;
    };
    // inside the caller's transaction a conflict is the caller's to handle
    if (bd::tranzactieDeschisa(db)) return scrieIn(1);
    // a row it names deleted on another desk meanwhile: its foreign key's refusal (the transaction rolled back), its
    // box; nothing stored, no number spent. A product's key met while the product is still there (changed meanwhile,
    // or its row held by that change: produsSchimbatIntreTimp) runs again.
    const auto scrie = [&](int incercare) -> Scriere {
        try {
            return scrieIn(incercare);
        } catch (const EroareBd& e) {
            const auto k = bd::cheieStraina(e);
            const auto refuz = k ? refuzCheie(db, *k, &d, nuSaInregistrat) : std::nullopt;
            if (!refuz) throw;
            Scriere r;
            r.incercari = incercare;
            r.stare = Scriere::ReferintaStearsa;
            r.refuz = *refuz;
            return r;
        }
    };
    return cuReincercare(scrie);
}

std::optional<Refuz> refuzReferintaStearsa(QSqlDatabase db, const std::exception& e, const DocumentCompus& d) {
    const auto k = bd::cheieStraina(e);
    return k ? refuzCheie(db, *k, &d, nuSaInregistrat) : std::nullopt;
}

Conversie scrieConversieProforma(int idFactura, int idFurnizor, const QString& serie, const QDate& data,
                                 const std::function<QString(const QString&)>& alteInfo, const QString& cheie) {
    QSqlDatabase db = bd::conexiune();  // the stock helpers work on the program's connection
    const auto scrie = [&](int) -> Conversie {
        Conversie r;
        bd::Tranzactie t(db);
        if (const auto scrisa = scriereConfirmata(cheie, db)) {
            r.stare = Conversie::DejaScris;
            r.inainte = *scrisa;
            return r;
        }
        blocheazaNumerotare(db, idFurnizor, int(compus::FamilieNumerotare::Factura), serie);
        // the series' delete and rename take the numbering row first: read after it, as the registration reads it
        if (!serieExistenta(db, idFurnizor, serie, compus::FamilieNumerotare::Factura, 0)) {
            r.stare = Conversie::SerieStearsa;
            r.mesajSerie =
                mesajSerieStearsa(serie, nuSaInregistrat, QStringLiteral("alegeti seria documentului din nou"));
            return r;
        }
        QVariant numarProforma, dataProforma, text, gestiune;
        {
            bd::Interogare q(db,
                             QStringLiteral("select numar,data,alteinfo,idgestiune,coalesce(anulat,0) as anulat from "
                                            "facturi where id=? and tip=? and idfurnizor=?"),
                             {idFactura, CodTipAct::Proforma, idFurnizor});
            if (!q.next()) {
                r.stare = Conversie::NuMaiEsteProforma;
                return r;
            }
            // cancelled on another workstation since the list showed it
            if (q.intreg(QStringLiteral("anulat")) != 0) {
                r.stare = Conversie::Anulata;
                return r;
            }
            numarProforma = q.valoare(0);
            dataProforma = q.valoare(1);
            text = q.valoare(2);
            gestiune = q.valoare(3);
        }
        r.numar = modFurnizori::getNumarUrmator(idFurnizor, compus::FamilieNumerotare::Factura, serie, data);
        // the claim: a second conversion (another window or workstation) finds no proforma left
        const int n = bd::executa(
            db,
            QStringLiteral("update facturi set serie=?, tip=?, nrprovenienta=?, dataprovenienta=?, data=?, numar=?, "
                           "alteinfo=? where id=? and tip=? and coalesce(anulat,0)=0"),
            {serie, CodTipAct::FacturaDinProforma, numarProforma, dataProforma, dataSql(data), r.numar,
             txt(alteInfo(text.isNull() ? QString() : text.toString())), idFactura, CodTipAct::Proforma});
        if (n != 1)
            // the row was read a proforma above, in this transaction: a claim that takes nothing met it held by
            // another transaction (a live one, or an attempt cut off that the server has not undone yet), not gone.
            // A conflict: the conversion starts again and reads the row anew, and only a row really converted,
            // cancelled or deleted is told so.
            throw EroareBd(-913, mesajProformaOcupata(), QStringLiteral("conversie proforma"));
        if (!gestiune.isNull()) {
            const int idGestiune = gestiune.toInt();
            const QList<modStoc::LinieStoc> linii = modStoc::getLiniiStocFactura(idFactura);
            QList<modStoc::LotStoc> loturi;
            if (!linii.isEmpty()) {
                double disponibil = 0;
                const QString lipsa = modStoc::verificaStocInsuficient(linii, disponibil);
                if (!lipsa.isEmpty()) {
                    r.stare = Conversie::StocInsuficient;
                    r.mesajStoc = mesajStocInsuficient(lipsa);
                    return r;
                }
                try {
                    modStoc::alocaLoturi(linii, loturi);
                } catch (const modStoc::EroareStoc& e) {
                    r.stare = Conversie::StocInsuficient;
                    r.mesajStoc = e.descriere;
                    return r;
                }
            }
            scrieLoturi(db, idFactura, loturi);
            if (!loturi.isEmpty()) {
                QList<modStoc::LotStoc> miscare = loturi;
                modStoc::aplicaMiscareStoc(miscare, idGestiune, true);
            }
        }
        jurnalizeaza(db, cheie, {idFactura, 0, 0, serie, QString::number(r.numar)});
        t.commit();
        return r;
    };
    if (bd::tranzactieDeschisa(db)) return scrie(1);
    try {
        return cuReincercare(scrie);
    } catch (const EroareBd& e) {
        // still held after every new attempt: busy, to be tried again, never gone
        if (!esteConflict(e)) throw;
        throw EroareBd(e.numar, mesajProformaOcupata(), e.sql);
    }
}

int getNumarChitantaUrmator(int an, int idFurnizor, QSqlDatabase db) {
    const QString serie = modFacturi::getSerieCurenta(QStringLiteral("chitante"), idFurnizor, db);
    // numbering goes on into a new year until the firm's first receipt of that year
    bool anLarg = false;
    if (!tabelsetari::ResetareNumerotare.da())
        anLarg = !bd::scalar(db,
                             QStringLiteral("select first 1 1 from chitante where idfurnizor=? and "
                                            "extract(year from data)=?"),
                             {idFurnizor, an})
                      .isValid();
    const QString sql =
        QStringLiteral("select max(numar) from chitante where idfurnizor=? and serie=? and extract(year from data)") +
        (anLarg ? QStringLiteral(">=?") : QStringLiteral("=?"));
    const QVariant max = bd::scalar(db, sql, {idFurnizor, serie, anLarg ? an - 1 : an});
    if (!max.isValid() || max.isNull()) return 1;
    const qlonglong m = max.toLongLong();
    return m >= 2147483647LL ? 1 : int(m + 1);
}

namespace {
// what a collection's refusal says was not stored
QString nuIncasare(const Incasare& inc) {
    return inc.cuChitanta ? QStringLiteral(" Chitanta nu a fost inregistrata")
                          : QStringLiteral(" Incasarea nu a fost inregistrata");
}
}  // namespace

ScriereIncasare scrieIncasare(const Incasare& inc, QSqlDatabase db) {
    const auto scrieIn = [&](int) {
        ScriereIncasare r;
        bd::Tranzactie t(db);
        if (const auto scrisa = scriereConfirmata(inc.cheie, db)) {
            r.stare = ScriereIncasare::DejaScris;
            r.idChitanta = scrisa->idChitanta;
            r.idPlata = scrisa->idPlata;
            r.serie = scrisa->serie;
            r.numarChitanta = inc.cuChitanta ? scrisa->numar.toInt() : 0;
            r.inainte = *scrisa;
            return r;
        }
        // a currency the operator chose that its window no longer found (deleted on another desk): never "none"
        if (inc.idMoneda < 0) {
            r.stare = ScriereIncasare::ReferintaStearsa;
            r.refuz = refuzReferinta(Referinta::Moneda, nuIncasare(inc));
            return r;
        }
        const QVariant data = dataSql(inc.data);
        if (inc.cuChitanta) {
            r.serie = inc.serie.isEmpty() ? modFacturi::getSerieCurenta(QStringLiteral("chitante"), inc.idFurnizor, db)
                                          : inc.serie;
            blocheazaNumerotare(db, inc.idFurnizor, CodTipSerie::Chitante, r.serie);
            // the series' rename and delete take the numbering row first: read after it, as a document's registration
            // reads its series; the roads hand over the series they read before their questions
            if (!r.serie.isEmpty() && !serieChitanteExistenta(db, inc.idFurnizor, r.serie)) {
                r.stare = ScriereIncasare::ReferintaStearsa;
                r.refuz = Refuz{mesajSerieStearsa(r.serie, nuIncasare(inc),
                                                  QStringLiteral("incercati din nou (chitanta primeste seria curenta "
                                                                 "a furnizorului)")),
                                mesaje::Icon::Critic};
                return r;
            }
            r.numarChitanta = inc.numarChitanta > 0 ? inc.numarChitanta
                                                    : getNumarChitantaUrmator(inc.data.year(), inc.idFurnizor, db);
            // cancelled receipts keep their numbers
            const QVariant existenta =
                bd::scalar(db,
                           QStringLiteral("select first 1 data from chitante where idfurnizor=? and serie=? and "
                                          "numar=? and extract(year from data)=?"),
                           {inc.idFurnizor, r.serie, r.numarChitanta, inc.data.year()});
            if (existenta.isValid()) {
                r.stare = ScriereIncasare::NumarExistent;
                r.dataExistenta = existenta.toDate();
                return r;
            }
        }
        if (inc.verificaInTranzactie) inc.verificaInTranzactie(db);
        if (inc.cuPlata && inc.faraDepasireRest) {
            for (const Incasare::Alocare& a : inc.alocari) {
                // the row stays locked until the end: nobody collects it meanwhile
                const QString sql = QStringLiteral(
                    "select totalvaloare+totaltva+discountvaloare+discounttva-incasat as rest,anulat from facturi "
                    "where id=? with lock");
                bd::Interogare q(db, sql, {a.idFactura});
                // the row is locked as it is fetched: another workstation's change of it throws there, and the
                // transaction starts again to read what that change left
                if (!q.next()) {
                    r.stare = ScriereIncasare::FacturaLipsa;
                    r.idFactura = a.idFactura;
                    return r;
                }
                // cancelled after the window listed it
                if (q.intreg(QStringLiteral("anulat")) != 0) {
                    r.stare = ScriereIncasare::FacturaAnulata;
                    r.idFactura = a.idFactura;
                    return r;
                }
                const double rest = bani(q.numar(QStringLiteral("rest")));
                // a negative allocation (typed by hand) gives back, it never goes beyond the remainder
                if (bani(a.suma) > 0 && bani(a.suma) > rest + 0.001) {
                    r.stare = ScriereIncasare::PesteRest;
                    r.idFactura = a.idFactura;
                    r.rest = rest;
                    return r;
                }
            }
        }
        // the same collection stored shortly before, after every refusal of its own. The row of its identity is written
        // first and held to the end: a desk that stored it after this transaction's view began changed or inserted that
        // row, so this write meets a conflict and runs again in a view that sees it; one storing it now waits here
        if (inc.aceeasi) {
            bd::executa(
                db,
                QStringLiteral("update or insert into amprenteincasari(amprenta,data) values(?,current_timestamp) "
                               "matching (amprenta)"),
                {QString::fromLatin1(inc.amprenta.toHex())});
            if (!inc.dublaAcceptata)
                if (const auto aceeasi = inc.aceeasi(db)) {
                    r.stare = ScriereIncasare::Dublura;
                    r.inainte = aceeasi->scriere;
                    r.cuprins = aceeasi->cuprins;
                    return r;
                }
        }
        if (inc.cuPlata)
            r.idPlata = int(bd::insereaza(
                db,
                QStringLiteral("insert into plati(id,numar,data,suma,document,idfurnizor,idmoneda,idclient) "
                               "values(gen_id(gen_plati_id,1),?,?,?,?,?,?,?) returning id"),
                {inc.cuChitanta ? QString::number(r.numarChitanta) : txt(inc.numarPlata), data, bani(inc.suma),
                 inc.document, inc.idFurnizor, inc.idMoneda > 0 ? QVariant(inc.idMoneda) : nul(),
                 inc.idClient > 0 ? QVariant(inc.idClient) : nul()}));
        if (inc.cuChitanta)
            r.idChitanta = int(bd::insereaza(
                db,
                QStringLiteral("insert into chitante(idclient,numar,data,dela,adresa,suma,reprezentand,idfurnizor,"
                               "anulat,idmoneda,serie,idplata) values(?,?,?,?,?,?,?,?,0,?,?,?) returning id"),
                {inc.idClient > 0 ? QVariant(inc.idClient) : nul(), r.numarChitanta, data, txt(inc.dela),
                 txt(inc.adresa), bani(inc.suma), txt(inc.reprezentand), inc.idFurnizor,
                 inc.idMoneda > 0 ? QVariant(inc.idMoneda) : nul(), txt(r.serie),
                 r.idPlata > 0 ? QVariant(r.idPlata) : nul()}));
        for (const Incasare::Alocare& a : inc.alocari) {
            if (inc.cuChitanta)
                bd::executa(db, QStringLiteral("insert into chitantefacturi(idfactura,idchitanta) values(?,?)"),
                            {a.idFactura, r.idChitanta});
            if (!inc.cuPlata) continue;
            bd::executa(db,
                        QStringLiteral("insert into platifacturi(id,idplata,idfactura,suma) "
                                       "values(gen_id(gen_platifacturi_id,1),?,?,?)"),
                        {r.idPlata, a.idFactura, bani(a.suma)});
            schimbaIncasat(a.idFactura, a.suma, db);
        }
        jurnalizeaza(db, inc.cheie,
                     {0, r.idChitanta, r.idPlata, r.serie,
                      inc.cuChitanta ? QString::number(r.numarChitanta) : inc.numarPlata.trimmed()},
                     inc.amprenta);
        t.commit();
        return r;
    };
    if (bd::tranzactieDeschisa(db)) return scrieIn(1);
    // the client or currency deleted on another desk meanwhile: its foreign key's refusal, its box; nothing stored
    const auto scrie = [&](int incercare) {
        try {
            return scrieIn(incercare);
        } catch (const EroareBd& e) {
            const auto k = bd::cheieStraina(e);
            const auto refuz = k ? refuzCheie(db, *k, nullptr, nuIncasare(inc)) : std::nullopt;
            if (!refuz) throw;
            ScriereIncasare r;
            r.stare = ScriereIncasare::ReferintaStearsa;
            r.refuz = *refuz;
            return r;
        }
    };
    return cuReincercare(scrie);
}

Chitanta genereazaChitantaFactura(const DocumentCompus& d, int idFactura, double suma, QSqlDatabase db) {
    Incasare inc;
    inc.idFurnizor = d.idFurnizor;
    inc.data = d.data;
    inc.idMoneda = d.idMoneda;
    inc.suma = suma;
    inc.alocari = {{idFactura, suma}};
    inc.idClient = d.idClient;
    inc.dela = d.numeClient;
    const QVariant sediu = bd::scalar(db, QStringLiteral("select sediu from clienti where id=?"), {d.idClient});
    inc.adresa = sediu.isValid() && !sediu.isNull() ? sediu.toString() : QString();
    inc.reprezentand = QStringLiteral("contravaloarea facturii seria ") + d.serie.trimmed() + QStringLiteral(" nr ") +
                       QString::number(d.numar) + QStringLiteral(" din ") + textData(d.data);
    // the number is taken under the numbering row: a number another workstation took meanwhile moves on; rows another
    // transaction holds are waited for a bounded time, and a cut rises with nothing stored
    std::optional<Chitanta> c;
    bd::scrieLimitat(
        [&] {
            for (int i = 0; i < 1000 && !c; ++i) {
                const ScriereIncasare s = scrieIncasare(inc, db);
                if (s.stare == ScriereIncasare::Scris) c = Chitanta{s.idChitanta, s.numarChitanta, s.serie};
                if (s.stare != ScriereIncasare::NumarExistent) break;
                inc.numarChitanta = s.numarChitanta + 1;
            }
        },
        db);
    if (!c) throw Eroare(0, QStringLiteral("Nu s-a putut numerota chitanta"));
    return *c;
}

Rezultat inregistreaza(const DocumentCompus& d, const Optiuni& o) {
    using mesaje::Icon;
    Rezultat r;
    const auto refuza = [&](const QString& mesaj, Icon icon, Camp camp = Camp::Niciunul, int linie = -1) {
        mesaje::arata(mesaj, mesaje::Butoane::Ok, icon);
        r.stare = Rezultat::Refuzat;
        r.camp = camp;
        r.linie = linie;
        return r;
    };
    const int tipDocument = compus::codStocat(d);
    scriere::Cheie cheie(d.cheieScriere.isEmpty() ? compus::cheieNoua() : d.cheieScriere);
    const auto inregistratInainte = [&](const ScriereConfirmata& s) {
        mesaje::arata(mesajDocumentScrisInainte(s), mesaje::Butoane::Ok, Icon::Informatie);
        r.stare = Rezultat::Inregistrat;
        r.idFactura = s.idFactura;
        return r;
    };
    // an attempt whose outcome the lost connection hid: stored then, it is not stored again (nor its stock
    // checked against what it took)
    if (cheie.necunoscuta()) {
        std::optional<ScriereConfirmata> scrisa;
        if (!modErrorHandling::incearca(
                QStringLiteral("cmdInregistreaza"), [&] { scrisa = scriere::scrisaInainte(cheie); },
                QStringLiteral("Eroare inregistrare document: "), Icon::Critic)) {
            return r;
        }
        if (scrisa) return inregistratInainte(*scrisa);
    }

    bool intreabaDelegat = false;
    if (const auto refuz = valideaza(d, tipDocument, intreabaDelegat))
        return refuza(refuz->mesaj, refuz->icon, refuz->camp, refuz->linie);
    OptiuniScriere scriere;
    if (intreabaDelegat) {
        if (mesaje::intreaba(textIntrebareDelegat(d.tip)) != mesaje::Yes) {
            r.stare = Rezultat::Renuntat;
            r.camp = Camp::Delegat;
            return r;
        }
        scriere.cuDelegatNou = false;
    } else if (d.automat && d.delegat.trimmed().isEmpty()) {
        scriere.cuDelegatNou = false;
    }

    // the stock step: checked now, written in the transaction (where another workstation's sale is seen)
    const bool cuStoc = !d.incarcat.dinAvize && !d.bonFiscal();
    if (cuStoc) {
        const QList<modStoc::LinieStoc> linii = colecteazaLiniiStoc(d);
        if (!avertizeazaFaraGestiune(d, linii) && !linii.isEmpty()) {
            QString lipsa;
            bool deAles = false;
            // a give-back only counts for the check: it goes in a transaction never committed; without one the check
            // only reads, in the read-committed transaction kept on the attachment: a transaction begun here would
            // have the engine write its header page once more before the registration's own (the check is repeated
            // inside that one)
            const bool daInapoi =
                (d.mod == Mod::Modificare || d.automat) && areStoc(tipDocument) && !d.incarcat.loturi.isEmpty();
            try {
                // the give-back meets another workstation's stock change as a conflict: it wrote nothing, so it
                // is tried again on what that one left
                const auto verifica = [&] {
                    cuReincercare([&](int) {
                        lipsa.clear();
                        deAles = false;
                        std::optional<bd::Tranzactie> proba;
                        std::optional<bd::CitireComuna> citire;
                        if (daInapoi)
                            proba.emplace();
                        else
                            citire.emplace(bd::conexiune(), bd::VedereCitire::Comis);
                        if (daInapoi) {
                            QList<modStoc::LotStoc> inapoi = d.incarcat.loturi;
                            modStoc::aplicaMiscareStoc(inapoi, d.idGestiune, false);
                        }
                        if (areStoc(tipDocument) && d.mod != Mod::Stornare) {
                            double disponibil = 0;
                            lipsa = modStoc::verificaStocInsuficient(linii, disponibil);
                        }
                        if (lipsa.isEmpty() && d.mod != Mod::Stornare && tabelsetari::DescarcareExplicitaStoc.da()) {
                            scriere.alegere.produse = modStoc::cautaProdusePreturiMultiple(linii);
                            deAles = !scriere.alegere.produse.isEmpty();
                        }
                    });
                };
                // the give-back writes the lots back: rows another transaction holds are waited for a bounded time
                if (daInapoi)
                    bd::scrieLimitat(verifica);
                else
                    verifica();
            } catch (const std::exception& e) {
                modErrorHandling::raporteaza(QStringLiteral("Eroare inregistrare document: "), e,
                                             QStringLiteral("alocaStocDocument"), {});
                r.stare = Rezultat::Refuzat;
                return r;
            }
            if (!lipsa.isEmpty()) return refuza(mesajStocInsuficient(lipsa), Icon::Critic);
            if (deAles && !(o.alegeLoturi && o.alegeLoturi(scriere.alegere))) {
                r.stare = Rezultat::Renuntat;
                return r;
            }
        }
    }

    // notes without prices: their lines wait for a price, and a value of 0 is stored only when the operator says so
    if (d.incarcat.dinAvize && !d.automat) {
        QStringList faraPret;
        int prima = -1;
        for (qsizetype i = 0; i < d.linii.size(); ++i)
            if (d.linii[i].tip == editor::TipLinie::Produs && std::round(d.linii[i].valoare * 100) == 0) {
                if (prima < 0) prima = int(i);
                faraPret << d.linii[i].produs;
            }
        if (prima >= 0) {
            const qsizetype aratate = 5;
            QString nume = faraPret.mid(0, aratate).join(QStringLiteral(", "));
            if (faraPret.size() > aratate)
                nume += QStringLiteral(" si inca ") + QString::number(faraPret.size() - aratate);
            if (mesaje::intreabaImplicitNu(
                    QStringLiteral("Factura din avize are ") + QString::number(faraPret.size()) +
                    (faraPret.size() == 1 ? QStringLiteral(" produs fara pret: ")
                                          : QStringLiteral(" produse fara pret: ")) +
                    nume +
                    (faraPret.size() == 1
                         ? QStringLiteral("\r\nInregistrati factura cu valoarea 0.00 la acest produs?")
                         : QStringLiteral("\r\nInregistrati factura cu valoarea 0.00 la aceste produse?"))) !=
                mesaje::Yes) {
                r.stare = Rezultat::Renuntat;
                r.camp = Camp::Linie;
                r.linie = prima;
                return r;
            }
        }
    }

    if (!d.automat && !d.numarCorectat) {
        const QString text =
            QStringLiteral("Confirmati inregistrarea definitiva a ") +
            (tipDocument == CodTipAct::Aviz ? QStringLiteral("avizului") : QStringLiteral("facturii")) +
            QStringLiteral("?");
        if (mesaje::intreaba(text) != mesaje::Yes) {
            r.stare = Rezultat::Renuntat;
            return r;
        }
    }
    if (d.bonFiscal())
        return refuza(QStringLiteral("Bonul fiscal nu poate fi tiparit din aceasta versiune a programului."),
                      Icon::Critic);
    if (d.incarcat.dinAvize) {
        bool folosite = false;
        if (!modErrorHandling::incearca(
                QStringLiteral("cmdInregistreaza"),
                [&] { folosite = modFacturi::existaAvizFacturatInLista(d.incarcat.avize); },
                QStringLiteral("Eroare verificare avize facturate: ")))
            return r;
        if (folosite && mesaje::intreaba(QStringLiteral(
                            "O parte din avize au mai fost folosite pe alte facturi! Sigur doriti sa continuati?")) !=
                            mesaje::Yes) {
            r.stare = Rezultat::Renuntat;
            return r;
        }
    }

    Scriere s;
    bool pierduta = false;
    scriere.cheie = cheie.valoare();
    // a fiscal receipt of the same goods is an ordinary sale; any other document of the same content as one stored
    // shortly before is asked about first
    if (!d.bonFiscal()) scriere.amprenta = scriere::amprentaFaraNumar(d);
    const auto scrie = [&] {
        const Clepsidra clepsidra;
        return modErrorHandling::incearca(
            QStringLiteral("cmdInregistreaza"),
            [&] { pierduta = scriere::legaturaPierdutaIn(scriere.cheie, [&] { s = scrieDocument(d, scriere); }); },
            QStringLiteral("Eroare inregistrare document: "), Icon::Critic);
    };
    if (!scrie()) return r;
    if (!pierduta && s.stare == Scriere::Dublura) {
        if (!scriere::inregistreazaDinNou(s.inainte, QStringLiteral("un document"))) {
            r.stare = Rezultat::Renuntat;
            r.dublura = true;
            return r;
        }
        scriere.dublaAcceptata = true;
        if (!scrie()) return r;
    }
    if (pierduta) {
        // what it stands for, so that the same document from any road finds the key while its outcome is not known
        cheie = scriere::Cheie(cheie.valoare(), scriere::amprenta(d));
        const scriere::DupaPierdere p = scriere::dupaPierdere(cheie, QStringLiteral("inregistrarea documentului"));
        if (p.stare == scriere::DupaPierdere::Scrisa) {
            // the program's connection comes back with the next action: no receipt nor preview in this one
            r.dupaPierdere = true;
            return inregistratInainte(p.scriere);
        }
        // not known yet: a commit still on its way is found by its key at the repeat
        return r;
    }
    switch (s.stare) {
        case Scriere::NumarExistent: {
            mesaje::arata(QStringLiteral("Exista ") + cuvant(d) + QStringLiteral(" cu numarul ") +
                              QString::number(d.numar) + QStringLiteral(" inregistrata in data ") +
                              textData(s.dataExistenta) + crlf + QStringLiteral("Verificati numarul documentului!"),
                          mesaje::Butoane::Ok, Icon::Informatie);
            r.stare = Rezultat::Refuzat;
            r.camp = Camp::Numar;
            r.numarCorectat = true;
            // the next free number of the same series
            modErrorHandling::incearca(
                QStringLiteral("cmdInregistreaza"),
                [&] {
                    r.numarPropus = modFurnizori::getNumarUrmator(
                        d.idFurnizor, compus::familieNumerotare(compus::codStocat(d)), d.serie, d.data);
                },
                QStringLiteral("Eroare incarcare numar urmator: "));
            return r;
        }
        case Scriere::StornoPozitiv:
            return refuza(QStringLiteral("Factura storno nu poate avea valoare pozitiva!"), Icon::Critic);
        case Scriere::StornoPreaMare:
            return refuza(QStringLiteral("Factura storno are valoare prea mare! Verificati produsele!"), Icon::Critic);
        case Scriere::StocInsuficient:
            return refuza(s.mesajStoc, Icon::Critic);
        case Scriere::BlocareExpirata:
            return refuza(s.mesajBlocare, Icon::Critic);
        case Scriere::IncasataIntreTimp:
            return refuza(mesajIncasataIntreTimp(), Icon::Critic);
        case Scriere::DocumentInlocuit:
            return refuza(mesajDocumentInlocuit(), Icon::Critic);
        case Scriere::Anulat:
        case Scriere::IncasataSauStornata:
        case Scriere::AvizFacturat:
        case Scriere::ReferintaStearsa:
            return refuza(s.refuz.mesaj, s.refuz.icon, s.refuz.camp);
        case Scriere::DejaScris:
            return inregistratInainte(s.inainte);
        case Scriere::Dublura:  // asked above: another write of it is stored
            break;
        case Scriere::Scris:
            break;
    }
    r.stare = Rezultat::Inregistrat;
    r.idFactura = s.idFactura;

    // the receipt of a new cash invoice, in RON against the legal cash limit
    const double dePlata = bani(compus::totaluri(d).dePlata);
    if (d.mod == Mod::Nou && d.tip == compus::Tip::Factura && d.modPlata.toUpper() == QStringLiteral("NUMERAR") &&
        dePlata > 0 &&
        mesaje::intreaba(QStringLiteral("Doriti generarea chitantei pentru factura curenta?")) == mesaje::Yes) {
        const double inLei = bani(dePlata * (d.curs > 0 ? d.curs : 1));
        if (inLei < 5000 ||
            mesaje::intreaba(QStringLiteral("Atentie! Conform legii incasarea in numerar nu poate depasi 5000 RON! "
                                            "Doriti sa inregistrati chitanta?")) == mesaje::Yes)
            modErrorHandling::incearca(
                QStringLiteral("genereazaChitantaFactura"),
                [&] { r.idChitanta = genereazaChitantaFactura(d, r.idFactura, dePlata).id; },
                QStringLiteral("Eroare generare chitanta: "), Icon::Critic);
    }
    return r;
}

}  // namespace modInregistrare

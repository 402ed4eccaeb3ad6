#include "partners/modClienti.h"
#include <QDate>
#include <optional>
#include <utility>
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/cheiintalnire.h"
#include "core/jurnal.h"
#include "core/numere.h"
#include "core/ordinescanare.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"
#include "core/tabelsetari.h"
#include "core/trigrame.h"
#include "spreadsheet/foaiecalcul.h"

namespace modClienti {

namespace {

// Typed texts go in as values of one generous type: the column's own length would make a longer text
// an error instead of a search that finds nothing.
const QString valoareText = QStringLiteral("cast(? as varchar(8000))");
// clienti.denumire, in characters
constexpr int lungimeDenumire = 200;
// The typed text as the search copy holds its names (after faraDiacritice), and the test on the copy.
const QString cheieText = QStringLiteral("cast(upper(cast(? as varchar(200))) as varchar(800) character set octets)");
const QString cheieCautata = QStringLiteral("k.cheie containing ") + cheieText;
// equal names in the order they were added, whichever way they were found
const QString ordineCautare = QStringLiteral(" order by c.denumire||'',c.id");
// A trigram in this many of the clients searched (or more) is read no faster than the scan (a larger table raises it).
constexpr int pragTrigrama = 3000;

// The letters the search key writes plain, and their plain letters: the same two lists as the
// database's cheie_cautare (sql/schema.sql, sql/update.dat).
const QString literePurtate = QStringLiteral(
    "ăĂâÂáÁàÀäÄãÃåÅąĄçÇćĆčČďĎđĐéÉèÈêÊëËęĘěĚğĞîÎíÍìÌïÏłŁñÑńŃňŇóÓòÒôÔõÕöÖőŐřŘșȘşŞšŠśŚțȚţŢťŤúÚùÙûÛüÜűŰůŮýÝÿŸžŽźŹżŻ");
const QString literePlane = QStringLiteral(
    "AAAAAAAAAAAAAAAACCCCCCDDDDEEEEEEEEEEEEGGIIIIIIIILLNNNNNNOOOOOOOOOOOORRSSSSSSSSTTTTTTUUUUUUUUUUUUYYYYZZZZZZ");

DateClient dinRand(const bd::Interogare& q) {
    DateClient c;
    c.id = q.valoare(QStringLiteral("id")).toInt();
    c.denumire = faraNull(q.valoare(QStringLiteral("denumire")));
    c.cif = faraNull(q.valoare(QStringLiteral("cif")));
    c.nrregcom = faraNull(q.valoare(QStringLiteral("nrregcom")));
    c.tara = faraNull(q.valoare(QStringLiteral("tara")));
    c.sediu = faraNull(q.valoare(QStringLiteral("sediu")));
    c.punctlucru = faraNull(q.valoare(QStringLiteral("punctlucru")));
    c.judet = faraNull(q.valoare(QStringLiteral("judet")));
    c.banca = faraNull(q.valoare(QStringLiteral("banca")));
    c.cont = faraNull(q.valoare(QStringLiteral("cont")));
    c.telefon = faraNull(q.valoare(QStringLiteral("telefon")));
    c.altedate = faraNull(q.valoare(QStringLiteral("altedate")));
    const QVariant pf = q.valoare(QStringLiteral("pf"));
    c.pf = !pf.isNull() && pf.toInt() == 1;
    return c;
}

QString dataDocument(const QVariant& v) {
    const QDate d = v.toDate();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

}  // namespace

bool clientiGlobali() { return tabelsetari::ClientiGlobali.da(); }

QString faraDiacritice(const QString& text) {
    QString r = text;
    for (QChar& c : r) {
        const qsizetype i = literePurtate.indexOf(c);
        if (i >= 0) c = literePlane.at(i);
    }
    return r;
}

QString sqlCautareDenumire(bool global, bool toti) {
    // "containing" on the narrow upper-cased copy: the same case-insensitive test, several times faster
    // than on the client rows themselves. The hits are sorted once found: walking the name index in
    // order would visit every client.
    QString sql =
        toti ? QStringLiteral("select c.id,c.denumire from clienti c where c.denumire containing ") + valoareText
             : QStringLiteral("select c.id,c.denumire from clienticautare k join clienti c on c.id=k.id where ") +
                   cheieCautata;
    if (!global) sql += toti ? QStringLiteral(" and c.idfurnizor=?") : QStringLiteral(" and k.idfurnizor=?");
    return sql + ordineCautare;
}

namespace {
QString sqlCautareTrigrama(bool global) {
    // the rows of the one trigram first (its index), then the same test as the scan on each, and only then the
    // client's wide row ("+0": not before the test); unsorted: the engine's sort of the wide rows costs more than
    // the search, so the few hits are put in the scan's order once read
    return QStringLiteral(
               "select c.id,c.denumire from clienticautaretrigrame t join clienticautare k on k.id=t.id "
               "join clienti c on c.id=k.id+0 where t.trigrama=?") +
           (global ? QString() : QStringLiteral(" and t.idfurnizor=?")) + QStringLiteral(" and ") + cheieCautata +
           (global ? QString() : QStringLiteral(" and k.idfurnizor+0=?"));
}
}  // namespace

QList<DateClient> cautaClienti(const QString& text, int idFurnizor, bool global, QSqlDatabase db) {
    QList<DateClient> lista;
    // No name is longer than its column: a longer text finds nothing (and would not fit the search's key).
    if (text.toUcs4().size() > lungimeDenumire) return lista;
    // a search's reads in the attachment's kept read-only transaction: none begun for each of them
    const bd::CitireComuna citire(db, bd::VedereCitire::Comis);
    QVariantList valori{text};
    if (!global) valori << idFurnizor;
    // the search copy holds the names without their diacritics: so does the typed text
    QVariantList valoriCopie{faraDiacritice(text)};
    if (!global) valoriCopie << idFurnizor;
    // A name equal to the text is the only hit. An empty text lists every client, as Enter in an
    // empty box should, even beside a client stored without a name.
    if (!text.isEmpty()) {
        // the name index alone finds it ("+0": the firm's index would only add a list of all its clients)
        const QString firmaExact = global ? QString() : QStringLiteral(" and idfurnizor+0=?");
        bd::Interogare exact(
            db, QStringLiteral("select first 1 id,denumire from clienti where denumire=") + valoareText + firmaExact,
            valori);
        if (exact.next()) {
            DateClient c;
            c.id = exact.valoare(0).toInt();
            c.denumire = faraNull(exact.valoare(1));
            lista.append(c);
            return lista;
        }
    }
    // The hits are sorted once found: walking the name index in order would visit every client. A text with a
    // trigram few names hold reads those names alone.
    std::optional<QList<int>> alese;
    if (!text.isEmpty()) {
        const QByteArray cheie = trigrame::cheie(db, valoriCopie.first().toString(), cheieText);
        QVariantList firma;
        if (!global) firma << idFurnizor;
        alese = trigrame::celeMaiRare(cheie, 1, pragTrigrama,
                                      {db,
                                       QStringLiteral(" from clienticautaretrigrame where trigrama=?") +
                                           (global ? QString() : QStringLiteral(" and idfurnizor=?")) +
                                           QStringLiteral(" order by trigrama,idfurnizor,id"),
                                       // a firm's rows lie in id order, all firms' do not
                                       firma, global ? QString() : QStringLiteral("gen_id(seq_clienti_id,0)")});
    }
    if (alese) valoriCopie.prepend(alese->first());
    if (alese && !global) valoriCopie.insert(1, idFurnizor);
    bd::Interogare q(db, alese ? sqlCautareTrigrama(global) : sqlCautareDenumire(global, text.isEmpty()), valoriCopie);
    QList<bool> faraNume;  // of each hit read through the index
    while (q.next()) {
        DateClient c;
        c.id = q.valoare(0).toInt();
        const QVariant nume = q.valoare(1);
        c.denumire = faraNull(nume);
        lista.append(c);
        if (alese) faraNume.append(nume.isNull());
    }
    if (alese)
        ordinescanare::sorteaza(lista, [&faraNume](const DateClient& c, qsizetype i) {
            return ordinescanare::Loc{faraNume[i] ? QByteArray() : c.denumire.toUtf8(), faraNume[i], c.id};
        });
    return lista;
}

void raporteazaCautare(const QString& text, const std::exception& e) {
    modErrorHandling::raporteaza(QStringLiteral("Eroare cautare client: "), e,
                                 QStringLiteral("getClientiByDenumire(...)"), QStringLiteral("string cautat: ") + text);
}

QList<DateClient> getClientiByDenumire(const QString& text, int idFurnizor) {
    try {
        return cautaClienti(text, idFurnizor, clientiGlobali(), bd::conexiune());
    } catch (const std::exception& e) {
        raporteazaCautare(text, e);
        return {};
    }
}

DateClient getDateClient(int id) {
    DateClient c;
    try {
        bd::Interogare q(QStringLiteral("select * from clienti where id=?"), {id});
        if (!q.next()) {
            c.id = -1;
            return c;
        }
        c = dinRand(q);
        c.email = faraNull(q.valoare(QStringLiteral("email")));
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare incarcare date client: "), e,
                                     QStringLiteral("getDateClient(...)"),
                                     QStringLiteral("id client: ") + QString::number(id));
        c = DateClient{};
    }
    return c;
}

QList<DateDelegat> getDelegatiClient(int idClient) {
    QList<DateDelegat> lista;
    try {
        const QString conditie = QStringLiteral(" from delegati where (idclient=?) or (delegati.\"GLOBAL\" =1)");
        const qlonglong n = bd::scalar(QStringLiteral("select count(*)") + conditie, {idClient}).toLongLong();
        if (n <= 0) return lista;
        for (qlonglong i = 0; i < n; ++i) lista.append(DateDelegat{});
        bd::Interogare q(QStringLiteral("select *") + conditie + QStringLiteral(" order by nume"), {idClient});
        int urmator = 0;
        bool areGol = false;
        DateDelegat gol;
        while (q.next()) {
            DateDelegat d;
            d.id = q.valoare(QStringLiteral("id")).toInt();
            d.nume = faraNull(q.valoare(QStringLiteral("nume")));
            d.binumar = faraNull(q.valoare(QStringLiteral("binumar")));
            d.biseria = faraNull(q.valoare(QStringLiteral("biseria")));
            d.mijloctransport = faraNull(q.valoare(QStringLiteral("mijloctransport")));
            if (d.nume.isEmpty()) {
                gol = d;
                areGol = true;
            } else if (urmator < lista.size()) {
                lista[urmator++] = d;
            }
        }
        if (urmator == 0 && areGol) lista[0] = gol;
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare cautare delegati: "), e,
                                     QStringLiteral("getDelegatiClient(...)"),
                                     QStringLiteral("id client: ") + QString::number(idClient));
        lista.clear();
    }
    return lista;
}

int getClientFactura(int idFactura) {
    bd::Interogare q(QStringLiteral("select idclient from facturi where id=?"), {idFactura});
    if (!q.next()) return -1;
    return q.valoare(0).toInt();
}

bool suntClientiDiferiti(const QList<int>& iduri, int numar) {
    std::optional<qlonglong> primul;
    for (int i = 1; i <= numar && i < iduri.size(); ++i) {
        bd::Interogare q(QStringLiteral("select idclient from facturi where id=?"), {iduri[i]});
        if (!q.next()) return false;
        const qlonglong c = q.esteNull(QStringLiteral("idclient")) ? 0 : q.intreg(QStringLiteral("idclient"));
        if (!primul)
            primul = c;
        else if (*primul != c)
            return true;
    }
    return false;
}

QString gasesteLocalitateSiruta(const QString& adresa, LocalitatiCautate* cautate) {
    const QStringList parti = adresa.split(QLatin1Char(','));
    const QString cauta = QStringLiteral("select localitate from siruta where position(localitate, upper(") +
                          valoareText + QStringLiteral("))>0");
    const QString ordine = QStringLiteral(" order by localitate desc");
    for (int i = int(parti.size()) - 1; i >= 0; --i) {
        // the register writes its names without diacritics: "Brașov" and "Brasov" name the same town
        const QString p = faraDiacritice(parti[i]);
        // the first part has a looser second search: its answer is kept apart
        const QString cheie = (i == 0 ? QLatin1Char('1') : QLatin1Char('0')) + p;
        QVariant gasit;
        if (cautate && cautate->contains(cheie)) {
            gasit = cautate->value(cheie);
        } else {
            const int lungime = int(p.trimmed().size());
            // a locality name inside the part and at least as long as the part: in effect the part itself
            gasit = bd::scalar(cauta + QStringLiteral(" and char_length(localitate)>?") + ordine, {p, lungime - 1});
            if (!gasit.isValid() && i == 0) gasit = bd::scalar(cauta + ordine, {p});
            if (cautate) cautate->insert(cheie, gasit);
        }
        if (gasit.isValid()) {
            const QString localitate = faraNull(gasit);
            return localitate == QLatin1String("BUCURESTI") ? QStringLiteral("BUCURESTI SECTORUL 1") : localitate;
        }
    }
    return localitateNegasita;
}

QString faraNull(const QVariant& v) { return v.isNull() || !v.isValid() ? QString() : v.toString(); }

QString curataTelefon(const QString& telefon) {
    QString t = telefon;
    t.remove(QLatin1Char(' ')).remove(QLatin1Char('-')).remove(QLatin1Char('/'));
    return t;
}

DateClient getDateClientExport(int id) {
    bd::Interogare q(QStringLiteral("select * from clienti where id=?"), {id});
    if (!q.next()) return DateClient{};
    DateClient c = dinRand(q);
    c.localitate = gasesteLocalitateSiruta(c.sediu);
    return c;
}

QString getSediuClient(int id) {
    bd::Interogare q(QStringLiteral("select sediu from clienti where id=?"), {id});
    if (!q.next()) return {};
    return faraNull(q.valoare(0));
}

QString scoatePrefixMunicipiu(QString& text) {
    static const QString cuvant = QStringLiteral("Municipiul");
    if (text.startsWith(cuvant) && (text.size() == cuvant.size() || text.at(cuvant.size()).isSpace())) {
        int i = int(cuvant.size());
        while (i < text.size() && text.at(i).isSpace()) ++i;
        text = text.mid(i);
    }
    return text;
}

QString eliminaMunicipiul(QString& text) { return scoatePrefixMunicipiu(text); }

static int numaraDuplicate(QSqlDatabase db, const QString& denumire, const QString& cif, int exceptId) {
    QString sql = QStringLiteral("select count(*) from clienti where (denumire=") + valoareText +
                  QStringLiteral(" or cif=") + valoareText + QStringLiteral(")");
    QVariantList valori{denumire, cif};
    if (exceptId >= 0) {
        sql += QStringLiteral(" and id<>?");
        valori << exceptId;
    }
    return bd::scalar(db, sql, valori).toInt();
}

int numaraDuplicate(const QString& denumire, const QString& cif, int exceptId) {
    return numaraDuplicate(bd::conexiune(), denumire, cif, exceptId);
}

std::optional<int> adaugaClient(const RandClient& c, int idFurnizor, bool cuAceleasiDate, QSqlDatabase db) {
    const DateClient& d = c.d;
    // another desk's add of this name or fiscal code, committed after this transaction began: run again, in a view that
    // sees it
    return bd::dinNouLaConflictSauCheie([&] {
        std::optional<int> id;
        bd::scrieLimitat(
            [&] {
                id.reset();
                bd::Tranzactie t(db);
                tineCheiClient(d.denumire, {d.cif}, db);
                if (!cuAceleasiDate && numaraDuplicate(db, d.denumire, d.cif, -1) > 0) return;
                id = int(bd::insereaza(
                    db,
                    QStringLiteral("insert into clienti (denumire,cif,nrregcom,tara,sediu,punctlucru,judet,banca,"
                                   "cont,persoanacontact,telefon,altedate,adresacorespondenta,email,pf,idfurnizor) "
                                   "values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?) returning id"),
                    {d.denumire, d.cif, d.nrregcom, d.tara, d.sediu, d.punctlucru, d.judet, d.banca, d.cont,
                     c.persoanacontact, d.telefon, d.altedate, c.adresacorespondenta, d.email, d.pf ? 1 : 0,
                     idFurnizor}));
                t.commit();
            },
            db);
        return id;
    });
}

void tineCheiClient(const QString& denumire, const QStringList& coduriFiscale, QSqlDatabase db) {
    cheiintalnire::tine(cheiintalnire::DenumireClient, denumire, db);
    for (const QString& cif : coduriFiscale) cheiintalnire::tine(cheiintalnire::CodFiscalClient, cif, db);
}

void modificaClient(int id, const RandClient& c, const BlocareEditare* blocare) {
    // every column written comes from the window: a registration's commit on the row met meanwhile runs it again
    bd::limitat([&] {
        bd::dinNouLaConflict([&] {
            const DateClient& d = c.d;
            bd::Tranzactie t;
            if (blocare) blocare->verificaDetinuta();
            bd::executa(
                QStringLiteral(
                    "update clienti set denumire=?,cif=?,nrregcom=?,tara=?,sediu=?,punctlucru=?,judet=?,banca=?,"
                    "cont=?,persoanacontact=?,telefon=?,email=?,altedate=?,pf=?,adresacorespondenta=? where id=?"),
                {d.denumire, d.cif, d.nrregcom, d.tara, d.sediu, d.punctlucru, d.judet, d.banca, d.cont,
                 c.persoanacontact, d.telefon, d.email, d.altedate, d.pf ? 1 : 0, c.adresacorespondenta, id});
            t.commit();
        });
    });
}

bool citesteClient(int id, RandClient& c) {
    bd::Interogare q(QStringLiteral("select * from clienti where id=?"), {id});
    if (!q.next()) return false;
    c.d = dinRand(q);
    c.d.email = faraNull(q.valoare(QStringLiteral("email")));
    c.persoanacontact = faraNull(q.valoare(QStringLiteral("persoanacontact")));
    c.adresacorespondenta = faraNull(q.valoare(QStringLiteral("adresacorespondenta")));
    return true;
}

QString sqlListaClienti(const FiltruClienti& f, bool cuTelefon, QVariantList& valori) {
    valori.clear();
    QString sql = cuTelefon ? QStringLiteral("select c.denumire,c.cif,c.nrregcom,c.sediu,c.telefon,c.id from clienti c")
                            : QStringLiteral("select c.denumire,c.cif,c.nrregcom,c.sediu,c.id from clienti c");
    // the name is searched in the search copy, which holds it upper-cased and without diacritics
    if (!f.cautare.isEmpty()) sql += QStringLiteral(" join clienticautare k on k.id=c.id");
    sql += QStringLiteral(" where c.pf=?");
    valori << f.pf;
    if (f.idFurnizor >= 0) {
        sql += QStringLiteral(" and c.idfurnizor=?");
        valori << f.idFurnizor;
    }
    if (!f.cautare.isEmpty()) {
        // like finds no wildcard in bytes: both sides are compared as plain characters
        sql += QStringLiteral(" and cast(k.cheie as varchar(800) character set none) like cast(upper(") + valoareText +
               QStringLiteral(") as varchar(32000) character set none)");
        valori << QStringLiteral("%") + faraDiacritice(f.cautare.trimmed()) + QStringLiteral("%");
    }
    sql += QStringLiteral(" order by c.denumire");
    return sql;
}

namespace {
QList<RandListaClienti> randuriClienti(bd::Interogare& q) {
    QList<RandListaClienti> r;
    while (q.next())
        r.append({q.text(QStringLiteral("denumire")), q.text(QStringLiteral("cif")), q.text(QStringLiteral("nrregcom")),
                  q.text(QStringLiteral("sediu")), int(q.intreg(QStringLiteral("id")))});
    return r;
}
QList<DateDelegat> randuriDelegati(bd::Interogare& q) {
    QList<DateDelegat> r;
    while (q.next())
        r.append({int(q.intreg(QStringLiteral("id"))), q.text(QStringLiteral("nume")),
                  q.text(QStringLiteral("binumar")), q.text(QStringLiteral("biseria")),
                  q.text(QStringLiteral("mijloctransport"))});
    return r;
}
}  // namespace

QList<RandListaClienti> listaClienti(const FiltruClienti& f) {
    QVariantList valori;
    const QString sql = sqlListaClienti(f, false, valori);
    bd::Interogare q(sql, valori);
    return randuriClienti(q);
}

bool existaClienti(const FiltruClienti& f) {
    QVariantList valori;
    const QString sql = sqlListaClienti(f, true, valori);
    return bd::Interogare(sql, valori).next();
}

QList<RandListaClienti> listaClientiDelegati() {
    bd::Interogare q(QStringLiteral("select denumire,cif,nrregcom,sediu,id from clienti order by denumire"));
    return randuriClienti(q);
}

QList<DateDelegat> listaDelegatiClient(int idClient) {
    bd::Interogare q(
        QStringLiteral("select nume,biseria,binumar,mijloctransport,id from delegati where idclient=? order by nume"),
        {idClient});
    return randuriDelegati(q);
}

QList<DateDelegat> listaDelegatiGlobali() {
    bd::Interogare q(
        QStringLiteral("select nume,biseria,binumar,mijloctransport,id from delegati where "
                       "delegati.\"GLOBAL\"=1 order by nume"));
    return randuriDelegati(q);
}

int exportaClienti(const FiltruClienti& f, const QString& cale) {
    QVariantList valori;
    bd::Interogare q(sqlListaClienti(f, true, valori), valori);
    foaiecalcul::RegistruNou registru;
    const double latimi[] = {50, 15, 15, 50, 30};
    for (int c = 0; c < 5; ++c) registru.latimeColoana(c + 1, latimi[c]);
    int rand = 0;
    while (q.next()) {
        ++rand;
        for (int c = 0; c < 5; ++c) registru.scrie(rand, c + 1, faraNull(q.valoare(c)));
    }
    if (rand > 0) registru.salveaza(cale);
    return rand;
}

namespace {
// The row `id` of `tabel` (a fixed name of the code) locked as it is fetched, to the end of the open transaction; false
// when it is gone.
bool tineRand(const QString& tabel, int id) {
    bd::Interogare q(QStringLiteral("select id from %1 where id=? with lock").arg(tabel), {id});
    return q.next();
}
}  // namespace

// The same rule as motivRefuzStergere, as a condition for statements over many clients.
// `expresieId` is a fixed expression of the code ("c.id"), never outside text.
QString conditieClientFolosit(const QString& expresieId) {
    return QStringLiteral(
               "(exists(select 1 from facturi f where f.idclient=%1)"
               " or exists(select 1 from chitante h where h.idclient=%1)"
               " or exists(select 1 from plati pl where pl.idclient=%1)"
               " or exists(select 1 from delegati d join facturi fd on fd.iddelegat=d.id"
               " where d.idclient=%1))")
        .arg(expresieId);
}

QString motivRefuzStergere(int idClient) {
    if (bd::scalar(QStringLiteral("select count(*) from facturi where idclient=?"), {idClient}).toLongLong() > 0)
        return QStringLiteral("Clientul nu poate fi sters deoarece are facturi inregistrate");
    if (bd::scalar(QStringLiteral("select count(*) from chitante where idclient=?"), {idClient}).toLongLong() > 0)
        return QStringLiteral("Clientul nu poate fi sters deoarece are chitante inregistrate");
    if (bd::scalar(QStringLiteral("select first 1 1 from plati where idclient=?"), {idClient}).isValid())
        return QStringLiteral("Clientul nu poate fi sters deoarece are incasari inregistrate");
    bd::Interogare d(QStringLiteral("select first 1 d.nume,f.serie,f.numar,f.data from facturi f join delegati d on "
                                    "d.id=f.iddelegat where d.idclient=?"),
                     {idClient});
    if (d.next())
        return QStringLiteral("Clientul nu poate fi sters deoarece delegatul sau ") + faraNull(d.valoare(0)) +
               QStringLiteral(" apare pe factura cu seria ") + faraNull(d.valoare(1)) + QStringLiteral(" nr. ") +
               faraNull(d.valoare(2)) + QStringLiteral(" din ") + dataDocument(d.valoare(3));
    return {};
}

namespace {
// Why a client is kept, by the key of the row that names it
QString motivCheie(const QString& cheie) {
    if (cheie == QLatin1String("FK_CHITANTE_CLIENT"))
        return QStringLiteral("Clientul nu poate fi sters deoarece are chitante inregistrate");
    if (cheie == QLatin1String("FK_PLATI_CLIENT"))
        return QStringLiteral("Clientul nu poate fi sters deoarece are incasari inregistrate");
    if (cheie == QLatin1String("FK_FACTURI_DELEGAT"))
        return QStringLiteral("Clientul nu poate fi sters deoarece delegatul sau apare pe o factura");
    if (cheie == QLatin1String("FK_FACTURI_CLIENT"))
        return QStringLiteral("Clientul nu poate fi sters deoarece are facturi inregistrate");
    return QStringLiteral("Clientul nu poate fi sters deoarece este folosit chiar acum pe alt calculator");
}
}  // namespace

bool stergeClient(int idClient, QString* motiv) {
    return bd::limitat([&] {
        return bd::dinNouLaConflictSauReferinta(
            [&] {
                bd::Tranzactie t;
                // a document, receipt or payment naming it committed since this view began fails the delete on its
                // key, and the run again reads it here
                if (!tineRand(QStringLiteral("clienti"), idClient)) {
                    if (motiv) motiv->clear();
                    return true;  // already deleted on another desk
                }
                const QString m = motivRefuzStergere(idClient);
                if (motiv) *motiv = m;
                if (!m.isEmpty()) return false;
                bd::executa(QStringLiteral("delete from delegati where idclient=?"), {idClient});
                bd::executa(QStringLiteral("delete from preturidiferentiate where idclient=?"), {idClient});
                bd::executa(QStringLiteral("delete from clienti where id=?"), {idClient});
                t.commit();
                return true;
            },
            [&](const QString& cheie) {
                // named by another desk's write not committed yet
                if (motiv) *motiv = motivCheie(cheie);
                return false;
            });
    });
}

bool existaDelegat(int id) { return bd::scalar(QStringLiteral("select id from delegati where id=?"), {id}).isValid(); }

int adaugaDelegat(int idClient, const DateDelegat& d) {
    return bd::limitat([&] {
        return int(bd::insereaza(QStringLiteral("insert into delegati(idclient,nume,biseria,binumar,mijloctransport,"
                                                "delegati.\"GLOBAL\") values (?,?,?,?,?,0) returning id"),
                                 {idClient, d.nume, d.biseria, d.binumar, d.mijloctransport}));
    });
}

void modificaDelegat(int id, const DateDelegat& d) {
    bd::limitat([&] {
        bd::executa(QStringLiteral("update delegati set nume=?,biseria=?,binumar=?,mijloctransport=? where id=?"),
                    {d.nume, d.biseria, d.binumar, d.mijloctransport, id});
    });
}

QString stergeDelegat(int id) {
    return bd::limitat([&] {
        return bd::dinNouLaConflictSauReferinta(
            [&]() -> QString {
                bd::Tranzactie t;
                // a document naming it committed since this view began fails the delete on its key, and the run again
                // reads it here
                if (!tineRand(QStringLiteral("delegati"), id)) return {};  // already deleted on another desk
                {
                    bd::Interogare q(QStringLiteral("select first 1 serie,numar,data from facturi where iddelegat=?"),
                                     {id});
                    if (q.next())
                        return QStringLiteral("Delegatul nu poate fi sters deoarece apare pe factura cu seria ") +
                               faraNull(q.valoare(0)) + QStringLiteral(" nr. ") + faraNull(q.valoare(1)) +
                               QStringLiteral(" din ") + dataDocument(q.valoare(2));
                }
                bd::executa(QStringLiteral("delete from delegati where id=?"), {id});
                t.commit();
                return {};
            },
            [](const QString&) {
                // named by another desk's document not committed yet
                return QStringLiteral(
                    "Delegatul nu poate fi sters deoarece apare pe o factura inregistrata chiar acum "
                    "pe alt calculator");
            });
    });
}

void seteazaDelegatGlobal(int id, bool global) {
    bd::limitat([&] {
        bd::executa(QStringLiteral("update delegati set delegati.\"GLOBAL\"=? where id=?"), {global ? 1 : 0, id});
    });
}

bool esteDelegatGol(int id) {
    bd::Interogare q(QStringLiteral("select nume,idclient,delegati.\"GLOBAL\" from delegati where id=?"), {id});
    if (!q.next()) return false;
    return faraNull(q.valoare(0)).isEmpty() && q.valoare(1).isNull() && q.valoare(2).toInt() == 1;
}

}  // namespace modClienti

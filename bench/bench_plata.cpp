// A payment registered by an imported order's ID: the payments window's own call (modPlati::inregistreaza with the
// order's invoices as the window lists them and the estimate's allocation, its confirmation answered Yes), on a firm
// of 100,000 invoices over three years (a third of them from imported orders, some orders of two clients, a tenth in
// EUR, the last ones still open), three years of payments and a month of the write journal, against its floor: the
// statements the registration must do, written by hand and prepared in one transaction of the same driver (the order's
// clients, the journal's key, each invoice read under its lock, the row of the collection's identity, the same
// collection looked for among the firm's payments of that date and amount, the payment, its allocations with the
// invoices' collected amounts, the journal's row), interleaved (program, floor, floor, program...) on open orders of
// their own. Goal: the program's median at most 1.5 times the floor's, its p95 at most 10 ms above the floor's p95 in
// the same run (PASS/FAIL). Also the order's clients read alone, through the order's index and as the pass over the
// firm's invoices in the currency that read made before the index; the same payment sent again (found, asked, "Nu");
// a payment spread over an order of 1,000 invoices; the same receipt looked for among 2,000 of one day and amount;
// the same free receipt looked for on a day of 7,400 free receipts of other amounts, with the rows the engine read
// (goal: none of them, PASS/FAIL).
//
// bench_plata [--facturi N]   (default 100,000)
//             [--plati N]     (registrations of each side, default 300)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>
#include "bench/statistici.h"
#include "bench/verdict.h"
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "payments/modAlocare.h"
#include "payments/modChitante.h"
#include "payments/modPlati.h"

namespace {

int facturi = 100000;
constexpr int clienti = 5000;
int firma = 0, ron = 0, ordin = 0;
QDate azi;

QByteArray incarcare() {
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}

double ms(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e6; }

// The firm's data: clients, invoices (every third of an imported order; every thirtieth order also holds the next
// invoice, of another client), three years of payments each put on an invoice, and a month of the write journal (55,000
// rows, a fifth of them payments').
bool pregatesteBaza(const QString& folder) {
    folderprogram::seteaza(folder);
    modGeneral::copiazaFolder(QDir(QStringLiteral(TARVELO_SURSE)).filePath(QStringLiteral("sql")),
                              QDir(folder).filePath(QStringLiteral("sql")));
    instalare::creeazaBazaLocala(QDir(folder).filePath(QStringLiteral("date.fdb")));
    setari::scrie(QStringLiteral("ConnectionString"), instalare::conexiuneImplicita);
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return false;
    ron = bd::scalar(QStringLiteral("select idmoneda from monezi where nume='RON'")).toInt();
    const int eur =
        int(bd::insereaza(QStringLiteral("insert into monezi(nume,curs) values('EUR',5) returning idmoneda")));
    ordin = bd::scalar(QStringLiteral("select id from tipuridocplati where denumire='Ordin de plata'")).toInt();
    bd::Tranzactie t;
    firma = int(bd::insereaza(QStringLiteral(
        "insert into furnizori(denumire,seriefacturi,seriechitante,platitortva) values('Firma','AB','ABC',1) "
        "returning id")));
    bd::executa(QStringLiteral("execute block (f integer = ?, n integer = ?) as declare i integer = 0; begin "
                               "while (i < n) do begin insert into clienti(denumire,idfurnizor) values "
                               "('Client ' || :i, :f); i = i + 1; end end"),
                {firma, clienti});
    bd::executa(
        QStringLiteral(
            "execute block (f integer = ?, n integer = ?, azi date = ?, ron integer = ?, eur integer = ?, "
            "k integer = ?) as "
            "declare i integer = 0; declare c0 integer; declare comanda integer; declare total numeric(15,2); begin "
            "select min(id) from clienti where idfurnizor = :f into :c0; "
            "while (i < n) do begin "
            "comanda = iif(mod(:i, 3) = 0, :i / 3 + 1, iif(mod(:i, 30) = 1, (:i - 1) / 3 + 1, 0)); "
            "total = 100 + mod(:i, 400); "
            "insert into "
            "facturi(tip,idfurnizor,idclient,numar,data,scadenta,serie,totalvaloare,totaltva,aretva,cotatva,"
            "anulat,idmoneda,curs,discountprocent,discountvaloare,discounttva,incasat,idimport) values (1, :f, "
            ":c0 + mod(:i * 7919, :k), :i + 1, dateadd(-(1095 * (:n - :i) / :n) day to :azi), "
            "dateadd(-(1095 * (:n - :i) / :n) + 30 day to :azi), 'AB', :total, 0, 1, 19, 0, "
            "iif(mod(:i, 10) = 9, :eur, :ron), 1, 0, 0, 0, iif(:i < :n * 95 / 100, :total, 0), :comanda); "
            "i = i + 1; end end"),
        {firma, facturi, azi, ron, eur, clienti});
    // the payments of three years, each put whole on a collected invoice
    bd::executa(
        QStringLiteral(
            "execute block (f integer = ?, azi date = ?, o integer = ?) as declare p integer; declare id integer; "
            "declare d date; declare s numeric(15,2); declare m integer; declare k integer = 0; begin "
            "for select id, data, totalvaloare, idmoneda from facturi where idfurnizor = :f and incasat > 0 and "
            "mod(id, 3) = 0 into :id, :d, :s, :m do begin "
            "insert into plati(id,numar,data,suma,document,idfurnizor,idmoneda) values (gen_id(gen_plati_id, 1), "
            "'OP ' || :k, dateadd(5 day to :d), :s, :o, :f, :m) returning id into :p; "
            "insert into platifacturi(id,idplata,idfactura,suma) values (gen_id(gen_platifacturi_id, 1), :p, :id, :s); "
            "k = k + 1; end end"),
        {firma, azi, ordin});
    // a month of the journal: the documents' rows and the payments'
    bd::executa(QStringLiteral(
        "execute block as declare i integer = 0; declare p integer; begin select max(id) from plati into :p; "
        "while (i < 55000) do begin insert into scriericonfirmate(cheie,data,idfactura,idplata,serie,numar,"
        "amprenta) values (uuid_to_char(gen_uuid()), dateadd(second, -47 * :i, current_timestamp), "
        "iif(mod(:i, 5) = 0, null, :i + 1), iif(mod(:i, 5) = 0, :p - :i / 5, null), 'JR', :i + 1, "
        "lower(lpad(:i, 64, '0'))); i = i + 1; end end"));
    t.commit();
    return true;
}

// The open orders in RON: an order's ID each.
std::vector<qint64> comenziDeschise() {
    std::vector<qint64> r;
    bd::Interogare q(QStringLiteral("select distinct idimport from facturi where idfurnizor=? and idimport>0 and "
                                    "incasat=0 and idmoneda=? order by 1"),
                     {firma, ron});
    while (q.next()) r.push_back(q.intreg(QStringLiteral("idimport")));
    return r;
}

// The order's invoices as the payments window lists them, with the estimate of `suma` put on them.
QList<modAlocare::Factura> listate(qint64 comanda, double suma) {
    modAlocare::Filtru f;
    f.idFurnizor = firma;
    f.idComanda = comanda;
    f.idMoneda = ron;
    QList<modAlocare::Factura> r = modAlocare::incarcaFacturi(f);
    modAlocare::estimeaza(r, suma);
    return r;
}

// Milliseconds of the payments window's registration of `suma` for order `comanda`; negative when it was not stored
// or asked anything but its confirmation. `repetata`: the same payment stored before, asked about and not stored again
// ("Nu").
double program(qint64 comanda, double suma, int n, bool repetata = false) {
    modPlati::Cerere c;
    c.idFurnizor = firma;
    c.tip = modPlati::TipPlata{ordin, QStringLiteral("Ordin de plata")};
    c.numar = QStringLiteral("OPB %1").arg(n);
    c.data = azi;
    c.suma = modGeneral::formateazaNumar(suma, 2);
    c.idMoneda = ron;
    c.idComanda = comanda;
    for (const modAlocare::Factura& f : listate(comanda, suma))
        c.randuri.append({f.id, f.serie, f.numar, f.idClient, modGeneral::formateazaNumar(f.alocare, 2)});
    mesaje::RaspunsScriptat raspunsuri;
    raspunsuri.raspuns(mesaje::Yes).raspuns(mesaje::No);
    QElapsedTimer ceas;
    ceas.start();
    const modPlati::Rezultat r = modPlati::inregistreaza(c);
    const double t = ms(ceas);
    // asked, then told it was not stored again
    if (repetata ? r.stare != modPlati::Rezultat::Renuntat || raspunsuri.afisate.size() != 3
                 : r.stare != modPlati::Rezultat::Inregistrat || raspunsuri.afisate.size() != 1) {
        std::fprintf(stderr, "inregistreaza: %s\n", qPrintable(raspunsuri.ultimulText()));
        return -1;
    }
    return t;
}

// The first failure of the floor's statements.
QString eroarePodea;

// The registration's statements by hand, each prepared once in the transaction: milliseconds; negative on a failure.
double podea(qint64 comanda, double suma, int n) {
    QList<modAlocare::Factura> alocate;
    for (const modAlocare::Factura& f : listate(comanda, suma))
        if (f.alocare != 0) alocate.append(f);
    const QString identitate = QString::fromLatin1(QUuid::createUuid().toRfc4122().toHex()).repeated(2);
    const QString cheie = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString numar = QStringLiteral("OPF %1").arg(n);
    QSqlDatabase db = bd::conexiune();
    bool ok = true;
    const auto pregateste = [&](const char* sql) {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(QString::fromLatin1(sql))) ok = false;
        return q;
    };
    const auto ruleaza = [&](QSqlQuery& q, const QVariantList& valori) {
        for (int i = 0; i < valori.size(); ++i) q.bindValue(i, valori[i]);
        if (!q.exec()) {
            if (ok) eroarePodea = q.lastQuery() + QStringLiteral(": ") + q.lastError().text();
            ok = false;
        }
        while (q.isSelect() && q.next()) {}
    };
    QElapsedTimer ceas;
    ceas.start();
    {
        // who could be paying: the order's clients
        QSqlQuery clientiComanda = pregateste(
            "select distinct idclient from facturi where idimport=? and idfurnizor=? and tip<>3 and tip<5 and idclient "
            "is not null plan sort (facturi index (ix_facturi_import))");
        ruleaza(clientiComanda, {comanda, firma});
        clientiComanda.clear();
        if (!db.transaction()) return -1;
        QSqlQuery jurnal = pregateste(
            "select idfactura,idchitanta,idplata,serie,numar from scriericonfirmate where cheie=? and nescrisa is "
            "null");
        QSqlQuery rest = pregateste(
            "select totalvaloare+totaltva+discountvaloare+discounttva-incasat as rest,anulat from facturi where id=? "
            "with lock");
        QSqlQuery ia = pregateste(
            "update or insert into amprenteincasari(amprenta,data) values(?,current_timestamp) matching (amprenta)");
        QSqlQuery aceeasi = pregateste(
            "select j.idfactura,j.idchitanta,j.idplata,j.serie,j.numar,j.data from plati p join scriericonfirmate j on "
            "j.idplata=p.id where p.idfurnizor=? and p.data=? and p.suma=? and coalesce(p.idmoneda,0)=? and "
            "j.nescrisa is null and j.data>dateadd(-1 day to current_timestamp) and p.document=? and trim(p.numar)=? "
            "plan join (p index (ix_plati_identitate), j index (ix_scriericonfirmate_plata)) order by 6 desc");
        QSqlQuery plata = pregateste(
            "insert into plati(id,numar,data,suma,document,idfurnizor,idmoneda) values(gen_id(gen_plati_id,1),?,?,?,?,"
            "?,?) returning id");
        QSqlQuery alocare = pregateste(
            "insert into platifacturi(id,idplata,idfactura,suma) values(gen_id(gen_platifacturi_id,1),?,?,?)");
        QSqlQuery incasat = pregateste("update facturi set incasat=incasat+? where id=?");
        QSqlQuery scrisa = pregateste(
            "insert into scriericonfirmate(cheie,idfactura,idchitanta,idplata,serie,numar,amprenta) "
            "values(?,?,?,?,?,?,?)");
        ruleaza(jurnal, {cheie});
        for (const modAlocare::Factura& f : alocate) ruleaza(rest, {f.id});
        ruleaza(ia, {identitate});
        ruleaza(aceeasi, {firma, azi, suma, ron, ordin, numar});
        const QVariantList platii{numar, azi, suma, ordin, firma, ron};
        for (int i = 0; i < platii.size(); ++i) plata.bindValue(i, platii[i]);
        if (!plata.exec() || !plata.next()) {
            if (ok) eroarePodea = QStringLiteral("plata: ") + plata.lastError().text();
            ok = false;
        }
        const int idPlata = plata.value(0).toInt();
        for (const modAlocare::Factura& f : alocate) {
            ruleaza(alocare, {idPlata, f.id, f.alocare});
            ruleaza(incasat, {f.alocare, f.id});
        }
        ruleaza(scrisa, {cheie, QVariant(QMetaType(QMetaType::Int)), QVariant(QMetaType(QMetaType::Int)), idPlata,
                         QString(), numar, identitate});
        for (QSqlQuery* q : {&jurnal, &rest, &ia, &aceeasi, &plata, &alocare, &incasat, &scrisa}) q->clear();
        if (!ok || !db.commit()) {
            db.rollback();
            return -1;
        }
    }
    return ms(ceas);
}

// `n` open orders in RON of `marime` invoices each, half of them to each of two clients: their IDs.
std::vector<qint64> comenziMari(int n, int marime) {
    const qint64 prima = bd::scalar(QStringLiteral("select max(idimport) from facturi")).toLongLong() + 1;
    bd::Tranzactie t;
    bd::executa(
        QStringLiteral(
            "execute block (f integer = ?, azi date = ?, ron integer = ?, prima integer = ?, n integer = ?, "
            "m integer = ?) as declare i integer = 0; declare c0 integer; begin "
            "select min(id) from clienti where idfurnizor = :f into :c0; "
            "while (i < n * m) do begin "
            "insert into facturi(tip,idfurnizor,idclient,numar,data,scadenta,serie,totalvaloare,totaltva,aretva,"
            "cotatva,anulat,idmoneda,curs,discountprocent,discountvaloare,discounttva,incasat,idimport) values (1, :f, "
            ":c0 + mod(:i, 2), 900000 + :i, :azi, :azi, 'AM', 10, 0, 1, 19, 0, :ron, 1, 0, 0, 0, 0, :prima + :i / :m); "
            "i = i + 1; end end"),
        {firma, azi, ron, prima, n, marime});
    t.commit();
    std::vector<qint64> r;
    for (int i = 0; i < n; ++i) r.push_back(prima + i);
    return r;
}

// Milliseconds of looking for the same receipt among `n` receipts of one day and one amount, each of an order of its
// own (none of them the same): every candidate and its payers read, then their orders' clients.
double chitanteMulte(int n) {
    const QDate ziua = azi.addDays(-3);
    bd::Tranzactie t;
    bd::executa(
        QStringLiteral(
            "execute block (f integer = ?, ziua date = ?, ron integer = ?, n integer = ?) as declare i integer = 0; "
            "declare c0 integer; declare fa integer; declare p integer; declare ch integer; declare tip integer; "
            "declare comanda integer; begin "
            "select min(id) from clienti where idfurnizor = :f into :c0; "
            "select id from tipuridocplati where denumire = 'Chitanta' into :tip; "
            "select max(idimport) + 1 from facturi into :comanda; "
            "while (i < n) do begin "
            "insert into "
            "facturi(tip,idfurnizor,idclient,numar,data,scadenta,serie,totalvaloare,totaltva,aretva,cotatva,"
            "anulat,idmoneda,curs,discountprocent,discountvaloare,discounttva,incasat,idimport) values (1, :f, "
            ":c0 + 10 + mod(:i, 4000), 950000 + :i, :ziua, :ziua, 'AC', 77, 0, 1, 19, 0, :ron, 1, 0, 0, 0, 77, "
            ":comanda + :i) returning id into :fa; "
            "insert into plati(id,numar,data,suma,document,idfurnizor,idmoneda) values (gen_id(gen_plati_id, 1), "
            ":i + 1, :ziua, 77, :tip, :f, :ron) returning id into :p; "
            "insert into platifacturi(id,idplata,idfactura,suma) values (gen_id(gen_platifacturi_id, 1), :p, :fa, 77); "
            "insert into chitante(id,idclient,numar,data,suma,idfurnizor,anulat,idmoneda,serie,idplata) values "
            "(gen_id(seq_chitante_id, 1), :c0 + 10 + mod(:i, 4000), :i + 1, :ziua, 77, :f, 0, :ron, 'CH', :p) "
            "returning id into :ch; "
            "insert into chitantefacturi(idfactura,idchitanta) values (:fa, :ch); "
            "insert into scriericonfirmate(cheie,idchitanta,idplata,serie,numar) values (uuid_to_char(gen_uuid()), "
            ":ch, "
            ":p, 'CH', :i + 1); "
            "i = i + 1; end end"),
        {firma, ziua, ron, n});
    t.commit();
    modChitante::ContinutIncasare c;
    c.idFurnizor = firma;
    c.data = ziua;
    c.suma = 77;
    c.idMoneda = ron;
    c.platitori = {bd::scalar(QStringLiteral("select min(id) from clienti where idfurnizor=?"), {firma}).toInt()};
    std::vector<double> v;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer ceas;
        ceas.start();
        if (modChitante::incasareStocata(c, bd::conexiune())) return -1;
        v.push_back(ms(ceas));
    }
    return mediana(v);
}

// Rows the engine has read for this connection's attachment so far (by index and by scan).
qint64 randuriCitite() {
    return bd::scalar(QStringLiteral("select r.mon$record_idx_reads + r.mon$record_seq_reads from mon$attachments a "
                                     "join mon$record_stats r on r.mon$stat_id = a.mon$stat_id where "
                                     "a.mon$attachment_id = current_connection"))
        .toLongLong();
}

// Looking for the same free receipt (no payment) on a day of `n` free receipts of other amounts, each with its
// journal row: milliseconds (median of 5) and the rows the engine read for one look beyond a look on the day before
// they were stored (the reading of the counters included).
std::pair<double, qint64> chitanteLibere(int n) {
    const QDate ziua = azi.addDays(-4);
    modChitante::ContinutIncasare c;
    c.idFurnizor = firma;
    c.data = ziua;
    c.suma = 55;
    c.idMoneda = ron;
    c.text = QStringLiteral("avans");
    c.platitori = {bd::scalar(QStringLiteral("select min(id) from clienti where idfurnizor=?"), {firma}).toInt()};
    const auto citite = [&] {
        const qint64 inainte = randuriCitite();
        const bool gasita = modChitante::incasareStocata(c, bd::conexiune()).has_value();
        return gasita ? qint64(-1) : randuriCitite() - inainte;
    };
    const qint64 goala = citite();
    bd::Tranzactie t;
    bd::executa(QStringLiteral(
                    "execute block (f integer = ?, ziua date = ?, ron integer = ?, n integer = ?) as declare i "
                    "integer = 0; declare c0 integer; declare ch integer; begin "
                    "select min(id) from clienti where idfurnizor = :f into :c0; "
                    "while (i < n) do begin "
                    "insert into chitante(id,idclient,numar,data,suma,idfurnizor,anulat,idmoneda,serie,reprezentand) "
                    "values (gen_id(seq_chitante_id, 1), :c0 + 10 + mod(:i, 4000), :i + 1, :ziua, 1000 + :i, :f, 0, "
                    ":ron, 'CL', 'avans') returning id into :ch; "
                    "insert into scriericonfirmate(cheie,idchitanta,serie,numar) values (uuid_to_char(gen_uuid()), "
                    ":ch, 'CL', :i + 1); "
                    "i = i + 1; end end"),
                {firma, ziua, ron, n});
    t.commit();
    std::vector<double> v;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer ceas;
        ceas.start();
        if (modChitante::incasareStocata(c, bd::conexiune())) return {-1, 0};
        v.push_back(ms(ceas));
    }
    const qint64 plina = citite();
    if (goala < 0 || plina < 0) return {-1, 0};
    return {mediana(v), plina - goala};
}

// Milliseconds of reading the order's clients (median of 50): through its index, or as the pass over the firm's
// invoices in the currency that the read made before it (the index kept out of the statement).
double clientiComanda(const std::vector<qint64>& comenzi, bool faraIndex) {
    std::vector<double> v;
    for (int i = 0; i < 50; ++i) {
        const qint64 comanda = comenzi[size_t(i) % comenzi.size()];
        QElapsedTimer ceas;
        ceas.start();
        if (faraIndex)
            bd::Interogare(QStringLiteral("select distinct idclient from facturi where idimport+0=? and anulat=0 and "
                                          "tip<>3 and tip<5 and idmoneda=? and idfurnizor=? order by idclient"),
                           {comanda, ron, firma})
                .next();
        else
            modAlocare::clientiComanda(firma, comanda);
        v.push_back(ms(ceas));
    }
    return mediana(v);
}

int masoara(const QTemporaryDir& dir, int plati);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int plati = 300;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--facturi") == 0) facturi = std::max(1000, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--plati") == 0) plati = std::max(10, std::atoi(argv[i + 1]));
    }
    QTemporaryDir dir;
    folderprogram::seteaza(dir.path());
    instalare::pregatesteFirebird();
    azi = ceas::azi();
    return verdict::pazit([&] { return masoara(dir, plati); });
}

namespace {

int masoara(const QTemporaryDir& dir, int plati) {
    QElapsedTimer facere;
    facere.start();
    if (!dir.isValid() || !pregatesteBaza(dir.path())) {
        return verdict::esec(QStringLiteral("Baza de test nu a putut fi pregatita"));
    }
    const std::vector<qint64> comenzi = comenziDeschise();
    std::printf("Baza: %d facturi, %d clienti, %d plati, %d randuri in jurnal, %zu comenzi deschise in RON (%.1f s)\n",
                facturi, clienti, bd::scalar(QStringLiteral("select count(*) from plati")).toInt(),
                bd::scalar(QStringLiteral("select count(*) from scriericonfirmate")).toInt(), comenzi.size(),
                double(facere.elapsed()) / 1000);
    if (comenzi.size() < size_t(2 * plati + 2)) {
        return verdict::esec(
            QStringLiteral("Prea putine comenzi deschise pentru %1 plati de fiecare parte").arg(plati));
    }
    const QByteArray incarcareInceput = incarcare();
    // one of each first: the first keyed write of a run clears the journal's old rows, and both start on a warm cache
    if (program(comenzi[0], 10, 0) < 0 || podea(comenzi[1], 10, 0) < 0) {
        return verdict::esec(QStringLiteral("Plata de proba a esuat ") + eroarePodea);
    }
    std::vector<double> p, f;
    for (int i = 1; i <= plati; ++i) {
        // each side an order of its own, an amount of its own; each goes first every other time
        const qint64 a = comenzi[size_t(2 * i)], b = comenzi[size_t(2 * i + 1)];
        const double suma = 5 + (i % 90);
        double x = 0, y = 0;
        if (i % 2 == 0) {
            x = program(a, suma, i);
            y = podea(b, suma, i);
        } else {
            y = podea(b, suma, i);
            x = program(a, suma, i);
        }
        if (x < 0 || y < 0) {
            return verdict::esec(
                QStringLiteral("Plata %1 a esuat: %2").arg(i).arg(x < 0 ? QStringLiteral("programul") : eroarePodea));
        }
        p.push_back(x);
        f.push_back(y);
    }
    const double cuIndex = clientiComanda(comenzi, false), faraIndex = clientiComanda(comenzi, true);
    // the same payment sent again on orders already paid: found and asked about
    std::vector<double> repetate;
    for (int i = 1; i <= 20; ++i) {
        const double x = program(comenzi[size_t(2 * i)], 5 + (i % 90), i, true);
        if (x < 0) {
            return verdict::esec(QStringLiteral("Plata repetata %1 nu a fost intrebata").arg(i));
        }
        repetate.push_back(x);
    }
    // a payment spread over an order of 1,000 invoices of two clients
    std::vector<double> mari;
    int n = plati;
    for (const qint64 comanda : comenziMari(5, 1000)) {
        const double x = program(comanda, 10000, ++n);
        if (x < 0) {
            return verdict::esec(QStringLiteral("Plata pe comanda mare a esuat"));
        }
        mari.push_back(x);
    }
    const double multe = chitanteMulte(2000);
    if (multe < 0) {
        return verdict::esec(QStringLiteral("O chitanta de alt client a fost gasita aceeasi"));
    }
    const auto [libere, cititeLibere] = chitanteLibere(7400);
    if (libere < 0) {
        return verdict::esec(QStringLiteral("O chitanta libera de alta suma a fost gasita aceeasi"));
    }
    const double mp = mediana(p), mf = mediana(f), raport = mf > 0 ? mp / mf : 0;
    std::printf(
        "Plata inregistrata dupa ID-ul comenzii (%d, intercalat cu podeaua), incarcare la inceput %s, la sfarsit %s:\n",
        plati, incarcareInceput.constData(), incarcare().constData());
    std::printf("  programul: mediana %.2f ms, p95 %.2f ms\n  podeaua:   mediana %.2f ms, p95 %.2f ms\n", mp, p95(p),
                mf, p95(f));
    std::printf(
        "Clientii comenzii cititi singuri (mediana din 50): prin indexul comenzii %.3f ms; parcurgand facturile "
        "firmei in moneda, ca inainte de index, %.2f ms\n",
        cuIndex, faraIndex);
    std::printf("Aceeasi plata trimisa din nou, gasita si intrebata (20): mediana %.2f ms, p95 %.2f ms\n",
                mediana(repetate), p95(repetate));
    std::printf("Plata pe o comanda de 1.000 de facturi a doi clienti (5): mediana %.2f ms, p95 %.2f ms\n",
                mediana(mari), p95(mari));
    std::printf("Aceeasi chitanta cautata intre 2.000 de chitante ale zilei cu aceeasi suma (mediana din 5): %.2f ms\n",
                multe);
    std::printf(
        "Aceeasi chitanta libera cautata intr-o zi cu 7.400 de chitante libere de alte sume (mediana din 5): %.2f ms, "
        "%lld randuri citite in plus fata de o zi fara ele (tinta: nici una dintre ele, sub 10) %s\n",
        libere, (long long)cititeLibere, verdict::tinta(cititeLibere < 10));
    const bool raportBun = raport <= 1.5, varfBun = p95(p) <= p95(f) + 10.0;
    std::printf("Mediana: %.2f ms fata de podea %.2f ms, raport %.2f (tinta: cel mult 1.5) %s\n", mp, mf, raport,
                verdict::tinta(raportBun));
    std::printf("p95: %.2f ms fata de p95 al podelei %.2f ms (tinta: cel mult 10 ms peste) %s\n", p95(p), p95(f),
                verdict::tinta(varfBun));
    std::printf("Plata dupa comanda: %s\n", verdict::tinta(raportBun && varfBun && cititeLibere < 10));
    modBazaDate::inchideConexiune();
    return verdict::cod();
}

}  // namespace

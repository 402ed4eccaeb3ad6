// Registering an invoice of goods by the register command's own call (the checks, the stock probe, the
// questions answered Yes, then numbering, the number check, the document, its lines, the stock check, the lots
// and the stock taken out, committed) of 5, 50 and 500 lines, against two floors measured in the same run on
// the same database, interleaved with it (program, floor, floor, program...) so that the disk's drift over the
// run weighs on both alike:
// - the same statements, each prepared once per registration and run for every line, in one transaction,
//   through the same driver, on goods and stock rows of its own alike (the goal: the 50- and the 500-line registrations
//   at most 1.5 times this, and the 50-line one's p95 at most 10 ms above this floor's p95 in the same run: the
//   disk's own p95 moves by tens of milliseconds between runs);
// - the same writes in one EXECUTE BLOCK and one commit per document, run by isql-fb on a copy of the database,
//   one isql-fb run between each round of the others, less a run of isql-fb that only attaches. The program's
//   connection stays open across it, and the pair after it is not measured: neither side meets an engine just
//   opened again, nor alone the aftermath of isql-fb's synced commits.
// Both floors' lines name their catalogue product by id beside its code, as the program's do. The cost of one more
// line is the slope between the 5- and the 500-line registrations (goal: at most 1.5 times the prepared floor's slope
// in the same run).
// All of it twice, each on a database holding a firm's month of the write journal (55,000 rows over 30 days): one
// made new, whose rows carry their fingerprints, and one made by release 1.8's scripts, its rows written as 1.8 wrote
// them (no fingerprint), then upgraded by the program's own upgrade; the registration's check for the same content
// sent again is also timed alone on each.
//
// bench_inregistrare [--runde N]   (default 5 rounds of 20 registrations of each size)
//                    [--baza noua|actualizata]   (only that database)
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>
#include "bench/statistici.h"
#include "bench/verdict.h"
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/mesaje.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "documents/modInregistrare.h"
#include "shell/modUpdateBd.h"

namespace {

constexpr int maxLinii = 500;
constexpr int blocuri = 40;  // registrations in one isql-fb run
int firma = 0, client = 0;
// the program's goods and their stock rows, and the floors' own: a registration after the other side's
// leaves the other's old stock row versions to clean up, which either one would then pay for the other
QList<int> produse, randuriStoc, produsePodea, randuriStocPodea;
int numar = 0;

// The registration's number check: one probe of the unique index ux_facturi_numar.
QString sqlVerificaNumar() {
    return QStringLiteral("select first 1 data from facturi where (") + compus::sqlFamilieNumerotare() +
           QStringLiteral(
               " || '|' || idfurnizor || '|' || nullif(serie, '') || '|' || extract(year from data) || "
               "'|' || numar) = ?");
}
// the family of the invoices the bench writes (tip 1)
int familieFactura() { return int(compus::familieNumerotare(CodTipAct::Factura)); }
QString cheieNumar(int n) { return QStringLiteral("%1|%2|AB|2024|%3").arg(familieFactura()).arg(firma).arg(n); }

constexpr int randuriJurnal = 55000;

// The write journal of a firm's month: `randuriJurnal` rows over the last 30 days, as this release writes them (a
// fingerprint each) or as release 1.8 did (none).
void umpleJurnalul(bool cuAmprente) {
    bd::executa(
        QStringLiteral("execute block (n integer = ?) as declare i integer = 0; begin while (i < n) do begin "
                       "insert into scriericonfirmate(cheie,data,idfactura,serie,numar%1) values "
                       "(uuid_to_char(gen_uuid()), dateadd(second, -47 * :i, current_timestamp), :i + 1, 'JR', :i + 1"
                       "%2); i = i + 1; end end")
            .arg(cuAmprente ? QStringLiteral(",amprenta") : QString(),
                 cuAmprente ? QStringLiteral(", lower(lpad(:i, 64, '0'))") : QString()),
        {randuriJurnal});
}

// The database of `folder`: made new, or by release 1.8's scripts and then upgraded by the program's own upgrade
// (its safety copy included), its journal filled before.
bool faBaza(const QString& folder, bool actualizata) {
    const QDir d(folder);
    const QString baza = d.filePath(QStringLiteral("date.fdb"));
    setari::scrie(QStringLiteral("ConnectionString"), instalare::conexiuneImplicita);
    if (!actualizata) {
        instalare::creeazaBazaLocala(baza);
        if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return false;
        umpleJurnalul(true);
        return true;
    }
    setari::scrie(QStringLiteral("ModLucru"), QStringLiteral("Local"));
    d.mkpath(QStringLiteral("salvari"));
    setari::scrie(QStringLiteral("DestinatieSalvari"), d.filePath(QStringLiteral("salvari")));
    QFile::copy(d.filePath(QStringLiteral("sql/update.dat")), d.filePath(QStringLiteral("update.dat")));
    bd::creeazaBazaDate(baza, QStringLiteral("SYSDBA"), {});
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return false;
    const QDir release(
        QDir(QStringLiteral(TARVELO_SURSE)).filePath(QStringLiteral("program/tests/fixtures/release-1.8")));
    for (const char* s : {"schema.sql", "gestiune.sql", "date_initiale.sql"})
        bd::ruleazaScript(release.filePath(QString::fromLatin1(s)));
    umpleJurnalul(false);
    modUpdateBd::verificaVersiuneBd();
    return !modUpdateBd::esteActualizareNecesara();
}

bool pregatesteBaza(const QString& folder, bool actualizata) {
    folderprogram::seteaza(folder);
    modGeneral::copiazaFolder(QDir(QStringLiteral(TARVELO_SURSE)).filePath(QStringLiteral("sql")),
                              QDir(folder).filePath(QStringLiteral("sql")));
    if (!faBaza(folder, actualizata)) return false;
    produse.clear(), randuriStoc.clear(), produsePodea.clear(), randuriStocPodea.clear();
    bd::Tranzactie t;
    firma = int(bd::insereaza(QStringLiteral(
        "insert into furnizori(denumire,seriefacturi,platitortva) values('Firma','AB',1) returning id")));
    client = int(bd::insereaza(
        QStringLiteral("insert into clienti(denumire,idfurnizor) values('Client',?) returning id"), {firma}));
    bd::executa(QStringLiteral("insert into gestiuni(id,denumire,tip,idfurnizor) values(1,'Depozit',1,?)"), {firma});
    for (int i = 0; i < 2 * maxLinii; ++i) {
        const int p = int(bd::insereaza(QStringLiteral("insert into produse(denumire,cod,tip,pret,cotatva,um,idmoneda) "
                                                       "values(?,?,1,10,19,'buc',1) returning id"),
                                        {QStringLiteral("Produs %1").arg(i), QStringLiteral("P%1").arg(i)}));
        const int r = int(bd::insereaza(
            QStringLiteral("insert into stoc(id,idgestiune,cantitate,pretstoc,pretachizitie,dataintrare,"
                           "idprodus) values(gen_id(gen_stoc_id,1),1,10000000,10,8,'2024-01-01',?) returning id"),
            {p}));
        (i < maxLinii ? produse : produsePodea).append(p);
        (i < maxLinii ? randuriStoc : randuriStocPodea).append(r);
    }
    t.commit();
    return true;
}

compus::DocumentCompus factura(int linii) {
    compus::DocumentCompus d;
    d.tip = compus::Tip::Factura;
    d.automat = true;
    d.idFurnizor = firma;
    d.firmaPlatitoare = true;
    d.idClient = client;
    for (int i = 0; i < linii; ++i)
        d.linii.append({editor::TipLinie::Produs, QStringLiteral("Produs %1").arg(i), QStringLiteral("P%1").arg(i),
                        produse[i], CodTipProdus::Marfa, QStringLiteral("buc"), 1, 10, 10, 1.9, 1.9, 19});
    d.serie = QStringLiteral("AB");
    d.data = QDate(2024, 3, 10);
    d.idGestiune = 1;
    d.gestiuneActiva = true;
    d.cotaTva = 19;
    return d;
}

// The write calls of this process so far (the engine is in it: its page writes, each synchronous while the
// database's writes are forced, and its log's).
qint64 scrieri() {
    QFile f(QStringLiteral("/proc/self/io"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("syscw:")) return l.mid(6).trimmed().toLongLong();
    return 0;
}
std::map<int, qint64> scrieriProgram, scrieriPodea;  // by lines, over the measured registrations

// Milliseconds of one registration of `linii` lines by the register command, its questions (no delegate,
// the confirmation) answered Yes; negative when not stored or when it asked other than those.
double inregistrare(int linii) {
    compus::DocumentCompus d = factura(linii);
    d.automat = false;
    d.numar = ++numar;
    // each a sale of its own (the same content again would be asked about)
    d.alteInfo = QStringLiteral("Comanda %1").arg(numar);
    mesaje::RaspunsScriptat raspunsuri;
    raspunsuri.raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    const qint64 w0 = scrieri();
    QElapsedTimer ceas;
    ceas.start();
    const auto r = modInregistrare::inregistreaza(d);
    const double ms = double(ceas.nsecsElapsed()) / 1e6;
    scrieriProgram[linii] += scrieri() - w0;
    const bool confirmat = raspunsuri.aAfisat(QStringLiteral("Confirmati inregistrarea definitiva"));
    if (r.stare != modInregistrare::Rezultat::Inregistrat || !confirmat || raspunsuri.afisate.size() != 2) {
        std::fprintf(stderr, "inregistreaza: %s\n", qPrintable(raspunsuri.ultimulText()));
        return -1;
    }
    return ms;
}

// The first failure of a floor's statement, printed with the run's FAIL.
QString eroarePodea;

// The registration's statements, each prepared once in the transaction and run for every line: what the program
// writes (the header as the program writes it: no mail template, the blank delegate; the lines, the lots, the stock
// taken out and the write journal's row with its fingerprint) and what it reads to write it (the journal's key, the
// number, the same content sent again, the stock, the product, the lots). Milliseconds of it; negative when any
// statement failed, stored nothing or read nothing (`eroarePodea` says which).
double podeaPregatite(int linii) {
    QSqlDatabase db = bd::conexiune();
    const qint64 w0 = scrieri();
    QElapsedTimer ceas;
    ceas.start();
    bool ok = true;
    const auto esec = [&](const QString& ce) {
        if (ok) eroarePodea = ce;
        ok = false;
    };
    {
        const int n = ++numar;
        if (!db.transaction()) return -1;
        auto pregateste = [&](const QString& sql) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (!q.prepare(sql)) esec(sql + QStringLiteral(": ") + q.lastError().text());
            return q;
        };
        // a statement run; a failure ends the floor's verdict, whatever the statements after it do
        const auto ruleaza = [&](QSqlQuery& q) {
            if (!q.exec()) esec(q.lastQuery() + QStringLiteral(": ") + q.lastError().text());
        };
        // a statement that must change exactly one row
        const auto scrie = [&](QSqlQuery& q) {
            ruleaza(q);
            if (ok && q.numRowsAffected() != 1)
                esec(q.lastQuery() + QStringLiteral(": %1 randuri scrise").arg(q.numRowsAffected()));
        };
        // a read that must find its row
        const auto citeste = [&](QSqlQuery& q) {
            ruleaza(q);
            if (ok && !q.next()) esec(q.lastQuery() + QStringLiteral(": niciun rand"));
        };
        QSqlQuery jurnal = pregateste(QStringLiteral(
            "select idfactura,idchitanta,idplata,serie,numar from scriericonfirmate where cheie=? and nescrisa is "
            "null"));
        QSqlQuery numerotare =
            pregateste(QStringLiteral("update or insert into numerotare (idfurnizor, familie, serie) "
                                      "values (?, %1, 'AB') matching (idfurnizor, familie, serie)")
                           .arg(familieFactura()));
        QSqlQuery verifica = pregateste(sqlVerificaNumar());
        QSqlQuery aceeasi = pregateste(modInregistrare::sqlScrisaCuAmprenta());
        QSqlQuery delegat = pregateste(QStringLiteral("select first 1 id from delegati where nume='' order by id"));
        QSqlQuery antet = pregateste(QStringLiteral(
            "insert into facturi(idimport,idmodelemail,iddelegat,penalizari,aretva,incasat,alteinfo,avizfacturat,"
            "observatii,tip,idclient,idfurnizor,numar,data,cotatva,totalvaloare,totaltva,discountprocent,"
            "discountvaloare,discounttva,modplata,contract,intocmitnume,intocmitcnp,anulat,idmoneda,curs,serie,"
            "idgestiune,precizie) values(0,null,?,0,1,0,'',0,'',1,?,?,?,'2024-03-10',19,?,?,0,0,0,'','','','',0,1,1,"
            "'AB',1,2) returning id"));
        QSqlQuery stoc =
            pregateste(QStringLiteral("select sum(cantitate) from stoc where idgestiune=1 and idprodus=?"));
        QSqlQuery produs = pregateste(QStringLiteral(
            "select id, denumire, cod, um, pret, idmoneda, cotatva, idexplicatietva, tip, procenttaxa from produse "
            "where id=?"));
        QSqlQuery loturi = pregateste(
            QStringLiteral("select id, cantitate, pretachizitie, pretstoc from stoc where idgestiune=1 and idprodus=? "
                           "order by dataintrare, pretstoc asc, id"));
        QSqlQuery linie = pregateste(QStringLiteral(
            "insert into facturiproduse(idfactura,nrcrt,produsdenumire,codprodus,tipprodus,produsum,cantitate,"
            "pret,tva,cotatva,idexplicatietva,idimport,idprodus) values(?,?,?,?,1,'buc',1,10,1.9,19,null,null,?)"));
        QSqlQuery lot = pregateste(
            QStringLiteral("insert into facturiprodusestoc(id,idfactura,idprodus,cantitate,pretachizitie,pretstoc) "
                           "values(gen_id(gen_facturiprodusestoc_id,1),?,?,1,8,10)"));
        QSqlQuery scade =
            pregateste(QStringLiteral("update stoc set cantitate=cantitate-1 where id=? and cantitate>=1"));
        QSqlQuery goale = pregateste(QStringLiteral("delete from stoc where cantitate=0"));
        QSqlQuery scrisa = pregateste(
            QStringLiteral("insert into scriericonfirmate(cheie,idfactura,idchitanta,idplata,serie,numar,amprenta) "
                           "values(?,?,null,null,'AB',?,?)"));
        const QString cheie = QUuid::createUuid().toString(QUuid::WithoutBraces);
        // a fingerprint no row has, as long as the program's
        const QString amprenta = QStringLiteral("podea%1").arg(n).rightJustified(64, u'f');

        jurnal.bindValue(0, cheie);
        ruleaza(jurnal);
        while (jurnal.next()) esec(QStringLiteral("cheia jurnalului exista deja"));
        numerotare.bindValue(0, firma);
        ruleaza(numerotare);  // the driver counts no row of an "update or insert"
        verifica.bindValue(0, cheieNumar(n));
        ruleaza(verifica);
        if (verifica.next()) esec(QStringLiteral("numarul %1 exista deja").arg(n));
        aceeasi.bindValue(0, amprenta);
        ruleaza(aceeasi);
        if (aceeasi.next()) esec(QStringLiteral("amprenta exista deja"));
        // the blank delegate a document without one names, as the program's writer takes it (none: NULL)
        ruleaza(delegat);
        antet.bindValue(0, delegat.next() ? delegat.value(0) : QVariant(QMetaType(QMetaType::Int)));
        antet.bindValue(1, client);
        antet.bindValue(2, firma);
        antet.bindValue(3, n);
        antet.bindValue(4, 10.0 * linii);
        antet.bindValue(5, 1.9 * linii);
        citeste(antet);
        const int id = ok ? antet.value(0).toInt() : 0;
        for (int i = 0; i < linii; ++i) {
            stoc.bindValue(0, produsePodea[i]);
            citeste(stoc);
            produs.bindValue(0, produsePodea[i]);
            citeste(produs);
            loturi.bindValue(0, produsePodea[i]);
            citeste(loturi);
            while (loturi.next()) {}
        }
        for (int i = 0; i < linii; ++i) {
            linie.bindValue(0, id);
            linie.bindValue(1, i + 1);
            // the floor's own product, by its id and code, as the program names the line's
            linie.bindValue(2, QStringLiteral("Produs %1").arg(maxLinii + i));
            linie.bindValue(3, QStringLiteral("P%1").arg(maxLinii + i));
            linie.bindValue(4, produsePodea[i]);
            scrie(linie);
        }
        for (int i = 0; i < linii; ++i) {
            lot.bindValue(0, id);
            lot.bindValue(1, produsePodea[i]);
            scrie(lot);
            scade.bindValue(0, randuriStocPodea[i]);
            scrie(scade);
        }
        ruleaza(goale);
        scrisa.bindValue(0, cheie);
        scrisa.bindValue(1, id);
        scrisa.bindValue(2, QString::number(n));
        scrisa.bindValue(3, amprenta);
        scrie(scrisa);
        for (QSqlQuery* q : {&jurnal, &numerotare, &verifica, &aceeasi, &delegat, &antet, &stoc, &produs, &loturi,
                             &linie, &lot, &scade, &goale, &scrisa})
            q->clear();
        if (!ok) {
            db.rollback();
        } else if (!db.commit()) {
            esec(QStringLiteral("commit: ") + db.lastError().text());
            db.rollback();
        }
    }
    const double ms = double(ceas.nsecsElapsed()) / 1e6;
    scrieriPodea[linii] += scrieri() - w0;
    return ok ? ms : -1;
}

// The same writes for document `n` as EXECUTE BLOCKs of at most 50 lines each (a block may name at most 256
// tables), the document's id handed on in a context variable of the one transaction, then one commit.
QString bloc(int n, int linii) {
    QString s = QStringLiteral(
                    "execute block as declare id integer; begin\n"
                    "update or insert into numerotare (idfurnizor, familie, serie) values (%1, %6, 'AB') "
                    "matching (idfurnizor, familie, serie);\n"
                    "if (exists (select first 1 data from facturi where (%4 || '|' || idfurnizor || '|' || "
                    "nullif(serie, '') || '|' || extract(year from data) || '|' || numar) = '%5')) then exit;\n"
                    "insert into facturi(idimport,idmodelemail,iddelegat,penalizari,aretva,incasat,alteinfo,"
                    "avizfacturat,observatii,tip,idclient,idfurnizor,numar,data,cotatva,totalvaloare,totaltva,"
                    "discountprocent,discountvaloare,discounttva,modplata,contract,intocmitnume,intocmitcnp,anulat,"
                    "idmoneda,curs,serie,idgestiune,precizie) values(0,null,(select first 1 id from delegati where "
                    "nume='' order by id),0,1,0,'',0,'',1,%3,%1,%2,'2024-03-10',19,500,95,0,0,0,'','','','',0,1,1,"
                    "'AB',1,2) returning id into :id;\n"
                    "insert into scriericonfirmate(cheie,idfactura,serie,numar,amprenta) values "
                    "(uuid_to_char(gen_uuid()), :id, 'AB', '%2', lpad('isql%2', 64, 'e'));\n"
                    "rdb$set_context('USER_TRANSACTION', 'idfactura', :id);\nend^\n")
                    .arg(firma)
                    .arg(n)
                    .arg(client)
                    .arg(compus::sqlFamilieNumerotare(), cheieNumar(n))
                    .arg(familieFactura());
    for (int inceput = 0; inceput < linii; inceput += 50) {
        s += QStringLiteral(
            "execute block as declare id integer; begin\n"
            "id = cast(rdb$get_context('USER_TRANSACTION', 'idfactura') as integer);\n");
        for (int i = inceput; i < std::min(linii, inceput + 50); ++i)
            s += QStringLiteral(
                     "insert into "
                     "facturiproduse(idfactura,nrcrt,produsdenumire,codprodus,tipprodus,produsum,cantitate,pret,tva,"
                     "cotatva,idprodus) values(:id,%1,'Produs %2','P%2',1,'buc',1,10,1.9,19,%3);\n"
                     "insert into facturiprodusestoc(id,idfactura,idprodus,cantitate,pretachizitie,pretstoc) "
                     "values(gen_id(gen_facturiprodusestoc_id,1),:id,%3,1,8,10);\n"
                     "update stoc set cantitate=cantitate-1 where id=%4 and cantitate>=1;\n")
                     .arg(i + 1)
                     .arg(maxLinii + i)
                     .arg(produsePodea[i])
                     .arg(randuriStocPodea[i]);
        s += QStringLiteral("end^\n");
    }
    s += QStringLiteral("delete from stoc where cantitate=0^\ncommit^\n");
    return s;
}

// Milliseconds of one isql-fb run of the script on the database; negative when it failed (an exit other than 0, or
// any output: isql-fb goes on past a failed statement and names it), `iesire` then what it said.
double ruleazaIsql(const QString& script, const QString& baza, QByteArray* iesire) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer ceas;
    ceas.start();
    p.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                        QStringLiteral("-i"), script, baza});
    const bool terminat = p.waitForFinished(600000);
    const double ms = double(ceas.nsecsElapsed()) / 1e6;
    *iesire = p.readAll().trimmed();
    if (!terminat || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !iesire->isEmpty()) {
        if (iesire->isEmpty()) *iesire = "isql-fb nu s-a terminat normal";
        return -1;
    }
    return ms;
}

// Per registration of `linii` lines, one isql-fb run of `blocuri` registrations, each committed: the run less a
// run of isql-fb that attaches and does nothing (its start and attach are no registration's). Negative when a run
// failed or the documents were not all stored (`eroarePodea` says why).
double podeaIsql(const QString& folder, int linii, int runda) {
    const QString baza = QDir(folder).filePath(QStringLiteral("podea.fdb"));
    const QString cuBlocuri = QDir(folder).filePath(QStringLiteral("blocuri.sql")),
                  gol = QDir(folder).filePath(QStringLiteral("gol.sql")),
                  numara = QDir(folder).filePath(QStringLiteral("numara.sql"));
    const int primul = 100000 + linii * 1000 + runda * blocuri;
    QFile a(cuBlocuri), b(gol), c(numara);
    if (!a.open(QIODevice::WriteOnly) || !b.open(QIODevice::WriteOnly) || !c.open(QIODevice::WriteOnly)) {
        eroarePodea = QStringLiteral("scripturile isql-fb nu au putut fi scrise");
        return -1;
    }
    a.write("set term ^ ;\n");
    b.write("set term ^ ;\n");
    for (int i = 0; i < blocuri; ++i)
        // numbers of their own for every size: a number already stored would skip the document
        a.write(bloc(primul + i, linii).toUtf8());
    // the documents stored, counted after the timed run: the block skips a number already there
    c.write(QStringLiteral("set heading off;\nselect 'STOCATE=' || count(*) || ';' from facturi f where f.tip = 1 "
                           "and f.numar between %1 and %2 and (select count(*) from facturiproduse p where "
                           "p.idfactura = f.id) = %3;\n")
                .arg(primul)
                .arg(primul + blocuri - 1)
                .arg(linii)
                .toUtf8());
    a.close();
    b.close();
    c.close();
    QByteArray iesire;
    const double gol0 = ruleazaIsql(gol, baza, &iesire);
    const double cu = gol0 < 0 ? -1 : ruleazaIsql(cuBlocuri, baza, &iesire);
    if (gol0 < 0 || cu < 0) {
        eroarePodea = QStringLiteral("isql-fb: ") + QString::fromUtf8(iesire.left(2000));
        return -1;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-user"), QStringLiteral("SYSDBA"),
                                        QStringLiteral("-i"), numara, baza});
    p.waitForFinished(600000);
    const QByteArray numarate = p.readAll().simplified();
    if (!numarate.contains(QStringLiteral("STOCATE=%1;").arg(blocuri).toLatin1())) {
        eroarePodea = QStringLiteral("isql-fb a stocat altceva decat %1 documente de %2 linii: %3")
                          .arg(blocuri)
                          .arg(linii)
                          .arg(QString::fromUtf8(numarate.left(2000)));
        return -1;
    }
    return (cu - gol0) / blocuri;
}

QByteArray incarcare() {
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}

// Milliseconds of the check for the same content sent again, alone (a fingerprint no row has): the median of 200.
double verificareAmprenta() {
    std::vector<double> v;
    for (int i = 0; i < 200; ++i) {
        const QByteArray amprenta = QByteArray::number(i).rightJustified(32, 'f');
        QElapsedTimer ceas;
        ceas.start();
        modInregistrare::scrisaCuAmprenta(amprenta);
        v.push_back(double(ceas.nsecsElapsed()) / 1e6);
    }
    return mediana(v);
}

// The whole measure on one database (new, or upgraded from 1.8), printed under `eticheta`: 1 when it passes, 0 when
// it fails, -1 when it could not run.
int masoara(const char* eticheta, bool actualizata, int runde) {
    QTemporaryDir dir;
    if (!dir.isValid() || !pregatesteBaza(dir.path(), actualizata)) {
        verdict::esec(QStringLiteral("baza de test nu a putut fi pregatita (%1)").arg(QString::fromLatin1(eticheta)));
        modBazaDate::inchideConexiune();
        return -1;
    }
    // the isql-fb floor runs on a copy of the same database, taken while nothing is open on it
    modBazaDate::inchideConexiune();
    QFile::copy(QDir(dir.path()).filePath(QStringLiteral("date.fdb")),
                QDir(dir.path()).filePath(QStringLiteral("podea.fdb")));
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return -1;

    const QByteArray incarcareInceput = incarcare();
    constexpr int peRunda = 20;
    const int marimi[] = {5, 50, 500};
    std::map<int, std::vector<double>> program, pregatite, isql;  // ms per registration, by lines
    // one of each first, so that both start on a warm cache
    for (const int n : marimi)
        if (inregistrare(n) < 0 || podeaPregatite(n) < 0) {
            verdict::esec(QStringLiteral("%1: inregistrarea de proba de %2 linii a esuat %3")
                              .arg(QString::fromLatin1(eticheta))
                              .arg(n)
                              .arg(eroarePodea));
            modBazaDate::inchideConexiune();
            return -1;
        }
    scrieriProgram.clear(), scrieriPodea.clear();
    for (int runda = 0; runda < runde; ++runda)
        for (const int n : marimi) {
            // one pair unmeasured after the isql-fb floor's burst of synced commits (and at the start), so that its
            // aftermath falls on neither side's figures: else the side going first there would meet it alone, in as
            // many registrations as the rounds, which is the 5 % the p95 is read from
            {
                const qint64 wp = scrieriProgram[n], wf = scrieriPodea[n];
                if (inregistrare(n) < 0 || podeaPregatite(n) < 0) {
                    verdict::esec(QStringLiteral("%1: perechea nemasurata de %2 linii a esuat %3")
                                      .arg(QString::fromLatin1(eticheta))
                                      .arg(n)
                                      .arg(eroarePodea));
                    modBazaDate::inchideConexiune();
                    return -1;
                }
                scrieriProgram[n] = wp, scrieriPodea[n] = wf;
            }
            for (int i = 0; i < peRunda; ++i) {
                // each goes first every other time
                double a = 0, b = 0;
                if (i % 2 == 0) {
                    a = inregistrare(n);
                    b = podeaPregatite(n);
                } else {
                    b = podeaPregatite(n);
                    a = inregistrare(n);
                }
                if (a < 0 || b < 0) {
                    verdict::esec(QStringLiteral("%1: %2 de %3 linii esuata %4")
                                      .arg(QString::fromLatin1(eticheta),
                                           a < 0 ? QStringLiteral("inregistrarea") : QStringLiteral("podeaua"))
                                      .arg(n)
                                      .arg(a < 0 ? QString() : eroarePodea));
                    modBazaDate::inchideConexiune();
                    return -1;
                }
                program[n].push_back(a);
                pregatite[n].push_back(b);
            }
            // isql-fb on its copy, the program's connection left open: the next pair meets the engine as warm
            // as every other pair, whichever side goes first
            const double podea = podeaIsql(dir.path(), n, runda);
            if (podea < 0) {
                verdict::esec(QStringLiteral("%1: podeaua isql-fb de %2 linii: %3")
                                  .arg(QString::fromLatin1(eticheta))
                                  .arg(n)
                                  .arg(eroarePodea));
                modBazaDate::inchideConexiune();
                return -1;
            }
            isql[n].push_back(podea);
        }
    const double amprenta = verificareAmprenta();
    const double statistici =
        bd::scalar(QStringLiteral(
                       "select rdb$statistics from rdb$indices where rdb$index_name='IX_SCRIERICONFIRMATE_AMPRENTA'"))
            .toDouble();
    modBazaDate::inchideConexiune();
    std::printf(
        "\n%s: %d randuri in jurnal; verificarea continutului trimis din nou, singura: %.3f ms (mediana din "
        "200); statisticile indexului amprentei: %g\n",
        eticheta, randuriJurnal, amprenta, statistici);
    std::printf(
        "Inregistrare prin comanda (mediana, %d runde de %d) fata de podele masurate intercalat, pe aceeasi "
        "baza; incarcare la inceput %s, la sfarsit %s:\n",
        runde, peRunda, incarcareInceput.constData(), incarcare().constData());
    std::printf("%7s %14s %20s %18s %8s %10s %10s %10s\n", "linii", "inregistrare", "podea pregatite o",
                "podea isql-fb", "raport", "raport isql", "p95", "p95 podea");
    std::map<int, double> mp, mf;
    for (const int n : marimi) {
        mp[n] = mediana(program[n]);
        mf[n] = mediana(pregatite[n]);
        const double b = mediana(isql[n]);
        std::printf("%7d %11.2f ms %17.2f ms %15.2f ms %8.2f %10.2f %7.2f ms %7.2f ms\n", n, mp[n], mf[n], b,
                    mf[n] > 0 ? mp[n] / mf[n] : 0, b > 0 ? mp[n] / b : 0, p95(program[n]), p95(pregatite[n]));
    }
    for (const int n : marimi)
        std::printf("%d linii: apeluri de scriere pe inregistrare %.1f, podea %.1f\n", n,
                    double(scrieriProgram[n]) / double(program[n].size()),
                    double(scrieriPodea[n]) / double(pregatite[n].size()));
    bool toate = true;
    for (const int n : {50, 500}) {
        const double raport = mf[n] > 0 ? mp[n] / mf[n] : 0, varf = p95(program[n]), varfPodea = p95(pregatite[n]);
        const bool trece = raport <= 1.5 && (n != 50 || varf <= varfPodea + 10.0);
        toate = toate && trece;
        std::printf("%d de linii: %.2f ms fata de podeaua pregatita o data %.2f ms, raport %.2f (tinta: cel mult 1.5)",
                    n, mp[n], mf[n], raport);
        if (n == 50)
            std::printf(", p95 %.2f ms fata de p95 al podelei %.2f ms (tinta: cel mult 10 ms peste)", varf, varfPodea);
        std::printf(" %s\n", verdict::tinta(trece));
    }
    // judged against the floor's slope of the same run, as the other goals are: an absolute figure is the machine's
    const double perLinie = (mp[500] - mp[5]) / 495.0, perLiniePodea = (mf[500] - mf[5]) / 495.0;
    const double raportLinie = perLiniePodea > 0 ? perLinie / perLiniePodea : 0;
    const bool linieBuna = perLiniePodea > 0 && raportLinie <= 1.5;
    std::printf(
        "O linie in plus: %.3f ms fata de podeaua pregatita o data %.3f ms, raport %.2f (tinta: cel mult 1.5) %s\n",
        perLinie, perLiniePodea, raportLinie, verdict::tinta(linieBuna));
    toate = toate && linieBuna;
    std::printf("Inregistrare, %s: %s\n", eticheta, verdict::tinta(toate));
    std::fflush(stdout);
    return toate ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    folderprogram::seteaza(dir.path());
    instalare::pregatesteFirebird();
    int runde = 5;
    QByteArray baza;  // "noua" or "actualizata": only that one
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runde") == 0) runde = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--baza") == 0) baza = argv[i + 1];
    }
    if (!baza.isEmpty() && baza != "noua" && baza != "actualizata") {
        std::fprintf(stderr, "--baza: noua sau actualizata\n");
        return 2;
    }
    return verdict::pazit([&] {
        bool toate = true;
        if (baza.isEmpty() || baza == "noua") {
            const int r = masoara("Baza noua", false, runde);
            if (r < 0) return 1;
            toate = toate && r == 1;
        }
        if (baza.isEmpty() || baza == "actualizata") {
            const int r = masoara("Baza actualizata din 1.8", true, runde);
            if (r < 0) return 1;
            toate = toate && r == 1;
        }
        std::printf("\nInregistrare: %s\n", verdict::tinta(toate));
        return 0;
    });
}

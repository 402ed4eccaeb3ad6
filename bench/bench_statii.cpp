// Several desks (processes) of one firm registering invoices at once on the Firebird server, each in its own series
// and for its own client, against the same desks each alone in the same run: invoices a second in all, each desk's
// wait (one registration, from the call to its answer, its waits and tries included) p95, and the wait boxes shown.
// Two loads: each desk naming goods of its own, and every desk naming the same catalogue services (no stock), as desks
// invoicing one subscription or a shop's import beside an operator do. What desks share is the machine (the server's
// cores and disk), and no row: naming one catalogue product takes none.
// Then the same services while one more process, a writer, changes the code of one of them a few times (the catalogue
// window's save): the change meets the registrations under way once and completes, the desks that meet it wait for it
// and store with the new code, never refused.
// Then a service that stored invoices carry in so many lines that one change of its code outlasts the writes' bound:
// desks naming it while the writer changes its code; a registration that meets the change waits for it within its
// bound and is cut there, in words that say a product of the document is being changed on another computer.
// Goal (PASS/FAIL, exit 1 on FAIL), printed as it is checked: see `goal` and `goalSchimbari` below.
//
// bench_statii [--secunde S]   (default 5: each desk alone S seconds for each load, then 2, 4 and 8 desks together
//              [--statii 2,4,8] S seconds each for each load)
//              [--linii-grele N] (default 400000: the stored lines naming the long change's service)
// The server: TARVELO_FB_HOST, TARVELO_FB_PORT, TARVELO_FB_PASSWORD, TARVELO_FB_DATA (a folder the server reads), as
// the tests' environment exports them.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>
#include "bench/statistici.h"
#include "catalogue/modNomenclator.h"
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/mesaje.h"
#include "core/scrierelimitata.h"
#include "core/sistem.h"
#include "documents/modInregistrare.h"

namespace {

constexpr int maxStatii = 8;
constexpr int liniiFactura = 5;

// The one goal, for each load and number of desks: a lock every registration takes (about 1/desks) fails it from 4
// desks on, and its p95 part at any number of desks.
const char* const goal =
    "together at least 0.4 x min(1, cores / (2 x desks)) times the sum of each desk alone, each desk's p95 together "
    "at most 4 times its p95 alone and under 1 s, none refused";

// The writer's load's goal, for each number of desks.
const char* const goalSchimbari = "every code change completes, none of the desks refused";
constexpr int schimbari = 4;
// The long change's load's goal.
const char* const goalGrea =
    "no registration's wait past its bound (the whole registration within the bound and a second of its own work), "
    "none refused (a cut at the bound in the change's words is no refusal), every change completed";
constexpr int schimbariGrele = 2;
// A registration cut by the change under way says so in these words.
const char* const taiataDeSchimbare = "Un produs al documentului este modificat chiar acum pe alt calculator.";

enum class Incarcare { Proprii, Comune, Grea };
const char* numeIncarcare(Incarcare i) {
    return i == Incarcare::Proprii ? "goods of its own" : "the same catalogue services";
}

QString argument(const QStringList& a, const QString& nume, const QString& implicit = {}) {
    for (const QString& x : a)
        if (x.startsWith(nume + QLatin1Char('='))) return x.mid(nume.size() + 1);
    return implicit;
}

QString sirConexiune(const QString& cale) {
    return QStringLiteral("DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=") +
           qEnvironmentVariable("TARVELO_FB_PASSWORD") + QStringLiteral(";DBNAME=") +
           qEnvironmentVariable("TARVELO_FB_HOST") + u'/' + qEnvironmentVariable("TARVELO_FB_PORT") + u':' + cale +
           QStringLiteral(";CLIENT=fbclient.dll");
}

// The firm, a client, a series and goods in stock of its own for each desk; made by the embedded engine in the
// program folder, closed, then copied to `cale` for the server.
bool faBaza(const QString& cale, int liniiGrele) {
    const QString locala = QDir(folderprogram::cale()).filePath(QStringLiteral("date.fdb"));
    instalare::creeazaBazaLocala(locala);
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return false;
    {
        bd::Tranzactie t;
        const int firma = int(bd::insereaza(QStringLiteral(
            "insert into furnizori(denumire,seriefacturi,platitortva) values('Firma','S0',1) returning id")));
        bd::executa(QStringLiteral("insert into gestiuni(id,denumire,tip,idfurnizor) values(1,'Depozit',1,?)"),
                    {firma});
        for (int s = 0; s < maxStatii; ++s) {
            bd::executa(QStringLiteral("insert into clienti(denumire,idfurnizor) values(?,?)"),
                        {QStringLiteral("Client %1").arg(s), firma});
            for (int i = 0; i < liniiFactura; ++i) {
                const int p = int(bd::insereaza(
                    QStringLiteral("insert into produse(denumire,cod,tip,pret,cotatva,um,idmoneda) "
                                   "values(?,?,1,10,19,'buc',1) returning id"),
                    {QStringLiteral("Produs %1-%2").arg(s).arg(i), QStringLiteral("P%1-%2").arg(s).arg(i)}));
                bd::executa(QStringLiteral("insert into stoc(id,idgestiune,cantitate,pretstoc,pretachizitie,"
                                           "dataintrare,idprodus) values(gen_id(gen_stoc_id,1),1,10000000,10,8,"
                                           "'2024-01-01',?)"),
                            {p});
            }
        }
        // the services every desk names (no stock)
        for (int i = 0; i < liniiFactura; ++i)
            bd::executa(QStringLiteral("insert into produse(denumire,cod,tip,pret,cotatva,um,idmoneda) "
                                       "values(?,?,0,10,19,'buc',1)"),
                        {QStringLiteral("Serviciu comun %1").arg(i), QStringLiteral("C-%1").arg(i)});
        // the service of the long change, and an old invoice of its lines
        const int greu =
            int(bd::insereaza(QStringLiteral("insert into produse(denumire,cod,tip,pret,cotatva,um,idmoneda) "
                                             "values('Serviciu greu','G-0',0,10,19,'buc',1) returning id")));
        bd::executa(
            QStringLiteral(
                "execute block (firma integer = ?, produs integer = ?, n integer = ?) as declare i integer = 0; "
                "declare f integer; begin insert into facturi(tip,idfurnizor,serie,numar,data) "
                "values(1,:firma,'V',1,'2024-01-02') returning id into :f; while (i < n) do begin "
                "insert into facturiproduse(idfactura,nrcrt,produsdenumire,codprodus,tipprodus,produsum,cantitate,"
                "pret,cotatva,idprodus) values(:f,:i,'Serviciu greu','G-0',0,'buc',1,10,19,:produs); i = i + 1; end "
                "end"),
            {firma, greu, liniiGrele});
        t.commit();
    }
    return modBazaDate::inchideConexiune() && QFile::copy(locala, cale);
}

// One desk: invoices of its series and client, of its own goods or of the services every desk names, registered one
// after another from `start` (ms since the epoch) to `start` + `secunde`. Prints "statia N: M facturi, asteptari W"
// and each registration's milliseconds.
int statie(const QString& cale, int s, qint64 start, double secunde, Incarcare incarcare) {
    if (!modBazaDate::deschideConexiune(sirConexiune(cale))) {
        std::fprintf(stderr, "statia %d: no connection\n", s);
        return 2;
    }
    const int firma = bd::scalar(QStringLiteral("select id from furnizori")).toInt();
    const int client =
        bd::scalar(QStringLiteral("select id from clienti where denumire=?"), {QStringLiteral("Client %1").arg(s)})
            .toInt();
    const bool comune = incarcare != Incarcare::Proprii;
    struct Produs {
        int id;
        QString denumire, cod;
    };
    QList<Produs> produse;
    {
        bd::Interogare q(QStringLiteral("select id, denumire, cod from produse where cod starting with ? order by cod"),
                         {incarcare == Incarcare::Grea ? QStringLiteral("G-")
                          : comune                     ? QStringLiteral("C-")
                                                       : QStringLiteral("P%1-").arg(s)});
        while (q.next())
            produse.append({int(q.intreg(QStringLiteral("id"))), q.text(QStringLiteral("denumire")),
                            q.text(QStringLiteral("cod"))});
    }
    while (QDateTime::currentMSecsSinceEpoch() < start) QThread::msleep(1);
    const qint64 sfarsit = start + qint64(secunde * 1000);
    std::vector<double> ms;
    int asteptari = 0, refuzate = 0, taiate = 0;
    double maxim = 0;  // the longest registration, a cut one included
    // the series' next number: each run goes on from the last one stored
    int numar =
        bd::scalar(QStringLiteral("select max(numar) from facturi where serie=?"), {QStringLiteral("S%1").arg(s)})
            .toInt();
    for (int n = 1; QDateTime::currentMSecsSinceEpoch() < sfarsit; ++n) {
        compus::DocumentCompus d;
        d.tip = compus::Tip::Factura;
        d.automat = false;  // as the operator's: the delegate's and the confirmation's questions, answered Yes
        d.idFurnizor = firma;
        d.firmaPlatitoare = true;
        d.idClient = client;
        for (const Produs& p : std::as_const(produse))
            d.linii.append({editor::TipLinie::Produs, p.denumire, p.cod, p.id,
                            comune ? CodTipProdus::Serviciu : CodTipProdus::Marfa, QStringLiteral("buc"), 1, 10, 10,
                            1.9, 1.9, 19});
        d.serie = QStringLiteral("S%1").arg(s);
        d.numar = ++numar;
        d.data = QDate::currentDate();
        d.idGestiune = 1;
        d.gestiuneActiva = true;
        d.cotaTva = 19;
        // each a sale of its own (the same content again would be asked about)
        d.alteInfo = QStringLiteral("Comanda %1-%2-%3").arg(s).arg(start).arg(n);
        mesaje::RaspunsScriptat raspunsuri;
        for (int i = 0; i < 4; ++i) raspunsuri.raspuns(mesaje::Yes);
        QElapsedTimer ceas;
        ceas.start();
        const auto r = modInregistrare::inregistreaza(d);
        const double t = double(ceas.nsecsElapsed()) / 1e6;
        maxim = std::max(maxim, t);
        for (const QString& a : std::as_const(raspunsuri.asteptari)) asteptari += a.isEmpty() ? 0 : 1;
        if (r.stare != modInregistrare::Rezultat::Inregistrat &&
            raspunsuri.ultimulText().startsWith(QLatin1String(taiataDeSchimbare))) {
            ++taiate;
            continue;
        }
        if (r.stare != modInregistrare::Rezultat::Inregistrat) {
            if (++refuzate <= 3) std::fprintf(stderr, "statia %d: %s\n", s, qPrintable(raspunsuri.ultimulText()));
            continue;
        }
        ms.push_back(t);
    }
    std::printf("statia %d: %zu facturi, asteptari %d, refuzate %d, taiate %d, maxim %.0f\n", s, ms.size(), asteptari,
                refuzate, taiate, maxim);
    for (const double x : ms) std::printf("%.3f\n", x);
    std::fflush(stdout);
    modBazaDate::inchideConexiune();
    return 0;
}

// The writer: the code of "Serviciu comun 0" changed `schimbari` times, spread over `secunde` from `start`, by the
// catalogue window's save. Prints "schimbari: F facute din N, asteptari W" and each change's milliseconds.
int scriitor(const QString& cale, qint64 start, double secunde, bool greu) {
    if (!modBazaDate::deschideConexiune(sirConexiune(cale))) {
        std::fprintf(stderr, "scriitor: no connection\n");
        return 2;
    }
    const int id = bd::scalar(QStringLiteral("select id from produse where denumire=?"),
                              {greu ? QStringLiteral("Serviciu greu") : QStringLiteral("Serviciu comun 0")})
                       .toInt();
    const int cate = greu ? schimbariGrele : schimbari;
    int facute = 0, asteptari = 0;
    std::vector<double> ms;
    for (int i = 1; i <= cate; ++i) {
        const qint64 moment = start + qint64(secunde * 1000 * i / (cate + 1));
        while (QDateTime::currentMSecsSinceEpoch() < moment) QThread::msleep(1);
        modNomenclator::ProdusEditat p = modNomenclator::caStocat(id);
        p.cod = QStringLiteral("%1-0-%2-%3").arg(greu ? u'G' : u'C').arg(start).arg(i);
        mesaje::RaspunsScriptat raspunsuri;
        QElapsedTimer ceas;
        ceas.start();
        try {
            if (modNomenclator::salveazaProdus(p).refuz == modNomenclator::ProdusSalvat::Refuz::Nu) ++facute;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "scriitor: %s\n", e.what());
        }
        ms.push_back(double(ceas.nsecsElapsed()) / 1e6);
        for (const QString& a : std::as_const(raspunsuri.asteptari)) asteptari += a.isEmpty() ? 0 : 1;
    }
    std::printf("schimbari: %d facute din %d, asteptari %d\n", facute, cate, asteptari);
    for (const double x : ms) std::printf("%.3f\n", x);
    std::fflush(stdout);
    modBazaDate::inchideConexiune();
    return 0;
}

struct Rezultat {
    int facturi = 0, asteptari = 0, refuzate = 0, taiate = 0;
    double maxim = 0;
    std::vector<double> ms;
};

// Desks `statii` at once, each a process of its own, for `secunde`; with `cuScriitor`, the writer beside them (its
// result under the key -1: changes made as `facturi`, its wait boxes, its changes' milliseconds).
std::map<int, Rezultat> ruleaza(const QString& cale, const std::vector<int>& statii, double secunde,
                                Incarcare incarcare, bool cuScriitor = false) {
    std::vector<std::unique_ptr<QProcess>> procese;
    // every desk connected and ready before the start
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 1500 + 150 * qint64(statii.size());
    std::unique_ptr<QProcess> scrie;
    if (cuScriitor) {
        scrie = std::make_unique<QProcess>();
        scrie->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        scrie->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--scriitor"), QStringLiteral("--baza=") + cale,
                      QStringLiteral("--start=%1").arg(start), QStringLiteral("--secunde=%1").arg(secunde),
                      QStringLiteral("--greu=%1").arg(incarcare == Incarcare::Grea ? 1 : 0)});
    }
    for (const int s : statii) {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--statie=%1").arg(s), QStringLiteral("--baza=") + cale,
                  QStringLiteral("--start=%1").arg(start), QStringLiteral("--secunde=%1").arg(secunde),
                  QStringLiteral("--comune=%1").arg(int(incarcare))});
        procese.push_back(std::move(p));
    }
    std::map<int, Rezultat> r;
    for (size_t i = 0; i < procese.size(); ++i) {
        QProcess& p = *procese[i];
        p.waitForFinished(int(secunde * 1000) + 120000);
        Rezultat& x = r[statii[i]];
        for (const QByteArray& l : p.readAllStandardOutput().split('\n')) {
            if (l.startsWith("statia ")) {
                std::sscanf(l.constData(), "statia %*d: %d facturi, asteptari %d, refuzate %d, taiate %d, maxim %lf",
                            &x.facturi, &x.asteptari, &x.refuzate, &x.taiate, &x.maxim);
            } else if (!l.trimmed().isEmpty()) {
                x.ms.push_back(l.toDouble());
            }
        }
    }
    if (scrie) {
        scrie->waitForFinished(int(secunde * 1000) + 600000);
        Rezultat& x = r[-1];
        for (const QByteArray& l : scrie->readAllStandardOutput().split('\n')) {
            if (l.startsWith("schimbari: "))
                std::sscanf(l.constData(), "schimbari: %d facute din %*d, asteptari %d", &x.facturi, &x.asteptari);
            else if (!l.trimmed().isEmpty())
                x.ms.push_back(l.toDouble());
        }
    }
    return r;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    const double secunde = argument(a, QStringLiteral("--secunde"), QStringLiteral("5")).toDouble();
    if (a.contains(QStringLiteral("--scriitor"))) {
        QTemporaryDir folder;
        folderprogram::seteaza(folder.path());
        return scriitor(argument(a, QStringLiteral("--baza")), argument(a, QStringLiteral("--start")).toLongLong(),
                        secunde, argument(a, QStringLiteral("--greu")) == QLatin1String("1"));
    }
    if (const QString s = argument(a, QStringLiteral("--statie")); !s.isEmpty()) {
        QTemporaryDir folder;
        folderprogram::seteaza(folder.path());
        return statie(argument(a, QStringLiteral("--baza")), s.toInt(),
                      argument(a, QStringLiteral("--start")).toLongLong(), secunde,
                      static_cast<Incarcare>(std::clamp(argument(a, QStringLiteral("--comune")).toInt(), 0, 2)));
    }
    if (qEnvironmentVariable("TARVELO_FB_HOST").isEmpty() || qEnvironmentVariable("TARVELO_FB_DATA").isEmpty()) {
        std::fprintf(stderr, "no Firebird server: source the test environment (TARVELO_FB_HOST, TARVELO_FB_DATA)\n");
        return 2;
    }
    std::vector<int> grupuri;
    for (const QString& x : argument(a, QStringLiteral("--statii"), QStringLiteral("2,4,8")).split(u','))
        grupuri.push_back(std::clamp(x.toInt(), 1, maxStatii));
    const int cateStatii = *std::max_element(grupuri.begin(), grupuri.end());

    QTemporaryDir local;
    folderprogram::seteaza(local.path());
    modGeneral::copiazaFolder(QDir(QStringLiteral(TARVELO_SURSE)).filePath(QStringLiteral("sql")),
                              QDir(local.path()).filePath(QStringLiteral("sql")));
    QTemporaryDir laServer(
        QDir(qEnvironmentVariable("TARVELO_FB_DATA")).filePath(QStringLiteral("bench-statii-XXXXXX")));
    QFile::setPermissions(laServer.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                               QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                               QFileDevice::WriteOther | QFileDevice::ExeOther);
    const QString cale = QDir(laServer.path()).filePath(QStringLiteral("date.fdb"));
    const int liniiGrele = argument(a, QStringLiteral("--linii-grele"), QStringLiteral("400000")).toInt();
    if (!faBaza(cale, liniiGrele)) {
        std::fprintf(stderr, "the database could not be made\n");
        return 2;
    }
    QFile::setPermissions(cale, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                    QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);

    std::printf("Invoices of %d lines, each desk its own series and client; %.0f s each run\nGoal: %s.\n", liniiFactura,
                secunde, goal);
    bool bun = true;
    for (const Incarcare incarcare : {Incarcare::Proprii, Incarcare::Comune}) {
        std::printf("Each desk naming %s:\n", numeIncarcare(incarcare));
        std::map<int, Rezultat> singure;
        for (int s = 0; s < cateStatii; ++s) {
            singure[s] = ruleaza(cale, {s}, secunde, incarcare)[s];
            const Rezultat& x = singure[s];
            std::printf("  desk %d alone: %.1f invoices/s, p95 %.0f ms, wait boxes %d, refused %d\n", s,
                        x.facturi / secunde, p95(x.ms), x.asteptari, x.refuzate);
            std::fflush(stdout);
        }
        for (const int k : grupuri) {
            std::vector<int> statii;
            for (int s = 0; s < k; ++s) statii.push_back(s);
            const std::map<int, Rezultat> impreuna = ruleaza(cale, statii, secunde, incarcare);
            double sumaSingure = 0, p95Singure = 0, p95Impreuna = 0;
            int facturi = 0, asteptari = 0, refuzate = 0, ceaMaiPutine = -1;
            bool p95Bun = true;
            for (const int s : statii) {
                const Rezultat& x = impreuna.at(s);
                const Rezultat& y = singure.at(s);
                sumaSingure += y.facturi / secunde;
                facturi += x.facturi;
                asteptari += x.asteptari;
                refuzate += x.refuzate;
                ceaMaiPutine = ceaMaiPutine < 0 ? x.facturi : std::min(ceaMaiPutine, x.facturi);
                p95Singure = std::max(p95Singure, p95(y.ms));
                p95Impreuna = std::max(p95Impreuna, p95(x.ms));
                p95Bun = p95Bun && !x.ms.empty() && p95(x.ms) <= std::min(4 * p95(y.ms), 1000.0);
            }
            // what the machine can run at once: each desk and the server's work for it
            const double prag = 0.4 * std::min(1.0, double(std::max(1, QThread::idealThreadCount())) / (2.0 * k));
            const double toate = facturi / secunde;
            const bool ok = toate >= prag * sumaSingure && p95Bun && refuzate == 0;
            bun = bun && ok;
            std::printf(
                "  %d desks together: %.1f invoices/s against %.1f the sum alone (%.2f, goal >= %.2f); worst desk "
                "p95 %.0f ms against %.0f alone; fewest invoices of a desk %d; wait boxes %d; refused %d: %s\n",
                k, toate, sumaSingure, sumaSingure > 0 ? toate / sumaSingure : 0.0, prag, p95Impreuna, p95Singure,
                ceaMaiPutine, asteptari, refuzate, ok ? "PASS" : "FAIL");
            std::fflush(stdout);
        }
    }
    std::printf(
        "Each desk naming the same catalogue services while a writer changes the code of one of them %d times "
        "(the catalogue's save):\nGoal: %s.\n",
        schimbari, goalSchimbari);
    for (const int k : grupuri) {
        std::vector<int> statii;
        for (int s = 0; s < k; ++s) statii.push_back(s);
        const std::map<int, Rezultat> impreuna = ruleaza(cale, statii, secunde, Incarcare::Comune, true);
        int facturi = 0, asteptari = 0, refuzate = 0;
        for (const int s : statii) {
            facturi += impreuna.at(s).facturi;
            asteptari += impreuna.at(s).asteptari;
            refuzate += impreuna.at(s).refuzate;
        }
        const Rezultat& w = impreuna.at(-1);
        const bool ok = w.facturi == schimbari && refuzate == 0;
        bun = bun && ok;
        std::printf(
            "  %d desks and the writer: %d of %d changes made, the longest %.0f ms, its wait boxes %d; %.1f "
            "invoices/s, desks' wait boxes %d, refused %d: %s\n",
            k, w.facturi, schimbari, w.ms.empty() ? 0.0 : *std::max_element(w.ms.begin(), w.ms.end()), w.asteptari,
            facturi / secunde, asteptari, refuzate, ok ? "PASS" : "FAIL");
        std::fflush(stdout);
    }
    // the long change: at least a minute, so that both changes run beside the desks
    const double secundeGrele = std::max(secunde, 60.0);
    std::printf(
        "Each desk naming a service %d stored lines name while the writer changes its code %d times (each change "
        "longer than the writes' bound of %d s):\nGoal: %s.\n",
        liniiGrele, schimbariGrele, bd::secundeAsteptareScriere, goalGrea);
    {
        const int k = cateStatii;
        std::vector<int> statii;
        for (int s = 0; s < k; ++s) statii.push_back(s);
        const std::map<int, Rezultat> impreuna = ruleaza(cale, statii, secundeGrele, Incarcare::Grea, true);
        int facturi = 0, asteptari = 0, refuzate = 0, taiate = 0;
        double maxim = 0;
        for (const int s : statii) {
            const Rezultat& x = impreuna.at(s);
            facturi += x.facturi;
            asteptari += x.asteptari;
            refuzate += x.refuzate;
            taiate += x.taiate;
            maxim = std::max(maxim, x.maxim);
        }
        const Rezultat& w = impreuna.at(-1);
        // past its bound: the bound, and the second the cut's last look at the change may take
        const bool laTimp = maxim <= (bd::secundeAsteptareScriere + 1) * 1000.0;
        const bool ok = w.facturi == schimbariGrele && refuzate == 0 && laTimp;
        bun = bun && ok;
        std::printf(
            "  %d desks and the writer: %d of %d changes made, the longest %.0f ms; %d invoices stored, %d cut at "
            "their bound by the change, refused %d, the longest registration %.0f ms; desks' wait boxes %d: %s\n",
            k, w.facturi, schimbariGrele, w.ms.empty() ? 0.0 : *std::max_element(w.ms.begin(), w.ms.end()), facturi,
            taiate, refuzate, maxim, asteptari, ok ? "PASS" : "FAIL");
        std::fflush(stdout);
    }
    std::printf("%s\n", bun ? "PASS" : "FAIL");
    return bun ? 0 : 1;
}

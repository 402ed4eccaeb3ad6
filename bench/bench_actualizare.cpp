// The start after an upgrade killed late in the step that writes the products' substring index again, against an
// upgrade never killed, on a database of release 1.3 (its scripts in program/tests/fixtures/release-1.3) with its
// products, written to the disk at each commit as an installation's is. Each upgrade is a start of its own process
// (the safety copy and every due step), timed from outside; the killed one kills itself (SIGKILL) when that step has
// run every statement and is about to commit. Goal: the start after the kill at most 3 times the upgrade never
// killed (median of the rounds).
//
// --produse=N (default 20000), names of 80 characters unless --scurte (where a kill cost most: the next start took
// 592 s against 46 s when step 26 deleted every row), --ture=N rounds (default 1),
// --update=FILE: another "update.dat" than the source tree's (to measure an earlier one).
// --doua-marimi: instead, the upgrade of a database of release 1.11 at --produse=N (default 25000) and at 4N products,
// one in ten of a code an earlier one has, each step's seconds at both sizes (goal: a step of over 0.5 s at most 6
// times as long at 4N).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <map>
#include <vector>
#include "bench/statistici.h"
#include "bench/verdict.h"
#include "core/bazadate.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "shell/modUpdateBd.h"

namespace {

QString argument(const QStringList& a, const QString& nume, const QString& implicit = {}) {
    for (const QString& x : a)
        if (x.startsWith(nume + QLatin1Char('='))) return x.mid(nume.size() + 1);
    return a.contains(nume) ? QStringLiteral("1") : implicit;
}

// The step that writes every product's index rows again: its statements fill the table from the search copy.
int pasulIndexuluiProduselor(const modUpdateBd::Operatii& o) {
    for (int j = 0; j < o.nrOperatii; ++j)
        if (o.instructiuni[j].contains(
                QStringLiteral("insert into produsecautaretrigrame (trigrama, id, cheie) select")) &&
            o.instructiuni[j].contains(QStringLiteral("cross join trigrame_cheie(k.cheiedenumire, 2)")))
            return j + 1;
    return 0;
}

// A start of the program's upgrade in this process: the database of `folder`, killed at that step's commit when
// asked. Prints the time each step began (after the safety copy) for the record.
int copil(const QString& folder, bool opreste) {
    folderprogram::seteaza(folder);
    instalare::pregatesteFirebird();
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return 2;
    const int pas = pasulIndexuluiProduselor(modUpdateBd::incarcaOperatii());
    const QString semn = QStringLiteral("Pasul %1 din ").arg(pas);
    QElapsedTimer t;
    t.start();
    QString pasCurent;
    modUpdateBd::seteazaProgres([&](const QString& text) {
        if (opreste && pas > 0 && text.startsWith(semn) && text.endsWith(QStringLiteral("commit"))) {
            std::printf("  oprit la %.2f s\n", t.elapsed() / 1000.0);
            std::fflush(stdout);
            raise(SIGKILL);
        }
        const QString inceput = text.section(QLatin1Char(','), 0, 0);
        if (inceput.startsWith(QStringLiteral("Pasul")) && inceput != pasCurent) {
            pasCurent = inceput;
            std::printf("  %.2f s: %s\n", t.elapsed() / 1000.0, qPrintable(inceput));
            std::fflush(stdout);
        }
    });
    modUpdateBd::verificaVersiuneBd();
    // an upgrade that stopped short of the version leaves nothing to time
    if (modUpdateBd::esteActualizareNecesara()) {
        std::printf("  actualizarea nu a ajuns la versiunea programului\n");
        return 3;
    }
    std::printf("  gata la %.2f s\n", t.elapsed() / 1000.0);
    modBazaDate::inchideConexiune();
    return 0;
}

// The child's seconds from its start to its end, and whether it was killed; its output kept in `iesire` when given.
// A child that ended otherwise than asked (an upgrade not killed that failed, one to be killed that ended by itself)
// fails the run: its time would be no upgrade's.
std::pair<double, bool> ruleazaCopil(const QString& folder, bool opreste, QByteArray* iesire = nullptr) {
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.setProcessChannelMode(iesire ? QProcess::ForwardedErrorChannel : QProcess::ForwardedChannels);
    QStringList a{QStringLiteral("--copil=") + folder};
    if (opreste) a << QStringLiteral("--opreste");
    p.start(QCoreApplication::applicationFilePath(), a);
    p.waitForFinished(-1);
    if (iesire) *iesire = p.readAllStandardOutput();
    const bool ucis = p.exitStatus() == QProcess::CrashExit;
    if (!opreste && (ucis || p.exitCode() != 0))
        throw Eroare(eroare::FaraNumar, QStringLiteral("actualizarea s-a terminat cu eroare (cod %1%2)")
                                            .arg(p.exitCode())
                                            .arg(ucis ? QStringLiteral(", oprita") : QString()));
    return {t.elapsed() / 1000.0, ucis};
}

// The seconds of each step (by its number) of the upgrade a child printed: from its start to the next one's.
std::map<int, double> durataPasi(const QByteArray& iesire) {
    std::map<int, double> r;
    int pas = 0;
    double inceput = 0;
    for (const QByteArray& l : iesire.split('\n')) {
        double t = 0;
        int urmator = 0;
        const bool pasNou = std::sscanf(l.constData(), " %lf s: Pasul %d", &t, &urmator) == 2;
        const bool gata = !pasNou && std::sscanf(l.constData(), " gata la %lf", &t) == 1;
        if (!pasNou && !gata) continue;
        if (pas) r[pas] = t - inceput;
        pas = pasNou ? urmator : 0;
        inceput = t;
    }
    return r;
}

// The upgrade of a database of release 1.11 (which runs the steps that mark repeated codes) at `produse` and at 4 times
// as many, one in ten of a code an earlier product has: each step's seconds at both sizes. Goal: every step that takes
// over half a second at the larger size at most 6 times its time at the smaller (4 times the rows, linear work).
int douaMarimi(const QString& folder, int produse) {
    const QString baza = QDir(folder).filePath(QStringLiteral("date.fdb"));
    std::map<int, double> durate[2];
    for (int k = 0; k < 2; ++k) {
        const int n = k ? 4 * produse : produse;
        QFile::remove(baza);
        bd::creeazaBazaDate(baza, QStringLiteral("SYSDBA"), {});
        if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita))
            return verdict::esec(QStringLiteral("baza nu a putut fi deschisa"));
        const QDir release(
            QDir(QStringLiteral(TARVELO_SURSE)).filePath(QStringLiteral("program/tests/fixtures/release-1.11")));
        for (const char* s : {"schema.sql", "gestiune.sql", "date_initiale.sql"})
            bd::ruleazaScript(release.filePath(QString::fromLatin1(s)));
        bd::executa(QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                   "insert into produse(id,denumire,cod,tip,um,pret,idmoneda,cotatva) values(:i + "
                                   "1000, 'Surub zincat M' || :i, 'P-' || iif(mod(:i, 10) = 9, :i - 5, :i), 1, "
                                   "'buc', 1, 1, 19); i = i + 1; end end")
                        .arg(n));
        modBazaDate::inchideConexiune();
        QByteArray iesire;
        const double total = ruleazaCopil(folder, false, &iesire).first;
        durate[k] = durataPasi(iesire);
        std::printf("release 1.11 cu %d produse: actualizarea %.2f s\n", n, total);
    }
    bool bun = true;
    std::printf("pas: secunde la %d produse, la %d, raport\n", produse, 4 * produse);
    for (const auto& [pas, mare] : durate[1]) {
        const double mic = durate[0].count(pas) ? durate[0].at(pas) : 0;
        const bool ok = mare <= 0.5 || mare <= 6 * mic;
        bun = bun && ok;
        std::printf("  pasul %d: %.2f s, %.2f s, %.1f%s\n", pas, mic, mare, mic > 0 ? mare / mic : 0.0,
                    ok ? "" : " (peste tinta)");
    }
    std::printf("fiecare pas proportional cu tabelele (peste 0.5 s: cel mult 6 ori la 4 ori produsele): %s\n",
                verdict::tinta(bun));
    return verdict::cod();
}

int masoara(const QStringList& a);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = QCoreApplication::arguments();
    if (const QString f = argument(a, QStringLiteral("--copil")); !f.isEmpty())
        return verdict::pazit([&] { return copil(f, !argument(a, QStringLiteral("--opreste")).isEmpty()); });
    return verdict::pazit([&] { return masoara(a); });
}

namespace {

// The run: the release's database, then the upgrade never killed against the start after one killed.
int masoara(const QStringList& a) {
    const int produse = argument(a, QStringLiteral("--produse"), QStringLiteral("20000")).toInt();
    const bool lungi = argument(a, QStringLiteral("--scurte")).isEmpty();
    const int ture = std::max(1, argument(a, QStringLiteral("--ture"), QStringLiteral("1")).toInt());
    const QString update = argument(a, QStringLiteral("--update"),
                                    QDir(QStringLiteral(TARVELO_SURSE)).filePath(QStringLiteral("sql/update.dat")));

    QTemporaryDir lucru(QDir::current().filePath(QStringLiteral("bench-actualizare-XXXXXX")));
    if (!lucru.isValid()) return verdict::esec(QStringLiteral("folderul de lucru nu a putut fi facut"));
    const QString folder = lucru.path();
    folderprogram::seteaza(folder);
    instalare::pregatesteFirebird();
    modGeneral::copiazaFolder(QDir(QStringLiteral(TARVELO_SURSE)).filePath(QStringLiteral("sql")),
                              QDir(folder).filePath(QStringLiteral("sql")));
    QFile::copy(update, QDir(folder).filePath(QStringLiteral("update.dat")));
    QDir(folder).mkpath(QStringLiteral("salvari"));
    setari::scrie(QStringLiteral("ConnectionString"), instalare::conexiuneImplicita);
    setari::scrie(QStringLiteral("ModLucru"), QStringLiteral("Local"));
    setari::scrie(QStringLiteral("DestinatieSalvari"), QDir(folder).filePath(QStringLiteral("salvari")));

    // the release's database, as its own scripts make it, and its products
    if (!argument(a, QStringLiteral("--doua-marimi")).isEmpty())
        return douaMarimi(folder, argument(a, QStringLiteral("--produse"), QStringLiteral("25000")).toInt());

    const QString baza = QDir(folder).filePath(QStringLiteral("date.fdb"));
    const QString model = QDir(folder).filePath(QStringLiteral("model.fdb"));
    QElapsedTimer t;
    t.start();
    bd::creeazaBazaDate(baza, QStringLiteral("SYSDBA"), {});
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita))
        return verdict::esec(QStringLiteral("baza nu a putut fi deschisa"));
    const QDir release(
        QDir(QStringLiteral(TARVELO_SURSE)).filePath(QStringLiteral("program/tests/fixtures/release-1.3")));
    for (const char* s : {"schema.sql", "gestiune.sql", "date_initiale.sql"})
        bd::ruleazaScript(release.filePath(QString::fromLatin1(s)));
    bd::executa(
        QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                       "insert into produse(id,denumire,cod,tip,um,pret,idmoneda,cotatva) values(:i + 1000, %2, "
                       "'P-' || :i, 1, 'buc', 1, 1, 19); i = i + 1; end end")
            .arg(produse)
            .arg(lungi ? QStringLiteral("'Vopsea lavabila pentru interior si exterior, alba mata, galeata de "
                                        "15 l, nr ' || lpad(:i, 7, '0')")
                       : QStringLiteral("'Surub zincat M' || :i")));
    modBazaDate::inchideConexiune();
    QFile::copy(baza, model);
    std::printf("baza release 1.3 cu %d produse (nume %s): %.1f s, %.1f MB\n", produse, lungi ? "lungi" : "scurte",
                t.elapsed() / 1000.0, QFileInfo(model).size() / 1048576.0);

    auto deLaModel = [&] {
        QFile::remove(baza);
        QFile::copy(model, baza);
    };
    std::vector<double> neoprite, dupaOprire;
    for (int i = 0; i < ture; ++i) {
        std::printf("tura %d\nactualizare neoprita:\n", i + 1);
        deLaModel();
        neoprite.push_back(ruleazaCopil(folder, false).first);
        std::printf("  total %.2f s\nactualizare oprita (SIGKILL):\n", neoprite.back());
        deLaModel();
        const auto [pana, oprita] = ruleazaCopil(folder, true);
        if (!oprita) return verdict::esec(QStringLiteral("actualizarea nu a fost oprita: pasul nu a fost gasit"));
        std::printf("  total %.2f s\npornirea urmatoare:\n", pana);
        dupaOprire.push_back(ruleazaCopil(folder, false).first);
        std::printf("  total %.2f s\n", dupaOprire.back());
    }
    const double n = mediana(neoprite), d = mediana(dupaOprire);
    std::printf(
        "mediane din %d ture: pornirea dupa oprire %.2f s, actualizarea neoprita %.2f s, raport %.2f (tinta: cel mult "
        "3) %s\n",
        ture, d, n, d / n, verdict::tinta(d / n <= 3.0));
    return verdict::cod();
}

}  // namespace

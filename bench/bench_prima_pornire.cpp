// A first start's database: the program's installation of a fresh program folder (its database made from the
// schema scripts under another name without waiting for the disk, forced writes turned on and the file synced once,
// renamed whole, then the settings), against the engine's tools doing the same durable work (isql-fb creating a fresh
// database and running the same scripts and the version's update with forced writes off, gfix around it, one sync at
// the end), each timed from outside, alternately. The floor starts a tool four times where the program starts once:
// its three extra starts, each with its attach, are timed as they run in each round and taken out of it, and the
// program's median is held to that floor's (like for like); the ratio to the whole floor is printed beside it.
//
// bench_prima_pornire [--ture N]   (default 5 rounds)
#include <fcntl.h>
#include <time.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include "bench/statistici.h"
#include "bench/verdict.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/sistem.h"
#include "core/versiune.h"

namespace {

qint64 acumNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The program's side: the first start's installation of `folder`, as the program runs it.
int copil(int argc, char** argv, const QString& folder) {
    QCoreApplication app(argc, argv);
    folderprogram::seteaza(folder);
    instalare::pregatesteFirebird();
    try {
        instalare::initializeaza();
    } catch (const Eroare& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.descriere));
        return 1;
    }
    instalare::opresteFirebird();
    return QFile::exists(QDir(folder).filePath(QStringLiteral("date.fdb"))) ? 0 : 1;
}

// A program folder as an installation kit leaves it: the scripts, nothing else.
QString folderNou(const QTemporaryDir& dir, int i, const QString& parte) {
    const QString f = QDir(dir.path()).filePath(parte + QString::number(i));
    QDir().mkpath(f);
    modGeneral::copiazaFolder(QDir(QStringLiteral(TARVELO_SURSE)).filePath(QStringLiteral("sql")),
                              QDir(f).filePath(QStringLiteral("sql")));
    return f;
}

// Milliseconds of one process run to its end; -1 with the reason on failure.
double ruleaza(QProcess& p, const QString& program, const QStringList& argumente, QString* eroare) {
    p.setProcessChannelMode(QProcess::MergedChannels);
    const qint64 t0 = acumNs();
    p.start(program, argumente);
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *eroare = program + QStringLiteral(": ") + QString::fromUtf8(p.readAll()).trimmed();
        p.kill();
        p.waitForFinished();
        return -1;
    }
    const double ms = double(acumNs() - t0) / 1e6;
    // isql-fb goes on past a failed statement: its output names it
    const QByteArray iesire = p.readAll();
    if (iesire.contains("Statement failed") || iesire.contains("SQLSTATE")) {
        *eroare = program + QStringLiteral(": ") + QString::fromUtf8(iesire.left(2000));
        return -1;
    }
    return ms;
}

double programul(const QString& folder, QString* eroare) {
    QProcess p;
    return ruleaza(p, QCoreApplication::applicationFilePath(), {QStringLiteral("--copil"), folder}, eroare);
}

// The floor's round: its whole time, and the three tool starts it pays beyond the program's one start, each with its
// attach, timed as they run: the two gfix runs (a start, an attach and a flag in the header each; the program sets
// both regimes in its own process), and the start and attach of the isql-fb run of the scripts (the program runs
// them on the attachment it made the database with), timed as an isql-fb run on the same database that attaches
// and ends, right after the floor.
struct Unelte {
    double total = -1, porniriInPlus = -1;
};

// The engine's tools given the program's regime, so that both end equally durable: isql-fb creates the database (the
// program's page size and character set), gfix turns forced writes off, isql-fb runs the same scripts and writes the
// version, gfix turns forced writes on again, and the file is synced once, as the program's creation ends.
Unelte isql(const QString& folder, QString* eroare) {
    const QDir d(folder);
    const QString baza = d.filePath(QStringLiteral("date.fdb"));
    const auto scrie = [&](const QString& nume, const QString& text) {
        QFile f(d.filePath(nume));
        return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) >= 0 ? f.fileName() : QString();
    };
    const QString creare = scrie(QStringLiteral("creare.sql"),
                                 QStringLiteral("SET SQL DIALECT 3;\nCREATE DATABASE '%1' USER 'SYSDBA' PAGE_SIZE 8192 "
                                                "DEFAULT CHARACTER SET UTF8;\n")
                                     .arg(baza));
    QString text = QStringLiteral("SET SQL DIALECT 3;\nCONNECT '%1' USER 'SYSDBA';\n").arg(baza);
    for (const char* s : {"schema.sql", "gestiune.sql", "date_initiale.sql", "siruta.sql"})
        text += QStringLiteral("INPUT '%1';\n").arg(d.filePath(QStringLiteral("sql/") + QLatin1String(s)));
    text += QStringLiteral("UPDATE software SET versiunebd = '%1';\nCOMMIT;\n").arg(QStringLiteral(TARVELO_VERSIUNE));
    const QString scripturi = scrie(QStringLiteral("scripturi.sql"), text);
    const QString atasare = scrie(QStringLiteral("atasare.sql"),
                                  QStringLiteral("SET SQL DIALECT 3;\nCONNECT '%1' USER 'SYSDBA';\n").arg(baza));
    if (creare.isEmpty() || scripturi.isEmpty() || atasare.isEmpty()) return {};
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD_LOCK"), d.filePath(QStringLiteral(".fblock")));
    const auto unealta = [&](const QString& program, const QStringList& argumente) {
        QProcess p;
        p.setProcessEnvironment(env);
        return ruleaza(p, program, argumente, eroare);
    };
    const QStringList gfix = {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-write")};
    const qint64 t0 = acumNs();
    double gfixAsync = -1, gfixSync = -1;
    if (unealta(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-i"), creare}) < 0 ||
        (gfixAsync = unealta(QStringLiteral("gfix"), gfix + QStringList{QStringLiteral("async"), baza})) < 0 ||
        unealta(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-i"), scripturi}) < 0 ||
        (gfixSync = unealta(QStringLiteral("gfix"), gfix + QStringList{QStringLiteral("sync"), baza})) < 0)
        return {};
    const int fd = ::open(QFile::encodeName(baza).constData(), O_RDONLY | O_CLOEXEC);
    const bool sincronizat = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!sincronizat) {
        *eroare = QStringLiteral("fsync ") + baza;
        return {};
    }
    Unelte u;
    u.total = double(acumNs() - t0) / 1e6;
    const double pornireIsql =
        unealta(QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-i"), atasare});
    if (pornireIsql < 0) return {};
    u.porniriInPlus = gfixAsync + gfixSync + pornireIsql;
    return u;
}

QByteArray incarcare() {
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--copil") == 0) {
        int argcCopil = 1;
        return copil(argcCopil, argv, QString::fromLocal8Bit(argv[2]));
    }
    int ture = 5;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--ture") == 0) ture = std::max(1, std::atoi(argv[i + 1]));
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid()) return verdict::esec(QStringLiteral("folderul de lucru nu a putut fi facut"));
    std::vector<double> program, unealta, porniri, asemenea;
    const QByteArray incarcareInceput = incarcare();
    QString eroare;
    // each goes first every other round, each in a folder of its own
    for (int i = 0; i < ture; ++i) {
        double a = -1;
        Unelte b;
        if (i % 2 == 0) {
            a = programul(folderNou(dir, i, QStringLiteral("program")), &eroare);
            if (a >= 0) b = isql(folderNou(dir, i, QStringLiteral("isql")), &eroare);
        } else {
            b = isql(folderNou(dir, i, QStringLiteral("isql")), &eroare);
            if (b.total >= 0) a = programul(folderNou(dir, i, QStringLiteral("program")), &eroare);
        }
        if (a < 0 || b.total < 0 || b.porniriInPlus < 0) return verdict::esec(eroare);
        program.push_back(a);
        unealta.push_back(b.total);
        porniri.push_back(b.porniriInPlus);
        asemenea.push_back(b.total - b.porniriInPlus);
        std::printf(
            "  tura %d: program %.0f ms, unelte %.0f ms, din care trei porniri in plus %.0f ms: unelte fara "
            "ele %.0f ms, raport %.2f\n",
            i + 1, a, b.total, b.porniriInPlus, asemenea.back(), a / asemenea.back());
        std::fflush(stdout);
    }
    const double mp = mediana(program), mu = mediana(unealta), ma = mediana(asemenea), raport = mp / ma;
    std::printf("Incarcare: la inceput %s, la sfarsit %s\n", incarcareInceput.constData(), incarcare().constData());
    std::printf("Prima pornire, baza de date facuta din scripturi (%d ture, mediana): %.0f ms [min %.0f, max %.0f]\n",
                ture, mp, *std::min_element(program.begin(), program.end()),
                *std::max_element(program.begin(), program.end()));
    std::printf(
        "isql-fb si gfix, aceleasi scripturi fara asteptarea discului, apoi scriere fortata si o sincronizare "
        "(mediana): %.0f ms [min %.0f, max %.0f]; cele trei porniri de unealta in plus fata de program, cu atasarea "
        "lor, masurate cum ruleaza (mediana): %.0f ms\n",
        mu, *std::min_element(unealta.begin(), unealta.end()), *std::max_element(unealta.begin(), unealta.end()),
        mediana(porniri));
    std::printf("Unelte fara cele trei porniri in plus (mediana): %.0f ms [min %.0f, max %.0f]\n", ma,
                *std::min_element(asemenea.begin(), asemenea.end()),
                *std::max_element(asemenea.begin(), asemenea.end()));
    std::printf("Raport prima pornire / unelte cu tot cu porniri: %.2f\n", mp / mu);
    std::printf(
        "Raport prima pornire / unelte fara porniri in plus (o pornire fiecare): %.2f (tinta: cel mult 1.2) %s\n",
        raport, verdict::tinta(raport <= 1.2));
    return verdict::cod();
}

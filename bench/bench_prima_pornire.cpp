// A first start's database: the program's installation of a fresh program folder (its database made from the
// schema scripts under another name, renamed whole, then the settings), against isql-fb creating a fresh database and
// running the same scripts and the version's update, each a process of its own timed from outside, alternately, and
// their medians compared.
//
// bench_prima_pornire [--ture N]   (default 5 rounds)
#include <time.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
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

// isql-fb: the database created as the program creates it, the same scripts, the version written, committed.
double isql(const QString& folder, QString* eroare) {
    const QDir d(folder);
    QString script = QStringLiteral(
                         "SET SQL DIALECT 3;\nCREATE DATABASE '%1' USER 'SYSDBA' PAGE_SIZE 8192 DEFAULT "
                         "CHARACTER SET UTF8;\n")
                         .arg(d.filePath(QStringLiteral("date.fdb")));
    for (const char* s : {"schema.sql", "gestiune.sql", "date_initiale.sql", "siruta.sql"})
        script += QStringLiteral("INPUT '%1';\n").arg(d.filePath(QStringLiteral("sql/") + QLatin1String(s)));
    script += QStringLiteral("UPDATE software SET versiunebd = '%1';\nCOMMIT;\n").arg(QStringLiteral(TARVELO_VERSIUNE));
    QFile f(d.filePath(QStringLiteral("creare.sql")));
    if (!f.open(QIODevice::WriteOnly) || f.write(script.toUtf8()) < 0) return -1;
    f.close();
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FIREBIRD_LOCK"), d.filePath(QStringLiteral(".fblock")));
    p.setProcessEnvironment(env);
    return ruleaza(p, QStringLiteral("isql-fb"), {QStringLiteral("-q"), QStringLiteral("-i"), f.fileName()}, eroare);
}

QByteArray incarcare() {
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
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
    if (!dir.isValid()) return 1;
    std::vector<double> program, unealta;
    const QByteArray incarcareInceput = incarcare();
    QString eroare;
    // each goes first every other round, each in a folder of its own
    for (int i = 0; i < ture; ++i) {
        double a = -1, b = -1;
        if (i % 2 == 0) {
            a = programul(folderNou(dir, i, QStringLiteral("program")), &eroare);
            if (a >= 0) b = isql(folderNou(dir, i, QStringLiteral("isql")), &eroare);
        } else {
            b = isql(folderNou(dir, i, QStringLiteral("isql")), &eroare);
            if (b >= 0) a = programul(folderNou(dir, i, QStringLiteral("program")), &eroare);
        }
        if (a < 0 || b < 0) {
            std::fprintf(stderr, "%s\n", qPrintable(eroare));
            return 1;
        }
        program.push_back(a);
        unealta.push_back(b);
        std::printf("  tura %d: program %.0f ms, isql-fb %.0f ms\n", i + 1, a, b);
        std::fflush(stdout);
    }
    const double mp = mediana(program), mu = mediana(unealta), raport = mp / mu;
    std::printf("Incarcare: la inceput %s, la sfarsit %s\n", incarcareInceput.constData(), incarcare().constData());
    std::printf("Prima pornire, baza de date facuta din scripturi (%d ture, mediana): %.0f ms [min %.0f, max %.0f]\n",
                ture, mp, *std::min_element(program.begin(), program.end()),
                *std::max_element(program.begin(), program.end()));
    std::printf("isql-fb, aceleasi scripturi intr-o baza noua (mediana): %.0f ms [min %.0f, max %.0f]\n", mu,
                *std::min_element(unealta.begin(), unealta.end()), *std::max_element(unealta.begin(), unealta.end()));
    std::printf("Raport prima pornire / isql-fb: %.2f (tinta: cel mult 1.2) %s\n", raport,
                raport <= 1.2 ? "PASS" : "FAIL");
    return 0;
}

// A safety copy of a large database (the Firebird backup of the database in use, restored as
// "date.fdb", zipped), against two floors by the stock tools in the same run, round by round, each going
// first every other round:
// - the same work: gbak backing up to a file and restoring it into "date.fdb", then zip of that at the
//   archive's compression level (the goal: the median at most 1.2 times this);
// - a copy without the restore: gbak backing up to a file, then zip of the backup at the same level.
// The program's steps (copy, restore, archive) are timed by its own progress beside the floor's.
// Then the restored file zipped by the program's zip helper at a few levels, size and time, to choose one.
//
// The database is made once in a folder kept between runs and used again while it is large enough:
// --baza=DIR (default "bench-salvare-baza" in the current folder). Size: --mb=N or TARVELO_BENCH_MB
// (default 500); rounds: --ture=N (default 3).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include "bench/verdict.h"
#include "core/arhivazip.h"
#include "core/bazadate.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "options/modSalvari.h"

namespace {

// The archive's own level, so that the floor compresses as much.
constexpr int nivelZip = modGeneral::nivelCompresie;

qint64 marime(const QString& f) { return QFileInfo(f).size(); }

// Rows of random text until the file reaches the size.
void umple(const QString& fisier, qint64 tinta) {
    const QString bloc = QStringLiteral(
        "execute block as declare i int = 0; begin while (i < 20000) do begin "
        "insert into traduceri (nume, nrlimba, traducere) values (uuid_to_char(gen_uuid()), 1, "
        "uuid_to_char(gen_uuid()) || uuid_to_char(gen_uuid()) || uuid_to_char(gen_uuid()) || "
        "uuid_to_char(gen_uuid()) || uuid_to_char(gen_uuid()) || uuid_to_char(gen_uuid()) || "
        "uuid_to_char(gen_uuid()) || uuid_to_char(gen_uuid()) || ' factura proforma aviz chitanta'); "
        "i = i + 1; end end");
    while (marime(fisier) < tinta) bd::executa(bloc);
}

double ruleaza(const QString& program, const QStringList& argumente) {
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, argumente);
    if (!p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw Eroare(eroare::FaraNumar,
                     program + QStringLiteral(" a esuat: ") + QString::fromLocal8Bit(p.readAllStandardOutput()));
    return t.elapsed() / 1000.0;
}

QByteArray incarcare() {
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}

// The program's safety copy with the seconds of each of its steps, told by its progress.
struct Salvare {
    double total = 0;
    std::vector<std::pair<QString, double>> etape;
    QString arhiva;
};

Salvare salveazaProgram() {
    Salvare r;
    QElapsedTimer t, etapa;
    t.start();
    etapa.start();
    const modGeneral::PregatireSalvare p = modGeneral::pregatesteSalvare(QStringLiteral("noi"));
    QString curenta;
    r.arhiva = modGeneral::executaSalvare(p, [&](int, const QString& e) {
        if (e != curenta) {
            if (!curenta.isEmpty()) r.etape.push_back({curenta, etapa.restart() / 1000.0});
            curenta = e;
        }
        return true;
    });
    r.etape.push_back({curenta, etapa.elapsed() / 1000.0});
    r.total = t.elapsed() / 1000.0;
    if (r.arhiva.isEmpty() || marime(r.arhiva) <= 0)
        throw Eroare(eroare::FaraNumar, QStringLiteral("salvarea nu a scris arhiva ") + r.arhiva);
    return r;
}

int masoara(const QString& folder, qint64 mb, int ture, const QTemporaryDir& lucru);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // each figure as it comes, also into a file
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    qint64 mb = qEnvironmentVariableIntValue("TARVELO_BENCH_MB");
    int ture = 3;
    QString folder = QDir(QDir::currentPath()).filePath(QStringLiteral("bench-salvare-baza"));
    for (const QString& a : app.arguments()) {
        if (a.startsWith(QLatin1String("--mb="))) mb = a.mid(5).toLongLong();
        if (a.startsWith(QLatin1String("--ture="))) ture = std::max(1, a.mid(7).toInt());
        if (a.startsWith(QLatin1String("--baza="))) folder = QDir(a.mid(7)).absolutePath();
    }
    if (mb <= 0) mb = 500;

    // the copies and the floor's files on the same disk as the database, gone at the end
    QDir().mkpath(folder);
    QTemporaryDir lucru(QDir(QFileInfo(folder).absolutePath()).filePath(QStringLiteral("bench-salvare-XXXXXX")));
    if (!lucru.isValid()) return verdict::esec(QStringLiteral("folderul de lucru nu a putut fi facut"));
    return verdict::pazit([&] { return masoara(folder, mb, ture, lucru); });
}

namespace {

int masoara(const QString& folder, qint64 mb, int ture, const QTemporaryDir& lucru) {
    folderprogram::seteaza(folder);
    instalare::pregatesteFirebird();
    modGeneral::copiazaFolder(QDir(QStringLiteral(TARVELO_SURSE)).filePath(QStringLiteral("sql")),
                              QDir(folder).filePath(QStringLiteral("sql")));
    const QString baza = QDir(folder).filePath(QStringLiteral("date.fdb"));
    const bool refolosita = QFileInfo::exists(baza);
    if (!refolosita) instalare::creeazaBazaLocala(baza);
    setari::scrie(QStringLiteral("ConnectionString"), instalare::conexiuneImplicita);
    setari::scrie(QStringLiteral("DestinatieSalvari"), lucru.path());
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita))
        return verdict::esec(QStringLiteral("baza nu a putut fi deschisa"));
    QElapsedTimer t;
    t.start();
    umple(baza, mb * 1024 * 1024);
    std::printf("baza: %.1f MB (%s) in %.1f s\n", marime(baza) / 1048576.0, refolosita ? "refolosita" : "noua",
                t.elapsed() / 1000.0);

    std::vector<double> noi, podea, podeaFaraRestaurare;
    const QString fbk = QDir(lucru.path()).filePath(QStringLiteral("podea.fbk"));
    const QString restaurata = QDir(lucru.path()).filePath(QStringLiteral("podea/date.fdb"));
    const QString zipPodea = QDir(lucru.path()).filePath(QStringLiteral("podea.zip"));
    QDir().mkpath(QFileInfo(restaurata).absolutePath());
    auto program = [&] {
        const Salvare s = salveazaProgram();
        noi.push_back(s.total);
        std::printf("salvare:  %.2f s (", s.total);
        for (size_t k = 0; k < s.etape.size(); ++k)
            std::printf("%s%s %.2f", k ? ", " : "", qPrintable(s.etape[k].first), s.etape[k].second);
        std::printf("), arhiva %.1f MB\n", marime(s.arhiva) / 1048576.0);
        QFile::remove(s.arhiva);
    };
    auto floor = [&] {
        // the floor on the same file, the program's connection closed so gbak has it alone
        modBazaDate::inchideConexiune();
        QFile::remove(fbk);
        QFile::remove(restaurata);
        QFile::remove(zipPodea);
        const double b = ruleaza(QStringLiteral("gbak"),
                                 {QStringLiteral("-b"), QStringLiteral("-user"), QStringLiteral("SYSDBA"), baza, fbk});
        const double r = ruleaza(QStringLiteral("gbak"), {QStringLiteral("-c"), QStringLiteral("-user"),
                                                          QStringLiteral("SYSDBA"), fbk, restaurata});
        const double z = ruleaza(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-j"),
                                                         QStringLiteral("-%1").arg(nivelZip), zipPodea, restaurata});
        podea.push_back(b + r + z);
        std::printf("podea:    %.2f s (gbak -b %.2f, gbak -c %.2f, zip -%d %.2f), arhiva %.1f MB\n", podea.back(), b, r,
                    nivelZip, z, marime(zipPodea) / 1048576.0);
        QFile::remove(zipPodea);
        const double zb = ruleaza(QStringLiteral("zip"), {QStringLiteral("-q"), QStringLiteral("-j"),
                                                          QStringLiteral("-%1").arg(nivelZip), zipPodea, fbk});
        podeaFaraRestaurare.push_back(b + zb);
        std::printf("podea fara restaurare: %.2f s (gbak -b %.2f, zip -%d al copiei %.2f), arhiva %.1f MB\n",
                    podeaFaraRestaurare.back(), b, nivelZip, zb, marime(zipPodea) / 1048576.0);
        QFile::remove(zipPodea);
        QFile::remove(fbk);
        return modBazaDate::deschideConexiune(instalare::conexiuneImplicita);
    };
    for (int i = 0; i < ture; ++i) {
        std::printf("tura %d, incarcare %s\n", i + 1, incarcare().constData());
        if (i % 2 == 0) {
            program();
            if (!floor()) return verdict::esec(QStringLiteral("baza nu a putut fi redeschisa"));
        } else {
            if (!floor()) return verdict::esec(QStringLiteral("baza nu a putut fi redeschisa"));
            program();
        }
    }
    // the level: the same restored file at a few levels
    for (const int nivel : {1, 6, 9}) {
        const QString z = QDir(lucru.path()).filePath(QStringLiteral("nivel%1.zip").arg(nivel));
        t.restart();
        modZip::arhiveazaUnFisier(restaurata, z, nivel);
        std::printf("nivel %d: %.2f s, arhiva %.1f MB\n", nivel, t.elapsed() / 1000.0, marime(z) / 1048576.0);
        QFile::remove(z);
    }
    std::printf("incarcare la sfarsit: %s\n", incarcare().constData());
    auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double m = mediana(noi), p = mediana(podea), f = mediana(podeaFaraRestaurare);
    std::printf(
        "mediane din %d ture: salvare %.2f s; podea gbak -b + gbak -c + zip %.2f s, raport %.3f (tinta: cel mult 1.2) "
        "%s; podea gbak -b + zip fara restaurare %.2f s, raport %.3f\n",
        ture, m, p, m / p, verdict::tinta(m / p <= 1.2), f, m / f);
    modBazaDate::inchideConexiune();
    return verdict::cod();
}

}  // namespace

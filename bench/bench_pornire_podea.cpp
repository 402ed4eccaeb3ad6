// The floor of the start-up benchmark (bench_pornire starts it): a bare Qt main window of the main
// window's size shown and faded in as the main window fades in (from transparent to opaque by 4 of 255 a
// millisecond: the same 64 ms on both sides), and the program's database attached the way the program attaches
// it (embedded Firebird, its own lock folder). Prints the milliseconds since the moment its parent started it and the
// processor milliseconds it spent (user and system), which the machine's load does not stretch.
// bench_pornire_podea --podea <program folder> <start, CLOCK_MONOTONIC ns>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 4) return 2;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const qint64 t0 = QByteArray(argv[3]).toLongLong();
    int n = 1;
    QApplication app(n, argv);
    qputenv("FIREBIRD_LOCK", QFile::encodeName(QDir(folder).filePath(QStringLiteral(".fblock"))));
    QMainWindow w;
    w.resize(1025, 771);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("podea"));
        db.setDatabaseName(QDir(folder).filePath(QStringLiteral("date.fdb")));
        db.setUserName(QStringLiteral("SYSDBA"));
        if (!db.open()) {
            std::fprintf(stderr, "podea: %s\n", qPrintable(db.lastError().text()));
            return 2;
        }
    }
    w.setWindowOpacity(0);
    w.show();
    QElapsedTimer ceas;
    ceas.start();
    int opacitate = 0;
    QTimer fade;
    fade.setInterval(1);
    QObject::connect(&fade, &QTimer::timeout, [&] {
        opacitate = int(std::min<qint64>(std::max<qint64>(opacitate + 4, 4 * ceas.elapsed()), 255));
        w.setWindowOpacity(opacitate / 255.0);
    });
    fade.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed() && opacitate >= 255))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const double cpu =
        double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    std::printf("%.3f %.3f\n", double(qint64(t.tv_sec) * 1000000000 + t.tv_nsec - t0) / 1e6, cpu);
    std::fflush(stdout);
    _exit(0);
}

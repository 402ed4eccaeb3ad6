// Start-up to the main window: the program's own start-up sequence (settings, connection, schema check,
// every subsystem registered, the main window loaded and faded in) over a program folder with one firm
// whose support notice is acknowledged, each start a fresh process. The floor, started the same way: a
// bare Qt main window shown and faded in as the main window fades in (64 steps of a millisecond), plus a Firebird
// attach of the same database. Both are timed from the moment
// the process is started to the moment the window is on screen at full opacity, alternately, and their
// medians compared.
//
// bench_pornire [--porniri N] [--produse N]   (default 15 starts of each; with --produse, a catalogue of N
// products and the editor's catalogue box on)
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include "bench/statistici.h"
#include "bench/verdict.h"
#include "core/bazadate.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "options/modImprimanta.h"
#include "program/inregistrare.h"
#include "program/traduceri.h"
#include "shell/frmMain.h"
#include "shell/frmPornire.h"
#include "shell/modMain.h"
#include "ui/aplicatie.h"
#include "ui/dialoguri.h"

namespace {

qint64 acumNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// The child's answer: the milliseconds since its parent started it and the processor milliseconds it spent
// (user and system), on stdout; then it leaves at once (its tear-down is no part of the start-up).
[[noreturn]] void raspunde(qint64 t0) {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    const double cpu =
        double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    std::printf("%.3f %.3f\n", double(acumNs() - t0) / 1e6, cpu);
    std::fflush(stdout);
    _exit(0);
}

// A start that stops at a question or message box would never end: it is reported and stopped.
void pazaBlocare() {
    auto* t = new QTimer;
    t->setSingleShot(true);
    QObject::connect(t, &QTimer::timeout, [] {
        QWidget* w = QApplication::activeModalWidget();
        QString text;
        if (w)
            for (const QLabel* l : w->findChildren<QLabel*>()) text += QLatin1Char(' ') + l->text();
        std::fprintf(stderr, "pornirea s-a oprit la: %s\n",
                     w ? qPrintable(w->windowTitle() + QLatin1Char(':') + text) : "(nimic modal)");
        _exit(3);
    });
    t->start(20000);
}

// A computer with one printer, as the program's tests have it (this machine has none: the start-up
// would stop at "Nu exista imprimanta instalata").
class OImprimanta : public modImprimanta::ServiciuImprimante {
public:
    QStringList imprimante() override { return {QStringLiteral("Imprimanta")}; }
    QString imprimantaImplicita() override { return QStringLiteral("Imprimanta"); }
    std::optional<modImprimanta::Imprimanta> descrie(const QString& nume) override {
        if (nume != QStringLiteral("Imprimanta")) return std::nullopt;
        return modImprimanta::Imprimanta{nume, {}, {}, {1, 1, 1, 1, 7, 9, 300}};
    }
    std::optional<modImprimanta::Imprimanta> dialog(const modImprimanta::Imprimanta&) override { return std::nullopt; }
};

// The fade-in's length: 64 steps of 4 of 255, a millisecond each.
constexpr int msEstompare = 64;

bool ecranPreaMic() { return QGuiApplication::platformName() == QLatin1String("offscreen"); }

// The program's main() up to its event loop, then the wait for the window's fade-in.
int pornireProgram(int argc, char** argv, const QString& folder, qint64 t0) {
    folderprogram::seteaza(folder);
    AplicatieTarvelo app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    // Qt's own texts in Romanian, as the program loads them from the "translations" beside it
    if (!incarcaTraducerileQt(QStringLiteral(TARVELO_TRADUCERI))) {
        std::fprintf(stderr, "traducerile Qt lipsesc din %s\n", TARVELO_TRADUCERI);
        _exit(4);
    }
    pazaBlocare();
    // the offscreen screen is 800x600: it would stop at the low-resolution warning
    if (ecranPreaMic()) frmMain::seteazaDimensiuneEcranTest(QSize(1366, 768));
    Sesiune sesiuneProgram;
    instaleazaSesiune(&sesiuneProgram);
    mesaje::instaleazaDialoguriReale();
    instalare::pregatesteFirebird();
    instalare::initializeaza();
    inregistreazaSubsistemele();
    OImprimanta imprimanta;
    modImprimanta::instaleazaServiciu(&imprimanta);
    frmMain* w = modMain::Main();
    if (!w) return 2;
    while (!(w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed() && w->opacitate() >= 255))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    raspunde(t0);
}

// A program folder as an installation leaves it, with one firm, the last one worked on, and the
// support notice acknowledged; no rate update at start (no network here).
bool pregatesteFolder(const QString& f, int produse) {
    folderprogram::seteaza(f);
    const QDir surse(QStringLiteral(TARVELO_SURSE));
    modGeneral::copiazaFolder(surse.filePath(QStringLiteral("sql")), QDir(f).filePath(QStringLiteral("sql")));
    modGeneral::copiazaFolder(surse.filePath(QStringLiteral("rpt")), QDir(f).filePath(QStringLiteral("rpt")));
    QFile::copy(surse.filePath(QStringLiteral("sql/update.dat")), QDir(f).filePath(QStringLiteral("update.dat")));
    instalare::pregatesteFirebird();
    instalare::initializeaza();
    if (!modBazaDate::deschideConexiune(instalare::conexiuneImplicita)) return false;
    const qlonglong id =
        bd::insereaza(QStringLiteral("insert into furnizori(denumire, cif, sediu, telefon, capitalsocial) "
                                     "values('Firma Bench SRL', 'RO123', 'Cluj', '0264', 200) returning id"));
    if (produse > 0) {
        bd::executa(QStringLiteral("execute block (n integer = ?) as declare i integer = 0; begin while (i < n) do "
                                   "begin insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values "
                                   "('Produs ' || lpad(cast(:i as varchar(10)), 6, '0'), 'P' || :i, 1, 'buc', 10, "
                                   "1, 19); i = i + 1; end end"),
                    {produse});
        tabelsetari::NomenclatorProduse.scrieDaNu(true);
    }
    modBazaDate::inchideConexiune();
    tabelsetari::UltimFurnizor.scrieText(QString::number(id));
    tabelsetari::AmCititNotificareaAbonamet.scrieText(QStringLiteral("True"));
    tabelsetari::ActualizareAutomataCurs.scrieDaNu(false);
    return true;
}

struct Pornire {
    double ms = -1, cpu = -1;
};

// The floor is a program of its own beside this one, linked with Qt Widgets and Sql only.
Pornire porneste(const QString& mod, const QString& folder, QString* eroare) {
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const QString program =
        mod == QLatin1String("--podea")
            ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("bench_pornire_podea"))
            : QCoreApplication::applicationFilePath();
    const qint64 t0 = acumNs();
    p.start(program, {mod, folder, QString::number(t0)});
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        *eroare = mod + QStringLiteral(": fara raspuns in 120 s");
        return {};
    }
    const QStringList parti = QString::fromLatin1(p.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
    bool ok = parti.size() == 2, okCpu = false;
    Pornire r{ok ? parti[0].toDouble(&ok) : -1, ok ? parti[1].toDouble(&okCpu) : -1};
    if (!ok || !okCpu || p.exitCode() != 0) {
        *eroare = mod + QStringLiteral(": ") + QString::fromUtf8(p.readAllStandardError()).trimmed();
        return {};
    }
    return r;
}

QByteArray incarcare() {
    QFile f(QStringLiteral("/proc/loadavg"));
    return f.open(QIODevice::ReadOnly) ? f.readAll().trimmed() : QByteArray("?");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 4 && std::strcmp(argv[1], "--program") == 0) {
        int argcCopil = 1;
        return pornireProgram(argcCopil, argv, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toLongLong());
    }
    int porniri = 15, produse = 0;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--porniri") == 0) porniri = std::max(3, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--produse") == 0) produse = std::max(0, std::atoi(argv[i + 1]));
    }

    QTemporaryDir dir;
    QCoreApplication app(argc, argv);
    return verdict::pazit([&] {
        if (!dir.isValid() || !pregatesteFolder(dir.path(), produse)) {
            return verdict::esec(QStringLiteral("folderul programului nu a putut fi pregatit"));
        }
        std::vector<double> program, podea, cpuProgram, cpuPodea;
        QString eroare;
        const QByteArray incarcareInceput = incarcare();
        // one start of each first, to warm the disk cache the same way for both; then each goes first every
        // other time
        for (int i = 0; i <= porniri; ++i) {
            Pornire a, b;
            if (i % 2 == 0) {
                a = porneste(QStringLiteral("--program"), dir.path(), &eroare);
                b = porneste(QStringLiteral("--podea"), dir.path(), &eroare);
            } else {
                b = porneste(QStringLiteral("--podea"), dir.path(), &eroare);
                a = porneste(QStringLiteral("--program"), dir.path(), &eroare);
            }
            if (a.ms < 0 || b.ms < 0) return verdict::esec(eroare);
            if (i == 0) continue;
            program.push_back(a.ms);
            podea.push_back(b.ms);
            cpuProgram.push_back(a.cpu);
            cpuPodea.push_back(b.cpu);
        }
        const double mp = mediana(program), mf = mediana(podea);
        std::printf("Incarcare: la inceput %s, la sfarsit %s\n", incarcareInceput.constData(), incarcare().constData());
        std::printf(
            "Pornire pana la fereastra principala, cu traducerile Qt (%d porniri, %d produse, mediana): %.1f ms "
            "[min %.1f, max %.1f], procesor %.1f ms\n",
            porniri, produse, mp, *std::min_element(program.begin(), program.end()),
            *std::max_element(program.begin(), program.end()), mediana(cpuProgram));
        std::printf(
            "Podea: fereastra Qt goala cu aceeasi estompare + atasare Firebird (mediana): %.1f ms [min %.1f, max "
            "%.1f], "
            "procesor %.1f ms\n",
            mf, *std::min_element(podea.begin(), podea.end()), *std::max_element(podea.begin(), podea.end()),
            mediana(cpuPodea));
        const double raport = mf > 0 ? mp / mf : 0, raportCpu = mediana(cpuProgram) / mediana(cpuPodea);
        std::printf("Raport pornire / podea: %.2f (tinta: cel mult 2) %s; pe timpul de procesor %.2f\n", raport,
                    verdict::tinta(raport <= 2.0), raportCpu);
        // shown, not a goal: the same two without the fade's 64 ms
        std::printf("Fara cele %d ms ale estomparii, de o parte si de alta: %.1f / %.1f ms, raport %.2f\n", msEstompare,
                    mp - msEstompare, mf - msEstompare,
                    mf > msEstompare ? (mp - msEstompare) / (mf - msEstompare) : 0.0);
        return verdict::cod();
    });
}

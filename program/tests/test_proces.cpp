#include <firebird/Interface.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include "core/bazadate.h"
#include "core/folderprogram.h"
#include "core/iesire.h"
#include "core/instalare.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "program/rulare.h"
#include "shell/frmMain.h"
#include "shell/frmPornire.h"
#include "testsupport/mediutest.h"
#include "ui/comenzi.h"
#include "ui/interfatamain.h"

// The program as a process of its own: the test binary started again on one case that runs the program's
// start-up over the parent's folder (TARVELO_PROGRAM_FOLDER), with the ending signals handled as the
// program has them, and reports on its output.
namespace {

const char* const variabilaFolder = "TARVELO_PROGRAM_FOLDER";
// The start of a message the child shows as a real box, left open until something ends it.
const char* const variabilaMesajDeschis = "TARVELO_MESAJ_DESCHIS";
// A first start's moment (the beginning of what laPasulCrearii hears) at which the child sends itself the signal
// numbered in variabilaSemnal.
const char* const variabilaSemnalLa = "TARVELO_SEMNAL_LA";
const char* const variabilaSemnal = "TARVELO_SEMNAL";
// Set: the child asks the "Prima pornire" window to close at the creation's first step, then tells at the next one
// whether it is still shown.
const char* const variabilaInchidePornirea = "TARVELO_INCHIDE_PORNIREA";
// The answers, in order, the child gives its boxes (mesaje::Raspuns numbers, comma-separated) before the defaults.
const char* const variabilaRaspunsuri = "TARVELO_RASPUNSURI";
// The windows the child opens once started, as the operator does: a command key, then, '>'-separated, the object name
// of the control clicked in each window that opens over the last; "deschis <window>" once the last one shows.
const char* const variabilaDrum = "TARVELO_DRUM";

// Answers as the scripted answerer does, except the one message the test names: a real modal box that stays
// open, announced on the output once it shows.
class RaspunsCuMesajDeschis : public mesaje::RaspunsScriptat {
public:
    explicit RaspunsCuMesajDeschis(QString inceput) : inceput_(std::move(inceput)) {}
    mesaje::Raspuns raspunde(const mesaje::Mesaj& m) override {
        if (inceput_.isEmpty() || !m.text.startsWith(inceput_)) return RaspunsScriptat::raspunde(m);
        QMessageBox box(QMessageBox::Information, m.titlu, m.text, QMessageBox::Ok);
        QTimer::singleShot(0, &box, [] {
            std::printf("deschis\n");
            std::fflush(stdout);
        });
        box.exec();
        return mesaje::Ok;
    }

private:
    QString inceput_;
};

// One start of the program in a child process; its output lines as they come.
class Program {
public:
    explicit Program(const QString& folder, const QString& mesajDeschis = {},
                     const QProcessEnvironment& mediu = QProcessEnvironment::systemEnvironment()) {
        QProcessEnvironment env = mediu;
        env.insert(QString::fromLatin1(variabilaFolder), folder);
        // the program as installed: its lock files in its folder's ".fblock", which the tests judge
        env.remove(QStringLiteral("FIREBIRD_LOCK"));
        env.insert(QString::fromLatin1(MediuTest::variabilaBlocariProgram), QStringLiteral("1"));
        if (!mesajDeschis.isEmpty()) env.insert(QString::fromLatin1(variabilaMesajDeschis), mesajDeschis);
        p_.setProcessEnvironment(env);
        p_.setProcessChannelMode(QProcess::SeparateChannels);
        p_.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=ProgramCopil.DISABLED_Porneste"),
                  QStringLiteral("--gtest_also_run_disabled_tests")});
    }
    ~Program() {
        if (p_.state() != QProcess::NotRunning) {
            p_.kill();
            p_.waitForFinished(10000);
        }
    }
    // Waits (bounded) for a line beginning with `inceput`; the line, or "" when the process ended first.
    QString asteaptaLinia(const QString& inceput, int ms = 180000) {
        const QDeadlineTimer limita(ms);
        while (!limita.hasExpired()) {
            while (p_.canReadLine()) {
                const QString l = QString::fromUtf8(p_.readLine()).trimmed();
                iesire_ << l;
                if (l.startsWith(inceput)) return l;
            }
            if (p_.state() == QProcess::NotRunning) return {};
            p_.waitForReadyRead(100);
        }
        return {};
    }
    bool termina(int ms = 60000) { return p_.waitForFinished(ms); }
    // Sends `semnal` to the child while it runs; false, sending nothing, once it has ended: the process then names no
    // pid (0), and kill(0) would signal the test's own process group, the whole test run under CTest.
    bool trimite(int semnal) {
        const qint64 pid = p_.processId();
        if (p_.state() == QProcess::NotRunning || pid <= 0) return false;
        return ::kill(pid_t(pid), semnal) == 0;
    }
    QProcess& proces() { return p_; }
    QString jurnal() {
        return iesire_.join(u'\n') + QString::fromUtf8(p_.readAllStandardOutput()) +
               QString::fromUtf8(p_.readAllStandardError());
    }

private:
    QProcess p_;
    QStringList iesire_;
};

// The program folder's files by their path in it, the lock folder's and the engine configuration's included.
QStringList fisiereleFolderului(const QString& folder) {
    QStringList r;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) r << QDir(folder).relativeFilePath(it.next());
    r.sort();
    return r;
}

// The engine's shared trace files left in the program folder's lock folder: an engine shut down takes its own
// with it, a process ended without the shutdown leaves one behind at every start.
QStringList urmeleMotorului(const QString& folder) {
    QStringList r;
    for (const QString& f : fisiereleFolderului(folder))
        if (f.contains(QLatin1String("fb_trace"))) r << f;
    return r;
}

// The sizes of the files in the engine's log folder that this process can read.
QMap<QString, qint64> jurnaleleMotorului() {
    using namespace Firebird;
    QMap<QString, qint64> r;
    const QDir d(
        QFile::decodeName(fb_get_master_interface()->getConfigManager()->getDirectory(IConfigManager::DIR_LOG)));
    for (const QFileInfo& f : d.entryInfoList(QDir::Files))
        if (f.isReadable()) r.insert(f.filePath(), f.size());
    return r;
}

// What the engine's log files gained since `inainte`.
QByteArray adaugatInJurnale(const QMap<QString, qint64>& inainte) {
    QByteArray r;
    for (const auto& [cale, marime] : jurnaleleMotorului().asKeyValueRange()) {
        QFile f(cale);
        if (!f.open(QIODevice::ReadOnly)) continue;
        f.seek(inainte.value(cale, 0));
        r += f.readAll();
    }
    return r;
}

class ProcesProgram : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        // an installation with one firm, its notice read, no rate download (no network here); its database
        // is the one the installation makes, copied from the template made once
        ASSERT_TRUE(copiazaBazaNoua(cale("date.fdb")));
        ASSERT_NO_THROW(instalare::initializeaza());
        ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));
        const qlonglong id = bd::insereaza(QStringLiteral(
            "insert into furnizori(denumire, cif, sediu, telefon, capitalsocial) values('Firma Proces SRL', 'RO123', "
            "'Cluj', '0264', 200) returning id"));
        modBazaDate::inchideConexiune();
        tabelsetari::UltimFurnizor.scrieText(QString::number(id));
        tabelsetari::AmCititNotificareaAbonamet.scrieText(QStringLiteral("True"));
        tabelsetari::ActualizareAutomataCurs.scrieDaNu(false);
    }
};

}  // namespace

// The child's side, run only by the tests below (disabled, so an ordinary run neither runs nor skips it).
TEST(ProgramCopil, DISABLED_Porneste) {
    const QString folder = qEnvironmentVariable(variabilaFolder);
    if (folder.isEmpty()) GTEST_SKIP() << "started by the process tests only";
    folderprogram::seteaza(folder);
    frmMain::seteazaDimensiuneEcranTest(QSize(1366, 768));
    Sesiune sesiuneProgram;
    instaleazaSesiune(&sesiuneProgram);
    // a box would wait for an answer nobody gives: they are answered by default and written out
    RaspunsCuMesajDeschis raspunsuri(qEnvironmentVariable(variabilaMesajDeschis));
    for (const QString& r : qEnvironmentVariable(variabilaRaspunsuri).split(u',', Qt::SkipEmptyParts))
        raspunsuri.raspuns(mesaje::Raspuns(r.toInt()));
    auto scrieMesajele = [&] {
        for (const mesaje::Mesaj& m : raspunsuri.afisate)
            std::printf("mesaj %s\n",
                        qPrintable(QString(m.text).replace(QStringLiteral("\r\n"), QStringLiteral(" | "))));
    };
    // the program's own ending (iesire::terminaProgram: the engine shut down, the process ended at once, from
    // wherever it is called, a signal's handler under an open message included, nothing unwound), told first
    iesire::seteazaHandler([&](int cod) {
        scrieMesajele();
        std::printf("terminat %d\n", cod);
        std::fflush(stdout);
    });
    // a first start's moments told: its decision and the settings' write as they come, the creation once its window
    // shows its first step (the engine has attached, the signals are ours)
    bool creareSpusa = false, inchisa = false, vizibilitateSpusa = false, semnalTrimis = false;
    const QString semnalLa = qEnvironmentVariable(variabilaSemnalLa);
    const bool inchide = qEnvironmentVariableIsSet(variabilaInchidePornirea);
    modMain::laPasulCrearii([&](const QString& pas) {
        const bool creare = pas.startsWith(QLatin1String("Crearea bazei de date: "));
        if (!creare) {
            std::printf("moment %s\n", qPrintable(pas));
        } else if (!creareSpusa) {
            creareSpusa = true;
            std::printf("creare %s\n", qPrintable(pas));
        }
        std::fflush(stdout);
        if (creare && inchide) {
            QWidget* f = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->windowTitle() == QLatin1String("Prima pornire")) f = w;
            if (!inchisa && f && f->windowHandle()) {
                // a close request as the windowing system delivers it (Alt+F4, the window manager's close), then Esc
                inchisa = true;
                QCloseEvent inchidere;
                QCoreApplication::sendEvent(f->windowHandle(), &inchidere);
                QTest::keyClick(f, Qt::Key_Escape);
                QCoreApplication::processEvents();
            } else if (inchisa && !vizibilitateSpusa) {
                vizibilitateSpusa = true;
                std::printf("dupa inchidere vizibila %d\n", int(f != nullptr));
                std::fflush(stdout);
            }
        }
        // the session's ending, at the moment the test names, sent to the process as a log-out sends it
        if (!semnalTrimis && !semnalLa.isEmpty() && pas.startsWith(semnalLa)) {
            semnalTrimis = true;
            ::kill(::getpid(), qEnvironmentVariableIntValue(variabilaSemnal));
        }
    });
    const QStringList drum = qEnvironmentVariable(variabilaDrum).split(u'>', Qt::SkipEmptyParts);
    QTimer urmarire;
    QWidget* ultima = nullptr;
    qsizetype pas = 1;
    QObject::connect(&urmarire, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == ultima || !m->isVisible()) return;
        ultima = m;
        if (pas == drum.size()) {
            urmarire.stop();
            std::printf("deschis %s\n", qPrintable(m->objectName()));
            std::fflush(stdout);
            return;
        }
        auto* control = m->findChild<QWidget*>(drum[pas++]);
        if (!control) {
            std::printf("fara %s\n", qPrintable(drum[pas - 1]));
            std::fflush(stdout);
            urmarire.stop();
            return;
        }
        // a click as the operator's, from the window's own loop
        QTimer::singleShot(0, control, [control] { QTest::mouseClick(control, Qt::LeftButton); });
    });
    // the program's own run, its end included: what main() does after the event loop is what this child does
    const int cod = rulare::ruleaza([&] {
        modMain::laPasulCrearii({});
        scrieMesajele();
        std::printf("pornit\n");
        std::fflush(stdout);
        raspunsuri.afisate.clear();
        if (drum.isEmpty()) return;
        urmarire.start(20);
        QTimer::singleShot(0, [cheie = drum[0]] { comenzi::fereastra(cheie)(socluri::principala().fereastra()); });
    });
    std::printf("inchis %d conexiune %d\n", cod, int(modBazaDate::conexiuneDeschisa));
    std::fflush(stdout);
    _exit(cod);  // the process ends here, as the program's main() returns
}

// SIGTERM (a log-out, a shutdown, kill) ends a running program as its own close does: the main window's
// close runs, the database is closed, the process exits with 0 and the database is free again.
TEST_F(ProcesProgram, SemnalulDeTerminareInchideProgramul) {
    Program p(folder());
    ASSERT_FALSE(p.asteaptaLinia(QStringLiteral("pornit")).isEmpty()) << p.jurnal().toStdString();
    ASSERT_TRUE(p.trimite(SIGTERM)) << "the program ended by itself: " << p.jurnal().toStdString();
    ASSERT_TRUE(p.termina()) << "the program stays on after SIGTERM";
    EXPECT_EQ(p.proces().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.proces().exitCode(), 0) << p.jurnal().toStdString();
    EXPECT_TRUE(p.jurnal().contains(QStringLiteral("inchis 0 conexiune 0"))) << p.jurnal().toStdString();
    EXPECT_FALSE(modBazaDate::bazaLocalaFolositaDeAltProces(instalare::conexiuneImplicita));
}

// SIGTERM while the first start's message waits for its answer ends the start there, as a close does: nothing
// of the start runs on over a closed connection, nothing is logged, the process exits with 0 and the database
// is free again.
TEST_F(ProcesProgram, SemnalulInTimpulMesajuluiDePornireTerminaPornirea) {
    // a fresh installation: no firm yet, so the start stops at its message
    ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));
    bd::executa(QStringLiteral("delete from furnizori"));
    modBazaDate::inchideConexiune();
    tabelsetari::UltimFurnizor.scrieText(QString());
    Program p(folder(), QStringLiteral("Nu exista furnizori inregistrati"));
    ASSERT_FALSE(p.asteaptaLinia(QStringLiteral("deschis")).isEmpty()) << p.jurnal().toStdString();
    ASSERT_TRUE(p.trimite(SIGTERM)) << "the program ended by itself: " << p.jurnal().toStdString();
    ASSERT_TRUE(p.termina()) << "the program stays on after SIGTERM";
    const QString jurnal = p.jurnal();
    EXPECT_EQ(p.proces().exitStatus(), QProcess::NormalExit) << jurnal.toStdString();
    EXPECT_EQ(p.proces().exitCode(), 0) << jurnal.toStdString();
    EXPECT_TRUE(jurnal.contains(QStringLiteral("terminat 0"))) << jurnal.toStdString();
    EXPECT_FALSE(jurnal.contains(QStringLiteral("pornit"))) << "the start went on";
    QFile erori(QDir(folder()).filePath(QStringLiteral("error.log")));
    EXPECT_FALSE(erori.exists()) << (erori.open(QIODevice::ReadOnly) ? erori.readAll().toStdString() : "");
    EXPECT_FALSE(modBazaDate::bazaLocalaFolositaDeAltProces(instalare::conexiuneImplicita));
    // the program's own ending shut the engine down
    EXPECT_EQ(urmeleMotorului(folder()), QStringList{});
}

// A second start while the program runs over the same local database says so and ends; it does not
// offer the connection choices.
TEST_F(ProcesProgram, APorniriNuDeschideAceeasiBazaLocala) {
    Program primul(folder());
    ASSERT_FALSE(primul.asteaptaLinia(QStringLiteral("pornit")).isEmpty()) << primul.jurnal().toStdString();
    Program alDoilea(folder());
    EXPECT_EQ(alDoilea.asteaptaLinia(QStringLiteral("mesaj")),
              QStringLiteral("mesaj ") + QString(modBazaDate::mesajProgramPornit).replace("\r\n", " | "))
        << alDoilea.jurnal().toStdString();
    ASSERT_TRUE(alDoilea.termina());
    EXPECT_EQ(alDoilea.proces().exitCode(), 1);
    EXPECT_TRUE(primul.trimite(SIGTERM)) << "the first start ended by itself: " << primul.jurnal().toStdString();
    EXPECT_TRUE(primul.termina());
}

// A start leaves nothing behind that grows with each start: two starts leave the program folder's files (its lock
// folder's included) as one start does, and the engine writes nothing about the folder into its log (it finds its
// INTL module in the configuration the program gives it).
TEST_F(ProcesProgram, PornirileNuLasaNimicCareCreste) {
    const QMap<QString, qint64> jurnale = jurnaleleMotorului();
    QStringList dupaPrima;
    for (int i = 0; i < 2; ++i) {
        Program p(folder());
        ASSERT_FALSE(p.asteaptaLinia(QStringLiteral("pornit")).isEmpty()) << p.jurnal().toStdString();
        ASSERT_TRUE(p.trimite(SIGTERM)) << "the program ended by itself: " << p.jurnal().toStdString();
        ASSERT_TRUE(p.termina());
        EXPECT_EQ(p.proces().exitCode(), 0) << p.jurnal().toStdString();
        const QStringList fisiere = fisiereleFolderului(folder());
        if (i == 0) dupaPrima = fisiere;
        QStringList noi;
        for (const QString& f : fisiere)
            if (!dupaPrima.contains(f)) noi << f;
        EXPECT_EQ(fisiere.size(), dupaPrima.size()) << "new: " << noi.join(' ').toStdString();
        EXPECT_TRUE(noi.isEmpty()) << noi.join(' ').toStdString();
        EXPECT_EQ(urmeleMotorului(folder()), QStringList{}) << "the program's end shut the engine down";
    }
    const QByteArray adaugat = adaugatInJurnale(jurnale);
    EXPECT_FALSE(adaugat.contains(QFile::encodeName(folder()))) << adaugat.left(2000).toStdString();
}

class PrimaPornireProces : public MediuTest {
protected:
    // The program started in the folder up to its main window, then ended by SIGTERM: ended with 0, at the fresh
    // installation's message. Its log.
    QString pornesteLaFereastraPrincipala(const QProcessEnvironment& mediu = QProcessEnvironment::systemEnvironment()) {
        Program p(folder(), {}, mediu);
        if (p.asteaptaLinia(QStringLiteral("pornit")).isEmpty()) ADD_FAILURE() << p.jurnal().toStdString();
        // a child that ended before its main window is a failure, never a signal sent to no process
        if (!p.trimite(SIGTERM))
            ADD_FAILURE() << "the program ended before its main window: " << p.jurnal().toStdString();
        EXPECT_TRUE(p.termina());
        const QString jurnal = p.jurnal();
        EXPECT_EQ(p.proces().exitCode(), 0) << jurnal.toStdString();
        EXPECT_TRUE(jurnal.contains(QStringLiteral("mesaj Nu exista furnizori inregistrati"))) << jurnal.toStdString();
        return jurnal;
    }
};

// The first start of a fresh installation (a program folder with its scripts and nothing else): the program makes its
// settings and its database, then opens that database at its start, the installation's own attachment gone
// before the start's attach; the start stops at the fresh installation's message, not at a connection error.
TEST_F(PrimaPornireProces, DeschideBazaPeCareAFacut) {
    const QString jurnal = pornesteLaFereastraPrincipala();
    EXPECT_FALSE(jurnal.contains(QStringLiteral("Eroare conectare"))) << jurnal.toStdString();
    QFile erori(QDir(folder()).filePath(QStringLiteral("error.log")));
    EXPECT_FALSE(erori.exists()) << (erori.open(QIODevice::ReadOnly) ? erori.readAll().toStdString() : "");
}

// A first start ended while it makes its database, by a session's ending (SIGTERM) or by a kill (SIGKILL): the next
// start makes a whole installation and reaches the main window. SIGTERM ends the first one at once, with 0 and no
// message, its half-made file removed; neither leaves the settings or a "date.fdb" behind.
TEST_F(PrimaPornireProces, OPornireOpritaInTimpulCreariiEsteRefacutaLaUrmatoarea) {
    for (const int semnal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(semnal == SIGTERM ? "SIGTERM" : "SIGKILL");
        const QDir d(folder());
        {
            Program p(folder());
            ASSERT_FALSE(p.asteaptaLinia(QStringLiteral("creare")).isEmpty()) << p.jurnal().toStdString();
            ASSERT_TRUE(p.trimite(semnal)) << "the first start ended by itself: " << p.jurnal().toStdString();
            ASSERT_TRUE(p.termina()) << "the first start stays on";
            const QString jurnal = p.jurnal();
            if (semnal == SIGTERM) {
                EXPECT_EQ(p.proces().exitStatus(), QProcess::NormalExit) << jurnal.toStdString();
                EXPECT_EQ(p.proces().exitCode(), 0) << jurnal.toStdString();
                EXPECT_TRUE(jurnal.contains(QStringLiteral("terminat 0"))) << jurnal.toStdString();
                EXPECT_FALSE(jurnal.contains(QStringLiteral("mesaj"))) << jurnal.toStdString();
                EXPECT_FALSE(d.exists(instalare::numeBazaInCurs)) << "the half-made file stays";
            }
            EXPECT_FALSE(d.exists(QStringLiteral("date.fdb")));
            EXPECT_FALSE(d.exists(QStringLiteral("Tarvelo.ini"))) << "settings of an installation without its database";
        }
        const QString jurnal = pornesteLaFereastraPrincipala();
        EXPECT_FALSE(jurnal.contains(QStringLiteral("Eroare"))) << jurnal.toStdString();
        EXPECT_FALSE(d.exists(instalare::numeBazaInCurs));
        QFile erori(d.filePath(QStringLiteral("error.log")));
        EXPECT_FALSE(erori.exists()) << (erori.open(QIODevice::ReadOnly) ? erori.readAll().toStdString() : "");
        // the next round starts from a fresh folder again
        for (const QString& f :
             {QStringLiteral("date.fdb"), QStringLiteral("Tarvelo.ini"), QStringLiteral("error.log")})
            QFile::remove(d.filePath(f));
    }
}

namespace {
// An X display of the test's own: Xvfb takes a free number and writes it out.
class EcranVirtual {
public:
    EcranVirtual() {
        x_.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1366x768x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!x_.waitForStarted(10000)) return;
        const QDeadlineTimer limita(30000);
        while (!x_.canReadLine() && x_.state() == QProcess::Running && !limita.hasExpired()) x_.waitForReadyRead(100);
        const QByteArray numar = x_.readLine().trimmed();
        if (!numar.isEmpty()) nume_ = QLatin1Char(':') + QString::fromLatin1(numar);
    }
    ~EcranVirtual() {
        x_.terminate();
        if (!x_.waitForFinished(10000)) {
            x_.kill();
            x_.waitForFinished(10000);
        }
    }
    QString nume() const { return nume_; }

private:
    QProcess x_;
    QString nume_;
};
}  // namespace

// First starts of fresh installations on an X display without a session bus (the windowing system's thread forks
// the bus's launcher while the start's attach runs), one after another: each opens the database it made and reaches
// the main window, nothing logged.
TEST_F(PrimaPornireProces, PornirilePeUnEcranDeschidBazaFacuta) {
    EcranVirtual ecran;
    if (ecran.nume().isEmpty()) TARVELO_FARA_SERVER("Xvfb did not start");
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    mediu.insert(QStringLiteral("DISPLAY"), ecran.nume());
    mediu.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    mediu.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QTemporaryDir instalare;
        ASSERT_TRUE(instalare.isValid());
        const QDir d(instalare.path());
        modGeneral::copiazaFolder(cale("sql"), d.filePath(QStringLiteral("sql")));
        modGeneral::copiazaFolder(cale("rpt"), d.filePath(QStringLiteral("rpt")));
        Program p(instalare.path(), {}, mediu);
        ASSERT_FALSE(p.asteaptaLinia(QStringLiteral("pornit")).isEmpty()) << p.jurnal().toStdString();
        ASSERT_TRUE(p.trimite(SIGTERM)) << "the program ended by itself: " << p.jurnal().toStdString();
        ASSERT_TRUE(p.termina());
        const QString jurnal = p.jurnal();
        EXPECT_EQ(p.proces().exitCode(), 0) << jurnal.toStdString();
        EXPECT_FALSE(jurnal.contains(QStringLiteral("Eroare conectare"))) << jurnal.toStdString();
        QFile erori(d.filePath(QStringLiteral("error.log")));
        EXPECT_FALSE(erori.exists()) << (erori.open(QIODevice::ReadOnly) ? erori.readAll().toStdString() : "");
    }
}

namespace {
// The program folder as a kit leaves it again: the scripts and reports only.
void golesteInstalarea(const QDir& d) {
    for (const QString& f : d.entryList(QDir::Files | QDir::Hidden | QDir::System)) QFile::remove(d.filePath(f));
    for (const QString& f : {QStringLiteral(".fblock"), QStringLiteral(".fbconf")})
        QDir(d.filePath(f)).removeRecursively();
}

// The error log's text, "" when there is none.
QString jurnalErori(const QDir& d) {
    QFile erori(d.filePath(QStringLiteral("error.log")));
    return erori.open(QIODevice::ReadOnly) ? QString::fromUtf8(erori.readAll()) : QString();
}

// A first start the signal ended: with 0 through the program's own end, nothing shown or logged, no half-made file.
void verificaOprireaCu0(Program& p, const QDir& d) {
    ASSERT_TRUE(p.termina()) << "the first start stays on";
    const QString jurnal = p.jurnal();
    EXPECT_EQ(p.proces().exitStatus(), QProcess::NormalExit) << jurnal.toStdString();
    EXPECT_EQ(p.proces().exitCode(), 0) << jurnal.toStdString();
    EXPECT_TRUE(jurnal.contains(QStringLiteral("terminat 0"))) << jurnal.toStdString();
    EXPECT_FALSE(jurnal.contains(QStringLiteral("mesaj"))) << jurnal.toStdString();
    EXPECT_FALSE(jurnal.contains(QStringLiteral("pornit"))) << "the start went on: " << jurnal.toStdString();
    EXPECT_FALSE(d.exists(instalare::numeBazaInCurs)) << "the half-made file stays";
    EXPECT_EQ(jurnalErori(d), QString());
}

// The next start of the same folder reaches the main window of a fresh installation, no error shown, its message and
// each of `alteMesaje` shown once.
void verificaPornireaUrmatoare(const QString& folder, const QProcessEnvironment& mediu,
                               const QStringList& alteMesaje = {}) {
    Program p(folder, {}, mediu);
    ASSERT_FALSE(p.asteaptaLinia(QStringLiteral("pornit")).isEmpty()) << p.jurnal().toStdString();
    ASSERT_TRUE(p.trimite(SIGTERM)) << "the program ended by itself: " << p.jurnal().toStdString();
    ASSERT_TRUE(p.termina());
    const QString jurnal = p.jurnal();
    EXPECT_EQ(p.proces().exitCode(), 0) << jurnal.toStdString();
    EXPECT_TRUE(jurnal.contains(QStringLiteral("mesaj Nu exista furnizori inregistrati"))) << jurnal.toStdString();
    EXPECT_FALSE(jurnal.contains(QStringLiteral("Eroare"))) << jurnal.toStdString();
    QStringList mesaje;
    for (const QString& l : jurnal.split(u'\n'))
        if (l.trimmed().startsWith(QLatin1String("mesaj "))) mesaje << l.trimmed().mid(6);
    for (const QString& m : alteMesaje)
        EXPECT_EQ(mesaje.count(QString(m).replace(QStringLiteral("\r\n"), QStringLiteral(" | "))), 1)
            << jurnal.toStdString();
    EXPECT_EQ(jurnalErori(QDir(folder)), QString());
}
}  // namespace

// SIGTERM or SIGINT at any moment of a first start, from its decision (before any file) through the creation's first
// and last scripts to the settings' write, ends it with 0 and nothing shown; the next start makes or finishes the
// installation.
TEST_F(PrimaPornireProces, UnSemnalInOriceMomentAlPrimeiPorniriOTerminaCu0) {
    const struct {
        const char* moment;
        int semnal;
    } cazuri[] = {
        {"Prima pornire", SIGTERM},
        {"Prima pornire", SIGINT},
        {"Crearea bazei de date: schema.sql: 1 din", SIGINT},
        {"Crearea bazei de date: siruta.sql", SIGTERM},
        {"Setari", SIGTERM},
        {"Setari", SIGINT},
    };
    const QDir d(folder());
    for (const auto& c : cazuri) {
        SCOPED_TRACE(std::string(c.moment) + (c.semnal == SIGTERM ? " SIGTERM" : " SIGINT"));
        golesteInstalarea(d);
        QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
        mediu.insert(QString::fromLatin1(variabilaSemnalLa), QString::fromLatin1(c.moment));
        mediu.insert(QString::fromLatin1(variabilaSemnal), QString::number(c.semnal));
        Program p(folder(), {}, mediu);
        ASSERT_FALSE(p.asteaptaLinia(QStringLiteral("terminat")).isEmpty()) << p.jurnal().toStdString();
        verificaOprireaCu0(p, d);
        if (QByteArrayView(c.moment) != "Setari") {
            EXPECT_FALSE(d.exists(QStringLiteral("date.fdb")));
            EXPECT_FALSE(d.exists(QStringLiteral("Tarvelo.ini")));
        }
    }
    // from the last one (its database whole, its settings perhaps not written)
    verificaPornireaUrmatoare(folder(), QProcessEnvironment::systemEnvironment());
}

// A signal in the creation's first moments, from outside, as the file appears and shortly after (the engine attaching
// and putting its own handler in), on a display as without one: the start ends with 0, no box (the engine's own
// shutdown under the creation is not reported), and the next start makes the installation.
TEST_F(PrimaPornireProces, UnSemnalCandApareFisierulTerminaPornireaFaraMesaj) {
    EcranVirtual ecran;
    if (ecran.nume().isEmpty()) TARVELO_FARA_SERVER("Xvfb did not start");
    QProcessEnvironment peEcran = QProcessEnvironment::systemEnvironment();
    peEcran.insert(QStringLiteral("DISPLAY"), ecran.nume());
    peEcran.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    peEcran.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    const QDir d(folder());
    const QString inCurs = d.filePath(instalare::numeBazaInCurs);
    for (const bool ecranReal : {false, true}) {
        const QProcessEnvironment mediu = ecranReal ? peEcran : QProcessEnvironment::systemEnvironment();
        for (const int dupaMs : {0, 0, 20, 60, 120, 250}) {
            const int semnal = dupaMs == 20 ? SIGINT : SIGTERM;
            SCOPED_TRACE(QStringLiteral("%1, %2 ms dupa fisier, %3")
                             .arg(ecranReal ? "ecran" : "fara ecran")
                             .arg(dupaMs)
                             .arg(semnal == SIGTERM ? "SIGTERM" : "SIGINT")
                             .toStdString());
            golesteInstalarea(d);
            Program p(folder(), {}, mediu);
            const QDeadlineTimer limita(120000);
            while (!QFileInfo::exists(inCurs) && p.proces().state() != QProcess::NotRunning && !limita.hasExpired())
                ::usleep(200);
            ASSERT_TRUE(QFileInfo::exists(inCurs)) << p.jurnal().toStdString();
            if (dupaMs > 0) ::usleep(useconds_t(dupaMs) * 1000);
            ASSERT_TRUE(p.trimite(semnal)) << "the first start ended by itself: " << p.jurnal().toStdString();
            verificaOprireaCu0(p, d);
            EXPECT_FALSE(d.exists(QStringLiteral("date.fdb")));
            EXPECT_FALSE(d.exists(QStringLiteral("Tarvelo.ini")));
        }
        verificaPornireaUrmatoare(folder(), mediu);
    }
}

// A close request to the "Prima pornire" window (the windowing system's close, then Esc) while the database is made
// leaves it shown, and the creation goes on to a whole installation.
TEST_F(PrimaPornireProces, CerereaDeInchidereLasaFereastraCreariiDeschisa) {
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    mediu.insert(QString::fromLatin1(variabilaInchidePornirea), QStringLiteral("1"));
    Program p(folder(), {}, mediu);
    EXPECT_EQ(p.asteaptaLinia(QStringLiteral("dupa inchidere")), QStringLiteral("dupa inchidere vizibila 1"))
        << p.jurnal().toStdString();
    ASSERT_FALSE(p.asteaptaLinia(QStringLiteral("pornit")).isEmpty()) << p.jurnal().toStdString();
    ASSERT_TRUE(p.trimite(SIGTERM)) << "the program ended by itself: " << p.jurnal().toStdString();
    ASSERT_TRUE(p.termina());
    EXPECT_EQ(p.proces().exitCode(), 0) << p.jurnal().toStdString();
    EXPECT_TRUE(p.jurnal().contains(QStringLiteral("mesaj Nu exista furnizori inregistrati")))
        << p.jurnal().toStdString();
}

// An installation a first start of the previous release left half-made (its settings written, "date.fdb" holding
// part of that release's schema, no start ever connected): the start makes the database again, keeps the old file
// aside, tells the operator once where it went and reaches the main window of a fresh installation.
TEST_F(PrimaPornireProces, InstalareaNeterminataAVersiuniiAnterioareEsteRefacuta) {
    const QDir d(folder());
    bd::creeazaBazaDate(d.filePath(QStringLiteral("date.fdb")), QStringLiteral("SYSDBA"), {});
    faraAsteptareaDiscului(d.filePath(QStringLiteral("date.fdb")));
    ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));
    QFile schema(surse() + QStringLiteral("/program/tests/fixtures/release-1.7/schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    int rulate = 0;
    for (const QString& instructiune : bd::imparteScript(QString::fromUtf8(schema.readAll()))) {
        if (instructiune.simplified().startsWith(QLatin1String("CREATE TABLE blocari"), Qt::CaseInsensitive)) break;
        bd::executa(instructiune);
        ++rulate;
    }
    modBazaDate::inchideConexiune();
    ASSERT_GT(rulate, 10);
    for (const auto& [nume, valoare] : instalare::valoriInitiale()) ASSERT_TRUE(setari::scrie(nume, valoare));
    // the file known by its place on the disk: an attach writes to its header
    const auto inod = [](const QString& cale) {
        struct stat st {};
        return ::stat(QFile::encodeName(cale).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t jumatate = inod(d.filePath(QStringLiteral("date.fdb")));
    // the operator is told once where the old file went
    verificaPornireaUrmatoare(folder(), QProcessEnvironment::systemEnvironment(),
                              {instalare::mesajPusaDeoparte(d.filePath(instalare::numeBazaIncompleta)) +
                               QStringLiteral("\r\nProgramul a creat in locul lui o baza de date noua, goala.")});
    EXPECT_EQ(inod(d.filePath(instalare::numeBazaIncompleta)), jumatate) << "the half-made file is not kept aside";
    EXPECT_FALSE(tabelsetari::Cale.text().isEmpty()) << "the start did not connect";
}

// A first start ended by a session's ending after it kept a damaged "date.fdb" aside, before it could tell where: the
// next start tells it, once, and the one after says nothing of it.
TEST_F(PrimaPornireProces, FisierulPusDeoparteDeOPornireOpritaEsteSpusLaUrmatoarea) {
    const QDir d(folder());
    {
        QFile f(d.filePath(QStringLiteral("date.fdb")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(20000, 'x'));
    }
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    mediu.insert(QString::fromLatin1(variabilaSemnalLa), QStringLiteral("Crearea bazei de date: schema.sql: 1 din"));
    mediu.insert(QString::fromLatin1(variabilaSemnal), QString::number(SIGTERM));
    {
        Program p(folder(), {}, mediu);
        ASSERT_FALSE(p.asteaptaLinia(QStringLiteral("terminat")).isEmpty()) << p.jurnal().toStdString();
        verificaOprireaCu0(p, d);
    }
    const QString deoparte = d.filePath(instalare::numeBazaIncompleta);
    ASSERT_EQ(QFileInfo(deoparte).size(), 20000);
    ASSERT_FALSE(d.exists(QStringLiteral("date.fdb")));
    verificaPornireaUrmatoare(folder(), QProcessEnvironment::systemEnvironment(),
                              {instalare::mesajPusaDeoparte(deoparte) +
                               QStringLiteral("\r\nProgramul a creat in locul lui o baza de date noua, goala.")});
    EXPECT_FALSE(d.exists(instalare::numeDeoparteDeSpus)) << "told, the note stays";
    const QString urmatoarea = pornesteLaFereastraPrincipala();
    EXPECT_FALSE(urmatoarea.contains(QStringLiteral("pus deoparte"))) << urmatoarea.toStdString();
    EXPECT_EQ(QFileInfo(deoparte).size(), 20000);
}

// A desk's settings an administrator wrote before its first start (a server's ConnectionString and ModLucru "Retea",
// nothing else): the start makes no local database, keeps both values, seeds the rest and connects to that server.
TEST_F(PrimaPornireProces, SetarileUneiStatiiDeServerRaman) {
    const ServerTest srv = ServerTest::dinMediu();
    if (!srv.disponibil()) TARVELO_FARA_SERVER("no test Firebird server (TARVELO_FB_HOST)");
    const QString baza = srv.bazaNoua(QStringLiteral("primapornire-"), folder());
    ASSERT_FALSE(baza.isEmpty());
    const auto curata = qScopeGuard([&] { QDir(QFileInfo(baza).path()).removeRecursively(); });
    const QString sir = srv.sirConexiune(baza);
    ASSERT_TRUE(setari::scrie(QStringLiteral("ConnectionString"), sir));
    ASSERT_TRUE(setari::scrie(QStringLiteral("ModLucru"), QStringLiteral("Retea")));
    const QString jurnal = pornesteLaFereastraPrincipala();
    EXPECT_FALSE(jurnal.contains(QStringLiteral("Eroare"))) << jurnal.toStdString();
    EXPECT_FALSE(jurnal.contains(QStringLiteral("creare"))) << jurnal.toStdString();
    const QDir d(folder());
    EXPECT_FALSE(d.exists(QStringLiteral("date.fdb")));
    EXPECT_FALSE(d.exists(instalare::numeBazaInCurs));
    EXPECT_EQ(setari::citeste(QStringLiteral("ConnectionString")), sir);
    EXPECT_EQ(setari::citeste(QStringLiteral("ModLucru")), QStringLiteral("Retea"));
    EXPECT_EQ(tabelsetari::ZileScadenta.text(), QStringLiteral("30"));
    EXPECT_FALSE(tabelsetari::Cale.text().isEmpty()) << "the start did not connect";
    EXPECT_EQ(jurnalErori(d), QString());
}

// A desk an administrator set to a server without naming it (ModLucru "Retea" alone): the first start makes no local
// database and seeds no ConnectionString naming one; the start opens nothing and asks for the server, naming the
// settings to fill, never failing on a local database it was not given (none is offered). Given the server's file,
// OK connects to that server and stores it.
TEST_F(PrimaPornireProces, OStatieDeServerFaraServerNumitCereServerul) {
    ASSERT_TRUE(setari::scrie(QStringLiteral("ModLucru"), QStringLiteral("Retea")));
    const QDir d(folder());
    const QString intrebare = QStringLiteral("mesaj Eroare conectare la baza de date! | ") +
                              instalare::mesajServerNenumit + QStringLiteral(" | ");
    {
        Program p(folder());
        ASSERT_FALSE(p.asteaptaLinia(QStringLiteral("terminat")).isEmpty()) << p.jurnal().toStdString();
        ASSERT_TRUE(p.termina());
        const QString jurnal = p.jurnal();
        EXPECT_EQ(p.proces().exitCode(), 1) << jurnal.toStdString();
        EXPECT_TRUE(jurnal.contains(intrebare)) << jurnal.toStdString();
        EXPECT_FALSE(jurnal.contains(QStringLiteral("locala nu a putut fi deschisa"))) << jurnal.toStdString();
        EXPECT_FALSE(jurnal.contains(QStringLiteral("creare"))) << jurnal.toStdString();
    }
    EXPECT_FALSE(d.exists(QStringLiteral("date.fdb")));
    EXPECT_EQ(setari::citeste(QStringLiteral("ConnectionString")), instalare::conexiuneFaraServer);
    EXPECT_EQ(setari::citeste(QStringLiteral("ModLucru")), QStringLiteral("Retea"));

    const ServerTest srv = ServerTest::dinMediu();
    if (!srv.disponibil()) TARVELO_FARA_SERVER("no test Firebird server (TARVELO_FB_HOST)");
    const QString baza = srv.bazaNoua(QStringLiteral("primapornire-retea-"), folder());
    ASSERT_FALSE(baza.isEmpty());
    const auto curata = qScopeGuard([&] { QDir(QFileInfo(baza).path()).removeRecursively(); });
    // the seeded account, with the test server's password
    ASSERT_TRUE(setari::scrie(QStringLiteral("ConnectionString"),
                              QString(instalare::conexiuneFaraServer)
                                  .replace(QStringLiteral("PWD=masterkey"), QStringLiteral("PWD=") + srv.parola)));
    {
        QFile f(d.filePath(QStringLiteral("setari server Tarvelo.ini")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((srv.host + QStringLiteral("\r\n") + srv.port + QStringLiteral("\r\n") + QFileInfo(baza).path() +
                 QStringLiteral("\r\n"))
                    .toUtf8());
    }
    QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
    mediu.insert(QString::fromLatin1(variabilaRaspunsuri), QString::number(mesaje::Ok));
    const QString jurnal = pornesteLaFereastraPrincipala(mediu);
    EXPECT_TRUE(jurnal.contains(intrebare)) << jurnal.toStdString();
    EXPECT_EQ(setari::citeste(QStringLiteral("ConnectionString")), srv.sirConexiune(baza));
    EXPECT_EQ(setari::citeste(QStringLiteral("ModLucru")), QStringLiteral("Retea"));
    EXPECT_FALSE(d.exists(QStringLiteral("date.fdb")));
    EXPECT_FALSE(tabelsetari::Cale.text().isEmpty()) << "the start did not connect";
}

// A first start in a program folder where the engine cannot keep its lock files (a file in place of the folder
// ".fblock", as a folder it cannot write leaves it): the creation's box says so in Romanian, naming the folder and
// what to do, never in the engine's words, which go to error.log; nothing of the installation is left.
TEST_F(PrimaPornireProces, FolderulDeBlocariNescriptibilEsteSpusInRomana) {
    const QDir d(folder());
    {
        QFile f(d.filePath(QStringLiteral(".fblock")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Program p(folder());
    ASSERT_FALSE(p.asteaptaLinia(QStringLiteral("terminat")).isEmpty()) << p.jurnal().toStdString();
    ASSERT_TRUE(p.termina());
    const QString jurnal = p.jurnal();
    EXPECT_EQ(p.proces().exitCode(), 1) << jurnal.toStdString();
    EXPECT_TRUE(jurnal.contains(QStringLiteral("mesaj Eroare creare baza de date:  | Baza de date nu a putut fi creata "
                                               "in folderul %1: folderul %1/.fblock, in care motorul bazei de date isi "
                                               "tine fisierele de blocare, nu poate fi folosit: o parte a caii nu este "
                                               "un folder (programul trebuie sa poata scrie in folderul sau). "
                                               "Verificati ca programul sa poata scrie in folderul sau si ca discul sa "
                                               "aiba loc liber.")
                                    .arg(folder())))
        << jurnal.toStdString();
    EXPECT_FALSE(jurnal.contains(QStringLiteral("directive")) || jurnal.contains(QStringLiteral("Not a directory")))
        << jurnal.toStdString();
    // the engine's text, one line of the log
    EXPECT_TRUE(
        jurnalErori(d).contains(QStringLiteral("operating system directive access failed - Not a directory - ") +
                                folder() + QStringLiteral("/.fblock/")))
        << jurnalErori(d).toStdString();
    EXPECT_FALSE(d.exists(QStringLiteral("date.fdb")));
    EXPECT_FALSE(d.exists(instalare::numeBazaInCurs));
}

// SIGTERM (a log-out) while a window is open over the main window, one whose close refreshes the editor (the VAT
// rates, the currencies, reached from the menu or from the products window) or that reads the database while open:
// the program ends as its main window's close ends it, with 0, the database closed and free, nothing logged, never by
// an abort.
TEST_F(ProcesProgram, SemnalulDeTerminareCuOFereastraDeschisaInchideProgramul) {
    const struct {
        const char* drum;
        const char* fereastra;
    } cazuri[] = {
        {"OPTIUNI:COTATVA", "frmCoteTVA"},         {"OPTIUNI:MONEDA>cmdMonezi", "frmMonezi"},
        {"PRODUSE:NOMENCLATOR", "frmNomenclator"}, {"PRODUSE:NOMENCLATOR>Label2", "frmMonezi"},
        {"FACTURI:LISTA", "frmFacturi"},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.drum);
        QProcessEnvironment mediu = QProcessEnvironment::systemEnvironment();
        mediu.insert(QString::fromLatin1(variabilaDrum), QString::fromLatin1(c.drum));
        Program p(folder(), {}, mediu);
        ASSERT_EQ(p.asteaptaLinia(QStringLiteral("deschis")), QStringLiteral("deschis ") + c.fereastra)
            << p.jurnal().toStdString();
        ASSERT_TRUE(p.trimite(SIGTERM)) << "the program ended by itself: " << p.jurnal().toStdString();
        ASSERT_TRUE(p.termina()) << "the program stays on after SIGTERM";
        const QString jurnal = p.jurnal();
        EXPECT_EQ(p.proces().exitStatus(), QProcess::NormalExit) << jurnal.toStdString();
        EXPECT_EQ(p.proces().exitCode(), 0) << jurnal.toStdString();
        EXPECT_TRUE(jurnal.contains(QStringLiteral("inchis 0 conexiune 0"))) << jurnal.toStdString();
        EXPECT_FALSE(jurnal.contains(QStringLiteral("terminate called"))) << jurnal.toStdString();
        EXPECT_EQ(jurnalErori(QDir(folder())), QString());
        EXPECT_FALSE(modBazaDate::bazaLocalaFolositaDeAltProces(instalare::conexiuneImplicita));
    }
}

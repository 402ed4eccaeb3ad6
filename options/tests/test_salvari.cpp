#include <sys/stat.h>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/copiebd.h"
#include "core/folderprogram.h"
#include "core/tabelsetari.h"
#include "options/frmOptiuni.h"
#include "options/frmSalvari.h"
#include "options/modSalvari.h"
#include "options/socluriOptiuni.h"
#include "testsupport/mediutest.h"
#include "testsupport/statie.h"

namespace {

QStringList intrari(const QString& arhiva) {
    QProcess p;
    p.start("unzip", {"-Z1", arhiva});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// "date.fdb" taken out of the archive and opened over a connection of its own: the values of one query.
QStringList citesteDinCopie(const QString& arhiva, const QString& sql) {
    QTemporaryDir d;
    QProcess p;
    p.start("unzip", {"-q", arhiva, "date.fdb", "-d", d.path()});
    p.waitForFinished();
    QStringList rez{"(nu se deschide)"};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", "copie");
        db.setDatabaseName(d.filePath("date.fdb"));
        db.setUserName("SYSDBA");
        if (db.open()) {
            rez.clear();
            {
                QSqlQuery q(db);
                q.exec(sql);
                while (q.next()) rez << q.value(0).toString();
            }
            // only once the query and its transaction are gone: with one open the connection would not
            // detach, and the file would be removed under it
            db.close();
        }
    }
    QSqlDatabase::removeDatabase("copie");
    return rez;
}

// The archive passes an ordinary unzip's test and Python's zipfile's.
void verificaArhiva(const QString& arhiva) {
    QProcess u;
    u.start("unzip", {"-tq", arhiva});
    ASSERT_TRUE(u.waitForFinished(-1));
    EXPECT_EQ(u.exitCode(), 0) << u.readAllStandardOutput().toStdString();
    QProcess py;
    py.start(MediuTest::python(), {"-c",
                                   "import sys, zipfile\n"
                                   "z = zipfile.ZipFile(sys.argv[1])\n"
                                   "assert z.testzip() is None\n"
                                   "print(','.join(i.filename + ':' + str(i.compress_type) for i in z.infolist()))",
                                   arhiva});
    ASSERT_TRUE(py.waitForFinished(-1));
    EXPECT_EQ(py.exitCode(), 0) << py.readAllStandardError().toStdString();
    EXPECT_EQ(py.readAllStandardOutput().trimmed(), "date.fdb:8") << "date.fdb alone, deflated";
}

// Runs the event loop until the window's copy ends; its result.
int asteaptaSfarsitul(frmSalvari& f) {
    int rezultat = -1;
    QEventLoop bucla;
    QObject::connect(&f, &frmSalvari::incheiata, &bucla, [&](int r) {
        rezultat = r;
        bucla.quit();
    });
    bucla.exec();
    return rezultat;
}

class Salvari : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        salvari_ = cale("salvari");
        ASSERT_TRUE(QDir().mkpath(salvari_));
        tabelsetari::DestinatieSalvari.scrieText(salvari_);
    }
    void TearDown() override {
        ceas::reseteaza();
        BazaTest::TearDown();
    }
    QStringList ramasite() const {
        return QDir(salvari_)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
            .filter(QRegularExpression("^\\."));
    }
    QString salvari_;
};

TEST_F(Salvari, CopiaSeRestaureazaCuRandurileScriseInainte) {
    bd::executa("insert into traduceri (nume, nrlimba, traducere) values (?, 1, ?)", {"zzFactura", "Invoice"});
    ceas::seteaza(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    const QString a = modGeneral::salveazaBazaDate();
    EXPECT_EQ(a, QDir(salvari_).filePath("20240305.zip"));
    EXPECT_EQ(intrari(a), QStringList{"date.fdb"});
    EXPECT_EQ(citesteDinCopie(a, "select traducere from traduceri where nume='zzFactura'"), QStringList{"Invoice"});
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(a).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << "the archive holds every firm's records";
    EXPECT_TRUE(ramasite().isEmpty()) << ramasite().join(",").toStdString();

    // a second copy on the same day replaces the first; a name without extension gets ".zip"
    bd::executa("update traduceri set traducere='Bill' where nume='zzFactura'");
    modGeneral::salveazaBazaDate();
    EXPECT_EQ(citesteDinCopie(a, "select traducere from traduceri where nume='zzFactura'"), QStringList{"Bill"});
    const QString b = modGeneral::salveazaBazaDate("inainteUpdate");
    EXPECT_EQ(b, QDir(salvari_).filePath("inainteUpdate.zip"));
    const QString c = modGeneral::salveazaBazaDate(cale("x.zip"), true);
    EXPECT_EQ(intrari(c), QStringList{"date.fdb"});
}

TEST_F(Salvari, CopiaEsteConsecventaCandAltaConexiuneScrie) {
    bd::executa("insert into traduceri (nume, nrlimba, traducere) values ('zzinainte', 1, '')");
    // a second workstation holds an insert it has not committed
    StatieSecundara statie;
    ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
    QSqlDatabase s = statie.db();
    ASSERT_TRUE(s.transaction());
    QSqlQuery nec(s);
    ASSERT_TRUE(nec.exec("insert into traduceri (nume, nrlimba, traducere) values ('zznecomis', 1, '')"));
    // and a third one commits rows all through the copy
    const QSqlDatabase p = bd::conexiune();
    std::atomic<bool> opreste{false};
    std::atomic<int> scrise{0};
    std::atomic<bool> gata{false};
    std::thread scriitor([&] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", "scriitor");
            db.setDatabaseName(p.databaseName());
            db.setUserName(p.userName());
            db.setPassword(p.password());
            if (db.open()) {
                QSqlQuery q(db);
                while (!opreste) {
                    if (!q.exec("insert into traduceri (nume, nrlimba, traducere) values ('zzfir', 1, '')")) break;
                    ++scrise;
                }
                db.close();
            }
        }
        QSqlDatabase::removeDatabase("scriitor");
        gata = true;
    });
    while (scrise < 5 && !gata) std::this_thread::yield();
    QString a;
    EXPECT_NO_THROW(a = modGeneral::salveazaBazaDate("concurent"));
    opreste = true;
    scriitor.join();
    s.rollback();
    const QStringList nume = citesteDinCopie(a, "select nume from traduceri where nume starting with 'zz'");
    EXPECT_TRUE(nume.contains("zzinainte"));
    EXPECT_FALSE(nume.contains("zznecomis")) << "only committed rows";
    EXPECT_GE(nume.count("zzfir"), 5);
    EXPECT_LE(nume.count("zzfir"), scrise.load());
}

TEST_F(Salvari, EsecurileAuMesajSiNuLasaNimicInUrma) {
    struct Caz {
        const char* descriere;
        std::function<void(Salvari&)> pregateste;
        QString numeFisier;
        bool caleExplicita;
    };
    const QString dir = cale("salvari/blocat.zip");
    const Caz cazuri[] = {
        {"a folder in the archive's place", [dir](Salvari&) { QDir().mkpath(dir); }, "blocat", false},
        {"a folder that does not exist", [](Salvari&) {}, cale("nu/exista/x.zip"), true},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.descriere);
        raspunsuri->afisate.clear();
        c.pregateste(*this);
        EXPECT_FALSE(modGeneral::salveazaBazaDateCuMesaj(c.numeFisier, c.caleExplicita));
        ASSERT_EQ(raspunsuri->afisate.size(), 1);
        EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Eroare salvare de siguranta: \r\n"))
            << raspunsuri->ultimulText().toStdString();
        EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic);
        EXPECT_TRUE(ramasite().isEmpty()) << ramasite().join(",").toStdString();
    }
    QFile log(cale("error.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(log.readAll()).count("salveazaBazaDate"), 2);
}

TEST_F(Salvari, FolderLipsaMergeInFolderulProgramului) {
    tabelsetari::DestinatieSalvari.scrieText(cale("nu/exista"));
    ceas::seteaza(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    const QString a = modGeneral::salveazaBazaDate();
    EXPECT_EQ(a, QDir(folder()).filePath("20240305.zip"));
    EXPECT_EQ(raspunsuri->ultimulText(), "Directorul de salvari '" + cale("nu/exista") +
                                             "' nu exista! Salvam baza de date pe " +
                                             QDir::toNativeSeparators(QDir(folder()).absolutePath()));
    EXPECT_EQ(raspunsuri->afisate.last().titlu, "Salvare baza de date...");
}

TEST_F(Salvari, SalvareaLaCerereIaOriceCale) {
    ceas::seteaza(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    // a short name is a path like any other; no extension gets ".zip"
    raspunsuri->fisier(cale("a"));
    EXPECT_TRUE(modGeneral::salveazaAcum());
    ASSERT_EQ(raspunsuri->cereri.size(), 1);
    EXPECT_EQ(raspunsuri->cereri[0].titlu, "Alegeti destinatia salvarii de siguranta...");
    EXPECT_EQ(raspunsuri->cereri[0].numeInitial, "20240305.zip");
    EXPECT_EQ(intrari(cale("a.zip")), QStringList{"date.fdb"});
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << "no message after a copy that worked";
    EXPECT_TRUE(tabelsetari::UltimaSalvare.text().isEmpty()) << "the schedule's day is not touched";
    // a cancel is silent
    raspunsuri->fisier("");
    EXPECT_FALSE(modGeneral::salveazaAcum());
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
}

// A killed copy leaves the database's copy in its work folder; the next copy removes the work folders of
// this computer's runs that are gone, and nothing else.
TEST_F(Salvari, SalvareaUrmatoareStergeCeALasatUnaOprita) {
    QProcess viu, mort;
    for (QProcess* p : {&viu, &mort}) {
        p->start("sleep", {"60"});
        ASSERT_TRUE(p->waitForStarted());
    }
    const QString marcaVie = modGeneral::marcaProces(viu.processId()),
                  marcaMoarta = modGeneral::marcaProces(mort.processId());
    ASSERT_FALSE(marcaVie.isEmpty());
    ASSERT_FALSE(marcaMoarta.isEmpty());
    mort.kill();
    ASSERT_TRUE(mort.waitForFinished());
    QString gazda = QSysInfo::machineHostName();
    gazda.replace(QRegularExpression("[^A-Za-z0-9._]"), "_");
    auto folderLucru = [&](const QString& g, const QString& marca, const char* coada) {
        return modGeneral::prefixFolderLucru + g + "-" + marca + "-" + coada;
    };
    auto cuCopie = [this](const QString& nume) {
        const QString f = QDir(salvari_).filePath(nume);
        EXPECT_TRUE(QDir().mkpath(f + "/.copie-aB3xYz"));
        QFile c(f + "/date.fdb");
        EXPECT_TRUE(c.open(QIODevice::WriteOnly));
        c.write(QByteArray(64 * 1024, 'x'));
    };
    const QStringList ramase = {
        folderLucru(gazda, marcaMoarta, "aB3xYz"),
        // its id since given to a later process: the start time tells them apart
        folderLucru(gazda, marcaVie.section('-', 0, 0) + "-1", "Zz12Zz"),
    };
    const QStringList pastrate = {
        folderLucru(gazda, marcaVie, "Qw12Er"),                // a run still at work
        folderLucru("alt-calculator", marcaMoarta, "Qw12Er"),  // another computer's, on a shared folder
        ".salvare-aB3xYz",                                     // not named as ours
        modGeneral::prefixFolderLucru + "fara-numar",
    };
    for (const QString& r : ramase) cuCopie(r);
    for (const QString& p : pastrate) cuCopie(p);
    // a link named as ours is not followed
    const QString afara = cale("afara");
    cuCopie("../afara");
    ASSERT_TRUE(QFile::link(afara, QDir(salvari_).filePath(folderLucru(gazda, marcaMoarta, "Lk12Lk"))));

    const QString a = modGeneral::salveazaBazaDate("dupa");
    EXPECT_EQ(intrari(a), QStringList{"date.fdb"});
    for (const QString& r : ramase) EXPECT_FALSE(QFileInfo::exists(QDir(salvari_).filePath(r))) << r.toStdString();
    for (const QString& p : pastrate)
        EXPECT_TRUE(QFileInfo::exists(QDir(salvari_).filePath(p) + "/date.fdb")) << p.toStdString();
    EXPECT_TRUE(QFileInfo::exists(afara + "/date.fdb"));
    viu.kill();
    viu.waitForFinished();
}

// Monday 4 March 2024; Friday 1 March.
TEST_F(Salvari, ProgramulSalvarilor) {
    struct Caz {
        const char* activ;
        const char* frecventa;
        const char* ultima;
        QDate azi;
        bool scadenta;
    };
    const QDate luni(2024, 3, 4);
    const Caz cazuri[] = {
        {"False", "1", "", luni, false},                      // off
        {"", "1", "", luni, false},                           // absent: off
        {"True", "1", "", luni, true},                        // the first one
        {"True", "7", "", luni, true},                        // the first one, whatever the frequency
        {"True", "7", "20240101", luni, false},               // then never
        {"True", "", "20240101", luni, false},                // absent frequency
        {"True", "1", "20240304", luni, false},               // daily: already today
        {"True", "1", "20240303", luni, true},                // daily: yesterday
        {"True", "2", "20240304", luni, false},               // weekly: done this Monday
        {"True", "2", "20240303", luni, true},                // weekly: Monday, last one Sunday
        {"True", "2", "20240301", luni.addDays(2), true},     // weekly: the Monday was missed
        {"True", "2", "20240305", luni.addDays(2), false},    // weekly: done on Tuesday
        {"True", "3", "20240229", QDate(2024, 3, 1), true},   // monthly: the 1st
        {"True", "3", "20240301", QDate(2024, 3, 2), false},  // monthly: done on the 1st
        {"True", "3", "20240215", QDate(2024, 3, 2), true},   // monthly: the 1st was missed
        {"True", "3", "nu e data", QDate(2024, 3, 2), true},
        // a stored day past today (once written while the clock ran ahead) holds back no copy
        {"True", "1", "20240305", luni, true},
        {"True", "2", "20240306", luni.addDays(1), true},  // later this same week
        {"True", "2", "20991231", luni, true},
        {"True", "3", "20240320", QDate(2024, 3, 2), true},  // later this same month
        {"True", "3", "20991231", QDate(2024, 3, 2), true},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(std::string(c.activ) + " f=" + c.frecventa + " ultima=" + c.ultima +
                     " azi=" + c.azi.toString("yyyyMMdd").toStdString());
        tabelsetari::SalvariSiguranta.scrieText(c.activ);
        tabelsetari::FrecventaSalvari.scrieText(c.frecventa);
        tabelsetari::UltimaSalvare.scrieText(c.ultima);
        EXPECT_EQ(modGeneral::salvareScadenta(c.azi), c.scadenta);
    }
}

TEST_F(Salvari, SalvareaProgramataSeReiaDupaEsec) {
    tabelsetari::SalvariSiguranta.scrieText("True");
    tabelsetari::FrecventaSalvari.scrieText("1");
    tabelsetari::UltimaSalvare.scrieText("20240303");
    ceas::seteaza(QDateTime(QDate(2024, 3, 4), QTime(8, 0)));
    const QString zi = QDir(salvari_).filePath("20240304.zip");
    ASSERT_TRUE(QDir().mkpath(zi));  // the archive cannot be written
    modGeneral::verificaSalvareAutomata();
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Eroare salvare de siguranta: "));
    EXPECT_EQ(tabelsetari::UltimaSalvare.text(), "20240303") << "a failed copy is not recorded";
    // the next start tries again
    ASSERT_TRUE(QDir(zi).removeRecursively());
    raspunsuri->afisate.clear();
    modGeneral::verificaSalvareAutomata();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(intrari(zi), QStringList{"date.fdb"});
    EXPECT_EQ(tabelsetari::UltimaSalvare.text(), "20240304");
    // and a third start the same day does nothing
    QFile::remove(zi);
    modGeneral::verificaSalvareAutomata();
    EXPECT_FALSE(QFileInfo::exists(zi));
}

// The copy runs on its own thread: the window's event loop turns while it is under way, and the archive
// it leaves is an ordinary zip that restores.
TEST_F(Salvari, SalvareaInFundalLasaProgramulSaLucreze) {
    bd::executa("insert into traduceri (nume, nrlimba, traducere) values (?, 1, ?)", {"zzFundal", "da"});
    auto s = std::make_unique<modGeneral::SalvareInFundal>(cale("salvari/fundal.zip"), true);
    // the copy waits, part-way through its restore, until the window's loop has turned
    std::atomic<bool> buclaAMers{false};
    s->observator = [&](int, const QString& etapa) {
        if (etapa == "Verificarea copiei...") buclaAMers.wait(false);
    };
    frmSalvari f(std::move(s));
    std::vector<int> procente;
    QObject::connect(&f.salvare(), &modGeneral::SalvareInFundal::progres, [&](int p) { procente.push_back(p); });
    bool ruleazaInTimpulBuclei = false;
    QTimer::singleShot(0, &f, [&] {
        ruleazaInTimpulBuclei = f.salvare().ruleaza();
        buclaAMers = true;
        buclaAMers.notify_all();
    });
    f.show();
    f.salvare().porneste();
    EXPECT_EQ(asteaptaSfarsitul(f), modGeneral::SalvareInFundal::Reusita);
    EXPECT_TRUE(ruleazaInTimpulBuclei);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << "no message after a copy that worked";
    ASSERT_FALSE(procente.empty());
    EXPECT_TRUE(std::is_sorted(procente.begin(), procente.end()));
    EXPECT_EQ(procente.back(), 100);
    const QString a = cale("salvari/fundal.zip");
    verificaArhiva(a);
    EXPECT_EQ(citesteDinCopie(a, "select traducere from traduceri where nume='zzFundal'"), QStringList{"da"});
    EXPECT_TRUE(ramasite().isEmpty()) << ramasite().join(",").toStdString();
}

// "Anuleaza" at any step: no archive (an older one of that name stays whole), nothing left behind, the
// notice shown, the program's connection and settings as they were.
TEST_F(Salvari, AnulareaNuLasaNimicInUrma) {
    struct Caz {
        const char* etapa;
        int aCata;  // the step's call at which the operator cancels
    };
    const Caz cazuri[] = {
        {"Copierea bazei de date...", 2},  // the engine's backup under way
        {"Verificarea copiei...", 1},
        {"Arhivarea copiei...", 2},
    };
    const QString a = cale("salvari/anulata.zip");
    {
        QFile veche(a);
        ASSERT_TRUE(veche.open(QIODevice::WriteOnly));
        veche.write("arhiva veche");
    }
    tabelsetari::UltimaSalvare.scrieText("20240101");
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.etapa);
        raspunsuri->afisate.clear();
        auto s = std::make_unique<modGeneral::SalvareInFundal>(a, true);
        frmSalvari f(std::move(s));
        std::atomic<bool> apasat{false};
        int apeluri = 0;
        f.salvare().observator = [&](int, const QString& etapa) {
            if (etapa != c.etapa || ++apeluri != c.aCata) return;
            QMetaObject::invokeMethod(
                &f,
                [&] {
                    f.cmdAnuleaza->click();
                    apasat = true;
                    apasat.notify_all();
                },
                Qt::QueuedConnection);
            apasat.wait(false);
        };
        f.show();
        f.salvare().porneste();
        EXPECT_EQ(asteaptaSfarsitul(f), modGeneral::SalvareInFundal::Anulata);
        EXPECT_EQ(apeluri >= c.aCata, true);
        ASSERT_EQ(raspunsuri->afisate.size(), 1);
        EXPECT_EQ(raspunsuri->ultimulText(), "Salvarea de siguranta a fost anulata. Nu s-a scris nicio arhiva.");
        QFile veche(a);
        ASSERT_TRUE(veche.open(QIODevice::ReadOnly));
        EXPECT_EQ(veche.readAll(), "arhiva veche");
        EXPECT_TRUE(ramasite().isEmpty()) << ramasite().join(",").toStdString();
    }
    EXPECT_EQ(bd::scalar("select count(*) from rdb$database").toInt(), 1) << "the program's connection works";
    EXPECT_EQ(tabelsetari::UltimaSalvare.text(), "20240101");
    // and the next copy goes through
    auto s = std::make_unique<modGeneral::SalvareInFundal>(a, true);
    frmSalvari f(std::move(s));
    f.salvare().porneste();
    EXPECT_EQ(asteaptaSfarsitul(f), modGeneral::SalvareInFundal::Reusita);
    verificaArhiva(a);
}

// The engine's locks on this process's databases lie in a folder of the process's own, never in the one the
// machine's processes share, where a killed process's locks would meet a later database given their inode.
TEST_F(Salvari, BlocarileBazelorSuntAleProcesului) {
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(cale("date.fdb")).constData(), &st), 0);
    // named by the engine after the file's device and inode, eight bytes each, lowest first
    QByteArray id;
    for (quint64 v : {quint64(st.st_dev), quint64(st.st_ino)})
        for (int i = 0; i < 8; ++i) id.append(char((v >> (8 * i)) & 0xff));
    const QString nume = "fb_lock_" + QString::fromLatin1(id.toHex());
    // the engine maps the lock files it uses: the shared folder may hold another process's file of the same
    // name (a database given the same inode), but none mapped here
    QFile harta("/proc/self/maps");
    ASSERT_TRUE(harta.open(QIODevice::ReadOnly));
    QStringList mapate;
    for (const QByteArray& rand : harta.readAll().split('\n'))
        if (rand.contains("/fb_lock_")) mapate << QString::fromLocal8Bit(rand.mid(rand.indexOf('/')));
    for (const QString& f : mapate) EXPECT_FALSE(f.startsWith("/tmp/firebird/")) << f.toStdString();
    const QDir tmp(QDir::tempPath());
    QStringList unde;
    for (const QString& d : tmp.entryList({"tarvelo-fblock-*"}, QDir::Dirs))
        if (mapate.contains(QFileInfo(tmp.filePath(d)).canonicalFilePath() + "/" + nume)) unde << d;
    EXPECT_FALSE(unde.isEmpty()) << "the open database's locks, in the process's own folder: "
                                 << mapate.join(",").toStdString();
}

// A copy stopped once its restored file is on the disk, and another started at once: nothing of the
// stopped one is left, and the next one, whose file may take the freed one's place, goes through.
TEST_F(Salvari, CopiaOpritaLaVerificareNuIncurcaUrmatoarea) {
    const copiebd::Sursa sursa = copiebd::sursaConexiunii();
    {
        QTemporaryDir d(cale("salvari/oprita-XXXXXX"));
        ASSERT_TRUE(d.isValid());
        const QString t = d.filePath("date.fdb");
        bool laVedere = false;
        EXPECT_THROW(copiebd::copiaza(t, sursa,
                                      [&](copiebd::Etapa e, qint64) {
                                          if (e == copiebd::Etapa::Restaurare && QFileInfo::exists(t)) laVedere = true;
                                          return !laVedere;
                                      }),
                     copiebd::Oprita);
        EXPECT_TRUE(laVedere) << "stopped while the restored file was there";
        EXPECT_FALSE(QFileInfo::exists(t));
        EXPECT_EQ(QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
    }
    QTemporaryDir d(cale("salvari/urmatoarea-XXXXXX"));
    ASSERT_TRUE(d.isValid());
    try {
        copiebd::copiaza(d.filePath("date.fdb"), sursa);
    } catch (const Eroare& e) {
        FAIL() << e.what();
    }
    EXPECT_TRUE(QFileInfo::exists(d.filePath("date.fdb")));
}

// A trigger on connecting makes every attachment of a copy's service wait on the row of zzblocaj.
void pregatesteBlocaj(QSqlDatabase db) {
    bd::executa(db, "create table zzblocaj (x integer, prefix varchar(60))");
    bd::executa(db, "insert into zzblocaj values (0, ?)", {copiebd::prefixProces});
    bd::executa(db,
                "create trigger zzla_conectare on connect as begin "
                "if (exists(select 1 from zzblocaj where rdb$get_context('SYSTEM', 'CLIENT_ADDRESS') "
                "starting with prefix)) then update zzblocaj set x = x + 1; end");
}

// The row of zzblocaj held by a transaction on a thread of its own, so that the copy's service cannot go on
// while it is held; let go by elibereaza or, should that never come, after a bound.
class RandTinut {
public:
    explicit RandTinut(const copiebd::Sursa& s)
        : fir_([this, s] {
              bool tinut = false;
              {
                  QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", "tinator");
                  db.setDatabaseName(s.baza);
                  db.setHostName(s.gazda);
                  if (s.port > 0) db.setPort(s.port);
                  db.setUserName(s.utilizator);
                  db.setPassword(s.parola);
                  if (db.open() && db.transaction()) {
                      {
                          QSqlQuery q(db);
                          tinut = q.exec("update zzblocaj set x = x + 1");
                      }
                      if (tinut) {
                          std::unique_lock l(m_);
                          stare_ = Tinut;
                          cv_.notify_all();
                          if (!cv_.wait_for(l, std::chrono::minutes(2), [this] { return stare_ == Eliberat; }))
                              stare_ = Expirat;
                      }
                      db.rollback();
                  }
                  db.close();
              }
              QSqlDatabase::removeDatabase("tinator");
              std::lock_guard l(m_);
              if (!tinut) stare_ = Esuat;
              cv_.notify_all();
          }) {}
    ~RandTinut() {
        elibereaza();
        fir_.join();
    }
    bool tinut() {
        std::unique_lock l(m_);
        cv_.wait(l, [this] { return stare_ != Pornit; });
        return stare_ == Tinut;
    }
    // True when the row was held until now.
    bool elibereaza() {
        std::lock_guard l(m_);
        const bool tinut = stare_ == Tinut;
        if (tinut) stare_ = Eliberat;
        cv_.notify_all();
        return tinut;
    }

private:
    std::mutex m_;
    std::condition_variable cv_;
    enum { Pornit, Tinut, Eliberat, Expirat, Esuat } stare_ = Pornit;
    std::thread fir_;
};

int atasariCopie() {
    return bd::scalar("select count(*) from mon$attachments where mon$remote_address starting with ?",
                      {copiebd::prefixProces})
        .toInt();
}

// The copy's service held at its start by the row; stopped once its attachment waits there, it returns as
// stopped while the row is still held (the step could not have ended on its own), its attachment gone,
// nothing left in `folder`; and the next copy goes through.
void verificaOprireaInEtapa(const copiebd::Sursa& sursa, const QString& folder) {
    RandTinut rand(sursa);
    ASSERT_TRUE(rand.tinut());
    bool vazuta = false;
    EXPECT_THROW(copiebd::copiaza(QDir(folder).filePath("date.fdb"), sursa,
                                  [&](copiebd::Etapa e, qint64) {
                                      if (e == copiebd::Etapa::Copie && !vazuta) vazuta = atasariCopie() > 0;
                                      return !vazuta;
                                  }),
                 copiebd::Oprita);
    EXPECT_TRUE(rand.elibereaza()) << "the copy returned only once the row was let go";
    EXPECT_TRUE(vazuta);
    EXPECT_EQ(atasariCopie(), 0);
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{});
    const QString urmatoarea = QDir(folder).filePath("urmatoarea.fdb");
    EXPECT_NO_THROW(copiebd::copiaza(urmatoarea, sursa));
    EXPECT_TRUE(QFileInfo::exists(urmatoarea));
}

TEST_F(Salvari, AnulareaOpresteMotorulInMijloculEtapei) {
    pregatesteBlocaj(bd::conexiune());
    QTemporaryDir d(cale("salvari/oprita-XXXXXX"));
    ASSERT_TRUE(d.isValid());
    verificaOprireaInEtapa(copiebd::sursaConexiunii(), d.path());
}

// A copy that fails is shown as the failure it is, never as a success, whether at its preparation or
// on its way.
TEST_F(Salvari, SalvareaInFundalEsuataSeRaporteaza) {
    // the target folder gone once the copy was prepared
    const QString dus = cale("salvari/dus");
    ASSERT_TRUE(QDir().mkpath(dus));
    auto s = std::make_unique<modGeneral::SalvareInFundal>(dus + "/x.zip", true);
    ASSERT_TRUE(QDir(dus).removeRecursively());
    bool reusita = true;
    frmSalvari f(std::move(s), [&](bool r) { reusita = r; });
    f.salvare().porneste();
    EXPECT_EQ(asteaptaSfarsitul(f), modGeneral::SalvareInFundal::Esuata);
    EXPECT_FALSE(reusita);
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Eroare salvare de siguranta: \r\n"))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_FALSE(QFileInfo::exists(dus + "/x.zip"));

    // a folder in the archive's place: refused before any thread starts
    raspunsuri->afisate.clear();
    ASSERT_TRUE(QDir().mkpath(cale("salvari/blocat.zip")));
    reusita = true;
    EXPECT_EQ(frmSalvari::porneste(cale("salvari/blocat.zip"), true, nullptr, [&](bool r) { reusita = r; }), nullptr);
    EXPECT_FALSE(reusita);
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Eroare salvare de siguranta: \r\n"));
    EXPECT_TRUE(ramasite().isEmpty()) << ramasite().join(",").toStdString();
}

// "Salveaza acum baza de date" runs the copy in its own window, owned by the main window, so that it
// goes on after the options window closed.
TEST_F(Salvari, SalvareaAcumDinOptiuniContinuaDupaInchidere) {
    QWidget principala;
    raspunsuri->fisier(cale("acum.zip"));
    frmSalvari* s = nullptr;
    {
        frmOptiuni o(&principala);
        o.cmdSalveazaAcum->click();
        s = principala.findChild<frmSalvari*>();
    }
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(asteaptaSfarsitul(*s), modGeneral::SalvareInFundal::Reusita);
    verificaArhiva(cale("acum.zip"));
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

// The scheduled copy at start-up runs in its window; the day is recorded once it succeeded.
TEST_F(Salvari, SalvareaProgramataRuleazaInFundal) {
    tabelsetari::SalvariSiguranta.scrieText("True");
    tabelsetari::FrecventaSalvari.scrieText("1");
    tabelsetari::UltimaSalvare.scrieText("20240303");
    ceas::seteaza(QDateTime(QDate(2024, 3, 4), QTime(8, 0)));
    SocluSalvari soclu;
    soclu.verificaSalvareAutomata();
    frmSalvari* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = qobject_cast<frmSalvari*>(w)) f = g;
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(asteaptaSfarsitul(*f), modGeneral::SalvareInFundal::Reusita);
    verificaArhiva(QDir(salvari_).filePath("20240304.zip"));
    EXPECT_EQ(tabelsetari::UltimaSalvare.text(), "20240304");
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The scheduled copy's window opens while the start's messages are still answered: an Enter (or Space) meant
// for one of them, reaching the window, does not stop the copy. Stopped on purpose, a scheduled copy says
// it stays due, leaves a line in the log and the day unwritten, and the next start makes it.
TEST_F(Salvari, SalvareaProgramataNuSeOpresteLaEnterSiAnulataRamaneDatorata) {
    tabelsetari::SalvariSiguranta.scrieText("True");
    tabelsetari::FrecventaSalvari.scrieText("1");
    tabelsetari::UltimaSalvare.scrieText("20240303");
    ceas::seteaza(QDateTime(QDate(2024, 3, 4), QTime(8, 0)));
    const QString zi = QDir(salvari_).filePath("20240304.zip");
    // the copy's service waits at its start while the row is held, so each key lands on a copy under way
    pregatesteBlocaj(bd::conexiune());
    const auto fereastra = []() -> frmSalvari* {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<frmSalvari*>(w); g && g->isVisible()) return g;
        return nullptr;
    };
    SocluSalvari soclu;
    {
        RandTinut rand(copiebd::sursaConexiunii());
        ASSERT_TRUE(rand.tinut());
        soclu.verificaSalvareAutomata();
        frmSalvari* f = fereastra();
        ASSERT_NE(f, nullptr);
        // the window active as the user finds it, each key delivered where the application delivers it: to the
        // focused control, else the active window
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        EXPECT_NE(QApplication::focusWidget(), f->cmdAnuleaza) << "Anuleaza took the focus";
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            QWidget* tinta = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
            ASSERT_NE(tinta, nullptr);
            QTest::keyClick(tinta, k);
            EXPECT_TRUE(f->cmdAnuleaza->isEnabled()) << "key " << k << " stopped the copy";
        }
        rand.elibereaza();
        EXPECT_EQ(asteaptaSfarsitul(*f), modGeneral::SalvareInFundal::Reusita);
    }
    verificaArhiva(zi);
    EXPECT_EQ(tabelsetari::UltimaSalvare.text(), "20240304");
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();

    // the next day's copy, stopped by its button
    ceas::seteaza(QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
    {
        RandTinut rand(copiebd::sursaConexiunii());
        ASSERT_TRUE(rand.tinut());
        soclu.verificaSalvareAutomata();
        frmSalvari* f = fereastra();
        ASSERT_NE(f, nullptr);
        f->cmdAnuleaza->click();
        EXPECT_EQ(asteaptaSfarsitul(*f), modGeneral::SalvareInFundal::Anulata);
    }
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Salvarea de siguranta a fost anulata. Nu s-a scris nicio arhiva.\r\n"
              "Salvarea programata se va face la urmatoarea pornire a programului.");
    EXPECT_FALSE(QFileInfo::exists(QDir(salvari_).filePath("20240305.zip")));
    EXPECT_EQ(tabelsetari::UltimaSalvare.text(), "20240304");
    EXPECT_TRUE(modGeneral::salvareScadenta(ceas::azi()));
    QFile jurnal(cale("error.log"));
    ASSERT_TRUE(jurnal.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jurnal.readAll().contains("Salvare programata anulata"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// In network mode the copy is the server's database, taken through the server.
class SalvariRetea : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        const ServerTest s = ServerTest::dinMediu();
        if (!s.disponibil()) TARVELO_FARA_SERVER("no test Firebird server (TARVELO_FB_HOST)");
        folderServer_ = QDir(s.folder).filePath("salvare-" + QFileInfo(folder()).fileName());
        ASSERT_TRUE(QDir().mkpath(folderServer_));
        const QString caleServer = QDir(folderServer_).filePath("date.fdb");
        ASSERT_TRUE(copiazaBazaNoua(caleServer));
        QFile::setPermissions(caleServer, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
        const auto conectare = modBazaDate::deschideConexiune(s.sirConexiune(caleServer));
        ASSERT_TRUE(conectare) << conectare.descriere.toStdString();
    }
    void TearDown() override {
        modBazaDate::inchideConexiune();
        if (!folderServer_.isEmpty()) QDir(folderServer_).removeRecursively();
        MediuTest::TearDown();
    }
    QString folderServer_;
};

TEST_F(SalvariRetea, CopiaBazeiDePeServerSeRestaureaza) {
    bd::executa("insert into traduceri (nume, nrlimba, traducere) values ('zzserver', 1, '')");
    tabelsetari::DestinatieSalvari.scrieText(folder());
    const QString a = modGeneral::salveazaBazaDate("retea");
    EXPECT_EQ(citesteDinCopie(a, "select nume from traduceri where nume starting with 'zz'"), QStringList{"zzserver"});
}

}  // namespace

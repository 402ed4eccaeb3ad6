#include "testsupport/mediutest.h"
#include <firebird/Interface.h>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QTemporaryDir>
#include <atomic>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <thread>
#include <vector>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/iesire.h"
#include "core/instalare.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "core/versiune.h"
#include "ui/grila.h"

// The engine's lock folder, read from the environment at its first use (the client library's own entry).
extern "C" void gds__prefix_lock(char* cale, const char* nume);

namespace {
// Test databases write without waiting for the disk at each commit: what a test writes lives no longer
// than its run, and the commits' flushes were most of the database tests' time. A killed process still
// leaves its writes with the system, so the tests of an abrupt stop see what a stopped program leaves.
void scrieAsincron(const QString& cale, const QString& parola = {}) {
    using namespace Firebird;
    IMaster* master = fb_get_master_interface();
    ThrowStatusWrapper st(master->getStatus());
    IXpbBuilder* dpb = nullptr;
    IProvider* prov = nullptr;
    try {
        dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
        if (!parola.isEmpty()) dpb->insertString(&st, isc_dpb_password, parola.toUtf8().constData());
        dpb->insertInt(&st, isc_dpb_force_write, 0);
        if (parola.isEmpty()) dpb->insertInt(&st, isc_dpb_set_page_buffers, 256);
        prov = master->getDispatcher();
        const QByteArray c = cale.toUtf8();
        IAttachment* att = prov->attachDatabase(&st, c.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        att->detach(&st);
    } catch (const FbException&) {
        // the template still works, only slower
    }
    if (dpb) dpb->dispose();
    if (prov) prov->release();
    st.dispose();
}

// Firebird names a database's lock files after the file's place on the disk (device and inode), in one folder
// shared by every process on the machine: a test process that was killed, or never detached, leaves its locks
// there, and a later database of another process given the same inode meets them ("object DATABASE is in
// use"); a process killed while it attaches leaves the engine's user-mapping mutex held there, and every other
// process attaching with that folder waits on it for ever. So every test process, and every test binary a test
// starts again, keeps a folder of its own; the engine reads the variable once, at its first use. The variable is
// then left naming no folder: a process a test starts that is no test binary (a tool) and attaches without a folder
// given fails at once, never taking the shared one.
void lockPropriu() {
    static const bool gata = [] {
        if (qgetenv(MediuTest::variabilaBlocariProgram) == "1") {
            // a start of the program as installed: it keeps its own, in its folder
            qunsetenv(MediuTest::variabilaBlocariProgram);
            qunsetenv("FIREBIRD_LOCK");
            return true;
        }
        static QTemporaryDir dir(QDir(QDir::tempPath()).filePath(QStringLiteral("tarvelo-fblock-XXXXXX")));
        if (!dir.isValid()) {
            std::fprintf(stderr, "Folderul de blocari al procesului nu a putut fi facut\n");
            std::abort();
        }
        qputenv("FIREBIRD_LOCK", QFile::encodeName(dir.path()));
        char prefix[4096];
        gds__prefix_lock(prefix, "");
        qputenv("FIREBIRD_LOCK", MediuTest::blocariNedate);
        return true;
    }();
    (void)gata;
}

// The fixture's files are copied without waiting for the disk (QFile::copy syncs every file): a test's
// folder lives no longer than its run, and the syncs were most of a test's set-up on a busy machine.
bool copiazaFaraSincronizare(const QString& din, const QString& in) {
    std::error_code ec;
    std::filesystem::copy_file(din.toStdString(), in.toStdString(), ec);
    return !ec;
}

void copiazaFolderFaraSincronizare(const QString& din, const QString& in) {
    modGeneral::copiazaFolder(din, in, copiazaFaraSincronizare);
}

// One template database per schema, copied for every test. They live in the build's folder and are made again by
// every test run (sabloane_baza, before any test): a creation broken since the last run (in its code, not only in its
// scripts) fails every test that copies one, never only where no earlier template is found. Between runs they are
// keyed by the scripts' contents, so a test started by hand after a script's change does not take an older schema.
QString sablonBaza(bool cuGestiune, bool dinNou = false) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    h.addData(QByteArrayLiteral(TARVELO_VERSIUNE));  // written into the database after the scripts
    h.addData(QByteArrayLiteral("scriere asincrona, 256 pagini"));
    for (const QString& sc : bd::scripturiSchema(cuGestiune)) {
        QFile f(sc);
        if (f.open(QIODevice::ReadOnly)) h.addData(f.readAll());
    }
    const QString dir = QStringLiteral(TARVELO_SABLOANE);
    QDir().mkpath(dir);
    const QString cale = QDir(dir).filePath(QString::fromLatin1(h.result().toHex()) + ".fdb");
    if (dinNou || !QFileInfo::exists(cale)) {
        // made under a name of this process's own, then renamed over the old one in one step: racing processes,
        // and tests copying the old one meanwhile, never see half a file
        const QString temp = cale + QString(".%1.tmp").arg(QCoreApplication::applicationPid());
        QFile::remove(temp);
        instalare::creeazaBazaLocala(temp, cuGestiune);
        scrieAsincron(temp);
        if (std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(cale).constData()) != 0)
            QFile::remove(temp);
    }
    return cale;
}

// The folders of the last tests, removed two tests later, so a new database never takes the inode of one the engine
// has just let go (the engine keys a database's lock objects by device and inode). A precaution: no failure was ever
// traced to it.
std::deque<std::unique_ptr<QTemporaryDir>>& foldereRecente() {
    static std::deque<std::unique_ptr<QTemporaryDir>> f;
    return f;
}
constexpr std::size_t foldereTinute = 2;

// The header-sort toggle is one for the whole process: a grid sorted by one test would turn the next
// test's first click on the same column into a descending sort.
void uitaSortarea() {
    modGeneral::coloanaSortata = 0;
    modGeneral::ordineSortare = 0;
}
}  // namespace

void MediuTest::faraAsteptareaDiscului(const QString& cale) { scrieAsincron(cale); }

void MediuTest::blocariProprii() { lockPropriu(); }

QString MediuTest::folderBlocari() {
    char prefix[4096];
    gds__prefix_lock(prefix, "");
    return QFile::decodeName(prefix);
}

void ServerTest::faraAsteptareaDiscului(const QString& cale) const {
    scrieAsincron(host + "/" + port + ":" + cale, parola);
}

bool MediuTest::copiazaBazaNoua(const QString& tinta, bool cuTabeleGestiune) {
    if (QFileInfo::exists(tinta) || !copiazaFaraSincronizare(sablonBaza(cuTabeleGestiune), tinta)) return false;
    return QFile::setPermissions(tinta, QFile::ReadOwner | QFile::WriteOwner);
}

bool MediuTest::pregatesteSabloane() {
    lockPropriu();
    QTemporaryDir dir;  // a program folder of its own, as a test has
    if (!dir.isValid()) return false;
    folderprogram::seteaza(dir.path());
    copiazaFolderFaraSincronizare(QDir(surse()).filePath("sql"), QDir(dir.path()).filePath("sql"));
    try {
        return QFileInfo::exists(sablonBaza(true, true)) && QFileInfo::exists(sablonBaza(false, true));
    } catch (const Eroare& e) {
        std::fprintf(stderr, "Sablonul bazei de date nu a putut fi facut: %s\n", qPrintable(e.descriere));
        return false;
    }
}

QString MediuTest::surse() {
    const QByteArray env = qgetenv("TARVELO_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(TARVELO_SURSE) : QString::fromLocal8Bit(env);
}

QString MediuTest::cale(const QString& relativ) const { return QDir(folder()).filePath(relativ); }

void MediuTest::SetUp() {
    lockPropriu();
    uitaSortarea();
    dir_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(dir_->isValid());
    folderprogram::seteaza(dir_->path());
    copiazaFolderFaraSincronizare(QDir(surse()).filePath("sql"), cale("sql"));
    copiazaFolderFaraSincronizare(QDir(surse()).filePath("rpt"), cale("rpt"));
    raspunsuri = std::make_unique<mesaje::RaspunsScriptat>();
    iesire::seteazaHandler([](int cod) { throw iesire::ProgramTerminat(cod); });
    ceas::reseteaza();
}

void MediuTest::TearDown() {
    uitaSortarea();
    iesire::seteazaHandler({});
    raspunsuri.reset();
    ceas::reseteaza();
    if (dir_) foldereRecente().push_back(std::move(dir_));
    while (foldereRecente().size() > foldereTinute) foldereRecente().pop_front();
}

void BazaTest::SetUp() {
    MediuTest::SetUp();
    ASSERT_TRUE(copiazaBazaNoua(cale("date.fdb"), cuTabeleGestiune()));
    ASSERT_TRUE(setari::scrie("ConnectionString", instalare::conexiuneImplicita));
    ASSERT_TRUE(setari::scrie("ModLucru", "Local"));
    const auto conectare = modBazaDate::deschideConexiune(instalare::conexiuneImplicita);
    ASSERT_TRUE(conectare) << conectare.descriere.toStdString();
}

void BazaTest::TearDown() {
    modBazaDate::inchideConexiune();
    MediuTest::TearDown();
}

bool MediuTest::testComplet() { return qEnvironmentVariable("TARVELO_TEST_COMPLET") == QLatin1String("1"); }

QString MediuTest::python() {
    const QString p = qEnvironmentVariable("TARVELO_PYTHON");
    return p.isEmpty() ? QStringLiteral("/usr/bin/python3") : p;
}

ServerTest ServerTest::dinMediu() {
    ServerTest s;
    s.host = qEnvironmentVariable("TARVELO_FB_HOST");
    s.port = qEnvironmentVariable("TARVELO_FB_PORT");
    s.parola = qEnvironmentVariable("TARVELO_FB_PASSWORD");
    s.folder = qEnvironmentVariable("TARVELO_FB_DATA");
    return s;
}

QString ServerTest::bazaNoua(const QString& prefix, const QString& folderTest) const {
    const QString dir = QDir(folder).filePath(prefix + QFileInfo(folderTest).fileName());
    if (!QDir().mkpath(dir)) return {};
    const QString cale = QDir(dir).filePath(QStringLiteral("date.fdb"));
    if (!MediuTest::copiazaBazaNoua(cale)) return {};
    QFile::setPermissions(cale, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                    QFile::ReadOther | QFile::WriteOther);
    return cale;
}

QString ServerTest::sirConexiune(const QString& cale) const {
    return "DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=" + parola + ";DBNAME=" + host + "/" + port + ":" +
           cale + ";CLIENT=fbclient.dll";
}

bool ServerTest::pregateste(const QString& cale, const std::function<void(QSqlDatabase&)>& lucru) const {
    const QString nume = QStringLiteral("pregatire");
    bool reusit = false;
    {
        QSqlDatabase db = deschide(cale, nume);
        if (!db.isOpen()) {
            ADD_FAILURE() << db.lastError().text().toStdString();
        } else {
            lucru(db);
            reusit = !::testing::Test::HasFatalFailure();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(nume);
    return reusit;
}

int ServerTest::inParalel(const QString& cale, int statii, const std::function<void(int, QSqlDatabase&)>& lucru) const {
    std::atomic<int> esecuri{0}, gata{0};
    std::vector<std::thread> fire;
    for (int s = 0; s < statii; ++s)
        fire.emplace_back([&, s] {
            const QString nume = QStringLiteral("statia%1").arg(s);
            {
                QSqlDatabase db = deschide(cale, nume);
                ++gata;
                while (gata.load() < statii) std::this_thread::yield();
                if (!db.isOpen()) {
                    ADD_FAILURE() << nume.toStdString() << ": " << db.lastError().text().toStdString();
                    ++esecuri;
                } else {
                    try {
                        lucru(s, db);
                    } catch (const std::exception& e) {
                        ADD_FAILURE() << nume.toStdString() << ": " << e.what();
                        ++esecuri;
                    }
                    db.close();
                }
            }
            QSqlDatabase::removeDatabase(nume);
        });
    for (auto& f : fire) f.join();
    return esecuri.load();
}

QSqlDatabase ServerTest::deschide(const QString& cale, const QString& nume) const {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nume);
    db.setHostName(host);
    db.setPort(port.toInt());
    db.setDatabaseName(cale);
    db.setUserName(QStringLiteral("SYSDBA"));
    db.setPassword(parola);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    db.open();
    return db;
}

void ServerBazaTest::SetUp() {
    MediuTest::SetUp();
    srv_ = ServerTest::dinMediu();
    if (!srv_.disponibil()) TARVELO_FARA_SERVER("no test Firebird server (TARVELO_FB_HOST)");
    cale_ = srv_.bazaNoua(QStringLiteral("retea-"), folder());
    ASSERT_FALSE(cale_.isEmpty());
    folderServer_ = QFileInfo(cale_).path();
    tinuta_ = srv_.deschide(cale_, QStringLiteral("tinuta"));
    ASSERT_TRUE(tinuta_.isOpen()) << tinuta_.lastError().text().toStdString();
}

void ServerBazaTest::deschideConexiuneaProgramului() {
    const auto conectare = modBazaDate::deschideConexiune(srv_.sirConexiune(cale_));
    ASSERT_TRUE(conectare) << conectare.descriere.toStdString();
}

void ServerBazaTest::TearDown() {
    if (tinuta_.isValid()) {
        tinuta_.close();
        tinuta_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("tinuta"));
    }
    if (!folderServer_.isEmpty()) QDir(folderServer_).removeRecursively();
    MediuTest::TearDown();
}

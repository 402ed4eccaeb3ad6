#pragma once
#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <ostream>
#include "core/mesaje.h"

// Readable QString values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

// A scratch program folder with sql/ and rpt/ copied in, the scripted answerer installed and the
// program's ending turned into an iesire::ProgramTerminat exception.
class MediuTest : public ::testing::Test {
    friend struct ServerTest;
    friend class ServerPrivat;

public:
    // Makes both template databases afresh with the build's own creation (sabloane_baza, before every test run), so
    // the tests that follow only copy them.
    static bool pregatesteSabloane();
    // Run by the README's test command (TARVELO_TEST_COMPLET=1), which starts every local server.
    static bool testComplet();
    // The interpreter that runs the Python test servers (TARVELO_PYTHON, Debian's /usr/bin/python3 otherwise:
    // another python3 first on the PATH may lack the packages scripts/pachete.sh installs).
    static QString python();
    // The engine's lock folder of this process, one of its own (see mediutest.cpp); run first by every test binary.
    static void blocariProprii();
    // The folder the engine of this process keeps its lock files in.
    static QString folderBlocari();
    // "1" in the environment of a process a test starts: the program as installed, which keeps its lock files in its
    // own folder's ".fblock" (the test judges that folder).
    static constexpr const char* variabilaBlocariProgram = "TARVELO_BLOCARI_PROGRAM";
    // What FIREBIRD_LOCK says to a process a test starts that is no test binary: no folder (its attach fails at once).
    static constexpr const char* blocariNedate = "/dev/null/folder-de-blocari-nedat";

protected:
    void SetUp() override;
    void TearDown() override;
    QString folder() const { return dir_->path(); }
    QString cale(const QString& relativ) const;
    static QString surse();  // the source tree
    // A new database made from the folder's scripts (a copy of the template this run made).
    static bool copiazaBazaNoua(const QString& tinta, bool cuTabeleGestiune = true);
    // A test database made another way writes without waiting for the disk at each commit, as the copies do.
    static void faraAsteptareaDiscului(const QString& cale);

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<mesaje::RaspunsScriptat> raspunsuri;
};

// A local server the case needs is missing or did not start: under the README's test command that is a failure
// with its reason, run by hand without the servers the case skips. Returns, as GTEST_SKIP.
#define TARVELO_FARA_SERVER(motiv)                                                                                     \
    return GTEST_MESSAGE_AT_(                                                                                          \
               __FILE__, __LINE__, MediuTest::testComplet() ? "Failed" : "",                                           \
               MediuTest::testComplet() ? ::testing::TestPartResult::kFatalFailure : ::testing::TestPartResult::kSkip) \
           << (motiv)

// As MediuTest, with a fresh "date.fdb" in the folder, opened as `conexiune`, and the seeded
// settings written (ConnectionString local, ModLucru Local).
class BazaTest : public MediuTest {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual bool cuTabeleGestiune() const { return true; }
};

// Connection details of the Firebird server the test script starts on 127.0.0.1; empty host when none.
struct ServerTest {
    QString host, port, parola, folder;
    static ServerTest dinMediu();
    bool disponibil() const { return !host.isEmpty(); }
    // A new database for one test in the server's data folder (`prefix` and the test's own folder name
    // keep tests apart), open to the server's account; empty when it could not be made.
    QString bazaNoua(const QString& prefix, const QString& folderTest) const;
    // A connection named `nume` to the database `cale` on the server, opened (the caller checks isOpen()).
    QSqlDatabase deschide(const QString& cale, const QString& nume) const;
    // A database on the server made another way than bazaNoua writes without waiting for the disk.
    void faraAsteptareaDiscului(const QString& cale) const;
    // The program's connection string for the database `cale` on the server.
    QString sirConexiune(const QString& cale) const;
    // Runs `lucru` on a connection of its own to `cale` (the fixture's rows, written before the test's
    // workstations connect), then closes it; false when it could not connect or `lucru` failed fatally.
    bool pregateste(const QString& cale, const std::function<void(QSqlDatabase& db)>& lucru) const;
    // Runs `lucru` on `statii` threads at once, each workstation on its own connection to `cale`, started
    // together once all are connected; an exception is a test failure. Returns how many workstations could
    // not connect or threw.
    int inParalel(const QString& cale, int statii,
                  const std::function<void(int statie, QSqlDatabase& db)>& lucru) const;
};

// As MediuTest, with a new database `cale_` on the test Firebird server (TARVELO_FARA_SERVER when there is
// none; a fixture deriving from it returns when IsSkipped() or HasFatalFailure()), held open for the whole
// test by a connection of its own: workstations attaching at the same moment to a database the server has not
// opened yet wait about a second. The database's folder is removed afterwards.
class ServerBazaTest : public MediuTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The program's own connection (`conexiune`) opened on this test's database.
    void deschideConexiuneaProgramului();
    ServerTest srv_;
    QString cale_, folderServer_;

private:
    QSqlDatabase tinuta_;
};

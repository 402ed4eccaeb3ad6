#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <QFile>
#include <QSqlDatabase>
#include "core/bazadate.h"
#include "testsupport/mediutest.h"

// The program's connection opened on a worker while the start goes on (modBazaDate::incepeDeschidereaConexiunii):
// what takes it finds what an open in place would have left.
class DeschidereInceputa : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        modBazaDate::conexiuneDeschisa = false;
        ASSERT_TRUE(copiazaBazaNoua(cale("date.fdb")));
        ASSERT_TRUE(copiazaBazaNoua(cale("alta.fdb")));
    }
    void TearDown() override {
        modBazaDate::inchideConexiune();
        MediuTest::TearDown();
    }
    QString sir(const QString& fisier) const {
        return "DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=masterkey;DBNAME=" + fisier + ";CLIENT=fbclient.dll";
    }
    static QString bazaDeschisa() { return QSqlDatabase::database(bd::numeConexiune, false).databaseName(); }
};

// Every outcome of an open, begun on the worker or not: the same result, the same error, the same connection.
TEST_F(DeschidereInceputa, AcelasiRezultatCaODeschiderePeLoc) {
    QFile nuEsteBaza(cale("text.fdb"));
    ASSERT_TRUE(nuEsteBaza.open(QIODevice::WriteOnly));
    nuEsteBaza.write(QByteArray(64 * 1024, 'x'));
    nuEsteBaza.close();
    const QStringList siruri = {sir(cale("date.fdb")), sir(cale("text.fdb")), sir(cale("lipsa.fdb")),
                                sir(QString("date.fdb") + QChar(0)),
                                "DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=x;DBNAME=127.0.0.1/1:/nu/date.fdb"};
    for (const QString& s : siruri) {
        SCOPED_TRACE(s.toStdString());
        modBazaDate::inchideConexiune();
        const modBazaDate::RezultatConectare peLoc = modBazaDate::deschideConexiune(s);
        const bool deschisaPeLoc = modBazaDate::conexiuneDeschisa;
        modBazaDate::inchideConexiune();
        modBazaDate::incepeDeschidereaConexiunii(s);
        const modBazaDate::RezultatConectare inceputa = modBazaDate::deschideConexiune(s);
        EXPECT_EQ(inceputa.reusita, peLoc.reusita);
        EXPECT_EQ(inceputa.numar, peLoc.numar);
        EXPECT_EQ(inceputa.descriere, peLoc.descriere);
        EXPECT_EQ(modBazaDate::conexiuneDeschisa, deschisaPeLoc);
        EXPECT_EQ(QSqlDatabase::database(bd::numeConexiune, false).isOpen(), deschisaPeLoc);
        EXPECT_EQ(deschisaPeLoc, s == siruri.first()) << "only the database opens";
        if (deschisaPeLoc) {
            EXPECT_EQ(bd::scalar("select count(*) from rdb$database").toInt(), 1);
        }
    }
}

// Whatever comes before the open is taken finds it done: a statement waits for it and reads, a close closes
// it, an open of another database lets it go for that one.
TEST_F(DeschidereInceputa, CeVineInainteOGaseste) {
    modBazaDate::incepeDeschidereaConexiunii(sir(cale("date.fdb")));
    EXPECT_EQ(bd::scalar("select count(*) from rdb$database").toInt(), 1);
    EXPECT_TRUE(modBazaDate::conexiuneDeschisa);
    EXPECT_TRUE(modBazaDate::deschideConexiune(sir(cale("date.fdb"))));  // taken already: an open as ever

    modBazaDate::incepeDeschidereaConexiunii(sir(cale("date.fdb")));
    EXPECT_TRUE(modBazaDate::inchideConexiune());
    EXPECT_FALSE(modBazaDate::conexiuneDeschisa);
    EXPECT_FALSE(QSqlDatabase::database(bd::numeConexiune, false).isOpen());

    modBazaDate::incepeDeschidereaConexiunii(sir(cale("date.fdb")));
    ASSERT_TRUE(modBazaDate::deschideConexiune(sir(cale("alta.fdb"))));
    EXPECT_EQ(bazaDeschisa(), cale("alta.fdb"));
    EXPECT_EQ(bd::scalar("select count(*) from rdb$database").toInt(), 1);
}

// A process started while a database is open (one the program starts, or a helper its libraries start) gets the
// descriptors the engine opened without closing them at exec, and with the database file's the engine's exclusive
// lock on it: the database made at the first start, closed, would then not open again at the start until that
// process ended ("Database already opened with engine instance, incompatible with current"). What the engine
// opened for the program's attachments stays in this process, whichever road attached.
TEST_F(DeschidereInceputa, UnProcesPornitNuTineBazaDupaInchidere) {
    const QString s = sir(cale("date.fdb"));
    // started while the database is open, it lives past the close, as a helper slow to end on a busy machine
    auto redeschideCuUnProcesPornit = [&](bool peFundal) {
        extern char** environ;
        char program[] = "/bin/sleep", durata[] = "60";
        char* argumente[] = {program, durata, nullptr};
        pid_t copil = 0;
        EXPECT_EQ(::posix_spawn(&copil, program, nullptr, nullptr, argumente, environ), 0);
        EXPECT_TRUE(modBazaDate::inchideConexiune());
        if (peFundal) modBazaDate::incepeDeschidereaConexiunii(s);
        const modBazaDate::RezultatConectare iar = modBazaDate::deschideConexiune(s);
        if (copil > 0) {
            ::kill(copil, SIGKILL);
            ::waitpid(copil, nullptr, 0);
        }
        EXPECT_TRUE(iar) << iar.descriere.toStdString();
    };
    for (const bool peFundal : {false, true}) {
        SCOPED_TRACE(peFundal ? "begun on the worker" : "in place");
        modBazaDate::inchideConexiune();
        if (peFundal) modBazaDate::incepeDeschidereaConexiunii(s);
        ASSERT_TRUE(modBazaDate::deschideConexiune(s));
        redeschideCuUnProcesPornit(peFundal);
    }
    // the first start's road: the database made here, opened, closed, then opened by the start on its worker
    modBazaDate::inchideConexiune();
    ASSERT_TRUE(QFile::remove(cale("date.fdb")));
    bd::creeazaBazaDate(cale("date.fdb"), "SYSDBA", {});
    ASSERT_TRUE(modBazaDate::deschideConexiune(s));
    redeschideCuUnProcesPornit(true);
}

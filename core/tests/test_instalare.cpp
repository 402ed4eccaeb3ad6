#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "core/bazadate.h"
#include "core/fisierblocat.h"
#include "core/instalare.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "core/versiune.h"
#include "testsupport/mediutest.h"

namespace {

class PrimaInstalare : public MediuTest {
protected:
    void TearDown() override {
        modBazaDate::inchideConexiune();
        MediuTest::TearDown();
    }
};

// A process of its own holds the engine's kind of lock on the file for `ms`, as a helper forked while the engine
// had it open holds its copy; returns once the lock is taken.
class Detinator {
public:
    Detinator(const QString& cale, int ms) {
        int capete[2];
        if (::pipe(capete) != 0) return;
        const QByteArray c = QFile::encodeName(cale);
        pid_ = ::fork();
        if (pid_ == 0) {
            const int fd = ::open(c.constData(), O_RDWR);
            const char gata = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
            [[maybe_unused]] const ssize_t n = ::write(capete[1], &gata, 1);
            ::usleep(useconds_t(ms) * 1000);
            ::_exit(0);
        }
        ::close(capete[1]);
        char gata = 0;
        luat_ = pid_ > 0 && ::read(capete[0], &gata, 1) == 1 && gata == 1;
        ::close(capete[0]);
    }
    ~Detinator() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    bool luat() const { return luat_; }

private:
    pid_t pid_ = -1;
    bool luat_ = false;
};

}  // namespace

// A first start: the database made under another name, a half-made one another start left removed first, every
// statement reported, the settings written only once the database stands under its own name; the database whole
// (the version written, forced writes on) and let go by the engine.
TEST_F(PrimaInstalare, BazaFacutaSubAltNumeApoiSetarile) {
    const QDir d(folder());
    {
        QFile jumatate(d.filePath(instalare::numeBazaInCurs));
        ASSERT_TRUE(jumatate.open(QIODevice::WriteOnly));
        jumatate.write("o pornire oprita");
    }
    QStringList pasi;
    instalare::initializeaza([&](const QString& pas) {
        if (pasi.isEmpty()) {
            EXPECT_FALSE(setari::exista()) << "settings before the database";
            EXPECT_FALSE(d.exists(QStringLiteral("date.fdb")));
        }
        pasi << pas;
    });
    ASSERT_FALSE(pasi.isEmpty());
    EXPECT_TRUE(pasi.first().startsWith(QStringLiteral("schema.sql: 1 din "))) << pasi.first().toStdString();
    EXPECT_TRUE(pasi.last().startsWith(QStringLiteral("siruta.sql: "))) << pasi.last().toStdString();
    EXPECT_FALSE(d.exists(instalare::numeBazaInCurs));
    EXPECT_FALSE(fisierblocat::ocupat(d.filePath(QStringLiteral("date.fdb"))));
    EXPECT_EQ(tabelsetari::ConnectionString.text(), instalare::conexiuneImplicita);
    ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));
    EXPECT_EQ(bd::scalar(QStringLiteral("select versiunebd from software")).toString(), TARVELO_VERSIUNE);
    EXPECT_EQ(bd::scalar(QStringLiteral("select mon$forced_writes from mon$database")).toInt(), 1);
    EXPECT_GT(bd::scalar(QStringLiteral("select count(*) from siruta")).toInt(), 1000);
}

// A creation stopped by its report (the first start's ending signal) removes its half-made file and passes the stop
// on; so does one that fails.
TEST_F(PrimaInstalare, CreareaOpritaSauEsuataNuLasaFisierul) {
    const QString cale = this->cale(instalare::numeBazaInCurs);
    int pasi = 0;
    EXPECT_THROW(instalare::creeazaBazaLocala(cale, true,
                                              [&](const QString&) {
                                                  if (++pasi == 40) throw instalare::Oprita{};
                                              }),
                 instalare::Oprita);
    EXPECT_EQ(pasi, 40);
    EXPECT_FALSE(QFileInfo::exists(cale));
    QFile schema(this->cale("sql/schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::Append));
    schema.write("\ncreate table nu_se_poate(;\n");
    schema.close();
    EXPECT_THROW(instalare::creeazaBazaLocala(cale), Eroare);
    EXPECT_FALSE(QFileInfo::exists(cale));
}

// Settings an earlier release wrote before its database, the start ended then: no start ever connected, so the
// database is made. Once a start connected (it writes the folder's path), a missing database is not made again.
TEST_F(PrimaInstalare, SetarileFaraBazaAleUneiPorniriNeterminate) {
    for (const auto& [nume, valoare] : instalare::valoriInitiale()) ASSERT_TRUE(setari::scrie(nume, valoare));
    instalare::initializeaza();
    EXPECT_TRUE(QFileInfo::exists(cale("date.fdb")));
    ASSERT_TRUE(QFile::remove(cale("date.fdb")));
    tabelsetari::Cale.scrieText(folder());
    instalare::initializeaza();
    EXPECT_FALSE(QFileInfo::exists(cale("date.fdb")));
}

// A local open refused while another description held the file's lock a moment (a helper forked while the engine
// had the file open) is tried again once the file is free; a file held all along is refused and told as another
// process's.
TEST_F(PrimaInstalare, DeschidereaRefuzataCatFisierulEraOcupatEsteReluata) {
    ASSERT_TRUE(copiazaBazaNoua(cale("date.fdb")));
    ASSERT_TRUE(setari::scrie(QStringLiteral("ConnectionString"), instalare::conexiuneImplicita));
    {
        Detinator d(cale("date.fdb"), 300);
        ASSERT_TRUE(d.luat());
        const auto r = modBazaDate::deschideConexiune(instalare::conexiuneImplicita);
        EXPECT_TRUE(r) << r.descriere.toStdString();
        modBazaDate::inchideConexiune();
    }
    Detinator d(cale("date.fdb"), 60000);
    ASSERT_TRUE(d.luat());
    EXPECT_FALSE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));
    EXPECT_TRUE(modBazaDate::bazaLocalaFolositaDeAltProces(instalare::conexiuneImplicita));
}

namespace {
const QString sirServer = QStringLiteral(
    "DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=masterkey;DBNAME=127.0.0.1/3050:/srv/baze/date.fdb;"
    "CLIENT=fbclient.dll");
}  // namespace

// A settings file written before the first start keeps every value it holds; only the missing seeded keys are
// written. One that sends the desk to a server (ModLucru "Retea", or a server in its ConnectionString while ModLucru
// does not say "Local") gets no local database, ModLucru "Retea" where only the server's address was given, and no
// ConnectionString naming the local database where it names none; a local one gets its database.
TEST_F(PrimaInstalare, OPrimaPornireScrieDoarSetarileLipsa) {
    const struct {
        const char* caz;
        QList<QPair<QString, QString>> date;  // what the file holds before the start
        bool bazaLocala;
        QList<QPair<QString, QString>> dupa;  // what it holds after
    } cazuri[] = {
        {"server si Retea",
         {{"ConnectionString", sirServer}, {"ModLucru", "Retea"}},
         false,
         {{"ConnectionString", sirServer}, {"ModLucru", "Retea"}, {"ZileScadenta", "30"}, {"CotaTVA", "21"}}},
        {"doar serverul",
         {{"ConnectionString", sirServer}},
         false,
         {{"ConnectionString", sirServer}, {"ModLucru", "Retea"}}},
        {"doar Retea",
         {{"ModLucru", "Retea"}},
         false,
         {{"ConnectionString", instalare::conexiuneFaraServer},
          {"ModLucru", "Retea"},
          {"TiparireFacturaSimpla", "True"}}},
        // the mode's word read without regard to case, as a hand-written file has it
        {"doar retea, scris mic",
         {{"ModLucru", "retea"}},
         false,
         {{"ConnectionString", instalare::conexiuneFaraServer}, {"ModLucru", "retea"}}},
        {"LOCAL cu server", {{"ModLucru", "LOCAL"}, {"ConnectionString", sirServer}}, true, {{"ModLucru", "LOCAL"}}},
        {"Retea cu baza locala numita",
         {{"ModLucru", "Retea"}, {"ConnectionString", instalare::conexiuneImplicita}},
         false,
         {{"ConnectionString", instalare::conexiuneImplicita}, {"ModLucru", "Retea"}}},
        // the start opens the folder's own database for "Local", whatever ConnectionString names
        {"Local cu server",
         {{"ModLucru", "Local"}, {"ConnectionString", sirServer}},
         true,
         {{"ConnectionString", sirServer}, {"ModLucru", "Local"}, {"CotaTVA", "21"}}},
        {"local, cu valori ale operatorului",
         {{"ZileScadenta", "60"}, {"CotaTVA", "19"}, {"NrZecimale", "3"}},
         true,
         {{"ConnectionString", instalare::conexiuneImplicita},
          {"ModLucru", "Local"},
          {"ZileScadenta", "60"},
          {"CotaTVA", "19"},
          {"NrZecimale", "3"},
          {"SumaInLitereCuSpatii", "True"}}},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.caz);
        QFile::remove(setari::fisier());
        QFile::remove(cale("date.fdb"));
        for (const auto& [nume, valoare] : c.date) ASSERT_TRUE(setari::scrie(nume, valoare));
        const bool server = instalare::statieDeServer();
        ASSERT_NO_THROW(instalare::initializeaza());
        EXPECT_EQ(QFileInfo::exists(cale("date.fdb")), c.bazaLocala);
        EXPECT_EQ(server, !c.bazaLocala) << "one rule for the database and the start";
        EXPECT_EQ(instalare::statieDeServer(), server) << "the seeded settings made it another desk";
        EXPECT_FALSE(QFileInfo::exists(cale(instalare::numeBazaInCurs)));
        for (const auto& [nume, valoare] : c.dupa) EXPECT_EQ(setari::citeste(nume), valoare) << nume.toStdString();
        for (const auto& [nume, valoare] : instalare::valoriInitiale())
            EXPECT_FALSE(setari::citeste(nume).isEmpty()) << nume.toStdString() << " not seeded";
    }
}

namespace {
// The folder's new "date.fdb" given part of the previous release's schema (`surse`: the source tree), up to (not
// including) the table `panaLa`.
void bazaPartiala(const QString& surse, const QString& panaLa) {
    ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));
    QFile schema(surse + QStringLiteral("/program/tests/fixtures/release-1.7/schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    for (const QString& i : bd::imparteScript(QString::fromUtf8(schema.readAll()))) {
        if (i.simplified().startsWith(QStringLiteral("CREATE TABLE ") + panaLa, Qt::CaseInsensitive)) break;
        bd::executa(i);
    }
    modBazaDate::inchideConexiune();
}

// The file's place on the disk (an attach writes to a database's header: its bytes are no way to know it again).
ino_t inod(const QString& cale) {
    struct stat st {};
    return ::stat(QFile::encodeName(cale).constData(), &st) == 0 ? st.st_ino : 0;
}
}  // namespace

// A "date.fdb" a first start of an earlier release left half-made (the schema cut short before a table, or before the
// version's row) or that the engine cannot open (not a database at all; empty), its settings written and no start
// ever connected: the database is made again, the old file kept aside under a name of its own, which is reported;
// one kept aside before is never replaced.
TEST_F(PrimaInstalare, BazaNeterminataAUneiPorniriAnterioareEsteFacutaDinNou) {
    QList<QPair<QString, ino_t>> pastrate;
    for (const char* caz : {"fara blocari", "fara software", "nu este baza de date", "fisier gol"}) {
        SCOPED_TRACE(caz);
        QFile::remove(setari::fisier());
        QFile::remove(cale("date.fdb"));
        const QByteArrayView c(caz);
        if (c == "fara blocari" || c == "fara software") {
            bd::creeazaBazaDate(cale("date.fdb"), QStringLiteral("SYSDBA"), {});
            faraAsteptareaDiscului(cale("date.fdb"));
            bazaPartiala(surse(), c == "fara blocari" ? QStringLiteral("blocari") : QStringLiteral("software"));
            if (HasFatalFailure()) return;
        } else {
            QFile f(cale("date.fdb"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            if (c == "nu este baza de date") f.write(QByteArray(20000, 'x'));
        }
        for (const auto& [nume, valoare] : instalare::valoriInitiale()) ASSERT_TRUE(setari::scrie(nume, valoare));
        const ino_t vechi = inod(cale("date.fdb"));
        QString deoparte;
        ASSERT_NO_THROW(instalare::pregatesteBaza({}, &deoparte));
        ASSERT_NO_THROW(instalare::scrieSetarileInitiale());
        EXPECT_EQ(deoparte,
                  cale(pastrate.isEmpty() ? instalare::numeBazaIncompleta
                                          : instalare::numeBazaIncompleta + "." + QString::number(pastrate.size())));
        EXPECT_EQ(inod(deoparte), vechi) << "the old file is not the one kept aside";
        for (const auto& [nume, inodVechi] : pastrate)
            EXPECT_EQ(inod(nume), inodVechi) << "a file kept aside before was replaced: " << nume.toStdString();
        pastrate.append({deoparte, vechi});
        ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));
        EXPECT_EQ(bd::scalar(QStringLiteral("select versiunebd from software")).toString(), TARVELO_VERSIUNE);
        EXPECT_EQ(bd::scalar(QStringLiteral("select count(*) from blocari")).toInt(), 0);
        modBazaDate::inchideConexiune();
    }
}

// What is left as it stands: a whole database of an earlier release (its version written) in an installation no start
// connected to, a half-made one in an installation a start connected to, and a half-made one another process holds.
TEST_F(PrimaInstalare, BazaIntreagaConectataSauFolositaRamane) {
    ASSERT_TRUE(copiazaBazaNoua(cale("date.fdb")));
    ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));
    bd::executa(QStringLiteral("update software set versiunebd = ?"), {QStringLiteral("1.7")});
    modBazaDate::inchideConexiune();
    const ino_t intreaga = inod(cale("date.fdb"));
    ASSERT_NO_THROW(instalare::initializeaza());
    EXPECT_EQ(inod(cale("date.fdb")), intreaga) << "a whole database was made again";
    EXPECT_FALSE(QFileInfo::exists(cale(instalare::numeBazaIncompleta)));
    ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));
    EXPECT_EQ(bd::scalar(QStringLiteral("select versiunebd from software")).toString(), QStringLiteral("1.7"));
    modBazaDate::inchideConexiune();

    ASSERT_TRUE(QFile::remove(cale("date.fdb")));
    bd::creeazaBazaDate(cale("date.fdb"), QStringLiteral("SYSDBA"), {});
    faraAsteptareaDiscului(cale("date.fdb"));
    bazaPartiala(surse(), QStringLiteral("blocari"));
    if (HasFatalFailure()) return;
    const ino_t partiala = inod(cale("date.fdb"));
    {
        Detinator d(cale("date.fdb"), 60000);
        ASSERT_TRUE(d.luat());
        ASSERT_NO_THROW(instalare::initializeaza());
        EXPECT_FALSE(QFileInfo::exists(cale(instalare::numeBazaIncompleta)));
    }
    tabelsetari::Cale.scrieText(folder());
    ASSERT_NO_THROW(instalare::initializeaza());
    EXPECT_EQ(inod(cale("date.fdb")), partiala) << "an installation a start connected to was changed";
    EXPECT_FALSE(QFileInfo::exists(cale(instalare::numeBazaIncompleta)));
}

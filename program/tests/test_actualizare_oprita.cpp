// An upgrade killed (SIGKILL, as a crash or an operator ending a "hung" program) late in the step that writes the
// products' substring index again, on a database of release 1.3 with 20,000 products: the next start finishes it,
// and the database is as an upgrade never killed leaves it. How long that next start takes is bench_actualizare's.
#include <QCoreApplication>
#include <QProcess>
#include <csignal>
#include "catalogue/modProduse.h"
#include "core/bazadate.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/observatorbd.h"
#include "program/tests/bazaanterioara.h"
#include "shell/modUpdateBd.h"

namespace {

const char* envCopil = "TARVELO_ACTUALIZARE_OPRITA";
constexpr int nrProduse = 20000;

// The step that writes every product's index rows again: its statements fill the table from the search copy.
int pasulIndexuluiProduselor(const modUpdateBd::Operatii& o) {
    for (int j = 0; j < o.nrOperatii; ++j)
        if (o.instructiuni[j].contains("insert into produsecautaretrigrame (trigrama, id, cheie) select") &&
            o.instructiuni[j].contains("cross join trigrame_cheie(k.cheiedenumire, 2)"))
            return j + 1;
    return 0;
}

}  // namespace

// The child: the upgrade of the database in the folder it is given, killing itself when that step has run every
// statement and is about to commit (disabled: only the kill test runs it, so an ordinary run does not count it).
TEST(ActualizareCopil, DISABLED_SeOpresteLaSalvareaPasului) {
    const QString folder = qEnvironmentVariable(envCopil);
    if (folder.isEmpty()) GTEST_SKIP() << "run by the kill test only";
    folderprogram::seteaza(folder);
    const auto conectare = modBazaDate::deschideConexiune(instalare::conexiuneImplicita);
    ASSERT_TRUE(conectare) << conectare.descriere.toStdString();
    const int pas = pasulIndexuluiProduselor(modUpdateBd::incarcaOperatii());
    ASSERT_GT(pas, 0);
    const QString semn = QStringLiteral("Pasul %1 din ").arg(pas);
    modUpdateBd::seteazaProgres([semn](const QString& text) {
        if (text.startsWith(semn) && text.endsWith(QStringLiteral("commit"))) {
            fputs("oprit\n", stdout);
            fflush(stdout);
            raise(SIGKILL);
        }
    });
    modUpdateBd::faUpdateBd();
    fputs("terminat\n", stdout);  // never reached the kill
}

class ActualizareOprita : public BazaReleaseAnterior {
protected:
    QString release() const override { return "release-1.3"; }
};

TEST_F(ActualizareOprita, PornireaUrmatoareOTermina) {
    // short names and codes, and every tenth name over 40 bytes (its rows keep no key)
    bd::executa(QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                               "insert into produse(id,denumire,cod,tip,um,pret,idmoneda,cotatva) values(:i + 1000, "
                               "iif(mod(:i, 10) = 0, 'Vopsea lavabila pentru interior alba mata nr ' || :i, "
                               "'Surub M' || :i), 'P-' || :i, 1, 'buc', 1, 1, 19); i = i + 1; end end")
                    .arg(nrProduse));
    ASSERT_TRUE(modBazaDate::inchideConexiune());

    QProcess copil;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(envCopil), folder());
    copil.setProcessEnvironment(env);
    copil.setProcessChannelMode(QProcess::MergedChannels);
    copil.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=ActualizareCopil.*"),
                                                          QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(copil.waitForStarted(10000));
    // a bound against a hang only
    if (!copil.waitForFinished(300000)) {
        copil.kill();
        copil.waitForFinished(5000);
        FAIL() << "the child did not end";
    }
    const QByteArray iesire = copil.readAll();
    ASSERT_EQ(copil.exitStatus(), QProcess::CrashExit) << iesire.toStdString();
    ASSERT_TRUE(iesire.contains("oprit\n")) << iesire.toStdString();

    const auto conectare = modBazaDate::deschideConexiune(instalare::conexiuneImplicita);
    ASSERT_TRUE(conectare) << conectare.descriere.toStdString();
    const modUpdateBd::Operatii o = modUpdateBd::incarcaOperatii();
    const int pas = pasulIndexuluiProduselor(o);
    ASSERT_TRUE(modUpdateBd::esteActualizareNecesara());
    ASSERT_EQ(bd::scalar(o.conditii[pas - 1]).toInt(), 1) << "the killed step is due again";

    // the next start
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_FALSE(modUpdateBd::esteActualizareNecesara());
    {
        QList<int> deFacut;
        for (int j = 0; j < o.nrOperatii; ++j)
            if (o.conditii[j].trimmed().isEmpty() || bd::scalar(o.conditii[j]).toInt() == 1) deFacut << j;
        EXPECT_EQ(deFacut, QList<int>{o.nrOperatii - 1}) << "only the version's step stays due";
    }

    // every product's rows, each with its column's key up to 40 bytes, and no other row
    const QString asteptate = QStringLiteral(
        "select t.trigrama * 2 trigrama, k.id, iif(octet_length(k.cheiedenumire) > 40, null, k.cheiedenumire) cheie "
        "from produsecautare k cross join trigrame_cheie(k.cheiedenumire, 2) t union all "
        "select t.trigrama * 2 + 1, k.id, iif(octet_length(k.cheiecod) > 40, null, k.cheiecod) "
        "from produsecautare k cross join trigrame_cheie(k.cheiecod, 2) t");
    const int randuri = bd::scalar("select count(*) from produsecautaretrigrame").toInt();
    EXPECT_EQ(randuri, bd::scalar("select count(*) from (" + asteptate + ")").toInt());
    EXPECT_GT(randuri, 5 * nrProduse);
    EXPECT_EQ(bd::scalar("select count(*) from (" + asteptate +
                         ") a where not exists (select 1 from produsecautaretrigrame r where r.trigrama = a.trigrama "
                         "and r.id = a.id and r.cheie is not distinct from a.cheie)")
                  .toInt(),
              0);
    EXPECT_GT(bd::scalar("select count(*) from produsecautaretrigrame where cheie is null").toInt(), 0);

    // the search finds them, and the index follows a product added and one renamed
    auto produse = [](const QString& text) {
        QStringList r;
        for (const auto& p : modProduse::cautaProduse(text, true).produse) r << p.denumire;
        return r;
    };
    EXPECT_EQ(produse("surub m12345"), QStringList{"Surub M12345"});
    EXPECT_EQ(produse("alba mata nr 19990"), QStringList{"Vopsea lavabila pentru interior alba mata nr 19990"});
    EXPECT_EQ(produse("p-7777"), QStringList{"Surub M7777"});
    bd::executa(
        "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values('Diblu Zorilor','DZ-1',1,"
        "'buc',1,1,19)");
    bd::executa("update produse set denumire='Piulita Carpati' where cod='P-4321'");
    EXPECT_EQ(produse("zorilor"), QStringList{"Diblu Zorilor"});
    EXPECT_EQ(produse("carpati"), QStringList{"Piulita Carpati"});
    EXPECT_TRUE(produse("surub m4321").isEmpty());

    // the schema of a database this build makes new
    const QStringList actualizata = schema();
    ASSERT_TRUE(modBazaDate::inchideConexiune());
    ASSERT_TRUE(QFile::remove(cale("date.fdb")));
    ASSERT_TRUE(copiazaBazaNoua(cale("date.fdb")));
    ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));
    const QStringList noua = schema();
    ASSERT_GT(noua.size(), 100);
    EXPECT_EQ(actualizata, noua);
}

// The warning an upgrade owes about the rows it kept (products of a code an earlier product has) is given by the
// start after a start killed once the upgrade committed and before the warning ran: the first start's child kills
// itself at the warning's first statement.
namespace {
const char* envAvertizare = "TARVELO_AVERTIZARE_OPRITA";
}

TEST(AvertizareCopil, DISABLED_SeOpresteLaAvertizare) {
    const QString folder = qEnvironmentVariable(envAvertizare);
    if (folder.isEmpty()) GTEST_SKIP() << "run by the kill test only";
    folderprogram::seteaza(folder);
    const auto conectare = modBazaDate::deschideConexiune(instalare::conexiuneImplicita);
    ASSERT_TRUE(conectare) << conectare.descriere.toStdString();
    bd::seteazaObservatorInstructiuni([](const QString& sql, const QVariantList&) {
        if (sql.contains(QStringLiteral("p.dublura is not null"))) {
            fputs("oprit\n", stdout);
            fflush(stdout);
            raise(SIGKILL);
        }
    });
    modUpdateBd::verificaVersiuneBd();
    fputs("terminat\n", stdout);  // never reached the kill
}

// Release 1.11: its upgrade marks them (1.12's did it itself).
class AvertizareOprita : public BazaReleaseAnterior {
protected:
    QString release() const override { return "release-1.11"; }
};

TEST_F(AvertizareOprita, PornireaUrmatoareNumesteDublurileOData) {
    const QString produs =
        "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values(?,'S1',1,'buc',1,1,19)";
    for (const char* d : {"Surub", "Surub vechi"}) bd::executa(produs, {QString::fromLatin1(d)});
    ASSERT_TRUE(modBazaDate::inchideConexiune());

    QProcess copil;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(envAvertizare), folder());
    copil.setProcessEnvironment(env);
    copil.setProcessChannelMode(QProcess::MergedChannels);
    copil.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=AvertizareCopil.*"),
                                                          QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(copil.waitForStarted(10000));
    // a bound against a hang only
    if (!copil.waitForFinished(300000)) {
        copil.kill();
        copil.waitForFinished(5000);
        FAIL() << "the child did not end";
    }
    const QByteArray iesire = copil.readAll();
    ASSERT_EQ(copil.exitStatus(), QProcess::CrashExit) << iesire.toStdString();
    ASSERT_TRUE(iesire.contains("oprit\n")) << iesire.toStdString();

    const auto conectare = modBazaDate::deschideConexiune(instalare::conexiuneImplicita);
    ASSERT_TRUE(conectare) << conectare.descriere.toStdString();
    ASSERT_FALSE(modUpdateBd::esteActualizareNecesara()) << "the killed start had committed the upgrade";
    const auto numiri = [&] {
        QFile jurnal(cale("error.log"));
        if (!jurnal.open(QIODevice::ReadOnly)) return qsizetype(0);
        return QString::fromUtf8(jurnal.readAll()).count(QStringLiteral("Produsul \"Surub vechi\""));
    };
    ASSERT_EQ(numiri(), 0);
    for (int pornire = 1; pornire <= 2; ++pornire) {
        modUpdateBd::verificaVersiuneBd();
        EXPECT_EQ(numiri(), 1) << "after start " << pornire;
    }
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <deque>
#include <string>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"

namespace {
// One test's set-up and tear-down, run by hand.
struct UnTest : BazaTest {
    void TestBody() override {}
    void porneste() { SetUp(); }
    void opreste() { TearDown(); }
    using BazaTest::cale;
    ino_t inod() const {
        struct stat st {};
        return ::stat(QFile::encodeName(cale("date.fdb")).constData(), &st) == 0 ? st.st_ino : 0;
    }
};
}  // namespace

// A test's database never takes the inode of the database of one of the two tests before it: the engine keys a
// database's objects in the process by the file's inode, and may still be ending the one let go just before. Those
// files are still there, holding their inodes, while the test runs.
TEST(SuportTeste, BazaTestuluiNuIaInodulBazelorDinainte) {
    struct Baza {
        QString cale;
        ino_t inod;
    };
    std::deque<Baza> dinainte;
    for (int i = 0; i < 6; ++i) {
        UnTest t;
        t.porneste();
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        const ino_t inod = t.inod();
        ASSERT_NE(inod, ino_t(0));
        for (const Baza& d : dinainte) {
            EXPECT_TRUE(QFile::exists(d.cale)) << "test " << i << ": " << d.cale.toStdString();
            EXPECT_NE(inod, d.inod) << "test " << i;
        }
        dinainte.push_back({t.cale("date.fdb"), inod});
        if (dinainte.size() > 2) dinainte.pop_front();
        t.opreste();
    }
}

// The child of the next test: says the folder its engine keeps its lock files in (disabled: only that test runs it).
TEST(SuportTesteCopil, DISABLED_SpuneFolderulDeBlocari) {
    std::printf("blocari %s\n", qPrintable(MediuTest::folderBlocari()));
    std::fflush(stdout);
}

// Every process a test starts keeps the engine's lock files in a folder of its own, never in the one the machine's
// processes share, where a process killed while it attaches leaves a mutex every other one then waits on: a test
// binary started again (the program's start, a child a test kills) makes its own, and any other process is told no
// folder at all, so that one attaching fails at once rather than taking the shared folder.
TEST(SuportTeste, ProceselePornitePrimescFolderDeBlocariPropriu) {
    const QString propriu = MediuTest::folderBlocari();
    ASSERT_FALSE(propriu.isEmpty());
    EXPECT_TRUE(QFileInfo(propriu).isDir()) << propriu.toStdString();
    QStringList foldere{QDir::cleanPath(propriu)};
    for (int i = 0; i < 2; ++i) {
        QProcess copil;
        copil.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SuportTesteCopil.*"),
                                                              QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(copil.waitForFinished(120000)) << "a bound against a hang only";
        const QString iesire = QString::fromUtf8(copil.readAllStandardOutput());
        const qsizetype i0 = iesire.indexOf(QStringLiteral("blocari "));
        ASSERT_GE(i0, 0) << iesire.toStdString();
        const QString folder = QDir::cleanPath(iesire.mid(i0 + 8).section(u'\n', 0, 0).trimmed());
        EXPECT_FALSE(foldere.contains(folder))
            << folder.toStdString() << " shared with " << foldere.join(' ').toStdString();
        EXPECT_FALSE(folder.startsWith(QStringLiteral("/tmp/firebird"))) << folder.toStdString();
        foldere << folder;
    }
    QProcess unealta;
    unealta.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("printf %s \"$FIREBIRD_LOCK\"")});
    ASSERT_TRUE(unealta.waitForFinished(60000));
    const QString data = QString::fromLocal8Bit(unealta.readAllStandardOutput());
    EXPECT_FALSE(data.isEmpty()) << "an empty variable gives the machine's shared folder";
    EXPECT_FALSE(QFileInfo(data).isDir()) << data.toStdString();
}

namespace {
struct ColoanaLipsaTest : BazaTest {};

// The state of an expression index: "" when gone, else "activ" or "inactiv".
std::string stareIndex(const QString& nume) {
    const QVariant v = bd::scalar(
        QStringLiteral("select coalesce(rdb$index_inactive, 0) from rdb$indices where rdb$index_name=?"), {nume});
    if (!v.isValid()) return {};
    return v.toInt() == 0 ? "activ" : "inactiv";
}
}  // namespace

// The column-renaming guard makes the expression indexes naming the column inactive, never drops one (the engine's
// garbage collector, meeting a dropped one's definition gone, stops the database), and touches none that does not name
// it; afterwards the column reads again and the index is active.
TEST_F(ColoanaLipsaTest, IndexulCalculatNuEsteSters) {
    const struct {
        QString tabel, coloana, index;
        std::string inTimp;
    } cazuri[] = {
        {"monezi", "nume", "UX_MONEZI_NUME", "inactiv"},
        {"facturi", "scadenta", "UX_FACTURI_NUMAR", "activ"},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.tabel.toStdString());
        const QString citire = QStringLiteral("select count(%1) from %2").arg(c.coloana, c.tabel);
        {
            randuri::ColoanaLipsa lipsa(c.tabel, c.coloana);
            EXPECT_EQ(stareIndex(c.index), c.inTimp);
            EXPECT_THROW(bd::scalar(citire), EroareBd);
        }
        EXPECT_EQ(stareIndex(c.index), "activ");
        EXPECT_NO_THROW(bd::scalar(citire));
    }
}

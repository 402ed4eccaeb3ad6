#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QFile>
#include <deque>
#include "testsupport/mediutest.h"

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

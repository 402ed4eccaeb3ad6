#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QObject>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QTimer>
#include <atomic>
#include <memory>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/fundal.h"
#include "core/instalare.h"
#include "testsupport/mediutest.h"

namespace {

class FundalTest : public BazaTest {
protected:
    void TearDown() override {
        EXPECT_TRUE(QTest::qWaitFor([] { return bd::LucruFundal::inCurs() == 0; }, 60000));
        QCoreApplication::processEvents();
        BazaTest::TearDown();
    }
};

// A statement that runs far longer than any test: it only ends by being cancelled.
const QString lunga = QStringLiteral(
    "execute block returns (n bigint) as begin n = 0; while (n < 4000000000) do n = n + 1; suspend; end");
// The long statement runs on a worker, as the engine shows it (not the monitoring query itself).
bool lungaRuleaza() {
    return bd::scalar(
               "select count(*) from mon$statements where mon$state=1 and "
               "mon$attachment_id<>current_connection and mon$sql_text containing '4000000000'")
               .toInt() > 0;
}

}  // namespace

// The work runs on its own connection and sees what the program's connection committed; its pieces and its
// end come in order on the receiver's thread.
TEST_F(FundalTest, RaspunsulVineInOrdinePeFirulCeluiCeACerut) {
    bd::executa(QStringLiteral("insert into monezi(nume) values('XYZ')"));
    QObject receptor;
    bd::LucruFundal l;
    QStringList primite;
    bool gata = false;
    l.porneste(
        &receptor,
        [&primite](bd::LucruFundal::Context& c) {
            bd::Interogare q(c.db, QStringLiteral("select nume from monezi where nume='XYZ'"));
            const QString nume = q.next() ? q.valoare(0).toString() : QString();
            c.trimite([&primite, nume] { primite << nume; });
            c.trimite([&primite, n = c.db.connectionName()] { primite << n; });
        },
        [&](std::exception_ptr e) {
            EXPECT_FALSE(e);
            gata = true;
        });
    EXPECT_TRUE(l.activ());
    ASSERT_TRUE(QTest::qWaitFor([&] { return gata; }, 60000));
    EXPECT_FALSE(l.activ());
    ASSERT_EQ(primite.size(), 2);
    EXPECT_EQ(primite[0], "XYZ");
    EXPECT_NE(primite[1], bd::conexiune().connectionName());
    QString citit;
    ASSERT_TRUE(bd::executaInFundal(&receptor, [&](QSqlDatabase db) {
        citit = bd::Interogare(db, QStringLiteral("select nume from monezi where nume='XYZ'")).next() ? "da" : "nu";
    }));
    EXPECT_EQ(citit, "da");
}

// A failure on the worker comes back as the exception the statement raised.
TEST_F(FundalTest, EroareaLucruluiAjungeLaCelCeACerut) {
    QObject receptor;
    try {
        bd::executaInFundal(&receptor,
                            [](QSqlDatabase db) { bd::Interogare(db, QStringLiteral("select x from nuexista")); });
        FAIL() << "no failure came back";
    } catch (const EroareBd& e) {
        EXPECT_TRUE(e.sql.contains("nuexista"));
    }
}

// A request dropped while its statement runs: the statement is cancelled, the worker ends, nothing arrives.
TEST_F(FundalTest, CerereaLasataIsiOpresteInstructiunea) {
    QObject receptor;
    auto terminata = std::make_shared<std::atomic<bool>>(false);
    auto inceputa = std::make_shared<std::atomic<bool>>(false);
    bool livrat = false;
    {
        bd::LucruFundal l;
        l.porneste(
            &receptor,
            [terminata, inceputa](bd::LucruFundal::Context& c) {
                *inceputa = true;
                try {
                    bd::Interogare q(c.db, lunga);
                    if (q.next()) *terminata = true;
                } catch (const std::exception&) {}
            },
            [&](std::exception_ptr) { livrat = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return inceputa->load(); }, 60000));
        // dropped once the engine shows the statement running (not the monitoring query itself)
        ASSERT_TRUE(QTest::qWaitFor(lungaRuleaza, 60000));
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return bd::LucruFundal::inCurs() == 0; }, 60000)) << "the statement ran on";
    QCoreApplication::processEvents();
    EXPECT_FALSE(*terminata);
    EXPECT_FALSE(livrat);
}

// A request dropped after its worker attached but before its statement started: the cancel still stops the
// statement once it runs, instead of letting it run to its end in the background.
TEST_F(FundalTest, CerereaLasataInainteDeInstructiuneOOpresteCandPorneste) {
    QObject receptor;
    auto inceputa = std::make_shared<QSemaphore>();
    auto drumLiber = std::make_shared<QSemaphore>();
    auto rezultat = std::make_shared<std::atomic<int>>(0);  // 1 ran to its end, 2 stopped
    {
        bd::LucruFundal l;
        l.porneste(
            &receptor,
            [inceputa, drumLiber, rezultat](bd::LucruFundal::Context& c) {
                inceputa->release();
                drumLiber->acquire();
                try {
                    bd::Interogare q(c.db, lunga);
                    *rezultat = q.next() ? 1 : 2;
                } catch (const std::exception&) {
                    *rezultat = 2;
                }
            },
            [](std::exception_ptr) {});
        ASSERT_TRUE(inceputa->tryAcquire(1, 60000));
    }
    drumLiber->release();
    // the statement shows running on the worker's attachment, then goes
    ASSERT_TRUE(QTest::qWaitFor([&] { return rezultat->load() != 0 || lungaRuleaza(); }, 60000));
    ASSERT_TRUE(QTest::qWaitFor([] { return bd::LucruFundal::inCurs() == 0; }, 60000)) << "the statement ran on";
    EXPECT_EQ(rezultat->load(), 2);
}

// The receiver gone during a long wait: the wait ends at once, with nothing to hand over.
TEST_F(FundalTest, ReceptorulDisparutInAsteptare) {
    auto receptor = std::make_unique<QObject>();
    QObject* r = receptor.get();
    QTimer::singleShot(100, [&] { receptor.reset(); });
    bool rezultat = true;
    try {
        rezultat = bd::executaInFundal(r, [](QSqlDatabase db) {
            bd::Interogare q(db, lunga);
            q.next();
        });
    } catch (const std::exception&) {}
    EXPECT_FALSE(rezultat);
    EXPECT_FALSE(receptor);
}

namespace {
// The attachment a request ran on, as the engine numbers it.
qlonglong atasareFundal(QObject* receptor) {
    qlonglong id = 0;
    EXPECT_TRUE(bd::executaInFundal(receptor, [&](QSqlDatabase db) {
        bd::Interogare q(db, QStringLiteral("select current_connection from rdb$database"));
        if (q.next()) id = q.valoare(0).toLongLong();
    }));
    // its worker back in the reserve: on a loaded machine the way back may outlast the next request's short wait
    EXPECT_TRUE(QTest::qWaitFor([] { return bd::LucruFundal::inCurs() == 0; }, 60000));
    return id;
}
qlonglong atasariDeschise(qlonglong id) {
    return bd::scalar("select count(*) from mon$attachments where mon$attachment_id=?", {id}).toLongLong();
}
}  // namespace

// Requests one after the other run on one kept attachment: no thread and no attach per search. A failed statement
// and a cancelled one leave the next request a sound connection.
TEST_F(FundalTest, LucratorulIsiPastreazaAtasareaIntreCereri) {
    QObject receptor;
    const qlonglong prima = atasareFundal(&receptor);
    ASSERT_GT(prima, 0);
    const int deschise = bd::LucruFundal::atasariDeschise();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(atasareFundal(&receptor), prima);
    EXPECT_EQ(bd::LucruFundal::atasariDeschise(), deschise) << "a request attached again";
    EXPECT_NE(prima, bd::scalar("select current_connection from rdb$database").toLongLong());

    EXPECT_THROW(
        bd::executaInFundal(&receptor, [](QSqlDatabase db) { bd::Interogare(db, QStringLiteral("select x from nu")); }),
        EroareBd);
    bd::executa(QStringLiteral("insert into monezi(nume) values('XYZ')"));
    QString citit;
    ASSERT_TRUE(bd::executaInFundal(&receptor, [&](QSqlDatabase db) {
        bd::Interogare q(db, QStringLiteral("select nume from monezi where nume='XYZ'"));
        if (q.next()) citit = q.valoare(0).toString();
    }));
    EXPECT_EQ(citit, "XYZ") << "the read after a failure sees the committed row";

    // a request superseded while its statement runs: cancelled, and the next request still answers
    {
        bd::LucruFundal l;
        auto inceputa = std::make_shared<std::atomic<bool>>(false);
        l.porneste(
            &receptor,
            [inceputa](bd::LucruFundal::Context& c) {
                *inceputa = true;
                bd::Interogare q(c.db, lunga);
                q.next();
            },
            [](std::exception_ptr) {});
        ASSERT_TRUE(QTest::qWaitFor([&] { return inceputa->load(); }, 60000));
        ASSERT_TRUE(QTest::qWaitFor(lungaRuleaza, 60000));
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return bd::LucruFundal::inCurs() == 0; }, 60000));
    for (int i = 0; i < 3; ++i) EXPECT_GT(atasareFundal(&receptor), 0) << "request " << i << " after the cancel";
}

// The program's connection closed and opened again: the kept attachment goes with it, and the next request
// attaches afresh to the database now open.
TEST_F(FundalTest, ConexiuneaRedeschisaInchideAtasarileLucratorilor) {
    QObject receptor;
    const qlonglong inainte = atasareFundal(&receptor);
    ASSERT_GT(inainte, 0);
    ASSERT_EQ(atasariDeschise(inainte), 1);
    ASSERT_TRUE(modBazaDate::inchideConexiune());
    ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));
    EXPECT_EQ(atasariDeschise(inainte), 0) << "the kept attachment outlived the program's connection";
    const qlonglong dupa = atasareFundal(&receptor);
    EXPECT_GT(dupa, 0);
    EXPECT_NE(dupa, inainte);
    EXPECT_EQ(atasariDeschise(dupa), 1);
}

#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QObject>
#include <QSqlDatabase>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/fundal.h"
#include "core/jurnal.h"
#include "testsupport/mediutest.h"
#include "testsupport/serverprivat.h"
#include "testsupport/statie.h"

// A broken attachment (ended by an administrator, the server restarted): the program's connection tells it once
// per action and attaches again at the next action; a worker's request runs once more on a fresh attachment.

namespace {

qlonglong atasareFundal(QObject* receptor) {
    qlonglong id = 0;
    bd::executaInFundal(receptor, [&](QSqlDatabase db) {
        id = bd::scalar(db, QStringLiteral("select current_connection from rdb$database")).toLongLong();
    });
    return id;
}

qlonglong atasareaProgramului() {
    return bd::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong();
}

// Ends an attachment as an administrator does, from a connection of its own.
void inchideAtasarea(QSqlDatabase db, qlonglong id) {
    ASSERT_EQ(bd::executa(db, QStringLiteral("delete from mon$attachments where mon$attachment_id=?"), {id}), 1);
}

int mesajeLegatura(const mesaje::RaspunsScriptat& r) {
    int n = 0;
    for (const auto& m : r.afisate) n += m.text.contains(mesajLegaturaPierduta);
    return n;
}

class LegaturaTest : public BazaTest {
protected:
    void TearDown() override {
        EXPECT_TRUE(QTest::qWaitFor([] { return bd::LucruFundal::inCurs() == 0; }, 60000));
        EXPECT_TRUE(terminaActiunea());
        BazaTest::TearDown();
    }
};

// What an action whose statements all fail does: each step reports its failure as the program's windows do.
void actiuneCuPasi(int pasi) {
    for (int i = 0; i < pasi; ++i)
        modErrorHandling::incearca(
            QStringLiteral("pas"), [] { bd::scalar(QStringLiteral("select 1 from rdb$database")); },
            QStringLiteral("Eroare la pas: "));
}

}  // namespace

// The program's attachment ended by an administrator: the action's steps fail without attaching again and the
// operator sees one box, in Romanian; the next action attaches again and reads.
TEST_F(LegaturaTest, AtasareaProgramuluiInchisaSeSpuneOdataSiSeRefaceLaUrmatoareaActiune) {
    StatieSecundara admin("administrator");
    ASSERT_TRUE(admin.deschisa()) << admin.eroare().toStdString();
    const qlonglong inainte = atasareaProgramului();
    inchideAtasarea(admin.db(), inainte);

    try {
        bd::scalar(QStringLiteral("select 1 from rdb$database"));
        FAIL() << "the broken attachment answered";
    } catch (const EroareConexiune& e) {
        EXPECT_EQ(e.descriere, mesajLegaturaPierduta);
        EXPECT_EQ(e.numar, eroare::LegaturaPierduta);
    }
    EXPECT_TRUE(bd::legaturaPierduta());
    actiuneCuPasi(12);
    EXPECT_THROW(bd::Tranzactie t, EroareConexiune) << "a step of the same action attached again";
    EXPECT_EQ(mesajeLegatura(*raspunsuri), 1) << "one box for the action's chain";
    EXPECT_EQ(raspunsuri->afisate.size(), 1);

    ASSERT_TRUE(terminaActiunea());
    const qlonglong dupa = atasareaProgramului();
    EXPECT_GT(dupa, 0);
    EXPECT_NE(dupa, inainte);
    EXPECT_FALSE(bd::legaturaPierduta());
    bd::Tranzactie t;
    bd::executa(QStringLiteral("insert into monezi(nume) values('XYZ')"));
    t.commit();
    EXPECT_EQ(bd::scalar(QStringLiteral("select count(*) from monezi where nume='XYZ'")).toInt(), 1);

    // a later break is told again
    raspunsuri->afisate.clear();
    inchideAtasarea(admin.db(), dupa);
    actiuneCuPasi(3);
    EXPECT_EQ(mesajeLegatura(*raspunsuri), 1);
}

// A box telling something else is shown as always, and an ordinary failure stays the driver's.
TEST_F(LegaturaTest, OEroareObisnuitaNuEsteLegaturaPierduta) {
    EXPECT_THROW(bd::scalar(QStringLiteral("select x from nuexista")), EroareBd);
    try {
        bd::scalar(QStringLiteral("select x from nuexista"));
    } catch (const EroareConexiune&) {
        FAIL() << "an unknown table read as a broken attachment";
    } catch (const EroareBd&) {}
    EXPECT_FALSE(bd::legaturaPierduta());
    EXPECT_GT(atasareaProgramului(), 0);
}

// The worker's kept attachment ended while it waited: the next search runs on a fresh one and answers, and the
// program's connection is untouched.
TEST_F(LegaturaTest, CautareaDupaAtasareaLucratoruluiInchisaRaspunde) {
    QObject receptor;
    const qlonglong program = atasareaProgramului();
    for (int i = 0; i < 3; ++i) {
        const qlonglong inainte = atasareFundal(&receptor);
        ASSERT_GT(inainte, 0);
        ASSERT_EQ(atasareFundal(&receptor), inainte) << "the worker keeps its attachment";
        inchideAtasarea(bd::conexiune(), inainte);
        qlonglong dupa = 0;
        EXPECT_NO_THROW(dupa = atasareFundal(&receptor)) << "search " << i;
        EXPECT_GT(dupa, 0);
        EXPECT_NE(dupa, inainte);
    }
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_FALSE(bd::legaturaPierduta());
    EXPECT_EQ(atasareaProgramului(), program);
}

// A server of the test's own, restarted under the program's connection and the workers'.
class RepornireServerTest : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        if (!ServerTest::dinMediu().disponibil()) TARVELO_FARA_SERVER("no test Firebird server (TARVELO_FB_HOST)");
        ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();
        const QString cale = srv_.bazaNoua(QStringLiteral("legatura"));
        ASSERT_FALSE(cale.isEmpty());
        const auto r = modBazaDate::deschideConexiune(srv_.sirConexiune(cale));
        ASSERT_TRUE(r) << r.descriere.toStdString();
    }
    void TearDown() override {
        EXPECT_TRUE(QTest::qWaitFor([] { return bd::LucruFundal::inCurs() == 0; }, 60000));
        EXPECT_TRUE(terminaActiunea());
        modBazaDate::inchideConexiune();
        srv_.opreste();
        MediuTest::TearDown();
    }
    ServerPrivat srv_;
};

// Searches on either side of a restart: the one after answers, without a box.
TEST_F(RepornireServerTest, CautareaDupaRepornireRaspunde) {
    QObject receptor;
    ASSERT_GT(atasareFundal(&receptor), 0);
    ASSERT_TRUE(srv_.reporneste()) << srv_.eroare().toStdString();
    for (int i = 0; i < 3; ++i) EXPECT_GT(atasareFundal(&receptor), 0) << "search " << i;
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

// The program's connection across a restart: the first action after it is told once, the next one attaches
// again; while the server is down every action is told once and waits for no server at its later steps.
TEST_F(RepornireServerTest, ConexiuneaProgramuluiSeRefaceDupaRepornire) {
    const qlonglong inainte = atasareaProgramului();
    ASSERT_GT(inainte, 0);
    // a read that stops midway: its fetch fails, the rows do not simply end
    auto q = std::make_unique<bd::Interogare>(
        QStringLiteral("select a.rdb$type from rdb$types a cross join rdb$types b cross join rdb$types c"));
    ASSERT_TRUE(q->next());
    ASSERT_TRUE(srv_.reporneste()) << srv_.eroare().toStdString();
    EXPECT_THROW(
        {
            while (q->next()) {}
        },
        EroareConexiune);
    q.reset();
    actiuneCuPasi(5);
    EXPECT_EQ(mesajeLegatura(*raspunsuri), 1);
    ASSERT_TRUE(terminaActiunea());
    EXPECT_GT(atasareaProgramului(), 0) << "the next action attached again";

    // the server down: each action is told once, however many steps fail
    raspunsuri->afisate.clear();
    ASSERT_TRUE(srv_.opreste()) << srv_.eroare().toStdString();
    actiuneCuPasi(5);
    EXPECT_EQ(mesajeLegatura(*raspunsuri), 1);
    ASSERT_TRUE(terminaActiunea());
    actiuneCuPasi(5);
    EXPECT_EQ(mesajeLegatura(*raspunsuri), 2) << "the next action tried again and was told again";
    EXPECT_EQ(raspunsuri->afisate.size(), 2);
    ASSERT_TRUE(terminaActiunea());

    ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();
    EXPECT_GT(atasareaProgramului(), 0);
    EXPECT_FALSE(bd::legaturaPierduta());
    QObject receptor;
    EXPECT_GT(atasareFundal(&receptor), 0);
}

// The server killed (SIGKILL, as a crash does) while a write's transaction is open on the program's connection,
// at one of its statements or at its commit: the write fails with the operator's text, and once the server is back
// the next action writes again, in a guard and outside one.
TEST_F(RepornireServerTest, OScriereTaiataDeServerulOmoratNuOpresteScrierileUrmatoare) {
    for (const bool laCommit : {false, true}) {
        SCOPED_TRACE(laCommit ? "cut at the commit" : "cut at a statement");
        try {
            bd::Tranzactie t;
            bd::executa(QStringLiteral("insert into monezi(nume) values('AAA')"));
            ASSERT_TRUE(srv_.omoara()) << srv_.eroare().toStdString();
            if (!laCommit) bd::executa(QStringLiteral("insert into monezi(nume) values('BBB')"));
            t.commit();
            FAIL() << "the write went on with the server killed";
        } catch (const EroareConexiune& e) {
            EXPECT_EQ(e.descriere, mesajLegaturaPierduta);
        }
        ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();
        ASSERT_TRUE(terminaActiunea());

        EXPECT_NO_THROW({
            bd::Tranzactie t;
            bd::executa(QStringLiteral("insert into monezi(nume) values('CCC')"));
            t.commit();
        });
        EXPECT_NO_THROW(EXPECT_EQ(bd::executa(QStringLiteral("update monezi set nume='DDD' where nume='CCC'")), 1));
        EXPECT_EQ(bd::scalar(QStringLiteral("select count(*) from monezi where nume in ('AAA', 'BBB')")).toInt(), 0);
        EXPECT_EQ(bd::executa(QStringLiteral("delete from monezi where nume='DDD'")), 1);
        EXPECT_FALSE(bd::legaturaPierduta());
    }
}

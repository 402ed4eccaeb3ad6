#include <QtCore/qtestsupport_core.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <barrier>
#include <thread>
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"
#include "testsupport/serverprivat.h"
#include "testsupport/statie.h"

namespace {

using namespace blocari;

// A database on the test Firebird server, opened as `conexiune` (workstation B) and on a second
// named connection (workstation A).
class BlocariRetea : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        srv_ = ServerTest::dinMediu();
        if (!srv_.disponibil()) TARVELO_FARA_SERVER("no test Firebird server (TARVELO_FB_HOST)");
        folderServer_ = QDir(srv_.folder).filePath("blocari-" + QFileInfo(folder()).fileName());
        ASSERT_TRUE(QDir().mkpath(folderServer_));
        caleServer_ = QDir(folderServer_).filePath("date.fdb");
        ASSERT_TRUE(copiazaBazaNoua(caleServer_));
        QFile::setPermissions(caleServer_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                               QFile::ReadOther | QFile::WriteOther);
        const auto conectare = modBazaDate::deschideConexiune(sirConexiune());
        ASSERT_TRUE(conectare) << conectare.descriere.toStdString();
        statiaA_ = deschide(QStringLiteral("statiaA"));
        ASSERT_TRUE(statiaA_.isOpen()) << statiaA_.lastError().text().toStdString();
        ana_ =
            static_cast<int>(bd::insereaza("insert into utilizatori(id,numeutilizator,parola) "
                                           "values(gen_id(GEN_UTILIZATORI_ID,1),'ana','') returning id"));
        bogdan_ =
            static_cast<int>(bd::insereaza("insert into utilizatori(id,numeutilizator,parola) "
                                           "values(gen_id(GEN_UTILIZATORI_ID,1),'bogdan','') returning id"));
        ceas::seteaza(QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0)));
    }
    void TearDown() override {
        if (statiaA_.isValid()) {
            statiaA_.close();
            statiaA_ = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("statiaA"));
        }
        modBazaDate::inchideConexiune();
        if (!folderServer_.isEmpty()) QDir(folderServer_).removeRecursively();
        MediuTest::TearDown();
    }
    QString sirConexiune() const { return srv_.sirConexiune(caleServer_); }
    QSqlDatabase deschide(const QString& nume) const {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nume);
        db.setHostName(srv_.host);
        db.setPort(srv_.port.toInt());
        db.setDatabaseName(caleServer_);
        db.setUserName(QStringLiteral("SYSDBA"));
        db.setPassword(srv_.parola);
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        db.open();
        return db;
    }
    static int randuri(int idOperand, int idOperatie) {
        return bd::scalar("select count(*) from blocari where idoperand=? and idoperatie=?", {idOperand, idOperatie})
            .toInt();
    }

    ServerTest srv_;
    QString folderServer_, caleServer_;
    QSqlDatabase statiaA_;
    int ana_ = 0, bogdan_ = 0;
};

TEST_F(BlocariRetea, VerificareaNumesteDetinatorul) {
    // A (ana) opens document 5 for modification
    ASSERT_TRUE(pe::adaugaBlocare(statiaA_, ana_, 5, 1));
    // B (bogdan) finds the lock and its holder
    int detinator = 0;
    EXPECT_TRUE(existaBlocare(5, 1, &detinator));
    EXPECT_EQ(detinator, ana_);
    EXPECT_EQ(verificaBlocare(5, 1), std::optional<QString>("ana"));
    EXPECT_FALSE(verificaBlocare(5, 2).has_value()) << "another kind is another lock";
    EXPECT_FALSE(verificaBlocare(6, 1).has_value());
    detinator = 0;
    EXPECT_FALSE(adaugaBlocare(bogdan_, 5, 1, false, &detinator)) << "taking a held lock is refused";
    EXPECT_EQ(detinator, ana_);
    EXPECT_EQ(randuri(5, 1), 1);
    // the holder's renewal writes a fresh row
    ceas::avanseaza(30);
    EXPECT_TRUE(pe::adaugaBlocare(statiaA_, ana_, 5, 1));
    EXPECT_EQ(randuri(5, 1), 2);
    // released by its holder, the record is free
    QSqlQuery q(statiaA_);
    ASSERT_TRUE(q.exec(QString("delete from blocari where idutilizator=%1").arg(ana_)));
    EXPECT_FALSE(verificaBlocare(5, 1).has_value());
    EXPECT_TRUE(adaugaBlocare(bogdan_, 5, 1));

    // the same user on two workstations (the silent administrator everywhere): the second is refused
    ASSERT_TRUE(pe::adaugaBlocare(statiaA_, ana_, 8, 2));
    detinator = 0;
    EXPECT_FALSE(adaugaBlocare(ana_, 8, 2, false, &detinator));
    EXPECT_EQ(detinator, ana_);
    EXPECT_EQ(randuri(8, 2), 1);
}

TEST_F(BlocariRetea, PurjareaLa31DeSecunde) {
    ASSERT_TRUE(pe::adaugaBlocare(statiaA_, ana_, 5, 1));     // 10:00:00
    ASSERT_TRUE(pe::adaugaBlocare(statiaA_, ana_, 7, 3));     // another kind
    ASSERT_TRUE(pe::adaugaBlocare(statiaA_, bogdan_, 9, 4));  // another user
    ceas::avanseaza(30);
    stergeBlocariExpirate(30);
    EXPECT_EQ(bd::scalar("select count(*) from blocari").toInt(), 3) << "rows 30 seconds old stay";
    EXPECT_FALSE(adaugaBlocare(bogdan_, 5, 1));
    ceas::avanseaza(1);
    stergeBlocariExpirate(30);
    EXPECT_EQ(bd::scalar("select count(*) from blocari").toInt(), 0)
        << "rows 31 seconds old go, of every kind and user";
    EXPECT_TRUE(adaugaBlocare(bogdan_, 5, 1));

    // a lock renewed every 30 seconds outlives its first row
    ASSERT_TRUE(pe::adaugaBlocare(statiaA_, ana_, 11, 1));  // 10:00:31
    ceas::avanseaza(30);
    ASSERT_TRUE(pe::adaugaBlocare(statiaA_, ana_, 11, 1));  // 10:01:01, renewal
    ceas::avanseaza(1);
    stergeBlocariExpirate(30);
    EXPECT_EQ(randuri(11, 1), 1);
    EXPECT_EQ(verificaBlocare(11, 1), std::optional<QString>("ana"));
    EXPECT_FALSE(adaugaBlocare(bogdan_, 11, 1)) << "the renewed lock still holds after its first row went";
}

TEST_F(BlocariRetea, EliberareaPastreazaRandurileAltora) {
    // client 7: ana edits; bogdan answers Yes to the warning and edits too
    ASSERT_TRUE(pe::adaugaBlocare(statiaA_, ana_, 7, 3));
    EXPECT_FALSE(adaugaBlocare(bogdan_, 7, 3));
    EXPECT_TRUE(adaugaBlocare(bogdan_, 7, 3, true)) << "continue anyway";
    EXPECT_EQ(randuri(7, 3), 2);
    stergeBlocare(statiaA_, ana_, 7, 3);
    EXPECT_EQ(verificaBlocare(7, 3), std::optional<QString>("bogdan"));
    stergeBlocare(bogdan_, 7, 3);
    EXPECT_EQ(randuri(7, 3), 0);
}

// One user on two desks (the built-in user everywhere): a lock is the desk's that wrote it. The other desk
// neither holds it nor releases it, and once the first desk's rows lapsed and the other took it, the first one's
// renewal and check fail, naming the same user. A connection joined to a desk (the editor's own) is that desk.
TEST_F(BlocariRetea, BlocareaEsteAStatieiNuAUtilizatorului) {
    ASSERT_TRUE(pe::adaugaBlocare(statiaA_, ana_, 5, 1));
    int detinator = 0;
    EXPECT_FALSE(detineBlocare(bd::conexiune(), ana_, 5, 1, false, &detinator));
    EXPECT_EQ(detinator, ana_);
    stergeBlocare(ana_, 5, 1);
    EXPECT_EQ(randuri(5, 1), 1) << "the other desk's release removes nothing of this one's";
    EXPECT_TRUE(detineBlocare(statiaA_, ana_, 5, 1));

    const QString numeEditor = QStringLiteral("editorA");
    {
        QSqlDatabase editorA = deschide(numeEditor);
        ASSERT_TRUE(editorA.isOpen());
        alaturaStatiei(editorA, statiaA_);
        EXPECT_TRUE(detineBlocare(editorA, ana_, 5, 1)) << "the desk's own connections share its lock";
        ASSERT_TRUE(pe::adaugaBlocare(editorA, ana_, 6, 1));
        EXPECT_TRUE(detineBlocare(statiaA_, ana_, 6, 1));
        EXPECT_FALSE(pe::adaugaBlocare(statiaA_, ana_, 6, 1)) << "still one holder a lock: a take is refused";
        stergeBlocare(statiaA_, ana_, 6, 1);
        EXPECT_EQ(randuri(6, 1), 0);
        editorA.close();
    }
    QSqlDatabase::removeDatabase(numeEditor);

    // desk B's lock lapses and desk A takes it: B's renewal and check fail on A's row
    ASSERT_TRUE(adaugaBlocare(ana_, 8, 1));
    ceas::avanseaza(31);
    stergeBlocariExpirate(statiaA_, 30);
    ASSERT_TRUE(pe::adaugaBlocare(statiaA_, ana_, 8, 1));
    detinator = 0;
    EXPECT_FALSE(detineBlocare(bd::conexiune(), ana_, 8, 1, false, &detinator));
    EXPECT_EQ(detinator, ana_);
    EXPECT_FALSE(reinnoiesteBlocare(bd::conexiune(), ana_, 8, 1, false, false, &detinator));
    EXPECT_EQ(detinator, ana_);
    stergeBlocare(ana_, 8, 1);
    EXPECT_TRUE(detineBlocare(statiaA_, ana_, 8, 1)) << "B's release leaves A's lock";
}

TEST_F(BlocariRetea, CursaPentruAcelasiDocument) {
    // A holds the first row of document 20 in a transaction not yet committed when B tries
    std::atomic<bool> scris{false};
    std::atomic<bool> gata{false};
    const QString sirA = caleServer_;
    const ServerTest srv = srv_;
    const int ana = ana_;
    std::thread a([&] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("firA"));
            db.setHostName(srv.host);
            db.setPort(srv.port.toInt());
            db.setDatabaseName(sirA);
            db.setUserName(QStringLiteral("SYSDBA"));
            db.setPassword(srv.parola);
            if (db.open() && db.transaction()) {
                QSqlQuery q(db);
                q.prepare(
                    "insert into blocari(id,idutilizator,idoperand,data,idoperatie,preluare) "
                    "values(gen_id(gen_blocari_id,1),?,20,?,1,1)");
                q.addBindValue(ana);
                q.addBindValue(QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0)));
                q.exec();
                scris = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                db.commit();
            }
            scris = true;
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("firA"));
        gata = true;
    });
    while (!scris) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    int detinator = 0;
    const bool luat = adaugaBlocare(bogdan_, 20, 1, false, &detinator);
    a.join();
    EXPECT_FALSE(luat) << "B saw nothing committed, yet A's uncommitted first row keeps it out";
    EXPECT_EQ(randuri(20, 1), 1);
    EXPECT_EQ(verificaBlocare(20, 1), std::optional<QString>("ana"));
    EXPECT_EQ(detinator, ana_) << "the holder is named once its row is committed";
}

TEST_F(BlocariRetea, PurjareaInAcelasiTimpCuAltaStatie) {
    // A purges the lapsed rows in a transaction it commits while B's purge waits on them: B meets A's delete as
    // a conflict, and the rows are gone all the same
    ASSERT_TRUE(pe::adaugaBlocare(statiaA_, ana_, 30, 1));
    ceas::avanseaza(31);
    std::atomic<bool> sters{false};
    const ServerTest srv = srv_;
    const QString cale = caleServer_;
    const QDateTime acum = ceas::acum();
    std::thread a([&] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("purjareA"));
            db.setHostName(srv.host);
            db.setPort(srv.port.toInt());
            db.setDatabaseName(cale);
            db.setUserName(QStringLiteral("SYSDBA"));
            db.setPassword(srv.parola);
            if (db.open() && db.transaction()) {
                QSqlQuery q(db);
                q.prepare("delete from blocari where datediff(second from data to ?) >= 31");
                q.addBindValue(acum);
                q.exec();
                sters = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(400));
                db.commit();
            }
            sters = true;
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("purjareA"));
    });
    while (!sters) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_NO_THROW(stergeBlocariExpirate(30));
    a.join();
    EXPECT_EQ(randuri(30, 1), 0);
}

TEST_F(BlocariRetea, CursaIntreDouaStatii) {
    // both workstations take the same records at the same moment, also as the same user (the
    // silent administrator on two machines): every record gets exactly one holder
    constexpr int n = 40;
    std::barrier pas(2);
    std::vector<int> castigA(n + 1, 0), castigB(n + 1, 0);
    const ServerTest srv = srv_;
    const QString cale = caleServer_;
    const int ana = ana_, bogdan = bogdan_;
    std::atomic<bool> deschisA{false};
    std::thread a([&] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("cursaA"));
            db.setHostName(srv.host);
            db.setPort(srv.port.toInt());
            db.setDatabaseName(cale);
            db.setUserName(QStringLiteral("SYSDBA"));
            db.setPassword(srv.parola);
            deschisA = db.open();
            for (int i = 1; i <= n; ++i) {
                pas.arrive_and_wait();
                try {
                    if (deschisA) castigA[i] = pe::adaugaBlocare(db, i % 2 ? ana : bogdan, 100 + i, 1) ? 1 : 0;
                } catch (...) {
                    castigA[i] = -1;
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("cursaA"));
    });
    for (int i = 1; i <= n; ++i) {
        pas.arrive_and_wait();
        castigB[i] = adaugaBlocare(bogdan, 100 + i, 1) ? 1 : 0;
    }
    a.join();
    ASSERT_TRUE(deschisA);
    for (int i = 1; i <= n; ++i) {
        EXPECT_NE(castigA[i], -1) << i;
        EXPECT_EQ(castigA[i] + castigB[i], 1) << "record " << i << (i % 2 ? " (two users)" : " (one user)");
        EXPECT_EQ(randuri(100 + i, 1), 1) << i;
    }
}

// The purge and the age rule on one local database, for machines without the test server.
class BlocariLocal : public BazaTest {};

TEST_F(BlocariLocal, PurjareaSiReinnoirea) {
    ceas::seteaza(QDateTime(QDate(2024, 3, 1), QTime(23, 59, 45)));
    ASSERT_TRUE(adaugaBlocare(1, 5, 2));
    EXPECT_TRUE(adaugaBlocare(1, 5, 2)) << "the holder renews";
    EXPECT_FALSE(adaugaBlocare(2, 5, 2));
    ceas::avanseaza(30);  // past midnight
    stergeBlocariExpirate(30);
    EXPECT_TRUE(existaBlocare(5, 2));
    ceas::avanseaza(1);
    stergeBlocariExpirate(30);
    EXPECT_FALSE(existaBlocare(5, 2));
}

// An editor left open for hours renews its lock 360 times an hour, each renewal a row of its own until the purge:
// the release removes every one of them, however many, and keeps another desk's.
TEST_F(BlocariLocal, EliberareaUneiBlocariReinnoiteDeMulteOri) {
    ASSERT_TRUE(adaugaBlocare(1, 5, 2));
    for (int i = 0; i < 1600; ++i) ASSERT_TRUE(adaugaBlocare(1, 5, 2));
    StatieSecundara a2;
    ASSERT_TRUE(a2.deschisa()) << a2.eroare().toStdString();
    ASSERT_TRUE(pe::adaugaBlocare(a2.db(), 1, 5, 2, true));
    stergeBlocare(1, 5, 2);
    EXPECT_EQ(bd::scalar("select count(*) from blocari where idoperand=5 and idoperatie=2").toInt(), 1)
        << "the other desk's row stays";
}

TEST_F(BlocariLocal, FaraCeasFixatTimpulEsteAlServerului) {
    ceas::reseteaza();
    ASSERT_TRUE(adaugaBlocare(1, 6, 1));
    QDateTime data;
    ASSERT_TRUE(existaBlocare(6, 1, nullptr, &data));
    EXPECT_LE(std::abs(data.secsTo(QDateTime::currentDateTime())), 5);
    stergeBlocariExpirate(30);
    EXPECT_TRUE(existaBlocare(6, 1)) << "a fresh row stays";
    stergeBlocariExpirate(-1);  // rows 0 seconds old or older: the age is measured
    EXPECT_FALSE(existaBlocare(6, 1));
}

// The editors' lock helper, with a second workstation on the same local database.
class BlocareEditareTest : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        ana_ = randuri::utilizator("ana");
        bogdan_ = randuri::utilizator("bogdan");
        globale::DateUtilizator u;
        u.id = ana_;
        u.numeUtilizator = "ana";
        sesiune().seteazaUtilizator(u);
        ceas::seteaza(QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0)));
        statie_ = std::make_unique<StatieSecundara>();
        ASSERT_TRUE(statie_->deschisa()) << statie_->eroare().toStdString();
    }
    void TearDown() override {
        statie_.reset();
        sesiune().seteazaUtilizator({});
        BazaTest::TearDown();
    }
    static QString intrebare(const QString& detinator) { return "Clientul e la " + detinator + "! Continuati?"; }
    static int randuri(int idOperand) {
        return bd::scalar("select count(*) from blocari where idoperand=?", {idOperand}).toInt();
    }
    std::unique_ptr<StatieSecundara> statie_;
    int ana_ = 0, bogdan_ = 0;
};

TEST_F(BlocareEditareTest, ReinnoireaTineBlocareaPesteCuratareaAltei) {
    BlocareEditare b(CodOperatieBlocare::Client, intrebare);
    ASSERT_TRUE(b.ia(7));
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << "a free record asks nothing";
    EXPECT_TRUE(b.seReinnoieste());
    EXPECT_EQ(BlocareEditare::intervalReinnoireMs, 10000);
    // the other workstation purges every few seconds; the editor renews every 10
    for (int s = 10; s <= 60; s += 10) {
        ceas::avanseaza(10);
        b.reinnoieste();
        stergeBlocariExpirate(statie_->db(), 30);
        int detinator = 0;
        EXPECT_FALSE(adaugaBlocare(statie_->db(), bogdan_, 7, CodOperatieBlocare::Client, false, &detinator))
            << "second workstation took the lock at " << s << " s";
        EXPECT_EQ(detinator, ana_);
    }
    EXPECT_FALSE(b.reinnoireEsuata());
    // not renewed, the lock lapses at the purge 31 seconds on
    ceas::avanseaza(31);
    stergeBlocariExpirate(statie_->db(), 30);
    EXPECT_FALSE(verificaBlocare(statie_->db(), 7, CodOperatieBlocare::Client).has_value());
}

TEST_F(BlocareEditareTest, ReinnoireaEsuataEsteRaportata) {
    BlocareEditare b(CodOperatieBlocare::Furnizor, intrebare);
    QSignalSpy semnal(&b, &BlocareEditare::reinnoireNereusita);
    ASSERT_TRUE(b.ia(4));
    // the other workstation answered "continue anyway" meanwhile
    ASSERT_TRUE(adaugaBlocare(statie_->db(), bogdan_, 4, CodOperatieBlocare::Furnizor, true));
    ceas::avanseaza(10);
    b.reinnoieste();
    EXPECT_TRUE(b.reinnoireEsuata());
    EXPECT_EQ(b.luataDe(), bogdan_);
    EXPECT_FALSE(b.seReinnoieste()) << "a lost lock is renewed no more";
    b.reinnoieste();
    EXPECT_EQ(semnal.count(), 1);
    EXPECT_FALSE(b.detinuta());

    // its own connection closed (an attachment that broke): the renewal attaches it again and renews
    auto proprie = std::make_unique<BlocareEditare>(CodOperatieBlocare::Client, intrebare);
    proprie->seteazaConexiune(statie_->db());
    ASSERT_TRUE(proprie->ia(9));
    statie_->db().close();
    ceas::avanseaza(10);
    proprie->reinnoieste();
    EXPECT_TRUE(statie_->db().isOpen());
    EXPECT_FALSE(proprie->reinnoireEsuata());
    EXPECT_FALSE(proprie->faraLegatura());
    EXPECT_EQ(randuri(9), 2);
    EXPECT_TRUE(proprie->detinuta());
    EXPECT_NO_THROW(proprie.reset());
    EXPECT_EQ(randuri(9), 0);
}

// Rows purged while the lock was not renewed: an editor's lock is lost (its record may have been changed
// meanwhile), named by the one who took it; one that may be taken back is renewed as a new take when nobody holds it.
TEST_F(BlocareEditareTest, BlocareaExpirataEstePierdutaSauReluata) {
    struct Caz {
        bool reia;
        bool altulIa;
        bool pierduta;
        int luataDe;
    };
    const Caz cazuri[] = {
        {false, false, true, 0}, {false, true, true, bogdan_}, {true, false, false, 0}, {true, true, true, bogdan_}};
    int idOperand = 20;
    for (const Caz& c : cazuri) {
        const QString caz = QString("reia %1, altul ia %2").arg(c.reia).arg(c.altulIa);
        ++idOperand;
        BlocareEditare b(CodOperatieBlocare::PlatiClient, {});
        b.seteazaReluare(c.reia);
        QSignalSpy semnal(&b, &BlocareEditare::reinnoireNereusita);
        ASSERT_TRUE(b.ia(idOperand));
        ceas::avanseaza(31);
        stergeBlocariExpirate(statie_->db(), 30);
        if (c.altulIa) {
            ASSERT_TRUE(adaugaBlocare(statie_->db(), bogdan_, idOperand, CodOperatieBlocare::PlatiClient));
        }
        b.reinnoieste();
        EXPECT_EQ(b.reinnoireEsuata(), c.pierduta) << caz.toStdString();
        EXPECT_EQ(semnal.count(), c.pierduta ? 1 : 0) << caz.toStdString();
        EXPECT_EQ(b.luataDe(), c.luataDe) << caz.toStdString();
        EXPECT_EQ(b.detinuta(), !c.pierduta) << caz.toStdString();
        EXPECT_EQ(verificaBlocare(idOperand, CodOperatieBlocare::PlatiClient),
                  c.altulIa || c.reia ? std::optional<QString>(c.altulIa ? "bogdan" : "ana") : std::nullopt)
            << caz.toStdString() << ": a lost lock writes no row";
    }
}

TEST_F(BlocareEditareTest, EliberareaLaInchidereSiLaDistrugere) {
    ASSERT_TRUE(adaugaBlocare(statie_->db(), bogdan_, 5, CodOperatieBlocare::Client, false));
    raspunsuri->raspuns(mesaje::Yes);
    {
        BlocareEditare b(CodOperatieBlocare::Client, intrebare);
        ASSERT_TRUE(b.ia(5));
        EXPECT_TRUE(b.fortata());
        EXPECT_EQ(randuri(5), 2);
        ASSERT_TRUE(b.ia(6)) << "taking another record releases the first";
        EXPECT_EQ(randuri(5), 1);
        EXPECT_EQ(randuri(6), 1);
    }
    EXPECT_EQ(randuri(6), 0) << "released on destruction";
    EXPECT_EQ(verificaBlocare(5, CodOperatieBlocare::Client), std::optional<QString>("bogdan"))
        << "the other's row stays";
    BlocareEditare b(CodOperatieBlocare::Client, intrebare);
    ASSERT_TRUE(b.ia(8));
    b.elibereaza();
    EXPECT_FALSE(b.activa());
    EXPECT_FALSE(b.seReinnoieste());
    EXPECT_EQ(randuri(8), 0);
}

// Another desk's take of the same record not committed yet, or its purge of this desk's rows (its link lost in
// between): the take waits a bounded time with the wait shown and rises cut, writing nothing; the release is let go
// at its bound without a line in error.log, its rows left to lapse.
TEST_F(BlocareEditareTest, LuareaSiEliberareaPeRanduriTinuteAsteaptaLimitat) {
    using Apoi = TinuteLaAsteptare::Apoi;
    {
        TinuteLaAsteptare altaStatie(*raspunsuri,
                                     "insert into blocari(id,idutilizator,idoperand,data,idoperatie,preluare) "
                                     "values (gen_id(gen_blocari_id,1),?,?,current_timestamp,?,1)",
                                     {bogdan_, 11, CodOperatieBlocare::Client}, Apoi::Tine);
        ASSERT_TRUE(altaStatie.tine());
        BlocareEditare b(CodOperatieBlocare::Client, intrebare);
        EXPECT_THROW(b.ia(11), EroareDateOcupate);
        EXPECT_TRUE(altaStatie.asteptareVazuta());
        EXPECT_TRUE(altaStatie.laTimp()) << "the take waited for the other desk";
        EXPECT_FALSE(b.activa());
        EXPECT_EQ(raspunsuri->asteptari.last(), "");
    }
    EXPECT_EQ(randuri(11), 0) << "nothing written";

    BlocareEditare b(CodOperatieBlocare::Client, intrebare);
    ASSERT_TRUE(b.ia(12));
    const qint64 jurnal = QFileInfo(cale("error.log")).size();
    {
        TinuteLaAsteptare purjare(*raspunsuri, "delete from blocari where idoperand=?", {12}, Apoi::Tine);
        ASSERT_TRUE(purjare.tine());
        raspunsuri->asteptari.clear();
        EXPECT_NO_THROW(b.elibereaza());
        EXPECT_TRUE(purjare.asteptareVazuta());
        EXPECT_TRUE(purjare.laTimp()) << "the release waited for the other desk";
        EXPECT_FALSE(b.activa());
    }
    EXPECT_EQ(QFileInfo(cale("error.log")).size(), jurnal) << "a cut is no fault";
    EXPECT_EQ(randuri(12), 1) << "left to lapse";
}

TEST_F(BlocareEditareTest, IntrebareaCandAltulTine) {
    ASSERT_TRUE(adaugaBlocare(statie_->db(), bogdan_, 3, CodOperatieBlocare::Client, false));
    BlocareEditare b(CodOperatieBlocare::Client, intrebare);
    raspunsuri->raspuns(mesaje::No);
    EXPECT_FALSE(b.ia(3));
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->afisate[0].text, "Clientul e la bogdan! Continuati?");
    EXPECT_EQ(raspunsuri->afisate[0].butoane, mesaje::Butoane::YesNo);
    EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic);
    EXPECT_FALSE(b.activa());
    EXPECT_FALSE(b.seReinnoieste());
    EXPECT_EQ(randuri(3), 1) << "No writes nothing";
    raspunsuri->raspuns(mesaje::Yes);
    EXPECT_TRUE(b.ia(3));
    EXPECT_TRUE(b.fortata());
    EXPECT_EQ(randuri(3), 2);
    // a forced lock is renewed even beside the other's rows
    ceas::avanseaza(10);
    b.reinnoieste();
    EXPECT_FALSE(b.reinnoireEsuata());
    EXPECT_EQ(randuri(3), 3);
}

// Without a question (the document load) a lock another holds is refused as it is, never taken over.
TEST_F(BlocareEditareTest, FaraIntrebareRefuzaFaraSaIntrebe) {
    ASSERT_TRUE(adaugaBlocare(statie_->db(), bogdan_, 4, CodOperatieBlocare::Document, false));
    BlocareEditare b(CodOperatieBlocare::Document, {});
    raspunsuri->raspuns(mesaje::Yes);  // a Yes would take it over, were it asked
    EXPECT_FALSE(b.ia(4));
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    EXPECT_FALSE(b.activa());
    EXPECT_EQ(randuri(4), 1);
}

// A holder is named by desk, never as the reader's own user elsewhere: this desk's lock names its user (the one at
// work here), the same user's other desk is "alta statie de lucru" (the table keeps no desk's name), another user
// is named on whichever desk; the editors' question says the same.
TEST_F(BlocareEditareTest, DetinatorulEsteNumitDupaStatie) {
    ASSERT_TRUE(adaugaBlocare(ana_, 5, CodOperatieBlocare::Document));
    EXPECT_EQ(verificaBlocare(5, CodOperatieBlocare::Document), std::optional<QString>("ana")) << "this desk";

    ASSERT_TRUE(adaugaBlocare(statie_->db(), ana_, 6, CodOperatieBlocare::Document));
    EXPECT_EQ(verificaBlocare(6, CodOperatieBlocare::Document), std::optional<QString>(""));
    int detinator = 0;
    EXPECT_FALSE(adaugaBlocare(ana_, 6, CodOperatieBlocare::Document, false, &detinator));
    EXPECT_EQ(detinator, ana_);
    EXPECT_EQ(textDetinator(numeDetinator(bd::conexiune(), detinator)), "alta statie de lucru");
    BlocareEditare b(CodOperatieBlocare::Document, intrebare);
    EXPECT_FALSE(b.ia(6));  // No
    EXPECT_EQ(raspunsuri->ultimulText(), "Clientul e la ! Continuati?") << "no name for the own user's other desk";

    ASSERT_TRUE(adaugaBlocare(statie_->db(), bogdan_, 7, CodOperatieBlocare::Document));
    EXPECT_EQ(verificaBlocare(7, CodOperatieBlocare::Document), std::optional<QString>("bogdan"));
    EXPECT_EQ(textDetinator(numeDetinator(bd::conexiune(), bogdan_)), "utilizatorul bogdan");
}

// An editor's lock on its own connection to a server of the test's own, which stops, restarts or is killed under it.
class BlocareRepornireTest : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        if (!ServerTest::dinMediu().disponibil()) TARVELO_FARA_SERVER("no test Firebird server (TARVELO_FB_HOST)");
        ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();
        const QString cale = srv_.bazaNoua(QStringLiteral("blocari"));
        ASSERT_FALSE(cale.isEmpty());
        const auto r = modBazaDate::deschideConexiune(srv_.sirConexiune(cale));
        ASSERT_TRUE(r) << r.descriere.toStdString();
        ana_ = randuri::utilizator("ana");
        bogdan_ = randuri::utilizator("bogdan");
        globale::DateUtilizator u;
        u.id = ana_;
        u.numeUtilizator = "ana";
        sesiune().seteazaUtilizator(u);
        ceas::seteaza(QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0)));
    }
    void TearDown() override {
        bd::inchideConexiuneNoua(numeBlocari);
        sesiune().seteazaUtilizator({});
        EXPECT_TRUE(terminaActiunea());
        modBazaDate::inchideConexiune();
        srv_.opreste();
        MediuTest::TearDown();
    }
    // The editor's lock on a connection of its own, taken.
    std::unique_ptr<BlocareEditare> ia(int idOperand, bool reia = false) {
        auto b = std::make_unique<BlocareEditare>(CodOperatieBlocare::Document, BlocareEditare::Intrebare{});
        b->seteazaConexiune(bd::conexiuneNoua(numeBlocari));
        b->seteazaReluare(reia);
        return b->ia(idOperand) ? std::move(b) : nullptr;
    }
    int renunturiInJurnal() const {
        QFile f(cale("error.log"));
        if (!f.open(QIODevice::ReadOnly)) return 0;
        return static_cast<int>(f.readAll().count("BlocareEditare.reinnoieste"));
    }
    QString jurnal() const {
        QFile f(cale("error.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    const QString numeBlocari = QStringLiteral("blocari_test");
    ServerPrivat srv_;
    int ana_ = 0, bogdan_ = 0;
};

// The server restarted, or killed and started, under a held lock: the next renewal attaches again at once and
// renews; another workstation is still refused.
TEST_F(BlocareRepornireTest, ReinnoireaDupaRepornireTineBlocarea) {
    const auto b = ia(5);
    ASSERT_TRUE(b);
    QSignalSpy semnal(b.get(), &BlocareEditare::reinnoireNereusita);
    for (const bool omorat : {false, true}) {
        if (omorat) {
            ASSERT_TRUE(srv_.omoara()) << srv_.eroare().toStdString();
            ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();
        } else {
            ASSERT_TRUE(srv_.reporneste()) << srv_.eroare().toStdString();
        }
        ceas::avanseaza(10);
        // the lock's own timer may have ticked while the server restarted (a loaded machine takes more than its
        // interval to restart one), logging the outage once or renewing: only this renewal is judged
        StatieSecundara statie;
        ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
        const auto randuri = [&] {
            return bd::scalar(statie.db(), "select count(*) from blocari where idoperand=5").toInt();
        };
        const int inainte = randuri();
        const int inJurnal = renunturiInJurnal();
        b->reinnoieste();
        EXPECT_EQ(renunturiInJurnal(), inJurnal)
            << "a renewal that succeeded at its second attempt logs nothing of its own\n"
            << jurnal().toStdString();
        EXPECT_FALSE(b->faraLegatura()) << "killed: " << omorat;
        EXPECT_FALSE(b->reinnoireEsuata()) << "killed: " << omorat;
        EXPECT_TRUE(b->seReinnoieste());
        EXPECT_TRUE(b->detinuta());
        EXPECT_EQ(randuri(), inainte + 1) << "the renewal wrote its row";
        int detinator = 0;
        EXPECT_FALSE(adaugaBlocare(statie.db(), bogdan_, 5, CodOperatieBlocare::Document, false, &detinator));
        EXPECT_EQ(detinator, ana_);
    }
    EXPECT_EQ(semnal.count(), 0);
}

// A lock released by its destruction (its window closed) after the server went, killed or restarted: nothing leaves the
// destructor, the failure is logged; the row lapses with the purge.
TEST_F(BlocareRepornireTest, EliberareaLaDistrugereDupaLegaturaPierdutaSeScrieInJurnal) {
    for (const bool omorat : {false, true}) {
        SCOPED_TRACE(omorat ? "killed" : "restarted");
        auto b = ia(omorat ? 6 : 5);
        ASSERT_TRUE(b);
        if (omorat) {
            ASSERT_TRUE(srv_.omoara()) << srv_.eroare().toStdString();
        } else {
            // its own connection's attachment broken, then the server away when the release attaches again
            ASSERT_TRUE(srv_.reporneste()) << srv_.eroare().toStdString();
            ASSERT_TRUE(srv_.opreste()) << srv_.eroare().toStdString();
        }
        const int inainte = int(jurnal().count("BlocareEditare.elibereaza"));
        b.reset();
        EXPECT_EQ(jurnal().count("BlocareEditare.elibereaza"), inainte + 1) << jurnal().toStdString();
        ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();
    }
}

// While the server is away the renewals fail, logged once, and the lock is not lost; back, the lock is renewed if
// its rows are still there, lost to the workstation that purged and took it, or lapsed when purged by nobody's take.
TEST_F(BlocareRepornireTest, ServerulOpritPastreazaBlocareaPanaLaVerdict) {
    const auto b = ia(5);
    ASSERT_TRUE(b);
    QSignalSpy semnal(b.get(), &BlocareEditare::reinnoireNereusita);
    ASSERT_TRUE(srv_.opreste()) << srv_.eroare().toStdString();
    for (int i = 0; i < 3; ++i) {
        ceas::avanseaza(10);
        b->reinnoieste();
    }
    EXPECT_TRUE(b->faraLegatura());
    EXPECT_FALSE(b->reinnoireEsuata());
    EXPECT_TRUE(b->seReinnoieste());
    EXPECT_EQ(renunturiInJurnal(), 1) << "one line for the outage, not one every 10 seconds";
    ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();
    b->reinnoieste();
    EXPECT_FALSE(b->faraLegatura());
    EXPECT_FALSE(b->reinnoireEsuata()) << "its rows outlived the outage: nobody purged them";
    EXPECT_TRUE(b->detinuta());
    EXPECT_EQ(semnal.count(), 0);

    // away again, past the purge: the other workstation takes the document meanwhile
    const auto b6 = ia(6);
    const auto b7 = ia(7);
    const auto b8 = ia(8, true);
    ASSERT_TRUE(b6 && b7 && b8);
    ASSERT_TRUE(srv_.reporneste()) << srv_.eroare().toStdString();
    ceas::avanseaza(31);
    {
        StatieSecundara statie;
        ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
        stergeBlocariExpirate(statie.db(), 30);
        ASSERT_TRUE(adaugaBlocare(statie.db(), bogdan_, 5, CodOperatieBlocare::Document));
        ASSERT_TRUE(adaugaBlocare(statie.db(), bogdan_, 6, CodOperatieBlocare::Document));
    }
    for (BlocareEditare* x : {b.get(), b6.get(), b7.get(), b8.get()}) x->reinnoieste();
    EXPECT_TRUE(b->reinnoireEsuata());
    EXPECT_EQ(b->luataDe(), bogdan_);
    EXPECT_EQ(semnal.count(), 1);
    EXPECT_TRUE(b6->reinnoireEsuata());
    EXPECT_EQ(b6->luataDe(), bogdan_);
    EXPECT_TRUE(b7->reinnoireEsuata()) << "lapsed: the document may have been changed meanwhile";
    EXPECT_EQ(b7->luataDe(), 0);
    EXPECT_FALSE(b8->reinnoireEsuata()) << "lapsed, taken back where that is allowed";
    EXPECT_TRUE(b8->detinuta());
    for (BlocareEditare* x : {b.get(), b6.get(), b7.get(), b8.get()}) EXPECT_FALSE(x->faraLegatura());
}

}  // namespace

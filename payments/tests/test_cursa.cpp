#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <atomic>
#include <functional>
#include <thread>
#include "core/bazadate.h"
#include "core/instalare.h"
#include "documents/modInregistrare.h"
#include "testsupport/mediutest.h"

using modInregistrare::Incasare;
using modInregistrare::ScriereIncasare;

// Eight workstations on the test Firebird server register receipts at the same moment.
class CursaChitante : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        srv_ = ServerTest::dinMediu();
        if (!srv_.disponibil()) GTEST_SKIP() << "no test Firebird server";
        caleServer_ = srv_.bazaNoua("chitante-", folder());
        ASSERT_FALSE(caleServer_.isEmpty());
        folderServer_ = QFileInfo(caleServer_).path();
        QSqlDatabase db = srv_.deschide(caleServer_, QStringLiteral("pregatire"));
        ASSERT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
        firma_ = int(bd::insereaza(
            db,
            "insert into furnizori(denumire,seriefacturi,seriechitante,platitortva) values('Alfa','AB','ABC',1) "
            "returning id"));
        client_ = int(
            bd::insereaza(db, "insert into clienti(denumire,idfurnizor) values('Client',?) returning id", {firma_}));
        for (int i = 0; i < 8; ++i)
            facturi_.append(int(bd::insereaza(db,
                                              "insert into facturi(tip,idfurnizor,idclient,numar,data,serie,"
                                              "totalvaloare,totaltva,incasat,anulat) values(1,?,?,?,'2024-02-03','AB',"
                                              "100,0,0,0) returning id",
                                              {firma_, client_, i + 1})));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("pregatire"));
    }
    void TearDown() override {
        if (!folderServer_.isEmpty()) QDir(folderServer_).removeRecursively();
        MediuTest::TearDown();
    }
    Incasare incasare(int idFactura, double suma, int numar) const {
        Incasare i;
        i.idFurnizor = firma_;
        i.data = QDate(2024, 3, 5);
        i.suma = suma;
        i.alocari = {{idFactura, suma}};
        i.serie = QStringLiteral("ABC");
        i.numarChitanta = numar;
        i.idClient = client_;
        i.dela = QStringLiteral("Client");
        i.reprezentand = QStringLiteral("contravaloarea facturii");
        i.faraDepasireRest = true;
        return i;
    }
    // Each of eight connections runs `pas` once at about the same moment.
    void opt(const std::function<void(int, QSqlDatabase)>& pas) {
        std::atomic<int> gata{0};
        std::vector<std::thread> fire;
        for (int s = 0; s < 8; ++s)
            fire.emplace_back([&, s] {
                const QString nume = QStringLiteral("statia%1").arg(s);
                {
                    QSqlDatabase db = srv_.deschide(caleServer_, nume);
                    ++gata;
                    while (gata.load() < 8) std::this_thread::yield();
                    if (db.isOpen())
                        pas(s, db);
                    else
                        ADD_FAILURE() << db.lastError().text().toStdString();
                    db.close();
                }
                QSqlDatabase::removeDatabase(nume);
            });
        for (auto& f : fire) f.join();
    }
    template <typename F>
    void verifica(F&& f) {
        {
            QSqlDatabase db = srv_.deschide(caleServer_, QStringLiteral("verificare"));
            ASSERT_TRUE(db.isOpen());
            f(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("verificare"));
    }
    ServerTest srv_;
    QString folderServer_, caleServer_;
    int firma_ = 0, client_ = 0;
    QList<int> facturi_;
};

TEST_F(CursaChitante, UnNumarDinOptStatiiEsteStocatOData) {
    std::atomic<int> scrise{0}, existente{0}, esecuri{0};
    opt([&](int s, QSqlDatabase db) {
        try {
            const ScriereIncasare r = modInregistrare::scrieIncasare(incasare(facturi_[s], 10, 1), db);
            if (r.stare == ScriereIncasare::Scris) ++scrise;
            if (r.stare == ScriereIncasare::NumarExistent) ++existente;
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            ++esecuri;
        }
    });
    EXPECT_EQ(esecuri.load(), 0);
    EXPECT_EQ(scrise.load(), 1);
    EXPECT_EQ(existente.load(), 7) << "the others are told the number is taken";
    verifica([&](QSqlDatabase db) {
        EXPECT_EQ(bd::scalar(db, "select count(*) from chitante where numar=1").toInt(), 1);
        EXPECT_EQ(bd::scalar(db, "select count(*) from plati").toInt(), 1) << "no payment without its receipt";
        EXPECT_DOUBLE_EQ(bd::scalar(db, "select sum(incasat) from facturi").toDouble(), 10);
    });
}

TEST_F(CursaChitante, OFacturaNuEsteIncasataPesteTotal) {
    std::atomic<int> scrise{0}, refuzate{0}, esecuri{0};
    // eight receipts of 30 against one invoice of 100
    opt([&](int s, QSqlDatabase db) {
        try {
            const ScriereIncasare r = modInregistrare::scrieIncasare(incasare(facturi_[0], 30, 100 + s), db);
            if (r.stare == ScriereIncasare::Scris) ++scrise;
            if (r.stare == ScriereIncasare::PesteRest) ++refuzate;
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            ++esecuri;
        }
    });
    EXPECT_EQ(esecuri.load(), 0);
    EXPECT_EQ(scrise.load(), 3);
    EXPECT_EQ(refuzate.load(), 5);
    verifica([&](QSqlDatabase db) {
        EXPECT_DOUBLE_EQ(bd::scalar(db, "select incasat from facturi where id=?", {facturi_[0]}).toDouble(), 90);
        EXPECT_EQ(bd::scalar(db, "select count(*) from chitante").toInt(), 3);
        EXPECT_EQ(bd::scalar(db, "select count(*) from plati").toInt(), 3);
    });
}

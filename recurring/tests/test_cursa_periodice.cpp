#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <atomic>
#include <thread>
#include "recurring/tests/fixtura_periodice.h"

using namespace modFacturiPeriodice;

// Two workstations on the test Firebird server start together and issue the same due templates:
// every due date is issued once, under its own number.
class CursaPeriodice : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        srv_ = ServerTest::dinMediu();
        if (!srv_.disponibil()) GTEST_SKIP() << "no test Firebird server";
        cale_ = srv_.bazaNoua("periodice-", folder());
        ASSERT_FALSE(cale_.isEmpty());
        folder_ = QFileInfo(cale_).path();
    }
    void TearDown() override {
        ceas::reseteaza();
        if (!folder_.isEmpty()) QDir(folder_).removeRecursively();
        MediuTest::TearDown();
    }
    ServerTest srv_;
    QString folder_, cale_;
};

TEST_F(CursaPeriodice, DouaStatiiFiecareScadentaOData) {
    constexpr int sabloane = 4, zile = 12;
    ceas::seteaza(QDateTime(QDate(2024, 6, 20), QTime(8, 0)));
    QList<int> ids;
    {
        QSqlDatabase db = srv_.deschide(cale_, QStringLiteral("pregatire"));
        ASSERT_TRUE(db.isOpen()) << db.lastError().text().toStdString();
        const int firma = int(bd::insereaza(
            db, "insert into furnizori(denumire,seriefacturi,platitortva) values('Alfa','AB',1) returning id"));
        const int client =
            int(bd::insereaza(db, "insert into clienti(denumire,idfurnizor) values('Client',?) returning id", {firma}));
        for (int i = 0; i < sabloane; ++i) {
            compus::DocumentCompus d;
            d.tip = compus::Tip::FacturaPeriodica;
            d.idFurnizor = firma;
            d.firmaPlatitoare = true;
            d.idClient = client;
            compus::Linie l;
            l.produs = QStringLiteral("Abonament %1").arg(i);
            l.cantitate = 1;
            l.pret = 100;
            l.tva = 19;
            l.cotaTva = 19;
            d.linii = {l};
            d.totalValoare = 100;
            d.totalTva = 19;
            d.totalDePlata = 119;
            d.serie = QStringLiteral("AB");
            d.data = QDate(2024, 6, 1);
            d.planificare.luni = {0};
            d.planificare.zile = {0};
            d.planificare.dataInitiala = QDate(2024, 6, 20).addDays(1 - zile);
            d.planificare.definita = true;
            modInregistrare::OptiuniScriere o;
            o.cuDelegatNou = false;
            const auto s = modInregistrare::scrieDocument(d, o, db);
            ASSERT_EQ(s.stare, modInregistrare::Scriere::Scris);
            ids.append(s.idFactura);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pregatire"));

    std::atomic<int> esecuri{0}, emise{0};
    std::vector<std::thread> fire;
    for (int s = 0; s < 2; ++s)
        fire.emplace_back([&, s] {
            const QString nume = QStringLiteral("statia%1").arg(s);
            {
                QSqlDatabase db = srv_.deschide(cale_, nume);
                if (!db.isOpen()) {
                    ++esecuri;
                } else {
                    try {
                        emise += emiteFacturiPeriodice(ids, false, {}, db).emise;
                    } catch (const std::exception& e) {
                        ADD_FAILURE() << e.what();
                        ++esecuri;
                    }
                    db.close();
                }
            }
            QSqlDatabase::removeDatabase(nume);
        });
    for (auto& f : fire) f.join();
    EXPECT_EQ(esecuri.load(), 0);

    QSqlDatabase db = srv_.deschide(cale_, QStringLiteral("verificare"));
    ASSERT_TRUE(db.isOpen());
    EXPECT_EQ(emise.load(), sabloane * zile);
    EXPECT_EQ(bd::scalar(db, "select count(*) from facturi where tip=1").toInt(), sabloane * zile);
    EXPECT_EQ(bd::scalar(db, "select count(distinct numar) from facturi where tip=1").toInt(), sabloane * zile);
    EXPECT_EQ(bd::scalar(db, "select count(*) from facturiperiodiceemise").toInt(), sabloane * zile);
    EXPECT_EQ(bd::scalar(db, "select count(*) from planificariperiodice where dataurm='2024-06-21'").toInt(), sabloane);
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("verificare"));
}

#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/globale.h"
#include "core/instalare.h"
#include "core/sesiune.h"
#include "documents/modInregistrare.h"
#include "payments/frmPlati.h"
#include "testsupport/mediutest.h"

using modInregistrare::Incasare;
using modInregistrare::ScriereIncasare;

// Four workstations on the test Firebird server register receipts at the same moment.
class CursaChitante : public ServerBazaTest {
protected:
    static constexpr int statii = 4;
    void SetUp() override {
        ServerBazaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(srv_.pregateste(cale_, [&](QSqlDatabase& db) {
            firma_ = int(bd::insereaza(
                db,
                "insert into furnizori(denumire,seriefacturi,seriechitante,platitortva) values('Alfa','AB','ABC',1) "
                "returning id"));
            client_ = int(bd::insereaza(db, "insert into clienti(denumire,idfurnizor) values('Client',?) returning id",
                                        {firma_}));
            for (int i = 0; i < statii; ++i)
                facturi_.append(
                    int(bd::insereaza(db,
                                      "insert into facturi(tip,idfurnizor,idclient,numar,data,serie,"
                                      "totalvaloare,totaltva,incasat,anulat) values(1,?,?,?,'2024-02-03','AB',"
                                      "100,0,0,0) returning id",
                                      {firma_, client_, i + 1})));
        }));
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
    // Each workstation's connection runs `pas` once at about the same moment.
    void toate(const std::function<void(int, QSqlDatabase)>& pas) {
        std::atomic<int> gata{0};
        std::vector<std::thread> fire;
        for (int s = 0; s < statii; ++s)
            fire.emplace_back([&, s] {
                const QString nume = QStringLiteral("statia%1").arg(s);
                {
                    QSqlDatabase db = srv_.deschide(cale_, nume);
                    ++gata;
                    while (gata.load() < statii) std::this_thread::yield();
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
            QSqlDatabase db = srv_.deschide(cale_, QStringLiteral("verificare"));
            ASSERT_TRUE(db.isOpen());
            f(db);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("verificare"));
    }
    int firma_ = 0, client_ = 0;
    QList<int> facturi_;
};

TEST_F(CursaChitante, UnNumarDinPatruStatiiEsteStocatOData) {
    std::atomic<int> scrise{0}, existente{0}, esecuri{0};
    toate([&](int s, QSqlDatabase db) {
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
    EXPECT_EQ(existente.load(), statii - 1) << "the others are told the number is taken";
    verifica([&](QSqlDatabase db) {
        EXPECT_EQ(bd::scalar(db, "select count(*) from chitante where numar=1").toInt(), 1);
        EXPECT_EQ(bd::scalar(db, "select count(*) from plati").toInt(), 1) << "no payment without its receipt";
        EXPECT_DOUBLE_EQ(bd::scalar(db, "select sum(incasat) from facturi").toDouble(), 10);
    });
}

TEST_F(CursaChitante, OFacturaNuEsteIncasataPesteTotal) {
    std::atomic<int> scrise{0}, refuzate{0}, esecuri{0};
    // four receipts of 30 against one invoice of 100
    toate([&](int s, QSqlDatabase db) {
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
    EXPECT_EQ(refuzate.load(), statii - 3);
    verifica([&](QSqlDatabase db) {
        EXPECT_DOUBLE_EQ(bd::scalar(db, "select incasat from facturi where id=?", {facturi_[0]}).toDouble(), 90);
        EXPECT_EQ(bd::scalar(db, "select count(*) from chitante").toInt(), 3);
        EXPECT_EQ(bd::scalar(db, "select count(*) from plati").toInt(), 3);
    });
}

// Two payments windows on the test Firebird server, each workstation with its own connection, go for
// the same client's payments.
class CursaBlocarePlati : public ServerBazaTest {
protected:
    void SetUp() override {
        ServerBazaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(modBazaDate::deschideConexiune(srv_.sirConexiune(cale_)))
            << modBazaDate::ultimaEroareDescriere.toStdString();
        firma_ = int(bd::insereaza(
            "insert into furnizori(denumire,seriefacturi,seriechitante,platitortva) values('Alfa','AB','ABC',1) "
            "returning id"));
        client_ = int(
            bd::insereaza("insert into clienti(denumire,idfurnizor) values('Client Unu',?) returning id", {firma_}));
        const int ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        for (int i = 1; i <= 2; ++i)
            bd::executa(
                "insert into facturi(tip,idfurnizor,idclient,numar,data,serie,totalvaloare,totaltva,incasat,"
                "idmoneda,anulat) values(1,?,?,?,'2024-02-03','AB',100,0,0,?,0)",
                {firma_, client_, i, ron});
        ana_ =
            int(bd::insereaza("insert into utilizatori(id,numeutilizator,parola) "
                              "values(gen_id(GEN_UTILIZATORI_ID,1),'ana','') returning id"));
        ion_ =
            int(bd::insereaza("insert into utilizatori(id,numeutilizator,parola) "
                              "values(gen_id(GEN_UTILIZATORI_ID,1),'ion','') returning id"));
        sesiune().seteazaFirma(Sesiune::Firma{firma_, QStringLiteral("Alfa"), true, false});
        sesiune().seteazaMonedaCurenta(ron, 1.0);
        statiaA_ = srv_.deschide(cale_, QStringLiteral("statiaA"));
        ASSERT_TRUE(statiaA_.isOpen()) << statiaA_.lastError().text().toStdString();
    }
    void TearDown() override {
        sesiune().seteazaUtilizator({});
        sesiune().golesteFirma();
        if (statiaA_.isValid()) {
            statiaA_.close();
            statiaA_ = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("statiaA"));
        }
        modBazaDate::inchideConexiune();
        ServerBazaTest::TearDown();
    }
    void utilizator(int id, const char* nume) {
        globale::DateUtilizator u;
        u.id = id;
        u.numeUtilizator = QString::fromLatin1(nume);
        sesiune().seteazaUtilizator(u);
    }
    void alege(frmPlati& f) {
        const int i = f.cmbClient->findData(client_);
        ASSERT_GE(i, 0);
        f.cmbClient->setCurrentIndex(i);
        emit f.cmbClient->activated(i);
    }
    static int randuri(int idClient) {
        return bd::scalar("select count(*) from blocari where idoperand=? and idoperatie=?",
                          {idClient, CodOperatieBlocare::PlatiClient})
            .toInt();
    }
    static QString refuz(const char* detinator) {
        return QStringLiteral("Platile pentru clientul Client Unu sunt in curs de modificare de catre utilizatorul ") +
               QString::fromLatin1(detinator) +
               QStringLiteral("!!!\r\nVa rugam sa asteptati pana cand utilizatorul termina de operat!");
    }
    QSqlDatabase statiaA_;
    int firma_ = 0, client_ = 0, ana_ = 0, ion_ = 0;
};

TEST_F(CursaBlocarePlati, DouaFerestreUnaCastigaCealaltaAflaCine) {
    // workstation A (ana) takes the client first, workstation B (ion) after it
    utilizator(ana_, "ana");
    auto a = std::make_unique<frmPlati>();
    a->seteazaConexiuneBlocare(statiaA_);
    alege(*a);
    ASSERT_EQ(a->idClientBlocat(), client_);
    utilizator(ion_, "ion");
    frmPlati b;
    raspunsuri->afisate.clear();
    alege(b);
    EXPECT_EQ(raspunsuri->ultimulText(), refuz("ana"));
    EXPECT_EQ(b.idClientBlocat(), 0);
    EXPECT_FALSE(b.emptyTable()) << "the refused client stays listed";
    EXPECT_EQ(randuri(client_), 1) << "no row for the refused workstation";
    // A closes: B takes the client on leaving the box again
    a.reset();
    EXPECT_EQ(randuri(client_), 0);
    raspunsuri->afisate.clear();
    b.cmbClient_Validate();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(b.idClientBlocat(), client_);
    EXPECT_EQ(bd::scalar("select idutilizator from blocari where idoperand=?", {client_}).toInt(), ion_);
}

TEST_F(CursaBlocarePlati, OFereastraIntarziataDeRandulNeconfirmatAlAlteiStatii) {
    // A's first row is written in a transaction not yet committed when B's window takes the client
    std::atomic<bool> scris{false};
    const ServerTest srv = srv_;
    const QString cale = cale_;
    const int ana = ana_, client = client_;
    std::thread a([&] {
        {
            QSqlDatabase db = srv.deschide(cale, QStringLiteral("firA"));
            QSqlDatabase monitor = srv.deschide(cale, QStringLiteral("firAmonitor"));
            if (db.isOpen() && monitor.isOpen() && db.transaction()) {
                QSqlQuery q(db);
                q.exec("select current_connection from rdb$database");
                const QVariant statiaA = q.next() ? q.value(0) : QVariant();
                q.prepare(
                    "insert into blocari(id,idutilizator,idoperand,data,idoperatie,preluare) "
                    "values(gen_id(gen_blocari_id,1),?,?,cast('NOW' as timestamp),?,1)");
                q.addBindValue(ana);
                q.addBindValue(client);
                q.addBindValue(int(CodOperatieBlocare::PlatiClient));
                q.exec();
                scris = true;
                // committed once B's insert waits on this row (the server's monitoring shows it running),
                // or after two seconds
                QElapsedTimer asteptare;
                asteptare.start();
                while (asteptare.elapsed() < 2000) {
                    QSqlQuery m(monitor);
                    m.prepare(
                        "select count(*) from mon$statements s where s.mon$state<>0 and s.mon$attachment_id not in "
                        "(?, current_connection) and s.mon$sql_text containing 'insert into blocari'");
                    m.addBindValue(statiaA);
                    if (m.exec() && m.next() && m.value(0).toInt() > 0) break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                db.commit();
            }
            scris = true;
            monitor.close();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("firAmonitor"));
        QSqlDatabase::removeDatabase(QStringLiteral("firA"));
    });
    while (!scris) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    utilizator(ion_, "ion");
    frmPlati b;
    raspunsuri->afisate.clear();
    alege(b);
    a.join();
    EXPECT_EQ(raspunsuri->ultimulText(), refuz("ana"));
    EXPECT_EQ(b.idClientBlocat(), 0);
    EXPECT_EQ(randuri(client_), 1);
}

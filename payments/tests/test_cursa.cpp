/*
 * Sets several connections against each other, each playing a workstation, to check that
 * simultaneous writers leave collections, receipts and locks consistent. CursaChitante lets
 * threads write at the same moment and counts the outcomes; CursaBlocarePlati has two payment
 * windows compete for one client's lock in blocari; CursaScriereIncasari lets a second station act
 * while this one's question is open. A thread opens, uses and closes its own connections, and
 * removes them by name once the handles are gone. Results are read after the threads are joined,
 * so the checks see finished work.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/globale.h"
#include "core/instalare.h"
#include "core/sesiune.h"
#include "doclist/tests/invarianti.h"
#include "documents/modInregistrare.h"
#include "payments/frmPlati.h"
#include "payments/modChitante.h"
#include "payments/modGenerareChitanta.h"
#include "payments/modPlati.h"
#include "testsupport/documenttest.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"
#include "testsupport/statie.h"

using modInregistrare::Incasare;
using modInregistrare::ScriereIncasare;

namespace {
// An invoice AB `numar` of 03/02/2024 to collect: 100 without VAT.
int factura(int firma, int client, int numar, int moneda, QSqlDatabase db = bd::conexiune()) {
    // The document has no lines and its total is given directly. The default connection is the
    // program's own, so code running in a thread or on another station has to pass its own.
    return documenttest::Document{.idFurnizor = firma,
                                  .idClient = client,
                                  .numar = numar,
                                  .data = QDate(2024, 2, 3),
                                  .platitor = false,
                                  .idMoneda = moneda,
                                  .linii = {},
                                  .totaluri = documenttest::Document::total(100)}
        .scrie(db);
}
}  // namespace

// Four workstations on the test Firebird server register receipts at the same moment.
class CursaChitante : public ServerBazaTest {
protected:
    // The number of threads, of seeded invoices and of arrivals the barrier waits for, so the
    // three stay equal.
    static constexpr int statii = 4;
    void SetUp() override {
        ServerBazaTest::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it has
        // to be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // The firm, the client and the invoices are written on the connection handed to this step,
        // before a station opens its own.
        ASSERT_TRUE(srv_.pregateste(cale_, [&](QSqlDatabase& db) {
            firma_ = int(bd::insereaza(
                db,
                "insert into furnizori(denumire,seriefacturi,seriechitante,platitortva) values('Alfa','AB','ABC',1) "
                "returning id"));
            client_ = int(bd::insereaza(db, "insert into clienti(denumire,idfurnizor) values('Client',?) returning id",
                                        {firma_}));
            // One invoice for each station, numbered from 1, so a test can choose whether the
            // stations meet on the same invoice or not.
            for (int i = 0; i < statii; ++i) facturi_.append(factura(firma_, client_, i + 1, 1, db));
        }));
    }
    // A receipt's collection put wholly on one invoice, so the amount and its single allocation
    // are equal.
    Incasare incasare(int idFactura, double suma, int numar) const {
        Incasare i;
        i.idFurnizor = firma_;
        i.idMoneda = 1;  // the invoices' currency (RON in a new database)
        i.data = QDate(2024, 3, 5);
        i.suma = suma;
        i.alocari = {{idFactura, suma}};
        i.serie = QStringLiteral("ABC");
        i.numarChitanta = numar;
        i.idClient = client_;
        i.dela = QStringLiteral("Client");
        i.reprezentand = QStringLiteral("contravaloarea facturii");
        // Asks the writer to check what remains of the invoice; a collection that does not fit
        // comes back as PesteRest and is not stored.
        i.faraDepasireRest = true;
        return i;
    }
    // Each workstation's connection runs `pas` once at about the same moment.
    void toate(const std::function<void(int, QSqlDatabase)>& pas) {
        // Counts the stations that are ready. None starts its step before the count reaches
        // statii, which brings the writes as close together as possible.
        std::atomic<int> gata{0};
        std::vector<std::thread> fire;
        for (int s = 0; s < statii; ++s)
            fire.emplace_back([&, s] {
                // Qt finds connections by name and allows one to be used only in the thread that
                // created it, so each thread makes its own under its own name.
                const QString nume = QStringLiteral("statia%1").arg(s);
                {
                    // The inner block destroys the handle before removeDatabase, which expects
                    // that no handle to the connection is left.
                    QSqlDatabase db = srv_.deschide(cale_, nume);
                    // Counted even if the connection did not open, otherwise the other stations
                    // would wait for this one without end.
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
        // The threads use the locals of this function by reference, so it may not return before
        // they end.
        for (auto& f : fire) f.join();
    }
    // Reads the outcome on a fresh connection, opened after the race, so it sees what the stations
    // committed.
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
    // The counters are changed from several threads at once, hence atomic.
    std::atomic<int> scrise{0}, existente{0}, esecuri{0};
    toate([&](int s, QSqlDatabase db) {
        try {
            // The stations pay different invoices but all ask for number 1, so the number is the
            // one thing they can clash on.
            const ScriereIncasare r = modInregistrare::scrieIncasare(incasare(facturi_[s], 10, 1), db);
            if (r.stare == ScriereIncasare::Scris) ++scrise;
            if (r.stare == ScriereIncasare::NumarExistent) ++existente;
        } catch (const std::exception& e) {
            // An exception that left a thread's function would end the whole program, so it is
            // caught here and recorded as a failure.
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
        // One collection of 10 is in the database. A losing station that had left its amount on
        // its invoice would raise the sum.
        EXPECT_DOUBLE_EQ(bd::scalar(db, "select sum(incasat) from facturi").toDouble(), 10);
    });
}

// Here the numbers differ, 100 to 103, and the invoice is the same, so only what remains of it can
// stop a station.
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
    // Three receipts make 90; a fourth would make 120 on an invoice of 100, so it is refused
    // whichever station comes last.
    EXPECT_EQ(scrise.load(), 3);
    EXPECT_EQ(refuzate.load(), statii - 3);
    verifica([&](QSqlDatabase db) {
        EXPECT_DOUBLE_EQ(bd::scalar(db, "select incasat from facturi where id=?", {facturi_[0]}).toDouble(), 90);
        EXPECT_EQ(bd::scalar(db, "select count(*) from chitante").toInt(), 3);
        EXPECT_EQ(bd::scalar(db, "select count(*) from plati").toInt(), 3);
    });
}

// A payment of 30 and a receipt of 50 on one invoice of 100, registered at the same moment by two
// workstations, round after round: both fit, so both are stored, whichever locks the invoice first.
TEST_F(CursaChitante, PlataSiChitantaSimultanePeOFacturaAmandouaIntra) {
    // One race may happen to run in a harmless order, so it is repeated, with a new invoice for
    // each round.
    constexpr int runde = 40;
    QList<int> facturi;
    int op = 0;
    verifica([&](QSqlDatabase db) {
        // The id of the document type is looked up by its name, and the check that it is above 0
        // stops the test if there is none.
        op = bd::scalar(db, "select id from tipuridocplati where denumire='Ordin de plata'").toInt();
        for (int i = 0; i < runde; ++i) facturi.append(factura(firma_, client_, 100 + i, 1, db));
    });
    ASSERT_GT(op, 0);
    // Grows over all the rounds and is not reset: round 0 starts at 2 arrivals, round 1 at 4,
    // round k at 2 * (k + 1).
    std::atomic<int> sosiri{0};
    // Each thread writes only to its own slot, and the slots are read after the join, so they need
    // no lock.
    QList<ScriereIncasare::Stare> stari[2];
    QStringList erori[2];
    std::vector<std::thread> fire;
    for (int s = 0; s < 2; ++s)
        fire.emplace_back([&, s] {
            const QString nume = QStringLiteral("simultan%1").arg(s);
            {
                QSqlDatabase db = srv_.deschide(cale_, nume);
                for (int k = 0; k < runde; ++k) {
                    // both start each round together
                    ++sosiri;
                    while (sosiri.load() < 2 * (k + 1)) std::this_thread::yield();
                    if (!db.isOpen()) {
                        erori[s] << db.lastError().text();
                        // The station has already counted itself in for this round, so skipping
                        // the write does not leave the other one waiting.
                        continue;
                    }
                    Incasare i = incasare(facturi[k], s == 0 ? 30 : 50, k + 1);
                    // Station 0 turns its collection into a payment order without a receipt;
                    // station 1 keeps the receipt.
                    if (s == 0) {
                        i.cuChitanta = false;
                        i.document = op;
                        i.numarPlata = QStringLiteral("OP %1").arg(k);
                    }
                    try {
                        stari[s] << modInregistrare::scrieIncasare(i, db).stare;
                    } catch (const std::exception& e) {
                        erori[s] << QString::fromUtf8(e.what());
                    }
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(nume);
        });
    for (auto& f : fire) f.join();
    for (int s = 0; s < 2; ++s) {
        EXPECT_TRUE(erori[s].isEmpty()) << erori[s].join('\n').toStdString();
        // Compares the whole list, so a missing round fails as well as a round with another
        // outcome.
        EXPECT_EQ(stari[s], QList<ScriereIncasare::Stare>(runde, ScriereIncasare::Scris))
            << (s == 0 ? "the payment" : "the receipt");
    }
    verifica([&](QSqlDatabase db) {
        for (int k = 0; k < runde; ++k)
            EXPECT_DOUBLE_EQ(bd::scalar(db, "select incasat from facturi where id=?", {facturi[k]}).toDouble(), 80)
                << k;
        // A receipt brings a payment of its own, so a round leaves two payments and one receipt.
        EXPECT_EQ(bd::scalar(db, "select count(*) from plati").toInt(), 2 * runde);
        EXPECT_EQ(bd::scalar(db, "select count(*) from chitante").toInt(), runde);
    });
    // what every collection leaves true, read on the program's connection to the same database
    ASSERT_NO_FATAL_FAILURE(deschideConexiuneaProgramului());
    EXPECT_TRUE(Invarianti().verifica());
    modBazaDate::inchideConexiune();
}

// Four workstations send the same payment order at the same moment, each putting it on an invoice of its own of the
// one client, round after round: each round exactly one is stored and the others find it stored (asked, "Nu").
TEST_F(CursaChitante, AceeasiPlataDinPatruStatiiEsteStocataOData) {
    // Ten rounds of 10 make 100, the value of one invoice, so the payment still fits even if the
    // same station wins each round.
    constexpr int runde = 10;
    int op = 0;
    verifica([&](QSqlDatabase db) {
        op = bd::scalar(db, "select id from tipuridocplati where denumire='Ordin de plata'").toInt();
    });
    ASSERT_GT(op, 0);
    for (int k = 0; k < runde; ++k) {
        SCOPED_TRACE(testing::Message() << "round " << k);
        // New counters in each round, since exactly one station has to win every time and not just
        // on the whole.
        std::atomic<int> scrise{0}, gasite{0};
        toate([&](int s, QSqlDatabase db) {
            // The receipt number is 0 because the next line turns the receipt off.
            Incasare i = incasare(facturi_[s], 10, 0);
            i.cuChitanta = false;
            i.document = op;
            // The number is the same for the four stations within a round and changes with the
            // round, so a payment of an earlier round is not taken for this one.
            i.numarPlata = QStringLiteral("OPC %1").arg(k);
            i.cheie = QUuid::createUuid().toString(QUuid::WithoutBraces);  // journalled, as every window's
            // What the payment says, the same at the four stations. Their keys are new and their
            // invoices differ, so the duplicate has to be recognised by this content.
            modChitante::ContinutIncasare c;
            c.idFurnizor = firma_;
            c.tipPlata = op;
            c.numar = i.numarPlata;
            c.data = i.data;
            c.suma = 10;
            c.idMoneda = i.idMoneda;
            c.platitori = {client_};
            // Has to come before the write, which then finds the payment already stored and
            // answers Dublura.
            modChitante::identifica(i, c);
            try {
                const ScriereIncasare::Stare r = modInregistrare::scrieIncasare(i, db).stare;
                // The comparison adds 1 or 0, so each station raises at most one of the two
                // counters.
                scrise += r == ScriereIncasare::Scris;
                gasite += r == ScriereIncasare::Dublura;
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
        });
        EXPECT_EQ(scrise.load(), 1);
        EXPECT_EQ(gasite.load(), statii - 1);
    }
    verifica([&](QSqlDatabase db) {
        EXPECT_EQ(bd::scalar(db, "select count(*) from plati").toInt(), runde);
        // The sum runs over the four invoices because it is not known which station won which
        // round.
        EXPECT_DOUBLE_EQ(bd::scalar(db, "select sum(incasat) from facturi").toDouble(), 10 * runde);
    });
}

// Two payments windows on the test Firebird server, each workstation with its own connection, go for
// the same client's payments.
class CursaBlocarePlati : public ServerBazaTest {
protected:
    void SetUp() override {
        ServerBazaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // A fatal failure inside the helper would return only from the helper; the macro ends
        // SetUp as well.
        ASSERT_NO_FATAL_FAILURE(deschideConexiuneaProgramului());
        firma_ = int(bd::insereaza(
            "insert into furnizori(denumire,seriefacturi,seriechitante,platitortva) values('Alfa','AB','ABC',1) "
            "returning id"));
        client_ = int(
            bd::insereaza("insert into clienti(denumire,idfurnizor) values('Client Unu',?) returning id", {firma_}));
        const int ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        for (int i = 1; i <= 2; ++i) factura(firma_, client_, i, ron);
        // The two users are needed because a lock row stores the id of its holder, and the refusal
        // gives the holder's name.
        ana_ =
            int(bd::insereaza("insert into utilizatori(id,numeutilizator,parola) "
                              "values(gen_id(GEN_UTILIZATORI_ID,1),'ana','') returning id"));
        ion_ =
            int(bd::insereaza("insert into utilizatori(id,numeutilizator,parola) "
                              "values(gen_id(GEN_UTILIZATORI_ID,1),'ion','') returning id"));
        sesiune().seteazaFirma(Sesiune::Firma{firma_, QStringLiteral("Alfa"), true, false});
        sesiune().seteazaMonedaCurenta(ron, 1.0);
        // Workstation A locks on this second connection, while window B stays on the program's
        // own.
        statiaA_ = srv_.deschide(cale_, QStringLiteral("statiaA"));
        ASSERT_TRUE(statiaA_.isOpen()) << statiaA_.lastError().text().toStdString();
    }
    void TearDown() override {
        sesiune().seteazaUtilizator({});
        sesiune().golesteFirma();
        // The handle is valid only if SetUp got as far as opening it, and TearDown runs after a
        // failed SetUp too.
        if (statiaA_.isValid()) {
            statiaA_.close();
            // Replacing the handle with an empty one releases the connection, so that it can be
            // removed by name.
            statiaA_ = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("statiaA"));
        }
        modBazaDate::inchideConexiune();
        ServerBazaTest::TearDown();
    }
    // The session is shared by both windows of the test, so the user has to be set just before the
    // window that is to act for him.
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
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the test emits it itself.
        emit f.cmbClient->activated(i);
    }
    // Counts the rows that hold this client for payments: 1 while a window has him, 0 after it
    // lets go.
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
    // Set before the client is chosen, because the choice is what takes the lock.
    a->seteazaConexiuneBlocare(statiaA_);
    alege(*a);
    ASSERT_EQ(a->idClientBlocat(), client_);
    utilizator(ion_, "ion");
    frmPlati b;
    // Emptied so that the text checked next comes from window B.
    raspunsuri->afisate.clear();
    alege(b);
    EXPECT_EQ(raspunsuri->ultimulText(), refuz("ana"));
    // 0 means that the window holds no client.
    EXPECT_EQ(b.idClientBlocat(), 0);
    EXPECT_FALSE(b.emptyTable()) << "the refused client stays listed";
    EXPECT_EQ(randuri(client_), 1) << "no row for the refused workstation";
    // A closes: B takes the client on leaving the box again
    a.reset();
    EXPECT_EQ(randuri(client_), 0);
    raspunsuri->afisate.clear();
    // Leaving the box tries the lock again for the client still selected, so he does not have to
    // be chosen a second time.
    b.cmbClient_Validate();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(b.idClientBlocat(), client_);
    // The row now names ion, so B has a lock of its own and has not inherited A's.
    EXPECT_EQ(bd::scalar("select idutilizator from blocari where idoperand=?", {client_}).toInt(), ion_);
}

TEST_F(CursaBlocarePlati, OFereastraIntarziataDeRandulNeconfirmatAlAlteiStatii) {
    // A's first row is written in a transaction not yet committed when B's window takes the client
    std::atomic<bool> scris{false};
    // The thread works on its own copies and does not touch the fixture's members while the main
    // thread uses them.
    const ServerTest srv = srv_;
    const QString cale = cale_;
    const int ana = ana_, client = client_;
    std::thread a([&] {
        {
            QSqlDatabase db = srv.deschide(cale, QStringLiteral("firA"));
            // A second connection does the watching, since the first one must keep its transaction
            // open. Firebird's monitoring tables show one snapshot per transaction, so each poll
            // has to run in a new one.
            QSqlDatabase monitor = srv.deschide(cale, QStringLiteral("firAmonitor"));
            if (db.isOpen() && monitor.isOpen() && db.transaction()) {
                QSqlQuery q(db);
                // The server's id of this connection, used below to leave its own statements out
                // of the count.
                q.exec("select current_connection from rdb$database");
                const QVariant statiaA = q.next() ? q.value(0) : QVariant();
                q.prepare(
                    "insert into blocari(id,idutilizator,idoperand,data,idoperatie,preluare) "
                    "values(gen_id(gen_blocari_id,1),?,?,cast('NOW' as timestamp),?,1)");
                q.addBindValue(ana);
                q.addBindValue(client);
                q.addBindValue(int(CodOperatieBlocare::PlatiClient));
                q.exec();
                // Set once the row is inserted and not yet committed; the main thread waits for
                // this before it opens B's window.
                scris = true;
                // committed once B's insert waits on this row (the server's monitoring shows it running),
                // or after two seconds
                QElapsedTimer asteptare;
                asteptare.start();
                // Looks every 5 ms for the other station's waiting insert and commits as soon as
                // it appears. The 60 seconds are an upper limit, so a wait that does not come
                // cannot hang the test.
                while (asteptare.elapsed() < 60000) {  // a watchdog: it ends once the other station waits
                    QSqlQuery m(monitor);
                    // A state other than 0 marks a statement that is not idle. The monitor's own
                    // query contains the searched text, so its connection is excluded along with
                    // the one that holds the row.
                    m.prepare(
                        "select count(*) from mon$statements s where s.mon$state<>0 and s.mon$attachment_id not in "
                        "(?, current_connection) and s.mon$sql_text containing 'insert into blocari'");
                    m.addBindValue(statiaA);
                    if (m.exec() && m.next() && m.value(0).toInt() > 0) break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                // Ends B's wait: ana's row is now definitive, and B has to refuse the client with
                // her name.
                db.commit();
            }
            // Also set when a connection or the transaction failed, otherwise the main thread
            // would wait for it without end.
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
    // Returns only after the thread commits, since B's insert waits on the uncommitted row.
    alege(b);
    a.join();
    EXPECT_EQ(raspunsuri->ultimulText(), refuz("ana"));
    EXPECT_EQ(b.idClientBlocat(), 0);
    // One row remains, ana's. B's delayed attempt leaves none behind.
    EXPECT_EQ(randuri(client_), 1);
}

namespace {
// The scripted answers, and at the first question whose text starts with `intrebare` the other
// workstation's step runs (while this one's question is open).
struct RaspunsCuPas : mesaje::RaspunsScriptat {
    QString intrebare;
    std::function<void()> pas;
    mesaje::Raspuns raspunde(const mesaje::Mesaj& m) override {
        // The step is taken out of pas before it runs, so it happens once even if the same
        // question is asked again.
        if (pas && m.text.startsWith(intrebare)) std::exchange(pas, {})();
        // The answer is given after the step, so the other station's change is already done when
        // this one continues.
        return mesaje::RaspunsScriptat::raspunde(m);
    }
};
}  // namespace

// The collections' writers on the test Firebird server: this workstation (the program's connection) and a
// second one (StatieSecundara) that acts while this one's question is open.
class CursaScriereIncasari : public ServerBazaTest {
protected:
    void SetUp() override {
        ServerBazaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(deschideConexiuneaProgramului());
        firma_ = randuri::firma(QStringLiteral("Alfa"));
        randuri::serie(firma_, QStringLiteral("ABC"), CodTipSerie::Chitante);
        client_ = randuri::client(QStringLiteral("Client Unu"), firma_);
        ron_ = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        for (int i = 1; i <= 2; ++i) facturi_.append(factura(firma_, client_, i, ron_));
        sesiune().seteazaFirma(Sesiune::Firma{firma_, QStringLiteral("Alfa"), true, false});
        sesiune().seteazaMonedaCurenta(ron_, 1.0);
        // A second connection to the same database, through which the other workstation writes.
        statia2_ = std::make_unique<StatieSecundara>();
        ASSERT_TRUE(statia2_->deschisa()) << statia2_->eroare().toStdString();
        raspunsuriPas_ = std::make_unique<RaspunsCuPas>();
    }
    void TearDown() override {
        raspunsuriPas_.reset();
        // The scripted answers of the base fixture are put back in place once the ones with a step
        // are gone.
        if (raspunsuri) mesaje::instaleazaRaspunzator(raspunsuri.get());
        // The second station is closed before the program's connection and before the base fixture
        // clears up.
        statia2_.reset();
        sesiune().golesteFirma();
        modBazaDate::inchideConexiune();
        ServerBazaTest::TearDown();
    }
    // The other workstation registers a receipt of `suma` on invoice `idFactura`.
    void chitantaPeStatia2(int idFactura, double suma, int numar) const {
        Incasare i;
        i.idFurnizor = firma_;
        i.data = QDate(2024, 3, 5);
        i.idMoneda = ron_;
        i.suma = suma;
        i.alocari = {{idFactura, suma}};
        i.serie = QStringLiteral("ABC");
        i.numarChitanta = numar;
        i.idClient = client_;
        i.reprezentand = QStringLiteral("contravaloarea facturii");
        i.faraDepasireRest = true;
        // Run from within a question, this must succeed, otherwise the conflict that the test is
        // about would not arise.
        ASSERT_EQ(modInregistrare::scrieIncasare(i, statia2_->db()).stare, ScriereIncasare::Scris);
    }
    static int numara(const char* sql) { return bd::scalar(sql).toInt(); }
    static double incasat(int id) { return bd::scalar("select incasat from facturi where id=?", {id}).toDouble(); }
    int firma_ = 0, client_ = 0, ron_ = 0;
    QList<int> facturi_;
    std::unique_ptr<StatieSecundara> statia2_;
    std::unique_ptr<RaspunsCuPas> raspunsuriPas_;
};

// A receipt window listed the invoice; the other workstation cancels it before the confirmation is answered.
TEST_F(CursaScriereIncasari, ChitantaPeFacturaAnulataIntreTimpEsteRefuzata) {
    // The row is filled in by hand with what a list would have shown before the cancellation: 100
    // to pay and 100 remaining.
    modGenerareChitanta::RandFactura f;
    f.serie = "AB";
    f.numar = 1;
    f.data = QDate(2024, 2, 3);
    f.client = "Client Unu";
    f.totalDePlata = f.rest = 100;
    f.id = facturi_[0];
    f.idClient = client_;
    f.idMoneda = ron_;
    modGenerareChitanta::Cerere c{firma_, {f}, 0, 1, QDate(2024, 3, 5), 100, {}};
    raspunsuriPas_->intrebare = "Confirmati inregistrarea chitantei";
    // Runs on the second connection while the confirmation is open, after the request was made and
    // before anything is written.
    raspunsuriPas_->pas = [&] { bd::executa(statia2_->db(), "update facturi set anulat=1 where id=?", {facturi_[0]}); };
    raspunsuriPas_->raspuns(mesaje::Yes);
    const auto r = modGenerareChitanta::genereaza(c);
    // The Yes does not help: the invoice is checked again when writing, and the caller is told to
    // reload its list.
    EXPECT_EQ(r.stare, modGenerareChitanta::Rezultat::Refuzat);
    EXPECT_TRUE(r.reincarcaLista);
    EXPECT_EQ(raspunsuriPas_->ultimulText(),
              "Factura cu seria AB nr 1 din 03/02/2024 este anulata! Nu se poate genera chitanta!");
    EXPECT_EQ(numara("select count(*) from chitante"), 0);
    EXPECT_EQ(numara("select count(*) from plati"), 0);
    EXPECT_EQ(incasat(facturi_[0]), 0);
}

// A payment's allocation is checked against what remains of its invoice when it is written: the other
// workstation's receipt of 30 written while this one confirms 100 refuses the whole payment.
TEST_F(CursaScriereIncasari, PlataPesteRestulLasatDeAltaStatieEsteRefuzataIntreaga) {
    modPlati::Cerere c;
    c.idFurnizor = firma_;
    // Takes a document type other than the receipt's, so the test does not depend on which id it
    // has.
    c.tip = modPlati::TipPlata{bd::scalar("select first 1 id from tipuridocplati where denumire<>'Chitanta'").toInt(),
                               "OP"};
    c.numar = "12";
    c.data = QDate(2024, 3, 5);
    c.suma = "150";
    c.idMoneda = ron_;
    c.idClient = client_;
    c.numeClient = "Client Unu";
    // The allocations are texts, as typed in a window, and 100 + 50 makes up the 150 of the
    // payment.
    c.randuri = {{facturi_[0], "AB", 1, client_, "100"}, {facturi_[1], "AB", 2, client_, "50"}};
    raspunsuriPas_->intrebare = "Ati operat urmatoarea incasare:";
    // The other station's 30 leaves 70 of the first invoice, less than the 100 allocated here.
    raspunsuriPas_->pas = [&] { chitantaPeStatia2(facturi_[0], 30, 1); };
    raspunsuriPas_->raspuns(mesaje::Yes);
    const modPlati::Rezultat r = modPlati::inregistreaza(c);
    EXPECT_EQ(r.stare, modPlati::Rezultat::Refuzat);
    EXPECT_TRUE(r.reincarca);
    EXPECT_EQ(raspunsuriPas_->ultimulText(),
              "Factura AB1 mai are de incasat doar 70.00!\r\nIncasarea nu a fost "
              "inregistrata. Verificati alocarile si incercati din nou.");
    EXPECT_EQ(numara("select count(*) from plati"), 1) << "only the other workstation's";
    EXPECT_EQ(incasat(facturi_[0]), 30);
    // The second allocation of 50 would have fitted, but the payment is written whole or not at
    // all.
    EXPECT_EQ(incasat(facturi_[1]), 0) << "nothing of the refused payment stays";
    EXPECT_TRUE(Invarianti().verifica());
    // the list read again, the same payment over what remains goes through
    c.suma = "120";
    c.randuri = {{facturi_[0], "AB", 1, client_, "70"}, {facturi_[1], "AB", 2, client_, "50"}};
    // The step was used up by the first question, so this time the confirmation is simply
    // answered. Number 12 can be used again because the refused payment stored nothing.
    raspunsuriPas_->raspuns(mesaje::Yes);
    EXPECT_EQ(modPlati::inregistreaza(c).stare, modPlati::Rezultat::Inregistrat);
    // 30 from the other station and 70 from this payment fill the invoice exactly.
    EXPECT_EQ(incasat(facturi_[0]), 100);
    EXPECT_EQ(incasat(facturi_[1]), 50);
    EXPECT_TRUE(Invarianti().verifica());
}

// The other workstation is cancelling the same payment (its transaction holds the invoice's row) when
// this one cancels it: this one is told in plain words, and its own transaction leaves nothing done.
TEST_F(CursaScriereIncasari, AnulareaConcurentaSpuneCeS_aIntamplat) {
    chitantaPeStatia2(facturi_[0], 40, 1);
    // The receipt above created the one payment in the database, so the largest id is the one to
    // cancel.
    const int idPlata = bd::scalar("select max(id) from plati").toInt();
    std::atomic<bool> tine{false};
    const ServerTest srv = srv_;
    const QString cale = cale_;
    const int factura = facturi_[0];
    std::thread alta([&] {
        {
            QSqlDatabase db = srv.deschide(cale, QStringLiteral("anulareB"));
            QSqlDatabase monitor = srv.deschide(cale, QStringLiteral("anulareBmonitor"));
            if (db.isOpen() && monitor.isOpen() && db.transaction()) {
                // Asks the server for the id of the connection that will hold the row, so the
                // monitor can leave it out.
                QSqlQuery eu(db);
                const QVariant statia =
                    eu.exec("select current_connection from rdb$database") && eu.next() ? eu.value(0) : QVariant(0);
                QSqlQuery q(db);
                // Takes back the 40 as a cancellation would, and keeps the invoice's row locked
                // until the commit.
                q.prepare("update facturi set incasat=incasat-40 where id=?");
                q.addBindValue(factura);
                q.exec();
                tine = true;
                // committed once this workstation's update waits on the row, or after five seconds
                QElapsedTimer asteptare;
                asteptare.start();
                // Ends as soon as this workstation's update is seen waiting on the row; 60 seconds
                // are the upper limit.
                while (asteptare.elapsed() < 60000) {  // a watchdog: it ends once the other station waits
                    // neither the monitor's own query (its text names the statement) nor this station's update
                    QSqlQuery m(monitor);
                    // Counts active statements of other connections with this text. The words must
                    // follow the update that the cancellation runs: if its text changed, the loop
                    // would last until its limit.
                    m.prepare(
                        "select count(*) from mon$statements s where s.mon$state<>0 and s.mon$attachment_id not in "
                        "(?, current_connection) and s.mon$sql_text containing 'update facturi set incasat=incasat'");
                    m.addBindValue(statia);
                    if (m.exec() && m.next() && m.value(0).toInt() > 0) break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                // The waiting update now meets a row changed since its transaction began, which
                // the server reports as a conflict.
                db.commit();
            }
            tine = true;
            monitor.close();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("anulareBmonitor"));
        QSqlDatabase::removeDatabase(QStringLiteral("anulareB"));
    });
    while (!tine) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Starts as true so that the check after the join fails unless anuleazaPlata itself returned
    // false.
    bool anulata = true;
    try {
        anulata = modPlati::anuleazaPlata(idPlata);
    } catch (const std::exception& e) {
        // Caught so that the test still gets to the join: destroying a thread that was not joined
        // ends the program.
        ADD_FAILURE() << "the engine's error reached the caller: " << e.what();
    }
    alta.join();
    EXPECT_FALSE(anulata);
    EXPECT_EQ(raspunsuriPas_->ultimulText(), modInregistrare::mesajSchimbat);
    // The operator gets the program's own sentence and not the engine's wording of the conflict.
    EXPECT_FALSE(raspunsuriPas_->ultimulText().contains("deadlock"));
    EXPECT_EQ(numara("select count(*) from plati"), 1) << "the payment stays whole";
    EXPECT_EQ(numara("select count(*) from platifacturi"), 1);
    EXPECT_EQ(numara("select count(*) from chitante"), 1);
    // 40 - 40 = 0, once. A second subtraction by this station would have given -40.
    EXPECT_EQ(incasat(facturi_[0]), 0) << "only the other workstation's change";
}

// An order's invoices are held by their client's lock, as the client's own list is.
TEST_F(CursaBlocarePlati, ComandaIaBlocareaClientului) {
    // Puts the client's two invoices on order 77, so the order and the client lead to the same
    // rows.
    bd::executa("update facturi set idimport=77 where idclient=?", {client_});
    utilizator(ana_, "ana");
    auto a = std::make_unique<frmPlati>();
    a->seteazaConexiuneBlocare(statiaA_);
    // Setting the text is enough to list the order's invoices and take the lock, with no other
    // event.
    a->txtIDComanda->setText("77");
    ASSERT_FALSE(a->emptyTable());
    EXPECT_EQ(a->idClientBlocat(), client_);
    EXPECT_EQ(randuri(client_), 1);
    utilizator(ion_, "ion");
    frmPlati b;
    raspunsuri->afisate.clear();
    b.txtIDComanda->setText("77");
    EXPECT_EQ(raspunsuri->ultimulText(), refuz("ana"));
    // The same client is asked for through the order, so the lock of A's window stops B here too.
    EXPECT_EQ(b.idClientBlocat(), 0);
    // B's registration on that order is refused while A holds the client
    b.cmbDocument->setCurrentIndex(b.cmbDocument->findText("Chitanta") == 0 ? 1 : 0);
    b.txtNumar->setText("5");
    b.txtSuma->setText("100");
    // Allocates the full 100 to the first row through the cell editor, as an operator would, so
    // the amount and the allocation agree and only the lock can refuse the payment.
    b.deschideEditor(0);
    b.txtEdit->setText("100");
    ASSERT_TRUE(b.txtEdit_Enter());
    // Queued so that a confirmation, if one is asked, does not stop the payment in place of the
    // lock.
    raspunsuri->raspuns(mesaje::Yes);
    b.cmdInregistreaza_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), refuz("ana"));
    EXPECT_EQ(bd::scalar("select count(*) from plati").toInt(), 0);
    a.reset();
    // Once A is closed no row is left, so B's refused attempts did not leave a lock of their own.
    EXPECT_EQ(randuri(client_), 0);
}

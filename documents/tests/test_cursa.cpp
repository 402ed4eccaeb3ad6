/*
 * Registration is tried here under two strains: several writers at once on one database, and a
 * writer that dies midway. The first test gives each thread its own named connection and lets the
 * stored rows decide the outcome. The second starts this same test program as a child process,
 * which gets its database path through an environment variable and reports progress on its
 * standard output. The parent waits for that output before it kills the child, then opens each
 * database again and compares its rows and stock with what was there before the children ran.
 */
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlError>
#include <QThread>
#include <atomic>
#include <thread>
#include "core/bazadate.h"
#include "core/instalare.h"
#include "documents/tests/facturaservicii.h"
#include "documents/tests/fixtura_documente.h"

using namespace modInregistrare;

// Four workstations on the test Firebird server register 10 invoices each in one series, each
// taking the next number as the editor proposes it: every document is stored once, under its own number.
class CursaNumere : public ServerBazaTest {
protected:
    void SetUp() override {
        ServerBazaTest::SetUp();
        // An ASSERT or a skip in the base SetUp returns from that function only, so it is checked
        // here before the server is used.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(srv_.pregateste(cale_, [&](QSqlDatabase& db) {
            firma_ = int(bd::insereaza(
                db, "insert into furnizori(denumire,seriefacturi,platitortva) values('Alfa','AB',1) returning id"));
            client_ = int(bd::insereaza(db, "insert into clienti(denumire,idfurnizor) values('Client',?) returning id",
                                        {firma_}));
        }));
    }
    int firma_ = 0, client_ = 0;
};

TEST_F(CursaNumere, PatruStatiiAcelasiNumarFiecareDocumentOData) {
    // constexpr lets the thread lambda use documente without capturing it.
    constexpr int statii = 4, documente = 10;
    std::atomic<int> esecuri{0}, refuzuri{0}, reincercari{0};
    std::vector<std::thread> fire;
    for (int s = 0; s < statii; ++s) {
        fire.emplace_back([&, s] {
            // Qt allows a connection to be used only by the thread that opened it, and finds it by
            // name, so each station has a name of its own.
            const QString nume = QStringLiteral("statia%1").arg(s);
            {
                // The handle lives in an inner block: it must be gone before removeDatabase below,
                // or Qt warns that the connection is still in use.
                QSqlDatabase db = srv_.deschide(cale_, nume);
                if (!db.isOpen()) {
                    ++esecuri;
                } else {
                    DocumentCompus d = facturaServicii(firma_, client_, QDate(2024, 3, 10));
                    for (int i = 0; i < documente; ++i) {
                        // Repeats one invoice until it is stored. If two stations both read 7 as
                        // the highest number, both propose 8; the one refused reads again, finds 8
                        // and proposes 9.
                        for (;;) {
                            try {
                                // the proposal the editor makes: one above the highest stored number
                                d.numar = (bd::scalar(db,
                                                      "select coalesce(max(numar),0)+1 from facturi "
                                                      "where idfurnizor=? and serie='AB' and "
                                                      "tip<>3 and tip<5",
                                                      {firma_})
                                               .toInt());
                                const Scriere r = scrieDocument(d, faraDelegat(), db);
                                // Counts only the attempts beyond the first: an invoice stored at
                                // once adds 0, one that took three attempts adds 2.
                                reincercari += r.incercari - 1;
                                if (r.stare == Scriere::Scris) break;
                                ++refuzuri;  // "Exista factura cu numarul ...": the next number is proposed
                            } catch (const std::exception& e) {
                                // The exception has to stop here, as one leaving a thread's
                                // function ends the whole program. This invoice is given up and
                                // the station goes on with the next.
                                ADD_FAILURE() << e.what();
                                ++esecuri;
                                break;
                            }
                        }
                    }
                    db.close();
                }
            }
            QSqlDatabase::removeDatabase(nume);
        });
    }
    // The threads hold references to the locals above, so all are joined before the counters are
    // read.
    for (auto& f : fire) f.join();
    EXPECT_EQ(esecuri.load(), 0) << "no registration fails because another one ran at the same moment";

    QSqlDatabase db = srv_.deschide(cale_, QStringLiteral("verificare"));
    ASSERT_TRUE(db.isOpen());
    // Numbers start at 1, so 40 rows, 40 distinct numbers and a highest of 40 together mean
    // exactly 1 to 40, with no gap. A number stored twice would leave at most 39 distinct.
    EXPECT_EQ(bd::scalar(db, "select count(*) from facturi").toInt(), statii * documente);
    EXPECT_EQ(bd::scalar(db, "select count(distinct numar) from facturi").toInt(), statii * documente);
    EXPECT_EQ(bd::scalar(db, "select max(numar) from facturi").toInt(), statii * documente);
    EXPECT_EQ(bd::scalar(db, "select count(*) from facturiproduse").toInt(), statii * documente)
        << "every document has its line";
    // How often stations collide depends on timing, so these two counts are only recorded in the
    // test report, not checked.
    RecordProperty("refuzuri", refuzuri.load());
    RecordProperty("reincercari", reincercari.load());
    db.close();
    // Lets go of the last handle, as removeDatabase needs.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("verificare"));
}

// ---- A registration killed at any point ----

namespace {
const char* envCopil = "TARVELO_INREGISTRARE_COPIL";

// Three goods lines from several lots and a service.
DocumentCompus facturaCuStoc(int firma, int client, int gestiune, int p1, int p2) {
    // The service line is already in the document and stays first; with the three goods lines
    // below it makes the four lines the kill test expects.
    DocumentCompus d = facturaServicii(firma, client, QDate(2024, 3, 10));
    d.idGestiune = gestiune;
    d.gestiuneActiva = true;
    auto marfa = [](int id, const char* nume, double cantitate, double pret) {
        compus::Linie l;
        l.produs = QString::fromLatin1(nume);
        l.idProdus = id;
        l.tipProdus = CodTipProdus::Marfa;
        l.cantitate = cantitate;
        l.pret = pret;
        l.valoare = cantitate * pret;
        l.cotaTva = 19;
        // For 2 pieces at 10 the value is 20 and the tax at 19% is 3.80.
        l.tva = modGeneral::rotunjeste(cantitate * pret * 0.19, 2);
        return l;
    };
    d.linii.append(marfa(p1, "Surub", 2, 10));
    d.linii.append(marfa(p2, "Piulita", 1, 5));
    // Surub comes a second time on purpose: its two lines take 2 + 1 = 3 pieces, the sum checked
    // for each document after the kills.
    d.linii.append(marfa(p1, "Surub", 1, 10));
    return d;
}
}  // namespace

// The child: registers invoices on the database it is given until it is killed (disabled: only the kill test
// runs it, so that an ordinary run does not count it as skipped).
TEST(InregistrareCopil, DISABLED_InregistreazaPanaEOprit) {
    const QString cale = qEnvironmentVariable(envCopil);
    if (cale.isEmpty()) GTEST_SKIP() << "run by the kill test only";
    // The shared connection is set up by hand, since the queries and scrieDocument below are
    // called without one.
    QSqlDatabase db = bd::conexiune();
    db.setDatabaseName(cale);
    db.setUserName(QStringLiteral("SYSDBA"));
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    bd::Interogare q(
        "select first 1 f.id as firma, c.id as client, g.id as gestiune from furnizori f, clienti c, gestiuni g");
    ASSERT_TRUE(q.next());
    const int p1 = bd::scalar("select id from produse where denumire='Surub'").toInt();
    const int p2 = bd::scalar("select id from produse where denumire='Piulita'").toInt();
    DocumentCompus d =
        facturaCuStoc(int(q.intreg("firma")), int(q.intreg("client")), int(q.intreg("gestiune")), p1, p2);
    // A child started after a killed one goes on from the highest number stored. Nobody else
    // writes to this database meanwhile, so counting up in memory is enough.
    int numar = bd::scalar("select coalesce(max(numar),0) from facturi").toInt();
    fputs("gata\n", stdout);
    // Output to a pipe is held in a buffer; without the flush the parent would not see it in time.
    fflush(stdout);
    for (;;) {
        d.numar = (++numar);
        // Running out of stock is a normal exit, which the parent reports as a failure, so the
        // lots must outlast all the rounds on one database.
        if (scrieDocument(d, faraDelegat()).stare == Scriere::StocInsuficient) break;
        fputs("nr \n", stdout);  // one more stored
        fflush(stdout);
    }
}

class OprireBrusca : public DocumenteTest {};

// Children are killed at random moments of their registrations, four times on each of three databases
// alike; the three run side by side, each child on its own database, so the rounds cost the start of
// four children, not twelve. Every database, reopened, holds whole documents and its stock adds up.
TEST_F(OprireBrusca, NiciunDocumentPeJumatateStoculConsecvent) {
    for (int i = 0; i < 30; ++i) catalogtest::lot(surub, gestiune, 50, 8, 10 + i % 3, QDate(2024, 1, 1).addDays(i));
    catalogtest::lot(piulita, gestiune, 1000, 1, 2, QDate(2024, 1, 5));
    // Stock left plus stock taken by documents, on whichever database is open. Registering moves
    // pieces from one sum to the other: 100 + 0 becomes 97 + 3, still 100. Rounding to 6 decimals
    // removes the noise of adding doubles.
    const auto stocInitial = [&](int produs) {
        return modGeneral::rotunjeste(
            bd::scalar("select coalesce(sum(cantitate),0) from stoc where idprodus=?", {produs}).toDouble() +
                bd::scalar("select coalesce(sum(cantitate),0) from facturiprodusestoc where idprodus=?", {produs})
                    .toDouble(),
            6);
    };
    const double initialSurub = stocInitial(surub), initialPiulita = stocInitial(piulita);
    // The database is copied as a plain file, so nothing may still have it open or hold unwritten
    // pages.
    ASSERT_TRUE(modBazaDate::inchideConexiune());
    constexpr int baze = 3, runde = 4;
    QStringList cai{cale("date.fdb")};
    for (int b = 1; b < baze; ++b) {
        cai.append(cale(QStringLiteral("date%1.fdb").arg(b)));
        ASSERT_TRUE(QFile::copy(cai[0], cai[b]));
    }

    std::atomic<int> omorate{0};
    std::vector<std::thread> benzi;
    for (int b = 0; b < baze; ++b)
        benzi.emplace_back([&, b] {
            // A fixed seed for each lane makes the delays the same on every run, though not the
            // point a registration has reached.
            QRandomGenerator aleator(22 + b);
            for (int runda = 0; runda < runde; ++runda) {
                QProcess copil;
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QString::fromLatin1(envCopil), cai[b]);
                copil.setProcessEnvironment(env);
                copil.setProcessChannelMode(QProcess::MergedChannels);
                copil.start(QCoreApplication::applicationFilePath(),
                            {QStringLiteral("--gtest_filter=InregistrareCopil.*"),
                             QStringLiteral("--gtest_also_run_disabled_tests")});
                if (!copil.waitForStarted(5000)) {
                    ADD_FAILURE() << "the child did not start";
                    // Ends this lane with its remaining rounds; the other lanes go on.
                    return;
                }
                // killed at a random moment once its registrations run (the first one loads the metadata)
                QByteArray iesire;
                QElapsedTimer ceas;
                ceas.start();
                // Output is gathered across reads, as the marker may arrive in pieces. The wait
                // also ends if the child exits or after 20 seconds.
                while (!iesire.contains("nr ") && copil.state() == QProcess::Running && ceas.elapsed() < 20000) {
                    copil.waitForReadyRead(50);
                    iesire += copil.readAll();
                }
                // a registration takes some milliseconds: any moment of the next few is a random phase of one
                QThread::msleep(aleator.bounded(0, 40));
                if (copil.state() == QProcess::Running) {
                    copil.kill();  // SIGKILL
                    ++omorate;
                }
                copil.waitForFinished(5000);
                // A killed process reports CrashExit; NormalExit means that the child stopped by
                // itself.
                if (copil.exitStatus() == QProcess::NormalExit)
                    ADD_FAILURE() << "the child ended on its own: " << copil.readAll().toStdString();
            }
        });
    for (auto& f : benzi) f.join();
    // Twelve kills are possible, three databases by four rounds; at least nine must have found the
    // child still running.
    EXPECT_GT(omorate.load(), 8);

    for (const QString& caleBd : cai) {
        SCOPED_TRACE(caleBd.toStdString());
        modBazaDate::inchideConexiune();
        ASSERT_TRUE(modBazaDate::deschideConexiune(
            QString(instalare::conexiuneImplicita).replace(QStringLiteral("DBNAME=date.fdb"), "DBNAME=" + caleBd)));
        const int facturi = randuri::numara("select count(*) from facturi");
        EXPECT_GT(facturi, 0) << "the children registered before they died";
        EXPECT_EQ(randuri::numara("select count(*) from facturi f where (select count(*) from facturiproduse p where "
                                  "p.idfactura=f.id)<>4"),
                  0)
            << "every stored document has all its lines";
        EXPECT_EQ(
            randuri::numara(
                "select count(*) from facturi f where abs(f.totalvaloare-(select sum(round(p.cantitate*p.pret,2)) "
                "from facturiproduse p where p.idfactura=f.id))>0.001"),
            0);
        EXPECT_EQ(randuri::numara(
                      "select count(*) from facturi f where (select sum(s.cantitate) from facturiprodusestoc s where "
                      "s.idfactura=f.id and s.idprodus=?)<>3",
                      {surub}),
                  0)
            << "every document has its lots";
        // The opposite direction: no line, and below no lot taken, may be left without its
        // document.
        EXPECT_EQ(randuri::numara("select count(*) from facturiproduse p where not exists (select 1 from facturi f "
                                  "where f.id=p.idfactura)"),
                  0);
        EXPECT_EQ(randuri::numara("select count(*) from facturiprodusestoc p where not exists (select 1 from facturi f "
                                  "where f.id=p.idfactura)"),
                  0);
        EXPECT_DOUBLE_EQ(stocInitial(surub), initialSurub) << "stock left + stock taken = stock there was";
        EXPECT_DOUBLE_EQ(stocInitial(piulita), initialPiulita);
        // The sums above would still balance if one lot went below zero, so the lots are checked
        // one by one.
        EXPECT_EQ(randuri::numara("select count(*) from stoc where cantitate<0"), 0);
    }
}

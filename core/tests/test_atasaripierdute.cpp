#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <functional>
#include <memory>
#include "core/atasaripierdute.h"
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/observatorbd.h"
#include "core/scrierelimitata.h"
#include "testsupport/mediutest.h"
#include "testsupport/mutatii.h"
#include "testsupport/releucommit.h"
#include "testsupport/serverprivat.h"

// The attachments the program's connection lost its link to (the server keeps them, and their transactions): the desk
// ends only its own, matched by id, process and start, also after a new start of the program; it tells a write cut
// at its bound held by them apart from one held by another operation; a refused end is logged once.

namespace {
const QString admin = QStringLiteral("administrator");
}  // namespace

// The file two processes of one program folder share: each change reads it again under the lock, so another's entry
// written meanwhile is kept, never dropped nor taken as this one's to remove; an entry ended goes, and with none
// left the file goes.
class FisierAtasari : public MediuTest {};

TEST_F(FisierAtasari, AleAltuiProcesRamanInFisier) {
    using bd::InfoAtasare;
    const InfoAtasare aici{7, 100, QStringLiteral("2026-01-02 03:04:05.0006"), QByteArray("baza\x01")};
    const InfoAtasare alta{7, 200, QStringLiteral("2026-01-02 03:04:05.0006"), QByteArray("baza\x01")};
    bd::atasaripierdute::adauga(aici);
    // the other process, writing its own entry as this one does (read, add, write whole)
    QFile f(bd::atasaripierdute::fisier());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray continut = f.readAll();
    f.close();
    continut += "7\t200\t" + alta.inceput.toUtf8().toPercentEncoding() + '\t' + alta.baza.toHex() + '\n';
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(continut);
    f.close();

    EXPECT_EQ(bd::atasaripierdute::toate(), (QList<InfoAtasare>{aici, alta}));
    // this process notes another of its own: the other's entry stays
    const InfoAtasare aDoua{8, 100, QStringLiteral("2026-01-02 03:04:06.0001"), QByteArray("baza\x01")};
    bd::atasaripierdute::adauga(aDoua);
    bd::atasaripierdute::uitaInMemorie();
    EXPECT_EQ(bd::atasaripierdute::toate(), (QList<InfoAtasare>{aici, alta, aDoua})) << "a new start reads all";
    bd::atasaripierdute::scoate(aDoua);
    bd::atasaripierdute::scoate(aici);
    EXPECT_EQ(bd::atasaripierdute::toate(), QList<InfoAtasare>{alta});
    bd::atasaripierdute::scoate(alta);
    EXPECT_TRUE(bd::atasaripierdute::toate().isEmpty());
    EXPECT_FALSE(QFile::exists(bd::atasaripierdute::fisier()));
}

namespace {
bd::InfoAtasare atasare(qint64 id) {
    return {id, 100 + id, QStringLiteral("2026-01-02 03:04:05.%1").arg(id, 4, 10, QLatin1Char('0')),
            QByteArray("baza\x01")};
}
QByteArray linie(const bd::InfoAtasare& a) {
    return QByteArray::number(a.id) + '\t' + QByteArray::number(a.proces) + '\t' +
           a.inceput.toUtf8().toPercentEncoding() + '\t' + a.baza.toHex() + '\n';
}
QByteArray continut(const QString& cale) {
    QFile f(cale);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// The lines of error.log written by the file of lost attachments.
QList<QByteArray> jurnalFisier() {
    QList<QByteArray> r;
    for (const QByteArray& l : continut(QDir(folderprogram::cale()).filePath(QStringLiteral("error.log"))).split('\n'))
        if (l.contains("\tatasari pierdute\t")) r << l;
    return r;
}
}  // namespace

// What the file cannot take (a FIFO or a folder at its name, a folder at its lock's name) is kept in memory and
// written with the next change that succeeds, with what was ended meanwhile left out; the failure is logged once,
// in the operator's words, however many changes fail, and once again after a change was written. A FIFO is never
// waited on nor written over.
TEST_F(FisierAtasari, CeNuSeScrieSePastreazaPanaLaUrmatoareaScriere) {
    using bd::InfoAtasare;
    namespace ap = bd::atasaripierdute;
    const QByteArray fisier = QFile::encodeName(ap::fisier()), blocare = fisier + ".blocare";
    struct Caz {
        const char* nume;
        QByteArray cale;
        std::function<bool(const QByteArray&)> pune;
        const char* motiv;
    };
    const QList<Caz> cazuri{
        {"FIFO at the file", fisier, [](const QByteArray& c) { return ::mkfifo(c.constData(), 0600) == 0; },
         "nu este un fisier obisnuit"},
        {"folder at the file", fisier, [](const QByteArray& c) { return ::mkdir(c.constData(), 0700) == 0; },
         "nu este un fisier obisnuit"},
        {"folder at the lock", blocare, [](const QByteArray& c) { return ::mkdir(c.constData(), 0700) == 0; },
         "in locul lui este un folder"},
    };
    qint64 id = 0;
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        ap::uitaInMemorie();
        ::unlink(fisier.constData());
        const InfoAtasare scrisa = atasare(++id), pastrata = atasare(++id), incheiata = atasare(++id),
                          noua = atasare(++id);
        ap::adauga(scrisa);
        ASSERT_EQ(continut(ap::fisier()), linie(scrisa));
        ::unlink(c.cale.constData());
        ASSERT_TRUE(c.pune(c.cale));
        const qsizetype inainte = jurnalFisier().size();
        ap::adauga(pastrata);
        ap::adauga(incheiata);
        ap::scoate(incheiata);
        EXPECT_TRUE(ap::toate().contains(pastrata));
        EXPECT_FALSE(ap::toate().contains(incheiata));
        const QList<QByteArray> jurnal = jurnalFisier();
        ASSERT_EQ(jurnal.size(), inainte + 1) << "logged once";
        EXPECT_TRUE(jurnal.last().contains(c.motiv)) << jurnal.last().toStdString();
        EXPECT_TRUE(jurnal.last().contains("raman notate numai in aceasta rulare")) << jurnal.last().toStdString();
        if (c.cale == fisier) {
            EXPECT_FALSE(QFileInfo(ap::fisier()).isFile()) << "what stands at the name is never written over";
        } else {
            EXPECT_EQ(continut(ap::fisier()), linie(scrisa));
        }

        ::rmdir(c.cale.constData());
        ::unlink(c.cale.constData());
        ap::adauga(noua);
        // the file the FIFO or folder stood in for is gone, and the entry it held with it
        EXPECT_EQ(continut(ap::fisier()),
                  (c.cale == fisier ? QByteArray() : linie(scrisa)) + linie(pastrata) + linie(noua));

        // written since: the next failure is logged again
        ::unlink(blocare.constData());
        ASSERT_EQ(::mkdir(blocare.constData(), 0700), 0);
        ap::adauga(atasare(++id));
        ap::adauga(atasare(++id));
        EXPECT_EQ(jurnalFisier().size(), inainte + 2);
        ::rmdir(blocare.constData());
        ap::uitaInMemorie();
        EXPECT_TRUE(ap::toate().contains(pastrata)) << "a new start reads it";
    }
}

// The file is the program's own, but a disk or a hand may damage it: a line that does not read whole is left out,
// never the program, the lines that do are kept by the next write, and writing again changes nothing. A file past
// the limit is read to its last whole line, never to a line cut short.
TEST_F(FisierAtasari, FisierulStricatNuOpresteProgramul) {
    using bd::InfoAtasare;
    namespace ap = bd::atasaripierdute;
    const auto scrie = [](const QByteArray& b) {
        QFile f(ap::fisier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(b), b.size());
    };
    QByteArray mare;
    QList<InfoAtasare> scrise;
    for (qint64 i = 1; mare.size() < 100 * 1024; ++i) {
        InfoAtasare a = atasare(i);
        a.baza = QByteArray(300, char('a' + i % 26)) + QByteArray::number(i);
        scrise << a;
        mare += linie(a);
    }
    scrie(mare);
    const QList<InfoAtasare> citite = ap::toate();
    EXPECT_FALSE(citite.isEmpty());
    EXPECT_LT(citite.size(), scrise.size());
    for (const InfoAtasare& a : citite) EXPECT_TRUE(scrise.contains(a)) << "a line cut short: " << a.id;

    const QByteArray bun = linie(atasare(1)) + linie(atasare(2)) + linie(atasare(3));
    const QList<QByteArray> randuriBune = bun.split('\n');
    const InfoAtasare alta = atasare(99);
    mutatii::ruleaza({bun + bun}, 7, 2000, 2000, [&](const QByteArray& b, int) {
        scrie(b);
        ap::uitaInMemorie();
        for (const InfoAtasare& a : ap::toate()) {
            EXPECT_GT(a.id, 0);
            EXPECT_GT(a.proces, 0);
            EXPECT_FALSE(a.inceput.isEmpty());
            EXPECT_FALSE(a.baza.isEmpty());
        }
        ap::adauga(alta);
        const QByteArray scris = continut(ap::fisier());
        for (const QByteArray& r : b.split('\n')) {
            if (!r.isEmpty() && randuriBune.contains(r)) {
                EXPECT_TRUE(scris.contains(r + '\n')) << r.toStdString();
            }
        }
        ap::uitaInMemorie();
        ap::scoate(alta);
        ap::adauga(alta);
        ASSERT_EQ(continut(ap::fisier()), scris) << "read from: " << b.toHex().toStdString();
    });
}

// The program's connection to a server of the test's own through a relay that breaks its link while the server keeps
// its side; an administrator's connection straight to the server looks and acts on the server's side.
class AtasarePierdutaTest : public MediuTest {
protected:
    AtasarePierdutaTest() : srv_(true) {}
    void SetUp() override {
        MediuTest::SetUp();
        if (!ServerTest::dinMediu().disponibil()) TARVELO_FARA_SERVER("no test Firebird server (TARVELO_FB_HOST)");
        ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();
        releu_ = std::make_unique<ReleuCommit>(srv_.date().port.toInt());
        ASSERT_NE(releu_->port(), 0);
        cale_ = srv_.bazaNoua(QStringLiteral("pierdute"));
        ASSERT_FALSE(cale_.isEmpty());
        QSqlDatabase a = srv_.date().deschide(cale_, admin);
        ASSERT_TRUE(a.isOpen()) << a.lastError().text().toStdString();
    }
    void TearDown() override {
        EXPECT_TRUE(terminaActiunea());
        modBazaDate::inchideConexiune();
        if (QSqlDatabase::contains(admin)) bd::inchideConexiuneNoua(admin);
        releu_.reset();
        srv_.opreste();
        MediuTest::TearDown();
    }
    static QSqlDatabase adm() { return QSqlDatabase::database(admin, false); }

    // The program's connection through the relay, as `utilizator` (SYSDBA when empty).
    void deschide(const QString& utilizator = {}) {
        ServerTest prin = srv_.date();
        prin.port = QString::number(releu_->port());
        QString sir = prin.sirConexiune(cale_);
        if (!utilizator.isEmpty())
            sir.replace(QStringLiteral("UID=SYSDBA;PWD=") + prin.parola,
                        QStringLiteral("UID=%1;PWD=%1").arg(utilizator));
        const auto r = modBazaDate::deschideConexiune(sir);
        ASSERT_TRUE(r) << r.descriere.toStdString();
    }
    // A user the server lets end no attachment but its own current one, who may change the currencies.
    void casier() {
        bd::executa(adm(), QStringLiteral("create user casier password 'casier'"));
        bd::executa(adm(), QStringLiteral("grant all on monezi to user casier"));
        deschide(QStringLiteral("casier"));
    }

    // The program's connection loses its link at its next request: inside a transaction that changed a row of its
    // own, or with none begun. The server keeps the attachment (and that transaction). Its id.
    qlonglong pierde(bool cuTranzactie) {
        const qlonglong id = bd::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong();
        std::unique_ptr<bd::Tranzactie> t;
        if (cuTranzactie) {
            const QString rand = QStringLiteral("P%1").arg(++randuri_);
            bd::executa(adm(), QStringLiteral("insert into monezi(nume) values(?)"), {rand});
            t = std::make_unique<bd::Tranzactie>();
            EXPECT_EQ(bd::executa(QStringLiteral("update monezi set curs=2 where nume=?"), {rand}), 1);
        }
        releu_->pierde(ReleuCommit::Pierdere::Urmatoarea);
        EXPECT_THROW(bd::scalar(QStringLiteral("select 1 from rdb$database")), EroareConexiune);
        EXPECT_TRUE(releu_->facut());
        t.reset();
        EXPECT_EQ(exista(id), 1) << "the server keeps it";
        EXPECT_EQ(tranzactii(id), cuTranzactie ? 1 : 0);
        return id;
    }
    // The next action attaches again: the noted attachments are ended then.
    static void reataseaza() {
        ASSERT_TRUE(terminaActiunea());
        EXPECT_GT(bd::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong(), 0);
    }
    // Looks at the server as it is now (a snapshot of its own each time).
    static qlonglong exista(qlonglong id) {
        return bd::scalar(adm(), QStringLiteral("select count(*) from mon$attachments where mon$attachment_id=?"), {id})
            .toLongLong();
    }
    static qlonglong tranzactii(qlonglong id) {
        return bd::scalar(adm(),
                          QStringLiteral("select count(*) from mon$transactions where mon$attachment_id=? and "
                                         "mon$read_only=0"),
                          {id})
            .toLongLong();
    }
    static QList<QByteArray> intrari() {
        QFile f(bd::atasaripierdute::fisier());
        if (!f.open(QIODevice::ReadOnly)) return {};
        QList<QByteArray> l = f.readAll().split('\n');
        l.removeAll(QByteArray());
        return l;
    }
    static void scrieIntrari(const QList<QByteArray>& l) {
        QFile f(bd::atasaripierdute::fisier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const QByteArray& x : l) f.write(x + '\n');
    }
    // The one noted entry, its fields changed by `f` (id, process, start, database).
    static void schimbaIntrarea(const std::function<void(QList<QByteArray>&)>& f) {
        const QList<QByteArray> l = intrari();
        ASSERT_EQ(l.size(), 1);
        QList<QByteArray> campuri = l.first().split('\t');
        ASSERT_EQ(campuri.size(), 4);
        f(campuri);
        scrieIntrari({campuri.join('\t')});
    }
    static int refuzuriInJurnal() {
        QFile f(QDir(folderprogram::cale()).filePath(QStringLiteral("error.log")));
        if (!f.open(QIODevice::ReadOnly)) return 0;
        return int(f.readAll().count("terminaAtasarilePierdute"));
    }

    ServerPrivat srv_;
    std::unique_ptr<ReleuCommit> releu_;
    QString cale_;
    int randuri_ = 0;
};

// Another attachment with the noted one's id and process but not its start (a database put back from an earlier
// copy counts its ids again; an attachment of this same process) is never ended, and its entry, matching nothing, is
// dropped; the noted attachment itself is ended at the next attach, its transaction with it.
TEST_F(AtasarePierdutaTest, NumaiAtasareaNotataIntreagaSeIncheie) {
    deschide();
    const qlonglong pid = QCoreApplication::applicationPid();
    const qlonglong primul = pierde(true);
    ASSERT_EQ(intrari().size(), 1);
    EXPECT_EQ(intrari().first().split('\t').value(1).toLongLong(), pid);
    schimbaIntrarea([](QList<QByteArray>& c) { c[2] = QByteArray("2001-02-03 04:05:06.0007").toPercentEncoding(); });
    reataseaza();
    EXPECT_EQ(exista(primul), 1) << "the same id and process, another start";
    EXPECT_TRUE(intrari().isEmpty());

    // the administrator's attachment is one of this process: the entry names its id, with the lost one's start
    const qlonglong administrator =
        bd::scalar(adm(), QStringLiteral("select current_connection from rdb$database")).toLongLong();
    pierde(true);
    schimbaIntrarea([&](QList<QByteArray>& c) { c[0] = QByteArray::number(administrator); });
    reataseaza();
    EXPECT_EQ(exista(administrator), 1);
    EXPECT_TRUE(adm().isOpen());
    EXPECT_NO_THROW(bd::scalar(adm(), QStringLiteral("select 1 from rdb$database")));
    EXPECT_TRUE(intrari().isEmpty());

    const qlonglong al3lea = pierde(true);
    reataseaza();
    EXPECT_EQ(exista(al3lea), 0) << "the noted attachment is ended";
    EXPECT_TRUE(intrari().isEmpty());
    EXPECT_FALSE(bd::atasarePierdutaRamasa());

    // an entry an earlier release noted holds the start itself, as the server writes it
    const qlonglong anterioara = pierde(true);
    const QString inceput =
        bd::scalar(adm(),
                   QStringLiteral("select cast(mon$timestamp as varchar(64)) from mon$attachments where "
                                  "mon$attachment_id=?"),
                   {anterioara})
            .toString();
    schimbaIntrarea([&](QList<QByteArray>& c) { c[2] = inceput.toUtf8().toPercentEncoding(); });
    reataseaza();
    EXPECT_EQ(exista(anterioara), 0) << "ended by the start an earlier release noted";
    EXPECT_TRUE(intrari().isEmpty());
}

// The program ended with a lost attachment noted: the next start's attach ends it from the file, and drops an entry
// whose attachment is gone. The file is the owner's alone.
TEST_F(AtasarePierdutaTest, LaPornireaUrmatoareSeIncheieCeaNotataInFisier) {
    deschide();
    const qlonglong pierduta = pierde(true);
    QList<QByteArray> l = intrari();
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(QFile::permissions(bd::atasaripierdute::fisier()),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    QList<QByteArray> disparuta = l.first().split('\t');
    disparuta[0] = "999999";
    l.append(disparuta.join('\t'));
    scrieIntrari(l);

    ASSERT_TRUE(terminaActiunea());
    modBazaDate::inchideConexiune();
    bd::atasaripierdute::uitaInMemorie();
    EXPECT_EQ(exista(pierduta), 1);
    deschide();
    EXPECT_EQ(exista(pierduta), 0) << "ended at the start's attach";
    EXPECT_TRUE(intrari().isEmpty()) << intrari().join('|').toStdString();
    EXPECT_FALSE(QFile::exists(bd::atasaripierdute::fisier()));
}

// The server restarts while the desk ends its lost attachment: the restart ended it, so error.log says it is looked at
// again at the next attach, never that it stays until the server closes it; the next attach finds it gone.
TEST_F(AtasarePierdutaTest, OReporniereInTimpulIncheieriiNuOLasaRamasa) {
    deschide();
    const qlonglong pierduta = pierde(true);
    ASSERT_EQ(intrari().size(), 1);
    bool repornit = false;
    bd::seteazaObservatorInstructiuni([&](const QString& sql, const QVariantList&) {
        if (repornit || !sql.startsWith(QStringLiteral("delete from mon$attachments"))) return;
        repornit = true;
        EXPECT_TRUE(srv_.reporneste()) << srv_.eroare().toStdString();
    });
    ASSERT_TRUE(terminaActiunea());
    EXPECT_THROW(bd::scalar(QStringLiteral("select 1 from rdb$database")), EroareConexiune);
    bd::seteazaObservatorInstructiuni({});
    ASSERT_TRUE(repornit);
    QFile f(QDir(folderprogram::cale()).filePath(QStringLiteral("error.log")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString jurnal = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(jurnal.contains(QStringLiteral("atasarea %1 a legaturii pierdute nu a fost incheiata").arg(pierduta)))
        << jurnal.toStdString();
    EXPECT_TRUE(jurnal.contains(QStringLiteral("se verifica din nou la urmatoarea atasare"))) << jurnal.toStdString();
    EXPECT_FALSE(jurnal.contains(QStringLiteral("ramane pana o inchide serverul"))) << jurnal.toStdString();

    reataseaza();
    EXPECT_TRUE(intrari().isEmpty()) << "gone with the restart: let go";
    QSqlDatabase a = srv_.date().deschide(cale_, admin);
    ASSERT_TRUE(a.isOpen()) << a.lastError().text().toStdString();
    EXPECT_EQ(exista(pierduta), 0);
}

// A write cut at its bound names its cause from what holds the rows: this desk's lost attachment only while the
// server still has it with a transaction open (a user the server refuses its end to); gone, or idle, the rows are
// another operation's.
TEST_F(AtasarePierdutaTest, CauzaTaieriiDupaCeTineRandurile) {
    casier();
    const qlonglong tinuta = pierde(true);
    reataseaza();
    ASSERT_EQ(exista(tinuta), 1) << "the server refused its end";
    EXPECT_TRUE(bd::atasarePierdutaRamasa()) << "alive, its transaction open";

    // the server noticed it: another desk holds the rows now
    releu_->renunta();
    ASSERT_TRUE(QTest::qWaitFor([&] { return exista(tinuta) == 0; }, 30000));
    bd::Tranzactie alta(adm());
    bd::executa(adm(), QStringLiteral("update monezi set nume=nume where nume='RON'"));
    EXPECT_FALSE(bd::atasarePierdutaRamasa()) << "gone";
    EXPECT_TRUE(intrari().isEmpty()) << "found gone: let go";

    const qlonglong inactiva = pierde(false);
    reataseaza();
    ASSERT_EQ(exista(inactiva), 1);
    ASSERT_EQ(intrari().size(), 1);
    EXPECT_FALSE(bd::atasarePierdutaRamasa()) << "alive, with no transaction";
    alta.rollback();
}

// A write cut at its bound is told by the row it waited for, in its wait's line as in its box: the rows this desk's
// lost link still holds (a user the server refuses its end to) as that link; the rows another desk holds, while that
// lost link lives on, as another operation.
TEST_F(AtasarePierdutaTest, TaiereaNumesteCeTineRandulAsteptat) {
    const int vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 2;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    casier();
    const qlonglong tinuta = pierde(true);  // its transaction holds the row "P1"
    reataseaza();
    ASSERT_EQ(exista(tinuta), 1) << "the server refused its end";
    ASSERT_TRUE(bd::atasarePierdutaRamasa());
    bd::Tranzactie alta(adm());
    bd::executa(adm(), QStringLiteral("update monezi set nume=nume where nume='RON'"));
    const struct {
        const char* nume;
        QString rand;
        bd::Detinator detinator;
        QString cauza;
    } cazuri[] = {
        {"this desk's lost link", QStringLiteral("P1"), bd::Detinator::LegaturaPierduta,
         EroareLegaturaTinuta().descriere},
        {"another desk", QStringLiteral("RON"), bd::Detinator::AltaOperatie, EroareDateOcupate().descriere},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        raspunsuri->asteptari.clear();
        try {
            bd::scrieLimitat([&] {
                bd::Tranzactie t;
                bd::executa(QStringLiteral("update monezi set curs=3 where nume=?"), {caz.rand});
                t.commit();
            });
            ADD_FAILURE() << "not cut";
        } catch (const EroareNefacuta& e) {
            EXPECT_EQ(e.descriere, caz.cauza) << e.descriere.toStdString();
        }
        ASSERT_FALSE(raspunsuri->asteptari.isEmpty());
        EXPECT_EQ(raspunsuri->asteptari.first(), bd::textAsteptare(1000, 2000, bd::motivAsteptare(caz.detinator)))
            << raspunsuri->asteptari.first().toStdString();
        EXPECT_EQ(raspunsuri->asteptari.last(), "");
    }
    alta.rollback();
}

// The link lost between the two statements of the check of the driver's transaction says nothing of the driver: once
// attached again the writes are bounded in the engine as before, with nothing in error.log about the driver: a
// statement that only computes past the bound runs to its end, a row another desk holds is waited for with the wait
// counted, then cut with nothing of the write left open.
TEST_F(AtasarePierdutaTest, VerificareaDriveruluiTaiataDeLegaturaSeFaceDinNou) {
    deschide();
    releu_->pierdeLa("select current_transaction from rdb$database");
    const auto scrie = [] {
        bd::Tranzactie t;
        bd::executa(QStringLiteral("update monezi set curs=curs where nume='RON'"));
        t.commit();
    };
    EXPECT_THROW(bd::cuAsteptareLimitata(bd::conexiune(), 2, scrie), EroareConexiune);
    ASSERT_TRUE(releu_->facut()) << "the link went inside the check";
    reataseaza();

    qlonglong ceasuri = 0;
    raspunsuri->asteptari.clear();
    EXPECT_FALSE(bd::cuAsteptareLimitata(bd::conexiune(), 1, [&] {
        bd::Tranzactie t;
        ceasuri = bd::scalar(QStringLiteral("execute block returns (i bigint) as declare fin timestamp; begin i = 0; "
                                            "fin = dateadd(2500 millisecond to cast('now' as timestamp)); "
                                            "while (cast('now' as timestamp) < fin) do i = i + 1; suspend; end"))
                      .toLongLong();
        bd::executa(QStringLiteral("update monezi set curs=curs where nume='RON'"));
        t.commit();
    }));
    EXPECT_GT(ceasuri, 0) << "the statement ran to its end";
    EXPECT_TRUE(raspunsuri->asteptari.isEmpty());

    bd::Tranzactie alta(adm());
    bd::executa(adm(), QStringLiteral("update monezi set nume=nume where nume='RON'"));
    EXPECT_TRUE(bd::cuAsteptareLimitata(bd::conexiune(), 2, scrie));
    EXPECT_EQ(raspunsuri->asteptari,
              QStringList({bd::textAsteptare(1000, 2000, bd::motivAsteptare(bd::Detinator::AltaOperatie)), ""}));
    alta.rollback();
    const qlonglong id = bd::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong();
    EXPECT_EQ(tranzactii(id), 0) << "nothing of the cut write left open";
    QFile jurnal(QDir(folderprogram::cale()).filePath(QStringLiteral("error.log")));
    EXPECT_FALSE(jurnal.open(QIODevice::ReadOnly) && jurnal.readAll().contains("tranzactiedriver"));
}

// A user the server refuses the end to: the refusal goes to error.log once, however many times the desk attaches
// again meanwhile, in the operator's words beside the engine's.
TEST_F(AtasarePierdutaTest, EndulRefuzatSeScrieOdata) {
    casier();
    const qlonglong tinuta = pierde(true);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        reataseaza();
        EXPECT_EQ(exista(tinuta), 1);
        // an administrator ends the program's attachment now: the next action attaches again
        const qlonglong acum = bd::scalar(QStringLiteral("select current_connection from rdb$database")).toLongLong();
        ASSERT_EQ(bd::executa(adm(), QStringLiteral("delete from mon$attachments where mon$attachment_id=?"), {acum}),
                  1);
        EXPECT_THROW(bd::scalar(QStringLiteral("select 1 from rdb$database")), EroareConexiune);
    }
    reataseaza();
    EXPECT_EQ(refuzuriInJurnal(), 1);
    QFile f(QDir(folderprogram::cale()).filePath(QStringLiteral("error.log")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString jurnal = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(jurnal.contains(QStringLiteral("atasarea %1 a legaturii pierdute nu a putut fi incheiata").arg(tinuta)))
        << jurnal.toStdString();
    EXPECT_EQ(intrari().size(), 1) << "the attachments the administrator ended are let go";
}

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iostream>
#include <string>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/scrierelimitata.h"
#include "documents/cheiescriere.h"
#include "testsupport/mediutest.h"
#include "testsupport/statie.h"

// A write whose outcome a break hid belongs to the desk until the journal of its database has answered for it: any
// window's write of the same content takes its key, a restart finds it, and the next attach asks for it and tells
// what became of it in one box.
class ScrieriNelamurite : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        scriere::instaleaza();
        scriere::nelamurite::reincarca();
    }
    static QString nelamurita(const QByteArray& continut, const QString& operatia,
                              const QString& baza = scriere::identitateBaza()) {
        scriere::Cheie c;
        const QString k = c.pentru(continut);
        scriere::nelamurite::adauga({k, continut, baza, operatia});
        return k;
    }
    static void inJurnal(const QString& cheie, const QString& serie, const QString& numar) {
        bd::executa("insert into scriericonfirmate (cheie, serie, numar) values (?,?,?)", {cheie, serie, numar});
    }
    // The start after a restart: what the last run left pending is read again, the connection opened as a start
    // opens it, and the start's action ends.
    static void reporneste() {
        scriere::nelamurite::reincarca();
        modBazaDate::inchideConexiune();
        ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));
        QCoreApplication::processEvents();
    }
    // Every pending write of the file went pending 40 days ago, past the journal's life.
    static void imbatraneste() {
        QFile f(scriere::nelamurite::fisier());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray text = f.readAll();
        f.close();
        const QByteArray vechi = QDateTime::currentDateTimeUtc().addDays(-40).toString(Qt::ISODate).toLatin1();
        QByteArray nou;
        for (const QByteArray& linie : text.split('\n')) {
            if (linie.isEmpty()) continue;
            QList<QByteArray> campuri = linie.split('\t');
            ASSERT_EQ(campuri.size(), 5);
            campuri[4] = vechi;
            nou += campuri.join('\t') + '\n';
        }
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(nou);
        f.close();
    }
    static QStringList chei() {
        QStringList k;
        for (const scriere::Nelamurita& n : scriere::nelamurite::toate()) k << n.cheie;
        return k;
    }
    static QByteArray continutFisier() {
        QFile f(scriere::nelamurite::fisier());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void scrieFisierul(const QByteArray& b) {
        QFile f(scriere::nelamurite::fisier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(b), b.size());
    }
    // A line as the previous release wrote it: key, content, database, operation, and no date.
    static QByteArray linieAnterioara(const QString& cheie, const QByteArray& continut, const QString& baza,
                                      const QString& operatia) {
        return cheie.toLatin1() + '\t' + continut.toHex() + '\t' + baza.toUtf8().toPercentEncoding() + '\t' +
               operatia.toUtf8().toPercentEncoding() + '\n';
    }
};

TEST_F(ScrieriNelamurite, OriceFereastraIaCheiaUneiScrieriNelamurite) {
    const QByteArray plata = scriere::amprenta({QStringLiteral("plata"), 100});
    const QString k = nelamurita(plata, "inregistrarea incasarii");
    scriere::Cheie altaFereastra;
    EXPECT_EQ(altaFereastra.pentru(plata), k) << "the same content from another window or road";
    EXPECT_TRUE(altaFereastra.necunoscuta());
    scriere::Cheie alta;
    EXPECT_NE(alta.pentru(scriere::amprenta({QStringLiteral("plata"), 200})), k);
    EXPECT_FALSE(alta.necunoscuta());
    EXPECT_EQ(alta.pentru(plata), k) << "a window whose content became the pending write's";

    // a restart of the program finds it where it was left
    scriere::nelamurite::reincarca();
    scriere::Cheie dupaRepornire;
    EXPECT_EQ(dupaRepornire.pentru(plata), k);
    EXPECT_TRUE(dupaRepornire.necunoscuta());
    EXPECT_FALSE(QFileInfo(scriere::nelamurite::fisier()).permissions() &
                 (QFileDevice::ReadOther | QFileDevice::ReadGroup));

    // the repeat asks the journal: stored, it is told stored and its key goes; the next write of it is new
    inJurnal(k, "ABC", "7");
    const auto s = scriere::scrisaInainte(dupaRepornire);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->numar, "7");
    EXPECT_TRUE(chei().isEmpty());
    EXPECT_FALSE(QFile::exists(scriere::nelamurite::fisier()));
    scriere::Cheie dupa;
    EXPECT_NE(dupa.pentru(plata), k);
}

TEST_F(ScrieriNelamurite, LaUrmatoareaAtasareSeSpuneCeSAFacutIntrOCutie) {
    const QByteArray c1 = scriere::amprenta({1}), c2 = scriere::amprenta({2}), c3 = scriere::amprenta({3});
    const QString scrisa = nelamurita(c1, "inregistrarea incasarii");
    const QString nescrisa = nelamurita(c2, "inregistrarea documentului");
    const QString altaBaza = nelamurita(c3, "anularea documentului", "server/3050:/alta/date.fdb");
    inJurnal(scrisa, "ABC", "7");
    QObject fereastra;
    int citiri = 0;
    scriere::laLamurire(&fereastra, [&] { ++citiri; });

    reporneste();
    ASSERT_EQ(raspunsuri->afisate.size(), 1) << raspunsuri->ultimulText().toStdString();
    const QString t = raspunsuri->ultimulText();
    EXPECT_TRUE(t.contains("Inregistrarea incasarii s-a facut (seria ABC numarul 7). Nu se face a doua oara."))
        << t.toStdString();
    EXPECT_TRUE(t.contains("Inregistrarea documentului nu s-a facut: o puteti repeta.")) << t.toStdString();
    EXPECT_FALSE(t.contains("anularea")) << "another database's journal answers for that one";
    EXPECT_EQ(citiri, 1) << "the windows that asked read again";
    EXPECT_EQ(chei(), QStringList{altaBaza});
    scriere::Cheie k1, k2;
    EXPECT_NE(k1.pentru(c1), scrisa) << "told stored: a write of it now is the operator's new one";
    EXPECT_NE(k2.pentru(c2), nescrisa);
    EXPECT_FALSE(k2.necunoscuta());

    // the next attach has nothing more to say
    raspunsuri->afisate.clear();
    reporneste();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
}

// The attach and the repeat in one action (its box held, as behind a modal window): the repeat, from any window,
// takes the answered write's key and meets the answer itself, stored or no longer checkable; the attach's box does not
// tell it again, and the write after it is a new one.
TEST_F(ScrieriNelamurite, RepetareaDinActiuneaAtasariiOSpuneOData) {
    const struct {
        const char* nume;
        bool veche;  // pending longer than the journal keeps its rows, and not in it
    } cazuri[] = {{"stored", false}, {"no longer checkable", true}};
    int n = 0;
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const QByteArray plata = scriere::amprenta({QStringLiteral("plata"), ++n});
        const QString k = nelamurita(plata, "inregistrarea incasarii");
        if (caz.veche)
            imbatraneste();
        else
            inJurnal(k, "ABC", "9");
        scriere::nelamurite::reincarca();
        modBazaDate::inchideConexiune();
        ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));  // answered for here
        scriere::Cheie fereastra;
        EXPECT_EQ(fereastra.pentru(plata), k) << "answered, not told yet: still its write";
        EXPECT_TRUE(fereastra.necunoscuta());
        if (caz.veche) {
            try {
                scriere::scrisaInainte(fereastra);
                ADD_FAILURE() << "the repeat went on";
            } catch (const scriere::EroareScriereNelamurita& e) {
                EXPECT_TRUE(e.descriere.contains("Nu se mai poate verifica daca inregistrarea incasarii"))
                    << e.descriere.toStdString();
            }
        } else {
            const auto s = scriere::scrisaInainte(fereastra);
            ASSERT_TRUE(s);
            EXPECT_EQ(s->numar, "9");
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
        EXPECT_TRUE(chei().isEmpty());
        scriere::Cheie dupa;
        EXPECT_NE(dupa.pentru(plata), k) << "told: the next write of it is new";
        EXPECT_FALSE(dupa.necunoscuta());
    }
}

// A write cut at its bound while a payment of this desk is pending: only the repeat of that payment (its key) is told
// that payment's unsettled outcome; any other write, keyed or not, is told by who holds its rows.
TEST_F(ScrieriNelamurite, TaiereaNumesteScriereaNelamuritaDoarLaRepetareaEi) {
    const int vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 1;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    const QString k = nelamurita(scriere::amprenta({QStringLiteral("plata"), 1}), "inregistrarea incasarii");
    StatieSecundara alta("alta");
    ASSERT_TRUE(alta.deschisa()) << alta.eroare().toStdString();
    bd::Tranzactie tinuta(alta.db());
    bd::executa(alta.db(), "update monezi set curs=curs where idmoneda=1");
    const auto scrie = [] {
        bd::Tranzactie t;
        bd::executa("update monezi set curs=curs where idmoneda=1");
        t.commit();
    };
    const struct {
        const char* nume;
        std::function<void()> ruleaza;
        QString cauza;
    } cazuri[] = {
        {"the pending payment repeated", [&] { scriere::scrieCuCheie(k, scrie); },
         scriere::EroareScriereNelamurita("inregistrarea incasarii").descriere},
        {"another keyed write", [&] { scriere::scrieCuCheie(QStringLiteral("alta-cheie"), scrie); },
         EroareDateOcupate().descriere},
        {"a write without a key", [&] { bd::scrieLimitat(scrie); }, EroareDateOcupate().descriere},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        try {
            caz.ruleaza();
            ADD_FAILURE() << "not cut";
        } catch (const EroareNefacuta& e) {
            EXPECT_EQ(e.descriere, caz.cauza);
        }
    }
    tinuta.rollback();
}

// The file is the program's own, but a disk or a hand may damage it: every line that does not read whole is left
// out, never the program, and every line that does (an answer not told yet, a line of the previous release) is
// written whole by the next write, which writing again does not change; a FIFO in its place is refused without
// waiting.
TEST_F(ScrieriNelamurite, FisierulStricatSauFifoNuOpresteProgramul) {
    const QString k = nelamurita(scriere::amprenta({1}), "inregistrarea incasarii");
    const QByteArray bun =
        continutFisier() + "raspuns-1\t" + scriere::amprenta({2}).toHex() +
        "\tbd%3Ax\tinregistrarea%20chitantei\t2026-01-01T10:00:00Z\tS\t1\t0\t0\tABC\t7\n" +
        linieAnterioara("anterioara-1", scriere::amprenta({3}), "bd:x", "inregistrarea documentului");
    const QList<QByteArray> randuriBune = bun.split('\n');
    const scriere::Nelamurita alta{"fuzz-alta", scriere::amprenta({4}), "bd:x", "inregistrarea chitantei"};
    const auto cheiInFisier = [] {
        QSet<QByteArray> c;
        for (const QByteArray& r : continutFisier().split('\n')) c.insert(r.left(r.indexOf('\t')));
        return c;
    };
    QRandomGenerator g(81);
    const QDeadlineTimer termen(3000);
    while (!termen.hasExpired()) {
        QByteArray b = bun + bun;
        for (int i = 0, n = g.bounded(1, 12); i < n; ++i) {
            const int poz = g.bounded(b.size());
            switch (g.bounded(3)) {
                case 0:
                    b[poz] = char(g.bounded(256));
                    break;
                case 1:
                    b.insert(poz, QByteArray(g.bounded(1, 40), char(g.bounded(256))));
                    break;
                default:
                    b.remove(poz, g.bounded(1, 20));
            }
        }
        scrieFisierul(b);
        scriere::nelamurite::reincarca();
        for (const scriere::Nelamurita& n : scriere::nelamurite::toate()) {
            EXPECT_FALSE(n.cheie.isEmpty());
            EXPECT_LE(n.cheie.size(), 36);
            EXPECT_FALSE(n.baza.isEmpty());
        }
        ASSERT_TRUE(scriere::nelamurite::adauga(alta));
        const QByteArray scris = continutFisier();
        const QSet<QByteArray> pastrate = cheiInFisier();
        for (const QByteArray& r : b.split('\n')) {
            if (!r.isEmpty() && randuriBune.contains(r)) {
                EXPECT_TRUE(pastrate.contains(r.left(r.indexOf('\t')))) << r.toStdString();
            }
        }
        scriere::nelamurite::reincarca();
        ASSERT_TRUE(scriere::nelamurite::adauga(alta));
        ASSERT_EQ(continutFisier(), scris) << "read from the file: " << b.toStdString();
    }
    const auto randuriJurnal = [&] {
        QFile j(QDir(folder()).filePath("error.log"));
        qsizetype n = 0;
        if (j.open(QIODevice::ReadOnly))
            for (const QByteArray& r : j.readAll().split('\n')) n += r.contains("scrieri nelamurite") ? 1 : 0;
        return n;
    };
    const qsizetype inainte = randuriJurnal();
    QFile::remove(scriere::nelamurite::fisier());
    ASSERT_EQ(::mkfifo(QFile::encodeName(scriere::nelamurite::fisier()).constData(), 0600), 0);
    scriere::nelamurite::reincarca();
    EXPECT_TRUE(scriere::nelamurite::toate().isEmpty());
    scriere::Cheie c;
    EXPECT_NE(c.pentru(scriere::amprenta({1})), k);
    // what cannot be read (another user's file in a shared folder) may hold another's entries: never written over,
    // the write kept for this run, and the blockage told in error.log once, however often it is met
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(scriere::nelamurite::adauga(alta));
        scriere::nelamurite::toate();
    }
    EXPECT_FALSE(QFileInfo(scriere::nelamurite::fisier()).isFile()) << "written over";
    EXPECT_EQ(randuriJurnal() - inainte, 1);
    EXPECT_FALSE(scriere::nelamurite::toate().isEmpty()) << "kept for this run";
    QFile::remove(scriere::nelamurite::fisier());
}

// The database's identity a pending write is kept under is the one earlier releases wrote (its name and its creation
// to the millisecond as mon$database tells it), though no longer read from the monitoring tables: their entries still
// answer.
TEST_F(ScrieriNelamurite, IdentitateaBazeiEsteCeaScrisaDeVersiunileAnterioare) {
    bd::Interogare q(
        QStringLiteral("select rdb$get_context('SYSTEM','DB_NAME') as nume, mon$creation_date as creata "
                       "from mon$database"));
    ASSERT_TRUE(q.next());
    const QString anterioara = QStringLiteral("bd:") + q.text(QStringLiteral("nume")) + u'|' +
                               q.valoare(QStringLiteral("creata")).toDateTime().toString(Qt::ISODateWithMs);
    q.termina();
    scriere::lamureste(bd::conexiune());  // the next look asks again
    EXPECT_EQ(scriere::identitateBaza(), anterioara);
}

// What the previous release left pending (lines without a date) is asked for at the first start, its answer kept in
// the file until told and told once. Such a line is as old as the file shows: pending longer than the journal keeps
// its rows, it is told it can no longer be checked, and that date is written with it from then on.
TEST_F(ScrieriNelamurite, CeALasatVersiuneaAnterioaraSeCitesteSiSeScrieIntreg) {
    const QString id = scriere::identitateBaza(), altaBaza = QStringLiteral("server/3050:/alta/date.fdb");
    scrieFisierul(linieAnterioara("anterioara-scrisa", scriere::amprenta({1}), id, "inregistrarea incasarii") +
                  linieAnterioara("anterioara-nescrisa", scriere::amprenta({2}), id, "inregistrarea documentului") +
                  linieAnterioara("anterioara-alta", scriere::amprenta({3}), altaBaza, "anularea documentului"));
    inJurnal("anterioara-scrisa", "ABC", "5");
    scriere::nelamurite::reincarca();
    EXPECT_EQ(chei().size(), 3);
    scriere::lamureste(bd::conexiune());  // answered and written; the program ends before its action does
    reporneste();
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    const QString t = raspunsuri->ultimulText();
    EXPECT_TRUE(t.contains("Inregistrarea incasarii s-a facut (seria ABC numarul 5)")) << t.toStdString();
    EXPECT_TRUE(t.contains("Inregistrarea documentului nu s-a facut: o puteti repeta.")) << t.toStdString();
    EXPECT_EQ(chei(), QStringList{"anterioara-alta"});

    raspunsuri->afisate.clear();
    scrieFisierul(linieAnterioara("anterioara-veche", scriere::amprenta({4}), id, "inregistrarea documentului") +
                  linieAnterioara("anterioara-alta", scriere::amprenta({3}), altaBaza, "anularea documentului"));
    const QDateTime scris = QDateTime::currentDateTimeUtc().addDays(-40);
    {
        QFile f(scriere::nelamurite::fisier());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(scris, QFileDevice::FileModificationTime));
    }
    reporneste();
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->ultimulText().contains("Nu se mai poate verifica daca inregistrarea documentului"))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_FALSE(raspunsuri->ultimulText().contains("nu s-a facut")) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(chei(), QStringList{"anterioara-alta"});
    const QList<QByteArray> campuri = continutFisier().trimmed().split('\t');
    ASSERT_EQ(campuri.size(), 5);
    EXPECT_EQ(campuri[4], scris.toString(Qt::ISODate).toLatin1()) << "the date it was read with, kept";
}

// "Not stored" is said only once no commit can still land: while another transaction holds the journal's row of the
// key (a commit on its way), the check waits a bounded time and says "not known"; once it committed the write is
// stored; a key no transaction holds is claimed as never stored, and a commit arriving later fails on the claim.
TEST_F(ScrieriNelamurite, NescrisaNumaiCandNicioTranzactieNuMaiPoateScrie) {
    using V = modInregistrare::Verificare;
    QSqlDatabase alta = bd::conexiuneNoua(QStringLiteral("altaStatie"));
    const auto incepe = [&](const QString& cheie) {
        ASSERT_TRUE(alta.transaction());
        bd::executa(alta, "insert into scriericonfirmate (cheie, serie, numar) values (?, 'ABC', '7')", {cheie});
    };
    incepe("tinuta-comisa");
    EXPECT_EQ(modInregistrare::stareScriere("tinuta-comisa", bd::conexiune(), 1).stare, V::Necunoscuta);
    ASSERT_TRUE(alta.commit());
    const V v = modInregistrare::stareScriere("tinuta-comisa", bd::conexiune(), 1);
    EXPECT_EQ(v.stare, V::Scrisa);
    EXPECT_EQ(v.scriere.numar, "7");

    incepe("tinuta-anulata");
    EXPECT_EQ(modInregistrare::stareScriere("tinuta-anulata", bd::conexiune(), 1).stare, V::Necunoscuta);
    ASSERT_TRUE(alta.rollback());
    EXPECT_EQ(modInregistrare::stareScriere("tinuta-anulata", bd::conexiune(), 1).stare, V::Nescrisa);
    EXPECT_EQ(modInregistrare::stareScriere("tinuta-anulata", bd::conexiune(), 1).stare, V::Nescrisa) << "final";

    EXPECT_EQ(modInregistrare::stareScriere("neinceputa", bd::conexiune(), 1).stare, V::Nescrisa);
    EXPECT_THROW(bd::executa(alta, "insert into scriericonfirmate (cheie) values ('neinceputa')"), EroareBd)
        << "a commit arriving after the answer fails on the claim";
    EXPECT_FALSE(modInregistrare::scriereConfirmata("neinceputa")) << "a claim holds no write";
    bd::inchideConexiuneNoua(QStringLiteral("altaStatie"));
}

// A settlement asks for all its keys at once: one read, the claims of the keys not found in one transaction and one
// commit (not one per key), and the keys a live transaction holds waited for together within one deadline (not each
// for a second more); the answers are the ones asked one by one.
TEST_F(ScrieriNelamurite, OLamurireRevendicaTotulIntrOTranzactieSiUnTermen) {
    using V = modInregistrare::Verificare;
    const auto tranzactii = [] { return bd::scalar("select mon$next_transaction from mon$database").toLongLong(); };
    QStringList nescrise;
    for (int i = 0; i < 20; ++i) nescrise << QStringLiteral("nescrisa-%1").arg(i);
    const qlonglong inainte = tranzactii();
    const QHash<QString, V> r = modInregistrare::stariScrieri(nescrise, bd::conexiune(), 5);
    EXPECT_LE(tranzactii() - inainte, 4) << "one read and one claim, not one of each per key";
    for (const QString& k : nescrise) EXPECT_EQ(r.value(k).stare, V::Nescrisa) << k.toStdString();

    QSqlDatabase alta = bd::conexiuneNoua(QStringLiteral("altaStatie"));
    const auto inchide = qScopeGuard([] { bd::inchideConexiuneNoua(QStringLiteral("altaStatie")); });
    QStringList tinute;
    ASSERT_TRUE(alta.transaction());
    for (int i = 0; i < 6; ++i) {
        tinute << QStringLiteral("tinuta-%1").arg(i);
        bd::executa(alta, "insert into scriericonfirmate (cheie, serie, numar) values (?, 'ABC', ?)",
                    {tinute.last(), QString::number(i)});
    }
    inJurnal("scrisa", "ABC", "9");
    QStringList toate = tinute;
    toate << "scrisa"
          << "alta-nescrisa";
    QElapsedTimer ceas;
    ceas.start();
    const QHash<QString, V> a = modInregistrare::stariScrieri(toate, bd::conexiune(), 1);
    EXPECT_LT(ceas.elapsed(), 4000) << "one deadline for the six held keys, not a second each";
    for (const QString& k : tinute) EXPECT_EQ(a.value(k).stare, V::Necunoscuta) << k.toStdString();
    EXPECT_EQ(a.value("scrisa").stare, V::Scrisa);
    EXPECT_EQ(a.value("scrisa").scriere.numar, "9");
    EXPECT_EQ(a.value("alta-nescrisa").stare, V::Nescrisa);

    // the holder gives up: every held key is now claimed at once, and final
    ASSERT_TRUE(alta.rollback());
    const QHash<QString, V> b = modInregistrare::stariScrieri(tinute, bd::conexiune(), 1);
    for (const QString& k : tinute) EXPECT_EQ(b.value(k).stare, V::Nescrisa) << k.toStdString();
    EXPECT_THROW(bd::executa(alta, "insert into scriericonfirmate (cheie) values (?)", {tinute.first()}), EroareBd)
        << "a commit arriving after the answer fails on the claim";
}

// An answer the program had no time to tell (it ended before the attach's action did) stays in the file and is told
// at the next start; a pending write older than the journal's life is told it can no longer be checked, never "not
// stored".
TEST_F(ScrieriNelamurite, RaspunsulNespusSeSpuneLaPornireaUrmatoareSiUnaVecheNuEsteNescrisa) {
    const QString scrisa = nelamurita(scriere::amprenta({1}), "inregistrarea incasarii");
    inJurnal(scrisa, "ABC", "7");
    scriere::lamureste(bd::conexiune());  // answered; the program ends before its action does
    scriere::nelamurite::reincarca();
    EXPECT_TRUE(QFile::exists(scriere::nelamurite::fisier()));
    reporneste();
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->ultimulText().contains("Inregistrarea incasarii s-a facut (seria ABC numarul 7)"))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_FALSE(QFile::exists(scriere::nelamurite::fisier()));

    raspunsuri->afisate.clear();
    nelamurita(scriere::amprenta({2}), "inregistrarea documentului");
    imbatraneste();
    reporneste();
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->ultimulText().contains("Nu se mai poate verifica daca inregistrarea documentului"))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_FALSE(raspunsuri->ultimulText().contains("nu s-a facut")) << raspunsuri->ultimulText().toStdString();
    EXPECT_TRUE(chei().isEmpty());
}

// A link at the file's name is replaced, never written through; a folder there is refused with the reason, so the
// operator can be told the write is kept for this run only.
TEST_F(ScrieriNelamurite, LegaturaInloculFisieruluiNuEsteUrmataIarUnFolderEsteRefuzat) {
    const QString tinta = QDir(folder()).filePath("tinta.txt");
    {
        QFile t(tinta);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("neatins");
    }
    ASSERT_TRUE(QFile::link(tinta, scriere::nelamurite::fisier()));
    scriere::nelamurite::reincarca();
    const QString k = nelamurita(scriere::amprenta({1}), "inregistrarea incasarii");
    QFile t(tinta);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), "neatins");
    EXPECT_FALSE(QFileInfo(scriere::nelamurite::fisier()).isSymLink());
    scriere::nelamurite::reincarca();
    EXPECT_EQ(chei(), QStringList{k});

    QFile::remove(scriere::nelamurite::fisier());
    ASSERT_TRUE(QDir().mkdir(scriere::nelamurite::fisier()));
    scriere::nelamurite::reincarca();
    QString motiv;
    scriere::Cheie c;
    EXPECT_FALSE(scriere::nelamurite::adauga({c.pentru(scriere::amprenta({2})), scriere::amprenta({2}),
                                              scriere::identitateBaza(), "inregistrarea chitantei"},
                                             &motiv));
    EXPECT_FALSE(motiv.isEmpty());
    EXPECT_TRUE(scriere::Cheie().pentru(scriere::amprenta({2})) == c.valoare()) << "pending for this run all the same";
    QDir().rmdir(scriere::nelamurite::fisier());
}

// Two processes of one program folder add their pending writes at once: none is lost.
TEST(ScrieriNelamuriteCopil, DISABLED_Adauga) {
    folderprogram::seteaza(qEnvironmentVariable("TARVELO_FOLDER_NELAMURITE"));
    const QString eu = qEnvironmentVariable("TARVELO_COPIL_NELAMURITE");
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(scriere::nelamurite::adauga({QStringLiteral("k%1-%2").arg(eu).arg(i), scriere::amprenta({eu, i}),
                                                 QStringLiteral("bd:x"), QStringLiteral("inregistrarea incasarii")}));
}

// A link at the lock's name (left by a hand or a restored copy) is replaced, its target left as it was: the writers
// still take turns.
TEST_F(ScrieriNelamurite, DouaProceseAleAceluiasiFolderNuPierdNimicNiciCuOLegaturaInLoculBlocarii) {
    const QString tinta = QDir(folder()).filePath("tinta.txt"), blocare = scriere::nelamurite::fisier() + ".blocare";
    {
        QFile t(tinta);
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("neatins");
    }
    ASSERT_TRUE(QFile::link(tinta, blocare));
    QList<QProcess*> copii;
    for (int i = 0; i < 4; ++i) {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("TARVELO_FOLDER_NELAMURITE", folderprogram::cale());
        env.insert("TARVELO_COPIL_NELAMURITE", QString::number(i));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=ScrieriNelamuriteCopil.DISABLED_Adauga", "--gtest_also_run_disabled_tests"});
        copii << p;
    }
    for (QProcess* p : copii) {
        EXPECT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().right(2000).toStdString();
        delete p;
    }
    scriere::nelamurite::reincarca();
    EXPECT_EQ(scriere::nelamurite::toate().size(), 400);
    EXPECT_FALSE(QFileInfo(blocare).isSymLink());
    QFile t(tinta);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), "neatins");
}

// Anything else at the lock's name: a FIFO or a dangling link is replaced; a folder is refused, and then nothing is
// written without the lock (the write is pending for this run, with the reason).
TEST_F(ScrieriNelamurite, InLoculBlocariiCeNuEsteFisierEsteInlocuitSauRefuzat) {
    const QByteArray blocare = QFile::encodeName(scriere::nelamurite::fisier() + ".blocare");
    struct Caz {
        const char* nume;
        std::function<bool()> pune;
        bool scris;
    };
    const QList<Caz> cazuri{
        {"FIFO", [&] { return ::mkfifo(blocare.constData(), 0600) == 0; }, true},
        {"link to nothing", [&] { return QFile::link(QDir(folder()).filePath("lipsa"), QFile::decodeName(blocare)); },
         true},
        {"folder", [&] { return QDir().mkdir(QFile::decodeName(blocare)); }, false},
    };
    int i = 0;
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        ::unlink(blocare.constData());
        ASSERT_TRUE(c.pune());
        scriere::nelamurite::reincarca();
        const QByteArray continut = scriere::amprenta({i++});
        scriere::Cheie k;
        QString motiv;
        EXPECT_EQ(scriere::nelamurite::adauga(
                      {k.pentru(continut), continut, scriere::identitateBaza(), "inregistrarea incasarii"}, &motiv),
                  c.scris)
            << motiv.toStdString();
        EXPECT_EQ(scriere::Cheie().pentru(continut), k.valoare()) << "pending, in the file or for this run";
        const QFileInfo dupa(QFile::decodeName(blocare));
        EXPECT_EQ(dupa.isFile() && !dupa.isSymLink(), c.scris) << "an ordinary file at the lock's name";
        scriere::nelamurite::reincarca();
        EXPECT_EQ(chei().contains(k.valoare()), c.scris);
        if (!c.scris) {
            EXPECT_TRUE(motiv.contains("blocare")) << motiv.toStdString();
            EXPECT_TRUE(motiv.contains("folder")) << motiv.toStdString();
        }
    }
    QDir().rmdir(QFile::decodeName(blocare));
}

// The other process of one program folder: it read the pending write, then waits until the first process has told
// it and let it go; it then lends its key no more and, keeping a write of its own, does not write it back.
TEST(ScrieriNelamuriteCopil, DISABLED_NuScrieInapoiCeAltulASpus) {
    folderprogram::seteaza(qEnvironmentVariable("TARVELO_FOLDER_NELAMURITE"));
    {
        // never opened: it names the database as the first process's connection does
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), bd::numeConexiune);
        db.setHostName(qEnvironmentVariable("TARVELO_HOST_NELAMURITE"));
        db.setPort(qEnvironmentVariableIntValue("TARVELO_PORT_NELAMURITE"));
        db.setDatabaseName(qEnvironmentVariable("TARVELO_BAZA_NELAMURITE"));
    }
    const QByteArray plata = QByteArray::fromHex(qgetenv("TARVELO_CONTINUT_NELAMURITE"));
    const QString k = qEnvironmentVariable("TARVELO_CHEIE_NELAMURITE");
    scriere::Cheie fereastra;
    ASSERT_EQ(fereastra.pentru(plata), k);
    std::cout << "citit" << std::endl;
    std::string linie;
    std::getline(std::cin, linie);
    EXPECT_NE(fereastra.pentru(plata), k) << "told by the other process: its key is lent no more";
    EXPECT_FALSE(fereastra.necunoscuta());
    EXPECT_NE(scriere::Cheie().pentru(plata), k);
    EXPECT_TRUE(scriere::nelamurite::adauga(
        {QStringLiteral("a-copilului"), scriere::amprenta({QStringLiteral("copil")}),
         QStringLiteral("server/3050:/alta/date.fdb"), QStringLiteral("inregistrarea chitantei")}));
}

TEST_F(ScrieriNelamurite, CeAltProcesASpusNuSeScrieInapoiSiNuSeSpuneDinNou) {
    reporneste();
    const QSqlDatabase db = QSqlDatabase::database(bd::numeConexiune, false);
    // the connection's own text names the database for a process that never attached
    const QString baza = db.hostName() + u'/' + QString::number(db.port()) + u':' + db.databaseName();
    const QByteArray plata = scriere::amprenta({QStringLiteral("plata"), 5});
    const QString k = nelamurita(plata, "inregistrarea incasarii", baza);
    QProcess copil;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TARVELO_FOLDER_NELAMURITE", folderprogram::cale());
    env.insert("TARVELO_HOST_NELAMURITE", db.hostName());
    env.insert("TARVELO_PORT_NELAMURITE", QString::number(db.port()));
    env.insert("TARVELO_BAZA_NELAMURITE", db.databaseName());
    env.insert("TARVELO_CONTINUT_NELAMURITE", QString::fromLatin1(plata.toHex()));
    env.insert("TARVELO_CHEIE_NELAMURITE", k);
    copil.setProcessEnvironment(env);
    copil.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=ScrieriNelamuriteCopil.DISABLED_NuScrieInapoiCeAltulASpus",
                 "--gtest_also_run_disabled_tests"});
    QByteArray iesire;
    while (!iesire.contains("citit\n") && copil.waitForReadyRead(60000)) iesire += copil.readAllStandardOutput();
    ASSERT_TRUE(iesire.contains("citit\n")) << iesire.toStdString();

    reporneste();  // this process asks: not stored, told, let go
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->ultimulText().contains("Inregistrarea incasarii nu s-a facut: o puteti repeta."))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_TRUE(chei().isEmpty());

    copil.write("mai departe\n");
    copil.closeWriteChannel();
    EXPECT_TRUE(copil.waitForFinished(60000));
    iesire += copil.readAllStandardOutput();
    EXPECT_EQ(copil.exitCode(), 0) << iesire.right(3000).toStdString();
    scriere::nelamurite::reincarca();
    EXPECT_EQ(chei(), QStringList{"a-copilului"}) << "the other process kept its own write, not the told one";
    raspunsuri->afisate.clear();
    reporneste();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

// A writer killed before putting its new file in place leaves it beside the file: the next write removes every such
// name, and nothing else.
TEST_F(ScrieriNelamurite, CeLasaUnScriitorOmoratSeStergeLaUrmatoareaScriere) {
    const QDir d(folder());
    const QString fisier = QFileInfo(scriere::nelamurite::fisier()).fileName();
    const QStringList ramase{fisier + ".4242.k3x9a.tmp",
                             fisier + "." + QString::number(QCoreApplication::applicationPid()) + ".zz.tmp"};
    const QStringList straine{fisier + ".copie.tmp", "alt fisier.4242.k3x9a.tmp", fisier + ".4242.k3x9a.tmp.pastrat"};
    for (const QString& n : ramase + straine) {
        QFile f(d.filePath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    const QString folderRamas = d.filePath(fisier + ".4243.abc.tmp");
    ASSERT_TRUE(d.mkdir(folderRamas));
    nelamurita(scriere::amprenta({1}), "inregistrarea incasarii");
    for (const QString& n : ramase) EXPECT_FALSE(QFileInfo::exists(d.filePath(n))) << n.toStdString();
    for (const QString& n : straine) EXPECT_TRUE(QFileInfo::exists(d.filePath(n))) << n.toStdString();
    EXPECT_TRUE(QFileInfo(folderRamas).isDir());
}

namespace {
// A folder made unwritable for this process: by its mode, or for an administrator's process by the file system's
// immutable flag; undone when it goes. `facut` is false when neither binds here.
class FolderNescriibil {
public:
    explicit FolderNescriibil(const QString& cale) : m_cale(QFile::encodeName(cale)) {
        ::chmod(m_cale.constData(), 0500);
        if (!primesteFisiere()) {
            m_eroare = EACCES;
            return;
        }
        ::chmod(m_cale.constData(), 0700);
        m_imutabil = schimbaImutabil(true);
        if (m_imutabil && !primesteFisiere()) m_eroare = EPERM;
    }
    ~FolderNescriibil() {
        if (m_imutabil) schimbaImutabil(false);
        ::chmod(m_cale.constData(), 0700);
    }
    FolderNescriibil(const FolderNescriibil&) = delete;
    FolderNescriibil& operator=(const FolderNescriibil&) = delete;
    bool facut() const { return m_eroare != 0; }
    int eroare() const { return m_eroare; }

private:
    bool primesteFisiere() const {
        const QByteArray proba = m_cale + "/proba";
        const int fd = ::open(proba.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) return false;
        ::close(fd);
        ::unlink(proba.constData());
        return true;
    }
    bool schimbaImutabil(bool pus) const {
        const int fd = ::open(m_cale.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        int f = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &f) == 0;
        f = pus ? (f | FS_IMMUTABLE_FL) : (f & ~FS_IMMUTABLE_FL);
        ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &f) == 0;
        ::close(fd);
        return ok;
    }
    QByteArray m_cale;
    bool m_imutabil = false;
    int m_eroare = 0;
};
}  // namespace

// A write whose outcome is not known and that the file cannot keep: its box says why, in the operator's words (a
// folder at the file's name, a folder that takes no file), and it stays pending for this run.
TEST_F(ScrieriNelamurite, FisierulCeNuPoateFiScrisSeSpuneInCutie) {
    QSqlDatabase db = QSqlDatabase::database(bd::numeConexiune, false);
    const QString numeBaza = db.databaseName(), program = folderprogram::cale();
    scriere::identitateBaza();  // read while the connection answers
    // the check after the loss gets no answer: the connection names a database that is not there
    db.setDatabaseName(QDir(folder()).filePath("lipsa.fdb"));
    const auto refacere = qScopeGuard([&] {
        folderprogram::seteaza(program);
        db.setDatabaseName(numeBaza);
    });
    const auto cutie = [&](const QByteArray& continut) {
        scriere::Cheie c;
        c.pentru(continut);
        raspunsuri->afisate.clear();
        EXPECT_EQ(scriere::dupaPierdere(c, "inregistrarea incasarii").stare, scriere::DupaPierdere::Necunoscuta);
        EXPECT_EQ(scriere::Cheie().pentru(continut), c.valoare()) << "pending for this run all the same";
        return raspunsuri->ultimulText();
    };
    const QString inceput = QStringLiteral(
        "Atentie: programul nu poate pastra aceasta scriere pana la pornirea urmatoare (fisierul \"scrieri "
        "nelamurite.dat\": ");
    const QString cuFolder = QDir(folder()).filePath("cu folder"), nescriibil = QDir(folder()).filePath("nescriibil");
    ASSERT_TRUE(QDir().mkpath(cuFolder) && QDir().mkpath(nescriibil));

    folderprogram::seteaza(cuFolder);
    ASSERT_TRUE(QDir().mkdir(scriere::nelamurite::fisier()));
    QString t = cutie(scriere::amprenta({1}));
    EXPECT_TRUE(t.contains(inceput + "in locul fisierului este un folder). Nu inchideti programul")) << t.toStdString();

    folderprogram::seteaza(nescriibil);
    nelamurita(scriere::amprenta({2}), "inregistrarea chitantei");  // the file and its lock are there
    const FolderNescriibil n(nescriibil);
    if (!n.facut()) GTEST_SKIP() << "no folder can be made unwritable for this process here";
    t = cutie(scriere::amprenta({3}));
    const QString cuvinte = n.eroare() == EACCES ? "lipseste dreptul de acces" : "operatia nu este permisa";
    EXPECT_TRUE(t.contains(inceput + "folderul nu poate fi scris: " + cuvinte + ")")) << t.toStdString();
    EXPECT_FALSE(t.contains(QString::fromLocal8Bit(std::strerror(n.eroare())))) << t.toStdString();
}

// A pending write belongs to the database itself: reached again under another spelling of its path, it is asked
// for and told; a write of another database is left pending.
TEST_F(ScrieriNelamurite, OAltaScriereACaiiAceleiasiBazeEsteIntrebata) {
    reporneste();
    const QString k = nelamurita(scriere::amprenta({1}), "inregistrarea incasarii");  // the key read what it is
    EXPECT_TRUE(scriere::nelamurite::toate().value(0).baza.startsWith("bd:"));
    inJurnal(k, "ABC", "8");
    const QString altfel = QDir(folder()).filePath("./.") + "/date.fdb";
    scriere::nelamurite::reincarca();
    modBazaDate::inchideConexiune();
    QString sir = instalare::conexiuneImplicita;
    sir.replace("DBNAME=date.fdb", "DBNAME=" + altfel);
    ASSERT_TRUE(modBazaDate::deschideConexiune(sir));
    QCoreApplication::processEvents();
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->ultimulText().contains("(seria ABC numarul 8)")) << raspunsuri->ultimulText().toStdString();
    EXPECT_TRUE(chei().isEmpty());
    modBazaDate::inchideConexiune();
    ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));
}

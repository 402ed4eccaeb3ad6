#include <gtest/gtest.h>
#include <sys/stat.h>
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
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "documents/cheiescriere.h"
#include "testsupport/mediutest.h"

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
    static QStringList chei() {
        QStringList k;
        for (const scriere::Nelamurita& n : scriere::nelamurite::toate()) k << n.cheie;
        return k;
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

// The attach and the repeat in one action: the repeat tells it, the attach's box does not tell it again.
TEST_F(ScrieriNelamurite, RepetareaDinActiuneaAtasariiOSpuneOData) {
    const QByteArray plata = scriere::amprenta({QStringLiteral("plata"), 1});
    const QString k = nelamurita(plata, "inregistrarea incasarii");
    inJurnal(k, "ABC", "9");
    scriere::nelamurite::reincarca();
    modBazaDate::inchideConexiune();
    ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));  // answered for here
    scriere::Cheie fereastra;
    EXPECT_EQ(fereastra.pentru(plata), k) << "answered stored, not told yet: still its write";
    EXPECT_TRUE(fereastra.necunoscuta());
    const auto s = scriere::scrisaInainte(fereastra);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->numar, "9");
    QCoreApplication::processEvents();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

// The file is the program's own, but a disk or a hand may damage it: every line that does not read whole is left
// out, never the program; a FIFO in its place is refused without waiting.
TEST_F(ScrieriNelamurite, FisierulStricatSauFifoNuOpresteProgramul) {
    const QString k = nelamurita(scriere::amprenta({1}), "inregistrarea incasarii");
    QFile f(scriere::nelamurite::fisier());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bun = f.readAll();
    f.close();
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
        QFile s(scriere::nelamurite::fisier());
        ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
        s.write(b);
        s.close();
        scriere::nelamurite::reincarca();
        for (const scriere::Nelamurita& n : scriere::nelamurite::toate()) {
            EXPECT_FALSE(n.cheie.isEmpty());
            EXPECT_LE(n.cheie.size(), 36);
            EXPECT_FALSE(n.baza.isEmpty());
        }
    }
    QFile::remove(scriere::nelamurite::fisier());
    ASSERT_EQ(::mkfifo(QFile::encodeName(scriere::nelamurite::fisier()).constData(), 0600), 0);
    scriere::nelamurite::reincarca();
    EXPECT_TRUE(scriere::nelamurite::toate().isEmpty());
    scriere::Cheie c;
    EXPECT_NE(c.pentru(scriere::amprenta({1})), k);
    QFile::remove(scriere::nelamurite::fisier());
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
    QFile f(scriere::nelamurite::fisier());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    f.close();
    const QList<QByteArray> campuri = text.trimmed().split('\t');
    ASSERT_EQ(campuri.size(), 5);
    QByteArray vechi = text;
    vechi.replace(campuri[4], QDateTime::currentDateTimeUtc().addDays(-40).toString(Qt::ISODate).toLatin1());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(vechi);
    f.close();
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

TEST_F(ScrieriNelamurite, DouaProceseAleAceluiasiFolderNuPierdNimic) {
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

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include "core/bazadate.h"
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

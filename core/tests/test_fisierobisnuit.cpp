#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include "core/fisierobisnuit.h"
#include "testsupport/mediutest.h"

class FisierObisnuit : public MediuTest {};

// What is no ordinary file is refused at once (a FIFO with no writer, a device that never ends, a
// folder), a link only where links are refused, and no more than the cap is read.
TEST_F(FisierObisnuit, DoarFisiereObisnuiteSiPanaLaPlafon) {
    const QString fifo = cale("fifo"), text = cale("text.txt"), legatura = cale("legatura"), zero = cale("zero");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'a'));
    }
    ASSERT_TRUE(QFile::link(text, legatura));
    ASSERT_TRUE(QFile::link("/dev/zero", zero));

    QString motiv;
    bool intreg = true;
    EXPECT_FALSE(citesteFisierObisnuit(fifo, 100, false, &motiv));
    EXPECT_EQ(motiv, "nu este un fisier obisnuit");
    EXPECT_FALSE(citesteFisierObisnuit(zero, 100, false, &motiv));
    EXPECT_FALSE(citesteFisierObisnuit("/dev/zero", 100, false, &motiv));
    EXPECT_FALSE(citesteFisierObisnuit(folder(), 100, false, &motiv));
    EXPECT_FALSE(citesteFisierObisnuit(cale("lipsa"), 100, false, &motiv));
    EXPECT_EQ(motiv, "nu exista");
    EXPECT_FALSE(citesteFisierObisnuit(legatura, 100, true, &motiv));
    EXPECT_EQ(motiv, "este o legatura simbolica");

    auto b = citesteFisierObisnuit(legatura, 100, false, &motiv, &intreg);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->size(), 100);
    EXPECT_FALSE(intreg);
    b = citesteFisierObisnuit(text, 5000, true, &motiv, &intreg);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->size(), 5000);
    EXPECT_TRUE(intreg);
}

// A capped read takes what the device holds: a small file under a large cap allocates about its size,
// a file past the cap stops one byte over it, and a device read in pieces (a process's output) is
// gathered whole.
TEST_F(FisierObisnuit, CitireaCuPlafonAlocaCatTineFisierul) {
    const QString text = cale("mic.txt");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("A=1\nB=2\n");
    }
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray mic = citestePanaLa(f, 256ll * 1024 * 1024);
    EXPECT_EQ(mic, "A=1\nB=2\n");
    EXPECT_LT(mic.capacity(), 1024);
    f.seek(0);
    EXPECT_EQ(citestePanaLa(f, 3), "A=1\n");  // one over the cap tells the caller it was too large

    QFile mare(cale("mare.bin"));
    ASSERT_TRUE(mare.open(QIODevice::ReadWrite));
    mare.write(QByteArray(200 * 1024 + 7, 'x'));
    mare.seek(0);
    EXPECT_EQ(citestePanaLa(mare, 1024 * 1024).size(), 200 * 1024 + 7);
    mare.seek(0);
    EXPECT_EQ(citestePanaLa(mare, 100 * 1024).size(), 100 * 1024 + 1);

    QFile fifo;
    const QString tub = cale("tub");
    ASSERT_EQ(::mkfifo(QFile::encodeName(tub).constData(), 0600), 0);
    const pid_t copil = ::fork();
    if (copil == 0) {
        const QByteArray bucati(300 * 1024, 'y');
        FILE* s = ::fopen(QFile::encodeName(tub).constData(), "w");
        if (s) {
            ::fwrite(bucati.constData(), 1, bucati.size(), s);
            ::fclose(s);
        }
        ::_exit(0);
    }
    fifo.setFileName(tub);
    ASSERT_TRUE(fifo.open(QIODevice::ReadOnly));
    EXPECT_EQ(citestePanaLa(fifo, 1024 * 1024).size(), 300 * 1024);
    fifo.close();
    int stare = 0;
    ::waitpid(copil, &stare, 0);
}

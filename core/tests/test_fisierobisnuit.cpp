#include <gtest/gtest.h>
#include <sys/stat.h>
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

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include "core/folderprogram.h"
#include "core/setari.h"
#include "testsupport/mediutest.h"
#include "testsupport/mutatii.h"

class Setari : public MediuTest {};

TEST_F(Setari, NumeFaraDeosebireDeMajuscule) {
    EXPECT_EQ(modGeneral::citesteSetare("TVAPerProdus"), "");
    ASSERT_TRUE(modGeneral::scrieSetare("TVAPerProdus", "True"));
    EXPECT_EQ(modGeneral::citesteSetare("TVAperProdus"), "True");
    ASSERT_TRUE(modGeneral::scrieSetare("tvaperprodus", "False"));
    EXPECT_EQ(modGeneral::citesteSetare("TVAPerProdus"), "False");
}

TEST_F(Setari, OValoareNeschimbataNuRescrieFisierul) {
    ASSERT_TRUE(setari::scrie("ModLucru", "Local"));
    const QDateTime demult = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile f(setari::fisier());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(demult, QFileDevice::FileModificationTime));
    }
    // a new file, as a rewrite makes it, would bear the time of now
    EXPECT_TRUE(setari::scrie("modlucru", "Local"));
    EXPECT_EQ(QFileInfo(setari::fisier()).lastModified(), demult);
    // a different value, even by case only, is written
    EXPECT_TRUE(setari::scrie("ModLucru", "local"));
    EXPECT_EQ(setari::citeste("ModLucru"), "local");
    EXPECT_NE(QFileInfo(setari::fisier()).lastModified(), demult);
}

TEST_F(Setari, ValoriLungiSiSpeciale) {
    const QString lung(300, QChar('x'));
    ASSERT_TRUE(modGeneral::scrieSetare("Lung", lung));
    EXPECT_EQ(modGeneral::citesteSetare("Lung"), lung);
    const QString ciudat = "  a=b;c\\d\r\nlinia 2 [x] ; ț ";
    ASSERT_TRUE(modGeneral::scrieSetare("Ciudat", ciudat));
    EXPECT_EQ(modGeneral::citesteSetare("Ciudat"), ciudat);
    ASSERT_TRUE(modGeneral::scrieSetare("Gol", ""));
    EXPECT_EQ(modGeneral::citesteSetare("Gol"), "");
}

TEST_F(Setari, SubcheiSiCai) {
    const QString sub = setari::cheieProgram + "\\ImportProduse";
    EXPECT_EQ(modGeneral::citesteSetare("RandInceput", sub), "");
    ASSERT_TRUE(modGeneral::scrieSetare("randInceput", "5", sub));
    EXPECT_EQ(modGeneral::citesteSetare("RandInceput", sub), "5");
    EXPECT_EQ(modGeneral::citesteSetare("RandInceput"), "");  // not under the program key itself
    EXPECT_EQ(modGeneral::citesteSetare("RandInceput", "HKEY_LOCAL_MACHINE\\Software\\Kestrow\\Tarvelo\\importproduse"),
              "5");
    EXPECT_EQ(modGeneral::citesteSetare("RandInceput", "hklm\\SOFTWARE\\kestrow\\tarvelo\\ImportProduse"), "5");
    ASSERT_TRUE(modGeneral::scrieSetare("X", "1", setari::cheieProgram));
    EXPECT_EQ(modGeneral::citesteSetare("X"), "1");
    // a path naming no key: nothing read, nothing written
    EXPECT_FALSE(setari::scrie("X", "2", "HKXX\\Software\\Kestrow\\Tarvelo"));
    EXPECT_EQ(modGeneral::citesteSetare("X", "HKCU\\Software\\Kestrow\\Tarvelo"), "");
}

TEST_F(Setari, FisierulEstePrivatSiScriereaEsuataERaportata) {
    ASSERT_TRUE(modGeneral::scrieSetare("A", "1"));
    EXPECT_EQ(QFile::permissions(setari::fisier()) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    // a program folder where nothing can be created (missing folder: fails even for root)
    folderprogram::seteaza(cale("lipsa/adanc"));
    EXPECT_FALSE(modGeneral::scrieSetare("B", "2"));
    EXPECT_TRUE(raspunsuri->aAfisat("Eroare salvare setare B"));
    folderprogram::seteaza(folder());
    EXPECT_EQ(modGeneral::citesteSetare("A"), "1");
    EXPECT_EQ(modGeneral::citesteSetare("B"), "");
}

TEST_F(Setari, UnFisierCareNuSePoateCitiNuEsteSuprascris) {
    // a settings file that is there but cannot be read (here a link that leads nowhere readable)
    ASSERT_TRUE(QFile::link(QStringLiteral("Tarvelo.ini"), setari::fisier()));  // points at itself
    EXPECT_EQ(modGeneral::citesteSetare("ConnectionString"), "");
    EXPECT_FALSE(modGeneral::scrieSetare("NrZecimale", "2"));
    EXPECT_TRUE(raspunsuri->aAfisat("Eroare salvare setare NrZecimale"));
    EXPECT_TRUE(QFileInfo(setari::fisier()).isSymLink());  // left as it was
}

TEST_F(Setari, UnDispozitivSauUnFisierPreaMareNuSuntCititeNiciSuprascrise) {
    // a link to an endless device: reading it would never end
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), setari::fisier()));
    EXPECT_EQ(modGeneral::citesteSetare("ConnectionString"), "");
    QString motiv;
    EXPECT_FALSE(setari::scrie("NrZecimale", "2", {}, &motiv));
    EXPECT_TRUE(motiv.contains("nu este un fisier obisnuit")) << motiv.toStdString();
    QFile::remove(setari::fisier());

    QFile f(setari::fisier());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("A=1\n");
    f.write(QByteArray(16 * 1024 * 1024, ';'));
    f.close();
    EXPECT_EQ(modGeneral::citesteSetare("A"), "");
    EXPECT_FALSE(setari::scrie("B", "2", {}, &motiv));
    EXPECT_TRUE(motiv.contains("depaseste 16 MB")) << motiv.toStdString();
    EXPECT_EQ(QFileInfo(setari::fisier()).size(), 16 * 1024 * 1024 + 4);  // left as it was
    QFile::remove(setari::fisier());
    // nor is a value written that would make the file too large to read back
    EXPECT_FALSE(setari::scrie("Mare", QString(17 * 1024 * 1024, 'x'), {}, &motiv));
    EXPECT_TRUE(setari::scrie("Mic", "1"));
}

TEST_F(Setari, UnGrupFaraNumeRamaneLaCheiaProgramului) {
    QFile f(setari::fisier());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[ImportClienti]\nA=1\n[]\nB=2\n");
    f.close();
    const QString sub = setari::cheieProgram + "\\ImportClienti";
    EXPECT_EQ(setari::citeste("B"), "2");
    ASSERT_TRUE(setari::scrie("X", "1", sub));
    EXPECT_EQ(setari::citeste("B"), "2");
    EXPECT_EQ(setari::citeste("B", sub), "");
    EXPECT_EQ(setari::citeste("A", sub), "1");
}

// Mutated settings files: every value read before a write reads the same after it (the write keeps what
// it did not change), and the written value reads back.
TEST_F(Setari, FisiereAlterateLaIntamplare) {
    const QList<QByteArray> mostre = {
        "; Tarvelo settings\nConnectionString=DBNAME=date.fdb\nModLucru=Local\nCale=C:\\\\Date\\\\x\\r\\n\n"
        "\n[ImportClienti]\nRandInceput=2\nColoanaCIF=B\n[ImportProduse]\nRandInceput=5\n",
        "A=1\r\n[]\r\nB=2\r\n[importclienti]\r\n  C = 3 \r\n[IMPORTCLIENTI]\r\nD=\\\\n\r\n",
        "\xEF\xBB\xBFȘ=ț\n[x]\n=gol\n[ ]\nE=5\n;F=6\n[ImportProduse\nG=7"};
    const QStringList nume = {"ConnectionString",
                              "ModLucru",
                              "Cale",
                              "RandInceput",
                              "ColoanaCIF",
                              "A",
                              "B",
                              "C",
                              "D",
                              "E",
                              "F",
                              "G",
                              "Ș",
                              ""};
    const QStringList chei = {QString(), setari::cheieProgram + "\\ImportClienti",
                              setari::cheieProgram + "\\ImportProduse", setari::cheieProgram + "\\X"};
    const int n = mutatii::ruleaza(mostre, 1110, 1500, 1500, [&](const QByteArray& b, int i) {
        QFile f(setari::fisier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
        f.close();
        QMap<QString, QString> inainte;
        for (const QString& c : chei)
            for (const QString& v : nume) inainte[c + '|' + v] = setari::citeste(v, c);
        const QString cheie = chei[i % chei.size()];
        const QString valoare = QStringLiteral("v%1 = [x]\r\n;\\").arg(i);
        ASSERT_TRUE(setari::scrie("Nou", valoare, cheie)) << "copia " << i;
        EXPECT_EQ(setari::citeste("Nou", cheie), valoare) << "copia " << i;
        for (const QString& c : chei)
            for (const QString& v : nume) {
                EXPECT_EQ(setari::citeste(v, c), inainte[c + '|' + v]) << "copia " << i << " " << v.toStdString();
            }
    });
    RecordProperty("copii", n);
}

// The file is read once and kept while it stays the same; any change to it is seen by the next read:
// in place with the same size, with its time set back, replaced, removed, also after it has settled.
TEST_F(Setari, OCitireTinutaMinteNuEsteNiciodataVeche) {
    auto scrieDeMana = [](const QByteArray& continut) {
        QFile f(setari::fisier());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(continut);
    };
    const QDateTime demult = QDateTime::currentDateTime().addSecs(-3600);
    auto inapoiInTimp = [&] {
        QFile f(setari::fisier());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(demult, QFileDevice::FileModificationTime));
    };
    scrieDeMana("A=1\n");
    EXPECT_EQ(setari::citeste("A"), "1");
    scrieDeMana("A=2\n");  // same size, within the same instant as far as a coarse clock can tell
    EXPECT_EQ(setari::citeste("A"), "2");
    scrieDeMana("A=3\n");
    inapoiInTimp();
    EXPECT_EQ(setari::citeste("A"), "3");
    const QString alt = cale("alt.ini");
    {
        QFile f(alt);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("A=4\n");
    }
    ASSERT_TRUE(QFile::remove(setari::fisier()));
    ASSERT_TRUE(QFile::rename(alt, setari::fisier()));
    inapoiInTimp();
    EXPECT_EQ(setari::citeste("A"), "4");
    ASSERT_TRUE(setari::scrie("A", "5"));
    EXPECT_EQ(setari::citeste("A"), "5");
    ASSERT_TRUE(QFile::remove(setari::fisier()));
    EXPECT_EQ(setari::citeste("A"), "");

    // settled: kept between reads, and still a change in place with its time put back is seen (a short
    // settling time, so the wait is short)
    struct AsezareScurta {
        AsezareScurta() { setari::seteazaAsezare(200); }
        ~AsezareScurta() { setari::seteazaAsezare(2000); }
    } asezare;
    scrieDeMana("A=6\n");
    inapoiInTimp();
    QThread::msleep(300);
    EXPECT_EQ(setari::citeste("A"), "6");
    EXPECT_EQ(setari::citeste("A"), "6");
    scrieDeMana("A=7\n");
    inapoiInTimp();
    EXPECT_EQ(setari::citeste("A"), "7");
}

// A link at the settings file's name to an ordinary file outside the folder is read, and the next write replaces
// the link with a private file of the program's own: the file it pointed to stays as it was.
TEST_F(Setari, OLegaturaLaFisierulDeSetariEsteInlocuitaNuUrmata) {
    QTemporaryDir afara;
    const QString tinta = afara.filePath("Tarvelo.ini");
    {
        QFile f(tinta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("A=1\n");
    }
    ASSERT_TRUE(QFile::link(tinta, setari::fisier()));
    ASSERT_TRUE(setari::scrie("B", "2"));
    EXPECT_FALSE(QFileInfo(setari::fisier()).isSymLink());
    EXPECT_EQ(modGeneral::citesteSetare("A"), "1");
    EXPECT_EQ(modGeneral::citesteSetare("B"), "2");
    EXPECT_EQ(QFile::permissions(setari::fisier()) & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    QFile f(tinta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "A=1\n");
}

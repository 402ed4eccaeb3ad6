#include <QFile>
#include <QFileInfo>
#include "testsupport/mediutest.h"
#include "core/folderprogram.h"
#include "core/setari.h"

class Setari : public MediuTest {};

TEST_F(Setari, NumeFaraDeosebireDeMajuscule) {
    EXPECT_EQ(modGeneral::citesteSetare("TVAPerProdus"), "");
    ASSERT_TRUE(modGeneral::scrieSetare("TVAPerProdus", "True"));
    EXPECT_EQ(modGeneral::citesteSetare("TVAperProdus"), "True");
    ASSERT_TRUE(modGeneral::scrieSetare("tvaperprodus", "False"));
    EXPECT_EQ(modGeneral::citesteSetare("TVAPerProdus"), "False");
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
    EXPECT_EQ(modGeneral::citesteSetare("RandInceput", "HKEY_LOCAL_MACHINE\\Software\\Kestrow\\Tarvelo\\importproduse"), "5");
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

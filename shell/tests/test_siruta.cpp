/*
 * Runs one shared set of checks on the siruta table twice: in a new database, and after an upgrade
 * that starts from a single row. The last test needs no database and reads one very long statement
 * through citesteOperatii.
 */
#include <QDir>
#include <QFile>
#include "core/bazadate.h"
#include "core/globale.h"
#include "core/setari.h"
#include "shell/modUpdateBd.h"
#include "testsupport/mediutest.h"

// The national register of localities: every new database holds it, and the shipped upgrade fills
// the register of a database made with the county seats only.
class RegistruLocalitati : public BazaTest {
protected:
    static int numar() { return bd::scalar("select count(*) from siruta").toInt(); }
    // Exactly one row must match, so a doubled locality fails here just as a missing one does.
    static bool are(const char* localitate, const char* judet) {
        return bd::scalar("select count(*) from siruta where localitate=? and judet=?", {localitate, judet}).toInt() ==
               1;
    }
    void verificaRegistrul() {
        EXPECT_GT(numar(), 13000);
        EXPECT_TRUE(are("FLORESTI", "Cluj")) << "a commune's village, without diacritics";
        EXPECT_TRUE(are("BUCURESTI", "Bucuresti"));
        EXPECT_TRUE(are("BUCURESTI SECTORUL 1", "Bucuresti"));
        EXPECT_TRUE(are("ALBA IULIA", "Alba"));
        EXPECT_TRUE(are("OCNA MURES", "Alba")) << "a town under its own name";
        EXPECT_TRUE(are("BISTRITA", "Bistrita-Nasaud"));
        EXPECT_EQ(bd::scalar("select count(*) from siruta where localitate<>upper(localitate)").toInt(), 0);
        EXPECT_EQ(
            bd::scalar("select count(*) from siruta where localitate<>trim(localitate) or judet<>trim(judet)").toInt(),
            0)
            << "no padding";
        // The class lists the diacritics in both their comma and cedilla forms, so neither
        // spelling may remain in a name.
        EXPECT_EQ(bd::scalar("select count(*) from siruta where localitate similar to '%[ĂÂÎȘŢȚŞ]%'").toInt(), 0);
    }
};

TEST_F(RegistruLocalitati, BazaNouaIlContine) { verificaRegistrul(); }

// The version is lowered to 0.9 so that verificaVersiuneBd takes the upgrade path. The one row
// kept beforehand shows whether filling the table repeats a locality it already holds.
TEST_F(RegistruLocalitati, ActualizareaIlCompleteaza) {
    bd::executa("delete from siruta");
    bd::executa("insert into siruta(localitate, judet) values('CLUJ-NAPOCA', 'Cluj')");
    bd::executa("update software set versiunebd='0.9'");
    ASSERT_TRUE(QDir().mkpath(cale("salvari")));
    ASSERT_TRUE(setari::scrie("DestinatieSalvari", cale("salvari")));
    ASSERT_TRUE(QFile::copy(cale("sql/update.dat"), cale("update.dat")));
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    verificaRegistrul();
    EXPECT_TRUE(are("CLUJ-NAPOCA", "Cluj")) << "the old row is not doubled";
}

TEST(CitireOperatii, InstructiuneLunga) {
    QStringList linii{"#", "", "#"};
    for (int i = 0; i < 120000; ++i) linii << QStringLiteral("x");
    linii << "#"
          << "";
    modUpdateBd::Operatii o;
    ASSERT_EQ(modUpdateBd::citesteOperatii(linii, o).stare, modUpdateBd::RezultatCitire::Ok);
    const QString& s = o.instructiuni.at(0);
    // 120000 lines of one character are joined by 119999 CR LF pairs, which gives 359998
    // characters.
    EXPECT_EQ(s.size(), 120000 + 2 * 119999);
    EXPECT_TRUE(s.startsWith("x\r\nx"));
}

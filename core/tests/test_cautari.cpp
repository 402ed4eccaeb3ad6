/*
 * Exercises two lookups of modGeneral against the test database: the list of rates with its
 * existence check, and the adding of a new explanation. Both tests then compare what the module
 * returns with rows they know to be in the table.
 */
#include "core/bazadate.h"
#include "core/cautari.h"
#include "testsupport/mediutest.h"

namespace {

class CautariCore : public BazaTest {};

TEST_F(CautariCore, CoteleTvaCuIdSiText) {
    bd::executa("delete from cotetva");
    bd::executa("insert into cotetva(id, cota) values (7, 21)");
    bd::executa("insert into cotetva(id, cota) values (3, 5.5)");
    bd::executa("insert into cotetva(id, cota) values (9, 0)");
    bd::executa("insert into cotetva(id, cota) values (4, 9.5)");
    const QList<modGeneral::CotaTVA> c = modGeneral::coteTVA();
    // Rows went in as 21, 5.5, 0, 9.5, so 0, 5.5, 9.5, 21 proves a numeric sort; as text, 21 would
    // precede 5.5.
    ASSERT_EQ(c.size(), 4);
    EXPECT_EQ(c[0].id, 9);
    EXPECT_EQ(c[0].text, "0");
    EXPECT_EQ(c[1].id, 3);
    EXPECT_EQ(c[1].text, "5.5");
    EXPECT_EQ(c[2].text, "9.5");
    EXPECT_EQ(c[3].text, "21");
    EXPECT_TRUE(modGeneral::existaCotaTVA(21));
    EXPECT_FALSE(modGeneral::existaCotaTVA(19));
}

TEST_F(CautariCore, ExplicatiaNouaOSinguraData) {
    const std::optional<int> id = modGeneral::adaugaExplicatieNoua("Scutit art. 1");
    ASSERT_TRUE(id.has_value());
    EXPECT_GT(*id, 6) << "the first six ids are the program's own";
    EXPECT_FALSE(modGeneral::adaugaExplicatieNoua("Scutit art. 1").has_value());
    EXPECT_EQ(bd::scalar("select count(*) from explicatiitva where denumire=?", {"Scutit art. 1"}).toInt(), 1);
}

}  // namespace

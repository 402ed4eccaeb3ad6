#include "core/bazadate.h"
#include "testsupport/mediutest.h"
#include "partners/modClienti.h"

class CautareClienti : public BazaTest {};

// The search reads a narrow copy of the names kept by triggers: it must follow every change.
TEST_F(CautareClienti, CopiaNumelorUrmeazaClientii) {
    auto nume = [](const QString& text) {
        QStringList r;
        for (const auto& c : modClienti::getClientiByDenumire(text, 1)) r << c.denumire;
        return r;
    };
    const qlonglong id = bd::insereaza("insert into clienti(denumire, idfurnizor) values (?, 1) returning id", {"Țesătoria Ștefan SRL"});
    bd::insereaza("insert into clienti(denumire, idfurnizor) values (?, 2) returning id", {"Țesătoria Alta SRL"});
    bd::insereaza("insert into clienti(denumire, idfurnizor) values (?, 1) returning id", {"Client 50% _x"});
    EXPECT_EQ(nume("țesătoria"), QStringList{"Țesătoria Ștefan SRL"});  // any case, diacritics kept, own firm only
    EXPECT_EQ(nume("50%"), QStringList{"Client 50% _x"});               // no wildcards in the typed text
    EXPECT_TRUE(nume("_").size() == 1);
    bd::executa("update clienti set denumire=? where id=?", {"Alt Nume SA", id});
    EXPECT_TRUE(nume("Ștefan").isEmpty());
    EXPECT_EQ(nume("alt nume"), QStringList{"Alt Nume SA"});
    bd::executa("update clienti set idfurnizor=2 where id=?", {id});
    EXPECT_TRUE(nume("alt nume").isEmpty());
    bd::executa("delete from clienti where id=?", {id});
    EXPECT_EQ(bd::scalar("select count(*) from clienticautare where id=?", {id}).toInt(), 0);
    EXPECT_EQ(nume("").size(), 1);  // an empty text lists every client of the firm
}

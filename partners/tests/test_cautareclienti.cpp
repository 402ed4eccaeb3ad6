#include "core/bazadate.h"
#include "partners/modClienti.h"
#include "testsupport/mediutest.h"

class CautareClienti : public BazaTest {};

// The search reads a narrow copy of the names kept by triggers: it must follow every change.
TEST_F(CautareClienti, CopiaNumelorUrmeazaClientii) {
    auto nume = [](const QString& text) {
        QStringList r;
        for (const auto& c : modClienti::getClientiByDenumire(text, 1)) r << c.denumire;
        return r;
    };
    const qlonglong id =
        bd::insereaza("insert into clienti(denumire, idfurnizor) values (?, 1) returning id", {"Țesătoria Ștefan SRL"});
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

// A name typed without its diacritics finds the name written with them, and the other way round, in the
// client boxes and in the client list.
TEST_F(CautareClienti, FaraDiacriticeGasesteNumeleCuDiacritice) {
    auto nume = [](const QString& text) {
        QStringList r;
        for (const auto& c : modClienti::getClientiByDenumire(text, 1)) r << c.denumire;
        return r;
    };
    auto lista = [](const QString& text) {
        modClienti::FiltruClienti f;
        f.idFurnizor = 1;
        f.cautare = text;
        QStringList r;
        for (const auto& c : modClienti::listaClienti(f)) r << c.denumire;
        return r;
    };
    for (const char* n : {"Mureș Impex SRL", "Ştefan şi Fiii", "Ion Țăranu", "Ördög Kft", "Stefan Plain"})
        bd::insereaza("insert into clienti(denumire, idfurnizor) values (?, 1) returning id", {QString::fromUtf8(n)});
    struct Caz {
        const char* tastat;
        QStringList gasite;
    } cazuri[] = {
        {"mures", {"Mureș Impex SRL"}},
        {"MUREȘ", {"Mureș Impex SRL"}},
        {"mureş", {"Mureș Impex SRL"}},  // the cedilla form of the same letter
        {"stefan", {"Stefan Plain", "Ştefan şi Fiii"}},
        {"ștefan", {"Stefan Plain", "Ştefan şi Fiii"}},
        {"taranu", {"Ion Țăranu"}},
        {"ordog", {"Ördög Kft"}},
        {"si fiii", {"Ştefan şi Fiii"}},
    };
    for (const Caz& c : cazuri) {
        const QString t = QString::fromUtf8(c.tastat);
        QStringList asteptat;
        for (const QString& g : c.gasite) asteptat << g;
        EXPECT_EQ(nume(t), asteptat) << c.tastat;
        EXPECT_EQ(lista(t), asteptat) << c.tastat;
    }
    // the list keeps its wildcards; the copy follows a rename
    EXPECT_EQ(lista("m_res").size(), 1);
    const int id = bd::scalar("select id from clienti where denumire=?", {QString::fromUtf8("Ördög Kft")}).toInt();
    bd::executa("update clienti set denumire=? where id=?", {QString::fromUtf8("Îngheț SA"), id});
    EXPECT_EQ(nume("inghet"), QStringList{QString::fromUtf8("Îngheț SA")});
}

// The program and the database fold every letter of the lists the same way.
TEST_F(CautareClienti, CheiaBazeiSiAProgramuluiSuntAceleasi) {
    const QString litere = QString::fromUtf8(
        "ăĂâÂáÁàÀäÄãÃåÅąĄçÇćĆčČďĎđĐéÉèÈêÊëËęĘěĚğĞîÎíÍìÌïÏłŁñÑńŃňŇóÓòÒôÔõÕöÖőŐřŘșȘşŞšŠśŚțȚţŢťŤúÚùÙûÛüÜűŰůŮýÝÿŸžŽźŹżŻ"
        "abcxyz09 -.,&");
    const QByteArray dinBaza = bd::scalar("select cheie_cautare(?) from rdb$database", {litere}).toByteArray();
    EXPECT_EQ(QString::fromUtf8(dinBaza), modClienti::faraDiacritice(litere).toUpper());
    EXPECT_EQ(modClienti::faraDiacritice(litere).toUpper(), modClienti::faraDiacritice(litere.toUpper()));
}

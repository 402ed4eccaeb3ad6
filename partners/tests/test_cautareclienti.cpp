#include "core/bazadate.h"
#include "core/trigrame.h"
#include "partners/modClienti.h"
#include "testsupport/mediutest.h"

// Firms 1 and 2, whose clients the tests add.
class CautareClienti : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        for (int id : {1, 2})
            bd::executa("update or insert into furnizori(id,denumire) values(?,?) matching(id)",
                        {id, QStringLiteral("Firma %1").arg(id)});
    }
};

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

// The search reads the clients of the text's rarest trigram, then tests each as the scan does: for every text it
// finds the rows the scan of the search copy finds, in the same order, for the firm, another firm and all firms.
TEST_F(CautareClienti, TrigrameleGasescCaScanarea) {
    const QStringList nume{"SC Zorilor Impex SRL",
                           "Zorilor Trans",
                           "Țesătoria Ștefan SRL",
                           "Ştefan şi Fiii",
                           "AAAA Construct",
                           "Alfa SRL",
                           "Alfa SRL",
                           "Ab",
                           "Beta 50% _x",
                           "Prodcom ZORILOR ",
                           "Mureș Impex SRL",
                           "Ördög Kft"};
    for (int i = 0; i < nume.size(); ++i)
        bd::executa("insert into clienti(denumire, idfurnizor) values (?, ?)", {nume[i], i % 3 == 2 ? 2 : 1});
    bd::executa("insert into clienti(denumire, idfurnizor) values (null, 1)");
    bd::executa("insert into clienti(denumire, idfurnizor) values ('Zorilor fara firma', null)");
    // a trigram too common to read by the index: "SRL" in 3,000 names of the firm
    bd::executa(
        "execute block as declare i integer = 0; begin while (i < 3000) do begin "
        "insert into clienti(denumire, idfurnizor) values ('Firma ' || :i || ' SRL', 1); i = i + 1; end end");
    auto cuIndex = [](const QString& text, int firma, bool global) {
        QList<int> r;
        for (const auto& c : modClienti::cautaClienti(text, firma, global, bd::conexiune())) r << c.id;
        return r;
    };
    auto scanare = [](const QString& text, int firma, bool global) {
        QVariantList v{modClienti::faraDiacritice(text)};
        if (!global) v << firma;
        QList<int> r;
        bd::Interogare q(modClienti::sqlCautareDenumire(global, text.isEmpty()), v);
        while (q.next()) r << q.valoare(0).toInt();
        return r;
    };
    const QStringList texte{"zor",    "ZORILOR", "zorilor ", "rilor t", "ștef",   "stefan", "si f", "AAA",
                            "aaaa c", "alfa",    "ab",       "a",       "50%",    "% _",    "srl",  "0 srl",
                            "1234 ",  "impex",   "ordog",    "mures i", "nimeni", "lor "};
    for (const QString& t : texte)
        for (const auto& [firma, global] : {std::pair{1, false}, std::pair{2, false}, std::pair{1, true}})
            EXPECT_EQ(cuIndex(t, firma, global), scanare(t, firma, global))
                << t.toStdString() << " firma " << firma << (global ? " global" : "");
    EXPECT_TRUE(cuIndex(QString(201, 'z'), 1, true).isEmpty()) << "longer than the column";
    EXPECT_EQ(cuIndex("zorilor", 1, false).size(), 3);
    EXPECT_EQ(cuIndex("zorilor", 1, true).size(), 4);

    // the index follows a rename, a move to another firm and a delete: the old name is no longer found
    const int id = bd::scalar("select id from clienti where denumire='Zorilor Trans'").toInt();
    bd::executa("update clienti set denumire=? where id=?", {QString::fromUtf8("Dâmbovița Trans"), id});
    EXPECT_TRUE(cuIndex("zorilor t", 1, false).isEmpty());
    EXPECT_EQ(cuIndex("dambovita", 1, false), QList<int>{id});
    bd::executa("update clienti set idfurnizor=2 where id=?", {id});
    EXPECT_TRUE(cuIndex("dambovita", 1, false).isEmpty());
    EXPECT_EQ(cuIndex("dambovita", 2, false), QList<int>{id});
    bd::executa("update clienti set telefon='0721' where id=?", {id});
    EXPECT_EQ(cuIndex("dambovita", 2, false), QList<int>{id}) << "a change of another column keeps the index";
    bd::executa("delete from clienti where id=?", {id});
    EXPECT_TRUE(cuIndex("dambovita", 2, true).isEmpty());
    EXPECT_EQ(bd::scalar("select count(*) from clienticautaretrigrame where id=?", {id}).toInt(), 0);
    // what is found is read through the index: a client whose trigrams are gone is not found by it
    const int zorilor = bd::scalar("select id from clienti where denumire='SC Zorilor Impex SRL'").toInt();
    bd::executa("delete from clienticautaretrigrame where id=?", {zorilor});
    EXPECT_FALSE(cuIndex("zorilor", 1, false).contains(zorilor));
}

// Two common words whose one rare trigram comes late ("I D" of "carpati dunarea"), found in more rows than the
// first read of each trigram takes: that trigram is the one read, up to the limit past which the scan is as good,
// and every text finds what the scan finds.
TEST_F(CautareClienti, DouaCuvinteComuneCitescTrigramulRarDinCoada) {
    bd::executa(
        "execute block as declare i integer = 0; begin while (i < 400) do begin "
        "insert into clienti(denumire, idfurnizor) values ('SC Carpati Nord ' || :i || ' SRL', 1); "
        "insert into clienti(denumire, idfurnizor) values ('SC Sud Dunarea ' || :i || ' SRL', mod(:i, 2) + 1); "
        "if (mod(i, 10) = 0) then "
        "insert into clienti(denumire, idfurnizor) values ('SC Carpati Dunarea ' || :i || ' SRL', 1); "
        "i = i + 1; end end");
    const trigrame::Numarare numarare{
        bd::conexiune(),
        " from clienticautaretrigrame where trigrama=? and idfurnizor=? order by trigrama,idfurnizor,id",
        {1},
        "gen_id(seq_clienti_id,0)"};
    const QByteArray cheie = "CARPATI DUNAREA";
    EXPECT_EQ(trigrame::celeMaiRare(cheie, 1, 3000, numarare), QList<int>{trigrame::trigrama("I D", 0)});
    EXPECT_EQ(trigrame::celeMaiRare(cheie, 1, 41, numarare), QList<int>{trigrame::trigrama("I D", 0)});
    EXPECT_FALSE(trigrame::celeMaiRare(cheie, 1, 40, numarare)) << "40 rows: the scan is as good";
    EXPECT_EQ(trigrame::celeMaiRare("CARPATI DUNAREA 7", 1, 3000, numarare), QList<int>{trigrame::trigrama("A 7", 0)})
        << "fewer rows than the first read: counted exactly";

    auto cuIndex = [](const QString& text, int firma, bool global) {
        QList<int> r;
        for (const auto& c : modClienti::cautaClienti(text, firma, global, bd::conexiune())) r << c.id;
        return r;
    };
    auto scanare = [](const QString& text, int firma, bool global) {
        QVariantList v{text};
        if (!global) v << firma;
        QList<int> r;
        bd::Interogare q(modClienti::sqlCautareDenumire(global, false), v);
        while (q.next()) r << q.valoare(0).toInt();
        return r;
    };
    for (const QString& t : QStringList{"carpati dunarea", "Carpati Dunarea 1", "ati dun", "sud dunarea 3", "dunarea",
                                        "carpati n", "i d", "a 10 s", "dunarea 390 srl", "nord 39"})
        for (const auto& [firma, global] : {std::pair{1, false}, std::pair{2, false}, std::pair{1, true}})
            EXPECT_EQ(cuIndex(t, firma, global), scanare(t, firma, global))
                << t.toStdString() << " firma " << firma << (global ? " global" : "");
    EXPECT_EQ(cuIndex("carpati dunarea", 1, false).size(), 40);
}

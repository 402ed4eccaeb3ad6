/*
 * Fills a database of the earlier release with documents of one company that all carry number 4,
 * then runs the upgrade check on it. The fixture inserts ten rows that may coexist, so the upgrade
 * must accept them and create the unique index. The second test adds one clashing row before the
 * check, which must then end the program with a message, leaving the rows in place and the index
 * absent.
 */
#include <QDir>
#include <QFile>
#include "core/bazadate.h"
#include "core/globale.h"
#include "core/iesire.h"
#include "core/instalare.h"
#include "core/setari.h"
#include "core/versiune.h"
#include "program/tests/bazaanterioara.h"
#include "shell/modUpdateBd.h"
#include "testsupport/mediutest.h"

// The unique key of the stored numbers on a database of the previous release: made when its numbers
// are unique, refused (nothing removed) when they are not.
class NumereVersiuneaAnterioara : public BazaReleaseAnterior {
protected:
    void SetUp() override {
        BazaReleaseAnterior::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the inserts would run on a database that was not prepared.
        if (HasFatalFailure()) return;
        firma =
            int(bd::insereaza("insert into furnizori(denumire,seriefacturi) values('Veche SRL','VS') returning id"));
        // the same number in other years, families, series, kinds that are not numbered, and without a series
        for (const auto& [tip, data, serie] : {std::tuple{1, "2023-05-01", "VS"},
                                               {1, "2024-05-01", "VS"},
                                               {3, "2024-05-01", "VS"},
                                               {5, "2024-05-01", "VS"},
                                               {1, "2024-05-01", "XX"},
                                               {6, "2024-05-01", "VS"},
                                               {11, "2024-05-01", "VS"},
                                               {11, "2024-06-01", "VS"},
                                               {1, "2024-05-01", ""},
                                               {1, "2024-07-01", ""}})
            bd::executa(
                "insert into facturi(id,tip,idfurnizor,numar,data,serie) values(gen_id(seq_facturi_id,1),?,?,4,?,?)",
                {tip, firma, QString(data), QString(serie)});
    }
    int firma = 0;
};

TEST_F(NumereVersiuneaAnterioara, CheiaUnicaFacutaCandNumereleSuntUnice) {
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(bd::scalar("select count(*) from rdb$indices where rdb$index_name='UX_FACTURI_NUMAR'").toInt(), 1);
    EXPECT_TRUE(modBazaDate::existaTabela("NUMEROTARE"));
    // All ten rows from SetUp survive, including the two of kind 11 and the two with an empty
    // series, which repeat number 4 within 2024.
    EXPECT_EQ(bd::scalar("select count(*) from facturi").toInt(), 10);
    // an invoice made from a proforma is in the invoices' family
    EXPECT_THROW(bd::executa("insert into facturi(id,tip,idfurnizor,numar,data,serie) "
                             "values(gen_id(seq_facturi_id,1),4,?,4,'2024-12-01','VS')",
                             {firma}),
                 EroareBd);
}

TEST_F(NumereVersiuneaAnterioara, NumereDubleRefuzateFaraSaSteargaCeva) {
    // Kind 2 shares its numbering with kind 1, so this row clashes with the fixture's kind 1 row
    // of 2024-05-01: same company, number 4, series VS and year. It must go in before the check,
    // while no unique index exists to reject it.
    bd::executa(
        "insert into facturi(id,tip,idfurnizor,numar,data,serie) "
        "values(gen_id(seq_facturi_id,1),2,?,4,'2024-11-01','VS')",
        {firma});
    EXPECT_THROW(modUpdateBd::verificaVersiuneBd(), iesire::ProgramTerminat);
    ASSERT_FALSE(raspunsuri->afisate.isEmpty());
    bool spus = false;
    // Searches every message shown, so the test does not depend on the refusal being the last one.
    for (const auto& m : raspunsuri->afisate) spus = spus || m.text.contains("documente cu acelasi numar");
    EXPECT_TRUE(spus) << raspunsuri->ultimulText().toStdString();
    // Ten rows from SetUp plus the clashing one.
    EXPECT_EQ(bd::scalar("select count(*) from facturi").toInt(), 11) << "nothing is removed";
    EXPECT_EQ(bd::scalar("select count(*) from rdb$indices where rdb$index_name='UX_FACTURI_NUMAR'").toInt(), 0);
}

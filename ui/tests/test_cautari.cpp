/*
 * Checks the helpers that look up and fill small database tables: the empty delegate, the
 * operator's restrictions, the VAT rates and the VAT explanations. Each test prepares rows with
 * plain SQL or through the helper itself, calls the helper, then reads the outcome from the table,
 * the session or a combo box. Restrictions reach the session only through a load, so that test
 * loads again after its inserts.
 */
#include <QComboBox>
#include "core/bazadate.h"
#include "core/globale.h"
#include "core/sesiune.h"
#include "testsupport/mediutest.h"
#include "ui/cautari.h"

class Cautari : public BazaTest {};

TEST_F(Cautari, DelegatulGolSeCreeazaOSinguraData) {
    EXPECT_EQ(modGeneral::getIdDelegatGol(), -1);
    modGeneral::creeazaDelegatGlobal();
    // The second call must find the first one's row and add nothing, which the last q.next()
    // proves.
    modGeneral::creeazaDelegatGlobal();
    bd::Interogare q(
        "select id, idclient, nume, biseria, binumar, mijloctransport, delegati.\"GLOBAL\" as g from delegati");
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.esteNull("idclient"));
    EXPECT_EQ(q.text("nume"), "");
    EXPECT_EQ(q.intreg("g"), 1);
    EXPECT_EQ(modGeneral::getIdDelegatGol(), q.intreg("id"));
    EXPECT_FALSE(q.next());
}

TEST_F(Cautari, DelegatulGolLipsaSeCreeazaSiIntrOTabelaPlina) {
    // Ion has the same null client and GLOBAL 1 as the empty delegate, so only the name tells them
    // apart.
    bd::executa("insert into delegati(idclient, nume, \"GLOBAL\") values (null, 'Ion', 1)");
    modGeneral::creeazaDelegatGlobal();
    EXPECT_EQ(bd::scalar("select count(*) from delegati").toInt(), 2);
    EXPECT_NE(modGeneral::getIdDelegatGol(), -1);
}

TEST_F(Cautari, Restrictii) {
    modGeneral::incarcaRestrictii();
    EXPECT_TRUE(sesiune().permiteModificare());
    EXPECT_TRUE(sesiune().permiteStergere());
    // A 1 forbids the operation, but this row has activ 0 and so changes nothing.
    bd::executa("insert into restrictii(parola, activ, modificare, stergere) values ('x', 0, 1, 1)");
    modGeneral::incarcaRestrictii();
    EXPECT_TRUE(sesiune().permiteModificare());
    bd::executa("insert into restrictii(parola, activ, modificare, stergere) values ('x', 1, 1, 0)");
    bd::executa("insert into restrictii(parola, activ, modificare, stergere) values ('x', 1, 0, 1)");
    modGeneral::incarcaRestrictii();  // only the first active row counts
    EXPECT_FALSE(sesiune().permiteModificare());
    EXPECT_TRUE(sesiune().permiteStergere());
}

TEST_F(Cautari, CoteTva) {
    bd::executa("delete from cotetva");
    // Stored out of order on purpose: the list must come back by rate, 0 first and 19 last.
    for (int c : {19, 0, 9}) bd::executa("insert into cotetva values (gen_id(gen_cotetva_id,1), ?)", {c});
    QComboBox combo;
    combo.addItem("vechi");
    modGeneral::incarcaComboCoteTVA(&combo);
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(0), "0");
    EXPECT_EQ(combo.itemText(2), "19");
    EXPECT_EQ(combo.itemData(2).toInt(), bd::scalar("select id from cotetva where cota=19").toInt());
    EXPECT_TRUE(modGeneral::existaCotaTVA(19));
    EXPECT_FALSE(modGeneral::existaCotaTVA(24));
    bd::executa("delete from cotetva");
    modGeneral::incarcaComboCoteTVA(&combo);
    EXPECT_EQ(combo.count(), 0);
}

TEST_F(Cautari, ExplicatiiTvaNoi) {
    QComboBox editor, catalog;
    QString text = "Scutit conform art. 't'";
    // With true the text enters both lists; with false, below, only the editor's grows.
    modGeneral::adaugaExplicatieTVA(text, true, &editor, &catalog);
    EXPECT_EQ(bd::scalar("select id from explicatiitva where denumire=?", {text}).toInt(), 7);
    ASSERT_EQ(editor.count(), 1);
    EXPECT_EQ(editor.itemData(0).toInt(), 7);
    EXPECT_EQ(catalog.currentIndex(), 0);
    EXPECT_EQ(catalog.itemData(0).toInt(), 7);
    QString doi = "Alta";
    modGeneral::adaugaExplicatieTVA(doi, false, &editor, &catalog);
    EXPECT_EQ(editor.currentData().toInt(), 8);  // the generator is not moved again
    EXPECT_EQ(catalog.count(), 1);
    modGeneral::adaugaExplicatieTVA(doi, false, &editor, &catalog);  // already stored: nothing more
    EXPECT_EQ(editor.count(), 2);
}

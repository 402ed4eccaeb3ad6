/*
 * Checks the stock functions of modStoc against the database the fixture prepares: allocating
 * lots, taking them out and giving them back, default prices, document lines and lookups. A
 * typical test inserts lots, lets an allocation fill a list of LotStoc, then hands that list to
 * aplicaMiscareStoc. The allocation only plans; the stoc rows change in the second step, which
 * runs inside a bd::Tranzactie that the test must commit. Results are read back through randuri()
 * or a direct query, so both the planned lots and the stored rows are compared.
 */
#include <QDate>
#include "catalogue/modStoc.h"
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/numere.h"
#include "testsupport/mediutest.h"

using namespace modStoc;
namespace ct = catalogtest;

// Gives each test one product, "Surub" with code S1, and one warehouse of type 1. Tests that need
// a warehouse keeping VAT create a second one of type 2.
class Stoc : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        produs = ct::produs("Surub", "S1");
        g = ct::gestiune(1);
    }
    // The rows of the product in the warehouse: {quantity, stock price} oldest first.
    QList<std::pair<double, double>> randuri(int gestiune = 0) {
        // With no argument the fixture's own warehouse g is read, since 0 stands for "not given".
        // Values are rounded to 6 decimals so that the pairs can be compared exactly with literals
        // such as 11.9.
        QList<std::pair<double, double>> r;
        bd::Interogare q(
            "select cantitate, pretstoc from stoc where idprodus=? and idgestiune=? order by dataintrare, pretstoc, id",
            {produs, gestiune ? gestiune : g});
        while (q.next())
            r.append({modGeneral::rotunjeste(q.numar("cantitate"), 6), modGeneral::rotunjeste(q.numar("pretstoc"), 6)});
        return r;
    }
    // Three lots of 10: two entered on 2024-01-10 at stock prices 10 and 12, one on 2024-01-05 at 15.
    void treiLoturi() {
        // After the product and the warehouse come quantity, purchase price, stock price and entry
        // date. The oldest lot is inserted last, so a test passes only if the date decides and not
        // the order of insertion.
        ct::lot(produs, g, 10, 8, 10, QDate(2024, 1, 10));
        ct::lot(produs, g, 10, 9, 12, QDate(2024, 1, 10));
        ct::lot(produs, g, 10, 11, 15, QDate(2024, 1, 5));
    }
    // Keeps the order of the list, because the order in which lots were allocated is part of what
    // the tests compare.
    static QList<std::pair<double, double>> perechi(const QList<LotStoc>& l) {
        QList<std::pair<double, double>> r;
        for (const auto& x : l) r.append({x.cantitate, x.pretStoc});
        return r;
    }
    // Ids set in SetUp; the helpers above read them, so they work only after it has run.
    int produs = 0, g = 0;
};

TEST_F(Stoc, AlocareaCelMaiVechiLotIntai) {
    treiLoturi();
    QList<LotStoc> loturi;
    // 25 units take all 10 of 2024-01-05 at 15, then the two lots of 2024-01-10: 10 at 12 and the
    // remaining 5 at 10.
    alocaLoturi({{produs, 25, g}}, loturi);
    EXPECT_EQ(perechi(loturi), (QList<std::pair<double, double>>{{10, 15}, {10, 12}, {5, 10}}));
    EXPECT_EQ(loturi[0].produs.denumire, "Surub");

    QList<LotStoc> retur;
    alocaLoturi({{produs, -3, g}}, retur);
    ASSERT_EQ(retur.size(), 1);
    EXPECT_EQ(perechi(retur), (QList<std::pair<double, double>>{{-3, 15}})) << "a return goes wholly to the oldest lot";

    // The allocation left the table untouched; the rows change here. Two lots are used up and the
    // third keeps 10 - 5 = 5.
    bd::Tranzactie t;
    aplicaMiscareStoc(loturi, g, true);
    t.commit();
    EXPECT_EQ(randuri(), (QList<std::pair<double, double>>{{5, 10}})) << "emptied lots are deleted";
}

TEST_F(Stoc, CantitateEgalaSauPesteStoc) {
    treiLoturi();
    QList<LotStoc> loturi;
    // The request equals the whole stock, the boundary at which the allocation must still succeed.
    alocaLoturi({{produs, 30, g}}, loturi);
    EXPECT_EQ(loturi.size(), 3);
    double total = 0;
    for (const auto& l : loturi) total += l.cantitate;
    EXPECT_DOUBLE_EQ(total, 30);

    double disponibil = 0;
    EXPECT_EQ(verificaStocInsuficient({{produs, 30, g}}, disponibil), "");
    // The return of 5 does not offset the line of 31: the net would be 26, within the stock of 30,
    // yet the product is reported.
    EXPECT_EQ(verificaStocInsuficient({{produs, -5, g}, {produs, 31, g}}, disponibil), "Surub");
    EXPECT_DOUBLE_EQ(disponibil, 30);

    // more than the stock is never allocated short
    QList<LotStoc> prea;
    // One unit over the stock of 30 is enough for the exception.
    EXPECT_THROW(alocaLoturi({{produs, 31, g}}, prea), EroareStoc);
}

// A discharge that finds less than it must take fails inside the caller's transaction, which rolls back.
TEST_F(Stoc, DescarcareaScurtaEsteOEroare) {
    ct::lot(produs, g, 4, 8, 10, QDate(2024, 1, 1));
    ct::lot(produs, g, 3, 8, 10, QDate(2024, 1, 2));
    // The lot is built by hand with id 0, so the rows have to be found by product, warehouse and
    // the price pair 8 and 10, which both rows share.
    QList<LotStoc> loturi(1);
    loturi[0].produs.id = produs;
    loturi[0].pretAchizitie = 8;
    loturi[0].pretStoc = 10;
    loturi[0].cantitate = 5;
    {
        bd::Tranzactie t;
        // Of the 5 units, 4 empty the row of 2024-01-01, which goes away, and 1 comes from the row
        // of 2024-01-02, leaving 3 - 1 = 2.
        aplicaMiscareStoc(loturi, g, true);  // id 0: by price pair, oldest first, no row below zero
        t.commit();
    }
    EXPECT_EQ(randuri(), (QList<std::pair<double, double>>{{2, 10}}));

    // Only 2 units are left for the pair, so 3 cannot be taken. The block ends without a commit,
    // and the row must still hold 2 afterwards.
    loturi[0].cantitate = 3;
    {
        bd::Tranzactie t;
        EXPECT_THROW(aplicaMiscareStoc(loturi, g, true), EroareStoc);
    }
    EXPECT_EQ(randuri(), (QList<std::pair<double, double>>{{2, 10}})) << "nothing was taken";

    // a lot another workstation emptied meanwhile
    const int id = bd::scalar("select id from stoc where idprodus=?", {produs}).toInt();
    QList<LotStoc> direct(1);
    direct[0].id = id;
    direct[0].produs.id = produs;
    // Half a unit more than the row holds. With a real id the lot points at one row, and the
    // shortage must be noticed on that path as well.
    direct[0].cantitate = 2.5;
    {
        bd::Tranzactie t;
        EXPECT_THROW(aplicaMiscareStoc(direct, g, true), EroareStoc);
    }
    EXPECT_EQ(randuri(), (QList<std::pair<double, double>>{{2, 10}}));
}

TEST_F(Stoc, PreturiDeIntrareAleLotuluiImplicit) {
    // nothing: prices 0
    LotStoc l = getLotImplicit(produs, g);
    EXPECT_EQ(l.id, 0);
    EXPECT_EQ(l.produs.id, produs);
    EXPECT_DOUBLE_EQ(l.pretStoc, 0);

    bd::executa("insert into stocinitial(id,idprodus,idgestiune,pretachizitie,pretstoc,tva) values(1,?,?,5,6,1.14)",
                {produs, g});
    bd::executa("insert into stocinitial(id,idprodus,idgestiune,pretachizitie,pretstoc,tva) values(2,?,?,5.5,6.5,1.2)",
                {produs, g});
    l = getLotImplicit(produs, g);
    EXPECT_DOUBLE_EQ(l.pretAchizitie, 5.5) << "the newest initial-stock row";
    EXPECT_DOUBLE_EQ(l.pretStoc, 6.5);
    EXPECT_DOUBLE_EQ(l.tva, 1.2);

    // a goods-receipt note wins over the initial stock: purchase price from the purchase line, sale price plus VAT
    const int fact = ct::factura();
    // The purchase line matches the product by its code S1, and its returned id is what nirproduse
    // refers to in idprodus below.
    const int linie =
        int(bd::insereaza("insert into facturiproduse(idfactura,produsdenumire,codprodus,tipprodus,cantitate,pret) "
                          "values(?,'Surub','S1',1,10,7) returning id",
                          {fact}));
    bd::executa("insert into nir(id,idgestiune,idfactura) values(1,?,?)", {g, fact});
    bd::executa("insert into nirproduse(id,idnir,idprodus,pretiesire,cotatvaintrare) values(1,1,?,10,19)", {linie});
    // The sale price 10 with 19% VAT gives 10 * 1.19 = 11.9 as stock price, of which 1.9 is VAT.
    // The initial-stock rows are still there and must be passed over.
    l = getLotImplicit(produs, g);
    EXPECT_DOUBLE_EQ(l.pretAchizitie, 7);
    EXPECT_DOUBLE_EQ(l.pretStoc, 11.9);
    EXPECT_DOUBLE_EQ(l.tva, 1.9);

    // a return of a product out of stock: the default lot at those prices becomes a row
    QList<LotStoc> retur;
    // No stoc row exists yet, so the return of 2 cannot go to an oldest lot and falls back on the
    // default lot.
    alocaLoturi({{produs, -2, g}}, retur);
    ASSERT_EQ(retur.size(), 1);
    EXPECT_EQ(retur[0].id, 0);
    bd::Tranzactie t;
    // Taking out a quantity of -2 adds 2, so the discharge direction also serves returns.
    aplicaMiscareStoc(retur, g, true);
    t.commit();
    EXPECT_EQ(randuri(), (QList<std::pair<double, double>>{{2, 11.9}}));
}

// A lot given back whose price pair is gone makes a new row dated today; a VAT warehouse keeps the VAT.
TEST_F(Stoc, RedareaUnuiLotInGestiuneCuTVA) {
    // Fixes the clock, because a new row takes its entry date from it and the date is compared
    // below.
    ceas::seteaza(QDateTime(QDate(2024, 6, 3), QTime(10, 0)));
    const int gTva = ct::gestiune(2);
    // The same lot goes into both warehouses. Only the one of type 2 may store the 1.9 VAT; the
    // other must store 0.
    for (const int gest : {g, gTva}) {
        QList<LotStoc> l(1);
        l[0].produs = modProduse::getDateProdus(produs);
        l[0].cantitate = 4;
        l[0].pretAchizitie = 8;
        l[0].pretStoc = 10;
        l[0].tva = 1.9;
        bd::Tranzactie t;
        // The last argument false gives the lot back to the stock; true, used elsewhere, takes it
        // out.
        aplicaMiscareStoc(l, gest, false);
        t.commit();
    }
    EXPECT_DOUBLE_EQ(bd::scalar("select tva from stoc where idgestiune=?", {g}).toDouble(), 0);
    EXPECT_DOUBLE_EQ(bd::scalar("select tva from stoc where idgestiune=?", {gTva}).toDouble(), 1.9);
    EXPECT_EQ(bd::scalar("select dataintrare from stoc where idgestiune=?", {gTva}).toDate(), QDate(2024, 6, 3));

    // the same pair again: added to the newest row of the pair
    QList<LotStoc> l(1);
    // Only the id, quantity and price pair are filled in, which is enough to find the existing
    // row: 4 + 1 = 5 and no second row.
    l[0].produs.id = produs;
    l[0].cantitate = 1;
    l[0].pretAchizitie = 8;
    l[0].pretStoc = 10;
    bd::Tranzactie t;
    aplicaMiscareStoc(l, g, false);
    t.commit();
    EXPECT_EQ(randuri(), (QList<std::pair<double, double>>{{5, 10}}));
}

// The reversal of 4 units of a sale that took 5 at stock price 8 and 3 at 9.
TEST_F(Stoc, ReintroducereaCantitatilorStornate) {
    const int gTva = ct::gestiune(2);
    // The first pass finds a row with the pair 6 and 8 to add to; the second uses an empty VAT
    // warehouse, where a row must be created.
    for (const bool randExistent : {true, false}) {
        const int gest = randExistent ? g : gTva;
        if (randExistent) ct::lot(produs, gest, 1, 6, 8, QDate(2024, 1, 1));
        QList<LotStoc> vandute(2);
        for (int i = 0; i < 2; ++i) {
            vandute[i].produs = modProduse::getDateProdus(produs);
            vandute[i].pretAchizitie = 6;
            vandute[i].tva = 1.52;
        }
        vandute[0].cantitate = 3;
        vandute[0].pretStoc = 9;
        vandute[1].cantitate = 5;
        vandute[1].pretStoc = 8;
        bd::Tranzactie t;
        // The list is changed in place: from the sold lots it becomes what was put back, here one
        // lot of 4 at 8, although the lot at 9 comes first in the list.
        reintroduceInStoc(vandute, {{produs, -4, gest}}, gest);
        t.commit();
        ASSERT_EQ(vandute.size(), 1);
        EXPECT_DOUBLE_EQ(vandute[0].cantitate, 4);
        EXPECT_DOUBLE_EQ(vandute[0].pretStoc, 8);
        // With the existing row 1 + 4 = 5; without one the new row holds just the 4.
        EXPECT_EQ(randuri(gest), (QList<std::pair<double, double>>{{randExistent ? 5.0 : 4.0, 8}}));
    }
    EXPECT_DOUBLE_EQ(bd::scalar("select tva from stoc where idgestiune=?", {gTva}).toDouble(), 1.52)
        << "a new row in a VAT warehouse keeps the lot's VAT";
}

// Lots recorded for a document carry its price decimals; giving them back finds the full-precision row.
TEST_F(Stoc, PerechiDePreturiLaRotunjireaLor) {
    ct::lot(produs, g, 1, 8.123456, 10.987654, QDate(2024, 1, 1));
    // The document works with 2 decimals, so its recorded lot has 8.12 and 10.99 where the stoc
    // row has 8.123456 and 10.987654.
    const int doc = ct::factura({}, g, 2);
    bd::executa(
        "insert into facturiprodusestoc(id,idfactura,idprodus,cantitate,pretachizitie,pretstoc) "
        "values(1,?,?,3,8.12,10.99)",
        {doc, produs});
    QList<LotStoc> l = getLoturiFactura(doc);
    ASSERT_EQ(l.size(), 1);
    EXPECT_EQ(l[0].zecimale, 2);
    EXPECT_EQ(l[0].id, 0);
    // The VAT is worked out from the rounded stock price: 19 * 10.99 / 100 = 2.0881.
    EXPECT_NEAR(l[0].tva, 19 * 10.99 / 100, 1e-9);
    bd::Tranzactie t;
    aplicaMiscareStoc(l, g, false);
    t.commit();
    // The 3 units join the existing 1 and the row keeps its full-precision price. The count below
    // shows that no second row at 10.99 appeared.
    EXPECT_EQ(randuri(), (QList<std::pair<double, double>>{{4, 10.987654}}));
    EXPECT_EQ(bd::scalar("select count(*) from stoc").toInt(), 1);
}

TEST_F(Stoc, GrupareSiLiniileDocumentului) {
    const int b = ct::produs("Piulita", "P1");
    // The product appears twice with different warehouses; the merged line adds 2 + 3 and drops
    // warehouse 99.
    QList<LinieStoc> linii{{produs, 2, g}, {b, 1, g}, {produs, 3, 99}};
    grupeazaProduse(linii);
    ASSERT_EQ(linii.size(), 2);
    EXPECT_EQ(linii[0].idProdus, produs);
    EXPECT_DOUBLE_EQ(linii[0].cantitate, 5);
    EXPECT_EQ(linii[0].idGestiune, g) << "the first line's warehouse";
    EXPECT_EQ(linii[1].idProdus, b);

    const int doc = ct::factura({}, g);
    for (const char* cod : {"S1", "P1", "S1", "NU"})
        bd::executa(
            "insert into facturiproduse(idfactura,produsdenumire,codprodus,tipprodus,cantitate,pret) "
            "values(?,'x',?,1,2,1)",
            {doc, QString::fromLatin1(cod)});
    bd::executa(
        "insert into facturiproduse(idfactura,produsdenumire,codprodus,tipprodus,cantitate,pret) "
        "values(?,'s','S1',0,9,1)",
        {doc});
    // The two S1 lines of type 1 merge to 2 + 2 = 4; the S1 line of 9 has type 0 and is left out.
    // P1 and the unknown code give the other two lines.
    const QList<LinieStoc> dinDoc = getLiniiStocFactura(doc);
    ASSERT_EQ(dinDoc.size(), 3);
    EXPECT_DOUBLE_EQ(dinDoc[0].cantitate, 4) << "services move no stock";
    EXPECT_EQ(dinDoc[2].idProdus, -1) << "a code that is not in the catalogue";
    EXPECT_EQ(dinDoc[0].idGestiune, g);
    EXPECT_EQ(getGestiuneFactura(doc).denumire, "Depozit");
    EXPECT_EQ(getGestiuneFactura(ct::factura()).id, 0);
    // Entries without a document do not count as a different warehouse, but an existing document
    // with no warehouse does differ from one in "Depozit".
    EXPECT_FALSE(suntGestiuniDiferite({0, doc, 12345, doc}, 3));
    EXPECT_TRUE(suntGestiuniDiferite({0, doc, ct::factura()}, 2));
}

// The products with several prices are the choice of one registration, handed to the allocation.
TEST_F(Stoc, AlegereaExplicitaTineDeApel) {
    ct::lot(produs, g, 5, 8, 10, QDate(2024, 1, 1));
    ct::lot(produs, g, 5, 8, 12, QDate(2024, 1, 2));
    const QList<LinieStoc> linii{{produs, 3, g}};
    AlegereLoturi a;
    // Two stock prices, 10 and 12, make the product a matter of choice.
    a.produse = cautaProdusePreturiMultiple(linii);
    ASSERT_EQ(a.produse.size(), 1);
    QList<LotStoc> loturi;
    alocaLoturi(linii, loturi, a.produse);
    EXPECT_TRUE(loturi.isEmpty()) << "left to the operator's choice";
    // The operator's pick of purchase price 8 and stock price 12 goes to the newer lot, against
    // the oldest-first order.
    alocaLoturiExplicit({produs, 3, g}, 8, 12, a.loturi);
    EXPECT_EQ(perechi(a.loturi), (QList<std::pair<double, double>>{{3, 12}}));
    QList<LotStoc> urmator;
    // Without the list of products passed in, nothing remains of the earlier choice.
    alocaLoturi(linii, urmator);  // a later recurring issue or conversion: oldest lot first
    EXPECT_EQ(perechi(urmator), (QList<std::pair<double, double>>{{3, 10}}));
}

TEST_F(Stoc, Cautari) {
    // The second argument decides the owner: the list for 1 holds the fixture's warehouse and this
    // one, while "Alta firma" belongs to 2.
    ct::gestiune(1, 1, "Al doilea");
    ct::gestiune(1, 2, "Alta firma");
    const auto gestiuni = getGestiuniFurnizor(1);
    ASSERT_EQ(gestiuni.size(), 2);
    EXPECT_EQ(gestiuni[1].denumire, "Al doilea");
    EXPECT_FALSE(esteGestiuneCuTVA(g));
    EXPECT_TRUE(esteGestiuneCuTVA(ct::gestiune(2)));
    EXPECT_FALSE(esteGestiuneCuTVA(999));
    const LinieStoc l{produs, 1, g};
    // A product with no stoc rows gives 0 for both quantity and lowest purchase price, not an
    // error.
    EXPECT_DOUBLE_EQ(getCantitateStoc(l, g), 0);
    EXPECT_DOUBLE_EQ(getPretAchizitieMinim(l, g), 0);
    ct::lot(produs, g, 2, 9, 10, QDate(2024, 1, 1));
    ct::lot(produs, g, 3, 7, 10, QDate(2024, 1, 2));
    EXPECT_DOUBLE_EQ(getCantitateStoc(l, g), 5);
    EXPECT_DOUBLE_EQ(getPretAchizitieMinim(l, g), 7);
    EXPECT_EQ(getNumarPreturiStoc(l, g), 1) << "lots that differ only in purchase price count once";
    // The lot is found by its exact price pair; -1 is the answer when no row has it, as for stock
    // price 11.
    EXPECT_EQ(getIdLot(produs, g, 9, 10, true), bd::scalar("select id from stoc where pretachizitie=9").toInt());
    EXPECT_EQ(getIdLot(produs, g, 9, 11, true), -1);
}

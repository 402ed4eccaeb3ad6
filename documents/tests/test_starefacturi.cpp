/*
 * Tests what modFacturi answers about a stored document (cancelled, without a client, a reversal,
 * reversed, made from delivery notes, received into stock) and the two calls that change other
 * rows, elibereazaAvize and corecteazaIncasatOriginal. Each test inserts its rows, passes their
 * ids to modFacturi and checks the answer or reads the amount back from the table. Documents are
 * linked in two ways, by the origin's id or by its number and date alone, and much of the testing
 * is about which document such a link reaches.
 */
#include "documents/modStareFacturi.h"
#include "documents/tests/fixtura_documente.h"
#include "testsupport/documenttest.h"

class StareFacturi : public DocumenteTest {
protected:
    // A document of the firm: value 100, VAT 19, collected 0, unless told otherwise.
    int doc(int tip, const QString& serie, int numar, const QString& data, const QVariant& client, double valoare = 100,
            const QVariant& nrProv = {}, const QVariant& dataProv = {}, const QVariant& idProv = {}, int anulat = 0,
            int avizFacturat = 0) {
        // The collected amount is fixed at 0, so a test that needs another sets it with an update
        // afterwards. VAT follows the sign of the value: a reversal at -100 gets -19, a total of
        // -119. avizFacturat takes the id of the invoice a delivery note was billed on, 0 meaning
        // not billed.
        return int(bd::insereaza(
            "insert into facturi(tip,idfurnizor,idclient,serie,numar,data,totalvaloare,totaltva,incasat,"
            "nrprovenienta,dataprovenienta,idprovenienta,anulat,avizfacturat) values(?,?,?,?,?,?,?,?,0,?,?,?,?,?) "
            "returning id",
            {tip, firma, client, serie, numar, data, valoare, valoare * 0.19, nrProv, dataProv, idProv, anulat,
             avizFacturat}));
    }
    double incasat(int id) { return bd::scalar("select incasat from facturi where id=?", {id}).toDouble(); }
};

TEST_F(StareFacturi, IntrebarileDeStare) {
    const int normal = doc(1, "AB", 1, "2024-01-10", client);
    const int anulat = doc(1, "AB", 2, "2024-01-10", client, 100, {}, {}, {}, 1);
    const int alb = doc(1, "AB", 3, "2024-01-10", {});
    const int storno = doc(1, "AB", 4, "2024-01-11", client, -100, 1, "2024-01-10");
    // A value of 0 must not hide a reversal, so the answer cannot rest on a negative total alone.
    const int stornoZero = doc(1, "AB", 5, "2024-01-11", client, 0, 1, "2024-01-10");
    // It names an origin just as a reversal does, but its type is 4, an invoice made from a
    // proforma. With its total then set to NULL, it must still not pass for a reversal.
    const int dinProforma = doc(4, "AB", 6, "2024-01-11", client, 100, 7, "2024-01-09");
    bd::executa("update facturi set totalvaloare=null where id=?", {dinProforma});
    // An id with no row behind it. The table below expects such a document to be answered as
    // cancelled and without a client, yet not as a reversal.
    const int fara = 999999;
    struct Caz {
        const char* nume;
        int id;
        bool anulata, faraClient, esteStorno;
    } cazuri[] = {
        {"normal", normal, false, false, false},
        {"anulat", anulat, true, false, false},
        {"in alb", alb, false, true, false},
        {"storno", storno, false, false, true},
        {"storno de valoare 0", stornoZero, false, false, true},
        {"valoare null", dinProforma, false, false, false},
        {"lipsa", fara, true, true, false},
    };
    for (const Caz& c : cazuri) {
        EXPECT_EQ(modFacturi::esteAnulata(c.id), c.anulata) << c.nume;
        EXPECT_EQ(modFacturi::esteFaraClient(c.id), c.faraClient) << c.nume;
        EXPECT_EQ(modFacturi::esteStorno(c.id), c.esteStorno) << c.nume;
    }
}

TEST_F(StareFacturi, LegaturileAvizelor) {
    const int factura = doc(1, "AB", 1, "2024-01-10", client);
    const int altaFactura = doc(1, "AB", 2, "2024-01-10", client);
    const int liber = doc(5, "ABA", 1, "2024-01-05", client);
    const int facturat = doc(5, "ABA", 2, "2024-01-06", client, 100, {}, {}, {}, 0, factura);
    EXPECT_TRUE(modFacturi::esteFacturaDinAvize(factura));
    EXPECT_FALSE(modFacturi::esteFacturaDinAvize(altaFactura));
    EXPECT_FALSE(modFacturi::suntAvizeFacturate({}));
    // An id without a document does not count as billed, and in the next check it does not hide
    // the billed note beside it.
    EXPECT_FALSE(modFacturi::suntAvizeFacturate({liber, 999999}));
    EXPECT_TRUE(modFacturi::suntAvizeFacturate({liber, facturat, 999999}));
    // The unrelated invoice goes first, while the link still exists; after the right one has freed
    // its notes, this call would have nothing left to prove.
    modFacturi::elibereazaAvize(altaFactura);
    EXPECT_TRUE(modFacturi::esteFacturaDinAvize(factura)) << "another invoice frees nothing";
    modFacturi::elibereazaAvize(factura);
    EXPECT_FALSE(modFacturi::suntAvizeFacturate({facturat}));
}

TEST_F(StareFacturi, NirulProgramuluiDeStoc) {
    const int f = doc(1, "AB", 1, "2024-01-10", client);
    EXPECT_FALSE(modFacturi::existaNIRFactura(f));
    bd::executa("insert into nir(id,idfactura) values(1,?)", {f});
    EXPECT_TRUE(modFacturi::existaNIRFactura(f));
}

// Derives from BazaTest directly and asks for a database without the stock tables, so the firm has
// to be created in the test itself.
class StareFacturiFaraGestiune : public BazaTest {
protected:
    bool cuTabeleGestiune() const override { return false; }
};

TEST_F(StareFacturiFaraGestiune, FaraTabelaNirRaspundeNu) {
    const int firma = randuri::firma("Alfa");
    const int f = documenttest::Document{.idFurnizor = firma}.scrie();
    // The answer must be a plain no where the nir table is absent, not a failed query.
    EXPECT_FALSE(modFacturi::existaNIRFactura(f));
}

TEST_F(StareFacturi, IncasatulFacturiiStornate) {
    const int a12 = doc(1, "A", 12, "2023-05-10", client);
    const int b12 = doc(1, "B", 12, "2023-05-10", client);  // same number and date in another series
    // Both start fully collected, 100 + 19 = 119, so a correction that reached the wrong one would
    // show.
    bd::executa("update facturi set incasat=119 where id in (?,?)", {a12, b12});
    // a reversal in series B of A-12, naming it by id: only A-12 gets the amount back
    const int stornoB = doc(1, "B", 30, "2024-02-01", client, -100, 12, "2023-05-10", a12);
    // The reversal's own series, number and date would lead to B-12, so this proves that the id is
    // preferred over them.
    modFacturi::corecteazaIncasatOriginal(stornoB);
    EXPECT_DOUBLE_EQ(incasat(a12), 0);
    EXPECT_DOUBLE_EQ(incasat(b12), 119);

    // stored before the id was kept: its own series, number and exact date, an invoice proper
    const int vechi = doc(1, "B", 31, "2024-02-02", client, -100, 12, "2023-05-10");
    modFacturi::corecteazaIncasatOriginal(vechi);
    EXPECT_DOUBLE_EQ(incasat(b12), 0);
    const int dataAlta = doc(1, "A", 32, "2024-02-02", client, -100, 12, "2023-05-11");
    modFacturi::corecteazaIncasatOriginal(dataAlta);
    EXPECT_DOUBLE_EQ(incasat(a12), 0) << "another date in the same year is no match";
    const int p12 = doc(3, "P", 12, "2023-05-10", client);
    bd::executa("update facturi set incasat=50 where id=?", {p12});
    // Stored in series P so that number 12 and the date fit the proforma exactly, leaving its type
    // as the only reason not to match.
    modFacturi::corecteazaIncasatOriginal(doc(1, "P", 33, "2024-02-02", client, -100, 12, "2023-05-10"));
    EXPECT_DOUBLE_EQ(incasat(p12), 50) << "a proforma is no reversed invoice";

    // nothing for a cancelled reversal, an invoice from a proforma or a missing document
    bd::executa("update facturi set incasat=119 where id=?", {a12});
    // This reversal and the type 4 invoice after it carry a valid link to a12, so only the
    // cancelled flag and the type can hold the correction back. One reading at the end covers all
    // three calls.
    modFacturi::corecteazaIncasatOriginal(doc(1, "A", 34, "2024-02-03", client, -100, 12, "2023-05-10", a12, 1));
    modFacturi::corecteazaIncasatOriginal(doc(4, "A", 35, "2024-02-03", client, 100, 12, "2023-05-10", a12));
    modFacturi::corecteazaIncasatOriginal(999999);
    EXPECT_DOUBLE_EQ(incasat(a12), 119);
}

// A reversal without its link (stored before the link was kept, or its original deleted since: the key then empties
// it) names only the document of that number stored before it. The next invoice given the freed number on the same
// date is not read as reversed, and its collected amount is not the reversal's to correct.
TEST_F(StareFacturi, StornareaFaraLegaturaNuNumesteDocumentulDatUlteriorNumarului) {
    // The order of insertion matters: the invoice is stored before its reversal, which is what
    // lets a search without the link find it.
    const int vechi = doc(1, "AB", 101, "2024-03-01", client);
    const int stornoVechi = doc(1, "AB", 200, "2024-03-05", client, -100, 101, "2024-03-01");
    EXPECT_TRUE(modFacturi::esteStornata(vechi)) << "an older release's reversal still names its invoice";
    EXPECT_EQ(modFacturi::idOriginalFaraLegatura(firma, "AB", 101, QDate(2024, 3, 1), stornoVechi), vechi);

    const int original = doc(1, "AB", 102, "2024-03-10", client, 0);
    const int storno = doc(1, "AB", 201, "2024-03-11", client, 0, 102, "2024-03-10", original);
    ASSERT_TRUE(modFacturi::esteStornata(original));
    bd::executa("delete from facturi where id=?", {original});
    ASSERT_TRUE(bd::scalar("select idprovenienta from facturi where id=?", {storno}).isNull())
        << "the key leaves the reversal without its link";
    // Takes the series, number and date of the deleted invoice, so only its being stored after the
    // reversal sets it apart.
    const int nou = doc(1, "AB", 102, "2024-03-10", client);
    bd::executa("update facturi set incasat=119 where id=?", {nou});
    EXPECT_FALSE(modFacturi::esteStornata(nou));
    // 0 means that no document was found, where the same search above returned the older invoice.
    EXPECT_EQ(modFacturi::idOriginalFaraLegatura(firma, "AB", 102, QDate(2024, 3, 10), storno), 0);
    // The reversal was stored at 0. A negative value gives it an amount to correct, so the 119
    // left in place does not come merely from a zero sum.
    bd::executa("update facturi set totalvaloare=-10 where id=?", {storno});
    modFacturi::corecteazaIncasatOriginal(storno);
    EXPECT_DOUBLE_EQ(incasat(nou), 119) << "the reversal's cancel gives nothing to a later document";
}

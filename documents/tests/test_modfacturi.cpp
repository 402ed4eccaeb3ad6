/*
 * Checks the modFacturi queries and its marking and deleting of documents against rows in a test
 * database. The tests write document headers through document(), which gives back the new id, and
 * add product lines with plain inserts through linie(), so a header's totals stay as written
 * whatever lines follow. Expectations are then read through modFacturi itself or by counting rows
 * directly. Order matters inside a test: the empty-table checks come before the first document,
 * and the deletions build on links inserted just before them.
 */
#include "core/coduri.h"
#include "documents/modFacturi.h"
#include "documents/tests/fixtura_documente.h"
#include "testsupport/documenttest.h"

class ModFacturi : public DocumenteTest {
protected:
    // The amounts are fixed: a discount of 7.5 changes the stored percentage but not the -10 and
    // -1.9. The date must be in ISO form, since QDate::fromString gives an invalid date for
    // anything else.
    int document(int tip, int numar, const QString& data = "2024-03-10", double discount = 0,
                 const QString& serie = "AB") {
        // no lines; 100 + 19 less a discount of 10 + 1.9, collected 5.5
        return documenttest::Document{.idFurnizor = firma,
                                      .idClient = client,
                                      .serie = serie,
                                      .numar = numar,
                                      .data = QDate::fromString(data, Qt::ISODate),
                                      .discountProcent = discount,
                                      .cod = tip,
                                      .incasat = 5.5,
                                      .linii = {},
                                      .totaluri = compus::Totaluri{100, 19, -10, -1.9, 107.1}}
            .scrie();
    }
    // a line as an older release stored it: a price and a rate, perhaps none
    void linie(int idFactura, double pret, const QVariant& cota) {
        // A null QVariant for the rate is bound as SQL null, which is how a line without a rate is
        // made.
        bd::executa("insert into facturiproduse(idfactura,pret,cotatva) values(?,?,?)", {idFactura, pret, cota});
    }
};

TEST_F(ModFacturi, CitiriSiValoriCandLipseste) {
    EXPECT_EQ(modFacturi::getIdUrmatorDocument(), 1) << "an empty table";
    EXPECT_EQ(modFacturi::getIdUltimulDocument(), 0);
    // No document has id 99. Flags and amounts fall back to false and 0, while number and kind
    // give -1, because 0 can be a real number, as in document(6, 0) further down.
    EXPECT_FALSE(modFacturi::esteCuTVA(99));
    EXPECT_DOUBLE_EQ(modFacturi::getIncasat(99), 0);
    EXPECT_DOUBLE_EQ(modFacturi::getTotalDocument(99), 0);
    EXPECT_EQ(modFacturi::getNumarDocument(99), -1);
    EXPECT_EQ(modFacturi::getTipDocument(99), -1);

    const int f = document(CodTipAct::Factura, 12);
    EXPECT_EQ(modFacturi::getIdUltimulDocument(), f);
    EXPECT_EQ(modFacturi::getIdUrmatorDocument(), f + 1);
    EXPECT_TRUE(modFacturi::esteCuTVA(f));
    EXPECT_DOUBLE_EQ(modFacturi::getIncasat(f), 5.5);
    // The total is after the discount, 100 + 19 - 10 - 1.9 = 107.1, and the 5.5 collected is not
    // taken off it.
    EXPECT_DOUBLE_EQ(modFacturi::getTotalDocument(f), 107.1);
    EXPECT_EQ(modFacturi::getNumarDocument(f), 12);
    // The literal 1 pins the stored code, so renumbering the constant would show here.
    EXPECT_EQ(modFacturi::getTipDocument(f), 1);
    // Same series, number, year and company as f, so the search below has two candidates.
    const int p = document(CodTipAct::Proforma, 12);
    EXPECT_EQ(modFacturi::getIdDocument("AB", 12, 2024, firma), f) << "any kind; the first";
    EXPECT_EQ(modFacturi::getIdDocument("AB", 12, 2023, firma), 0);
    // An apostrophe in the series is matched as text: nothing is found and 0 comes back, not an
    // SQL error.
    EXPECT_EQ(modFacturi::getIdDocument("A'B", 12, 2024, firma), 0);
    (void)p;

    // A null series reads as empty text, the same answer as for an unknown kind, so a caller
    // cannot tell the two apart.
    bd::executa("update furnizori set seriechitante=null where id=?", {firma});
    EXPECT_EQ(modFacturi::getSerieCurenta("chitante", firma), "");
    EXPECT_EQ(modFacturi::getSerieCurenta("proforme", firma), "ABP");
    EXPECT_EQ(modFacturi::getSerieCurenta("facturi' or 1=1 --", firma), "") << "only the four kinds";
}

TEST_F(ModFacturi, PreturiSiCoteleLiniilor) {
    const int aviz = document(CodTipAct::Aviz, 1);
    EXPECT_FALSE(modFacturi::arePreturiNenule(aviz)) << "no lines";
    linie(aviz, 10, 19);
    // The prices cancel out, 10 - 10 = 0, and count as no price although neither line is zero; one
    // more line of 0.01 is enough to turn the answer.
    linie(aviz, -10, 19);
    EXPECT_FALSE(modFacturi::arePreturiNenule(aviz));
    linie(aviz, 0.01, 19);
    EXPECT_TRUE(modFacturi::arePreturiNenule(aviz));

    const int f = document(CodTipAct::Factura, 2);
    linie(f, 10, 19);
    // A typed null: the rates are now 19 and null, which count as one. The 9 added next makes two.
    linie(f, 10, QVariant(QMetaType(QMetaType::Double)));
    EXPECT_FALSE(modFacturi::areCoteTVAMultiple(f)) << "its own rate, and a line without one";
    linie(f, 10, 9);
    EXPECT_TRUE(modFacturi::areCoteTVAMultiple(f));
}

TEST_F(ModFacturi, DiscountulComunAlAvizelor) {
    // The result is a whole percentage, given only when all the notes share it, else 0. Halves go
    // to the even neighbour: 2.5 gives 2, 3.5 gives 4 and 7.5 gives 8, so ordinary rounding up
    // would fail the first of these.
    struct {
        const char* caz;
        QList<double> procente;
        bool sters;
        int asteptat;
    } cazuri[] = {{"5 si 5", {5, 5}, false, 5},     {"5 si 0", {5, 0}, false, 0}, {"2.5 si 2.5", {2.5, 2.5}, false, 2},
                  {"un aviz 7.5", {7.5}, false, 8}, {"3.5", {3.5}, false, 4},     {"unul sters", {5, 5}, true, 0},
                  {"niciunul", {}, false, 0}};
    // Runs on across the cases so that no two notes share a number; earlier cases' notes stay in
    // the table, and the result must depend on the given ids alone.
    int numar = 0;
    for (const auto& c : cazuri) {
        QList<int> ids;
        for (double p : c.procente) ids.append(document(CodTipAct::Aviz, ++numar, "2024-03-10", p));
        // Adds an id that no document has. last() needs a non-empty list, so a case with sters set
        // must have at least one percentage.
        if (c.sters) ids.append(ids.last() + 1000);
        EXPECT_EQ(modFacturi::getDiscountComunAvize(ids), c.asteptat) << c.caz;
    }
}

TEST_F(ModFacturi, AvizeFacturateSiStergereaCuDependentele) {
    const int a1 = document(CodTipAct::Aviz, 1), a2 = document(CodTipAct::Aviz, 2), a3 = document(CodTipAct::Aviz, 3);
    EXPECT_FALSE(modFacturi::existaAvizFacturatInLista({a1, a2, a3}));
    bd::executa("update facturi set avizfacturat=77 where id=?", {a3});
    EXPECT_TRUE(modFacturi::existaAvizFacturatInLista({a1, a2, a3})) << "only the last is billed";
    // An empty optional means the whole list was marked; otherwise the value is the id of the note
    // that stopped it.
    EXPECT_EQ(modFacturi::marcheazaAvizeFacturate({a1, a2}, 88), std::nullopt);
    EXPECT_EQ(randuri::numara("select count(*) from facturi where avizfacturat=88"), 2);
    // a note another invoice holds is not taken again: the first one stops the marking
    EXPECT_EQ(modFacturi::marcheazaAvizeFacturate({a3, a1}, 99), a3);
    // Both notes were already held, a3 by 77 and a1 by 88, and keep those values.
    EXPECT_EQ(randuri::numara("select count(*) from facturi where avizfacturat=99"), 0);

    // a recurring template with everything that hangs on it, and an ordinary invoice issued from it
    const int sablon = document(6, 0);
    const int emisa = document(CodTipAct::Factura, 9);
    bd::executa("insert into facturiperiodice(id,idfactura) values(50,?)", {sablon});
    // The last column holds the template's own id, 50, not the id of the document sablon;
    // idfactura is the issued invoice.
    bd::executa("insert into facturiperiodiceemise(id,idfactura,idfacturaperiodica) values(1,?,50)", {emisa});
    // another template's issued invoice
    const int altSablon = document(6, 1);
    const int altaEmisa = document(CodTipAct::Factura, 10);
    bd::executa("insert into facturiperiodice(id,idfactura) values(51,?)", {altSablon});
    bd::executa("insert into facturiperiodiceemise(id,idfactura,idfacturaperiodica) values(2,?,51)", {altaEmisa});
    bd::executa("insert into planificariperiodice(id,idfactura) values(1,?)", {sablon});
    bd::executa("insert into suspendariperiodice(id,idfactura) values(1,?)", {sablon});
    bd::executa("insert into facturipenalizari(id,idfactura) values(1,?)", {sablon});
    linie(sablon, 10, 19);
    bd::executa("insert into facturiprodusestoc(id,idfactura,idprodus,cantitate) values(1,?,?,1)", {sablon, surub});

    // -1 stands for a document that is no template. Link 1 goes with emisa, and link 2, of the
    // other template, is the one left.
    modFacturi::stergeDocument(emisa, -1);
    EXPECT_EQ(randuri::numara("select count(*) from facturiperiodiceemise"), 1)
        << "an ordinary document takes only its own links";
    // The second argument is the id in facturiperiodice, needed because issued invoices refer to
    // the template by it.
    modFacturi::stergeDocument(sablon, 50);
    // These tables all have an idfactura column, so one query serves them; a table name cannot be
    // a bound value and is put into the text.
    for (const char* t : {"facturiperiodice", "facturiperiodiceemise", "planificariperiodice", "suspendariperiodice",
                          "facturipenalizari", "facturiproduse", "facturiprodusestoc"})
        EXPECT_EQ(randuri::numara(QString("select count(*) from %1 where idfactura=?").arg(t), {sablon}), 0) << t;
    EXPECT_EQ(randuri::numara("select count(*) from facturiperiodiceemise where idfacturaperiodica=50"), 0);
    EXPECT_EQ(randuri::numara("select count(*) from facturi where id=?", {sablon}), 0);
    // a document a receipt names is kept by the receipt's key: its delete fails, nothing of it deleted
    bd::executa("insert into chitante(id,idfurnizor,numar) values(1,?,1)", {firma});
    bd::executa("insert into chitantefacturi(idfactura,idchitanta) values(?,1)", {altaEmisa});
    {
        // The block ends without a commit, so deletions made before the failing one do not last;
        // the counts must be read after it closes.
        bd::Tranzactie t;
        EXPECT_THROW(modFacturi::stergeDocument(altaEmisa, -1), EroareBd);
    }
    EXPECT_EQ(randuri::numara("select count(*) from facturi where id=?", {altaEmisa}), 1);
    EXPECT_EQ(randuri::numara("select count(*) from chitantefacturi"), 1) << "receipts are left alone";
}

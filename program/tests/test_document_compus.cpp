/*
 * Runs a table of documents through the real editor and compares what documentCompus() returns
 * with the text in the grid. Each case picks a document type, clears the lines, adds its own
 * through a lambda, sets the document discount and recalculates the totals before the composed
 * document is taken. Lines are matched row by row, and compus::totaluri, which works from the
 * composed document alone, must agree with the grid's three closing rows. All cases share one
 * editor and one session, so the order of the resets matters.
 */
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include "core/bazadate.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "editor/socluriEditor.h"
#include "program/inregistrare.h"
#include "program/tests/facturaserviciu.h"
#include "shell/tests/mediumain.h"
#include "testsupport/randuri.h"

// The document the editor hands to the registration is the one its grid shows: every line with its
// numbers and VAT explanation, and the three total rows, for each kind.
class DocumentCompusInMain : public MainCuFirma {
protected:
    // Calls MainTest::SetUp directly, passing over MainCuFirma, because this fixture makes its own
    // firm. The firm is inserted and marked as paying VAT before the window loads.
    void SetUp() override {
        MainTest::SetUp();
        idFirma = randuri::firma("Firma Test", {}, "AB");
        bd::executa("update furnizori set platitortva=1 where id=?", {idFirma});
        incarcaFereastra();
    }
    // A grid cell by its column key; the header items carry the keys.
    QString celula(int rand, const QString& cheie) {
        QTableWidget* g = ed().controale().grdProduse;
        // Only the header's key is turned to capitals, so the key asked for must already be in
        // capitals. An unknown column and a cell without an item both give an empty string.
        for (int c = 0; c < g->columnCount(); ++c)
            if (auto* h = g->horizontalHeaderItem(c); h && h->data(Qt::UserRole).toString().toUpper() == cheie)
                return g->item(rand, c) ? g->item(rand, c)->text() : QString();
        return {};
    }
    // Reads a number with either decimal sign: "20,50" and "20.50" both give 20.5.
    static double n(const QString& t) { return modGeneral::numarDinInceput(QString(t).replace(',', '.')); }
    static editor::Linie linie(const QString& produs, const QString& q, const QString& pret, const QString& cota,
                               int idExplicatie = 0) {
        editor::Linie l;
        l.produs = produs;
        l.cod = produs.left(2);
        l.cota = cota;
        l.um = "buc";
        l.cantitate = q;
        l.pret = pret;
        // The amounts are worked out here and stored as text with two decimals, as the grid shows
        // them: 2 pieces at 100.00 with 19% give a value of 200, VAT of 38 and unit VAT of 19.
        const double v = n(q) * n(pret);
        l.valoare = modGeneral::formateazaNumar(v, 2);
        l.tva = modGeneral::formateazaNumar(v * n(cota) / 100, 2);
        l.tvaUnitar = modGeneral::formateazaNumar(n(pret) * n(cota) / 100, 2);
        l.idExplicatie = idExplicatie;
        return l;
    }
};

TEST_F(DocumentCompusInMain, DocumentulEsteCelDinGrila) {
    const int eur =
        int(bd::insereaza("insert into monezi(idmoneda,nume,curs) values (gen_id(seq_monezi_id,1),'EUR',4.97) "
                          "returning idmoneda"));
    const int explicatie = bd::scalar("select first 1 id from explicatiitva order by id").toInt();
    struct Caz {
        const char* caz;
        int tip;
        QString discountDocument;
        int moneda;  // 0: the working currency as it is
        std::function<void(frmEditor&)> linii;
    } cazuri[] = {
        {"factura", 0, "0", 0,
         [](frmEditor& e) {
             e.linii().adauga(linie("Masa", "2", "100.00", "19"));
             e.linii().adauga(linie("Scaun", "3", "20.50", "9"));
         }},
        {"discount pe linie", 0, "0", 0,
         [](frmEditor& e) {
             e.linii().adauga(linie("Masa", "2", "100.00", "19"));
             e.linii().adauga(editor::liniaDiscount(e.linii().document().linie(0), "10", true, "19"));
         }},
        {"discount pe document", 0, "10", 0, [](frmEditor& e) { e.linii().adauga(linie("Masa", "1", "80.00", "19")); }},
        {"aviz", 2, "0", 0, [](frmEditor& e) { e.linii().adauga(linie("Masa", "4", "10.00", "")); }},
        {"proforma in euro", 1, "0", eur,
         [](frmEditor& e) { e.linii().adauga(linie("Servicii", "1", "50.00", "19")); }},
        {"taxa de statiune", 0, "0", 0,
         [](frmEditor& e) {
             editor::Linie c = linie("Camera", "2", "150.00", "19");
             c.tipProdus = 2;
             e.linii().adauga(c);
             editor::Linie t = linie("Taxa statiune", "2", "1.5", "0");
             t.tip = editor::TipLinie::TaxaStatiune;
             e.linii().adauga(t);
         }},
        {"explicatie TVA", 0, "0", 0,
         [explicatie](frmEditor& e) { e.linii().adauga(linie("Carte", "1", "30.00", "0", explicatie)); }},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.caz);
        ed().controale().cmbTipAct->setCurrentIndex(c.tip);
        // The type is chosen and announced before the lines are cleared, so each case fills an
        // empty document of its own kind.
        socluEditor().documentReasezat();
        ed().linii().initializeaza(true);
        ed().antetEditor().monedaProprie.reset();  // no lines: the session's working currency again
        if (c.moneda > 0) {
            sesiune().seteazaMonedaCurenta(c.moneda, 4.97);
        }
        c.linii(ed());
        // Set before calculeazaTotal, so that the total rows compared below include this case's
        // discount.
        ed().controale().txtDiscount->setText(c.discountDocument);
        ed().linii().calculeazaTotal();
        const compus::DocumentCompus d = ed().documentCompus();
        EXPECT_EQ(int(d.tip), c.tip);
        // The grid ends with three total rows: two product lines make five rows. A mismatch stops
        // the test here, because the loop below uses one index for both the composed lines and the
        // grid rows.
        ASSERT_EQ(d.linii.size(), ed().controale().grdProduse->rowCount() - 3);
        for (int r = 0; r < d.linii.size(); ++r) {
            const compus::Linie& l = d.linii[r];
            EXPECT_EQ(l.produs, celula(r, "PRODUS")) << r;
            EXPECT_DOUBLE_EQ(l.cantitate, n(celula(r, "CANTITATE"))) << r;
            EXPECT_DOUBLE_EQ(l.pret, n(celula(r, "PRET"))) << r;
            EXPECT_DOUBLE_EQ(l.valoare, n(celula(r, "VALOARE"))) << r;
            EXPECT_DOUBLE_EQ(l.tva, n(celula(r, "TVA"))) << r;
            EXPECT_DOUBLE_EQ(l.cotaTva, n(celula(r, "COTATVA"))) << r;
            // The line's type and explanation id are compared with the editor's own document, not
            // with a cell's text.
            EXPECT_EQ(l.tip, ed().linii().document().linie(r).tip) << r;
            EXPECT_EQ(l.idExplicatie, ed().linii().document().linie(r).idExplicatie) << r;
        }
        const int t = ed().controale().grdProduse->rowCount() - 3;
        const compus::Totaluri total = compus::totaluri(d);
        EXPECT_DOUBLE_EQ(total.valoare, n(celula(t, "VALOARE")));
        EXPECT_DOUBLE_EQ(total.tva, n(celula(t, "TVA")));
        EXPECT_DOUBLE_EQ(total.discountValoare, n(celula(t + 1, "VALOARE")));
        EXPECT_DOUBLE_EQ(total.discountTva, n(celula(t + 1, "TVA")));
        // The amount to pay stands in the VAT column of the last row, except for type 2, the
        // delivery note, where it is read from the value column.
        EXPECT_DOUBLE_EQ(total.dePlata, n(celula(t + 2, c.tip == 2 ? "VALOARE" : "TVA")));
        EXPECT_DOUBLE_EQ(d.discountProcent, n(c.discountDocument));
        // A case with currency 0 is compared with whatever the session holds at that moment, since
        // the euro case changes the session's currency for those after it.
        EXPECT_EQ(d.idMoneda, c.moneda > 0 ? c.moneda : sesiune().idMonedaCurenta());
        if (c.moneda > 0) {
            EXPECT_DOUBLE_EQ(d.curs, 4.97);
        }
        EXPECT_EQ(d.idFurnizor, idFirma);
        EXPECT_EQ(d.mod, compus::Mod::Nou);
    }
}

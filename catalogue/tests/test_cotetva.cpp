/*
 * Covers the list of VAT rates and the two dialogs that move data from one rate to another. The
 * list tests work through the window's text box and buttons, then read the message shown and the
 * table itself. The change tests set up products, invoices and recurring templates at several
 * rates, run the change, and check both what moved and what had to stay. The final one calls the
 * change function directly, to see that a failure leaves nothing half done.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include "catalogue/frmCoteTVA.h"
#include "catalogue/frmModificareCoteTVA.h"
#include "catalogue/modCoteTVA.h"
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "testsupport/ferestre.h"
#include "testsupport/mediutest.h"

namespace ct = catalogtest;

namespace {
// Reads the table and not the window, sorted by rate, so a whole list can be compared whatever
// order the rows were added in.
QStringList cote() {
    QStringList l;
    bd::Interogare q("select cota from cotetva order by cota");
    while (q.next()) l << QString::number(q.numar("cota"));
    return l;
}
}  // namespace

// Needs no setup of its own, but the tests count on the rates the base fixture seeds: 0, 5, 9, 11,
// 19 and 21.
class CoteTVA : public BazaTest {};

TEST_F(CoteTVA, AdaugareaVerificaInOrdine) {
    frmCoteTVA f;
    struct Caz {
        QString tastat;
        QString mesaj;  // "" when it is added
    };
    // The upper limit is exclusive: 100 itself is refused, just like 150. Rate 24 is neither
    // seeded nor out of range, so it passes.
    const QList<Caz> cazuri = {
        {"", "Introduceti cota TVA pe care doriti sa o adaugati!"},
        {"19", "Cota TVA introdusa exista deja in baza de date!"},
        {"100", "Cota TVA trebuie sa fie o valoare pozitiva, mai mica decat 100!"},
        {"150", "Cota TVA trebuie sa fie o valoare pozitiva, mai mica decat 100!"},
        {"24", ""},
    };
    for (const Caz& c : cazuri) {
        // Emptied before each case, so that an accepted rate reads back as an empty text and not
        // as the message of the case before.
        raspunsuri->afisate.clear();
        f.txtCotaTVA->setText(c.tastat);
        f.cmdAdauga->click();
        EXPECT_EQ(raspunsuri->ultimulText(), c.mesaj) << c.tastat.toStdString();
    }
    EXPECT_TRUE(cote().contains("24"));
    EXPECT_EQ(f.txtCotaTVA->text(), "24") << "the box keeps the rate";
    EXPECT_FALSE(f.cmdSterge->isEnabled()) << "delete waits for a change or a click";
    bool listat = false;
    // Looks through all the rows, since the place of the new rate in the list is not what is
    // tested.
    for (int r = 0; r < f.grdCoteTVA->rowCount(); ++r) listat |= ferestre::celula(f.grdCoteTVA, r, 0) == "24";
    EXPECT_TRUE(listat) << "the list is filled again";

    // 0 is accepted once it is free
    bd::executa("delete from cotetva where cota=0");
    f.txtCotaTVA->setText("0");
    f.cmdAdauga->click();
    EXPECT_TRUE(cote().contains("0"));
}

TEST_F(CoteTVA, CasetaPrimesteDoarCifre) {
    frmCoteTVA f;
    f.show();
    f.txtCotaTVA->setFocus();
    // Sent as key presses because the filter works on typing. The letter and the point are
    // dropped, which leaves 19.
    QTest::keyClicks(f.txtCotaTVA, "1a.9");
    EXPECT_EQ(f.txtCotaTVA->text(), "19");
    EXPECT_TRUE(f.cmdSterge->isEnabled()) << "an existing rate enables the delete";
    EXPECT_EQ(ferestre::celula(f.grdCoteTVA, f.grdCoteTVA->currentRow(), 0), "19");
    // Makes the text 195, which is no existing rate, so the delete is switched off again.
    QTest::keyClicks(f.txtCotaTVA, "5");
    EXPECT_FALSE(f.cmdSterge->isEnabled());
    // Setting the text directly goes around the key filter, so the box can hold more than digits.
    // The delete must stay off because the text equals no rate.
    f.txtCotaTVA->setText("x; delete from cotetva");
    EXPECT_FALSE(f.cmdSterge->isEnabled());
}

// A rate can be in use in three places: on a product, on a document and on a document's line. Rate
// 9 is on both a product and an invoice, so its message also shows that products are checked
// first. Rate 5 is only on an invoice and 11 only on a line, which lets the later two checks be
// seen on their own.
TEST_F(CoteTVA, StergereaRefuzaCoteleFolosite) {
    ct::Produs p;
    p.denumire = "Marfa 9";
    p.cod = "M9";
    p.cotatva = 9;
    ct::produs(p);
    const int fact = ct::factura();
    bd::executa("update facturi set cotatva=9 where id=?", {fact});
    bd::executa("insert into facturiproduse(id,idfactura,cotatva) values(1,?,11)", {fact});
    bd::executa("update facturi set cotatva=5 where id=?", {ct::factura()});

    frmCoteTVA f;
    const QList<QPair<QString, QString>> cazuri = {
        {"9", "Exista produse cu aceasta cota TVA! Nu se poate sterge!"},
        {"5", "Exista documente cu aceasta cota TVA! Nu se poate sterge!"},
        {"11", "Exista documente a caror produse au aceasta cota TVA! Nu se poate sterge!"},
    };
    for (const auto& [cota, mesaj] : cazuri) {
        f.txtCotaTVA->setText(cota);
        // A disabled button ignores click(), so without this check a failure would show up only as
        // a puzzling wrong message.
        ASSERT_TRUE(f.cmdSterge->isEnabled());
        f.cmdSterge->click();
        EXPECT_EQ(raspunsuri->ultimulText(), mesaj);
        EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
        // A refusal empties the box and switches the delete off, so the next case starts from the
        // same state.
        EXPECT_TRUE(f.txtCotaTVA->text().isEmpty());
        EXPECT_FALSE(f.cmdSterge->isEnabled());
    }
    EXPECT_EQ(cote(), QStringList({"0", "5", "9", "11", "19", "21"}));

    raspunsuri->afisate.clear();
    // Nothing uses 21, so it is deleted at once, without a question or a message.
    f.txtCotaTVA->setText("21");
    f.cmdSterge->click();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    EXPECT_FALSE(cote().contains("21"));
}

TEST_F(CoteTVA, TabelGolArataUnRandGol) {
    bd::executa("delete from cotetva");
    frmCoteTVA f;
    // An empty table still gives one blank row, so code that walks the grid must not take the row
    // count as the number of rates.
    EXPECT_EQ(f.grdCoteTVA->rowCount(), 1);
    EXPECT_EQ(ferestre::antete(f.grdCoteTVA).value(0).trimmed(), "Cote TVA");
}

// Product A at 19 should move, product B at 9 and the invoice at 19 should not: the change
// concerns the product list only, never issued documents.
TEST_F(CoteTVA, SchimbareaNomenclatoruluiMutaDoarProduseleCotei) {
    ct::Produs p;
    p.denumire = "A";
    p.cod = "A";
    p.cotatva = 19;
    const int a = ct::produs(p);
    p.denumire = "B";
    p.cod = "B";
    p.cotatva = 9;
    const int b = ct::produs(p);
    const int fact = ct::factura();
    bd::executa("update facturi set cotatva=19 where id=?", {fact});

    {
        // the seeded rates lack 24: no move is proposed, and none is applied unchosen
        frmModificareCoteTVA g;
        EXPECT_EQ(g.cmbCotaSursa->currentIndex(), -1);
        EXPECT_EQ(g.cmbCotaDestinatie->currentIndex(), -1);
        g.cmdAplica->click();
        EXPECT_EQ(raspunsuri->ultimulText(), "Alegeti cota sursa si cota destinatie!");
        EXPECT_EQ(bd::scalar("select cotatva from produse where id=?", {a}).toDouble(), 19);
        EXPECT_NE(g.result(), QDialog::Accepted);
    }
    // With 24 in the table both rates of the proposed move exist, so the next dialog opens with 19
    // and 24 already chosen.
    bd::executa("insert into cotetva(id,cota) values(50,24)");

    frmModificareCoteTVA f;
    EXPECT_EQ(f.cmbCotaSursa->currentText(), "19");
    EXPECT_EQ(f.cmbCotaDestinatie->currentText(), "24");
    EXPECT_EQ(f.lblExplicatie->text(),
              "Aplica modificarea cotei de tva din 19% in 24% pentru toate produsele din nomeclator");

    // Source and destination are now both 19, which must be refused before any question is asked.
    f.cmbCotaDestinatie->setCurrentIndex(f.cmbCotaDestinatie->findText("19"));
    f.cmdAplica->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Cota sursa este identica cu cota destinatie!");

    f.cmbCotaDestinatie->setCurrentIndex(f.cmbCotaDestinatie->findText("24"));
    // The answer is set before the click because the question is asked and answered inside it.
    raspunsuri->raspuns(mesaje::No);
    f.cmdAplica->click();
    // The count is 1 although there are two products, as only A has the source rate.
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Cota TVA se va modifica din 19% in 24% pentru 1 produse din nomenclator. Continuati?");
    EXPECT_EQ(bd::scalar("select cotatva from produse where id=?", {a}).toDouble(), 19) << "No moves nothing";
    // After a No the dialog is not accepted, so the same window can be used again for the Yes
    // below.
    EXPECT_NE(f.result(), QDialog::Accepted);
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdAplica->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Cota TVA a produselor din nomenclator a fost modificata din 19% in 24%.");
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(bd::scalar("select cotatva from produse where id=?", {a}).toDouble(), 24);
    EXPECT_EQ(bd::scalar("select cotatva from produse where id=?", {b}).toDouble(), 9);
    EXPECT_EQ(bd::scalar("select cotatva from facturi where id=?", {fact}).toDouble(), 19)
        << "documents keep their rate";
}

// Only templates that are of type 6 and not cancelled may change, and within them only the lines
// at the source rate. Their tax and the document totals are then worked out again.
TEST_F(CoteTVA, SabloanePeriodiceMutaDoarLiniileCoteiSursa) {
    // The totals of 300 and 1 are deliberately out of step with the lines, so a total that was not
    // recalculated would stand out.
    auto sablon = [](double cota, int anulat) {
        const int id = ct::factura();
        bd::executa(
            "update facturi set tip=6, cotatva=?, anulat=?, totalvaloare=300, totaltva=1, discountvaloare=-10 where "
            "id=?",
            {cota, anulat, id});
        return id;
    };
    // Tax starts at 0 on each line, so a value found later must come from the change. The id is
    // one more than the highest so far.
    auto linie = [](int idFactura, double cota, double pret, double cant) {
        bd::executa(
            "insert into facturiproduse(id,idfactura,cotatva,pret,cantitate,tva) "
            "values((select coalesce(max(id),0)+1 from facturiproduse),?,?,?,?,0)",
            {idFactura, cota, pret, cant});
    };
    const int s = sablon(19, 0);
    linie(s, 19, 100, 2);
    linie(s, 9, 100, 1);
    const int anulat = sablon(19, 1);
    linie(anulat, 19, 100, 1);
    // Type 1, as the builder makes it, so this is an ordinary invoice at the source rate and has
    // to stay as it is.
    const int altul = ct::factura();
    bd::executa("update facturi set cotatva=19 where id=?", {altul});
    linie(altul, 19, 100, 1);

    frmModificareCoteTVAFacturiPeriodice f;
    EXPECT_EQ(f.cmbCotaTVASursa->currentText(), "0") << "the lowest rate first";
    f.cmbCotaTVASursa->setCurrentIndex(f.cmbCotaTVASursa->findText("19"));
    f.cmbCotaTVADestinatie->setCurrentIndex(f.cmbCotaTVADestinatie->findText("21"));
    f.cmdAplica->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Modificari efectuate!");

    // Sorting by value puts the line worth 200 before the one worth 100, which makes the order of
    // the checks certain.
    bd::Interogare q("select cotatva, tva from facturiproduse where idfactura=? order by pret*cantitate desc", {s});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.numar("cotatva"), 21);
    // 100 x 2 at 21% gives 42.
    EXPECT_DOUBLE_EQ(q.numar("tva"), 42);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.numar("cotatva"), 9) << "a line at another rate keeps it";
    // The rate stays at 9 but the tax is still recalculated, from the stored 0 to 9% of 100.
    EXPECT_DOUBLE_EQ(q.numar("tva"), 9);
    EXPECT_EQ(bd::scalar("select cotatva from facturi where id=?", {s}).toDouble(), 21);
    // 42 + 9 makes 51, replacing the stored 1.
    EXPECT_DOUBLE_EQ(bd::scalar("select totaltva from facturi where id=?", {s}).toDouble(), 51)
        << "summed from the lines";
    // The discount follows the new rate of the document: 21% of -10 is -2.1.
    EXPECT_DOUBLE_EQ(bd::scalar("select discounttva from facturi where id=?", {s}).toDouble(), -2.1);
    // The cancelled template and the ordinary invoice keep 19 both on the document and on their
    // single line.
    for (int id : {anulat, altul}) {
        EXPECT_EQ(bd::scalar("select cotatva from facturi where id=?", {id}).toDouble(), 19);
        EXPECT_EQ(bd::scalar("select cotatva from facturiproduse where idfactura=?", {id}).toDouble(), 19);
    }
}

// The change touches lines and documents, so it must happen as one transaction: a template whose
// lines are at 21 while its header is still at 19 would have totals that do not agree.
TEST_F(CoteTVA, OSchimbareEsuataSeAnuleazaIntreaga) {
    const int s = ct::factura();
    bd::executa("update facturi set tip=6, cotatva=19, anulat=0 where id=?", {s});
    bd::executa("insert into facturiproduse(id,idfactura,cotatva,pret,cantitate) values(1,?,19,10,1)", {s});
    // The constraint allows the existing 19 but refuses 21 on facturi, while lines can still take
    // it. This makes the change fail at the document itself.
    bd::executa("alter table facturi add constraint ck_test_cota check (cotatva <> 21)");
    // Called without the dialog, so that the database error reaches the test as an exception.
    EXPECT_ANY_THROW(modCoteTVA::schimbaCoteTVAPeriodice(19, 21));
    EXPECT_EQ(bd::scalar("select cotatva from facturiproduse where id=1").toDouble(), 19) << "the lines went back too";
}

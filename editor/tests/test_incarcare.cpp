/*
 * Checks how a stored document is put back into the header's controls and the lines, as a
 * modification or as a reversal. The fixture builds the stored document in memory, piesa_ writes
 * it into antet_ and linii_, and the tests read the result back from those two. Header and lines
 * are shown by separate calls, so a test can use one without the other. The stored values are
 * mostly picked to differ from what the controls already hold, which tells a value that was loaded
 * from one that stayed. The last test needs no widgets: it maps stored kinds to editor kinds.
 */
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/sesiune.h"
#include "editor/frmEditorIncarcare.h"
#include "testsupport/mediutest.h"

// The load's piece alone: a stored document shown in a header and lines built without the editor.
class IncarcareSingura : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        instaleazaSesiune(&sesiune_);
        sesiune_.seteazaFirma({4, QStringLiteral("Firma"), true, false});
        // The clock is fixed because a reversal takes its dates from today; with the real clock
        // the expected 20 May 2026 would fail.
        ceas::seteaza(QDateTime(QDate(2026, 5, 20), QTime(10, 0)));
        antet_.cmbTipAct->incarca();
        antet_.cmbClient->addItem(QStringLiteral("Alfa SRL"), 3);
        antet_.incarcaModuriPlata(false);
        antet_.cmbModel->addItem(QStringLiteral("Model"), 5);
        // Template 5 is the only one in the list and is chosen beforehand, while the stored
        // document names 9, so reading 5 back means the choice was left alone.
        antet_.cmbModel->setCurrentIndex(0);
        // A modification must overwrite this with the stored PF, a reversal must keep it.
        antet_.txtSerie->setText(QStringLiteral("NOU"));
    }
    // The clock and the installed session are shared beyond this fixture. Left as they are, later
    // tests would run on the fixed date and with a pointer to a destroyed sesiune_.
    void TearDown() override {
        ceas::reseteaza();
        instaleazaSesiune(nullptr);
        MediuTest::TearDown();
    }
    // A stored proforma with a product and its discount line.
    static compus::DocumentCompus stocat(int tipStocat) {
        compus::Antet a = compus::antetGol();
        a.idFurnizor = 4;
        a.firmaPlatitoare = true;
        a.idClient = 3;
        a.numeClient = QStringLiteral("Alfa SRL");
        a.serie = QStringLiteral("PF");
        a.numar = 41;
        a.data = QDate(2026, 2, 3);
        a.dataExpediere = QDate(2026, 2, 4);
        a.numarBon = 7;
        a.modPlata = QStringLiteral("un mod scos din lista");
        a.observatii = QStringLiteral("Mentiune");
        a.idModelEmail = 9;
        a.tvaLaIncasare = true;
        a.idImport = 555;
        compus::DocumentCompus d(a);
        d.incarcat.id = 17;
        d.incarcat.tipStocat = tipStocat;
        compus::Linie p;
        p.produs = QStringLiteral("Masa");
        p.cod = QStringLiteral("M1");
        p.um = QStringLiteral("buc");
        p.cantitate = 2;
        p.pret = 100;
        p.valoare = 200;
        p.tva = 38;
        p.cotaTva = 19;
        // The discount line starts as a copy, so it keeps the unit and the 19 rate. One piece of
        // -1 at 20 gives -20, VAT at 19% gives -3.8, and 20 off the product's 200 is the 10% in
        // its name.
        compus::Linie r = p;
        r.tip = editor::TipLinie::Discount;
        r.produs = QStringLiteral("discount Masa (10%)");
        r.cod.clear();
        r.cantitate = -1;
        r.pret = 20;
        r.valoare = -20;
        r.tva = -3.8;
        d.linii = {p, r};
        return d;
    }
    // Stands in for the catalogue: M1 is product 9, and any other code, the discount line's empty
    // one included, gives -1 for not found.
    int idDupaCod(const QString& cod) const { return cod == QLatin1String("M1") ? 9 : -1; }
    bool arataLinii(const compus::DocumentCompus& d, bool storn) {
        return piesa_.arataLinii(d, storn, true, [this](const QString& c) { return idDupaCod(c); });
    }

    Sesiune sesiune_;
    QWidget gazda_;
    // The order of these members matters: gazda_ must exist before the pieces built on it, and
    // piesa_ is built from antet_ and linii_.
    editor::AntetEditor antet_{&gazda_};
    editor::LiniiEditor linii_{&gazda_};
    editor::IncarcareEditor piesa_{antet_, linii_};
};

TEST_F(IncarcareSingura, ModificareaArataAntetulSiLiniileDocumentului) {
    const compus::DocumentCompus d = stocat(CodTipAct::Proforma);
    // Cleared on purpose while the stored document says true, so the false expected below can only
    // come from the box.
    antet_.chkTVALaIncasare->setChecked(false);
    piesa_.arataAntet(d, {.storn = false, .automat = false, .numar = 41});
    const compus::Antet a = antet_.antet();
    EXPECT_EQ(a.idClient, 3);
    EXPECT_EQ(a.serie, "PF");
    EXPECT_EQ(a.numar, 41);
    EXPECT_EQ(a.data, QDate(2026, 2, 3));
    EXPECT_EQ(a.dataExpediere, QDate(2026, 2, 4));
    // The stored document carries 7, so 0 shows that a proforma does not bring back a receipt
    // number.
    EXPECT_EQ(a.numarBon, 0);
    EXPECT_EQ(a.idImport, 555) << "a modification keeps the import's id";
    EXPECT_TRUE(a.modPlata.isEmpty()) << "a payment mode no longer offered is not shown";
    EXPECT_TRUE(a.observatii.isEmpty()) << "a proforma carries no delivery mentions";
    EXPECT_EQ(a.idModelEmail, 5) << "not a template: the header's e-mail template stays";
    EXPECT_FALSE(a.tvaLaIncasare) << "not stored: the header's box stays";

    ASSERT_TRUE(arataLinii(d, false));
    const editor::Document& doc = linii_.document();
    ASSERT_EQ(doc.numar(), 2);
    EXPECT_EQ(doc.linie(0).idProdus, 9) << "the product found by its code";
    EXPECT_DOUBLE_EQ(doc.linie(0).valoare.numar(), 200);
    EXPECT_EQ(doc.linie(1).tip, editor::TipLinie::Discount);
    EXPECT_DOUBLE_EQ(doc.getDiscountProdus(0), 10);
}

// A loaded line shows its amounts as a typed one does: the price with the document's decimals, the VAT with two,
// more only where the stored number has them.
TEST_F(IncarcareSingura, SumeleLiniilorIncarcateAuZecimaleleUneiLiniiScrise) {
    compus::DocumentCompus d = stocat(CodTipAct::Factura);
    d.precizie = 2;
    d.linii.resize(1);
    d.linii[0].cantitate = 1;
    // Seven digits before the point: QString::number with its default format would write 2e+06, so
    // the expected texts also catch a lost fixed notation.
    d.linii[0].pret = 2000000;
    d.linii[0].valoare = 2000000;
    d.linii[0].tva = 420000;
    compus::Linie fina = d.linii[0];
    fina.produs = QStringLiteral("Surub");
    fina.cod.clear();
    // Four decimals against the document's two: rounding to the document's precision would show
    // 1.23 and change the stored price.
    fina.pret = 1.2345;  // typed so, prices without VAT
    fina.valoare = 1.23;
    fina.tva = 0.23;
    d.linii.append(fina);
    ASSERT_TRUE(arataLinii(d, false));
    const editor::Document& doc = linii_.document();
    ASSERT_EQ(doc.numar(), 2);
    EXPECT_EQ(doc.linie(0).pret.text(), "2000000.00");
    EXPECT_EQ(doc.linie(0).valoare.text(), "2000000.00");
    EXPECT_EQ(doc.linie(0).tva.text(), "420000.00");
    EXPECT_EQ(doc.linie(1).pret.text(), "1.2345") << "the stored decimals kept";
    EXPECT_DOUBLE_EQ(doc.linie(1).pret.numar(), 1.2345);
    EXPECT_EQ(doc.linie(1).tva.text(), "0.23");
    d.precizie = 4;
    ASSERT_TRUE(arataLinii(d, true));
    EXPECT_EQ(linii_.document().linie(0).pret.text(), "2000000.0000") << "a reversal keeps the price";
    EXPECT_EQ(linii_.document().linie(0).tva.text(), "-420000.00");
}

TEST_F(IncarcareSingura, StornareaEsteUnDocumentNouDeAzi) {
    const compus::DocumentCompus d = stocat(CodTipAct::Factura);
    // The number comes from this argument and not from the document, which holds 41. In the same
    // way the stored series PF, the February dates and the import id 555 must all give way.
    piesa_.arataAntet(d, {.storn = true, .automat = true, .numar = 90});
    const compus::Antet a = antet_.antet();
    EXPECT_EQ(a.serie, "NOU") << "the series its kind proposes";
    EXPECT_EQ(a.numar, 90);
    EXPECT_EQ(a.data, QDate(2026, 5, 20));
    EXPECT_EQ(a.scadenta, QDate(2026, 5, 20)) << "the list's reversal is due the day it is issued";
    EXPECT_EQ(a.dataExpediere, QDate(2026, 5, 20));
    EXPECT_EQ(a.idImport, 0);
    EXPECT_EQ(a.observatii, "Mentiune") << "an invoice keeps its mentions";

    ASSERT_TRUE(arataLinii(d, true));
    EXPECT_DOUBLE_EQ(linii_.document().linie(0).valoare.numar(), -200);
    EXPECT_DOUBLE_EQ(linii_.document().linie(0).pret.numar(), 100) << "the price is never negated";
}

TEST_F(IncarcareSingura, FaraLiniiStocateRamanCeleAleEditorului) {
    editor::Linie l;
    l.produs = QStringLiteral("Existenta");
    l.cota = "19";
    l.um = "buc";
    l.cantitate = "1";
    l.pret = "5.00";
    l.valoare = "5.00";
    l.tva = "0.95";
    linii_.adauga(l);
    compus::DocumentCompus d = stocat(CodTipAct::Factura);
    d.linii.clear();
    // False tells the caller that nothing was loaded; the line already there must not be cleared
    // on the way.
    EXPECT_FALSE(arataLinii(d, false));
    ASSERT_EQ(linii_.document().numar(), 1);
    EXPECT_EQ(linii_.document().linie(0).produs, "Existenta");
}

TEST(IncarcareTip, TipulStocatDevineTipulEditorului) {
    struct Caz {
        int stocat;
        std::optional<int> sablon;  // the template's tipFactura
        compus::Tip tip;
    };
    // Three stored invoice codes end in the same editor kind. The periodic code alone does not say
    // which document it makes: the template decides, 1 for an invoice and 2 for a proforma, and
    // without a template the result is the proforma.
    const QList<Caz> cazuri = {
        {CodTipAct::Factura, {}, compus::Tip::Factura},
        {CodTipAct::FacturaTaxareInversa, {}, compus::Tip::Factura},
        {CodTipAct::FacturaDinProforma, {}, compus::Tip::Factura},
        {CodTipAct::Proforma, {}, compus::Tip::Proforma},
        {CodTipAct::Aviz, {}, compus::Tip::Aviz},
        {CodTipAct::FacturaPeriodica, 1, compus::Tip::FacturaPeriodica},
        {CodTipAct::FacturaPeriodica, 2, compus::Tip::ProformaPeriodica},
        {CodTipAct::FacturaPeriodica, {}, compus::Tip::ProformaPeriodica},
    };
    for (const Caz& c : cazuri) {
        compus::DocumentCompus d;
        d.incarcat.tipStocat = c.stocat;
        // Set only when the case has one, so a missing template stays different from a template of
        // kind 0.
        if (c.sablon) d.incarcat.sablon = compus::Incarcat::Sablon{.tipFactura = *c.sablon};
        EXPECT_EQ(editor::IncarcareEditor::tip(d), c.tip) << c.stocat << " " << c.sablon.value_or(0);
    }
}

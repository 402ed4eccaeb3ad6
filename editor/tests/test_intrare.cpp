/*
 * Drives the entry row as an operator would and checks the lines that come out of it. The fixture
 * stores one product in the test database and offers it in the row's list; the adauga helper
 * chooses it, types over the row and clicks the button. Results are read from the shared linii_
 * through doc(), while areLinii_ records each report the row makes about having lines. The tests
 * cover adding, merging, modifying with a discount, and refusals.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include "catalogue/modCursBNR.h"
#include "core/bazadate.h"
#include "core/sesiune.h"
#include "documents/modEditor.h"
#include "editor/frmEditorAntet.h"
#include "editor/frmEditorGrila.h"
#include "editor/frmEditorIntrare.h"
#include "testsupport/mediutest.h"

// The entry row alone: a header and lines built without the editor, a product of the catalogue.
class IntrareSingura : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        instaleazaSesiune(&sesiune_);
        sesiune_.seteazaFirma({4, QStringLiteral("Firma"), true, false});
        // Set before the product is stored, since the product is saved with the session's current
        // currency.
        sesiune_.seteazaMonedaCurenta(modCursBNR::getIdMoneda(QStringLiteral("RON")), 1);
        antet_.cmbTipAct->incarca();
        antet_.cmbTipAct->seteazaTip(compus::Tip::Factura);
        antet_.txtSerie->setText(QStringLiteral("ABC"));
        antet_.txtCotaTVA->setText(QStringLiteral("19"));
        antet_.cmbGestiune->addItem(QStringLiteral("Depozit"), 2);
        antet_.selecteazaGestiune(2);
        masa_ = modEditor::adaugaProdus(QStringLiteral("Masa"), QStringLiteral("buc"), 100, sesiune_.idMonedaCurenta(),
                                        19, 0)
                    .value_or(0);
        rand_.incarcaCote();
        rand_.incarcaMonezi();
        rand_.cmbProdus->addItem(QStringLiteral("Masa"), masa_);
        rand_.liniiSchimbate = [this](bool areLinii) { areLinii_ << areLinii; };
    }
    void TearDown() override {
        instaleazaSesiune(nullptr);
        BazaTest::TearDown();
    }
    // The product chosen, the quantity and price typed, the button clicked.
    void adauga(const QString& cantitate, const QString& pret) {
        // Choosing comes first because it fills the row from the catalogue: done after the typing,
        // it would put 100.00 over the given price.
        rand_.alegeProdus(masa_);
        rand_.txtCantitate->setText(cantitate);
        rand_.txtPret->setText(pret);
        rand_.cmdAdauga->click();
    }
    const editor::Document& doc() const { return linii_.document(); }

    Sesiune sesiune_;
    QWidget gazda_;
    editor::AntetEditor antet_{&gazda_};
    editor::LiniiEditor linii_{&gazda_};
    // Built from the header and lines above, so it has to be declared after them.
    editor::RandIntrare rand_{&gazda_, antet_, linii_};
    int masa_ = 0;
    QList<bool> areLinii_;
};

TEST_F(IntrareSingura, ProdusulAlesSeTrimiteLiniilor) {
    rand_.alegeProdus(masa_);
    EXPECT_EQ(rand_.txtUM->text(), "buc") << "the catalogue's unit and price fill the row";
    EXPECT_EQ(rand_.txtPret->text(), "100.00");
    adauga(QStringLiteral("3"), QStringLiteral("12.50"));
    ASSERT_EQ(doc().numar(), 1);
    const editor::Linie& l = doc().linie(0);
    EXPECT_EQ(l.produs, "Masa");
    EXPECT_EQ(l.idProdus, masa_);
    EXPECT_EQ(l.um, "buc");
    EXPECT_EQ(l.cantitate.text(), "3");
    EXPECT_EQ(l.pret.text(), "12.50");
    EXPECT_EQ(l.valoare.text(), "37.50");
    // 3 x 12.50 is 37.50, and 19% of it is 7.125, rounded up to 7.13.
    EXPECT_EQ(l.tva.text(), "7.13");
    EXPECT_EQ(areLinii_, QList<bool>{true});
    EXPECT_EQ(rand_.txtCantitate->text(), "") << "the row is cleared for the next line";
    EXPECT_EQ(rand_.cmbProdus->currentIndex(), -1);
    EXPECT_FALSE(antet_.cmbTipAct->isEnabled()) << "a line holds the kind";

    // the same product at the same price is one line; quantities that cancel out take it away
    adauga(QStringLiteral("2"), QStringLiteral("12.50"));
    ASSERT_EQ(doc().numar(), 1);
    EXPECT_EQ(doc().linie(0).cantitate.text(), "5");
    adauga(QStringLiteral("-5"), QStringLiteral("12.50"));
    EXPECT_EQ(doc().numar(), 0);
    // 3 + 2 - 5 leaves no quantity, so the line goes, the row reports that there are no lines and
    // the kind can be changed again.
    EXPECT_EQ(areLinii_.last(), false);
    EXPECT_TRUE(antet_.cmbTipAct->isEnabled());
}

TEST_F(IntrareSingura, LiniaModificataSiDiscountul) {
    adauga(QStringLiteral("2"), QStringLiteral("10.00"));
    // Without this the next add would join the line of the same product and price and give 6
    // pieces, not 4.
    rand_.seteazaRandModificat(0);
    EXPECT_EQ(rand_.cmdAdauga->text(), "Modifica");
    // Typed before the helper chooses the product again, so that choice must leave the discount in
    // place.
    rand_.txtDiscountProdus->setText(QStringLiteral("10"));
    adauga(QStringLiteral("4"), QStringLiteral("10.00"));
    ASSERT_EQ(doc().numar(), 2) << "the line replaced in place, its discount line below it";
    EXPECT_EQ(doc().linie(0).cantitate.text(), "4");
    EXPECT_EQ(doc().linie(1).tip, editor::TipLinie::Discount);
    // 10% of 4 x 10.00, as a negative amount.
    EXPECT_DOUBLE_EQ(doc().linie(1).valoare.numar(), -4);
    // -1 means no line is being modified, so the next add makes a new line again.
    EXPECT_EQ(rand_.randModificat(), -1);
    EXPECT_EQ(rand_.cmdAdauga->text(), "Adauga");
    EXPECT_EQ(rand_.txtDiscountProdus->text(), "0");
}

// What the row refuses hands nothing to the lines.
TEST_F(IntrareSingura, RefuzuriFaraLinie) {
    struct Caz {
        const char* nume;
        // Runs after the product is chosen and before quantity and price are typed, to break one
        // condition of an otherwise valid row.
        std::function<void()> pregateste;
        QString cantitate, pret, mesaj;
    };
    const QList<Caz> cazuri = {
        {"fara cantitate", [] {}, "", "10", "Nu ati completat cantitatea"},
        {"pret negativ", [] {}, "1", "-10",
         "Pretul produsului sau serviciului nu poate fi negativ!\r\nPentru a emite facturi storno introduceti valoarea "
         "negativa in campul Cantitate!"},
        {"fara gestiune", [this] { antet_.cmbGestiune->setCurrentIndex(-1); }, "1", "10",
         "Nu ati selectat o gestiune de lucru!"},
        {"fara serie", [this] { antet_.txtSerie->clear(); }, "1", "10",
         "Nu este definita seria documentului! \rDefiniti o serie din meniul Furnizori->Lista furnizori->Modifica"},
    };
    for (const Caz& c : cazuri) {
        // Two of the cases empty the store or the series; both are put back each round so that a
        // refusal has only its own cause.
        antet_.selecteazaGestiune(2);
        antet_.txtSerie->setText(QStringLiteral("ABC"));
        rand_.alegeProdus(masa_);
        c.pregateste();
        rand_.txtCantitate->setText(c.cantitate);
        rand_.txtPret->setText(c.pret);
        rand_.adauga();
        EXPECT_EQ(raspunsuri->ultimulText(), c.mesaj) << c.nume;
        EXPECT_EQ(doc().numar(), 0) << c.nume;
        // The list is not cleared between cases, so a single report from any refusal would fail
        // this one and those after it.
        EXPECT_TRUE(areLinii_.isEmpty()) << c.nume;
    }
}

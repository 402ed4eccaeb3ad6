/*
 * Checks the collections, top products, product profit and product sales dialogs through the
 * requests they record and the messages they show. The database rows a dialog lists are written
 * before it is built, since the combo boxes are expected to be filled as soon as it opens. Runs on
 * one dialog build on each other, so an expected request often carries a choice made several steps
 * earlier. The dialogs differ in their default period, in what Enter does in a date box and in
 * when a missing firm is reported, and the tests pin down those differences.
 */
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "reports/frmSituatieIncasari.h"
#include "reports/frmSituatieProfitProduse.h"
#include "reports/frmSituatieTopProduse.h"
#include "reports/frmSituatieVanzariProduse.h"
#include "reports/modSituatiiDialog.h"
#include "reports/tests/situatiidialog.h"

namespace {}  // namespace

using namespace rapoarte;
using SituatieProduse = DialogSituatie;

TEST_F(SituatieProduse, IncasariCerereaDupaOptiuniCuJudetulValoareLegata) {
    // Lies in the default period, so the first two requests ask for the layout with VAT; February
    // has no document and gives the one without.
    document(1, "2024-04-10", 1);
    frmSituatieIncasari d;
    EXPECT_EQ(d.windowTitle(), "Situatie Incasari");
    EXPECT_EQ(d.cmbJudet->currentText(), "Alege judetul");
    EXPECT_EQ(d.cmbJudet->count(), 43);
    // Of the 43 entries, numbered 0 to 42, the last one is empty.
    EXPECT_EQ(d.cmbJudet->itemText(42), "");

    // First run with nothing touched: the prompt text in the county box has to reach the request
    // as an empty county.
    d.cmdGenereaza->click();
    d.cmbJudet->setCurrentIndex(d.cmbJudet->findText("Cluj"));
    d.optNeincasate->setChecked(true);
    d.optSumaIncasat->setChecked(true);
    d.cmdGenereaza->click();
    d.optScadenta->click();
    d.txtDataInitiala2->seteazaTextData("01/02/2024");
    // 2024 is a leap year, so the 29th is a valid end of February.
    d.txtDataFinala2->seteazaTextData("29/02/2024");
    d.optTermen->setChecked(true);
    d.cmdGenereaza->click();  // the same county with the layout without VAT
    // The quotes must arrive in the request unchanged, neither escaped nor cut, because the field
    // holds a value and not a piece of SQL.
    d.cmbJudet->setEditText("Cluj' or '1'='1");
    d.cmdGenereaza->click();
    // A blank, an empty text and the prompt itself all mean "no county". These three runs are
    // requests 4 to 6, which with the four before them makes the seven asserted below.
    for (const QString& nimic : {QStringLiteral(" "), QString(), QStringLiteral("Alege judetul")}) {
        d.cmbJudet->setEditText(nimic);
        d.cmdGenereaza->click();
    }

    ASSERT_EQ(cereri.size(), 7);
    const Perioada an = perioada("2024-03-15", "2024-12-31");
    EXPECT_TRUE(cerere<CerereIncasari>(0) ==
                (CerereIncasari{firma, an, CampData::Data, false, OrdineIncasari::Cronologica, {}, true}));
    EXPECT_TRUE(cerere<CerereIncasari>(1) ==
                (CerereIncasari{firma, an, CampData::Data, true, OrdineIncasari::SumaDeIncasat, "Cluj", true}));
    EXPECT_TRUE(cerere<CerereIncasari>(2) ==
                (CerereIncasari{firma, perioada("2024-02-01", "2024-02-29"), CampData::Scadenta, true,
                                OrdineIncasari::Termen, "Cluj", false}));
    // a typed text stays a value, whatever it holds
    EXPECT_EQ(cerere<CerereIncasari>(3).judet, "Cluj' or '1'='1");
    // The February period from the previous run still applies.
    EXPECT_FALSE(cerere<CerereIncasari>(3).cuTva);
    for (int i = 4; i < 7; ++i) EXPECT_EQ(cerere<CerereIncasari>(i).judet, "") << i;
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

// The county list does not depend on a firm, so it is complete here too, and the missing firm
// matters at generation alone.
TEST_F(SituatieProduse, IncasariFaraFirmaDeschideNormalSiRefuzaLaGenerare) {
    m_sesiune.golesteFirma();
    frmSituatieIncasari d;
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    EXPECT_EQ(d.cmbJudet->count(), 43);
    d.cmdGenereaza->click();
    EXPECT_EQ(mesajeAfisate(), QStringList{mesajFirma});
    EXPECT_TRUE(cereri.isEmpty());
}

TEST_F(SituatieProduse, TopProduseCerereaSiRefuzurile) {
    frmSituatieTopProduse d;
    arata(d);
    EXPECT_EQ(d.windowTitle(), "Situatie top produse");
    EXPECT_EQ(d.txtNrProduse->text(), "100");
    EXPECT_EQ(d.cmbSortare->currentText(), "Cantitativa");
    EXPECT_EQ(d.cmbMoneda->currentText(), "RON");
    EXPECT_EQ(d.txtDataInitiala->textData(), "15/03/2024");

    d.cmdGenereaza->click();
    // Ticked by default: the first request is expected with true in its last field, the second
    // with false.
    d.chkAvizeNefacturate->setChecked(false);
    d.cmbSortare->setCurrentIndex(1);
    d.txtNrProduse->setText("25");
    d.cmdGenereaza->click();
    ASSERT_EQ(cereri.size(), 2);
    const Perioada an = perioada("2024-03-15", "2024-12-31");
    EXPECT_TRUE(cerere<CerereTopProduse>(0) == (CerereTopProduse{firma, an, ron, 100, OrdineTop::Cantitativa, true}));
    EXPECT_TRUE(cerere<CerereTopProduse>(1) == (CerereTopProduse{firma, an, ron, 25, OrdineTop::Valorica, false}));

    // leaving the count keeps its whole part, rounded down
    for (const auto& [scris, ramas] :
         QList<QPair<QString, QString>>{{"12.7", "12"}, {"abc", "0"}, {"-2.5", "-3"}, {"0.5", "0"}}) {
        d.txtNrProduse->setFocus();
        d.txtNrProduse->setText(scris);
        // Moving the focus to another control is what triggers the rounding; setText alone does
        // not.
        d.cmbMoneda->setFocus();
        EXPECT_EQ(d.txtNrProduse->text(), ramas) << scris.toStdString();
    }
    // The count must lie between 1 and 32767. Here 0 and 32768 stand just outside that range, and
    // an empty or non-numeric text is refused with the same message.
    for (const QString& gresit : {QStringLiteral("0"), QString(), QStringLiteral("abc"), QStringLiteral("32768")}) {
        raspunsuri->afisate.clear();
        d.txtNrProduse->setText(gresit);
        d.cmdGenereaza->setFocus();
        d.cmdGenereaza->click();
        EXPECT_EQ(mesajeAfisate(), QStringList{"Numar produse incorect!"}) << gresit.toStdString();
        EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
        EXPECT_EQ(focus(), "txtNrProduse");
    }
    // The highest accepted count. It passes its check, so the next message is about the currency,
    // which also shows that the count is checked first.
    d.txtNrProduse->setText("32767");
    d.cmbMoneda->setCurrentIndex(-1);
    raspunsuri->afisate.clear();
    d.cmdGenereaza->click();
    EXPECT_EQ(mesajeAfisate(), QStringList{"Nu ati selectat o moneda!"});
    EXPECT_EQ(focus(), "cmbMoneda");
    d.cmbMoneda->setCurrentIndex(0);
    // the date boxes: Enter moves on without completing; the run refuses a bad date
    d.txtDataFinala->setFocus();
    d.txtDataFinala->goleste();
    QTest::keyClick(d.txtDataFinala, Qt::Key_Return);
    // Still the blank text of an empty box, where the income dialog would have filled in today's
    // date.
    EXPECT_EQ(d.txtDataFinala->textData(), "  /  /    ");
    raspunsuri->afisate.clear();
    d.cmdGenereaza->setFocus();
    d.cmdGenereaza->click();
    EXPECT_EQ(mesajeAfisate(), QStringList{mesajData});
    EXPECT_EQ(focus(), "txtDataFinala");
    // Still the two requests from the start: none of the refused runs sent anything.
    EXPECT_EQ(cereri.size(), 2);
}

TEST_F(SituatieProduse, ProfitProduseCerereaCuProdusulSiGestiuneaValoriLegate) {
    const int cui = produs("Cui 50", "C50", 1);
    produs("Ciocan", "CI", 1);
    // Kind 0 is a service here. It stays out of the product list, which holds goods (kind 1), but
    // can be reached by a search.
    const int montaj = produs("Montaj", "MT", 0);
    // The id is 7 while its place in the list will be 0, so the second request proves that the id
    // is sent and not the index.
    const int g1 = int(bd::insereaza(
        "insert into gestiuni (id, idfurnizor, denumire, tip) values (7, ?, 'Depozit central', 1) returning id",
        {firma}));
    frmSituatieProfitProduse d;
    EXPECT_EQ(d.windowTitle(), "Situatie profit produse");
    EXPECT_EQ(d.cmbProdus->count(), 2);  // goods only, by name
    EXPECT_EQ(d.cmbProdus->itemText(0), "Ciocan");
    EXPECT_EQ(d.cmbGestiuni->count(), 1);
    EXPECT_EQ(d.cmbSortare->currentText(), "Alfabetica");

    d.cmdGenereaza->click();
    // Without this choice and the warehouse one below, both fields stay std::nullopt, as the first
    // request expects.
    d.optUnProdus->click();
    d.cmbProdus->setCurrentIndex(d.cmbProdus->findText("Cui 50"));
    d.optOGestiune->click();
    d.cmbGestiuni->setCurrentIndex(0);
    d.chkSortareInversa->setChecked(true);
    d.chkAvizeNefacturate->setChecked(false);
    d.cmdGenereaza->click();
    // Switches to sorting by value and drops the reverse order; the chosen warehouse and the
    // single product mode stay as they were.
    d.cmbSortare->setCurrentIndex(1);
    d.chkSortareInversa->setChecked(false);
    // a service found by an Enter search is accepted as well
    d.cmbProdus->setEditText("MT");
    QTest::keyClick(d.cmbProdus->lineEdit(), Qt::Key_Return);
    // Enter asks for a search that is not silent and goes by code. "MT" is the code of Montaj, so
    // the single match is selected and its id ends up in the third request.
    EXPECT_EQ(catalog.cautari.last(), qMakePair(false, true));
    d.cmdGenereaza->click();

    ASSERT_EQ(cereri.size(), 3);
    const Perioada an = perioada("2024-03-15", "2024-12-31");
    EXPECT_TRUE(cerere<CerereProfitProduse>(0) == (CerereProfitProduse{firma, an, ron, OrdineProfit::Alfabetica, false,
                                                                       true, std::nullopt, std::nullopt}));
    EXPECT_TRUE(cerere<CerereProfitProduse>(1) ==
                (CerereProfitProduse{firma, an, ron, OrdineProfit::Alfabetica, true, false, cui, g1}));
    EXPECT_EQ(cerere<CerereProfitProduse>(2).ordine, OrdineProfit::Valorica);
    EXPECT_FALSE(cerere<CerereProfitProduse>(2).inversa);
    EXPECT_EQ(cerere<CerereProfitProduse>(2).idProdus, montaj);
}

TEST_F(SituatieProduse, ProfitProduseRefuzaInOrdineGestiuneProdusMoneda) {
    // No products or warehouses were written, so both lists are empty and nothing can be selected
    // in them.
    frmSituatieProfitProduse d;
    arata(d);
    d.optUnProdus->click();
    d.optOGestiune->click();
    // Now three choices are missing at once, and the message shown tells which check comes first.
    d.cmbMoneda->setCurrentIndex(-1);
    const QList<QPair<QString, QString>> asteptate = {{"Nu ati selectat o gestiune!", "cmbGestiuni"},
                                                      {"Nu ati selectat un produs!", "cmbProdus"},
                                                      {"Nu ati selectat o moneda!", "cmbMoneda"}};
    for (const auto& [mesaj, control] : asteptate) {
        raspunsuri->afisate.clear();
        d.cmdGenereaza->setFocus();
        d.cmdGenereaza->click();
        EXPECT_EQ(mesajeAfisate(), QStringList{mesaj});
        EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
        EXPECT_EQ(focus(), control);
        // Going back to "all" lifts the demand for a warehouse, and likewise for a product below,
        // so the next pass gets as far as the following check. After the currency message nothing
        // is repaired and the loop ends.
        if (control == "cmbGestiuni") d.optToateGestiunile->click();
        if (control == "cmbProdus") d.optToateProdusele->click();
    }
    EXPECT_FALSE(d.cmbProdus->isEnabled());
    EXPECT_TRUE(cereri.isEmpty());
}

class ProfitFaraGestiuni : public DialogSituatie {
protected:
    // Read by the base fixture when it builds the database, which then has no warehouse tables.
    bool cuTabeleGestiune() const override { return false; }
};

TEST_F(ProfitFaraGestiuni, OBazaFaraGestiuniDaListaGoalaFaraEroare) {
    // Confirms the precondition: if the table existed, an empty list would prove nothing about its
    // absence.
    ASSERT_FALSE(modBazaDate::existaTabela("gestiuni"));
    frmSituatieProfitProduse d;
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(d.cmbGestiuni->count(), 0);
    EXPECT_TRUE(d.optToateGestiunile->isChecked());
    d.cmdGenereaza->click();
    ASSERT_EQ(cereri.size(), 1);
    // With "all warehouses" chosen the request names none, so the statement can still be asked for
    // on such a database.
    EXPECT_EQ(cerere<CerereProfitProduse>(0).idGestiune, std::nullopt);
}

TEST_F(SituatieProduse, VanzariProduseCriteriulSchimbatGolesteCelalaltCombo) {
    const int cui = produs("Cui 50", "C50", 1);
    // A product without a code, needed for the last request below.
    produs("Ciocan", "", 1);
    // The only client of the firm, so the search selects it at once when the client criterion is
    // chosen.
    const int beta = randuri::client(QStringLiteral("Beta Distributie SRL"), firma);
    frmSituatieVanzariProduse d;
    arata(d);
    EXPECT_EQ(d.windowTitle(), "Situatie Vanzari Produse");
    // The default period looks back, from the start of the year to today, where the other
    // statements run from today to the end of the year.
    EXPECT_EQ(d.txtDataInitiala1->textData(), "01/01/2024");
    EXPECT_EQ(d.txtDataFinala1->textData(), "15/03/2024");
    EXPECT_EQ(d.cmbProdus->count(), 2);
    EXPECT_EQ(d.cmbProdus->currentIndex(), -1);
    EXPECT_FALSE(d.cmbClient->isEnabled());

    d.cmbProdus->setCurrentIndex(d.cmbProdus->findText("Cui 50"));
    d.cmdGenereaza->click();
    // Changing the criterion also changes the type of the request: by product it lists clients
    // (CerereClientiProdus), by client it lists products (CerereProduseClient).
    d.optClient->click();
    EXPECT_EQ(focus(), "cmbClient");
    // The product chosen for the first run must not linger in the box that is now disabled.
    EXPECT_EQ(d.cmbProdus->currentText(), "");
    EXPECT_EQ(d.cmbProdus->currentIndex(), -1);
    EXPECT_FALSE(d.cmbProdus->isEnabled());
    EXPECT_FALSE(d.lblProdus->isEnabled());
    EXPECT_TRUE(d.lblClient->isEnabled());
    EXPECT_EQ(d.cmbClient->currentText(), "Beta Distributie SRL");  // the only client
    d.cmdGenereaza->click();
    d.optProdus->click();
    EXPECT_EQ(d.cmbClient->currentText(), "");
    // Returning to the product criterion has the full list available again, while the client box
    // is emptied in its turn.
    EXPECT_EQ(d.cmbProdus->count(), 2);
    d.cmbProdus->setCurrentIndex(d.cmbProdus->findText("Ciocan"));
    d.cmdGenereaza->click();

    ASSERT_EQ(cereri.size(), 3);
    const Perioada p = perioada("2024-01-01", "2024-03-15");
    // The product travels as code and name and not as an id; the client in the next request
    // travels as an id.
    EXPECT_TRUE(cerere<CerereClientiProdus>(0) == (CerereClientiProdus{"C50", "Cui 50", firma, p}));
    EXPECT_TRUE(cerere<CerereProduseClient>(1) == (CerereProduseClient{beta, firma, p}));
    // no code: an empty text
    EXPECT_EQ(cerere<CerereClientiProdus>(2).codProdus, "");
    EXPECT_EQ(cerere<CerereClientiProdus>(2).denumireProdus, "Ciocan");
    (void)cui;
}

TEST_F(SituatieProduse, VanzariProduseRefuzurileSiFaraFirma) {
    frmSituatieVanzariProduse d;
    arata(d);
    d.cmdGenereaza->setFocus();
    d.cmdGenereaza->click();
    EXPECT_EQ(mesajeAfisate(), QStringList{"Trebuie sa selectati un produs pentru care generati situatia"});
    EXPECT_EQ(focus(), "cmbProdus");
    // The firm has no clients in this test, so the search finds nothing to select and the next run
    // is refused.
    d.optClient->click();
    raspunsuri->afisate.clear();
    d.cmdGenereaza->setFocus();
    d.cmdGenereaza->click();
    EXPECT_EQ(mesajeAfisate(), QStringList{"Trebuie sa selectati un client pentru care generati situatia"});
    EXPECT_EQ(focus(), "cmbClient");
    // Enter in an empty date box: today
    d.txtDataInitiala1->setFocus();
    d.txtDataInitiala1->goleste();
    QTest::keyClick(d.txtDataInitiala1, Qt::Key_Return);
    // Enter completes the empty date with today, as in the income dialog and unlike the top
    // products one.
    EXPECT_EQ(d.txtDataInitiala1->textData(), "15/03/2024");
    EXPECT_TRUE(cereri.isEmpty());

    // The first dialog stays open; a second one is built without a firm, and it reports this on
    // opening with an empty product list.
    m_sesiune.golesteFirma();
    raspunsuri->afisate.clear();
    frmSituatieVanzariProduse g;
    EXPECT_EQ(mesajeAfisate(), QStringList{mesajFirma});
    EXPECT_EQ(g.cmbProdus->count(), 0);
}

TEST(SituatiiDialogConversie, FiltrulFacturilorFaraNicioBifaNuExista) {
    // The eighth combination of the three boxes: with none ticked there is no filter value to put
    // in a request, so the result is empty. It needs no database or dialog, hence a plain test
    // without the fixture.
    EXPECT_FALSE(modSituatiiDialog::filtruFacturi(false, false, false).has_value());
}

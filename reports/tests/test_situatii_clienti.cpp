/*
 * Checks the client and partner statement dialogs by operating their controls and comparing the
 * recorded requests field by field. The successful paths press the generate button several times
 * on one dialog, so options set for one run carry over into the next. The refusal paths start with
 * several inputs wrong and repair them one at a time, which fixes the order of the checks, the
 * message of each and the control that gets the focus. The fixture's two clients and its April VAT
 * document decide the initial selection and the VAT flag the requests carry.
 */
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include "printing/modCereri.h"
#include "reports/frmSituatieClienti.h"
#include "reports/frmSituatieParteneri.h"
#include "reports/tests/situatiidialog.h"

using namespace rapoarte;

namespace {
// Has no parentheses of its own; it works as the right side of a comparison because + binds
// tighter than =, < and <= in SQL.
const QString total = QStringLiteral("totalvaloare+totaltva+discountvaloare+discounttva");
}

class SituatieClienti : public DialogSituatie {
protected:
    void SetUp() override {
        DialogSituatie::SetUp();
        // Two clients, so the search made on opening finds no single match and selects nobody.
        beta = randuri::client(QStringLiteral("Beta Distributie SRL"), firma);
        gamma = randuri::client(QStringLiteral("Gamma Service SRL"), firma);
        // Falls inside the default period (15/03 to 31/12/2024) and outside February, so the first
        // gives a VAT flag of true and the second false.
        document(1, "2024-04-10", 1);
    }
    int beta = 0, gamma = 0;
};

// Covers the seven combinations with at least one box ticked, checking the SQL text and the typed
// filter side by side so that the two cannot drift apart.
TEST_F(SituatieClienti, FiltrulFacturilorPentruFiecareCombinatie) {
    frmSituatieClienti d;
    struct Caz {
        bool incasate, partial, neincasate;
        QString text;
        FiltruFacturi filtru;
    };
    // Take an invoice total of 119. Paid plus partial keeps collected amounts of 50 and 119 but
    // drops 0; partial plus unpaid keeps 0 and 50 but drops 119; paid plus unpaid keeps 0 and 119
    // but drops 50. With the three boxes ticked there is no condition at all.
    const QList<Caz> cazuri = {
        {true, true, true, "", FiltruFacturi::Toate},
        {true, true, false, " and incasat>0 and incasat<=" + total, FiltruFacturi::IncasateSiPartial},
        {false, true, true, " and incasat<" + total, FiltruFacturi::PartialSiNeincasate},
        {false, true, false, " and incasat<" + total + " and incasat>0", FiltruFacturi::Partial},
        {true, false, true, " and (incasat=" + total + " or incasat=0)", FiltruFacturi::IncasateSiNeincasate},
        {true, false, false, " and incasat=" + total, FiltruFacturi::Incasate},
        {false, false, true, " and incasat=0", FiltruFacturi::Neincasate},
    };
    for (const auto& c : cazuri) {
        // The dialog is reused, so the list is emptied to make index 0 the request of the current
        // case.
        cereri.clear();
        d.chkIncasate->setChecked(c.incasate);
        d.chkIncasatePartial->setChecked(c.partial);
        d.chkNeincasate->setChecked(c.neincasate);
        EXPECT_EQ(d.getOptFacturi(), c.text);
        d.cmdGenereaza->click();
        ASSERT_EQ(cereri.size(), 1);
        EXPECT_EQ(cerere<CerereClienti>(0).filtru, c.filtru) << c.text.toStdString();
    }
}

TEST_F(SituatieClienti, CerereaUnuiClientSauAToturorDupaOptiuni) {
    frmSituatieClienti d;
    // a single client of the firm would be selected at opening; here there are two
    EXPECT_EQ(d.cmbClient->count(), 2);
    EXPECT_EQ(d.cmbClient->currentIndex(), -1);
    // Opening the dialog made exactly one search, and a silent one.
    EXPECT_EQ(parteneri.silentioase, QList<bool>{true});
    EXPECT_FALSE(d.cmbClient->isEnabled());
    // The second pair of dates belongs to the due date option, which is not chosen at the start.
    EXPECT_FALSE(d.txtDataInitiala2->isEnabled());
    d.chkNeincasate->setChecked(true);

    d.cmdGenereaza->click();
    // Turns the fifth field of the request from false to true, and stays ticked for the third run
    // as well.
    d.chkIncasari->setChecked(true);
    // click() emits clicked as a user's press does; setChecked() would emit just the toggled
    // signal.
    d.optScadenta->click();
    d.txtDataInitiala2->seteazaTextData("01/02/2024");
    d.txtDataFinala2->seteazaTextData("28/02/2024");
    d.cmdGenereaza->click();  // pair 2, and a period without VAT documents
    d.optUnul->click();
    d.cmbClient->setCurrentIndex(d.cmbClient->findText("Gamma Service SRL"));
    // Back on the document date the first pair counts again, still at its default, so the third
    // request has 15/03 to 31/12/2024 and not February.
    d.optData->click();
    d.cmdGenereaza->click();

    ASSERT_EQ(cereri.size(), 3);
    // all clients, by document date, with VAT (a VAT document in the period)
    EXPECT_TRUE(cerere<CerereClienti>(0) == (CerereClienti{firma, std::nullopt, perioada("2024-03-15", "2024-12-31"),
                                                           CampData::Data, false, FiltruFacturi::Neincasate, true}));
    // by due date ("scadenta"), a period without VAT documents
    EXPECT_TRUE(cerere<CerereClienti>(1) ==
                (CerereClienti{firma, std::nullopt, perioada("2024-02-01", "2024-02-28"), CampData::Scadenta, true,
                               FiltruFacturi::Neincasate, false}));
    EXPECT_TRUE(cerere<CerereClienti>(2) == (CerereClienti{firma, gamma, perioada("2024-03-15", "2024-12-31"),
                                                           CampData::Data, true, FiltruFacturi::Neincasate, true}));
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

// Fixes the order of refusal: client, then invoice types, then dates. Nothing but the first
// failing check may speak, hence the comparison with a list of one message.
TEST_F(SituatieClienti, VerificarileInOrdineCuMesajeleSiFocusul) {
    frmSituatieClienti d;
    arata(d);
    d.optUnul->click();
    EXPECT_EQ(focus(), "cmbClient");
    // a text typed but not picked from the list
    d.cmbClient->setEditText("Beta");
    // The focus is moved away first; otherwise finding it in the client box would not prove that
    // the refusal put it there.
    d.cmdGenereaza->setFocus();
    d.cmdGenereaza->click();
    EXPECT_EQ(mesajeAfisate(), QStringList{"Trebuie sa selectati un client pentru care generati situatia"});
    EXPECT_EQ(focus(), "cmbClient");
    // Enter picks the only match, silently: the focus stays in the box
    QTest::keyClick(d.cmbClient->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(parteneri.silentioase.last(), true);
    EXPECT_EQ(d.cmbClient->currentText(), "Beta Distributie SRL");
    EXPECT_EQ(focus(), "cmbClient");
    // The shown messages pile up, so they are cleared before each step that compares the whole
    // list.
    raspunsuri->afisate.clear();
    d.cmdGenereaza->setFocus();
    d.cmdGenereaza->click();
    EXPECT_EQ(mesajeAfisate(), QStringList{"Trebuie sa bifati cel putin un tip de facturi pentru a genera situatia"});
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Atentie);
    // This refusal concerns a group of boxes and moves the focus nowhere.
    EXPECT_EQ(focus(), "cmdGenereaza");
    raspunsuri->afisate.clear();
    d.chkIncasate->setChecked(true);
    // This is the text of an empty date box: the separators stay, the digits are blanks.
    d.txtDataFinala1->seteazaTextData("  /  /    ");
    d.cmdGenereaza->click();
    EXPECT_EQ(mesajeAfisate(), QStringList{mesajData});
    EXPECT_EQ(focus(), "txtDataFinala1");
    EXPECT_TRUE(cereri.isEmpty());
}

TEST_F(SituatieClienti, FaraFirmaMesajulLaDeschidereSiListaGoala) {
    // Has to come before the dialog is built, because the missing firm is already reported on
    // opening.
    m_sesiune.golesteFirma();
    frmSituatieClienti d;
    EXPECT_EQ(mesajeAfisate(), QStringList{mesajFirma});
    EXPECT_EQ(d.cmbClient->count(), 0);
    EXPECT_EQ(d.txtDataInitiala1->textData(), "15/03/2024");
    d.chkIncasate->setChecked(true);
    d.cmdGenereaza->click();
    // The list was not cleared in between, so it holds the message from opening followed by the
    // one from the run.
    EXPECT_EQ(mesajeAfisate(), QStringList({mesajFirma, mesajFirma}));
    EXPECT_TRUE(cereri.isEmpty());
}

TEST_F(SituatieClienti, ParteneriiCerereaDupaOptiuni) {
    // Inserted before the dialog is built, so that its currency list already contains EUR.
    const int eur = int(bd::insereaza("insert into monezi (nume, curs) values ('EUR', 4.97) returning idmoneda"));
    frmSituatieParteneri d;
    EXPECT_EQ(d.windowTitle(), "Situatie parteneri");
    EXPECT_EQ(d.cmbMoneda->currentText(), "RON");
    EXPECT_FALSE(d.optTermen->isEnabled());

    // A disabled radio button can still be checked from code. The choice survives, and the second
    // run, for one client, is sorted by it.
    d.optTermen->setChecked(true);  // shown selected, but all partners sort by name
    d.cmdGenereaza->click();
    d.optUnul->click();
    EXPECT_TRUE(d.optTermen->isEnabled());
    d.cmbClient->setCurrentIndex(d.cmbClient->findText("Beta Distributie SRL"));
    d.cmdGenereaza->click();
    // From here the order, date field and currency change step by step while the client stays
    // Beta. The dates of the second pair are left alone, and the expected period is still the same
    // one.
    d.optSumaIncasat->setChecked(true);
    d.optScadenta->click();
    d.cmbMoneda->setCurrentIndex(d.cmbMoneda->findText("EUR"));
    d.cmdGenereaza->click();
    d.optCronologica->setChecked(true);
    d.optData->click();
    d.cmdGenereaza->click();

    ASSERT_EQ(cereri.size(), 4);
    const Perioada an = perioada("2024-03-15", "2024-12-31");
    // all partners: no client, and they sort by name whatever order is shown
    const auto toti = cerere<CerereParteneri>(0);
    // The first request is compared field by field, leaving its order value out: what counts is
    // the sort text that results from it, checked below.
    EXPECT_EQ(toti.idFurnizor, firma);
    EXPECT_EQ(toti.idClient, std::nullopt);
    EXPECT_TRUE(toti.perioada == an);
    EXPECT_EQ(toti.campData, CampData::Data);
    EXPECT_EQ(toti.idMoneda, ron);
    EXPECT_EQ(modCereri::ordineParteneri(toti), " y.denumire asc");
    EXPECT_TRUE(cerere<CerereParteneri>(1) ==
                (CerereParteneri{firma, beta, an, CampData::Data, OrdineIncasari::Termen, ron}));
    EXPECT_TRUE(cerere<CerereParteneri>(2) ==
                (CerereParteneri{firma, beta, an, CampData::Scadenta, OrdineIncasari::SumaDeIncasat, eur}));
    EXPECT_TRUE(cerere<CerereParteneri>(3) ==
                (CerereParteneri{firma, beta, an, CampData::Data, OrdineIncasari::Cronologica, eur}));
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

TEST_F(SituatieClienti, ParteneriiVerificariEnterSiDateFaraVerificareLaIesire) {
    // The dialog preselects RON by name; with no such row the currency box opens without a
    // selection, which the later currency refusal needs.
    bd::executa("update monezi set nume='LEU' where nume='RON'");
    frmSituatieParteneri d;
    arata(d);
    EXPECT_EQ(d.cmbMoneda->currentIndex(), -1);
    d.optUnul->click();
    d.cmdGenereaza->setFocus();
    d.cmdGenereaza->click();
    EXPECT_EQ(mesajeAfisate(), QStringList{"Trebuie sa selectati un client pentru care generati situatia"});
    EXPECT_EQ(focus(), "cmbClient");
    // Enter in the client box searches, not silently
    d.cmbClient->setEditText("Gamma");
    QTest::keyClick(d.cmbClient->lineEdit(), Qt::Key_Return);
    // The partners dialog asks for a search that may speak, where the clients dialog searches
    // silently on the same key.
    EXPECT_EQ(parteneri.silentioase.last(), false);
    EXPECT_EQ(d.cmbClient->currentText(), "Gamma Service SRL");
    raspunsuri->afisate.clear();
    d.cmdGenereaza->setFocus();
    d.cmdGenereaza->click();
    EXPECT_EQ(mesajeAfisate(), QStringList{"Trebuie sa selectati o moneda pentru care generati situatia"});
    EXPECT_EQ(focus(), "cmbMoneda");
    // Puts the last selection right, so a bad date is the one thing left to refuse.
    d.cmbMoneda->setCurrentIndex(0);
    // a date box: Enter moves on without completing, and leaving it checks nothing
    raspunsuri->afisate.clear();
    d.txtDataInitiala1->setFocus();
    // Half typed: the month has one digit and the year is blank. Unchanged text after Enter shows
    // that no completion took place.
    d.txtDataInitiala1->seteazaTextData("05/3 /    ");
    QTest::keyClick(d.txtDataInitiala1, Qt::Key_Return);
    EXPECT_EQ(d.txtDataInitiala1->textData(), "05/3 /    ");
    EXPECT_EQ(focus(), "txtDataFinala1");
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    // the run does check the pair it uses
    d.cmdGenereaza->setFocus();
    d.cmdGenereaza->click();
    EXPECT_EQ(mesajeAfisate(), QStringList{mesajData});
    EXPECT_EQ(focus(), "txtDataInitiala1");
    EXPECT_TRUE(cereri.isEmpty());
}

// Currencies do not depend on the firm and are listed without one; clients belong to a firm, so
// their list stays empty.
TEST_F(SituatieClienti, ParteneriiFaraFirmaMonedeleListateClientiiNu) {
    m_sesiune.golesteFirma();
    frmSituatieParteneri d;
    EXPECT_EQ(mesajeAfisate(), QStringList{mesajFirma});
    EXPECT_GT(d.cmbMoneda->count(), 0);
    EXPECT_EQ(d.cmbClient->count(), 0);
}

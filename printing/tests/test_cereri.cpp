/*
 * Checks the two gates between a typed request and a printout. One is that each SQL fragment
 * modCereri makes from an enum is on the engine's admitted list; the other is that incomplete or
 * unprintable requests end in an Eroare. The fixture registers a real SocluRapoarte, so
 * rapoarte::arata reaches frmVizualizareRaport, and it inserts no rows, since the requests here
 * are expected to fail.
 */
#include <gtest/gtest.h>
#include <QDate>
#include "core/eroare.h"
#include "printing/frmVizualizareRaport.h"
#include "printing/modCereri.h"
#include "printing/sablonraport.h"
#include "printing/socluriRapoarte.h"
#include "ui/rapoarte.h"

using namespace rapoarte;

namespace {

// The registered viewer is a member of the fixture, so its pointer is good only for the length of
// one test.
class CereriRapoarte : public ::testing::Test {
protected:
    void SetUp() override { rapoarte::inregistreaza(&vizualizator); }
    // The viewer is unregistered before the member is destroyed, and the window is unloaded so
    // that the next test does not find it loaded.
    void TearDown() override {
        rapoarte::inregistreaza(nullptr);
        frmVizualizareRaport::descarca();
    }
    SocluRapoarte vizualizator;
};

const QDate ian1(2024, 1, 1), ian31(2024, 1, 31);

}  // namespace

// Every fixed fragment behind an enum is one the engine admits: a new value the engine does not list
// would fail here, not at a customer's printout.
TEST_F(CereriRapoarte, FragmenteleEnumurilorSuntAdmiseDeMotor) {
    // The filter is looked up with its parentheses, as one whole text; the bare filter would be a
    // different entry.
    for (Documente d : {Documente::Facturi, Documente::Proforme, Documente::Avize})
        EXPECT_TRUE(tiparire::fragmentPermis("filtruDocumente", u'(' + modCereri::filtruDocumente(d, 0) + u')'));
    // The kinds 0, 8 and -1 are missing on purpose: the next test expects them to be refused.
    for (int tip : {1, 2, 3, 4, 5, 6, 7, 11})
        EXPECT_TRUE(tiparire::fragmentPermis("filtruDocumente",
                                             u'(' + modCereri::filtruDocumente(Documente::UnTip, tip) + u')'));
    // The loop counts through the integers, so a new enum value is checked only if it lies between
    // Toate and Neincasate.
    for (int f = int(FiltruFacturi::Toate); f <= int(FiltruFacturi::Neincasate); ++f)
        EXPECT_TRUE(tiparire::fragmentPermis("filtruFacturi", modCereri::textFiltruFacturi(FiltruFacturi(f)))) << f;
    for (bool doar : {false, true})
        EXPECT_TRUE(tiparire::fragmentPermis("filtruFacturi", modCereri::filtruNeincasate(doar)));
    for (bool avize : {false, true}) {
        EXPECT_TRUE(tiparire::fragmentPermis("filtruVanzari", modCereri::filtruTipTop(avize)));
        EXPECT_TRUE(tiparire::fragmentPermis("filtruVanzari", modCereri::filtruTipProfit(avize)));
    }
    // The date column has to be admitted both bare and with the "x." prefix.
    for (auto c : {CampData::Data, CampData::Scadenta}) {
        EXPECT_TRUE(tiparire::fragmentPermis("coloanaData", modCereri::coloanaData(c)));
        EXPECT_TRUE(tiparire::fragmentPermis("coloanaData", "x." + modCereri::coloanaData(c)));
    }
    for (auto o : {OrdineIncasari::Cronologica, OrdineIncasari::SumaDeIncasat, OrdineIncasari::Termen}) {
        EXPECT_TRUE(tiparire::fragmentPermis("ordine", modCereri::ordineIncasari(o)));
        // ordineParteneri reads the whole request, so it is tried for all partners and for one
        // client.
        for (std::optional<int> client : {std::optional<int>(), std::optional<int>(4)})
            EXPECT_TRUE(tiparire::fragmentPermis(
                "ordine", modCereri::ordineParteneri(CerereParteneri{1, client, {ian1, ian31}, CampData::Data, o, 1})));
    }
    for (auto o : {OrdineTop::Cantitativa, OrdineTop::Valorica})
        EXPECT_TRUE(tiparire::fragmentPermis("ordine", modCereri::ordineTop(o)));
    for (auto o : {OrdineProfit::Alfabetica, OrdineProfit::Valorica})
        for (bool inversa : {false, true})
            EXPECT_TRUE(tiparire::fragmentPermis("ordine", modCereri::ordineProfit(o, inversa)));
}

// Each refusal must come out of rapoarte::arata as an Eroare. Where the wording matters, try and
// catch replace EXPECT_THROW so that the message can be compared, and ADD_FAILURE reports a call
// that returned.
TEST_F(CereriRapoarte, OCerereFaraVizualizatorSauCuUnTipFaraTiparireEsteRefuzata) {
    CerereDocument d;
    d.idFactura = 1;
    d.documente = Documente::UnTip;
    for (int tip : {0, 8, -1}) {
        d.tip = tip;
        EXPECT_THROW(rapoarte::arata(d), Eroare) << tip;
    }
    // mailed without a template: refused, never sent with another
    CerereDocument mail;
    // idModelMail is left unset, which is what makes this mail request incomplete.
    mail.mod = Mod::Mail;
    mail.idFactura = 1;
    try {
        rapoarte::arata(mail);
        ADD_FAILURE() << "a mail without its template was accepted";
    } catch (const Eroare& e) {
        EXPECT_EQ(e.descriere, "Documentul nu are sablon de e-mail");
    }
    // a statement whose period is no date opens nothing
    EXPECT_THROW(rapoarte::arata(CerereVenituri{1, {ian1, QDate()}, true}), Eroare);
    // The offer has one date instead of a period, and a null one is refused in the same way.
    EXPECT_THROW(rapoarte::arata(CerereOferta{Mod::Tiparire, 1, QDate()}), Eroare);

    // With nullptr registered the call falls to a neutral viewer that refuses everything with its
    // own message; TearDown registers nullptr once more.
    rapoarte::inregistreaza(nullptr);
    try {
        rapoarte::arata(CerereOferta{Mod::Previzualizare, 1, ian1});
        ADD_FAILURE() << "the neutral viewer accepted a request";
    } catch (const Eroare& e) {
        EXPECT_EQ(e.descriere, "Tiparirea nu este disponibila");
    }
}

// A batch document that fails unloads the viewer all the same; a preview's failure leaves it loaded.
TEST_F(CereriRapoarte, OEroareALotuluiDescarcaFereastra) {
    // Kind 8 has no printout, so the same request fails in every mode and only the mode decides
    // what happens to the window.
    CerereDocument d;
    d.documente = Documente::UnTip;
    d.tip = 8;
    for (Mod m : {Mod::TiparireLot, Mod::PdfLot}) {
        d.mod = m;
        EXPECT_THROW(rapoarte::arata(d), Eroare);
        EXPECT_FALSE(frmVizualizareRaport::incarcat()) << int(m);
    }
    // The preview comes last because it leaves the window loaded, which would spoil the checks for
    // the batch modes; TearDown unloads it.
    d.mod = Mod::Previzualizare;
    EXPECT_THROW(rapoarte::arata(d), Eroare);
    EXPECT_TRUE(frmVizualizareRaport::incarcat());
}

#include <gtest/gtest.h>
#include <QDate>
#include "core/eroare.h"
#include "printing/frmVizualizareRaport.h"
#include "printing/modCereri.h"
#include "printing/modSituatii.h"
#include "printing/sablonraport.h"
#include "printing/socluriRapoarte.h"
#include "printing/tests/parametriraport.h"
#include "ui/rapoarte.h"

using namespace rapoarte;

namespace {

// What the viewer got: mode, name, parameters, and the batch PDF flag and the statements' date
// options as they stood during the call.
struct Primit {
    int mod = -1;
    QString nume;
    QStringList parametri;
    bool pdf = false, dataClienti = true, dataParteneri = true;
};

class CereriRapoarte : public ::testing::Test {
protected:
    void SetUp() override { rapoarte::inregistreaza(&vizualizator); }
    void TearDown() override { rapoarte::inregistreaza(nullptr); }

    Primit una(const Cerere& c) {
        primite.clear();
        rapoarte::arata(c);
        EXPECT_EQ(primite.size(), 1);
        return primite.value(0);
    }

    QList<Primit> primite;
    QString esueaza;
    SocluRapoarte vizualizator{[this](int mod, const QString& nume, const QVariantList& p) {
        Primit x{mod,
                 nume,
                 {},
                 frmVizualizareRaport::exportActePdf,
                 modSituatii::optiuneDataClienti(),
                 modSituatii::optiuneDataParteneri()};
        for (const auto& v : p) x.parametri << descrie(v);
        primite << x;
        if (nume == esueaza) throw Eroare(0, QStringLiteral("imprimanta oprita"));
    }};
};

const QDate ian1(2024, 1, 1), ian31(2024, 1, 31);
const QString total = QStringLiteral("totalvaloare+totaltva+discountvaloare+discounttva");

}  // namespace

TEST_F(CereriRapoarte, FiecareFamilieAjungeLaVizualizareCuNumeleSiParametriiEi) {
    CerereDocument cuTva;
    cuTva.idFactura = 7;
    cuTva.idFurnizor = 2;
    cuTva.tvaPerProdus = true;
    cuTva.textPreferential = QStringLiteral("Pret preferential");
    CerereDocument aviz = cuTva;
    aviz.mod = Mod::Tiparire;
    aviz.documente = Documente::Avize;
    aviz.cuTva = false;
    aviz.model = 4;
    CerereDocument lot;
    lot.mod = Mod::PdfLot;
    lot.idFactura = 8;
    lot.idFurnizor = 2;
    lot.documente = Documente::UnTip;
    lot.tip = 3;
    CerereClienti client{2, 4, {ian1, ian31}, CampData::Scadenta, true, FiltruFacturi::Neincasate, true};
    CerereClienti toti{2, std::nullopt, {ian1, ian31}, CampData::Data, false, FiltruFacturi::Toate, false};
    CerereIncasari incasari{2, {ian1, ian31}, CampData::Scadenta, true, OrdineIncasari::Termen, "Cluj", true};
    CerereIncasari incasariN = incasari;
    incasariN.cuTva = false;
    incasariN.judet.clear();
    CerereParteneri parteneri{2, std::nullopt, {ian1, ian31}, CampData::Scadenta, OrdineIncasari::Termen, 1};
    CerereParteneri partener{2, 4, {ian1, ian31}, CampData::Data, OrdineIncasari::SumaDeIncasat, 1};
    CerereProfitProduse profit{2, {ian1, ian31}, 1, OrdineProfit::Valorica, true, false, 12, 3};
    const QStringList perioada = {"s:2024-01-01", "s:2024-01-31"};

    struct Caz {
        Cerere cerere;
        int mod;
        QString nume;
        QStringList parametri;
        bool pdf = false, dataClienti = true, dataParteneri = true;
    };
    const QList<Caz> cazuri = {
        {cuTva, 1, "factura", {"i:7", "i:2", "s:tip<>3 and tip<5", "i:1", "s:Pret preferential"}},
        {aviz, 0, "facturaN", {"i:7", "i:2", "s:tip<>3 and tip=5", "s:Pret preferential", "i:4"}},
        {lot, 0, "factura", {"i:8", "i:2", "s:tip=3", "i:0", "s:"}, true},
        {CerereChitanta{Mod::TiparireLot, 5, 2}, 0, "chitanta", {"i:5", "i:2"}},
        {CererePlic{Mod::Tiparire, 9}, 0, "plicC7", {"i:9"}},
        {CerereOferta{Mod::Previzualizare, 2, ian31}, 1, "oferta", {"i:2", "D:2024-01-31"}},
        {CerereVenituri{2, {ian1, ian31}, false}, 1, "situatie_venituriN", QStringList{"i:2"} + perioada},
        {CerereFacturiAnulate{2, {ian1, ian31}, true}, 1, "situatie_facturi_anulate", QStringList{"i:2"} + perioada},
        {client, 1, "situatie_client", QStringList{"i:2", "i:4"} + perioada + QStringList{"i:1", "s: and incasat=0"},
         false, false},
        {toti, 1, "situatie_clienti_totiN", QStringList{"i:2"} + perioada + QStringList{"i:0", "s:"}},
        {incasari, 1, "situatie_incasari",
         QStringList{"i:2"} + perioada +
             QStringList{"s:scadenta", "s: and incasat<" + total, "s: scadenta asc", "f:where judet=?|s:Cluj"}},
        {incasariN, 1, "situatie_incasariN",
         QStringList{"i:2"} + perioada + QStringList{"s:scadenta", "s: and incasat<" + total, "s: scadenta asc", "s:"}},
        {parteneri, 1, "situatie_partener_toti",
         QStringList{"i:2", "i:-1"} + perioada + QStringList{"s: y.denumire asc", "i:1"}, false, true, false},
        {partener, 1, "situatie_partener",
         QStringList{"i:2", "i:4"} + perioada + QStringList{"s: " + total + "-incasat desc", "i:1"}},
        {CerereTopProduse{2, {ian1, ian31}, 1, 25, OrdineTop::Valorica, false}, 1, "situatie_TopProduse",
         QStringList{"i:2"} + perioada +
             QStringList{"i:1", "d:25", "s:valoare", "s:" + modCereri::filtruTipTop(false)}},
        {profit, 1, "situatie_ProfitProduse",
         QStringList{"i:2"} + perioada +
             QStringList{"i:1", "s:profit desc", "s:" + modCereri::filtruTipProfit(false), "f: and p.id=?|i:12",
                         "f: and idgestiune=?|i:3"}},
        {CerereClientiProdus{"S-6", "Surub", 2, {ian1, ian31}}, 1, "SituatieVanzariProduseP",
         QStringList{"s:S-6", "s:Surub", "i:2"} + perioada},
        {CerereProduseClient{4, 2, {ian1, ian31}}, 1, "SituatieVanzariProduseC", QStringList{"i:4", "i:2"} + perioada},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume.toStdString());
        const Primit p = una(c.cerere);
        EXPECT_EQ(p.mod, c.mod);
        EXPECT_EQ(p.nume, c.nume);
        EXPECT_EQ(p.parametri, c.parametri);
        EXPECT_EQ(p.pdf, c.pdf);
        EXPECT_EQ(p.dataClienti, c.dataClienti);
        EXPECT_EQ(p.dataParteneri, c.dataParteneri);
        // every name the conversion makes is one the viewer knows
        EXPECT_TRUE(modRapoarte::gaseste(p.nume)) << p.nume.toStdString();
    }
    EXPECT_FALSE(frmVizualizareRaport::exportActePdf);
    EXPECT_TRUE(modSituatii::optiuneDataClienti() && modSituatii::optiuneDataParteneri());
}

// Every fixed fragment behind an enum is one the engine admits: a new value the engine does not list
// would fail here, not at a customer's printout.
TEST_F(CereriRapoarte, FragmenteleEnumurilorSuntAdmiseDeMotor) {
    for (Documente d : {Documente::Facturi, Documente::Proforme, Documente::Avize})
        EXPECT_TRUE(tiparire::fragmentPermis("filtruDocumente", u'(' + modCereri::filtruDocumente(d, 0) + u')'));
    for (int tip : {1, 2, 3, 4, 5, 6, 7, 11})
        EXPECT_TRUE(tiparire::fragmentPermis("filtruDocumente",
                                             u'(' + modCereri::filtruDocumente(Documente::UnTip, tip) + u')'));
    for (int f = int(FiltruFacturi::Toate); f <= int(FiltruFacturi::Neincasate); ++f)
        EXPECT_TRUE(tiparire::fragmentPermis("filtruFacturi", modCereri::textFiltruFacturi(FiltruFacturi(f)))) << f;
    for (bool avize : {false, true}) {
        EXPECT_TRUE(tiparire::fragmentPermis("filtruVanzari", modCereri::filtruTipTop(avize)));
        EXPECT_TRUE(tiparire::fragmentPermis("filtruVanzari", modCereri::filtruTipProfit(avize)));
    }
    for (auto o : {OrdineIncasari::Cronologica, OrdineIncasari::SumaDeIncasat, OrdineIncasari::Termen}) {
        EXPECT_TRUE(tiparire::fragmentPermis(
            "ordine",
            una(CerereIncasari{1, {ian1, ian31}, CampData::Data, false, o, {}, true}).parametri.value(5).mid(2)));
        for (std::optional<int> client : {std::optional<int>(), std::optional<int>(4)})
            EXPECT_TRUE(tiparire::fragmentPermis(
                "ordine",
                una(CerereParteneri{1, client, {ian1, ian31}, CampData::Data, o, 1}).parametri.value(4).mid(2)));
    }
}

TEST_F(CereriRapoarte, OCerereFaraVizualizatorSauCuUnTipFaraTiparireEsteRefuzata) {
    CerereDocument d;
    d.idFactura = 1;
    d.documente = Documente::UnTip;
    for (int tip : {0, 8, -1}) {
        d.tip = tip;
        EXPECT_THROW(rapoarte::arata(d), Eroare) << tip;
    }
    EXPECT_TRUE(primite.isEmpty());

    rapoarte::inregistreaza(nullptr);
    try {
        rapoarte::arata(CerereOferta{Mod::Previzualizare, 1, ian1});
        ADD_FAILURE() << "the neutral viewer accepted a request";
    } catch (const Eroare& e) {
        EXPECT_EQ(e.descriere, "Tiparirea nu este disponibila");
    }
    EXPECT_TRUE(primite.isEmpty());
}

// A batch document or a statement that fails leaves neither the batch PDF flag nor the date column behind.
TEST_F(CereriRapoarte, OEroareNuLasaInUrmaModulLotuluiSauColoanaDatei) {
    esueaza = "chitanta";
    EXPECT_THROW(rapoarte::arata(CerereChitanta{Mod::PdfLot, 1, 1}), Eroare);
    ASSERT_EQ(primite.size(), 1);
    EXPECT_TRUE(primite[0].pdf);
    EXPECT_FALSE(frmVizualizareRaport::exportActePdf);
    esueaza = "situatie_partener";
    EXPECT_THROW(rapoarte::arata(CerereParteneri{1, 4, {ian1, ian31}, CampData::Scadenta, OrdineIncasari::Termen, 1}),
                 Eroare);
    EXPECT_FALSE(primite.last().dataParteneri);
    EXPECT_TRUE(modSituatii::optiuneDataParteneri());
}

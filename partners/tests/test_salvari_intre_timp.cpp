#include "core/scrierelimitata.h"
#include "partners/modClienti.h"
#include "partners/modFurnizori.h"
#include "partners/tests/test_furnizori_fixture.h"
#include "testsupport/inregistrarealtastatie.h"
#include "testsupport/lainstructiune.h"

using namespace fixtura;

namespace {

// A save of this desk and another desk's registration naming the saved row, committed before each statement of the
// save: the save runs again where it met that commit, and both are stored.
class SalvariIntreTimp : public FurnizoriTest {
protected:
    void SetUp() override {
        FurnizoriTest::SetUp();
        vechi_ = bd::secundeAsteptareScriere;
        bd::secundeAsteptareScriere = 1;  // a registration waiting on the save's open rows is cut soon
        idFirma_ = firma(QStringLiteral("Alfa"));
        idClient_ = client(idFirma_, QStringLiteral("Client"));
    }
    void TearDown() override {
        bd::secundeAsteptareScriere = vechi_;
        FurnizoriTest::TearDown();
    }

    // `salveaza(k)` is the save of round k, `judeca(k)` checks it stored; the other desk registers a document of
    // `tip` numbered on.
    void laFiecareInstructiuneASalvarii(const std::function<void(int)>& salveaza,
                                        const std::function<void(int)>& judeca,
                                        compus::Tip tip = compus::Tip::Factura) {
        const LimiteStatii limite;  // the registration's time, inside the save, is not the save's
        int runda = 0, numar = 0;
        std::optional<modInregistrare::Scriere> scriere;
        const auto inregistreaza = [&] {
            const auto b = limite.pentruAlta();
            scriere = inregistreazaPeAltaStatie(
                documenttest::Document{.tip = tip, .idFurnizor = idFirma_, .idClient = idClient_, .numar = ++numar}
                    .compus());
        };
        laFiecareInstructiune(
            [&] {
                ++runda;
                scriere.reset();
            },
            [&] { salveaza(runda); }, inregistreaza,
            [&](int, bool) {
                if (!scriere) inregistreaza();  // cut on the save's open rows: pressed again after it
                ASSERT_TRUE(scriere);
                EXPECT_EQ(scriere->stare, modInregistrare::Scriere::Scris);
                judeca(runda);
            });
        EXPECT_EQ(numara("select count(*) from facturi where idfurnizor=?", {idFirma_}), runda);
    }

    int idFirma_ = 0, idClient_ = 0, vechi_ = 0;
};

}  // namespace

TEST_F(SalvariIntreTimp, FirmaSalvataCandOInregistrareIiScrieRandul) {
    laFiecareInstructiuneASalvarii(
        [&](int runda) {
            modFurnizori::DateFurnizor d = *modFurnizori::citesteFurnizor(idFirma_);
            d.sediu = QStringLiteral("Sediu %1").arg(runda);
            modFurnizori::salveazaFurnizor(idFirma_, d, {}, {});
        },
        [&](int runda) {
            EXPECT_EQ(bd::scalar("select sediu from furnizori where id=?", {idFirma_}).toString(),
                      QStringLiteral("Sediu %1").arg(runda));
        });
}

TEST_F(SalvariIntreTimp, ClientSalvatCandOInregistrareIiScrieRandul) {
    laFiecareInstructiuneASalvarii(
        [&](int runda) {
            RandClient c;
            ASSERT_TRUE(modClienti::citesteClient(idClient_, c));
            c.d.telefon = QStringLiteral("07%1").arg(runda);
            modClienti::modificaClient(idClient_, c);
        },
        [&](int runda) {
            EXPECT_EQ(bd::scalar("select telefon from clienti where id=?", {idClient_}).toString(),
                      QStringLiteral("07%1").arg(runda));
        });
}

// A proforma numbered above the firm's highest raises its own numbering row, never the firm's: committed inside the
// save's transaction, it leaves the save alone, and the firm's counter reads it.
TEST_F(SalvariIntreTimp, FirmaSalvataCandOProformaIiRidicaContorul) {
    laFiecareInstructiuneASalvarii(
        [&](int runda) {
            modFurnizori::DateFurnizor d = *modFurnizori::citesteFurnizor(idFirma_);
            d.sediu = QStringLiteral("Sediu %1").arg(runda);
            modFurnizori::salveazaFurnizor(idFirma_, d, {}, {});
        },
        [&](int runda) {
            EXPECT_EQ(bd::scalar("select sediu from furnizori where id=?", {idFirma_}).toString(),
                      QStringLiteral("Sediu %1").arg(runda));
            EXPECT_EQ(modFurnizori::nrMaxProforma(idFirma_),
                      bd::scalar("select max(numar) from facturi where idfurnizor=?", {idFirma_}).toInt());
        },
        compus::Tip::Proforma);
}

// Another desk's editor writes the firm's preparer (the one write of the firm's row a registration still makes),
// committed before each statement of the firm's save: the save meets it as a conflict and runs again in a new view,
// and is stored (the window writes the preparer it showed, as its operator saw it).
TEST_F(SalvariIntreTimp, FirmaSalvataCandAltaStatieIiScrieIntocmitorul) {
    const LimiteStatii limite;
    int runda = 0;
    std::optional<bool> scris;
    const auto scrieIntocmitor = [&] {
        const auto b = limite.pentruAlta();
        scris = peAltaStatie<bool>([&](QSqlDatabase db) {
            bd::executa(db, QStringLiteral("update furnizori set intocmitnume=? where id=?"),
                        {QStringLiteral("Intocmitor %1").arg(runda), idFirma_});
            return true;
        });
    };
    laFiecareInstructiune(
        [&] {
            ++runda;
            scris.reset();
        },
        [&] {
            modFurnizori::DateFurnizor d = *modFurnizori::citesteFurnizor(idFirma_);
            d.sediu = QStringLiteral("Sediu %1").arg(runda);
            modFurnizori::salveazaFurnizor(idFirma_, d, {}, {});
        },
        scrieIntocmitor,
        [&](int, bool) {
            if (!scris) scrieIntocmitor();  // cut on the save's open row: written again after it
            ASSERT_TRUE(scris);
            EXPECT_EQ(bd::scalar("select sediu from furnizori where id=?", {idFirma_}).toString(),
                      QStringLiteral("Sediu %1").arg(runda));
        });
}

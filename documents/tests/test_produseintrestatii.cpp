// Two desks on the same catalogue goods: one registers, the other changes a product's code or registers the same goods
// in another line order. Run on an embedded database and, when there is one, on the test Firebird server.
#include <QDir>
#include <QFileInfo>
#include <optional>
#include "catalogue/modNomenclator.h"
#include "core/scrierelimitata.h"
#include "documents/tests/fixtura_documente.h"
#include "testsupport/lainstructiune.h"
#include "testsupport/statie.h"

using namespace modInregistrare;

class ProduseIntreStatii : public DocumenteTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        if (HasFatalFailure()) return;
        if (GetParam()) {
            const ServerTest srv = ServerTest::dinMediu();
            if (!srv.disponibil()) TARVELO_FARA_SERVER("no test Firebird server (TARVELO_FB_HOST)");
            const QString cale = srv.bazaNoua(QStringLiteral("produse-"), folder());
            ASSERT_FALSE(cale.isEmpty());
            folderServer_ = QFileInfo(cale).path();
            modBazaDate::inchideConexiune();
            const auto r = modBazaDate::deschideConexiune(srv.sirConexiune(cale));
            ASSERT_TRUE(r) << r.descriere.toStdString();
        }
        randuriDeBaza();
        randuri::serie(firma, QStringLiteral("AB"), CodTipSerie::Facturi);
        randuri::serie(firma, QStringLiteral("AC"), CodTipSerie::Facturi);
    }
    void TearDown() override {
        DocumenteTest::TearDown();
        if (!folderServer_.isEmpty()) QDir(folderServer_).removeRecursively();
    }
    // An invoice in `serie`, number `numar`, of the goods `linii` (one piece each at 10), from the warehouse.
    compus::DocumentCompus marfa(const QString& serie, int numar, const QList<compus::Linie>& linii) const {
        compus::DocumentCompus d = factura();
        d.serie = serie;
        d.numar = numar;
        d.linii = linii;
        totaluri(d);
        d.delegat.clear();
        d.idDelegat = -1;
        return d;
    }
    static compus::Linie bucata(const QString& denumire, const QString& cod, int idProdus, double cantitate = 1) {
        compus::Linie l = linie(denumire, idProdus, CodTipProdus::Marfa, cantitate, 10);
        l.cod = cod;
        return l;
    }
    static OptiuniScriere optiuni() {
        OptiuniScriere o;
        o.cuDelegatNou = false;
        return o;
    }
    QString folderServer_;
};

INSTANTIATE_TEST_SUITE_P(Baza, ProduseIntreStatii, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& i) {
                             return i.param ? std::string("PeServer") : std::string("Locala");
                         });

// A goods line of X (code SW) composed; the other desk changes X's code to SWB and gives SW to a new product Z,
// committed before each statement of the registration in turn (or, once the line is in, cut waiting for it). The line
// is always stored under X with X's code at that moment, as its stock lot is; never under Z.
TEST_P(ProduseIntreStatii, LiniaPastreazaProdusulAlesCandAltulIaCodulSau) {
    const LimiteStatii limite;
    StatieSecundara statie(QStringLiteral("statiaInregistrarii"));
    ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
    int runda = 0, x = 0, inainte = 0;
    QString vechi;
    std::optional<Scriere> s;
    laFiecareInstructiune(
        [&] {
            ++runda;
            vechi = QStringLiteral("SW%1").arg(runda);
            x = catalogtest::produs(QStringLiteral("Switch %1").arg(runda), vechi);
            catalogtest::lot(x, gestiune, 10, 8, 10, QDate(2024, 1, 5));
            s.reset();
        },
        [&] {
            const compus::DocumentCompus d =
                marfa(QStringLiteral("AB"), 100 + runda, {bucata(QStringLiteral("Switch %1").arg(runda), vechi, x)});
            bd::scrieLimitat([&] { s = scrieDocument(d, optiuni(), statie.db()); }, statie.db());
        },
        [&] {
            const auto b = limite.pentruAlta();
            try {
                modNomenclator::ProdusEditat p;
                p.id = x;
                p.denumire = QStringLiteral("Switch %1").arg(runda);
                p.codLaSelectie = vechi;
                p.cod = vechi + QStringLiteral("B");
                p.um = QStringLiteral("buc");
                p.pret = 10;
                p.idmoneda = 1;
                p.cotaTVA = 19;
                p.tip = CodTipProdus::Marfa;
                p.laSelectie = modNomenclator::detalii(x);
                if (modNomenclator::salveazaProdus(p)) {
                    modNomenclator::ProdusEditat z = p;
                    z.id = 0;
                    z.denumire = QStringLiteral("Altul %1").arg(runda);
                    z.cod = vechi;
                    z.codLaSelectie.clear();
                    z.laSelectie.reset();
                    modNomenclator::salveazaProdus(z);
                }
            } catch (const std::exception&) {
                // the change met this desk's line not committed yet (cut, or refused): nothing of it kept, what it
                // stored is judged from the tables
            }
        },
        [&](int, bool inScriere) {
            ASSERT_TRUE(s);
            ASSERT_EQ(s->stare, Scriere::Scris);
            const QString cod = bd::scalar("select cod from produse where id=?", {x}).toString();
            if (inScriere && cod != vechi) ++inainte;
            bd::Interogare q("select idprodus, codprodus from facturiproduse where idfactura=?", {s->idFactura});
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.intreg("idprodus"), x) << "the line is stored under a product the operator did not choose";
            EXPECT_EQ(q.text("codprodus"), cod);
            EXPECT_EQ(bd::scalar("select count(*) from facturiprodusestoc where idfactura=? and idprodus<>?",
                                 {s->idFactura, x})
                          .toInt(),
                      0);
            EXPECT_EQ(bd::scalar("select count(*) from facturiproduse f join produse p on p.id=f.idprodus "
                                 "where p.denumire starting with 'Altul'")
                          .toInt(),
                      0);
        });
    EXPECT_GT(inainte, 0) << "the change never came before the line";
}

// A product's code change, or its delete, beside desks invoicing the product: the change meets the registrations
// already under way once and completes; the registrations that meet it under way wait for it and store with the new
// code (or, the product deleted, are refused in the product's words), never refused for it.
#include <QSqlError>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include "catalogue/modNomenclator.h"
#include "catalogue/modProduse.h"
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/observatorbd.h"
#include "core/scrierelimitata.h"
#include "documents/modInregistrare.h"
#include "documents/tests/facturaservicii.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"
#include "testsupport/statie.h"

using namespace modInregistrare;

namespace {

// An invoice of `linii` lines of the service `id` as the editor composed it (its code then `cod`).
compus::DocumentCompus facturaServiciu(int firma, int client, const QString& serie, int numar, int id,
                                       const QString& cod, int linii = 1,
                                       const QString& denumire = QStringLiteral("Montaj")) {
    compus::DocumentCompus d = facturaServicii(firma, client, QDate(2024, 3, 10));
    d.serie = serie;
    d.numar = numar;
    compus::Linie l = d.linii.first();
    l.produs = denumire;
    l.cod = cod;
    l.idProdus = id;
    l.tipProdus = CodTipProdus::Serviciu;
    l.um = QStringLiteral("buc");
    d.linii.clear();
    for (int i = 0; i < linii; ++i) d.linii.append(l);
    return d;
}

// The product as the catalogue window sends it with its code changed to `cod`.
modNomenclator::ProdusEditat cuCodul(int id, const QString& cod) {
    modNomenclator::ProdusEditat p = modNomenclator::caStocat(id);
    p.cod = cod;
    return p;
}

int numara(const QString& sql, const QVariantList& v = {}) { return bd::scalar(sql, v).toInt(); }

// A firm with a series of its own for each desk, a client and the service "Montaj" (code M1), on the program's
// connection; then four desks, each a thread and connection of its own, released at one instant, register invoices of
// 10 lines of the service in their own series one after another, while this desk changes the service's code three
// times (the catalogue window's save). Every change completes, no desk is refused or cut, and every line names the
// service by its code as it is now.
void schimbariLangaStatii() {
    const int firma = randuri::firma(QStringLiteral("Alfa"));
    const int client = randuri::client(QStringLiteral("Client Unu"), firma);
    catalogtest::Produs s;
    s.denumire = QStringLiteral("Montaj");
    s.cod = QStringLiteral("M1");
    s.tip = CodTipProdus::Serviciu;
    s.pret = 100;
    s.idmoneda = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
    const int id = catalogtest::produs(s);
    constexpr int statii = 4;
    for (int k = 0; k < statii; ++k) randuri::serie(firma, QStringLiteral("D%1").arg(k), CodTipSerie::Facturi);
    const QSqlDatabase sursa = bd::conexiune();
    std::atomic<int> gata{0}, pornite{0}, scrise{0}, refuzate{0};
    std::atomic<bool> opreste{false};
    std::mutex m;
    std::condition_variable cv;
    bool start = false;
    QStringList motive;
    std::vector<std::thread> fire;
    for (int k = 0; k < statii; ++k)
        fire.emplace_back([&, k] {
            StatieSecundara statie(QStringLiteral("statie%1").arg(k), sursa);
            ++gata;
            {
                std::unique_lock<std::mutex> l(m);
                cv.wait(l, [&] { return start; });
            }
            if (!statie.deschisa()) return;
            // the code the desk's window shows: the one of its last composed invoice, as an operator goes on
            for (int n = 1; !opreste.load(); ++n) {
                const QString cod =
                    bd::scalar(statie.db(), QStringLiteral("select cod from produse where id=?"), {id}).toString();
                try {
                    Scriere r;
                    bd::scrieLimitat(
                        [&] {
                            r = scrieDocument(
                                facturaServiciu(firma, client, QStringLiteral("D%1").arg(k), n, id, cod, 10),
                                faraDelegat(), statie.db());
                        },
                        statie.db());
                    if (r.stare == Scriere::Scris) {
                        ++scrise;
                    } else {
                        ++refuzate;
                        std::lock_guard<std::mutex> l(m);
                        motive << r.refuz.mesaj;
                    }
                } catch (const std::exception& e) {
                    ++refuzate;
                    std::lock_guard<std::mutex> l(m);
                    motive << QString::fromUtf8(e.what());
                }
                ++pornite;
            }
        });
    while (gata.load() < statii) std::this_thread::yield();
    {
        std::lock_guard<std::mutex> l(m);
        start = true;
    }
    cv.notify_all();
    // the batch under way: every desk has stored an invoice
    while (pornite.load() < statii && refuzate.load() == 0) std::this_thread::yield();
    QList<modNomenclator::ProdusSalvat::Refuz> refuzuri;
    QStringList erori;
    for (int i = 1; i <= 3; ++i) {
        const QString nou = QStringLiteral("M1-%1").arg(i);
        try {
            refuzuri << modNomenclator::salveazaProdus(cuCodul(id, nou)).refuz;
        } catch (const std::exception& e) {
            erori << QString::fromUtf8(e.what());
        }
        // the next change after the desks stored again under this one's code
        const int dupa = pornite.load();
        while (pornite.load() < dupa + statii && refuzate.load() == 0) std::this_thread::yield();
    }
    opreste = true;
    for (std::thread& f : fire) f.join();
    EXPECT_TRUE(erori.isEmpty()) << erori.join(QStringLiteral(" | ")).toStdString();
    for (const auto r : refuzuri) EXPECT_EQ(r, modNomenclator::ProdusSalvat::Refuz::Nu);
    EXPECT_EQ(refuzate.load(), 0) << motive.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(bd::scalar("select cod from produse where id=?", {id}).toString(), QStringLiteral("M1-3"));
    EXPECT_EQ(numara("select count(*) from facturiproduse"), 10 * scrise.load());
    EXPECT_EQ(numara("select count(*) from facturiproduse where idprodus=? and codprodus='M1-3'", {id}),
              10 * scrise.load())
        << "a line naming the service by another code";
}

}  // namespace

class SchimbareCodLangaStatii : public BazaTest {};

TEST_F(SchimbareCodLangaStatii, SchimbareaSeTerminaIarStatiileNuSuntRefuzate) { schimbariLangaStatii(); }

class SchimbareCodLangaStatiiServer : public ServerBazaTest {
protected:
    void SetUp() override {
        ServerBazaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_NO_FATAL_FAILURE(deschideConexiuneaProgramului());
    }
    void TearDown() override {
        modBazaDate::inchideConexiune();
        ServerBazaTest::TearDown();
    }
};

TEST_F(SchimbareCodLangaStatiiServer, SchimbareaSeTerminaIarStatiileNuSuntRefuzate) { schimbariLangaStatii(); }

// The firm, a client and a fresh service for each round; this desk changes the service's code (or deletes it) while
// another desk's registration of a line of it is let go before each statement of the change in turn, on a thread and
// connection of its own, and runs until it ends or waits for the change (it reads the change's mark again). The
// registration is never refused for the change: it stores the line with the code the change left (the product the
// operator chose), or, the service deleted before its line, is refused in the product's words with nothing stored (a
// line stored first keeps its copy of the name and code); the change and the delete complete.
class SchimbareCodLaFiecareInstructiune : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        firma = randuri::firma(QStringLiteral("Alfa"));
        client = randuri::client(QStringLiteral("Client Unu"), firma);
        ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        vechi = std::exchange(bd::secundeAsteptareScriere, 30);
    }
    void TearDown() override {
        bd::seteazaObservatorInstructiuni({});
        bd::secundeAsteptareScriere = vechi;
        BazaTest::TearDown();
    }
    int firma = 0, client = 0, ron = 0, vechi = 0;
};

TEST_F(SchimbareCodLaFiecareInstructiune, InregistrareaAsteaptaSchimbareaSiNuEsteRefuzata) {
    for (const bool stergere : {false, true}) {
        SCOPED_TRACE(stergere ? "stergere" : "cod schimbat");
        int asteptate = 0;
        const std::thread::id principal = std::this_thread::get_id();
        for (int k = 1;; ++k) {
            SCOPED_TRACE(::testing::Message() << "the registration let go before statement " << k);
            const int numar = (stergere ? 1000 : 0) + k;
            catalogtest::Produs s;
            s.denumire = QStringLiteral("Montaj %1").arg(numar);
            s.cod = QStringLiteral("M%1").arg(numar);
            s.tip = CodTipProdus::Serviciu;
            s.pret = 100;
            s.idmoneda = ron;
            const int id = catalogtest::produs(s);
            const compus::DocumentCompus d =
                facturaServiciu(firma, client, QStringLiteral("AB"), numar, id, s.cod, 1, s.denumire);
            const QSqlDatabase sursa = bd::conexiune();

            std::mutex m;
            std::condition_variable cv;
            bool terminata = false, asteapta = false;
            int citiri = 0;
            std::atomic<std::thread::id> firInregistrare{};
            std::optional<Scriere> scrisa;
            QString eroare;
            std::thread fir;
            const auto inregistreaza = [&] {
                fir = std::thread([&] {
                    firInregistrare = std::this_thread::get_id();
                    StatieSecundara statie(QStringLiteral("inregistrare"), sursa);
                    try {
                        Scriere r;
                        bd::scrieLimitat([&] { r = scrieDocument(d, faraDelegat(), statie.db()); }, statie.db());
                        scrisa = r;
                    } catch (const std::exception& e) {
                        eroare = QString::fromUtf8(e.what());
                    }
                    std::lock_guard<std::mutex> l(m);
                    terminata = true;
                    cv.notify_all();
                });
            };
            int numarate = 0;
            bool lasata = false;
            bd::seteazaObservatorInstructiuni([&](const QString& sql, const QVariantList&) {
                if (std::this_thread::get_id() == principal) {
                    if (lasata || ++numarate < k) return;
                    lasata = true;
                    inregistreaza();
                    std::unique_lock<std::mutex> l(m);
                    // the registration ends, or reads the change's mark a second time: it waits for the change
                    cv.wait_for(l, std::chrono::seconds(60), [&] { return terminata || asteapta; });
                } else if (std::this_thread::get_id() == firInregistrare.load() &&
                           sql.contains(QLatin1String("from blocari where idoperatie"))) {
                    std::lock_guard<std::mutex> l(m);
                    if (++citiri >= 2) {
                        asteapta = true;
                        cv.notify_all();
                    }
                }
            });
            modNomenclator::ProdusSalvat salvare;
            modNomenclator::ProdusFolosit folosit = modNomenclator::ProdusFolosit::Nu;
            if (stergere)
                folosit = modNomenclator::stergeProdus(id);
            else
                salvare = modNomenclator::salveazaProdus(cuCodul(id, s.cod + QStringLiteral("N")));
            bd::seteazaObservatorInstructiuni({});
            if (!lasata) inregistreaza();
            fir.join();
            if (asteapta) ++asteptate;

            ASSERT_TRUE(eroare.isEmpty()) << eroare.toStdString();
            ASSERT_TRUE(scrisa.has_value());
            const QVariant cod = bd::scalar("select cod from produse where id=?", {id});
            if (!stergere) {
                EXPECT_EQ(salvare.refuz, modNomenclator::ProdusSalvat::Refuz::Nu);
                EXPECT_EQ(cod.toString(), s.cod + QStringLiteral("N"));
                EXPECT_EQ(scrisa->stare, Scriere::Scris) << scrisa->refuz.mesaj.toStdString();
                EXPECT_EQ(numara("select count(*) from facturiproduse where idprodus=? and codprodus=?",
                                 {id, s.cod + QStringLiteral("N")}),
                          1)
                    << "the line names the service chosen, by its new code";
            } else {
                // a service goes whatever documents name it: a line stored before keeps its copy of the name and code
                EXPECT_EQ(folosit, modNomenclator::ProdusFolosit::Nu);
                EXPECT_FALSE(cod.isValid());
                if (scrisa->stare == Scriere::Scris) {
                    EXPECT_EQ(
                        numara("select count(*) from facturiproduse where codprodus=? and idprodus is null", {s.cod}),
                        1);
                } else {
                    EXPECT_EQ(scrisa->stare, Scriere::ReferintaStearsa);
                    EXPECT_TRUE(scrisa->refuz.mesaj.startsWith(QStringLiteral("Produsul ") + s.denumire +
                                                               QStringLiteral(" a fost sters intre timp de pe alt "
                                                                              "calculator!")))
                        << scrisa->refuz.mesaj.toStdString();
                    EXPECT_EQ(numara("select count(*) from facturi where numar=?", {numar}), 0) << "nothing stored";
                }
            }
            EXPECT_EQ(numara("select count(*) from blocari"), 0) << "the change's mark left behind";
            if (!lasata || HasFatalFailure()) break;
        }
        EXPECT_GT(asteptate, 0) << "no registration met the change under way";
    }
}

// The registration on this desk meets another desk's code change under way (its mark): the wait is shown, as for a
// held row, and once that change ends inside the wait the line is stored with the new code, the product chosen.
TEST_F(SchimbareCodLaFiecareInstructiune, AsteptareaSeVedeSiLiniaIaCodulNou) {
    catalogtest::Produs s;
    s.denumire = QStringLiteral("Montaj");
    s.cod = QStringLiteral("M1");
    s.tip = CodTipProdus::Serviciu;
    s.pret = 100;
    s.idmoneda = ron;
    const int id = catalogtest::produs(s);
    StatieSecundara alta(QStringLiteral("statiaB"));
    ASSERT_TRUE(alta.deschisa()) << alta.eroare().toStdString();
    auto marcaj = std::make_unique<modProduse::SchimbareProdus>(id, alta.db());
    struct LaAsteptare : mesaje::RaspunsScriptat {
        std::function<void()> pas;
        void asteapta(const QString& text) override {
            mesaje::RaspunsScriptat::asteapta(text);
            if (!text.isEmpty() && pas) std::exchange(pas, {})();
        }
    } r;
    r.pas = [&] {
        // the other desk's change commits and its mark goes
        bd::executa(alta.db(), QStringLiteral("update produse set cod='M1B' where id=?"), {id});
        marcaj.reset();
    };
    Scriere w;
    bd::scrieLimitat(
        [&] { w = scrieDocument(facturaServiciu(firma, client, QStringLiteral("AB"), 1, id, s.cod), faraDelegat()); });
    EXPECT_FALSE(r.pas) << "no wait shown";
    EXPECT_EQ(w.stare, Scriere::Scris) << w.refuz.mesaj.toStdString();
    EXPECT_EQ(numara("select count(*) from facturiproduse where idprodus=? and codprodus='M1B'", {id}), 1);
    EXPECT_FALSE(r.asteptari.isEmpty());
}

// A product's code change, or its delete, beside desks invoicing the product: the change meets the registrations
// already under way once and completes; the registrations that meet it under way wait for it and store with the new
// code (or, the product deleted, are refused in the product's words), never refused for it.
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlError>
#include <QThread>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include "catalogue/modNomenclator.h"
#include "catalogue/modProduse.h"
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/instalare.h"
#include "core/mesaje.h"
#include "core/observatorbd.h"
#include "core/scrierelimitata.h"
#include "documents/modInregistrare.h"
#include "documents/tests/facturaservicii.h"
#include "testsupport/lainstructiune.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"
#include "testsupport/statie.h"

using namespace modInregistrare;

namespace {

// The service "Montaj" (code M1) at 100 lei, as each case makes it; with a number, "Montaj N" (code MN).
catalogtest::Produs montaj(int numar = 0) {
    catalogtest::Produs s;
    s.denumire = numar ? QStringLiteral("Montaj %1").arg(numar) : QStringLiteral("Montaj");
    s.cod = numar ? QStringLiteral("M%1").arg(numar) : QStringLiteral("M1");
    s.tip = CodTipProdus::Serviciu;
    s.pret = 100;
    s.idmoneda = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
    return s;
}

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
    const catalogtest::Produs s = montaj();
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
        vechi = std::exchange(bd::secundeAsteptareScriere, 30);
    }
    void TearDown() override {
        bd::seteazaObservatorInstructiuni({});
        bd::secundeAsteptareScriere = vechi;
        BazaTest::TearDown();
    }
    int firma = 0, client = 0, vechi = 0;
};

TEST_F(SchimbareCodLaFiecareInstructiune, InregistrareaAsteaptaSchimbareaSiNuEsteRefuzata) {
    for (const bool stergere : {false, true}) {
        SCOPED_TRACE(stergere ? "stergere" : "cod schimbat");
        int asteptate = 0;
        const std::thread::id principal = std::this_thread::get_id();
        for (int k = 1;; ++k) {
            SCOPED_TRACE(::testing::Message() << "the registration let go before statement " << k);
            const int numar = (stergere ? 1000 : 0) + k;
            const catalogtest::Produs s = montaj(numar);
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
    const catalogtest::Produs s = montaj();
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

namespace {

// Every wait shown counts at most to its bound ("N s din cel mult M s", N <= M).
::testing::AssertionResult niciPesteLimita(const QStringList& asteptari) {
    static const QRegularExpression numarate(QStringLiteral("(\\d+) s din cel mult (\\d+) s"));
    for (const QString& t : asteptari)
        if (const QRegularExpressionMatch m = numarate.match(t);
            m.hasMatch() && m.captured(1).toInt() > m.captured(2).toInt())
            return ::testing::AssertionFailure() << "a wait counted past its bound: " << t.toStdString();
    return ::testing::AssertionSuccess();
}

// A registration of another desk on a thread and connection of its own, its transaction held open after its line went
// in (a desk whose link dropped mid-registration, which the server keeps; or a registration begun before a change's
// mark), let go by `elibereaza` (rolled back, or committed with `comite`). Its
// own write is bounded at a second: met by this desk's change under way (its mark, or its rows) it holds nothing.
class InregistrareTinuta {
public:
    InregistrareTinuta(const QSqlDatabase& sursa, const compus::DocumentCompus& d) {
        fir_ = std::thread([this, sursa, d] {
            StatieSecundara statie(QStringLiteral("tinuta"), sursa);
            {
                bd::Tranzactie t(statie.db());
                bool tine = false;
                try {
                    const LimiteStatii::PentruAlta scurt(1);
                    Scriere r;
                    bd::scrieLimitat([&] { r = scrieDocument(d, faraDelegat(), statie.db()); }, statie.db());
                    tine = r.stare == Scriere::Scris;
                } catch (const std::exception&) {}
                std::unique_lock<std::mutex> l(m_);
                tine_ = tine;
                gata_ = true;
                cv_.notify_all();
                cv_.wait(l, [this] { return eliberat_; });
                if (comite_) t.commit();
            }
        });
        std::unique_lock<std::mutex> l(m_);
        cv_.wait(l, [this] { return gata_; });
    }
    ~InregistrareTinuta() { elibereaza(); }
    bool tine() const { return tine_; }
    void elibereaza(bool comite = false) {
        {
            std::lock_guard<std::mutex> l(m_);
            if (!eliberat_) comite_ = comite;
            eliberat_ = true;
        }
        cv_.notify_all();
        if (fir_.joinable()) fir_.join();
    }
    InregistrareTinuta(const InregistrareTinuta&) = delete;
    InregistrareTinuta& operator=(const InregistrareTinuta&) = delete;

private:
    std::mutex m_;
    std::condition_variable cv_;
    bool gata_ = false, tine_ = false, eliberat_ = false, comite_ = false;
    std::thread fir_;
};

}  // namespace

// A service that stored invoices carry; before each statement of this desk's code change (or delete) in turn, another
// desk's registration of a line of it goes in and is held, not committed. A change that meets the held line is cut at
// its bound in the data-busy words, nothing changed, its mark gone at once, no wait counted past its bound; one the
// line did not get into (the mark or its rows came first) completes.
TEST_F(SchimbareCodLaFiecareInstructiune, LiniaTinutaTaieSchimbareaLaLimita) {
    bd::secundeAsteptareScriere = 2;  // the fixture puts it back
    for (const bool stergere : {false, true}) {
        SCOPED_TRACE(stergere ? "stergere" : "cod schimbat");
        int taiate = 0;
        const std::thread::id principal = std::this_thread::get_id();
        for (int k = 1;; ++k) {
            SCOPED_TRACE(::testing::Message() << "the line held before statement " << k);
            const int numar = (stergere ? 2000 : 100) + 2 * k;
            const catalogtest::Produs s = montaj(numar);
            const int id = catalogtest::produs(s);
            Scriere stocata;
            bd::scrieLimitat([&] {
                stocata =
                    scrieDocument(facturaServiciu(firma, client, QStringLiteral("AB"), numar, id, s.cod, 3, s.denumire),
                                  faraDelegat());
            });
            ASSERT_EQ(stocata.stare, Scriere::Scris);
            const compus::DocumentCompus d =
                facturaServiciu(firma, client, QStringLiteral("AB"), numar + 1, id, s.cod, 1, s.denumire);
            const QSqlDatabase sursa = bd::conexiune();
            std::unique_ptr<InregistrareTinuta> tinuta;
            int numarate = 0;
            bd::seteazaObservatorInstructiuni([&](const QString&, const QVariantList&) {
                if (std::this_thread::get_id() != principal || tinuta || ++numarate < k) return;
                tinuta = std::make_unique<InregistrareTinuta>(sursa, d);
            });
            mesaje::RaspunsScriptat r;
            QString taiere;
            modNomenclator::ProdusSalvat salvare;
            modNomenclator::ProdusFolosit folosit = modNomenclator::ProdusFolosit::PeFacturi;
            try {
                if (stergere)
                    folosit = modNomenclator::stergeProdus(id);
                else
                    salvare = modNomenclator::salveazaProdus(cuCodul(id, s.cod + QStringLiteral("N")));
            } catch (const std::exception& e) {
                EXPECT_TRUE(bd::taiataLaAsteptare(e)) << e.what();
                taiere = QString::fromUtf8(e.what());
            }
            bd::seteazaObservatorInstructiuni({});
            EXPECT_EQ(numara("select count(*) from blocari"), 0) << "the change's mark left behind";
            EXPECT_TRUE(niciPesteLimita(r.asteptari));
            const bool tine = tinuta && tinuta->tine();
            if (tinuta) tinuta->elibereaza();
            const QVariant cod = bd::scalar("select cod from produse where id=?", {id});
            if (tine) {
                ++taiate;
                EXPECT_TRUE(taiere.startsWith(EroareDateOcupate().descriere.left(40))) << taiere.toStdString();
                EXPECT_EQ(cod.toString(), s.cod) << "nothing changed";
            } else {
                EXPECT_TRUE(taiere.isEmpty()) << taiere.toStdString();
                if (stergere) {
                    EXPECT_EQ(folosit, modNomenclator::ProdusFolosit::Nu);
                    EXPECT_FALSE(cod.isValid());
                } else {
                    EXPECT_EQ(salvare.refuz, modNomenclator::ProdusSalvat::Refuz::Nu);
                    EXPECT_EQ(cod.toString(), s.cod + QStringLiteral("N"));
                }
            }
            if (!tinuta || HasFatalFailure()) break;
        }
        EXPECT_GT(taiate, 0) << "no change met the held line";
    }
}

// This desk's code change held inside its write (at its update of the product) far past the age at which an edit lock
// lapses (the clock locks are aged by, moved on a minute): its mark holds, so another desk's registration of a line of
// the product is cut at its bound in words that say a product of the document is being changed on another computer,
// nothing stored, no wait counted past its bound; once the change ends the registration stores the line with the new
// code.
TEST_F(SchimbareCodLaFiecareInstructiune, MarcajulTineCatTineSchimbarea) {
    const catalogtest::Produs s = montaj();
    const int id = catalogtest::produs(s);
    ceas::seteaza(QDateTime(QDate(2024, 3, 10), QTime(10, 0)));
    const auto reseteaza = qScopeGuard([] { ceas::reseteaza(); });
    const QSqlDatabase sursa = bd::conexiune();
    const std::thread::id principal = std::this_thread::get_id();
    std::optional<Scriere> scrisa;
    QString taiere;
    const auto inregistreaza = [&] {
        std::thread fir([&] {
            StatieSecundara statie(QStringLiteral("inregistrare"), sursa);
            try {
                Scriere r;
                bd::scrieLimitat(
                    [&] {
                        r = scrieDocument(facturaServiciu(firma, client, QStringLiteral("AB"), 1, id, s.cod),
                                          faraDelegat(), statie.db());
                    },
                    statie.db());
                scrisa = r;
            } catch (const std::exception& e) {
                taiere = QString::fromUtf8(e.what());
            }
        });
        fir.join();
    };
    bool lasata = false;
    {
        mesaje::RaspunsScriptat r;
        bd::seteazaObservatorInstructiuni([&](const QString& sql, const QVariantList&) {
            if (std::this_thread::get_id() != principal || lasata || !sql.startsWith(QLatin1String("update produse")))
                return;
            lasata = true;
            ceas::avanseaza(60);
            const LimiteStatii::PentruAlta scurt(2);
            inregistreaza();
        });
        EXPECT_EQ(modNomenclator::salveazaProdus(cuCodul(id, QStringLiteral("M1N"))).refuz,
                  modNomenclator::ProdusSalvat::Refuz::Nu);
        bd::seteazaObservatorInstructiuni({});
    }
    ASSERT_TRUE(lasata);
    EXPECT_FALSE(scrisa.has_value()) << "stored beside the change under way";
    EXPECT_TRUE(
        taiere.startsWith(QStringLiteral("Un produs al documentului este modificat chiar acum pe alt "
                                         "calculator. Nu s-a facut nimic: repetati operatia dupa ce se "
                                         "incheie modificarea produsului.")))
        << taiere.toStdString();
    EXPECT_EQ(numara("select count(*) from blocari"), 0) << "the change's mark left behind";
    inregistreaza();
    ASSERT_TRUE(scrisa.has_value()) << taiere.toStdString();
    EXPECT_EQ(scrisa->stare, Scriere::Scris) << scrisa->refuz.mesaj.toStdString();
    EXPECT_EQ(numara("select count(*) from facturiproduse where idprodus=? and codprodus='M1N'", {id}), 1);
}

// The registration on this desk meets another desk's code change that runs past the registration's bound (its mark
// held): the wait is shown in words that name the change, never counted past its bound, and the registration is cut
// at its bound saying a product of the document is being changed on another computer, nothing stored.
TEST_F(SchimbareCodLaFiecareInstructiune, InregistrareaTaiataSpuneCaProdusulEsteModificat) {
    bd::secundeAsteptareScriere = 2;  // the fixture puts it back
    const catalogtest::Produs s = montaj();
    const int id = catalogtest::produs(s);
    StatieSecundara alta(QStringLiteral("statiaB"));
    ASSERT_TRUE(alta.deschisa()) << alta.eroare().toStdString();
    const modProduse::SchimbareProdus marcaj(id, alta.db());
    mesaje::RaspunsScriptat r;
    try {
        bd::scrieLimitat(
            [&] { scrieDocument(facturaServiciu(firma, client, QStringLiteral("AB"), 1, id, s.cod), faraDelegat()); });
        ADD_FAILURE() << "stored beside the change under way";
    } catch (const std::exception& e) {
        EXPECT_TRUE(bd::taiataLaAsteptare(e));
        EXPECT_STREQ(e.what(),
                     "Un produs al documentului este modificat chiar acum pe alt calculator. Nu s-a facut "
                     "nimic: repetati operatia dupa ce se incheie modificarea produsului.");
    }
    EXPECT_TRUE(niciPesteLimita(r.asteptari));
    EXPECT_FALSE(r.asteptari
                     .filter(QStringLiteral("Se asteapta serverul: un produs al documentului este modificat pe "
                                            "alt calculator... 1 s din cel mult 2 s"))
                     .isEmpty())
        << r.asteptari.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(numara("select count(*) from facturi"), 0);
}

// The registration meets a product's row held by another desk's delete that writes no mark (the products import's, a
// desk of an older release): once the line's key has been met a few times it is a wait on a held row, shown, never
// counted past its bound and cut there in the data-busy words, nothing stored; never run again past its bound.
TEST_F(SchimbareCodLaFiecareInstructiune, StergereFaraMarcajTaieInregistrareaLaLimita) {
    bd::secundeAsteptareScriere = 2;  // the fixture puts it back
    const catalogtest::Produs s = montaj();
    const int id = catalogtest::produs(s);
    RanduriTinute tinut(QStringLiteral("delete from produse where id=?"), {id}, 60000);
    ASSERT_TRUE(tinut.tine());
    mesaje::RaspunsScriptat r;
    try {
        bd::scrieLimitat(
            [&] { scrieDocument(facturaServiciu(firma, client, QStringLiteral("AB"), 1, id, s.cod), faraDelegat()); });
        ADD_FAILURE() << "stored beside the delete under way";
    } catch (const std::exception& e) {
        EXPECT_TRUE(bd::taiataLaAsteptare(e)) << e.what();
    }
    EXPECT_FALSE(tinut.expirat()) << "the registration ran until the holder let go";
    EXPECT_TRUE(niciPesteLimita(r.asteptari)) << r.asteptari.join(QStringLiteral(" | ")).toStdString();
    tinut.elibereaza();
    EXPECT_EQ(numara("select count(*) from facturi"), 0);
}

// ---- A desk killed holding a product's mark ----

namespace {
const char* envMarcaj = "TARVELO_MARCAJ_COPIL";  // the database, as the driver opens it
const char* envProdusMarcat = "TARVELO_MARCAJ_PRODUS";

// The desk of the child: the product's mark written, then killed while it holds it (SIGKILL, as a crash or a power cut
// ends a desk): every registration naming the product goes through at once, not after a lapse, and the next purge
// removes the dead mark.
void desculMarcajuluiOmorat(const std::function<void()>& lasaBaza, const std::function<void()>& reiaBaza,
                            const QString& baza, const QString& parola, int firma, int client) {
    const catalogtest::Produs s = montaj();
    const int id = catalogtest::produs(s);
    lasaBaza();
    QProcess copil;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(envMarcaj), baza);
    env.insert(QString::fromLatin1(envProdusMarcat), QString::number(id));
    env.insert(QStringLiteral("TARVELO_MARCAJ_PAROLA"), parola);
    copil.setProcessEnvironment(env);
    copil.setProcessChannelMode(QProcess::MergedChannels);
    copil.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=MarcajCopil.*"), QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(copil.waitForStarted(10000));
    QByteArray iesire;
    while (!iesire.contains("marcat\n") && copil.state() == QProcess::Running) {
        copil.waitForReadyRead(100);
        iesire += copil.readAll();
    }
    ASSERT_TRUE(iesire.contains("marcat\n")) << iesire.toStdString();
    copil.kill();  // SIGKILL, the mark held
    copil.waitForFinished(10000);
    reiaBaza();
    ASSERT_EQ(numara("select count(*) from blocari where idoperand=?", {id}), 1) << "the child's mark";
    const int vechi = std::exchange(bd::secundeAsteptareScriere, 10);
    const auto puneInapoi = qScopeGuard([vechi] { bd::secundeAsteptareScriere = vechi; });
    mesaje::RaspunsScriptat r;
    Scriere w;
    EXPECT_NO_THROW(bd::scrieLimitat(
        [&] { w = scrieDocument(facturaServiciu(firma, client, QStringLiteral("AB"), 1, id, s.cod), faraDelegat()); }));
    EXPECT_EQ(w.stare, Scriere::Scris) << w.refuz.mesaj.toStdString();
    EXPECT_TRUE(r.asteptari.isEmpty()) << r.asteptari.join(QStringLiteral(" | ")).toStdString();
    blocari::stergeBlocariExpirate(30);
    EXPECT_EQ(numara("select count(*) from blocari"), 0) << "the dead desk's mark left by the purge";
}
}  // namespace

// The child: the mark of the product given, on the database given, held until it is killed (disabled: only the kill
// tests run it).
TEST(MarcajCopil, DISABLED_TineMarcajulPanaEOprit) {
    const QString baza = qEnvironmentVariable(envMarcaj);
    if (baza.isEmpty()) GTEST_SKIP() << "run by the kill tests only";
    QSqlDatabase db = bd::conexiune();
    db.setDatabaseName(baza);
    db.setUserName(QStringLiteral("SYSDBA"));
    db.setPassword(qEnvironmentVariable("TARVELO_MARCAJ_PAROLA"));
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    const modProduse::SchimbareProdus marcaj(qEnvironmentVariable(envProdusMarcat).toInt(), db);
    fputs("marcat\n", stdout);
    fflush(stdout);
    // killed here; a parent that died first leaves it to end by itself
    for (int i = 0; i < 120; ++i) QThread::sleep(1);
}

TEST_F(SchimbareCodLaFiecareInstructiune, StatiaOmorataCuMarcajulNuTineInregistrarile) {
    const QString baza = cale(QStringLiteral("date.fdb"));
    desculMarcajuluiOmorat(
        [] { ASSERT_TRUE(modBazaDate::inchideConexiune()); },
        [&] {
            ASSERT_TRUE(modBazaDate::deschideConexiune(
                QString(instalare::conexiuneImplicita).replace(QStringLiteral("DBNAME=date.fdb"), "DBNAME=" + baza)));
        },
        baza, {}, firma, client);
}

TEST_F(SchimbareCodLangaStatiiServer, StatiaOmorataCuMarcajulNuTineInregistrarile) {
    const int firma = randuri::firma(QStringLiteral("Alfa"));
    const int client = randuri::client(QStringLiteral("Client Unu"), firma);
    desculMarcajuluiOmorat([] {}, [] {}, srv_.host + "/" + srv_.port + ":" + cale_, srv_.parola, firma, client);
}

// A registration of a line of a service that stored invoices carry, begun on another desk before this desk's code
// change (or delete) and its mark, its line in and not committed: the change waits for it (the wait shown), the other
// desk commits inside that wait, and the change runs again and completes, carrying the line (or leaving the document
// its copy of it); the registration is stored, never refused for the change.
TEST_F(SchimbareCodLaFiecareInstructiune, SchimbareaAsteaptaInregistrareaInceputaInainteDeMarcaj) {
    for (const bool stergere : {false, true}) {
        SCOPED_TRACE(stergere ? "stergere" : "cod schimbat");
        const int numar = stergere ? 500 : 400;
        const catalogtest::Produs s = montaj(numar);
        const int id = catalogtest::produs(s);
        Scriere stocata;
        bd::scrieLimitat([&] {
            stocata = scrieDocument(
                facturaServiciu(firma, client, QStringLiteral("AB"), numar, id, s.cod, 2, s.denumire), faraDelegat());
        });
        ASSERT_EQ(stocata.stare, Scriere::Scris);
        InregistrareTinuta inceputa(
            bd::conexiune(), facturaServiciu(firma, client, QStringLiteral("AB"), numar + 1, id, s.cod, 1, s.denumire));
        ASSERT_TRUE(inceputa.tine());
        RaspunsLaAsteptare r;
        bool asteptata = false;
        r.pas = [&] {
            asteptata = true;
            inceputa.elibereaza(true);
        };
        if (stergere) {
            EXPECT_EQ(modNomenclator::stergeProdus(id), modNomenclator::ProdusFolosit::Nu);
        } else {
            EXPECT_EQ(modNomenclator::salveazaProdus(cuCodul(id, s.cod + QStringLiteral("N"))).refuz,
                      modNomenclator::ProdusSalvat::Refuz::Nu);
        }
        inceputa.elibereaza(true);
        EXPECT_TRUE(asteptata) << "the change did not wait for the line";
        EXPECT_TRUE(niciPesteLimita(r.asteptari));
        EXPECT_EQ(numara("select count(*) from facturi where numar=?", {numar + 1}), 1) << "the registration stored";
        if (stergere) {
            EXPECT_FALSE(bd::scalar("select 1 from produse where id=?", {id}).isValid());
            EXPECT_EQ(numara("select count(*) from facturiproduse where codprodus=? and idprodus is null", {s.cod}), 3)
                << "the documents keep their copy of the lines";
        } else {
            EXPECT_EQ(numara("select count(*) from facturiproduse where codprodus=?", {s.cod}), 0)
                << "a line of a code no product has";
            EXPECT_EQ(numara("select count(*) from facturiproduse where codprodus=? and idprodus=?",
                             {s.cod + QStringLiteral("N"), id}),
                      3);
        }
        EXPECT_EQ(numara("select count(*) from blocari"), 0) << "the change's mark left behind";
    }
}

// Two desks on the same catalogue goods: one registers, the other changes a product's code or registers the same goods
// in another line order. Run on an embedded database and, when there is one, on the test Firebird server.
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <utility>
#include "catalogue/modNomenclator.h"
#include "catalogue/modStoc.h"
#include "core/observatorbd.h"
#include "core/scrierelimitata.h"
#include "documents/citire.h"
#include "documents/tests/fixtura_documente.h"
#include "testsupport/lainstructiune.h"
#include "testsupport/statie.h"

using namespace modInregistrare;

class ProduseIntreStatii : public DocumenteLocalSauServer {
protected:
    void SetUp() override {
        DocumenteLocalSauServer::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        randuri::serie(firma, QStringLiteral("AB"), CodTipSerie::Facturi);
        randuri::serie(firma, QStringLiteral("AC"), CodTipSerie::Facturi);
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
};

INSTANTIATE_TEST_SUITE_P(Baza, ProduseIntreStatii, ::testing::Values(false, true), DocumenteLocalSauServer::nume);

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

// A goods line of X (code SW) registered on this desk; between its line and its stock lot another desk gives X the
// code SWB, the catalogue save's update of X's row, which carries X's lines and so waits for this desk's line not
// committed yet, holding X's row meanwhile (a statement placed so, its wait without a bound). The lot's insert waits
// on X's row and the engine ends that wait with the lot's key, though X was never deleted: the registration runs again
// and stores its line under X with the code SWB; never told a product was deleted.
TEST_P(ProduseIntreStatii, LotulCareIntalnesteSchimbareaCoduluiNuSpuneProdusSters) {
    const int x = catalogtest::produs(QStringLiteral("Switch"), QStringLiteral("SW"));
    catalogtest::lot(x, gestiune, 10, 8, 10, QDate(2024, 1, 5));
    std::unique_ptr<ScriereInAsteptare> schimbare;
    bd::seteazaObservatorInstructiuni([&](const QString& sql, const QVariantList&) {
        // the stock lot's insert
        if (!schimbare && sql.startsWith(QStringLiteral("insert into ")) &&
            sql.contains(QStringLiteral("produsestoc(")))
            schimbare = std::make_unique<ScriereInAsteptare>(QStringLiteral("update produse set cod=? where id=?"),
                                                             QVariantList{QStringLiteral("SWB"), x});
    });
    const auto faraObservator = qScopeGuard([] { bd::seteazaObservatorInstructiuni({}); });
    Scriere s;
    bd::scrieLimitat([&] {
        s = scrieDocument(marfa(QStringLiteral("AB"), 100, {bucata(QStringLiteral("Switch"), QStringLiteral("SW"), x)}),
                          optiuni());
    });
    bd::seteazaObservatorInstructiuni({});
    ASSERT_TRUE(schimbare) << "no stock lot written";
    EXPECT_TRUE(schimbare->vazuta()) << "the code change never waited for the line";
    schimbare.reset();  // the change ends once the registration's transaction did

    EXPECT_EQ(s.stare, Scriere::Scris) << s.refuz.mesaj.toStdString();
    EXPECT_GT(s.incercari, 1) << "the lot never met the change";
    EXPECT_EQ(bd::scalar("select cod from produse where id=?", {x}).toString(), QStringLiteral("SWB"));
    EXPECT_EQ(bd::scalar("select count(*) from facturiproduse where idfactura=? and idprodus=? and codprodus='SWB'",
                         {s.idFactura, x})
                  .toInt(),
              1);
    EXPECT_EQ(bd::scalar("select count(*) from facturiprodusestoc where idfactura=? and idprodus=?", {s.idFactura, x})
                  .toInt(),
              1);
    EXPECT_EQ(stoc(x, gestiune), 9);
}

// A modification's first pass takes every stock row of its goods by lot, as a sale takes them: here X's lots A, B, C,
// A emptied by a sale (its row deleted) and a new lot D stored in A's slot, so the engine keeps them as D, B, C. The
// rows are taken B, C, D: a sale holding B never waits for D while the modification, holding D, waits for B.
TEST_P(ProduseIntreStatii, ModificareaIaLoturileDupaLotNuDupaLoculLor) {
    const int x = catalogtest::produs(QStringLiteral("Marfa X"), QStringLiteral("MX"));
    const int a = catalogtest::lot(x, gestiune, 10, 8, 10, QDate(2024, 1, 5));
    const int b = catalogtest::lot(x, gestiune, 10, 8, 10, QDate(2024, 1, 6));
    const int c = catalogtest::lot(x, gestiune, 10, 8, 10, QDate(2024, 1, 7));
    const Scriere vanzare = scrieDocument(
        marfa(QStringLiteral("AB"), 1, {bucata(QStringLiteral("Marfa X"), QStringLiteral("MX"), x, 10)}), optiuni());
    ASSERT_EQ(vanzare.stare, Scriere::Scris) << vanzare.refuz.mesaj.toStdString();
    ASSERT_FALSE(bd::scalar("select 1 from stoc where id=?", {a}).isValid()) << "lot A emptied and gone";
    bd::scalar("select count(*) from stoc");  // a read in a later view lets the engine free A's slot
    const int lotD = catalogtest::lot(x, gestiune, 10, 8, 10, QDate(2024, 1, 8));
    const auto ordine = [&](const QString& sql) {
        QList<int> r;
        bd::Interogare q(sql, {x});
        while (q.next()) r.append(int(q.intreg("id")));
        return r;
    };
    ASSERT_EQ(ordine("select id from stoc where idprodus=? order by rdb$db_key"), (QList<int>{lotD, b, c}))
        << "the new lot not stored in the emptied lot's slot";
    // each row the update takes, in order, noted in the transaction
    bd::executa(
        "create trigger ordine_luari for stoc before update as declare n int; begin "
        "n = rdb$set_context('USER_TRANSACTION', 'ordine', "
        "coalesce(rdb$get_context('USER_TRANSACTION', 'ordine') || ',', '') || old.id); end");
    bd::Tranzactie t;
    modStoc::tineLoturi({x}, gestiune);
    EXPECT_EQ(bd::scalar("select rdb$get_context('USER_TRANSACTION', 'ordine') from rdb$database").toString(),
              QStringLiteral("%1,%2,%3").arg(b).arg(c).arg(lotD));
}

namespace {

// Two desks' writes of the same goods: this desk's on the program's connection, held just before its stock take
// number `luariInainte` + 1 (a take: "update stoc set cantitate=cantitate-"), holding what it took or gave back so far;
// meanwhile the other desk's, on a thread and station of its own, goes on until it reaches a stock row this desk holds
// (or ends); then this desk goes on. The two never hold the rows crosswise when the other desk, at that moment, holds
// no row this desk has still to take.
struct Cruce {
    std::optional<Scriere> aici, acolo;
    std::optional<QList<int>> tinuteAcolo;  // what the other desk held when it reached this desk's row
    QList<int> luateDupa;                   // what this desk took once it went on
    bool pauza = false;
    // the other desk held none of the rows this desk took after it went on
    ::testing::AssertionResult faraCruce() const {
        if (!pauza) return ::testing::AssertionFailure() << "this desk took fewer stock rows than the walk needs";
        if (!tinuteAcolo) return ::testing::AssertionFailure() << "the other desk never reached this desk's row";
        for (const int r : *tinuteAcolo)
            if (luateDupa.contains(r))
                return ::testing::AssertionFailure()
                       << "held crosswise: the other desk held stock row " << r << " this desk still had to take";
        return ::testing::AssertionSuccess();
    }
};
Cruce douaStatii(const compus::DocumentCompus& aici, const compus::DocumentCompus& acolo, int luariInainte,
                 const OptiuniScriere& o) {
    const int secunde = std::exchange(bd::secundeAsteptareScriere, 30);
    const auto inapoi = qScopeGuard([&] { bd::secundeAsteptareScriere = secunde; });
    // the stock rows of each product, for a statement that takes them all
    QHash<int, QList<int>> randuri;
    {
        bd::Interogare q("select idprodus, id from stoc");
        while (q.next()) randuri[int(q.intreg("idprodus"))].append(int(q.intreg("id")));
    }
    const QSqlDatabase sursa = bd::conexiune();
    const std::thread::id firAici = std::this_thread::get_id();
    std::mutex m;
    std::condition_variable cv;
    Cruce r;
    QList<int> tinuteAici, luateAcolo;
    int luariAici = 0;
    bool acoloGata = false;
    std::thread acoloFir;
    bd::seteazaObservatorInstructiuni([&](const QString& sql, const QVariantList& valori) {
        if (!sql.startsWith(QStringLiteral("update stoc set cantitate=cantitate"))) return;
        const bool luare = sql.startsWith(QStringLiteral("update stoc set cantitate=cantitate-"));
        const bool dupaId = sql.contains(QStringLiteral("where id=?"));
        const QList<int> atinse = dupaId ? QList<int>{valori.value(1).toInt()} : randuri.value(valori.value(1).toInt());
        if (std::this_thread::get_id() != firAici) {
            std::lock_guard<std::mutex> l(m);
            for (const int rand : atinse)
                if (!r.tinuteAcolo && tinuteAici.contains(rand)) {
                    r.tinuteAcolo = luateAcolo;
                    cv.notify_all();
                }
            luateAcolo.append(atinse);
            return;
        }
        if (luare && luariAici++ == luariInainte) {
            r.pauza = true;
            acoloFir = std::thread([&] {
                {
                    StatieSecundara statie(QStringLiteral("statiaAcolo"), sursa);
                    try {
                        bd::cuAsteptareLimitata(statie.db(), 30,
                                                [&] { r.acolo = scrieDocument(acolo, o, statie.db()); });
                    } catch (const std::exception& e) {
                        ADD_FAILURE() << e.what();
                    }
                }
                std::lock_guard<std::mutex> l(m);
                acoloGata = true;
                cv.notify_all();
            });
            std::unique_lock<std::mutex> l(m);
            EXPECT_TRUE(cv.wait_for(l, std::chrono::seconds(60), [&] {
                return r.tinuteAcolo.has_value() || acoloGata;
            })) << "the other desk neither ended nor reached this desk's stock row";
        }
        std::lock_guard<std::mutex> l(m);
        if (r.pauza && luare) r.luateDupa.append(atinse);
        tinuteAici.append(atinse);
    });
    const auto faraObservator = qScopeGuard([] { bd::seteazaObservatorInstructiuni({}); });
    bd::scrieLimitat([&] { r.aici = scrieDocument(aici, o); });
    if (acoloFir.joinable()) acoloFir.join();
    return r;
}

}  // namespace

// Two desks register invoices of the same goods X and Y in opposite line orders (the other desk in a series of its
// own). Whatever the lines' order they never hold the stock rows crosswise (each waiting for the other's until the
// engine ends a wait); both stored, each line its product's lot.
TEST_P(ProduseIntreStatii, DouaInregistrariAleAcelorasiMarfuriNuSeTinCruce) {
    for (const bool xIntai : {true, false}) {
        SCOPED_TRACE(xIntai ? "this desk X, Y; the other Y, X" : "this desk Y, X; the other X, Y");
        const QString sufix = xIntai ? QStringLiteral("1") : QStringLiteral("2");
        const int x = catalogtest::produs(QStringLiteral("Marfa X") + sufix, QStringLiteral("MX") + sufix);
        const int y = catalogtest::produs(QStringLiteral("Marfa Y") + sufix, QStringLiteral("MY") + sufix);
        const int lotX = catalogtest::lot(x, gestiune, 10, 8, 10, QDate(2024, 1, 5));
        const int lotY = catalogtest::lot(y, gestiune, 10, 8, 10, QDate(2024, 1, 5));
        const compus::Linie lx = bucata(QStringLiteral("Marfa X") + sufix, QStringLiteral("MX") + sufix, x);
        const compus::Linie ly = bucata(QStringLiteral("Marfa Y") + sufix, QStringLiteral("MY") + sufix, y);
        const int numar = xIntai ? 200 : 300;
        const Cruce c = douaStatii(
            marfa(QStringLiteral("AB"), numar, xIntai ? QList<compus::Linie>{lx, ly} : QList<compus::Linie>{ly, lx}),
            marfa(QStringLiteral("AC"), numar, xIntai ? QList<compus::Linie>{ly, lx} : QList<compus::Linie>{lx, ly}), 1,
            optiuni());
        EXPECT_TRUE(c.faraCruce());
        ASSERT_TRUE(c.aici && c.acolo);
        EXPECT_EQ(c.aici->stare, Scriere::Scris);
        EXPECT_EQ(c.acolo->stare, Scriere::Scris);
        for (const auto& [produs, lot] : {std::pair(x, lotX), std::pair(y, lotY)}) {
            EXPECT_EQ(stoc(produs, gestiune), 8);
            EXPECT_EQ(bd::scalar("select cantitate from stoc where id=?", {lot}).toDouble(), 8);
            EXPECT_EQ(bd::scalar("select count(*) from facturiprodusestoc where idprodus=? and cantitate=1 and "
                                 "idfactura in (?, ?)",
                                 {produs, c.aici->idFactura, c.acolo->idFactura})
                          .toInt(),
                      2);
        }
    }
}

// A stored invoice of X and Y modified on this desk while the other desk sells X and Y. The modification gives its lots
// back (X into its newer lot, Y into its one lot) and then takes the oldest ones (X's older lot, Y's one lot); the
// sale takes X's older lot, then Y's. This desk is held between its two passes: the other desk never holds a row the
// modification has still to take while the modification holds one it needs.
TEST_P(ProduseIntreStatii, ModificareaSiOVanzareAAcelorasiMarfuriNuSeTinCruce) {
    const int x = catalogtest::produs(QStringLiteral("Marfa X"), QStringLiteral("MX"));
    const int y = catalogtest::produs(QStringLiteral("Marfa Y"), QStringLiteral("MY"));
    const int xNou = catalogtest::lot(x, gestiune, 10, 9, 12, QDate(2024, 1, 10));
    const int lotY = catalogtest::lot(y, gestiune, 10, 8, 10, QDate(2024, 1, 5));
    const compus::Linie lx = bucata(QStringLiteral("Marfa X"), QStringLiteral("MX"), x);
    const compus::Linie ly = bucata(QStringLiteral("Marfa Y"), QStringLiteral("MY"), y);
    const Scriere stocata = scrieDocument(marfa(QStringLiteral("AB"), 500, {lx, ly}), optiuni());
    ASSERT_EQ(stocata.stare, Scriere::Scris);
    const int xVechi = catalogtest::lot(x, gestiune, 10, 8, 10, QDate(2024, 1, 5));  // came in later, dated earlier

    compus::DocumentCompus m = marfa(QStringLiteral("AB"), 500, {lx, ly});
    m.mod = Mod::Modificare;
    m.incarcat.id = stocata.idFactura;
    m.incarcat.loturi = modStoc::getLoturiFactura(stocata.idFactura);
    m.contract = QStringLiteral("C-1");
    const Cruce c = douaStatii(m, marfa(QStringLiteral("AC"), 1, {lx, ly}), 0, optiuni());
    EXPECT_TRUE(c.faraCruce());
    ASSERT_TRUE(c.aici && c.acolo);
    EXPECT_EQ(c.aici->stare, Scriere::Scris);
    EXPECT_EQ(c.acolo->stare, Scriere::Scris);
    EXPECT_EQ(bd::scalar("select cantitate from stoc where id=?", {xVechi}).toDouble(), 8);
    EXPECT_EQ(bd::scalar("select cantitate from stoc where id=?", {xNou}).toDouble(), 10);
    EXPECT_EQ(bd::scalar("select cantitate from stoc where id=?", {lotY}).toDouble(), 8);
    EXPECT_EQ(bd::scalar("select count(*) from facturi where contract='C-1'").toInt(), 1);
}

// The lots each line gets do not follow the order the stock rows are taken in: in either line order an invoice of 12
// screws (two lots, oldest first) and 3 nuts records its lots line by line, and its reversal gives them back so.
// In the second round the nuts come first and have the higher id: the rows are taken against the lines' order.
using LoturileLiniilor = DocumenteTest;
TEST_F(LoturileLiniilor, NuDepindDeOrdineaInCareSeIaStocul) {
    using Lot = std::tuple<int, double, double>;  // product, quantity, stock price
    const auto loturi = [](int idFactura) {
        QList<Lot> r;
        bd::Interogare q("select idprodus, cantitate, pretstoc from facturiprodusestoc where idfactura=? order by id",
                         {idFactura});
        while (q.next()) r.append({int(q.intreg("idprodus")), q.numar("cantitate"), q.numar("pretstoc")});
        return r;
    };
    int numar = 10;
    for (const bool surubIntai : {true, false}) {
        SCOPED_TRACE(surubIntai ? "screws first" : "nuts first");
        if (!surubIntai) {  // lots of their own: the first reversal's came back as new ones
            surub = catalogtest::produs(QStringLiteral("Surub 2"), QStringLiteral("S2"));
            piulita = catalogtest::produs(QStringLiteral("Piulita 2"), QStringLiteral("P2"));
            catalogtest::lot(surub, gestiune, 10, 8, 10, QDate(2024, 1, 5));
            catalogtest::lot(surub, gestiune, 10, 9, 12, QDate(2024, 1, 10));
            catalogtest::lot(piulita, gestiune, 4, 1, 2, QDate(2024, 1, 5));
        }
        const compus::Linie s = linie(QStringLiteral("Surub"), surub, CodTipProdus::Marfa, 12, 20);
        const compus::Linie p = linie(QStringLiteral("Piulita"), piulita, CodTipProdus::Marfa, 3, 5);
        compus::DocumentCompus d = factura();
        d.numar = ++numar;
        d.linii = surubIntai ? QList<compus::Linie>{s, p} : QList<compus::Linie>{p, s};
        totaluri(d);
        const Scriere f = scrieDocument(d);
        ASSERT_EQ(f.stare, Scriere::Scris);
        const QList<Lot> suruburi{{surub, 10, 10}, {surub, 2, 12}}, piulite{{piulita, 3, 2}};
        EXPECT_EQ(loturi(f.idFactura), surubIntai ? suruburi + piulite : piulite + suruburi);
        EXPECT_EQ(stoc(surub, gestiune), 8);
        EXPECT_EQ(stoc(piulita, gestiune), 1);

        compus::DocumentCompus st = d;
        st.mod = Mod::Stornare;
        st.incarcat.id = f.idFactura;
        st.numar = ++numar;
        st.incarcat.origine.numar = d.numar;
        st.incarcat.origine.data = d.data;
        st.incarcat.loturi = modStoc::getLoturiFactura(f.idFactura);
        for (compus::Linie& l : st.linii) l.cantitate = -l.cantitate;
        totaluri(st);
        const Scriere r = scrieDocument(st);
        ASSERT_EQ(r.stare, Scriere::Scris);
        const QList<Lot> suruburiInapoi{{surub, -10, 10}, {surub, -2, 12}}, piuliteInapoi{{piulita, -3, 2}};
        EXPECT_EQ(loturi(r.idFactura), surubIntai ? suruburiInapoi + piuliteInapoi : piuliteInapoi + suruburiInapoi);
        EXPECT_EQ(stoc(surub, gestiune), 20);
        EXPECT_EQ(stoc(piulita, gestiune), 4);
    }
}

// A stored invoice of a catalogue service, loaded for modification (its price changed); the other desk deletes the
// service, committed before each statement of the modification's write in turn (or, once the new line is in, cut
// waiting for it). The modification is always stored: its line names the service while it exists, else keeps its
// name and code naming no product, as the delete left the stored lines; never refused for a product nobody can choose
// again.
TEST_P(ProduseIntreStatii, ModificareaIncarcataAServiciuluiStersPeAltaStatieSeInregistreaza) {
    const LimiteStatii limite;
    StatieSecundara statie(QStringLiteral("statiaModificarii"));
    ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
    int runda = 0, serviciu = 0, inainte = 0;
    QString cod;
    compus::DocumentCompus m;
    std::optional<Scriere> s;
    laFiecareInstructiune(
        [&] {
            ++runda;
            cod = QStringLiteral("MT%1").arg(runda);
            serviciu = catalogtest::produs(QStringLiteral("Montaj %1").arg(runda), cod, CodTipProdus::Serviciu);
            compus::Linie l = linie(QStringLiteral("Montaj %1").arg(runda), serviciu, CodTipProdus::Serviciu, 1, 50);
            l.cod = cod;
            compus::DocumentCompus d = marfa(QStringLiteral("AB"), 400 + runda, {l});
            d.gestiuneActiva = false;
            d.idGestiune = -1;
            const Scriere scrisa = scrieDocument(d, optiuni());
            ASSERT_EQ(scrisa.stare, Scriere::Scris);
            const std::optional<compus::DocumentCompus> citit = compus::citeste(scrisa.idFactura);
            ASSERT_TRUE(citit);
            m = *citit;
            m.mod = Mod::Modificare;
            ASSERT_EQ(m.linii.size(), 1);
            m.linii[0].idProdus = serviciu;  // as the editor's load finds it, by its code
            m.linii[0].pret = 60;
            totaluri(m);
            s.reset();
        },
        [&] { bd::scrieLimitat([&] { s = scrieDocument(m, optiuni(), statie.db()); }, statie.db()); },
        [&] {
            const auto b = limite.pentruAlta();
            try {
                modNomenclator::stergeProdus(serviciu);
            } catch (const std::exception&) {
                // it met the modification's line not committed yet: cut, nothing of it kept
            }
        },
        [&](int, bool inScriere) {
            ASSERT_TRUE(s);
            EXPECT_EQ(s->stare, Scriere::Scris) << s->refuz.mesaj.toStdString();
            const bool exista = bd::scalar("select 1 from produse where id=?", {serviciu}).isValid();
            if (inScriere && !exista) ++inainte;
            bd::Interogare q(
                "select l.idprodus, l.codprodus, l.produsdenumire, l.pret from facturiproduse l join "
                "facturi f on f.id=l.idfactura where f.serie='AB' and f.numar=?",
                {400 + runda});
            ASSERT_TRUE(q.next()) << "the invoice lost";
            EXPECT_EQ(q.numar("pret"), 60) << "the modification not stored";
            EXPECT_EQ(q.text("codprodus"), cod);
            EXPECT_EQ(q.text("produsdenumire"), QStringLiteral("Montaj %1").arg(runda));
            if (exista) {
                EXPECT_EQ(q.intreg("idprodus"), serviciu);
            } else {
                EXPECT_TRUE(q.esteNull("idprodus"));
            }
            EXPECT_FALSE(q.next());
        });
    EXPECT_GT(inainte, 0) << "the delete never came before the line";
}

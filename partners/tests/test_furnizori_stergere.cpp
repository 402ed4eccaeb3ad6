/*
 * Checks how modFurnizori deletes a firm with everything that hangs on it, in a database where a
 * second firm has to stay intact. construieste seeds both firms, then a test passes the result of
 * continut to stergeFurnizor, which refuses when rows were added since that result was taken. The
 * tests cover the table order, a schema without warehouses, a failure halfway, locks held by
 * another user and rows added between question and delete. Row counts are the main evidence, with
 * separate checks for clients and delegates, which can change owner or become global instead of
 * going.
 */
#include <functional>
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "partners/modFurnizori.h"
#include "partners/modSerii.h"
#include "partners/tests/test_furnizori_fixture.h"

using namespace fixtura;

namespace {

// Names that drop out of the expected order when the schema has no warehouse tables: the 27 tables
// of the full order less these 10 leave 17.
const QStringList tabeleGestiune = {"nirproduse",  "bonuriconsum", "bonuritransfer", "nir",     "stoc",
                                    "stocinitial", "praguristoc",  "corectiistoc",   "solduri", "gestiuni"};

// Firm A with every kind of row that hangs on it, firm B beside it.
struct Date {
    int a = 0, b = 0;
    // clientComun belongs to A but is also named on B's invoice, while clientPropriu appears only
    // on A's documents. The delete has to treat the two differently.
    int clientComun = 0, clientPropriu = 0, clientB = 0;
    int delegatComun = 0, delegatPropriu = 0, delegatB = 0;
    // Kept so the tests can ask for B's own issue record by id after A is gone.
    int sablonB = 0, emiseB = 0;
};

// Rows are inserted parents first, because each child needs the id of its parent. cuGestiune has
// to be false when the schema lacks the warehouse tables, since the last block writes to them.
Date construieste(bool cuGestiune) {
    Date d;
    d.a = firma("Alfa");
    d.b = firma("Beta");
    d.clientComun = client(d.a, "Comun");
    d.clientPropriu = client(d.a, "Propriu");
    d.clientB = client(d.b, "Al lui B");
    // Delegates start with GLOBAL at 0, so a 1 found later can only come from the delete.
    auto delegat = [](int idClient) {
        return int(bd::insereaza("insert into delegati(idclient,nume,\"GLOBAL\") values (?, 'D', 0) returning id",
                                 {idClient}));
    };
    d.delegatComun = delegat(d.clientComun);
    d.delegatPropriu = delegat(d.clientPropriu);
    d.delegatB = delegat(d.clientB);

    // Both firms get an invoice AB number 1, so documents can be told apart by firm only, not by
    // series and number. A ends up with three documents and B with two.
    const int fa = document(d.a, CodTipAct::Factura, "AB", 1, QDate(2024, 1, 1), d.clientComun);
    document(d.a, CodTipAct::Proforma, "ABP", 1, QDate(2024, 1, 1), d.clientPropriu);
    const int sablonA = document(d.a, CodTipAct::FacturaPeriodica, "AB", 0, QDate(2024, 1, 1), d.clientPropriu);
    // This is the row that makes clientComun shared: B's invoice names a client whose idfurnizor
    // is A.
    const int fb = document(d.b, CodTipAct::Factura, "AB", 1, QDate(2024, 1, 1), d.clientComun);
    d.sablonB = document(d.b, CodTipAct::FacturaPeriodica, "AB", 0, QDate(2024, 1, 1), d.clientB);

    auto rand = [](const QString& sql, const QVariantList& v) { return int(bd::insereaza(sql + " returning id", v)); };
    for (int f : {fa, fb}) {
        rand("insert into facturiproduse(idfactura,produsdenumire) values (?, 'x')", {f});
        rand("insert into facturiprodusestoc(id,idfactura) values (gen_id(gen_facturiprodusestoc_id,1),?)", {f});
        rand("insert into facturipenalizari(id,idfactura) values (gen_id(gen_facturipenalizari_id,1),?)", {f});
    }
    // Each template gets one row in the periodic tables and one issue record that ties it to its
    // own firm's invoice: sablonA to fa, sablonB to fb.
    for (int s : {sablonA, d.sablonB}) {
        const int fp =
            rand("insert into facturiperiodice(id,idfactura) values (gen_id(gen_facturiperiodice_id,1),?)", {s});
        rand("insert into planificariperiodice(id,idfactura) values (gen_id(gen_planificariperiodice_id,1),?)", {s});
        rand("insert into suspendariperiodice(id,idfactura) values (gen_id(gen_suspendariperiodice_id,1),?)", {s});
        const int emisa = rand(
            "insert into facturiperiodiceemise(id,idfactura,idfacturaperiodica) values "
            "(gen_id(gen_facturiperiodiceemise_id,1),?,?)",
            {s == sablonA ? fa : fb, fp});
        if (s == d.sablonB) d.emiseB = emisa;
    }
    // an issue record of A's template whose invoice is gone already
    const int fpA = bd::scalar("select id from facturiperiodice where idfactura=?", {sablonA}).toInt();
    // With idfactura null, this record can be reached only through idfacturaperiodica. A delete
    // that looked for issue records by invoice alone would leave it behind.
    rand(
        "insert into facturiperiodiceemise(id,idfactura,idfacturaperiodica) values "
        "(gen_id(gen_facturiperiodiceemise_id,1),null,?)",
        {fpA});
    // Each firm gets a receipt and a payment, both linked to its own invoice, so the two link
    // tables start with two rows each and should end with one.
    for (int firmaId : {d.a, d.b}) {
        const int ch = chitanta(firmaId, "CH", 1);
        bd::executa("insert into chitantefacturi(idfactura,idchitanta) values (?,?)", {firmaId == d.a ? fa : fb, ch});
        const int pl = rand("insert into plati(id,idfurnizor,suma) values (gen_id(gen_plati_id,1),?,1)", {firmaId});
        rand("insert into platifacturi(id,idplata,idfactura) values (gen_id(gen_platifacturi_id,1),?,?)",
             {pl, firmaId == d.a ? fa : fb});
        // The serii row matters beyond the counts: the failure test hangs its trigger on the
        // deletion of this row.
        modSerii::adaugaSerie(firmaId, "AB", CodTipSerie::Facturi);
    }
    if (cuGestiune) {
        // One counter supplies the explicit ids across all these tables. The first firm takes 1001
        // to 1009 and the second 1010 to 1018; only stoc draws from its generator.
        int id = 1000;
        for (int firmaId : {d.a, d.b}) {
            const int g = ++id;
            bd::executa("insert into gestiuni(id,denumire,idfurnizor) values (?,'G',?)", {g, firmaId});
            const int nir = ++id;
            bd::executa("insert into nir(id,idgestiune) values (?,?)", {nir, g});
            bd::executa("insert into nirproduse(id,idnir) values (?,?)", {++id, nir});
            for (const char* t : {"stocinitial", "bonuriconsum", "corectiistoc", "praguristoc", "solduri"})
                bd::executa(QString("insert into %1(id,idgestiune) values (?,?)").arg(t), {++id, g});
            // Transfers are written apart from the loop above because their warehouse column is
            // idgestiunesursa, not idgestiune.
            bd::executa("insert into bonuritransfer(id,idgestiunesursa) values (?,?)", {++id, g});
            bd::executa("insert into stoc(id,idgestiune) values (gen_id(gen_stoc_id,1),?)", {g});
        }
    }
    return d;
}

// Rows of the firm in every table that has them, directly or through its documents and warehouses.
int randuriRamase(int id, bool cuGestiune) {
    // Child tables carry no firm id, so they are reached through facturi. An issue record whose
    // idfactura is null falls outside this count and needs its own check.
    const QString dinFacturi = " where idfactura in (select id from facturi where idfurnizor=?)";
    QStringList sql = {
        "select count(*) from facturi where idfurnizor=?", "select count(*) from chitante where idfurnizor=?",
        "select count(*) from plati where idfurnizor=?",   "select count(*) from clienti where idfurnizor=?",
        "select count(*) from serii where idfurnizor=?",   "select count(*) from furnizori where id=?"};
    for (const char* t : {"facturiproduse", "facturiprodusestoc", "facturipenalizari", "facturiperiodice",
                          "planificariperiodice", "suspendariperiodice", "facturiperiodiceemise"})
        sql << QString("select count(*) from %1").arg(t) + dinFacturi;
    // Asked only on request, because the query would fail in a schema that has no gestiuni table.
    if (cuGestiune) sql << "select count(*) from gestiuni where idfurnizor=?";
    int n = 0;
    for (const QString& s : sql) n += numara(s, {id});
    return n;
}

// Counts across both firms. Table names are spliced into the text because an SQL placeholder can
// stand for a value but not for a table.
int totalRanduri(const QStringList& tabele) {
    int n = 0;
    for (const QString& t : tabele) n += numara(QString("select count(*) from %1").arg(t));
    return n;
}

}  // namespace

class StergereFurnizor : public FurnizoriTest {
protected:
    // Runs a whole successful delete of A. cuGestiune has to match the schema the test class asks
    // for, as it decides both which rows are seeded and which tables are expected in the result.
    void verificaStergerea(bool cuGestiune) {
        const Date d = construieste(cuGestiune);
        QStringList asteptat = modFurnizori::ordineStergere();
        if (!cuGestiune)
            for (const QString& t : tabeleGestiune) asteptat.removeAll(t);
        // The returned list is compared in order, not just by content. It is expected to name
        // preturidiferentiate too, though no row is seeded there, so it lists the tables worked
        // through rather than those that lost rows.
        EXPECT_EQ(modFurnizori::stergeFurnizor(d.a, modFurnizori::continut(d.a)), asteptat);

        EXPECT_EQ(randuriRamase(d.a, cuGestiune), 0);
        // Covers the record seeded with a null invoice, which randuriRamase can't see.
        EXPECT_EQ(numara("select count(*) from facturiperiodiceemise where idfactura is null"), 0);
        // Two links were seeded, one per firm; the one left is B's.
        EXPECT_EQ(numara("select count(*) from chitantefacturi"), 1);
        EXPECT_EQ(numara("select count(*) from platifacturi"), 1);
        // the client B's documents use passes to B with its delegate; A's own client goes, its delegate
        // turns global
        EXPECT_EQ(numara("select idfurnizor from clienti where id=?", {d.clientComun}), d.b);
        EXPECT_EQ(numara("select count(*) from clienti where id=?", {d.clientPropriu}), 0);
        EXPECT_EQ(numara("select idclient from delegati where id=?", {d.delegatComun}), d.clientComun);
        // The delegate outlives its client: the row stays, but idclient is cleared and GLOBAL goes
        // from 0 to 1.
        EXPECT_EQ(numara("select count(*) from delegati where id=? and idclient is null and \"GLOBAL\"=1",
                         {d.delegatPropriu}),
                  1);
        EXPECT_EQ(
            numara("select count(*) from delegati where id=? and idclient=? and \"GLOBAL\"=0", {d.delegatB, d.clientB}),
            1);
        // firm B keeps everything
        EXPECT_EQ(numara("select count(*) from facturiperiodiceemise where id=?", {d.emiseB}), 1);
        // The two left are B's invoice and its template.
        EXPECT_EQ(numara("select count(*) from facturi where idfurnizor=?", {d.b}), 2);
        EXPECT_EQ(numara("select count(*) from serii where idfurnizor=?", {d.b}), 1);
        if (cuGestiune) {
            EXPECT_EQ(numara("select count(*) from gestiuni"), 1);
            // B was seeded with one row in each of these nine tables, so a total of 9 means A's
            // rows went. A sum of 18 would mean nothing was deleted.
            EXPECT_EQ(totalRanduri({"nir", "nirproduse", "stoc", "stocinitial", "bonuriconsum", "corectiistoc",
                                    "praguristoc", "solduri", "bonuritransfer"}),
                      9);
        }
    }
};

class StergereFurnizorFaraGestiune : public StergereFurnizor {
protected:
    // Overrides the fixture's choice so that the tests of this class run on a schema without
    // warehouse tables.
    bool cuTabeleGestiune() const override { return false; }
};

TEST_F(StergereFurnizor, OrdineFixaSiNimicRamas) {
    // The order is spelled out here because children have to go before the rows they point to:
    // facturiperiodiceemise before facturiperiodice, nirproduse before nir, nir before gestiuni,
    // and the firm's own row last. A new table has to be added here as well as in the module.
    const QStringList ordine = {"suspendariperiodice",
                                "planificariperiodice",
                                "facturiperiodiceemise",
                                "facturiperiodice",
                                "facturipenalizari",
                                "nirproduse",
                                "facturiproduse",
                                "facturiprodusestoc",
                                "chitantefacturi",
                                "platifacturi",
                                "bonuriconsum",
                                "bonuritransfer",
                                "nir",
                                "facturi",
                                "chitante",
                                "plati",
                                "delegati",
                                "preturidiferentiate",
                                "clienti",
                                "serii",
                                "stoc",
                                "stocinitial",
                                "praguristoc",
                                "corectiistoc",
                                "solduri",
                                "gestiuni",
                                "furnizori"};
    EXPECT_EQ(modFurnizori::ordineStergere(), ordine);
    verificaStergerea(true);
}

TEST_F(StergereFurnizorFaraGestiune, FaraTabeleleProgramuluiDeGestiune) {
    // Stops the test at once if the table exists after all, since the rest would then prove
    // nothing about the smaller schema.
    ASSERT_FALSE(modBazaDate::existaTabela("gestiuni"));
    // A missing table is reported as an empty optional, which keeps it distinct from a firm with
    // zero warehouses.
    EXPECT_FALSE(modFurnizori::numarGestiuni(1).has_value());
    verificaStergerea(false);
}

// The failure is provoked late on purpose: serii is 20th of the 27 tables, so documents, payments,
// delegates and clients have been handled by then and have to come back.
TEST_F(StergereFurnizor, EsecLaMijlocLasaTotCaInainte) {
    const Date d = construieste(true);
    const QStringList toate = {"facturi",  "facturiproduse", "clienti",  "delegati",
                               "chitante", "plati",          "gestiuni", "stoc"};
    const int inainte = totalRanduri(toate);
    bd::executa("create exception e_test 'oprit'");
    // A row trigger fires only when a row is really deleted, so this relies on the serii row that
    // construieste adds for A.
    bd::executa("create trigger t_test for serii before delete as begin exception e_test; end");
    EXPECT_THROW(modFurnizori::stergeFurnizor(d.a, modFurnizori::continut(d.a)), EroareBd);
    EXPECT_EQ(totalRanduri(toate), inainte);
    // the shared client was not moved either
    EXPECT_EQ(numara("select idfurnizor from clienti where id=?", {d.clientComun}), d.a);
    // Row totals can't show a changed column, so the owner of the shared client and the GLOBAL
    // flag are checked on their own.
    EXPECT_EQ(numara("select count(*) from delegati where \"GLOBAL\"=1"), 0);
}

TEST_F(StergereFurnizor, RefuzataCatTimpAltaStatieTineBlocari) {
    const Date d = construieste(false);
    // Takes one of A's three documents, whichever comes first; the test needs only that it belongs
    // to A.
    const int fa = bd::scalar("select first 1 id from facturi where idfurnizor=?", {d.a}).toInt();
    bd::executa("insert into utilizatori(id,numeutilizator) values (gen_id(gen_utilizatori_id,1),'ana')");
    const int ana = numara("select id from utilizatori where numeutilizator='ana'");
    // The clock is fixed before a lock is taken, so that the lock's age depends only on the later
    // avanseaza call.
    ceas::seteaza(QDateTime(QDate(2024, 5, 1), QTime(10, 0)));

    ASSERT_TRUE(blocari::adaugaBlocare(ana, d.a, CodOperatieBlocare::Furnizor));
    // blocareStergere gives a message when something holds the firm and an empty optional when the
    // delete may go ahead.
    auto m = modFurnizori::blocareStergere(d.a);
    ASSERT_TRUE(m.has_value());
    EXPECT_TRUE(m->contains("utilizatorul ana")) << m->toStdString();
    EXPECT_THROW(modFurnizori::stergeFurnizor(d.a, modFurnizori::continut(d.a)), Eroare);
    // The firm's lock is released first, so the next message can come only from the lock on the
    // document.
    blocari::stergeBlocare(ana, d.a, CodOperatieBlocare::Furnizor);

    ASSERT_TRUE(blocari::adaugaBlocare(ana, fa, CodOperatieBlocare::Document));
    m = modFurnizori::blocareStergere(d.a);
    ASSERT_TRUE(m.has_value());
    EXPECT_TRUE(m->startsWith("Un document al furnizorului")) << m->toStdString();
    EXPECT_FALSE(modFurnizori::blocareStergere(d.b).has_value());  // another firm's document is no reason
    EXPECT_EQ(numara("select count(*) from furnizori where id=?", {d.a}), 1);

    // a lock left unrenewed lapses
    ceas::avanseaza(31);
    // Nobody released the document lock; moving the clock forward is what ended it, and the same
    // delete now goes through.
    EXPECT_FALSE(modFurnizori::blocareStergere(d.a).has_value());
    modFurnizori::stergeFurnizor(d.a, modFurnizori::continut(d.a));
    EXPECT_EQ(numara("select count(*) from furnizori where id=?", {d.a}), 0);
}

// What the delete removes counted again once it holds the firm's row: a row of the firm added after its questions
// counted (another desk's document, receipt, payment, client or warehouse) refuses the delete, naming it; nothing goes.
TEST_F(StergereFurnizor, CeEsteAdaugatDupaIntrebariOpresteStergerea) {
    // nume labels the case in a failure, adauga inserts the late row for the given firm, and linie
    // is the line the refusal has to show for it.
    struct Caz {
        const char* nume;
        std::function<void(int firma)> adauga;
        QString linie;
    };
    // Documents, receipts and payments are named by number and date, with 5 February 2024 shown as
    // 05/02/2024, while clients and warehouses are only counted. Numbers differ from the seeded
    // ones, such as invoice 2 beside 1.
    const QList<Caz> cazuri = {
        {"a document", [](int f) { document(f, CodTipAct::Factura, "AB", 2, QDate(2024, 2, 5)); },
         "- Factura AB nr. 2 din 05/02/2024"},
        {"a proforma", [](int f) { document(f, CodTipAct::Proforma, "ABP", 7, QDate(2024, 2, 5)); },
         "- Proforma ABP nr. 7 din 05/02/2024"},
        {"a receipt", [](int f) { chitanta(f, "CH", 9); }, "- Chitanta CH nr. 9 din 01/01/2024"},
        {"a payment",
         [](int f) {
             bd::executa("insert into plati(id,idfurnizor,suma,numar,data) values (gen_id(gen_plati_id,1),?,1,'12',?)",
                         {f, QDate(2024, 3, 1)});
         },
         "- Incasarea nr. 12 din 01/03/2024"},
        {"a client", [](int f) { client(f, "Nou"); }, "- 1 client nou"},
        {"a warehouse",
         [](int f) { bd::executa("insert into gestiuni(id,denumire,idfurnizor) values (9001,'G nou',?)", {f}); },
         "- 1 gestiune noua"},
    };
    const Date d = construieste(true);
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        // Has to be taken inside the loop and before adauga. Refused deletes leave the rows of
        // earlier cases in place, so a fresh count covers those and the message lists just the new
        // one.
        const modFurnizori::ContinutFurnizor spus = modFurnizori::continut(d.a);
        const int inainte = randuriRamase(d.a, true);
        c.adauga(d.a);
        try {
            modFurnizori::stergeFurnizor(d.a, spus);
            // Reached only if no exception was thrown, meaning the delete went through with a row
            // the user was not asked about.
            ADD_FAILURE() << "deleted what its questions did not count";
        } catch (const modFurnizori::StergereNespusa& e) {
            // The whole text is compared, line breaks included, so a change of wording in the
            // module has to be repeated here.
            EXPECT_EQ(e.descriere,
                      "Intre timp s-au adaugat date ale furnizorului 'Alfa' despre care nu ati fost "
                      "intrebat:\r\n" +
                          c.linie +
                          "\r\nNu s-a sters nimic. Reluati stergerea furnizorului pentru a confirma si "
                          "aceste date.");
        }
        // The count has to exceed the one taken before adauga: the old rows are still there and
        // the late one has joined them.
        EXPECT_GT(randuriRamase(d.a, true), inainte);
        EXPECT_EQ(numara("select count(*) from furnizori where id=?", {d.a}), 1);
        EXPECT_EQ(numara("select idfurnizor from clienti where id=?", {d.clientComun}), d.a) << "no client moved";
    }
    // asked again, it goes with all of them
    modFurnizori::stergeFurnizor(d.a, modFurnizori::continut(d.a));
    // All six late rows are covered by the new continut call, so this delete is accepted.
    EXPECT_EQ(randuriRamase(d.a, true), 0);
}

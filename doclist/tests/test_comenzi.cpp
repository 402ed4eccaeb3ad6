/*
 * Drives the document list's cancel, re-register, modify, delete, reverse, convert and bill
 * commands against a real test database, both through the free functions and through the
 * frmFacturi window. Documents are stored by the fixture, nudged into special states with direct
 * SQL, then read back as list rows that the commands take. Questions are answered from a queue
 * that has to be filled before the click, and the texts shown are recorded. A fake editor takes
 * the place of the real one and takes document locks as it is loaded. Outcomes are judged by
 * refusal texts, screw stock starting at 20, stored columns and leftover locks.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDateTime>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableView>
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/globale.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "doclist/frmFacturi.h"
#include "doclist/modComenziLista.h"
#include "doclist/modelListaDocumente.h"
#include "doclist/tests/fixtura_comenzi.h"
#include "documents/cheiescriere.h"
#include "testsupport/statie.h"
#include "ui/socluneutre.h"

using namespace modComenziLista;

// The list's commands over a firm with stock (the documents' fixture), today 15/06/2024, with an
// editor that records what the list hands it and, for a full reversal, stores the reversal.
class ComenziTest : public ListaCuEditorTest {
protected:
    // Stands in for the document editor. Loading a document takes a real lock for the current
    // user, so the tests can tell whether a command ends with the lock released or handed over to
    // the editor.
    struct EditorFals : socluri::EditorNeutru {
        // Back pointer to the running test, needed because storing a reversal uses the fixture's
        // helpers. SetUp fills it before the editor can be asked to register anything.
        ComenziTest* t = nullptr;
        // One pair per load: the document id and whether it was loaded as a reversal. Its last
        // entry tells inregistreazaAutomat which invoice to reverse.
        QList<QPair<int, bool>> incarcate;
        bool automatLaIncarcare = false;
        // One entry per call, holding the note ids in the order the list passed them, so both the
        // number of calls and the order can be checked.
        QList<QList<int>> avize;
        // Counts automatic registrations and also feeds the reversal's number in
        // storneazaIntegral.
        int inregistrari = 0;
        // The result is that of taking the lock, so a document locked elsewhere can be reported to
        // the list as not loaded. The load is recorded before the lock is tried, and so counts
        // even when the lock fails.
        bool modificaFactura(int id, bool storn) override {
            incarcate.append({id, storn});
            return blocari::adaugaBlocare(blocari::utilizatorCurent(), id, CodOperatieBlocare::Document);
        }
        // Goes through modificaFactura so that a full reversal is recorded and locked like a
        // partial one; the flag is what sets the two apart. It is set whether or not the lock was
        // obtained.
        bool stornareAutomata(int id) override {
            const bool incarcat = modificaFactura(id, true);
            automatLaIncarcare = true;
            return incarcat;
        }
        // Needs an earlier load, since it reverses the last document in incarcate. The counter
        // goes up first, so the first reversal stored this way gets number 91.
        bool inregistreazaAutomat() override {
            ++inregistrari;
            return t->storneazaIntegral(incarcate.last().first);
        }
        void genereazaFacturaDinAvize(const QList<int>& ids) override { avize.append(ids); }
    };

    socluri::Editor& editorDublura() override { return editor; }
    // The back pointer is set before the base set-up runs, so the editor is complete by the time
    // the base class can ask for it through editorDublura.
    void SetUp() override {
        editor.t = this;
        ListaCuEditorTest::SetUp();
    }

    // A stock-moving line at unit price 10: suruburi(3) is worth 30 before tax, 35.7 with it, and
    // takes 3 screws out when an invoice holds it.
    compus::Linie suruburi(double n) { return linie(QStringLiteral("Surub"), surub, CodTipProdus::Marfa, n, 10); }
    // A service line with no product behind it (-1), for documents whose stock effect must be nil.
    compus::Linie montaj() { return linie(QStringLiteral("Montaj"), -1, CodTipProdus::Serviciu, 1, 100); }
    // The full reversal the editor's register command stores, dated today, numbered on.
    bool storneazaIntegral(int idFactura) {
        // Fits just one kind of invoice: number 5 of series AB, dated 10/03/2024, with three
        // screws at price 10. The origin and the line of -3 are fixed here, so a test calling it,
        // directly or through the editor, has to register exactly that invoice first.
        compus::DocumentCompus d = factura(0);
        d.mod = compus::Mod::Stornare;
        d.automat = true;
        d.numar = 90 + editor.inregistrari;
        d.data = ceas::azi();
        d.scadenta = d.data;
        d.linii = {linie(QStringLiteral("Surub"), surub, CodTipProdus::Marfa, -3, 10)};
        totaluri(d);
        d.incarcat.id = idFactura;
        // The lots the invoice consumed are read from the database, so the reversal returns the
        // goods to the lots they came from.
        d.incarcat.loturi = modStoc::getLoturiFactura(idFactura);
        d.incarcat.origine = {QStringLiteral("AB"), 5, QDate(2024, 3, 10), idFactura};
        const bool ok = modInregistrare::scrieDocument(d).stare == modInregistrare::Scriere::Scris;
        // The lock goes only once the reversal is stored; after a failed write it stays and would
        // show up in blocariRamase.
        if (ok) blocari::stergeBlocare(blocari::utilizatorCurent(), idFactura, CodOperatieBlocare::Document);
        return ok;
    }
    // The column name is spliced into the statement because a placeholder can stand for a value
    // but not for a column. Pass only literals from the tests; the id is bound.
    QVariant camp(int id, const char* coloana) {
        return bd::scalar(QStringLiteral("select %1 from facturi where id=?").arg(QLatin1String(coloana)), {id});
    }
    // Builds the row the list would hand to a command, from what the database holds at the moment
    // of the call. A row read before an update is therefore stale, and an id that does not exist
    // gives an empty Rand, the same as no selection.
    Rand rand(int id) {
        Rand r;
        bd::Interogare q(
            QStringLiteral("select serie,numar,data,tip,totalvaloare+totaltva as t from facturi where id=?"), {id});
        if (!q.next()) return r;
        r.id = id;
        r.serie = q.text(QStringLiteral("serie"));
        // The number is text in a row because a template shows "periodic" in its place; the tests
        // overwrite this field to get such a row.
        r.numar = QString::number(q.intreg(QStringLiteral("numar")));
        // Read by position: index 2 is the third selected column, data, so reordering the select
        // would break it.
        r.data = q.valoare(2).toDate().toString(QStringLiteral("dd/MM/yyyy"));
        r.tip = int(q.intreg(QStringLiteral("tip")));
        r.totalPlata = q.numar(QStringLiteral("t"));
        return r;
    }
    // Counts the locks of all users, not just the current one, so 0 means that nobody holds
    // anything.
    static int blocariRamase() { return randuri::numara(QStringLiteral("select count(*) from blocari")); }
    // Loads the list in full before selecting, so the document is found even if it would not be
    // among the first rows fetched. A failed ASSERT here leaves only this helper; the calling test
    // goes on.
    void alege(frmFacturi& f, int id) {
        f.incarcaFacturi();
        f.incarcaTot();
        f.selecteazaFacturaInGrid(id);
        ASSERT_EQ(f.idCurent(), id);
    }
    // A block of rows from the row of `primul` (current) to the row of `ultimul`.
    void alegeBloc(frmFacturi& f, int primul, int ultimul) {
        f.incarcaFacturi();
        f.incarcaTot();
        // randDocument gives -1 for a document that is not in the list, which the two assertions
        // catch before the index is used.
        const int a = f.model().randDocument(primul), b = f.model().randDocument(ultimul);
        ASSERT_GE(a, 0);
        ASSERT_GE(b, 0);
        auto* s = f.grdFacturi->selectionModel();
        // The order matters: setCurrentIndex clears the old selection and fixes the current row,
        // then select adds the range without moving the current row. Swapped, the clearing would
        // leave a single row selected.
        s->setCurrentIndex(f.model().index(a, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // A QItemSelection runs from its top row to its bottom row, while `primul` may lie below
        // `ultimul`, hence the min and max.
        s->select(QItemSelection(f.model().index(std::min(a, b), 0), f.model().index(std::max(a, b), 0)),
                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    EditorFals editor;
};

// Each case pairs a command and a row with the exact text expected. Several rows break more than
// one rule on purpose, so the text that comes back also fixes the order in which the rules are
// checked.
TEST_F(ComenziTest, RefuzurileInOrdineCuTextelelor) {
    const int facturaAvize = inregistreazaDocument(0, 7, {montaj()});
    const int aviz = inregistreazaDocument(2, 2, {montaj()});
    // This one link serves two cases: the note counts as already billed, and the invoice it points
    // to counts as generated from notes.
    bd::executa(QStringLiteral("update facturi set avizfacturat=? where id=?"), {facturaAvize, aviz});
    const int avizNir = inregistreazaDocument(2, 1, {montaj()});
    bd::executa(QStringLiteral("insert into nir(id,idfactura) values(1,?)"), {avizNir});
    const int cuChitanta = inregistreazaDocument(0, 8, {montaj()});
    const int idCh = int(bd::insereaza(QStringLiteral("insert into chitante(numar,data,idfurnizor,serie) "
                                                      "values(3,'2024-03-10',?,'CH') returning id"),
                                       {firma}));
    bd::executa(QStringLiteral("insert into chitantefacturi(idfactura,idchitanta) values(?,?)"), {cuChitanta, idCh});
    const int incasata = inregistreazaDocument(0, 9, {montaj()});
    // A partial amount is enough: 10 collected out of a total of 119 already blocks cancelling,
    // modifying, deleting and reversing.
    bd::executa(QStringLiteral("update facturi set incasat=10 where id=?"), {incasata});
    const int anulata = inregistreazaDocument(0, 10, {montaj()});
    bd::executa(QStringLiteral("update facturi set anulat=1 where id=?"), {anulata});
    const int storno = inregistreazaDocument(0, 11, {montaj()});
    // Made to look like a cancelled reversal: it has an origin number, a negative value and the
    // cancelled mark. Cancelling is not tried on it, only registering it again.
    bd::executa(QStringLiteral("update facturi set nrprovenienta=1, totalvaloare=-100, anulat=1 where id=?"), {storno});
    // The template row is built over the invoice generated from notes, so the expected "periodica"
    // text shows that the template rule answers before the one about notes.
    Rand model = rand(facturaAvize);
    model.numar = QStringLiteral("periodic");
    Rand gol;
    // A row still on screen whose document is gone: all its fields are plausible but the id
    // matches nothing. The refusal has to ask for a reload (Dupa::Reincarca).
    Rand disparut = rand(incasata);
    disparut.id = 99999;

    struct Caz {
        const char* comanda;
        Rand r;
        QString text;
        // The follow-up the refusal asks of the window. It defaults to Nimic, so a case that names
        // none still asserts that none is requested.
        Dupa dupa = Dupa::Nimic;
    };
    const QList<Caz> cazuri = {
        {"anula", model, "Factura periodica este un model, nu se poate anula!"},
        {"inregistra", model, "Factura periodica este un model, nu se poate inregistra!"},
        {"anula", gol, "Trebuie sa selectati o factura/un aviz din tabel pentru a anula"},
        {"anula", disparut, "Documentul selectat nu mai exista in baza de date", Dupa::Reincarca},
        {"anula", rand(avizNir),
         "Avizul cu seria ABA nr. 1 a fost folosit pentru generarea unui NIR! Nu se poate anula!"},
        {"anula", rand(aviz),
         "Avizul cu seria ABA nr. 2 a fost folosit pentru generarea unei facturi! Nu se poate "
         "anula!"},
        {"anula", rand(facturaAvize), "Factura cu seria AB nr. 7 a fost generata din avize! Nu se poate anula!"},
        {"anula", rand(cuChitanta),
         "Factura/avizul cu seria AB nr. 8 din 10/03/2024 are atasata chitanta seria CH nr.3\r Nu se poate anula "
         "factura!"},
        {"anula", rand(incasata),
         "Factura cu seria AB nr. 9 din 10/03/2024 a fost incasata (total sau partial) sau a fost stornata! Nu se "
         "poate anula factura!"},
        {"inregistra", rand(storno), "Nu se poate reinregistra o factura storno anulata!"},
        {"modifica", gol, "Trebuie sa selectati o factura din tabel pentru a o modifica"},
        {"modifica", disparut, "Documentul selectat nu mai exista in baza de date", Dupa::Reincarca},
        {"modifica", rand(anulata), "Documentul a fost anulat! Nu se poate modifica!", Dupa::ToateStarile},
        {"modifica", rand(cuChitanta),
         "Factura cu seria AB nr. 8 din 10/03/2024 are atasata chitanta seria CH nr.3\r Nu se poate modifica "
         "factura!"},
        {"modifica", rand(incasata),
         "Factura cu seria AB nr. 9 din 10/03/2024 a fost incasata (total sau partial) sau a fost stornata! Nu se "
         "poate modifica factura!"},
        {"modifica", rand(avizNir),
         "Avizul cu seria ABA nr. 1 a fost folosit pentru generarea unui NIR! Nu se poate modifica!"},
        {"modifica", rand(aviz),
         "Avizul cu seria ABA nr. 2 a fost folosit pentru generarea unei facturi! Nu se poate modifica!"},
        {"modifica", rand(facturaAvize), "Factura cu seria AB nr. 7 a fost generata din avize! Nu se poate modifica!"},
        {"sterge", gol, "Trebuie sa selectati o factura din tabel pentru a o sterge"},
        {"sterge", rand(cuChitanta),
         "Factura cu seria AB nr. 8 din 10/03/2024 are atasata chitanta seria CH nr.3\r Nu se poate sterge factura!"},
        {"sterge", rand(incasata),
         "Factura cu seria AB nr. 9 din 10/03/2024 a fost incasata (total sau partial) sau a fost stornata! Nu se "
         "poate sterge factura!"},
        {"sterge", rand(avizNir),
         "Avizul cu seria ABA nr. 1 a fost folosit pentru generarea unui NIR! Nu se poate sterge!"},
        {"sterge", rand(aviz),
         "Avizul cu seria ABA nr. 2 a fost folosit pentru generarea unei facturi! Nu se poate sterge!"},
        {"storna", gol, "Trebuie sa selectati o factura din tabel pentru a o storna"},
        {"storna", rand(anulata), "Documentul a fost anulat! Nu se poate storna!", Dupa::ToateStarile},
        {"storna", rand(aviz), "Nu se poate storna un aviz!"},
        {"storna",
         [&] {
             // The row is of a partly collected invoice with its total set to 0, so two rules
             // apply; the text about the value must win over the one about collection.
             Rand r = rand(incasata);
             r.totalPlata = 0;
             return r;
         }(),
         "Nu se poate storna o factura cu valoare negativa sau zero"},
        {"storna", model, "Factura periodica este un model, nu se poate storna!"},
        {"storna", rand(incasata),
         "Factura cu seria AB nr. 9 din 10/03/2024 a fost incasata (total sau partial) sau a fost stornata! Nu se "
         "poate storna factura!"},
        {"transforma", rand(incasata), "Trebuie sa selectati o factura proforma din tabel pentru a o transforma"},
    };
    for (const Caz& c : cazuri) {
        const QString comanda = QString::fromLatin1(c.comanda);
        std::optional<Refuz> r;
        // The flag of verificaAnulare picks the direction: true checks a cancellation, false a new
        // registration. Modify and delete have their checks split in two steps, and the second is
        // consulted only if the first lets the row through, the same order as in a real command.
        if (comanda == "anula" || comanda == "inregistra")
            r = verificaAnulare(c.r, comanda == "anula");
        else if (comanda == "modifica")
            r = verificaModificare(c.r) ? verificaModificare(c.r) : verificaModificareDupaBlocare(c.r);
        else if (comanda == "sterge")
            r = verificaStergereInceput(c.r) ? verificaStergereInceput(c.r) : verificaStergere(c.r);
        else if (comanda == "storna")
            r = verificaStornare(c.r);
        else
            r = verificaTransformare(c.r);
        // Has to be an ASSERT: the next lines dereference the optional, which is empty if the
        // command was allowed.
        ASSERT_TRUE(r) << c.comanda << " " << c.text.toStdString();
        EXPECT_EQ(r->mesaj, c.text) << c.comanda;
        EXPECT_EQ(r->dupa, c.dupa) << c.text.toStdString();
    }
    // Checking alone must not leave a lock behind, whatever the outcome.
    EXPECT_EQ(blocariRamase(), 0);

    // the window: a cancelled document's refusal puts the state filter back to "Toate"
    frmFacturi f;
    // The filter has to start on a state other than "Toate" that still lists the cancelled
    // document, otherwise alege would fail or the later check of the filter would prove nothing.
    f.cmbStareDoc->setCurrentIndex(1);
    alege(f, anulata);
    f.cmdModificare_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Documentul a fost anulat! Nu se poate modifica!");
    EXPECT_EQ(f.cmbStareDoc->currentText(), "Toate");
    EXPECT_TRUE(editor.incarcate.isEmpty());
}

// Follows one invoice through cancel, a refused registration, a successful one and a failed
// cancel, with the stock checked after each step: 17, 20, 1, 20, 17 and 17 again.
TEST_F(ComenziTest, AnulareaSiReinregistrareaMutaStoculIntr_oTranzactie) {
    const int id = inregistreazaDocument(0, 5, {suruburi(3), montaj()});
    ASSERT_EQ(stoc(surub, gestiune), 17);
    frmFacturi f;
    alege(f, id);
    EXPECT_EQ(f.cmdAnuleaza->text(), "Anuleaza");

    // The answer is queued before the click because the question is asked, and answered, inside
    // the command.
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdAnuleaza_Click();
    EXPECT_EQ(raspunsuri->afisate.last().text,
              "Confirmati anularea facturii/avizului cu seria AB nr 5 din 10/03/2024?");
    EXPECT_EQ(camp(id, "anulat").toInt(), 1);
    EXPECT_EQ(stoc(surub, gestiune), 20) << "the lots went back";
    // The command reloads the list yet keeps the document selected, which is what lets the same
    // button go on to register it again below.
    EXPECT_EQ(f.idCurent(), id);
    EXPECT_EQ(f.cmdAnuleaza->text(), "Inregistreaza");
    EXPECT_EQ(blocariRamase(), 0);

    // registered again while another sale took the stock: refused, nothing changes
    const int alta = inregistreazaDocument(0, 6, {suruburi(19)});
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdAnuleaza_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Cantitate stoc insuficienta pentru produsul Surub!");
    EXPECT_EQ(camp(id, "anulat").toInt(), 1);
    EXPECT_EQ(stoc(surub, gestiune), 1);

    // Calls the function directly, so no question is asked, and gives the 19 screws back: 1 + 19 =
    // 20.
    anuleaza(rand(alta), true);
    ASSERT_EQ(stoc(surub, gestiune), 20);
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdAnuleaza_Click();
    EXPECT_EQ(camp(id, "anulat").toInt(), 0);
    EXPECT_EQ(stoc(surub, gestiune), 17) << "the lots went out again";
    EXPECT_EQ(f.cmdAnuleaza->text(), "Anuleaza");

    // a failure after the stock step leaves everything as it was
    bd::executa(QStringLiteral("create exception e_injectat 'injectat'"));
    // The trigger fails the update that marks the invoice cancelled. Since the lots are returned
    // before that, the stock would read 20 if the two steps were not in one transaction; it must
    // stay at 17.
    bd::executa(
        QStringLiteral("create trigger t_injectat for facturi before update as begin "
                       "if (new.anulat = 1) then exception e_injectat; end"));
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdAnuleaza_Click();
    EXPECT_TRUE(raspunsuri->aAfisat("injectat"));
    EXPECT_EQ(camp(id, "anulat").toInt(), 0);
    EXPECT_EQ(stoc(surub, gestiune), 17);
    EXPECT_EQ(blocariRamase(), 0);
}

TEST_F(ComenziTest, AnulareaUneiProformeSiAUnuiStorno) {
    const int proforma = inregistreazaDocument(1, 5, {suruburi(3)});
    ASSERT_EQ(stoc(surub, gestiune), 20);
    // An empty result means that there is no refusal, so the cancellation may go ahead.
    ASSERT_FALSE(verificaAnulare(rand(proforma), true));
    anuleaza(rand(proforma), true);
    EXPECT_EQ(stoc(surub, gestiune), 20) << "a proforma moves no stock";

    // a reversal cancelled gives its invoice's collected amount back; registering it again is refused
    const int id = inregistreazaDocument(0, 5, {suruburi(3)});
    // Here storneazaIntegral is called without the editor, so the counter is not raised and the
    // reversal gets number 90.
    editor.inregistrari = 0;
    ASSERT_TRUE(storneazaIntegral(id));
    // The reversal is found by its link to the invoice, as the helper reports only success or
    // failure.
    const int storno = bd::scalar(QStringLiteral("select id from facturi where idprovenienta=?"), {id}).toInt();
    // The reversal counts as an amount collected on its invoice: 3 x 10 = 30, with tax 35.7.
    // Cancelling the reversal must bring this back to 0.
    ASSERT_DOUBLE_EQ(camp(id, "incasat").toDouble(), 35.7);
    ASSERT_FALSE(verificaAnulare(rand(storno), true));
    anuleaza(rand(storno), true);
    EXPECT_DOUBLE_EQ(camp(id, "incasat").toDouble(), 0);
    EXPECT_EQ(verificaAnulare(rand(storno), false)->mesaj, "Nu se poate reinregistra o factura storno anulata!");
}

// An invoice whose only reversal is of value 0 (its amount collected left at 0) is reversed all the same: the list's
// cancel and delete refuse it before their question and again inside their own transaction, and its lots are not
// given back a second time.
TEST_F(ComenziTest, FacturaStornataCuValoare0NuSeAnuleazaSiNuSeSterge) {
    // Two screws at price 0: the goods leave the stock, 20 to 18, but the invoice has no value, so
    // its reversal has nothing to add to the amount collected.
    const int id = inregistreazaDocument(0, 5, {linie(QStringLiteral("Surub"), surub, CodTipProdus::Marfa, 2, 0)});
    ASSERT_EQ(stoc(surub, gestiune), 18);
    // Composed by hand because storneazaIntegral is fixed on three screws at price 10, while this
    // reversal needs -2 at price 0.
    compus::DocumentCompus d = factura(0);
    d.mod = compus::Mod::Stornare;
    d.automat = true;
    d.numar = 90;
    d.data = ceas::azi();
    d.scadenta = d.data;
    d.linii = {linie(QStringLiteral("Surub"), surub, CodTipProdus::Marfa, -2, 0)};
    totaluri(d);
    d.incarcat.id = id;
    d.incarcat.loturi = modStoc::getLoturiFactura(id);
    d.incarcat.origine = {QStringLiteral("AB"), 5, QDate(2024, 3, 10), id};
    ASSERT_EQ(modInregistrare::scrieDocument(d).stare, modInregistrare::Scriere::Scris);
    // The baseline for the rest of the test: the reversal has returned the 2 screws. A cancel or
    // delete that returned them again would show 22.
    ASSERT_EQ(stoc(surub, gestiune), 20);
    ASSERT_DOUBLE_EQ(camp(id, "incasat").toDouble(), 0) << "a reversal of value 0 leaves the amount collected";
    const QString refuz = QStringLiteral(
        "Factura cu seria AB nr. 5 din 10/03/2024 a fost incasata (total sau partial) sau a fost stornata! Nu se "
        "poate %1 factura!");
    // Run after the attempts to cancel or delete, to prove that a refusal left the document, its
    // mark, the stock and the locks untouched.
    const auto neschimbata = [&] {
        EXPECT_TRUE(existaDocument(id));
        EXPECT_EQ(camp(id, "anulat").toInt(), 0);
        EXPECT_EQ(stoc(surub, gestiune), 20) << "the lots went back once, with the reversal";
        EXPECT_EQ(blocariRamase(), 0);
    };

    // the checks before the question, and the units of work on the row they hold
    const auto inainte = verificaAnulare(rand(id), true);
    // An allowed command gives an empty optional; comparing it as an empty string makes the test
    // fail with a readable difference instead of dereferencing nothing.
    EXPECT_EQ(inainte ? inainte->mesaj : QString(), refuz.arg(QStringLiteral("anula")));
    const auto inainteStergere = verificaStergere(rand(id));
    EXPECT_EQ(inainteStergere ? inainteStergere->mesaj : QString(), refuz.arg(QStringLiteral("sterge")));
    // Called without heeding the refusal above, as happens when the document changes between the
    // check and the write: the transaction has to refuse by itself.
    const auto anulare = anuleaza(rand(id), true);
    EXPECT_EQ(anulare ? anulare->mesaj : QString(), refuz.arg(QStringLiteral("anula")));
    neschimbata();
    const auto stergere = sterge(rand(id));
    EXPECT_EQ(stergere ? stergere->mesaj : QString(), refuz.arg(QStringLiteral("sterge")));
    neschimbata();

    // through the window
    frmFacturi f;
    alege(f, id);
    // No answer is queued, because the refusal comes in place of the question.
    f.cmdAnuleaza_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), refuz.arg(QStringLiteral("anula")));
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdSterge_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), refuz.arg(QStringLiteral("sterge")));
    neschimbata();
}

TEST_F(ComenziTest, ModificareaRefuzataNuLasaBlocareIarCeaAcceptataPredaEditorului) {
    const int id = inregistreazaDocument(0, 5, {suruburi(3)});
    const int incasata = inregistreazaDocument(0, 6, {montaj()});
    // The amount collected causes the refusal. The import id is a witness: a refused modification
    // must leave it as it was, and it is read back below as 77.
    bd::executa(QStringLiteral("update facturi set incasat=1, idimport=77 where id=?"), {incasata});
    frmFacturi f;
    alege(f, incasata);
    f.cmdModificare_Click();
    EXPECT_TRUE(editor.incarcate.isEmpty());
    EXPECT_EQ(blocariRamase(), 0);
    EXPECT_EQ(camp(incasata, "idimport").toInt(), 77);

    alege(f, id);
    f.cmdModificare_Click();
    ASSERT_EQ(editor.incarcate.size(), 1);
    // The false says that the document was handed over for plain modification, not as a reversal.
    EXPECT_EQ(editor.incarcate[0], qMakePair(id, false));
    EXPECT_FALSE(editor.automatLaIncarcare);
    EXPECT_EQ(f.result(), QDialog::Accepted) << "the list closes";
    EXPECT_EQ(blocariRamase(), 1) << "the editor holds the lock";

    // the change-protection lock set since the list opened
    bd::executa(QStringLiteral("insert into restrictii(id,parola,activ,modificare,stergere) values(1,'x',1,1,0)"));
    // The invoice is otherwise modifiable, as the accepted modification above showed, so the new
    // text can only come from the restriction row.
    EXPECT_EQ(verificaModificare(rand(id))->mesaj,
              "Modificarea datelor este protejata prin parola. Nu aveti dreptul sa modificati documentul!");
}

// Each series numbers on its own: the delete's question names the document by its series, so BET 1 and ALF 1 read
// apart; a document without a series is named by its number alone.
TEST_F(ComenziTest, IntrebareaStergeriiNumesteSeria) {
    const struct {
        const char* serie;
        int tip;
        const char* intrebare;
    } cazuri[] = {
        {"BET", 0, "Confirmati stergerea definitiva a facturii cu seria BET nr 1 din 10/03/2024?"},
        {"ALF", 0, "Confirmati stergerea definitiva a facturii cu seria ALF nr 1 din 10/03/2024?"},
        {"ALF", 2, "Confirmati stergerea definitiva a avizului cu seria ALF nr 1 din 10/03/2024?"},
        {"", 0, "Confirmati stergerea definitiva a facturii nr 1 din 10/03/2024?"},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.intrebare);
        const int id = inregistreazaDocument(c.tip, 1, {montaj()});
        // moved out of the fixture's series, whose number 1 the next case takes again
        bd::executa(QStringLiteral("update facturi set serie=? where id=?"), {QString::fromLatin1(c.serie), id});
        // The row is read after the series was changed, so the question is built from the stored
        // series and not from the fixture's.
        EXPECT_EQ(intrebareStergere(rand(id)), QString::fromLatin1(c.intrebare));
    }
}

// For a block, the command asks about the documents one at a time and deletes each before asking
// about the next, so a No keeps what is already done and leaves the rest.
TEST_F(ComenziTest, StergereaBloculuiCuNuLaAlDoilea) {
    const int a = inregistreazaDocument(0, 5, {suruburi(3)});
    const int b = inregistreazaDocument(0, 6, {suruburi(2)});
    const int c = inregistreazaDocument(0, 7, {montaj()});
    ASSERT_EQ(stoc(surub, gestiune), 15);
    frmFacturi f;
    alegeBloc(f, c, a);  // newest first: c, b, a
    // Answers are used in order: Yes deletes c, No spares b, and a is never asked about.
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::No);
    f.cmdSterge_Click();
    EXPECT_EQ(raspunsuri->afisate[0].text,
              "Confirmati stergerea definitiva a facturii cu seria AB nr 7 din 10/03/2024?");
    EXPECT_EQ(raspunsuri->afisate.size(), 2) << "No stops the command";
    EXPECT_FALSE(existaDocument(c));
    EXPECT_TRUE(existaDocument(b));
    EXPECT_TRUE(existaDocument(a));
    // Still 20 - 3 - 2 = 15: the deleted document held only a service, so it had no goods to
    // return.
    EXPECT_EQ(stoc(surub, gestiune), 15);
    EXPECT_EQ(f.model().randDocument(c), -1) << "the list reloaded";
    EXPECT_EQ(blocariRamase(), 0);

    raspunsuri->raspuns(mesaje::Yes);
    alege(f, b);
    f.cmdSterge_Click();
    EXPECT_FALSE(existaDocument(b));
    EXPECT_EQ(stoc(surub, gestiune), 17) << "its lots went back";
}

// The document's row held by another transaction (another desk's, or a lost link the desk cannot end): the delete
// waits a bounded time with the wait shown, is cut with one box naming the cause, deletes nothing and gives no stock
// back; sent again once the other has ended, it goes through once.
TEST_F(ComenziTest, StergereaPeRandulTinutAsteaptaLimitatSiSeReia) {
    const int vechi = bd::secundeAsteptareScriere;
    // The limit is a global shared with the other tests. It is shortened so that the cut comes
    // quickly, and the guard below puts it back even if an assertion ends the test early.
    bd::secundeAsteptareScriere = 2;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    const int id = inregistreazaDocument(0, 5, {suruburi(3)});
    const double inainte = stoc(surub, gestiune);
    // Declared before `alta` on purpose: locals are destroyed in reverse order, so the handle is
    // gone by the time the guard closes the connection. Qt expects no live handles when a
    // connection is removed.
    const auto inchide = qScopeGuard([] { bd::inchideConexiuneNoua(QStringLiteral("altaStatie")); });
    QSqlDatabase alta = bd::conexiuneNoua(QStringLiteral("altaStatie"));
    ASSERT_TRUE(alta.transaction());
    // Sets the column to its own value: nothing changes, but the uncommitted update holds the row
    // against writes from other transactions until the rollback.
    bd::executa(alta, "update facturi set anulat=anulat where id=?", {id});
    frmFacturi f;
    alege(f, id);
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdSterge_Click();
    // the question, then the cut
    ASSERT_TRUE(taiereaSpusa(*raspunsuri, scriere::EroareDateOcupate().descriere, 2));
    EXPECT_TRUE(existaDocument(id));
    EXPECT_EQ(stoc(surub, gestiune), inainte);
    EXPECT_EQ(blocariRamase(), 0);

    ASSERT_TRUE(alta.rollback());
    // Emptied so that the counts below speak of the second attempt alone.
    raspunsuri->afisate.clear();
    raspunsuri->asteptari.clear();
    alege(f, id);
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdSterge_Click();
    EXPECT_TRUE(raspunsuri->asteptari.isEmpty());
    EXPECT_EQ(raspunsuri->afisate.size(), 1) << "the question alone: " << raspunsuri->ultimulText().toStdString();
    EXPECT_FALSE(existaDocument(id));
    // From 17 to 20. Had the cut attempt also returned the lots, this would read 23.
    EXPECT_EQ(stoc(surub, gestiune), inainte + 3) << "its lots went back once";
}

TEST_F(ComenziTest, StergereaFacturiiDinAvizeSiAModelului) {
    const int aviz = inregistreazaDocument(2, 1, {suruburi(1)});
    // This local hides the fixture's factura() helper for the rest of the test.
    const int factura = inregistreazaDocument(0, 5, {montaj()});
    bd::executa(QStringLiteral("update facturi set avizfacturat=? where id=?"), {factura, aviz});
    // 19, since the note took one screw. Deleting the invoice billed from it must not return that
    // screw: the goods left with the note.
    const double inainte = stoc(surub, gestiune);
    sterge(rand(factura));
    EXPECT_EQ(camp(aviz, "avizfacturat").toInt(), 0) << "the note is free again";
    EXPECT_EQ(stoc(surub, gestiune), inainte);

    // a template: its schedule, suspensions and issue links go, the issued invoice stays
    const int model = inregistreazaDocument(5, 0, {montaj()});
    const int emisa = inregistreazaDocument(0, 6, {montaj()});
    // the registration wrote the template's own row
    const int idPeriodic =
        bd::scalar(QStringLiteral("select id from facturiperiodice where idfactura=?"), {model}).toInt();
    ASSERT_GT(idPeriodic, 0);
    bd::executa(QStringLiteral("insert into planificariperiodice(id,idfactura,luna,zi) "
                               "values(gen_id(gen_planificariperiodice_id,1),?,1,1)"),
                {model});
    bd::executa(QStringLiteral("insert into suspendariperiodice(id,idfactura,datainit,datafinala) "
                               "values(gen_id(gen_suspendariperiodice_id,1),?,'2024-01-01','2024-02-01')"),
                {model});
    bd::executa(QStringLiteral("insert into facturiperiodiceemise(id,idfactura,idfacturaperiodica) "
                               "values(gen_id(gen_facturiperiodiceemise_id,1),?,?)"),
                {emisa, idPeriodic});
    // The list shows "periodic" where the stored number is 0; the question must repeat what the
    // user sees.
    Rand r = rand(model);
    r.numar = QStringLiteral("periodic");
    EXPECT_EQ(intrebareStergere(r),
              "Confirmati stergerea definitiva a facturii cu seria AB nr periodic din 10/03/2024?");
    // The row comes straight from the database, with number 0 and not "periodic", so the clean-up
    // of the template's tables works without the text shown in the list.
    sterge(rand(model));
    // Whole tables are counted, which works because this test's template is the only one that put
    // rows there.
    for (const char* tabel : {"facturiperiodice", "planificariperiodice", "suspendariperiodice"})
        EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from %1").arg(QLatin1String(tabel))), 0) << tabel;
    EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from facturiperiodiceemise")), 0);
    EXPECT_TRUE(existaDocument(emisa));
}

// The first question decides whether to reverse at all, the second whether in full. A full
// reversal is loaded and registered by the editor on its own, while the list stays open.
TEST_F(ComenziTest, StornareaNuLaPrimaIntrebareSiIntegrala) {
    const int id = inregistreazaDocument(0, 5, {suruburi(3)});
    frmFacturi f;
    alege(f, id);
    ASSERT_EQ(f.cmdStornare->text(), "Storneaza");
    f.cmdStornare_Click();  // No to the question
    EXPECT_EQ(raspunsuri->ultimulText(), "Confirmati stornarea facturii cu seria AB nr. 5 din 10/03/2024?");
    EXPECT_TRUE(editor.incarcate.isEmpty());
    EXPECT_EQ(blocariRamase(), 0);

    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    f.cmdStornare_Click();
    EXPECT_EQ(raspunsuri->afisate.last().text,
              "Doriti stornarea integrala a facturii? (Apasati Nu daca doriti doar stornare partiala)");
    ASSERT_EQ(editor.incarcate.size(), 1);
    EXPECT_EQ(editor.incarcate[0], qMakePair(id, true));
    EXPECT_TRUE(editor.automatLaIncarcare);
    EXPECT_EQ(editor.inregistrari, 1);
    EXPECT_EQ(f.idCurent(), id) << "the reversed invoice stays selected";
    EXPECT_DOUBLE_EQ(camp(id, "incasat").toDouble(), 35.7);
    EXPECT_EQ(f.result(), 0) << "the list stays open";
    // The lock taken at loading is dropped by the stored reversal, so nothing remains once the
    // command ends.
    EXPECT_EQ(blocariRamase(), 0);
}

TEST_F(ComenziTest, StornareaPartialaLasaEditorulCuStornarea) {
    const int id = inregistreazaDocument(0, 5, {suruburi(3)});
    frmFacturi f;
    alege(f, id);
    // Yes to reversing, No to reversing in full: the editor gets the document but registers
    // nothing, and the list closes so that the user can finish there.
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::No);
    f.cmdStornare_Click();
    EXPECT_EQ(editor.incarcate.size(), 1);
    EXPECT_EQ(editor.inregistrari, 0);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(blocariRamase(), 1) << "the editor holds the lock";
}

TEST_F(ComenziTest, TransformareaDinListaDeDouaOri) {
    const int proforma = inregistreazaDocument(1, 5, {suruburi(3)});
    frmFacturi f;
    alege(f, proforma);
    ASSERT_EQ(f.cmdStornare->text(), "Transforma");
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdStornare_Click();
    // the question names the proforma's series and the one the invoice takes
    EXPECT_EQ(raspunsuri->afisate[0].text,
              "Confirmati transformarea facturii proforma seria ABP nr 5 din 10/03/2024 in factura seria AB?");
    // The stored type differs from the number given to the fixture: a proforma registered with 1
    // is kept as type 3, and becomes 4 once converted.
    EXPECT_EQ(camp(proforma, "tip").toInt(), 4);
    EXPECT_EQ(camp(proforma, "serie").toString(), "AB");
    EXPECT_EQ(f.idCurent(), proforma) << "the same row, now an invoice";
    EXPECT_EQ(f.cmdStornare->text(), "Storneaza");
    // The proforma had moved no stock; its 3 screws leave only now, 20 to 17.
    EXPECT_EQ(stoc(surub, gestiune), 17);
    EXPECT_EQ(blocariRamase(), 0);

    // a lock held elsewhere refuses it
    const int alta = inregistreazaDocument(1, 6, {montaj()});
    // The lock belongs to another user, so the command has to refuse and name the holder instead
    // of treating the lock as its own.
    blocari::adaugaBlocare(randuri::utilizator(QStringLiteral("maria")), alta, CodOperatieBlocare::Document);
    alege(f, alta);
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdStornare_Click();
    EXPECT_TRUE(
        raspunsuri->ultimulText().startsWith("Factura/avizul cu seria ABP nr. 6 din 10/03/2024 este in curs de "
                                             "modificare de catre utilizatorul maria!!!\r\n"));
    EXPECT_EQ(camp(alta, "tip").toInt(), 3);
    // a holder without a name (a user since deleted) is another workstation
    bd::executa(QStringLiteral("delete from utilizatori where numeutilizator='maria'"));
    raspunsuri->raspuns(mesaje::Yes);
    f.cmdStornare_Click();
    EXPECT_TRUE(
        raspunsuri->ultimulText().startsWith("Factura/avizul cu seria ABP nr. 6 din 10/03/2024 este in curs de "
                                             "modificare de catre alta statie de lucru!!!\r\n"))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(camp(alta, "tip").toInt(), 3);
}

TEST_F(ComenziTest, AvizeleBloculuiMixtSauCuClientiDiferiti) {
    const int a1 = inregistreazaDocument(2, 1, {suruburi(1)});
    const int a2 = inregistreazaDocument(2, 2, {suruburi(1)});
    const int fact = inregistreazaDocument(0, 5, {montaj()});
    const int alt = randuri::client(QStringLiteral("Client Doi"), firma);
    // The second note is moved to another client, which sets up the mixed-client block tested
    // further down.
    bd::executa(QStringLiteral("update facturi set idclient=? where id=?"), {alt, a2});
    frmFacturi f;
    // an invoice anywhere in the block is refused, whichever note is current
    for (auto [curent, capat] : {std::pair{a1, fact}, std::pair{a2, fact}}) {
        alegeBloc(f, curent, capat);
        raspunsuri->afisate.clear();
        f.cmdStornare_Click();
        EXPECT_EQ(raspunsuri->ultimulText(),
                  "Ati selectat alte tipuri de documente! Selectati doar avize pentru a genera factura!");
    }
    EXPECT_TRUE(editor.avize.isEmpty());

    alegeBloc(f, a2, a1);
    ASSERT_EQ(f.cmdStornare->text(), "Genereaza factura");
    raspunsuri->afisate.clear();
    f.cmdStornare_Click();
    // Different clients bring a warning and not a refusal: one box is shown and the notes still
    // reach the editor.
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->afisate[0].text, "Avizele au mai multi clienti! ");
    EXPECT_EQ(raspunsuri->afisate[0].titlu, "Tarvelo");
    ASSERT_EQ(editor.avize.size(), 1);
    EXPECT_EQ(editor.avize[0], QList<int>({a1, a2})) << "from the bottom of the block up";
    EXPECT_EQ(f.result(), QDialog::Accepted);

    // a note already billed names itself, with the second line
    bd::executa(QStringLiteral("update facturi set avizfacturat=? where id=?"), {fact, a1});
    QList<int> ids;
    bool dif = false;
    EXPECT_EQ(verificaAvize({rand(a1)}, ids, dif)->mesaj,
              "Avizul seria ABA, nr. 1 a fost folosit pentru generarea unei facturi!\r\nUn aviz nu poate fi folosit "
              "pentru mai multe facturi!");
}

// A delivery note open for modification on another desk would be stored again by its modification, unlinked from the
// invoice: the list's "Genereaza factura" refuses it naming the holder and hands the editor nothing; the writer refuses
// an invoice of it all the same (a lock taken after the list's check), stores nothing and leaves the note unbilled.
TEST_F(ComenziTest, AvizulInModificareRefuzatDeListaSiDeScriitor) {
    const int aviz = inregistreazaDocument(2, 1, {suruburi(1)});
    // The lock is held by another user, as if the note were open on her desk.
    ASSERT_TRUE(blocari::adaugaBlocare(randuri::utilizator(QStringLiteral("ana")), aviz, CodOperatieBlocare::Document));
    const QString refuz = QStringLiteral(
        "Factura/avizul cu seria ABA nr. 1 din 10/03/2024 este in curs de modificare de catre utilizatorul ana!!!\r\n"
        "Va rugam sa asteptati pana cand utilizatorul termina de modificat factura!");
    // the locked note in a block whose current row is another note
    const int alt = inregistreazaDocument(2, 2, {suruburi(1)});
    frmFacturi f;
    alegeBloc(f, alt, aviz);
    ASSERT_EQ(f.cmdStornare->text(), "Genereaza factura");
    f.cmdStornare_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), refuz);
    EXPECT_TRUE(editor.avize.isEmpty());

    // Goes straight to the writer, past the list's check, with the note still locked; this is the
    // case of a lock that appears between the check and the write.
    compus::DocumentCompus d = factura(0);
    // A number that no other document here uses, so that counting by it shows whether anything was
    // stored.
    d.numar = 20;
    d.linii = {suruburi(1)};
    totaluri(d);
    d.incarcat.dinAvize = true;
    d.incarcat.avize = {aviz};
    const modInregistrare::Scriere s = modInregistrare::scrieDocument(d);
    // The lock is reported under the same state as a note already billed; the text in `refuz` is
    // what tells the user the real cause.
    EXPECT_EQ(s.stare, modInregistrare::Scriere::AvizFacturat);
    EXPECT_EQ(s.refuz.mesaj, refuz);
    EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from facturi where numar=20")), 0);
    EXPECT_EQ(camp(aviz, "avizfacturat").toInt(), 0);
}

// Roads across the list's commands and the editor's registration, with the invariants checked after
// every step: stock, collected amounts and edit locks.
#include <gtest/gtest.h>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <functional>
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/globale.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "doclist/frmFacturi.h"
#include "doclist/modComenziLista.h"
#include "doclist/modelListaDocumente.h"
#include "doclist/tests/fixtura_comenzi.h"
#include "doclist/tests/invarianti.h"
#include "testsupport/statie.h"
#include "ui/socluneutre.h"

using modInregistrare::Scriere;

// The documents' fixture (a firm with 20 screws in two lots and 4 nuts), today 15/06/2024, with an
// editor that loads a document under the session user's lock as the real one does and registers what
// the test types through the registration's writer.
class ScenariiTest : public ListaCuEditorTest {
protected:
    // Keeps the one document that is open in the editor and whether it was opened for reversal.
    // While `id` is above 0 this workstation holds the lock on that document; -1 means nothing is
    // open.
    struct EditorScenariu : socluri::EditorNeutru {
        // Set in the fixture's SetUp; the registration below goes through it.
        ScenariiTest* t = nullptr;
        int id = -1;
        bool storn = false;
        bool modificaFactura(int idFactura, bool s) override {
            // The lock comes first. If it is refused, `id` and `storn` stay as they were, so the
            // editor never seems to hold a document it has no lock for.
            if (!blocari::adaugaBlocare(blocari::utilizatorCurent(), idFactura, CodOperatieBlocare::Document))
                return false;
            id = idFactura;
            storn = s;
            return true;
        }
        // Only opens the document for reversal; the lines are negated and registered by
        // `inregistreazaAutomat`, which needs `id` set by this call.
        bool stornareAutomata(int idFactura) override { return modificaFactura(idFactura, true); }
        // the full reversal the list asks for: every loaded line negated
        bool inregistreazaAutomat() override {
            QList<compus::Linie> linii;
            bd::Interogare q(QStringLiteral("select produsdenumire,codprodus,cantitate,pret,tipprodus from "
                                            "facturiproduse where idfactura=? order by nrcrt"),
                             {id});
            while (q.next()) {
                const QString produs = q.text(QStringLiteral("produsdenumire"));
                // Stored lines are matched to the fixture's products by name; any other name, such
                // as that of the service, gets -1, the id `montaj` uses too.
                const int idProdus = produs == QLatin1String("Surub")     ? t->surub
                                     : produs == QLatin1String("Piulita") ? t->piulita
                                                                          : -1;
                // Only the quantity changes sign. Three screws at 10 become -3 at 10, a line worth
                // -30.
                linii << linie(produs, idProdus, int(q.intreg(QStringLiteral("tipprodus"))),
                               -q.numar(QStringLiteral("cantitate")), q.numar(QStringLiteral("pret")));
            }
            return t->inregistreazaInEditor(linii, true).stare == Scriere::Scris;
        }
        int idFactCrt() override { return id; }
        // the editor closed without registering
        void inchide() {
            // Does nothing to the locks when no document is open, so it may be called again after
            // a registration has already closed the editor.
            if (id > 0) blocari::stergeBlocare(blocari::utilizatorCurent(), id, CodOperatieBlocare::Document);
            id = -1;
        }
    };

    // Gives the base fixture this editor in place of its own.
    socluri::Editor& editorDublura() override { return editor; }
    void SetUp() override {
        // The back pointer is set before the base runs, so the editor is ready whenever the base
        // hands it on. The starting stock is recorded last, once the base has laid it in.
        editor.t = this;
        ListaCuEditorTest::SetUp();
        invarianti.retineStocul();
    }

    // What the editor registers for the document it holds: a modification keeps its series, number and
    // date; a reversal is numbered on in `serieStorno`, dated today (`automat`: the list's full reversal).
    Scriere inregistreazaInEditor(const QList<compus::Linie>& linii, bool automat = false) {
        // Copied at once, because closing the editor at the end resets its own id.
        const int id = editor.id;
        bd::Interogare q(QStringLiteral("select tip,serie,numar,data from facturi where id=?"), {id});
        EXPECT_TRUE(q.next());
        compus::DocumentCompus d = factura(0);
        d.linii = linii;
        // Has to follow the lines, from which the totals are made.
        totaluri(d);
        // What the editor would remember from loading: the stored document's id, type and lots,
        // and that it works under the lock.
        d.incarcat.id = id;
        d.incarcat.tipStocat = int(q.intreg(QStringLiteral("tip")));
        d.incarcat.loturi = modStoc::getLoturiFactura(id);
        d.incarcat.subBlocare = true;
        if (editor.storn) {
            d.mod = compus::Mod::Stornare;
            d.automat = automat;  // as the editor reads it when it registers
            d.serie = serieStorno;
            // The next number in the reversal's series. With invoices 5 and 6 in "AB" the reversal
            // gets 7; a series still empty starts at 1, thanks to the coalesce.
            d.numar =
                bd::scalar(QStringLiteral("select coalesce(max(numar),0)+1 from facturi where serie=?"), {serieStorno})
                    .toInt();
            d.data = d.scadenta = ceas::azi();
            // The reversed document's series, number, date and id; column 3 is `data` in the
            // select above. The tests find the reversal afterwards through `idprovenienta`.
            d.incarcat.origine = {q.text(QStringLiteral("serie")), qint32(q.intreg(QStringLiteral("numar"))),
                                  q.valoare(3).toDate(), id};
        } else {
            // Series, number and date are copied from the stored row, so the modified invoice
            // keeps its identity whatever `factura(0)` filled in.
            d.mod = compus::Mod::Modificare;
            d.serie = q.text(QStringLiteral("serie"));
            d.numar = qint32(q.intreg(QStringLiteral("numar")));
            d.data = q.valoare(3).toDate();
        }
        const Scriere s = modInregistrare::scrieDocument(d);
        // Only a stored document closes the editor. After a refusal, such as too little stock, it
        // stays open and locked, and the caller has to call `inchide`.
        if (s.stare == Scriere::Scris) editor.inchide();  // the registration releases the lock
        return s;
    }
    // Goods at 10 each before VAT, the price behind the amounts in the tests: one screw comes to
    // 11.90 with 19% VAT.
    compus::Linie suruburi(double n) { return linie(QStringLiteral("Surub"), surub, CodTipProdus::Marfa, n, 10); }
    compus::Linie piulite(double n) { return linie(QStringLiteral("Piulita"), piulita, CodTipProdus::Marfa, n, 2); }
    // A service has no product id and takes no stock, so it changes the amounts alone.
    compus::Linie montaj() { return linie(QStringLiteral("Montaj"), -1, CodTipProdus::Serviciu, 1, 100); }
    // Reloads the list and brings in all its rows before selecting, so that a document written
    // since the window opened can be found.
    void alege(frmFacturi& f, int id) {
        f.incarcaFacturi();
        f.incarcaTot();
        f.selecteazaFacturaInGrid(id);
        ASSERT_EQ(f.idCurent(), id);
    }
    double incasat(int id) {
        return bd::scalar(QStringLiteral("select incasat from facturi where id=?"), {id}).toDouble();
    }
    // Finds the document that names `id` as its origin; the callers accept only a result above 0
    // as found.
    int stornoAl(int id) {
        return bd::scalar(QStringLiteral("select id from facturi where idprovenienta=?"), {id}).toInt();
    }
    void raspunde(std::initializer_list<mesaje::Raspuns> r) {
        // Answers left over from an earlier command are dropped, so each box gets the answer meant
        // for it.
        raspunsuri->raspunsuri.clear();
        for (mesaje::Raspuns x : r) raspunsuri->raspuns(x);
    }

    EditorScenariu editor;
    Invarianti invarianti;
    // The series the next reversal is numbered in; a test changes it before giving the command.
    QString serieStorno = QStringLiteral("AB");
};

TEST_F(ScenariiTest, ModificareaDeDouaOriDinLista) {
    const int initial = inregistreazaDocument(0, 5, {suruburi(3), montaj()});
    ASSERT_TRUE(invarianti.verifica());

    int id = initial;
    // The first version asks for more screws and adds nuts, the second gives nearly everything
    // back, so stock has to move both ways: screws left go from 17 to 8 and then to 19, nuts from
    // 4 to 2 and back to 4.
    const QList<QList<compus::Linie>> versiuni = {{suruburi(12), piulite(2)}, {suruburi(1), montaj()}};
    for (const QList<compus::Linie>& versiune : versiuni) {
        // A new window for each pass, since the modify command closes the list as accepted and
        // leaves the document to the editor.
        frmFacturi f;
        alege(f, id);
        f.cmdModificare_Click();
        ASSERT_EQ(editor.id, id);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        const Scriere s = inregistreazaInEditor(versiune);
        ASSERT_EQ(s.stare, Scriere::Scris);
        // The next pass works on the id the writer returned, without supposing that it is the old
        // one.
        id = s.idFactura;
        EXPECT_TRUE(invarianti.verifica());
    }
    // Two modifications leave one invoice: the new version takes the place of the old one.
    EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from facturi")), 1);
    EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from facturi where serie='AB' and numar=5 and "
                                             "data='2024-03-10' and idclient is not null")),
              1);
    // Read without a condition, so lines left behind by an earlier version would show up here too.
    bd::Interogare l(QStringLiteral("select idfactura,produsdenumire,cantitate from facturiproduse order by nrcrt"));
    QStringList linii;
    while (l.next())
        linii << QStringLiteral("%1 %2 %3")
                     .arg(l.valoare(0).toInt())
                     .arg(l.text(QStringLiteral("produsdenumire")))
                     .arg(l.valoare(2).toDouble());
    EXPECT_EQ(linii, (QStringList{QStringLiteral("%1 Surub 1").arg(id), QStringLiteral("%1 Montaj 1").arg(id)}));
    // the last version's one screw: one lot
    bd::Interogare lot(QStringLiteral("select idfactura,idprodus,cantitate from facturiprodusestoc"));
    // Exactly one lot row may remain; the lots taken for the 3 and the 12 screws must be gone.
    ASSERT_TRUE(lot.next());
    EXPECT_EQ(lot.valoare(0).toInt(), id);
    EXPECT_EQ(lot.valoare(1).toInt(), surub);
    EXPECT_DOUBLE_EQ(lot.valoare(2).toDouble(), 1);
    EXPECT_FALSE(lot.next());
    EXPECT_EQ(stoc(surub, gestiune), 19);
    EXPECT_EQ(stoc(piulita, gestiune), 4);
    // Each registration released the lock that opening the document had taken.
    EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from blocari")), 0);
}

// A full reversal in another series and a partial one in the invoice's own, each cancelled from the list:
// both invoices are collected again 0 and the stock is as after the invoices alone.
TEST_F(ScenariiTest, StornareIntegralaSiPartialaApoiAnulareaFiecarei) {
    // Worth (3 x 10 + 100) x 1.19 = 154.70. Together the two invoices take 7 of the 20 screws,
    // leaving 13.
    const int a = inregistreazaDocument(0, 5, {suruburi(3), montaj()});
    const int b = inregistreazaDocument(0, 6, {suruburi(4)});
    ASSERT_TRUE(invarianti.verifica());

    serieStorno = QStringLiteral("ZZ");
    {
        frmFacturi f;
        alege(f, a);
        // The first Yes confirms the reversal, the second asks for all of it, so the list has it
        // registered at once through the editor's automatic path.
        raspunde({mesaje::Yes, mesaje::Yes});
        f.cmdStornare_Click();
    }
    const int stornoA = stornoAl(a);
    ASSERT_GT(stornoA, 0);
    EXPECT_EQ(bd::scalar(QStringLiteral("select serie from facturi where id=?"), {stornoA}).toString(), "ZZ");
    // The full reversal counts as collected on the invoice it reverses, to the last ban.
    EXPECT_DOUBLE_EQ(incasat(a), 154.7);
    // 13 left after the invoices, plus the 3 given back.
    EXPECT_EQ(stoc(surub, gestiune), 16);
    EXPECT_TRUE(invarianti.verifica());

    serieStorno = QStringLiteral("AB");
    {
        frmFacturi f;
        alege(f, b);
        // No to the second question means a partial reversal: the list closes and the test
        // registers the lines itself.
        raspunde({mesaje::Yes, mesaje::No});
        f.cmdStornare_Click();
        EXPECT_EQ(f.result(), QDialog::Accepted) << "the partial reversal goes on in the editor";
    }
    // A reversal's quantities are negative: one screw of the four comes back, worth 10 x 1.19 =
    // 11.90.
    ASSERT_EQ(inregistreazaInEditor({suruburi(-1)}).stare, Scriere::Scris);
    const int stornoB = stornoAl(b);
    ASSERT_GT(stornoB, 0);
    EXPECT_DOUBLE_EQ(incasat(b), 11.9);
    EXPECT_EQ(stoc(surub, gestiune), 17);
    EXPECT_TRUE(invarianti.verifica());

    for (const auto& [storno, factura] : {std::pair{stornoA, a}, std::pair{stornoB, b}}) {
        frmFacturi f;
        alege(f, storno);
        // The same button registers a cancelled document again, so its caption is checked first:
        // here it must still offer the cancelling.
        ASSERT_EQ(f.cmdAnuleaza->text(), "Anuleaza");
        raspunde({mesaje::Yes});
        f.cmdAnuleaza_Click();
        EXPECT_EQ(bd::scalar(QStringLiteral("select anulat from facturi where id=?"), {storno}).toInt(), 1);
        EXPECT_DOUBLE_EQ(incasat(factura), 0) << factura;
        EXPECT_TRUE(invarianti.verifica());
    }
    // 20 - 3 - 4: the 3 + 1 screws the reversals had given back are out again.
    EXPECT_EQ(stoc(surub, gestiune), 13);
}

// Every command stopped on its way leaves stock, documents, collected amounts and locks as they were.
TEST_F(ScenariiTest, ComenzileOpriteNuSchimbaNimic) {
    const int a = inregistreazaDocument(0, 5, {suruburi(3), montaj()});
    const int b = inregistreazaDocument(0, 6, {montaj()});
    modInregistrare::Incasare plata;
    plata.idFurnizor = firma;
    plata.data = QDate(2024, 3, 12);
    plata.idMoneda = bd::scalar(QStringLiteral("select idmoneda from monezi where nume='RON'")).toInt();
    plata.suma = 50;
    // Only 50 of the 119 due on b is paid, and the cases below expect that part to be enough to
    // refuse its commands.
    plata.alocari = {{b, 50}};
    plata.cuChitanta = false;
    plata.document = 2;
    plata.numarPlata = QStringLiteral("OP1");
    ASSERT_EQ(modInregistrare::scrieIncasare(plata).stare, modInregistrare::ScriereIncasare::Scris);
    // Cancelled before the invoice for 15 screws is written: with these 10 still out, only 7 would
    // be left for it.
    const int c = inregistreazaDocument(0, 7, {suruburi(10)});
    modComenziLista::Rand randC;
    randC.id = c;
    ASSERT_FALSE(modComenziLista::anuleaza(randC, true));
    inregistreazaDocument(0, 8, {suruburi(15)});  // the screws c took went to another invoice
    // A proforma takes no stock, so 20 - 3 - 15 = 2 screws remain: too few for its 5 when it is
    // converted and for c's 10 when it is registered again.
    const int p = inregistreazaDocument(1, 5, {suruburi(5)});
    ASSERT_EQ(stoc(surub, gestiune), 2);
    ASSERT_TRUE(invarianti.verifica());

    // a failure injected at the end of the list's own units of work
    bd::executa(QStringLiteral("create exception e_injectat 'esec injectat'"));
    // Fires only when `anulat` really changes and the flag is up, so the other updates of invoices
    // pass. The high position puts it after the table's lower-numbered triggers of the same kind,
    // when part of the work is done and has to be undone.
    bd::executa(
        QStringLiteral("create trigger t_injectat_anulare for facturi active before update position 99 as begin "
                       "if (new.anulat is distinct from old.anulat and rdb$get_context('USER_SESSION','ESEC')='1') "
                       "then exception e_injectat; end"));
    // The same for deleting, under the same flag.
    bd::executa(
        QStringLiteral("create trigger t_injectat_stergere for facturi active before delete position 99 as begin "
                       "if (rdb$get_context('USER_SESSION','ESEC')='1') then exception e_injectat; end"));
    // The flag lives in the connection's session context, so it outlasts the transaction that
    // fails and has to be lowered by hand after the case.
    const auto esec = [](bool da) {
        bd::scalar(QStringLiteral("select rdb$set_context('USER_SESSION','ESEC',?) from rdb$database"),
                   {da ? QStringLiteral("1") : QStringLiteral("0")});
    };
    const int maria = randuri::utilizator(QStringLiteral("maria"));
    // Locks only invoice a, which is why every locking case below is given that document.
    const auto blocheaza = [a, maria] { blocari::adaugaBlocare(maria, a, CodOperatieBlocare::Document); };
    const QString mesajBlocare = QStringLiteral("este in curs de modificare de catre utilizatorul maria");
    using Comanda = void (frmFacturi::*)();
    // Two of the buttons have a second meaning: reversal converts a proforma, and cancel registers
    // a cancelled document again. The cases on p and c rely on this.
    const Comanda anuleaza = &frmFacturi::cmdAnuleaza_Click, sterge = &frmFacturi::cmdSterge_Click,
                  modifica = &frmFacturi::cmdModificare_Click, storneaza = &frmFacturi::cmdStornare_Click;

    struct Caz {
        const char* nume;
        int id;
        Comanda comanda;
        std::initializer_list<mesaje::Raspuns> raspunsuri;
        QString mesaj;                       // a fragment of the last box shown
        std::function<void()> inainte = {};  // sets the stop up
        QList<compus::Linie> inEditor = {};  // what the editor registers after a modify
    };
    const QString incasata = QStringLiteral("a fost incasata");
    const QString lipsa = QStringLiteral("insuficient");
    // Five ways to be stopped: a collected invoice, the user's No, another user's lock, missing
    // stock and a database error. Modifying asks nothing, so its cases carry no answers. In the
    // editor case the command itself passes and the writer refuses: a wants 50 screws, while 2 are
    // free and it holds 3 itself.
    const QList<Caz> cazuri = {
        {"refuz: modifica incasata", b, modifica, {}, incasata},
        {"refuz: storneaza incasata", b, storneaza, {mesaje::Yes}, incasata},
        {"refuz: sterge incasata", b, sterge, {mesaje::Yes}, incasata},
        {"refuz: anuleaza incasata", b, anuleaza, {mesaje::Yes}, incasata},
        {"Nu: anuleaza", a, anuleaza, {mesaje::No}, QStringLiteral("Confirmati anularea")},
        {"Nu: sterge", a, sterge, {mesaje::No}, QStringLiteral("Confirmati stergerea")},
        {"Nu: storneaza", a, storneaza, {mesaje::No}, QStringLiteral("Confirmati stornarea")},
        {"Nu: transforma", p, storneaza, {mesaje::No}, QStringLiteral("Confirmati transformarea")},
        {"Nu: reinregistreaza", c, anuleaza, {mesaje::No}, QStringLiteral("Confirmati inregistrarea")},
        {"blocare: anuleaza", a, anuleaza, {mesaje::Yes}, mesajBlocare, blocheaza},
        {"blocare: sterge", a, sterge, {mesaje::Yes}, mesajBlocare, blocheaza},
        {"blocare: modifica", a, modifica, {}, mesajBlocare, blocheaza},
        {"blocare: storneaza", a, storneaza, {mesaje::Yes}, mesajBlocare, blocheaza},
        {"lipsa: reinregistreaza", c, anuleaza, {mesaje::Yes}, lipsa},
        {"lipsa: transforma", p, storneaza, {mesaje::Yes}, lipsa},
        {"lipsa: modificare in editor", a, modifica, {}, {}, {}, {suruburi(50)}},
        // a failure is told naming the command that failed
        {"esec: anuleaza",
         a,
         anuleaza,
         {mesaje::Yes},
         QStringLiteral("Eroare anulare document: "),
         [&esec] { esec(true); }},
        {"esec: sterge",
         a,
         sterge,
         {mesaje::Yes},
         QStringLiteral("Eroare stergere document: "),
         [&esec] { esec(true); }},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        // Taken before the window opens, so whatever the command or the window changes counts as a
        // difference.
        const QStringList inainte = Invarianti::instantaneu();
        frmFacturi f;
        alege(f, caz.id);
        // The obstacle comes after the row is loaded and selected, as when another user starts
        // working while the list is already open.
        if (caz.inainte) caz.inainte();
        raspunde(caz.raspunsuri);
        raspunsuri->afisate.clear();
        (f.*caz.comanda)();
        if (!caz.inEditor.isEmpty()) {
            ASSERT_EQ(editor.id, caz.id);
            // The refused registration leaves the document open, so the editor is closed by hand
            // to release the lock.
            EXPECT_EQ(inregistreazaInEditor(caz.inEditor).stare, Scriere::StocInsuficient);
            editor.inchide();
        }
        if (!caz.mesaj.isEmpty()) {
            EXPECT_TRUE(raspunsuri->aAfisat(caz.mesaj)) << raspunsuri->ultimulText().toStdString();
        }
        // Flag and lock are cleared after each case, also where neither was set, so the next one
        // starts without them.
        esec(false);
        blocari::stergeBlocare(maria, a, CodOperatieBlocare::Document);
        EXPECT_EQ(editor.id, -1) << "no document went to the editor";
        EXPECT_EQ(Invarianti::instantaneu(), inainte);
        EXPECT_TRUE(invarianti.verifica());
    }
}

// ---- Two workstations on the test Firebird server ----

class ScenariiRetea : public ListaRetea {
protected:
    void SetUp() override {
        ListaRetea::SetUp();
        // A skip or a fatal failure in the base returns only from the base, so it has to be asked
        // about here before the firm and the clock are touched.
        if (IsSkipped() || HasFatalFailure()) return;
        // The writer and the list work for the session's firm, which this fixture makes a VAT
        // payer.
        Sesiune::Firma f;
        f.id = firma_;
        f.platitorTva = true;
        sesiune().seteazaFirma(f);
        // A fixed time from which the locks' 31 seconds are counted; TearDown gives the real clock
        // back.
        ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    }
    void TearDown() override {
        ceas::reseteaza();
        ListaRetea::TearDown();
    }
    // An invoice of one service, through the writer on `db`: new, or a modification of `id`.
    int factura(QSqlDatabase db, int numar, double pret, int id = -1) {
        compus::DocumentCompus d;
        d.idFurnizor = firma_;
        d.firmaPlatitoare = true;
        d.idClient = client_;
        d.serie = QStringLiteral("AB");
        d.numar = numar;
        d.data = QDate(2024, 6, 1);
        d.cotaTva = 19;
        compus::Linie l;
        l.produs = QStringLiteral("Montaj");
        l.cantitate = 1;
        // With a quantity of 1 the line's value is its price; VAT is 19% of it, so a price of 100
        // gives 19.
        l.pret = l.valoare = pret;
        l.tva = pret * 0.19;
        l.cotaTva = 19;
        d.linii = {l};
        // A modification must name the stored document and its type; without an id the document is
        // new.
        if (id > 0) {
            d.mod = compus::Mod::Modificare;
            d.incarcat.id = id;
            d.incarcat.tipStocat = 1;
        }
        modInregistrare::OptiuniScriere o;
        o.cuDelegatNou = false;
        const Scriere s = modInregistrare::scrieDocument(d, o, db);
        // A plain expectation, as the fatal kind cannot be used in a function that returns a
        // value.
        EXPECT_EQ(s.stare, Scriere::Scris);
        return s.idFactura;
    }
    // Each command of the list on the row of `id`, refused with the message naming maria.
    void refuzateToate(int id, int numar) {
        const QString mesaj = QStringLiteral(
                                  "Factura/avizul cu seria AB nr. %1 din 01/06/2024 este in curs de "
                                  "modificare de catre utilizatorul maria!!!\r\nVa rugam sa asteptati "
                                  "pana cand utilizatorul termina de modificat factura!")
                                  .arg(numar);
        frmFacturi f;
        f.incarcaTot();
        for (auto comanda : {&frmFacturi::cmdAnuleaza_Click, &frmFacturi::cmdModificare_Click,
                             &frmFacturi::cmdSterge_Click, &frmFacturi::cmdStornare_Click}) {
            // Selected anew before each command, since the commands act on the current row.
            f.selecteazaFacturaInGrid(id);
            ASSERT_EQ(f.idCurent(), id);
            raspunsuri->raspunsuri.clear();
            raspunsuri->raspuns(mesaje::Yes);
            raspunsuri->afisate.clear();
            (f.*comanda)();
            EXPECT_EQ(raspunsuri->ultimulText(), mesaj);
        }
        // Read from the database, not from the window, after all four commands.
        EXPECT_EQ(bd::scalar("select anulat from facturi where id=?", {id}).toInt(), 0);
        // Counting the locks of other users and all locks must give the same number, so a refused
        // command has left none of its own behind.
        EXPECT_EQ(randuri::numara("select count(*) from blocari where idutilizator<>?", {blocari::utilizatorCurent()}),
                  randuri::numara("select count(*) from blocari"))
            << "this workstation holds no lock";
    }
    // The cancel command of this workstation passes.
    void anulareTrece(int id) {
        // A new window, so the row is read as the other workstation left it.
        frmFacturi f;
        f.incarcaTot();
        f.selecteazaFacturaInGrid(id);
        ASSERT_EQ(f.idCurent(), id);
        raspunsuri->raspunsuri.clear();
        raspunsuri->raspuns(mesaje::Yes);
        f.cmdAnuleaza_Click();
        EXPECT_EQ(bd::scalar("select anulat from facturi where id=?", {id}).toInt(), 1);
    }
};

// While the other workstation modifies a document, every command of this one is refused naming the
// holder; once its registration is stored, or 31 s after its last renewal, the command passes.
TEST_F(ScenariiRetea, ComenzileAsteaptaModificareaAlteiStatii) {
    const int maria = randuri::utilizator("maria");
    StatieSecundara statia2;
    ASSERT_TRUE(statia2.deschisa()) << statia2.eroare().toStdString();
    const int x = factura(bd::conexiune(), 7, 100);
    const int y = factura(bd::conexiune(), 8, 200);

    // x: modified and registered on the other workstation
    ASSERT_TRUE(blocari::adaugaBlocare(statia2.db(), maria, x, CodOperatieBlocare::Document));
    refuzateToate(x, 7);
    // Written through the other connection, with the price raised from 100 to 150. The id returned
    // is the one to cancel afterwards.
    const int x2 = factura(statia2.db(), 7, 150, x);
    // The `factura` helper releases no lock, so it is given up here, as an editor does after
    // registering.
    blocari::stergeBlocare(statia2.db(), maria, x, CodOperatieBlocare::Document);
    anulareTrece(x2);

    // y: held with a renewal, then left: refused until 31 s after the renewal
    ASSERT_TRUE(blocari::adaugaBlocare(statia2.db(), maria, y, CodOperatieBlocare::Document));
    ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0, 25)));
    // The same user locking the same document again renews the lock, which now counts from
    // 10:00:25.
    ASSERT_TRUE(blocari::adaugaBlocare(statia2.db(), maria, y, CodOperatieBlocare::Document));
    // 40 s after the lock was taken but 15 s after its renewal, so the commands must still be
    // refused.
    ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0, 40)));
    refuzateToate(y, 8);
    // 25 + 31 = 56: the first second at which the renewed lock no longer holds.
    ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0, 56)));
    anulareTrece(y);
    EXPECT_EQ(randuri::numara("select count(*) from blocari"), 0);
}

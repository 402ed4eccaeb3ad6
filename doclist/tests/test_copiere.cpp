/*
 * Exercises copying a stored document to ticked clients and reversing an invoice with a corrected
 * copy, both through the functions of modCopiere and through the windows and list buttons that
 * call them. The local tests store a source through the writer, change columns by direct SQL where
 * a state is hard to reach, run the command and then compare rows of facturi, its lines, lots and
 * stock. Answers to questions are queued in raspunsuri before the command, and the messages shown
 * are read back from it. The clock is fixed, so new dates and due dates can be compared exactly.
 * Two tests put another desk's commit between the statements of a copy, and the last one runs
 * copies from parallel connections on a server.
 */
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlError>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "doclist/frmCopiereSablon.h"
#include "doclist/frmCopiereStornareSablon.h"
#include "doclist/frmFacturi.h"
#include "doclist/modCopiere.h"
#include "doclist/modelListaDocumente.h"
#include "documents/modStareFacturi.h"
#include "documents/tests/fixtura_documente.h"
#include "partners/modFurnizori.h"
#include "testsupport/documenttest.h"
#include "testsupport/ferestre.h"
#include "testsupport/inregistrarealtastatie.h"
#include "testsupport/lainstructiune.h"

using modComenziLista::Dupa;
using modComenziLista::Rand;

// Copies and reversals over the documents' firm with stock, today 15/06/2024, due dates 10 days on.
class CopiereTest : public DocumenteTest {
protected:
    // The base fixture comes first because the firm, the client and the database used below are
    // its own. The clock, the payment term and the session's firm must be in place before a copy
    // runs: the expected dates and the offered series depend on them.
    void SetUp() override {
        DocumenteTest::SetUp();
        ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        // With the clock on 15/06/2024 a term of 10 days puts the due date of a new document on
        // 25/06/2024.
        ASSERT_TRUE(tabelsetari::ZileScadenta.scrieNumar(10));
        Sesiune::Firma f;
        f.id = firma;
        f.platitorTva = true;
        sesiune().seteazaFirma(f);
        client2 = randuri::client(QStringLiteral("Client Doi"), firma);
        client3 = randuri::client(QStringLiteral("Client Trei"), firma);
        // Two series are for invoices (AB and ZZ) and one each for proformas and delivery notes.
        // The windows' lists are expected to hold exactly the two invoice series, so another one
        // added here changes those counts.
        randuri::serie(firma, QStringLiteral("AB"), CodTipSerie::Facturi);
        randuri::serie(firma, QStringLiteral("ABP"), CodTipSerie::Proforme);
        randuri::serie(firma, QStringLiteral("ABA"), CodTipSerie::Avize);
        randuri::serie(firma, QStringLiteral("ZZ"), CodTipSerie::Facturi);
    }
    // The session's firm and the clock live outside the fixture object, so they are put back by
    // hand, before the base fixture takes its own part down. Left as they are, they would reach
    // the next test.
    void TearDown() override {
        sesiune().golesteFirma();
        ceas::reseteaza();
        DocumenteTest::TearDown();
    }

    // The state is checked with EXPECT because a gtest ASSERT cannot be used in a function that
    // returns a value. After a failed write the test goes on with whatever id the writer returned.
    int inregistreaza(const compus::DocumentCompus& d) {
        const auto s = modInregistrare::scrieDocument(d);
        EXPECT_EQ(s.stare, modInregistrare::Scriere::Scris);
        return s.idFactura;
    }
    // The column's name is put into the statement's text, since SQL has no parameter for a name;
    // the id is bound. Callers pass literals only.
    static QVariant camp(int id, const char* coloana) {
        return bd::scalar(QStringLiteral("select %1 from facturi where id=?").arg(QLatin1String(coloana)), {id});
    }
    static int documente() { return randuri::numara(QStringLiteral("select count(*) from facturi")); }
    static int blocari() { return randuri::numara(QStringLiteral("select count(*) from blocari")); }
    // The lines as text: name, quantity, price, VAT, rate, in order.
    static QStringList linii(int id) {
        // The order by nrcrt makes the lists of two documents comparable with one EXPECT_EQ. The
        // first line of the usual invoice reads "Surub 3 10 5.7 19": 3 pieces at 10, with 19 % of
        // 30 as VAT.
        QStringList r;
        bd::Interogare q(QStringLiteral("select produsdenumire,cantitate,pret,tva,cotatva from facturiproduse where "
                                        "idfactura=? order by nrcrt"),
                         {id});
        while (q.next())
            r << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(q.text(QStringLiteral("produsdenumire")))
                     .arg(q.numar(QStringLiteral("cantitate")))
                     .arg(q.numar(QStringLiteral("pret")))
                     .arg(q.numar(QStringLiteral("tva")))
                     .arg(q.numar(QStringLiteral("cotatva")));
        return r;
    }
    // The consumed lots as text: product, quantity, purchase and stock price.
    static QStringList loturi(int id) {
        // A document that took nothing from stock gives an empty list. A reversal gives negative
        // quantities: "-3 8 10" after the product's id means 3 pieces returned to the lot bought
        // at 8 and kept at 10.
        QStringList r;
        bd::Interogare q(QStringLiteral("select idprodus,cantitate,pretachizitie,pretstoc from facturiprodusestoc "
                                        "where idfactura=? order by id"),
                         {id});
        while (q.next())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(q.intreg(QStringLiteral("idprodus")))
                     .arg(q.numar(QStringLiteral("cantitate")))
                     .arg(q.numar(QStringLiteral("pretachizitie")))
                     .arg(q.numar(QStringLiteral("pretstoc")));
        return r;
    }
    // Takes the highest id as the newest document, so it must be called right after the write in
    // question. When that write stored nothing, it returns an older document.
    static int ultimul() { return bd::scalar(QStringLiteral("select max(id) from facturi")).toInt(); }
    // Returns the client ids kept in the items' UserRole, in the list's order.
    static QList<int> bifati(const frmCopiereSablon& f) {
        QList<int> r;
        for (int i = 0; i < f.lstClienti->count(); ++i)
            if (f.lstClienti->item(i)->checkState() == Qt::Checked)
                r << f.lstClienti->item(i)->data(Qt::UserRole).toInt();
        return r;
    }
    static void bifeazaTot(frmCopiereSablon& f) {
        for (int i = 0; i < f.lstClienti->count(); ++i) f.lstClienti->item(i)->setCheckState(Qt::Checked);
    }
    // Builds the row the list would hand to a command, from the stored document. A missing id
    // leaves the row as default-constructed, the same as no selection. The total adds the discount
    // columns to value and VAT instead of subtracting them, and the date is text, as the refusals
    // print it.
    Rand rand(int id) {
        Rand r;
        bd::Interogare q(QStringLiteral("select serie,numar,data,tip,totalvaloare+totaltva+discountvaloare+discounttva "
                                        "as t from facturi where id=?"),
                         {id});
        if (!q.next()) return r;
        r.id = id;
        r.serie = q.text(QStringLiteral("serie"));
        r.numar = QString::number(q.intreg(QStringLiteral("numar")));
        // Read by position: 2 is the third column of the select, data.
        r.data = q.valoare(2).toDate().toString(QStringLiteral("dd/MM/yyyy"));
        r.tip = int(q.intreg(QStringLiteral("tip")));
        r.totalPlata = q.numar(QStringLiteral("t"));
        return r;
    }

    int client2 = 0, client3 = 0;
    // Must stay the same day as the clock set in SetUp.
    const QDate azi{2024, 6, 15};
};

// ---- Copy to other clients

// The count the copy tells agrees with its noun as Romanian has it: one document, 2 to 19 documents (and a hundred
// and one), "de" from 20.
TEST(MesajCopiere, NumarulSiSubstantivulSeAcorda) {
    // The last two digits decide: 101 and 119 end in 01 and 19 and go without "de", while 20, 100
    // and 120 take it. Zero is a case of its own, since 100 also ends in 00 yet needs "de".
    const QList<std::pair<int, QString>> cazuri = {
        {1, "S-a copiat 1 document!"},          {0, "S-au copiat 0 documente!"},
        {2, "S-au copiat 2 documente!"},        {19, "S-au copiat 19 documente!"},
        {20, "S-au copiat 20 de documente!"},   {21, "S-au copiat 21 de documente!"},
        {100, "S-au copiat 100 de documente!"}, {101, "S-au copiat 101 documente!"},
        {119, "S-au copiat 119 documente!"},    {120, "S-au copiat 120 de documente!"},
    };
    for (const auto& [n, text] : cazuri) EXPECT_EQ(modCopiere::mesajCopiate(n), text) << n;
}

// The plain path through the window: the source's client is ticked on opening, so one click gives
// one copy. What belongs to the goods and the client is carried over, while number, dates and
// collected amount start afresh.
TEST_F(CopiereTest, ClientulSurseiEBifatSiPrimesteOCopieDeAzi) {
    const int sursa = inregistreaza(factura());
    // A collected amount on the source makes the later check for 0 mean something: a copy that
    // carried the column over would show 50.
    bd::executa(QStringLiteral("update facturi set incasat=50 where id=?"), {sursa});
    const int delegat = camp(sursa, "iddelegat").toInt();
    const double stocInainte = stoc(surub, gestiune);

    frmCopiereSablon f(sursa);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Copiere document"));
    EXPECT_EQ(bifati(f), QList<int>{client});
    // The fixture's client and the two added in SetUp.
    EXPECT_EQ(f.lstClienti->count(), 3);
    EXPECT_EQ(f.cmbSerie->currentText(), QStringLiteral("AB"));
    EXPECT_EQ(f.cmbSerie->count(), 2) << "the firm's invoice series only";
    f.cmdCopiaza_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), QStringLiteral("S-a copiat 1 document!"));
    EXPECT_EQ(f.result(), QDialog::Accepted);

    const int copie = ultimul();
    // If nothing was stored, ultimul() gives the source back and the checks below would compare it
    // with itself, so the test stops here.
    ASSERT_NE(copie, sursa);
    EXPECT_EQ(camp(copie, "tip").toInt(), 1);
    EXPECT_EQ(camp(copie, "idclient").toInt(), client);
    EXPECT_EQ(camp(copie, "serie").toString(), QStringLiteral("AB"));
    // The source has number 5 in AB, so the copy takes the next one.
    EXPECT_EQ(camp(copie, "numar").toInt(), 6);
    EXPECT_EQ(camp(copie, "data").toDate(), azi);
    EXPECT_EQ(camp(copie, "expedieredata").toDate(), azi);
    EXPECT_EQ(camp(copie, "scadenta").toDate(), azi.addDays(10));
    EXPECT_EQ(camp(copie, "incasat").toDouble(), 0) << "the source was collected, the copy is not";
    EXPECT_EQ(camp(copie, "iddelegat").toInt(), delegat) << "the same client keeps the delegate";
    EXPECT_EQ(camp(copie, "idgestiune").toInt(), gestiune);
    EXPECT_TRUE(camp(copie, "nrprovenienta").isNull());
    // Compared with the source instead of fixed values, so these checks hold when the fixture's
    // amounts change.
    for (const char* c : {"totalvaloare", "totaltva", "cotatva", "aretva", "idmoneda", "curs", "modplata"})
        EXPECT_EQ(camp(copie, c), camp(sursa, c)) << c;
    EXPECT_EQ(linii(copie), linii(sursa));
    // the same goods again, from the oldest lot that still has them
    EXPECT_EQ(loturi(copie), QStringList{QStringLiteral("%1 3 8 10").arg(surub)});
    // The source took its 3 screws before stocInainte was read; this fall of 3 is the copy's
    // alone.
    EXPECT_EQ(stoc(surub, gestiune), stocInainte - 3);
}

// Copying to a client other than the source's: the delegate belongs to the source's client and is
// replaced, and the link to an invoice is not inherited.
TEST_F(CopiereTest, AltClientPrimesteDelegatulGolAvizulNeFacturat) {
    compus::DocumentCompus a = factura(2);
    // A service line only, so no stock takes part. The totals are computed again because the lines
    // were replaced.
    a.linii = {linie(QStringLiteral("Montaj"), -1, CodTipProdus::Serviciu, 1, 100)};
    totaluri(a);
    const int aviz = inregistreaza(a);
    // The delegate marked GLOBAL is the one the copy must fall back on. The column's name is
    // quoted because GLOBAL is a keyword in Firebird.
    const int gol =
        int(bd::insereaza(QStringLiteral("insert into delegati(nume,delegati.\"GLOBAL\") values('',1) "
                                         "returning id")));
    const int facturaAvize = inregistreaza(factura());
    // The link is kept on the invoice: its avizfacturat holds the delivery note's id. The copy of
    // the note must have 0 in that column.
    bd::executa(QStringLiteral("update facturi set avizfacturat=? where id=?"), {facturaAvize, aviz});

    const modCopiere::Copie c = modCopiere::copiazaFactura(aviz, client2, QStringLiteral("ABA"));
    ASSERT_EQ(c.stare, modCopiere::Copie::Copiat);
    EXPECT_EQ(c.numar, 6);
    // The argument of factura() is not the stored type: factura(2) ends up with tip 5 here, and
    // factura(5) with tip 6 in the template test.
    EXPECT_EQ(camp(c.idFactura, "tip").toInt(), 5);
    EXPECT_EQ(camp(c.idFactura, "idclient").toInt(), client2);
    EXPECT_EQ(camp(c.idFactura, "avizfacturat").toInt(), 0);
    EXPECT_EQ(camp(c.idFactura, "iddelegat").toInt(), gol);
    EXPECT_NE(camp(c.idFactura, "iddelegat"), camp(aviz, "iddelegat"));
}

// A template's copy must bring the rows of three more tables with it: the periodic settings, the
// planning and the suspensions. It keeps number 0 instead of taking the next one of the series,
// and takes no goods.
TEST_F(CopiereTest, SablonulCuNumarZeroPlanificareSuspendariFaraStoc) {
    compus::DocumentCompus m = factura(5);
    m.numar = 0;
    // Month 3 and day 10 become one planning row, the "3|10" at the start of the string expected
    // below.
    m.planificare.luni = {3};
    m.planificare.zile = {10};
    m.planificare.dataInitiala = QDate(2024, 1, 1);
    m.planificare.zileScadenta = 7;
    m.planificare.idMonedaEmitere = 1;
    m.planificare.definita = true;
    const int sablon = inregistreaza(m);
    // The date is set by SQL to a value the test can recognise. The copy must show the same
    // 2025-03-10, so it is carried over as stored and not worked out again from the fixed day in
    // 2024.
    bd::executa(QStringLiteral("update planificariperiodice set dataurm='2025-03-10' where idfactura=?"), {sablon});
    bd::executa(QStringLiteral("insert into suspendariperiodice(id,idfactura,datainit,datafinala,explicatie) "
                               "values(gen_id(gen_suspendariperiodice_id,1),?,'2024-07-01','2024-08-31','Vara')"),
                {sablon});
    // Read after the template itself was stored, so the comparison below concerns the copy only.
    const double stocInainte = stoc(surub, gestiune);

    const modCopiere::Copie c = modCopiere::copiazaFactura(sablon, client2, QStringLiteral("AB"));
    ASSERT_EQ(c.stare, modCopiere::Copie::Copiat);
    EXPECT_EQ(camp(c.idFactura, "tip").toInt(), 6);
    EXPECT_EQ(camp(c.idFactura, "numar").toInt(), 0);
    EXPECT_EQ(stoc(surub, gestiune), stocInainte);
    EXPECT_TRUE(loturi(c.idFactura).isEmpty());
    // Joining the columns into one text lets a single comparison cover the five settings. The same
    // statement is run for the copy and for the source.
    const QString periodice = QStringLiteral(
        "select zilescadenta||'|'||datainitiala||'|'||datafinala||'|'||idmonedaemitere||'|'||tipfactura from "
        "facturiperiodice where idfactura=?");
    EXPECT_EQ(bd::scalar(periodice, {c.idFactura}), bd::scalar(periodice, {sablon}));
    EXPECT_EQ(bd::scalar(QStringLiteral("select luna||'|'||zi||'|'||dataurm from planificariperiodice where "
                                        "idfactura=?"),
                         {c.idFactura})
                  .toString(),
              QStringLiteral("3|10|2025-03-10"));
    EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from suspendariperiodice where idfactura=? and "
                                             "explicatie='Vara' and datainit='2024-07-01'"),
                              {c.idFactura}),
              1);
}

// Each copy stands or falls alone. Three clients need 3 screws each and the warehouse has 3: one
// copy takes the stock to 0, the other two are refused with a message each, and the closing
// message counts 1.
TEST_F(CopiereTest, StocPentruOCopieLaTreiClientiNumaraUna) {
    const int sursa = inregistreaza(factura());
    // The source took its goods already, so emptying the stock leaves it untouched. The lot added
    // next is exactly enough for one copy.
    bd::executa(QStringLiteral("delete from stoc where idprodus=?"), {surub});
    catalogtest::lot(surub, gestiune, 3, 8, 10, QDate(2024, 1, 5));
    const int inainte = documente();

    frmCopiereSablon f(sursa);
    bifeazaTot(f);
    f.cmdCopiaza_Click();
    QStringList texte;
    for (const auto& m : raspunsuri->afisate) texte << m.text;
    // The full list of texts is compared, so a further box or a missing one fails as well as a
    // wrong wording.
    EXPECT_EQ(texte, QStringList({QStringLiteral("Cantitate stoc insuficienta pentru produsul Surub!"),
                                  QStringLiteral("Cantitate stoc insuficienta pentru produsul Surub!"),
                                  QStringLiteral("S-a copiat 1 document!")}));
    EXPECT_EQ(f.copiate(), 1);
    EXPECT_EQ(documente(), inainte + 1);
    EXPECT_EQ(stoc(surub, gestiune), 0);
    // Two documents, the source and the one copy, with two lines each: 4 rows. A refused copy that
    // left its lines behind would raise the count.
    EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from facturiproduse")), 2 * 2)
        << "nothing of the refused copies remains";
}

// A database error on one client's copy must not end the run. The trigger fails the insert for
// client2 only; the other two copies are stored and counted, and the error is shown before the
// count.
TEST_F(CopiereTest, CopiaEsuataEsteAratataSiRulareaMergeMaiDeparte) {
    const int sursa = inregistreaza(factura());
    bd::executa(QStringLiteral("create exception e_test 'injectata'"));
    // The client's id is written into the trigger's text because a DDL statement takes no
    // parameters.
    bd::executa(QStringLiteral("create trigger t_test for facturi before insert as begin if (new.idclient = %1) then "
                               "exception e_test; end")
                    .arg(client2));
    const double stocInainte = stoc(surub, gestiune);
    frmCopiereSablon f(sursa);
    bifeazaTot(f);
    f.cmdCopiaza_Click();
    // One error and one count. The order of the two is checked by index below, so the test stops
    // if either is missing.
    ASSERT_EQ(raspunsuri->afisate.size(), 2);
    EXPECT_TRUE(raspunsuri->afisate[0].text.startsWith(QStringLiteral("Eroare la copierea documentului: ")));
    EXPECT_EQ(raspunsuri->afisate[1].text, QStringLiteral("S-au copiat 2 documente!"));
    EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from facturi where idclient=?"), {client2}), 0);
    EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from facturi where idclient=?"), {client3}), 1);
    // Two stored copies at 3 screws each.
    EXPECT_EQ(stoc(surub, gestiune), stocInainte - 6) << "the failed copy took no stock";
}

// The client a copy goes to deleted on another desk at each statement of the copy in turn (and after it): the copy is
// stored (the delete then kept out by its key), or nothing is and the box says so in the client's own words, the
// editor's, never the generic words of a key.
TEST_F(CopiereTest, ClientulStersIntreTimpEsteSpusInCuvinteleLui) {
    // With a service line and no warehouse, the delete on the other desk can meet the copy only
    // over the client, not over a stock row.
    compus::DocumentCompus d = factura();
    d.linii = {linie(QStringLiteral("Montaj"), -1, CodTipProdus::Serviciu, 1, 100)};
    totaluri(d);
    d.gestiuneActiva = false;
    d.idGestiune = -1;
    const int sursa = inregistreaza(d);
    const QString sters = QStringLiteral(
        "Clientul a fost sters intre timp de pe alt calculator! Documentul nu a fost inregistrat: alegeti alt client.");
    // Must outlive the rounds: the other desk's shorter bound is taken from it each time, in the
    // third function.
    const LimiteStatii limite;
    int idClient = 0, runda = 0;
    std::unique_ptr<frmCopiereSablon> f;
    std::optional<int> sterse;
    laFiecareInstructiune(
        [&] {
            // A new client in each round, because the last one was deleted or has a copy by now.
            // It is inserted before the window is built, which fills its list of clients on
            // construction.
            idClient = randuri::client(QStringLiteral("Client sters %1").arg(++runda), firma);
            f = std::make_unique<frmCopiereSablon>(sursa);
            // The source's own client is ticked by default and has to be cleared, otherwise a
            // second copy would add its own message and count.
            for (int i = 0; i < f->lstClienti->count(); ++i)
                f->lstClienti->item(i)->setCheckState(
                    f->lstClienti->item(i)->data(Qt::UserRole).toInt() == idClient ? Qt::Checked : Qt::Unchecked);
            // The check compares the whole list of texts, so the messages of the round before must
            // go.
            raspunsuri->afisate.clear();
            sterse.reset();
        },
        [&] { f->cmdCopiaza_Click(); },
        [&] {
            // Held for the length of this function, while the other desk may have to wait for a
            // row the copy holds.
            const auto b = limite.pentruAlta();
            try {
                // The delete has its own connection and transaction and is committed before the
                // function returns. The copy's next statement therefore meets a finished delete,
                // not a pending one.
                sterse = peAltaStatie<int>([&](QSqlDatabase db) {
                    bd::Tranzactie t(db);
                    const int n = bd::executa(db, "delete from clienti where id=?", {idClient});
                    t.commit();
                    return n;
                });
            } catch (const EroareBd&) {
                sterse = 0;  // the copy named it first
            }
        },
        [&](int, bool) {
            // The client is new in this round, so the count is 1 when the copy was stored and 0
            // when it was not. This decides which of the two allowed outcomes is checked.
            const int copii =
                randuri::numara(QStringLiteral("select count(*) from facturi where idclient=?"), {idClient});
            QStringList texte;
            for (const auto& m : raspunsuri->afisate) texte << m.text;
            if (copii == 1) {
                EXPECT_EQ(f->copiate(), 1);
                EXPECT_EQ(texte, QStringList{QStringLiteral("S-a copiat 1 document!")});
            } else {
                EXPECT_EQ(copii, 0);
                // A refused copy is right only if the client is really gone: the delete must have
                // removed exactly one row.
                EXPECT_EQ(sterse, 1);
                EXPECT_EQ(f->copiate(), 0);
                EXPECT_EQ(texte, QStringList({sters, QStringLiteral("S-au copiat 0 documente!")}));
            }
        });
}

// The two missing choices end differently. Without a series the window stays open for another try;
// without a client it closes as accepted, although nothing was copied.
TEST_F(CopiereTest, SerieNeoferitaSiNiciunClientBifat) {
    const int sursa = inregistreaza(factura());
    // QQ is not among the firm's series, so the window finds nothing to select for the source.
    bd::executa(QStringLiteral("update facturi set serie='QQ' where id=?"), {sursa});
    const int inainte = documente();
    {
        frmCopiereSablon f(sursa);
        EXPECT_EQ(f.cmbSerie->currentIndex(), -1);
        f.cmdCopiaza_Click();
        EXPECT_EQ(raspunsuri->ultimulText(), QStringLiteral("Trebuie sa selectati seria facturilor!"));
        // Rejected is also the value a dialog has before it is closed, so here it means that
        // accept() was not reached.
        EXPECT_EQ(f.result(), QDialog::Rejected) << "the window stays open";
        f.cmbSerie->setCurrentIndex(f.cmbSerie->findText(QStringLiteral("ZZ")));
        f.cmdCopiaza_Click();
        EXPECT_EQ(raspunsuri->ultimulText(), QStringLiteral("S-a copiat 1 document!"));
        EXPECT_EQ(camp(ultimul(), "serie").toString(), QStringLiteral("ZZ"));
        // ZZ has no documents yet, so numbering begins at 1 whatever the source's number.
        EXPECT_EQ(camp(ultimul(), "numar").toInt(), 1);
    }
    frmCopiereSablon f(sursa);
    // The source still has series QQ. A series is chosen here so that the click gets past that
    // check and reaches the one for clients.
    f.cmbSerie->setCurrentIndex(0);
    f.lstClienti->item(0)->setCheckState(Qt::Unchecked);
    for (int i = 0; i < f.lstClienti->count(); ++i) f.lstClienti->item(i)->setCheckState(Qt::Unchecked);
    f.cmdCopiaza_Click();
    ASSERT_FALSE(raspunsuri->afisate.isEmpty());
    EXPECT_EQ(raspunsuri->afisate.last().text, QStringLiteral("Selectati cel putin un client pentru a copia factura!"));
    EXPECT_EQ(raspunsuri->afisate.last().titlu, QStringLiteral("Tarvelo"));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    // The one document more is the copy in ZZ from the first window; the second added none.
    EXPECT_EQ(documente(), inainte + 1);
}

// Covers the type and number a copy gets. An invoice with an origin becomes a plain one, and a
// proforma is numbered from the firm's counter only in the firm's current proforma series.
TEST_F(CopiereTest, TipulSiContorulProformelorPastrate) {
    const int sursa = inregistreaza(factura());
    bd::executa(QStringLiteral("update facturi set tip=4, nrprovenienta=12, dataprovenienta='2024-02-01', "
                               "precizie=4 where id=?"),
                {sursa});
    // With two decimals 1.2345 would become 1.23. The comparison of the lines below shows that the
    // copy keeps the four decimals the source is set to.
    bd::executa(QStringLiteral("update facturiproduse set pret=1.2345 where idfactura=? and nrcrt=2"), {sursa});
    // An invoice of type 4 still takes its number from the invoices' series, so this is the kind
    // of series to offer for its copy.
    EXPECT_EQ(modCopiere::tipSerieCopie(sursa), CodTipSerie::Facturi);
    const modCopiere::Copie c = modCopiere::copiazaFactura(sursa, client, QStringLiteral("AB"));
    ASSERT_EQ(c.stare, modCopiere::Copie::Copiat);
    EXPECT_EQ(camp(c.idFactura, "tip").toInt(), CodTipAct::Factura) << "no origin: a plain invoice";
    EXPECT_EQ(linii(c.idFactura), linii(sursa)) << "the prices keep their decimals";

    // a proforma: no stock; the firm's counter moves up with the current series, never down
    randuri::serie(firma, QStringLiteral("ABX"), CodTipSerie::Proforme);
    const int proforma = inregistreaza(factura(1));
    const double stocInainte = stoc(surub, gestiune);
    // A counter far above the stored numbers tells the two sources of a number apart. In ABX the
    // copy gets 1 and the counter stays at 50; in the current series it gets 51 and the counter
    // follows to 51.
    bd::executa(QStringLiteral("update furnizori set nrmaxproforma=50 where id=?"), {firma});
    const modCopiere::Copie alta = modCopiere::copiazaFactura(proforma, client, QStringLiteral("ABX"));
    ASSERT_EQ(alta.stare, modCopiere::Copie::Copiat);
    EXPECT_EQ(alta.numar, 1);
    EXPECT_EQ(modFurnizori::nrMaxProforma(firma), 50);
    const QString serieCurenta =
        bd::scalar(QStringLiteral("select serieproforme from furnizori where id=?"), {firma}).toString();
    const modCopiere::Copie curenta = modCopiere::copiazaFactura(proforma, client, serieCurenta);
    ASSERT_EQ(curenta.stare, modCopiere::Copie::Copiat);
    EXPECT_EQ(curenta.numar, 51);
    EXPECT_EQ(modFurnizori::nrMaxProforma(firma), 51);
    EXPECT_EQ(stoc(surub, gestiune), stocInainte);

    // a document gone: nothing written, nothing shown
    const int inainte = documente();
    // An id with no document is reported by the state alone. Showing a message is left to the
    // caller, as the empty list of messages below confirms.
    EXPECT_EQ(modCopiere::copiazaFactura(99999, client, QStringLiteral("AB")).stare, modCopiere::Copie::Lipsa);
    EXPECT_EQ(documente(), inainte);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
}

// A copy has no origin: the proforma an invoice was converted from is no document of the copy's client, and
// a copy of a reversal is no second reversal of the invoice the reversal reversed.
TEST_F(CopiereTest, CopiaNuPoartaProvenientaSursei) {
    // The first of two sources with an origin. It is made by SQL, as an invoice that came from a
    // proforma; the second is a real reversal, made below.
    const int dinProforma = inregistreaza(factura());
    bd::executa(QStringLiteral("update facturi set tip=4, nrprovenienta=1, dataprovenienta='2024-02-01' where id=?"),
                {dinProforma});
    compus::DocumentCompus d = factura();
    d.numar = 6;
    // No warehouse, so neither the reversal nor its copy depends on the screws in stock.
    d.idGestiune = -1;
    d.gestiuneActiva = false;
    const int id = inregistreaza(d);
    // The answer has to be queued before the command, which asks its question while it runs.
    raspunsuri->raspuns(mesaje::Yes);
    const auto r = modCopiere::storneazaSiCopiaza(id, QStringLiteral("AB"));
    ASSERT_EQ(r.stare, modCopiere::StornareCopiere::Facut);
    ASSERT_TRUE(modFacturi::esteStorno(r.idStorno));
    // Read after the reversal, which settled the invoice. Copying the reversal must leave the
    // amount as it is; a copy taken for a second reversal could change it.
    const double incasat = camp(id, "incasat").toDouble();

    for (const int sursa : {dinProforma, r.idStorno}) {
        const modCopiere::Copie c = modCopiere::copiazaFactura(sursa, client2, QStringLiteral("AB"));
        ASSERT_EQ(c.stare, modCopiere::Copie::Copiat) << sursa;
        // The three columns are checked apart because they tie a document to its origin in two
        // ways: by number and date, and by id.
        for (const char* k : {"nrprovenienta", "dataprovenienta", "idprovenienta"})
            EXPECT_TRUE(camp(c.idFactura, k).isNull()) << sursa << " " << k;
        EXPECT_FALSE(modFacturi::esteStorno(c.idFactura)) << sursa;
    }
    EXPECT_DOUBLE_EQ(camp(id, "incasat").toDouble(), incasat);
}

// A proforma converted to an invoice and copied to another client: the copy says no origin on paper and is
// stored, listed and filtered as a plain invoice; the converted invoice stays what it was.
TEST_F(CopiereTest, CopiaFacturiiDinProformaEsteOFacturaSimpla) {
    // The conversion works on the proforma's own row: the id stays, the type and number change.
    // That is why the variable named proforma stands for an invoice from here on.
    const int proforma = inregistreaza(factura(1));
    const auto conv = modInregistrare::scrieConversieProforma(proforma, firma, QStringLiteral("AB"), azi,
                                                              [](const QString& t) { return t; });
    ASSERT_EQ(conv.stare, modInregistrare::Conversie::Transformat);
    ASSERT_EQ(camp(proforma, "tip").toInt(), CodTipAct::FacturaDinProforma);
    const QVariant nrProvenienta = camp(proforma, "nrprovenienta");
    // A precondition: unless the source has an origin, the copy's null below would prove nothing.
    ASSERT_FALSE(nrProvenienta.isNull());

    const modCopiere::Copie c = modCopiere::copiazaFactura(proforma, client2, QStringLiteral("AB"));
    ASSERT_EQ(c.stare, modCopiere::Copie::Copiat);
    EXPECT_EQ(camp(c.idFactura, "tip").toInt(), CodTipAct::Factura);
    EXPECT_TRUE(camp(c.idFactura, "nrprovenienta").isNull());
    EXPECT_EQ(c.numar, conv.numar + 1) << "numbered among the invoices";
    EXPECT_EQ(camp(proforma, "tip").toInt(), CodTipAct::FacturaDinProforma) << "the source as it was";
    EXPECT_EQ(camp(proforma, "nrprovenienta"), nrProvenienta);

    // the list: the copy among the plain invoices in the plain colour, the source in its own
    modListaDocumente::Filtru f;
    f.idFurnizor = firma;
    f.doar100 = false;
    f.tip = modListaDocumente::TipDocumente::FacturiNormale;
    // Keyed by id, so the copy and its source can be looked up whatever the list's order.
    QMap<int, modListaDocumente::RandDocument> randuri;
    for (const auto& r : modListaDocumente::toateRandurile(f)) randuri.insert(r.id, r);
    ASSERT_TRUE(randuri.contains(c.idFactura));
    ASSERT_TRUE(randuri.contains(proforma));
    EXPECT_EQ(randuri[c.idFactura].tip, CodTipAct::Factura);
    // An invalid QColor means that the row has no colour of its own.
    EXPECT_FALSE(ModelListaDocumente::marcaj(randuri[c.idFactura]).culoare.isValid()) << "a plain invoice's colour";
    EXPECT_EQ(ModelListaDocumente::marcaj(randuri[proforma]).culoare, QColor(0, 0, 0x80))
        << "\"Facturi provenite din proforma\"";
}

// Runs both checks, for copying and for reversing with a copy, over one document of each kind. The
// same document can get different answers: a proforma may be copied but not reversed, and a
// vanished one asks for a reload only from the copy's check.
TEST_F(CopiereTest, ComenzileListeiRefuzaInOrdine) {
    const int f1 = inregistreaza(factura());
    compus::DocumentCompus d = factura();
    d.numar = 6;
    const int anulata = inregistreaza(d);
    bd::executa(QStringLiteral("update facturi set anulat=1 where id=?"), {anulata});
    // A blank document: a number and a date, with no client and no lines.
    const int alb =
        documenttest::Document{.idFurnizor = firma, .numar = 7, .data = QDate(2024, 3, 10), .linii = {}}.scrie();
    d.numar = 8;
    const int storno = inregistreaza(d);
    // Makes a reversal by SQL: an origin and negative totals. The copy's check refuses it as a
    // reversal, the other one for its value.
    bd::executa(QStringLiteral("update facturi set nrprovenienta=5, dataprovenienta='2024-03-10', totalvaloare=-30, "
                               "totaltva=-5.7 where id=?"),
                {storno});
    const int utilizator = randuri::utilizator(QStringLiteral("ana"));
    d.numar = 9;
    const int blocata = inregistreaza(d);
    // The lock belongs to another user. Both checks must name that user, along with the document's
    // series, number and date.
    ASSERT_TRUE(blocari::adaugaBlocare(utilizator, blocata, CodOperatieBlocare::Document));
    d = factura(1);
    const int proforma = inregistreaza(d);
    const int bon = documenttest::Document{
        .idFurnizor = firma,
        .idClient = client,
        .serie = {},
        .numar = 3,
        .data = QDate(2024, 3, 10),
        .cod = CodTipAct::BonFiscal,
        .linii = {}}.scrie();
    // The default row stands for no selection. The other is a row still in the list whose document
    // is gone: plausible fields with an id that does not exist.
    Rand gol, disparut = rand(f1);
    disparut.id = 99999;
    const QString lock = QStringLiteral(
        "Factura/avizul cu seria AB nr. 9 din 10/03/2024 este in curs de modificare de catre "
        "utilizatorul ana!!!\r\nVa rugam sa asteptati pana cand utilizatorul termina de modificat "
        "factura!");
    // One expected answer: which check to run, on which row, the refusal's text (empty when the
    // command may go on) and what the list should do afterwards.
    struct Caz {
        bool stornare;
        Rand r;
        QString text;
        Dupa dupa = Dupa::Nimic;
    };
    const QList<Caz> cazuri = {
        {false, gol, "Trebuie sa selectati un document din tabel pentru a-l copia!"},
        {false, disparut, "Factura selectata nu mai exista in baza de date", Dupa::Reincarca},
        {false, rand(anulata), "Documentul a fost anulat! Nu se poate copia!", Dupa::ToateStarile},
        {false, rand(alb), "Documentul in alb nu se poate copia! Nu se poate copia!", Dupa::ToateStarile},
        {false, rand(storno), "Documentul este o factura storno! Nu se poate copia!"},
        {false, rand(bon), "Documentul nu se poate copia!"},
        {false, rand(blocata), lock},
        {false, rand(f1), ""},
        {false, rand(proforma), ""},
        {true, gol, "Trebuie sa selectati un document din tabel pentru a-l copia!"},
        {true, disparut, "Factura selectata nu mai exista in baza de date"},
        {true, rand(proforma), "Aceasta operatie poate fi efectuata doar pentru documente de tip factura!"},
        {true, rand(anulata), "Documentul a fost anulat! Nu se poate storna/copia!", Dupa::ToateStarile},
        {true, rand(alb), "Documentul in alb nu se poate storna/copia!", Dupa::ToateStarile},
        {true, rand(storno), "Nu se poate storna o factura cu valoare negativa sau zero"},
        {true, rand(blocata), lock},
        {true, rand(f1), ""},
    };
    for (const Caz& c : cazuri) {
        const auto x = c.stornare ? modCopiere::verificaCopiereStornare(c.r) : modCopiere::verificaCopiere(c.r);
        // No refusal is turned into an empty text, so allowed and refused rows go through the same
        // comparison.
        EXPECT_EQ(x ? x->mesaj : QString(), c.text) << c.r.id << " " << c.stornare;
        if (x) {
            EXPECT_EQ(int(x->dupa), int(c.dupa)) << c.text.toStdString();
        }
    }
}

// ---- Reversal with a corrected copy

TEST_F(CopiereTest, IncasatNenulRefuzatInainteDeIntrebare) {
    // The refusal must come before the confirmation, so that the user is not asked about something
    // that cannot be done.
    compus::DocumentCompus d = factura();
    d.idGestiune = -1;
    const int id = inregistreaza(d);
    const int inainte = documente();
    // Anything but zero counts: a single ban, a larger sum and a negative amount, which a test for
    // greater than zero would let through.
    for (const double incasat : {0.01, 119.0, -5.0}) {
        raspunsuri->afisate.clear();
        bd::executa(QStringLiteral("update facturi set incasat=? where id=?"), {incasat, id});
        // Queued although it should not be used. If the question were asked, it would be a second
        // entry in afisate and the size check below would fail.
        raspunsuri->raspuns(mesaje::Yes);
        EXPECT_EQ(modCopiere::storneazaSiCopiaza(id, QStringLiteral("AB")).stare, modCopiere::StornareCopiere::Refuzat);
        ASSERT_EQ(raspunsuri->afisate.size(), 1);
        EXPECT_EQ(raspunsuri->afisate[0].text,
                  QStringLiteral("Factura cu seria AB nr. 5 din 10/03/2024 a fost incasata (total sau partial) sau "
                                 "a fost stornata! Nu se poate storna factura!"));
        EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic);
        // The unused Yes is dropped, so that it does not answer something in the next round.
        raspunsuri->raspunsuri.clear();
    }
    EXPECT_EQ(documente(), inainte);
    // The refusal leaves no lock behind.
    EXPECT_EQ(blocari(), 0);
}

// The full result of one run without a warehouse: a reversal that mirrors the invoice and is tied
// to it, and a copy equal to the invoice and tied to nothing.
TEST_F(CopiereTest, StornoSiCopieInAceeasiSerieFaraGestiune) {
    compus::DocumentCompus d = factura();
    d.idGestiune = -1;
    d.gestiuneActiva = false;
    d.discountProcent = 10;
    const int id = inregistreaza(d);
    // A row that must follow the copy but not the reversal, checked by the two counts further
    // down.
    bd::executa(QStringLiteral("insert into facturipenalizari(id,idfactura) values(gen_id(gen_facturipenalizari_id,1),"
                               "?)"),
                {id});
    // The amount to be settled is value plus VAT with both discount columns added. It is read
    // before the command changes incasat.
    const double total = bd::scalar(QStringLiteral("select totalvaloare+totaltva+discountvaloare+discounttva from "
                                                   "facturi where id=?"),
                                    {id})
                             .toDouble();
    const double stocInainte = stoc(surub, gestiune);

    raspunsuri->raspuns(mesaje::Yes);
    const auto r = modCopiere::storneazaSiCopiaza(id, QStringLiteral("AB"));
    ASSERT_EQ(r.stare, modCopiere::StornareCopiere::Facut);
    // The question is recorded among the messages too, so a confirmed run leaves two.
    ASSERT_EQ(raspunsuri->afisate.size(), 2);
    EXPECT_EQ(raspunsuri->afisate[0].text, QStringLiteral("Confirmati stornarea facturii cu seria AB nr. 5 din "
                                                          "10/03/2024?"));
    EXPECT_EQ(raspunsuri->afisate[1].text, QStringLiteral("S-a stornat si copiat documentul!"));

    // Both are in AB after invoice number 5: the reversal gets 6 and the copy 7.
    const int s = r.idStorno, c = r.idCopie;
    EXPECT_EQ(camp(s, "numar").toInt(), 6);
    EXPECT_EQ(camp(c, "numar").toInt(), 7);
    for (int x : {s, c}) {
        EXPECT_EQ(camp(x, "data").toDate(), azi);
        EXPECT_EQ(camp(x, "scadenta").toDate(), azi.addDays(10));
        EXPECT_EQ(camp(x, "idclient").toInt(), client);
        EXPECT_TRUE(camp(x, "idgestiune").isNull());
    }
    // The four amounts are compared one by one, because a sum could hide two errors that cancel
    // out.
    for (const char* k : {"totalvaloare", "totaltva", "discountvaloare", "discounttva"}) {
        EXPECT_DOUBLE_EQ(camp(s, k).toDouble(), -camp(id, k).toDouble()) << k;
        EXPECT_DOUBLE_EQ(camp(c, k).toDouble(), camp(id, k).toDouble()) << k;
    }
    // The percentage keeps its sign. Only the amounts are negated; a negative percentage of
    // negative amounts would turn the discount positive again.
    EXPECT_DOUBLE_EQ(camp(s, "discountprocent").toDouble(), 10);
    // The minus is on the quantity and the VAT, not on the price: -3 at 10 gives -30, and 19 % of
    // that is -5.7.
    EXPECT_EQ(linii(s), QStringList({QStringLiteral("Surub -3 10 -5.7 19"), QStringLiteral("Montaj -1 100 -19 19")}));
    EXPECT_EQ(linii(c), linii(id));
    // the invoice and its reversal settle each other; the copy is open for collection
    EXPECT_DOUBLE_EQ(camp(id, "incasat").toDouble(), total);
    EXPECT_DOUBLE_EQ(camp(s, "incasat").toDouble(), -total);
    EXPECT_DOUBLE_EQ(camp(c, "incasat").toDouble(), 0);
    // The reversal is tied to the invoice by id as well as by the number and date printed on
    // paper.
    EXPECT_EQ(camp(s, "idprovenienta").toInt(), id);
    EXPECT_EQ(camp(s, "nrprovenienta").toInt(), 5);
    EXPECT_EQ(camp(s, "dataprovenienta").toDate(), QDate(2024, 3, 10));
    EXPECT_TRUE(camp(c, "nrprovenienta").isNull());
    EXPECT_TRUE(modFacturi::esteStorno(s));
    EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from facturipenalizari where idfactura=?"), {c}), 1);
    EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from facturipenalizari where idfactura=?"), {s}), 0);
    EXPECT_EQ(stoc(surub, gestiune), stocInainte);
    EXPECT_EQ(blocari(), 0) << "the lock is released when the command ends";

    // a second run stops at the collected amount
    raspunsuri->afisate.clear();
    // No answer is queued this time: the first run left the invoice's incasat at its total, and an
    // amount other than zero is refused before the question.
    EXPECT_EQ(modCopiere::storneazaSiCopiaza(id, QStringLiteral("AB")).stare, modCopiere::StornareCopiere::Refuzat);
}

// The same command with goods and another series. The chosen series is for the reversal alone,
// which opens ZZ with number 1; the copy stays in the invoice's AB and takes 6.
TEST_F(CopiereTest, StornoRedaLoturileCopiaLeIaIar) {
    const int id = inregistreaza(factura());
    const double stocInainte = stoc(surub, gestiune);
    raspunsuri->raspuns(mesaje::Yes);
    const auto r = modCopiere::storneazaSiCopiaza(id, QStringLiteral("ZZ"));
    ASSERT_EQ(r.stare, modCopiere::StornareCopiere::Facut);
    EXPECT_EQ(camp(r.idStorno, "serie").toString(), QStringLiteral("ZZ"));
    EXPECT_EQ(camp(r.idStorno, "numar").toInt(), 1);
    EXPECT_EQ(camp(r.idCopie, "serie").toString(), QStringLiteral("AB"));
    EXPECT_EQ(camp(r.idCopie, "numar").toInt(), 6);
    // The reversal gives the 3 screws back to the lot they came from, with the same purchase and
    // stock price, and the copy takes 3 from that lot. The stock ends where it began.
    EXPECT_EQ(loturi(r.idStorno), QStringList{QStringLiteral("%1 -3 8 10").arg(surub)});
    EXPECT_EQ(loturi(r.idCopie), QStringList{QStringLiteral("%1 3 8 10").arg(surub)});
    EXPECT_EQ(stoc(surub, gestiune), stocInainte);
}

// A gold invoice stored at a rate of six decimals (8.00 XAU and 21 % VAT at 590.123125: 4,720.99 and 5,712.40 lei):
// its copy, and its reversal with the corrected copy, carry that rate whole, neither today's nor one cut to four
// decimals, so the invoice and its reversal cancel to the ban in lei.
TEST_F(CopiereTest, CopiaSiStornoulPoartaCursulSurseiIntreg) {
    // The currency's rate of today is 600, away from the invoice's own: a copy that took it would
    // come to 5,808 lei.
    const int xau =
        int(bd::insereaza(QStringLiteral("insert into monezi(nume,curs) values('XAU',600) returning idmoneda")));
    // The price of 8 gives 4,720.985 lei, rounded to 4,720.99; the VAT of 1.68 gives 991.40685,
    // rounded to 991.41; together 5,712.40. With the rate cut to 590.1231 the value would round to
    // 4,720.98, one ban less.
    const int id = documenttest::Document{.idFurnizor = firma,
                                          .idClient = client,
                                          .numar = 5,
                                          .cotaTva = 21,
                                          .idMoneda = xau,
                                          .curs = 590.123125,
                                          .linii = {{.produs = QStringLiteral("Aur"), .pret = 8}}}
                       .scrie();
    // The rate is compared as text, so a lost decimal shows as a different string and no tolerance
    // for floating point is involved.
    const auto curs = [](int x) {
        return bd::scalar(QStringLiteral("select cast(curs as varchar(20)) from facturi where id=?"), {x}).toString();
    };
    // the documents' lei as the statements have them: each one's value and VAT at its rate, by the one definition
    const auto lei = [](const QList<int>& iduri) {
        // A rate that is null or 0 counts as 1, so a document without one keeps its amounts.
        const QString c = QStringLiteral("coalesce(nullif(curs, 0), 1)");
        // The statement has two places for ids. With a one-element list, value(1) returns 0, which
        // matches no document, so the same lambda serves one document or a pair.
        return bd::scalar(QStringLiteral("select sum(%1 + %2) from facturi where id in (?, ?)")
                              .arg(expresiiSql::inLei(QStringLiteral("totalvaloare + discountvaloare"), c),
                                   expresiiSql::inLei(QStringLiteral("totaltva + discounttva"), c)),
                          {iduri.value(0), iduri.value(1)})
            .toDouble();
    };
    ASSERT_EQ(curs(id), QStringLiteral("590.123125"));
    ASSERT_DOUBLE_EQ(lei({id}), 5712.40);

    const modCopiere::Copie c = modCopiere::copiazaFactura(id, client2, QStringLiteral("AB"));
    ASSERT_EQ(c.stare, modCopiere::Copie::Copiat);
    EXPECT_EQ(curs(c.idFactura), QStringLiteral("590.123125"));
    EXPECT_DOUBLE_EQ(lei({c.idFactura}), 5712.40);

    raspunsuri->raspuns(mesaje::Yes);
    const auto r = modCopiere::storneazaSiCopiaza(id, QStringLiteral("AB"));
    ASSERT_EQ(r.stare, modCopiere::StornareCopiere::Facut);
    EXPECT_EQ(curs(r.idStorno), QStringLiteral("590.123125"));
    EXPECT_EQ(curs(r.idCopie), QStringLiteral("590.123125"));
    EXPECT_DOUBLE_EQ(lei({r.idStorno}), -5712.40);
    // Compared for exact equality: the values are rounded to two decimals before they are summed,
    // so what is left over must be nothing at all.
    EXPECT_EQ(lei({id, r.idStorno}), 0) << "the invoice and its reversal cancel in lei";
}

// Three ways for the command to stop: goods missing, an error in its last statement and a lock
// held by someone else. After each one the database must look as it did before.
TEST_F(CopiereTest, LipsaEsecSauBlocareNuLasaNimic) {
    const int id = inregistreaza(factura());
    bd::executa(QStringLiteral("insert into facturipenalizari(id,idfactura) values(gen_id(gen_facturipenalizari_id,1),"
                               "?)"),
                {id});
    const int inainte = documente();
    // Run after each case. Only the current user's locks are counted, because in the last case the
    // other user's lock is there by right. The single facturipenalizari row is the one inserted
    // above.
    const auto nimic = [&](const char* caz) {
        EXPECT_EQ(documente(), inainte) << caz;
        EXPECT_DOUBLE_EQ(camp(id, "incasat").toDouble(), 0) << caz;
        EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from blocari where idutilizator=?"),
                                  {blocari::utilizatorCurent()}),
                  0)
            << caz;
        EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from facturipenalizari")), 1) << caz;
    };

    // the warehouse no longer holds the invoice's goods
    bd::executa(QStringLiteral("update stoc set cantitate=1 where idprodus=?"), {surub});
    const double stocRamas = stoc(surub, gestiune);
    raspunsuri->raspuns(mesaje::Yes);
    // The stock rows of the screws were cut to 1 piece each, while the copy needs 3. The 3 pieces
    // the reversal would give back do not count: the command is refused with the goods short in
    // the warehouse.
    EXPECT_EQ(modCopiere::storneazaSiCopiaza(id, QStringLiteral("AB")).stare, modCopiere::StornareCopiere::Refuzat);
    EXPECT_EQ(raspunsuri->ultimulText(), QStringLiteral("Cantitate stoc insuficienta pentru produsul Surub!"));
    EXPECT_EQ(stoc(surub, gestiune), stocRamas);
    nimic("lipsa");

    // the last statement of the copy fails: the reversal, the copy and the invoice's change go with it
    bd::executa(QStringLiteral("update stoc set cantitate=10 where idprodus=?"), {surub});
    bd::executa(QStringLiteral("create exception e_test 'injectata'"));
    bd::executa(
        QStringLiteral("create trigger t_test for facturipenalizari before insert as begin exception e_test; "
                       "end"));
    // Read again after the refill, since the amount from the first case no longer applies.
    const double stocPlin = stoc(surub, gestiune);
    raspunsuri->raspuns(mesaje::Yes);
    // An error of the database gives Esuat, apart from the Refuzat of a rule that was not met. The
    // caller can tell the two by the state, and the message carries the database's own text.
    EXPECT_EQ(modCopiere::storneazaSiCopiaza(id, QStringLiteral("AB")).stare, modCopiere::StornareCopiere::Esuat);
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith(QStringLiteral("Eroare la stornarea si copierea documentului: ")))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_TRUE(raspunsuri->ultimulText().contains(QStringLiteral("injectata")));
    QFile jurnal(cale(QStringLiteral("error.log")));
    ASSERT_TRUE(jurnal.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jurnal.readAll().contains("injectata")) << "the failure is logged";
    EXPECT_EQ(stoc(surub, gestiune), stocPlin);
    nimic("esec");

    // another user is modifying it
    const int ana = randuri::utilizator(QStringLiteral("ana"));
    // The lock is taken in ana's name, so to the command it is another user's.
    ASSERT_TRUE(blocari::adaugaBlocare(ana, id, CodOperatieBlocare::Document));
    raspunsuri->raspuns(mesaje::Yes);
    EXPECT_EQ(modCopiere::storneazaSiCopiaza(id, QStringLiteral("AB")).stare, modCopiere::StornareCopiere::Refuzat);
    EXPECT_TRUE(
        raspunsuri->ultimulText().contains(QStringLiteral("este in curs de modificare de catre utilizatorul "
                                                          "ana!!!")));
    nimic("blocata");
    EXPECT_EQ(blocari(), 1) << "the other user's lock stays";
}

// "Copiaza" holds its source's row from the start of its transaction: another desk's cancel of the source, committed
// before any statement of the copy, is seen (the copy refused in the list's words, nothing stored), or waits on the
// held row and is cut at its bound (the source stays registered); never a copy stored of a source cancelled before
// the copy's commit. The source has no goods: no stock row of the copy meets the cancel in its place.
TEST_F(CopiereTest, CopiaTineSursaCandAltaStatieOAnuleaza) {
    const LimiteStatii limite;
    int runda = 0, sursa = 0;
    modCopiere::Copie c;
    laFiecareInstructiune(
        [&] {
            compus::DocumentCompus d = factura();
            // The sources of the earlier rounds stay stored, so each round needs a number of its
            // own: 101, 102 and so on.
            d.numar = 100 + ++runda;
            d.linii = {linie(QStringLiteral("Montaj"), -1, CodTipProdus::Serviciu, 1, 100)};
            totaluri(d);
            sursa = inregistreaza(d);
            // Cleared so that a round cannot be judged by the state left from the one before.
            c = {};
        },
        [&] { c = modCopiere::copiazaFactura(sursa, client2, QStringLiteral("ZZ")); },
        [&] {
            const auto b = limite.pentruAlta();
            // The row is read on the default connection, before the other desk's connection starts
            // the cancel.
            const Rand r = rand(sursa);
            // The returned value is not used: whether the cancel went through is read from the
            // source's row once the round is over.
            peAltaStatie<bool>([&](QSqlDatabase db) { return !modComenziLista::anuleaza(r, true, db); });
        },
        [&](int k, bool inainte) {
            SCOPED_TRACE(k);
            const bool anulata = camp(sursa, "anulat").toInt() != 0;
            // Copies of earlier rounds also belong to client2. Those have lower ids than this
            // round's source, so the condition on id leaves only the new copy.
            const int copii = randuri::numara(QStringLiteral("select count(*) from facturi where idclient=? and id>?"),
                                              {client2, sursa});
            if (c.stare == modCopiere::Copie::Copiat) {
                // A cancel that comes after the copy has ended may succeed too. Only a cancel
                // placed before the end and found committed contradicts a stored copy.
                EXPECT_FALSE(inainte && anulata) << "a copy stored of a source cancelled before its commit";
                EXPECT_EQ(copii, 1);
            } else {
                EXPECT_EQ(c.stare, modCopiere::Copie::Anulat);
                EXPECT_TRUE(anulata);
                EXPECT_EQ(c.mesaj, QStringLiteral("Documentul a fost anulat! Nu se poate copia!"));
                EXPECT_EQ(copii, 0);
            }
        });
}

// The window fixes two of the three series: the invoice's and the copy's both show AB. Only the
// reversal's has to be chosen, and it starts empty, so that a number is not used up in a series
// nobody picked.
TEST_F(CopiereTest, FereastraStornoOferaSeriileFacturilor) {
    const int id = inregistreaza(factura());
    frmCopiereStornareSablon f(id);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Copiere / Stornare document"));
    EXPECT_EQ(f.txtSerieFOriginala->text(), QStringLiteral("AB"));
    EXPECT_FALSE(f.txtSerieFOriginala->isEnabled());
    EXPECT_EQ(f.txtSerieFCopiata->text(), QStringLiteral("AB"));
    EXPECT_EQ(f.cmbSerieFStornata->count(), 2);
    EXPECT_EQ(f.cmbSerieFStornata->currentIndex(), -1);
    const int inainte = documente();
    f.cmdCopiaza_Click();
    EXPECT_EQ(raspunsuri->ultimulText(), QStringLiteral("Trebuie sa selectati seria facturii stornate!"));
    EXPECT_EQ(f.result(), QDialog::Rejected);
    f.cmbSerieFStornata->setCurrentIndex(f.cmbSerieFStornata->findText(QStringLiteral("ZZ")));
    // Declining the confirmation writes nothing but still closes the window as accepted, unlike
    // the missing series above, which keeps it open.
    raspunsuri->raspuns(mesaje::No);
    f.cmdCopiaza_Click();
    EXPECT_EQ(f.result(), QDialog::Accepted) << "a No closes it too";
    EXPECT_EQ(documente(), inainte);
}

// ---- The list's buttons

TEST_F(CopiereTest, ButoaneleListeiDeschidFerestreleSiReselecteazaFactura) {
    const int sursa = inregistreaza(factura());
    frmFacturi f;
    // Reloads the list and makes the source the current row, which the buttons act on. It is
    // called again before the second command so that each one starts from the same state.
    const auto alege = [&] {
        f.incarcaFacturi();
        f.incarcaTot();
        f.selecteazaFacturaInGrid(sursa);
        ASSERT_EQ(f.idCurent(), sursa);
    };
    alege();
    // Has to exist before the click: the command opens a modal window and does not return until it
    // closes, so the handler must be waiting to act on it from inside.
    ferestre::SoferModal copiere([&](QWidget* w) {
        auto* c = qobject_cast<frmCopiereSablon*>(w);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->parentWidget(), &f);
        EXPECT_EQ(ferestre::legendeTaiate(c), QStringList{});
        // The source's client is ticked already, so one more tick makes two copies.
        c->lstClienti->item(1)->setCheckState(Qt::Checked);
        c->cmdCopiaza->click();
    });
    f.cmdCopiere_Click();
    EXPECT_TRUE(copiere.aRulat());
    EXPECT_EQ(raspunsuri->ultimulText(), QStringLiteral("S-au copiat 2 documente!"));
    f.incarcaTot();
    // The source and two copies. The reversal and its copy bring the list to 5 further down.
    EXPECT_EQ(f.model().randuri().size(), 3) << "the list shows the copies";
    EXPECT_EQ(f.idCurent(), sursa);

    // the hidden reverse-and-copy button still answers a click
    alege();
    // click() works on a hidden button as long as it is enabled, so the command can still be
    // reached from code.
    EXPECT_TRUE(f.cmdCopiereStornare->isHidden());
    raspunsuri->raspuns(mesaje::Yes);
    ferestre::SoferModal stornare([&](QWidget* w) {
        auto* s = qobject_cast<frmCopiereStornareSablon*>(w);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(ferestre::legendeTaiate(s), QStringList{});
        s->cmbSerieFStornata->setCurrentIndex(s->cmbSerieFStornata->findText(QStringLiteral("ZZ")));
        s->cmdCopiaza->click();
    });
    f.cmdCopiereStornare->click();
    EXPECT_TRUE(stornare.aRulat());
    EXPECT_EQ(raspunsuri->ultimulText(), QStringLiteral("S-a stornat si copiat documentul!"));
    f.incarcaTot();
    EXPECT_EQ(f.model().randuri().size(), 5);
    EXPECT_EQ(f.idCurent(), sursa);
}

// ---- Two workstations copying into one series at once (the test Firebird server)

class CopiereRetea : public ServerBazaTest {
protected:
    // A skip or a fatal failure in the base SetUp returns from that function only. It has to be
    // tested here, or the preparation would run without a server.
    void SetUp() override {
        ServerBazaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(srv_.pregateste(cale_, [&](QSqlDatabase& db) {
            firma_ = int(bd::insereaza(
                db, "insert into furnizori(denumire,seriefacturi,platitortva) values('Alfa','AB',1) returning id"));
            client_ = int(bd::insereaza(db, "insert into clienti(denumire,idfurnizor) values('Client',?) returning id",
                                        {firma_}));
            // One service line, so the two stations compete for the document's number alone and
            // not for stock rows.
            documenttest::Document d;
            d.idFurnizor = firma_;
            d.idClient = client_;
            d.data = QDate(2024, 3, 10);
            d.linii = {{QStringLiteral("Abonament"), 1, 100, {}, -1, CodTipProdus::Serviciu, QStringLiteral("luna")}};
            sursa_ = d.scrie(db);
        }));
        // The clock is shared by the worker threads, so it is set once, before they start.
        ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
    }
    void TearDown() override {
        ceas::reseteaza();
        ServerBazaTest::TearDown();
    }
    int firma_ = 0, client_ = 0, sursa_ = 0;
};

// Two stations that read the same highest number would store it twice. The copies run at the same
// time on separate connections, and the numbers must still come out distinct, with no copy
// refused.
TEST_F(CopiereRetea, DouaStatiiCopiazaInAceeasiSerieNumereDistincte) {
    constexpr int statii = 2, copii = 8;
    // Both threads add to it, hence the atomic.
    std::atomic<int> refuzate{0};
    EXPECT_EQ(srv_.inParalel(cale_, statii,
                             [&](int, QSqlDatabase& db) {
                                 // Each thread hands its own connection to the copy: Qt allows a
                                 // connection to be used only in the thread that created it.
                                 for (int i = 0; i < copii; ++i)
                                     if (modCopiere::copiazaFactura(sursa_, client_, QStringLiteral("AB"), db).stare !=
                                         modCopiere::Copie::Copiat)
                                         ++refuzate;
                             }),
              0);
    EXPECT_EQ(refuzate.load(), 0);
    QSqlDatabase db = srv_.deschide(cale_, QStringLiteral("verificare"));
    ASSERT_TRUE(db.isOpen());
    // The source and 2 times 8 copies make 17 documents. With 17 distinct numbers and 17 as the
    // highest, the series has no duplicates and no gaps.
    EXPECT_EQ(bd::scalar(db, "select count(*) from facturi").toInt(), 1 + statii * copii);
    EXPECT_EQ(bd::scalar(db, "select count(distinct numar) from facturi").toInt(), 1 + statii * copii);
    EXPECT_EQ(bd::scalar(db, "select max(numar) from facturi").toInt(), 1 + statii * copii);
    // One line for each document: no copy was stored without its line, and no line was left behind
    // by an attempt that was rolled back.
    EXPECT_EQ(bd::scalar(db, "select count(*) from facturiproduse").toInt(), 1 + statii * copii);
    db.close();
    // The handle must let go of the connection before removeDatabase, otherwise Qt warns that it
    // is still in use.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("verificare"));
}

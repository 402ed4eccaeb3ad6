/*
 * Tests the window that registers and prints blank documents, rows of facturi with no client, for
 * a range of numbers. A window test seeds rows, fills the boxes, calls inregistreazaDocumente and
 * then compares three traces: the rows stored, the messages kept in raspunsuri and the print
 * requests kept in viz. The argument true asks for printing and false for a preview. The window
 * takes its firm from the session, its rate from the options and today from the fixed clock, so
 * the fixture sets these before a test builds it. The last fixture leaves the window out and has
 * two connections register through modFacturi on a server database.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSqlError>
#include <atomic>
#include <thread>
#include <variant>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "doclist/frmDocumenteAlb.h"
#include "documents/modFacturi.h"
#include "partners/modFurnizori.h"
#include "testsupport/documenttest.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"
#include "ui/comenzi.h"
#include "ui/rapoarte.h"
#include "ui/txtdata.h"

// A firm "Alfa" paying VAT (series AB, ABP, ABA), today 15/06/2024, the default VAT rate 19 and the
// options' invoice model 2; the report requests recorded as the viewer gets them.
class DocumenteAlbTest : public BazaTest {
protected:
    // Keeps the requests in the order they arrive, so cereri[1] belongs to the second document.
    // std::get throws if a request of another kind comes in, which fails the test instead of being
    // skipped over.
    struct Vizualizator : rapoarte::Vizualizator {
        QList<rapoarte::CerereDocument> cereri;
        void arata(const rapoarte::Cerere& c) override { cereri.append(std::get<rapoarte::CerereDocument>(c)); }
    };

    // The base goes first because the rows below need its database, and firma must hold the new id
    // before alegeFirma copies it into the session.
    void SetUp() override {
        BazaTest::SetUp();
        ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        firma = randuri::firma(QStringLiteral("Alfa"));
        // The VAT flag lives in two places, this row and the session's Firma. A test that changes
        // one has to change the other, as FirmaFaraTvaSiAvizulFaraTva does.
        bd::executa(QStringLiteral("update furnizori set platitortva=1, nrmaxproforma=0 where id=?"), {firma});
        alegeFirma(true);
        tabelsetari::CotaTVA.scrieText(QStringLiteral("19"));
        tabelsetari::TiparireModelFactura.scrieText(QStringLiteral("2"));
        rapoarte::inregistreaza(&viz);
    }
    // Undoes the global state that would outlive the test. The viewer was registered by address
    // and viz dies with the fixture, so the pointer is withdrawn here.
    void TearDown() override {
        rapoarte::inregistreaza(nullptr);
        sesiune().golesteFirma();
        ceas::reseteaza();
        BazaTest::TearDown();
    }
    // Changes the session and not the furnizori row. It uses the id in firma, so the firm must
    // have been created before.
    void alegeFirma(bool platitor) {
        Sesiune::Firma f;
        f.id = firma;
        f.denumire = QStringLiteral("Alfa");
        f.platitorTva = platitor;
        sesiune().seteazaFirma(f);
    }
    // A document of the firm with a client, as the editor would have stored it.
    int document(int tip, const QString& serie, int numar, const QString& data) {
        documenttest::Document d;
        // A kind other than Aviz is stored as an invoice, so this helper cannot seed a proforma.
        d.tip = tip == CodTipAct::Aviz ? compus::Tip::Aviz : compus::Tip::Factura;
        d.idFurnizor = firma;
        // The client is what sets these rows apart from blank documents: albe() leaves them out,
        // yet their numbers still count as taken.
        d.idClient = randuri::client(QStringLiteral("C"), firma);
        d.serie = serie;
        d.numar = numar;
        d.data = QDate::fromString(data, Qt::ISODate);
        d.idMoneda = bd::scalar(QStringLiteral("select min(idmoneda) from monezi")).toInt();
        d.linii.clear();  // the tests count the blank documents' lines among all lines
        return d.scrie();
    }
    // The numbers of the blank documents of a kind, ascending.
    QList<int> albe(int tip) {
        QList<int> r;
        // Neither series nor date is filtered, so the list mixes years: in AltAnDecatAzi it
        // returns a blank invoice dated 2025 while today is in 2024.
        bd::Interogare q(QStringLiteral("select numar from facturi where tip=? and idclient is null order by numar"),
                         {tip});
        while (q.next()) r << int(q.intreg(QStringLiteral("numar")));
        return r;
    }
    // Sets the text without moving the focus, so the duplicate test made on leaving a box does not
    // step in before registration.
    static void interval(frmDocumenteAlb& f, const QString& primul, const QString& ultimul) {
        f.txtNumarInitial->setText(primul);
        f.txtNumarFinal->setText(ultimul);
    }

    int firma = 0;
    Vizualizator viz;
};

TEST_F(DocumenteAlbTest, LaDeschidereSeriaSiUrmatorulNumarAlTipului) {
    // The proposal is the highest number of the series plus one: 7 in AB gives 8 and 3 in ABA
    // gives 4, each series counting by itself. The proforma has no document and a counter of 0, so
    // it starts at 1.
    document(1, QStringLiteral("AB"), 7, QStringLiteral("2024-02-01"));
    document(5, QStringLiteral("ABA"), 3, QStringLiteral("2024-02-01"));
    frmDocumenteAlb f;
    EXPECT_EQ(f.txtData->textData(), "15/06/2024");
    EXPECT_EQ(f.txtSerie->text(), "AB");
    EXPECT_EQ(f.txtNumarInitial->text(), "8");
    EXPECT_EQ(f.txtNumarFinal->text(), "8");
    // click() emits clicked as a press by the operator does; setChecked() would emit toggled
    // alone.
    f.optAviz->click();
    EXPECT_EQ(f.getTipDocument(), 5);
    EXPECT_EQ(f.txtSerie->text(), "ABA");
    EXPECT_EQ(f.txtNumarInitial->text(), "4");
    f.optProforma->click();
    EXPECT_EQ(f.txtSerie->text(), "ABP");
    EXPECT_EQ(f.txtNumarInitial->text(), "1");
    // a ten-digit proposal goes whole into the last-number box too
    EXPECT_EQ(f.txtNumarFinal->maxLength(), 10);
}

// The range 1 to 5 when number 3 exists: 1 and 2 stored and printed in the blank layout, then the
// message, nothing more; the boxes keep their values.
TEST_F(DocumenteAlbTest, AlTreileaNumarExistaOpresteIntervalul) {
    // Dated in January, but in the same year as today, which is enough for number 3 to be taken.
    // That it has a client makes no difference.
    document(1, QStringLiteral("AB"), 3, QStringLiteral("2024-01-10"));
    frmDocumenteAlb f;
    interval(f, QStringLiteral("1"), QStringLiteral("5"));
    f.inregistreazaDocumente(true);
    EXPECT_EQ(raspunsuri->ultimulText(), "Exista deja factura cu seria AB numarul 3!");
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
    EXPECT_EQ(albe(1), (QList<int>{1, 2}));
    // ASSERT, since cereri[1] is read below and indexing past the end of the list is undefined.
    ASSERT_EQ(viz.cereri.size(), 2);
    for (const rapoarte::CerereDocument& c : viz.cereri) {
        EXPECT_EQ(c.mod, rapoarte::Mod::Tiparire);
        // The layout travels inside the request: 4 here while the options hold 2, so printing
        // blanks leaves the choice for ordinary invoices as it was.
        EXPECT_EQ(c.model, 4);
        EXPECT_TRUE(c.cuTva);
        EXPECT_FALSE(c.tvaPerProdus);
        EXPECT_TRUE(c.textPreferential.isEmpty());
        EXPECT_EQ(c.documente, rapoarte::Documente::Facturi);
        EXPECT_EQ(c.idFurnizor, firma);
    }
    // the id each printout names is the row its own insert made
    EXPECT_EQ(bd::scalar(QStringLiteral("select numar from facturi where id=?"), {viz.cereri[1].idFactura}).toInt(), 2);
    EXPECT_EQ(f.txtNumarInitial->text(), "1");
    EXPECT_EQ(f.txtNumarFinal->text(), "5");
    EXPECT_EQ(tabelsetari::TiparireModelFactura.text(), "2") << "the options' model is never touched";

    bd::Interogare q(
        QStringLiteral("select aretva,cotatva,idmoneda,curs,incasat,totalvaloare,totaltva,anulat,"
                       "serie,data,scadenta,idgestiune from facturi where numar=1 and idclient is null"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.intreg(QStringLiteral("aretva")), 1);
    EXPECT_EQ(q.numar(QStringLiteral("cotatva")), 19) << "the rate of the options, not a fixed one";
    EXPECT_EQ(q.intreg(QStringLiteral("idmoneda")),
              bd::scalar(QStringLiteral("select idmoneda from monezi where nume='RON'")).toInt());
    EXPECT_EQ(q.numar(QStringLiteral("curs")), 1);
    for (const char* zero : {"incasat", "totalvaloare", "totaltva", "anulat"})
        EXPECT_EQ(q.numar(QString::fromLatin1(zero)), 0) << zero;
    EXPECT_EQ(q.text(QStringLiteral("serie")), "AB");
    // Columns are counted from 0 in the select list above: 9 is data, 10 scadenta and 11
    // idgestiune. Adding a column before them shifts these indexes.
    EXPECT_EQ(q.valoare(9).toDate(), QDate(2024, 6, 15));
    EXPECT_TRUE(q.valoare(10).isNull());
    EXPECT_TRUE(q.valoare(11).isNull());
    EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from facturiproduse")), 0);
}

// The series' numbering row held by another transaction: the first number waits a bounded time with the wait shown,
// then the range stops there with one box naming the number and the cause; sent again once the other ended, the
// range is stored whole, once.
TEST_F(DocumenteAlbTest, NumerotareaTinutaOpresteIntervalulLimitatSiSeReia) {
    const int vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 2;
    // A guard, because a failed ASSERT returns from the test at once and the shortened wait is a
    // global that the next tests would inherit.
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    QSqlDatabase alta = bd::conexiuneNoua(QStringLiteral("altaStatie"));
    const auto inchide = qScopeGuard([] { bd::inchideConexiuneNoua(QStringLiteral("altaStatie")); });
    // Stays open until the rollback further down; the row written inside it is held for that whole
    // time.
    ASSERT_TRUE(alta.transaction());
    // Works whether or not the numbering row exists yet: it is updated or inserted, and in both
    // cases left uncommitted. The window needs the same firm, family and series to issue an
    // invoice in AB, so it runs into this transaction.
    bd::executa(alta,
                "update or insert into numerotare (idfurnizor, familie, serie) values (?, ?, 'AB') "
                "matching (idfurnizor, familie, serie)",
                {firma, int(compus::FamilieNumerotare::Factura)});
    frmDocumenteAlb f;
    interval(f, QStringLiteral("1"), QStringLiteral("3"));
    f.inregistreazaDocumente(true);
    // One box for a range of three: the stop at number 1 ends the loop, and 2 and 3 are not tried
    // against the same held row.
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith(
        "Nu s-a emis factura cu seria AB numarul 1: Datele de care are nevoie aceasta operatie sunt folosite de alta "
        "operatie"))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_TRUE(raspunsuri->ultimulText().endsWith("emiterea se poate relua de la acest numar."));
    // a cut is no fault: a warning, and no error line
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Atentie);
    EXPECT_FALSE(QFile::exists(cale("error.log")));
    ASSERT_FALSE(raspunsuri->asteptari.isEmpty());
    EXPECT_EQ(raspunsuri->asteptari.last(), "");
    EXPECT_TRUE(albe(1).isEmpty());
    EXPECT_EQ(f.txtNumarInitial->text(), "1");

    // Releases the numbering row. Nothing of the first attempt was stored, so the same range 1 to
    // 3 can be sent again without meeting a duplicate.
    ASSERT_TRUE(alta.rollback());
    // Emptied so that the check after the second attempt cannot see the warning of the first.
    raspunsuri->afisate.clear();
    interval(f, QStringLiteral("1"), QStringLiteral("3"));
    f.inregistreazaDocumente(true);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(albe(1), (QList<int>{1, 2, 3}));
}

TEST_F(DocumenteAlbTest, VizualizareaSiIntervalulIntregPropunNumereleUrmatoare) {
    frmDocumenteAlb f;
    // Starting at 4 with no documents stored is allowed: the range need not follow the last
    // number, and 1 to 3 stay unused. Afterwards the proposal is 6 + 1 = 7 in both boxes, unlike a
    // stopped range, which keeps what was typed.
    interval(f, QStringLiteral("4"), QStringLiteral("6"));
    f.inregistreazaDocumente(false);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    EXPECT_EQ(albe(1), (QList<int>{4, 5, 6}));
    ASSERT_EQ(viz.cereri.size(), 3);
    EXPECT_EQ(viz.cereri[0].mod, rapoarte::Mod::Previzualizare);
    EXPECT_EQ(f.txtNumarInitial->text(), "7");
    EXPECT_EQ(f.txtNumarFinal->text(), "7");
}

TEST_F(DocumenteAlbTest, UltimulSubPrimulNuInregistreazaNimicSiPropuneDinNou) {
    frmDocumenteAlb f;
    // From 9 to 8 there is no number to go through, so this counts as a finished range and not as
    // an error: no message, and the typed 9 gives way to the proposal 1.
    interval(f, QStringLiteral("9"), QStringLiteral("8"));
    f.inregistreazaDocumente(true);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    EXPECT_TRUE(albe(1).isEmpty());
    EXPECT_TRUE(viz.cereri.isEmpty());
    EXPECT_EQ(f.txtNumarInitial->text(), "1");
}

// The counter moves up with the range, never down.
TEST_F(DocumenteAlbTest, ProformeleNuCoboaraContorul) {
    // Pairs of the counter before and after registering 5 to 7. The result is the larger of the
    // counter and the last number: 20 against 7 stays 20, 0 against 7 becomes 7.
    for (const auto& [contor, sfarsit] : {std::pair{20, 20}, std::pair{0, 7}}) {
        // The second round registers 5 to 7 again, which would be refused as duplicates if the
        // rows of the first were still there.
        bd::executa(QStringLiteral("delete from facturi"));
        bd::executa(QStringLiteral("update furnizori set nrmaxproforma=? where id=?"), {contor, firma});
        frmDocumenteAlb f;
        f.optProforma->click();
        interval(f, QStringLiteral("5"), QStringLiteral("7"));
        f.inregistreazaDocumente(true);
        EXPECT_EQ(albe(3), (QList<int>{5, 6, 7}));
        EXPECT_EQ(modFurnizori::nrMaxProforma(firma), sfarsit) << "counter at " << contor;
        EXPECT_EQ(viz.cereri.last().documente, rapoarte::Documente::Proforme);
    }
}

// The duplicate test works in the year of the typed date, early and at registration.
TEST_F(DocumenteAlbTest, AltAnDecatAzi) {
    document(1, QStringLiteral("AB"), 5, QStringLiteral("2023-03-01"));
    frmDocumenteAlb f;
    f.txtData->seteazaTextData(QStringLiteral("20/12/2023"));
    f.txtNumarInitial->setText(QStringLiteral("5"));
    // The early test and the one at registration word their messages differently, so the two texts
    // expected here tell which of them answered.
    EXPECT_FALSE(f.verificaNumar(f.txtNumarInitial));
    EXPECT_EQ(raspunsuri->ultimulText(), "Documentul cu seria AB numarul 5 exista deja!");
    f.txtData->seteazaTextData(QStringLiteral("15/06/2024"));
    EXPECT_TRUE(f.verificaNumar(f.txtNumarInitial)) << "number 5 is free in 2024";

    raspunsuri->afisate.clear();
    f.txtData->seteazaTextData(QStringLiteral("20/12/2023"));
    interval(f, QStringLiteral("5"), QStringLiteral("5"));
    f.inregistreazaDocumente(true);
    EXPECT_EQ(raspunsuri->ultimulText(), "Exista deja factura cu seria AB numarul 5!");
    // The refusal left 5 in both boxes, so changing the date alone is enough to register number 5
    // in 2025. The 2023 invoice has a client, which is why albe(1) and the query below see a
    // single row.
    f.txtData->seteazaTextData(QStringLiteral("20/12/2025"));
    f.inregistreazaDocumente(true);
    EXPECT_EQ(albe(1), (QList<int>{5}));
    EXPECT_EQ(bd::scalar(QStringLiteral("select data from facturi where idclient is null")).toDate(),
              QDate(2025, 12, 20));
}

// Leaving a number box for another field runs the early test: the message, and the focus stays.
TEST_F(DocumenteAlbTest, IesireaDinCasetaCuNumarExistentPastreazaFocusul) {
    document(1, QStringLiteral("AB"), 2, QStringLiteral("2024-01-10"));
    frmDocumenteAlb f;
    f.show();
    // Focus widgets exist only in an active window; without this and the event pass below, the
    // first box would not own the focus and could not lose it.
    QApplication::setActiveWindow(&f);
    f.txtNumarInitial->setFocus();
    QCoreApplication::processEvents();
    f.txtNumarInitial->setText(QStringLiteral("2"));
    f.txtNumarFinal->setFocus(Qt::TabFocusReason);
    // Lets queued events run before the focus is looked at, so the check sees where it ends up and
    // not a passing state.
    QCoreApplication::processEvents();
    EXPECT_EQ(raspunsuri->ultimulText(), "Documentul cu seria AB numarul 2 exista deja!");
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
    EXPECT_EQ(QApplication::focusWidget(), f.txtNumarInitial);
}

// "Serii...": the firm's current series become choices of the series window; what the operator chose
// there is shown with its next number.
TEST_F(DocumenteAlbTest, SeriileDinFereastraSeriilor) {
    // ZZ is not yet a series of the firm, so 41 plays no part until the handler below switches the
    // invoices to it; then the proposal becomes 42.
    document(1, QStringLiteral("ZZ"), 41, QStringLiteral("2024-01-10"));
    bool deschisa = false;
    // Stands in for the series window: it notes that it was given a parent and changes the firm's
    // invoice series as an operator would.
    comenzi::inregistreazaFereastra(comenzi::FurnizoriSerii, [&](QWidget* parinte) {
        deschisa = parinte != nullptr;
        bd::executa(QStringLiteral("update furnizori set seriefacturi='ZZ' where id=?"), {firma});
    });
    frmDocumenteAlb f;
    f.txtSerii_Click();
    // The handler refers to locals of this test, so it is replaced by an empty one before they go
    // out of scope.
    comenzi::inregistreazaFereastra(comenzi::FurnizoriSerii, {});
    EXPECT_TRUE(deschisa);
    // A series written twice would push the count above 4. AB is among the pairs although the
    // handler has already put ZZ in its place, so the firm's series must be taken before the
    // series window opens.
    EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from serii where idfurnizor=? and ((serie='AB' and "
                                             "tipdocument=1) or (serie='ABP' and tipdocument=3) or (serie='ABA' and "
                                             "tipdocument=5) or (serie='ABC' and tipdocument=0))"),
                              {firma}),
              4);
    EXPECT_EQ(f.txtSerie->text(), "ZZ");
    EXPECT_EQ(f.txtNumarInitial->text(), "42");
}

TEST_F(DocumenteAlbTest, FirmaFaraTvaSiAvizulFaraTva) {
    bd::executa(QStringLiteral("update furnizori set platitortva=0 where id=?"), {firma});
    alegeFirma(false);
    frmDocumenteAlb f;
    // No range is typed, so the proposed numbers are used, first and last being equal: each call
    // registers one document.
    f.inregistreazaDocumente(true);
    f.optAviz->click();
    f.inregistreazaDocumente(true);
    ASSERT_EQ(viz.cereri.size(), 2);
    EXPECT_FALSE(viz.cereri[0].cuTva) << "facturaN";
    EXPECT_FALSE(viz.cereri[1].cuTva);
    EXPECT_EQ(viz.cereri[1].documente, rapoarte::Documente::Avize);
    // The rate stored is 0 although the options still say 19: for a firm without VAT the option is
    // not applied.
    EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from facturi where aretva=0 and cotatva=0")), 2);

    // a delivery note of a VAT payer is printed without VAT as well
    bd::executa(QStringLiteral("update furnizori set platitortva=1 where id=?"), {firma});
    // The delivery note chosen above is still selected, so with the firm now paying VAT, the false
    // expected below comes from the kind of document and not from the firm.
    alegeFirma(true);
    f.propuneNumere();
    f.inregistreazaDocumente(true);
    ASSERT_EQ(viz.cereri.size(), 3);
    EXPECT_FALSE(viz.cereri[2].cuTva);
}

// Input the window cannot register: refused with a message, nothing stored, the window stays.
TEST_F(DocumenteAlbTest, IntrareGresitaRefuzataCuMesaj) {
    struct Caz {
        const char* primul;
        const char* ultimul;
        const char* data;
        const char* cotaTva;
        const char* mesaj;
    };
    // Each row breaks one field and keeps the others valid, so the message names the field at
    // fault. 9999999999 fits the ten characters of the box but exceeds 2147483647, the largest
    // 32-bit int; 31/02/2024 has the right form but is no calendar day.
    const Caz cazuri[] = {
        {"", "3", "15/06/2024", "19", "Numarul initial trebuie sa fie un numar intreg pozitiv!"},
        {"abc", "3", "15/06/2024", "19", "Numarul initial trebuie sa fie un numar intreg pozitiv!"},
        {"0", "3", "15/06/2024", "19", "Numarul initial trebuie sa fie un numar intreg pozitiv!"},
        {"1.5", "3", "15/06/2024", "19", "Numarul initial trebuie sa fie un numar intreg pozitiv!"},
        {"1", "9999999999", "15/06/2024", "19", "Numarul final trebuie sa fie un numar intreg pozitiv!"},
        {"1", "-2", "15/06/2024", "19", "Numarul final trebuie sa fie un numar intreg pozitiv!"},
        {"1", "2", "31/02/2024", "19", "Data invalida. Verificati ca data introdusa sa fie in formatul zz/ll/aaaa"},
        {"1", "2", "  /  /    ", "19", "Data invalida. Verificati ca data introdusa sa fie in formatul zz/ll/aaaa"},
        {"1", "2", "15/06/2024", "", "Cota TVA implicita din optiuni nu este valida!"},
    };
    for (const Caz& c : cazuri) {
        // Written before the window is built, so the empty rate of the last row is in place
        // whenever the window reads it.
        tabelsetari::CotaTVA.scrieText(QString::fromLatin1(c.cotaTva));
        frmDocumenteAlb f;
        // A window that was never shown is not visible, so without this the isVisible() check
        // could not tell a refusal from a closed window.
        f.show();
        raspunsuri->afisate.clear();
        interval(f, QString::fromLatin1(c.primul), QString::fromLatin1(c.ultimul));
        f.txtData->seteazaTextData(QString::fromLatin1(c.data));
        f.inregistreazaDocumente(true);
        EXPECT_EQ(raspunsuri->ultimulText(), QString::fromLatin1(c.mesaj)) << c.primul << " " << c.ultimul;
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(randuri::numara(QStringLiteral("select count(*) from facturi")), 0);
    }
    EXPECT_TRUE(viz.cereri.isEmpty());
}

// A printout that fails leaves the number stored and stops the range with the error shown.
TEST_F(DocumenteAlbTest, TiparireEsuataOpresteIntervalul) {
    rapoarte::inregistreaza(nullptr);  // the neutral viewer refuses every request
    frmDocumenteAlb f;
    interval(f, QStringLiteral("1"), QStringLiteral("3"));
    f.inregistreazaDocumente(true);
    // Number 1 is stored before its printout is requested and is not taken back when that fails; 2
    // and 3 are not reached.
    EXPECT_EQ(albe(1), (QList<int>{1}));
    EXPECT_TRUE(raspunsuri->aAfisat(QStringLiteral("Tiparirea nu este disponibila")));
}

// ---- Two workstations on the test Firebird server ----

class DocumenteAlbRetea : public ServerBazaTest {
protected:
    void SetUp() override {
        ServerBazaTest::SetUp();
        // A skip or a fatal failure in the base returns from the base's SetUp alone, so it has to
        // be looked for here before the server database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // The firm is inserted while the database is being prepared, and its id is kept for both
        // stations, which then compete for the same series.
        ASSERT_TRUE(srv_.pregateste(cale_, [&](QSqlDatabase& db) {
            firma_ = int(bd::insereaza(
                db, "insert into furnizori(denumire,seriefacturi,platitortva) values('Alfa','AB',1) returning id"));
        }));
    }
    int firma_ = 0;
};

// Each takes the next free number as the window proposes it; a number the other one took first is
// refused and the next one tried: every number is stored once.
TEST_F(DocumenteAlbRetea, DouaStatiiInAceeasiSerieNumereDistincte) {
    constexpr int statii = 2, documente = 12;
    EXPECT_EQ(srv_.inParalel(
                  cale_, statii,
                  [&](int, QSqlDatabase& db) {
                      // The header has no step: scrise grows only when a number was stored. If
                      // both stations read a highest number of 0, both try 1; one gets Scris, the
                      // other is refused, reads 1 and tries 2.
                      for (int scrise = 0; scrise < documente;) {
                          const int numar =
                              bd::scalar(db, "select coalesce(max(numar),0)+1 from facturi where serie='AB'").toInt();
                          // Given the station's own connection, so the two calls compete as
                          // separate transactions.
                          const auto r = modFacturi::inregistreazaDocumentAlb(firma_, numar, QStringLiteral("AB"),
                                                                              QDate(2024, 6, 15), 1, 19, db);
                          if (r.stare == modFacturi::DocumentAlb::Scris) ++scrise;
                      }
                  }),
              0);
    QSqlDatabase db = srv_.deschide(cale_, QStringLiteral("verificare"));
    ASSERT_TRUE(db.isOpen());
    // Together the three checks prove the numbers are exactly 1 to 24 (2 stations by 12
    // documents): 24 rows, 24 distinct numbers and a highest of 24 leave no room for a duplicate
    // or a gap.
    EXPECT_EQ(bd::scalar(db, "select count(*) from facturi where idclient is null").toInt(), statii * documente);
    EXPECT_EQ(bd::scalar(db, "select count(distinct numar) from facturi").toInt(), statii * documente);
    EXPECT_EQ(bd::scalar(db, "select max(numar) from facturi").toInt(), statii * documente);
    db.close();
    // Qt wants no handle left on a connection when it is removed; assigning an empty object lets
    // go of this one, where close() alone would not.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("verificare"));
}

/*
 * Checks the comparison between what a firm sold and what its supplier's database says it had sold
 * to that firm. The fixture builds two databases: sales go into the program's own through iesire,
 * receipts into the second one through intrare, and the settings tie the two together. ruleaza
 * compares them for March 2024 and returns the lines to show, with a total and a dashed line at
 * the end. An empty list means the run stopped, and the reason is then in raspunsuri. Later tests
 * cover the scratch table, refused connections, the window and a second database on a server.
 */
#include <QFile>
#include <QSqlDatabase>
#include "core/bazadate.h"
#include "core/tabelsetari.h"
#include "export/modVerificareStoc.h"
#include "testsupport/documenttest.h"
#include "testsupport/mediutest.h"

namespace {

using modVerificareStoc::numar;

// Firm 1 here sells; the second database's firm sold to it as its client 7.
class VerificareStoc : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        ASSERT_TRUE(copiazaBazaNoua(cale("doi.fdb")));
        {
            // The handle lives in this block alone; later code asks for the connection by its
            // name. Qt wants no handle left when removeDatabase runs in TearDown, so it must not
            // become a member.
            QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", "doi");
            db.setUserName("SYSDBA");
            db.setPassword("masterkey");
            db.setConnectOptions("ISC_DPB_LC_CTYPE=UTF8");
            db.setDatabaseName(cale("doi.fdb"));
            ASSERT_TRUE(db.open());
            // its firm 2 and the client 7 its sales to this firm name
            bd::executa(db, "insert into furnizori(id,denumire) values(2,'Furnizor')");
            // Client 7 belongs to firm 2, the pair that intrare writes on each of its invoices.
            bd::executa(db, "insert into clienti(id,denumire,idfurnizor) values(7,'Firma',2)");
        }
        // Firm 1 is the seller in this database, client 7 is the same firm as the supplier's
        // database knows it.
        ASSERT_TRUE(tabelsetari::VerificareStocIdFurnizor.scrieText("1"));
        ASSERT_TRUE(tabelsetari::VerificareStocIdClient.scrieText("7"));
        ASSERT_TRUE(tabelsetari::VerificareStocConexiune.scrieText(
            "DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=masterkey;DBNAME=doi.fdb;CLIENT=fbclient.dll"));
        // The space after the semicolon is not part of the code: OMIS must still be recognised and
        // left out.
        ASSERT_TRUE(tabelsetari::VerificareStocCoduriOmise.scrieText("TRANSPORT; OMIS"));

        // the firm, its client and the other currency the sales name
        bd::executa("update or insert into furnizori(id,denumire) values(1,'Firma') matching(id)");
        bd::executa("update or insert into clienti(id,denumire,idfurnizor) values(3,'Client',1) matching(id)");
        // The sale in another currency below uses id 2 directly, so setup stops if the database
        // gives a different one.
        ASSERT_EQ(bd::insereaza("insert into monezi(nume,curs) values('EUR',5) returning idmoneda"), 2);
        // sales here (OUT)
        iesire("AAA", 4, 95, "2024-03-05");
        iesire("AAA", 3, 95, "2024-03-06");
        // AAA has now sold 4 + 3 = 7 pieces. BBB is never received, so its sale has no receipt to
        // set against it.
        iesire("BBB", 5, 50, "2024-03-07");
        iesire("CCC", 4, 99, "2024-03-20");
        iesire("FR", 1.25, 12, "2024-03-21");
        iesire("ZI", 5, 25, "2024-03-15");
        // Each of these four rows would add 9 to BBB, whose expected figure stays at 5.
        iesire("BBB", 9, 50, "2024-03-07", 1, 1);     // cancelled
        iesire("BBB", 9, 50, "2024-03-07", 3);        // proforma
        iesire("BBB", 9, 50, "2024-03-07", 1, 0, 2);  // another currency
        iesire("BBB", 9, 50, "2024-04-01");           // after the period
        // what the supplier sold to the firm (IN)
        intrare("AAA", 6, 90, "2024-03-01");
        // AAA and CCC are each received twice at different prices, which shows the price used for
        // the value: that of the later receipt, 100 and 90.
        intrare("AAA", 4, 100, "2024-03-02");
        intrare("CCC", 5, 80, "2024-03-01");
        intrare("CCC", 5, 90, "2024-03-10");
        intrare("OMIS", 3, 10, "2024-03-10");
        intrare("FR", 2.5, 10, "2024-03-11");
        intrare("ZI", 5, 20, "2024-03-15");
        // The quantity is beyond what a 16-bit integer holds and must come back whole.
        intrare("MARE", 40000, 1.5, "2024-03-12");
        intrare("X", 1, 1, "2024-03-12");  // one character: never compared
    }
    void TearDown() override {
        // The temporary handle is gone at the end of this statement, so the connection can be
        // removed on the next line.
        QSqlDatabase::database("doi").close();
        QSqlDatabase::removeDatabase("doi");
        BazaTest::TearDown();
    }
    // a row of the supplier's database, which its own program writes
    void act(QSqlDatabase db, int& id, const char* cod, double cant, double pret, const char* data, int tip, int anulat,
             int moneda, int firma, int client) {
        // The invoice, its number and its single line share this id. The counter is passed by
        // reference because the caller keeps it between rows.
        ++id;
        bd::executa(db,
                    "insert into facturi (id, tip, idfurnizor, idclient, numar, data, anulat, idmoneda, avizfacturat) "
                    "values (?, ?, ?, ?, ?, ?, ?, ?, 0)",
                    {id, tip, firma, client, id, QDate::fromString(data, Qt::ISODate), anulat, moneda});
        bd::executa(db,
                    "insert into facturiproduse (id, idfactura, codprodus, produsdenumire, cantitate, pret) "
                    "values (?, ?, ?, ?, ?, ?)",
                    {id, id, cod, QString("Produs ") + cod, cant, pret});
    }
    // Without the last arguments this is a valid sale of type 1 in currency 1. In the document
    // below, the outer cod is the document type and the cod inside linii is the product code.
    void iesire(const char* cod, double cant, double pret, const char* data, int tip = 1, int anulat = 0,
                int moneda = 1) {
        documenttest::Document{.idFurnizor = 1,
                               .idClient = 3,
                               .numar = ++idAici,
                               .data = QDate::fromString(data, Qt::ISODate),
                               .idMoneda = moneda,
                               .anulat = anulat != 0,
                               .cod = tip,
                               .linii = {{.produs = QStringLiteral("Produs ") + cod,
                                          .cantitate = cant,
                                          .pret = pret,
                                          .cod = QString::fromLatin1(cod)}}}
            .scrie();
    }
    // A receipt is stored as the supplier's own sale: type 1, not cancelled, currency 1, from firm
    // 2 to client 7. The comparison turns it into an IN row.
    void intrare(const char* cod, double cant, double pret, const char* data) {
        act(QSqlDatabase::database("doi"), idAcolo, cod, cant, pret, data, 1, 0, 1, 2, 7);
    }
    // An empty code means all codes. The first day belongs to the period, since AAA's receipt of 1
    // March is counted.
    QStringList ruleaza(const QString& cod = {}) {
        return modVerificareStoc::verificaIntrariIesiri(QDate(2024, 3, 1), QDate(2024, 3, 31), cod);
    }
    // One counter for each database, as their invoice ids are independent.
    int idAici = 0, idAcolo = 0;
    const QString liniute = QString(49, '-');
};

TEST_F(VerificareStoc, DiferenteleFiecaruiCod) {
    const QStringList linii = ruleaza();
    // Receipts left over, each at its last price, count as negative: 300 + 540 + 12.5 + 60000
    // gives -60852.5. BBB adds nothing, having no receipt price.
    const double d = -(3 * 100.0) - (6 * 90.0) - (1.25 * 10) - 40000 * 1.5;
    // AAA received 10 and sold 7, so 3 are left, worth 3 x 100. CCC received 10 and sold 4, so 6 x
    // 90. BBB sold 5 without a receipt and gets FACTURARE with value 0. ZI balances and has no
    // line; OMIS and X are left out.
    EXPECT_EQ(linii, (QStringList{"AAA STORNO:3 VALOARE:300", "BBB FACTURARE:5 VALOARE:0", "CCC STORNO:6 VALOARE:540",
                                  "FR STORNO:" + numar(1.25) + " VALOARE:" + numar(12.5),
                                  "MARE STORNO:40000 VALOARE:60000", "Diferenta=" + numar(d), liniute}))
        << linii.join('\n').toStdString();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
}

TEST_F(VerificareStoc, UnCodTastatSiIntrarileZileiInainteaIesirilor) {
    EXPECT_EQ(ruleaza("ZI"), (QStringList{"Diferenta=0", liniute}));
    // the scratch table holds the code's movements: the day's receipt first, then its sale
    bd::Interogare q("select tipact, cantitate, sold, pret from XVERIFICARE order by sold desc");
    QStringList randuri;
    while (q.next()) randuri << q.text("tipact") + ":" + numar(q.numar("cantitate")) + ":" + numar(q.numar("sold"));
    // sold is the running balance: 5 after the receipt, 0 after the sale. Were the sale taken
    // first, the rows would read IN:5:0 and OUT:-5:-5.
    EXPECT_EQ(randuri, (QStringList{"IN:5:5", "OUT:" + numar(-5) + ":0"}));

    EXPECT_EQ(ruleaza("CCC"), (QStringList{"CCC STORNO:6 VALOARE:540", "Diferenta=" + numar(-540), liniute}));
    // The list of omitted codes also holds for a code typed by the user.
    EXPECT_EQ(ruleaza("OMIS"), (QStringList{"Diferenta=0", liniute}));
    // The apostrophe has to reach the query as part of the value; otherwise this would end in an
    // SQL error instead of an empty result.
    EXPECT_EQ(ruleaza("A'B"), (QStringList{"Diferenta=0", liniute}));
}

TEST_F(VerificareStoc, PerioadaFaraMiscari) {
    // No movements is a normal result and still has its two closing lines, unlike a stopped run,
    // which returns none.
    EXPECT_EQ(modVerificareStoc::verificaIntrariIesiri(QDate(2023, 1, 1), QDate(2023, 1, 31), {}),
              (QStringList{"Diferenta=0", liniute}));
}

TEST_F(VerificareStoc, OpresteCuMesaj) {
    bd::executa("drop table XVERIFICARE");
    EXPECT_TRUE(ruleaza().isEmpty());
    EXPECT_TRUE(raspunsuri->aAfisat("Tabela XVERIFICARE nu exista in baza de date de lucru."));

    // The scratch table is still missing, yet the message is now about the connection: the second
    // database is opened before the table is looked for.
    ASSERT_TRUE(tabelsetari::VerificareStocConexiune.scrieText("UID=SYSDBA;PWD=secret123;DBNAME=lipsa.fdb"));
    EXPECT_TRUE(ruleaza().isEmpty());
    EXPECT_TRUE(raspunsuri->aAfisat("Nu se poate deschide baza de date de comparat"));
    ASSERT_TRUE(
        tabelsetari::VerificareStocConexiune.scrieText("UID=SYSDBA;PWD=secret123;DBNAME=127.0.0.1/1:/x/date.fdb"));
    EXPECT_TRUE(ruleaza().isEmpty());
    // One message for each of the three stopped runs, and none may show the password from the
    // connection string.
    EXPECT_EQ(raspunsuri->afisate.size(), 3);
    for (const auto& m : raspunsuri->afisate) EXPECT_FALSE(m.text.contains("secret123")) << m.text.toStdString();

    // Missing settings are found before any connection is tried and are named together in one
    // message.
    ASSERT_TRUE(tabelsetari::VerificareStocIdClient.scrieText(""));
    ASSERT_TRUE(tabelsetari::VerificareStocConexiune.scrieText(""));
    EXPECT_TRUE(ruleaza().isEmpty());
    EXPECT_TRUE(raspunsuri->aAfisat("Lipsesc setarile: VerificareStocIdClient, VerificareStocConexiune"));
}

// A connection string the program's own connection would refuse (a part the engine would read some other way) is
// not opened, even where the file it seems to name is there: the run stops, saying why.
TEST_F(VerificareStoc, OConexiuneRefuzataNuSeDeschide) {
    // Closed first, so that the file is copied without this connection holding it open.
    QSqlDatabase::database("doi").close();
    // The escape takes exactly four hex digits, so the name is "do", the control character, then
    // "i.fdb".
    const QString ciudat = cale(QStringLiteral("do\u0001i.fdb"));
    ASSERT_TRUE(QFile::copy(cale("doi.fdb"), ciudat));
    const struct {
        QString dbname, refuz;
    } cazuri[] = {
        {ciudat, "calea bazei de date contine caractere de control"},
        {"127.0.0.1/99999:" + cale("doi.fdb"), "portul nu este un numar intre 1 si 65535"},
        {"127.0.0.1/x:" + cale("doi.fdb"), "portul nu este un numar intre 1 si 65535"},
        {"127.0.0.1 /3050:" + cale("doi.fdb"), "adresa serverului contine spatii"},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.dbname.toStdString());
        const QString sir = "UID=SYSDBA;PWD=secret123;DBNAME=" + c.dbname;
        ASSERT_TRUE(tabelsetari::VerificareStocConexiune.scrieText(sir));
        // Confirms that the setting comes back unchanged, control character included; otherwise
        // the case would test another string.
        ASSERT_EQ(tabelsetari::VerificareStocConexiune.text(), sir);
        // Emptied for each case, so the count below is that case's alone.
        raspunsuri->afisate.clear();
        EXPECT_TRUE(ruleaza("AAA").isEmpty());
        ASSERT_EQ(raspunsuri->afisate.size(), 1);
        EXPECT_EQ(raspunsuri->afisate[0].text,
                  "Nu se poate deschide baza de date de comparat: setarea VerificareStocConexiune nu este valida: " +
                      c.refuz + ".");
    }
}

}  // namespace

#include <QListWidget>
#include <QPushButton>
#include "export/frmExportWinMentor.h"
#include "ui/txtdata.h"

namespace {

TEST_F(VerificareStoc, FereastraAdaugaRularileSiStergeLiniaAleasa) {
    frmExportWinMentor f;
    f.show();
    f.txtDataInitiala->seteazaTextData("01/03/2024");
    f.txtDataFinala->seteazaTextData("31/03/2024");
    f.txtCodDeVerificat->setText("CCC");
    f.cmdVerificaIntrariIesiriDormelia->click();
    // The second run adds its three lines under the first three instead of replacing them.
    f.cmdVerificaIntrariIesiriDormelia->click();
    QStringList linii;
    for (int i = 0; i < f.lstEroriDifDormelia->count(); ++i) linii << f.lstEroriDifDormelia->item(i)->text();
    const QStringList una = {"CCC STORNO:6 VALOARE:540", "Diferenta=" + numar(-540), liniute};
    EXPECT_EQ(linii, una + una);

    // a double-click without a selection removes nothing; with one, that line
    f.lstEroriDifDormelia->clearSelection();
    f.lstEroriDifDormelia_DblClick();
    EXPECT_EQ(f.lstEroriDifDormelia->count(), 6);
    f.lstEroriDifDormelia->item(1)->setSelected(true);
    f.lstEroriDifDormelia_DblClick();
    ASSERT_EQ(f.lstEroriDifDormelia->count(), 5);
    EXPECT_EQ(f.lstEroriDifDormelia->item(1)->text(), liniute);

    // a bad period stops before any connection
    f.txtDataFinala->seteazaTextData("");
    // With the end date empty no run takes place, and the five lines already shown stay.
    f.cmdVerificaIntrariIesiriDormelia->click();
    EXPECT_EQ(f.lstEroriDifDormelia->count(), 5);
    EXPECT_TRUE(raspunsuri->aAfisat("Data invalida"));
}

}  // namespace

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The second database as the installation has it: on a Firebird server.
TEST_F(VerificareStoc, ADouaBazaPeServer) {
    const ServerTest s = ServerTest::dinMediu();
    if (!s.disponibil()) TARVELO_FARA_SERVER("no test Firebird server (TARVELO_FB_HOST)");
    QSqlDatabase::database("doi").close();
    // The folder takes its name from this test's own folder, which keeps it apart from those of
    // other tests.
    const QString folderServer = QDir(s.folder).filePath("verificare-" + QFileInfo(folder()).fileName());
    ASSERT_TRUE(QDir().mkpath(folderServer));
    const QString caleServer = QDir(folderServer).filePath("date.fdb");
    ASSERT_TRUE(QFile::copy(cale("doi.fdb"), caleServer));
    // The server process may run as another user and needs to read and write the file.
    QFile::setPermissions(caleServer, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    ASSERT_TRUE(tabelsetari::VerificareStocConexiune.scrieText(
        "DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=" + s.parola + ";DBNAME=" + s.host + "/" + s.port + ":" +
        caleServer + ";CLIENT=fbclient.dll"));
    // The same figures for AAA as with the local file, now read through the server.
    EXPECT_EQ(ruleaza("AAA"), (QStringList{"AAA STORNO:3 VALOARE:300", "Diferenta=" + numar(-300), liniute}));
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    QDir(folderServer).removeRecursively();
}

}  // namespace

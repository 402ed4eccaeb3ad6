#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QThread>
#include <chrono>
#include <functional>
#include <future>
#include <thread>
#include <utility>
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/instalare.h"
#include "core/mesaje.h"
#include "core/motivdeschidere.h"
#include "core/observatorbd.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "core/versiune.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"
#include "testsupport/statie.h"

using modBazaDate::conexiuneRaport;
using modBazaDate::imparteConexiune;
using modBazaDate::rescrieConexiune;

namespace {
const QString cap = "DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=masterkey;";
const QString insSerie =
    "insert into serii(id, serie, tipdocument, idfurnizor) values (gen_id(GEN_SERII_ID,1), ?, 1, 1)";

// The statements of the main connection prepared with this text.
int pregatite(const QString& text) {
    return bd::scalar(
               "select count(*) from mon$statements s join mon$attachments a "
               "on a.mon$attachment_id = s.mon$attachment_id "
               "where a.mon$attachment_id = current_connection and s.mon$sql_text = ?",
               {text})
        .toInt();
}
}  // namespace

TEST(Conexiune, RescriereaSirului) {
    struct Caz {
        QString sir;
        bool server;
        QString host, port, folder, asteptat;
    } cazuri[] = {
        {cap + "DBNAME=date.fdb;CLIENT=fbclient.dll", true, "srv", "3050", "D:\\Data\\date.fdb",
         cap + "DBNAME=srv/3050:D:\\Data\\date.fdb;CLIENT=fbclient.dll"},
        {cap + "DBNAME=date.fdb;CLIENT=fbclient.dll", true, "srv", "3050", "D:\\Data",
         cap + "DBNAME=srv/3050:D:\\Data\\date.fdb;CLIENT=fbclient.dll"},
        {cap + "DBNAME=date.fdb;CLIENT=fbclient.dll", true, "srv", "3050", "D:/Data/",
         cap + "DBNAME=srv/3050:D:/Data/date.fdb;CLIENT=fbclient.dll"},
        {cap + "DBNAME=date.fdb;CLIENT=fbclient.dll", true, "srv", "3050", "",
         cap + "DBNAME=srv/3050:\\date.fdb;CLIENT=fbclient.dll"},
        // a Linux server folder keeps its own separator
        {cap + "DBNAME=date.fdb;CLIENT=fbclient.dll", true, "127.0.0.1", "3051", "/srv/tarvelo",
         cap + "DBNAME=127.0.0.1/3051:/srv/tarvelo/date.fdb;CLIENT=fbclient.dll"},
        // only the text after the key is rewritten; the key keeps its case
        {cap + "dbname=srv/3050:C:\\x\\date.fdb;CLIENT=fbclient.dll", false, "", "", "",
         cap + "dbname=date.fdb;CLIENT=fbclient.dll"},
        {cap + "DbName=date.fdb", true, "h", "1", "C:\\a\\", cap + "DbName=h/1:C:\\a\\date.fdb;CLIENT=fbclient.dll"},
    };
    for (const auto& c : cazuri)
        EXPECT_EQ(rescrieConexiune(c.sir, c.server, c.host, c.port, c.folder), c.asteptat) << c.folder.toStdString();
}

TEST(Conexiune, ImpartireaSirului) {
    struct Caz {
        QString sir, host, port, folder;
    } cazuri[] = {
        {cap + "DBNAME=srv/3050:C:\\Data\\date.fdb;CLIENT=fbclient.dll", "srv", "3050", "C:\\Data"},
        {cap + "dbname=10.0.0.5/3051:D:/Baze/date.fdb;CLIENT=fbclient.dll", "10.0.0.5", "3051", "D:/Baze"},
        {cap + "DBNAME=127.0.0.1/3051:/srv/t/date.fdb;CLIENT=fbclient.dll", "127.0.0.1", "3051", "/srv/t"},
        {cap + "DBNAME=date.fdb;CLIENT=fbclient.dll", "", "", ""},
    };
    for (const auto& c : cazuri) {
        QString h, p, f;
        imparteConexiune(c.sir, h, p, f);
        EXPECT_EQ(h, c.host);
        EXPECT_EQ(p, c.port);
        EXPECT_EQ(f, c.folder);
    }
}

TEST(Conexiune, SirulPentruRapoarte) {
    EXPECT_EQ(conexiuneRaport(cap + "DBNAME=date.fdb;CLIENT=fbclient.dll", "/opt/tarvelo"),
              cap + "DBNAME=/opt/tarvelo/date.fdb;CLIENT=fbclient.dll");
    EXPECT_EQ(conexiuneRaport(cap + "dbname=DATE.FDB;CLIENT=fbclient.dll", "/opt/t/"),
              cap + "dbname=/opt/t/date.fdb;CLIENT=fbclient.dll");
    const QString server = cap + "DBNAME=srv/3050:C:\\Data\\date.fdb;CLIENT=fbclient.dll";
    EXPECT_EQ(conexiuneRaport(server, "/opt/tarvelo"), server);
}

TEST(Script, ImpartireCuSetTerm) {
    const QStringList s = bd::imparteScript(
        "-- comentariu\nCREATE TABLE a (x INTEGER);\n\nSET TERM ^ ;\nCREATE TRIGGER t FOR a BEFORE INSERT AS\nBEGIN\n"
        "  NEW.x = 1;\nEND^\nSET TERM ; ^\nINSERT INTO a VALUES (1);\nCOMMIT;\n");
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0], "CREATE TABLE a (x INTEGER)");
    EXPECT_TRUE(s[1].startsWith("CREATE TRIGGER t") && s[1].endsWith("END"));
    EXPECT_EQ(s[2], "INSERT INTO a VALUES (1)");
}

// Each holder of the rows a cut write waited for is written once, for its wait line and its box alike: the box's
// cause holds the wait line's words and says nothing of what was done (a caller that did part of the work, a printed
// receipt, says that itself), and each comes with when to repeat.
TEST(CauzeAsteptare, LiniaAsteptariiSiCutiaDinAceeasiDefinitie) {
    const struct {
        bd::Detinator detinator;
        EroareNefacuta eroare;
    } cazuri[] = {{bd::Detinator::AltaOperatie, EroareDateOcupate()},
                  {bd::Detinator::LegaturaPierduta, EroareLegaturaTinuta()},
                  {bd::Detinator::Nestiut, EroareDateOcupateSauLegatura()}};
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.eroare.descriere.toStdString());
        const QString linie = bd::motivAsteptare(caz.detinator);
        ASSERT_TRUE(linie.startsWith("datele "));
        EXPECT_TRUE(caz.eroare.cauza.contains(linie.mid(7)));
        EXPECT_FALSE(caz.eroare.cauza.contains("Nu s-a facut nimic"));
        EXPECT_FALSE(caz.eroare.cand.isEmpty());
        EXPECT_TRUE(caz.eroare.descriere.endsWith("Nu s-a facut nimic: repetati operatia " + caz.eroare.cand + "."));
    }
}

// The series and receipts these tests write name firm 1, which the keys require to exist.
class Baza : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(randuri::firma("Firma"), 1);
    }
};

TEST_F(Baza, TabeleleSiColoaneleSchemei) {
    const QMap<QString, QStringList> tabele = {
        {"facturi",
         {"id",
          "idimport",
          "idmodelemail",
          "penalizari",
          "aretva",
          "incasat",
          "alteinfo",
          "avizfacturat",
          "observatii",
          "tip",
          "idclient",
          "idfurnizor",
          "numar",
          "data",
          "cotatva",
          "scadenta",
          "totalvaloare",
          "totaltva",
          "expedieredata",
          "iddelegat",
          "discountprocent",
          "discountvaloare",
          "discounttva",
          "modplata",
          "contract",
          "intocmitnume",
          "intocmitcnp",
          "anulat",
          "idmoneda",
          "curs",
          "serie",
          "nrprovenienta",
          "dataprovenienta",
          "idgestiune",
          "precizie"}},
        {"facturiproduse",
         {"id", "idfactura", "nrcrt", "produsdenumire", "codprodus", "tipprodus", "produsum", "cantitate", "pret",
          "tva", "cotatva", "idexplicatietva", "idimport"}},
        {"facturiprodusestoc", {"id", "idfactura", "idprodus", "cantitate", "pretachizitie", "pretstoc"}},
        {"facturipenalizari", {"id", "idfactura"}},
        {"facturiperiodice",
         {"id", "idfactura", "zilescadenta", "datainitiala", "datafinala", "idmonedaemitere", "tipfactura"}},
        {"planificariperiodice", {"id", "luna", "zi", "idfactura", "dataurm"}},
        {"suspendariperiodice", {"id", "idfactura", "datainit", "datafinala", "explicatie"}},
        {"facturiperiodiceemise", {"id", "idfactura", "idfacturaperiodica"}},
        {"chitante",
         {"id", "idclient", "numar", "data", "dela", "adresa", "suma", "reprezentand", "idfurnizor", "anulat",
          "idmoneda", "serie"}},
        {"chitantefacturi", {"idfactura", "idchitanta"}},
        {"plati", {"id", "numar", "data", "suma", "document", "idfurnizor", "idmoneda"}},
        {"platifacturi", {"id", "idplata", "idfactura", "suma"}},
        {"tipuridocplati", {"id", "denumire"}},
        {"serii", {"id", "serie", "tipdocument", "idfurnizor"}},
        {"stoc", {"id", "idgestiune", "cantitate", "pretstoc", "pretachizitie", "dataintrare", "idprodus", "tva"}},
        {"clienti",
         {"id",
          "denumire",
          "cif",
          "nrregcom",
          "tara",
          "sediu",
          "punctlucru",
          "judet",
          "banca",
          "cont",
          "persoanacontact",
          "telefon",
          "fax",
          "altedate",
          "adresacorespondenta",
          "email",
          "pf",
          "platitortva",
          "idfurnizor",
          "idimport"}},
        {"furnizori",
         {"id",
          "denumire",
          "cif",
          "nrregcom",
          "sediu",
          "punctlucru",
          "banca",
          "cont",
          "telefon",
          "fax",
          "email",
          "paginaweb",
          "altedate",
          "platitortva",
          "tvalaincasare",
          "seriefacturi",
          "serieproforme",
          "serieavize",
          "seriechitante",
          "intocmitnume",
          "intocmitcnp",
          "nrmaxproforma",
          "capitalsocial",
          "adresacorespondenta",
          "antet",
          "fundal",
          "nrmaxbon"}},
        {"delegati", {"id", "idclient", "nume", "biseria", "binumar", "mijloctransport", "GLOBAL"}},
        {"produse",
         {"id", "tip", "denumire", "cod", "um", "pret", "idmoneda", "cotatva", "idexplicatietva", "cont",
          "procenttaxa"}},
        {"preturidiferentiate", {"id", "idclient", "idprodus", "idmoneda", "pret"}},
        {"monezi", {"idmoneda", "nume", "curs"}},
        {"cotetva", {"id", "cota"}},
        {"explicatiitva", {"id", "denumire"}},
        {"modelemail", {"id", "nume", "sursa", "destinatie", "subiect", "text"}},
        {"utilizatori", {"id", "numeutilizator", "parola", "nume", "cnp"}},
        {"blocari", {"id", "idutilizator", "idoperand", "data", "idoperatie"}},
        {"restrictii", {"id", "parola", "activ", "modificare", "stergere"}},
        {"software", {"versiunebd", "versiunebdgestiune"}},
        {"traduceri", {"nume", "nrlimba", "traducere"}},
        {"siruta", {"localitate"}},
        {"gestiuni", {"id", "denumire", "tip", "idfurnizor"}},
        {"nir", {"id", "idgestiune", "idfactura"}},
        {"nirproduse", {"idnir", "idprodus", "pretiesire", "cotatvaintrare"}},
        {"stocinitial", {"id", "idprodus", "idgestiune", "pretachizitie", "pretstoc", "tva"}},
        {"reteteproduse", {"codprodus"}},
        {"bonuriconsum", {"idgestiune"}},
        {"corectiistoc", {"idgestiune"}},
        {"praguristoc", {"idgestiune"}},
        {"solduri", {"idgestiune"}},
        {"bonuritransfer", {"idgestiunesursa"}},
        {"xverificare", {}},
    };
    for (auto it = tabele.begin(); it != tabele.end(); ++it) {
        EXPECT_TRUE(modBazaDate::existaTabela(it.key())) << it.key().toStdString();
        for (const QString& c : it.value())
            EXPECT_TRUE(modBazaDate::existaColoana(it.key(), c)) << (it.key() + "." + c).toStdString();
    }
    EXPECT_TRUE(modBazaDate::existaTabela("gestiuni"));
    EXPECT_TRUE(modBazaDate::existaTabela("GESTIUNI"));
    EXPECT_TRUE(modBazaDate::existaTabela("  GeStIuNi "));
    EXPECT_FALSE(modBazaDate::existaTabela("nu_exista"));
    EXPECT_EQ(bd::scalar("select versiunebd from software").toString(), QStringLiteral(TARVELO_VERSIUNE));
}

TEST_F(Baza, CheiDateDeBazaSiReturning) {
    bd::Tranzactie t;
    const qlonglong id1 =
        bd::insereaza("insert into clienti(denumire, cif) values (?, ?) returning id", {"O'Brien SRL", "RO1"});
    const qlonglong id2 =
        bd::insereaza("insert into clienti(denumire, cif) values (?, ?) returning id", {"Țară Șes", "2"});
    EXPECT_EQ(id2, id1 + 1);
    EXPECT_EQ(bd::scalar("select gen_id(seq_clienti_id, 0) from rdb$database").toLongLong(), id2);
    t.commit();
    bd::Interogare q("select denumire, cif from clienti where id=?", {id1});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("DENUMIRE"), "O'Brien SRL");  // the apostrophe goes in as a value, unharmed
    EXPECT_EQ(q.text("Cif"), "RO1");
    EXPECT_EQ(bd::scalar("select denumire from clienti where denumire = ?", {"Țară Șes"}).toString(), "Țară Șes");
    // a value that would break a concatenated statement finds nothing and harms nothing
    EXPECT_FALSE(bd::scalar("select id from clienti where denumire = ?", {"x' or '1'='1"}).isValid());
    EXPECT_EQ(modBazaDate::numaraInregistrari("clienti"), 2);
}

// The engine's failures are known by its codes: the SQL code, or the engine's own message of its status code in the
// driver's text, whatever SQL code came with it. A text that merely holds the English words (a schema exception's, an
// operator's) is none of them.
TEST_F(Baza, RefuzurileMotoruluiSeCunoscDupaCod) {
    try {
        bd::executa("insert into monezi(idmoneda, nume, curs) values (1, 'XYZ', 1)");
        ADD_FAILURE() << "a second row under a key";
    } catch (const EroareBd& e) {
        EXPECT_TRUE(bd::esteCheieLuata(e)) << e.what();
        EXPECT_FALSE(bd::esteConflictActualizare(e));
        EXPECT_FALSE(bd::cheieStraina(e));
        EXPECT_EQ(modBazaDate::cauzaMotor(e.descriere), "exista deja o inregistrare cu aceeasi valoare");
        EXPECT_TRUE(bd::esteCheieLuata(EroareBd(eroare::FaraNumar, e.descriere, {})));
    }
    try {
        bd::executa("insert into delegati(nume, idclient) values ('Ion', 999999)");
        ADD_FAILURE() << "a row naming a client that is not there";
    } catch (const EroareBd& e) {
        EXPECT_FALSE(bd::esteCheieLuata(e)) << e.what();
        EXPECT_TRUE(bd::cheieStraina(e));
        EXPECT_EQ(modBazaDate::cauzaMotor(e.descriere),
                  "datele sunt legate de alte inregistrari, sau lipseste inregistrarea de care depind");
    }
    for (const QString& cuvinte : {QStringLiteral("exception 7 - E_REGULA - the primary or unique key of the contract"),
                                   QStringLiteral("Seria a fost refuzata: unique key, duplicate value")}) {
        EXPECT_FALSE(bd::esteCheieLuata(EroareBd(-836, cuvinte, {}))) << cuvinte.toStdString();
        EXPECT_FALSE(bd::esteConflictActualizare(EroareBd(-836, cuvinte, {}))) << cuvinte.toStdString();
    }
    EXPECT_EQ(modBazaDate::cauzaMotor(QStringLiteral("Nota operatorului: lock conflict, update conflicts")),
              "motorul bazei de date a refuzat operatia (detaliile sunt scrise in error.log)");
}

TEST_F(Baza, TranzactieAbandonataSeAnuleaza) {
    {
        bd::Tranzactie t;
        bd::executa("insert into serii(id, serie, tipdocument, idfurnizor) values (gen_id(GEN_SERII_ID,1), ?, ?, ?)",
                    {"ABC", CodTipSerie::Facturi, 1});
        EXPECT_EQ(modBazaDate::numaraInregistrari("serii"), 1);  // seen inside the transaction
    }
    EXPECT_EQ(modBazaDate::numaraInregistrari("serii"), 0);
    {
        bd::Tranzactie t;
        bd::executa("insert into serii(id, serie, tipdocument, idfurnizor) values (gen_id(GEN_SERII_ID,1), ?, ?, ?)",
                    {"ABC", 1, 1});
        t.commit();
    }
    EXPECT_EQ(modBazaDate::numaraInregistrari("serii"), 1);
    // a failing statement raises with its number and text
    try {
        bd::executa("select nimic from nicio_tabela");
        FAIL();
    } catch (const EroareBd& e) {
        EXPECT_NE(e.numar, 0);
        EXPECT_FALSE(e.descriere.isEmpty());
        EXPECT_EQ(e.sql, "select nimic from nicio_tabela");
    }
}

TEST_F(Baza, TranzactiiIncluse) {
    const QString ins =
        "insert into serii(id, serie, tipdocument, idfurnizor) values (gen_id(GEN_SERII_ID,1), ?, 1, 1)";
    // a joined guard's commit leaves the decision to the outer one
    {
        bd::Tranzactie exterior;
        bd::executa(ins, {"A"});
        {
            bd::Tranzactie interior;
            EXPECT_TRUE(interior.esteInclusa());
            bd::executa(ins, {"B"});
            interior.commit();
        }
        bd::executa(ins, {"C"});
    }
    EXPECT_EQ(modBazaDate::numaraInregistrari("serii"), 0) << "the outer guard rolled back everything";
    {
        bd::Tranzactie exterior;
        bd::executa(ins, {"A"});
        {
            bd::Tranzactie interior;
            bd::executa(ins, {"B"});
            interior.commit();
        }
        exterior.commit();
    }
    EXPECT_EQ(modBazaDate::numaraInregistrari("serii"), 2);
    // a joined guard left uncommitted (a step that threw, or one rolled back) fails the outer commit
    for (const bool prinRollback : {false, true}) {
        bd::Tranzactie exterior;
        bd::executa(ins, {"D"});
        try {
            bd::Tranzactie interior;
            bd::executa(ins, {"E"});
            if (prinRollback)
                interior.rollback();
            else
                throw Eroare(1, "pas esuat");
        } catch (const Eroare&) {}
        try {
            exterior.commit();
            ADD_FAILURE() << "the outer commit went through";
        } catch (const EroareBd& e) {
            EXPECT_EQ(e.numar, eroare::TranzactieIncompleta);
        }
        EXPECT_EQ(modBazaDate::numaraInregistrari("serii"), 2) << "nothing of the half-done work was kept";
    }
    // after the outer guard ended, a new guard opens its own transaction again
    bd::Tranzactie nou;
    EXPECT_FALSE(nou.esteInclusa());
    bd::executa(ins, {"F"});
    nou.commit();
    EXPECT_EQ(modBazaDate::numaraInregistrari("serii"), 3);
}

TEST_F(Baza, ADouaConexiune) {
    StatieSecundara a("statiaA");
    ASSERT_TRUE(a.deschisa()) << a.eroare().toStdString();
    const QString ins =
        "insert into serii(id, serie, tipdocument, idfurnizor) values (gen_id(GEN_SERII_ID,1), ?, 1, 1)";
    {
        bd::Tranzactie t(a.db());
        EXPECT_FALSE(t.esteInclusa());
        bd::executa(a.db(), ins, {"A"});
        bd::Tranzactie pePrincipala;  // the main connection's guard is its own, not joined to A's
        EXPECT_FALSE(pePrincipala.esteInclusa());
        EXPECT_EQ(bd::scalar("select count(*) from serii").toInt(), 0) << "A's row is not committed yet";
        EXPECT_EQ(bd::scalar(a.db(), "select count(*) from serii").toInt(), 1);
        t.commit();
    }
    EXPECT_EQ(bd::scalar("select count(*) from serii").toInt(), 1);
    const qlonglong id = bd::insereaza(a.db(), "insert into clienti(denumire) values (?) returning id", {"Pe A"});
    bd::Interogare q(a.db(), "select denumire from clienti where id=?", {id});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("denumire"), "Pe A");
    EXPECT_EQ(bd::executa(a.db(), "delete from clienti where id=?", {id}), 1);
}

// A write waits on a row another transaction holds a bounded time: tried again meanwhile with the wait shown, then
// cut with nothing of it kept; once the row is free it goes through. A write that works is never cut, however long it
// takes: statement after statement past the bound, or one statement slower than a try.
TEST_F(Baza, AsteptareaLimitataTaieOAsteptareNicioScriereCareLucreaza) {
    StatieSecundara a("statiaA");
    ASSERT_TRUE(a.deschisa()) << a.eroare().toStdString();
    const double curs = bd::scalar("select curs from monezi where idmoneda=1").toDouble();
    bd::Tranzactie tinuta(a.db());
    bd::executa(a.db(), "update monezi set curs=curs where idmoneda=1");
    int incercari = 0;
    const auto scrie = [&] {
        ++incercari;
        bd::Tranzactie t;
        bd::executa("update monezi set curs=? where idmoneda=1", {curs + 1});
        t.commit();
    };
    qint64 asteptat = 0;
    EXPECT_TRUE(bd::cuAsteptareLimitata(bd::conexiune(), 5, scrie, &asteptat));
    EXPECT_GE(incercari, 2) << "tried again while it waited";
    EXPECT_GE(asteptat, 5000);
    // shown from its first second, counted one by one with its bound (a bound of 5 tells one by one from doubling),
    // then closed: a try the loaded machine started late waits past the engine's next second, and the bound may come
    // before the count reached 4, so the count shown is judged, never how far it got
    ASSERT_GE(raspunsuri->asteptari.size(), 2);
    EXPECT_LE(raspunsuri->asteptari.size(), 5);
    EXPECT_EQ(raspunsuri->asteptari.last(), QString());
    for (int s = 1; s < raspunsuri->asteptari.size(); ++s)
        EXPECT_EQ(raspunsuri->asteptari[s - 1],
                  QStringLiteral("Se asteapta serverul: datele sunt folosite de alta operatie... %1 s din cel mult 5 s"
                                 "\r\nTastele apasate acum nu ajung in formular.")
                      .arg(s));
    tinuta.rollback();
    EXPECT_DOUBLE_EQ(bd::scalar("select curs from monezi where idmoneda=1").toDouble(), curs) << "nothing kept";
    raspunsuri->asteptari.clear();
    EXPECT_FALSE(bd::cuAsteptareLimitata(bd::conexiune(), 3, scrie));
    EXPECT_DOUBLE_EQ(bd::scalar("select curs from monezi where idmoneda=1").toDouble(), curs + 1);
    EXPECT_TRUE(raspunsuri->asteptari.isEmpty());

    int pasi = 0;
    EXPECT_FALSE(bd::cuAsteptareLimitata(bd::conexiune(), 1, [&] {
        bd::Tranzactie t;
        for (; pasi < 15; ++pasi) {
            bd::scalar("select count(*) from monezi");
            QThread::msleep(100);
        }
        t.commit();
    }));
    EXPECT_EQ(pasi, 15);
    // busy for two seconds of the clock ('now' is read anew at each turn), however fast or loaded the machine: longer
    // than the first tries, shorter than a later one
    qlonglong ceasuri = 0;
    EXPECT_FALSE(bd::cuAsteptareLimitata(bd::conexiune(), 40, [&] {
        ceasuri = bd::scalar(
                      "execute block returns (i bigint) as declare fin timestamp; begin i = 0; "
                      "fin = dateadd(2000 millisecond to cast('now' as timestamp)); "
                      "while (cast('now' as timestamp) < fin) do i = i + 1; suspend; end")
                      .toLongLong();
    }));
    EXPECT_GT(ceasuri, 0) << "the slow statement ran to its end";
    // one slower than the whole bound works on: slow is not blocked
    ceasuri = 0;
    raspunsuri->asteptari.clear();
    EXPECT_FALSE(bd::cuAsteptareLimitata(bd::conexiune(), 2, [&] {
        ceasuri = bd::scalar(
                      "execute block returns (i bigint) as declare fin timestamp; begin i = 0; "
                      "fin = dateadd(3500 millisecond to cast('now' as timestamp)); "
                      "while (cast('now' as timestamp) < fin) do i = i + 1; suspend; end")
                      .toLongLong();
    }));
    EXPECT_GT(ceasuri, 0);
    EXPECT_TRUE(raspunsuri->asteptari.isEmpty()) << "no wait was shown for it";
}

// A commit that waits on a row another transaction holds (here its commit trigger, on a row another attachment holds)
// waits as a statement does: the engine ends the wait, the commit fails with nothing of it kept, and the write runs
// again. Stored once when the other lets go within the bound; cut with nothing kept otherwise.
TEST_F(Baza, AsteptareaLimitataLaCommit) {
    bd::executa(
        "create trigger la_commit on transaction commit as begin "
        "if (rdb$get_context('USER_TRANSACTION', 'incet') = '1') then "
        "in autonomous transaction do update monezi set curs=curs where nume='TST'; end");
    bd::executa("insert into monezi(nume,curs) values('TST',2)");
    const QString cale = bd::conexiune().databaseName(), utilizator = bd::conexiune().userName();
    // answers as the scripted one; the first wait shown lets the other attachment go when the case says so
    struct LaAsteptare : mesaje::RaspunsScriptat {
        std::function<void()> f;
        void asteapta(const QString& text) override {
            mesaje::RaspunsScriptat::asteapta(text);
            if (!text.isEmpty() && f) std::exchange(f, nullptr)();
        }
    };
    const struct {
        const char* nume;
        bool eliberatLaAsteptare;  // else held until the write has ended
        int secunde;               // the write's bound
        bool taiata;
    } cazuri[] = {{"let go within the bound", true, 5, false}, {"held past the bound", false, 2, true}};
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        std::promise<void> tinut, elibereaza;
        std::thread alta([&] {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", "tine");
                db.setDatabaseName(cale);
                db.setUserName(utilizator);
                if (db.open() && db.transaction()) {
                    QSqlQuery(db).exec("update monezi set curs=curs where nume='TST'");
                    tinut.set_value();
                    elibereaza.get_future().wait_for(std::chrono::seconds(60));
                    db.rollback();
                } else {
                    tinut.set_value();
                }
                db.close();
            }
            QSqlDatabase::removeDatabase("tine");
        });
        tinut.get_future().wait();
        const double curs = bd::scalar("select curs from monezi where idmoneda=1").toDouble();
        LaAsteptare r;
        bool eliberat = false;
        if (caz.eliberatLaAsteptare)
            r.f = [&] {
                eliberat = true;
                elibereaza.set_value();
            };
        int incercari = 0;
        const bool taiata = bd::cuAsteptareLimitata(bd::conexiune(), caz.secunde, [&] {
            ++incercari;
            bd::Tranzactie t;
            bd::executa("update monezi set curs=curs+1 where idmoneda=1");
            bd::scalar("select rdb$set_context('USER_TRANSACTION', 'incet', '1') from rdb$database");
            t.commit();
        });
        mesaje::instaleazaRaspunzator(raspunsuri.get());
        if (!eliberat) elibereaza.set_value();
        alta.join();
        EXPECT_EQ(taiata, caz.taiata);
        EXPECT_GE(incercari, 2) << "the commit that waited ran again";
        EXPECT_DOUBLE_EQ(bd::scalar("select curs from monezi where idmoneda=1").toDouble(), taiata ? curs : curs + 1)
            << "stored once, or nothing kept";
        EXPECT_EQ(bd::scalar("select count(*) from mon$transactions where mon$attachment_id=current_connection and "
                             "mon$read_only=0")
                      .toInt(),
                  0)
            << "no transaction of the write left open";
    }
}

// A holder that ends right as the engine ends the wait on its row (built: it ends as the desk hears of that end):
// rolled back, it changed nothing, and the write goes on and is stored, no conflict told; committed with a change of
// the row, it is the update conflict it is, the writer's to answer.
TEST_F(Baza, DetinatorulIncheiatLaCapatulAsteptariiNuEsteConflict) {
    StatieSecundara a("statiaA");
    ASSERT_TRUE(a.deschisa()) << a.eroare().toStdString();
    const auto scoate = qScopeGuard([] { bd::seteazaObservatorAsteptari({}); });
    const double curs = bd::scalar("select curs from monezi where idmoneda=1").toDouble();
    const struct {
        const char* nume;
        bool comite;
    } cazuri[] = {{"rolled back", false}, {"committed a change", true}};
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        const double inainte = bd::scalar("select curs from monezi where idmoneda=1").toDouble();
        auto tinuta = std::make_unique<bd::Tranzactie>(a.db());
        bd::executa(a.db(), "update monezi set curs=curs+10 where idmoneda=1");
        int auzite = 0;
        bd::seteazaObservatorAsteptari([&] {
            if (++auzite > 1 || !tinuta) return;
            if (caz.comite)
                tinuta->commit();
            else
                tinuta->rollback();
            tinuta.reset();
        });
        raspunsuri->asteptari.clear();
        int incercari = 0;
        const auto scrie = [&] {
            ++incercari;
            bd::Tranzactie t;
            bd::executa("update monezi set curs=curs+1 where idmoneda=1");
            t.commit();
        };
        if (caz.comite) {
            try {
                bd::cuAsteptareLimitata(bd::conexiune(), 5, scrie);
                ADD_FAILURE() << "stored over a change it did not see";
            } catch (const std::exception& e) {
                EXPECT_TRUE(bd::esteConflictActualizare(e)) << e.what();
            }
            EXPECT_DOUBLE_EQ(bd::scalar("select curs from monezi where idmoneda=1").toDouble(), inainte + 10);
        } else {
            EXPECT_FALSE(bd::cuAsteptareLimitata(bd::conexiune(), 5, scrie));
            EXPECT_DOUBLE_EQ(bd::scalar("select curs from monezi where idmoneda=1").toDouble(), inainte + 1);
        }
        EXPECT_GE(auzite, 1) << "the engine ended the wait";
        EXPECT_EQ(incercari, 1) << "the try went on past the ended holder";
        EXPECT_TRUE(raspunsuri->asteptari.isEmpty()) << raspunsuri->asteptari.join('|').toStdString();
        bd::seteazaObservatorAsteptari({});
    }
    bd::executa("update monezi set curs=? where idmoneda=1", {curs});
}

// A commit outside a bounded write that fails (here its commit trigger refuses it) is rolled back, never left open
// with the rows it changed: a guard's commit, and that of a statement run outside any transaction.
TEST_F(Baza, UnCommitEsuatInAfaraScrieriiLimitateSeAnuleaza) {
    bd::executa("create exception commit_refuzat 'refuzat'");
    bd::executa(
        "create trigger refuza_commit on transaction commit as begin "
        "if (rdb$get_context('USER_TRANSACTION', 'refuza') = '1') then exception commit_refuzat; end");
    const double curs = bd::scalar("select curs from monezi where idmoneda=1").toDouble();
    const struct {
        const char* nume;
        std::function<void()> scrie;
    } cazuri[] = {
        {"a guard's commit",
         [] {
             bd::Tranzactie t;
             bd::executa("update monezi set curs=curs+1 where idmoneda=1");
             bd::scalar("select rdb$set_context('USER_TRANSACTION', 'refuza', '1') from rdb$database");
             t.commit();
         }},
        {"a statement's own",
         [] {
             bd::executa(
                 "execute block as declare i int; begin i = rdb$set_context('USER_TRANSACTION', 'refuza', '1'); "
                 "update monezi set curs=curs+1 where idmoneda=1; end");
         }},
    };
    StatieSecundara a("statiaA");
    ASSERT_TRUE(a.deschisa()) << a.eroare().toStdString();
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        EXPECT_THROW(caz.scrie(), EroareBd);
        EXPECT_EQ(bd::scalar("select count(*) from mon$transactions where mon$attachment_id=current_connection and "
                             "mon$read_only=0")
                      .toInt(),
                  0)
            << "no transaction left open";
        EXPECT_DOUBLE_EQ(bd::scalar("select curs from monezi where idmoneda=1").toDouble(), curs);
        // the row is free: another desk changes it without waiting
        EXPECT_FALSE(bd::cuAsteptareLimitata(a.db(), 1, [&] {
            bd::Tranzactie t(a.db());
            bd::executa(a.db(), "update monezi set curs=curs where idmoneda=1");
            t.commit();
        }));
        EXPECT_TRUE(raspunsuri->asteptari.isEmpty()) << "it waited on a row left held";
    }
}

// On a server too the engine tells a wait from work: under a bound of one second a statement that only computes for
// two and a half runs to its end, no wait shown, while a row another attachment holds is waited for, shown, and cut.
class AsteptareaLimitataPeServer : public ServerBazaTest {};

TEST_F(AsteptareaLimitataPeServer, LucrulLungNuSeTaieAsteptareaDa) {
    const auto inchide = qScopeGuard([] {
        bd::inchideConexiuneNoua("scrie");
        bd::inchideConexiuneNoua("tine");
    });
    QSqlDatabase db = srv_.deschide(cale_, "scrie");
    QSqlDatabase alta = srv_.deschide(cale_, "tine");
    ASSERT_TRUE(db.isOpen() && alta.isOpen()) << db.lastError().text().toStdString();
    qlonglong ceasuri = 0;
    EXPECT_FALSE(bd::cuAsteptareLimitata(db, 1, [&] {
        bd::Tranzactie t(db);
        ceasuri = bd::scalar(db,
                             "execute block returns (i bigint) as declare fin timestamp; begin i = 0; "
                             "fin = dateadd(2500 millisecond to cast('now' as timestamp)); "
                             "while (cast('now' as timestamp) < fin) do i = i + 1; suspend; end")
                      .toLongLong();
        bd::executa(db, "update monezi set curs=curs where idmoneda=1");
        t.commit();
    }));
    EXPECT_GT(ceasuri, 0) << "the statement ran to its end";
    EXPECT_TRUE(raspunsuri->asteptari.isEmpty()) << raspunsuri->asteptari.join('|').toStdString();

    bd::Tranzactie tinuta(alta);
    bd::executa(alta, "update monezi set curs=curs where idmoneda=1");
    int incercari = 0;
    EXPECT_TRUE(bd::cuAsteptareLimitata(db, 2, [&] {
        ++incercari;
        bd::executa(db, "update monezi set curs=curs where idmoneda=1");
    }));
    EXPECT_GE(incercari, 2);
    EXPECT_EQ(raspunsuri->asteptari,
              QStringList({"Se asteapta serverul: datele sunt folosite de alta operatie... 1 s din cel mult 2 s\r\n"
                           "Tastele apasate acum nu ajung in formular.",
                           ""}));
}

// A statement on a connection that is closed never reached the server, and the driver says nothing of it: it is said,
// never an empty error.
TEST_F(Baza, OInstructiunePeOConexiuneInchisaOSpune) {
    const auto inchide = qScopeGuard([] { bd::inchideConexiuneNoua("inchisa"); });
    QSqlDatabase a = bd::conexiuneNoua("inchisa");
    a.close();
    for (const auto& pas : std::initializer_list<std::function<void()>>{
             [&] { bd::executa(a, "update monezi set curs=curs where idmoneda=1"); },
             [&] { bd::scalar(a, "select count(*) from monezi"); }}) {
        try {
            pas();
            ADD_FAILURE() << "ran on a closed connection";
        } catch (const EroareBd& e) {
            EXPECT_EQ(e.descriere, "Legatura cu baza de date este inchisa: operatia nu s-a facut. Repetati operatia.");
        }
    }
}

// The one helper for second connections: a name already open on the same database comes back as it
// is (its transaction goes on); one that cannot open is an error, never a closed connection.
TEST_F(Baza, ConexiuneNouaRefolositaSauRefuzata) {
    QSqlDatabase a = bd::conexiuneNoua("a2");
    ASSERT_TRUE(a.isOpen());
    bd::Tranzactie t(a);
    bd::executa(a, "insert into serii(id, serie, tipdocument, idfurnizor) values (gen_id(GEN_SERII_ID,1), 'Z', 1, 1)");
    EXPECT_TRUE(bd::tranzactieDeschisa(bd::conexiuneNoua("a2"))) << "not reopened under a running transaction";
    EXPECT_EQ(bd::scalar(bd::conexiuneNoua("a2"), "select count(*) from serii").toInt(), 1);
    t.rollback();
    bd::inchideConexiuneNoua("a2");
    EXPECT_FALSE(QSqlDatabase::contains("a2"));

    {
        QSqlDatabase lipsa = QSqlDatabase::addDatabase("QIBASE", "lipsa");
        lipsa.setDatabaseName(QDir::temp().filePath("nu-exista-tarvelo.fdb"));
        lipsa.setUserName("SYSDBA");
        EXPECT_THROW(bd::conexiuneNoua("a3", lipsa), EroareBd);
    }
    bd::inchideConexiuneNoua("lipsa");
    bd::inchideConexiuneNoua("a3");
}

TEST_F(Baza, FunctiileDeInterogare) {
    EXPECT_EQ(modBazaDate::numaraInregistrari("chitante"), 0);
    EXPECT_FALSE(modBazaDate::esteUltimulId(1, "chitante"));
    QList<qlonglong> ids;
    for (int i = 1; i <= 3; ++i)
        ids << bd::insereaza("insert into chitante(numar, idfurnizor, data) values (?, 1, ?) returning id",
                             {i, QDate(2026, 1, i)});
    EXPECT_TRUE(modBazaDate::esteUltimulId(ids[2], "chitante"));
    EXPECT_FALSE(modBazaDate::esteUltimulId(ids[0], "chitante"));
    bd::executa("insert into furnizori(denumire, telefon, fax) values ('F', '0722', '') ");
    const qlonglong f = bd::scalar("select max(id) from furnizori").toLongLong();
    EXPECT_TRUE(modBazaDate::existaValoare("telefon", "furnizori", "id=?", {f}));
    EXPECT_FALSE(modBazaDate::existaValoare("fax", "furnizori", "id=?", {f}));
    EXPECT_FALSE(modBazaDate::existaValoare("email", "furnizori", "id=?", {f}));  // NULL counts as empty
}

TEST_F(Baza, BlobBinarOctetCuOctet) {
    QByteArray poza(200 * 1024, '\0');
    for (int i = 0; i < poza.size(); ++i) poza[i] = char(i * 7 % 256);
    const qlonglong id =
        bd::insereaza("insert into furnizori(denumire, antet) values (?, ?) returning id", {"F", poza});
    EXPECT_EQ(bd::scalar("select antet from furnizori where id=?", {id}).toByteArray(), poza);
    bd::executa("update furnizori set antet=null where id=?", {id});
    EXPECT_TRUE(bd::scalar("select antet from furnizori where id=?", {id}).isNull());
}

// Pages written to the database file since it opened, by every attachment.
qlonglong paginiScrise() {
    return bd::scalar("select mon$page_writes from mon$io_stats where mon$stat_group = 0").toLongLong();
}

// A read outside any transaction runs in a read-only one of its own: the values, their types, NULLs and the
// column names are the driver's own (read inside a transaction, through the driver), and no page is written.
TEST_F(Baza, CitireaFaraTranzactieCaDriverulSiFaraScrieri) {
    const qlonglong id =
        bd::insereaza("insert into furnizori(denumire, antet, telefon) values (?, ?, null) returning id",
                      {QString::fromUtf8("Țară ăâî"), QByteArray("\x00\xff\x10", 3)});
    const QStringList expresii = {"cast(7 as integer)",
                                  "cast(-7 as smallint)",
                                  "cast(9000000000 as bigint)",
                                  "cast(12.34 as numeric(15,2))",
                                  "cast(-1234.5678 as numeric(18,4))",
                                  "cast(12.3 as numeric(4,1))",
                                  "cast(12.3 as numeric(9,3))",
                                  "cast(1.5 as double precision)",
                                  "cast(1.25 as float)",
                                  "cast('2024-02-29' as date)",
                                  "cast('2024-02-29 13:14:15.678' as timestamp)",
                                  "cast('13:14:15.678' as time)",
                                  "true",
                                  "cast('x' as char(5))",
                                  "cast('abc' as varchar(10))",
                                  "count(*)",
                                  "denumire",
                                  "antet",
                                  "telefon",
                                  "cast(denumire as blob sub_type text)",
                                  "cast(null as integer)",
                                  "cast(null as numeric(15,2))",
                                  "cast(null as date)",
                                  "cast(null as timestamp)",
                                  "cast(null as varchar(5))",
                                  "cast(null as boolean)",
                                  "cast(null as bigint)",
                                  "cast(null as blob)",
                                  "id"};
    for (const QString& e : expresii) {
        const QString de = "select " + e + " as c from furnizori where id=?";
        QVariant nativ, driver;
        QString numeNativ, numeDriver;
        {
            bd::Interogare q(de, {id});
            ASSERT_TRUE(q.next()) << e.toStdString();
            nativ = q.valoare("c");
            numeNativ = q.coloane().fieldName(0);
            EXPECT_FALSE(q.next());
        }
        {
            bd::Tranzactie t;
            bd::Interogare q(de, {id});
            ASSERT_TRUE(q.next()) << e.toStdString();
            driver = q.valoare("c");
            numeDriver = q.coloane().fieldName(0);
        }
        EXPECT_EQ(nativ.typeId(), driver.typeId()) << e.toStdString();
        EXPECT_EQ(nativ.isNull(), driver.isNull()) << e.toStdString();
        EXPECT_EQ(nativ, driver) << e.toStdString() << " " << nativ.toString().toStdString();
        EXPECT_EQ(numeNativ, numeDriver) << e.toStdString();
    }
    // values bound to the parameters as the driver binds them: a null QString is NULL, an empty one is '',
    // a number rounds to the parameter's scale; a text longer than its parameter fails at the fetch, natively as
    // through the driver, never as a read with no row
    struct Param {
        const char* tip;
        QVariant valoare;
    } parametri[] = {
        {"varchar(10)", QString()},
        {"varchar(10)", QString("")},
        {"varchar(10)", 42},
        {"integer", "17"},
        {"integer", QVariant()},
        {"bigint", qlonglong(1) << 40},
        {"numeric(15,2)", 2.345},
        {"numeric(15,2)", -2.345},
        {"numeric(18,4)", QString("1.5")},
        {"double precision", 0.1},
        {"date", QDate(2026, 12, 14)},
        {"date", QDate()},
        {"date", QString("2026-01-31")},
        {"timestamp", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 600))},
        {"timestamp", QDate(2026, 1, 2)},
        {"time", QTime(23, 59, 58, 120)},
        {"boolean", true},
        {"char(3)", "a"},
        {"smallint", 3.6},
        {"numeric(4,1)", 12.34},
    };
    for (const Param& p : parametri) {
        const QString sql = QString("select cast(? as %1) as c from rdb$database").arg(p.tip);
        const QVariant nativ = bd::scalar(sql, {p.valoare});
        QVariant driver;
        {
            bd::Tranzactie t;
            driver = bd::scalar(sql, {p.valoare});
        }
        EXPECT_EQ(nativ.typeId(), driver.typeId()) << p.tip;
        EXPECT_EQ(nativ.isNull(), driver.isNull()) << p.tip << " " << p.valoare.toString().toStdString();
        EXPECT_EQ(nativ, driver) << p.tip << " " << p.valoare.toString().toStdString();
    }
    {
        // a text longer than its parameter answers no row (where the engine refuses it), outside a transaction and
        // in one alike; blanks past the length are the engine's to drop
        const QString sql = QStringLiteral("select cast(? as varchar(3)) as c from rdb$database");
        EXPECT_FALSE(bd::scalar(sql, {QStringLiteral("abcd")}).isValid());
        EXPECT_FALSE(bd::scalar(sql, {QStringLiteral("ăbcd")}).isValid());
        EXPECT_EQ(bd::scalar(sql, {QStringLiteral("ăbc   ")}).toString().trimmed(), "ăbc");
        bd::Tranzactie t;
        EXPECT_FALSE(bd::scalar(sql, {QStringLiteral("abcd")}).isValid());
        EXPECT_EQ(bd::scalar(sql, {QStringLiteral("abc  ")}).toString().trimmed(), "abc");
    }
    // several rows, then none
    for (int i = 0; i < 3; ++i)
        bd::executa("insert into serii(id, serie, tipdocument, idfurnizor) values (gen_id(GEN_SERII_ID,1), ?, 1, 1)",
                    {QString("S%1").arg(i)});
    {
        bd::Interogare q("select serie from serii order by serie");
        QStringList serii;
        while (q.next()) serii << q.text("serie");
        EXPECT_EQ(serii, (QStringList{"S0", "S1", "S2"}));
        EXPECT_FALSE(q.next()) << "past the end it stays there";
        EXPECT_EQ(q.eroare().type(), QSqlError::NoError);
    }
    EXPECT_FALSE(bd::Interogare("select serie from serii where serie=?", {"Z"}).next());
    EXPECT_THROW(bd::Interogare("select nimic from serii"), EroareBd);

    const qlonglong inainte = paginiScrise();
    for (int i = 0; i < 20; ++i) {
        bd::scalar("select count(*) from facturi");
        bd::Interogare q("select denumire, antet from furnizori where id=?", {id});
        while (q.next()) q.valoare(1);
    }
    EXPECT_EQ(paginiScrise(), inainte) << "reads wrote database pages";
    bd::executa("update furnizori set telefon='1' where id=?", {id});
    EXPECT_GT(paginiScrise(), inainte) << "the counter counts a write";
}

// Inside a transaction a statement is prepared once and run again for each use of its text; a use while
// it still reads gets a statement of its own; the next transaction prepares its own again.
TEST_F(Baza, InstructiuniPregatiteOdataPeTranzactie) {
    const QString& ins = insSerie;
    const QString sel = "select serie from serii where serie starting with ? order by serie";
    for (int runda = 0; runda < 2; ++runda) {
        bd::Tranzactie t;
        for (int i = 0; i < 5; ++i) bd::executa(ins, {QString("R%1-%2").arg(runda).arg(i)});
        QStringList perechi;
        {
            bd::Interogare a(sel, {QString("R%1").arg(runda)});
            while (a.next()) {
                // the same text while the first still reads
                bd::Interogare b(sel, {a.text("serie")});
                ASSERT_TRUE(b.next());
                perechi << a.text("serie") + "=" + b.text("serie");
            }
        }
        EXPECT_EQ(perechi.size(), 5);
        EXPECT_EQ(perechi.first(), QString("R%1-0=R%1-0").arg(runda));
        EXPECT_EQ(pregatite(ins), 1) << "the insert was prepared once for its five rows";
        // a failed run leaves the statement usable
        const QString imparte = "update serii set tipdocument = 1 / ? where serie = ?";
        EXPECT_THROW(bd::executa(imparte, {0, QString("R%1-0").arg(runda)}), EroareBd);
        EXPECT_EQ(bd::executa(imparte, {1, QString("R%1-0").arg(runda)}), 1);
        if (runda == 0)
            t.commit();
        else
            t.rollback();
    }
    EXPECT_EQ(bd::scalar("select count(*) from serii").toInt(), 5) << "the second round was rolled back";
    EXPECT_EQ(pregatite(ins), 0) << "a transaction's statements go with it";
}

// A read prepares its text once per connection and runs it again in later transactions, each a snapshot
// of its own time; a read of the same text still open, a change of the schema and a connection opened
// again each get a statement that fits.
TEST_F(Baza, CitirilePastreazaInstructiuneaPeConexiune) {
    const QString sel = "select serie from serii where serie starting with ? order by serie";
    bd::executa(insSerie, {"P-1"});
    EXPECT_EQ(bd::scalar(sel, {"P"}).toString(), "P-1");
    StatieSecundara a("statiaA");
    ASSERT_TRUE(a.deschisa()) << a.eroare().toStdString();
    bd::executa(a.db(), insSerie, {"P-0"});
    EXPECT_EQ(bd::scalar(sel, {"P"}).toString(), "P-0") << "a later read sees what was committed since";
    EXPECT_EQ(bd::scalar(sel, {"P-1"}).toString(), "P-1");
    EXPECT_EQ(pregatite(sel), 1);
    {
        bd::Interogare x(sel, {"P"});
        ASSERT_TRUE(x.next());
        EXPECT_EQ(x.text("serie"), "P-0");
        {
            bd::Interogare y(sel, {"P-1"});
            ASSERT_TRUE(y.next());
            EXPECT_EQ(y.text("serie"), "P-1");
            EXPECT_FALSE(y.next());
        }
        ASSERT_TRUE(x.next());
        EXPECT_EQ(x.text("serie"), "P-1");
    }
    EXPECT_EQ(pregatite(sel), 1) << "the nested read's own statement went with it";

    const QString stea = "select * from serii where serie = ?";
    const int coloane = bd::Interogare(stea, {"P-0"}).coloane().count();
    bd::executa("alter table serii add nota_test varchar(10)");
    bd::executa("update serii set nota_test = 'n' where serie = ?", {"P-0"});
    bd::Interogare cuNota(stea, {"P-0"});
    ASSERT_TRUE(cuNota.next());
    EXPECT_EQ(cuNota.coloane().count(), coloane + 1);
    EXPECT_EQ(cuNota.text("nota_test"), "n");

    // closed and opened again outside the helpers: the old attachment's statements are not used
    bd::conexiune().close();
    ASSERT_TRUE(bd::conexiune().open());
    EXPECT_EQ(bd::scalar(sel, {"P-1"}).toString(), "P-1");
    EXPECT_EQ(pregatite(sel), 1);
}

// A run of reads in one read-only snapshot: what another connection commits meanwhile stays unseen, a
// statement left to the driver (a write) runs in a transaction rolled back at the end, and inside a
// caller's transaction the reads are that transaction's.
TEST_F(Baza, CitireComunaIntrUnInstantaneuFaraScrieri) {
    StatieSecundara a("statiaA");
    ASSERT_TRUE(a.deschisa()) << a.eroare().toStdString();
    const QString numara = "select count(*) from serii";
    {
        bd::CitireComuna c;
        EXPECT_EQ(bd::scalar(numara).toInt(), 0);
        bd::executa(a.db(), insSerie, {"C-1"});
        EXPECT_EQ(bd::scalar(numara).toInt(), 0) << "one snapshot for the whole run";
        bd::executa(insSerie, {"C-2"});
        EXPECT_EQ(bd::scalar("select count(*) from serii where serie = 'C-2'").toInt(), 1)
            << "the reads after a write see it";
    }
    EXPECT_EQ(bd::scalar(numara).toInt(), 1) << "the write was rolled back";
    EXPECT_EQ(bd::scalar("select serie from serii").toString(), "C-1");
    {
        bd::Tranzactie t;
        bd::executa(insSerie, {"T-1"});
        bd::CitireComuna c;
        EXPECT_EQ(bd::scalar(numara).toInt(), 2);
    }
    EXPECT_EQ(bd::scalar(numara).toInt(), 1);
}

// The kept read-committed reads: each sees what another connection has committed since, and the kept
// transaction ends before the connection closes, so the attachment goes with it.
TEST_F(Baza, CitireComisaVedeComiterileSiSeIncheieLaInchidere) {
    const QString numara = "select count(*) from serii";
    {
        StatieSecundara a("statiaA");
        ASSERT_TRUE(a.deschisa()) << a.eroare().toStdString();
        bd::CitireComuna c(bd::conexiune(), bd::VedereCitire::Comis);
        EXPECT_EQ(bd::scalar(numara).toInt(), 0);
        bd::executa(a.db(), insSerie, {"C-1"});
        EXPECT_EQ(bd::scalar(numara).toInt(), 1) << "the last committed rows at every read";
    }
    {
        bd::CitireComuna c(bd::conexiune(), bd::VedereCitire::Comis);
        EXPECT_EQ(bd::scalar(numara).toInt(), 1);
    }
    const QSqlDatabase inchisa = bd::conexiune();
    ASSERT_TRUE(modBazaDate::inchideConexiune());
    {
        QSqlDatabase martor = bd::conexiuneNoua("martor", inchisa);
        EXPECT_EQ(bd::scalar(martor,
                             "select count(*) from mon$attachments where mon$system_flag = 0 and "
                             "mon$attachment_id <> current_connection")
                      .toInt(),
                  0)
            << "the program's attachment was let go";
    }
    bd::inchideConexiuneNoua("martor");
}

class BazaFaraGestiune : public BazaTest {
protected:
    bool cuTabeleGestiune() const override { return false; }
};

TEST_F(BazaFaraGestiune, TabeleleProgramuluiDeStocLipsesc) {
    EXPECT_FALSE(modBazaDate::existaTabela("gestiuni"));
    EXPECT_FALSE(modBazaDate::existaTabela("nir"));
    EXPECT_TRUE(modBazaDate::existaTabela("facturi"));
}

// A new installation opens its first invoice in the preview with the amount in words spaced and prints
// one invoice per page; an
// installation that has its settings keeps them.
// A new installation's folder with its database in place.
class Instalare : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        ASSERT_TRUE(copiazaBazaNoua(cale("date.fdb")));
    }
    void TearDown() override {
        modBazaDate::inchideConexiune();
        MediuTest::TearDown();
    }
};

TEST_F(Instalare, InstalareNouaSemneazaSetarileDeTiparire) {
    ASSERT_FALSE(setari::exista());
    instalare::initializeaza();
    EXPECT_EQ(tabelsetari::TiparireDupaInregistrare.text(), "True");
    EXPECT_EQ(tabelsetari::SumaInLitereCuSpatii.text(), "True");
    EXPECT_EQ(tabelsetari::TiparireFacturaSimpla.text(), "True");
    EXPECT_EQ(tabelsetari::TiparireFacturaChitanta.text(), "False");
    EXPECT_EQ(tabelsetari::TiparireFacturaFactura.text(), "False");
    EXPECT_TRUE(tabelsetari::TiparireDupaInregistrare.da());
    tabelsetari::TiparireDupaInregistrare.scrieText("False");
    tabelsetari::SumaInLitereCuSpatii.scrieText("");
    instalare::initializeaza();
    EXPECT_EQ(tabelsetari::TiparireDupaInregistrare.text(), "False");
    EXPECT_EQ(tabelsetari::SumaInLitereCuSpatii.text(), "");
}

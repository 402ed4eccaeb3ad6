#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <tuple>
#include "catalogue/modProduse.h"
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/globale.h"
#include "core/instalare.h"
#include "core/setari.h"
#include "core/versiune.h"
#include "doclist/modListaDocumente.h"
#include "documents/modInregistrare.h"
#include "export/modVerificareStoc.h"
#include "partners/modClienti.h"
#include "partners/modFurnizori.h"
#include "partners/modImportClienti.h"
#include "partners/modSerii.h"
#include "partners/tests/test_mainfals.h"
#include "payments/modChitante.h"
#include "program/tests/bazaanterioara.h"
#include "shell/modUpdateBd.h"
#include "spreadsheet/foaiecalcul.h"
#include "testsupport/documenttest.h"
#include "testsupport/mediutest.h"
#include "testsupport/planinterogare.h"
#include "testsupport/randuri.h"

// A database made with the previous release's scripts (program/tests/fixtures/release-1, the sql/ folder
// as that release shipped it), brought up to date by the program's own upgrade from the shipped
// "update.dat", then used by the client search, the firm save and the client import.
class BazaVersiuneaAnterioara : public BazaReleaseAnterior {
protected:
    static QStringList nume(const QString& text, int idFurnizor) {
        QStringList r;
        for (const DateClient& c : modClienti::getClientiByDenumire(text, idFurnizor)) r << c.denumire;
        return r;
    }
    SesiuneTest m_sesiune;
};

TEST_F(BazaVersiuneaAnterioara, ActualizareaAduceCautareaSalvareaFirmeiSiImportul) {
    ASSERT_FALSE(modBazaDate::existaTabela("CLIENTICAUTARE")) << "the previous release had no search copy";
    const int firma =
        int(bd::insereaza("insert into furnizori(denumire,cif,seriefacturi) values('Veche SRL','RO1','VS') "
                          "returning id"));
    for (const char* c : {"Mureș Impex SRL", "Ştefan şi Fiii", "Alfa SRL"})
        bd::executa("insert into clienti(denumire,idfurnizor) values(?,?)", {QString::fromUtf8(c), firma});
    // the same series stored twice by two workstations, as the previous release allowed
    for (int i = 0; i < 2; ++i)
        bd::executa("insert into serii(id,serie,tipdocument,idfurnizor) values(gen_id(GEN_SERII_ID,1),'VS',1,?)",
                    {firma});
    bd::executa("insert into serii(id,serie,tipdocument,idfurnizor) values(gen_id(GEN_SERII_ID,1),'VS',0,?)", {firma});
    ASSERT_TRUE(modUpdateBd::esteActualizareNecesara()) << "a database of the previous release is upgraded at start";

    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(bd::scalar("select versiunebd from software").toString(), TARVELO_VERSIUNE);
    EXPECT_FALSE(modUpdateBd::esteActualizareNecesara());
    EXPECT_GT(bd::scalar("select count(*) from siruta").toInt(), 1000);

    // the client search: the clients already there, and one added after the upgrade
    EXPECT_EQ(nume("mures", firma), QStringList{QString::fromUtf8("Mureș Impex SRL")});
    EXPECT_EQ(nume("stefan", firma), QStringList{QString::fromUtf8("Ştefan şi Fiii")});
    bd::executa("insert into clienti(denumire,idfurnizor) values(?,?)", {QString::fromUtf8("Țesătoria SA"), firma});
    EXPECT_EQ(nume("tesatoria", firma), QStringList{QString::fromUtf8("Țesătoria SA")});
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();

    // one series per firm, kind and text: the copy went, the kinds stay, a second copy is refused
    EXPECT_EQ(bd::scalar("select count(*) from serii where idfurnizor=? and serie='VS'", {firma}).toInt(), 2);
    EXPECT_FALSE(modSerii::adaugaSerie(firma, "VS", 1));
    EXPECT_THROW(
        bd::executa("insert into serii(id,serie,tipdocument,idfurnizor) values(gen_id(GEN_SERII_ID,1),'VS',1,?)",
                    {firma}),
        EroareBd);

    // the firm save: a new firm with its series, and the old one modified
    modFurnizori::DateFurnizor d;
    d.denumire = "Noua SRL";
    d.cif = "RO2";
    d.seriefacturi = "NS";
    d.capitalsocial = 1234.56;
    const int noua = modFurnizori::salveazaFurnizor(std::nullopt, d, "", "");
    EXPECT_GT(noua, 0);
    EXPECT_EQ(modSerii::listaSerii(noua, 1), QStringList{"NS"});
    auto veche = modFurnizori::citesteFurnizor(firma);
    ASSERT_TRUE(veche.has_value());
    veche->telefon = "0721";
    EXPECT_EQ(modFurnizori::salveazaFurnizor(firma, *veche, "", ""), firma);
    EXPECT_EQ(bd::scalar("select telefon from furnizori where id=?", {firma}).toString(), "0721");

    // the client import, whose clients the search finds at once
    foaiecalcul::RegistruNou r;
    r.scrie(1, 1, QString::fromUtf8("Brașov Trans SRL"));
    r.scrie(1, 2, "RO3");
    r.scrie(1, 12, 0.0);
    r.scrie(1, 13, 1.0);
    r.salveaza(cale("clienti.xlsx"));
    modImportClienti::CerereImport c;
    c.idFurnizor = firma;
    c.cale = cale("clienti.xlsx");
    c.randInceput = c.randSfarsit = "1";
    const modImportClienti::RezultatImport rez = modImportClienti::importa(c);
    EXPECT_EQ(rez.rezultat, modImportClienti::Rezultat::Importat) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(rez.importati, 1);
    EXPECT_EQ(nume("brasov", firma), QStringList{QString::fromUtf8("Brașov Trans SRL")});
}

// A database of the current build from before the folded search key gets the key, the triggers and
// its copy made again.
// The copies of a firm's kind and series an older release stored go, the first of each staying, whatever the case
// (a series or kind left empty included); other firms' and kinds' are no copies.
TEST_F(BazaVersiuneaAnterioara, SeriileStocateDeDouaOriRamanOData) {
    const QString serie = "insert into serii(id,idfurnizor,tipdocument,serie) values(?,?,?,?)";
    const QVariant nul{QMetaType(QMetaType::Int)};
    struct Rand {
        int id, firma;
        QVariant tip, serie;
        bool ramane;
    };
    const Rand randuri[] = {{101, 1, 1, "A", true},
                            {102, 1, 1, "A", false},
                            {103, 1, 2, "A", true},
                            {104, 2, 1, "A", true},
                            {105, 1, nul, "B", true},
                            {106, 1, nul, "B", false},
                            {107, 1, 1, QVariant(QMetaType(QMetaType::QString)), true},
                            {108, 1, 1, QVariant(QMetaType(QMetaType::QString)), false},
                            {109, 1, 1, "A", false}};
    for (const int f : {1, 2})
        bd::executa("insert into furnizori(id,denumire) values(?,?)", {f, QString("Firma %1").arg(f)});
    for (const Rand& r : randuri) bd::executa(serie, {r.id, r.firma, r.tip, r.serie});
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    for (const Rand& r : randuri)
        EXPECT_EQ(bd::scalar("select count(*) from serii where id=?", {r.id}).toInt(), r.ramane ? 1 : 0) << r.id;
}

TEST_F(BazaVersiuneaAnterioara, CopiaDeCautareFaraCheiaNouaEsteRefacuta) {
    // as a build between the releases made it: the copy with the upper-cased names, kept by triggers
    bd::executa(
        "create table clienticautare (id integer not null primary key, idfurnizor integer, "
        "cheie varchar(800) character set octets)");
    bd::executa(
        "create trigger clienti_cautare_ai for clienti active after insert position 0 as begin "
        "insert into clienticautare (id, idfurnizor, cheie) values (new.id, new.idfurnizor, "
        "cast(upper(coalesce(new.denumire, '')) as varchar(800) character set octets)); end");
    bd::executa("insert into furnizori(id,denumire) values(1,'Firma 1')");
    bd::executa("insert into clienti(denumire,idfurnizor) values(?,1)", {QString::fromUtf8("Mureș SRL")});
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(nume("mures", 1), QStringList{QString::fromUtf8("Mureș SRL")});
    bd::executa("insert into clienti(denumire,idfurnizor) values(?,1)", {QString::fromUtf8("Mureșeni SA")});
    EXPECT_EQ(nume("muresen", 1), QStringList{QString::fromUtf8("Mureșeni SA")});
    EXPECT_EQ(bd::scalar("select count(*) from clienticautare").toInt(), 2);
}

// The upgrade runs only when the database's schema version differs from the program's, so a step added to
// "update.dat" without a new version never reaches a database already at this one. The file's digest (its
// comments left out) is recorded with the version it belongs to.
namespace {
struct Surse : MediuTest {
    using MediuTest::surse;
};
}  // namespace

TEST(FisierulUpdateDat, SeSchimbaNumaiCuVersiuneaSchemei) {
    // a release that changes "update.dat" raises the version (CMakeLists.txt and the last step) and records here
    // the version with the digest this test prints
    const char* const inregistrat[] = {"1.14", "f4b852e35c1eaa3006347b43e0d8eb089e5f5ef05148f4b6f08ac3ada202b5f7"};
    QFile f(QDir(Surse::surse()).filePath("sql/update.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
    QStringList linii = modUpdateBd::imparteInLinii(f.readAll());
    for (QString& l : linii)
        if (l.trimmed().startsWith(QLatin1Char('#'))) l = QStringLiteral("#");  // a marker's words change nothing
    const QString amprenta = QString::fromLatin1(
        QCryptographicHash::hash(linii.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256).toHex());
    if (QLatin1String(inregistrat[0]) == QLatin1String(TARVELO_VERSIUNE))
        EXPECT_EQ(amprenta, QLatin1String(inregistrat[1]))
            << "sql/update.dat changed but the schema version " TARVELO_VERSIUNE
               " did not: a database already at it never runs the new step. Raise the version in CMakeLists.txt "
               "and in the last step of sql/update.dat; this test then prints what to record.";
    else
        ADD_FAILURE() << "the schema version is now " TARVELO_VERSIUNE ": record here {\"" TARVELO_VERSIUNE "\", \""
                      << amprenta.toStdString() << "\"}.";
}

// A database of release 1.1 brought up to this release by the shipped "update.dat".
class BazaVersiunea11 : public BazaRelease11 {};

TEST_F(BazaVersiunea11, ActualizareaLaVersiuneaCurenta) {
    ASSERT_TRUE(modUpdateBd::esteActualizareNecesara());
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(bd::scalar("select versiunebd from software").toString(), TARVELO_VERSIUNE);
    EXPECT_FALSE(modUpdateBd::esteActualizareNecesara());
    EXPECT_TRUE(modBazaDate::existaColoana("FACTURI", "IDPROVENIENTA"));
    EXPECT_EQ(bd::scalar("select count(*) from rdb$indices where rdb$index_name='IX_FACTURI_LISTA'").toInt(), 1);
    // the list reads an upgraded database
    const int firma = randuri::firma("Alfa");
    bd::executa(
        "insert into facturi(tip,idfurnizor,numar,data,serie,idmoneda) values(1,?,1,'2024-01-10','AB',(select "
        "min(idmoneda) from monezi))",
        {firma});
    modListaDocumente::Filtru f;
    f.idFurnizor = firma;
    EXPECT_EQ(modListaDocumente::toateRandurile(f).size(), 1);
    // the extra text takes what its window allows with the VAT-on-collection line before it
    const QString text = QStringLiteral("TVA la incasare\r\n") + QString(2400, QChar(u'ă'));
    bd::executa("insert into facturi(id,tip,idfurnizor,alteinfo) values(987654,1,1,?)", {text});
    EXPECT_EQ(bd::scalar("select alteinfo from facturi where id=987654").toString(), text);
    // the printouts' captions of the summary per rate and of an exempt line, in both languages
    EXPECT_EQ(bd::scalar("select traducere from traduceri where nume='scutit de TVA' and nrlimba=1").toString(),
              "VAT exempt");
    EXPECT_EQ(bd::scalar("select count(*) from traduceri where nume in ('defalcare pe cote TVA', 'baza')").toInt(), 4);
    // a receipt names its payment
    ASSERT_TRUE(modBazaDate::existaColoana("CHITANTE", "IDPLATA"));
    const int plata =
        int(bd::insereaza("insert into plati(id,numar,data,suma,document,idfurnizor) "
                          "values(gen_id(gen_plati_id,1),'1','2024-01-10',5,1,?) "
                          "returning id",
                          {firma}));
    bd::executa("insert into chitante(numar,data,idfurnizor,serie,idplata) values(1,'2024-01-10',?,'C',?)",
                {firma, plata});
    EXPECT_EQ(bd::scalar("select idplata from chitante where idfurnizor=?", {firma}).toInt(), plata);
    // the penalty run's claim holds one row per firm, client, currency and day
    const QString zi =
        "insert into penalizarizilnice(idfurnizor,idclient,idmoneda,data) values(?,?,(select "
        "min(idmoneda) from monezi),'2024-03-11')";
    const int client = randuri::client("Beta SRL", firma);
    bd::executa(zi, {firma, client});
    EXPECT_ANY_THROW(bd::executa(zi, {firma, client}));
}

// The stock cross-check on an upgraded database: its scratch table, made by the old release without the columns
// the check writes, takes a code's movements (this database is the second one too: its sale comes back as the
// client's receipt).
TEST_F(BazaVersiunea11, VerificareaStoculuiPeBazaActualizata) {
    modUpdateBd::verificaVersiuneBd();
    ASSERT_FALSE(modUpdateBd::esteActualizareNecesara());
    const int firma = randuri::firma("Alfa");
    const int client = randuri::client("Beta SRL", firma);
    documenttest::Document{.idFurnizor = firma,
                           .idClient = client,
                           .data = QDate(2024, 3, 5),
                           .linii = {{.produs = "Produs AAA", .cantitate = 4, .pret = 95, .cod = "AAA"}}}
        .scrie();
    const modVerificareStoc::Cerere c{firma, client, QDate(2024, 3, 1), QDate(2024, 3, 31), "AAA", {}};
    EXPECT_EQ(modVerificareStoc::verificaIntrariIesiri(bd::conexiune(), bd::conexiune(), c),
              (QStringList{"Diferenta=0", QString(49, '-')}));
    QStringList miscari;
    bd::Interogare q("select tipact, cantitate, sold, pret from XVERIFICARE order by tipact");
    while (q.next())
        miscari << q.text("tipact") + ":" + modVerificareStoc::numar(q.numar("cantitate")) + ":" +
                       modVerificareStoc::numar(q.numar("sold")) + ":" + modVerificareStoc::numar(q.numar("pret"));
    EXPECT_EQ(miscari, (QStringList{"IN:4:4:95", "OUT:" + modVerificareStoc::numar(-4) + ":0:95"}));
}

// A database of release 1.2 (program/tests/fixtures/release-1.2) brought up to this release.
class BazaVersiunea12 : public BazaReleaseAnterior {
protected:
    QString release() const override { return "release-1.2"; }
};

TEST_F(BazaVersiunea12, ActualizareaLargesteTextulChitantei) {
    ASSERT_TRUE(modUpdateBd::esteActualizareNecesara());
    const int firma = randuri::firma("Alfa");
    bd::executa(
        "insert into chitante(numar,data,idfurnizor,serie,reprezentand,idmoneda) "
        "values(1,'2024-01-10',?,'C','vechi',1)",
        {firma});
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(bd::scalar("select versiunebd from software").toString(), TARVELO_VERSIUNE);
    EXPECT_EQ(bd::scalar("select reprezentand from chitante where numar=1").toString(), "vechi") << "kept";
    // a receipt from 200 invoices of a 20-letter series and 10-digit numbers: as its writer makes it, whole
    // when it fits, and the widest text the column takes
    QStringList bucati;
    for (int i = 0; i < 200; ++i)
        bucati.append(
            QStringLiteral("seria %1 nr %2 din 03/02/2024").arg(QString(20, QChar(u'Ș'))).arg(2147483447 + i));
    const QString lung = modChitante::textIncadrat("contravaloarea facturilor ", bucati, ", ");
    const QString intreg = modChitante::textIncadrat("contravaloarea facturilor ", bucati.mid(0, 130), ", ");
    for (const QString& text : {lung, intreg, QString(modChitante::lungimeReprezentand, QChar(u'ă'))}) {
        bd::executa("delete from chitante where numar=2");
        bd::executa("insert into chitante(numar,data,idfurnizor,serie,reprezentand) values(2,'2024-01-10',?,'C',?)",
                    {firma, text});
        EXPECT_EQ(bd::scalar("select reprezentand from chitante where numar=2").toString(), text);
    }
    EXPECT_TRUE(lung.endsWith(" ... (total 200 facturi)"));
    EXPECT_FALSE(intreg.contains("total")) << "130 such invoices fit whole";
}

TEST_F(BazaVersiunea12, ActualizareaAduceIndexulMonedelorListei) {
    ASSERT_EQ(bd::scalar("select count(*) from rdb$indices where rdb$index_name='IX_FACTURI_MONEDA'").toInt(), 0);
    const int firma = randuri::firma("Alfa"), alta = randuri::firma("Beta");
    for (const char* m : {"EUR", "USD", "GBP"}) bd::executa("insert into monezi(nume,curs) values(?,5)", {m});
    int numar = 0;
    for (const auto& [f, moneda] : {std::pair{firma, "EUR"}, std::pair{firma, "RON"}, std::pair{alta, "USD"}})
        bd::executa(
            "insert into facturi(tip,idfurnizor,numar,data,serie,idmoneda) values(1,?,?,'2024-01-10','AB',"
            "(select idmoneda from monezi where nume=?))",
            {f, ++numar, QString::fromLatin1(moneda)});
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(bd::scalar("select count(*) from rdb$indices where rdb$index_name='IX_FACTURI_MONEDA'").toInt(), 1);
    EXPECT_EQ(modListaDocumente::getMonediFurnizor(firma), QStringList({"EUR", "RON"}));
    EXPECT_EQ(modListaDocumente::getMonediFurnizor(alta), QStringList({"USD"}));
}

TEST_F(BazaVersiunea12, ActualizareaAduceIndexulNumerelorListei) {
    ASSERT_EQ(bd::scalar("select count(*) from rdb$indices where rdb$index_name='IX_FACTURI_NUMERE'").toInt(), 0);
    const int firma = randuri::firma("Alfa"), alta = randuri::firma("Beta");
    for (const auto& [f, serie, numar, data] :
         {std::tuple{firma, "AB", 7, "2024-01-10"}, std::tuple{firma, "AB", 8, "2024-01-11"},
          std::tuple{firma, "AB", 7, "2023-05-02"}, std::tuple{alta, "BE", 7, "2024-02-01"}})
        bd::executa("insert into facturi(tip,idfurnizor,numar,data,serie,idmoneda) values(1,?,?,?,?,1)",
                    {f, numar, QString::fromLatin1(data), QString::fromLatin1(serie)});
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(bd::scalar("select count(*) from rdb$indices where rdb$index_name='IX_FACTURI_NUMERE'").toInt(), 1);
    modListaDocumente::Filtru f;
    f.idFurnizor = firma;
    f.numar = 7;
    QStringList gasite;
    for (const auto& r : modListaDocumente::toateRandurile(f)) gasite << r.data.toString(Qt::ISODate);
    EXPECT_EQ(gasite, QStringList({"2024-01-10", "2023-05-02"})) << "the firm's number 7, newest first";
}

// A database of the last release (program/tests/fixtures/release-1.13) or of an earlier one (release-1.12,
// release-1.11, release-1.10, release-1.9, release-1.8, release-1.7, release-1.6, release-1.3): its scripts, and the
// steps its first start ran, brought up to this build by the shipped "update.dat", has the schema of a database this
// build makes new.
class BazaUltimaVersiune : public BazaReleaseAnterior, public ::testing::WithParamInterface<const char*> {
protected:
    QString release() const override { return QString::fromLatin1(GetParam()); }
    void SetUp() override {
        BazaReleaseAnterior::SetUp();
        if (HasFatalFailure()) return;
        // as that release's program left it at its first start
        ASSERT_TRUE(QFile::remove(cale("update.dat")));
        ASSERT_TRUE(QFile::copy(QDir(surse()).filePath("program/tests/fixtures/" + release() + "/update.dat"),
                                cale("update.dat")));
        modUpdateBd::faUpdateBd();
        ASSERT_EQ(bd::scalar("select versiunebd from software").toString(), release().mid(QString("release-").size()));
        ASSERT_TRUE(QFile::remove(cale("update.dat")));
        ASSERT_TRUE(QFile::copy(cale("sql/update.dat"), cale("update.dat")));
    }
};

// A column or index added to sql/schema.sql without its step, or a step left out of an upgrade because the
// schema version stayed that of the release, shows here as what one database has and the other lacks.
TEST_P(BazaUltimaVersiune, ActualizareaDaSchemaUneiBazeNoi) {
    EXPECT_TRUE(modUpdateBd::esteActualizareNecesara())
        << "a step added since the release is run only once the schema version moves past the release's";
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    const QStringList actualizata = schema();
    ASSERT_TRUE(modBazaDate::inchideConexiune());

    ASSERT_TRUE(QFile::remove(cale("date.fdb")));
    ASSERT_TRUE(copiazaBazaNoua(cale("date.fdb")));
    const auto conectare = modBazaDate::deschideConexiune(instalare::conexiuneImplicita);
    ASSERT_TRUE(conectare) << conectare.descriere.toStdString();
    const QStringList noua = schema();
    ASSERT_GT(noua.size(), 100);

    QStringList lipsa, inPlus;
    for (const QString& x : noua)
        if (!actualizata.contains(x)) lipsa << x;
    for (const QString& x : actualizata)
        if (!noua.contains(x)) inPlus << x;
    EXPECT_TRUE(lipsa.isEmpty()) << "the upgraded database lacks:\n" << lipsa.join("\n").toStdString();
    EXPECT_TRUE(inPlus.isEmpty()) << "the upgraded database has what a new one lacks:\n"
                                  << inPlus.join("\n").toStdString();
}

// The clients and products of a database of the release are found after the upgrade through the substring
// index the upgrade fills (each product's row with its column's key up to 40 bytes, a longer one left to the copy),
// and the index follows them afterwards. A later upgrade finds no step due but the version's.
TEST_P(BazaUltimaVersiune, ActualizareaIndexeazaClientiiSiProduseleExistente) {
    const int firma = randuri::firma("Alfa");
    bd::executa("insert into clienti(denumire,idfurnizor) values(?,?)",
                {QString::fromUtf8("Zorilor Mureș SRL"), firma});
    bd::executa("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values(?,'ZV-100',1,'buc',1,1,19)",
                {QString::fromUtf8("Vopsea Zorilor")});
    bd::executa("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values(?,?,1,'buc',1,1,19)",
                {QString::fromUtf8("Vopsea lavabilă pentru interior, albă mată, găleată de 15 litri"),
                 QStringLiteral("VL-15-INTERIOR-ALBA-MATA-GALEATA-DE-15-LITRI")});
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    ASSERT_GT(bd::scalar("select count(*) from clienticautaretrigrame").toInt(), 0);
    ASSERT_GT(bd::scalar("select count(*) from produsecautaretrigrame").toInt(), 0);
    const QString cheie = QStringLiteral("iif(mod(t.trigrama,2)=0,k.cheiedenumire,k.cheiecod)");
    EXPECT_EQ(bd::scalar("select count(*) from produsecautaretrigrame t join produsecautare k on k.id=t.id "
                         "where t.cheie is distinct from iif(octet_length(" +
                         cheie + ")>40,null," + cheie + ")")
                  .toInt(),
              0);
    EXPECT_GT(bd::scalar("select count(*) from produsecautaretrigrame where cheie is null").toInt(), 0);
    {
        const modUpdateBd::Operatii o = modUpdateBd::incarcaOperatii();
        QList<int> deFacut;
        for (int j = 0; j < o.nrOperatii; ++j)
            if (o.conditii[j].trimmed().isEmpty() || bd::scalar(o.conditii[j]).toInt() == 1) deFacut << j;
        EXPECT_EQ(deFacut, QList<int>{o.nrOperatii - 1}) << "a step due again would run at every later upgrade";
    }
    auto clienti = [&](const QString& text) {
        QStringList r;
        for (const DateClient& c : modClienti::getClientiByDenumire(text, firma)) r << c.denumire;
        return r;
    };
    auto produse = [](const QString& text) {
        QStringList r;
        for (const auto& p : modProduse::cautaProduse(text, true).produse) r << p.denumire;
        return r;
    };
    EXPECT_EQ(clienti("mures s"), QStringList{QString::fromUtf8("Zorilor Mureș SRL")});
    EXPECT_EQ(produse("zorilor"), QStringList{"Vopsea Zorilor"});
    EXPECT_EQ(produse("zv-1"), QStringList{"Vopsea Zorilor"});
    EXPECT_EQ(produse("albă mată"),
              QStringList{QString::fromUtf8("Vopsea lavabilă pentru interior, albă mată, găleată de 15 litri")});
    EXPECT_EQ(produse("galeata-de"),
              QStringList{QString::fromUtf8("Vopsea lavabilă pentru interior, albă mată, găleată de 15 litri")});
    bd::executa("update clienti set denumire='Carpati SA' where idfurnizor=?", {firma});
    bd::executa("update produse set denumire='Lac Carpati' where cod='ZV-100'");
    EXPECT_TRUE(clienti("zorilor").isEmpty());
    EXPECT_TRUE(produse("zorilor").isEmpty());
    EXPECT_EQ(clienti("carpati"), QStringList{"Carpati SA"});
    EXPECT_EQ(produse("carpati"), QStringList{"Lac Carpati"});
}

// What an older release let two desks store twice (a product's code, a currency's name in another case, a user name)
// stays after the upgrade and is named in the error log with the row that keeps the code or name, and what to do; a new
// one of any of them is refused, products without a code still are not, and an old twin given a code of its own comes
// under the rule.
TEST_P(BazaUltimaVersiune, ActualizareaPastreazaSiNumesteDublurileIarRefuzaAltele) {
    if (release() == "release-1.12" || release() == "release-1.13")
        GTEST_SKIP() << "1.12 and later kept one code and one name themselves: nothing stored twice";
    const QString produs = "insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) values(?,?,1,'buc',1,1,19)";
    const QString moneda = "insert into monezi(nume,curs) values(?,5)";
    const QString utilizator =
        "insert into utilizatori(id,numeutilizator,parola) values(gen_id(GEN_UTILIZATORI_ID,1),?,'')";
    for (const char* d : {"Surub", "Surub vechi"}) bd::executa(produs, {QString::fromLatin1(d), "S1"});
    for (const char* d : {"Fara cod", "Alt fara cod"}) bd::executa(produs, {QString::fromLatin1(d), ""});
    for (const char* m : {"usd", "USD"}) bd::executa(moneda, {QString::fromLatin1(m)});
    for (int i = 0; i < 2; ++i) bd::executa(utilizator, {"ion"});
    const int surub = bd::scalar("select id from produse where denumire='Surub'").toInt();
    const int dublura = bd::scalar("select id from produse where denumire='Surub vechi'").toInt();

    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(bd::scalar("select count(*) from produse where cod='S1'").toInt(), 2);
    EXPECT_EQ(bd::scalar("select count(*) from monezi where upper(nume)='USD'").toInt(), 2);
    EXPECT_EQ(bd::scalar("select count(*) from utilizatori where numeutilizator='ion'").toInt(), 2);
    QFile jurnal(cale("error.log"));
    ASSERT_TRUE(jurnal.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(jurnal.readAll());
    for (const QString& rand :
         {QString("Produsul \"Surub vechi\" (id %1) are codul intern \"S1\" al produsului \"Surub\" (id %2)")
              .arg(dublura)
              .arg(surub),
          QString("Moneda \"USD\" (id %1) are numele monedei \"usd\" (id %2)")
              .arg(bd::scalar("select idmoneda from monezi where nume='USD'").toInt())
              .arg(bd::scalar("select idmoneda from monezi where nume='usd'").toInt()),
          QString("Utilizatorul \"ion\" (id %1) are numele utilizatorului cu id %2")
              .arg(bd::scalar("select max(id) from utilizatori where numeutilizator='ion'").toInt())
              .arg(bd::scalar("select min(id) from utilizatori where numeutilizator='ion'").toInt()),
          QString("dati fiecarui produs de mai sus un cod intern propriu in Nomenclator")})
        EXPECT_TRUE(log.contains(rand)) << rand.toStdString() << "\n" << log.toStdString();
    EXPECT_FALSE(log.contains("Fara cod")) << "products without a code are no twins";

    EXPECT_THROW(bd::executa(produs, {"Surub nou", "S1"}), EroareBd);
    EXPECT_THROW(bd::executa(moneda, {"Usd"}), EroareBd);
    EXPECT_THROW(bd::executa(utilizator, {"ion"}), EroareBd);
    bd::executa(produs, {"Inca fara cod", ""});
    bd::executa("update produse set cod='S2' where id=?", {dublura});
    EXPECT_THROW(bd::executa(produs, {"Alt surub", "S2"}), EroareBd);
    EXPECT_THROW(bd::executa("update produse set cod='S1' where id=?", {dublura}), EroareBd);
}

INSTANTIATE_TEST_SUITE_P(Release, BazaUltimaVersiune,
                         ::testing::Values("release-1.13", "release-1.12", "release-1.11", "release-1.10",
                                           "release-1.9", "release-1.8", "release-1.7", "release-1.6", "release-1.3"));

// What an older release left naming a deleted row (a document's client and currency, a line of a deleted document, a
// stock row of a deleted product, a receipt's payment, a delegate's client) is kept by the upgrade under a stand-in row
// of the missing id, named in the error log; a 0 stored for "none" becomes NULL; then every key holds and refuses a new
// such row.
class BazaCuReferintePierdute : public BazaUltimaVersiune {};

TEST_P(BazaCuReferintePierdute, ActualizareaPastreazaRandurileSiNumesteInlocuitorii) {
    const int firma = randuri::firma("Alfa");
    bd::executa(
        "insert into facturi(id,tip,idfurnizor,idclient,iddelegat,idmoneda,idmodelemail,numar,data,serie) "
        "values(5001,1,?,9001,0,9002,0,1,'2024-01-10','X')",
        {firma});
    bd::executa("insert into facturiproduse(id,idfactura,produsdenumire,idexplicatietva) values(6001,7001,'Surub',0)");
    bd::executa("insert into stoc(id,idprodus,cantitate) values(8001,9003,5)");
    bd::executa(
        "insert into chitante(id,idclient,idfurnizor,idplata,numar,data,serie) "
        "values(8101,0,?,9004,1,'2024-01-10','C')",
        {firma});
    bd::executa("insert into delegati(id,idclient,nume) values(8201,9005,'Ion')");

    try {
        modUpdateBd::verificaVersiuneBd();
    } catch (...) {
        QFile j(cale("error.log"));
        j.open(QIODevice::ReadOnly);
        FAIL() << raspunsuri->ultimulText().toStdString() << j.readAll().toStdString();
    }
    // told on screen once: the receipt and the stand-in product had no currency, then the stand-ins and where they are
    ASSERT_EQ(raspunsuri->afisate.size(), 2) << raspunsuri->ultimulText().toStdString();
    for (const char* parte : {"Chitanta C nr. 1 din 10.01.2024 (id 8101): moneda RON",
                              "Produsul \"(sters) produs 9003\" (id 9003): moneda RON"})
        EXPECT_TRUE(raspunsuri->afisate[0].text.contains(QString::fromUtf8(parte)))
            << parte << "\n"
            << raspunsuri->afisate[0].text.toStdString();
    for (const char* parte :
         {"clientul \"(sters) client 9001\" (id 9001)", "clientii refacuti in Lista Clienti, la \"Clienti globali\"",
          "la furnizorul \"(sters) furnizorul randurilor pierdute\""})
        EXPECT_TRUE(raspunsuri->afisate[1].text.contains(QString::fromUtf8(parte)))
            << parte << "\n"
            << raspunsuri->afisate[1].text.toStdString();
    EXPECT_EQ(bd::scalar("select versiunebd from software").toString(), TARVELO_VERSIUNE);
    // every row kept, each naming the row it named
    EXPECT_EQ(bd::scalar("select idclient || '/' || idmoneda || '/' || coalesce(iddelegat, 'n') || '/' || "
                         "coalesce(idmodelemail, 'n') from facturi where id=5001")
                  .toString(),
              "9001/9002/n/n");
    EXPECT_EQ(bd::scalar("select idfactura from facturiproduse where id=6001").toInt(), 7001);
    EXPECT_EQ(bd::scalar("select idprodus from stoc where id=8001").toInt(), 9003);
    EXPECT_EQ(bd::scalar("select coalesce(idclient, -1) || '/' || idplata from chitante where id=8101").toString(),
              "-1/9004");
    EXPECT_EQ(bd::scalar("select idclient from delegati where id=8201").toInt(), 9005);
    // under stand-ins of the missing ids, each saying it was deleted
    for (const auto& [sql, nume] : {std::pair{"select denumire from clienti where id=9001", "(sters) client 9001"},
                                    std::pair{"select denumire from clienti where id=9005", "(sters) client 9005"},
                                    std::pair{"select nume from monezi where idmoneda=9002", "STERS9002"},
                                    std::pair{"select denumire from produse where id=9003", "(sters) produs 9003"},
                                    std::pair{"select numar from plati where id=9004", "(sters) plata 9004"},
                                    std::pair{"select observatii from facturi where id=7001", "(sters) document 7001"}})
        EXPECT_EQ(bd::scalar(sql).toString(), QString(nume)) << sql;
    EXPECT_NE(bd::scalar("select idfurnizor from facturi where id=7001").toInt(), firma)
        << "a lost document is no document of a firm that is there";
    QFile jurnal(cale("error.log"));
    ASSERT_TRUE(jurnal.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(jurnal.readAll());
    for (const char* rand : {"clientul \"(sters) client 9001\" (id 9001)", "moneda \"STERS9002\" (id 9002)",
                             "produsul \"(sters) produs 9003\" (id 9003)", "documentul \"(sters) document 7001\"",
                             "Au fost pastrate toate"})
        EXPECT_TRUE(log.contains(QString::fromUtf8(rand))) << rand << "\n" << log.toStdString();
    // the keys hold from now on
    EXPECT_THROW(bd::executa("insert into stoc(id,idprodus,cantitate) values(8002,9999,1)"), EroareBd);
    EXPECT_THROW(bd::executa("delete from clienti where id=9001"), EroareBd);
    // the next start owes nothing
    raspunsuri->afisate.clear();
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Release, BazaCuReferintePierdute, ::testing::Values("release-1.12"));

// A product or a receipt an older release stored with no currency gets the base currency, RON (made when the database
// has none), and the start that upgraded names each on screen once; from then on the column refuses "none" on every
// road, as a new database's does.
struct CazMonedaLipsa {
    const char* release;
    bool cuRon;
};
void PrintTo(const CazMonedaLipsa& c, std::ostream* os) { *os << c.release << (c.cuRon ? " cu RON" : " fara RON"); }

class BazaFaraMoneda : public BazaReleaseAnterior, public ::testing::WithParamInterface<CazMonedaLipsa> {
protected:
    QString release() const override { return QString::fromLatin1(GetParam().release); }
};

TEST_P(BazaFaraMoneda, ActualizareaDaMonedaDeBazaSiOSpuneOData) {
    const int firma = randuri::firma("Alfa");
    if (!GetParam().cuRon) bd::executa("update monezi set nume='LEI' where nume='RON'");
    bd::executa("insert into monezi(nume,curs) values('EUR',5)");
    const int eur = bd::scalar("select idmoneda from monezi where nume='EUR'").toInt();
    bd::executa("insert into produse(id,denumire,tip,idmoneda) values(8301,'Fara moneda',0,null)");
    bd::executa("insert into produse(id,denumire,tip,idmoneda) values(8302,'In euro',0,?)", {eur});
    bd::executa("insert into chitante(id,idfurnizor,numar,data,serie,idmoneda) values(8401,?,3,'2024-02-05','CH',null)",
                {firma});
    bd::executa("insert into chitante(id,idfurnizor,numar,data,serie,idmoneda) values(8402,?,4,'2024-02-05','CH',?)",
                {firma, eur});

    modUpdateBd::verificaVersiuneBd();
    const QVariant ron = bd::scalar("select idmoneda from monezi where nume='RON'");
    ASSERT_TRUE(ron.isValid()) << "the base currency, made when missing";
    EXPECT_EQ(bd::scalar("select list(id || ':' || idmoneda, ' ') from (select id, idmoneda from produse where id in "
                         "(8301, 8302) order by id)")
                  .toString(),
              QString("8301:%1 8302:%2").arg(ron.toInt()).arg(eur));
    EXPECT_EQ(bd::scalar("select list(id || ':' || idmoneda, ' ') from (select id, idmoneda from chitante where id in "
                         "(8401, 8402) order by id)")
                  .toString(),
              QString("8401:%1 8402:%2").arg(ron.toInt()).arg(eur));
    ASSERT_EQ(raspunsuri->afisate.size(), 1) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(
        raspunsuri->afisate[0].text,
        "Produsele si chitantele urmatoare nu aveau moneda, primite asa de o versiune anterioara a programului. "
        "Programul nu mai primeste un produs sau o chitanta fara moneda, asa ca actualizarea le-a dat moneda de "
        "baza (RON):\r\nProdusul \"Fara moneda\" (id 8301): moneda RON\r\nChitanta CH nr. 3 din 05.02.2024 "
        "(id 8401): moneda RON\r\nVerificati-le: un produs cu alta moneda se corecteaza in Nomenclator produse; o "
        "chitanta emisa in alta moneda se anuleaza si se emite din nou in moneda corecta. Lista este scrisa si in "
        "fisierul error.log.");
    // "none" is refused from now on, on every road
    EXPECT_THROW(bd::executa("update produse set idmoneda=null where id=8302"), EroareBd);
    EXPECT_THROW(bd::executa("update chitante set idmoneda=null where id=8402"), EroareBd);
    // told once
    raspunsuri->afisate.clear();
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(bd::scalar("select count(*) from monedacompletata").toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Release, BazaFaraMoneda,
                         ::testing::Values(CazMonedaLipsa{"release-1.13", true}, CazMonedaLipsa{"release-1.13", false},
                                           CazMonedaLipsa{"release-1.12", true}));

// The check for a write of the same content reads the journal by the fingerprint's index on an upgraded database as
// on a new one with the same rows. Release 1.8 wrote no fingerprints: its upgrade made the index over rows whose
// fingerprints were all empty, one key to the engine, which kept statistics that called the index useless. The
// cases: a 1.8 database with its rows (no fingerprint) upgraded at once; one upgraded to 1.9 first and written there
// (a fingerprint each), whose statistics the upgrade counts again; a database 1.9 made, whose were never counted, as
// a new one's. `statistici`: what the index's say after the upgrade.
struct CazJurnal {
    const char* release;
    bool prin19;  // upgraded to 1.9 first and its rows written there
    int randuri18, randuri19;
    double statistici;
};

class JurnalulActualizat : public BazaReleaseAnterior, public ::testing::WithParamInterface<CazJurnal> {
protected:
    QString release() const override { return QString::fromLatin1(GetParam().release); }
    static void randuri(int n, bool cuAmprenta) {
        bd::executa(cuAmprenta
                        ? "execute block (n integer = ?) as declare i integer = 0; begin while (i < n) do begin "
                          "insert into scriericonfirmate(cheie,idfactura,amprenta) values "
                          "(uuid_to_char(gen_uuid()), :i, lpad(:i, 64, '0')); i = i + 1; end end"
                        : "execute block (n integer = ?) as declare i integer = 0; begin while (i < n) do begin "
                          "insert into scriericonfirmate(cheie,idfactura) values (uuid_to_char(gen_uuid()), :i); "
                          "i = i + 1; end end",
                    {n});
    }
    static QString planVerificare() { return planInterogare(modInregistrare::sqlScrisaCuAmprenta()); }
};

TEST_P(JurnalulActualizat, AmprentaSeCautaCaPeOBazaNoua) {
    const CazJurnal& c = GetParam();
    randuri(c.randuri18, false);
    if (c.prin19) {
        ASSERT_TRUE(QFile::remove(cale("update.dat")));
        ASSERT_TRUE(
            QFile::copy(QDir(surse()).filePath("program/tests/fixtures/release-1.9/update.dat"), cale("update.dat")));
        modUpdateBd::faUpdateBd();
        ASSERT_EQ(bd::scalar("select versiunebd from software").toString(), "1.9");
        ASSERT_TRUE(QFile::remove(cale("update.dat")));
        ASSERT_TRUE(QFile::copy(cale("sql/update.dat"), cale("update.dat")));
    }
    if (c.randuri19) randuri(c.randuri19, true);
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    const QString plan = planVerificare();
    EXPECT_TRUE(plan.contains("INDEX (IX_SCRIERICONFIRMATE_AMPRENTA)")) << plan.toStdString();
    const double statistici =
        bd::scalar("select rdb$statistics from rdb$indices where rdb$index_name='IX_SCRIERICONFIRMATE_AMPRENTA'")
            .toDouble();
    EXPECT_NEAR(statistici, c.statistici, c.statistici * 1e-4);
    bd::executa("insert into scriericonfirmate(cheie,idfactura,amprenta) values('de-acum',4242,'0102')");
    const auto gasita = modInregistrare::scrisaCuAmprenta(QByteArray("\x01\x02", 2));
    ASSERT_TRUE(gasita.has_value());
    EXPECT_EQ(gasita->idFactura, 4242);
    ASSERT_TRUE(modBazaDate::inchideConexiune());

    ASSERT_TRUE(QFile::remove(cale("date.fdb")));
    ASSERT_TRUE(copiazaBazaNoua(cale("date.fdb")));
    const auto conectare = modBazaDate::deschideConexiune(instalare::conexiuneImplicita);
    ASSERT_TRUE(conectare) << conectare.descriere.toStdString();
    randuri(c.randuri18, false);
    randuri(c.randuri19, true);
    EXPECT_EQ(plan, planVerificare());
}

INSTANTIATE_TEST_SUITE_P(Release, JurnalulActualizat,
                         ::testing::Values(CazJurnal{"release-1.8", false, 300, 0, 1.0},
                                           CazJurnal{"release-1.8", true, 300, 300, 1.0 / 301},
                                           CazJurnal{"release-1.9", false, 0, 300, 0.0}));

// Every step an upgrade of a database of the release runs costs in proportion to its tables. Judged two ways, neither
// by time: no statement of a step probes an index by a range (the plan the engine chooses for it, prepared before it
// runs), the marking of the repeated codes having probed, for each product, the ids below its own as well as its code
// (four times the products, sixteen times the work); and the same upgrade at N and at 4N products (one in ten of a
// code an earlier product has, where the release let it), each step's pages fetched by the engine compared, with room
// for the engine's own housekeeping, which lands on whichever step runs next.
class ActualizareProportionala : public BazaReleaseAnterior, public ::testing::WithParamInterface<const char*> {
protected:
    QString release() const override { return QString::fromLatin1(GetParam()); }

    // The pages each step fetched (by the step's number), the database of the release with `produse` products; each
    // statement whose plan probes an index by a range added to `cuInterval`.
    std::map<int, qint64> costPasi(int produse, QStringList& cuInterval) {
        bd::executa(QStringLiteral("execute block as declare i integer = 0; begin while (i < %1) do begin "
                                   "insert into produse(id,denumire,cod,tip,um,pret,idmoneda,cotatva) values(:i + "
                                   "1000, 'Surub M' || :i, 'P-' || iif(mod(:i, 10) = 9 and %2 = 1, :i - 5, :i), 1, "
                                   "'buc', 1, 1, 19); i = i + 1; end end")
                        .arg(produse)
                        .arg(release() == "release-1.12" ? 0 : 1));
        const modUpdateBd::Operatii o = modUpdateBd::incarcaOperatii();
        std::map<int, qint64> cost;
        int pas = 0;
        qint64 inceput = paginiCitite();
        const QRegularExpression unde(QStringLiteral("^Pasul (\\d+) din \\d+, instructiunea (\\d+) din"));
        modUpdateBd::seteazaProgres([&](const QString& text) {
            const QRegularExpressionMatch m = unde.match(text);
            if (!m.hasMatch()) return;
            const int acesta = m.captured(1).toInt(), instructiune = m.captured(2).toInt();
            if (acesta != pas) {
                const qint64 acum = paginiCitite();
                if (pas) cost[pas] = acum - inceput;
                pas = acesta;
                inceput = acum;
            }
            QStringList bucati = o.instructiuni[acesta - 1].split(QStringLiteral("$$"));
            bucati += o.instructiuniSuplimentare[acesta - 1].split(QStringLiteral("$$"));
            if (instructiune > bucati.size() || text.contains(QStringLiteral("in lucru de"))) return;
            const QString plan = planInterogare(bucati[instructiune - 1], true);
            if (plan.contains(QStringLiteral("bound:")))
                cuInterval << QStringLiteral("step %1, statement %2:\n%3").arg(acesta).arg(instructiune).arg(plan);
        });
        modUpdateBd::verificaVersiuneBd();
        if (pas) cost[pas] = paginiCitite() - inceput;
        modUpdateBd::seteazaProgres({});
        // 1.12's key refused them
        const int dubluri = release() == "release-1.12" ? 0 : produse / 10;
        EXPECT_EQ(bd::scalar("select count(*) from produse where dublura is not null").toInt(), dubluri);
        return cost;
    }
};

TEST_P(ActualizareProportionala, FiecarePasCresteCaTabelele) {
    constexpr int n = 3000;
    ASSERT_TRUE(modBazaDate::inchideConexiune());
    ASSERT_TRUE(QFile::copy(cale("date.fdb"), cale("release.fdb")));
    ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));
    QStringList cuInterval;
    const std::map<int, qint64> mic = costPasi(n, cuInterval);
    EXPECT_TRUE(cuInterval.isEmpty()) << cuInterval.join("\n").toStdString();
    ASSERT_TRUE(modBazaDate::inchideConexiune());
    ASSERT_TRUE(QFile::remove(cale("date.fdb")));
    ASSERT_TRUE(QFile::copy(cale("release.fdb"), cale("date.fdb")));
    ASSERT_TRUE(modBazaDate::deschideConexiune(instalare::conexiuneImplicita));
    const std::map<int, qint64> mare = costPasi(4 * n, cuInterval);
    ASSERT_FALSE(mic.empty());
    for (const auto& [pas, pagini] : mare) {
        const qint64 inainte = mic.count(pas) ? mic.at(pas) : 0;
        // linear work fetches about 4 times the pages (a little more as the indexes deepen)
        EXPECT_LE(pagini, 6 * inainte + 20000)
            << "step " << pas << ": " << inainte << " pages at " << n << " products, " << pagini << " at " << 4 * n;
    }
}

INSTANTIATE_TEST_SUITE_P(Release, ActualizareProportionala,
                         ::testing::Values("release-1.12", "release-1.11", "release-1.3", "release-1"));

/*
 * Follows the program's options from the stored settings to the values of the options window and
 * back. Most tests read with citeste(), change some fields, hand the result to salveaza() and
 * compare the stored texts, since what matters is which settings are written, which stay untouched
 * and in what form. A save also reaches the session's precision and the connection string, so the
 * fixture starts each test from a local connection and puts the precision back. A store that
 * refuses one chosen write shows that a save takes effect whole or not at all. The conversions of
 * the text boxes are tested without any settings.
 */
#include <QFile>
#include <cmath>
#include "core/bazadate.h"
#include "core/parolamail.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "options/modOptiuni.h"
#include "testsupport/mediutest.h"

namespace {

using namespace tabelsetari;

// DBNAME is a bare file name with no server before it, which is what makes the connection local. A
// change to network mode must replace that value alone and keep the other keys.
const QString conexiuneLocala =
    QStringLiteral("DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=masterkey;DBNAME=date.fdb;CLIENT=fbclient.dll");

// Two copies, so that the stored "2" can be told from a printer's usual 1.
modImprimanta::Imprimanta imprimanta() {
    modImprimanta::Imprimanta i;
    i.nume = "Birou";
    i.p = modImprimanta::Proprietati{2, 1, 2, 1, 7, 9, 600};
    return i;
}

// Every setting of the table as stored.
QMap<QString, QString> toateSetarile() {
    QMap<QString, QString> r;
    // Path and name together make the key, so equal names under different paths do not hide each
    // other. Two such maps compare whole, which shows a change in a setting the test did not think
    // of.
    for (const Setare& s : toate()) r[s.cale() + "\\" + s.numeSetare()] = s.text();
    return r;
}

// The settings store with one write refused: the `esueazaLa`-th of this save (from 1).
class DepozitCuEsec : public modOptiuni::Depozit {
public:
    // With 1 the first write fails; 0 or a number past the last write refuses none.
    explicit DepozitCuEsec(int esueazaLa) : esueazaLa_(esueazaLa) {}
    bool scrie(const Setare& s, const QString& text, QString* eroare) override {
        // Counted before the comparison and equal only once: writes made through the same object
        // after the refused one go through again.
        if (++scrieri_ == esueazaLa_) {
            *eroare = "disc plin";
            return false;
        }
        return Depozit::scrie(s, text, eroare);
    }

private:
    int esueazaLa_;
    // Never set back, so each save under test needs an object of its own.
    int scrieri_ = 0;
};

class Optiuni : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        ConnectionString.scrieText(conexiuneLocala);
        // Read after the base set-up, since a save in a test may change it for the whole session.
        precizie_ = sesiune().precizie();
    }
    void TearDown() override {
        // The session outlives the test, and a precision of 4 left there would change the rounding
        // in the next one.
        sesiune().seteazaPrecizie(precizie_);
        MediuTest::TearDown();
    }
    int precizie_ = 2;
};

TEST(OptiuniConversii, MarginiZileSiInterval) {
    // the boxes' millimetres to the stored twips: 56.7 a millimetre, halves away from zero
    for (auto [mm, twips] : std::initializer_list<std::pair<const char*, long long>>{
             {"10", 567}, {"15", 851}, {"12", 680}, {"0", 0}, {"abc", 0}, {"", 0}, {"7mm", 397}})
        EXPECT_EQ(modOptiuni::twipsDinMm(mm), twips) << mm;
    // 851 / 56.7 is 15.009, shown as 15, so a margin survives being read and saved. A huge value
    // is cut to a bound instead of overflowing.
    for (auto [twips, mm] : std::initializer_list<std::pair<double, const char*>>{
             {851, "15"}, {680, "12"}, {567, "10"}, {0, "0"}, {1e300, "9000000000000000"}})
        EXPECT_EQ(modOptiuni::mmDinTwips(twips), mm) << twips;
    // Stricter than the conversion to twips: the whole text must be a number, so "3x" gives 0,
    // though blanks around it are allowed. The sign is dropped and 12.5 goes up to 13.
    for (auto [text, rez] : std::initializer_list<std::pair<const char*, const char*>>{
             {"abc", "0"}, {"", "0"}, {"-7", "7"}, {"12.5", "13"}, {"3x", "0"}, {" 8 ", "8"}})
        EXPECT_EQ(modOptiuni::normalizeazaMargine(text), rez) << text;
    // Here the number at the start is enough: "14.5 zile" is read as 14.5 and rounded to 15. The
    // sign is dropped as for margins.
    for (auto [text, rez] :
         std::initializer_list<std::pair<const char*, const char*>>{{"-30", "30"}, {"14.5 zile", "15"}, {"zile", "0"}})
        EXPECT_EQ(modOptiuni::normalizeazaZile(text), rez) << text;
    // Rounded down and with the sign kept, unlike the days: 15.9 gives 15 and -1.5 gives -2.
    for (auto [text, rez] : std::initializer_list<std::pair<const char*, const char*>>{
             {"30", "30"}, {"15.9", "15"}, {"abc", "0"}, {"-1.5", "-2"}})
        EXPECT_EQ(modOptiuni::intervalPenalizari(text), rez) << text;
}

TEST_F(Optiuni, DeschisSiSalvatFaraModificariPastreazaInteleselesiNormalizeaza) {
    // Texts as they lie in the store, margins in twips. All but the number of decimals must come
    // through a read and a save letter for letter.
    const QList<std::pair<const Setare*, QString>> stocate = {
        {&RaportMargineSus, "851"},      {&RaportMargineJos, "680"},   {&RaportMargineStanga, "567"},
        {&TVAPerProdus, "True"},         {&ValoareAviz, "False"},      {&NrZecimale, "8"},
        {&TiparireModelFactura, "3"},    {&LimbaDocument, "2"},        {&CasaMarcat, "DATECS (maxim 7 clase de TVA)"},
        {&ProgramCasaMarcat, "FPRINT"},  {&ZileScadenta, "30"},        {&JudetImplicit, "Cluj"},
        {&ActivarePenalizari, "True"},   {&IntervalPenalizari, "45"},  {&TextPreferential, "False"},
        {&TextPreferentialValoare, "x"}, {&MailPort, "587"},           {&MailSSL, "True"},
        {&DestinatieSalvari, "/copii"},  {&SalvariSiguranta, "False"}, {&ModLucru, "Local"},
    };
    for (const auto& [s, t] : stocate) s->scrieText(t);
    ASSERT_TRUE(modGeneral::scrieParolaMail("secret"));
    // The encrypted text itself, not the password: an unchanged password must leave it as it was.
    const QString parolaStocata = MailParola.text();

    const auto v = modOptiuni::citeste();
    EXPECT_EQ(v.sus, "15");
    EXPECT_EQ(v.jos, "12");
    EXPECT_EQ(v.dreapta, "10");  // never written: the reports' 10 mm
    EXPECT_EQ(v.mailParola, "secret");
    const auto r = modOptiuni::salveaza(v, imprimanta());
    ASSERT_TRUE(r.salvat) << r.eroare.toStdString();
    EXPECT_FALSE(r.reteaSchimbata);

    // stored values keep their text; values the dialog showed otherwise are written in their shown form
    QList<std::pair<const Setare*, QString>> asteptate = stocate;
    // The stored "8" is shown as 2 and saved so; left in, the list would expect two texts of one
    // setting.
    asteptate.removeIf([](const auto& p) { return p.first == &NrZecimale; });
    asteptate += {{&NrZecimale, "2"},
                  {&RaportMargineDreapta, "567"},
                  {&FrecventaSalvari, "0"},
                  {&SeparatorZecimaleBon, "True"},  // absent reads as yes for the cash register
                  {&ServerAutentificare, "False"},  // absent reads as no for the mail
                  {&NomenclatorProduse, "True"},
                  {&ProgramCasaMarcatVersiune, ""},
                  {&TiparireFacturaSimpla, "True"},  // a layout never saved: one invoice per page
                  {&TiparireFacturaChitanta, "False"},
                  {&TiparireFacturaFactura, "False"},
                  {&ImprimantaNume, "Birou"},
                  {&ImprimantaCopies, "2"},
                  {&ConnectionString, conexiuneLocala}};
    for (const auto& [s, t] : asteptate) EXPECT_EQ(s->text(), t) << s->nume;
    EXPECT_EQ(MailParola.text(), parolaStocata);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());

    // a second save of what the first one left changes no stored text
    const auto inainte = toateSetarile();
    ASSERT_TRUE(modOptiuni::salveaza(modOptiuni::citeste(), imprimanta()).salvat);
    EXPECT_EQ(toateSetarile(), inainte);
}

// The invoice layout the options show: the stored one, and one invoice per page where none was ever
// saved or the stored texts name none (so that saving them untouched never puts two on a page).
TEST_F(Optiuni, ModelulFacturiiCitit) {
    struct Caz {
        // The stored texts for models 0, 1 and 2, in that order; `dubla` goes to
        // TiparireFacturaFactura.
        const char *simpla, *chitanta, *dubla;
        int model;
    };
    // The last row has two layouts marked: the first in order wins, so the model is 0 and not 2.
    for (const Caz& c : {Caz{"", "", "", 0}, Caz{"False", "False", "False", 0}, Caz{"True", "False", "False", 0},
                         Caz{"False", "True", "False", 1}, Caz{"False", "False", "True", 2}, Caz{"", "", "True", 2},
                         Caz{"True", "", "True", 0}}) {
        // All three are written for each row, since a text left by the row before would choose the
        // layout.
        TiparireFacturaSimpla.scrieText(c.simpla);
        TiparireFacturaChitanta.scrieText(c.chitanta);
        TiparireFacturaFactura.scrieText(c.dubla);
        EXPECT_EQ(modOptiuni::citeste().modelFactura, c.model) << c.simpla << "/" << c.chitanta << "/" << c.dubla;
    }
}

TEST_F(Optiuni, RegulileDeScriere) {
    auto v = modOptiuni::citeste();
    // Stored after `v` was read and different from what `v` will carry: with the preferential text
    // off, the save must leave this one alone.
    TextPreferentialValoare.scrieText("Curs BNR");
    v.textPreferential = false;
    v.textPreferentialValoare = "altceva";
    v.penalizari = false;
    // Ignored while penalties are off: "0" is stored, not 60.
    v.intervalPenalizari = "60";
    v.nomenclatorActiv = false;
    v.casaMarcat = "PARTNER";
    v.programCasa = "";
    v.versiuneProgram = "";
    // These choices are stored one above the field: -1 becomes "0" here and for the language, and
    // a frequency of 1 becomes "2".
    v.model = -1;
    v.limba = -1;
    v.frecventa = 1;
    v.mailParola = "noua parola";
    v.zecimale = 4;
    ASSERT_TRUE(modOptiuni::salveaza(v, std::nullopt).salvat);
    EXPECT_EQ(TextPreferential.text(), "False");
    EXPECT_EQ(TextPreferentialValoare.text(), "Curs BNR");
    EXPECT_EQ(IntervalPenalizari.text(), "0");
    EXPECT_EQ(NomenclatorProduse.text(), "True");
    EXPECT_EQ(CasaMarcat.text(), "PARTNER");
    EXPECT_EQ(ProgramCasaMarcat.text(), "");
    EXPECT_EQ(TiparireModelFactura.text(), "0");
    EXPECT_EQ(LimbaDocument.text(), "0");
    EXPECT_EQ(FrecventaSalvari.text(), "2");
    EXPECT_EQ(ImprimantaNume.text(), "");  // no printer installed: nothing of the printer is written
    // the mail password is stored encrypted, never in the clear nor in the old scrambled form
    EXPECT_TRUE(MailParola.text().startsWith(modGeneral::prefixParolaCriptata));
    EXPECT_EQ(modGeneral::citesteParolaMail(), "noua parola");
    // the rounding step follows the precision at once
    EXPECT_EQ(sesiune().precizie(), 4);
    // Four decimals give a step of 10^-4.
    EXPECT_DOUBLE_EQ(sesiune().pasRotunjire(), 0.0001);

    v = modOptiuni::citeste();
    // This password could be read and was then emptied, so the save erases the stored one. An
    // empty box after a failed read, as in the next test, keeps it.
    v.mailParola.clear();
    v.penalizari = true;
    v.intervalPenalizari = "15.9";
    ASSERT_TRUE(modOptiuni::salveaza(v, std::nullopt).salvat);
    EXPECT_EQ(MailParola.text(), "");
    EXPECT_EQ(IntervalPenalizari.text(), "15");
}

TEST_F(Optiuni, ParolaMailNecititaNuSePierde) {
    ASSERT_TRUE(modGeneral::scrieParolaMail("secret"));
    const QString stocata = MailParola.text();
    // Asserted, so that the test cannot pass with the key still in place.
    ASSERT_TRUE(QFile::remove(cale(modGeneral::fisierCheieParola)));  // the key file lost
    const auto v = modOptiuni::citeste();
    EXPECT_EQ(v.mailParola, "");
    ASSERT_TRUE(modOptiuni::salveaza(v, std::nullopt).salvat);
    // The empty box came from a failed read, not from the user. Writing it would lose a password
    // that is readable again once the key file is back.
    EXPECT_EQ(MailParola.text(), stocata);
}

TEST_F(Optiuni, ReteaRescrieConexiuneaSiAnuntaRestartul) {
    // A folder, the database file itself and a folder with a closing backslash must all lead to
    // the same DBNAME.
    for (const QString folder : {"D:\\baze", "D:\\baze\\date.fdb", "D:\\baze\\"}) {
        // Back to local for each form; otherwise the second round would start from the network
        // connection saved by the first and have no change to report.
        ConnectionString.scrieText(conexiuneLocala);
        ModLucru.scrieText("Local");
        auto v = modOptiuni::citeste();
        EXPECT_TRUE(v.ip.isEmpty());
        v.modLucru = "Retea";
        v.ip = "srv";
        v.port = "3050";
        v.cale = folder;
        const auto r = modOptiuni::salveaza(v, std::nullopt);
        ASSERT_TRUE(r.salvat);
        EXPECT_TRUE(r.reteaSchimbata);
        // The server, a slash, the port, a colon and the path on the server make up DBNAME; the
        // keys around it stay in place.
        EXPECT_EQ(ConnectionString.text(),
                  "DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=masterkey;DBNAME=srv/3050:D:\\baze\\date.fdb;"
                  "CLIENT=fbclient.dll")
            << folder.toStdString();
        EXPECT_EQ(ModLucru.text(), "Retea");
    }
    // read back into the server boxes; saved unchanged: no restart notice
    const auto v = modOptiuni::citeste();
    EXPECT_EQ(v.ip, "srv");
    EXPECT_EQ(v.port, "3050");
    // Shown without the file name, which the save adds again, so the rebuilt connection is equal
    // and counts as no change.
    EXPECT_EQ(v.cale, "D:\\baze");
    EXPECT_FALSE(modOptiuni::salveaza(v, std::nullopt).reteaSchimbata);
}

// A server address, port or folder that would make the connection a local path is refused, naming the box.
TEST_F(Optiuni, ReteaRefuzaOAdresaCareFaceDinConexiuneOCaleLocala) {
    ConnectionString.scrieText(conexiuneLocala);
    ModLucru.scrieText("Local");
    // One box is wrong in each row. A ';' would end DBNAME and begin another key, while '/' or ':'
    // in the address would move the border between server, port and path. `motiv` is the part of
    // the error that names the box.
    struct Caz {
        const char *ip, *port, *cale, *motiv;
    } cazuri[] = {{"", "3050", "D:\\baze", "adresa serverului lipseste"},
                  {"  ", "3050", "D:\\baze", "adresa serverului lipseste"},
                  {"srv;x", "3050", "D:\\baze", "adresa serverului contine ';'"},
                  {"srv", "03;1", "D:\\baze", "portul contine ';'"},
                  {"srv", "3050", "D:\\baze;CLIENT=x", "folderul bazei de date contine ';'"},
                  {"srv\x01", "3050", "D:\\baze", "adresa serverului contine caractere de control"},
                  {"srv/3179:", "3050", "D:\\baze", "adresa serverului contine '/'"},
                  {"srv:3179", "3050", "D:\\baze", "adresa serverului contine ':'"},
                  {"srv", "99999", "D:\\baze", "portul nu este un numar intre 1 si 65535"},
                  {"srv", "65536", "D:\\baze", "portul nu este un numar intre 1 si 65535"},
                  {"srv", "0", "D:\\baze", "portul nu este un numar intre 1 si 65535"},
                  {"srv", "port", "D:\\baze", "portul nu este un numar intre 1 si 65535"},
                  {"srv", "3050", "D:\\ba\x7Fze", "folderul bazei de date contine caractere de control"}};
    // Nothing is put back between rows: a refused save must leave the local connection, and each
    // row relies on that of the row before.
    for (const Caz& c : cazuri) {
        raspunsuri->afisate.clear();
        auto v = modOptiuni::citeste();
        v.modLucru = "Retea";
        v.ip = c.ip;
        v.port = c.port;
        v.cale = c.cale;
        const auto r = modOptiuni::salveaza(v, std::nullopt);
        EXPECT_FALSE(r.salvat) << c.motiv;
        EXPECT_TRUE(r.eroare.contains(c.motiv)) << r.eroare.toStdString();
        // The mode is checked beside the connection, since "Retea" stored with a local DBNAME
        // would leave the two at odds.
        EXPECT_EQ(ConnectionString.text(), conexiuneLocala) << c.motiv;
        EXPECT_EQ(ModLucru.text(), "Local") << c.motiv;
    }
    // what a server is really called still goes in, an empty port standing for the server's default
    struct Bun {
        // Blanks around the address and port are dropped. An empty port leaves the slash with
        // nothing after it, and the colons of "[::1]" are accepted inside its brackets.
        const char *ip, *port, *dbname;
    } bune[] = {{" srv.firma.ro ", " 3051 ", "srv.firma.ro/3051:D:\\baze\\date.fdb"},
                {"10.0.0.7", "", "10.0.0.7/:D:\\baze\\date.fdb"},
                {"[::1]", "65535", "[::1]/65535:D:\\baze\\date.fdb"}};
    for (const Bun& b : bune) {
        auto v = modOptiuni::citeste();
        v.modLucru = "Retea";
        v.ip = b.ip;
        v.port = b.port;
        v.cale = "D:\\baze";
        ASSERT_TRUE(modOptiuni::salveaza(v, std::nullopt).salvat) << b.ip;
        EXPECT_EQ(modBazaDate::valoareCheie(ConnectionString.text(), "DBNAME"), b.dbname);
        // The string has to be acceptable to the parser that reads it for connecting, not just
        // look right.
        EXPECT_EQ(modBazaDate::parseaza(ConnectionString.text()).refuz, "");
    }
}

TEST_F(Optiuni, OScriereEsuataLasaToateSetarileCaInainte) {
    NrZecimale.scrieText("2");
    ASSERT_TRUE(modGeneral::scrieParolaMail("secret"));
    // Taken once the starting values are in and before the failing saves; each round is compared
    // with this same picture.
    const auto inainte = toateSetarile();
    // The changes touch the precision, a margin, the mail, the connection and the password, so
    // that settings of different kinds have to be put back.
    auto v = modOptiuni::citeste();
    v.zecimale = 5;
    v.sus = "20";
    v.mailServer = "smtp.exemplu.ro";
    v.modLucru = "Retea";
    v.ip = "srv";
    v.mailParola = "alta";
    // The number of writes this very save makes, so the last round fails on the final one, with
    // all the others already done.
    const int total = int(modOptiuni::scrieri(v, imprimanta()).size());
    for (int la : {1, 12, total / 2, total}) {
        raspunsuri->afisate.clear();
        // A new one for each round, as its count starts at 0 and belongs to a single save.
        DepozitCuEsec d(la);
        const auto r = modOptiuni::salveaza(v, imprimanta(), &d);
        EXPECT_FALSE(r.salvat) << la;
        EXPECT_TRUE(r.eroare.contains("disc plin")) << la;
        EXPECT_EQ(toateSetarile(), inainte) << "write " << la;
        ASSERT_EQ(raspunsuri->afisate.size(), 1);
        EXPECT_TRUE(raspunsuri->afisate[0].text.startsWith("Eroare salvare optiuni: ")) << la;
        // The session takes the new precision only from a save that succeeded; otherwise it would
        // be at 5 with other decimals stored.
        EXPECT_EQ(sesiune().precizie(), precizie_);
    }
    QFile log(cale("error.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("salvare optiuni"));
}

}  // namespace

/*
 * Exercises the start-up, firm selection, command dispatch and updater replacement done by frmMain
 * and modMain, with the neighbouring subsystems played by test sockets. The Shell fixture
 * registers those sockets and resets the start-up steps; what they are asked to do lands in one
 * shared journal, while messages to the operator collect in raspunsuri. A typical test writes
 * settings and rows first, because the start reads them, then calls Form_Load, a selection or the
 * dispatcher, and finally compares the journal, the messages, the session and the widgets. The
 * updater tests work on real files instead, with deliveries made by damaging a copy of the built
 * updater.
 */
#include <dlfcn.h>
#include <elf.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstring>
#include <functional>
#include <vector>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/eroare.h"
#include "core/globale.h"
#include "core/iesire.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "core/versiune.h"
#include "shell/frmMain.h"
#include "shell/frmPornire.h"
#include "shell/frmSplash.h"
#include "shell/modMain.h"
#include "shell/tests/mediumain.h"
#include "ui/comenzi.h"
#include "ui/txtdata.h"

namespace {

// The report dialogs' keys, registered with their menu entries as the reports subsystem does; a test
// gives each its window.
const QStringList cheiSituatii = {"SITUATII:VENITURI",
                                  "SITUATII:CLIENTI",
                                  "SITUATII:INCASARI",
                                  "SITUATII:SITUATIEPARTENERI",
                                  "SITUATII:SITUATIEANULARI",
                                  "SITUATII:SITUATIETOPPRODUSE",
                                  "SITUATII:SITUATIEVANZARIPRODUSE",
                                  "SITUATII:SITUATIEPROFITPRODUSE"};
// Each key serves as both command and caption. The handlers copy deschide and their own key, so
// one callback can tell which entry was used; with no callback given, a handler just checks that
// it received a parent window.
void inregistreazaMeniuSituatii(const std::function<void(const QString&)>& deschide = {}) {
    for (const QString& k : cheiSituatii)
        comenzi::inregistreazaInMeniu(comenzi::MeniuSituatii, k, k, [deschide, k](QWidget* p) {
            EXPECT_NE(p, nullptr);
            if (deschide) deschide(k);
        });
}

// Works on a copy, so the caller's list keeps its order. The start-up test with a firm relies on
// this, since it sorts the journal for one check and then reads the order of the steps from it.
QStringList sortat(QStringList l) {
    l.sort();
    return l;
}

// When given, extra must hold six values in the order phone, fax, email, web page, other data,
// capital; with the name and the VAT flag they fill the eight placeholders. When left empty, it
// stands for five blank texts and a NULL capital.
int adaugaFurnizor(const QString& nume, const QVariant& platitor, const QVariantList& extra = {}) {
    QVariantList v{nume, platitor};
    v += extra.isEmpty() ? QVariantList{"", "", "", "", "", QVariant()} : extra;
    return int(
        bd::insereaza("insert into furnizori(denumire, platitortva, telefon, fax, email, paginaweb, altedate, "
                      "capitalsocial, seriefacturi) values (?, ?, ?, ?, ?, ?, ?, ?, 'FCT') returning id",
                      v));
}
}  // namespace

// Common ground for the tests below: the base environment comes up first, then the sockets, then
// the start-up steps, and the steps are taken away again before the base is torn down.
class Shell : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        socluri_.inregistreaza();
        // All steps go back to their defaults first, so nothing a previous test installed runs
        // here; the lock cleaning then gets a version that just records its argument.
        modMain::pasi() = modMain::Pasi{};
        modMain::pasi().stergeBlocariExpirate = [this](int s) {
            jurnalPasi << QString("stergeBlocariExpirate(%1)").arg(s);
        };
    }
    void TearDown() override {
        // The step installed in SetUp holds a pointer to this fixture, so it has to be dropped
        // before the fixture is destroyed.
        modMain::pasi() = modMain::Pasi{};
        MainTest::TearDown();
    }
    SocluriTest socluri_;
    // An alias of the sockets' own journal, so the step recorded by the fixture and the calls
    // recorded by the sockets form one sequence. It must stay declared after socluri_, as members
    // are initialised in the order of declaration.
    QStringList& jurnalPasi = socluri_.jurnal;
};

TEST_F(Shell, IncarcareaFaraFurnizor) {
    setari::scrie("ZileScadenta", "30");
    setari::scrie("CotaTVA", "19");
    // The clock is fixed so that the due date can be worked out: 27 February 2026 plus 30 days
    // passes 28 February after one day and ends on 29 March.
    ceas::seteaza(QDateTime(QDate(2026, 2, 27), QTime(10, 0)));
    fereastra().Form_Load();
    // The order written here does not matter, because both lists are sorted before they are
    // compared. An extra, absent or repeated step still fails the test.
    const QStringList asteptat = {"seteazaMonedaCurenta(1,1)",
                                  "stergeBlocariExpirate(30)",
                                  "initializeaza",
                                  "pornireTerminata",
                                  "incarcaModeleMail",
                                  "initializeazaMonedaCurenta",
                                  "cautaProdusComboMain",
                                  "incarcaImprimanta",
                                  "verificaSalvareAutomata",
                                  "existaFacturiPeriodiceDeEmis",
                                  "emiteFacturiPenalizare(0)"};
    // every step ran once; without a firm no rates download and no numbering
    EXPECT_EQ(sortat(jurnalPasi), sortat(asteptat));
    // no firm at all: the two-line message, nothing selected
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->afisate[0].text.startsWith("Nu exista furnizori inregistrati."));
    EXPECT_FALSE(sesiune_.areFirma());
    EXPECT_EQ(socluri_.editor.data, QDate(2026, 2, 27));
    EXPECT_EQ(socluri_.editor.scadenta, QDate(2026, 3, 29));
    EXPECT_EQ(socluri_.editor.cota, "19");
    EXPECT_EQ(fereastra().windowTitle(), QString("Tarvelo v") + TARVELO_VERSIUNE);
    // the application init's settings
    EXPECT_EQ(setari::citeste("NrZecimale"), "2");
    EXPECT_EQ(setari::citeste("TiparireLogo"), "True");
    EXPECT_FALSE(setari::citeste("cale").isEmpty());
    EXPECT_EQ(bd::scalar("select count(*) from delegati").toInt(), 1);
}

TEST_F(Shell, IncarcareaCuFurnizorSiCursActualizat) {
    setari::scrie("ZileScadenta", "15");
    setari::scrie("CotaTVA", "19");
    setari::scrie("ActualizareAutomataCurs", "True");
    const int id = adaugaFurnizor("Firma Test SRL", 1);
    // Naming the firm as the last one used is what lets the load select it without asking; the
    // steps that carry its id in the expected list come from that selection.
    setari::scrie("UltimFurnizor", QString::number(id));
    fereastra().Form_Load();
    const QString sid = QString::number(id);
    // Compared with a load without a firm, this list adds the client search, the two firm notices,
    // the rates download and the numbering. The penalty step receives the firm's id instead of 0.
    const QStringList asteptat = {"seteazaMonedaCurenta(1,1)",
                                  "stergeBlocariExpirate(30)",
                                  "initializeaza",
                                  "firmaSchimbata(1)",
                                  "cautaClientCombo(" + sid + ")",
                                  "cautaProdusComboMain",
                                  "firmaIncarcata",
                                  "pornireTerminata",
                                  "incarcaModeleMail",
                                  "actualizeazaCursBNR",
                                  "initializeazaMonedaCurenta",
                                  "incarcaImprimanta",
                                  "verificaSalvareAutomata",
                                  "existaFacturiPeriodiceDeEmis",
                                  "emiteFacturiPenalizare(" + sid + ")",
                                  "getNumarUrmator(" + sid + ")"};
    EXPECT_EQ(sortat(jurnalPasi), sortat(asteptat));
    // Compares the first a with the last b, which allows for a step that is journalled more than
    // once. An absent a would give -1 and count as earlier, so presence has to come from the list
    // comparison above.
    auto inainte = [this](const QString& a, const QString& b) {
        return jurnalPasi.indexOf(a) < jurnalPasi.lastIndexOf(b);
    };
    // the currency starts from the downloaded rates; the number shown counts the penalty invoices
    EXPECT_TRUE(inainte("actualizeazaCursBNR", "initializeazaMonedaCurenta"));
    EXPECT_TRUE(inainte("emiteFacturiPenalizare(" + sid + ")", "getNumarUrmator(" + sid + ")"));
    EXPECT_TRUE(inainte("cautaClientCombo(" + sid + ")", "pornireTerminata"))
        << "the firm is selected before the editor's defaults are loaded";
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    EXPECT_EQ(sesiune_.idFirma(), id);
    EXPECT_EQ(ctl<QLabel>(fereastra(), "Label2")->text(), "Tarvelo - Firma Test SRL");
    EXPECT_EQ(socluri_.editor.numar, "17");
    EXPECT_EQ(socluri_.editor.serie, "FCT");
}

TEST_F(Shell, PasiiCareEsueazaSuntRaportatiSiIncarcareaContinua) {
    // ZileScadenta absent, CotaTVA absent: one message each, the load goes on
    fereastra().Form_Load();
    // Counts by the common prefix of the start-up errors, so other messages do not disturb the
    // result. The same two failures must also be found in the error log, each under its MAIN LOAD
    // mark.
    int erori = 0;
    for (const auto& m : raspunsuri->afisate)
        if (m.text.startsWith("Eroare initializare program: \r\n")) ++erori;
    EXPECT_EQ(erori, 2);
    EXPECT_TRUE(socluri_.editor.cota.isEmpty());
    // The penalty step is not one of the two that fail, so finding it in the journal shows that
    // the load was not cut short.
    EXPECT_TRUE(jurnalPasi.contains("emiteFacturiPenalizare(0)"));
    QFile log(cale("error.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readAll().count("MAIN LOAD: "), 2);
}

// A setting read as a number at start that holds none is told in the operator's words: the setting, the file, the
// value, what was left out and where to mend it; a warning, as the load goes on.
TEST_F(Shell, SetareaNenumericaEsteNumitaCuFisierulSiRemediul) {
    // Each case spoils one of the two settings and keeps the other valid, so exactly one error is
    // expected per load. An empty value is reported as a setting that is absent, a text such as
    // abc as one that is not a number.
    struct Caz {
        const char* zile;
        const char* cota;
        QStringList fragmente;
    };
    const QString ini = setari::fisier();
    const QList<Caz> cazuri = {
        {"abc",
         "19",
         {"Setarea ZileScadenta din fisierul de setari " + ini + " are valoarea \"abc\", care nu este un numar intreg",
          "data scadentei nu a fost completata",
          "meniul Optiuni -> Setari program, pagina Facturi si chitante (Scadenta implicita)"}},
        {"", "19", {"Setarea ZileScadenta lipseste din fisierul de setari " + ini, "Scadenta implicita"}},
        {"30",
         "abc",
         {"Setarea CotaTVA din fisierul de setari " + ini + " are valoarea \"abc\", care nu este o cota de TVA",
          "caseta TVA a documentului a ramas goala", "Scrieti cota in caseta TVA a documentului"}},
        {"30", "", {"Setarea CotaTVA lipseste din fisierul de setari " + ini, "caseta TVA"}},
    };
    for (const Caz& c : cazuri) {
        setari::scrie("ZileScadenta", c.zile);
        setari::scrie("CotaTVA", c.cota);
        // Messages are cleared before each load, otherwise the errors of earlier cases would be
        // counted with this one's.
        raspunsuri->afisate.clear();
        fereastra().Form_Load();
        QList<mesaje::Mesaj> erori;
        for (const auto& m : raspunsuri->afisate)
            if (m.text.startsWith("Eroare initializare program: \r\n")) erori << m;
        ASSERT_EQ(erori.size(), 1) << c.zile << "/" << c.cota;
        for (const QString& f : c.fragmente) EXPECT_TRUE(erori[0].text.contains(f)) << erori[0].text.toStdString();
        EXPECT_FALSE(erori[0].text.contains("mismatch")) << erori[0].text.toStdString();
        EXPECT_EQ(erori[0].icon, mesaje::Icon::Atentie);
    }
}

TEST_F(Shell, CotaTvaDinSetariNumaiDacaExistaInTabela) {
    setari::scrie("ZileScadenta", "0");
    // 24 reads as a number, so this is not the error case of a text like abc. The rate is missing
    // from the table, and the box then stays empty without a message.
    setari::scrie("CotaTVA", "24");
    fereastra().Form_Load();
    EXPECT_TRUE(socluri_.editor.cota.isEmpty());
    EXPECT_FALSE(raspunsuri->aAfisat("Eroare initializare program"));
}

TEST_F(Shell, ZecimaleSiValorileCopiateLaPornire) {
    // The precision is held between 2 and 6. 3.9 is cut to 3 and its text stays as written, while
    // 7 becomes 6 and 1 becomes 2, with the setting rewritten to the corrected value. Signs,
    // blanks, leading zeros and exponents are accepted as long as the number falls in the range;
    // abc falls back to 2.
    struct Caz {
        QString nrZecimale;
        int precizie;
        double pas;
        QString scris;
    } cazuri[] = {{"", 2, 0.01, "2"},         {"1", 2, 0.01, "2"},
                  {"3.9", 3, 0.001, "3.9"},   {"6", 6, 0.000001, "6"},
                  {"7", 6, 0.000001, "6"},    {"abc", 2, 0.01, "2"},
                  {"0003", 3, 0.001, "0003"}, {"99999999999", 6, 0.000001, "6"},
                  {"+3", 3, 0.001, "+3"},     {" 4 ", 4, 0.0001, " 4 "},
                  {"5e0", 5, 0.00001, "5e0"}, {"-3", 2, 0.01, "2"},
                  {"1e999", 6, 0.000001, "6"}};
    for (const auto& c : cazuri) {
        setari::scrie("NrZecimale", c.nrZecimale);
        modMain::initializeazaAplicatia();
        EXPECT_EQ(sesiune().precizie(), c.precizie) << c.nrZecimale.toStdString();
        // The rounding step is one unit of the last decimal, so a precision of 4 gives 0.0001.
        EXPECT_DOUBLE_EQ(sesiune().pasRotunjire(), c.pas);
        EXPECT_EQ(setari::citeste("NrZecimale"), c.scris);
    }
    // The two settings follow different rules: the unfinished Tru still counts as yes for
    // TVAPerProdus, while true in small letters does not count as yes for PreturiRON. Reading both
    // through one common rule would change one of the answers.
    setari::scrie("TVAPerProdus", "Tru");
    setari::scrie("PreturiRON", "true");
    modMain::initializeazaAplicatia();
    // read where they are used, by their rules, never copied at start
    EXPECT_TRUE(tabelsetari::TVAPerProdus.da());
    EXPECT_FALSE(tabelsetari::PreturiRON.da());
    // the work mode goes into the session
    for (const auto& [text, retea] :
         {std::pair{"Retea", true}, {"Local", false}, {"retea", true}, {"RETEA", true}, {"local", false}}) {
        // The work mode is compared without regard to case: RETEA and retea both mean network,
        // local and Local do not.
        setari::scrie("ModLucru", text);
        modMain::initializeazaAplicatia();
        EXPECT_EQ(sesiune_.esteRetea(), retea) << text;
    }
}

TEST_F(Shell, SetariRegionale) {
    // Three country codes pass without a message; the list is checked once after the loop, so a
    // warning for whichever of them would show. DEU then gives exactly one.
    for (const char* tara : {"ROU", "ROM", "USA"}) {
        modMain::seteazaPrescurtareTaraTest(tara);
        modMain::initializeazaAplicatia();
    }
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    modMain::seteazaPrescurtareTaraTest("DEU");
    modMain::initializeazaAplicatia();
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->afisate[0].titlu, "Setari regionale");
    EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Atentie);
}

TEST_F(Shell, RaportLipsaTerminaProgramul) {
    QFile::remove(cale("rpt/rpt_situatie_clientN.dat"));
    // A value of 1 would be raised to 2 by a complete initialisation. Finding it unchanged
    // afterwards is therefore proof that the program ended before the settings were touched.
    setari::scrie("NrZecimale", "1");
    // The end of the program arrives as an exception, which lets the test go on and look at what
    // was left behind.
    EXPECT_THROW(modMain::initializeazaAplicatia(), iesire::ProgramTerminat);
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->afisate[0].text,
              "Eroare fatala - lipsa fisier " + QDir(folder()).filePath("rpt/rpt_situatie_clientN.dat"));
    EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic);
    EXPECT_EQ(setari::citeste("NrZecimale"), "1");  // nothing after the check ran
    EXPECT_EQ(setari::citeste("cale"), "");
}

TEST_F(Shell, CompatibilitateProgramStoc) {
    // The accepted versions start at 1.3, compared part by part as numbers: 1.10 passes because 10
    // is greater than 3, though as a decimal fraction it would be smaller than 1.3. Blanks around
    // the text are ignored, while an empty part, a letter, an empty text or NULL is refused.
    struct Caz {
        QVariant marcaj;
        bool mesaj;
    } cazuri[] = {{"1.3", false}, {"2", false}, {"1.10", false}, {" 1.3 ", false}, {"1.2", true},     {"", true},
                  {"x", true},    {"1.", true}, {"1..3", true},  {"1.3a", true},   {QVariant(), true}};
    for (const auto& c : cazuri) {
        raspunsuri->afisate.clear();
        bd::executa("update software set versiunebdgestiune=?", {c.marcaj});
        modMain::verificaCompatibilitateStoc();
        EXPECT_EQ(raspunsuri->afisate.size(), c.mesaj ? 1 : 0) << c.marcaj.toString().toStdString();
    }
    // Reads the message of the last case, so the table above has to end with a case that warns.
    EXPECT_TRUE(raspunsuri->ultimulText().endsWith("Va rugam sa actualizati programul Morvana!"));
    raspunsuri->afisate.clear();
    bd::executa("delete from software");
    modMain::verificaCompatibilitateStoc();  // an empty table ends the check silently
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());

    // a column of another shape, or no table at all, is a database the stock program did not make
    bd::executa("insert into software(versiunebdgestiune) values('1.3')");
    // The stored 1.3 is a version accepted above, so the message can come only from the changed
    // type of the column.
    bd::executa("alter table software alter versiunebdgestiune type varchar(20) character set ascii");
    modMain::verificaCompatibilitateStoc();
    EXPECT_EQ(raspunsuri->afisate.size(), 1) << "VARCHAR(20)";
    raspunsuri->afisate.clear();
    bd::executa("drop table software");
    modMain::verificaCompatibilitateStoc();
    EXPECT_EQ(raspunsuri->afisate.size(), 1) << "no table";
}

namespace {
// The updater this build made, standing in for the one a kit delivers.
QByteArray actualizatorConstruit() {
    // The path is fixed when the test is built. A file that cannot be opened gives an empty array,
    // which the callers must refuse before they use it.
    QFile f(QStringLiteral(TARVELO_ACTUALIZATOR_CONSTRUIT));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
// The marker returned for a file that cannot be opened keeps it apart from an empty file, for
// which the result is an empty array.
QByteArray continutFisier(const QString& cale) {
    QFile f(cale);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(lipsa)");
}
// Replaces whatever the file held. A partial write counts as failure, since a shorter file would
// turn a test case into a different one.
bool scrieFisier(const QString& cale, const QByteArray& c) {
    QFile f(cale);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(c) == c.size();
}
// The header is copied out because the bytes of an array need not be aligned for the structure.
// The array must hold at least a whole header, which for a 64-bit file is 64 bytes.
Elf64_Ehdr antetElf64(const QByteArray& b) {
    Elf64_Ehdr a{};
    std::memcpy(&a, b.constData(), sizeof a);
    return a;
}
// Reads e_phnum consecutive entries starting at e_phoff, without checking them against the size of
// the array. It is therefore meant for the complete updater and not for the shortened copies.
std::vector<Elf64_Phdr> segmenteElf64(const QByteArray& b) {
    const Elf64_Ehdr a = antetElf64(b);
    std::vector<Elf64_Phdr> s(a.e_phnum);
    std::memcpy(s.data(), b.constData() + a.e_phoff, s.size() * sizeof(Elf64_Phdr));
    return s;
}
}  // namespace

// The kit leaves the new updater beside the installed one; the start puts it in its place with the installed
// one's rights, and the installed updater keeps its name whatever the start finds.
TEST_F(Shell, ActualizatorulLivratIlInlocuiestePeCelInstalat) {
    const QByteArray program = actualizatorConstruit();
    ASSERT_FALSE(program.isEmpty()) << TARVELO_ACTUALIZATOR_CONSTRUIT;
    // Both the Owner and the User flags are listed because QFile::permissions reports the owner's
    // rights and the current user's rights separately. Leaving out one group would make the
    // comparison of equal rights fail.
    const auto drepturiInstalat = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser |
                                  QFile::WriteUser | QFile::ExeUser | QFile::ReadGroup | QFile::ExeGroup |
                                  QFile::ReadOther | QFile::ExeOther;
    ASSERT_TRUE(scrieFisier(cale("TarveloUpdate"), "instalat"));
    QFile::setPermissions(cale("TarveloUpdate"), drepturiInstalat);
    ASSERT_TRUE(scrieFisier(cale("TarveloUpdate.nou"), program));
    // The delivery has no right to execute, so the rights found at the end cannot be its own; they
    // must have been taken over from the installed file.
    QFile::setPermissions(cale("TarveloUpdate.nou"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                         QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    setari::scrie("CotaTVA", "19");
    fereastra().Form_Load();
    EXPECT_EQ(continutFisier(cale("TarveloUpdate")), program);
    EXPECT_EQ(QFile::permissions(cale("TarveloUpdate")), drepturiInstalat) << "the installed one's rights";
    EXPECT_FALSE(QFileInfo::exists(cale("TarveloUpdate.nou")));
    EXPECT_FALSE(QFileInfo::exists(cale("TarveloUpdate.verificat")));
    EXPECT_FALSE(QFileInfo::exists(cale("TarveloUpdate.exe")));
    // a later start with nothing delivered leaves the installed updater where it is
    modMain::inlocuiesteActualizator();
    EXPECT_EQ(continutFisier(cale("TarveloUpdate")), program);
    // ZileScadenta was not written, so the load logs an error of its own and the log cannot be
    // expected to be missing. The check is limited to the updater's message.
    EXPECT_FALSE(continutFisier(cale("error.log")).contains("Actualizatorul livrat"));
}

// Only the updater itself replaces the installed one: an empty delivery, one cut short or still being written,
// one that only looks whole (zeros where its end was to be written, a loader this machine lacks), another
// program, a file with other names, a link or a FIFO leaves the installed one as it was and says why in the
// error log; a later start takes the delivery once it is whole.
TEST_F(Shell, ActualizatorulLivratNeterminatNuIlInlocuiestePeCelInstalat) {
    const QByteArray program = actualizatorConstruit();
    // The damaged copies below keep the first 64 KiB or the first half, so the program has to be
    // well above those sizes for each to lose a real part.
    ASSERT_GT(program.size(), 256 * 1024) << TARVELO_ACTUALIZATOR_CONSTRUIT;
    // The helpers above read the 64-bit structures, so a 32-bit program would be misread from here
    // on.
    ASSERT_EQ(program[EI_CLASS], ELFCLASS64);
    QByteArray biblioteca;  // a library of this machine, the one the program zips with: no program
    {
        Dl_info info{};
        // dladdr names the file from which a zlib function was loaded, so no library path has to
        // be written here. This needs zlib as a shared library; linked into the test, it would
        // lead to the test program itself.
        ASSERT_NE(::dladdr(reinterpret_cast<void*>(&::zlibVersion), &info), 0);
        biblioteca = continutFisier(QFile::decodeName(info.dli_fname));
    }
    QByteArray strain = program;  // another machine's program
    // Byte 18 belongs to the ELF header's e_machine field, after the 16 identification bytes and
    // the 2 of the file type. Flipping one bit gives a different machine whatever the current one
    // is: 0x3E, for example, becomes 0x7E.
    strain[18] = char(strain[18] ^ 0x40);
    // a write cut short over a file of the whole size: every header and table lies within it, so only its run
    // refuses it, dying on the zeros
    QByteArray zerouri = program.left(64 * 1024) + QByteArray(program.size() - 64 * 1024, '\0');
    // the loader it names is missing here
    QByteArray faraIncarcator = program;
    for (const Elf64_Phdr& s : segmenteElf64(program))
        if (s.p_type == PT_INTERP) {
            const QByteArray lipsa("/lipsa/ld.so");
            ASSERT_GT(s.p_filesz, quint64(lipsa.size()));
            // The shorter path is filled up with zeros to the old length, so no offset in the file
            // moves and only the loader's name is wrong. The strict size check above leaves room
            // for at least one terminating zero.
            faraIncarcator.replace(qsizetype(s.p_offset), qsizetype(s.p_filesz),
                                   lipsa + QByteArray(qsizetype(s.p_filesz) - lipsa.size(), '\0'));
        }
    ASSERT_NE(faraIncarcator, program);
    // without a section table, so only its segments tell that it was cut: through its last loaded segment
    QByteArray faraSectiuni = program;
    {
        Elf64_Ehdr a = antetElf64(program);
        // With offset, count and name index cleared, the header declares no section table. The
        // bytes of the old table stay in the file, but nothing refers to them.
        a.e_shoff = 0;
        a.e_shnum = 0;
        a.e_shstrndx = SHN_UNDEF;
        faraSectiuni.replace(0, sizeof a, QByteArray(reinterpret_cast<const char*>(&a), sizeof a));
    }
    qsizetype taiere = 0;
    // The last match wins, which gives a point halfway through the last loaded segment that has
    // bytes in the file. With an offset of 8192 and a size of 4096 the cut falls at 10240.
    // Segments of one byte or none are passed over, as half of them is nothing.
    for (const Elf64_Phdr& s : segmenteElf64(program))
        if (s.p_type == PT_LOAD && s.p_filesz > 1) taiere = qsizetype(s.p_offset + s.p_filesz / 2);
    // More than 64 bytes must remain, so that the whole header survives the cut and the refusal
    // comes from the segment.
    ASSERT_GT(taiere, 64);
    const QByteArray adevarat = continutFisier(QStringLiteral("/bin/true"));
    // The signature is written as two literals because a hexadecimal escape takes in all the hex
    // digits that follow it, and the E of ELF is one.
    ASSERT_TRUE(
        adevarat.startsWith("\x7f"
                            "ELF"));
    // The expected reason matters as much as the refusal: it shows which check stopped the
    // delivery, so a case cannot pass because an unrelated check refused it first.
    struct Caz {
        const char* nume;
        QByteArray continut;
        const char* motiv;  // what the error log says
    };
    // The cases go from files that fail on their headers to files that fail when run. The first 64
    // bytes are exactly the header, complete in itself, but the segment table it points to lies
    // beyond the end. One byte less than the whole touches just the section table.
    const Caz cazuri[] = {
        {"empty", {}, "nu este un program ELF"},
        {"the first bytes only", program.left(64), "tabelul de segmente depaseste"},
        {"cut in the middle", program.left(program.size() / 2), "depaseste sfarsitul fisierului"},
        {"one byte short", program.chopped(1), "tabelul de sectiuni depaseste"},
        {"no section table, cut in a loaded segment", faraSectiuni.left(taiere), "un segment incarcat depaseste"},
        {"text", "nou\n", "nu este un program ELF"},
        {"a script", "#!/bin/sh\nexit 0\n", "nu este un program ELF"},
        {"another machine's program", strain, "este pentru alt calculator"},
        {"a library", biblioteca, "este o biblioteca"},
        {"zeros after the first 64 KiB", zerouri, "s-a oprit fortat"},
        {"a loader this machine lacks", faraIncarcator, "nu porneste"},
        {"another program that ends with 0", adevarat, "nu s-a prezentat ca TarveloUpdate"},
    };
    const QString instalat = cale("TarveloUpdate"), nou = cale("TarveloUpdate.nou"), jurnal = cale("error.log");
    const auto drepturi =
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
    // A short script stands for the installed updater; its text can be told apart from all the
    // deliveries, so a replacement by mistake would show.
    ASSERT_TRUE(scrieFisier(instalat, "#!/bin/sh\n# instalat\n"));
    ASSERT_TRUE(QFile::setPermissions(instalat, drepturi));
    // the installed one as it was, the delivery left for a later start, and one line in the log that says why
    const auto verificaRefuzul = [&](const std::string& nume, const char* motiv) {
        EXPECT_EQ(continutFisier(instalat), "#!/bin/sh\n# instalat\n") << nume;
        EXPECT_EQ(QFile::permissions(instalat), drepturi) << nume;
        // QFileInfo::exists follows a symbolic link to its target, so the link is looked at first
        // and counts as a delivery by itself.
        EXPECT_TRUE(QFileInfo(nou).isSymLink() || QFileInfo::exists(nou)) << nume << ": left for a later start";
        EXPECT_FALSE(QFileInfo::exists(cale("TarveloUpdate.verificat"))) << nume;
        // A single line ended by a newline splits into two parts, the text and an empty rest, so a
        // size of 2 means exactly one entry. A missing log gives the marker text and just one
        // part.
        const QList<QByteArray> linii = continutFisier(jurnal).split('\n');
        ASSERT_EQ(linii.size(), 2) << nume << ": " << continutFisier(jurnal).toStdString();
        EXPECT_TRUE(linii[0].contains("Actualizatorul livrat nu a fost instalat: ")) << nume;
        EXPECT_TRUE(linii[0].contains(motiv)) << nume << ": " << linii[0].toStdString();
        EXPECT_TRUE(linii[0].contains("TarveloUpdate.nou")) << nume;
        // The log is removed after each refusal, so the next case again starts counting from
        // nothing.
        QFile::remove(jurnal);
    };
    for (const Caz& c : cazuri) {
        ASSERT_TRUE(scrieFisier(nou, c.continut)) << c.nume;
        // The deliveries are made executable, so a refusal has to come from what they contain and
        // not from missing rights.
        ASSERT_TRUE(QFile::setPermissions(nou, drepturi)) << c.nume;
        modMain::inlocuiesteActualizator();
        verificaRefuzul(c.nume, c.motiv);
    }
    ASSERT_TRUE(QFile::remove(nou));
    // the updater itself, under a second name too: the rights set for it would be the other name's as well
    ASSERT_TRUE(scrieFisier(cale("alt_nume"), program));
    ASSERT_TRUE(QFile::setPermissions(cale("alt_nume"), QFile::ReadOwner | QFile::WriteOwner));
    // The rights are read back instead of repeating the value just set, because QFile reports the
    // User flags beside the Owner ones.
    const QFile::Permissions drepturiAltNume = QFile::permissions(cale("alt_nume"));
    // Creating a link fails when the new name already exists, hence the removal of the previous
    // delivery just before.
    ASSERT_EQ(::link(QFile::encodeName(cale("alt_nume")).constData(), QFile::encodeName(nou).constData()), 0);
    modMain::inlocuiesteActualizator();
    verificaRefuzul("a hard link", "legatura fixa");
    // A hard link shares its rights with the other name, so a change made to the delivery before
    // the refusal would be visible here.
    EXPECT_EQ(QFile::permissions(cale("alt_nume")), drepturiAltNume);
    ASSERT_TRUE(QFile::remove(nou));
    ASSERT_TRUE(QFile::link(cale("alt_nume"), nou));
    modMain::inlocuiesteActualizator();
    verificaRefuzul("a symbolic link", "legatura simbolica");
    ASSERT_TRUE(QFile::remove(nou));
    // An ordinary open for reading waits until a FIFO has a writer. The kind of file must
    // therefore be found out before it is read, or the start, and this test with it, would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(nou).constData(), 0600), 0);  // nobody writes to it
    modMain::inlocuiesteActualizator();
    verificaRefuzul("a FIFO", "nu este un fisier obisnuit");
    ASSERT_TRUE(QFile::remove(nou));
    // the delivery once whole, its section table still left out: only the cut kept the one above
    ASSERT_TRUE(scrieFisier(nou, faraSectiuni));
    modMain::inlocuiesteActualizator();
    EXPECT_EQ(continutFisier(instalat), faraSectiuni);
    EXPECT_EQ(QFile::permissions(instalat), drepturi);
    EXPECT_FALSE(QFileInfo::exists(nou));
    // The refusals above removed their log, so a file found here could come only from this last,
    // accepted delivery.
    EXPECT_FALSE(QFileInfo::exists(jurnal)) << continutFisier(jurnal).toStdString();
}

TEST_F(Shell, RezolutiaEcranului) {
    // The height decides these cases: 740 warns even at a width of 1280, while 750 passes at a
    // width of 1020, narrower than one of the warned screens.
    struct Caz {
        QSize ecran;
        bool avertizare;
    } cazuri[] = {
        {{1000, 740}, true}, {{1280, 740}, true}, {{1024, 740}, true}, {{1020, 750}, false}, {{1280, 1024}, false}};
    for (const auto& c : cazuri) {
        raspunsuri->afisate.clear();
        frmMain::seteazaDimensiuneEcranTest(c.ecran);
        fereastra().verificaRezolutie();
        EXPECT_EQ(raspunsuri->afisate.size(), c.avertizare ? 1 : 0);
    }
    EXPECT_EQ(raspunsuri->afisate.size(), 0);
}

TEST_F(Shell, SelectareFurnizor) {
    const int platitor = adaugaFurnizor("Platitor SRL", 1, {"0721", "", "a@b.ro", "www.x.ro", "IBAN 2", 200.0});
    const int neplatitor = adaugaFurnizor("Neplatitor PFA", 0, {"", "", "", "www.y.ro", "alte date", 0.0});
    const int nul = adaugaFurnizor("Nul SRL", QVariant(), {"", "", "", "", "", -5.0});
    setari::scrie("CotaTVA", "19");
    // The helper does not insert this column, so VAT on collection is switched on separately,
    // before the firm is selected and read into the session.
    bd::executa("update furnizori set tvalaincasare=1 where id=?", {platitor});
    auto& f = fereastra();
    int schimbari = 0;
    QObject::connect(&sesiune_, &Sesiune::firmaSchimbata, [&schimbari] { ++schimbari; });
    f.selecteazaFurnizor(platitor);
    // the session holds the working firm; the price caption follows it
    ASSERT_TRUE(sesiune_.areFirma());
    EXPECT_EQ(sesiune_.firma()->id, platitor);
    EXPECT_EQ(sesiune_.firma()->denumire, "Platitor SRL");
    EXPECT_TRUE(sesiune_.firma()->platitorTva);
    EXPECT_TRUE(sesiune_.firma()->tvaLaIncasare);
    EXPECT_EQ(schimbari, 1);
    // Blank fields are left out together with their labels, here the fax. Those present are
    // separated by two spaces, and the other data goes on a line of its own.
    EXPECT_EQ(ctl<QPlainTextEdit>(f, "txtDateContactFurnizor")->toPlainText(),
              "Tel:0721  Email:a@b.ro  Web:www.x.ro\nIBAN 2");
    EXPECT_EQ(ctl<QLineEdit>(f, "txtCapitalSocial")->text(), "200 RON");
    // The capital is shown without needless decimals: 200.0 gives 200, 1200.5 keeps one decimal
    // and 100.05 keeps two. The same firm is selected again each time, so the selection has to
    // read the row anew even when the id does not change.
    for (const auto& [capital, text] : {std::pair{1200.5, "1200.5 RON"}, std::pair{100.05, "100.05 RON"}}) {
        bd::executa("update furnizori set capitalsocial=? where id=?", {capital, platitor});
        f.selecteazaFurnizor(platitor);
        EXPECT_EQ(ctl<QLineEdit>(f, "txtCapitalSocial")->text(), text);
    }
    // A VAT payer gets the rate from CotaTVA and may change it. The non-payer selected next gets 0
    // and a locked rate, although the setting still says 19.
    EXPECT_EQ(socluri_.editor.cota, "19");
    EXPECT_EQ(socluri_.editor.cotaModificabila, true);
    EXPECT_EQ(f.cotaTvaModificabila(), true);
    EXPECT_EQ(setari::citeste("UltimFurnizor"), QString::number(platitor));
    f.selecteazaFurnizor(neplatitor);
    EXPECT_FALSE(sesiune_.firma()->platitorTva);
    EXPECT_FALSE(sesiune_.firma()->tvaLaIncasare);
    EXPECT_EQ(ctl<QPlainTextEdit>(f, "txtDateContactFurnizor")->toPlainText(), "Web:www.y.ro\nalte date");
    // A capital of 0 leaves the box empty, as does the negative one of the third firm, so no
    // amount in RON is shown for them.
    EXPECT_EQ(ctl<QLineEdit>(f, "txtCapitalSocial")->text(), "");
    EXPECT_EQ(socluri_.editor.cota, "0");
    EXPECT_EQ(socluri_.editor.cotaModificabila, false);
    EXPECT_EQ(f.cotaTvaModificabila(), false);
    // a firm whose VAT flag is NULL is a non-payer
    f.selecteazaFurnizor(nul);
    EXPECT_EQ(f.cotaTvaModificabila(), false);
    EXPECT_EQ(ctl<QLineEdit>(f, "txtCapitalSocial")->text(), "");
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    // a firm that is gone: everything emptied, the chooser opens
    bd::executa("delete from furnizori where id=?", {nul});
    f.selecteazaFurnizor(nul);
    EXPECT_FALSE(sesiune_.areFirma());
    EXPECT_EQ(ctl<QLabel>(f, "Label2")->text(), "Tarvelo");
    // The chooser offers the two firms that remain in the table after the deletion.
    EXPECT_EQ(ctl<QComboBox>(f, "cmbFurnizor")->count(), 2);
}

TEST_F(Shell, UltimulFurnizorSters) {
    const int id = adaugaFurnizor("A", 1);
    adaugaFurnizor("B", 1);
    // The stored id lies past the two just inserted, so it matches no firm. The load then selects
    // none on its own and offers both in the chooser.
    setari::scrie("UltimFurnizor", QString::number(id + 100));
    fereastra().incarcaFurnizorUltim();
    EXPECT_FALSE(sesiune_.areFirma());
    EXPECT_EQ(ctl<QComboBox>(fereastra(), "cmbFurnizor")->count(), 2);
    EXPECT_EQ(ctl<QComboBox>(fereastra(), "cmbFurnizor")->itemText(0), "A");
}

TEST_F(Shell, AlegereaCuDocumentInLucruCereConfirmare) {
    const int a = adaugaFurnizor("A", 1);
    adaugaFurnizor("B", 1);
    auto& f = fereastra();
    f.selecteazaFurnizor(a);
    InterfataMain::StareEditor stare;
    // A document that has lines but is not loaded leads to a question. With the answer No the
    // chooser stays empty and the session keeps its firm.
    stare.documentCuLinii = true;
    socluri_.editor.stareTest = stare;
    raspunsuri->raspuns(mesaje::No);
    f.alegereFurnizor();
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Schimbarea furnizorului duce la pierderea datelor"));
    EXPECT_EQ(ctl<QComboBox>(f, "cmbFurnizor")->count(), 0);
    EXPECT_EQ(sesiune_.idFirma(), a);
    // With a loaded document the change is refused outright, so no answer is prepared for this
    // second call.
    stare.document = InterfataMain::StareEditor::Document::Incarcat;
    socluri_.editor.stareTest = stare;
    f.alegereFurnizor();
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu se poate schimba furnizorul in timp ce modificati un document!");
}

TEST_F(Shell, BaraDeComenzi) {
    inregistreazaMeniuSituatii();
    auto& f = fereastra();
    f.creazaMeniu();
    const auto meniuri = ctl<QMenuBar>(f, "mnuMeniu")->actions();
    // The captions are compared with the blanks around them. The last entry has none, and its
    // caption is also the key by which the dispatcher knows that command.
    QStringList sus;
    for (QAction* a : meniuri) sus << a->text();
    EXPECT_EQ(sus, (QStringList{" Furnizori ", " Clienti ", " Produse ", " Documente ", " Chitante ", " Incasari ",
                                " Situatii ", " Optiuni ", " Ajutor ", "SUPORT DEDICAT"}));
    QStringList situatii;
    // Each entry carries its command key as data, so the order can be checked without depending on
    // captions. It must be the order of registration, the one in cheiSituatii.
    for (QAction* a : meniuri[6]->menu()->actions()) situatii << a->data().toString();
    EXPECT_EQ(situatii.size(), 8);
    EXPECT_EQ(situatii[2], "SITUATII:INCASARI");
    EXPECT_EQ(situatii[3], "SITUATII:SITUATIEPARTENERI");
    EXPECT_TRUE(meniuri[0]->menu()->actions()[2]->isSeparator());
    EXPECT_EQ(f.actiune("FACTURI:LISTA")->text(), "Lista documente");
}

TEST_F(Shell, DispecerulSiGardaFurnizorului) {
    // These commands work on the current firm's data. Without a firm each must end in a message
    // and open nothing; with one, each must open its window.
    const QStringList cuGarda = {"CLIENTI:ADAUGA", "CLIENTI:LISTA",   "CLIENTI:DELEGATI",  "FACTURI:VIZUALIZARE",
                                 "FACTURI:LISTA",  "FACTURI:ALB",     "CHITANTE:GENERARE", "CHITANTE:EDITARE",
                                 "CHITANTE:LISTA", "INCASARI:ADAUGA", "INCASARI:LISTA"};
    // the options open without a firm: a new workstation sets its server there
    const QStringList faraGarda =
        QStringList{"FURNIZORI:ADAUGA", "FURNIZORI:LISTA", "PRODUSE:NOMENCLATOR"} + cheiSituatii +
        QStringList{"OPTIUNI:OPTIUNI", "OPTIUNI:MONEDA", "OPTIUNI:COTATVA", "OPTIUNI:SECURITATE"};
    QStringList deschise;
    for (const QString& k : cuGarda + faraGarda + QStringList{"OPTIUNI:UTILIZATORI"})
        comenzi::inregistreazaFereastra(k, [&deschise, k](QWidget* p) {
            EXPECT_NE(p, nullptr);
            deschise << k;
        });
    inregistreazaMeniuSituatii([&deschise](const QString& k) { deschise << k; });
    auto& f = fereastra();
    f.creazaMeniu();
    // This round goes through the menu actions, the second one calls the dispatcher directly, so
    // the guard is seen to act on both ways in.
    for (const QString& k : cuGarda + faraGarda) f.actiune(k)->trigger();
    // Equality with the unguarded list, in the same order, also proves that none of the guarded
    // windows opened.
    EXPECT_EQ(deschise, faraGarda);
    EXPECT_EQ(raspunsuri->afisate.size(), cuGarda.size());
    EXPECT_EQ(raspunsuri->afisate[0].text,
              "Nu exista furnizor activ. Adaugati un furnizor sau selectati un furnizor de lucru!");
    EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Informatie);

    deschise.clear();
    raspunsuri->afisate.clear();
    // Selecting a firm is the one change between the two rounds. The lists are emptied first, so
    // the results of the round without a firm do not mix in.
    f.selecteazaFurnizor(adaugaFurnizor("F", 1));
    for (const QString& k : cuGarda) f.dispecer(k);
    EXPECT_EQ(deschise, cuGarda);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    inregistreazaMeniuSituatii();  // no window left holding this test's list
}

TEST_F(Shell, OptiunileReincarcaClientiiDoarCandSeSchimbaAlegerea) {
    auto& f = fereastra();
    f.selecteazaFurnizor(adaugaFurnizor("F", 1));
    QString scrie;
    // The window is replaced by a handler that writes the setting at once, as if the operator had
    // saved it. It reads scrie by reference, so one registration serves all the cases.
    comenzi::inregistreazaFereastra("OPTIUNI:OPTIUNI", [&scrie](QWidget*) { setari::scrie("ClientiGlobali", scrie); });
    struct Caz {
        const char* inainte;
        const char* dupa;
        int reincarcari;
    } cazuri[] = {{"", "False", 0}, {"False", "True", 1}, {"True", "True", 0}, {"True", "False", 1}};
    for (const auto& c : cazuri) {
        setari::scrie("ClientiGlobali", c.inainte);
        scrie = c.dupa;
        jurnalPasi.clear();
        f.dispecer("OPTIUNI:OPTIUNI");
        EXPECT_EQ(jurnalPasi.count("optiuniSchimbate(1)"), c.reincarcari) << c.inainte << " -> " << c.dupa;
    }
}

// The start-up's wait for the load ends when the operator closes the main window first, deleted on
// close or kept; the load's end ends it as before.
TEST_F(Shell, AsteptareaPorniriiSeTerminaCandFereastraSeInchide) {
    {
        // what closing a window deleted on close does, without closing the test's connection
        auto* w = new frmMain;
        // The guarded pointer becomes null when the window is destroyed. With a false result the
        // window may already be gone, so a caller must not use its own pointer after that.
        QPointer<frmMain> p(w);
        QTimer::singleShot(50, w, [w] { w->deleteLater(); });
        EXPECT_FALSE(modMain::asteaptaIncarcarea(w));
        EXPECT_TRUE(p.isNull());
    }
    {
        frmMain w;
        // The other way out of the wait: the window announces the end of its load and the result
        // is true, with the window still alive.
        QTimer::singleShot(50, &w, [&w] { emit w.incarcareTerminata(); });
        EXPECT_TRUE(modMain::asteaptaIncarcarea(&w));
    }
}

TEST_F(Shell, PornireaSeTerminaCandUnPasDupaIncarcareEsueaza) {
    setari::scrie("ZileScadenta", "30");
    setari::scrie("CotaTVA", "19");
    // The failure is placed in the question about logging in. It must reach the operator as a
    // critical message with the error's own text, and then end the program.
    modMain::pasi().esteNecesaraAutentificarea = []() -> bool { throw Eroare(5, "Conexiune pierduta"); };
    EXPECT_THROW(modMain::Main(), iesire::ProgramTerminat);
    // The main window outlives the exception that ended Main, so the test deletes it. The socket
    // gives just the interface, which is why it is cast back to frmMain first.
    delete dynamic_cast<frmMain*>(&socluri::principala());
    EXPECT_EQ(raspunsuri->ultimulText(), "Conexiune pierduta");
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
}

// The main window is built while the engine attaches: when the database does not open, the connection's
// question keeps the start's title, and the window that was built stays hidden and goes with the start.
TEST_F(Shell, ConectareaEsuataLaPornireNuArataFereastraPrincipala) {
    setari::scrie("ModLucru", "Retea");
    setari::scrie("ConnectionString",
                  "DRIVER=Firebird/InterBase(r) driver;UID=SYSDBA;PWD=masterkey;DBNAME=127.0.0.1/1:/nu/exista/date.fdb;"
                  "CLIENT=fbclient.dll");
    mesaje::seteazaTitlu("Tarvelo");
    // The answer is prepared before Main runs, because the question about the failed connection
    // appears inside it. Cancel gives up the connection and ends the start.
    raspunsuri->raspuns(mesaje::Cancel);
    EXPECT_THROW(modMain::Main(), iesire::ProgramTerminat);
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->afisate[0].text.startsWith("Eroare conectare la baza de date!\r\n"));
    EXPECT_EQ(raspunsuri->afisate[0].titlu, "Tarvelo");
    EXPECT_FALSE(modBazaDate::conexiuneDeschisa);
    // The window may not have been built yet when the connection fails, so its absence is accepted
    // too. If it exists, it must never have become visible, and it is deleted here.
    if (socluri::arePrincipala()) {
        auto* principala = dynamic_cast<frmMain*>(&socluri::principala());
        ASSERT_NE(principala, nullptr);
        EXPECT_FALSE(principala->isVisible());
        delete principala;
    }
}

TEST_F(Shell, PoartaUtilizatorilor) {
    int deschis = 0;
    comenzi::inregistreazaFereastra("OPTIUNI:UTILIZATORI", [&deschis](QWidget*) { ++deschis; });
    globale::DateUtilizator ion;
    ion.numeUtilizator = "ion";
    sesiune_.seteazaUtilizator(ion);
    fereastra().dispecer("OPTIUNI:UTILIZATORI");
    EXPECT_EQ(deschis, 0);
    EXPECT_EQ(raspunsuri->ultimulText(), "Doar administratorul are drept sa gestioneze utilizatorii aplicatiei!");
    // The two users differ in nothing but the name set here, so it is the name chief that opens
    // the gate.
    globale::DateUtilizator sef;
    sef.numeUtilizator = "chief";
    sesiune_.seteazaUtilizator(sef);
    fereastra().dispecer("OPTIUNI:UTILIZATORI");
    EXPECT_EQ(deschis, 1);
}

TEST_F(Shell, ListaFurnizorilorSchimbaFurnizorul) {
    const int a = adaugaFurnizor("A", 1), b = adaugaFurnizor("B", 1);
    auto& f = fereastra();
    f.selecteazaFurnizor(a);
    // The handler stands for the list of firms and selects another firm while it is open, as an
    // operator could. The dispatcher has to notice the change once the window returns.
    comenzi::inregistreazaFereastra("FURNIZORI:LISTA", [b](QWidget*) { socluri::principala().selecteazaFurnizor(b); });
    // The selection of A made its own entries; clearing them limits the counts below to what the
    // command causes.
    jurnalPasi.clear();
    f.dispecer("FURNIZORI:LISTA");
    EXPECT_EQ(sesiune_.idFirma(), b);
    // once per selection, once more after the list
    EXPECT_EQ(jurnalPasi.count("firmaIncarcata"), 2);
    EXPECT_EQ(jurnalPasi.count("documentReasezat"), 1);
}

TEST_F(Shell, TitluIntunecatLaDubluClic) {
    // Invoices are reported as due, so each double click leads to the list being shown. Two clicks
    // therefore leave two entries in aratate, both false.
    socluri_.automata.deEmis = true;
    auto& f = fereastra();
    EXPECT_FALSE(f.titluIntunecat());
    QTest::mouseDClick(ctl<QLabel>(f, "Label3"), Qt::LeftButton);
    EXPECT_TRUE(f.titluIntunecat());
    QTest::mouseDClick(ctl<QLabel>(f, "Label3"), Qt::LeftButton);
    EXPECT_FALSE(f.titluIntunecat());
    EXPECT_EQ(jurnalPasi.count("existaFacturiPeriodiceDeEmis"), 2);
    // no download happened in this start: the list is not told the rates were updated
    EXPECT_EQ(socluri_.automata.aratate, (QList<bool>{false, false}));
}

// Whenever the ticks come (a loaded machine delivers them late, the first one maybe at the end), each shows a step
// of the fade, 4 for every millisecond gone by, or its end, rising, and the end is reached.
TEST_F(Shell, FadeInPasiDePatru) {
    auto& f = fereastra();
    QList<int> vazute;
    // gone with the test's scope
    QObject martor;
    // The witness is the connection's context, so the connection ends with it. Declared after
    // vazute, it is destroyed first, and no late tick can write to a list that is gone.
    QObject::connect(&f, &frmMain::pasFade, &martor, [&](int o) { vazute << o; });
    // Checks one whole fade. 255 is not a multiple of 4, as the last step below it is 252, so the
    // end value is allowed by itself. Strict growth rules out a step shown twice, and primulMinim
    // says how far the first tick must already be.
    auto verificaPasii = [&](int primulMinim) {
        ASSERT_FALSE(vazute.isEmpty());
        EXPECT_GE(vazute.first(), primulMinim);
        EXPECT_EQ(vazute.last(), 255);
        for (qsizetype i = 0; i < vazute.size(); ++i) {
            const int o = vazute[i];
            EXPECT_TRUE(o == 255 || (o > 0 && o % 4 == 0)) << o;
            if (i > 0) {
                EXPECT_GT(o, vazute[i - 1]);
            }
        }
    };
    f.fade();
    // The fade starts from fully transparent at once, before the event loop has delivered a tick.
    EXPECT_EQ(f.opacitate(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(f.opacitate(), 255, 5000);
    EXPECT_DOUBLE_EQ(f.windowOpacity(), 1.0);
    verificaPasii(4);

    // a loop busy for 40 ms: the first tick after it shows the 40 ms gone by, not one more step
    vazute.clear();
    f.fade();
    QThread::msleep(40);
    QTRY_COMPARE_WITH_TIMEOUT(f.opacitate(), 255, 5000);
    EXPECT_DOUBLE_EQ(f.windowOpacity(), 1.0);
    // 40 ms at 4 per millisecond make 160. The sleep may last longer, so this is the lower limit
    // for the first step; an implementation that counted ticks would show 4.
    verificaPasii(160);
}

TEST_F(Shell, SplashStatus) {
    frmSplash s;
    for (const char* m :
         {"Initializare interfata...", "Initializare date aplicatie...", "Emitere facturi penalizare..."}) {
        // Each new status closes the one before it with OK!, so the last line stays open until
        // another follows.
        s.refreshStatusIncarcare(m);
    }
    EXPECT_EQ(s.txtStatusIncarcare->toPlainText(),
              "Initializare interfata...OK!\nInitializare date aplicatie...OK!\nEmitere facturi penalizare...");
}

TEST_F(Shell, PaginaDeSuportAsteaptaCautareaOnline) {
    bool ocupat = true;
    // The handler reads ocupat by reference, so the test can end the lookup between the two calls
    // without registering it again.
    socluri_.parteneri.inCurs = [&ocupat] { return ocupat; };
    // Without a connection the command ends in a message, which makes it visible whether the
    // command went past the wait for the lookup.
    sesiune().seteazaConectatInternet(false);
    fereastra().dispecer("SUPORT DEDICAT");
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());  // nothing while the lookup runs
    ocupat = false;
    fereastra().dispecer("SUPORT DEDICAT");
    EXPECT_EQ(raspunsuri->ultimulText(), "Eroare conexiune la internet!");
}

TEST_F(Shell, ClientulAdaugatEstePreluatDoarLaCerere) {
    auto& f = fereastra();
    // The adds are announced through the interface, as other windows would do it, while the
    // request and its result belong to frmMain itself.
    InterfataMain& m = f;
    m.clientAdaugat(5);
    // An add that nobody asked for leaves the state unchanged. After the request the first add is
    // kept, so 7 is not replaced by the 9 that follows.
    EXPECT_EQ(f.adaugareClient(), frmMain::AdaugareClient::Nesolicitata);
    f.asteaptaClientNou();
    m.clientAdaugat(7);
    m.clientAdaugat(9);  // only the first add after the request
    EXPECT_EQ(f.adaugareClient(), frmMain::AdaugareClient::Primita);
    EXPECT_EQ(f.idClientAdaugat(), 7);
    // the editor hears every add, the receipt's one marked so that it keeps its own client
    EXPECT_EQ(socluri_.editor.clientiAdaugati, (QList<QPair<int, bool>>{{5, false}, {7, true}, {9, false}}));
}

TEST_F(Shell, StareaEditoruluiPentruAlteFerestre) {
    auto& f = fereastra();
    InterfataMain& m = f;
    EXPECT_FALSE(m.stareEditor().documentCuLinii);
    EXPECT_EQ(m.stareEditor().document, InterfataMain::StareEditor::Document::Liber);
    EXPECT_EQ(m.comboClient(), nullptr) << "the editor's box, never one of the frame's own";
    // what the editor's socket answers, with a document the frame opened counted as in modification
    InterfataMain::StareEditor e;
    e.documentCuLinii = true;
    e.textClientNeales = "Client nou SRL";
    e.dataDocument = QDate(2026, 3, 1);
    socluri_.editor.stareTest = e;
    // The editor's answer leaves document at its default, so the change to Incarcat below can come
    // only from this id. The other fields pass through as the editor gave them.
    f.seteazaIdFactCrt(12);
    const auto s = m.stareEditor();
    EXPECT_TRUE(s.documentCuLinii);
    EXPECT_EQ(s.document, InterfataMain::StareEditor::Document::Incarcat);
    EXPECT_FALSE(s.clientAles);
    EXPECT_EQ(s.textClientNeales, "Client nou SRL");
    EXPECT_EQ(s.dataDocument, QDate(2026, 3, 1));
}

/*
 * Tests the database upgrade from the text of update.dat to the finished database. The text is
 * checked by verificaText, split by imparteInLinii and gathered by citesteOperatii into parallel
 * lists of conditions, statements and supplementary statements. With verificaVersiuneBd, a safety
 * archive comes first and then the due operations, one transaction for each. The database tests
 * lower the stored version, write an update.dat, and judge the outcome by the database, the
 * archive and the boxes recorded in raspunsuri. Where the upgrade has to stop, they expect
 * iesire::ProgramTerminat instead of a return.
 */
#include <sys/stat.h>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <optional>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/globale.h"
#include "core/iesire.h"
#include "core/observatorbd.h"
#include "core/setari.h"
#include "core/versiune.h"
#include "shell/modUpdateBd.h"
#include "testsupport/mediutest.h"
#include "testsupport/mutatii.h"

namespace {

using modUpdateBd::RezultatCitire;

// QStringLiteral accepts a string literal only, so the version has to reach this code as a macro.
// Tests build their expectations from it and need no edit when the version changes.
const QString versiune = QStringLiteral(TARVELO_VERSIUNE);

// A failed ASSERT leaves only this function: the failure is recorded, but the calling test goes on
// without its file.
void scrieFisier(const QString& cale, const QByteArray& continut) {
    QFile f(cale);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(continut);
}

// The entries of an archive, as the system's unzip lists them.
QStringList intrari(const QString& arhiva) {
    // With -Z1 unzip prints bare names, one to a line. If it cannot start or finds no archive, the
    // output is empty and so is the list.
    QProcess p;
    p.start("unzip", {"-Z1", arhiva});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Extracts "date.fdb" and reads its schema version over a connection of its own.
QString versiuneaCopiei(const QString& arhiva, bool* areNote = nullptr) {
    QTemporaryDir d;
    QProcess p;
    p.start("unzip", {"-q", arhiva, "date.fdb", "-d", d.path()});
    p.waitForFinished();
    // Returned as it is when the copy does not open, or when its version cannot be read, so the
    // caller's comparison fails with a readable text.
    QString v = "(nu se deschide)";
    {
        // The name "copie" keeps this connection apart from the default one. The inner block ends
        // the life of db and of both queries before removeDatabase, because Qt warns about a
        // connection still in use and leaves its queries unusable.
        QSqlDatabase db = QSqlDatabase::addDatabase("QIBASE", "copie");
        db.setDatabaseName(d.filePath("date.fdb"));
        db.setUserName("SYSDBA");
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec("select versiunebd from software") && q.next()) v = q.value(0).toString();
            QSqlQuery t(db);
            // Written only after the copy has opened. A caller must therefore start its flag at
            // the value that would fail its own check.
            if (areNote)
                *areNote =
                    t.exec("select rdb$relation_name from rdb$relations where rdb$relation_name='NOTE_ACTUALIZARE'") &&
                    t.next();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase("copie");
    return v;
}

// Each operation has three sections, each opened by a marker: a line whose first character after
// blanks is #. The line right after a marker is content even if it starts with #. Lines are joined
// with CR LF only once the gathered text is more than blanks, so "   " then "c" gives "   c",
// while "x" then "y" gives "x\r\ny". The third section may end with the file; the first two need a
// closing marker.
TEST(CitireOperatii, Sectiuni) {
    struct Caz {
        const char* ce;
        QStringList linii;
        RezultatCitire::Stare stare;
        QStringList conditii, instructiuni, suplimentare;
    } cazuri[] = {
        {"empty file", {}, RezultatCitire::Ok, {}, {}, {}},
        {"one operation",
         {"#c", "select 1 from rdb$database", "#s", "update a set b=1", "#e", ""},
         RezultatCitire::Ok,
         {"select 1 from rdb$database"},
         {"update a set b=1"},
         {""}},
        {"lines joined with CR LF, leading empty lines dropped",
         {"  # indented marker", "", "#", "", "x", "y", "#", "", "z"},
         RezultatCitire::Ok,
         {""},
         {"x\r\ny"},
         {"z"}},
        {"blank text and then a line", {"#", "   ", "c", "#", "s", "#"}, RezultatCitire::Ok, {"   c"}, {"s"}, {""}},
        {"the line after a marker belongs to its section",
         {"#", "#not a marker here", "#", "s", "#", "#e"},
         RezultatCitire::Ok,
         {"#not a marker here"},
         {"s"},
         {"#e"}},
        {"two operations",
         {"#", "c1", "#", "s1", "#", "e1", "#", "", "#", "s2a$$s2b", "#", ""},
         RezultatCitire::Ok,
         {"c1", ""},
         {"s1", "s2a$$s2b"},
         {"e1", ""}},
        {"the last operation's empty statements are not tested",
         {"#", "", "#", "", "#", ""},
         RezultatCitire::Ok,
         {""},
         {""},
         {""}},
        {"ends inside a condition", {"#", "select 1"}, RezultatCitire::EroareCitire, {}, {}, {}},
        {"ends inside statements", {"#", "", "#", "update x"}, RezultatCitire::EroareCitire, {}, {}, {}},
        {"ends right after a condition marker", {"#"}, RezultatCitire::EroareIncarcare, {}, {}, {}},
        {"ends right after a statements marker", {"#", "", "#"}, RezultatCitire::EroareIncarcare, {}, {}, {}},
        {"ends right after the next operation's marker",
         {"#", "", "#", "s", "#", "", "#"},
         RezultatCitire::EroareIncarcare,
         {},
         {},
         {}},
        {"first line is not a marker", {"update x", "#", ""}, RezultatCitire::EroareIncarcare, {}, {}, {}},
        {"an operation without statements before the next",
         {"#", "", "#", "", "#", "", "#", "", "#", "s", "#", ""},
         RezultatCitire::EroareIncarcare,
         {},
         {},
         {}},
    };
    // Every case starts with a fresh Operatii, so nothing read by one case can reach the next.
    for (const auto& c : cazuri) {
        modUpdateBd::Operatii o;
        const RezultatCitire r = modUpdateBd::citesteOperatii(c.linii, o);
        EXPECT_EQ(r.stare, c.stare) << c.ce;
        // The lists are compared only after a successful reading. A wrong state has already been
        // reported by the line above.
        if (c.stare != RezultatCitire::Ok || r.stare != RezultatCitire::Ok) continue;
        EXPECT_EQ(o.nrOperatii, c.conditii.size()) << c.ce;
        EXPECT_EQ(o.conditii, c.conditii) << c.ce;
        EXPECT_EQ(o.instructiuni, c.instructiuni) << c.ce;
        EXPECT_EQ(o.instructiuniSuplimentare, c.suplimentare) << c.ce;
    }
    // every damage is told by its cause and line, in the operator's words
    const QList<std::pair<QStringList, QString>> cauze = {
        {{"#", "select 1"},
         "fisierul se termina in mijlocul operatiei 1: lipseste marcajul (#) care incheie conditia ei"},
        {{"#", "", "#", "update x"},
         "fisierul se termina in mijlocul operatiei 1: lipseste marcajul (#) care incheie instructiunile ei"},
        {{"#", "", "#", "s", "#", "", "#"}, "fisierul se termina imediat dupa marcajul (#) de pe linia 7"},
        {{"update x", "#", ""}, "linia 1 nu este un marcaj (#): fisierul incepe cu marcajul primei operatii"},
        {{"#", "", "#", "", "#", "", "#", "", "#", "s", "#", ""},
         "operatia 1 nu are nicio instructiune (urmatoarea incepe pe linia 7)"},
    };
    for (const auto& [linii, cauza] : cauze) {
        modUpdateBd::Operatii o;
        EXPECT_EQ(modUpdateBd::citesteOperatii(linii, o).descriere, cauza);
    }
}

// A line end closes its line and opens no further one, so "a\r\nb\r\n" has two lines and "\r\n"
// has one empty line. LF alone separates lines as well as CR LF.
TEST(CitireOperatii, Linii) {
    EXPECT_EQ(modUpdateBd::imparteInLinii(""), QStringList{});
    EXPECT_EQ(modUpdateBd::imparteInLinii("a\r\nb\r\n"), (QStringList{"a", "b"}));
    EXPECT_EQ(modUpdateBd::imparteInLinii("a\r\n\r\nb"), (QStringList{"a", "", "b"}));
    EXPECT_EQ(modUpdateBd::imparteInLinii("a\nb\n"), (QStringList{"a", "b"}));
    EXPECT_EQ(modUpdateBd::imparteInLinii("\r\n"), QStringList{""});
}

TEST(CitireOperatii, MulteLiniiGoaleSeCitescInTimpLiniar) {
    // a section of many blank lines before its text: each line once looked at the whole text gathered so far
    QStringList linii = {"#", "", "#"};
    // 60000 lines of 200 blanks make 12,000,000 characters. Looking through all the gathered text
    // at each new line would cost about 60000 times 6,000,000 character checks on average.
    for (int i = 0; i < 60000; ++i) linii << QString(200, ' ');
    linii << "update x"
          << "set y=1"
          << "#"
          << "";
    QElapsedTimer t;
    t.start();
    modUpdateBd::Operatii o;
    ASSERT_EQ(modUpdateBd::citesteOperatii(linii, o).stare, RezultatCitire::Ok);
    // The limit is a whole minute so that a slow machine passes; it is there to tell linear work
    // from quadratic work, not to measure speed.
    EXPECT_LT(t.elapsed(), 60000) << "a reading that looks back at every line takes hours here";
    // The blank lines are kept but run together without CR LF, since the text gathered so far was
    // still blank. The first CR LF appears after "update x".
    EXPECT_EQ(o.instructiuni.value(0), QString(60000 * 200, ' ') + "update x\r\nset y=1");
}

// Mutated operations files: the bytes are refused as text, or read into a sound list of operations.
class CitireOperatiiAlterate : public MediuTest {};
TEST_F(CitireOperatiiAlterate, FisiereAlterateLaIntamplare) {
    QFile f(QDir(surse()).filePath("shell/tests/update_exemplu.dat")), l(QDir(surse()).filePath("sql/update.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly) && l.open(QIODevice::ReadOnly));
    // Three kinds of starting text: the whole example file, the first 16384 bytes of the shipped
    // one, which may stop in the middle of an operation, and a minimal operation with two
    // statements split by $$.
    const QList<QByteArray> mostre = {f.readAll(), l.read(16384), "#\r\n\r\n#\r\na$$b\r\n#\r\n"};
    int citite = 0;
    const int n = mutatii::ruleaza(mostre, 1021, 5000, 1500, [&](const QByteArray& b, int i) {
        // A damaged copy may leave in two good ways: refused as text here, or refused by
        // citesteOperatii below. What passes both must hold lists of equal length.
        if (!modUpdateBd::verificaText(b).isEmpty()) return;
        modUpdateBd::Operatii o;
        const RezultatCitire r = modUpdateBd::citesteOperatii(modUpdateBd::imparteInLinii(b), o);
        if (r.stare != RezultatCitire::Ok) return;
        ++citite;
        // The three lists are parallel: one index stands for one operation in all of them, so a
        // missing entry would pair a condition with another operation's statements.
        EXPECT_EQ(o.conditii.size(), o.nrOperatii) << "copia " << i;
        EXPECT_EQ(o.instructiuni.size(), o.nrOperatii) << "copia " << i;
        EXPECT_EQ(o.instructiuniSuplimentare.size(), o.nrOperatii) << "copia " << i;
    });
    RecordProperty("copii", n);
    // Without this the test would pass even if every copy were refused and the size checks above
    // never ran.
    EXPECT_GT(citite, 0);
}

TEST(CitireOperatii, TextulFisierului) {
    EXPECT_EQ(modUpdateBd::verificaText("#\r\nselect 'Ș'\r\n"), QString());
    // The length is given because the constructor would otherwise stop at the zero byte: 3 bytes
    // for the first line, 4 for ab, zero and c, and 2 for the last CR LF make 9.
    EXPECT_EQ(modUpdateBd::verificaText(QByteArray("#\r\nab\0c\r\n", 9)), "octet nul pe linia 2");
    EXPECT_EQ(modUpdateBd::verificaText("#\r\n\r\nselect '\xC8'\r\n"), "text care nu este UTF-8 pe linia 3");
}

// Fixture for the tests that upgrade a real database. It gives each test an existing folder for
// safety copies and short ways to age the database and to look at what the upgrade left.
class ActualizareBd : public BazaTest {
protected:
    // The base class prepares the environment first; only then are the folder made and its path
    // stored as the setting that the safety copy reads.
    void SetUp() override {
        BazaTest::SetUp();
        salvari_ = cale("salvari");
        ASSERT_TRUE(QDir().mkpath(salvari_));
        ASSERT_TRUE(setari::scrie("DestinatieSalvari", salvari_));
    }
    // Leaves the schema as it is and lowers only the recorded version, which is enough for
    // verificaVersiuneBd to start an upgrade.
    void veche() { bd::executa("update software set versiunebd='0.9'"); }
    // The example operations file, set to bring a database to the program's version.
    static QByteArray exemplu() {
        // The file carries the placeholder @VERSIUNE@ where the version belongs, so its last
        // operation always sets the version this program expects.
        QFile f(QDir(surse()).filePath("shell/tests/update_exemplu.dat"));
        f.open(QIODevice::ReadOnly);
        return f.readAll().replace("@VERSIUNE@", versiune.toUtf8());
    }
    QString versiuneBd() { return bd::scalar("select versiunebd from software").toString(); }
    bool existaNote() { return modBazaDate::existaTabela("NOTE_ACTUALIZARE"); }
    // The archive's name is fixed, so a later copy in the same folder takes the place of the
    // earlier one.
    QString arhiva() const { return QDir(salvari_).filePath("inainteUpdate.zip"); }
    // Names starting with a dot are what an unfinished copy would leave behind. QDir::Hidden is
    // needed, as entryList otherwise passes over such names.
    QStringList ramasite() const {
        return QDir(salvari_)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
            .filter(QRegularExpression("^\\."));
    }
    QString salvari_;
};

TEST_F(ActualizareBd, CandEsteNecesara) {
    EXPECT_FALSE(modUpdateBd::esteActualizareNecesara()) << "a new database is at the program's version";
    // The cases run in order on one database and build on each other: once the row is deleted no
    // update could bring it back, and after the table is dropped nothing else could run. New cases
    // with an update belong before those two.
    struct Caz {
        const char* ce;
        QString sql;
        bool necesara;
    } cazuri[] = {
        {"the same version", "update software set versiunebd='" + versiune + "'", false},
        {"a trailing blank", "update software set versiunebd='" + versiune + " '", true},
        {"an older version", "update software set versiunebd='0.9'", true},
        {"no version", "update software set versiunebd=null", true},
        {"no row", "delete from software", true},
        {"no table", "drop table software", true},
    };
    for (const auto& c : cazuri) {
        bd::executa(c.sql);
        EXPECT_EQ(modUpdateBd::esteActualizareNecesara(), c.necesara) << c.ce;
    }
}

TEST_F(ActualizareBd, BazaVecheEsteAdusaLaZi) {
    veche();
    scrieFisier(cale("update.dat"), exemplu());
    QStringList progres;
    // The callback holds a reference to the local list, so it is taken off right after the
    // upgrade; left in place, it would outlive the list it writes to.
    modUpdateBd::seteazaProgres([&](const QString& text) { progres << text; });
    modUpdateBd::verificaVersiuneBd();
    modUpdateBd::seteazaProgres({});
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    // the waiting window told the copy's stages, then each statement of each due step, its commit last
    ASSERT_FALSE(progres.isEmpty());
    // The copy reports before any step does, which shows that it is made first.
    EXPECT_EQ(progres.first(), "Copia de siguranta inainte de actualizare:\nCopierea bazei de date... 0%");
    EXPECT_TRUE(progres.contains("Copia de siguranta inainte de actualizare:\nArhivarea copiei... 100%"));
    // a statement that outlasts a second on a loaded machine adds its time to its line: left out here
    QStringList pasi = progres.filter(QRegularExpression("^Pasul"));
    pasi.removeIf([](const QString& t) { return t.contains(", in lucru de "); });
    // Steps 2 and 3 are skipped but still counted, hence "4 din 4" right after "1 din 4". The
    // commit counts as a statement, so step 1 has two. A statement of 60 characters, such as the
    // second insert, is shown whole; a longer one is cut to 57 characters and three dots.
    EXPECT_EQ(pasi,
              (QStringList{"Pasul 1 din 4, instructiunea 1 din 2:\ncreate table note_actualizare (id integer, "
                           "text varchar(1...",
                           "Pasul 1 din 4, instructiunea 2 din 2:\ncommit",
                           "Pasul 4 din 4, instructiunea 1 din 5:\ninsert into note_actualizare (id, text) "
                           "values (1, 'prima')",
                           "Pasul 4 din 4, instructiunea 2 din 5:\ninsert into note_actualizare (id, text) "
                           "values (2, 'a doua')",
                           "Pasul 4 din 4, instructiunea 3 din 5:\nupdate note_actualizare set text = text || ' "
                           "(suplimentar...",
                           "Pasul 4 din 4, instructiunea 4 din 5:\nupdate software set versiunebd = '" + versiune + "'",
                           "Pasul 4 din 4, instructiunea 5 din 5:\ncommit"}));
    EXPECT_EQ(versiuneBd(), versiune);
    ASSERT_TRUE(existaNote());
    bd::Interogare q("select id, text from note_actualizare order by id");
    QStringList note;
    while (q.next()) note << q.text("text");
    // The supplementary statement of operation 4 ran after its two inserts and added its ending to
    // the second row alone.
    EXPECT_EQ(note, (QStringList{"prima", "a doua (suplimentar)"})) << "operations 2 and 3 were not due";

    // the safety copy holds the database as it was before the upgrade, and it opens
    EXPECT_EQ(intrari(arhiva()), QStringList{"date.fdb"});
    // Starts as true so that a copy that does not open, and so leaves the flag alone, fails the
    // check below.
    bool areNote = true;
    EXPECT_EQ(versiuneaCopiei(arhiva(), &areNote), "0.9");
    EXPECT_FALSE(areNote);
    EXPECT_TRUE(ramasite().isEmpty()) << ramasite().join(",").toStdString();

    // the next start finds the versions equal: no copy, no upgrade
    QFile::remove(arhiva());
    // The archive was removed just before, so finding one afterwards would mean that this second
    // start had made a copy.
    modUpdateBd::verificaVersiuneBd();
    EXPECT_FALSE(QFileInfo::exists(arhiva()));
}

// A statement of seconds runs while the window's thread goes on: its line is shown again with the time it has taken,
// which grows, and a timer of that thread fires meanwhile (the window repaints); the step then commits as ever.
TEST_F(ActualizareBd, InstructiuneaLungaArataCatTimpRuleaza) {
    veche();
    // The loop keeps the server busy for 3000 ms. It uses cast('now' as timestamp) because that
    // reads the clock at each turn, while current_timestamp keeps one value for the whole block
    // and the loop would never end.
    const QByteArray lenta =
        "execute block as declare inceput timestamp; begin inceput = cast('now' as timestamp); "
        "while (datediff(millisecond from inceput to cast('now' as timestamp)) < 3000) do inceput = inceput; end";
    // Two $$ separators give three statements, and the commit makes four. The slow one is
    // therefore number 2 of 4, the line looked for below.
    scrieFisier(cale("update.dat"), "#\r\n\r\n#\r\ncreate table t1 (x integer)$$\r\n" + lenta +
                                        "$$\r\nupdate software set versiunebd='" + versiune.toUtf8() +
                                        "'\r\n#\r\n\r\n");
    // Pairs each progress text with the tick count at that moment. If the window's thread were
    // blocked during the statement, the first and last line of that statement would carry the same
    // count.
    struct Linie {
        QString text;
        int batai;  // the timer's ticks when it was shown
    };
    QList<Linie> linii;
    int batai = 0;
    QTimer ceas;
    QObject::connect(&ceas, &QTimer::timeout, [&] { ++batai; });
    // A tick every 50 ms leaves room for dozens of ticks in the three seconds, so a few late ones
    // do not matter.
    ceas.start(50);
    modUpdateBd::seteazaProgres([&](const QString& text) { linii.append({text, batai}); });
    modUpdateBd::verificaVersiuneBd();
    modUpdateBd::seteazaProgres({});
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(versiuneBd(), versiune);
    EXPECT_TRUE(modBazaDate::existaTabela("T1"));

    const QString inceput = "Pasul 1 din 1, instructiunea 2 din 4";
    QList<int> secunde;
    int primaBataie = -1, ultimaBataie = -1;
    for (const Linie& l : linii) {
        if (!l.text.startsWith(inceput)) continue;
        // -1 marks that no line of the slow statement has been met yet; the first one found sets
        // the start and each later one moves the end.
        if (primaBataie < 0) primaBataie = l.batai;
        ultimaBataie = l.batai;
        // The statement's first line carries no time and does not match; only the repeated ones
        // give their seconds.
        const QRegularExpressionMatch m = QRegularExpression("^" + inceput + ", in lucru de (\\d+) s:\n").match(l.text);
        if (m.hasMatch()) secunde << m.captured(1).toInt();
    }
    ASSERT_GE(primaBataie, 0) << "the statement's line was shown";
    ASSERT_FALSE(secunde.isEmpty()) << "the line changed while the statement ran";
    EXPECT_GE(secunde.first(), 1);
    // Sorted and without equal neighbours means strictly growing: 1, 2, 3 passes, while 1, 1, 2 is
    // sorted but has a repeated value and fails.
    EXPECT_TRUE(std::is_sorted(secunde.cbegin(), secunde.cend()) &&
                std::adjacent_find(secunde.cbegin(), secunde.cend()) == secunde.cend())
        << "the time grows";
    EXPECT_GT(ultimaBataie, primaBataie) << "the window's thread handled its events during the statement";
    EXPECT_TRUE(linii.last().text.startsWith("Pasul 1 din 1, instructiunea 4 din 4")) << "then the commit";
}

TEST_F(ActualizareBd, FisierulLivratAduceBazaLaVersiuneaProgramului) {
    // a database from before the lock key
    bd::executa("drop index ux_blocari_preluare");
    // Firebird refuses to drop a column that an index still uses, so the index goes first.
    bd::executa("alter table blocari drop preluare");
    // With the row gone there is no version to read at all, so the shipped file must supply the
    // row itself and not just change it.
    bd::executa("delete from software");
    ASSERT_TRUE(QFile::copy(cale("sql/update.dat"), cale("update.dat")));
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(versiuneBd(), versiune) << "sql/update.dat must set the program's version";
    EXPECT_TRUE(modBazaDate::existaColoana("blocari", "preluare"));
    // Firebird stores unquoted names in capitals, so the index created by the script is looked up
    // in capitals.
    EXPECT_EQ(bd::scalar("select count(*) from rdb$indices where rdb$index_name='UX_BLOCARI_PRELUARE'").toInt(), 1);
    EXPECT_FALSE(modUpdateBd::esteActualizareNecesara());
    // run again on an up-to-date database, every condition says no
    modUpdateBd::faUpdateBd();
    // A run that added its row again would give 2 here.
    EXPECT_EQ(bd::scalar("select count(*) from software").toInt(), 1);
}

// Versions are numbers compared part by part, a missing part as 0: 1.9 is older than 1.13, 1.14.1 newer than 1.14;
// a text that is no version compares with nothing.
TEST(VersiuniBd, SeComparaCaNumere) {
    // An empty optional stands for "not comparable" and differs from 0, which means equal
    // versions.
    struct Caz {
        const char *a, *b;
        std::optional<int> rezultat;
    } cazuri[] = {
        // two numbers
        {"1.9", "1.13", -1},
        {"1.13", "1.14", -1},
        {"1.14", "1.14", 0},
        {"2.0", "1.99", 1},
        {"1.10", "1.9", 1},
        {"1.14 ", "1.14", 0},
        // three numbers, against two and against three
        {"1.14.1", "1.14", 1},
        {"1.15.1", "1.14", 1},
        {"2.0.0", "1.14", 1},
        {"1.14.0", "1.14", 0},
        {"1.14", "1.14.0", 0},
        {"1.13.9", "1.14", -1},
        {"1.14", "1.14.1", -1},
        {"1.14.2", "1.14.10", -1},
        {"1.14.1.1", "1.14.1", 1},
        {"01.014", "1.14", 0},
        {"1.99999999999999999999", "1.14", 1},
        // no version at all
        {"", "1.14", {}},
        {"x.1", "1.14", {}},
        {"1", "1.14", {}},
        {"1.", "1.14", {}},
        {".14", "1.14", {}},
        {"1..14", "1.14", {}},
        {"1.14a", "1.14", {}},
        {"1.14-beta", "1.14", {}},
        {"1.14", "", {}},
    };
    // An optional without a value equals only another one without a value, so an invalid text that
    // got any number as its answer fails. The 20-digit part is there because it does not fit a
    // 64-bit integer and must still compare as larger.
    for (const Caz& c : cazuri) EXPECT_EQ(modUpdateBd::comparaVersiuni(c.a, c.b), c.rezultat) << c.a << " " << c.b;
}

// A database a newer release upgraded is refused before anything is written: no safety copy, no step, no version
// written back, no owed warning taken; its box names both versions and what to do, and the program ends.
TEST_F(ActualizareBd, BazaMaiNouaEsteRefuzataFaraSaSchimbeCeva) {
    // The newer versions are derived from the program's own first two parts, so the test stays
    // valid after a version change. The version must have at least two parts for p[1] to exist.
    const auto [major, minor] = [] {
        const QStringList p = versiune.split('.');
        return std::pair{p[0].toInt(), p[1].toInt()};
    }();
    // Takes a picture of what an upgrade could alter: columns with their null flags, indexes,
    // constraints, triggers, the version and the owed warnings. Constraints named INTEG_ are left
    // out because Firebird generates those names itself.
    const auto starea = [] {
        QStringList s;
        for (const char* sql :
             {"select trim(rdb$relation_name) || '.' || trim(rdb$field_name) || ' ' || coalesce(rdb$null_flag, 0) "
              "from rdb$relation_fields where coalesce(rdb$system_flag, 0) = 0",
              "select trim(rdb$index_name) from rdb$indices where coalesce(rdb$system_flag, 0) = 0",
              "select trim(rdb$constraint_name) from rdb$relation_constraints where rdb$constraint_name not starting "
              "with 'INTEG_'",
              "select trim(rdb$trigger_name) from rdb$triggers where coalesce(rdb$system_flag, 0) = 0",
              "select 'versiune ' || versiunebd from software", "select 'datorat ' || cod from avertizaripornire"}) {
            bd::Interogare q(QString::fromLatin1(sql));
            while (q.next()) s << q.valoare(0).toString();
        }
        // The queries set no order, so the list is sorted to make two pictures comparable.
        s.sort();
        return s;
    };
    ASSERT_TRUE(QFile::copy(cale("sql/update.dat"), cale("update.dat")));
    // Gives the database an owed warning; if the refused start took it, the later picture would
    // lack its line.
    bd::executa("insert into avertizaripornire(cod) values('REFERINTE')");
    // Were the program at 1.14, these would be 1.15, 2.0, 1.24, 1.14.1, 1.15.1 and 2.0.0: newer by
    // either part, by several minor steps, and by a third part the program's first two do not
    // have.
    for (const QString& maiNoua :
         {QString("%1.%2").arg(major).arg(minor + 1), QString("%1.0").arg(major + 1),
          QString("%1.%2").arg(major).arg(minor + 10), QString("%1.%2.1").arg(major).arg(minor),
          QString("%1.%2.1").arg(major).arg(minor + 1), QString("%1.0.0").arg(major + 1)}) {
        raspunsuri->afisate.clear();
        bd::executa("update software set versiunebd=?", {maiNoua});
        // Taken after the newer version is stored, so the comparison at the end also shows that
        // this version was not written back.
        const QStringList inainte = starea();
        EXPECT_THROW(modUpdateBd::verificaVersiuneBd(), iesire::ProgramTerminat) << maiNoua.toStdString();
        ASSERT_EQ(raspunsuri->afisate.size(), 1) << maiNoua.toStdString();
        EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic);
        const QString text = raspunsuri->afisate[0].text;
        // The box must carry the shared text; the parts below then check what that text says,
        // since comparing it with its own function alone would accept any wording.
        EXPECT_EQ(text, modUpdateBd::textBazaMaiNoua(maiNoua));
        for (const QString& parte : {"baza de date este la versiunea " + maiNoua,
                                     "programul de pe acest calculator este versiunea " + versiune,
                                     "Actualizati programul de pe acest calculator la versiunea " + maiNoua})
            EXPECT_TRUE(text.contains(parte)) << parte.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(QFileInfo::exists(arhiva())) << "no safety copy";
        EXPECT_EQ(starea(), inainte) << "nothing written";
    }
}

TEST_F(ActualizareBd, FisierGolRecalculeazaProformele) {
    veche();
    const qlonglong f1 = bd::insereaza("insert into furnizori(denumire) values('Firma 1') returning id");
    const qlonglong f2 =
        bd::insereaza("insert into furnizori(denumire, nrmaxproforma) values('Firma 2', 99) returning id");
    // Only rows of type 3 count for nrmaxproforma: Firma 1 has 7 and 12 there, so the result is
    // 12, and the 50 of type 1 is passed over.
    for (const auto& [tip, numar, serie] : {std::tuple{3, 7, "A"}, {3, 12, "B"}, {1, 50, "F"}})
        bd::executa("insert into facturi(tip, idfurnizor, numar, serie) values(?,?,?,?)", {tip, f1, numar, serie});
    // An empty file is a valid one with no operations, not a damaged one, so the upgrade goes on
    // to its closing work.
    scrieFisier(cale("update.dat"), "");
    modUpdateBd::verificaVersiuneBd();
    EXPECT_TRUE(QFileInfo::exists(arhiva())) << "the copy is made even with nothing to run";
    EXPECT_EQ(bd::scalar("select nrmaxproforma from furnizori where id=?", {f1}).toInt(), 12);
    // The stale 99 must go, because this firm has no document to support it. toInt also gives 0
    // for a null, so either value passes.
    EXPECT_EQ(bd::scalar("select nrmaxproforma from furnizori where id=?", {f2}).toInt(), 0);
}

// Documents an older release stored at any rate whose lei no printed amount holds (past 9,999,999,999,999.99), or
// whose amount the engine cannot multiply by the rate's fraction, are named once the upgrade is done, with what to
// do; a document in the statements' reach is not.
TEST_F(ActualizareBd, DocumenteleNetiparibileSuntNumiteDupaActualizare) {
    veche();
    const qlonglong f = bd::insereaza("insert into furnizori(denumire) values('Firma 1') returning id");
    // In lei, 511 is 2,000,000,000 x 4,977,123, about 9.95 x 10^15, over the limit, and 512 is
    // 99,542,460,000, well under it. 513 comes to only 497,710,000,000 but is named because of the
    // multiplication by a rate with decimals; 514 has the same amount at rate 1 and is not named.
    for (const auto& [numar, data, valoare, curs] : {std::tuple{511, "2025-06-10", 2000000000.0, 4977123.0},
                                                     {512, "2025-06-10", 20000.0, 4977123.0},
                                                     {513, "2025-06-11", 100000000000.0, 4.9771},
                                                     {514, "2025-06-12", 100000000000.0, 1.0}})
        bd::executa(
            "insert into facturi(tip, idfurnizor, numar, serie, data, totalvaloare, totaltva, curs) "
            "values(1, ?, ?, 'AB', ?, ?, 0, ?)",
            {f, numar, QString::fromLatin1(data), valoare, curs});
    scrieFisier(cale("update.dat"), "");
    modUpdateBd::verificaVersiuneBd();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Documentele urmatoare au valori in lei pe care nici o situatie si nici un document tiparit nu le pot "
              "cuprinde (peste 9999999999999.99 lei): au fost inregistrate asa de o versiune anterioara a programului, "
              "care primea orice curs.\r\nAB 511 din 10.06.2025\r\nAB 513 din 11.06.2025\r\nStergeti-le din lista "
              "documentelor si emiteti-le din nou la cursul corect; pana atunci situatiile perioadelor lor le numesc "
              "in locul raportului.");
    // Both documents share one box; the user is not stopped once for each.
    EXPECT_EQ(raspunsuri->afisate.size(), 1);
}

TEST_F(ActualizareBd, InstructiuneEsuataOpresteProgramul) {
    veche();
    // Three operations: the first creates the table, the second inserts a row and ends with $$,
    // and the third would set the version. Splitting the second at $$ leaves an empty last piece,
    // which is run as a statement and fails after the insert has already worked.
    scrieFisier(cale("update.dat"),
                "#\r\n\r\n#\r\ncreate table t1 (x integer)\r\n#\r\n\r\n"
                "#\r\n\r\n#\r\ninsert into t1 values (1)$$\r\n#\r\n\r\n"
                "#\r\n\r\n#\r\nupdate software set versiunebd='" +
                    versiune.toUtf8() + "'\r\n#\r\n");
    EXPECT_THROW(modUpdateBd::verificaVersiuneBd(), iesire::ProgramTerminat);
    // The first box names the command that failed, the second announces the end of the program.
    ASSERT_EQ(raspunsuri->afisate.size(), 2);
    EXPECT_EQ(raspunsuri->afisate[0].text, "Eroare actualizare baza de date! \r\nComanda curenta:\r\n")
        << "the empty piece after the last $$ is what failed";
    EXPECT_TRUE(raspunsuri->afisate[1].text.startsWith("Eroare fatala actualizare baza de date! \r\n"));
    EXPECT_EQ(raspunsuri->afisate[1].icon, mesaje::Icon::Critic);
    EXPECT_TRUE(modBazaDate::existaTabela("T1")) << "the operation before stays committed";
    EXPECT_EQ(bd::scalar("select count(*) from t1").toInt(), 0) << "the failing operation is rolled back whole";
    // The third operation never ran: a failure ends the whole upgrade, and the old version makes
    // the next start try again.
    EXPECT_EQ(versiuneBd(), "0.9");
    QFile log(cale("error.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("faUpdateBd()"));
}

// The link to the server lost in a step of the start's upgrade: one box naming the link and what to do, never the
// statement it broke in; the step is rolled back, and starting again brings the database up to date.
TEST_F(ActualizareBd, LegaturaPierdutaLaActualizareOSpuneIntrOCutieSiPornireaUrmatoareOFace) {
    veche();
    // The table exists before the upgrade, so the row count below depends on nothing but the
    // step's insert.
    bd::executa("create table t1 (x integer)");
    scrieFisier(cale("update.dat"), "#\r\n\r\n#\r\ninsert into t1 values (1)$$update software set versiunebd='" +
                                        versiune.toUtf8() + "'\r\n#\r\n");
    // The observer sees each statement's text and throws at the version update, when the step's
    // insert has already run. It is installed after veche(), whose own statement starts with the
    // same words.
    bd::seteazaObservatorInstructiuni([](const QString& sql, const QVariantList&) {
        if (sql.startsWith("update software")) throw EroareConexiune(sql);
    });
    {
        // Removes the observer however the block is left; otherwise the second start below would
        // lose its link as well.
        const auto scoate = qScopeGuard([] { bd::seteazaObservatorInstructiuni({}); });
        EXPECT_THROW(modUpdateBd::verificaVersiuneBd(), iesire::ProgramTerminat);
    }
    // One box here, against two for a failed statement: a lost link is not reported as a fault of
    // the command.
    ASSERT_EQ(raspunsuri->afisate.size(), 1) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Legatura cu serverul de baze de date s-a pierdut in timpul pornirii, inainte ca baza de date sa fie "
              "actualizata; actualizarea nu s-a facut. Verificati reteaua si serverul, apoi porniti din nou "
              "programul.");
    EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic);
    EXPECT_EQ(bd::scalar("select count(*) from t1").toInt(), 0) << "the step is rolled back whole";
    EXPECT_EQ(versiuneBd(), "0.9");

    raspunsuri->afisate.clear();
    EXPECT_NO_THROW(modUpdateBd::verificaVersiuneBd());
    EXPECT_EQ(versiuneBd(), versiune);
    // One row and not two: the insert of the broken run did not survive, and the repeated step
    // added its own.
    EXPECT_EQ(bd::scalar("select count(*) from t1").toInt(), 1);
}

TEST_F(ActualizareBd, FisierDefectOpresteProgramul) {
    veche();
    // Runs the whole start-up, so the safety copy is already made when the file is found missing.
    EXPECT_THROW(modUpdateBd::verificaVersiuneBd(), iesire::ProgramTerminat) << "no update.dat";
    EXPECT_TRUE(
        raspunsuri->ultimulText().startsWith("Eroare fatala incarcare operatii actualizare baza de date! \r\n"));
    // the start-up's reading of the file alone from here on: the safety copy before it is the same each time
    const QString remediu =
        ". Copiati din nou fisierul update.dat din kitul de instalare al acestei versiuni in "
        "folderul programului, apoi porniti din nou programul.";
    const QString fisier = QDir(folder()).filePath("update.dat");
    // The statements section has no closing marker, as in a file cut short. The reading must
    // refuse it before any of its statements run.
    scrieFisier(cale("update.dat"), "#\r\n\r\n#\r\nupdate software set versiunebd='x'\r\n");
    EXPECT_THROW(modUpdateBd::incarcaOperatii(), iesire::ProgramTerminat);
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Eroare fatala citire fisier actualizare baza de date!\r\n" + fisier +
                  ": fisierul se termina in mijlocul operatiei 1: lipseste marcajul (#) care incheie instructiunile "
                  "ei" +
                  remediu);
    // the file's damage named with the file, in the operator's words
    scrieFisier(cale("update.dat"), "update software set versiunebd='x'\r\n#\r\n");
    EXPECT_THROW(modUpdateBd::incarcaOperatii(), iesire::ProgramTerminat);
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Eroare fatala incarcare operatii actualizare baza de date! \r\n" + fisier +
                  ": linia 1 nu este un marcaj (#): fisierul incepe cu marcajul primei operatii" + remediu);
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
    // None of the refused files changed the stored version, although two of them contain an update
    // of it.
    EXPECT_EQ(versiuneBd(), "0.9");
}

TEST_F(ActualizareBd, FisierCareNuPoateFiTextOpresteProgramul) {
    veche();
    const QString intro =
        "Eroare fatala incarcare operatii actualizare baza de date! \r\n" + QDir(folder()).filePath("update.dat");
    // Reading this device to its end would never finish, so the file has to be refused by its kind
    // and not by its content.
    ASSERT_TRUE(QFile::link("/dev/zero", cale("update.dat")));  // an endless device in its place
    EXPECT_THROW(modUpdateBd::verificaVersiuneBd(), iesire::ProgramTerminat);
    const QString remediu =
        ". Copiati din nou fisierul update.dat din kitul de instalare al acestei versiuni in "
        "folderul programului, apoi porniti din nou programul.";
    EXPECT_EQ(raspunsuri->ultimulText(), intro + ": nu este un fisier obisnuit" + remediu);
    QFile::remove(cale("update.dat"));
    // the start-up's reading of the file alone from here on: the safety copy before it is the same each time
    ASSERT_EQ(mkfifo(QFile::encodeName(cale("update.dat")).constData(), 0600), 0);  // a pipe nobody writes to
    // Opening a pipe for reading waits until somebody opens it for writing. The kind must
    // therefore be checked before the file is opened, or this call would hang.
    EXPECT_THROW(modUpdateBd::incarcaOperatii(), iesire::ProgramTerminat);
    EXPECT_EQ(raspunsuri->ultimulText(), intro + ": nu este un fisier obisnuit" + remediu);
    QFile::remove(cale("update.dat"));
    scrieFisier(cale("update.dat"), "#\r\n\r\n#\r\nupdate software set versiunebd='\xC8'\r\n#\r\n\r\n");
    EXPECT_THROW(modUpdateBd::incarcaOperatii(), iesire::ProgramTerminat);
    EXPECT_EQ(raspunsuri->ultimulText(), intro + ": text care nu este UTF-8 pe linia 4" + remediu);
    EXPECT_EQ(versiuneBd(), "0.9");
}

TEST_F(ActualizareBd, CopiaEsuataOpresteActualizarea) {
    veche();
    scrieFisier(cale("update.dat"), exemplu());
    // a folder where the archive should go: the archive cannot be written
    ASSERT_TRUE(QDir().mkpath(arhiva()));
    // update.dat itself is good here, so the copy is the only thing that can stop the program.
    EXPECT_THROW(modUpdateBd::verificaVersiuneBd(), iesire::ProgramTerminat);
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Eroare salvare de siguranta: \r\n"))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic);
    // The upgrade may not begin without its safety copy, so both the version and the schema stay
    // as they were.
    EXPECT_EQ(versiuneBd(), "0.9") << "nothing ran";
    EXPECT_FALSE(existaNote());
    // The failure comes while archiving, and the temporary files made up to then must be cleared
    // away.
    EXPECT_TRUE(ramasite().isEmpty()) << ramasite().join(",").toStdString();
}

TEST_F(ActualizareBd, FolderDeSalvariLipsa) {
    ASSERT_TRUE(setari::scrie("DestinatieSalvari", cale("nu/exista")));
    // Called directly, without an upgrade. It returns the path of the archive it made, which tells
    // where the copy really went.
    const QString a = modUpdateBd::faCopieSiguranta();
    EXPECT_EQ(QFileInfo(a).absolutePath(), QDir(folder()).absolutePath()) << "the program folder takes it";
    EXPECT_EQ(raspunsuri->ultimulText(), "Directorul de salvari '" + cale("nu/exista") +
                                             "' nu exista! Salvam baza de date pe " +
                                             QDir::toNativeSeparators(QDir(folder()).absolutePath()));
    // The database has not been aged in this test, so its copy holds the program's own version.
    EXPECT_EQ(versiuneaCopiei(a), versiune);
    // a second copy replaces the first
    bd::executa("update software set versiunebd='2.0'");
    modUpdateBd::faCopieSiguranta();
    // The path from the first call is read again: 2.0 shows that the new archive took the same
    // name and replaced the old content.
    EXPECT_EQ(versiuneaCopiei(a), "2.0");
}

// The copy of a database shared on a server is taken from that database, through the server.
class ActualizareBdRetea : public MediuTest {};

TEST_F(ActualizareBdRetea, CopiaBazeiDePeServer) {
    // The server is described by the environment, and the rest of the test needs one that is
    // reachable.
    const ServerTest s = ServerTest::dinMediu();
    if (!s.disponibil()) TARVELO_FARA_SERVER("no test Firebird server (TARVELO_FB_HOST)");
    const QString folderServer = QDir(s.folder).filePath("copie-" + QFileInfo(folder()).fileName());
    ASSERT_TRUE(QDir().mkpath(folderServer));
    const QString caleServer = QDir(folderServer).filePath("date.fdb");
    ASSERT_TRUE(copiazaBazaNoua(caleServer));
    // The server process opens the file itself and may run under another account, so other users
    // need both reading and writing.
    QFile::setPermissions(caleServer, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther | QFile::WriteOther);
    const auto conectare = modBazaDate::deschideConexiune(s.sirConexiune(caleServer));
    ASSERT_TRUE(conectare) << conectare.descriere.toStdString();
    // A text no ordinary database holds as its version, so finding it in the archive proves that
    // the copy came from this database and not from a local one.
    bd::executa("update software set versiunebd='pe server'");
    ASSERT_TRUE(setari::scrie("DestinatieSalvari", folder()));
    const QString a = modUpdateBd::faCopieSiguranta();
    EXPECT_EQ(versiuneaCopiei(a), "pe server");
    // The connection is closed before its database file is removed from under the server.
    modBazaDate::inchideConexiune();
    QDir(folderServer).removeRecursively();
}

}  // namespace

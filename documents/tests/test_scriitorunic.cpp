/*
 * Searches the text of the test sources for SQL that inserts into the three document tables and
 * holds the files found against a list of permitted ones, each with its reason. surseTeste
 * collects the paths relative to the source root, the same form as the list's keys, so that the
 * two compare as plain strings. The comparison runs both ways: a file that inserts without being
 * listed fails, and so does a listed file in which no insert is found. The SQL is only read as
 * text, never run.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include "testsupport/mediutest.h"

namespace {

// The tests that write a document's rows by hand, each with the state it needs that the writer
// (modInregistrare::scrieDocument) cannot make. Every other test builds its documents through the writer
// (testsupport/documenttest.h), so that what it reads back is what the program stores.
const QMap<QString, QString>& randuriScriseDeMana() {
    // Built once, on the first call, and returned by reference. The test takes begin() and end()
    // from two separate calls, which is valid only because both reach this same map.
    static const QMap<QString, QString> lista{
        {"catalogue/tests/catalog_comun.h", "a bare document the catalogue's tests hang hand-made lines and lots on"},
        {"catalogue/tests/test_cotetva.cpp",
         "lines at a rate their document does not carry, and templates changed column by column, for the rate change "
         "and its failure half-way"},
        {"catalogue/tests/test_nomenclator.cpp",
         "lines carrying a product code alone, which a code's change must find"},
        {"catalogue/tests/test_produse.cpp",
         "lines of no catalogue product and lots with no stock movement, for the catalogue's lookups"},
        {"catalogue/tests/test_stoc.cpp",
         "lots at prices of another precision than their stock, lines of codes outside the catalogue"},
        {"doclist/tests/test_fereastra.cpp", "a line stored with NULL columns, as an older release left it"},
        {"doclist/tests/test_tiparire.cpp", "a line at another rate added to a stored fixture document"},
        {"documents/tests/test_citire.cpp",
         "a NULL series and a NULL line code, which the reader tells apart from empty"},
        {"documents/tests/test_facturadinavize.cpp",
         "delivery notes in a warehouse whose goods never went through stock, their lines' VAT given"},
        {"documents/tests/test_inregistrare.cpp",
         "rows past the writer's own check, which the unique number index must refuse"},
        {"documents/tests/test_modfacturi.cpp",
         "lines without a rate, and rows in every table a deletion clears (a lot with no stock)"},
        {"documents/tests/test_starefacturi.cpp",
         "reversals naming an origin by number and date alone, a NULL total, a billed note's key set by hand"},
        {"export/tests/fixtureexport.cpp",
         "documents, lines and payments under fixed keys, which the expected export files name"},
        {"export/tests/test_aleator.cpp", "random documents under chosen keys, compared with a model of the export"},
        {"export/tests/test_verificarestoc.cpp", "the supplier's database, which its own program writes"},
        {"partners/tests/test_furnizori_stergere.cpp",
         "a lot with no stock behind it among the rows of every table a firm's deletion clears"},
        {"payments/tests/test_ferestre.cpp", "lines with a NULL number and rate, as an older release stored them"},
        {"printing/tests/test_documente.cpp", "documents under fixed keys, which the printed requests name"},
        {"printing/tests/test_paginare.cpp",
         "documents under fixed keys with totals given apart from their lines, for the page layout"},
        {"printing/tests/test_sabloane.cpp", "a document under a fixed key, collected in part with no payment row"},
        {"printing/tests/test_situatii.cpp",
         "thousands of rows in one statement for the report's volume, documents under fixed keys, and documents past "
         "the registration's lei as an older release stored them at any rate"},
        {"printing/tests/test_vizualizare.cpp", "a bare row under a fixed key for the preview's file name"},
        {"program/tests/test_actualizare.cpp", "rows of an older release's database, before and during its upgrade"},
        {"program/tests/test_legatura_repornire.cpp",
         "none written: it watches for the writer's own insert of a line to kill the server at it"},
        {"program/tests/test_actualizare_numere.cpp",
         "duplicate numbers in an older release's database, which the upgrade must refuse"},
        {"program/tests/test_editor_campuri.cpp", "lines stored out of their numbers' order"},
        {"program/tests/test_incarcare_main.cpp", "a stored invoice with NULL text columns and lines without a code"},
        {"program/tests/test_situatii_dialoguri.cpp",
         "documents, lines and lots under keys the statement computes, the lots copied from stock rows, for the "
         "reports' figures"},
        {"reports/tests/test_tiparireacte.cpp", "a line at another rate added to a stored document"},
        {"shell/tests/test_updatebd.cpp",
         "proformas whose firm's counter an older release never raised, for the upgrade to set it, and documents "
         "past what a printed amount holds, as an older release stored them at any rate"},
    };
    return lista;
}

// The test sources: every file under a folder's tests/ and under testsupport/, as paths from the root.
QStringList surseTeste(const QString& radacina) {
    const QDir r(radacina);
    // testsupport is named outright because its sources lie directly in it, while the loop below
    // takes only the tests folder inside each folder of the root.
    QStringList foldere{QStringLiteral("testsupport")};
    // Only the root's immediate folders are looked at. NoDotAndDotDot matters, since "." and ".."
    // would otherwise add the tests folders of the root itself and of its parent.
    for (const QString& d : r.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo(r.filePath(d + QStringLiteral("/tests"))).isDir()) foldere << d + QStringLiteral("/tests");
    QStringList fisiere;
    for (const QString& folder : foldere) {
        // Subfolders at any depth are included. The iterator gives paths that begin with the root,
        // so each is made relative again before it is stored.
        QDirIterator it(r.filePath(folder), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) fisiere << r.relativeFilePath(it.next());
    }
    return fisiere;
}

class ScriitorUnic : public MediuTest {};

TEST_F(ScriitorUnic, RanduriDeDocumentScriseDeManaDoarInFisiereleNumite) {
    const QString radacina = surse();
    // \s+ also spans line breaks, so a statement laid out over several lines in a raw string
    // matches. The closing \b makes the group take the whole table name: for "insert into
    // facturiproduse(" the shorter facturi is tried first and rejected because a letter follows
    // it. This file does not match itself, as its pattern has a backslash after "insert" where a
    // space would be needed.
    const QRegularExpression insert(
        QStringLiteral(R"re(\binsert\s+into\s+(facturi|facturiproduse|facturiprodusestoc)\b)re"),
        QRegularExpression::CaseInsensitiveOption);
    const QStringList fisiere = surseTeste(radacina);
    // A wrong root would give an empty list, and the first loop would then pass without having
    // read anything. Stopping here also spares a failure for every row of the list.
    ASSERT_GT(fisiere.size(), 50) << "the test sources were not found under " << radacina.toStdString();
    QStringList cuInsert;
    for (const QString& relativ : fisiere) {
        QFile f(QDir(radacina).filePath(relativ));
        // A file that cannot be opened stops the test; read as empty, it would count as one
        // without inserts.
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << relativ.toStdString();
        // The first match is enough, since permission is given per file and not per statement; the
        // failure message names the table of that first match. A statement that is merely quoted
        // counts as well, so a test that only watches for the writer's insert needs its row in the
        // list.
        const QRegularExpressionMatch m = insert.match(QString::fromUtf8(f.readAll()));
        if (!m.hasMatch()) continue;
        // Recorded before the list is consulted, for the reverse check after the loop.
        cuInsert << relativ;
        // EXPECT lets the loop go on, so one run reports all the unlisted files.
        EXPECT_TRUE(randuriScriseDeMana().contains(relativ))
            << relativ.toStdString() << " writes " << m.captured(1).toStdString()
            << " by hand: build the document through testsupport/documenttest.h, or name the file here with the "
               "state the writer cannot make";
    }
    // a row whose file no longer writes by hand goes, so the list stays the list of reasons
    for (auto it = randuriScriseDeMana().begin(); it != randuriScriseDeMana().end(); ++it)
        EXPECT_TRUE(cuInsert.contains(it.key())) << it.key().toStdString() << " writes no document row by hand";
}

}  // namespace

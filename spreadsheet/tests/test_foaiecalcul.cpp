/*
 * Tests the spreadsheet module from end to end: reading .xls, .xlsx and delimited text into a
 * Foaie, converting cell values, and writing a workbook that is then read back. Input comes from
 * stored workbooks, from packages that scrieZip assembles out of XML strings, and from BIFF record
 * streams built byte by byte and wrapped by documentCompus, which puts the exact layout under the
 * test's control. Expected failures are compared by error number, by message or by the exception
 * type.
 */
#include <zip.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>
#include "spreadsheet/foaiecalcul.h"
#include "spreadsheet/foaiecalcul_intern.h"
#include "testsupport/mediutest.h"

using namespace foaiecalcul;

static std::ostream& operator<<(std::ostream& o, const QString& s) { return o << s.toStdString(); }

namespace foaiecalcul {
// GoogleTest finds PrintTo through the argument's namespace, so it has to stand beside Valoare. An
// error value has no text form, so its raw text is printed after a "#": the error #N/A shows as
// "##N/A".
void PrintTo(const Valoare& v, std::ostream* o) {
    *o << "tip " << int(v.tip()) << " \"" << v.caText().value_or("#" + v.textBrut()).toStdString() << '"';
}
}  // namespace foaiecalcul

// The fixtures in tests/date were made once from proba.fods and formule.fods with LibreOffice:
//   libreoffice --headless --convert-to xls:"MS Excel 97" proba.fods
//   libreoffice --headless --convert-to xlsx:"Calc MS Excel 2007 XML" proba.fods
// proba.xls keeps its workbook in the compound file's small-block stream, formule.xls in ordinary sectors.
class FoaieCalcul : public MediuTest {
protected:
    static QString fixtura(const QString& nume) { return surse() + QStringLiteral("/spreadsheet/tests/date/") + nume; }

    // An existing file is truncated, so loops can reuse one name. The QFile closes when it goes
    // out of scope, which flushes the bytes before the caller opens the path.
    QString scrieFisier(const QString& nume, const QByteArray& continut) {
        QFile f(cale(nume));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(continut);
        return f.fileName();
    }

    // An .xlsx package put together part by part.
    QString scrieZip(const QString& nume, const QList<QPair<QString, QByteArray>>& parti) {
        const QString c = cale(nume);
        int err = 0;
        zip_t* z = zip_open(QFile::encodeName(c).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        EXPECT_NE(z, nullptr);
        QList<QByteArray> pastrate;  // libzip reads the buffers at zip_close
        for (const auto& [p, date] : parti) {
            // The list may move its elements as it grows, but the bytes of a QByteArray stay where
            // they are, so the pointers given to libzip below stay valid until zip_close.
            pastrate << date;
            // The last argument, 0, keeps libzip from freeing a buffer that pastrate owns.
            zip_source_t* s =
                zip_source_buffer(z, pastrate.last().constData(), zip_uint64_t(pastrate.last().size()), 0);
            zip_file_add(z, p.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        }
        EXPECT_EQ(zip_close(z), 0);
        return c;
    }

    // An error value gives "<eroare>" while an empty cell gives "", so a test can tell the two
    // apart.
    static QString text(const Foaie& f, const QString& adresa) {
        return f.celula(adresa).caText().value_or("<eroare>");
    }
};

// ---- the fixtures: the same cells from .xls and .xlsx, whatever the extension says ----

// A readable test name from file names: "PROBA.XLS" read from "proba.xls" gives PROBA_XLS_din_proba_xls.
std::string numeTest(const char* fisier, const char* sursa = nullptr) {
    std::string n = fisier;
    if (sursa && std::string(sursa) != fisier) n += std::string("_din_") + sursa;
    // GoogleTest accepts only letters, digits and underscores in parameter names.
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
}

class FoaieFixtura : public FoaieCalcul, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(FoaieFixtura, CitestePrimaFoaieCuDiacriticeNumereDateSiCeluleGoale) {
    const auto [sursa, numeCopie] = GetParam();
    const QString c = cale(QString::fromLatin1(numeCopie));
    // The copy puts known content under a chosen name; where extension and content disagree, the
    // content has to decide how it is read.
    ASSERT_TRUE(QFile::copy(fixtura(QString::fromLatin1(sursa)), c));
    ASSERT_TRUE(esteRegistru(c));
    const Foaie f = citesteRegistru(c);

    EXPECT_EQ(f.ultimulRand(), 5);
    EXPECT_EQ(f.ultimaColoana(), 26);
    EXPECT_EQ(text(f, "A1"), "Denumire");  // the first sheet, not "Alta"
    EXPECT_EQ(text(f, "A2"), "Ștefan Țăran SRL");
    EXPECT_EQ(text(f, "A3"), "Pâine și înghețată");
    EXPECT_EQ(text(f, "A5"), "O'Brien ă â î ș ț Ă Â Î Ș Ț");

    EXPECT_EQ(f.celula("B2").tip(), Tip::Numar);
    EXPECT_EQ(text(f, "B2"), "12345678");
    EXPECT_EQ(text(f, "C2"), "12.5");
    EXPECT_EQ(f.celula("C3").caNumar(), 1234.56);
    EXPECT_EQ(text(f, "C5"), "-0.5");
    EXPECT_EQ(text(f, "E2"), "19");
    EXPECT_EQ(f.celula("G2").caIndicator(), 1);
    EXPECT_EQ(f.celula("G3").caIndicator(), 0);
    EXPECT_EQ(f.celula("E5").caIndicator(), std::nullopt);  // "DA"
    EXPECT_EQ(f.celula("E5").caNumar(), std::nullopt);

    EXPECT_EQ(f.celula("F2").tip(), Tip::Text);  // a number kept as text keeps its zero
    EXPECT_EQ(text(f, "F2"), "0722123456");
    EXPECT_EQ(text(f, "B3"), "RO987");

    EXPECT_EQ(f.celula("D2").tip(), Tip::Data);
    EXPECT_EQ(f.celula("D2").caData(), QDate(2024, 3, 30));
    EXPECT_EQ(text(f, "D2"), "30/03/2024");
    EXPECT_EQ(f.celula("D5").caData(), QDate(2000, 1, 1));

    // Covers gaps inside the used range, such as D3 and Y5, and cells past its last row and
    // column, A6 and AA5. An empty cell converts to an empty text but to no number.
    for (const char* gol : {"D3", "F3", "A4", "G4", "B5", "Y5", "A6", "AA5", "H2"}) {
        EXPECT_TRUE(f.celula(gol).gol()) << gol;
        EXPECT_EQ(text(f, gol), "") << gol;
        EXPECT_EQ(f.celula(gol).caNumar(), std::nullopt) << gol;
    }
    EXPECT_EQ(text(f, "H3"), "2469.12");  // a formula: its last computed value
    EXPECT_EQ(text(f, "Z5"), "ultima");
    EXPECT_EQ(text(f, "z5"), "ultima");
    EXPECT_EQ(f.celula(5, 26), f.celula("Z5"));
}

// The last two pairs have misleading names: an .xlsx called Clienti.XLS and an .xls called
// nomenclator.xlsx. The third checks an upper-case extension.
INSTANTIATE_TEST_SUITE_P(Fisiere, FoaieFixtura,
                         ::testing::Values(std::pair{"proba.xls", "proba.xls"}, std::pair{"proba.xlsx", "proba.xlsx"},
                                           std::pair{"proba.xls", "PROBA.XLS"}, std::pair{"proba.xlsx", "Clienti.XLS"},
                                           std::pair{"proba.xls", "nomenclator.xlsx"}),
                         [](const auto& i) { return numeTest(i.param.second, i.param.first); });

class FoaieFormule : public FoaieCalcul, public ::testing::WithParamInterface<const char*> {};

// Formula cells are read through the result stored in the file, with the type of that result:
// number, TRUE as 1, error, date or empty text.
TEST_P(FoaieFormule, FormuleleDauUltimulRezultatCalculat) {
    const QString nume = QString::fromLatin1(GetParam());
    const Foaie f = citesteRegistru(fixtura(nume));
    EXPECT_EQ(f.celula("A1"), Valoare::numar(10));
    EXPECT_EQ(text(f, "B1"), "11.9");
    EXPECT_EQ(f.celula("D1").caIndicator(), 1);  // TRUE
    EXPECT_EQ(f.celula("E1").tip(), Tip::Eroare);
    EXPECT_EQ(f.celula("E1").textBrut(), "#DIV/0!");
    EXPECT_EQ(f.celula("E1").caText(), std::nullopt);
    EXPECT_EQ(f.celula("F1").caData(), QDate(2024, 3, 30));
    EXPECT_TRUE(f.celula("G1").gol());  // an empty text
    EXPECT_TRUE(f.celula("A2").gol());
    // Column B of row r holds twice the row number, from 6 in row 3 to 124 in row 62, so a shifted
    // or missing row shows up.
    for (int r = 3; r <= 62; ++r) EXPECT_EQ(f.celula(r, 2).caNumar(), 2 * r) << r;
    EXPECT_EQ(f.ultimulRand(), 62);
    // LibreOffice keeps no text results in an .xls (it stores 0 and recomputes on opening); the text
    // results of .xls formulas are read in BiffFormuleSiPrimaFoaieDeCalcul below
    if (nume.endsWith("xlsx")) {
        EXPECT_EQ(text(f, "C1"), "Țăran și fiii");
        EXPECT_EQ(text(f, "H1"), "MARFA");
        for (int r = 3; r <= 62; ++r) EXPECT_EQ(f.celula(r, 3).caText(), QStringLiteral("rândul %1").arg(r)) << r;
    }
}

INSTANTIATE_TEST_SUITE_P(Fisiere, FoaieFormule, ::testing::Values("formule.xls", "formule.xlsx"),
                         [](const auto& i) { return numeTest(i.param); });

namespace {
// Low byte first, as the BIFF and compound formats store numbers: 0x0809 becomes 09 08.
QByteArray le16(quint16 v) { return QByteArray(1, char(v & 0xFF)) + char(v >> 8); }
QByteArray le32(quint32 v) { return le16(quint16(v & 0xFFFF)) + le16(quint16(v >> 16)); }
// A BIFF record is its type, the length of its data and the data. The length field has 16 bits, so
// date has to stay under 65536 bytes.
QByteArray inreg(quint16 tip, const QByteArray& date) { return le16(tip) + le16(quint16(date.size())) + date; }
// tip tells what kind of substream starts here; the test below uses 0x0005 for the globals, 0x0010
// for a worksheet and 0x0020 for a chart.
QByteArray bof(quint16 tip) { return inreg(0x0809, le16(0x0600) + le16(tip) + QByteArray(12, '\0')); }
QByteArray eof() { return inreg(0x000A, {}); }
// Row and column count from 0 in the file, while analizeazaXls reports them from 1. valoare must
// be exactly 8 bytes, as numar and special return, or the fields after it shift.
QByteArray formula(quint16 r, quint16 c, quint16 xf, const QByteArray& valoare) {
    return inreg(0x0006, le16(r) + le16(c) + le16(xf) + valoare + QByteArray(8, '\0'));
}
QByteArray numar(double n) {
    QByteArray b(8, '\0');
    std::memcpy(b.data(), &n, 8);
    return b;
}
// A result that is no number: the closing FFFF marks it, tip picks the kind (0 text, 1 logical, 2
// error, 3 empty) and v carries the logical or error value. Together 1 + 1 + 1 + 3 + 2 = 8 bytes,
// the size of a double.
QByteArray special(char tip, char v) { return QByteArray(1, tip) + '\0' + v + QByteArray(3, '\0') + le16(0xFFFF); }
QByteArray utf16(const QString& s) {
    QByteArray b;
    for (QChar c : s) b += le16(c.unicode());
    return b;
}

// A compound document holding one stream "Workbook" in ordinary sectors (it must be 4096 bytes or more).
QByteArray documentCompus(QByteArray flux, const QString& numeFlux = "Workbook") {
    const quint32 sfarsit = 0xFFFFFFFE, liber = 0xFFFFFFFF;
    // Whole sectors, rounded up: 4097 bytes give (4097 + 511) / 512 = 9.
    const int n = int((flux.size() + 511) / 512);
    // The file is laid out as header, FAT in sector 0, directory in sector 1 and the stream from
    // sector 2. The 4096 is the size below which a stream would belong in the small-block area,
    // which this document does not have.
    QByteArray h = QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(16, '\0') + le16(0x3E) + le16(3) +
                   le16(0xFFFE) + le16(9) + le16(6) + QByteArray(10, '\0') + le32(1) + le32(1) + le32(0) + le32(4096) +
                   le32(sfarsit) + le32(0) + le32(sfarsit) + le32(0) + le32(0);
    while (h.size() < 512) h += le32(liber);
    QByteArray fat = le32(0xFFFFFFFD) + le32(sfarsit);
    // Sector i of the stream has entry i + 2, which points on to sector i + 3; with n = 2, entry 2
    // holds 3 and entry 3 ends the chain. One FAT sector has 128 entries, so the stream can take
    // at most 126 sectors, 64512 bytes.
    for (int i = 0; i < n; ++i) fat += le32(i + 1 < n ? quint32(i + 3) : sfarsit);
    while (fat.size() < 512) fat += le32(liber);
    auto intrare = [](const QString& nume, char tip, quint32 start, quint32 marime) {
        QByteArray e = utf16(nume);
        e.resize(64, '\0');
        // The stored name length is in bytes and includes the terminator: "Workbook" gives 2 * 8 +
        // 2 = 18. An unused entry has 0.
        e += le16(quint16(nume.isEmpty() ? 0 : 2 * nume.size() + 2)) + tip + char(1) + le32(liber) + le32(liber) +
             le32(liber);
        e.resize(0x74, '\0');
        // The last three fields start at 0x74, that is 116, and bring the entry to 128 bytes, so
        // four entries fill one sector.
        return e + le32(start) + le32(marime) + le32(0);
    };
    // The stream's real size is recorded here, before flux is padded to whole sectors below; the
    // other order would make the padding part of the workbook.
    QByteArray dir = intrare("Root Entry", 5, sfarsit, 0) + intrare(numeFlux, 2, 2, quint32(flux.size())) +
                     intrare("", 0, 0, 0) + intrare("", 0, 0, 0);
    flux.resize(n * 512, '\0');
    return h + fat + dir + flux;
}
}  // namespace

TEST_F(FoaieCalcul, BiffFormuleSiPrimaFoaieDeCalcul) {
    // globals: a chart sheet listed before the worksheets, a custom date format, three cell formats
    auto foaieRec = [](quint32 poz, char tip, const QByteArray& nume) {
        // poz is where the sheet's substream starts in the stream; tip is 0 for a worksheet and 2
        // for a chart sheet.
        return inreg(0x0085, le32(poz) + '\0' + tip + char(nume.size()) + '\0' + nume);
    };
    auto xf = [](quint16 fmt) { return inreg(0x00E0, le16(0) + le16(fmt) + QByteArray(16, '\0')); };
    const QByteArray cod = "dd/mm/yyyy";
    // A cell's format field indexes the XF records in this order: 0 is General, 1 is the custom
    // dd/mm/yyyy with id 164, 2 is the predefined date format 14.
    QByteArray inceput = bof(0x0005) + inreg(0x0022, le16(0)) +
                         inreg(0x041E, le16(164) + le16(quint16(cod.size())) + '\0' + cod) + xf(0) + xf(164) + xf(14);
    const QByteArray umplutura =
        inreg(0x0867, QByteArray(4200, 'u'));  // a record nobody reads: the stream passes 4096 bytes
    // The offsets have a fixed width, so a call with zeros gives the size from which the real ones
    // are computed.
    auto globale = [&](quint32 a, quint32 b, quint32 c) {
        return inceput + foaieRec(a, 2, "Grafic") + foaieRec(b, 0, "Date") + foaieRec(c, 0, "Alta") + umplutura + eof();
    };
    // The 99 would turn up among the results if the chart sheet were taken for the first
    // worksheet.
    const QByteArray grafic = bof(0x0020) + formula(0, 0, 0, numar(99)) + eof();
    // The text result comes in pieces: the formula says that a text follows, a shared formula
    // record stands between, then the string record announces 12 characters. Five are there in
    // UTF-16, "Țăran", and the record that continues it restarts with its own width flag and
    // brings the other seven, " SRL ok", one byte each.
    const QByteArray date =
        bof(0x0010) + formula(0, 0, 0, special(0, 0)) +
        inreg(0x04BC, QByteArray(10, 's')) +  // a shared formula between the two
        inreg(0x0207, le16(12) + char(1) + utf16("Țăran")) + inreg(0x003C, QByteArray(1, '\0') + " SRL ok") +
        formula(0, 1, 1, numar(45381)) + formula(0, 2, 0, numar(2.5)) + formula(0, 3, 0, special(1, 1)) +
        formula(0, 4, 0, special(2, 0x2A)) + formula(0, 5, 0, special(3, 0)) +
        inreg(0x0205, le16(1) + le16(0) + le16(0) + char(0x07) + char(1)) +  // an error constant
        inreg(0x0205, le16(1) + le16(1) + le16(0) + char(1) + char(0)) +     // TRUE, a constant freexl reads
        bof(0x0020) + formula(5, 5, 0, numar(7)) + eof() +                   // a chart inside the sheet
        formula(2, 0, 2, numar(36526.5)) + eof();
    const QByteArray alta = bof(0x0010) + formula(0, 0, 0, numar(1)) + eof();
    const qsizetype g = globale(0, 0, 0).size();
    const QByteArray flux = globale(quint32(g), quint32(g + grafic.size()), quint32(g + grafic.size() + date.size())) +
                            grafic + date + alta;
    ASSERT_GE(flux.size(), 4096);

    const intern::AnalizaXls a = intern::analizeazaXls(documentCompus(flux));
    // The index counts the chart sheet too, so the first worksheet is number 1.
    EXPECT_EQ(a.indexFoaie, 1);
    QMap<std::pair<int, int>, Valoare> v;
    for (const auto& [celula, valoare] : a.formule) v.insert(celula, valoare);
    // Absent here are the empty result at (1, 6), the TRUE constant at (2, 2) and the nested
    // chart's formula at (6, 6). The value at (3, 1) comes after that chart, so reading has to go
    // on past the chart's own end record; 36526.5 is 1 January 2000 at noon.
    const QMap<std::pair<int, int>, Valoare> asteptat = {
        {{1, 1}, Valoare::text("Țăran SRL ok")},
        {{1, 2}, Valoare::data(QDate(2024, 3, 30))},
        {{1, 3}, Valoare::numar(2.5)},
        {{1, 4}, Valoare::numar(1)},
        {{1, 5}, Valoare::eroare("#N/A")},
        {{2, 1}, Valoare::eroare("#DIV/0!")},
        {{3, 1}, Valoare::data(QDate(2000, 1, 1), QTime(12, 0))},
    };
    for (auto it = asteptat.cbegin(); it != asteptat.cend(); ++it)
        EXPECT_EQ(v.value(it.key()), it.value()) << it.key().first << "," << it.key().second;
    // value() gives an empty Valoare for a missing key, and this count catches results that were
    // not expected.
    EXPECT_EQ(v.size(), asteptat.size());

    // a workbook without worksheets, and bytes that are no compound document
    const QByteArray doarGrafic =
        inceput + foaieRec(quint32((inceput + foaieRec(0, 2, "G") + umplutura + eof()).size()), 2, "G") + umplutura +
        eof() + grafic;
    // -1 means a readable workbook with no worksheet; bytes that cannot be analysed, below, leave
    // the index at 0.
    EXPECT_EQ(intern::analizeazaXls(documentCompus(doarGrafic)).indexFoaie, -1);
    // The third input is cut inside the workbook stream, after a complete header, FAT and
    // directory.
    for (const QByteArray& b : {QByteArray(), QByteArray("nimic"), documentCompus(flux).left(3000)}) {
        const intern::AnalizaXls x = intern::analizeazaXls(b);
        EXPECT_EQ(x.indexFoaie, 0);
        EXPECT_TRUE(x.formule.isEmpty());
        EXPECT_FALSE(x.criptat);
    }

    // under a password: a FILEPASS record, or an .xlsx wrapped as an encrypted package
    const QByteArray parola = inreg(0x002F, QByteArray(54, 'p'));
    // The record goes right after inceput; mid() supplies the rest of the globals, so the stream
    // stays long enough for ordinary sectors.
    EXPECT_TRUE(intern::analizeazaXls(documentCompus(inceput + parola + globale(0, 0, 0).mid(inceput.size()))).criptat);
    // The stream bytes are the readable workbook from above, so the stream's name alone has to
    // reveal the encryption.
    const QString c = scrieFisier("parola.xlsx", documentCompus(flux, "EncryptedPackage"));
    try {
        citesteRegistru(c);
        ADD_FAILURE() << "citit";
    } catch (const EroareFoaie& e) {
        EXPECT_EQ(e.descriere, "Fisierul Excel este protejat cu parola: " + c);
    }
}

TEST_F(FoaieCalcul, TipulFisieruluiDupaExtensieFaraMajuscule) {
    for (const char* c : {"a.xls", "A.XLS", "dir/b.xlsx", "c.XlSx", "/x/clienti.Xls"})
        EXPECT_TRUE(esteRegistru(c)) << c;
    // The extension has to be the last one and complete: a missing dot, a further suffix or one
    // letter more or less is refused.
    for (const char* c : {"a.csv", "axls", "a.xls.bak", "a.xl", "", "a.xlsm"}) EXPECT_FALSE(esteRegistru(c)) << c;
    for (const char* c : {"a.csv", "B.CSV", "c.Csv"}) EXPECT_TRUE(esteCsv(c)) << c;
    for (const char* c : {"a.xls", "acsv", "a.csv.txt"}) EXPECT_FALSE(esteCsv(c)) << c;
}

// ---- an .xlsx as other programs write it: sheets resolved through the relationships ----

namespace {
// The first sheet listed is a chart sheet, and sheet1.xml, behind rId2, is only the second
// worksheet, so the right choice is rId7. The prefixes x and rr are not the usual ones, so a
// reader that matched names with fixed prefixes would find nothing.
QByteArray registruXml(const QByteArray& workbookPr) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
  xmlns:rr="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)" +
           workbookPr + R"(<x:sheets>
  <x:sheet name="Grafic" sheetId="3" rr:id="rId1"/>
  <x:sheet name="Date" sheetId="1" rr:id="rId7"/>
  <x:sheet name="Sheet1" sheetId="2" rr:id="rId2"/>
</x:sheets></x:workbook>)";
}

// Puts the workbook at a path other than xl/workbook.xml, so it is found only through this
// relationship.
const QByteArray relatiiRadacina = R"(<?xml version="1.0"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="r1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="carte/registru.xml"/>
</Relationships>)";

// Shows three forms of a target: relative to the workbook's folder, absolute in the package, and
// relative with "..". The external one names no part.
const QByteArray relatiiRegistru = R"(<?xml version="1.0"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/chartsheet" Target="grafice/g1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="foi/sheet1.xml"/>
<Relationship Id="rId7" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/carte/foi/b.xml"/>
<Relationship Id="rId8" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="texte.xml"/>
<Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="../carte/stiluri.xml"/>
<Relationship Id="rId10" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink" Target="http://example.test/" TargetMode="External"/>
</Relationships>)";

// Cells refer to these by position: 0 is plain text, 1 has two runs and a phonetic hint, 2 holds
// escapes. In the last, _x005F_ yields an underscore, and the x0041_ after it must not be decoded
// again into "A".
const QByteArray texteComune = R"(<?xml version="1.0"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<si><t>Țară</t></si>
<si><r><rPr><b/></rPr><t xml:space="preserve">Bună </t></r><r><t>ziua</t></r><rPh sb="0" eb="1"><t>FONETIC</t></rPh></si>
<si><t>linia 1_x000D_
linia 2 și _x005F_x0041_</t></si>
</sst>)";

// The s attribute counts the xf elements of cellXfs from 0: 1 is a date, 2 an amount with a quoted
// "lei", 3 the predefined format 22, 4 elapsed time, 5 a coloured number. The xf in cellStyleXfs
// must not be counted, or each index would point one entry too early.
const QByteArray stiluri = R"(<?xml version="1.0"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts>
  <numFmt numFmtId="164" formatCode="[$-418]d\ mmmm\ yyyy;@"/>
  <numFmt numFmtId="165" formatCode="#,##0.00\ &quot;lei&quot;"/>
  <numFmt numFmtId="166" formatCode="[h]:mm"/>
  <numFmt numFmtId="167" formatCode="[Red]0.00"/>
</numFmts>
<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>
<cellXfs count="6"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="22"/><xf numFmtId="166"/><xf numFmtId="167"/></cellXfs>
</styleSheet>)";

// The second row and its cells carry no addresses and become A2 to F2; the third row jumps to 4.
const QByteArray foaieB = R"(<?xml version="1.0"?>
<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData>
<x:row r="1"><x:c r="A1" t="s"><x:v>0</x:v></x:c><x:c r="B1" t="s"><x:v>1</x:v></x:c><x:c r="C1" t="s"><x:v>2</x:v></x:c></x:row>
<x:row><x:c t="inlineStr"><x:is><x:t>în linie ș</x:t></x:is></x:c><x:c><x:v>0.1</x:v></x:c><x:c t="str"><x:f>A1&amp;"x"</x:f><x:v>calculat</x:v></x:c>
  <x:c t="b"><x:v>1</x:v></x:c><x:c t="e"><x:v>#N/A</x:v></x:c><x:c s="2"><x:v>1234.5</x:v></x:c></x:row>
<x:row r="4"><x:c r="A4" s="1"><x:v>45381</x:v></x:c><x:c r="B4" s="3"><x:v>45381.75</x:v></x:c><x:c r="C4" s="4"><x:v>0.5</x:v></x:c>
  <x:c r="D4" s="5"><x:v>45381</x:v></x:c><x:c r="E4" t="d"><x:v>2024-03-30T10:15:00</x:v></x:c><x:c r="F4" s="1"/><x:c r="G4"><x:f>1+1</x:f></x:c>
  <x:c r="H4" t="s"><x:v>1</x:v></x:c></x:row>
</x:sheetData></x:worksheet>)";

// Its single text appears in A1 if the wrong sheet is read.
const QByteArray foaieIgnorata = R"(<?xml version="1.0"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1" t="inlineStr"><is><t>gresit</t></is></c></row></sheetData></worksheet>)";
}  // namespace

TEST_F(FoaieCalcul, XlsxCuRelatiiTexteBogateSiFormateDeData) {
    const QString c = scrieZip("altul.xlsx", {{"_rels/.rels", relatiiRadacina},
                                              {"carte/registru.xml", registruXml("<x:workbookPr date1904=\"false\"/>")},
                                              {"carte/_rels/registru.xml.rels", relatiiRegistru},
                                              {"carte/texte.xml", texteComune},
                                              {"carte/stiluri.xml", stiluri},
                                              {"carte/foi/b.xml", foaieB},
                                              {"carte/foi/sheet1.xml", foaieIgnorata}});
    const Foaie f = citesteRegistru(c);
    EXPECT_EQ(text(f, "A1"), "Țară");
    EXPECT_EQ(text(f, "B1"), "Bună ziua");  // runs joined, the phonetic hint left out
    EXPECT_EQ(text(f, "C1"), "linia 1\r\nlinia 2 și _x0041_");
    // a row and cells without their numbers follow on from the ones before
    EXPECT_EQ(text(f, "A2"), "în linie ș");
    EXPECT_EQ(text(f, "B2"), "0.1");
    EXPECT_EQ(text(f, "C2"), "calculat");
    EXPECT_EQ(f.celula("D2").caIndicator(), 1);
    EXPECT_EQ(f.celula("E2").tip(), Tip::Eroare);
    EXPECT_EQ(f.celula("E2").caText(), std::nullopt);  // an error value fails the read
    EXPECT_EQ(f.celula("F2").caNumar(), 1234.5);       // a currency format is no date

    EXPECT_EQ(f.celula("A4").caData(), QDate(2024, 3, 30));
    EXPECT_EQ(text(f, "A4"), "30/03/2024");
    EXPECT_EQ(text(f, "B4"), "30/03/2024 18:00:00");
    EXPECT_EQ(text(f, "C4"), "12:00:00");
    EXPECT_EQ(f.celula("D4").tip(), Tip::Numar);  // [Red] is a colour, not a date part
    EXPECT_EQ(text(f, "E4"), "30/03/2024 10:15:00");
    EXPECT_TRUE(f.celula("F4").gol());
    EXPECT_TRUE(f.celula("G4").gol());  // a formula never computed holds nothing
    EXPECT_EQ(text(f, "H4"), "Bună ziua");
}

// Without _rels/.rels the reader falls back on xl/workbook.xml.
TEST_F(FoaieCalcul, XlsxFaraRelatiaRadaciniiSiCuSistemul1904) {
    const QByteArray foaie = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="2"><c r="C2" s="1"><v>0</v></c></row></sheetData></worksheet>)";
    const QByteArray rel = R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="a" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/s.xml"/>
<Relationship Id="b" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
</Relationships>)";
    const QByteArray wb = R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
 xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><workbookPr date1904="1"/>
<sheets><sheet name="S" sheetId="1" r:id="a"/></sheets></workbook>)";
    const QByteArray st = R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<cellXfs><xf numFmtId="0"/><xf numFmtId="14"/></cellXfs></styleSheet>)";
    const Foaie f = citesteRegistru(scrieZip("v.xlsx", {{"xl/workbook.xml", wb},
                                                        {"xl/_rels/workbook.xml.rels", rel},
                                                        {"xl/styles.xml", st},
                                                        {"xl/worksheets/s.xml", foaie}}));
    // Serial 0 is a real date when the workbook counts from 1904; in the 1900 system it would be a
    // bare time of day.
    EXPECT_EQ(f.celula("C2").caData(), QDate(1904, 1, 1));
    EXPECT_EQ(f.ultimulRand(), 2);
}

TEST_F(FoaieCalcul, NumereSerialeSiFormateDeData) {
    using intern::dinNumarSerial;
    // 59 and 61 stand on either side of the day that the 1900 system counts but the calendar
    // lacks. 45381.999999999 rounds up to the next midnight, and 2958465 is the last serial taken
    // as a date.
    const std::pair<double, const char*> serii[] = {
        {1, "01/01/1900"},
        {59, "28/02/1900"},
        {61, "01/03/1900"},
        {36526, "01/01/2000"},
        {45381, "30/03/2024"},
        {0.25, "06:00:00"},
        {45381.999999999, "31/03/2024"},
        {2958465, "31/12/9999"},
    };
    for (const auto& [s, t] : serii) EXPECT_EQ(dinNumarSerial(s, false).caText(), t) << s;
    // Outside the date range the value is kept as a number, with no error.
    EXPECT_EQ(dinNumarSerial(-1, false).tip(), Tip::Numar);
    EXPECT_EQ(dinNumarSerial(3000000, false).tip(), Tip::Numar);
    EXPECT_EQ(dinNumarSerial(1, true).caData(), QDate(1904, 1, 2));

    // In the third code the commas and blanks are escaped, and [ss] has its letters only inside
    // brackets.
    for (const char* d :
         {"dd/mm/yyyy", "d-mmm-yy", "[$-F800]dddd\\,\\ mmmm\\ dd\\,\\ yyyy", "h:mm AM/PM", "[ss]", "yyyy\"-\"mm"})
        EXPECT_TRUE(intern::esteFormatData(d)) << d;
    // Where a d or y occurs here, it is in quotes or in a colour name, so it is no date part.
    for (const char* n :
         {"General", "0.00", "#,##0\\ \"lei\"", "[Red]0.00", "0.00E+00", "@", "\"day\"0", "0;[Red]-0;\"d\""})
        EXPECT_FALSE(intern::esteFormatData(n)) << n;
}

// ---- delimited text ----

TEST_F(FoaieCalcul, CsvCuSeparatoareSiGhilimele) {
    struct Caz {
        const char* nume;
        QByteArray continut;
        QString separator;
        QList<QPair<const char*, QString>> celule;
        int randuri;
    };
    // A final line end adds no row, but a blank line does: in the second case x stands in row 3. A
    // quote opens a quoted field only at its start; inside, a doubled quote is one quote, and text
    // after the closing one is kept, so "ab"cd reads abcd. A quoted field with no end runs to the
    // end of the file.
    const QList<Caz> cazuri = {
        {"punct si virgula",
         "Alfa SRL;RO123;J12/1/2000\n",
         ";",
         {{"A1", "Alfa SRL"}, {"B1", "RO123"}, {"C1", "J12/1/2000"}, {"D1", ""}, {"A2", ""}},
         1},
        {"virgula implicita",
         "a,b\r\n\r\n,x,\r\n",
         ",",
         {{"A1", "a"}, {"B1", "b"}, {"A3", ""}, {"B3", "x"}, {"C3", ""}},
         3},
        {"doar CR", "1\r2\r", ",", {{"A1", "1"}, {"A2", "2"}}, 2},
        {"separator lung: primul caracter", "a;b|c", ";|", {{"A1", "a"}, {"B1", "b|c"}}, 1},
        {"tab", "a\tb c", "\t", {{"A1", "a"}, {"B1", "b c"}}, 1},
        {"ghilimele",
         "\"O\"\"Brien, SRL\",\"linia 1\nlinia 2\",\"\",x\"y\"\n\"ab\"cd,\"fara sfarsit",
         ",",
         {{"A1", "O\"Brien, SRL"},
          {"B1", "linia 1\nlinia 2"},
          {"C1", ""},
          {"D1", "x\"y\""},
          {"A2", "abcd"},
          {"B2", "fara sfarsit"}},
         2},
        {"spatiu inainte de ghilimele", " \"a,b\"", ",", {{"A1", " \"a"}, {"B1", "b\""}}, 1},
        {"texte raman texte", "0722123456; 12 ;1,5\n", ";", {{"A1", "0722123456"}, {"B1", " 12 "}, {"C1", "1,5"}}, 1},
        {"diacritice UTF-8 cu BOM",
         "\xEF\xBB\xBFȘtefan;Țăran;îâ\n",
         ";",
         {{"A1", "Ștefan"}, {"B1", "Țăran"}, {"C1", "îâ"}},
         1},
    };
    for (const Caz& caz : cazuri) {
        const QString c = scrieFisier("caz.csv", caz.continut);
        const Foaie f = citesteCsv(c, caz.separator);
        for (const auto& [adr, valoare] : caz.celule) EXPECT_EQ(text(f, adr), valoare) << caz.nume << " " << adr;
        EXPECT_EQ(f.ultimulRand(), caz.randuri) << caz.nume;
        // Non-empty fields stay text even when they look like numbers, so 0722123456 keeps its
        // leading zero; empty ones count as empty cells.
        for (const auto& [adr, valoare] : caz.celule)
            EXPECT_EQ(f.celula(adr).tip(), valoare.isEmpty() ? Tip::Gol : Tip::Text) << caz.nume << " " << adr;
    }
}

TEST_F(FoaieCalcul, CsvInAltaCodificare) {
    // Windows-1250, as spreadsheet programs save Romanian text, and UTF-16 with its byte-order mark
    QStringEncoder cp1250("windows-1250");
    ASSERT_TRUE(cp1250.isValid());
    // the code page has only the cedilla forms ş ţ
    const QString rand = QStringLiteral("Pâine şi îngheţată;Ştefan;ă\n");
    const QByteArray b = cp1250(rand);
    ASSERT_FALSE(cp1250.hasError());
    // Nothing tells citesteCsv the encoding; it has to work it out from the bytes.
    Foaie f = citesteCsv(scrieFisier("ansi.csv", b), ";");
    EXPECT_EQ(text(f, "A1"), "Pâine şi îngheţată");
    EXPECT_EQ(text(f, "B1"), "Ştefan");
    EXPECT_EQ(text(f, "C1"), "ă");

    // a file ending in a code-page letter that is a UTF-8 lead byte (a breve, a circumflex, i circumflex) is
    // read whole, as is one ending in any letter in UTF-8; a blank field after it stays blank
    const QString literePagina[] = {"\u0103", "\u00E2", "\u00EE", "\u015F", "\u0163"};
    const QString litereUtf8[] = {"\u0103", "\u00E2", "\u00EE", "\u0219", "\u021B"};
    for (int i = 0; i < 5; ++i)
        for (const QByteArray& capat : {QByteArray(), QByteArray("\n"), QByteArray("\r\n"), QByteArray(";")}) {
            const QString p = "Firm" + literePagina[i], u = "Firm" + litereUtf8[i];
            // Each letter and ending is tried in both encodings, 5 * 4 * 2 = 40 files, and the
            // letter stands at the end of both the first and the second field.
            for (const auto& [continut, asteptat] :
                 {std::pair{cp1250(p + ";" + p) + capat, p}, std::pair{(u + ";" + u).toUtf8() + capat, u}}) {
                f = citesteCsv(scrieFisier("capat.csv", continut), ";");
                EXPECT_EQ(text(f, "A1"), asteptat) << continut.toHex().toStdString();
                EXPECT_EQ(text(f, "B1"), asteptat) << continut.toHex().toStdString();
                EXPECT_EQ(f.celula("C1").tip(), Tip::Gol) << continut.toHex().toStdString();
                EXPECT_EQ(f.ultimulRand(), 1) << continut.toHex().toStdString();
            }
        }
    ASSERT_FALSE(cp1250.hasError());

    // a file whose only code-page letters are its last bytes, no line end after them: every byte before them is
    // UTF-8, they are the start of a sequence (a 3- or 2-byte lead, a lead and its first continuation) and the
    // file ends there, so only an unfinished sequence at the end tells the code page
    const QString ultimele[] = {"\u0103", "\u00E2", "\u00EE",       "\u0102",      "\u00C2",
                                "\u00CE", "\u0162", "\u0103\u015F", "\u00EE\u015F"};
    for (const QString& u : ultimele)
        for (const QString& inainte : {QString(), QStringLiteral("Cod;Denumire\r\n7;Paine ")}) {
            // In Windows-1250 ă is E3, the lead of a three-byte UTF-8 sequence, and ş is BA, a
            // continuation byte, so "ăş" looks like a sequence cut short by the end of the file.
            const QByteArray b = cp1250(inainte + u);
            f = citesteCsv(scrieFisier("ultimul.csv", b), ";");
            // Adds the bytes of the file to any failure reported in this scope.
            SCOPED_TRACE(b.toHex().toStdString());
            if (inainte.isEmpty()) {
                EXPECT_EQ(text(f, "A1"), u);
                EXPECT_EQ(f.ultimulRand(), 1);
            } else {
                EXPECT_EQ(text(f, "A1"), "Cod");
                EXPECT_EQ(text(f, "B1"), "Denumire");
                EXPECT_EQ(text(f, "B2"), "Paine " + u);
                EXPECT_EQ(f.ultimulRand(), 2);
            }
        }
    ASSERT_FALSE(cp1250.hasError());

    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    f = citesteCsv(scrieFisier("u16.csv", utf16(QStringLiteral("Pâine și înghețată;;ă"))), ";");
    EXPECT_EQ(text(f, "A1"), "Pâine și înghețată");
    EXPECT_EQ(text(f, "C1"), "ă");
}

// ---- files that cannot be read ----

TEST_F(FoaieCalcul, FisiereCareNuPotFiCitite) {
    // Turns a throw into a number and a message that can be compared. A call that does not throw
    // gives 0 and "<fara eroare>", which match no expected error, so a missing exception fails the
    // test; another exception type passes through and fails it as well.
    auto eroare = [](const auto& citeste) -> std::pair<long, QString> {
        try {
            citeste();
        } catch (const EroareFoaie& e) {
            return {e.numar, e.descriere};
        }
        return {0, QStringLiteral("<fara eroare>")};
    };
    EXPECT_EQ(eroare([&] { citesteRegistru(cale("lipsa.xls")); }),
              (std::pair<long, QString>{eroareFisierInexistent, "Fisier inexistent!"}));
    EXPECT_EQ(eroare([&] { citesteRegistru(""); }).second, "Fisier inexistent!");
    EXPECT_EQ(eroare([&] { citesteCsv(cale("lipsa.csv"), ","); }).second, "Fisier inexistent!");
    // A folder with a workbook's name exists but cannot be read as a file, so the error number
    // differs from that of a missing one.
    QDir().mkpath(cale("dosar.xls"));
    EXPECT_EQ(eroare([&] { citesteRegistru(cale("dosar.xls")); }).first, eroareAccesFisier);

    const QString text = scrieFisier("text.xls", "Denumire,CIF\nAlfa,1\n");
    EXPECT_EQ(
        eroare([&] { citesteRegistru(text); }),
        (std::pair<long, QString>{eroareContinut, "Fisierul nu este un registru Excel (.xls sau .xlsx): " + text}));
    EXPECT_EQ(eroare([&] { citesteRegistru(scrieFisier("gol.xlsx", "")); }).first, eroareContinut);

    QFile fx(fixtura("proba.xlsx")), fb(fixtura("proba.xls"));
    ASSERT_TRUE(fx.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
    const QByteArray xlsx = fx.readAll(), xls = fb.readAll();
    const QString deteriorat = "Fisierul Excel este deteriorat sau nu poate fi citit: ";
    // A zip keeps its directory at the end, so half a package has lost it. The .xls is cut after
    // 1000 bytes, and the third file has a right signature followed by filler.
    for (const QString& c :
         {scrieFisier("taiat.xlsx", xlsx.left(xlsx.size() / 2)), scrieFisier("taiat.xls", xls.left(1000)),
          scrieFisier("antet.xls", xls.left(8) + QByteArray(4000, 'x'))}) {
        const auto [nr, text] = eroare([&] { citesteRegistru(c); });
        EXPECT_EQ(nr, eroareContinut) << c;
        EXPECT_TRUE(text.startsWith(deteriorat + c)) << text;
    }
    // a zip that holds no workbook, one whose sheet is missing, one with broken XML
    const QString faraRegistru = scrieZip("zip.xlsx", {{"altceva.txt", "x"}});
    EXPECT_TRUE(eroare([&] { citesteRegistru(faraRegistru); }).second.startsWith(deteriorat)) << faraRegistru;
    const QByteArray wb =
        R"(<workbook xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet r:id="a"/></sheets></workbook>)";
    // The type can be this short because only its end is compared.
    const QByteArray rel = R"(<Relationships><Relationship Id="a" Type="x/worksheet" Target="s.xml"/></Relationships>)";
    // The target s.xml is relative to the workbook's folder, hence xl/s.xml in the message.
    EXPECT_TRUE(eroare([&] {
                    citesteRegistru(scrieZip("f.xlsx", {{"xl/workbook.xml", wb}, {"xl/_rels/workbook.xml.rels", rel}}));
                }).second.contains("lipseste xl/s.xml"));
    // The XML ends with three elements open, which shows up as a parser error after the reading
    // loop.
    EXPECT_TRUE(eroare([&] {
                    citesteRegistru(scrieZip("x.xlsx", {{"xl/workbook.xml", wb},
                                                        {"xl/_rels/workbook.xml.rels", rel},
                                                        {"xl/s.xml", "<worksheet><sheetData><row>"}}));
                }).second.startsWith(deteriorat));
    EXPECT_EQ(eroare([&] {
                  citesteRegistru(scrieZip("n.xlsx", {{"xl/workbook.xml", "<workbook><sheets/></workbook>"}}));
              }).second,
              "Registrul nu contine nicio foaie de calcul: " + cale("n.xlsx"));
    // a shared string the file lacks
    EXPECT_TRUE(
        eroare([&] {
            // Index 3 points into an empty list, as the package has no shared strings part.
            citesteRegistru(scrieZip(
                "s.xlsx",
                {{"xl/workbook.xml", wb},
                 {"xl/_rels/workbook.xml.rels", rel},
                 {"xl/s.xml",
                  R"(<worksheet><sheetData><row r="1"><c r="A1" t="s"><v>3</v></c></row></sheetData></worksheet>)"}}));
        }).second.contains("text comun lipsa A1"));

    EXPECT_EQ(eroare([&] { citesteCsv(scrieFisier("a.csv", "a"), ""); }).second, "Separatorul de coloane lipseste!");
    const Foaie f;
    // The last valid column is XFD and the last row 1048576, so XFE1 and A1048577 are one step
    // beyond. The address is checked even on an empty Foaie.
    for (const char* a : {"", "A", "12", "A0", "1A", "A1B", "A-1", "XFE1", "A1048577", "Ă1"})
        EXPECT_EQ(eroare([&] { f.celula(QString::fromUtf8(a)); }).first, eroareContinut) << a;
}

// ---- values ----

TEST_F(FoaieCalcul, ValoriCaTextNumarIndicatorData) {
    // Numbers print with up to 15 significant digits and no exponent: 0.1 + 0.2 loses its binary
    // tail, the 18-digit value ends in zeros, and minus zero has no sign.
    const std::pair<double, const char*> numere[] = {
        {0, "0"},
        {-0.0, "0"},
        {12.5, "12.5"},
        {0.1 + 0.2, "0.3"},
        {1e20, "100000000000000000000"},
        {1e-7, "0.0000001"},
        {123456789012345678.0, "123456789012346000"},
        {-1234.56, "-1234.56"},
        {2.0 / 3, "0.666666666666667"},
    };
    for (const auto& [n, t] : numere) EXPECT_EQ(Valoare::numar(n).caText(), t) << n;

    // Comma and point both serve as the decimal sign, but not together, so a thousands separator
    // is refused. Blanks may stand around the number, not inside it, and 1e999 overflows a double.
    const std::pair<const char*, std::optional<double>> texte[] = {
        {"12", 12},
        {"-3,5", -3.5},
        {" 12.50 ", 12.5},
        {"1E3", 1000},
        {",5", 0.5},
        {"+7", 7},
        {"5.", 5},
        {"1.234,50", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"12a", std::nullopt},
        {"1 000", std::nullopt},
        {"--1", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& [t, n] : texte) EXPECT_EQ(Valoare::text(t).caNumar(), n) << t;

    // Exactly 0 and 1 are indicators, as a number or as text with blanks around; 2 and 0.5 are
    // neither rounded nor taken as true.
    const std::pair<Valoare, std::optional<int>> indicatori[] = {
        {Valoare::numar(1), 1},
        {Valoare::numar(0), 0},
        {Valoare::text(" 1 "), 1},
        {Valoare::text("0"), 0},
        {Valoare::numar(2), std::nullopt},
        {Valoare::numar(0.5), std::nullopt},
        {Valoare::text("DA"), std::nullopt},
        {Valoare(), std::nullopt},
        {Valoare::data(QDate(2024, 1, 1)), std::nullopt},
    };
    for (const auto& [v, i] : indicatori) EXPECT_EQ(v.caIndicator(), i) << v.caText().value_or("?").toStdString();

    EXPECT_EQ(Valoare::text("30/03/2024").caData(), QDate(2024, 3, 30));
    EXPECT_EQ(Valoare::text("30.03.2024").caData(), QDate(2024, 3, 30));
    EXPECT_EQ(Valoare::text("2024-03-30").caData(), QDate(2024, 3, 30));
    EXPECT_EQ(Valoare::text("31/02/2024").caData(), std::nullopt);
    // A number is no date by itself, even if 45381 would be 30/03/2024 as a serial; the reader
    // decides that from the cell format.
    EXPECT_EQ(Valoare::numar(45381).caData(), std::nullopt);
    EXPECT_EQ(Valoare::data(QDate(2024, 3, 30)).caNumar(), std::nullopt);

    EXPECT_TRUE(Valoare::text("").gol());
    EXPECT_EQ(Valoare::dinVariant(QVariant()), Valoare());
    EXPECT_EQ(Valoare::dinVariant(QVariant(QMetaType(QMetaType::Double))), Valoare());  // a NULL column
    EXPECT_EQ(Valoare::dinVariant(19), Valoare::numar(19));
    EXPECT_EQ(Valoare::dinVariant(12.345678), Valoare::numar(12.345678));
    EXPECT_EQ(Valoare::dinVariant(QString("RON")), Valoare::text("RON"));
    EXPECT_EQ(Valoare::dinVariant(QDateTime(QDate(2024, 3, 30), QTime(0, 0))), Valoare::data(QDate(2024, 3, 30)));

    // Letters count in base 26 without a zero, so AA follows Z; XFD is 24 * 676 + 6 * 26 + 4 =
    // 16384.
    EXPECT_EQ(numeColoana(1), "A");
    EXPECT_EQ(numeColoana(26), "Z");
    EXPECT_EQ(numeColoana(27), "AA");
    EXPECT_EQ(numeColoana(16384), "XFD");
}

// ---- the writer, read back ----

TEST_F(FoaieCalcul, RegistruScrisSeCitesteInapoi) {
    RegistruNou r;
    r.latimeColoana(1, 50);
    r.latimeColoana(2, 15);
    r.scrie(1, 1, QStringLiteral("Ștefan Țăran SRL"));
    r.scrie(1, 2, QStringLiteral("O'Brien & <Fiii> \"SA\""));
    r.scrie(1, 3, 12.345678);
    r.scrie(1, 4, Valoare::dinVariant(QDate(2024, 3, 30)));
    r.scrie(1, 5, Valoare::data(QDate(2024, 3, 30), QTime(18, 5, 7)));
    r.scrie(1, 6, Valoare::data(QDate(), QTime(6, 30)));
    r.scrie(2, 1, QStringLiteral("0722123456"));
    r.scrie(2, 3, -0.5);
    // XML cannot carry \x01 as it is, so it has to travel as an escape that the reader decodes.
    r.scrie(2, 26, QStringLiteral("linia 1\nlinia 2\ttab\x01"));
    r.scrie(3, 2, Valoare::dinVariant(QVariant(QMetaType(QMetaType::QString))));  // NULL: an empty cell
    r.scrie(1000, 1, QStringLiteral("departe"));
    const QString c = cale("Nomenclator.xls");  // an .xlsx under the name the export gives it
    r.salveaza(c);

    const Foaie f = citesteRegistru(c);
    EXPECT_EQ(f.celula("A1"), Valoare::text("Ștefan Țăran SRL"));
    EXPECT_EQ(f.celula("B1"), Valoare::text("O'Brien & <Fiii> \"SA\""));
    EXPECT_EQ(f.celula("C1"), Valoare::numar(12.345678));
    EXPECT_EQ(f.celula("D1"), Valoare::data(QDate(2024, 3, 30)));
    EXPECT_EQ(text(f, "E1"), "30/03/2024 18:05:07");
    EXPECT_EQ(text(f, "F1"), "06:30:00");
    EXPECT_EQ(f.celula("A2"), Valoare::text("0722123456"));
    EXPECT_EQ(text(f, "C2"), "-0.5");
    EXPECT_EQ(text(f, "Z2"), "linia 1\nlinia 2\ttab\x01");
    EXPECT_TRUE(f.celula("B3").gol());
    EXPECT_EQ(text(f, "A1000"), "departe");
    EXPECT_EQ(f.ultimulRand(), 1000);
    EXPECT_EQ(f.ultimaColoana(), 26);

    // the column widths are in the sheet
    int err = 0;
    // The reader passes over the column widths, so the sheet's XML is read directly.
    zip_t* z = zip_open(QFile::encodeName(c).constData(), ZIP_RDONLY, &err);
    ASSERT_NE(z, nullptr);
    zip_file_t* zf = zip_fopen(z, "xl/worksheets/sheet1.xml", 0);
    ASSERT_NE(zf, nullptr);
    QByteArray xml(1 << 20, '\0');
    xml.resize(qsizetype(zip_fread(zf, xml.data(), zip_uint64_t(xml.size()))));
    zip_fclose(zf);
    zip_discard(z);
    EXPECT_TRUE(xml.contains(R"(<col min="1" max="1" width="50.7109375" customWidth="1"/>)"))
        << xml.left(2000).toStdString();

    // saved again: the old file is replaced whole, and no working file stays behind
    RegistruNou doi;
    doi.scrie(1, 1, QStringLiteral("nou"));
    doi.salveaza(c);
    const Foaie g = citesteRegistru(c);
    EXPECT_EQ(text(g, "A1"), "nou");
    // C1 had a value in the first save, so an empty cell shows that nothing was merged.
    EXPECT_TRUE(g.celula("C1").gol());
    EXPECT_EQ(g.ultimulRand(), 1);
    // Hidden files are listed too, so a working file with a dot in front would be seen.
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Nomenclator.xls"});
}

// The workbook takes its name's place whole: a link there is replaced, never written through, what it points to left
// as it was; a file there keeps its mode; no working file stays beside it.
TEST_F(FoaieCalcul, RegistrulNuScriePrintrOLegatura) {
    // A second folder, so the link's target does not show up in the listing at the end.
    QTemporaryDir afara;
    ASSERT_TRUE(afara.isValid());
    const QString tinta = afara.filePath("tinta.xlsx");
    {
        QFile f(tinta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("al altcuiva");
    }
    const QString c = cale("Clienti.xlsx");
    ASSERT_TRUE(QFile::link(tinta, c));
    RegistruNou r;
    r.scrie(1, 1, QStringLiteral("x"));
    r.salveaza(c);
    EXPECT_FALSE(QFileInfo(c).isSymLink());
    EXPECT_EQ(text(citesteRegistru(c), "A1"), "x");
    QFile t(tinta);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    EXPECT_EQ(t.readAll(), "al altcuiva");

    // With the mode narrowed to the owner, a new file put in place with default rights could show
    // group or other bits below.
    ASSERT_TRUE(QFile::setPermissions(c, QFile::ReadOwner | QFile::WriteOwner));
    r.salveaza(c);
    EXPECT_EQ(QFile::permissions(c) & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
              QFile::Permissions());
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{"Clienti.xlsx"});
}

TEST_F(FoaieCalcul, RegistruCareNuPoateFiScris) {
    RegistruNou r;
    // One step below and one step above each limit: rows 1 to 1048576, columns 1 to 16384.
    for (const auto& [rand, col] : {std::pair{0, 1}, {1, 0}, {1048577, 1}, {1, 16385}})
        EXPECT_THROW(r.scrie(rand, col, QStringLiteral("x")), EroareFoaie) << rand << "," << col;
    // A cell cannot store NaN or infinity, so scrie refuses them at once rather than leaving it to
    // salveaza.
    EXPECT_THROW(r.scrie(1, 1, std::numeric_limits<double>::quiet_NaN()), EroareFoaie);
    EXPECT_THROW(r.scrie(1, 1, std::numeric_limits<double>::infinity()), EroareFoaie);

    r.scrie(1, 1, QStringLiteral("x"));
    try {
        r.salveaza(cale("lipsa/Clienti.xls"));
        ADD_FAILURE() << "salvat intr-un folder inexistent";
    } catch (const EroareFoaie& e) {
        EXPECT_TRUE(e.descriere.startsWith("Fisierul nu poate fi salvat: " + cale("lipsa/Clienti.xls"))) << e.descriere;
    }

    // a failed save leaves the earlier file as it was
    const QString c = cale("Clienti.xls");
    r.salveaza(c);
    RegistruNou prea;
    // scrie accepts the long text; the limit shows up only in salveaza, which makes the save fail
    // while an earlier file is in place.
    prea.scrie(1, 1, QString(40000, QChar('a')));  // beyond a cell's 32767 characters
    EXPECT_THROW(prea.salveaza(c), EroareFoaie);
    EXPECT_EQ(text(citesteRegistru(c), "A1"), "x");
    // nothing left beside it but the error log, which holds the system's own text
    QStringList ramase = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
    // Removed whether or not it is there, so the comparison does not depend on the log.
    ramase.removeAll(QStringLiteral("error.log"));
    EXPECT_EQ(ramase, QStringList{"Clienti.xls"});
}

/*
 * Feeds damaged, oversized and borderline workbooks and CSV texts to citesteRegistru and
 * citesteCsv and checks whether each is read or refused, and with what text. A test starts from
 * sample bytes, alters them at chosen offsets or through mutatii, writes them with scrie or
 * scrieZip and reads the file back inside refuz, which turns a refusal into a string to compare.
 * For XLSX, parti unpacks a sample so that one part can be replaced before scrieZip packs it
 * again. The fixture shortens the shared XLS time limit around every test.
 */
#include <zip.h>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <cstring>
#include "spreadsheet/foaiecalcul.h"
#include "spreadsheet/foaiecalcul_intern.h"
#include "testsupport/mediutest.h"
#include "testsupport/mutatii.h"

using namespace foaiecalcul;

// Crafted and mutated workbooks and texts: every reader ends in time with the cells or a refusal that
// names the file, and keeps its memory.
class FoaieFuzz : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        // Kept under the 20000 ms the tests allow for one read, so a read cut off at this limit
        // still passes the elapsed check.
        intern::timpLimitaXlsMs() = 5000;
    }
    void TearDown() override {
        // The accessor gives a reference to shared state, so without this line later tests in the
        // same process would run with 5000. The 60000 is a fixed number, not the value SetUp
        // found.
        intern::timpLimitaXlsMs() = 60000;
        MediuTest::TearDown();
    }

    static QByteArray fixtura(const QString& nume) {
        QFile f(surse() + QStringLiteral("/spreadsheet/tests/date/") + nume);
        // EXPECT and not ASSERT, because ASSERT needs a function returning void. When the file
        // does not open, the test is marked failed but goes on with an empty array.
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nume.toStdString();
        return f.readAll();
    }

    QString scrie(const QString& nume, const QByteArray& continut) {
        QFile f(cale(nume));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(continut);
        // The QFile closes as it goes out of scope, so the content is on disk before the caller
        // hands the returned path to a reader. A name used again overwrites the earlier file.
        return f.fileName();
    }

    // The parts of a zip, read back with libzip.
    static QList<QPair<QString, QByteArray>> parti(const QString& c) {
        QList<QPair<QString, QByteArray>> r;
        zip_t* z = zip_open(QFile::encodeName(c).constData(), ZIP_RDONLY, nullptr);
        EXPECT_NE(z, nullptr);
        for (zip_int64_t i = 0, n = zip_get_num_entries(z, 0); i < n; ++i) {
            zip_stat_t st;
            zip_stat_index(z, zip_uint64_t(i), 0, &st);
            // The size is the uncompressed one, and zip_fread inflates, so the buffer holds the
            // part as plain bytes.
            QByteArray b(qsizetype(st.size), '\0');
            zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
            zip_fread(f, b.data(), st.size);
            zip_fclose(f);
            r.append({QString::fromUtf8(st.name), b});
        }
        // Closes the archive without writing anything back, which suits one opened read-only.
        zip_discard(z);
        return r;
    }

    // A part of `marime` blanks handed to libzip piece by piece: a part past the readers' limit is written
    // without holding it in memory.
    struct Blancuri {
        // marime is the total length and date is how many bytes have been given so far. READ keeps
        // date at or below marime, so their unsigned difference cannot wrap.
        zip_uint64_t marime = 0, date = 0;
        static zip_int64_t sursa(void* u, void* tinta, zip_uint64_t n, zip_source_cmd_t cmd) {
            auto* b = static_cast<Blancuri*>(u);
            switch (cmd) {
                case ZIP_SOURCE_OPEN:
                    // Starting again from zero lets libzip open and read the source more than
                    // once.
                    b->date = 0;
                    return 0;
                case ZIP_SOURCE_READ: {
                    // At the end the difference is 0, so k is 0, which tells libzip that the data
                    // is over. With marime 10 and n 8, the reads give 8, 2 and then 0.
                    const zip_uint64_t k = std::min(n, b->marime - b->date);
                    std::memset(tinta, ' ', k);
                    b->date += k;
                    return zip_int64_t(k);
                }
                case ZIP_SOURCE_STAT: {
                    auto* st = static_cast<zip_stat_t*>(tinta);
                    zip_stat_init(st);
                    st->size = b->marime;
                    // libzip looks only at the fields flagged in valid, so the size would be
                    // ignored without this flag.
                    st->valid |= ZIP_STAT_SIZE;
                    return sizeof(zip_stat_t);
                }
                case ZIP_SOURCE_ERROR: {
                    auto* e = static_cast<int*>(tinta);
                    e[0] = e[1] = 0;
                    return 2 * sizeof(int);
                }
                case ZIP_SOURCE_CLOSE:
                // There is nothing to release: the Blancuri object belongs to scrieZip, not to
                // libzip.
                case ZIP_SOURCE_FREE:
                    return 0;
                case ZIP_SOURCE_SUPPORTS:
                    // The -1 ends the variable argument list and must stay last.
                    return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                          ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
                default:
                    return -1;
            }
        }
    };

    // The parts given; the part named `blancuri`, if any, is `marime` blanks whatever it holds.
    QString scrieZip(const QString& nume, const QList<QPair<QString, QByteArray>>& continut,
                     const QString& blancuri = {}, qint64 marime = 0) {
        const QString c = cale(nume);
        QFile::remove(c);
        zip_t* z = zip_open(QFile::encodeName(c).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        EXPECT_NE(z, nullptr);
        // libzip keeps a pointer to this object and reads through it only in zip_close, so it must
        // live until then.
        Blancuri b{zip_uint64_t(marime)};
        for (const auto& [p, date] : continut) {
            const bool mare = !blancuri.isEmpty() && p == blancuri;
            // The last argument 0 leaves the buffer with the caller. libzip does not copy it, so
            // continut must stay unchanged until zip_close.
            zip_source_t* s = mare ? zip_source_function(z, &Blancuri::sursa, &b)
                                   : zip_source_buffer(z, date.constData(), zip_uint64_t(date.size()), 0);
            const zip_int64_t i = zip_file_add(z, p.toUtf8().constData(), s, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            EXPECT_GE(i, 0) << p.toStdString();
            if (mare) zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_DEFLATE, 1);
        }
        // The sources are read, compressed and written here; until now they were only registered.
        EXPECT_EQ(zip_close(z), 0);
        return c;
    }

    // Reads and gives "" for cells, or the refusal's text; anything else thrown fails the test.
    template <typename F>
    static QString refuz(F&& citeste) {
        try {
            citeste();
            return {};
        } catch (const EroareFoaie& e) {
            // A refusal without text gets a placeholder, since an empty string would be taken for
            // a successful read.
            return e.descriere.isEmpty() ? QStringLiteral("<refuz fara text>") : e.descriere;
        }
    }
};

namespace {
quint32 la32(const QByteArray& b, qsizetype o) {
    quint32 v = 0;
    // Little-endian, so it starts from the highest byte: 01 02 00 00 gives 0x0201, or 513. The
    // quint8 cast stops a byte such as 0xFF from being sign-extended over the bits already
    // gathered. The caller must make sure that o + 3 is inside the array.
    for (int i = 3; i >= 0; --i) v = (v << 8) | quint8(b[o + i]);
    return v;
}
}  // namespace

TEST_F(FoaieFuzz, XlsCuLanturiSiNumaratoriCareNuSePotrivescEsteRefuzat) {
    const QByteArray baza = fixtura("formule.xls");  // 512-byte sectors, one FAT sector, workbook in the big sectors
    ASSERT_EQ(la32(baza, 0x2C), 1u);
    // The header fills the first 512 bytes and is not counted, so sector s starts at (s + 1) *
    // 512. All the offsets below rest on this.
    const qsizetype sectoare = baza.size() / 512 - 1;
    // the workbook's first sector, from the directory
    const qsizetype dir = (la32(baza, 0x30) + 1) * 512;
    quint32 startWorkbook = 0xFFFFFFFF;
    // Directory entries are 128 bytes long, so this looks at the four entries of the first
    // directory sector only.
    for (qsizetype o = dir; o < dir + 512; o += 128)
        if (QString::fromUtf16(reinterpret_cast<const char16_t*>(baza.constData() + o), 8) == "Workbook")
            startWorkbook = la32(baza, o + 0x74);
    // One FAT sector holds 512 / 4 = 128 entries, so a smaller number has its entry inside the
    // sector at fat. This also stops the test when no Workbook entry was found, as 0xFFFFFFFF
    // fails it.
    ASSERT_LT(startWorkbook, 128u);
    const qsizetype fat = (la32(baza, 0x4C) + 1) * 512;

    struct Caz {
        const char* nume;
        std::function<void(QByteArray&)> altereaza;
        const char* motiv;
    };
    // Each motiv is a piece of the refusal's text, so a case passes only when the file is refused
    // for the reason it was built for, not for some other damage.
    const QList<Caz> cazuri = {
        {"numar de sectoare FAT 0xFFFFFFFF", [](QByteArray& b) { mutatii::pune32(b, 0x2C, 0xFFFFFFFF); },
         "numarul sectoarelor FAT"},
        {"lant DIFAT spre sine cu numarul 0xFFFFFFFF",
         [&](QByteArray& b) {
             const quint32 s = quint32(sectoare - 1);
             mutatii::pune32(b, 0x2C, 0xFFFFFFFF);
             mutatii::pune32(b, 0x44, s);
             mutatii::pune32(b, 0x48, 0xFFFFFFFF);
             // The last four bytes of a DIFAT sector name the next one, so here the chain never
             // leaves sector s.
             mutatii::pune32(b, (s + 1) * 512 + 508, s);
         },
         "numarul sectoarelor"},
        {"lant DIFAT spre sine, numere plauzibile",
         [&](QByteArray& b) {
             // Adds 400 sectors so that the 300 FAT sectors claimed below fit in the file, and the
             // count alone gives no ground for refusal. s still means the last sector of the
             // original file, since sectoare was computed before.
             b.append(QByteArray(400 * 512, '\0'));
             const quint32 s = quint32(sectoare - 1);
             // 109 + 127 = 236 is less than 300, so a reader has to follow the link to the next
             // DIFAT sector and meets the loop.
             mutatii::pune32(b, 0x2C, 300);  // past the 109 + 127 sectors the header and one DIFAT sector list
             mutatii::pune32(b, 0x44, s);
             mutatii::pune32(b, 0x48, 5);
             mutatii::pune32(b, (s + 1) * 512 + 508, s);
         },
         "lant DIFAT circular"},
        {"lantul registrului spre sine",
         [&](QByteArray& b) { mutatii::pune32(b, fat + 4 * startWorkbook, startWorkbook); },
         "lant de sectoare circular"},
        {"lantul directorului spre sine",
         [&](QByteArray& b) {
             const quint32 d = la32(b, 0x30);
             mutatii::pune32(b, fat + 4 * d, d);
         },
         "lant de sectoare circular"},
        {"sector in afara fisierului", [&](QByteArray& b) { mutatii::pune32(b, fat + 4 * startWorkbook, 0x00FFFFFF); },
         "sectorul"},
        {"marime de sector", [](QByteArray& b) { b[0x1E] = 20; }, "marime de sector invalida"},
        {"trunchiat", [](QByteArray& b) { b.truncate(700); }, "trunchiat"},
    };
    for (const Caz& c : cazuri) {
        // QByteArray copies on write, so baza stays whole for the next cases and for the reads
        // after the loop.
        QByteArray b = baza;
        c.altereaza(b);
        const QString f = scrie("alterat.xls", b);
        QElapsedTimer t;
        t.start();
        const QString r = refuz([&] { citesteRegistru(f); });
        EXPECT_LT(t.elapsed(), 20000) << c.nume << ": a hang, not a slow read";
        EXPECT_TRUE(r.startsWith("Fisierul Excel este deteriorat sau nu poate fi citit: " + f))
            << c.nume << ": " << r.toStdString();
        EXPECT_TRUE(r.contains(QString::fromUtf8(c.motiv))) << c.nume << ": " << r.toStdString();
    }
    // the untouched file still reads, also with its last sector cut short as some writers leave it
    EXPECT_EQ(refuz([&] { citesteRegistru(scrie("bun.xls", baza)); }), QString());
    EXPECT_EQ(refuz([&] { citesteRegistru(scrie("scurt.xls", baza.chopped(100))); }), QString());
}

TEST_F(FoaieFuzz, UnRegistruPeCareFreexlCadeEsteRefuzat) {
    // deteriorat.xls: formule.xls with a few bytes of its workbook records changed; freexl, called in the
    // program's own process, ends it with a segmentation fault on this file
    const QString f = scrie("deteriorat.xls", fixtura("deteriorat.xls"));
    const QString r = refuz([&] { citesteRegistru(f); });
    EXPECT_TRUE(r.startsWith("Fisierul Excel este deteriorat sau nu poate fi citit: " + f)) << r.toStdString();
    EXPECT_TRUE(r.contains("cititorul s-a oprit")) << r.toStdString();
    // the program goes on reading
    EXPECT_EQ(refuz([&] { citesteRegistru(scrie("bun.xls", fixtura("formule.xls"))); }), QString());
}

TEST_F(FoaieFuzz, XlsAlteratLaIntamplare) {
    const QList<QByteArray> mostre = {fixtura("proba.xls"), fixtura("formule.xls")};
    const long inainte = mutatii::varfMemorieMb();
    int citite = 0, refuzate = 0;
    // every other copy keeps the compound document whole and alters the records of formule.xls's workbook
    // (sectors 2 to 17, 7787 bytes), so freexl itself gets damaged records
    const qsizetype inceputFlux = 3 * 512, lungimeFlux = 7787;
    // The fixed seed gives the same numbers on every run, so a failing copy can be made again.
    std::mt19937 g(1305);
    const int n = mutatii::ruleaza(mostre, 1301, 600, 1000, [&](const QByteArray& copie, int i) {
        QByteArray b = copie;
        if (i % 2 == 1) {
            b = mostre[1];
            QByteArray flux = mutatii::mutatie(b.mid(inceputFlux, lungimeFlux), g);
            // A mutation may change the length. Cutting or padding back to 7787 keeps everything
            // after the stream at its old offset, so the sector chains still hold.
            flux.resize(lungimeFlux, '\0');
            b.replace(inceputFlux, lungimeFlux, flux);
        }
        const QString f = scrie("fuzz.xls", b);
        const QString r = refuz([&] { citesteRegistru(f); });
        if (r.isEmpty()) {
            ++citite;
        } else {
            ++refuzate;
            EXPECT_TRUE(r.contains(f)) << "copia " << i << ": " << r.toStdString();
        }
    });
    // Guards the test itself: if no copy were refused, the alterations would hardly be reaching
    // the readers.
    EXPECT_GT(refuzate, 0);
    EXPECT_LT(mutatii::varfMemorieMb() - inainte, 512);
    RecordProperty("copii", n);
    RecordProperty("citite", citite);
}

TEST_F(FoaieFuzz, XlsxBombeDtdSiAdreseInAfaraFoii) {
    const QList<QPair<QString, QByteArray>> baza = parti(scrie("baza.xlsx", fixtura("proba.xlsx")));
    QString foaie;
    for (const auto& [p, d] : baza)
        if (p == "xl/worksheets/sheet1.xml") foaie = p;  // the first worksheet
    ASSERT_FALSE(foaie.isEmpty());
    auto cuFoaia = [&](const QByteArray& xml) {
        // Works on a copy, so each case changes the worksheet alone and the other parts stay as in
        // the sample.
        auto p = baza;
        for (auto& [n, d] : p)
            if (n == foaie) d = xml;
        return p;
    };
    auto foaieCu = [](const QByteArray& randuri) {
        return R"(<?xml version="1.0"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)" +
               randuri + "</sheetData></worksheet>";
    };
    // Each level repeats the one before ten times, so lol4 is 1000 times "lol", only 3000
    // characters. The refusal expected is for the DTD itself, not for the size of the expanded
    // text.
    const QByteArray raseteMiliard =
        R"(<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol"><!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">)"
        R"(<!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;"><!ENTITY lol4 "&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;&lol3;">]>)"
        R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1" t="inlineStr"><is><t>&lol4;</t></is></c></row></sheetData></worksheet>)";
    const QByteArray adanc = foaieCu(R"(<row r="1"><c r="A1" t="inlineStr"><is>)" + QByteArray("<x>").repeated(100000) +
                                     QByteArray("</x>").repeated(100000) + "<t>adanc</t></is></c></row>");
    QByteArray coloane;
    // The cells carry no r attribute, so only their order gives the column. The 16385th falls one
    // past XFD, the last column, 16384.
    for (int i = 0; i < 16385; ++i) coloane += "<c><v>1</v></c>";

    struct Caz {
        const char* nume;
        QList<QPair<QString, QByteArray>> continut;
        const char* motiv;    // "" for a file that reads
        qint64 blancuri = 0;  // the worksheet is this many blanks
    };
    const QList<Caz> cazuri = {
        {"bomba de compresie", baza, "depaseste 100 MB", intern::marimeMaximaParte + 1},
        {"entitati", cuFoaia(raseteMiliard), "DTD"},
        {"imbricare adanca", cuFoaia(adanc), ""},
        {"rand dincolo de foaie", cuFoaia(foaieCu(R"(<row r="1048577"><c><v>1</v></c></row>)")), "rand invalid"},
        {"rand urias", cuFoaia(foaieCu(R"(<row r="99999999999"><c><v>1</v></c></row>)")), "rand invalid"},
        {"coloane dincolo de foaie", cuFoaia(foaieCu("<row r=\"1\">" + coloane + "</row>")), "celula in afara foii"},
        {"ultimul rand si ultima coloana", cuFoaia(foaieCu(R"(<row r="1048576"><c r="XFD1048576"><v>1</v></c></row>)")),
         ""},
    };
    for (const Caz& c : cazuri) {
        // The sheet's name is passed only when blancuri is not zero; an empty name makes scrieZip
        // write all parts as given.
        const QString f = scrieZip("caz.xlsx", c.continut, c.blancuri ? foaie : QString(), c.blancuri);
        QElapsedTimer t;
        t.start();
        const QString r = refuz([&] { citesteRegistru(f); });
        EXPECT_LT(t.elapsed(), 20000) << c.nume << ": a hang, not a slow read";
        if (*c.motiv == '\0') {
            EXPECT_EQ(r, QString()) << c.nume;
        } else {
            EXPECT_TRUE(r.contains(f) && r.contains(QString::fromUtf8(c.motiv))) << c.nume << ": " << r.toStdString();
        }
    }

    // an entry whose declared size is smaller than what it inflates to
    const QString mincinos =
        scrieZip("mincinos.xlsx",
                 cuFoaia(foaieCu(QByteArray(R"(<row r="1"><c r="A1"><v>1</v></c></row>)")) + QByteArray(1 << 20, ' ')));
    QFile z(mincinos);
    ASSERT_TRUE(z.open(QIODevice::ReadWrite));
    QByteArray b = z.readAll();
    const QByteArray numeFoaie = foaie.toUtf8();
    // The name occurs in the local header and again in the central directory. It follows 30 fixed
    // bytes in the first and 46 in the second, so the signature at that distance tells which one
    // was found and where its size field lies.
    for (qsizetype o = b.indexOf(numeFoaie); o >= 0; o = b.indexOf(numeFoaie, o + 1)) {
        if (b.mid(o - 30, 4) == "PK\x03\x04") mutatii::pune32(b, o - 30 + 22, 1000);  // local header
        if (b.mid(o - 46, 4) == "PK\x01\x02") mutatii::pune32(b, o - 46 + 24, 1000);  // central directory
    }
    // The patches keep the length, so writing from the start replaces the whole file and leaves no
    // old bytes at the end.
    z.seek(0);
    z.write(b);
    z.close();
    const QString r = refuz([&] { citesteRegistru(mincinos); });
    EXPECT_TRUE(r.startsWith("Fisierul Excel este deteriorat sau nu poate fi citit: " + mincinos)) << r.toStdString();
}

TEST_F(FoaieFuzz, XlsxAlteratLaIntamplare) {
    const QList<QByteArray> zipuri = {fixtura("proba.xlsx"), fixtura("formule.xlsx")};
    const auto p1 = parti(scrie("p1.xlsx", zipuri[0])), p2 = parti(scrie("p2.xlsx", zipuri[1]));
    const long inainte = mutatii::varfMemorieMb();
    std::mt19937 g(1302);
    const int n = mutatii::ruleaza(zipuri, 1303, 800, 1000, [&](const QByteArray& b, int i) {
        // every other copy keeps the zip whole and alters one of its parts, so the XML readers get the bytes
        QString f;
        if (i % 2 == 0) {
            f = scrie("fuzz.xlsx", b);
        } else {
            // Copies 0, 1, 2, 3 are in turn the altered zip, a part of p1, the altered zip and a
            // part of p2. p is a copy, so alterations do not pile up from one round to the next.
            auto p = (i % 4 == 1) ? p1 : p2;
            auto& [nume, date] = p[g() % p.size()];
            date = mutatii::mutatie(date, g);
            // Packing again gives the altered part a matching checksum and sizes, so the zip layer
            // has no reason to refuse it.
            f = scrieZip("fuzz.xlsx", p);
        }
        const QString r = refuz([&] { citesteRegistru(f); });
        // Both outcomes are accepted here, as a mutation may leave the workbook readable.
        if (!r.isEmpty()) {
            EXPECT_TRUE(r.contains(f)) << "copia " << i << ": " << r.toStdString();
        }
    });
    RecordProperty("copii", n);
    EXPECT_LT(mutatii::varfMemorieMb() - inainte, 512);
}

TEST_F(FoaieFuzz, CsvLimiteSiAlterari) {
    // a row past the last column, a value past the last row; a last empty line after the last row is no row
    QByteArray late = QByteArray(intern::coloanaMaxima, ',') + "x\n";
    QString r = refuz([&] { citesteCsv(scrie("late.csv", late), ","); });
    EXPECT_TRUE(r.contains("mai mult de 16384 coloane")) << r.toStdString();
    EXPECT_EQ(refuz([&] { citesteCsv(scrie("late.csv", QByteArray(intern::coloanaMaxima - 1, ',') + "x\n"), ","); }),
              QString());
    QByteArray lungi = QByteArray(intern::randMaxim, '\n');
    EXPECT_EQ(refuz([&] { citesteCsv(scrie("lung.csv", "a" + lungi), ","); }), QString());
    // randMaxim line ends put the x on row randMaxim + 1; in the read above, only an empty line
    // stood there.
    r = refuz([&] { citesteCsv(scrie("lung.csv", lungi + "x"), ","); });
    EXPECT_TRUE(r.contains("mai mult de 1048576 randuri")) << r.toStdString();

    // Among the samples are quoted separators and line breaks, doubled quotes, a quote never
    // closed and bytes that are not valid UTF-8.
    const QList<QByteArray> mostre = {
        "Denumire,CIF,Adresa\n\"Alfa, SRL\",RO123,\"Str. \"\"Mare\"\"\r\nnr. 1\"\nBeta,456,\n",
        "\xEF\xBB\xBFNume;Oras\nȘtefan;Iași\n", "\xFF\xFEN\0u\0m\0e\0\n\0", "a\tb\tc\r\n1\t2\t3\r\n\"deschis",
        QByteArray("\xE2\x82\xAC\xC8\x98\x80\xFF,,,\"\"\"\n")};
    const int n = mutatii::ruleaza(mostre, 1304, 3000, 1000, [&](const QByteArray& b, int i) {
        const QString f = scrie("fuzz.csv", b);
        // The quote character is also tried as separator, where the two roles clash.
        for (const char* sep : {",", ";", "\t", "\""}) {
            const QString e = refuz([&] {
                const Foaie foaie = citesteCsv(f, QString::fromUtf8(sep));
                EXPECT_LE(foaie.ultimulRand(), intern::randMaxim);
            });
            // Stricter than for the workbooks: an altered text must always read, so any refusal
            // fails the test.
            EXPECT_TRUE(e.isEmpty()) << "copia " << i << ": " << e.toStdString();
        }
    });
    RecordProperty("copii", n);
}

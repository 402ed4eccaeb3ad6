/*
 * Drives report templates from opening to finished output and checks the text, page count, pixels
 * and laid-out lines that come out, or the error raised. The fixture puts a fresh sample template
 * in the test folder; many tests open it, set parameters, export a PDF and read its text back,
 * while others build a small template from XML in memory and may inspect the laid-out texts
 * directly. The reading limit is a setting that outlives a report, so the tests that change it set
 * it back to empty at their end. The last two tests exercise the template reader without the
 * fixture, with broken and randomly mutated templates.
 */
#include <QBuffer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPdfWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/tabelsetari.h"
#include "printing/limitacitire.h"
#include "printing/modRapoarte.h"
#include "printing/motorraport.h"
#include "printing/tests/ajutor.h"

using namespace tiparire;

// Every test starts from its own copy of the sample template, which lets some of them rewrite the
// file in place without affecting the next one.
class Motor : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        QDir(folder()).mkpath(QStringLiteral("rpt"));
        // QFile::copy refuses to overwrite, so a copy left by an earlier test has to go first or
        // the assertion below would fail.
        QFile::remove(cale("rpt/rpt_Proba.dat"));
        ASSERT_TRUE(QFile::copy(sursaTest("sablon_proba.dat"), cale("rpt/rpt_Proba.dat")));
    }
    // The path uses a backslash and a lower-case name while the file on disk is rpt_Proba.dat, so
    // each test that opens the sample also depends on the lookup accepting both.
    Raport proba() { return modRapoarte::deschideSablon(QStringLiteral("rpt\\rpt_proba.dat")); }
    // Exports into the test folder and returns the text read back from the PDF. With the default
    // name a second call replaces the first file, and the tests that count pages afterwards open
    // that same iesire.pdf.
    QString pdf(const Raport& r, const QString& nume = QStringLiteral("iesire.pdf")) {
        const QString f = cale(nume);
        r.exportaPdf(f);
        return textPdf(f);
    }
};

TEST_F(Motor, ParametriCampuriFormuleSiImagineInPdf) {
    QImage img(40, 40, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    // QImage::save opens a closed buffer for writing by itself, so the PNG bytes land in the array
    // without an explicit open.
    QBuffer b(&png);
    img.save(&b, "PNG");
    const int id = firmaTest(QStringLiteral("Firma Proba SRL"), QString(), 2500, png);
    Raport r = proba();
    ASSERT_EQ(r.numarParametri(), 7);
    EXPECT_EQ(r.numeParametru(0), "{?idfurnizor}");
    EXPECT_TRUE(
        r.seteazaParametru(QStringLiteral("{?idfurnizor}"), QStringLiteral("%1").arg(id)));  // text that converts
    EXPECT_FALSE(r.seteazaParametru(QStringLiteral("{?IdFurnizor}"), id));                   // letter case counts
    const QString t = pdf(r);
    EXPECT_TRUE(t.contains("Titlu implicit")) << t.toStdString();  // the template's value kept
    EXPECT_TRUE(t.contains("Furnizor: Firma Proba SRL"));
    EXPECT_TRUE(t.contains("Capital social: 2500"));
    EXPECT_FALSE(t.contains("Telefon:"));  // an empty optional line disappears
    EXPECT_TRUE(t.contains("Platitor de TVA"));
    EXPECT_TRUE(t.contains("Data: 31/01/2024"));
    EXPECT_TRUE(t.contains("Rand 3"));
    EXPECT_TRUE(t.contains("0.375"));  // 3/8 with {?nrZecimale} decimals
    EXPECT_FALSE(t.contains("Rand 4"));
    // the picture is drawn from the blob column
    QProcess p;
    p.start("pdfimages", {"-list", cale("iesire.pdf")});
    p.waitForFinished();
    // The listing starts with two heading lines, followed by one line for each image, so three
    // non-empty lines mean at least one picture was drawn.
    EXPECT_GE(QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts).size(), 3);

    // cleared and set again: a cleared field without a value prints nothing
    r.stergeValoare(1);
    r.adaugaValoare(5, QDate(2025, 12, 24));
    r.seteazaParametru(QStringLiteral("{?TVA}"), false);
    const QString t2 = pdf(r);
    EXPECT_FALSE(t2.contains("Titlu implicit"));
    EXPECT_TRUE(t2.contains("Data: 24/12/2025"));
    EXPECT_FALSE(t2.contains("Platitor de TVA"));  // visibility over a parameter
}

// A condition shows its object by parameters and fields, negated, compared, all of them joined by "&" or any
// by "|"; a detail row's condition is asked of every row with that row's values.
TEST_F(Motor, ConditiileDeVizibilitateSeEvalueazaPeFiecareRand) {
    // The condition is pasted unchanged into an XML attribute, which is why "&" and "<>" are
    // written as entities in the table.
    struct Caz {
        const char* conditie;
        bool vizibil;
    };
    // With a = x, n = 0, tip = 2 and serie = AB, a bare name holds when it has a value other than
    // zero: {?n} and the unset {?gol} are both false. So "{?n} | {Doc.tip}=2" shows its text
    // through the second side, while "{?a}=x & {doc.TIP}=3" hides it because 2 is not 3. Field
    // names match in either letter case.
    const Caz cazuri[] = {{"{?a}", true},
                          {"!{?a}", false},
                          {"{?a}=x", true},
                          {"{?a}&lt;&gt;x", false},
                          {"{?n}", false},
                          {"{?n} | {Doc.tip}=2", true},
                          {"{?a}=x &amp; {doc.TIP}=3", false},
                          {"!{?n} &amp; {Doc.serie}=AB", true},
                          {"{?a}=y | {Doc.tip}&lt;&gt;2", false},
                          {"{?gol}", false},
                          {"!{?gol} &amp; {?a}", true}};
    // The sources select constants from rdb$database, the Firebird system table with a single row,
    // so the test needs no data of its own. The second source yields the three detail rows 1, 2
    // and 3.
    QByteArray xml =
        "<raport nume='conditii'><parametru nume='{?a}' tip='text' implicit='x'/>"
        "<parametru nume='{?n}' tip='intreg' implicit='0'/><parametru nume='{?gol}' tip='text'/>"
        "<sursa nume='Doc' sql=\"select 2 as tip, cast('AB' as varchar(5)) as serie from rdb$database\"/>"
        "<sursa nume='randuri' sql=\"select 1 as k from rdb$database union all select 2 from rdb$database "
        "union all select 3 from rdb$database\"/><sectiune nume='s' tip='antetRaport' inaltime='60'>";
    int i = 0;
    for (const Caz& c : cazuri) {
        // Eleven cases, 5 mm each, take 55 mm of the 60 mm section, so none falls outside it. The
        // dot after the number keeps "Caz1." from being found inside "Caz10.".
        xml += QStringLiteral(
                   "<text nume='T%1' x='0' y='%2' latime='80' inaltime='5' vizibil='%3'><lit>Caz%1."
                   "</lit></text>")
                   .arg(i)
                   .arg(i * 5)
                   .arg(QLatin1String(c.conditie))
                   .toUtf8();
        ++i;
    }
    xml +=
        "</sectiune><sectiune nume='d' tip='detaliu' inaltime='5' sursa='randuri'>"
        "<text nume='R' x='0' y='0' latime='80' inaltime='5' vizibil='{randuri.k}&lt;&gt;2'><lit>Rand</lit>"
        "<camp nume='k'/></text></sectiune></raport>";
    const Raport r(citesteSablonDinText(xml, QStringLiteral("conditii.dat")));
    const QString t = pdf(r);
    i = 0;
    for (const Caz& c : cazuri) {
        EXPECT_EQ(t.contains(QStringLiteral("Caz%1.").arg(i)), c.vizibil) << c.conditie << t.toStdString();
        ++i;
    }
    // The row's condition is {randuri.k}<>2, so rows 1 and 3 print and row 2 does not. A condition
    // evaluated once for the whole section would show or hide all three alike.
    EXPECT_TRUE(t.contains("Rand1")) << t.toStdString();
    EXPECT_FALSE(t.contains("Rand2"));
    EXPECT_TRUE(t.contains("Rand3"));
}

TEST_F(Motor, ValoriCeNuSeConvertescSuntRefuzate) {
    Raport r = proba();
    // One bad value for each kind of parameter: text that is not a whole number, a number outside
    // the accepted range, a day that does not exist in February, and a word that is neither true
    // nor false. The error has to come when the value is set, before anything is drawn.
    const struct {
        const char* camp;
        QVariant v;
    } cazuri[] = {{"{?idfurnizor}", "12a"}, {"{?nrZecimale}", 70000}, {"{?data}", "31.02.2024"}, {"{?TVA}", "poate"}};
    for (const auto& c : cazuri) EXPECT_THROW(r.seteazaParametru(QString::fromLatin1(c.camp), c.v), Eroare) << c.camp;
    // The sample has seven parameters, so position 99 is past the end and must be refused.
    EXPECT_THROW(r.adaugaValoare(99, 1), Eroare);
}

TEST_F(Motor, DetaliulSePaginheazaCuAntetSiSubsolPeFiecarePagina) {
    const int id = firmaTest(QStringLiteral("Firma"), QStringLiteral("0722"), 0);
    Raport r = proba();
    r.seteazaParametru(QStringLiteral("{?idfurnizor}"), id);
    // {?nr} sets how many detail rows the sample's source returns, here enough to need at least
    // three pages.
    r.seteazaParametru(QStringLiteral("{?nr}"), 120);
    const QString t = pdf(r);
    const int pagini = paginiPdf(cale("iesire.pdf"));
    EXPECT_GE(pagini, 3);
    // Equal counts mean the header and the footer appear once on each page, the last one included.
    // The page number in the footer must also reach the total.
    EXPECT_EQ(t.count("Antet de pagina"), pagini);
    EXPECT_EQ(t.count(QRegularExpression("Pagina \\d+")), pagini);
    EXPECT_TRUE(t.contains(QStringLiteral("Pagina %1").arg(pagini)));
    EXPECT_TRUE(t.contains("Telefon: 0722"));
    // The word boundary matters: without it "Rand 1" would be found in "Rand 10" and a lost row
    // would go unnoticed.
    for (int i = 1; i <= 120; ++i)
        EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("Rand %1\\b").arg(i)))) << i;
    // no row is drawn over the page footer: every page's last line is its footer
    for (const auto& pagina : t.split('\f', Qt::SkipEmptyParts)) {
        const auto linii = pagina.trimmed().split('\n');
        EXPECT_TRUE(linii.last().trimmed().startsWith("Pagina")) << linii.last().toStdString();
    }
}

TEST_F(Motor, ZeceMiiDeRanduriSePaginheazaPanaLaCapat) {
    Raport r = proba();
    r.seteazaParametru(QStringLiteral("{?nr}"), 10000);
    const QString t = pdf(r);
    const int pagini = paginiPdf(cale("iesire.pdf"));
    // The bound is only a floor: 10000 rows on more than 200 pages means fewer than 50 rows a
    // page. The checks that follow carry the real proof, since the last row, the last page number
    // and a header on every page must all be there.
    EXPECT_GT(pagini, 200);
    EXPECT_TRUE(t.contains(QStringLiteral("Pagina %1").arg(pagini)));
    EXPECT_TRUE(t.contains(QRegularExpression("Rand 10000\\b")));
    EXPECT_EQ(t.count("Antet de pagina"), pagini);
}

TEST_F(Motor, LinieAscunsaTextRescrisSiFormula) {
    const int id = firmaTest(QStringLiteral("Firma"), QString(), 100);
    // Exports the report, renders its first page in gray at 50 dots per inch and counts the dark
    // pixels in a narrow band where the line should lie. A ruled line leaves no trace in extracted
    // text, so it has to be looked for in the picture. The single-file option gives the image a
    // name without a page number, which the load below relies on.
    auto pixeliNegriPeLinie = [&](Raport& r) {
        r.exportaPdf(cale("linie.pdf"));
        QProcess p;
        p.start("pdftoppm",
                {"-gray", "-r", "50", "-f", "1", "-l", "1", "-singlefile", cale("linie.pdf"), cale("linie")});
        p.waitForFinished();
        QImage img(cale("linie.pgm"));
        // the line lies 1 cm (margin) + 40 mm (report header) + 8 mm down
        const int y = int((10 + 40 + 8) / 25.4 * 50);
        int negri = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int x = 0; x < img.width(); ++x) negri += qGray(img.pixel(x, y + dy)) < 128;
        return negri;
    };
    Raport r = proba();
    r.seteazaParametru(QStringLiteral("{?idfurnizor}"), id);
    EXPECT_GT(pixeliNegriPeLinie(r), 200);
    r.seteazaSuprimat(QStringLiteral("PHa"), QStringLiteral("Line24"), true);
    EXPECT_LT(pixeliNegriPeLinie(r), 20);
    // An object is found by its section together with its name. An unknown name, or a known name
    // asked for in another section, is an error and not a silent no-op.
    EXPECT_THROW(r.seteazaSuprimat(QStringLiteral("PHa"), QStringLiteral("Line25"), true), Eroare);
    EXPECT_THROW(r.seteazaSuprimat(QStringLiteral("PHb"), QStringLiteral("Line24"), true), Eroare);

    ObiectText t = r.obiectText(QStringLiteral("RHa"), QStringLiteral("Text2"));
    EXPECT_EQ(t.text(), "Furnizor: {firma.denumire}");
    EXPECT_EQ(t.numarElemente(), 1);
    // Replacing the text also drops the fields that were embedded in it, so the count falls from 1
    // to 0 and the new text is a plain literal.
    t.seteazaText(QStringLiteral("Emitent: "));
    EXPECT_EQ(t.numarElemente(), 0);
    // Positions count the characters of text() as it stands at that moment, field names and braces
    // included. 9 is the end of "Emitent: ". After {firma.denumire}, 16 characters long, goes in
    // at 0, position 20 falls 4 letters into the literal, between "Emit" and "ent: ".
    t.adaugaElement(QStringLiteral("{?titlu}"), 9);
    t.adaugaElement(QStringLiteral("{firma.denumire}"), 0);
    t.adaugaElement(QStringLiteral("{?data}"), 20);  // inside the literal: splits it
    EXPECT_EQ(t.text(), "{firma.denumire}Emit{?data}ent: {?titlu}");
    EXPECT_EQ(t.numarElemente(), 3);
    // Elements are numbered from 1 in the order they are printed, not in the order they were
    // added, so 2 is the date and 4 is past the end.
    t.element(2).seteazaFormatData("yyyy", "-", "MM", "-", "dd");
    EXPECT_THROW(t.element(4), Eroare);
    // The new text replaces the formula's label, while the amount is still printed after it, as
    // "Capital: 100" shows further down.
    r.seteazaFormula(QStringLiteral("@capital"), QStringLiteral("Capital: "));
    EXPECT_THROW(r.seteazaFormula(QStringLiteral("@nimic"), QStringLiteral("x")), Eroare);
    // The object obtained earlier acts on the report itself: edits made through it appear in this
    // export without being handed back.
    const QString text = pdf(r);
    EXPECT_TRUE(text.contains("FirmaEmit2024-01-31ent: Titlu implicit")) << text.toStdString();
    EXPECT_TRUE(text.contains("Capital: 100"));
}

// A number its box would break prints whole at a smaller size, the largest that holds it, down to two thirds of its
// template's; what fits keeps its size, a word that is no number breaks as before, a number too long even at two
// thirds is laid out at that size. The drawing takes the same sizes, for the texts whose lines the layout keeps as for
// those it shapes again (past the first thousand).
TEST_F(Motor, NumarulCeNuIncapeSeTiparesteIntregMaiMic) {
    // The first source gives three magnitudes to put in fixed boxes: one that fits, one of 17
    // characters that fits only when shrunk, and one of 24 characters that stays too long even at
    // the smallest scale. The second repeats the 17-character number over 1100 detail rows in a
    // box that is narrower still.
    const QByteArray xml =
        "<raport nume='numere'>"
        "<sursa nume='v' sql='select -9999999999999.99 as mare, 1234567.89 as mic, 1e20 as urias from rdb$database'/>"
        "<sursa nume='s' sql='select first 1100 -9999999999999.99 as suma from rdb$fields a cross join rdb$fields b'/>"
        "<sectiune nume='A' tip='antetRaport' inaltime='60'>"
        "<text nume='Mare' x='0' y='0' latime='26.3' inaltime='5' aliniere='dreapta'>"
        "<camp sursa='v' nume='mare' marime='8' bold='1' format='zecimale' zecimale='2'/></text>"
        "<text nume='Mic' x='0' y='10' latime='26.3' inaltime='5' aliniere='dreapta'>"
        "<camp sursa='v' nume='mic' marime='8' bold='1' format='zecimale' zecimale='2'/></text>"
        "<text nume='Cuvant' x='0' y='20' latime='20' inaltime='5'><lit marime='8'>Supercalifragilistic</lit></text>"
        "<text nume='Eticheta' x='0' y='30' latime='40' inaltime='5'><lit marime='8' bold='1'>Total de plata: </lit>"
        "<camp sursa='v' nume='mare' marime='8' bold='1' format='zecimale' zecimale='2'/></text>"
        "<text nume='Urias' x='0' y='45' latime='26.3' inaltime='5' aliniere='dreapta'>"
        "<camp sursa='v' nume='urias' marime='8' bold='1' format='zecimale' zecimale='2'/></text>"
        "</sectiune><sectiune nume='D' tip='detaliu' inaltime='5' sursa='s'>"
        "<text nume='Rand' x='100' y='0' latime='24' inaltime='5' aliniere='dreapta'>"
        "<camp nume='suma' marime='8' format='zecimale' zecimale='2'/></text></sectiune></raport>";
    Raport r(citesteSablonDinText(xml, QStringLiteral("rpt/rpt_numere.dat")));
    QMap<QString, TextPlasat> texte;
    int randuri = 0;
    for (const TextPlasat& t : r.textePlasate()) {
        // Whatever the scale, and even for broken text, a line may not be wider than its box. The
        // 0.01 allows for rounding in the width sums.
        for (const double w : t.latimi) EXPECT_LE(w, t.caseta.width() + 0.01) << t.obiect.toStdString();
        // The header texts occur once and are looked up by name later. The detail text repeats
        // under a single name, so its occurrences are checked here and counted instead of stored.
        if (t.obiect != QLatin1String("Rand")) {
            texte.insert(t.obiect, t);
            continue;
        }
        ++randuri;
        EXPECT_EQ(t.linii, QStringList{"-9999999999999.99"});
        EXPECT_LT(t.scara, 1);
    }
    EXPECT_EQ(randuri, 1100);
    const auto linii = [&](const char* o) { return texte.value(QString::fromLatin1(o)).linii; };
    const auto scara = [&](const char* o) { return texte.value(QString::fromLatin1(o)).scara; };
    EXPECT_EQ(linii("Mare"), QStringList{"-9999999999999.99"});
    EXPECT_LT(scara("Mare"), 1);
    EXPECT_GE(scara("Mare"), scaraMinimaNumar);
    EXPECT_EQ(linii("Mic"), QStringList{"1234567.89"});
    EXPECT_EQ(scara("Mic"), 1);
    EXPECT_GT(linii("Cuvant").size(), 1);
    EXPECT_EQ(scara("Cuvant"), 1);
    // The label and the number do not fit side by side in 40 mm, but the number fits a line alone.
    // It therefore moves whole to the second line at full size, because breaking between words
    // comes before shrinking.
    EXPECT_EQ(linii("Eticheta"), (QStringList{"Total de plata: ", "-9999999999999.99"}));
    EXPECT_EQ(scara("Eticheta"), 1);
    // When the scale is already at its floor the number does break. The size stops there instead
    // of shrinking until the text is unreadable.
    EXPECT_GT(linii("Urias").size(), 1);
    EXPECT_FLOAT_EQ(scara("Urias"), scaraMinimaNumar);
    // drawn as laid out: every number on one line, whether its lines were kept or shaped again
    const QString t = pdf(r);
    // The look-around demands white space or an edge of the text on both sides, so a number cut
    // over two lines does not count. The expected total is the 1100 detail rows plus the Mare and
    // Eticheta texts, 1102.
    static const QRegularExpression intreg(QStringLiteral("(?<!\\S)-9999999999999\\.99(?!\\S)"));
    EXPECT_EQ(t.count(intreg), 1100 + 2) << t.left(3000).toStdString();
    // A lone "99.99" would be the tail of a number that was broken while drawing.
    EXPECT_FALSE(t.contains(QRegularExpression(QStringLiteral("(?<!\\S)99\\.99(?!\\S)"))));
}

// A grown text that the page does not hold breaks between its lines: the report's header keeps the first lines with
// it, every line is printed once, in order, and the report's footer ("Casier,") stands with the text's last lines,
// never alone on a page of its own. Checked on the laid-out pages.
TEST_F(Motor, TextulLungSeRupeIntrePaginiSiSubsolulRamaneCuUltimeleRanduri) {
    struct Caz {
        int antet;    // mm of the report's header
        int randuri;  // lines of the text
    };
    // a text longer than two pages; one that just fills the page after the header; one whose footer does not fit
    for (const Caz& c : {Caz{230, 120}, Caz{60, 49}, Caz{100, 38}, Caz{0, 5}}) {
        QStringList linii;
        // Numbers are padded to three digits and no two lines are alike, so comparing the lists
        // later reveals a lost, repeated or misplaced line.
        for (int i = 1; i <= c.randuri; ++i) linii << QStringLiteral("factura seria A nr %1").arg(i, 3, 10, QChar('0'));
        const QByteArray xml =
            "<raport nume='rpt_lung'><pagina hartie='A4' sus='567' jos='567' stanga='567' dreapta='567'/>"
            "<sectiune nume='RH' tip='antetRaport' inaltime='" +
            QByteArray::number(c.antet) +
            "'><text nume='Antet' x='0' y='0' latime='100' inaltime='5'><lit marime='10'>Chitanta</lit></text>"
            "</sectiune><sectiune nume='De' tip='detaliu' inaltime='6'>"
            "<text nume='Reprezentand' x='0' y='0' latime='190' inaltime='5'><lit marime='10' bold='1'>Reprezentand: "
            "</lit><lit marime='10'>" +
            linii.join(QStringLiteral("&#10;")).toUtf8() +
            "</lit></text></sectiune><sectiune nume='RF' tip='subsolRaport' inaltime='12'>"
            "<text nume='Casier' x='120' y='2' latime='70' inaltime='5'><lit marime='10'>Casier, </lit></text>"
            "</sectiune></raport>";
        Raport r(citesteSablonDinText(xml, QStringLiteral("rpt/rpt_lung.dat")));
        // The message reads the first entry of the list, which is possible because it is evaluated
        // only when the check fails, that is when the list is not empty.
        EXPECT_TRUE(r.neplasate().isEmpty()) << c.antet << ": " << r.neplasate().first().descriere().toStdString();
        QStringList tiparite;
        QMap<int, int> randuriPePagina;
        int paginaCasier = 0, paginaAntet = 0;
        for (const TextPlasat& t : r.textePlasate()) {
            if (t.obiect == QLatin1String("Casier")) paginaCasier = t.pagina;
            if (t.obiect == QLatin1String("Antet")) paginaAntet = t.pagina;
            if (t.obiect != QLatin1String("Reprezentand")) continue;
            for (QString l : t.linii) {
                // The bold label shares its line with the first line of the text, so it is cut off
                // before comparing. A line that held nothing but the label is then empty and is
                // skipped.
                l = l.trimmed().remove(QStringLiteral("Reprezentand: "));
                if (l.isEmpty()) continue;
                tiparite << l;
                ++randuriPePagina[t.pagina];
            }
        }
        // One comparison covers loss, repetition and order over all pages, since the pieces of the
        // text were collected in the order they were laid out.
        EXPECT_EQ(tiparite, linii) << c.antet;
        // value() returns 0 for a page that holds no line of the text, so a header or footer
        // standing alone fails here instead of passing unseen.
        EXPECT_GE(randuriPePagina.value(paginaAntet), 2) << c.antet << ": the header alone on its page";
        EXPECT_GE(randuriPePagina.value(paginaCasier), 2) << c.antet << ": the footer alone on its page";
        // No page may carry a single stray line of the text either, wherever the breaks fall.
        for (auto it = randuriPePagina.cbegin(); it != randuriPePagina.cend(); ++it)
            EXPECT_GE(it.value(), 2) << c.antet << ": page " << it.key();
    }
}

TEST_F(Motor, SubraportDeDouaOriPePagina) {
    const int a = firmaTest(QStringLiteral("Alfa SRL"), {}, 0), b = firmaTest(QStringLiteral("Beta SA"), {}, 0);
    Raport r = proba();
    EXPECT_EQ(r.subrapoarte(), QStringList({"sub1", "sub2"}));
    // Each placement in the template has a name and parameter values of its own, even though both
    // print the same layout. The values are set through the returned reports and still reach the
    // parent's export, so these are not detached copies.
    Raport s1 = r.subraport(QStringLiteral("sub1"));
    Raport s2 = r.subraport(QStringLiteral("sub2"));
    s1.seteazaParametru(QStringLiteral("{?eticheta}"), QStringLiteral("Original"));
    s1.seteazaParametru(QStringLiteral("{?id}"), a);
    s2.seteazaParametru(QStringLiteral("{?eticheta}"), QStringLiteral("Duplicat"));
    s2.seteazaParametru(QStringLiteral("{?id}"), b);
    EXPECT_THROW(r.subraport(QStringLiteral("sub3")), Eroare);
    const QString t = pdf(r);
    // The pattern allows just spaces between the two names, so both copies must stand side by side
    // on the same line, each with its own label and company.
    EXPECT_TRUE(t.contains(QRegularExpression("Original / Alfa SRL +Duplicat / Beta SA"))) << t.toStdString();
}

// A template opened again is not parsed again, yet each opening is a report of its own, and a file
// rewritten in place (the same size, at once) is read anew.
TEST_F(Motor, SablonulRedeschisEsteAlLuiSiCititDinNouCandFisierulSeSchimba) {
    const QString furnizor = QStringLiteral("Furnizor: {firma.denumire}");
    // The first report is changed in four ways: a text, a hidden line, a formula and a subreport's
    // parameter. The second opening must show the template untouched for the text, the hidden line
    // and the subreport.
    Raport r1 = proba();
    r1.obiectText(QStringLiteral("RHa"), QStringLiteral("Text2")).seteazaText(QStringLiteral("Schimbat"));
    r1.seteazaSuprimat(QStringLiteral("PHa"), QStringLiteral("Line24"), true);
    r1.seteazaFormula(QStringLiteral("@capital"), QStringLiteral("Capital: "));
    Raport sub1 = r1.subraport(QStringLiteral("sub1"));
    sub1.seteazaParametru(QStringLiteral("{?eticheta}"), QStringLiteral("Original"));

    Raport r2 = proba();
    EXPECT_EQ(r2.obiectText(QStringLiteral("RHa"), QStringLiteral("Text2")).text(), furnizor);
    EXPECT_FALSE(r2.sablon().sectiuni.isEmpty());
    for (const auto& sec : r2.sablon().sectiuni)
        for (const auto& o : sec.obiecte) EXPECT_FALSE(o.suprimat) << o.nume.toStdString();
    // A parameter that was neither set nor given a default returns an invalid QVariant, which
    // tells it apart from one holding empty text.
    EXPECT_FALSE(r2.subraport(QStringLiteral("sub1")).valoareParametru(QStringLiteral("{?eticheta}")).isValid());
    // Isolation must hold in the other direction too: opening the template again does not reset a
    // report already in use.
    EXPECT_EQ(r1.obiectText(QStringLiteral("RHa"), QStringLiteral("Text2")).text(), "Schimbat");

    QFile f(cale("rpt/rpt_Proba.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray continut = f.readAll();
    f.close();
    // Both labels are 10 characters long, the second through its extra space, so the file keeps
    // its size and a size comparison alone would miss the change.
    continut.replace("<lit>Furnizor: </lit>", "<lit>Emitent:  </lit>");
    // A failed ASSERT leaves only this lambda, which must return void for it to compile. The test
    // then goes on and fails at its next check.
    auto scrie = [&](const QByteArray& b) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
        f.close();
    };
    scrie(continut);
    EXPECT_EQ(proba().obiectText(QStringLiteral("RHa"), QStringLiteral("Text2")).text(), "Emitent:  {firma.denumire}");
    // The misspelled root tag also keeps the length. The opening must now fail: a template
    // remembered from before may not stand in for a file that has become unreadable.
    scrie(QByteArray(continut).replace("<raport nume=", "<rapoar nume="));
    EXPECT_THROW(proba(), Eroare);
}

// A settled template is taken from memory without reading it, yet a rewrite of the same size that puts the
// old modification time back is read anew.
TEST_F(Motor, SablonulNeschimbatDinMemorieRescrisCuAceeasiDataCititDinNou) {
    const QString fisier = cale("rpt/rpt_Proba.dat");
    QFile f(fisier);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray continut = f.readAll();
    f.close();
    // Taken before anything is rewritten, so that it can be put back later and make the changed
    // file look old.
    const QDateTime modificat = QFileInfo(fisier).lastModified();
    QThread::msleep(2100);  // the file settles
    // Opened twice in a row once the file is old enough: both openings must give the same default,
    // whether the template is read or remembered.
    EXPECT_EQ(proba().valoareParametru(QStringLiteral("{?titlu}")).toString(), "Titlu implicit");
    EXPECT_EQ(proba().valoareParametru(QStringLiteral("{?titlu}")).toString(), "Titlu implicit");
    ASSERT_TRUE(continut.contains("Titlu implicit"));
    continut.replace("Titlu implicit", "Titlu explicit");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(continut);
    // The bytes must reach the file before its time is set, because a write left for close() would
    // move the time forward again. Setting it also needs the file still open.
    ASSERT_TRUE(f.flush());
    ASSERT_TRUE(f.setFileTime(modificat, QFileDevice::FileModificationTime));
    f.close();
    // Size and modification time are now both as before, so neither of them can give the rewrite
    // away. Without this check the last expectation could pass merely because the time had moved.
    ASSERT_EQ(QFileInfo(fisier).lastModified(), modificat);
    EXPECT_EQ(proba().valoareParametru(QStringLiteral("{?titlu}")).toString(), "Titlu explicit");
}

TEST_F(Motor, FragmenteDoarDinListaLorCuValorileLegate) {
    const int id = firmaTest(QStringLiteral("Firma"), {}, 0);
    int n = 0;
    // The third county contains quotes and an "or". Pasted into the SQL it would match every
    // client; bound as a value it matches only the row that holds exactly that text, which is what
    // the checks on the clients below tell apart.
    for (const char* j : {"Cluj", "Iasi", "Cluj' or '1'='1"})
        bd::executa("insert into clienti (id, denumire, judet, idfurnizor) values (?, ?, ?, ?)",
                    {++n, QStringLiteral("Client%1").arg(n), QString::fromLatin1(j), id});
    Raport r = proba();
    r.seteazaParametru(QStringLiteral("{?idfurnizor}"), id);
    for (const char* rau : {" or 1=1", "and judet='Cluj'", "; delete from clienti"})
        EXPECT_THROW(r.seteazaParametru(QStringLiteral("{?optWhere}"), QString::fromLatin1(rau)), Eroare) << rau;
    // a fragment with a hole needs its value bound
    EXPECT_THROW(r.seteazaParametru(QStringLiteral("{?optWhere}"), QStringLiteral("and judet=?")), Eroare);
    // A fragment whose list of values is empty is refused just like the plain text above it: the
    // value for the "?" has to travel together with the fragment.
    EXPECT_THROW(r.seteazaParametru(QStringLiteral("{?optWhere}"),
                                    QVariant::fromValue(Fragment{QStringLiteral("and judet=?"), {}})),
                 Eroare);
    EXPECT_TRUE(r.seteazaParametru(
        QStringLiteral("{?optWhere}"),
        QVariant::fromValue(Fragment{QStringLiteral("and  judet=?"), {QStringLiteral("Cluj' or '1'='1")}})));
    QString t = pdf(r);
    EXPECT_TRUE(t.contains("Client3"));
    EXPECT_FALSE(t.contains("Client1"));
    EXPECT_FALSE(t.contains("Client2"));
    // Empty text is accepted for a fragment and means no filter, so all three clients come back.
    r.seteazaParametru(QStringLiteral("{?optWhere}"), QString());
    t = pdf(r);
    EXPECT_TRUE(t.contains("Client1") && t.contains("Client2") && t.contains("Client3"));

    // the kind filters the invoice callers send, and nothing else
    Raport factura = modRapoarte::deschideSablon(QStringLiteral("rpt/rpt_facturaM4.dat"));
    // The whole text has to match an accepted form, brackets included: "(tip<5)" passes and
    // "tip<5" does not. A valid start followed by "or 1=1" is refused as well, and so is a kind
    // out of range, 12, where 11 is accepted.
    for (const char* bun : {"(tip<>3 and tip<5)", "(tip=3 and tip=5)", "(tip<5)", "(tip=11)"})
        EXPECT_NO_THROW(factura.seteazaParametru(QStringLiteral("{?proforma}"), QString::fromLatin1(bun))) << bun;
    for (const char* rau : {"(tip<>3 and tip<5) or 1=1", "(tip=12)", "tip<5", "(1=1)"})
        EXPECT_THROW(factura.seteazaParametru(QStringLiteral("{?proforma}"), QString::fromLatin1(rau)), Eroare) << rau;
}

TEST_F(Motor, AsezareInPaginaHartieSiMargini) {
    Raport r = proba();
    modRapoarte::seteazaImprimantaCurenta(QStringLiteral("Imprimanta de proba"));
    // Margins are stored as text, in twentieths of a point: 1134 / 20 is 56.7 points, about 2 cm.
    // The unreadable left margin falls back to 567, which is 28.35 points or about 1 cm.
    tabelsetari::RaportMargineSus.scrieText("1134");
    tabelsetari::RaportMargineStanga.scrieText("abc");  // not a number: the usual margin
    // Set before the print settings are applied, because applying them must bring in the printer
    // and the margins yet leave the report's own orientation alone.
    r.seteazaOrientare(Orientare::Peisaj);
    modRapoarte::seteazaTiparireRaport(r);
    EXPECT_EQ(r.imprimanta(), "Imprimanta de proba");
    EXPECT_EQ(r.orientare(), Orientare::Peisaj);
    QPageLayout l = r.asezarePagina();
    EXPECT_EQ(l.orientation(), QPageLayout::Landscape);
    EXPECT_NEAR(l.margins(QPageLayout::Point).top(), 1134 / 20.0, 0.01);
    EXPECT_NEAR(l.margins(QPageLayout::Point).left(), 567 / 20.0, 0.01);
    r.seteazaHartie(QStringLiteral("DL"));
    r.seteazaOrientare(Orientare::Portret);
    EXPECT_EQ(r.asezarePagina().pageSize().id(), QPageSize::EnvelopeDL);
    EXPECT_THROW(r.seteazaHartie(QStringLiteral("B99")), Eroare);
    // margins wider than the paper leave a printable strip
    r.seteazaMargini(20000, 20000, 20000, 20000);
    EXPECT_GT(r.asezarePagina().paintRect(QPageLayout::Millimeter).width(), 10);
    // The current printer is kept outside the report, so it is cleared for the tests that follow.
    modRapoarte::seteazaImprimantaCurenta(QString());
}

TEST_F(Motor, ExportulEsuatNuLasaFisierPeJumatate) {
    Raport r = proba();
    // The target folder does not exist, and the export reports that instead of creating it or
    // returning quietly.
    EXPECT_THROW(r.exportaPdf(cale("lipsa/x.pdf")), Eroare);
    // a failing source: the error comes out and the file is not left behind
    Raport rau(
        citesteSablonDinText("<raport><sursa nume='s' sql='select nimic from tabela_lipsa'/>"
                             "<sectiune nume='d' tip='detaliu' inaltime='5' sursa='s'/></raport>",
                             "rpt/rpt_x.dat"));
    // The source fails only once it is run, when the export has already begun. The database error
    // must come through as its own type, and neither the target nor its .tmp neighbour may remain.
    EXPECT_THROW(rau.exportaPdf(cale("rau.pdf")), EroareBd);
    EXPECT_FALSE(QFile::exists(cale("rau.pdf")));
    EXPECT_FALSE(QFile::exists(cale("rau.pdf.tmp")));
}

// A source that reads for too long is cancelled at the limit (here 0.3 seconds: the setting takes
// fractions), and the drawing stops with a message that says so; the connection works on afterwards. The
// statement is cancelled while the engine counts (one call) and while the rows are fetched and laid out
// (many calls).
TEST_F(Motor, CitireaPreaLungaEsteOprita) {
    tabelsetari::RaportLimitaCitire.scrieText(QStringLiteral("0.3"));
    // Four copies of a system table multiplied together give its row count to the fourth power,
    // far too many to finish within the limit, and no test data is needed.
    const QString produs = QStringLiteral(
        "rdb$fields a cross join rdb$fields b cross join rdb$fields c cross join "
        "rdb$fields d");
    for (const QString& sql : {QStringLiteral("select count(*) as nr from ") + produs,
                               QStringLiteral("select a.rdb$field_name as nr from ") + produs}) {
        const QByteArray xml = QStringLiteral(
                                   "<raport nume='lung'><sursa nume='s' sql='%1'/>"
                                   "<sectiune nume='D' tip='detaliu' inaltime='5' sursa='s'>"
                                   "<text nume='t' x='0' y='0' latime='50' inaltime='5'><camp nume='nr'/></text>"
                                   "</sectiune></raport>")
                                   .arg(sql)
                                   .toUtf8();
        Raport r(citesteSablonDinText(xml, QStringLiteral("rpt/rpt_lung.dat")));
        QElapsedTimer t;
        t.start();
        try {
            r.exportaPdf(cale("lung.pdf"));
            // Reached only when the export returns normally, which would mean that the limit did
            // not act.
            ADD_FAILURE() << "drawn whole: " << sql.toStdString();
        } catch (const Eroare& e) {
            // The text must be the limit's own message with the configured value in it, so a
            // general database error caused by the cancelling would not pass.
            EXPECT_EQ(e.descriere, LimitaCitire::mesaj(0.3)) << e.descriere.toStdString();
        }
        EXPECT_LT(t.elapsed(), 60000) << "stopped near the limit, not at the end of the product";
        EXPECT_FALSE(QFile::exists(cale("lung.pdf")));
        // Cancelling must end the one statement and leave the connection usable, since later work
        // goes through it.
        EXPECT_EQ(bd::scalar("select count(*) from rdb$database").toInt(), 1) << "the connection still works";
    }
    EXPECT_TRUE(LimitaCitire::mesaj(1).contains("a depasit 1 secunde"));
    EXPECT_TRUE(LimitaCitire::mesaj(0.3).contains("a depasit 0.3 secunde"));
    tabelsetari::RaportLimitaCitire.scrieText(QString());
}

// The limits of all drawings share one watcher: a short limit after a drawing under the default one (the
// watcher asleep until that one's time) still stops its own drawing near its time, and a drawing ended
// within its limit leaves nothing that cancels the statements after it.
TEST_F(Motor, LimiteleDesenelorSuccesiveSuntAleFiecaruia) {
    // The SQL goes into a single-quoted attribute as it is, so it may not contain a single quote,
    // "&" or "<".
    const auto raport = [](const QString& sql) {
        return Raport(citesteSablonDinText(QStringLiteral("<raport nume='r'><sursa nume='s' sql='%1'/>"
                                                          "<sectiune nume='D' tip='detaliu' inaltime='5' sursa='s'>"
                                                          "<text nume='t' x='0' y='0' latime='50' inaltime='5'>"
                                                          "<camp nume='nr'/></text></sectiune></raport>")
                                               .arg(sql)
                                               .toUtf8(),
                                           QStringLiteral("rpt/rpt_r.dat")));
    };
    const Raport scurt = raport(QStringLiteral("select 1 as nr from rdb$database"));
    // Empty text selects the default limit. This drawing has to come first, so that the watcher is
    // already waiting on the longer time when the short limits arrive.
    tabelsetari::RaportLimitaCitire.scrieText(QString());
    ASSERT_NO_THROW(scurt.exportaPdf(cale("implicit.pdf")));
    tabelsetari::RaportLimitaCitire.scrieText(QStringLiteral("0.3"));
    ASSERT_NO_THROW(scurt.exportaPdf(cale("scurt.pdf")));
    QThread::msleep(700);  // past the ended drawing's limit, twice its repeat
    // Runs outside a drawing and takes some time, so a cancel left over from the finished one
    // would strike here and raise an error.
    EXPECT_GT(bd::scalar("select count(*) from rdb$fields a cross join rdb$fields b").toInt(), 0);
    EXPECT_NO_THROW(scurt.exportaPdf(cale("scurt2.pdf")));
    // The same limit that let the short report through must still stop this one: the message has
    // to name 0.3 seconds and not the default.
    const Raport lung = raport(QStringLiteral(
        "select count(*) as nr from rdb$fields a cross join rdb$fields b cross join rdb$fields c cross join "
        "rdb$fields d"));
    QElapsedTimer t;
    t.start();
    try {
        lung.exportaPdf(cale("lung.pdf"));
        ADD_FAILURE() << "drawn whole";
    } catch (const Eroare& e) {
        EXPECT_EQ(e.descriere, LimitaCitire::mesaj(0.3)) << e.descriere.toStdString();
    }
    EXPECT_LT(t.elapsed(), 60000) << "stopped near its own limit, not at the default one's";
    EXPECT_EQ(bd::scalar("select count(*) from rdb$database").toInt(), 1);
    tabelsetari::RaportLimitaCitire.scrieText(QString());
}

TEST_F(Motor, SablonulSeGasesteFaraPrivireLaLitere) {
    // The file on disk is rpt_Proba.dat, so neither this spelling nor the one used by the fixture
    // matches it letter for letter.
    EXPECT_NO_THROW(modRapoarte::deschideSablon(QStringLiteral("rpt/RPT_PROBA.dat")));
    EXPECT_THROW(modRapoarte::deschideSablon(QStringLiteral("rpt/rpt_lipsa.dat")), Eroare);
}

// ---- the template reader ----

TEST(SablonCitire, SabloaneGresiteSuntRefuzateCuFisierSiMotiv) {
    // Wraps the tested piece in a template that already declares a number {?a} and a fragment
    // {?f}. That makes the cases about parameters precise: ":b" is undeclared, "&a" splices in a
    // number as if it were SQL text, and ":f" binds a fragment as if it were a value.
    const auto sablon = [](const QString& corp) {
        return QStringLiteral(
                   "<raport nume='x'><parametru nume='{?a}' tip='numar'/>"
                   "<parametru nume='{?f}' tip='text' fragment='ordine'/>%1</raport>")
            .arg(corp)
            .toUtf8();
    };
    // motiv is a part of the expected message, so a template refused for some other reason fails
    // the test. The SQL cases expect the offending words as the template spells them, GEN_ID in
    // capitals included, and "next value for" is recognised even when a comment and a line break
    // split it.
    const struct {
        const char* corp;
        const char* motiv;
    } cazuri[] = {
        {"<sursa nume='s' sql='delete from clienti'/>", "nu este un SELECT"},
        {"<sursa nume='s' sql='select 1 from rdb$database; delete from clienti'/>", "mai multe instructiuni"},
        {"<sursa nume='s' sql='select * from clienti where id=:b'/>", "nedeclarat"},
        {"<sursa nume='s' sql='select * from clienti order by &amp;a'/>", "folosit gresit"},
        {"<sursa nume='s' sql='select * from clienti where id=:f'/>", "folosit gresit"},
        {"<sursa nume='s' sql='with x as (select 1 from rdb$database) update clienti set x=1'/>", "update"},
        // what writes from inside a SELECT and outlives its rollback: generators and context variables
        {"<sursa nume='s' sql='select gen_id(gen_clienti_id, 1000) from rdb$database'/>", "gen_id"},
        {"<sursa nume='s' sql='select GEN_ID (gen_clienti_id, 1) from rdb$database'/>", "GEN_ID"},
        {"<sursa nume='s' sql='select next value for gen_clienti_id from rdb$database'/>", "next value for"},
        {"<sursa nume='s' sql='select next/**/value\n for gen_clienti_id from rdb$database'/>", "value"},
        {"<sursa nume='s' sql='select rdb$set_context(&apos;USER_SESSION&apos;, &apos;a&apos;, 1) from rdb$database'/>",
         "rdb$set_context"},
        {"<sectiune nume='A' tip='detaliu' inaltime='5' sursa='nu'/>", "sursa necunoscuta"},
        {"<sectiune nume='A' tip='altceva'/>", "tip de sectiune"},
        {"<sectiune nume='A' tip='detaliu' inaltime='-5'/>", "valoare gresita"},
        {"<sectiune nume='A' tip='detaliu' inaltime='1e400'/>", "valoare gresita"},
        {"<sectiune nume='A' tip='detaliu'><text nume='t'><param nume='{?b}'/></text></sectiune>", "nedeclarat"},
        {"<sectiune nume='A' tip='detaliu'><text nume='t'><camp nume='x'/></text></sectiune>", "nu are sursa"},
        {"<sectiune nume='A' tip='detaliu'><cerc/></sectiune>", "obiect necunoscut"},
        {"<parametru nume='{?a}' tip='text'/>", "de doua ori"},
        {"<parametru nume='a' tip='text'/>", "nume de parametru"},
        {"<parametru nume='{?g}' tip='text' fragment='oricare'/>", "lista de fragmente"},
        {"<parametru nume='{?g}' tip='text' fragment='ordine' implicit='1; drop table x'/>", "nu e in lista"},
        {"<pagina hartie='B7'/>", "hartie"},
        {"<pagina sus='-1'/>", "margine"},
        {"<altceva/>", "element necunoscut"},
        {"<sectiune nume='A' tip='detaliu' vizibil='{?b}'/>", "nedeclarat"},
        // the program's SQL definitions: known by name, two arguments, none inside another
        {"<sursa nume='s' sql='select {inLeu(suma, curs)} from facturi'/>", "definitie necunoscuta"},
        {"<sursa nume='s' sql='select {inLei(suma)} from facturi'/>", "doua argumente"},
        {"<sursa nume='s' sql='select {inLei(suma, curs, 1)} from facturi'/>", "doua argumente"},
        {"<sursa nume='s' sql='select {inLei(suma, )} from facturi'/>", "doua argumente"},
        {"<sursa nume='s' sql='select {inLei(suma, curs) from facturi'/>", "neinchisa"},
        {"<sursa nume='s' sql='select {inLei(suma, curs from facturi'/>", "neinchisa"},
        {"<sursa nume='s' sql='select {inLei({inLei(a, b)}, curs)} from facturi'/>", "definitie in alta"},
        {"<sectiune nume='A' tip='detaliu'><cadru nume='c' vizibil='{?a} > 3'/></sectiune>", "conditie"},
    };
    for (const auto& c : cazuri) {
        try {
            citesteSablonDinText(sablon(QString::fromLatin1(c.corp)), QStringLiteral("rpt/rpt_x.dat"));
            ADD_FAILURE() << "acceptat: " << c.corp;
        } catch (const Eroare& e) {
            // The file name must be in the message together with the reason, otherwise whoever
            // edits templates could not tell which one is wrong.
            EXPECT_TRUE(e.descriere.contains("rpt/rpt_x.dat")) << e.descriere.toStdString();
            EXPECT_TRUE(e.descriere.contains(QString::fromLatin1(c.motiv)))
                << c.corp << " -> " << e.descriere.toStdString();
        }
    }
    // The entities multiply: five uses of a ten-letter one already make 50 letters, and each
    // further level would multiply that again. Even this small expansion is refused.
    const QByteArray entitati =
        "<?xml version='1.0'?><!DOCTYPE r [<!ENTITY a 'aaaaaaaaaa'><!ENTITY b '&a;&a;&a;&a;&a;'>]><raport>&b;</raport>";
    EXPECT_THROW(citesteSablonDinText(entitati, "x"), Eroare);
    // Input cut off before its closing tags, a foreign root element and empty input must end in
    // the same error type as a wrong attribute.
    EXPECT_THROW(citesteSablonDinText("<raport><sectiune nume='a' tip='detaliu'>", "x"), Eroare);
    EXPECT_THROW(citesteSablonDinText("<alt/>", "x"), Eroare);
    EXPECT_THROW(citesteSablonDinText("", "x"), Eroare);
    // subreports nest only so deep
    QByteArray adanc = "<raport>";
    // Six reports inside one another go past the limit. Reading them calls for nesting as deep as
    // the file asks, so the depth has to be bounded.
    for (int i = 0; i < 6; ++i) adanc += "<sectiune nume='s' tip='detaliu'><subraport nume='x'><raport>";
    for (int i = 0; i < 6; ++i) adanc += "</raport></subraport></sectiune>";
    adanc += "</raport>";
    EXPECT_THROW(citesteSablonDinText(adanc, "x"), Eroare);
}

// Mutated templates: every one is read or refused with a reason, none crashes or hangs.
TEST(SablonCitire, FuzzSabloaneMutate) {
    const QByteArray baza = citesteTot(sursaTest("sablon_proba.dat"));
    ASSERT_FALSE(baza.isEmpty());
    // The fixed seed gives the same sequence of mutations on every run, so a failing one can be
    // reached again. Only the number of rounds depends on the speed of the machine.
    QRandomGenerator rng(20261213);
    // Pieces that upset a parser: half-open markup, stray quotes, unfinished parameter names,
    // nested roots, numbers at the edge of what a double holds, and bytes that are not valid
    // UTF-8.
    const char* bucati[] = {"<",
                            ">",
                            "/>",
                            "'",
                            "\"",
                            "&amp;",
                            "&",
                            "{?",
                            "}",
                            ":",
                            "<raport>",
                            "</raport>",
                            "<subraport nume='z'>",
                            "-1",
                            "1e308",
                            "nan",
                            "\xff\xfe",
                            "\0",
                            "<!DOCTYPE x>",
                            ";"};
    QElapsedTimer t;
    t.start();
    int citite = 0, refuzate = 0;
    while (citite + refuzate < 40 || t.elapsed() < 1000) {  // the first 40 whatever the load
        QByteArray m = baza;
        // One to eight mutations a round. A removal takes at most 39 bytes, so a round removes 312
        // at most and a longer base never runs empty, which the draw of a position needs.
        const int pasi = 1 + rng.bounded(8);
        for (int i = 0; i < pasi; ++i) {
            const int poz = rng.bounded(int(m.size()));
            switch (rng.bounded(4)) {
                case 0:
                    m[poz] = char(rng.bounded(256));
                    break;
                case 1:
                    m.remove(poz, rng.bounded(40));
                    break;
                case 2:
                    m.insert(poz, bucati[rng.bounded(int(std::size(bucati)))]);
                    break;
                case 3:
                    // Copies up to 199 bytes of the template to another place in it, which
                    // produces duplicated names and elements nested where they do not belong.
                    m.insert(poz, m.mid(rng.bounded(int(m.size())), rng.bounded(200)));
                    break;
            }
        }
        try {
            auto s = citesteSablonDinText(m, QStringLiteral("fuzz.dat"));
            ++citite;
            // what is read also opens its parts without surprises
            Raport r(s);
            for (int i = 0; i < r.numarParametri(); ++i) r.stergeValoare(i);
            r.asezarePagina();
            // and lays out without a database: drawn, or refused at its first source
            QBuffer b;
            b.open(QIODevice::WriteOnly);
            // The PDF is written to memory, so the many rounds leave no files behind.
            QPdfWriter w(&b);
            w.setResolution(72);
            // An error here is an expected outcome and the round still counts as read. Only Eroare
            // is caught, so an exception of another type would escape and fail the test.
            try {
                r.deseneaza(w);
            } catch (const Eroare&) {}
        } catch (const Eroare& e) {
            ++refuzate;
            ASSERT_TRUE(e.descriere.contains("fuzz.dat"));
        }
    }
    // At least one mutation must have been refused; if none were, the changes would not be
    // reaching the parser and the test would prove nothing.
    EXPECT_GT(refuzate, 0);
}

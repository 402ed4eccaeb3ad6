/*
 * Checks the number and text helpers of modGeneral: rounding, formatting, lenient number reading,
 * case changes, name shortening, e-mail extraction, currency notes, ANSI codes and version
 * comparison. Most tests walk a table of inputs with expected results and stream the input into
 * the failure message, so a new edge case is usually one more row. Doubles are compared exactly,
 * without a tolerance. Only the NumereBaza fixture needs a database; the other tests call the
 * helpers directly.
 */
#include <QLocale>
#include "core/bazadate.h"
#include "core/numere.h"
#include "testsupport/mediutest.h"

using namespace modGeneral;

TEST(Numere, RotunjesteJumatateaDeparteDeZeroPeCifreleZecimale) {
    struct Caz {
        double valoare;
        int zecimale;
        double asteptat;
    };
    // 2.675 and 1.005 are stored in binary slightly below their written value, so scaling and
    // rounding the raw double could give 2.67 and 1.00; the expected results follow the decimal
    // digits instead. Ten decimals still round, while 11 and -1 are out of range and give 0.
    const Caz cazuri[] = {
        {2.675, 2, 2.68},
        {1.005, 2, 1.01},
        {0.125, 2, 0.13},
        {-1.5, 0, -2},
        {2.5, 0, 3},
        {-2.5, 0, -3},
        {0.5, 0, 1},
        {0.05, 0, 0},
        {99.995, 2, 100},
        {1.004999, 2, 1.0},
        {7.25, 11, 0},
        {7.25, -1, 0},
        {-0.001, 2, 0},
        {1e20, 2, 1e20},
        {123456789.125, 2, 123456789.13},
        {8.403361344537815, 3, 8.403},
        {1.23456789012, 10, 1.2345678901},
    };
    for (const Caz& c : cazuri)
        EXPECT_EQ(rotunjeste(c.valoare, c.zecimale), c.asteptat) << c.valoare << " la " << c.zecimale;
    // -0.0 == 0 holds for doubles, so the table's row for -0.001 passes with either sign; only the
    // sign bit tells them apart.
    EXPECT_FALSE(std::signbit(rotunjeste(-0.001, 2)));  // no "-0.00" downstream
}

TEST(Numere, TextNumarCuZecimaleleSale) {
    // At most ten decimals are kept and trailing zeros dropped: 0.1 + 0.2, stored as
    // 0.30000000000000004, gives "0.3".
    const std::pair<double, const char*> cazuri[] = {
        {9.5, "9.5"},
        {19, "19"},
        {0, "0"},
        {5.25, "5.25"},
        {-0.0, "0"},
        {-2.5, "-2.5"},
        {100, "100"},
        {0.125, "0.125"},
        // large amounts carry no binary noise past their own decimals
        {1234567.89, "1234567.89"},
        {2584560001.16, "2584560001.16"},
        {-9999999999999.99, "-9999999999999.99"},
        {0.1 + 0.2, "0.3"},
        {1.23456789012, "1.2345678901"},
    };
    for (const auto& [v, t] : cazuri) EXPECT_EQ(textNumar(v), t) << v;
}

TEST(Numere, FormateazaNumarCuPunctFaraGrupareOricareArFiLocalizarea) {
    const QLocale vechi;
    // German writes a decimal comma, so a formatter that followed the default locale would fail
    // here. The default is process-wide and must be put back before other tests run.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Caz {
        double valoare;
        int zecimale;
        const char* asteptat;
    };
    // Twelve decimals are beyond what rotunjeste accepts, so 1.5 becomes 0 yet is still written
    // with twelve places.
    const Caz cazuri[] = {{0, 2, "0.00"},  {9999999.994, 2, "9999999.99"}, {4096.125, 2, "4096.13"},
                          {2, 3, "2.000"}, {-0.125, 2, "-0.13"},           {-0.001, 2, "0.00"},
                          {5.5, 0, "6"},   {1.5, 12, "0.000000000000"},    {1234567.891, 6, "1234567.891000"}};
    for (const Caz& c : cazuri) EXPECT_EQ(formateazaNumar(c.valoare, c.zecimale), c.asteptat);
    QLocale::setDefault(vechi);
    QString t = "1,5,2";
    EXPECT_EQ(inlocuiesteVirgula(t), "1.5.2");
    EXPECT_EQ(t, "1.5.2");
}

TEST(Numere, ZecimalePretNet) {
    EXPECT_EQ(calculeazaZecimalePret(1, 11.9, 19), 2);  // 10.00 + 1.90
    EXPECT_EQ(calculeazaZecimalePret(3, 10, 19), 3);    // 8.40 gives 29.99, 8.403 gives 30.00
    // By the same arithmetic even six decimals miss 4.04: 101 x 0.033613 gives 3.39, plus 0.64 tax
    // is 4.03. The result is then 6.
    EXPECT_EQ(calculeazaZecimalePret(101, 0.04, 19), 6);
}

TEST(Numere, NumarDinInceputSiDepasireLong) {
    // Blanks are skipped even between digits, so "1 2" reads as 12. Reading stops at the first
    // character that cannot continue the number: the second dot of "1.2.3", or an exponent without
    // digits in "1e".
    const std::pair<const char*, double> numere[] = {{"5 ", 5},   {" 5", 5},       {"  ", 0},      {"12abc", 12},
                                                     {"1 2", 12}, {"-3.5x", -3.5}, {".5", 0.5},    {"1e3", 1000},
                                                     {"1e", 1},   {"abc", 0},      {"1.2.3", 1.2}, {"", 0}};
    for (const auto& [text, v] : numere) EXPECT_EQ(numarDinInceput(text), v) << text;

    // The limits are those of a signed 32-bit integer, tested after rounding: 2147483647.4 still
    // fits, while 2147483647.5 rounds up to 2147483648. Text without a number counts as 0, and
    // 1e400, too large for a double, as an overflow.
    const std::pair<const char*, bool> lungi[] = {{"2147483647", false},  {"2147483648", true}, {"-2147483648", false},
                                                  {"-2147483649", true},  {"abc", false},       {"2147483647.4", false},
                                                  {"2147483647.5", true}, {"1e10", true},       {"1e400", true},
                                                  {"  123 lei", false}};
    for (const auto& [text, depaseste] : lungi) EXPECT_EQ(depasesteLong(text), depaseste) << text;
}

TEST(Numere, TexteSiMajuscule) {
    EXPECT_EQ(dubleazaApostrof("O'Brien's"), "O''Brien''s");
    EXPECT_EQ(dubleazaApostrof(""), "");

    // Mode names are case-sensitive, and an unknown one such as "Upper" gives an empty text, not
    // the input. Title mode starts a new word after a blank, dot, hyphen or comma.
    const std::tuple<const char*, const char*, const char*> moduri[] = {
        {"  aNA ", "first", "Ana"},
        {"alfa prod-service s.r.l.", "title", "Alfa Prod-Service S.R.L."},
        {"str. ștefan cel mare,nr. 5", "title", "Str. Ștefan Cel Mare,Nr. 5"},
        {" ro123 ", "upper", "RO123"},
        {" ABC ", "lower", "abc"},
        {"x", "Upper", ""},
        {"\tx ", "upper", "\tX"},  // only blanks are trimmed
    };
    for (const auto& [text, mod, asteptat] : moduri) EXPECT_EQ(schimbaMajuscule(text, mod), asteptat) << text;
    EXPECT_EQ(scrieCuMajuscula("ăla bala"), "Ăla bala");
    EXPECT_EQ(scrieCuMajuscula(""), "");

    // Quotes are dropped and runs of blanks and tabs shrink to one blank, also at both ends, where
    // it is not trimmed. The argument itself is changed as well as returned.
    QString t = " a \t b\r\n\"c\" 'd'    e ";
    EXPECT_EQ(curataText(t), " a bc d e ");  // line ends go without a blank
    EXPECT_EQ(t, " a bc d e ");

    // Legal forms such as S.C., PFA and S.R.L. are skipped unless nothing else is left, as with
    // "SRL". Only plain A-Z letters count and they run on across words: "Ăla Bala" loses its Ă,
    // leaving LA and BALA, cut to "LABA".
    const std::tuple<const char*, int, const char*> prescurtari[] = {{"S.C. Alfa Prod S.R.L.", 3, "ALF"},
                                                                     {"PFA Delta Consult", 4, "DELT"},
                                                                     {"SRL", 5, "SRL"},
                                                                     {"123 !", 3, ""},
                                                                     {"Ăla Bala", 4, "LABA"},
                                                                     {"Alfa", 0, ""}};
    for (const auto& [nume, l, asteptat] : prescurtari) EXPECT_EQ(prescurteazaDenumire(nume, l), asteptat) << nume;

    // Leading zeros go too, so "000" leaves nothing, while letters after the first digit stay.
    EXPECT_EQ(extrageDinPrimaCifra("RO 0840271"), "840271");
    EXPECT_EQ(extrageDinPrimaCifra("RO"), "");
    EXPECT_EQ(extrageDinPrimaCifra("RO12A"), "12A");
    EXPECT_EQ(extrageDinPrimaCifra("000"), "");

    QString v = "12, 13, 14";
    EXPECT_EQ(taieLaUltimaVirgula(v), "12, 13,...");
    EXPECT_EQ(v, "12, 13,...");
    // Without a comma there is no point to cut at, and the whole text gives way to the dots.
    QString fara = "12";
    EXPECT_EQ(taieLaUltimaVirgula(fara), "...");

    EXPECT_TRUE(contineText("Factura", ""));
    EXPECT_TRUE(contineText("Factura", "ACT"));
    EXPECT_FALSE(contineText("Factura", "x"));
}

TEST(Numere, ExtrageEmailuri) {
    const std::pair<const char*, const char*> cazuri[] = {
        {"a@b.ro c@d.ro", "a@b.ro;c@d.ro;"},
        {"Ion <ion@firma.ro>", "<ion@firma.ro>;"},
        {"contact: a@b.ro, c@d.ro", "a@b.ro,;c@d.ro;"},  // commas belong to an address
        {"fara adresa", ""},
        {"x@", "x@;"},  // "@" last: nothing read past the end
        {"", ""},
    };
    for (const auto& [text, asteptat] : cazuri) EXPECT_EQ(extrageEmailuri(text), asteptat) << text;
}

TEST(Numere, NotaCursScoateDoarNotaDeLaSfarsit) {
    const QStringList monezi = {"EUR", "USD"};
    // A closing parenthesis is a note only if it holds a listed currency followed by "="; "(2m)"
    // and "(avans)" therefore survive, even right before a note that is removed.
    const std::pair<const char*, const char*> cazuri[] = {
        {"Servicii (avans)", "Servicii (avans)"},
        {"Servicii (avans) (10.00 EUR | 1 EUR = 4.9700 RON)", "Servicii (avans)"},
        {"Laptop (100.00 USD | 1 USD = 4.5 RON)", "Laptop"},
        {"Cablu (2m) (3.00 EUR | 1 EUR = 4.97 RON)", "Cablu (2m)"},
        {"Produs (EUR=4.97)", "Produs"},
        {"Produs EUR = 4.97", "Produs EUR = 4.97"},      // no parenthesis, no note
        {"Produs (eur = 4.97)", "Produs (eur = 4.97)"},  // the currency's case counts
    };
    for (const auto& [text, asteptat] : cazuri) EXPECT_EQ(eliminaNotaCurs(text, monezi), asteptat) << text;
    // With no currencies to look for, nothing can be recognised as a note.
    EXPECT_EQ(eliminaNotaCurs("Laptop (1 USD = 4.5 RON)", QStringList{}), "Laptop (1 USD = 4.5 RON)");
}

TEST(Numere, CoduriAnsiSiUrl) {
    EXPECT_EQ(codAnsi(QChar(u'ă')), 0xE3);
    // This is the cedilla ş, a different character from the comma-below ș two lines down, which
    // falls back to 63, the code of "?".
    EXPECT_EQ(codAnsi(QChar(u'ş')), 0xBA);
    EXPECT_EQ(codAnsi(QChar(u'€')), 0x80);
    EXPECT_EQ(codAnsi(QChar(u'ș')), 63);  // comma-below is not in the code page
    EXPECT_EQ(caracterAnsi(0xE3), QChar(u'ă'));
    // Each character is escaped as its single ANSI byte, so ş gives %BA and not the two bytes of
    // UTF-8; the hyphen is escaped too.
    EXPECT_EQ(codificaUrl("a b&ş-9"), "a+b%26%BA%2D9");
}

class NumereBaza : public BazaTest {};

TEST_F(NumereBaza, NotaCursCuMoneziDinBaza) {
    // The overload without a list takes its currencies from monezi, so the row must exist before
    // the call.
    bd::executa("insert into monezi (nume, curs) values (?, ?)", {"EUR", 4.97});
    EXPECT_EQ(eliminaNotaCurs("Cablu (2m) (3.00 EUR | 1 EUR = 4.97 RON)"), "Cablu (2m)");
    EXPECT_EQ(eliminaNotaCurs("Servicii (avans)"), "Servicii (avans)");
}

TEST(Versiuni, ComparatePeComponente) {
    struct Caz {
        // Components compare as whole numbers, not as decimals: 1.10 is above 1.3 because 10 > 3,
        // and 1.3 is below 1.30. Missing components count as 0, which makes 1.3.0 equal to 1.3 and
        // an empty text equal to "0".
        const char *a, *b;
        int r;
    } cazuri[] = {{"1.10", "1.3", 1},  {"1.3", "1.3", 0}, {"1.3", "1.30", -1},  {"2", "1.9", 1},
                  {"1.3.0", "1.3", 0}, {"", "0", 0},      {" 3.84 ", "3.84", 0}};
    for (const auto& c : cazuri) EXPECT_EQ(modGeneral::comparaVersiuni(c.a, c.b), c.r) << c.a << " vs " << c.b;
}

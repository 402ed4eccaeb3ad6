/*
 * Pins the exact text that the receipt code produces for six cash register devices. The first
 * tests pass plain values and a dialect straight to the line builders and compare the returned
 * strings. The FisierBon helper goes the whole way: it stores the device name in the settings,
 * lets scrieBon write a receipt into the work folder and returns the raw bytes read back. The
 * dialect says whether numbers carry a decimal separator, and each device applies that in its own
 * way, so one and the same sale is expected in several forms.
 */
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLocale>
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/tabelsetari.h"
#include "fiscal/modCasaMarcat.h"
#include "testsupport/mediutest.h"

using namespace modCasaMarcat;

namespace {

// The device is recognised by this exact spelling, case included: a lowercase "partner" gets no
// file name further down.
const char* const Partner = "PARTNER";
const char* const Datecs6 = "DATECS (maxim 6 clase de TVA)";
const char* const Datecs7 = "DATECS (maxim 7 clase de TVA)";
const char* const Eltrade = "ELTRADE";
const char* const Orgtech = "ORGTECH";
const char* const Activa = "ACTIVA ROYAL EJ";

// The constants below fill these fields by position, so reordering them would silently change
// those dialects. A false separator asks for scaled numbers without a decimal mark, but which
// fields obey it depends on the device.
struct Optiuni {
    bool separator = true, fprint = false, veche = false;
    char zecimal = '.';
    Dialect dialect() const { return {separator, fprint, veche, QLatin1Char(zecimal)}; }
};
// Values left out keep their defaults: faraSep{false} changes only the separator, while virgula
// has to spell out all three flags to reach zecimal.
const Optiuni cuSep{}, faraSep{false}, fprint{true, true}, fprintFaraSep{false, true}, datprintVechi{true, false, true},
    virgula{true, false, false, ','};

// Rows are filled by position. cota is the VAT rate in percent, not the device's code for it, and
// asteptat is the whole line without its CR LF.
struct CazVanzare {
    const char* caz;
    const char* casa;
    Optiuni o;
    int id;
    const char* nume;
    double pret, cantitate;
    int cota;
    const char* asteptat;
};

// No discount is set here; a test that needs one sets discountCuTva on the returned line, as
// bonTest does.
LinieBon linie(int id, const QString& nume, double pret, double cantitate, int cota) {
    LinieBon l;
    l.idProdus = id;
    l.denumire = nume;
    l.pretCuTva = pret;
    l.cantitate = cantitate;
    l.cotaTva = cota;
    l.um = QStringLiteral("buc");
    return l;
}

}  // namespace

// VAT codes differ by device, and several rates can share one. Datecs expects 1 for 19 and 21, 2
// for 11 and 5, 3 for 9 and 0 for 22, while rate 0 takes 6 or 7 by model. Eltrade expects 0 for 19
// and 24, 1 for 9 and 11, 2 for 5 and 3 for rate 0. The Partner and Activa rows only tell taxed
// from untaxed, as 1 or 0.
TEST(LiniiBon, Vanzare) {
    // Without a separator, 3.5 x 2 becomes 350 and 2 for Partner, 350 and 2000 for Orgtech, 3.5
    // and 2000 for Datecs. Eltrade scales by 100 and 1000 either way and keeps a remainder: 1.005
    // gives 100.5. Activa pads or cuts the name to 24 characters, then writes the price x100 in at
    // least 8 digits, a 2, and the quantity x1000 in at least 9: 12.5 and 1.5 give 00001250, 2,
    // 000001500. Larger values widen the line instead of losing digits.
    const CazVanzare cazuri[] = {
        {"partner", Partner, cuSep, 12, "Paine", 3.5, 2, 19, "S;12;Paine;3.5;2;1;1;1;;"},
        {"partner fara separator: pretul x100, cantitatea ramane", Partner, faraSep, 12, "Paine", 3.5, 2, 19,
         "S;12;Paine;350;2;1;1;1;;"},
        {"partner fara separator, cantitate zecimala", Partner, faraSep, 12, "Paine", 3.5, 1.5, 19,
         "S;12;Paine;350;1.5;1;1;1;;"},
        {"partner fara TVA", Partner, cuSep, 3, "Apa", 2, 1, 0, "S;3;Apa;2;1;1;1;0;;"},
        {"partner, separator regional virgula", Partner, virgula, 12, "Paine", 3.5, 1.25, 9,
         "S;12;Paine;3,5;1,25;1;1;1;;"},
        {"partner, 15 cifre semnificative", Partner, cuSep, 1, "X", 0.1 + 0.2, 1.15 * 100, 19, "S;1;X;0.3;115;1;1;1;;"},
        {"orgtech", Orgtech, cuSep, 12, "Paine", 3.5, 2, 19, "S;12;Paine;3.50;2.000;1;1;1;;"},
        {"orgtech fara separator", Orgtech, faraSep, 12, "Paine", 3.5, 2, 19, "S;12;Paine;350;2000;1;1;1;;"},
        {"orgtech rotunjire", Orgtech, cuSep, 12, "Paine", 2.675, 0.0005, 19, "S;12;Paine;2.68;0.001;1;1;1;;"},
        {"datecs6 cota 0", Datecs6, cuSep, 12, "Paine", 3.5, 2, 0, "S,1,______,_,__;Paine;3.5;2;1;1;6;0;0;buc;"},
        {"datecs7 cota 0", Datecs7, cuSep, 12, "Paine", 3.5, 2, 0, "S,1,______,_,__;Paine;3.5;2;1;1;7;0;0;buc;"},
        {"datecs6 cota 11", Datecs6, cuSep, 12, "Paine", 3.5, 2, 11, "S,1,______,_,__;Paine;3.5;2;1;1;2;0;0;buc;"},
        {"datecs7 cota 11", Datecs7, cuSep, 12, "Paine", 3.5, 2, 11, "S,1,______,_,__;Paine;3.5;2;1;1;2;0;0;buc;"},
        {"datecs cota 9", Datecs6, cuSep, 12, "Paine", 3.5, 2, 9, "S,1,______,_,__;Paine;3.5;2;1;1;3;0;0;buc;"},
        {"datecs cota 5", Datecs7, cuSep, 12, "Paine", 3.5, 2, 5, "S,1,______,_,__;Paine;3.5;2;1;1;2;0;0;buc;"},
        {"datecs cota 21", Datecs6, cuSep, 12, "Paine", 3.5, 2, 21, "S,1,______,_,__;Paine;3.5;2;1;1;1;0;0;buc;"},
        {"datecs cota 22", Datecs6, cuSep, 12, "Paine", 3.5, 2, 22, "S,1,______,_,__;Paine;3.5;2;1;1;0;0;0;buc;"},
        {"datecs fara separator: cantitatea x1000", Datecs6, faraSep, 12, "Paine", 3.5, 2, 19,
         "S,1,______,_,__;Paine;3.5;2000;1;1;1;0;0;buc;"},
        {"datecs: pretul cu punct, cantitatea regionala", Datecs6, virgula, 12, "Paine", 3.5, 1.5, 19,
         "S,1,______,_,__;Paine;3.5;1,5;1;1;1;0;0;buc;"},
        {"eltrade cota 19", Eltrade, cuSep, 12, "Paine", 3.5, 2, 19, "%12^Paine^350^2000^0^"},
        {"eltrade cota 9", Eltrade, cuSep, 12, "Paine", 3.5, 2, 9, "%12^Paine^350^2000^1^"},
        {"eltrade cota 11", Eltrade, faraSep, 12, "Paine", 3.5, 2, 11, "%12^Paine^350^2000^1^"},
        {"eltrade cota 0", Eltrade, cuSep, 12, "Paine", 3.5, 2, 0, "%12^Paine^350^2000^3^"},
        {"eltrade cota 5", Eltrade, cuSep, 12, "Paine", 3.5, 2, 5, "%12^Paine^350^2000^2^"},
        {"eltrade rotunjit", Eltrade, cuSep, 12, "Paine", 1.005, 0.0015, 24, "%12^Paine^100.5^1.5^0^"},
        {"activa", Activa, cuSep, 12, "Apa", 12.5, 1.5, 19, "Apa---------------------*000012502000001500110"},
        {"activa fara TVA", Activa, faraSep, 12, "Apa", 12.5, 1.5, 0, "Apa---------------------*000012502000001500010"},
        {"activa nume lung", Activa, cuSep, 1, "Apa minerala plata 0.5L X 6 buc", 1, 1, 19,
         "Apa minerala plata 0.5L *000001002000001000110"},
        {"activa negativ si mare", Activa, cuSep, 1, "Discount", -15, -1, 19,
         "Discount----------------*-000015002-000001000110"},
        {"activa peste 6 cifre", Activa, cuSep, 1, "X", 1234567.891, 1234567, 19,
         "X-----------------------*12345678921234567000110"},
        {"casa necunoscuta", "casa", cuSep, 1, "X", 1, 1, 19, ""},
    };
    // casa() first maps the name to a Casa value; for the unknown name the result must be an empty
    // line. The two 1 arguments are the same for the whole table. EXPECT_EQ lets the remaining
    // rows run after a mismatch.
    for (const auto& c : cazuri)
        EXPECT_EQ(linieVanzare(casa(c.casa), c.o.dialect(), c.id, c.nume, c.pret, c.cantitate, 1, 1, c.cota, "buc"),
                  c.asteptat)
            << c.caz;
}

TEST(LiniiBon, DiscountTotalText) {
    // Both strings are ready once the table is built, so the loop only compares them. Qt treats a
    // null and an empty QString as equal, so a QString() row asks for no text rather than for
    // null.
    struct Caz {
        const char* caz;
        QString asteptat, obtinut;
    };
    // Partner's total has the payment code but no sum, Orgtech writes 0 whatever the code, and
    // Eltrade sends the code alone. Datecs writes code and sum with fprint; without it, the old
    // form has a 0 even for code 1 and the new one has no values at all. Scaling must happen once:
    // 25.4 gives 2540. A missing separator leaves Orgtech's percentage at 10.00, while Eltrade
    // sends 7.5 as -750.
    const Caz cazuri[] = {
        {"discount partner", "D;6;10;", linieDiscount(Casa::Partner, cuSep.dialect(), 10)},
        {"discount partner zecimal", "D;6;7.5;", linieDiscount(Casa::Partner, cuSep.dialect(), 7.5)},
        {"discount orgtech", "D;7;10.00;", linieDiscount(Casa::Orgtech, faraSep.dialect(), 10)},
        {"discount datecs", "C,1,______,_,__;7.5;;;;", linieDiscount(Casa::Datecs7, cuSep.dialect(), 7.5)},
        {"discount eltrade", "#S-750", linieDiscount(Casa::Eltrade, cuSep.dialect(), 7.5)},
        {"discount activa: nicio linie", QString(), linieDiscount(Casa::ActivaRoyal, cuSep.dialect(), 10)},
        {"total partner: fara suma", "T;1;;;", linieTotal(Casa::Partner, cuSep.dialect(), 1, 25.4)},
        {"total orgtech: mereu T;0;", "T;0;25.40;;", linieTotal(Casa::Orgtech, cuSep.dialect(), 3, 25.4)},
        {"total orgtech fara separator: sutimi o data", "T;0;2540;;",
         linieTotal(Casa::Orgtech, faraSep.dialect(), 1, 25.4)},
        {"total datecs fprint", "T,1,______,_,__;0;25.4;;;;", linieTotal(Casa::Datecs6, fprint.dialect(), 0, 25.4)},
        {"total datecs fprint fara separator", "T,1,______,_,__;2;2540;;;;",
         linieTotal(Casa::Datecs6, fprintFaraSep.dialect(), 2, 25.4)},
        {"total datprint vechi", "T,1,______,_,__;0;;;;", linieTotal(Casa::Datecs7, datprintVechi.dialect(), 1, 25.4)},
        {"total datprint nou", "T,1,______,_,__;", linieTotal(Casa::Datecs7, cuSep.dialect(), 1, 25.4)},
        {"total eltrade", "#E3", linieTotal(Casa::Eltrade, cuSep.dialect(), 3, 25.4)},
        {"total activa", "T0000010000  CASH", linieTotal(Casa::ActivaRoyal, cuSep.dialect(), 2, 25.4)},
        {"text partner", "C;Multumim!;", linieText(Casa::Partner, cuSep.dialect(), "Multumim!")},
        {"text orgtech", "P;Multumim!;", linieText(Casa::Orgtech, cuSep.dialect(), "Multumim!")},
        {"text datecs", "P,1,______,_,__;Multumim!;;;;", linieText(Casa::Datecs6, cuSep.dialect(), "Multumim!")},
        {"text eltrade", ":Multumim!", linieText(Casa::Eltrade, cuSep.dialect(), "Multumim!")},
        {"text activa: 22 de caractere", "PVa multumim, reveniti ",
         linieText(Casa::ActivaRoyal, cuSep.dialect(), "Va multumim, reveniti curand!")},
        {"deschidere activa", "KARAT", linieDeschidere(Casa::ActivaRoyal)},
        {"inchidere activa", "END KARAT", linieInchidere(Casa::ActivaRoyal)},
        {"deschidere partner", QString(), linieDeschidere(Casa::Partner)},
    };
    for (const auto& c : cazuri) EXPECT_EQ(c.obtinut, c.asteptat) << c.caz;
}

// Names and texts stay one field of one line, whatever they hold.
TEST(LiniiBon, TextulNuAdaugaLiniiSauCampuri) {
    // Holds the field marks of two devices, a line break followed by a Partner total, and a
    // control character. Each becomes one space, but a mark is replaced only where it separates
    // fields: ^ stays for Partner and ; stays for Eltrade.
    const QString rau = QStringLiteral("Paine;1;1\r\nT;1;;;\x01^x");
    EXPECT_EQ(linieVanzare(Casa::Partner, cuSep.dialect(), 1, rau, 1, 1, 1, 1, 19, "buc"),
              "S;1;Paine 1 1  T 1    ^x;1;1;1;1;1;;");
    // The unit is a field of the Datecs line, so it is cleaned like the name.
    EXPECT_EQ(linieVanzare(Casa::Datecs6, cuSep.dialect(), 1, "A", 1, 1, 1, 1, 19, "b;c\n"),
              "S,1,______,_,__;A;1;1;1;1;1;0;0;b c ;");
    EXPECT_EQ(linieVanzare(Casa::Eltrade, cuSep.dialect(), 1, rau, 1, 1, 1, 1, 19, "buc"),
              "%1^Paine;1;1  T;1;;;  x^100^1000^0^");
    // Left in place, the line break would put this device's closing line in the middle of the
    // receipt.
    EXPECT_EQ(linieVanzare(Casa::ActivaRoyal, cuSep.dialect(), 1, "A\r\nEND KARAT", 1, 1, 1, 1, 19, "buc"),
              "A  END KARAT------------*000001002000001000110");
    EXPECT_EQ(linieText(Casa::Eltrade, cuSep.dialect(), "a\r\n#E1"), ":a  #E1");
    // U+2028 is Unicode's line separator, so it is replaced as well.
    EXPECT_EQ(linieText(Casa::Orgtech, cuSep.dialect(), QStringLiteral("a;b\u2028c")), "P;a b c;");
}

TEST(LiniiBon, FormeleNumerelor) {
    const QChar p('.');
    // simplu uses no exponent even for very large or small values, and keeps 15 significant
    // digits: nine before the point leave six after it. Negative zero loses its sign.
    EXPECT_EQ(simplu(1e20, p), "100000000000000000000");
    EXPECT_EQ(simplu(1e-7, p), "0.0000001");
    EXPECT_EQ(simplu(-2.5, p), "-2.5");
    EXPECT_EQ(simplu(-0.0, p), "0");
    EXPECT_EQ(simplu(123456789.123456789, p), "123456789.123457");
    // fix also drops the minus when the result rounds to zero. Halves go away from zero by the
    // decimal value: the double nearest 1.005 lies slightly below it, yet the expected result is
    // 1,01 with its minus.
    EXPECT_EQ(fix(-0.001, 2, p), "0.00");
    EXPECT_EQ(fix(-1.005, 2, QLatin1Char(',')), "-1,01");
    EXPECT_EQ(fix(0.5, 3, p), "0.500");
}

TEST(LiniiBon, CoduriFisiereSiPlati) {
    EXPECT_EQ(fisierBon(Partner), "Tarvelo.bon");
    EXPECT_EQ(fisierBon(Datecs6), "Tarvelo.inp");
    EXPECT_EQ(fisierBon(Datecs7), "Tarvelo.inp");
    EXPECT_EQ(fisierBon(Activa), "Tarvelo.bon");
    EXPECT_EQ(fisierBon(""), "");
    EXPECT_EQ(fisierBon("partner"), "");
    EXPECT_EQ(fisierRaspuns(Partner), "Tarvelo.bon.log");
    EXPECT_EQ(fisierRaspuns(Datecs7), "Tarvelo.out");
    EXPECT_EQ(fisierRaspuns(Eltrade), "Tarvelo.rep");
    EXPECT_EQ(fisierRaspuns(Orgtech), "vsuerr.log");
    EXPECT_EQ(fisierRaspuns(Activa), "Tarvelo.out");
    // Eltrade can answer in either of two files; fisierRaspuns above gives the first of them.
    EXPECT_EQ(fisiereRaspuns(Eltrade), QStringList({"Tarvelo.rep", "Tarvelo.err"}));

    // Cash is 0 only for Datecs with the third argument true; Partner keeps 1 even then.
    EXPECT_EQ(codPlata("numerar", Casa::Datecs6, true), 0);
    EXPECT_EQ(codPlata("numerar", Casa::Datecs7, false), 1);
    EXPECT_EQ(codPlata("numerar", Casa::Partner, true), 1);
    EXPECT_EQ(codPlata("CEC", Casa::Datecs6, true), 2);
    EXPECT_EQ(codPlata("CEC", Casa::Eltrade, false), 2);
    EXPECT_EQ(codPlata("carte credit", Casa::Orgtech, false), 3);
    // A payment order gets the same code as cash, including the Datecs exception.
    EXPECT_EQ(codPlata("ordin de plata", Casa::Datecs6, true), 0);
    EXPECT_EQ(codPlata("ordin de plata", Casa::Partner, false), 1);
}

// Day and month are padded to two digits but hour and minute are not, so 9:05 becomes 9_5. Seconds
// are dropped.
TEST(LiniiBon, NumeArhiva) {
    EXPECT_EQ(numeArhiva(QDateTime(QDate(2026, 3, 12), QTime(9, 5)), 17), "12.03.2026-9_5 nr.17.bon");
    EXPECT_EQ(numeArhiva(QDateTime(QDate(2026, 1, 2), QTime(0, 7)), 1), "02.01.2026-0_7 nr.1.bon");
    EXPECT_EQ(numeArhiva(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)), 2147483647),
              "31.12.2026-23_59 nr.2147483647.bon");
}

// Fields are split at commas, trimmed and joined with nothing between them. A quote counts only at
// the start of a field: it protects commas up to the closing quote, and what follows that quote is
// dropped, like the x after "b,c". Line breaks vanish, and an unclosed quote runs to the end.
TEST(LiniiBon, CampurileRaspunsului) {
    EXPECT_EQ(campuriRaspuns("0x0;\"Bon tiparit\"\r\n"), "0x0;\"Bon tiparit\"");  // quotes inside a field stay
    EXPECT_EQ(campuriRaspuns("\"0x0;\", \"Bon tiparit\"\r\n"), "0x0;Bon tiparit");
    EXPECT_EQ(campuriRaspuns(" a , \"b,c\" x, d\r\ne\n"), "ab,cde");
    EXPECT_EQ(campuriRaspuns("\"neinchis, pana la capat"), "neinchis, pana la capat");
    EXPECT_EQ(campuriRaspuns(""), "");
    EXPECT_EQ(campuriRaspuns(",,\r\n\r\n"), "");
}

// The work file through the settings: ANSI bytes, CR LF, the receipt's order.
class FisierBon : public MediuTest {
protected:
    // The C locale has a dot as its decimal point, so expected bytes such as 3.5 do not hang on
    // the regional settings of the machine.
    void SetUp() override {
        MediuTest::SetUp();
        QLocale::setDefault(QLocale::c());
    }
    // Opening without the Text flag keeps CR LF visible in the returned bytes. The checks are
    // EXPECT because gtest's ASSERT macros work only in functions that return void.
    QByteArray scrie(const char* casaMarcat, const Bon& bon) {
        EXPECT_TRUE(tabelsetari::CasaMarcat.scrieText(casaMarcat));
        scrieBon(fisierBon(casaMarcat), casaMarcat, bon);
        QFile f(caleLucru(fisierBon(casaMarcat)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    static Bon bonTest() {
        Bon b;
        b.linii.append(linie(12, QStringLiteral("Pâine albă"), 3.5, 2, 19));
        LinieBon cuDiscount = linie(0, "Apa", 5.95, 2, 19);
        cuDiscount.discountCuTva = 1.19;  // 1.00 + its VAT 0.19
        b.linii.append(cuDiscount);
        b.discountProcent = 0;
        b.codPlata = 1;
        // 3.5 x 2 + 5.95 x 2 - 1.19 = 17.71, so the line discount is already taken off.
        b.total = 17.71;
        b.mesaj = "Multumim!";
        return b;
    }
};

TEST_F(FisierBon, PartnerCuDiscountPeLinieSiText) {
    // A line discount becomes a second sale line right after its product, with the same id and
    // quantity -1. The zero percentage adds no D line, and the message follows the total.
    const QByteArray b = scrie(Partner, bonTest());
    QByteArray asteptat =
        "S;12;P\xE2ine alb\xE3;3.5;2;1;1;1;;\r\n"
        "S;0;Apa;5.95;2;1;1;1;;\r\n"
        "S;0;discount Apa;1.19;-1;1;1;1;;\r\n"
        "T;1;;;\r\n"
        "C;Multumim!;\r\n";
    EXPECT_EQ(b, asteptat);
}

// The comma-below letters have no code in the device's CP1250: their cedilla forms go, not "?".
TEST_F(FisierBon, VirguliteleDevinSedile) {
    Bon bon = bonTest();
    bon.linii[0].denumire = QStringLiteral("Ștergător țeavă ȘȚ şţ");
    const QByteArray b = scrie(Partner, bon);
    // The literal is split after \xFE because the next letter, e, is a hex digit and would be read
    // as part of the escape.
    EXPECT_TRUE(
        b.startsWith("S;12;\xAAterg\xE3tor \xFE"
                     "eav\xE3 \xAA\xDE \xBA\xFE;"))
        << b.toStdString();
}

// The second receipt is shorter than the first, so leftover bytes would show if the file were not
// emptied before writing.
TEST_F(FisierBon, ActivaCuDeschidereSiInchidereRescrieFisierul) {
    Bon bon = bonTest();
    bon.linii.resize(1);
    bon.linii[0].denumire = "Apa";
    bon.discountProcent = 10;  // no line for this device
    // An empty message must give no text line at all.
    bon.mesaj.clear();
    scrie(Activa, bonTest());  // an older receipt, replaced
    EXPECT_EQ(scrie(Activa, bon), QByteArray("KARAT\r\n"
                                             "Apa---------------------*000003502000002000110\r\n"
                                             "T0000010000  CASH\r\n"
                                             "END KARAT\r\n"));
}

TEST_F(FisierBon, SetarileDialectului) {
    // scrieBon is given no dialect, so these settings must be stored before the receipt is
    // written. They turn quantity 2 into 2000 and total 6.3 into 630, while price and percentage
    // stay as they are.
    ASSERT_TRUE(tabelsetari::SeparatorZecimaleBon.scrieText("False"));
    ASSERT_TRUE(tabelsetari::ProgramCasaMarcat.scrieText("FPRINT"));
    Bon bon;
    bon.linii.append(linie(12, "Paine", 3.5, 2, 0));
    bon.discountProcent = 10;
    bon.codPlata = 0;
    bon.total = 6.3;
    EXPECT_EQ(scrie(Datecs7, bon), QByteArray("S,1,______,_,__;Paine;3.5;2000;1;1;7;0;0;buc;\r\n"
                                              "C,1,______,_,__;10;;;;\r\n"
                                              "T,1,______,_,__;0;630;;;;\r\n"));
    // the line writer's own entry: a line kind and its values
    scrieLinieBon("Tarvelo.inp", Datecs7, "necunoscut", {1});
    scrieLinieBon("Tarvelo.inp", Datecs7, "text", {"Gata"});
    QFile f(caleLucru("Tarvelo.inp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The expected tail starts with the end of the total line, which shows both that the text was
    // appended and that the unknown kind wrote nothing in between.
    EXPECT_TRUE(f.readAll().endsWith(";;;;\r\nP,1,______,_,__;Gata;;;;\r\n"));
}

TEST_F(FisierBon, FolderNescriptibilEsteOEroare) {
    // The parent folders do not exist, so the file cannot be created and the failure must surface
    // as an exception.
    EXPECT_THROW(incepeBon(folder() + "/nu/exista/Tarvelo.bon", Partner), Eroare);
}

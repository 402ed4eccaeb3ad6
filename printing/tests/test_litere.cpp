/*
 * Pins the exact Romanian wording of amounts and whole numbers. A table of sums goes through
 * getSumaInLitere with spaces on, then direct calls cover the form without spaces, input that is
 * not a plain number, and the digit helpers beneath. Comparisons are on the whole string, so a
 * changed ending or a lost space fails.
 */
#include <gtest/gtest.h>
#include "printing/modRapoarte.h"

using modRapoarte::getNumarInLitere;
using modRapoarte::getSumaInLitere;

namespace {
struct Caz {
    const char* suma;
    const char* moneda;
    const char* litere;
};
}  // namespace

// The word forms depend on what follows: 21 is "douazeci si unu" before lei but "douazeci si una"
// before mii. An amount of thirteen digits has no words, so just the tail " lei si zero bani" is
// left. An empty currency reads as lei.
TEST(SumaInLitere, TabelulDeSumeCuSpatii) {
    const Caz cazuri[] = {
        {"0.00", "RON", "zero lei si zero bani"},
        {"1.00", "RON", "unu lei si zero bani"},
        {"12.00", "RON", "doisprezece lei si zero bani"},
        {"21.00", "RON", "douazeci si unu lei si zero bani"},
        {"101.00", "RON", "o suta unu lei si zero bani"},
        {"1000.00", "RON", "o mie lei si zero bani"},
        {"1001.00", "RON", "o mie unu lei si zero bani"},
        {"1250.50", "RON", "o mie doua sute cincizeci lei si cincizeci bani"},
        {"12000.00", "RON", "doisprezece mii lei si zero bani"},
        {"21000.00", "RON", "douazeci si una mii lei si zero bani"},
        {"101000.00", "RON", "o suta una mii lei si zero bani"},
        {"100000.00", "RON", "o suta mii lei si zero bani"},
        {"1000000.00", "RON", "un milion lei si zero bani"},
        {"1001000.00", "RON", "un milion o mie lei si zero bani"},
        {"2500000.75", "RON", "doua milioane cinci sute mii lei si saptezeci si cinci bani"},
        {"1000000000.10", "RON", "un miliard lei si zece bani"},
        {"999999999999.99", "RON",
         "noua sute nouazeci si noua miliarde noua sute nouazeci si noua milioane noua sute nouazeci si noua mii "
         "noua sute nouazeci si noua lei si nouazeci si noua bani"},
        {"12.05", "EUR", "doisprezece EUR si cinci centi"},
        {"15", "EUR", "cincisprezece EUR"},
        {"7.00", "", "sapte lei si zero bani"},
        {"1000000000000.00", "RON", " lei si zero bani"},
        {"-1250.50", "RON", "minus o mie doua sute cincizeci lei si cincizeci bani"},
        {"-0.40", "EUR", "minus zero EUR si patruzeci centi"},
    };
    for (const auto& c : cazuri)
        EXPECT_EQ(getSumaInLitere(QString::fromLatin1(c.suma), true, QString::fromLatin1(c.moneda)).toStdString(),
                  c.litere)
            << c.suma;
}

TEST(SumaInLitere, FaraSpatiiTotulSeLipeste) {
    EXPECT_EQ(getSumaInLitere("1250.50", false, "RON"), "omiedouasutecincizecileisicincizecibani");
    // Without decimals in the input no cents are spelled, so the currency ends the text.
    EXPECT_EQ(getSumaInLitere("-3", false, "USD"), "minustreiUSD");
    EXPECT_EQ(getNumarInLitere("21000", false), "douazecisiunamii");
}

TEST(SumaInLitere, NumereInAfaraFormei) {
    EXPECT_EQ(getNumarInLitere("1234567890123", true), "");
    // Outer blanks are ignored. The words carry a trailing space, which "zero" does not have.
    EXPECT_EQ(getNumarInLitere(" 19 ", true), "nouasprezece ");
    EXPECT_EQ(getNumarInLitere("12a", true), "");
    EXPECT_EQ(getNumarInLitere("", true), "zero");
    EXPECT_EQ(modRapoarte::getUnitati(2, false), "doua ");
    EXPECT_EQ(modRapoarte::getUnitati(2, true), "doi ");
    // A hundreds digit ends at 9, so 10 gives empty text.
    EXPECT_EQ(modRapoarte::getSute(10), "");
}

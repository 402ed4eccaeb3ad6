/*
 * Tables of accepted and refused fiscal codes, personal codes, bank accounts and e-mail addresses,
 * each run through its validator. Most refused rows differ from a good one in a single point, so a
 * failure names the rule that moved.
 */
#include <gtest/gtest.h>
#include "core/validatori.h"
#include "testsupport/mediutest.h"

using namespace modGeneral;

// The last digit is a control digit. For 987654 the weights 2, 1, 7, 5, 3, 2 give 128; 1280 leaves
// 4 when divided by 11, so 9876544 passes and 9876545 does not. Weights are aligned from the
// right, which is why a leading 0 changes nothing.
TEST(Validatori, CodFiscal) {
    const std::pair<const char*, bool> cazuri[] = {
        {"RO9876544", true},
        {"9876544", true},
        {"RO 09876544", true},
        {"RO9876545", false},
        {"0", false},
        {"", false},
        {"12345678901", false},
        {"7", false},
        {"98 76 544", false},  // a blank counts as
                               // a 0 digit and
                               // shifts the key
        {"RO", false},
    };
    for (const auto& [cod, valid] : cazuri) EXPECT_EQ(esteCIFValid(cod), valid) << cod;
}

TEST(Validatori, CodNumericPersonal) {
    // The first twelve digits, weighted, sum to 136, which leaves 4 when divided by 11: the last
    // digit must be 4, and the 5 below fails.
    EXPECT_TRUE(esteCNPValid("1800101221144"));
    EXPECT_FALSE(esteCNPValid("1800101221145"));
    EXPECT_FALSE(esteCNPValid("180010122114"));    // 12 characters
    EXPECT_FALSE(esteCNPValid("18001012211440"));  // 14 characters
    // weighted sum leaving remainder 10: control digit 1
    EXPECT_TRUE(esteCNPValid("1800101220021"));
    // Here the weighted sum is 109, leaving 10, which does not fit in one digit; 1 stands for it,
    // and 0 must not.
    EXPECT_FALSE(esteCNPValid("1800101220020"));
    // digits only: a letter O would count as 0 and pass the check
    for (const char* cnp : {"18OO1O1221144", "180010122114O", " 800101221144", "1800101221-44"})
        EXPECT_FALSE(esteCNPValid(cnp)) << cnp;
}

TEST(Validatori, Iban) {
    const std::pair<const char*, bool> cazuri[] = {
        {"RO49AAAA1B31007593840000", true},
        {"RO49 AAAA 1B31 0075 9384 0000", true},
        {"ro49AAAA1B31007593840000", true},  // only the first four are upper-cased
        {"RO48AAAA1B31007593840000", false},
        {"ro49aaaa1b31007593840000", false},
        {"RO4 9AAAA1B31007593840000", false},  // a blank among the first four
        {"GB82WEST12345698765432", true},
        {"DE89-3704-0044-0532-0130-00", true},
        {"", false},
    };
    for (const auto& [cont, valid] : cazuri) EXPECT_EQ(esteIBANValid(cont), valid) << cont;
    // -1 marks text no control value can be computed for: lower-case letters after the first four,
    // too few or too many characters, or nothing left once separators are dropped.
    EXPECT_EQ(calculeazaControlIBAN("ro49aaaa1b31007593840000"), -1);
    EXPECT_EQ(calculeazaControlIBAN("ABCD"), -1);
    EXPECT_EQ(calculeazaControlIBAN(QString(36, QChar('1'))), -1);
    EXPECT_EQ(calculeazaControlIBAN("- - - / ."), -1);  // separators only
    // Given the country apart, the function works out the two control digits for a bare account;
    // 49 is what the first valid row above carries.
    EXPECT_EQ(calculeazaControlIBAN("AAAA1B31007593840000", "ro"), 49);
    // The number is taken as text so that its length is not bound by an integer type; this one
    // still fits a long long, which lets the built-in remainder confirm the result.
    EXPECT_EQ(modulNumarMare("1234567890123", 97), 1234567890123LL % 97);
    EXPECT_EQ(modulNumarMare("96", 97), 96);
}

TEST(Validatori, Email) {
    // The last label needs 2 to 63 characters and may end in a digit but not in a hyphen or
    // underscore. The rows with 63 and 64 letters sit on either side of the upper limit.
    const std::pair<std::string, bool> cazuri[] = {
        {"a@b.ro", true},
        {"Ion.Pop@Ex-Ample.COM", true},
        {"ion+facturi@firma.ro", true},
        {"contact@firma.info", true},
        {"a@b.museum", true},
        {"a@b+c.ro", false},
        {"a@@b.ro", false},
        {"a@b@c.ro", false},
        {"a@b.r", false},
        {"a@b.r0", true},
        {"a@b.c1", true},  // a digit in the last label is allowed
        {"a@b.c-", false},
        {"a@b.c_", false},
        {"a.@b.ro", false},
        {".a@b.ro", false},
        {"a..b@c.ro", false},
        {"a@b..ro", false},
        {"a b@c.ro", false},
        {"ă@b.ro", false},
        {"@b.ro", false},
        {"a@", false},
        {"a@b", false},
        {"a@b.ro.", false},
        {"a@b." + std::string(63, 'x'), true},
        {"a@b." + std::string(64, 'x'), false},
    };
    for (const auto& [adresa, valid] : cazuri)
        EXPECT_EQ(esteEmailValid(QString::fromStdString(adresa)), valid) << adresa;
}

/*
 * Checks how the next receipt number follows from the working firm's nrmaxbon: one more than the
 * stored counter, or 1 when no firm is set.
 */
#include <gtest/gtest.h>
#include "core/bazadate.h"
#include "core/sesiune.h"
#include "fiscal/modCasaMarcat.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"

class NumarBon : public BazaTest {
protected:
    void TearDown() override {
        sesiune().golesteFirma();
        BazaTest::TearDown();
    }
};

TEST_F(NumarBon, UrmatorulNumarAlFirmei) {
    sesiune().golesteFirma();
    EXPECT_EQ(modCasaMarcat::getNumarBonUrmator(), 1);  // no working firm

    const int id = randuri::firma("Alfa");
    Sesiune::Firma f;
    f.id = id;
    sesiune().seteazaFirma(f);
    struct Caz {
        QVariant contor;
        int asteptat;
    };
    // The invalid QVariant is stored as NULL and counts like 0. 2147483647 is the largest int, so
    // the numbering starts again at 1.
    const Caz cazuri[] = {
        {QVariant(), 1}, {0, 1}, {99, 100}, {2147483646, 2147483647}, {2147483647, 1},
    };
    for (const auto& c : cazuri) {
        bd::executa("update furnizori set nrmaxbon=? where id=?", {c.contor, id});
        EXPECT_EQ(modCasaMarcat::getNumarBonUrmator(), c.asteptat) << c.contor.toString().toStdString();
    }
}

#include <gtest/gtest.h>
#include <QSet>
#include "core/reluareconflict.h"

// A desk that met another's commit begins again at once (the winner begins its next write at once too, so a loser that
// slept would find the row taken again each time); later tries spread by a random pause that grows with them, bounded.
TEST(ReluareConflict, PrimaReluareIndataApoiPauzeAleatoareMarginite) {
    for (int k = 0; k < 50; ++k) EXPECT_EQ(bd::pauzaReluare(1), 0u);
    QSet<unsigned long> vazute;
    for (int i = 2; i <= 200; ++i)
        for (int k = 0; k < 20; ++k) {
            const unsigned long ms = bd::pauzaReluare(i);
            EXPECT_LE(ms, 16u) << "try " << i;
            if (i >= 5) vazute.insert(ms);
        }
    EXPECT_GT(vazute.size(), 4) << "desks that keep meeting do not pause in step";
}

// A conflict is run again in a new try, anything else rises at once, and the tries are bounded.
TEST(ReluareConflict, DoarConflictulSeReia) {
    const EroareBd conflict(-913, QStringLiteral("deadlock update conflicts with concurrent update"), {});
    int incercari = 0;
    EXPECT_EQ(bd::dinNouLaConflict([&] {
                  if (++incercari < 3) throw conflict;
                  return 7;
              }),
              7);
    EXPECT_EQ(incercari, 3);
    incercari = 0;
    EXPECT_THROW(bd::dinNouLaConflict([&]() -> int {
                     ++incercari;
                     throw EroareBd(-802, QStringLiteral("arithmetic exception"), {});
                 }),
                 EroareBd);
    EXPECT_EQ(incercari, 1);
    incercari = 0;
    EXPECT_THROW(bd::dinNouLa(
                     [&](int) -> int {
                         ++incercari;
                         throw conflict;
                     },
                     [](const EroareBd& e) { return bd::esteConflictActualizare(e); }, 4),
                 EroareBd);
    EXPECT_EQ(incercari, 4);
}

// A delete whose row another desk's commit still names runs again by the same rule as every write and the one count of
// a key met: a row let go meanwhile lets it through, one still named after them is answered by its key's name.
TEST(ReluareConflict, StergereaReferitaSeReiaCaOriceScriere) {
    const EroareBd referita(
        -530,
        QStringLiteral("violation of FOREIGN KEY constraint \"FK_FACTURI_CLIENT\" on table \"FACTURI\" - Foreign key "
                       "references are present for the record"),
        {});
    ASSERT_TRUE(bd::esteStergereReferita(referita));
    int incercari = 0;
    EXPECT_EQ(bd::dinNouLaConflictSauReferinta(
                  [&] {
                      if (++incercari < 3) throw referita;
                      return QStringLiteral("sters");
                  },
                  [](const QString& cheie) { return cheie; }),
              QStringLiteral("sters"));
    EXPECT_EQ(incercari, 3);
    incercari = 0;
    EXPECT_EQ(bd::dinNouLaConflictSauReferinta(
                  [&]() -> QString {
                      ++incercari;
                      throw referita;
                  },
                  [](const QString& cheie) { return cheie; }),
              QStringLiteral("FK_FACTURI_CLIENT"));
    EXPECT_EQ(incercari, bd::reluariCheie + 1);
}

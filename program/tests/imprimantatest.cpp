/*
 * Installs a fake one-printer service into modImprimanta for the whole test run, through a global
 * GoogleTest environment that sets it before the first test and clears it after the last.
 */
#include <gtest/gtest.h>
#include "options/modImprimanta.h"

namespace {

// The program's tests run on a computer with one printer, so the start-up's printer step is quiet.
class ImprimantaTest : public modImprimanta::ServiciuImprimante {
public:
    QStringList imprimante() override { return {QStringLiteral("Imprimanta test")}; }
    QString imprimantaImplicita() override { return QStringLiteral("Imprimanta test"); }
    std::optional<modImprimanta::Imprimanta> descrie(const QString& nume) override {
        // Must match the name listed and given as default above, or that printer would have no
        // description.
        if (nume != QStringLiteral("Imprimanta test")) return std::nullopt;
        return modImprimanta::Imprimanta{nume, {}, {}, {1, 1, 1, 1, 7, 9, 300}};
    }
    std::optional<modImprimanta::Imprimanta> dialog(const modImprimanta::Imprimanta&) override { return std::nullopt; }
};

class MediuImprimanta : public ::testing::Environment {
public:
    void SetUp() override { modImprimanta::instaleazaServiciu(&serviciu_); }
    void TearDown() override { modImprimanta::instaleazaServiciu(nullptr); }

private:
    ImprimantaTest serviciu_;
};

// Registered during static initialization, ahead of RUN_ALL_TESTS; GoogleTest owns the object, so
// never delete it here.
[[maybe_unused]] ::testing::Environment* const mediu = ::testing::AddGlobalTestEnvironment(new MediuImprimanta);

}  // namespace

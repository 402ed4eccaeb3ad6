#include <gtest/gtest.h>
#include <cstring>
#include "testsupport/actiuneoperator.h"
#include "testsupport/mediutest.h"

int main(int argc, char** argv) {
    // Test discovery runs this binary at build time without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // the engine's lock files in a folder of this process's own, before anything attaches
    MediuTest::blocariProprii();
    AplicatieTest app(argc, argv);  // as in the program: errors escaping a window are reported
    if (argc == 2 && std::strcmp(argv[1], "--tarvelo-sabloane") == 0) return MediuTest::pregatesteSabloane() ? 0 : 1;
    // A process a test starts with a filter of its own runs exactly those cases, whatever share of the
    // binary its parent was given.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_filter=", 15) == 0) {
            qunsetenv("GTEST_TOTAL_SHARDS");
            qunsetenv("GTEST_SHARD_INDEX");
        }
    // CTest's share of the binary: a run whose cases passed but some skipped answers with the code CTest
    // shows as skipped, so that a run that lost cases does not look whole. Not passed on to child processes.
    const int codSarite = qEnvironmentVariableIntValue("TARVELO_COD_SARITE");
    qunsetenv("TARVELO_COD_SARITE");
    ::testing::InitGoogleTest(&argc, argv);
    actiuneoperator::instaleaza();
    const int rc = RUN_ALL_TESTS();
    if (rc == 0 && codSarite > 0 && ::testing::UnitTest::GetInstance()->skipped_test_count() > 0) return codSarite;
    return rc;
}

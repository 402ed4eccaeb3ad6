#include <gtest/gtest.h>
#include <cstring>
#include "testsupport/mediutest.h"
#include "ui/aplicatie.h"

int main(int argc, char** argv) {
    // Test discovery runs this binary at build time without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    AplicatieTarvelo app(argc, argv);  // as in the program: errors escaping a window are reported
    if (argc == 2 && std::strcmp(argv[1], "--tarvelo-sabloane") == 0) return MediuTest::pregatesteSabloane() ? 0 : 1;
    // A process a test starts with a filter of its own runs exactly those cases, whatever share of the
    // binary its parent was given.
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_filter=", 15) == 0) {
            qunsetenv("GTEST_TOTAL_SHARDS");
            qunsetenv("GTEST_SHARD_INDEX");
        }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

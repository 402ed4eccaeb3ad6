#include <gtest/gtest.h>
#include "ui/aplicatie.h"

int main(int argc, char** argv) {
    // Test discovery runs this binary at build time without the test environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    AplicatieTarvelo app(argc, argv);  // as in the program: errors escaping a window are reported
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

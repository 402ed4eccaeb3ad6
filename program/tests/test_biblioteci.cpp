#include <gtest/gtest.h>
#include <fstream>
#include <string>

namespace {

bool bibliotecaIncarcata(const std::string& nume) {
    std::ifstream harta("/proc/self/maps");
    for (std::string linie; std::getline(harta, linie);)
        if (linie.find(nume) != std::string::npos) return true;
    return false;
}

// Read as the process starts, before a test could open the notice window and load its module.
const bool motorWebLaPornire = bibliotecaIncarcata("libQt6WebEngine");

TEST(BibliotecileProgramului, PornesteFaraMotorulWeb) {
    // the web engine costs every start its load time; only the notice window's module brings it
    EXPECT_FALSE(motorWebLaPornire);
}

}  // namespace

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

// Read as the process starts, before a test could open the notice window or send anything.
const bool motorWebLaPornire = bibliotecaIncarcata("libQt6WebEngine");
const bool curlLaPornire = bibliotecaIncarcata("libcurl");
const bool zipLaPornire = bibliotecaIncarcata("libzip");
const bool xlsxLaPornire = bibliotecaIncarcata("libxlsxwriter");

TEST(BibliotecileProgramului, PornesteFaraBibliotecileIncarcateLaNevoie) {
    // each costs every start its load time: the web engine comes with the notice window's module,
    // libcurl at the first download, mail or update, libzip (with libcrypto) at the first archive,
    // libxlsxwriter at the first workbook written
    EXPECT_FALSE(motorWebLaPornire);
    EXPECT_FALSE(curlLaPornire);
    EXPECT_FALSE(zipLaPornire);
    EXPECT_FALSE(xlsxLaPornire);
}

}  // namespace

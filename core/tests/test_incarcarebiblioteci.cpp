#include <dlfcn.h>
#include <gtest/gtest.h>

namespace {
int functieAProgramului() { return 0; }
}  // namespace

// A library that opens a companion by bare name finds it through its own RUNPATH, ICU name or not, though the
// program's dlopen (the engine's ICU lookup) stands between every library and the loader.
TEST(IncarcareBiblioteci, OBibliotecaIsiGasesteInsotitoriiPrinRunpathulEi) {
#if defined(__x86_64__)
    Dl_info dlopenul{}, programul{};
    ASSERT_TRUE(dladdr(dlsym(RTLD_DEFAULT, "dlopen"), &dlopenul));
    ASSERT_TRUE(dladdr(reinterpret_cast<void*>(&functieAProgramului), &programul));
    ASSERT_EQ(dlopenul.dli_fbase, programul.dli_fbase) << "the libraries' dlopen is the program's own";
#endif
    void* cautator = dlopen(TARVELO_CAUTATOR, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(cautator, nullptr) << dlerror();
    const auto deschide = reinterpret_cast<int (*)(const char*)>(dlsym(cautator, "cautator_deschide"));
    ASSERT_NE(deschide, nullptr);
    for (const char* nume : {"libinsotitor.so", "libicuuc.so.99"}) {
        EXPECT_EQ(deschide(nume), 42) << nume;
        // only that library's RUNPATH names the companion's folder
        EXPECT_EQ(dlopen(nume, RTLD_NOW | RTLD_LOCAL), nullptr) << nume;
    }
    dlclose(cautator);
}

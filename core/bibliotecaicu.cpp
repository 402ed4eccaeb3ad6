// The embedded engine finds its ICU libraries by asking the loader for a long list of versions by bare name
// (libicuuc.so.5, libicuuc.so.5_19, ...), once per process. Each miss maps and unmaps the loader's cache,
// and on a virtual machine every unmapping stops each core the process has run on: about half a second of
// processor time at the start of every process that attaches (the program, its tests, the start-up's floor).
// Here a bare ICU name that is in none of the folders the ICU already loaded (Qt's) or LD_LIBRARY_PATH name is
// asked for in the first of those folders, which fails at once with the loader's own error; every other name
// is loaded as asked. The engine goes on to the version that is installed, as it would have.
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Dlopen = void* (*)(const char*, int);

Dlopen dlopenReal() {
    static const Dlopen f = reinterpret_cast<Dlopen>(dlsym(RTLD_NEXT, "dlopen"));
    return f;
}

// The folders an ICU library would be found in: the loaded ICU's own, then LD_LIBRARY_PATH's. Empty when
// no ICU is loaded, and then nothing is filtered.
const std::vector<std::string>& foldereIcu() {
    static const std::vector<std::string> foldere = [] {
        std::vector<std::string> v;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* date) {
                const char* nume = info->dlpi_name;
                const char* bara = nume ? std::strrchr(nume, '/') : nullptr;
                if (bara && std::strncmp(bara + 1, "libicuuc.so.", 12) == 0) {
                    static_cast<std::vector<std::string>*>(date)->emplace_back(nume, bara);
                    return 1;
                }
                return 0;
            },
            &v);
        if (v.empty()) return v;
        if (const char* cale = std::getenv("LD_LIBRARY_PATH"))
            for (const char* p = cale; *p;) {
                const char* sfarsit = std::strchr(p, ':');
                const std::string f(p, sfarsit ? sfarsit : p + std::strlen(p));
                if (!f.empty()) v.push_back(f);
                if (!sfarsit) break;
                p = sfarsit + 1;
            }
        return v;
    }();
    return foldere;
}

bool numeIcu(const char* nume) { return nume && std::strncmp(nume, "libicu", 6) == 0 && !std::strchr(nume, '/'); }

}  // namespace

extern "C" void* dlopen(const char* nume, int mod) {
    if (!numeIcu(nume) || !dlopenReal()) return dlopenReal() ? dlopenReal()(nume, mod) : nullptr;
    const std::vector<std::string>& foldere = foldereIcu();
    if (foldere.empty()) return dlopenReal()(nume, mod);
    struct stat st;
    for (const std::string& f : foldere)
        if (::stat((f + '/' + nume).c_str(), &st) == 0) return dlopenReal()(nume, mod);
    return dlopenReal()((foldere.front() + '/' + nume).c_str(), mod);
}

// The embedded engine finds its ICU libraries by asking the loader for a long list of versions by bare name
// (libicuuc.so.5, libicuuc.so.5_19, ...), once per process (its INTL module once more when it creates a
// database). Each miss maps and unmaps the loader's cache, and on a virtual machine every unmapping stops each
// core the process has run on: processor time at the start of every process that attaches (the program, its
// tests, the start-up's floor).
// Here the engine's own asking (a call from the engine or its INTL module) for a bare ICU name that is in none of
// the folders the ICU already loaded (Qt's) or LD_LIBRARY_PATH name is turned into that name in the first of those
// folders, which fails at once with the loader's own error; the engine goes on to the version that is installed,
// as it would have. Every call goes on to the loader by a jump, not a call: the loader takes the object that
// called it from its return address and searches that object's RUNPATH, so a library's bare name (ICU or not)
// is found exactly as without this function.
#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#if defined(__x86_64__)

namespace {

// The folders an ICU library would be found in: the loaded ICU's own, then LD_LIBRARY_PATH's. Empty when
// no ICU is loaded, and then nothing is changed.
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

// The engine (libEngine12.so, ...) or its INTL module (libfbintl.so): whose ICU probe this is.
bool apelDinMotor(const void* apelant) {
    Dl_info info;
    if (!dladdr(apelant, &info) || !info.dli_fname) return false;
    const char* bara = std::strrchr(info.dli_fname, '/');
    const char* fisier = bara ? bara + 1 : info.dli_fname;
    return std::strncmp(fisier, "libEngine", 9) == 0 || std::strncmp(fisier, "libfbintl", 9) == 0;
}

}  // namespace

extern "C" {
// The loader's own dlopen, which dlopen below jumps to.
__attribute__((visibility("hidden"), used)) void* tarvelo_dlopen_real = nullptr;
}

// The name dlopen hands on for `nume` asked by the code at `apelant`: `nume` itself but for the engine's probe of
// an ICU version that is not there.
extern "C" __attribute__((visibility("hidden"), used)) const char* tarvelo_dlopen_nume(const char* nume,
                                                                                       const void* apelant) {
    static const bool gasit = (tarvelo_dlopen_real = dlsym(RTLD_NEXT, "dlopen")) != nullptr;
    (void)gasit;
    if (!numeIcu(nume) || !apelDinMotor(apelant)) return nume;
    const std::vector<std::string>& foldere = foldereIcu();
    if (foldere.empty()) return nume;
    struct stat st;
    for (const std::string& f : foldere)
        if (::stat((f + '/' + nume).c_str(), &st) == 0) return nume;
    thread_local std::string absent;
    absent = foldere.front() + '/' + nume;
    return absent.c_str();
}

// dlopen(nume, mod): the name chosen above, then a jump to the loader's dlopen with the caller's own return
// address still on the stack.
asm(R"(
    .text
    .globl dlopen
    .type dlopen, @function
    .p2align 4
dlopen:
    .cfi_startproc
    endbr64
    pushq %rdi
    .cfi_adjust_cfa_offset 8
    pushq %rsi
    .cfi_adjust_cfa_offset 8
    subq $8, %rsp
    .cfi_adjust_cfa_offset 8
    movq 24(%rsp), %rsi
    call tarvelo_dlopen_nume
    addq $8, %rsp
    .cfi_adjust_cfa_offset -8
    popq %rsi
    .cfi_adjust_cfa_offset -8
    popq %rdi
    .cfi_adjust_cfa_offset -8
    movq %rax, %rdi
    jmp *tarvelo_dlopen_real(%rip)
    .cfi_endproc
    .size dlopen, .-dlopen
)");

#endif  // elsewhere the engine asks the loader for every version itself

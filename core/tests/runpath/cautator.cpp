// A library that opens a companion by bare name, which only its own RUNPATH names.
#include <dlfcn.h>

// The companion's answer, -1 when it cannot be opened.
extern "C" __attribute__((visibility("default"))) int cautator_deschide(const char* nume) {
    void* b = dlopen(nume, RTLD_NOW | RTLD_LOCAL);
    if (!b) return -1;
    const auto raspuns = reinterpret_cast<int (*)()>(dlsym(b, "insotitor_raspuns"));
    const int r = raspuns ? raspuns() : -2;
    dlclose(b);
    return r;
}

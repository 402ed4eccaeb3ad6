#pragma once
#include <dlfcn.h>

// A shared library opened at its first use, not with the program (libcurl, libzip, libxlsxwriter): the program's
// own definitions of the functions it calls forward to the library's. A library that cannot be opened gives no
// functions; each forwarder then answers as the library does for a failure.
class BibliotecaIntarziata {
public:
    explicit BibliotecaIntarziata(const char* fisier) : biblioteca_(dlopen(fisier, RTLD_NOW | RTLD_LOCAL)) {}
    template <typename F>
    F functie(const char* nume) const {
        return biblioteca_ ? reinterpret_cast<F>(dlsym(biblioteca_, nume)) : nullptr;
    }

private:
    void* biblioteca_;
};

// `real`: the function `nume` of `biblioteca`, of the type of the program's own `nume`, looked up once.
#define BIBLIOTECA_REAL(biblioteca, nume) static const auto real = (biblioteca).functie<decltype(&::nume)>(#nume);

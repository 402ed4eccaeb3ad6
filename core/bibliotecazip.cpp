// libzip is loaded at its first use, not with the program: with libcrypto and libbz2 it would cost every start
// its load time, though only a safety copy, an export package or a workbook needs it. These are the functions
// the program calls; each forwards to the library's own.
#include <zip.h>
#include <cstdarg>
#include "core/bibliotecaintarziata.h"

namespace {

const BibliotecaIntarziata& libzip() {
    static const BibliotecaIntarziata b("libzip.so.4");
    return b;
}

const char* const faraBiblioteca = "libzip nu a putut fi incarcat";

#define ZIP_REAL(nume) BIBLIOTECA_REAL(libzip(), nume)

}  // namespace

extern "C" {

zip_t* zip_open(const char* cale, int optiuni, int* eroare) {
    ZIP_REAL(zip_open)
    if (real) return real(cale, optiuni, eroare);
    if (eroare) *eroare = ZIP_ER_INTERNAL;
    return nullptr;
}

// An archive exists only through the library: the ones below are reached with the library loaded.
void zip_discard(zip_t* a) {
    ZIP_REAL(zip_discard)
    if (real) real(a);
}

int zip_close(zip_t* a) {
    ZIP_REAL(zip_close)
    return real ? real(a) : -1;
}

const char* zip_strerror(zip_t* a) {
    ZIP_REAL(zip_strerror)
    return real ? real(a) : faraBiblioteca;
}

zip_error_t* zip_get_error(zip_t* a) {
    ZIP_REAL(zip_get_error)
    return real ? real(a) : nullptr;
}

zip_int64_t zip_get_num_entries(zip_t* a, zip_flags_t optiuni) {
    ZIP_REAL(zip_get_num_entries)
    return real ? real(a, optiuni) : -1;
}

zip_int64_t zip_name_locate(zip_t* a, const char* nume, zip_flags_t optiuni) {
    ZIP_REAL(zip_name_locate)
    return real ? real(a, nume, optiuni) : -1;
}

void zip_stat_init(zip_stat_t* s) {
    ZIP_REAL(zip_stat_init)
    if (real) real(s);
}

int zip_stat_index(zip_t* a, zip_uint64_t index, zip_flags_t optiuni, zip_stat_t* s) {
    ZIP_REAL(zip_stat_index)
    return real ? real(a, index, optiuni, s) : -1;
}

zip_file_t* zip_fopen(zip_t* a, const char* nume, zip_flags_t optiuni) {
    ZIP_REAL(zip_fopen)
    return real ? real(a, nume, optiuni) : nullptr;
}

zip_file_t* zip_fopen_index(zip_t* a, zip_uint64_t index, zip_flags_t optiuni) {
    ZIP_REAL(zip_fopen_index)
    return real ? real(a, index, optiuni) : nullptr;
}

zip_int64_t zip_fread(zip_file_t* f, void* tampon, zip_uint64_t lungime) {
    ZIP_REAL(zip_fread)
    return real ? real(f, tampon, lungime) : -1;
}

int zip_fclose(zip_file_t* f) {
    ZIP_REAL(zip_fclose)
    return real ? real(f) : ZIP_ER_INTERNAL;
}

zip_error_t* zip_file_get_error(zip_file_t* f) {
    ZIP_REAL(zip_file_get_error)
    return real ? real(f) : nullptr;
}

const char* zip_file_strerror(zip_file_t* f) {
    ZIP_REAL(zip_file_strerror)
    return real ? real(f) : faraBiblioteca;
}

zip_int64_t zip_file_add(zip_t* a, const char* nume, zip_source_t* sursa, zip_flags_t optiuni) {
    ZIP_REAL(zip_file_add)
    return real ? real(a, nume, sursa, optiuni) : -1;
}

int zip_set_file_compression(zip_t* a, zip_uint64_t index, zip_int32_t metoda, zip_uint32_t nivel) {
    ZIP_REAL(zip_set_file_compression)
    return real ? real(a, index, metoda, nivel) : -1;
}

zip_source_t* zip_source_file(zip_t* a, const char* cale, zip_uint64_t inceput, zip_int64_t lungime) {
    ZIP_REAL(zip_source_file)
    return real ? real(a, cale, inceput, lungime) : nullptr;
}

zip_source_t* zip_source_buffer(zip_t* a, const void* date, zip_uint64_t lungime, int elibereaza) {
    ZIP_REAL(zip_source_buffer)
    return real ? real(a, date, lungime, elibereaza) : nullptr;
}

zip_source_t* zip_source_function(zip_t* a, zip_source_callback functie, void* stare) {
    ZIP_REAL(zip_source_function)
    return real ? real(a, functie, stare) : nullptr;
}

void zip_source_free(zip_source_t* sursa) {
    ZIP_REAL(zip_source_free)
    if (real) real(sursa);
}

// The commands' bits, ended by a negative one, as the library computes them (it needs nothing of it).
zip_int64_t zip_source_make_command_bitmap(zip_source_cmd_t comanda, ...) {
    zip_int64_t biti = ZIP_SOURCE_MAKE_COMMAND_BITMASK(comanda);
    va_list a;
    va_start(a, comanda);
    for (int c = va_arg(a, int); c >= 0; c = va_arg(a, int)) biti |= ZIP_SOURCE_MAKE_COMMAND_BITMASK(c);
    va_end(a);
    return biti;
}

int zip_register_progress_callback_with_state(zip_t* a, double pas, zip_progress_callback functie,
                                              void (*elibereaza)(void*), void* stare) {
    ZIP_REAL(zip_register_progress_callback_with_state)
    return real ? real(a, pas, functie, elibereaza, stare) : -1;
}

int zip_register_cancel_callback_with_state(zip_t* a, zip_cancel_callback functie, void (*elibereaza)(void*),
                                            void* stare) {
    ZIP_REAL(zip_register_cancel_callback_with_state)
    return real ? real(a, functie, elibereaza, stare) : -1;
}

// An error value is the caller's own: it is set up and read without the library when that failed to load.
void zip_error_init_with_code(zip_error_t* e, int cod) {
    ZIP_REAL(zip_error_init_with_code)
    if (real) return real(e, cod);
    e->zip_err = cod;
    e->sys_err = 0;
    e->str = nullptr;
}

void zip_error_fini(zip_error_t* e) {
    ZIP_REAL(zip_error_fini)
    if (real) real(e);
}

int zip_error_code_zip(const zip_error_t* e) {
    ZIP_REAL(zip_error_code_zip)
    return real ? real(e) : e->zip_err;
}

int zip_error_code_system(const zip_error_t* e) {
    ZIP_REAL(zip_error_code_system)
    return real ? real(e) : e->sys_err;
}

int zip_error_system_type(const zip_error_t* e) {
    ZIP_REAL(zip_error_system_type)
    return real ? real(e) : ZIP_ET_NONE;
}

const char* zip_error_strerror(zip_error_t* e) {
    ZIP_REAL(zip_error_strerror)
    return real ? real(e) : faraBiblioteca;
}

}  // extern "C"

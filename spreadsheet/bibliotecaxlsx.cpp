// libxlsxwriter is loaded at its first use, not with the program: with libcrypto and minizip it would cost every
// start its load time, though only a workbook written needs it. These are the functions the program calls; each
// forwards to the library's own.
#include <xlsxwriter.h>
#include "core/bibliotecaintarziata.h"

namespace {

const BibliotecaIntarziata& libxlsx() {
    static const BibliotecaIntarziata b("libxlsxwriter.so.4");
    return b;
}

#define XLSX_REAL(nume) BIBLIOTECA_REAL(libxlsx(), nume)

}  // namespace

extern "C" {

lxw_workbook* workbook_new(const char* fisier) {
    XLSX_REAL(workbook_new)
    return real ? real(fisier) : nullptr;
}

// A workbook exists only through the library: the ones below are reached with the library loaded.
lxw_worksheet* workbook_add_worksheet(lxw_workbook* w, const char* nume) {
    XLSX_REAL(workbook_add_worksheet)
    return real ? real(w, nume) : nullptr;
}

lxw_format* workbook_add_format(lxw_workbook* w) {
    XLSX_REAL(workbook_add_format)
    return real ? real(w) : nullptr;
}

lxw_error workbook_close(lxw_workbook* w) {
    XLSX_REAL(workbook_close)
    return real ? real(w) : LXW_ERROR_CREATING_XLSX_FILE;
}

void format_set_num_format(lxw_format* f, const char* format) {
    XLSX_REAL(format_set_num_format)
    if (real) real(f, format);
}

lxw_error worksheet_set_column(lxw_worksheet* f, lxw_col_t prima, lxw_col_t ultima, double latime, lxw_format* format) {
    XLSX_REAL(worksheet_set_column)
    return real ? real(f, prima, ultima, latime, format) : LXW_ERROR_CREATING_XLSX_FILE;
}

lxw_error worksheet_write_string(lxw_worksheet* f, lxw_row_t rand, lxw_col_t col, const char* text,
                                 lxw_format* format) {
    XLSX_REAL(worksheet_write_string)
    return real ? real(f, rand, col, text, format) : LXW_ERROR_CREATING_XLSX_FILE;
}

lxw_error worksheet_write_number(lxw_worksheet* f, lxw_row_t rand, lxw_col_t col, double numar, lxw_format* format) {
    XLSX_REAL(worksheet_write_number)
    return real ? real(f, rand, col, numar, format) : LXW_ERROR_CREATING_XLSX_FILE;
}

lxw_error worksheet_write_datetime(lxw_worksheet* f, lxw_row_t rand, lxw_col_t col, lxw_datetime* data,
                                   lxw_format* format) {
    XLSX_REAL(worksheet_write_datetime)
    return real ? real(f, rand, col, data, format) : LXW_ERROR_CREATING_XLSX_FILE;
}

char* lxw_strerror(lxw_error eroare) {
    XLSX_REAL(lxw_strerror)
    static char faraBiblioteca[] = "libxlsxwriter nu a putut fi incarcat";
    return real ? real(eroare) : faraBiblioteca;
}

}  // extern "C"

#pragma once
#include <QByteArray>
#include "spreadsheet/foaiecalcul.h"

// The readers behind citesteRegistru, and the pieces their tests reach.
namespace foaiecalcul::intern {
// What a reader takes at most: the file (.xls, .csv), one part of an .xlsx package, the cells an .xls
// reader hands back.
constexpr qint64 marimeMaximaFisier = 256ll * 1024 * 1024;
constexpr qint64 marimeMaximaParte = 100ll * 1024 * 1024;
constexpr qint64 marimeMaximaCelule = 512ll * 1024 * 1024;
// The sheet's limits.
constexpr int randMaxim = 1048576;
constexpr int coloanaMaxima = 16384;
// How long the .xls reader may run before its file is refused (tests shorten it).
int& timpLimitaXlsMs();
// The first worksheet of an .xlsx package (called once the file is known to be a zip).
Foaie citesteXlsx(const QString& cale);
// The first worksheet of a binary .xls (called once the file is known to be a compound document). The
// compound document is checked first; freexl then runs in a child process, so a workbook that crashes or
// hangs it is refused with the reason.
Foaie citesteXls(const QString& cale);
// What a BIFF8 workbook (the file's bytes) holds beyond freexl's reach: which of its sheets is the first
// worksheet (chart sheets count among freexl's sheets) and the last computed results of that sheet's
// formula cells (freexl gives them as empty cells). With a structure it does not understand: sheet 0 and
// no results.
struct AnalizaXls {
    int indexFoaie = 0;    // freexl's index of the first worksheet; -1 when the workbook has none
    bool criptat = false;  // under a password
    QList<std::pair<std::pair<int, int>, Valoare>> formule;  // (row, column) from 1, and the result
};
AnalizaXls analizeazaXls(const QByteArray& fisier);
// A serial day number of a date-formatted cell; sistem1904 for workbooks counted from 1904.
Valoare dinNumarSerial(double serial, bool sistem1904);
// Whether a number format code shows a date or a time.
bool esteFormatData(const QString& cod);
// Whether a built-in number format (by its id) shows a date or a time.
inline bool esteFormatDataPredefinit(int id) { return (id >= 14 && id <= 22) || (id >= 45 && id <= 47); }
}  // namespace foaiecalcul::intern

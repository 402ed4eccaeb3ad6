#pragma once
#include <QDate>
#include <QHash>
#include <QMap>
#include <QString>
#include <QTime>
#include <QVariant>
#include <optional>
#include "core/eroare.h"

// Spreadsheet files of the imports and exports: the first worksheet of an .xls or .xlsx workbook and
// the rows of a delimited .csv text are read into a Foaie; a RegistruNou writes a one-sheet .xlsx.
// Cells are addressed as "K12" or by row and column, both counted from 1.
namespace foaiecalcul {

// A file that cannot be read or written; descriere names the file and the reason.
struct EroareFoaie : Eroare {
    using Eroare::Eroare;
};
// Numbers of EroareFoaie.
enum : long {
    eroareFisierInexistent = 53,
    eroareAccesFisier = 75,
    eroareContinut = 1004,
};

enum class Tip { Gol, Text, Numar, Data, Eroare };

// One cell's value as the file holds it.
class Valoare {
public:
    Valoare() = default;
    static Valoare text(const QString& t);  // the empty text is an empty cell
    static Valoare numar(double n);
    static Valoare data(const QDate& d, const QTime& ora = {});  // a time of day alone: an invalid date
    static Valoare eroare(const QString& cod);                   // an error value such as "#N/A"
    // A database value as it comes: null → empty, numbers → number, dates → date, the rest → text.
    static Valoare dinVariant(const QVariant& v);

    Tip tip() const { return tip_; }
    bool gol() const { return tip_ == Tip::Gol; }
    QString textBrut() const { return text_; }  // the text of a text or the code of an error value
    double numarBrut() const { return numar_; }
    QDate dataBruta() const { return data_; }
    QTime oraBruta() const { return ora_; }

    // The value as the imports take it: a text as stored; a number in plain decimal form with a point
    // (15 significant digits, no grouping, no exponent, so 0722 stored as a number reads "722"); a date
    // "dd/MM/yyyy", with " hh:mm:ss" when it has a time of day; empty for an empty cell. Nothing for an
    // error value, which has no text form.
    std::optional<QString> caText() const;
    // A number cell, or a text holding just one number ("12", "-3,5", " 12.50 ", "1E3"; a comma or a
    // point before the decimals, no grouping). Nothing for anything else, the empty cell included.
    std::optional<double> caNumar() const;
    // A flag: a number (cell or text) equal to exactly 0 or 1.
    std::optional<int> caIndicator() const;
    // A date cell (its day), or a text "dd/MM/yyyy", "dd.MM.yyyy" or "yyyy-MM-dd".
    std::optional<QDate> caData() const;

    bool operator==(const Valoare& o) const = default;

private:
    Tip tip_ = Tip::Gol;
    QString text_;
    double numar_ = 0;
    QDate data_;
    QTime ora_;
};

// "K12" → row 12, column 11 (letters A to XFD without regard to case, rows 1 to 1048576); false otherwise.
bool citesteAdresa(const QString& adresa, int* rand, int* coloana);
QString numeColoana(int coloana);  // 1 → "A", 26 → "Z", 27 → "AA"

// The cells of one sheet, read once from the file.
class Foaie {
public:
    Valoare celula(int rand, int coloana) const;  // an empty value outside what the file holds
    // The cell at "K12"; an address that names no cell throws EroareFoaie.
    Valoare celula(const QString& adresa) const;
    int ultimulRand() const { return ultimulRand_; }  // 0 for a sheet without values
    int ultimaColoana() const { return ultimaColoana_; }

    void seteaza(int rand, int coloana, const Valoare& v);  // the readers fill the sheet through this

private:
    static quint64 cheie(int r, int c) { return (quint64(quint32(r)) << 32) | quint32(c); }
    QHash<quint64, Valoare> celule_;
    int ultimulRand_ = 0;
    int ultimaColoana_ = 0;
};

// The kind of a path by its extension, without regard to case: a workbook (.xls or .xlsx) or a .csv text.
bool esteRegistru(const QString& cale);
bool esteCsv(const QString& cale);

// The first worksheet of a workbook (chart sheets passed over). Whether it is a binary .xls or an .xlsx is
// told from the contents, so either reads under either extension. A cell holding a formula gives the last
// result the file stores for it (nothing is recomputed).
Foaie citesteRegistru(const QString& cale);
// A delimited text file: each line a row from 1, its fields split at the first character of the separator
// into columns from A. A field that begins with a double quote runs to the closing quote and may hold the
// separator, line breaks and doubled quotes. Fields stay texts (0722 keeps its zero). The file is UTF-8
// (a byte-order mark is skipped, also a UTF-16 one); a file that is not valid UTF-8 is read as Windows-1250,
// the code page spreadsheet programs save Romanian text files in.
Foaie citesteCsv(const QString& cale, const QString& separator);

// A new workbook with one sheet, written out as .xlsx by salveaza.
class RegistruNou {
public:
    void latimeColoana(int coloana, double caractere);
    // Throws EroareFoaie for a cell beyond the sheet's limits or a number that is not finite.
    void scrie(int rand, int coloana, const Valoare& v);
    void scrie(int rand, int coloana, const QString& text) { scrie(rand, coloana, Valoare::text(text)); }
    void scrie(int rand, int coloana, double numar) { scrie(rand, coloana, Valoare::numar(numar)); }
    // Writes the workbook whole in the target's place (scrieFisierIntreg), so an existing file is replaced whole
    // or left as it was, and a link at the name is replaced, never written through. Throws EroareFoaie.
    void salveaza(const QString& cale) const;

private:
    QMap<int, double> latimi_;
    QMap<QPair<int, int>, Valoare> celule_;
};

}  // namespace foaiecalcul

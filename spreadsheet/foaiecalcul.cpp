/*
 * Reads .xls, .xlsx and .csv files into a sparse sheet of typed values, and writes such values out
 * as a new .xlsx workbook. citesteRegistru picks the workbook reader by the file's first bytes;
 * citesteCsv parses the text itself and passes its fields to Foaie::seteaza. A Valoare is made by
 * one of its factories and read back through conversions that give nullopt when the value does not
 * fit. RegistruNou only gathers cells and widths in memory until salveaza builds the workbook and
 * puts it at its destination. Rows and columns count from 1, and failures leave as EroareFoaie.
 */
#include "spreadsheet/foaiecalcul.h"
#include <xlsxwriter.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include "core/eroare.h"
#include "core/fisierobisnuit.h"
#include "core/jurnal.h"
#include "core/numere.h"
#include "spreadsheet/foaiecalcul_intern.h"

namespace foaiecalcul {

namespace {

using intern::coloanaMaxima;
using intern::randMaxim;

// Plain decimal form with 15 significant digits, as a spreadsheet shows a stored number as text.
QString textNumar(double v) {
    // Negative zero compares equal to 0 as well, so it too is shown without a sign.
    if (v == 0) return QStringLiteral("0");
    QString s = QString::number(v, 'g', 15);
    const qsizetype e = s.indexOf(QLatin1Char('e'));
    if (e < 0) return s;
    // "-1.23456789012346e+17": the digits moved around their point
    const int exponent = s.mid(e + 1).toInt();
    QString mantisa = s.left(e);
    const bool negativ = mantisa.startsWith(QLatin1Char('-'));
    if (negativ) mantisa.remove(0, 1);
    const QString cifre = mantisa.remove(QLatin1Char('.'));
    // Place of the decimal point counted from the first digit. For -1.23456789012346e+17 there are
    // 15 digits and punct is 18, so three zeros follow: -123456789012346000. For 1.5e-7 the digits
    // are 15 and punct is -6, so six zeros come first: 0.00000015.
    const qsizetype punct = 1 + exponent;
    if (punct <= 0)
        s = QStringLiteral("0.") + QString(-punct, QLatin1Char('0')) + cifre;
    else if (punct >= cifre.size())
        s = cifre + QString(punct - cifre.size(), QLatin1Char('0'));
    else
        s = cifre.left(punct) + QLatin1Char('.') + cifre.mid(punct);
    if (negativ) s.prepend(QLatin1Char('-'));
    return s;
}

// Takes either a comma or a point as the decimal mark but no digit grouping: "1,5" and "1.5" both
// give 1.5, while "1.234,5" fails the pattern. The pattern runs first so that words such as "inf"
// or "nan" never reach the conversion.
std::optional<double> numarDinText(const QString& t) {
    static const QRegularExpression forma(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
    const QString s = t.trimmed();
    if (!forma.match(s).hasMatch()) return std::nullopt;
    bool ok = false;
    const double n = QLocale::c().toDouble(QString(s).replace(QLatin1Char(','), QLatin1Char('.')), &ok);
    // An exponent out of range, as in "1e999", fits the pattern but has no finite value.
    if (!ok || !std::isfinite(n)) return std::nullopt;
    return n;
}

// A missing path and a path that exists but is a folder or unreadable get different error codes.
// The file may still change after this test, so the callers check their own open() too.
void verificaFisier(const QString& cale) {
    const QFileInfo fi(cale);
    if (cale.isEmpty() || !fi.exists()) throw EroareFoaie(eroareFisierInexistent, QStringLiteral("Fisier inexistent!"));
    if (!fi.isFile() || !fi.isReadable())
        throw EroareFoaie(eroareAccesFisier, QStringLiteral("Fisierul nu poate fi deschis: ") + cale);
}

// ---- .csv ----

// Stateless decoders: the whole file is one piece, so bytes left over at its end (a Windows-1250 letter that is
// a UTF-8 lead byte, an odd UTF-16 byte) are an error, not a sequence kept for more and dropped.
QString decodeazaText(const QByteArray& b) {
    if (const auto enc = QStringConverter::encodingForData(b)) {  // a byte-order mark
        QStringDecoder d(*enc, QStringConverter::Flag::Stateless);
        // The decoder converts only when its result becomes a QString, so hasError() has to be
        // asked after this line. If the bytes do not fit the encoding of their mark, the whole
        // array goes on to the guess below.
        const QString s = d(b);
        if (!d.hasError()) return s;
    }
    return modGeneral::textUtf8SauAnsi(b);
}

}  // namespace

// ---- Valoare ----

Valoare Valoare::text(const QString& t) {
    // An empty string gives a default-constructed value, not one of type Text, so an empty field
    // and an absent cell are treated alike.
    Valoare v;
    if (!t.isEmpty()) {
        v.tip_ = Tip::Text;
        v.text_ = t;
    }
    return v;
}

// Infinity and NaN are accepted here; RegistruNou::scrie is the place that refuses them.
Valoare Valoare::numar(double n) {
    Valoare v;
    v.tip_ = Tip::Numar;
    v.numar_ = n;
    return v;
}

// Brings equal moments to one form: milliseconds are dropped, and midnight beside a valid date
// counts as no time at all, so 05/03/2024 00:00:00 becomes the date alone. Midnight without a date
// stays a time, 00:00:00. With neither part valid the result is the default value.
Valoare Valoare::data(const QDate& d, const QTime& ora) {
    Valoare v;
    const QDate zi = d.isValid() ? d : QDate();
    QTime o = ora.isValid() ? QTime(ora.hour(), ora.minute(), ora.second()) : QTime();
    if (zi.isValid() && o == QTime(0, 0)) o = QTime();
    if (!zi.isValid() && !o.isValid()) return v;
    v.tip_ = Tip::Data;
    v.data_ = zi;
    v.ora_ = o;
    return v;
}

Valoare Valoare::eroare(const QString& cod) {
    Valoare v;
    v.tip_ = Tip::Eroare;
    v.text_ = cod;
    return v;
}

// Numbers of all the listed types are held as double, so integers above 2^53 can lose their last
// digits: 9007199254740993 becomes 9007199254740992. A type not listed goes through its string
// form, and an empty string there gives an empty value.
Valoare Valoare::dinVariant(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    switch (v.typeId()) {
        case QMetaType::Bool:
            return numar(v.toBool() ? 1 : 0);
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Double:
        case QMetaType::Float:
            return numar(v.toDouble());
        case QMetaType::QDate:
            return data(v.toDate());
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            return data(dt.date(), dt.time());
        }
        case QMetaType::QTime:
            return data(QDate(), v.toTime());
        default:
            return text(v.toString());
    }
}

// An empty cell gives an empty string, while an error value gives nullopt, so a caller can tell
// the two apart. A date with a time reads as "05/03/2024 14:30:00"; a part that is not valid is
// left out with its space.
std::optional<QString> Valoare::caText() const {
    switch (tip_) {
        case Tip::Gol:
            return QString();
        case Tip::Text:
            return text_;
        case Tip::Numar:
            return textNumar(numar_);
        case Tip::Data: {
            QStringList parti;
            if (data_.isValid()) parti << data_.toString(QStringLiteral("dd/MM/yyyy"));
            if (ora_.isValid()) parti << ora_.toString(QStringLiteral("hh:mm:ss"));
            return parti.join(QLatin1Char(' '));
        }
        case Tip::Eroare:
            break;
    }
    return std::nullopt;
}

// Empty cells, dates and errors have no number; in particular an empty cell is not taken as 0.
std::optional<double> Valoare::caNumar() const {
    if (tip_ == Tip::Numar) return numar_;
    if (tip_ == Tip::Text) return numarDinText(text_);
    return std::nullopt;
}

// Strict 0 or 1, from a number or from text: "1,0" gives 1, but 2 and 0.5 give nullopt.
std::optional<int> Valoare::caIndicator() const {
    const auto n = caNumar();
    if (n && *n == 0) return 0;
    if (n && *n == 1) return 1;
    return std::nullopt;
}

// A number is not read as a date serial, and a time without a date gives nothing. Text must be a
// date alone in one of the three forms; a time after it makes the match fail.
std::optional<QDate> Valoare::caData() const {
    if (tip_ == Tip::Data && data_.isValid()) return data_;
    if (tip_ != Tip::Text) return std::nullopt;
    const QString s = text_.trimmed();
    for (const char* forma : {"dd/MM/yyyy", "dd.MM.yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(s, QLatin1String(forma));
        if (d.isValid()) return d;
    }
    return std::nullopt;
}

// ---- addresses and the sheet ----

bool citesteAdresa(const QString& adresa, int* rand, int* coloana) {
    // The letters are a base-26 number whose digits run from 1 to 26, in either case: for "AB12",
    // A gives 1, then B gives 1 * 26 + 2 = 28, and the row is 12. Checking the limit after each
    // character stops a long text before the int can overflow.
    qsizetype i = 0;
    int c = 0;
    for (; i < adresa.size(); ++i) {
        const char16_t ch = QChar::toUpper(adresa[i].unicode());
        if (ch < u'A' || ch > u'Z') break;
        c = c * 26 + (ch - u'A' + 1);
        if (c > coloanaMaxima) return false;
    }
    // Both parts are needed: "12" has no letters and "AB" has no digits.
    if (i == 0 || i == adresa.size()) return false;
    int r = 0;
    for (; i < adresa.size(); ++i) {
        const char16_t ch = adresa[i].unicode();
        if (ch < u'0' || ch > u'9') return false;
        r = r * 10 + (ch - u'0');
        if (r > randMaxim) return false;
    }
    if (r < 1) return false;
    // The results are written only once the whole address is accepted, so a failed call leaves the
    // caller's variables as they were. Either pointer may be null.
    if (rand) *rand = r;
    if (coloana) *coloana = c;
    return true;
}

QString numeColoana(int coloana) {
    QString s;
    // The inverse of the letter part of citesteAdresa. There is no digit for zero, hence the c -
    // 1: 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1, "A", so "AB". Zero or a negative column
    // gives an empty string.
    for (int c = coloana; c > 0; c = (c - 1) / 26) s.prepend(QChar(u'A' + (c - 1) % 26));
    return s;
}

// A position with nothing stored, even one outside the sheet, reads as a default value and is not
// an error.
Valoare Foaie::celula(int rand, int coloana) const { return celule_.value(cheie(rand, coloana)); }

Valoare Foaie::celula(const QString& adresa) const {
    int r = 0, c = 0;
    if (!citesteAdresa(adresa, &r, &c))
        throw EroareFoaie(eroareContinut, QStringLiteral("Adresa de celula invalida: ") + adresa);
    return celula(r, c);
}

// Empty values are not stored, so they do not widen the used area. The two maxima only grow:
// removing the last cell of a row leaves ultimulRand_ where it was. Positions below 1 are ignored,
// but there is no upper limit here, so citesteCsv tests its own before calling.
void Foaie::seteaza(int rand, int coloana, const Valoare& v) {
    if (rand < 1 || coloana < 1) return;
    if (v.gol()) {
        celule_.remove(cheie(rand, coloana));
        return;
    }
    celule_.insert(cheie(rand, coloana), v);
    ultimulRand_ = std::max(ultimulRand_, rand);
    ultimaColoana_ = std::max(ultimaColoana_, coloana);
}

// ---- readers ----

bool esteRegistru(const QString& cale) {
    // Looks at the name only; citesteRegistru goes by the content.
    const QString ext = QFileInfo(cale).suffix();
    return ext.compare(QLatin1String("xls"), Qt::CaseInsensitive) == 0 ||
           ext.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0;
}

bool esteCsv(const QString& cale) {
    return QFileInfo(cale).suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
}

Foaie citesteRegistru(const QString& cale) {
    verificaFisier(cale);
    QFile f(cale);
    if (!f.open(QIODevice::ReadOnly))
        throw EroareFoaie(eroareAccesFisier, QStringLiteral("Fisierul nu poate fi deschis: ") + cale);
    // The content chooses the reader, so an .xlsx workbook saved under an .xls name still opens.
    // An empty file matches neither signature and ends in the error below.
    const QByteArray semn = f.read(8);
    f.close();
    if (semn == QByteArray::fromHex("d0cf11e0a1b11ae1")) return intern::citesteXls(cale);
    if (semn.startsWith(QByteArrayLiteral("PK\x03\x04"))) return intern::citesteXlsx(cale);
    throw EroareFoaie(eroareContinut, QStringLiteral("Fisierul nu este un registru Excel (.xls sau .xlsx): ") + cale);
}

Foaie citesteCsv(const QString& cale, const QString& separator) {
    if (separator.isEmpty()) throw EroareFoaie(eroareContinut, QStringLiteral("Separatorul de coloane lipseste!"));
    verificaFisier(cale);
    QFile fisier(cale);
    if (!fisier.open(QIODevice::ReadOnly))
        throw EroareFoaie(eroareAccesFisier, QStringLiteral("Fisierul nu poate fi deschis: ") + cale);
    auto preaMare = [&](const QString& motiv) {
        return EroareFoaie(eroareContinut, QStringLiteral("Fisierul nu poate fi citit: %1 (%2)").arg(cale, motiv));
    };
    const QString peste = QStringLiteral("fisierul depaseste %1 MB").arg(intern::marimeMaximaFisier / (1024 * 1024));
    if (fisier.size() > intern::marimeMaximaFisier) throw preaMare(peste);
    const QByteArray octeti = citestePanaLa(fisier, intern::marimeMaximaFisier);
    if (fisier.error() != QFileDevice::NoError)
        throw EroareFoaie(eroareAccesFisier, QStringLiteral("Fisierul nu poate fi citit: ") + cale);
    // Tested again on the bytes actually read, since size() was asked earlier and the file can
    // grow in between.
    if (octeti.size() > intern::marimeMaximaFisier) throw preaMare(peste);
    const QString t = decodeazaText(octeti);

    // One separator character, as spreadsheet programs take it; a quote as separator turns quoting off.
    const QChar sep = separator.at(0);
    const bool cuGhilimele = sep != QLatin1Char('"');
    Foaie f;
    int rand = 1, coloana = 1;
    QString camp;
    // campInceput tells whether the current field has had any character, an opening quote
    // included. Only a quote that comes first opens quoting: ab"c keeps its quote, and "ab"cd
    // gives abcd.
    bool inGhilimele = false, campInceput = false;
    // Ends the current field at (rand, coloana) and clears the field state; moving the counters is
    // left to the caller. Limits apply to non-empty fields only, so a tail of bare separators or
    // blank lines does not make a file fail.
    auto pune = [&] {
        // a value beyond the sheet's last row or column is no sheet a spreadsheet program opens
        if (!camp.isEmpty() && rand > randMaxim)
            throw preaMare(QStringLiteral("mai mult de %1 randuri").arg(randMaxim));
        if (!camp.isEmpty() && coloana > coloanaMaxima)
            throw preaMare(QStringLiteral("randul %1 are mai mult de %2 coloane").arg(rand).arg(coloanaMaxima));
        f.seteaza(rand, coloana, Valoare::text(camp));
        camp.clear();
        campInceput = false;
    };
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (inGhilimele) {
            // Inside quotes, separators and line ends are plain content. A doubled quote stands
            // for one, so "a""b" gives a"b; the extra ++i skips its second half, which would
            // otherwise close the field.
            if (c == QLatin1Char('"')) {
                if (i + 1 < t.size() && t.at(i + 1) == QLatin1Char('"')) {
                    camp += c;
                    ++i;
                } else {
                    inGhilimele = false;  // what follows up to the separator is kept as it stands
                }
            } else {
                camp += c;
            }
            continue;
        }
        if (c == sep) {
            pune();
            ++coloana;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // CR followed by LF is one line end; without the skip each such line would count as
            // two rows. A lone CR or LF ends a row too.
            if (c == QLatin1Char('\r') && i + 1 < t.size() && t.at(i + 1) == QLatin1Char('\n')) ++i;
            pune();
            ++rand;
            coloana = 1;
        } else if (c == QLatin1Char('"') && cuGhilimele && !campInceput) {
            inGhilimele = true;
            campInceput = true;
        } else {
            camp += c;
            campInceput = true;
        }
    }
    // Stores the last field when the file does not end with a line end. When it does, camp is
    // empty here and no extra row appears.
    pune();
    return f;
}

// ---- writer ----

void RegistruNou::latimeColoana(int coloana, double caractere) {
    // A column outside the sheet is ignored here, while scrie throws for one.
    if (coloana < 1 || coloana > coloanaMaxima) return;
    latimi_[coloana] = caractere;
}

// The range is checked on entry, so salveaza can subtract 1 and cast to the library's types
// without testing again. A second write to the same cell replaces the first, and an empty value
// removes it.
void RegistruNou::scrie(int rand, int coloana, const Valoare& v) {
    if (rand < 1 || rand > randMaxim || coloana < 1 || coloana > coloanaMaxima)
        throw EroareFoaie(eroareContinut,
                          QStringLiteral("Celula in afara foii: rand %1, coloana %2").arg(rand).arg(coloana));
    if (v.tip() == Tip::Numar && !std::isfinite(v.numarBrut()))
        throw EroareFoaie(eroareContinut, QStringLiteral("Valoare numerica invalida in celula ") +
                                              numeColoana(coloana) + QString::number(rand));
    if (v.gol())
        celule_.remove({rand, coloana});
    else
        celule_[{rand, coloana}] = v;
}

namespace {
// A writer's error in the operator's words; the library's own text of a failure of the system under it goes to the
// error log (a cell's text too long is the workbook's own limit, told in full).
QString textLxw(lxw_error e, const QString& cale) {
    // This switch decides only what is logged; the next one picks the text shown. The codes that
    // break out here are those whose shown text already tells the cause, so a code added to one
    // switch needs its place in the other.
    switch (e) {
        case LXW_ERROR_32_STRING_LENGTH_EXCEEDED:
        case LXW_ERROR_128_STRING_LENGTH_EXCEEDED:
        case LXW_ERROR_255_STRING_LENGTH_EXCEEDED:
        case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
            break;
        default:
            modErrorHandling::scrieEroare(QString::number(eroare::AccesFisier), QString::fromUtf8(lxw_strerror(e)),
                                          QStringLiteral("salveaza"), cale);
    }
    switch (e) {
        case LXW_ERROR_MEMORY_MALLOC_FAILED:
            return textEroareSistem(ENOMEM);
        case LXW_ERROR_CREATING_XLSX_FILE:
            return QStringLiteral("registrul nu poate fi creat");
        case LXW_ERROR_CREATING_TMPFILE:
        case LXW_ERROR_READING_TMPFILE:
            return QStringLiteral("fisierul temporar nu poate fi scris sau citit");
        case LXW_ERROR_32_STRING_LENGTH_EXCEEDED:
        case LXW_ERROR_128_STRING_LENGTH_EXCEEDED:
        case LXW_ERROR_255_STRING_LENGTH_EXCEEDED:
        case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
            return QStringLiteral("un text este prea lung pentru o celula");
        case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
            return QStringLiteral("o celula este in afara foii de calcul");
        default:
            return QStringLiteral("registrul nu poate fi scris (cod %1)").arg(int(e));
    }
}
}  // namespace

void RegistruNou::salveaza(const QString& cale) const {
    // Only builds the exception; each caller throws it, which keeps the exits visible in the flow
    // below.
    auto esec = [&](const QString& motiv) {
        return EroareFoaie(eroareAccesFisier, QStringLiteral("Fisierul nu poate fi salvat: %1 (%2)").arg(cale, motiv));
    };
    // The library writes to a name, following a link there: it writes in a folder of this process's own, and the
    // workbook takes its place whole (a link at the name replaced, never written through), keeping its mode.
    const QTemporaryDir lucru;
    if (!lucru.isValid()) {
        modErrorHandling::scrieEroare(QString::number(eroare::AccesFisier), lucru.errorString(),
                                      QStringLiteral("salveaza"), cale);
        throw esec(QStringLiteral("folderul de lucru nu poate fi creat"));
    }
    const QString temp = lucru.filePath(QStringLiteral("registru.xlsx"));

    lxw_workbook* wb = workbook_new(QFile::encodeName(temp).constData());
    // This is also where a library that cannot be loaded shows up, as the forwarding workbook_new
    // then returns null. Past this point the library is present.
    if (!wb) throw esec(QStringLiteral("registrul nu poate fi creat"));
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* fData = workbook_add_format(wb);
    format_set_num_format(fData, "dd/mm/yyyy");
    lxw_format* fDataOra = workbook_add_format(wb);
    format_set_num_format(fDataOra, "dd/mm/yyyy hh:mm:ss");
    lxw_format* fOra = workbook_add_format(wb);
    format_set_num_format(fOra, "hh:mm:ss");

    lxw_error prima = LXW_NO_ERROR;
    // Keeps the first error and lets the loops run on. Throwing from inside them would skip
    // workbook_close, which also frees the workbook.
    auto nota = [&](lxw_error e) {
        if (e != LXW_NO_ERROR && prima == LXW_NO_ERROR) prima = e;
    };
    // The library counts rows and columns from 0, so column 1 here is its column 0.
    for (auto it = latimi_.cbegin(); it != latimi_.cend(); ++it)
        nota(worksheet_set_column(ws, lxw_col_t(it.key() - 1), lxw_col_t(it.key() - 1), it.value(), nullptr));
    for (auto it = celule_.cbegin(); it != celule_.cend(); ++it) {
        const auto r = lxw_row_t(it.key().first - 1);
        const auto c = lxw_col_t(it.key().second - 1);
        const Valoare& v = it.value();
        switch (v.tip()) {
            case Tip::Text:
                nota(worksheet_write_string(ws, r, c, v.textBrut().toUtf8().constData(), nullptr));
                break;
            case Tip::Numar:
                nota(worksheet_write_number(ws, r, c, v.numarBrut(), nullptr));
                break;
            case Tip::Data: {
                // Parts that are not valid stay 0. The cell's format therefore has to follow which
                // parts are present, or a time alone would show a date that was never given.
                lxw_datetime dt{};
                if (v.dataBruta().isValid()) {
                    dt.year = v.dataBruta().year();
                    dt.month = v.dataBruta().month();
                    dt.day = v.dataBruta().day();
                }
                if (v.oraBruta().isValid()) {
                    dt.hour = v.oraBruta().hour();
                    dt.min = v.oraBruta().minute();
                    dt.sec = v.oraBruta().second();
                }
                lxw_format* fmt = !v.oraBruta().isValid() ? fData : (v.dataBruta().isValid() ? fDataOra : fOra);
                nota(worksheet_write_datetime(ws, r, c, &dt, fmt));
                break;
            }
            case Tip::Eroare:  // kept as its text: an error value cannot be stored as a constant
                nota(worksheet_write_string(ws, r, c, v.textBrut().toUtf8().constData(), nullptr));
                break;
            case Tip::Gol:
                break;
        }
    }
    // The file is written only at this call, so it must come before the read below, and it runs
    // even when a cell has failed. An earlier error is reported ahead of this one, being nearer to
    // the cause.
    const lxw_error inchis = workbook_close(wb);
    if (prima != LXW_NO_ERROR) throw esec(textLxw(prima, cale));
    if (inchis != LXW_NO_ERROR) throw esec(textLxw(inchis, cale));
    QString motiv;
    bool intreg = false;
    // The finished workbook is read back whole into memory, up to the largest qint32 in bytes. No
    // result means the read failed, with the reason in motiv; a result without intreg means the
    // limit cut it.
    const auto continut = citesteFisierObisnuit(temp, std::numeric_limits<qint32>::max(), true, &motiv, &intreg);
    if (!continut || !intreg) throw esec(continut ? QStringLiteral("registrul este prea mare") : motiv);
    // The first step that writes to cale: a failure in any step above leaves an existing file
    // there as it was.
    if (!scrieFisierIntreg(cale, *continut, permisiuniDePastrat(cale, permisiuniImplicite), &motiv)) throw esec(motiv);
}

}  // namespace foaiecalcul

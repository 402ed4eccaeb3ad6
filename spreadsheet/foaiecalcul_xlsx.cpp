/*
 * Reads the first worksheet of an .xlsx package into a Foaie. The path starts at the package's
 * root relationships, which name the workbook; the workbook's own relationships then lead to the
 * sheet, the shared strings and the styles. Those two tables are loaded before the sheet is
 * streamed, because its cells carry indexes into them. Pachet guards the reading of every part
 * with size limits and one byte total for the whole package. A damaged package or malformed XML
 * ends in an EroareFoaie, so no half-read sheet is returned.
 */
#include <zip.h>
#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>
#include <QXmlStreamReader>
#include <cmath>
#include "core/arhivazip.h"
#include "core/jurnal.h"
#include "spreadsheet/foaiecalcul_intern.h"

namespace foaiecalcul::intern {

namespace {

const QString procedura = QStringLiteral("citesteXlsx");

// All the parts read from one package together.
constexpr qint64 marimeMaximaPachet = 2 * marimeMaximaParte;

[[noreturn]] void deteriorat(const QString& cale, const QString& motiv) {
    throw EroareFoaie(eroareContinut,
                      QStringLiteral("Fisierul Excel este deteriorat sau nu poate fi citit: %1 (%2)").arg(cale, motiv));
}

// The zip package, read only.
class Pachet {
public:
    explicit Pachet(const QString& cale) : cale_(cale) {
        int cod = 0;
        z_ = zip_open(QFile::encodeName(cale).constData(), ZIP_RDONLY, &cod);
        if (!z_) {
            // errno is copied first, since the calls that follow may overwrite it.
            const int sistem = errno;
            zip_error_t e;
            zip_error_init_with_code(&e, cod);
            // the code alone carries no system error: the open's own is still in errno
            if (zip_error_system_type(&e) == ZIP_ET_SYS && e.sys_err == 0) e.sys_err = sistem;
            const QString motiv = modZip::textEroareZip(&e, procedura, cale);
            zip_error_fini(&e);
            // Comes last because it throws: the error text is already copied and the zip_error_t
            // released. The destructor does not run when a constructor throws, but z_ is null here
            // and leaves nothing to close.
            deteriorat(cale, motiv);
        }
    }
    ~Pachet() { zip_discard(z_); }
    Pachet(const Pachet&) = delete;
    Pachet& operator=(const Pachet&) = delete;

    bool are(const QString& nume) const { return zip_name_locate(z_, nume.toUtf8().constData(), ZIP_FL_NOCASE) >= 0; }

    // Checks run from cheap to costly: the entry exists, its declared size is within the part
    // limit, the package total still has room, and only then is it inflated. Reading the same part
    // twice counts twice towards the total.
    QByteArray citeste(const QString& nume) const {
        const zip_int64_t idx = zip_name_locate(z_, nume.toUtf8().constData(), ZIP_FL_NOCASE);
        if (idx < 0) deteriorat(cale_, QStringLiteral("lipseste ") + nume);
        // a part is read only up to the size its entry declares and the reader's limits: a deflate bomb or
        // an entry that inflates past its declared size is refused before it fills the memory
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z_, zip_uint64_t(idx), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            deteriorat(cale_, nume + QStringLiteral(": ") + modZip::textEroareZip(zip_get_error(z_), procedura, cale_));
        // Compared unsigned and before the cast to qint64 below, so a huge declared size cannot
        // turn negative and slip under the total.
        if (st.size > zip_uint64_t(marimeMaximaParte))
            deteriorat(cale_, QStringLiteral("%1 depaseste %2 MB").arg(nume).arg(marimeMaximaParte / (1024 * 1024)));
        if (citit_ + qint64(st.size) > marimeMaximaPachet)
            deteriorat(cale_, QStringLiteral("registrul depaseste %1 MB").arg(marimeMaximaPachet / (1024 * 1024)));
        zip_file_t* f = zip_fopen_index(z_, zip_uint64_t(idx), 0);
        if (!f) deteriorat(cale_, modZip::textEroareZip(zip_get_error(z_), procedura, cale_));
        QByteArray tot;
        // The reservation stops at 16 MB, so a large declared size alone does not claim memory;
        // beyond that the array grows as data arrives.
        tot.reserve(qsizetype(std::min<zip_uint64_t>(st.size, 16 * 1024 * 1024)));
        char buf[65536];
        zip_int64_t n = 0;
        bool preaLung = false;
        while ((n = zip_fread(f, buf, sizeof buf)) > 0) {
            // Tested before the append, so tot never outgrows the declared size. With 100000
            // declared, a first block of 65536 fits, and a second of 40000 would make 105536 and
            // stops the loop.
            if (zip_uint64_t(tot.size()) + zip_uint64_t(n) > st.size) {
                preaLung = true;
                break;
            }
            tot.append(buf, qsizetype(n));
        }
        // The error belongs to the open entry, so its text is taken before zip_fclose releases it.
        const QString eroare = n < 0 ? modZip::textEroareZip(zip_file_get_error(f), procedura, cale_) : QString();
        zip_fclose(f);
        if (n < 0) deteriorat(cale_, nume + QStringLiteral(": ") + eroare);
        if (preaLung || zip_uint64_t(tot.size()) != st.size)
            deteriorat(cale_, nume + QStringLiteral(": marimea nu se potriveste cu cea declarata"));
        citit_ += tot.size();
        // parts of a workbook carry no document type; one would only bring entity expansion
        for (const QByteArray& dtd : {QByteArrayLiteral("<!DOCTYPE"), QByteArrayLiteral("<!ENTITY")}) {
            QByteArray utf16;
            // Builds the little-endian UTF-16 form, "<!" becoming 3C 00 21 00; putting a zero in
            // front and dropping the last byte gives the big-endian 00 3C 00 21. The search runs
            // over raw bytes, so the same words inside an XML comment are refused too.
            for (char c : dtd) utf16 += QByteArray(1, c) + '\0';
            if (tot.contains(dtd) || tot.contains(utf16) || tot.contains('\0' + utf16.chopped(1)))
                deteriorat(cale_, nume + QStringLiteral(": declaratii DTD nepermise"));
        }
        return tot;
    }

private:
    QString cale_;
    zip_t* z_ = nullptr;
    mutable qint64 citit_ = 0;  // the bytes of the parts read so far
};

// Has to follow each parsing loop: atEnd is also true after an error, so a loop over cut or
// malformed XML just stops early and its partial result would pass for a complete one.
void verificaXml(const QXmlStreamReader& x, const QString& cale, const QString& parte) {
    if (!x.hasError()) return;
    // the reader's own words go to the log
    modErrorHandling::scrieEroare(QString::number(eroareContinut), parte + QStringLiteral(": ") + x.errorString(),
                                  procedura, cale);
    deteriorat(cale, QStringLiteral("%1: continutul XML nu este valid (randul %2)").arg(parte).arg(x.lineNumber()));
}

struct Relatie {
    QString tip;    // the relationship type URI
    QString tinta;  // the part's name inside the package
};

// A relationship target, relative to the folder of the part that names it or absolute in the package.
QString rezolvaTinta(const QString& folderSursa, const QString& tinta) {
    QString p = tinta.startsWith(QLatin1Char('/')) ? tinta : folderSursa + QLatin1Char('/') + tinta;
    // For folder "carte" the target "../carte/stiluri.xml" becomes "carte/../carte/stiluri.xml"
    // and is cleaned to "carte/stiluri.xml". Zip entry names have no leading slash, hence the loop
    // below, which also covers an empty source folder.
    p = QDir::cleanPath(p);
    while (p.startsWith(QLatin1Char('/'))) p.remove(0, 1);
    return p;
}

QString folderParte(const QString& parte) {
    const qsizetype i = parte.lastIndexOf(QLatin1Char('/'));
    return i < 0 ? QString() : parte.left(i);
}

// "carte/registru.xml" gives "carte/_rels/registru.xml.rels". For an empty name lastIndexOf is -1,
// left(0) is empty and the result is "_rels/.rels", the relationships of the package itself.
QString numeRelatii(const QString& parte) {
    const qsizetype i = parte.lastIndexOf(QLatin1Char('/'));
    return parte.left(i + 1) + QStringLiteral("_rels/") + parte.mid(i + 1) + QStringLiteral(".rels");
}

// A part without a relationship file yields an empty map, not an error, which lets
// citesteRegistrul fall back on the usual workbook path. If an Id occurs twice, the later entry
// replaces the earlier.
QMap<QString, Relatie> citesteRelatii(const Pachet& p, const QString& cale, const QString& parte) {
    QMap<QString, Relatie> rel;
    const QString nume = numeRelatii(parte);
    if (!p.are(nume)) return rel;
    QXmlStreamReader x(p.citeste(nume));
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"Relationship") {
            const auto a = x.attributes();
            if (a.value(QLatin1String("TargetMode")).compare(u"External", Qt::CaseInsensitive) == 0) continue;
            rel.insert(a.value(QLatin1String("Id")).toString(),
                       {a.value(QLatin1String("Type")).toString(),
                        rezolvaTinta(folderParte(parte), a.value(QLatin1String("Target")).toString())});
        }
    }
    verificaXml(x, cale, nume);
    return rel;
}

// Matches on the end of the type URI, so the namespace in front of it may differ. QMap iterates in
// key order, so with several matches the lowest Id as text wins: "rId10" comes before "rId2".
QString primaTinta(const QMap<QString, Relatie>& rel, QStringView sfarsitTip) {
    for (const Relatie& r : rel)
        if (r.tip.endsWith(sfarsitTip)) return r.tinta;
    return {};
}

// Text of a shared or inline string: its own <t>, or the <t> of each run; phonetic hints left out.
QString textBogat(QXmlStreamReader& x) {
    // The reader enters on the start of si or is and leaves on its matching end, so the caller's
    // loop goes on with the next sibling.
    QString s;
    while (x.readNextStartElement()) {
        if (x.name() == u"t") {
            s += x.readElementText();
        } else if (x.name() == u"r") {
            while (x.readNextStartElement()) {
                if (x.name() == u"t")
                    s += x.readElementText();
                else
                    x.skipCurrentElement();
            }
        } else {
            x.skipCurrentElement();
        }
    }
    return s;
}

// "_x000D_" stands for a character XML cannot carry (and "_x005F_" for the underscore).
QString decodeazaEscape(const QString& s) {
    if (!s.contains(QLatin1String("_x"))) return s;
    QString r;
    r.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        // An escape is seven characters long, so i + 6 must be a valid index. Decoded text is not
        // scanned again: in "_x005F_x0041_" the first seven characters give "_", and the rest,
        // "x0041_", is copied as it stands.
        if (s.at(i) == QLatin1Char('_') && i + 6 < s.size() && s.at(i + 1) == QLatin1Char('x') &&
            s.at(i + 6) == QLatin1Char('_')) {
            bool ok = false;
            const ushort cod = s.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                r += QChar(cod);
                i += 6;
                continue;
            }
        }
        r += s.at(i);
    }
    return r;
}

// The position in the list is the index that cells of type "s" hold, so an empty si adds an entry
// too. A missing part gives an empty list and fails only when a cell refers to it.
QStringList citesteTexteComune(const Pachet& p, const QString& cale, const QString& parte) {
    QStringList texte;
    if (parte.isEmpty() || !p.are(parte)) return texte;
    QXmlStreamReader x(p.citeste(parte));
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == u"si") texte << decodeazaEscape(textBogat(x));
    }
    verificaXml(x, cale, parte);
    return texte;
}

// For each cell format (the s attribute of a cell), whether it shows a date.
QList<bool> citesteStiluriData(const Pachet& p, const QString& cale, const QString& parte) {
    QList<bool> eData;
    if (parte.isEmpty() || !p.are(parte)) return eData;
    QMap<int, QString> formate;
    QList<int> xf;
    QXmlStreamReader x(p.citeste(parte));
    // cellStyleXfs holds xf elements as well, and counting those would shift the index that a
    // cell's s attribute refers to.
    bool inCellXfs = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement()) {
            if (x.name() == u"numFmt")
                formate.insert(x.attributes().value(QLatin1String("numFmtId")).toInt(),
                               x.attributes().value(QLatin1String("formatCode")).toString());
            else if (x.name() == u"cellXfs")
                inCellXfs = true;
            else if (inCellXfs && x.name() == u"xf")
                xf << x.attributes().value(QLatin1String("numFmtId")).toInt();
        } else if (x.isEndElement() && x.name() == u"cellXfs") {
            inCellXfs = false;
        }
    }
    verificaXml(x, cale, parte);
    // Resolved after the loop, so the order of numFmts and cellXfs in the part does not matter. A
    // format defined in the file goes before the predefined one with the same id.
    for (int id : xf) {
        if (formate.contains(id))
            eData << esteFormatData(formate.value(id));
        else
            eData << esteFormatDataPredefinit(id);
    }
    return eData;
}

bool adevarat(QStringView v) { return v == u"1" || v.compare(u"true", Qt::CaseInsensitive) == 0; }

struct Registru {
    QString foaie;  // the first worksheet's part
    bool sistem1904 = false;
    QMap<QString, Relatie> relatii;
};

Registru citesteRegistrul(const Pachet& p, const QString& cale) {
    QString parte = primaTinta(citesteRelatii(p, cale, QString()), u"/officeDocument");
    if (parte.isEmpty()) parte = QStringLiteral("xl/workbook.xml");
    Registru reg;
    reg.relatii = citesteRelatii(p, cale, parte);
    QXmlStreamReader x(p.citeste(parte));
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == u"workbookPr") {
            reg.sistem1904 = adevarat(x.attributes().value(QLatin1String("date1904")));
        } else if (x.name() == u"sheet" && reg.foaie.isEmpty()) {
            // the relationship id is the "id" attribute in the relationships namespace
            for (const QXmlStreamAttribute& a : x.attributes()) {
                if (a.name() != u"id" || a.namespaceUri().isEmpty()) continue;
                // An unknown or external id gives an empty Relatie, whose type fails the test
                // below, and the next sheet is tried.
                const Relatie r = reg.relatii.value(a.value().toString());
                // chart sheets and the like stand among the sheets but are no worksheets
                if (r.tip.endsWith(u"/worksheet")) reg.foaie = r.tinta;
            }
        }
    }
    verificaXml(x, cale, parte);
    if (reg.foaie.isEmpty())
        throw EroareFoaie(eroareContinut, QStringLiteral("Registrul nu contine nicio foaie de calcul: ") + cale);
    return reg;
}

}  // namespace

// Scans up to the first date or time letter that is not quoted, escaped or bracketed. An unclosed
// quote or bracket ends the scan with false.
bool esteFormatData(const QString& cod) {
    for (qsizetype i = 0; i < cod.size(); ++i) {
        const QChar c = cod.at(i);
        if (c == QLatin1Char('"')) {  // literal text
            const qsizetype j = cod.indexOf(QLatin1Char('"'), i + 1);
            if (j < 0) break;
            i = j;
        } else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*')) {
            ++i;  // an escaped, spacing or fill character
        } else if (c == QLatin1Char('[')) {
            const qsizetype j = cod.indexOf(QLatin1Char(']'), i + 1);
            if (j < 0) break;
            const QString in = cod.mid(i + 1, j - i - 1).toLower();
            // [h], [mm], [ss] are elapsed times; [Red], [$-418], [>100] are no date parts
            if (!in.isEmpty() && (in.count(in.at(0)) == in.size()) &&
                (in.at(0) == QLatin1Char('h') || in.at(0) == QLatin1Char('m') || in.at(0) == QLatin1Char('s')))
                return true;
            i = j;
        } else if (c == QLatin1Char(';')) {
            break;  // only the first section decides
        } else {
            const QChar l = c.toLower();
            if (l == QLatin1Char('d') || l == QLatin1Char('m') || l == QLatin1Char('y') || l == QLatin1Char('h') ||
                l == QLatin1Char('s'))
                return true;
        }
    }
    return false;
}

// NaN fails serial >= 0, so the negated test below returns it as a number too.
Valoare dinNumarSerial(double serial, bool sistem1904) {
    // beyond 9999-12-31 or negative: no date, the number stays
    if (!(serial >= 0) || serial >= 2958466) return Valoare::numar(serial);
    qint64 zile = qint64(std::floor(serial));
    qint64 secunde = std::llround((serial - double(zile)) * 86400.0);
    // Rounding can reach a full day: 45381.999999999 gives 86400 seconds. Without the carry
    // addSecs would wrap to midnight of the same date instead of the next.
    if (secunde >= 86400) {
        ++zile;
        secunde -= 86400;
    }
    const QTime ora = QTime(0, 0).addSecs(int(secunde));
    // Stands before the test for day 0, which in the 1904 system is a real date, 1 January 1904.
    if (sistem1904) return Valoare::data(QDate(1904, 1, 1).addDays(zile), ora);
    if (zile == 0) return Valoare::data(QDate(), ora);  // a time of day alone
    // the 1900 system counts a 29 February 1900 that never was: day 60; from day 61 on the count is one ahead
    const QDate baza = zile >= 61 ? QDate(1899, 12, 30) : QDate(1899, 12, 31);
    // Day 59 is 31 December 1899 plus 59, 28 February 1900; day 61 is 30 December 1899 plus 61, 1
    // March 1900.
    return Valoare::data(baza.addDays(zile), ora);
}

Foaie citesteXlsx(const QString& cale) {
    const Pachet p(cale);
    const Registru reg = citesteRegistrul(p, cale);
    const QStringList texte = citesteTexteComune(p, cale, primaTinta(reg.relatii, u"/sharedStrings"));
    const QList<bool> stiluriData = citesteStiluriData(p, cale, primaTinta(reg.relatii, u"/styles"));

    Foaie f;
    QXmlStreamReader x(p.citeste(reg.foaie));
    // The position outlives each element because r is optional on rows and cells: a row without it
    // follows the previous row, a cell without it takes the next column.
    int rand = 0, coloana = 0;
    bool inDate = false;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement() && x.name() == u"sheetData") inDate = false;
        if (!x.isStartElement()) continue;
        if (x.name() == u"sheetData") {
            inDate = true;
        } else if (inDate && x.name() == u"row") {
            const auto r = x.attributes().value(QLatin1String("r"));
            bool ok = true;
            rand = r.isEmpty() ? rand + 1 : r.toInt(&ok);
            if (!ok || rand < 1 || rand > randMaxim) deteriorat(cale, QStringLiteral("rand invalid ") + r.toString());
            coloana = 0;
        } else if (inDate && x.name() == u"c") {
            const auto a = x.attributes();
            const QString adr = a.value(QLatin1String("r")).toString();
            const QString tip = a.value(QLatin1String("t")).toString();
            const int stil = a.value(QLatin1String("s")).toInt();
            if (adr.isEmpty()) {
                if (++coloana > coloanaMaxima)
                    deteriorat(cale, QStringLiteral("celula in afara foii, rand %1").arg(rand));
            } else if (!citesteAdresa(adr, &rand, &coloana)) {
                deteriorat(cale, QStringLiteral("adresa invalida ") + adr);
            }
            QString v, inline_;
            bool areV = false;
            // Consumes the cell up to its end element, so the outer loop does not see v, is or f.
            while (x.readNextStartElement()) {
                if (x.name() == u"v") {
                    v = x.readElementText();
                    areV = true;
                } else if (x.name() == u"is") {
                    inline_ = textBogat(x);
                } else {
                    x.skipCurrentElement();  // the formula, extensions
                }
            }
            // Stays empty for an untyped cell that has a style or a formula but no stored value.
            Valoare val;
            if (tip == u"s") {
                bool ok = false;
                const int i = v.toInt(&ok);
                if (!ok || i < 0 || i >= texte.size()) deteriorat(cale, QStringLiteral("text comun lipsa ") + adr);
                val = Valoare::text(texte.at(i));
            } else if (tip == u"inlineStr") {
                val = Valoare::text(decodeazaEscape(inline_));
            } else if (tip == u"str") {
                val = Valoare::text(decodeazaEscape(v));
            } else if (tip == u"b") {
                if (areV) val = Valoare::numar(adevarat(v) ? 1 : 0);
            } else if (tip == u"e") {
                val = Valoare::eroare(v);
            } else if (tip == u"d") {
                const QDateTime dt = QDateTime::fromString(v, Qt::ISODate);
                val = dt.isValid() ? Valoare::data(dt.date(), dt.time())
                                   : Valoare::data(QDate::fromString(v, Qt::ISODate));
            } else if (areV && !v.trimmed().isEmpty()) {
                bool ok = false;
                const double n = v.trimmed().toDouble(&ok);
                if (!ok || !std::isfinite(n)) deteriorat(cale, QStringLiteral("numar invalid ") + adr);
                // Without a styles part the list is empty, the bounds test fails and serial dates
                // stay plain numbers.
                val = (stil >= 0 && stil < stiluriData.size() && stiluriData.at(stil))
                          ? dinNumarSerial(n, reg.sistem1904)
                          : Valoare::numar(n);
            }
            f.seteaza(rand, coloana, val);
        }
    }
    verificaXml(x, cale, reg.foaie);
    return f;
}

}  // namespace foaiecalcul::intern

#include <freexl.h>
#include <QFile>
#include <QMap>
#include <cstring>
#include <limits>
#include "spreadsheet/foaiecalcul_intern.h"

namespace foaiecalcul::intern {

namespace {

QString textFreexl(int cod) {
    switch (cod) {
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_INVALID_SIGNATURE:
        return QStringLiteral("antet invalid");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return QStringLiteral("lipseste registrul din fisier");
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("memorie insuficienta");
    case FREEXL_CRAFTED_FILE:
        return QStringLiteral("fisier alterat");
    default:
        return QStringLiteral("cod freexl %1").arg(cod);
    }
}

[[noreturn]] void xlsDeteriorat(const QString& cale, const QString& motiv) {
    throw EroareFoaie(eroareContinut,
                      QStringLiteral("Fisierul Excel este deteriorat sau nu poate fi citit: %1 (%2)").arg(cale, motiv));
}

Valoare valoareFreexl(const FreeXL_CellValue& v) {
    switch (v.type) {
    case FREEXL_CELL_INT:
        return Valoare::numar(v.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return Valoare::numar(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return Valoare::text(QString::fromUtf8(v.value.text_value));
    case FREEXL_CELL_DATE:  // "YYYY-MM-DD"
        return Valoare::data(QDate::fromString(QString::fromLatin1(v.value.text_value), Qt::ISODate));
    case FREEXL_CELL_DATETIME: {  // "YYYY-MM-DD HH:MM:SS"
        const QString t = QString::fromLatin1(v.value.text_value);
        return Valoare::data(QDate::fromString(t.left(10), Qt::ISODate),
                             QTime::fromString(t.mid(11, 8), QStringLiteral("HH:mm:ss")));
    }
    case FREEXL_CELL_TIME:  // "HH:MM:SS"
        return Valoare::data(QDate(), QTime::fromString(QString::fromLatin1(v.value.text_value).left(8),
                                                        QStringLiteral("HH:mm:ss")));
    default:
        return {};
    }
}

// ---- the compound document and its BIFF8 records, for what freexl does not give ----

struct Neinteles {};  // a structure the analysis does not follow; freexl's reading stands alone

quint16 u16(const QByteArray& d, qsizetype o) {
    if (o < 0 || o + 2 > d.size()) throw Neinteles{};
    return quint16(quint8(d[o]) | (quint8(d[o + 1]) << 8));
}
quint32 u32(const QByteArray& d, qsizetype o) { return u16(d, o) | (quint32(u16(d, o + 2)) << 16); }
double f64(const QByteArray& d, qsizetype o) {
    const quint64 v = u32(d, o) | (quint64(u32(d, o + 4)) << 32);
    double x;
    std::memcpy(&x, &v, sizeof x);
    return x;
}
quint8 u8(const QByteArray& d, qsizetype o) {
    if (o < 0 || o >= d.size()) throw Neinteles{};
    return quint8(d[o]);
}

constexpr quint32 sfarsitLant = 0xFFFFFFFE;

// The streams of the compound document that holds an .xls.
class DocumentCompus {
public:
    explicit DocumentCompus(const QByteArray& d) : d_(d) {
        if (!d.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1"))) throw Neinteles{};
        const int shift = u16(d, 0x1E);
        if ((shift != 9 && shift != 12) || u16(d, 0x20) != 6) throw Neinteles{};
        marime_ = 1 << shift;
        const quint32 nrFat = u32(d, 0x2C);
        pragMini_ = u32(d, 0x38);
        // the FAT's sectors: 109 listed in the header, the rest in the DIFAT chain
        QList<quint32> sectoare;
        for (int i = 0; i < 109 && quint32(sectoare.size()) < nrFat; ++i) sectoare << u32(d, 0x4C + 4 * i);
        const int peSector = marime_ / 4 - 1;
        quint32 difat = u32(d, 0x44);
        for (quint32 n = 0, nrDifat = u32(d, 0x48); n < nrDifat && difat < sfarsitLant; ++n) {
            const qsizetype o = pozitie(difat);
            for (int i = 0; i < peSector && quint32(sectoare.size()) < nrFat; ++i) sectoare << u32(d, o + 4 * i);
            difat = u32(d, o + 4 * qsizetype(peSector));
        }
        for (quint32 s : sectoare) {
            const qsizetype o = pozitie(s);
            for (int i = 0; i < marime_ / 4; ++i) fat_ << u32(d, o + 4 * i);
        }
        const QByteArray dir = lant(u32(d, 0x30), std::numeric_limits<quint64>::max());
        for (qsizetype o = 0; o + 128 <= dir.size(); o += 128) {
            Intrare e;
            const int lung = std::min<int>(u16(dir, o + 0x40), 64) / 2 - 1;  // in characters, without the final 0
            for (int i = 0; i < lung; ++i) e.nume += QChar(u16(dir, o + 2 * i));
            e.tip = u8(dir, o + 0x42);
            e.start = u32(dir, o + 0x74);
            e.marime = u32(dir, o + 0x78);
            if (marime_ == 4096) e.marime |= quint64(u32(dir, o + 0x7C)) << 32;
            intrari_ << e;
        }
        if (intrari_.isEmpty() || intrari_.first().tip != 5) throw Neinteles{};
        miniFlux_ = lant(intrari_.first().start, intrari_.first().marime);
        const quint32 primaMiniFat = u32(d, 0x3C);
        if (primaMiniFat < sfarsitLant) {
            const QByteArray mf = lant(primaMiniFat, std::numeric_limits<quint64>::max());
            for (qsizetype o = 0; o + 4 <= mf.size(); o += 4) miniFat_ << u32(mf, o);
        }
    }

    bool are(const QString& nume) const {
        for (const Intrare& e : intrari_)
            if (e.tip == 2 && e.nume.compare(nume, Qt::CaseInsensitive) == 0) return true;
        return false;
    }

    QByteArray flux(const QString& nume) const {
        for (const Intrare& e : intrari_)
            if (e.tip == 2 && e.nume.compare(nume, Qt::CaseInsensitive) == 0)
                return e.marime < pragMini_ ? lantMini(e.start, e.marime) : lant(e.start, e.marime);
        throw Neinteles{};
    }

private:
    struct Intrare {
        QString nume;
        quint8 tip = 0;  // 1 storage, 2 stream, 5 root
        quint32 start = 0;
        quint64 marime = 0;
    };

    qsizetype pozitie(quint32 sector) const {
        const qsizetype o = (qsizetype(sector) + 1) * marime_;
        if (sector >= sfarsitLant || o + marime_ > d_.size()) throw Neinteles{};
        return o;
    }

    QByteArray lant(quint32 s, quint64 marime) const {
        QByteArray r;
        for (qsizetype pasi = 0; s != sfarsitLant && quint64(r.size()) < marime; s = fat_[s]) {
            if (s >= quint32(fat_.size()) || ++pasi > fat_.size()) throw Neinteles{};
            r.append(d_.constData() + pozitie(s), marime_);
        }
        if (marime != std::numeric_limits<quint64>::max()) {
            if (quint64(r.size()) < marime) throw Neinteles{};
            r.truncate(qsizetype(marime));
        }
        return r;
    }

    QByteArray lantMini(quint32 s, quint64 marime) const {
        QByteArray r;
        for (qsizetype pasi = 0; s != sfarsitLant && quint64(r.size()) < marime; s = miniFat_[s]) {
            const qsizetype o = qsizetype(s) * 64;
            if (s >= quint32(miniFat_.size()) || ++pasi > miniFat_.size() || o + 64 > miniFlux_.size()) throw Neinteles{};
            r.append(miniFlux_.constData() + o, 64);
        }
        if (quint64(r.size()) < marime) throw Neinteles{};
        r.truncate(qsizetype(marime));
        return r;
    }

    const QByteArray& d_;
    int marime_ = 512;
    quint32 pragMini_ = 4096;
    QList<quint32> fat_, miniFat_;
    QList<Intrare> intrari_;
    QByteArray miniFlux_;
};

struct Inregistrare {
    quint16 tip;
    QByteArray date;
};

enum : quint16 {
    bof = 0x0809,
    eof = 0x000A,
    boundSheet = 0x0085,
    xfRec = 0x00E0,
    formatRec = 0x041E,
    dateMode = 0x0022,
    filePass = 0x002F,
    formula = 0x0006,
    stringRec = 0x0207,
    boolErr = 0x0205,
    continueRec = 0x003C,
};

// The records of one substream, from its BOF to its EOF (embedded substreams included).
QList<Inregistrare> substream(const QByteArray& w, qsizetype pos) {
    QList<Inregistrare> r;
    int adancime = 0;
    while (pos + 4 <= w.size()) {
        const quint16 tip = u16(w, pos), lung = u16(w, pos + 2);
        if (pos + 4 + lung > w.size()) throw Neinteles{};
        if (r.isEmpty() && tip != bof) throw Neinteles{};
        r.append({tip, w.mid(pos + 4, lung)});
        pos += 4 + lung;
        if (tip == bof) ++adancime;
        if (tip == eof && --adancime == 0) return r;
    }
    throw Neinteles{};
}

// A BIFF8 string (count, flags, characters), going on into the CONTINUE records that follow it.
QString sirBiff(const QList<Inregistrare>& rec, qsizetype i, qsizetype o) {
    const QByteArray* d = &rec[i].date;
    const int cch = u16(*d, o);
    bool larg = u8(*d, o + 2) & 1;
    o += 3;
    QString s;
    while (s.size() < cch) {
        if (o >= d->size()) {
            if (++i >= rec.size() || rec[i].tip != continueRec) throw Neinteles{};
            d = &rec[i].date;
            larg = u8(*d, 0) & 1;
            o = 1;
        }
        s += larg ? QChar(u16(*d, o)) : QChar(u8(*d, o));
        o += larg ? 2 : 1;
    }
    return s;
}

QString codEroare(quint8 cod) {
    switch (cod) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    default: return QStringLiteral("#N/A");
    }
}

AnalizaXls analizeaza(const QByteArray& fisier) {
    AnalizaXls a;
    const DocumentCompus doc(fisier);
    if (doc.are(QStringLiteral("EncryptedPackage"))) {  // an .xlsx under a password
        a.criptat = true;
        return a;
    }
    const QByteArray w = doc.flux(QStringLiteral("Workbook"));
    const QList<Inregistrare> globale = substream(w, 0);
    if (u16(globale.first().date, 0) != 0x0600) throw Neinteles{};  // BIFF8 only

    QList<std::pair<quint32, quint8>> foi;  // position and kind (0 a worksheet)
    QList<int> xf;
    QMap<int, QString> formate;
    bool sistem1904 = false;
    for (qsizetype i = 0; i < globale.size(); ++i) {
        const QByteArray& d = globale[i].date;
        switch (globale[i].tip) {
        case boundSheet: foi.append({u32(d, 0), u8(d, 5)}); break;
        case xfRec: xf << u16(d, 2); break;
        case formatRec: formate.insert(u16(d, 0), sirBiff(globale, i, 2)); break;
        case dateMode: sistem1904 = u16(d, 0) == 1; break;
        case filePass:
            a.criptat = true;
            return a;
        default: break;
        }
    }
    a.indexFoaie = -1;
    for (qsizetype i = 0; i < foi.size() && a.indexFoaie < 0; ++i)
        if (foi[i].second == 0) a.indexFoaie = int(i);
    if (a.indexFoaie < 0) return a;

    auto eData = [&](int x) {
        if (x < 0 || x >= xf.size()) return false;
        const int id = xf[x];
        return formate.contains(id) ? esteFormatData(formate.value(id)) : esteFormatDataPredefinit(id);
    };
    const QList<Inregistrare> foaie = substream(w, foi[a.indexFoaie].first);
    std::pair<int, int> asteaptaText{0, 0};  // a formula whose text result follows in a STRING record
    int adancime = 0;
    for (qsizetype i = 0; i < foaie.size(); ++i) {
        const QByteArray& d = foaie[i].date;
        const quint16 tip = foaie[i].tip;
        if (tip == bof) ++adancime;
        if (tip == eof) --adancime;
        if (adancime != 1) continue;  // a chart embedded in the sheet
        if (tip == formula) {
            const std::pair<int, int> celula{u16(d, 0) + 1, u16(d, 2) + 1};
            asteaptaText = {0, 0};
            if (u16(d, 12) != 0xFFFF) {
                const double n = f64(d, 6);
                a.formule.append({celula, eData(u16(d, 4)) ? dinNumarSerial(n, sistem1904) : Valoare::numar(n)});
            } else if (u8(d, 6) == 0) {
                asteaptaText = celula;
            } else if (u8(d, 6) == 1) {
                a.formule.append({celula, Valoare::numar(u8(d, 8) ? 1 : 0)});
            } else if (u8(d, 6) == 2) {
                a.formule.append({celula, Valoare::eroare(codEroare(u8(d, 8)))});
            }
        } else if (tip == stringRec && asteaptaText.first > 0) {
            a.formule.append({asteaptaText, Valoare::text(sirBiff(foaie, i, 0))});
            asteaptaText = {0, 0};
        } else if (tip == boolErr && u8(d, 7) == 1) {  // an error constant, which freexl reads as 1
            a.formule.append({{u16(d, 0) + 1, u16(d, 2) + 1}, Valoare::eroare(codEroare(u8(d, 6)))});
        }
    }
    return a;
}

}  // namespace

AnalizaXls analizeazaXls(const QByteArray& fisier) {
    try {
        return analizeaza(fisier);
    } catch (const Neinteles&) {
        return {};
    }
}

Foaie citesteXls(const QString& cale) {
    QFile fisier(cale);
    if (!fisier.open(QIODevice::ReadOnly))
        throw EroareFoaie(eroareAccesFisier, QStringLiteral("Fisierul nu poate fi deschis: ") + cale);
    const AnalizaXls analiza = analizeazaXls(fisier.readAll());
    fisier.close();
    if (analiza.criptat)
        throw EroareFoaie(eroareContinut, QStringLiteral("Fisierul Excel este protejat cu parola: ") + cale);

    const void* h = nullptr;
    const int rc = freexl_open(QFile::encodeName(cale).constData(), &h);
    struct Inchide {
        const void*& h;
        ~Inchide() {
            if (h) freexl_close(h);
        }
    } inchide{h};
    if (rc != FREEXL_OK) xlsDeteriorat(cale, textFreexl(rc));

    unsigned int info = 0;
    if (freexl_get_info(h, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED)
        throw EroareFoaie(eroareContinut, QStringLiteral("Fisierul Excel este protejat cu parola: ") + cale);
    unsigned int foi = 0;
    if (freexl_get_info(h, FREEXL_BIFF_SHEET_COUNT, &foi) != FREEXL_OK || foi == 0 || analiza.indexFoaie < 0 ||
        unsigned(analiza.indexFoaie) >= foi)
        throw EroareFoaie(eroareContinut, QStringLiteral("Registrul nu contine nicio foaie de calcul: ") + cale);
    int r = freexl_select_active_worksheet(h, static_cast<unsigned short>(analiza.indexFoaie));
    unsigned int randuri = 0;
    unsigned short coloane = 0;
    if (r == FREEXL_OK) r = freexl_worksheet_dimensions(h, &randuri, &coloane);
    if (r != FREEXL_OK) xlsDeteriorat(cale, textFreexl(r));

    Foaie f;
    for (unsigned int i = 0; i < randuri; ++i) {
        for (unsigned short j = 0; j < coloane; ++j) {
            FreeXL_CellValue v;
            const int c = freexl_get_cell_value(h, i, j, &v);
            if (c != FREEXL_OK) xlsDeteriorat(cale, textFreexl(c));
            f.seteaza(int(i) + 1, int(j) + 1, valoareFreexl(v));
        }
    }
    for (const auto& [celula, valoare] : analiza.formule) f.seteaza(celula.first, celula.second, valoare);
    return f;
}

}  // namespace foaiecalcul::intern

#include "printing/motorraport.h"
#include <unistd.h>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSet>
#include <QSizeF>
#include <QSqlRecord>
#include <QTextLayout>
#include <QVarLengthArray>
#include <cmath>
#include <optional>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/fisierobisnuit.h"
#include "core/jurnal.h"
#include "core/motive.h"
#include "core/numere.h"
#include "printing/limitacitire.h"

namespace tiparire {

namespace {

[[noreturn]] void eroare(const QString& text) { throw Eroare(0, text); }

QVariant converteste(TipParametru tip, const QVariant& v, bool* ok) {
    *ok = true;
    if (!v.isValid() || v.isNull()) return {};
    switch (tip) {
        case TipParametru::Numar: {
            const double d = v.typeId() == QMetaType::QString ? v.toString().trimmed().toDouble(ok) : v.toDouble(ok);
            return *ok && std::isfinite(d) ? QVariant(d) : (*ok = false, QVariant());
        }
        case TipParametru::Intreg: {
            const int i = v.typeId() == QMetaType::QString ? v.toString().trimmed().toInt(ok) : v.toInt(ok);
            if (*ok && (i < -32768 || i > 32767)) *ok = false;
            return *ok ? QVariant(i) : QVariant();
        }
        case TipParametru::Data: {
            QDate d;
            if (v.typeId() == QMetaType::QDate)
                d = v.toDate();
            else if (v.typeId() == QMetaType::QDateTime)
                d = v.toDateTime().date();
            else {
                const QString t = v.toString().trimmed();
                for (const char* f : {"yyyy-MM-dd", "yyyyMMdd", "dd.MM.yyyy", "yyyy/MM/dd"}) {
                    d = QDate::fromString(t, QLatin1String(f));
                    if (d.isValid()) break;
                }
            }
            *ok = d.isValid();
            return d;
        }
        case TipParametru::Text:
            return v.toString();
        case TipParametru::DaNu: {
            if (v.typeId() == QMetaType::Bool) return v.toBool();
            const QString t = v.toString().trimmed();
            if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1")) return true;
            if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0")) return false;
            *ok = false;
            return {};
        }
    }
    *ok = false;
    return {};
}

Parametru* gasesteParametru(Sablon& s, const QString& nume) {
    for (auto& p : s.parametri)
        if (p.nume == nume) return &p;
    return nullptr;
}
const Parametru* gasesteParametru(const Sablon& s, const QString& nume) {
    return gasesteParametru(const_cast<Sablon&>(s), nume);
}

QVariant valoareCurenta(const Parametru& p) {
    if (p.areValoare) return p.valoare;
    bool ok = false;
    QVariant v = converteste(p.tip, p.implicit, &ok);
    return ok ? v : QVariant();
}

QString referinta(const Run& r) {
    switch (r.tip) {
        case Run::Literal:
            return r.text;
        case Run::Param:
            return r.text;
        case Run::Formula:
            return QStringLiteral("{") + r.text + u'}';
        case Run::Camp:
            return QStringLiteral("{") + (r.sursa.isEmpty() ? r.text : r.sursa + u'.' + r.text) + u'}';
    }
    return {};
}

// ---------- layout ----------

using Rand = QHash<QString, QVariant>;  // field names in lower case

// The column names of a statement's text. The driver's description of a result asks the catalogue once
// more for every numeric column, which cost more than the statement itself: a text whose select list
// names every column keeps its names for the process. A star can name other columns after a schema
// change, so such a text is described every time.
QStringList numeColoane(const QString& sql, const bd::Interogare& q) {
    static const QRegularExpression stea(QStringLiteral("\\*\\s*(,|\\bfrom\\b)|\\.\\s*\\*|\\bselect\\s+\\*"),
                                         QRegularExpression::CaseInsensitiveOption);
    static QHash<QString, QStringList> cunoscute;
    const bool fix = !sql.contains(stea);
    if (fix) {
        const auto it = cunoscute.constFind(sql);
        if (it != cunoscute.constEnd()) return *it;
    }
    QStringList nume;
    const QSqlRecord rec = q.coloane();
    for (int i = 0; i < rec.count(); ++i) nume << rec.fieldName(i).toLower();
    if (fix && cunoscute.size() < 1000) cunoscute.insert(sql, nume);
    return nume;
}

// The rows of one statement, read by position: the columns are described once, not per row.
class Randuri {
public:
    Randuri(const QString& sql, const QVariantList& valori) try : q_(sql, valori) {
        nume_ = numeColoane(sql, q_);
    } catch (...) {
        LimitaCitire::arunca(bd::conexiune(), std::current_exception());
    }
    bool urmatorul(Rand& r) {
        LimitaCitire::verifica(bd::conexiune());
        bool rand = false;
        try {
            rand = q_.next();
        } catch (...) {
            LimitaCitire::arunca(bd::conexiune(), std::current_exception());  // a cancel by the limit is told as such
        }
        if (!rand) return false;
        r.clear();
        r.reserve(nume_.size());
        for (int i = 0; i < nume_.size(); ++i) r.insert(nume_[i], q_.valoare(i));
        return true;
    }

private:
    bd::Interogare q_;
    QStringList nume_;
};

struct Context {
    const Sablon& s;
    mutable QHash<QString, Rand> primeleRanduri;
    // the layout font of each font of the template: one font object keeps its font engines at hand
    mutable QHash<const QFont*, QFont> fonturiAsezare;
    const Rand* rand = nullptr;  // the detail row being drawn
    QString sursaRand;
    int pagina = 1;
    int pagini = 1;

    explicit Context(const Sablon& sb) : s(sb) {}

    // The statement of a source with :name bound and &name spliced from its fixed list.
    std::pair<QString, QVariantList> sql(const QString& numeSursa) const {
        const Sursa* sursa = nullptr;
        // source names as the field references write them, letter case aside
        for (const auto& x : s.surse)
            if (x.nume.compare(numeSursa, Qt::CaseInsensitive) == 0) sursa = &x;
        if (!sursa) eroare(QStringLiteral("Sursa de date %1 lipseste din %2").arg(numeSursa, s.fisier));
        QString out;
        QVariantList valori;
        const QString& t = sursa->sql;
        bool inGhilimele = false;
        for (qsizetype i = 0; i < t.size(); ++i) {
            const QChar ch = t[i];
            if (ch == u'\'') inGhilimele = !inGhilimele;
            if (!inGhilimele && (ch == u':' || ch == u'&') && i + 1 < t.size() &&
                (t[i + 1].isLetter() || t[i + 1] == u'_')) {
                qsizetype j = i + 1;
                while (j < t.size() && (t[j].isLetterOrNumber() || t[j] == u'_')) ++j;
                const QString nume = QStringLiteral("{?") + t.mid(i + 1, j - i - 1) + u'}';
                const Parametru* p = gasesteParametru(s, nume);
                if (!p) eroare(QStringLiteral("Parametrul %1 lipseste din %2").arg(nume, s.fisier));
                if (ch == u':') {
                    out += u'?';
                    valori.append(valoareCurenta(*p));
                } else {
                    const QString f = valoareCurenta(*p).toString();
                    if (!fragmentPermis(p->lista, f))
                        eroare(QStringLiteral("Valoarea parametrului %1 nu este permisa").arg(nume));
                    if (f.count(u'?') != p->fragmentValori.size())
                        eroare(QStringLiteral("Parametrul %1 nu are valorile fragmentului").arg(nume));
                    out += u' ' + f + u' ';
                    valori += p->fragmentValori;
                }
                i = j - 1;
                continue;
            }
            out += ch;
        }
        return {out, valori};
    }

    const Rand& primulRand(const QString& sursa) const {
        const QString cheie = sursa.toLower();
        auto it = primeleRanduri.find(cheie);
        if (it != primeleRanduri.end()) return *it;
        const auto [text, valori] = sql(sursa);
        Randuri q(text, valori);
        Rand r;
        q.urmatorul(r);
        return *primeleRanduri.insert(cheie, r);
    }

    QVariant camp(const QString& sursa, const QString& nume) const {
        if (nume == QLatin1String("#pagina")) return pagina;
        if (nume == QLatin1String("#pagini")) return pagini;
        if ((sursa.isEmpty() || sursa.compare(sursaRand, Qt::CaseInsensitive) == 0) && rand) {
            // the row's names are in lower case: most templates write them so
            const auto it = rand->constFind(nume);
            return it != rand->constEnd() ? *it : rand->value(nume.toLower());
        }
        if (sursa.isEmpty()) return {};
        return primulRand(sursa).value(nume.toLower());
    }

    QVariant parametru(const QString& nume) const {
        const Parametru* p = gasesteParametru(s, nume);
        return p ? valoareCurenta(*p) : QVariant();
    }

    // A visibility condition's parts, parsed once per layout: a report asks the same few conditions of
    // every row.
    struct Parte {
        bool oricand = false;  // no reference: always true
        bool nega = false, param = false;
        QString ref, sursa, camp;
        enum { Adevarat, Egal, Diferit } op = Adevarat;
        QString valoare;
    };
    struct Conditie {
        bool sau = false;
        std::vector<Parte> parti;
    };
    mutable QHash<QString, Conditie> conditii;

    static Parte parte(const QString& conditie) {
        Parte p;
        QString c = conditie.trimmed();
        p.nega = c.startsWith(u'!');
        if (p.nega) c = c.mid(1).trimmed();
        const qsizetype capat = c.indexOf(u'}');
        if (capat < 0) {
            p.oricand = true;
            return p;
        }
        p.ref = c.left(capat + 1);
        p.param = p.ref.startsWith(QLatin1String("{?"));
        if (!p.param) {
            const QString interior = p.ref.mid(1, p.ref.size() - 2);
            const qsizetype punct = interior.indexOf(u'.');
            p.sursa = interior.left(punct);
            p.camp = interior.mid(punct + 1);
        }
        const QString rest = c.mid(capat + 1).trimmed();
        if (rest.startsWith(QLatin1String("<>"))) {
            p.op = Parte::Diferit;
            p.valoare = rest.mid(2).trimmed();
        } else if (rest.startsWith(u'=')) {
            p.op = Parte::Egal;
            p.valoare = rest.mid(1).trimmed();
        }
        return p;
    }

    bool vizibil(const QString& conditie) const {
        if (conditie.isEmpty()) return true;
        auto it = conditii.constFind(conditie);
        if (it == conditii.constEnd()) {
            Conditie c;
            c.sau = conditie.contains(u'|');
            for (const auto& x : conditie.split(c.sau ? u'|' : u'&')) c.parti.push_back(parte(x));
            it = conditii.insert(conditie, std::move(c));
        }
        for (const Parte& p : it->parti)
            if (adevarata(p) == it->sau) return it->sau;
        return !it->sau;
    }

    bool adevarata(const Parte& p) const {
        if (p.oricand) return true;
        const QVariant v = p.param ? parametru(p.ref) : camp(p.sursa, p.camp);
        bool r;
        switch (p.op) {
            case Parte::Diferit:
                r = text(v) != p.valoare;
                break;
            case Parte::Egal:
                r = text(v) == p.valoare;
                break;
            default:
                r = v.typeId() == QMetaType::Bool ? v.toBool() : !(text(v).isEmpty() || text(v) == QLatin1String("0"));
        }
        return p.nega ? !r : r;
    }

    static QString text(const QVariant& v) {
        switch (v.typeId()) {
            case QMetaType::QDate:
                return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
            case QMetaType::QDateTime:
                return v.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
            case QMetaType::Bool:
                return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
            case QMetaType::Double: {
                const double d = v.toDouble();
                return d == std::floor(d) && std::fabs(d) < 1e15 ? QString::number(qint64(d))
                                                                 : modGeneral::formateazaNumar(d, 2);
            }
            case QMetaType::QByteArray:
                return {};
            default:
                return v.toString();
        }
    }

    // a number 0 counts as no value (a firm without share capital)
    static bool areValoare(const QVariant& v) {
        if (v.isNull() || !v.isValid()) return false;
        switch (v.typeId()) {
            case QMetaType::Double:
            case QMetaType::Int:
            case QMetaType::LongLong:
            case QMetaType::Short:
            case QMetaType::Float:
                return v.toDouble() != 0;
            default:
                return !text(v).trimmed().isEmpty();
        }
    }

    QString formula(const QString& nume) const {
        for (const auto& f : s.formule) {
            if (f.nume != nume) continue;
            switch (f.tip) {
                case FormulaDef::Text:
                    return f.eticheta;
                case FormulaDef::Linie: {
                    const QString v =
                        areValoare(camp(f.sursa, f.camp)) ? text(camp(f.sursa, f.camp)).trimmed() : QString();
                    return v.isEmpty() ? QString() : f.eticheta + v + f.sufix;
                }
                case FormulaDef::Eticheta:
                    return areValoare(camp(f.sursa, f.camp)) ? f.eticheta : QString();
                case FormulaDef::Moneda: {
                    const QString cod = text(camp(f.sursa, f.camp)).trimmed().toUpper();
                    if (cod == QLatin1String("RON") || cod == QLatin1String("LEI")) return QStringLiteral("lei");
                    if (cod == QLatin1String("EUR")) return QStringLiteral("euro");
                    if (cod == QLatin1String("USD")) return QStringLiteral("dolari");
                    return cod;
                }
            }
        }
        return {};
    }

    QString run(const Run& r) const {
        QVariant v;
        switch (r.tip) {
            case Run::Literal:
                return r.text;
            case Run::Formula:
                return formula(r.text);
            case Run::Param:
                v = parametru(r.text);
                break;
            case Run::Camp:
                v = camp(r.sursa, r.text);
                break;
        }
        if (v.isNull()) return {};
        switch (r.format) {
            case Run::Implicit:
                return text(v);
            case Run::Intreg:
                return QString::number(qRound64(v.toDouble()));
            case Run::Zecimale: {
                bool ok = false;
                int z = r.zecimale.toInt(&ok);
                if (!ok) z = parametru(r.zecimale).toInt();
                // rounded as the program rounds every amount, never cut
                return modGeneral::formateazaNumar(v.toDouble(), std::clamp(z, 0, 10));
            }
            case Run::Data: {
                const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
                return d.isValid() ? d.toString(r.formatData) : text(v);
            }
        }
        return {};
    }
};

// ---------- layout by content ----------
//
// A report is first laid out (every band measured by its content, placed on pages) and then drawn.
// Text is laid out at one fixed resolution whatever the device, so the preview, the printer and the
// PDF file break lines and pages alike; the painter scales it to the device.

constexpr double dpiAsezare = 1200;
constexpr double luMm = dpiAsezare / 25.4;  // layout units per millimetre
constexpr double eps = 0.01;                // mm
constexpr double atingere = 0.5;            // mm two boxes of a layout may overlap and still stand one under the other
constexpr int paginiMaxime = 5000;
// texts whose shaped lines a layout keeps; past them only their text, shaped again when drawn: a long
// report keeps what its pages show, not every line's glyphs
constexpr int texteCuLiniiMaxime = 1000;
int asezariFacute = 0;

QFont fontAsezare(const QFont& f, double scara = 1) {
    QFont r = f;
    const double pt = f.pointSizeF() > 0 ? f.pointSizeF() : 9;
    r.setPixelSize(std::max(1, int(std::lround(pt * scara * dpiAsezare / 72.0))));
    return r;
}

}  // namespace

double latimeText(const QString& text, const QFont& font) {
    QTextLayout l(text, fontAsezare(font));
    l.beginLayout();
    QTextLine line = l.createLine();
    if (!line.isValid()) return 0;
    line.setLineWidth(1e9);
    l.endLayout();
    return line.naturalTextWidth() / luMm;
}

namespace {

// A text's pieces: each run's value is shaped on its own range, in its own font.
struct Bucata {
    int start, length;
    const QFont* font;
};

struct TextAsezat {
    std::shared_ptr<QTextLayout> l;
    QString text;
    QVarLengthArray<Bucata, 1> bucati;
    double scara = 1;     // of its fonts' size: below 1 for a number made smaller to stand whole
    double inaltime = 0;  // mm the text needs
    QRectF cerneala;      // mm, relative to the box: where the letters stand
};

// The lines of a text broken at the box width (at a word, else anywhere), from its text and pieces.
void aseazaLinii(TextAsezat& t, const Obiect& o, const Context& c, double latime) {
    auto font = [&c, &t](const QFont* f) {
        if (t.scara != 1) return fontAsezare(*f, t.scara);
        const auto it = c.fonturiAsezare.constFind(f);
        return it != c.fonturiAsezare.constEnd() ? *it : *c.fonturiAsezare.insert(f, fontAsezare(*f));
    };
    auto l = std::make_shared<QTextLayout>(t.text, font(t.bucati.first().font));
    if (t.bucati.size() > 1) {
        QList<QTextLayout::FormatRange> formate;
        formate.reserve(t.bucati.size());
        for (const Bucata& b : t.bucati) {
            QTextLayout::FormatRange f;
            f.start = b.start;
            f.length = b.length;
            // a format is costly to fill: the run before's is taken again when the font is the same
            if (!formate.isEmpty() && *b.font == *t.bucati[formate.size() - 1].font)
                f.format = formate.last().format;
            else
                f.format.setFont(font(b.font));
            formate << f;
        }
        l->setFormats(formate);
    }
    QTextOption opt;
    opt.setAlignment(o.aliniere);
    opt.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    l->setTextOption(opt);
    l->setCacheEnabled(true);
    const double w = std::max(1.0, latime * luMm);
    double y = 0, ultima = 0;
    QRectF cerneala;
    l->beginLayout();
    for (;;) {
        QTextLine line = l->createLine();
        if (!line.isValid()) break;
        line.setLineWidth(w);
        line.setPosition(QPointF(0, y));
        if (line.textLength() > 0) cerneala |= line.naturalTextRect();
        ultima = line.height();
        y += line.height() * o.spatiere;
    }
    l->endLayout();
    // the spacing stands between lines, not under the last one
    y -= ultima * (o.spatiere - 1);
    t.inaltime = y / luMm;
    t.cerneala = QRectF(cerneala.x() / luMm, cerneala.y() / luMm, cerneala.width() / luMm, cerneala.height() / luMm);
    t.l = std::move(l);
}

// A line of the text that ends inside a word, the next one going on with it.
bool rupeCuvant(const TextAsezat& t) {
    for (int k = 0; k + 1 < t.l->lineCount(); ++k) {
        const QTextLine a = t.l->lineAt(k), b = t.l->lineAt(k + 1);
        const qsizetype sfarsit = a.textStart() + a.textLength();
        if (a.textLength() > 0 && b.textLength() > 0 && sfarsit < t.text.size() && !t.text[sfarsit - 1].isSpace() &&
            !t.text[sfarsit].isSpace())
            return true;
    }
    return false;
}

bool areNumar(const Obiect& o) {
    return std::any_of(o.runs.cbegin(), o.runs.cend(),
                       [](const Run& r) { return r.format == Run::Intreg || r.format == Run::Zecimale; });
}

// The runs of a text object with their values, laid out at the box width.
TextAsezat aseazaText(const Obiect& o, const Context& c, double latime) {
    TextAsezat t;
    QString s;
    auto& bucati = t.bucati;
    for (const auto& run : o.runs) {
        QString v = c.run(run);
        v.remove(u'\r');
        v.replace(u'\n', QChar::LineSeparator);
        if (v.isEmpty()) continue;
        bucati.append({int(s.size()), int(v.size()), &run.font});
        s += v;
    }
    // blank lines at the end carry nothing
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].isSpace()) --n;
    if (n < s.size()) {
        s.truncate(n);
        while (!bucati.isEmpty() && bucati.last().start >= n) bucati.removeLast();
        if (!bucati.isEmpty()) bucati.last().length = std::min(bucati.last().length, int(n) - bucati.last().start);
    }
    t.text = s;
    if (s.isEmpty()) return t;
    aseazaLinii(t, o, c, latime);
    // a number is never broken: its text gets the largest size, down to the smallest allowed, that keeps it whole
    if (!rupeCuvant(t) || !areNumar(o)) return t;
    t.scara = scaraMinimaNumar;
    aseazaLinii(t, o, c, latime);
    if (rupeCuvant(t)) return t;
    double mare = 1;
    for (int pas = 0; pas < 7; ++pas) {
        TextAsezat x = t;
        x.scara = (t.scara + mare) / 2;
        aseazaLinii(x, o, c, latime);
        if (rupeCuvant(x))
            mare = x.scara;
        else
            t = std::move(x);
    }
    return t;
}

bool depindeDePagina(const Obiect& o) {
    for (const auto& r : o.runs)
        if (r.tip == Run::Camp && r.text.startsWith(u'#')) return true;
    return false;
}

// The detail row a band was laid out with, kept only for what reads it again when drawn.
struct RandPastrat {
    Rand rand;
    QString sursa;
};

struct Element {
    const Obiect* o = nullptr;
    std::shared_ptr<Context> c;
    std::shared_ptr<const RandPastrat> rand;
    QRectF r;  // mm; a line goes from the top-left to the bottom-right corner
};

struct ElementBanda : Element {
    const Sectiune* sectiune = nullptr;
    TextAsezat text;
};

struct Banda {
    QList<ElementBanda> elemente;  // relative to the band
    double inaltime = 0;
};

// One object placed on a page: all a drawing needs, nothing of the rows it came from. A long report has
// one for every text of every row, so it is kept small: what it shares (its report's context, the row a
// picture or a page number reads, a text's shaped lines) is owned by the layout and only pointed at here.
// A text keeps its value and pieces in its page's pools, and its shaped lines only while a report has few
// texts (else it is shaped again from its value when drawn).
struct Plasare {
    const Obiect* o = nullptr;
    Context* c = nullptr;
    const RandPastrat* rand = nullptr;
    float x = 0, y = 0, latime = 0, inaltime = 0;  // mm; a line goes from the top-left to the bottom-right corner
    float scara = 1;                               // a text's, of its fonts' size
    int linii = -1;                                // in the layout's linii; -1: shaped again when drawn
    int text = 0, lungime = 0;                     // in the page's texte
    int bucati = 0, nrBucati = 0;                  // in the page's bucati
    QRectF r() const { return QRectF(x, y, latime, inaltime); }
};

// What the placed objects of a layout point at, owned once for all its pages.
struct Comune {
    std::vector<std::shared_ptr<Context>> contexte;
    std::vector<std::shared_ptr<const RandPastrat>> randuri;
    std::vector<std::shared_ptr<QTextLayout>> linii;
};

struct PaginaAsezata {
    QList<Plasare> elemente;
    QString texte;
    QList<Bucata> bucati;
    void squeeze() {
        elemente.squeeze();
        texte.squeeze();
        bucati.squeeze();
    }
};

// One band of a section: its objects (positions taken from y0), each text grown to what it needs,
// what stands below a grown object pushed down, lines and frames that span it stretched.
Banda masoara(const Sectiune& sec, const std::shared_ptr<Context>& c, const QList<const Obiect*>& obiecte, double y0,
              double inaltime) {
    Banda b;
    b.inaltime = inaltime;
    // the row is kept only for what reads it again when drawn (a picture, a text with the page number):
    // the others hold their laid-out text, so a long report keeps no rows
    bool cuRand = false;
    for (const Obiect* o : obiecte) cuRand = cuRand || o->tip == Obiect::Imagine || depindeDePagina(*o);
    std::shared_ptr<const RandPastrat> rand =
        c->rand && cuRand ? std::make_shared<const RandPastrat>(RandPastrat{*c->rand, c->sursaRand}) : nullptr;
    struct Cel {
        const Obiect* o = nullptr;
        double y = 0, h = 0, ny = 0, nh = 0;
        TextAsezat t;
        bool linie = false;
        double delta() const { return ny + nh - (y + h); }
    };
    QList<Cel> cele;
    cele.reserve(obiecte.size());
    for (const Obiect* o : obiecte) {
        Cel x;
        x.o = o;
        x.y = o->y - y0;
        x.h = o->inaltime;
        x.linie = o->tip == Obiect::Linie || o->tip == Obiect::Cadru;
        if (o->tip == Obiect::Text) x.t = aseazaText(*o, *c, o->latime);
        cele.append(x);
    }
    QList<int> ordine;
    for (int i = 0; i < cele.size(); ++i)
        if (!cele[i].linie) ordine << i;
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b2) {
        return cele[a].y < cele[b2].y || (cele[a].y == cele[b2].y && cele[a].h < cele[b2].h);
    });
    double crestere = 0;
    for (int k = 0; k < ordine.size(); ++k) {
        Cel& x = cele[ordine[k]];
        double mutare = 0;
        for (int j = 0; j < k; ++j) {
            const Cel& a = cele[ordine[j]];
            // what starts at the same height stands beside it, even when it has no height of its own
            if (a.y + a.h <= x.y + atingere && a.y < x.y - eps) mutare = std::max(mutare, a.delta());
        }
        x.ny = x.y + mutare;
        x.nh = std::max(x.h, x.t.inaltime);
        crestere = std::max(crestere, x.delta());
    }
    for (auto& x : cele) {
        if (!x.linie) continue;
        const double sus = std::min(x.y, x.y + x.h), jos = std::max(x.y, x.y + x.h);
        double mutare = 0, intindere = 0;
        for (int i : std::as_const(ordine)) {
            const Cel& a = cele[i];
            if (a.y + a.h <= sus + eps) mutare = std::max(mutare, a.delta());
            if (jos - sus > eps && a.y >= sus - eps && a.y < jos - eps && a.y + a.h <= jos + eps)
                intindere = std::max(intindere, a.delta());
        }
        const double extra = std::max(mutare, intindere) - mutare;
        x.ny = x.y + mutare;
        x.nh = x.h + (x.h >= 0 ? extra : -extra);
    }
    b.inaltime = inaltime + crestere;
    for (auto& x : cele) {
        ElementBanda p;
        p.o = x.o;
        p.c = c;
        p.rand = rand;
        p.sectiune = &sec;
        p.r = QRectF(x.o->x, x.ny, x.o->latime, x.nh);
        p.text = std::move(x.t);
        b.elemente.append(std::move(p));
    }
    return b;
}

// The text of a band cut before its line `k`: both parts shaped again at the box's width, each with its own pieces.
std::pair<TextAsezat, TextAsezat> taieText(const ElementBanda& e, int k) {
    const int taietura = e.text.l->lineAt(k).textStart();
    std::pair<TextAsezat, TextAsezat> r;
    for (TextAsezat* t : {&r.first, &r.second}) {
        const bool primul = t == &r.first;
        const int de = primul ? 0 : taietura, pana = primul ? taietura : int(e.text.text.size());
        t->scara = e.text.scara;
        t->text = e.text.text.mid(de, pana - de);
        for (const Bucata& b : e.text.bucati) {
            const int s = std::max(b.start, de), f = std::min(b.start + b.length, pana);
            if (f > s) t->bucati.append({s - de, f - s, b.font});
        }
        // the break's own spacing neither ends the page (an empty line more) nor starts the next
        while (primul && !t->text.isEmpty() && t->text.back().isSpace()) {
            t->text.chop(1);
            for (Bucata& b : t->bucati) b.length = std::min(b.length, int(t->text.size()) - b.start);
        }
        while (!primul && !t->text.isEmpty() && t->text.front().isSpace()) {
            t->text.remove(0, 1);
            for (Bucata& b : t->bucati) b.start > 0 ? --b.start : --b.length;
        }
        t->bucati.removeIf([](const Bucata& b) { return b.length <= 0; });
        if (!t->text.isEmpty() && !t->bucati.isEmpty()) aseazaLinii(*t, *e.o, *e.c, e.o->latime);
    }
    return r;
}

// The one text of a band that grew past several lines with nothing of the band below its top: a band that may break
// between its lines. -1 when the band has none, or has something beside or under it (kept whole).
int textDeRupt(const Banda& b) {
    int gasit = -1;
    for (int i = 0; i < b.elemente.size(); ++i) {
        const ElementBanda& e = b.elemente[i];
        if (e.o->tip == Obiect::Text && e.text.l && e.text.l->lineCount() >= 4) {
            if (gasit >= 0) return -1;
            gasit = i;
        }
    }
    if (gasit < 0) return -1;
    const QRectF t = b.elemente[gasit].r;
    for (int i = 0; i < b.elemente.size(); ++i)
        if (i != gasit && std::max(b.elemente[i].r.top(), b.elemente[i].r.bottom()) > t.top() + atingere) return -1;
    return gasit;
}

class Asezator {
public:
    explicit Asezator(double inaltimePagina) : inaltimePagina_(inaltimePagina) { pagini.append(PaginaAsezata()); }

    QList<PaginaAsezata> pagini;
    Comune comune;
    QList<Neplasat> neplasate;
    QList<Neplasat> suprapuse;  // listed after the others, in page order
    double y = 0;
    // the headers repeated at the top of every page: the report's, then those of the subreports
    // that continue there
    struct Nivel {
        double x;
        QList<Banda> antete;
    };
    QList<Nivel> niveluri;
    QList<Banda> subsoluri;
    double inaltimeSubsol = 0;

    double limita() const { return inaltimePagina_ - inaltimeSubsol; }

    void pune(const Banda& b, double x) {
        if (y + b.inaltime > limita() + eps && y > yInceput_ + eps) paginaNoua();
        if (pagini.size() > paginiMaxime) {
            if (!plin_) {
                Neplasat n;
                n.motiv = Neplasat::RandNedesenat;
                n.sectiune = b.elemente.isEmpty() ? QString() : b.elemente.first().sectiune->nume;
                n.raport = b.elemente.isEmpty() ? QString() : b.elemente.first().c->s.nume;
                n.pagina = int(pagini.size());
                neplasate << n;
            }
            plin_ = true;
            return;
        }
        adauga(b, x, y, true);
        y += b.inaltime;
    }

    // A band whose grown text does not fit the page breaks between the text's lines: what the page holds stays on it
    // (a report's header is not left alone), at least two lines a part. `rezerva`: what must follow the band on its
    // last page (the report's footer), which takes the text's last lines along rather than stand alone.
    void puneRupt(Banda b, double x, double rezerva) {
        for (;;) {
            const double loc = limita() - y;
            const int i = textDeRupt(b);
            if (i < 0 || b.inaltime + rezerva <= loc + eps) {
                pune(b, x);
                return;
            }
            const ElementBanda& e = b.elemente[i];
            const QTextLayout& l = *e.text.l;
            const int n = l.lineCount();
            const auto sus = [&](int k) { return e.r.top() + l.lineAt(k).y() / luMm; };
            // the last break that the page holds, two lines kept on each side of it
            int k = -1;
            for (int j = 2; j <= n - 2; ++j)
                if (sus(j) <= loc + eps) k = j;
            if (b.inaltime <= loc + eps) {
                // the band fits, the footer after it does not: its last lines go over with the footer
                k = std::min(k, n - 2);
            }
            if (k < 2) {
                // not two lines here: a fresh page, unless this is one already
                if (y > yInceput_ + eps) {
                    paginaNoua();
                    continue;
                }
                pune(b, x);
                return;
            }
            auto [inainte, dupa] = taieText(e, k);
            const double taietura = sus(k);
            Banda prima, rest;
            for (int j = 0; j < b.elemente.size(); ++j)
                if (j != i) prima.elemente.append(b.elemente[j]);
            ElementBanda p = e, r = e;
            p.text = std::move(inainte);
            p.r.setHeight(p.text.inaltime);
            r.text = std::move(dupa);
            r.r = QRectF(e.r.x(), 0, e.r.width(), r.text.inaltime);
            prima.elemente.append(std::move(p));
            prima.inaltime = taietura;
            rest.elemente.append(std::move(r));
            rest.inaltime = std::max(r.text.inaltime, b.inaltime - taietura);
            pune(prima, x);
            paginaNoua();
            b = std::move(rest);
        }
    }

    void paginaNoua() {
        puneSubsoluri();
        pagini.last().squeeze();
        pagini.append(PaginaAsezata());
        y = 0;
        for (const auto& n : std::as_const(niveluri))
            for (const auto& b : n.antete) {
                adauga(b, n.x, y, false);
                y += b.inaltime;
            }
        yInceput_ = y;
    }

    // The state before a subreport, to lay it out again from a fresh page.
    struct Stare {
        qsizetype pagini, elemente, texte, bucati, neplasate, suprapuse;
        double y, yInceput;
    };
    Stare stare() const {
        const PaginaAsezata& pg = pagini.last();
        return {
            pagini.size(), pg.elemente.size(), pg.texte.size(), pg.bucati.size(), neplasate.size(), suprapuse.size(), y,
            yInceput_};
    }
    void revino(const Stare& s) {
        pagini.resize(s.pagini);
        PaginaAsezata& pg = pagini.last();
        pg.elemente.resize(s.elemente);
        pg.texte.truncate(s.texte);
        pg.bucati.resize(s.bucati);
        neplasate.resize(s.neplasate);
        suprapuse.resize(s.suprapuse);
        y = s.y;
        yInceput_ = s.yInceput;
    }
    double yInceput() const { return yInceput_; }

    void puneSubsoluri() {
        double ys = std::max(y, limita());
        for (const auto& b : std::as_const(subsoluri)) {
            adauga(b, 0, ys, false);
            ys += b.inaltime;
        }
    }

private:
    void adauga(const Banda& b, double x, double y0, bool verifica) {
        cautaSuprapuneri(b, QPointF(x, y0));
        auto& pg = pagini.last();
        for (const ElementBanda& eb : b.elemente) {
            Plasare e;
            e.o = eb.o;
            e.c = eb.c.get();
            if (e.c != ultimulContext_ && !contexteVazute_.contains(e.c)) {
                contexteVazute_.insert(e.c);
                comune.contexte.push_back(eb.c);
            }
            ultimulContext_ = e.c;
            e.rand = eb.rand.get();
            if (e.rand && e.rand != ultimulRand_ && !randuriVazute_.contains(e.rand)) {
                randuriVazute_.insert(e.rand);
                comune.randuri.push_back(eb.rand);
            }
            if (e.rand) ultimulRand_ = e.rand;
            const QRectF r = eb.r.translated(x, y0);
            e.x = float(r.x());
            e.y = float(r.y());
            e.latime = float(r.width());
            e.inaltime = float(r.height());
            if (eb.text.l && ++texteCuLinii_ <= texteCuLiniiMaxime) {
                e.linii = int(comune.linii.size());
                comune.linii.push_back(eb.text.l);
            }
            e.scara = float(eb.text.scara);
            e.text = int(pg.texte.size());
            e.lungime = int(eb.text.text.size());
            pg.texte += eb.text.text;
            e.bucati = int(pg.bucati.size());
            e.nrBucati = int(eb.text.bucati.size());
            for (const Bucata& x : eb.text.bucati) pg.bucati.append(x);
            const double jos = std::max(r.top(), r.bottom());
            if (verifica && jos > limita() + eps && e.o->tip == Obiect::Text && !eb.text.text.isEmpty()) {
                Neplasat n;
                n.motiv = Neplasat::Taiat;
                n.raport = e.c->s.nume;
                n.sectiune = eb.sectiune->nume;
                n.obiect = e.o->nume;
                n.text = eb.text.text.left(80);
                n.pagina = int(pagini.size());
                n.necesar = r.height();
                n.primit = std::max(0.0, limita() - r.top());
                neplasate << n;
            }
            pg.elemente.append(std::move(e));
        }
    }

    // Two texts of one band whose letters touch or overlap (columns run into each other).
    void cautaSuprapuneri(const Banda& b, QPointF la) {
        const auto& l = b.elemente;
        for (qsizetype i = 0; i < l.size(); ++i) {
            const auto& p = l[i];
            if (p.o->tip != Obiect::Text || p.text.text.isEmpty()) continue;
            const QRectF a = p.text.cerneala.translated(p.r.topLeft() + la).adjusted(-0.3, 0, 0.3, 0);
            for (qsizetype j = i + 1; j < l.size(); ++j) {
                const auto& q = l[j];
                if (q.o->tip != Obiect::Text || q.text.text.isEmpty()) continue;
                const QRectF comun = a.intersected(q.text.cerneala.translated(q.r.topLeft() + la));
                if (comun.width() <= 0 || comun.height() <= 0.5) continue;
                Neplasat n;
                n.motiv = Neplasat::Suprapus;
                n.raport = p.c->s.nume;
                n.sectiune = p.sectiune->nume;
                n.obiect = p.o->nume + QStringLiteral(" / ") + q.o->nume;
                n.text = p.text.text.left(40) + QStringLiteral(" / ") + q.text.text.left(40);
                n.pagina = int(pagini.size());
                suprapuse << n;
            }
        }
    }

    double inaltimePagina_;
    double yInceput_ = 0;
    int texteCuLinii_ = 0;
    const Context* ultimulContext_ = nullptr;
    const RandPastrat* ultimulRand_ = nullptr;
    QSet<const Context*> contexteVazute_;
    QSet<const RandPastrat*> randuriVazute_;
    bool plin_ = false;
};

void aseazaRaport(Asezator& a, const std::shared_ptr<Context>& c, double x, int adancime);

QList<const Obiect*> obiecteVizibile(const Sectiune& sec, const Context& c, QList<const Obiect*>* subrapoarte,
                                     int adancime) {
    QList<const Obiect*> l;
    for (const auto& o : sec.obiecte) {
        if (o.suprimat || !c.vizibil(o.vizibil)) continue;
        if (o.tip == Obiect::Subraport) {
            if (subrapoarte && o.sub && adancime < 4) *subrapoarte << &o;
            continue;
        }
        l << &o;
    }
    return l;
}

QList<const Obiect*> intre(const QList<const Obiect*>& l, double de, double pana) {
    QList<const Obiect*> r;
    for (const Obiect* o : l)
        if (o->y >= de - eps && o->y < pana - eps) r << o;
    return r;
}

// A section: one band, or, around its subreports, the objects above each, the subreport flowing
// over as many pages as it needs, and what stands below it starting where it ended.
void aseazaSectiune(Asezator& a, const Sectiune& sec, const std::shared_ptr<Context>& c, double x, int adancime,
                    double rezerva = 0) {
    if (!c->vizibil(sec.vizibil)) return;
    QList<const Obiect*> subrapoarte;
    const auto obiecte = obiecteVizibile(sec, *c, &subrapoarte, adancime);
    if (subrapoarte.isEmpty()) {
        if (sec.repeta >= 0 && sec.repeta < sec.inaltime) {
            if (sec.repeta > eps) a.pune(masoara(sec, c, intre(obiecte, -1e9, sec.repeta), 0, sec.repeta), x);
            const Banda b = masoara(sec, c, intre(obiecte, sec.repeta, 1e9), sec.repeta, sec.inaltime - sec.repeta);
            a.pune(b, x);
            if (!a.niveluri.isEmpty()) a.niveluri.last().antete << b;
        } else {
            a.puneRupt(masoara(sec, c, obiecte, 0, sec.inaltime), x, rezerva);
        }
        return;
    }
    std::stable_sort(subrapoarte.begin(), subrapoarte.end(),
                     [](const Obiect* p, const Obiect* q) { return p->y < q->y; });
    double cursor = -1e9;
    double inceput = 0;
    for (qsizetype i = 0; i < subrapoarte.size();) {
        // subreports that start at one height stand side by side
        qsizetype j = i + 1;
        while (j < subrapoarte.size() && std::fabs(subrapoarte[j]->y - subrapoarte[i]->y) < eps) ++j;
        const double ySub = subrapoarte[i]->y;
        const auto parte = intre(obiecte, cursor, ySub);
        if (ySub > inceput + eps || !parte.isEmpty())
            a.pune(masoara(sec, c, parte, inceput, std::max(0.0, ySub - inceput)), x);
        const qsizetype pagina0 = a.pagini.size();
        const double y0 = a.y;
        double sfarsit = y0, jos = ySub;
        bool rupt = false;
        for (qsizetype k = i; k < j; ++k) {
            const Obiect* s = subrapoarte[k];
            if (!rupt) a.y = y0;
            const auto inainte = a.stare();
            auto cs = std::make_shared<Context>(*s->sub);
            aseazaRaport(a, cs, x + s->x, adancime + 1);
            // one that a page can hold is kept whole: it starts on the next page rather than break
            const qsizetype rupturi = a.pagini.size() - inainte.pagini;
            if (j == i + 1 && rupturi == 1 && inainte.y > inainte.yInceput + eps) {
                const double corp = a.limita() - inainte.yInceput;
                const double inaltime = (a.limita() - inainte.y) + (a.y - a.yInceput());
                if (inaltime <= corp + eps) {
                    a.revino(inainte);
                    a.paginaNoua();
                    aseazaRaport(a, std::make_shared<Context>(*s->sub), x + s->x, adancime + 1);
                }
            }
            // content shorter than its box keeps the box: what follows stays where the layout put it
            if (a.pagini.size() == pagina0)
                sfarsit = std::max({sfarsit, a.y, std::min(y0 + s->inaltime, a.limita())});
            else
                rupt = true;  // the next one starts where this one ended
            jos = std::max(jos, s->y + s->inaltime);
        }
        if (!rupt) a.y = sfarsit;
        cursor = inceput = jos;
        i = j;
    }
    const auto rest = intre(obiecte, cursor, 1e9);
    if (!rest.isEmpty() || sec.inaltime > inceput + eps)
        a.pune(masoara(sec, c, rest, inceput, std::max(0.0, sec.inaltime - inceput)), x);
}

void aseazaRaport(Asezator& a, const std::shared_ptr<Context>& c, double x, int adancime) {
    const Sablon& s = c->s;
    a.niveluri.append(Asezator::Nivel{x, {}});
    for (const auto& sec : s.sectiuni)
        if (sec.tip == TipSectiune::AntetRaport) aseazaSectiune(a, sec, c, x, adancime);
    for (const auto& sec : s.sectiuni) {
        if (sec.tip != TipSectiune::AntetPagina || !c->vizibil(sec.vizibil)) continue;
        const Banda b = masoara(sec, c, obiecteVizibile(sec, *c, nullptr, adancime), 0, sec.inaltime);
        a.pune(b, x);
        a.niveluri.last().antete << b;
    }
    // the report's footer goes with the last lines of the band before it
    double subsol = 0;
    const Sectiune* ultima = nullptr;
    for (const auto& sec : s.sectiuni) {
        if (sec.tip == TipSectiune::SubsolRaport && c->vizibil(sec.vizibil)) subsol += sec.inaltime;
        if (sec.tip == TipSectiune::Detaliu) ultima = &sec;
    }
    for (const auto& sec : s.sectiuni) {
        if (sec.tip != TipSectiune::Detaliu) continue;
        if (sec.sursa.isEmpty()) {
            aseazaSectiune(a, sec, c, x, adancime, &sec == ultima ? subsol : 0);
            continue;
        }
        if (!c->vizibil(sec.vizibil)) continue;
        const auto [text, valori] = c->sql(sec.sursa);
        Randuri q(text, valori);
        c->sursaRand = sec.sursa;
        Rand r;
        while (q.urmatorul(r)) {
            c->rand = &r;
            aseazaSectiune(a, sec, c, x, adancime);
            c->rand = nullptr;
        }
        c->sursaRand.clear();
    }
    for (const auto& sec : s.sectiuni)
        if (sec.tip == TipSectiune::SubsolRaport) aseazaSectiune(a, sec, c, x, adancime);
    a.niveluri.removeLast();
}

struct RaportAsezat {
    QList<PaginaAsezata> pagini;
    Comune comune;
    QList<Neplasat> neplasate;
    std::shared_ptr<const Context> context;  // what the layout read
};

RaportAsezat aseaza(const Sablon& s, double inaltimePagina) {
    ++asezariFacute;
    auto c = std::make_shared<Context>(s);
    Asezator a(inaltimePagina);
    for (const auto& sec : s.sectiuni) {
        if (sec.tip != TipSectiune::SubsolPagina || !c->vizibil(sec.vizibil)) continue;
        a.subsoluri << masoara(sec, c, obiecteVizibile(sec, *c, nullptr, 0), 0, sec.inaltime);
        a.inaltimeSubsol += a.subsoluri.last().inaltime;
    }
    aseazaRaport(a, c, 0, 0);
    a.puneSubsoluri();
    a.pagini.last().squeeze();
    return RaportAsezat{std::move(a.pagini), std::move(a.comune), a.neplasate + a.suprapuse, c};
}

void deseneazaPagina(QPainter& p, const PaginaAsezata& pagina, const Comune& comune, int nr, int total) {
    for (const auto& e : pagina.elemente) {
        Context& c = *e.c;
        c.pagina = nr;
        c.pagini = total;
        c.rand = e.rand ? &e.rand->rand : nullptr;
        c.sursaRand = e.rand ? e.rand->sursa : QString();
        const QRectF r(e.x * luMm, e.y * luMm, e.latime * luMm, e.inaltime * luMm);
        QPen pen(Qt::black);
        pen.setWidthF(std::max(0.0, e.o->grosime) * luMm);
        switch (e.o->tip) {
            case Obiect::Text: {
                TextAsezat t;
                if (depindeDePagina(*e.o)) {
                    t = aseazaText(*e.o, c, e.latime);
                } else {
                    if (e.linii >= 0) {
                        t.l = comune.linii[size_t(e.linii)];
                    } else {
                        // shaped again from its value
                        t.text = pagina.texte.mid(e.text, e.lungime);
                        t.bucati.append(pagina.bucati.constData() + e.bucati, e.nrBucati);
                        t.scara = e.scara;
                    }
                }
                if (!t.l && !t.text.isEmpty()) aseazaLinii(t, *e.o, c, e.latime);
                if (t.l) {
                    p.setPen(Qt::black);
                    t.l->draw(&p, r.topLeft());
                }
                break;
            }
            case Obiect::Linie:
                p.setPen(pen);
                p.drawLine(r.topLeft(), r.bottomRight());
                break;
            case Obiect::Cadru:
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawRect(r);
                break;
            case Obiect::Imagine: {
                const QVariant v = c.camp(e.o->sursa, e.o->camp);
                QImage img;
                if (!v.isNull() && img.loadFromData(v.toByteArray()) && !img.isNull()) {
                    const QSizeF m = QSizeF(img.size()).scaled(r.size(), Qt::KeepAspectRatio);
                    p.drawImage(QRectF(r.topLeft(), m), img);
                }
                break;
            }
            case Obiect::Subraport:
                break;
        }
        c.rand = nullptr;
        c.sursaRand.clear();
    }
}
// The sources of one drawing read in one read-only snapshot: one drawing costs one transaction, and nothing
// a template's statement might change stays (one the native reader leaves to the driver runs in a driver
// transaction rolled back at the end). Inside a caller's transaction the statements run in that one.
class CitireFaraScriere {
public:
    CitireFaraScriere() = default;
    ~CitireFaraScriere() {
        // the limit's pending cancellation is cleared before the snapshot ends
        limita_.opreste();
        citire_.reset();
    }
    CitireFaraScriere(const CitireFaraScriere&) = delete;
    CitireFaraScriere& operator=(const CitireFaraScriere&) = delete;

private:
    std::optional<bd::CitireComuna> citire_{std::in_place, bd::conexiune()};
    LimitaCitire limita_{bd::conexiune(), LimitaCitire::secundeDinSetari()};
};

QPageSize::PageSizeId idHartie(const QString& h) {
    if (h == QLatin1String("A5")) return QPageSize::A5;
    if (h == QLatin1String("A3")) return QPageSize::A3;
    if (h == QLatin1String("Letter")) return QPageSize::Letter;
    if (h == QLatin1String("DL")) return QPageSize::EnvelopeDL;
    if (h == QLatin1String("C5")) return QPageSize::EnvelopeC5;
    return QPageSize::A4;
}

}  // namespace

// The pages of one layout, with the template they point into.
struct Asezare {
    std::shared_ptr<const Sablon> sablon;
    double inaltimePagina = 0;
    RaportAsezat r;
};

int Raport::asezari() { return asezariFacute; }

QVariant Raport::campCitit(const QString& sursa, const QString& camp) const {
    if (!asezare_ || !asezare_->r.context) return {};
    const auto& randuri = asezare_->r.context->primeleRanduri;
    const auto it = randuri.constFind(sursa.toLower());
    return it == randuri.cend() ? QVariant() : it->value(camp.toLower());
}

std::shared_ptr<const Asezare> Raport::asezareaPentru(double inaltimePagina) const {
    if (asezare_ && std::fabs(asezare_->inaltimePagina - inaltimePagina) < eps) return asezare_;
    auto a = std::make_shared<const Asezare>(Asezare{s_, inaltimePagina, aseaza(*s_, inaltimePagina)});
    if (pastreaza_) asezare_ = a;
    return a;
}

// ---------- operations ----------

void ElementText::seteazaFormatData(const QString& zi, const QString& sep1, const QString& luna, const QString& sep2,
                                    const QString& an) {
    r_->format = Run::Data;
    r_->formatData = zi + sep1 + luna + sep2 + an;
}

void ObiectText::seteazaFont(const QFont& f) {
    for (auto& r : o_->runs) r.font = f;
}

void ObiectText::seteazaText(const QString& text) {
    Run r;
    if (!o_->runs.isEmpty())
        r.font = o_->runs.first().font;
    else
        r.font = QFont(QStringLiteral("DejaVu Sans"), 9);
    r.text = text;
    o_->runs = {r};
}

QString ObiectText::text() const {
    QString t;
    for (const auto& r : o_->runs) t += referinta(r);
    return t;
}

void ObiectText::adaugaElement(const QString& ref, int pozitie) {
    if (!ref.startsWith(u'{') || !ref.endsWith(u'}') || ref.size() < 3)
        eroare(QStringLiteral("Referinta gresita: %1").arg(ref));
    Run nou;
    const QString interior = ref.mid(1, ref.size() - 2);
    if (interior.startsWith(u'?')) {
        nou.tip = Run::Param;
        nou.text = ref;
    } else if (interior.startsWith(u'@')) {
        nou.tip = Run::Formula;
        nou.text = interior;
    } else {
        nou.tip = Run::Camp;
        const qsizetype punct = interior.indexOf(u'.');
        nou.sursa = punct < 0 ? QString() : interior.left(punct);
        nou.text = punct < 0 ? interior : interior.mid(punct + 1);
    }
    int pos = 0;
    for (int i = 0; i < o_->runs.size(); ++i) {
        Run& r = o_->runs[i];
        const int lung = int(referinta(r).size());
        if (pozitie <= pos + lung) {
            nou.font = r.font;
            if (r.tip == Run::Literal && pozitie > pos && pozitie < pos + lung) {
                Run dupa = r;
                dupa.text = r.text.mid(pozitie - pos);
                r.text = r.text.left(pozitie - pos);
                o_->runs.insert(i + 1, nou);
                o_->runs.insert(i + 2, dupa);
            } else {
                o_->runs.insert(pozitie <= pos ? i : i + 1, nou);
            }
            return;
        }
        pos += lung;
    }
    if (!o_->runs.isEmpty()) nou.font = o_->runs.last().font;
    o_->runs.append(nou);
}

int ObiectText::numarElemente() const {
    int n = 0;
    for (const auto& r : o_->runs) n += r.tip != Run::Literal;
    return n;
}

ElementText ObiectText::element(int index) {
    int n = 0;
    for (auto& r : o_->runs)
        if (r.tip != Run::Literal && ++n == index) return ElementText(&r);
    eroare(QStringLiteral("Elementul %1 nu exista in %2").arg(index).arg(o_->nume));
}

Raport Raport::deschide(const QString& fisier) { return Raport(citesteSablon(fisier)); }

QString Raport::numeParametru(int i) const {
    if (i < 0 || i >= s_->parametri.size()) eroare(QStringLiteral("Parametrul %1 nu exista").arg(i));
    return s_->parametri[i].nume;
}

void Raport::stergeValoare(int i) {
    numeParametru(i);
    asezare_.reset();
    auto& p = s_->parametri[i];
    p.areValoare = false;
    p.valoare = {};
    p.fragmentValori.clear();
    p.implicit = {};
}

void Raport::adaugaValoare(int i, const QVariant& valoare) {
    numeParametru(i);
    asezare_.reset();
    auto& p = s_->parametri[i];
    bool ok = false;
    QVariant v = converteste(p.tip, valoare, &ok);
    if (!ok)
        eroare(QStringLiteral("Valoarea %1 nu se potriveste parametrului %2").arg(valoare.toString().left(60), p.nume));
    if (!p.lista.isEmpty()) {
        if (!fragmentPermis(p.lista, v.toString()) || v.toString().contains(u'?'))
            eroare(QStringLiteral("Valoarea parametrului %1 nu este permisa").arg(p.nume));
        p.fragmentValori.clear();
    }
    p.valoare = v;
    p.areValoare = true;
}

void Raport::adaugaFragment(int i, const Fragment& f) {
    numeParametru(i);
    asezare_.reset();
    auto& p = s_->parametri[i];
    if (p.lista.isEmpty() || !fragmentPermis(p.lista, f.sql) || f.sql.count(u'?') != f.valori.size())
        eroare(QStringLiteral("Valoarea parametrului %1 nu este permisa").arg(p.nume));
    p.valoare = f.sql;
    p.fragmentValori = f.valori;
    p.areValoare = true;
}

bool Raport::seteazaParametru(const QString& nume, const QVariant& valoare) {
    for (int i = 0; i < s_->parametri.size(); ++i) {
        if (s_->parametri[i].nume != nume) continue;
        if (valoare.canConvert<Fragment>() && valoare.typeId() == qMetaTypeId<Fragment>())
            adaugaFragment(i, valoare.value<Fragment>());
        else
            adaugaValoare(i, valoare);
        return true;
    }
    return false;
}

QVariant Raport::valoareParametru(const QString& nume) const {
    const Parametru* p = gasesteParametru(*s_, nume);
    return p ? valoareCurenta(*p) : QVariant();
}

Raport Raport::subraport(const QString& nume) {
    asezare_.reset();
    for (auto& s : s_->sectiuni)
        for (auto& o : s.obiecte)
            if (o.tip == Obiect::Subraport && !o.acelasi && o.nume == nume) return Raport(o.sub);
    eroare(QStringLiteral("Subraportul %1 nu exista in %2").arg(nume, s_->fisier));
}

QStringList Raport::subrapoarte() const {
    QStringList l;
    for (const auto& s : s_->sectiuni)
        for (const auto& o : s.obiecte)
            if (o.tip == Obiect::Subraport && !o.acelasi) l << o.nume;
    return l;
}

namespace {
Obiect& gasesteObiect(Sablon& s, const QString& sectiune, const QString& obiect) {
    for (auto& sec : s.sectiuni) {
        if (sec.nume != sectiune) continue;
        for (auto& o : sec.obiecte)
            if (o.nume == obiect) return o;
        eroare(QStringLiteral("Obiectul %1 nu exista in sectiunea %2 din %3").arg(obiect, sectiune, s.fisier));
    }
    eroare(QStringLiteral("Sectiunea %1 nu exista in %2").arg(sectiune, s.fisier));
}
}  // namespace

void Raport::seteazaSuprimat(const QString& sectiune, const QString& obiect, bool suprimat) {
    asezare_.reset();
    gasesteObiect(*s_, sectiune, obiect).suprimat = suprimat;
}

ObiectText Raport::obiectText(const QString& sectiune, const QString& obiect) {
    asezare_.reset();
    Obiect& o = gasesteObiect(*s_, sectiune, obiect);
    if (o.tip != Obiect::Text) eroare(QStringLiteral("Obiectul %1 nu este un text").arg(obiect));
    return ObiectText(&o);
}

void Raport::seteazaFormula(const QString& nume, const QString& text) {
    asezare_.reset();
    for (auto& f : s_->formule)
        if (f.nume == nume) {
            f.eticheta = text;
            return;
        }
    eroare(QStringLiteral("Formula %1 nu exista in %2").arg(nume, s_->fisier));
}

void Raport::seteazaMargini(int sus, int jos, int stanga, int dreapta) {
    asezare_.reset();
    auto& p = s_->pagina;
    p.sus = std::clamp(sus, 0, 20000);
    p.jos = std::clamp(jos, 0, 20000);
    p.stanga = std::clamp(stanga, 0, 20000);
    p.dreapta = std::clamp(dreapta, 0, 20000);
}

void Raport::seteazaHartie(const QString& hartie) {
    static const QHash<QString, QSizeF> hartii = {
        {QStringLiteral("A4"), {210, 297}}, {QStringLiteral("A5"), {148, 210}},
        {QStringLiteral("A3"), {297, 420}}, {QStringLiteral("Letter"), {215.9, 279.4}},
        {QStringLiteral("DL"), {110, 220}}, {QStringLiteral("C5"), {162, 229}}};
    if (!hartii.contains(hartie)) eroare(QStringLiteral("Hartie necunoscuta: %1").arg(hartie));
    asezare_.reset();
    s_->pagina.hartie = hartie;
    s_->pagina.latime = hartii[hartie].width();
    s_->pagina.inaltime = hartii[hartie].height();
}

QPageLayout Raport::asezarePagina() const {
    const Pagina& p = s_->pagina;
    const QPageSize standard(idHartie(p.hartie));
    const QSizeF mmStandard = standard.size(QPageSize::Millimeter);
    const bool laFel = std::fabs(mmStandard.width() - p.latime) < 1 && std::fabs(mmStandard.height() - p.inaltime) < 1;
    const QPageSize marime = laFel ? standard : QPageSize(QSizeF(p.latime, p.inaltime), QPageSize::Millimeter);
    const auto orient = p.orientare == Orientare::Peisaj ? QPageLayout::Landscape : QPageLayout::Portrait;
    // margins never leave less than 20 mm of paper either way
    const QSizeF pt = marime.size(QPageSize::Point);
    const double lat = orient == QPageLayout::Landscape ? pt.height() : pt.width();
    const double ina = orient == QPageLayout::Landscape ? pt.width() : pt.height();
    const double rezerva = 20 * 72 / 25.4;
    double st = p.stanga / 20.0, dr = p.dreapta / 20.0, su = p.sus / 20.0, jo = p.jos / 20.0;
    if (st + dr > lat - rezerva) st = dr = std::max(0.0, (lat - rezerva) / 2);
    if (su + jo > ina - rezerva) su = jo = std::max(0.0, (ina - rezerva) / 2);
    return QPageLayout(marime, orient, QMarginsF(st, su, dr, jo), QPageLayout::Point);
}

int Raport::deseneaza(QPagedPaintDevice& dev, QList<Neplasat>* neplasate) const {
    if (!dev.setPageLayout(asezarePagina()))
        eroare(QStringLiteral("Asezarea in pagina a raportului %1 nu poate fi aplicata").arg(s_->fisier));
    CitireFaraScriere tranzactie;
    const double inaltimePagina = dev.pageLayout().paintRect(QPageLayout::Millimeter).height();
    const auto asezare = asezareaPentru(inaltimePagina);
    const RaportAsezat& asezat = asezare->r;
    if (neplasate) *neplasate = asezat.neplasate;
    QPainter p;
    if (!p.begin(&dev)) eroare(QStringLiteral("Raportul %1 nu poate fi desenat").arg(s_->fisier));
    const double scala = dev.logicalDpiY() / dpiAsezare;
    const int total = int(asezat.pagini.size());
    for (int i = 0; i < total; ++i) {
        if (i > 0 && !dev.newPage()) eroare(QStringLiteral("Pagina noua nu poate fi adaugata"));
        p.resetTransform();
        p.scale(scala, scala);
        deseneazaPagina(p, asezat.pagini[i], asezat.comune, i + 1, total);
    }
    p.end();
    return total;
}

QList<Neplasat> Raport::neplasate() const {
    CitireFaraScriere tranzactie;
    const double inaltimePagina = asezarePagina().paintRect(QPageLayout::Millimeter).height();
    return asezareaPentru(inaltimePagina)->r.neplasate;
}

QList<TextPlasat> Raport::textePlasate() const {
    CitireFaraScriere tranzactie;
    const double inaltimePagina = asezarePagina().paintRect(QPageLayout::Millimeter).height();
    const auto asezare = asezareaPentru(inaltimePagina);
    QList<TextPlasat> r;
    for (qsizetype i = 0; i < asezare->r.pagini.size(); ++i) {
        const PaginaAsezata& pg = asezare->r.pagini[i];
        for (const Plasare& e : pg.elemente) {
            if (e.o->tip != Obiect::Text || e.lungime == 0) continue;
            TextAsezat t;
            if (e.linii >= 0) t.l = asezare->r.comune.linii[size_t(e.linii)];
            t.text = pg.texte.mid(e.text, e.lungime);
            t.bucati.append(pg.bucati.constData() + e.bucati, e.nrBucati);
            t.scara = e.scara;
            if (!t.l) aseazaLinii(t, *e.o, *e.c, e.latime);
            TextPlasat p;
            p.pagina = int(i) + 1;
            p.raport = e.c->s.nume;
            p.obiect = e.o->nume;
            p.caseta = e.r().normalized();
            p.aliniere = e.o->aliniere;
            p.scara = e.scara;
            for (int k = 0; k < t.l->lineCount(); ++k) {
                const QTextLine linie = t.l->lineAt(k);
                p.linii << t.text.mid(linie.textStart(), linie.textLength());
                p.latimi << linie.naturalTextWidth() / luMm;
            }
            r << p;
        }
    }
    return r;
}

QString Neplasat::descriere() const {
    switch (motiv) {
        case Taiat:
            return QStringLiteral("%1/%2/%3 pagina %4: are nevoie de %5 mm, are %6 mm: %7")
                .arg(raport, sectiune, obiect)
                .arg(pagina)
                .arg(necesar, 0, 'f', 1)
                .arg(primit, 0, 'f', 1)
                .arg(text);
        case RandNedesenat:
            return QStringLiteral("%1/%2 pagina %3: randuri nedesenate").arg(raport, sectiune).arg(pagina);
        case Suprapus:
            return QStringLiteral("%1/%2/%3 pagina %4: se suprapun: %5")
                .arg(raport, sectiune, obiect)
                .arg(pagina)
                .arg(text);
    }
    return {};
}

void Raport::exportaPdf(const QString& fisier, QList<Neplasat>* neplasate, PeDisc peDisc) const {
    // written to a new file beside the target (never through a link) and renamed over it once whole: a failed
    // export leaves no half file, and a link at the name is replaced, its target untouched
    QString temporar, motiv, tehnic;
    // the operator reads the reason in words of the program; the system's own text goes to the log
    const auto esec = [&](const QString& deCe) {
        if (!tehnic.isEmpty())
            modErrorHandling::scrieEroare(QString::number(eroare::AccesFisier), tehnic, QStringLiteral("exportaPdf"),
                                          fisier);
        eroare(QStringLiteral("Fisierul %1 nu poate fi scris: %2").arg(fisier, deCe));
    };
    const int fd = creeazaTemporarPentru(fisier, permisiuniImplicite, &temporar, &motiv, &tehnic);
    if (fd < 0) esec(motiv);
    QFile f;
    if (!f.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        QFile::remove(temporar);
        esec(motivFisier(f, QStringLiteral("exportaPdf"), fisier));
    }
    try {
        QPdfWriter w(&f);
        w.setResolution(300);
        w.setCreator(QStringLiteral("Tarvelo"));
        w.setTitle(titlu());
        deseneaza(w, neplasate);
    } catch (...) {
        f.close();
        QFile::remove(temporar);
        throw;
    }
    f.close();
    if (f.error() != QFileDevice::NoError) {
        QFile::remove(temporar);
        esec(motivFisier(f, QStringLiteral("exportaPdf"), fisier));
    }
    if (!puneInLoc(temporar, fisier, &motiv, &tehnic, peDisc)) esec(motiv);
}

}  // namespace tiparire

#include "printing/motorraport.h"
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSizeF>
#include <QSqlRecord>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>
#include "core/bazadate.h"
#include "core/eroare.h"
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

// The rows of one statement, read by position: the driver describes the columns once, not per row.
class Randuri {
public:
    Randuri(const QString& sql, const QVariantList& valori) try : q_(sql, valori) {
        const QSqlRecord rec = q_.query().record();
        for (int i = 0; i < rec.count(); ++i) nume_ << rec.fieldName(i).toLower();
    } catch (...) {
        LimitaCitire::arunca(bd::conexiune(), std::current_exception());
    }
    bool urmatorul(Rand& r) {
        if (!q_.next()) return LimitaCitire::verificaSfarsit(bd::conexiune(), q_.query()), false;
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
    const Rand* rand = nullptr;  // the detail row being drawn
    QString sursaRand;
    int pagina = 1;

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
        if ((sursa.isEmpty() || sursa.compare(sursaRand, Qt::CaseInsensitive) == 0) && rand)
            return rand->value(nume.toLower());
        if (sursa.isEmpty()) return {};
        return primulRand(sursa).value(nume.toLower());
    }

    QVariant parametru(const QString& nume) const {
        const Parametru* p = gasesteParametru(s, nume);
        return p ? valoareCurenta(*p) : QVariant();
    }

    bool vizibil(const QString& conditie) const {
        if (conditie.isEmpty()) return true;
        if (conditie.contains(u'|')) {
            for (const auto& parte : conditie.split(u'|'))
                if (vizibilUna(parte)) return true;
            return false;
        }
        for (const auto& parte : conditie.split(u'&'))
            if (!vizibilUna(parte)) return false;
        return true;
    }

    bool vizibilUna(const QString& conditie) const {
        QString c = conditie.trimmed();
        bool nega = c.startsWith(u'!');
        if (nega) c = c.mid(1).trimmed();
        const qsizetype capat = c.indexOf(u'}');
        if (capat < 0) return true;
        const QString ref = c.left(capat + 1);
        QVariant v;
        if (ref.startsWith(QLatin1String("{?")))
            v = parametru(ref);
        else {
            const QString interior = ref.mid(1, ref.size() - 2);
            const qsizetype punct = interior.indexOf(u'.');
            v = camp(interior.left(punct), interior.mid(punct + 1));
        }
        const QString rest = c.mid(capat + 1).trimmed();
        bool r;
        if (rest.startsWith(QLatin1String("<>")))
            r = text(v) != rest.mid(2).trimmed();
        else if (rest.startsWith(u'='))
            r = text(v) == rest.mid(1).trimmed();
        else
            r = v.typeId() == QMetaType::Bool ? v.toBool() : !(text(v).isEmpty() || text(v) == QLatin1String("0"));
        return nega ? !r : r;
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
                                                                 : QString::number(d, 'f', 2);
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
                return QString::number(v.toDouble(), 'f', std::clamp(z, 0, 10));
            }
            case Run::Data: {
                const QDate d = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
                return d.isValid() ? d.toString(r.formatData) : text(v);
            }
        }
        return {};
    }
};

struct Desenator {
    QPainter& p;
    double pxMm;

    QRectF rect(double x, double y, double w, double h) const { return {x * pxMm, y * pxMm, w * pxMm, h * pxMm}; }

    void text(const Obiect& o, const Context& c, double y0) {
        const QRectF r = rect(o.x, y0 + o.y, o.latime, o.inaltime);
        if (o.runs.isEmpty()) return;
        // one font throughout: the plain text path, much cheaper than a text document
        bool unFont = o.spatiere == 1.0;
        for (const auto& run : o.runs) unFont = unFont && run.font == o.runs[0].font;
        if (unFont) {
            QString t;
            for (const auto& run : o.runs) t += c.run(run);
            p.setFont(o.runs[0].font);
            p.drawText(r, int(o.aliniere) | Qt::AlignTop | Qt::TextWordWrap, t);
            return;
        }
        // mixed fonts on one line: the runs side by side
        if (o.spatiere == 1.0) {
            QStringList texte;
            QList<double> latimi;
            double total = 0;
            for (const auto& run : o.runs) {
                texte << c.run(run);
                latimi << QFontMetricsF(run.font, p.device()).horizontalAdvance(texte.last());
                total += latimi.last();
            }
            if (total <= r.width() && !texte.join(QString()).contains(u'\n')) {
                double x = r.left();
                if (o.aliniere & Qt::AlignRight)
                    x = r.right() - total;
                else if (o.aliniere & Qt::AlignHCenter)
                    x = r.left() + (r.width() - total) / 2;
                double urcare = 0;
                for (const auto& run : o.runs) urcare = std::max(urcare, QFontMetricsF(run.font, p.device()).ascent());
                for (int i = 0; i < o.runs.size(); ++i) {
                    p.setFont(o.runs[i].font);
                    p.drawText(QPointF(x, r.top() + urcare), texte[i]);
                    x += latimi[i];
                }
                return;
            }
        }
        QTextDocument doc;
        doc.documentLayout()->setPaintDevice(p.device());
        doc.setDocumentMargin(0);
        doc.setTextWidth(r.width());
        QTextCursor cur(&doc);
        QTextBlockFormat bf;
        bf.setAlignment(o.aliniere);
        if (o.spatiere != 1.0) bf.setLineHeight(o.spatiere * 100, QTextBlockFormat::ProportionalHeight);
        cur.setBlockFormat(bf);
        for (const auto& run : o.runs) {
            QTextCharFormat cf;
            cf.setFont(run.font);
            cur.insertText(c.run(run), cf);
        }
        p.save();
        p.translate(r.topLeft());
        doc.drawContents(&p, QRectF(0, 0, r.width(), r.height()));
        p.restore();
    }

    void obiect(const Obiect& o, const Context& c, double y0, int adancime);
    void sectiune(const Sectiune& s, const Context& c, double y0, int adancime) {
        for (const auto& o : s.obiecte)
            if (!o.suprimat && c.vizibil(o.vizibil)) obiect(o, c, y0, adancime);
    }
    void subraport(const Obiect& o, const Context& parinte, double y0, int adancime);
};

void Desenator::obiect(const Obiect& o, const Context& c, double y0, int adancime) {
    QPen pen(Qt::black);
    pen.setWidthF(std::max(0.0, o.grosime) * pxMm);
    switch (o.tip) {
        case Obiect::Text:
            text(o, c, y0);
            break;
        case Obiect::Linie:
            p.setPen(pen);
            p.drawLine(QPointF(o.x * pxMm, (y0 + o.y) * pxMm),
                       QPointF((o.x + o.latime) * pxMm, (y0 + o.y + o.inaltime) * pxMm));
            break;
        case Obiect::Cadru:
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(rect(o.x, y0 + o.y, o.latime, o.inaltime));
            break;
        case Obiect::Imagine: {
            const QVariant v = c.camp(o.sursa, o.camp);
            QImage img;
            if (!v.isNull() && img.loadFromData(v.toByteArray()) && !img.isNull()) {
                const QRectF r = rect(o.x, y0 + o.y, o.latime, o.inaltime);
                QSizeF m = QSizeF(img.size()).scaled(r.size(), Qt::KeepAspectRatio);
                p.drawImage(QRectF(r.topLeft(), m), img);
            }
            break;
        }
        case Obiect::Subraport:
            subraport(o, c, y0, adancime);
            break;
    }
}

// A subreport draws its sections inside its own box, without pages.
void Desenator::subraport(const Obiect& o, const Context& parinte, double y0, int adancime) {
    if (!o.sub || adancime > 4) return;
    (void)parinte;
    const Sablon& s = *o.sub;
    Context c(s);
    c.pagina = parinte.pagina;
    p.save();
    p.setClipRect(rect(o.x, y0 + o.y, o.latime, o.inaltime), Qt::IntersectClip);
    const double x0 = o.x;
    p.translate(x0 * pxMm, 0);
    double y = y0 + o.y;
    const double capat = y0 + o.y + o.inaltime;
    auto deseneaza = [&](const Sectiune& sec) {
        if (y >= capat || !c.vizibil(sec.vizibil)) return;
        sectiune(sec, c, y, adancime + 1);
        y += sec.inaltime;
    };
    for (const auto tip :
         {TipSectiune::AntetRaport, TipSectiune::AntetPagina, TipSectiune::Detaliu, TipSectiune::SubsolRaport}) {
        for (const auto& sec : s.sectiuni) {
            if (sec.tip != tip) continue;
            if (tip == TipSectiune::Detaliu && !sec.sursa.isEmpty()) {
                if (!c.vizibil(sec.vizibil)) continue;
                const auto [text, valori] = c.sql(sec.sursa);
                Randuri q(text, valori);
                c.sursaRand = sec.sursa;
                Rand r;
                while (y < capat && q.urmatorul(r)) {
                    c.rand = &r;
                    sectiune(sec, c, y, adancime + 1);
                    c.rand = nullptr;
                    y += sec.inaltime;
                }
                c.sursaRand.clear();
            } else {
                deseneaza(sec);
            }
        }
    }
    p.restore();
}

// The sources of one drawing run in one transaction that is always rolled back: nothing a template's
// statement might change stays, and one drawing costs one transaction. Inside a caller's transaction
// the statements run in that one.
class CitireFaraScriere {
public:
    CitireFaraScriere() : proprie_(bd::conexiune().transaction()) {}
    ~CitireFaraScriere() {
        limita_.opreste();
        if (proprie_) bd::conexiune().rollback();
    }
    CitireFaraScriere(const CitireFaraScriere&) = delete;
    CitireFaraScriere& operator=(const CitireFaraScriere&) = delete;

private:
    bool proprie_;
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
    auto& p = s_->parametri[i];
    p.areValoare = false;
    p.valoare = {};
    p.fragmentValori.clear();
    p.implicit = {};
}

void Raport::adaugaValoare(int i, const QVariant& valoare) {
    numeParametru(i);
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
    gasesteObiect(*s_, sectiune, obiect).suprimat = suprimat;
}

ObiectText Raport::obiectText(const QString& sectiune, const QString& obiect) {
    Obiect& o = gasesteObiect(*s_, sectiune, obiect);
    if (o.tip != Obiect::Text) eroare(QStringLiteral("Obiectul %1 nu este un text").arg(obiect));
    return ObiectText(&o);
}

void Raport::seteazaFormula(const QString& nume, const QString& text) {
    for (auto& f : s_->formule)
        if (f.nume == nume) {
            f.eticheta = text;
            return;
        }
    eroare(QStringLiteral("Formula %1 nu exista in %2").arg(nume, s_->fisier));
}

void Raport::seteazaMargini(int sus, int jos, int stanga, int dreapta) {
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

int Raport::deseneaza(QPagedPaintDevice& dev) const {
    if (!dev.setPageLayout(asezarePagina()))
        eroare(QStringLiteral("Asezarea in pagina a raportului %1 nu poate fi aplicata").arg(s_->fisier));
    CitireFaraScriere tranzactie;
    QPainter p;
    if (!p.begin(&dev)) eroare(QStringLiteral("Raportul %1 nu poate fi desenat").arg(s_->fisier));
    const Sablon& s = *s_;
    Context c(s);
    const double pxMm = dev.logicalDpiY() / 25.4;
    Desenator d{p, pxMm};
    const double inaltimePagina = dev.pageLayout().paintRect(QPageLayout::Millimeter).height();

    auto vizibile = [&](TipSectiune tip) {
        QList<const Sectiune*> l;
        for (const auto& sec : s.sectiuni)
            if (sec.tip == tip && c.vizibil(sec.vizibil)) l << &sec;
        return l;
    };
    const auto subsoluri = vizibile(TipSectiune::SubsolPagina);
    double inaltimeSubsol = 0;
    for (auto* sec : subsoluri) inaltimeSubsol += sec->inaltime;
    double y = 0, inceputCorp = 0;

    auto antet = [&] {
        for (auto* sec : vizibile(TipSectiune::AntetPagina)) {
            d.sectiune(*sec, c, y, 0);
            y += sec->inaltime;
        }
        inceputCorp = y;
    };
    auto subsol = [&] {
        double ys = std::max(y, inaltimePagina - inaltimeSubsol);
        for (auto* sec : subsoluri) {
            d.sectiune(*sec, c, ys, 0);
            ys += sec->inaltime;
        }
    };
    auto aseaza = [&](const Sectiune& sec) {
        if (y + sec.inaltime > inaltimePagina - inaltimeSubsol && y > inceputCorp) {
            subsol();
            if (!dev.newPage()) eroare(QStringLiteral("Pagina noua nu poate fi adaugata"));
            ++c.pagina;
            y = 0;
            antet();
        }
        d.sectiune(sec, c, y, 0);
        y += sec.inaltime;
    };

    for (auto* sec : vizibile(TipSectiune::AntetRaport)) {
        d.sectiune(*sec, c, y, 0);
        y += sec->inaltime;
    }
    antet();
    for (auto* sec : vizibile(TipSectiune::Detaliu)) {
        if (sec->sursa.isEmpty()) {
            aseaza(*sec);
            continue;
        }
        const auto [text, valori] = c.sql(sec->sursa);
        Randuri q(text, valori);
        c.sursaRand = sec->sursa;
        Rand r;
        while (q.urmatorul(r)) {
            c.rand = &r;
            aseaza(*sec);
            c.rand = nullptr;
        }
        c.sursaRand.clear();
    }
    for (auto* sec : vizibile(TipSectiune::SubsolRaport)) aseaza(*sec);
    subsol();
    p.end();
    return c.pagina;
}

void Raport::exportaPdf(const QString& fisier) const {
    // written beside the target and renamed over it once whole: a failed export leaves no half file
    const QString temporar = fisier + QStringLiteral(".tmp");
    QFile f(temporar);
    if (!f.open(QIODevice::WriteOnly))
        eroare(QStringLiteral("Fisierul %1 nu poate fi scris: %2").arg(fisier, f.errorString()));
    try {
        QPdfWriter w(&f);
        w.setResolution(300);
        w.setCreator(QStringLiteral("Tarvelo"));
        w.setTitle(s_->nume);
        deseneaza(w);
    } catch (...) {
        f.close();
        f.remove();
        throw;
    }
    f.close();
    if (f.error() != QFileDevice::NoError) {
        f.remove();
        eroare(QStringLiteral("Fisierul %1 nu poate fi scris: %2").arg(fisier, f.errorString()));
    }
    QFile::remove(fisier);
    if (!QFile::rename(temporar, fisier)) {
        QFile::remove(temporar);
        eroare(QStringLiteral("Fisierul %1 nu poate fi scris").arg(fisier));
    }
}

}  // namespace tiparire

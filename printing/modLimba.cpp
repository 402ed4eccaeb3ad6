/*
 * Rewrites the captions of a loaded invoice or receipt report in another language. Each
 * convertLanguage function builds a caption as a Text, from labels that Etichete looks up in the
 * table traduceri and from references to report fields, and Text::scrie then puts it into the
 * report object. For invoices, the section an object lies in comes from a JSON table that is
 * parsed once and kept for the process; the label cache lives for one rewrite only. Language 0
 * leaves the report as it is.
 */
#include "printing/modLimba.h"
#include <QFont>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/numere.h"
#include "core/tabelsetari.h"
#include "printing/tabelsectiuni.h"

namespace modGeneral {
// An empty result stands both for no language and for a missing row, so callers can't tell the two
// apart; Etichete::L with a fallback relies on the empty text to bring in its own label.
QString traduce(const QString& nume, int nrlimba) {
    if (nrlimba <= 0) return {};
    bd::Interogare q(QStringLiteral("select traducere from traduceri where nume=? and nrlimba=?"), {nume, nrlimba});
    if (!q.next()) return {};
    return q.text(QStringLiteral("traducere"));
}
}  // namespace modGeneral

namespace modLimba {

namespace {

using tiparire::Raport;

// How a field prints: Simplu leaves the field's format alone, Intreg is a whole number, Bani has 2
// decimals and Curs 4, DataSlash is dd/MM/yyyy and DataPunct dd.MM.yyyy. The conversion to the
// engine's calls is in Text::scrie, where a new value needs its branch.
enum Format { Simplu, Intreg, DataSlash, DataPunct, Bani, Curs };

QFont tahoma(int marime, bool bold) {
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(marime);
    f.setBold(bold);
    return f;
}

// A caption built left to right: literal text and field elements at their places.
class Text {
public:
    Text& t(const QString& s) {
        text_ += s;
        return *this;
    }
    // Records the field at the present end of the literal text. The offset counts literal
    // characters only, not the references of earlier fields; scrie adds those. Two calls in a row
    // give the same offset, and the fields then print side by side in call order.
    Text& c(const QString& ref, const QFont& font, Format f = Simplu) {
        campuri_.append({int(text_.size()), ref, font, f});
        return *this;
    }
    bool contine(const QString& s) const { return modGeneral::contineText(text_, s); }

    // spatiere 0 keeps the layout's own spacing; without a font the layout's own stays
    void scrie(Raport& r, const QString& sectiune, const QString& obiect, const QFont* font, double spatiere) const {
        // The whole text and its font go in before any field, so a field's own font is the last
        // one set on it. That is how a bold caption can hold values in normal weight.
        auto o = r.obiectText(sectiune, obiect);
        o.seteazaText(text_);
        if (font) o.seteazaFont(*font);
        if (spatiere > 0) o.seteazaSpatiere(spatiere);
        // adaugat is the length of the references already inserted, by which later places move
        // right. With "Serie: ", {date_generale.SERIE}, a line break, "Nr.: " and a second field,
        // the offsets are 7 and 13; the first reference has 21 characters, so the second field
        // goes in at 34.
        int adaugat = 0, index = 0;
        for (const auto& c : campuri_) {
            o.adaugaElement(c.ref, c.poz + adaugat);
            adaugat += int(c.ref.size());
            // Elements are counted from 1. The fields are inserted from left to right, so the
            // newest one is the last and its number equals the count so far; inserting in another
            // order would format the wrong field.
            auto e = o.element(++index);
            e.seteazaFont(c.font);
            if (c.format == Intreg)
                e.seteazaFormatIntreg();
            else if (c.format == Bani)
                e.seteazaFormatZecimale(2);
            else if (c.format == Curs)
                e.seteazaFormatZecimale(4);
            else if (c.format == DataSlash)
                e.seteazaFormatData(QStringLiteral("dd"), QStringLiteral("/"), QStringLiteral("MM"),
                                    QStringLiteral("/"), QStringLiteral("yyyy"));
            else if (c.format == DataPunct)
                e.seteazaFormatData(QStringLiteral("dd"), QStringLiteral("."), QStringLiteral("MM"),
                                    QStringLiteral("."), QStringLiteral("yyyy"));
        }
    }

private:
    // One field of the caption: its offset in the literal text, its reference as the engine writes
    // it, with the braces, and its look.
    struct Camp {
        int poz;
        QString ref;
        QFont font;
        Format format;
    };
    QString text_;
    QList<Camp> campuri_;
};

// The labels of one rewrite, looked up once each.
class Etichete {
public:
    explicit Etichete(int limba) : limba_(limba) {}
    // A missing translation is cached too, as an empty text, so it costs one query per rewrite and
    // not one per use. Each rewrite makes its own Etichete, so a changed translation shows from
    // the next one on.
    QString T(const QString& k) {
        auto it = cache_.find(k);
        if (it == cache_.end()) it = cache_.insert(k, modGeneral::traduce(k, limba_));
        return *it;
    }
    // Raises the first letter only and keeps the rest, so "cont IBAN" becomes "Cont IBAN" and
    // abbreviations survive.
    QString Cap(const QString& x) { return x.isEmpty() ? x : x.left(1).toUpper() + x.mid(1); }
    QString C(const QString& k) { return Cap(T(k)); }
    // With no translation stored, only the ": " is left of the label.
    QString L(const QString& k) { return C(k) + QStringLiteral(": "); }
    QString L2(const QString& k) { return C(k) + QStringLiteral(":  "); }
    // A header field's label: the stored translation, else the one its row of the table brings, so that a
    // new field needs no translation rows.
    QString L(const QString& k, const QHash<int, QString>& rezerva) {
        // The table's own label also goes through Cap, so both sources print alike. If neither has
        // this language, only ": " remains.
        const QString t = T(k);
        return Cap(t.isEmpty() ? rezerva.value(limba_) : t) + QStringLiteral(": ");
    }

private:
    int limba_;
    QHash<QString, QString> cache_;
};

// The invoice layouts in the table's order, and the sections of the rewritten objects by layout in that
// order ("-": the layout has none): the table the template generator writes the layouts from.
// The header fields printed as "Label: value" on their own line: their section group, object, label and column.
struct CampAntet {
    // sectiune is a key of TabelSectiuni::sectiuni and not a section name: the real section
    // depends on the layout. coloana is a column of date_generale, in any case of letters, as the
    // reference is built in capitals.
    QString sectiune, obiect, eticheta, coloana;
    QHash<int, QString> traduceri;  // the label by language
};
// The index of a layout in layouturi is also the index into each list of sectiuni. The lists must
// therefore keep the order of the layouts and hold a "-" where one has no such section; a left-out
// entry would shift all the later ones.
struct TabelSectiuni {
    QStringList layouturi;
    QHash<QString, QStringList> sectiuni;
    QList<CampAntet> campuriAntet;
};
// Parsed at the first call and constant afterwards; the language makes the initialisation of the
// static happen once even with several threads. JSON that can't be parsed raises no error here: it
// gives an empty table, layoutFactura then recognises nothing, and the invoice rewrite throws for
// its layout.
const TabelSectiuni& tabel() {
    static const TabelSectiuni t = [] {
        TabelSectiuni r;
        const QJsonObject o = QJsonDocument::fromJson(QByteArray(tabelSectiuniJson)).object();
        // The JSON holds only the endings of the names: an entry "N3" becomes "rpt_facturaN3", the
        // form that layoutFactura compares with.
        for (const QJsonValue v : o.value(QLatin1String("layouturi")).toArray())
            r.layouturi << QStringLiteral("rpt_factura") + v.toString();
        const QJsonObject s = o.value(QLatin1String("sectiuni")).toObject();
        // A group's sections are one string parted by blanks: "RHb - Da" gives three entries, for
        // the first, second and third layout. Extra blanks are dropped and make no empty entries.
        for (auto it = s.begin(); it != s.end(); ++it)
            r.sectiuni.insert(it.key(), it.value().toString().simplified().split(u' ', Qt::SkipEmptyParts));
        for (const QJsonValue v : o.value(QLatin1String("campuriAntet")).toArray()) {
            const QJsonObject c = v.toObject();
            QHash<int, QString> traduceri;
            const QJsonObject t = c.value(QLatin1String("traduceri")).toObject();
            // JSON keys are text, so the language number is converted. A key that is no number
            // becomes 0, a language the rewrites return on at once, so its label is never used.
            for (auto it = t.begin(); it != t.end(); ++it) traduceri.insert(it.key().toInt(), it.value().toString());
            r.campuriAntet.append({c.value(QLatin1String("sectiune")).toString(),
                                   c.value(QLatin1String("obiect")).toString(),
                                   c.value(QLatin1String("eticheta")).toString(),
                                   c.value(QLatin1String("coloana")).toString(), traduceri});
        }
        return r;
    }();
    return t;
}
// Asked before an optional line is added to the supplier's caption: on a no, the label and the
// field are both left out. The column name becomes part of the query's text and must come from the
// code; only the id is bound.
bool existaFirma(const QString& coloana, qint64 id) {
    return modBazaDate::existaValoare(coloana, QStringLiteral("furnizori"), QStringLiteral("id=?"), {id});
}
bool existaClient(const QString& coloana, qint64 id) {
    return modBazaDate::existaValoare(coloana, QStringLiteral("clienti"), QStringLiteral("id=?"), {id});
}

}  // namespace

// layout is the bare name as layoutFactura returns it, without a file ending. An unknown layout or
// group, or a list too short, gives an empty text, while a layout without that section gives the
// "-" of the table; callers have to expect both.
QString sectiuneFactura(const QString& grup, const QString& layout) {
    const qsizetype poz = tabel().layouturi.indexOf(layout);
    return poz < 0 ? QString() : tabel().sectiuni.value(grup).value(poz);
}

// The keys come from a hash, so their order is arbitrary.
QStringList grupuriSectiuni() { return tabel().sectiuni.keys(); }

// Both endings lead to the same layout: "rpt_factura1.dat_2" loses 6 characters and
// "rpt_factura1.dat" 4, and each becomes "rpt_factura1". A name without an ending passes too.
// Whatever is not in the table, compared with its case, gives an empty text.
QString layoutFactura(const QString& numeSubraport) {
    QString n = numeSubraport;
    if (n.endsWith(QLatin1String(".dat_2"))) n.chop(6);
    if (n.endsWith(QLatin1String(".dat"))) n.chop(4);
    return tabel().layouturi.contains(n) ? n : QString();
}

// Rewrites every caption group of one invoice layout. The document and the layout are checked
// before the report is touched, so a missing document or an unknown layout throws with the report
// unchanged. Captions are written whole, not patched: what the layout held in an object is
// replaced, so each field it should show has to be named here.
void convertLanguageFactura(Raport& r, int limba, qint64 idDocument, const QString& numeSubraport) {
    if (limba == 0) return;
    qint64 idFurnizor = 0, idClient = 0;
    int tip = 0, anulat = 0;
    {
        bd::Interogare q(QStringLiteral("select idfurnizor,idclient,tip,anulat,id from facturi where id=?"),
                         {idDocument});
        if (!q.next()) throw Eroare(0, QStringLiteral("Document inexistent!"));
        idFurnizor = q.intreg(QStringLiteral("idfurnizor"));
        // A document without a client gets id 0, and the workplace check below is then made with
        // that id.
        idClient = q.valoare(QStringLiteral("idclient")).isNull() ? 0 : q.intreg(QStringLiteral("idclient"));
        tip = int(q.intreg(QStringLiteral("tip")));
        anulat = int(q.intreg(QStringLiteral("anulat")));
    }
    const QString layout = layoutFactura(numeSubraport);
    if (layout.isEmpty()) throw Eroare(0, QStringLiteral("Macheta necunoscuta: %1").arg(numeSubraport));
    const int poz = int(tabel().layouturi.indexOf(layout));
    // Names beginning with rpt_facturaN are the layouts without VAT. For them the VAT objects are
    // never addressed, and the column headings have a second set instead.
    const bool cuTva = !layout.startsWith(QLatin1String("rpt_facturaN"));
    // Only the last character counts: "rpt_facturaN3" is model 3 without VAT. A name that doesn't
    // end in a digit gives 0 and is treated like the models other than 3, 4 and 5.
    const int model = layout.right(1).toInt();
    const bool m34 = model == 3 || model == 4, m5 = model == 5;
    // Hands on what the table holds at this layout's place, a "-" included, and an empty text for
    // a group the table lacks. A misspelt group name therefore shows up only when the object is
    // looked for in the report.
    auto sec = [&](const char* grup) { return tabel().sectiuni.value(QString::fromLatin1(grup)).value(poz); };

    const QFont b8 = tahoma(8, true), n8 = tahoma(8, false), b12 = tahoma(12, true), b10 = tahoma(10, true),
                b9 = tahoma(9, true);
    Etichete e(limba);
    const QString nl = QStringLiteral("\n");
    const QString RH = QStringLiteral("RHb");

    // The document's own word for the title. Kinds other than 3 and 5 are all titled as invoices.
    // The word for a cancelled document follows uncapitalised, since it stands inside the title.
    QString W = tip == 3   ? e.C(QStringLiteral("proforma"))
                : tip == 5 ? e.C(QStringLiteral("aviz de insotire a marfii"))
                           : e.C(QStringLiteral("factura"));
    if (anulat == 1) W += u' ' + e.T(QStringLiteral("anulat"));

    // the firm
    {
        Text t;
        // Model 5 has a shorter block in another order: the address comes before the fiscal code,
        // and the workplace, the contact lines and ALTEDATE are absent.
        if (!m5) {
            // Models 3 and 4 get no separate heading object over this block further down, so the
            // word for the supplier opens the caption itself. The buyer's block does the same.
            if (m34) t.t(e.L(QStringLiteral("furnizor")));
            t.c(QStringLiteral("{furnizor.DENUMIRE}"), b8).t(nl + nl);
            t.t(e.L(QStringLiteral("cod de inregistrare fiscala"))).c(QStringLiteral("{furnizor.CIF}"), n8).t(nl);
            t.t(e.L(QStringLiteral("numar de inregistrare la registrul comertului")))
                .c(QStringLiteral("{furnizor.NRREGCOM}"), n8);
            // No line break is added before the capital: the label given to the formula below
            // begins with one. A break here as well would leave an empty line.
            t.c(QStringLiteral("{@strCapitalSocial}"), b8)
                .c(QStringLiteral("{@strRon}"), n8)
                .t(QStringLiteral("  ") + nl);
            t.t(e.L(QStringLiteral("Adresa"))).c(QStringLiteral("{furnizor.SEDIU}"), n8);
            if (existaFirma(QStringLiteral("PunctLucru"), idFurnizor))
                t.t(nl + e.L(QStringLiteral("punct de lucru"))).c(QStringLiteral("{furnizor.PUNCTLUCRU}"), n8);
            t.t(nl + e.L(QStringLiteral("banca"))).c(QStringLiteral("{furnizor.BANCA}"), n8);
            t.t(nl + e.L(QStringLiteral("cont IBAN"))).c(QStringLiteral("{furnizor.CONT}"), n8);
            // Pairs of column and translation key. The column is looked up as spelt here but
            // referenced in capitals, so "EMail" gives {furnizor.EMAIL}.
            const QList<std::pair<const char*, const char*>> optionale = {
                {"Telefon", "telefon"}, {"Fax", "fax"}, {"EMail", "e-mail"}, {"PaginaWeb", "site web"}};
            for (const auto& [col, cheie] : optionale)
                if (existaFirma(QString::fromLatin1(col), idFurnizor))
                    t.t(nl + e.L(QString::fromLatin1(cheie)))
                        .c(QStringLiteral("{furnizor.") + QString::fromLatin1(col).toUpper() + u'}', n8);
            t.t(nl + nl + nl).c(QStringLiteral("{furnizor.ALTEDATE}"), n8);
        } else {
            t.c(QStringLiteral("{furnizor.DENUMIRE}"), b8).t(nl + nl);
            t.t(e.L(QStringLiteral("Adresa"))).c(QStringLiteral("{furnizor.SEDIU}"), n8).t(nl);
            t.t(e.L(QStringLiteral("cod de inregistrare fiscala"))).c(QStringLiteral("{furnizor.CIF}"), n8).t(nl);
            t.t(e.L(QStringLiteral("numar de inregistrare la registrul comertului")))
                .c(QStringLiteral("{furnizor.NRREGCOM}"), n8);
            t.c(QStringLiteral("{@strCapitalSocial}"), b8)
                .c(QStringLiteral("{@strRon}"), n8)
                .t(QStringLiteral("  ") + nl);
            t.t(e.L(QStringLiteral("banca"))).c(QStringLiteral("{furnizor.BANCA}"), n8).t(nl);
            t.t(e.L(QStringLiteral("cont IBAN"))).c(QStringLiteral("{furnizor.CONT}"), n8);
        }
        // the capital line's label; the engine's formulas take the label only, so a translation
        // can never change what the formula does
        r.seteazaFormula(QStringLiteral("@strCapitalSocial"), nl + e.L(QStringLiteral("capital social")));
        // The caption still refers to this formula, so it is kept and given an empty label.
        r.seteazaFormula(QStringLiteral("@strRon"), QString());
        t.scrie(r, RH, QStringLiteral("txtDateFurnizor"), &b8, m5 ? 1.2 : 1.1);
    }
    // the buyer, a firm and a person
    for (const bool persoana : {false, true}) {
        Text t;
        if (m34) t.t(e.L(QStringLiteral("cumparator")));
        t.c(QStringLiteral("{Cumparator.DENUMIRE}"), b8).t(nl + nl);
        if (persoana) {
            t.t(e.L(QStringLiteral("CNP"))).c(QStringLiteral("{Cumparator.CIF}"), n8).t(nl);
        } else {
            t.t(e.L(QStringLiteral("cod de inregistrare fiscala"))).c(QStringLiteral("{Cumparator.CIF}"), n8).t(nl);
            t.t(e.L(QStringLiteral("numar de inregistrare la registrul comertului")))
                .c(QStringLiteral("{Cumparator.NRREGCOM}"), n8)
                .t(nl);
        }
        t.t(e.L(QStringLiteral("Adresa"))).c(QStringLiteral("{Cumparator.SEDIU}"), n8).t(nl);
        // "judet,tara" is a single translation key, comma included, and not two labels; the two
        // values follow it with two blanks between them.
        t.t(e.C(QStringLiteral("judet,tara")) + QStringLiteral(": "))
            .c(QStringLiteral("{Cumparator.JUDET}"), n8)
            .t(QStringLiteral("  "))
            .c(QStringLiteral("{Cumparator.Tara}"), n8);
        // persoana is tested first, so the pass for a person makes no query.
        if (!persoana && existaClient(QStringLiteral("PunctLucru"), idClient))
            t.t(nl + e.L(QStringLiteral("punct de lucru"))).c(QStringLiteral("{Cumparator.PUNCTLUCRU}"), n8);
        t.t(nl + e.L(QStringLiteral("banca"))).c(QStringLiteral("{Cumparator.BANCA}"), n8);
        t.t(nl + e.L(QStringLiteral("cont IBAN"))).c(QStringLiteral("{Cumparator.CONT}"), n8).t(QStringLiteral(" "));
        t.t(nl + nl).c(QStringLiteral("{cumparator.ALTEDATE}"), n8);
        t.scrie(r, RH, persoana ? QStringLiteral("txtDateCumparator2") : QStringLiteral("txtDateCumparator"), &b8,
                m5 ? 1.2 : 1.1);
    }
    // the title: the translated one holds the document's own word, the Romanian alternates go
    for (const char* alt : {"txtTitluProforma", "txtTitluAviz", "txtAnulat"})
        r.seteazaSuprimat(RH, QString::fromLatin1(alt), true);
    // With its alternates suppressed, this is the one title object left for every kind of
    // document, so it has to show for proformas, delivery notes and cancelled documents as well.
    r.obiectText(RH, QStringLiteral("txtTitlu")).seteazaVizibil(QString());
    // Models 3 and 4 split the title: the document's word alone in txtTitlu, and series, number
    // and date on three lines in txtTitlu2. The others print it all on one line and have headings
    // over the two parties, with a colon in model 5 only.
    if (!m34) {
        Text t;
        t.t(W + u' ' + e.T(QStringLiteral("serie")) + u' ')
            .c(QStringLiteral("{date_generale.SERIE}"), b12)
            .t(QStringLiteral(" ") + e.T(QStringLiteral("nr.")) + u' ');
        t.c(QStringLiteral("{date_generale.NRFACT}"), b12, Intreg)
            .t(QStringLiteral(" ") + e.T(QStringLiteral("din")) + u' ')
            .c(QStringLiteral("{date_generale.DATA}"), b12, DataSlash)
            .t(QStringLiteral(" "));
        t.scrie(r, RH, QStringLiteral("txtTitlu"), &b12, 1.1);
        Text f, c;
        f.t(e.C(QStringLiteral("furnizor")) + (m5 ? QStringLiteral(": ") : QString()));
        c.t(e.C(QStringLiteral("cumparator")) + (m5 ? QStringLiteral(": ") : QString()));
        f.scrie(r, RH, QStringLiteral("txtTitluFurnizor"), &b10, 0);
        c.scrie(r, RH, QStringLiteral("txtTitluCumparator"), &b10, 0);
    } else {
        Text t;
        t.t(W + u' ');
        t.scrie(r, RH, QStringLiteral("txtTitlu"), &b12, 1.1);
        Text t2;
        t2.t(e.C(QStringLiteral("serie")) + QStringLiteral(": ")).c(QStringLiteral("{date_generale.SERIE}"), b9).t(nl);
        t2.t(e.C(QStringLiteral("nr.")) + QStringLiteral(": "))
            .c(QStringLiteral("{date_generale.NRFACT}"), b9, Intreg)
            .t(nl);
        t2.t(e.C(QStringLiteral("din")) + QStringLiteral(": "))
            .c(QStringLiteral("{date_generale.DATA}"), b9, DataSlash);
        t2.scrie(r, RH, QStringLiteral("txtTitlu2"), &b9, 0);
    }
    if (cuTva) {
        Text a, b, c;
        // Two captions for the same place in the layout's rate section: this one with the fixed
        // words "inverse tax", which don't go through the translations, and txtCotaTVA2 with the
        // document's rate. Both are written each time.
        a.t(e.L(QStringLiteral("cota TVA")) + QStringLiteral("inverse tax"));
        a.scrie(r, sec("cota"), QStringLiteral("txtCotaTVA"), &n8, 1.1);
        b.t(e.L(QStringLiteral("cota TVA"))).c(QStringLiteral("{date_generale.COTATVA}"), b8).t(QStringLiteral(" %"));
        b.scrie(r, sec("cota"), QStringLiteral("txtCotaTVA2"), &n8, 1.1);
        // Cap is applied to the joined phrase, so only its first word is raised and "nr." stays as
        // translated. The value printed is the column OBSERVATII.
        c.t(e.Cap(e.T(QStringLiteral("aviz de insotire a marfii")) + u' ' + e.T(QStringLiteral("nr."))) +
            QStringLiteral(": "))
            .c(QStringLiteral("{date_generale.OBSERVATII}"), n8)
            .t(QStringLiteral(" "));
        c.scrie(r, sec("aviz"), QStringLiteral("txtNrAviz"), &b8, 1.1);
    }
    // the column headings, each second heading right after its first
    const QList<std::pair<const char*, QString>> capete = {
        {"txtNrCrt", e.C(QStringLiteral("nr.crt."))},
        {"txtProdus", e.C(QStringLiteral("nume produs/serviciu/lucrare"))},
        {"txtCantitate", e.C(QStringLiteral("cantitate"))},
        {"txtUM", e.T(QStringLiteral("U.M."))}};
    // Layouts without VAT have each of these headings twice, the second under the same name with a
    // 2 (txtProdus and txtProdus2) in a section of its own. Both must get the same text.
    for (const auto& [obiect, text] : capete) {
        Text t;
        t.t(text);
        t.scrie(r, sec("cap"), QString::fromLatin1(obiect), &b8, 1.1);
        if (!cuTva) t.scrie(r, sec("cap2"), QString::fromLatin1(obiect) + u'2', &b8, 1.1);
    }
    // The document's currency goes in brackets on a second line, as a field, so one caption serves
    // all currencies. These two headings have no second copy to write.
    for (const auto& [obiect, cheie] :
         QList<std::pair<const char*, const char*>>{{"txtPretUnitar", "pret unitar"}, {"txtValoare", "valoare"}}) {
        Text t;
        t.t(e.C(QString::fromLatin1(cheie)) + nl + u'(')
            .c(QStringLiteral("{date_generale.MONEDA}"), b8)
            .t(QStringLiteral(")"));
        t.scrie(r, sec("cap"), QString::fromLatin1(obiect), &b8, 1.1);
    }
    if (cuTva) {
        Text t, c;
        t.t(e.C(QStringLiteral("TVA")) + nl + u'(')
            .c(QStringLiteral("{date_generale.MONEDA}"), b8)
            .t(QStringLiteral(")"));
        t.scrie(r, sec("cap"), QStringLiteral("txtTVA"), &b8, 1.1);
        c.t(e.C(QStringLiteral("TVA")) + nl + QStringLiteral("(%)"));
        c.scrie(r, sec("cap"), QStringLiteral("txtCotaTVA3"), &b8, 1.1);
    }
    {
        Text t;
        t.t(e.L(QStringLiteral("total")));
        t.scrie(r, sec("total"), QStringLiteral("txtTotal"), &b8, 1.1);
        Text d;
        d.t(e.C(QStringLiteral("discount")) + QStringLiteral(": "))
            .c(QStringLiteral("{date_generale.DISCOUNTPROCENT}"), b8)
            .t(QStringLiteral(" %"));
        d.scrie(r, sec("discount"), QStringLiteral("txtDiscount"), &b8, 1.1);
        Text p;
        p.t(e.L(QStringLiteral("total de plata")));
        p.scrie(r, sec("totalPlata"), QStringLiteral("txtTotalPlata"), &b8, 1.1);
        Text s;
        // The due date prints with dots, unlike the title's date, which has slashes.
        s.t(e.L(QStringLiteral("scadenta"))).c(QStringLiteral("{date_generale.SCADENTA}"), b8, DataPunct);
        s.scrie(r, sec("scadenta"), QStringLiteral("txtScadenta"), &n8, 1.1);
    }
    // signatures and expedition
    {
        const QString S = sec("semnaturi");
        Text i;
        // Model 5 parts the label from the name: txtIntocmit holds the label alone, in the
        // layout's own font, and txtIntocmitNume repeats it with the name. In the others one
        // object holds both.
        if (!m5)
            i.t(e.L(QStringLiteral("intocmit de"))).c(QStringLiteral("{date_generale.INTOCMITNUME}"), n8);
        else
            i.t(e.L(QStringLiteral("intocmit de")));
        i.scrie(r, S, QStringLiteral("txtIntocmit"), m5 ? nullptr : &n8, 1.1);
        if (m5) {
            Text n;
            n.t(e.L(QStringLiteral("intocmit de"))).c(QStringLiteral("{date_generale.INTOCMITNUME}"), n8);
            n.scrie(r, S, QStringLiteral("txtIntocmitNume"), &n8, 1.1);
        }
        // The common shape in this section: a label and at most one field. A null camp gives the
        // label alone, and fontCamp is then unused; a null font keeps the layout's own, which
        // model 5 needs for some objects.
        auto simplu = [&](const char* obiect, const char* cheie, const char* camp, const QFont* font,
                          const QFont& fontCamp) {
            Text t;
            t.t(e.L(QString::fromLatin1(cheie)));
            if (camp) t.c(QString::fromLatin1(camp), fontCamp);
            t.scrie(r, S, QString::fromLatin1(obiect), font, 1.1);
        };
        simplu("txtCNP", "CNP", "{date_generale.INTOCMITCNP}", &n8, n8);
        simplu("txtDateExpeditie", "date expeditie", nullptr, m5 ? nullptr : &b8, n8);
        simplu("txtDelegat", "delegat", "{date_generale.NUME}", &n8, n8);
        {
            // the series and the number after the label, apart: placed inside the label's last word
            // they would cut it in two
            Text u;
            u.t(e.C(QStringLiteral("serie si numar carte de identitate")) + u' ')
                .c(QStringLiteral("{date_generale.BISERIA}"), n8)
                .t(QStringLiteral(" "));
            u.c(QStringLiteral("{date_generale.BINUMAR}"), n8);
            u.scrie(r, S, QStringLiteral("txtBI"), &n8, 1.1);
        }
        simplu("txtTransport", "mijloc de transport", "{date_generale.MIJLOCTRANSPORT}", &n8, n8);
        {
            Text t;
            t.t(e.L(QStringLiteral("data expeditiei")))
                .c(QStringLiteral("{date_generale.EXPEDIEREDATA}"), n8, DataPunct);
            t.scrie(r, S, QStringLiteral("txtDataExpeditie"), &n8, 1.1);
        }
        // Model 5 is given neither of these two objects. The second label joins two translations
        // before capitalising, so it reads like "Signature, stamp: ".
        if (!m5) {
            simplu("txtSemnatura", "semnatura", nullptr, &n8, n8);
            Text t;
            t.t(e.Cap(e.T(QStringLiteral("semnatura")) + QStringLiteral(", ") + e.T(QStringLiteral("stampila"))) +
                QStringLiteral(": "));
            t.scrie(r, S, QStringLiteral("txtSemnaturaStampila"), &n8, 1.1);
        }
        simplu("txtSemnaturaPrimire", "semnatura de primire", nullptr, m5 ? nullptr : &n8, n8);
    }
    {
        Text m;
        m.t(e.L(QStringLiteral("mod de plata"))).c(QStringLiteral("{date_generale.MODPLATA}"), b8);
        m.scrie(r, sec("modPlata"), QStringLiteral("txtModPlata"), &n8, 1.1);
        // These fields come from the table alone: a new row is enough here, provided the layouts
        // hold its object. a.sectiune names a group, resolved to this layout's section by the same
        // index as in sec, and a column "abc" is referenced as {date_generale.ABC}.
        for (const CampAntet& a : tabel().campuriAntet) {
            Text c;
            c.t(e.L(a.eticheta, a.traduceri)).c(QStringLiteral("{date_generale.%1}").arg(a.coloana.toUpper()), b8);
            c.scrie(r, tabel().sectiuni.value(a.sectiune).value(poz), a.obiect, &n8, 1.1);
        }
        Text p;
        p.t(e.C(QStringLiteral("factura de provenienta")) + QStringLiteral(": "))
            .c(QStringLiteral("{date_generale.NRPROVENIENTA}"), n8)
            .t(QStringLiteral(" /"));
        p.c(QStringLiteral("{date_generale.DATAPROVENIENTA}"), n8, DataPunct);
        p.scrie(r, sec("provenienta"), QStringLiteral("txtProvenienta"), &b8, 1.1);
        Text k;
        k.t(e.C(QStringLiteral("curs de schimb")) + QStringLiteral(": 1 "))
            .c(QStringLiteral("{date_generale.MONEDA}"), b8)
            .t(QStringLiteral(" = "));
        // The rate keeps 4 decimals, so 4.975 prints as 4.9750 after "1 EUR = ".
        k.c(QStringLiteral("{date_generale.CURS}"), b8, Curs).t(QStringLiteral("  RON"));
        k.scrie(r, sec("curs"), QStringLiteral("txtCurs"), &b8, 1.1);
    }
    // another currency: the amounts in lei at the invoice's rate
    {
        Text t;
        // Reads like "Exchange rate 4.9750 lei/EUR: value 497.50 lei, VAT 94.53 lei, total to pay
        // 592.03 lei". The three amounts are columns of the report's data and are not computed
        // here, so the rate shown and the amounts agree only if the data do. Labels inside the
        // sentence use T, to stay uncapitalised.
        t.t(e.C(QStringLiteral("curs de schimb")) + u' ')
            .c(QStringLiteral("{date_generale.CURS}"), n8, Curs)
            .t(QStringLiteral(" lei/"))
            .c(QStringLiteral("{date_generale.MONEDA}"), n8)
            .t(QStringLiteral(": ") + e.T(QStringLiteral("valoare")) + u' ');
        t.c(QStringLiteral("{date_generale.VALOARELEI}"), b8, Bani).t(QStringLiteral(" lei"));
        // Layouts without VAT go straight from the value to the total.
        if (cuTva)
            t.t(QStringLiteral(", ") + e.T(QStringLiteral("TVA")) + u' ')
                .c(QStringLiteral("{date_generale.TVALEI}"), b8, Bani)
                .t(QStringLiteral(" lei"));
        t.t(QStringLiteral(", ") + e.T(QStringLiteral("total de plata")) + u' ')
            .c(QStringLiteral("{date_generale.TOTALLEI}"), b8, Bani)
            .t(QStringLiteral(" lei"));
        t.scrie(r, sec("totalPlata"), QStringLiteral("txtValoriLei"), &n8, 0);
    }
    // the summary per rate and the reason of an exempt line
    if (cuTva) {
        // These sections are named directly and not through the table, so every layout with VAT
        // has to carry them as Db, Dc and Dd. The rate here comes from the summary's own source,
        // cote, and prints with 2 decimals, while the header's rate keeps the field's own format.
        Text d, b, v, c, x;
        d.t(e.L(QStringLiteral("defalcare pe cote TVA")));
        d.scrie(r, QStringLiteral("Db"), QStringLiteral("txtDefalcare"), &b8, 0);
        b.t(e.C(QStringLiteral("baza")));
        b.scrie(r, QStringLiteral("Db"), QStringLiteral("txtDefalcareBaza"), &b8, 0);
        v.t(e.C(QStringLiteral("TVA")));
        v.scrie(r, QStringLiteral("Db"), QStringLiteral("txtDefalcareTva"), &b8, 0);
        c.t(e.C(QStringLiteral("cota TVA")) + u' ')
            .c(QStringLiteral("{cote.COTATVA}"), n8, Bani)
            .t(QStringLiteral(" %"));
        c.scrie(r, QStringLiteral("Dc"), QStringLiteral("txtCota"), &n8, 0);
        x.t(e.L(QStringLiteral("scutit de TVA"))).c(QStringLiteral("{explicatii.DENUMIRE}"), n8);
        x.scrie(r, QStringLiteral("Dd"), QStringLiteral("txtExplicatieTva"), &n8, 0);
    }
}

// Rewrites the receipt, alone or inside another report. Unlike the invoice it gets no document id
// and asks nothing about optional data: those lines are formulas of the report, and only their
// labels are set here.
void convertLanguageChitanta(Raport& r, int limba, const QString& numeSubraport) {
    if (limba == 0) return;
    // The setting is compared with the exact text "True"; anything else, an unset value included,
    // gives size 10. The size applies to the lines of the payment itself, while the firm's block
    // stays at 8.
    const int n = tabelsetari::TiparireChitantaChitanta.text() == QLatin1String("True") ? 8 : 10;
    const QFont b8 = tahoma(8, true), n8 = tahoma(8, false), nn = tahoma(n, false), nb = tahoma(n, true),
                b12 = tahoma(12, true);
    Etichete e(limba);
    const QString nl = QStringLiteral("\n");
    // An empty name means the receipt is printed as a report of its own, with room for wider
    // lines; as a subreport it is set as tightly as the invoice.
    const double spatiere = numeSubraport.isEmpty() ? 1.8 : 1.1;
    // The title follows the invoice model in the settings, not the report at hand. Only model 3
    // puts series, number and date on separate lines; model 4 keeps the single line here.
    const bool model3 = tabelsetari::TiparireModelFactura.text().trimmed() == QLatin1String("3");
    {
        Text t;
        if (!model3) {
            t.t(e.C(QStringLiteral("chitanta")) + QStringLiteral("  ") + e.T(QStringLiteral("serie")) + u' ')
                .c(QStringLiteral("{select_1.SERIE}"), b12);
            t.t(QStringLiteral("  ") + e.T(QStringLiteral("nr.")) + u' ')
                .c(QStringLiteral("{select_1.NUMAR}"), b12, Intreg);
            t.t(QStringLiteral("  ") + e.T(QStringLiteral("din")) + u' ')
                .c(QStringLiteral("{select_1.DATA}"), b12, DataSlash)
                .t(QStringLiteral(" "));
        } else {
            t.t(e.C(QStringLiteral("serie")) + QStringLiteral(": ")).c(QStringLiteral("{select_1.SERIE}"), b12).t(nl);
            t.t(e.C(QStringLiteral("nr.")) + QStringLiteral(": "))
                .c(QStringLiteral("{select_1.NUMAR}"), b12, Intreg)
                .t(nl);
            t.t(e.C(QStringLiteral("din")) + QStringLiteral(": ")).c(QStringLiteral("{select_1.DATA}"), b12, DataSlash);
        }
        t.scrie(r, QStringLiteral("RHb"), QStringLiteral("txtTitlu"), &b12, 1.1);
    }
    {
        Text t;
        t.c(QStringLiteral("{select_2.DENUMIRE}"), b8).t(nl);
        t.t(e.L(QStringLiteral("cod de inregistrare fiscala"))).c(QStringLiteral("{select_2.CIF}"), n8).t(nl);
        t.t(e.L(QStringLiteral("numar de inregistrare la registrul comertului")))
            .c(QStringLiteral("{select_2.NrRegCom}"), n8)
            .c(QStringLiteral("{@strCapitalSocial}"), n8)
            .t(nl);
        t.t(e.L2(QStringLiteral("Adresa")))
            .c(QStringLiteral("{select_2.Sediu}"), n8)
            .c(QStringLiteral("{@strPunctLucru}"), n8);
        // Both labels begin with a line break, because their fields stand directly after the
        // previous value in the caption. An added break in the caption would double it.
        r.seteazaFormula(QStringLiteral("@strCapitalSocial"), nl + e.L(QStringLiteral("capital social")));
        r.seteazaFormula(QStringLiteral("@strPunctLucru"), nl + e.L2(QStringLiteral("punct de lucru")));
        t.scrie(r, QStringLiteral("RHb"), QStringLiteral("txtFurnizor"), &n8, spatiere);
    }
    {
        Text t;
        t.t(e.L2(QStringLiteral("banca"))).c(QStringLiteral("{select_2.Banca}"), n8).t(nl);
        t.t(e.L2(QStringLiteral("cont IBAN"))).c(QStringLiteral("{select_2.Cont}"), n8);
        // No literal text stands between the four fields, so all of them are recorded at the same
        // offset, and scrie parts them by the lengths of the references: {@strTelefon} has 13
        // characters, so {@strFax} goes in 13 further on. The line breaks come from the labels.
        for (const auto& [f, k] : QList<std::pair<const char*, const char*>>{
                 {"@strTelefon", "telefon"}, {"@strFax", "fax"}, {"@strEmail", "e-mail"}, {"@strWeb", "site web"}}) {
            r.seteazaFormula(QString::fromLatin1(f), nl + e.L2(QString::fromLatin1(k)));
            t.c(QStringLiteral("{") + QString::fromLatin1(f) + u'}', n8);
        }
        t.scrie(r, QStringLiteral("RHb"), QStringLiteral("txtFurnizor2"), &n8, spatiere);
    }
    // One line of the receipt: a bold label and its value in normal weight, both in the size
    // chosen by the setting. The label comes ready-made, with its colon and blanks.
    auto linie = [&](const char* sectiune, const char* obiect, const QString& eticheta, const char* camp) {
        Text t;
        t.t(eticheta).c(QString::fromLatin1(camp), nn);
        t.scrie(r, QString::fromLatin1(sectiune), QString::fromLatin1(obiect), &nb, 1.1);
    };
    linie("Da", "txtDela", e.L2(QStringLiteral("am primit de la")), "{select_1.DELA}");
    {
        Text t;
        t.t(e.L(QStringLiteral("cod de inregistrare fiscala"))).c(QStringLiteral("{select_3.CIF}"), nn).t(nl);
        t.t(e.L(QStringLiteral("numar de inregistrare la registrul comertului")))
            .c(QStringLiteral("{select_3.NRREGCOM}"), nn);
        t.scrie(r, QStringLiteral("Da"), QStringLiteral("txtCIFClient"), &nb, 1.1);
    }
    linie("Db", "txtAdresa", e.L2(QStringLiteral("Adresa")), "{select_1.Adresa}");
    {
        Text t;
        // The currency in the brackets is a formula of the report and is neither set nor
        // translated here; the sum prints with 2 decimals.
        t.t(e.C(QStringLiteral("suma")) + QStringLiteral(" ("))
            .c(QStringLiteral("{@MonedaLei}"), nb)
            .t(QStringLiteral("):  "))
            .c(QStringLiteral("{select_1.SUMA}"), nn, Bani);
        t.scrie(r, QStringLiteral("Dc"), QStringLiteral("txtSuma"), &nb, 1.1);
    }
    // The amount in words is a parameter of the report. Only its label is translated here, so the
    // language of the words depends on whoever fills the parameter.
    linie("Dd", "txtAdica", e.L2(QStringLiteral("adica")), "{?strSumaInLitere}");
    linie("De", "txtReprezentand", e.L2(QStringLiteral("reprezentand")), "{select_1.Reprezentand}");
    {
        Text t;
        t.t(e.C(QStringLiteral("casier")) + QStringLiteral(", "));
        t.scrie(r, QStringLiteral("RF"), QStringLiteral("txtCasier"), &nn, 1.1);
    }
}

}  // namespace modLimba

/*
 * Prepares a report between its opening and its output, and supplies the texts that go with it. A
 * template is opened from the program folder and joined to the database, its margins and printer
 * come from the settings and the session, and its declared fields are filled from a list of names
 * and values. Separately, it picks a free PDF name for batch export and spells amounts in Romanian
 * words: getSumaInLitere splits the text at the point and getNumarInLitere spells each side from
 * the digit tables.
 */
#include "printing/modRapoarte.h"
#include <QDir>
#include <QFileInfo>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"

namespace modRapoarte {

int modelMailDocument(int idDocument) {
    bd::Interogare q(QStringLiteral("select idmodelemail from facturi where id=?"), {idDocument});
    return q.next() ? int(q.intreg(QStringLiteral("idmodelemail"))) : 0;
}

QString imprimantaCurenta() { return sesiune().imprimantaStatie().value_or(tabelsetari::ImprimantaNume.text()); }

void seteazaImprimantaCurenta(const QString& nume) { sesiune().seteazaImprimantaStatie(nume); }

void seteazaTiparireRaport(tiparire::Raport& r) {
    // Read before the margins and the printer are set and written back after them, so the
    // template's own orientation holds whatever those calls do to it.
    const auto orientare = r.orientare();
    // Twips are 1440 to the inch, so the fallback of 567 is about one centimetre. A setting of 0
    // is a valid margin; -1, 20001 or a text that is no number falls back.
    auto twips = [](const tabelsetari::Setare& s) {
        const auto v = s.numarStrict();
        return v && *v >= 0 && *v <= 20000 ? int(std::lround(*v)) : 567;
    };
    r.seteazaMargini(twips(tabelsetari::RaportMargineSus), twips(tabelsetari::RaportMargineJos),
                     twips(tabelsetari::RaportMargineStanga), twips(tabelsetari::RaportMargineDreapta));
    r.seteazaImprimanta(imprimantaCurenta());
    r.seteazaOrientare(orientare);
}

tiparire::Raport deschideSablon(const QString& literal) {
    auto r = tiparire::Raport::deschide(folderprogram::rezolva(literal));
    r.seteazaConexiune(modBazaDate::getConexiuneRaport());
    return r;
}

void completeazaCampuri(tiparire::Raport& r, const QList<QPair<QString, QVariant>>& valori, bool stergeIntai) {
    // a name the template does not declare is a misspelt field: refused before anything is set
    QStringList declarate;
    for (int i = 0; i < r.numarParametri(); ++i) declarate << r.numeParametru(i);
    for (const auto& [n, v] : valori)
        if (!declarate.contains(n)) throw Eroare(0, QStringLiteral("Sablonul %1 nu are campul %2").arg(r.nume(), n));
    for (int i = 0; i < r.numarParametri(); ++i) {
        if (stergeIntai) r.stergeValoare(i);
        const QString nume = r.numeParametru(i);
        // A name listed twice adds both values to the same field, in list order. A Fragment is
        // handed over as SQL with its own values, anything else as a plain value.
        for (const auto& [n, v] : valori) {
            if (n != nume) continue;
            if (v.typeId() == qMetaTypeId<tiparire::Fragment>())
                r.adaugaFragment(i, v.value<tiparire::Fragment>());
            else
                r.adaugaValoare(i, v);
        }
    }
}

QString numeFisierLot(const QString& folder, const QString& titlu, const QString& serie, const QString& numar, int an) {
    // no folder separators may come from the document's own texts
    auto curat = [](QString s) { return s.replace(u'/', u'_').replace(u'\\', u'_'); };
    // Title "Factura", series "AB", number "12", year 2024 give "Factura-AB - Nr 12.pdf", then
    // "Factura-AB - Nr 12 2024.pdf", then "Factura-AB - Nr 12 2024 (2).pdf". The name is only
    // looked up, not reserved, so each file must be written before the next name is asked for.
    const QString baza = curat(titlu) + u'-' + curat(serie) + QStringLiteral(" - Nr ") + curat(numar);
    const QDir d(folder);
    QString cale = d.filePath(baza + QStringLiteral(".pdf"));
    if (!QFileInfo::exists(cale)) return cale;
    const QString cuAn = baza + u' ' + QString::number(an);
    cale = d.filePath(cuAn + QStringLiteral(".pdf"));
    for (int i = 2; QFileInfo::exists(cale) && i < 100000; ++i)
        cale = d.filePath(cuAn + QStringLiteral(" (%1).pdf").arg(i));
    return cale;
}

namespace {
const char* const sute[] = {"",           "o suta ",     "doua sute ", "trei sute ", "patru sute ", "cinci sute ",
                            "sase sute ", "sapte sute ", "opt sute ",  "noua sute "};
const char* const zeci[] = {"",           "zece ",    "douazeci ",  "treizeci ", "patruzeci ",
                            "cincizeci ", "saizeci ", "saptezeci ", "optzeci ",  "nouazeci "};
const char* const spre[] = {"zece ",          "unsprezece ",  "doisprezece ",   "treisprezece ", "paisprezece ",
                            "cincisprezece ", "saisprezece ", "saptesprezece ", "optsprezece ",  "nouasprezece "};
const char* const unitati[] = {"", "unu ", "doi ", "trei ", "patru ", "cinci ", "sase ", "sapte ", "opt ", "noua "};
const char* const unitatiF[] = {"", "una ", "doua ", "trei ", "patru ", "cinci ", "sase ", "sapte ", "opt ", "noua "};

// The range test guards the array index, so every table passed here must have ten entries. Entry 0
// is empty: a zero digit adds no word.
QString cuvant(const char* const* tabel, int cifra) {
    return cifra >= 0 && cifra <= 9 ? QString::fromLatin1(tabel[cifra]) : QString();
}

QString faraBlancuriDuble(QString t) {
    while (t.contains(QLatin1String("  "))) t.replace(QLatin1String("  "), QLatin1String(" "));
    return t;
}
}  // namespace

QString getSute(int cifra) { return cuvant(sute, cifra); }
QString getZeci(int cifra) { return cuvant(zeci, cifra); }
QString getUnitati(int cifra, bool masculin) { return cuvant(masculin ? unitati : unitatiF, cifra); }

QString getNumarInLitere(const QString& numar, bool cuSpatii) {
    // The length is tested before trimming, so blanks around the digits count towards the 12.
    if (numar.size() > 12) return {};
    const QString t = numar.trimmed();
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return {};
    // Padding to 12 digits gives four fixed groups of three: milliards, millions, thousands,
    // units. "1250" becomes 000 000 001 250, hence "o mie doua sute cincizeci ".
    const QString d = t.rightJustified(12, u'0');
    static const char* const grupuri[] = {"miliarde ", "milioane ", "mii "};
    static const char* const singular[] = {"un miliard ", "un milion ", "o mie "};
    QString r;
    bool nenul = false;
    for (int g = 0; g < 4; ++g) {
        const int s = d[3 * g].digitValue(), z = d[3 * g + 1].digitValue(), u = d[3 * g + 2].digitValue();
        const int valoare = s * 100 + z * 10 + u;
        nenul = nenul || valoare != 0;
        // A group of exactly 1 has its own singular with the noun in it. The last group is left
        // out, so 1001 is "o mie unu ".
        if (g < 3 && valoare == 1) {
            r += QString::fromLatin1(singular[g]);
            continue;
        }
        r += getSute(s);
        // 10 to 19 are single words that already hold the unit, which is why the unit is skipped
        // further down when z is 1.
        if (z == 1)
            r += QString::fromLatin1(spre[u]);
        else {
            r += getZeci(z);
            if (!getZeci(z).isEmpty() && u != 0) r += QStringLiteral("si ");
        }
        if (g < 3) {
            // The nouns of the upper groups take the feminine unit, "doua mii", while the last
            // group takes the masculine, "doi".
            if (z != 1) r += getUnitati(u, false);
            if (valoare != 0) r += QString::fromLatin1(grupuri[g]);
        } else if (z != 1) {
            r += getUnitati(u, true);
        }
    }
    if (!nenul) r = QStringLiteral("zero");
    if (!cuSpatii) r.remove(u' ');
    return r;
}

QString getSumaInLitere(const QString& suma, bool cuSpatii, const QString& moneda) {
    // a reversed document carries a negative amount: its words are those of the absolute value
    QString text = suma.trimmed();
    QString semn;
    if (text.startsWith(u'-')) {
        semn = QStringLiteral("minus ");
        text = text.mid(1);
    }
    const bool lei = moneda.isEmpty() || moneda == QLatin1String("RON");
    const QString cuvantMoneda = lei ? QStringLiteral("lei") : moneda;
    const QString subunitate = lei ? QStringLiteral("bani") : QStringLiteral("centi");
    QString r;
    const qsizetype punct = text.indexOf(u'.');
    // The digits after the point are read as a whole number, so "1250.05" ends in "cinci bani".
    // The number's words usually end with a blank but "zero" does not, so a blank is added
    // regardless and the doubles are collapsed afterwards.
    if (punct >= 0)
        r = getNumarInLitere(text.left(punct), true) + u' ' + cuvantMoneda + QStringLiteral(" si ") +
            getNumarInLitere(text.mid(punct + 1), true) + u' ' + subunitate;
    else
        r = getNumarInLitere(text, true) + u' ' + cuvantMoneda;
    r = faraBlancuriDuble(semn + r);
    if (!cuSpatii) r.remove(u' ');
    return r;
}

}  // namespace modRapoarte

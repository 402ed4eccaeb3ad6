/*
 * Checks an export package and returns its faults as text, an empty list meaning that none were
 * found. citesteArhiva reads the zip into a map from file name to bytes, and verificaPachet runs
 * the checks over that map: bytes and line ends of each file, then invoices against partners and
 * articles, then the INCASARI files. The last two work on the sections that sectiuni parses.
 * Faults are collected rather than stopping at the first one; a check gives up early where the
 * sequence of sections is lost and further messages would mean nothing.
 */
#include "export/tests/verificapachet.h"
#include <zip.h>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace verificapachet {

namespace {

// One section with its pairs in file order. A list and not a map, because the checks look at the
// order of keys and at keys written twice.
struct Sectiune {
    QString nume;
    QList<std::pair<QString, QString>> valori;
    // Gives the first match. A missing key and an empty value look the same here; numara tells
    // them apart.
    QString valoare(const QString& cheie) const {
        for (const auto& [c, v] : valori)
            if (c == cheie) return v;
        return {};
    }
    int numara(const QString& cheie) const {
        int n = 0;
        for (const auto& [c, v] : valori) n += c == cheie;
        return n;
    }
};

// Sections in order; the lines before the first section and the sections seen twice go to the faults.
QList<Sectiune> sectiuni(const QString& numeFisier, const QByteArray& b, QStringList& erori) {
    QList<Sectiune> r;
    QSet<QString> vazute;
    const QString text = QString::fromLatin1(b);  // names and keys are ASCII
    // Splitting on the full pair leaves a lone CR or LF inside the line, for verificaText to
    // report. The pair that ends the file yields one empty piece, which is skipped.
    for (const QString& linie : text.split(QStringLiteral("\r\n"))) {
        if (linie.isEmpty()) continue;
        if (linie.startsWith('[')) {
            static const QRegularExpression antet("^\\[[^\\[\\]]+\\]$");
            if (!antet.match(linie).hasMatch()) erori << numeFisier + ": section line " + linie;
            // A malformed or repeated header is reported but still opens a section, so that the
            // keys below it do not land in the previous one.
            const QString nume = linie.mid(1, linie.size() - 2);
            if (vazute.contains(nume)) erori << numeFisier + ": section twice: " + nume;
            vazute.insert(nume);
            r.append({nume, {}});
            continue;
        }
        // Cuts at the first equals sign. A result of -1 (none) or 0 (nothing before it) both mean
        // there is no key.
        const int egal = int(linie.indexOf('='));
        static const QRegularExpression cheie("^[A-Za-z][A-Za-z0-9_]*$");
        if (egal <= 0 || r.isEmpty() || !cheie.match(linie.left(egal)).hasMatch()) {
            erori << numeFisier + ": line outside a section or without key: " + linie;
            continue;
        }
        // a value holds none of the file's signs; ";" only separates the fields of an item or payment line
        static const QRegularExpression semne("[\\[\\]=]"), campuri("^(Item|Linia)_\\d+$");
        // "Item_1=A;buc;2;5" is accepted, while "Denumire=a;b" is a fault, as is a second equals
        // sign in any value. The value is stored even so, which lets the later checks run on it.
        const QString valoare = linie.mid(egal + 1);
        if (valoare.contains(semne) || (valoare.contains(';') && !campuri.match(linie.left(egal)).hasMatch()))
            erori << numeFisier + ": a value with the file's signs: " + linie;
        r.last().valori.append({linie.left(egal), valoare});
    }
    return r;
}

// Accepts "3", "-12,5" and "0.75"; refuses an empty string, "+2", ".5" and "1.".
bool numar(const QString& v) {
    static const QRegularExpression n("^-?\\d+([.,]\\d+)?$");
    return n.match(v).hasMatch();
}

// An item line's fields: key;unit;quantity;price, then nothing, a warehouse, a warehouse and three empty
// fields, or a warehouse, "0" and three empty fields; key and unit never empty, quantity and price numbers.
QStringList verificaItem(const QString& unde, const QString& v) {
    const QStringList f = v.split(';');
    const qsizetype n = f.size();
    // Returns at once, as the checks below index the first four fields.
    if (n != 4 && n != 5 && n != 8 && n != 9) return {unde + ": " + QString::number(n) + " fields: " + v};
    QStringList e;
    if (f[0].isEmpty() || f[1].isEmpty()) e << unde + ": empty key or unit: " + v;
    if (!numar(f[2]) || !numar(f[3])) e << unde + ": quantity or price no number: " + v;
    if (n >= 5 && f[4].isEmpty()) e << unde + ": empty warehouse: " + v;
    // Empty for 4 or 5 fields. "A;buc;1;2;D;;;" has 8 and leaves three empty ones;
    // "A;buc;1;2;D;0;;;" has 9 and leaves "0" and three empty ones.
    const QStringList coada = f.mid(5);
    if (!coada.isEmpty() && coada != (n == 8 ? QStringList{"", "", ""} : QStringList{"0", "", "", ""}))
        e << unde + ": fields after the warehouse: " + v;
    return e;
}

// The map is sorted by name, so this is the first such name in that order, or an empty string if
// there is none.
QString fisierFacturi(const QMap<QString, QByteArray>& p) {
    for (auto it = p.begin(); it != p.end(); ++it)
        if (it.key().startsWith("FACTURI ")) return it.key();
    return {};
}

}  // namespace

// On failure the map is empty and eroare, which may be null, gets the reason. On success eroare is
// left as it was, so the caller should pass an empty string.
QMap<QString, QByteArray> citesteArhiva(const QString& cale, QString* eroare) {
    QMap<QString, QByteArray> r;
    int err = 0;
    // ZIP_CHECKCONS has libzip apply stricter consistency checks while opening, so a damaged
    // archive can already fail here.
    zip_t* z = zip_open(QFile::encodeName(cale).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!z) {
        if (eroare) *eroare = QStringLiteral("cannot open %1 (%2)").arg(cale).arg(err);
        return r;
    }
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        QByteArray b(qsizetype(st.size), '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        if (f) {
            zip_fread(f, b.data(), st.size);
            zip_fclose(f);
        }
        // The name in st belongs to the open archive; fromUtf8 makes a copy that outlives
        // zip_close.
        r.insert(QString::fromUtf8(st.name), b);
    }
    zip_close(z);
    return r;
}

// Works on the raw bytes, before any decoding, and gives the position of each fault.
QStringList verificaText(const QString& nume, const QByteArray& b) {
    QStringList e;
    for (qsizetype i = 0; i < b.size(); ++i) {
        // Plain char may be signed. Bytes from 0x80 up would then be negative, never equal 0x81
        // and wrongly pass as control bytes below 32.
        const unsigned char c = static_cast<unsigned char>(b[i]);
        if (c == 0x81 || c == 0x83 || c == 0x88 || c == 0x90 || c == 0x98 || c == 0x7F)
            e << nume + QStringLiteral(": byte %1 undefined in windows-1250 at %2").arg(c, 0, 16).arg(i);
        // A question mark is what converters commonly write for a character the target encoding
        // lacks. A real one in the data is therefore reported too.
        if (c == '?') e << nume + QStringLiteral(": \"?\" at %1").arg(i);
        // Each half of the pair looks for the other. In CR CR LF the first CR is reported and the
        // LF is fine.
        if (c == '\n' && (i == 0 || b[i - 1] != '\r')) e << nume + QStringLiteral(": LF alone at %1").arg(i);
        if (c == '\r' && (i + 1 >= b.size() || b[i + 1] != '\n')) e << nume + QStringLiteral(": CR alone at %1").arg(i);
        // Tab falls under this as well.
        if (c < 32 && c != '\r' && c != '\n') e << nume + QStringLiteral(": control byte at %1").arg(i);
    }
    if (!b.isEmpty() && !b.endsWith("\r\n")) e << nume + ": last line without CR LF";
    return e;
}

QStringList verificaFacturi(const QMap<QString, QByteArray>& p, const QString& tip) {
    QStringList e;
    const QString numeFacturi = QStringLiteral("FACTURI ") + tip + QStringLiteral(".txt");
    // These two do not stop the check: a missing file reads as empty, and references to it are
    // then reported one by one.
    for (const char* n : {"PARTNER.txt", "ARTICOLE.txt"})
        if (!p.contains(n)) e << QStringLiteral("missing ") + n;
    if (!p.contains(numeFacturi)) return e << "missing " + numeFacturi;
    const QList<Sectiune> parteneri = sectiuni("PARTNER.txt", p.value("PARTNER.txt"), e);
    const QList<Sectiune> articole = sectiuni("ARTICOLE.txt", p.value("ARTICOLE.txt"), e);
    const QList<Sectiune> facturi = sectiuni(numeFacturi, p.value(numeFacturi), e);
    // Keys of partners and articles, filled from the section names and looked up by the invoices
    // below.
    QSet<QString> chei, coduri;
    for (const Sectiune& s : parteneri) {
        // The prefix is 13 characters long, so a name of exactly that size has no key after it.
        // For articles the same holds with 12.
        if (!s.nume.startsWith("ParteneriNoi_") || s.nume.size() == 13) e << "PARTNER.txt: section " + s.nume;
        chei.insert(s.nume.mid(13));
        const bool pf = s.valoare("PersoanaFizica") == "Da";
        // Where PersoanaFizica is not "Da", the key in the section name must be the CodFiscal
        // itself.
        if (!pf && s.valoare("CodFiscal") != s.nume.mid(13)) e << "PARTNER.txt: CodFiscal of " + s.nume;
        const QStringList asteptate = {"Denumire", "Localitate", "Adresa", pf ? "PersoanaFizica" : "CodFiscal"};
        QStringList gasite;
        for (const auto& [c, v] : s.valori) gasite << c;
        // Compares whole lists: a missing, extra, repeated or misplaced key is a fault.
        if (gasite != asteptate) e << "PARTNER.txt: keys of " + s.nume + ": " + gasite.join(',');
    }
    for (const Sectiune& s : articole) {
        if (!s.nume.startsWith("ArticoleNoi_") || s.nume.size() == 12) e << "ARTICOLE.txt: section " + s.nume;
        coduri.insert(s.nume.mid(12));
        if (s.valori.isEmpty() || s.valori[0].first != "Denumire") e << "ARTICOLE.txt: Denumire of " + s.nume;
        const QString serviciu = s.valoare("Serviciu");
        if (serviciu != "D" && serviciu != "N") e << "ARTICOLE.txt: Serviciu of " + s.nume;
        if (s.numara("ProcTVA") != 1) e << "ARTICOLE.txt: ProcTVA of " + s.nume;
    }
    // Must return here, since the header is read from the first element next.
    if (facturi.isEmpty()) return e << numeFacturi + ": empty";
    const Sectiune& antet = facturi[0];
    if (antet.nume != "InfoPachet") e << numeFacturi + ": first section " + antet.nume;
    // INVOICE stands alone, the other types get a prefix: IESIRE becomes "FACTURA IESIRE".
    const QString tipDocument = tip == "INVOICE" ? tip : "FACTURA " + tip;
    if (antet.valoare("Tipdocument") != tipDocument) e << numeFacturi + ": Tipdocument " + antet.valoare("Tipdocument");
    if (!QRegularExpression("^\\d{4}$").match(antet.valoare("AnLucru")).hasMatch() ||
        !QRegularExpression("^\\d{2}$").match(antet.valoare("LunaLucru")).hasMatch())
        e << numeFacturi + ": AnLucru/LunaLucru";
    // Missing or unreadable text gives 0, which the comparison at the end reports as soon as there
    // is a document.
    const int total = antet.valoare("TotalFacturi").toInt();
    int k = 0;
    const QString codPartener = tip == "IESIRE" ? "CodClient" : "CodFurnizor";
    // after each Factura_k: the INVOICE sections, then Items_k, then the next document
    for (qsizetype i = 1; i < facturi.size(); ++i) {
        const Sectiune& f = facturi[i];
        ++k;
        const QString nk = QString::number(k);
        if (f.nume != "Factura_" + nk) {
            e << numeFacturi + ": expected Factura_" + nk + ", found " + f.nume;
            // Without the expected header there is no telling where the next document starts.
            break;
        }
        const QString partener = f.valoare(codPartener);
        // a blank document (no client, no lines) names no partner
        const bool alb = partener.isEmpty() && f.valoare("TotalArticole") == "0";
        if (f.numara(codPartener) != 1 || (!alb && !chei.contains(partener)))
            e << numeFacturi + ": " + f.nume + " " + codPartener + "=" + partener + " not in PARTNER.txt";
        // IESIRE needs exactly one ANULAT line; in the other types a single one is a fault.
        if ((tip == "IESIRE") != (f.numara("ANULAT") == 1)) e << numeFacturi + ": ANULAT of " + f.nume;
        if (tip == "INVOICE") {
            for (const char* s : {"DVI_", "Transport_", "Asigurare_"}) {
                // Looks one section ahead and moves on only if it is the expected one. The order
                // DVI_, Transport_, Asigurare_ is fixed.
                if (i + 1 >= facturi.size() || facturi[i + 1].nume != QLatin1String(s) + nk) {
                    e << numeFacturi + ": missing " + QLatin1String(s) + nk;
                    return e;
                }
                ++i;
            }
        }
        if (i + 1 >= facturi.size() || facturi[i + 1].nume != "Items_" + nk) {
            e << numeFacturi + ": missing Items_" + nk;
            return e;
        }
        const Sectiune& items = facturi[++i];
        // articoleFactura counts the items so far and is also the number the next lines are held
        // against.
        int articoleFactura = 0, tva = 0;
        for (const auto& [c, v] : items.valori) {
            // The first group is the item's number; the second is empty for the item itself and
            // "_TVA" for its tax line.
            static const QRegularExpression item("^Item_(\\d+)(_TVA)?$");
            const auto m = item.match(c);
            if (!m.hasMatch()) {
                e << numeFacturi + ": " + items.nume + " key " + c;
                continue;
            }
            if (m.captured(2).isEmpty()) {
                ++articoleFactura;
                // Items must be numbered 1, 2, 3 without gaps. If Item_3 follows Item_1, the count
                // is 2 and the line is reported.
                if (m.captured(1).toInt() != articoleFactura)
                    e << numeFacturi + ": " + items.nume + " " + c + " out of order";
                const QString cheie = v.section(';', 0, 0);
                if (!coduri.contains(cheie))
                    e << numeFacturi + ": " + items.nume + " " + c + " key " + cheie + " not in ARTICOLE.txt";
                e << verificaItem(numeFacturi + ": " + items.nume + " " + c, v);
            } else {
                ++tva;
                // The count still stands at the item just read, so Item_2_TVA directly after
                // Item_1 is a fault.
                if (m.captured(1).toInt() != articoleFactura) e << numeFacturi + ": " + c + " not after its item";
                if (!numar(v)) e << numeFacturi + ": " + items.nume + " " + c + "=" + v;
            }
        }
        if (f.valoare("TotalArticole").toInt() != articoleFactura || f.numara("TotalArticole") != 1)
            e << numeFacturi + ": TotalArticole of " + f.nume;
        // INVOICE items carry no tax lines; elsewhere there must be as many as items.
        if (tva != (tip == "INVOICE" ? 0 : articoleFactura)) e << numeFacturi + ": _TVA lines of " + items.nume;
    }
    if (k != total) e << numeFacturi + QStringLiteral(": TotalFacturi=%1 but %2 documents").arg(total).arg(k);
    return e;
}

// Covers each file whose name starts with "INCASARI-". A package without one gives no fault.
QStringList verificaIncasari(const QMap<QString, QByteArray>& p) {
    QStringList e;
    for (auto it = p.begin(); it != p.end(); ++it) {
        if (!it.key().startsWith("INCASARI-")) continue;
        const QList<Sectiune> s = sectiuni(it.key(), it.value(), e);
        if (s.isEmpty() || s[0].nume != "InfoPachet") {
            e << it.key() + ": no InfoPachet";
            // Gives up on this file only; the next ones are still checked.
            continue;
        }
        const int documente = s[0].valoare("TotalDocumente").toInt();
        int d = 0;
        // The loop has no step of its own. With TotalIncasari=2, Document1 takes itself,
        // Document1-Incasare1 and Document1-Incasare2, and i then stands where Document2 must be.
        for (qsizetype i = 1; i < s.size();) {
            ++d;
            const QString doc = "Document" + QString::number(d);
            if (s[i].nume != doc) {
                e << it.key() + ": expected " + doc + ", found " + s[i].nume;
                break;
            }
            const int incasari = s[i].valoare("TotalIncasari").toInt();
            ++i;
            int j = 0;
            // The hyphen in the prefix keeps Document1 from claiming the sections of Document10.
            while (i < s.size() && s[i].nume.startsWith(doc + "-Incasare")) {
                ++j;
                if (s[i].valoare("CodClient").isEmpty() || !numar(s[i].valoare("ValIncasata")))
                    e << it.key() + ": CodClient or ValIncasata of " + s[i].nume;
                // An entry out of order is still counted, so the total below is judged separately
                // from the numbering.
                if (s[i].nume != doc + "-Incasare" + QString::number(j))
                    e << it.key() + ": " + s[i].nume + " out of order";
                ++i;
            }
            if (j != incasari)
                e << it.key() + QStringLiteral(": %1 TotalIncasari=%2 but %3").arg(doc).arg(incasari).arg(j);
        }
        if (d != documente) e << it.key() + QStringLiteral(": TotalDocumente=%1 but %2").arg(documente).arg(d);
    }
    return e;
}

QStringList verificaPachet(const QMap<QString, QByteArray>& p) {
    QStringList e;
    for (auto it = p.begin(); it != p.end(); ++it) e << verificaText(it.key(), it.value());
    const QString facturi = fisierFacturi(p);
    // Cuts the 8 characters of "FACTURI " and the 4 of ".txt": "FACTURI IESIRE.txt" has 18, which
    // leaves the 6 of "IESIRE". Without such a file the invoice check is skipped and PARTNER.txt
    // and ARTICOLE.txt are not asked for.
    if (!facturi.isEmpty()) e << verificaFacturi(p, facturi.mid(8, facturi.size() - 12));
    e << verificaIncasari(p);
    return e;
}

}  // namespace verificapachet

/*
 * Imports clients from a spreadsheet or CSV file into `clienti` for one firm, optionally deleting
 * first those of its clients that nothing refers to. One table of field definitions drives the
 * choice lists, the stored settings, the insert statement and the reading of a row, so these agree
 * on fields and order. importa checks the request, asks about the delete, reads the whole file
 * into memory and only then opens the database write. Delete, rows and commit share one
 * transaction that may be run again from its start, so its counters and outcome variables live
 * outside it and are reset by each run. A refused row, a larger delete than confirmed or a failed
 * commit leaves the stored clients as they were.
 */
#include "partners/modImportClienti.h"
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <optional>
#include "core/bazadate.h"
#include "core/clepsidra.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/globale.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/reluareconflict.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "partners/modClienti.h"
#include "spreadsheet/foaiecalcul.h"

namespace modImportClienti {

namespace {

namespace is = tabelsetari::importClienti;

const QString eroareImport = QStringLiteral("Eroare import fisier!");
const QString eroareStergere = QStringLiteral("Eroare stergere clienti existenti!");
// An item is this prefix plus one capital letter, nine characters in all; coloanaElement relies on
// that exact length.
const QString prefixColoana = QStringLiteral("Coloana ");

QString coloanaImplicita(char litera) { return elementColoana(QLatin1Char(litera)); }

// The position of an entry must equal index() of its field, because definitie() looks it up by
// that index. The same order gives the columns of sqlInsert and the values of valoriRand, so an
// entry moved on its own would pair fields with the wrong definitions.
const QList<DefinitieCamp>& definitii() {
    // The default columns are all different, so a first run is not refused as "not distinct": the
    // country defaults to its fixed choice and the VAT-payer flag to column M, which no other field uses.
    static const QList<DefinitieCamp> d = {
        {Camp::Denumire,
         "Denumire",
         "cmbDenumire",
         "Denumire:",
         "",
         {},
         coloanaImplicita('A'),
         "denumire",
         &is::ColoanaDenumire},
        {Camp::CIF, "CIF", "cmbCIF", "CIF/CNP:", "", {}, coloanaImplicita('B'), "cif", &is::ColoanaCIF},
        {Camp::NrRegCom,
         "NrRegCom",
         "cmbNrRegCom",
         "Nr.Reg.Com:",
         "",
         {},
         coloanaImplicita('C'),
         "nrregcom",
         &is::ColoanaNrRegCom},
        {Camp::Tara, "Tara", "cmbTara", "Tara:", "", {fixRomania}, fixRomania, "tara", &is::ColoanaTara},
        {Camp::Sediu, "Sediu", "cmbSediu", "Sediu:", "", {}, coloanaImplicita('D'), "sediu", &is::ColoanaSediu},
        {Camp::PunctLucru,
         "PunctLucru",
         "cmbPunctLucru",
         "Punct lucru:",
         "",
         {fixNespecificat},
         coloanaImplicita('N'),
         "punctlucru",
         &is::ColoanaPunctLucru},
        {Camp::Judet, "Judet", "cmbJudet", "Judet:", "", {}, coloanaImplicita('E'), "judet", &is::ColoanaJudet},
        {Camp::Banca,
         "Banca",
         "cmbBanca",
         "Banca:",
         "",
         {fixNespecificat},
         coloanaImplicita('F'),
         "banca",
         &is::ColoanaBanca},
        {Camp::Cont,
         "Cont",
         "cmbCont",
         "Cont:",
         "",
         {fixNespecificat},
         coloanaImplicita('G'),
         "cont",
         &is::ColoanaCont},
        {Camp::PersContact,
         "PersContact",
         "cmbPersContact",
         "Pers. contact:",
         "",
         {fixNespecificat},
         coloanaImplicita('H'),
         "persoanacontact",
         &is::ColoanaPersContact},
        {Camp::Telefon,
         "Telefon",
         "cmbTelefon",
         "Telefon:",
         "",
         {fixNespecificat},
         coloanaImplicita('I'),
         "telefon",
         &is::ColoanaTelefon},
        {Camp::Fax, "Fax", "cmbFax", "Fax:", "", {fixNespecificat}, coloanaImplicita('J'), "fax", &is::ColoanaFax},
        {Camp::AlteDate,
         "AlteDate",
         "cmbAlteDate",
         "Alte date:",
         "",
         {fixNespecificat},
         coloanaImplicita('P'),
         "altedate",
         &is::ColoanaAlteDate},
        {Camp::AdresaCorespondenta,
         "AdresaCorespondenta",
         "cmbAdresaCorespondenta",
         "Adresa corespondenta:",
         "",
         {fixNespecificat},
         coloanaImplicita('O'),
         "adresacorespondenta",
         &is::ColoanaAdresaCorespondenta},
        {Camp::eMail,
         "eMail",
         "cmbEmail",
         "E-mail:",
         "",
         {fixNespecificat},
         coloanaImplicita('K'),
         "email",
         &is::ColoanaEmail},
        {Camp::TipPersoana,
         "TipPersoana",
         "cmbTipPersoana",
         "Tip persoana:",
         "1-fizica, 0-juridica",
         {fixTotiJuridice, fixTotiFizice},
         coloanaImplicita('L'),
         "pf",
         &is::ColoanaTipPersoana},
        {Camp::PlatitorTVA,
         "PlatitorTVA",
         "cmbPlatitorTVA",
         "Platitor TVA:",
         "1-platitor, 0-neplatitor",
         {fixTotiPlatitori, fixTotiNeplatitori},
         coloanaImplicita('M'),
         "platitortva",
         &is::ColoanaPlatitorTVA},
    };
    return d;
}

// A text bound as '' rather than NULL.
QString nenul(const QString& t) { return t.isNull() ? QStringLiteral("") : t; }

// Builds the insert from the table: 17 field columns, then `idfurnizor`, with one "?" for each, 18
// in all. The values must be bound in that order, so the firm's id is appended after the values of
// valoriRand. Only the fixed column names enter the SQL text; what comes from the file is bound.
QString sqlInsert() {
    QStringList coloane, semne;
    for (const DefinitieCamp& d : definitii()) {
        coloane << d.coloanaBd;
        semne << QStringLiteral("?");
    }
    coloane << QStringLiteral("idfurnizor");
    semne << QStringLiteral("?");
    return QStringLiteral("insert into clienti (") + coloane.join(QLatin1Char(',')) + QStringLiteral(") values(") +
           semne.join(QLatin1Char(',')) + QLatin1Char(')');
}

// A failure the import shows is logged too.
void jurnalizeaza(const std::exception& e) {
    modErrorHandling::scrieEroare(QString::number(modErrorHandling::numarEroare(e)), modErrorHandling::textJurnal(e),
                                  QStringLiteral("importaClienti"), QString());
}

// "Eroare import fisier!" with the row and its client name (the name alone when it cannot be read),
// then the reason on a line of its own.
QString mesajEroareRand(const foaiecalcul::Foaie& f, const Alegeri& a, int rand, const QString& motiv) {
    QString m = eroareImport;
    // The column is 0 when the name's choice is no column; then neither row nor name is added and
    // the message keeps just the title and the reason.
    const int col = coloanaElement(a[index(Camp::Denumire)]);
    if (rand >= 1 && col >= 1) {
        const std::optional<QString> nume = f.celula(rand, col).caText();
        if (nume)
            m += QStringLiteral("\r\nRandul la care a aparut eroarea: ") + QString::number(rand) +
                 QStringLiteral("\r\nDenumire client: ") + *nume;
    }
    if (!motiv.isEmpty()) m += QStringLiteral("\r\n") + motiv;
    return m;
}

// The two fields read as a number, 0 or 1; the others are read as text. coloaneDistincte and
// valoriRand both split the fields by this test.
bool esteIndicator(Camp c) { return c == Camp::TipPersoana || c == Camp::PlatitorTVA; }

// What a cell holds, for the reason of a refusal.
QString descriereCelula(const foaiecalcul::Valoare& v) {
    switch (v.tip()) {
        case foaiecalcul::Tip::Gol:
            return QStringLiteral("celula goala");
        case foaiecalcul::Tip::Eroare:
            return QStringLiteral("valoare de eroare ") + v.textBrut();
        default:
            // The empty fallback covers a value whose type has no text form, so that describing a
            // refused cell cannot fail itself.
            return QLatin1Char('"') + v.caText().value_or(QString()) + QLatin1Char('"');
    }
}

// Fifteen significant digits keep row numbers out of exponent form: 1048576 gives "1048576", where
// the default precision of 6 would give "1.04858e+06".
QString textNumar(double v) { return QString::number(v, 'g', 15); }

}  // namespace

const DefinitieCamp& definitie(Camp c) { return definitii().at(index(c)); }

// This order is independent of definitii(), whose own order is tied to index(); rearranging the
// fields here leaves the insert untouched.
const QList<Camp>& ordineEcran() {
    static const QList<Camp> o = {Camp::Denumire, Camp::CIF,  Camp::NrRegCom,    Camp::Sediu,
                                  Camp::Judet,    Camp::Tara, Camp::PunctLucru,  Camp::AdresaCorespondenta,
                                  Camp::Banca,    Camp::Cont, Camp::PersContact, Camp::Telefon,
                                  Camp::eMail,    Camp::Fax,  Camp::PlatitorTVA, Camp::TipPersoana,
                                  Camp::AlteDate};
    return o;
}

// salveazaOptiuni writes in this order and stops at the first failure, so the order decides which
// settings are already stored by then. A field left out here would not be saved.
const QList<Camp>& ordineSalvare() {
    static const QList<Camp> o = {Camp::Denumire,
                                  Camp::CIF,
                                  Camp::NrRegCom,
                                  Camp::Sediu,
                                  Camp::Judet,
                                  Camp::Tara,
                                  Camp::PersContact,
                                  Camp::Banca,
                                  Camp::Cont,
                                  Camp::Telefon,
                                  Camp::Fax,
                                  Camp::eMail,
                                  Camp::PlatitorTVA,
                                  Camp::TipPersoana,
                                  Camp::AlteDate,
                                  Camp::PunctLucru,
                                  Camp::AdresaCorespondenta};
    return o;
}

QString elementColoana(QChar litera) { return prefixColoana + litera; }

// The fixed choices come first, then the 26 columns A to Z. A field with one fixed choice has 27
// items, with "Coloana A" at position 1; columns past Z cannot be chosen.
QStringList elemente(Camp c) {
    QStringList l = definitie(c).fixe;
    for (char litera = 'A'; litera <= 'Z'; ++litera) l << elementColoana(QLatin1Char(litera));
    return l;
}

// The short form kept in the settings: "Coloana M" becomes "M", while a fixed choice is returned
// whole. seteazaColoana turns either form back into a list position.
QString getColoana(const QString& element) {
    if (element.left(7) == QLatin1String("Coloana")) return element.right(1);
    return element;
}

// The sheet column counted from 1, so "Coloana C" gives 3. Zero means "not a column" and is what
// callers test for: a fixed choice, a lower-case letter or a longer text such as "Coloana AB"
// gives 0.
int coloanaElement(const QString& element) {
    if (element.size() != prefixColoana.size() + 1 || !element.startsWith(prefixColoana)) return 0;
    const QChar l = element.back();
    if (l < QLatin1Char('A') || l > QLatin1Char('Z')) return 0;
    return l.unicode() - 'A' + 1;
}

// Finds the item for a stored value, given as a bare letter or as the full item text: "M" matches
// "Coloana M". When nothing matches, the caller's current position comes back unchanged, which may
// be -1.
int seteazaColoana(const QStringList& elemente, const QString& valoare, int curent) {
    for (int i = 0; i < elemente.size(); ++i)
        if (elemente[i] == prefixColoana + valoare || elemente[i] == valoare) return i;
    return curent;
}

Alegeri alegeriImplicite() {
    Alegeri a;
    for (const DefinitieCamp& d : definitii()) a[index(d.camp)] = d.implicit;
    return a;
}

// Refuses only a column shared between a flag and a text field. Two text fields may read the same
// column, and so may the two flags: CIF and Fax both on B pass, CIF and TipPersoana both on B do
// not. Fixed choices have column 0 and are left out, otherwise they would all count as one column.
bool coloaneDistincte(const Alegeri& a) {
    QSet<int> indicatori, texte;
    for (const DefinitieCamp& d : definitii()) {
        const int c = coloanaElement(a[index(d.camp)]);
        if (c == 0) continue;
        (esteIndicator(d.camp) ? indicatori : texte).insert(c);
    }
    return !indicatori.intersects(texte);
}

// Overwrites only what has a non-empty stored setting, so the caller passes options already filled
// with the defaults it wants to keep.
void incarcaOptiuni(Optiuni& o) {
    const QString cale = is::CaleExcel.text();
    if (!cale.isEmpty()) o.cale = cale;
    for (const DefinitieCamp& d : definitii()) {
        const QString v = d.setare->text();
        if (v.isEmpty()) continue;
        const QStringList el = elemente(d.camp);
        QString& ales = o.alegeri[index(d.camp)];
        // The current choice is the fallback for a stored value the list does not hold. If that
        // choice is not in the list either, the result is -1 and the choice stays as it was.
        const int i = seteazaColoana(el, v, int(el.indexOf(ales)));
        if (i >= 0) ales = el[i];
    }
    const QString inceput = is::RandInceput.text();
    if (!inceput.isEmpty()) o.randInceput = inceput;
    const QString sfarsit = is::RandSfarsit.text();
    if (!sfarsit.isEmpty()) o.randSfarsit = sfarsit;
}

// Returns true only when every write succeeded; settings written before a failure stay written.
// The row limits are stored as the parsed numbers, not as the typed text.
bool salveazaOptiuni(const Optiuni& o) {
    // The first failed write has been reported by the store; the others would only repeat it.
    for (Camp c : ordineSalvare())
        if (!definitie(c).setare->scrieText(getColoana(o.alegeri[index(c)]))) return false;
    return is::CaleExcel.scrieText(o.cale) && is::RandInceput.scrieText(textNumar(valoareRand(o.randInceput))) &&
           is::RandSfarsit.scrieText(textNumar(valoareRand(o.randSfarsit)));
}

double valoareRand(const QString& text) { return modGeneral::numarDinInceput(text); }

// True only for a name cell that can be read and is empty or blank. A row below 1, a name with no
// column and an unreadable cell all give false, so that valoriRand gets the row and refuses it
// with a reason instead of the row being skipped silently.
bool randFaraNume(const foaiecalcul::Foaie& f, const Alegeri& a, int rand) {
    const int col = coloanaElement(a[index(Camp::Denumire)]);
    if (rand < 1 || col < 1) return false;
    const std::optional<QString> nume = f.celula(rand, col).caText();
    return nume && nume->trimmed().isEmpty();
}

// Gives the row's 17 values in the order of definitii(), without the firm's id, which the caller
// appends. One unreadable cell refuses the whole row: the result is empty and `motiv`, when given,
// says which field and column. `motiv` is left untouched on success.
std::optional<QVariantList> valoriRand(const foaiecalcul::Foaie& f, const Alegeri& a, int rand, QString* motiv) {
    auto refuz = [&](const QString& m) -> std::optional<QVariantList> {
        if (motiv) *motiv = m;
        return std::nullopt;
    };
    if (rand < 1)
        return refuz(QStringLiteral("randul ") + QString::number(rand) + QStringLiteral(" nu exista in foaie"));
    QVariantList v;
    for (const DefinitieCamp& d : definitii()) {
        const QString& ales = a[index(d.camp)];
        const int col = coloanaElement(ales);
        // an item its list does not hold
        if (col == 0 && !d.fixe.contains(ales)) return refuz(d.cheie + QStringLiteral(": alegere necunoscuta ") + ales);
        const foaiecalcul::Valoare celula = col > 0 ? f.celula(rand, col) : foaiecalcul::Valoare();
        // Used only on the branches where a column was chosen; there column 3 gives the letter C.
        // For a fixed choice the letter would be meaningless.
        const QString unde = d.cheie + QStringLiteral(", coloana ") + QChar(u'A' + col - 1) + QStringLiteral(": ");
        if (esteIndicator(d.camp)) {
            int indicator = 0;
            if (col > 0) {
                const std::optional<int> x = celula.caIndicator();
                // A flag cell that cannot be read as an indicator refuses the row rather than
                // counting as 0, which would quietly store the client with the wrong status.
                if (!x) return refuz(unde + descriereCelula(celula));
                indicator = *x;
            } else {
                // The two "all yes" choices give 1; the opposite fixed choices give 0. Unknown
                // choices were refused above, so they cannot end up as 0 here.
                indicator = (ales == fixTotiFizice || ales == fixTotiPlatitori) ? 1 : 0;
            }
            v << indicator;
        } else {
            QString text;
            if (col > 0) {
                const std::optional<QString> x = celula.caText();
                if (!x) return refuz(unde + descriereCelula(celula));
                text = *x;
            } else if (ales == fixRomania) {
                text = fixRomania;
            }  // "Nespecificat": the empty text
            v << nenul(text);
        }
    }
    return v;
}

// The condition names the client as `c.id`, so each query that includes it must give `clienti` the
// alias `c`.
QString conditieClientReferit() { return modClienti::conditieClientFolosit(QStringLiteral("c.id")); }

bool esteClientReferit(int idClient) { return !modClienti::motivRefuzStergere(idClient).isEmpty(); }

// Splits the firm's clients into those the delete would remove and those kept because something
// refers to them. Kept is the difference: 40 clients with 33 deletable gives 7 kept.
ClientiExistenti numaraClientiExistenti(int idFurnizor) {
    const long long toti =
        bd::scalar(QStringLiteral("select count(*) from clienti c where c.idfurnizor=?"), {idFurnizor}).toLongLong();
    const long long deSters =
        bd::scalar(
            QStringLiteral("select count(*) from clienti c where c.idfurnizor=? and not ") + conditieClientReferit(),
            {idFurnizor})
            .toLongLong();
    return {int(deSters), int(toti - deSters)};
}

// Returns the number of clients deleted, without the price and delegate rows, so that it can be
// compared with the `deSters` of numaraClientiExistenti. The three statements need the caller's
// transaction: a failure between them would otherwise leave clients stripped of their own rows.
int stergeClientiNereferiti(int idFurnizor) {
    // The client's own rows go first, while the condition still finds it.
    const QString clientDeSters =
        QStringLiteral("select 1 from clienti c where c.id=%1 and c.idfurnizor=? and not ") + conditieClientReferit();
    bd::executa(QStringLiteral("delete from preturidiferentiate p where exists(") +
                    clientDeSters.arg(QStringLiteral("p.idclient")) + QLatin1Char(')'),
                {idFurnizor});
    bd::executa(QStringLiteral("delete from delegati dl where exists(") +
                    clientDeSters.arg(QStringLiteral("dl.idclient")) + QLatin1Char(')'),
                {idFurnizor});
    return bd::executa(QStringLiteral("delete from clienti c where c.idfurnizor=? and not ") + conditieClientReferit(),
                       {idFurnizor});
}

QString mesajStergereDepasita(int deSters, int spusi) {
    return QStringLiteral("Intre timp furnizorul de lucru a primit clienti noi: importul ar fi sters ") +
           QString::number(deSters) + QStringLiteral(" clienti, nu ") + QString::number(spusi) +
           QStringLiteral(
               " cat ati confirmat.\r\nNu s-a sters si nu s-a importat nimic. Reluati importul pentru a "
               "confirma din nou.");
}

// Each early return shows its own message first, so the caller need not report it again.
// `inainteDeCommit` may be empty; when it returns false the write is abandoned and the run ends as
// EroareImport. It is called inside the open transaction, and again if the write is run again.
RezultatImport importa(const CerereImport& c, const std::function<bool()>& inainteDeCommit) {
    using mesaje::Butoane;
    using mesaje::Icon;
    RezultatImport r;
    // Counts gathered before a failure describe work that was undone, so any result but Importat
    // clears the imported and deleted counts. The skipped count is left.
    auto gata = [&r](Rezultat x) {
        r.rezultat = x;
        if (x != Rezultat::Importat) r.importati = r.stersi = 0;
        return r;
    };

    // Without a firm the clients would be stored under no firm.
    if (c.idFurnizor <= 0) {
        mesaje::arata(
            QStringLiteral("Nu exista furnizor activ. Adaugati un furnizor sau selectati un furnizor de lucru!"),
            Butoane::Ok, Icon::Informatie);
        return gata(Rezultat::FaraFurnizor);
    }
    if (!modGeneral::existaFisier(c.cale)) {
        mesaje::arata(QStringLiteral("Fisier inexistent!"), Butoane::Ok, Icon::Critic);
        return gata(Rezultat::FisierInexistent);
    }
    if (!c.csv && !foaiecalcul::esteRegistru(c.cale)) {
        mesaje::arata(QStringLiteral("Atentie! Fisierul trebuie sa fie in format XLS (Excel)!"), Butoane::Ok,
                      Icon::Atentie);
        return gata(Rezultat::TipFisierGresit);
    }
    if (c.csv && !foaiecalcul::esteCsv(c.cale)) {
        mesaje::arata(QStringLiteral("Atentie! Fisierul trebuie sa fie in format CSV!"), Butoane::Ok, Icon::Atentie);
        return gata(Rezultat::TipFisierGresit);
    }
    if (!coloaneDistincte(c.alegeri)) {
        mesaje::arata(QStringLiteral("Coloanele selectate nu sunt distincte!"), Butoane::Ok, Icon::Critic);
        return gata(Rezultat::ColoaneNedistincte);
    }

    // Only the end is rounded before the comparison: a start of 2.4 with an end of 2 is refused.
    // Equal values are accepted and import a single row.
    const double inceput = valoareRand(c.randInceput);
    const double sfarsit = std::nearbyint(valoareRand(c.randSfarsit));
    if (sfarsit < inceput) {
        mesaje::arata(QStringLiteral("Randul de incepere a datelor trebuie sa fie mai mic decat randul de sfarsit!"),
                      Butoane::Ok, Icon::Critic);
        mesaje::arata(eroareImport, Butoane::Ok, Icon::Critic);
        return gata(Rezultat::RanduriGresite);
    }
    // Tested before the conversion to int, so the end fits; the start is no larger than the end
    // and fits as well.
    if (sfarsit > randMaxim) {
        mesaje::arata(QStringLiteral("Randul la care se termina datele nu poate fi mai mare de ") +
                          QString::number(randMaxim) + QLatin1Char('!'),
                      Butoane::Ok, Icon::Critic);
        return gata(Rezultat::RanduriGresite);
    }
    // A row below 1 is no sheet row: its read fails the run.
    const int randUltim = int(std::max(sfarsit, 0.0));
    // A negative start becomes 0, not 1, so the run stops with an error at row 0 instead of
    // quietly starting at the first row. A start of -3 with an end of 5 fails at row 0.
    const int randPrim = inceput < 0 ? 0 : int(std::nearbyint(inceput));

    ClientiExistenti spusi;  // what the question told the delete removes
    if (c.sterge) {
        if (!sesiune().permiteStergere()) {
            mesaje::arata(QStringLiteral("Atentie! Stergerea clientilor nu este permisa. Debifati optiunea "
                                         "\"Sterge clientii existenti\"!"),
                          Butoane::Ok, Icon::Atentie);
            return gata(Rezultat::StergereInterzisa);
        }
        // A reference, so that the count outlives this block: the write later compares its own
        // delete with `spusi.deSters`. With nothing to delete no question is asked, and the limit
        // stays 0.
        ClientiExistenti& n = spusi;
        try {
            n = numaraClientiExistenti(c.idFurnizor);
        } catch (const std::exception& e) {
            jurnalizeaza(e);
            mesaje::arata(eroareStergere, Butoane::Ok, Icon::Critic);
            return gata(Rezultat::EroareStergere);
        }
        if (n.deSters > 0) {
            QString intrebare = QStringLiteral("Atentie! Clientii existenti ai furnizorului de lucru vor fi stersi.") +
                                QStringLiteral("\r\nClienti de sters: ") + QString::number(n.deSters);
            if (n.pastrati > 0)
                intrebare += QStringLiteral("\r\nClienti pastrati (au documente, chitante sau plati): ") +
                             QString::number(n.pastrati);
            intrebare += QStringLiteral("\r\nContinuati importul?");
            // Any answer but Yes ends the run before the file is read or the database changed.
            if (mesaje::intreabaImplicitNu(intrebare) != mesaje::Yes) return gata(Rezultat::StergereRefuzata);
        }
    }

    // Held in an optional so that it can be ended before a message box opens, on each path out of
    // the work below.
    std::optional<Clepsidra> clepsidra(std::in_place);
    foaiecalcul::Foaie foaie;
    // The whole sheet is read before the transaction starts, so a slow or broken file holds no
    // database rows.
    try {
        const QString cale = folderprogram::rezolva(c.cale);
        foaie = c.csv ? foaiecalcul::citesteCsv(cale, c.separator) : foaiecalcul::citesteRegistru(cale);
    } catch (const std::exception& e) {
        jurnalizeaza(e);
        clepsidra.reset();
        mesaje::arata(eroareImport, Butoane::Ok, Icon::Critic);
        return gata(Rezultat::EroareImport);
    }

    // The delete, the rows and the commit are one write that waits a bounded time on rows another operation holds:
    // cut, nothing of it is kept and the cause is told. A row that stops it is told once it is over.
    const QString sql = sqlInsert();
    // Set as the write advances and read in the catch below, where it decides which message an
    // exception gets. It must be declared outside the lambda to survive the throw.
    enum class Pas { Stergere, Randuri, Commit } pas = Pas::Stergere;
    std::optional<QString> motivRand;  // the row that stopped the run, and why ("" when the database said it)
    std::optional<int> depasiti;       // the clients the delete would have removed, more than the question told
    // Declared outside the loop because the error message and `randEroare` need the row at which
    // the run stopped.
    int rand = 0;
    bool stocat = true;
    try {
        // a client named by a registration committed since the delete's snapshot began fails the delete on its key,
        // a client another desk added meets this one on its name's or fiscal code's row: run again, the new snapshot
        // sees them
        bd::scrieLimitat([&] {
            bd::dinNouLaConflictSauReferinta(
                [&] {
                    bd::dinNouLaConflictSauCheie([&] {
                        // Every run starts from zero. Without this, a first run cut after 40 rows
                        // and a second that stores 100 would report 140, and an old refusal would
                        // condemn a good run.
                        r.stersi = r.importati = r.sarite = 0;
                        motivRand.reset();
                        depasiti.reset();
                        pas = Pas::Stergere;
                        bd::Tranzactie t;
                        if (c.sterge) r.stersi = stergeClientiNereferiti(c.idFurnizor);
                        // counted as it deletes: clients added since the question are no one's to delete unasked
                        if (r.stersi > spusi.deSters) {
                            // Returning without a commit undoes the delete. If the question said
                            // 10 and 12 went, nothing is kept and the user is asked to confirm
                            // again. Without the delete option both numbers are 0 and this is not
                            // reached.
                            depasiti = r.stersi;
                            return;
                        }
                        pas = Pas::Randuri;
                        for (rand = randPrim; rand <= randUltim; ++rand) {
                            // an empty row inside the range is no client
                            if (randFaraNume(foaie, c.alegeri, rand)) {
                                ++r.sarite;
                                continue;
                            }
                            QString motiv;
                            std::optional<QVariantList> v = valoriRand(foaie, c.alegeri, rand, &motiv);
                            if (!v) {
                                // A refused row is no database failure, so it leaves by a plain
                                // return instead of a throw, which ends the write without a
                                // commit. The reason in `motivRand` is what marks the run as
                                // failed afterwards.
                                const Eroare e(13, QStringLiteral("Valoare invalida pe randul ") +
                                                       QString::number(rand) + QStringLiteral(": ") + motiv);
                                jurnalizeaza(e);
                                motivRand = motiv.isEmpty() ? e.descriere : motiv;
                                return;
                            }
                            // Must come last, to match the final placeholder of sqlInsert.
                            v->append(c.idFurnizor);
                            // where the clients window's add of the same name or fiscal code meets it and then asks
                            modClienti::tineCheiClient(v->at(index(Camp::Denumire)).toString(),
                                                       {v->at(index(Camp::CIF)).toString()});
                            bd::executa(sql,
                                        *v);  // what the database says rises out of the write, which a cut runs again
                            ++r.importati;
                        }
                        // Set before the callback, so an exception from the callback or from the
                        // commit is treated as a failed commit and not blamed on the last row.
                        pas = Pas::Commit;
                        stocat = !inainteDeCommit || inainteDeCommit();
                        // When the callback said no, the transaction ends uncommitted and the
                        // `stocat` test after the write reports the failure.
                        if (stocat) t.commit();
                    });
                },
                [](const QString&) {
                    // a client to delete named by another desk's write not committed
                    // yet: its rows are held, as a wait cut at its bound
                    throw EroareDateOcupate();
                });
        });
    } catch (const std::exception& e) {
        clepsidra.reset();
        // A wait cut at its bound is told by its own cause, whichever step it struck, so it is
        // handled before the step is looked at.
        if (bd::taiataLaAsteptare(e)) {
            mesaje::arataEroare({}, e);
            return gata(Rezultat::EroareImport);
        }
        jurnalizeaza(e);
        switch (pas) {
            case Pas::Stergere:
                mesaje::arata(eroareStergere, Butoane::Ok, Icon::Critic);
                return gata(Rezultat::EroareStergere);
            case Pas::Randuri: {
                // the reason stays one line
                static const QRegularExpression sfarsitRand(QStringLiteral("[\\r\\n]+"));
                // Joins the lines of a database message: "a\r\nb" becomes "a; b". Even an empty
                // result sets `motivRand`, so the run still counts as failed at this row.
                motivRand = modErrorHandling::descriereEroare(e)
                                .split(sfarsitRand, Qt::SkipEmptyParts)
                                .join(QStringLiteral("; "));
                break;
            }
            case Pas::Commit:
                // The callback may have left this true before the commit threw; without the change
                // the run would go on to report success.
                stocat = false;
                break;
        }
    }
    clepsidra.reset();
    // The outcomes are tested from the particular to the general, and success is reached only when
    // none of them was set.
    if (depasiti) {
        mesaje::arata(mesajStergereDepasita(*depasiti, spusi.deSters), Butoane::Ok, Icon::Atentie);
        return gata(Rezultat::StergereDepasita);
    }
    if (motivRand) {
        // the delete went back too
        r.randEroare = rand;
        mesaje::arata(mesajEroareRand(foaie, c.alegeri, rand, *motivRand), Butoane::Ok, Icon::Critic);
        return gata(Rezultat::EroareImport);
    }
    if (!stocat) {
        // A failed commit stores nothing: never reported as success.
        mesaje::arata(eroareImport, Butoane::Ok, Icon::Critic);
        return gata(Rezultat::EroareImport);
    }
    // The message shows the path as requested, not the resolved one; skipped rows are reported
    // only through the result.
    mesaje::arata(QStringLiteral("Clienti importati cu succes din fisierul '") + c.cale + QStringLiteral("'!"),
                  Butoane::Ok, Icon::Informatie);
    return gata(Rezultat::Importat);
}

}  // namespace modImportClienti

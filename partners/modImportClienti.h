#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <functional>
#include <optional>

namespace foaiecalcul {
class Foaie;
}
namespace tabelsetari {
struct Setare;
}

// Import of the working firm's clients from a workbook (.xls, .xlsx) or a delimited .csv text: every
// sheet row of a range becomes one new `clienti` row, all in one transaction. Each client field comes
// from a sheet column A to Z or from a fixed choice; the choices are kept in the settings group
// ImportClienti.
namespace modImportClienti {

// The client fields, in the order of the insert's column list.
enum class Camp {
    Denumire,
    CIF,
    NrRegCom,
    Tara,
    Sediu,
    PunctLucru,
    Judet,
    Banca,
    Cont,
    PersContact,
    Telefon,
    Fax,
    AlteDate,
    AdresaCorespondenta,
    eMail,
    TipPersoana,
    PlatitorTVA,
};
inline constexpr int numarCampuri = 17;
inline int index(Camp c) { return static_cast<int>(c); }

struct DefinitieCamp {
    Camp camp;
    QString cheie;                      // the field's key, "Denumire"
    QString lista;                      // its list's name, "cmbDenumire"
    QString eticheta;                   // "Denumire:"
    QString indiciu;                    // the hint beside the list, "" for none
    QStringList fixe;                   // fixed choices ahead of the column items
    QString implicit;                   // the item chosen on a first use
    QString coloanaBd;                  // the `clienti` column
    const tabelsetari::Setare* setare;  // where the choice is kept
};
const DefinitieCamp& definitie(Camp c);
// The lists from top to bottom on the window.
const QList<Camp>& ordineEcran();
// The order in which the choices are stored.
const QList<Camp>& ordineSalvare();

// Fixed texts of the choices.
inline const QString fixRomania = QStringLiteral("Romania");
inline const QString fixNespecificat = QStringLiteral("Nespecificat");
inline const QString fixTotiPlatitori = QStringLiteral("Toti platitori");
inline const QString fixTotiNeplatitori = QStringLiteral("Toti neplatitori");
inline const QString fixTotiJuridice = QStringLiteral("Toti persoane juridice");
inline const QString fixTotiFizice = QStringLiteral("Toti persoane fizice");

// "Coloana " and a capital letter.
QString elementColoana(QChar litera);
// A field's list: its fixed choices, then "Coloana A" to "Coloana Z".
QStringList elemente(Camp c);
// The stored form of a chosen item: the column letter of a column item, else the item's whole text.
QString getColoana(const QString& element);
// The sheet column (1 for A) of a column item; 0 for a fixed choice.
int coloanaElement(const QString& element);
// The item a stored value selects: the first equal to "Coloana " + value or to the value itself (case
// counts); `curent` when none matches.
int seteazaColoana(const QStringList& elemente, const QString& valoare, int curent);

// The chosen item of every field, by index(Camp).
using Alegeri = std::array<QString, numarCampuri>;
Alegeri alegeriImplicite();
// Fields may share a sheet column (the head office and the correspondence address, say), except a
// flag field (person kind, VAT payer) with a field that is no flag: one cell cannot be both.
bool coloaneDistincte(const Alegeri& a);

// The window's choices as they are kept between runs.
struct Optiuni {
    QString cale;
    Alegeri alegeri = alegeriImplicite();
    QString randInceput = QStringLiteral("1");
    QString randSfarsit = QStringLiteral("1");
};
// Applies the stored choices over `o`: a missing or empty value, or a column value that matches no
// item of its list, leaves that choice as it is.
void incarcaOptiuni(Optiuni& o);
// Stores the choices; the rows as the numeric values of their texts. False when a write failed (the
// settings store has reported it).
bool salveazaOptiuni(const Optiuni& o);

// The numeric value of a row box: the number at the start of its text, 0 when there is none.
double valoareRand(const QString& text);
// Row numbers stay within what the sheets of the older format hold.
inline constexpr int randMaxim = 32766;

// The values of one sheet row in the insert's order: texts for the text fields (never null), 0 or 1
// for pf and platitortva. Nothing when a cell has no text form (an error value), a flag cell is not
// exactly 0 or 1, or the row is not a sheet row; *motiv then says which field, column and value, as
// "PlatitorTVA, coloana M: celula goala".
std::optional<QVariantList> valoriRand(const foaiecalcul::Foaie& f, const Alegeri& a, int rand,
                                       QString* motiv = nullptr);
// A row whose name cell is empty (blanks only) is no client: the import skips it.
bool randFaraNume(const foaiecalcul::Foaie& f, const Alegeri& a, int rand);

// Something refers to the client: a document (any row of facturi), a receipt, or a document that
// carries one of its delegates. Payments reach a client only through its documents. Errors rise.
bool esteClientReferit(int idClient);
// The same test as an SQL condition on `clienti` aliased c.
QString conditieClientReferit();

// The firm's clients that the import's delete would remove, and those it keeps because something
// refers to them. Errors rise.
struct ClientiExistenti {
    int deSters = 0;
    int pastrati = 0;
};
ClientiExistenti numaraClientiExistenti(int idFurnizor);
// Inside the caller's transaction: deletes the firm's clients that nothing refers to, with their
// delegates and preferential prices. Returns the number of clients deleted. Errors rise.
int stergeClientiNereferiti(int idFurnizor);
// The refusal of an import whose delete, counted as it ran, would have removed `deSters` clients where the question
// told `spusi`.
QString mesajStergereDepasita(int deSters, int spusi);

struct CerereImport {
    int idFurnizor = 0;  // the working firm, 0 when none
    bool csv = false;    // a delimited text rather than a workbook
    QString separator = QStringLiteral(",");
    QString cale;
    Alegeri alegeri = alegeriImplicite();
    QString randInceput = QStringLiteral("1");  // the texts of the row boxes
    QString randSfarsit = QStringLiteral("1");
    bool sterge = false;  // delete the firm's existing clients first
};

enum class Rezultat {
    Importat,
    FaraFurnizor,
    FisierInexistent,
    TipFisierGresit,
    ColoaneNedistincte,
    RanduriGresite,
    StergereInterzisa,
    StergereRefuzata,  // the operator answered No to the delete question
    StergereDepasita,  // the delete would have removed more clients than the question told: nothing done
    EroareStergere,
    EroareImport,
};
struct RezultatImport {
    Rezultat rezultat = Rezultat::EroareImport;
    int importati = 0;
    int stersi = 0;
    int randEroare = 0;  // the row that failed, 0 when none
    int sarite = 0;      // rows skipped for an empty name
};

// The whole run, with its checks, question and messages. `inainteDeCommit` runs after the last row
// and before the commit (the window stores its choices there), again if the write runs again; false from it fails
// the run. The delete, the rows and the commit wait a bounded time on rows another operation holds
// (bd::scrieLimitat): cut, nothing is stored and the cause is told in one warning box.
RezultatImport importa(const CerereImport& c, const std::function<bool()>& inainteDeCommit = {});

}  // namespace modImportClienti

#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The schema upgrade from the operations file "update.dat" of the program folder, run at start-up
// when software.versiunebd differs from the program's version.
//
// "update.dat": operations one after another, each a marker line (first non-blank character "#"),
// its condition section, a marker line, its statements, a marker line, its extra statements.
// The line after a marker always belongs to the section the marker opens. A condition is empty
// (always due) or a query whose first column of the first row is 1; statements are separated by "$$".
namespace modUpdateBd {

// The operations read, index 0 = the first operation.
struct Operatii {
    int nrOperatii = 0;
    QStringList conditii;
    QStringList instructiuni;
    QStringList instructiuniSuplimentare;
};

inline const QString numeFisier = QStringLiteral("update.dat");
inline const QString numeCopieSiguranta = QStringLiteral("inainteUpdate");

// Outcome of reading the operations file's lines.
struct RezultatCitire {
    enum Stare { Ok, EroareCitire, EroareIncarcare };
    Stare stare = Ok;
    QString descriere;  // why the file is no list of operations, naming its line
};
// The largest "update.dat" read.
constexpr qint64 marimeMaximaFisier = 64ll * 1024 * 1024;
// Why the file's bytes are no text of statements (a NUL byte, bytes that are no UTF-8), or "" when they are.
QString verificaText(const QByteArray& continut);
// Fills the three lists of `o` from the file's lines (no line ends).
RezultatCitire citesteOperatii(const QStringList& linii, Operatii& o);
// The file's bytes as lines: CR LF (or LF) ends a line; no empty line after the last line end.
QStringList imparteInLinii(const QByteArray& continut);

// The progress window while the upgrade runs: called with true before it, false after it. The
// shell's windows set it at start.
void seteazaFereastraAsteptare(std::function<void(bool arata)> f);
// What the progress window says, called while it is shown: the safety copy's stage and percent, then before each
// statement the step, the statement and the start of its text, and about once a second while it runs the same
// with the time it has taken (the statement runs on a worker, so the window repaints meanwhile).
void seteazaProgres(std::function<void(const QString& text)> f);
// The progress text of statement `instructiune` of `instructiuni` in step `pas` of `pasi` (all from 1), with the
// whole seconds it has run when there are any.
QString textProgres(int pas, int pasi, int instructiune, int instructiuni, const QString& comanda, int secunde = 0);

// Reads "update.dat"; a missing or malformed file ends the program after its message.
Operatii incarcaOperatii();
// The safety copy, then every due operation in its own transaction. Returns only when all committed;
// any failure (the safety copy included) ends the program after its messages.
void faUpdateBd();
// furnizori.nrmaxproforma of every firm from its highest proforma number.
void recalculeazaNrMaxProforma();
// The documents an older release stored at any rate whose lei no paper carries whole
// (conditiiSql::documentNetiparibil): named in a box and in the error log, with what to do; nothing when none.
void avertizeazaDocumenteNetiparibile();
// The products, currencies and users an older release stored with the code or name of an earlier one (kept, marked
// by the upgrade and left out of the rule that refuses a new one): named in the error log with the row that keeps the
// code or name, and what to do; nothing when none.
void avertizeazaDubluri();
// The stand-in rows the upgrade made for rows an older release left naming a deleted client, firm, delegate,
// currency, product, VAT explanation, document, payment or receipt (kept under them): named in a box and in the error
// log, with where each kind is found and what to do; nothing when none.
void avertizeazaReferintePastrate();
// The products and receipts an older release stored with no currency, given the base currency by the upgrade (listed
// by it in table monedacompletata): named in a box and in the error log, with what to do; the list is emptied.
void avertizeazaMonedaCompletata();
// The warnings an upgrade owes the operator about rows it kept against a rule. The step that keeps them writes the
// warning's code into table avertizaripornire in its own transaction; every start takes each code's row (deletes it in
// a transaction), gives its warning and commits, so a start killed after the step and before that commit leaves it to
// the next one (a warning written whole just before such a kill is given once more, never lost), and of two desks
// starting at once one gives it.
struct AvertizarePornire {
    const char* cod;  // as the step writes it
    void (*da)();
};
// Every warning a start can owe, by its code. A new one: its code written by its step, its function here.
const std::vector<AvertizarePornire>& avertizariPornire();
// Gives every warning owed (codes of avertizaripornire), each recorded as given with it.
void daAvertizarileDatorate();
// Two versions of two or more dot-separated numbers compared number by number, a missing part as 0
// (1.9 < 1.13 < 1.14 = 1.14.0 < 1.14.1 < 2.0.0): -1, 0 or 1; none when either is no such text.
std::optional<int> comparaVersiuni(const QString& a, const QString& b);
// The stored schema version, or none (no table, no row, NULL, unreadable).
std::optional<QString> versiuneBd();
// True when the stored schema version differs from the program's (or cannot be read).
bool esteActualizareNecesara();
// The stored schema version when it is newer than the program's (a newer release upgraded the database), else none.
std::optional<QString> versiuneMaiNoua();
// The box that refuses a database at `versiuneBaza`, newer than the program: both versions and what to do.
QString textBazaMaiNoua(const QString& versiuneBaza);
// The start-up check: a database newer than the program is refused (its box, the program ends) before anything is
// written; when an upgrade is due, faUpdateBd, recalculeazaNrMaxProforma and avertizeazaDocumenteNetiparibile; then,
// at every start, daAvertizarileDatorate.
void verificaVersiuneBd();

// The folder the safety copy goes to (modGeneral::folderSalvari): the setting DestinatieSalvari, or the program folder
// when the setting is empty or names no folder (after saying so).
QString folderSalvari();
// A consistent copy of the database in use, zipped as "date.fdb" into "inainteUpdate.zip" of the
// backup folder; an earlier copy is replaced only by a complete new one. Throws Eroare on failure.
QString faCopieSiguranta();

}  // namespace modUpdateBd

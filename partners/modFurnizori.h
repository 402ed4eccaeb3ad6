#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/numerotare.h"
#include "partners/modSerii.h"

class BlocareEditare;

// The issuing firms (`furnizori`): lookups by id, the next document number, the firm's pictures,
// the save of a firm with its series and the delete of a firm with all its data.
namespace modFurnizori {

// ---- Lookups (a missing firm or an empty column gives the neutral answer) ----
QString getCIFFurnizor(int idFurnizor);
QString getDenumireFurnizor(int idFurnizor);
bool estePlatitorTVA(int idFurnizor);  // the one rule of the code sets: NULL is a non-payer
bool areTVALaIncasare(int idFurnizor);
void getIntocmitor(int idFurnizor, QString& nume, QString& cnp);
// The id of a firm with this name or this fiscal code, other than idExclus; -1 when none.
int getIdFurnizor(const QString& denumire, const QString& cif, int idExclus = 0);
// Every client of the firm that another firm's documents use passes to one such firm, so it
// survives the firm's delete. Runs in the caller's transaction.
void transferaClientiComuni(int idFurnizor);

// ---- Next document number ----
// The highest number there is no next number for.
constexpr qint64 numarMaxim = 2147483647;
struct NumarMaximAtins : Eroare {
    using Eroare::Eroare;
};
// The next number of the family `familie` (proformas, delivery notes; any other the invoices)
// in `serie` ("" for the firm's current series of the family), for a document dated `data` (an invalid
// date counts as today). With ResetareNumerotare "True" invoices and delivery notes restart each
// calendar year of the document's date; otherwise a series goes on from the highest number it ever
// used. Proformas never restart: the current proforma series also counts the firm's proforma counter.
// A series that reached numarMaxim throws NumarMaximAtins with a message for the operator.
int getNumarUrmator(int idFurnizor, numerotare::Familie familie, const QString& serie, const QDate& data,
                    QSqlDatabase db = bd::conexiune());  // on `db` when the series is given
// The firm's proforma counter: the highest proforma number it registered, in any series. Each registration raises
// the numbering row of its own series, which it holds already (numerotare.nrmaxim), never the firm's row, so desks of
// one firm never meet on it; furnizori.nrmaxproforma is the counter an older release kept (and the upgrade's).
int nrMaxProforma(int idFurnizor, QSqlDatabase db = bd::conexiune());

// ---- Pictures (JPEG bytes in furnizori.antet and furnizori.fundal) ----
enum class Imagine { Antet, Fundal };
// The stored bytes; empty when the firm has no such picture. Errors rise.
QByteArray citesteImagine(int idFurnizor, Imagine tip);
// Stores the bytes (empty bytes clear the column) in the caller's transaction, if any. Errors rise.
void scrieImagine(int idFurnizor, Imagine tip, const QByteArray& date);
// The whole file; throws EroareFisier when it cannot be read.
QByteArray citesteFisier(const QString& cale);
// File to column and column to file; each reports its own failure (log line and message).
void puneImagineAntet(int idFurnizor, const QString& cale);
void puneImagineFundal(int idFurnizor, const QString& cale);
void scoateAntetFurnizor(int idFurnizor, const QString& cale);
void scoateFundalFurnizor(int idFurnizor, const QString& cale);

// The firm list's rows, in name order. Errors rise.
struct RandFurnizor {
    QString denumire;
    QString cif;
    QString nrregcom;
    QString sediu;
    bool platitorTva = false;
    int id = 0;
};
QList<RandFurnizor> listaFurnizori();

// ---- Firm editor ----
struct DateFurnizor {
    QString denumire, cif, nrregcom, sediu, punctlucru, banca, cont, telefon, fax, email, paginaweb, altedate,
        intocmitnume, intocmitcnp, seriefacturi, serieproforme, serieavize, seriechitante, adresacorespondenta;
    double capitalsocial = 0;
    bool areCapital = true;  // the loader: false for a firm stored without a capital
    bool platitorTva = true;
    bool tvaLaIncasare = false;
};
// A pending picture choice: "" keeps the stored picture, "x" removes it, any other text is the path
// of the JPEG file to store.
inline const QString imagineStearsa = QStringLiteral("x");

// Saves the firm in one transaction: the row (insert without idFurnizor), the pictures, the pending
// series of a new firm (its editor's `nesalvate`), the VAT flag of the firm's recurring templates and its
// four current series. A failure leaves nothing of it written. Returns the firm's id. With the editor's lock,
// a modification first checks in its transaction that the lock is still the editor's (BlocarePierduta,
// nothing written).
int salveazaFurnizor(std::optional<int> idFurnizor, const DateFurnizor& d, const QString& imagineAntet,
                     const QString& imagineFundal, const BlocareEditare* blocare = nullptr,
                     const modSerii::SeriiNesalvate& nesalvate = {});
// The firm's row for the editor; nothing when there is no row. Errors rise.
std::optional<DateFurnizor> citesteFurnizor(int idFurnizor);

// The series proposal for a firm name: an empty invoice series becomes the upper-case initials of
// the name (LungimeSerieFactura letters, 3 when that setting is no whole number of at least 1); each
// other empty series becomes the invoice series followed by "P", "A" or "C".
struct SeriiCurente {
    QString facturi, proforme, avize, chitante;
};
void propuneSerii(const QString& denumire, SeriiCurente& serii);
// The four current series of the firm as stored (an empty text for a NULL column); nothing when
// there is no row. Errors rise.
struct SeriiStocate {
    std::optional<QString> facturi, proforme, avize, chitante;
};
std::optional<SeriiStocate> citesteSerii(int idFurnizor);
int lungimeSerieFactura();

// A number typed the Romanian way or with a decimal point: "1.234,56", "1234,56" and "1234.56" are
// 1234.56, "1.234.567" is 1234567; blanks are ignored; "" is 0. Nothing for a text that is no number,
// for irregular grouping ("12.5.3", "1.23,4") and for the ambiguous "1.234" (a lone point before exactly
// three digits).
std::optional<double> citesteNumar(const QString& text);
// The number as the box shows it: its decimals after a comma ("1234,50"), which citesteNumar reads back.
QString textNumar(double valoare, int zecimale);

// ---- Delete of a firm with all its data ----
int numarClienti(int idFurnizor);
// Nothing when the database has no warehouse table.
std::optional<int> numarGestiuni(int idFurnizor);
// Expired locks are purged first; then the message that refuses the delete while anyone holds an
// edit lock on the firm or on one of its documents; nothing when the firm is free.
std::optional<QString> blocareStergere(int idFurnizor);
// The tables in the order the delete goes through them.
QStringList ordineStergere();
// What the delete's questions tell the operator it removes, read once before them: the firm's documents of every
// kind, receipts and payments by id, its clients and warehouses by number (no warehouse table: none).
struct ContinutFurnizor {
    QList<int> documente, chitante, plati;
    int clienti = 0;
    std::optional<int> gestiuni;
};
ContinutFurnizor continut(int idFurnizor);
// The delete refused because, holding the firm's row, it found more to remove than its operator was told: the
// description names what came meanwhile and asks for the delete again. Nothing changed.
struct StergereNespusa : Eroare {
    explicit StergereNespusa(const QString& d) : Eroare(eroare::FaraNumar, d) {}
};
// Deletes the firm with all its data in one transaction, the move of its shared clients included;
// tables missing from the database are skipped. Returns the tables whose statements ran, in order.
// Throws (nothing changed) on a failure, when an edit lock appeared meanwhile, and StergereNespusa when what it would
// remove, counted again once it holds the firm's row, is more than `spus` (what the questions showed).
QStringList stergeFurnizor(int idFurnizor, const ContinutFurnizor& spus);

}  // namespace modFurnizori

#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <exception>
#include <optional>
#include "core/bazadate.h"

class BlocareEditare;

// A client as every part of the program passes it around, copied by value. id is -1 when the loader
// found no row, 0 in a record not loaded from the table (online lookup, empty record after a failure).
// A missing text is the empty text.
struct DateClient {
    int id = 0;
    QString denumire;
    QString cif;
    QString nrregcom;
    QString tara;
    QString localitate;  // filled only by the export loader (from siruta)
    QString sediu;
    QString punctlucru;
    QString judet;
    QString banca;
    QString cont;
    QString telefon;
    QString email;
    QString altedate;
    bool pf = false;  // private person
};

// A delegate (who takes the goods for a client); id 0 in an empty entry. Number before series.
struct DateDelegat {
    int id = 0;
    QString nume;
    QString binumar;
    QString biseria;
    QString mijloctransport;
};

// The columns the client editor writes, beyond the record.
struct RandClient {
    DateClient d;
    QString persoanacontact;
    QString adresacorespondenta;
};

// Clients and delegates: loaders, the search shared by every client box, deletes and lookups.
namespace modClienti {

// The setting ClientiGlobali is exactly "True": every firm sees every client.
bool clientiGlobali();
// The text with its accented letters ("ș", "Ă", "é", ...) as plain capitals, the way the client search
// copy holds the names; every other character stays.
QString faraDiacritice(const QString& text);

// The clients whose name contains the text (case and diacritics ignored; an empty text matches all) in name order,
// of the firm or of all firms when clients are global; a client whose name equals the text exactly is
// the only hit. Only id and name are filled. A database failure is logged and shown
// ("Eroare cautare client: ") and gives the empty list.
QList<DateClient> getClientiByDenumire(const QString& text, int idFurnizor);
// The same search on the given connection (a worker's), with the firms' setting read beforehand; it throws,
// and raporteazaCautare logs and shows the failure as the search above does.
QList<DateClient> cautaClienti(const QString& text, int idFurnizor, bool global, QSqlDatabase db);
void raporteazaCautare(const QString& text, const std::exception& e);
// The search statement: values the text, then the firm unless the clients are global; `toti` for an
// empty text (every client).
QString sqlCautareDenumire(bool global, bool toti);

// "select * from clienti where id=?": id -1 and empty texts when there is no row. A database failure
// is logged and shown ("Eroare incarcare date client: ") and gives the empty record with id 0.
DateClient getDateClient(int id);
// The client's own delegates and every global one: the named ones in name order, then empty entries
// (id 0) up to their count; the blank delegate alone (with its id) as entry 0 when none has a name.
// A database failure is logged and shown ("Eroare cautare delegati: ") and gives the empty list.
QList<DateDelegat> getDelegatiClient(int idClient);
// The client of a document, -1 when the document is missing. Errors rise.
int getClientFactura(int idFactura);
// The documents iduri[1..numar] (position 0 unused, as the document list passes them) name more than
// one client; false when all agree, and at the first missing document (the walk stops there). A
// document without a client counts as client 0.
bool suntClientiDiferiti(const QList<int>& iduri, int numar);
// The locality of siruta that an address ("street, ..., locality") names, from its last part
// backwards, diacritics ignored; "BUCURESTI SECTORUL 1" for BUCURESTI; 38 dashes when none. Errors rise.
// A caller looking up many addresses passes one `cautate` to all: an address part is looked up once.
using LocalitatiCautate = QHash<QString, QVariant>;
QString gasesteLocalitateSiruta(const QString& adresa, LocalitatiCautate* cautate = nullptr);
inline const QString localitateNegasita = QString(38, QLatin1Char('-'));
QString faraNull(const QVariant& v);
// Blanks, "-" and "/" removed.
QString curataTelefon(const QString& telefon);

// The client with its locality from siruta (e-mail left empty); the empty record (id 0) when there is
// no row. Errors rise.
DateClient getDateClientExport(int id);
// The client's address, "" when there is no client. Errors rise.
QString getSediuClient(int id);
// A county text whose first word is "Municipiul" (exact case) loses that word and the blanks after it;
// any other text stays. The argument gets the result too.
QString scoatePrefixMunicipiu(QString& text);
QString eliminaMunicipiul(QString& text);

// The online company lookup (modFirmaOnline.cpp): cod becomes the fiscal code's digits from its first
// non-zero digit; c is 1 for a firm, 2 for a client. Returns the record of a usable reply, else the
// record with every text empty (id 0). Failures show "Eroare de conectare la server!".
DateClient preiaDateFirma(QString& cod, int c);

// The editor's writes. Errors rise.
// Clients of every firm with the same name or the same fiscal code (other than exceptId when >= 0).
int numaraDuplicate(const QString& denumire, const QString& cif, int exceptId = -1);
// Inserts the client for the firm and returns its new id. Unless `cuAceleasiDate` (the operator answered yes to the
// question about them), it first takes the rows of its name and of its fiscal code (cheiclienti), then counts the
// clients of every firm that share either, in the same transaction: nothing is stored and nothing returned when there
// are. Two desks adding at one moment meet on those rows, and the later one, run again, counts the earlier one's
// client.
std::optional<int> adaugaClient(const RandClient& c, int idFurnizor, bool cuAceleasiDate,
                                QSqlDatabase db = bd::conexiune());
// The meeting rows of a client's name and of each of its fiscal codes (cheiclienti, `update or insert … matching`,
// kept for good), taken in the caller's transaction before it looks for or stores that client: every writer of a new
// client (the add, the clients' import, the shop import) takes them, so two of them meet there and the later one, run
// again (bd::dinNouLaConflictSauCheie), sees the earlier one's client. A NULL text is taken as "" (as stored).
void tineCheiClient(const QString& denumire, const QStringList& coduriFiscale, QSqlDatabase db = bd::conexiune());
// Updates every edited column; the owning firm stays. With the editor's lock, the update first checks
// in its transaction that the lock is still the editor's (BlocarePierduta, nothing written).
void modificaClient(int id, const RandClient& c, const BlocareEditare* blocare = nullptr);
// The whole row for the editor; false when there is no row.
bool citesteClient(int id, RandClient& c);

// The client list window's query: clients of one kind (pf 0 or 1), of the firm or of every firm
// (idFurnizor < 0), whose name, upper-cased and without diacritics, is like "%" + the trimmed text taken
// the same way + "%" (its % and _ act as wildcards), in name order. Columns denumire,cif,nrregcom,sediu[,telefon],id.
struct FiltruClienti {
    int pf = 0;
    int idFurnizor = -1;
    QString cautare;
};
// A row of the client grids.
struct RandListaClienti {
    QString denumire;
    QString cif;
    QString nrregcom;
    QString sediu;
    int id = 0;
};
QString sqlListaClienti(const FiltruClienti& f, bool cuTelefon, QVariantList& valori);
QList<RandListaClienti> listaClienti(const FiltruClienti& f);
bool existaClienti(const FiltruClienti& f);
// Writes the clients of the filter to a new .xlsx workbook at cale, one client a row from row 1:
// name, fiscal code, trade-register number, address, telephone. Returns the number of clients; 0 and
// nothing written when there are none. Throws on failure (the file then stays as it was).
int exportaClienti(const FiltruClienti& f, const QString& cale);

// Why a client cannot be deleted: the message to show, "" when nothing refers to it. Errors rise.
// A client something refers to (documents, receipts, its delegates on documents) is never deleted:
// the condition for many clients at once, over a fixed id expression such as "c.id".
QString conditieClientFolosit(const QString& expresieId);
QString motivRefuzStergere(int idClient);
// Deletes the client with its delegates and preferential prices in one transaction, after checking
// again that nothing refers to it; false (nothing deleted) with the reason in *motiv otherwise.
bool stergeClient(int idClient, QString* motiv = nullptr);

// Delegates window. Errors rise.
// Its grids: every client (denumire,cif,nrregcom,sediu,id in name order); the client's own
// delegates and the global ones (nume,biseria,binumar,mijloctransport,id in name order).
QList<RandListaClienti> listaClientiDelegati();
QList<DateDelegat> listaDelegatiClient(int idClient);
QList<DateDelegat> listaDelegatiGlobali();
bool existaDelegat(int id);
int adaugaDelegat(int idClient, const DateDelegat& d);
void modificaDelegat(int id, const DateDelegat& d);
// "" when deleted; otherwise the message naming a document that carries the delegate.
QString stergeDelegat(int id);
void seteazaDelegatGlobal(int id, bool global);
// The blank global delegate (empty name, global): it stands for no delegate and stays global.
bool esteDelegatGol(int id);

}  // namespace modClienti

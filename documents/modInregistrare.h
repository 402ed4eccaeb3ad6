#pragma once
#include <QDate>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include "catalogue/modStoc.h"
#include "core/bazadate.h"
#include "core/mesaje.h"
#include "documents/documentcompus.h"

// Registration: the composed document becomes a numbered, stored document with its lines and stock
// movements, in one transaction, once. Every caller hands over a DocumentCompus (the editor's, or one a
// subsystem builds itself); everything here runs without widgets and asks only through core/mesaje.h.
// scrieDocument is the one writer of facturi, facturiproduse, facturiprodusestoc and their stock.
namespace modInregistrare {

using compus::Camp;
using compus::DocumentCompus;
using compus::Mod;

// One failed check: the message with its icon and the field it is about.
struct Refuz {
    QString mesaj;
    mesaje::Icon icon = mesaje::Icon::Informatie;
    Camp camp = Camp::Niciunul;
    int linie = -1;  // Camp::Linie: the line's index
};
// The checks before registration, in their order; the first that fails. The delegate question (the last
// check) is asked by the caller: `intreabaDelegat` says whether it is due.
std::optional<Refuz> valideaza(const DocumentCompus& d, int tipDocument, bool& intreabaDelegat);
// The most an amount converted to lei may be: a statement multiplies an amount (two decimals) by the rate (six)
// in the engine's 64-bit integer, the scales added.
inline constexpr double valoareMaximaLei = 92233720368.54;
// Whether `suma` times `curs` (0: none, taken as 1) stays within what the engine's product carries.
bool incapeInLei(double suma, double curs);
// The check of valideaza on the document's amounts in lei (each line's value, then its value, VAT and total, each
// times its rate). A line past it is named; a total past it names the line of the largest value. Either way on
// that line (Camp::Linie), with how the rate can be changed from the editor, where it is locked while the document
// has lines.
std::optional<Refuz> refuzValoareLei(const DocumentCompus& d);
// The check of a line whose currency was chosen on the line, as the editor adds it: `valoare`, its value converted
// into the document's currency, within what the registration takes (2,147,483,647 in that currency and
// 92,233,720,368.54 in lei). The refusal names the line (`numar` from 1, `produs`) and the rates that converted it.
std::optional<QString> refuzLinieInAltaMoneda(int numar, const QString& produs, double valoare,
                                              const QString& monedaLinie, double cursLinie,
                                              const QString& monedaDocument, double cursDocument);
// The check of valideaza on the document's amounts: its value past 2,147,483,647 in its currency, then
// refuzValoareLei.
std::optional<Refuz> refuzLimite(const DocumentCompus& d);
// Whether refuzLimite refuses, for a writer that skips valideaza (the penalty run, the recurring issue).
bool depasesteLimitele(const DocumentCompus& d);
QString textIntrebareDelegat(compus::Tip tip);

// The stock lines of the goods lines, merged per product; a line of no catalogue product (id <= 0) holds none.
QList<modStoc::LinieStoc> colecteazaLiniiStoc(const DocumentCompus& d);
// Whether the document's goods are checked, allocated and taken out of stock: only from a chosen warehouse.
// Without one (a firm without warehouses) the document is stored and the stock left as it is; the fiscal
// receipts follow the same rule.
bool cuGestiune(const DocumentCompus& d);
// Goods without a warehouse: the warning that the stock stays as it is. Whether it was shown.
bool avertizeazaFaraGestiune(const DocumentCompus& d, const QList<modStoc::LinieStoc>& linii);

// A write sent with a key (a command's attempt, kept for its repeat after a lost connection) leaves a row of the
// journal `scriericonfirmate` in its own transaction: what it stored, found again by the key.
struct ScriereConfirmata {
    int idFactura = 0, idChitanta = 0, idPlata = 0;
    QString serie, numar;
};
// The write stored with `cheie`, read on `db`; nothing when none was.
std::optional<ScriereConfirmata> scriereConfirmata(const QString& cheie, QSqlDatabase db = bd::conexiune());
// After the connection broke during a write with `cheie`: the journal asked at once on an attachment of its own
// (the program's is closed for the rest of the action). Necunoscuta: the server did not answer.
struct Verificare {
    enum Stare { Scrisa, Nescrisa, Necunoscuta } stare = Necunoscuta;
    ScriereConfirmata scriere;
};
Verificare verificaDupaPierdere(const QString& cheie);
// What the journal holds for a key whose answer was lost, on `db`: a plain read first, then the key claimed as never
// stored, waiting at most `secunde` for a transaction still alive that holds it. Nescrisa only once no commit can
// still land under the key; Necunoscuta while one may.
Verificare stareScriere(const QString& cheie, QSqlDatabase db, int secunde);
// The same for many keys at once (a settlement): one read, the keys not found claimed in one transaction and one
// commit, every wait for a live holder within the one deadline of `secunde`. Each key's answer.
QHash<QString, Verificare> stariScrieri(const QStringList& chei, QSqlDatabase db, int secunde);
inline constexpr int secundeVerificare = 5;
// A write of the same content (`amprenta`, the content without the number its series gives it) stored in the last
// day, by this desk or another: asked about before the same write is stored again as new.
std::optional<ScriereConfirmata> scrisaCuAmprenta(const QByteArray& amprenta, QSqlDatabase db = bd::conexiune());
// Its statement, the fingerprint (hex) its one parameter.
QString sqlScrisaCuAmprenta();
// The journal's rows of over 30 days go, and the collections' identities written over a day ago but `pastrata` (the
// write's own), each in a transaction of its own (a conflict with another workstation purging them too is let go); the
// first keyed write of a run calls it.
void curataJurnal(QSqlDatabase db = bd::conexiune(), const QByteArray& pastrata = {});
// What the operator is told when the connection broke during `operatia` ("inregistrarea documentului") and the
// check found nothing stored, or the server did not answer it.
QString mesajNescrisa(const Verificare& v, const QString& operatia);
// A document found stored by its key: its series and number.
QString mesajDocumentScrisInainte(const ScriereConfirmata& s);
// A collection found stored by its key: its receipt's series and number, or its payment's number.
QString mesajIncasareScrisaInainte(const ScriereConfirmata& s);

// The writing transaction and its answer.
struct Scriere {
    // IncasataIntreTimp: a modification of a document that gained a receipt or payment since it was loaded
    enum Stare {
        Scris,
        NumarExistent,
        StornoPozitiv,
        StornoPreaMare,
        StocInsuficient,
        BlocareExpirata,
        IncasataIntreTimp,
        DocumentInlocuit,  // a modification of a document whose row is gone (deleted or replaced) since it was loaded
        DejaScris,         // the key's write was stored before (its answer lost): idFactura is that document
        Dublura,           // a write of the same content was stored in the last day under another key: `inainte`
        // the document modified or reversed was cancelled since the check before the write
        Anulat,
        // a reversal of an invoice collected (a receipt or payment) or reversed since the check before the write
        IncasataSauStornata,
        // an invoice of delivery notes of which one was invoiced (or is gone) since the check before the write
        AvizFacturat,
        ReferintaStearsa  // its firm, series, client, delegate or currency is gone (another desk): `refuz`
    } stare = Scris;
    int idFactura = 0;
    QDate dataExistenta;  // NumarExistent: the stored document's date
    QString mesajStoc;
    QString mesajBlocare;       // BlocareExpirata: the lock message
    int incercari = 0;          // transactions begun (more than one after conflicts with other workstations)
    ScriereConfirmata inainte;  // DejaScris, Dublura: what the key's (or the same content's) write stored
    // Anulat, IncasataSauStornata, AvizFacturat (the document list's words), ReferintaStearsa: the box that says which
    Refuz refuz;
};
// What the writing function is told beyond the document.
struct OptiuniScriere {
    bool cuDelegatNou = true;            // a typed delegate name becomes the client's delegate
    modStoc::AlegereLoturi alegere;      // the products whose lots the operator chose by hand, and those lots
    bool cuStoc = true;                  // false: the caller moved the stock itself (fiscal receipt)
    QList<modStoc::LotStoc> loturiGata;  // with cuStoc false: the consumed lots to record
    // a document paid at once by fiscal receipt: its payment and incasat = the amount
    bool platitCuBon = false;
    bool incasatIntegral = false;  // a fiscal receipt alone: paid, with no payment row
    double sumaPlatita = 0;
    // a copy of a stored document: the kind code it is stored with (its source's; a copy of an invoice made
    // from a proforma, which carries no origin, a plain invoice's) and, for a recurring template, the source's
    // schedule, suspensions and issue parameters written as they were
    int tipCopiat = 0;
    std::optional<modFacturiPeriodice::Memorat> sablonCopiat;
    // the goods allocated oldest lot first, recorded and taken out of the document's warehouse in place of its
    // goods lines (a copy: what its source consumed); short of stock the write answers StocInsuficient
    std::optional<QList<modStoc::LinieStoc>> stocDeAlocat;
    bool cuPenalizare = false;  // stored as a penalty invoice (facturipenalizari): one, or a copy of one
    // the attempt's key: a write already stored with it answers DejaScris, else the write is journalled with it
    QString cheie;
    // its content without the number the series gives it: the same content stored in the last day answers Dublura,
    // unless the operator said it is another write (`dublaAcceptata`)
    QByteArray amprenta;
    bool dublaAcceptata = false;
};
// One stored column and the value the composed document gives it: the column list, the placeholders and the
// bound values of the writer's INSERT all come from one such table, so a new header field is one row of it.
struct Coloana {
    const char* nume;
    QVariant valoare;
};
// The row of facturi: every header field of the composed document and what the transaction decided (its
// stored kind code, whether it carries VAT, what it has collected, its delegate and reversed invoice).
QList<Coloana> coloaneFactura(const DocumentCompus& d, int tipDocument, bool cuTva, double incasat,
                              const QVariant& idDelegat, int idProvenienta);
// One row of facturiproduse.
QList<Coloana> coloaneLinie(const DocumentCompus& d, const compus::Linie& l, int idFactura, int nrcrt, bool cuTva);
QString mesajIncasataIntreTimp();
QString mesajDocumentInlocuit();
// What the document list checked before it let the document `idFactura` be modified or reversed (`mod`), read again
// on `db`: by the writer once it holds the row, by the editor's load once it holds the edit lock. A cancelled
// document is neither modified nor reversed, an invoice collected is not reversed, one reversed (a live reversal
// names it, modFacturi::esteStornata) is neither reversed again nor modified, a delivery note invoiced is not
// modified. Nothing when it may go on (a row gone is told by whoever meets it); else Anulat, IncasataSauStornata or
// AvizFacturat, with the list's words and icon in `refuz`.
std::optional<Scriere::Stare> refuzDocumentIncarcat(int idFactura, Mod mod, Refuz& refuz,
                                                    QSqlDatabase db = bd::conexiune());
// The save of a loaded document whose edit lock lapsed with nobody holding it since.
QString mesajBlocareExpirata();
// Writes the document in one transaction on `db` (joined when the caller holds one), retried while
// another workstation's registration conflicts with it: numbering, the row (INSERT ... RETURNING),
// its lines, consumed lots, stock, a paid document's payment. Stock moves on `db` too.
Scriere scrieDocument(const DocumentCompus& d, const OptiuniScriere& o = {}, QSqlDatabase db = bd::conexiune());
// The box scrieDocument gives, in its own transaction, for `e`: a foreign key met by a row `d` names deleted on another
// desk after the transaction's view began (its ReferintaStearsa words); nothing for any other failure. For a caller
// that runs the writer inside a transaction of its own, where the failure rises to it.
std::optional<Refuz> refuzReferintaStearsa(QSqlDatabase db, const std::exception& e, const DocumentCompus& d);

// A proforma turned in place into an invoice made from a proforma (kind 4), on the program's connection,
// in one transaction (joined when the caller holds one): the row claimed by an update that must still
// find it a proforma not cancelled, numbered next in `serie` for the year of `data` under the registration's
// numbering, its provenance its own number and date, its extra text `alteInfo`; its goods allocated
// oldest lot first in its warehouse, their lots recorded and taken out of stock.
// With `cheie` the conversion is journalled with it, and one already stored with it answers DejaScris.
struct Conversie {
    enum Stare {
        Transformat,
        NuMaiEsteProforma,
        Anulata,
        StocInsuficient,
        DejaScris,
        SerieStearsa
    } stare = Transformat;
    int numar = 0;
    QString mesajStoc;
    QString mesajSerie;         // SerieStearsa: the registration's refusal of a series gone
    ScriereConfirmata inainte;  // DejaScris: what the key's conversion stored
};
// A proforma another transaction holds is waited for; one whose claim still takes nothing after every new attempt
// throws EroareBd with mesajProformaOcupata (busy: try again), never NuMaiEsteProforma.
Conversie scrieConversieProforma(int idFactura, int idFurnizor, const QString& serie, const QDate& data,
                                 const std::function<QString(const QString&)>& alteInfo, const QString& cheie = {});
QString mesajProformaOcupata();

// A collection found the same as the one sent: what the journal holds of it, and what it is (its receipt's text, the
// invoices it was put on), for the question.
struct IncasareGasita {
    ScriereConfirmata scriere;
    QString cuprins;
};
// A collection as every writer of receipts and payments hands it over: the payment (`plati`) with its
// allocations, each raising its invoice's `incasat` by exactly its amount, and for a receipt the `chitante`
// row with one link per allocated invoice. A receipt with a payment carries the payment's id
// (`chitante.idplata`): the two are found again as one pair.
struct Incasare {
    int idFurnizor = 0;
    QDate data;
    int idMoneda = 0;  // 0: none (a payment alone; a receipt always has one); below 0: not found (deleted), refused
    double suma = 0;
    struct Alocare {
        int idFactura = 0;
        double suma = 0;
    };
    QList<Alocare> alocari;
    bool cuPlata = true;
    int document = 1;    // the payment's type (CodDocumentPlata or a tipuridocplati id)
    QString numarPlata;  // a payment without receipt; a receipt's payment carries the receipt's number
    bool cuChitanta = true;
    QString serie;          // the receipt's series; empty: the firm's current receipt series
    int numarChitanta = 0;  // 0: the next number of the series in the year of `data`
    int idClient = 0;       // the client it was typed for (the client box's; a receipt's own), stored with it
    QString dela, adresa, reprezentand;
    // each allocation is checked against what remains of its invoice, read under the row's lock; a
    // cancelled invoice is refused
    bool faraDepasireRest = false;
    // run inside the transaction before anything is written (an edit lock still held); it throws to refuse
    std::function<void(QSqlDatabase)> verificaInTranzactie;
    QString cheie;  // the attempt's key, as OptiuniScriere::cheie
    // the collection's identity without who pays it (firm, kind, number, date, amount, currency): the row two desks
    // sending it at once meet on, written before the check below and held to the end, and what the journal keeps of it
    QByteArray amprenta;
    // the same collection stored in the last day, judged inside the transaction after the identity's row is taken, from
    // what the tables hold of it (modChitante::identifica sets both): what was stored, nothing when none; without it
    // nothing is asked
    std::function<std::optional<IncasareGasita>(QSqlDatabase)> aceeasi;
    bool dublaAcceptata = false;
};
struct ScriereIncasare {
    // DejaScris: the key's collection was stored before (its answer lost); its ids, series and number
    // Dublura: a collection of the same content was stored in the last day under another key (`inainte`)
    // ReferintaStearsa: its client, currency or firm deleted on another desk meanwhile, or its receipt series renamed
    // or deleted (checked after the numbering row), or a currency its window no longer found (`refuz`)
    enum Stare {
        Scris,
        NumarExistent,
        FacturaLipsa,
        FacturaAnulata,
        PesteRest,
        DejaScris,
        Dublura,
        ReferintaStearsa
    } stare = Scris;
    int idChitanta = 0, idPlata = 0, numarChitanta = 0;
    QString serie;
    QDate dataExistenta;        // NumarExistent: the date of the receipt holding the number
    int idFactura = 0;          // FacturaLipsa, FacturaAnulata, PesteRest: the invoice refused
    double rest = 0;            // PesteRest: what remains of it
    ScriereConfirmata inainte;  // DejaScris: what the key's write stored, as the journal holds it
    QString cuprins;            // Dublura: what the stored one is (IncasareGasita::cuprins)
    Refuz refuz;                // ReferintaStearsa: the box that says which
};
// One transaction on `db` (joined when the caller holds one), under the numbering row of the firm's receipt
// series, retried while another workstation's registration conflicts with it; nothing is written unless
// it answers Scris.
ScriereIncasare scrieIncasare(const Incasare& i, QSqlDatabase db = bd::conexiune());
// facturi.incasat changes only here and in the writes above: `suma` added to the invoice's (negative: a payment
// or receipt deleted gives its allocation back; a reversal cancelled returns its total to its origin).
void schimbaIncasat(int idFactura, double suma, QSqlDatabase db = bd::conexiune());
// A document cancelled (its incasat cleared) or restored, only while its row still has the other state;
// whether it changed (false: another workstation got there first).
// Inside a caller's transaction; with `cheie` the change is journalled with it.
bool scrieAnulare(int idFactura, bool anulare, QSqlDatabase db = bd::conexiune(), const QString& cheie = {});
// Another workstation's registration got in the way: a caller holding its own transaction rolls it back
// and starts again.
bool esteConflict(const EroareBd& e);
// A line's insert met the key of its catalogue product (`modProduse::cheieLinieProdus`): the product's code changed or
// the product went after this view began; or a lot's or stock row's insert met its product's key (the product's row
// changed since, or held by a change the engine ended the wait on). Not a refusal: the registration runs again in a
// new view, which refuses a product gone in its own words.
bool produsSchimbatIntreTimp(const std::exception& e);
// A document's currency deleted on another desk: its box is locked while the document has lines, so the way out.
inline const QString mesajMonedaDocumentuluiStearsa = QStringLiteral(
    "Moneda documentului a fost stearsa intre timp de pe alt calculator! Documentul nu a fost inregistrat.\r\nMoneda "
    "nu se poate schimba cat timp documentul are linii: stergeti liniile, alegeti moneda din nou (clic pe moneda "
    "curenta) si adaugati liniile din nou.");
// What the operator is told when a command on a listed document or collection met another workstation's change
// of it: nothing was done, the list is read again, and the operator checks it and tries again.
inline const QString mesajSchimbat = QStringLiteral(
    "Documentul a fost modificat intre timp de pe alt calculator! Operatia nu a fost facuta. Lista va fi "
    "reincarcata: verificati documentul si incercati din nou.");

// The receipt of a cash invoice just stored, in its own transaction; returns the receipt's id.
struct Chitanta {
    int id = 0;
    int numar = 0;
    QString serie;
};
Chitanta genereazaChitantaFactura(const DocumentCompus& d, int idFactura, double suma,
                                  QSqlDatabase db = bd::conexiune());
// The next receipt number of the firm's current receipt series in year `an`: the highest of that year
// plus one; while the firm has no receipt at all in `an`, the year before counts too (unless the yearly
// restart `ResetareNumerotare` is on); 1 when none, or after the largest number.
int getNumarChitantaUrmator(int an, int idFurnizor, QSqlDatabase db = bd::conexiune());

// The whole register command for every kind but the fiscal receipts: checks, questions, the
// transaction, the receipt. `alegeLoturi` shows the lot picker (false: the operator did not save).
struct Rezultat {
    enum Stare { Inregistrat, Refuzat, Renuntat } stare = Refuzat;
    int idFactura = 0;
    Camp camp = Camp::Niciunul;  // the field to take the focus after a refusal
    int linie = -1;              // Camp::Linie: the line's index
    int numarPropus = 0;         // after a duplicate number: the next free one
    bool numarCorectat = false;
    int idChitanta = 0;
    bool dupaPierdere = false;  // Inregistrat as found after the break: the rest of this action has no connection
    bool dublura = false;       // Renuntat: the same document was stored shortly before, the operator kept that one
};
struct Optiuni {
    std::function<bool(modStoc::AlegereLoturi&)> alegeLoturi;
};
Rezultat inregistreaza(const DocumentCompus& d, const Optiuni& o = {});

}  // namespace modInregistrare

#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include "core/numerotare.h"

// What the editor reads from the database: series and numbers, the VAT lists, the currencies and the
// delivery-note mentions. Errors rise to the caller's handler.
namespace modEditor {

// The firm's current series of a kind: "facturi", "proforme", "avize" or "chitante"; "" for any
// other kind, a missing firm or a null column.
QString getSerieCurenta(const QString& tip, int idFurnizor);
// furnizori.nrmaxbon + 1; 1 without a firm, for null or for a value at the top of the range.
long getNumarBonUrmator(int idFurnizor);
// The stored document carries VAT (areTva above 0); false when missing or null.
bool esteCuTVA(int idFactura);
// The firm's earlier delivery-note mentions, distinct, in order.
QStringList mentiuniStocate(int idFurnizor);

struct Element {
    int id = 0;
    QString text;
};
QList<Element> explicatiiTVA();  // by name
QList<Element> coteTVA();        // rates ascending, each with only the decimals it has
QList<Element> monezi();         // code and id, by id
// The client list of the editor: every client when clients are global, else the firm's; by name.
QList<Element> clienti(int idFurnizor, bool globali);

// A product typed into the entry row, stored as a service without code at its price without VAT in the
// entry row's currency; `idExplicatie` 0 for none. Returns the new id; nothing, and nothing stored, when the catalogue
// holds a product of that name (stored meanwhile on another desk: the name's meeting row, as the catalogue's save).
// This write and the preparer's below wait a bounded time on rows another operation holds (bd::limitat), then rise
// cut with nothing written.
std::optional<int> adaugaProdus(const QString& denumire, const QString& um, double pretNet, int idMoneda, double cota,
                                int idExplicatie);

// The prepared-by person stored on the firm; nothing when the firm is missing, a null column stays unset.
struct Intocmitor {
    std::optional<QString> nume, cnp;
};
std::optional<Intocmitor> intocmitor(int idFurnizor);
void salveazaIntocmitNume(int idFurnizor, const QString& nume);
void salveazaIntocmitCnp(int idFurnizor, const QString& cnp);

// The date of a document of the firm with this series, year, kind family and number; nothing when none.
// `familie`: proformas, delivery notes, any other the invoices proper.
std::optional<QDate> dataDocumentExistent(const QString& serie, int an, numerotare::Familie familie, int idFurnizor,
                                          qlonglong numar);

// The client's latest document of the firm with its lines, for the client hint.
struct LinieRezumat {
    int nrcrt = 0;
    QString denumire;
};
struct UltimaFactura {
    QString serie;
    qlonglong numar = 0;
    QDate data;
    double totalValoare = 0;
    QString moneda;  // the document's own currency code ("" when none is recorded)
    QList<LinieRezumat> linii;
};
std::optional<UltimaFactura> ultimaFacturaClient(int idFurnizor, int idClient);

}  // namespace modEditor

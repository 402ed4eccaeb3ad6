#pragma once
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <optional>
#include "catalogue/modStoc.h"
#include "documents/document.h"

// A stored document read back for modification or reversal: the row, its client, delegate and
// currency, and its lines, every NULL column read as empty. No widgets; errors rise (EroareBd).
namespace modIncarcare {

struct LinieStocata {
    int nrcrt = 0;
    QString produs;
    int tipProdus = 0;
    std::optional<QString> cod;  // NULL: a line without a product code
    QString um;
    double cantitate = 0, pret = 0, tva = 0, cota = 0;
    int idExplicatie = 0;  // 0 none
};

struct DocumentStocat {
    int id = 0;
    int tip = 1;
    int precizie = 2;
    int idGestiune = -1;  // -1 none
    QString penalizari;   // "0" when NULL
    int idDelegat = -1;
    std::optional<QString> biSeria, biNumar, mijlocTransport;
    bool areTva = false;
    QString alteInfo;
    std::optional<QString> serie, observatii;
    qlonglong numar = 0;
    std::optional<QDate> data, scadenta, expediere, dataProvenienta;
    QString contract, cotaTva, discountProcent, modPlata;
    int idMoneda = 1;
    QString moneda;
    double curs = 1;
    int nrProvenienta = 0;
    int idProvenienta = 0;           // the reversed invoice's id, 0 unknown
    double idImport = 0;             // the accounting import's id, 0 none
    QString serieProvenienta;        // its series
    QList<modStoc::LotStoc> loturi;  // the lots it consumed
    double totalInitial = 0;         // totalvaloare + totaltva + discountvaloare + discounttva
    int idClient = -1;
    std::optional<QString> numeClient;
    QString intocmitNume, intocmitCnp;
    int idModelEmail = 0;
    // a recurring template's own row (facturiperiodice); none for other kinds or a template without it
    struct Sablon {
        int tipFactura = 1;  // 1 invoice, else proforma
        int zileScadenta = 0;
        int idMonedaEmitere = 0;  // 0 none
    };
    std::optional<Sablon> sablon;
    QList<LinieStocata> linii;  // in nrcrt order
};

// The working firm's document with its lines; nothing when it is not the firm's or its currency is missing.
std::optional<DocumentStocat> citesteDocument(int idFactura, int idFurnizor);

// Text of a stored number as the grid holds it: a decimal point, no trailing zeros.
QString text(double v);

// The editor's lines of a stored document: a reversal negates quantities, values and VAT (never the
// price); a discount line ("discount <product> (<d>%)" below its product) is a discount line again.
// `idProdusDupaCod` gives the catalogue id of a code (-1 when it is not in the catalogue).
QList<editor::Linie> liniiEditor(const DocumentStocat& d, bool storno, bool cuTva,
                                 const std::function<int(const QString&)>& idProdusDupaCod);

// The lines carry a VAT rate other than the document's own.
bool areCoteTvaMultiple(const DocumentStocat& d);
// The unit prices do not sum to 0.
bool arePreturiNenule(const DocumentStocat& d);

// The edit locks' own connection to the program's database, so that a renewal never runs inside a
// transaction of the shared connection. Opened on first use, reopened when the database changed.
QSqlDatabase conexiuneBlocari();

}  // namespace modIncarcare

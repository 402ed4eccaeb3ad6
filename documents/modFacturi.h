#pragma once
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include "core/bazadate.h"
#include "core/scrierelimitata.h"

// Small questions about a stored document (a facturi row) and the few changes the registration and
// the document list make to it. Each runs one statement (the delete, eight) on the given connection,
// inside whatever transaction the caller holds; errors rise. Lists of ids are bound one by one.
namespace modFacturi {

bool esteCuTVA(int idFactura, QSqlDatabase db = bd::conexiune());           // aretva > 0; false when missing
double getIncasat(int idFactura, QSqlDatabase db = bd::conexiune());        // 0 when missing
double getTotalDocument(int idFactura, QSqlDatabase db = bd::conexiune());  // value + VAT + discounts; 0 when missing
// Some line carries a VAT rate other than the document's (lines without a rate do not count).
bool areCoteTVAMultiple(int idFactura);
// The firm's document of any kind with that series, number and year; 0 when none.
int getIdDocument(const QString& serie, int numar, int an, int idFurnizor, QSqlDatabase db = bd::conexiune());
bool arePreturiNenule(int idFactura);  // the unit prices do not add up to 0; false without lines
int getNumarDocument(int idFactura);   // -1 when missing
// The discount percentage the delivery notes share, rounded half to even; 0 when they differ or one is missing.
int getDiscountComunAvize(const QList<int>& idAvize);
// Each delivery note taken for the invoice only while no invoice holds it and it is not cancelled: the first note
// another invoice took, cancelled or gone stops the marking and is returned; the caller's transaction then stores
// nothing. A note another transaction took since the caller's began is met as a conflict.
std::optional<int> marcheazaAvizeFacturate(const QList<int>& lista, int idFactura, QSqlDatabase db = bd::conexiune());
bool existaAvizFacturatInLista(const QList<int>& lista, QSqlDatabase db = bd::conexiune());
// The generator's value plus one / the generator's value; 1 / 0 for an empty table. Only for callers that
// do not insert: a registration takes the key its own insert returns.
int getIdUrmatorDocument();
int getIdUltimulDocument();
// The firm's current series of a kind: "facturi", "proforme", "avize" or "chitante"; "" otherwise.
QString getSerieCurenta(const QString& tip, int idFurnizor, QSqlDatabase db = bd::conexiune());
// Deletes the document and every row hanging on it (not receipts, payments or stock).
void stergeDocument(int idFactura, int idFacturaPeriodica, QSqlDatabase db = bd::conexiune());
int getTipDocument(int idFactura, QSqlDatabase db = bd::conexiune());  // -1 when missing

// ---- Blank numbered documents: facturi rows without client, lines or amounts ----
// The firm already has a document of the numbering family of `tip` (3 proformas, 5 delivery notes, any
// other: invoices proper) with that series, number and year; cancelled and blank ones count.
bool existaNumarDocument(int idFurnizor, int numar, const QString& serie, int an, int tip,
                         QSqlDatabase db = bd::conexiune());
// The VAT rate a VAT payer's blank document carries: the CotaTVA setting; nothing when it is no number.
std::optional<double> cotaTvaDocumentAlb();
struct DocumentAlb {
    enum Stare { Scris, NumarExistent } stare = Scris;
    int idFactura = 0;  // Scris: the key its insert returned
};
// One blank document of kind `tip` (1, 3 or 5), through the registration's writer: its own transaction under
// the numbering row of the firm, family and series, the number checked there, the key from the insert; a
// proforma raises the firm's proforma counter, never lowers it. `cotaTva` is used when the firm pays VAT.
// Errors rise; rows another transaction holds are waited for a bounded time (bd::scrieLimitat), then the cut
// rises too (bd::taiataLaAsteptare).
DocumentAlb inregistreazaDocumentAlb(int idFurnizor, int numar, const QString& serie, const QDate& data, int tip,
                                     double cotaTva, QSqlDatabase db = bd::conexiune());

}  // namespace modFacturi

#pragma once
#include <QList>
#include <QString>
#include "catalogue/modProduse.h"
#include "core/bazadate.h"
#include "core/eroare.h"

// Stock lots per warehouse (table stoc): lookups, the sufficiency check, a document's stock lines,
// allocation oldest lot first, and the movements that take lots out or give them back. Nothing here
// opens a transaction or traps an error: every statement runs inside the caller's transaction and a
// failure (a database error, or EroareStoc) rises to the caller, which rolls back. Every function runs
// on the connection it is given (the program's own by default), as the bd:: helpers do.
namespace modStoc {

struct LinieStoc {
    int idProdus = 0;
    double cantitate = 0;  // negative in reversals
    int idGestiune = -1;   // -1 none chosen in the editor, 0 a stored document without one
};

struct LotStoc {
    int id = 0;            // stoc.id; 0 when the lot is no stock row (a document's recorded lot, a default lot)
    double cantitate = 0;  // negative: goes back into stock
    double pretAchizitie = 0;
    double pretStoc = 0;
    modProduse::DateProdus produs;
    double tva = 0;    // VAT per unit, kept when the lot creates a row in a warehouse with VAT
    int zecimale = 6;  // the decimals its prices were stored with; price pairs are matched at them
};

struct GestiuneFurnizor {
    int id = 0;
    QString denumire;
};

// Not enough stock where a discharge or an allocation needs it: never silently less.
struct EroareStoc : Eroare {
    EroareStoc(const QString& d) : Eroare(30015, d) {}
};

// Lookups and checks.
QList<GestiuneFurnizor> getGestiuniFurnizor(int idFurnizor, QSqlDatabase db = bd::conexiune());
// id 0 and no name when the document has none
GestiuneFurnizor getGestiuneFactura(int idFactura, QSqlDatabase db = bd::conexiune());
bool esteGestiuneCuTVA(int idGestiune, QSqlDatabase db = bd::conexiune());  // warehouse kind 2
double getCantitateStoc(const LinieStoc& linie, int idGestiune, QSqlDatabase db = bd::conexiune());
double getPretAchizitieMinim(const LinieStoc& linie, int idGestiune, QSqlDatabase db = bd::conexiune());
int getNumarPreturiStoc(const LinieStoc& linie, int idGestiune, QSqlDatabase db = bd::conexiune());
bool existaLot(int idProdus, int idGestiune, double pretAchizitie, double pretStoc, int zecimale = 6,
               QSqlDatabase db = bd::conexiune());
int getIdLot(int idProdus, int idGestiune, double pretAchizitie, double pretStoc, bool crescator, int zecimale = 6,
             QSqlDatabase db = bd::conexiune());  // -1 none
// The name of the first line's product whose quantity exceeds its warehouse's stock ("" when all fit);
// `disponibil` is that stock.
QString verificaStocInsuficient(const QList<LinieStoc>& linii, double& disponibil, QSqlDatabase db = bd::conexiune());
// ids from position 1, as the document list passes them; missing documents are skipped.
bool suntGestiuniDiferite(const QList<int>& iduri, int numar, QSqlDatabase db = bd::conexiune());

// Lines and lots.
void grupeazaProduse(QList<LinieStoc>& linii);
int cautaProdusInLinii(const LinieStoc& linie, const QList<LinieStoc>& linii);
QList<LinieStoc> getLiniiStocFactura(int idFactura, QSqlDatabase db = bd::conexiune());
QList<LotStoc> getLoturiFactura(int idFactura, QSqlDatabase db = bd::conexiune());
QList<LinieStoc> transformaLoturiInLinii(const QList<LotStoc>& loturi, int idGestiune);
void concateneazaLoturi(const QList<LotStoc>& sursa, QList<LotStoc>& destinatie);
// The lots of the line's product in its warehouse; prices above 0 filter one price pair; one default
// lot when there is none.
QList<LotStoc> getLoturiProdus(const LinieStoc& linie, bool crescator, double pretAchizitie, double pretStoc,
                               bool dupaData, QSqlDatabase db = bd::conexiune());
QList<LotStoc> getLoturiProdusDinLista(const QList<LotStoc>& loturi, const LinieStoc& linie);
LotStoc getLotImplicit(int idProdus, int idGestiune, QSqlDatabase db = bd::conexiune());
bool getPretIntrareNir(int idProdus, int idGestiune, LotStoc& lot, QSqlDatabase db = bd::conexiune());
bool getPretIntrareStocInitial(int idProdus, int idGestiune, LotStoc& lot, QSqlDatabase db = bd::conexiune());

// Allocation, oldest lot first: appends to `loturi` the lots covering every line whose product is not
// among `alese` (those the operator picks lots for). Throws EroareStoc when a line asks more than its
// warehouse's lots hold.
void alocaLoturi(const QList<LinieStoc>& linii, QList<LotStoc>& loturi, const QList<LinieStoc>& alese = {},
                 QSqlDatabase db = bd::conexiune());
// Takes `cantitate` from `disponibile` in their order and appends what goes out of each lot to `loturi`;
// throws EroareStoc when the lots hold less.
void iaDinLoturi(const QList<LotStoc>& disponibile, double cantitate, QList<LotStoc>& loturi);
void alocaLoturiExplicit(const LinieStoc& linie, double pretAchizitie, double pretStoc, QList<LotStoc>& loturi,
                         QSqlDatabase db = bd::conexiune());
// The lines whose product has more than one stock price in its warehouse.
QList<LinieStoc> cautaProdusePreturiMultiple(const QList<LinieStoc>& linii, QSqlDatabase db = bd::conexiune());

// Movements. Every movement takes its stock rows in one order, whatever the order of the lines: by product id, then
// by lot (`ordineLuare`), so two documents of the same goods never hold them crosswise, each waiting for a row the
// other took.
// The indices of `loturi` in that order.
QList<int> ordineLuare(const QList<LotStoc>& loturi);
// A movement in two passes (a modification gives its lots back, then takes its new ones): every stock row of
// `produse` in the warehouse taken first, product by product and each product's by lot, so that the two passes
// together keep the one order.
void tineLoturi(QList<int> produse, int idGestiune, QSqlDatabase db = bd::conexiune());
void aplicaMiscareStoc(QList<LotStoc>& loturi, int idGestiune, bool scade, QSqlDatabase db = bd::conexiune());
// Throws EroareStoc when the pair holds less.
void scadeStocDupaPret(LotStoc& lot, int idGestiune, QSqlDatabase db = bd::conexiune());
void reintroduceLot(LotStoc& lot, int idGestiune, QSqlDatabase db = bd::conexiune());
void reintroduceInStoc(QList<LotStoc>& loturi, const QList<LinieStoc>& linii, int idGestiune,
                       QSqlDatabase db = bd::conexiune());

// The lot choice of one registration, owned by that call and handed to the lot picker: the lines whose
// product has more than one stock price (the operator picks their lots) and the lots picked.
struct AlegereLoturi {
    QList<LinieStoc> produse;
    QList<LotStoc> loturi;
};

}  // namespace modStoc

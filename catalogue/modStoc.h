#pragma once
#include <QList>
#include <QString>
#include "catalogue/modProduse.h"
#include "core/eroare.h"

// Stock lots per warehouse (table stoc): lookups, the sufficiency check, a document's stock lines,
// allocation oldest lot first, and the movements that take lots out or give them back. Nothing here
// opens a transaction or traps an error: every statement runs inside the caller's transaction and a
// failure (a database error, or EroareStoc) rises to the caller, which rolls back.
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
QList<GestiuneFurnizor> getGestiuniFurnizor(int idFurnizor);
GestiuneFurnizor getGestiuneFactura(int idFactura);  // id 0 and no name when the document has none
bool esteGestiuneCuTVA(int idGestiune);              // warehouse kind 2
double getCantitateStoc(const LinieStoc& linie, int idGestiune);
double getPretAchizitieMinim(const LinieStoc& linie, int idGestiune);
int getNumarPreturiStoc(const LinieStoc& linie, int idGestiune);
bool existaLot(int idProdus, int idGestiune, double pretAchizitie, double pretStoc, int zecimale = 6);
int getIdLot(int idProdus, int idGestiune, double pretAchizitie, double pretStoc, bool crescator,
             int zecimale = 6);  // -1 none
// The name of the first line's product whose quantity exceeds its warehouse's stock ("" when all fit);
// `disponibil` is that stock.
QString verificaStocInsuficient(const QList<LinieStoc>& linii, double& disponibil);
// ids from position 1, as the document list passes them; missing documents are skipped.
bool suntGestiuniDiferite(const QList<int>& iduri, int numar);

// Lines and lots.
void grupeazaProduse(QList<LinieStoc>& linii);
int cautaProdusInLinii(const LinieStoc& linie, const QList<LinieStoc>& linii);
QList<LinieStoc> getLiniiStocFactura(int idFactura);
QList<LotStoc> getLoturiFactura(int idFactura);
QList<LinieStoc> transformaLoturiInLinii(const QList<LotStoc>& loturi, int idGestiune);
void concateneazaLoturi(const QList<LotStoc>& sursa, QList<LotStoc>& destinatie);
// The lots of the line's product in its warehouse; prices above 0 filter one price pair; one default
// lot when there is none.
QList<LotStoc> getLoturiProdus(const LinieStoc& linie, bool crescator, double pretAchizitie, double pretStoc,
                               bool dupaData);
QList<LotStoc> getLoturiProdusDinLista(const QList<LotStoc>& loturi, const LinieStoc& linie);
LotStoc getLotImplicit(int idProdus, int idGestiune);
bool getPretIntrareNir(int idProdus, int idGestiune, LotStoc& lot);
bool getPretIntrareStocInitial(int idProdus, int idGestiune, LotStoc& lot);

// Allocation: appends to `loturi` the lots covering every line whose product is not chosen explicitly.
// Throws EroareStoc when a line asks more than its warehouse's lots hold.
void alocaLoturi(const QList<LinieStoc>& linii, QList<LotStoc>& loturi);
// Takes `cantitate` from `disponibile` in their order and appends what goes out of each lot to `loturi`;
// throws EroareStoc when the lots hold less.
void iaDinLoturi(const QList<LotStoc>& disponibile, double cantitate, QList<LotStoc>& loturi);
bool necesitaAlegereExplicita(const LinieStoc& linie);
void alocaLoturiExplicit(const LinieStoc& linie, double pretAchizitie, double pretStoc, QList<LotStoc>& loturi);
// Fills produseDeAles with the lines whose product has more than one stock price in its warehouse.
void cautaProdusePreturiMultiple(const QList<LinieStoc>& linii);

// Movements.
void aplicaMiscareStoc(QList<LotStoc>& loturi, int idGestiune, bool scade);
void scadeStocDupaPret(LotStoc& lot, int idGestiune);  // throws EroareStoc when the pair holds less
void reintroduceLot(LotStoc& lot, int idGestiune);
void reintroduceInStoc(QList<LotStoc>& loturi, const QList<LinieStoc>& linii, int idGestiune);

// The lists the registration and the lot picker share. produseDeAles and loturiAlese belong to one
// registration: they are emptied when its InregistrareStoc begins and ends, and produseDeAles is
// consulted by allocations only while one is open.
QList<LinieStoc>& produseDeAles();
QList<LotStoc>& loturiAlese();
QList<LotStoc>& loturiDocumentInitial();

class InregistrareStoc {
public:
    InregistrareStoc();
    ~InregistrareStoc();
    InregistrareStoc(const InregistrareStoc&) = delete;
    InregistrareStoc& operator=(const InregistrareStoc&) = delete;
    static bool deschisa();
};

}  // namespace modStoc

#pragma once
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QVariant>
#include "core/bazadate.h"

// The schedule of a recurring template: the rule of the next issue date and the four tables that hang
// off a template (facturiperiodice, planificariperiodice, suspendariperiodice, facturiperiodiceemise).
// Widget-free and below the registration, which stores a template's schedule in its own transaction.
namespace modFacturiPeriodice {

// The schedule of the template being composed: what the schedule dialog edits and the registration stores.
struct Planificare {
    QList<int> luni;  // 1 to 12, or the single 0: every month
    QList<int> zile;  // 1 to 31, or the single 0: every day
    QDate dataInitiala;
    QDate dataFinala = QDate(2099, 1, 1);  // a date in 2099: no end
    // the start date as stored when a template was loaded: while it is unchanged, a re-registration
    // keeps each surviving row's pending date, so nothing issued is issued again
    QDate dataInitialaStocata;
    int zileScadenta = 0;
    int idMonedaEmitere = 1;
    bool definita = false;  // the editor filled it (a template registered from elsewhere keeps its rows)

    bool areLuniSiZile() const { return !luni.isEmpty() && !zile.isEmpty(); }
};

// The first issue date on or after `data` (inclusiv) or the one after an issue made for `data`.
QDate calculeazaDataUrmatoare(const QDate& data, int zi, int luna, bool inclusiv);
// The date of y/m/d when its day is `ziDorita`, else the last day of the month before m.
QDate ajusteazaSfarsitLuna(int an, int luna, int zi, int ziDorita);

// Writes the schedule rows and the facturiperiodice row of template `idFactura` (in the caller's
// transaction when one is open); `pendinte` are rows of the template it replaces (luna, zi, dataurm),
// whose dates are kept for the same (month, day) while the start date is unchanged. Returns the new
// facturiperiodice.id.
struct RandPlanificare {
    int luna = 0, zi = 0;
    QDate dataUrm;
};
int salveazaPlanificare(QSqlDatabase db, int idFactura, const Planificare& p, int tipFactura,
                        const QList<RandPlanificare>& pendinte = {});
// The stored schedule of a template; an empty one (start today) when it has none.
Planificare incarcaPlanificare(int idFactura, QSqlDatabase db = bd::conexiune());

// What hangs off a template, read before it is replaced under a new id and written again after.
struct Memorat {
    bool are = false;  // it had its facturiperiodice row
    int id = 0;
    QVariantList rand;  // zilescadenta, datainitiala, datafinala, idmonedaemitere, tipfactura
    QList<RandPlanificare> planificari;
    QList<QVariantList> suspendari;  // datainit, datafinala, explicatie
    QList<QVariant> emise;           // issued documents' ids
};
Memorat memoreaza(QSqlDatabase db, int idFactura);
// Writes it again for `idNou`: with `noua`, the schedule is that one (pending dates kept as above),
// otherwise the rows are copied as they were.
void restaureaza(QSqlDatabase db, const Memorat& m, int idNou, const Planificare* noua, int tipFactura);

bool esteInPerioadaEmitere(int idFacturaPeriodica, const QDate& data, QSqlDatabase db = bd::conexiune());
bool esteSuspendata(int idFactura, const QDate& data, QSqlDatabase db = bd::conexiune());

int getZileScadentaSablon(int idFactura, QSqlDatabase db = bd::conexiune());   // 0 none
int getMonedaEmitereSablon(int idFactura, QSqlDatabase db = bd::conexiune());  // 1 none
int getIdFacturaPeriodica(int idFactura, QSqlDatabase db = bd::conexiune());   // -1 none
int getTipFacturaPeriodica(int idFactura, QSqlDatabase db = bd::conexiune());  // -1 none

}  // namespace modFacturiPeriodice

#pragma once
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include "core/bazadate.h"

// Late-payment penalty invoices, issued once at each start for the working firm: per client and
// currency, one invoice charging each overdue invoice's daily percentage on its full total.
namespace modPenalizari {

struct LiniePenalizare {
    int numar = 0;  // the overdue invoice's number and series
    QDate data;
    double suma = 0;  // unrounded
    double procent = 0;
    QString serie;
};

// The run for firm `idFurnizor` (0: none, nothing is issued); answers the report text, one line per
// invoice issued or refused (past what the registration takes: the others go on, the next run tries it again).
// Each invoice is one transaction that first claims its firm, client, currency and day.
QString emiteFacturiPenalizare(int idFurnizor, QSqlDatabase db = bd::conexiune());

bool esteFacturaPenalizare(int idFactura, QSqlDatabase db = bd::conexiune());
// The client's latest penalty invoice of the firm; 1 January 1900 when none.
QDate getDataUltimeiPenalizari(int idFurnizor, int idClient, QSqlDatabase db = bd::conexiune());
double calculeazaPenalizare(int zile, double procent, double total);
double getTotalPenalizari(const QList<LiniePenalizare>& linii);
// The line text: "Majorari de intarziere pentru factura nr. N / dd/MM/yyyy, in cota de P% / zi intarziere",
// the percentage in the user's regional decimal form.
QString textLinie(const LiniePenalizare& l);

// Writes one penalty invoice; 0 when the claim for the day was taken by another workstation; -1, nothing written,
// when its amounts pass what the registration takes (`refuz`: why, naming the invoices it charges).
int inregistreazaFacturaPenalizare(int idFurnizor, int idClient, int idDelegat, int idMoneda,
                                   const QList<LiniePenalizare>& linii, QSqlDatabase db = bd::conexiune(),
                                   QString* refuz = nullptr);

}  // namespace modPenalizari

#pragma once
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include "core/bazadate.h"
#include "documents/planificare.h"

// The issue of due recurring templates: the start-up test, the due list and the run, one document per
// due date, each in its own transaction that first claims its schedule row.
namespace modFacturiPeriodice {

// True when a template not suspended today has a schedule row due today or earlier.
bool existaFacturiPeriodiceDeEmis(QSqlDatabase db = bd::conexiune());

// The due templates (at most 1000, each once), with whether issuing it now would exceed a stock.
struct SablonDeEmis {
    int idFactura = 0;
    bool stocDepasit = false;
};
inline constexpr int maxSabloaneDeEmis = 1000;
QList<SablonDeEmis> getSabloaneDeEmis(QSqlDatabase db = bd::conexiune());
bool verificaSablonDeEmis(bool& stocDepasit, int idFacturaPeriodica, int idFactura, const QDate& dataUrm,
                          int tipFactura, QSqlDatabase db = bd::conexiune());

// The due window's rows: one per due template, in the due list's order, and a template's lines.
struct RandSablon {
    int idFactura = 0;
    QString furnizor, client, moneda;
    double suma = 0;  // the template's value without VAT
    bool stocDepasit = false;
    bool proforma = false;
};
QList<RandSablon> randuriSabloane(const QList<SablonDeEmis>& deEmis, QSqlDatabase db = bd::conexiune());
struct LinieSablon {
    int nrCrt = 0;
    QString produs, um;
    double cotaTva = 0, cantitate = 0, pret = 0, valoare = 0;
};
QList<LinieSablon> continutSablon(int idFactura, QSqlDatabase db = bd::conexiune());

// One due row: issued, skipped (suspended or outside the period: the row moves on), failed (the row
// stays due; the template's catch-up ends) or taken by another workstation (ends quietly).
struct Emitere {
    enum Stare { Emisa, Sarita, Esuata, Preluata } stare = Esuata;
    int numar = -1;
    int idFactura = 0;  // the issued document
    QString mesaj;      // why it failed, as shown
};
Emitere emiteFacturaPeriodica(int idFacturaPeriodica, int idFactura, const QDate& dataUrm, int luna, int zi,
                              int tipFactura, QSqlDatabase db = bd::conexiune());

// Mails an issued invoice with the template's mail template (the window's single call to the report engine).
// True when the invoice was handed to the mail.
using TrimiteMail = std::function<bool(int idFactura, int idFurnizor, int idModelEmail)>;
struct Rulare {
    QString rezumat;  // one line per issued document
    int emise = 0;
    bool trimisMail = false;
    QStringList faraMail;  // the issued documents a mail was asked for but not sent, and why
    QStringList neemise;   // the templates left for the next issue: their rows held too long by another transaction
};
// Issues everything due of the chosen templates, in their order. The caller shows the summary unless
// a mail went (`arataRezumat`); what was not mailed as asked is always shown.
Rulare emiteFacturiPeriodice(const QList<int>& idSabloane, bool cuMail, const TrimiteMail& mail = {},
                             QSqlDatabase db = bd::conexiune());

void arataRezumat(const Rulare& r);

// The exchange-rate note put after an issued line's name (" (P CUR | 1 CUR = r CUR2)"), "" when the
// template's and the issue currency agree.
QString notaCurs(double pret, int idMonedaSablon, int idMonedaEmitere, QSqlDatabase db = bd::conexiune());

}  // namespace modFacturiPeriodice

#pragma once
#include <QString>
#include <QVariantList>

// The report requests of the document list and of the find window, and the one place that hands them
// to the report facade (ui/rapoarte.h).
namespace cererirapoarte {

struct Cerere {
    int mod = 1;  // 1 preview, 0 print
    QString raport;
    QVariantList parametri;
};

// The kind filter of a document's printout: one of the three fixed texts.
QString filtruTip(int tip);
// The printout of a stored document of the working firm: "factura" for a document bearing VAT that is
// not a delivery note, else "facturaN"; a blank numbered document asks for invoice model 4.
// filtru: the kind filter (filtruTip, or the find window's family).
Cerere cerereDocument(int mod, int idFactura, int tip, const QString& filtru);
Cerere cererePlic(int idFactura);  // one C7 envelope, printed

// Sends the request; errors of the report rise.
void trimite(const Cerere& c);

}  // namespace cererirapoarte

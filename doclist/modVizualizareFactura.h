#pragma once
#include <QString>

// Finding one document of the working firm by series, number and year within a numbering family.
namespace modVizualizareFactura {

// The family of a series kind (1 invoices proper, 3 proformas, 5 delivery notes) as the report's fixed
// kind filter; the invoices' for any other kind.
QString filtruFamilie(int tipSerie);
// The document of that family, series, number and year of the firm; 0 when there is none.
int gasesteDocument(const QString& serie, qint64 numar, int an, int idFurnizor, int tipSerie);

}  // namespace modVizualizareFactura

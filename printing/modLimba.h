#pragma once
#include <QString>
#include "printing/motorraport.h"

// Documents in a second language: the captions of the invoice and receipt layouts rewritten from the
// seeded translations (traduceri). Language 1 English, 2 French; 0 Romanian changes nothing.
namespace modGeneral {
// The stored translation of a Romanian key; empty for language 0 or less (nothing read) and when
// there is no row.
QString traduce(const QString& nume, int nrlimba);
}  // namespace modGeneral

namespace modLimba {

// The invoice layouts by name ("rpt_facturaM1" .. "rpt_facturaNM5", the ".dat"/".dat_2" ending
// dropped); empty for a name that is none of them.
QString layoutFactura(const QString& numeSubraport);
// The section of a group of rewritten objects ("cota", "cap", ...) in an invoice layout, "-" when the
// layout has none; empty for an unknown group or layout. The groups, in no order.
QString sectiuneFactura(const QString& grup, const QString& layout);
QStringList grupuriSectiuni();

// Rewrites the captions of one invoice layout (idDocument: the facturi row printed) and of one
// receipt layout (numeSubraport empty for the one-receipt page). A layout that lacks a named object
// stops the rewrite with the error.
void convertLanguageFactura(tiparire::Raport& r, int limba, qint64 idDocument, const QString& numeSubraport);
void convertLanguageChitanta(tiparire::Raport& r, int limba, const QString& numeSubraport);

}  // namespace modLimba

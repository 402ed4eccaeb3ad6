#pragma once
#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include "printing/motorraport.h"

// What every runner applies to a report before it is shown, printed or exported.
namespace modRapoarte {

// Which modes a report honours: invoices print, export and mail; receipts, envelopes and offers
// print; statements are always previewed.
enum class Fel { Factura, Chitanta, Situatie, Plic, Oferta };

// The printer reports go to: the one the options chose, else the setting ImprimantaNume, else the
// system's default (empty).
int modelMailDocument(int idDocument);  // the mail template a document was stored with; 0 none
QString imprimantaCurenta();
void seteazaImprimantaCurenta(const QString& nume);

// Margins from the settings (twips; an absent or wrong value gives 567) and the current printer;
// the paper orientation stays as the template has it.
void seteazaTiparireRaport(tiparire::Raport& r);

// Resolves a runner's literal ("rpt/rpt_facturaM4.dat") in the program folder and opens it,
// pointed at the program's database.
tiparire::Raport deschideSablon(const QString& literal);

// Fills the fields a runner names: walks the template's fields in order and sets those whose name
// matches exactly; with stergeIntai every field is cleared first. A name the template does not declare is
// refused (Eroare naming the template and the field) before any field is set.
void completeazaCampuri(tiparire::Raport& r, const QList<QPair<QString, QVariant>>& valori, bool stergeIntai);

// The batch PDF file of a document: folder, the title, "-", the series, " - Nr ", the number, ".pdf".
// A name already taken gets the document's year, then a counter: nothing is overwritten.
QString numeFisierLot(const QString& folder, const QString& titlu, const QString& serie, const QString& numar, int an);

// Amounts in Romanian words, ASCII without diacritics. One word of a digit 0 to 9 (anything else:
// empty), each ending with a blank.
QString getSute(int cifra);
QString getZeci(int cifra);
QString getUnitati(int cifra, bool masculin);
// The words of a whole number of at most 12 digits ("zero" when it has no nonzero digit); a longer
// text, or one holding anything but digits, gives no words. cuSpatii false runs the words together.
QString getNumarInLitere(const QString& numar, bool cuSpatii);
// The amount text ("1250.50", as formateazaNumar writes it) in words with its currency: an empty
// currency and "RON" are "lei" and "bani", any other keeps its name with "centi". A leading "-" is
// written "minus " before the words of the absolute value.
QString getSumaInLitere(const QString& suma, bool cuSpatii, const QString& moneda);

}  // namespace modRapoarte

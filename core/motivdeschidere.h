#pragma once
#include <QString>

// Why the engine did not open a database, in the operator's words: the engine's own text (English, from its message
// file and the system's) is for the error log only.
namespace modBazaDate {

// The reason for the engine's refusal `textMotor` to open the database file `cale` (its path as the engine got it,
// on the server for a server's database), as a phrase that follows "nu a putut fi deschisa: ".
QString motivDeschidere(const QString& textMotor, const QString& cale);

}  // namespace modBazaDate

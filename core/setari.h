#pragma once
#include <QString>

// The settings store: stands for the machine-wide key HKLM\Software\Kestrow\Tarvelo.
// One INI file, "Tarvelo.ini" in the program folder; the subkeys ImportProduse and ImportClienti are
// its groups. Names are case-insensitive; values of any length read back whole; the file is readable
// only by its owner. A failed write is logged, shown and returned as false.
namespace setari {
inline const QString cheieProgram = QStringLiteral("HKLM\\Software\\Kestrow\\Tarvelo");
QString fisier();
bool exista();
// Reads without reporting; "" for a missing value, group or file, or a path naming no key.
QString citeste(const QString& nume, const QString& cale = {});
// Whether the file holds the value, an empty one included.
bool areCheie(const QString& nume, const QString& cale = {});
// Writes without the operator's message (the caller reports); false when nothing was written.
bool scrie(const QString& nume, const QString& valoare, const QString& cale = {}, QString* eroare = nullptr);
// How long after its last change the file is kept in memory between reads (2000 ms); tests shorten it.
void seteazaAsezare(int ms);
}  // namespace setari

namespace modGeneral {
QString citesteSetare(const QString& nume, const QString& cale = {});
bool scrieSetare(const QString& nume, const QString& valoare, const QString& cale = {});
}  // namespace modGeneral

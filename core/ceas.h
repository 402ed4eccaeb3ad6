#pragma once
#include <QDate>
#include <QDateTime>

// The one clock for "now" and "today"; tests may set it.
namespace ceas {
QDateTime acum();
QDate azi();
void seteaza(const QDateTime& moment);  // fixes the clock at this moment
void avanseaza(qint64 secunde);         // moves a fixed clock on
void reseteaza();                       // back to the system clock
bool esteFixat();
}  // namespace ceas

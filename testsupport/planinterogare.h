#pragma once
#include <QSqlDatabase>
#include <QString>
#include "core/bazadate.h"

// The plan the engine chooses for `sql`, prepared on the connection's attachment through the client library
// (the driver shows none): "PLAN ..." as the engine writes it, or with `detaliat` its explained form, which
// also tells how much of an index's key a search matches ("Range Scan (full match)", "(partial match: 1/2)").
// Empty when the text cannot be prepared.
QString planInterogare(const QString& sql, bool detaliat = false, QSqlDatabase db = bd::conexiune());

// What the engine counted for the connection's attachment so far: the rows it read (by index and by scan, from
// mon$record_stats) and the pages it fetched. A cost judged by the work done, whatever the machine's speed.
qint64 randuriCitite(QSqlDatabase db = bd::conexiune());
qint64 paginiCitite(QSqlDatabase db = bd::conexiune());

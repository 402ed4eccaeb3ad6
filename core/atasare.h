#pragma once
#include <ibase.h>
#include <QSqlDatabase>

namespace bd {
// The attachment's handle the QIBASE driver holds, for the client library's own calls; 0 when it gives none.
isc_db_handle handleAtasare(const QSqlDatabase& db);
// The engine's words for a failure the client library reported in `st`.
QString textStareNativa(const ISC_STATUS* st);
}  // namespace bd

#include "testsupport/planinterogare.h"
#include <ibase.h>
#include <QByteArray>
#include <QSqlDriver>
#include <QVariant>
#include <cstring>
#include <vector>

QString planInterogare(const QString& sql, bool detaliat, QSqlDatabase db) {
    if (!db.isOpen() || !db.driver() || db.driverName() != QLatin1String("QIBASE")) return {};
    const QVariant h = db.driver()->handle();
    if (!h.isValid() || !h.constData() || h.metaType().sizeOf() != int(sizeof(isc_db_handle))) return {};
    isc_db_handle atasare = 0;
    std::memcpy(&atasare, h.constData(), sizeof atasare);
    ISC_STATUS_ARRAY st{};
    isc_tr_handle tr = 0;
    static const char tpb[] = {isc_tpb_version3, isc_tpb_read, isc_tpb_concurrency, isc_tpb_wait};
    if (isc_start_transaction(st, &tr, 1, &atasare, short(sizeof tpb), tpb)) return {};
    QString plan;
    isc_stmt_handle stmt = 0;
    if (!isc_dsql_allocate_statement(st, &atasare, &stmt)) {
        const QByteArray text = sql.toUtf8();
        if (!isc_dsql_prepare(st, &tr, &stmt, 0, text.constData(), SQL_DIALECT_V6, nullptr)) {
            char cerere = detaliat ? isc_info_sql_explain_plan : isc_info_sql_get_plan;
            std::vector<char> raspuns(32000);
            if (!isc_dsql_sql_info(st, &stmt, 1, &cerere, short(raspuns.size()), raspuns.data()) &&
                raspuns[0] == cerere) {
                const int n = int(isc_vax_integer(raspuns.data() + 1, 2));
                plan = QString::fromUtf8(raspuns.data() + 3, n).trimmed();
            }
        }
        isc_dsql_free_statement(st, &stmt, DSQL_drop);
    }
    if (isc_commit_transaction(st, &tr)) isc_rollback_transaction(st, &tr);
    return plan;
}

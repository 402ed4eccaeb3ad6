/*
 * Goes past the Qt driver to the Firebird client library, using the raw attachment handle behind a
 * connection, to learn how a statement would run and how much work was done. A plan comes from
 * preparing the text without executing it, in a short read transaction closed before returning.
 * Rows come from a monitoring query and pages from a database info call; both are running totals,
 * so a cost is the difference between two readings.
 */
#include "testsupport/planinterogare.h"
#include <QByteArray>
#include <vector>
#include "core/atasare.h"

QString planInterogare(const QString& sql, bool detaliat, QSqlDatabase db) {
    isc_db_handle atasare = bd::handleAtasare(db);
    if (!atasare) return {};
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
            // The reply holds the item's byte, a two-byte little-endian length, then the text: for
            // a 300-byte plan, bytes 1 and 2 give 300 and the characters start at 3. The buffer's
            // 32000 still fits the signed short.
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

qint64 randuriCitite(QSqlDatabase db) {
    // Firebird freezes the monitoring tables at their first read in a transaction, so a second
    // reading needs a new one.
    return bd::scalar(db,
                      QStringLiteral("select r.mon$record_idx_reads + r.mon$record_seq_reads from mon$attachments a "
                                     "join mon$record_stats r on r.mon$stat_id = a.mon$stat_id where "
                                     "a.mon$attachment_id = current_connection"))
        .toLongLong();
}

qint64 paginiCitite(QSqlDatabase db) {
    isc_db_handle atasare = bd::handleAtasare(db);
    if (!atasare) return -1;
    static const char cerere[] = {isc_info_fetches, isc_info_end};
    char raspuns[64] = {};
    ISC_STATUS_ARRAY st{};
    if (isc_database_info(st, &atasare, sizeof cerere, cerere, sizeof raspuns, raspuns) ||
        raspuns[0] != isc_info_fetches)
        return -1;
    const short n = short(isc_vax_integer(raspuns + 1, 2));
    return isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(raspuns + 3), n);
}

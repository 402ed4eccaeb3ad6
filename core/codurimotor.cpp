#include "core/codurimotor.h"
#include <ibase.h>
#include <QHash>
#include <QMutex>

namespace codurimotor {

// Made by the client library from the code itself (the QIBASE driver keeps a failure's SQL code and text, not its
// status vector), its arguments marked and then left open.
const QRegularExpression& tipar(long cod, bool numar) {
    static QMutex m;
    static QHash<QPair<long, bool>, QRegularExpression> tipare;
    const QMutexLocker l(&m);
    if (const auto it = tipare.constFind({cod, numar}); it != tipare.constEnd()) return *it;
    static const char a1[] = "QQARG1QQ", a2[] = "QQARG2QQ";
    const ISC_STATUS st[] = {
        isc_arg_gds,    static_cast<ISC_STATUS>(cod),     isc_arg_string, reinterpret_cast<ISC_STATUS>(a1),
        isc_arg_string, reinterpret_cast<ISC_STATUS>(a2), isc_arg_end};
    const ISC_STATUS* p = st;
    char buf[512];
    QString t = fb_interpret(buf, sizeof buf, &p) > 0 ? QRegularExpression::escape(QString::fromUtf8(buf)) : QString();
    t.replace(QLatin1String(a1), numar ? QStringLiteral("(\\d+)") : QStringLiteral("(.*?)"));
    t.replace(QLatin1String(a2), QStringLiteral("(.*?)"));
    return *tipare.insert({cod, numar}, QRegularExpression(t.isEmpty() ? QStringLiteral("(?!)") : t,
                                                           QRegularExpression::CaseInsensitiveOption));
}

bool areCod(const QString& text, std::initializer_list<long> coduri) {
    for (const long c : coduri)
        if (tipar(c).match(text).hasMatch()) return true;
    return false;
}

}  // namespace codurimotor

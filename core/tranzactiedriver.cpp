#include "core/tranzactiedriver.h"
#include <QtSql/private/qsqldriver_p.h>
#include <QHash>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include "core/atasare.h"
#include "core/jurnal.h"

namespace bd::tranzactiedriver {

namespace {

// The private part of the QIBASE driver as the plugin of Qt 6.4 lays it out (QIBaseDriverPrivate, which adds to
// QSqlDriverPrivate the attachment's handle and then the transaction the driver's statements, commit and rollback
// use, 0 for none). Only these two fields are read, and `trans` written, after `ibase` was found to hold the
// attachment's handle and a transaction begun into `trans` was found to be the one the driver's statements run in.
struct PrivatDriver : QSqlDriverPrivate {
    isc_db_handle ibase;
    isc_tr_handle trans;
};

PrivatDriver* privat(const QSqlDatabase& db) {
    QSqlDriver* d = db.driver();
    if (!d || db.driverName() != QLatin1String("QIBASE")) return nullptr;
    return static_cast<PrivatDriver*>(static_cast<QSqlDriverPrivate*>(QObjectPrivate::get(d)));
}

// The attachments found fit, by connection; once one was not, none is used again in this run.
struct Verificari {
    QMutex m;
    QHash<QString, isc_db_handle> bune;
    bool refuzata = false;
};
Verificari& verificari() {
    static Verificari v;
    return v;
}

void refuza(const QString& motiv) {
    Verificari& v = verificari();
    {
        const QMutexLocker l(&v.m);
        if (v.refuzata) return;
        v.refuzata = true;
    }
    modErrorHandling::scrieEroare(
        QStringLiteral("0"), motiv, QStringLiteral("tranzactiedriver"),
        QStringLiteral("scrierile asteapta fara limita in motor pe randurile tinute de altii"));
}

bool porneste(PrivatDriver& p, isc_db_handle atasare, int secunde) {
    const char tpb[] = {isc_tpb_version3,
                        isc_tpb_write,
                        isc_tpb_concurrency,
                        isc_tpb_wait,
                        isc_tpb_lock_timeout,
                        1,
                        char(std::clamp(secunde, 1, 120))};
    ISC_STATUS_ARRAY st{};
    if (!isc_start_transaction(st, &p.trans, 1, &atasare, short(sizeof tpb), tpb)) return true;
    p.trans = 0;
    return false;
}

qint64 idTranzactie(isc_tr_handle tr) {
    static const char cerere[] = {isc_info_tra_id, isc_info_end};
    char raspuns[32];
    ISC_STATUS_ARRAY st{};
    if (isc_transaction_info(st, &tr, sizeof cerere, cerere, sizeof raspuns, raspuns) || raspuns[0] != isc_info_tra_id)
        return 0;
    const short lungime = short(isc_vax_integer(raspuns + 1, 2));
    if (lungime <= 0 || lungime > 8) return 0;
    return isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(raspuns + 3), lungime);
}

}  // namespace

bool disponibila(QSqlDatabase db) {
    const isc_db_handle h = handleAtasare(db);
    PrivatDriver* p = privat(db);
    if (!h || !p) return false;
    Verificari& v = verificari();
    {
        const QMutexLocker l(&v.m);
        if (v.refuzata) return false;
        if (v.bune.value(db.connectionName()) == h) return p->trans == 0;
    }
    if (p->ibase != h) {
        refuza(QStringLiteral("driverul QIBASE nu tine atasarea unde o cauta programul"));
        return false;
    }
    if (p->trans) return false;  // a transaction of the driver is open: not to be checked now
    if (!porneste(*p, h, 1)) return false;
    // the driver's statements run in the transaction found in its place: the engine says which one they are in
    qint64 vazuta = 0;
    {
        QSqlQuery q(db);
        if (q.exec(QStringLiteral("select current_transaction from rdb$database")) && q.next())
            vazuta = q.value(0).toLongLong();
    }
    const qint64 pornita = idTranzactie(p->trans);
    ISC_STATUS_ARRAY st{};
    if (isc_rollback_transaction(st, &p->trans)) p->trans = 0;
    // a question the link or the engine did not answer tells nothing of the driver: asked again at the next use
    if (vazuta <= 0 || pornita <= 0) return false;
    if (vazuta != pornita) {
        refuza(QStringLiteral("instructiunile driverului QIBASE nu ruleaza in tranzactia pornita in locul ei"));
        return false;
    }
    const QMutexLocker l(&v.m);
    v.bune.insert(db.connectionName(), h);
    return true;
}

bool incepe(QSqlDatabase db, int secunde) {
    if (!disponibila(db)) return false;
    PrivatDriver* p = privat(db);
    return porneste(*p, p->ibase, secunde);
}

bool comite(QSqlDatabase db, ISC_STATUS* st) {
    PrivatDriver* p = privat(db);
    if (!p || !p->trans) {
        // ended behind the guard's back (rolled back through the driver): nothing of it is stored, never a success
        st[0] = isc_arg_gds;
        st[1] = isc_bad_trans_handle;
        st[2] = isc_arg_end;
        return false;
    }
    if (!isc_commit_transaction(st, &p->trans)) return true;
    // a failed commit leaves the transaction open: it goes now (with the link gone, it goes with the attachment)
    ISC_STATUS_ARRAY x{};
    if (isc_rollback_transaction(x, &p->trans)) p->trans = 0;
    return false;
}

}  // namespace bd::tranzactiedriver

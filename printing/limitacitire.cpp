#include "printing/limitacitire.h"
#include <ibase.h>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>
#include "core/atasare.h"
#include "core/eroare.h"
#include "core/tabelsetari.h"

namespace {

static_assert(sizeof(isc_db_handle) <= sizeof(quintptr));

// The connection's Firebird handle kept as a number, 0 when the driver gives none.
quintptr handleConexiune(const QSqlDatabase& db) {
    const isc_db_handle h = bd::handleAtasare(db);
    quintptr n = 0;
    std::memcpy(&n, &h, sizeof h);
    return n;
}

void anuleaza(quintptr n, ISC_USHORT optiune) {
    if (!n) return;
    isc_db_handle h{};
    std::memcpy(&h, &n, sizeof(isc_db_handle));
    ISC_STATUS_ARRAY st{};
    fb_cancel_operation(st, &h, optiune);
}

// The limits in force, by connection: the reader names the limit that stopped it.
std::mutex& mutexActive() {
    static std::mutex m;
    return m;
}
QHash<QString, const LimitaCitire*>& active() {
    static QHash<QString, const LimitaCitire*> h;
    return h;
}

}  // namespace

// The process's one watcher thread, started with the first limit: it sleeps until the earliest limit's
// time, cancels the statements of the limits past their time, and sleeps again. A drawing only adds and
// takes off its limit under the lock (a thread started and joined per drawing cost milliseconds of waiting
// for another core). Never destroyed: its thread, detached, may still wait on it at exit.
struct Vegheator {
    using Ceas = std::chrono::steady_clock;

    std::mutex m;
    std::condition_variable cv;
    std::vector<LimitaCitire*> limite;
    bool pornit = false;
    Ceas::time_point trezire = Ceas::time_point::max();  // when the thread wakes next

    static Vegheator& instanta() {
        static auto* v = new Vegheator;
        return *v;
    }

    void adauga(LimitaCitire* x) {
        std::lock_guard l(m);
        limite.push_back(x);
        if (!pornit) {
            std::thread([this] { vegheaza(); }).detach();
            pornit = true;
        }
        // a thread asleep until a later time is woken to take the new one in
        if (x->termen_ < trezire) cv.notify_one();
    }

    // false when it was not on the list (no limit, or taken off already)
    bool scoate(LimitaCitire* x) {
        std::lock_guard l(m);
        if (x->oprita_) return false;
        std::erase(limite, x);
        x->oprita_ = true;
        return true;
    }

    void vegheaza() {
        std::unique_lock l(m);
        for (;;) {
            const auto acum = Ceas::now();
            trezire = Ceas::time_point::max();
            for (LimitaCitire* x : limite) {
                if (x->termen_ <= acum) {
                    x->depasita_ = true;
                    anuleaza(x->handle_, fb_cancel_raise);
                    // a statement between two fetches is not running: cancel again until the reader stops
                    x->termen_ = acum + std::chrono::milliseconds(200);
                }
                trezire = std::min(trezire, x->termen_);
            }
            if (trezire == Ceas::time_point::max())
                cv.wait(l);
            else
                cv.wait_until(l, trezire);
        }
    }
};

LimitaCitire::LimitaCitire(QSqlDatabase db, double secunde)
    : db_(db), handle_(secunde > 0 ? handleConexiune(db) : 0), secunde_(secunde) {
    if (secunde_ <= 0 || !handle_) {
        oprita_ = true;
        return;
    }
    {
        std::lock_guard l(mutexActive());
        active().insert(db_.connectionName(), this);
    }
    // a year at most: a larger time would overflow the clock
    termen_ = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                     std::chrono::duration<double>(std::min(secunde_, 3.0e7)));
    Vegheator::instanta().adauga(this);
}

LimitaCitire::~LimitaCitire() { opreste(); }

void LimitaCitire::opreste() {
    // once off the watcher's list nothing cancels for this limit any more
    if (!Vegheator::instanta().scoate(this)) return;
    {
        std::lock_guard l(mutexActive());
        if (active().value(db_.connectionName()) == this) active().remove(db_.connectionName());
    }
    if (depasita()) {
        // disabling drops a pending cancellation; enabling restores the default
        const quintptr h = handle_;
        anuleaza(h, fb_cancel_disable);
        anuleaza(h, fb_cancel_enable);
    }
}

bool LimitaCitire::depasita() const {
    std::lock_guard l(Vegheator::instanta().m);
    return depasita_;
}

double LimitaCitire::secundeDinSetari() {
    const double s = tabelsetari::RaportLimitaCitire.numar();
    return std::isfinite(s) ? s : tabelsetari::RaportLimitaCitire.implicit;
}

QString LimitaCitire::mesaj(double secunde) {
    return QStringLiteral(
               "Citirea datelor raportului a depasit %1 secunde si a fost oprita. Restrangeti criteriile "
               "raportului sau mariti limita (RaportLimitaCitire).")
        .arg(secunde);
}

void LimitaCitire::arunca(const QSqlDatabase& db, std::exception_ptr e) {
    double secunde = 0;
    bool depasita = false;
    {
        std::lock_guard l(mutexActive());
        if (const LimitaCitire* x = active().value(db.connectionName())) {
            depasita = x->depasita();
            secunde = x->secunde_;
        }
    }
    if (depasita) throw Eroare(eroare::FaraNumar, mesaj(secunde));
    std::rethrow_exception(e);
}

void LimitaCitire::verifica(const QSqlDatabase& db) {
    double secunde = 0;
    {
        std::lock_guard l(mutexActive());
        const LimitaCitire* x = active().value(db.connectionName());
        if (!x || !x->depasita()) return;
        secunde = x->secunde_;
    }
    throw Eroare(eroare::FaraNumar, mesaj(secunde));
}

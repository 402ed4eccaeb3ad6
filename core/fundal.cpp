#include "core/fundal.h"
#include <ibase.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMutex>
#include <QPointer>
#include <QSqlDriver>
#include <QSqlError>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <cstring>
#include "core/bazadate.h"
#include "core/eroare.h"

namespace bd {

namespace {

// The connection's parameters, read on the thread that owns it.
struct Parametri {
    QString host, baza, utilizator, parola, optiuni;
    int port = 0;
};

Parametri parametri() {
    const QSqlDatabase db = conexiune();
    return {db.hostName(), db.databaseName(), db.userName(), db.password(), db.connectOptions(), db.port()};
}

// The workers running, for the waits of the process's end and of tests.
struct Lucratori {
    QMutex m;
    QWaitCondition gata;
    int n = 0;
};
Lucratori& lucratori() {
    static Lucratori l;
    return l;
}
std::atomic<int> numarConexiune{0};

}  // namespace

struct LucruFundal::Stare {
    std::atomic<bool> renuntat{false};
    QPointer<QObject> receptor;  // read only on the receiver's thread
    bool livrat = false;         // the end was delivered (receiver's thread)
    QMutex m;                    // guards the attachment's handle against its close
    QWaitCondition eliberat;     // the worker let go of the attachment
    isc_db_handle handle = 0;
    bool repetaAnularea = false;

    // Stops the statement the worker runs: its fetch fails at once and the worker ends. The engine forgets a
    // cancel that finds no statement running, so one dropped before its statement started would run to its
    // end: the cancel is repeated, off the caller's thread, until the worker lets go of the attachment.
    void anuleaza(const std::shared_ptr<Stare>& eu) {
        renuntat = true;
        QMutexLocker l(&m);
        if (!handle || repetaAnularea) return;
        repetaAnularea = true;
        {
            QMutexLocker ll(&lucratori().m);
            ++lucratori().n;
        }
        QThread* t = QThread::create([eu] {
            {
                QMutexLocker l(&eu->m);
                while (eu->handle) {
                    ISC_STATUS_ARRAY st;
                    fb_cancel_operation(st, &eu->handle, fb_cancel_raise);
                    eu->eliberat.wait(&eu->m, QDeadlineTimer(intervalAnulare));
                }
            }
            QMutexLocker ll(&lucratori().m);
            --lucratori().n;
            lucratori().gata.wakeAll();
        });
        QObject::connect(t, &QThread::finished, t, &QObject::deleteLater);
        t->start();
    }
    static constexpr int intervalAnulare = 20;  // ms between cancels while the statement has not started
};

LucruFundal::~LucruFundal() { renunta(); }

void LucruFundal::renunta() {
    if (s_) s_->anuleaza(s_);
    s_.reset();
}

bool LucruFundal::activ() const { return s_ && !s_->livrat; }

void LucruFundal::porneste(QObject* receptor, Lucru lucru, Gata gata) {
    renunta();
    auto s = std::make_shared<Stare>();
    s->receptor = receptor;
    s_ = s;
    const Parametri p = parametri();
    {
        static const bool laSfarsit = [] {
            // the process's end waits for the workers, so none outlives the database engine
            qAddPostRoutine([] { asteaptaToate(60000); });
            return true;
        }();
        Q_UNUSED(laSfarsit);
        QMutexLocker l(&lucratori().m);
        ++lucratori().n;
    }
    // runs on the receiver's thread, unless the request was dropped or its receiver went
    auto trimite = [s](std::function<void()> f) {
        // posted to the application, which outlives every receiver; the receiver is asked for on its own thread
        QObject* tinta = QCoreApplication::instance();
        if (!tinta || s->renuntat) return;
        QMetaObject::invokeMethod(
            tinta,
            [s, f = std::move(f)] {
                if (!s->renuntat && s->receptor) f();
            },
            Qt::QueuedConnection);
    };
    QThread* t = QThread::create([s, p, trimite, lucru = std::move(lucru), gata = std::move(gata)]() mutable {
        const QString nume = QStringLiteral("fundal-%1").arg(++numarConexiune);
        std::exception_ptr eroare;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nume);
            db.setHostName(p.host);
            db.setPort(p.port);
            db.setDatabaseName(p.baza);
            db.setUserName(p.utilizator);
            db.setPassword(p.parola);
            db.setConnectOptions(p.optiuni);
            try {
                if (!s->renuntat) {
                    if (!db.open()) {
                        const QSqlError e = db.lastError();
                        throw EroareBd(e.nativeErrorCode().toLong(),
                                       (e.databaseText().isEmpty() ? e.text() : e.databaseText()).trimmed(),
                                       QStringLiteral("connect"));
                    }
                    const QVariant h = db.driver()->handle();
                    if (h.isValid() && h.constData() && h.metaType().sizeOf() == int(sizeof(isc_db_handle))) {
                        QMutexLocker l(&s->m);
                        std::memcpy(&s->handle, h.constData(), sizeof(isc_db_handle));
                    }
                    Context c{db, trimite, [s] { return s->renuntat.load(); }};
                    if (!s->renuntat) lucru(c);
                }
            } catch (...) {
                eroare = std::current_exception();
            }
            {
                QMutexLocker l(&s->m);
                s->handle = 0;
                s->eliberat.wakeAll();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(nume);
        trimite([s, eroare, gata = std::move(gata)] {
            s->livrat = true;
            gata(eroare);
        });
        QMutexLocker l(&lucratori().m);
        --lucratori().n;
        lucratori().gata.wakeAll();
    });
    QObject::connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start();
}

int LucruFundal::inCurs() {
    QMutexLocker l(&lucratori().m);
    return lucratori().n;
}

bool LucruFundal::asteaptaToate(int ms) {
    QDeadlineTimer limita(ms);
    QMutexLocker l(&lucratori().m);
    while (lucratori().n > 0)
        if (!lucratori().gata.wait(&lucratori().m, limita)) break;
    return lucratori().n == 0;
}

namespace {
// a wait this short keeps the caller's thread; past it the thread handles its events while the read goes on
constexpr int msInPlace = 40;
}  // namespace

bool executaInFundal(QObject* receptor, const std::function<void(QSqlDatabase)>& lucru) {
    static const char* const cheie = "tarveloCerereFundal";
    const qulonglong numar = receptor->property(cheie).toULongLong() + 1;
    receptor->setProperty(cheie, numar);
    struct Sfarsit {
        QMutex m;
        QWaitCondition cond;
        bool gata = false;
        std::exception_ptr eroare;
    };
    auto s = std::make_shared<Sfarsit>();
    QPointer<QObject> paza(receptor);
    QEventLoop bucla;
    LucruFundal l;
    l.porneste(
        receptor,
        [s, lucru](LucruFundal::Context& c) {
            std::exception_ptr e;
            try {
                lucru(c.db);
            } catch (...) {
                e = std::current_exception();
            }
            QMutexLocker ml(&s->m);
            s->eroare = e;
            s->gata = true;
            s->cond.wakeAll();
        },
        [&bucla](std::exception_ptr) { bucla.quit(); });
    {
        QMutexLocker ml(&s->m);
        if (!s->gata) s->cond.wait(&s->m, QDeadlineTimer(msInPlace));
    }
    bool gata = false;
    {
        QMutexLocker ml(&s->m);
        gata = s->gata;
    }
    if (!gata) {
        QObject::connect(receptor, &QObject::destroyed, &bucla, &QEventLoop::quit);
        bucla.exec();
    }
    if (!paza || paza->property(cheie).toULongLong() != numar) return false;
    QMutexLocker ml(&s->m);
    if (!s->gata) return false;
    if (s->eroare) {
        const std::exception_ptr e = s->eroare;
        ml.unlock();
        std::rethrow_exception(e);
    }
    return true;
}

}  // namespace bd

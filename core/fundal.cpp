#include "core/fundal.h"
#include <ibase.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QSqlError>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include "core/atasare.h"
#include "core/bazadate.h"
#include "core/eroare.h"
#include "core/jurnal.h"

namespace bd {

namespace {

// The connection's parameters, read on the thread that owns it.
struct Parametri {
    QString host, baza, utilizator, parola, optiuni;
    int port = 0;
    bool operator==(const Parametri&) const = default;
};

Parametri parametri() {
    const QSqlDatabase db = conexiune();
    return {db.hostName(), db.databaseName(), db.userName(), db.password(), db.connectOptions(), db.port()};
}

// The requests running, for the waits of the process's end and of tests.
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

// A worker thread that keeps its attachment between requests: a search pays neither a thread nor an attach.
// It serves one request at a time; between them it waits, idle, in the reserve.
struct Pastrat {
    QMutex m;
    QWaitCondition cond;
    std::function<bool(QSqlDatabase&)> sarcina;  // the request; true when the attachment may serve again
    bool iesire = false;
    Parametri p;
    quint64 generatie = 0;
    bool terminat = false;  // its thread ended (reserve's lock)
};

// The idle workers, and the generation of the program's connection: a close or reopen of it lets go of every
// kept attachment, so none holds a database the program has let go (a restore, another file).
struct Rezerva {
    QMutex m;
    QWaitCondition terminat;
    QWaitCondition intors;  // a worker left its request: back in the reserve or gone
    QList<std::shared_ptr<Pastrat>> libere;
    int intoarceri = 0;  // workers whose request's work ended, on their way back
    quint64 generatie = 0;
    int atasari = 0;  // attachments the workers opened, in the process's life
};
Rezerva& rezerva() {
    static Rezerva r;
    return r;
}
// idle workers kept at most: the list's reload, a box's search and the types box may overlap
constexpr int maxLibere = 3;
// how long at most a new request waits for a worker on its way back: its way is a few locks, so only a thread
// the machine leaves unscheduled takes long
constexpr int msIntoarcere = 250;

// Back in the reserve after a request that may be followed by another; false (the worker ends) when it may
// not, when the program's connection changed meanwhile or when the reserve is full.
bool intoarce(const std::shared_ptr<Pastrat>& w, bool pastreaza) {
    Rezerva& r = rezerva();
    QMutexLocker l(&r.m);
    --r.intoarceri;
    r.intors.wakeAll();
    if (!pastreaza || w->generatie != r.generatie || r.libere.size() >= maxLibere) return false;
    r.libere.append(w);
    return true;
}
// A request's work ended: its worker is on its way back.
void seIntoarce() {
    QMutexLocker l(&rezerva().m);
    ++rezerva().intoarceri;
}

// A request is over: back in the reserve, or its attachment closed.
void cerereTerminata() {
    QMutexLocker l(&lucratori().m);
    --lucratori().n;
    lucratori().gata.wakeAll();
}

void bucla(const std::shared_ptr<Pastrat>& w) {
    const QString nume = QStringLiteral("fundal-%1").arg(++numarConexiune);
    bool datorat = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nume);
        db.setHostName(w->p.host);
        db.setPort(w->p.port);
        db.setDatabaseName(w->p.baza);
        db.setUserName(w->p.utilizator);
        db.setPassword(w->p.parola);
        db.setConnectOptions(w->p.optiuni);
        for (;;) {
            std::function<bool(QSqlDatabase&)> s;
            {
                QMutexLocker l(&w->m);
                while (!w->sarcina && !w->iesire) w->cond.wait(&w->m);
                if (!w->sarcina) break;
                s = std::move(w->sarcina);
                w->sarcina = nullptr;
            }
            const bool deschisa = db.isOpen();
            const bool pastreaza = s(db);
            if (!deschisa && db.isOpen()) {
                QMutexLocker l(&rezerva().m);
                ++rezerva().atasari;
            }
            s = nullptr;  // what the request holds goes before the worker waits again
            if (!intoarce(w, pastreaza && db.isOpen())) {
                datorat = true;
                break;
            }
            cerereTerminata();
        }
        inchide(db);
    }
    QSqlDatabase::removeDatabase(nume);
    // the request whose attachment went ends with it: a wait for every request finds the database let go
    if (datorat) cerereTerminata();
    Rezerva& r = rezerva();
    QMutexLocker l(&r.m);
    w->terminat = true;
    r.terminat.wakeAll();
}

// A worker for the current connection: an idle one, else a new thread.
std::shared_ptr<Pastrat> iaLucrator(const Parametri& p) {
    Rezerva& r = rezerva();
    {
        // a worker whose last request has just handed its answer over is back in a moment: a search that
        // follows another takes it rather than a new attachment
        QMutexLocker l(&r.m);
        QDeadlineTimer limita(msIntoarcere);
        for (;;) {
            for (qsizetype i = r.libere.size() - 1; i >= 0; --i)
                if (r.libere[i]->p == p) return r.libere.takeAt(i);
            if (r.intoarceri == 0 || !r.intors.wait(&r.m, limita)) break;
        }
    }
    auto w = std::make_shared<Pastrat>();
    w->p = p;
    {
        QMutexLocker l(&r.m);
        w->generatie = r.generatie;
    }
    QThread* t = QThread::create([w] { bucla(w); });
    QObject::connect(t, &QThread::finished, t, &QObject::deleteLater);
    t->start();
    return w;
}

// Ends the idle workers and waits up to ms for their attachments to close.
bool inchideLibere(int ms) {
    Rezerva& r = rezerva();
    QMutexLocker l(&r.m);
    ++r.generatie;
    const QList<std::shared_ptr<Pastrat>> libere = std::exchange(r.libere, {});
    for (const auto& w : libere) {
        QMutexLocker lw(&w->m);
        w->iesire = true;
        w->cond.wakeAll();
    }
    QDeadlineTimer limita(ms);
    for (const auto& w : libere)
        while (!w->terminat)
            if (!r.terminat.wait(&r.m, limita)) return false;
    return true;
}

}  // namespace

struct LucruFundal::Stare {
    std::atomic<bool> renuntat{false};
    QPointer<QObject> receptor;  // read only on the receiver's thread
    bool livrat = false;         // the end was delivered (receiver's thread)
    QMutex m;                    // guards the attachment's handle against its close
    QWaitCondition eliberat;     // the worker let go of the attachment
    isc_db_handle handle = 0;
    bool repetaAnularea = false;
    bool anulat = false;    // a cancel reached the attachment: it does not serve another request
    bool terminat = false;  // the work ended and the worker is on its way back

    // Stops the statement the worker runs: its fetch fails at once and the worker ends. The engine forgets a
    // cancel that finds no statement running, so one dropped before its statement started would run to its
    // end: the cancel is repeated, off the caller's thread, until the request lets go of the attachment.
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
                    eu->anulat = true;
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

void LucruFundal::lasa() {
    if (s_) s_->renuntat = true;
    s_.reset();
}

bool LucruFundal::activ() const { return s_ && !s_->livrat; }

bool LucruFundal::asteapta(int ms) {
    if (!s_) return false;
    QMutexLocker l(&s_->m);
    QDeadlineTimer limita(ms);
    while (!s_->terminat)
        if (!s_->eliberat.wait(&s_->m, limita)) break;
    return s_->terminat;
}

void LucruFundal::porneste(QObject* receptor, Lucru lucru, Gata gata) {
    renunta();
    auto s = std::make_shared<Stare>();
    s->receptor = receptor;
    s_ = s;
    const Parametri p = parametri();
    {
        static const bool laSfarsit = [] {
            // the process's end waits for the workers and closes the kept attachments, so none outlives the
            // database engine
            qAddPostRoutine([] {
                asteaptaToate(60000);
                inchideLibere(60000);
            });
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
    std::shared_ptr<Pastrat> w = iaLucrator(p);
    auto sarcina = [s, trimite, lucru = std::move(lucru), gata = std::move(gata)](QSqlDatabase& db) mutable {
        std::exception_ptr eroare;
        bool trimis = false;  // a piece of the answer went: the request is not run again
        auto trimiteNumarat = [&trimis, trimite](std::function<void()> f) {
            trimis = true;
            trimite(std::move(f));
        };
        // A kept attachment may have broken while idle (the server restarted, the network dropped the link): the
        // request runs once more on a fresh one, and fails only when that fails too.
        for (bool reincearca = true;;) {
            try {
                if (s->renuntat) break;
                const bool dejaDeschisa = db.isOpen();
                const bool deschisa = dejaDeschisa || db.open();
                if (deschisa && !dejaDeschisa) descriptoriFaraMostenire();
                if (!deschisa) {
                    const QSqlError e = db.lastError();
                    const QString text = (e.databaseText().isEmpty() ? e.text() : e.databaseText()).trimmed();
                    modErrorHandling::scrieEroare(e.nativeErrorCode(), text, QStringLiteral("legatura pierduta"),
                                                  db.connectionName());
                    // the program's own parameters: a server that cannot be reached now
                    reincearca = false;
                    throw EroareConexiune(QStringLiteral("connect"));
                }
                {
                    QMutexLocker l(&s->m);
                    s->handle = handleAtasare(db);
                }
                Context c{db, trimiteNumarat, [s] { return s->renuntat.load(); }};
                if (!s->renuntat) lucru(c);
                break;
            } catch (const EroareConexiune&) {
                bool anulat = false;
                {
                    QMutexLocker l(&s->m);
                    s->handle = 0;
                    anulat = s->anulat;
                }
                if (!reincearca || trimis || anulat || s->renuntat) {
                    eroare = std::current_exception();
                    break;
                }
                reincearca = false;
                inchide(db);
            } catch (...) {
                eroare = std::current_exception();
                break;
            }
        }
        seIntoarce();
        bool anulat = false;
        {
            QMutexLocker l(&s->m);
            s->handle = 0;
            anulat = s->anulat;
            s->terminat = true;
            s->eliberat.wakeAll();
        }
        trimite([s, eroare, gata = std::move(gata)] {
            s->livrat = true;
            gata(eroare);
        });
        lucru = nullptr;
        // a failed or cancelled request's attachment goes: whatever it left (a pending cancel, a broken link)
        // stays with it
        return !eroare && !anulat;
    };
    QMutexLocker l(&w->m);
    w->sarcina = std::move(sarcina);
    w->cond.wakeAll();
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

bool LucruFundal::inchidePastrate(int ms) { return inchideLibere(ms); }

int LucruFundal::atasariDeschise() {
    QMutexLocker l(&rezerva().m);
    return rezerva().atasari;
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
        std::exception_ptr eroare;
    };
    auto s = std::make_shared<Sfarsit>();
    QPointer<QObject> paza(receptor);
    QEventLoop bucla;
    LucruFundal l;
    l.porneste(
        receptor,
        [s, lucru](LucruFundal::Context& c) {
            try {
                lucru(c.db);
            } catch (...) {
                {
                    QMutexLocker ml(&s->m);
                    s->eroare = std::current_exception();
                }
                // the worker hears of it: a broken attachment is tried once more, a failed one does not serve again
                throw;
            }
            QMutexLocker ml(&s->m);
            s->eroare = nullptr;
        },
        [&bucla](std::exception_ptr) { bucla.quit(); });
    // the worker's end, not only the answer's: the next search finds it back in the reserve, and a request tried
    // again on a fresh attachment has its last answer
    bool terminat = l.asteapta(msInPlace);
    if (!terminat) {
        QObject::connect(receptor, &QObject::destroyed, &bucla, &QEventLoop::quit);
        bucla.exec();
        terminat = l.asteapta(0);
    }
    // the work ended: its answer is taken here, and its attachment serves the next request uncancelled
    if (terminat) l.lasa();
    if (!paza || paza->property(cheie).toULongLong() != numar) return false;
    if (!terminat) return false;
    QMutexLocker ml(&s->m);
    if (s->eroare) {
        const std::exception_ptr e = s->eroare;
        ml.unlock();
        std::rethrow_exception(e);
    }
    return true;
}

}  // namespace bd

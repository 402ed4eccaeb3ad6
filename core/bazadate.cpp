#include "core/bazadate.h"
#include <dirent.h>
#include <fcntl.h>
#include <firebird/Interface.h>
#include <ibase.h>
#include <iberror.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QThread>
#include <QTimeZone>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <thread>
#include "core/adresaserver.h"
#include "core/atasare.h"
#include "core/atasaripierdute.h"
#include "core/citirenativa.h"
#include "core/codurimotor.h"
#include "core/eroare.h"
#include "core/fisierblocat.h"
#include "core/folderprogram.h"
#include "core/fundal.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/motivdeschidere.h"
#include "core/observatorbd.h"
#include "core/scrierelimitata.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "core/tranzactiedriver.h"

namespace bd {

namespace {
long numarEroare(const QSqlError& e) {
    bool ok = false;
    const long n = e.nativeErrorCode().toLong(&ok);
    return ok ? n : static_cast<long>(e.type());
}
QString textEroare(const QSqlError& e) { return (e.databaseText().isEmpty() ? e.text() : e.databaseText()).trimmed(); }

[[noreturn]] void aruncaDin(const QSqlError& e, const QString& sql) {
    throw EroareMotor(numarEroare(e), textEroare(e), sql);
}

bool peFirulPrincipal() {
    const QCoreApplication* app = QCoreApplication::instance();
    return !app || app->thread() == QThread::currentThread();
}

// The program's connection after its attachment broke: closed, and opened again (same parameters) by the next
// action's first statement. The action that found the break attaches no more (mesaje::Semn::FaraReatasare): the
// rest of its chain fails at once instead of waiting for the server again at each step.
struct Legatura {
    std::atomic<bool> pierduta{false};
    std::atomic<qint64> msDeschidere{0};  // when its last open began (msAcum)
};
Legatura& legatura() {
    static Legatura l;
    return l;
}
qint64 msAcum() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
void blocheazaActiunea() { mesaje::puneSemn(mesaje::Semn::FaraReatasare); }

// Whether the engine's status vector holds one of `coduri`.
bool areCod(const ISC_STATUS* st, std::initializer_list<ISC_STATUS> coduri) {
    for (int i = 0; st[i] != isc_arg_end;) {
        if (st[i] == isc_arg_gds)
            for (ISC_STATUS c : coduri)
                if (st[i + 1] == c) return true;
        i += st[i] == isc_arg_cstring ? 3 : 2;  // a counted string has its length too
    }
    return false;
}

// The engine's codes of a broken attachment: the link failed, the server went, an administrator ended it.
bool codLegaturaPierduta(const ISC_STATUS* st) {
    return areCod(st, {isc_network_error, isc_net_read_err, isc_net_write_err, isc_net_server_shutdown,
                       isc_lost_db_connection, isc_conn_lost, isc_att_shutdown, isc_shutdown});
}

// The transaction the engine named in a failure's text (a wait it ended, an update conflict); nothing when none.
std::optional<qint64> tranzactiaNumita(const QString& text) {
    const QRegularExpressionMatch m = codurimotor::tipar(isc_concurrent_transaction, true).match(text);
    if (!m.hasMatch()) return std::nullopt;
    return m.captured(1).toLongLong();
}

// The driver reports no more than the SQL code of a failure (the same -902 for a full disk and a lost link):
// after a failure the attachment is asked a question only the server answers, whose status vector tells.
bool atasareRupta(const QSqlDatabase& db) {
    isc_db_handle h = handleAtasare(db);
    if (!h) return false;
    static const char cerere[] = {isc_info_reads, isc_info_end};
    char raspuns[64];
    ISC_STATUS_ARRAY st{};
    if (!isc_database_info(st, &h, sizeof cerere, cerere, sizeof raspuns, raspuns)) return false;
    return codLegaturaPierduta(st);
}

}  // namespace

QString textStareNativa(const ISC_STATUS* st) {
    QString text;
    char buf[512];
    const ISC_STATUS* p = st;
    while (fb_interpret(buf, sizeof buf, &p)) {
        if (!text.isEmpty()) text += QStringLiteral(" - ");
        text += QString::fromUtf8(buf);
    }
    return text;
}

namespace {

// The bounded write under way on this thread (cuAsteptareLimitata). Limited in the engine, its transactions have each
// wait on a row another transaction holds ended by the engine after a second (core/tranzactiedriver.h): a statement
// that fails so waited, the try ends there and the write runs again; any other statement, however slow, works and
// runs on, whatever the machine's load. Otherwise (the driver's transaction cannot be begun so, or `f` joins one open)
// it is cut at its bound on time alone: a statement or fetch under way then is cancelled, a commit never.
struct Progres {
    bool limitataInMotor = false;
    std::atomic<int> inMotor{0};  // statements or fetches under way in the engine
    bool blocata = false;         // a statement of this try met the end of a wait on another's row
    qint64 detinator = 0;         // the transaction the engine named as holding that row (0: not named)
    QDeadlineTimer termen;        // the bound
};
thread_local Progres* progresUrmarit = nullptr;
}  // namespace

bool inScriereLimitata() { return progresUrmarit; }

namespace {
// A statement's run or a fetch, from its call into the engine to its return.
class InMotor {
public:
    InMotor() : p_(progresUrmarit) {
        if (p_) ++p_->inMotor;
    }
    ~InMotor() {
        if (p_) --p_->inMotor;
    }
    InMotor(const InMotor&) = delete;
    InMotor& operator=(const InMotor&) = delete;

private:
    Progres* p_;
};

// The engine's wait on a row another transaction holds, and the pass of the lost attachments' and held commits' waits.
constexpr qint64 msPrag = 1000;

// A cancel that found its statement already ended stays on the attachment for the next one: a statement of no
// consequence takes it.
void absoarbeAnularea(QSqlDatabase db) {
    for (int i = 0; i < 2; ++i) {
        QSqlQuery absoarbe(db);
        if (absoarbe.exec(QStringLiteral("select 1 from rdb$database"))) return;
    }
}

// A statement of a bounded write met the engine's end of a wait on a row another transaction holds: its try is over
// (the transaction it was in can no longer commit). The conflict loops of the writers do not take it for one of
// theirs, which they would run again at once: the bounded write runs it again, the wait shown, up to its bound.
struct AsteptareBlocata : EroareBd {
    AsteptareBlocata() : EroareBd(eroare::DateOcupate, EroareDateOcupate().descriere, {}) {}
};

// Transaction `n` of `db`'s database is still active, as the engine lists its active transactions (any attachment's,
// whatever the user may see of the monitoring tables); true when it cannot tell.
bool tranzactieActiva(const QSqlDatabase& db, qint64 n) {
    isc_db_handle h = handleAtasare(db);
    if (!h) return true;
    static const char cerere[] = {isc_info_active_transactions, isc_info_end};
    QByteArray raspuns(32000, 0);
    ISC_STATUS_ARRAY st{};
    if (isc_database_info(st, &h, sizeof cerere, cerere, short(raspuns.size()), raspuns.data())) return true;
    for (const char* p = raspuns.constData(); p + 3 <= raspuns.constData() + raspuns.size();) {
        const char cod = *p++;
        if (cod == isc_info_end) return false;
        if (cod != isc_info_active_transactions) return true;  // cut short
        const short lungime = short(isc_vax_integer(p, 2));
        p += 2;
        if (lungime <= 0 || lungime > 8 || p + lungime > raspuns.constData() + raspuns.size()) return true;
        if (isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(p), lungime) == n) return true;
        p += lungime;
    }
    return true;
}

// A unique key the statement could not take.
bool cheieLuata(const QSqlError& e) {
    return numarEroare(e) == -803 || codurimotor::areCod(textEroare(e), {isc_unique_key_violation, isc_no_dup});
}

// The observer of the engine's ends of waits (tests): set before any statement runs.
struct ObservatorAsteptari {
    QMutex m;
    std::function<void()> f;
    std::atomic<bool> activ{false};
};
ObservatorAsteptari& observatorAsteptari() {
    static ObservatorAsteptari o;
    return o;
}
void anuntaAsteptareIncheiata() {
    ObservatorAsteptari& o = observatorAsteptari();
    if (!o.activ.load(std::memory_order_relaxed)) return;
    std::function<void()> f;
    {
        QMutexLocker l(&o.m);
        f = o.f;
    }
    if (f) f();
}

// The engine's end of a wait of a bounded write's statement, told to the observer (core/observatorbd.h) before the desk
// asks whether the holder `n` still lives.
bool detinatorActiv(const QSqlDatabase& db, qint64 n) {
    anuntaAsteptareIncheiata();
    return tranzactieActiva(db, n);
}

// The transaction that held the row a failure of a bounded write's statement waited for, as the engine named it
// (0: not named); nothing when the failure is no wait. The engine ends such a wait with a lock time-out, or, for a row
// another transaction changed, with an update conflict naming that transaction: a wait while it is still active, else
// the writer's to answer (a holder that ended at the wait's very end was run past once more: incaOdataDupaDetinator).
// A key the statement could not take is the writer's answer too (see incaOdataPeCheie), but past the bound a wait.
std::optional<qint64> asteptareaMotorului(const QSqlDatabase& db, const QSqlError& e, const Progres& p) {
    const QString text = textEroare(e);
    if (codurimotor::areCod(text, {isc_lock_timeout, isc_lock_conflict})) return tranzactiaNumita(text).value_or(0);
    if (const std::optional<qint64> n = tranzactiaNumita(text)) {
        if (detinatorActiv(db, *n)) return *n;
        return std::nullopt;
    }
    if (p.termen.hasExpired() && cheieLuata(e)) return 0;
    return std::nullopt;
}

}  // namespace

std::optional<qint64> asteptariAtasare(QSqlDatabase db) {
    const std::unique_ptr<CitireNativa> r = CitireNativa::deschide(
        db,
        QStringLiteral("select r.mon$record_waits from mon$attachments a join mon$record_stats r on "
                       "r.mon$stat_id = a.mon$stat_id where a.mon$attachment_id = current_connection"),
        {});
    if (!r || !r->next()) return std::nullopt;
    return r->valoare(0).toLongLong();
}

namespace {

// `f` run once on `db`, a statement or fetch of it still under way at the bound cancelled (a commit is not). True when
// it was cut so.
bool paznicLaLimita(QSqlDatabase db, isc_db_handle h, Progres& progres, qint64 limita, const std::function<void()>& f) {
    std::mutex m;
    std::condition_variable cv;
    bool gata = false;
    bool anulat = false;
    std::thread paznic([&] {
        std::unique_lock<std::mutex> l(m);
        if (cv.wait_for(l, std::chrono::milliseconds(limita), [&] { return gata; })) return;
        // past the bound: the next statement under way goes (between two statements nothing is to cancel)
        while (!cv.wait_for(l, std::chrono::milliseconds(50), [&] { return gata; })) {
            if (progres.inMotor.load() <= 0) continue;
            ISC_STATUS_ARRAY st{};
            if (!fb_cancel_operation(st, &h, fb_cancel_raise)) {
                anulat = true;
                return;
            }
        }
    });
    const auto opreste = [&] {
        {
            const std::lock_guard<std::mutex> l(m);
            gata = true;
        }
        cv.notify_all();
        paznic.join();
    };
    try {
        f();
    } catch (const EroareConexiune&) {
        opreste();
        throw;  // the link broke: a loss, not a wait
    } catch (...) {
        opreste();
        if (!anulat) throw;
        absoarbeAnularea(db);
        return true;
    }
    opreste();
    if (anulat) absoarbeAnularea(db);
    return false;
}

// Who holds the row the engine named, told by the program's connection (`db` is the bounded write's).
Detinator detinatorul(QSqlDatabase db, qint64 tranzactie);

}  // namespace

QString textAsteptare(qint64 ms, qint64 msLimita, const QString& motiv) {
    return QStringLiteral("Se asteapta serverul: ") + motiv + QStringLiteral("... ") + QString::number(ms / 1000) +
           QStringLiteral(" s din cel mult ") + QString::number((msLimita + 999) / 1000) +
           QStringLiteral(" s\r\nTastele apasate acum nu ajung in formular.");
}

QString motivAsteptare(Detinator d) {
    switch (d) {
        case Detinator::LegaturaPierduta:
            return asteptare::legaturaTinuta().motiv();
        case Detinator::Nestiut:
            return asteptare::oricare().motiv();
        case Detinator::AltaOperatie:
            break;
    }
    return asteptare::altaOperatie().motiv();
}

bool cuAsteptareLimitata(QSqlDatabase db, int secunde, const std::function<void()>& f, qint64* msAsteptate,
                         Detinator* detinator) {
    if (msAsteptate) *msAsteptate = 0;
    if (detinator) *detinator = Detinator::AltaOperatie;
    const isc_db_handle h = handleAtasare(db);
    // a step of a write already bounded (a series saved with its supplier): the outer one waits for it
    if (!h || progresUrmarit) {
        f();
        return false;
    }
    const qint64 limita = qint64(std::max(secunde, 1)) * 1000;
    Progres progres;
    progres.termen = QDeadlineTimer(limita);
    progresUrmarit = &progres;
    const auto restabileste = qScopeGuard([&] { progresUrmarit = nullptr; });
    QElapsedTimer ceas;
    ceas.start();
    // f joins a transaction it cannot begin again, or the driver's transaction cannot be begun with its waits bounded:
    // one try, cut at the bound
    if (tranzactieDeschisa(db) || !tranzactiedriver::disponibila(db)) {
        const bool taiata = paznicLaLimita(db, h, progres, limita, f);
        if (taiata) {
            if (msAsteptate) *msAsteptate = ceas.elapsed();
            if (detinator) *detinator = detinatorul(db, 0);
        }
        return taiata;
    }
    // the time of the tries that waited (the write's own work spends nothing of a batch run's wait)
    qint64 asteptat = 0;
    progres.limitataInMotor = true;
    bool aratata = false;
    const auto ascunde = qScopeGuard([&] {
        if (aratata) mesaje::arataAsteptarea({});
    });
    // The engine ends each wait at a whole second of its clock, which falls at one same point of each second of the
    // write's (`faza`, found at the first wait's end): the count takes each end at that point, however late the desk's
    // thread hears of it.
    qint64 faza = -1;
    qint64 aratate = 0;
    for (;;) {
        progres.blocata = false;
        progres.detinator = 0;
        std::optional<SchimbareInCurs> schimbare;
        try {
            f();
            if (msAsteptate) *msAsteptate = asteptat;
            return false;
        } catch (const EroareConexiune&) {
            throw;  // the link broke: a loss, not a wait
        } catch (const SchimbareInCurs& s) {
            // another desk's change the write must let end first: its mark read again, out of any transaction, a
            // second at most (as the engine's wait on a held row) before the wait is counted
            schimbare = s;
            QElapsedTimer pas;
            pas.start();
            for (unsigned long pauza = 2; !s.incheiata() && pas.elapsed() < msPrag && !progres.termen.hasExpired();
                 pauza = std::min(pauza * 2, 50UL))
                QThread::msleep(pauza);
        } catch (...) {
            // whatever the write made of its statement's wait (a writer may catch and say it in its own words)
            if (!progres.blocata) throw;
        }
        const qint64 ms = asteptat = ceas.elapsed();
        if (faza < 0) faza = ms % 1000;
        const qint64 numarate = (ms - faza + 500) / 1000 + (faza >= 500 ? 1 : 0);
        const Detinator cine = schimbare ? Detinator::AltaOperatie : detinatorul(db, progres.detinator);
        const QString motiv = schimbare ? schimbare->motiv : motivAsteptare(cine);
        if (ms >= limita) {
            // a cut is told after its wait, whatever the load: a thread that heard of the first wait's end only past
            // the bound shows it now
            if (aratate == 0 && limita >= 2000) {
                aratata = true;
                mesaje::arataAsteptarea(textAsteptare(1000, limita, motiv));
            }
            if (msAsteptate) *msAsteptate = ms;
            if (detinator) *detinator = cine;
            // the change still under way: its own words say what held the write
            if (schimbare) throw *schimbare;
            return true;
        }
        // one by one (a thread heard late skips none), and a try past the bound's last second shown at the one before
        // it: it runs once more
        if (const qint64 spuse = std::min({numarate, aratate + 1, limita / 1000 - 1}); spuse > aratate) {
            aratate = spuse;
            aratata = true;
            mesaje::arataAsteptarea(textAsteptare(spuse * 1000, limita, motiv));
        }
        if (!handleAtasare(db)) throw EroareConexiune(QStringLiteral("asteptare"));
    }
}

namespace {

// The driver's transactions wait without end: these wait a bounded time, or not at all.
struct TranzactieNativa {
    isc_tr_handle tr = 0;
    isc_stmt_handle st = 0;
    ~TranzactieNativa() {
        ISC_STATUS_ARRAY s{};
        if (st) isc_dsql_free_statement(s, &st, DSQL_drop);
        if (tr) isc_rollback_transaction(s, &tr);
    }
};

[[noreturn]] void esueazaNativ(const ISC_STATUS* s, const QString& sql) {
    if (codLegaturaPierduta(s)) throw EroareConexiune(sql);
    throw EroareMotor(s[1], textStareNativa(s), sql);
}

// One pass of claims over `indici` in one transaction (`secunde` 0: no wait at all): each key's answer in `r`; the
// keys after a cancel (`oprit`) are left as they were.
void treceChei(isc_db_handle& h, const QString& sql, const QStringList& chei, const QList<int>& indici, int secunde,
               const std::atomic<bool>* oprit, QList<Revendicare>& r) {
    unsigned char tpb[8] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version};
    unsigned short n = 4;
    if (secunde <= 0) {
        tpb[n++] = isc_tpb_nowait;
    } else {
        tpb[n++] = isc_tpb_wait;
        tpb[n++] = isc_tpb_lock_timeout;
        tpb[n++] = 1;
        tpb[n++] = static_cast<unsigned char>(std::clamp(secunde, 1, 120));
    }
    ISC_STATUS_ARRAY s{};
    TranzactieNativa t;
    if (isc_start_transaction(s, &t.tr, 1, &h, n, tpb)) esueazaNativ(s, sql);
    if (isc_dsql_allocate_statement(s, &h, &t.st)) esueazaNativ(s, sql);
    const QByteArray text = sql.toUtf8();
    if (isc_dsql_prepare(s, &t.tr, &t.st, 0, text.constData(), 3, nullptr)) esueazaNativ(s, sql);
    XSQLDA* in = static_cast<XSQLDA*>(calloc(1, XSQLDA_LENGTH(1)));
    const auto elibereaza = qScopeGuard([&] { free(in); });
    in->version = SQLDA_VERSION1;
    in->sqln = in->sqld = 1;
    short nul = 0;
    bool facute = false;
    for (const int i : indici) {
        if (oprit && oprit->load()) break;
        const QByteArray valoare = chei.at(i).toUtf8();
        in->sqlvar[0].sqltype = SQL_TEXT + 1;
        in->sqlvar[0].sqllen = static_cast<short>(valoare.size());
        in->sqlvar[0].sqldata = const_cast<char*>(valoare.constData());
        in->sqlvar[0].sqlind = &nul;
        ISC_STATUS_ARRAY se{};
        if (!isc_dsql_execute(se, &t.tr, &t.st, 3, in)) {
            r[i] = Revendicare::Facuta;
            facute = true;
            continue;
        }
        // a failed insert is undone by itself; the transaction goes on with the next key
        if (codLegaturaPierduta(se)) throw EroareConexiune(sql);
        if (areCod(se, {isc_unique_key_violation, isc_no_dup}))
            r[i] = Revendicare::Existenta;
        else if (areCod(se, {isc_lock_timeout, isc_lock_conflict, isc_deadlock, isc_update_conflict, isc_cancelled}))
            r[i] = Revendicare::Ocupata;
        else
            esueazaNativ(se, sql);
    }
    isc_dsql_free_statement(s, &t.st, DSQL_drop);
    t.st = 0;
    if (!facute) return;  // nothing claimed: the transaction rolls back
    // a cancel that came as the last insert ended falls on the commit: the commit goes once more
    for (int i = 0;; ++i) {
        ISC_STATUS_ARRAY sc{};
        if (!isc_commit_transaction(sc, &t.tr)) return;
        if (i == 0 && areCod(sc, {isc_cancelled})) continue;
        esueazaNativ(sc, sql);
    }
}

}  // namespace

QList<Revendicare> insereazaChei(QSqlDatabase db, const QString& sql, const QStringList& chei, int secunde) {
    QList<Revendicare> r(chei.size(), Revendicare::Ocupata);
    if (chei.isEmpty()) return r;
    isc_db_handle h = handleAtasare(db);
    if (!h) throw EroareConexiune(sql);
    QElapsedTimer ceas;
    ceas.start();
    QList<int> toate;
    for (int i = 0; i < chei.size(); ++i) toate.append(i);
    // every key at once, waiting for nobody: the usual settlement is one transaction and one commit
    treceChei(h, sql, chei, toate, 0, nullptr, r);
    QList<int> tinute;
    for (int i = 0; i < chei.size(); ++i)
        if (r[i] != Revendicare::Facuta) tinute.append(i);
    if (tinute.isEmpty()) return r;
    // a key another transaction still held (or one committed: its insert fails at once) is waited for, all of them
    // within what is left of the one deadline; the wait is cancelled when it comes
    const qint64 limita = qint64(std::max(secunde, 1)) * 1000;
    const qint64 ramas = limita - ceas.elapsed();
    if (ramas <= 0) return r;
    bool aratata = false;
    const auto ascunde = qScopeGuard([&] {
        if (aratata) mesaje::arataAsteptarea({});
    });
    std::atomic<bool> oprit{false};
    std::mutex m;
    std::condition_variable cv;
    bool gata = false;
    std::thread paznic([&] {
        std::unique_lock<std::mutex> l(m);
        if (cv.wait_for(l, std::chrono::milliseconds(ramas), [&] { return gata; })) return;
        oprit = true;
        ISC_STATUS_ARRAY st{};
        fb_cancel_operation(st, &h, fb_cancel_raise);
    });
    const auto opreste = qScopeGuard([&] {
        {
            const std::lock_guard<std::mutex> l(m);
            gata = true;
        }
        cv.notify_all();
        paznic.join();
        if (oprit) absoarbeAnularea(db);
    });
    // passes of a second each, the wait shown and counted between them once it lasts; a key answered stays answered
    while (!tinute.isEmpty() && !oprit.load() && ceas.elapsed() < limita) {
        if (ceas.elapsed() >= msPrag) {
            aratata = true;
            mesaje::arataAsteptarea(textAsteptare(ceas.elapsed(), limita));
        }
        treceChei(h, sql, chei, tinute, 1, &oprit, r);
        tinute.removeIf([&](int i) { return r[i] != Revendicare::Ocupata; });
    }
    return r;
}

namespace {

// The connection is closed after its attachment broke: what was prepared on it goes first.
void inchideRupta(QSqlDatabase db);

// The program's attachment on a server, its id and the database it belongs to (InfoAtasare), as the client library
// tells them: what the desk must end itself once its link broke.
std::optional<InfoAtasare> citesteAtasarea(const QSqlDatabase& db) {
    if (db.hostName().isEmpty()) return std::nullopt;  // the embedded engine's ends with the process
    isc_db_handle h = handleAtasare(db);
    if (!h) return std::nullopt;
    static const char cerere[] = {isc_info_attachment_id, isc_info_db_id, isc_info_creation_date, isc_info_end};
    char raspuns[1024];
    ISC_STATUS_ARRAY st{};
    if (isc_database_info(st, &h, sizeof cerere, cerere, sizeof raspuns, raspuns)) return std::nullopt;
    InfoAtasare a;
    for (const char* p = raspuns; p < raspuns + sizeof raspuns - 3 && *p != isc_info_end;) {
        const char cod = *p++;
        const short lungime = short(isc_vax_integer(p, 2));
        p += 2;
        if (lungime < 0 || p + lungime > raspuns + sizeof raspuns) return std::nullopt;
        if (cod == isc_info_attachment_id)
            a.id = isc_portable_integer(reinterpret_cast<const ISC_UCHAR*>(p), lungime);
        else if (cod == isc_info_db_id || cod == isc_info_creation_date)
            a.baza += QByteArray(p, lungime);
        p += lungime;
    }
    if (a.id <= 0 || a.baza.isEmpty()) return std::nullopt;
    return a;
}

// When the attachment of `db` began and the process the server knows it by, read right after it attached. The start
// is the span of the server's clock it lies in, "from..to": from this statement's time less what the desk's clock
// counted since the open began, to this statement's time. With its id, what no other attachment shares: one alive now
// with that id that began before this statement was alive with it, and two of one database never share an id. Read
// without the monitoring tables, whose snapshot grows with every attachment of the server and its statements. False
// when the server did not tell them.
bool citesteInceputul(QSqlDatabase db, InfoAtasare& a) {
    QString acum;
    try {
        Interogare q(db, QStringLiteral("select rdb$get_context('SYSTEM', 'CLIENT_PID') as proces, "
                                        "cast(current_timestamp as varchar(64)) as acum from rdb$database"));
        if (!q.next()) return false;
        acum = q.text(QStringLiteral("acum"));
        a.proces = q.text(QStringLiteral("proces")).toLongLong();
    } catch (const std::exception&) {
        return false;
    }
    // the span from the open's beginning to the server's now, counted once the answer is here: however long the
    // question took to reach the server, the attachment began inside it (the server's clock counts whole
    // milliseconds: one more on each side). Worked out as the server writes a time, with no time zone to move it.
    const qint64 deschidere = legatura().msDeschidere.load();
    const qint64 ms = (deschidere > 0 ? msAcum() - deschidere : 60000) + 2;
    const QDateTime server(QDate::fromString(acum.left(10), QStringLiteral("yyyy-MM-dd")),
                           QTime::fromString(acum.mid(11, 12), QStringLiteral("HH:mm:ss.zzz")), QTimeZone::utc());
    if (a.proces <= 0 || !server.isValid()) return false;
    const auto text = [](const QDateTime& t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + u'0'; };
    a.inceput = text(server.addMSecs(-ms)) + QStringLiteral("..") + text(server.addMSecs(1));
    return true;
}

// The program's connection's attachment now; those whose link broke are in atasaripierdute.
struct Atasari {
    InfoAtasare curenta;
};
Atasari& atasari() {
    static Atasari a;
    return a;
}
// How long the desk waits, in all, for the server to let the attachments it ended go.
constexpr int msTerminare = 3000;

// The same attachment on the server: its id, process and start bound (the start compared as the server writes it,
// within the span noted; one noted by an earlier release holds the start itself).
QString atasareaNotata(const QString& tabel = {}) {
    return QStringLiteral(
               " where %1mon$attachment_id=? and %1mon$remote_pid=? and "
               "cast(%1mon$timestamp as varchar(64)) between ? and ?")
        .arg(tabel);
}
QVariantList valoriNotate(const InfoAtasare& x) {
    const qsizetype panaLa = x.inceput.indexOf(QStringLiteral(".."));
    if (panaLa < 0) return {x.id, x.proces, x.inceput, x.inceput};
    return {x.id, x.proces, x.inceput.left(panaLa), x.inceput.mid(panaLa + 2)};
}

// The program's attachment broke: the server may keep it. Noted only when known whole: else another could be ended.
void noteazaPierderea() {
    const InfoAtasare x = std::exchange(atasari().curenta, InfoAtasare{});
    if (x.id <= 0 || x.proces <= 0 || x.inceput.isEmpty() || x.baza.isEmpty()) return;
    atasaripierdute::adauga(x);
}

// The attachment of `db` broke: it is closed (the program's connection attaches again at the next action, a
// worker's at its next request) and the statement fails with the operator's text.
[[noreturn]] void pierdeLegatura(QSqlDatabase db, const QSqlError& e, const QString& sql) {
    modErrorHandling::scrieEroare(QString::number(numarEroare(e)), textEroare(e), QStringLiteral("legatura pierduta"),
                                  db.connectionName());
    if (db.connectionName() == numeConexiune && peFirulPrincipal()) {
        // the workers' kept attachments went with it: none serves another request
        LucruFundal::inchidePastrate(0);
        legatura().pierduta = true;
        noteazaPierderea();
        blocheazaActiunea();
    }
    inchideRupta(db);
    throw EroareConexiune(sql);
}

// The program's connection, closed after its attachment broke and not yet attached again.
bool ramasaFaraLegatura(const QSqlDatabase& db) {
    return legatura().pierduta && !db.isOpen() && db.connectionName() == numeConexiune;
}

// The transaction open on the connection can no longer commit: a step of it failed in a way its writer may not see.
void marcheazaEsuata(const QString& conexiune);

// The try of the bounded write ends on a wait the engine ended (`detinator` held the row), whatever the writer makes of
// it: the transaction it was in cannot commit what it did without that statement.
[[noreturn]] void blocata(const QSqlDatabase& db, Progres& p, qint64 detinator) {
    p.blocata = true;
    p.detinator = detinator;
    marcheazaEsuata(db.connectionName());
    throw AsteptareBlocata();
}

// A failure on `db`: a broken attachment's is told as such, any other as the driver reported it. A statement on a
// connection that is not open never reached the server, and the driver says nothing of it: that is said. A wait on a
// row another transaction holds, ended by the engine inside a bounded write, ends its try whatever the writer makes of
// it: its transaction is marked so that it cannot commit what it did without that statement.
[[noreturn]] void aruncaDin(QSqlDatabase db, const QSqlError& e, const QString& sql) {
    if (ramasaFaraLegatura(db)) throw EroareConexiune(sql);
    if (atasareRupta(db)) pierdeLegatura(db, e, sql);
    if (Progres* p = progresUrmarit; p && p->limitataInMotor)
        if (const std::optional<qint64> detinator = asteptareaMotorului(db, e, *p)) blocata(db, *p, *detinator);
    if (!db.isOpen() && textEroare(e).isEmpty())
        throw EroareBd(eroare::FaraNumar,
                       QStringLiteral("Legatura cu baza de date este inchisa: operatia nu s-a facut. Repetati "
                                      "operatia."),
                       sql);
    aruncaDin(e, sql);
}
}  // namespace

void cheieAsteptata(QSqlDatabase db, std::optional<qint64> inainte) {
    Progres* p = progresUrmarit;
    if (!p || !p->limitataInMotor) return;
    const std::optional<qint64> dupa = inainte ? asteptariAtasare(db) : std::nullopt;
    if (dupa && *dupa <= *inainte) return;
    blocata(db, *p, 0);
}

bool esteConflictActualizare(const std::exception& e) {
    const auto* b = dynamic_cast<const EroareBd*>(&e);
    if (!b) return false;
    // -913 is the SQL code of both; a status read natively carries the engine's code itself
    return b->numar == -913 || b->numar == isc_deadlock || b->numar == isc_update_conflict ||
           b->numar == isc_lock_conflict ||
           codurimotor::areCod(b->descriere, {isc_deadlock, isc_update_conflict, isc_lock_conflict});
}

bool esteCheieLuata(const std::exception& e) {
    const auto* b = dynamic_cast<const EroareBd*>(&e);
    if (!b || dynamic_cast<const EroareNefacuta*>(&e) || dynamic_cast<const EroareConexiune*>(&e)) return false;
    // -803 is the SQL code of both; a status read natively carries the engine's code itself
    return b->numar == -803 || b->numar == isc_unique_key_violation || b->numar == isc_no_dup ||
           codurimotor::areCod(b->descriere, {isc_unique_key_violation, isc_no_dup});
}

std::optional<CheieStraina> cheieStraina(const std::exception& e) {
    const auto* b = dynamic_cast<const EroareBd*>(&e);
    if (!b || dynamic_cast<const EroareNefacuta*>(&e) || dynamic_cast<const EroareConexiune*>(&e)) return std::nullopt;
    const QRegularExpressionMatch m = codurimotor::tipar(isc_foreign_key).match(b->descriere);
    if (!m.hasMatch() && b->numar != -530 && b->numar != isc_foreign_key) return std::nullopt;
    return CheieStraina{m.hasMatch() ? m.captured(1).toUpper() : QString(),
                        codurimotor::areCod(b->descriere, {isc_foreign_key_references_present})};
}

namespace {
// An open begun on a worker (modBazaDate::incepeDeschidereaConexiunii) not taken yet. Only the UI thread begins,
// takes and drops it; until then the worker alone touches the program's connection.
struct DeschidereInCurs {
    QString sir;
    std::future<bool> deschisa;
};
std::optional<DeschidereInCurs>& deschidereInCurs() {
    static std::optional<DeschidereInCurs> d;
    return d;
}

std::function<void(QSqlDatabase)>& dupaAtasare() {
    static std::function<void(QSqlDatabase)> f;
    return f;
}

// The program's connection attached: its attachment noted, the earlier ones whose link broke ended, then what waits
// for the server is asked, once (its own statements attach nothing again).
void anuntaAtasarea(QSqlDatabase db) {
    static bool inCurs = false;
    if (inCurs || !peFirulPrincipal()) return;
    inCurs = true;
    const auto gata = qScopeGuard([] { inCurs = false; });
    InfoAtasare& curenta = atasari().curenta;
    curenta = citesteAtasarea(db).value_or(InfoAtasare{});
    if (curenta.id > 0) citesteInceputul(db, curenta);
    if (!db.isOpen()) return;  // the link broke again meanwhile
    // the embedded engine's go with the process
    if (!db.hostName().isEmpty() && !atasaripierdute::toate().isEmpty()) terminaAtasarilePierdute(db);
    if (dupaAtasare()) dupaAtasare()(db);
}

// Ends the noted attachment `x` on the server `db` is attached to and waits, a bounded time, until it is gone, at most
// until `termen`, one for a whole pass (the monitoring tables are a snapshot per transaction: each look is a
// transaction of its own). One not ended is told in error.log once in this run, not at each attach.
bool terminaAtasarea(QSqlDatabase db, const InfoAtasare& x, const QDeadlineTimer& termen) {
    const auto ramasa = [&] {
        return scalar(db, QStringLiteral("select count(*) from mon$attachments") + atasareaNotata(), valoriNotate(x))
                   .toLongLong() > 0;
    };
    long numar = eroare::FaraNumar;
    QString descriere = QStringLiteral("atasarea nu s-a incheiat la timp");
    bool rupta = false;
    try {
        executa(db, QStringLiteral("delete from mon$attachments") + atasareaNotata(), valoriNotate(x));
        for (;;) {
            if (!ramasa()) return true;
            if (termen.hasExpired()) break;
            QThread::msleep(20);
            // past a second the wait is shown and counted
            if (const qint64 trecut = msTerminare - termen.remainingTime(); trecut >= msPrag && peFirulPrincipal())
                mesaje::arataAsteptarea(
                    textAsteptare(trecut, msTerminare, QStringLiteral("se inchide legatura pierduta mai devreme")));
        }
    } catch (const std::exception& e) {
        // refused (a user the server lets end no attachment) or the link broke again: unless already gone, it stays
        // for the next attach
        numar = modErrorHandling::numarEroare(e);
        descriere = modErrorHandling::textJurnal(e);
        rupta = dynamic_cast<const EroareConexiune*>(&e) != nullptr;
        try {
            if (db.isOpen() && !ramasa()) return true;
        } catch (const std::exception&) {}
    }
    if (rupta) {
        // the server stopping or restarting ends every attachment, this one too: whether it is gone is seen at the
        // next attach, so this is no refusal
        modErrorHandling::scrieEroare(
            QString::number(numar), descriere, QStringLiteral("terminaAtasarilePierdute"),
            QStringLiteral("atasarea %1 a legaturii pierdute nu a fost incheiata: legatura cu "
                           "serverul s-a intrerupt din nou (o repornire a serverului o "
                           "inchide si pe ea); se verifica din nou la urmatoarea atasare")
                .arg(x.id));
        return false;
    }
    if (atasaripierdute::primaRefuzare(x))
        modErrorHandling::scrieEroare(QString::number(numar), descriere, QStringLiteral("terminaAtasarilePierdute"),
                                      QStringLiteral("atasarea %1 a legaturii pierdute nu a putut fi incheiata de "
                                                     "acest calculator: ramane pana o inchide serverul")
                                          .arg(x.id));
    return false;
}
}  // namespace

AtasarePierduta terminaAtasarilePierdute(QSqlDatabase db) {
    const QList<InfoAtasare> notate = atasaripierdute::toate();
    if (notate.isEmpty()) return AtasarePierduta::Niciuna;
    const std::optional<InfoAtasare> aici = citesteAtasarea(db);
    if (!aici) return AtasarePierduta::Ramasa;
    bool terminata = false, ramasa = false;
    const QDeadlineTimer termen(msTerminare);
    const auto ascunde = qScopeGuard([&] {
        if (msTerminare - termen.remainingTime() >= msPrag) mesaje::arataAsteptarea({});
    });
    for (const InfoAtasare& x : notate) {
        if (x.baza != aici->baza) continue;  // another database's: ended when that one is reached
        // one noted with the id this attachment has now is gone: the server gives a live attachment's id to no other
        if (x.id == aici->id || (db.isOpen() && terminaAtasarea(db, x, termen))) {
            atasaripierdute::scoate(x);
            terminata = true;
        } else {
            ramasa = true;
        }
    }
    return ramasa ? AtasarePierduta::Ramasa : terminata ? AtasarePierduta::Terminata : AtasarePierduta::Niciuna;
}

namespace {
// The lost attachments of this desk noted for the database of the program's connection, its current one aside.
QList<InfoAtasare> pierduteAleBazei() {
    const InfoAtasare aici = atasari().curenta;
    QList<InfoAtasare> notate;
    if (aici.baza.isEmpty()) return notate;  // embedded, or not attached since: none of its own
    for (const InfoAtasare& x : atasaripierdute::toate())
        if (x.baza == aici.baza && x.id != aici.id) notate.append(x);
    return notate;
}
}  // namespace

bool atasarePierdutaRamasa() {
    const QList<InfoAtasare> notate = pierduteAleBazei();
    if (notate.isEmpty()) return false;
    // the server tells whether one still lives with a transaction open that may write, which may hold the rows (its
    // state shows it idle: no request of it runs while its link is gone); when the server cannot be asked, one may
    if (!peFirulPrincipal()) return true;
    const QSqlDatabase db = QSqlDatabase::database(numeConexiune, false);
    if (!db.isOpen()) return true;
    for (const InfoAtasare& x : notate) {
        // a look of its own: the monitoring tables are a snapshot per transaction
        const std::unique_ptr<CitireNativa> r = CitireNativa::deschide(
            db,
            QStringLiteral("select count(*), count(t.mon$transaction_id) from mon$attachments a left join "
                           "mon$transactions t on t.mon$attachment_id = a.mon$attachment_id and t.mon$read_only = 0") +
                atasareaNotata(QStringLiteral("a.")),
            valoriNotate(x));
        if (!r || !r->next()) return true;
        if (r->valoare(1).toLongLong() > 0) return true;
        if (r->valoare(0).toLongLong() == 0) atasaripierdute::scoate(x);  // gone: nothing left to end
    }
    return false;
}

namespace {
Detinator detinatorul(QSqlDatabase db, qint64 tranzactie) {
    const QList<InfoAtasare> notate = pierduteAleBazei();
    if (notate.isEmpty()) return Detinator::AltaOperatie;  // no lost link of this desk on that server
    // the holder not named: the lost link may be it while it keeps a transaction that writes
    if (tranzactie <= 0) return atasarePierdutaRamasa() ? Detinator::Nestiut : Detinator::AltaOperatie;
    if (!peFirulPrincipal()) return Detinator::Nestiut;
    const QSqlDatabase program = QSqlDatabase::database(numeConexiune, false);
    if (!program.isOpen()) return Detinator::Nestiut;
    // the transaction numbers are the database's: another database's write is no business of its lost links
    if (db.connectionName() != numeConexiune) {
        const std::optional<InfoAtasare> a = citesteAtasarea(db);
        if (!a) return Detinator::Nestiut;
        if (a->baza != atasari().curenta.baza) return Detinator::AltaOperatie;
    }
    for (const InfoAtasare& x : notate) {
        // the lost attachment matched whole, as its end matches it; a look of its own (a snapshot per transaction)
        const std::unique_ptr<CitireNativa> r = CitireNativa::deschide(
            program,
            QStringLiteral("select count(*) from mon$transactions t join mon$attachments a on "
                           "a.mon$attachment_id = t.mon$attachment_id and t.mon$transaction_id=?") +
                atasareaNotata(QStringLiteral("a.")),
            QVariantList{tranzactie} + valoriNotate(x));
        if (!r || !r->next()) return Detinator::Nestiut;
        if (r->valoare(0).toLongLong() > 0) return Detinator::LegaturaPierduta;
    }
    return Detinator::AltaOperatie;
}
}  // namespace

void laAtasare(std::function<void(QSqlDatabase)> f) { dupaAtasare() = std::move(f); }

namespace {
// The driver's open of `db`; a local file's open refused while another description held its lock is tried again once
// the file is free (core/fisierblocat.h). Whatever the engine opened closes at exec.
bool deschideDriver(QSqlDatabase& db) {
    if (db.connectionName() == numeConexiune) legatura().msDeschidere = msAcum();
    const bool deschisa =
        db.hostName().isEmpty() ? fisierblocat::ataseaza(db.databaseName(), [&db] { return db.open(); }) : db.open();
    descriptoriFaraMostenire();
    return deschisa;
}
}  // namespace

QSqlDatabase conexiune() {
    if (deschidereInCurs() && peFirulPrincipal()) {
        // a statement before the open was taken waits for it, and finds the connection as the open left it
        const bool deschisa = deschidereInCurs()->deschisa.get();
        deschidereInCurs().reset();
        if (deschisa) {
            modBazaDate::conexiuneDeschisa = true;
            anuntaAtasarea(QSqlDatabase::database(numeConexiune, false));
        }
    }
    if (!QSqlDatabase::contains(numeConexiune))
        return QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), numeConexiune);
    QSqlDatabase db = QSqlDatabase::database(numeConexiune, false);
    Legatura& l = legatura();
    if (l.pierduta && peFirulPrincipal() && !mesaje::areSemn(mesaje::Semn::FaraReatasare)) {
        // the first statement of the action after the break attaches again, with the parameters it had
        if (deschideDriver(db)) {
            l.pierduta = false;
            anuntaAtasarea(db);
        } else {
            const QSqlError e = db.lastError();
            modErrorHandling::scrieEroare(QString::number(numarEroare(e)), textEroare(e),
                                          QStringLiteral("legatura pierduta"), QStringLiteral("reatasare"));
            blocheazaActiunea();
        }
    }
    return db;
}

bool legaturaPierduta() { return legatura().pierduta; }
void uitaLegaturaPierduta() { legatura().pierduta = false; }

QSqlDatabase conexiuneNoua(const QString& nume, QSqlDatabase sursa) {
    if (QSqlDatabase::contains(nume)) {
        QSqlDatabase db = QSqlDatabase::database(nume, false);
        if (db.isOpen() && db.databaseName() == sursa.databaseName() && db.hostName() == sursa.hostName() &&
            db.port() == sursa.port())
            return db;
        inchide(db);
    } else {
        QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nume);
    }
    QSqlDatabase db = QSqlDatabase::database(nume, false);
    db.setHostName(sursa.hostName());
    db.setPort(sursa.port());
    db.setDatabaseName(sursa.databaseName());
    db.setUserName(sursa.userName());
    db.setPassword(sursa.password());
    db.setConnectOptions(sursa.connectOptions());
    if (!deschideDriver(db)) aruncaDin(db.lastError(), QStringLiteral("connect"));
    return db;
}

void inchideConexiuneNoua(const QString& nume) {
    inchide(QSqlDatabase::database(nume, false));
    QSqlDatabase::removeDatabase(nume);
}

void inchide(QSqlDatabase db) {
    CitireNativa::uita(db.connectionName());
    if (!db.isOpen()) return;
    // the driver forgets its transaction only in a rollback or commit run while it is open: on a broken link the
    // rollback fails, and the handle goes all the same
    db.rollback();
    db.close();
}

namespace {
// The transactions opened by a guard, per connection name: a later guard on the same connection joins.
struct Deschise {
    QMutex m;                     // tests run a second workstation on a thread of its own
    QHash<QString, bool> esuata;  // present while open; true once a joined guard ended uncommitted
    // per open transaction, its statements by text: they belong to it and go when it ends
    QHash<QString, QHash<QString, std::shared_ptr<InterogarePregatita>>> pregatite;
    QHash<QString, int> driver;  // transactions begun on the driver, by connection
    // the shared reads open, by connection: their snapshot, and whether a driver transaction was begun for them
    struct Citire {
        CitireNativa::Tranzactie tranzactie = 0;
        bool driver = false;
    };
    QHash<QString, Citire> citiri;
};
Deschise& deschise() {
    static Deschise d;
    return d;
}
// a transaction that runs many different texts (an import) keeps no more than these
constexpr int maxPregatite = 64;

void marcheazaEsuata(const QString& conexiune) {
    Deschise& d = deschise();
    QMutexLocker l(&d.m);
    if (const auto it = d.esuata.find(conexiune); it != d.esuata.end()) *it = true;
}

// Drops the statements of the connection's transaction; called as the transaction ends.
void uitaPregatite(Deschise& d, const QString& conexiune, QMutexLocker<QMutex>& l) {
    auto vechi = d.pregatite.take(conexiune);
    l.unlock();
    vechi.clear();  // the driver frees them outside the lock
    l.relock();
}

void inchideRupta(QSqlDatabase db) {
    {
        Deschise& d = deschise();
        QMutexLocker l(&d.m);
        uitaPregatite(d, db.connectionName(), l);
    }
    inchide(db);
}
}  // namespace

struct InterogarePregatita {
    explicit InterogarePregatita(QSqlDatabase db) : q(db) { q.setForwardOnly(true); }
    QSqlQuery q;
    QSqlRecord coloane;
    bool areColoane = false;
    bool ocupata = false;  // an Interogare runs it now: a nested use of the same text prepares its own
};

namespace {
// The open transaction's statement for `sql`, prepared in it the first time; null when no guard holds a
// transaction on the connection or the statement is busy.
std::shared_ptr<InterogarePregatita> pregatitaDinTranzactie(QSqlDatabase db, const QString& sql) {
    Deschise& d = deschise();
    const QString nume = db.connectionName();
    {
        QMutexLocker l(&d.m);
        if (!d.esuata.contains(nume)) return {};
        auto& lista = d.pregatite[nume];
        const auto it = lista.constFind(sql);
        if (it != lista.constEnd()) {
            if ((*it)->ocupata) return {};
            (*it)->ocupata = true;
            return *it;
        }
        if (lista.size() >= maxPregatite) return {};
    }
    auto p = std::make_shared<InterogarePregatita>(db);
    if (!p->q.prepare(sql)) aruncaDin(db, p->q.lastError(), sql);
    p->ocupata = true;
    QMutexLocker l(&d.m);
    if (d.esuata.contains(nume)) d.pregatite[nume].insert(sql, p);
    return p;
}
}  // namespace

Interogare::Interogare(const QString& sql, const QVariantList& valori) : Interogare(conexiune(), sql, valori) {}

namespace {
struct Observator {
    QMutex m;
    ObservatorInstructiuni f;
    std::atomic<bool> activ{false};  // the usual case, none, takes no lock
};
Observator& observator() {
    static Observator o;
    return o;
}
void anuntaInstructiunea(const QString& sql, const QVariantList& valori) {
    Observator& o = observator();
    if (!o.activ.load(std::memory_order_relaxed)) return;
    ObservatorInstructiuni f;
    {
        QMutexLocker l(&o.m);
        f = o.f;
    }
    if (f) f(sql, valori);
}
}  // namespace

void seteazaObservatorAsteptari(std::function<void()> f) {
    ObservatorAsteptari& o = observatorAsteptari();
    QMutexLocker l(&o.m);
    o.activ = bool(f);
    o.f = std::move(f);
}

void seteazaObservatorInstructiuni(ObservatorInstructiuni f) {
    Observator& o = observator();
    QMutexLocker l(&o.m);
    o.activ = bool(f);
    o.f = std::move(f);
}

void declaraTranzactieDriver(QSqlDatabase db, bool deschisa) {
    Deschise& d = deschise();
    QMutexLocker l(&d.m);
    int& n = d.driver[db.connectionName()];
    n += deschisa ? 1 : -1;
    if (n <= 0) d.driver.remove(db.connectionName());
}

namespace {
// How a read on the connection runs: natively (in a shared read's snapshot, or one of its own), or through
// the driver in the transaction open there.
struct ModCitire {
    bool nativ = false;
    CitireNativa::Tranzactie tranzactie = 0;
};
ModCitire modCitire(QSqlDatabase db) {
    Deschise& d = deschise();
    const QString nume = db.connectionName();
    QMutexLocker l(&d.m);
    if (d.esuata.contains(nume)) return {};
    // once a statement of the shared read ran on the driver, the reads after it see what it did
    if (const auto c = d.citiri.constFind(nume); c != d.citiri.constEnd())
        return c->driver ? ModCitire{} : ModCitire{true, c->tranzactie};
    if (d.driver.contains(nume)) return {};
    return {true, 0};
}

// A statement of a shared read that the native reader left to the driver runs in a driver transaction
// begun then, rolled back with the read: nothing it might change stays.
void driverPentruCitire(QSqlDatabase db) {
    Deschise& d = deschise();
    {
        QMutexLocker l(&d.m);
        const auto c = d.citiri.find(db.connectionName());
        if (c == d.citiri.end() || c->driver) return;
        c->driver = true;
    }
    if (!db.transaction()) aruncaDin(db, db.lastError(), QStringLiteral("begin transaction"));
    declaraTranzactieDriver(db, true);
}

// A key the statement of a bounded write could not take, before its bound: a committed row's, the writer answers it;
// one a transaction still alive holds, a wait. The engine says only that the key is taken, but counts its wait: the
// statement runs once more in the same transaction, and waits again while the other still holds the key. True when it
// then went through (the other ended meanwhile); throws when it waited; false when the failure stands (in `q`).
bool incaOdataPeCheie(const QSqlDatabase& db, QSqlQuery& q) {
    Progres* p = progresUrmarit;
    if (!p || !p->limitataInMotor || p->termen.hasExpired() || !cheieLuata(q.lastError())) return false;
    const std::optional<qint64> inainte = asteptariAtasare(db);
    if (!inainte) return false;
    if (q.exec()) return true;
    if (!cheieLuata(q.lastError())) return false;
    if (const std::optional<qint64> dupa = asteptariAtasare(db); dupa && *dupa > *inainte) blocata(db, *p, 0);
    return false;
}

// A statement of a bounded write whose wait the engine ended naming a holder that has ended since (it rolled back at
// the engine's very end of the wait, or it committed a change of the row): run once more in the same transaction, it
// goes through when the holder left the row as it was, fails again as the update conflict it is when the holder changed
// it, or waits on another holder. True when it went through; false when the failure stands (in `q`).
bool incaOdataDupaDetinator(const QSqlDatabase& db, QSqlQuery& q) {
    Progres* p = progresUrmarit;
    if (!p || !p->limitataInMotor) return false;
    const QString text = textEroare(q.lastError());
    if (codurimotor::areCod(text, {isc_lock_timeout, isc_lock_conflict})) return false;  // a wait, told as such
    const std::optional<qint64> n = tranzactiaNumita(text);
    if (!n || detinatorActiv(db, *n)) return false;
    return q.exec();
}

// A change of the schema makes the statements kept for the connection stale.
bool schimbaSchema(const QString& sql) {
    static const QRegularExpression ddl(
        QStringLiteral("^\\s*(create|alter|drop|recreate|execute\\s+block|comment|grant|revoke)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(sql).hasMatch();
}
}  // namespace

CitireComuna::CitireComuna(QSqlDatabase db, VedereCitire vedere) : db_(db), pastrata_(vedere == VedereCitire::Comis) {
    Deschise& d = deschise();
    const QString nume = db_.connectionName();
    {
        QMutexLocker l(&d.m);
        if (d.esuata.contains(nume) || d.driver.contains(nume) || d.citiri.contains(nume)) return;
    }
    const CitireNativa::Tranzactie t = pastrata_ ? CitireNativa::citireComisa(db_) : CitireNativa::incepeCitire(db_);
    if (!t) return;
    QMutexLocker l(&d.m);
    d.citiri.insert(nume, {t, false});
    proprie_ = true;
}

CitireComuna::~CitireComuna() {
    if (!proprie_) return;
    Deschise& d = deschise();
    Deschise::Citire c;
    {
        QMutexLocker l(&d.m);
        c = d.citiri.take(db_.connectionName());
    }
    if (c.driver) {
        db_.rollback();
        declaraTranzactieDriver(db_, false);
    }
    if (!pastrata_) CitireNativa::terminaCitire(c.tranzactie);
}

Interogare::Interogare(QSqlDatabase db, const QString& sql, const QVariantList& valori) : db_(db), sql_(sql) {
    const InMotor motor;
    anuntaInstructiunea(sql, valori);
    verificaLimitarea(db, sql);
    if (ramasaFaraLegatura(db)) throw EroareConexiune(sql);
    if (const ModCitire m = modCitire(db); m.nativ) {
        nativ_ = CitireNativa::deschide(db, sql, valori, m.tranzactie);
        if (nativ_) {
            coloane_ = nativ_->coloane();
            areColoane_ = true;
            return;
        }
        if (m.tranzactie)
            driverPentruCitire(db);
        else if (!citireSimpla(sql) &&
                 ((progresUrmarit && progresUrmarit->limitataInMotor) || tranzactiedriver::disponibila(db)))
            // a transaction of its own rather than the driver's, whose failed commit would stay open with its rows
            proprie_ = std::make_unique<Tranzactie>(db);
    } else if (CitireNativa::textPreaLung(db, sql, valori)) {
        return;  // no rows: the text typed is longer than what it is compared with
    }
    if (schimbaSchema(sql)) CitireNativa::uita(db.connectionName());
    pregatita_ = pregatitaDinTranzactie(db, sql);
    if (pregatita_) {
        q_ = &pregatita_->q;
        if (pregatita_->areColoane) {
            coloane_ = pregatita_->coloane;
            areColoane_ = true;
        }
    } else {
        propriu_ = std::make_unique<QSqlQuery>(db);
        q_ = propriu_.get();
        q_->setForwardOnly(true);
        if (!q_->prepare(sql)) aruncaDin(db, q_->lastError(), sql);
    }
    for (int i = 0; i < valori.size(); ++i) q_->bindValue(i, valori[i]);
    if (!q_->exec()) {
        auto libera = qScopeGuard([&] {
            if (pregatita_) pregatita_->ocupata = false;
        });
        if (!incaOdataPeCheie(db, *q_) && !incaOdataDupaDetinator(db, *q_)) aruncaDin(db, q_->lastError(), sql);
        libera.dismiss();
    }
    // its own transaction commits as the driver's would: at once, or once its rows were read
    if (proprie_ && !q_->isSelect()) terminaProprie();
}

Interogare::~Interogare() {
    if (pregatita_) {
        if (areColoane_ && !pregatita_->areColoane) {
            pregatita_->coloane = coloane_;
            pregatita_->areColoane = true;
        }
        pregatita_->ocupata = false;
    }
    try {
        terminaProprie();
    } catch (const std::exception&) {
        // as the driver's own commit of a read's transaction: nothing of it is said
    }
}

void Interogare::terminaProprie() {
    if (const std::unique_ptr<Tranzactie> t = std::move(proprie_)) t->commit();
}

bool Interogare::next() {
    bool rand = false;
    {
        const InMotor motor;
        rand = nativ_ ? nativ_->next() : q_ && q_->next();
    }
    // a fetch that failed is no end of the rows: the reader hears of it, a broken attachment's as such
    if (!rand) {
        if (const QSqlError e = eroare(); e.type() != QSqlError::NoError) aruncaDin(db_, e, sql_);
    }
    return rand;
}

int Interogare::randuriAfectate() const {
    if (nativ_) return nativ_->randuriCitite();
    return q_ ? q_->numRowsAffected() : -1;
}

QSqlRecord Interogare::coloane() const {
    if (!areColoane_ && q_) {
        coloane_ = q_->record();
        areColoane_ = true;
    }
    return coloane_;
}

QSqlError Interogare::eroare() const {
    if (nativ_) return nativ_->eroare();
    return q_ ? q_->lastError() : QSqlError();
}

void Interogare::termina() {
    if (nativ_)
        nativ_.reset();
    else if (q_)
        q_->finish();
    terminaProprie();
}

QVariant Interogare::valoare(const QString& camp) const {
    if (const auto gasit = indici_.constFind(camp); gasit != indici_.cend()) return valoare(*gasit);
    if (!areColoane_ && q_) {
        coloane_ = q_->record();
        areColoane_ = true;
    }
    const int i = coloane_.indexOf(camp);  // QSqlRecord matches names without regard to case
    if (i < 0) throw EroareBd(eroare::FaraNumar, QStringLiteral("Camp inexistent: ") + camp, sql_);
    indici_.insert(camp, i);
    return valoare(i);
}
QVariant Interogare::valoare(int index) const {
    if (nativ_) return nativ_->valoare(index);
    return q_ ? q_->value(index) : QVariant();
}
QString Interogare::text(const QString& camp) const { return valoare(camp).toString(); }
qlonglong Interogare::intreg(const QString& camp) const { return valoare(camp).toLongLong(); }
double Interogare::numar(const QString& camp) const { return valoare(camp).toDouble(); }
bool Interogare::esteNull(const QString& camp) const { return valoare(camp).isNull(); }

int executa(const QString& sql, const QVariantList& valori) { return executa(conexiune(), sql, valori); }
QVariant scalar(const QString& sql, const QVariantList& valori) { return scalar(conexiune(), sql, valori); }
qlonglong insereaza(const QString& sqlReturning, const QVariantList& valori) {
    return insereaza(conexiune(), sqlReturning, valori);
}

int executa(QSqlDatabase db, const QString& sql, const QVariantList& valori) {
    Interogare q(db, sql, valori);
    const int n = q.randuriAfectate();
    q.termina();  // the commit of its own transaction (a procedure's), whose failure is the statement's
    return n;
}

QVariant scalar(QSqlDatabase db, const QString& sql, const QVariantList& valori) {
    Interogare q(db, sql, valori);
    if (!q.next()) return {};
    return q.valoare(0);
}

qlonglong insereaza(QSqlDatabase db, const QString& sqlReturning, const QVariantList& valori) {
    Interogare q(db, sqlReturning, valori);
    if (!q.next()) throw EroareBd(eroare::FaraNumar, QStringLiteral("Inserarea nu a intors cheia noua"), sqlReturning);
    return q.valoare(0).toLongLong();
}

bool tranzactieDeschisa(QSqlDatabase db) {
    Deschise& d = deschise();
    QMutexLocker l(&d.m);
    return d.esuata.contains(db.connectionName());
}

Tranzactie::Tranzactie() : Tranzactie(conexiune()) {}

Tranzactie::Tranzactie(QSqlDatabase db) : db_(db) {
    Deschise& d = deschise();
    {
        QMutexLocker l(&d.m);
        if (d.esuata.contains(db_.connectionName())) {
            inclusa_ = true;
            activa_ = true;
            return;
        }
    }
    if (ramasaFaraLegatura(db_)) throw EroareConexiune(QStringLiteral("begin transaction"));
    // a bounded write's: each wait on another's row ended by the engine after a second, so that it says it waited
    limitata_ = progresUrmarit && progresUrmarit->limitataInMotor && tranzactiedriver::incepe(db_, 1);
    if (!limitata_) {
        // the driver's, committed natively where its handles are reached: a failed commit is rolled back
        nativa_ = tranzactiedriver::disponibila(db_);
        if (!db_.transaction()) aruncaDin(db_, db_.lastError(), QStringLiteral("begin transaction"));
    }
    QMutexLocker l(&d.m);
    d.esuata.insert(db_.connectionName(), false);
    activa_ = true;
}

Tranzactie::~Tranzactie() {
    if (activa_) termina(false);
}

void Tranzactie::termina(bool reusit) {
    activa_ = false;
    Deschise& d = deschise();
    QMutexLocker l(&d.m);
    if (inclusa_) {
        if (!reusit) {
            auto it = d.esuata.find(db_.connectionName());
            if (it != d.esuata.end()) *it = true;
        }
        return;
    }
    d.esuata.remove(db_.connectionName());
    uitaPregatite(d, db_.connectionName(), l);
    l.unlock();
    if (!reusit) db_.rollback();
}

void Tranzactie::commit() {
    if (!activa_) return;
    if (inclusa_) {
        termina(true);
        return;
    }
    bool esuata = false;
    {
        Deschise& d = deschise();
        QMutexLocker l(&d.m);
        esuata = d.esuata.value(db_.connectionName(), false);
    }
    if (esuata) {
        termina(false);
        throw EroareBd(eroare::TranzactieIncompleta,
                       QStringLiteral("Tranzactia a fost anulata: un pas al ei nu s-a incheiat"),
                       QStringLiteral("commit"));
    }
    if (limitata_ || nativa_) {
        ISC_STATUS_ARRAY st{};
        if (!tranzactiedriver::comite(db_, st)) {
            const QSqlError e(QStringLiteral("Unable to commit transaction"), textStareNativa(st),
                              QSqlError::TransactionError, QString::number(isc_sqlcode(st)));
            termina(false);
            aruncaDin(db_, e, QStringLiteral("commit"));
        }
    } else if (!db_.commit()) {
        const QSqlError e = db_.lastError();
        termina(false);
        aruncaDin(db_, e, QStringLiteral("commit"));
    }
    termina(true);
}

void Tranzactie::rollback() {
    if (activa_) termina(false);
}

void descriptoriFaraMostenire() {
#ifdef CLOSE_RANGE_CLOEXEC
    if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
    // a kernel without close_range's flag: one descriptor at a time
    DIR* d = ::opendir("/proc/self/fd");
    if (!d) return;
    const int propriu = ::dirfd(d);
    while (const dirent* e = ::readdir(d)) {
        char* sfarsit = nullptr;
        const long fd = std::strtol(e->d_name, &sfarsit, 10);
        if (sfarsit == e->d_name || *sfarsit || fd < 3 || fd == propriu) continue;
        const int f = ::fcntl(int(fd), F_GETFD);
        if (f >= 0 && !(f & FD_CLOEXEC)) ::fcntl(int(fd), F_SETFD, f | FD_CLOEXEC);
    }
    ::closedir(d);
}

void creeazaBazaDate(const QString& tinta, const QString& utilizator, const QString& parola) {
    using namespace Firebird;
    IMaster* master = fb_get_master_interface();
    ThrowStatusWrapper st(master->getStatus());
    IXpbBuilder* dpb = nullptr;
    IProvider* prov = nullptr;
    try {
        dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertInt(&st, isc_dpb_page_size, 8192);
        dpb->insertString(&st, isc_dpb_user_name, utilizator.toUtf8().constData());
        if (!parola.isEmpty()) dpb->insertString(&st, isc_dpb_password, parola.toUtf8().constData());
        dpb->insertString(&st, isc_dpb_set_db_charset, "UTF8");
        dpb->insertInt(&st, isc_dpb_sql_dialect, 3);
        prov = master->getDispatcher();
        const QByteArray t = tinta.toUtf8();
        IAttachment* att = prov->createDatabase(&st, t.constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        descriptoriFaraMostenire();
        att->detach(&st);
        dpb->dispose();
        prov->release();
        st.dispose();
    } catch (const FbException& e) {
        char buf[1024];
        master->getUtilInterface()->formatStatus(buf, sizeof buf, e.getStatus());
        if (dpb) dpb->dispose();
        if (prov) prov->release();
        st.dispose();
        throw Eroare(e.getStatus()->getErrors()[1], QString::fromUtf8(buf));
    }
}

QStringList imparteScript(const QString& text) {
    QStringList rez;
    QString term = QStringLiteral(";");
    QString curent;
    const QStringList linii = text.split('\n');
    for (QString linie : linii) {
        linie.remove('\r');
        const QString t = linie.trimmed();
        if (curent.trimmed().isEmpty() && (t.isEmpty() || t.startsWith(QLatin1String("--")))) continue;
        if (t.startsWith(QLatin1String("SET TERM"), Qt::CaseInsensitive)) {
            // "SET TERM ^ ;" or "SET TERM ; ^"
            QString rest = t.mid(8).trimmed();
            if (rest.endsWith(term)) rest.chop(term.size());
            term = rest.trimmed();
            continue;
        }
        curent += linie + '\n';
        if (t.endsWith(term)) {
            QString s = curent.trimmed();
            s.chop(term.size());
            s = s.trimmed();
            curent.clear();
            if (!s.isEmpty() && s.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) != 0) rez.append(s);
        }
    }
    if (!curent.trimmed().isEmpty()) rez.append(curent.trimmed());
    return rez;
}

void ruleazaScript(const QString& fisierScript) {
    QFile f(fisierScript);
    if (!f.open(QIODevice::ReadOnly)) throw Eroare(eroare::FaraNumar, QStringLiteral("Nu pot citi ") + fisierScript);
    const QStringList instructiuni = imparteScript(QString::fromUtf8(f.readAll()));
    CitireNativa::uita(numeConexiune);
    for (const QString& s : instructiuni) {
        // each statement commits by itself: DDL must be committed before the rows that use it
        Tranzactie t;
        {
            QSqlQuery q(conexiune());
            if (!q.exec(s)) aruncaDin(conexiune(), q.lastError(), s);
        }
        t.commit();
    }
}

QStringList scripturiSchema(bool cuTabeleGestiune) {
    QStringList s{folderprogram::rezolva(QStringLiteral("sql/schema.sql"))};
    if (cuTabeleGestiune) s.append(folderprogram::rezolva(QStringLiteral("sql/gestiune.sql")));
    s.append(folderprogram::rezolva(QStringLiteral("sql/date_initiale.sql")));
    s.append(folderprogram::rezolva(QStringLiteral("sql/siruta.sql")));
    return s;
}

}  // namespace bd

namespace modBazaDate {

bool conexiuneDeschisa = false;

namespace {
const QString clientDll = QStringLiteral(";CLIENT=fbclient.dll");

int pozitieDbname(const QString& sir) { return sir.indexOf(QLatin1String("dbname="), 0, Qt::CaseInsensitive); }

QString capDbname(const QString& sir) {
    const int p = pozitieDbname(sir);
    if (p < 0)
        return sir.endsWith(';') || sir.isEmpty() ? sir + QStringLiteral("DBNAME=") : sir + QStringLiteral(";DBNAME=");
    return sir.left(p + 7);
}

}  // namespace

QString valoareCheie(const QString& sir, const QString& cheie) {
    const QStringList perechi = sir.split(';');
    for (const QString& p : perechi) {
        const int eq = p.indexOf('=');
        if (eq < 0) continue;
        if (p.left(eq).trimmed().compare(cheie, Qt::CaseInsensitive) == 0) return p.mid(eq + 1).trimmed();
    }
    return {};
}

PartiConexiune parseaza(const QString& sir) {
    PartiConexiune p;
    p.utilizator = valoareCheie(sir, QStringLiteral("UID"));
    p.parola = valoareCheie(sir, QStringLiteral("PWD"));
    p.dbname = valoareCheie(sir, QStringLiteral("DBNAME"));
    const int slash = p.dbname.indexOf('/');
    const int colon = slash > 0 ? p.dbname.indexOf(':', slash) : -1;
    if (slash > 0 && colon > slash) {
        p.server = true;
        p.host = p.dbname.left(slash);
        const QString port = p.dbname.mid(slash + 1, colon - slash - 1);
        p.cale = p.dbname.mid(colon + 1);
        // a part the engine would read some other way (another port, a local file) is refused as it stands
        p.refuz = refuzServer(
            p.host, port, p.cale,
            {QStringLiteral("adresa serverului"), QStringLiteral("portul"), QStringLiteral("calea bazei de date")});
        p.port = p.refuz.isEmpty() ? portServer(port) : portImplicit;
    } else {
        if (!refuzParteServer(ParteServer::Cale, p.dbname).isEmpty())
            p.refuz = QStringLiteral("calea bazei de date ") + refuzParteServer(ParteServer::Cale, p.dbname);
        QString c = p.dbname;
        c.replace('\\', '/');
        p.cale = QDir::isAbsolutePath(c) ? c : QDir(folderprogram::cale()).filePath(c);
    }
    return p;
}

namespace {
// the workers' kept attachments let go of the database before the program's connection closes or changes
constexpr int limitaInchidereFundal = 30000;
}  // namespace

namespace {
using bd::DeschidereInCurs;
using bd::deschidereInCurs;

// The open's result of the string begun, when `sir` is it; nothing otherwise (an open of another string, or none
// begun). An attachment made for another string closes again.
std::optional<bool> iaDeschidereaInCurs(const QString& sir) {
    std::optional<DeschidereInCurs>& d = deschidereInCurs();
    if (!d) return std::nullopt;
    const bool deschisa = d->deschisa.get();
    const bool aceeasi = d->sir == sir;
    d.reset();
    if (aceeasi) return deschisa;
    bd::inchide(bd::conexiune());
    return std::nullopt;
}

// What an open does before the engine attaches: the connection closed and set to the string's parameters. The
// refusal of a string that cannot be opened as it stands, or of a local database that is not there.
std::optional<RezultatConectare> pregatesteDeschiderea(QSqlDatabase& db, const QString& sir) {
    bd::LucruFundal::inchidePastrate(limitaInchidereFundal);
    bd::uitaLegaturaPierduta();
    db = bd::conexiune();
    bd::inchide(db);
    const PartiConexiune p = parseaza(sir);
    if (!p.refuz.isEmpty())
        return RezultatConectare{false,
                                 eroare::FaraNumar,
                                 QStringLiteral("Setarea ConnectionString din Tarvelo.ini nu este valida: ") + p.refuz,
                                 {}};
    db.setUserName(p.utilizator.isEmpty() ? QStringLiteral("SYSDBA") : p.utilizator);
    db.setPassword(p.parola);
    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
    if (p.server) {
        db.setHostName(p.host);
        db.setPort(p.port);
    } else {
        db.setHostName(QString());
        db.setPort(-1);
        if (!QFileInfo::exists(p.cale)) {
            return RezultatConectare{false,
                                     335544344 /* Firebird's I/O error code */,
                                     QStringLiteral("Fisierul bazei de date nu exista: ") + p.cale,
                                     {}};
        }
    }
    db.setDatabaseName(p.cale);
    return std::nullopt;
}

RezultatConectare rezultatDeschidere(const QSqlDatabase& db, bool deschisa) {
    if (!deschisa) {
        const QSqlError e = db.lastError();
        bool ok = false;
        const long numar = e.nativeErrorCode().toLong(&ok);
        const QString motor = (e.databaseText().isEmpty() ? e.text() : e.databaseText()).trimmed();
        return {false, ok ? numar : -1, motivDeschidere(motor, db.databaseName()), motor};
    }
    conexiuneDeschisa = true;
    bd::anuntaAtasarea(db);
    return {true, 0, {}, {}};
}
}  // namespace

void incepeDeschidereaConexiunii(const QString& sir) {
    iaDeschidereaInCurs({});
    QSqlDatabase db;
    if (pregatesteDeschiderea(db, sir)) return;  // the open that takes it reports the refusal
    // the driver's open touches nothing but its own connection, which no one else uses until it is taken
    deschidereInCurs() =
        DeschidereInCurs{sir, std::async(std::launch::async, [db]() mutable { return bd::deschideDriver(db); })};
}

RezultatConectare deschideConexiune(const QString& sir) {
    if (const std::optional<bool> deschisa = iaDeschidereaInCurs(sir))
        return rezultatDeschidere(bd::conexiune(), *deschisa);
    QSqlDatabase db;
    if (const auto refuz = pregatesteDeschiderea(db, sir)) return *refuz;
    return rezultatDeschidere(db, bd::deschideDriver(db));
}

bool bazaLocalaFolositaDeAltProces(const QString& sir) {
    const PartiConexiune p = parseaza(sir);
    // no attach: one of its own could be refused as the start's was
    return !p.server && !fisierblocat::deschisInProces(p.cale) && fisierblocat::ocupat(p.cale);
}

bool inchideConexiune() {
    iaDeschidereaInCurs({});
    bd::LucruFundal::inchidePastrate(limitaInchidereFundal);
    bd::uitaLegaturaPierduta();
    if (!QSqlDatabase::contains(bd::numeConexiune)) {
        conexiuneDeschisa = false;
        return true;
    }
    QSqlDatabase db = bd::conexiune();
    bd::inchide(db);
    conexiuneDeschisa = db.isOpen();
    return !conexiuneDeschisa;
}

QString rescrieConexiune(const QString& sir, bool server, const QString& host, const QString& port,
                         const QString& folder) {
    const QString cap = capDbname(sir);
    if (!server) return cap + QStringLiteral("date.fdb") + clientDll;
    QString f = folder;
    if (f.right(8) == QLatin1String("date.fdb")) f.chop(8);
    if (!f.endsWith('\\') && !f.endsWith('/')) {
        // a folder written with "/" only (a server on Linux) keeps that separator
        f += (f.contains('/') && !f.contains('\\')) ? QChar('/') : QChar('\\');
    }
    return cap + host + '/' + port + ':' + f + QStringLiteral("date.fdb") + clientDll;
}

void imparteConexiune(const QString& sir, QString& host, QString& port, QString& folder) {
    host.clear();
    port.clear();
    folder.clear();
    const int p = pozitieDbname(sir);
    if (p < 0) return;
    const QString dupa = sir.mid(p + 7);
    const int slash = dupa.indexOf('/');
    if (slash < 0) return;
    host = dupa.left(slash);
    const QString rest = dupa.mid(slash + 1);
    const int colon = rest.indexOf(':');
    port = rest.left(colon);
    const QString cale = colon >= 0 ? rest.mid(colon + 1) : QString();
    int fdb = cale.indexOf(QLatin1String("date.fdb"));
    if (fdb < 0) fdb = cale.indexOf(';') >= 0 ? cale.indexOf(';') : cale.size();
    folder = cale.left(fdb);
    if (folder.endsWith('\\') || folder.endsWith('/')) folder.chop(1);
}

QString conexiuneRaport(const QString& sir, const QString& folderProgram) {
    if (!sir.contains(QLatin1String("dbname=date.fdb"), Qt::CaseInsensitive)) return sir;
    return capDbname(sir) + QDir::cleanPath(folderProgram) + QStringLiteral("/date.fdb") + clientDll;
}

void salveazaSetariConexiune(bool server, const QString& host, const QString& port, const QString& folder) {
    tabelsetari::ConnectionString.scrieText(
        rescrieConexiune(tabelsetari::ConnectionString.text(), server, host, port, folder));
}

void citesteSetariConexiune(QString& host, QString& port, QString& folder) {
    imparteConexiune(tabelsetari::ConnectionString.text(), host, port, folder);
}

QString getConexiuneDateReale() { return rescrieConexiune(tabelsetari::ConnectionString.text(), false, {}, {}, {}); }

QString getConexiuneRaport() { return conexiuneRaport(tabelsetari::ConnectionString.text(), folderprogram::cale()); }

bool existaValoare(const QString& coloana, const QString& tabela, const QString& conditie, const QVariantList& valori) {
    bd::Interogare q(
        QStringLiteral("select ") + coloana + QStringLiteral(" from ") + tabela + QStringLiteral(" where ") + conditie,
        valori);
    return q.next() && !q.valoare(0).toString().isEmpty();
}

bool esteUltimulId(qlonglong id, const QString& tabela) {
    const QVariant v = bd::scalar(QStringLiteral("select max(id) as id from ") + tabela);
    return !v.isNull() && v.isValid() && v.toLongLong() == id;
}

qlonglong numaraInregistrari(const QString& tabela) {
    return bd::scalar(QStringLiteral("select count(id) as nr from ") + tabela).toLongLong();
}

bool existaTabela(const QString& tabela) {
    bd::Interogare q(QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"),
                     {tabela.trimmed().toUpper()});
    return q.next();
}

bool existaColoana(const QString& tabela, const QString& coloana) {
    bd::Interogare q(QStringLiteral("SELECT RDB$FIELD_NAME FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? "
                                    "AND RDB$FIELD_NAME = ?"),
                     {tabela.trimmed().toUpper(), coloana.trimmed().toUpper()});
    return q.next();
}

}  // namespace modBazaDate

/*
 * Gives database tests other desks that hold, change or wait on rows while the program's own
 * connection works. The threaded helpers copy the program's connection parameters on the calling
 * thread, open numbered connections inside their own thread and signal a promise on which the
 * constructor blocks until the rows are changed or the look for the statement is over. Each
 * destructor joins its thread, since the thread writes to the object's members. TinuteLaAsteptare
 * puts an answerer in front of the test's own, so that the rows can be let go exactly when the
 * program shows its wait.
 */
#include "testsupport/statie.h"
#include <QSqlError>
#include <QSqlQuery>
#include <chrono>
#include <future>
#include <utility>
#include "core/bazadate.h"
#include "core/scrierelimitata.h"

StatieSecundara::StatieSecundara(const QString& nume) : nume_(nume) {
    try {
        bd::conexiuneNoua(nume_);
    } catch (const EroareBd&) {
        // deschisa() and eroare() tell the test
    }
}

StatieSecundara::StatieSecundara(const QString& nume, const QSqlDatabase& sursa) : nume_(nume) {
    try {
        bd::conexiuneNoua(nume_, sursa);
    } catch (const EroareBd&) {}
}

StatieSecundara::~StatieSecundara() { bd::inchideConexiuneNoua(nume_); }

// The false keeps the lookup from trying to open a closed connection, so a station that failed
// stays failed.
QSqlDatabase StatieSecundara::db() const { return QSqlDatabase::database(nume_, false); }
bool StatieSecundara::deschisa() const { return db().isOpen(); }
QString StatieSecundara::eroare() const { return db().lastError().text(); }

namespace {
// Plain values, because a QSqlDatabase may be used only on the thread that made it: they are read
// on the caller's thread and each helper's thread builds its own connection from them.
struct ParametriConexiune {
    QString baza, host, utilizator, parola, optiuni;
    int port = 0;
    static ParametriConexiune aiProgramului() {
        const QSqlDatabase p = bd::conexiune();
        return {p.databaseName(), p.hostName(), p.userName(), p.password(), p.connectOptions(), p.port()};
    }
    // A failed open is not reported here: callers ask isOpen(). The handle must be destroyed
    // before removeDatabase(nume), hence the inner blocks in the threads below.
    QSqlDatabase deschide(const QString& nume) const {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), nume);
        db.setDatabaseName(baza);
        db.setHostName(host);
        db.setPort(port);
        db.setUserName(utilizator);
        db.setPassword(parola);
        db.setConnectOptions(optiuni);
        db.open();
        return db;
    }
};

// Looks at the server's monitoring tables through `o` until a statement beginning with `inceput` runs on an attachment
// other than `o`'s, one whose id is `fata` `atasare` ("=": that one, "<>": any but that one), at most `msCelMult`:
// whether it was seen. Each look a transaction of its own: the monitoring tables are one snapshot a transaction.
bool instructiuneVazuta(QSqlDatabase o, const QString& fata, qint64 atasare, const QString& inceput, int msCelMult) {
    const auto termen = std::chrono::steady_clock::now() + std::chrono::milliseconds(msCelMult);
    // The deadline is checked before each look, so a bound of 0 gives false without looking.
    while (std::chrono::steady_clock::now() < termen) {
        bool vazuta = false;
        if (o.transaction()) {
            QSqlQuery v(o);
            // The comparison operator cannot be a bound value, so it is put in as text: `fata` "="
            // gives "s.mon$attachment_id = ?". The statement's text is a blob, cut to 200
            // characters for the comparison, so `inceput` must be no longer than that and match in
            // case.
            v.prepare(QStringLiteral("select count(*) from mon$statements s where s.mon$state = 1 and "
                                     "s.mon$attachment_id %1 ? and s.mon$attachment_id <> current_connection and "
                                     "cast(substring(s.mon$sql_text from 1 for 200) as varchar(200)) starting with ?")
                          .arg(fata));
            v.addBindValue(atasare);
            v.addBindValue(inceput);
            vazuta = v.exec() && v.next() && v.value(0).toInt() > 0;
            v.finish();
            o.commit();
        }
        if (vazuta) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
}
}  // namespace

RanduriTinute::RanduriTinute(const QString& sql, const QVariantList& valori, int msCelMult) {
    const ParametriConexiune par = ParametriConexiune::aiProgramului();
    std::promise<void> pornit;
    std::future<void> gata = pornit.get_future();
    // A name of its own for each holder: addDatabase with a name already in use would replace the
    // earlier connection.
    static std::atomic<int> numar{0};
    const QString nume = QStringLiteral("randuritinute%1").arg(++numar);
    // Captured by copy, because the constructor returns while the thread still needs the name and
    // the bound; the promise can only be moved, which makes the lambda mutable.
    fir_ = std::thread([=, this, pornit = std::move(pornit)]() mutable {
        {
            QSqlDatabase db = par.deschide(nume);
            if (db.isOpen() && db.transaction()) {
                QSqlQuery q(db);
                q.prepare(sql);
                for (const QVariant& v : valori) q.addBindValue(v);
                // A statement that matches no row succeeds but holds nothing, so it does not count
                // as holding.
                tine_ = q.exec() && q.numRowsAffected() > 0;
            }
            // Signalled after a failure too, or the constructor would wait forever; tine_ is
            // already final here.
            pornit.set_value();
            {
                std::unique_lock<std::mutex> l(mutex_);
                // The condition also covers a release that came before this wait began. Let go
                // after 200 ms of 30000, wait_for returns true and expirat_ is false; with no
                // release by 30000 ms it returns false and expirat_ is true.
                expirat_ = !cv_.wait_for(l, std::chrono::milliseconds(msCelMult), [this] { return eliberat_; });
            }
            db.rollback();
            db.close();
        }
        QSqlDatabase::removeDatabase(nume);
    });
    gata.wait();
}

RanduriTinute::~RanduriTinute() { elibereaza(); }

// May be called again, as the destructor does after a test's own call: the second time there is no
// thread left to join. Must not be called from the holder's thread.
void RanduriTinute::elibereaza() {
    {
        const std::lock_guard<std::mutex> l(mutex_);
        eliberat_ = true;
    }
    cv_.notify_all();
    if (fir_.joinable()) fir_.join();
}

ComitereLaInstructiune::ComitereLaInstructiune(const QString& sql, const QVariantList& valori, const QString& inceput,
                                               int msCelMult) {
    static std::atomic<int> numar{0};
    const int n = ++numar;
    const QString nume = QStringLiteral("comiterelainstructiune%1").arg(n),
                  privire = QStringLiteral("comiterelainstructiunevede%1").arg(n);
    const ParametriConexiune par = ParametriConexiune::aiProgramului();
    std::promise<void> pornit;
    std::future<void> gata = pornit.get_future();
    fir_ = std::thread([=, this, pornit = std::move(pornit)]() mutable {
        {
            // Two connections: `d` keeps its transaction open with the changed rows, while `o`
            // begins and ends one for every look.
            QSqlDatabase d = par.deschide(nume), o = par.deschide(privire);
            qint64 idAtasare = -1;
            if (d.isOpen() && o.isOpen() && d.transaction()) {
                QSqlQuery id(d);
                if (id.exec(QStringLiteral("select current_connection from rdb$database")) && id.next())
                    idAtasare = id.value(0).toLongLong();
                QSqlQuery q(d);
                q.prepare(sql);
                for (const QVariant& v : valori) q.addBindValue(v);
                tine_ = q.exec() && q.numRowsAffected() > 0;
            }
            // Signalled before the look starts, so that the test can go on to run the statement
            // being looked for.
            pornit.set_value();
            // With no row changed the look is skipped. Seen or not, the transaction is then
            // committed.
            comisaLa_ = tine_ && instructiuneVazuta(o, QStringLiteral("<>"), idAtasare, inceput, msCelMult);
            if (d.isOpen()) d.commit();
            d.close();
            o.close();
        }
        QSqlDatabase::removeDatabase(nume);
        QSqlDatabase::removeDatabase(privire);
    });
    gata.wait();
}

ComitereLaInstructiune::~ComitereLaInstructiune() {
    // Without a matching statement this can last until the look's deadline.
    if (fir_.joinable()) fir_.join();
}

ScriereInAsteptare::ScriereInAsteptare(const QString& sql, const QVariantList& valori, int msCelMult) {
    static std::atomic<int> numar{0};
    const int n = ++numar;
    const QString nume = QStringLiteral("scriereinasteptare%1").arg(n),
                  privire = QStringLiteral("scriereinasteptarevede%1").arg(n);
    const ParametriConexiune par = ParametriConexiune::aiProgramului();
    std::promise<void> pornit;
    std::future<void> gata = pornit.get_future();
    fir_ = std::thread([=, this, pornit = std::move(pornit)]() mutable {
        {
            QSqlDatabase d = par.deschide(nume);
            qint64 idAtasare = -1;
            if (d.isOpen() && d.transaction()) {
                QSqlQuery id(d);
                // Read before the write starts: once it waits on rows, this connection can answer
                // nothing else, and the look needs the id to find it.
                if (id.exec(QStringLiteral("select current_connection from rdb$database")) && id.next())
                    idAtasare = id.value(0).toLongLong();
            }
            // the statement runs on this thread; the look, on a thread and connection of its own, lets the
            // constructor go on
            std::thread privitor([&] {
                {
                    QSqlDatabase o = par.deschide(privire);
                    // An id still at -1 means there is no write to look for, so the constructor is
                    // released at once. The first 40 characters identify the statement and fit in
                    // the 200 compared.
                    vazuta_ = idAtasare >= 0 && o.isOpen() &&
                              instructiuneVazuta(o, QStringLiteral("="), idAtasare, sql.left(40), msCelMult);
                    o.close();
                }
                QSqlDatabase::removeDatabase(privire);
                pornit.set_value();
            });
            if (idAtasare < 0) {
                eroare_ = QStringLiteral("statia nu s-a deschis");
            } else {
                QSqlQuery q(d);
                q.prepare(sql);
                for (const QVariant& v : valori) q.addBindValue(v);
                if (!q.exec()) eroare_ = q.lastError().text();
            }
            // The look uses this thread's locals by reference, so it must end before they go. A
            // write that finishes unseen is therefore committed only after the look gives up.
            privitor.join();
            if (eroare_.isEmpty() && !d.commit()) eroare_ = d.lastError().text();
            d.close();
        }
        QSqlDatabase::removeDatabase(nume);
    });
    gata.wait();
}

ScriereInAsteptare::~ScriereInAsteptare() {
    if (fir_.joinable()) fir_.join();
}

// The holder's deadline is 600000 ms, far beyond the default bound of 2 seconds, so the write's
// bound passes first. `r` must outlive this object, which forwards to it and reinstalls it.
TinuteLaAsteptare::TinuteLaAsteptare(mesaje::RaspunsScriptat& r, const QString& sql, const QVariantList& valori,
                                     Apoi apoi, int secunde)
    : r_(r), randuri_(sql, valori, 600000), secundeVechi_(bd::secundeAsteptareScriere) {
    bd::secundeAsteptareScriere = secunde;
    intermediar_.r = &r;
    intermediar_.laAsteptare = [this, apoi] {
        vazuta_ = true;
        // Runs inside the program's call that shows the wait and returns after the rollback, so
        // the rows are free when that call ends.
        if (apoi == Apoi::Elibereaza) randuri_.elibereaza();
    };
    mesaje::instaleazaRaspunzator(&intermediar_);
}

TinuteLaAsteptare::~TinuteLaAsteptare() {
    // Put back first, so that intermediar_ is no longer installed when it is destroyed.
    mesaje::instaleazaRaspunzator(&r_);
    bd::secundeAsteptareScriere = secundeVechi_;
    randuri_.elibereaza();
}

void TinuteLaAsteptare::Intermediar::asteapta(const QString& text) {
    r->asteapta(text);
    // An empty text closes a wait and does not count. The callback is emptied before it is called,
    // so only the first wait shown sets it off.
    if (!text.isEmpty() && laAsteptare) std::exchange(laAsteptare, {})();
}

::testing::AssertionResult taiereaSpusa(const mesaje::RaspunsScriptat& r, const QString& cauza, int casete) {
    // Checked first, since first() and last() below need a non-empty list. Waits of "Se asteapta
    // serverul: x" and then "" pass, the empty one being the box's closing.
    if (r.asteptari.isEmpty()) return ::testing::AssertionFailure() << "no wait shown";
    if (!r.asteptari.first().startsWith(QStringLiteral("Se asteapta serverul: ")))
        return ::testing::AssertionFailure() << "wait: " << r.asteptari.first().toStdString();
    if (!r.asteptari.last().isEmpty()) return ::testing::AssertionFailure() << "the wait box stayed";
    if (r.afisate.size() != casete)
        return ::testing::AssertionFailure()
               << r.afisate.size() << " boxes, not " << casete << "; last: " << r.ultimulText().toStdString();
    if (!r.ultimulText().contains(cauza)) return ::testing::AssertionFailure() << r.ultimulText().toStdString();
    return ::testing::AssertionSuccess();
}

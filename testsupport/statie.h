#pragma once
#include <gtest/gtest.h>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include "core/mesaje.h"

// A second workstation: another connection, under its own name, to the database `conexiune` has
// open (same file or server, same user). Closed and removed on destruction.
class StatieSecundara {
public:
    explicit StatieSecundara(const QString& nume = QStringLiteral("statia2"));
    // The same, made on a thread of its own (which uses it alone): to the database `sursa`, a connection of another
    // thread, names.
    StatieSecundara(const QString& nume, const QSqlDatabase& sursa);
    ~StatieSecundara();
    QSqlDatabase db() const;
    bool deschisa() const;
    QString eroare() const;  // why it did not open
    const QString& nume() const { return nume_; }
    StatieSecundara(const StatieSecundara&) = delete;
    StatieSecundara& operator=(const StatieSecundara&) = delete;

private:
    QString nume_;
};

// Rows another workstation holds in a transaction of its own, from a thread of its own: a write of the program that
// waits for them without a bound then holds up the test only until `msCelMult` has passed (the holder lets go by
// itself), never for good. `sql` (an update, insert or delete, its values bound) runs in the holder's transaction; the
// holder rolls back when the test lets go or at the deadline, whichever comes first.
class RanduriTinute {
public:
    RanduriTinute(const QString& sql, const QVariantList& valori, int msCelMult = 30000);
    ~RanduriTinute();                    // lets go and waits for its thread
    bool tine() const { return tine_; }  // the statement changed a row and its transaction is open
    // let go at the deadline, not by the test: whoever waited for the rows waited as long as they were held
    bool expirat() const { return expirat_; }
    void elibereaza();  // returns once the holder's transaction has rolled back
    RanduriTinute(const RanduriTinute&) = delete;
    RanduriTinute& operator=(const RanduriTinute&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    bool eliberat_ = false;
    std::atomic<bool> tine_{false}, expirat_{false};
    std::thread fir_;
};

// What a write cut at its bound leaves on screen: the wait box shown, then closed, and `casete` boxes in all (a
// question asked before it included), the last naming `cauza`.
::testing::AssertionResult taiereaSpusa(const mesaje::RaspunsScriptat& r, const QString& cauza, int casete);

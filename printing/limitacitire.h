#pragma once
#include <QSqlDatabase>
#include <QString>
#include <chrono>
#include <exception>

class QSqlError;

// A time limit for what one report drawing reads from a connection. Firebird 3 has no statement
// timeout: past the limit a watcher thread cancels the connection's running statement (and the next
// one, should none run at that moment), and the drawing stops with a message that says so. The one
// watcher of the process serves every limit: a drawing starts and ends no thread of its own.
class LimitaCitire {
public:
    // secunde <= 0: no limit; a fraction of a second counts.
    LimitaCitire(QSqlDatabase db, double secunde);
    ~LimitaCitire();
    LimitaCitire(const LimitaCitire&) = delete;
    LimitaCitire& operator=(const LimitaCitire&) = delete;

    // Stops the watcher and clears a cancellation still pending on the connection, so that the
    // statements after the drawing (its rollback first) run unhindered.
    void opreste();
    bool depasita() const;

    // The limit of the setting RaportLimitaCitire in seconds, fractions kept (120 s when unset; 0 or less
    // turns it off).
    static double secundeDinSetari();
    // The message of a drawing stopped by the limit.
    static QString mesaj(double secunde);
    // The reader's side: rethrows the error of a statement of the connection, as the limit's message
    // when the limit cancelled it.
    [[noreturn]] static void arunca(const QSqlDatabase& db, std::exception_ptr e);
    // Before each row: throws the limit's message once the limit has passed. The engine notices a
    // cancellation only inside a call, and a reader busy laying out rows between its calls would go on.
    static void verifica(const QSqlDatabase& db);

private:
    friend struct Vegheator;

    QSqlDatabase db_;
    quintptr handle_ = 0;  // the attachment's handle, read once on the program's thread
    double secunde_;
    // the watcher's fields, under its lock: when it cancels next, whether it has cancelled
    std::chrono::steady_clock::time_point termen_;
    bool oprita_ = false;
    bool depasita_ = false;
};

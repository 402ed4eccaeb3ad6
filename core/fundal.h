#pragma once
#include <QObject>
#include <QSqlDatabase>
#include <exception>
#include <functional>
#include <memory>

// Reads that run on a thread of their own, on their own attachment to the database `conexiune` has open,
// so the UI thread never waits for them (a QSqlDatabase serves only the thread that made it). The pieces
// of the answer and its end come back on the receiver's thread, in order, unless the request was dropped
// meanwhile (a newer one superseded it, its owner went): then its statement is cancelled and nothing
// more arrives.
namespace bd {

class LucruFundal {
public:
    struct Context {
        QSqlDatabase db;                                     // the worker's own connection
        std::function<void(std::function<void()>)> trimite;  // a piece of the answer, run on the receiver's thread
        std::function<bool()> renuntat;                      // the answer is no longer wanted
    };
    using Lucru = std::function<void(Context&)>;
    using Gata = std::function<void(std::exception_ptr)>;  // null when the work went well

    LucruFundal() = default;
    ~LucruFundal();  // drops a request still running
    LucruFundal(const LucruFundal&) = delete;
    LucruFundal& operator=(const LucruFundal&) = delete;

    // Drops the previous request, then starts this one; called on the receiver's thread, which owns `conexiune`.
    void porneste(QObject* receptor, Lucru lucru, Gata gata);
    void renunta();
    bool activ() const;  // started and its end not yet delivered

    // Worker threads still running, dropped ones and their cancels included (a dropped statement ends at its
    // next fetch).
    static int inCurs();
    // Waits up to ms for every worker to end; false when some still run.
    static bool asteaptaToate(int ms);

private:
    struct Stare;
    std::shared_ptr<Stare> s_;
};

// Runs lucru on a worker's connection and returns once it ended, its failure rethrown here. Only a wait past
// a short bound hands the caller's thread back to its events (a nested loop), so a quick read behaves as one
// run in place. False, with nothing of the answer wanted, when the receiver went meanwhile or a newer call for
// the same receiver was made from the events handled during the wait.
bool executaInFundal(QObject* receptor, const std::function<void(QSqlDatabase)>& lucru);

}  // namespace bd

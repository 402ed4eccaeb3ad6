#pragma once
#include <QObject>
#include <QSqlDatabase>
#include <exception>
#include <functional>
#include <memory>

// Reads that run on a worker thread, on its own attachment to the database `conexiune` has open, so the UI
// thread never waits for them (a QSqlDatabase serves only the thread that made it). The pieces of the answer
// and its end come back on the receiver's thread, in order, unless the request was dropped meanwhile (a newer
// one superseded it, its owner went): then its statement is cancelled and nothing more arrives.
// A worker keeps its thread and attachment for the next request, so a quick read costs about what it costs
// on the program's connection; an attachment whose request failed or was cancelled goes, and every kept one
// closes when the program's connection closes, opens again (modBazaDate) or finds its attachment broken, and at
// the process's end. A request whose kept attachment broke while idle (EroareConexiune: the server restarted, the
// network dropped the link) runs once more on a fresh one, unless a piece of its answer went already.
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
    // Lets go of a request whose work has ended, its answer no longer wanted, without cancelling anything.
    void lasa();
    bool activ() const;  // started and its end not yet delivered
    // Waits up to ms, on the caller's thread, for the work to end on the worker; false when it goes on.
    bool asteapta(int ms);

    // Requests still running, dropped ones and their cancels included (a dropped statement ends at its next
    // fetch), and attachments of ended requests still closing.
    static int inCurs();
    // Waits up to ms for every worker to end; false when some still run.
    static bool asteaptaToate(int ms);
    // Closes the idle workers' kept attachments, waiting up to ms for them; busy ones close when their request
    // ends. False when some were still open at the bound.
    static bool inchidePastrate(int ms);
    // The attachments the workers opened in the process's life (tests).
    static int atasariDeschise();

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

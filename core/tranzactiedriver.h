#pragma once
#include <ibase.h>
#include <QSqlDatabase>

// The QIBASE driver begins its transactions with the engine's defaults, and gives no way to change them: a statement
// in one waits without end on a row another transaction holds. A bounded write begins the driver's own transaction
// through the client library instead, the same (write, snapshot, waiting) but with each such wait ended by the engine
// after a bound: the engine itself then says that a statement waits on another's row, and which transaction holds
// it. The driver runs its statements, commit and rollback in it as in one of its own.
namespace bd::tranzactiedriver {

// The driver's handles on `db`'s attachment are where this build reaches them: checked once per attachment (a
// transaction begun into the driver's place, in which a statement run through the driver must find itself), with no
// transaction of the driver open. False when not (another build of the driver), logged once: the caller's waits are
// then the driver's own. A check the link or the engine did not answer proves nothing: false, and made again at the
// next call.
bool disponibila(QSqlDatabase db);
// Begins the driver's transaction on `db` (disponibila, none begun) as the driver would, each wait on a row another
// transaction holds ended after `secunde`. False when it did not begin: the caller begins it through the driver, whose
// error then says why.
bool incepe(QSqlDatabase db, int secunde);
// Commits the driver's transaction on `db` (`incepe`'s, or one the driver began where disponibila held; one ended
// meanwhile is a failure). On failure (`st` says why) it is rolled
// back, nothing of it kept: the driver's own commit would forget it still open, with its rows held, until the
// attachment ends.
bool comite(QSqlDatabase db, ISC_STATUS* st);

}  // namespace bd::tranzactiedriver

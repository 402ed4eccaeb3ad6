#pragma once
#include "core/eroare.h"

namespace bd {
// The engine refused a write because another connection changed or holds the same row (an update
// conflict, a deadlock, a lock conflict): the caller's picture of that row is out of date.
bool esteConflictActualizare(const EroareBd& e);
}  // namespace bd

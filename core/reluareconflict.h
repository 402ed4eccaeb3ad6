#pragma once
#include <QThread>
#include "core/bazadate.h"

namespace bd {

// `pas` (one transaction of its own, begun and ended inside) run again while it meets another desk's commit on a row
// it takes (an update conflict): the new try reads in a new snapshot that sees that commit, and refuses or goes on
// by it. A wait cut at its bound is not a conflict: it rises to the bounded write around it.
template <typename F>
auto dinNouLaConflict(F&& pas) {
    constexpr int maxIncercari = 50;
    for (int i = 1;; ++i) {
        try {
            return pas();
        } catch (const EroareBd& e) {
            if (!esteConflictActualizare(e) || i >= maxIncercari) throw;
            QThread::msleep(static_cast<unsigned long>(1 + (i % 7) * 3));  // let the other one finish
        }
    }
}

}  // namespace bd

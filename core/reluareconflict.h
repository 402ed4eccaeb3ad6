#pragma once
#include <QThread>
#include "core/bazadate.h"

namespace bd {

// `pas(i)` (try i, one transaction of its own, begun and ended inside) run again while it fails with an error
// `esteConflict` calls another desk's commit met on a row it takes, at most `maxIncercari` times: the new try reads in
// a new snapshot that sees that commit, and refuses or goes on by it. A wait cut at its bound is not a conflict: it
// rises to the bounded write around it.
template <typename F, typename C>
auto dinNouLa(F&& pas, C&& esteConflict, int maxIncercari) {
    for (int i = 1;; ++i) {
        try {
            return pas(i);
        } catch (const EroareBd& e) {
            if (!esteConflict(e) || i >= maxIncercari) throw;
            QThread::msleep(static_cast<unsigned long>(1 + (i % 7) * 3));  // let the other one finish
        }
    }
}

// `pas()` run again while it meets an update conflict (`esteConflictActualizare`).
template <typename F>
auto dinNouLaConflict(F&& pas) {
    return dinNouLa([&](int) { return pas(); }, [](const EroareBd& e) { return esteConflictActualizare(e); }, 50);
}

// `pas()` run again while it meets an update conflict or a key another desk's commit took after its snapshot began
// (a row that snapshot does not see: `esteCheieLuata`), so that the new try sees that row; a write that takes a
// meeting row by `update or insert … matching` meets either.
template <typename F>
auto dinNouLaConflictSauCheie(F&& pas) {
    return dinNouLa([&](int) { return pas(); },
                    [](const EroareBd& e) { return esteConflictActualizare(e) || esteCheieLuata(e); }, 50);
}

}  // namespace bd

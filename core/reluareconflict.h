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

// A delete that met its row still named by a row committed since its view began (a foreign key): its checks, read
// again in a new view, see that row and refuse in their own words.
inline bool esteStergereReferita(const EroareBd& e) {
    const auto k = cheieStraina(e);
    return k && k->stergere;
}

// `pas()` (a delete) run again while it meets an update conflict or its row still named by a row committed since its
// view began (a foreign key): the new try's checks see that row and refuse in their own words. A row still named after
// a few tries is another desk's not committed yet: `laReferinta(cheie)` (the key's name) answers instead.
template <typename F, typename R>
auto dinNouLaConflictSauReferinta(F&& pas, R&& laReferinta) -> decltype(pas()) {
    for (int i = 1;; ++i) {
        try {
            return dinNouLaConflict(pas);
        } catch (const EroareBd& e) {
            const auto k = cheieStraina(e);
            if (!k || !k->stergere) throw;
            if (i >= 3) return laReferinta(k->cheie);
            QThread::msleep(static_cast<unsigned long>(1 + i * 3));
        }
    }
}

}  // namespace bd

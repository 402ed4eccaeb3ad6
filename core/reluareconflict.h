#pragma once
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include "core/bazadate.h"
#include "core/mesaje.h"
#include "core/scrierelimitata.h"

namespace bd {

// `pas(i)` (try i, one transaction of its own, begun and ended inside) run again while it fails with an error
// `esteConflict` calls another desk's commit met on a row it takes, at most `maxIncercari` times: the new try reads in
// a new snapshot that sees that commit, and refuses or goes on by it. A wait cut at its bound is not a conflict: it
// rises to the bounded write around it.
// The pause in ms after try `incercare` met a conflict. None after the first: the desk that won the row starts its next
// write at once, so a loser that slept would find the row taken again at every try and be starved; then a random pause
// growing with the tries up to 16 ms, so desks that keep meeting one another stop meeting in step.
inline unsigned long pauzaReluare(int incercare) {
    if (incercare <= 1) return 0;
    const int sus = 1 << std::min(incercare - 1, 4);
    return static_cast<unsigned long>(QRandomGenerator::global()->bounded(sus + 1));
}

// The tries of a write that keeps meeting other desks: never silent. Past a second of them the wait is shown (as a
// wait on a held row is), and taken down when they end.
class AsteptareReluari {
public:
    AsteptareReluari() { ceas_.start(); }
    ~AsteptareReluari() {
        if (aratata_) mesaje::arataAsteptarea({});
    }
    void dupaIncercare() {
        const qint64 ms = ceas_.elapsed();
        if (ms < 1000 || ms / 1000 <= aratate_) return;
        aratate_ = ms / 1000;
        aratata_ = true;
        mesaje::arataAsteptarea(textAsteptare(aratate_ * 1000, qint64(std::max(secundeAsteptareScriere, 1)) * 1000));
    }
    AsteptareReluari(const AsteptareReluari&) = delete;
    AsteptareReluari& operator=(const AsteptareReluari&) = delete;

private:
    QElapsedTimer ceas_;
    qint64 aratate_ = 0;
    bool aratata_ = false;
};

template <typename F, typename C>
auto dinNouLa(F&& pas, C&& esteConflict, int maxIncercari) {
    AsteptareReluari asteptare;
    for (int i = 1;; ++i) {
        try {
            return pas(i);
        } catch (const EroareBd& e) {
            if (!esteConflict(e) || i >= maxIncercari) throw;
            asteptare.dupaIncercare();
            if (const unsigned long ms = pauzaReluare(i)) QThread::msleep(ms);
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

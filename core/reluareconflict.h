#pragma once
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include "core/bazadate.h"
#include "core/mesaje.h"
#include "core/scrierelimitata.h"

namespace bd {

// Every write run again after another desk's commit met it (a conflict, a key taken, a row named since its view began)
// runs through `dinNouLa`, with one pause rule (`pauzaReluare`) and one count: a write still met after
// `incercariReluare` tries lets its last error rise to its caller's words.
inline constexpr int incercariReluare = 100;

// The pause in ms after try `incercare` met another desk's commit. None after the first: the desk that won the row
// starts its next write at once, so a loser that slept would find the row taken again at every try and be starved; then
// a random pause growing with the tries up to 16 ms, so desks that keep meeting one another stop meeting in step.
inline unsigned long pauzaReluare(int incercare) {
    if (incercare <= 1) return 0;
    const int sus = 1 << std::min(incercare - 1, 4);
    return static_cast<unsigned long>(QRandomGenerator::global()->bounded(sus + 1));
}

// The tries of a write that keeps meeting other desks: never silent. Once they last past a second from the first
// meeting the wait is shown (as a wait on a held row is), never counted past its bound (each try is a new view, not a
// wait: a held row ends its try in the bounded write around it, which cuts it there), and taken down when they end.
class AsteptareReluari {
public:
    AsteptareReluari() = default;
    ~AsteptareReluari() {
        if (aratata_) mesaje::arataAsteptarea({});
    }
    void dupaIncercare() {
        if (!ceas_.isValid()) {
            ceas_.start();
            return;
        }
        const qint64 limita = qint64(std::max(secundeAsteptareScriere, 1)) * 1000;
        const qint64 secunde = std::min(ceas_.elapsed() / 1000, std::max<qint64>(limita / 1000 - 1, 1));
        if (secunde < 1 || secunde <= aratate_) return;
        aratate_ = secunde;
        aratata_ = true;
        mesaje::arataAsteptarea(textAsteptare(aratate_ * 1000, limita));
    }
    AsteptareReluari(const AsteptareReluari&) = delete;
    AsteptareReluari& operator=(const AsteptareReluari&) = delete;

private:
    QElapsedTimer ceas_;
    qint64 aratate_ = 0;
    bool aratata_ = false;
};

// `pas(i)` (try i, one transaction of its own, begun and ended inside) run again while it fails with an error
// `deReluat` takes for another desk's commit met on a row it takes, at most `maxIncercari` times: the new try reads in
// a new snapshot that sees that commit, and refuses or goes on by it. A wait cut at its bound is not one: it rises to
// the bounded write around it, as does another desk's change under way (SchimbareInCurs), which that write waits for.
template <typename F, typename C>
auto dinNouLa(F&& pas, C&& deReluat, int maxIncercari = incercariReluare) {
    AsteptareReluari asteptare;
    for (int i = 1;; ++i) {
        try {
            return pas(i);
        } catch (const EroareBd& e) {
            if (!deReluat(e) || i >= maxIncercari) throw;
            asteptare.dupaIncercare();
            if (const unsigned long ms = pauzaReluare(i)) QThread::msleep(ms);
        }
    }
}

// `pas()` run again while it meets an update conflict (`esteConflictActualizare`).
template <typename F>
auto dinNouLaConflict(F&& pas) {
    return dinNouLa([&](int) { return pas(); }, [](const EroareBd& e) { return esteConflictActualizare(e); });
}

// `pas()` run again while it meets an update conflict or a key another desk's commit took after its snapshot began
// (a row that snapshot does not see: `esteCheieLuata`), so that the new try sees that row; a write that takes a
// meeting row by `update or insert … matching` meets either.
template <typename F>
auto dinNouLaConflictSauCheie(F&& pas) {
    return dinNouLa([&](int) { return pas(); },
                    [](const EroareBd& e) { return esteConflictActualizare(e) || esteCheieLuata(e); });
}

// A key met on a row another desk's write names (a foreign key): one committed since this view began is seen by a new
// try, run again; the engine ends its wait on one not committed yet with the same words, so a key still met after
// `reluariCheie` runs again is taken for that (the caller answers it in its own words, or waits for it as for a held
// row). One count for every such write: `ReluariCheie::inca()` true for each of the first `reluariCheie` keys met.
inline constexpr int reluariCheie = 3;
class ReluariCheie {
public:
    bool inca() { return ++intalnite_ <= reluariCheie; }

private:
    int intalnite_ = 0;
};

// A delete that met its row still named by a row committed since its view began (a foreign key): its checks, read
// again in a new view, see that row and refuse in their own words.
inline bool esteStergereReferita(const EroareBd& e) {
    const auto k = cheieStraina(e);
    return k && k->stergere;
}

// `pas()` (a delete) run again while it meets an update conflict or its row still named by a row committed since its
// view began (a foreign key): the new try's checks see that row and refuse in their own words. A row still named after
// the key's few runs (ReluariCheie) is another desk's not committed yet: `laReferinta(cheie)` (the key's name) answers
// instead.
template <typename F, typename R>
auto dinNouLaConflictSauReferinta(F&& pas, R&& laReferinta) -> decltype(pas()) {
    try {
        ReluariCheie chei;
        return dinNouLa(
            [&](int) { return pas(); },
            [&](const EroareBd& e) { return esteConflictActualizare(e) || (esteStergereReferita(e) && chei.inca()); });
    } catch (const EroareBd& e) {
        const auto k = cheieStraina(e);
        if (!k || !k->stergere) throw;
        return laReferinta(k->cheie);
    }
}

}  // namespace bd

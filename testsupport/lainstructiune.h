#pragma once
#include <functional>
#include <utility>
#include "core/mesaje.h"

// Another desk's write placed at every statement of this desk's write in turn: a race built, not timed.
// For k = 1, 2, …: `pregateste()` sets the round up (rows of its own), then `scrie()` runs this desk's write while
// `alta()` (the other desk's whole write, on a station of its own, committed) runs once, on this thread, just before
// the k-th statement this thread sends on any connection (its own statements not counted). A round whose write ran
// fewer than k statements runs `alta()` after it and ends the walk. `judeca(k, inainte)` checks each round: `inainte`
// tells whether the other desk's write came before this one's statement k (else after the whole write).
// `alta` must not wait on rows this desk's open transaction holds without a bound: a bounded write of the program
// (cut at its bound, nothing kept) or a statement of its own with a lock time-out. Returns the rounds run.
int laFiecareInstructiune(const std::function<void()>& pregateste, const std::function<void()>& scrie,
                          const std::function<void()>& alta, const std::function<void(int k, bool inainte)>& judeca,
                          int celMult = 200);

// The bounds of the two desks of such a walk. `alta` runs inside this desk's bounded write, whose deadline began before
// it: the other desk's time (long on a loaded machine) must not spend it, or a key this desk then finds taken would be
// told a wait past its bound. While it lives this desk's writes are bounded at `secundeAceasta`; `pentruAlta()` gives
// the other desk's write begun inside it (from `alta`) its own short bound, `secundeAlta`, while that write runs.
class LimiteStatii {
public:
    explicit LimiteStatii(int secundeAlta = 1, int secundeAceasta = 60);
    ~LimiteStatii();
    // held by `alta` around the other desk's write: bounded at `secundeAlta` until it ends
    struct PentruAlta {
        explicit PentruAlta(int secunde);
        ~PentruAlta();
        PentruAlta(const PentruAlta&) = delete;
        PentruAlta& operator=(const PentruAlta&) = delete;
        int vechi;
    };
    PentruAlta pentruAlta() const { return PentruAlta(secundeAlta_); }
    LimiteStatii(const LimiteStatii&) = delete;
    LimiteStatii& operator=(const LimiteStatii&) = delete;

private:
    int secundeAlta_, vechi_;
};

// The scripted answers; at the first wait shown (a bounded write waiting on rows another transaction holds) `pas`
// runs, as the other desk going on meanwhile: the other desk's commit inside this desk's first engine wait.
struct RaspunsLaAsteptare : mesaje::RaspunsScriptat {
    std::function<void()> pas;
    void asteapta(const QString& text) override {
        mesaje::RaspunsScriptat::asteapta(text);
        if (!text.isEmpty() && pas) std::exchange(pas, {})();
    }
};

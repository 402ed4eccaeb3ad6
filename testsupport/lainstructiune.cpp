/*
 * Walks a second write through the first one's statements by counting them in the bd statement
 * observer, one position further each round, until a round ends before its count is reached. The
 * bound classes swap the shared bd::secundeAsteptareScriere and restore it on destruction, so they
 * must end in reverse order.
 */
#include "testsupport/lainstructiune.h"
#include <gtest/gtest.h>
#include <thread>
#include "core/observatorbd.h"
#include "core/scrierelimitata.h"

int laFiecareInstructiune(const std::function<void()>& pregateste, const std::function<void()>& scrie,
                          const std::function<void()>& alta, const std::function<void(int k, bool inainte)>& judeca,
                          int celMult) {
    const std::thread::id fir = std::this_thread::get_id();
    for (int k = 1; k <= celMult; ++k) {
        SCOPED_TRACE(::testing::Message() << "the other desk's write before statement " << k);
        pregateste();
        int numarate = 0;
        bool aRulat = false, inAlta = false;
        bd::seteazaObservatorInstructiuni([&](const QString&, const QVariantList&) {
            // Without inAlta, statements alta sends on this thread would re-enter here and be
            // counted.
            if (inAlta || aRulat || std::this_thread::get_id() != fir) return;
            if (++numarate < k) return;
            inAlta = true;
            alta();
            inAlta = false;
            aRulat = true;
        });
        try {
            scrie();
        } catch (...) {
            // The observer captures this round's locals by reference, so it must be gone before
            // they are.
            bd::seteazaObservatorInstructiuni({});
            throw;
        }
        bd::seteazaObservatorInstructiuni({});
        const bool inainte = aRulat;
        // A write of 4 statements gets here in round 5, which is judged with inainte false and
        // returns 5.
        if (!inainte) alta();
        judeca(k, inainte);
        if (!inainte || ::testing::Test::HasFatalFailure()) return k;
    }
    ADD_FAILURE() << "the write ran more than " << celMult << " statements";
    return celMult;
}

LimiteStatii::LimiteStatii(int secundeAlta, int secundeAceasta)
    : secundeAlta_(secundeAlta), vechi_(std::exchange(bd::secundeAsteptareScriere, secundeAceasta)) {}
LimiteStatii::~LimiteStatii() { bd::secundeAsteptareScriere = vechi_; }
// read by the other desk's write as it begins, on its thread, while this desk's thread waits for it in `alta`
LimiteStatii::PentruAlta::PentruAlta(int secunde) : vechi(std::exchange(bd::secundeAsteptareScriere, secunde)) {}
LimiteStatii::PentruAlta::~PentruAlta() { bd::secundeAsteptareScriere = vechi; }

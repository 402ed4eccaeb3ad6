#pragma once
#include <sys/resource.h>
#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

// Mutated copies of sample files for the fuzz tests of the readers of outside bytes. Every run is
// fixed by its seed; only how many copies fit in the time given depends on the machine.
namespace mutatii {

inline void pune32(QByteArray& b, qsizetype o, quint32 v) {
    for (int i = 0; i < 4 && o + i < b.size(); ++i) b[o + i] = char((v >> (8 * i)) & 0xFF);
}

// One mutation: cut short, bytes flipped, a 16- or 32-bit little-endian field set to an extreme, a block
// repeated, removed or copied over another place, or several of these at once.
inline QByteArray mutatie(const QByteArray& baza, std::mt19937& g) {
    QByteArray b = baza;
    auto la = [&](qsizetype n) { return n <= 0 ? qsizetype(0) : qsizetype(g() % quint64(n)); };
    const int pasi = 1 + int(g() % 3);
    for (int p = 0; p < pasi && !b.isEmpty(); ++p) {
        switch (g() % 7) {
            case 0:
                b.truncate(la(b.size()));
                break;
            case 1:
                for (int i = 0, n = 1 + int(g() % 8); i < n; ++i) b[la(b.size())] ^= char(1 + g() % 255);
                break;
            case 2: {
                static const quint32 extreme[] = {0,          1,          0xFFFFFFFF, 0xFFFFFFFE,
                                                  0xFFFFFFFD, 0x7FFFFFFF, 0x80000000, 0x10000};
                pune32(b, la(b.size()) & ~qsizetype(3), extreme[g() % std::size(extreme)]);
                break;
            }
            case 3: {
                static const quint16 extreme[] = {0, 0xFFFF, 0x7FFF, 0x8000, 0x2020};
                const qsizetype o = la(b.size() - 1) & ~qsizetype(1);
                const quint16 v = extreme[g() % std::size(extreme)];
                b[o] = char(v & 0xFF);
                if (o + 1 < b.size()) b[o + 1] = char(v >> 8);
                break;
            }
            case 4: {
                const qsizetype o = la(b.size()), n = 1 + la(std::min<qsizetype>(b.size() - o, 4096));
                b.insert(o, b.mid(o, n));
                break;
            }
            case 5: {
                const qsizetype o = la(b.size());
                b.remove(o, 1 + la(std::min<qsizetype>(b.size() - o, 512)));
                break;
            }
            default: {
                const qsizetype din = la(b.size()), spre = la(b.size());
                const qsizetype n = std::min({qsizetype(1 + la(256)), b.size() - din, b.size() - spre});
                if (n > 0) b.replace(spre, n, b.mid(din, n));
                break;
            }
        }
    }
    return b;
}

// The peak resident memory of this process so far, in megabytes.
inline long varfMemorieMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

// The copies every run reads whatever the machine's load: the same ones each time (fixed seed), so a
// test's findings over them never depend on speed.
inline constexpr int copiiGarantate = 40;

// Calls `citeste` with mutated copies of the samples (seed `samanta`): the first min(maxim, copiiGarantate)
// always, then more up to `maxim` copies while `ms` milliseconds in all have not passed; one call that runs
// longer than `limitaApelMs` ends the test binary with the seed and the copy's number, so a hang is reported
// instead of stalling the run. Returns the copies tried. Callers assert on what the copies showed, never on
// how many the time allowed.
inline int ruleaza(const QList<QByteArray>& mostre, quint32 samanta, int maxim, int ms,
                   const std::function<void(const QByteArray&, int)>& citeste, int limitaApelMs = 20000) {
    std::mt19937 g(samanta);
    std::mutex m;
    std::condition_variable cv;
    int curent = -1;
    bool gata = false;
    std::thread paznic([&] {
        std::unique_lock l(m);
        int vazut = -2;
        while (!gata) {
            if (!cv.wait_for(l, std::chrono::milliseconds(limitaApelMs), [&] { return gata || curent != vazut; })) {
                std::fprintf(stderr, "citirea copiei %d (samanta %u) nu s-a terminat in %d ms\n", curent, samanta,
                             limitaApelMs);
                std::abort();
            }
            vazut = curent;
        }
    });
    QElapsedTimer t;
    t.start();
    int i = 0;
    for (; i < maxim && (i < copiiGarantate || t.elapsed() < ms); ++i) {
        const QByteArray b = mutatie(mostre[i % mostre.size()], g);
        {
            std::lock_guard l(m);
            curent = i;
        }
        cv.notify_all();
        citeste(b, i);
    }
    {
        std::lock_guard l(m);
        gata = true;
    }
    cv.notify_all();
    paznic.join();
    return i;
}

}  // namespace mutatii

#pragma once
// A benchmark's verdict is its exit: a goal missed, or a step that failed (a statement refused, a read that found
// nothing, a process that ended badly), prints FAIL and ends the run with a non-zero exit. A figure timed over work
// that did not happen would be read as the program's speed.
#include <QString>
#include <algorithm>
#include <cstdio>
#include <exception>
#include "core/eroare.h"

namespace verdict {

inline bool& esuat() {
    static bool e = false;
    return e;
}

// "PASS" or "FAIL" for a goal; a FAIL is remembered for the exit.
inline const char* tinta(bool trece) {
    if (!trece) esuat() = true;
    return trece ? "PASS" : "FAIL";
}

// A step that failed: its reason and FAIL on the output; the exit code to return.
inline int esec(const QString& motiv) {
    std::fflush(stdout);
    std::printf("FAIL: %s\n", qPrintable(motiv));
    std::fflush(stdout);
    esuat() = true;
    return 1;
}

// The exit of the whole run.
inline int cod() { return esuat() ? 1 : 0; }

// The run's body: a statement the engine refused (thrown out of it) fails the run too, with its text.
template <typename F>
int pazit(F&& corp) {
    try {
        const int r = corp();
        return std::max(r, cod());
    } catch (const EroareBd& e) {
        return esec(e.descriere + (e.sql.isEmpty() ? QString() : QStringLiteral(" [") + e.sql + u']'));
    } catch (const Eroare& e) {
        return esec(e.descriere);
    } catch (const std::exception& e) {
        return esec(QString::fromLocal8Bit(e.what()));
    }
}

}  // namespace verdict

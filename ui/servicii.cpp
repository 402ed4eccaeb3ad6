/*
 * Keeps each entry table and the window map in a function-local static, built on first call, so
 * registration works during start-up in any order.
 */
#include "ui/servicii.h"

namespace servicii {
Editor& editor() {
    static Editor e;
    return e;
}
Catalog& catalog() {
    static Catalog c;
    return c;
}
Parteneri& parteneri() {
    static Parteneri p;
    return p;
}
Altele& altele() {
    static Altele a;
    return a;
}

namespace {
QHash<QString, Fereastra>& ferestre() {
    static QHash<QString, Fereastra> f;
    return f;
}
}  // namespace

void inregistreazaFereastra(const QString& cheie, Fereastra f) { ferestre().insert(cheie, std::move(f)); }
// An unregistered key gives an empty function, which ruleaza skips.
Fereastra fereastra(const QString& cheie) { return ferestre().value(cheie); }
}  // namespace servicii

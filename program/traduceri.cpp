/*
 * Holds at most one translator in a function-local static. A new one is loaded and installed
 * before the previous is removed, so a failed load leaves the current texts as they were.
 */
#include "program/traduceri.h"
#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace {
std::unique_ptr<QTranslator>& traducator() {
    static std::unique_ptr<QTranslator> t;
    return t;
}
}  // namespace

bool incarcaTraducerileQt(const QString& folder) {
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral("qtbase_ro"), folder) || !QCoreApplication::installTranslator(t.get())) return false;
    descarcaTraducerileQt();
    traducator() = std::move(t);
    return true;
}

void descarcaTraducerileQt() {
    if (!traducator()) return;
    QCoreApplication::removeTranslator(traducator().get());
    traducator().reset();
}

#include "core/clepsidra.h"
#include <QCursor>
#include <QGuiApplication>

namespace {
// The pointer belongs to a program with windows; a plain QCoreApplication (a tool, a test runner) has none.
QGuiApplication* aplicatieGrafica() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()); }
}  // namespace

Clepsidra::Clepsidra() {
    if (!aplicatieGrafica()) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    activa_ = true;
}

Clepsidra::~Clepsidra() {
    if (activa_ && aplicatieGrafica() && QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

namespace modGeneral {

void arataClepsidra() {
    if (!aplicatieGrafica()) return;
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void ascundeClepsidra() {
    if (!aplicatieGrafica()) return;
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace modGeneral

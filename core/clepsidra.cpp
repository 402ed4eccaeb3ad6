#include "core/clepsidra.h"
#include <QCursor>
#include <QGuiApplication>

Clepsidra::Clepsidra() {
    if (!qGuiApp) return;  // no pointer in a program without windows
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    activa_ = true;
}

Clepsidra::~Clepsidra() {
    if (activa_ && qGuiApp && QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

namespace modGeneral {

void arataClepsidra() {
    if (!qGuiApp) return;
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void ascundeClepsidra() {
    if (!qGuiApp) return;
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

}  // namespace modGeneral

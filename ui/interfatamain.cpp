/*
 * Gives callers the registered main window, or a shared neutral object when there is none, so
 * principala() always returns something to call.
 */
#include "ui/interfatamain.h"
#include <QWidget>

namespace socluri {
namespace {
InterfataMain*& inregistrata() {
    static InterfataMain* m = nullptr;
    return m;
}
}  // namespace

InterfataMain& principala() {
    static InterfataMainNeutra neutra;
    InterfataMain* m = inregistrata();
    return m ? *m : neutra;
}
bool arePrincipala() { return inregistrata() != nullptr; }
// Only the pointer is kept; nullptr must be registered before the window is destroyed.
void inregistreazaPrincipala(InterfataMain* m) { inregistrata() = m; }
bool principalaVizibila() {
    QWidget* w = arePrincipala() ? principala().fereastra() : nullptr;
    return w && w->isVisible();
}

}  // namespace socluri

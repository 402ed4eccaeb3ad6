#include "ui/interfatamain.h"
#include <QWidget>

namespace frmMainGlobal {
namespace {
InterfataMain*& curenta() {
    static InterfataMain* m = nullptr;
    return m;
}
}  // namespace
InterfataMain* instanta() { return curenta(); }
void seteaza(InterfataMain* m) { curenta() = m; }
bool vizibila() {
    InterfataMain* m = instanta();
    return m && m->fereastra() && m->fereastra()->isVisible();
}

}  // namespace frmMainGlobal

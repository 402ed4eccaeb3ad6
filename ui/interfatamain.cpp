#include "ui/interfatamain.h"

namespace frmMainGlobal {
namespace {
InterfataMain*& curenta() {
    static InterfataMain* m = nullptr;
    return m;
}
}  // namespace
InterfataMain* instanta() { return curenta(); }
void seteaza(InterfataMain* m) { curenta() = m; }
}  // namespace frmMainGlobal

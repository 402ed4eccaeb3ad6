#pragma once
#include "core/mesaje.h"

namespace mesaje {
// The program's real message boxes and file dialogs, installed once at start-up.
void instaleazaDialoguriReale();
}  // namespace mesaje

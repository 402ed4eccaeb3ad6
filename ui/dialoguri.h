#pragma once
#include "core/mesaje.h"

class QFileDialog;
class QMessageBox;
class QWidget;

namespace mesaje {
// The program's real message boxes and file dialogs, installed once at start-up.
void instaleazaDialoguriReale();
// The standard buttons of a box named in Romanian.
void numesteButoane(QMessageBox& box);
// The program's file dialog for a request, its labels and buttons in Romanian; a save proposes the
// filter's extension for a name typed without one. The caller owns it.
QFileDialog* dialogFisier(const CerereFisier& c, QWidget* parinte = nullptr);
}  // namespace mesaje

#pragma once
#include <QString>

// The Romanian texts of Qt's own windows the program shows (the file and print dialogs, the standard
// buttons, a box's context menu), from "qtbase_ro.qm" in `folder` (the program folder's "translations").
// False, with the English texts left, when the file is missing or unreadable.
bool incarcaTraducerileQt(const QString& folder);
// Takes them off again (tests).
void descarcaTraducerileQt();

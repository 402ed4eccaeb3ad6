#pragma once
#include <QString>

// The installation folder: the executable's folder unless set otherwise (tests point it at a scratch folder).
namespace folderprogram {
QString cale();
void seteaza(const QString& folder);
// Resolves a Windows-style relative path ("rpt\rpt_Chitanta.dat") inside the program folder,
// with "/" and without regard to case for every component that already exists.
QString rezolva(const QString& relativ);
}  // namespace folderprogram

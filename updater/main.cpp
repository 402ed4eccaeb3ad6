#include <QApplication>
#include "core/mesaje.h"
#include "updater/frmUPDATE.h"

// TarveloUpdate: no arguments, no event loop of its own; the run ends by starting Tarvelo.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TarveloUpdate"));
    mesaje::seteazaTitlu(QStringLiteral("TarveloUpdate"));
    instaleazaDialoguriUpdate();
    frmUPDATE f;
    f.Form_Load();
    return 0;
}

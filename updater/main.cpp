#include <QApplication>
#include <cstdio>
#include <cstring>
#include "core/mesaje.h"
#include "core/versiune.h"
#include "updater/frmUPDATE.h"

// TarveloUpdate: no arguments, no event loop of its own; the run ends by starting Tarvelo.
int main(int argc, char** argv) {
    // Tarvelo's start runs a delivered updater once this way before it takes its place: the answer comes before
    // anything else (no window, no network), so it proves the file is this program and that it starts.
    if (argc == 2 && std::strcmp(argv[1], "--versiune") == 0)
        return std::fputs("TarveloUpdate " TARVELO_VERSIUNE "\n", stdout) >= 0 && std::fflush(stdout) == 0 ? 0 : 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TarveloUpdate"));
    mesaje::seteazaTitlu(QStringLiteral("TarveloUpdate"));
    instaleazaDialoguriUpdate();
    frmUPDATE f;
    f.Form_Load();
    return 0;
}

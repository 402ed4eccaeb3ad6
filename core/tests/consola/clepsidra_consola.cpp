#include <QCoreApplication>
#include "core/clepsidra.h"

// A program without windows that runs steps under the hourglass guard, as a tool built on the modules does.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    {
        Clepsidra c;
        Clepsidra interior;
    }
    modGeneral::arataClepsidra();
    modGeneral::ascundeClepsidra();
    return 0;
}

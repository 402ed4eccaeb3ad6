#include "program/inregistrare.h"
#include "catalogue/inregistrarecatalog.h"
#include "editor/inregistrareeditor.h"
#include "partners/inregistrareparteneri.h"
#include "shell/frmPornire.h"

void inregistreazaSubsistemele() {
    modMain::inregistreazaFerestreShell();
    inregistreazaCatalog();
    inregistreazaParteneri();
    inregistreazaEditor();
}

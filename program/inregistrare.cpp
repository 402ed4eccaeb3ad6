#include "program/inregistrare.h"
#include "catalogue/inregistrarecatalog.h"
#include "partners/inregistrareparteneri.h"
#include "printing/inregistraretiparire.h"
#include "shell/frmPornire.h"

void inregistreazaSubsistemele() {
    modMain::inregistreazaFerestreShell();
    inregistreazaCatalog();
    inregistreazaParteneri();
    inregistreazaTiparire();
}

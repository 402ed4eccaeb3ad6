#include "partners/inregistrareparteneri.h"
#include "partners/inregistrareclienti.h"
#include "partners/inregistrarefurnizori.h"
#include "partners/inregistrareimport.h"

void inregistreazaParteneri() {
    inregistreazaClienti();
    inregistreazaFurnizori();
    inregistreazaImportClienti();
}

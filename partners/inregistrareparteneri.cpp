#include "inregistrareparteneri.h"
#include "inregistrareclienti.h"
#include "inregistrarefurnizori.h"
#include "inregistrareimport.h"

void inregistreazaParteneri() {
    inregistreazaClienti();
    inregistreazaFurnizori();
    inregistreazaImportClienti();
}

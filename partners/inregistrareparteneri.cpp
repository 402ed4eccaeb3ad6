/*
 * Registers the partners' socket, then their windows, in one call.
 */
#include "partners/inregistrareparteneri.h"
#include "partners/inregistrareclienti.h"
#include "partners/inregistrarefurnizori.h"
#include "partners/inregistrareimport.h"
#include "partners/socluriparteneri.h"

void inregistreazaParteneri() {
    // Static, so the address handed over stays valid after this function returns.
    static SocluParteneri soclu;
    socluri::inregistreaza(&soclu);
    inregistreazaClienti();
    inregistreazaFurnizori();
    inregistreazaImportClienti();
}

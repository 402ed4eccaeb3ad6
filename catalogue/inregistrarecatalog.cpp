#include "catalogue/inregistrarecatalog.h"
#include "catalogue/socluriCatalog.h"

void inregistreazaCatalog() {
    static SocluCatalog soclu;
    socluri::inregistreaza(&soclu);
    instaleazaAfisareMonede();
}

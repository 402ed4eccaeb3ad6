#include "catalogue/inregistrarecatalog.h"
#include "catalogue/frmCautareProdus.h"
#include "catalogue/frmCoteTVA.h"
#include "catalogue/frmMoneda.h"
#include "catalogue/frmNomenclator.h"
#include "catalogue/socluriCatalog.h"
#include "ui/comenzi.h"

void inregistreazaCatalog() {
    static SocluCatalog soclu;
    socluri::inregistreaza(&soclu);
    instaleazaAfisareMonede();
    comenzi::inregistreazaFereastra(comenzi::OptiuniCotaTva, [](QWidget* parinte) {
        frmCoteTVA f(parinte);
        f.exec();
    });
    comenzi::inregistreazaFereastra(comenzi::OptiuniMoneda, [](QWidget* parinte) {
        frmMoneda f(false, parinte);
        f.exec();
    });
    comenzi::inregistreazaFereastra(comenzi::ProduseNomenclator, [](QWidget* parinte) {
        {
            frmNomenclator f(parinte);
            f.exec();
        }
        // Catalogue changes reach the editor's product box at once.
        modProduse::cautaProdusComboMain();
    });
}

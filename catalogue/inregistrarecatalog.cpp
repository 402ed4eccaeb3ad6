#include "catalogue/inregistrarecatalog.h"
#include "catalogue/frmCautareProdus.h"
#include "catalogue/frmCoteTVA.h"
#include "catalogue/frmMoneda.h"
#include "catalogue/frmNomenclator.h"
#include "catalogue/socluriCatalog.h"
#include "core/jurnal.h"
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
        // Catalogue changes reach the editor's product box at once; a failure (a lost link) is told, the document in
        // the editor stays as it is.
        modErrorHandling::incearca(
            QStringLiteral("ProduseNomenclator"), [] { modProduse::cautaProdusComboMain(); },
            QStringLiteral("Eroare incarcare produse pe documentul curent: "));
    });
}

#include "doclist/inregistrarelistadocumente.h"
#include "doclist/frmFacturi.h"
#include "doclist/frmVizualizareFactura.h"
#include "ui/comenzi.h"

void inregistreazaListaDocumente() {
    comenzi::inregistreazaFereastra(comenzi::FacturiLista, [](QWidget* parinte) {
        frmFacturi f(parinte);
        f.exec();
    });
    comenzi::inregistreazaFereastra(comenzi::FacturiVizualizare, [](QWidget* parinte) {
        frmVizualizareFactura f(parinte);
        f.exec();
    });
}

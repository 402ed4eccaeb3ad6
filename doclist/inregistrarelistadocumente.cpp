#include "doclist/inregistrarelistadocumente.h"
#include "doclist/frmFacturi.h"
#include "ui/comenzi.h"

void inregistreazaListaDocumente() {
    comenzi::inregistreazaFereastra(comenzi::FacturiLista, [](QWidget* parinte) {
        frmFacturi f(parinte);
        f.exec();
    });
}

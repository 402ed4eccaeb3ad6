/*
 * Ties the list's commands and three window names to the code that serves them. The command
 * lambdas receive the open list and forward to its click handlers. The window lambdas build the
 * dialog on the stack and run it modally, so an opening starts from a fresh object, gone once exec
 * returns.
 */
#include "doclist/inregistrarelistadocumente.h"
#include "doclist/frmDocumenteAlb.h"
#include "doclist/frmFacturi.h"
#include "doclist/frmVizualizareFactura.h"
#include "ui/comenzi.h"

void inregistreazaListaDocumente() {
    using C = frmFacturi::Comanda;
    frmFacturi::inregistreazaComanda(C::Anuleaza, [](frmFacturi& f) { f.cmdAnuleaza_Click(); });
    frmFacturi::inregistreazaComanda(C::Modifica, [](frmFacturi& f) { f.cmdModificare_Click(); });
    frmFacturi::inregistreazaComanda(C::Sterge, [](frmFacturi& f) { f.cmdSterge_Click(); });
    // One command code covers four actions: the handler chooses by comandaStornare_.
    frmFacturi::inregistreazaComanda(C::Storneaza, [](frmFacturi& f) { f.cmdStornare_Click(); });
    frmFacturi::inregistreazaComanda(C::Copiaza, [](frmFacturi& f) { f.cmdCopiere_Click(); });
    comenzi::inregistreazaFereastra(comenzi::FacturiLista, [](QWidget* parinte) {
        frmFacturi f(parinte);
        f.exec();
    });
    comenzi::inregistreazaFereastra(comenzi::FacturiVizualizare, [](QWidget* parinte) {
        frmVizualizareFactura f(parinte);
        f.exec();
    });
    comenzi::inregistreazaFereastra(comenzi::FacturiAlb, [](QWidget* parinte) {
        frmDocumenteAlb f(parinte);
        f.exec();
    });
}

/*
 * Ties client command keys to modal dialogs; a dialog lives on the stack of its opener or
 * callback, so it is built anew per call and destroyed once exec() returns.
 */
#include "partners/inregistrareclienti.h"
#include "partners/frmClient.h"
#include "partners/frmClienti.h"
#include "partners/frmDelegati.h"
#include "ui/comenzi.h"

void deschideAdaugareClient(QWidget* parinte) {
    frmClient f(parinte);
    f.exec();
}

bool deschideModificareClient(QWidget* parinte, int idClient) {
    frmClient f(parinte);
    // A refused load returns before exec(), so the editor never runs without its client.
    if (!f.incarcaClient(idClient)) return false;
    f.exec();
    return true;
}

void inregistreazaClienti() {
    comenzi::inregistreazaFereastra(comenzi::ClientiAdauga, [](QWidget* p) { deschideAdaugareClient(p); });
    comenzi::inregistreazaFereastra(comenzi::ClientiLista, [](QWidget* p) {
        frmClienti f(p);
        f.exec();
    });
    comenzi::inregistreazaFereastra(comenzi::ClientiDelegati, [](QWidget* p) {
        frmDelegati f(p);
        f.exec();
    });
}

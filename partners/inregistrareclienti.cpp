#include "partners/inregistrareclienti.h"
#include "partners/frmClient.h"
#include "partners/frmClienti.h"
#include "partners/frmDelegati.h"
#include "ui/comenzi.h"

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

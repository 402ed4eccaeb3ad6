/*
 * Binds the import key to a callback running a new modal dialog per call.
 */
#include "partners/inregistrareimport.h"
#include "partners/frmImportClienti.h"
#include "ui/comenzi.h"

void inregistreazaImportClienti() {
    comenzi::inregistreazaFereastra(comenzi::ClientiImport, [](QWidget* parinte) {
        frmExcelImportClienti f(parinte);
        f.exec();
    });
}

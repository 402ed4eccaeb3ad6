#include "partners/inregistrareimport.h"
#include "partners/frmImportClienti.h"
#include "ui/servicii.h"

void inregistreazaImportClienti() {
    servicii::inregistreazaFereastra(QStringLiteral("CLIENTI:IMPORT"), [](QWidget* parinte) {
        frmExcelImportClienti f(parinte);
        f.exec();
    });
}

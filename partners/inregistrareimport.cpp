#include "inregistrareimport.h"
#include "frmImportClienti.h"
#include "servicii.h"

void inregistreazaImportClienti() {
    servicii::inregistreazaFereastra(QStringLiteral("CLIENTI:IMPORT"), [](QWidget* parinte) {
        frmExcelImportClienti f(parinte);
        f.exec();
    });
}

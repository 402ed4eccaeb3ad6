#include "partners/inregistrarefurnizori.h"
#include "partners/frmFurnizor.h"
#include "partners/frmFurnizori.h"
#include "shell/frmMain.h"
#include "core/mesaje.h"
#include "partners/modFurnizori.h"
#include "ui/servicii.h"
#include "ui/txtdata.h"

void inregistreazaFurnizori() {
    servicii::inregistreazaFereastra(QStringLiteral("FURNIZORI:ADAUGA"), [](QWidget* parinte) {
        frmFurnizor f(parinte);
        f.exec();
    });
    servicii::inregistreazaFereastra(QStringLiteral("FURNIZORI:LISTA"), [](QWidget* parinte) {
        frmFurnizori f(parinte);
        f.exec();
    });
    auto& p = servicii::parteneri();
    // the number follows the date of the document in the editor
    p.getNumarUrmatorFactura = [](int idFurnizor) -> long {
        QDate data;
        if (const frmMain* m = stareEditor::principal())
            if (const auto d = m->txtData->data()) data = *d;
        try {
            return modFurnizori::getNumarUrmator(idFurnizor, 0, 0, QString(), data);
        } catch (const modFurnizori::NumarMaximAtins& e) {
            mesaje::arata(e.descriere, mesaje::Butoane::Ok, mesaje::Icon::Atentie);
            return 0;
        }
    };
    p.areTVALaIncasare = [](int idFurnizor) { return modFurnizori::areTVALaIncasare(idFurnizor); };
}

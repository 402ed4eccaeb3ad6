#include "inregistrarefurnizori.h"
#include "frmFurnizor.h"
#include "frmFurnizori.h"
#include "frmMain.h"
#include "mesaje.h"
#include "modFurnizori.h"
#include "servicii.h"
#include "txtdata.h"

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

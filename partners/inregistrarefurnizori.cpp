/*
 * Binds two command keys to callbacks that run a new modal dialog per call.
 */
#include "partners/inregistrarefurnizori.h"
#include "partners/frmFurnizor.h"
#include "partners/frmFurnizori.h"
#include "ui/comenzi.h"

void inregistreazaFurnizori() {
    comenzi::inregistreazaFereastra(comenzi::FurnizoriAdauga, [](QWidget* parinte) {
        frmFurnizor f(parinte);
        // Must precede exec(), which blocks until the window closes.
        stareEditor::ataseaza(f);
        f.exec();
    });
    comenzi::inregistreazaFereastra(comenzi::FurnizoriLista, [](QWidget* parinte) {
        frmFurnizori f(parinte);
        f.exec();
    });
}

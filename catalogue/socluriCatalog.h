#pragma once
#include "ui/socluri.h"

// What the main window asks of the catalogue: the rate download at start-up, the working and issue
// currencies, the refill of its product box.
class SocluCatalog : public socluri::Catalog {
public:
    bool actualizeazaCursBNR() override;
    void initializeazaMonedaCurenta() override;
    void seteazaMonedaCurenta(int idMoneda, double curs, bool nuSalva, bool emitere) override;
    void cautaProdusComboMain() override;
    void reafiseazaProdusComboMain() override;
    void cautaProdusCombo(QComboBox* combo, bool silent, bool dupaCod) override;
    bool alegeLoturi(QWidget* parinte, modStoc::AlegereLoturi& alegere) override;
};

// The main window's currency labels and product row, as the currency service asks them painted.
void instaleazaAfisareMonede();

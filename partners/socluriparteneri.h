#pragma once
#include "ui/socluri.h"

// What the main window asks of the partners: counties, the next invoice number, VAT on collection,
// the client search of its client box and the state of the company lookup.
class SocluParteneri : public socluri::Parteneri {
public:
    void incarcaJudete() override;
    long getNumarUrmatorFactura(int idFurnizor, const QDate& data, const QString& serie) override;
    bool areTVALaIncasare(int idFurnizor) override;
    void cautaClientComboMain(int idFurnizor) override;
    void cautaClientCombo(QComboBox* combo, int idFurnizor, bool silent) override;
    bool cautareOnlineInCurs() override;
    int idFurnizorListaCurent(QWidget* lista) override;
    bool modificaClient(QWidget* parinte, int idClient) override;
};

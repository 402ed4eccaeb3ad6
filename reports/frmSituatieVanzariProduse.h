#pragma once
#include <tuple>
#include "reports/frmSituatie.h"

class QLabel;

// The sales of a period: every client who bought one product, or every product one client bought.
class frmSituatieVanzariProduse : public frmSituatie {
    Q_OBJECT
public:
    using Cereri = std::tuple<rapoarte::CerereClientiProdus, rapoarte::CerereProduseClient>;  // what it sends
    explicit frmSituatieVanzariProduse(QWidget* parinte = nullptr);

    QRadioButton* optProdus = nullptr;
    QLabel* lblProdus = nullptr;
    QComboBox* cmbProdus = nullptr;
    QRadioButton* optClient = nullptr;
    QLabel* lblClient = nullptr;
    QComboBox* cmbClient = nullptr;
    CasetaData* txtDataInitiala1 = nullptr;
    CasetaData* txtDataFinala1 = nullptr;

    void generareClientiProdus();
    void generareProduseClient();

private:
    void alegeCriteriu(bool produs);
};

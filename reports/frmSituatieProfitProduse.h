#pragma once
#include <tuple>
#include "reports/frmSituatie.h"

class QCheckBox;

// The profit on the goods the firm sold in a period: all products or one, all warehouses or one of the
// firm's, in one currency, by name or by profit.
class frmSituatieProfitProduse : public frmSituatie {
    Q_OBJECT
public:
    using Cereri = std::tuple<rapoarte::CerereProfitProduse>;  // what it sends
    explicit frmSituatieProfitProduse(QWidget* parinte = nullptr);

    CasetaData* txtDataInitiala = nullptr;
    CasetaData* txtDataFinala = nullptr;
    QRadioButton* optToateProdusele = nullptr;
    QRadioButton* optUnProdus = nullptr;
    QComboBox* cmbProdus = nullptr;
    QRadioButton* optToateGestiunile = nullptr;
    QRadioButton* optOGestiune = nullptr;
    QComboBox* cmbGestiuni = nullptr;
    QComboBox* cmbMoneda = nullptr;
    QComboBox* cmbSortare = nullptr;
    QCheckBox* chkSortareInversa = nullptr;
    QCheckBox* chkAvizeNefacturate = nullptr;

    void incarcaMarfuri();
    void incarcaMonezi();
    void incarcaSortare();
    void incarcaGestiuni();
    void genereazaSituatie();
};

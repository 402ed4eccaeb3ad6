#pragma once
#include <tuple>
#include "reports/frmSituatie.h"

// The documents with one partner or with all partners, in one currency, by document or due date, in a
// chosen order. No layout without VAT; the date boxes neither complete nor check on leave.
class frmSituatieParteneri : public frmSituatie {
    Q_OBJECT
public:
    using Cereri = std::tuple<rapoarte::CerereParteneri>;  // what it sends
    explicit frmSituatieParteneri(QWidget* parinte = nullptr);

    QRadioButton* optToti = nullptr;
    QRadioButton* optUnul = nullptr;
    QComboBox* cmbClient = nullptr;
    QComboBox* cmbMoneda = nullptr;
    QRadioButton* optData = nullptr;
    QRadioButton* optScadenta = nullptr;
    CasetaData *txtDataInitiala1 = nullptr, *txtDataFinala1 = nullptr;
    CasetaData *txtDataInitiala2 = nullptr, *txtDataFinala2 = nullptr;
    QRadioButton* optCronologica = nullptr;
    QRadioButton* optSumaIncasat = nullptr;
    QRadioButton* optTermen = nullptr;

    void genereaza();
    void incarcaMonezi();

private:
    PerioadaDubla m_perioada;
};

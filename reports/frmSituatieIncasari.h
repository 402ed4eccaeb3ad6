#pragma once
#include <tuple>
#include "reports/frmSituatie.h"

// What the firm has to collect: its documents of a period by document or due date, all or only those
// not fully collected, in one of three orders, optionally for the clients of one county.
class frmSituatieIncasari : public frmSituatie {
    Q_OBJECT
public:
    using Cereri = std::tuple<rapoarte::CerereIncasari>;  // what it sends
    explicit frmSituatieIncasari(QWidget* parinte = nullptr);

    QRadioButton* optData = nullptr;
    QRadioButton* optScadenta = nullptr;
    CasetaData *txtDataInitiala1 = nullptr, *txtDataFinala1 = nullptr;
    CasetaData *txtDataInitiala2 = nullptr, *txtDataFinala2 = nullptr;
    QRadioButton* optToateFacturile = nullptr;
    QRadioButton* optNeincasate = nullptr;
    QRadioButton* optCronologica = nullptr;
    QRadioButton* optSumaIncasat = nullptr;
    QRadioButton* optTermen = nullptr;
    QComboBox* cmbJudet = nullptr;

    void genereaza();

private:
    PerioadaDubla m_perioada;
};

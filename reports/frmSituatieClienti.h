#pragma once
#include <tuple>
#include "reports/frmSituatie.h"

class QCheckBox;

// The statement of one client or of all clients: by document or due date, with the invoices paid,
// partly paid or unpaid in any combination, optionally with their collections.
class frmSituatieClienti : public frmSituatie {
    Q_OBJECT
public:
    using Cereri = std::tuple<rapoarte::CerereClienti>;  // what it sends
    explicit frmSituatieClienti(QWidget* parinte = nullptr);

    QRadioButton* optToti = nullptr;
    QRadioButton* optUnul = nullptr;
    QComboBox* cmbClient = nullptr;
    QRadioButton* optData = nullptr;
    QRadioButton* optScadenta = nullptr;
    CasetaData *txtDataInitiala1 = nullptr, *txtDataFinala1 = nullptr;
    CasetaData *txtDataInitiala2 = nullptr, *txtDataFinala2 = nullptr;
    QCheckBox* chkIncasari = nullptr;
    QCheckBox* chkIncasate = nullptr;
    QCheckBox* chkIncasatePartial = nullptr;
    QCheckBox* chkNeincasate = nullptr;

    void generareUnul();
    void generareToti();
    // The invoice filter of the ticked kinds as the report gets it ("" for all three); nothing ticked gives "".
    QString getOptFacturi() const;

private:
    void genereaza(bool unul);
    PerioadaDubla m_perioada;
};

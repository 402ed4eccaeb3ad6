#pragma once
#include <tuple>
#include "reports/frmSituatie.h"

class QCheckBox;
class QLineEdit;

// The products the firm sold most in a period, by quantity or by value, in one currency.
class frmSituatieTopProduse : public frmSituatie {
    Q_OBJECT
public:
    using Cereri = std::tuple<rapoarte::CerereTopProduse>;  // what it sends
    explicit frmSituatieTopProduse(QWidget* parinte = nullptr);

    CasetaData* txtDataInitiala = nullptr;
    CasetaData* txtDataFinala = nullptr;
    QComboBox* cmbMoneda = nullptr;
    QComboBox* cmbSortare = nullptr;
    QLineEdit* txtNrProduse = nullptr;
    QCheckBox* chkAvizeNefacturate = nullptr;

    void incarcaMonezi();
    void incarcaSortare();
    void genereazaSituatie();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
};

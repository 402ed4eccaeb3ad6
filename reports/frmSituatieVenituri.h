#pragma once
#include <tuple>
#include "reports/frmSituatie.h"

// The dialogs of one period: the revenue report and the cancelled invoices. Both ask the layout with
// or without VAT from the firm's documents of the period.
class frmSituatiePerioada : public frmSituatie {
    Q_OBJECT
public:
    CasetaData* txtDataInitiala = nullptr;
    CasetaData* txtDataFinala = nullptr;
    void genereaza();

protected:
    frmSituatiePerioada(QWidget* parinte, const QString& titlu, const char* numeObiect, bool anulate);

private:
    bool m_anulate;
};

class frmSituatieVenituri : public frmSituatiePerioada {
    Q_OBJECT
public:
    using Cereri = std::tuple<rapoarte::CerereVenituri>;  // what it sends
    explicit frmSituatieVenituri(QWidget* parinte = nullptr);
};

class frmSituatieFactAnulate : public frmSituatiePerioada {
    Q_OBJECT
public:
    using Cereri = std::tuple<rapoarte::CerereFacturiAnulate>;  // what it sends
    explicit frmSituatieFactAnulate(QWidget* parinte = nullptr);
};

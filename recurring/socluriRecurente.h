#pragma once
#include "recurring/modFacturiPeriodice.h"
#include "ui/socluri.h"

// The automatic invoicing's socket: the start-up's due window and penalty run, the list's suspensions.
class SocluFacturareAutomata : public socluri::FacturareAutomata {
public:
    bool existaFacturiPeriodiceDeEmis() override;
    void arataFacturiPeriodice(QWidget* parinte, bool cursActualizat) override;
    void emiteFacturiPenalizare(int idFurnizor) override;
    void arataSuspendari(QWidget* parinte, int idFactura) override;

    modFacturiPeriodice::TrimiteMail trimiteMail;  // how an issued invoice is mailed
};

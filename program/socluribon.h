#pragma once
#include "ui/socluri.h"

// The register button with the fiscal-receipt kinds: "Bon fiscal" and "Factura + Bon fiscal" print
// through the cash register before anything is stored; every other kind goes to the registration's
// own socket. While a registration waits for the device, the button does nothing.
class SocluInregistrareBon : public socluri::Inregistrare {
public:
    explicit SocluInregistrareBon(socluri::Inregistrare& interior) : m_interior(interior) {}
    void cmdInregistreaza_Click(QWidget* zonaEditor) override;

private:
    socluri::Inregistrare& m_interior;
};

#pragma once
#include "ui/socluri.h"

// The register socket with the fiscal-receipt kinds: "Bon fiscal" and "Factura + Bon fiscal" of a new
// document go to the fiscal modules (the cash register prints before anything is stored); every other
// document to the registration's own socket. While a registration waits for the device, nothing starts.
class SocluInregistrareBon : public socluri::Inregistrare {
public:
    explicit SocluInregistrareBon(socluri::Inregistrare& interior) : m_interior(interior) {}
    socluri::RezultatInregistrare inregistreaza(const compus::DocumentCompus& d) override;

private:
    socluri::Inregistrare& m_interior;
};

#pragma once
#include "documents/modInregistrare.h"
#include "ui/socluri.h"

// The registration's socket: registers a composed document (the editor's register button hands its
// DocumentCompus), then shows the preview the settings ask for. It reads no widget of another folder.
class SocluInregistrare : public socluri::Inregistrare {
public:
    socluri::RezultatInregistrare inregistreaza(const compus::DocumentCompus& d) override;

    // The preview of a document just stored (and of its receipt), as the settings ask for it, through
    // the report viewer of ui/rapoarte.h.
    void previzualizeaza(const compus::DocumentCompus& d, int idFactura, int idChitanta = 0);
};

SocluInregistrare& socluInregistrare();

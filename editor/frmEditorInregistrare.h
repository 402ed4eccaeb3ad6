#pragma once
#include "documents/cheiescriere.h"
#include "documents/document.h"
#include "documents/documentcompus.h"
#include "ui/socluri.h"

namespace editor {

// What the editor adds to its header and lines when it registers them: the kind and the state of the
// document it holds.
struct Compunere {
    compus::Tip tip = compus::Tip::Factura;
    bool taxareInversa = false;
    compus::Mod mod = compus::Mod::Nou;
    compus::Incarcat incarcat;                     // the loaded document, its lock as the editor holds it
    bool numarCorectat = false;                    // a duplicate number was refused: the next try asks nothing
    bool automat = false;                          // the document list's reversal registering itself
    modFacturiPeriodice::Planificare planificare;  // a recurring template's schedule
    int zileScadenta = 0;                          // a recurring template's days to its due date
    scriere::Cheie* cheie = nullptr;               // the window's key: it gives the key of what was composed
    // the delegate's papers as the editor filled them: only what the operator typed over them is written
    std::optional<compus::DocumentCompus::HartiiDelegat> hartiiPrimite;
};

// The header and the lines made one document, as the registration takes it.
compus::DocumentCompus documentCompus(const compus::Antet& antet, const Document& linii, const Compunere& c);

// The register command's hand-over: the document composed and given to the registration socket.
struct Predare {
    compus::DocumentCompus document;
    socluri::RezultatInregistrare rezultat;
};
Predare inregistreaza(const compus::Antet& antet, const Document& linii, const Compunere& c);

}  // namespace editor

#pragma once
#include "ui/rapoarte.h"

// The report viewer as the other subsystems reach it (rapoarte::arata): the typed request goes to the
// runner of its type (frmVizualizareRaport::arata). Registered by inregistreazaTiparire; tests that only
// look at the requests register a rapoarte::Vizualizator double of their own.
class SocluRapoarte : public rapoarte::Vizualizator {
public:
    void arata(const rapoarte::Cerere& c) override;
};

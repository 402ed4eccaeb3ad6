#pragma once
#include <QString>
#include <QVariantList>
#include <functional>
#include "ui/rapoarte.h"

// The report viewer as the other subsystems reach it (rapoarte::arata): the typed request converted by
// modCereri, the client and partner statements' date column set for the length of the request, a batch
// document printed (or saved as its batch PDF) with the viewer unloaded after it. Registered by
// inregistreazaTiparire; tests give it a recording viewer in place of frmVizualizareRaport::Arata.
class SocluRapoarte : public rapoarte::Vizualizator {
public:
    using Viewer = std::function<void(int mod, const QString& nume, const QVariantList& parametri)>;
    SocluRapoarte() = default;
    explicit SocluRapoarte(Viewer v) : viewer_(std::move(v)) {}
    void arata(const rapoarte::Cerere& c) override;

private:
    Viewer viewer_;  // empty: the real viewer
};

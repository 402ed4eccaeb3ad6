#pragma once
#include <QString>
#include <QVariantList>
#include <functional>
#include "documents/modInregistrare.h"
#include "ui/socluri.h"

// The registration's socket: registers a composed document (the editor's register button hands its
// DocumentCompus), then shows the preview the settings ask for. It reads no widget of another folder.
class SocluInregistrare : public socluri::Inregistrare {
public:
    socluri::RezultatInregistrare inregistreaza(const compus::DocumentCompus& d) override;

    // Preview of a report after registration (the program wires the report viewer in).
    std::function<void(const QString& raport, const QVariantList& parametri)> arataRaport;
    // The preview of a document just stored, as the settings ask for it.
    void previzualizeaza(const compus::DocumentCompus& d, int idFactura, int idChitanta = 0);
};

SocluInregistrare& socluInregistrare();

#pragma once
#include <QPointer>
#include <QWidget>
#include "options/modImprimanta.h"
#include "ui/socluri.h"

// The printers of the computer through Qt's printing system; the print-setup dialog is Qt's.
class ServiciuImprimanteQt : public modImprimanta::ServiciuImprimante {
public:
    QStringList imprimante() override;
    QString imprimantaImplicita() override;
    std::optional<modImprimanta::Imprimanta> descrie(const QString& nume) override;
    std::optional<modImprimanta::Imprimanta> dialog(const modImprimanta::Imprimanta& curenta) override;
    QPointer<QWidget> parinte;  // the dialog's owner (the options window)
};

// The scheduled safety copy at start-up.
class SocluSalvari : public socluri::Salvari {
public:
    void verificaSalvareAutomata() override;
};

// The printing socket with the stored printer applied at start-up; the rest goes to the socket
// registered before it.
class TiparireCuImprimanta : public socluri::Tiparire {
public:
    socluri::Tiparire* baza = nullptr;
    void incarcaModeleMail() override;
    void incarcaImprimanta() override;
};

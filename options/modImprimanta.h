#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// The current printer: one printer of the computer that every printout goes to without asking, with
// its job properties in the codes of the Windows printer-settings structure (DEVMODE), kept in the
// eight Imprimanta* settings and applied again at every start.
namespace modImprimanta {

struct Proprietati {
    int copii = 1;      // dmCopies
    int orientare = 1;  // dmOrientation: 1 portrait, 2 landscape
    int culoare = 0;    // dmColor: 1 monochrome, 2 colour; 0 unknown
    int duplex = 0;     // dmDuplex: 1 simplex, 2 long edge, 3 short edge; 0 unknown
    int tava = 0;       // dmDefaultSource
    int hartie = 0;     // dmPaperSize (9 A4)
    int calitate = 0;   // dmPrintQuality: dots per inch, or a negative draft/high code
    bool operator==(const Proprietati&) const = default;
};

struct Imprimanta {
    QString nume;  // the device name as the system spells it
    QString driver;
    QString port;
    Proprietati p;
};

// The printers of the computer, as the system lists them (a real one over QPrinterInfo, fakes in tests).
class ServiciuImprimante {
public:
    virtual ~ServiciuImprimante() = default;
    virtual QStringList imprimante() = 0;       // installed device names, in the system's order
    virtual QString imprimantaImplicita() = 0;  // "" when none
    // A printer with its default properties; nothing when the system cannot describe it.
    virtual std::optional<Imprimanta> descrie(const QString& nume) = 0;
    // The print-setup dialog preset with `curenta`; nothing when cancelled or not shown.
    virtual std::optional<Imprimanta> dialog(const Imprimanta& curenta) = 0;
};

// The service in use (the program installs the real one; nullptr: back to none, which has no printers).
void instaleazaServiciu(ServiciuImprimante* s);
bool areServiciu();
ServiciuImprimante& serviciu();

// The current printer; the system's default until one is chosen. Nothing with no printer installed.
std::optional<Imprimanta> imprimantaCurenta();
// Back to the start of the process: the system's default is current again.
void reseteaza();

inline const QString mesajFaraImprimanta =
    QStringLiteral("Nu exista imprimanta instalata pe acest calculator. Instalati mai intai o imprimanta!");

// "Schimba imprimanta ": the print-setup dialog over the current printer; the choice takes effect at
// once and is not stored. Returns the current printer's name for the label; nothing when unchanged.
std::optional<QString> schimbaImprimanta();
// The options' save: the eight settings from the current printer (nothing with no printer installed).
void salveazaImprimanta();

}  // namespace modImprimanta

namespace modGeneral {
// The stored printer made current with its stored properties; when it is not installed (or none is
// stored) the default printer is stored in its place, silently. Handles its own errors.
void incarcaImprimanta();
}  // namespace modGeneral

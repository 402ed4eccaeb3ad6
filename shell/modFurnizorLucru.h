#pragma once
#include <QList>
#include <QString>
#include <optional>

// The working firm as the main window shows it.
namespace modFurnizorLucru {

struct Firma {
    int id = 0;
    QString denumire, cif, nrRegCom, sediu, punctLucru, banca, cont;
    QString contact;        // phone, fax, e-mail, web and other data on one text
    QString capitalSocial;  // "1000 RON"; empty when none
    QString serieFacturi;
    bool platitorTva = false;
    bool tvaLaIncasare = false;
};

struct Intrare {
    QString denumire;
    int id = 0;
};

// The firm with this id; nothing when it no longer exists. Everything is read before it is
// returned, so a bad value never leaves half a firm on screen.
std::optional<Firma> incarca(int idFurnizor);
// Every firm by name, for the chooser.
QList<Intrare> lista();

}  // namespace modFurnizorLucru

#pragma once
#include <QString>

class QWidget;

// The client import window (a later part of the partners) registers itself under this key; the client
// list's "&Importa clienti" opens it and is disabled while nothing is registered.
inline const QString cheieImportClienti = QStringLiteral("CLIENTI:IMPORT");

// Registers the command-bar windows "CLIENTI:ADAUGA", "CLIENTI:LISTA", "CLIENTI:DELEGATI" and fills the
// main window's county table and client-box entries.
void inregistreazaClienti();

// The client editor's openers. Add mode; modify mode returns false when the editor refused to load.
void deschideAdaugareClient(QWidget* parinte);
bool deschideModificareClient(QWidget* parinte, int idClient);

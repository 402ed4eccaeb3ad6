#pragma once

class QWidget;

// Registers the windows of comenzi::ClientiAdauga, ClientiLista and ClientiDelegati.
void inregistreazaClienti();

// The client editor's openers. Add mode; modify mode returns false when the editor refused to load.
void deschideAdaugareClient(QWidget* parinte);
bool deschideModificareClient(QWidget* parinte, int idClient);

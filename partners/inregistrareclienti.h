#pragma once

class QWidget;

// Registers the windows of comenzi::ClientiAdauga, ClientiLista and ClientiDelegati.
void inregistreazaClienti();

#pragma once

// Registers the client import window under the command key "CLIENTI:IMPORT" (the client list's import
// button opens it through that key).
void inregistreazaImportClienti();

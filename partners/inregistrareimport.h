#pragma once

// Registers the client import window under comenzi::ClientiImport (the client list's import button
// opens it through that key).
void inregistreazaImportClienti();

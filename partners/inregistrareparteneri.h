#pragma once

// Fills the main window's entries and command-bar windows that the partners subsystem owns.
void inregistreazaParteneri();

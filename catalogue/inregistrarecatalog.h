#pragma once

// Fills the main window's entries and command-bar windows that the catalogue subsystem owns.
void inregistreazaCatalog();

#pragma once

// Registers the automatic invoicing: its socket and the editor's schedule dialog.
void inregistreazaFacturareAutomata();

#pragma once

// Registers the firm windows on the command bar ("FURNIZORI:ADAUGA", "FURNIZORI:LISTA") and fills the
// main window's firm entries (next invoice number, VAT on collection).
void inregistreazaFurnizori();

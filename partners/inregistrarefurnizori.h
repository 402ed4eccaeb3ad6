#pragma once

// Registers the firm windows of comenzi::FurnizoriAdauga and comenzi::FurnizoriLista.
void inregistreazaFurnizori();

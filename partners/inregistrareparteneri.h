#pragma once

// Registers the partners' socket (socluri::Parteneri) and the windows of its command keys.
void inregistreazaParteneri();

#include "documents/inregistraredocumente.h"
#include "documents/socluriDocumente.h"

void inregistreazaDocumente() { socluri::inregistreaza(static_cast<socluri::Inregistrare*>(&socluInregistrare())); }

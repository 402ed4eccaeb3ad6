#include "documents/inregistraredocumente.h"
#include "documents/cheiescriere.h"
#include "documents/socluriDocumente.h"

void inregistreazaDocumente() {
    socluri::inregistreaza(static_cast<socluri::Inregistrare*>(&socluInregistrare()));
    // the writes a break hid, in this run or the last, are asked for at every attach of the program's connection
    scriere::instaleaza();
}

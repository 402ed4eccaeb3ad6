#include "inregistrareparteneri.h"
#include "servicii.h"

void inregistreazaParteneri() {}

#include "inregistrarecatalog.h"

void inregistreazaCatalog() {
}

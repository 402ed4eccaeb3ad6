#include "catalogue/inregistrarecatalog.h"

void inregistreazaCatalog() {
}

#include "core/globale.h"

namespace globale {
QString versiuneProgram;
QString versiuneMinimaBdGestiune = QStringLiteral("1.3");
bool conectatInternet = false;
QString mesajIncarcare;
bool versiuneFinala = true;
int precizieCalcul = 2;
double pasRotunjire = 0.01;
QDate dataInitialaPlanificare;
QDate dataFinalaPlanificare;
bool inregistrareAutomata = false;
bool clientDinChitanta = false;
bool incarcareMonedaInCurs = false;
int monedaSalvata = 0;
int idMonedaEmitere = 1;
int idMonedaCurenta = 0;
double cursCurent = 1;
}  // namespace globale

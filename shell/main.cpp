#include "aplicatie.h"
#include "bazadate.h"
#include "inregistrarecatalog.h"
#include "inregistrareparteneri.h"
#include "eroare.h"
#include "frmMain.h"
#include "iesire.h"
#include "instalare.h"
#include "mesaje.h"
#include "modMain.h"

int main(int argc, char** argv) {
    AplicatieTarvelo app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    instalare::pregatesteFirebird();
    try {
        instalare::initializeaza();
    } catch (const Eroare& e) {
        mesaje::arata(QStringLiteral("Eroare creare baza de date: \r\n") + e.descriere, mesaje::Butoane::Ok,
                      mesaje::Icon::Critic);
        iesire::terminaProgram(1);
    }
    modMain::inregistreazaFerestreShell();
    inregistreazaCatalog();
    inregistreazaParteneri();
    modMain::Main();
    return app.exec();
}

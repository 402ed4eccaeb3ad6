#include "core/eroare.h"
#include "core/iesire.h"
#include "core/instalare.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "program/inregistrare.h"
#include "program/traduceri.h"
#include "shell/frmPornire.h"
#include "ui/aplicatie.h"
#include "ui/dialoguri.h"

int main(int argc, char** argv) {
    AplicatieTarvelo app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarvelo"));
    incarcaTraducerileQt(QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
    Sesiune sesiuneProgram;
    instaleazaSesiune(&sesiuneProgram);
    mesaje::instaleazaDialoguriReale();
    instalare::pregatesteFirebird();
    try {
        instalare::initializeaza();
    } catch (const Eroare& e) {
        mesaje::arata(QStringLiteral("Eroare creare baza de date: \r\n") + e.descriere, mesaje::Butoane::Ok,
                      mesaje::Icon::Critic);
        iesire::terminaProgram(1);
    }
    inregistreazaSubsistemele();
    modMain::Main(true);
    const int rez = app.exec();
    instalare::opresteFirebird();
    instaleazaSesiune(nullptr);
    return rez;
}

#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class frmMain;
class frmSplash;

// Start-up, the application init, and the close at exit.
namespace modMain {

// The start-up procedure: splash, connection, schema check, counties, main window, login.
// Returns the main window (shown, its load finished, the user logged in).
frmMain* Main();
void initializeazaAplicatia();  // called by the main window's load; ends the program on a failure
void inchideLaIesire();
void verificaCompatibilitateStoc();
void inlocuiesteActualizator();
const QStringList& rapoarteObligatorii();

// The user locale's abbreviated country name ("ROU"); tests may set it.
QString getPrescurtareTara();
void seteazaPrescurtareTaraTest(const QString& prescurtare);  // "" = the real locale

bool esteConectatInternet();
void seteazaTestOnline(std::function<bool()> test);  // tests replace the online test
QString paginaSuport();

// Whether the logged-in user may open the users window.
bool poateGestionaUtilizatori();
void elibereazaBlocareDocument(int idFactura);

// Steps the shell owns in other files, wired in one place.
struct Pasi {
    std::function<void()> verificaVersiuneBd;             // schema check and upgrade
    std::function<bool()> esteNecesaraAutentificarea;      // the login window is needed
    std::function<void(frmMain*)> arataLogin;              // modal login; three wrong tries end the program
    std::function<void()> autentificaAdministrator;        // silent login of the built-in account
    std::function<void(int secunde)> stergeBlocariExpirate;
    std::function<void(int idFactura)> stergeBlocareDocument;
    std::function<bool()> poateGestionaUtilizatori;
};
Pasi& pasi();
// The shell's own command-bar windows (users).
void inregistreazaFerestreShell();

}  // namespace modMain

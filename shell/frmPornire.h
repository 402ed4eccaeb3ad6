#pragma once
#include <QString>
#include <functional>

class frmMain;
class QWidget;

// The start-up steps that show windows.
namespace modMain {

// The start-up procedure: splash, connection, schema check, counties, main window, login. The engine attaches on a
// worker while the splash and the (hidden) main window are built; the window loads once the database is open.
// Returns the main window (shown, its load finished, the user logged in).
// With terminaLaSemnal (the program's own start; tests leave it off), once the engine has attached, a
// session's ending signal (SIGTERM at a log-out or shutdown, SIGINT, SIGHUP) ends the program as its main
// window's close does, asking nothing; an open dialog is cancelled first, as Esc would, without its question.
frmMain* Main(bool terminaLaSemnal = false);
// The wait for the main window's load to finish (it ends on a timer after the support notice); false when
// the window closed or went before.
bool asteaptaIncarcarea(frmMain* w);
// The main window hidden, the login window shown modally (three wrong tries or leaving it end the
// program), then the main window shown again.
void arataLogin(QWidget* fereastraPrincipala);
// The whole login step: arataLogin when a login is needed, else the silent login of the
// administrator. Both first replace any plain stored password by its hash.
void autentificare(QWidget* fereastraPrincipala);

// A first start's installation (instalare::pregatesteBaza, then instalare::scrieSetarileInitiale) with a window that
// shows the statement the database's creation runs; nothing when the installation is not at its first start. With
// terminaLaSemnal (the program's own start), a session's ending signal at any moment of it (from the moment the start
// knows it is a first one, before the engine attaches) ends the program with 0 and nothing shown: the creation stops at
// its next statement, the half-made file goes, an error the signal caused is not shown. The window stays shown
// whatever close request it gets. A "date.fdb" the installation kept aside is told once, naming where it went: in a box
// once the installation is made (then the note instalare::numeDeoparteDeSpus goes), or in the Eroare of its failure
// (whose shower calls instalare::deoparteSpuse); one a start ended before it told it is told by the next start alike.
// Throws Eroare.
void initializeazaInstalarea(bool terminaLaSemnal);
// `f` hears a first start's moments: "Prima pornire" once the start knows it is one (before any file is made), each
// step of the creation once its window shows it, and "Setari" before the settings are written (nothing: no one
// listens).
void laPasulCrearii(std::function<void(const QString& pas)> f);

// The shell's own windows (users, the upgrade's progress window), registered once at start.
void inregistreazaFerestreShell();

}  // namespace modMain

#pragma once
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>

class QWidget;

// Start-up steps without windows, the application init, and the close at exit. The steps that
// show windows (Main, the login) are in shell/frmPornire.h.
namespace modMain {

// Called by the main window's load; ends the program on a failure. monedaImplicita sets the
// default currency as the last step before the stale locks go.
void initializeazaAplicatia(const std::function<void()>& monedaImplicita = {});
void inchideLaIesire();
void verificaCompatibilitateStoc();
// The updater is installed as numeActualizator; a setup kit delivers a new one beside it as
// numeActualizatorNou (written under another name and renamed to this one once whole), which takes its place at
// the next start with the installed one's rights. Only an ordinary file with no other name is taken, through a
// copy of our own (numeActualizatorVerificat) that is a whole program for this machine and, run once with
// argumentVersiuneActualizator, answers with the updater's line "TarveloUpdate <major.minor>" and ends with 0
// within timpMaximRaspunsActualizator; anything else leaves the installed one, with the reason in the error log
// (nothing shown either way).
inline const QString numeActualizator = QStringLiteral("TarveloUpdate");
inline const QString numeActualizatorNou = QStringLiteral("TarveloUpdate.nou");
inline const QString numeActualizatorVerificat = QStringLiteral("TarveloUpdate.verificat");
inline const QString argumentVersiuneActualizator = QStringLiteral("--versiune");
inline constexpr std::chrono::milliseconds timpMaximRaspunsActualizator{10000};
inline constexpr qint64 marimeMaximaActualizator = 256ll * 1024 * 1024;
void inlocuiesteActualizator();
const QStringList& rapoarteObligatorii();

// The user locale's abbreviated country name ("ROU"); tests may set it.
QString getPrescurtareTara();
void seteazaPrescurtareTaraTest(const QString& prescurtare);  // "" = the real locale

bool esteConectatInternet();
void seteazaTestOnline(std::function<bool()> test);  // tests replace the online test

// Whether the logged-in user may open the users window.
bool poateGestionaUtilizatori();
void elibereazaBlocareDocument(int idFactura);

// Steps the shell owns in other files, wired in one place.
struct Pasi {
    std::function<void()> verificaVersiuneBd;          // schema check and upgrade
    std::function<bool()> esteNecesaraAutentificarea;  // the login window is needed
    std::function<void(QWidget*)> arataLogin;          // modal login (empty: the login window)
    std::function<void()> autentificaAdministrator;    // silent login of the built-in account
    std::function<void(int secunde)> stergeBlocariExpirate;
    std::function<void(int idFactura)> stergeBlocareDocument;
    std::function<bool()> poateGestionaUtilizatori;
};
Pasi& pasi();

}  // namespace modMain

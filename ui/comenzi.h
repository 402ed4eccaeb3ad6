#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The command keys: the command bar's entries and the windows other folders open by key.
// A subsystem registers the window of each key it owns once at start-up.
namespace comenzi {

inline const QString FurnizoriAdauga = QStringLiteral("FURNIZORI:ADAUGA");
inline const QString FurnizoriLista = QStringLiteral("FURNIZORI:LISTA");
inline const QString FurnizoriAlege = QStringLiteral("FURNIZORI:ALEGE");
inline const QString ClientiAdauga = QStringLiteral("CLIENTI:ADAUGA");
inline const QString ClientiLista = QStringLiteral("CLIENTI:LISTA");
inline const QString ClientiDelegati = QStringLiteral("CLIENTI:DELEGATI");
inline const QString ClientiImport = QStringLiteral("CLIENTI:IMPORT");  // the client list's import button
inline const QString ProduseNomenclator = QStringLiteral("PRODUSE:NOMENCLATOR");
inline const QString FacturiVizualizare = QStringLiteral("FACTURI:VIZUALIZARE");
inline const QString FacturiLista = QStringLiteral("FACTURI:LISTA");
inline const QString FacturiAlb = QStringLiteral("FACTURI:ALB");
inline const QString FacturiPlanificare = QStringLiteral("FACTURI:PLANIFICARE");  // the editor's schedule button
inline const QString ChitanteGenerare = QStringLiteral("CHITANTE:GENERARE");
inline const QString ChitanteEditare = QStringLiteral("CHITANTE:EDITARE");
inline const QString ChitanteLista = QStringLiteral("CHITANTE:LISTA");
inline const QString IncasariAdauga = QStringLiteral("INCASARI:ADAUGA");
inline const QString IncasariLista = QStringLiteral("INCASARI:LISTA");
inline const QString MeniuSituatii = QStringLiteral("SITUATII");  // the report dialogs' menu
inline const QString OptiuniOptiuni = QStringLiteral("OPTIUNI:OPTIUNI");
inline const QString OptiuniMoneda = QStringLiteral("OPTIUNI:MONEDA");
inline const QString OptiuniMonedaEmitere =
    QStringLiteral("OPTIUNI:MONEDAEMITERE");                                // the editor's issue-currency label
inline const QString FurnizoriSerii = QStringLiteral("FURNIZORI:SERII");    // the working firm's series (editor header)
inline const QString MailModelAdauga = QStringLiteral("MAIL:MODELADAUGA");  // the editor's template buttons:
inline const QString MailModelModifica = QStringLiteral("MAIL:MODELMODIFICA");  // on the parent's "cmbModel"
inline const QString OptiuniCotaTva = QStringLiteral("OPTIUNI:COTATVA");
inline const QString OptiuniSecuritate = QStringLiteral("OPTIUNI:SECURITATE");
inline const QString OptiuniUtilizatori = QStringLiteral("OPTIUNI:UTILIZATORI");
inline const QString AjutorGhid = QStringLiteral("AJUTOR:GHID");
inline const QString AjutorDespre = QStringLiteral("AJUTOR:DESPRE");
inline const QString ExportWinMentor = QStringLiteral("EXPORT:WINMENTOR");  // hidden entry
inline const QString TiparireActe = QStringLiteral("TIPARIRE:ACTE");        // the firm list's batch printing
inline const QString SuportDedicat = QStringLiteral("SUPORT DEDICAT");

// Every key that opens a window of a subsystem (the main window's own commands aside), those registered
// with their menu entry included.
QStringList cuFereastra();

// The windows opened by key.
using Fereastra = std::function<void(QWidget* parinte)>;
void inregistreazaFereastra(const QString& cheie, Fereastra f);
Fereastra fereastra(const QString& cheie);  // empty while the key has no window
bool areFereastra(const QString& cheie);

// A command that brings its own entry in a menu of the main window (`meniu`: the menu's name, e.g.
// "SITUATII"): its key, caption and window registered at once, so none of the three can be left out.
// The menu lists these entries after its fixed ones, in the order registered; registering a key again
// replaces its entry in place.
struct IntrareMeniu {
    QString cheie;
    QString eticheta;
};
void inregistreazaInMeniu(const QString& meniu, const QString& cheie, const QString& eticheta, Fereastra f);
QList<IntrareMeniu> intrariMeniu(const QString& meniu);

}  // namespace comenzi

#pragma once
#include <QHash>
#include <QString>
#include <functional>

class QWidget;

// What the main window asks of the subsystems built beside the shell. Each subsystem fills its own
// entries when the program starts (their folders depend on the shell, not the other way round);
// until then an entry does nothing, or gives the neutral answer written beside it.
namespace servicii {

// Document editor (the main window's document form)
struct Editor {
    std::function<void()> incarcaCoteTVAProdus, incarcaComboMonezi, incarcaSetariImplicite, incarcaCuFaraTva,
        incarcaTipAct, incarcaExplicatiiTVA, seteazaNomenclator, cmbTipAct_Click, incarcaIntocmitor, cmbClient_Click,
        calculeazaTotal, incarcaGestiuni, incarcaClienti, cmbProdus_Click, afiseazaBalonGestiune,
        aplicaTipActPrimaActivare;
    std::function<void(bool restrans)> incarcaModuriPlata;
    std::function<void()> seteazaDiscount;
    std::function<void(int cheie)> txtCotaTVA_KeyUp;
    std::function<void(bool platitorTva)> initializeazaGrid;
    std::function<void()> seteazaTitluSerie;
};

// Catalogue, currencies and rates
struct Catalog {
    // Downloads the national bank's rates silently; true when the rates really were updated.
    std::function<bool()> actualizeazaCursBNR;
    std::function<void()> initializeazaMonedaCurenta;
    std::function<void(int idMoneda, double curs, bool nuSalva, bool emitere)> seteazaMonedaCurenta;
    std::function<void()> cautaProdusComboMain;  // reloads the main window's product list, silently, by code
};

// Partners
struct Parteneri {
    std::function<void()> incarcaJudete;
    // Next invoice number of the firm (invoice family, default series); 0 when unknown.
    std::function<long(int idFurnizor)> getNumarUrmatorFactura;
    std::function<bool(int idFurnizor)> areTVALaIncasare;
    std::function<void(int idFurnizor)> cautaClientComboMain;  // reloads the main window's client list
    std::function<bool()> cautareOnlineInCurs;                 // the company lookup is still waiting
};

// Printing and mail, options and backups, automatic invoicing
struct Altele {
    std::function<void()> incarcaModeleMail;
    std::function<void()> incarcaImprimanta;
    std::function<void()> verificaSalvareAutomata;
    std::function<bool()> existaFacturiPeriodiceDeEmis;
    std::function<void(QWidget* parinte, bool cursActualizat)> arataFacturiPeriodice;
    std::function<void(int idFurnizor)> emiteFacturiPenalizare;
};

Editor& editor();
Catalog& catalog();
Parteneri& parteneri();
Altele& altele();

// Windows of other subsystems opened by the command bar, by command key ("CLIENTI:LISTA").
using Fereastra = std::function<void(QWidget* parinte)>;
void inregistreazaFereastra(const QString& cheie, Fereastra f);
Fereastra fereastra(const QString& cheie);  // empty when the key has no window yet

// Runs an entry when it is set.
template <typename F, typename... A>
void ruleaza(const F& f, A&&... a) {
    if (f) f(std::forward<A>(a)...);
}

}  // namespace servicii

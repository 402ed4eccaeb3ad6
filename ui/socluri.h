#pragma once
#include <QDate>
#include <QList>
#include <QString>
#include <optional>
#include "ui/interfatamain.h"

class QWidget;

// The composed document and the field a refusal is about (documents/documentcompus.h).
namespace compus {
struct DocumentCompus;
enum class Camp : int;
}  // namespace compus

// What the main window asks of the subsystems built beside the shell: one small interface per
// subsystem, registered once at start-up by the program. Until a subsystem registers its socket,
// the neutral one answers: it does nothing, or gives the answer written beside the method.
namespace socluri {

// The document editor (the main window's document form).
class Editor {
public:
    virtual ~Editor() = default;
    virtual void incarcaCoteTVAProdus() {}
    virtual void incarcaComboMonezi() {}
    virtual void incarcaSetariImplicite() {}
    virtual void incarcaCuFaraTva() {}
    // The editor's price-entry mode: true when prices are typed without VAT; nothing without an editor.
    virtual std::optional<bool> preturiFaraTva() { return std::nullopt; }
    virtual void incarcaTipAct() {}
    virtual void incarcaExplicatiiTVA() {}
    virtual void seteazaNomenclator() {}
    virtual void cmbTipAct_Click() {}
    virtual void incarcaIntocmitor() {}
    virtual void cmbClient_Click() {}
    virtual void calculeazaTotal() {}
    virtual void incarcaGestiuni() {}
    virtual void incarcaClienti() {}
    virtual void cmbProdus_Click() {}
    virtual void afiseazaBalonGestiune() {}
    virtual void aplicaTipActPrimaActivare() {}
    virtual void incarcaModuriPlata(bool restrans) { (void)restrans; }
    virtual void seteazaDiscount() {}
    virtual void txtCotaTVA_KeyUp(int cheie) { (void)cheie; }
    virtual void initializeazaGrid(bool platitorTva) { (void)platitorTva; }
    virtual void seteazaTitluSerie() {}
    // The editor's area of the main window, built under `parinte`; nullptr: the main window keeps its own.
    virtual QWidget* zonaEditor(QWidget* parinte) {
        (void)parinte;
        return nullptr;
    }
    // A client was just added (the editor takes it when its add button asked for it).
    virtual void clientAdaugat(int idClient) { (void)idClient; }
    // Reloads the delegates of the selected client.
    virtual void incarcaDelegati() {}
    // A new, empty document of kind index `precedent` (0 to 6), keeping the client.
    virtual void facturaNoua(int precedent) { (void)precedent; }
    virtual void afiseazaBalonClient() {}
    // The entry row and the grid accept lines (false while an invoice is built from delivery notes).
    virtual void activeazaIntroducereProduse(bool activ) { (void)activ; }
    virtual void selecteazaGestiune(int idGestiune) { (void)idGestiune; }
    // The editor's currency is locked: the grid has lines or a stored document is loaded.
    virtual bool monedaBlocata() { return false; }
    // The stored document open for modification or reversal, -1 when none.
    virtual int idFactCrt() { return -1; }
    // What the editor holds at this moment (lines, a loaded document, the client, the date); nothing
    // without an editor.
    virtual std::optional<InterfataMain::StareEditor> stare() { return std::nullopt; }
    // The document the editor holds, filled from its own lines; false without an editor.
    virtual bool documentCompus(compus::DocumentCompus& d) {
        (void)d;
        return false;
    }
    // The registration stored the document: the editor lets go of it (its lock and loaded state).
    virtual void documentInregistrat() {}
    // Loads a stored document of the working firm for modification (storn false) or reversal, under its
    // edit lock; false when it was not loaded.
    virtual bool modificaFactura(int idFactura, bool storn) {
        (void)idFactura, (void)storn;
        return false;
    }
    // The cancel command: the loaded document given up (asking first when `intreaba`), a new one begun.
    virtual void anuleazaModificari(bool intreaba) { (void)intreaba; }
    // A new invoice in the editor from the given delivery notes (checked by the caller).
    virtual void genereazaFacturaDinAvize(const QList<int>& idAvize) { (void)idAvize; }
};

// Catalogue, currencies and rates.
class Catalog {
public:
    virtual ~Catalog() = default;
    // Downloads the national bank's rates silently; true when the rates really were updated (neutral: false).
    virtual bool actualizeazaCursBNR() { return false; }
    virtual void initializeazaMonedaCurenta() {}
    virtual void seteazaMonedaCurenta(int idMoneda, double curs, bool nuSalva, bool emitere) {
        (void)idMoneda, (void)curs, (void)nuSalva, (void)emitere;
    }
    virtual void cautaProdusComboMain() {}  // reloads the main window's product list, silently, by code
    // The explicit lot picker for the products the registration listed; true when the operator saved
    // (neutral: false, so a registration that needs lots stops).
    virtual bool alegeLoturi(QWidget* parinte) {
        (void)parinte;
        return false;
    }
};

// Clients, firms and series.
class Parteneri {
public:
    virtual ~Parteneri() = default;
    virtual void incarcaJudete() {}
    // Next invoice number of the firm (invoice family, default series) for a document of `data`;
    // 0 when unknown.
    virtual long getNumarUrmatorFactura(int idFurnizor, const QDate& data) {
        (void)idFurnizor, (void)data;
        return 0;
    }
    virtual bool areTVALaIncasare(int idFurnizor) {
        (void)idFurnizor;
        return false;
    }
    virtual void cautaClientComboMain(int idFurnizor) { (void)idFurnizor; }  // reloads the main window's client list
    virtual bool cautareOnlineInCurs() { return false; }                     // the company lookup is still waiting
};

// Printing and mail.
class Tiparire {
public:
    virtual ~Tiparire() = default;
    virtual void incarcaModeleMail() {}
    virtual void incarcaImprimanta() {}
};

// Recurring and penalty invoices.
class FacturareAutomata {
public:
    virtual ~FacturareAutomata() = default;
    virtual bool existaFacturiPeriodiceDeEmis() { return false; }
    virtual void arataFacturiPeriodice(QWidget* parinte, bool cursActualizat) { (void)parinte, (void)cursActualizat; }
    virtual void emiteFacturiPenalizare(int idFurnizor) { (void)idFurnizor; }
};

// Document registration.
struct RezultatInregistrare {
    enum Stare { Inregistrat, Refuzat, Renuntat } stare = Refuzat;
    int idFactura = 0;
    compus::Camp camp{};         // the field to take the focus after a refusal (0: none)
    qint32 numarPropus = 0;      // after a duplicate number: the next free one
    bool numarCorectat = false;  // a duplicate number was refused: the next try asks no confirmation
};
class Inregistrare {
public:
    virtual ~Inregistrare() = default;
    // Registers a composed document (the editor's register button); every question goes through
    // core/mesaje.h. Neutral: refused.
    virtual RezultatInregistrare inregistreaza(const compus::DocumentCompus& d) {
        (void)d;
        return {};
    }
};

// Options and backups.
class Salvari {
public:
    virtual ~Salvari() = default;
    virtual void verificaSalvareAutomata() {}
};

// The registered socket, or the neutral one.
Editor& editor();
Catalog& catalog();
Parteneri& parteneri();
Tiparire& tiparire();
FacturareAutomata& facturareAutomata();
Salvari& salvari();
Inregistrare& inregistrare();

// Registration at start-up; the socket lives as long as the program (nullptr: back to the neutral one).
void inregistreaza(Editor* s);
void inregistreaza(Catalog* s);
void inregistreaza(Parteneri* s);
void inregistreaza(Tiparire* s);
void inregistreaza(FacturareAutomata* s);
void inregistreaza(Salvari* s);
void inregistreaza(Inregistrare* s);

// The sockets by name ("Editor", "Catalog", "Parteneri", "Tiparire", "FacturareAutomata", "Salvari",
// "Inregistrare")
// and whether each is registered.
QStringList toate();
bool esteInregistrat(const QString& nume);

}  // namespace socluri

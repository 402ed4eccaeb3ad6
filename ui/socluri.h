#pragma once
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>
#include "ui/interfatamain.h"

class QComboBox;
class QWidget;

// The composed document and the field a refusal is about (documents/documentcompus.h).
namespace compus {
struct DocumentCompus;
enum class Camp : int;
}  // namespace compus
// One registration's lot choice (catalogue/modStoc.h).
namespace modStoc {
struct AlegereLoturi;
}  // namespace modStoc
namespace modFacturiPeriodice {
struct Planificare;
}  // namespace modFacturiPeriodice

// What the main window asks of the subsystems built beside the shell: one small interface per
// subsystem, registered once at start-up by the program. Every method is pure, so a socket that
// forgets one does not compile; until a subsystem registers its socket, the neutral one of
// ui/socluneutre.h answers.
namespace socluri {

// The document editor (the main window's document form).
class Editor {
public:
    virtual ~Editor() = default;
    virtual void incarcaCoteTVAProdus() = 0;
    virtual void incarcaComboMonezi() = 0;
    virtual void incarcaSetariImplicite() = 0;
    virtual void incarcaCuFaraTva() = 0;
    // The editor's price-entry mode: true when prices are typed without VAT; nothing without an editor.
    virtual std::optional<bool> preturiFaraTva() = 0;
    virtual void incarcaTipAct() = 0;
    virtual void incarcaExplicatiiTVA() = 0;
    virtual void seteazaNomenclator() = 0;
    virtual void cmbTipAct_Click() = 0;
    virtual void incarcaIntocmitor() = 0;
    virtual void cmbClient_Click() = 0;
    virtual void calculeazaTotal() = 0;
    virtual void incarcaGestiuni() = 0;
    virtual void incarcaClienti() = 0;
    virtual void cmbProdus_Click() = 0;
    virtual void afiseazaBalonGestiune() = 0;
    virtual void aplicaTipActPrimaActivare() = 0;
    virtual void incarcaModuriPlata(bool restrans) = 0;
    virtual void seteazaDiscount() = 0;
    virtual void txtCotaTVA_KeyUp(int cheie) = 0;
    virtual void initializeazaGrid(bool platitorTva) = 0;
    virtual void seteazaTitluSerie() = 0;
    // The editor's area of the main window, built under `parinte`; nullptr: the main window keeps its own.
    virtual QWidget* zonaEditor(QWidget* parinte) = 0;
    // A client was just added (the editor takes it when its add button asked for it).
    virtual void clientAdaugat(int idClient) = 0;
    // Reloads the delegates of the selected client.
    virtual void incarcaDelegati() = 0;
    // A new, empty document of kind index `precedent` (0 to 6), keeping the client.
    virtual void facturaNoua(int precedent) = 0;
    virtual void afiseazaBalonClient() = 0;
    // The entry row and the grid accept lines (false while an invoice is built from delivery notes).
    virtual void activeazaIntroducereProduse(bool activ) = 0;
    virtual void selecteazaGestiune(int idGestiune) = 0;
    // The editor's currency is locked: the grid has lines or a stored document is loaded.
    virtual bool monedaBlocata() = 0;
    // The stored document open for modification or reversal, -1 when none.
    virtual int idFactCrt() = 0;
    // What the editor holds at this moment (lines, a loaded document, the client, the date); nothing
    // without an editor.
    virtual std::optional<InterfataMain::StareEditor> stare() = 0;
    // The document the editor holds, filled from its own lines; false without an editor.
    virtual bool documentCompus(compus::DocumentCompus& d) = 0;
    // The registration stored the document: the editor lets go of it (its lock and loaded state).
    virtual void documentInregistrat() = 0;
    // Loads a stored document of the working firm for modification (storn false) or reversal, under its
    // edit lock; false when it was not loaded.
    virtual bool modificaFactura(int idFactura, bool storn) = 0;
    // The cancel command: the loaded document given up (asking first when `intreaba`), a new one begun.
    virtual void anuleazaModificari(bool intreaba) = 0;
    // A new invoice in the editor from the given delivery notes (checked by the caller).
    virtual void genereazaFacturaDinAvize(const QList<int>& idAvize) = 0;
    // The register button's command on what the editor holds (a full reversal from the document list);
    // true when the document it held was stored.
    virtual bool inregistreazaDocument() = 0;
    // What other subsystems show on the editor, as values: the codes of the issue and working
    // currencies (the catalogue) and the mail templates as (name, id) with the one selected (0 none),
    // and the template chosen in the editor's list (0 none) (mail).
    virtual void afiseazaMonede(const QString& codEmitere, const QString& codCurenta) = 0;
    virtual void afiseazaModeleMail(const QList<QPair<QString, int>>& modele, int idAles) = 0;
    virtual int modelMailAles() = 0;
    // The editor's product box, where the catalogue's product search runs; nullptr without an editor.
    virtual QComboBox* comboProdus() = 0;
    // The editor's client box, where the client search runs; nullptr without an editor.
    virtual QComboBox* comboClient() = 0;
    // What the main window sets on the document at start and when the working firm changes, as values:
    // the dates (nothing: left as they are), the document's VAT rate and whether it may be typed, the
    // document discount, VAT on collection ticked, the warehouse shown, the first kind, no product, the
    // number, the firm's series (reverse charge unticked), the client list emptied, no product VAT rate.
    virtual void seteazaDate(std::optional<QDate> data, std::optional<QDate> scadenta,
                             std::optional<QDate> expediere) = 0;
    virtual void seteazaCotaTva(const QString& cota) = 0;
    virtual void permiteCotaTva(bool da) = 0;
    virtual void seteazaDiscountDocument(const QString& discount) = 0;
    virtual void bifeazaTvaLaIncasare() = 0;
    virtual void arataGestiunea() = 0;
    virtual void selecteazaPrimulTip() = 0;
    virtual void golesteProdus() = 0;
    virtual void seteazaNumar(const QString& numar) = 0;
    virtual void seteazaSerieFirma(const QString& serie) = 0;
    virtual void golesteClienti() = 0;
    virtual void golesteCotaTVAProdus() = 0;
    // The schedule of the recurring template being composed (the schedule dialog reads and saves it);
    // false without an editor.
    virtual bool planificare(modFacturiPeriodice::Planificare& p) = 0;
    virtual void seteazaPlanificare(const modFacturiPeriodice::Planificare& p) = 0;
};

// Catalogue, currencies and rates.
class Catalog {
public:
    virtual ~Catalog() = default;
    // Downloads the national bank's rates silently; true when the rates really were updated (neutral: false).
    virtual bool actualizeazaCursBNR() = 0;
    virtual void initializeazaMonedaCurenta() = 0;
    virtual void seteazaMonedaCurenta(int idMoneda, double curs, bool nuSalva, bool emitere) = 0;
    virtual void cautaProdusComboMain() = 0;  // reloads the main window's product list, silently, by code
    // After a line: the main window's product box shows the whole catalogue it holds again, without reading it.
    virtual void reafiseazaProdusComboMain() = 0;
    // The product search of another window's product box, as on Enter in it (codes first when dupaCod).
    virtual void cautaProdusCombo(QComboBox* combo, bool silent, bool dupaCod) = 0;
    // The explicit lot picker for the products the registration listed in `alegere`, whose lots it fills;
    // true when the operator saved (neutral: false, so a registration that needs lots stops).
    virtual bool alegeLoturi(QWidget* parinte, modStoc::AlegereLoturi& alegere) = 0;
};

// Clients, firms and series.
class Parteneri {
public:
    virtual ~Parteneri() = default;
    virtual void incarcaJudete() = 0;
    // Next invoice number of the firm (invoice family, default series) for a document of `data`;
    // 0 when unknown.
    virtual long getNumarUrmatorFactura(int idFurnizor, const QDate& data) = 0;
    virtual bool areTVALaIncasare(int idFurnizor) = 0;
    virtual void cautaClientComboMain(int idFurnizor) = 0;  // reloads the main window's client list
    virtual bool cautareOnlineInCurs() = 0;                 // the company lookup is still waiting
    // The client search of another window's client box, as on Enter in it, over the firm's clients.
    virtual void cautaClientCombo(QComboBox* combo, int idFurnizor, bool silent) = 0;
    // The firm of the current row of the firm list `lista`; 0 when no row is current.
    virtual int idFurnizorListaCurent(QWidget* lista) = 0;
    // The client editor on client `idClient`, modal over `parinte`, under the client's edit lock; false
    // when it did not open (the lock refused, the client gone).
    virtual bool modificaClient(QWidget* parinte, int idClient) = 0;
};

// Printing and mail.
class Tiparire {
public:
    virtual ~Tiparire() = default;
    virtual void incarcaModeleMail() = 0;
    virtual void incarcaImprimanta() = 0;
};

// Recurring and penalty invoices.
class FacturareAutomata {
public:
    virtual ~FacturareAutomata() = default;
    virtual bool existaFacturiPeriodiceDeEmis() = 0;
    virtual void arataFacturiPeriodice(QWidget* parinte, bool cursActualizat) = 0;
    virtual void emiteFacturiPenalizare(int idFurnizor) = 0;
    // The suspensions of one recurring template (the document list's "Suspenda emitere"), modal.
    virtual void arataSuspendari(QWidget* parinte, int idFactura) = 0;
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
    virtual RezultatInregistrare inregistreaza(const compus::DocumentCompus& d) = 0;
};

// Options and backups.
class Salvari {
public:
    virtual ~Salvari() = default;
    virtual void verificaSalvareAutomata() = 0;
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

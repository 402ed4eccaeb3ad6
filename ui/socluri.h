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
    // The editor's area of the main window, built under `parinte`; nullptr: the main window keeps its own.
    virtual QWidget* zonaEditor(QWidget* parinte) = 0;

    // ---- Start and working firm ----
    // The start values the main window read from the settings before choosing the firm: the dates (nothing:
    // left as they are), the document's VAT rate (empty when the setting names no rate) and discount.
    struct Pornire {
        std::optional<QDate> data, scadenta, expediere;
        QString cotaTva;
        QString discount = QStringLiteral("0");
    };
    // The editor takes its start values and loads its VAT rates and currencies.
    virtual void initializeaza(const Pornire& p) = 0;
    // The start's firm is chosen (or none): the editor loads its kinds, payment modes, VAT explanations and
    // defaults for a new document; `tvaLaIncasare` ticks VAT on collection.
    virtual void pornireTerminata(bool tvaLaIncasare) = 0;
    // The working firm as the editor shows it: its series, whether it pays VAT, the document's VAT rate
    // (empty when none) and the next number (nothing: left as it is, as while the program starts).
    struct Firma {
        QString serie;
        bool platitorTva = false;
        QString cotaTva;
        std::optional<QString> numar;
    };
    // Another working firm was chosen: the editor clears its clients and lays out an empty document for it.
    virtual void firmaSchimbata(const Firma& f) = 0;
    // The working firm's row was saved: the next document takes its series, VAT status and rate; the open one keeps
    // every field it shows (a VAT status change reaches its rate only while it has no line, and is told).
    virtual void firmaSalvata(const Firma& f) = 0;
    // The firm's client and product lists are loaded: the kind is laid out again and its warehouses read.
    virtual void firmaIncarcata() = 0;
    // The next number, shown once the start issued its automatic invoices.
    virtual void seteazaNumar(const QString& numar) = 0;

    // ---- What changed elsewhere ----
    // The working firm or its series changed: the new document is laid out again.
    virtual void documentReasezat() = 0;
    // The firm's VAT payer flag may have changed: prices are typed with or without VAT again.
    virtual void regimTvaSchimbat() = 0;
    // The options were saved; `clientiGlobaliSchimbati` when the choice of global clients changed.
    virtual void optiuniSchimbate(bool clientiGlobaliSchimbati) = 0;
    // The client list changed (a client saved).
    virtual void clientiSchimbati() = 0;
    // A client was just added: the editor selects it when its add button asked for it; one added for the
    // free receipt (`pentruChitanta`) leaves the editor's client and focus alone.
    virtual void clientAdaugat(int idClient, bool pentruChitanta) = 0;
    // The selected client's delegates changed.
    virtual void delegatiSchimbati() = 0;
    // The VAT rates, the currencies or the VAT explanations changed.
    virtual void coteTvaSchimbate() = 0;
    virtual void moneziSchimbate() = 0;
    virtual void explicatiiTvaSchimbate() = 0;
    // The chosen product's data or rates changed: the entry row reads them again.
    virtual void produsSchimbat() = 0;
    // No product chosen (the catalogue is about to change under the box).
    virtual void golesteProdus() = 0;
    // The working firm's record changed: the editor forgets its product VAT choice.
    virtual void golesteCotaTVAProdus() = 0;
    // The main window was activated (`prima`: the first time, when the start's kind is laid out again).
    virtual void fereastraActivata(bool prima) = 0;

    // ---- What the editor holds ----
    // The editor's price-entry mode: true when prices are typed without VAT; nothing without an editor.
    virtual std::optional<bool> preturiFaraTva() = 0;
    // The stored document open for modification or reversal, -1 when none.
    virtual int idFactCrt() = 0;
    // What the editor holds at this moment (lines, a loaded document, the client, the date); nothing
    // without an editor.
    virtual std::optional<InterfataMain::StareEditor> stare() = 0;

    // ---- Documents ----
    // Loads a stored document of the working firm for modification (storn false) or reversal, under its
    // edit lock; false when it was not loaded.
    virtual bool modificaFactura(int idFactura, bool storn) = 0;
    // The document list's reversal: loaded as above, asking nothing of its own.
    virtual bool stornareAutomata(int idFactura) = 0;
    // The register command on what the editor holds, asking nothing of its own (a full reversal from the
    // document list); true when the document it held was stored.
    virtual bool inregistreazaAutomat() = 0;
    // A new invoice in the editor from the given delivery notes (checked by the caller).
    virtual void genereazaFacturaDinAvize(const QList<int>& idAvize) = 0;
    // Another window is about to put a document in the editor in place of the one there (the list's modify,
    // reversal, invoice from notes; `cauza` names it, "Modificarea documentului selectat"): the operator's work there
    // (lines, a loaded document, a contract, a delegate or papers typed) is asked about first, "Nu" by default, in the
    // firm switch's words. True: replace it.
    virtual bool permiteInlocuirea(const QString& cauza) = 0;
    // The schedule of the recurring template being composed (the schedule dialog reads and saves it);
    // false without an editor.
    virtual bool planificare(modFacturiPeriodice::Planificare& p) = 0;
    virtual void seteazaPlanificare(const modFacturiPeriodice::Planificare& p) = 0;

    // ---- What other subsystems show on the editor, as values ----
    // The codes of the issue and working currencies (the catalogue) and the mail templates as (name, id)
    // with the one selected (0 none), and the template chosen in the editor's list (0 none) (mail).
    virtual void afiseazaMonede(const QString& codEmitere, const QString& codCurenta) = 0;
    virtual void afiseazaModeleMail(const QList<QPair<QString, int>>& modele, int idAles) = 0;
    virtual int modelMailAles() = 0;
    // The editor's product box, where the catalogue's product search runs; nullptr without an editor.
    virtual QComboBox* comboProdus() = 0;
    // The editor's client box, where the client search runs; nullptr without an editor.
    virtual QComboBox* comboClient() = 0;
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
    // 0 when unknown. `serie` is that default series when the caller has just read it; empty, it is read.
    virtual long getNumarUrmatorFactura(int idFurnizor, const QDate& data, const QString& serie) = 0;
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
    int linie = -1;              // Camp::Linie: the line's index
    qint32 numarPropus = 0;      // after a duplicate number: the next free one
    bool numarCorectat = false;  // a duplicate number was refused: the next try asks no confirmation
    // Inregistrat, found stored after the connection broke: the program's connection is back at the next action
    bool dupaPierdere = false;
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

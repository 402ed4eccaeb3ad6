#pragma once
#include <QDate>
#include <QString>
#include <optional>

class QComboBox;
class QWidget;

// What other folders may read or ask of the main window; tests fake it. Nothing outside the shell
// names the main window's class: they reach it through socluri::principala(). Every method is pure;
// InterfataMainNeutra is the main window that is not there.
class InterfataMain {
public:
    virtual ~InterfataMain() = default;

    // The working firm: the main window loads it and puts it into the session.
    virtual void selecteazaFurnizor(int idFurnizor) = 0;
    // The working firm's row was saved: shown again, its defaults reach the next document, the open one keeps
    // what it shows.
    virtual void furnizorDeLucruSalvat(int idFurnizor) = 0;
    virtual void alegereFurnizor() = 0;
    // The operator picks this firm in the chooser alegereFurnizor opened, as a click on its entry; false when the
    // chooser is not open or does not list it.
    virtual bool alegeFurnizorDinLista(int idFurnizor) = 0;
    virtual QWidget* fereastra() = 0;

    // What the document editor holds at this moment.
    struct StareEditor {
        // What the editor's document is, for a window that would change what it depends on (the working firm, the
        // working currency) or name it.
        enum class Document {
            Liber,       // a new document nothing holds yet: no line, no delivery notes
            NouCuLinii,  // a new document, not yet stored, whose lines (or delivery notes) hold its kind
            Incarcat,    // a stored document loaded for modification or reversal
        };
        Document document = Document::Liber;
        bool documentCuLinii = false;       // the grid holds product lines
        bool clientAles = false;            // a client is chosen in the client box
        QString textClientNeales;           // typed in the client box without choosing a client
        bool dateDeOperator = false;        // it holds the operator's work (lines, a loaded document, a field typed)
        std::optional<QDate> dataDocument;  // the document's date, when the box holds one
        int idMonedaDocument = 0;           // the currency the document holds its prices in (its own), 0 when none
        double cursDocument = 0;            // its rate, lei a unit, the one the document is registered at
    };
    virtual StareEditor stareEditor() const = 0;
    // The id of the stored document open in the editor for modification, -1 when none.
    virtual int idFactCrt() const = 0;
    // The editor's client box, where the client search runs; nullptr when there is none.
    virtual QComboBox* comboClient() = 0;
    // A client was just added; the editor selects it when it asked for the addition.
    virtual void clientAdaugat(int idClient) = 0;
    // The main window's client commands run for the free receipt: the client editor opens over `parinte`,
    // the editor keeps its own client and focus. The id of the client added, -1 when none.
    virtual int adaugaClientPentruChitanta(QWidget* parinte) = 0;
    virtual void modificaClientPentruChitanta(int idClient, QWidget* parinte) = 0;
    // The working firm's record changed: the editor forgets its product VAT choice.
    virtual void golesteCotaTVAProdus() = 0;
    // Reloads the editor's delegate box for the selected client (the delegates window asks it after a
    // delegate becomes global).
    virtual void incarcaDelegati() = 0;
    // The main window is starting: it shows the next number itself once the automatic invoices are
    // issued, so the editor's steps meanwhile leave the number alone.
    virtual bool pornireInCurs() const = 0;
};

// No main window: no window, an empty editor, nothing to do. Test doubles derive from it.
class InterfataMainNeutra : public InterfataMain {
public:
    void selecteazaFurnizor(int) override {}
    void furnizorDeLucruSalvat(int) override {}
    void alegereFurnizor() override {}
    bool alegeFurnizorDinLista(int) override { return false; }
    QWidget* fereastra() override { return nullptr; }
    StareEditor stareEditor() const override { return {}; }
    int idFactCrt() const override { return -1; }
    QComboBox* comboClient() override { return nullptr; }
    void clientAdaugat(int) override {}
    int adaugaClientPentruChitanta(QWidget*) override { return -1; }
    void modificaClientPentruChitanta(int, QWidget*) override {}
    void golesteCotaTVAProdus() override {}
    void incarcaDelegati() override {}
    bool pornireInCurs() const override { return false; }
};

namespace socluri {
// The main window the shell registered while it exists, else the neutral one.
InterfataMain& principala();
bool arePrincipala();                            // a main window is registered
bool principalaVizibila();                       // one is registered and shown
void inregistreazaPrincipala(InterfataMain* m);  // nullptr: back to the neutral one
}  // namespace socluri

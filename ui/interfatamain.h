#pragma once
#include <QDate>
#include <QString>
#include <optional>

class QComboBox;
class QWidget;

// What other folders may read or ask of the main window; tests can fake it. Nothing outside the
// shell names the main window's class.
class InterfataMain {
public:
    virtual ~InterfataMain() = default;

    // The working firm: the main window loads it and puts it into the session.
    virtual void selecteazaFurnizor(int idFurnizor) = 0;
    virtual void alegereFurnizor() = 0;
    virtual QWidget* fereastra() = 0;

    // What the document editor holds at this moment.
    struct StareEditor {
        bool documentCuLinii = false;       // the grid holds product lines
        bool documentInModificare = false;  // a stored document is open for modification
        bool clientAles = false;            // a client is chosen in the client box
        QString textClientNeales;           // typed in the client box without choosing a client
        std::optional<QDate> dataDocument;  // the document's date, when the box holds one
    };
    virtual StareEditor stareEditor() const { return {}; }
    // The id of the stored document open in the editor for modification, -1 when none.
    virtual int idFactCrt() const { return -1; }
    // The editor's client box, where the client search runs; nullptr when there is none.
    virtual QComboBox* comboClient() { return nullptr; }
    // A client was just added; the editor selects it when it asked for the addition.
    virtual void clientAdaugat(int idClient) { (void)idClient; }
    // The main window's client commands run for the free receipt (while globale::clientDinChitanta is
    // set): the client editor opens over `parinte`, the editor keeps its own client and focus. The id of
    // the client added, -1 when none.
    virtual int adaugaClientPentruChitanta(QWidget* parinte) {
        (void)parinte;
        return -1;
    }
    virtual void modificaClientPentruChitanta(int idClient, QWidget* parinte) {
        (void)idClient;
        (void)parinte;
    }
    // The working firm's record changed: the editor forgets its product VAT choice.
    virtual void golesteCotaTVAProdus() {}
    // Reloads the editor's delegate box for the selected client (the delegates window asks it after a
    // delegate becomes global).
    virtual void incarcaDelegati() {}
};

namespace frmMainGlobal {
InterfataMain* instanta();  // nullptr while no main window exists
bool vizibila();            // a main window exists and is shown
void seteaza(InterfataMain* m);
}  // namespace frmMainGlobal

#pragma once
#include <QString>

class QWidget;

// What other subsystems may read or ask of the main window; tests can fake it.
class InterfataMain {
public:
    virtual ~InterfataMain() = default;
    // The working firm's id as the firm-name box's tag holds it: "" when none is selected.
    virtual QString tagFurnizor() const = 0;
    int idFurnizorCurent() const { return tagFurnizor().toInt(); }
    bool areFurnizor() const { return !tagFurnizor().isEmpty(); }
    virtual void selecteazaFurnizor(int idFurnizor) = 0;
    virtual void alegereFurnizor() = 0;
    virtual QWidget* fereastra() = 0;
    // The id of the stored document open in the editor for modification, -1 when none.
    virtual int idFactCrt() const = 0;
    // Reloads the editor's delegate box for the selected client (the delegates window asks it after a
    // delegate becomes global); nothing until the editor provides it.
    virtual void incarcaDelegati() {}
};

namespace frmMainGlobal {
InterfataMain* instanta();  // nullptr while no main window exists
void seteaza(InterfataMain* m);
}

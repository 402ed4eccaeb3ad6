#pragma once
#include <QList>
#include <QString>
#include "ui/comenzi.h"

struct QMetaObject;

// The report dialogs of the menu " Situatii " (comenzi::MeniuSituatii): one row each, from which the command key, the
// menu entry and the window all come. A new report dialog is a row of `randuri` (inregistraresituatiidialog.cpp);
// a statement request (rapoarte::Cerere) that no row's dialog declares in its Cereri stops the build.
namespace situatii {

struct Dialog {
    QString cheie;
    QString eticheta;             // the menu's caption
    const QMetaObject* tip;       // the dialog's class
    comenzi::Fereastra deschide;  // shown modally over the main window
};
// In the menu's order.
const QList<Dialog>& dialoguri();

// The command key of a report dialog's class; empty for a class with no row.
QString cheie(const QMetaObject* tip);
template <typename D>
QString cheie() {
    return cheie(&D::staticMetaObject);
}

}  // namespace situatii

// Registers every row: its window under its key and its entry in the menu.
void inregistreazaDialoguriSituatii();

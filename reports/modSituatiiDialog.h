#pragma once
#include <QList>
#include <QString>
#include <optional>
#include "ui/rapoarte.h"

// What the report dialogs need besides their typed requests (ui/rapoarte.h): the paid filter of the
// client statement's ticks and the dialogs' lists. No widgets here.
namespace modSituatiiDialog {

// Nothing when no box is ticked.
std::optional<rapoarte::FiltruFacturi> filtruFacturi(bool incasate, bool partial, bool neincasate);

// The dialogs' lists. Goods of the catalogue (all firms) by name; the firm's warehouses, none (and no
// error) when the database has no warehouse table.
struct Element {
    int id = 0;
    QString text;
};
QList<Element> marfuri();
QList<Element> gestiuniFurnizor(int idFurnizor);

}  // namespace modSituatiiDialog

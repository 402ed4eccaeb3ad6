#pragma once
#include <QString>
#include "core/cautari.h"

class QComboBox;

// The combo boxes filled from the shared lookups of core/cautari.h.
namespace modGeneral {
void incarcaComboCoteTVA(QComboBox* combo);  // the rates' texts, each with its id as item data
// Stores a typed exemption text when new, then offers and selects it: in the catalogue's list when
// `pentruCatalog`, else in the editor's; it is added to the editor's list in either case.
void adaugaExplicatieTVA(QString& text, bool pentruCatalog, QComboBox* listaEditor, QComboBox* listaCatalog);
// Selects the entry whose item data is `id` (the last match wins); no change when none matches.
void selecteazaDupaId(QComboBox* combo, int id);
}  // namespace modGeneral

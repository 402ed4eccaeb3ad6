/*
 * Fills combo boxes with entries that carry their id as item data, and selects entries by that id
 * instead of by text.
 */
#include "ui/listecombo.h"
#include <QComboBox>

namespace modGeneral {

void incarcaComboCoteTVA(QComboBox* combo) {
    const QList<CotaTVA> cote = coteTVA();
    combo->clear();
    for (const CotaTVA& c : cote) combo->addItem(c.text, c.id);
}

void selecteazaDupaId(QComboBox* combo, int id) {
    if (!combo) return;
    int gasit = -1;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemData(i).toInt() == id) gasit = i;
    // Without a match the current selection stays.
    if (gasit >= 0) combo->setCurrentIndex(gasit);
}

void adaugaExplicatieTVA(QString& text, bool pentruCatalog, QComboBox* listaEditor, QComboBox* listaCatalog) {
    const std::optional<int> nou = adaugaExplicatieNoua(text);
    // No id came back, so neither list changes.
    if (!nou) return;
    if (listaEditor) listaEditor->addItem(text, *nou);
    if (pentruCatalog) {
        if (listaCatalog) listaCatalog->addItem(text, *nou);
        // selecteazaDupaId accepts a null list, so no test is needed here.
        selecteazaDupaId(listaCatalog, *nou);
    } else {
        selecteazaDupaId(listaEditor, *nou);
    }
}

}  // namespace modGeneral

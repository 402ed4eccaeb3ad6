#pragma once
#include <QString>

class QComboBox;

// Small shared lookups: the blank delegate, the change restrictions, VAT rates and exemption texts.
// They run in whatever transaction the caller has open and let errors rise.
namespace modGeneral {
int getIdDelegatGol();          // -1 when there is none
void creeazaDelegatGlobal();    // when the blank delegate is missing
void incarcaRestrictii();       // sets globale::permiteModificare / permiteStergere
void incarcaComboCoteTVA(QComboBox* combo);
bool existaCotaTVA(int cota);
// Stores a typed exemption text when new, then offers and selects it: in the catalogue's list when
// `pentruCatalog`, else in the editor's; it is added to the editor's list in either case.
void adaugaExplicatieTVA(QString& text, bool pentruCatalog, QComboBox* listaEditor, QComboBox* listaCatalog);
void initializeazaGeneratorExplicatii();
// Selects the entry whose item data is `id` (the last match wins); no change when none matches.
void selecteazaDupaId(QComboBox* combo, int id);
}

#pragma once
#include <functional>

class QComboBox;

// The search of a product box when Enter is pressed: one product is selected (by its name, also when
// its code was typed) and the focus moves on, several fill the list and drop it, none turn the box pink.
namespace modProduse {

// tasta: the key pressed (only Enter, 13, searches). dupaCod: search the codes first; an empty text lists
// the whole catalogue and clears it. silent: select without moving the focus or dropping the list.
void cautaProdusCombo(QComboBox* combo, int tasta, bool silent, bool& dupaCod);
// Enter in `combo` runs the search, codes first.
void ataseazaCautareProdus(QComboBox* combo);
// The editor's product box (the Editor socket's comboProdus): emptied and refilled silently with the
// whole catalogue; a large one with its first page, and the rest at the box's first use (focus, a key,
// a click).
void cautaProdusComboMain();
// The editor's product box back to the whole catalogue after a line: the list it holds is shown again and
// nothing is read, unless it no longer holds the whole catalogue (then as cautaProdusComboMain).
void reafiseazaProdusComboMain();

}  // namespace modProduse

#pragma once
#include <QColor>
#include <functional>

class QComboBox;

// The client boxes of the windows: the search on Enter and the county list.
namespace cautareClient {

// The search of a client box, on Enter (key code 13) only: the box's trimmed text is searched and the
// box's list replaced by the hits (item data = client id). None: the text stays, caret at its end, a
// non-empty text paints the box light pink. One: it is selected as a user's pick is (currentIndexChanged
// and activated), then, unless silent, a Tab key moves on. Several: listed, nothing selected and,
// unless silent and only while the main window is visible, the list drops with its first entry
// highlighted. Database failures of the search are reported by the search itself.
void cautaClientCombo(QComboBox* combo, int idFurnizor, int tasta, bool silent);
// The box's background of a search that found nothing (&HD5D5FE).
QColor culoareNegasit();
// Enter in the box runs cautaClientCombo (not silent) with the firm that idFurnizor() gives at that
// moment (a negative id: no search). The box's Enter is then no longer the keyboard habit of moving on.
// Attaching twice is harmless.
void ataseazaCautareClient(QComboBox* combo, std::function<int()> idFurnizor);
// The main window's client box refilled for the firm as after Enter on its emptied text, silently; from
// then on Enter in that box searches (for the working firm, or shows that none is selected).
void cautaClientComboMain(int idFurnizor);

// Fills a county list with the 43 places in order. With cuJudetImplicit the entry equal to the setting
// JudetImplicit (exactly, case included) is selected; with none equal, or without it, nothing is.
void incarcaComboJudete(QComboBox* cmbJudet, bool cuJudetImplicit);
// Selects the entry whose text equals judet exactly; with none equal nothing is selected.
void selecteazaJudet(QComboBox* cmbJudet, const QString& judet);

}  // namespace cautareClient

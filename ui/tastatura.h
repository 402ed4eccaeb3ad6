#pragma once
#include <QObject>
#include <QSize>
#include <QString>

class QComboBox;
class QWidget;

// The keyboard habits of every window (Enter moves on, entering a field selects its text), the hourglass,
// small screens and the active window.
namespace modGeneral {

// Key codes the windows send (the classic virtual-key numbers).
namespace tasta {
constexpr int Tab = 9;
constexpr int Enter = 13;
constexpr int Jos = 40;
constexpr int F4 = 115;
}  // namespace tasta

// Sends one key press (or only a release) to the widget that has the keyboard focus.
void trimiteTasta(int codTasta, bool apasata);

// Selects the whole text of a line edit, editable combo box, spin box or text edit.
void selecteazaTot(QWidget* control);

// The keyboard habits of the program's windows, for every line edit, combo box, spin box, check box
// and option button inside a window: Enter moves the focus on as Tab does, entering a text field
// selects its whole text. A combo box marked with deschideListaLaEnter drops its list on Enter
// instead. Widgets marked with proprietateEnterPropriu (the date box) handle Enter themselves.
class ObiceiuriTastatura : public QObject {
    Q_OBJECT
public:
    explicit ObiceiuriTastatura(QObject* parinte = nullptr) : QObject(parinte) {}
    bool eventFilter(QObject* obiect, QEvent* eveniment) override;
};
inline const char* const proprietateEnterPropriu = "tarveloEnterPropriu";
inline const char* const proprietateListaLaEnter = "tarveloListaLaEnter";
// Installs the habits on every such control inside `fereastra` (call after its controls exist;
// call again for controls added later: a control is never filtered twice).
void aplicaObiceiuriTastatura(QWidget* fereastra);
void deschideListaLaEnter(QComboBox* combo, bool da = true);
// F4 on a combo box: its list drops down.
void deschideLista(QComboBox* combo);

// Enter (or the keypad's Enter) on a focused push or tool button presses it, in every window: the
// program's application object asks this of each key press before delivering it. True when the
// event was such a press and is consumed.
bool apasaButonLaEnter(QObject* destinatar, QEvent* eveniment);

// A screen narrower than 1024 and lower than 768 pixels (both).
bool esteEcranMic(const QSize& ecran);
// On a small screen (the window's own, or `ecran` when given) the window moves to the top-left corner,
// or only to the top edge.
void aliniazaEcranMic(QWidget* fereastra, QSize ecran = {});
void aliniazaSusEcranMic(QWidget* fereastra, QSize ecran = {});

// The title of the program's active window ("" when none of its windows is active).
QString getTitluFereastraActiva();

}  // namespace modGeneral

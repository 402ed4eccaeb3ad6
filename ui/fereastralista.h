#pragma once
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QString>

class QComboBox;
class QScrollArea;
class QToolButton;

namespace modGeneral {

// Layout sizes are written in twips (1/1440 inch), 15 to a pixel.
int twipsInPixeli(double twips);

// Fit of a window to a small screen, on outer (frame) sizes in pixels: a window wider than a screen
// narrower than 1024 takes the screen's width less one pixel; on a screen lower than 768 the window
// takes the height the taskbar leaves (whatever its own height). On a screen below 1024 x 768 the
// window moves to the top-left corner (after a width change) or to the top edge (after a height
// change). -1: that size stays.
struct PotrivireEcran {
    int latime = -1;
    int inaltime = -1;
    bool mutaStangaSus = false;
    bool mutaSus = false;
};
PotrivireEcran calculeazaPotrivire(const QSize& cadru, const QSize& ecran, const QSize& disponibil);

// A window's scrolling: the scroll area holds pctBackground at its own (design) size and shows bars
// when the window is smaller; a wheel notch moves the content 3 lines of 8 pixels.
void creeazaDerulareForma(QScrollArea* bare, QWidget* pctBackground);

// The resize step of a scrollable window: fits it to its screen (see above), leaving a maximised
// window normal first and a minimised one alone. `gata` is the window's own guard: a resize caused
// by this call finds it false and does nothing.
void potrivesteFormaEcran(QWidget* forma, bool& gata);

// Height of the taskbar at the top or bottom edge, in twips (0 for one at a side edge).
int getInaltimeBaraTaskuri();

// Lays out controls along one axis in groups of peGrup (a label and its field): controale[0..start-1]
// are hidden, the rest placed from `spatiu` twips (centred in `disponibil` when spatiu is 0), each
// group 50 twips after the previous control, a hidden previous control giving up its place; the tab
// order follows the list. orientare "O" lays them out horizontally, any other text vertically.
// "Eroare!" is shown when they do not fit, and they are laid out anyway.
void aranjeazaControale(double disponibil, const QString& orientare, int start, int peGrup, int spatiu,
                        const QList<QWidget*>& controale);

// Trims text (the caller's variable gets the trimmed text) and selects the last item equal to it,
// letter case counting; with none equal the selection stays.
void selecteazaTextCombo(QString& text, QComboBox* combo);

}  // namespace modGeneral

// A list window: its controls sit on pctBackground, which keeps the design size and scrolls inside
// m_cScroll when the window is smaller (a small screen); a resize fits the window to its screen.
// In network mode (the session's work mode Retea) the refresh button picBtn/cmdRefresh shows in the window's
// top-right corner while the window is active; a click runs cmdRefresh_Click.
class FereastraLista : public QDialog {
    Q_OBJECT
public:
    // marimeDesign: the design size of the content in pixels, also the window's first size.
    explicit FereastraLista(const QSize& marimeDesign, QWidget* parent = nullptr);
    ~FereastraLista() override;

    QScrollArea* m_cScroll = nullptr;
    QWidget* pctBackground = nullptr;
    QWidget* picBtn = nullptr;
    QToolButton* cmdRefresh = nullptr;

    // Reloads the window's lists and repeats its activation step.
    virtual void cmdRefresh_Click() {}

    static bool modRetea();
    static QPixmap imagineRefresh();  // two blue circling arrows, 17 x 17

protected:
    // The window's own activation and deactivation steps, after the refresh button's.
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}

    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    bool gataRedimensionare = true;

private:
    void aseazaButonRefresh();
    void cuprindeContinutul();
};

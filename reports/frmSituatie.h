#pragma once
#include <QDialog>
#include <QHash>
#include <QList>
#include <functional>
#include <optional>
#include "reports/modSituatiiDialog.h"
#include "ui/rapoarte.h"
#include "ui/txtdata.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The frame every report dialog shares: a fixed modal window over its owner with one button
// "&Genereaza Situatie" and no cancel button, masked date boxes, the working-firm guard, the period
// check and the hand-over of one typed request to the report viewer.
class frmSituatie : public QDialog {
    Q_OBJECT
public:
    // How a date box behaves: the full handling (Enter completes the date and moves on, leaving the box
    // checks it), or Enter only moving on, with no check on leave.
    enum class FelData { Completa, Simpla };

    QPushButton* cmdGenereaza = nullptr;

    // The typed request handed to the report viewer (rapoarte::arata).
    static void trimite(const rapoarte::Cerere& c);

protected:
    frmSituatie(QWidget* parinte, const QString& titlu, const char* numeObiect);

    // A date box named `nume` under `parinte`, with its handling.
    CasetaData* casetaData(QWidget* parinte, const char* nume, FelData fel);
    // A label "Data initiala:" or "Data finala:" named as the box's label.
    QLabel* eticheta(QWidget* parinte, const QString& text);
    // An editable search box named `nume` under `parinte` that adds nothing typed to its list; `latime`
    // its least width (0: the layout's).
    static QComboBox* comboCautare(QWidget* parinte, const char* nume, int latime = 0);
    // A combo box whose Enter runs `cautare` (and nothing else: the focus stays unless it moves it).
    void laEnter(QComboBox* combo, std::function<void()> cautare);
    // Enter on a control that moves on as Tab does.
    void enterMutaMaiDeparte(QWidget* w);

    // The frame "Perioada situatiei ": option optData with the document dates (pair 1, enabled), option
    // optScadenta with the due dates (pair 2, disabled, labels greyed). A click on an option enables its
    // pair, disables the other and puts the focus on its start box; the texts stay.
    struct PerioadaDubla {
        QGroupBox* cadru = nullptr;
        QRadioButton* optData = nullptr;
        QRadioButton* optScadenta = nullptr;
        CasetaData *txtDataInitiala1 = nullptr, *txtDataFinala1 = nullptr;
        CasetaData *txtDataInitiala2 = nullptr, *txtDataFinala2 = nullptr;
    };
    PerioadaDubla perioadaDubla(QWidget* parinte, FelData fel);
    // A dialog's own members for the pair's controls (its tests reach them by these names) set from the pair.
    template <typename D>
    static void preiaPerioada(D& d, const PerioadaDubla& p) {
        d.optData = p.optData;
        d.optScadenta = p.optScadenta;
        d.txtDataInitiala1 = p.txtDataInitiala1;
        d.txtDataFinala1 = p.txtDataFinala1;
        d.txtDataInitiala2 = p.txtDataInitiala2;
        d.txtDataFinala2 = p.txtDataFinala2;
    }
    // The chosen pair of a PerioadaDubla, checked.
    static std::optional<rapoarte::Perioada> perioadaAleasa(const PerioadaDubla& p);
    // The item data of the entry picked from a list; nothing when none is (also a typed text that is
    // not the picked entry's).
    static std::optional<int> idSelectat(const QComboBox* combo);

    // The button, the keyboard habits and the fixed size, once the controls exist.
    void finalizeaza(QWidget* continut);

    // The working firm's id; nothing after the guard's message.
    static std::optional<int> firmaActiva();
    // Both dates of the pair, each refused with the date message and the focus back in its box.
    static std::optional<rapoarte::Perioada> perioada(CasetaData* inceput, CasetaData* sfarsit);
    // A generation step: its errors are logged and shown after `mesaj`, which names the step; the dialog stays open.
    void ruleaza(const char* procedura, const std::function<void()>& pas, const QString& mesaj);
    // "RON" selected (the last of that name), else nothing.
    static void incarcaMonezi(QComboBox* cmbMoneda);
    // Today and "31/12/" with the current year.
    static void perioadaImplicita(CasetaData* inceput, CasetaData* sfarsit);

    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QHash<QObject*, FelData> date_;
    QHash<QObject*, std::function<void()>> cautari_;
    QList<QObject*> mutari_;
};

#pragma once
#include <QDialog>
#include <QStringList>
#include "documents/planificare.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class CasetaData;

// "Planificare factura periodica": the days, months and period of the recurring template the editor is
// composing. It works on a copy of the editor's schedule; only "&Salveaza" hands it back (accepted).
class frmPlanificareFacturi : public QDialog {
    Q_OBJECT
public:
    frmPlanificareFacturi(const modFacturiPeriodice::Planificare& p, bool inModificare, QWidget* parinte = nullptr);
    void reject() override;  // Esc and the close box: asks when the schedule was changed
    const modFacturiPeriodice::Planificare& planificare() const { return m_planificare; }
    // The save command: false (the dialog stays open) when a date is refused.
    bool salveaza();

    QCheckBox* chkFiecareZi;
    QListWidget* lstZile;
    QCheckBox* chkFiecareLuna;
    QListWidget* lstLuni;
    QLabel* lblDataInitiala;
    CasetaData* txtDataInitiala;
    QLabel* lblDataFinala;
    CasetaData* txtDataFinala;
    QCheckBox* chkNelimitat;
    QPushButton* cmdSalveaza;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void incarcaZile();
    void incarcaLuni();
    QList<int> citesteLuni() const;
    QList<int> citesteZile() const;
    bool dataFinalaAcceptata();
    modFacturiPeriodice::Planificare m_planificare;
    QStringList m_valoriLaDeschidere;  // the form as shown: what a close compares
};

#pragma once
#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class CasetaData;

// "Suspendare emitere facturi periodice": the periods in which one recurring template issues nothing.
// Every new, changed or deleted period is written at once.
class frmSuspendareEmitere : public QDialog {
    Q_OBJECT
public:
    frmSuspendareEmitere(int idFactura, QWidget* parinte = nullptr);
    void reject() override;  // Esc and the close box: asks when the period being edited was changed
    void incarcaSuspendari();

    // the three commands and the double-click, as the buttons and the grid run them
    void cmdSalveaza_Click();
    void cmdAnuleaza_Click();
    void cmdSterge_Click();
    void deschideRand(int rand);

    QLabel* lblClient;
    QTableWidget* grdSuspendari;
    QPushButton* cmdSalveaza;
    QPushButton* cmdAnuleaza;
    QPushButton* cmdSterge;
    CasetaData* txtDataInit;
    CasetaData* txtDataFinala;
    QPlainTextEdit* txtExplicatie;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void seteazaEditare(bool editare);
    QString explicatie() const;
    int m_idFactura;
    int m_idModificat = 0;  // the suspension being modified, 0 for a new one
    bool m_editare = false;
    QStringList m_formular;  // the period's boxes as the window last filled or emptied them
};

#pragma once
#include <QList>
#include "payments/modGenerareChitanta.h"
#include "ui/fereastralista.h"

class CasetaData;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Generare chitanta": one cash receipt for one invoice, or several invoices of one client in one
// currency, of the working firm.
class frmGenerareChitanta : public FereastraLista {
    Q_OBJECT
public:
    explicit frmGenerareChitanta(QWidget* parinte = nullptr);

    void incarcaFacturi();
    void incarcaContinut();
    double getSuma(int rand1, int rand2) const;  // rows from 0; rand2 < 0: the row alone
    void cmdGenereaza_Click();
    void cmdRefresh_Click() override { incarcaFacturi(); }
    // The selected rows, from the smaller to the larger end of the selection.
    QList<int> randuriSelectate() const;

    QRadioButton *optTotiClientii, *optDoarClientul;
    QComboBox *cmbClient, *cmbPerioada, *cmbMoneda, *cmbSerie;
    CasetaData *txtDataInitiala, *txtDataFinala, *txtData;
    QCheckBox* chkDoar100;
    QGroupBox* fraDateGenerale;
    QLineEdit *txtNumar, *txtValoare;
    QLabel *lblMoneda, *lblValoare;
    QTableWidget *grdFacturi, *grdContinutFactura;
    QPushButton* cmdGenereaza;

private:
    void selectieSchimbata();
    void txtValoare_LostFocus();
    // a stored receipt: its printout, the message, the list and the next number
    void dupaGenerare(const modGenerareChitanta::Cerere& c, const modGenerareChitanta::Rezultat& r);
    bool eventFilter(QObject* o, QEvent* e) override;
    QList<modGenerareChitanta::RandFactura> m_facturi;
    QString m_cheieScriere;  // the receipt's key until it is stored (a repeat after a lost connection keeps it)
    bool m_incarcare = false;
};

#pragma once
#include <QList>
#include "documents/cheiescriere.h"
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

    // The invoices read again; false when they could not be read (told): none listed, the window says so.
    bool incarcaFacturi();
    void incarcaContinut();
    double getSuma(int rand1, int rand2) const;  // rows from 0; rand2 < 0: the row alone
    void cmdGenereaza_Click();
    // What the opening could not read (the database out of reach then) is read now, then the invoices.
    void cmdRefresh_Click() override;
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
    QLabel* lblNecitita;  // shown while the window's data or its invoices could not be read

private:
    // The receipt's next number, the currencies and series of the filters; false when they could not be read.
    bool incarcaDateChitanta();
    void arataNecitita();
    void selectieSchimbata();
    void alegeRandul(int r);  // the row alone chosen, its amount proposed
    void txtValoare_LostFocus();
    // a stored receipt: its printout, the message, the list and the next number
    void dupaGenerare(const modGenerareChitanta::Cerere& c, const modGenerareChitanta::Rezultat& r);
    bool eventFilter(QObject* o, QEvent* e) override;
    QList<modGenerareChitanta::RandFactura> m_facturi;
    // the key of the receipt being registered: a repeat of it after a lost answer stores it once, another receipt
    // is a write of its own
    scriere::Cheie m_cheie;
    bool m_incarcare = false;
    bool m_dateCitite = false, m_facturiCitite = false;
};

#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

// "Cote TVA": moves every catalogue product from one VAT rate to another.
class frmModificareCoteTVA : public QDialog {
    Q_OBJECT
public:
    explicit frmModificareCoteTVA(QWidget* parent = nullptr);
    void incarcaCoteTVA();
    void actualizeazaExplicatie();
    void cmdAplica_Click();

    QComboBox* cmbCotaSursa;
    QComboBox* cmbCotaDestinatie;
    QLabel* lblExplicatie;
    QPushButton* cmdAplica;
};

// "Modificare cota TVA facturi periodice": moves the recurring templates from one VAT rate to another.
class frmModificareCoteTVAFacturiPeriodice : public QDialog {
    Q_OBJECT
public:
    explicit frmModificareCoteTVAFacturiPeriodice(QWidget* parent = nullptr);
    void incarcaCoteTVA();
    void cmdAplica_Click();

    QComboBox* cmbCotaTVASursa;
    QComboBox* cmbCotaTVADestinatie;
    QPushButton* cmdAplica;
};

#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

// "Copiere / Stornare document": reverses an invoice in the series chosen and issues its corrected copy
// in the invoice's own series, for its client, in one transaction; then it closes.
class frmCopiereStornareSablon : public QDialog {
    Q_OBJECT
public:
    explicit frmCopiereStornareSablon(int idFactura, QWidget* parent = nullptr);

    void cmdCopiaza_Click();
    int idFactura() const { return idFactura_; }

    QLineEdit* txtSerieFOriginala;
    QComboBox* cmbSerieFStornata;
    QLineEdit* txtSerieFCopiata;
    QPushButton* cmdCopiaza;

private:
    int idFactura_;
    QString serieFactura_;
    int idFurnizorFactura_ = -1;
};

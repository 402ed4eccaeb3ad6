#pragma once
#include <QDialog>
#include "documents/cheiescriere.h"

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
    // The keys of its writes, kept by the list for a repeat after a lost connection (without: the window's own).
    void folosesteChei(scriere::Chei& chei) { chei_ = &chei; }

    QLineEdit* txtSerieFOriginala;
    QComboBox* cmbSerieFStornata;
    QLineEdit* txtSerieFCopiata;
    QPushButton* cmdCopiaza;

private:
    int idFactura_;
    QString serieFactura_;
    int idFurnizorFactura_ = -1;
    scriere::Chei cheiProprii_;
    scriere::Chei* chei_ = &cheiProprii_;
};

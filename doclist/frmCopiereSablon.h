#pragma once
#include <QDialog>
#include "documents/cheiescriere.h"

class QComboBox;
class QListWidget;
class QPushButton;

// "Copiere document": copies one stored document to every checked client, in the series chosen, one
// transaction per client. The source's own client is checked and its own series chosen when it opens.
class frmCopiereSablon : public QDialog {
    Q_OBJECT
public:
    explicit frmCopiereSablon(int idFactura, QWidget* parent = nullptr);

    // The window's fill steps, in the order it opens with.
    void incarcaClienti();
    void selecteazaClientFactura();
    void incarcaSerii();
    void cmdCopiaza_Click();

    int idFactura() const { return idFactura_; }
    int copiate() const { return copiate_; }  // the copies committed by the last run
    // The keys of its copies, kept by the list for a repeat after a lost connection (without: the window's own).
    void folosesteChei(scriere::Chei& chei) { chei_ = &chei; }

    QComboBox* cmbSerie;
    QListWidget* lstClienti;
    QPushButton* cmdCopiaza;

private:
    int idFactura_;
    int idFurnizor_ = -1;
    int copiate_ = 0;
    scriere::Chei cheiProprii_;
    scriere::Chei* chei_ = &cheiProprii_;
};

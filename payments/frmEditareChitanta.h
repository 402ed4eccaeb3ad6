#pragma once
#include <QDialog>
#include <QStringList>
#include "documents/cheiescriere.h"

class CasetaData;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Editare Chitanta": a receipt typed freely, numbered in the working firm's receipt series, stored
// alone (no document, no payment) and previewed at once.
class frmEditareChitanta : public QDialog {
    Q_OBJECT
public:
    explicit frmEditareChitanta(QWidget* parinte = nullptr);
    void reject() override;  // Esc and the close box: asks when the form was changed

    // A copy of the main window's client list (what it lists now), no client selected.
    void incarcaClienti();
    // The first entry of that client, or the last entry when none; an empty list stays alone.
    void selecteazaClient(int idClient);
    void golireDate();
    void cmdInregistreaza_Click();
    void cmdAdaugaClient_Click();
    void cmdModificaClient_Click();
    int idClientAles() const;  // -1: the box's text is no entry of the list

    QLineEdit *txtSerie, *txtNumar, *txtDela, *txtAdresa, *txtSuma, *txtSumaInLitere, *txtReprezentand;
    CasetaData* txtData;
    QComboBox *cmbClient, *cmbMoneda;
    QPushButton *cmdAdaugaClient, *cmdModificaClient, *cmdInregistreaza;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void clientSchimbat();
    void txtSuma_KeyUp();
    void txtSuma_LostFocus();
    void cmbMoneda_Click();
    // the currency box from the table, its first row chosen or (after a refusal of the currency) none
    void incarcaMonezi(bool primaAleasa);
    bool eventFilter(QObject* o, QEvent* e) override;
    // a stored receipt: its preview and an empty form with the next number
    void dupaInregistrare(int idChitanta, int idFurnizor);
    // the next receipt: an empty form under the series' next number
    void golesteFormularul();
    QStringList m_valoriLaDeschidere;  // the form as shown or as a registration emptied it
    // the key of the receipt being registered: a repeat of it after a lost answer stores it once, another receipt
    // is a write of its own
    scriere::Cheie m_cheie;
};

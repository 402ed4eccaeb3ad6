/*
 * Declares the receipt list window, whose handlers and widgets are public so that other code can
 * drive them directly.
 */
#pragma once
#include <QList>
#include "payments/modChitante.h"
#include "ui/fereastralista.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QTableWidget;

// "Lista Chitante": the working firm's receipts, newest first; view, print, delete.
class frmChitante : public FereastraLista {
    Q_OBJECT
public:
    explicit frmChitante(QWidget* parinte = nullptr);

    void incarcaChitante();
    void cmdVizualizare_Click();
    void cmdTipareste_Click();
    void cmdSterge_Click();
    void cmdRefresh_Click() override { incarcaChitante(); }

    QComboBox *cmbMoneda, *cmbSerie;
    QCheckBox* chkDoar100;
    QTableWidget* grdChitante;
    QPushButton *cmdVizualizare, *cmdTipareste, *cmdSterge;

protected:
    void Form_Activate() override;

private:
    const modChitante::RandChitanta* randCurent() const;
    // The rows behind the grid, in load order; randCurent returns pointers into this list.
    QList<modChitante::RandChitanta> m_chitante;
    // True only while the constructor prepares the form; it holds back loading.
    bool m_incarcare = false;
};

#pragma once
#include "partners/modClienti.h"
#include "ui/fereastralista.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// A client's cells in the client grids: name, fiscal code, register number, address, id.
QStringList celuleClient(const modClienti::RandListaClienti& c);

// "Lista Clienti": the clients of the working firm or of every firm, of one person kind, narrowed by a
// fragment of the name; add, modify, delete, export to a workbook and import.
class frmClienti : public FereastraLista {
    Q_OBJECT
public:
    explicit frmClienti(QWidget* parent = nullptr);
    ~frmClienti() override;

    void incarcaClienti();
    modClienti::FiltruClienti filtru() const;
    // The client of the current row, -1 when no data row is current.
    int idClientCurent() const;

    void cmdCauta_Click();
    void cmdTotiClientii_Click();
    void cmdAdauga_Click();
    void cmdModifica_Click();
    void cmdSterge_Click();
    void cmdExporta_Click();
    void cmdImportaExcel_Click();
    void cmdRefresh_Click() override;

    QGroupBox* fraClientiAfisati;
    QComboBox* cmbTipClienti1;
    QGroupBox* fraPersoane;
    QComboBox* cmbTipClienti2;
    QGroupBox* fraCauta;
    QLineEdit* txtCautaClient;
    QPushButton* cmdCauta;
    QPushButton* cmdTotiClientii;
    QGroupBox* fraExcel;
    QPushButton* cmdExporta;
    QPushButton* cmdImportaExcel;
    QLabel* lblClienti;
    QTableWidget* grdClienti;
    QPushButton* cmdAdauga;
    QPushButton* cmdModifica;
    QPushButton* cmdSterge;

protected:
    void Form_Activate() override;

private:
    void selecteazaRand(int rand);
    QString numeCurent() const;
    bool m_seIncarca = false;
};

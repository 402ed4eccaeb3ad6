#pragma once
#include <QDialog>
#include "catalogue/modImportProduse.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Import nomenclator din fisier Excel/CSV": the window gathers the choices; modImportProduse runs the
// import. It stays open after a run, so several files can be imported one after the other.
class frmExcelImportNomenclator : public QDialog {
    Q_OBJECT
public:
    explicit frmExcelImportNomenclator(QWidget* parent = nullptr);

    void initCmbColoane();
    // the currency box from the table, its first entry chosen or (after a refusal of the currency) none
    void incarcaComboMonezi(bool primaAleasa);
    void incarcaCoteTVA();
    void incarcaOptiuni();
    bool salveazaOptiuni();
    void cmdBrowse_Click();
    void cmdStart_Click();
    const modImportProduse::RezultatImport& ultimulRezultat() const { return m_rezultat; }

    QRadioButton* optExcel;
    QRadioButton* optCSV;
    QLineEdit* txtCale;
    QPushButton* cmdBrowse;
    QLabel* lblSeparator;
    QLineEdit* txtSeparatorColoane;
    QComboBox* cmbDenumire;
    QComboBox* cmbCotaTVAColoana;
    QComboBox* cmbUM;
    QComboBox* cmbPret;
    QComboBox* cmbCod;
    QComboBox* cmbTip;
    QComboBox* cmbMoneda;
    QLabel* lblCotaTVA;
    QComboBox* cmbCotaTVA;
    QLabel* lblUM;
    QLineEdit* txtUM;
    QCheckBox* chkSterge;
    QLineEdit* txtRand;
    QLineEdit* txtSfarsitDate;
    QPushButton* cmdStart;

signals:
    // A run was committed: the catalogue reloads its lists.
    void importat();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void seteazaTipFisier();
    void regulaUM();
    void regulaCotaTVA();
    QComboBox* lista(modImportProduse::Camp c) const;
    modImportProduse::Optiuni optiuni() const;

    modImportProduse::RezultatImport m_rezultat;
};

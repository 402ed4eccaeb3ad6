#pragma once
#include <QDialog>
#include <array>
#include "partners/modImportClienti.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;

// "Import clienti din fisier Excel / CSV": the working firm's clients imported from a workbook or a
// delimited text. The window gathers the choices; modImportClienti runs the import. It stays open after
// a run; the client list reloads itself when it closes.
class frmExcelImportClienti : public QDialog {
    Q_OBJECT
public:
    explicit frmExcelImportClienti(QWidget* parent = nullptr);

    // Fills the 17 lists and chooses their defaults.
    void initCmbColoane();
    // Applies the stored choices.
    void incarcaOptiuni();
    // Stores the choices; false when the store failed.
    bool salveazaOptiuni();
    // The chosen column letter of a field (by its key, "Denumire"), or the text of its fixed choice;
    // "" for a key that names no field.
    QString getColoana(const QString& cheie) const;
    QComboBox* lista(modImportClienti::Camp c) const { return m_liste[modImportClienti::index(c)]; }

    void cmdBrowse_Click();
    void cmdStart_Click();
    // What the last run ended with.
    const modImportClienti::RezultatImport& ultimulRezultat() const { return m_rezultat; }

    QScrollArea* m_cScroll;
    QWidget* pctBackground;
    QGroupBox* fraTipFisier;
    QRadioButton* optExcel;
    QRadioButton* optCSV;
    QLabel* lblSeparatorColoane;
    QLineEdit* txtSeparatorColoane;
    QGroupBox* fraCale;
    QLineEdit* txtCale;
    QPushButton* cmdBrowse;
    QGroupBox* fraColoane;
    QComboBox* cmbDenumire;
    QComboBox* cmbCIF;
    QComboBox* cmbNrRegCom;
    QComboBox* cmbTara;
    QComboBox* cmbSediu;
    QComboBox* cmbPunctLucru;
    QComboBox* cmbJudet;
    QComboBox* cmbBanca;
    QComboBox* cmbCont;
    QComboBox* cmbPersContact;
    QComboBox* cmbTelefon;
    QComboBox* cmbFax;
    QComboBox* cmbAlteDate;
    QComboBox* cmbAdresaCorespondenta;
    QComboBox* cmbEmail;
    QComboBox* cmbTipPersoana;
    QComboBox* cmbPlatitorTVA;
    QGroupBox* fraOptiuni;
    QCheckBox* chkSterge;
    QLabel* lblRandInceput;
    QLineEdit* txtRandInceput;
    QLabel* lblRandSfarsit;
    QLineEdit* txtRandSfarsit;
    QPushButton* cmdStart;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void seteazaTipFisier();
    modImportClienti::Optiuni optiuni() const;

    std::array<QComboBox*, modImportClienti::numarCampuri> m_liste{};
    modImportClienti::RezultatImport m_rezultat;
    bool m_gataRedimensionare = true;
};

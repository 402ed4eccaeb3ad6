#pragma once
#include <QDialog>
#include <optional>
#include <utility>
#include "reports/modTiparireActe.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class CasetaData;

// "Tiparire acte furnizor": prints, or saves as PDF files, every chosen document of one firm in a
// period, one after the other, without the report viewer. Opened over the firm list for the firm of
// its current row.
class frmTiparireActe : public QDialog {
    Q_OBJECT
public:
    explicit frmTiparireActe(int idFurnizor, QWidget* parinte = nullptr);

    int idFurnizor = 0;

    void incarcaLuni();
    void activeazaPerioada();
    void cmdTiparire_Click();
    void cmdExportMentor_Click();
    // The period of the chosen option; nothing (after saying why) when it cannot be read.
    std::optional<std::pair<QDate, QDate>> perioada();
    // What the last run did.
    modTiparireActe::Rezultat ultimaRulare;

    QCheckBox* chkFacturi;
    QCheckBox* chkProforme;
    QCheckBox* chkAvize;
    QCheckBox* chkChitante;
    QRadioButton* optPeriodic;
    QRadioButton* optLunar;
    QLabel* lblDataInitiala;
    QLabel* lblDataFinala;
    CasetaData* txtDataInitiala;
    CasetaData* txtDataFinala;
    QComboBox* cmbLuna;
    QLineEdit* txtAn;
    QCheckBox* chkPDF;
    QPushButton* cmdTiparire;
    QPushButton* cmdExportMentor;

protected:
    void showEvent(QShowEvent* e) override;
};

#pragma once
#include <QDialog>
#include <QStringList>
#include <array>
#include "options/modOptiuni.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

// "Optiuni": the installation's settings on seventeen pages chosen from the tree on the left. Each
// showing fills every control from the stored settings; "&Salveaza" writes them all back at once,
// "&Anuleaza modificari" and Esc close without writing.
class frmOptiuni : public QDialog {
    Q_OBJECT
public:
    explicit frmOptiuni(QWidget* parinte = nullptr);

    // The filling of every control, run each time the dialog is shown.
    void Form_Activate();
    // What the controls hold, and the reverse.
    modOptiuni::Valori valori() const;
    void arata(const modOptiuni::Valori& v);
    void arataPagina(int index);

    void cmdSalveaza_Click();
    void cmdAnuleaza_Click();
    // "&Anuleaza modificari", Esc and the close button: nothing written, a changed printer undone.
    void reject() override;
    void cmdSchimbaImprimanta_Click();
    void cmdSalveazaAcum_Click();
    void cmdBrowse_Click();
    void cmdDestinatieSalvari_Click();
    void cmdSetariServer_Click();
    void cmbTipCasaMarcat_LostFocus();

    // The rules that keep dependent controls consistent.
    void incarcaProgrameCasa();
    void incarcaVersiuniProgram();
    void activeazaSetariServer(bool activ);
    void regulaModLucru();
    void regulaTextPreferential();
    void regulaSalvari();
    void regulaPret();
    void regulaPlatitorTVA();

    QTreeWidget* TreeView1;
    QStackedWidget* pagini;
    std::array<QGroupBox*, 17> fraOptiuni{};
    QPushButton* cmdSalveaza;
    QPushButton* cmdAnuleaza;

    // 0
    QComboBox* cmbZecimale;
    QCheckBox* chkActualizareAutomataCurs;
    // 1
    QLabel* lblImprimanta;
    QPushButton* cmdSchimbaImprimanta;
    QLineEdit *txtSus, *txtStanga, *txtDreapta, *txtJos;
    // 2
    QCheckBox *chkExplicatiiProdus, *chkPreturiRON, *chkTextPreferential;
    QLineEdit* txtPreferential;
    // 3
    QLineEdit* txtScadentaImplicita;
    QRadioButton *optCuSpatii, *optFaraSpatii, *optContinuareNumerotare, *optResetareNumerotare;
    QCheckBox* chkTiparireDupaInregistrare;
    // 4, 5, 6
    QRadioButton *optValoareAviz, *optFaraValoareAviz;
    QRadioButton *optClientiSeparati, *optClientiGlobali;
    QComboBox* cmbJudet;
    QRadioButton *optNomenclatorActiv, *optNomenclatorInactiv;
    // 7
    QGroupBox* frmModTVA;
    QLabel* lblOptiuneBlocata2;
    QRadioButton *optTVAperFactura, *optTVAperProdus;
    QGroupBox* frmModDiscount;
    QRadioButton *optDiscountPerFactura, *optDiscountPerProdus;
    // 8
    QLabel* lblOptiuneBlocata;
    QRadioButton *optFaraTva, *optCuTva;
    QCheckBox* chkForteazaRotunjirePret;
    // 9
    QRadioButton *optActivareSalvari, *optDezactivareSalvari;
    QLabel *lblFrecventa, *lblDestinatie, *lblDestinatieSalvari;
    QComboBox* cmbFrecventaSalvare;
    QPushButton *cmdDestinatieSalvari, *cmdSalveazaAcum;
    // 10
    QRadioButton *optFactura, *optFacturaChitanta, *optFacturaFactura;
    QComboBox *cmbLimba, *cmbModel;
    QCheckBox *chkTiparireLogo, *chkTiparireOra, *chkTiparireCodProdus, *chkChitantaChitanta;
    // 11
    QComboBox* cmbTipCasaMarcat;
    QLineEdit *txtCaleBon, *txtMesaj;
    QPushButton* cmdBrowse;
    QCheckBox* chkSeparatorZecimale;
    QLabel *lblProgramCasa, *lblVersiuneProgram;
    QComboBox *cmbProgramCasa, *cmbVersiuneProgram;
    // 12, 13
    QCheckBox *chkExportWinMentor, *chkMajuscule;
    QList<QLineEdit*> txtDateExport;  // one per tabelsetari::campuriExport, named after its setting
    // the box of one export setting (nullptr for a setting the page does not show)
    QLineEdit* casetaExport(const tabelsetari::Setare& s) const;
    QCheckBox* chkPenalizari;
    QLineEdit* txtPenalizari;
    // 14
    QLineEdit *txtServer, *txtPortMail, *txtUsername, *txtParola, *txtDestinatieCopie;
    QCheckBox *chkSSL, *chkCopie, *chkServerAutentificare;
    QLabel* lblDestinatieCopie;
    // 15
    QLabel* lblLocalDoarAcum;  // shown while this run works on the local database in place of the stored server
    QComboBox* cmbModLucru;
    QGroupBox* FrameRetea;
    QLabel *lblIP, *lblPort, *lblCale;
    QLineEdit *txtIP, *txtPort, *txtCale;
    QPushButton* cmdSetariServer;
    // 16
    QCheckBox* chkDescarcareExplicitaStoc;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void construiestePagini();
    bool umplere_ = false;  // the rules run while the dialog is being filled
    // the catalogue's INACTIV is the stored setting's or the operator's choice in this showing: the save warns then
    bool nomenclatorInactivAles_ = false;
    bool platitorTva_ = true;  // the working firm pays VAT
    bool imprimantaSchimbata_ = false;
    bool textPreferentialStocat_ = false;
    QStringList valoriLaDeschidere_;  // the options as shown: what a close compares
};

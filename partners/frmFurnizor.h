#pragma once
#include <QByteArray>
#include <QDialog>
#include <QStringList>
#include <functional>
#include "partners/modFurnizori.h"

class BlocareEditare;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// "Furnizor": adds an issuing firm or modifies one. Add mode is the window as opened; modify mode
// follows a successful incarcaFurnizor. The save writes everything in one transaction and closes.
class frmFurnizor : public QDialog {
    Q_OBJECT
public:
    enum class Mod { Adaugare, Modificare };

    explicit frmFurnizor(QWidget* parent = nullptr);
    ~frmFurnizor() override;

    // Modify mode on the firm: asks when another user holds its lock, takes the lock, fills the
    // boxes. False (the caller discards the window) when refused or when the load failed.
    bool incarcaFurnizor(int id);
    // The series proposal from the name.
    void completeazaSerii();
    void reincarcaSerii();

    void cmdOk_Click();
    void cmdNet_Click();
    void cmdSerii_Click();
    void cmdAlegeImagine_Click(modFurnizori::Imagine tip);
    void cmdStergeImagine_Click(modFurnizori::Imagine tip);
    void cmdVizualizareImagine_Click(modFurnizori::Imagine tip);
    // Leaving the capital box: the number rewritten with a decimal point; false (focus back, message
    // shown) for a text that is no number.
    bool txtCapitalSocial_LostFocus();

    Mod mod() const { return m_mod; }
    bool modAdaugare() const { return m_mod == Mod::Adaugare; }
    // The firm's data as the boxes hold them.
    modFurnizori::DateFurnizor dateFormular() const;

    int idFurnizorEditat = -1;  // the modified firm; -1 while adding
    // Making an added firm the working one goes through the firm chooser's guard (true to go on) and
    // its switch, given by whoever opens the window (stareEditor::ataseaza); unset, it is not offered.
    std::function<bool()> poateSchimbaFurnizorul;
    std::function<void(int idFurnizor)> faFurnizorDeLucru;
    // The stored pictures of the loaded firm, kept in memory for the preview.
    QByteArray imagineAntet, imagineFundal;

    QLabel* Label13;
    QLineEdit* txtCif;
    QLabel* chkPic;
    QPushButton* cmdNet;
    QLineEdit* txtDenumire;
    QLineEdit* txtNrRegCom;
    QLineEdit* txtCapitalSocial;
    QLineEdit* txtSediu;
    QLineEdit* txtPunctLucru;
    QPlainTextEdit* txtAdresaCorespondenta;
    QLineEdit* txtBanca;
    QLineEdit* txtCont;
    QLineEdit* txtTelefon;
    QLineEdit* txtEmail;
    QLineEdit* txtFax;
    QLineEdit* txtPaginaWeb;
    QPlainTextEdit* txtAlteDate;
    QRadioButton* optPlatitor;
    QRadioButton* optNeplatitor;
    QCheckBox* chkTVALaIncasare;
    QLineEdit* txtIntocmitNume;
    QLineEdit* txtIntocmitCNP;
    QLineEdit* txtSerieFacturi;
    QLineEdit* txtSerieProforme;
    QLineEdit* txtSerieAvize;
    QLineEdit* txtSerieChitante;
    QPushButton* cmdSerii;
    QLineEdit* txtImagineAntet;
    QPushButton* cmdAlegeImagineAntet;
    QPushButton* cmdVizualizareImagineAntet;
    QPushButton* cmdStergeImagineAntet;
    QLineEdit* txtImagineFundal;
    QPushButton* cmdAlegeImagineFundal;
    QPushButton* cmdVizualizareImagineFundal;
    QPushButton* cmdStergeImagineFundal;
    // Pending picture choices: "" keeps the stored picture, "x" removes it, else the chosen file.
    QLabel* lblImagineAntet;
    QLabel* lblImagineFundal;
    QPushButton* cmdOk;
    QPushButton* cmdAnuleaza;

    // Esc, the close button and "Anuleaza": a form with changes asks before it closes.
    void reject() override;

protected:
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    QGroupBox* construiesteDateFirma();
    QGroupBox* construiesteIntocmit();
    QGroupBox* construiesteSerii();
    QGroupBox* construiestePersonalizare();
    void seteazaSemn(bool gasit);
    // The main window after a save: the working firm refreshed, or the new firm made the working one.
    void actualizeazaMain(bool adaugare);

    // Whose series the series window edits: the stored firm, or the pending series of the one being added.
    modSerii::Firma firmaSerii();

    Mod m_mod = Mod::Adaugare;
    modSerii::SeriiNesalvate m_seriiNesalvate;  // the series of the firm being added, until its save
    QStringList m_valoriLaDeschidere;           // the form as shown: what a close compares
    BlocareEditare* m_blocare = nullptr;
};

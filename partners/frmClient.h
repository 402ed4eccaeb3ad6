#pragma once
#include <QDialog>
#include <QStringList>

class BlocareEditare;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// "Client": adds one client or, after incarcaClient, modifies one. A modified client is locked
// (kind 3) until the window closes.
class frmClient : public QDialog {
    Q_OBJECT
public:
    enum class Mod { Adaugare, Modificare };

    explicit frmClient(QWidget* parent = nullptr);
    ~frmClient() override;

    // Modify mode on that client: warns (and may stop) when another edit holds its lock, takes the lock,
    // fills the boxes. False when the operator declined or the client no longer exists.
    bool incarcaClient(int id);
    void selecteazaJudet(const QString& judet);
    Mod mod() const { return m_mod; }
    bool modAdaugare() const { return m_mod == Mod::Adaugare; }

    void cmbTipClient_Click();
    void cmdNet_Click();
    void cmdPreiaSediu_Click();
    void cmdOK_Click();

    // Which mark chkPic shows: 0 none, 1 found, 2 not found.
    int marcajGasit() const { return m_marcaj; }

    int idClientEditat = -1;  // the modified client; -1 while adding

    QLabel* Label13;
    QComboBox* cmbTipClient;
    QLabel* lblCIF;
    QLineEdit* txtCIF;
    QLabel* chkPic;
    QPushButton* cmdNet;
    QLabel* lblDenumire;
    QLineEdit* txtDenumire;
    QLabel* lblNrRegCom;
    QLineEdit* txtNrRegCom;
    QLabel* lblSediu;
    QLineEdit* txtSediu;
    QComboBox* cmbJudet;
    QLineEdit* txtTara;
    QLabel* lblPunctLucru;
    QLineEdit* txtPunctLucru;
    QLabel* lblAdresaCorespondenta;
    QPlainTextEdit* txtAdresaCorespondenta;
    QPushButton* cmdPreiaSediu;
    QLineEdit* txtBanca;
    QLineEdit* txtCont;
    QLabel* lblPersoanaContact;
    QLineEdit* txtPersoanaContact;
    QLineEdit* txtTelefon;
    QLineEdit* txtEmail;
    QPlainTextEdit* txtAlteDate;
    QPushButton* cmdOK;
    QPushButton* cmdAnuleaza;

    void done(int r) override;
    // Esc, the close button and "Anuleaza": a form with changes asks before it closes.
    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void paraseste(QWidget* caseta);  // the rewrite when the operator leaves a box
    void arataMarcaj(int marcaj);
    bool persoanaFizica() const;

    Mod m_mod = Mod::Adaugare;
    BlocareEditare* m_blocare = nullptr;
    int m_marcaj = 0;
    QStringList m_valoriLaDeschidere;  // the form as shown: what a close compares
};

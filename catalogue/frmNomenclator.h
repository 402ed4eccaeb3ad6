#pragma once
#include <QStringList>
#include <optional>
#include "catalogue/modNomenclator.h"
#include "ui/fereastralista.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Nomenclator produse": lists, searches, adds, modifies and deletes the catalogue's products. Prices
// follow the main window's price-entry mode: typed without VAT, or with VAT and stored net.
class frmNomenclator : public FereastraLista {
    Q_OBJECT
public:
    explicit frmNomenclator(QWidget* parent = nullptr);
    void reject() override;  // Esc and the close box: asks when the product form was changed
    ~frmNomenclator() override;

    void Form_Load();
    void incarcaProduse();
    void selecteazaProdus();
    void stergeProdus();
    void initializeazaInterfata();
    void seteazaInterfata(int tab);
    void seteazaExplicatieTVA();
    void selecteazaCotaTVAProdus(const QString& cota);
    void selecteazaExplicatie(int id);
    void incarcaMonezi();
    void incarcaCoteTVA();
    void incarcaTipuriProduse();
    bool emptyTable() const;
    void cmdOK_Click();
    void cmdAnuleaza_Click();
    void cmdCautaProdus_Click();
    void cmbTip_Click();
    void txtPret_LostFocus();
    void lblCoteTVA_Click();
    void cmdImporta_Click();
    void Label2_Click();
    void cmdRefresh_Click() override;

    // The preferential prices tab, the export and the offer.
    void incarcaClienti();
    void incarcaPreturiPreferentiale();
    void selecteazaProdusPreferential();
    void stergePretPreferential();
    void verificaButonStergere();
    void cmbClient_Click();
    void grdProdusePreferentiale_DblClick();
    void TabPret_Click();
    void cmdExporta_Click();
    void lblOferta_Click();
    int idClientSelectat() const;  // 0 while none is selected

    bool faraTVA() const { return m_faraTva; }
    void seteazaModPret(bool faraTva);  // the main window's price-entry mode

    QLineEdit* txtCautaProdus;
    QPushButton* cmdCautaProdus;
    QLabel* lblCoteTVA;
    QPushButton* cmdImporta;
    QPushButton* cmdExporta;
    QLabel* lblOferta;
    QComboBox* cmbClient;
    QTableWidget* grdProdusePreferentiale;
    QTabWidget* TabPret;
    QTableWidget* grdProduse;
    QComboBox* cmbTip;
    QLineEdit* txtDenumire;
    QLabel* lblCodProdus;
    QLineEdit* txtCodProdus;
    QLineEdit* txtProcentTaxa;
    QComboBox* cmbCotaTVAProdus;
    QLabel* lblExplicatieTVA;
    QComboBox* cmbExplicatieTVA;
    QLineEdit* txtUM;
    QLabel* lblFaraTva;
    QLineEdit* txtPret;
    QComboBox* cmbMoneda;
    QLabel* Label2;
    QLabel* lblCont;
    QLineEdit* txtCont;
    QPushButton* cmdOK;
    QPushButton* cmdAnuleaza;
    QPushButton* cmdSterge;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void Form_Activate() override;

private:
    QString celula(int rand, int coloana) const;
    QString celulaPreferentiala(int rand, int coloana) const;
    bool pePreferentiale() const;
    void reincarca();    // both lists, then the client's prices
    void cautaClient();  // Enter in the client box
    int latimeDenumire() const { return m_cuCont ? 4600 : 6000; }

    bool m_cuCont = false;
    bool m_faraTva = true;
    int m_idModificat = 0;
    QString m_codLaSelectie;
    std::optional<modNomenclator::Detalii> m_laSelectie;  // the stored row when taken into the fields
    int m_randSelectat = -1;
    std::optional<double> m_cotaPastrata;  // a stored rate the rate list lacks
    // A price shown with VAT is rounded to 2 decimals: the stored net, with the gross and rate it was shown
    // with, is kept as it was unless the operator changes that price or that rate.
    struct PretAfisat {
        double net = 0, brut = 0, cota = 0;
    };
    std::optional<PretAfisat> m_pretAfisat;
    void retinePretAfisat(double net, double cota);
    double pretNet(double pret, double cota) const;
    QString m_ultimaCautare;
    int m_randCautare = -1;
    QGroupBox* fraProdus = nullptr;
    QStringList m_formular;  // the product form as the window last filled or emptied it
};

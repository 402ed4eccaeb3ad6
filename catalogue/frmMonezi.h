#pragma once
#include "ui/fereastralista.h"
#include "ui/interfatamain.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Curs Valutar": the currencies with their rates; adds a currency, changes a rate by hand, deletes a
// currency nothing refers to, and downloads the national bank's rates now.
class frmMonezi : public FereastraLista {
    Q_OBJECT
public:
    explicit frmMonezi(QWidget* parent = nullptr);
    ~frmMonezi() override;
    int exec() override;  // closed: the editor's currencies and rates read again

    // The currencies are not changed while the editor's document has lines or is a stored one loaded (its prices
    // are in one of them, at its rate): every road to this window asks here and refuses in these words.
    static bool blocateDeDocument(const InterfataMain::StareEditor& e);
    static bool blocateDeDocument();  // the editor's document as the main window tells it
    static inline const QString mesajBlocate =
        QStringLiteral("Nu se pot modifica monezi cat timp sunt produse pe factura");

    void incarcaMoneziTabel();
    void incarcaComboMonezi();
    void selecteazaMonedaCrt();
    void cmdAdaug_Click();
    void cmdModif_Click();
    void cmdSalvare_Click();
    void cmdSterg_Click();
    void cmdBNR_Click();
    void cmbMoneda_Click();
    void txtCurs_LostFocus();
    void cmdRefresh_Click() override;
    bool modAdaugare() const { return m_modAdaugare; }
    bool modModificare() const { return m_modModificare; }

    QLabel* lblInfoConexiune;
    QTableWidget* grdMonezi;
    QGroupBox* frameMoneda;
    QLineEdit* txtMoneda;
    QComboBox* cmbMoneda;
    QLineEdit* txtCurs;
    QPushButton* cmdAdaug;
    QPushButton* cmdModif;
    QPushButton* cmdSterg;
    QPushButton* cmdSalvare;
    QPushButton* cmdBNR;
    QCheckBox* chkPreluareMonezileMele;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void copiazaRandSelectat();
    void laRepaus();
    QString celula(int coloana) const;

    bool m_modAdaugare = false;
    bool m_modModificare = false;
};

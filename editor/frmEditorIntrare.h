#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace editor {

class AntetEditor;
class LiniiEditor;

// The product entry row: the product (a catalogue box or a typed name), unit, quantity, price and its
// currency, the product's VAT rate and explanation, its discount and the add button. Its command checks
// what the row says against the header and the stock, then writes the line (new, merged with an identical
// one, or the line being modified) with its tourist-tax and discount lines to the lines piece.
class RandIntrare : public QObject {
public:
    // The controls, children of `gazda` until the editor places them.
    RandIntrare(QWidget* gazda, AntetEditor& antet, LiniiEditor& linii);

    // What the editor knows of the document that the row's rules ask.
    struct Context {
        bool bonFiscal = false;
        bool cuTva = true;      // the document carries VAT
        bool dinAvize = false;  // an invoice from delivery notes: the notes took the stock already
    };
    std::function<Context()> context;  // none: a VAT payer's document is with VAT, no receipt
    // After the command: whether the document has lines, which hold the currency and the warehouse.
    std::function<void(bool areLinii)> liniiSchimbate;

    // The add button's command: the row's line handed to the lines, then the row cleared for the next.
    void adauga();
    // The product chosen in the catalogue box (-1: none): its unit, price, rate, currency and explanation.
    void alegeProdus(int idProdus);
    // The product the catalogue box holds, read again (its data may have changed).
    void reincarcaProdus();
    // A product's unit, price, rate, currency and explanation in the row, the box left as it is.
    void incarcaDateProdus(int idProdus);
    // The line being modified (0-based), -1 while the row adds; the button says which.
    int randModificat() const { return m_randModificat; }
    void seteazaRandModificat(int rand);
    void goleste();  // product, unit, quantity and price cleared; adding again

    // Prices typed without VAT, the price label showing it.
    bool preturiFaraTva() const { return m_preturiFaraTva; }
    void seteazaPreturiFaraTva(bool fara);
    // Offers to round a gross price that lies one unit of its last decimal from a rounder one.
    void rotunjestePretLaSaseZecimale();
    void verificaRotunjirePret();

    // The currency of the line's price.
    int idMonedaLinie() const { return m_idMonedaLinie; }
    void incarcaMonezi();
    // The currencies read again after the rates window: the line keeps its currency while the table has it; a price
    // typed in one gone is told, then taken in the working currency.
    void moneziSchimbate();
    // The box on it, no conversion asked; when the box lacks it, the line's currency is `altfel` (none: kept).
    void seteazaMoneda(int idMoneda, std::optional<int> altfel = std::nullopt);
    // The price the box holds converted into `idMoneda` (at the table's rates), the box then on it; no question.
    void pretInMoneda(int idMoneda);
    // The operator's new currency for the typed price: converted if they want it so.
    void alegeMoneda(int idMoneda);
    QStringList coduriMonezi() const;

    void incarcaCote();
    void selecteazaCota(QString& text);
    void selecteazaExplicatie(int idExplicatie);
    // The discount line of a product line; `rand` the grid row it takes (1-based), below 1 after the last line.
    void adaugaDiscountProdus(const QString& produs, double valoare, double tva, int rand);

    QLineEdit* txtProdus;
    QComboBox* cmbProdus;
    QLineEdit* txtUM;
    QLineEdit* txtCantitate;
    QLabel* lblFaraTva;
    QLineEdit* txtPret;
    QComboBox* cmbMoneda;
    QLabel* lblCota;
    QComboBox* cmbCotaTVAProdus;
    QComboBox* cmbExplicatieTVA;
    QLineEdit* txtDiscountProdus;
    QLabel* lblDiscountProdus;
    QLabel* lblExplicatieTVA;
    QPushButton* cmdAdauga;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Context ctx() const;
    QString notaCurs(double pret, const QString& moneda, double curs) const;
    void cmbProdus_Click();
    void cmbMoneda_Click();
    void cmbCotaTVAProdus_Click();

    AntetEditor& m_antet;
    LiniiEditor& m_linii;
    bool m_preturiFaraTva = true;
    int m_randModificat = -1;
    // The catalogue's net price behind a gross price the product pick wrote
    struct PretCatalog {
        int idProdus = 0;
        QString text;  // the gross price as written
        double net = 0;
        double cota = 0;
        int idMoneda = 0;
        bool valid = false;
    } m_pretCatalog;
    int m_idMonedaLinie = 1;
    // the price and its currency when the currency box was entered: conversions start from them
    double m_pretLaIntrare = 0;
    int m_monedaLaIntrare = 1;
    bool m_pretLaIntrareValid = false;
};

}  // namespace editor

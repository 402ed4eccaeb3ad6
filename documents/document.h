#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The document being composed in the editor: its lines with their kind, their VAT explanation and
// their amounts, and the discount sums kept beside them. The grid only shows it; the totals are computed
// from its numbers, never from the grid's text nor from the database.
namespace editor {

enum class TipLinie { Produs, Discount, TaxaStatiune };

// An amount of a line or a total: the number it counts for and the text that shows it. The number is
// always what the text reads, so the totals add what the operator sees. A text is read once, where it
// comes in (a box, a stored row): its leading number, "," as "."; an empty one is 0 and shows empty.
class Suma {
public:
    Suma() = default;
    Suma(const QString& text);  // NOLINT(google-explicit-constructor): a typed amount is its text
    Suma(const char* text) : Suma(QString::fromUtf8(text)) {}  // NOLINT(google-explicit-constructor)
    // x rounded to `zecimale`, shown with them all ("12.50")
    static Suma cu(double x, int zecimale);
    // x in its shortest plain form ("1.5", "3")
    static Suma simplu(double x);

    double numar() const { return m_numar; }
    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }
    void clear() { *this = Suma(); }
    friend bool operator==(const Suma& a, const Suma& b) { return a.m_text == b.m_text; }

private:
    Suma(double numar, QString text) : m_numar(numar), m_text(std::move(text)) {}
    double m_numar = 0;
    QString m_text;
};

struct Linie {
    TipLinie tip = TipLinie::Produs;
    QString produs;  // name, possibly with the exchange-rate note
    QString cod;
    int idProdus = -1;  // -1: not a catalogue product
    int tipProdus = 0;  // 0 service, 1 goods, 2 accommodation
    Suma cota;          // whole percent; empty on a document without VAT
    QString um;
    Suma cantitate;
    Suma pret;
    Suma valoare;
    Suma tva;
    Suma tvaUnitar;
    qint32 idExplicatie = 0;  // explicatiitva.id, 0 none
    QString procentDiscount;  // discount lines: the percentage as typed
};

// The grid's columns, by key.
enum class Coloana { NrCrt, Produs, Cod, IdProdus, Tip, CotaTva, Um, Cantitate, Pret, Valoare, Tva, TvaUnitar };
struct DefinitieColoana {
    Coloana coloana;
    QString cheie;
    QString antet;
    int aliniere;  // 0 left, 1 centre, 2 right
    int latime;    // pixels; 0 for a column present but not seen
    bool ascunsa;
};
// The columns for a document with or without VAT (12 or 11), in grid order.
QList<DefinitieColoana> coloane(bool platitor);
// The text of a line's cell; NrCrt is the row number (1-based).
QString celula(const Linie& l, Coloana c, int nrCrt);

// The three total rows: "TOTAL", "DISCOUNT", "TOTAL DE PLATA"; value and VAT.
struct RandTotal {
    QString eticheta;
    Suma valoare;
    Suma tva;
};
struct Totaluri {
    RandTotal total, discount, dePlata;
    double sv = 0, st = 0, dv = 0, dt = 0;
};
struct ContextTotal {
    bool cuTva = false;          // the document carries VAT
    bool aviz = false;           // delivery note: the amount to pay in the value column
    bool cotaBlocata = false;    // the firm's VAT box is locked (not a VAT payer)
    double discountFactura = 0;  // the invoice discount in percent
};

// The amounts of a discount line below a product line: d percent of its value and of its VAT.
// `monezi`: the currency codes, to take the exchange-rate note off the product's name.
Linie liniaDiscount(const Linie& produs, const QString& procentText, bool platitor, const Suma& cota,
                    const QStringList& monezi = {});

class Document {
public:
    const QList<Linie>& linii() const { return m_linii; }
    int numar() const { return int(m_linii.size()); }
    const Linie& linie(int i) const { return m_linii.at(i); }

    double totalDiscountProdus() const { return m_discount; }
    double totalDiscountProdusTva() const { return m_discountTva; }
    void seteazaDiscountProdus(double valoare, double tva) {
        m_discount = valoare;
        m_discountTva = tva;
    }

    void goleste();
    // Appends a line; a discount line raises the discount sums (the VAT sum only for a VAT payer).
    int adauga(const Linie& l, bool platitor = true);
    // Inserts at position i (0-based) with the same accounting.
    void insereaza(int i, const Linie& l, bool platitor = true);
    void inlocuieste(int i, const Linie& l) { m_linii[i] = l; }
    // Deletes line i; a product line takes its own discount line with it. Returns how many lines went.
    int sterge(int i);
    // Removes the discount line that belongs to product line i (when there is one); true when removed.
    bool scoateDiscount(int i);
    // The index of the discount line that belongs to product line i, or -1.
    int discountAl(int i) const;
    // The percentage of product line i's own discount, 0 when it has none.
    double getDiscountProdus(int i) const;
    // The first product line with this code, name, unit price and (for a VAT payer) rate; -1 when none.
    // With `um`, the unit of measure must match too.
    int cautaLinieIdentica(const QString& cod, const QString& denumire, double pret, double cota, bool platitor,
                           double& cantitate, const QString* um = nullptr) const;
    // Every line's unit price rewritten with `precizie` decimals.
    void reformateazaPreturi(int precizie);

    Totaluri totaluri(const ContextTotal& c) const;

private:
    QList<Linie> m_linii;
    double m_discount = 0;
    double m_discountTva = 0;
};

}  // namespace editor

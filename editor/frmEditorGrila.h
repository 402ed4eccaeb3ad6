#pragma once
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include "documents/document.h"

class QTableWidget;
class QWidget;

namespace editor {

// The document's lines: the lines themselves (every amount an editor::Suma), the grid that shows them and
// the three total rows below them. The entry row and its rules stay with the editor, which tells the
// totals what the header says (`context`) and what a first line locks (`linieAdaugata`).
class LiniiEditor {
public:
    // The grid, a child of `gazda` until the editor places it; the columns of a VAT payer.
    explicit LiniiEditor(QWidget* gazda);
    ~LiniiEditor();
    LiniiEditor(const LiniiEditor&) = delete;
    LiniiEditor& operator=(const LiniiEditor&) = delete;

    Document& document() { return m_doc; }
    const Document& document() const { return m_doc; }

    // No lines, the columns of a VAT payer or not, none hidden for a delivery note.
    void initializeaza(bool platitor);
    bool platitor() const { return m_platitor; }
    int coloana(Coloana c) const;  // grid column of a key, -1 when absent

    // Appends a line and shows it with the totals; its index.
    int adauga(const Linie& l);
    // The discount line of `baza` (its product, value and VAT), `procent` percent at rate `cota`, taking
    // line `rand` (1-based); below 1 or past the last line it is appended. `monezi`: the currency codes a
    // product name's rate note may carry.
    void adaugaDiscount(const Linie& baza, const QString& procent, bool platitor, const Suma& cota,
                        const QStringList& monezi, int rand);
    // Removes a line with the discount line that follows it; how many went.
    int sterge(int rand);
    void scrieRand(int rand);
    void reafiseaza();  // every line row from the document, then the totals
    void calculeazaTotal();
    void reformateazaPreturi();  // the prices with the document's decimals (`precizie`)
    // A delivery note's grid shows no VAT columns (a VAT payer's only: the others have none).
    void modAviz(bool intra, bool firmaPlatitoare);
    bool esteAviz() const { return m_esteAviz; }

    std::function<ContextTotal()> context;  // none: with VAT, no invoice discount
    std::function<void()> linieAdaugata;
    std::function<int()> precizie;  // the document's price decimals; none: the session's

    QTableWidget* grdProduse;

private:
    void scrieCelula(int rand, int col, const QString& text, Qt::Alignment aliniere);
    void seteazaBold(int rand, int col, bool bold);
    // Every column at its designed width, but an amount column shown (price, value, VAT) never narrower
    // than its largest amount needs (a line's price, a total's value and VAT); the name column takes what
    // they leave of the view, so that every amount stands inside it.
    void aseazaLatimi();
    int zecimale() const;

    Document m_doc;
    QList<DefinitieColoana> m_coloane;
    QList<int> m_latimi;       // each column's designed width, as the kind's layout last set it
    int m_zecimaleLatimi = 0;  // the price decimals the widths were set for
    bool m_platitor = true;
    bool m_esteAviz = false;
    bool m_aseaza = false;
    QPointer<QObject> m_urmarire;  // the view's resizes, which place the columns again
};

// The document's currency as a rate note names it: its code, its rate in RON and its price decimals.
struct MonedaNota {
    QString cod;
    double curs = 1;
    int precizie = 2;
};
// The note a line priced in another currency than the document's carries after its name: the price there
// and the rate. None when the line is in the document's currency, on a recurring invoice template, or when
// the setting keeps names bare. No `document`: the session's working currency.
QString notaCurs(double pret, const QString& moneda, double curs, bool inMonedaDocumentului, bool periodica,
                 const std::optional<MonedaNota>& document = std::nullopt);

}  // namespace editor

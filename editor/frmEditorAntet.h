#pragma once
#include <QComboBox>
#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include "documents/documentcompus.h"
#include "documents/tipuri.h"

class CasetaData;
class QCheckBox;
class QLineEdit;
class QWidget;

// The kind combo: its rows are the document kinds in one fixed order, and the one map between the two.
// The editor reads and sets kinds only; the row is the combo's own business.
class ComboTip : public QComboBox {
public:
    using QComboBox::QComboBox;
    void incarca();  // every kind's entry, none chosen
    std::optional<compus::Tip> tip() const;
    compus::Tip tipSauFactura() const { return tip().value_or(compus::Tip::Factura); }
    void seteazaTip(std::optional<compus::Tip> t);
    bool este(compus::Tip t) const { return tip() == t; }
    // The kind's entry, layout key, series and numbering family.
    static const editor::TipAct& descriere(compus::Tip t);
    static std::optional<compus::Tip> tipLaRand(int rand);
    static int rand(std::optional<compus::Tip> t);  // -1 for none
};

namespace editor {

struct StareDocument;

// The document's header: its controls (kind, series and number, dates, VAT rate, discount, due date,
// payment mode, contract, the client and shipping boxes that say something of the document) and the one
// map between them and a compus::Antet. A new header field of the middle frame is a row of
// `editor::randuriAntet` (which gives it a text box) plus one line in `antet()` and one in `arata()`; the
// new-document reset shows the empty header through `arata()`. The editor lays the controls out and runs
// their rules.
class AntetEditor {
public:
    // The controls, children of `gazda` until the editor places them.
    explicit AntetEditor(QWidget* gazda);

    // The header the controls say, with the session's firm and the document's currency, rate and precision
    // (`moneda`).
    compus::Antet antet() const;
    // The controls made to say `a`. What is not a control's is left alone: the firm (the session's), the
    // currency, rate and precision (`monedaProprie`), whether a warehouse is in use and whether the penalty box
    // shows (the layout's). A client missing from the list is added under its id. `clientAles` runs once the client
    // is chosen, before the delegate, which the client's delegate list then holds.
    void arata(const compus::Antet& a);
    std::function<void()> clientAles;
    // The open document's state as the controls and the editor's own values say it, and the same put back whole:
    // the client as chosen or typed (no `clientAles`, the delegate list left as it is), the delegate's papers typed
    // or filled as they were, the document's own currency.
    StareDocument stare() const;
    void refaStarea(const StareDocument& s);

    // The header's part of the kind's rules.
    void incarcaClienti();
    void selecteazaClient(int idClient);  // a client no longer in the list selects nothing
    // The operator's choice: the client selected, then `clientAles` runs, also for the same client again
    // (its data may have changed).
    void alegeClient(int idClient);
    void selecteazaGestiune(int id);
    void incarcaModuriPlata(bool restrans);
    void selecteazaModPlata(const QString& modPlata);
    void incarcaMentiuniAvize();
    // The reverse charge is offered only at a rate of 0.
    void potrivesteTaxareaInversa();
    // The document's last line went (deleted, or a merge took it away): the kind free again, and the VAT rate unless
    // each line carries its own ("TVA per produs") or the firm pays none (the box read-only). What the document holds
    // beyond its lines locks them again after (`frmEditor::blocheazaTipSiCota`).
    void elibereazaTipSiCota();

    ComboTip* cmbTipAct;
    QLineEdit* txtSerie;  // hidden: the kind's series, read back by the registration
    QLineEdit* txtNumar;
    CasetaData* txtData;
    QLineEdit* txtCotaTVA;
    QCheckBox* chkTVALaIncasare;
    QCheckBox* chkTaxareInversa;
    QLineEdit* txtDiscount;
    CasetaData* txtScadenta;
    QLineEdit* txtZileScadenta;
    QLineEdit* txtPenalizare;
    QComboBox* cmbModPlata;
    QLineEdit* txtContract;
    QLineEdit* txtNrBon;
    QLineEdit* txtNrAviz;
    QComboBox* cmbObs;
    QComboBox* cmbModel;
    QComboBox* cmbClient;
    QComboBox* cmbDelegat;
    QLineEdit* txtBISeria;
    QLineEdit* txtBINumar;
    QLineEdit* txtMijlocTransport;
    CasetaData* txtDataExpediere;
    QLineEdit* txtIntocmitNume;
    QLineEdit* txtIntocmitCNP;
    QComboBox* cmbGestiune;

    // The currency a document is written in, its rate in RON and its unit price decimals.
    struct Moneda {
        int idMoneda = 1;
        double curs = 1;
        int precizie = 2;
    };
    // The document's own once it has them: a loaded one's as stored, a new one's from its first line on (or a
    // price that raised its decimals). Until then the session's working values, the next document's, which
    // another window may change; a document with its own keeps them whatever the session says.
    Moneda moneda() const;
    std::optional<Moneda> monedaProprie;
    // The document takes its own at the working currency's rate as the table says it now (another desk or a download
    // may have changed it since the session read it); the session is not written.
    void fixeazaMoneda();
    // A price typed with more decimals raises the document's precision (never the session's).
    void ridicaPrecizia(int zecimale);

    // The delegate's papers as the editor last filled the three boxes (from the delegate list or a loaded
    // document): what the boxes say beyond them is what the operator typed, the only papers the registration writes.
    compus::DocumentCompus::HartiiDelegat hartiiPrimite;
    compus::DocumentCompus::HartiiDelegat hartii() const;  // as the boxes say them now
    void retineHartii() { hartiiPrimite = hartii(); }      // the boxes were just filled, not typed

    QString alteInfo;        // the extra document text, edited in its own window
    qlonglong idImport = 0;  // an imported document's origin id

    // The box of a middle-frame row (`editor::randuriAntet`), null for a row with none of the header's.
    QWidget* controlRand(const QString& cheie) const { return m_controaleRanduri.value(cheie); }
    // The box of the first row showing a header field, null for none.
    QWidget* control(const compus::CampAntet& camp) const;
    // The text of a field's box (a text box or an editable list), and the box made to say one.
    QString text(const compus::CampAntet& camp) const;
    void seteazaText(const compus::CampAntet& camp, const QString& text);

private:
    // The client box made to say `a`'s client (no `clientAles`), and every other control (the delegate without its
    // list's papers).
    void arataClient(const compus::Antet& a);
    void arataCampuri(const compus::Antet& a);

    QWidget* m_gazda;
    QHash<QString, QWidget*> m_controaleRanduri;
};

// The open document as one value: every field its registration, the registration's questions and its printout read,
// with what the operator typed told from what the editor filled in. The registration composes the document from it
// (`frmEditor::documentCompus`), and another window's return that lays the kind out again puts it back whole
// (`frmEditor::refaStarea`), so no window's return turns a typed value into a filled one, or the reverse. Whether it
// holds the operator's work is it against a new document's, field by field (`tastat`).
struct StareDocument {
    compus::Antet antet;             // as the boxes say it (the client's name only when one is chosen)
    QString clientScris;             // the client box's text: a name typed and not chosen stays typed
    QString serie, numar, numarBon;  // the boxes' texts, typed or proposed
    bool numarTastat = false;        // the operator typed the number; else it is a proposal, the next document's
    bool numarBonTastat = false;     // the same for "Numar bon" (a "Factura + Bon fiscal"'s receipt)
    bool taxareInversa = false;
    QString zileScadenta;  // a recurring template's days to its due date
    // the delegate's papers as the editor filled them (from the list or a load): what the boxes say beyond them the
    // operator typed, the only papers the registration writes to the delegate's row
    compus::DocumentCompus::HartiiDelegat hartiiPrimite;
    std::optional<AntetEditor::Moneda> monedaProprie;  // the document's own currency, rate and decimals
    std::optional<QDate> scadentaPropusa;              // the due date the editor proposed from the date

    compus::DocumentCompus::HartiiDelegat hartii() const {
        return {antet.biSeria, antet.biNumar, antet.mijlocTransport};
    }
    bool hartiiTastate() const { return hartii() != hartiiPrimite; }
};

// Whether `s` holds anything the operator typed: every field against `nou`, the same document as a new one would
// show it (`frmEditor::stareNoua`). The fields the editor fills itself (the firm, the client, the series, the
// currency, what a new document keeps) are named once as such, with why; every other header field is compared, and
// the proposals (number, receipt number, due date) count once typed. A new field stops the build here until placed.
bool tastat(const StareDocument& s, const StareDocument& nou);

}  // namespace editor

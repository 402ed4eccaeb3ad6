#pragma once
#include <QComboBox>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>
#include <optional>
#include "documents/document.h"
#include "documents/documentcompus.h"
#include "documents/tipuri.h"
#include "editor/frmEditorAntet.h"
#include "editor/frmEditorGrila.h"
#include "editor/frmEditorInregistrare.h"
#include "editor/frmEditorIntrare.h"
#include "partners/modClienti.h"
#include "ui/socluri.h"

class BlocareEditare;
class CasetaData;
class CTooltip;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QScrollArea;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;
class QBoxLayout;
class QGridLayout;
class QResizeEvent;
class QVBoxLayout;

// The document editor's area of the main window: the middle frame with the document's header, the
// client and shipping frames, the product entry row and the grid of lines with its totals. The document
// itself lives in `document()`; the grid shows it.
class frmEditor : public QWidget {
    Q_OBJECT
public:
    explicit frmEditor(QWidget* parinte = nullptr);

    // The editor's own controls, for its tests; nothing outside the editor reaches them.
    struct Controale {
        QGroupBox*& FrameColoanaMijloc;
        QWidget*& picFundalColoanaMijloc;
        ComboTip*& cmbTipAct;
        QLineEdit*& txtSerie;
        QLineEdit*& txtNumar;
        CasetaData*& txtData;
        QLabel*& lblDataPlanificare;
        QPushButton*& cmdPlanificareEmitere;
        QLineEdit*& txtCotaTVA;
        QCheckBox*& chkTVALaIncasare;
        QCheckBox*& chkTaxareInversa;
        QLineEdit*& txtDiscount;
        CasetaData*& txtScadenta;
        QLineEdit*& txtZileScadenta;
        QLineEdit*& txtPenalizare;
        QComboBox*& cmbModPlata;
        QLineEdit*& txtContract;
        QLineEdit*& txtNrBon;
        QLineEdit*& txtNrAviz;
        QLineEdit*& txtNrAWB;
        QComboBox*& cmbObs;
        QComboBox*& cmbModel;
        QPushButton*& cmdAdaugaModel;
        QPushButton*& cmdModificaModel;
        QPushButton*& cmdInregistreaza;
        QPushButton*& cmdAnuleaza;
        QGroupBox*& FrameClient;
        QComboBox*& cmbClient;
        QPushButton*& cmdAdaugaClient;
        QPushButton*& cmdModificaClient;
        QLabel*& lblCIF;
        QLineEdit*& txtCIFClient;
        QLineEdit*& txtNrRegComClient;
        QLineEdit*& txtSediuClient;
        QLineEdit*& txtPunctLucruClient;
        QLineEdit*& txtJudetTaraClient;
        QLineEdit*& txtBancaClient;
        QLineEdit*& txtContClient;
        QLineEdit*& txtEmailClient;
        QLineEdit*& txtAlteDateClient;
        QGroupBox*& FrameDateExpeditie;
        QComboBox*& cmbDelegat;
        QLineEdit*& txtBISeria;
        QLineEdit*& txtBINumar;
        QLineEdit*& txtMijlocTransport;
        CasetaData*& txtDataExpediere;
        QGroupBox*& FrameIntocmit;
        QLineEdit*& txtIntocmitNume;
        QLineEdit*& txtIntocmitCNP;
        QLabel*& lblGestiune;
        QComboBox*& cmbGestiune;
        QGroupBox*& FrameAlteInfo;
        QPushButton*& cmdAlteInfo;
        QGroupBox*& Frame4;
        QLineEdit*& txtMoneda;
        QLineEdit*& txtMonedaEmitere;
        QLineEdit*& txtProdus;
        QComboBox*& cmbProdus;
        QLineEdit*& txtUM;
        QLineEdit*& txtCantitate;
        QLabel*& lblFaraTva;
        QLineEdit*& txtPret;
        QComboBox*& cmbMoneda;
        QLabel*& lblCota;
        QComboBox*& cmbCotaTVAProdus;
        QComboBox*& cmbExplicatieTVA;
        QLineEdit*& txtDiscountProdus;
        QLabel*& lblDiscountProdus;
        QLabel*& lblExplicatieTVA;
        QPushButton*& cmdAdauga;
        QTableWidget*& grdProduse;
        QMenu*& mnuPopup;
        QAction*& mnuModificaProdus;
        QAction*& mnuSterge;
        QAction*& mnuCopiaza;
    };
    const Controale& controale() const { return m_controale; }
    // A middle-frame row of `editor::randuriAntet` by its key, with its label (both null for an unknown key).
    struct RandAfisat {
        const QWidget* rand = nullptr;
        const QLabel* eticheta = nullptr;
    };
    RandAfisat randAfisat(const QString& cheie) const { return {m_randuri.value(cheie), m_etichete.value(cheie)}; }
    // The header: its controls and the compus::Antet they say.
    editor::AntetEditor& antetEditor() { return m_antet; }
    const editor::AntetEditor& antetEditor() const { return m_antet; }
    // The lines, their grid and totals.
    editor::LiniiEditor& linii() { return m_linii; }
    const editor::LiniiEditor& linii() const { return m_linii; }
    // The product entry row.
    editor::RandIntrare& intrare() { return m_intrare; }
    bool preturiFaraTva() const { return m_intrare.preturiFaraTva(); }  // prices are typed without VAT
    int idMonedaLinie() const { return m_intrare.idMonedaLinie(); }
    // The VAT explanation of each line, in grid order (0 none): the registration reads it by name.
    Q_INVOKABLE QVariantList explicatiiTvaLinii() const;

    // ---- Kinds and layout ----
    void incarcaTipAct();
    // The first activation's replay of the kind: the number the start just showed stays.
    void reaplicaTipAct();
    void seteazaInterfataTipAct(const QString& cheie);
    // Another window changed what documents start with (options, blank documents, series, the working firm's save):
    // the kind's layout and rules follow, the open document's state is put back whole (`refaStarea`). A number (or
    // receipt number) the operator did not type is the next document's and is proposed again, the number with its
    // series.
    void reaplicaPastrandDocumentul();
    // The open document as one value (what the registration composes), and the same put back whole.
    editor::StareDocument stareDocument() const;
    void refaStarea(const editor::StareDocument& s);
    // The same document as a new one would show it: what the editor fills itself as it is now, the rest empty, the
    // dates and the proposals it started with (`editor::tastat` compares the two).
    editor::StareDocument stareNoua(const editor::StareDocument& s) const;
    // What the document holds locks its boxes, whatever a layout did: a line, a loaded document or delivery notes
    // its kind; a line or a loaded document its VAT rate.
    void blocheazaTipSiCota();
    bool tipTinutDeDocument() const;
    // The defaults of a new document; cuNumar false when the number comes from elsewhere (a loaded document).
    void incarcaSetariImplicite(bool cuNumar = true);
    void incarcaCuFaraTva();
    void incarcaExplicatiiTVA();
    bool cautaPretNul();
    void urmatorulPretNul();
    void seteazaTitluSerie();
    bool tipBlocat() const { return m_tipBlocat; }
    bool esteAviz() const { return m_linii.esteAviz(); }
    bool bonFiscal() const { return m_bonFiscal; }
    void seteazaModificareInCurs(bool da) { m_modificareInCurs = da; }
    // The document list's reversal: its load and register command ask nothing of their own meanwhile.
    void seteazaInregistrareAutomata(bool da) { m_inregistrareAutomata = da; }
    bool inregistrareAutomata() const { return m_inregistrareAutomata; }

    // ---- Grid and totals ----
    void stergeRand(int rand);  // rand: the grid row, from 0

    // ---- Adding and modifying a line ----
    // Opens an empty line at `rand` (1-based), moving the lines from there down.
    void faLocGrid(int rand);
    void eliminaDiscountZero();
    // Which discount boxes may be used; `fortat` enables the document discount as it says.
    void seteazaDiscount(std::optional<bool> fortat = std::nullopt);
    void activeazaIntroducereProduse(bool activ);
    // The series window of the working firm, its current series registered first; the header follows.
    void deschideSeriiDocumente();

    // ---- A stored document loaded for modification or reversal ----
    // Loads the working firm's document under its edit lock, renewed while it stays in the editor. False
    // when it was not loaded (another holds it, not the firm's, or a failure: then nothing of it stays).
    bool modificaFactura(int idf, bool storn);
    // The cancel command: gives up the loaded document (its lock at once) and starts a new one.
    void anuleazaModificari(bool intreaba);
    int idFactCrtIncarcat() const { return m_incarcat.id > 0 ? m_incarcat.id : -1; }
    const compus::Incarcat& incarcat() const { return m_incarcat; }
    const modFacturiPeriodice::Planificare& planificare() const { return m_planificare; }
    void seteazaPlanificare(const modFacturiPeriodice::Planificare& p) { m_planificare = p; }
    void documentInregistrat();  // the registration stored it: the lock and the loaded state go
    BlocareEditare* blocare() const { return m_blocare; }
    // A new invoice from the delivery notes, in the order given; nothing stored.
    void genereazaFacturaDinAvize(const QList<int>& idAvize);
    bool facturaDinAvize() const { return m_facturaDinAvize; }

    // ---- Registration ----
    // The document the editor holds, from its own lines and header.
    compus::DocumentCompus documentCompus() const;
    compus::Mod mod() const { return m_mod; }
    // The entry row's line being modified (0-based), -1 while it adds.
    int randModificat() const { return m_intrare.randModificat(); }

    // ---- New document ----
    void facturaNoua(int precedent);
    void incarcaIntocmitor();
    void retineIntocmitor();  // the preparer's boxes were just filled (the firm's row or kept), not typed

    // ---- Balloon hints ----
    void afiseazaBalonClient();
    void afiseazaBalonGestiune();
    CTooltip* balonClient() const { return m_balonClient; }
    CTooltip* balonGestiune() const { return m_balonGestiune; }

    // ---- State read by other windows ----
    struct Stare {
        std::optional<compus::Tip> tip;  // the chosen kind, none before the first
        int idFurnizor = 0;              // the working firm, 0 none
        int idClient = -1;               // the chosen client, -1 none
        QString client;                  // the client box's text
        int idGestiune = -1;             // the chosen warehouse, -1 none
        int numarLinii = 0;              // lines of the grid (product, discount and tax lines)
        editor::Totaluri totaluri;
        bool bonFiscal = false;
        bool modificareInCurs = false;
        bool stornareInCurs = false;
        bool monedaBlocata = false;  // cmbMoneda_Locked
        double idimport = 0;
        QString serie, numar;
        std::optional<QDate> data;
    };
    Stare stare() const;
    // The same for the main window and the other folders (through the socket).
    InterfataMain::StareEditor stareEditor() const;
    // The operator's work another window's document would replace: lines, a loaded document, delivery notes, a
    // schedule, or any field typed (the document against a new one's, `editor::tastat`).
    bool areDateDeOperator() const;
    bool scadentaAutomata = true;
    bool faraScadenta = false;
    bool inregistrareConfirmata = false;
    bool modificareInCurs() const { return m_modificareInCurs; }
    bool stornareInCurs() const { return m_stornareInCurs; }
    void seteazaStornareInCurs(bool da) { m_stornareInCurs = da; }
    void seteazaFacturaDinAvize(bool da) { m_facturaDinAvize = da; }

    // ---- Product pick ----
    void seteazaNomenclator();

    // ---- Client, delegate, warehouse ----
    void incarcaDateClient(int id);
    // The client's delegates, none chosen and no papers; a single named one chosen when `preselecteaza`.
    void incarcaDelegati(bool preselecteaza = true);
    // The delegates window saved: the list is read again, the delegate, identity card and transport shown stay (a
    // paper the operator did not type is the list's and shows it as it is now).
    void delegatiReincarcati();
    void incarcaGestiuni();
    void clientAdaugat(int idClient);
    // The client list read again after another window saved or deleted a client or changed which clients are
    // listed: the chosen client stays chosen by its id, with its data as stored now (a loaded document keeps its
    // client as the load shows it, listed or not); one that is gone leaves the box with a box saying why. A name
    // typed and not chosen stays typed. `spune` false: the operator was told already (a refused registration).
    void clientiReincarcati(bool spune = true);
    const QList<DateDelegat>& delegati() const { return m_delegati; }

    // ---- Payment mode and currency ----
    bool cmbMoneda_Locked = false;
    QString cmbMoneda_ToolTipText;
    QString txtCurs_ToolTipText;
    void blocheazaMoneda(bool da);
    // The document's own currency, rate and price decimals (a loaded document's, a delivery notes' invoice's), shown
    // on the "Moneda curenta" label; a new one with no lines gives them up for the session's working values.
    void seteazaMonedaDocument(int idMoneda, double curs, int precizie);
    void elibereazaMoneda();
    // a new document whose lines are priced in a currency another desk deleted since
    bool monedaDocumentuluiStearsa() const;
    void arataMonedaDocument();
    // The rates window closed: a new document's rate that the table changed meanwhile is offered, never imposed.
    void cursuriSchimbate();
    // The working currency changed elsewhere: an entry row with no line yet on the document follows it.
    void monedaDeLucruSchimbata();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // The register button: the document handed to the registration socket, then the editor reset for
    // the next one, or the focus on the field a refusal names.
    void cmdInregistreaza_Click();
    editor::Compunere compunere(const editor::StareDocument& s) const;  // what the editor adds to the header and lines
    void cmdAlteInfo_Click();                                           // the extra document text
    void txtMoneda_Click(bool emitere);                                 // the currency labels
    void cmbExplicatieTVA_LostFocus();
    void cmdAdaugaClient_Click();
    // The client editor on the chosen client: closed, the document keeps what it shows (a save shows the client's
    // new data and offers the delegate's papers as listed where they differ from the typed ones).
    void cmdModificaClient_Click();
    void ofertaHartiiDinLista();
    // the kind combo's rule: the kind's layout and defaults (the socket replays it)
    void cmbTipAct_Click();
    void mnuModificaProdus_Click();
    void mnuCopiaza_Click();  // the grid's current row to the clipboard, its cells tab-separated
    void cmbClient_Click();   // the client box's rule, also `AntetEditor::clientAles`
    QWidget* construiesteMijloc();
    void aseazaColoanaClient();
    QScrollArea* derulare() const;  // the window's scrolled area holding the editor, if any
    QWidget* construiesteClient();
    QWidget* construiesteProduse();
    void stivuiesteRanduri(const QStringList& randuri);
    void aseazaRanduri();  // places the rows of m_randuriStivuite in the columns, their visibility kept
    bool documentCuTva() const;
    bool firmaPlatitoare() const;
    void pretPentruAviz();
    void cmbModPlata_LostFocus();
    void cmbDelegat_LostFocus();
    void cmbClient_LostFocus();
    void cmbProdus_LostFocus();
    void coloreaza(QWidget* w, bool roz);
    void arataMeniu(const QPoint& p);
    // A step of the editor: its error is logged and shown after `mesaj`, which names what the step was doing.
    void incearca(const QString& loc, const std::function<void()>& f, const QString& mesaj);
    // the field rules run when a field is left
    void campParasit(QObject* o);
    void campIntrat(QObject* o);
    void txtNumar_LostFocus();
    void txtData_LostFocus();
    void txtCotaTVA_LostFocus();
    void txtDiscount_LostFocus();
    void txtDiscountProdus_LostFocus();
    void txtCantitate_LostFocus();
    void txtPret_LostFocus();
    void blocheazaGestiune(bool da);
    QWidget* controlCamp(compus::Camp c);
    void inregistrat(const compus::DocumentCompus& d, int idFactura);  // the status line, then dupaInregistrare
    void dupaInregistrare(const compus::DocumentCompus& d);
    void hoverMoneda(QObject* o, bool intra);
    bool iaBlocare(int idf);
    // The loaded document's lock was found lost by a renewal: told at once, before anything more is typed.
    void blocarePierduta();
    void aplicaDocument(const compus::DocumentCompus& d, bool storn);
    void golesteStareIncarcare();
    void iesiDinIncarcare();
    void documentNouDupaIncarcare();
    void facturaNoua(std::optional<compus::Tip> tip);  // a new document of that kind (none chosen: nullopt)
    // The header of a new document, through the header's one way of showing one; for another working firm
    // (`firmaNoua`) nothing of the last firm's document stays: no client, no warehouse, its own regime.
    void arataAntetNou(bool firmaNoua = false);
    // Another working firm: its VAT status, its empty header and an empty grid.
    void firmaSchimbata(const socluri::Editor::Firma& f);
    // The same firm's row saved: its defaults are the next document's; the open one keeps what it shows.
    void firmaSalvata(const socluri::Editor::Firma& f);
    // The due days saved in the options: a new document whose due date is still the proposed one follows them.
    void zileScadentaSchimbate();

    bool m_bonFiscal = false;
    bool m_tipBlocat = false;
    QString m_serieTip;                   // the kind's series, as its layout proposed it
    bool m_faraCotaTva = false;           // a firm that is no VAT payer: the document's rate box stays off
    bool m_pastreazaNumar = false;        // during reaplicaTipAct
    bool m_numarTastat = false;           // the operator typed the number shown (not a proposal)
    bool m_numarBonTastat = false;        // the operator typed the receipt number shown (not a proposal)
    std::optional<double> m_cursRefuzat;  // the table's rate the operator declined for this document
    int m_idMonedaLucru = 0;              // the working currency the entry row last followed
    bool m_modificareInCurs = false;
    bool m_inregistrareAutomata = false;
    bool m_facturaDinAvize = false;
    compus::Incarcat m_incarcat;
    modFacturiPeriodice::Planificare m_planificare;  // the recurring template's schedule
    compus::Mod m_mod = compus::Mod::Nou;
    std::optional<QDate> m_scadentaPropusa;        // the due date the editor proposed from the document date
    std::pair<QString, QString> m_intocmitPrimit;  // the preparer's name and CNP as the editor last filled them
    std::pair<QDate, QDate> m_datePropuse;         // the document and shipping dates a new document started with
    bool m_numarCorectat = false;                  // a duplicate number was refused: the next try asks no confirmation
    // the registration's key: one per content of the document (anything changed makes a new write), kept until
    // it is stored; an attempt whose outcome a lost connection hid makes the repeat ask first whether it was stored
    scriere::Cheie m_cheie;
    bool m_stornareInCurs = false;
    bool m_gestiuneBlocata = false;  // the document's lines or its loading hold the warehouse
    bool m_deschideListaLaIntrare = true;
    int m_clientiReincarcati = 0;  // counts the client list's reloads: the client editor saved
    int m_idClientDeAdaugat = -2;
    QList<DateDelegat> m_delegati;
    QHash<QString, QWidget*> m_randuri;
    QHash<QString, QLabel*> m_etichete;     // the rows' labels, by the same keys
    QGridLayout* m_stiva = nullptr;         // the document's rows in two columns
    QStringList m_ordineRanduri;            // every row's key, in the order they were built
    QBoxLayout* m_coloanaClient = nullptr;  // the client box and the shipping boxes
    QWidget* m_expeditie = nullptr;         // the shipping, issuer and other-information boxes
    int m_coloaneRanduri = 1;               // the document's rows in one column, or two in a wide editor
    QStringList m_randuriStivuite;          // the rows shown now, in their order
    int m_idFactCuTva = 0;                  // the stored document whose VAT flag is cached
    bool m_cuTvaStocat = false;
    double m_cantitateLaIntrare = 0;
    bool m_dialogMonedaDeschis = false;
    CTooltip* m_balonClient = nullptr;
    CTooltip* m_balonGestiune = nullptr;
    BlocareEditare* m_blocare = nullptr;

private:
    friend class SocluEditor;  // the editor's socket, the one way in from outside

    // Controls
    QGroupBox* FrameColoanaMijloc;
    QWidget* picFundalColoanaMijloc;
    QLabel* lblDataPlanificare;
    QPushButton* cmdPlanificareEmitere;
    QLineEdit* txtNrAWB;
    QPushButton* cmdAdaugaModel;
    QPushButton* cmdModificaModel;
    QPushButton* cmdInregistreaza;
    QPushButton* cmdAnuleaza;

    QGroupBox* FrameClient;
    QPushButton* cmdAdaugaClient;
    QPushButton* cmdModificaClient;
    QLabel* lblCIF;
    QLineEdit *txtCIFClient, *txtNrRegComClient, *txtSediuClient, *txtPunctLucruClient, *txtJudetTaraClient,
        *txtBancaClient, *txtContClient, *txtEmailClient, *txtAlteDateClient;
    QGroupBox* FrameDateExpeditie;
    QGroupBox* FrameIntocmit;
    QLabel* lblGestiune;
    QGroupBox* FrameAlteInfo;
    QPushButton* cmdAlteInfo;

    QGroupBox* Frame4;
    QLineEdit* txtMoneda;
    QLineEdit* txtMonedaEmitere;
    QMenu* mnuPopup;
    QAction* mnuModificaProdus;
    QAction* mnuSterge;
    QAction* mnuCopiaza;

    editor::AntetEditor m_antet{this};
    editor::LiniiEditor m_linii{this};
    editor::RandIntrare m_intrare{this, m_antet, m_linii};

    Controale m_controale{FrameColoanaMijloc,
                          picFundalColoanaMijloc,
                          m_antet.cmbTipAct,
                          m_antet.txtSerie,
                          m_antet.txtNumar,
                          m_antet.txtData,
                          lblDataPlanificare,
                          cmdPlanificareEmitere,
                          m_antet.txtCotaTVA,
                          m_antet.chkTVALaIncasare,
                          m_antet.chkTaxareInversa,
                          m_antet.txtDiscount,
                          m_antet.txtScadenta,
                          m_antet.txtZileScadenta,
                          m_antet.txtPenalizare,
                          m_antet.cmbModPlata,
                          m_antet.txtContract,
                          m_antet.txtNrBon,
                          m_antet.txtNrAviz,
                          txtNrAWB,
                          m_antet.cmbObs,
                          m_antet.cmbModel,
                          cmdAdaugaModel,
                          cmdModificaModel,
                          cmdInregistreaza,
                          cmdAnuleaza,
                          FrameClient,
                          m_antet.cmbClient,
                          cmdAdaugaClient,
                          cmdModificaClient,
                          lblCIF,
                          txtCIFClient,
                          txtNrRegComClient,
                          txtSediuClient,
                          txtPunctLucruClient,
                          txtJudetTaraClient,
                          txtBancaClient,
                          txtContClient,
                          txtEmailClient,
                          txtAlteDateClient,
                          FrameDateExpeditie,
                          m_antet.cmbDelegat,
                          m_antet.txtBISeria,
                          m_antet.txtBINumar,
                          m_antet.txtMijlocTransport,
                          m_antet.txtDataExpediere,
                          FrameIntocmit,
                          m_antet.txtIntocmitNume,
                          m_antet.txtIntocmitCNP,
                          lblGestiune,
                          m_antet.cmbGestiune,
                          FrameAlteInfo,
                          cmdAlteInfo,
                          Frame4,
                          txtMoneda,
                          txtMonedaEmitere,
                          m_intrare.txtProdus,
                          m_intrare.cmbProdus,
                          m_intrare.txtUM,
                          m_intrare.txtCantitate,
                          m_intrare.lblFaraTva,
                          m_intrare.txtPret,
                          m_intrare.cmbMoneda,
                          m_intrare.lblCota,
                          m_intrare.cmbCotaTVAProdus,
                          m_intrare.cmbExplicatieTVA,
                          m_intrare.txtDiscountProdus,
                          m_intrare.lblDiscountProdus,
                          m_intrare.lblExplicatieTVA,
                          m_intrare.cmdAdauga,
                          m_linii.grdProduse,
                          mnuPopup,
                          mnuModificaProdus,
                          mnuSterge,
                          mnuCopiaza};
};

#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include "doclist/modComenziLista.h"
#include "doclist/modListaDocumente.h"
#include "ui/fereastralista.h"

class CasetaData;
class ModelListaDocumente;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTableWidget;

// "Lista documente": the working firm's documents filtered by client, number, series, currency,
// warehouse, type, state, period and product, newest first, with the lines of the current one. A long
// list loads page by page while the window stays responsive; a header click asks for the rows again
// in that column's order.
class frmFacturi : public FereastraLista {
    Q_OBJECT
public:
    explicit frmFacturi(QWidget* parent = nullptr);
    ~frmFacturi() override;

    // The commands built by later parts of the program: until one is registered its button stays
    // disabled with a tooltip.
    enum class Comanda { Anuleaza, Modifica, Sterge, Storneaza, Copiaza };
    using Actiune = std::function<void(frmFacturi&)>;
    static void inregistreazaComanda(Comanda c, Actiune a);
    static bool areComanda(Comanda c);

    // Reloads the list with the current filters: the first page shows at once, the rest follows. A statement
    // the index cannot answer at once (a product searched, a column's order over every row, a number) is read on
    // a worker: the list shows what it showed until the answer's first page comes, a newer reload drops it.
    void incarcaFacturi();
    bool seIncarca() const;  // an answer or pages still to come
    // The last reload failed: lblNecitita says the list could not be read, of the server or of the local database
    // as the run works, and the list shows no rows.
    bool listaNecitita() const;
    void incarcaTot();  // waits for the remaining pages (tests, commands)
signals:
    void incarcat();  // a reload's rows have all come, or it failed

public:
    void selecteazaFacturaInGrid(int idf);
    void incarcaContinut();
    // The filters of the boxes; nothing (after the message) when the chosen currency is unknown.
    std::optional<modListaDocumente::Filtru> filtru();

    // The current row's cells; -1 / "" when the list is empty.
    int idCurent() const;
    int tipCurent() const;
    QString numarCurent() const;
    // The rows of the selected block, first to last.
    QList<int> randuriSelectate() const;
    const ModelListaDocumente& model() const { return *model_; }

    QString dataInitialaSalvata;
    QString dataFacturaSelectata;  // dd/MM/yyyy of the current row's document
    bool incarcareInCurs = false;

    QRadioButton* optTotiClientii;
    QRadioButton* optDoarClientul;
    QComboBox* cmbClient;
    QLineEdit* txtNumar;
    QComboBox* cmbSerie;
    QComboBox* cmbMoneda;
    QComboBox* cmbGestiune;
    QComboBox* cmbTipDocumente;
    QComboBox* cmbStareDoc;
    QComboBox* cmbPerioada;
    CasetaData* txtDataInitiala;
    CasetaData* txtDataFinala;
    QCheckBox* chkDoar100;
    QLabel *lblAnulat, *lblProforma, *lblTransf, *lblAviz, *lblAlb;
    QTableView* grdFacturi;
    QLabel* lblNecitita;
    QCheckBox* chkProdus;
    QLineEdit* txtProdus;
    QPushButton* cmdCopiereStornare;
    QTableWidget* grdContinutFactura;
    QCheckBox* chkPlic;
    QPushButton *cmdVizualizare, *cmdTiparire, *cmdModificare, *cmdSterge, *cmdAnuleaza, *cmdStornare, *cmdCopiere;

    // The filter controls' reactions.
    void optTotiClientii_Click();
    void optDoarClientul_Click();
    void cmbClient_Cauta(bool silent);
    void txtNumar_LostFocus();
    void txtData_LostFocus(CasetaData* caseta);
    void txtProdus_LostFocus();
    void chkProdus_Click();
    void cmbTipDocumente_Click();
    // The delivery notes' mentions join the types on the box's first use: reading them means reading every
    // delivery note of the firm, too slow for the window's opening and for the UI thread, so they are read on a
    // worker and added to the box when they come.
    void incarcaMentiuni();
    bool seIncarcaMentiuni() const;  // asked for, not come yet
    void sorteazaDupa(int coloana);  // the list's header click
    // The commands of this window.
    void cmdTiparire_Click();
    void cmdVizualizare_Click();
    void cmdRefresh_Click() override;
    // The commands of later parts, registered by the program (inregistreazaComanda).
    void cmdAnuleaza_Click();
    void cmdModificare_Click();
    void cmdSterge_Click();
    void cmdStornare_Click();
    void cmdCopiere_Click();
    void cmdCopiereStornare_Click();  // the hidden "Copiere / Stornare"
    // Checks the row, opens the copy window on it, then shows the list again with the row selected.
    template <class Fereastra>
    void deschideCopiere(const QString& comanda,
                         std::optional<modComenziLista::Refuz> (*verifica)(const modComenziLista::Rand&));
    // A row as the commands read it; an empty one (no number) past the list's rows.
    modComenziLista::Rand randComanda(int rand) const;
    modComenziLista::Rand randCurent() const;

protected:
    void Form_Activate() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void incarcaMonezi();
    void incarcaTipDocumente();
    void incarcaSerii();
    void incarcaGestiuni();
    void oprireIncarcare();
    void citireEsuata();
    // The read of f on the worker; `aratate`: the first rows, read in place and shown, that its answer goes on from.
    void pornesteFundal(const modListaDocumente::Filtru& f, const QList<modListaDocumente::RandDocument>& aratate = {});
    void paginaFundal(const QList<modListaDocumente::RandDocument>& r);
    // the row the list waits for, when this page brought it
    void selecteazaDacaASosit(const QList<modListaDocumente::RandDocument>& pagina);
    void dupaPrimaPagina();
    void randSchimbat();
    void seteazaTitluri();
    void seteazaButoane();
    void selecteazaRand(int rand);
    modListaDocumente::TipDocumente tipAles(QString* mentiune = nullptr) const;
    // the reload of a filter change, unless the boxes are being filled
    void laSchimbare();
    // The refusal shown, then what it asks of the list.
    void aplicaRefuz(const modComenziLista::Refuz& r);
    void stornare(const modComenziLista::Rand& r);
    void transformare(const modComenziLista::Rand& r);
    void facturaDinAvize();
    // What the two row-dependent buttons do for the current row; their captions follow.
    enum class ComandaAnulare { Anuleaza, Inregistreaza };
    enum class ComandaStornare { Storneaza, Transforma, GenereazaFactura, SuspendaEmitere };
    void seteazaComenzi(ComandaAnulare anulare, ComandaStornare stornare);
    // The keys of the list's writes (cancel, conversion, copies), one per content until it is stored: kept across
    // the list's openings, so that a repeat after a lost connection finds the first attempt.
    static scriere::Chei& chei();

    ModelListaDocumente* model_;
    ComandaAnulare comandaAnulare_ = ComandaAnulare::Anuleaza;
    ComandaStornare comandaStornare_ = ComandaStornare::Storneaza;
    bd::LucruFundal fundal_;
    bd::LucruFundal fundalMentiuni_;
    bool asteaptaPrimaPagina_ = false;  // the worker's answer has not shown yet
    QList<int> aratateInPrimaPagina_;   // the rows read in place that the worker's first page should begin with
    int idDeSelectat_ = 0;
    bool faraContinut_ = false;
    bool mentiuniIncarcate_ = false;
    std::optional<int> coloanaOrdine_;
    bool descrescator_ = false;
};

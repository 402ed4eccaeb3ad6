/*
 * Keeps the product catalogue and each client's preferential prices in one window with two tabs
 * that share a single edit form. Selecting a row copies a product into the form and sets
 * m_idModificat; cmdOK_Click then adds (id 0), changes the product, or stores the client's price,
 * depending on that id and on the open tab. Prices are stored without VAT, while m_faraTva decides
 * how they are shown and typed. Both grids are filled from the same product list, and the chosen
 * client's prices are laid over the second one afterwards. m_formular holds the form as last
 * loaded or reset, so closing or cancelling can tell whether something was edited.
 */
#include "catalogue/frmNomenclator.h"
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include "catalogue/frmImportNomenclator.h"
#include "catalogue/frmModificareCoteTVA.h"
#include "catalogue/frmMonezi.h"
#include "catalogue/modCursBNR.h"
#include "catalogue/modNomenclator.h"
#include "catalogue/modPreturiPreferentiale.h"
#include "catalogue/modProduse.h"
#include "core/bazadate.h"
#include "core/cautari.h"
#include "core/ceas.h"
#include "core/clepsidra.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "ui/controale.h"
#include "ui/grila.h"
#include "ui/interfatamain.h"
#include "ui/listecombo.h"
#include "ui/rapoarte.h"
#include "ui/socluri.h"
#include "ui/tastatura.h"

using mesaje::Butoane;
using mesaje::Icon;

namespace {
const QString captionAdauga = QStringLiteral("Adauga");
const QString captionModifica = QStringLiteral("Modifica");
// The headings follow the order of the cells built in incarcaProduse: name 0, code 1, VAT 2, unit
// 3, price 4, currency 5, kind 6, account 7, id 8. A column moved here must also move there, in
// the index constants below and in the literal indexes used with celula.
const QString formatProduse =
    QStringLiteral("<Denumire|<Cod produs|<TVA(%)|<UM|>Pret unitar fara TVA|<Moneda|<Tip|<Cont|ID");
const QString formatPreferentiale =
    QStringLiteral("<Denumire|<Cod produs|<TVA(%)|<UM|>Pret unitar fara TVA|<Moneda|<Tip|Cont|ID");
constexpr int coloanaId = 8;
constexpr int coloanaPret = 4;
constexpr int coloanaMoneda = 5;
const QColor roz(254, 213, 213);  // &HD5D5FE

// Makes a label that looks like a link. A QLabel has no clicked signal, so the caller must also
// install this window's event filter on it, where the hover effect and the click are handled.
QLabel* legatura(const QString& text, QWidget* p, const char* nume) {
    auto* l = new QLabel(text, p);
    l->setObjectName(QLatin1String(nume));
    l->setStyleSheet(QStringLiteral("color: #0000c0; text-decoration: underline;"));
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// Takes a decimal comma as well as a point, as the validators of the boxes do: "12,5" and "12.5"
// both give 12.5.
double valoare(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return modGeneral::numarDinInceput(t);
}

// A stored price as the lists show numbers: six decimals at most, no trailing zeros.
QString textPret(double v) {
    // Six fixed decimals guarantee a point in the text, so cutting zeros cannot reach the whole
    // part: 100 goes from "100.000000" to "100." and then to "100". A tiny negative value such as
    // -0.0000001 ends as "-0" and is turned into "0".
    QString s = QString::number(v, 'f', 6);
    while (s.endsWith(u'0')) s.chop(1);
    if (s.endsWith(u'.')) s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// The editor's price-entry mode; the setting when there is no editor.
bool modPretFaraTva() {
    if (const std::optional<bool> f = socluri::editor().preturiFaraTva()) return *f;
    return tabelsetari::PreturiFaraTva.da();
}
}  // namespace

frmNomenclator::frmNomenclator(QWidget* parent) : FereastraLista(QSize(911, 703), parent) {
    setObjectName(QStringLiteral("frmNomenclator"));
    setWindowTitle(QStringLiteral("Nomenclator produse"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    auto* l = new QVBoxLayout(pctBackground);
    auto* sus = new QHBoxLayout;
    l->addLayout(sus);
    auto* fraCauta = new QGroupBox(QStringLiteral("Cauta produs"), pctBackground);
    auto* hc = new QHBoxLayout(fraCauta);
    hc->addWidget(new QLabel(QStringLiteral("Denumire:"), fraCauta));
    txtCautaProdus = new QLineEdit(fraCauta);
    txtCautaProdus->setObjectName(QStringLiteral("txtCautaProdus"));
    txtCautaProdus->setMaxLength(250);
    txtCautaProdus->setProperty(modGeneral::proprietateEnterPropriu, true);
    txtCautaProdus->installEventFilter(this);
    cmdCautaProdus = new QPushButton(QStringLiteral("Cauta"), fraCauta);
    cmdCautaProdus->setObjectName(QStringLiteral("cmdCautaProdus"));
    hc->addWidget(txtCautaProdus, 1);
    hc->addWidget(cmdCautaProdus);
    sus->addWidget(fraCauta, 2);
    auto* fraSpeciale = new QGroupBox(QStringLiteral("Operatii speciale"), pctBackground);
    auto* hs = new QHBoxLayout(fraSpeciale);
    lblCoteTVA = legatura(QStringLiteral("Modificare cote TVA"), fraSpeciale, "lblCoteTVA");
    lblCoteTVA->installEventFilter(this);
    hs->addWidget(lblCoteTVA);
    lblOferta = legatura(QStringLiteral("Tiparire oferta"), fraSpeciale, "lblOferta");
    lblOferta->installEventFilter(this);
    hs->addWidget(lblOferta);
    sus->addWidget(fraSpeciale, 1);
    auto* fraExcel = new QGroupBox(QStringLiteral("Excel / CSV"), pctBackground);
    auto* he = new QHBoxLayout(fraExcel);
    cmdExporta = new QPushButton(QStringLiteral("Exporta fisier"), fraExcel);
    cmdExporta->setObjectName(QStringLiteral("cmdExporta"));
    he->addWidget(cmdExporta);
    cmdImporta = new QPushButton(QStringLiteral("Importa nomenclator"), fraExcel);
    cmdImporta->setObjectName(QStringLiteral("cmdImporta"));
    he->addWidget(cmdImporta);
    sus->addWidget(fraExcel, 1);

    TabPret = new QTabWidget(pctBackground);
    TabPret->setObjectName(QStringLiteral("TabPret"));
    auto* tab0 = new QWidget(TabPret);
    auto* t0 = new QVBoxLayout(tab0);
    t0->addWidget(new QLabel(QStringLiteral("Lista produse:"), tab0));
    grdProduse = new QTableWidget(tab0);
    grdProduse->setObjectName(QStringLiteral("grdProduse"));
    modGeneral::pregatesteGrila(grdProduse);
    modGeneral::conecteazaSortare(grdProduse, true);
    t0->addWidget(grdProduse, 1);
    TabPret->addTab(tab0, QStringLiteral("Preturi"));
    auto* tab1 = new QWidget(TabPret);
    auto* t1 = new QVBoxLayout(tab1);
    auto* hClient = new QHBoxLayout;
    auto* lblClient = new QLabel(QStringLiteral("Client:"), tab1);
    QFont bold = lblClient->font();
    bold.setBold(true);
    lblClient->setFont(bold);
    hClient->addWidget(lblClient);
    cmbClient = new QComboBox(tab1);
    cmbClient->setObjectName(QStringLiteral("cmbClient"));
    cmbClient->setEditable(true);
    cmbClient->setInsertPolicy(QComboBox::NoInsert);
    cmbClient->setMinimumWidth(350);
    hClient->addWidget(cmbClient);
    hClient->addStretch(1);
    t1->addLayout(hClient);
    grdProdusePreferentiale = new QTableWidget(tab1);
    grdProdusePreferentiale->setObjectName(QStringLiteral("grdProdusePreferentiale"));
    modGeneral::pregatesteGrila(grdProdusePreferentiale);
    modGeneral::conecteazaSortare(grdProdusePreferentiale, true);
    t1->addWidget(grdProdusePreferentiale, 1);
    TabPret->addTab(tab1, QStringLiteral("Preturi preferentiale"));
    l->addWidget(TabPret, 1);

    auto* fra = new QGroupBox(QStringLiteral("Adaugare/modificare produs"), pctBackground);
    // This frame is what controale::valoriControale reads, so only the controls inside it count as
    // edits. The search box and the client box lie outside it.
    fraProdus = fra;
    auto* g = new QGridLayout(fra);
    // The boxes made here get the event filter as well, which is how the price and tax boxes are
    // reformatted when they lose focus.
    auto caseta = [fra, this](const char* nume, int lungime) {
        auto* t = new QLineEdit(fra);
        t->setObjectName(QLatin1String(nume));
        t->setMaxLength(lungime);
        t->installEventFilter(this);
        return t;
    };
    auto lista = [fra](const char* nume) {
        auto* c = new QComboBox(fra);
        c->setObjectName(QLatin1String(nume));
        return c;
    };
    cmbTip = lista("cmbTip");
    txtDenumire = caseta("txtDenumire", 250);
    txtCodProdus = caseta("txtCodProdus", 30);
    txtProcentTaxa = caseta("txtProcentTaxa", 30);
    // Numbers only in the tax and price boxes: what is stored is what was parsed.
    txtProcentTaxa->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*([.,][0-9]*)?")), txtProcentTaxa));
    txtProcentTaxa->hide();
    cmbCotaTVAProdus = lista("cmbCotaTVAProdus");
    cmbExplicatieTVA = lista("cmbExplicatieTVA");
    cmbExplicatieTVA->setEditable(true);
    cmbExplicatieTVA->installEventFilter(this);
    txtUM = caseta("txtUM", 10);
    txtPret = caseta("txtPret", 10);
    txtPret->setAlignment(Qt::AlignRight);
    // Unlike the tax box, this one lets a minus sign through. A negative price is stopped in
    // cmdOK_Click, where the operator gets a message saying why.
    txtPret->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*([.,][0-9]*)?")), txtPret));
    cmbMoneda = lista("cmbMoneda");
    txtCont = caseta("txtCont", 10);
    lblCodProdus = new QLabel(QStringLiteral("Cod produs"), fra);
    lblCodProdus->setObjectName(QStringLiteral("lblCodProdus"));
    lblExplicatieTVA = new QLabel(QStringLiteral("Explicatie TVA produs"), fra);
    lblFaraTva = new QLabel(QStringLiteral("Pret fara TVA"), fra);
    lblFaraTva->setObjectName(QStringLiteral("lblFaraTva"));
    lblCont = new QLabel(QStringLiteral("Cont produs"), fra);
    Label2 = legatura(QStringLiteral("Monede..."), fra, "Label2");
    Label2->installEventFilter(this);
    g->addWidget(new QLabel(QStringLiteral("Tip"), fra), 0, 0);
    g->addWidget(cmbTip, 1, 0);
    g->addWidget(new QLabel(QStringLiteral("Denumire"), fra), 0, 1);
    g->addWidget(txtDenumire, 1, 1, 1, 3);
    g->addWidget(lblCodProdus, 0, 4);
    g->addWidget(txtCodProdus, 1, 4);
    // Shares its grid cell with the product code. cmbTip_Click shows one of the two and hides the
    // other, so they must not be visible together.
    g->addWidget(txtProcentTaxa, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("Cota TVA"), fra), 2, 0);
    g->addWidget(cmbCotaTVAProdus, 3, 0);
    g->addWidget(lblExplicatieTVA, 2, 1);
    g->addWidget(cmbExplicatieTVA, 3, 1, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Unit. Masura"), fra), 2, 3);
    g->addWidget(txtUM, 3, 3);
    g->addWidget(lblFaraTva, 2, 4);
    g->addWidget(txtPret, 3, 4);
    g->addWidget(new QLabel(QStringLiteral("Moneda"), fra), 0, 5);
    g->addWidget(cmbMoneda, 1, 5);
    g->addWidget(Label2, 2, 5);
    g->addWidget(lblCont, 2, 6);
    g->addWidget(txtCont, 3, 6);
    auto* butoane = new QHBoxLayout;
    cmdOK = new QPushButton(captionAdauga, fra);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdAnuleaza = new QPushButton(QStringLiteral("Anuleaza modificari"), fra);
    cmdAnuleaza->setObjectName(QStringLiteral("cmdAnuleaza"));
    cmdSterge = new QPushButton(QStringLiteral("Sterge"), fra);
    cmdSterge->setObjectName(QStringLiteral("cmdSterge"));
    butoane->addStretch(1);
    for (QPushButton* b : {cmdOK, cmdAnuleaza, cmdSterge}) butoane->addWidget(b);
    g->addLayout(butoane, 4, 0, 1, 7);
    l->addWidget(fra);
    // Inside a dialog, push buttons are auto-default and Enter would press one. Switching that off
    // keeps Enter in a text box from saving or deleting something.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

    connect(grdProduse, &QTableWidget::cellClicked, this, [this] {
        if (!emptyTable()) selecteazaProdus();
    });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // The question about unsaved edits belongs to the button. cmdAnuleaza_Click itself resets the
    // form without asking.
    connect(cmdAnuleaza, &QPushButton::clicked, this, [this] {
        if (controale::poateRenunta(fraProdus, m_formular)) cmdAnuleaza_Click();
    });
    connect(cmdSterge, &QPushButton::clicked, this, [this] {
        if (pePreferentiale())
            stergePretPreferential();
        else
            stergeProdus();
        verificaButonStergere();
    });
    connect(cmdExporta, &QPushButton::clicked, this, [this] { cmdExporta_Click(); });
    connect(TabPret, &QTabWidget::currentChanged, this, [this] { TabPret_Click(); });
    connect(cmbClient, &QComboBox::activated, this, [this] { cmbClient_Click(); });
    // Enter searches the clients (the working firm's, or every firm's when they are shared)
    cmbClient->setProperty(modGeneral::proprietateEnterPropriu, true);
    cmbClient->lineEdit()->setProperty(modGeneral::proprietateEnterPropriu, true);
    cmbClient->lineEdit()->installEventFilter(this);
    connect(grdProdusePreferentiale, &QTableWidget::cellDoubleClicked, this,
            [this] { grdProdusePreferentiale_DblClick(); });
    // Moving to another row can change whether the delete button applies, since it is enabled only
    // for rows that carry the client's own price.
    connect(grdProdusePreferentiale, &QTableWidget::currentCellChanged, this, [this] { verificaButonStergere(); });
    connect(cmdCautaProdus, &QPushButton::clicked, this, [this] { cmdCautaProdus_Click(); });
    connect(cmdImporta, &QPushButton::clicked, this, [this] { cmdImporta_Click(); });
    connect(cmbTip, &QComboBox::currentIndexChanged, this, [this] { cmbTip_Click(); });
    connect(cmbCotaTVAProdus, &QComboBox::currentIndexChanged, this, [this] { seteazaExplicatieTVA(); });
    connect(txtCautaProdus, &QLineEdit::textEdited, this, [this] { txtCautaProdus->setPalette(QPalette()); });

    // The price mode must be known before Form_Load, which passes it to seteazaModPret. The
    // signals are connected by now too, so the handlers that run while the lists load find all
    // their controls created.
    m_faraTva = modPretFaraTva();
    Form_Load();
    modMouseWheel::ataseazaRotita(grdProduse);
    modGeneral::aplicaObiceiuriTastatura(this);
}

frmNomenclator::~frmNomenclator() { modMouseWheel::detaseazaRotita(grdProduse); }

// Runs at opening and again after the VAT rate window or an import, so it rereads the lists and
// drops whatever is in the form. m_cuCont is set before incarcaProduse and initializeazaInterfata
// because they use it for the width of the account column and the visibility of the account box.
void frmNomenclator::Form_Load() {
    incarcaMonezi();
    incarcaCoteTVA();
    incarcaTipuriProduse();
    incarcaClienti();
    m_cuCont = tabelsetari::ExportWinMentor.da();
    incarcaProduse();
    initializeazaInterfata();
    seteazaModPret(m_faraTva);
    cmbExplicatieTVA->clear();
    modErrorHandling::incearca(
        QStringLiteral("frmNomenclator"),
        [this] {
            for (const modGeneral::ExplicatieTVA& e : modGeneral::explicatiiTVA())
                cmbExplicatieTVA->addItem(e.denumire, e.id);
        },
        QStringLiteral("Eroare incarcare explicatii TVA: "));
    cmbExplicatieTVA->setCurrentIndex(-1);
    seteazaInterfata(0);
    // Taken last, after the lists and the reset have settled the controls. Taken earlier, values
    // set by the loading itself would count as the operator's edits.
    m_formular = controale::valoriControale(fraProdus);
}

// QDialog sends both Esc and the title bar's close button through reject, so this one check covers
// both ways of leaving with unsaved edits.
void frmNomenclator::reject() {
    if (!controale::poateRenunta(fraProdus, m_formular)) return;
    FereastraLista::reject();
}

void frmNomenclator::seteazaModPret(bool faraTva) {
    m_faraTva = faraTva;
    lblFaraTva->setText(faraTva ? QStringLiteral("Pret fara TVA") : QStringLiteral("Pret CU TVA"));
    QFont f = lblFaraTva->font();
    f.setBold(!faraTva);
    lblFaraTva->setFont(f);
}

// Gives an empty text for a negative row or a missing cell, so callers can pass currentRow()
// without checking it first.
QString frmNomenclator::celula(int rand, int coloana) const {
    const QTableWidgetItem* it = rand >= 0 ? grdProduse->item(rand, coloana) : nullptr;
    return it ? it->text() : QString();
}

// Fills both grids with the same products at catalogue prices. The second grid thereby loses the
// prices and currencies of a client shown before, so incarcaPreturiPreferentiale has to run after
// this method, not before it. If the read fails, both grids are emptied and the error is reported
// here.
void frmNomenclator::incarcaProduse() {
    Clepsidra c;
    try {
        const QList<modNomenclator::RandProdus> produse = modNomenclator::listaProduse();
        auto celule = [](const modNomenclator::RandProdus& p) {
            using modGeneral::textCelula;
            return QStringList{p.denumire, p.cod,  textCelula(p.cotaTva), p.um, textCelula(p.pret), p.moneda,
                               p.tip,      p.cont, QString::number(p.id)};
        };
        modGeneral::incarcaGrila(grdProduse, produse, 9, celule);
        modGeneral::incarcaGrila(grdProdusePreferentiale, produse, 9, celule);
    } catch (const std::exception& e) {
        modGeneral::golesteGrila(grdProduse);
        modGeneral::golesteGrila(grdProdusePreferentiale);
        modErrorHandling::raporteaza(QStringLiteral("Eroare incarcare produse: "), e, QStringLiteral("incarcaProduse"),
                                     {});
    }
    if (grdProdusePreferentiale->columnCount() < 9) grdProdusePreferentiale->setColumnCount(9);
    modGeneral::coloreazaRanduri(grdProdusePreferentiale);
    modGeneral::seteazaFormatAntet(grdProdusePreferentiale, formatPreferentiale);
    // The id column has width 0, and the account column too when accounts are not in use. Their
    // texts stay in the cells, where the selection and delete methods read them.
    modGeneral::seteazaLatimiColoane(grdProdusePreferentiale, {double(latimeDenumire()), 1700, 800, 700, 1750, 800,
                                                               1150, m_cuCont ? 1300.0 : 0.0, 0});
    if (grdProdusePreferentiale->rowCount() > 0) grdProdusePreferentiale->setCurrentCell(0, 0);
    if (grdProduse->columnCount() < 9) grdProduse->setColumnCount(9);
    modGeneral::coloreazaRanduri(grdProduse);
    modGeneral::seteazaFormatAntet(grdProduse, formatProduse);
    modGeneral::seteazaLatimiColoane(
        grdProduse, {double(latimeDenumire()), 1700, 800, 700, 1800, 800, 1150, m_cuCont ? 1300.0 : 0.0, 0});
    if (grdProduse->rowCount() > 0) grdProduse->setCurrentCell(0, 0);
}

// A grid with one row whose cells are all blank counts as empty too, so a click on such a row does
// not try to load a product.
bool frmNomenclator::emptyTable() const {
    if (grdProduse->rowCount() == 0) return true;
    if (grdProduse->rowCount() > 1) return false;
    for (int c = 0; c < grdProduse->columnCount(); ++c)
        if (!celula(0, c).isEmpty()) return false;
    return true;
}

void frmNomenclator::incarcaMonezi() {
    cmbMoneda->clear();
    modErrorHandling::incearca(
        QStringLiteral("incarcaMonezi"),
        [this] {
            // Entries carry just the name, without an id. The id is looked up by name when saving,
            // and a selected product's currency is found with findText.
            for (const modGeneral::Moneda& m : modGeneral::monezi()) cmbMoneda->addItem(m.nume);
        },
        QStringLiteral("Eroare incarcare monede: "));
    cmbMoneda->setCurrentIndex(-1);
}

void frmNomenclator::incarcaCoteTVA() {
    modErrorHandling::incearca(
        QStringLiteral("incarcaCoteTVA"), [this] { modGeneral::incarcaComboCoteTVA(cmbCotaTVAProdus); },
        QStringLiteral("Eroare incarcare cote TVA: "));
    cmbCotaTVAProdus->setCurrentIndex(-1);
}

void frmNomenclator::incarcaTipuriProduse() {
    cmbTip->clear();
    // The position in this list is the stored kind: 0 service, 1 goods, 2 accommodation. The save
    // writes currentIndex and the selection sets it back, so the order must not change.
    cmbTip->addItems({QStringLiteral("Serviciu"), QStringLiteral("Marfa"), QStringLiteral("Serviciu cazare")});
    cmbTip->setCurrentIndex(-1);
}

// Empties the form and returns it to adding, since cmdOK_Click takes an id of 0 as a new product.
// It also forgets what was remembered about the previous product, so methods that load a row must
// call it first and set their values afterwards.
void frmNomenclator::initializeazaInterfata() {
    for (QLineEdit* t : {txtDenumire, txtCodProdus, txtProcentTaxa, txtUM, txtPret, txtCont}) t->clear();
    cmdOK->setText(captionAdauga);
    m_idModificat = 0;
    m_codLaSelectie.clear();
    m_laSelectie.reset();
    m_cotaPastrata.reset();
    m_pretAfisat.reset();
    for (QComboBox* c : {cmbMoneda, cmbCotaTVAProdus, cmbExplicatieTVA, cmbTip}) c->setCurrentIndex(-1);
    cmbExplicatieTVA->setEditText(QString());
    // Called directly because the index may already have been -1, in which case no signal is
    // emitted and the code and tax boxes would not be set right.
    cmbTip_Click();
    cmdAnuleaza->setEnabled(false);
    txtCont->setVisible(m_cuCont);
    lblCont->setVisible(m_cuCont);
}

// On the products tab the whole form can be edited. On the preferential tab just the price stays
// open and the save button is off until a row is loaded, because a client's price needs an
// existing product.
void frmNomenclator::seteazaInterfata(int tab) {
    const bool produse = tab == 0;
    cmdOK->setText(produse ? captionAdauga : captionModifica);
    cmdOK->setEnabled(produse);
    for (QWidget* w : std::initializer_list<QWidget*>{txtDenumire, txtUM, txtCont, txtCodProdus, txtProcentTaxa,
                                                      cmbMoneda, cmbTip, lblCodProdus, lblCont})
        w->setEnabled(produse);
    txtPret->setEnabled(true);
    if (produse) {
        seteazaExplicatieTVA();
    } else {
        cmbExplicatieTVA->setEnabled(false);
        lblExplicatieTVA->setEnabled(false);
    }
    Label2->setVisible(produse);
}

void frmNomenclator::seteazaExplicatieTVA() {
    // A VAT explanation goes with a rate of zero. With "0" chosen the box opens; with "19", or
    // with no rate chosen, it is closed and emptied. An explanation therefore has to be set after
    // the rate, or this handler erases it.
    const bool zero = cmbCotaTVAProdus->currentIndex() >= 0 && cmbCotaTVAProdus->currentText().toDouble() == 0;
    cmbExplicatieTVA->setEnabled(zero);
    lblExplicatieTVA->setEnabled(zero);
    if (!zero) {
        cmbExplicatieTVA->setCurrentIndex(-1);
        cmbExplicatieTVA->setEditText(QString());
    }
}

// Compares numbers and not texts, so "19" finds an entry written "19.00". When several entries are
// equal the last one is taken. A text that is not a number, or a rate not in the list, leaves
// nothing selected, which callers test for.
void frmNomenclator::selecteazaCotaTVAProdus(const QString& cota) {
    bool numar = false;
    const double v = cota.trimmed().toDouble(&numar);
    int gasit = -1;
    if (!numar) {
        cmbCotaTVAProdus->setCurrentIndex(-1);
        return;
    }
    for (int i = 0; i < cmbCotaTVAProdus->count(); ++i)
        if (cmbCotaTVAProdus->itemText(i).toDouble() == v) gasit = i;
    cmbCotaTVAProdus->setCurrentIndex(gasit);
}

void frmNomenclator::selecteazaExplicatie(int id) { modGeneral::selecteazaDupaId(cmbExplicatieTVA, id); }

void frmNomenclator::cmbTip_Click() {
    const bool cazare = cmbTip->currentIndex() == 2;
    lblCodProdus->setText(cazare ? QStringLiteral("Procent taxa statiune") : QStringLiteral("Cod produs"));
    txtProcentTaxa->setVisible(cazare);
    txtCodProdus->setVisible(!cazare);
}

// Remembers the stored net price together with the gross one the box shows for it. It reads the
// gross from txtPret, so it must be called after that box is filled. In net mode there is no
// conversion to undo and nothing is kept.
void frmNomenclator::retinePretAfisat(double net, double cota) {
    if (m_faraTva) return;
    m_pretAfisat = PretAfisat{net, valoare(txtPret->text()), cota};
}

double frmNomenclator::pretNet(double pret, double cota) const {
    if (m_faraTva) return modGeneral::rotunjeste(pret, 6);
    if (m_pretAfisat && pret == m_pretAfisat->brut && cota == m_pretAfisat->cota) return m_pretAfisat->net;
    return modGeneral::rotunjeste(pret / (cota / 100 + 1), 6);
}

void frmNomenclator::txtPret_LostFocus() {
    // An empty box stays empty and is not turned into a zero. Other input is rewritten with the
    // session's precision in net mode and with two decimals when VAT is included.
    if (txtPret->text().isEmpty()) return;
    txtPret->setText(modGeneral::formateazaNumar(valoare(txtPret->text()), m_faraTva ? sesiune().precizie() : 2));
}

// Handles focus, keys, hover and clicks for the controls that have no signal suited to it. Events
// go on to the base class after the work here, except Enter in the client box, which is consumed
// so that it does nothing beyond starting the search.
bool frmNomenclator::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        if (o == txtPret)
            txtPret_LostFocus();
        else if (o == txtProcentTaxa && !txtProcentTaxa->text().isEmpty())
            txtProcentTaxa->setText(modGeneral::formateazaNumar(valoare(txtProcentTaxa->text()), 2));
        else if (o == txtCautaProdus)
            txtCautaProdus->setText(txtCautaProdus->text().trimmed());
        else if (o == cmbExplicatieTVA && cmbExplicatieTVA->currentIndex() < 0) {
            // Text typed here without a list entry selected is stored as a new explanation as soon
            // as the box loses focus, before the product itself is saved. The editor is then told,
            // since it uses the explanations too. Blank text is ignored.
            QString text = cmbExplicatieTVA->currentText();
            if (!text.trimmed().isEmpty())
                modErrorHandling::incearca(
                    QStringLiteral("adaugaExplicatieTVA"),
                    [&] {
                        modGeneral::adaugaExplicatieTVA(text, true, nullptr, cmbExplicatieTVA);
                        socluri::editor().explicatiiTvaSchimbate();
                    },
                    QStringLiteral("Eroare adaugare explicatie TVA: "));
        }
    } else if (e->type() == QEvent::KeyPress && o == cmbClient->lineEdit()) {
        const int tasta = static_cast<QKeyEvent*>(e)->key();
        if (tasta == Qt::Key_Return || tasta == Qt::Key_Enter) {
            cautaClient();
            return true;
        }
    } else if ((e->type() == QEvent::Enter || e->type() == QEvent::Leave) &&
               (o == lblCoteTVA || o == Label2 || o == lblOferta)) {
        // The cast holds because the condition above lets through just the three link labels.
        auto* l = static_cast<QLabel*>(o);
        QFont f = l->font();
        f.setBold(e->type() == QEvent::Enter);
        l->setFont(f);
    } else if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == lblCoteTVA)
            lblCoteTVA_Click();
        else if (o == Label2)
            Label2_Click();
        else if (o == lblOferta)
            lblOferta_Click();
    }
    return FereastraLista::eventFilter(o, e);
}

void frmNomenclator::selecteazaProdus() {
    if (emptyTable()) return;
    const int r = grdProduse->currentRow();
    // The id comes from the hidden column of the row and not from its position, because sorting
    // the grid moves the rows.
    const int id = celula(r, coloanaId).toInt();
    bool exista = false;
    if (!modErrorHandling::incearca(
            QStringLiteral("selecteazaProdus"), [&] { exista = modNomenclator::existaIdProdus(id); },
            QStringLiteral("Eroare incarcare date produs: ")))
        return;
    // The list may be older than the database. A product deleted meanwhile is announced and the
    // list reread, and the form is not filled.
    if (!exista) {
        mesaje::arata(QStringLiteral("Produsul nu mai exista in baza de date!"), Butoane::Ok, Icon::Informatie);
        incarcaProduse();
        return;
    }
    // the fields show the row as stored now, which the save compares with what it then finds: a list read before
    // another desk's change would show the old values and the save would write them over that change
    std::optional<modNomenclator::Detalii> citit;
    QString moneda;
    if (!modErrorHandling::incearca(
            QStringLiteral("selecteazaProdus"),
            [&] {
                citit = modNomenclator::detalii(id);
                moneda = citit->idmoneda ? modCursBNR::getNumeMoneda(*citit->idmoneda) : QString();
            },
            QStringLiteral("Eroare incarcare date produs: ")))
        return;
    const modNomenclator::Detalii& d = *citit;
    // The reset waits until both reads have succeeded, so an error above leaves the form as the
    // operator had it. It must still precede the lines below, as it would wipe what they set.
    initializeazaInterfata();
    txtDenumire->setText(d.denumire);
    txtCodProdus->setText(d.cod);
    m_codLaSelectie = d.cod;
    txtUM->setText(d.um);
    const double cota = d.cotaTVA;
    const double pret = d.pret;
    // as the list shows them
    const QString textCota = modGeneral::textCelula(cota);
    // In net mode the price appears as in the list. Otherwise VAT is added and two decimals are
    // shown: 10 at 19% becomes 11.90.
    txtPret->setText(m_faraTva ? modGeneral::textCelula(pret).trimmed()
                               : modGeneral::formateazaNumar(pret + pret * cota / 100, 2));
    retinePretAfisat(pret, cota);
    m_idModificat = id;
    cmbMoneda->setCurrentIndex(cmbMoneda->findText(moneda));
    txtCont->setText(d.cont);
    // Changing the rate runs seteazaExplicatieTVA, which clears the explanation unless the rate is
    // zero. That is why the product's explanation is selected further down and not before this
    // call.
    selecteazaCotaTVAProdus(textCota);
    if (cmbCotaTVAProdus->currentIndex() < 0) {
        // Kept as stored unless the operator picks another rate.
        m_cotaPastrata = cota;
        mesaje::arata(QStringLiteral("Cota TVA a produsului (") + textCota +
                          QStringLiteral("%) nu se afla in lista cotelor TVA. La salvare produsul isi pastreaza cota."),
                      Butoane::Ok, Icon::Atentie);
    }
    // The row as it was read goes along with the save, where it is compared with what the database
    // then holds. It is set after initializeazaInterfata, which clears it.
    m_laSelectie = d;
    if (d.idExplicatie) selecteazaExplicatie(*d.idExplicatie);
    // A missing kind or one outside 0 to 2 leaves the box unselected, and the save will then ask
    // for it. Selecting kind 2 also swaps the code box for the tax box.
    if (d.tip && *d.tip >= 0 && *d.tip <= 2) cmbTip->setCurrentIndex(*d.tip);
    if (d.procentTaxa) txtProcentTaxa->setText(modGeneral::formateazaNumar(*d.procentTaxa, 2));
    m_randSelectat = r;
    cmdOK->setText(captionModifica);
    if (txtDenumire->isEnabled())
        txtDenumire->setFocus();
    else if (txtPret->isEnabled())
        txtPret->setFocus();
    cmdAnuleaza->setEnabled(true);
    // From here on, a difference from these values counts as an edit by the operator.
    m_formular = controale::valoriControale(fraProdus);
}

void frmNomenclator::cmdAnuleaza_Click() {
    initializeazaInterfata();
    seteazaInterfata(TabPret->currentIndex());
    verificaButonStergere();
    m_formular = controale::valoriControale(fraProdus);
}

// Works in three stages: it checks the fields, writes inside modErrorHandling::incearca, then
// reloads the grids and resets the form. The stages after the first depend on the tab: the
// preferential one stores a client's price, the other the product. A refusal in the first two
// keeps the typed values for correction, except when another desk has changed the product.
void frmNomenclator::cmdOK_Click() {
    cmdAnuleaza->setEnabled(false);
    const bool adaugare = m_idModificat <= 0;
    auto refuz = [](const QString& m, QWidget* focus, Icon i = Icon::Informatie) {
        mesaje::arata(m, Butoane::Ok, i);
        // Focus goes only to a visible control. The code and tax boxes take turns being hidden,
        // and some refusals pass no control at all.
        if (focus && focus->isVisible()) focus->setFocus();
    };
    const QString denumire = txtDenumire->text().trimmed();
    // Code and unit are trimmed for a new product. For an existing one they are passed as they
    // stand in the box, so a stored value with spaces around it is not altered by saving something
    // else. The tests for blank input trim in both cases.
    const QString cod = adaugare ? txtCodProdus->text().trimmed() : txtCodProdus->text();
    const QString um = adaugare ? txtUM->text().trimmed() : txtUM->text();
    const double pret = valoare(txtPret->text());
    if (denumire.isEmpty()) return refuz(QStringLiteral("Denumirea produsului este obligatorie"), txtDenumire);
    if (txtUM->text().trimmed().isEmpty()) return refuz(QStringLiteral("Unitatea de masura este obligatorie"), txtUM);
    if (pret == 0 && mesaje::intreaba(QStringLiteral(
                         "Pretul introdus este 0. Confirmati adaugarea produsului cu pret 0?")) != mesaje::Yes) {
        txtPret->setFocus();
        return;
    }
    if (pret < 0) return refuz(QStringLiteral("Pretul produsului nu poate fi negativ"), txtPret);
    if (cmbMoneda->currentText().trimmed().isEmpty())
        return refuz(QStringLiteral("Moneda este obligatorie"), cmbMoneda);
    // Without a kind the product would be stored as -1, which every reader takes for something else.
    if (cmbTip->currentIndex() < 0) return refuz(QStringLiteral("Tipul produsului este obligatoriu"), cmbTip);
    // What is required depends on the kind: goods need a code and accommodation needs the tax
    // percentage, while a service needs neither.
    if (cmbTip->currentIndex() == 1 && txtCodProdus->text().trimmed().isEmpty())
        return refuz(QStringLiteral("Codul produsului este obligatoriu pentru produsele de tip marfa!"), txtCodProdus);
    if (cmbTip->currentIndex() == 2 && txtProcentTaxa->text().trimmed().isEmpty())
        return refuz(QStringLiteral("Procentul corespunzator taxei de statiune este obligatoriu!"), txtProcentTaxa);
    const bool preferential = pePreferentiale();
    if (preferential && idClientSelectat() <= 0) return refuz(QStringLiteral("Nu ati selectat un client!"), cmbClient);

    // When changing a product, its own row must not count as a duplicate of itself. -1 leaves no
    // product out when adding.
    const int idExclus = adaugare ? -1 : m_idModificat;
    modNomenclator::ProdusEditat p;
    const QString eticheta = adaugare ? QStringLiteral("adauga produs") : QStringLiteral("modifica produs");
    const QString mesajEroare =
        adaugare ? QStringLiteral("Eroare adaugare produs: ") : QStringLiteral("Eroare modificare produs: ");
    // A return inside the lambda leaves just the lambda, and incearca reports errors, not
    // refusals. These flags carry the refusal out to the code below it.
    bool refuzat = false, schimbat = false;
    const bool reusit = modErrorHandling::incearca(
        eticheta,
        [&] {
            // The same message serves the check made beforehand and the answer of salveazaProdus,
            // which can still find the name taken if another desk used it in between. codLuat
            // below does the same for the code.
            const auto numeLuat = [&] {
                refuz(QStringLiteral("Exista un produs cu aceeasi denumire. Verificati datele introduse."), txtDenumire,
                      Icon::Critic);
                refuzat = true;
            };
            if (modProduse::existaProdusDuplicat(denumire, modProduse::Coloana::Denumire, idExclus)) return numeLuat();
            const auto codLuat = [&] {
                refuz(QStringLiteral("Produsul cu codul '") + cod +
                          QStringLiteral(
                              "' exista deja in baza de date. Nu pot exista doua produse cu acelasi cod intern."),
                      txtCodProdus, Icon::Critic);
                refuzat = true;
            };
            if (modProduse::existaProdusDuplicat(cod, modProduse::Coloana::Cod, idExclus)) return codLuat();
            // The chosen rate comes first, then the stored rate kept because the list lacks it,
            // and 0 when there is neither.
            const double cota = cmbCotaTVAProdus->currentIndex() >= 0 ? cmbCotaTVAProdus->currentText().toDouble()
                                                                      : m_cotaPastrata.value_or(0);
            const auto monedaStearsa = [&](const QString& ce) {
                refuz(QStringLiteral("Moneda produsului a fost stearsa intre timp de pe alt calculator! ") + ce +
                          QStringLiteral(": alegeti moneda din nou."),
                      nullptr, Icon::Critic);
                // the box as the table is now: the currency gone is no longer offered
                incarcaMonezi();
                // The focus is set here and not through refuz, because the box has just been
                // refilled with nothing selected and the operator has to choose again.
                cmbMoneda->setFocus();
                refuzat = true;
            };
            // This branch stores a price for the pair of client and product and returns, so the
            // product's own data is not written from the preferential tab.
            if (preferential) {
                // the client's own price, in the currency the box shows (the product's, or the one it was set in)
                if (!modPreturiPreferentiale::seteazaPret(idClientSelectat(), m_idModificat,
                                                          modCursBNR::getIdMoneda(cmbMoneda->currentText()),
                                                          pretNet(pret, cota)))
                    monedaStearsa(QStringLiteral("Pretul nu a fost salvat"));
                return;
            }
            p.id = m_idModificat;
            p.denumire = denumire;
            p.cod = cod;
            p.um = um;
            // What is stored is the net price, whichever way it was typed. The conversion uses the
            // same rate that is saved with the product two lines below.
            p.pret = pretNet(pret, cota);
            p.idmoneda = modCursBNR::getIdMoneda(cmbMoneda->currentText());
            p.cotaTVA = cota;
            // Without a selected entry the field keeps its initial state. The same goes for the
            // tax percentage below, which is passed on only for accommodation.
            if (cmbExplicatieTVA->currentIndex() >= 0) p.idExplicatie = cmbExplicatieTVA->currentData().toInt();
            p.tip = cmbTip->currentIndex();
            if (p.tip == 2) p.procentTaxa = valoare(txtProcentTaxa->text());
            p.cont = txtCont->text();
            // The code and the row as they were at selection let salveazaProdus tell what the
            // operator changed from what another desk changed. For a new product both are empty.
            p.codLaSelectie = m_codLaSelectie;
            p.laSelectie = m_laSelectie;
            switch (modNomenclator::salveazaProdus(p).refuz) {
                case modNomenclator::ProdusSalvat::Refuz::Nu:
                    break;
                case modNomenclator::ProdusSalvat::Refuz::Denumire:
                    return numeLuat();
                case modNomenclator::ProdusSalvat::Refuz::Cod:
                    return codLuat();
                case modNomenclator::ProdusSalvat::Refuz::MonedaStearsa:
                    return monedaStearsa(QStringLiteral("Produsul nu a fost salvat"));
                case modNomenclator::ProdusSalvat::Refuz::Schimbat:
                    refuz(
                        QStringLiteral("Produsul a fost modificat sau sters intre timp de pe alt calculator! "
                                       "Modificarea nu a fost salvata. Lista va fi reincarcata: selectati produsul si "
                                       "incercati din nou."),
                        nullptr, Icon::Atentie);
                    refuzat = true;
                    schimbat = true;
                    return;
            }
        },
        mesajEroare, Icon::Implicit, QStringLiteral("produs: ") + txtDenumire->text());
    // Tested before the general refusal, because it needs the opposite treatment: the form is
    // emptied and not kept, as its values are based on a row that no longer exists in that state.
    if (schimbat) {
        // the fields showed what the other desk replaced: taken again from the list reread
        incarcaProduse();
        m_randSelectat = -1;
        initializeazaInterfata();
        seteazaInterfata(0);
        m_formular = controale::valoriControale(fraProdus);
        return;
    }
    if (!reusit || refuzat) return;

    if (preferential) {
        // Reads the products and then the client's prices again, so the new price appears in the
        // grid. The form returns to its closed state until another row is double-clicked.
        reincarca();
        m_randSelectat = -1;
        initializeazaInterfata();
        seteazaInterfata(1);
        txtPret->setFocus();
        selecteazaCotaTVAProdus(tabelsetari::CotaTVA.text());
        verificaButonStergere();
        m_formular = controale::valoriControale(fraProdus);
        return;
    }
    // Kept before the reload, which moves the current cell to row 0. After a change the grid goes
    // back to the same row number, provided the list still has that many rows. After an addition
    // it stays at the top.
    const int rand = m_randSelectat;
    incarcaProduse();
    if (!adaugare && rand >= 0 && rand < grdProduse->rowCount()) {
        grdProduse->setCurrentCell(rand, 0);
        grdProduse->selectRow(rand);
        grdProduse->scrollToItem(grdProduse->item(rand, 0), QAbstractItemView::PositionAtTop);
    }
    m_randSelectat = -1;
    initializeazaInterfata();
    seteazaInterfata(0);
    txtDenumire->setFocus();
    // The form is ready for the next product with the default VAT rate from the settings already
    // chosen. The snapshot follows it, so this preset does not count as an edit.
    selecteazaCotaTVAProdus(tabelsetari::CotaTVA.text());
    m_formular = controale::valoriControale(fraProdus);
}

// Deletes the product in the grid's current row, not the one loaded in the form. Uses in stock or
// on invoices block it, and the form is reset only after a deletion that really took place.
void frmNomenclator::stergeProdus() {
    cmdAnuleaza->setEnabled(false);
    const int r = grdProduse->currentRow();
    const QString denumire = celula(r, 0);
    if (denumire.isEmpty()) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati un produs din tabel pentru a-l sterge"), Butoane::Ok,
                      Icon::Informatie);
        return;
    }
    const QString cod = celula(r, 1);
    const int id = celula(r, coloanaId).toInt();
    bool sters = false;
    modErrorHandling::incearca(
        QStringLiteral("sterge produs"),
        [&] {
            const QString prefix = QStringLiteral("Produsul '") + denumire;
            // the same words before the question and, for a use that appeared meanwhile, after it
            const auto folosit = [&](modNomenclator::ProdusFolosit f) {
                switch (f) {
                    case modNomenclator::ProdusFolosit::StocInitial:
                        mesaje::arata(prefix + QStringLiteral("' se afla in stocul initial! Nu se poate sterge!"),
                                      Butoane::Ok, Icon::Atentie);
                        return true;
                    case modNomenclator::ProdusFolosit::PeStoc:
                        mesaje::arata(prefix + QStringLiteral("' se afla pe stoc! Nu se poate sterge!"), Butoane::Ok,
                                      Icon::Atentie);
                        return true;
                    case modNomenclator::ProdusFolosit::PeFacturi:
                        mesaje::arata(
                            prefix + QStringLiteral("' este folosit pe una sau mai multe facturi! Nu se poate sterge!"),
                            Butoane::Ok, Icon::Atentie, QStringLiteral("Tarvelo"));
                        return true;
                    case modNomenclator::ProdusFolosit::Nu:
                        break;
                }
                return false;
            };
            using F = modNomenclator::ProdusFolosit;
            // The three checks run in turn and stop at the first that holds, so one reason is
            // shown and the later queries are skipped.
            if (folosit(modProduse::esteInStocInitial(cod, denumire)      ? F::StocInitial
                        : modProduse::estePeStoc(cod, denumire)           ? F::PeStoc
                        : modProduse::esteFolositPeFacturi(cod, denumire) ? F::PeFacturi
                                                                          : F::Nu))
                return;
            if (mesaje::intreabaImplicitNu(QStringLiteral("Confirmati stergerea produsului '") + denumire +
                                           QStringLiteral("' ?")) != mesaje::Yes)
                return;
            // stergeProdus answers with the use it finds, if any. A product put on an invoice
            // while the question was open is therefore reported in the same words and counts as
            // not deleted.
            if (folosit(modNomenclator::stergeProdus(id))) return;
            sters = true;
        },
        QStringLiteral("Eroare stergere produs: "), Icon::Implicit,
        QStringLiteral("id produs: ") + QString::number(id));
    if (!sters) return;
    incarcaProduse();
    initializeazaInterfata();
    seteazaInterfata(0);
    m_formular = controale::valoriControale(fraProdus);
}

// Repeated presses walk through the matches. With five rows and matches in rows 1 and 4, the first
// press stops at 1 and remembers 2, the second stops at 4 and, that being the last row, remembers
// -1, and the third starts again from row 0.
void frmNomenclator::cmdCautaProdus_Click() {
    Clepsidra c;
    const QString text = txtCautaProdus->text();
    // A changed text starts from the top instead of going on after the last match of the old one.
    if (text != m_ultimaCautare) {
        m_ultimaCautare.clear();
        m_randCautare = -1;
    }
    const int start = m_randCautare >= 0 ? m_randCautare : 0;
    for (int r = start; r < grdProduse->rowCount(); ++r) {
        // Matches the text anywhere in the name, ignoring case. An empty text is contained in
        // every name, so each press then moves down one row.
        if (celula(r, 0).toUpper().contains(text.toUpper())) {
            grdProduse->setCurrentCell(r, 0);
            grdProduse->selectRow(r);
            grdProduse->scrollToItem(grdProduse->item(r, 0), QAbstractItemView::PositionAtTop);
            m_randCautare = r + 1 < grdProduse->rowCount() ? r + 1 : -1;
            m_ultimaCautare = text;
            return;
        }
    }
    // No match from the starting row to the end turns the box pink. The next press starts from the
    // top, so matches above are found again then. Typing in the box removes the colour.
    m_randCautare = -1;
    QPalette p = txtCautaProdus->palette();
    p.setColor(QPalette::Base, roz);
    txtCautaProdus->setPalette(p);
}

void frmNomenclator::lblCoteTVA_Click() {
    {
        frmModificareCoteTVA f(this);
        f.exec();
    }
    Clepsidra c;
    // A changed rate affects the rate list as well as the products, so everything is loaded again
    // and not just the grid.
    Form_Load();
}

void frmNomenclator::cmdImporta_Click() {
    frmExcelImportNomenclator f(this);
    // The reload is tied to the import window's signal, so the catalogue is read again after an
    // import and not when that window is closed without one.
    connect(&f, &frmExcelImportNomenclator::importat, this, [this] { Form_Load(); });
    f.exec();
}

void frmNomenclator::Label2_Click() {
    // the main menu's rule: the document in the editor holds its prices in one of them
    if (frmMonezi::blocateDeDocument()) {
        mesaje::arata(frmMonezi::mesajBlocate, mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return;
    }
    {
        frmMonezi f(this);
        f.exec();
    }
    // The currencies may have been added or deleted, so the box is refilled. It has no selection
    // afterwards.
    incarcaMonezi();
}

void frmNomenclator::cmdRefresh_Click() { reincarca(); }

void frmNomenclator::Form_Activate() {
    if (grdProduse->isVisible() && grdProduse->currentRow() == 0) grdProduse->selectRow(0);
}

// ---------- preferential prices, export, offer ----------

QString frmNomenclator::celulaPreferentiala(int rand, int coloana) const {
    const QTableWidgetItem* it = rand >= 0 ? grdProdusePreferentiale->item(rand, coloana) : nullptr;
    return it ? it->text() : QString();
}

bool frmNomenclator::pePreferentiale() const { return TabPret->currentIndex() == 1; }

// In an editable combo the typed text can differ from the selected entry. Such a half-typed name
// gives 0, so a price is not stored or deleted for the client chosen before it.
int frmNomenclator::idClientSelectat() const {
    if (cmbClient->currentIndex() < 0 || cmbClient->currentText() != cmbClient->itemText(cmbClient->currentIndex()))
        return 0;
    return cmbClient->currentData().toInt();
}

// The order is needed: the first call puts catalogue prices in both grids, the second writes the
// client's prices over them.
void frmNomenclator::reincarca() {
    incarcaProduse();
    incarcaPreturiPreferentiale();
}

void frmNomenclator::incarcaClienti() {
    const QSignalBlocker b(cmbClient);
    cmbClient->clear();
    modErrorHandling::incearca(
        QStringLiteral("incarcaClienti"),
        [this] {
            for (const auto& c : modPreturiPreferentiale::clienti()) cmbClient->addItem(c.denumire, c.id);
        },
        QStringLiteral("Eroare incarcare clienti: "));
    cmbClient->setCurrentIndex(-1);
    cmbClient->clearEditText();
}

// Replaces the client list with those matching the typed text. No match paints the box pink, a
// single match is chosen at once and its prices are loaded, and several open the list for the
// operator to pick from.
void frmNomenclator::cautaClient() {
    // without a working firm the search still runs, over the clients of every firm
    const int idFirma = sesiune().idFirma();
    const QString text = cmbClient->currentText().trimmed();
    QList<modPreturiPreferentiale::Client> gasiti;
    if (!modErrorHandling::incearca(
            QStringLiteral("cautaClient"), [&] { gasiti = modPreturiPreferentiale::cautaClienti(text, idFirma); },
            QStringLiteral("Eroare cautare client: ")))
        return;
    {
        const QSignalBlocker b(cmbClient);
        cmbClient->clear();
        for (const auto& c : gasiti) cmbClient->addItem(c.denumire, c.id);
        cmbClient->setCurrentIndex(-1);
        // Clearing the list also empties the edit line, so the searched text is put back for the
        // operator to correct or extend.
        cmbClient->setEditText(text);
    }
    QPalette p = cmbClient->palette();
    if (gasiti.isEmpty()) {
        if (!text.isEmpty()) p.setColor(QPalette::Base, roz);
        cmbClient->setPalette(p);
        return;
    }
    cmbClient->setPalette(QPalette());
    if (gasiti.size() == 1) {
        cmbClient->setCurrentIndex(0);
        // Selecting an entry from code does not emit activated, so the handler that loads the
        // client's prices is called directly.
        cmbClient_Click();
        grdProdusePreferentiale->setFocus();
        return;
    }
    if (isVisible()) cmbClient->showPopup();
}

void frmNomenclator::cmbClient_Click() {
    cmbClient->setPalette(QPalette());
    // The products are read again first, so prices and currencies left from the previous client
    // disappear before those of the new one are written.
    incarcaProduse();
    incarcaPreturiPreferentiale();
    verificaButonStergere();
}

// Writes the client's prices into the grid already filled with products, matching them by the id
// in the hidden column. Without a valid client it leaves at once and the grid keeps what it shows.
void frmNomenclator::incarcaPreturiPreferentiale() {
    const int idClient = idClientSelectat();
    if (idClient <= 0) return;
    QList<modPreturiPreferentiale::Pret> preturi;
    if (!modErrorHandling::incearca(
            QStringLiteral("incarcaPreturiPreferentiale"),
            [&] { preturi = modPreturiPreferentiale::preturiClient(idClient); },
            QStringLiteral("Eroare incarcare preturi preferentiale: ")))
        return;
    QTableWidget* g = grdProdusePreferentiale;
    // The bold font is more than decoration: verificaButonStergere recognises a preferential price
    // by it. A change of style here has to be made there too.
    auto stil = [g](int r, bool preferential) {
        QTableWidgetItem* it = g->item(r, coloanaPret);
        if (!it) {
            it = new QTableWidgetItem;
            g->setItem(r, coloanaPret, it);
        }
        QFont f = it->font();
        f.setBold(preferential);
        it->setFont(f);
        it->setForeground(preferential ? QColor(255, 0, 0) : QColor(Qt::black));
        return it;
    };
    if (preturi.isEmpty()) {
        if (g->currentRow() >= 0) stil(g->currentRow(), false);
    } else {
        for (int r = 0; r < g->rowCount(); ++r) {
            if (celulaPreferentiala(r, 0).isEmpty() && celulaPreferentiala(r, coloanaId).isEmpty()) continue;
            // Each row first goes back to the plain style, so a row whose preferential price was
            // deleted no longer looks like one. The loop below marks it again if the client still
            // has a price for it.
            stil(r, false);
            const int idProdus = celulaPreferentiala(r, coloanaId).toInt();
            for (const auto& p : preturi) {
                if (p.idProdus != idProdus) continue;
                stil(r, true)->setText(textPret(p.pret));
                // the price stays in the currency it was set in
                if (!p.moneda.isEmpty()) {
                    if (QTableWidgetItem* m = g->item(r, coloanaMoneda)) m->setText(p.moneda);
                }
                break;
            }
        }
    }
    if (g->rowCount() > 0) {
        g->setCurrentCell(0, 0);
        g->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, g->columnCount() - 1), true);
    }
}

// On the products tab deletion is always offered, and stergeProdus makes its own checks. On the
// preferential tab it needs a current row with a price in bold, the mark of a price set for this
// client.
void frmNomenclator::verificaButonStergere() {
    if (!pePreferentiale()) {
        cmdSterge->setEnabled(true);
        return;
    }
    QTableWidget* g = grdProdusePreferentiale;
    const int r = g->currentRow();
    const QTableWidgetItem* it = r >= 0 ? g->item(r, coloanaPret) : nullptr;
    cmdSterge->setEnabled(it && it->font().bold());
    if (r >= 0 && g->currentColumn() != 0) {
        // This method is called on currentCellChanged, and the next line changes the current cell.
        // Blocking the grid's signals keeps it from calling itself again.
        const QSignalBlocker b(g);
        g->setCurrentCell(r, 0);
        g->setRangeSelected(QTableWidgetSelectionRange(r, 0, r, g->columnCount() - 1), true);
    }
}

// The form is shared, so a product loaded on one tab must not stay in it on the other. It is
// emptied, set up for the new tab and only then recorded in m_formular.
void frmNomenclator::TabPret_Click() {
    initializeazaInterfata();
    seteazaInterfata(TabPret->currentIndex());
    if (pePreferentiale())
        incarcaPreturiPreferentiale();
    else
        incarcaProduse();
    verificaButonStergere();
    m_formular = controale::valoriControale(fraProdus);
}

void frmNomenclator::grdProdusePreferentiale_DblClick() {
    QTableWidget* g = grdProdusePreferentiale;
    if (g->rowCount() == 0 ||
        (g->rowCount() == 1 && celulaPreferentiala(0, 0).isEmpty() && celulaPreferentiala(0, coloanaId).isEmpty()))
        return;
    selecteazaProdusPreferential();
    if (m_idModificat <= 0) return;
    // seteazaInterfata(1) switches the save button off, so the buttons are enabled after it. In
    // the other order a loaded row could not be saved.
    seteazaInterfata(1);
    cmdAnuleaza->setEnabled(true);
    cmdOK->setEnabled(true);
    txtPret->setFocus();
    m_formular = controale::valoriControale(fraProdus);
}

// Fills the form from the grid's cells and not from the stored product, because the price and
// currency shown there may be the client's own. The database is asked just for what the grid does
// not hold and for whether the product still exists.
void frmNomenclator::selecteazaProdusPreferential() {
    QTableWidget* g = grdProdusePreferentiale;
    const int r = g->currentRow();
    if (r < 0) return;
    const int id = celulaPreferentiala(r, coloanaId).toInt();
    bool exista = false;
    if (!modErrorHandling::incearca(
            QStringLiteral("selecteazaProdusPreferential"), [&] { exista = modNomenclator::existaIdProdus(id); },
            QStringLiteral("Eroare incarcare date produs: ")))
        return;
    if (!exista) {
        mesaje::arata(QStringLiteral("Produsul nu mai exista in baza de date!"), Butoane::Ok, Icon::Informatie);
        reincarca();
        return;
    }
    initializeazaInterfata();
    txtDenumire->setText(celulaPreferentiala(r, 0));
    txtCodProdus->setText(celulaPreferentiala(r, 1));
    m_codLaSelectie = celulaPreferentiala(r, 1);
    txtUM->setText(celulaPreferentiala(r, 3));
    const double cota = celulaPreferentiala(r, 2).toDouble();
    const double pret = celulaPreferentiala(r, coloanaPret).toDouble();
    txtPret->setText(m_faraTva ? celulaPreferentiala(r, coloanaPret).trimmed()
                               : modGeneral::formateazaNumar(pret + pret * cota / 100, sesiune().precizie()));
    // As on the products tab, this follows the filling of txtPret, so an unchanged gross price can
    // be saved back as the exact net one.
    retinePretAfisat(pret, cota);
    m_idModificat = id;
    cmbMoneda->setCurrentIndex(cmbMoneda->findText(celulaPreferentiala(r, coloanaMoneda)));
    // the rate as on the products tab: the entry equal to it, or kept as stored when the list lacks it
    selecteazaCotaTVAProdus(celulaPreferentiala(r, 2));
    if (cmbCotaTVAProdus->currentIndex() < 0) {
        m_cotaPastrata = cota;
        mesaje::arata(QStringLiteral("Cota TVA a produsului (") + celulaPreferentiala(r, 2) +
                          QStringLiteral("%) nu se afla in lista cotelor TVA. La salvare produsul isi pastreaza cota."),
                      Butoane::Ok, Icon::Atentie);
    }
    modErrorHandling::incearca(
        QStringLiteral("selecteazaProdusPreferential"),
        [&] {
            // Supplies the explanation and the kind as a number, which the grid lacks. It comes
            // after the rate was selected, since selecting the rate can clear the explanation.
            const modNomenclator::Detalii d = modNomenclator::detalii(id);
            if (d.idExplicatie) selecteazaExplicatie(*d.idExplicatie);
            // on this tab an accommodation product shows as a service: its tax is neither shown nor asked for
            if (d.tip) cmbTip->setCurrentIndex(*d.tip == 1 ? 1 : 0);
        },
        QStringLiteral("Eroare incarcare date produs: "));
    txtCont->setText(celulaPreferentiala(r, 7));
    m_randSelectat = r;
    cmdOK->setText(captionModifica);
    cmdAnuleaza->setEnabled(true);
    m_formular = controale::valoriControale(fraProdus);
}

// Deletes the price of one product for one client. The product stays in the catalogue, and after
// the reload its row shows the catalogue price again.
void frmNomenclator::stergePretPreferential() {
    cmdAnuleaza->setEnabled(false);
    const int r = grdProdusePreferentiale->currentRow();
    const QString denumire = celulaPreferentiala(r, 0);
    if (denumire.isEmpty()) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati un produs din tabel pentru a-i sterge pretul preferential"),
                      Butoane::Ok, Icon::Informatie);
        return;
    }
    const int idClient = idClientSelectat();
    if (idClient <= 0) {
        mesaje::arata(QStringLiteral("Nu ati selectat un client!"), Butoane::Ok, Icon::Informatie);
        cmbClient->setFocus();
        return;
    }
    if (mesaje::intreabaImplicitNu(QStringLiteral("Confirmati stergerea pretului preferential al produsului '") +
                                   denumire + QStringLiteral("' pentru clientul ") + cmbClient->currentText() +
                                   QStringLiteral(" ?")) != mesaje::Yes)
        return;
    const int idProdus = celulaPreferentiala(r, coloanaId).toInt();
    if (!modErrorHandling::incearca(
            QStringLiteral("sterge pret"), [&] { modPreturiPreferentiale::stergePret(idClient, idProdus); },
            QStringLiteral("Eroare stergere pret: "), Icon::Implicit,
            QStringLiteral("id produs: %1, id client: %2").arg(idProdus).arg(idClient)))
        return;
    // The grids come first, then the form is emptied and closed as for a tab without a loaded row,
    // and the snapshot is taken of that state.
    reincarca();
    initializeazaInterfata();
    seteazaInterfata(1);
    m_formular = controale::valoriControale(fraProdus);
}

void frmNomenclator::cmdExporta_Click() {
    bool exista = false;
    // Asked before the file dialog, so the operator does not choose a name for an export that
    // would have nothing in it.
    if (!modErrorHandling::incearca(
            QStringLiteral("exporta nomenclator"), [&] { exista = modNomenclator::existaProduseDeExportat(); },
            QStringLiteral("Eroare export nomenclator: ")))
        return;
    if (!exista) {
        mesaje::arata(QStringLiteral("Nu exista produse in nomenclator!"), Butoane::Ok, Icon::Critic);
        return;
    }
    // Where to save is the operator's choice; the save dialog asks before replacing an existing file.
    const QString cale = modGeneral::alegeFisier(
        {}, modGeneral::adaugaFiltru({}, QStringLiteral("Fisiere Excel (*.xlsx)"), QStringLiteral("*.xlsx")), 1,
        QStringLiteral("xlsx"), QStringLiteral("Nomenclator.xlsx"), QStringLiteral("Exporta nomenclator"), false);
    // An empty path means the dialog was cancelled, which ends the command without a message.
    if (cale.isEmpty()) return;
    try {
        int n = 0;
        {
            // The inner block ends this object's life before the result message opens. The count
            // is declared outside the block because the message needs it.
            const Clepsidra clepsidra;
            n = modPreturiPreferentiale::exportaNomenclator(cale);
        }
        mesaje::arata(
            QStringLiteral("Au fost exportate ") + QString::number(n) + QStringLiteral(" produse in fisierul ") + cale,
            Butoane::Ok, Icon::Informatie);
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare export nomenclator: "), e,
                                     QStringLiteral("exporta nomenclator"), QStringLiteral("fisier: ") + cale,
                                     Icon::Critic);
    }
}

void frmNomenclator::lblOferta_Click() {
    // the offer is the working firm's: without one the command refuses as every firm-bound one does
    if (sesiune().faraFirmaActiva() == 1) return;
    modErrorHandling::incearca(
        QStringLiteral("lblOferta_Click"),
        [] {
            // The offer opens as a preview for the session's firm, dated today. The tab, the
            // client and the selected row play no part in the request.
            rapoarte::arata(rapoarte::CerereOferta{rapoarte::Mod::Previzualizare, sesiune().idFirma(), ceas::azi()});
        },
        QStringLiteral("Eroare vizualizare oferta: "));
}

/*
 * Records a client's payment against its outstanding invoices and keeps one client locked
 * meanwhile. The invoices come from the chosen client or from an order ID, which takes precedence,
 * and are loaded into m_facturi. Row r of the grid stands for m_facturi[r], so a sort has to
 * reorder both. The shared-out amounts live only as text in the grid, filled by the estimate or by
 * the editor laid over a cell, and registration reads them from there. Any reload sets them back
 * to zero, so amounts are shared out after the list is loaded and before the payment is
 * registered.
 */
#include "payments/frmPlati.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include "core/blocari.h"
#include "core/cautari.h"
#include "core/ceas.h"
#include "core/clepsidra.h"
#include "core/coduri.h"
#include "core/globale.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "documents/modInregistrare.h"
#include "partners/modSerii.h"
#include "payments/modPlati.h"
#include "ui/grila.h"
#include "ui/socluri.h"
#include "ui/txtdata.h"

namespace {

// Gives the widget its object name and hands the same pointer back, with its own type, so that a
// widget can be created, named and stored in a member in one expression.
template <typename T>
T* numit(T* w, const char* nume) {
    w->setObjectName(QString::fromLatin1(nume));
    return w;
}

// Eight columns split by bars, in the same order as the widths in latimi and the cells built in
// arataFacturi. The col constants below are positions in this list, so a column that is added or
// moved has to be changed in all of these places.
const QString antet =
    QStringLiteral("^Data|^Serie|<Numar|>Rest de incasat|^Scadenta|>Incasat anterior|>Valoare incasata|ID");
// The last width is 0 because the ID column is there for the code and not for the operator: the
// sort reads it to match rows with invoices.
const QList<double> latimi{1000, 800, 1200, 1700, 1400, 1750, 1800, 0};
constexpr int colRest = 3, colAlocare = 6, colId = 7;
const QString crlf = QStringLiteral("\r\n");
// Cells and totals written with this are later read back as numbers through val, so the format
// produced here has to stay one that val can parse.
QString bani(double v) { return modGeneral::formateazaNumar(v, 2); }
// The refusal of a client held elsewhere.
QString mesajClientBlocat(const QString& client, const QString& detinator) {
    return QStringLiteral("Platile pentru clientul ") + client +
           QStringLiteral(" sunt in curs de modificare de catre ") + blocari::textDetinator(detinator) +
           QStringLiteral("!!!") + crlf +
           QStringLiteral("Va rugam sa asteptati pana cand utilizatorul termina de operat!");
}
double val(const QString& t) { return modGeneral::numarDinInceput(t); }
const QString textInregistrata = QStringLiteral("Incasarea a fost inregistrata cu succes.");

}  // namespace

// Widgets are built and filled first and the signals connected last, so the first fill of the
// boxes triggers no reads. The client lock object is created before the lists are read, since the
// handlers connected at the end rely on it.
frmPlati::frmPlati(QWidget* parinte) : FereastraLista(QSize(1000, 600), parinte) {
    setObjectName(QStringLiteral("frmPlati"));
    setWindowTitle(QStringLiteral("Incasari"));
    // a payment whose outcome a break hid, answered for now: the client's invoices as they stand, unless the
    // operator is sharing out a sum over them (the registration checks the rests in its own transaction)
    scriere::laLamurire(this, [this] {
        // this window's own payment was stored: what is stored shows, never the form ready to send it again
        const bool aPropriei = m_cheie.lamuritaScrisa();
        // Once the window's own payment is known to be stored, the amount is emptied, so the test
        // further down holds and the invoices are read again. When it was some other payment, an
        // amount already typed keeps the list and its allocations untouched.
        if (aPropriei) {
            m_cheie.scrisa();
            txtSuma->clear();
            m_sumaAnterioara = 0;
            // kept on the status line through the reread below
            m_inregistrata = true;
            lblStatusBar->setText(textInregistrata);
        }
        if (txtSuma->text().trimmed().isEmpty()) reincarca();
    });
    // what the server answered later stays on this window's own status line too, after that reread
    mesaje::laRaportNeasteptat(this, [this](const QString& text) { lblStatusBar->setText(text); });
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    // While this is set reincarca returns at once. It is lifted near the end of the constructor,
    // when the lists and the empty grid are in place.
    m_incarcare = true;
    auto* radacina = new QHBoxLayout(pctBackground);
    auto* l = new QVBoxLayout;
    radacina->addLayout(l, 1);

    auto* fraSortari = new QGroupBox(QStringLiteral("Sortari:"), pctBackground);
    auto* gs = new QGridLayout(fraSortari);
    cmbClient = numit(new QComboBox(fraSortari), "cmbClient");
    cmbClient->setEditable(true);
    cmbClient->setInsertPolicy(QComboBox::NoInsert);
    cmbTipFacturi = numit(new QComboBox(fraSortari), "cmbTipFacturi");
    cmbTipFacturi->addItems(modAlocare::numeTipuriFacturi());
    // The position in this box is cast directly to modAlocare::TipFacturi when invoices are
    // loaded, so the order of the names has to follow the values of that enum.
    cmbTipFacturi->setCurrentIndex(1);
    auto* fraOptiune =
        new QGroupBox(QStringLiteral("Optiune alocare in cazul facturilor cu aceeasi data scadenta"), fraSortari);
    m_fraOptiune = fraOptiune;
    auto* ho = new QHBoxLayout(fraOptiune);
    optSumaRestanta =
        numit(new QRadioButton(QStringLiteral("cea mai mare suma restanta"), fraOptiune), "optSumaRestanta");
    optAcoperireIntegrala =
        numit(new QRadioButton(QStringLiteral("cea mai mica suma restanta"), fraOptiune), "optAcoperireIntegrala");
    optSumaRestanta->setChecked(true);
    ho->addWidget(new QLabel(QStringLiteral("Alocare la:"), fraOptiune));
    ho->addWidget(optSumaRestanta);
    ho->addWidget(optAcoperireIntegrala);
    gs->addWidget(new QLabel(QStringLiteral("Client:"), fraSortari), 0, 0);
    gs->addWidget(cmbClient, 0, 1);
    gs->addWidget(new QLabel(QStringLiteral("Tip facturi:"), fraSortari), 1, 0);
    gs->addWidget(cmbTipFacturi, 1, 1);
    gs->addWidget(fraOptiune, 2, 0, 1, 2);
    l->addWidget(fraSortari);

    auto* fraFacturi = new QGroupBox(QStringLiteral("Facturile clientului:"), pctBackground);
    m_fraFacturi = fraFacturi;
    auto* lf = new QVBoxLayout(fraFacturi);
    grdFacturi = numit(new QTableWidget(fraFacturi), "grdFacturi");
    modGeneral::pregatesteGrila(grdFacturi);
    grdFacturi->setSelectionMode(QAbstractItemView::SingleSelection);
    lf->addWidget(grdFacturi);
    // A child of the viewport and not of the grid itself, because visualItemRect gives cell
    // positions in viewport coordinates and the editor is placed with them unchanged.
    txtEdit = numit(new QLineEdit(grdFacturi->viewport()), "txtEdit");
    txtEdit->setAlignment(Qt::AlignRight);
    QFont aldin = txtEdit->font();
    aldin.setBold(true);
    txtEdit->setFont(aldin);
    txtEdit->setStyleSheet(QStringLiteral("color: red"));
    // Hidden also means that no edit is in progress: the scroll, cancel and registration handlers
    // all test isHidden() to learn whether there is something to finish or drop.
    txtEdit->hide();
    auto* totaluri = new QHBoxLayout;
    lblTOTAL = numit(new QLabel(QStringLiteral("TOTAL:"), fraFacturi), "lblTOTAL");
    lblDeIncasat = numit(new QLabel(bani(0), fraFacturi), "lblDeIncasat");
    lblIncasat = numit(new QLabel(bani(0), fraFacturi), "lblIncasat");
    totaluri->addWidget(lblTOTAL);
    totaluri->addStretch();
    totaluri->addWidget(new QLabel(QStringLiteral("Rest de incasat"), fraFacturi));
    totaluri->addWidget(lblDeIncasat);
    totaluri->addWidget(new QLabel(QStringLiteral("Valoare incasata"), fraFacturi));
    totaluri->addWidget(lblIncasat);
    lf->addLayout(totaluri);
    l->addWidget(fraFacturi, 1);

    auto* fraDocument = new QGroupBox(QStringLiteral("Document plata"), pctBackground);
    m_fraDocument = fraDocument;
    auto* gd = new QGridLayout(fraDocument);
    cmbDocument = numit(new QComboBox(fraDocument), "cmbDocument");
    cmbDocument->setEditable(true);
    cmbDocument->setInsertPolicy(QComboBox::NoInsert);
    txtNumar = numit(new QLineEdit(fraDocument), "txtNumar");
    txtNumar->setMaxLength(20);
    txtData = numit(new CasetaData(fraDocument), "txtData");
    txtSuma = numit(new QLineEdit(fraDocument), "txtSuma");
    cmbMoneda = numit(new QComboBox(fraDocument), "cmbMoneda");
    gd->addWidget(new QLabel(QStringLiteral("Document:"), fraDocument), 0, 0);
    gd->addWidget(cmbDocument, 0, 1);
    gd->addWidget(new QLabel(QStringLiteral("Numar:"), fraDocument), 0, 2);
    gd->addWidget(txtNumar, 0, 3);
    gd->addWidget(new QLabel(QStringLiteral("Data:"), fraDocument), 0, 4);
    gd->addWidget(txtData, 0, 5);
    gd->addWidget(new QLabel(QStringLiteral("Suma platita:"), fraDocument), 1, 0);
    gd->addWidget(txtSuma, 1, 1);
    gd->addWidget(new QLabel(QStringLiteral("Moneda:"), fraDocument), 1, 2);
    gd->addWidget(cmbMoneda, 1, 3);
    l->addWidget(fraDocument);
    // the buttons in a frame of their own: disabled whole, each keeps its own state for when it is enabled again
    m_fraButoane = new QWidget(pctBackground);
    auto* butoane = new QHBoxLayout(m_fraButoane);
    butoane->setContentsMargins(0, 0, 0, 0);
    cmdEstimare = numit(new QPushButton(QStringLiteral("&Estimare Plata"), m_fraButoane), "cmdEstimare");
    cmdAnuleaza = numit(new QPushButton(QStringLiteral("&Anuleaza Estimari"), m_fraButoane), "cmdAnuleaza");
    cmdInregistreaza = numit(new QPushButton(QStringLiteral("&Inregistreaza Plata"), m_fraButoane), "cmdInregistreaza");
    cmdAuto = numit(new QPushButton(QStringLiteral("Auto"), m_fraButoane), "cmdAuto");
    cmdAnuleaza->setEnabled(false);
    for (QPushButton* b : {cmdEstimare, cmdAnuleaza, cmdInregistreaza, cmdAuto}) butoane->addWidget(b);
    l->addWidget(m_fraButoane);
    lblStatusBar = numit(new QLabel(pctBackground), "lblStatusBar");
    l->addWidget(lblStatusBar);

    auto* panou = new QVBoxLayout;
    txtIDComanda = numit(new QLineEdit(pctBackground), "txtIDComanda");
    cmdBagaIDurileComenzilorInLista =
        numit(new QPushButton(QStringLiteral("Baga IDurile comenzilor din Clipboar in lista"), pctBackground),
              "cmdBagaIDurileComenzilorInLista");
    lstIDuriComenzi = numit(new QListWidget(pctBackground), "lstIDuriComenzi");
    panou->addWidget(txtIDComanda);
    panou->addWidget(cmdBagaIDurileComenzilorInLista);
    panou->addWidget(lstIDuriComenzi, 1);
    radacina->addLayout(panou);

    // the client's payments lock: taken without a question, a refusal names the holder; lapsed while the database
    // was away and held by nobody, it is taken again (the writer checks each allocation against its invoice)
    m_blocare = std::make_unique<BlocareEditare>(CodOperatieBlocare::PlatiClient, BlocareEditare::Intrebare{});
    m_blocare->seteazaReluare(true);

    // an action that was told its attachment broke tells it no more: the window says itself why it is empty
    const bool spusa = mesaje::areSemn(mesaje::Semn::LegaturaSpusa);
    // One failure is enough to set the flag, and a failed client read also skips the currencies
    // and document types. Their empty boxes are what cmdRefresh_Click later takes as the sign that
    // they still have to be read.
    m_necitita = !modErrorHandling::incearca(
        QStringLiteral("Form_Load"),
        [&] {
            incarcaClienti();
            incarcaMoneziSiDocumente();
        },
        QStringLiteral("Eroare deschidere fereastra incasari: "));
    if (m_necitita && spusa)
        mesaje::arata(QStringLiteral("Clientii si documentele de plata nu au putut fi citite: legatura cu baza de date "
                                     "s-a intrerupt. Se citesc din nou la alegerea clientului sau cu Reincarca."),
                      mesaje::Butoane::Ok, mesaje::Icon::Atentie);
    txtData->seteazaData(ceas::azi());
    // With no invoices loaded yet this only lays out the headers, the widths and a single blank
    // row.
    arataFacturi();
    m_incarcare = false;
    // The document type was selected while signals were blocked, so its handler is called by hand
    // to propose a receipt number or leave the number empty.
    cmbDocument_Click();

    // activated comes only from the operator's own choice, so filling or clearing the box in code
    // neither loads invoices nor touches the lock.
    connect(cmbClient, &QComboBox::activated, this, [this] {
        reincarca();
        cmbClient_Validate();
    });
    connect(cmbClient->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { socluri::parteneri().cautaClientCombo(cmbClient, sesiune().idFirma(), false); });
    connect(cmbTipFacturi, &QComboBox::currentIndexChanged, this, [this] { reincarca(); });
    // The choice changes the order in which invoices are loaded, so an estimate made under the
    // other option is dropped and the list is read again.
    for (QRadioButton* o : {optSumaRestanta, optAcoperireIntegrala})
        connect(o, &QRadioButton::clicked, this, [this] { cmdAnuleaza_Click(); });
    // Without a client there is nothing to read in the new currency, so the totals go to zero.
    // With one, the list is read again, because its invoices are filtered by currency.
    connect(cmbMoneda, &QComboBox::currentIndexChanged, this, [this] {
        lblTOTAL->setText(QStringLiteral("TOTAL (") + cmbMoneda->currentText() + QStringLiteral("):"));
        if (cmbClient->currentIndex() < 0) {
            lblDeIncasat->setText(bani(0));
            lblIncasat->setText(bani(0));
        } else {
            reincarca();
        }
    });
    connect(cmbDocument, &QComboBox::activated, this, [this] { cmbDocument_Click(); });
    // textChanged also fires when code sets the amount, so any new amount makes an estimate
    // possible again. The check against the listed total hangs on textEdited below and so runs for
    // typing only.
    connect(txtSuma, &QLineEdit::textChanged, this, [this] {
        cmdEstimare->setEnabled(true);
        cmdAnuleaza->setEnabled(false);
    });
    connect(txtSuma, &QLineEdit::textEdited, this, [this] { verificaRestTotal(); });
    connect(cmdEstimare, &QPushButton::clicked, this, [this] { cmdEstimare_Click(); });
    connect(cmdAnuleaza, &QPushButton::clicked, this, [this] { cmdAnuleaza_Click(); });
    connect(cmdInregistreaza, &QPushButton::clicked, this, [this] { cmdInregistreaza_Click(); });
    connect(cmdAuto, &QPushButton::clicked, this, [this] { cmdAuto_Click(); });
    connect(cmdBagaIDurileComenzilorInLista, &QPushButton::clicked, this, [this] { cmdBagaIDuri_Click(); });
    connect(lstIDuriComenzi, &QListWidget::itemClicked, this, [this] { lstIDuriComenzi_Click(); });
    // The order is loaded as soon as the text reads as an ID, without Enter. Setting the text from
    // code does the same before setText returns, which lstIDuriComenzi_Click and cmdAuto_Click
    // depend on.
    connect(txtIDComanda, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (const auto id = modAlocare::idComanda(t)) incarcaComanda(*id);
    });
    connect(grdFacturi, &QTableWidget::cellClicked, this, [this](int r, int) { deschideEditor(r); });
    // the keyboard moves the current cell too: the editor follows it (a click is handled above)
    connect(grdFacturi, &QTableWidget::currentCellChanged, this, [this](int r, int, int, int) {
        // The sort sets the current cell itself, and m_sortare keeps that from opening an editor.
        // The mouse button test leaves clicks to cellClicked, so the editor is not opened twice
        // for one click.
        if (r >= 0 && !m_sortare && grdFacturi->hasFocus() && QGuiApplication::mouseButtons() == Qt::NoButton)
            deschideEditor(r);
    });
    connect(grdFacturi->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int col) { grdFacturi_SortareAntet(col); });
    connect(grdFacturi->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        // a scroll abandons the edit in progress
        if (txtEdit->isHidden()) return;
        txtEdit->setText(QStringLiteral("0"));
        txtEdit_KeyUp();
        // Cleared before the hide, so that a FocusOut brought on by hiding finds no row and
        // txtEdit_LostFocus returns without storing anything.
        m_randEditor = -1;
        txtEdit->hide();
    });
    connect(txtEdit, &QLineEdit::textEdited, this, [this] { txtEdit_KeyUp(); });
    connect(txtEdit, &QLineEdit::returnPressed, this, [this] { txtEdit_Enter(); });
    connect(&Timer, &QTimer::timeout, this, [this] { timer_Tick(); });
    for (QWidget* w :
         {static_cast<QWidget*>(txtEdit), static_cast<QWidget*>(txtSuma), static_cast<QWidget*>(cmbDocument),
          static_cast<QWidget*>(txtData), static_cast<QWidget*>(cmbClient), static_cast<QWidget*>(cmbMoneda)})
        w->installEventFilter(this);
    // In an editable box the mouse press lands on the inner line edit, so that one is watched too.
    // cmbMoneda is not editable and has none, hence the null test.
    for (const QComboBox* c : {cmbClient, cmbDocument, cmbMoneda})
        if (c->lineEdit()) c->lineEdit()->installEventFilter(this);
}

frmPlati::~frmPlati() = default;

// Does two jobs: retries the reads missed at opening when one of the three boxes is touched, and
// finishes an input when its field loses the focus. It passes the event on to the base class in
// every case, so the widgets still get their normal handling.
bool frmPlati::eventFilter(QObject* o, QEvent* e) {
    // the operator's touch is an action of its own, which attaches again: the lists the opening missed are read
    if (m_necitita && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::KeyPress))
        for (const QComboBox* c : {cmbClient, cmbDocument, cmbMoneda})
            if (o == c || (c->lineEdit() && o == c->lineEdit())) {
                cmdRefresh_Click();
                // One touch makes one attempt, even if the reads fail again; the next touch tries
                // once more as long as m_necitita stays set.
                break;
            }
    if (e->type() == QEvent::FocusOut) {
        if (o == txtEdit) {
            txtEdit_LostFocus();
        } else if (o == txtSuma) {
            QString text = txtSuma->text();
            modGeneral::inlocuiesteVirgula(text);
            const double suma = val(text);
            // A changed amount makes the present sharing out stale. With 100 shared out and 150
            // typed, leaving the field reloads the invoices with zero allocations; leaving it
            // again with 150 unchanged keeps whatever was allocated since.
            if (suma != m_sumaAnterioara && !m_facturi.isEmpty()) cmdAnuleaza_Click();
            m_sumaAnterioara = suma;
            txtSuma->setText(text);
            restDePlata();
        } else if (o == cmbDocument) {
            const QString nume = cmbDocument->currentText().trimmed();
            // A name that is not in the list becomes a new payment type. The match is exact and
            // case-sensitive, so the same word in other capitals counts as new; an empty text is
            // ignored.
            if (cmbDocument->findText(nume, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0 && !nume.isEmpty()) {
                modErrorHandling::incearca(
                    QStringLiteral("adaugaTipDocumentPlata"),
                    [&] {
                        modPlati::adaugaTipPlata(nume);
                        // The list is read again with the new name selected, so that registration
                        // finds the text equal to a listed item and can take its ID.
                        incarcaTipuriDocument(nume);
                    },
                    QStringLiteral("Eroare adaugare tip document plata: "));
                cmbDocument_Click();
            }
        } else if (o == txtData) {
            // This is how the masked field reads when nothing was typed: only the separators are
            // left after trimming. Today's date is put in before the date is checked.
            if (txtData->textData().trimmed() == QStringLiteral("/  /")) txtData->seteazaData(ceas::azi());
            modGeneral::valideazaData(txtData);
        }
    }
    return FereastraLista::eventFilter(o, e);
}

// The box is emptied before the read, so a failed read leaves it empty and not with the old names.
// No client is selected afterwards, even if one was before.
void frmPlati::incarcaClienti() {
    const QSignalBlocker b(cmbClient);
    cmbClient->clear();
    for (const auto& [nume, id] : modPlati::clienti(sesiune().idFirma())) cmbClient->addItem(nume, id);
    cmbClient->setCurrentIndex(-1);
}

void frmPlati::incarcaMoneziSiDocumente() {
    cmbMoneda->clear();
    for (const modGeneral::Moneda& m : modGeneral::monezi()) cmbMoneda->addItem(m.nume, m.id);
    const int i = cmbMoneda->findData(sesiune().idMonedaCurenta());
    // The session's currency if it is in the list, otherwise the first one, and -1 for an empty
    // list. Both callers fill the clients first, which leaves no client selected, so the change of
    // index at most zeroes the totals and loads nothing.
    cmbMoneda->setCurrentIndex(i >= 0 ? i : (cmbMoneda->count() ? 0 : -1));
    lblTOTAL->setText(QStringLiteral("TOTAL (") + cmbMoneda->currentText() + QStringLiteral("):"));
    incarcaTipuriDocument({});
}

// With an empty name the second type is selected, otherwise the one with that name, or the first
// if the name is not found. Signals are blocked, so a caller that needs the matching number calls
// cmbDocument_Click itself.
void frmPlati::incarcaTipuriDocument(const QString& nume) {
    const QSignalBlocker b(cmbDocument);
    cmbDocument->clear();
    for (const modPlati::TipPlata& t : modPlati::tipuriPlata()) cmbDocument->addItem(t.denumire, t.id);
    int i = 1;
    if (!nume.isEmpty()) {
        i = 0;
        for (int k = 0; k < cmbDocument->count(); ++k)
            if (cmbDocument->itemText(k) == nume) i = k;
    }
    // Keeps the index within the list: with one type, min(1, 0) selects row 0; with none, min(1,
    // -1) gives -1, no selection.
    cmbDocument->setCurrentIndex(qMin(i, cmbDocument->count() - 1));
}

// Only the receipt type gets a proposed number; any other type starts with an empty one, to be
// typed from the document itself.
void frmPlati::cmbDocument_Click() {
    if (cmbDocument->currentText() != modPlati::numeChitanta) {
        txtNumar->clear();
        return;
    }
    const int idFirma = sesiune().idFirma();
    modErrorHandling::incearca(
        QStringLiteral("cmbDocument_Click"),
        [&] {
            if (modSerii::getSerieImplicita(idFirma, CodTipSerie::Chitante).isEmpty()) {
                mesaje::arata(
                    QStringLiteral("Nu este definita seria pentru chitante!") + crlf +
                        QStringLiteral("Adaugati o serie din meniul Furnizori -> Lista furnizori -> Modifica"),
                    mesaje::Butoane::Ok, mesaje::Icon::Critic);
                // Receipts cannot be numbered without a series, so the second type takes over,
                // unless that is the receipt type itself. setCurrentIndex does not emit activated,
                // so this handler is not run again and the number has to be cleared here.
                if (cmbDocument->count() > 1 && cmbDocument->itemText(1) != modPlati::numeChitanta) {
                    cmbDocument->setCurrentIndex(1);
                    txtNumar->clear();
                }
                return;
            }
            // The year is taken from today's date and not from the payment date in the form.
            txtNumar->setText(QString::number(modInregistrare::getNumarChitantaUrmator(ceas::azi().year(), idFirma)));
        },
        QStringLiteral("Eroare citire numar chitanta: "));
}

// A valid order ID wins over the client box. With neither, the method does nothing and the grid
// stays as it is.
void frmPlati::reincarca() {
    if (m_incarcare) return;
    if (const auto id = modAlocare::idComanda(txtIDComanda->text())) {
        incarcaComanda(*id);
    } else if (cmbClient->currentIndex() >= 0) {
        incarcaClient(cmbClient->currentData().toInt());
    }
}

// Loads the client's invoices under the current kind, currency and allocation option, and returns
// false when they could not be read. It does not touch the lock; its callers see to that.
bool frmPlati::incarcaClient(int idClient) {
    modAlocare::Filtru f;
    f.idFurnizor = sesiune().idFirma();
    f.idClient = idClient;
    // An empty selection gives index -1, which is raised to 0 so that the cast yields the first
    // kind.
    f.tip = modAlocare::TipFacturi(qMax(0, cmbTipFacturi->currentIndex()));
    f.idMoneda = cmbMoneda->currentData().toInt();
    f.ceaMaiMare = optSumaRestanta->isChecked();
    // a list that could not be read shows none, never the last client's under this one's name
    const bool citite = modErrorHandling::incearca(
        QStringLiteral("incarcaClient"), [&] { m_facturi = modAlocare::incarcaFacturi(f); },
        QStringLiteral("Eroare incarcare facturi client: "));
    if (!citite) m_facturi.clear();
    arataFacturi();
    return citite;
}

// Filters by order and not by client, so the result may belong to any client, or to several. That
// is why the lock is settled only after the list is loaded.
void frmPlati::incarcaComanda(qint64 idComanda) {
    modAlocare::Filtru f;
    f.idFurnizor = sesiune().idFirma();
    f.idComanda = idComanda;
    f.tip = modAlocare::TipFacturi(qMax(0, cmbTipFacturi->currentIndex()));
    f.idMoneda = cmbMoneda->currentData().toInt();
    f.ceaMaiMare = optSumaRestanta->isChecked();
    if (!modErrorHandling::incearca(
            QStringLiteral("incarcaComanda"), [&] { m_facturi = modAlocare::incarcaFacturi(f); },
            QStringLiteral("Eroare incarcare facturi comanda: ")))
        m_facturi.clear();
    arataFacturi();
    // an order's invoices are held as the client's are: by their one client's lock
    if (const int client = clientComanda(); client > 0) {
        const int i = cmbClient->findData(client);
        // The name serves only the refusal message and is empty when the client is not in the box.
        iaBlocareClient(client, i >= 0 ? cmbClient->itemText(i) : QString());
    } else {
        // An empty list, or one with invoices of several clients, gives no single client to lock,
        // so a block left by an earlier refusal is lifted.
        dezactivareInterfata(false);
    }
}

// Sets both colour and weight on each call, so a cell that was red and bold returns to normal when
// written with false. A missing item is created first.
void frmPlati::seteazaCelula(int r, int c, const QString& text, bool rosu, bool aldin) {
    QTableWidgetItem* it = grdFacturi->item(r, c);
    if (!it) grdFacturi->setItem(r, c, it = new QTableWidgetItem);
    it->setText(text);
    it->setForeground(rosu ? QColor(Qt::red) : palette().color(QPalette::Text));
    QFont f = it->font();
    f.setBold(aldin);
    it->setFont(f);
}

// A cell without an item, as in the blank row of an empty grid, counts as 0.
double frmPlati::valoareCelula(int r, int c) const {
    const QTableWidgetItem* it = grdFacturi->item(r, c);
    return it ? val(it->text()) : 0;
}

// Rebuilds the grid from m_facturi and forgets any open edit, since m_randEditor would point into
// the old list. Each allocation starts again at zero.
void frmPlati::arataFacturi() {
    txtEdit->hide();
    m_randEditor = -1;
    grdFacturi->clearContents();
    grdFacturi->setColumnCount(8);
    // An empty list still shows one blank row. For this reason row checks elsewhere compare with
    // m_facturi.size() and not with the grid's row count.
    grdFacturi->setRowCount(qMax(1, int(m_facturi.size())));
    for (int r = 0; r < m_facturi.size(); ++r) {
        const auto& f = m_facturi[r];
        const QStringList celule{f.data.toString(QStringLiteral("dd/MM/yyyy")),
                                 f.serie,
                                 QString::number(f.numar),
                                 bani(f.rest),
                                 f.scadenta.isValid() ? f.scadenta.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
                                 bani(f.incasat),
                                 bani(0),
                                 QString::number(f.id)};
        for (int c = 0; c < celule.size(); ++c) grdFacturi->setItem(r, c, new QTableWidgetItem(celule[c]));
    }
    modGeneral::coloreazaRanduri(grdFacturi);
    for (int r = 0; r < m_facturi.size(); ++r) seteazaCelula(r, colRest, bani(m_facturi[r].rest), false, true);
    modGeneral::seteazaFormatAntet(grdFacturi, antet);
    modGeneral::seteazaLatimiColoane(grdFacturi, latimi);
    restDePlata();
    // Has to follow restDePlata, which writes the total that this check reads back from
    // lblDeIncasat.
    verificaRestTotal();
}

bool frmPlati::emptyTable() const { return m_facturi.isEmpty(); }

// Adds up what the grid shows, not what m_facturi holds, so both estimated and hand-typed
// allocations count. Has to be called after a change to the grid for the totals and the status
// line to follow.
void frmPlati::restDePlata() {
    const double suma = val(txtSuma->text());
    double alocat = 0, rest = 0;
    for (int r = 0; r < m_facturi.size(); ++r) {
        alocat += valoareCelula(r, colAlocare);
        rest += valoareCelula(r, colRest);
    }
    // the word of the registration just made stays until an amount is typed or allocated
    if (m_inregistrata && suma == 0 && alocat == 0) {
        lblStatusBar->setText(textInregistrata);
    } else {
        m_inregistrata = false;
        lblStatusBar->setText(QStringLiteral("Rest de alocat: ") + bani(suma - alocat));
    }
    lblIncasat->setText(bani(alocat));
    lblDeIncasat->setText(bani(rest));
    // allocations beyond the amount blink until corrected
    m_clipeste[1] = modGeneral::rotunjeste(alocat, 2) > modGeneral::rotunjeste(suma, 2);
    if (m_clipeste[1]) sareInOchi(true);
}

void frmPlati::verificaRestTotal() {
    // an amount the listed invoices cannot absorb
    m_clipeste[0] = modGeneral::rotunjeste(val(txtSuma->text()) - val(lblDeIncasat->text()), 2) > 0;
    if (m_clipeste[0]) sareInOchi(true);
}

void frmPlati::sareInOchi(bool pornit) {
    if (pornit) {
        // A running timer is left alone: starting it again on every keystroke would keep putting
        // off the next tick, and the label would not blink while the operator types.
        if (!Timer.isActive()) Timer.start(500);
        return;
    }
    Timer.stop();
    for (QLabel* l : {lblDeIncasat, lblIncasat}) l->setStyleSheet({});
}

// Each tick turns a flagged label red if it was plain and plain if it was red, so it changes every
// 500 ms. A label whose flag was cleared goes plain on the next tick. Position 0 belongs to
// lblDeIncasat and 1 to lblIncasat, as in m_clipeste.
void frmPlati::timer_Tick() {
    const QLabel* etichete[] = {lblDeIncasat, lblIncasat};
    for (int i = 0; i < 2; ++i) {
        QLabel* l = const_cast<QLabel*>(etichete[i]);
        const bool rosu = l->styleSheet().contains(QStringLiteral("red"));
        l->setStyleSheet(m_clipeste[i] && !rosu ? QStringLiteral("color: red") : QString());
    }
    // The checks only ever start the timer; it is stopped here, once both conditions are gone.
    if (!m_clipeste[0] && !m_clipeste[1]) sareInOchi(false);
}

// Drops the estimate and the hand-typed allocations by loading the invoices again. An open edit is
// closed first, its row cleared before the hide so that losing the focus stores nothing.
void frmPlati::cmdAnuleaza_Click() {
    cmdEstimare->setEnabled(true);
    cmdAnuleaza->setEnabled(false);
    if (!txtEdit->isHidden()) {
        txtEdit->setText(QStringLiteral("0"));
        m_randEditor = -1;
        txtEdit->hide();
    }
    reincarca();
}

void frmPlati::cmdEstimare_Click() {
    if (!modAlocare::idComanda(txtIDComanda->text()) && cmbClient->currentIndex() < 0) {
        mesaje::arata(QStringLiteral("Selectati un client!"), mesaje::Butoane::Ok, mesaje::Icon::Informatie,
                      QStringLiteral("Atentie!"));
        cmbClient->setFocus();
        return;
    }
    QString text = txtSuma->text();
    modGeneral::inlocuiesteVirgula(text);
    const double suma = val(text);
    if (suma <= 0) {
        mesaje::arata(QStringLiteral("Introduceti valoarea platii !"), mesaje::Butoane::Ok, mesaje::Icon::Informatie,
                      QStringLiteral("Atentie!"));
        txtSuma->setFocus();
        return;
    }
    // The estimate starts from freshly read invoices with nothing allocated. This call also resets
    // the two buttons, so their new states have to be set after it.
    cmdAnuleaza_Click();
    cmdEstimare->setEnabled(false);
    cmdAnuleaza->setEnabled(true);
    // The estimate works on a copy, so m_facturi keeps the amounts as loaded and the editor can
    // still compute from restInitial afterwards.
    QList<modAlocare::Factura> f = m_facturi;
    for (int r : modAlocare::estimeaza(f, suma)) {
        seteazaCelula(r, colAlocare, r < f.size() ? bani(f[r].alocare) : QString(), true, true);
        seteazaCelula(r, colRest, bani(f[r].rest), true, true);
    }
    restDePlata();
}

// Sorts the grid, then puts m_facturi in the same order. Without the second step, an amount typed
// on a row would be checked against and registered for another invoice.
void frmPlati::grdFacturi_SortareAntet(int col) {
    const int randCurent = grdFacturi->currentRow(), coloanaCurenta = grdFacturi->currentColumn();
    // Row numbers change in the sort, so the invoice being edited is remembered by its ID. Edited
    // on row 0 and moved to row 1, it makes m_randEditor 1 and the box moves along.
    const int idEditor = m_randEditor >= 0 && m_randEditor < m_facturi.size() ? m_facturi[m_randEditor].id : 0;
    // Put back to its former value on every way out, including the early return below.
    const QScopedValueRollback<bool> sortare(m_sortare, true);
    modGeneral::sorteazaGrid(col, grdFacturi, false);
    // the rows moved whole: the invoices, with what was loaded for each, follow them by their id
    QHash<int, modAlocare::Factura> dupaId;
    for (const modAlocare::Factura& f : std::as_const(m_facturi)) dupaId.insert(f.id, f);
    QList<modAlocare::Factura> ordonate;
    for (int r = 0; r < m_facturi.size(); ++r) {
        const QTableWidgetItem* it = grdFacturi->item(r, colId);
        const auto gasita = dupaId.constFind(it ? it->text().toInt() : 0);
        if (gasita == dupaId.constEnd()) return;  // the grid is not the loaded list: leave both as they are
        ordonate.append(*gasita);
    }
    m_facturi = ordonate;
    // The current cell keeps its place on the grid, not its invoice: row 2 stays current whichever
    // invoice is there after the sort.
    if (randCurent >= 0) grdFacturi->setCurrentCell(randCurent, coloanaCurenta);
    if (idEditor != 0) {
        for (int r = 0; r < m_facturi.size(); ++r)
            if (m_facturi[r].id == idEditor) m_randEditor = r;
        txtEdit->setGeometry(grdFacturi->visualItemRect(grdFacturi->item(m_randEditor, colAlocare)));
    }
}

void frmPlati::cmdRefresh_Click() {
    modGeneral::coloreazaRanduri(grdFacturi);
    modGeneral::seteazaFormatAntet(grdFacturi, antet);
    modGeneral::seteazaLatimiColoane(grdFacturi, latimi);
    // what the opening could not read (the database out of reach then) is read now, as the opening does
    const bool necitite = cmbMoneda->count() == 0 || cmbDocument->count() == 0;
    modErrorHandling::incearca(
        QStringLiteral("cmdRefresh_Click"),
        [&] {
            incarcaClienti();
            if (necitite) incarcaMoneziSiDocumente();
        },
        QStringLiteral("Eroare incarcare clienti: "));
    if (necitite) cmbDocument_Click();
    // Judged by the boxes themselves: while either is empty the flag stays set and eventFilter
    // tries again at the next touch.
    m_necitita = cmbMoneda->count() == 0 || cmbDocument->count() == 0;
}

void frmPlati::seteazaConexiuneBlocare(QSqlDatabase db) { m_blocare->seteazaConexiune(db); }

// ---- The allocation editor ----

void frmPlati::deschideEditor(int r) {
    if (r < 0 || r >= m_facturi.size()) return;
    if (val(txtSuma->text()) <= 0) {
        mesaje::arata(QStringLiteral("Introduceti suma platita!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
        txtSuma->setFocus();
        return;
    }
    m_randEditor = r;
    const QRect celula = grdFacturi->visualItemRect(grdFacturi->item(r, colAlocare));
    txtEdit->setGeometry(celula);
    txtEdit->setText(grdFacturi->item(r, colAlocare)->text());
    txtEdit->show();
    txtEdit->selectAll();
    txtEdit->setFocus();
}

// Shows live what the typed value leaves on the invoice, without storing it. With 100.00 to
// collect, 30 shows 70.00 in red, 100 shows 0.00 and marks the allocation cell as full cover, and
// 120 shows -20.00, which txtEdit_Enter then refuses.
void frmPlati::txtEdit_KeyUp() {
    const int r = m_randEditor;
    if (r < 0 || r >= m_facturi.size()) return;
    const double v = val(txtEdit->text());
    // Computed from the amount loaded with the invoice and not from the cell, so repeated
    // keystrokes do not subtract one from another.
    const double rest = modGeneral::rotunjeste(m_facturi[r].restInitial - v, 2);
    QTableWidgetItem* a = grdFacturi->item(r, colAlocare);
    seteazaCelula(r, colRest, bani(rest), v > 0, true);
    seteazaCelula(r, colAlocare, a ? a->text() : QString(), rest == 0, rest == 0);
}

// Stores the typed value in the allocation cell, closes the editor and returns true. If it exceeds
// what is left, returns false with the editor still open on 0.
bool frmPlati::txtEdit_Enter() {
    const int r = m_randEditor;
    if (r < 0 || r >= m_facturi.size()) return false;
    // Brings the remaining amount up to date first, because the test below reads it from the grid.
    txtEdit_KeyUp();
    if (valoareCelula(r, colRest) >= 0) {
        const double v = val(txtEdit->text());
        QString text = txtEdit->text();
        modGeneral::inlocuiesteVirgula(text);
        seteazaCelula(r, colAlocare, bani(val(text)), v > 0, v > 0);
        m_randEditor = -1;
        txtEdit->hide();
        restDePlata();
        return true;
    }
    mesaje::arata(QStringLiteral("Valoare de incasat este negativa!"), mesaje::Butoane::Ok, mesaje::Icon::Critic,
                  QStringLiteral("Incasat>De Incasat"));
    txtEdit->setText(QStringLiteral("0"));
    txtEdit->setFocus();
    return false;
}

// Leaving the editor stores the value as Enter does, except that one too large is replaced by 0,
// so the operator is not held in the cell.
void frmPlati::txtEdit_LostFocus() {
    const int r = m_randEditor;
    if (r < 0 || r >= m_facturi.size() || txtEdit->isHidden()) return;
    txtEdit_KeyUp();
    if (valoareCelula(r, colRest) < 0 && val(txtEdit->text()) != 0) {
        // Set before the message is shown: should the focus be lost again meanwhile, the value is
        // already 0 and is not reported a second time.
        txtEdit->setText(QStringLiteral("0"));
        mesaje::arata(QStringLiteral("Valoare de incasat este negativa!"), mesaje::Butoane::Ok, mesaje::Icon::Critic,
                      QStringLiteral("Incasat>De Incasat"));
    }
    QString text = txtEdit->text();
    modGeneral::inlocuiesteVirgula(text);
    txtEdit->setText(bani(val(text)));
    if (!txtEdit_Enter()) {
        txtEdit->setText(QStringLiteral("0"));
        txtEdit_Enter();
    }
}

// ---- The client's lock ----

void frmPlati::cmbClient_Validate() {
    const int id = cmbClient->currentIndex() >= 0 ? cmbClient->currentData().toInt() : 0;
    if (id == 0) {
        if (m_idClientBlocat != 0) {
            m_blocare->elibereaza();
            m_idClientBlocat = 0;
        }
        dezactivareInterfata(false);
        return;
    }
    // held from the choice, whatever the currency or kind lists now: the list may fill under another one
    if (!iaBlocareClient(id, cmbClient->currentText())) cmbClient->setFocus();
}

// Returns true only when this window holds the client's lock. On false there are two cases:
// another user holds it, and the form is disabled; or the database failed, and the form stays
// enabled.
bool frmPlati::iaBlocareClient(int id, const QString& nume) {
    if (id == m_idClientBlocat && m_blocare->activa()) return true;
    bool luata = false;
    const bool citita = modErrorHandling::incearca(
        QStringLiteral("cmbClient_Validate"),
        [&] {
            // Expired locks are removed before the attempt, so that one left behind does not
            // refuse this client.
            blocari::stergeBlocariExpirate(30);
            luata = m_blocare->ia(id);
        },
        QStringLiteral("Eroare blocare plati client: "));
    if (luata) {
        m_idClientBlocat = id;
        dezactivareInterfata(false);
        return true;
    }
    // the other lock was let go with this one's attempt
    m_blocare->elibereaza();
    m_idClientBlocat = 0;
    // the database did not answer (told as such): nobody is known to hold the client, whose lock the registration
    // takes when it answers again
    if (!citita) {
        dezactivareInterfata(false);
        return false;
    }
    // the refused client stays listed, but nothing can be allotted or registered for it until a client is held
    dezactivareInterfata(true);
    mesaje::arata(mesajClientBlocat(nume, numeDetinator(m_blocare->detinatorRefuz())), mesaje::Butoane::Ok,
                  mesaje::Icon::Critic);
    return false;
}

// The name is only an addition to the message, so a failure to read it gives an empty text and
// never stops the refusal from being shown.
QString frmPlati::numeDetinator(int idDetinator) const {
    if (idDetinator == 0) return {};
    try {
        return blocari::numeDetinator(bd::conexiune(), idDetinator);
    } catch (const std::exception&) {
        return {};  // the refusal stands without the name
    }
}

// True disables. The client box, the kind of invoices and the order panel are left out on purpose,
// so that after a refusal another client or order can still be chosen. The parameter hides the
// helper val within this method.
void frmPlati::dezactivareInterfata(bool val) {
    for (QWidget* w : {m_fraDocument, m_fraButoane, m_fraFacturi, m_fraOptiune}) w->setEnabled(!val);
}

// The one client that all listed invoices share, or 0 when the list is empty or mixed: clients 5,
// 5 give 5, while 5, 8 give 0. Callers lock only for a value above 0.
int frmPlati::clientComanda() const {
    int id = 0;
    for (const modAlocare::Factura& f : m_facturi) {
        if (id != 0 && f.idClient != id) return 0;
        id = f.idClient;
    }
    return id;
}

void frmPlati::TimerLock_Timer() {
    // Renews what is held and nothing more: with no client locked the tick does nothing.
    if (m_blocare->activa()) m_blocare->reinnoieste();
}

// ---- Registration ----

void frmPlati::cmdInregistreaza_Click() {
    // The allocations are read from the grid's cells, so an edit still open has to be stored first
    // or its value would be left out.
    if (!txtEdit->isHidden()) txtEdit_LostFocus();
    modPlati::Cerere c;
    c.idFurnizor = sesiune().idFirma();
    // The type is filled in only if the box's text is that of the selected item. A typed text that
    // matches no selection leaves the request without a type.
    if (cmbDocument->currentIndex() >= 0 &&
        cmbDocument->currentText() == cmbDocument->itemText(cmbDocument->currentIndex()))
        c.tip = modPlati::TipPlata{cmbDocument->currentData().toInt(), cmbDocument->currentText()};
    c.numar = txtNumar->text();
    c.data = txtData->data();
    c.suma = txtSuma->text();
    c.idMoneda = cmbMoneda->currentData().toInt();
    if (cmbClient->currentIndex() >= 0) {
        c.idClient = cmbClient->currentData().toInt();
        c.numeClient = cmbClient->currentText();
    }
    for (int r = 0; r < m_facturi.size(); ++r) {
        const auto& f = m_facturi[r];
        // Every listed invoice goes along, those with a zero allocation too, with the amount as
        // the text shown in the cell.
        c.randuri.append({f.id, f.serie, f.numar, f.idClient, grdFacturi->item(r, colAlocare)->text()});
    }
    const std::optional<qint64> comanda = modAlocare::idComanda(txtIDComanda->text());
    // the invoices listed by the order's ID: its clients pay, whatever the client box shows
    if (comanda) c.idComanda = *comanda;
    const int client = comanda ? clientComanda() : c.idClient;
    const int iClient = cmbClient->findData(client);
    const QString numeClient = iClient >= 0 ? cmbClient->itemText(iClient) : QString();
    // renewed first: this window's lock that lapsed while the database was away is taken back before the question
    // when nobody else holds it
    if (client > 0 && m_idClientBlocat == client && m_blocare->activa()) m_blocare->reinnoieste();
    // a client this window does not hold yet is taken now; another workstation's holder refuses by name
    if (client > 0 && (m_idClientBlocat != client || !m_blocare->activa()) && !iaBlocareClient(client, numeClient))
        return;
    if (client > 0)
        c.verificaBlocare = [this, client](QSqlDatabase) {
            int detinator = 0;
            if (m_idClientBlocat != client || !m_blocare->detinuta(&detinator)) throw BlocarePierduta(detinator);
        };
    // The key belongs to the window and not to the request, so a second attempt in the loop
    // carries the same one, and the handler set in the constructor can later ask it whether this
    // payment was stored.
    c.cheie = &m_cheie;
    modPlati::Rezultat r;
    // Two rounds at most: the first lock loss without a holder takes the lock again and repeats
    // the registration, a second one falls through to the refusal.
    for (int incercare = 1;; ++incercare) {
        try {
            // Declared inside the try, so it is destroyed before a catch block runs and shows its
            // message.
            const Clepsidra clepsidra;
            r = modPlati::inregistreaza(c);
            break;
        } catch (const BlocarePierduta& e) {
            m_blocare->elibereaza();
            m_idClientBlocat = 0;
            // this window's own lock lapsed and no other user's row stands: taken again (a holder that took it
            // meanwhile refuses by name), the registration asked once more
            if (e.detinator == 0 && incercare == 1) {
                if (iaBlocareClient(client, numeClient)) continue;
                return;
            }
            // held elsewhere now: refused as a choice of the client is
            dezactivareInterfata(true);
            mesaje::arata(mesajClientBlocat(numeClient, numeDetinator(e.detinator)), mesaje::Butoane::Ok,
                          mesaje::Icon::Critic);
            return;
        } catch (const std::exception& e) {
            modErrorHandling::raporteaza(QStringLiteral("Eroare inregistrare plata: "), e,
                                         QStringLiteral("cmdInregistreaza_Click"), {}, mesaje::Icon::Critic);
            return;
        }
    }
    using Camp = modPlati::Rezultat::Camp;
    // Puts the cursor in the field the result points to, so the operator can correct it at once.
    switch (r.camp) {
        case Camp::Tip:
            cmbDocument->setFocus();
            break;
        case Camp::Numar:
            txtNumar->setFocus();
            break;
        case Camp::Data:
            txtData->setFocus();
            break;
        case Camp::Suma:
            txtSuma->setFocus();
            break;
        case Camp::Moneda:
            cmbMoneda->setFocus();
            break;
        case Camp::Niciunul:
            break;
    }
    // the same payment stored shortly before and kept as the only one: its form goes with the reread
    if (r.reincarca && r.stare == modPlati::Rezultat::Renuntat) {
        txtSuma->clear();
        m_sumaAnterioara = 0;
    }
    if (r.reincarca) reincarca();
    // For any other outcome the method ends here, without the word of success on the status line.
    if (r.stare != modPlati::Rezultat::Inregistrat) return;
    txtSuma->clear();
    m_sumaAnterioara = 0;
    // Set before the invoices are loaded again, because restDePlata runs in that load and would
    // otherwise replace the success text with the amount left to allocate.
    m_inregistrata = true;
    lblStatusBar->setText(textInregistrata);
    // With text in the order box, or no client chosen, the client's list is not loaded here. In
    // the automatic run the next order in the list is brought in by cmdAuto_Click.
    if (!txtIDComanda->text().isEmpty() || cmbClient->currentIndex() < 0) return;
    if (r.dupaPierdere)  // found stored after the connection broke: the program's connection is back at the next action
        mesaje::laSfarsitulActiunii([w = QPointer<frmPlati>(this), id = cmbClient->currentData().toInt()] {
            if (w) w->arataInregistrata(id);
        });
    else
        incarcaClient(cmbClient->currentData().toInt());
}

void frmPlati::arataInregistrata(int idClient) {
    // what is stored now, or the word that it could not be read: never the grid of before, nor an empty one alone
    m_inregistrata = true;
    if (!incarcaClient(idClient)) {
        m_inregistrata = false;
        // Written after the failed load, because that load also refreshed the status line. The
        // flag is dropped first, so a later refresh does not bring back the plain success text.
        lblStatusBar->setText(
            QStringLiteral("Incasarea a fost inregistrata. Facturile clientului nu au putut fi "
                           "citite: alegeti din nou clientul."));
    }
}

// ---- The order ids ----

void frmPlati::cmdBagaIDuri_Click() {
    for (const qint64 id : modAlocare::iduriComenzi(QGuiApplication::clipboard()->text()))
        lstIDuriComenzi->addItem(QString::number(id));
}

// Takes the first ID, whichever row was clicked, so the list is worked through from the top.
// Setting the text loads the order through textChanged; an ID equal to the one already in the box
// changes nothing and loads nothing.
void frmPlati::lstIDuriComenzi_Click() {
    if (lstIDuriComenzi->count() == 0) return;
    // takeItem removes the item from the list and leaves it to the caller to delete, which the
    // unique_ptr does.
    std::unique_ptr<QListWidgetItem> primul(lstIDuriComenzi->takeItem(0));
    txtIDComanda->setText(primul->text());
}

// Pays the listed invoices in one step: the whole remaining total becomes the amount, is shared
// out and registered, then the next order is loaded. With 120.00 and 80.00 left, the amount is
// 200.00.
void frmPlati::cmdAuto_Click() {
    txtSuma->setText(lblDeIncasat->text());
    // Recorded as the amount already known, so that a later loss of focus by the field does not
    // take it for a change and drop the estimate.
    m_sumaAnterioara = val(txtSuma->text());
    cmdEstimare_Click();
    cmdInregistreaza_Click();
    lstIDuriComenzi_Click();
}

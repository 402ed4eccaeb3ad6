/*
 * Builds and runs the document editor: a column of header rows, a client and shipping column, and
 * below them the entry row with the lines grid. The header controls (m_antet), the entry row
 * (m_intrare) and the lines (m_linii) are separate pieces; this widget lays them out and joins
 * them through callbacks set in the constructor. Choosing a kind runs cmbTipAct_Click(), which
 * puts back the common defaults and then applies the kind's own arrangement, so that order must
 * stay. Choosing a client fills the read-only boxes and the delegate list. The flags for a typed
 * number, receipt number and due date decide what a later reload may replace.
 */
#include "editor/frmEditor.h"
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <utility>
#include "catalogue/modCursBNR.h"
#include "catalogue/modPreturiPreferentiale.h"
#include "catalogue/modProduse.h"
#include "catalogue/modStoc.h"
#include "core/eroare.h"
#include "core/globale.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/cheiescriere.h"
#include "documents/modEditor.h"
#include "documents/pret.h"
#include "documents/tipuri.h"
#include "partners/modFurnizori.h"
#include "ui/comenzi.h"
#include "ui/interfatamain.h"
#include "ui/listecombo.h"
#include "ui/socluri.h"
#include "ui/tastatura.h"
#include "ui/txtdata.h"

using namespace editor;

namespace {
// Background of a combo box whose text matches no entry of its list; coloreaza() puts it on and
// takes it off.
const QColor rozNeales(0xFE, 0xD5, 0xD5);  // &HD5D5FE
const QString faraFirma =
    QStringLiteral("Nu exista furnizor activ. Adaugati un furnizor sau selectati un furnizor de lucru");

// Reads a number typed with either decimal sign: "12,5" is handed on as "12.5". The replacement
// works on a copy, so the text in the box stays as typed.
double valoareText(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return modGeneral::numarDinInceput(t);
}
// The document current in the main window. It is the fallback wherever the editor has no loaded
// document of its own, so the loaded id is asked first.
int idFactCrtMain() { return socluri::principala().idFactCrt(); }
}  // namespace

namespace {
// Notes an Esc that reaches an open drop-down list (a combo box's or a completer's).
class EscPeLista : public QObject {
public:
    explicit EscPeLista(QObject* parinte) : QObject(parinte) {}
    // Reading the note also clears it, so one Esc on an open list cancels one activation of the
    // shortcut. The next Esc, with no list open, reaches the cancel button.
    bool preiaSiUita() { return std::exchange(m_peLista, false); }
    bool eventFilter(QObject* o, QEvent* e) override {
        // offered to the shortcuts first: the list is still open then
        // (the same event also reaches the parents, after the list has closed)
        if (e->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
            // A new event starts from whether a popup is open now. The same event, offered again
            // to a parent widget, keeps a true note even though the list has closed meanwhile;
            // without that the second delivery would erase it.
            m_peLista = (e == m_eveniment && m_peLista) || QApplication::activePopupWidget() != nullptr;
            m_eveniment = e;
        }
        // The filter only watches: the key goes on to the list and to the shortcuts as if it were
        // not installed.
        return QObject::eventFilter(o, e);
    }

private:
    bool m_peLista = false;
    // Compared by address and not dereferenced, since the event may be gone once its delivery is
    // over.
    const QEvent* m_eveniment = nullptr;
};
}  // namespace

// Sets the callbacks first, then builds the three areas, then initialises the grid and makes the
// first total. The event filters for the plain fields come last; the combo boxes get theirs while
// their area is built.
frmEditor::frmEditor(QWidget* parinte) : QWidget(parinte) {
    setObjectName(QStringLiteral("frmEditor"));
    // the document the editor still holds was answered stored at the next contact: the editor goes on as after its
    // registration, never holding it ready to send again; one the operator changed since stays as typed
    scriere::laLamurire(this, [this] {
        if (!m_cheie.lamuritaScrisa()) return;
        // The fingerprint is compared before the key is marked as written. Equal means that
        // nothing on screen changed since the document was sent, and the editor goes on through
        // dupaInregistrare(). Different means that the key alone is settled and the operator's
        // later changes stay in the boxes.
        const bool acelasi = scriere::amprenta(documentCompus()) == m_cheie.continut();
        m_cheie.scrisa();
        if (acelasi) dupaInregistrare(documentCompus());
    });
    // the totals follow the header; a first line holds the currency, the kind and the VAT rate
    m_linii.context = [this] {
        // Built anew at every call from the controls themselves, so there is no second copy of the
        // VAT state, the kind or the discount to keep in step with the header.
        ContextTotal ctx;
        ctx.cuTva = documentCuTva();
        ctx.aviz = m_antet.cmbTipAct->este(compus::Tip::Aviz);
        ctx.cotaBlocata = m_antet.txtCotaTVA->isReadOnly();
        ctx.discountFactura = valoareText(m_antet.txtDiscount->text());
        return ctx;
    };
    m_intrare.context = [this] { return RandIntrare::Context{m_bonFiscal, documentCuTva(), m_facturaDinAvize}; };
    // an invoice from notes: a price given, the next line without one comes into the row
    connect(m_intrare.cmdAdauga, &QPushButton::clicked, this, [this] { urmatorulPretNul(); });
    // Called with whether lines are left. Currency and warehouse are locked or freed first;
    // blocheazaTipSiCota() comes last because it can only disable, and so puts its locks back over
    // anything the earlier calls may have enabled.
    m_intrare.liniiSchimbate = [this](bool areLinii) {
        blocheazaMoneda(areLinii);
        blocheazaGestiune(areLinii);
        if (areLinii)
            m_antet.fixeazaMoneda();
        else
            elibereazaMoneda();
        blocheazaTipSiCota();
    };
    // a first line is written in the document's currency, rate and decimals: they are its own from then on
    m_linii.precizie = [this] { return m_antet.moneda().precizie; };
    // The kind and the rate are disabled directly here, so the lock holds whether or not the new
    // line is already counted in the document when this runs.
    m_linii.linieAdaugata = [this] {
        m_antet.fixeazaMoneda();
        blocheazaMoneda(true);
        m_antet.cmbTipAct->setEnabled(false);
        m_antet.txtCotaTVA->setEnabled(false);
    };
    auto* l = new QGridLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(construiesteMijloc(), 0, 0, 2, 1);
    l->addWidget(construiesteClient(), 0, 1);
    l->addWidget(construiesteProduse(), 2, 0, 1, 2);
    // Row 2 alone stretches, so spare height goes to the products box, and inside it to the grid,
    // while the header boxes keep their own height.
    l->setRowStretch(2, 1);
    // long names (products, explanations, clients) never widen the editor past the window
    for (QComboBox* c : findChildren<QComboBox*>()) {
        // This must run after the three areas are built, because findChildren() sees only the
        // combo boxes that already belong to the editor. With this policy the width hint follows
        // the 8 characters set below: a name of 60 characters asks for no more room than a name of
        // 5.
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(8);
    }
    m_linii.initializeaza(true);
    m_linii.calculeazaTotal();
    m_antet.clientAles = [this] { cmbClient_Click(); };
    // the field rules: what entering and leaving each field does
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_antet.txtNumar, m_antet.txtData, m_antet.txtScadenta, m_antet.txtDataExpediere, m_antet.txtZileScadenta,
             m_antet.txtCotaTVA, m_antet.txtDiscount, m_intrare.txtDiscountProdus, m_antet.txtPenalizare,
             m_antet.txtContract, m_antet.txtNrBon, m_antet.txtIntocmitNume, m_antet.txtIntocmitCNP,
             m_antet.txtMijlocTransport, m_antet.txtBISeria, m_antet.txtBINumar, m_intrare.txtProdus, m_intrare.txtUM,
             m_intrare.txtCantitate})
        w->installEventFilter(this);
    connect(cmdAlteInfo, &QPushButton::clicked, this, [this] { cmdAlteInfo_Click(); });
    FrameColoanaMijloc->installEventFilter(this);
    connect(cmdAdaugaModel, &QPushButton::clicked, this, [this] {
        // The command table may give back an empty function, and the button then does nothing. The
        // two buttons below have the same guard.
        if (auto f = comenzi::fereastra(comenzi::MailModelAdauga)) f(window());
    });
    connect(cmdModificaModel, &QPushButton::clicked, this, [this] {
        if (auto f = comenzi::fereastra(comenzi::MailModelModifica)) f(window());
    });
    connect(cmdPlanificareEmitere, &QPushButton::clicked, this, [this] {
        if (auto f = comenzi::fereastra(comenzi::FacturiPlanificare)) f(window());
    });
}

// ---- Building ----

QWidget* frmEditor::construiesteMijloc() {
    // Builds one row widget for each entry of the randuriAntet table, whatever the current kind.
    // Which rows show, and in what order, is decided later by stivuiesteRanduri(), so a new row
    // needs an entry in the table and a place in the kinds' arrangements.
    FrameColoanaMijloc = new QGroupBox(this);
    FrameColoanaMijloc->setObjectName(QStringLiteral("FrameColoanaMijloc"));
    auto* fl = new QVBoxLayout(FrameColoanaMijloc);
    picFundalColoanaMijloc = new QWidget(FrameColoanaMijloc);
    picFundalColoanaMijloc->setObjectName(QStringLiteral("picFundalColoanaMijloc"));
    fl->addWidget(picFundalColoanaMijloc);
    m_stiva = new QGridLayout(picFundalColoanaMijloc);
    m_stiva->setContentsMargins(4, 8, 4, 4);
    m_stiva->setVerticalSpacing(3);
    m_stiva->setHorizontalSpacing(8);
    m_stiva->setAlignment(Qt::AlignTop);
    QWidget* p = picFundalColoanaMijloc;
    // A length of 0 sets no limit of its own and leaves the line edit's default.
    auto caseta = [p](const char* nume, int max = 0) {
        auto* t = new QLineEdit(p);
        t->setObjectName(QString::fromLatin1(nume));
        if (max > 0) t->setMaxLength(max);
        return t;
    };
    auto eticheta = [p](const char* nume, const char* text) {
        auto* e = new QLabel(QString::fromLatin1(text), p);
        e->setObjectName(QString::fromLatin1(nume));
        // The same 80 is used by rand() to indent the second line of a row under its field; the
        // two numbers must change together.
        e->setFixedWidth(80);
        return e;
    };
    auto rand = [&](const QString& cheie, const QList<QWidget*>& w, const QList<QWidget*>& dedesubt) {
        auto* r = new QWidget(p);
        r->setObjectName(QStringLiteral("rand") + cheie);
        auto* v = new QVBoxLayout(r);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(1);
        auto* h = new QHBoxLayout;
        h->setContentsMargins(0, 0, 0, 0);
        v->addLayout(h);
        for (QWidget* x : w) {
            // The control moves from the column to its row. Hiding the row then hides it too, and
            // stivuiesteRanduri() finds it among the row's direct children when it sets the tab
            // order. A control nested one level deeper would be left out of that order.
            x->setParent(r);
            h->addWidget(x);
        }
        h->addStretch();
        if (!dedesubt.isEmpty()) {
            auto* d = new QHBoxLayout;
            d->addSpacing(80 + h->spacing());  // under the field, past the label
            for (QWidget* x : dedesubt) {
                x->setParent(r);
                d->addWidget(x);
            }
            d->addStretch();
            v->addLayout(d);
        }
        // m_randuri finds a row by its key but does not keep the order of insertion.
        // m_ordineRanduri remembers the table's order, which aseazaRanduri() needs for the rows
        // that the current kind does not use.
        m_randuri.insert(cheie, r);
        m_ordineRanduri << cheie;
    };
    // Makes a new label at each call, since a widget can have just one place in a layout and three
    // rows need the sign.
    auto procent = [p] { return new QLabel(QStringLiteral("%"), p); };

    // the header's controls are the header piece's; the rows below take them
    m_antet.cmbTipAct->installEventFilter(this);
    // The series has no row. Its box stays hidden and serves as a store: the kind's arrangement
    // writes the series into it, and the frame title and the saved document state take it from
    // there.
    m_antet.txtSerie->setParent(p);
    m_antet.txtSerie->hide();
    lblDataPlanificare = eticheta("lblDataPlanificare", "Data:");
    cmdPlanificareEmitere = new QPushButton(QStringLiteral("&Planificare emitere"), p);
    cmdPlanificareEmitere->setObjectName(QStringLiteral("cmdPlanificareEmitere"));
    m_antet.cmbModPlata->installEventFilter(this);
    // The length limit comes from the row table, so the NrAwb entry must stay in it.
    txtNrAWB = caseta("txtNrAWB", randAntet(rand::NrAwb)->lungime);
    cmdAdaugaModel = new QPushButton(QStringLiteral("&Adauga"), p);
    cmdAdaugaModel->setObjectName(QStringLiteral("cmdAdaugaModel"));
    cmdModificaModel = new QPushButton(QStringLiteral("&Modifica"), p);
    cmdModificaModel->setObjectName(QStringLiteral("cmdModificaModel"));

    // the rows of the table, each its label and its box, or the editor's own controls
    const QHash<QString, std::pair<QList<QWidget*>, QList<QWidget*>>> proprii = {
        {rand::Planificare, {{lblDataPlanificare, cmdPlanificareEmitere}, {}}},
        // the second check box on a line of its own: the row keeps to its column's width
        {rand::CotaTva, {{m_antet.txtCotaTVA, procent(), m_antet.chkTVALaIncasare}, {m_antet.chkTaxareInversa}}},
        {rand::Discount, {{m_antet.txtDiscount, procent()}, {}}},
        {rand::ZileScadenta, {{m_antet.txtZileScadenta, new QLabel(QStringLiteral("zile"), p)}, {}}},
        {rand::Penalizare, {{m_antet.txtPenalizare, procent()}, {}}},
        {rand::NrAwb, {{txtNrAWB}, {}}},
        {rand::ButoaneModel, {{cmdAdaugaModel, cmdModificaModel}, {}}},
    };
    for (const RandAntet& r : randuriAntet) {
        const QString cheie = QString::fromLatin1(r.cheie);
        QList<QWidget*> w;
        // An empty label text makes no label at all, and m_etichete then has no entry for that
        // row; code that looks up a label by key has to allow for this.
        if (*r.eticheta) {
            QLabel* e = eticheta(r.numeEticheta, r.eticheta);
            m_etichete.insert(cheie, e);
            w << e;
        }
        // Rows listed in proprii bring their own set of controls, in the order in which they stand
        // on the line. For the others the header piece gives one control under the same key, so
        // the keys of the table must be known to one of the two.
        const auto it = proprii.constFind(cheie);
        if (it != proprii.cend())
            w << it->first;
        else
            w << m_antet.controlRand(cheie);
        rand(cheie, w, it != proprii.cend() ? it->second : QList<QWidget*>{});
    }
    // All the rows are stacked once, so each has a cell before a kind is chosen. The first
    // arrangement that applies restacks them.
    stivuiesteRanduri(m_ordineRanduri);
    for (QComboBox* c :
         {static_cast<QComboBox*>(m_antet.cmbTipAct), m_antet.cmbModPlata, m_antet.cmbObs, m_antet.cmbModel})
        c->setMinimumWidth(150);

    cmdInregistreaza = new QPushButton(QStringLiteral("&Inregistreaza Factura"), FrameColoanaMijloc);
    cmdInregistreaza->setObjectName(QStringLiteral("cmdInregistreaza"));
    cmdAnuleaza = new QPushButton(QStringLiteral("&Anuleaza modificari"), FrameColoanaMijloc);
    cmdAnuleaza->setObjectName(QStringLiteral("cmdAnuleaza"));
    auto* butoane = new QHBoxLayout;
    butoane->addWidget(cmdInregistreaza);
    butoane->addWidget(cmdAnuleaza);
    fl->addLayout(butoane);

    connect(m_antet.cmbTipAct, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        incearca(
            QStringLiteral("cmbTipAct_Click(): "), [this] { cmbTipAct_Click(); },
            QStringLiteral("Eroare schimbare tip document: "));
    });
    connect(m_antet.txtCotaTVA, &QLineEdit::textEdited, this, [this] { m_antet.potrivesteTaxareaInversa(); });
    // textEdited fires for typing and not for setText(), which is what keeps a proposed number
    // apart from a typed one. With textChanged here, the program's own proposals would count as
    // typed and a reload would no longer refresh them.
    connect(m_antet.txtNumar, &QLineEdit::textEdited, this, [this] { m_numarTastat = true; });
    connect(m_antet.txtNrBon, &QLineEdit::textEdited, this, [this] { m_numarBonTastat = true; });
    // a due date typed is the operator's, even one equal to the proposal: no window's return recomputes it
    connect(m_antet.txtScadenta, &QLineEdit::textEdited, this, [this] { m_scadentaPropusa.reset(); });
    // Esc on the main window cancels, as the window's cancel button
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut works wherever the focus is in the window, also outside the editor.
    esc->setContext(Qt::WindowShortcut);
    // an open list takes the Esc for itself: it closes, the document stays. The list closes while the key
    // is still offered to the shortcuts, so whether one was open is noted before that.
    auto* escPeLista = new EscPeLista(esc);
    // Installed on the application, since a drop-down list is a window of its own and its keys do
    // not pass through the editor. The filter belongs to the shortcut and goes away with it.
    qApp->installEventFilter(escPeLista);
    // Three cases, in this order: the key was already spent on a list, so nothing happens; a popup
    // is still open, so it is closed; otherwise the cancel button is clicked. Going through
    // click() means that a disabled cancel button also switches off Esc.
    connect(esc, &QShortcut::activated, this, [this, escPeLista] {
        if (escPeLista->preiaSiUita()) return;
        if (QWidget* lista = QApplication::activePopupWidget()) {
            lista->close();
            return;
        }
        cmdAnuleaza->click();
    });
    // textChanged, unlike the fields above: a discount set by the program must change the totals
    // just as a typed one does.
    connect(m_antet.txtDiscount, &QLineEdit::textChanged, this, [this] { m_linii.calculeazaTotal(); });
    connect(cmdInregistreaza, &QPushButton::clicked, this, [this] { cmdInregistreaza_Click(); });
    connect(cmdAnuleaza, &QPushButton::clicked, this, [this] {
        incearca(
            QStringLiteral("anuleazaModificari(): "), [this] { anuleazaModificari(true); },
            QStringLiteral("Eroare anulare modificari document: "));
    });
    return FrameColoanaMijloc;
}

QWidget* frmEditor::construiesteClient() {
    auto* coloana = new QWidget(this);
    // the client above the shipping boxes; side by side where the editor is wide enough
    m_coloanaClient = new QBoxLayout(QBoxLayout::TopToBottom, coloana);
    m_coloanaClient->setContentsMargins(0, 0, 0, 0);
    auto* expeditie = new QWidget(coloana);
    m_expeditie = expeditie;
    auto* v = new QVBoxLayout(expeditie);
    v->setContentsMargins(0, 0, 0, 0);
    FrameClient = new QGroupBox(QStringLiteral("Client"), coloana);
    FrameClient->setObjectName(QStringLiteral("FrameClient"));
    auto* g = new QGridLayout(FrameClient);
    g->setVerticalSpacing(2);
    auto citire = [this](const char* nume) {
        auto* t = new QLineEdit(FrameClient);
        t->setObjectName(QString::fromLatin1(nume));
        t->setReadOnly(true);
        return t;
    };
    m_antet.cmbClient->setParent(FrameClient);
    m_antet.cmbClient->installEventFilter(this);
    cmdAdaugaClient = new QPushButton(QStringLiteral("A&dauga"), FrameClient);
    cmdAdaugaClient->setObjectName(QStringLiteral("cmdAdaugaClient"));
    cmdModificaClient = new QPushButton(QStringLiteral("&Modifica"), FrameClient);
    cmdModificaClient->setObjectName(QStringLiteral("cmdModificaClient"));
    lblCIF = new QLabel(QStringLiteral("Cod Identificare Fiscala:"), FrameClient);
    lblCIF->setObjectName(QStringLiteral("lblCIF"));
    txtCIFClient = citire("txtCIFClient");
    txtNrRegComClient = citire("txtNrRegComClient");
    txtSediuClient = citire("txtSediuClient");
    txtPunctLucruClient = citire("txtPunctLucruClient");
    txtJudetTaraClient = citire("txtJudetTaraClient");
    txtBancaClient = citire("txtBancaClient");
    txtContClient = citire("txtContClient");
    txtEmailClient = citire("txtEmailClient");
    txtAlteDateClient = citire("txtAlteDateClient");
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Denumire:"), FrameClient), r, 0);
    g->addWidget(m_antet.cmbClient, r, 1);
    g->addWidget(cmdAdaugaClient, r, 2);
    g->addWidget(cmdModificaClient, r++, 3);
    g->addWidget(lblCIF, r, 0);
    g->addWidget(txtCIFClient, r, 1);
    // the short fields two a line, the addresses a line each: the box stays low
    struct Camp {
        const char* eticheta;
        QLineEdit* caseta;
        bool jumatate;  // shares its line with the next one
    };
    const QList<Camp> campuri = {{"Nr. Reg. Com.:", txtNrRegComClient, false},
                                 {"Sediu:", txtSediuClient, false},
                                 {"Punct de lucru:", txtPunctLucruClient, false},
                                 {"Judet, Tara:", txtJudetTaraClient, true},
                                 {"E-mail:", txtEmailClient, false},
                                 {"Banca:", txtBancaClient, true},
                                 {"Cont:", txtContClient, false},
                                 {"Alte date:", txtAlteDateClient, false}};
    // Counting from row 1, where the fiscal code is: the registry number goes to its right and
    // ends the row. The two addresses take rows 2 and 3, county and e-mail share row 4, bank and
    // account share row 5, and the other data fill row 6.
    bool laDreapta = true;  // the registry number beside the fiscal code
    // A field marked as half does not advance the row; it makes the next field go to its right,
    // whatever that field's own mark says. So a half field must not be the last of the list, and
    // moving one also moves its neighbour.
    for (const Camp& c : campuri) {
        auto* e = new QLabel(QString::fromLatin1(c.eticheta), FrameClient);
        if (laDreapta) {
            // the second of a line: its label and box in the two button columns
            g->addWidget(e, r, 2);
            g->addWidget(c.caseta, r++, 3);
            laDreapta = false;
        } else if (c.jumatate) {
            g->addWidget(e, r, 0);
            g->addWidget(c.caseta, r, 1);
            laDreapta = true;
        } else {
            g->addWidget(e, r, 0);
            g->addWidget(c.caseta, r++, 1, 1, 3);
        }
    }
    // The order of the three items matters: aseazaColoanaClient() sets the stretch by index, 0 for
    // the client box and 2 for the empty space at the end.
    m_coloanaClient->addWidget(FrameClient, 0, Qt::AlignTop);
    m_coloanaClient->addWidget(expeditie, 0, Qt::AlignTop);
    m_coloanaClient->addStretch(1);

    FrameDateExpeditie = new QGroupBox(QStringLiteral("Date privind expeditia"), expeditie);
    FrameDateExpeditie->setObjectName(QStringLiteral("FrameDateExpeditie"));
    auto* e = new QGridLayout(FrameDateExpeditie);
    m_antet.cmbDelegat->installEventFilter(this);
    for (QWidget* w : std::initializer_list<QWidget*>{m_antet.cmbDelegat, m_antet.txtBISeria, m_antet.txtBINumar,
                                                      m_antet.txtMijlocTransport, m_antet.txtDataExpediere})
        w->setParent(FrameDateExpeditie);
    e->addWidget(new QLabel(QStringLiteral("Delegat:"), FrameDateExpeditie), 0, 0);
    e->addWidget(m_antet.cmbDelegat, 0, 1, 1, 3);
    e->addWidget(new QLabel(QStringLiteral("B.I. seria:"), FrameDateExpeditie), 1, 0);
    e->addWidget(m_antet.txtBISeria, 1, 1);
    e->addWidget(new QLabel(QStringLiteral("nr.:"), FrameDateExpeditie), 1, 2);
    e->addWidget(m_antet.txtBINumar, 1, 3);
    e->addWidget(new QLabel(QStringLiteral("Mijloc transport:"), FrameDateExpeditie), 2, 0);
    e->addWidget(m_antet.txtMijlocTransport, 2, 1, 1, 3);
    // a row of its own: beside the transport it made the frame too wide for the wide editor at 1366 pixels
    e->addWidget(new QLabel(QStringLiteral("Data expedierii:"), FrameDateExpeditie), 3, 0);
    e->addWidget(m_antet.txtDataExpediere, 3, 1);
    e->setVerticalSpacing(2);
    v->addWidget(FrameDateExpeditie);

    FrameIntocmit = new QGroupBox(QStringLiteral("Intocmit, expeditor"), expeditie);
    FrameIntocmit->setObjectName(QStringLiteral("FrameIntocmit"));
    auto* i = new QGridLayout(FrameIntocmit);
    i->setVerticalSpacing(2);
    lblGestiune = new QLabel(QStringLiteral("Gestiune:"), FrameIntocmit);
    lblGestiune->setObjectName(QStringLiteral("lblGestiune"));
    m_antet.cmbGestiune->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(m_antet.cmbGestiune), static_cast<QWidget*>(m_antet.txtIntocmitNume),
                       static_cast<QWidget*>(m_antet.txtIntocmitCNP)})
        w->setParent(FrameIntocmit);
    i->addWidget(new QLabel(QStringLiteral("Nume:"), FrameIntocmit), 0, 0);
    i->addWidget(m_antet.txtIntocmitNume, 0, 1);
    i->addWidget(new QLabel(QStringLiteral("CNP:"), FrameIntocmit), 0, 2);
    i->addWidget(m_antet.txtIntocmitCNP, 0, 3);
    i->addWidget(lblGestiune, 1, 0);
    i->addWidget(m_antet.cmbGestiune, 1, 1, 1, 3);
    i->setColumnStretch(1, 1);
    v->addWidget(FrameIntocmit);

    FrameAlteInfo = new QGroupBox(QStringLiteral("Alte informatii"), expeditie);
    FrameAlteInfo->setObjectName(QStringLiteral("FrameAlteInfo"));
    auto* a = new QHBoxLayout(FrameAlteInfo);
    cmdAlteInfo = new QPushButton(QStringLiteral("&Editare alte informatii factura"), FrameAlteInfo);
    cmdAlteInfo->setObjectName(QStringLiteral("cmdAlteInfo"));
    a->addWidget(cmdAlteInfo);
    v->addWidget(FrameAlteInfo);

    connect(m_antet.cmbClient, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        incearca(
            QStringLiteral("cmbClient_Click(): "), [this] { cmbClient_Click(); },
            QStringLiteral("Eroare incarcare date client: "));
    });
    connect(m_antet.cmbDelegat, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int i) {
        // No entry is chosen, as after a cleared list or a name typed freely. The papers stay as
        // they are, because they may have been typed for that name.
        if (i < 0) return;
        // The papers are read from m_delegati at the combo box's own index, so the two lists must
        // be filled together and in the same order. An index past the end means they went out of
        // step: the papers are emptied, so that those of another delegate do not stay on the
        // document.
        if (i >= m_delegati.size()) {
            mesaje::arata(QStringLiteral("Eroare selectie delegat!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
            m_antet.txtBINumar->clear();
            m_antet.txtBISeria->clear();
            m_antet.txtMijlocTransport->clear();
            return;
        }
        m_antet.txtBINumar->setText(m_delegati.at(i).binumar);
        m_antet.txtBISeria->setText(m_delegati.at(i).biseria);
        m_antet.txtMijlocTransport->setText(m_delegati.at(i).mijloctransport);
        m_antet.retineHartii();
    });
    connect(cmdAdaugaClient, &QPushButton::clicked, this, [this] { cmdAdaugaClient_Click(); });
    connect(cmdModificaClient, &QPushButton::clicked, this, [this] {
        incearca(
            QStringLiteral("cmdModificaClient_Click(): "), [this] { cmdModificaClient_Click(); },
            QStringLiteral("Eroare modificare client: "));
    });
    return coloana;
}

// Besides arranging the column, each resize puts the filter on the scrolled view. The editor may
// be placed in a scroll area after its construction, so the constructor could not do it. Qt keeps
// a single entry for a filter installed again on the same object.
void frmEditor::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // a window made narrower leaves a wide editor at its minimum, with no resize of its own: the view's
    // resize arranges it again
    if (QScrollArea* s = derulare()) s->viewport()->installEventFilter(this);
    aseazaColoanaClient();
}

// Finds the nearest scroll area among the parents, or null when the editor is not inside one.
// Callers must test the result.
QScrollArea* frmEditor::derulare() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* s = qobject_cast<QScrollArea*>(w)) return s;
    return nullptr;
}

void frmEditor::aseazaColoanaClient() {
    // A wide editor (a maximised window) lays the document's rows in two columns and the shipping boxes
    // beside the client: the boxes above the lines grid are lower, and the grid with its totals fits a
    // screen 768 pixels high. A narrow one keeps to the window's design width.
    int latimeRand = 0;
    // Hidden rows are measured too, so the width needed does not jump when another kind shows
    // other rows.
    for (const QWidget* r : std::as_const(m_randuri)) latimeRand = std::max(latimeRand, r->minimumSizeHint().width());
    // Estimates the middle column as it would be with two columns of rows, whichever layout is on
    // now. With one column, the widest row and a gap are added: 300 wide with a row of 250 and a
    // gap of 8 gives 558. With two, the hint already holds both. Without this the threshold would
    // differ between the two states and the layout could flip back and forth.
    const int mijloc = FrameColoanaMijloc->minimumSizeHint().width() +
                       (m_coloaneRanduri == 1 ? latimeRand + m_stiva->horizontalSpacing() : 0);
    const int necesar = mijloc + FrameClient->minimumSizeHint().width() + m_expeditie->minimumSizeHint().width() +
                        layout()->spacing() + m_coloanaClient->spacing();
    // inside a scrolled view the editor is never narrower than its minimum: the width the view lacks counts
    int latime = width();
    // An editor held at 1100 pixels in a view of 1000 counts as 1000 wide.
    if (const QScrollArea* s = derulare(); s && s->widget())
        latime -= std::max(0, s->widget()->width() - s->viewport()->width());
    const bool lat = latime >= necesar;
    // Nothing is touched when the layout already matches. This also ends the chain of calls, since
    // a rearrangement below can resize the editor and bring control back here.
    if ((m_coloaneRanduri == 2) == lat) return;
    m_coloaneRanduri = lat ? 2 : 1;
    aseazaRanduri();
    m_coloanaClient->setDirection(lat ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_coloanaClient->setStretch(0, lat ? 1 : 0);  // the client box takes the width left
    // In the stacked layout the empty space at the end takes the spare height; side by side it
    // takes nothing, or it would keep width from the client box.
    m_coloanaClient->setStretch(2, lat ? 0 : 1);
}

QWidget* frmEditor::construiesteProduse() {
    Frame4 = new QGroupBox(QStringLiteral("Produse / Servicii"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* v = new QVBoxLayout(Frame4);
    v->setContentsMargins(6, 4, 6, 6);
    v->setSpacing(3);
    auto* monezi = new QHBoxLayout;
    auto citire = [this](const char* nume) {
        auto* t = new QLineEdit(Frame4);
        t->setObjectName(QString::fromLatin1(nume));
        t->setReadOnly(true);
        return t;
    };
    txtMoneda = citire("txtMoneda");
    txtMonedaEmitere = citire("txtMonedaEmitere");
    // Shown by the kinds with a periodic arrangement and hidden again by the defaults of each kind
    // change.
    txtMonedaEmitere->hide();
    monezi->addWidget(txtMoneda);
    monezi->addWidget(txtMonedaEmitere);

    auto* intrare = new QHBoxLayout;
    // These four are not in the constructor's list of filtered fields; without the filter here
    // their focus rules would not run.
    for (QWidget* w : std::initializer_list<QWidget*>{m_intrare.cmbProdus, m_intrare.txtPret, m_intrare.cmbMoneda,
                                                      m_intrare.cmbExplicatieTVA})
        w->installEventFilter(this);
    // the entry row in two lines, so that the editor keeps to the window's design width
    auto* intrare2 = new QHBoxLayout;
    intrare->addWidget(new QLabel(QStringLiteral("Produs:"), Frame4));
    // The text box and the combo box for the product stand in the same place, and
    // seteazaNomenclator() shows one of them.
    intrare->addWidget(m_intrare.txtProdus, 1);
    intrare->addWidget(m_intrare.cmbProdus, 1);
    intrare->addWidget(new QLabel(QStringLiteral("U/M:"), Frame4));
    intrare->addWidget(m_intrare.txtUM);
    intrare->addWidget(new QLabel(QStringLiteral("Cant.:"), Frame4));
    intrare->addWidget(m_intrare.txtCantitate);
    intrare->addWidget(m_intrare.lblFaraTva);
    intrare->addWidget(m_intrare.txtPret);
    intrare->addLayout(monezi);  // the currencies at the end of the line: one line less above the grid
    intrare2->addWidget(new QLabel(QStringLiteral("Moneda:"), Frame4));
    intrare2->addWidget(m_intrare.cmbMoneda);
    intrare2->addWidget(m_intrare.lblCota);
    intrare2->addWidget(m_intrare.cmbCotaTVAProdus);
    intrare2->addWidget(m_intrare.lblExplicatieTVA);
    intrare2->addWidget(m_intrare.cmbExplicatieTVA, 1);
    intrare2->addWidget(m_intrare.lblDiscountProdus);
    intrare2->addWidget(m_intrare.txtDiscountProdus);
    intrare2->addWidget(m_intrare.cmdAdauga);
    v->addLayout(intrare);
    v->addLayout(intrare2);

    m_linii.grdProduse->setParent(Frame4);
    m_linii.grdProduse->installEventFilter(this);
    v->addWidget(m_linii.grdProduse, 1);

    mnuPopup = new QMenu(this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuModificaProdus = mnuPopup->addAction(QStringLiteral("Modifica Produs"));
    mnuModificaProdus->setObjectName(QStringLiteral("mnuModificaProdus"));
    mnuSterge = mnuPopup->addAction(QStringLiteral("Sterge Produs"));
    mnuSterge->setObjectName(QStringLiteral("mnuSterge"));
    mnuCopiaza = mnuPopup->addAction(QStringLiteral("Copiaza Text"));
    mnuCopiaza->setObjectName(QStringLiteral("mnuCopiaza"));
    connect(mnuModificaProdus, &QAction::triggered, this, [this] { mnuModificaProdus_Click(); });
    connect(mnuSterge, &QAction::triggered, this, [this] { stergeRand(m_linii.grdProduse->currentRow()); });
    connect(mnuCopiaza, &QAction::triggered, this, [this] { mnuCopiaza_Click(); });
    connect(m_linii.grdProduse, &QWidget::customContextMenuRequested, this, &frmEditor::arataMeniu);
    // The grid can hold rows below the document's lines. A double click there is ignored, because
    // those rows have no line to bring into the entry row.
    connect(m_linii.grdProduse, &QTableWidget::cellDoubleClicked, this, [this](int r, int) {
        if (r < m_linii.document().numar()) mnuModificaProdus_Click();
    });

    for (QLineEdit* t : {txtMoneda, txtMonedaEmitere}) {
        t->installEventFilter(this);
        // Lets the boxes receive mouse moves with no button pressed, which the hover effect in
        // eventFilter() listens for.
        t->setMouseTracking(true);
    }
    return Frame4;
}

// Runs a handler under the common error handling and adds this window's name, so the callers give
// just the place and the message.
void frmEditor::incearca(const QString& loc, const std::function<void()>& f, const QString& mesaj) {
    modErrorHandling::incearca(loc, f, mesaj, mesaje::Icon::Implicit, QStringLiteral("frmEditor"));
}

// The one filter for all the watched controls. More than one branch can act on an event: leaving
// the client box runs cmbClient_LostFocus(), then the balloon, then campParasit(). An event is
// consumed in three cases: a change to a locked kind, the Delete key in the grid, and a left click
// on a currency box. The others go on to the control.
bool frmEditor::eventFilter(QObject* o, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t == QEvent::Resize) {
        if (const QScrollArea* s = derulare(); s && o == s->viewport()) aseazaColoanaClient();
    }
    if (o == m_antet.cmbTipAct && m_tipBlocat &&
        (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::Wheel ||
         (t == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() != Qt::Key_Tab &&
          static_cast<QKeyEvent*>(e)->key() != Qt::Key_Backtab && static_cast<QKeyEvent*>(e)->key() != Qt::Key_Return)))
        return true;  // locked: the operator cannot change the kind
    // The key acts on the current row. stergeRand() itself refuses a row that is no document line
    // and asks before it deletes.
    if (o == m_linii.grdProduse && t == QEvent::KeyRelease && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
        stergeRand(m_linii.grdProduse->currentRow());
        return true;
    }
    if (o == m_antet.cmbModPlata) {
        if (t == QEvent::MouseButtonPress) m_deschideListaLaIntrare = false;
        if (t == QEvent::FocusOut) cmbModPlata_LostFocus();
    }
    // One flag serves the payment and the delegate box: a mouse press on either clears it, and
    // leaving either sets it again. While it is set, entering the delegate box opens its list,
    // provided there are at least two entries to choose from.
    if (o == m_antet.cmbDelegat) {
        if (t == QEvent::MouseButtonPress) m_deschideListaLaIntrare = false;
        if (t == QEvent::FocusIn && m_antet.cmbDelegat->count() > 1 && m_deschideListaLaIntrare)
            m_antet.cmbDelegat->showPopup();
        if (t == QEvent::FocusOut) cmbDelegat_LostFocus();
    }
    if (o == m_antet.cmbClient && t == QEvent::FocusOut) cmbClient_LostFocus();
    if (o == m_intrare.cmbProdus && t == QEvent::FocusOut) cmbProdus_LostFocus();
    if (o == m_intrare.cmbExplicatieTVA && t == QEvent::FocusOut)
        incearca(
            QStringLiteral("cmbExplicatieTVA_LostFocus(): "), [this] { cmbExplicatieTVA_LostFocus(); },
            QStringLiteral("Eroare incarcare explicatie TVA: "));
    // entered from outside: its own list closing or the window coming back is no entry
    if (o == m_antet.cmbGestiune && t == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason &&
        static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason)
        incearca(
            QStringLiteral("incarcaGestiuni(): "), [this] { incarcaGestiuni(); },
            QStringLiteral("Eroare incarcare gestiuni: "));
    if (o == m_antet.cmbClient && t == QEvent::FocusOut) afiseazaBalonClient();
    if ((o == txtMoneda || o == txtMonedaEmitere)) {
        if (t == QEvent::Enter || t == QEvent::MouseMove) hoverMoneda(o, true);
        if (t == QEvent::Leave) hoverMoneda(o, false);
        if (t == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            txtMoneda_Click(o == txtMonedaEmitere);
            return true;
        }
    }
    if (o == FrameColoanaMijloc && t == QEvent::MouseButtonDblClick)
        incearca(
            QStringLiteral("deschideSeriiDocumente(): "), [this] { deschideSeriiDocumente(); },
            QStringLiteral("Eroare deschidere fereastra serii: "));
    // Reached after the branches for single controls, so campIntrat() and campParasit() find the
    // texts as those branches left them, for example a name already cut to its limit.
    if (t == QEvent::FocusIn) campIntrat(o);
    if (t == QEvent::FocusOut) campParasit(o);
    return QWidget::eventFilter(o, e);
}

// Starts from the application's palette for this kind of widget, so a call with false brings back
// the normal colour with nothing to remember. An editable combo box draws its text in an inner
// line edit, which needs the palette as well.
void frmEditor::coloreaza(QWidget* w, bool roz) {
    QPalette p = QApplication::palette(w);
    if (roz) p.setColor(QPalette::Base, rozNeales);
    w->setPalette(p);
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) c->lineEdit()->setPalette(p);
}

// ---- Kinds and layout ----

void frmEditor::incarcaTipAct() { m_antet.cmbTipAct->incarca(); }

// False when no firm is chosen; the first test also keeps the second from using a firm that is not
// there.
bool frmEditor::firmaPlatitoare() const { return sesiune().areFirma() && sesiune().firma()->platitorTva; }

// An existing document answers for itself, whatever the firm's status is today; a new one follows
// the firm. The stored answer is kept for one id, since the totals ask for it again and again, and
// another id asks anew. The method is const for its callers, hence the cast to fill that small
// cache.
bool frmEditor::documentCuTva() const {
    if (!sesiune().areFirma()) return false;
    const int id = idFactCrtIncarcat() > 0 ? idFactCrtIncarcat() : idFactCrtMain();
    if (id >= 1) {
        auto* self = const_cast<frmEditor*>(this);
        if (self->m_idFactCuTva != id) {
            self->m_cuTvaStocat = modEditor::esteCuTVA(id);
            self->m_idFactCuTva = id;
        }
        return m_cuTvaStocat;
    }
    return firmaPlatitoare();
}

// Puts back the state shared by the kinds: usual rows shown, special ones hidden, frames enabled,
// default button text. seteazaInterfataTipAct() then changes what its kind needs. Skipping this
// step would leave traces of the previous kind, such as the client frames disabled by a kind that
// has no client.
void frmEditor::incarcaSetariImplicite(bool cuNumar) {
    const bool firma = sesiune().areFirma();
    m_randuri.value(rand::Penalizare)->setVisible(tabelsetari::ActivarePenalizari.da() && firma);
    txtMonedaEmitere->hide();
    for (const QString& r : {rand::ModPlata, rand::Contract, rand::Numar, rand::Data, rand::Scadenta})
        m_randuri.value(r)->show();
    m_antet.txtScadenta->setEnabled(true);
    for (const QString& r :
         {rand::ZileScadenta, rand::Planificare, rand::ModelEmail, rand::ButoaneModel, rand::NumarBon})
        m_randuri.value(r)->hide();
    cmdInregistreaza->setText(QStringLiteral("&Inregistreaza Factura"));
    m_mod = compus::Mod::Nou;
    for (QWidget* w : {static_cast<QWidget*>(FrameClient), static_cast<QWidget*>(FrameIntocmit),
                       static_cast<QWidget*>(FrameDateExpeditie), static_cast<QWidget*>(FrameAlteInfo),
                       static_cast<QWidget*>(cmdAlteInfo)})
        w->setEnabled(true);
    // at start the main window shows the number once, after its automatic invoices
    if (firma && cuNumar && !m_pastreazaNumar && !socluri::principala().pornireInCurs()) {
        // With no kind chosen, the number is taken from the invoice family; an unreadable date is
        // passed on as a null date.
        const auto tip = m_antet.cmbTipAct->tip();
        const Familie f = tip ? ComboTip::descriere(*tip).familie : Familie::Factura;
        m_antet.txtNumar->setText(QString::number(modFurnizori::getNumarUrmator(
            sesiune().idFirma(), f, QString(), m_antet.txtData->data().value_or(QDate()))));
        // The number just shown is a proposal, so a later reload may replace it.
        m_numarTastat = false;
    }
}

void frmEditor::cmbTipAct_Click() {
    // Without a firm the kind is locked through the event filter and not disabled; Tab, Shift+Tab
    // and Return still get through, so the operator can leave the box from the keyboard.
    if (!sesiune().areFirma()) {
        m_tipBlocat = true;
        return;
    }
    m_tipBlocat = false;
    // The kind's rules are skipped while the operator modifies an existing document, since they
    // would overwrite what was loaded. They do run for a new document and during an automatic
    // registration.
    if (!(m_modificareInCurs && !m_inregistrareAutomata)) {
        // The order counts: the defaults come first and the receipt flag is cleared before
        // seteazaInterfataTipAct(), which may set it again. The series is read afterwards, because
        // that call is what writes it.
        incarcaSetariImplicite();
        m_bonFiscal = false;
        m_antet.incarcaModuriPlata(false);
        seteazaDiscount();
        if (const auto tip = m_antet.cmbTipAct->tip()) seteazaInterfataTipAct(ComboTip::descriere(*tip).cheie);
        m_serieTip = m_antet.txtSerie->text();
        seteazaTitluSerie();
        m_intrare.reincarcaProdus();
    }
    FrameColoanaMijloc->update();
}

// Takes a snapshot of the document, runs the kind's rules again and puts the snapshot back.
// Numbers that were proposed are the exception: with 15 proposed and 16 proposed by the reload, 16
// stays, while a typed 15 comes back.
void frmEditor::reaplicaPastrandDocumentul() {
    editor::StareDocument s = stareDocument();
    // a loaded document: the kind's rules leave it alone
    const bool incarcat =
        !sesiune().areFirma() || (m_modificareInCurs && !m_inregistrareAutomata) || idFactCrtIncarcat() > 0;
    {
        // Keeps the rules from asking for a new number and series when the number was typed. The
        // scope guard lowers the flag even if the kind's handler throws; left up, it would stop
        // the proposals for later kinds.
        m_pastreazaNumar = s.numarTastat;
        const auto inapoi = qScopeGuard([this] { m_pastreazaNumar = false; });
        cmbTipAct_Click();
    }
    // a number the operator did not type is a default: the one (and its series) the reload proposed now; the
    // receipt number likewise, on its own
    if (!incarcat && !s.numarTastat) {
        s.serie = m_antet.txtSerie->text();
        s.numar = m_antet.txtNumar->text();
    }
    if (!incarcat && !s.numarBonTastat) s.numarBon = m_antet.txtNrBon->text();
    refaStarea(s);
}

// Adds to the header's own state the three marks that the editor keeps. refaStarea() has to
// restore the same set: a mark saved but not restored would let the next reload replace something
// the operator typed.
editor::StareDocument frmEditor::stareDocument() const {
    editor::StareDocument s = m_antet.stare();
    s.numarTastat = m_numarTastat;
    s.numarBonTastat = m_numarBonTastat;
    s.scadentaPropusa = m_scadentaPropusa;
    return s;
}

void frmEditor::refaStarea(const editor::StareDocument& s) {
    m_antet.refaStarea(s);
    m_numarTastat = s.numarTastat;
    m_numarBonTastat = s.numarBonTastat;
    m_scadentaPropusa = s.scadentaPropusa;
    // The locks are not part of the saved state; they are worked out again from the lines and from
    // the loaded document.
    blocheazaTipSiCota();
}

// Any one of the four is enough to hold the kind: lines, a loaded document, a modification under
// way, or an invoice made from notes.
bool frmEditor::tipTinutDeDocument() const {
    return m_linii.document().numar() > 0 || m_incarcat.id > 0 || m_modificareInCurs || m_facturaDinAvize;
}

// Only disables and does not enable; the release is a separate call, as in stergeRand(). The rate
// is held by fewer conditions than the kind: an invoice from notes that has no lines yet keeps its
// kind but leaves the rate open.
void frmEditor::blocheazaTipSiCota() {
    if (tipTinutDeDocument()) m_antet.cmbTipAct->setEnabled(false);
    if (m_linii.document().numar() > 0 || m_incarcat.id > 0 || m_modificareInCurs)
        m_antet.txtCotaTVA->setEnabled(false);
}

void frmEditor::reaplicaTipAct() {
    // Runs the kind's rules again but leaves the number and the series on screen as they are,
    // whether typed or proposed.
    m_pastreazaNumar = true;
    const auto inapoi = qScopeGuard([this] { m_pastreazaNumar = false; });
    cmbTipAct_Click();
}

void frmEditor::seteazaTitluSerie() {
    FrameColoanaMijloc->setTitle(titluSerie(m_serieTip, m_bonFiscal, m_linii.esteAviz()));
}

void frmEditor::stivuiesteRanduri(const QStringList& randuri) {
    for (auto it = m_randuri.cbegin(); it != m_randuri.cend(); ++it)
        if (!randuri.contains(it.key())) it.value()->hide();
    // Stored before aseazaRanduri(), which reads it. It is also what lets a later change of width
    // rearrange the same rows without knowing the kind.
    m_randuriStivuite = randuri;
    aseazaRanduri();
    // Carried over from one row to the next, so Tab runs through the whole stack in the order
    // shown. Controls that take no focus, such as the labels, are passed over and do not break the
    // chain.
    QWidget* anterior = nullptr;
    for (int i = 0; i < randuri.size(); ++i) {
        QWidget* r = m_randuri.value(randuri[i]);
        if (randuri[i] != rand::Penalizare) r->show();  // the penalty row keeps what the defaults decided
        for (QWidget* c : r->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (c->focusPolicy() == Qt::NoFocus) continue;
            if (anterior) QWidget::setTabOrder(anterior, c);
            anterior = c;
        }
    }
}

void frmEditor::aseazaRanduri() {
    // the kind's rows in order down the first column, then the next; the others after them
    const QStringList& randuri = m_randuriStivuite;
    QList<QWidget*> ordine;
    for (const QString& cheie : randuri) ordine << m_randuri.value(cheie);
    for (const QString& cheie : m_ordineRanduri)
        if (!randuri.contains(cheie)) ordine << m_randuri.value(cheie);
    // Each row is first taken out of the grid, so none is left in its old cell when it gets a new
    // one.
    for (QWidget* r : ordine) m_stiva->removeWidget(r);
    // Rounded up, so the first column takes the extra row: 9 rows in two columns give (9 + 2 - 1)
    // / 2 = 5, and row 5 goes to the top of the second column. The lower limit of 1 keeps an empty
    // list from leading to a division by zero below.
    const int peColoana = std::max<int>(1, (int(randuri.size()) + m_coloaneRanduri - 1) / m_coloaneRanduri);
    for (int i = 0; i < ordine.size(); ++i) {
        if (i < randuri.size())
            m_stiva->addWidget(ordine[i], i % peColoana, i / peColoana);
        else
            m_stiva->addWidget(ordine[i], peColoana + i, 0);
    }
}

// Applies the arrangement that aranjeaza() works out from the kind and the settings. It assumes
// the defaults were just put back, since many of its steps go one way, such as disabling the
// discount or the client frames.
void frmEditor::seteazaInterfataTipAct(const QString& cheie) {
    ContextAranjare ctx;
    ctx.activarePenalizari = tabelsetari::ActivarePenalizari.da();
    ctx.areFirma = sesiune().areFirma();
    ctx.avizeCuValoare = tabelsetari::ValoareAviz.da();
    const Aranjare a = aranjeaza(cheie, m_antet.cmbTipAct->tipSauFactura(), ctx);
    // A key without an arrangement changes nothing, and the rows stay as the last valid one
    // stacked them.
    if (!a.valida) return;
    // re-applying the kind shown keeps the series it read a moment ago
    if (a.serie.isEmpty())
        m_antet.txtSerie->clear();
    else if (!m_pastreazaNumar)
        m_antet.txtSerie->setText(modEditor::getSerieCurenta(a.serie, sesiune().idFirma()));
    if (a.recalculeazaTva) incarcaCuFaraTva();
    if (a.forteazaFaraTva && !preturiFaraTva()) m_intrare.seteazaPreturiFaraTva(true);
    m_linii.modAviz(a.modAviz, firmaPlatitoare());
    m_intrare.txtPret->setEnabled(a.pretActiv);
    m_intrare.lblFaraTva->setEnabled(a.pretActiv);
    // A negative index means that the grid has no such column now, so there is nothing to hide or
    // show.
    if (const int c = m_linii.coloana(Coloana::Pret); c >= 0) m_linii.grdProduse->setColumnHidden(c, !a.pretActiv);
    if (const int c = m_linii.coloana(Coloana::Valoare); c >= 0) m_linii.grdProduse->setColumnHidden(c, !a.pretActiv);
    if (!a.pretActiv) m_intrare.txtPret->setText(QStringLiteral("0.00"));
    m_linii.calculeazaTotal();
    if (a.taxareInversaDebifata) {
        m_antet.chkTaxareInversa->setChecked(false);
        m_antet.chkTaxareInversa->setEnabled(false);
    }
    // Comes after the step that unticks and disables the box, so an arrangement that asks for both
    // leaves it unticked but open to the operator.
    if (a.taxareInversaActiva) m_antet.chkTaxareInversa->setEnabled(true);
    if (a.bonFiscal) m_bonFiscal = true;
    if (a.moduriRestranse) {
        m_antet.incarcaModuriPlata(true);
        m_antet.selecteazaModPlata(QStringLiteral("numerar"));
    }
    // Both cases propose the next receipt number, and Numar::Bon uses it as the document's number
    // too. With 41 as the next receipt, the receipt box shows 41 in both cases, and the number box
    // shows 41 just in the first. The typed mark is cleared, since this is a proposal.
    if (a.numar == Aranjare::Numar::Bon || a.numarBon) {
        const QString bon = QString::number(modEditor::getNumarBonUrmator(sesiune().idFirma()));
        m_antet.txtNrBon->setText(bon);
        m_numarBonTastat = false;
        if (a.numar == Aranjare::Numar::Bon) m_antet.txtNumar->setText(bon);
    }
    if (a.numarBon && cheie == QLatin1String("FacturaBon")) m_randuri.value(rand::NumarBon)->show();
    if (a.numar == Aranjare::Numar::Zero) m_antet.txtNumar->setText(QStringLiteral("0"));
    if (!a.buton.isEmpty()) cmdInregistreaza->setText(a.buton);
    if (a.golesteNrAviz) m_antet.txtNrAviz->clear();
    if (a.discountInactiv) {
        m_antet.txtDiscount->setEnabled(false);
        m_intrare.txtDiscountProdus->setEnabled(false);
        m_intrare.lblDiscountProdus->setEnabled(false);
    }
    if (a.reincarcaMentiuni) m_antet.incarcaMentiuniAvize();
    if (a.faraCotaProdus) {
        // Emptying the rate is not a choice of the operator, so the combo box's change signal is
        // held back.
        const QSignalBlocker b(m_intrare.cmbCotaTVAProdus);
        m_intrare.cmbCotaTVAProdus->setCurrentIndex(-1);
    }
    if (a.clientInactiv)
        for (QWidget* w : {static_cast<QWidget*>(FrameClient), static_cast<QWidget*>(FrameIntocmit),
                           static_cast<QWidget*>(FrameDateExpeditie), static_cast<QWidget*>(FrameAlteInfo),
                           static_cast<QWidget*>(cmdAlteInfo)})
            w->setEnabled(false);
    if (a.periodic) {
        txtMonedaEmitere->show();
        m_antet.txtZileScadenta->setText(tabelsetari::ZileScadenta.text());
    }
    // Must be set here: stivuiesteRanduri() shows each row on its list except this one, whose
    // visibility it leaves alone.
    m_randuri.value(rand::Penalizare)->setVisible(a.penalizare);
    stivuiesteRanduri(a.randuri);
}

// Works out which VAT controls are open. A document at hand counts with its own status and a new
// one with the firm's; with no firm the flag stays false.
void frmEditor::incarcaCuFaraTva() {
    bool fara = false;
    if (sesiune().areFirma()) {
        const int id = idFactCrtIncarcat() > 0 ? idFactCrtIncarcat() : idFactCrtMain();
        fara = id > 0 ? !documentCuTva() : !firmaPlatitoare();
    }
    const bool aviz = m_antet.cmbTipAct->este(compus::Tip::Aviz);
    const StareTva s = stareTva(fara, tabelsetari::TVAPerProdus.da(), aviz, tabelsetari::PreturiFaraTva.da(),
                                tabelsetari::CotaTVA.text());
    m_intrare.cmbCotaTVAProdus->setEnabled(s.cotaProdusActiva);
    if (!s.cotaDeSelectat.isEmpty()) {
        QString c = s.cotaDeSelectat;
        m_intrare.selecteazaCota(c);
    }
    m_intrare.lblCota->setEnabled(s.lblCotaActiv);
    // When each product has its own rate, the document's rate is closed and the product is
    // reloaded. Otherwise the document-level controls follow the computed state.
    if (tabelsetari::TVAPerProdus.da()) {
        m_antet.txtCotaTVA->setEnabled(false);
        m_intrare.reincarcaProdus();
    } else {
        // a document with lines keeps the rate they were priced at
        m_antet.txtCotaTVA->setEnabled(s.cotaDocumentActiva && m_linii.document().numar() == 0);
        m_intrare.cmbExplicatieTVA->setEnabled(s.explicatieActiva);
        m_antet.chkTVALaIncasare->setEnabled(s.tvaIncasareActiv);
        m_antet.chkTaxareInversa->setEnabled(s.taxareInversaActiva);
    }
    m_intrare.seteazaPreturiFaraTva(s.preturiFaraTva);
    m_intrare.txtProdus->setMinimumWidth(m_intrare.cmbProdus->minimumWidth());
}

void frmEditor::cmbModPlata_LostFocus() {
    m_deschideListaLaIntrare = true;
    // a cash document is due on its date
    if (m_antet.cmbModPlata->currentText().contains(QLatin1String("numerar")))
        m_antet.txtScadenta->seteazaTextData(m_antet.txtData->textData());
    // A longer text keeps its first 40 characters. The cut is made on leaving the box and not
    // while typing.
    if (m_antet.cmbModPlata->currentText().size() > 40)
        m_antet.cmbModPlata->setEditText(m_antet.cmbModPlata->currentText().left(40));
}

void frmEditor::incarcaExplicatiiTVA() {
    const auto l = modEditor::explicatiiTVA();
    // An empty answer leaves the list already in the box as it was.
    if (l.isEmpty()) return;
    m_intrare.cmbExplicatieTVA->clear();
    for (const auto& e : l) m_intrare.cmbExplicatieTVA->addItem(e.text, e.id);
    // Filling an empty combo box selects its first entry by itself; this takes the choice back, so
    // that no explanation goes on a line unless it is picked.
    m_intrare.cmbExplicatieTVA->setCurrentIndex(-1);
}

// Brings the first line whose value is 0 into the entry row and returns true; false means that no
// such line is left. It handles one line per call: urmatorulPretNul() calls it again after the
// price has been given.
bool frmEditor::cautaPretNul() {
    for (int i = 0; i < m_linii.document().numar(); ++i) {
        if (m_linii.document().linie(i).valoare.numar() != 0) continue;
        m_linii.grdProduse->setCurrentCell(i, 1);
        mnuModificaProdus_Click();
        const QString nume = m_intrare.cmbProdus->currentText();
        if (modProduse::existaProdus(nume)) {
            // the catalogue brings its price; the unit and quantity stay the note's, and the price is given in the
            // invoice's currency (a product kept in another one is converted, one without a price stays 0)
            const QString um = m_intrare.txtUM->text(), cantitate = m_intrare.txtCantitate->text();
            m_intrare.incarcaDateProdus(modProduse::getIdProdus(nume));
            m_intrare.txtUM->setText(um);
            m_intrare.txtCantitate->setText(cantitate);
            m_intrare.pretInMoneda(m_antet.moneda().idMoneda);
        }
        // the notes' other fields stay locked: only this line's price is given, with the row's button
        if (m_facturaDinAvize) m_intrare.cmdAdauga->setEnabled(true);
        return true;
    }
    return false;
}

void frmEditor::urmatorulPretNul() {
    // refused, the line stays in the row
    if (!m_facturaDinAvize || m_intrare.randModificat() >= 0) return;
    // The entry fields are closed first; cautaPretNul() then opens the add button again if it
    // finds a line to price. After the last one the row therefore stays closed. The focus goes to
    // the price, the one value the operator has to give.
    activeazaIntroducereProduse(false);
    if (cautaPretNul()) m_intrare.txtPret->setFocus();
}

// ---- Grid and totals ----

void frmEditor::blocheazaMoneda(bool da) {
    // Records the lock and the text that explains it; no control is disabled here.
    cmbMoneda_Locked = da;
    cmbMoneda_ToolTipText =
        da ? QStringLiteral("Nu se poate schimba moneda cat timp sunt produse pe factura") : QString();
    txtCurs_ToolTipText =
        da ? QStringLiteral("Nu se poate schimba cursul de schimb cat timp sunt produse pe factura") : QString();
}

void frmEditor::stergeRand(int rand) {
    const int n = m_linii.document().numar();
    // Covers both no current row (-1) and the grid rows below the document's lines.
    if (rand < 0 || rand >= n) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati un produs din tabel pentru a-l sterge"), mesaje::Butoane::Ok,
                      mesaje::Icon::Informatie);
        return;
    }
    if (mesaje::intreabaImplicitNu(QStringLiteral("Confirmati stergerea produsului:\r\n") +
                                   m_linii.document().linie(rand).produs + QStringLiteral(" ?")) != mesaje::Yes)
        return;
    // Both indexes are read before the deletion, while they still match the grid. If the entry row
    // holds the line about to go, or the line paired with it by the discount, the row is emptied,
    // so that it cannot be written back to a place that no longer exists.
    const int modificat = m_intrare.randModificat();
    const int discount = m_linii.document().discountAl(rand);
    const bool inModificare = modificat >= 0;
    if (inModificare && (modificat == rand || modificat == discount)) m_intrare.goleste();
    const int scoase = m_linii.sterge(rand);
    // the line held by the entry row keeps its place number in step with the grid
    if (inModificare && modificat > rand) m_intrare.seteazaRandModificat(modificat - scoase);
    if (m_linii.document().numar() == 0) {
        elibereazaMoneda();
        blocheazaMoneda(false);
        // a new document is free again, as after a merge that took its last line; a loaded one keeps its kind and
        // rate, whatever its lines
        m_antet.elibereazaTipSiCota();
        blocheazaTipSiCota();
    }
}

// Copies a line into the entry row for changing. The line stays in the document and the row
// remembers its index. A discount on the line is taken out of the document and shown as a
// percentage in the row's discount box.
void frmEditor::mnuModificaProdus_Click() {
    const int s = m_linii.grdProduse->currentRow();
    if (s < 0 || s >= m_linii.document().numar()) return;
    m_intrare.txtPret->setEnabled(!m_stornareInCurs);
    if (m_linii.document().linie(s).tip == TipLinie::Discount) {
        mesaje::arata(QStringLiteral("Nu se poate modifica discountul! Modificati produsul care are discount!"),
                      mesaje::Butoane::Ok, mesaje::Icon::Critic);
        return;
    }
    const double d = m_linii.document().getDiscountProdus(s);
    // Takes off the decimals that say nothing: "12.50" becomes "12.5" and "10.00" becomes "10".
    m_intrare.txtDiscountProdus->setText(
        modGeneral::formateazaNumar(d, 2).remove(QRegularExpression(QStringLiteral("\\.?0+$"))));
    if (d == 0) m_intrare.txtDiscountProdus->setText(QStringLiteral("0"));
    if (d > 0) {
        m_intrare.txtDiscountProdus->setEnabled(true);
        // A discount sits directly under its product, so the grid loses row s + 1 when the
        // document gives up the discount. The total is made again at once, because a line is
        // missing until the row is written back.
        if (m_linii.document().scoateDiscount(s)) m_linii.grdProduse->removeRow(s + 1);
        m_linii.calculeazaTotal();
    }
    const Linie l = m_linii.document().linie(s);
    const QString nume = modGeneral::eliminaNotaCurs(l.produs, m_intrare.coduriMonezi());
    if (!m_intrare.txtProdus->isHidden() || m_intrare.cmbProdus->isHidden()) m_intrare.txtProdus->setText(nume);
    if (m_intrare.txtProdus->isHidden()) {
        // Filling the box here is not a pick by the operator, so its signals are held while the
        // line's name goes in.
        const QSignalBlocker b(m_intrare.cmbProdus);
        m_intrare.cmbProdus->clear();
        // An id of -1 marks a line with no catalogue product behind it: the name goes in as free
        // text. Otherwise the box gets a single entry that carries the id, so the link to the
        // catalogue is kept.
        if (l.idProdus == -1) {
            m_intrare.cmbProdus->setEditText(nume);
        } else {
            m_intrare.cmbProdus->addItem(nume, l.idProdus);
            m_intrare.cmbProdus->setCurrentIndex(0);
        }
        coloreaza(m_intrare.cmbProdus, false);
    }
    if (l.idProdus != -1 && m_intrare.txtProdus->isHidden()) m_intrare.reincarcaProdus();
    m_intrare.txtUM->setText(l.um);
    m_intrare.txtCantitate->setText(l.cantitate.text());
    if (l.idExplicatie != 0) m_intrare.selecteazaExplicatie(l.idExplicatie);
    // The price box shows what the operator types in the current mode. For a net price of 100 with
    // a unit VAT of 19 it shows 100 when prices are without VAT and 119 otherwise, in the latter
    // case with the currency's number of decimals.
    if (preturiFaraTva())
        m_intrare.txtPret->setText(l.pret.text());
    else
        m_intrare.txtPret->setText(
            modGeneral::formateazaNumar(std::fabs(l.tvaUnitar.numar()) + l.pret.numar(), m_antet.moneda().precizie));
    m_intrare.seteazaMoneda(m_antet.moneda().idMoneda, 1);
    // From here on the row is tied to line s: stergeRand() shifts or drops this index, and
    // urmatorulPretNul() takes it as a sign that the line has not been written back yet.
    m_intrare.seteazaRandModificat(s);
    if (m_intrare.cmbCotaTVAProdus->currentText() != QLatin1String("0") && !l.cota.isEmpty()) {
        QString c = QString::number(int(l.cota.numar()));
        m_intrare.selecteazaCota(c);
    }
    // For an invoice made from notes the focus is left alone, since those fields are locked;
    // urmatorulPretNul() moves it to the price.
    if (!m_facturaDinAvize)
        (!m_intrare.txtProdus->isHidden() ? static_cast<QWidget*>(m_intrare.txtProdus) : m_intrare.cmbProdus)
            ->setFocus();
}

void frmEditor::mnuCopiaza_Click() {
    const int r = m_linii.grdProduse->currentRow();
    if (r < 0) return;
    QStringList celule;
    // The last column is left out. A missing cell still gives an empty text, so the columns stay
    // in line when the row is pasted into a table.
    for (int c = 0; c + 1 < m_linii.grdProduse->columnCount(); ++c) {
        const QTableWidgetItem* it = m_linii.grdProduse->item(r, c);
        celule << (it ? it->text() : QString());
    }
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(celule.join(QLatin1Char('\t')));
}

void frmEditor::arataMeniu(const QPoint& p) {
    // The menu works on the current cell and not on the one under the pointer. Rows below the
    // document's lines can be copied but not changed or deleted.
    const int r = m_linii.grdProduse->currentRow(), c = m_linii.grdProduse->currentColumn();
    if (r < 0 || c < 0) return;
    mnuModificaProdus->setEnabled(r < m_linii.document().numar());
    mnuSterge->setEnabled(r < m_linii.document().numar());
    mnuPopup->popup(m_linii.grdProduse->viewport()->mapToGlobal(p));
}

// ---- Product pick ----

void frmEditor::seteazaNomenclator() {
    // Exactly one of the two is shown. The rest of the editor tests isHidden() to learn which
    // holds the product's name, and that answer is right even before the window itself is visible.
    const bool catalog = tabelsetari::NomenclatorProduse.da();
    m_intrare.cmbProdus->setVisible(catalog);
    m_intrare.txtProdus->setVisible(!catalog);
}

void frmEditor::cmbProdus_LostFocus() {
    if (m_intrare.cmbProdus->currentText().size() > 250)
        m_intrare.cmbProdus->setEditText(m_intrare.cmbProdus->currentText().left(250));
    // The index alone does not prove a choice: an editable combo box keeps it while the operator
    // types over the name, so the text has to match the entry too. Names that match no entry are
    // coloured.
    const bool ales =
        m_intrare.cmbProdus->currentIndex() >= 0 &&
        m_intrare.cmbProdus->currentText() == m_intrare.cmbProdus->itemText(m_intrare.cmbProdus->currentIndex());
    coloreaza(m_intrare.cmbProdus, !ales);
}

void frmEditor::cmbExplicatieTVA_LostFocus() {
    QString text = m_intrare.cmbExplicatieTVA->currentText();
    const int i = m_intrare.cmbExplicatieTVA->currentIndex();
    if (text.isEmpty() || (i >= 0 && m_intrare.cmbExplicatieTVA->itemText(i) == text)) return;
    const QSignalBlocker b(m_intrare.cmbExplicatieTVA);
    // Clearing the index also clears the edit text, so the text read at the start is put back
    // right after it.
    m_intrare.cmbExplicatieTVA->setCurrentIndex(-1);
    m_intrare.cmbExplicatieTVA->setEditText(text);
    modGeneral::adaugaExplicatieTVA(text, false, m_intrare.cmbExplicatieTVA, nullptr);
}

// ---- Client, delegate, warehouse ----

void frmEditor::incarcaDateClient(int id) {
    for (QLineEdit* t : {txtCIFClient, txtNrRegComClient, txtSediuClient, txtPunctLucruClient, txtJudetTaraClient,
                         txtBancaClient, txtContClient, txtEmailClient, txtAlteDateClient})
        t->clear();
    // The boxes are emptied before this test, so a negative id is the way to clear them, and a
    // client that cannot be found leaves no data of the previous one.
    if (id < 0) return;
    const DateClient c = modClienti::getDateClient(id);
    if (c.id < 0) return;
    {
        const QSignalBlocker b(m_antet.cmbClient);
        m_antet.cmbClient->setEditText(c.denumire);
    }
    txtCIFClient->setText(c.cif);
    txtNrRegComClient->setText(c.nrregcom);
    txtSediuClient->setText(c.sediu);
    txtPunctLucruClient->setText(c.punctlucru);
    // Without a county the country stands alone, with no leading comma.
    txtJudetTaraClient->setText(c.judet.isEmpty() ? c.tara : c.judet + QStringLiteral(", ") + c.tara);
    txtBancaClient->setText(c.banca);
    txtContClient->setText(c.cont);
    txtEmailClient->setText(c.email);
    txtAlteDateClient->setText(c.altedate);
    lblCIF->setText(c.pf ? QStringLiteral("Cod  Numeric  Personal:") : QStringLiteral("Cod Identificare Fiscala:"));
}

void frmEditor::cmbClient_Click() {
    if (QWidget* w = window()) {
        auto* alegere = w->findChild<QComboBox*>(QStringLiteral("cmbFurnizor"));
        if (alegere && alegere->isVisible()) return;
    }
    incarcaDateClient(m_antet.cmbClient->currentIndex() >= 0 ? m_antet.cmbClient->currentData().toInt() : -1);
    incarcaDelegati();
    const QString produs = m_intrare.cmbProdus->currentText();
    if (!produs.isEmpty() && modProduse::existaProdus(produs))
        m_intrare.incarcaDateProdus(modProduse::getIdProdus(produs));
    // While a document is being modified the client is set by the load, so no balloon is shown for
    // it.
    if (!m_modificareInCurs) afiseazaBalonClient();
}

void frmEditor::cmbClient_LostFocus() {
    const bool ales =
        m_antet.cmbClient->currentIndex() >= 0 &&
        m_antet.cmbClient->currentText() == m_antet.cmbClient->itemText(m_antet.cmbClient->currentIndex());
    // A chosen name with one letter added is no longer that client. The index is dropped and the
    // text kept, so the old client's id cannot be read from the box any more, and the data boxes
    // are emptied.
    if (!ales) {
        if (m_antet.cmbClient->currentIndex() >= 0) {
            const QSignalBlocker b(m_antet.cmbClient);
            const QString text = m_antet.cmbClient->currentText();
            m_antet.cmbClient->setCurrentIndex(-1);
            m_antet.cmbClient->setEditText(text);
        }
        incarcaDateClient(-1);
    }
    coloreaza(m_antet.cmbClient, !ales);
}

void frmEditor::incarcaDelegati(bool preselecteaza) {
    // The signals stay blocked while the list is refilled: the index handler reads m_delegati by
    // position, and the two do not match until the loop below has ended.
    QSignalBlocker b(m_antet.cmbDelegat);
    m_antet.cmbDelegat->clear();
    m_antet.txtBINumar->clear();
    m_antet.txtBISeria->clear();
    m_antet.txtMijlocTransport->clear();
    m_antet.retineHartii();
    if (m_antet.cmbClient->currentIndex() < 0) return;
    m_delegati = modClienti::getDelegatiClient(m_antet.cmbClient->currentData().toInt());
    int cuNume = 0;
    for (const DateDelegat& d : m_delegati) {
        m_antet.cmbDelegat->addItem(d.nume, d.id);
        if (!d.nume.isEmpty()) ++cuNume;
    }
    m_antet.cmbDelegat->setCurrentIndex(-1);
    m_antet.cmbDelegat->setEditText(QString());
    if (cuNume == 1 && preselecteaza) {
        // a single named delegate is preselected, whatever other blank rows there are
        b.unblock();
        // With the signals on again, this runs the index handler, which fills the identity and
        // transport boxes. That is why the block is lifted before the choice and not after it.
        m_antet.cmbDelegat->setCurrentIndex(0);
    }
}

// Refills the delegates after the client was edited, without disturbing the document. The choice,
// the name and the three papers are read before the list is cleared, then put back.
// incarcaDelegati() would not do here, since it empties the papers.
void frmEditor::delegatiReincarcati() {
    QComboBox* c = m_antet.cmbDelegat;
    if (m_antet.cmbClient->currentIndex() < 0) return;
    const int i = c->currentIndex();
    const bool ales = i >= 0 && c->currentText() == c->itemText(i);
    const int id = ales ? c->itemData(i).toInt() : -1;
    const QString nume = c->currentText();
    // the name as the list gave it (not typed over): a rename in the list reaches it
    const bool numeDinLista = ales && i < m_delegati.size() && m_delegati.at(i).nume == nume;
    const QString seria = m_antet.txtBISeria->text(), numar = m_antet.txtBINumar->text(),
                  transport = m_antet.txtMijlocTransport->text();
    const compus::DocumentCompus::HartiiDelegat primite = m_antet.hartiiPrimite;
    // Without the block, choosing the delegate again would run the index handler and put the
    // list's papers over the typed ones.
    const QSignalBlocker b(c);
    c->clear();
    m_delegati = modClienti::getDelegatiClient(m_antet.cmbClient->currentData().toInt());
    for (const DateDelegat& d : m_delegati) c->addItem(d.nume, d.id);
    // the delegate shown stays, by its id while listed, else as its name was typed
    const int j = id > 0 ? c->findData(id) : -1;
    // The delegate is chosen again if its id is still listed and the name came from the list, even
    // if it was renamed meanwhile, or if the listed name equals the one shown. Otherwise the name
    // stays as free text.
    c->setCurrentIndex(j >= 0 && (numeDinLista || c->itemText(j) == nume) ? j : -1);
    if (c->currentIndex() < 0) c->setEditText(nume);
    m_antet.txtBISeria->setText(seria);
    m_antet.txtBINumar->setText(numar);
    m_antet.txtMijlocTransport->setText(transport);
    if (c->currentIndex() < 0) return;
    // a paper the operator did not type is the list's and shows it as it is now (the registration writes only what
    // was typed, so the printout says the same); a typed one stays
    const DateDelegat& d = m_delegati.at(c->currentIndex());
    if (seria == primite.biSeria) m_antet.txtBISeria->setText(d.biseria);
    if (numar == primite.biNumar) m_antet.txtBINumar->setText(d.binumar);
    if (transport == primite.mijlocTransport) m_antet.txtMijlocTransport->setText(d.mijloctransport);
    // The list's present papers become the base for the next comparison, including for a paper
    // that was typed and kept.
    m_antet.hartiiPrimite = {d.biseria, d.binumar, d.mijloctransport};
}

void frmEditor::cmbDelegat_LostFocus() {
    if (m_antet.cmbClient->currentIndex() < 0) {
        m_antet.txtBISeria->clear();
        m_antet.txtBINumar->clear();
        m_antet.txtMijlocTransport->clear();
        m_antet.retineHartii();
    }
    const QString t =
        modGeneral::schimbaMajuscule(m_antet.cmbDelegat->currentText(), QStringLiteral("title")).left(100);
    // Written back only if the title case or the cut to 100 characters changed something, and with
    // the signals held, so that tidying the name does not count as a new choice.
    if (t != m_antet.cmbDelegat->currentText()) {
        const QSignalBlocker b(m_antet.cmbDelegat);
        m_antet.cmbDelegat->setEditText(t);
    }
    m_deschideListaLaIntrare = true;
}

void frmEditor::incarcaGestiuni() {
    if (!sesiune().areFirma()) return;
    // The choice is remembered by its id, because the refill replaces the entries and may change
    // their order. An invalid value stands for no choice.
    const QVariant ales = m_antet.cmbGestiune->currentIndex() >= 0 ? m_antet.cmbGestiune->currentData() : QVariant();
    const QSignalBlocker b(m_antet.cmbGestiune);
    m_antet.cmbGestiune->clear();
    for (const modStoc::GestiuneFurnizor& g : modStoc::getGestiuniFurnizor(sesiune().idFirma()))
        m_antet.cmbGestiune->addItem(g.denumire, g.id);
    // the chosen warehouse stays chosen while it is still there
    m_antet.cmbGestiune->setCurrentIndex(ales.isValid() ? m_antet.cmbGestiune->findData(ales) : -1);
    if (m_antet.cmbGestiune->currentIndex() < 0) m_antet.cmbGestiune->setEditText(QString());
    // The lock is applied again after the refill, so a document with lines does not get an open
    // warehouse box just because the field was entered.
    blocheazaGestiune(m_gestiuneBlocata);
}

void frmEditor::cmdAdaugaClient_Click() {
    if (!sesiune().areFirma()) {
        mesaje::arata(faraFirma + QStringLiteral("!"), mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        return;
    }
    // -1 means waiting for a new client. clientAdaugat() stores an id only in this state, so the
    // first client added is the one taken, and -2 at the end closes the wait: a client added later
    // from elsewhere does not change the document.
    m_idClientDeAdaugat = -1;
    if (auto f = comenzi::fereastra(comenzi::ClientiAdauga)) f(window());
    if (m_idClientDeAdaugat > 0) {
        const int nou = m_idClientDeAdaugat;
        // The list must be reloaded before alegeClient(), since the new client is not in it yet.
        m_antet.incarcaClienti();
        (!m_intrare.txtProdus->isHidden() ? static_cast<QWidget*>(m_intrare.txtProdus) : m_intrare.cmbProdus)
            ->setFocus();
        m_antet.alegeClient(nou);
    } else {
        m_antet.cmbClient->setFocus();
    }
    m_idClientDeAdaugat = -2;
}

void frmEditor::cmdModificaClient_Click() {
    if (m_antet.cmbClient->currentIndex() < 0) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati un client pentru a-i modifica datele"), mesaje::Butoane::Ok,
                      mesaje::Icon::Informatie);
        m_antet.cmbClient->setFocus();
        return;
    }
    const int id = m_antet.cmbClient->currentData().toInt();
    // The counter grows each time the client list is reloaded. A different value after the window
    // closes tells that something was saved; after a plain cancel the question about the
    // delegate's papers is not asked.
    const int salvari = m_clientiReincarcati;
    // the client editor takes the client's lock itself and refuses when another holds it
    if (!socluri::parteneri().modificaClient(window(), id)) return;
    // its save reloaded the list keeping the client chosen (or told that it is gone): the boxes show the client's data
    // as they are now, and the document keeps its delegate, papers and everything else it shows
    if (m_antet.cmbClient->currentIndex() < 0 || m_antet.cmbClient->currentData().toInt() != id) return;
    incarcaDateClient(id);
    if (!m_modificareInCurs) afiseazaBalonClient();
    (!m_intrare.txtProdus->isHidden() ? static_cast<QWidget*>(m_intrare.txtProdus) : m_intrare.cmbProdus)->setFocus();
    delegatiReincarcati();
    if (m_clientiReincarcati != salvari) ofertaHartiiDinLista();
}

void frmEditor::ofertaHartiiDinLista() {
    QComboBox* c = m_antet.cmbDelegat;
    const int i = c->currentIndex();
    // There is nothing to compare unless the delegate shown is one of the list, with the name not
    // typed over.
    if (i < 0 || i >= m_delegati.size() || c->currentText() != c->itemText(i)) return;
    const DateDelegat& d = m_delegati.at(i);
    const compus::DocumentCompus::HartiiDelegat lista{d.biseria, d.binumar, d.mijloctransport};
    if (m_antet.hartii() == lista) return;
    // what the operator typed stays unless the operator takes the list's papers
    const auto text = [](const QString& s) { return s.trimmed().isEmpty() ? QStringLiteral("-") : s.trimmed(); };
    // The answer defaults to No, which keeps the document's papers. A missing series and number
    // join into a single space, which text() trims and shows as "-".
    if (mesaje::intreabaImplicitNu(
            QStringLiteral("Datele delegatului ") + d.nume +
            QStringLiteral(" din lista clientului difera de cele scrise pe document (carte de identitate ") +
            text(d.biseria + QLatin1Char(' ') + d.binumar) + QStringLiteral(", mijloc de transport ") +
            text(d.mijloctransport) + QStringLiteral("). Doriti sa le preluati pe document?")) != mesaje::Yes)
        return;
    m_antet.txtBISeria->setText(d.biseria);
    m_antet.txtBINumar->setText(d.binumar);
    m_antet.txtMijlocTransport->setText(d.mijloctransport);
    m_antet.retineHartii();
}

// Reloads the clients and keeps the one on the document. Three outcomes: still listed, so it is
// chosen again and its boxes are refreshed; missing from the list but still existing on a loaded
// document, so it is added back; otherwise it is taken off together with its delegates.
void frmEditor::clientiReincarcati(bool spune) {
    ++m_clientiReincarcati;
    QComboBox* c = m_antet.cmbClient;
    const int i = c->currentIndex();
    const bool ales = i >= 0 && c->currentText() == c->itemText(i);
    const int id = ales ? c->itemData(i).toInt() : -1;
    const QString nume = ales ? c->itemText(i) : QString();
    const QString scris = c->currentText();
    m_antet.incarcaClienti();
    // Held back so that choosing the client again does not run cmbClient_Click(), which would
    // reload the delegates and empty the papers.
    const QSignalBlocker b(c);
    // A name typed freely has no id to look for, so it goes back as text.
    if (!ales) {
        c->setEditText(scris);
        return;
    }
    int j = c->findData(id);
    // The database is asked only when the list no longer has the client. The answer also chooses
    // between the two messages below: deleted, or no longer in this firm's list.
    const bool exista = j >= 0 || modClienti::getDateClient(id).id > 0;
    if (j < 0 && exista && idFactCrtIncarcat() > 0) {
        // the load adds a loaded document's client the list does not hold (another firm's): so does the reload
        c->addItem(nume, id);
        j = c->count() - 1;
    }
    if (j >= 0) {
        c->setCurrentIndex(j);
        incarcaDateClient(id);
        return;
    }
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    incarcaDateClient(-1);
    incarcaDelegati();
    // With spune false the client is still taken off, but the caller has to tell the operator.
    if (!spune) return;
    mesaje::arata(exista
                      ? QStringLiteral("Clientul '") + nume +
                            QStringLiteral("' nu mai este in lista clientilor furnizorului de lucru (clientii nu mai "
                                           "sunt globali) si a fost scos de pe document. Alegeti clientul din nou.")
                      : QStringLiteral("Clientul '") + nume +
                            QStringLiteral("' a fost sters si a fost scos de pe document. Alegeti clientul din nou."),
                  mesaje::Butoane::Ok, mesaje::Icon::Atentie);
}

void frmEditor::clientAdaugat(int idClient) {
    // Ignored unless cmdAdaugaClient_Click() is waiting; after the first id is stored, later calls
    // change nothing.
    if (m_idClientDeAdaugat == -1) m_idClientDeAdaugat = idClient;
}

// ---- Payment mode and currency ----

QVariantList frmEditor::explicatiiTvaLinii() const {
    // One value per line, in the lines' order, with the ids as they are: 0, for a line without an
    // explanation, is included, so positions match the lines.
    QVariantList r;
    for (const editor::Linie& l : m_linii.document().linii()) r.append(l.idExplicatie);
    return r;
}

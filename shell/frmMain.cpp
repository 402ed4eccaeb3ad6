/*
 * Builds the main window, runs the program's start and routes menu commands to the windows
 * registered for them. Form_Load runs the start as guarded steps and hands over to incarcaFinal,
 * at once or ten seconds later, which issues the automatic invoices, shows the next number and
 * fades the window in. The document editor, catalogue, partners and printing are reached through
 * socluri. The working firm flows from incarcaFurnizor into the text boxes, the session and the
 * editor. m_inIncarcare spans the whole start and changes how firm and VAT rate are handled, so
 * the order of the steps matters.
 */
#include "shell/frmMain.h"
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <type_traits>
#include "core/ceas.h"
#include "core/clepsidra.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/globale.h"
#include "core/iesire.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "core/versiune.h"
#include "shell/frmSplash.h"
#include "shell/modFurnizorLucru.h"
#include "shell/modMain.h"
#include "ui/cautari.h"
#include "ui/comenzi.h"
#include "ui/fereastralista.h"
#include "ui/socluri.h"
#include "ui/tastatura.h"
#include "ui/txtdata.h"

namespace {
// No number (a series at its largest number, refused) leaves the number box empty, not "0".
QString textNumarUrmator(long numar) { return numar > 0 ? QString::number(numar) : QString(); }
// A setting read as a number at start that holds none: which one, where, what was left out and how to mend it.
Eroare setareNenumerica(const tabelsetari::Setare& s, const QString& ceTrebuie, const QString& urmare,
                        const QString& cum) {
    // The parts join as problem, colon, what was left out, full stop, how to mend it; urmare is
    // therefore passed without a final full stop.
    return Eroare(13, s.faraNumar(ceTrebuie) + QStringLiteral(": ") + urmare + QStringLiteral(". ") + cum);
}
// Screen size set by tests. A default QSize is invalid, which dimensiuneEcran() takes as "ask the
// real screen".
QSize& ecranTest() {
    static QSize s;
    return s;
}
// The same for the available area: a default QRect is invalid and leaves the real screen in
// charge.
QRect& ecranDisponibilTest() {
    static QRect r;
    return r;
}
// titluIntunecat() compares the banner with this colour, so it also serves as the mark of the
// light state.
const QColor culoareLuminoasa(0xC9, 0xDD, 0xF8);  // &HF8DDC9 (BGR)
const QColor culoareIntunecata(0x5B, 0x5B, 0x5B);

QLineEdit* casetaCitire(const QString& nume, QWidget* parinte) {
    auto* t = new QLineEdit(parinte);
    t->setObjectName(nume);
    t->setReadOnly(true);
    return t;
}
}  // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(caption());
    mesaje::seteazaTitlu(caption());
    // Lets other modules reach this window through socluri; the destructor takes the registration
    // back.
    socluri::inregistreazaPrincipala(this);

    // Title banner over the command bar
    auto* sus = new QWidget(this);
    auto* susL = new QVBoxLayout(sus);
    susL->setContentsMargins(0, 0, 0, 0);
    susL->setSpacing(0);
    Label1 = new QLabel(sus);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAutoFillBackground(true);
    Label1->setFixedHeight(40);
    // Made before Label2 and therefore stacked beneath it. Neither is in a layout: eventFilter
    // places both when Label1 is resized.
    Label3 = new QLabel(QStringLiteral("Tarvelo"), Label1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label2 = new QLabel(QStringLiteral("Tarvelo"), Label1);
    Label2->setObjectName(QStringLiteral("Label2"));
    for (QLabel* l : {Label2, Label3}) {
        l->setFont(QFont(QStringLiteral("Verdana"), 14, QFont::Bold));
        l->setAlignment(Qt::AlignCenter);
    }
    Label3->installEventFilter(this);
    Label1->installEventFilter(this);
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);  // a double click reaches the shadow title
    susL->addWidget(Label1);
    mnuMeniu = new QMenuBar(sus);
    mnuMeniu->setObjectName(QStringLiteral("mnuMeniu"));
    // Keeps the bar inside this widget, under the banner, on platforms that would move it to a
    // global menu.
    mnuMeniu->setNativeMenuBar(false);
    susL->addWidget(mnuMeniu);
    // A main window has one menu area, so banner and bar are set together as a single widget.
    setMenuWidget(sus);

    // Everything else lies on the scrollable background
    zonaDerulare = new QScrollArea(this);
    pctBackground = new QWidget;
    pctBackground->setObjectName(QStringLiteral("pctBackground"));
    auto* fundal = new QVBoxLayout(pctBackground);
    fundal->setContentsMargins(4, 4, 4, 4);  // the editor's room on a 768-pixel screen
    fundal->setSpacing(4);
    fundal->addWidget(construiesteZonaFurnizor());
    fundal->addWidget(construiesteZonaEditor(), 1);
    auto* jos = new QHBoxLayout;
    chkNotificare = new QCheckBox(
        QStringLiteral("Am citit notificarea privind abonamentele de suport. Nu ma intereseaza si nu o mai deschide."),
        pctBackground);
    chkNotificare->setObjectName(QStringLiteral("chkNotificare"));
    chkNotificare->setStyleSheet(QStringLiteral("color: red; font: bold 8pt 'Tahoma'"));
    chkNotificare->hide();
    // clicked comes from the operator alone, so a change made in code would not write the setting.
    connect(chkNotificare, &QCheckBox::clicked, this, [this](bool bifat) {
        if (bifat) {
            // Stored before the question is asked. Any answer but Yes leaves the box visible, and
            // unticking it stores the opposite.
            tabelsetari::AmCititNotificareaAbonamet.scrieDaNu(true);
            if (mesaje::arata(
                    QStringLiteral("Ati citit cu atentie notificarea cu privire la abonamentele de suport dedicate?"),
                    mesaje::Butoane::YesNo, mesaje::Icon::Intrebare, QStringLiteral("Notificare")) == mesaje::Yes) {
                chkNotificare->hide();
                mesaje::arata(QStringLiteral("Va multumim pentru alegerea facuta!"), mesaje::Butoane::Ok,
                              mesaje::Icon::Informatie);
            }
        } else {
            tabelsetari::AmCititNotificareaAbonamet.scrieDaNu(false);
        }
    });
    Command1 = new QPushButton(QStringLiteral("Export WinMentor"), pctBackground);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, [this] {
        // Looked up at the click, so a window registered after this constructor is found too;
        // without one the click does nothing.
        if (auto f = comenzi::fereastra(comenzi::ExportWinMentor)) f(this);
    });
    jos->addWidget(chkNotificare);
    jos->addStretch();
    jos->addWidget(Command1);
    Command1->setVisible(!globale::versiuneFinala);
    fundal->addLayout(jos);
    modGeneral::creeazaDerulareForma(zonaDerulare, pctBackground);
    // the content fills the window, the lines grid taking what is left; below its least size it scrolls
    zonaDerulare->setWidgetResizable(true);
    setCentralWidget(zonaDerulare);

    TimerFade = new QTimer(this);
    TimerFade->setInterval(1);
    connect(TimerFade, &QTimer::timeout, this, [this] {
        // 4 for every millisecond gone by: a tick the busy event loop delivers late catches up, so the
        // fade takes its 64 ms and not a multiple of them
        const qint64 ms = qMax<qint64>(1, m_ceasFade.elapsed() - m_msFade);
        m_msFade += ms;
        // A tick after 10 ms adds 40, and 64 ms bring 0 to 256. The limit is applied in 64 bits,
        // so a very late tick cannot overflow the int.
        m_opacitate = int(qMin<qint64>(m_opacitate + 4 * ms, 256));
        // 256 marks the end. The value is put back to 255 before it is emitted, so the last
        // pasFade reports full opacity.
        if (m_opacitate > 255) {
            TimerFade->stop();
            m_opacitate = 255;
            setWindowOpacity(1.0);
            refreshWindow();
        } else {
            setWindowOpacity(m_opacitate / 255.0);
        }
        emit pasFade(m_opacitate);
    });

    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, &frmMain::deschideHelp);

    seteazaCuloriTitlu(false);
    modGeneral::aplicaObiceiuriTastatura(this);
    // At 15 twips a pixel, 15375 / 15 = 1025 and 11565 / 15 = 771. showEvent repeats this size and
    // must change with it.
    resize(1025, 771);  // 15375 x 11565 twips
}

frmMain::~frmMain() {
    // Withdrawn only if it is still this window's, so that destroying an old window does not
    // remove a newer one.
    if (&socluri::principala() == this) socluri::inregistreazaPrincipala(nullptr);
}

QString frmMain::caption() { return QStringLiteral("Tarvelo v") + globale::versiuneProgram; }

// The marker tells the operator that this run alone works on the local database.
QString frmMain::titlu() { return sesiune().localDoarInAceastaRulare() ? caption() + marcajLocalDoarAcum : caption(); }

QWidget* frmMain::construiesteZonaFurnizor() {
    Picture1 = new QGroupBox(QStringLiteral("Furnizor"), pctBackground);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    auto* g = new QGridLayout(Picture1);
    txtDenumireFurnizor = casetaCitire(QStringLiteral("txtDenumireFurnizor"), Picture1);
    cmbFurnizor = new QComboBox(Picture1);
    cmbFurnizor->setObjectName(QStringLiteral("cmbFurnizor"));
    cmbFurnizor->setEditable(false);
    cmbFurnizor->hide();
    cmbFurnizor->installEventFilter(this);
    // activated is emitted for a choice by the operator, not for changes in code, so filling the
    // list in alegereFurnizor loads no firm.
    connect(cmbFurnizor, QOverload<int>::of(&QComboBox::activated), this, [this](int) { cmbFurnizor_Click(); });
    txtCIFFurnizor = casetaCitire(QStringLiteral("txtCIFFurnizor"), Picture1);
    txtNrRegComFurnizor = casetaCitire(QStringLiteral("txtNrRegComFurnizor"), Picture1);
    txtSediuFurnizor = casetaCitire(QStringLiteral("txtSediuFurnizor"), Picture1);
    txtPunctLucruFurnizor = casetaCitire(QStringLiteral("txtPunctLucruFurnizor"), Picture1);
    txtBancaFurnizor = casetaCitire(QStringLiteral("txtBancaFurnizor"), Picture1);
    txtContFurnizor = casetaCitire(QStringLiteral("txtContFurnizor"), Picture1);
    txtCapitalSocial = casetaCitire(QStringLiteral("txtCapitalSocial"), Picture1);
    txtDateContactFurnizor = new QPlainTextEdit(Picture1);
    txtDateContactFurnizor->setObjectName(QStringLiteral("txtDateContactFurnizor"));
    txtDateContactFurnizor->setReadOnly(true);
    txtDateContactFurnizor->setFixedHeight(44);
    int r = 0;
    // Each field takes two grid columns, label then box: col 2 means columns 4 and 5. The row is
    // captured by reference, so ++r between the calls moves the next fields down.
    auto rand = [&](const QString& eticheta, QWidget* w, int col) {
        g->addWidget(new QLabel(eticheta, Picture1), r, col * 2);
        g->addWidget(w, r, col * 2 + 1);
    };
    // three fields a row: the editor below keeps the height a 768-pixel screen leaves
    g->setVerticalSpacing(3);
    g->addWidget(new QLabel(QStringLiteral("Denumire:"), Picture1), r, 0);
    g->addWidget(txtDenumireFurnizor, r, 1, 1, 3);
    // Shares the cells of the read-only name, so the chooser lies over the name while it is shown.
    g->addWidget(cmbFurnizor, r, 1, 1, 3);
    rand(QStringLiteral("CIF:"), txtCIFFurnizor, 2);
    ++r;
    rand(QStringLiteral("Sediu:"), txtSediuFurnizor, 0);
    rand(QStringLiteral("Punct de lucru:"), txtPunctLucruFurnizor, 1);
    rand(QStringLiteral("Nr. Reg. Com.:"), txtNrRegComFurnizor, 2);
    ++r;
    rand(QStringLiteral("Banca:"), txtBancaFurnizor, 0);
    rand(QStringLiteral("Cont:"), txtContFurnizor, 1);
    rand(QStringLiteral("Capital social:"), txtCapitalSocial, 2);
    g->addWidget(txtDateContactFurnizor, 0, 6, 3, 1);
    for (int c : {1, 3, 5}) g->setColumnStretch(c, 1);
    return Picture1;
}

QWidget* frmMain::construiesteZonaEditor() {
    // The editor builds its own area as a child of the background, which must therefore exist
    // before this call.
    m_zonaEditor = socluri::editor().zonaEditor(pctBackground);
    if (!m_zonaEditor) {
        // no editor registered: an empty frame keeps its place
        auto* z = new QGroupBox(pctBackground);
        z->setObjectName(QStringLiteral("FrameColoanaMijloc"));
        // From twips, by whole division: 4081 / 15 = 272 pixels.
        z->setMinimumHeight(4081 / 15);
        m_zonaEditor = z;
    }
    return m_zonaEditor;
}

// A positive key held by the window wins over the editor's own; otherwise the editor answers.
int frmMain::idFactCrt() const { return m_idFactCrt > 0 ? m_idFactCrt : socluri::editor().idFactCrt(); }

InterfataMain::StareEditor frmMain::stareEditor() const {
    if (auto e = socluri::editor().stare()) {
        // Keeps the state in line with idFactCrt(): a key held here counts as a loaded document
        // whatever the editor reports.
        if (m_idFactCrt > 0) e->document = StareEditor::Document::Incarcat;
        return *e;
    }
    // no editor registered: nothing in it
    StareEditor s;
    if (idFactCrt() > 0) s.document = StareEditor::Document::Incarcat;
    return s;
}

QComboBox* frmMain::comboClient() { return socluri::editor().comboClient(); }

void frmMain::clientAdaugat(int idClient) {
    // The editor hears of every new client, together with whether someone is waiting for it. Only
    // the first one after a request is kept, because the state then moves on to Primita.
    socluri::editor().clientAdaugat(idClient, m_adaugareClient == AdaugareClient::Asteptata);
    if (m_adaugareClient != AdaugareClient::Asteptata) return;
    m_idClientAdaugat = idClient;
    m_adaugareClient = AdaugareClient::Primita;
}

void frmMain::golesteCotaTVAProdus() { socluri::editor().golesteCotaTVAProdus(); }

// Returns the key of the client added, or -1. The answer comes through clientAdaugat() while the
// registered window's call runs, so the state is read right after it and then reset for the next
// request.
int frmMain::adaugaClientPentruChitanta(QWidget* parinte) {
    asteaptaClientNou();
    if (auto f = comenzi::fereastra(comenzi::ClientiAdauga)) f(parinte);
    const int id = m_adaugareClient == AdaugareClient::Primita ? m_idClientAdaugat : -1;
    m_adaugareClient = AdaugareClient::Nesolicitata;
    return id;
}

void frmMain::modificaClientPentruChitanta(int idClient, QWidget* parinte) {
    socluri::parteneri().modificaClient(parinte, idClient);
}

QSize frmMain::dimensiuneEcran() {
    // A size set by a test comes first, then the primary screen, then 1024 x 768 where there is no
    // screen.
    if (ecranTest().isValid()) return ecranTest();
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->size();
    return QSize(1024, 768);
}
void frmMain::seteazaDimensiuneEcranTest(const QSize& s) { ecranTest() = s; }

void frmMain::pas(const std::function<void()>& f) {
    // the load goes on after a step that failed: a warning
    modErrorHandling::incearca(QStringLiteral("MAIN LOAD: "), f, QStringLiteral("Eroare initializare program: "),
                               mesaje::Icon::Atentie, QStringLiteral("frmMain :: 0"));
}

void frmMain::mesajIncarcare(const QString& text) {
    if (m_splash) m_splash->refreshStatusIncarcare(text);
    // Lets the splash window repaint between long steps. Pending events run here too, so handlers
    // may be called in the middle of the start.
    QCoreApplication::processEvents();
}

// The start, one guarded step after another: an error in one is reported and the next still runs.
// Values needed by later steps are therefore declared outside the lambdas and keep their defaults
// when a step fails.
void frmMain::Form_Load() {
    auto& ed = socluri::editor();
    bool cursActualizat = false;
    bool notificareAratata = false;
    // Stays set until the end of incarcaFinal, also through the ten-second wait. Meanwhile
    // incarcaFurnizor asks for no invoice number and cotaExista answers from its stored result.
    m_inIncarcare = true;
    pas([&] {
        m_primaActivare = true;
        m_gataRedimensionare = true;
    });
    pas([&] { verificaRezolutie(); });
    // Used twice, because titlu() depends on the session, whose database is known only after the
    // application is initialised.
    auto arataTitlu = [this] {
        setWindowTitle(titlu());
        mesaje::seteazaTitlu(titlu());
    };
    pas(arataTitlu);
    pas([&] { sesiune().golesteFirma(); });
    pas([&] { deschideListaDelegati = true; });
    pas([&] { mesajIncarcare(QStringLiteral("Initializare date aplicatie...")); });
    pas([&] { creazaMeniu(); });
    pas([&] { modMain::initializeazaAplicatia([] { socluri::catalog().seteazaMonedaCurenta(1, 0.0, false, true); }); });
    pas(arataTitlu);  // the connection is open: the title says which database this run works on
    // the start values: a setting that cannot be read is reported and leaves its value out
    socluri::Editor::Pornire pornire;
    pas([&] {
        // Both dates are set before the setting is read, so they survive an unreadable number of
        // days.
        pornire.data = pornire.expediere = ceas::azi();
        bool ok = false;
        // " 30 " is read as 30, while an empty text or "30 zile" leaves ok false.
        const int zile = tabelsetari::ZileScadenta.text().trimmed().toInt(&ok);
        if (!ok)
            throw setareNenumerica(tabelsetari::ZileScadenta, QStringLiteral("un numar intreg de zile"),
                                   QStringLiteral("data scadentei nu a fost completata"),
                                   QStringLiteral("Scrieti numarul de zile in meniul Optiuni -> Setari program, "
                                                  "pagina Facturi si chitante (Scadenta implicita), si salvati."));
        // With 15 days, 20 March gives 4 April.
        pornire.scadenta = ceas::azi().addDays(zile);
    });
    pas([&] {
        const QString cota = tabelsetari::CotaTVA.text();
        bool ok = false;
        const int c = cota.trimmed().toInt(&ok);
        if (!ok)
            throw setareNenumerica(tabelsetari::CotaTVA, QStringLiteral("o cota de TVA (un numar intreg)"),
                                   QStringLiteral("caseta TVA a documentului a ramas goala"),
                                   QStringLiteral("Scrieti cota in caseta TVA a documentului: programul o retine "
                                                  "pentru pornirile urmatoare."));
        // The stored text is passed on, not the number, and only if the rate exists; otherwise the
        // field stays unset without an error.
        if (cotaExista(c)) pornire.cotaTva = cota;
    });
    // Before the firm is loaded, since incarcaFurnizor already sends the editor the firm's series
    // and rate.
    pas([&] { ed.initializeaza(pornire); });
    pas([&] { incarcaFurnizorUltim(); });
    // without a firm the catalogue fills the product box here; the editor's start leaves no product chosen
    pas([&] {
        if (!sesiune().areFirma()) socluri::catalog().cautaProdusComboMain();
    });
    bool tvaLaIncasare = false;
    // read with the firm's row a moment ago
    pas([&] { tvaLaIncasare = sesiune().areFirma() && sesiune().firma()->tvaLaIncasare; });
    pas([&] { ed.pornireTerminata(tvaLaIncasare); });
    pas([&] { socluri::tiparire().incarcaModeleMail(); });
    pas([&] {
        if (!tabelsetari::ActualizareAutomataCurs.da()) return;
        mesajIncarcare(QStringLiteral("Actualizare curs BNR..."));
        // The result travels through incarcaFinal to the periodic invoices; with the setting off
        // it stays false.
        cursActualizat = socluri::catalog().actualizeazaCursBNR();
    });
    pas([&] { mesajIncarcare(QStringLiteral("Incarcare fereastra principala...")); });
    pas([&] { socluri::catalog().initializeazaMonedaCurenta(); });
    pas([&] { m_adaugareClient = AdaugareClient::Nesolicitata; });
    pas([&] { socluri::tiparire().incarcaImprimanta(); });
    pas([&] { modGeneral::incarcaRestrictii(); });
    pas([&] { modGeneral::creeazaDelegatGlobal(); });
    pas([&] { dialogMonedaDeschis = false; });
    pas([&] {
        if (modMain::esteConectatInternet() &&
            tabelsetari::AmCititNotificareaAbonamet.text() != QLatin1String("True")) {
            chkNotificare->show();
            QDesktopServices::openUrl(QUrl(tabelsetari::paginaSuport()));
            notificareAratata = true;
        }
    });
    // The support page gets its ten seconds to open without freezing the window.
    if (notificareAratata)
        QTimer::singleShot(10000, this, [this, cursActualizat] { incarcaFinal(cursActualizat); });
    else
        incarcaFinal(cursActualizat);
}

void frmMain::incarcaFinal(bool cursActualizat) {
    // Kept for a later double click on the title, which opens the periodic invoices again with the
    // same information.
    m_cursActualizat = cursActualizat;
    pas([&] {
        mesajIncarcare(QStringLiteral("Executare salvari siguranta..."));
        socluri::salvari().verificaSalvareAutomata();
        modMain::inlocuiesteActualizator();
    });
    pas([&] {
        mesajIncarcare(QStringLiteral("Emitere facturi periodice..."));
        EmitereFacturiPeriodice(cursActualizat);
    });
    pas([&] {
        mesajIncarcare(QStringLiteral("Emitere facturi penalizare..."));
        socluri::facturareAutomata().emiteFacturiPenalizare(sesiune().idFirma());
    });
    // the series as the firm's row gave it at the selection a moment ago: nothing in the start changes it
    pas([&] {
        // After both issuing steps, because the invoices they issue take numbers from the same
        // series; a number read earlier could already be used.
        if (sesiune().areFirma())
            socluri::editor().seteazaNumar(textNumarUrmator(
                socluri::parteneri().getNumarUrmatorFactura(sesiune().idFirma(), dataDocument(), m_serieFurnizor)));
    });
    // The end of the start: the stored rate is dropped with the flag, so later checks ask again
    // and see rates changed by the operator.
    m_inIncarcare = false;
    m_cotaPornire.reset();
    pas([&] {
        // Showing the periodic invoices has already brought the window up, and fading it in again
        // would make it vanish for a moment.
        if (!isVisible()) fade();
    });
    // From here on changeEvent passes activations to Form_Activate.
    m_incarcat = true;
    emit incarcareTerminata();
}

// Opacity goes to 0 before show(), or the window would flash at full strength. The clock and
// m_msFade start together, as each tick measures its time from their difference.
void frmMain::fade() {
    m_directieFade = true;
    m_opacitate = 0;
    setWindowOpacity(0.0);
    show();
    m_ceasFade.start();
    m_msFade = 0;
    TimerFade->start();
}

void frmMain::refreshWindow() {
    setWindowOpacity(1.0);
    Picture1->update();
}

void frmMain::verificaRezolutie() {
    const QSize e = dimensiuneEcran();
    // The limits lie a little under the recommended size: 1024 x 768 passes, 1366 x 720 warns
    // because of its height.
    if (e.height() < 750 || e.width() < 1020)
        mesaje::arata(QStringLiteral("ATENTIE! Rezolutia minima recomandata pentru utilizarea optima a programului e "
                                     "1024x768! Folositi barele de la marginile ferestrelor pentru a vizualiza complet "
                                     "ferestrele."),
                      mesaje::Butoane::Ok, mesaje::Icon::Atentie, QStringLiteral("Rezolutia monitorului este mica"));
}

// Recolours the banner, both titles and the menu bar together. Title and shadow swap black and
// white, so the text keeps its contrast on either background.
void frmMain::seteazaCuloriTitlu(bool intunecat) {
    QPalette p = Label1->palette();
    p.setColor(QPalette::Window, intunecat ? culoareIntunecata : culoareLuminoasa);
    Label1->setPalette(p);
    Label1->setProperty("stilBara", intunecat ? 2 : 1);
    Label2->setStyleSheet(intunecat ? QStringLiteral("color: black") : QStringLiteral("color: white"));
    Label3->setStyleSheet(intunecat ? QStringLiteral("color: white") : QStringLiteral("color: black"));
    mnuMeniu->setStyleSheet(intunecat ? QStringLiteral("QMenuBar { background: #5B5B5B; color: white; }")
                                      : QStringLiteral("QMenuBar { background: #C9DDF8; color: black; }"));
}

// Anything but the light colour counts as dark, so the next double click returns to light.
bool frmMain::titluIntunecat() const { return Label1->palette().color(QPalette::Window) != culoareLuminoasa; }

void frmMain::EmitereFacturiPeriodice(bool cursActualizat) {
    auto& a = socluri::facturareAutomata();
    // With nothing to issue the window is left as it is, neither hidden nor shown.
    if (!a.existaFacturiPeriodiceDeEmis()) return;
    // Hidden while the invoices are shown, then brought back at full opacity, whatever a fade had
    // reached. During the start this makes the window visible before the fade is considered.
    hide();
    a.arataFacturiPeriodice(this, cursActualizat);
    setWindowOpacity(1.0);
    show();
}

void frmMain::deschideHelp() {
    QDesktopServices::openUrl(QUrl::fromLocalFile(folderprogram::rezolva(QStringLiteral("ajutor.chm"))));
}

void frmMain::deschidePaginaSuport() {
    if (socluri::parteneri().cautareOnlineInCurs()) return;  // the shared web client is still busy
    if (sesiune().conectatInternet())
        QDesktopServices::openUrl(QUrl(tabelsetari::paginaSuport()));
    else
        mesaje::arata(QStringLiteral("Eroare conexiune la internet!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
}

// ---- Command bar ----

namespace {
// One entry of a menu: its command key, or an empty key for a separator.
struct Intrare {
    QString cheie;
    QString eticheta;
};
struct Bara {
    QString nume;  // the menu's own name, no command
    QString eticheta;
    QList<Intrare> intrari;
};
const QList<Bara>& bare() {
    using namespace comenzi;
    // Built once, at the first call. The order here is the order on the bar; entries registered by
    // other modules are added in creazaMeniu.
    static const QList<Bara> b = {
        {QStringLiteral("FURNIZORI"),
         QStringLiteral(" Furnizori "),
         {{FurnizoriAdauga, QStringLiteral("Adauga Furnizor")},
          {FurnizoriLista, QStringLiteral("Lista Furnizori")},
          {QString(), QString()},
          {FurnizoriAlege, QStringLiteral("Alegere Furnizor pentru lucru")}}},
        {QStringLiteral("CLIENTI"),
         QStringLiteral(" Clienti "),
         {{ClientiAdauga, QStringLiteral("Adauga Client")},
          {ClientiLista, QStringLiteral("Lista Clienti")},
          {ClientiDelegati, QStringLiteral("Lista Delegati")}}},
        {QStringLiteral("PRODUSE"),
         QStringLiteral(" Produse "),
         {{ProduseNomenclator, QStringLiteral("Nomenclator produse")}}},
        {QStringLiteral("FACTURI"),
         QStringLiteral(" Documente "),
         {{FacturiVizualizare, QStringLiteral("Vizualizare documente")},
          {FacturiLista, QStringLiteral("Lista documente")},
          {FacturiAlb, QStringLiteral("Tiparire documente in alb")}}},
        {QStringLiteral("CHITANTE"),
         QStringLiteral(" Chitante "),
         {{ChitanteGenerare, QStringLiteral("Generare chitanta pentru factura")},
          {ChitanteEditare, QStringLiteral("Editare manuala chitanta")},
          {ChitanteLista, QStringLiteral("Lista Chitante")}}},
        {QStringLiteral("INCASARI"),
         QStringLiteral(" Incasari "),
         {{IncasariAdauga, QStringLiteral("Adauga incasare factura")},
          {IncasariLista, QStringLiteral("Lista incasari inregistrate")}}},
        {MeniuSituatii, QStringLiteral(" Situatii "), {}},  // the report dialogs register their entries
        {QStringLiteral("OPTIUNI"),
         QStringLiteral(" Optiuni "),
         {{OptiuniOptiuni, QStringLiteral("Setari program")},
          {OptiuniMoneda, QStringLiteral("Moneda de lucru")},
          {OptiuniCotaTva, QStringLiteral("Cote TVA")},
          {OptiuniSecuritate, QStringLiteral("Setari siguranta")},
          {OptiuniUtilizatori, QStringLiteral("Utilizatori")}}},
        {QStringLiteral("AJUTOR"),
         QStringLiteral(" Ajutor "),
         {{AjutorGhid, QStringLiteral("Ajutor Tarvelo")}, {AjutorDespre, QStringLiteral("Despre")}}},
    };
    return b;
}

// Commands that need a working firm. The options are not among them: a new workstation sets its server there
// before it can see any firm (the dialog itself keeps the pages that depend on the firm shut).
bool cuGarda(const QString& cheie) {
    using namespace comenzi;
    // Built at the first call and then kept. A new command that works on the firm's data has to be
    // listed here, or dispecer opens it without a firm.
    static const QStringList garda = {ClientiAdauga, ClientiLista,   ClientiDelegati,  FacturiVizualizare,
                                      FacturiLista,  FacturiAlb,     ChitanteGenerare, ChitanteEditare,
                                      ChitanteLista, IncasariAdauga, IncasariLista};
    return garda.contains(cheie);
}
}  // namespace

void frmMain::creazaMeniu() {
    // Emptied first, so that a second call does not add the menus again.
    mnuMeniu->clear();
    for (const Bara& b : bare()) {
        QMenu* m = mnuMeniu->addMenu(b.eticheta);
        // Three menus carry a prefix in their object name, as in MENIUCLIENTI, while their action
        // keeps the plain CLIENTI.
        const bool cuPrefix = b.nume == QLatin1String("FURNIZORI") || b.nume == QLatin1String("CLIENTI") ||
                              b.nume == QLatin1String("PRODUSE");
        m->setObjectName(cuPrefix ? QStringLiteral("MENIU") + b.nume : b.nume);
        m->menuAction()->setObjectName(b.nume);
        m->menuAction()->setData(b.nume);
        QList<Intrare> intrari = b.intrari;
        // Registered entries follow the built-in ones. " Situatii " has none of its own and is
        // filled entirely from here.
        for (const comenzi::IntrareMeniu& i : comenzi::intrariMeniu(b.nume)) intrari.append({i.cheie, i.eticheta});
        for (const Intrare& i : intrari) {
            if (i.cheie.isEmpty()) {
                QAction* s = m->addSeparator();
                s->setObjectName(b.nume + QStringLiteral(":SEPARATOR"));
                continue;
            }
            QAction* a = m->addAction(i.eticheta);
            a->setObjectName(i.cheie);
            a->setData(i.cheie);
            // Copied for the lambda, which runs long after the local list has gone.
            const QString cheie = i.cheie;
            connect(a, &QAction::triggered, this, [this, cheie] { dispecer(cheie); });
        }
    }
    // Sits directly on the bar without a menu, so a click on it triggers the command at once.
    QAction* suport = mnuMeniu->addAction(QStringLiteral("SUPORT DEDICAT"));
    suport->setObjectName(comenzi::SuportDedicat);
    suport->setData(comenzi::SuportDedicat);
    connect(suport, &QAction::triggered, this, [this] { dispecer(comenzi::SuportDedicat); });
}

// Searches the entries inside the menus too and compares their data, not their text. A menu's own
// action carries its name, so "CLIENTI" finds the menu itself. Null when nothing matches.
QAction* frmMain::actiune(const QString& cheie) const {
    const auto toate = mnuMeniu->findChildren<QAction*>();
    for (QAction* a : toate)
        if (a->data().toString() == cheie) return a;
    return nullptr;
}

// The single way in for the menu commands. Commands that need a firm stop at the guard; some need
// work before or after their window; the rest just open it.
void frmMain::dispecer(const QString& cheie) {
    modGeneral::ascundeClepsidra();
    if (cuGarda(cheie) && sesiune().faraFirmaActiva() == 1) return;
    auto deschide = [this](const QString& c) {
        // A command with no registered window does nothing.
        if (auto f = comenzi::fereastra(c)) f(this);
    };
    auto& ed = socluri::editor();
    if (cheie == comenzi::FurnizoriLista) {
        // Remembered so that the firm is reloaded only if the list changed it: 1 before and 3
        // after loads firm 3, while 1 and 1 leaves the editor alone.
        const int anterior = sesiune().idFirma();
        deschide(cheie);
        if (sesiune().areFirma() && sesiune().idFirma() != anterior) {
            selecteazaFurnizor(sesiune().idFirma());
            ed.documentReasezat();
        }
    } else if (cheie == comenzi::FurnizoriAlege) {
        alegereFurnizor();
    } else if (cheie == comenzi::ProduseNomenclator) {
        ed.golesteProdus();
        deschide(cheie);
        // The products may have changed in the window, so the box cleared above is filled again
        // afterwards.
        socluri::catalog().cautaProdusComboMain();
    } else if (cheie == comenzi::FacturiAlb) {
        deschide(cheie);
        ed.documentReasezat();
    } else if (cheie == comenzi::OptiuniOptiuni) {
        // the on/off choice, not its stored text ("" and "False" are both off)
        const bool globaleInainte = tabelsetari::ClientiGlobali.da();
        deschide(cheie);
        ed.optiuniSchimbate(tabelsetari::ClientiGlobali.da() != globaleInainte);
    } else if (cheie == comenzi::OptiuniUtilizatori) {
        // Checked here because this command is not covered by the firm guard: managing users
        // depends on the user, not on a firm.
        if (!modMain::poateGestionaUtilizatori()) {
            mesaje::arata(QStringLiteral("Doar administratorul are drept sa gestioneze utilizatorii aplicatiei!"),
                          mesaje::Butoane::Ok, mesaje::Icon::Atentie);
            return;
        }
        deschide(cheie);
    } else if (cheie == comenzi::AjutorGhid) {
        deschideHelp();
    } else if (cheie == comenzi::AjutorDespre) {
        // One window at a time: while it exists it is brought to the front instead of a second one
        // being made.
        if (m_despre) {
            m_despre->show();
            m_despre->raise();
            m_despre->activateWindow();
        } else {
            m_despre = new frmSplash(this);
            m_despre->setAttribute(Qt::WA_DeleteOnClose);
            m_despre->setObjectName(QStringLiteral("frmDespre"));
            m_despre->arataCaDespre();
        }
    } else if (cheie == comenzi::SuportDedicat) {
        deschidePaginaSuport();
    } else if (cheie.contains(':')) {
        // The remaining keys open a window only if they contain a colon, so a menu's own name such
        // as "FACTURI" does nothing.
        deschide(cheie);
    }
}

// ---- Working firm ----

void frmMain::golesteFurnizor() {
    // The session goes empty together with the boxes, so the window never shows one firm while the
    // program works on another.
    sesiune().golesteFirma();
    txtDenumireFurnizor->clear();
    for (QLineEdit* t : {txtCIFFurnizor, txtCapitalSocial, txtNrRegComFurnizor, txtSediuFurnizor, txtPunctLucruFurnizor,
                         txtBancaFurnizor, txtContFurnizor})
        t->clear();
    txtDateContactFurnizor->clear();
    Label2->setText(QStringLiteral("Tarvelo"));
    Label3->setText(QStringLiteral("Tarvelo"));
}

// The second argument separates a change of firm from a save of the current one: a change refills
// the lists and is remembered for the next start, a save just refreshes the firm's data.
void frmMain::selecteazaFurnizor(int idFurnizor) { incarcaFurnizor(idFurnizor, false); }
void frmMain::furnizorDeLucruSalvat(int idFurnizor) { incarcaFurnizor(idFurnizor, true); }

void frmMain::incarcaFurnizor(int idFurnizor, bool salvat) {
    modErrorHandling::incearca(
        QStringLiteral("selecteazaFurnizor(): "),
        [&] {
            // An empty result means the firm no longer exists: everything is cleared and the
            // operator chooses again, with no further step of the load.
            const std::optional<modFurnizorLucru::Firma> f = modFurnizorLucru::incarca(idFurnizor);
            if (!f) {
                golesteFurnizor();
                alegereFurnizor();
                return;
            }
            txtDenumireFurnizor->setText(f->denumire);
            txtCIFFurnizor->setText(f->cif);
            txtNrRegComFurnizor->setText(f->nrRegCom);
            txtSediuFurnizor->setText(f->sediu);
            txtPunctLucruFurnizor->setText(f->punctLucru);
            txtBancaFurnizor->setText(f->banca);
            txtContFurnizor->setText(f->cont);
            txtDateContactFurnizor->setPlainText(f->contact);
            txtCapitalSocial->setText(f->capitalSocial);
            sesiune().seteazaFirma({f->id, f->denumire, f->platitorTva, f->tvaLaIncasare});
            // Kept for incarcaFinal, which asks for the number at the end of the start without
            // reading the firm again.
            m_serieFurnizor = f->serieFacturi;
            // The defaults suit a firm that pays no VAT: rate "0", and no number as long as none
            // has been asked for.
            socluri::Editor::Firma firma{f->serieFacturi, f->platitorTva, QStringLiteral("0"), std::nullopt};
            if (f->platitorTva) {
                const QString cota = tabelsetari::CotaTVA.text();
                bool ok = false;
                const int c = cota.trimmed().toInt(&ok);
                // A payer gets the stored rate if it is a number and exists. With "19" stored but
                // missing from the rates the box is left empty.
                firma.cotaTva = ok && cotaExista(c) ? cota : QString();
            }
            m_cotaTvaModificabila = f->platitorTva;
            Label2->setText(QStringLiteral("Tarvelo - ") + txtDenumireFurnizor->text());
            Label3->setText(Label2->text());
            // at start the number is shown once the automatic invoices are issued
            if (!m_inIncarcare)
                firma.numar = textNumarUrmator(
                    socluri::parteneri().getNumarUrmatorFactura(idFurnizor, dataDocument(), f->serieFacturi));
            auto& ed = socluri::editor();
            if (salvat) {
                // the same firm: its lists stand, the open document keeps what it shows
                ed.firmaSalvata(firma);
                return;
            }
            // The editor learns of the change before the lists are refilled, and firmaIncarcata
            // closes the sequence once clients and products are in place.
            ed.firmaSchimbata(firma);
            socluri::parteneri().cautaClientComboMain(idFurnizor);
            socluri::catalog().cautaProdusComboMain();
            // Read by incarcaFurnizorUltim at the next start. It is written after the lists are
            // filled, so a load that failed earlier is not remembered.
            tabelsetari::UltimFurnizor.scrieText(QString::number(idFurnizor));
            ed.firmaIncarcata();
        },
        QStringLiteral("Eroare selectare furnizor: "), mesaje::Icon::Implicit,
        QStringLiteral("id furnizor: ") + QString::number(idFurnizor));
}

void frmMain::alegereFurnizor() {
    // Emptied before any check: after an early return the count is 0, by which cmbFurnizor_Click
    // knows that it may hide the chooser.
    cmbFurnizor->clear();
    const QList<modFurnizorLucru::Intrare> firme = modFurnizorLucru::lista();
    if (firme.isEmpty()) {
        // During the start the window may still be hidden; it is shown so that the operator has
        // the menu the message speaks of.
        if (!isVisible()) show();
        mesaje::arata(
            QStringLiteral("Nu exista furnizori inregistrati. Intrati in meniul Furnizori - Adauga Furnizor pentru "
                           "a introduce date.\r\nPentru un scurt ghid de utilizare al aplicatiei, accesati meniul "
                           "Ajutor - Ajutor Tarvelo sau tastati F1"),
            mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        return;
    }
    // Two levels of protection: a document being edited, or a new one with lines, blocks the
    // change; lesser data only asks for confirmation.
    const StareEditor stare = stareEditor();
    if (stare.document != StareEditor::Document::Liber) {
        // the words name what the editor holds, and a new document's say what to do
        mesaje::arata(stare.document == StareEditor::Document::NouCuLinii
                          ? QStringLiteral("Nu se poate schimba furnizorul cat timp documentul nou din editor are "
                                           "produse! Inregistrati sau anulati documentul, apoi schimbati furnizorul.")
                          : QStringLiteral("Nu se poate schimba furnizorul in timp ce modificati un document!"),
                      mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return;
    }
    if (stare.documentCuLinii || stare.clientAles || stare.dateDeOperator) {
        // No is the default answer, and anything but Yes keeps the current firm and the data
        // entered.
        if (mesaje::intreabaImplicitNu(
                QStringLiteral("Schimbarea furnizorului duce la pierderea datelor de pe factura curenta. Doriti "
                               "sa schimbati furnizorul?")) != mesaje::Yes)
            return;
    }
    for (const auto& f : firme) cmbFurnizor->addItem(f.denumire, f.id);
    // Adding the first entry makes it current, so the choice is removed again: an index of -1
    // means that the operator has not chosen yet.
    cmbFurnizor->setCurrentIndex(-1);
    cmbFurnizor->show();
    cmbFurnizor->raise();
    // A list cannot drop down from a hidden window. During the start Form_Activate opens it once
    // the window is up.
    if (isVisible()) deschideAlegatorul();
}

void frmMain::deschideAlegatorul() {
    cmbFurnizor->setFocus();
    cmbFurnizor->showPopup();
    // The first firm is the current entry of the open list, so Enter alone chooses it; the chooser
    // itself stays without a choice until one is made.
    if (cmbFurnizor->count() > 0)
        cmbFurnizor->view()->setCurrentIndex(cmbFurnizor->model()->index(0, cmbFurnizor->modelColumn()));
}

bool frmMain::alegeFurnizorDinLista(int idFurnizor) {
    // Works only while the chooser is open; a hidden chooser and an unknown firm both give -1 and
    // return false.
    const int i = cmbFurnizor->isVisible() ? cmbFurnizor->findData(idFurnizor) : -1;
    if (i < 0) return false;
    cmbFurnizor->setCurrentIndex(i);
    // Called directly, because setting the index in code does not emit activated.
    cmbFurnizor_Click();
    return true;
}

void frmMain::cmbFurnizor_Click() {
    modErrorHandling::incearca(
        QStringLiteral("cmbFurnizor_Click(): "),
        [&] {
            // No choice, nothing to load.
            if (cmbFurnizor->currentIndex() < 0) return;
            selecteazaFurnizor(cmbFurnizor->currentData().toInt());
            // The editor adapts to the VAT regime after the firm is loaded, as it depends on the
            // new firm.
            socluri::editor().regimTvaSchimbat();
            socluri::editor().documentReasezat();
            // a firm gone meanwhile reopened the chooser without a choice: it stays for the operator
            if (cmbFurnizor->currentIndex() >= 0 || cmbFurnizor->count() == 0) cmbFurnizor->hide();
        },
        QStringLiteral("Eroare selectare furnizor: "), mesaje::Icon::Implicit,
        QStringLiteral("listindex combo: ") + QString::number(cmbFurnizor->currentIndex()));
}

void frmMain::cmbFurnizor_LostFocus() {
    if (!cmbFurnizor->isVisible()) return;
    if (cmbFurnizor->currentIndex() < 0) {
        // the operator cannot leave the chooser without choosing
        QTimer::singleShot(0, this, [this] {
            // Checked again because this runs later, from the event loop, when the chooser may
            // already have been hidden by a choice.
            if (!cmbFurnizor->isVisible()) return;
            deschideAlegatorul();
        });
    } else {
        cmbFurnizor->hide();
    }
}

// The start checks the default VAT rate once: no window can change the rates before it ends.
bool frmMain::cotaExista(int cota) {
    if (!m_inIncarcare) return modGeneral::existaCotaTVA(cota);
    // Keeps the answer for one rate. Form_Load and incarcaFurnizor ask for the same default rate,
    // so the second question needs no query; another rate replaces the stored pair.
    if (!m_cotaPornire || m_cotaPornire->first != cota) m_cotaPornire = {cota, modGeneral::existaCotaTVA(cota)};
    return m_cotaPornire->second;
}

// Loads the firm used last. An empty or unreadable setting goes to the chooser, as on a first
// start.
void frmMain::incarcaFurnizorUltim() {
    const QString ultim = tabelsetari::UltimFurnizor.text().trimmed();
    if (!ultim.isEmpty()) {
        bool ok = false;
        const int id = ultim.toInt(&ok);
        // a firm gone since lets the selection open the chooser
        if (ok) {
            selecteazaFurnizor(id);
            return;
        }
    }
    alegereFurnizor();
}

// ---- Window events ----

void frmMain::Form_Activate() {
    // Reopens a chooser that is still waiting, including one prepared while the window was hidden.
    if (cmbFurnizor->isVisible()) deschideAlegatorul();
    socluri::editor().fereastraActivata(m_primaActivare);
    // Cleared after the editor has been told, so that it hears of the first activation exactly
    // once.
    m_primaActivare = false;
    if (globale::versiuneFinala) Command1->hide();
}

void frmMain::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    // The flag is off until the start begins and again after showEvent has maximised the window,
    // so this fit does not work against either.
    modGeneral::potrivesteFormaEcran(this, m_gataRedimensionare);
    incadreazaInEcran();
}

void frmMain::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // a screen lower than the window's frame opens it maximised, and so does a wider one, where the editor
    // takes its wide arrangement; the normal size is the screen's room too, so that a window system that
    // does not maximise still shows it whole
    if (!m_afisata && !e->spontaneous()) {
        // Marks the first real showing. A later show, as after the periodic invoices, keeps the
        // size the operator has chosen.
        m_afisata = true;
        // the design size with its frame: a fit to the screen may already have made it smaller
        const QSize decor = frameGeometry().size() - size();
        const QSize cadru = QSize(1025, 771) + decor;
        const QRect disponibil = ecranDisponibil(this);
        // Only a screen exactly as wide as the frame and high enough keeps the normal size. With
        // borders of 16 x 39 the frame is 1041 x 810, so 1920 x 1040 opens maximised.
        if (cadru.width() != disponibil.width() || cadru.height() > disponibil.height()) {
            m_gataRedimensionare = false;  // the small-screen fit would undo the maximising
            move(disponibil.topLeft());
            // resize() takes the size without the frame, so the borders are subtracted to make the
            // whole frame fit.
            resize(disponibil.size() - decor);
            setWindowState(windowState() | Qt::WindowMaximized);
            return;
        }
    }
    incadreazaInEcran();
    // the window system places a new window after its show event: fit it again once it is placed
    QTimer::singleShot(0, this, [this] { incadreazaInEcran(); });
}

QRect frmMain::ecranDisponibil(const QWidget* w) {
    // The area without taskbars: the test's value first, then the window's own screen, then the
    // primary one, then a fixed size.
    if (ecranDisponibilTest().isValid()) return ecranDisponibilTest();
    QScreen* s = w && w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
}
void frmMain::seteazaEcranDisponibilTest(const QRect& r) { ecranDisponibilTest() = r; }

// Shrinks the frame to the area, then moves it inside. A frame of 1041 x 810 at (1500, 900) on
// 1920 x 1040 ends at (879, 230). Left and top come last, so the corner with the title has the
// final word.
QRect frmMain::incadreaza(const QRect& cadru, const QRect& disponibil) {
    QRect r(cadru.topLeft(), cadru.size().boundedTo(disponibil.size()));
    if (r.right() > disponibil.right()) r.moveRight(disponibil.right());
    if (r.bottom() > disponibil.bottom()) r.moveBottom(disponibil.bottom());
    if (r.left() < disponibil.left()) r.moveLeft(disponibil.left());
    if (r.top() < disponibil.top()) r.moveTop(disponibil.top());
    return r;
}

void frmMain::incadreazaInEcran() {
    if (m_incadrare || isMinimized() || isMaximized() || isFullScreen()) return;
    // resize() below triggers resizeEvent, which calls this method again; the flag stops that
    // inner call.
    m_incadrare = true;
    const QRect cadru = frameGeometry();
    const QSize decor = cadru.size() - size();  // title bar and borders
    const QRect nou = incadreaza(cadru, ecranDisponibil(this));
    // The frame was measured, but resize() wants the inner size, so the borders come off; move()
    // takes the frame's corner as it is.
    if (nou.size() != cadru.size()) resize(nou.size() - decor);
    if (nou.topLeft() != cadru.topLeft()) move(nou.topLeft());
    m_incadrare = false;
}

void frmMain::changeEvent(QEvent* e) {
    // Activations before the end of the start are ignored, as the editor and the firm may not be
    // ready yet.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_incarcat) Form_Activate();
    QMainWindow::changeEvent(e);
}

// Serves three watched widgets: the banner's resize places the titles, a double click on the title
// changes colours, and the chooser reports lost focus and Enter.
bool frmMain::eventFilter(QObject* o, QEvent* e) {
    if (o == Label1 && e->type() == QEvent::Resize) {
        // the two titles overlap, the black one a little lower as the white one's shadow
        Label2->setGeometry(0, 4, Label1->width(), Label1->height() - 8);
        Label3->setGeometry(0, 8, Label1->width(), Label1->height() - 8);
    }
    if (o == Label3 && e->type() == QEvent::MouseButtonDblClick) {
        // The double click reaches Label3 because Label2 lets the mouse through. It switches the
        // colours and also offers the periodic invoices that are due.
        seteazaCuloriTitlu(!titluIntunecat());
        // the rate label tells what really happened at this start's download
        EmitereFacturiPeriodice(m_cursActualizat);
        return true;
    }
    if (o == cmbFurnizor) {
        if (e->type() == QEvent::FocusOut) cmbFurnizor_LostFocus();
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) {
            // Moving the focus sends the chooser a FocusOut, so Enter ends in
            // cmbFurnizor_LostFocus: a chosen firm hides it, no choice opens it again.
            focusNextChild();
            return true;
        }
    }
    return QMainWindow::eventFilter(o, e);
}

void frmMain::closeEvent(QCloseEvent* e) {
    if (!m_inchis) {
        // Close events can come more than once; the lock is released and the connection closed
        // just the first time.
        m_inchis = true;
        try {
            // The lock is released while the connection is still open, since inchideLaIesire()
            // below closes it.
            if (idFactCrt() > 0) modMain::elibereazaBlocareDocument(idFactCrt());
        } catch (const std::exception&) {
            // the connection is closed whatever happened before
        }
        modMain::inchideLaIesire();
    }
    e->accept();
}

// The delegates are shown by the editor, so the news is simply passed on to it.
void frmMain::incarcaDelegati() { socluri::editor().delegatiSchimbati(); }

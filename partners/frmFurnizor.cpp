/*
 * Edits one firm in a modal dialog: a new one from an empty form, or a stored one after
 * incarcaFurnizor has taken its edit lock and filled the boxes. The constructor leaves the form
 * ready for adding; a caller who wants to edit loads the firm before showing the dialog, because
 * showEvent snapshots the values that reject later compares. Document series live outside the
 * plain boxes: under the firm's id once it is stored, in m_seriiNesalvate until then. Chosen or
 * deleted pictures wait as text in two hidden labels. cmdOk_Click validates, gathers everything
 * through dateFormular, saves it in one call and then updates the main window; done releases the
 * lock however the dialog ends.
 */
#include "partners/frmFurnizor.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/coduri.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "core/validatori.h"
#include "partners/frmBlocare.h"
#include "partners/frmImagine.h"
#include "partners/frmSeriiDocumente.h"
#include "partners/modClienti.h"
#include "partners/modSerii.h"
#include "ui/controale.h"
#include "ui/fereastralista.h"
#include "ui/interfatamain.h"
#include "ui/socluri.h"
#include "ui/tastatura.h"

namespace {
// The two captions of cmdOk: the constructor sets the adding one, incarcaFurnizor the saving one.
const QString textAdaugare = QStringLiteral("Adauga");
const QString textSalvare = QStringLiteral("Salveaza");
// cmdNet_Click compares the returned name with this text as a whole, so a change of even one
// letter on either side would make the error pass for a firm's name.
const QString eroareServer = QStringLiteral("Eroare Server Ministerul Finantelor");

// Texts go to the database as the boxes hold them; bounds come from the columns.
int limitaMultipla(const QPlainTextEdit* t) { return t->objectName() == QLatin1String("txtAlteDate") ? 500 : 250; }
}  // namespace

frmFurnizor::frmFurnizor(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmFurnizor"));
    setWindowTitle(QStringLiteral("Furnizor"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPointSizeF(8.25);
    setFont(tahoma);

    // The builder calls create the widgets that the rest of the constructor uses, such as cmdNet
    // and chkPic, so they have to come first. The two columns share the width 3 to 2.
    auto* principal = new QVBoxLayout(this);
    auto* coloane = new QHBoxLayout;
    principal->addLayout(coloane);
    coloane->addWidget(construiesteDateFirma(), 3);
    auto* dreapta = new QVBoxLayout;
    coloane->addLayout(dreapta, 2);
    dreapta->addWidget(construiesteIntocmit());
    dreapta->addWidget(construiesteSerii());
    dreapta->addWidget(construiestePersonalizare());
    dreapta->addStretch(1);

    // These labels are never shown. Each one holds the pending change of its picture as text:
    // empty while nothing was asked, a file path after a choice, or modFurnizori::imagineStearsa
    // after a deletion. cmdOk_Click passes both texts to the save.
    lblImagineAntet = new QLabel(this);
    lblImagineAntet->setObjectName(QStringLiteral("lblImagineAntet"));
    lblImagineAntet->hide();
    lblImagineFundal = new QLabel(this);
    lblImagineFundal->setObjectName(QStringLiteral("lblImagineFundal"));
    lblImagineFundal->hide();

    auto* jos = new QHBoxLayout;
    jos->addStretch(1);
    cmdOk = controale::buton(this, QStringLiteral("Adauga/Modifica"), "cmdOk", true);
    cmdAnuleaza = controale::buton(this, QStringLiteral("Anuleaza"), "cmdAnuleaza", true);
    jos->addWidget(cmdOk);
    jos->addWidget(cmdAnuleaza);
    principal->addLayout(jos);

    connect(cmdOk, &QPushButton::clicked, this, &frmFurnizor::cmdOk_Click);
    connect(cmdAnuleaza, &QPushButton::clicked, this, &QDialog::reject);  // Esc too

    modGeneral::aplicaObiceiuriTastatura(this);

    // The form starts as an addition with no id; incarcaFurnizor replaces both the id and the
    // caption.
    idFurnizorEditat = -1;
    cmdOk->setText(textAdaugare);
    cmdNet->setEnabled(modGeneral::esteConectatInternet());
    chkPic->clear();
    // Takes the larger of the two sizes for width and height separately, once all the widgets are
    // in the layout. At 96 DPI the twips come to 759 by 575 pixels; if the layout asks for 700 by
    // 640, the window becomes 759 by 640 and nothing is cut off.
    setFixedSize(sizeHint().expandedTo(QSize(modGeneral::twipsInPixeli(11385), modGeneral::twipsInPixeli(8625))));

    // The helper is given the kind of lock and a function that builds the question from the
    // holder's name. No lock is taken here, as there is no id yet: incarcaFurnizor asks for it and
    // done gives it back.
    m_blocare = new BlocareEditare(
        CodOperatieBlocare::Furnizor,
        [](const QString& detinator) {
            return QStringLiteral("Furnizorul este in curs de modificare de catre ") +
                   blocari::textDetinator(detinator) +
                   QStringLiteral(
                       "!!!\r\nE indicat sa asteptati pana ce utilizatorul termina de operat!\r\nDoriti sa "
                       "continuati?");
        },
        this);
}

frmFurnizor::~frmFurnizor() = default;  // the lock helper releases the lock

// Fills a two-column grid from top to bottom, with r as the next free row. Widgets are created in
// reading order, which is also the order Tab follows by default in Qt, so moving a creation
// changes the keyboard path too.
QGroupBox* frmFurnizor::construiesteDateFirma() {
    auto* fr = new QGroupBox(QStringLiteral("Date firma"), this);
    fr->setObjectName(QStringLiteral("fraDateFirma"));
    auto* g = new QGridLayout(fr);
    g->setVerticalSpacing(3);

    Label13 = new QLabel(fr);
    Label13->setObjectName(QStringLiteral("Label13"));
    Label13->setWordWrap(true);
    Label13->setStyleSheet(QStringLiteral("color: #C00000; font-weight: bold"));
    Label13->setText(QStringLiteral("Completati doar codul fiscal iar apoi apasati butonul NET. Datele firmei vor fi "
                                    "preluate automat de pe site-ul cu datele firmelor ") +
                     tabelsetari::adresaWeb());
    g->addWidget(Label13, 0, 0, 1, 2);

    int r = 1;
    // Captures r by reference, so each call lands one row lower: Label13 has row 0, the fiscal
    // code goes to row 1 and the name to row 2. A field made of several widgets is passed as one
    // container.
    auto rand = [&](const QString& eticheta, QWidget* w) {
        auto* l = new QLabel(eticheta, fr);
        l->setBuddy(w);
        g->addWidget(l, r, 0);
        g->addWidget(w, r, 1);
        ++r;
    };

    auto* randCif = new QWidget(fr);
    auto* hc = new QHBoxLayout(randCif);
    hc->setContentsMargins(0, 0, 0, 0);
    txtCif = controale::caseta(randCif, "txtCif", 20);
    chkPic = new QLabel(randCif);
    chkPic->setObjectName(QStringLiteral("chkPic"));
    chkPic->setFixedSize(16, 16);
    cmdNet = controale::buton(randCif, QStringLiteral("Net"), "cmdNet", true);
    hc->addWidget(txtCif, 1);
    hc->addWidget(chkPic);
    hc->addWidget(cmdNet);
    rand(QStringLiteral("Cod Identficare Fiscala:"), randCif);

    txtDenumire = controale::caseta(fr, "txtDenumire", 100);
    QFont aldin = txtDenumire->font();
    aldin.setBold(true);
    txtDenumire->setFont(aldin);
    rand(QStringLiteral("Denumire:"), txtDenumire);
    txtNrRegCom = controale::caseta(fr, "txtNrRegCom", 20);
    rand(QStringLiteral("Nr Registrul Comertului:"), txtNrRegCom);

    auto* randCapital = new QWidget(fr);
    auto* hk = new QHBoxLayout(randCapital);
    hk->setContentsMargins(0, 0, 0, 0);
    txtCapitalSocial = controale::caseta(randCapital, "txtCapitalSocial", 150);
    hk->addWidget(txtCapitalSocial, 1);
    hk->addWidget(new QLabel(QStringLiteral("RON"), randCapital));
    rand(QStringLiteral("Capital social:"), randCapital);

    txtSediu = controale::caseta(fr, "txtSediu", 150);
    rand(QStringLiteral("Sediul:"), txtSediu);
    txtPunctLucru = controale::caseta(fr, "txtPunctLucru", 150);
    rand(QStringLiteral("Punct de lucru:"), txtPunctLucru);
    txtAdresaCorespondenta = controale::casetaMultipla(fr, "txtAdresaCorespondenta", 44);
    rand(QStringLiteral("Adresa de corespondenta:"), txtAdresaCorespondenta);
    txtBanca = controale::caseta(fr, "txtBanca", 70);
    rand(QStringLiteral("Banca:"), txtBanca);
    txtCont = controale::caseta(fr, "txtCont", 30);
    rand(QStringLiteral("Cont:"), txtCont);
    txtTelefon = controale::caseta(fr, "txtTelefon", 30);
    rand(QStringLiteral("Telefon:"), txtTelefon);
    txtEmail = controale::caseta(fr, "txtEmail", 50);
    rand(QStringLiteral("E-mail:"), txtEmail);
    txtFax = controale::caseta(fr, "txtFax", 30);
    rand(QStringLiteral("Fax:"), txtFax);
    txtPaginaWeb = controale::caseta(fr, "txtPaginaWeb", 50);
    rand(QStringLiteral("Pagina web:"), txtPaginaWeb);

    txtAlteDate = controale::casetaMultipla(fr, "txtAlteDate", 44);
    auto* etAlte = new QWidget(fr);
    auto* va = new QVBoxLayout(etAlte);
    va->setContentsMargins(0, 0, 0, 0);
    va->setSpacing(0);
    va->addWidget(new QLabel(QStringLiteral("Alte date:"), etAlte));
    auto* exemplu = new QLabel(QStringLiteral("(ex. alte conturi)"), etAlte);
    exemplu->setEnabled(false);
    va->addWidget(exemplu);
    // This row is placed by hand because its caption is a widget of two lines and not a plain
    // text, so r has to be advanced here as well. The thirteen rows before it end at 13, which
    // puts this one at 14 and the VAT row at 15.
    g->addWidget(etAlte, r, 0);
    g->addWidget(txtAlteDate, r, 1);
    ++r;

    // Both radio buttons have randTva as parent, and Qt makes radio buttons of the same parent
    // exclude each other. Moving one to another container would let both be checked.
    auto* randTva = new QWidget(fr);
    auto* ht = new QHBoxLayout(randTva);
    ht->setContentsMargins(0, 0, 0, 0);
    optPlatitor = new QRadioButton(QStringLiteral("platitor TVA"), randTva);
    optPlatitor->setObjectName(QStringLiteral("optPlatitor"));
    optNeplatitor = new QRadioButton(QStringLiteral("neplatitor TVA"), randTva);
    optNeplatitor->setObjectName(QStringLiteral("optNeplatitor"));
    for (QRadioButton* o : {optPlatitor, optNeplatitor}) o->setFont(aldin);
    optPlatitor->setChecked(true);
    chkTVALaIncasare = new QCheckBox(QStringLiteral("TVA la incasare ?"), randTva);
    chkTVALaIncasare->setObjectName(QStringLiteral("chkTVALaIncasare"));
    ht->addWidget(optPlatitor);
    ht->addWidget(optNeplatitor);
    ht->addWidget(chkTVALaIncasare);
    ht->addStretch(1);
    g->addWidget(randTva, r, 0, 1, 2);

    // VAT on collection exists only for a VAT payer
    connect(optNeplatitor, &QRadioButton::clicked, this, [this] { chkTVALaIncasare->setChecked(false); });
    // The clicked signal comes from the operator, not from setChecked, so code that switches to
    // non-payer has to clear the check box itself, as cmdNet_Click does. The filter adds a second
    // clearing when the focus leaves the button.
    optNeplatitor->installEventFilter(this);

    // These codes are trimmed and put in upper case when Enter is pressed or the box is left.
    // Calling setText does not emit editingFinished, so the handler does not start itself again,
    // and values set by code keep their case.
    for (QLineEdit* t : {txtCif, txtNrRegCom, txtCont})
        connect(t, &QLineEdit::editingFinished, this,
                [t] { t->setText(modGeneral::schimbaMajuscule(t->text().trimmed(), QStringLiteral("upper"))); });
    // Once a name has been typed, series are proposed from it, before the operator reaches the
    // series group.
    connect(txtDenumire, &QLineEdit::editingFinished, this, &frmFurnizor::completeazaSerii);
    txtCapitalSocial->installEventFilter(this);
    txtAlteDate->installEventFilter(this);
    for (QPlainTextEdit* t : {txtAlteDate, txtAdresaCorespondenta})
        connect(t, &QPlainTextEdit::textChanged, this, [t] {
            // A plain text box has no length limit of its own, so the text is cut after each
            // change. If 520 characters land in txtAlteDate, the first 500 are kept. setPlainText
            // emits textChanged again, but the nested call finds 500, which is not over the limit,
            // and stops. The caret is moved to the end because setPlainText puts it at the start.
            const int limita = limitaMultipla(t);
            if (t->toPlainText().size() > limita) {
                QString text = t->toPlainText().left(limita);
                t->setPlainText(text);
                t->moveCursor(QTextCursor::End);
            }
        });
    connect(cmdNet, &QPushButton::clicked, this, &frmFurnizor::cmdNet_Click);
    return fr;
}

QGroupBox* frmFurnizor::construiesteIntocmit() {
    auto* fr = new QGroupBox(QStringLiteral("Intocmit, expeditor"), this);
    fr->setObjectName(QStringLiteral("fraIntocmit"));
    auto* g = new QGridLayout(fr);
    txtIntocmitNume = controale::caseta(fr, "txtIntocmitNume", 100);
    txtIntocmitCNP = controale::caseta(fr, "txtIntocmitCNP", 20);
    g->addWidget(new QLabel(QStringLiteral("Nume intocmitor:"), fr), 0, 0);
    g->addWidget(txtIntocmitNume, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("CNP intocmitor:"), fr), 1, 0);
    g->addWidget(txtIntocmitCNP, 1, 1);
    return fr;
}

QGroupBox* frmFurnizor::construiesteSerii() {
    auto* fr = new QGroupBox(QStringLiteral("Serii curente documente"), this);
    fr->setObjectName(QStringLiteral("fraSerii"));
    auto* g = new QGridLayout(fr);
    txtSerieFacturi = controale::caseta(fr, "txtSerieFacturi", 20);
    txtSerieProforme = controale::caseta(fr, "txtSerieProforme", 20);
    txtSerieAvize = controale::caseta(fr, "txtSerieAvize", 20);
    txtSerieChitante = controale::caseta(fr, "txtSerieChitante", 20);
    // The position in this list is also the grid row, so a new series box needs one more entry
    // here and the button below moves down by itself.
    const QList<QPair<QString, QLineEdit*>> randuri = {{QStringLiteral("Serie facturi:"), txtSerieFacturi},
                                                       {QStringLiteral("Serie facturi proforma:"), txtSerieProforme},
                                                       {QStringLiteral("Serie avize:"), txtSerieAvize},
                                                       {QStringLiteral("Serie chitante:"), txtSerieChitante}};
    for (int i = 0; i < randuri.size(); ++i) {
        // they only show the series, which change through the series window or the proposal
        randuri[i].second->setReadOnly(true);
        // Disabling also takes the boxes out of the Tab order, which read-only alone would not do.
        randuri[i].second->setEnabled(false);
        g->addWidget(new QLabel(randuri[i].first, fr), i, 0);
        g->addWidget(randuri[i].second, i, 1);
    }
    cmdSerii = controale::buton(fr, QStringLiteral("Adauga/modifica &serii"), "cmdSerii", true);
    // Row 4, right under the four series, across both columns.
    g->addWidget(cmdSerii, int(randuri.size()), 0, 1, 2);
    connect(cmdSerii, &QPushButton::clicked, this, &frmFurnizor::cmdSerii_Click);
    return fr;
}

QGroupBox* frmFurnizor::construiestePersonalizare() {
    auto* fr = new QGroupBox(QStringLiteral("Personalizare factura"), this);
    fr->setObjectName(QStringLiteral("fraPersonalizare"));
    auto* g = new QGridLayout(fr);
    // The widget parameters are references to pointers, because the lambda creates the widgets and
    // stores them in the members passed in. Each block uses three rows, r to r + 2, which is why
    // the second one starts at 3.
    auto bloc = [&](int r, const QString& eticheta, QLineEdit*& stare, QPushButton*& alege, QPushButton*& vede,
                    QPushButton*& sterge, const char* numeStare, const char* sufix, const QString& textGol,
                    modFurnizori::Imagine tip) {
        g->addWidget(new QLabel(eticheta, fr), r, 0, 1, 3);
        stare = controale::caseta(fr, numeStare);
        stare->setEnabled(false);
        stare->setText(textGol);
        g->addWidget(stare, r + 1, 0, 1, 3);
        // The object name is joined from a stem and the suffix, for example cmdAlegeImagine and
        // Antet. The temporary QByteArray lives until the end of the statement, so the pointer
        // stays valid during the call.
        alege = controale::buton(fr, QStringLiteral("Alege imagine..."),
                                 (QByteArray("cmdAlegeImagine") + sufix).constData());
        vede = controale::buton(fr, QStringLiteral("Vizualizare"),
                                (QByteArray("cmdVizualizareImagine") + sufix).constData());
        sterge = controale::buton(fr, QStringLiteral("Stergere"), (QByteArray("cmdStergeImagine") + sufix).constData());
        // A new form has no picture to show or delete. incarcaFurnizor enables both buttons when
        // one is stored, and choosing a file enables the delete button.
        vede->setEnabled(false);
        sterge->setEnabled(false);
        g->addWidget(alege, r + 2, 0);
        g->addWidget(vede, r + 2, 1);
        g->addWidget(sterge, r + 2, 2);
        // The kind is captured by value: these handlers run long after bloc has returned, when
        // references to its parameters would no longer be valid.
        connect(alege, &QPushButton::clicked, this, [this, tip] { cmdAlegeImagine_Click(tip); });
        connect(vede, &QPushButton::clicked, this, [this, tip] { cmdVizualizareImagine_Click(tip); });
        connect(sterge, &QPushButton::clicked, this, [this, tip] { cmdStergeImagine_Click(tip); });
    };
    bloc(0, QStringLiteral("Imagine antet facturi:"), txtImagineAntet, cmdAlegeImagineAntet, cmdVizualizareImagineAntet,
         cmdStergeImagineAntet, "txtImagineAntet", "Antet", QStringLiteral("Nu exista imagine antet"),
         modFurnizori::Imagine::Antet);
    bloc(3, QStringLiteral("Imagine fundal facturi:"), txtImagineFundal, cmdAlegeImagineFundal,
         cmdVizualizareImagineFundal, cmdStergeImagineFundal, "txtImagineFundal", "Fundal",
         QStringLiteral("Nu exista imagine fundal"), modFurnizori::Imagine::Fundal);
    return fr;
}

void frmFurnizor::seteazaSemn(bool gasit) {
    controale::arataMarcaj(chkPic, gasit ? controale::Marcaj::Gasit : controale::Marcaj::Negasit);
}

// ---- Loading a firm ----

bool frmFurnizor::incarcaFurnizor(int id) {
    try {
        // Returns false when the lock is not obtained or when reading fails. By then the id, the
        // mode and the caption already describe this firm, so after false the form is no longer
        // one for adding.
        idFurnizorEditat = id;
        m_mod = Mod::Modificare;
        cmdOk->setText(textSalvare);
        // The lock is taken before the data is read, so that what fills the boxes is not a state
        // from before another user's change.
        if (!m_blocare->ia(id)) return false;

        const std::optional<modFurnizori::DateFurnizor> d = modFurnizori::citesteFurnizor(id);
        // A firm deleted in the meantime takes the same path as a failed read: the handler below
        // reports it and the method returns false.
        if (!d) throw Eroare(0, QStringLiteral("Furnizorul selectat nu mai exista in baza de date!"));
        const QList<QPair<QLineEdit*, QString>> texte = {{txtDenumire, d->denumire},
                                                         {txtCif, d->cif},
                                                         {txtNrRegCom, d->nrregcom},
                                                         {txtSediu, d->sediu},
                                                         {txtPunctLucru, d->punctlucru},
                                                         {txtBanca, d->banca},
                                                         {txtCont, d->cont},
                                                         {txtTelefon, d->telefon},
                                                         {txtFax, d->fax},
                                                         {txtEmail, d->email},
                                                         {txtPaginaWeb, d->paginaweb},
                                                         {txtIntocmitNume, d->intocmitnume},
                                                         {txtIntocmitCNP, d->intocmitcnp},
                                                         {txtSerieFacturi, d->seriefacturi},
                                                         {txtSerieProforme, d->serieproforme},
                                                         {txtSerieAvize, d->serieavize},
                                                         {txtSerieChitante, d->seriechitante}};
        // setText does not emit editingFinished, so loading neither changes the case of stored
        // codes nor proposes new series from the name.
        for (const auto& t : texte) t.first->setText(t.second);
        txtAlteDate->setPlainText(d->altedate);
        txtAdresaCorespondenta->setPlainText(d->adresacorespondenta);
        // A firm without a capital keeps the box as it was, rather than showing a zero that nobody
        // entered. Otherwise the number is written with the session's precision, the same way the
        // box is rewritten when it is left.
        if (d->areCapital) txtCapitalSocial->setText(modFurnizori::textNumar(d->capitalsocial, sesiune().precizie()));
        (d->platitorTva ? optPlatitor : optNeplatitor)->setChecked(true);
        // Set from the stored value on its own, since changing the radio buttons by code does not
        // touch it.
        chkTVALaIncasare->setChecked(d->tvaLaIncasare);

        // the stored pictures stay in memory: the preview decodes them from there
        imagineAntet = modFurnizori::citesteImagine(id, modFurnizori::Imagine::Antet);
        imagineFundal = modFurnizori::citesteImagine(id, modFurnizori::Imagine::Fundal);
        const bool areAntet = !imagineAntet.isEmpty(), areFundal = !imagineFundal.isEmpty();
        cmdVizualizareImagineAntet->setEnabled(areAntet);
        cmdStergeImagineAntet->setEnabled(areAntet);
        txtImagineAntet->setText(areAntet ? QStringLiteral("Exista imagine. Pt afisare accesati Vizualizare")
                                          : QStringLiteral("Nu exista imagine antet"));
        cmdVizualizareImagineFundal->setEnabled(areFundal);
        cmdStergeImagineFundal->setEnabled(areFundal);
        txtImagineFundal->setText(areFundal ? QStringLiteral("Exista imagine. Pt afisare accesati Vizualizare")
                                            : QStringLiteral("Nu exista imagine fundal"));
        return true;
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare incarcare date furnizor: "), e,
                                     QStringLiteral("incarcaFurnizor"),
                                     QStringLiteral("idFurnizor: ") + QString::number(id));
        return false;
    }
}

// accept and reject both end here, so the lock is released after a save as well as after a cancel.
// It is released before the dialog closes, while the helper still exists.
void frmFurnizor::done(int r) {
    m_blocare->elibereaza();
    QDialog::done(r);
}

void frmFurnizor::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Taking the snapshot again then would count edits already made as the starting
    // state, and reject would no longer ask about them.
    if (!e->spontaneous()) m_valoriLaDeschidere = controale::valoriControale(this);
}

void frmFurnizor::reject() {
    // Compares the boxes with the snapshot and stays open if the operator does not want to give up
    // the changes. A successful save goes through accept, so it does not meet this question.
    if (!controale::poateRenunta(this, m_valoriLaDeschidere)) return;
    QDialog::reject();
}

// ---- Series ----

void frmFurnizor::completeazaSerii() {
    // Does nothing without a name, since the series are proposed from it. Otherwise the trimmed
    // name and the four current series go to propuneSerii, which works on s in place, and the
    // result is written back to the boxes.
    if (txtDenumire->text().isEmpty()) return;
    txtDenumire->setText(txtDenumire->text().trimmed());
    // Filled by position: invoices, proformas, delivery notes, receipts. The order has to match
    // the fields of SeriiCurente, because the compiler cannot notice two swapped strings.
    modFurnizori::SeriiCurente s{txtSerieFacturi->text(), txtSerieProforme->text(), txtSerieAvize->text(),
                                 txtSerieChitante->text()};
    modFurnizori::propuneSerii(txtDenumire->text(), s);
    txtSerieFacturi->setText(s.facturi);
    txtSerieProforme->setText(s.proforme);
    txtSerieAvize->setText(s.avize);
    txtSerieChitante->setText(s.chitante);
}

void frmFurnizor::reincarcaSerii() {
    // The same order of types is used here and in the serii array below, since one index walks
    // through both.
    const QList<QPair<QLineEdit*, int>> casete = {{txtSerieFacturi, CodTipSerie::Facturi},
                                                  {txtSerieProforme, CodTipSerie::Proforme},
                                                  {txtSerieAvize, CodTipSerie::Avize},
                                                  {txtSerieChitante, CodTipSerie::Chitante}};
    // Series stored for the firm come first. Here a missing value leaves its box alone, while a
    // stored empty text does clear it; the double star reads the optional behind the pointer.
    if (const auto stocate = modFurnizori::citesteSerii(idFurnizorEditat)) {
        const std::optional<QString>* serii[] = {&stocate->facturi, &stocate->proforme, &stocate->avize,
                                                 &stocate->chitante};
        for (int i = 0; i < casete.size(); ++i)
            if (*serii[i]) casete[i].first->setText(**serii[i]);
    } else {
        // With nothing stored, the current series come from m_seriiNesalvate. An empty one leaves
        // the box as it is, so a proposed series stays visible.
        for (const auto& c : casete) {
            const QString s = m_seriiNesalvate.serieCurenta(c.second);
            if (!s.isEmpty()) c.first->setText(s);
        }
    }
}

modSerii::Firma frmFurnizor::firmaSerii() {
    // A firm being added has no id under which series could be kept, so they are addressed through
    // m_seriiNesalvate, which cmdOk_Click later passes to the save.
    if (modAdaugare()) return modSerii::Firma(m_seriiNesalvate);
    return modSerii::Firma(idFurnizorEditat);
}

void frmFurnizor::cmdSerii_Click() {
    const modSerii::Firma firma = firmaSerii();
    try {
        // The series shown in the boxes are handed over first, so that the window opened below can
        // work with them, including those that were just proposed. If one call throws, the ones
        // after it are skipped.
        modSerii::adaugaSerie(firma, txtSerieFacturi->text(), CodTipSerie::Facturi);
        modSerii::adaugaSerie(firma, txtSerieProforme->text(), CodTipSerie::Proforme);
        modSerii::adaugaSerie(firma, txtSerieAvize->text(), CodTipSerie::Avize);
        modSerii::adaugaSerie(firma, txtSerieChitante->text(), CodTipSerie::Chitante);
    } catch (const EroareBd& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare serii documente: "), e,
                                     QStringLiteral("frmFurnizor.cmdSerii"),
                                     QStringLiteral("idFurnizor: ") + QString::number(idFurnizorEditat));
        // After a database error the series window is not opened, unlike after the plain Eroare
        // handled next.
        return;
    } catch (const Eroare& e) {
        // a full list of a firm not yet saved: the series window can still show what there is
        modErrorHandling::scrieEroare(QString::number(e.numar), e.descriere, QStringLiteral("frmFurnizor.cmdSerii"),
                                      QStringLiteral("idFurnizor: ") + QString::number(idFurnizorEditat));
        mesaje::arata(e.descriere, mesaje::Butoane::Ok, mesaje::Icon::Atentie);
    }
    {
        // The inner block destroys the series window before the series are read back.
        frmSeriiDocumente serii(firma, this);
        serii.exec();
    }
    // the series the series window stored are no change of this form
    const bool neschimbat = controale::valoriControale(this) == m_valoriLaDeschidere;
    // The comparison above has to come before reincarcaSerii, which changes the boxes itself. If
    // the form was untouched, the snapshot is renewed and closing asks nothing. If the operator
    // had typed a new phone number, for instance, the old snapshot stays and reject still asks.
    try {
        reincarcaSerii();
        if (neschimbat) m_valoriLaDeschidere = controale::valoriControale(this);
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(QStringLiteral("Eroare serii documente: "), e,
                                     QStringLiteral("frmFurnizor.reincarcaSerii"),
                                     QStringLiteral("idFurnizor: ") + QString::number(idFurnizorEditat));
    }
    // Reached after a failed reading of the series too, because the window may have changed them
    // by then.
    socluri::editor().documentReasezat();
}

// ---- Online lookup ----

void frmFurnizor::cmdNet_Click() {
    QString cod = txtCif->text().trimmed();
    const DateClient c = modClienti::preiaDateFirma(cod, 1);
    // A lookup counts as found when it brings a name that is not the server's error text. The mark
    // beside the code shows the result in both cases.
    const bool gasit = !c.denumire.isEmpty() && c.denumire != eroareServer;
    seteazaSemn(gasit);
    // a failed or refused lookup leaves what the operator typed; the server's error text is no name
    if (!gasit) return;
    completeazaSerii();
    txtDenumire->setText(c.denumire);
    // Apart from the name, a field is replaced only when the answer has a value for it, so an
    // empty telephone does not wipe the one typed in.
    if (!c.cif.isEmpty()) txtCif->setText(c.cif);
    if (!c.nrregcom.isEmpty()) txtNrRegCom->setText(c.nrregcom);
    if (!c.telefon.isEmpty()) txtTelefon->setText(c.telefon);
    if (!c.sediu.isEmpty()) {
        txtSediu->setText(c.sediu);
        // The registered office is also taken as the correspondence address, replacing what was
        // there.
        txtAdresaCorespondenta->setPlainText(c.sediu);
    }
    // The prefix of the returned code decides the VAT status: RO12345678 selects the payer,
    // 12345678 the non-payer. For the non-payer the check box is cleared here, since setChecked
    // does not emit clicked.
    if (c.cif.startsWith(QLatin1String("RO"))) {
        optPlatitor->setChecked(true);
    } else {
        optNeplatitor->setChecked(true);
        chkTVALaIncasare->setChecked(false);
    }
    // Setting the name by code does not emit editingFinished, so the series for the name just
    // received have to be proposed explicitly.
    completeazaSerii();
}

// ---- Pictures ----

void frmFurnizor::cmdAlegeImagine_Click(modFurnizori::Imagine tip) {
    const bool antet = tip == modFurnizori::Imagine::Antet;
    mesaje::arata(antet ? QStringLiteral("Folositi o imagine de rezolutie maximum 1000/100 pixeli (150 DPI) pentru o "
                                         "afisare corecta in factura. Apasati OK pentru a alege o imagine")
                        : QStringLiteral("Folositi o imagine de rezolutie maximum 1000/890 pixeli (150 DPI) pentru o "
                                         "afisare corecta in factura. Apasati OK pentru a alege o imagine"),
                  mesaje::Butoane::Ok, mesaje::Icon::Informatie);
    mesaje::CerereFisier c;
    c.tip = mesaje::CerereFisier::Deschide;
    c.titlu = antet ? QStringLiteral("Alegeti o imagine pentru antetul facturii...")
                    : QStringLiteral("Alegeti o imagine pentru fundalul facturii...");
    c.filtru = QStringLiteral("Imagini (*.jpg)");
    const QString cale = mesaje::alegeFisier(c);
    // A cancelled dialog gives an empty path; then the pending picture state stays as it was.
    if (cale.isEmpty() || !QFileInfo::exists(cale)) return;
    (antet ? lblImagineAntet : lblImagineFundal)->setText(cale);
    (antet ? txtImagineAntet : txtImagineFundal)
        ->setText(QStringLiteral("Salvati furnizorul pentru a memora imaginea"));
    (antet ? cmdStergeImagineAntet : cmdStergeImagineFundal)->setEnabled(true);
}

void frmFurnizor::cmdStergeImagine_Click(modFurnizori::Imagine tip) {
    const bool antet = tip == modFurnizori::Imagine::Antet;
    (antet ? lblImagineAntet : lblImagineFundal)->setText(modFurnizori::imagineStearsa);
    (antet ? txtImagineAntet : txtImagineFundal)
        ->setText(QStringLiteral("Imaginea se sterge la salvarea furnizorului!"));
}

void frmFurnizor::cmdVizualizareImagine_Click(modFurnizori::Imagine tip) {
    const bool antet = tip == modFurnizori::Imagine::Antet;
    // Shows the picture read when the firm was loaded. A file chosen since then is only a path in
    // the hidden label and does not appear here.
    frmImagine f(antet ? imagineAntet : imagineFundal, this);
    f.exec();
}

// ---- Capital ----

bool frmFurnizor::txtCapitalSocial_LostFocus() {
    // Serves both the focus change and the save. A readable number is rewritten in the standard
    // format and gives true; otherwise the operator is told and gets false, which stops
    // cmdOk_Click.
    const auto v = modFurnizori::citesteNumar(txtCapitalSocial->text());
    if (!v) {
        mesaje::arata(QStringLiteral("Capitalul social trebuie sa fie un numar (ex. 1.234,56)"), mesaje::Butoane::Ok,
                      mesaje::Icon::Informatie);
        // The focus is still moving to another widget when this runs, so bringing it back waits
        // for the event loop. The box is the timer's context, so the call is dropped if the box is
        // destroyed first.
        QTimer::singleShot(0, txtCapitalSocial, [t = txtCapitalSocial] {
            t->setFocus();
            t->selectAll();
        });
        return false;
    }
    txtCapitalSocial->setText(modFurnizori::textNumar(*v, sesiune().precizie()));
    return true;
}

// ---- Saving ----

modFurnizori::DateFurnizor frmFurnizor::dateFormular() const {
    modFurnizori::DateFurnizor d;
    d.denumire = txtDenumire->text();
    d.cif = txtCif->text();
    d.nrregcom = txtNrRegCom->text();
    d.sediu = txtSediu->text();
    d.punctlucru = txtPunctLucru->text();
    d.banca = txtBanca->text();
    d.cont = txtCont->text();
    d.telefon = txtTelefon->text();
    d.fax = txtFax->text();
    d.email = txtEmail->text();
    d.paginaweb = txtPaginaWeb->text();
    d.altedate = txtAlteDate->toPlainText();
    d.intocmitnume = txtIntocmitNume->text();
    d.intocmitcnp = txtIntocmitCNP->text();
    d.seriefacturi = txtSerieFacturi->text();
    d.serieproforme = txtSerieProforme->text();
    d.serieavize = txtSerieAvize->text();
    d.seriechitante = txtSerieChitante->text();
    d.adresacorespondenta = txtAdresaCorespondenta->toPlainText();
    // cmdOk_Click has already refused a capital that cannot be read, so the zero is only a
    // fallback for a call without that check.
    d.capitalsocial = modFurnizori::citesteNumar(txtCapitalSocial->text()).value_or(0);
    d.platitorTva = optPlatitor->isChecked();
    d.tvaLaIncasare = chkTVALaIncasare->isChecked();
    return d;
}

void frmFurnizor::cmdOk_Click() {
    // Returns true when the box is missing a value, so the caller can leave at once. Spaces alone
    // count as missing. The checks run one by one, so the operator sees one message at a time with
    // the focus on the box concerned.
    auto lipsa = [](QLineEdit* t, const QString& mesaj) {
        if (!t->text().trimmed().isEmpty()) return false;
        mesaje::arata(mesaj, mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        t->setFocus();
        return true;
    };
    if (lipsa(txtDenumire, QStringLiteral("Numele furnizorului este obligatoriu"))) return;
    if (lipsa(txtCif, QStringLiteral("Codul de identificare fiscala este obligatoriu"))) return;
    if (lipsa(txtNrRegCom, QStringLiteral("Nr de inregistrare la Registrul Comertului este obligatoriu"))) return;
    if (lipsa(txtSediu, QStringLiteral("Adresa sediului este obligatorie"))) return;
    if (!txtCapitalSocial_LostFocus()) return;
    // The account is optional and a doubtful IBAN only brings a question: Yes returns to the box,
    // No saves the account as typed.
    if (!txtCont->text().isEmpty() && !modGeneral::esteIBANValid(txtCont->text())) {
        if (mesaje::arata(QStringLiteral("Atentie! Posibil cont IBAN incorect! Doriti sa-l corectati?"),
                          mesaje::Butoane::YesNo, mesaje::Icon::Intrebare) == mesaje::Yes) {
            txtCont->setFocus();
            return;
        }
    }
    // Kept from before the save, which replaces idFurnizorEditat; the same answer is needed for
    // the error texts and for the main window afterwards.
    const bool adaugare = modAdaugare();
    try {
        const modFurnizori::DateFurnizor d = dateFormular();
        if (adaugare) {
            if (modFurnizori::getIdFurnizor(d.denumire, d.cif) > 0) {
                mesaje::arata(
                    QStringLiteral("Exista deja un furnizor cu aceeasi denumire sau cod fiscal. Verificati datele "
                                   "introduse."),
                    mesaje::Butoane::Ok, mesaje::Icon::Critic);
                txtDenumire->setFocus();
                return;
            }
        } else if (modFurnizori::getIdFurnizor(d.denumire, d.cif, idFurnizorEditat) > 0) {
            mesaje::arata(QStringLiteral("Exista deja un furnizor cu denumirea '") + d.denumire +
                              QStringLiteral("'. Verificati denumirea introdusa"),
                          mesaje::Butoane::Ok, mesaje::Icon::Critic);
            txtDenumire->setFocus();
            return;
        }
        // An addition passes no id and gets the new one back. The id is assigned only when the
        // call returns, so after an exception the form keeps its id and the operator can try
        // again.
        idFurnizorEditat = modFurnizori::salveazaFurnizor(
            adaugare ? std::nullopt : std::optional<int>(idFurnizorEditat), d, lblImagineAntet->text(),
            lblImagineFundal->text(), m_blocare, m_seriiNesalvate);
    } catch (const BlocarePierduta& e) {
        // Handlers are tried in order, so the lost lock has to be caught before the general
        // handler to get its own message. The dialog stays open with the data typed in.
        arataBlocarePierduta(e, QStringLiteral("Furnizorul"), idFurnizorEditat);
        return;
    } catch (const std::exception& e) {
        modErrorHandling::raporteaza(
            adaugare ? QStringLiteral("Eroare adaugare furnizor: ") : QStringLiteral("Eroare modificare furnizor: "), e,
            adaugare ? QStringLiteral("adauga furnizor") : QStringLiteral("modifica furnizor"),
            QStringLiteral("furnizor: ") + txtDenumire->text());
        return;
    }
    // Comes after the save because it needs the final id, and before accept because it may still
    // ask a question over this dialog.
    actualizeazaMain(adaugare);
    accept();
}

void frmFurnizor::actualizeazaMain(bool adaugare) {
    if (!socluri::arePrincipala()) return;
    InterfataMain* m = &socluri::principala();
    // The firm is already saved at this point, so a failure here is reported under its own heading
    // and not as a failed save. A return inside the lambda leaves just the lambda, and the caller
    // goes on to close the dialog.
    modErrorHandling::incearca(
        QStringLiteral("frmFurnizor"),
        [&] {
            if (!adaugare) {
                // Only a change to the session's working firm matters to the main window; editing
                // another firm ends here without any call.
                if (sesiune().areFirma() && sesiune().idFirma() == idFurnizorEditat) {
                    m->golesteCotaTVAProdus();
                    m->furnizorDeLucruSalvat(idFurnizorEditat);
                }
                return;
            }
            // Both functions have to be set by whoever opens the dialog. Without either one, the
            // new firm is saved and the question about making it the working firm is not asked.
            if (!poateSchimbaFurnizorul || !faFurnizorDeLucru) return;
            if (mesaje::arata(QStringLiteral("Doriti ca furnizorul adaugat sa devina furnizorul de lucru (activ)?"),
                              mesaje::Butoane::YesNo, mesaje::Icon::Intrebare) != mesaje::Yes)
                return;
            // the same guards as choosing a working firm: a document on the editor is not lost unasked
            if (!poateSchimbaFurnizorul()) return;
            // The dialog is hidden and pending events are processed first, so that it is off the
            // screen while the working firm changes.
            hide();
            QApplication::processEvents();
            faFurnizorDeLucru(idFurnizorEditat);
        },
        QStringLiteral("Eroare selectare furnizor: "), mesaje::Icon::Implicit,
        QStringLiteral("id furnizor: ") + QString::number(idFurnizorEditat));
}

bool frmFurnizor::eventFilter(QObject* o, QEvent* e) {
    if (o == txtCapitalSocial && e->type() == QEvent::FocusOut) {
        const auto* f = static_cast<QFocusEvent*>(e);
        // a message box taking the focus is no leaving; the save checks the box itself and cancelling
        // does not need it
        const QWidget* spre = QApplication::focusWidget();
        // Qt has already moved the focus when FocusOut is delivered, so spre is the widget
        // receiving it. Without the test for cmdAnuleaza, a bad number would bring up a message
        // when the operator only wants to cancel; without the one for cmdOk, it would be reported
        // twice.
        if (f->reason() != Qt::PopupFocusReason && f->reason() != Qt::ActiveWindowFocusReason && spre != cmdOk &&
            spre != cmdAnuleaza)
            txtCapitalSocial_LostFocus();
    } else if (o == optNeplatitor && e->type() == QEvent::FocusOut && optNeplatitor->isChecked()) {
        chkTVALaIncasare->setChecked(false);
    } else if (o == txtAlteDate && e->type() == QEvent::FocusIn) {
        txtAlteDate->selectAll();
    }
    // The events are only observed: passing them on lets the boxes still do their own focus
    // handling.
    return QDialog::eventFilter(o, e);
}

/*
 * Builds the client import window, keeps its choices in the controls and passes them to
 * modImportClienti as one request. The constructor creates one list per import field, fills the
 * lists with their items and defaults, and only then applies the stored choices over them. From
 * there optiuni() is the one reader of the path, the column choices and the row limits, both for
 * storing them and for starting an import. The array m_liste, indexed by field number, ties the
 * lists to the module's field definitions, so the field loops depend on that numbering.
 */
#include "partners/frmImportClienti.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include "core/globale.h"
#include "core/sesiune.h"
#include "core/sistem.h"
#include "ui/fereastralista.h"
#include "ui/tastatura.h"

using modImportClienti::Camp;

frmExcelImportClienti::frmExcelImportClienti(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExcelImportClienti"));
    setWindowTitle(QStringLiteral("Import clienti din fisier Excel / CSV"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    auto* cadru = new QVBoxLayout(this);
    cadru->setContentsMargins(0, 0, 0, 0);
    m_cScroll = new QScrollArea(this);
    m_cScroll->setObjectName(QStringLiteral("m_cScroll"));
    // Created without a parent; the groups are built on it first, and it is handed to the scroll
    // area at the end of the constructor, once its size is known.
    pctBackground = new QWidget;
    pctBackground->setObjectName(QStringLiteral("pctBackground"));
    cadru->addWidget(m_cScroll);

    // File kind
    fraTipFisier = new QGroupBox(QStringLiteral("Tip fisier"), pctBackground);
    optExcel = new QRadioButton(QStringLiteral("Excel"), fraTipFisier);
    optExcel->setObjectName(QStringLiteral("optExcel"));
    optCSV = new QRadioButton(QStringLiteral("CSV"), fraTipFisier);
    optCSV->setObjectName(QStringLiteral("optCSV"));
    lblSeparatorColoane = new QLabel(QStringLiteral("Separator coloane:"), fraTipFisier);
    txtSeparatorColoane = new QLineEdit(QStringLiteral(","), fraTipFisier);
    txtSeparatorColoane->setObjectName(QStringLiteral("txtSeparatorColoane"));
    txtSeparatorColoane->setAlignment(Qt::AlignCenter);
    txtSeparatorColoane->setFixedWidth(40);
    auto* lTip = new QHBoxLayout(fraTipFisier);
    lTip->addWidget(optExcel);
    lTip->addWidget(optCSV);
    lTip->addSpacing(12);
    lTip->addWidget(lblSeparatorColoane);
    lTip->addWidget(txtSeparatorColoane);
    lTip->addStretch();

    // Path
    fraCale = new QGroupBox(QStringLiteral("Calea si numele fisierului"), pctBackground);
    txtCale = new QLineEdit(fraCale);
    txtCale->setObjectName(QStringLiteral("txtCale"));
    txtCale->setMinimumWidth(360);
    cmdBrowse = new QPushButton(QStringLiteral("..."), fraCale);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setFixedWidth(32);
    auto* lCale = new QHBoxLayout(fraCale);
    lCale->addWidget(txtCale);
    lCale->addWidget(cmdBrowse);

    // Column lists, in two columns in their on-screen order
    fraColoane = new QGroupBox(QStringLiteral("Ordinea coloanelor"), pctBackground);
    auto* lColoane = new QGridLayout(fraColoane);
    const QList<Camp>& ordine = modImportClienti::ordineEcran();
    // Rounded up so that the left block takes the odd field. With 17 fields this is 9: positions 0
    // to 8 go left and 9 to 16 go right. Position 12 lands in row 12 % 9 = 3 with base (12 / 9) *
    // 4 = 4, so its label, list and hint use grid columns 4, 5 and 6.
    const int peColoana = int((ordine.size() + 1) / 2);
    for (int i = 0; i < ordine.size(); ++i) {
        const modImportClienti::DefinitieCamp& d = modImportClienti::definitie(ordine[i]);
        auto* combo = new QComboBox(fraColoane);
        combo->setObjectName(d.lista);
        combo->setEditable(false);
        combo->setMinimumWidth(170);
        // Stored by field number, not by screen position, so the on-screen order can change
        // without disturbing the loops that cast an index to Camp.
        m_liste[modImportClienti::index(d.camp)] = combo;
        const int rand = i % peColoana;
        const int baza = (i / peColoana) * 4;
        auto* eticheta = new QLabel(d.eticheta, fraColoane);
        eticheta->setBuddy(combo);
        lColoane->addWidget(eticheta, rand, baza);
        lColoane->addWidget(combo, rand, baza + 1);
        if (!d.indiciu.isEmpty()) lColoane->addWidget(new QLabel(d.indiciu, fraColoane), rand, baza + 2);
    }
    // Column 3 holds no widget; it is the gap between the left block (columns 0 to 2) and the
    // right one (4 to 6).
    lColoane->setColumnMinimumWidth(3, 16);
    // The named members are second pointers to the lists already in m_liste. They must be set
    // after the loop above, since the array holds null pointers until then.
    cmbDenumire = lista(Camp::Denumire);
    cmbCIF = lista(Camp::CIF);
    cmbNrRegCom = lista(Camp::NrRegCom);
    cmbTara = lista(Camp::Tara);
    cmbSediu = lista(Camp::Sediu);
    cmbPunctLucru = lista(Camp::PunctLucru);
    cmbJudet = lista(Camp::Judet);
    cmbBanca = lista(Camp::Banca);
    cmbCont = lista(Camp::Cont);
    cmbPersContact = lista(Camp::PersContact);
    cmbTelefon = lista(Camp::Telefon);
    cmbFax = lista(Camp::Fax);
    cmbAlteDate = lista(Camp::AlteDate);
    cmbAdresaCorespondenta = lista(Camp::AdresaCorespondenta);
    cmbEmail = lista(Camp::eMail);
    cmbTipPersoana = lista(Camp::TipPersoana);
    cmbPlatitorTVA = lista(Camp::PlatitorTVA);

    // General options
    fraOptiuni = new QGroupBox(QStringLiteral("Optiuni generale"), pctBackground);
    chkSterge = new QCheckBox(QStringLiteral("Sterge clientii existenti"), fraOptiuni);
    chkSterge->setObjectName(QStringLiteral("chkSterge"));
    // The box can be ticked only when the session permits deletion; otherwise it stays unticked
    // and the request carries sterge = false.
    chkSterge->setEnabled(sesiune().permiteStergere());
    lblRandInceput = new QLabel(QStringLiteral("Randul la care incep datele:"), fraOptiuni);
    txtRandInceput = new QLineEdit(QStringLiteral("1"), fraOptiuni);
    txtRandInceput->setObjectName(QStringLiteral("txtRandInceput"));
    txtRandInceput->setAlignment(Qt::AlignRight);
    txtRandInceput->setMaxLength(10);
    txtRandInceput->setFixedWidth(70);
    lblRandSfarsit = new QLabel(QStringLiteral("Randul la care se termina datele:"), fraOptiuni);
    txtRandSfarsit = new QLineEdit(QStringLiteral("1"), fraOptiuni);
    txtRandSfarsit->setObjectName(QStringLiteral("txtRandSfarsit"));
    txtRandSfarsit->setAlignment(Qt::AlignRight);
    txtRandSfarsit->setFixedWidth(70);
    auto* lOptiuni = new QGridLayout(fraOptiuni);
    lOptiuni->addWidget(chkSterge, 0, 0, 1, 2);
    lOptiuni->addWidget(lblRandInceput, 1, 0);
    lOptiuni->addWidget(txtRandInceput, 1, 1);
    lOptiuni->addWidget(lblRandSfarsit, 2, 0);
    lOptiuni->addWidget(txtRandSfarsit, 2, 1);
    lOptiuni->setColumnStretch(2, 1);

    cmdStart = new QPushButton(QStringLiteral("&Importa"), pctBackground);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    QFont f = cmdStart->font();
    f.setBold(true);
    cmdStart->setFont(f);
    cmdStart->setMinimumWidth(110);
    // Push buttons in a QDialog are auto-default, so Enter in a text box could press one of them;
    // switching this off keeps Enter from starting an import.
    for (QPushButton* b : {cmdBrowse, cmdStart}) b->setAutoDefault(false);

    auto* l = new QGridLayout(pctBackground);
    l->addWidget(fraTipFisier, 0, 0);
    l->addWidget(fraCale, 0, 1);
    l->addWidget(fraColoane, 1, 0, 1, 2);
    l->addWidget(fraOptiuni, 2, 0, 1, 2);
    auto* lStart = new QHBoxLayout;
    lStart->addStretch();
    lStart->addWidget(cmdStart);
    l->addLayout(lStart, 3, 0, 1, 2);

    // One connection covers both buttons: they exclude each other within the same group box, so
    // choosing CSV also toggles optExcel.
    connect(optExcel, &QRadioButton::toggled, this, [this] { seteazaTipFisier(); });
    connect(cmdBrowse, &QPushButton::clicked, this, &frmExcelImportClienti::cmdBrowse_Click);
    connect(cmdStart, &QPushButton::clicked, this, &frmExcelImportClienti::cmdStart_Click);

    optExcel->setChecked(true);
    seteazaTipFisier();
    // The lists must have their items before the stored choices are applied, because those are
    // found by searching the items.
    initCmbColoane();
    incarcaOptiuni();
    modGeneral::aplicaObiceiuriTastatura(this);

    // The content keeps its design size and scrolls when the window has to be smaller (a small screen).
    pctBackground->setFixedSize(pctBackground->sizeHint());
    modGeneral::creeazaDerulareForma(m_cScroll, pctBackground);
    resize(pctBackground->size());
}

// The separator matters for CSV only. Its text is kept while disabled, so switching to Excel and
// back does not lose it.
void frmExcelImportClienti::seteazaTipFisier() {
    const bool csv = !optExcel->isChecked();
    lblSeparatorColoane->setEnabled(csv);
    txtSeparatorColoane->setEnabled(csv);
}

void frmExcelImportClienti::initCmbColoane() {
    const modImportClienti::Alegeri implicite = modImportClienti::alegeriImplicite();
    for (int i = 0; i < modImportClienti::numarCampuri; ++i) {
        QComboBox* c = m_liste[i];
        // Clearing first lets the method run again without doubling the items.
        c->clear();
        c->addItems(modImportClienti::elemente(Camp(i)));
        // The match is exact and case sensitive; a default missing from the items gives -1, which
        // leaves the list with nothing chosen and an empty current text.
        c->setCurrentIndex(c->findText(implicite[i], Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

void frmExcelImportClienti::incarcaOptiuni() {
    // The options start from what the controls show now, so a value the loading leaves untouched
    // is written back unchanged.
    modImportClienti::Optiuni o = optiuni();
    modImportClienti::incarcaOptiuni(o);
    txtCale->setText(o.cale);
    // A stored choice that is no longer among the items gives -1 and clears the selection,
    // replacing the default set by initCmbColoane.
    for (int i = 0; i < modImportClienti::numarCampuri; ++i)
        m_liste[i]->setCurrentIndex(m_liste[i]->findText(o.alegeri[i], Qt::MatchExactly | Qt::MatchCaseSensitive));
    txtRandInceput->setText(o.randInceput);
    txtRandSfarsit->setText(o.randSfarsit);
}

// Collects the path, the column choices and the row limits as raw text, without checking them. The
// file kind, the separator and the delete tick are not included; cmdStart_Click reads those from
// their controls.
modImportClienti::Optiuni frmExcelImportClienti::optiuni() const {
    modImportClienti::Optiuni o;
    o.cale = txtCale->text();
    for (int i = 0; i < modImportClienti::numarCampuri; ++i) o.alegeri[i] = m_liste[i]->currentText();
    o.randInceput = txtRandInceput->text();
    o.randSfarsit = txtRandSfarsit->text();
    return o;
}

bool frmExcelImportClienti::salveazaOptiuni() { return modImportClienti::salveazaOptiuni(optiuni()); }

QString frmExcelImportClienti::getColoana(const QString& cheie) const {
    // Searches the definitions for the key, then has the module turn the chosen text of that
    // field's list into the returned value. The key must match exactly, including case.
    for (int i = 0; i < modImportClienti::numarCampuri; ++i)
        if (modImportClienti::definitie(Camp(i)).cheie == cheie)
            return modImportClienti::getColoana(m_liste[i]->currentText());
    return {};
}

void frmExcelImportClienti::cmdBrowse_Click() {
    const bool excel = optExcel->isChecked();
    QString filtru =
        excel ? modGeneral::adaugaFiltru({}, QStringLiteral("Excel Files (*.XLS)"), QStringLiteral("*.xls;*.xlsx"))
              : modGeneral::adaugaFiltru({}, QStringLiteral("CSV Files (*.CSV)"), QStringLiteral("*.csv"));
    filtru = modGeneral::adaugaFiltru(filtru, QStringLiteral("all Files (*.*)"), QStringLiteral("*.*"));
    const QString ales = modGeneral::alegeFisier(
        {}, filtru, 1, {}, {},
        excel ? QStringLiteral("Alegeti un fisier Excel...") : QStringLiteral("Alegeti un fisier CSV..."));
    // An empty result means no file was chosen, so the path already typed stays.
    if (!ales.isEmpty()) txtCale->setText(ales);
}

void frmExcelImportClienti::cmdStart_Click() {
    modImportClienti::CerereImport c;
    c.idFurnizor = sesiune().idFirma();
    c.csv = optCSV->isChecked();
    c.separator = txtSeparatorColoane->text();
    const modImportClienti::Optiuni o = optiuni();
    c.cale = o.cale;
    c.alegeri = o.alegeri;
    c.randInceput = o.randInceput;
    c.randSfarsit = o.randSfarsit;
    c.sterge = chkSterge->isChecked();
    // Storing the choices is passed in as a callback, so the import itself decides at which point
    // to call it and receives its success or failure.
    m_rezultat = modImportClienti::importa(c, [this] { return salveazaOptiuni(); });
    // A missing file is the one outcome handled here, by moving the focus to the path for
    // correction; the full result stays available through ultimulRezultat().
    if (m_rezultat.rezultat == modImportClienti::Rezultat::FisierInexistent) txtCale->setFocus();
}

void frmExcelImportClienti::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The same m_gataRedimensionare member is passed here and in showEvent, so both events work
    // with one shared state.
    modGeneral::potrivesteFormaEcran(this, m_gataRedimensionare);
}

void frmExcelImportClienti::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    modGeneral::potrivesteFormaEcran(this, m_gataRedimensionare);
}

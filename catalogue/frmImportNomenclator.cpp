/*
 * Gathers the choices for importing products from an Excel or CSV file, passes them on as one
 * request and reacts to the outcome. The lists are filled with their defaults first, then the
 * stored options are laid over them. For the unit and the VAT rate, a column list left on its
 * first entry, or on none, enables the field with one fixed value. The result of a run decides
 * whether the options are stored again, which field gets the focus and whether the importat signal
 * goes out.
 */
#include "catalogue/frmImportNomenclator.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>
#include "core/bazadate.h"
#include "core/cautari.h"
#include "core/folderprogram.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "ui/listecombo.h"
#include "ui/tastatura.h"

using modImportProduse::Camp;

// Builds the window, connects the signals and only then fills the lists, so that filling them
// already runs the rules that enable or disable the fixed unit and rate.
frmExcelImportNomenclator::frmExcelImportNomenclator(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExcelImportNomenclator"));
    setWindowTitle(QStringLiteral("Import nomenclator din fisier Excel/CSV"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    auto* l = new QVBoxLayout(this);

    auto* fraTip = new QGroupBox(QStringLiteral("Tip fisier"), this);
    auto* gt = new QGridLayout(fraTip);
    optExcel = new QRadioButton(QStringLiteral("Excel"), fraTip);
    optExcel->setObjectName(QStringLiteral("optExcel"));
    optCSV = new QRadioButton(QStringLiteral("CSV"), fraTip);
    optCSV->setObjectName(QStringLiteral("optCSV"));
    // Checked before the toggled signal is connected, which is why the end of the constructor
    // calls seteazaTipFisier itself.
    optExcel->setChecked(true);
    txtCale = new QLineEdit(fraTip);
    txtCale->setObjectName(QStringLiteral("txtCale"));
    cmdBrowse = new QPushButton(QStringLiteral("..."), fraTip);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    lblSeparator = new QLabel(QStringLiteral("Separator coloane:"), fraTip);
    txtSeparatorColoane = new QLineEdit(QStringLiteral(","), fraTip);
    txtSeparatorColoane->setObjectName(QStringLiteral("txtSeparatorColoane"));
    txtSeparatorColoane->setMaxLength(1);
    gt->addWidget(optExcel, 0, 0);
    gt->addWidget(optCSV, 0, 1);
    gt->addWidget(lblSeparator, 0, 2);
    gt->addWidget(txtSeparatorColoane, 0, 3);
    gt->addWidget(new QLabel(QStringLiteral("Calea si numele fisierului:"), fraTip), 1, 0, 1, 4);
    gt->addWidget(txtCale, 2, 0, 1, 3);
    gt->addWidget(cmdBrowse, 2, 3);
    l->addWidget(fraTip);

    auto* fraCol = new QGroupBox(QStringLiteral("Ordinea coloanelor"), this);
    auto* gc = new QGridLayout(fraCol);
    // Inside the constructor this local helper hides the member function lista(Camp); it creates a
    // list and gives it its object name.
    auto lista = [](QWidget* p, const char* nume) {
        auto* c = new QComboBox(p);
        c->setObjectName(QLatin1String(nume));
        return c;
    };
    cmbDenumire = lista(fraCol, "cmbDenumire");
    cmbCotaTVAColoana = lista(fraCol, "cmbCotaTVAColoana");
    cmbUM = lista(fraCol, "cmbUM");
    cmbPret = lista(fraCol, "cmbPret");
    cmbCod = lista(fraCol, "cmbCod");
    cmbTip = lista(fraCol, "cmbTip");
    int r = 0;
    // The rows of the layout follow the order of this list, so moving an entry moves its label and
    // its box together.
    for (auto [text, c] : std::initializer_list<std::pair<const char*, QComboBox*>>{{"Denumire:", cmbDenumire},
                                                                                    {"Cota TVA:", cmbCotaTVAColoana},
                                                                                    {"U.M.", cmbUM},
                                                                                    {"Pret vanzare:", cmbPret},
                                                                                    {"Cod produs:", cmbCod},
                                                                                    {"Tip:", cmbTip}}) {
        gc->addWidget(new QLabel(QLatin1String(text), fraCol), r, 0);
        gc->addWidget(c, r, 1);
        if (c == cmbPret) gc->addWidget(new QLabel(QStringLiteral("fara TVA"), fraCol), r, 2);
        ++r;
    }
    l->addWidget(fraCol);

    auto* fraOpt = new QGroupBox(QStringLiteral("Optiuni generale"), this);
    auto* go = new QGridLayout(fraOpt);
    cmbMoneda = lista(fraOpt, "cmbMoneda");
    cmbCotaTVA = lista(fraOpt, "cmbCotaTVA");
    lblCotaTVA = new QLabel(QStringLiteral("Cota TVA:"), fraOpt);
    lblUM = new QLabel(QStringLiteral("U.M."), fraOpt);
    txtUM = new QLineEdit(QStringLiteral("buc"), fraOpt);
    txtUM->setObjectName(QStringLiteral("txtUM"));
    txtUM->setMaxLength(10);
    chkSterge = new QCheckBox(QStringLiteral("Sterge produsele existente in nomenclator"), fraOpt);
    chkSterge->setObjectName(QStringLiteral("chkSterge"));
    txtRand = new QLineEdit(QStringLiteral("1"), fraOpt);
    txtRand->setObjectName(QStringLiteral("txtRand"));
    txtRand->setMaxLength(10);
    // Both row number fields are tidied in eventFilter when they lose the focus.
    txtRand->installEventFilter(this);
    txtSfarsitDate = new QLineEdit(QStringLiteral("1"), fraOpt);
    txtSfarsitDate->setObjectName(QStringLiteral("txtSfarsitDate"));
    txtSfarsitDate->installEventFilter(this);
    cmdStart = new QPushButton(QStringLiteral("&Importa"), fraOpt);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    QFont f = cmdStart->font();
    f.setBold(true);
    cmdStart->setFont(f);
    go->addWidget(new QLabel(QStringLiteral("Moneda:"), fraOpt), 0, 0);
    go->addWidget(cmbMoneda, 0, 1);
    go->addWidget(lblCotaTVA, 1, 0);
    go->addWidget(cmbCotaTVA, 1, 1);
    go->addWidget(lblUM, 2, 0);
    go->addWidget(txtUM, 2, 1);
    go->addWidget(chkSterge, 3, 0, 1, 2);
    go->addWidget(new QLabel(QStringLiteral("Randul la care incep datele:"), fraOpt), 4, 0);
    go->addWidget(txtRand, 4, 1);
    go->addWidget(new QLabel(QStringLiteral("Randul la care se termina datele:"), fraOpt), 5, 0);
    go->addWidget(txtSfarsitDate, 5, 1);
    go->addWidget(cmdStart, 6, 1);
    l->addWidget(fraOpt);
    // An auto-default button in a QDialog can be pressed by Enter from another field, which could
    // start an import by accident. findChildren sees just the buttons that exist already, so this
    // has to follow their creation.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

    connect(optExcel, &QRadioButton::toggled, this, [this] { seteazaTipFisier(); });
    connect(cmbUM, &QComboBox::currentIndexChanged, this, [this] { regulaUM(); });
    connect(cmbCotaTVAColoana, &QComboBox::currentIndexChanged, this, [this] { regulaCotaTVA(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });

    // The defaults must be in place before incarcaOptiuni runs, because it skips a stored column
    // choice that its list does not contain and leaves the default standing.
    initCmbColoane();
    incarcaComboMonezi(true);
    incarcaCoteTVA();
    incarcaOptiuni();
    seteazaTipFisier();
    modGeneral::aplicaObiceiuriTastatura(this);
}

// Maps a field to its column list, so the loops over Camp need no knowledge of the widgets. With
// no default label, a compiler can warn when a new Camp value is not handled; Tip leaves the
// switch to reach the common return.
QComboBox* frmExcelImportNomenclator::lista(Camp c) const {
    switch (c) {
        case Camp::Denumire:
            return cmbDenumire;
        case Camp::Pret:
            return cmbPret;
        case Camp::UM:
            return cmbUM;
        case Camp::CotaTVA:
            return cmbCotaTVAColoana;
        case Camp::Cod:
            return cmbCod;
        case Camp::Tip:
            break;
    }
    return cmbTip;
}

void frmExcelImportNomenclator::initCmbColoane() {
    // A default-constructed Alegeri supplies the initial column of each field. Where its text is
    // not in the list, findText gives -1 and the box is left with no choice.
    const modImportProduse::Alegeri implicite;
    for (Camp c : {Camp::Denumire, Camp::Pret, Camp::UM, Camp::CotaTVA, Camp::Cod, Camp::Tip}) {
        lista(c)->clear();
        lista(c)->addItems(modImportProduse::elemente(c));
        lista(c)->setCurrentIndex(lista(c)->findText(implicite[c]));
    }
}

void frmExcelImportNomenclator::incarcaComboMonezi(bool primaAleasa) {
    cmbMoneda->clear();
    modErrorHandling::incearca(
        QStringLiteral("incarcaComboMonezi"),
        [this] {
            // The id travels as item data, and cmdStart_Click reads it back through currentData().
            for (const modGeneral::Moneda& m : modGeneral::monezi()) cmbMoneda->addItem(m.nume, m.id);
        },
        QStringLiteral("Eroare incarcare monede: "));
    // The choice is made from whatever was loaded, so an empty list ends at -1 even when its first
    // entry was asked for.
    cmbMoneda->setCurrentIndex(primaAleasa && cmbMoneda->count() > 0 ? 0 : -1);
}

void frmExcelImportNomenclator::incarcaCoteTVA() {
    modErrorHandling::incearca(
        QStringLiteral("incarcaCoteTVA"), [this] { modGeneral::incarcaComboCoteTVA(cmbCotaTVA); },
        QStringLiteral("Eroare incarcare cote TVA: "));
    cmbCotaTVA->setCurrentIndex(cmbCotaTVA->count() > 0 ? 0 : -1);
}

// Starts from the state of the window, so an option that the load does not set keeps the value on
// screen.
void frmExcelImportNomenclator::incarcaOptiuni() {
    modImportProduse::Optiuni o = optiuni();
    modImportProduse::incarcaOptiuni(o);
    txtCale->setText(o.cale);
    for (Camp c : {Camp::Denumire, Camp::Pret, Camp::UM, Camp::CotaTVA, Camp::Cod, Camp::Tip}) {
        const int i = lista(c)->findText(o.alegeri[c]);
        // Choices are matched by their text and not by position. One that is no longer in the list
        // leaves the present selection alone.
        if (i >= 0) lista(c)->setCurrentIndex(i);
    }
    chkSterge->setChecked(o.sterge);
    txtRand->setText(o.randInceput);
    txtSfarsitDate->setText(o.randSfarsit);
}

// Collects the options that are kept between runs. The file type, separator, currency, fixed rate
// and fixed unit are not among them; they go only into the import request.
modImportProduse::Optiuni frmExcelImportNomenclator::optiuni() const {
    modImportProduse::Optiuni o;
    o.cale = txtCale->text();
    for (Camp c : {Camp::Denumire, Camp::Pret, Camp::UM, Camp::CotaTVA, Camp::Cod, Camp::Tip})
        o.alegeri[c] = lista(c)->currentText();
    o.sterge = chkSterge->isChecked();
    o.randInceput = txtRand->text();
    o.randSfarsit = txtSfarsitDate->text();
    return o;
}

// The result is returned because cmdStart_Click hands this method to the import as a callback.
bool frmExcelImportNomenclator::salveazaOptiuni() { return modImportProduse::salveazaOptiuni(optiuni()); }

// The separator has a meaning for CSV alone, so it is disabled for Excel; its text is kept for a
// switch back.
void frmExcelImportNomenclator::seteazaTipFisier() {
    const bool csv = optCSV->isChecked();
    txtSeparatorColoane->setEnabled(csv);
    lblSeparator->setEnabled(csv);
}

void frmExcelImportNomenclator::regulaUM() {
    // Index 0 stands for no column, and -1, an empty list, is treated alike: the unit then comes
    // from txtUM.
    const bool fix = cmbUM->currentIndex() <= 0;
    txtUM->setEnabled(fix);
    lblUM->setEnabled(fix);
}

// The same rule as regulaUM, applied to the VAT rate: the fixed rate can be chosen only while no
// column is selected for it.
void frmExcelImportNomenclator::regulaCotaTVA() {
    const bool fix = cmbCotaTVAColoana->currentIndex() <= 0;
    cmbCotaTVA->setEnabled(fix);
    lblCotaTVA->setEnabled(fix);
}

// Turns the text of a row field into a whole number without a sign when the field is left. The
// event still goes to the base class, so the field handles its loss of focus as usual.
bool frmExcelImportNomenclator::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut && (o == txtRand || o == txtSfarsitDate)) {
        auto* t = static_cast<QLineEdit*>(o);
        // floor runs before fabs, so a parsed 12.7 becomes 12 but -2.5 becomes 3. The 'f' format
        // with no decimals keeps large values out of exponent notation.
        t->setText(QString::number(std::fabs(std::floor(modGeneral::numarDinInceput(t->text()))), 'f', 0));
    }
    return QDialog::eventFilter(o, e);
}

void frmExcelImportNomenclator::cmdBrowse_Click() {
    mesaje::CerereFisier c;
    const bool csv = optCSV->isChecked();
    c.titlu = QStringLiteral("Alegeti un fisier ") + (csv ? QStringLiteral("CSV") : QStringLiteral("Excel")) +
              QStringLiteral("...");
    c.filtru = csv ? QStringLiteral("CSV Files (*.CSV *.csv);;all Files (*.*)")
                   : QStringLiteral("Excel Files (*.XLS *.xls *.xlsx);;all Files (*.*)");
    const QString ales = mesaje::alegeFisier(c);
    // An empty answer means that no file was chosen, and the path already entered stays.
    if (!ales.isEmpty()) txtCale->setText(ales);
}

// Passes the fields on as they stand: row numbers remain text, and the fixed unit and rate are
// sent even while their boxes are disabled.
void frmExcelImportNomenclator::cmdStart_Click() {
    modImportProduse::CerereImport c;
    c.csv = optCSV->isChecked();
    c.separator = txtSeparatorColoane->text();
    c.cale = txtCale->text();
    for (Camp x : {Camp::Denumire, Camp::Pret, Camp::UM, Camp::CotaTVA, Camp::Cod, Camp::Tip})
        c.alegeri[x] = lista(x)->currentText();
    // With no currency chosen currentData() is an invalid QVariant, which toInt() turns into 0.
    c.idMoneda = cmbMoneda->currentData().toInt();
    c.cotaFixa = cmbCotaTVA->currentText();
    c.umFixa = txtUM->text();
    c.sterge = chkSterge->isChecked();
    c.randInceput = txtRand->text();
    c.randSfarsit = txtSfarsitDate->text();
    // The import receives the saving of options as a callback and decides itself when to run it.
    // The result is stored before the reactions below, so a slot connected to importat can already
    // read it through ultimulRezultat().
    m_rezultat = modImportProduse::importa(c, [this] { return salveazaOptiuni(); });
    // A run that failed on the file or on a row keeps its choices for the next attempt.
    if (m_rezultat.rezultat == modImportProduse::Rezultat::EroareImport ||
        m_rezultat.rezultat == modImportProduse::Rezultat::RandRefuzat)
        salveazaOptiuni();
    if (m_rezultat.rezultat == modImportProduse::Rezultat::FisierInexistent) txtCale->setFocus();
    if (m_rezultat.rezultat == modImportProduse::Rezultat::MonedaStearsa)
        // the box as the table is now, none chosen until the operator chooses one
        incarcaComboMonezi(false);
    // Comes after the reload above, so the focus lands on a list that is already up to date.
    if (m_rezultat.rezultat == modImportProduse::Rezultat::MonedaLipsa ||
        m_rezultat.rezultat == modImportProduse::Rezultat::MonedaStearsa)
        cmbMoneda->setFocus();
    if (m_rezultat.rezultat == modImportProduse::Rezultat::Importat) emit importat();
}

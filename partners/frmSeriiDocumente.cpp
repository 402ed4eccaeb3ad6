/*
 * Manages the document series of one firm, separately for each document type: add, rename, delete
 * and choose the current one. The document type list decides which series are shown, and the
 * actions translate its text to a number through getTipDocument before calling modSerii. Adding
 * and renaming share one hidden text box: the button sets m_mod, arataEditare opens the box, and
 * cmdOK_Click carries out whichever mode is set. The snapshot in m_formular, taken when editing
 * starts, is what closing the window or pressing Escape is checked against. After a successful
 * change the list is read again from the store, except when choosing the current series, which
 * closes the window.
 */
#include "partners/frmSeriiDocumente.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include "core/eroare.h"
#include "core/iesire.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/scrierelimitata.h"
#include "core/sistem.h"
#include "partners/modSerii.h"
#include "ui/controale.h"
#include "ui/tastatura.h"

frmSeriiDocumente::frmSeriiDocumente(modSerii::Firma firma, QWidget* parent) : QDialog(parent), m_firma(firma) {
    setObjectName(QStringLiteral("frmSeriiDocumente"));
    setWindowTitle(QStringLiteral("Definire serii documente"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    auto* l = new QVBoxLayout(this);
    fraSerii = new QGroupBox(QStringLiteral("Serii documente"), this);
    fraSerii->setObjectName(QStringLiteral("fraSerii"));
    l->addWidget(fraSerii);
    auto* g = new QGridLayout(fraSerii);

    lblTipDocument = new QLabel(QStringLiteral("Tip document:"), fraSerii);
    cmbTipDocument = new QComboBox(fraSerii);
    cmbTipDocument->setObjectName(QStringLiteral("cmbTipDocument"));
    lblSerii = new QLabel(QStringLiteral("Serii:"), fraSerii);
    lstSerii = new QListWidget(fraSerii);
    lstSerii->setObjectName(QStringLiteral("lstSerii"));
    lstSerii->setMinimumSize(160, 160);

    auto buton = [this](const QString& text, const char* nume) {
        auto* b = new QPushButton(text, fraSerii);
        b->setObjectName(QString::fromLatin1(nume));
        // Without this, Enter in the text box could press an auto-default button of the dialog.
        b->setAutoDefault(false);
        return b;
    };
    cmdAdauga = buton(QStringLiteral("&Adauga"), "cmdAdauga");
    cmdModifica = buton(QStringLiteral("&Modifica"), "cmdModifica");
    cmdSterge = buton(QStringLiteral("&Sterge"), "cmdSterge");
    cmdImplicita = buton(QStringLiteral("Selecteaza &curenta"), "cmdImplicita");
    txtSerieNoua = new QLineEdit(fraSerii);
    txtSerieNoua->setObjectName(QStringLiteral("txtSerieNoua"));
    txtSerieNoua->setMaxLength(20);  // serii.serie
    cmdOK = buton(QStringLiteral("O&K"), "cmdOK");
    cmdOK->setMaximumWidth(40);

    g->addWidget(lblTipDocument, 0, 0);
    g->addWidget(cmbTipDocument, 0, 1, 1, 2);
    g->addWidget(lblSerii, 1, 0, Qt::AlignTop);
    g->addWidget(lstSerii, 1, 1, 5, 1);
    g->addWidget(cmdAdauga, 1, 2);
    g->addWidget(cmdModifica, 2, 2);
    g->addWidget(cmdSterge, 3, 2);
    g->addWidget(cmdImplicita, 4, 2);
    auto* editare = new QHBoxLayout;
    editare->addWidget(txtSerieNoua);
    editare->addWidget(cmdOK);
    g->addLayout(editare, 6, 1, 1, 2);
    txtSerieNoua->hide();
    cmdOK->hide();

    // Filling the type list changes its index too; the m_incarcat test ignores those signals, so
    // the series are read once, at the end of Form_Load.
    connect(cmbTipDocument, &QComboBox::currentIndexChanged, this, [this] {
        if (m_incarcat) incarcaSerii();
    });
    connect(cmdAdauga, &QPushButton::clicked, this, &frmSeriiDocumente::cmdAdauga_Click);
    connect(cmdModifica, &QPushButton::clicked, this, &frmSeriiDocumente::cmdModifica_Click);
    connect(cmdSterge, &QPushButton::clicked, this, &frmSeriiDocumente::cmdSterge_Click);
    connect(cmdImplicita, &QPushButton::clicked, this, &frmSeriiDocumente::cmdImplicita_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmSeriiDocumente::cmdOK_Click);
    // what reaches the store is upper case
    connect(txtSerieNoua, &QLineEdit::editingFinished, this,
            [this] { txtSerieNoua->setText(txtSerieNoua->text().toUpper()); });
    // Both controls are watched because either can have the focus during editing, and an unhandled
    // Escape would reach QDialog and close the whole window.
    txtSerieNoua->installEventFilter(this);
    cmdOK->installEventFilter(this);
    modGeneral::aplicaObiceiuriTastatura(this);
    setFixedSize(sizeHint().expandedTo(QSize(380, 290)));
}

void frmSeriiDocumente::showEvent(QShowEvent* e) {
    // Loads on the first show only. Later shows keep the chosen type and the list, since
    // m_incarcat stays true.
    if (!m_incarcat) Form_Load();
    QDialog::showEvent(e);
}

// The flag stays false while the types are filled and becomes true before incarcaSerii is called
// directly. Editing is closed first so that the window starts with no mode and no snapshot.
void frmSeriiDocumente::Form_Load() {
    m_incarcat = false;
    arataEditare(false);
    incarcaTipuriDocument();
    m_incarcat = true;
    incarcaSerii();
}

void frmSeriiDocumente::incarcaTipuriDocument() {
    cmbTipDocument->clear();
    // getTipDocument compares these exact texts, so a label changed here must be changed there
    // too, or its type falls back to 1.
    cmbTipDocument->addItems(
        {QStringLiteral("Facturi"), QStringLiteral("Proforme"), QStringLiteral("Avize"), QStringLiteral("Chitante")});
    cmbTipDocument->setCurrentIndex(0);
}

// An empty argument means the type chosen in the window. "Facturi" has no test of its own: it
// reaches the final return and gives 1, as does any unknown text, while "Chitante" gives 0, so 0
// is a valid type and not a sign of failure.
int frmSeriiDocumente::getTipDocument(const QString& text) const {
    const QString t = text.isEmpty() ? cmbTipDocument->currentText() : text;
    if (t == QLatin1String("Proforme")) return 3;
    if (t == QLatin1String("Avize")) return 5;
    if (t == QLatin1String("Chitante")) return 0;
    return 1;
}

QString frmSeriiDocumente::serieSelectata() const {
    const QListWidgetItem* i = lstSerii->currentItem();
    // A list item can be current without being selected, so both are required; the empty string
    // tells callers that there is no selection.
    return i && i->isSelected() ? i->text() : QString();
}

void frmSeriiDocumente::raporteaza(const std::exception& e, const QString& procedura) {
    modErrorHandling::raporteaza(QStringLiteral("Eroare serii documente: "), e, procedura,
                                 QStringLiteral("id furnizor: ") + QString::number(m_firma.id()));
}

void frmSeriiDocumente::incarcaSerii() {
    try {
        lstSerii->clear();
        const int tip = getTipDocument();
        const QString curenta = modSerii::getSerieImplicita(m_firma, tip);
        const QStringList serii = modSerii::listaSerii(m_firma, tip);
        lstSerii->addItems(serii);
        // The comparison is exact. When the stored current series is not in the list, this loop
        // selects nothing.
        for (int i = 0; i < lstSerii->count(); ++i)
            if (lstSerii->item(i)->text() == curenta) lstSerii->setCurrentRow(i);
        // A type with a single series has that series as its current one, so loading can also
        // write. With only "ABC" listed and another value stored as current, "ABC" is selected and
        // stored; when they already agree, nothing is written.
        if (lstSerii->count() == 1) {
            lstSerii->setCurrentRow(0);
            if (curenta != serii.first()) modSerii::seteazaSerieImplicita(m_firma, serii.first(), tip);
        }
    } catch (const std::exception& e) {
        raporteaza(e, QStringLiteral("frmSeriiDocumente.incarcaSerii"));
    }
}

void frmSeriiDocumente::arataEditare(bool arata) {
    txtSerieNoua->setVisible(arata);
    cmdOK->setVisible(arata);
    // While the box is open, the type and the other actions are locked, so cmdOK_Click works on
    // the type and mode with which editing began.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdAdauga, cmdSterge, cmdImplicita, cmdModifica, cmbTipDocument})
        w->setEnabled(!arata);
    if (arata) {
        txtSerieNoua->setFocus();
    } else {
        txtSerieNoua->clear();
        // Leaving editing also resets the mode, so code that still needs m_mod must read it before
        // calling arataEditare(false).
        m_mod = Mod::Niciunul;
        m_formular.clear();  // nothing being typed: nothing to lose
    }
}

void frmSeriiDocumente::reject() {
    // The snapshot is compared with the controls before closing; if the user prefers to keep what
    // was typed, the window stays open.
    if (!controale::poateRenunta(fraSerii, m_formular)) return;
    QDialog::reject();
}

void frmSeriiDocumente::cmdAdauga_Click() {
    m_mod = Mod::Adaugare;
    arataEditare(true);
    txtSerieNoua->clear();
    // Taken after the box is emptied, so that an untouched box counts as unchanged.
    m_formular = controale::valoriControale(fraSerii);
}

void frmSeriiDocumente::cmdModifica_Click() {
    const QString s = serieSelectata();
    if (s.isEmpty()) {
        mesaje::arata(QStringLiteral("Nu ati selectat o serie!"), mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return;
    }
    m_mod = Mod::Redenumire;
    arataEditare(true);
    txtSerieNoua->setText(s);
    txtSerieNoua->selectAll();
    // Taken after the old name is filled in, so that only an edit of that name counts as a change.
    m_formular = controale::valoriControale(fraSerii);
}

void frmSeriiDocumente::cmdSterge_Click() {
    const QString s = serieSelectata();
    if (s.isEmpty()) {
        mesaje::arata(QStringLiteral("Nu ati selectat o serie!"), mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return;
    }
    try {
        const int tip = getTipDocument();
        // The current series is refused before the store is asked to delete. As incarcaSerii makes
        // a lone series the current one, the last series of a type is normally refused here as
        // well.
        if (s == modSerii::getSerieImplicita(m_firma, tip)) {
            mesaje::arata(QStringLiteral("Seria curenta nu se poate sterge!"), mesaje::Butoane::Ok,
                          mesaje::Icon::Critic);
            return;
        }
        // A false result means documents still use the series; the list is left as it was.
        // Failures of the store arrive as exceptions instead.
        if (!modSerii::stergeSerie(m_firma, s, tip)) {
            mesaje::arata(QStringLiteral("Seria este folosita in documente, nu se poate sterge!"), mesaje::Butoane::Ok,
                          mesaje::Icon::Critic);
            return;
        }
        mesaje::arata(QStringLiteral("Stergere efectuata!"), mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        incarcaSerii();
    } catch (const std::exception& e) {
        raporteaza(e, QStringLiteral("frmSeriiDocumente.cmdSterge"));
    }
}

void frmSeriiDocumente::cmdImplicita_Click() {
    const QString s = serieSelectata();
    if (s.isEmpty()) {
        mesaje::arata(QStringLiteral("Nu ati selectat o serie!"), mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return;
    }
    try {
        modSerii::seteazaSerieImplicita(m_firma, s, getTipDocument());
        mesaje::arata(QStringLiteral("Serie curenta schimbata!"), mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        // Reached only when the store call did not throw; after an error the window stays open and
        // the selection is kept.
        accept();
    } catch (const std::exception& e) {
        raporteaza(e, QStringLiteral("frmSeriiDocumente.cmdImplicita"));
    }
}

void frmSeriiDocumente::cmdOK_Click() {
    // Repeated here so that the checks below do not depend on editingFinished having fired first:
    // "ab" is compared and stored as "AB".
    txtSerieNoua->setText(txtSerieNoua->text().toUpper());
    const QString text = txtSerieNoua->text();
    if (text.isEmpty()) {
        mesaje::arata(QStringLiteral("Seria este vida!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
        txtSerieNoua->setFocus();
        return;
    }
    const int tip = getTipDocument();
    const QString veche = serieSelectata();
    try {
        switch (m_mod) {
            case Mod::Adaugare:
                // A false result means the series exists; the box stays open with the typed text
                // so that it can be corrected.
                if (modSerii::adaugaSerie(m_firma, text, tip)) {
                    mesaje::arata(QStringLiteral("Serie adaugata!"), mesaje::Butoane::Ok, mesaje::Icon::Informatie);
                    arataEditare(false);
                    incarcaSerii();
                } else {
                    mesaje::arata(QStringLiteral("Seria '") + text + QStringLiteral("' exista deja!"),
                                  mesaje::Butoane::Ok, mesaje::Icon::Atentie);
                    txtSerieNoua->setFocus();
                }
                break;
            case Mod::Redenumire:
                // An unchanged name leaves editing without a question or a write. The text is
                // already upper case, so a series stored as "ab" and confirmed untouched becomes
                // "AB", differs from the old name and goes on to the next checks.
                if (text == veche) {
                    arataEditare(false);
                    incarcaSerii();
                } else if (modSerii::existaSerie(m_firma, tip, text)) {
                    // Tested before the question, so the user is not asked to confirm a rename
                    // that would be refused anyway.
                    mesaje::arata(QStringLiteral("Seria '") + text + QStringLiteral("' exista deja!"),
                                  mesaje::Butoane::Ok, mesaje::Icon::Atentie);
                    txtSerieNoua->setFocus();
                } else if (mesaje::intreabaImplicitNu(
                               QStringLiteral("Modificarea seriei va avea ca efect modificarea tuturor "
                                              "documentelor cu aceasta serie. \r\nDoriti sa continuati?"),
                               mesaje::Butoane::YesNo, mesaje::Icon::Intrebare) == mesaje::Yes) {
                    // Runs only after Yes. Any other answer changes nothing and leaves the box
                    // open with the typed name.
                    if (!modSerii::redenumesteSerie(m_firma, veche, text, tip)) {
                        // another workstation stored the same series in the meantime
                        mesaje::arata(QStringLiteral("Seria '") + text + QStringLiteral("' exista deja!"),
                                      mesaje::Butoane::Ok, mesaje::Icon::Atentie);
                        txtSerieNoua->setFocus();
                        // Leaves the switch, skipping the success message and keeping the box open
                        // for another name.
                        break;
                    }
                    mesaje::arata(QStringLiteral("Serie modificata!"), mesaje::Butoane::Ok, mesaje::Icon::Informatie);
                    arataEditare(false);
                    incarcaSerii();
                }
                break;
            case Mod::Niciunul:
                break;
        }
    } catch (const Eroare& e) {
        // Tested first because this case must leave editing, while the other database errors below
        // keep the box open with its text.
        if (bd::taiataLaAsteptare(e)) {
            // nothing was stored: the box leaves editing and the list shows the series as stored
            raporteaza(e, QStringLiteral("frmSeriiDocumente.cmdOK"));
            arataEditare(false);
            incarcaSerii();
            return;
        }
        // Database errors go through the error report; any other Eroare is shown as a plain
        // message with its own description.
        if (dynamic_cast<const EroareBd*>(&e)) {
            raporteaza(e, QStringLiteral("frmSeriiDocumente.cmdOK"));
        } else {
            // a refusal of the store (a full list of a firm not yet saved, a document of the series held open)
            mesaje::arata(e.descriere, mesaje::Butoane::Ok, mesaje::Icon::Atentie);
            // The mode is read before arataEditare(false) resets it. A refused addition skips this
            // block and keeps the typed text.
            if (m_mod == Mod::Redenumire) {
                // nothing was renamed: the list shows the series as stored, out of editing
                arataEditare(false);
                incarcaSerii();
                return;
            }
        }
        // Reached after a database error in either mode and after a refused addition, with the box
        // still open for another try.
        txtSerieNoua->setFocus();
    } catch (const std::exception& e) {
        raporteaza(e, QStringLiteral("frmSeriiDocumente.cmdOK"));
    }
}

bool frmSeriiDocumente::eventFilter(QObject* o, QEvent* e) {
    if ((o == txtSerieNoua || o == cmdOK) && e->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        // Escape gives up the editing, not the window. The key is consumed even when the user
        // chooses to keep typing; once the box is hidden, the next Escape goes to the dialog as
        // usual.
        if (controale::poateRenunta(fraSerii, m_formular)) arataEditare(false);
        return true;
    }
    return QDialog::eventFilter(o, e);
}

/*
 * Lets the user type a receipt that stands alone and registers it. The constructor builds the
 * form, proposes today's date and the next number, and fills the client and currency boxes before
 * their signals are connected. While the user types, the client's address and the amount in words
 * follow the boxes. cmdInregistreaza_Click packs the fields and the write key m_cheie into a
 * request, and the answer names either the field to correct or the stored receipt. A stored
 * receipt is previewed and the form is emptied for the next one, with a fresh snapshot for the
 * question asked on closing.
 */
#include "payments/frmEditareChitanta.h"
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <cmath>
#include "core/cautari.h"
#include "core/ceas.h"
#include "core/clepsidra.h"
#include "core/globale.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "documents/modFacturi.h"
#include "documents/modInregistrare.h"
#include "payments/modEditareChitanta.h"
#include "payments/socluriIncasari.h"
#include "ui/controale.h"
#include "ui/interfatamain.h"
#include "ui/modelcaseta.h"
#include "ui/socluri.h"
#include "ui/txtdata.h"

namespace {

template <typename T>
T* numit(T* w, const char* nume) {
    w->setObjectName(QString::fromLatin1(nume));
    return w;
}

// A length of 0 means no limit of its own: the box keeps Qt's default maximum.
QLineEdit* caseta(QWidget* p, const char* nume, int lungime = 0) {
    auto* t = numit(new QLineEdit(p), nume);
    if (lungime > 0) t->setMaxLength(lungime);
    return t;
}

}  // namespace

frmEditareChitanta::frmEditareChitanta(QWidget* parinte) : QDialog(parinte) {
    setObjectName(QStringLiteral("frmEditareChitanta"));
    setWindowTitle(QStringLiteral("Editare Chitanta"));
    // this window's own receipt, whose outcome a break hid, answered stored now: the form goes on to the next receipt
    // under the series' next number, never the stored one's number proposed again
    scriere::laLamurire(this, [this] {
        // The notice may concern some other write; the form is emptied only if this window's key
        // says its own receipt was stored.
        if (!m_cheie.lamuritaScrisa()) return;
        m_cheie.scrisa();
        golesteFormularul();
    });
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    auto* l = new QVBoxLayout(this);
    auto* fraGenerale = new QGroupBox(QStringLiteral("Date generale chitanta"), this);
    auto* g1 = new QGridLayout(fraGenerale);
    txtSerie = caseta(fraGenerale, "txtSerie");
    txtSerie->setEnabled(false);
    txtNumar = caseta(fraGenerale, "txtNumar");
    txtNumar->setAlignment(Qt::AlignRight);
    txtData = numit(new CasetaData(fraGenerale), "txtData");
    g1->addWidget(new QLabel(QStringLiteral("Serie:"), fraGenerale), 0, 0);
    g1->addWidget(txtSerie, 0, 1);
    g1->addWidget(new QLabel(QStringLiteral("Numar:"), fraGenerale), 0, 2);
    g1->addWidget(txtNumar, 0, 3);
    g1->addWidget(new QLabel(QStringLiteral("Data:"), fraGenerale), 0, 4);
    g1->addWidget(txtData, 0, 5);
    l->addWidget(fraGenerale);

    auto* fra = new QGroupBox(this);
    auto* g = new QGridLayout(fra);
    cmbClient = numit(new QComboBox(fra), "cmbClient");
    cmbClient->setEditable(true);
    cmbClient->setInsertPolicy(QComboBox::NoInsert);
    cmdAdaugaClient = numit(new QPushButton(QStringLiteral("&Adauga"), fra), "cmdAdaugaClient");
    cmdModificaClient = numit(new QPushButton(QStringLiteral("&Modifica"), fra), "cmdModificaClient");
    txtDela = caseta(fra, "txtDela", 70);
    // Never shown to the user: clientSchimbat writes the client's name here, and registration
    // reads it from here as the payer.
    txtDela->setVisible(false);
    txtDela->setEnabled(false);
    txtAdresa = caseta(fra, "txtAdresa", 150);
    txtSuma = caseta(fra, "txtSuma");
    txtSuma->setAlignment(Qt::AlignRight);
    cmbMoneda = numit(new QComboBox(fra), "cmbMoneda");
    txtSumaInLitere = caseta(fra, "txtSumaInLitere");
    txtSumaInLitere->setReadOnly(true);
    txtReprezentand = caseta(fra, "txtReprezentand", 200);
    // The last widget of each grid row advances r, so the order of these calls decides the layout.
    int r = 0;
    g->addWidget(new QLabel(QStringLiteral("Am primit de la:"), fra), r, 0);
    g->addWidget(cmbClient, r, 1);
    g->addWidget(cmdAdaugaClient, r, 2);
    g->addWidget(cmdModificaClient, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Adresa:"), fra), r, 0);
    g->addWidget(txtAdresa, r++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Suma:"), fra), r, 0);
    g->addWidget(txtSuma, r, 1);
    g->addWidget(new QLabel(QStringLiteral("Moneda:"), fra), r, 2);
    g->addWidget(cmbMoneda, r++, 3);
    g->addWidget(new QLabel(QStringLiteral("Adica:"), fra), r, 0);
    g->addWidget(txtSumaInLitere, r++, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Reprezentand:"), fra), r, 0);
    g->addWidget(txtReprezentand, r++, 1, 1, 3);
    l->addWidget(fra);
    cmdInregistreaza = numit(new QPushButton(QStringLiteral("&Inregistreaza chitanta"), this), "cmdInregistreaza");
    l->addWidget(cmdInregistreaza);

    // The number, date and clients are set up before the connections below, so this filling does
    // not run the handlers.
    golireDate();
    incarcaClienti();
    const int idFirma = sesiune().idFirma();
    modErrorHandling::incearca(
        QStringLiteral("Form_Load"),
        [&] {
            // The series and the currencies share one attempt: if the series cannot be read, the
            // currency box stays empty as well.
            txtSerie->setText(modFacturi::getSerieCurenta(QStringLiteral("chitante"), idFirma));
            incarcaMonezi(true);
        },
        QStringLiteral("Eroare incarcare serie chitante si monede: "));

    // activated also fires when the entry already current is picked again, which changes no text;
    // editTextChanged below covers typing and changes made by code.
    connect(cmbClient, &QComboBox::activated, this, [this] { clientSchimbat(); });
    connect(cmbClient, &QComboBox::editTextChanged, this, [this] { clientSchimbat(); });
    connect(cmbClient->lineEdit(), &QLineEdit::returnPressed, this,
            [this] { socluri::parteneri().cautaClientCombo(cmbClient, sesiune().idFirma(), false); });
    // textEdited fires only for the user's own edits, so the setText in txtSuma_LostFocus and the
    // clearing in golireDate do not come back here.
    connect(txtSuma, &QLineEdit::textEdited, this, [this] { txtSuma_KeyUp(); });
    connect(cmbMoneda, &QComboBox::currentIndexChanged, this, [this] { cmbMoneda_Click(); });
    connect(cmdAdaugaClient, &QPushButton::clicked, this, [this] { cmdAdaugaClient_Click(); });
    connect(cmdModificaClient, &QPushButton::clicked, this, [this] { cmdModificaClient_Click(); });
    connect(cmdInregistreaza, &QPushButton::clicked, this, [this] { cmdInregistreaza_Click(); });
    // These boxes tidy their contents when they lose the focus; eventFilter does the work.
    for (QWidget* w : {static_cast<QWidget*>(txtSuma), static_cast<QWidget*>(txtNumar), static_cast<QWidget*>(txtData),
                       static_cast<QWidget*>(txtAdresa), static_cast<QWidget*>(txtReprezentand)})
        w->installEventFilter(this);
}

// Takes the snapshot that reject compares with. Spontaneous show events come from the window
// system, for instance when a minimized window is restored; taking a new snapshot then would hide
// changes already typed.
void frmEditareChitanta::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) m_valoriLaDeschidere = controale::valoriControale(this);
}

// Esc and the close box both end here; a refusal from poateRenunta keeps the window open.
void frmEditareChitanta::reject() {
    if (!controale::poateRenunta(this, m_valoriLaDeschidere)) return;
    QDialog::reject();
}

bool frmEditareChitanta::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::FocusOut) {
        if (o == txtSuma) {
            txtSuma_LostFocus();
        } else if (o == txtNumar) {
            // The number is cut to a whole one: a parsed 12.7 becomes 12. The bounds of 1e15 keep
            // the conversion to qint64 defined, and a value outside them becomes 0.
            const double v = modGeneral::numarDinInceput(txtNumar->text());
            txtNumar->setText(v > -1e15 && v < 1e15 ? QString::number(qint64(std::trunc(v))) : QStringLiteral("0"));
        } else if (o == txtData) {
            modGeneral::valideazaData(txtData);
        } else if (o == txtAdresa || o == txtReprezentand) {
            auto* t = static_cast<QLineEdit*>(o);
            t->setText(t->text().trimmed());
        }
    }
    // The event is passed on in every case, so the box still does its own focus-out handling.
    return QDialog::eventFilter(o, e);
}

void frmEditareChitanta::incarcaClienti() {
    // Clearing and refilling would otherwise run clientSchimbat, with an address query, for
    // passing states of the box. The address and txtDela therefore stay as they were until
    // clientSchimbat is called.
    const QSignalBlocker b(cmbClient);
    cmbClient->clear();
    InterfataMain* m = socluri::arePrincipala() ? &socluri::principala() : nullptr;
    if (QComboBox* main = m ? m->comboClient() : nullptr) {
        // a searched box shows its entries a page at a time: the receipt's box takes every one of them
        if (const auto* toate = dynamic_cast<const ModelCaseta*>(main->model())) {
            // On a later call the box already has this kind of model and it is reused. A new one
            // is owned by the box, which is its parent.
            auto* model = dynamic_cast<ModelCaseta*>(cmbClient->model());
            if (!model) {
                model = new ModelCaseta(cmbClient);
                cmbClient->setModel(model);
            }
            model->seteaza(toate->intrari());
        } else {
            for (int i = 0; i < main->count(); ++i) cmbClient->addItem(main->itemText(i), main->itemData(i));
        }
    } else {
        // Without a main window, or when it offers no client box, the list comes straight from the
        // partners module.
        socluri::parteneri().cautaClientCombo(cmbClient, sesiune().idFirma(), true);
    }
    cmbClient->setCurrentIndex(-1);
    cmbClient->setEditText(QString());
}

// Chooses by the id stored with each entry. With 5 entries and no match, the entry at index 4 is
// chosen.
void frmEditareChitanta::selecteazaClient(int idClient) {
    if (cmbClient->count() == 0) return;
    const int i = cmbClient->findData(idClient);
    cmbClient->setCurrentIndex(i >= 0 ? i : cmbClient->count() - 1);
    // Called directly because choosing the entry that is already current raises no signal, while
    // the address may have changed.
    clientSchimbat();
}

// The id counts only while the text still equals the chosen entry.
int frmEditareChitanta::idClientAles() const {
    const int i = cmbClient->currentIndex();
    // Typing does not move the current index at once: after picking "Alfa" and typing "Alfa 2" the
    // index still points to "Alfa", and without this comparison the receipt would go to the wrong
    // client.
    if (i < 0 || cmbClient->itemText(i) != cmbClient->currentText()) return -1;
    const QVariant id = cmbClient->itemData(i);
    return id.isValid() ? id.toInt() : -1;
}

// Runs for every change of the client text. A name not in the list empties the address without a
// query, so a freely typed payer starts with a blank address.
void frmEditareChitanta::clientSchimbat() {
    const int id = idClientAles();
    modErrorHandling::incearca(
        QStringLiteral("cmbClient_Click"),
        [&] { txtAdresa->setText(id >= 0 ? modEditareChitanta::getAdresa(id) : QString()); },
        QStringLiteral("Eroare incarcare adresa clientului: "));
    // Outside the attempt above, so the payer's name follows the box even when the address cannot
    // be read.
    txtDela->setText(cmbClient->currentText().left(70));
}

// Resets the date, the number and the typed texts. The series, the currency and the client box
// keep their contents; golesteFormularul deals with the client box.
void frmEditareChitanta::golireDate() {
    // Read once, so the date shown and the year used for numbering agree even around midnight at
    // the turn of the year.
    const QDate azi = ceas::azi();
    txtData->seteazaData(azi);
    modErrorHandling::incearca(
        QStringLiteral("golireDate"),
        [&] {
            txtNumar->setText(
                QString::number(modInregistrare::getNumarChitantaUrmator(azi.year(), sesiune().idFirma())));
        },
        QStringLiteral("Eroare incarcare numar chitanta urmator: "));
    for (QLineEdit* t : {txtDela, txtAdresa, txtSuma, txtSumaInLitere, txtReprezentand}) t->clear();
}

void frmEditareChitanta::txtSuma_KeyUp() {
    // The comma is replaced in a copy, so the text under the user's cursor is not rewritten while
    // typing.
    QString text = txtSuma->text();
    modGeneral::inlocuiesteVirgula(text);
    const double v = modGeneral::numarDinInceput(text);
    if (v > 999999999999.0)
        mesaje::arata(QStringLiteral("Numar prea mare!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
    if (cmbMoneda->currentIndex() < 0) {
        txtSumaInLitere->clear();
        return;
    }
    // For a text that is not in the simple form the words already shown are kept.
    if (!modEditareChitanta::esteFormaSimpla(text)) return;
    modErrorHandling::incearca(
        QStringLiteral("txtSuma_KeyUp"),
        [&] { txtSumaInLitere->setText(modEditareChitanta::sumaInLitere(v, cmbMoneda->currentText())); },
        QStringLiteral("Eroare scriere suma in litere: "));
}

// Rewrites the amount with two decimals once the user leaves the box.
void frmEditareChitanta::txtSuma_LostFocus() {
    QString text = txtSuma->text();
    modGeneral::inlocuiesteVirgula(text);
    txtSuma->setText(modGeneral::formateazaNumar(modGeneral::numarDinInceput(text), 2));
}

// Signals are blocked while the list is rebuilt, so a caller that needs the amount in words to
// follow must call cmbMoneda_Click itself.
void frmEditareChitanta::incarcaMonezi(bool primaAleasa) {
    const QSignalBlocker b(cmbMoneda);
    cmbMoneda->clear();
    for (const modGeneral::Moneda& m : modGeneral::monezi()) cmbMoneda->addItem(m.nume, m.id);
    // With primaAleasa false, or with no currencies at all, the index is -1 and no currency counts
    // as chosen.
    cmbMoneda->setCurrentIndex(primaAleasa && cmbMoneda->count() > 0 ? 0 : -1);
}

void frmEditareChitanta::cmbMoneda_Click() {
    // no currency chosen: the amount's words name none (they would read as lei)
    if (cmbMoneda->currentIndex() < 0) {
        txtSumaInLitere->clear();
        return;
    }
    // With neither an amount nor words there is nothing to convert, and the words stay blank.
    if (txtSumaInLitere->text().isEmpty() && txtSuma->text().trimmed().isEmpty()) return;
    QString text = txtSuma->text();
    modGeneral::inlocuiesteVirgula(text);
    modErrorHandling::incearca(
        QStringLiteral("cmbMoneda_Click"),
        [&] {
            txtSumaInLitere->setText(
                modEditareChitanta::sumaInLitere(modGeneral::numarDinInceput(text), cmbMoneda->currentText()));
        },
        QStringLiteral("Eroare scriere suma in litere: "));
}

void frmEditareChitanta::cmdAdaugaClient_Click() {
    InterfataMain* m = socluri::arePrincipala() ? &socluri::principala() : nullptr;
    if (!m) return;
    int nou = -1;
    nou = m->adaugaClientPentruChitanta(this);
    // A result of 0 or less means there is no new client to show; the form keeps its current
    // choice.
    if (nou <= 0) return;
    incarcaClienti();
    // the main window's list may be narrowed by a search: the new client is put in here
    if (cmbClient->findData(nou) < 0) {
        modErrorHandling::incearca(
            QStringLiteral("cmdAdaugaClient_Click"),
            [&] { socluri::parteneri().cautaClientCombo(cmbClient, sesiune().idFirma(), true); },
            QStringLiteral("Eroare incarcare client adaugat: "));
    }
    selecteazaClient(nou);
}

void frmEditareChitanta::cmdModificaClient_Click() {
    // Taken before the reload, because incarcaClienti leaves no client selected.
    const int id = idClientAles();
    if (id < 0) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati un client existent in lista pentru a-l modifica!"),
                      mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return;
    }
    if (InterfataMain* m = socluri::arePrincipala() ? &socluri::principala() : nullptr)
        m->modificaClientPentruChitanta(id, this);
    // Reloaded so that a changed name is shown; selecteazaClient then fetches the address again.
    incarcaClienti();
    selecteazaClient(id);
}

void frmEditareChitanta::cmdInregistreaza_Click() {
    modEditareChitanta::Cerere c;
    c.idFurnizor = sesiune().idFirma();
    const double numar = modGeneral::numarDinInceput(txtNumar->text());
    // Anything not above 0, or from 1e15 up, is sent as 0: 12.9 gives 12, while -3 gives 0.
    c.numar = numar > 0 && numar < 1e15 ? qint64(std::trunc(numar)) : 0;
    c.data = txtData->data();
    c.dela = txtDela->text();
    c.adresa = txtAdresa->text();
    QString suma = txtSuma->text();
    modGeneral::inlocuiesteVirgula(suma);
    c.suma = modGeneral::numarDinInceput(suma);
    c.reprezentand = txtReprezentand->text();
    // A payer who is not in the list goes as -1, and only c.dela carries the name.
    c.idClient = idClientAles();
    c.moneda = cmbMoneda->currentText();
    // The key belongs to the window, not to this call, so a second press for the same receipt
    // presents the same key.
    c.cheie = &m_cheie;
    modEditareChitanta::Rezultat r;
    {
        const Clepsidra clepsidra;
        r = modEditareChitanta::inregistreaza(c);
    }
    using Camp = modEditareChitanta::Rezultat::Camp;
    // The answer names at most one field, and the focus goes to its box; Niciunul leaves the focus
    // where it is.
    switch (r.camp) {
        case Camp::Numar:
            txtNumar->setFocus();
            break;
        case Camp::Data:
            txtData->setFocus();
            break;
        case Camp::Client:
            cmbClient->setFocus();
            break;
        case Camp::Suma:
            txtSuma->setFocus();
            break;
        case Camp::Reprezentand:
            txtReprezentand->setFocus();
            break;
        case Camp::Moneda:
            // no currency chosen until the operator chooses one: never another the box happens to list first
            incarcaMonezi(false);
            // incarcaMonezi blocked the signal, so the words are cleared here by hand.
            cmbMoneda_Click();
            cmbMoneda->setFocus();
            break;
        case Camp::Niciunul:
            break;
    }
    if (r.stare == modEditareChitanta::Rezultat::Refuzat)
        // the firm's receipt series as it is now (renamed on another desk, say): the one the next try takes
        modErrorHandling::incearca(
            QStringLiteral("cmdInregistreaza"),
            [&] { txtSerie->setText(modFacturi::getSerieCurenta(QStringLiteral("chitante"), c.idFurnizor)); },
            QStringLiteral("Eroare incarcare serie chitante: "));
    if (r.stare != modEditareChitanta::Rezultat::Inregistrat) return;
    if (r.dupaPierdere) {
        // found stored after the connection broke: the preview and the next number wait for the next action's
        // connection
        mesaje::laSfarsitulActiunii([w = QPointer<frmEditareChitanta>(this), id = r.idChitanta, f = c.idFurnizor] {
            // The window may be gone when this runs: QPointer is then null and nothing happens.
            // The ids are copied because r and c end with the handler.
            if (w) w->dupaInregistrare(id, f);
        });
        return;
    }
    dupaInregistrare(r.idChitanta, c.idFurnizor);
}

// The receipt is already stored at this point, so the form is emptied even if the preview fails;
// left filled in, it would look like one still to be registered.
void frmEditareChitanta::dupaInregistrare(int idChitanta, int idFurnizor) {
    modErrorHandling::incearca(
        QStringLiteral("editare chitanta"), [&] { incasari::arataChitanta(1, idChitanta, idFurnizor); },
        QStringLiteral("Eroare inregistrare chitanta: "));
    golesteFormularul();
}

void frmEditareChitanta::golesteFormularul() {
    golireDate();
    // golireDate has already cleared the address and the payer's name, so clientSchimbat need not
    // run for this reset.
    const QSignalBlocker b(cmbClient);
    cmbClient->setCurrentIndex(-1);
    cmbClient->setEditText(QString());
    txtData->setFocus();
    m_valoriLaDeschidere = controale::valoriControale(this);  // registered: nothing left to lose
}

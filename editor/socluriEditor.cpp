/*
 * Carries calls from the rest of the program to the document editor, through the one pointer
 * m_zona that zonaEditor sets. Until then commands do nothing and questions return a fallback. At
 * start initializeaza writes the proposed values and pornireTerminata fills the lists and picks
 * the first document kind; later notices about firms, clients, rates, currencies or options become
 * reloads of the parts they touch. Two automatic commands raise the editor's automatic flag for
 * the length of their work.
 */
#include "editor/socluriEditor.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include "catalogue/modCursBNR.h"
#include "core/mesaje.h"
#include "ui/controale.h"
#include "ui/txtdata.h"

// Creates the editor under the given parent and remembers it; a second call would make the socket
// speak to the newer one.
QWidget* SocluEditor::zonaEditor(QWidget* parinte) {
    m_zona = new frmEditor(parinte);
    return m_zona;
}

// Expands to a bare if, so an else written after a use would attach to the macro's own test.
#define PE_ZONA(apel) \
    if (m_zona) m_zona->apel

// A date missing from the start data leaves its box as it is. Those given are both shown and
// remembered as proposed, and the two must be set together, or a proposal would look like a date
// typed by the operator.
void SocluEditor::initializeaza(const Pornire& p) {
    frmEditor* e = m_zona;
    if (!e) return;
    // the dates shown, a new document's: what the operator types over them is the document's own
    if (p.data) e->m_antet.txtData->seteazaData(*p.data);
    if (p.data) e->m_datePropuse.first = *p.data;
    if (p.scadenta) {
        e->m_antet.txtScadenta->seteazaData(*p.scadenta);
        e->m_scadentaPropusa = p.scadenta;
    }
    if (p.expediere) e->m_antet.txtDataExpediere->seteazaData(*p.expediere);
    if (p.expediere) e->m_datePropuse.second = *p.expediere;
    e->m_antet.txtCotaTVA->setText(p.cotaTva);
    e->m_antet.potrivesteTaxareaInversa();
    e->m_antet.txtDiscount->setText(p.discount);
    e->seteazaDiscount();
    e->m_intrare.incarcaCote();
    e->m_intrare.incarcaMonezi();
}

// Runs after initializeaza. The VAT-on-collection box is only ever ticked here, not cleared, when
// the flag is false.
void SocluEditor::pornireTerminata(bool tvaLaIncasare) {
    frmEditor* e = m_zona;
    if (!e) return;
    if (tvaLaIncasare) e->m_antet.chkTVALaIncasare->setChecked(true);
    e->incarcaSetariImplicite();
    e->incarcaCuFaraTva();
    e->incarcaTipAct();
    e->m_antet.cmbGestiune->show();
    e->lblGestiune->show();
    if (e->m_antet.cmbTipAct->count() > 0) e->m_antet.cmbTipAct->setCurrentIndex(0);
    e->m_antet.incarcaModuriPlata(false);
    e->incarcaExplicatiiTVA();
    e->seteazaNomenclator();
    // Comes last, so that none of the loading steps above leaves a product chosen in the row.
    e->m_intrare.cmbProdus->setCurrentIndex(-1);
}

void SocluEditor::firmaSchimbata(const Firma& f) { PE_ZONA(firmaSchimbata(f)); }
void SocluEditor::firmaSalvata(const Firma& f) { PE_ZONA(firmaSalvata(f)); }

void SocluEditor::firmaIncarcata() {
    frmEditor* e = m_zona;
    if (!e) return;
    // Called directly, so the kind's rules run for the loaded firm even though the selected kind
    // has not changed.
    e->cmbTipAct_Click();
    e->seteazaTitluSerie();
    e->incarcaGestiuni();
}

void SocluEditor::seteazaNumar(const QString& numar) { PE_ZONA(m_antet.txtNumar->setText(numar)); }
// another window's close: the open document keeps what it shows, only the next one takes the new defaults
void SocluEditor::documentReasezat() { PE_ZONA(reaplicaPastrandDocumentul()); }
void SocluEditor::regimTvaSchimbat() {
    frmEditor* e = m_zona;
    if (!e) return;
    e->incarcaCuFaraTva();
    e->blocheazaTipSiCota();
}

// The client list is read again only when its scope changed, between all clients and the firm's;
// the other settings are reapplied on each call.
void SocluEditor::optiuniSchimbate(bool clientiGlobaliSchimbati) {
    frmEditor* e = m_zona;
    if (!e) return;
    if (clientiGlobaliSchimbati) e->clientiReincarcati();
    e->seteazaNomenclator();
    e->incarcaCuFaraTva();
    e->m_intrare.reincarcaProdus();
    e->seteazaDiscount();
    // the kind laid out again, the document's state put back whole (its boxes' locks with it)
    e->reaplicaPastrandDocumentul();
    e->zileScadentaSchimbate();
    e->monedaDeLucruSchimbata();
}

void SocluEditor::clientiSchimbati() { PE_ZONA(clientiReincarcati()); }

void SocluEditor::clientAdaugat(int idClient, bool pentruChitanta) {
    // the receipt's client is the receipt's: the editor keeps its own
    if (!pentruChitanta) PE_ZONA(clientAdaugat(idClient));
}

void SocluEditor::delegatiSchimbati() { PE_ZONA(delegatiReincarcati()); }
void SocluEditor::coteTvaSchimbate() { PE_ZONA(m_intrare.incarcaCote()); }
// The row's currency list is refreshed first, then the rates, then the working currency, so the
// later steps meet a row already holding the new list.
void SocluEditor::moneziSchimbate() {
    PE_ZONA(m_intrare.moneziSchimbate());
    PE_ZONA(cursuriSchimbate());
    PE_ZONA(monedaDeLucruSchimbata());
}
void SocluEditor::explicatiiTvaSchimbate() { PE_ZONA(incarcaExplicatiiTVA()); }
void SocluEditor::produsSchimbat() { PE_ZONA(m_intrare.reincarcaProdus()); }
void SocluEditor::golesteProdus() { PE_ZONA(m_intrare.cmbProdus->setCurrentIndex(-1)); }
void SocluEditor::golesteCotaTVAProdus() { PE_ZONA(m_intrare.cmbCotaTVAProdus->setCurrentIndex(-1)); }

void SocluEditor::fereastraActivata(bool prima) {
    frmEditor* e = m_zona;
    if (!e) return;
    // The kind is laid out again on the first activation only; the warehouse balloon is asked for
    // each time.
    if (prima) e->reaplicaTipAct();
    e->afiseazaBalonGestiune();
}

std::optional<bool> SocluEditor::preturiFaraTva() {
    if (!m_zona) return std::nullopt;
    return m_zona->preturiFaraTva();
}

int SocluEditor::idFactCrt() { return m_zona ? m_zona->idFactCrtIncarcat() : -1; }

std::optional<InterfataMain::StareEditor> SocluEditor::stare() {
    if (!m_zona) return std::nullopt;
    return m_zona->stareEditor();
}

bool SocluEditor::modificaFactura(int idFactura, bool storn) {
    return m_zona && m_zona->modificaFactura(idFactura, storn);
}

// The same loading as modificaFactura with reversal on, but with the automatic flag raised while
// it runs.
bool SocluEditor::stornareAutomata(int idFactura) {
    if (!m_zona) return false;
    m_zona->seteazaInregistrareAutomata(true);
    // Takes the flag back on every way out, a thrown error included; left raised, it would carry
    // over into the operator's own work.
    const auto inapoi = qScopeGuard([z = m_zona] {
        if (z) z->seteazaInregistrareAutomata(false);
    });
    return m_zona->modificaFactura(idFactura, true);
}

void SocluEditor::genereazaFacturaDinAvize(const QList<int>& idAvize) { PE_ZONA(genereazaFacturaDinAvize(idAvize)); }

bool SocluEditor::permiteInlocuirea(const QString& cauza) {
    // With no editor, or nothing typed by the operator, there is nothing to lose and no question
    // is asked. Otherwise only an explicit Yes lets the replacement go on.
    if (!m_zona || !m_zona->areDateDeOperator()) return true;
    return mesaje::intreabaImplicitNu(cauza + QStringLiteral(" duce la pierderea datelor de pe factura curenta. Doriti "
                                                             "sa continuati?")) == mesaje::Yes;
}

bool SocluEditor::inregistreazaAutomat() {
    if (!m_zona) return false;
    m_zona->seteazaInregistrareAutomata(true);
    const auto inapoi = qScopeGuard([z = m_zona] {
        if (z) z->seteazaInregistrareAutomata(false);
    });
    // Success is read from the loaded document's id, as the command's result is not used. Going
    // from 42 to 0 or below means stored; still 42 means it was not. A call begun with no loaded
    // id returns false.
    const int inainte = m_zona->idFactCrtIncarcat();
    m_zona->cmdInregistreaza_Click();
    // a stored document lets go of the one it replaced or reversed
    return inainte > 0 && m_zona->idFactCrtIncarcat() <= 0;
}

SocluEditor& socluEditor() {
    // Built at the first call and kept until the program ends, so the pointer handed to the
    // registry stays valid.
    static SocluEditor s;
    return s;
}

// The currency labels: grey for the lei, red for a foreign currency.
void SocluEditor::afiseazaMonede(const QString& codEmitere, const QString& codCurenta) {
    if (!m_zona) return;
    auto picteaza = [](QLineEdit* caseta, const QString& text, const QString& cod) {
        if (!caseta) return;
        caseta->setText(text + cod);
        // The box is widened to its whole text, so a longer currency code is not cut off.
        caseta->setMinimumWidth(controale::latimePentruText(caseta, caseta->text()));
        QPalette p = caseta->palette();
        // Only the exact code RON gives grey; any other text, an empty code included, turns red.
        p.setColor(QPalette::Text, cod == QLatin1String("RON") ? QColor(128, 128, 128) : QColor(192, 0, 0));
        caseta->setPalette(p);
    };
    picteaza(m_zona->txtMonedaEmitere, QStringLiteral("Moneda de emitere: "), codEmitere);
    // a document with its own currency shows it, whatever the working one became meanwhile
    const auto& proprie = m_zona->m_antet.monedaProprie;
    picteaza(m_zona->txtMoneda, QStringLiteral("Moneda curenta: "),
             proprie ? modCursBNR::getNumeMoneda(proprie->idMoneda) : codCurenta);
    m_zona->monedaDeLucruSchimbata();
}

void SocluEditor::afiseazaModeleMail(const QList<QPair<QString, int>>& modele, int idAles) {
    QComboBox* c = m_zona ? m_zona->m_antet.cmbModel : nullptr;
    if (!c) return;
    {
        // Signals are held while the list is refilled, because adding to an empty box selects its
        // first entry. Putting it back to -1 before they resume lets the choice below count as a
        // change even when it is the first model.
        const QSignalBlocker b(c);
        c->clear();
        for (const auto& [nume, id] : modele) c->addItem(nume, id);
        c->setCurrentIndex(-1);
    }
    // An id no longer in the list gives -1 from findData, so the box stays without a choice, just
    // as for an id of 0 or below.
    c->setCurrentIndex(idAles > 0 ? c->findData(idAles) : -1);
}

// Returns 0 when nothing is chosen, a value afiseazaModeleMail in turn takes as no choice.
int SocluEditor::modelMailAles() {
    QComboBox* c = m_zona ? m_zona->m_antet.cmbModel : nullptr;
    return c && c->currentIndex() >= 0 ? c->currentData().toInt() : 0;
}

QComboBox* SocluEditor::comboProdus() { return m_zona ? m_zona->m_intrare.cmbProdus : nullptr; }
QComboBox* SocluEditor::comboClient() { return m_zona ? m_zona->m_antet.cmbClient : nullptr; }

// Returns false without an editor and leaves p as the caller had it, so p counts only after true.
bool SocluEditor::planificare(modFacturiPeriodice::Planificare& p) {
    if (!m_zona) return false;
    p = m_zona->planificare();
    return true;
}
void SocluEditor::seteazaPlanificare(const modFacturiPeriodice::Planificare& p) {
    if (m_zona) m_zona->seteazaPlanificare(p);
}

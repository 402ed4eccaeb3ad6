// The register command: the editor's document as a DocumentCompus, handed to the registration socket,
// and what the editor does with the answer.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/globale.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/modFacturi.h"
#include "documents/tipuri.h"
#include "editor/frmEditor.h"
#include "ui/txtdata.h"

using namespace editor;

namespace {
double numar(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return modGeneral::numarDinInceput(t);
}
// A document number as typed: its leading whole number, 0 when it is none or does not fit.
qint32 numarDocument(const QString& text) {
    const double n = modGeneral::numarDinInceput(text);
    if (!(n > 0) || modGeneral::depasesteLong(text) || n > 2147483647.0) return 0;
    return qint32(n);
}
// A receipt number: the whole box a positive 32-bit number, else 0.
qint32 numarExact(const QString& text) {
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    return ok && n > 0 && n <= 2147483647LL ? qint32(n) : 0;
}
}  // namespace

compus::DocumentCompus frmEditor::documentCompus() const {
    const compus::Tip tip = cmbTipAct->tipSauFactura();
    const bool taxareInversa = chkTaxareInversa->isChecked();
    const bool bonFiscal = tip == compus::Tip::BonFiscal || tip == compus::Tip::FacturaBon;
    const Sesiune& s = sesiune();
    int idClient = -1;
    QString numeClient;
    if (const int i = cmbClient->currentIndex(); i >= 0 && cmbClient->currentText() == cmbClient->itemText(i)) {
        idClient = cmbClient->currentData().toInt();
        numeClient = cmbClient->currentText();
    }
    QDate data = txtData->data().value_or(QDate());
    if (bonFiscal && !data.isValid()) data = ceas::azi();
    const QString delegat = cmbDelegat->currentText();
    int idDelegat = -1;
    if (const int i = cmbDelegat->currentIndex(); i >= 0 && cmbDelegat->itemText(i) == delegat)
        idDelegat = cmbDelegat->itemData(i).toInt();
    const bool faraModel = cmbModel->currentText().trimmed().isEmpty() || cmbModel->currentIndex() < 0 ||
                           compus::codStocat(tip, taxareInversa) == CodTipAct::Aviz;

    compus::DocumentCompus d(compus::Antet{
        .idFurnizor = s.idFirma(),
        .firmaPlatitoare = firmaPlatitoare(),
        .idClient = idClient,
        .numeClient = numeClient,
        .serie = txtSerie->text(),
        .numar = tip == compus::Tip::BonFiscal ? numarExact(txtNumar->text()) : numarDocument(txtNumar->text()),
        .data = data,
        .scadenta = txtScadenta->data().value_or(QDate()),
        .dataExpediere = txtDataExpediere->data().value_or(QDate()),
        .numarBon = tip == compus::Tip::FacturaBon ? numarExact(txtNrBon->text()) : 0,
        .gestiuneActiva = cmbGestiune->isEnabled() && cmbGestiune->count() > 0,  // no warehouses: no stock
        .idGestiune = cmbGestiune->currentIndex() >= 0 ? cmbGestiune->currentData().toInt() : -1,
        .cuPenalizare = txtPenalizare->isVisibleTo(this),
        .penalizare = numar(txtPenalizare->text()),
        .delegat = delegat,
        .idDelegat = idDelegat,
        .biSeria = txtBISeria->text(),
        .biNumar = txtBINumar->text(),
        .mijlocTransport = txtMijlocTransport->text(),
        // an empty rate box is no rate (the receipt refuses it), not a rate of 0
        .cotaTva = txtCotaTVA->text().trimmed().isEmpty() ? qQNaN() : numar(txtCotaTVA->text()),
        .discountProcent = numar(txtDiscount->text()),
        .modPlata = cmbModPlata->currentText(),
        .contract = txtContract->text(),
        .intocmitNume = txtIntocmitNume->text(),
        .intocmitCnp = txtIntocmitCNP->text(),
        .observatii = tip == compus::Tip::Aviz ? cmbObs->currentText() : txtNrAviz->text(),
        .idModelEmail = faraModel ? 0 : cmbModel->currentData().toInt(),
        .tvaLaIncasare = chkTVALaIncasare->isChecked(),
        .alteInfo = textAlteInfo,
        .idMoneda = s.idMonedaCurenta() > 0 ? s.idMonedaCurenta() : 1,
        .curs = s.cursCurent() > 0 ? s.cursCurent() : 1,
        .precizie = s.precizie() >= 2 ? s.precizie() : 2,
        .idImport = qlonglong(idimport),
        .anulat = false,
    });
    d.tip = tip;
    d.taxareInversa = taxareInversa;
    d.mod = m_mod;
    d.incarcat = m_incarcat;
    d.incarcat.subBlocare =
        m_incarcat.id > 0 && m_blocare && m_blocare->activa() && m_blocare->idOperand() == m_incarcat.id;
    d.numarCorectat = m_numarCorectat;
    d.automat = m_inregistrareAutomata;

    for (const Linie& l : m_doc.linii()) {
        compus::Linie b;
        b.tip = l.tip;
        b.produs = l.produs;
        b.cod = l.cod;
        b.idProdus = l.tip == TipLinie::Discount ? -1 : l.idProdus;
        b.tipProdus = l.tipProdus;
        b.um = l.um;
        b.cantitate = l.cantitate.numar();
        b.pret = l.pret.numar();
        b.valoare = l.valoare.numar();
        b.tva = l.tva.numar();
        b.tvaUnitar = l.tvaUnitar.numar();
        b.cotaTva = l.cota.numar();
        b.idExplicatie = l.idExplicatie;
        d.linii.append(b);
    }
    if (d.periodic()) {
        d.planificare = m_planificare;
        d.planificare.definita = true;
        d.planificare.zileScadenta = int(modGeneral::numarDinInceput(txtZileScadenta->text()));
        d.planificare.idMonedaEmitere = s.idMonedaEmitere() > 0 ? s.idMonedaEmitere() : 1;
        d.incarcat.arePlanificare = m_planificare.areLuniSiZile();
    }
    return d;
}

QWidget* frmEditor::controlCamp(compus::Camp c) {
    using compus::Camp;
    switch (c) {
        case Camp::Client:
            return cmbClient;
        case Camp::Produs:
            return txtProdus->isVisibleTo(this) ? static_cast<QWidget*>(txtProdus) : cmbProdus;
        case Camp::Numar:
            return txtNumar;
        case Camp::NumarBon:
            return txtNrBon;
        case Camp::Scadenta:
            return txtScadenta;
        case Camp::Gestiune:
            return cmbGestiune;
        case Camp::Penalizare:
            return txtPenalizare;
        case Camp::Delegat:
            return cmbDelegat;
        case Camp::Niciunul:
            break;
    }
    return nullptr;
}

void frmEditor::cmdInregistreaza_Click() {
    const compus::DocumentCompus d = documentCompus();
    const socluri::RezultatInregistrare r = socluri::inregistrare().inregistreaza(d);
    if (r.stare == socluri::RezultatInregistrare::Inregistrat) {
        m_numarCorectat = false;
        // what was issued, also for an operator who does not preview it
        const int numar = r.idFactura > 0 ? modFacturi::getNumarDocument(r.idFactura) : -1;
        if (numar >= 0) {
            const QString fel = cmbTipAct->tip() ? ComboTip::descriere(*cmbTipAct->tip()).intrare : QString();
            const QString serie = d.serie.trimmed();
            mesaje::arataStare(QStringLiteral("Inregistrat: ") + fel + QLatin1Char(' ') +
                               (serie.isEmpty() ? QString() : serie + QLatin1Char(' ')) + QStringLiteral("nr. ") +
                               QString::number(numar));
        }
        dupaInregistrare(d);
        return;
    }
    if (r.numarCorectat) m_numarCorectat = true;
    if (r.numarPropus > 0)
        (r.camp == compus::Camp::NumarBon ? txtNrBon : txtNumar)->setText(QString::number(r.numarPropus));
    if (QWidget* w = controlCamp(r.camp)) w->setFocus();
}

void frmEditor::dupaInregistrare(const compus::DocumentCompus& d) {
    // a price precision raised for that document goes back to the stored one
    bool ok = false;
    const int zecimale = tabelsetari::NrZecimale.text().toInt(&ok);
    sesiune().seteazaPrecizie(ok ? std::clamp(zecimale, 2, 6) : 2);
    if (d.tip == compus::Tip::BonFiscal) {
        // the next receipt, with the next number proposed
        initializeazaGrid(firmaPlatitoare());
        facturaNoua(cmbTipAct->tipSauFactura());
        cmbTipAct_Click();
        m_incarcat = {};
        return;
    }
    if (d.tip == compus::Tip::FacturaBon) {
        initializeazaGrid(d.firmaPlatitoare);
        facturaNoua(compus::Tip::FacturaBon);
        cmbTipAct_Click();
        return;
    }
    // the editor, empty, for the next document of the same kind and client
    incarcaClienti();
    if (d.mod == compus::Mod::Nou &&
        (d.tip == compus::Tip::Factura || d.tip == compus::Tip::Proforma || d.tip == compus::Tip::Aviz)) {
        const int i = cmbClient->findData(d.idClient);
        cmbClient->setCurrentIndex(i);
        if (i >= 0) cmbClient_Click();
    }
    documentInregistrat();
    // as after the cancel: nothing the last document locked or filled stays
    documentNouDupaIncarcare();
    cmbTipAct_Click();
    calculeazaTotal();
}

#include "program/socluribon.h"
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include "catalogue/modStoc.h"
#include "core/bazadate.h"
#include "core/date.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "documents/modInregistrare.h"
#include "documents/socluriDocumente.h"
#include "editor/frmEditor.h"
#include "editor/modEditor.h"
#include "fiscal/modBonFiscal.h"

using namespace modInregistrare;

namespace {

void spune(const QString& text, mesaje::Icon i) { mesaje::arata(text, mesaje::Butoane::Ok, i); }

void focus(frmEditor& ed, const QString& nume) {
    if (nume.isEmpty()) return;
    if (nume == QLatin1String("produs")) {
        (ed.txtProdus->isVisibleTo(&ed) ? static_cast<QWidget*>(ed.txtProdus) : ed.cmbProdus)->setFocus();
        return;
    }
    if (QWidget* w = ed.findChild<QWidget*>(nume)) w->setFocus();
}

// "Factura + Bon fiscal": every check of the invoice and of the receipt before the print; after a
// confirmed print the invoice, its lots, its payment by fiscal receipt and the stock discharge are
// stored in the receipt's one transaction.
void facturaCuBon(frmEditor& ed) {
    DocumentEditor d = SocluInregistrare::citesteEditor(&ed);
    d.bonFiscal = true;
    const int tip = stabilesteTipDocument(d.indexTip, d.taxareInversa).tip;
    bool faraScadenta = false, intreabaDelegat = false;
    if (const auto refuz = valideaza(d, tip, faraScadenta, intreabaDelegat)) {
        spune(refuz->mesaj, refuz->icon);
        focus(ed, refuz->focus);
        return;
    }
    // the receipt's own checks, before any question
    if (const auto refuz = modBonFiscal::verifica(ed.dateBon(true))) {
        spune(refuz->mesaj, refuz->icon);
        focus(ed, refuz->focus);
        return;
    }
    // the invoice number, before the print: a number taken is refused now, not after it
    if (const auto data = modGeneral::dataDinText(d.data)) {
        const QString serie = d.serie.isEmpty() ? d.serieCadru : d.serie;
        if (const auto existenta = modEditor::dataDocumentExistent(serie, data->year(), 0, d.idFurnizor,
                                                                   qlonglong(modGeneral::numarDinInceput(d.numar)))) {
            spune(QStringLiteral("Exista factura cu numarul ") + d.numar + QStringLiteral(" inregistrata in data ") +
                      existenta->toString(QStringLiteral("dd/MM/yyyy")) +
                      QStringLiteral("\r\nVerificati numarul documentului!"),
                  mesaje::Icon::Informatie);
            focus(ed, QStringLiteral("txtNumar"));
            return;
        }
    }
    bool cuDelegat = true;
    if (intreabaDelegat) {
        if (mesaje::intreaba(textIntrebareDelegat(d.indexTip)) != mesaje::Yes) return;
        cuDelegat = false;
    }
    // stock: checked and allocated now; discharged with the receipt
    QList<modStoc::LotStoc> loturi;
    const QList<modStoc::LinieStoc> linii = colecteazaLiniiStoc(d);
    if (!linii.isEmpty() && d.idGestiune >= 0) {
        double disponibil = 0;
        const QString lipsa = modStoc::verificaStocInsuficient(linii, disponibil);
        if (!lipsa.isEmpty()) {
            spune(QStringLiteral("Cantitate stoc insuficienta pentru produsul ") + lipsa + QStringLiteral("!"),
                  mesaje::Icon::Critic);
            return;
        }
        modStoc::alocaLoturi(linii, loturi);
    }
    if (mesaje::intreaba(QStringLiteral("Confirmati inregistrarea definitiva a facturii?")) != mesaje::Yes) return;

    ed.loturiDocument = loturi;
    const QString nrBon = ed.txtNrBon->text().trimmed();
    const bool ok = ed.inregistreazaBon(true, true, [&] {
        const Scriere s = scrieDocument(d, tip, faraScadenta, cuDelegat, {});
        if (s.stare != Scriere::Scris) throw Eroare(eroare::FaraNumar, QStringLiteral("Factura nu a putut fi scrisa."));
        modBonFiscal::scrieLoturiDocument(s.idFactura, loturi, d.precizie);
        modBonFiscal::scriePlataBon(s.idFactura, nrBon, modGeneral::dataDinText(d.data).value_or(QDate::currentDate()),
                                    d.totalDePlata, d.idFurnizor, d.idMoneda);
    });
    if (!ok) return;
    ed.loturiDocument.clear();
    // the editor, empty, for the next document of the kind
    ed.initializeazaGrid(d.firmaPlatitoare);
    ed.facturaNoua(4);
    ed.cmbTipAct_Click();
}

}  // namespace

void SocluInregistrareBon::cmdInregistreaza_Click(QWidget* zona) {
    // the device wait runs the window's events: the button does nothing until it has returned
    if (modBonFiscal::inregistrareInCurs()) return;
    auto* ed = qobject_cast<frmEditor*>(zona);
    const bool nou = ed && ed->idFactCrtIncarcat() < 0;
    if (ed && nou && ed->cmbTipAct->currentIndex() == 3) {
        ed->cmdInregistreazaBon();
        return;
    }
    if (ed && nou && ed->cmbTipAct->currentIndex() == 4) {
        facturaCuBon(*ed);
        return;
    }
    m_interior.cmdInregistreaza_Click(zona);
}

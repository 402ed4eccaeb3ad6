// The fiscal-receipt kinds of the register command: the editor's receipt handed to the registration
// of fiscal/modBonFiscal, the duplicate check of a receipt alone and the reset after it.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include "core/globale.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "editor/frmEditor.h"
#include "fiscal/modBonFiscal.h"
#include "fiscal/modCasaMarcat.h"
#include "ui/txtdata.h"

using namespace editor;

namespace {
// Takes a decimal comma as a point before reading the leading number, so "2,5" gives 2.5 and not
// 2.
double numar(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return modGeneral::numarDinInceput(t);
}
}  // namespace

// Copies the boxes, lines and totals into one value, so the registration works on plain data
// rather than on the controls. With an invoice the receipt number has its own box, because the
// main number box then holds the invoice's; a receipt alone uses the main box.
modBonFiscal::Date frmEditor::dateBon(bool cuFactura) const {
    modBonFiscal::Date d;
    d.cuFactura = cuFactura;
    d.idFurnizor = sesiune().areFirma() ? sesiune().idFirma() : 0;
    d.platitor = firmaPlatitoare();
    d.numarBon = cuFactura ? txtNrBon->text() : txtNumar->text();
    d.cotaTva = txtCotaTVA->text();
    d.discountProcent = txtDiscount->text().isEmpty() ? QStringLiteral("0") : txtDiscount->text();
    d.modPlata = cmbModPlata->currentText();
    d.idGestiune = cmbGestiune->currentIndex() >= 0 ? cmbGestiune->currentData().toInt() : -1;
    // An unreadable date falls back to today, as in `verificaNumarBon`, so the duplicate check and
    // the record agree on the year.
    d.data = txtData->data().value_or(QDate::currentDate());
    for (int i = 0; i < m_doc.numar(); ++i) {
        const Linie& l = m_doc.linie(i);
        modBonFiscal::Linie b;
        b.nrCrt = QString::number(i + 1);
        b.produs = l.produs;
        b.cod = l.cod;
        b.tipProdus = l.tipProdus;
        // A discount line never passes on a product id, whatever the line holds; -1 and the
        // `discount` flag mark it.
        b.idProdus = l.tip == TipLinie::Discount ? -1 : l.idProdus;
        b.um = l.um;
        b.cantitate = numar(l.cantitate);
        b.pret = numar(l.pret);
        b.tva = numar(l.tva);
        b.tvaUnitar = numar(l.tvaUnitar);
        b.cota = numar(l.cota);
        b.idExplicatie = l.idExplicatie;
        b.discount = l.tip == TipLinie::Discount;
        d.linii.append(b);
    }
    // The totals are computed afresh by `stare()` from the document's lines and the discount box,
    // with the discount's value and VAT kept apart from the total's.
    const Totaluri t = stare().totaluri;
    d.totalValoare = numar(t.total.valoare);
    d.totalTva = numar(t.total.tva);
    d.discountValoare = numar(t.discount.valoare);
    d.discountTva = numar(t.discount.tva);
    // An id or rate that is not positive becomes 1, so the receipt never carries a zero rate.
    d.idMoneda = globale::idMonedaCurenta > 0 ? globale::idMonedaCurenta : 1;
    d.curs = globale::cursCurent > 0 ? globale::cursCurent : 1;
    d.precizie = globale::precizieCalcul;
    return d;
}

// Returns true when the number is already taken in the document's year, which means the caller
// must stop. The box then holds a proposed number, and the operator has to start the registration
// again.
bool frmEditor::verificaNumarBon() {
    const QDate data = txtData->data().value_or(QDate::currentDate());
    const auto gasit = modBonFiscal::bonExistent(sesiune().idFirma(), data.year(), txtNumar->text());
    if (!gasit) return false;
    mesaje::arata(QStringLiteral("Exista bonul fiscal cu numarul ") + txtNumar->text().trimmed() +
                      QStringLiteral(" inregistrat in data ") + gasit->toString(QStringLiteral("dd/MM/yyyy")) +
                      QStringLiteral("\r\nVerificati numarul documentului!"),
                  mesaje::Butoane::Ok, mesaje::Icon::Informatie);
    // the next number after the counter that no stored receipt of the year holds
    long long propus = modCasaMarcat::getNumarBonUrmator();
    // With the counter at 101 and receipts 101 and 102 stored, this stops at 103. The bound, the
    // largest signed 32-bit integer, ends the search.
    while (propus < 2147483647LL &&
           modBonFiscal::bonExistent(sesiune().idFirma(), data.year(), QString::number(propus)))
        ++propus;
    txtNumar->setText(QString::number(propus));
    txtNumar->setFocus();
    return true;
}

// Hands the receipt and the `scrieFactura` callback to the fiscal module. On failure the editor
// keeps its contents for another try; on success only a receipt alone is reset here, so with an
// invoice the reset is left to the caller.
bool frmEditor::inregistreazaBon(bool actualizeazaStoc, bool cuFactura, const std::function<void()>& scrieFactura,
                                 const modCasaMarcat::Asteptare& asteptare) {
    modBonFiscal::Date d = dateBon(cuFactura);
    d.actualizeazaStoc = actualizeazaStoc;
    if (cuFactura) d.loturi = loturiDocument;
    const modBonFiscal::Rezultat r = modBonFiscal::inregistreazaBon(d, scrieFactura, asteptare);
    if (r.stare != modBonFiscal::Rezultat::Inregistrat) {
        // "produs" stands for whichever of the two product controls the layout shows; other values
        // are looked up as widget object names, and an unknown one moves no focus.
        if (r.focus == QLatin1String("produs"))
            (txtProdus->isVisibleTo(this) ? static_cast<QWidget*>(txtProdus) : cmbProdus)->setFocus();
        else if (!r.focus.isEmpty())
            if (QWidget* w = findChild<QWidget*>(r.focus)) w->setFocus();
        return false;
    }
    if (!cuFactura) {
        // the next receipt, with the next number proposed
        initializeazaGrid(firmaPlatitoare());
        // With no kind chosen the row is -1, which is raised to 0 so the new document still gets a
        // kind.
        facturaNoua(std::max(0, cmbTipAct->currentIndex()));
        cmbTipAct_Click();
        m_incarcat = {};
    }
    return true;
}

bool frmEditor::cmdInregistreazaBon(const modCasaMarcat::Asteptare& asteptare) {
    // Tested first, so a second command during a running registration ends without a message or a
    // change to the number.
    if (modBonFiscal::inregistrareInCurs()) return false;
    if (txtNumar->text().trimmed().isEmpty()) {
        mesaje::arata(QStringLiteral("Numarul bonului fiscal nu poate fi vid!"), mesaje::Butoane::Ok,
                      mesaje::Icon::Informatie);
        txtNumar->setFocus();
        return false;
    }
    if (verificaNumarBon()) return false;
    return inregistreazaBon(true, false, {}, asteptare);
}

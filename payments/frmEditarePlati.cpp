/*
 * Lists the payments collected by the working firm and lets the user correct or cancel one, with
 * the invoices it paid shown below. incarcaPlati fills the upper grid; randCurent then copies the
 * current row into the edit boxes, m_id and m_client, and loads the lower grid. Saving and
 * cancelling act on m_id, so they depend on randCurent having run for the row in view, and they
 * reload the list afterwards. m_incarcare keeps signals raised during a refill from reaching
 * randCurent. The total in lei follows the selected rows.
 */
#include "payments/frmEditarePlati.h"
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include "core/cautari.h"
#include "core/clepsidra.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/modFacturi.h"
#include "payments/modPlati.h"
#include "ui/grila.h"
#include "ui/rapoarte.h"
#include "ui/socluri.h"
#include "ui/txtdata.h"

namespace {

template <typename T>
T* numit(T* w, const char* nume) {
    w->setObjectName(QString::fromLatin1(nume));
    return w;
}

// Both grids have seven columns and keep the id in column 6, with width 0. The code reads cells
// back by position, so a column moved here must also move in the fill loops and in the readers.
const QString antetPlati = QStringLiteral("<Document|^Numar|^Data|^Client|>Suma incasata|^Moneda|ID");
const QList<double> latimiPlati{4500, 1200, 1100, 4350, 1650, 950, 0};
const QString antetFacturi =
    QStringLiteral("^Data|<Numar factura|^Scadenta|^Client|>Incasat pana in prezent|>Rest de incasat|ID");
const QList<double> latimiFacturi{1000, 1600, 1500, 3800, 2550, 1900, 0};
// An invalid date becomes an empty text, which randCurent later turns into an empty date box.
QString textData(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
QString bani(double v) { return modGeneral::formateazaNumar(v, 2); }

}  // namespace

frmEditarePlati::frmEditarePlati(QWidget* parinte) : FereastraLista(QSize(900, 620), parinte) {
    setObjectName(QStringLiteral("frmEditarePlati"));
    setWindowTitle(QStringLiteral("Lista incasari inregistrate"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    // Holds back incarcaPlati and randCurent until the type and client boxes are filled.
    m_incarcare = true;
    auto* l = new QVBoxLayout(pctBackground);
    auto* sus = new QHBoxLayout;
    auto* fraModificare = new QGroupBox(QStringLiteral("Modificare document plata"), pctBackground);
    auto* gm = new QGridLayout(fraModificare);
    cmbDocument = numit(new QComboBox(fraModificare), "cmbDocument");
    txtNumar = numit(new QLineEdit(fraModificare), "txtNumar");
    txtNumar->setMaxLength(20);
    txtData = numit(new CasetaData(fraModificare), "txtData");
    cmdSalvare = numit(new QPushButton(QStringLiteral("Salvare Modificari"), fraModificare), "cmdSalvare");
    gm->addWidget(new QLabel(QStringLiteral("Document:"), fraModificare), 0, 0);
    gm->addWidget(cmbDocument, 0, 1);
    gm->addWidget(new QLabel(QStringLiteral("Numar:"), fraModificare), 1, 0);
    gm->addWidget(txtNumar, 1, 1);
    gm->addWidget(new QLabel(QStringLiteral("Data:"), fraModificare), 2, 0);
    gm->addWidget(txtData, 2, 1);
    gm->addWidget(cmdSalvare, 3, 1);
    auto* fraFiltrare = new QGroupBox(QStringLiteral("Filtrare"), pctBackground);
    auto* gf = new QGridLayout(fraFiltrare);
    cmbClient = numit(new QComboBox(fraFiltrare), "cmbClient");
    cmbClient->setEditable(true);
    cmbClient->setInsertPolicy(QComboBox::NoInsert);
    cmbClient->setEnabled(false);
    chkTotiClientii = numit(new QCheckBox(QStringLiteral("Toti clientii"), fraFiltrare), "chkTotiClientii");
    chkTotiClientii->setChecked(true);
    gf->addWidget(new QLabel(QStringLiteral("Client:"), fraFiltrare), 0, 0);
    gf->addWidget(cmbClient, 0, 1);
    gf->addWidget(chkTotiClientii, 1, 1);
    auto* fraAnulare = new QGroupBox(QStringLiteral("Anulare document plata"), pctBackground);
    cmdAnuleaza = numit(new QPushButton(QStringLiteral("A&nuleaza document"), fraAnulare), "cmdAnuleaza");
    (new QVBoxLayout(fraAnulare))->addWidget(cmdAnuleaza);
    sus->addWidget(fraModificare);
    sus->addWidget(fraFiltrare);
    sus->addWidget(fraAnulare);
    l->addLayout(sus);
    auto* fraDocumente = new QGroupBox(QStringLiteral("Documente plata"), pctBackground);
    auto* ld = new QVBoxLayout(fraDocumente);
    grdDocumente = numit(new QTableWidget(fraDocumente), "grdDocumente");
    modGeneral::pregatesteGrila(grdDocumente);
    modGeneral::conecteazaSortare(grdDocumente, true);
    ld->addWidget(grdDocumente);
    auto* total = new QHBoxLayout;
    lblTotalIncasat = numit(new QLabel(fraDocumente), "lblTotalIncasat");
    lblTotalIncasat->setAlignment(Qt::AlignRight);
    total->addStretch();
    total->addWidget(new QLabel(QStringLiteral("Total incasat (lei):"), fraDocumente));
    total->addWidget(lblTotalIncasat);
    ld->addLayout(total);
    l->addWidget(fraDocumente, 3);
    auto* fraFacturi = new QGroupBox(QStringLiteral("Facturi platite prin document"), pctBackground);
    grdFacturi = numit(new QTableWidget(fraFacturi), "grdFacturi");
    modGeneral::pregatesteGrila(grdFacturi);
    modGeneral::conecteazaSortare(grdFacturi, false);
    (new QVBoxLayout(fraFacturi))->addWidget(grdFacturi);
    l->addWidget(fraFacturi, 2);

    // The document types must be loaded before the first list, because randCurent looks up the
    // row's type in this box.
    incarcaTipuriDocument();
    incarcaClienti();
    m_incarcare = false;
    // This load comes before the connections below, so it relies on incarcaPlati calling
    // randCurent itself.
    incarcaPlati();

    // The client box is usable only while "Toti clientii" is off. Unticking it with no client
    // chosen still lists all clients, as incarcaPlati then sends -1.
    connect(chkTotiClientii, &QCheckBox::toggled, this, [this](bool toti) {
        cmbClient->setEnabled(!toti);
        incarcaPlati();
        grdDocumente->setFocus();
    });
    connect(cmbClient, &QComboBox::activated, this, [this] { incarcaPlati(); });
    connect(cmbClient->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        socluri::parteneri().cautaClientCombo(cmbClient, sesiune().idFirma(), false);
        // A search that ends with no current entry leaves the list as it is.
        if (cmbClient->currentIndex() >= 0) incarcaPlati();
    });
    // This fires for a move to another column of the same row too, and randCurent then refills the
    // edit boxes from the grid.
    connect(grdDocumente, &QTableWidget::currentCellChanged, this, [this] { randCurent(); });
    connect(grdDocumente, &QTableWidget::itemSelectionChanged, this, [this] { CalculeazaTotalIncasatSelectat(); });
    connect(grdFacturi, &QTableWidget::cellDoubleClicked, this, [this](int r, int) { grdFacturi_DblClick(r); });
    connect(cmdSalvare, &QPushButton::clicked, this, [this] { cmdSalvare_Click(); });
    connect(cmdAnuleaza, &QPushButton::clicked, this, [this] { cmdAnuleaza_Click(); });
}

// Each type's id is kept as item data, which cmdSalvare_Click sends on saving. The box ends with
// nothing chosen, so a caller must set the type again.
void frmEditarePlati::incarcaTipuriDocument() {
    const QSignalBlocker b(cmbDocument);
    cmbDocument->clear();
    modErrorHandling::incearca(
        QStringLiteral("incarcaTipuriDocument"),
        [&] {
            for (const modPlati::TipPlata& t : modPlati::tipuriPlata()) cmbDocument->addItem(t.denumire, t.id);
        },
        QStringLiteral("Eroare incarcare tipuri de documente: "));
    cmbDocument->setCurrentIndex(-1);
}

// Leaves no client chosen, which incarcaPlati treats as no client filter.
void frmEditarePlati::incarcaClienti() {
    const QSignalBlocker b(cmbClient);
    cmbClient->clear();
    modErrorHandling::incearca(
        QStringLiteral("incarcaClienti"),
        [&] {
            for (const auto& [nume, id] : modPlati::clienti(sesiune().idFirma())) cmbClient->addItem(nume, id);
        },
        QStringLiteral("Eroare incarcare clienti: "));
    cmbClient->setCurrentIndex(-1);
}

// Chooses the type by its exact name, case included. A name not in the list gives index -1, that
// is no type, and saving then asks for one.
void frmEditarePlati::seteazaDocument(const QString& nume) {
    cmbDocument->setCurrentIndex(-1);
    cmbDocument->setCurrentIndex(cmbDocument->findText(nume, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Queries into a local list first, so a failed load leaves the grid and the current payment
// untouched. On success the first row becomes current, whichever row was current before.
void frmEditarePlati::incarcaPlati() {
    if (m_incarcare) return;
    const int idClient =
        !chkTotiClientii->isChecked() && cmbClient->currentIndex() >= 0 ? cmbClient->currentData().toInt() : -1;
    QList<modPlati::RandPlata> randuri;
    if (!modErrorHandling::incearca(
            QStringLiteral("incarcaPlati"), [&] { randuri = modPlati::listaPlati(sesiune().idFirma(), idClient); },
            QStringLiteral("Eroare incarcare lista incasari: ")))
        return;
    // Clearing and filling can move the current cell; with the flag set, randCurent ignores those
    // signals instead of reading a half-filled row.
    m_incarcare = true;
    grdDocumente->clearContents();
    grdDocumente->setColumnCount(7);
    // With no payments one row without items remains; randCurent reads it as empty texts and m_id
    // becomes empty.
    grdDocumente->setRowCount(qMax(1, int(randuri.size())));
    for (int r = 0; r < randuri.size(); ++r) {
        const auto& p = randuri[r];
        // The order matches antetPlati, and randCurent, the total and cmdAnuleaza_Click depend on
        // it.
        const QStringList celule{p.document,   p.numar,  textData(p.data),     p.client,
                                 bani(p.suma), p.moneda, QString::number(p.id)};
        for (int c = 0; c < celule.size(); ++c) grdDocumente->setItem(r, c, new QTableWidgetItem(celule[c]));
    }
    modGeneral::coloreazaRanduri(grdDocumente);
    modGeneral::seteazaFormatAntet(grdDocumente, antetPlati);
    modGeneral::seteazaLatimiColoane(grdDocumente, latimiPlati);
    // Cleared before the current cell is set, so that randCurent works again from here on.
    m_incarcare = false;
    grdDocumente->setCurrentCell(0, 0);
    grdDocumente->clearSelection();
    // Row 0, columns 0 to 5; the id column is left out of the highlight.
    grdDocumente->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 5), true);
    // Called directly because no signal comes when cell (0, 0) was already the current one.
    randCurent();
}

// Makes the rest of the window follow the current row: the edit boxes, the ids kept for saving and
// cancelling, the buttons and the lower grid.
void frmEditarePlati::randCurent() {
    if (m_incarcare) return;
    const int r = grdDocumente->currentRow();
    // A missing row or a missing item reads as an empty text, so the blank row needs no case of
    // its own.
    const auto celula = [this, r](int c) {
        const QTableWidgetItem* it = r >= 0 ? grdDocumente->item(r, c) : nullptr;
        return it ? it->text() : QString();
    };
    // The lower grid is emptied before anything else, so that a blank row or a failed query does
    // not leave the previous payment's invoices on screen.
    grdFacturi->clearContents();
    grdFacturi->setColumnCount(7);
    grdFacturi->setRowCount(1);
    modGeneral::seteazaFormatAntet(grdFacturi, antetFacturi);
    modGeneral::seteazaLatimiColoane(grdFacturi, latimiFacturi);
    m_id = celula(6);
    m_client = celula(3);
    seteazaDocument(celula(0));
    txtNumar->setText(celula(1));
    if (celula(2).isEmpty())
        txtData->goleste();
    else
        txtData->seteazaTextData(celula(2));
    // A payment of the receipt type cannot be edited here: its type, number and date boxes are
    // disabled, and so is the save button, whatever the user's rights.
    const bool chitanta = celula(0) == modPlati::numeChitanta;
    for (QWidget* w :
         {static_cast<QWidget*>(cmbDocument), static_cast<QWidget*>(txtNumar), static_cast<QWidget*>(txtData)})
        w->setEnabled(!chitanta);
    cmdSalvare->setEnabled(!chitanta && sesiune().permiteModificare());
    // On the blank row the work ends here, with the boxes already emptied and one empty row in the
    // lower grid.
    if (m_id.isEmpty()) return;
    QList<modPlati::FacturaPlatita> facturi;
    if (!modErrorHandling::incearca(
            QStringLiteral("grdDocumente_RowColChange"), [&] { facturi = modPlati::facturiPlata(m_id.toInt()); },
            QStringLiteral("Eroare incarcare facturi incasate: ")))
        return;
    grdFacturi->setRowCount(qMax(1, int(facturi.size())));
    for (int i = 0; i < facturi.size(); ++i) {
        const auto& f = facturi[i];
        const QStringList celule{
            textData(f.data), QString::number(f.numar), textData(f.scadenta), f.client, bani(f.incasat),
            bani(f.rest),     QString::number(f.id)};
        for (int c = 0; c < celule.size(); ++c) grdFacturi->setItem(i, c, new QTableWidgetItem(celule[c]));
    }
    modGeneral::coloreazaRanduri(grdFacturi);
    modGeneral::seteazaFormatAntet(grdFacturi, antetFacturi);
    modGeneral::seteazaLatimiColoane(grdFacturi, latimiFacturi);  // the dates now in its cells shown whole
}

// Opens a preview of the invoice in the row that was double-clicked.
void frmEditarePlati::grdFacturi_DblClick(int r) {
    const QTableWidgetItem* data = r >= 0 ? grdFacturi->item(r, 0) : nullptr;
    const QTableWidgetItem* id = r >= 0 ? grdFacturi->item(r, 6) : nullptr;
    // The blank row has no items, so a double click on it does nothing.
    if (!data || data->text().isEmpty() || !id || id->text().toInt() <= 0) return;
    rapoarte::CerereDocument c;
    c.mod = rapoarte::Mod::Previzualizare;
    c.idFactura = id->text().toInt();
    c.idFurnizor = sesiune().idFirma();
    c.documente = rapoarte::Documente::Facturi;
    c.textPreferential = tabelsetari::TextPreferential.da() ? tabelsetari::TextPreferentialValoare.text() : QString();
    // the layout follows the invoice as stored, whatever the firm's VAT status became since
    modErrorHandling::incearca(
        QStringLiteral("grdFacturi_DblClick"),
        [&] {
            c.cuTva = modFacturi::esteCuTVA(c.idFactura);
            // The question about several VAT rates is asked only for an invoice with VAT; without
            // VAT the result is false and no second query runs.
            c.tvaPerProdus = c.cuTva && modFacturi::areCoteTVAMultiple(c.idFactura);
            rapoarte::arata(c);
        },
        QStringLiteral("Eroare vizualizare factura: "));
}

void frmEditarePlati::CalculeazaTotalIncasatSelectat() {
    // Takes one unbroken span from the highest to the lowest row among the current row and the
    // selected ranges. With the current row 2 and rows 4 to 5 selected, rows 2 to 5 are summed.
    int sus = grdDocumente->currentRow(), jos = sus;
    for (const QTableWidgetSelectionRange& s : grdDocumente->selectedRanges()) {
        sus = qMin(sus, s.topRow());
        jos = qMax(jos, s.bottomRow());
    }
    // the payments by their ids, whatever order the header gave the rows; in lei as the statements count them
    QList<int> plati;
    // With no current row and no selection both bounds are -1, so the loop does not run and the
    // list of ids stays empty. The blank row has no id and is skipped.
    for (int r = qMax(0, sus); r <= jos; ++r)
        if (const QTableWidgetItem* it = grdDocumente->item(r, 6); it && it->text().toInt() > 0)
            plati << it->text().toInt();
    double total = 0;
    // On failure the label is cleared, so a total from an earlier selection is not taken for the
    // present one.
    if (!modErrorHandling::incearca(
            QStringLiteral("CalculeazaTotalIncasatSelectat"), [&] { total = modPlati::totalInLei(plati); },
            QStringLiteral("Eroare calcul total incasat: ")))
        lblTotalIncasat->clear();
    else
        lblTotalIncasat->setText(bani(total));
}

// Applies the user's rights again. The save button is touched only when the current row holds a
// payment that is not a receipt, which keeps the lock set by randCurent.
void frmEditarePlati::Form_Activate() {
    if (!m_id.isEmpty() && grdDocumente->item(grdDocumente->currentRow(), 0) &&
        grdDocumente->item(grdDocumente->currentRow(), 0)->text() != modPlati::numeChitanta)
        cmdSalvare->setEnabled(sesiune().permiteModificare());
    cmdAnuleaza->setEnabled(sesiune().permiteStergere());
}

void frmEditarePlati::cmdRefresh_Click() {
    // Runs first, while the chosen client is still there to filter by; incarcaClienti below clears
    // that choice.
    incarcaPlati();
    incarcaTipuriDocument();
    incarcaClienti();
    // Reloading the types left cmbDocument with nothing chosen, so the current row is copied into
    // the edit boxes again.
    randCurent();
}

// Checks in order the receipt type, a current payment, the right to change, the type and the date,
// and only then writes. The early exits leave the edit boxes as typed.
void frmEditarePlati::cmdSalvare_Click() {
    if (cmbDocument->currentText() == modPlati::numeChitanta) {
        mesaje::arata(QStringLiteral("Nu se poate modifica tipul documentului in chitanta!"), mesaje::Butoane::Ok,
                      mesaje::Icon::Critic);
        return;
    }
    if (m_id.isEmpty()) return;
    // The right is asked for again at the moment of saving, as it may have changed since the
    // button was enabled; a refusal also disables the button.
    if (!modGeneral::permiteModificareAcum()) {
        cmdSalvare->setEnabled(false);
        return;
    }
    // the payments window's own refusals: an update needs a type and a calendar date
    if (cmbDocument->currentIndex() < 0) {
        mesaje::arata(QStringLiteral("Pentru a putea inregistra plata introduceti tipul documentului!"),
                      mesaje::Butoane::Ok, mesaje::Icon::Informatie, QStringLiteral("Atentie!"));
        cmbDocument->setFocus();
        return;
    }
    const std::optional<QDate> d = txtData->data();
    if (!d) {
        mesaje::arata(QStringLiteral("Data introdusa nu este valida. Verficati data!"), mesaje::Butoane::Ok,
                      mesaje::Icon::Informatie, QStringLiteral("Atentie!"));
        txtData->setFocus();
        return;
    }
    // Three outcomes meet here: true means saved, false means the payment no longer exists, and an
    // empty result means a conflict. value_or(true) treats the conflict like a success, so no
    // second message follows.
    bool exista = true;
    if (!modErrorHandling::incearca(
            QStringLiteral("cmdSalvare_Click"),
            [&] {
                // a conflict has shown its own message
                exista = modPlati::modificaPlata(m_id.toInt(), cmbDocument->currentData().toInt(), txtNumar->text(), *d)
                             .value_or(true);
            },
            QStringLiteral("Eroare salvare: "), mesaje::Icon::Critic))
        return;
    if (!exista)
        mesaje::arata(QStringLiteral("Documentul selectat nu exista in baza de date!"), mesaje::Butoane::Ok,
                      mesaje::Icon::Critic);
    // Also reached after a conflict or a missing payment, so the list shows what is stored now.
    // After an error the handler has already returned and the typed values remain.
    incarcaPlati();
}

// Cancels the payment kept in m_id by randCurent. It needs a filled row and a client name, then
// the right to delete, then a Yes.
void frmEditarePlati::cmdAnuleaza_Click() {
    const int r = grdDocumente->currentRow();
    const QTableWidgetItem* document = r >= 0 ? grdDocumente->item(r, 0) : nullptr;
    // Catches both no current row and the blank row of an empty list.
    if (!document || document->text().isEmpty()) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati un document pentru a-l anula"), mesaje::Butoane::Ok,
                      mesaje::Icon::Informatie);
        return;
    }
    if (m_client.isEmpty()) return;
    if (!modGeneral::permiteStergereAcum()) {
        cmdAnuleaza->setEnabled(false);
        return;
    }
    // The amount has no edit box, so it is read from column 4 of the grid; the type, number and
    // date in the question come from the edit boxes.
    const QString suma = modGeneral::formateazaNumar(modGeneral::numarDinInceput(grdDocumente->item(r, 4)->text()), 2);
    if (mesaje::intreabaImplicitNu(
            QStringLiteral("Confirmati anularea documentului:\r\n\r\nDocument: ") + cmbDocument->currentText() +
                QStringLiteral("\r\nNumar: ") + txtNumar->text() + QStringLiteral("\r\nData: ") + txtData->textData() +
                QStringLiteral("\r\nSuma: ") + suma + QStringLiteral(" ?"),
            mesaje::Butoane::YesNo, mesaje::Icon::Intrebare, QStringLiteral("Anulare document")) != mesaje::Yes)
        return;
    {
        // The block ends this object before the list is loaded again.
        const Clepsidra clepsidra;
        // one transaction: a failure leaves every collected amount as it was; the window stays open
        if (!modErrorHandling::incearca(
                QStringLiteral("cmdAnuleaza_Click"), [&] { modPlati::anuleazaPlata(m_id.toInt()); },
                QStringLiteral("Eroare anulare document: "), mesaje::Icon::Critic))
            return;
    }
    // Reached only after a successful cancellation; the reload also gives m_id and m_client new
    // values, so they no longer refer to the cancelled payment.
    incarcaPlati();
}

/*
 * Lets the operator pick a series and check the clients who are to receive a copy of one document.
 * The constructor builds the controls and fills them from the database, and the button then hands
 * the checked ids and the series to modCopiere, which does the copying. The number of copies stays
 * in the window for its opener to read after it closes.
 */
#include "doclist/frmCopiereSablon.h"
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include "core/clepsidra.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "doclist/modCopiere.h"
#include "documents/modEditor.h"
#include "ui/fereastralista.h"

frmCopiereSablon::frmCopiereSablon(int idFactura, QWidget* parent) : QDialog(parent), idFactura_(idFactura) {
    setObjectName(QStringLiteral("frmCopiereSablon"));
    setWindowTitle(QStringLiteral("Copiere document"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    auto* l = new QGridLayout(this);
    l->addWidget(new QLabel(QStringLiteral("Seria facturilor:"), this), 0, 0);
    cmbSerie = new QComboBox(this);
    cmbSerie->setObjectName(QStringLiteral("cmbSerie"));
    cmbSerie->setEditable(false);
    l->addWidget(cmbSerie, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Clienti:"), this), 1, 0, 1, 2);
    lstClienti = new QListWidget(this);
    lstClienti->setObjectName(QStringLiteral("lstClienti"));
    lstClienti->setMinimumSize(420, 260);
    l->addWidget(lstClienti, 2, 0, 1, 2);
    cmdCopiaza = new QPushButton(QStringLiteral("&Copiaza document"), this);
    cmdCopiaza->setObjectName(QStringLiteral("cmdCopiaza"));
    // Otherwise Enter pressed elsewhere in the dialog could press this button and start the
    // copying.
    cmdCopiaza->setAutoDefault(false);
    l->addWidget(cmdCopiaza, 3, 0, 1, 2, Qt::AlignHCenter);
    connect(cmdCopiaza, &QPushButton::clicked, this, [this] { cmdCopiaza_Click(); });

    // The order matters: a client can be checked only once listed, the series need idFurnizor_,
    // and the document's own series can be selected only after the list is filled. An exception in
    // one step skips those after it.
    modErrorHandling::incearca(
        QStringLiteral("frmCopiereSablon.Form_Load"),
        [&] {
            incarcaClienti();
            selecteazaClientFactura();
            idFurnizor_ = modCopiere::getIdFurnizorFactura(idFactura_);
            incarcaSerii();
            QString serie = modCopiere::getSerieFactura(idFactura_);
            modGeneral::selecteazaTextCombo(serie, cmbSerie);
        },
        QStringLiteral("Eroare incarcare clienti si serii pentru copiere: "));
    setFixedSize(sizeHint());
}

void frmCopiereSablon::incarcaClienti() {
    lstClienti->clear();
    // the clients the editor offers for the working firm, in its order
    const bool globali = tabelsetari::ClientiGlobali.da();
    // Without a working firm there is something to list only when clients are global.
    if (!sesiune().areFirma() && !globali) return;
    for (const auto& c : modEditor::clienti(sesiune().idFirma(), globali)) {
        auto* e = new QListWidgetItem(c.text, lstClienti);
        // The id travels with the row; the preselection and the copying both read it from here,
        // never from the text.
        e->setData(Qt::UserRole, c.id);
        e->setFlags(e->flags() | Qt::ItemIsUserCheckable);
        e->setCheckState(Qt::Unchecked);
    }
}

// When the document's client is not among those listed, nothing is checked and the operator starts
// from an empty choice.
void frmCopiereSablon::selecteazaClientFactura() {
    const int idClient = modCopiere::getIdClientFactura(idFactura_);
    for (int i = 0; i < lstClienti->count(); ++i)
        if (lstClienti->item(i)->data(Qt::UserRole).toInt() == idClient)
            lstClienti->item(i)->setCheckState(Qt::Checked);
}

void frmCopiereSablon::incarcaSerii() {
    cmbSerie->clear();
    const int tip = modCopiere::tipSerieCopie(idFactura_);
    // The box then stays empty, and the button refuses to copy for want of a series.
    if (tip < 0 || idFurnizor_ < 0) return;
    cmbSerie->addItems(modCopiere::serii(idFurnizor_, tip));
    // Filling an empty combo box selects its first entry; clearing that keeps a series nobody
    // chose from being used.
    cmbSerie->setCurrentIndex(-1);
}

void frmCopiereSablon::cmdCopiaza_Click() {
    if (cmbSerie->currentIndex() < 0) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati seria facturilor!"), mesaje::Butoane::Ok,
                      mesaje::Icon::Critic);
        return;
    }
    QList<int> clienti;
    for (int i = 0; i < lstClienti->count(); ++i)
        if (lstClienti->item(i)->checkState() == Qt::Checked)
            clienti.append(lstClienti->item(i)->data(Qt::UserRole).toInt());
    if (clienti.isEmpty()) {
        // this one box carries the program's own title
        mesaje::arata(QStringLiteral("Selectati cel putin un client pentru a copia factura!"), mesaje::Butoane::Ok,
                      mesaje::Icon::Atentie, QStringLiteral("Tarvelo"));
    } else {
        modCopiere::Copiate r;
        {
            // Lives only in this block, so the hourglass ends before the message box below opens.
            const Clepsidra c;
            // The keys are those given through folosesteChei, or the window's own, so an opener
            // that keeps them must call it before the button is pressed.
            r = modCopiere::copiazaLaClienti(idFactura_, clienti, cmbSerie->currentText(), bd::conexiune(), chei_);
        }
        copiate_ = r.numar;
        // after a lost connection its box said what became of the copy: a count of none would contradict it
        if (!r.legaturaPierduta || copiate_ > 0)
            mesaje::arata(modCopiere::mesajCopiate(copiate_), mesaje::Butoane::Ok, mesaje::Icon::Informatie);
    }
    // Reached also when no client was checked, with copiate_ unchanged; only a missing series
    // keeps the window open.
    accept();
}

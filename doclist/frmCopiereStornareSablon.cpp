/*
 * Asks for the series of the reversal, then has modCopiere reverse one invoice and copy it in a
 * single call. The constructor builds the form and loads the source's series and firm, on which
 * the list of choices depends. The button passes on the document and the selected series, together
 * with a write key found from those same two values.
 */
#include "doclist/frmCopiereStornareSablon.h"
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "core/coduri.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "doclist/modCopiere.h"

frmCopiereStornareSablon::frmCopiereStornareSablon(int idFactura, QWidget* parent)
    : QDialog(parent), idFactura_(idFactura) {
    setObjectName(QStringLiteral("frmCopiereStornareSablon"));
    setWindowTitle(QStringLiteral("Copiere / Stornare document"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSizeF(8.25);
    setFont(f);
    auto* l = new QVBoxLayout(this);
    auto* campuri = new QFormLayout;
    txtSerieFOriginala = new QLineEdit(this);
    txtSerieFOriginala->setObjectName(QStringLiteral("txtSerieFOriginala"));
    // Shown for reference only; the source's series is not to be changed here.
    txtSerieFOriginala->setEnabled(false);
    cmbSerieFStornata = new QComboBox(this);
    cmbSerieFStornata->setObjectName(QStringLiteral("cmbSerieFStornata"));
    cmbSerieFStornata->setEditable(false);
    txtSerieFCopiata = new QLineEdit(this);
    txtSerieFCopiata->setObjectName(QStringLiteral("txtSerieFCopiata"));
    campuri->addRow(QStringLiteral("Seria facturii originale:"), txtSerieFOriginala);
    campuri->addRow(QStringLiteral("Seria facturii stornate:"), cmbSerieFStornata);
    campuri->addRow(QStringLiteral("Seria facturii copiate:"), txtSerieFCopiata);
    l->addLayout(campuri);
    cmdCopiaza = new QPushButton(QStringLiteral("&Copiaza document"), this);
    cmdCopiaza->setObjectName(QStringLiteral("cmdCopiaza"));
    QFont aldin = cmdCopiaza->font();
    aldin.setBold(true);
    cmdCopiaza->setFont(aldin);
    // Keeps Enter in a text field from setting off the reversal.
    cmdCopiaza->setAutoDefault(false);
    l->addWidget(cmdCopiaza, 0, Qt::AlignHCenter);
    connect(cmdCopiaza, &QPushButton::clicked, this, [this] { cmdCopiaza_Click(); });

    modErrorHandling::incearca(
        QStringLiteral("frmCopiereStornareSablon.Form_Load"),
        [&] {
            // The series is read once and shown in both text fields. The firm has to be known
            // before the combo box is filled, because its series are looked up by it.
            serieFactura_ = modCopiere::getSerieFactura(idFactura_);
            idFurnizorFactura_ = modCopiere::getIdFurnizorFactura(idFactura_);
            txtSerieFOriginala->setText(serieFactura_);
            // the opener admits invoices only: the firm's invoice series
            cmbSerieFStornata->addItems(modCopiere::serii(idFurnizorFactura_, CodTipSerie::Facturi));
            // Undoes the automatic selection of the first entry, so the series of the reversal is
            // always a deliberate choice and the check in cmdCopiaza_Click has a meaning.
            cmbSerieFStornata->setCurrentIndex(-1);
            txtSerieFCopiata->setText(serieFactura_);
        },
        QStringLiteral("Eroare incarcare serii pentru copiere si stornare: "));
    // Measured after the fill; the height follows the contents, while the width is at least 360
    // pixels.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

void frmCopiereStornareSablon::cmdCopiaza_Click() {
    // The combo box is not editable, so an index below 0 means that nothing was selected,
    // including when the firm has no invoice series to offer.
    if (cmbSerieFStornata->currentIndex() < 0) {
        mesaje::arata(QStringLiteral("Trebuie sa selectati seria facturii stornate!"), mesaje::Butoane::Ok,
                      mesaje::Icon::Critic);
        return;
    }
    // asks its question first, so no hourglass here
    const QString serie = cmbSerieFStornata->currentText();
    // The key is picked by the content of the operation, so the document and series given to it
    // must be the same as those given to the call itself.
    modCopiere::storneazaSiCopiaza(idFactura_, serie, bd::conexiune(),
                                   &chei_->pentru(modCopiere::continutStornareCopiere(idFactura_, serie)));
    accept();
}

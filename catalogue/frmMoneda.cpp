/*
 * Shows one currency in a combo box with its rate beside it, and hands each new choice to
 * modCursBNR::seteazaMonedaCurenta as soon as the selection changes. m_emitere decides whether the
 * issue currency or the working one is read and set. The constructor fills the list, then either
 * shows the locked document's own currency with signals blocked or selects the session's currency
 * through the normal handler. Both buttons end in accept, since by then there is nothing left to
 * save.
 */
#include "catalogue/frmMoneda.h"
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include "catalogue/frmMonezi.h"
#include "catalogue/modCursBNR.h"
#include "core/bazadate.h"
#include "core/cautari.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "ui/interfatamain.h"

frmMoneda::frmMoneda(bool emitere, QWidget* parent) : QDialog(parent), m_emitere(emitere) {
    setObjectName(QStringLiteral("frmMoneda"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    const QString titlu = m_emitere ? QStringLiteral("Moneda de emitere") : QStringLiteral("Moneda curenta");
    setWindowTitle(titlu);

    auto* l = new QVBoxLayout(this);
    cadru = new QGroupBox(titlu, this);
    auto* g = new QGridLayout(cadru);
    cmbMoneda = new QComboBox(cadru);
    cmbMoneda->setObjectName(QStringLiteral("cmbMoneda"));
    txtCurs = new QLineEdit(QStringLiteral("0"), cadru);
    txtCurs->setObjectName(QStringLiteral("txtCurs"));
    txtCurs->setEnabled(false);
    txtCurs->setAlignment(Qt::AlignRight);
    LabelCurs = new QLabel(QStringLiteral("Curs curent:"), cadru);
    LabelCurs->setObjectName(QStringLiteral("LabelCurs"));
    g->addWidget(new QLabel(QStringLiteral("Nume:"), cadru), 0, 0);
    g->addWidget(cmbMoneda, 0, 1);
    g->addWidget(LabelCurs, 1, 0);
    g->addWidget(txtCurs, 1, 1);
    l->addWidget(cadru);
    auto* b = new QHBoxLayout;
    cmdMonezi = new QPushButton(QStringLiteral("&Nomenclator monezi"), this);
    cmdMonezi->setObjectName(QStringLiteral("cmdMonezi"));
    cmdInchide = new QPushButton(QStringLiteral("&Selecteaza && Iesire"), this);
    cmdInchide->setObjectName(QStringLiteral("cmdInchide"));
    cmdMonezi->setAutoDefault(false);
    cmdInchide->setAutoDefault(false);
    b->addWidget(cmdMonezi);
    b->addWidget(cmdInchide);
    l->addLayout(b);

    // An issue currency that is not set yet (id zero or below) becomes id 1 before it is read on
    // the next line, so issue mode starts with an id to look for.
    if (sesiune().idMonedaEmitere() <= 0) sesiune().seteazaMonedaEmitere(1);
    const int idAles = m_emitere ? sesiune().idMonedaEmitere() : sesiune().idMonedaCurenta();
    modErrorHandling::incearca(
        QStringLiteral("frmMoneda"),
        [&] {
            for (const modGeneral::Moneda& m : modGeneral::monezi()) cmbMoneda->addItem(m.nume, m.id);
        },
        QStringLiteral("Eroare incarcare monede: "));
    // Filling an empty combo makes Qt select the first entry. Going back to -1 before the signal
    // is connected turns the selection made further down into a real change, even when it lands on
    // entry 0.
    cmbMoneda->setCurrentIndex(-1);
    connect(cmbMoneda, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) cmbMoneda_Click();
    });
    // In issue mode this state stays as constructed and m_blocata stays false, so the document in
    // the editor does not restrict the choice of the issue currency.
    InterfataMain::StareEditor editor;
    if (!m_emitere) {
        editor = socluri::principala().stareEditor();
        m_blocata = frmMonezi::blocateDeDocument(editor);
    }
    // If the document locks the choice but its currency is missing from the list, the other branch
    // shows the session's currency instead. The box is still disabled below, because that depends
    // on m_blocata alone.
    if (m_blocata && editor.idMonedaDocument > 0 && cmbMoneda->findData(editor.idMonedaDocument) >= 0) {
        // the document in the editor keeps its own currency and rate: those are shown, said to be the document's,
        // and the session's working values are left as they are
        const QSignalBlocker b(cmbMoneda);
        cmbMoneda->setCurrentIndex(cmbMoneda->findData(editor.idMonedaDocument));
        txtCurs->setText(QString::number(modGeneral::rotunjeste(editor.cursDocument, 4), 'g', 15));
        LabelCurs->setText(QStringLiteral("Curs document curent:"));
    } else {
        // setCurrentIndex runs cmbMoneda_Click before it returns, so the flag marks exactly this
        // one call as the window's own selection. If idAles is not in the list, the index stays
        // -1, the handler does not run and the rate remains "0".
        m_primaSelectie = true;
        cmbMoneda->setCurrentIndex(cmbMoneda->findData(idAles));
        m_primaSelectie = false;
    }
    if (m_blocata) {
        cmbMoneda->setEnabled(false);
        cmbMoneda->setToolTip(QStringLiteral("Nu se poate schimba moneda cat timp sunt produse pe factura"));
        txtCurs->setToolTip(QStringLiteral("Nu se poate schimba cursul de schimb cat timp sunt produse pe factura"));
    }
    QPalette p = LabelCurs->palette();
    p.setColor(QPalette::WindowText, m_blocata ? QColor(255, 0, 0) : QColor(0, 0, 0));
    LabelCurs->setPalette(p);

    connect(cmdMonezi, &QPushButton::clicked, this, [this] { cmdMonezi_Click(); });
    connect(cmdInchide, &QPushButton::clicked, this, [this] { accept(); });
}

void frmMoneda::cmbMoneda_Click() {
    const int id = cmbMoneda->currentData().toInt();
    modErrorHandling::incearca(
        QStringLiteral("frmMoneda"),
        [&] {
            // the rate a new document is registered at: the table's to four decimals
            const double curs = modCursBNR::getCursMoneda(id);
            // A rate of 4.97654 is shown as 4.9765. A rate of zero or below is shown as it came,
            // without rounding.
            txtCurs->setText(QString::number(curs > 0 ? modGeneral::rotunjeste(curs, 4) : curs, 'g', 15));
            if (m_primaSelectie && !m_emitere)  // the session's copy of the rate follows the table it shows
                modCursBNR::seteazaMonedaCurenta(id, 0, true, false);
            else if (m_primaSelectie)  // only repaints the main window's labels
                modCursBNR::seteazaMonedaCurenta(sesiune().idMonedaEmitere(), 0, true, true);
            else if (m_emitere)
                modCursBNR::seteazaMonedaCurenta(id, 0, true, true);
            else
                modCursBNR::seteazaMonedaCurenta(id, 0, false, false);
        },
        QStringLiteral("Eroare schimbare moneda: "));
}

void frmMoneda::cmdMonezi_Click() {
    if (m_blocata) {
        mesaje::arata(frmMonezi::mesajBlocate, mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return;
    }
    {
        // The list here was filled once, in the constructor. Closing this window after the other
        // one means it does not go on offering currencies read before they were edited.
        frmMonezi f(this);
        f.exec();
    }
    accept();
}

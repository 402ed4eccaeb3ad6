/*
 * Looks up one document and hands it to the report viewer. The constructor builds the form and
 * wires the signals; the checked radio button gives a kind code that selects both the default
 * series and the documents searched. Leaving the year box normalises and checks the year, and the
 * button turns the typed text into numbers, asks modVizualizareFactura for the id and opens the
 * preview. Nothing is kept between lookups except what the widgets hold, so a click reads them
 * afresh.
 */
#include "doclist/frmVizualizareFactura.h"
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <climits>
#include <cmath>
#include "core/ceas.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "doclist/cererirapoarte.h"
#include "doclist/modVizualizareFactura.h"
#include "partners/modSerii.h"
#include "ui/controale.h"
#include "ui/tastatura.h"

namespace {
// the whole part of the number the text begins with; 0 when it begins with none
qint64 numarInceput(const QString& text) {
    // Takes an optional sign and the digits after it, and converts just that part: "2024a" gives
    // 2024, while "abc", a lone sign or a number too long for 64 bits gives 0, which is what
    // toLongLong returns when it fails.
    const QString t = text.trimmed();
    int i = 0;
    if (i < t.size() && (t[i] == u'-' || t[i] == u'+')) ++i;
    while (i < t.size() && t[i].isDigit()) ++i;
    return t.left(i).toLongLong();
}
}  // namespace

frmVizualizareFactura::frmVizualizareFactura(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVizualizareFactura"));
    setWindowTitle(QStringLiteral("Vizualizare Document"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    auto* l = new QVBoxLayout(this);
    auto* cadru = new QGroupBox(QStringLiteral("Vizualizare Document"), this);
    l->addWidget(cadru);
    auto* v = new QVBoxLayout(cadru);
    auto* campuri = new QFormLayout;
    txtSerie = controale::casetaDreapta(cadru, "txtSerie", 10);
    txtNumar = controale::casetaDreapta(cadru, "txtNumar", 10);
    txtAn = controale::casetaDreapta(cadru, "txtAn", 4);
    campuri->addRow(QStringLiteral("Seria:"), txtSerie);
    campuri->addRow(QStringLiteral("Numarul:"), txtNumar);
    campuri->addRow(QStringLiteral("Anul:"), txtAn);
    v->addLayout(campuri);
    auto* tip = new QGroupBox(QStringLiteral("Tipul:"), cadru);
    auto* ht = new QHBoxLayout(tip);
    optNormala = new QRadioButton(QStringLiteral("Normala"), tip);
    optNormala->setObjectName(QStringLiteral("optNormala"));
    optProforma = new QRadioButton(QStringLiteral("Proforma"), tip);
    optProforma->setObjectName(QStringLiteral("optProforma"));
    optAviz = new QRadioButton(QStringLiteral("Aviz"), tip);
    optAviz->setObjectName(QStringLiteral("optAviz"));
    for (QRadioButton* o : {optNormala, optProforma, optAviz}) {
        ht->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this] { optiuneAleasa(); });
    }
    // setChecked does not emit clicked, so the handler connected above does not run here; the
    // first series is loaded at the end of the constructor.
    optNormala->setChecked(true);
    v->addWidget(tip);
    cmdVizualizare = new QPushButton(QStringLiteral("Vizualizare"), cadru);
    cmdVizualizare->setObjectName(QStringLiteral("cmdVizualizare"));
    // Push buttons in a dialog are auto-default in Qt, and Enter in a text box would otherwise
    // press this one.
    cmdVizualizare->setAutoDefault(false);
    v->addWidget(cmdVizualizare);
    connect(cmdVizualizare, &QPushButton::clicked, this, [this] { cmdVizualizare_Click(); });
    txtAn->installEventFilter(this);
    modGeneral::aplicaObiceiuriTastatura(this);

    // Set ahead of the series read, so the box holds the current year whatever becomes of that
    // read.
    txtAn->setText(QString::number(ceas::azi().year()));
    modErrorHandling::incearca(
        QStringLiteral("frmVizualizareFactura"),
        [this] { txtSerie->setText(modSerii::getSerieImplicita(sesiune().idFirma(), getTipSerie())); },
        QStringLiteral("Eroare incarcare serie implicita: "));
}

// The same code goes to the series lookup and to the document search, so the two must keep
// agreeing on it.
int frmVizualizareFactura::getTipSerie() const {
    if (optNormala->isChecked()) return 1;
    if (optProforma->isChecked()) return 3;
    if (optAviz->isChecked()) return 5;
    return 0;
}

void frmVizualizareFactura::optiuneAleasa() {
    modErrorHandling::incearca(
        QStringLiteral("frmVizualizareFactura"),
        [this] { txtSerie->setText(modSerii::getSerieImplicita(sesiune().idFirma(), getTipSerie())); },
        QStringLiteral("Eroare incarcare serie implicita: "));
}

// The event still goes to the base class after the check, and the box gets its normal focus
// handling.
bool frmVizualizareFactura::eventFilter(QObject* o, QEvent* e) {
    if (o == txtAn && e->type() == QEvent::FocusOut) txtAn_LostFocus();
    return QDialog::eventFilter(o, e);
}

void frmVizualizareFactura::txtAn_LostFocus() {
    const qint64 an = numarInceput(txtAn->text());
    // The box is rewritten with the number read: "2024 x" becomes 2024, and an empty box becomes
    // 0, which then fails the test below. The limits 1900 and 2100 themselves pass.
    txtAn->setText(QString::number(an));
    if (an < 1900 || an > 2100) {
        mesaje::arata(QStringLiteral("Introduceti anul in care a fost inregistrata factura cautata"),
                      mesaje::Butoane::Ok, mesaje::Icon::Informatie);
        txtAn->setFocus();
    }
}

void frmVizualizareFactura::cmdVizualizare_Click() {
    if (sesiune().faraFirmaActiva() == 1) return;
    const QString text = txtNumar->text().trimmed();
    bool esteNumar = false;
    const double numar = text.toDouble(&esteNumar);
    if (!esteNumar || text.isEmpty() || text == QLatin1String("0")) {
        mesaje::arata(QStringLiteral("Tastati numarul documentul pe care doriti sa il vizualizati !"),
                      mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        txtNumar->clear();
    } else {
        const int tipSerie = getTipSerie();
        modErrorHandling::incearca(
            QStringLiteral("cmdVizualizare_Click"),
            [&] {
                // A typed 2.6 searches for number 3. A value outside the int range becomes
                // 2147483648, one above INT_MAX: no int can equal it, whereas a wrapped value
                // could match some other document.
                const double rotunjit = std::round(numar);
                const qint64 n =
                    rotunjit < double(INT_MIN) || rotunjit > double(INT_MAX) ? qint64(INT_MAX) + 1 : qint64(rotunjit);
                const int id = modVizualizareFactura::gasesteDocument(
                    txtSerie->text(), n, int(numarInceput(txtAn->text())), sesiune().idFirma(), tipSerie);
                // Kind 0, with no option checked, is shown with the report of kind 1.
                const int tip = tipSerie == 5 ? 5 : tipSerie == 3 ? 3 : 1;
                rapoarte::arata(cererirapoarte::cerereDocument(rapoarte::Mod::Previzualizare, id, tip,
                                                               rapoarte::familieDocument(tip)));
            },
            QStringLiteral("Eroare cautare document pentru vizualizare: "));
    }
    txtNumar->setFocus();
}

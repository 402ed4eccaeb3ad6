/*
 * Asks for a ranking of products over a period and sends it as one CerereTopProduse. The
 * constructor builds the period and option groups and loads the currencies, the sort list and the
 * default dates. The number of products is free text: eventFilter tidies it when the box loses
 * focus, and genereazaSituatie parses it again with the same rounding before checking its range.
 * The request is sent only after the firm, the count, the currency and the period have all been
 * accepted, in that order.
 */
#include "reports/frmSituatieTopProduse.h"
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include "core/clepsidra.h"
#include "core/mesaje.h"
#include "core/numere.h"

namespace {
// the viewer's count is a 16-bit integer
constexpr double numarMaximProduse = 32767;
}  // namespace

frmSituatieTopProduse::frmSituatieTopProduse(QWidget* parinte)
    : frmSituatie(parinte, QStringLiteral("Situatie top produse"), "frmSituatieTopProduse") {
    auto* continut = new QWidget(this);
    auto* v = new QVBoxLayout(continut);
    v->setContentsMargins(0, 0, 0, 0);

    auto* FramePerioada = new QGroupBox(QStringLiteral("Perioada"), continut);
    auto* p = new QGridLayout(FramePerioada);
    txtDataInitiala = casetaData(FramePerioada, "txtDataInitiala", FelData::Simpla);
    txtDataFinala = casetaData(FramePerioada, "txtDataFinala", FelData::Simpla);
    p->addWidget(eticheta(FramePerioada, QStringLiteral("Data initiala:")), 0, 0);
    p->addWidget(txtDataInitiala, 0, 1);
    p->addWidget(eticheta(FramePerioada, QStringLiteral("Data finala:")), 1, 0);
    p->addWidget(txtDataFinala, 1, 1);
    v->addWidget(FramePerioada);

    auto* FrameOptiuni = new QGroupBox(QStringLiteral("Optiuni"), continut);
    auto* g = new QGridLayout(FrameOptiuni);
    cmbMoneda = new QComboBox(FrameOptiuni);
    cmbMoneda->setObjectName(QStringLiteral("cmbMoneda"));
    cmbSortare = new QComboBox(FrameOptiuni);
    cmbSortare->setObjectName(QStringLiteral("cmbSortare"));
    // The default is plain text and goes through the same parsing and range check as a typed
    // number.
    txtNrProduse = new QLineEdit(QStringLiteral("100"), FrameOptiuni);
    txtNrProduse->setObjectName(QStringLiteral("txtNrProduse"));
    txtNrProduse->setAlignment(Qt::AlignRight);
    // Makes this dialog see the box's events before the box does; without it eventFilter would not
    // get the FocusOut it waits for.
    txtNrProduse->installEventFilter(this);
    chkAvizeNefacturate = new QCheckBox(QStringLiteral("Include avize nefacturate"), FrameOptiuni);
    chkAvizeNefacturate->setObjectName(QStringLiteral("chkAvizeNefacturate"));
    chkAvizeNefacturate->setChecked(true);
    g->addWidget(new QLabel(QStringLiteral("Moneda:"), FrameOptiuni), 0, 0);
    g->addWidget(cmbMoneda, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Sortare:"), FrameOptiuni), 1, 0);
    g->addWidget(cmbSortare, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Numar produse:"), FrameOptiuni), 2, 0);
    g->addWidget(txtNrProduse, 2, 1);
    g->addWidget(chkAvizeNefacturate, 3, 0, 1, 2);
    v->addWidget(FrameOptiuni);

    finalizeaza(continut);
    connect(cmdGenereaza, &QPushButton::clicked, this, [this] { genereazaSituatie(); });
    ruleaza(
        "Form_Load",
        [this] {
            incarcaMonezi();
            incarcaSortare();
            perioadaImplicita(txtDataInitiala, txtDataFinala);
        },
        QStringLiteral("Eroare incarcare date pentru situatie: "));
}

// Qualified because this method hides the base one that takes the combo to fill.
void frmSituatieTopProduse::incarcaMonezi() { frmSituatie::incarcaMonezi(cmbMoneda); }

// genereazaSituatie reads the order by position, with 0 as Cantitativa and the rest as Valorica,
// so the two texts must not be swapped here alone.
void frmSituatieTopProduse::incarcaSortare() {
    cmbSortare->clear();
    cmbSortare->addItems({QStringLiteral("Cantitativa"), QStringLiteral("Valorica")});
    cmbSortare->setCurrentIndex(0);
}

// std::floor goes down, not towards zero: a parsed 12.9 is shown as 12 and -0.5 as -1. The 'f'
// format with no decimals keeps large numbers in plain digits, where the default format would turn
// 1234567 into 1.23457e+06.
bool frmSituatieTopProduse::eventFilter(QObject* o, QEvent* e) {
    // leaving the box keeps the whole part of its number, rounded down
    if (o == txtNrProduse && e->type() == QEvent::FocusOut)
        txtNrProduse->setText(QString::number(std::floor(modGeneral::numarDinInceput(txtNrProduse->text())), 'f', 0));
    // The event still goes to the base class after the text is rewritten. Returning true here
    // instead would swallow the focus change before the line edit could handle it.
    return frmSituatie::eventFilter(o, e);
}

void frmSituatieTopProduse::genereazaSituatie() {
    ruleaza(
        "genereazaSituatie",
        [this] {
            const auto firma = firmaActiva();
            if (!firma) return;
            // the count the box shows once left: the whole part, rounded down
            const double numar = std::floor(modGeneral::numarDinInceput(txtNrProduse->text()));
            // Written as a negation so that NaN is refused too, since every ordered comparison
            // with NaN is false. After rounding, 0.7 becomes 0 and is refused, 32767.9 becomes
            // 32767 and passes, and 32768 is refused.
            if (!(numar > 0) || numar > numarMaximProduse) {
                mesaje::arata(QStringLiteral("Numar produse incorect!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
                txtNrProduse->setFocus();
                return;
            }
            // An unselected currency would otherwise be read as id 0 by currentData().toInt().
            if (cmbMoneda->currentIndex() < 0) {
                mesaje::arata(QStringLiteral("Nu ati selectat o moneda!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
                cmbMoneda->setFocus();
                return;
            }
            const auto p = perioada(txtDataInitiala, txtDataFinala);
            if (!p) return;
            Clepsidra clepsidra;
            rapoarte::CerereTopProduse c;
            c.idFurnizor = *firma;
            c.perioada = *p;
            c.idMoneda = cmbMoneda->currentData().toInt();
            // The value is already whole and between 1 and 32767, so the conversion loses nothing;
            // a double outside the range of int would be undefined behaviour here.
            c.numarProduse = int(numar);
            c.ordine =
                cmbSortare->currentIndex() == 0 ? rapoarte::OrdineTop::Cantitativa : rapoarte::OrdineTop::Valorica;
            c.cuAvizeNefacturate = chkAvizeNefacturate->isChecked();
            trimite(c);
        },
        QStringLiteral("Eroare generare situatie: "));
}

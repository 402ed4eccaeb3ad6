/*
 * Supplies the building blocks from which report dialogs are assembled. The constructor sets up
 * the window and the generate button; helpers then create controls, enter them in date_, cautari_
 * or mutari_ and install this object as their event filter. eventFilter looks a control up in
 * those collections to decide what Enter and a loss of focus do. A derived dialog adds its
 * controls, calls finalizeaza with their container and connects the button itself.
 */
#include "reports/frmSituatie.h"
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <tuple>
#include "core/cautari.h"
#include "core/ceas.h"
#include "core/date.h"
#include "core/jurnal.h"
#include "core/sesiune.h"
#include "core/sistem.h"
#include "ui/rapoarte.h"
#include "ui/tastatura.h"

frmSituatie::frmSituatie(QWidget* parinte, const QString& titlu, const char* numeObiect) : QDialog(parinte) {
    setObjectName(QString::fromLatin1(numeObiect));
    setWindowTitle(titlu);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    cmdGenereaza = new QPushButton(QStringLiteral("&Genereaza Situatie"), this);
    cmdGenereaza->setObjectName(QStringLiteral("cmdGenereaza"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in a box could then
    // press this one.
    cmdGenereaza->setAutoDefault(false);
}

void frmSituatie::trimite(const rapoarte::Cerere& c) { rapoarte::arata(c); }

CasetaData* frmSituatie::casetaData(QWidget* parinte, const char* nume, FelData fel) {
    auto* c = new CasetaData(parinte);
    c->setObjectName(QString::fromLatin1(nume));
    c->setFixedWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    date_.insert(c, fel);
    c->installEventFilter(this);
    return c;
}

QLabel* frmSituatie::eticheta(QWidget* parinte, const QString& text) { return new QLabel(text, parinte); }

// Both the combo and its inner line edit are registered, so Enter is caught whichever of them
// receives the key. The combo has to be editable by then, otherwise lineEdit() is null and only
// the combo is watched.
void frmSituatie::laEnter(QComboBox* combo, std::function<void()> cautare) {
    combo->setProperty(modGeneral::proprietateEnterPropriu, true);
    cautari_.insert(combo, cautare);
    combo->installEventFilter(this);
    if (QLineEdit* l = combo->lineEdit()) {
        l->setProperty(modGeneral::proprietateEnterPropriu, true);
        cautari_.insert(l, cautare);
        l->installEventFilter(this);
    }
}

void frmSituatie::enterMutaMaiDeparte(QWidget* w) {
    w->setProperty(modGeneral::proprietateEnterPropriu, true);
    mutari_.append(w);
    w->installEventFilter(this);
}

frmSituatie::PerioadaDubla frmSituatie::perioadaDubla(QWidget* parinte, FelData fel) {
    PerioadaDubla p;
    p.cadru = new QGroupBox(QStringLiteral("Perioada situatiei "), parinte);
    p.cadru->setObjectName(QStringLiteral("FramePerioada"));
    auto* g = new QGridLayout(p.cadru);
    p.optData = new QRadioButton(QStringLiteral("Data facturilor:"), p.cadru);
    p.optData->setObjectName(QStringLiteral("optData"));
    p.optScadenta = new QRadioButton(QStringLiteral("Data termenelor scadente:"), p.cadru);
    p.optScadenta->setObjectName(QStringLiteral("optScadenta"));
    p.optData->setChecked(true);
    p.txtDataInitiala1 = casetaData(p.cadru, "txtDataInitiala1", fel);
    p.txtDataFinala1 = casetaData(p.cadru, "txtDataFinala1", fel);
    p.txtDataInitiala2 = casetaData(p.cadru, "txtDataInitiala2", fel);
    p.txtDataFinala2 = casetaData(p.cadru, "txtDataFinala2", fel);
    QList<QWidget*> pereche1 = {p.txtDataInitiala1, p.txtDataFinala1};
    QList<QWidget*> pereche2 = {p.txtDataInitiala2, p.txtDataFinala2};
    int rand = 0;
    // Each option has its two boxes on the row below it, so the pairs start at rows 0 and 2. The
    // labels join the lists here to be greyed with their boxes, so the lambda below must copy the
    // lists after this loop.
    for (auto [opt, ini, fin, lista] : {std::tuple{p.optData, p.txtDataInitiala1, p.txtDataFinala1, &pereche1},
                                        std::tuple{p.optScadenta, p.txtDataInitiala2, p.txtDataFinala2, &pereche2}}) {
        QLabel* a = eticheta(p.cadru, QStringLiteral("Data initiala:"));
        QLabel* b = eticheta(p.cadru, QStringLiteral("Data finala:"));
        g->addWidget(opt, rand, 0, 1, 4);
        g->addWidget(a, rand + 1, 0);
        g->addWidget(ini, rand + 1, 1);
        g->addWidget(b, rand + 1, 2);
        g->addWidget(fin, rand + 1, 3);
        lista->append({a, b});
        rand += 2;
    }
    auto activeaza = [pereche1, pereche2](bool primul) {
        for (QWidget* w : pereche1) w->setEnabled(primul);
        for (QWidget* w : pereche2) w->setEnabled(!primul);
    };
    // optData was checked before the connection below exists, so the starting state has to be set
    // by hand.
    activeaza(true);
    // One connection serves both options: the radio buttons exclude each other, so picking
    // optScadenta switches optData off and sends false.
    connect(p.optData, &QRadioButton::toggled, this, [activeaza](bool da) { activeaza(da); });
    connect(p.optData, &QRadioButton::clicked, this, [t = p.txtDataInitiala1] { t->setFocus(); });
    connect(p.optScadenta, &QRadioButton::clicked, this, [t = p.txtDataInitiala2] { t->setFocus(); });
    perioadaImplicita(p.txtDataInitiala1, p.txtDataFinala1);
    perioadaImplicita(p.txtDataInitiala2, p.txtDataFinala2);
    return p;
}

// Only the chosen pair is checked, so an invalid date in the disabled one does not hold up the
// report.
std::optional<rapoarte::Perioada> frmSituatie::perioadaAleasa(const PerioadaDubla& p) {
    return p.optData->isChecked() ? perioada(p.txtDataInitiala1, p.txtDataFinala1)
                                  : perioada(p.txtDataInitiala2, p.txtDataFinala2);
}

std::optional<int> frmSituatie::idSelectat(const QComboBox* combo) {
    const int i = combo->currentIndex();
    // Typing in an editable combo leaves currentIndex where it was. After picking "Alfa" and
    // changing the text to "Alf" the index still points at "Alfa", whose id would no longer match
    // what is shown.
    if (i < 0 || combo->currentText() != combo->itemText(i)) return std::nullopt;
    return combo->itemData(i).toInt();
}

void frmSituatie::finalizeaza(QWidget* continut) {
    auto* l = new QVBoxLayout(this);
    l->addWidget(continut);
    l->addWidget(cmdGenereaza, 0, Qt::AlignRight);
    l->setSizeConstraint(QLayout::SetFixedSize);
    modGeneral::aplicaObiceiuriTastatura(this);
}

std::optional<int> frmSituatie::firmaActiva() {
    if (modGeneral::faraFurnizorActiv() == 1) return std::nullopt;
    return sesiune().idFirma();
}

std::optional<rapoarte::Perioada> frmSituatie::perioada(CasetaData* inceput, CasetaData* sfarsit) {
    for (CasetaData* c : {inceput, sfarsit})
        if (!modGeneral::valideazaData(c)) return std::nullopt;
    return rapoarte::Perioada{*inceput->data(), *sfarsit->data()};
}

void frmSituatie::ruleaza(const char* procedura, const std::function<void()>& pas, const QString& mesaj) {
    modErrorHandling::incearca(QString::fromLatin1(procedura), pas, mesaj, mesaje::Icon::Implicit, objectName());
}

void frmSituatie::incarcaMonezi(QComboBox* cmbMoneda) {
    cmbMoneda->clear();
    int ron = -1;
    for (const auto& m : modGeneral::monezi()) {
        cmbMoneda->addItem(m.nume, m.id);
        if (m.nume == QLatin1String("RON")) ron = cmbMoneda->count() - 1;
    }
    cmbMoneda->setCurrentIndex(ron);
}

// Either box may be null and is then skipped. On 2025-06-20 the range becomes 2025-06-20 to
// 2025-12-31.
void frmSituatie::perioadaImplicita(CasetaData* inceput, CasetaData* sfarsit) {
    const QDate azi = ceas::azi();
    if (inceput) inceput->seteazaData(azi);
    if (sfarsit) sfarsit->seteazaData(QDate(azi.year(), 12, 31));
}

bool frmSituatie::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The keypad's Enter carries KeypadModifier, so only Ctrl, Alt and Shift are tested
        // instead of requiring no modifier at all.
        const bool enter = (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                           !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
        if (enter) {
            if (const auto it = cautari_.constFind(o); it != cautari_.constEnd()) {
                // Copied out of the hash so that the function stays alive even if the search
                // changes cautari_.
                const auto cautare = *it;
                ruleaza("cautare", cautare, QStringLiteral("Eroare cautare: "));
                return true;
            }
            // The default Completa keeps unregistered objects out. A box registered as Completa is
            // not handled here either; its Enter goes on to the box itself.
            if ((date_.value(o, FelData::Completa) == FelData::Simpla && date_.contains(o)) || mutari_.contains(o)) {
                modGeneral::trimiteTasta(modGeneral::tasta::Tab, true);
                return true;
            }
        }
    }
    // Here the default is Simpla, for the same reason. date_ is filled only by casetaData, which
    // makes the cast to CasetaData below valid.
    if (e->type() == QEvent::FocusOut && date_.value(o, FelData::Simpla) == FelData::Completa) {
        const auto motiv = static_cast<QFocusEvent*>(e)->reason();
        // leaving for another control of this window; the button checks the dates itself
        const bool spreControl = motiv != Qt::ActiveWindowFocusReason && motiv != Qt::PopupFocusReason;
        // Qt has already moved focusWidget to the new control when FocusOut arrives. Without the
        // cmdGenereaza test a bad date would be refused here before the button's own check; the
        // isVisible test skips a dialog that is being hidden.
        if (spreControl && isVisible() && QApplication::focusWidget() != cmdGenereaza)
            modGeneral::valideazaData(static_cast<CasetaData*>(o));
    }
    return QDialog::eventFilter(o, e);
}

QComboBox* frmSituatie::comboCautare(QWidget* parinte, const char* nume, int latime) {
    auto* c = new QComboBox(parinte);
    c->setObjectName(QString::fromLatin1(nume));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    if (latime > 0) c->setMinimumWidth(latime);
    return c;
}

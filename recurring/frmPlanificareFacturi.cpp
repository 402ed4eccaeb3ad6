/*
 * Lets the operator choose the issue days, issue months and period of a schedule, and gives the
 * choice back only through a save that passes its date checks. The constructor builds the controls
 * and fills them from m_planificare, and showEvent keeps their values as the base that reject
 * compares with. salveaza reads the controls back into m_planificare, from where the caller takes
 * them with planificare(). Two encodings run through the code: 0 in a list of days or months
 * stands for every one, and an end date in 2099 stands for no end.
 */
#include "recurring/frmPlanificareFacturi.h"
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include "core/mesaje.h"
#include "ui/controale.h"
#include "ui/txtdata.h"

namespace {
// In calendar order, since incarcaLuni takes month l from index l - 1: month 3 is luni.at(2),
// Martie.
const QStringList luni = {QStringLiteral("Ianuarie"),  QStringLiteral("Februarie"), QStringLiteral("Martie"),
                          QStringLiteral("Aprilie"),   QStringLiteral("Mai"),       QStringLiteral("Iunie"),
                          QStringLiteral("Iulie"),     QStringLiteral("August"),    QStringLiteral("Septembrie"),
                          QStringLiteral("Octombrie"), QStringLiteral("Noiembrie"), QStringLiteral("Decembrie")};
const QString textFinalaAnterioara = QStringLiteral("Data nu poate fi anterioara celei initale!");

QListWidget* lista(QWidget* p, const char* nume) {
    auto* l = new QListWidget(p);
    l->setObjectName(QLatin1String(nume));
    l->setSelectionMode(QAbstractItemView::MultiSelection);  // a click toggles an item
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}
}  // namespace

// The signals are connected before the values are loaded, but toggled fires only when a box really
// changes, so the loading code also sets the enabled states itself. inModificare affects only the
// label of the start date.
frmPlanificareFacturi::frmPlanificareFacturi(const modFacturiPeriodice::Planificare& p, bool inModificare,
                                             QWidget* parinte)
    : QDialog(parinte), m_planificare(p) {
    setObjectName(QStringLiteral("frmPlanificareFacturi"));
    setWindowTitle(QStringLiteral("Planificare factura periodica"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);

    chkFiecareZi = new QCheckBox(QStringLiteral("Fiecare zi"), this);
    chkFiecareZi->setObjectName(QStringLiteral("chkFiecareZi"));
    lstZile = lista(this, "lstZile");
    chkFiecareLuna = new QCheckBox(QStringLiteral("Fiecare luna"), this);
    chkFiecareLuna->setObjectName(QStringLiteral("chkFiecareLuna"));
    lstLuni = lista(this, "lstLuni");
    lblDataInitiala = new QLabel(this);
    lblDataInitiala->setObjectName(QStringLiteral("lblDataInitiala"));
    lblDataInitiala->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtDataInitiala = new CasetaData(this);
    txtDataInitiala->setObjectName(QStringLiteral("txtDataInitiala"));
    lblDataFinala = new QLabel(QStringLiteral("pana la:"), this);
    lblDataFinala->setObjectName(QStringLiteral("lblDataFinala"));
    lblDataFinala->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtDataFinala = new CasetaData(this);
    txtDataFinala->setObjectName(QStringLiteral("txtDataFinala"));
    chkNelimitat = new QCheckBox(QStringLiteral("Facturile se vor emite pe termen nelimitat."), this);
    chkNelimitat->setObjectName(QStringLiteral("chkNelimitat"));
    cmdSalveaza = new QPushButton(QStringLiteral("&Salveaza"), this);
    cmdSalveaza->setObjectName(QStringLiteral("cmdSalveaza"));
    QFont f = cmdSalveaza->font();
    f.setBold(true);
    cmdSalveaza->setFont(f);
    // With auto-default on, Enter in a date box could press this button, as QDialog does, and save
    // the schedule unasked.
    cmdSalveaza->setAutoDefault(false);

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Zile emitere:"), this), 0, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Luni emitere:"), this), 0, 2, 1, 2);
    g->addWidget(chkFiecareZi, 1, 0, 1, 2);
    g->addWidget(chkFiecareLuna, 1, 2, 1, 2);
    g->addWidget(lstZile, 2, 0, 1, 2);
    g->addWidget(lstLuni, 2, 2, 1, 2);
    g->addWidget(lblDataInitiala, 3, 0);
    g->addWidget(txtDataInitiala, 3, 1);
    g->addWidget(lblDataFinala, 3, 2);
    g->addWidget(txtDataFinala, 3, 3);
    g->addWidget(chkNelimitat, 4, 0, 1, 4);
    g->addWidget(cmdSalveaza, 5, 0, 1, 4);
    resize(300, 530);

    connect(chkFiecareZi, &QCheckBox::toggled, this, [this](bool c) { lstZile->setEnabled(!c); });
    connect(chkFiecareLuna, &QCheckBox::toggled, this, [this](bool c) { lstLuni->setEnabled(!c); });
    connect(chkNelimitat, &QCheckBox::toggled, this, [this](bool c) {
        lblDataFinala->setEnabled(!c);
        txtDataFinala->setEnabled(!c);
    });
    connect(cmdSalveaza, &QPushButton::clicked, this, [this] {
        if (salveaza()) accept();
    });
    txtDataFinala->installEventFilter(this);

    incarcaZile();
    incarcaLuni();
    txtDataInitiala->seteazaData(m_planificare.dataInitiala);
    txtDataFinala->seteazaData(m_planificare.dataFinala);
    // salveaza stores an unlimited period as 01.01.2099, so the year alone tells it here: an end
    // of 31.12.2025 leaves the box clear, a day in 2099 ticks it.
    const bool nelimitat = m_planificare.dataFinala.year() == 2099;
    chkNelimitat->setChecked(nelimitat);
    lblDataFinala->setEnabled(!nelimitat);
    txtDataFinala->setEnabled(!nelimitat);
    lblDataInitiala->setText(inModificare ? QStringLiteral("Urmatoarea emitere:") : QStringLiteral("Incepand din:"));
}

// A spontaneous show, such as restoring a minimised window, must not take the snapshot again:
// edits made so far would become the base and reject would no longer notice them.
void frmPlanificareFacturi::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) m_valoriLaDeschidere = controale::valoriControale(this);
}

// A successful save closes through accept and does not pass here, so the question comes only when
// the window is left without saving.
void frmPlanificareFacturi::reject() {
    if (!controale::poateRenunta(this, m_valoriLaDeschidere)) return;
    QDialog::reject();
}

void frmPlanificareFacturi::incarcaZile() {
    chkFiecareZi->setChecked(m_planificare.zile.contains(0));
    lstZile->setEnabled(!chkFiecareZi->isChecked());
    lstZile->clear();
    for (int zi = 1; zi <= 31; ++zi) {
        auto* i = new QListWidgetItem(QString::number(zi), lstZile);
        // setSelected works only on an item that is already in a list, which the constructor above
        // has seen to.
        i->setSelected(m_planificare.zile.contains(zi));
    }
    // Removes the current item while NoUpdate leaves the selection just made as it is.
    lstZile->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
}

void frmPlanificareFacturi::incarcaLuni() {
    chkFiecareLuna->setChecked(m_planificare.luni.contains(0));
    lstLuni->setEnabled(!chkFiecareLuna->isChecked());
    lstLuni->clear();
    for (int l = 1; l <= 12; ++l) {
        auto* i = new QListWidgetItem(luni.at(l - 1), lstLuni);
        // The item shows a name, so the month number travels beside it for citesteLuni to read
        // back.
        i->setData(Qt::UserRole, l);
        i->setSelected(m_planificare.luni.contains(l));
    }
    lstLuni->setCurrentItem(nullptr, QItemSelectionModel::NoUpdate);
}

// A ticked box wins over whatever is still selected in the disabled list: {0} comes back alone.
// Otherwise the numbers come in ascending order, for example {3, 6}, and nothing selected gives an
// empty list.
QList<int> frmPlanificareFacturi::citesteLuni() const {
    if (chkFiecareLuna->isChecked()) return {0};
    QList<int> r;
    for (int i = 0; i < lstLuni->count(); ++i)
        if (lstLuni->item(i)->isSelected()) r.append(lstLuni->item(i)->data(Qt::UserRole).toInt());
    return r;
}

QList<int> frmPlanificareFacturi::citesteZile() const {
    if (chkFiecareZi->isChecked()) return {0};
    QList<int> r;
    for (int i = 0; i < lstZile->count(); ++i)
        if (lstZile->item(i)->isSelected()) r.append(lstZile->item(i)->text().toInt());
    return r;
}

// An end before the start is refused; the same day is accepted.
bool frmPlanificareFacturi::dataFinalaAcceptata() {
    if (chkNelimitat->isChecked()) return true;
    const auto inceput = txtDataInitiala->data(), sfarsit = txtDataFinala->data();
    // A date that cannot be read passes here, as there is nothing to compare; salveaza refuses it
    // by its own tests.
    if (inceput && sfarsit && *sfarsit < *inceput) {
        mesaje::arata(textFinalaAnterioara, mesaje::Butoane::Ok, mesaje::Icon::Critic);
        return false;
    }
    return true;
}

// Checks the end date when the operator leaves its box. Focus is moved back by a zero timer
// because the change of focus is still under way during FocusOut, and isVisible keeps a closing
// window from raising the message.
bool frmPlanificareFacturi::eventFilter(QObject* o, QEvent* e) {
    if (o == txtDataFinala && e->type() == QEvent::FocusOut && txtDataFinala->isEnabled() && isVisible() &&
        !dataFinalaAcceptata())
        QTimer::singleShot(0, txtDataFinala, [this] { txtDataFinala->setFocus(); });
    return QDialog::eventFilter(o, e);
}

// Works in two stages: tests that may return false, then the four assignments. A refused save
// therefore leaves m_planificare wholly as it was.
bool frmPlanificareFacturi::salveaza() {
    // an invalid date is never stored, and an end before a start moved later is refused too
    const auto inceput = txtDataInitiala->data();
    if (!inceput) {
        modGeneral::valideazaData(txtDataInitiala);
        return false;
    }
    // Must come before the end date is read, so that the unlimited choice replaces even an
    // unreadable entry in the disabled box.
    if (chkNelimitat->isChecked()) txtDataFinala->seteazaData(QDate(2099, 1, 1));
    const auto sfarsit = txtDataFinala->data();
    if (!sfarsit) {
        modGeneral::valideazaData(txtDataFinala);
        return false;
    }
    if (!dataFinalaAcceptata()) {
        txtDataFinala->setFocus();
        return false;
    }
    m_planificare.luni = citesteLuni();
    m_planificare.zile = citesteZile();
    m_planificare.dataInitiala = *inceput;
    m_planificare.dataFinala = *sfarsit;
    return true;
}

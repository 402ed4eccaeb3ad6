#include "ui/tastatura.h"
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>

namespace {

int cheieQt(int cod) {
    switch (cod) {
        case modGeneral::tasta::Tab:
            return Qt::Key_Tab;
        case modGeneral::tasta::Enter:
            return Qt::Key_Return;
        case modGeneral::tasta::Jos:
            return Qt::Key_Down;
        case modGeneral::tasta::F4:
            return Qt::Key_F4;
        case 8:
            return Qt::Key_Backspace;
        case 27:
            return Qt::Key_Escape;
        case 32:
            return Qt::Key_Space;
        case 37:
            return Qt::Key_Left;
        case 38:
            return Qt::Key_Up;
        case 39:
            return Qt::Key_Right;
        default:
            break;
    }
    if ((cod >= '0' && cod <= '9') || (cod >= 'A' && cod <= 'Z')) return cod;  // same numbers in both
    return 0;
}

bool areHabitudini(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
}

bool esteTextEditabil(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           (qobject_cast<QComboBox*>(w) && static_cast<QComboBox*>(w)->isEditable());
}

}  // namespace

namespace modGeneral {

void trimiteTasta(int codTasta, bool apasata) {
    QWidget* tinta = QApplication::focusWidget();
    const int cheie = cheieQt(codTasta);
    if (!tinta || !cheie) return;
    const QString text = (cheie >= '0' && cheie <= 'Z') ? QString(QChar(cheie)).toLower() : QString();
    QKeyEvent ev(apasata ? QEvent::KeyPress : QEvent::KeyRelease, cheie, Qt::NoModifier, text);
    QApplication::sendEvent(tinta, &ev);
}

void selecteazaTot(QWidget* control) {
    if (auto* l = qobject_cast<QLineEdit*>(control))
        l->selectAll();
    else if (auto* c = qobject_cast<QComboBox*>(control)) {
        if (c->lineEdit()) c->lineEdit()->selectAll();
    } else if (auto* s = qobject_cast<QAbstractSpinBox*>(control))
        s->selectAll();
    else if (auto* t = qobject_cast<QTextEdit*>(control))
        t->selectAll();
    else if (auto* p = qobject_cast<QPlainTextEdit*>(control))
        p->selectAll();
}

bool ObiceiuriTastatura::eventFilter(QObject* obiect, QEvent* eveniment) {
    auto* w = qobject_cast<QWidget*>(obiect);
    if (!w) return false;
    // A control that handles Enter itself still selects its text on entry.
    if (eveniment->type() == QEvent::KeyPress && !w->property(proprietateEnterPropriu).toBool()) {
        auto* k = static_cast<QKeyEvent*>(eveniment);
        const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        if (!enter || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))) return false;
        auto* combo = qobject_cast<QComboBox*>(w);
        if (!combo && w->parentWidget()) combo = qobject_cast<QComboBox*>(w->parentWidget());  // its line edit
        if (combo && combo->property(proprietateListaLaEnter).toBool()) {
            combo->showPopup();
            return true;
        }
        // Enter moves on exactly as Tab does: a Tab press to the same control.
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(w, &tab);
        return true;
    }
    // Entering the field, not getting the focus back from a closed list or another window, where
    // the operator's half-typed text must stay as it was.
    const auto intrare = [eveniment] {
        const Qt::FocusReason r = static_cast<QFocusEvent*>(eveniment)->reason();
        return r != Qt::PopupFocusReason && r != Qt::ActiveWindowFocusReason;
    };
    if (eveniment->type() == QEvent::FocusIn && esteTextEditabil(w) && intrare()) {
        // After the control's own focus handling, which may move the cursor (input masks, clicks).
        QTimer::singleShot(0, w, [w] {
            if (w->hasFocus()) selecteazaTot(w);
        });
    }
    return false;
}

void aplicaObiceiuriTastatura(QWidget* fereastra) {
    if (!fereastra) return;
    auto* filtru = fereastra->findChild<ObiceiuriTastatura*>(QString(), Qt::FindDirectChildrenOnly);
    if (!filtru) filtru = new ObiceiuriTastatura(fereastra);
    const auto copii = fereastra->findChildren<QWidget*>();
    for (QWidget* w : copii) {
        if (!areHabitudini(w)) continue;
        // The line edit inside a spin box gets its keys through the spin box.
        if (qobject_cast<QLineEdit*>(w) && qobject_cast<QAbstractSpinBox*>(w->parentWidget())) continue;
        w->installEventFilter(filtru);
    }
}

void deschideListaLaEnter(QComboBox* combo, bool da) {
    if (combo) combo->setProperty(proprietateListaLaEnter, da);
}

void deschideLista(QComboBox* combo) {
    if (combo) combo->showPopup();
}

bool apasaButonLaEnter(QObject* destinatar, QEvent* eveniment) {
    if (eveniment->type() != QEvent::KeyPress) return false;
    const auto* k = static_cast<QKeyEvent*>(eveniment);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    if (k->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier)) return false;
    auto* buton = qobject_cast<QAbstractButton*>(destinatar);
    // check boxes and options move on with Enter (the habits above)
    if (!buton || qobject_cast<QCheckBox*>(buton) || qobject_cast<QRadioButton*>(buton) || !buton->isEnabled())
        return false;
    // A dialog otherwise gives Enter to its default button, or to none when the focused button is
    // not one of its defaults.
    if (!k->isAutoRepeat()) buton->click();
    return true;
}

bool esteEcranMic(const QSize& ecran) { return ecran.width() < 1024 && ecran.height() < 768; }

namespace {
QSize ecranFereastra(QWidget* f, QSize ecran) {
    if (ecran.isValid()) return ecran;
    QScreen* s = f->screen() ? f->screen() : QGuiApplication::primaryScreen();
    return s ? s->size() : QSize();
}
}  // namespace

void aliniazaEcranMic(QWidget* fereastra, QSize ecran) {
    if (fereastra && esteEcranMic(ecranFereastra(fereastra, ecran))) fereastra->move(0, 0);
}

void aliniazaSusEcranMic(QWidget* fereastra, QSize ecran) {
    if (fereastra && esteEcranMic(ecranFereastra(fereastra, ecran))) fereastra->move(fereastra->x(), 0);
}

QString getTitluFereastraActiva() {
    QWidget* w = QApplication::activeWindow();
    return w ? w->windowTitle() : QString();
}

}  // namespace modGeneral

#include "ui/aplicatie.h"
#include "core/eroare.h"
#include "core/jurnal.h"
#include "ui/tastatura.h"

namespace {
// A click, a key or a turn of the wheel on a widget, from the window system: the operator's own input (an event the
// program sends itself is part of the action that sends it).
bool esteIntrare(const QObject* destinatar, const QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TabletPress:
            return e->spontaneous() && destinatar->isWidgetType();
        default:
            return false;
    }
}
}  // namespace

bool AplicatieTarvelo::notify(QObject* destinatar, QEvent* eveniment) {
    try {
        if (esteIntrare(destinatar, eveniment)) mesaje::intrareOperator();
        if (eveniment->type() == QEvent::KeyPress && modGeneral::apasaButonLaEnter(destinatar, eveniment)) return true;
        return QApplication::notify(destinatar, eveniment);
    } catch (const std::exception& e) {
        raporteazaEroareNeprinsa(e);
    }
    return false;
}

void AplicatieTarvelo::raporteazaEroareNeprinsa(const std::exception& e) {
    // a write held back until the server settles an earlier one, or cut after waiting on another's rows: its own
    // words are the whole message
    if (dynamic_cast<const EroareNefacuta*>(&e)) {
        mesaje::arataEroare({}, e);
        return;
    }
    // no handler of the step caught it, so nothing names what it was doing beyond this
    modErrorHandling::raporteaza(QStringLiteral("Eroare neprevazuta: "), e, QStringLiteral("notify"), QString(),
                                 mesaje::Icon::Critic);
}

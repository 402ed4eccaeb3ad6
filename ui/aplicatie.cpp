#include "ui/aplicatie.h"
#include "core/jurnal.h"
#include "ui/tastatura.h"

bool AplicatieTarvelo::notify(QObject* destinatar, QEvent* eveniment) {
    try {
        if (eveniment->type() == QEvent::KeyPress && modGeneral::apasaButonLaEnter(destinatar, eveniment)) return true;
        return QApplication::notify(destinatar, eveniment);
    } catch (const std::exception& e) {
        raporteazaEroareNeprinsa(e);
    }
    return false;
}

void AplicatieTarvelo::raporteazaEroareNeprinsa(const std::exception& e) {
    modErrorHandling::raporteaza(QStringLiteral("Eroare: "), e, QStringLiteral("notify"), QString(),
                                 mesaje::Icon::Critic);
}

#include "ui/aplicatie.h"
#include "core/jurnal.h"

bool AplicatieTarvelo::notify(QObject* destinatar, QEvent* eveniment) {
    try {
        return QApplication::notify(destinatar, eveniment);
    } catch (const std::exception& e) {
        raporteazaEroareNeprinsa(e);
    }
    return false;
}

void AplicatieTarvelo::raporteazaEroareNeprinsa(const std::exception& e) {
    modErrorHandling::raporteaza(QStringLiteral("Eroare: "), e, QStringLiteral("notify"), QString(), mesaje::Icon::Critic);
}

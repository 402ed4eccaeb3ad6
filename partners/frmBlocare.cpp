#include "partners/frmBlocare.h"
#include "core/blocari.h"
#include "core/jurnal.h"
#include "core/mesaje.h"

void avertizeazaBlocareExpirata(const BlocareEditare& blocare) {
    if (!blocare.activa() || !blocare.reinnoireEsuata()) return;
    const QString text =
        QStringLiteral("Blocarea pentru editare a expirat. Datele pot fi modificate si de pe alt calculator.");
    modErrorHandling::scrieEroare(QStringLiteral("0"), text, QStringLiteral("avertizeazaBlocareExpirata"),
                                  QStringLiteral("idOperand: ") + QString::number(blocare.idOperand()));
    mesaje::arata(text, mesaje::Butoane::Ok, mesaje::Icon::Atentie);
}

#include "documents/modConversie.h"
#include "core/ceas.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "core/sesiune.h"
#include "documents/modInregistrare.h"
#include "partners/modFurnizori.h"

namespace modFacturi {

QString cuMentiuneTvaLaIncasare(const QString& text, bool tvaLaIncasare) {
    const QString mentiune = QStringLiteral("TVA la incasare");
    if (!tvaLaIncasare || text.contains(mentiune, Qt::CaseInsensitive)) return text;
    return mentiune + QStringLiteral("\r\n") + text;
}

bool transformaProforma(const QString& serie, int idFactura) {
    modInregistrare::Conversie c;
    const int idFurnizor = sesiune().idFirma();
    const bool ok = modErrorHandling::incearca(
        QStringLiteral("transformaProforma"),
        [&] {
            const bool tvaLaIncasare = modFurnizori::areTVALaIncasare(idFurnizor);
            c = modInregistrare::scrieConversieProforma(
                idFactura, idFurnizor, serie, ceas::azi(),
                [tvaLaIncasare](const QString& text) { return cuMentiuneTvaLaIncasare(text, tvaLaIncasare); });
        },
        QStringLiteral("Eroare la transformarea facturii proforma: "), mesaje::Icon::Critic);
    if (!ok) return false;
    switch (c.stare) {
        case modInregistrare::Conversie::NuMaiEsteProforma:
            mesaje::arata(QStringLiteral("Factura proforma a fost deja transformata sau stearsa!"), mesaje::Butoane::Ok,
                          mesaje::Icon::Critic);
            return false;
        case modInregistrare::Conversie::Anulata:
            mesaje::arata(QStringLiteral("Documentul a fost anulat! Nu se poate transforma!"), mesaje::Butoane::Ok,
                          mesaje::Icon::Atentie);
            return false;
        case modInregistrare::Conversie::StocInsuficient:
            mesaje::arata(c.mesajStoc, mesaje::Butoane::Ok, mesaje::Icon::Critic);
            return false;
        case modInregistrare::Conversie::Transformat:
            break;
    }
    return true;
}

}  // namespace modFacturi

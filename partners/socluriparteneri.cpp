/*
 * Carries the main window's requests to the partner modules, mostly by passing the call straight
 * on. Two of them do more: running out of invoice numbers becomes a logged message and the number
 * 0, and a list without a usable selection becomes firm id 0.
 */
#include "partners/socluriparteneri.h"
#include "core/jurnal.h"
#include "core/mesaje.h"
#include "partners/frmCautareClient.h"
#include "partners/frmFurnizori.h"
#include "partners/inregistrareclienti.h"
#include "partners/modFirmaOnline.h"
#include "partners/modFurnizori.h"
#include "partners/modJudete.h"
#include "ui/tastatura.h"

void SocluParteneri::incarcaJudete() { modClienti::incarcaJudete(); }

long SocluParteneri::getNumarUrmatorFactura(int idFurnizor, const QDate& data, const QString& serie) {
    try {
        return modFurnizori::getNumarUrmator(idFurnizor, numerotare::Familie::Factura, serie, data);
    } catch (const modFurnizori::NumarMaximAtins& e) {
        // The log gets the number reached and the firm's id; the operator sees just the
        // description.
        modErrorHandling::scrieEroare(QString::number(e.numar), e.descriere, QStringLiteral("getNumarUrmatorFactura"),
                                      QStringLiteral("id furnizor: ") + QString::number(idFurnizor));
        mesaje::arata(e.descriere, mesaje::Butoane::Ok, mesaje::Icon::Atentie);
        return 0;
    }
}

bool SocluParteneri::areTVALaIncasare(int idFurnizor) { return modFurnizori::areTVALaIncasare(idFurnizor); }

void SocluParteneri::cautaClientComboMain(int idFurnizor) { cautareClient::cautaClientComboMain(idFurnizor); }

void SocluParteneri::cautaClientCombo(QComboBox* combo, int idFurnizor, bool silent) {
    // The search answers to Enter alone, so its code is passed as if typed in the box.
    cautareClient::cautaClientCombo(combo, idFurnizor, modGeneral::tasta::Enter, silent);
}

bool SocluParteneri::cautareOnlineInCurs() { return modFirmaOnline::inCurs(); }

int SocluParteneri::idFurnizorListaCurent(QWidget* lista) {
    const auto* f = qobject_cast<frmFurnizori*>(lista);
    // A null widget or another kind of window fails the cast and gives 0, as does a negative id.
    return f ? std::max(0, f->idFurnizorSelectat()) : 0;
}

bool SocluParteneri::modificaClient(QWidget* parinte, int idClient) {
    return deschideModificareClient(parinte, idClient);
}

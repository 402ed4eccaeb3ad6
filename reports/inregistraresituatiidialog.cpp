#include "reports/inregistraresituatiidialog.h"
#include "reports/frmSituatieClienti.h"
#include "reports/frmSituatieIncasari.h"
#include "reports/frmSituatieParteneri.h"
#include "reports/frmSituatieProfitProduse.h"
#include "reports/frmSituatieTopProduse.h"
#include "reports/frmSituatieVanzariProduse.h"
#include "reports/frmSituatieVenituri.h"
#include "ui/comenzi.h"

namespace {

template <typename Fereastra>
void inregistreaza(const QString& cheie) {
    comenzi::inregistreazaFereastra(cheie, [](QWidget* parinte) {
        Fereastra f(parinte);
        f.exec();
    });
}

}  // namespace

void inregistreazaDialoguriSituatii() {
    inregistreaza<frmSituatieVenituri>(comenzi::SituatiiVenituri);
    inregistreaza<frmSituatieFactAnulate>(comenzi::SituatiiAnulari);
    inregistreaza<frmSituatieClienti>(comenzi::SituatiiClienti);
    inregistreaza<frmSituatieParteneri>(comenzi::SituatiiParteneri);
    inregistreaza<frmSituatieIncasari>(comenzi::SituatiiIncasari);
    inregistreaza<frmSituatieTopProduse>(comenzi::SituatiiTopProduse);
    inregistreaza<frmSituatieProfitProduse>(comenzi::SituatiiProfitProduse);
    inregistreaza<frmSituatieVanzariProduse>(comenzi::SituatiiVanzariProduse);
}

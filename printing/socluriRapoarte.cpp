#include "printing/socluriRapoarte.h"
#include "core/eroare.h"
#include "printing/frmVizualizareRaport.h"
#include "printing/modCereri.h"
#include "printing/modSituatii.h"

void SocluRapoarte::arata(const rapoarte::Cerere& c) {
    const modCereri::Apel a = modCereri::apel(c);
    if (!viewer_ && !frmVizualizareRaport::areRunner(a.nume))
        throw Eroare(0, QStringLiteral("Raportul %1 nu este disponibil").arg(a.nume));
    std::optional<modSituatii::OptiuneDataCerere> optiune;
    if (a.dupaData) optiune.emplace(a.nume, *a.dupaData);
    struct Lot {
        bool activ;
        ~Lot() {
            if (!activ) return;
            frmVizualizareRaport::exportActePdf = false;
            frmVizualizareRaport::descarca();
        }
    } lot{a.lot};
    if (a.lot) frmVizualizareRaport::exportActePdf = a.pdf;
    if (viewer_)
        viewer_(a.mod, a.nume, a.parametri);
    else
        frmVizualizareRaport::Arata(a.mod, a.nume, a.parametri, a.idModelMail);
}

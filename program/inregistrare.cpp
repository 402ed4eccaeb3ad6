#include "program/inregistrare.h"
#include "catalogue/inregistrarecatalog.h"
#include "core/eroare.h"
#include "documents/inregistraredocumente.h"
#include "documents/socluriDocumente.h"
#include "mail/frmMail.h"
#include "mail/inregistraremail.h"
#include "editor/inregistrareeditor.h"
#include "partners/inregistrareparteneri.h"
#include "printing/frmVizualizareRaport.h"
#include "shell/frmPornire.h"

namespace {

// The viewer's mail: the shown report goes out as a PDF attachment.
void mailRaport(frmVizualizareRaport& f, bool cuFereastra, int idModel, int idModelCurent) {
    modMail::RaportMail r;
    r.titlu = f.titluRaport;
    r.descriere = f.descriereRaport;
    r.esteFactura = f.esteFactura;
    r.emailClient = f.emailClient;
    r.exportaPdf = [&f](const QString& fisier) {
        if (!f.raport) throw Eroare(0, QStringLiteral("Nu exista un raport de trimis"));
        f.raport->exportaPdf(fisier);
    };
    frmMail::sendMail(r, cuFereastra, idModel, idModelCurent, &f);
}

}  // namespace

void inregistreazaSubsistemele() {
    modMain::inregistreazaFerestreShell();
    inregistreazaCatalog();
    inregistreazaParteneri();
    // after printing: the mail wraps the printing socket
    inregistreazaMail();
    frmVizualizareRaport::sendMail = mailRaport;
    inregistreazaEditor();
    inregistreazaDocumente();
    socluInregistrare().arataRaport = [](const QString& raport, const QVariantList& parametri) {
        frmVizualizareRaport::Arata(1, raport, parametri);
    };
}

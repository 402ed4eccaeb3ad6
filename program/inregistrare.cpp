#include "program/inregistrare.h"
#include "catalogue/frmMoneda.h"
#include "catalogue/inregistrarecatalog.h"
#include "core/eroare.h"
#include "core/sesiune.h"
#include "doclist/inregistrarelistadocumente.h"
#include "documents/inregistraredocumente.h"
#include "documents/socluriDocumente.h"
#include "editor/inregistrareeditor.h"
#include "export/inregistrareexport.h"
#include "mail/frmMail.h"
#include "mail/inregistraremail.h"
#include "mail/modMail.h"
#include "options/inregistrareoptiuni.h"
#include "partners/frmSeriiDocumente.h"
#include "partners/inregistrareparteneri.h"
#include "payments/inregistrareincasari.h"
#include "printing/frmVizualizareRaport.h"
#include "printing/inregistraretiparire.h"
#include "program/socluribon.h"
#include "recurring/inregistrareRecurente.h"
#include "reports/inregistraresituatiidialog.h"
#include "reports/inregistraretiparireacte.h"
#include "shell/frmPornire.h"
#include "ui/comenzi.h"
#include "ui/socluri.h"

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
        // a temporary file, read by the mail and dropped
        f.raport->exportaPdf(fisier, nullptr, PeDisc::Nu);
    };
    frmMail::sendMail(r, cuFereastra, idModel, idModelCurent, &f);
}

}  // namespace

void inregistreazaSubsistemele() {
    modMain::inregistreazaFerestreShell();
    inregistreazaCatalog();
    inregistreazaParteneri();
    inregistreazaTiparire();
    // after printing: the mail wraps the printing socket
    inregistreazaMail();
    frmVizualizareRaport::sendMail = mailRaport;
    inregistreazaTiparireActe();
    inregistreazaExport();
    inregistreazaIncasari();
    // after mail: the options wrap the printing socket with the printer choice
    inregistreazaOptiuni();
    inregistreazaEditor();
    // The editor's issue-currency label (recurring documents); the working currency is the catalogue's own key.
    comenzi::inregistreazaFereastra(comenzi::OptiuniMonedaEmitere, [](QWidget* parinte) {
        frmMoneda f(true, parinte);
        f.exec();
    });
    comenzi::inregistreazaFereastra(comenzi::FurnizoriSerii, [](QWidget* parinte) {
        modSerii::SeriiNesalvate faraFirma;  // no working firm: what is typed lasts as long as the window
        frmSeriiDocumente f(sesiune().areFirma() ? modSerii::Firma(sesiune().idFirma()) : modSerii::Firma(faraFirma),
                            parinte);
        f.exec();
    });
    // The editor's mail-template buttons: the template it chose and its list, through its socket.
    auto reincarca = [](int idModel) { socluri::editor().afiseazaModeleMail(modMail::listaModele(), idModel); };
    comenzi::inregistreazaFereastra(comenzi::MailModelAdauga,
                                    [reincarca](QWidget* parinte) { frmMail::adaugaModel(parinte, reincarca); });
    comenzi::inregistreazaFereastra(comenzi::MailModelModifica, [reincarca](QWidget* parinte) {
        frmMail::modificaModel(socluri::editor().modelMailAles(), parinte, reincarca);
    });
    inregistreazaDocumente();
    inregistreazaListaDocumente();
    inregistreazaFacturareAutomata();
    // the fiscal-receipt kinds print through the cash register first; the rest register as before
    static SocluInregistrareBon bon(socluInregistrare());
    socluri::inregistreaza(&bon);
    inregistreazaDialoguriSituatii();
}

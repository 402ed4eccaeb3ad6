/*
 * Prints the invoice and the receipt through the report viewer. Both runners read the document
 * first and leave with a message when it is not found, then open the template into raport and fill
 * its parameters by name, taking the sub-reports one at a time through raportCurent. finalizeaza
 * ends the request by its mode. The language passes read numeSubraport from the window, and the
 * invoice one idDocument too, so these must be set before the pass is called.
 */
#include <QDir>
#include "core/eroare.h"
#include "core/folderprogram.h"
#include "core/mesaje.h"
#include "core/numere.h"
#include "core/sistem.h"
#include "core/tabelsetari.h"
#include "printing/frmVizualizareRaport.h"
#include "printing/modCereri.h"
#include "printing/modLimba.h"
#include "printing/modRapoarte.h"
#include "printing/modTiparire.h"

namespace {

// folderExportPdf is looked at on each call, so a folder set between two documents of a batch
// holds from the next one.
QString folderLot() {
    return frmVizualizareRaport::folderExportPdf.isEmpty() ? tabelsetari::caleExportPdf()
                                                           : frmVizualizareRaport::folderExportPdf;
}

// The comparison is exact and case-sensitive: "true", "1" and an empty text all count as off.
bool esteTrue(const tabelsetari::Setare& s) { return s.text() == QLatin1String("True"); }

}  // namespace

void frmVizualizareRaport::ascundeLinii(tiparire::Raport& r, int model, bool ascunde) {
    modTiparire::ascundeLinii(r, model, ascunde);
}

void frmVizualizareRaport::ascundeLiniiBlob(tiparire::Raport& r, bool platitorTVA, bool ascunde) {
    modTiparire::ascundeLiniiBlob(r, platitorTVA, ascunde);
}

void frmVizualizareRaport::convertLanguageFactura(tiparire::Raport& r, int limba) {
    modLimba::convertLanguageFactura(r, limba, idDocument, numeSubraport);
}

void frmVizualizareRaport::convertLanguageChitanta(tiparire::Raport& r, int limba) {
    modLimba::convertLanguageChitanta(r, limba, numeSubraport);
}

// Models 1 to 3 open a container with the invoice as a sub-report, once or twice, and a possible
// receipt; models 4 and 5 are the invoice layout itself. That split decides the template name, the
// number of copies and which report the loop fills.
void frmVizualizareRaport::tiparesteFactura(const rapoarte::CerereDocument& c) {
    // Thrown before the document is read or a field of the window changed, so the texts of the
    // previous report stay as they were.
    if (c.mod == rapoarte::Mod::Mail && c.idModelMail <= 0)
        throw Eroare(0, QStringLiteral("Documentul nu are sablon de e-mail"));
    const QString filtru = modCereri::filtruDocumente(c.documente, c.tip);
    esteFactura = true;
    const bool tva = c.cuTva;
    const qint64 idFactura = c.idFactura;
    const qint64 idFurnizor = c.idFurnizor;
    // 1 only when both conditions hold, since && binds before ?:. It is sent to the VAT layout
    // alone.
    const int tvaPerProdus = tva && c.tvaPerProdus ? 1 : 0;
    const QString& preferential = c.textPreferential;

    // a model named in the request (a blank document's) goes before the options' one
    int model = c.model ? *c.model : int(tabelsetari::TiparireModelFactura.intreg());
    // Holds for the request's model and the setting's alike: 0 or 7 becomes 1, so the file names
    // below are built only from 1 to 5.
    if (model < 1 || model > 5) model = 1;
    // Model 2 gives rpt_facturaChitantaM2.dat with or without VAT, while model 4 gives
    // rpt_facturaM4.dat with VAT and rpt_facturaNM4.dat without it.
    const QString literal =
        model <= 3
            ? QStringLiteral("rpt/rpt_facturaChitantaM%1.dat").arg(model)
            : (tva ? QStringLiteral("rpt/rpt_facturaM%1.dat") : QStringLiteral("rpt/rpt_facturaNM%1.dat")).arg(model);

    const auto doc = modTiparire::citesteDocument(filtru, idFactura);
    if (!doc) {
        // The busy pointer is dropped first, so that it does not stay on while the message waits
        // for an answer.
        clepsidra.reset();
        mesaje::arata(QStringLiteral("Document inexistent!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
        return;
    }
    // one whose lei no paper holds (an older release's) is named, not left to the engine's error
    if (doc->netiparibil) {
        clepsidra.reset();
        mesaje::arata(modTiparire::documentNetiparibil(QStringLiteral("id=?"), {doc->id}), mesaje::Butoane::Ok,
                      mesaje::Icon::Atentie);
        return;
    }
    emailClient = doc->adreseClient;
    // Must be set before the loop below, where convertLanguageFactura reads it from the window.
    idDocument = doc->id;
    // a batch goes on without stopping at every document: the warning belongs to the preview
    if (doc->serie.isEmpty() && c.mod == rapoarte::Mod::Previzualizare) {
        mesaje::arata(QStringLiteral("Atentie! Factura nu are serie!"), mesaje::Butoane::Ok, mesaje::Icon::Critic);
    }
    const QString numar = QString::number(doc->numar);
    // Types other than 5 and 3 are named as invoices. The word also goes into the report title,
    // the window caption and the batch file name.
    titluRaport = doc->tip == 5   ? QStringLiteral("Aviz")
                  : doc->tip == 3 ? QStringLiteral("Proforma")
                                  : QStringLiteral("Factura");
    descriereRaport = doc->serie + QStringLiteral(" nr.") + numar + u' ' +
                      doc->data.toString(QStringLiteral("dd.MM.yyyy")) + u' ' + doc->client;

    raport = modRapoarte::deschideSablon(literal);
    // Only the container models can hold a second copy; for models 4 and 5 the setting is ignored
    // and the loop runs once.
    const int copii = model <= 3 && esteTrue(tabelsetari::TiparireFacturaFactura) ? 2 : 1;
    const bool chitantaPeFactura = esteTrue(tabelsetari::TiparireFacturaChitanta);
    if (model <= 3) {
        // Without VAT the setting alone asks for the receipt; with VAT the document must also have
        // one linked to it.
        const bool tiparireChitanta = chitantaPeFactura && (!tva || doc->idChitanta > 0);
        modRapoarte::completeazaCampuri(*raport,
                                        {{QStringLiteral("{?TVA}"), tva},
                                         {QStringLiteral("{?Duplicat}"), copii == 2},
                                         {QStringLiteral("{?IDFurnizor}"), idFurnizor},
                                         {QStringLiteral("{?TiparireChitanta}"), tiparireChitanta}},
                                        true);
    }
    const int limba = modGeneral::getLimbaDocument();
    const bool cuSpatii = esteTrue(tabelsetari::SumaInLitereCuSpatii);
    // a delivery note printed without values carries no amount
    const bool faraValori = !tva && doc->tip == 5 && !tabelsetari::ValoareAviz.da();
    // Worked out once, before the loop, because both copies carry the same words. The figure has
    // two decimals whatever doc->precizie is; the precision goes only into {?nrZecimale}.
    const QString totalInLitere =
        faraValori
            ? QString()
            : modRapoarte::getSumaInLitere(modGeneral::formateazaNumar(doc->totalPlata, 2), cuSpatii, doc->moneda);
    for (int i = 1; i <= copii; ++i) {
        // With VAT, model 2 and two copies, the names are rpt_facturaM2.dat and then
        // rpt_facturaM2.dat_2. The suffix picks the second sub-report, and the language pass gets
        // the same name.
        numeSubraport = (tva ? QStringLiteral("rpt_facturaM") : QStringLiteral("rpt_facturaNM")) +
                        QString::number(model) + QStringLiteral(".dat") + (i == 2 ? QStringLiteral("_2") : QString());
        // Models 4 and 5 have no invoice sub-report to look up, so the main report takes its place
        // and the rest of the loop is the same for all models.
        if (model >= 4)
            raportCurent = *raport;
        else {
            raportCurent = raport->subraport(numeSubraport);
            raportCurent->seteazaConexiune(raport->sablon().conexiune);
        }
        // {?nrZecimale} is never below 2: a precision of 0 gives 2, one of 4 gives 4.
        // {?tiparireCodProdus} carries a column expression, not a flag: code, space and name
        // joined, or the name alone.
        QList<QPair<QString, QVariant>> campuri = {
            {QStringLiteral("{?idfactura}"), idFactura},
            {QStringLiteral("{?idfurnizor}"), idFurnizor},
            {QStringLiteral("{?idclient}"), doc->idClient},
            {QStringLiteral("{?serie_factura}"), doc->serie},
            {QStringLiteral("{?proforma}"), u'(' + filtru + u')'},
            {QStringLiteral("{?preturiRon}"), tabelsetari::PreturiRON.da()},
            {QStringLiteral("{?nrZecimale}"), doc->precizie >= 2 ? doc->precizie : 2},
            {QStringLiteral("{?textPreferential}"), preferential},
            {QStringLiteral("{?tiparireLogo}"), tabelsetari::TiparireLogo.text()},
            {QStringLiteral("{?tiparireOra}"), tabelsetari::TiparireOra.text()},
            {QStringLiteral("{?tiparireCodProdus}"), esteTrue(tabelsetari::TiparireCodProdus)
                                                         ? QStringLiteral("codprodus||' '||produsdenumire")
                                                         : QStringLiteral("produsdenumire")},
            {QStringLiteral("{?strSumaInLitere}"), totalInLitere},
        };
        // The last parameter depends on the layout: {?TVAperProdus} goes only to the VAT one,
        // {?ValoareAviz} only to the other.
        if (tva)
            campuri.append({QStringLiteral("{?TVAperProdus}"), tvaPerProdus});
        else
            campuri.append({QStringLiteral("{?ValoareAviz}"), tabelsetari::ValoareAviz.da()});
        modRapoarte::completeazaCampuri(*raportCurent, campuri, true);
        convertLanguageFactura(*raportCurent, limba);
        if (!tva && model >= 3)
            ascundeLinii(*raportCurent, model, doc->tip == 5 ? tabelsetari::ValoareAviz.da() : true);
    }
    if (model == 4) {
        // Needed only over a background picture. Model 5 enters neither this branch nor the next.
        if (doc->areFundal) ascundeLiniiBlob(*raport, tva, true);
    } else if (model <= 3 && doc->nrChitante == 1) {
        // Read only when the invoice has exactly one receipt; with none or several, the receipt
        // sub-report is not filled here.
        const auto ch = modTiparire::citesteChitanta(doc->idChitanta);
        if (chitantaPeFactura && ch) {
            const QString litere =
                modRapoarte::getSumaInLitere(modGeneral::formateazaNumar(ch->suma, 2), cuSpatii, ch->moneda);
            // Replaces the invoice copy's name left by the loop, because convertLanguageChitanta
            // works by this name.
            numeSubraport = QStringLiteral("rpt_chitantaM2.dat");
            raportCurent = raport->subraport(numeSubraport);
            raportCurent->seteazaConexiune(raport->sablon().conexiune);
            // The supplier comes from the receipt itself, not from the request as in the invoice's
            // own fields.
            QList<QPair<QString, QVariant>> campuri = {
                {QStringLiteral("{?strSumaInLitere}"), litere},
                {QStringLiteral("{?idfurnizor}"), ch->idFurnizor},
                {QStringLiteral("{?idchitanta}"), ch->id},
                {QStringLiteral("{?tiparireLogo}"), tabelsetari::TiparireLogo.text()}};
            if (!tva) campuri.append({QStringLiteral("{?numar}"), ch->numar});
            modRapoarte::completeazaCampuri(*raportCurent, campuri, true);
            convertLanguageChitanta(*raportCurent, limba);
        }
    }
    raport->seteazaTitlu(titluRaport + QStringLiteral(" seria ") + doc->serie + QStringLiteral(" nr. ") + numar);
    const QString titlu = titluRaport + QStringLiteral(" seria: ") + doc->serie + QStringLiteral(" nr: ") + numar +
                          (tva ? QStringLiteral(" din data: ") : QStringLiteral(" din ")) +
                          doc->data.toString(QStringLiteral("dd/MM/yyyy"));
    const Iesire iesire{c.mod, c.idModelMail};
    // The file name is built only for a batch PDF; the other modes hand on an empty one.
    const QString lot = iesire.pdfLot()
                            ? modRapoarte::numeFisierLot(folderLot(), titluRaport, doc->serie, numar, doc->data.year())
                            : QString();
    finalizeaza(iesire, modRapoarte::Fel::Factura, titlu, lot);
    // Let go only after finalizeaza has returned, as the preview runs inside that call. raport is
    // left for executa to release.
    raportCurent.reset();
}

// One setting chooses between a template that is the receipt itself and one that holds it twice as
// sub-reports. Here {?idfurnizor} comes from the request, unlike the receipt printed with an
// invoice.
void frmVizualizareRaport::tiparesteChitanta(const rapoarte::CerereChitanta& c) {
    const qint64 idChitanta = c.idChitanta;
    const qint64 idFurnizor = c.idFurnizor;
    const bool doua = esteTrue(tabelsetari::TiparireChitantaChitanta);
    const QString literal =
        doua ? QStringLiteral("rpt/rpt_ChitantaChitanta.dat") : QStringLiteral("rpt/rpt_Chitanta.dat");
    const auto ch = modTiparire::citesteChitanta(idChitanta);
    // Checked before the template is opened, so a missing receipt leaves titluRaport and
    // descriereRaport unchanged.
    if (!ch) {
        clepsidra.reset();
        mesaje::arata(QStringLiteral("Chitanta inexistenta."), mesaje::Butoane::Ok, mesaje::Icon::Critic);
        return;
    }
    const QString numar = QString::number(ch->numar);
    titluRaport = QStringLiteral("Chitanta");
    descriereRaport = ch->serie + QStringLiteral(" nr.") + numar + u' ' +
                      ch->data.toString(QStringLiteral("dd.MM.yyyy")) + u' ' + ch->dela;
    const QString litere = modRapoarte::getSumaInLitere(modGeneral::formateazaNumar(ch->suma, 2),
                                                        esteTrue(tabelsetari::SumaInLitereCuSpatii), ch->moneda);
    raport = modRapoarte::deschideSablon(literal);
    const QList<QPair<QString, QVariant>> campuri = {
        {QStringLiteral("{?idfurnizor}"), idFurnizor},
        {QStringLiteral("{?idchitanta}"), idChitanta},
        {QStringLiteral("{?strSumaInLitere}"), litere},
        {QStringLiteral("{?tiparireLogo}"), tabelsetari::TiparireLogo.text()}};
    const int limba = modGeneral::getLimbaDocument();
    if (!doua) {
        // The window outlives a request, so a name left by an earlier document is cleared; the
        // language pass then gets an empty one for the main report.
        numeSubraport.clear();
        modRapoarte::completeazaCampuri(*raport, campuri, false);
        convertLanguageChitanta(*raport, limba);
    } else {
        // Both sub-reports get the same fields. raportCurent holds one at a time, so each is
        // filled and translated before the next replaces it.
        for (const char* nume : {"rpt_chitanta.dat", "rpt_chitanta.dat_2"}) {
            numeSubraport = QString::fromLatin1(nume);
            raportCurent = raport->subraport(numeSubraport);
            raportCurent->seteazaConexiune(raport->sablon().conexiune);
            modRapoarte::completeazaCampuri(*raportCurent, campuri, false);
            convertLanguageChitanta(*raportCurent, limba);
        }
    }
    raport->seteazaTitlu(titluRaport + QStringLiteral(" seria ") + ch->serie + QStringLiteral(" nr. ") + numar);
    const QString titlu = QStringLiteral("Chitanta seria ") + ch->serie + QStringLiteral(" nr: ") + numar +
                          QStringLiteral(" din ") + ch->data.toString(QStringLiteral("dd/MM/yyyy"));
    // Only the mode is handed on; idModelMail keeps its default of 0.
    const Iesire iesire{c.mod};
    const QString lot = iesire.pdfLot()
                            ? modRapoarte::numeFisierLot(folderLot(), titluRaport, ch->serie, numar, ch->data.year())
                            : QString();
    finalizeaza(iesire, modRapoarte::Fel::Chitanta, titlu, lot);
    raportCurent.reset();
}

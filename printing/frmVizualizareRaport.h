#pragma once
#include <QDialog>
#include <QHash>
#include <QString>
#include <QVariantList>
#include <exception>
#include <functional>
#include <optional>
#include "core/clepsidra.h"
#include "printing/modRapoarte.h"
#include "printing/motorraport.h"

class QAction;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

// The report viewer: the one road by which documents and reports leave the program. A request names
// a report, a mode and its parameters; the report's runner prepares it and the window previews it
// modally, prints it without a dialog, exports it or mails it. The window stays loaded, hidden, with
// the texts of the last report, until it is unloaded.
class frmVizualizareRaport : public QDialog {
    Q_OBJECT
public:
    // What a runner gets: the request's mode, the converted parameters, the VAT-layout flag (false for
    // an "N" name) and the all-partners flag.
    struct Cerere {
        int mod = 1;
        int idModelMail = 0;
        QString nume;
        QVariantList valori;
        bool cuTva = true;
        bool toti = false;
    };
    using Runner = std::function<void(frmVizualizareRaport&, const Cerere&)>;

    // The report request. soArat: 1 preview, 0 print (or the batch PDF), 2 or more mail; the mail
    // template is idModelMail, or soArat when that is 0. An unknown name does nothing; missing or
    // unconvertible parameters throw Eroare before anything opens; any error of the runner goes
    // back to the caller.
    static void Arata(int soArat, const QString& numeRaport, const QVariantList& param = {}, int idModelMail = 0);

    // The loaded window (made on first use), whether one is loaded, and its unloading.
    static frmVizualizareRaport& instanta();
    static bool incarcat();
    static void descarca();

    // The runner of a report name (the printout subsystems register theirs); none: the request is
    // converted and then does nothing.
    static void inregistreazaRunner(const QString& numeRaport, Runner r);
    static bool areRunner(const QString& numeRaport);

    // The mail of the shown report (compose window on or off, mail template, the compose window's
    // current template); nothing until mail is built.
    static inline std::function<void(frmVizualizareRaport&, bool cuFereastra, int idModel, int idModelCurent)> sendMail;

    // The batch printing window's "Exporta actele in PDF": invoices and receipts in print mode go to
    // a PDF file in this folder instead of the printer.
    static inline bool exportActePdf = false;
    static inline QString folderExportPdf;
    // A PDF printer for tests: print mode writes this file instead of the real printer.
    static inline QString iesireImprimanta;

    // What every runner does after filling its fields: the print settings, then by mode preview
    // (caption), print (or the batch PDF file fisierLot), mail, or nothing. Statements always preview.
    void finalizeaza(const Cerere& c, modRapoarte::Fel fel, const QString& titluFereastra,
                     const QString& fisierLot = {});
    // Print one copy, all pages, without a dialog, on the report's printer.
    static void tiparesteOCopie(const tiparire::Raport& r, QList<tiparire::Neplasat>* neplasate = nullptr);

    // The runners of the invoice ("factura", "facturaN": c.cuTva tells them apart) and of the receipt
    // ("chitanta"); registered by inregistreazaTiparire.
    void tiparesteFactura(const Cerere& c);
    void tiparesteChitanta(const Cerere& c);
    // The lines some layouts hide (models 3 to 5 without VAT; model 4 over a background picture).
    static void ascundeLinii(tiparire::Raport& r, int model, bool ascunde);
    static void ascundeLiniiBlob(tiparire::Raport& r, bool platitorTVA, bool ascunde);
    // The second-language pass over the layout being filled (idDocument and numeSubraport set).
    void convertLanguageFactura(tiparire::Raport& r, int limba);
    void convertLanguageChitanta(tiparire::Raport& r, int limba);

    // State kept while the window is loaded.
    std::optional<tiparire::Raport> raport;
    std::optional<tiparire::Raport> raportCurent;
    QString titluRaport, descriereRaport, emailClient, numeSubraport;
    bool esteFactura = false;
    qint64 idDocument = 0;
    // what the last report printed, exported or previewed could not place whole (empty: all shown)
    QList<tiparire::Neplasat> neplasate;

    // the busy pointer from the start of a request until the preview shows or the request ends
    std::optional<Clepsidra> clepsidra;

    // the preview's controls: made on the first preview, null before it
    QPrintPreviewWidget* crviewer = nullptr;
    QPushButton* cmdPDF = nullptr;
    QPushButton* cmdMail = nullptr;

    void cmdPDF_Click();
    void cmdMail_Click();
    // The viewer's print command (Ctrl+P): the print dialog proposes the printer last chosen in this
    // session, else the report's; the pages are drawn at the chosen printer's resolution.
    void cmdTiparire_Click();
    QAction* cmdTiparire = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    frmVizualizareRaport();
    void construiesteControale();
    void deseneaza(QPrinter* p);
    std::exception_ptr eroareDesen_;
    bool inchisa_ = false;  // the preview was closed: unloaded when the request ends
};

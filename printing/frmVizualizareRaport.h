#pragma once
#include <QDialog>
#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include "core/clepsidra.h"
#include "printing/modRapoarte.h"
#include "printing/modSituatii.h"
#include "printing/motorraport.h"
#include "ui/rapoarte.h"

class QAction;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

// The report viewer: the one road by which documents and reports leave the program. A typed request
// goes to the runner of its type, which fills the template's parameters by name; the window previews it
// modally, prints it without a dialog, exports it or mails it. The window stays loaded, hidden, with
// the texts of the last report, until it is unloaded.
class frmVizualizareRaport : public QDialog {
    Q_OBJECT
public:
    // How a request leaves, as its runner hands it on: previewed, printed (a batch one perhaps as its
    // batch PDF file) or mailed with its template.
    struct Iesire {
        rapoarte::Mod mod = rapoarte::Mod::Previzualizare;
        int idModelMail = 0;
        bool previzualizare() const { return mod == rapoarte::Mod::Previzualizare; }
        bool tiparire() const { return !previzualizare() && mod != rapoarte::Mod::Mail; }
        bool pdfLot() const { return mod == rapoarte::Mod::PdfLot; }
        bool lot() const { return mod == rapoarte::Mod::TiparireLot || pdfLot(); }
    };

    // A typed request run by the runner of its type (std::visit: a type without one does not build).
    // Errors of the runner go back to the caller; a batch document unloads the window after it.
    static void arata(const rapoarte::Cerere& c);

    // The frame every runner runs in: the loaded window, the busy pointer, and after it (also when it
    // throws) the report released and a closed preview unloaded. Tests run runners of their own in it.
    static void executa(const std::function<void(frmVizualizareRaport&)>& runner);

    // The loaded window (made on first use), whether one is loaded, and its unloading.
    static frmVizualizareRaport& instanta();
    static bool incarcat();
    static void descarca();

    // The mail of the shown report (compose window on or off, mail template, the compose window's
    // current template); nothing until mail is built.
    static inline std::function<void(frmVizualizareRaport&, bool cuFereastra, int idModel, int idModelCurent)> sendMail;

    // The folder of the batch PDF files (empty: the setting's).
    static inline QString folderExportPdf;
    // A PDF printer for tests: print mode writes this file instead of the real printer.
    static inline QString iesireImprimanta;

    // What every runner does after filling its fields: the print settings, then by mode preview
    // (caption), print (or the batch PDF file fisierLot), mail, or nothing. Statements always preview.
    // opreste: asked once the preview's pages are laid out, before it shows; true ends the request there.
    void finalizeaza(const Iesire& c, modRapoarte::Fel fel, const QString& titluFereastra,
                     const QString& fisierLot = {}, const std::function<bool()>& opreste = {});
    // Print one copy, all pages, without a dialog, on the report's printer.
    static void tiparesteOCopie(const tiparire::Raport& r, QList<tiparire::Neplasat>* neplasate = nullptr);

    // The runners: the invoice (VAT layout or not by the request), the receipt, and a statement, envelope
    // or offer as modSituatii prepared it.
    void tiparesteFactura(const rapoarte::CerereDocument& c);
    void tiparesteChitanta(const rapoarte::CerereChitanta& c);
    void tiparesteSituatie(const modSituatii::Pregatire& p, modRapoarte::Fel fel, const Iesire& c);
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
    std::exception_ptr m_eroareDesen;
    bool m_inchisa = false;  // the preview was closed: unloaded when the request ends
};

#include "ui/dialoguri.h"
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace mesaje {
namespace {

QWidget* parinte() { return QApplication::activeWindow(); }

class RaspunzatorReal : public Raspunzator {
public:
    Raspuns raspunde(const Mesaj& m) override {
        QMessageBox box(parinte());
        box.setWindowTitle(m.titlu);
        box.setText(m.text);
        switch (m.icon) {
            case Icon::Nimic:
                box.setIcon(QMessageBox::NoIcon);
                break;
            case Icon::Informatie:
                box.setIcon(QMessageBox::Information);
                break;
            case Icon::Intrebare:
                box.setIcon(QMessageBox::Question);
                break;
            case Icon::Atentie:
                box.setIcon(QMessageBox::Warning);
                break;
            case Icon::Critic:
                box.setIcon(QMessageBox::Critical);
                break;
        }
        QMessageBox::StandardButtons b;
        switch (m.butoane) {
            case Butoane::Ok:
                b = QMessageBox::Ok;
                break;
            case Butoane::OkCancel:
                b = QMessageBox::Ok | QMessageBox::Cancel;
                break;
            case Butoane::YesNo:
                b = QMessageBox::Yes | QMessageBox::No;
                break;
            case Butoane::YesNoCancel:
                b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
                break;
            case Butoane::RetryCancel:
                b = QMessageBox::Retry | QMessageBox::Cancel;
                break;
            case Butoane::AbortRetryIgnore:
                b = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
                break;
        }
        box.setStandardButtons(b);
        switch (box.exec()) {
            case QMessageBox::Yes:
                return Yes;
            case QMessageBox::No:
                return No;
            case QMessageBox::Retry:
                return Retry;
            case QMessageBox::Abort:
                return Abort;
            case QMessageBox::Ignore:
                return Ignore;
            case QMessageBox::Ok:
                return Ok;
            default:
                return m.butoane == Butoane::Ok ? Ok : Cancel;
        }
    }
    QString alegeFisier(const CerereFisier& c) override {
        QString start = c.folderInitial;
        if (!c.numeInitial.isEmpty()) start = start.isEmpty() ? c.numeInitial : start + "/" + c.numeInitial;
        switch (c.tip) {
            case CerereFisier::Deschide:
                return QFileDialog::getOpenFileName(parinte(), c.titlu, start, c.filtru);
            case CerereFisier::Salveaza:
                return QFileDialog::getSaveFileName(parinte(), c.titlu, start, c.filtru);
            case CerereFisier::Folder:
                return QFileDialog::getExistingDirectory(parinte(), c.titlu, c.folderInitial);
        }
        return {};
    }
    AlegereTiparire alegeImprimanta(const CerereTiparire& c) override {
        QPrinter p(QPrinter::HighResolution);
        if (!c.imprimanta.isEmpty()) p.setPrinterName(c.imprimanta);
        if (c.pagini > 0) p.setFromTo(1, c.pagini);
        QPrintDialog d(&p, parinte());
        d.setWindowTitle(c.titlu);
        d.setOption(QAbstractPrintDialog::PrintPageRange, false);
        AlegereTiparire a;
        if (d.exec() != QDialog::Accepted) return a;
        a.acceptat = true;
        a.imprimanta = p.printerName();
        if (p.outputFormat() == QPrinter::PdfFormat) a.fisierPdf = p.outputFileName();
        a.copii = std::max(1, p.copyCount());
        return a;
    }
};

}  // namespace

void instaleazaDialoguriReale() {
    static RaspunzatorReal r;
    seteazaRaspunzatorDeBaza(&r);
}

}  // namespace mesaje

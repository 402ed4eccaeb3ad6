#include "ui/dialoguri.h"
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>
#include <memory>
#include "ui/asteptareserver.h"

namespace mesaje {

void numesteButoane(QMessageBox& box) {
    // Debian's Qt carries no Romanian translation of its own buttons
    static const QList<QPair<QMessageBox::StandardButton, const char*>> nume = {{QMessageBox::Yes, "&Da"},
                                                                                {QMessageBox::No, "&Nu"},
                                                                                {QMessageBox::Ok, "OK"},
                                                                                {QMessageBox::Cancel, "Anuleaza"},
                                                                                {QMessageBox::Retry, "&Reincearca"},
                                                                                {QMessageBox::Abort, "&Abandoneaza"},
                                                                                {QMessageBox::Ignore, "&Ignora"}};
    for (const auto& [b, text] : nume)
        if (QAbstractButton* buton = box.button(b)) buton->setText(QString::fromLatin1(text));
}

QFileDialog* dialogFisier(const CerereFisier& c, QWidget* parinte) {
    QString start = c.folderInitial;
    if (!c.numeInitial.isEmpty()) start = start.isEmpty() ? c.numeInitial : start + "/" + c.numeInitial;
    auto* d = new QFileDialog(parinte, c.titlu, c.tip == CerereFisier::Folder ? c.folderInitial : start, c.filtru);
    // the labels below belong to Qt's own dialog; the platform's would stay in English
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setLabelText(QFileDialog::LookIn, QStringLiteral("Cauta in:"));
    d->setLabelText(QFileDialog::FileName,
                    c.tip == CerereFisier::Folder ? QStringLiteral("Folder:") : QStringLiteral("Nume fisier:"));
    d->setLabelText(QFileDialog::FileType, QStringLiteral("Tip fisier:"));
    switch (c.tip) {
        case CerereFisier::Deschide:
            d->setAcceptMode(QFileDialog::AcceptOpen);
            d->setFileMode(QFileDialog::ExistingFile);
            d->setLabelText(QFileDialog::Accept, QStringLiteral("&Deschide"));
            break;
        case CerereFisier::Salveaza: {
            d->setAcceptMode(QFileDialog::AcceptSave);
            d->setFileMode(QFileDialog::AnyFile);
            d->setLabelText(QFileDialog::Accept, QStringLiteral("&Salveaza"));
            // a name typed without an extension takes the filter's one
            static const QRegularExpression extensie(QStringLiteral("\\*\\.(\\w+)"));
            const QRegularExpressionMatch m = extensie.match(c.filtru);
            if (m.hasMatch()) d->setDefaultSuffix(m.captured(1));
            break;
        }
        case CerereFisier::Folder:
            d->setFileMode(QFileDialog::Directory);
            d->setOption(QFileDialog::ShowDirsOnly);
            d->setLabelText(QFileDialog::Accept, QStringLiteral("&Alege"));
            break;
    }
    d->setLabelText(QFileDialog::Reject, QStringLiteral("Anuleaza"));  // after the mode, which names it again
    return d;
}

namespace {

QWidget* parinte() { return QApplication::activeWindow(); }

// Eats the keys given to a box in its first moments: typed for the form it came over, they would answer it unread.
class FaraTaste : public QObject {
public:
    explicit FaraTaste(QObject* parinte) : QObject(parinte) { m_ceas.start(); }
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::Shortcut:
                return m_ceas.elapsed() < msFaraTaste;
            default:
                return false;
        }
    }
    static constexpr qint64 msFaraTaste = 1500;

private:
    QElapsedTimer m_ceas;
};

class RaspunzatorReal : public Raspunzator {
public:
    Raspuns raspunde(const Mesaj& m) override {
        const QPointer<QWidget> acoperita = parinte();
        QMessageBox box(acoperita);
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
        numesteButoane(box);
        if (m.implicitNu && box.button(QMessageBox::No)) box.setDefaultButton(QMessageBox::No);
        if (m.faraTaste) {
            auto* filtru = new FaraTaste(&box);
            box.installEventFilter(filtru);
            for (QWidget* w : box.findChildren<QWidget*>()) w->installEventFilter(filtru);
            // a button that cannot be pressed takes neither Enter nor a space meanwhile, whoever handles them
            const QList<QAbstractButton*> butoane = box.buttons();
            for (QAbstractButton* b : butoane) b->setEnabled(false);
            QTimer::singleShot(FaraTaste::msFaraTaste, &box, [&box, butoane] {
                for (QAbstractButton* b : butoane) b->setEnabled(true);
                if (QAbstractButton* b =
                        box.defaultButton() ? static_cast<QAbstractButton*>(box.defaultButton()) : butoane.value(0))
                    b->setFocus();
            });
        }
        const int ales = box.exec();
        box.hide();
        // the window the box covered is active again, as the operator left it: a list's reload button shows only
        // while its window is active, and where no window took the activation a click would only activate it
        if (acoperita && acoperita->isVisible() && !QApplication::activeWindow()) acoperita->activateWindow();
        switch (ales) {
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
        const std::unique_ptr<QFileDialog> d(dialogFisier(c, parinte()));
        if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return {};
        return d->selectedFiles().constFirst();
    }
    void stare(const QString& text) override {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* principala = qobject_cast<QMainWindow*>(w);
            if (!principala || !principala->isVisible()) continue;
            if (text.isEmpty())
                principala->statusBar()->clearMessage();
            else
                principala->statusBar()->showMessage(text);
            // the line shows at once, also before a wait that keeps the loop busy
            principala->statusBar()->repaint();
        }
    }
    void asteapta(const QString& text) override { arataAsteptareaReala(text); }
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

#include "mesaje.h"
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QWidget>

namespace mesaje {
namespace {

QString& titluCurent() {
    static QString t = QStringLiteral("Tarvelo");
    return t;
}

QWidget* parinte() { return QApplication::activeWindow(); }

class RaspunzatorReal : public Raspunzator {
public:
    Raspuns raspunde(const Mesaj& m) override {
        QMessageBox box(parinte());
        box.setWindowTitle(m.titlu);
        box.setText(m.text);
        switch (m.icon) {
            case Icon::Nimic: box.setIcon(QMessageBox::NoIcon); break;
            case Icon::Informatie: box.setIcon(QMessageBox::Information); break;
            case Icon::Intrebare: box.setIcon(QMessageBox::Question); break;
            case Icon::Atentie: box.setIcon(QMessageBox::Warning); break;
            case Icon::Critic: box.setIcon(QMessageBox::Critical); break;
        }
        QMessageBox::StandardButtons b;
        switch (m.butoane) {
            case Butoane::Ok: b = QMessageBox::Ok; break;
            case Butoane::OkCancel: b = QMessageBox::Ok | QMessageBox::Cancel; break;
            case Butoane::YesNo: b = QMessageBox::Yes | QMessageBox::No; break;
            case Butoane::YesNoCancel: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
            case Butoane::RetryCancel: b = QMessageBox::Retry | QMessageBox::Cancel; break;
            case Butoane::AbortRetryIgnore: b = QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore; break;
        }
        box.setStandardButtons(b);
        switch (box.exec()) {
            case QMessageBox::Yes: return Yes;
            case QMessageBox::No: return No;
            case QMessageBox::Retry: return Retry;
            case QMessageBox::Abort: return Abort;
            case QMessageBox::Ignore: return Ignore;
            case QMessageBox::Ok: return Ok;
            default: return m.butoane == Butoane::Ok ? Ok : Cancel;
        }
    }
    QString alegeFisier(const CerereFisier& c) override {
        QString start = c.folderInitial;
        if (!c.numeInitial.isEmpty()) start = start.isEmpty() ? c.numeInitial : start + "/" + c.numeInitial;
        switch (c.tip) {
            case CerereFisier::Deschide: return QFileDialog::getOpenFileName(parinte(), c.titlu, start, c.filtru);
            case CerereFisier::Salveaza: return QFileDialog::getSaveFileName(parinte(), c.titlu, start, c.filtru);
            case CerereFisier::Folder: return QFileDialog::getExistingDirectory(parinte(), c.titlu, c.folderInitial);
        }
        return {};
    }
};

RaspunzatorReal& real() {
    static RaspunzatorReal r;
    return r;
}
Raspunzator*& instalat() {
    static Raspunzator* r = nullptr;
    return r;
}
Raspunzator& activ() { return instalat() ? *instalat() : real(); }

}  // namespace

void seteazaTitlu(const QString& t) { titluCurent() = t; }
QString titlu() { return titluCurent(); }

Raspuns arata(const QString& text, Butoane b, Icon i, const QString& titluPropriu) {
    Mesaj m{text, titluPropriu.isEmpty() ? titluCurent() : titluPropriu, b, i};
    return activ().raspunde(m);
}

QString alegeFisier(const CerereFisier& c) { return activ().alegeFisier(c); }

void instaleazaRaspunzator(Raspunzator* r) { instalat() = r; }

RaspunsScriptat::RaspunsScriptat() { instaleazaRaspunzator(this); }
RaspunsScriptat::~RaspunsScriptat() {
    if (instalat() == this) instaleazaRaspunzator(nullptr);
}

Raspuns RaspunsScriptat::raspunde(const Mesaj& m) {
    afisate.append(m);
    if (!raspunsuri.isEmpty()) return raspunsuri.takeFirst();
    switch (m.butoane) {
        case Butoane::Ok: return Ok;
        case Butoane::OkCancel: return Cancel;
        case Butoane::YesNo: return No;
        case Butoane::YesNoCancel: return Cancel;
        case Butoane::RetryCancel: return Cancel;
        case Butoane::AbortRetryIgnore: return Abort;
    }
    return Cancel;
}

QString RaspunsScriptat::alegeFisier(const CerereFisier& c) {
    cereri.append(c);
    return fisiere.isEmpty() ? QString() : fisiere.takeFirst();
}

bool RaspunsScriptat::aAfisat(const QString& fragment) const {
    for (const auto& m : afisate)
        if (m.text.contains(fragment)) return true;
    return false;
}

}  // namespace mesaje

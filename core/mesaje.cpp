#include "core/mesaje.h"
#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include "core/eroare.h"

namespace mesaje {
namespace {

QString& titluCurent() {
    static QString t = QStringLiteral("Tarvelo");
    return t;
}

// Without an installed answerer (a program without windows) a box is not shown: it takes the
// answer that changes nothing, as the scripted answerer does with its queue empty.
class FaraDialoguri : public Raspunzator {
public:
    Raspuns raspunde(const Mesaj& m) override { return raspunsImplicit(m.butoane); }
    QString alegeFisier(const CerereFisier&) override { return {}; }
};

FaraDialoguri& implicit() {
    static FaraDialoguri r;
    return r;
}
Raspunzator*& instalat() {
    static Raspunzator* r = nullptr;
    return r;
}
Raspunzator*& deBaza() {
    static Raspunzator* r = nullptr;
    return r;
}
Raspunzator& activ() {
    if (instalat()) return *instalat();
    return deBaza() ? *deBaza() : implicit();
}

// Waits for the action's end: a check posted to the event loop, repeated while a loop nested in the action runs it.
int neincheiate = 0;

class SfarsitActiune : public QObject {
public:
    // before any event loop runs (the start-up), the first loop that handles the check ends the action
    explicit SfarsitActiune(std::function<void()> f)
        : nivel_(std::max(QThread::currentThread()->loopLevel(), 1)), f_(std::move(f)) {
        ++neincheiate;
        QMetaObject::invokeMethod(this, &SfarsitActiune::verifica, Qt::QueuedConnection);
    }

private:
    void verifica() {
        if (QThread::currentThread()->loopLevel() > nivel_) {
            QTimer::singleShot(intervalVerificare, this, &SfarsitActiune::verifica);
            return;
        }
        const auto f = std::move(f_);
        deleteLater();
        --neincheiate;
        f();
    }
    static constexpr int intervalVerificare = 50;  // ms, only while a nested loop of the action runs
    int nivel_;
    std::function<void()> f_;
};

bool legaturaSpusa = false;  // this action was told its database attachment broke

}  // namespace

void laSfarsitulActiunii(std::function<void()> f) {
    if (!QCoreApplication::instance()) {
        f();
        return;
    }
    new SfarsitActiune(std::move(f));
}

int actiuniNeincheiate() { return neincheiate; }

Raspuns raspunsImplicit(Butoane b) {
    switch (b) {
        case Butoane::Ok:
            return Ok;
        case Butoane::OkCancel:
            return Cancel;
        case Butoane::YesNo:
            return No;
        case Butoane::YesNoCancel:
            return Cancel;
        case Butoane::RetryCancel:
            return Cancel;
        case Butoane::AbortRetryIgnore:
            return Abort;
    }
    return Cancel;
}

void seteazaTitlu(const QString& t) { titluCurent() = t; }
QString titlu() { return titluCurent(); }

Raspuns arata(const QString& text, Butoane b, Icon i, const QString& titluPropriu) {
    if (text.contains(mesajLegaturaPierduta)) {
        // one box for the failed action, however many of its steps report the broken attachment
        if (legaturaSpusa) return raspunsImplicit(b);
        legaturaSpusa = true;
        laSfarsitulActiunii([] { legaturaSpusa = false; });
    }
    Mesaj m{text, titluPropriu.isEmpty() ? titluCurent() : titluPropriu, b, i};
    return activ().raspunde(m);
}

Raspuns intreabaImplicitNu(const QString& text, Butoane b, Icon i) {
    Mesaj m{text, titluCurent(), b, i, true};
    return activ().raspunde(m);
}

QString alegeFisier(const CerereFisier& c) { return activ().alegeFisier(c); }
AlegereTiparire alegeImprimanta(const CerereTiparire& c) { return activ().alegeImprimanta(c); }
void arataStare(const QString& text) { activ().stare(text); }

void instaleazaRaspunzator(Raspunzator* r) { instalat() = r; }
void seteazaRaspunzatorDeBaza(Raspunzator* r) { deBaza() = r; }

RaspunsScriptat::RaspunsScriptat() { instaleazaRaspunzator(this); }
RaspunsScriptat::~RaspunsScriptat() {
    if (instalat() == this) instaleazaRaspunzator(nullptr);
}

Raspuns RaspunsScriptat::raspunde(const Mesaj& m) {
    afisate.append(m);
    if (!raspunsuri.isEmpty()) return raspunsuri.takeFirst();
    return raspunsImplicit(m.butoane);
}

AlegereTiparire RaspunsScriptat::alegeImprimanta(const CerereTiparire& c) {
    cereriTiparire.append(c);
    return imprimante.isEmpty() ? AlegereTiparire() : imprimante.takeFirst();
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

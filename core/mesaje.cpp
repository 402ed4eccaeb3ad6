#include "core/mesaje.h"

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

}  // namespace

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

#include "core/mesaje.h"
#include <QCoreApplication>
#include <QPointer>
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

// Waits for an action's end, its handler's return to the loop that ran it: a check posted to the event loop, repeated
// while a loop nested in the action runs it.
int neincheiate = 0;

class SfarsitActiune : public QObject {
public:
    // before any event loop runs (the start-up), the first loop that handles the check ends the action
    SfarsitActiune(int nivel, std::function<void()> f) : nivel_(nivel), f_(std::move(f)) {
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

int nivelCurent() { return std::max(QThread::currentThread()->loopLevel(), 1); }

bool peFirulAplicatiei() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && app->thread() == QThread::currentThread();
}

// The actions under way, outermost first: one per level of nested event loops at most, each begun by an input
// handled at its level or by the first handler there that asked.
struct Actiune {
    quint64 id = 0;
    int nivel = 1;  // the level of the event loop that runs its handlers
    unsigned semne = 0;
};
struct Actiuni {
    QList<Actiune> lista;
    quint64 ultima = 0;
};
Actiuni& actiuni() {
    static Actiuni a;
    return a;
}

Actiune& actiuneCurenta() {
    Actiuni& a = actiuni();
    const int nivel = nivelCurent();
    // the loops of the actions above it ended: the outer one runs again
    while (!a.lista.isEmpty() && a.lista.last().nivel > nivel) a.lista.removeLast();
    if (a.lista.isEmpty()) a.lista.append({++a.ultima, nivel, 0});
    return a.lista.last();
}

// The action's handler returned to its loop: later handlers there begin another (its nested ones went before it).
void actiuneIncheiata(quint64 id) {
    Actiuni& a = actiuni();
    for (qsizetype i = 0; i < a.lista.size(); ++i)
        if (a.lista[i].id == id) {
            const int nivel = a.lista[i].nivel;
            a.lista.resize(i);
            a.lista.append({++a.ultima, nivel, 0});
            return;
        }
}

// The broken attachment's error is being handled (a box shown from its catch).
bool tratezLegaturaPierduta() {
    const std::exception_ptr e = std::current_exception();
    if (!e) return false;
    try {
        std::rethrow_exception(e);
    } catch (const EroareConexiune&) {
        return true;
    } catch (...) {
        return false;
    }
}

// Every box reaches the answerer here, with the icon it shows.
Raspuns arataMesaj(Mesaj m, bool eroare = false) {
    m.icon = iconAles(m.butoane, m.icon, eroare);
    return activ().raspunde(m);
}

}  // namespace

int actiuniNeincheiate() { return neincheiate; }

void laSfarsitulActiunii(std::function<void()> f) {
    if (!peFirulAplicatiei()) {
        f();
        return;
    }
    const Actiune& a = actiuneCurenta();
    // the action has ended when this runs, whatever else awaits its end (its marks' check may still wait out a
    // box's loop): `f` runs in a fresh one, without the marks of the action that deferred it
    new SfarsitActiune(a.nivel, [id = a.id, f = std::move(f)] {
        actiuneIncheiata(id);
        f();
    });
}

bool areSemn(Semn s) { return peFirulAplicatiei() && (actiuneCurenta().semne & unsigned(s)); }

void puneSemn(Semn s) {
    if (!peFirulAplicatiei()) return;
    Actiune& a = actiuneCurenta();
    if (a.semne & unsigned(s)) return;
    // the first mark awaits the action's end, which forgets them all
    if (!a.semne) new SfarsitActiune(a.nivel, [id = a.id] { actiuneIncheiata(id); });
    a.semne |= unsigned(s);
}

namespace {
// One box for the action, however many of its steps report the broken attachment.
Raspuns arataLegaturaPierduta(const Mesaj& m) {
    if (areSemn(Semn::LegaturaSpusa)) return raspunsImplicit(m.butoane);
    puneSemn(Semn::LegaturaSpusa);
    return arataMesaj(m, true);
}
}  // namespace

void intrareOperator() {
    if (!peFirulAplicatiei()) return;
    Actiuni& a = actiuni();
    const int nivel = nivelCurent();
    while (!a.lista.isEmpty() && a.lista.last().nivel >= nivel) a.lista.removeLast();
    a.lista.append({++a.ultima, nivel, 0});
}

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

Icon iconAles(Butoane b, Icon i, bool eroare) {
    if (i != Icon::Implicit) return i;
    if (b != Butoane::Ok) return Icon::Intrebare;
    return eroare ? Icon::Critic : Icon::Informatie;
}

void seteazaTitlu(const QString& t) { titluCurent() = t; }
QString titlu() { return titluCurent(); }

Raspuns arata(const QString& text, Butoane b, Icon i, const QString& titluPropriu) {
    const Mesaj m{text, titluPropriu.isEmpty() ? titluCurent() : titluPropriu, b, i};
    // a report made while the broken attachment's error is handled is that error's (a question is not)
    if (b == Butoane::Ok && tratezLegaturaPierduta()) return arataLegaturaPierduta(m);
    return arataMesaj(m);
}

Raspuns arataEroare(const QString& text, const std::exception& e, Butoane b, Icon i) {
    // an operation not made says so itself, and what to do: its words alone, a warning, whatever heading came with it
    if (const auto* n = dynamic_cast<const EroareNefacuta*>(&e))
        return arataMesaj(Mesaj{n->descriere, titluCurent(), b, Icon::Atentie});
    const Mesaj m{text, titluCurent(), b, i};
    if (dynamic_cast<const EroareConexiune*>(&e)) return arataLegaturaPierduta(m);
    return arataMesaj(m, true);
}

namespace {
QList<std::pair<QPointer<QObject>, std::function<void(const QString&)>>>& liniiStareProprii() {
    static QList<std::pair<QPointer<QObject>, std::function<void(const QString&)>>> l;
    return l;
}
}  // namespace

void laRaportNeasteptat(QObject* fereastra, std::function<void(const QString&)> arata) {
    liniiStareProprii().removeIf([](const auto& x) { return !x.first; });  // windows closed since
    liniiStareProprii().append({QPointer<QObject>(fereastra), std::move(arata)});
}

Raspuns arataNeasteptat(const QString& text, Icon i) {
    // a box closed before it was read is not the only word: the status line keeps it; a window's own line once the
    // action is over, after the window read again what is stored
    const QString rand = text.simplified();
    activ().stare(rand);
    laSfarsitulActiunii([rand] {
        liniiStareProprii().removeIf([](const auto& x) { return !x.first; });
        const auto linii = liniiStareProprii();
        for (const auto& [fereastra, arata] : linii)
            if (fereastra) arata(rand);
    });
    return arataMesaj(Mesaj{text, titluCurent(), Butoane::Ok, i, false, true});
}

Raspuns intreabaImplicitNu(const QString& text, Butoane b, Icon i, const QString& titluPropriu) {
    return arataMesaj(Mesaj{text, titluPropriu.isEmpty() ? titluCurent() : titluPropriu, b, i, true});
}

QString alegeFisier(const CerereFisier& c) { return activ().alegeFisier(c); }
AlegereTiparire alegeImprimanta(const CerereTiparire& c) { return activ().alegeImprimanta(c); }
void arataStare(const QString& text) { activ().stare(text); }
void arataAsteptarea(const QString& text) {
    if (peFirulAplicatiei()) activ().asteapta(text);
}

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

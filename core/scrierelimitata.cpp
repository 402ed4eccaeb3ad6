#include "core/scrierelimitata.h"
#include <QCoreApplication>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <atomic>

namespace bd {

namespace {
std::function<void(QSqlDatabase)>& cauzaProprie() {
    static std::function<void(QSqlDatabase)> f;
    return f;
}

thread_local int nelimitate = 0;  // the ScriereNelimitata alive on this thread

// Set before any statement runs, read on the UI thread only.
struct Observator {
    std::atomic<bool> activ{false};  // the usual case, none, costs one load
    ObservatorNelimitata f;
};
Observator& observator() {
    static Observator o;
    return o;
}

bool peFirulAplicatiei() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app && app->thread() == QThread::currentThread();
}

// Whatever is not a plain read may wait on rows another transaction holds; the monitoring tables hold no rows to
// wait on (an attachment ended there is waited for within its own deadline).
bool esteScriere(const QString& sql) {
    static const QRegularExpression monitorizare(QStringLiteral("^\\s*delete\\s+from\\s+mon\\$"),
                                                 QRegularExpression::CaseInsensitiveOption);
    return !citireSimpla(sql) && !monitorizare.match(sql).hasMatch();
}
}  // namespace

bool citireSimpla(const QString& sql) {
    static const QRegularExpression citire(QStringLiteral("^\\s*(select|with)\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression blocare(QStringLiteral("\\bwith\\s+lock\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return citire.match(sql).hasMatch() && !blocare.match(sql).hasMatch();
}

ScriereNelimitata::ScriereNelimitata() { ++nelimitate; }
ScriereNelimitata::~ScriereNelimitata() { --nelimitate; }

void laScriereNelimitata(ObservatorNelimitata f) {
    Observator& o = observator();
    o.activ = false;
    o.f = std::move(f);
    o.activ = bool(o.f);
}

void verificaLimitarea(const QSqlDatabase& db, const QString& sql) {
    Observator& o = observator();
    if (!o.activ.load(std::memory_order_relaxed) || nelimitate > 0 || inScriereLimitata() || !peFirulAplicatiei() ||
        !esteScriere(sql))
        return;
    o.f(sql, db.connectionName());
}

void laTaiere(std::function<void(QSqlDatabase)> cauza) { cauzaProprie() = std::move(cauza); }

void scrieLimitat(const std::function<void()>& scrie, QSqlDatabase db, BugetAsteptare* buget) {
    qint64 asteptat = 0;
    Detinator detinator = Detinator::AltaOperatie;
    const int secunde = buget ? int(std::max<qint64>(buget->ms / 1000, 1)) : secundeAsteptareScriere;
    bool taiata = false;
    try {
        taiata = cuAsteptareLimitata(db, secunde, scrie, &asteptat, &detinator);
    } catch (const SchimbareInCurs&) {
        // cut at its bound by another desk's change still under way, told in that change's words
        if (buget) buget->ms -= asteptat;
        throw;
    }
    if (buget) buget->ms -= asteptat;
    if (!taiata) return;
    // the desk's own cause first (this very write still pending: a commit of it may land), else who holds the rows it
    // waited for, as the wait named it
    if (cauzaProprie()) cauzaProprie()(db);
    switch (detinator) {
        case Detinator::LegaturaPierduta:
            throw EroareLegaturaTinuta();
        case Detinator::Nestiut:
            throw EroareDateOcupateSauLegatura();
        case Detinator::AltaOperatie:
            break;
    }
    throw EroareDateOcupate();
}

QString scrieInLot(const std::function<void()>& scrie, QSqlDatabase db, BugetAsteptare& buget) {
    if (buget.epuizat()) return mesajBugetEpuizat;
    try {
        scrieLimitat(scrie, db, &buget);
    } catch (const EroareBd& e) {
        if (!taiataLaAsteptare(e)) throw;
        return e.descriere;
    }
    return {};
}

bool taiataLaAsteptare(const std::exception& e) { return dynamic_cast<const EroareNefacuta*>(&e); }

}  // namespace bd

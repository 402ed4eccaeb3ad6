#pragma once
// The UI thread's longest silence while a timer of 10 ms ticks: how late each tick came, and the tail of the
// last silence when the watch stops.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <algorithm>

namespace benchcautare {

// The machine's load as the kernel counts it (1, 5 and 15 minutes): the figures of a shared machine are read
// against it.
inline QString incarcare() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("necunoscuta");
    return QString::fromLatin1(f.readLine()).section(u' ', 0, 2);
}

// The milliseconds the calling thread has waited for a processor so far (the kernel's run delay), or a negative
// number where the kernel does not tell it.
inline double asteptareProcesorMs() {
    QFile f(QStringLiteral("/proc/thread-self/schedstat"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> c = f.readLine().trimmed().split(' ');
    bool ok = false;
    const double ns = c.value(1).toDouble(&ok);
    return ok ? ns / 1e6 : -1;
}

// `blocaj` is the longest silence as the operator meets it on this machine now; `blocajPropriu` the longest part of a
// silence the program made itself (the silence less the time the UI thread waited for a processor meanwhile, which
// the machine's other work decides), the figure a goal is held to on a shared machine.
struct PaznicUi {
    QElapsedTimer ceas;
    QTimer t;
    qint64 ultima = 0;
    double asteptataLaUltima = 0;
    double blocaj = 0;           // the longest silence seen since the caller last cleared it
    double blocajPropriu = 0;    // the longest silence less its wait for a processor, since then
    double asteptareBlocaj = 0;  // the wait for a processor inside the longest silence

    PaznicUi() {
        ceas.start();
        t.setInterval(10);
        QObject::connect(&t, &QTimer::timeout, [this] { bifa(); });
    }
    void porneste() {
        ultima = ceas.elapsed();
        asteptataLaUltima = asteptareProcesorMs();
        t.start();
    }
    void opreste() {
        bifa();
        t.stop();
    }
    void bifa() {
        const qint64 acum = ceas.elapsed();
        const double asteptata = asteptareProcesorMs();
        const double tacere = double(acum - ultima - 10);
        const double asteptare = asteptata >= 0 && asteptataLaUltima >= 0 ? asteptata - asteptataLaUltima : 0;
        if (tacere > blocaj) {
            blocaj = tacere;
            asteptareBlocaj = asteptare;
        }
        blocajPropriu = std::max(blocajPropriu, tacere - asteptare);
        ultima = acum;
        asteptataLaUltima = asteptata;
    }
};

}  // namespace benchcautare

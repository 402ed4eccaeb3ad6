#pragma once
// The UI thread's longest silence while a timer of 10 ms ticks: how late each tick came, and the tail of the
// last silence when the watch stops.
#include <QElapsedTimer>
#include <QFile>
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

struct PaznicUi {
    QElapsedTimer ceas;
    QTimer t;
    qint64 ultima = 0;
    double blocaj = 0;  // the longest silence seen since the caller last cleared it

    PaznicUi() {
        ceas.start();
        t.setInterval(10);
        QObject::connect(&t, &QTimer::timeout, [this] { bifa(); });
    }
    void porneste() {
        ultima = ceas.elapsed();
        t.start();
    }
    void opreste() {
        bifa();
        t.stop();
    }
    void bifa() {
        const qint64 acum = ceas.elapsed();
        blocaj = std::max(blocaj, double(acum - ultima - 10));
        ultima = acum;
    }
};

}  // namespace benchcautare

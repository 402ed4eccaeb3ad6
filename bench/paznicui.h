#pragma once
// The UI thread's longest silence while a timer of 10 ms ticks: how late each tick came, and the tail of the
// last silence when the watch stops.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

namespace benchcautare {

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

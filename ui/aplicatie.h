#pragma once
#include <QApplication>

// The program's application object. An error no window handled would otherwise leave the event
// loop through Qt and end the process, losing the operator's work: it is logged and shown instead.
class AplicatieTarvelo : public QApplication {
public:
    AplicatieTarvelo(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* destinatar, QEvent* eveniment) override;
    // What notify does with an error that escaped a window (public for the tests).
    static void raporteazaEroareNeprinsa(const std::exception& e);
};

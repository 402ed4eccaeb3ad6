#pragma once
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <memory>
#include <vector>

// The simulated device program (the script casa_simulata.py) started with these arguments; the fixture
// that owns `pornite` stops it. A test waits for it with casaGata before handing a receipt over, so its
// wait only has to cover the device's answer, not the start of a Python interpreter on a busy machine.
inline QProcess* lanseazaCasaSimulata(std::vector<std::unique_ptr<QProcess>>& pornite, const QString& script,
                                      const QStringList& argumente) {
    auto p = std::make_unique<QProcess>();
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CASA_SIMULATA_ANUNTA"), QStringLiteral("1"));
    p->setProcessEnvironment(env);
    p->start(QStringLiteral("/usr/bin/python3"), QStringList{script} + argumente);
    pornite.push_back(std::move(p));
    return pornite.back().get();
}

// Whether the started device program watches its exchange folder.
inline bool casaGata(QProcess* p) {
    if (!p->waitForStarted(5000)) return false;
    QByteArray iesire;
    while (!iesire.contains("gata") && p->waitForReadyRead(20000)) iesire += p->readAllStandardOutput();
    return iesire.contains("gata");
}

#pragma once
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <atomic>
#include <thread>

// A small HTTP server on 127.0.0.1 on a thread of its own, so it answers while the test's thread
// waits in a blocking call. Every request gets the reply last set; one connection at a time.
class ServerHttpTest {
public:
    struct Raspuns {
        int stare = 200;
        QByteArray corp;
        QList<QByteArray> antete;  // extra reply headers, "Name: value"
        int intarziereMs = 0;      // waits this long before answering
        bool taceri = false;       // reads the request, never answers, closes at the end
        QByteArray brut;           // when set, sent as it is instead of a reply
    };
    ServerHttpTest();
    ~ServerHttpTest();
    void seteaza(const Raspuns& r);
    void seteaza(int stare, const QByteArray& corp, const QList<QByteArray>& antete = {}) {
        Raspuns r;
        r.stare = stare;
        r.corp = corp;
        r.antete = antete;
        seteaza(r);
    }
    QString adresa() const;  // "http://127.0.0.1:<port>"
    quint16 port() const { return port_; }
    QStringList cereri() const;  // the request targets seen, "/cale?x=1"
    ServerHttpTest(const ServerHttpTest&) = delete;
    ServerHttpTest& operator=(const ServerHttpTest&) = delete;

private:
    void bucla();
    void serveste(int s);
    int asculta_ = -1;
    quint16 port_ = 0;
    std::atomic<bool> opreste_{false};
    mutable QMutex m_;
    Raspuns raspuns_;
    QStringList cereri_;
    std::thread fir_;
};

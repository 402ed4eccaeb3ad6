#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

// A small HTTP server on 127.0.0.1 on a thread of its own, so a blocking client in the test's thread
// is answered. The n-th request gets the n-th reply set (the last one repeats).
class ServerCurs {
public:
    struct Raspuns {
        int stare = 200;
        QByteArray corp;
        int intarziereMs = 0;  // waits this long before answering
        bool taceri = false;   // never answers
    };

    ServerCurs() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int da = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &da, sizeof da);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 8);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        port_ = ntohs(a.sin_port);
        fir_ = std::thread([this] { bucla(); });
    }
    ~ServerCurs() {
        opreste_ = true;
        ::shutdown(fd_, SHUT_RDWR);  // wakes the wait for a client at once
        fir_.join();
        ::close(fd_);
    }
    QString adresa() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }
    void seteaza(QList<Raspuns> r) {
        std::lock_guard<std::mutex> l(m_);
        raspunsuri_ = std::move(r);
    }
    void seteaza(const QByteArray& corp) { seteaza(QList<Raspuns>{Raspuns{200, corp, 0, false}}); }
    QStringList cereri() const {
        std::lock_guard<std::mutex> l(m_);
        return cereri_;
    }
    // Connections accepted: a client that gives up before its request is whole still connected, so
    // this counts attempts whatever the machine's load did to the request itself.
    int conexiuni() const { return conexiuni_; }
    // Waits (a watchdog, not a measure) until the server has taken n connections off its queue.
    bool asteaptaConexiuni(int n, int msMaxim = 60000) const {
        const auto limita = std::chrono::steady_clock::now() + std::chrono::milliseconds(msMaxim);
        while (conexiuni_ < n && std::chrono::steady_clock::now() < limita)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return conexiuni_ >= n;
    }

private:
    bool asteapta(int s, int ms) {  // true when the socket can be read (data or the peer closed)
        pollfd p{s, POLLIN, 0};
        return ::poll(&p, 1, ms) > 0;
    }
    bool inchisDeClient(int s) {
        if (!asteapta(s, 0)) return false;
        char c;
        return ::recv(s, &c, 1, MSG_PEEK | MSG_DONTWAIT) <= 0;
    }
    void bucla() {
        while (!opreste_) {
            if (!asteapta(fd_, 50)) continue;
            const int s = ::accept(fd_, nullptr, nullptr);
            if (s < 0) continue;
            ++conexiuni_;
            serveste(s);
            ::close(s);
        }
    }
    void serveste(int s) {
        QByteArray cerere;
        const auto limita = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!cerere.contains("\r\n\r\n") && std::chrono::steady_clock::now() < limita && !opreste_) {
            if (!asteapta(s, 50)) continue;
            char b[4096];
            const ssize_t n = ::recv(s, b, sizeof b, 0);
            if (n <= 0) return;
            cerere.append(b, n);
        }
        Raspuns r;
        {
            std::lock_guard<std::mutex> l(m_);
            cereri_ << QString::fromLatin1(cerere.left(cerere.indexOf("\r\n")).split(' ').value(1));
            if (!raspunsuri_.isEmpty())
                r = raspunsuri_[std::min<qsizetype>(cereri_.size() - 1, raspunsuri_.size() - 1)];
        }
        const auto gata = std::chrono::steady_clock::now() + std::chrono::milliseconds(r.intarziereMs);
        while ((r.taceri || std::chrono::steady_clock::now() < gata) && !opreste_) {
            if (inchisDeClient(s)) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (opreste_) return;
        const QByteArray antet =
            "HTTP/1.1 " + QByteArray::number(r.stare) +
            " X\r\nContent-Type: text/xml\r\nContent-Length: " + QByteArray::number(r.corp.size()) +
            "\r\nConnection: close\r\n\r\n";
        const QByteArray tot = antet + r.corp;
        qsizetype trimis = 0;
        while (trimis < tot.size()) {
            const ssize_t n = ::send(s, tot.constData() + trimis, size_t(tot.size() - trimis), MSG_NOSIGNAL);
            if (n <= 0) return;
            trimis += n;
        }
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> opreste_{false};
    std::atomic<int> conexiuni_{0};
    std::thread fir_;
    mutable std::mutex m_;
    QList<Raspuns> raspunsuri_;
    QStringList cereri_;
};

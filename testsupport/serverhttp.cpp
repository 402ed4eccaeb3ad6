/*
 * Serves canned HTTP replies to the code under test from one background thread. The loop accepts a
 * connection, reads the request's head, records its target, and sends a copy of the reply set at
 * that moment before closing. The mutex guards the reply and the list of targets, which the test's
 * thread also uses. Each wait is cut into short steps that check the stop flag, so the destructor
 * can join the thread.
 */
#include "testsupport/serverhttp.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>

ServerHttpTest::ServerHttpTest() {
    asculta_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    // On failure the port stays 0 and no thread runs, which the destructor allows for with
    // joinable().
    if (asculta_ < 0 || ::bind(asculta_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(asculta_, 8) != 0)
        return;
    socklen_t l = sizeof a;
    ::getsockname(asculta_, reinterpret_cast<sockaddr*>(&a), &l);
    port_ = ntohs(a.sin_port);
    fir_ = std::thread([this] { bucla(); });
}

ServerHttpTest::~ServerHttpTest() {
    opreste_ = true;
    if (fir_.joinable()) fir_.join();
    if (asculta_ >= 0) ::close(asculta_);
}

void ServerHttpTest::seteaza(const Raspuns& r) {
    QMutexLocker l(&m_);
    raspuns_ = r;
}

QString ServerHttpTest::adresa() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

QStringList ServerHttpTest::cereri() const {
    QMutexLocker l(&m_);
    return cereri_;
}

void ServerHttpTest::bucla() {
    while (!opreste_) {
        pollfd p{asculta_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const int s = ::accept(asculta_, nullptr, nullptr);
        if (s < 0) continue;
        serveste(s);
        ::close(s);
    }
}

void ServerHttpTest::serveste(int s) {
    QByteArray cerere;
    const auto limita = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Reading stops at the blank line that ends the headers; a body is not waited for. After five
    // seconds, whatever has come is treated as the request.
    while (!cerere.contains("\r\n\r\n") && !opreste_ && std::chrono::steady_clock::now() < limita) {
        pollfd p{s, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        char b[4096];
        const ssize_t n = ::recv(s, b, sizeof b, 0);
        if (n <= 0) return;
        cerere.append(b, n);
    }
    Raspuns r;
    {
        QMutexLocker l(&m_);
        // The target is the second word of the first line: "GET /cale?x=1 HTTP/1.1" gives
        // "/cale?x=1". It is recorded before the delay, so a request that is never answered is
        // listed too.
        cereri_ << QString::fromLatin1(cerere.left(cerere.indexOf("\r\n")).split(' ').value(1));
        r = raspuns_;
    }
    const auto pana = std::chrono::steady_clock::now() + std::chrono::milliseconds(r.intarziereMs);
    // With taceri this lasts until the destructor sets the flag, and later connections wait
    // unserved meanwhile.
    while ((r.taceri || std::chrono::steady_clock::now() < pana) && !opreste_)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (r.taceri || opreste_) return;
    QByteArray t = "HTTP/1.1 " + QByteArray::number(r.stare) +
                   " X\r\nContent-Length: " + QByteArray::number(r.corp.size()) + "\r\nConnection: close\r\n";
    for (const QByteArray& a : r.antete) t += a + "\r\n";
    t += "\r\n" + r.corp;
    if (!r.brut.isEmpty()) t = r.brut;
    qsizetype trimis = 0;
    while (trimis < t.size() && !opreste_) {
        const ssize_t n = ::send(s, t.constData() + trimis, t.size() - trimis, MSG_NOSIGNAL);
        if (n <= 0) return;
        trimis += n;
    }
}

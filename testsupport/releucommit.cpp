/*
 * Relays bytes between database clients and the local server on one thread, and breaks or holds a
 * link at a chosen moment. The poll loop owns the list of socket pairs and passes each client
 * chunk through a check that forwards it or triggers the armed loss. A loss may move the server's
 * socket out of its pair into the held slot, which the test's thread later releases or drops under
 * the mutex. The mode and flags are atomics, and each arming causes at most one loss.
 */
#include "testsupport/releucommit.h"
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {
constexpr uint32_t opCommit = 30;  // the wire protocol's op_commit, followed by the transaction's handle
constexpr int msRaspuns = 60000;   // the server's answer to a commit, on a loaded machine

// A send may take only part of the buffer, so it repeats until all is written. MSG_NOSIGNAL turns
// a closed peer into a false return instead of a SIGPIPE that would end the test process.
bool scrieTot(int fd, const char* b, ssize_t n) {
    while (n > 0) {
        const ssize_t s = ::send(fd, b, size_t(n), MSG_NOSIGNAL);
        if (s <= 0) return false;
        b += s;
        n -= s;
    }
    return true;
}

uint32_t intreg(const char* b) {
    uint32_t v = 0;
    std::memcpy(&v, b, 4);
    return ntohl(v);
}

// A client's send whose last packet is a commit: the operation and a handle, 4-byte words.
bool seTermineCuCommit(const char* b, ssize_t n) {
    // Only the last eight bytes count, in network order: 00 00 00 1E 00 00 00 05 is operation 30
    // with handle 5 and matches. The bound on the handle keeps out other data that happens to hold
    // 30 there.
    return n >= 8 && n % 4 == 0 && intreg(b + n - 8) == opCommit && intreg(b + n - 4) < 0x10000;
}
}  // namespace

ReleuCommit::ReleuCommit(int portServer) : m_portServer(portServer) {
    if (::pipe(m_trezire) != 0) return;
    m_asculta = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t l = sizeof a;
    // The port was left 0, so the kernel picks a free one and getsockname reads it back. On
    // failure the port stays 0 and no thread starts.
    if (::bind(m_asculta, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(m_asculta, 16) != 0 ||
        ::getsockname(m_asculta, reinterpret_cast<sockaddr*>(&a), &l) != 0)
        return;
    m_port = ntohs(a.sin_port);
    m_fir = std::thread([this] { ruleaza(); });
}

ReleuCommit::~ReleuCommit() {
    if (m_fir.joinable()) {
        const char c = 0;
        (void)!::write(m_trezire[1], &c, 1);
        m_fir.join();
    }
    // Comes after the join: the relay thread could otherwise still put a socket in the held slot,
    // or change the pairs closed next.
    renunta();
    for (Pereche& p : m_perechi) inchide(p);
    for (int fd : {m_asculta, m_trezire[0], m_trezire[1]})
        if (fd >= 0) ::close(fd);
}

bool ReleuCommit::elibereaza() {
    const std::lock_guard<std::mutex> l(m_mTinut);
    if (m_serverTinut < 0) return false;
    if (m_commitTinut.empty()) {
        ::close(m_serverTinut);  // no commit was held: the link went before it
        m_serverTinut = -1;
        return false;
    }
    bool raspuns = scrieTot(m_serverTinut, m_commitTinut.data(), ssize_t(m_commitTinut.size()));
    if (raspuns) {
        // the answer, and whatever else the server says after it, before its side closes
        char b[4096];
        pollfd f{m_serverTinut, POLLIN, 0};
        // Any bytes received count as the answer; they are not parsed, so an error reply also
        // gives true. The loop below then reads on until the server closes or is silent for 300
        // ms.
        raspuns = ::poll(&f, 1, msRaspuns) > 0 && ::recv(m_serverTinut, b, sizeof b, 0) > 0;
        while (raspuns && ::poll(&f, 1, 300) > 0 && ::recv(m_serverTinut, b, sizeof b, 0) > 0) {}
    }
    ::close(m_serverTinut);
    m_serverTinut = -1;
    return raspuns;
}

void ReleuCommit::renunta() {
    const std::lock_guard<std::mutex> l(m_mTinut);
    if (m_serverTinut >= 0) ::close(m_serverTinut);
    m_serverTinut = -1;
}

void ReleuCommit::inchide(Pereche& p) {
    if (p.client >= 0) ::close(p.client);
    if (p.server >= 0) ::close(p.server);
    p = {};
}

// A client's bytes: forwarded, unless they end with the commit to lose.
bool ReleuCommit::dinClient(Pereche& p) {
    char b[65536];
    const ssize_t n = ::recv(p.client, b, sizeof b, 0);
    if (n <= 0) return false;
    // Read once, so that the whole chunk is judged by one mode even if the test's thread arms
    // another meanwhile.
    const Pierdere pierdere = m_pierdere;
    static const std::string jurnal = "insert into scriericonfirmate";
    if (std::string_view(b, size_t(n)).find(jurnal) != std::string_view::npos) p.jurnalizata = true;
    // a write's own journal row (not a claim's): the link goes before it reaches the server
    static const std::string randScriere = "insert into scriericonfirmate(cheie,idfactura";
    bool laText = false;
    if (pierdere == Pierdere::LaText) {
        const std::lock_guard<std::mutex> l(m_mTinut);
        laText = std::string_view(b, size_t(n)).find(m_text) != std::string_view::npos;
    }
    // These modes drop the chunk unsent and keep the server's socket open with an empty held
    // commit, which is how elibereaza tells them from Tinut.
    if (pierdere == Pierdere::Urmatoarea || laText ||
        (pierdere == Pierdere::Legatura &&
         std::string_view(b, size_t(n)).find(randScriere) != std::string_view::npos)) {
        m_pierdere = Pierdere::Nimic;
        const std::lock_guard<std::mutex> l(m_mTinut);
        if (m_serverTinut >= 0) ::close(m_serverTinut);
        m_serverTinut = p.server;
        m_commitTinut.clear();
        // The held slot owns the socket now; without the -1, inchide would close it along with the
        // client's side.
        p.server = -1;
        // Set before m_facut, so a test that sees facut() true finds new attachments already
        // refused.
        if (m_refuzaDupa) m_refuza = true;
        m_facut = true;
        return false;
    }
    const bool commit = seTermineCuCommit(b, n);
    // The flag was set above, so an insert and its commit in one chunk also match. Each commit
    // clears it: after insert, commit, commit, only the first commit is a target and the second is
    // forwarded.
    const bool deLovit = commit && p.jurnalizata;
    if (commit) p.jurnalizata = false;
    if (pierdere != Pierdere::Nimic && pierdere != Pierdere::LaText && deLovit) {
        m_pierdere = Pierdere::Nimic;
        if (pierdere == Pierdere::Tinut) {
            // the server's side stays open with the transaction alive; the program's side is closed below
            const std::lock_guard<std::mutex> l(m_mTinut);
            if (m_serverTinut >= 0) ::close(m_serverTinut);
            m_serverTinut = p.server;
            m_commitTinut.assign(b, size_t(n));
            p.server = -1;
        }
        // Commitul has no branch of its own: the chunk is dropped and returning false closes both
        // sides, so the server never sees the commit.
        if (pierdere == Pierdere::Raspunsul) {
            // the commit reaches the server and is answered; the answer goes nowhere
            if (scrieTot(p.server, b, n)) {
                pollfd f{p.server, POLLIN, 0};
                if (::poll(&f, 1, msRaspuns) > 0) (void)!::recv(p.server, b, sizeof b, 0);
            }
        }
        if (m_refuzaDupa) m_refuza = true;
        m_facut = true;
        return false;
    }
    return scrieTot(p.server, b, n);
}

void ReleuCommit::ruleaza() {
    for (;;) {
        // Slots 0 and 1 are the wake-up pipe and the listener; pair i has its client at 2 + 2i and
        // its server at 3 + 2i, so pair 1 uses 4 and 5.
        std::vector<pollfd> f{{m_trezire[0], POLLIN, 0}, {m_asculta, POLLIN, 0}};
        for (const Pereche& p : m_perechi) {
            f.push_back({p.client, POLLIN, 0});
            f.push_back({p.server, POLLIN, 0});
        }
        if (::poll(f.data(), f.size(), -1) < 0) continue;
        if (f[0].revents) return;
        std::vector<Pereche> ramase;
        for (size_t i = 0; i < m_perechi.size(); ++i) {
            Pereche p = m_perechi[i];
            bool bun = true;
            if (f[2 + 2 * i].revents) bun = dinClient(p);
            // Skipped once the client's side has failed, since p.server may already have moved to
            // the held slot.
            if (bun && f[3 + 2 * i].revents) {
                char b[65536];
                const ssize_t n = ::recv(p.server, b, sizeof b, 0);
                bun = n > 0 && scrieTot(p.client, b, n);
            }
            if (bun)
                ramase.push_back(p);
            else
                inchide(p);
        }
        m_perechi = std::move(ramase);
        // New clients are accepted after the pairs are handled, because the poll array has no
        // slots for a pair added in this round.
        if (f[1].revents) {
            const int client = ::accept(m_asculta, nullptr, nullptr);
            if (client < 0) continue;
            if (m_refuza) {
                ::close(client);
                continue;
            }
            Pereche p{client, ::socket(AF_INET, SOCK_STREAM, 0)};
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(uint16_t(m_portServer));
            if (::connect(p.server, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
                inchide(p);
                continue;
            }
            const int da = 1;
            ::setsockopt(p.client, IPPROTO_TCP, TCP_NODELAY, &da, sizeof da);
            ::setsockopt(p.server, IPPROTO_TCP, TCP_NODELAY, &da, sizeof da);
            m_perechi.push_back(p);
        }
    }
}

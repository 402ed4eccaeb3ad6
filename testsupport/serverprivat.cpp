#include "testsupport/serverprivat.h"
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTest>
#include <atomic>
#include "core/mesaje.h"

namespace {
constexpr int msScript = 180000;  // the script's own bounds (a start, a stop) on a loaded machine
const QString parola = QStringLiteral("masterkey");

// The process is there and not a zombie (its parent, not this process, reaps it).
bool traieste(pid_t pid) {
    if (::kill(pid, 0) != 0) return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return false;
    const QByteArray s = stat.readAll();
    const qsizetype p = s.lastIndexOf(')');  // the name may hold spaces; the state follows it
    return p < 0 || s.mid(p + 2, 1) != "Z";
}

// A port for the server's whole life, nobody's now: below the range the kernel hands out to any socket, so that
// while the server is stopped or killed no other process's server or client takes it, and reserved among the test
// processes by a lock held on its file (`rezervare`, left open until the server goes). 0 when none was found.
int rezervaPort(int& rezervare) {
    constexpr int primul = 20000, numar = 12000;
    static std::atomic<unsigned> pas{0};
    const unsigned start = unsigned(::getpid()) * 7919u + pas.fetch_add(101);
    for (int i = 0; i < 200; ++i) {
        const int port = primul + int((start + unsigned(i) * 37u) % numar);
        const QByteArray cale = QDir::temp().filePath(QStringLiteral("tarvelo-port-%1.lock").arg(port)).toLocal8Bit();
        const int fd = ::open(cale.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        QTcpServer s;
        if (!s.listen(QHostAddress::LocalHost, quint16(port))) {
            ::close(fd);
            continue;
        }
        rezervare = fd;
        return port;
    }
    return 0;
}
}  // namespace

bool terminaActiunea() {
    return QTest::qWaitFor([] { return mesaje::actiuniNeincheiate() == 0; }, 60000);
}

ServerPrivat::ServerPrivat(bool faraCriptare) : faraCriptare_(faraCriptare) {}

ServerPrivat::~ServerPrivat() {
    if (pornit_) opreste();
    if (rezervare_ >= 0) ::close(rezervare_);
}

bool ServerPrivat::ruleaza(const QString& comanda) {
    if (!dir_.isValid()) {
        eroare_ = QStringLiteral("no scratch folder");
        return false;
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("FB_PORT"), QString::number(port_));
    env.insert(QStringLiteral("FB_SYSDBA_PASSWORD"), parola);
    if (faraCriptare_) env.insert(QStringLiteral("FB_WIRE_CRYPT"), QStringLiteral("Disabled"));
    p.setProcessEnvironment(env);
    // the server the script leaves running holds no pipe of this process, and is in a session of its own: no
    // signal of its shutdown reaches the test's process group
    p.setChildProcessModifier([] { ::setsid(); });
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardOutputFile(QDir(dir_.path()).filePath(QStringLiteral("script.out")), QIODevice::Append);
    p.setStandardErrorFile(QDir(dir_.path()).filePath(QStringLiteral("script.out")), QIODevice::Append);
    p.start(QStringLiteral("bash"), {QDir(MediuTest::surse()).filePath(QStringLiteral("scripts/fbserver.sh")), comanda,
                                     QDir(dir_.path()).filePath(QStringLiteral("server"))});
    if (!p.waitForFinished(msScript) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        QFile f(QDir(dir_.path()).filePath(QStringLiteral("script.out")));
        eroare_ = QStringLiteral("fbserver.sh %1 failed: ").arg(comanda) +
                  (f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).right(2000) : p.errorString());
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(msScript);
        }
        return false;
    }
    return true;
}

bool ServerPrivat::porneste() {
    if (pornit_) return true;
    // started again: on its port, which its clients' connections name
    if (port_ != 0) {
        pornit_ = ruleaza(QStringLiteral("start"));
        return pornit_;
    }
    // a port taken between the look and the start: another one
    for (int incercare = 0; incercare < 5 && !pornit_; ++incercare) {
        if (rezervare_ >= 0) ::close(rezervare_);
        rezervare_ = -1;
        port_ = rezervaPort(rezervare_);
        if (port_ != 0) pornit_ = ruleaza(QStringLiteral("start"));
        if (!pornit_ && !eroare_.contains(QStringLiteral("already in use"))) break;
    }
    return pornit_;
}

bool ServerPrivat::opreste() {
    if (!pornit_) return true;
    if (!ruleaza(QStringLiteral("stop"))) return false;
    pornit_ = false;
    return true;
}

bool ServerPrivat::omoara() {
    if (!pornit_) return true;
    QFile f(QDir(dir_.path()).filePath(QStringLiteral("server/server.pid")));
    const pid_t pid = f.open(QIODevice::ReadOnly) ? f.readAll().trimmed().toInt() : 0;
    if (pid <= 0 || ::kill(pid, SIGKILL) != 0) {
        eroare_ = QStringLiteral("no server process to kill");
        return false;
    }
    // a killed leader shows as a zombie while its other threads still end, the listening socket with them
    const auto portLiber = [port = port_] {
        QTcpServer s;
        return s.listen(QHostAddress::LocalHost, quint16(port));
    };
    if (!QTest::qWaitFor([&] { return !traieste(pid) && portLiber(); }, msScript)) {
        eroare_ = QStringLiteral("the killed server did not end");
        return false;
    }
    f.remove();
    pornit_ = false;
    return true;
}

ServerTest ServerPrivat::date() const {
    ServerTest s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = QString::number(port_);
    s.parola = parola;
    s.folder = QDir(dir_.path()).filePath(QStringLiteral("server/data"));
    return s;
}

QString ServerPrivat::bazaNoua(const QString& nume) const { return date().bazaNoua(QString(), nume); }

#include "core/atasaripierdute.h"
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QScopeGuard>
#include <cerrno>
#include <functional>
#include <optional>
#include "core/fisierobisnuit.h"
#include "core/folderprogram.h"
#include "core/jurnal.h"

namespace bd::atasaripierdute {

namespace {
constexpr qsizetype maxIntrari = 64;  // far more than a desk loses before the server lets them go by itself
constexpr qint64 marimeMaxima = 64 * 1024;

// What this run holds beside the file, for the folder it belongs to: another folder (a test's) is another desk.
struct Memorie {
    QString fisier;
    QList<InfoAtasare> numaiAici;  // noted, the file could not take them
    QList<InfoAtasare> refuzate;   // their failed end already in error.log
};
QMutex& mutex() {
    static QMutex m;
    return m;
}
Memorie& memorie() {
    static Memorie m;
    if (m.fisier != fisier()) m = {fisier(), {}, {}};
    return m;
}

// The lock of a change, held while its descriptor is open (and let go with the process). A link or any other
// non-file at its name is removed, never followed; -1 when it cannot be taken: then nothing is written.
int blocheaza() {
    const QByteArray nume = QFile::encodeName(fisier() + QStringLiteral(".blocare"));
    for (int incercare = 0; incercare < 5; ++incercare) {
        struct stat st {};
        if (::lstat(nume.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
            if (S_ISDIR(st.st_mode) || (::unlink(nume.constData()) != 0 && errno != ENOENT)) return -1;
            continue;
        }
        // O_NONBLOCK: what took the name meanwhile is opened without waiting, then refused below
        const int fd = ::open(nume.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == ELOOP || errno == ENXIO || errno == EINTR) continue;
            return -1;
        }
        struct stat deschis {};
        int r = ::fstat(fd, &deschis) == 0 && S_ISREG(deschis.st_mode) ? 0 : -1;
        if (r == 0)
            while ((r = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {}
        // the lock counts only on the file the name holds now
        struct stat acum {};
        if (r == 0 && ::lstat(nume.constData(), &acum) == 0 && acum.st_dev == deschis.st_dev &&
            acum.st_ino == deschis.st_ino)
            return fd;
        ::close(fd);
    }
    return -1;
}

// One line an attachment: id, process, start (percent-encoded) and database (hex), separated by tabs. A line that
// does not read so is left out. A link at the name holds none of the program's (the next write replaces it); nothing
// when a file is there but cannot be read.
std::optional<QList<InfoAtasare>> citeste() {
    const QString cale = fisier();
    QList<InfoAtasare> r;
    if (QFileInfo(cale).isSymLink()) return r;
    QString motiv;
    const std::optional<QByteArray> continut = citesteFisierObisnuit(cale, marimeMaxima, true, &motiv);
    if (!continut) {
        if (!QFileInfo::exists(cale)) return r;
        return std::nullopt;
    }
    for (const QByteArray& linie : continut->split('\n')) {
        const QList<QByteArray> p = linie.split('\t');
        if (p.size() != 4) continue;
        bool bunId = false, bunProces = false;
        InfoAtasare a;
        a.id = p[0].toLongLong(&bunId);
        a.proces = p[1].toLongLong(&bunProces);
        a.inceput = QString::fromUtf8(QByteArray::fromPercentEncoding(p[2]));
        a.baza = QByteArray::fromHex(p[3]);
        if (!bunId || !bunProces || a.id <= 0 || a.proces <= 0 || a.inceput.isEmpty() || a.inceput.size() > 64 ||
            a.baza.isEmpty() || a.baza.size() > 4096 || r.contains(a))
            continue;
        r.append(a);
    }
    return r;
}

// Written whole under a new name and renamed into place, readable only by the owner; no entry, no file.
bool scrie(const QList<InfoAtasare>& l, QString* motiv, QString* tehnic) {
    const QString cale = fisier();
    if (l.isEmpty()) {
        if (::unlink(QFile::encodeName(cale).constData()) == 0 || errno == ENOENT) return true;
        *motiv = QStringLiteral("fisierul nu poate fi sters: ") + textEroareSistem(errno);
        return false;
    }
    QByteArray b;
    for (const InfoAtasare& a : l)
        b += QByteArray::number(a.id) + '\t' + QByteArray::number(a.proces) + '\t' +
             a.inceput.toUtf8().toPercentEncoding() + '\t' + a.baza.toHex() + '\n';
    return scrieFisierIntreg(cale, b, QFileDevice::ReadOwner | QFileDevice::WriteOwner, motiv, tehnic);
}

// Under the lock, the file read again (another process of this folder may have changed it), changed by `f` and
// written when `f` changed it. False when it could not be read or written.
bool schimba(const std::function<bool(QList<InfoAtasare>&)>& f) {
    const int fd = blocheaza();
    if (fd < 0) return false;
    const auto elibereaza = qScopeGuard([fd] { ::close(fd); });
    std::optional<QList<InfoAtasare>> l = citeste();
    if (!l) return false;
    if (!f(*l)) return true;
    stergeTemporareRamase(fisier());
    QString motiv, tehnic;
    if (scrie(*l, &motiv, &tehnic)) return true;
    modErrorHandling::scrieEroare(QStringLiteral("0"), tehnic.isEmpty() ? motiv : tehnic,
                                  QStringLiteral("atasari pierdute"), motiv);
    return false;
}
}  // namespace

QString fisier() { return QDir(folderprogram::cale()).filePath(QStringLiteral("atasari pierdute.dat")); }

QList<InfoAtasare> toate() {
    QList<InfoAtasare> r = citeste().value_or(QList<InfoAtasare>{});
    const QMutexLocker l(&mutex());
    for (const InfoAtasare& a : memorie().numaiAici)
        if (!r.contains(a)) r.append(a);
    return r;
}

void adauga(const InfoAtasare& a) {
    const bool scrisa = schimba([&](QList<InfoAtasare>& l) {
        if (l.contains(a)) return false;
        l.append(a);
        while (l.size() > maxIntrari) l.removeFirst();
        return true;
    });
    const QMutexLocker l(&mutex());
    Memorie& m = memorie();
    m.numaiAici.removeAll(a);
    if (scrisa) return;
    m.numaiAici.append(a);
    while (m.numaiAici.size() > maxIntrari) m.numaiAici.removeFirst();
}

void scoate(const InfoAtasare& a) {
    {
        const QMutexLocker l(&mutex());
        memorie().numaiAici.removeAll(a);
        memorie().refuzate.removeAll(a);
    }
    schimba([&](QList<InfoAtasare>& l) { return l.removeAll(a) > 0; });
}

bool primaRefuzare(const InfoAtasare& a) {
    const QMutexLocker l(&mutex());
    QList<InfoAtasare>& r = memorie().refuzate;
    if (r.contains(a)) return false;
    r.append(a);
    while (r.size() > maxIntrari) r.removeFirst();
    return true;
}

void uitaInMemorie() {
    const QMutexLocker l(&mutex());
    memorie() = {fisier(), {}, {}};
}

}  // namespace bd::atasaripierdute

#include "core/fisierobisnuit.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

bool deschideFisierObisnuit(QFile& f, const QString& cale, bool faraLegaturi, QString* motiv) {
    auto refuza = [&](const QString& m) {
        if (motiv) *motiv = m;
        return false;
    };
    const QFileInfo fi(cale);
    if (faraLegaturi && fi.isSymLink()) return refuza(QStringLiteral("este o legatura simbolica"));
    if (!fi.exists()) return refuza(QStringLiteral("nu exista"));
    if (!fi.isFile()) return refuza(QStringLiteral("nu este un fisier obisnuit"));
#ifdef Q_OS_UNIX
    // checked again on what was opened: the name may have been replaced meanwhile, and opening a
    // FIFO without O_NONBLOCK would wait for a writer
    const int fd = ::open(QFile::encodeName(cale).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | (faraLegaturi ? O_NOFOLLOW : 0));
    if (fd < 0) return refuza(QStringLiteral("nu poate fi deschis"));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuza(QStringLiteral("nu este un fisier obisnuit"));
    }
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuza(f.errorString());
    }
#else
    f.setFileName(cale);
    if (!f.open(QIODevice::ReadOnly)) return refuza(f.errorString());
#endif
    return true;
}

std::optional<QByteArray> citesteFisierObisnuit(const QString& cale, qint64 maxim, bool faraLegaturi, QString* motiv,
                                                bool* intreg) {
    if (intreg) *intreg = false;
    QFile f;
    if (!deschideFisierObisnuit(f, cale, faraLegaturi, motiv)) return std::nullopt;
    QByteArray b = citestePanaLa(f, maxim);
    if (f.error() != QFileDevice::NoError) {
        if (motiv) *motiv = f.errorString();
        return std::nullopt;
    }
    const bool tot = b.size() <= maxim;
    if (!tot) b.truncate(maxim);
    if (intreg) *intreg = tot;
    return b;
}

QByteArray citestePanaLa(QIODevice& d, qint64 maxim) {
    const qint64 limita = maxim + 1;
    QByteArray b;
    // a file says its size; a pipe or socket is read in pieces
    const qint64 stiut = d.isSequential() ? 0 : qMax<qint64>(0, d.size() - d.pos());
    b.reserve(qsizetype(qMin(limita, stiut > 0 ? stiut + 1 : qint64(64 * 1024))));
    while (b.size() < limita) {
        if (b.capacity() <= b.size())  // doubled, so a long pipe is not copied over and over
            b.reserve(qsizetype(qMin<qint64>(limita, qMax<qint64>(2 * b.size(), 64 * 1024))));
        const qint64 bucata = qMin<qint64>(limita - b.size(), b.capacity() - b.size());
        const qsizetype inainte = b.size();
        b.resize(inainte + qsizetype(bucata));
        const qint64 n = d.read(b.data() + inainte, bucata);
        if (n <= 0) {
            b.resize(inainte);
            break;
        }
        b.resize(inainte + qsizetype(n));
    }
    return b;
}

namespace {

QString textErrno(int cod) { return QString::fromLocal8Bit(std::strerror(cod)); }

bool refuza(QString* motiv, const QString& m) {
    if (motiv) *motiv = m;
    return false;
}

mode_t modDin(QFileDevice::Permissions p) {
    mode_t m = 0;
    if (p & (QFileDevice::ReadOwner | QFileDevice::ReadUser)) m |= S_IRUSR;
    if (p & (QFileDevice::WriteOwner | QFileDevice::WriteUser)) m |= S_IWUSR;
    if (p & (QFileDevice::ExeOwner | QFileDevice::ExeUser)) m |= S_IXUSR;
    if (p & QFileDevice::ReadGroup) m |= S_IRGRP;
    if (p & QFileDevice::WriteGroup) m |= S_IWGRP;
    if (p & QFileDevice::ExeGroup) m |= S_IXGRP;
    if (p & QFileDevice::ReadOther) m |= S_IROTH;
    if (p & QFileDevice::WriteOther) m |= S_IWOTH;
    if (p & QFileDevice::ExeOther) m |= S_IXOTH;
    return m;
}

// What may be replaced at `cale`: nothing, an ordinary file or a link (the link itself, never its target).
bool locLiber(const QByteArray& c, QString* motiv) {
    struct stat st {};
    if (::lstat(c.constData(), &st) != 0) {
        if (errno == ENOENT) return true;
        if (errno == ENOTDIR)
            return refuza(motiv, QStringLiteral("folderul fisierului nu exista sau nu este un folder"));
        return refuza(motiv, QStringLiteral("fisierul nu poate fi verificat: ") + textErrno(errno));
    }
    if (S_ISDIR(st.st_mode)) return refuza(motiv, QStringLiteral("in locul fisierului este un folder"));
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode))
        return refuza(motiv, QStringLiteral("in locul fisierului este altceva decat un fisier obisnuit"));
    return true;
}

// Writes every byte and closes `fd`; 0, or the error that stopped it.
int scrieTotSiInchide(int fd, const QByteArray& octeti) {
    const char* p = octeti.constData();
    qsizetype ramas = octeti.size();
    while (ramas > 0) {
        const ssize_t n = ::write(fd, p, size_t(ramas));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int cod = n < 0 ? errno : ENOSPC;
            ::close(fd);
            return cod;
        }
        p += n;
        ramas -= n;
    }
    return ::close(fd) == 0 ? 0 : errno;
}

void sincronizeazaFolderul(const QString& cale) {
    // the rename is lasting only once the folder's entry is on the disk; a file system that cannot sync a
    // folder has still renamed, so its refusal is no failure of the write
    const int d =
        ::open(QFile::encodeName(QFileInfo(cale).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d < 0) return;
    ::fsync(d);
    ::close(d);
}

}  // namespace

QFileDevice::Permissions permisiuniDePastrat(const QString& cale, QFileDevice::Permissions implicit) {
    struct stat st {};
    if (::lstat(QFile::encodeName(cale).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return implicit;
    QFileDevice::Permissions p;
    if (st.st_mode & S_IRUSR) p |= QFileDevice::ReadOwner;
    if (st.st_mode & S_IWUSR) p |= QFileDevice::WriteOwner;
    if (st.st_mode & S_IXUSR) p |= QFileDevice::ExeOwner;
    if (st.st_mode & S_IRGRP) p |= QFileDevice::ReadGroup;
    if (st.st_mode & S_IWGRP) p |= QFileDevice::WriteGroup;
    if (st.st_mode & S_IXGRP) p |= QFileDevice::ExeGroup;
    if (st.st_mode & S_IROTH) p |= QFileDevice::ReadOther;
    if (st.st_mode & S_IWOTH) p |= QFileDevice::WriteOther;
    if (st.st_mode & S_IXOTH) p |= QFileDevice::ExeOther;
    return p;
}

int creeazaTemporarPentru(const QString& cale, QFileDevice::Permissions permisiuni, QString* temporar, QString* motiv) {
    if (!locLiber(QFile::encodeName(cale), motiv)) return -1;
    const QFileInfo fi(cale);
    const QString baza = fi.absoluteDir().filePath(fi.fileName()) + QLatin1Char('.') +
                         QString::number(QCoreApplication::applicationPid()) + QLatin1Char('.');
    for (int incercare = 0; incercare < 16; ++incercare) {
        const QString nume =
            baza + QString::number(QRandomGenerator::global()->generate(), 36) + QStringLiteral(".tmp");
        const int fd = ::open(QFile::encodeName(nume).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              modDin(permisiuni));
        if (fd >= 0) {
            if (temporar) *temporar = nume;
            return fd;
        }
        if (errno != EEXIST) {
            refuza(motiv, QStringLiteral("folderul nu poate fi scris: ") + textErrno(errno));
            return -1;
        }
    }
    refuza(motiv, QStringLiteral("nu se gaseste un nume liber pentru fisierul temporar"));
    return -1;
}

bool puneInLoc(const QString& temporar, const QString& cale, QString* motiv, PeDisc peDisc) {
    const QByteArray t = QFile::encodeName(temporar), c = QFile::encodeName(cale);
    auto renunta = [&](const QString& m) {
        ::unlink(t.constData());
        return refuza(motiv, m);
    };
    if (peDisc == PeDisc::Da) {
        const int fd = ::open(t.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) return renunta(QStringLiteral("fisierul temporar nu se mai deschide: ") + textErrno(errno));
        const bool sincron = ::fsync(fd) == 0;
        const int cod = errno;
        ::close(fd);
        if (!sincron) return renunta(QStringLiteral("fisierul nu poate fi scris pe disc: ") + textErrno(cod));
    }
    QString m;
    if (!locLiber(c, &m)) return renunta(m);
    // rename(2) replaces a link at the name, never the file it points to
    if (::rename(t.constData(), c.constData()) != 0)
        return renunta(QStringLiteral("fisierul nu poate fi inlocuit: ") + textErrno(errno));
    if (peDisc == PeDisc::Da) sincronizeazaFolderul(cale);
    return true;
}

bool scrieFisierIntreg(const QString& cale, const QByteArray& continut, QFileDevice::Permissions permisiuni,
                       QString* motiv) {
    QString temporar;
    const int fd = creeazaTemporarPentru(cale, permisiuni, &temporar, motiv);
    if (fd < 0) return false;
    if (const int cod = scrieTotSiInchide(fd, continut)) {
        ::unlink(QFile::encodeName(temporar).constData());
        return refuza(motiv, QStringLiteral("fisierul nu poate fi scris: ") + textErrno(cod));
    }
    return puneInLoc(temporar, cale, motiv);
}

int deschideFaraLegatura(const QString& cale, int flagsPosix, mode_t mod, QString* motiv) {
    // O_NONBLOCK so a FIFO at the name is refused at once instead of waiting for a reader
    const int fd = ::open(QFile::encodeName(cale).constData(), flagsPosix | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, mod);
    if (fd < 0) {
        const int cod = errno;
        // ELOOP is what O_NOFOLLOW answers for a link; ENXIO a FIFO without a reader
        if (cod == ELOOP)
            refuza(motiv, QStringLiteral("este o legatura simbolica"));
        else if (cod == ENXIO || cod == EISDIR)
            refuza(motiv, QStringLiteral("nu este un fisier obisnuit"));
        else
            refuza(motiv, QStringLiteral("nu poate fi deschis: ") + textErrno(cod));
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        refuza(motiv, QStringLiteral("nu este un fisier obisnuit"));
        return -1;
    }
    const int stare = ::fcntl(fd, F_GETFL);
    if (stare < 0 || ::fcntl(fd, F_SETFL, stare & ~O_NONBLOCK) != 0) {
        ::close(fd);
        refuza(motiv, QStringLiteral("nu poate fi deschis: ") + textErrno(errno));
        return -1;
    }
    return fd;
}

bool adaugaLaFisier(const QString& cale, const QByteArray& octeti, QString* motiv) {
    const int fd = deschideFaraLegatura(cale, O_WRONLY | O_APPEND | O_CREAT, 0666, motiv);
    if (fd < 0) {
        struct stat st {};
        if (::lstat(QFile::encodeName(cale).constData(), &st) != 0 || !S_ISLNK(st.st_mode)) return false;
        return scrieFisierIntreg(cale, octeti, permisiuniImplicite, motiv);
    }
    if (const int cod = scrieTotSiInchide(fd, octeti))
        return refuza(motiv, QStringLiteral("fisierul nu poate fi scris: ") + textErrno(cod));
    return true;
}

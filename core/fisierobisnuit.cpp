#include "core/fisierobisnuit.h"
#include <QFile>
#include <QFileInfo>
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

#include "core/fisierblocat.h"
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>
#include <QThread>
#include <cerrno>

namespace fisierblocat {

bool ocupat(const QString& cale) {
    const int fd = ::open(QFile::encodeName(cale).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool blocat = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // a lock taken goes with the description
    return blocat;
}

bool deschisInProces(const QString& cale) {
    struct stat fisier {};
    if (::stat(QFile::encodeName(cale).constData(), &fisier) != 0) return false;
    DIR* d = ::opendir("/proc/self/fd");
    if (!d) return false;
    bool deschis = false;
    while (const dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.') continue;
        struct stat s {};
        if (::fstatat(::dirfd(d), e->d_name, &s, 0) == 0 && s.st_dev == fisier.st_dev && s.st_ino == fisier.st_ino)
            deschis = true;
    }
    ::closedir(d);
    return deschis;
}

bool asteaptaLiber(const QString& cale, const QDeadlineTimer& limita) {
    while (ocupat(cale)) {
        if (limita.hasExpired()) return false;
        QThread::msleep(5);
    }
    return true;
}

bool ataseaza(const QString& cale, const std::function<bool()>& ataseaza) {
    if (ataseaza()) return true;
    const QDeadlineTimer limita(msAsteptare);
    for (int i = 0; i < reincercari; ++i) {
        // the copy a forked process held is gone by the time it is looked at, more often than not: tried again then
        if (!asteaptaLiber(cale, limita)) return false;
        if (ataseaza()) return true;
    }
    return false;
}

}  // namespace fisierblocat

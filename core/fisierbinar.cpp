#include "core/fisierbinar.h"
#include <QCoreApplication>
#include <QFileInfo>

namespace {
QString sursaFile() {
    QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (program.isEmpty()) program = QCoreApplication::applicationName();
    return program + QStringLiteral(".File");
}
}  // namespace

cBinaryFileStream::~cBinaryFileStream() { Dispose(); }

void cBinaryFileStream::setFile(const QString& sFile) {
    Dispose();
    file_ = sFile;
    length_ = 0;
    pozitie_ = 0;
    const QFileInfo fi(sFile);
    if (!fi.exists() || !fi.isFile())
        throw EroareFisier(eroare::FisierNegasit, QStringLiteral("File not found"), sursaFile());
    f_.setFileName(sFile);
    if (!f_.open(QIODevice::ReadOnly))
        throw EroareFisier(eroare::AccesFisier, QStringLiteral("Path/File access error"), sursaFile());
    length_ = f_.size();
}

qint64 cBinaryFileStream::Read(QByteArray& buffer, qint64 size) {
    if (buffer.size() < size) buffer.resize(size);
    qint64 n;
    if (pozitie_ + size < length_) {
        n = size;
    } else {
        n = length_ - pozitie_;
        if (n <= 0) {
            Dispose();
            return n;
        }
    }
    if (!f_.isOpen()) return 0;
    const qint64 citit = f_.read(buffer.data(), n);
    if (citit != n) {
        Dispose();
        throw EroareFisier(eroare::SfarsitFisier, QStringLiteral("Input past end of file"), sursaFile());
    }
    pozitie_ += n;
    return n;
}

void cBinaryFileStream::Dispose() {
    if (f_.isOpen()) f_.close();
}

#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>
#include "core/eroare.h"

// A file error with the source that raised it ("<program>.File").
struct EroareFisier : Eroare {
    QString sursa;
    EroareFisier(long n, const QString& d, const QString& s) : Eroare(n, d), sursa(s) {}
};

// A read-only stream over one file that hands it out in blocks.
class cBinaryFileStream {
public:
    cBinaryFileStream() = default;
    ~cBinaryFileStream();
    cBinaryFileStream(const cBinaryFileStream&) = delete;
    cBinaryFileStream& operator=(const cBinaryFileStream&) = delete;

    // Closes any open file, then opens this one for reading. A missing file throws EroareFisier 53
    // ("File not found"), an unreadable one 75 ("Path/File access error"); no file stays open.
    void setFile(const QString& sFile);
    QString File() const { return file_; }
    qint64 Length() const { return length_; }
    bool esteDeschis() const { return f_.isOpen(); }
    // Fills the start of buffer (resized to size when smaller) with the next block; returns the
    // number of bytes placed there. At the end of the file it answers 0 and closes the file.
    qint64 Read(QByteArray& buffer, qint64 size);
    void Dispose();

private:
    QString file_;
    QFile f_;
    qint64 length_ = 0;
    qint64 pozitie_ = 0;
};

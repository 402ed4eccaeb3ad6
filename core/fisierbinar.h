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

// The operator's words for a file that is not there, one that cannot be read (`motiv`: why), and one that ended before
// the length it had when opened.
QString textFisierLipsa(const QString& cale);
QString textFisierNecitit(const QString& cale, const QString& motiv);
QString textFisierScurtat(const QString& cale, qint64 citit, qint64 lungime);

// A read-only stream over one file that hands it out in blocks.
class cBinaryFileStream {
public:
    cBinaryFileStream() = default;
    ~cBinaryFileStream();
    cBinaryFileStream(const cBinaryFileStream&) = delete;
    cBinaryFileStream& operator=(const cBinaryFileStream&) = delete;

    // Closes any open file, then opens this one for reading. A missing file throws EroareFisier 53, an unreadable one
    // 75, each naming the file; no file stays open.
    void setFile(const QString& sFile);
    QString File() const { return file_; }
    qint64 Length() const { return length_; }
    bool esteDeschis() const { return f_.isOpen(); }
    // Fills the start of buffer (resized to size when smaller) with the next block; returns the
    // number of bytes placed there. At the end of the file it answers 0 and closes the file; a file cut shorter since
    // it was opened throws EroareFisier 62.
    qint64 Read(QByteArray& buffer, qint64 size);
    void Dispose();

private:
    QString file_;
    QFile f_;
    qint64 length_ = 0;
    qint64 pozitie_ = 0;
};

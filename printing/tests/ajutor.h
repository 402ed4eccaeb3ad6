#pragma once
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include "core/bazadate.h"
#include "testsupport/mediutest.h"

// The text of a PDF file, as pdftotext reads it (layout kept).
inline QString textPdf(const QString& fisier) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fisier, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int paginiPdf(const QString& fisier) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {fisier});
    p.waitForFinished(60000);
    for (const auto& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

struct SurseTest : MediuTest {
    using MediuTest::surse;
};
inline QString sursaTest(const QString& nume) { return SurseTest::surse() + QStringLiteral("/printing/tests/") + nume; }

inline QByteArray citesteTot(const QString& fisier) {
    QFile f(fisier);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A firm with a name, a phone, share capital and an optional picture; returns its id.
inline int firmaTest(const QString& denumire, const QString& telefon, double capital, const QByteArray& antet = {}) {
    static int id = 0;
    ++id;
    bd::executa(
        QStringLiteral("insert into furnizori (id, denumire, telefon, capitalsocial, antet) values (?, ?, ?, ?, ?)"),
        {id, denumire, telefon, capital,
         antet.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray)) : QVariant(antet)});
    return id;
}

#pragma once
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include "core/bazadate.h"
#include "testsupport/mediutest.h"

// The text of a PDF file, as pdftotext reads it (layout kept).
inline QString textPdf(const QString& fisier) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fisier, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The pages of a PDF file by its page objects (the writer keeps them uncompressed).
inline int paginiScrise(const QString& fisier) {
    QFile f(fisier);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    return int(QString::fromLatin1(f.readAll()).count(pagina));
}

// The texts of several PDF files, each as textPdf gives it, from one pdftotext run over the files joined
// by pdfunite: a program start costs more than reading a page. Should the pages of the union not add
// up, each file is read on its own.
inline QStringList textePdf(const QStringList& fisiere) {
    QStringList texte;
    if (fisiere.size() > 1) {
        QTemporaryDir d;
        const QString unit = d.filePath(QStringLiteral("toate.pdf"));
        QProcess u;
        u.start(QStringLiteral("pdfunite"), QStringList(fisiere) << unit);
        u.waitForFinished(60000);
        QList<int> pagini;
        int total = 0;
        for (const auto& f : fisiere) total += pagini.emplace_back(paginiScrise(f));
        // pdftotext ends every page with a form feed: one part more than pages
        const QStringList parti = u.exitCode() == 0 ? textPdf(unit).split(u'\f') : QStringList();
        if (parti.size() == total + 1 && !pagini.contains(-1)) {
            qsizetype k = 0;
            for (const int n : pagini) {
                QString t;
                for (int i = 0; i < n; ++i) t += parti[k++] + u'\f';
                texte << t;
            }
            return texte;
        }
    }
    for (const auto& f : fisiere) texte << textPdf(f);
    return texte;
}

// Printouts read together: each file's check runs once one pdftotext run has read them all, in the
// order they were added. The files keep their names until then.
class LotPdf {
public:
    void adauga(const QString& pdf, std::function<void(const QString& text)> verifica) {
        fisiere_ << pdf;
        verificari_ << std::move(verifica);
    }
    void verifica() {
        const QStringList texte = textePdf(fisiere_);
        for (qsizetype i = 0; i < texte.size(); ++i) verificari_[i](texte[i]);
        fisiere_.clear();
        verificari_.clear();
    }

private:
    QStringList fisiere_;
    QList<std::function<void(const QString&)>> verificari_;
};

inline int paginiPdf(const QString& fisier) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {fisier});
    p.waitForFinished(60000);
    for (const auto& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Pages:"))) return l.mid(6).trimmed().toInt();
    return -1;
}

// The Title of a PDF's metadata.
inline QString titluPdf(const QString& fisier) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {fisier});
    p.waitForFinished(60000);
    for (const auto& l : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'))
        if (l.startsWith(QLatin1String("Title:"))) return l.mid(6).trimmed();
    return {};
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

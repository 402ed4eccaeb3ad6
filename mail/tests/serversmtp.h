#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <string>
#include "testsupport/mediutest.h"

struct SurseMail : MediuTest {
    using MediuTest::surse;
};

// The local SMTP server of serversmtp.py, started for a test or a suite and stopped with it.
class ServerSmtpTest {
public:
    // mod: simplu, auth (with the login it checks), starttls or tls (with a certificate for numeCertificat);
    // port 0: a free one.
    explicit ServerSmtpTest(const QString& mod = QStringLiteral("simplu"), const QString& utilizator = {},
                            const QString& parola = {}, const QString& numeCertificat = QStringLiteral("localhost"),
                            int port = 0) {
        const struct {
            QString mod, utilizator, parola, numeCertificat;
            int port;
        } o{mod, utilizator, parola, numeCertificat, port};
        const QString script = SurseMail::surse() + QStringLiteral("/mail/tests/serversmtp.py");
        folder_ = dir_.filePath(QStringLiteral("cutie"));
        QStringList a{script, QStringLiteral("--folder"),          folder_,         QStringLiteral("--mod"),
                      o.mod,  QStringLiteral("--nume-certificat"), o.numeCertificat};
        if (!o.utilizator.isEmpty()) a << QStringLiteral("--utilizator") << o.utilizator;
        if (!o.parola.isEmpty()) a << QStringLiteral("--parola") << o.parola;
        if (o.port) a << QStringLiteral("--port") << QString::number(o.port);
        p_.setProcessChannelMode(QProcess::SeparateChannels);
        p_.start(MediuTest::python(), a);
        // the ready line is read at the first question, so that servers made one after another start together
    }
    ~ServerSmtpTest() {
        if (p_.state() == QProcess::Running) {
            p_.closeWriteChannel();  // the script stops when its input ends
            if (!p_.waitForFinished(5000)) {
                p_.kill();
                p_.waitForFinished(2000);
            }
        }
    }
    bool pornit() const { return port() > 0; }
    int port() const {
        asteaptaPornirea();
        return port_;
    }
    QString ca() const {
        asteaptaPornirea();
        return ca_;
    }
    QString eroare() { return QString::fromLocal8Bit(p_.readAllStandardError()); }
    // Why the server is not there, for TARVELO_FARA_SERVER.
    std::string motiv() {
        return QStringLiteral("the SMTP test server did not start (%1, TARVELO_PYTHON): %2")
            .arg(MediuTest::python(), eroare())
            .toStdString();
    }
    // The stored messages in arrival order (the server numbers them on across goleste()).
    QList<QJsonObject> mesaje() const {
        QList<QJsonObject> r;
        for (int n = primul_;; ++n) {
            QFile f(QDir(folder_).filePath(QStringLiteral("mesaj-%1.json").arg(n)));
            if (!f.open(QIODevice::ReadOnly)) break;
            r << QJsonDocument::fromJson(f.readAll()).object();
        }
        return r;
    }
    // Forgets the stored messages, so that one server serves a whole suite of tests.
    void goleste() {
        for (;; ++primul_) {
            const QString f = QDir(folder_).filePath(QStringLiteral("mesaj-%1.json").arg(primul_));
            if (!QFile::exists(f)) break;
            QFile::remove(f);
        }
    }
    static QByteArray atasament(const QJsonObject& m, int i = 0) {
        return QByteArray::fromBase64(m.value(QStringLiteral("atasamente"))
                                          .toArray()
                                          .at(i)
                                          .toObject()
                                          .value(QStringLiteral("date"))
                                          .toString()
                                          .toLatin1());
    }
    static QString numeAtasament(const QJsonObject& m, int i = 0) {
        return m.value(QStringLiteral("atasamente"))
            .toArray()
            .at(i)
            .toObject()
            .value(QStringLiteral("nume"))
            .toString();
    }
    static QStringList destinatari(const QJsonObject& m) {
        QStringList r;
        for (const auto& v : m.value(QStringLiteral("rcpt_tos")).toArray()) r << v.toString();
        return r;
    }

private:
    void asteaptaPornirea() const {
        if (citit_) return;
        citit_ = true;
        if (!p_.waitForStarted(10000)) return;
        QByteArray linie;
        // a minute at least: the interpreter and its packages start slowly on a loaded machine
        for (int i = 0; i < 600 && !linie.contains('\n'); ++i) {
            p_.waitForReadyRead(100);
            linie += p_.readAllStandardOutput();
            if (p_.state() != QProcess::Running) break;
        }
        const QJsonObject j = QJsonDocument::fromJson(linie.trimmed()).object();
        port_ = j.value(QStringLiteral("port")).toInt();
        ca_ = j.value(QStringLiteral("ca")).toString();
    }

    QTemporaryDir dir_;
    QString folder_;
    mutable QString ca_;
    mutable QProcess p_;
    mutable int port_ = 0;
    mutable bool citit_ = false;
    int primul_ = 1;
};

// The plain server (a login offered, none required, any accepted), shared by every test of the binary that asks
// for it and stopped at the end of the run; each caller finds it with no stored message.
class ServerSimpluComun : public ::testing::Environment {
public:
    static ServerSmtpTest& server() {
        if (!mediu_->server_) mediu_->server_ = std::make_unique<ServerSmtpTest>();
        mediu_->server_->goleste();
        return *mediu_->server_;
    }
    void TearDown() override { server_.reset(); }

private:
    std::unique_ptr<ServerSmtpTest> server_;
    static ServerSimpluComun* const mediu_;
};
inline ServerSimpluComun* const ServerSimpluComun::mediu_ =
    static_cast<ServerSimpluComun*>(::testing::AddGlobalTestEnvironment(new ServerSimpluComun));

// A small PDF-like file with every byte value, so the attachment is checked byte for byte.
inline QByteArray continutPdf() {
    QByteArray b("%PDF-1.4\n");
    for (int r = 0; r < 40; ++r)
        for (int i = 0; i < 256; ++i) b.append(char(i ^ r));
    b.append("\n%%EOF\n");
    return b;
}

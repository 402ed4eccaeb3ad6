#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// The FTP test server (pyftpdlib) on 127.0.0.1, started by a test or a suite and stopped by its pid. The ports come
// from TARVELO_FTP_PORTURI and TARVELO_FTP_PASIVE ("first-last"), 2120-2129 and 30000-30099 otherwise.
class ServerFtpTest {
public:
    // `optiuni`: what makes the server hostile (see serverftp.py); none by default.
    explicit ServerFtpTest(const QString& optiuni = {});
    ~ServerFtpTest();
    // The test servers' interpreter has pyftpdlib; without it the tests give TARVELO_FARA_SERVER(lipsa()).
    static bool disponibil();
    static QString lipsa();
    // "" when started (now or before), else what went wrong.
    QString porneste();
    // Empties the served folder, so that one server serves a whole suite of tests.
    void goleste() const;
    QString folder() const { return dir_.path(); }
    QString cale(const QString& nume) const;
    void scrie(const QString& nume, const QByteArray& continut) const;
    QString adresa() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    int port() const { return port_; }
    static inline const QString utilizator = QStringLiteral("actualizare");
    static inline const QString parola = QStringLiteral("Kp7#vW2z!Lm4");
    ServerFtpTest(const ServerFtpTest&) = delete;
    ServerFtpTest& operator=(const ServerFtpTest&) = delete;

private:
    QTemporaryDir dir_;
    QProcess proces_;
    int port_ = 0;
    QString optiuni_;
};

#pragma once
#include <QString>
#include <QStringList>

// One outgoing message: a plain-text body and at most one attached file, sent to an SMTP server
// (libcurl). A setter only stores its value; send() does the work and leaves its outcome in
// getStatus()/getSucces().
class email {
public:
    void setServer(const QString& v) { server_ = v; }
    void setAuth(bool v) { auth_ = v; }
    void setSSL(bool v) { ssl_ = v; }
    void setPort(int v) { port_ = v; }
    void setUserName(const QString& v) { userName_ = v; }
    void setPassword(const QString& v) { password_ = v; }
    void setDestination(const QString& v) { destination_ = v; }
    void setSource(const QString& v) { source_ = v; }
    void setSubject(const QString& v) { subject_ = v; }
    void setText(const QString& v) { text_ = v; }
    void setAttachment(const QString& v) { attachment_ = v; }
    void setActiv(bool v) { activ_ = v; }

    QString getServer() const { return server_; }
    QString getUserName() const { return userName_; }
    QString getPassword() const { return password_; }
    bool getAuth() const { return auth_; }
    bool getSSL() const { return ssl_; }
    int getPort() const { return port_; }
    QString getDestination() const { return destination_; }
    QString getSource() const { return source_; }
    QString getSubject() const { return subject_; }
    QString getText() const { return text_; }
    QString getAttachment() const { return attachment_; }
    bool getActiv() const { return activ_; }
    bool getSucces() const { return succes_; }
    QString getStatus() const { return status_; }

    // Server, user name, password, destination and source all given, and a port above 0.
    bool isValid() const;

    // Sends when activ; the first failure stops it (nothing goes out without its attachment), and
    // success means the server accepted the message. Without activ nothing happens and the status
    // stays empty.
    void send();

    // The recipients of a destination text: split at ";" and ",", blanks trimmed, empty entries
    // skipped, "Name <a@b>" read as a@b.
    static QStringList destinatari(const QString& destinatie);
    // An address that can go into the envelope and the headers as it is: something@something,
    // no blanks, controls or angle brackets.
    static bool adresaValida(const QString& adresa);
    // Implicit TLS on the SMTPS port; STARTTLS, required, on every other port.
    static bool tlsImplicit(int port) { return port == portSmtps; }
    // 465; a test's server stands for it on a free port (binding 465 needs root).
    static inline int portSmtps = 465;

    // The status texts.
    static inline const QString trimis = QStringLiteral("eMail-ul a fost trimis!");
    static inline const QString eroare = QStringLiteral("Eroare la trimitere eMail!");

    // Connection time-out, and how long a server reply may keep the send waiting.
    static inline int secundeConectare = 30;
    static inline int secundeRaspuns = 60;
    // The CA certificates to trust instead of the system store (a test server's own); empty: the system store.
    static inline QString fisierCA;

private:
    QString server_, userName_, password_, destination_, source_, subject_, text_, attachment_, status_;
    bool activ_ = true;
    bool succes_ = false;
    bool auth_ = false;
    int port_ = 25;
    bool ssl_ = false;
};

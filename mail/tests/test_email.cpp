/*
 * Drives the email class through real SMTP sessions and compares what a local server parsed with
 * what was set on the message. Most cases start from mesaj(), a complete message aimed at a given
 * server, change one thing, call send(), and then read getSucces(), getStatus() and the server's
 * stored messages. The CA file, the reply time limit and the implicit TLS port are static members
 * of email, so a test that changes them affects later sends until TearDown() restores them. The
 * last two tests replace the server with a raw socket and a thread, to produce replies that a
 * proper server would not give.
 */
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include "mail/email.h"
#include "mail/tests/serversmtp.h"

// The message over SMTP against a local server that stores and parses what it accepts.
class Email : public MediuTest {
protected:
    // The attachment is written before each test, under a name with spaces and non-ASCII letters,
    // so a send that carries it also exercises the encoding of the file name. The file is flushed
    // and closed when f goes out of scope, before the test body runs.
    void SetUp() override {
        MediuTest::SetUp();
        atasament = cale(QStringLiteral("Factură ABC nr.1 Șantier.pdf"));
        QFile f(atasament);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(continutPdf());
    }
    // These three are static and outlive the test's own messages. Left as a test set them, a later
    // test would trust a foreign CA, give up after 1 second or treat a random port as the implicit
    // TLS one.
    void TearDown() override {
        email::fisierCA.clear();
        email::secundeRaspuns = 60;
        email::portSmtps = 465;
        MediuTest::TearDown();
    }
    // A server of the suite, started by the first test that asks and kept for the next ones, with no stored
    // message. Its start is awaited at its first use, so two asked one after the other start together.
    static ServerSmtpTest& server(std::unique_ptr<ServerSmtpTest>& s, const QString& mod,
                                  const QString& numeCertificat = QStringLiteral("localhost")) {
        // The mode and the certificate name count only while the slot is empty. A later call with
        // the same slot and other arguments gets the server already there, so each configuration
        // needs its own slot.
        if (!s)
            s = std::make_unique<ServerSmtpTest>(mod, QStringLiteral("facturare"), QStringLiteral("parolă-secretă"),
                                                 numeCertificat);
        // Runs on each call, so a test must take the reference once, before its first send; asking
        // again midway would drop the messages it is about to count.
        s->goleste();
        return *s;
    }
    static void TearDownTestSuite() {
        // The slots are static, so without this the servers would stay until the program ends.
        auth_.reset();
        starttls_.reset();
        altNume_.reset();
    }
    // SSL and authentication stay at their defaults, which are off, though a user name and
    // password are filled in. A test that needs either must switch it on.
    email mesaj(const ServerSmtpTest& s) const {
        email m;
        m.setServer(QStringLiteral("127.0.0.1"));
        m.setPort(s.port());
        m.setUserName(QStringLiteral("facturare"));
        m.setPassword(QStringLiteral("parolă-secretă"));
        m.setSource(QStringLiteral("facturi@firma.test"));
        m.setDestination(QStringLiteral("client@exemplu.test; Contabil <contabil@exemplu.test>;; "));
        m.setSubject(
            QStringLiteral("Factură fiscală nr. 12 — țară, șosea, ÎÂĂ, un subiect destul de lung ca să fie împărțit"));
        m.setText(QStringLiteral("Bună ziua,\nvă trimitem factura atașată.\nO zi bună!"));
        m.setAttachment(atasament);
        return m;
    }
    QString atasament;
    // Static because the test framework builds a new fixture object for each test; ordinary
    // members would start a server again every time.
    static inline std::unique_ptr<ServerSmtpTest> auth_, starttls_, altNume_;
};

TEST_F(Email, CreareaAreValorileImplicite) {
    email m;
    EXPECT_TRUE(m.getActiv());
    EXPECT_FALSE(m.getSucces());
    EXPECT_TRUE(m.getStatus().isEmpty());
    EXPECT_EQ(m.getPort(), 25);
    EXPECT_FALSE(m.getSSL());
    EXPECT_FALSE(m.getAuth());
}

TEST_F(Email, ValidCandToateCampurileSuntDate) {
    email m;
    m.setServer("s");
    m.setDestination("d@x");
    m.setSource("s@x");
    // The port is not set here: its default of 25 already counts as valid.
    EXPECT_TRUE(m.isValid()) << "a server without authentication needs no login";
    m.setAuth(true);
    EXPECT_FALSE(m.isValid());
    m.setUserName("u");
    m.setPassword("p");
    EXPECT_TRUE(m.isValid());
    // Each function empties one field of a copy of the valid message, so a false result can come
    // only from that field. Authentication is on in m, which is why a missing user name or
    // password counts here.
    const std::function<void(email&)> lipsa[] = {
        [](email& e) { e.setServer({}); },   [](email& e) { e.setUserName({}); },
        [](email& e) { e.setPassword({}); }, [](email& e) { e.setDestination({}); },
        [](email& e) { e.setSource({}); },   [](email& e) { e.setPort(0); }};
    for (const auto& f : lipsa) {
        email c = m;
        f(c);
        EXPECT_FALSE(c.isValid());
    }
}

TEST_F(Email, DestinatariiSeImpartLaPunctSiVirgula) {
    // The closing semicolon must not produce an empty third recipient.
    EXPECT_EQ(email::destinatari("a@x.ro;b@y.ro;"), QStringList({"a@x.ro", "b@y.ro"}));
    EXPECT_EQ(email::destinatari(" a@x.ro ;; Ion Pop <ion@y.ro>, c@z.ro "),
              QStringList({"a@x.ro", "ion@y.ro", "c@z.ro"}));
    EXPECT_TRUE(email::destinatari(";; ;").isEmpty());
    EXPECT_TRUE(email::adresaValida("ion.pop@firma.ro"));
    // An address is placed inside an SMTP command line, so a line break or an angle bracket in it
    // could end that command and begin another. The fifth entry would add a recipient this way;
    // the last one has nothing but a trailing newline.
    for (const char* rea :
         {"fara-arond", "@x.ro", "a@", "a b@x.ro", "a@x.ro>\r\nRCPT TO:<c@y.ro", "a<b@x.ro", "a@x.ro\n"})
        EXPECT_FALSE(email::adresaValida(QString::fromUtf8(rea))) << rea;
}

TEST_F(Email, MesajulAjungeIntregInUtf8CuAtasamentulOctetCuOctet) {
    ServerSmtpTest& s = ServerSimpluComun::server();
    if (!s.pornit()) TARVELO_FARA_SERVER(s.motiv());
    email m = mesaj(s);
    m.send();
    EXPECT_TRUE(m.getSucces()) << m.getStatus().toStdString();
    EXPECT_EQ(m.getStatus(), "eMail-ul a fost trimis!");
    const auto primite = s.mesaje();
    // Exactly one message, although there are two recipients: both travel in the same SMTP
    // transaction. The count also relies on the shared server holding nothing from earlier tests.
    ASSERT_EQ(primite.size(), 1);
    const QJsonObject& p = primite[0];
    EXPECT_EQ(p["mail_from"].toString(), "facturi@firma.test");
    EXPECT_EQ(ServerSmtpTest::destinatari(p), QStringList({"client@exemplu.test", "contabil@exemplu.test"}));
    EXPECT_EQ(p["from"].toString(), "facturi@firma.test");
    EXPECT_TRUE(p["to"].toString().contains("contabil@exemplu.test"));
    EXPECT_EQ(p["subject"].toString(), m.getSubject());
    // The text was set with bare \n, while SMTP lines end in \r\n, so the received text differs
    // from the one set in its line ends alone.
    EXPECT_EQ(p["text"].toString(), "Bună ziua,\r\nvă trimitem factura atașată.\r\nO zi bună!");
    EXPECT_FALSE(p["date"].toString().isEmpty());
    EXPECT_EQ(ServerSmtpTest::numeAtasament(p), "Factură ABC nr.1 Șantier.pdf");
    EXPECT_EQ(p["atasamente"].toArray().at(0).toObject()["tip"].toString(), "application/pdf");
    EXPECT_EQ(ServerSmtpTest::atasament(p), continutPdf());
    EXPECT_FALSE(p["autentificat"].toBool()) << "authentication off: no login sent";
}

TEST_F(Email, AutentificareaDoarCandEstePornita) {
    ServerSmtpTest& s = server(auth_, QStringLiteral("auth"));
    if (!s.pornit()) TARVELO_FARA_SERVER(s.motiv());
    struct Caz {
        const char* ce;
        bool auth;
        const char* parola;
        bool trimis;
    } cazuri[] = {{"right login", true, "parolă-secretă", true},
                  {"wrong password", true, "alta", false},
                  {"authentication off on a server that requires it", false, "parolă-secretă", false}};
    // The server is not emptied between cases, so this is a running total: 1 after the right
    // login, and still 1 after each of the two refused sends.
    int asteptate = 0;
    for (const Caz& c : cazuri) {
        email m = mesaj(s);
        m.setAuth(c.auth);
        m.setPassword(QString::fromUtf8(c.parola));
        m.send();
        EXPECT_EQ(m.getSucces(), c.trimis) << c.ce << ": " << m.getStatus().toStdString();
        if (!c.trimis) {
            EXPECT_TRUE(m.getStatus().startsWith("Eroare la trimitere eMail!\n")) << c.ce;
        }
        if (c.trimis) ++asteptate;
        EXPECT_EQ(s.mesaje().size(), asteptate) << c.ce;
    }
    // The one stored message must come from the first case, so it carries the login.
    const auto primite = s.mesaje();
    ASSERT_EQ(primite.size(), 1);
    EXPECT_TRUE(primite[0]["autentificat"].toBool());
    EXPECT_EQ(primite[0]["login"].toString(), "facturare");
}

TEST_F(Email, StarttlsCuVerificareaCertificatului) {
    ServerSmtpTest& s = server(starttls_, QStringLiteral("starttls"));
    ServerSmtpTest& altNume = server(altNume_, QStringLiteral("starttls"), QStringLiteral("altul.test"));
    if (!s.pornit()) TARVELO_FARA_SERVER(s.motiv());
    if (!altNume.pornit()) TARVELO_FARA_SERVER(altNume.motiv());

    email m = mesaj(s);
    m.setServer(QStringLiteral("localhost"));
    m.setSSL(true);
    m.send();
    EXPECT_FALSE(m.getSucces()) << "a certificate nobody vouches for is refused";
    EXPECT_TRUE(m.getStatus().startsWith("Eroare la trimitere eMail!\n"));

    // The same message object is sent again with just the CA file changed, so the success is due
    // to that file. It also shows that a failed send does not spoil the next one and that the
    // outcome is replaced each time.
    email::fisierCA = s.ca();
    m.send();
    EXPECT_TRUE(m.getSucces()) << m.getStatus().toStdString();
    ASSERT_EQ(s.mesaje().size(), 1);
    EXPECT_EQ(ServerSmtpTest::atasament(s.mesaje()[0]), continutPdf());

    m.setSSL(false);
    m.send();
    EXPECT_FALSE(m.getSucces()) << "the server wants TLS first";

    // The CA file is the right one for this server, which leaves the name as the sole mismatch:
    // the message asks for localhost and the certificate says altul.test.
    email n = mesaj(altNume);
    n.setServer(QStringLiteral("localhost"));
    n.setSSL(true);
    email::fisierCA = altNume.ca();
    n.send();
    EXPECT_FALSE(n.getSucces()) << "a certificate for another name is refused";
    EXPECT_TRUE(altNume.mesaje().isEmpty());
    // Still the single message from the successful send: neither the attempt without TLS nor the
    // one to the other server added to it.
    EXPECT_EQ(s.mesaje().size(), 1);
}

TEST_F(Email, TlsImplicitPePortul465) {
    EXPECT_TRUE(email::tlsImplicit(465));
    for (int port : {25, 587, 2525}) EXPECT_FALSE(email::tlsImplicit(port)) << port;
    // binding 465 needs root and nobody else on it: the server's free port stands for it
    ServerSmtpTest s(QStringLiteral("tls"), {}, {}, QStringLiteral("localhost"));
    if (!s.pornit()) TARVELO_FARA_SERVER(s.motiv());
    // With the port moved, send() must begin TLS at once on this connection instead of waiting for
    // a plain greeting, which a server in this mode does not give.
    email::portSmtps = s.port();
    email::fisierCA = s.ca();
    email m = mesaj(s);
    m.setServer(QStringLiteral("localhost"));
    m.setSSL(true);
    m.send();
    EXPECT_TRUE(m.getSucces()) << m.getStatus().toStdString();
    EXPECT_EQ(s.mesaje().size(), 1);
}

TEST_F(Email, PrimulEsecOpresteTrimiterea) {
    ServerSmtpTest& s = ServerSimpluComun::server();
    if (!s.pornit()) TARVELO_FARA_SERVER(s.motiv());
    struct Caz {
        const char* ce;
        std::function<void(email&)> strica;
    } cazuri[] = {
        {"the attachment is missing", [](email& m) { m.setAttachment(m.getAttachment() + ".lipsa"); }},
        {"a recipient that would add a command", [](email& m) { m.setDestination("a@x.ro>\r\nRCPT TO:<b@y.ro"); }},
        {"a sender with a line break", [](email& m) { m.setSource("a@x.ro\r\nBcc: c@z.ro"); }},
        {"no recipient at all", [](email& m) { m.setDestination(";;"); }},
        {"a server name that is no host", [](email& m) { m.setServer("127.0.0.1/x@evil"); }},
        {"nobody listens on the port", [](email& m) { m.setPort(1); }},
        {"the server refuses a recipient",
         [](email& m) { m.setDestination("client@exemplu.test;refuzat@exemplu.test"); }},
        {"the server refuses the message", [](email& m) { m.setText("REFUZAT"); }},
    };
    // Each case spoils one thing in a fresh message, so faults do not add up and the shared server
    // stays in use throughout.
    for (const Caz& c : cazuri) {
        email m = mesaj(s);
        c.strica(m);
        m.send();
        EXPECT_FALSE(m.getSucces()) << c.ce;
        EXPECT_TRUE(m.getStatus().startsWith("Eroare la trimitere eMail!\n")) << c.ce;
        // The status must be longer than its fixed first line.
        EXPECT_GT(m.getStatus().size(), QStringLiteral("Eroare la trimitere eMail!\n").size())
            << c.ce << ": the reason is told";
    }
    EXPECT_TRUE(s.mesaje().isEmpty());

    // An inactive message is not a failure: send() leaves the status empty, so a caller can tell
    // "not sent on purpose" from "tried and failed".
    email inactiv = mesaj(s);
    inactiv.setActiv(false);
    inactiv.send();
    EXPECT_FALSE(inactiv.getSucces());
    EXPECT_TRUE(inactiv.getStatus().isEmpty());
    EXPECT_TRUE(s.mesaje().isEmpty());
}

TEST_F(Email, AntetulNuPoateFiSpartDeSubiect) {
    ServerSmtpTest& s = ServerSimpluComun::server();
    if (!s.pornit()) TARVELO_FARA_SERVER(s.motiv());
    email m = mesaj(s);
    // The subject tries to add a header line of its own. Each line break character becomes one
    // space: \r\n leaves two spaces before "Bcc:", and the lone \n further down leaves one.
    m.setSubject(QStringLiteral("Factura\r\nBcc: altcineva@rau.test"));
    m.send();
    ASSERT_TRUE(m.getSucces()) << m.getStatus().toStdString();
    ASSERT_EQ(s.mesaje().size(), 1);
    // The two recipients are those from mesaj(); a Bcc line that got through would show up as a
    // third.
    EXPECT_EQ(ServerSmtpTest::destinatari(s.mesaje()[0]).size(), 2);
    EXPECT_EQ(s.mesaje()[0]["subject"].toString(), "Factura  Bcc: altcineva@rau.test");
    // This subject has a non-ASCII letter, so it needs encoding in the header, unlike the plain
    // ASCII one above. The line break must be removed on that path as well.
    m.setSubject(QStringLiteral("Șantier\nBcc: x@rau.test"));
    m.send();
    m.setSubject({});
    m.send();
    const auto primite = s.mesaje();
    ASSERT_EQ(primite.size(), 3);
    EXPECT_EQ(primite[1]["subject"].toString(), "Șantier Bcc: x@rau.test");
    EXPECT_EQ(ServerSmtpTest::destinatari(primite[1]).size(), 2);
    EXPECT_EQ(primite[2]["subject"].toString(), "");
}

namespace {
// A listening socket on 127.0.0.1 and a free port; -1 when none could be made.
int asculta(int& port) {
    // The caller owns the returned socket and has to close it; port is written only on success.
    const int asc = ::socket(AF_INET, SOCK_STREAM, 0);
    if (asc < 0) return -1;
    // Zeroing leaves the port at 0, which asks the system to pick a free one. That is why
    // getsockname() follows bind(): it reads back the number chosen.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t l = sizeof a;
    if (::bind(asc, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(asc, 4) != 0 ||
        ::getsockname(asc, reinterpret_cast<sockaddr*>(&a), &l) != 0) {
        ::close(asc);
        return -1;
    }
    port = ntohs(a.sin_port);
    return asc;
}

// The smallest message worth sending, without an attachment. The login stays unused until
// setAuth(true), which the random reply test calls on half of its messages.
email mesajSimplu(int port) {
    email m;
    m.setServer(QStringLiteral("127.0.0.1"));
    m.setPort(port);
    m.setUserName("u");
    m.setPassword("p");
    m.setSource("a@x.ro");
    m.setDestination("b@y.ro");
    m.setText("x");
    return m;
}
}  // namespace

// A server that greets and then says nothing more: the send gives up at the reply time limit, not the default one.
TEST_F(Email, ServerulTacutEsteParasitLaLimitaRaspunsului) {
    int port = 0;
    const int asc = asculta(port);
    ASSERT_GE(asc, 0);
    // One connection is enough: the thread greets, then reads and discards until the client
    // leaves. Closing earlier would make the send fail at once and never reach the time limit.
    std::thread serverFir([&] {
        const int c = ::accept(asc, nullptr, nullptr);
        if (c < 0) return;
        ::send(c, "220 ok\r\n", 8, MSG_NOSIGNAL);
        char buf[4096];
        while (::recv(c, buf, sizeof buf, 0) > 0) {}
        ::close(c);
    });
    email::secundeRaspuns = 1;
    email m = mesajSimplu(port);
    const auto start = std::chrono::steady_clock::now();
    m.send();
    const auto durata = std::chrono::steady_clock::now() - start;
    ::shutdown(asc, SHUT_RDWR);
    ::close(asc);
    // The thread has to be joined before its object is destroyed, or the program terminates.
    // Shutting down the listening socket first releases an accept() still waiting, in case the
    // client never connected.
    serverFir.join();
    EXPECT_FALSE(m.getSucces());
    EXPECT_TRUE(m.getStatus().startsWith("Eroare la trimitere eMail!\n")) << m.getStatus().toStdString();
    // The limit is 1 second; 900 ms leaves room for timer rounding and still rules out an
    // immediate failure. The 30 seconds below are half the default limit of 60, so a send that
    // ignored the setting would be caught.
    EXPECT_GE(durata, std::chrono::milliseconds(900));
    EXPECT_LT(durata, std::chrono::seconds(30));
}

// Random server replies: every send ends as a failure or a success, never a hang. The server closes a
// connection after a few short waits for the client, so no case rests on the reply time limit.
TEST_F(Email, FuzzRaspunsuriServer) {
    int port = 0;
    const int asc = asculta(port);
    ASSERT_GE(asc, 0);
    std::atomic<bool> gata{false};
    std::thread serverFir([&] {
        // The fixed seed makes the generated replies the same on each run, though how they fall
        // across the connections still depends on timing.
        QRandomGenerator r(1234);
        // Beginnings a client would act on, mixed with awkward ones: "250-" announces a further
        // line that may never come, and the empty one leaves nothing but random bytes.
        const QList<QByteArray> inceputuri = {
            "220 ok\r\n", "250 ok\r\n", "354 go\r\n", "250-", "334 ", "220-x\r\n220 ", ""};
        while (!gata) {
            const int c = ::accept(asc, nullptr, nullptr);
            if (c < 0) break;
            // The second value is in microseconds, so each read waits at most 1 ms. With 8 rounds
            // a silent client holds the server for about 8 ms before the connection is closed.
            timeval t{0, 1000};
            ::setsockopt(c, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
            for (int pas = 0; pas < 8; ++pas) {
                QByteArray b = inceputuri[r.bounded(inceputuri.size())];
                const int n = r.bounded(200);
                for (int i = 0; i < n; ++i) b.append(char(r.bounded(256)));
                // About one reply in three gets a line end; the others may leave the client in the
                // middle of a line.
                if (r.bounded(3) == 0) b.append("\r\n");
                ::send(c, b.constData(), size_t(b.size()), MSG_NOSIGNAL);
                char buf[4096];
                ::recv(c, buf, sizeof buf, 0);
            }
            ::close(c);
        }
    });
    email::secundeRaspuns = 1;
    QElapsedTimer ceas;
    ceas.start();
    // Between 10 and 25 sends: after the tenth, the loop goes on only while less than 1500 ms have
    // passed.
    for (int i = 0; i < 25 && (i < 10 || ceas.elapsed() < 1500); ++i) {  // the first 10 whatever the load
        email m = mesajSimplu(port);
        m.setAuth(i % 2 == 0);
        m.setAttachment(atasament);
        m.send();
        // Success is allowed, since random replies may happen to form an accepting dialogue; a
        // failure must still carry the usual first line.
        if (!m.getSucces()) {
            EXPECT_TRUE(m.getStatus().startsWith("Eroare la trimitere eMail!\n"));
        }
    }
    // Set before the shutdown, so the thread leaves whether it is between connections, where it
    // tests the flag, or inside accept(), which then fails and breaks the loop.
    gata = true;
    ::shutdown(asc, SHUT_RDWR);
    ::close(asc);
    serverFir.join();
    EXPECT_LT(ceas.elapsed(), 60000);
}

/*
 * Runs http::get against a ServerHttpTest and checks what the caller gets back: a good reply, a
 * reply with an error status, or a failure told by the text in `eroare`. Each test loads the
 * server with its next reply before making the request, and may load it again for another round.
 * Limits on time and size travel in an http::Optiuni, usually built by scurt and then adjusted.
 */
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>
#include "core/http.h"
#include "testsupport/mediutest.h"
#include "testsupport/serverhttp.h"

namespace {

http::Optiuni scurt(int ms = 400) {
    http::Optiuni o;
    o.timpLimitaMs = ms;
    return o;
}

TEST(Http, RaspunsulSiStarea) {
    ServerHttpTest s;
    s.seteaza(200, "<Cube>4.97</Cube>");
    http::Raspuns r = http::get(s.adresa() + "/curs.xml?x=1");
    EXPECT_TRUE(r.ok()) << r.eroare.toStdString();
    EXPECT_EQ(r.stare, 200);
    EXPECT_EQ(r.corp, "<Cube>4.97</Cube>");
    // Comparing the whole list also proves that exactly one request was made and that its query
    // string arrived.
    EXPECT_EQ(s.cereri(), QStringList{"/curs.xml?x=1"});
    // an error status is a reply, not a failure to get one
    s.seteaza(404, "lipsa");
    r = http::get(s.adresa() + "/x");
    EXPECT_TRUE(r.primit());
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.stare, 404);
}

TEST(Http, RaspunsLentPesteTimpulLimita) {
    ServerHttpTest s;
    ServerHttpTest::Raspuns lent;
    lent.corp = "tarziu";
    lent.intarziereMs = 60000;  // far beyond the limit, so a loaded machine cannot make the two meet
    s.seteaza(lent);
    QElapsedTimer t;
    t.start();
    const http::Raspuns r = http::get(s.adresa(), scurt(300));
    EXPECT_LT(t.elapsed(), lent.intarziereMs) << "the reply is not waited for";
    EXPECT_EQ(r.eroare, http::eroareTimp);
    EXPECT_TRUE(r.corp.isEmpty());
    // No status line came before the limit, so a timeout stays distinct from any HTTP status.
    EXPECT_EQ(r.stare, 0);
}

TEST(Http, RaspunsPreaMare) {
    ServerHttpTest s;
    http::Optiuni o = scurt(2000);
    o.marimeMaxima = 1000;
    s.seteaza(200, QByteArray(1000, 'a'));
    EXPECT_TRUE(http::get(s.adresa(), o).ok()) << "exactly the cap is allowed";
    s.seteaza(200, QByteArray(1001, 'a'));
    // One byte over the cap: the body is dropped whole, not cut to 1000 bytes.
    http::Raspuns r = http::get(s.adresa(), o);
    EXPECT_EQ(r.eroare, http::eroareMarime);
    EXPECT_TRUE(r.corp.isEmpty());
    // a reply that does not say its length is stopped while it arrives
    ServerHttpTest::Raspuns faraLungime;
    // With no Content-Length the end is marked by closing, so the cap can only work by counting
    // the bytes received.
    faraLungime.brut = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + QByteArray(50000, 'b');
    s.seteaza(faraLungime);
    r = http::get(s.adresa(), o);
    EXPECT_EQ(r.eroare, http::eroareMarime);
}

TEST(Http, ConexiuneRefuzata) {
    quint16 port = 0;
    {
        // The server is destroyed at the end of this block, before the request, so nothing of this
        // test listens on the port any more.
        ServerHttpTest s;
        port = s.port();
    }
    const http::Raspuns r = http::get(QStringLiteral("http://127.0.0.1:%1/").arg(port), scurt(2000));
    EXPECT_FALSE(r.primit());
    EXPECT_FALSE(r.eroare.isEmpty());
    EXPECT_EQ(r.stare, 0);
}

TEST(Http, DoarHttpSiHttps) {
    for (const QString url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "gopher://127.0.0.1/", "", "127.0.0.1/x",
                              "javascript:alert(1)", "http//lipsa"}) {
        const http::Raspuns r = http::get(url, scurt());
        EXPECT_EQ(r.eroare, http::eroareSchema) << url.toStdString();
    }
    // a redirect is followed to http, never to another scheme
    ServerHttpTest tinta;
    tinta.seteaza(200, "aici");
    ServerHttpTest s;
    s.seteaza(302, "", {"Location: " + tinta.adresa().toUtf8() + "/nou"});
    http::Raspuns r = http::get(s.adresa(), scurt(2000));
    EXPECT_TRUE(r.ok()) << r.eroare.toStdString();
    EXPECT_EQ(r.corp, "aici");
    EXPECT_EQ(tinta.cereri(), QStringList{"/nou"});
    s.seteaza(302, "", {"Location: file:///etc/passwd"});
    r = http::get(s.adresa(), scurt(2000));
    // A 302 did arrive, yet a redirect to a refused scheme counts as no reply.
    EXPECT_FALSE(r.primit());
    EXPECT_TRUE(r.corp.isEmpty());
}

TEST(Http, CuEvenimenteFereastraRamaneVie) {
    ServerHttpTest s;
    ServerHttpTest::Raspuns lent;
    lent.corp = "gata";
    lent.intarziereMs = 300;
    s.seteaza(lent);
    bool bataie = false;
    // Due at 50 ms, well inside the 300 ms delay; it can fire before get returns only if the wait
    // processes events.
    QTimer::singleShot(50, [&] { bataie = true; });
    http::Optiuni o = scurt(60000);  // the reply comes long before: the limit is only a watchdog
    o.cuEvenimente = true;
    const http::Raspuns r = http::get(s.adresa(), o);
    EXPECT_TRUE(r.ok());
    EXPECT_TRUE(bataie) << "events ran while the request waited";
}

// Random bytes for a reply: always an answer or a clear refusal, in bounded time.
TEST(Http, FuzzRaspunsuri) {
    ServerHttpTest s;
    // The fixed seed repeats the same bytes on each run, so a failure can be reproduced.
    QRandomGenerator g(12345);
    QElapsedTimer t;
    t.start();
    http::Optiuni o = scurt(300);
    o.marimeMaxima = 4096;
    // Sixty rounds that all reach the 300 ms limit take about 18 s, under the 20 s stop.
    for (int i = 0; i < 60 && t.elapsed() < 20000; ++i) {
        QByteArray b(int(g.bounded(1, 600)), Qt::Uninitialized);
        for (char& c : b) c = char(g.bounded(256));
        // Every third reply gets a valid status line, so the random bytes reach the header and
        // body parsing too.
        if (i % 3 == 0) b.prepend("HTTP/1.1 200 OK\r\n");
        ServerHttpTest::Raspuns r;
        r.brut = b;
        s.seteaza(r);
        const http::Raspuns x = http::get(s.adresa(), o);
        EXPECT_TRUE(x.primit() || x.corp.isEmpty());
        EXPECT_LE(x.corp.size(), 4096);
    }
}

}  // namespace

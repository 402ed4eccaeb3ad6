/*
 * Runs the SMS sender against a local HTTP server and checks which numbers get a message, what
 * each request carries and what the user is told. The fixture fills the client table for two
 * firms, points the gateway at the local server and replaces the waiting between messages with a
 * recorder. The tests then go from calls with an explicit gateway and firm, through calls that
 * read the settings table, to a click on the form's button. Requests collect in the server and
 * shown messages in raspunsuri, so a test that runs the sender more than once compares against the
 * count before or expects the sum.
 */
#include <QUrl>
#include <QUrlQuery>
#include "core/bazadate.h"
#include "core/parolamail.h"
#include "core/tabelsetari.h"
#include "export/modSMS.h"
#include "testsupport/mediutest.h"
#include "testsupport/serverhttp.h"

namespace {

class SMS : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The firms go in before the clients, whose idfurnizor names them.
        for (int firma : {1, 2})
            bd::executa("insert into furnizori (id, denumire) values (?, ?)",
                        {firma, QStringLiteral("Firma %1").arg(firma)});
        // Firm 1 gets nine clients but two usable numbers. 0722000001 is there twice and
        // 0733000002 once; the others have a space, a landline prefix, eleven digits, dashes, a
        // letter or nothing at all. These take ids 1 to 9 and firm 2's client takes 10, so a test
        // that adds clients must start higher.
        int id = 0;
        for (const char* t : {"0722000001", "0722000001", "0722 00000", "0212345678", "07220000011", "0733000002",
                              "0722-000-01", "07a2000001", ""})
            client(++id, 1, t);
        client(++id, 2, "0744000003");  // another firm's
        server.seteaza(200, "OK");
        gateway.gazda = QStringLiteral("127.0.0.1:%1").arg(server.port());
        // Account and password hold signs with a meaning of their own in a URL, so a value sent
        // unencoded would not come back equal from the request.
        gateway.cont = "kDv[pQ73]";
        gateway.parola = "h8&w=4+uT";
        // Nothing waits here: the pause length is recorded, then laPauza gets the number of pauses
        // so far, starting at 1. That is the hook for changing the server's answer between two
        // messages.
        optiuni.pauza = [this](int ms) {
            pauze << ms;
            if (laPauza) laPauza(int(pauze.size()));
        };
    }
    static void client(int id, int firma, const char* tel) {
        bd::executa("insert into clienti (id, denumire, telefon, idfurnizor) values (?, 'C', ?, ?)", {id, tel, firma});
    }
    // Takes what follows the first question mark, so an encoded one inside a value does no harm.
    static QUrlQuery interogare(const QString& cerere) { return QUrlQuery(cerere.mid(cerere.indexOf('?') + 1)); }
    static QString valoare(const QString& cerere, const char* cheie) {
        return interogare(cerere).queryItemValue(cheie, QUrl::FullyDecoded);
    }
    ServerHttpTest server;
    modSMS::Gateway gateway;
    modSMS::Optiuni optiuni;
    QList<int> pauze;
    std::function<void(int)> laPauza;
};

TEST_F(SMS, NumereMobileDistincteAleFirmeiCuTextulCodat) {
    // The text mixes query separators, a percent sign, a plus and a letter outside ASCII; each
    // must survive encoding.
    optiuni.text = "La multi ani & succes + 100% #1 = ok, Ștefan?";
    QList<std::pair<int, int>> progres;
    optiuni.progres = [&](int i, int n) { progres << std::pair{i, n}; };
    const auto r = modSMS::trimiteSMSFelicitare(gateway, 1, optiuni);
    EXPECT_EQ(r.numere, 2);
    EXPECT_EQ(r.trimise, 2);
    EXPECT_EQ(r.esuate, 0);
    const QStringList cereri = server.cereri();
    ASSERT_EQ(cereri.size(), 2);
    QStringList destinatii;
    for (const QString& c : cereri) {
        EXPECT_TRUE(c.startsWith("/cgi/WebCGI?1500101=account=")) << c.toStdString();
        destinatii << valoare(c, "destination");
        EXPECT_EQ(valoare(c, "content"), optiuni.text);
        // The pair splits at its first equals sign, so the second one belongs to the value.
        EXPECT_EQ(valoare(c, "1500101"), "account=kDv[pQ73]");
        EXPECT_EQ(valoare(c, "password"), "h8&w=4+uT");
        EXPECT_EQ(valoare(c, "port"), "4");
        // An unencoded ampersand in the password or the text would cut a value and raise this
        // count above five.
        EXPECT_EQ(interogare(c).queryItems().size(), 5);
    }
    // Sorted because the order of sending is not part of what is checked.
    destinatii.sort();
    EXPECT_EQ(destinatii, (QStringList{"0722000001", "0733000002"}));
    EXPECT_EQ(pauze, QList<int>{modSMS::pauzaImplicitaMs});  // between the two, on the injected timer
    EXPECT_EQ(progres, (QList<std::pair<int, int>>{{1, 2}, {2, 2}}));
    EXPECT_TRUE(raspunsuri->aAfisat("SMS trimise: 2, esuate: 0 (din 2 numere)."));
}

TEST_F(SMS, RaspunsurileEsuateSuntNumarate) {
    // With the fixture's two numbers this makes four messages, hence three pauses.
    client(20, 1, "0755000004");
    client(21, 1, "0766000005");
    // the second request gets a server error, the third a page that never comes, the fourth works
    laPauza = [this](int n) {
        // Pause n falls between messages n and n+1, so the answer set at pause 1 is the one
        // message 2 gets. At pause 3 the untouched default goes back in, and message 4 succeeds.
        ServerHttpTest::Raspuns r;
        if (n == 1) r.stare = 500;
        if (n == 2) r.brut = "garbage";
        server.seteaza(r);
    };
    const auto r = modSMS::trimiteSMSFelicitare(gateway, 1, optiuni);
    EXPECT_EQ(r.numere, 4);
    EXPECT_EQ(r.trimise, 2);
    EXPECT_EQ(r.esuate, 2);
    EXPECT_TRUE(raspunsuri->aAfisat("SMS trimise: 2, esuate: 2 (din 4 numere)."));

    // a gateway that does not answer at all: every message counted as failed, the run still ends
    modSMS::Gateway inchis = gateway;
    {
        // The inner server lives just long enough to hand out a port; after the block nobody
        // listens there.
        ServerHttpTest altul;
        inchis.gazda = QStringLiteral("127.0.0.1:%1").arg(altul.port());
    }
    const auto r2 = modSMS::trimiteSMSFelicitare(inchis, 1, optiuni);
    EXPECT_EQ(r2.trimise, 0);
    EXPECT_EQ(r2.esuate, 4);
}

TEST_F(SMS, FirmaFaraNumereNuTrimiteNimic) {
    // Firm 3 has no clients, so neither a request nor a pause may happen.
    const auto r = modSMS::trimiteSMSFelicitare(gateway, 3, optiuni);
    EXPECT_EQ(r.numere, 0);
    EXPECT_TRUE(server.cereri().isEmpty());
    EXPECT_TRUE(pauze.isEmpty());
}

TEST_F(SMS, SetarileLipsaSuntNumite) {
    // This overload takes gateway and firm from the settings, still unset at this point.
    const auto r = modSMS::trimiteSMSFelicitare(optiuni);
    EXPECT_EQ(r.numere, 0);
    EXPECT_TRUE(server.cereri().isEmpty());
    EXPECT_TRUE(raspunsuri->aAfisat("Lipsesc setarile: SMSGazda, SMSCont, SMSParola, SMSFirmaFelicitare"));

    ASSERT_TRUE(tabelsetari::SMSGazda.scrieText(gateway.gazda));
    ASSERT_TRUE(tabelsetari::SMSCont.scrieText(gateway.cont));
    ASSERT_TRUE(tabelsetari::SMSParola.scrieText(gateway.parola));
    // A firm that is not a number counts as missing, and the message then names that setting
    // alone.
    ASSERT_TRUE(tabelsetari::SMSFirmaFelicitare.scrieText("x"));
    modSMS::trimiteSMSFelicitare(optiuni);
    EXPECT_TRUE(raspunsuri->aAfisat("Lipsesc setarile: SMSFirmaFelicitare"));
    EXPECT_TRUE(server.cereri().isEmpty());

    ASSERT_TRUE(tabelsetari::SMSFirmaFelicitare.scrieText("2"));
    const auto r2 = modSMS::trimiteSMSFelicitare(optiuni);
    EXPECT_EQ(r2.trimise, 1);
    ASSERT_EQ(server.cereri().size(), 1);
    EXPECT_EQ(valoare(server.cereri().first(), "destination"), "0744000003");
}

// The gateway gets the password in clear whichever form the settings file holds it in, and the file never
// keeps it in clear past that first reading.
TEST_F(SMS, ParolaDinSetariAjungeLaGatewayIarFisierulORetineSigilata) {
    ASSERT_TRUE(tabelsetari::SMSGazda.scrieText(gateway.gazda));
    ASSERT_TRUE(tabelsetari::SMSCont.scrieText(gateway.cont));
    ASSERT_TRUE(tabelsetari::SMSFirmaFelicitare.scrieText("2"));
    for (const bool sigilata : {true, false}) {
        SCOPED_TRACE(sigilata ? "sealed" : "in clear");
        ASSERT_TRUE(sigilata ? modGeneral::scrieSecret(tabelsetari::SMSParola, gateway.parola)
                             : tabelsetari::SMSParola.scrieText(gateway.parola));
        // Requests add up over both passes, so each pass compares with the count before it.
        const qsizetype inainte = server.cereri().size();
        EXPECT_EQ(modSMS::trimiteSMSFelicitare(optiuni).trimise, 1);
        ASSERT_EQ(server.cereri().size(), inainte + 1);
        EXPECT_EQ(valoare(server.cereri().last(), "password"), gateway.parola);
        EXPECT_TRUE(tabelsetari::SMSParola.text().startsWith(modGeneral::prefixParolaCriptata));
        EXPECT_FALSE(tabelsetari::SMSParola.text().contains(gateway.parola));
    }
}

TEST(AdresaSMS, GazdaSiNumarul) {
    modSMS::Gateway g{"gw.local", "a", "p"};
    EXPECT_EQ(
        modSMS::adresaMesaj(g, "0722000001", "x y"),
        "http://gw.local:8080/cgi/WebCGI?1500101=account=a&password=p&port=4&destination=0722000001&content=x%20y");
    // A host that brings its own path, user, query or fragment would change the address built
    // around it; the result is then an empty string. A host with a port is accepted, as the
    // fixture's shows.
    for (const char* rea : {"", "gw.local/alt", "u:p@gw.local", "gw.local?x=1", "gw.local#f"}) {
        g.gazda = rea;
        EXPECT_TRUE(modSMS::adresaMesaj(g, "0722000001", "x").isEmpty()) << rea;
    }
    for (const char* n : {"0722000001", "0799999999"}) EXPECT_TRUE(modSMS::esteNumarMobil(n)) << n;
    // Each entry breaks the rule of ten digits starting with 07 in its own way: a space, nine
    // digits, eleven, 08, a letter, the country prefix, nothing.
    for (const char* n : {"0722 00000", "072200000", "07220000011", "0822000001", "07a2000001", "+40722000001", ""})
        EXPECT_FALSE(modSMS::esteNumarMobil(n)) << n;
}

}  // namespace

#include <QLabel>
#include <QPushButton>
#include "export/frmExportWinMentor.h"

namespace {

TEST_F(SMS, ButonulTrimiteCuSetarileSiArataProgresul) {
    frmExportWinMentor f;
    f.show();
    EXPECT_EQ(f.Label1->text(), "Label1");
    EXPECT_FALSE(f.Label1->isVisible()) << "the placeholder caption is not shown";
    f.Command2->click();
    EXPECT_TRUE(raspunsuri->aAfisat("Lipsesc setarile: SMSGazda, SMSCont, SMSParola, SMSFirmaFelicitare"));
    EXPECT_TRUE(server.cereri().isEmpty());

    ASSERT_TRUE(tabelsetari::SMSGazda.scrieText(gateway.gazda));
    ASSERT_TRUE(tabelsetari::SMSCont.scrieText(gateway.cont));
    ASSERT_TRUE(tabelsetari::SMSParola.scrieText(gateway.parola));
    ASSERT_TRUE(tabelsetari::SMSFirmaFelicitare.scrieText("1"));
    // Second click, now with settings for firm 1: its two distinct numbers give two requests, and
    // the label keeps the last progress step, 2/2.
    f.Command2->click();
    EXPECT_EQ(server.cereri().size(), 2);
    EXPECT_EQ(f.Label1->text(), "2/2");
    EXPECT_TRUE(f.Label1->isVisible());
    EXPECT_TRUE(raspunsuri->aAfisat("SMS trimise: 2, esuate: 0"));
    // The button must be usable again once the run has ended.
    EXPECT_TRUE(f.Command2->isEnabled());
}

}  // namespace

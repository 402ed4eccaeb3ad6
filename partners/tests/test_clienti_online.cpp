/*
 * Checks the lookup of a firm's data by its fiscal code against a local HTTP server. The fixture
 * stores the server's address, marks the session as online and sets a time limit; a test then sets
 * a reply, runs the lookup and inspects the record, the requests received and the messages shown.
 * A reply is a row of pieces ended by <br>, and a refused or failed lookup has to hand back an
 * empty record. The tests without the fixture skip the network and call the decoding and parsing
 * functions directly.
 */
#include <QTimer>
#include <QUrlQuery>
#include <memory>
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "partners/modClienti.h"
#include "partners/modFirmaOnline.h"
#include "testsupport/mediutest.h"
#include "testsupport/mutatii.h"
#include "testsupport/serverhttp.h"

namespace {

class FirmaOnline : public MediuTest {
protected:
    void SetUp() override {
        MediuTest::SetUp();
        // A failed assertion here makes gtest skip the test body, so no test runs against an
        // address that was not stored; TearDown still runs.
        ASSERT_TRUE(tabelsetari::AdresaFirmaOnline.scrieText(srv.adresa()));
        sesiune().seteazaConectatInternet(true);
        modFirmaOnline::seteazaTimpLimita(3000);
    }
    void TearDown() override {
        // The online flag and the time limit live outside the fixture object and would carry over
        // into the next test of the process if left set.
        sesiune().seteazaConectatInternet(false);
        modFirmaOnline::seteazaTimpLimita(0);
        MediuTest::TearDown();
    }
    // Takes the code by value because preiaDateFirma rewrites the string it is given; with the
    // copy, tests can pass literals.
    DateClient cauta(QString cod, int c = 2) { return modClienti::preiaDateFirma(cod, c); }
    // Compares field by field with a blank record, so a refused reply that left even one of these
    // pieces behind is caught.
    static bool gol(const DateClient& d) {
        return d.id == 0 && !d.pf && d.denumire.isEmpty() && d.cif.isEmpty() && d.sediu.isEmpty() &&
               d.judet.isEmpty() && d.nrregcom.isEmpty() && d.telefon.isEmpty() && d.tara.isEmpty();
    }
    // Built with the fixture object, before SetUp asks for its address. gtest makes a new fixture
    // object per test, so the list of requests starts empty.
    ServerHttpTest srv;
};

TEST_F(FirmaOnline, CodulTrimisSiRaspunsulBun) {
    // Six pieces, the first two characters of which are dropped: "xxJ40/123/2001" gives
    // "J40/123/2001".
    srv.seteaza(200,
                "xxS.C. o'neill \"TRANS\"  srl<br>xxstr. mare, nr. 1-3<br>xxMUNICIPIUL BUCURESTI<br>"
                "xxJ40/123/2001<br>xx021-555<br>xxDA<br>");
    QString cod = QStringLiteral(" RO 00123");
    // Called directly and not through cauta(), whose copy would hide the change made to cod.
    const DateClient d = modClienti::preiaDateFirma(cod, 2);
    // The leading zeros go too: " RO 00123" has the digits 00123 and ends as 123.
    EXPECT_EQ(cod, "123") << "the caller's code becomes its digits";
    ASSERT_EQ(srv.cereri().size(), 1);
    EXPECT_EQ(srv.cereri()[0], "/firma.php?cod=123&c=2");
    EXPECT_EQ(d.id, 0);
    // The apostrophe and the quotes are removed and the double blank becomes a single one; "srl"
    // gets a capital while "TRANS" comes out in small letters.
    EXPECT_EQ(d.denumire, "S.C. Oneill trans Srl");
    EXPECT_EQ(d.sediu, "Str. Mare, Nr. 1-3");
    EXPECT_EQ(d.judet, "Bucuresti");
    EXPECT_EQ(d.nrregcom, "J40/123/2001");
    EXPECT_EQ(d.telefon, "021-555");
    // The sixth piece, DA, puts RO in front of the digits that were sent.
    EXPECT_EQ(d.cif, "RO123");
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());

    // the firm editor's code; a text after the sixth piece is ignored; "da" is no VAT payer
    srv.seteaza(200, "xxAlfa<br>xxB<br>xxCluj<br>xxJ12<br>xx0264<br>xxda<br>rest fara sfarsit");
    // The tail "rest fara sfarsit" has no <br> after it, so six pieces remain. Ended by <br> it
    // would be a seventh, and seven are refused in the table further down.
    const DateClient f = cauta("4567", 1);
    EXPECT_EQ(srv.cereri().last(), "/firma.php?cod=4567&c=1");
    EXPECT_EQ(f.cif, "4567");
    EXPECT_EQ(f.judet, "Cluj");
}

// The code becomes part of a URL, where & would start another parameter and # would cut the rest
// off. From "RO12&c=x#y 3" the digits 1, 2 and 3 remain.
TEST_F(FirmaOnline, NumaiCifreleCoduluiPleacaSpreServer) {
    srv.seteaza(200, "");
    cauta("RO12&c=x#y 3");
    ASSERT_EQ(srv.cereri().size(), 1);
    const QUrlQuery q(QUrl(srv.cereri()[0]).query());
    EXPECT_EQ(q.queryItemValue("cod"), "123");
    // One single value for c shows that the "&c=x" typed in the code did not reach the query.
    EXPECT_EQ(q.allQueryItemValues("c"), QStringList({"2"}));
    EXPECT_EQ(q.queryItems().size(), 2);
}

TEST_F(FirmaOnline, RaspunsuriNefolositoareSiEronate) {
    // mesaj tells two refusals apart: false for a reply that is dropped quietly, true for one that
    // is reported as a server error. Seven pieces are dropped quietly, twelve are reported. Two of
    // the seven pieces in "xxA<br><br>xxB..." are empty, which leaves five.
    struct Caz {
        const char* ce;
        QByteArray corp;
        bool mesaj;
    } cazuri[] = {
        {"five pieces", "xxA<br>xxB<br>xxC<br>xxD<br>xxE<br>", false},
        {"seven pieces", "xxA<br>xxB<br>xxC<br>xxD<br>xxE<br>xxDA<br>xxG<br>", false},
        {"empty pieces are not counted", "xxA<br><br>xxB<br>xxC<br>xxD<br><br>xxE<br>", false},
        {"an error text of the page", "Eroare: cod invalid", false},
        {"a name piece of one character", "x<br>xxB<br>xxC<br>xxD<br>xxE<br>xxDA<br>", true},
        {"a twelfth piece", QByteArray("xxA<br>").repeated(12), true},
        {"a name longer than any column", "xx" + QByteArray(201, 'N') + "<br>xxB<br>xxC<br>xxD<br>xxE<br>xxDA<br>",
         true},
        {"a county that is the word Municipiul alone", "xxA<br>xxB<br>xxMUNICIPIUL<br>xxD<br>xxE<br>xxDA<br>", true},
        {"the same with blanks", "xxA<br>xxB<br>xx municipiul <br>xxD<br>xxE<br>xxDA<br>", true},
    };
    for (const auto& c : cazuri) {
        // Messages pile up in this list, so one left from an earlier case would satisfy aAfisat()
        // for the current one.
        raspunsuri->afisate.clear();
        srv.seteaza(200, c.corp);
        const DateClient d = cauta("123");
        EXPECT_TRUE(gol(d)) << c.ce;
        EXPECT_EQ(raspunsuri->aAfisat("Eroare de conectare la server!"), c.mesaj) << c.ce;
    }
    // pieces of exactly two characters give empty fields of a usable reply
    srv.seteaza(200, "xxNume<br>xx<br>xx<br>xx<br>xx<br>xx<br>");
    // A piece "xx" is not empty and counts towards the six, unlike the nothing between two <br>;
    // without its two leading characters it is an empty text.
    const DateClient d = cauta("123");
    EXPECT_EQ(d.denumire, "Nume");
    EXPECT_EQ(d.sediu, "");
    EXPECT_EQ(d.cif, "123");
}

TEST_F(FirmaOnline, EsecurileRetelei) {
    // The body is a usable reply, so the empty record can come only from the status 500.
    srv.seteaza(500, "xxA<br>xxB<br>xxC<br>xxD<br>xxE<br>xxDA<br>");
    EXPECT_TRUE(gol(cauta("123")));
    EXPECT_TRUE(raspunsuri->aAfisat("Eroare de conectare la server!")) << "an HTTP error";

    raspunsuri->afisate.clear();
    ServerHttpTest::Raspuns tacut;
    tacut.taceri = true;
    srv.seteaza(tacut);
    // Lowered from the fixture's 3000 so that waiting for a silent server ends soon.
    modFirmaOnline::seteazaTimpLimita(300);
    EXPECT_TRUE(gol(cauta("123")));
    EXPECT_TRUE(raspunsuri->aAfisat("Eroare de conectare la server!")) << "no answer in time";
    // A lookup that timed out must not stay marked as running, because a lookup asked for while
    // another is running sends nothing.
    EXPECT_FALSE(modFirmaOnline::inCurs());

    raspunsuri->afisate.clear();
    QString adresa;
    {
        // Destroyed at the end of the block, which leaves an address whose port no longer has this
        // server listening.
        ServerHttpTest inchis;
        adresa = inchis.adresa();
    }
    ASSERT_TRUE(tabelsetari::AdresaFirmaOnline.scrieText(adresa));
    EXPECT_TRUE(gol(cauta("123")));
    EXPECT_TRUE(raspunsuri->aAfisat("Eroare de conectare la server!"))
        << "connection refused at " << adresa.toStdString();
}

TEST_F(FirmaOnline, FaraConexiuneFaraAdresaSauInCursNuSeTrimiteNimic) {
    // A usable reply stands ready, so a request sent by mistake would show both in the list and as
    // a filled record.
    srv.seteaza(200, "xxA<br>xxB<br>xxC<br>xxD<br>xxE<br>xxDA<br>");
    sesiune().seteazaConectatInternet(false);
    EXPECT_TRUE(gol(cauta("123")));
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
    sesiune().seteazaConectatInternet(true);
    EXPECT_TRUE(gol(cauta("RO")));
    EXPECT_TRUE(srv.cereri().isEmpty()) << "a code without digits sends nothing";

    // An empty address, another scheme, a missing scheme and a missing host. These get their own
    // message, not the one for a failed connection.
    for (const char* adresa : {"", "ftp://127.0.0.1", "127.0.0.1:80", "http://"}) {
        raspunsuri->afisate.clear();
        ASSERT_TRUE(tabelsetari::AdresaFirmaOnline.scrieText(adresa));
        EXPECT_TRUE(gol(cauta("123"))) << adresa;
        EXPECT_TRUE(raspunsuri->aAfisat("nu este disponibila")) << adresa;
    }
    EXPECT_TRUE(srv.cereri().isEmpty());

    ASSERT_TRUE(tabelsetari::AdresaFirmaOnline.scrieText(srv.adresa()));
    DateClient aDoua;
    bool aDouaRulata = false;
    ServerHttpTest::Raspuns intarziat;
    intarziat.corp = "xxA<br>xxB<br>xxC<br>xxD<br>xxE<br>xxDA<br>";
    intarziat.intarziereMs = 250;
    srv.seteaza(intarziat);
    // Fires after 50 ms, while the first reply is held back for 250 ms. It can run only because
    // the waiting lookup keeps an event loop going.
    QTimer::singleShot(50, [&] {
        aDouaRulata = true;
        aDoua = cauta("999");  // a click on Net while the first lookup waits
    });
    const DateClient prima = cauta("123");
    // Without this check the empty aDoua would prove nothing, since it starts out empty.
    EXPECT_TRUE(aDouaRulata);
    EXPECT_TRUE(gol(aDoua));
    EXPECT_EQ(prima.denumire, "A");
    EXPECT_EQ(srv.cereri().size(), 1) << "the second lookup sent nothing";
}

TEST(FirmaOnlineText, JudetulMunicipiuluiFaraOras) {
    DateClient d;
    const QString corp = QStringLiteral("xxA<br>xxB<br>xx%1<br>xxD<br>xxE<br>xxDA<br>");
    EXPECT_EQ(modFirmaOnline::parseaza(corp.arg("Municipiul"), "1", d), modFirmaOnline::Parsare::Eronat);
    // A refusal found at the third piece must not leave the name from the first one in the record.
    EXPECT_TRUE(d.judet.isEmpty() && d.denumire.isEmpty());
    // The word is dropped only where it stands whole at the start: "Municipiula" and "Jud.
    // Municipiul" stay as they are.
    for (const auto& [judet, asteptat] : {std::pair{"MUNICIPIUL CLUJ-NAPOCA", "Cluj-Napoca"},
                                          {"Municipiula", "Municipiula"},
                                          {"Jud. Municipiul", "Jud. Municipiul"}}) {
        EXPECT_EQ(modFirmaOnline::parseaza(corp.arg(judet), "1", d), modFirmaOnline::Parsare::Bun) << judet;
        EXPECT_EQ(d.judet, asteptat) << judet;
    }
}

// Mutated replies, decoded and parsed as the lookup does: one of the three outcomes, and a filled record
// only from six pieces that fit their columns.
TEST(FirmaOnlineText, RaspunsuriAlterateLaIntamplare) {
    // The second sample still has six pieces that count, after one empty piece and before an
    // unended tail; the third has eleven, one below the twelve that are refused with a message.
    const QList<QByteArray> mostre = {
        "xxS.C. Alfa SRL<br>xxStr. Mare 1<br>xxMUNICIPIUL BUCURESTI<br>xxJ40/1/2001<br>xx021<br>xxDA<br>",
        "xxBra\xbaov<br><br>xx<br>xxCluj<br>xx<br>xx<br>xxNU<br>rest", QByteArray("xxA<br>").repeated(11),
        "\xEF\xBB\xBF<br<br>>xx\xc8\x99<br>\x01\x02<br>"};
    const int n = mutatii::ruleaza(mostre, 1331, 20000, 1500, [](const QByteArray& b, int i) {
        // A new record for each copy, so text from an earlier one cannot be taken for this one's.
        DateClient d;
        const modFirmaOnline::Parsare p = modFirmaOnline::parseaza(modFirmaOnline::decodeaza(b), "123", d);
        if (p != modFirmaOnline::Parsare::Bun) {
            EXPECT_TRUE(d.denumire.isEmpty() && d.sediu.isEmpty() && d.judet.isEmpty() && d.cif.isEmpty())
                << "copia " << i;
        } else {
            EXPECT_LE(d.denumire.size(), 200) << "copia " << i;
            // The code comes from the caller, not from the reply, so whatever the bytes are, only
            // the RO prefix can vary.
            EXPECT_TRUE(d.cif == "123" || d.cif == "RO123") << "copia " << i;
        }
    });
    RecordProperty("copii", n);
}

TEST(FirmaOnlineText, DecodareaRaspunsului) {
    EXPECT_EQ(modFirmaOnline::decodeaza("Bra\xc8\x99ov"), QString::fromUtf8("Bra\xc8\x99ov"));
    EXPECT_EQ(modFirmaOnline::decodeaza("Bra\xbaov"), QString::fromUtf8("Bra\xc5\x9fov")) << "Windows-1250 otherwise";
    EXPECT_EQ(modFirmaOnline::cifreCod("RO 0012 34"), "1234");
    // With its leading zeros gone "000" is empty, the same as a code without digits.
    EXPECT_EQ(modFirmaOnline::cifreCod("000"), "");
}

}  // namespace

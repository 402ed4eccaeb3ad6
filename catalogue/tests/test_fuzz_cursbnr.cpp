/*
 * Feeds damaged rate documents to the parser and then to the whole download. The first test picks
 * one of four starting documents in turn, applies a few random mutations and demands either a
 * refusal with a reason and no rates, or a result within the parser's rules. The second serves
 * refused documents from a local server and checks that the stored rates survive. The generator is
 * seeded with a constant, while the number of rounds depends on the time they take.
 */
#include <QElapsedTimer>
#include <QRegularExpression>
#include <cmath>
#include <random>
#include "catalogue/modCursBNR.h"
#include "catalogue/tests/server_curs.h"
#include "core/bazadate.h"
#include "core/tabelsetari.h"
#include "testsupport/mediutest.h"

using namespace modCursBNR;

namespace {

const QByteArray baza =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DataSet "
    "xmlns=\"http://www.bnr.ro/xsd\"><Header><PublishingDate>2024-03-05"
    "</PublishingDate></Header><Body><Cube date=\"2024-03-05\"><Rate currency=\"EUR\">4.9771</Rate>"
    "<Rate currency=\"HUF\" multiplier=\"100\">1.2468</Rate><Rate "
    "currency=\"USD\">4.5612</Rate></Cube></Body></DataSet>\n";

// Well formed but repetitive: with n far above cursuriMaxime it tests the limit on the number of
// rates and not the XML reading.
QByteArray rateMulte(int n) {
    QByteArray x = "<DataSet><Header><PublishingDate>2024-03-05</PublishingDate></Header><Body><Cube>";
    for (int i = 0; i < n; ++i) x += "<Rate currency=\"EUR\">4.97</Rate>";
    return x + "</Cube></Body></DataSet>";
}

// One mutation of a document: cut, flipped bytes, a piece repeated or moved, a number made huge, a tag
// dropped or nested wrongly.
QByteArray mutatie(QByteArray x, std::mt19937& r) {
    // Gives a position from 0 to n - 1, or 0 when there is none. The guard is needed because the
    // distribution requires its lower bound not to exceed the upper one.
    auto la = [&](qsizetype n) {
        return n <= 0 ? qsizetype(0) : qsizetype(std::uniform_int_distribution<qsizetype>(0, n - 1)(r));
    };
    switch (r() % 8) {
        case 0:
            return x.left(la(x.size()));
        case 1:
            for (int i = 0; i < 1 + int(r() % 8); ++i) x[la(x.size())] = char(r() % 256);
            return x;
        case 2: {
            // Inserts copies of a piece of up to 199 bytes in front of itself, so it then stands 2
            // to 51 times in a row and the document grows by at most 9950 bytes.
            const qsizetype a = la(x.size()), n = la(200);
            return x.left(a) + x.mid(a, n).repeated(1 + int(r() % 50)) + x.mid(a);
        }
        case 3: {
            // Joins the tail from b to the head up to a. When b is before a the part between them
            // appears twice; when it is after, that part is lost.
            const qsizetype a = la(x.size()), b = la(x.size());
            return x.mid(b) + x.left(a);
        }
        case 4:
            // From 1 to 400 nines: the longest are beyond the range of a double, shorter ones are
            // finite but absurd as a rate.
            return x.replace("4.9771", QByteArray("9").repeated(1 + int(r() % 400)));
        case 5:
            return x.replace("</Cube>", "").replace("</Header>", "</Body>");
        case 6:
            // A negative multiplier, or one so small that dividing by it gives about 1.2e300,
            // still finite but no plausible rate.
            return x.replace("multiplier=\"100\"", r() % 2 ? "multiplier=\"1e-300\"" : "multiplier=\"-1\"");
        default:
            // The first variant puts a non-ASCII letter in the middle, still three characters but
            // not A to Z; the second is too short and in lower case.
            return x.replace("EUR", r() % 2 ? "E\xc8\x98R" : "eu");
    }
}

}  // namespace

// No crash, no hang, a clear refusal; whatever is accepted holds only sound rates.
TEST(FuzzCursuri, DocumenteMutateSuntRefuzateSauSanatoase) {
    std::mt19937 r(1402);
    QElapsedTimer total;
    total.start();
    int incercari = 0, refuzate = 0;
    // One good document, one with too many rates, a megabyte of text with no markup and a run of
    // opening brackets. Taken in turn, they get ten rounds each in the first 40.
    QList<QByteArray> lot{baza, rateMulte(10000), QByteArray(1024 * 1024, 'a'), QByteArray(100000, '<')};
    while (incercari < 40 || total.elapsed() < 300) {  // the first 40 whatever the load
        QByteArray x = lot[incercari % lot.size()];
        // The bound is drawn again on each pass, which gives one to three mutations, one on top of
        // the other.
        for (int k = 0; k < 1 + int(r() % 3); ++k) x = mutatie(x, r);
        QElapsedTimer una;
        una.start();
        DocumentCursuri d;
        QString motiv;
        const bool bun = parseazaCursuri(x, d, &motiv);
        ASSERT_LT(una.elapsed(), 20000) << "one document parsed in bounded time";
        ++incercari;
        if (!bun) {
            ++refuzate;
            ASSERT_FALSE(motiv.isEmpty());
            // A refusal must also leave the list empty, so that a caller cannot use half of a
            // document.
            ASSERT_TRUE(d.cursuri.isEmpty());
            continue;
        }
        ASSERT_TRUE(d.dataPublicare.isValid());
        ASSERT_LE(d.cursuri.size(), cursuriMaxime);
        for (const CursValuta& c : d.cursuri) {
            ASSERT_TRUE(QRegularExpression("^[A-Z]{3}$").match(c.moneda).hasMatch()) << c.moneda.toStdString();
            ASSERT_TRUE(std::isfinite(c.curs) && c.curs > 0);
        }
    }
    // Guards against a run in which the mutations changed nothing that matters and the refusal
    // branch was not entered.
    EXPECT_GT(refuzate, 0);
}

// Refused documents served by the feed leave the stored rates as they were.
class FuzzDescarcare : public BazaTest {
protected:
    void TearDown() override {
        seteazaVerificareConexiune({});
        seteazaPauzaIntreIncercari(0);
        BazaTest::TearDown();
    }
};

TEST_F(FuzzDescarcare, RatelePastrateLaDocumenteRefuzate) {
    ServerCurs srv;
    ASSERT_TRUE(tabelsetari::AdresaCursBNR.scrieText(srv.adresa()));
    seteazaVerificareConexiune([] { return true; });
    seteazaPauzaIntreIncercari(1);  // the pause between attempts is waited out for real by CursBNR.FaraRaspuns
    bd::executa("insert into monezi(nume,curs) values('EUR',4.9)");
    QByteArray urias = baza;
    // 1e400 does not fit in a double, so this otherwise good document has to be refused for a
    // single rate.
    urias.replace("4.5612", "1e400");
    // The first two attempts get too many rates and the third the oversized one; its refusal ends
    // the script.
    srv.seteaza({{200, rateMulte(10000), 0, false}, {200, rateMulte(10000), 0, false}, {200, urias, 0, false}});
    // Starts as true so that the check below proves the download itself set it to false.
    bool reusit = true;
    actualizeazaCursBNR(true, false, false, reusit);
    EXPECT_FALSE(reusit);
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith(
        "Eroare incarcare curs valutar!\r\nServerul cursului valutar a trimis un raspuns care nu poate fi citit"))
        << raspunsuri->ultimulText().toStdString();
    // EUR added above and the row the database starts with. doarAleMele is false, so an accepted
    // HUF or USD would have raised the count.
    EXPECT_EQ(bd::scalar("select count(*) from monezi").toInt(), 2);
    EXPECT_DOUBLE_EQ(bd::scalar("select curs from monezi where nume='EUR'").toDouble(), 4.9);
}

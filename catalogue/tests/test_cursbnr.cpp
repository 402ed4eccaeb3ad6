/*
 * Checks the currency-rate module from the parsing of a bank document to the stored rates, the
 * operator's messages and the session's currencies. documentBnr builds the XML. The parser test
 * reads it directly, while the download tests put it on a local server, run the download and
 * compare the monezi table, the messages recorded in raspunsuri and the requests the server
 * counted. Time limit, pause and connection check are set through free functions of the module, so
 * the fixture installs them before a test and resets them afterwards. The last tests leave the
 * download aside and check conversion, lookups and the choice of working and issue currency.
 */
#include <QElapsedTimer>
#include <QFile>
#include "catalogue/modCursBNR.h"
#include "catalogue/tests/catalog_comun.h"
#include "catalogue/tests/server_curs.h"
#include "core/bazadate.h"
#include "core/observatorbd.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "testsupport/mediutest.h"

using namespace modCursBNR;
namespace ct = catalogtest;

namespace {

// A failed download's message with its reason in the user's words.
QString mesajEsec(const char* cauza) {
    // The same frame surrounds whichever cause is passed, so a test can compare the complete text
    // and notice a change in the hint as well as in the reason.
    return QStringLiteral("Eroare incarcare curs valutar!\r\n") + QString::fromUtf8(cauza) +
           QStringLiteral(
               "\r\nCursul se poate introduce manual in fereastra \"Curs Valutar\": clic pe moneda curenta "
               "din fereastra principala, apoi pe butonul \"Nomenclator monezi\".");
}

// Holds bare pointers and owns no text: the strings must live until documentBnr has copied them. A
// null multiplicator leaves the attribute out, which differs from writing one with a bad value.
struct Rata {
    const char* moneda;
    const char* valoare;
    const char* multiplicator = nullptr;
};

// The national bank's daily document, with its default namespace.
QByteArray documentBnr(const QList<Rata>& rate, const char* data = "2024-03-05", bool cuSpatiuNume = true) {
    // The document is joined as plain text with no XML escaping, so a test can place a wrong code,
    // rate or date in it exactly as typed.
    QByteArray x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DataSet";
    if (cuSpatiuNume) x += " xmlns=\"http://www.bnr.ro/xsd\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
    x += ">\n <Header><Publisher>National Bank of Romania</Publisher><PublishingDate>";
    x += data;
    x += "</PublishingDate><MessageType>DR</MessageType></Header>\n <Body><Subject>Reference rates</Subject>"
         "<OrigCurrency>RON</OrigCurrency>\n  <Cube date=\"";
    // The date goes in twice, as PublishingDate and as the Cube's attribute, so a malformed one is
    // malformed in both places.
    x += data;
    x += "\">\n";
    for (const Rata& r : rate) {
        // Starting from a QByteArray is needed, because a literal and a char pointer cannot be
        // added to each other.
        x += QByteArray("   <Rate currency=\"") + r.moneda + "\"";
        if (r.multiplicator) x += QByteArray(" multiplier=\"") + r.multiplicator + "\"";
        x += QByteArray(">") + r.valoare + "</Rate>\n";
    }
    x += "  </Cube>\n </Body>\n</DataSet>\n";
    return x;
}

// Builds n distinct three-letter codes: i = 0 gives AAX, i = 27 gives BBX, i = 51 gives BZX. They
// would repeat after 676.
QList<Rata> multeRate(int n) {
    // Static because the returned Rata entries point into these arrays after the function has
    // returned. The next call clears them, so a list must be turned into a document before
    // multeRate is called again.
    static QList<QByteArray> coduri;
    QList<Rata> r;
    coduri.clear();
    // The codes are completed in a loop of their own before the second loop takes pointers to
    // them.
    for (int i = 0; i < n; ++i) coduri << QByteArray(1, char('A' + i / 26 % 26)) + char('A' + i % 26) + 'X';
    for (int i = 0; i < n; ++i) r.append(Rata{coduri[i].constData(), "1.5"});
    return r;
}

}  // namespace

TEST(ParsareCursuri, DocumenteBuneSiRefuzate) {
    // One row for each document: its name for the failure text, the XML, whether it must be
    // accepted and how many rates must come out. The limit is tested on both sides, 51 accepted
    // and 52 refused. A document with no rates at all is accepted, while one bad code, rate,
    // multiplier or date refuses the whole document. The truncated case is cut inside the header,
    // before its first rate.
    const struct {
        const char* nume;
        QByteArray xml;
        bool bun;
        int numar;
    } cazuri[] = {
        {"zilnic", documentBnr({{"EUR", "4.9771"}, {"HUF", "1.2468", "100"}}), true, 2},
        {"fara spatiu de nume", documentBnr({{"EUR", "4.9771"}}, "2024-03-05", false), true, 1},
        {"virgula zecimala", documentBnr({{"EUR", "4,9771"}}), true, 1},
        {"fara cursuri", documentBnr({}), true, 0},
        {"51 de cursuri", documentBnr(multeRate(51)), true, 51},
        {"52 de cursuri", documentBnr(multeRate(52)), false, 0},
        {"fara data", "<DataSet><Body><Cube><Rate currency=\"EUR\">4.9</Rate></Cube></Body></DataSet>", false, 0},
        {"data gresita", documentBnr({{"EUR", "4.9"}}, "05/03/2024"), false, 0},
        {"cod mic", documentBnr({{"eur", "4.9"}}), false, 0},
        {"cod lung", documentBnr({{"EURO", "4.9"}}), false, 0},
        {"cod cu apostrof", documentBnr({{"E'R", "4.9"}}), false, 0},
        {"cod lipsa", documentBnr({{"", "4.9"}}), false, 0},
        {"curs negativ", documentBnr({{"EUR", "-4.9"}}), false, 0},
        {"curs zero", documentBnr({{"EUR", "0"}}), false, 0},
        {"curs text", documentBnr({{"EUR", "abc"}}), false, 0},
        {"curs infinit", documentBnr({{"EUR", "1e400"}}), false, 0},
        {"curs urias", documentBnr({{"EUR", "99999999999999999999"}}), false, 0},
        {"curs minuscul", documentBnr({{"EUR", "0.0000001"}}), false, 0},
        {"multiplicator zero", documentBnr({{"HUF", "1.2", "0"}}), false, 0},
        {"multiplicator text", documentBnr({{"HUF", "1.2", "x"}}), false, 0},
        {"trunchiat", documentBnr({{"EUR", "4.9771"}}).left(200), false, 0},
        {"imbricare gresita", "<DataSet><Header><PublishingDate>2024-03-05</Header></PublishingDate></DataSet>", false,
         0},
        {"DTD",
         "<!DOCTYPE DataSet [<!ENTITY a "
         "\"b\">]><DataSet><Header><PublishingDate>2024-03-05</PublishingDate></Header></DataSet>",
         false, 0},
        {"gol", "", false, 0},
        {"un megaoctet de text", QByteArray(1024 * 1024, 'x'), false, 0},
    };
    // EXPECT rather than ASSERT lets the remaining documents run after a failure, and the name
    // tells which one failed.
    for (const auto& c : cazuri) {
        DocumentCursuri d;
        QString motiv;
        EXPECT_EQ(parseazaCursuri(c.xml, d, &motiv), c.bun) << c.nume << ": " << motiv.toStdString();
        // For a refused document the expected number is 0, so the parser must not hand back the
        // rates it read before it met the fault.
        EXPECT_EQ(d.cursuri.size(), c.numar) << c.nume;
        if (!c.bun) {
            EXPECT_FALSE(motiv.isEmpty()) << c.nume;
        }
    }
    DocumentCursuri d;
    ASSERT_TRUE(parseazaCursuri(documentBnr({{"EUR", "4.9771"}, {"HUF", "1.2468", "100"}}), d));
    EXPECT_EQ(d.dataPublicare, QDate(2024, 3, 5));
    EXPECT_EQ(d.cursuri[0].moneda, "EUR");
    EXPECT_DOUBLE_EQ(d.cursuri[0].curs, 4.9771);
    // The multiplier is divided out: 1.2468 RON for 100 HUF becomes 1.2468 / 100 = 0.012468 for
    // one.
    EXPECT_DOUBLE_EQ(d.cursuri[1].curs, 0.012468);
}

// Gives each test a local rate server, a table that already holds EUR at 4.9, and short waits. The
// server is a member, so it exists before SetUp asks for its address.
class CursBNR : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        ASSERT_TRUE(tabelsetari::AdresaCursBNR.scrieText(srv.adresa()));
        // Answers the module's connection check with yes, so the tests do not depend on the
        // machine being online.
        seteazaVerificareConexiune([] { return true; });
        // Milliseconds, like the pause below. Tests about slow or silent servers set a shorter
        // limit of their own.
        seteazaTimpLimita(700);
        seteazaPauzaIntreIncercari(1);  // FaraRaspuns waits the pause out for real
        eur = ct::moneda("EUR", 4.9);
    }
    // These settings live in the module and not in the fixture, as does the last document, so
    // without this they would carry over into the next test.
    void TearDown() override {
        seteazaVerificareConexiune({});
        seteazaTimpLimita(0);
        seteazaPauzaIntreIncercari(0);
        uitaDocumentCursuri();
        BazaTest::TearDown();
    }
    // Reads the rates from the database rather than from the module's memory, keyed by name so
    // that two states can be compared whatever the row order.
    QMap<QString, double> tabel() {
        QMap<QString, double> m;
        bd::Interogare q("select nume, curs from monezi");
        while (q.next()) m[q.text("nume")] = q.numar("curs");
        return m;
    }
    // Takes doarAleMele first, because that is what the tests vary most, while actualizeazaCursBNR
    // expects silent first. The outcome comes back through the reference argument and not as a
    // return value.
    bool descarca(bool doarAleMele = true, bool silent = true, bool jurnal = false) {
        bool reusit = false;
        actualizeazaCursBNR(silent, doarAleMele, jurnal, reusit);
        return reusit;
    }
    ServerCurs srv;
    int eur = 0;
};

TEST_F(CursBNR, DoarMonezileMeleSauToate) {
    // HUF and USD have no row yet: the first download must pass them over and the second, with
    // doarAleMele false, must add them.
    srv.seteaza(documentBnr({{"EUR", "4.9771"}, {"HUF", "1.2468", "100"}, {"USD", "4.5"}}));
    ASSERT_TRUE(descarca(true));
    // the feed asked, once or again after an answer later than the limit (a loaded machine), never anything else
    EXPECT_FALSE(srv.cereri().isEmpty());
    EXPECT_LE(srv.cereri().size(), incercariMaxime);
    // The count for this one path equals the total, so no other address was requested.
    EXPECT_EQ(srv.cereri().count("/cursbnr.php"), srv.cereri().size()) << srv.cereri().join(' ').toStdString();
    EXPECT_EQ(tabel(), (QMap<QString, double>{{"RON", 1}, {"EUR", 4.9771}})) << "only the currencies already there";
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << "silent: no message on success";

    ASSERT_TRUE(descarca(false));
    EXPECT_EQ(tabel(), (QMap<QString, double>{{"RON", 1}, {"EUR", 4.9771}, {"HUF", 0.012468}, {"USD", 4.5}}));
    // ASSERT ends the test here if no document is kept, before the optional is dereferenced below.
    ASSERT_TRUE(documentCursuri().has_value());
    EXPECT_EQ(documentCursuri()->cursuri.size(), 3);
}

TEST_F(CursBNR, LaCerereaOperatoruluiMesajSiMonedaCurenta) {
    // Makes EUR the working currency, so the download has to refresh the session's rate along with
    // the table.
    ASSERT_TRUE(tabelsetari::MonedaCurenta.scrieNumar(eur));
    // Nine decimals, to show the rounding: 5.123456789 is stored as 5.123457. The date 2024-03-05
    // reaches the operator as 5/3/2024, day first and without leading zeros.
    srv.seteaza(documentBnr({{"EUR", "5.123456789"}}, "2024-03-05"));
    ASSERT_TRUE(descarca(true, false, true));
    EXPECT_EQ(raspunsuri->ultimulText(), "S-a actualizat cursul valutar din data 5/3/2024");
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Informatie);
    EXPECT_DOUBLE_EQ(tabel()["EUR"], 5.123457) << "six decimals, half away from zero";
    EXPECT_EQ(sesiune().idMonedaCurenta(), eur);
    EXPECT_DOUBLE_EQ(sesiune().cursCurent(), 5.123457) << "the working currency takes the new rate";

    // The third argument of descarca turned the step log on. Each line is cut at its last ": ",
    // which leaves the step's name and keeps a ": " that belongs to the name.
    QFile urma(cale("timestamp.txt"));
    ASSERT_TRUE(urma.open(QIODevice::ReadOnly));
    QStringList pasi;
    for (const QByteArray& l : urma.readAll().split('\n'))
        if (!l.trimmed().isEmpty()) pasi << QString::fromUtf8(l.left(l.lastIndexOf(": ")));
    EXPECT_EQ(pasi.first(), "start");
    EXPECT_EQ(pasi.last(), "end");
    EXPECT_TRUE(pasi.contains("2.3 -> nod 0 of 0"));
    EXPECT_TRUE(pasi.contains("3.0"));
}

// Every failure: the message naming its reason and where a rate can be typed, reusit false and the
// table as it was.
TEST_F(CursBNR, EsecurileLasaTabelulNeschimbat) {
    const QMap<QString, double> inainte = tabel();
    // Checks one failure and then clears the messages, so the next case cannot pass on an old
    // text. The server's request count is not cleared, so the expected numbers add up from case to
    // case.
    auto verifica = [&](const char* caz, qsizetype cereriAsteptate, const char* cauza) {
        EXPECT_EQ(raspunsuri->ultimulText(), mesajEsec(cauza)) << caz;
        EXPECT_EQ(tabel(), inainte) << caz;
        EXPECT_EQ(srv.cereri().size(), cereriAsteptate) << caz;
        raspunsuri->afisate.clear();
    };
    // Offline is found before a request goes out, hence the expected count of 0.
    seteazaVerificareConexiune([] { return false; });
    EXPECT_FALSE(descarca());
    verifica("offline", 0, "Calculatorul nu este conectat la internet.");
    seteazaVerificareConexiune([] { return true; });

    // a fresh installation reads the national bank's daily feed; a host alone gets the page
    ASSERT_TRUE(tabelsetari::AdresaCursBNR.scrieText(""));
    EXPECT_EQ(adresaFeed(), "https://www.bnr.ro/nbrfxrates.xml");
    ASSERT_TRUE(tabelsetari::AdresaCursBNR.scrieText("http://127.0.0.1:8080/"));
    EXPECT_EQ(adresaFeed(), "http://127.0.0.1:8080/cursbnr.php");
    // An address that already has a path is used as it stands; cursbnr.php is added just to a bare
    // host, without doubling its final slash.
    ASSERT_TRUE(tabelsetari::AdresaCursBNR.scrieText("http://127.0.0.1:8080/curs/azi.xml"));
    EXPECT_EQ(adresaFeed(), "http://127.0.0.1:8080/curs/azi.xml");
    // Blanks alone count as no address, and the download stops with the server still at 0
    // requests.
    ASSERT_TRUE(tabelsetari::AdresaCursBNR.scrieText("  "));
    EXPECT_FALSE(descarca());
    verifica("no host", 0, "Adresa de la care se descarca cursul valutar nu este setata.");
    ASSERT_TRUE(tabelsetari::AdresaCursBNR.scrieText(srv.adresa()));

    // An unreadable document counts as a failed attempt and is asked for again, so the server sees
    // incercariMaxime requests before the operator is told.
    srv.seteaza(documentBnr(multeRate(52)));
    EXPECT_FALSE(descarca(false));
    verifica("more than 51 rates", incercariMaxime,
             "Serverul cursului valutar a trimis un raspuns care nu poate fi citit (mai mult de 51 cursuri).");

    // A scripted reply holds the status, the body, a delay in milliseconds and whether the server
    // stays silent. This single reply has to serve the whole series of attempts.
    srv.seteaza({{503, "ocupat", 0, false}});
    EXPECT_FALSE(descarca(false));
    verifica("status 503", 2 * incercariMaxime,  // six more requests
             "Serverul cursului valutar a refuzat cererea (serverul a raspuns cu starea 503).");
}

TEST_F(CursBNR, OConexiuneRefuzataEsteUnEsec) {
    // Port 1 on the local machine stands for a server that refuses the connection. The message is
    // compared up to its parenthesis, since the detail after it is not fixed here.
    ASSERT_TRUE(tabelsetari::AdresaCursBNR.scrieText("http://127.0.0.1:1"));
    EXPECT_FALSE(descarca());
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith(
        "Eroare incarcare curs valutar!\r\nNu s-a putut face legatura cu serverul cursului valutar ("))
        << raspunsuri->ultimulText().toStdString();
}

// A broken reply or a server error: the next attempt asks again and succeeds.
TEST_F(CursBNR, OADouaIncercareReuseste) {
    // Two different failures come first: a cut document with status 200, then status 500. The
    // third reply is good, so exactly three requests are expected, and the two failures must leave
    // no message.
    srv.seteaza({{200, "<DataSet><Header>", 0, false},
                 {500, "eroare", 0, false},
                 {200, documentBnr({{"EUR", "4.97"}}), 0, false}});
    EXPECT_TRUE(descarca());
    EXPECT_EQ(srv.cereri().size(), 3);
    EXPECT_DOUBLE_EQ(tabel()["EUR"], 4.97);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty());
}

// A reply slower than the time limit: the next attempt asks again and gets it in time.
TEST_F(CursBNR, RaspunsLentCereOADouaIncercare) {
    // The first reply is delayed by 2000 ms, five times this limit, so the first attempt must be
    // given up. A limit above the delay would let it succeed and the test would lose its point.
    seteazaTimpLimita(400);
    const QByteArray doc = documentBnr({{"EUR", "4.97"}});
    srv.seteaza({{200, doc, 2000, false}, {200, doc, 0, false}});
    EXPECT_TRUE(descarca());
    // at least the second; a third when that one too came late on a loaded machine
    EXPECT_GE(srv.cereri().size(), 2);
    EXPECT_LE(srv.cereri().size(), incercariMaxime);
    EXPECT_DOUBLE_EQ(tabel()["EUR"], 4.97);
}

// A server that never answers: each attempt ends at the time limit, with the pause between attempts, both
// waited out for real (short ones here, set as the program's are).
TEST_F(CursBNR, FaraRaspuns) {
    const int limita = 30, pauza = 30;
    seteazaTimpLimita(limita);
    seteazaPauzaIntreIncercari(pauza);
    srv.seteaza({{200, {}, 0, true}});
    QElapsedTimer ceas;
    ceas.start();
    EXPECT_FALSE(descarca());
    EXPECT_LT(ceas.elapsed(), 15000) << "six bounded attempts";
    // The pause falls between attempts and not after the last one. With six attempts the least
    // total is 6 x 30 + 5 x 30 = 330 ms.
    EXPECT_GE(ceas.elapsed(), incercariMaxime * limita + (incercariMaxime - 1) * pauza)
        << "every attempt waits its time limit, and the pause comes between attempts";
    // counted by connection: under load a client may give up before its request is whole
    EXPECT_TRUE(srv.asteaptaConexiuni(incercariMaxime)) << srv.conexiuni();
    EXPECT_EQ(srv.conexiuni(), incercariMaxime);
    EXPECT_LE(srv.cereri().size(), incercariMaxime);
    EXPECT_EQ(raspunsuri->ultimulText(), mesajEsec("Serverul cursului valutar nu a raspuns in timp util."));
    EXPECT_DOUBLE_EQ(tabel()["EUR"], 4.9);
}

// A write that fails half way leaves no rate changed.
TEST_F(CursBNR, ScriereaEsuataLaJumatateSeAnuleaza) {
    // The constraint makes the database itself refuse ZZZ, after the document has passed the
    // parser as three valid rates.
    bd::executa("alter table monezi add constraint ck_test_monezi check (nume <> 'ZZZ')");
    srv.seteaza(documentBnr({{"EUR", "4.97"}, {"USD", "4.5"}, {"ZZZ", "1.1"}}));
    const QMap<QString, double> inainte = tabel();
    // doarAleMele must be false here: ZZZ has no row, so a download limited to the existing
    // currencies would leave it out and nothing would fail.
    EXPECT_FALSE(descarca(false));
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith(
        "Eroare incarcare curs valutar!\r\nCursurile nu au putut fi scrise in baza de date ("))
        << raspunsuri->ultimulText().toStdString();
    // Equality covers both kinds of leftover: EUR must still be at 4.9 and USD must not have been
    // added.
    EXPECT_EQ(tabel(), inainte);
    QFile jurnal(cale("error.log"));
    ASSERT_TRUE(jurnal.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jurnal.readAll().contains("scrierea cursurilor a esuat")) << "the database refused the third rate";
}

TEST_F(CursBNR, ConversieSiCautari) {
    bd::executa("update monezi set curs=4.9771 where idmoneda=?", {eur});
    const int usd = ct::moneda("USD", 4.5);
    // Goes through RON: 100 x 4.9771 / 4.5 = 110.6022.
    EXPECT_NEAR(convertesteSuma(100, eur, usd), 110.602222222, 1e-6);
    EXPECT_DOUBLE_EQ(convertesteSuma(100, eur, eur), 100);
    // The same id on both sides returns the sum unchanged even though 999 has no row, whereas the
    // two calls below need its rate and throw.
    EXPECT_DOUBLE_EQ(convertesteSuma(100, 999, 999), 100);
    EXPECT_THROW(convertesteSuma(100, 999, eur), Eroare) << "from a currency without a row: never a silent 0";
    EXPECT_THROW(convertesteSuma(100, eur, 999), Eroare);

    EXPECT_EQ(getIdMoneda("EUR"), eur);
    // The quotes are part of the name being looked up, so no row matches and the result is -1.
    EXPECT_EQ(getIdMoneda("EUR' or '1'='1"), -1);
    EXPECT_EQ(getNumeMoneda(usd), "USD");
    EXPECT_EQ(getNumeMoneda(999), "");
    EXPECT_DOUBLE_EQ(getCursMoneda(999), -1);

    const int ron = getIdMoneda("RON");
    const int fRon = ct::factura(ron), fEur = ct::factura(eur), fFara = ct::factura();
    EXPECT_EQ(getMonedaFactura(fEur), "EUR");
    EXPECT_EQ(getMonedaFactura(fFara), "");
    EXPECT_EQ(getIdMonedaFactura(fEur), eur);
    // Both an invoice without a currency and an invoice that does not exist give an empty
    // optional; the caller cannot tell them apart here.
    EXPECT_FALSE(getIdMonedaFactura(fFara).has_value());
    EXPECT_FALSE(getIdMonedaFactura(12345).has_value());
    // Element 0 is a filler and the ids stand at positions 1 to n, with n as the second argument.
    // RON, missing, EUR gives false because the EUR invoice is not reached; below, RON, RON, EUR
    // gives true.
    EXPECT_FALSE(suntMoneziDiferite({0, fRon, 12345, fEur}, 3)) << "a missing document ends the walk";
    EXPECT_TRUE(suntMoneziDiferite({0, fRon, fRon, fEur}, 3));
    EXPECT_FALSE(suntMoneziDiferite({0, fEur, fEur}, 2));

    const int chitanta =
        int(bd::insereaza("insert into chitante(idfurnizor,idmoneda) values(1,?) returning id", {usd}));
    EXPECT_EQ(getMonedaChitanta(chitanta), "USD");
    // The receipt was just inserted, so the next id has no row yet.
    EXPECT_EQ(getMonedaChitanta(chitanta + 1), "");

    EXPECT_FALSE(esteMonedaFolositaInProduse(usd));
    ct::Produs p;
    p.denumire = "In dolari";
    p.idmoneda = usd;
    ct::produs(p);
    EXPECT_TRUE(esteMonedaFolositaInProduse(usd));
    EXPECT_TRUE(esteMonedaFolositaInDocumente(eur));
    EXPECT_FALSE(esteMonedaFolositaInDocumente(usd));

    // RON is the unit the other rates are expressed in, so a stored 3 must be set back to 1.
    bd::executa("update monezi set curs=3 where nume='RON'");
    reseteazaCursRON();
    EXPECT_DOUBLE_EQ(getCursMoneda(ron), 1);
    bd::executa("delete from facturi where idmoneda=?", {ron});  // the only row still naming it
    bd::executa("delete from monezi where nume='RON'");
    // The first call creates the row deleted above and the second must find it and add nothing,
    // hence a count of 1.
    asiguraMonedaRON();
    asiguraMonedaRON();
    EXPECT_EQ(bd::scalar("select count(*) from monezi where nume='RON'").toInt(), 1);
}

TEST_F(CursBNR, MonedaCurentaSiDeEmitere) {
    const int ron = getIdMoneda("RON");
    // absent setting: RON, saved
    initializeazaMonedaCurenta();
    EXPECT_EQ(sesiune().idMonedaCurenta(), ron);
    EXPECT_EQ(tabelsetari::MonedaCurenta.text(), QString::number(ron));

    // a stored currency takes its rate from the table and is not written again
    ASSERT_TRUE(tabelsetari::MonedaCurenta.scrieText(QString::number(eur) + ".7"));
    initializeazaMonedaCurenta();
    EXPECT_EQ(sesiune().idMonedaCurenta(), eur);
    EXPECT_DOUBLE_EQ(sesiune().cursCurent(), 4.9);
    EXPECT_EQ(tabelsetari::MonedaCurenta.text(), QString::number(eur) + ".7");

    // a deleted currency: RON, saved
    bd::executa("delete from monezi where idmoneda=?", {eur});
    initializeazaMonedaCurenta();
    EXPECT_EQ(sesiune().idMonedaCurenta(), ron);
    EXPECT_EQ(tabelsetari::MonedaCurenta.text(), QString::number(ron));

    const int usd = ct::moneda("USD", 4.5);
    // The third argument keeps the choice out of the settings and the fourth aims the call at the
    // issue currency. After both calls the stored setting must still be RON.
    seteazaMonedaCurenta(usd, 4.95, true, false);
    EXPECT_DOUBLE_EQ(sesiune().cursCurent(), 4.95) << "a given rate wins over the table";
    seteazaMonedaCurenta(usd, 0, true, true);
    EXPECT_EQ(sesiune().idMonedaEmitere(), usd);
    EXPECT_EQ(sesiune().idMonedaCurenta(), usd);
    EXPECT_EQ(tabelsetari::MonedaCurenta.text(), QString::number(ron)) << "nuSalva";
}

// Start-up sets the issue currency, then the working one from the setting: the working one's name, read to
// check it still exists, also serves its label; a deleted one still falls back to RON.
TEST_F(CursBNR, MonedaCurentaLaPornireCitesteNumeleOData) {
    const int ron = getIdMoneda("RON");
    const int usd = ct::moneda("USD", 4.5);
    // Removes both hooks even when an ASSERT leaves the test early. They capture local variables
    // by reference and would otherwise be called in a later test with those variables gone.
    struct Curata {
        ~Curata() {
            bd::seteazaObservatorInstructiuni({});
            seteazaAfisare({});
        }
    } curata;
    QStringList etichete;
    Afisare a;
    a.monede = [&](const QString& e, const QString& c) { etichete << e + u'/' + c; };
    seteazaAfisare(a);
    struct Caz {
        int stocata;
        bool stearsa;
        const char* eticheta;
        int curenta;
    };
    // The first case finds its currency. The second stores USD and then deletes it, so it must end
    // on RON. The label is issue currency, slash, working currency.
    for (const Caz& c : {Caz{eur, false, "RON/EUR", eur}, Caz{usd, true, "RON/RON", ron}}) {
        ASSERT_TRUE(tabelsetari::MonedaCurenta.scrieNumar(c.stocata));
        if (c.stearsa) bd::executa("delete from monezi where idmoneda=?", {c.stocata});
        // Done before the observer is installed, so that the reads made for the issue currency are
        // not counted.
        seteazaMonedaCurenta(ron, 0, false, true);
        QMap<int, int> nume;  // reads of a currency's name, by id
        bd::seteazaObservatorInstructiuni([&](const QString& sql, const QVariantList& v) {
            // Matches the beginning of the statement's text, so this prefix and the module's
            // wording have to change together.
            if (sql.startsWith("select nume from monezi where idmoneda=")) ++nume[v.value(0).toInt()];
        });
        initializeazaMonedaCurenta();
        // Taken off before the end of the pass, because the observer refers to nume, which is
        // destroyed there.
        bd::seteazaObservatorInstructiuni({});
        ASSERT_FALSE(etichete.isEmpty());
        EXPECT_EQ(etichete.last(), c.eticheta);
        EXPECT_EQ(sesiune().idMonedaCurenta(), c.curenta);
        for (auto it = nume.begin(); it != nume.end(); ++it)
            EXPECT_EQ(it.value(), 1) << c.eticheta << ": the name of " << it.key();
    }
}

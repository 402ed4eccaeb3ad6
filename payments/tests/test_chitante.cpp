/*
 * Tests the receipts of the collections: how they are numbered and looked up, drawn from invoices,
 * deleted, and registered free of an invoice. The tests seed invoices and receipts through the
 * IncasariTest fixture, queue in raspunsuri the answers to the coming questions, call the code
 * under test, then check the returned state, the message shown and the rows left in chitante,
 * plati, platifacturi and chitantefacturi. GenerareChitanta turns invoice ids into a request, and
 * StergereChitanta builds on it to register the receipts it then deletes. Answers must be queued
 * before the call, because the questions are asked while it runs.
 */
#include <gtest/gtest.h>
#include <QFileInfo>
#include <QScopeGuard>
#include "core/eroare.h"
#include "core/scrierelimitata.h"
#include "core/setari.h"
#include "documents/modInregistrare.h"
#include "payments/modChitante.h"
#include "payments/modEditareChitanta.h"
#include "payments/modGenerareChitanta.h"
#include "payments/tests/fixtura_incasari.h"
#include "testsupport/statie.h"

using modGenerareChitanta::RandFactura;

namespace {
// Messages are compared whole, and their lines end in CR LF, so a bare newline here would fail the
// comparisons.
const QString crlf = QStringLiteral("\r\n");
}

// ---- Numbering and lookups ----

TEST_F(IncasariTest, NumerotareaChitantelor) {
    struct Caz {
        const char* nume;
        // The receipts present before the question is asked: number, date and series, unpacked in
        // this order by the loop below.
        QList<std::tuple<int, QDate, QString>> existente;
        bool resetare;
        int an;
        int asteptat;
    } cazuri[] = {
        {"empty table", {}, false, 2024, 1},
        {"57 in 2023 goes on into 2024", {{57, QDate(2023, 5, 1), "ABC"}}, false, 2024, 58},
        {"then 59", {{57, QDate(2023, 5, 1), "ABC"}, {58, QDate(2024, 1, 2), "ABC"}}, false, 2024, 59},
        {"yearly restart", {{57, QDate(2023, 5, 1), "ABC"}}, true, 2024, 1},
        {"series B used this year: ABC starts at 1",
         {{57, QDate(2023, 5, 1), "ABC"}, {3, QDate(2024, 1, 2), "B"}},
         false,
         2024,
         1},
        {"last use two years back", {{57, QDate(2022, 5, 1), "ABC"}}, false, 2024, 1},
        {"the largest number gives 1", {{2147483647, QDate(2024, 5, 1), "ABC"}}, false, 2024, 1},
    };
    // With the yearly restart off, a number carries over from the year before but not from further
    // back: 57 of 2023 gives 58 for 2024, while 57 of 2022 gives 1. A series other than the firm's
    // used in the asked year also makes ABC start at 1. 2147483647 is the largest 32-bit int, so
    // adding one to it would overflow, and 1 is expected instead.
    for (const Caz& c : cazuri) {
        // The cases share one database, so a receipt left by the case before would change the next
        // number.
        bd::executa("delete from chitante");
        ASSERT_TRUE(modGeneral::scrieSetare("ResetareNumerotare", c.resetare ? "True" : ""));
        for (const auto& [numar, data, serie] : c.existente) chitanta(numar, data, serie);
        // The number is asked for the year of the case and for the firm, whose own series decides
        // which receipts count.
        EXPECT_EQ(modChitante::getNumarChitantaUrmator(c.an, firma), c.asteptat) << c.nume;
    }
}

TEST_F(IncasariTest, CautariPeChitante) {
    // On an empty table the next id is 1 and the last id 0, so 0 here means that there is no
    // receipt yet.
    EXPECT_EQ(modChitante::getIdChitantaUrmatoare(), 1);
    EXPECT_EQ(modChitante::getIdUltimaChitanta(), 0);
    const int f = factura(1, 100);
    // "Not found" has two marks: -1 for a receipt's id, 0 for a count or an import id. A caller
    // that tests one kind with the other's mark would take a missing row for a real one.
    EXPECT_EQ(modChitante::getChitantaFactura(f).ID, -1);
    EXPECT_EQ(modChitante::getIdChitantaFactura(f), -1);
    EXPECT_EQ(modChitante::getNrChitanteFactura(f), 0);
    EXPECT_EQ(modChitante::getIdImport(f), 0);
    // An invoice that does not exist gives the same 0 as one without an import id.
    EXPECT_EQ(modChitante::getIdImport(987654), 0);
    // Two receipts share number 5 in the same year and differ in series, so the lookups below show
    // which of them take the series into account.
    const int c1 = chitanta(5, QDate(2024, 3, 1));
    const int c2 = chitanta(5, QDate(2024, 3, 2), "XC");
    bd::executa("insert into chitantefacturi(idfactura,idchitanta) values(?,?)", {f, c1});
    bd::executa("insert into chitantefacturi(idfactura,idchitanta) values(?,?)", {f, c2});
    EXPECT_EQ(modChitante::getNrChitanteFactura(f), 2);
    const modChitante::DateChitanta d = modChitante::getChitantaFactura(f);
    // With two receipts linked to the invoice, the first one is returned, c1 and not c2.
    EXPECT_EQ(d.ID, c1);
    EXPECT_EQ(d.nr, 5);
    EXPECT_EQ(d.data, QDate(2024, 3, 1));
    // This lookup takes no series. Number 5 exists in two series in 2024, and the one found is c1;
    // the year must match too, so 2023 gives -1.
    EXPECT_EQ(modChitante::getIdChitanta(5, firma, 2024), c1);
    EXPECT_EQ(modChitante::getIdChitanta(5, firma, 2023), -1);
    EXPECT_TRUE(modChitante::existaChitanta("XC", 5, firma, 2024));
    EXPECT_FALSE(modChitante::existaChitanta("XC", 5, firma, 2025));
    EXPECT_EQ(modChitante::getIdUltimaChitanta(), c2);
}

// A series typed longer than the column (20) finds nothing in the receipts' and the invoices' filters, and a
// receipt number's check finds no receipt: never the engine's refusal.
TEST_F(IncasariTest, SerieMaiLungaDecatColoanaNuGasesteNimic) {
    // One invoice and one receipt exist, so an empty list below comes from the filter and not from
    // empty tables.
    factura(1, 100);
    chitanta(5, QDate(2024, 3, 1));
    // 21 characters is one over the column's 20. The second text is far over it and made of a
    // letter outside ASCII, which takes two bytes in UTF-8, so its 600 characters are 1200 bytes.
    for (const QString& serie : {QString(21, QLatin1Char('X')), QString(600, QChar(0x0103))}) {
        SCOPED_TRACE(serie.size());
        modChitante::FiltruChitante c;
        c.idFurnizor = firma;
        c.serie = serie;
        c.doar100 = false;
        EXPECT_TRUE(modChitante::listaChitante(c).isEmpty());
        modGenerareChitanta::FiltruFacturi f;
        f.idFurnizor = firma;
        f.serie = serie;
        EXPECT_TRUE(modGenerareChitanta::incarcaFacturi(f).isEmpty());
        EXPECT_FALSE(modChitante::existaChitanta(serie, 5, firma, 2024));
    }
    // An empty result alone could hide an error box, so the test also asks that no message was
    // shown.
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

// ---- Receipt from invoices ----

class GenerareChitanta : public IncasariTest {
protected:
    // Loads the firm's invoices with the filter's other fields left at their defaults.
    QList<RandFactura> lista() {
        modGenerareChitanta::FiltruFacturi f;
        f.idFurnizor = firma;
        return modGenerareChitanta::incarcaFacturi(f);
    }
    // Loads the list again at each call, so the row shows what remains to collect at that moment.
    // A row kept in a request is a snapshot and does not follow later changes in the database.
    RandFactura rand(int id) {
        for (const RandFactura& r : lista())
            if (r.id == id) return r;
        // A fatal assertion cannot be used in a function that returns a value, so the failure is
        // recorded and an empty row goes back to the caller.
        ADD_FAILURE() << "invoice not listed";
        return {};
    }
    // Builds a request dated 5 March 2024. With several invoices the tests pass 0 as the amount
    // and each invoice is collected with what remains of it; with a single invoice 0 is refused,
    // so the amount must be given.
    modGenerareChitanta::Cerere cerere(const QList<int>& iduri, double suma, int numar = 1) {
        modGenerareChitanta::Cerere c;
        c.idFurnizor = firma;
        for (int id : iduri) c.selectate.append(rand(id));
        c.numar = numar;
        c.data = QDate(2024, 3, 5);
        c.suma = suma;
        return c;
    }
    static int numara(const char* sql, const QVariantList& v = {}) { return randuri::numara(sql, v); }
};

// Four receipts are registered in turn with the numbers 1 to 4, because a number already used in
// the series and year would be refused.
TEST_F(GenerareChitanta, OFacturaIntegralSiPartialTreiFacturi) {
    const int f = factura(5, 100);
    // Answers the confirmation that genereaza shows before it writes.
    raspunsuri->raspuns(mesaje::Yes);
    auto r = modGenerareChitanta::genereaza(cerere({f}, 100));
    // The checks below read the receipt by r.idChitanta, which means something only once the
    // receipt is registered, so a failure ends the test here.
    ASSERT_EQ(r.stare, modGenerareChitanta::Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(raspunsuri->ultimulText(), "Confirmati inregistrarea chitantei cu seria ABC nr 1 reprezentand:" + crlf +
                                             "contravaloarea facturii seria A nr 5 din 03/02/2024 ?");
    // The client's name and address are read from the receipt's own row, beside the text of what
    // was paid.
    bd::Interogare q("select * from chitante where id=?", {r.idChitanta});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("reprezentand"), "contravaloarea facturii seria A nr 5 din 03/02/2024");
    EXPECT_EQ(q.text("dela"), "Client Unu");
    EXPECT_EQ(q.text("adresa"), "Str. Lunga 1");
    EXPECT_EQ(q.text("serie"), "ABC");
    EXPECT_DOUBLE_EQ(q.numar("suma"), 100);
    // The receipt names its payment in idplata. The payment carries the receipt's number as text,
    // and platifacturi tells how much of the payment went to which invoice.
    const int plata = int(q.intreg("idplata"));
    EXPECT_EQ(numara("select count(*) from plati where id=? and numar='1' and suma=100 and document=1", {plata}), 1);
    EXPECT_EQ(numara("select count(*) from platifacturi where idplata=? and idfactura=? and suma=100", {plata, f}), 1);
    EXPECT_DOUBLE_EQ(incasat(f), 100);
    // A fully collected invoice is still listed with the default filter, with nothing left to
    // collect; otherwise rand would record a failure.
    EXPECT_DOUBLE_EQ(rand(f).rest, 0);

    // in part: 40 of 100
    const int g = factura(6, 100);
    raspunsuri->raspuns(mesaje::Yes);
    r = modGenerareChitanta::genereaza(cerere({g}, 40, 2));
    ASSERT_EQ(r.stare, modGenerareChitanta::Rezultat::Inregistrat);
    // 40 is less than the 100 of the invoice, so the text speaks of a partial collection.
    EXPECT_EQ(bd::scalar("select reprezentand from chitante where id=?", {r.idChitanta}).toString(),
              "incasare partiala pentru factura seria A nr 6 din 03/02/2024");
    EXPECT_DOUBLE_EQ(incasat(g), 40);
    raspunsuri->raspuns(mesaje::Yes);
    // A second receipt on the same invoice takes the remaining 60, and 40 + 60 closes the 100.
    ASSERT_EQ(modGenerareChitanta::genereaza(cerere({g}, 60, 3)).stare, modGenerareChitanta::Rezultat::Inregistrat);
    EXPECT_DOUBLE_EQ(incasat(g), 100);

    // three invoices of one client, each with what remains of it
    const int a = factura(7, 50), b = factura(8, 30, 10), c = factura(9, 20);
    raspunsuri->raspuns(mesaje::Yes);
    r = modGenerareChitanta::genereaza(cerere({a, b, c}, 0, 4));
    ASSERT_EQ(r.stare, modGenerareChitanta::Rezultat::Inregistrat);
    EXPECT_EQ(bd::scalar("select reprezentand from chitante where id=?", {r.idChitanta}).toString(),
              "contravaloarea facturilor seria A nr 7 din 03/02/2024, seria A nr 8 din 03/02/2024, seria A nr 9 din "
              "03/02/2024");
    // 50 + 20 + 20 = 90: the receipt takes what remains, not the totals, which add up to 100. The
    // payment and the sum of its shares must show the same 90.
    EXPECT_DOUBLE_EQ(bd::scalar("select suma from chitante where id=?", {r.idChitanta}).toDouble(), 90);
    const int p = bd::scalar("select idplata from chitante where id=?", {r.idChitanta}).toInt();
    EXPECT_DOUBLE_EQ(bd::scalar("select suma from plati where id=?", {p}).toDouble(), 90);
    EXPECT_DOUBLE_EQ(bd::scalar("select sum(suma) from platifacturi where idplata=?", {p}).toDouble(), 90);
    // One row links the receipt to each of its three invoices.
    EXPECT_EQ(numara("select count(*) from chitantefacturi where idchitanta=?", {r.idChitanta}), 3);
    EXPECT_DOUBLE_EQ(incasat(a), 50);
    // The 10 collected before plus the 20 of this receipt.
    EXPECT_DOUBLE_EQ(incasat(b), 30);
    EXPECT_DOUBLE_EQ(incasat(c), 20);
}

// A receipt holds as many invoices as the operator selects: their count has no bound of its own.
TEST_F(GenerareChitanta, ChitantaPentruDouaSuteUnuFacturi) {
    QList<int> iduri;
    // 201 invoices of 10 add up to 2010, which stays under the 5000 RON at which the cash question
    // appears.
    for (int i = 1; i <= 201; ++i) iduri << factura(i, 10);
    // The request starts with no invoice, since rand would load the whole list once for each of
    // the 201 ids; the rows are picked below from a single load.
    modGenerareChitanta::Cerere c = cerere({}, 0);
    modGenerareChitanta::FiltruFacturi filtru;
    filtru.idFurnizor = firma;
    // With this off the list must return all 201 invoices, which the size check after the loop
    // confirms.
    filtru.doar100 = false;
    for (const RandFactura& f : modGenerareChitanta::incarcaFacturi(filtru))
        if (iduri.contains(f.id)) c.selectate.append(f);
    ASSERT_EQ(c.selectate.size(), 201);
    raspunsuri->raspuns(mesaje::Yes);
    const auto r = modGenerareChitanta::genereaza(c);
    ASSERT_EQ(r.stare, modGenerareChitanta::Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
    ASSERT_EQ(raspunsuri->afisate.size(), 1) << "only the confirmation";
    // the confirmation names the first invoices, then the count and the sum: the box fits the screen
    const QString intrebare = raspunsuri->ultimulText();
    // Ten invoices are named and the other 201 - 10 = 191 are only counted.
    EXPECT_TRUE(intrebare.contains("seria A nr 10 din 03/02/2024 ... si inca 191 facturi")) << intrebare.toStdString();
    // The space after 11 ends the number, so the search is for invoice 11 itself and not for 110
    // or 111.
    EXPECT_FALSE(intrebare.contains("seria A nr 11 "));
    EXPECT_TRUE(intrebare.contains("Total: 2010.00 RON pentru 201 facturi")) << intrebare.toStdString();
    EXPECT_EQ(numara("select count(*) from chitantefacturi where idchitanta=?", {r.idChitanta}), 201);
    EXPECT_DOUBLE_EQ(bd::scalar("select suma from chitante where id=?", {r.idChitanta}).toDouble(), 2010);
    // Only the question is shortened: the text stored on the receipt names the first invoice and
    // the last one too.
    const QString text = bd::scalar("select reprezentand from chitante where id=?", {r.idChitanta}).toString();
    EXPECT_TRUE(text.contains("seria A nr 1 din 03/02/2024") && text.contains("seria A nr 201 din 03/02/2024"));
    EXPECT_DOUBLE_EQ(incasat(iduri.last()), 10);
}

// An invoice an older release stored with no currency is in the base currency: listed, filtered and paid so, its
// receipt and payment stored in it.
TEST_F(GenerareChitanta, FacturaFaraMonedaPrimesteChitantaInMonedaDeBaza) {
    // The test goes on only if RON has id 1, as the checks of the base currency take that for
    // granted.
    ASSERT_EQ(ron, 1);
    const int f = factura(5, 100);
    const int g = factura(6, 50);
    // Two invoices lose their currency: one is paid alone, the other together with an invoice that
    // has one.
    bd::executa("update facturi set idmoneda=null where id in (?,?)", {f, g});
    const RandFactura x = rand(f);
    EXPECT_EQ(x.idMoneda, ron);
    EXPECT_EQ(x.moneda, "RON");
    modGenerareChitanta::FiltruFacturi filtru;
    filtru.idFurnizor = firma;
    // The filter works by the currency's name, and both rows without a currency must match it.
    filtru.moneda = "RON";
    EXPECT_EQ(modGenerareChitanta::incarcaFacturi(filtru).size(), 2);
    // "Toate" stands first, then RON once: rows without a currency add no entry of their own.
    EXPECT_EQ(modGenerareChitanta::monezi(firma), QStringList({"Toate", "RON"}));

    raspunsuri->raspuns(mesaje::Yes);
    auto r = modGenerareChitanta::genereaza(cerere({f}, 100));
    ASSERT_EQ(r.stare, modGenerareChitanta::Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
    // One query checks both currencies, as the receipt and its payment each store their own
    // idmoneda.
    EXPECT_EQ(numara("select count(*) from chitante c join plati p on p.id=c.idplata where c.id=? and c.idmoneda=? "
                     "and p.idmoneda=?",
                     {r.idChitanta, ron, ron}),
              1);
    EXPECT_DOUBLE_EQ(incasat(f), 100);
    // with an invoice in RON: one currency, one receipt
    const int h = factura(7, 20);
    raspunsuri->raspuns(mesaje::Yes);
    // Invoice g has no currency and h has RON. Were the empty one taken as a currency of its own,
    // this request would be refused for mixed currencies.
    r = modGenerareChitanta::genereaza(cerere({g, h}, 0, 2));
    ASSERT_EQ(r.stare, modGenerareChitanta::Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(bd::scalar("select idmoneda from chitante where id=?", {r.idChitanta}).toInt(), ron);
}

TEST_F(GenerareChitanta, RefuzuriCuMesajeleLor) {
    const int f = factura(5, 100);
    // Its 100 is already collected in full, so nothing remains for a receipt.
    const int platita = factura(6, 100, 100);
    const int altClient = factura(7, 100, 0, client2);
    const int inEur = factura(8, 100, 0, 0, eur);
    const int nula = factura(9, 0);
    const QString seria = "Nu este definita seria pentru chitante!" + crlf +
                          "Adaugati o serie din meniul Furnizori -> Lista furnizori -> Modifica";
    // One refusal per case. faraSerie stands last with a default, so only the case about the
    // missing series has to set it.
    struct Caz {
        QList<int> iduri;
        double suma;
        int numar;
        QString mesaj;
        bool faraSerie = false;
    } cazuri[] = {
        {{f}, 10, 1, seria, true},
        {{}, 10, 1, "Trebuie sa selectati o factura pentru a genera chitanta"},
        {{f}, 10, 0, "Numarul chitantei este eronat. Verificati numarul introdus."},
        {{f}, 10, -3, "Numarul chitantei este eronat. Verificati numarul introdus."},
        {{f, altClient},
         0,
         1,
         "Nu puteti genera o chitanta pentru mai multe facturi spre clienti diferiti. Selectati facturi doar spre "
         "acelasi client."},
        {{nula}, 10, 1, "Nu se poate genera chitanta pentru facturi cu valoare negativa sau nula!"},
        {{platita}, 10, 1, "Factura cu seria A nr 6 din 03/02/2024 e achitata integral! Nu se poate genera chitanta! "},
        {{f, inEur}, 0, 1, "Facturile selectate sunt in monede diferite! Nu se poate alcatui o singura chitanta!"},
        {{f}, 0, 1, "Suma introdusa nu este corecta!"},
        {{f}, -5, 1, "Suma introdusa nu este corecta!"},
        {{f}, 100.01, 1, "Suma introdusa este mai mare decat valoarea de incasat!"},
    };
    // A case passes the checks that come before its own, so the message tells which check stopped
    // it. The last one is over by a single cent: 100.01 asked when 100 remains.
    for (const Caz& c : cazuri) {
        // The series is written again for each case, otherwise the blank one of the first case
        // would make the later ones fail for the same reason.
        bd::executa("update furnizori set seriechitante=? where id=?", {c.faraSerie ? "" : "ABC", firma});
        // Cleared so that the last text belongs to this case and not to the one before.
        raspunsuri->afisate.clear();
        const auto r = modGenerareChitanta::genereaza(cerere(c.iduri, c.suma, c.numar));
        EXPECT_EQ(r.stare, modGenerareChitanta::Rezultat::Refuzat) << c.mesaj.toStdString();
        EXPECT_EQ(raspunsuri->ultimulText(), c.mesaj);
    }
    // Checked once after the loop, so a row written by any of the refused cases would show.
    EXPECT_EQ(numara("select count(*) from chitante"), 0);
    EXPECT_EQ(numara("select count(*) from plati"), 0);
    EXPECT_DOUBLE_EQ(incasat(f), 0);
}

TEST_F(GenerareChitanta, NumarFolositSiIntrebareaDeNumerar) {
    const int f = factura(5, 9000);
    // Takes number 1 of 2024, the number the request below asks for.
    chitanta(1, QDate(2024, 1, 20));
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    auto r = modGenerareChitanta::genereaza(cerere({f}, 100, 1));
    EXPECT_EQ(r.stare, modGenerareChitanta::Rezultat::Refuzat);
    EXPECT_EQ(raspunsuri->ultimulText(), "Exista chitanta cu seria ABC numarul 1 inregistrata in data 20/01/2024" +
                                             crlf + "Verificati numarul chitantei");
    // The refusal also proposes the next free number, 1 + 1 = 2.
    EXPECT_EQ(r.numarPropus, 2);
    // another year's 1 is free
    auto c = cerere({f}, 100, 1);
    // A number has to be unique within its series and year, so 1 can be used again in 2025.
    c.data = QDate(2025, 1, 3);
    raspunsuri->raspuns(mesaje::Yes);
    ASSERT_EQ(modGenerareChitanta::genereaza(c).stare, modGenerareChitanta::Rezultat::Inregistrat);

    // the cash limit is judged once, on the receipt's amount in RON: 1000 EUR at 5 asks, No writes nothing
    const int e1 = factura(10, 600, 0, 0, eur), e2 = factura(11, 400, 0, 0, eur);
    raspunsuri->afisate.clear();
    raspunsuri->raspuns(mesaje::No);
    // An operator's No gives Renuntat, which is kept apart from Refuzat, the state of a request
    // that breaks a rule.
    EXPECT_EQ(modGenerareChitanta::genereaza(cerere({e1, e2}, 0, 7)).stare, modGenerareChitanta::Rezultat::Renuntat);
    // After the No, the confirmation is not shown any more.
    EXPECT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(raspunsuri->aAfisat("nu poate depasi 5000 RON"));
    EXPECT_DOUBLE_EQ(incasat(e1), 0);
    raspunsuri->afisate.clear();
    // Two answers are needed: one for the cash limit, one for the confirmation.
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    // Number 7 is still free, because the attempt answered with No stored nothing.
    r = modGenerareChitanta::genereaza(cerere({e1, e2}, 0, 7));
    ASSERT_EQ(r.stare, modGenerareChitanta::Rezultat::Inregistrat);
    EXPECT_EQ(bd::scalar("select idmoneda from chitante where id=?", {r.idChitanta}).toInt(), eur);
    EXPECT_EQ(
        bd::scalar("select p.idmoneda from plati p join chitante c on c.idplata=p.id where c.id=?", {r.idChitanta})
            .toInt(),
        eur);
    // 4999.99 RON asks nothing
    const int mic = factura(12, 4999.99);
    raspunsuri->afisate.clear();
    raspunsuri->raspuns(mesaje::Yes);
    EXPECT_EQ(modGenerareChitanta::genereaza(cerere({mic}, 4999.99, 8)).stare,
              modGenerareChitanta::Rezultat::Inregistrat);
    EXPECT_FALSE(raspunsuri->aAfisat("5000 RON"));
}

TEST_F(GenerareChitanta, FacturaIncasataDupaIncarcareaListeiNuEsteDepasita) {
    const int a = factura(5, 100), b = factura(6, 50);
    // Both requests are built before the update below, so their rows still say that 100 remains of
    // invoice a.
    auto c = cerere({a, b}, 0);
    auto una = cerere({a}, 80);
    // another workstation collects 30 of the first after the list loaded
    bd::executa("update facturi set incasat=30 where id=?", {a});
    raspunsuri->raspuns(mesaje::Yes);
    auto r = modGenerareChitanta::genereaza(c);
    EXPECT_EQ(r.stare, modGenerareChitanta::Rezultat::Refuzat);
    // Tells the caller that its list no longer matches the database and has to be loaded again.
    EXPECT_TRUE(r.reincarcaLista);
    // What remains is read from the database when writing: 100 - 30 = 70, not the 100 in the
    // request.
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Factura cu seria A nr 5 din 03/02/2024 mai are de incasat doar 70.00! Nu se poate genera chitanta!");
    raspunsuri->raspuns(mesaje::Yes);
    // The single-invoice request asks for 80, which fitted the old 100 but not the 70 left.
    EXPECT_EQ(modGenerareChitanta::genereaza(una).stare, modGenerareChitanta::Rezultat::Refuzat);
    EXPECT_DOUBLE_EQ(incasat(a), 30);
    // Nothing was wrong with b, yet it gets nothing either: a receipt is written for all its
    // invoices or for none.
    EXPECT_DOUBLE_EQ(incasat(b), 0);
    EXPECT_EQ(numara("select count(*) from chitante"), 0);
    EXPECT_EQ(numara("select count(*) from plati"), 0);
    // deleted meanwhile
    bd::executa("delete from facturi where id=?", {b});
    auto d = cerere({a}, 10);
    d.selectate = {rand(a)};
    // The row of a is given the id of the deleted b. The message then names number 5, which shows
    // that its text comes from the row in the request, while the existence is checked by id.
    d.selectate.first().id = b;
    r = modGenerareChitanta::genereaza(d);
    EXPECT_EQ(raspunsuri->ultimulText(), "Factura cu seria A nr 5 din 03/02/2024 nu mai exista in baza de date");
    EXPECT_TRUE(r.reincarcaLista);
}

// ---- Deletion ----

class StergereChitanta : public GenerareChitanta {
protected:
    // Registers a receipt and returns its id. A single Yes is queued, for the confirmation, so the
    // amounts passed here must stay under the cash limit, which would ask a question of its own.
    int genereaza(const QList<int>& iduri, double suma, int numar, const QDate& data = QDate(2024, 3, 5)) {
        auto c = cerere(iduri, suma, numar);
        c.data = data;
        raspunsuri->raspuns(mesaje::Yes);
        const auto r = modGenerareChitanta::genereaza(c);
        EXPECT_EQ(r.stare, modGenerareChitanta::Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
        return r.idChitanta;
    }
    // Writes a payment without a receipt straight through scrieIncasare, so there is no question
    // to answer. Its document type 2 differs from the 1 that a receipt's payment has.
    int plataBanca(int idFactura, double suma, const QString& numar) {
        modInregistrare::Incasare i;
        i.idFurnizor = firma;
        i.data = QDate(2024, 3, 5);
        i.idMoneda = ron;
        i.suma = suma;
        i.alocari = {{idFactura, suma}};
        i.cuChitanta = false;
        i.document = 2;
        i.numarPlata = numar;
        return modInregistrare::scrieIncasare(i).idPlata;
    }
};

// Deleting a receipt must take back what its own payment gave and leave the other payments of the
// same invoices as they are.
TEST_F(StergereChitanta, DouaFacturiCuSiOPlataBancara) {
    const int a = factura(5, 100), b = factura(6, 50);
    plataBanca(a, 20, "OP 7");
    plataBanca(b, 10, "7");  // a bank payment numbered like the receipt
    // The receipt takes what the bank payments left: 100 - 20 = 80 and 50 - 10 = 40.
    const int c = genereaza({a, b}, 0, 7);
    EXPECT_DOUBLE_EQ(incasat(a), 100);
    EXPECT_DOUBLE_EQ(incasat(b), 50);
    modChitante::stergeChitanta(c);
    // 100 - 80 = 20 and 50 - 40 = 10. Had the payment been sought by number alone, the bank
    // payment "7" could have been taken for the receipt's.
    EXPECT_DOUBLE_EQ(incasat(a), 20) << "only what the receipt's own payment gave";
    EXPECT_DOUBLE_EQ(incasat(b), 10);
    EXPECT_EQ(numara("select count(*) from chitante"), 0);
    EXPECT_EQ(numara("select count(*) from chitantefacturi"), 0);
    EXPECT_EQ(numara("select count(*) from plati"), 2) << "the bank payments stay";
    EXPECT_EQ(numara("select count(*) from platifacturi"), 2);
}

TEST_F(StergereChitanta, AcelasiNumarInDouaSeriiSiOChitantaLibera) {
    const int a = factura(5, 100), b = factura(6, 100);
    const int c1 = genereaza({a}, 60, 5);
    // The request carries no series: it comes from the firm's row at the time of writing, so
    // changing it there puts the next receipt in XC.
    bd::executa("update furnizori set seriechitante='XC' where id=?", {firma});
    const int c2 = genereaza({b}, 70, 5);
    // a free receipt with the same number in the first series, another year's
    bd::executa("update furnizori set seriechitante='ABC' where id=?", {firma});
    // A free receipt belongs to no invoice and has no payment, so its deletion must not reach
    // those of the two receipts above.
    modEditareChitanta::Cerere l;
    l.idFurnizor = firma;
    l.numar = 5;
    // Number 5 of ABC is taken in 2024 by c1 and is free in 2025.
    l.data = QDate(2025, 3, 5);
    l.dela = "Ion";
    l.reprezentand = "avans";
    l.suma = 5;
    l.idClient = client;
    l.moneda = "RON";
    const auto rl = modEditareChitanta::inregistreaza(l);
    ASSERT_EQ(rl.stare, modEditareChitanta::Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();

    // Both payments stay, though they carry the same number 5 as the deleted receipt.
    modChitante::stergeChitanta(rl.idChitanta);
    EXPECT_DOUBLE_EQ(incasat(a), 60);
    EXPECT_DOUBLE_EQ(incasat(b), 70);
    EXPECT_EQ(numara("select count(*) from plati"), 2);
    modChitante::stergeChitanta(c2);
    EXPECT_DOUBLE_EQ(incasat(a), 60) << "the other series' receipt keeps its payment";
    EXPECT_DOUBLE_EQ(incasat(b), 0);
    EXPECT_EQ(numara("select count(*) from plati"), 1);
    EXPECT_EQ(numara("select count(*) from chitante where id=?", {c1}), 1);
}

TEST_F(StergereChitanta, ChitantaFaraIdPlataGasesteDoarPereche) {
    // receipts stored before they named their payment: found by firm, number, date and the invoices paid
    const int a = factura(5, 100), b = factura(6, 100);
    const int c1 = genereaza({a}, 60, 5);
    bd::executa("update furnizori set seriechitante='XC' where id=?", {firma});
    const int c2 = genereaza({b}, 70, 5);
    // Without idplata the two payments share firm, number 5 and date. Only the invoice they paid
    // tells them apart.
    bd::executa("update chitante set idplata=null");
    modChitante::stergeChitanta(c2);
    EXPECT_DOUBLE_EQ(incasat(a), 60);
    EXPECT_DOUBLE_EQ(incasat(b), 0);
    EXPECT_EQ(numara("select count(*) from plati p join platifacturi x on x.idplata=p.id where x.idfactura=?", {a}), 1);
    // a receipt whose payment is gone touches no incasat
    bd::executa("delete from platifacturi");
    bd::executa("delete from plati");
    modChitante::stergeChitanta(c1);
    // Invoice a keeps its 60: with no payment found there is nothing to subtract, even though the
    // receipt itself is deleted.
    EXPECT_DOUBLE_EQ(incasat(a), 60);
}

TEST_F(StergereChitanta, OEroareLaJumatateNuSchimbaNimic) {
    const int a = factura(5, 100);
    const int c = genereaza({a}, 100, 5);
    bd::executa("create exception ex_oprit 'oprit'");
    // The trigger makes the engine refuse the deletion of the receipt's row, so stergeChitanta
    // fails while its work is under way.
    bd::executa("create trigger tr_oprit for chitante before delete as begin exception ex_oprit; end");
    // The error must reach the caller, and what was changed before it must be rolled back, as the
    // unchanged amount and row counts below show.
    EXPECT_THROW(modChitante::stergeChitanta(c), std::exception);
    EXPECT_DOUBLE_EQ(incasat(a), 100);
    EXPECT_EQ(numara("select count(*) from plati"), 1);
    EXPECT_EQ(numara("select count(*) from platifacturi"), 1);
    EXPECT_EQ(numara("select count(*) from chitantefacturi"), 1);
    EXPECT_EQ(numara("select count(*) from chitante"), 1);
}

// ---- Free receipt ----

TEST_F(IncasariTest, ChitantaLiberaOrdineaVerificarilor) {
    chitanta(3, QDate(2024, 6, 1));
    // A request that passes the checks, and which the cases below break one at a time. Its amount
    // is negative on purpose: a free receipt may be below zero, and only 0 counts as not filled
    // in.
    modEditareChitanta::Cerere buna;
    buna.idFurnizor = firma;
    buna.numar = 4;
    buna.data = QDate(2024, 6, 2);
    buna.dela = "Client Unu";
    buna.adresa = "Str. Lunga 1";
    buna.reprezentand = "avans";
    buna.suma = -20;
    buna.idClient = client;
    buna.moneda = "RON";
    using Camp = modEditareChitanta::Rezultat::Camp;
    // strica spoils a copy of the good request, or the firm's row; camp is the field that the
    // refusal must point to.
    struct Caz {
        std::function<void(modEditareChitanta::Cerere&)> strica;
        QString mesaj;
        Camp camp;
    } cazuri[] = {
        {[&](auto&) { bd::executa("update furnizori set seriechitante='' where id=?", {firma}); },
         "Nu este definita seria pentru chitante!" + crlf +
             "Adaugati o serie din meniul Furnizori -> Lista furnizori -> Modifica",
         Camp::Niciunul},
        {[](auto& c) { c.numar = 0; }, "Numarul chitantei este eronat. Verificati numarul introdus.", Camp::Numar},
        {[](auto& c) { c.data.reset(); }, "Data invalida. Verificati ca data introdusa sa fie in formatul zz/ll/aaaa",
         Camp::Data},
        {[](auto& c) { c.numar = 3; },
         "Exista chitanta cu seria ABC numarul 3 inregistrata in data 01/06/2024" + crlf +
             "Verificati numarul chitantei",
         Camp::Numar},
        {[](auto& c) { c.dela = "  "; }, "Nu ati completat textele obligatorii", Camp::Client},
        {[](auto& c) { c.suma = 0; }, "Nu ati completat suma", Camp::Suma},
        {[](auto& c) { c.reprezentand = ""; }, "Nu ati completat textele obligatorii", Camp::Reprezentand},
        {[](auto& c) { c.idClient = -1; }, "Nu ati selectat un client", Camp::Client},
        {[](auto& c) { c.suma = 5000; },
         "Atentie! Conform legii incasarea in numerar nu poate depasi 5000 RON! Doriti sa continuati?", Camp::Suma},
        {[](auto& c) {
             // 1000 EUR comes to 5000 RON at the rate of 5, the same limit as in the case before.
             c.suma = 1000;
             c.moneda = "EUR";
         },
         "Atentie! Conform legii incasarea in numerar nu poate depasi 5000 RON! Doriti sa continuati?", Camp::Suma},
    };
    for (const Caz& k : cazuri) {
        modEditareChitanta::Cerere c = buna;
        // each case breaks one rule after the ones before it hold
        k.strica(c);
        raspunsuri->afisate.clear();
        const auto r = modEditareChitanta::inregistreaza(c);
        // The cases at the end stop at a question and not at a refusal, so the check asks only
        // that the receipt was not registered.
        EXPECT_NE(r.stare, modEditareChitanta::Rezultat::Inregistrat) << k.mesaj.toStdString();
        EXPECT_EQ(raspunsuri->ultimulText(), k.mesaj);
        EXPECT_EQ(r.camp, k.camp) << k.mesaj.toStdString();
        // Puts back the series that the first case blanks, so the later cases get past that check.
        bd::executa("update furnizori set seriechitante='ABC' where id=?", {firma});
    }
    // Only the receipt seeded at the start exists. The unbroken request below is then accepted,
    // which shows that the cases failed for what they changed.
    EXPECT_EQ(randuri::numara("select count(*) from chitante"), 1);
    const auto r = modEditareChitanta::inregistreaza(buna);
    ASSERT_EQ(r.stare, modEditareChitanta::Rezultat::Inregistrat);
    bd::Interogare q("select * from chitante where id=?", {r.idChitanta});
    ASSERT_TRUE(q.next());
    EXPECT_DOUBLE_EQ(q.numar("suma"), -20);
    // A free receipt collects nothing, so it names no payment and leaves plati and chitantefacturi
    // empty.
    EXPECT_TRUE(q.esteNull("idplata"));
    EXPECT_EQ(q.text("serie"), "ABC");
    EXPECT_EQ(randuri::numara("select count(*) from plati"), 0);
    EXPECT_EQ(randuri::numara("select count(*) from chitantefacturi"), 0);
}

// A free receipt whose series' numbering row another desk holds: cut at its bound, told in one warning box in the
// cut's own words, nothing in error.log, nothing stored.
TEST_F(IncasariTest, ChitantaLiberaPeNumerotareaTinutaSpuneTaietura) {
    const int vechi = bd::secundeAsteptareScriere;
    // Shortens the wait for a held row to two seconds. It is a global, so the guard below puts it
    // back even when an assertion leaves the test early.
    bd::secundeAsteptareScriere = 2;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    modEditareChitanta::Cerere c;
    c.idFurnizor = firma;
    c.numar = 4;
    c.data = QDate(2024, 6, 2);
    c.dela = "Client Unu";
    c.reprezentand = "avans";
    c.suma = 20;
    c.idClient = client;
    c.moneda = "RON";
    // The same request goes through while nobody holds the row, so the failure below comes from
    // the lock alone.
    ASSERT_EQ(modEditareChitanta::inregistreaza(c).stare, modEditareChitanta::Rezultat::Inregistrat);
    c.numar = 5;
    // Setting the column to its own value changes nothing, but the open transaction keeps the row
    // locked against other writers.
    RanduriTinute altaStatie("update numerotare set serie=serie where idfurnizor=?", {firma});
    ASSERT_TRUE(altaStatie.tine());
    // The log's size is taken before the blocked attempt; an equal size afterwards means that
    // nothing was written to it.
    const qint64 jurnal = QFileInfo(cale("error.log")).size();
    raspunsuri->afisate.clear();
    raspunsuri->asteptari.clear();
    EXPECT_NE(modEditareChitanta::inregistreaza(c).stare, modEditareChitanta::Rezultat::Inregistrat);
    EXPECT_FALSE(altaStatie.expirat());
    ASSERT_TRUE(taiereaSpusa(*raspunsuri, EroareDateOcupate().descriere, 1));
    EXPECT_EQ(raspunsuri->ultimulText(), EroareDateOcupate().descriere);
    EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Atentie);
    EXPECT_EQ(QFileInfo(cale("error.log")).size(), jurnal);
    EXPECT_EQ(randuri::numara("select count(*) from chitante"), 1);
}

// The simple form has no needless characters. A fraction starts with the point (".5", not "0.5")
// and has no closing zero ("12.5", not "12.50"); a plus sign, leading zeros, an exponent, a bare
// final point and an empty text are refused as well.
TEST(SumaInLitere, FormaSimplaAValorii) {
    struct {
        const char* text;
        bool simpla;
    } cazuri[] = {{"12.5", true},  {"12.50", false}, {"0.5", false}, {".5", true},  {"-.5", true},
                  {"-0.5", false}, {"12", true},     {"12.", false}, {"", false},   {"0", true},
                  {"1e3", false},  {"abc", false},   {"-20", true},  {"+3", false}, {"007", false}};
    for (const auto& c : cazuri) EXPECT_EQ(modEditareChitanta::esteFormaSimpla(c.text), c.simpla) << c.text;
}

/*
 * Checks how payments on invoices are validated, confirmed, written, listed, totalled, edited and
 * cancelled, against a real database. Most tests insert invoices, build a request with the class
 * helper, queue the answers to the questions the code will ask, and call the registration. They
 * then compare the returned state, the last message shown and the stored rows. Each invoice's
 * collected amount is the state that ties the steps together: a registration raises it by what was
 * allocated and a cancellation lowers it by the same amount. Two tests also write payments
 * directly through the lower layer, either from a second connection or to create many of them
 * without questions.
 */
#include <gtest/gtest.h>
#include <utility>
#include "core/eroare.h"
#include "doclist/tests/invarianti.h"
#include "documents/modInregistrare.h"
#include "payments/modChitante.h"
#include "payments/modPlati.h"
#include "payments/tests/fixtura_incasari.h"
#include "testsupport/statie.h"

using modPlati::Cerere;
using modPlati::RandAlocare;
using modPlati::Rezultat;

namespace {
// Messages are compared as whole strings, so the line breaks in the expected texts must match
// exactly, carriage return included.
const QString crlf = QStringLiteral("\r\n");
}

// Adds two helpers to the shared fixture: one finds a payment type by name, the other builds a
// request that a test then alters field by field.
class PlatiTest : public IncasariTest {
protected:
    // Matches the name exactly. A miss marks the test as failed but does not stop it, because
    // ADD_FAILURE does not return; the caller goes on with an empty type.
    modPlati::TipPlata tip(const QString& nume) {
        for (const auto& t : modPlati::tipuriPlata())
            if (t.denumire == nume) return t;
        ADD_FAILURE() << nume.toStdString();
        return {};
    }
    // Fills a request dated 5 March 2024, in RON, for the first client. Tests needing another
    // currency or client overwrite those fields afterwards. The rows keep the order of the
    // allocations given, which matters where the first allocation decides the client shown.
    Cerere cerere(const QString& tipPlata, const QString& numar, const QString& suma,
                  const QList<std::pair<int, QString>>& alocari) {
        Cerere c;
        c.idFurnizor = firma;
        c.tip = tip(tipPlata);
        c.numar = numar;
        c.data = QDate(2024, 3, 5);
        c.suma = suma;
        c.idMoneda = ron;
        c.idClient = client;
        c.numeClient = "Client Unu";
        for (const auto& [id, alocare] : alocari) {
            // Series, number and client are read back from the stored invoice, so the invoices
            // must be inserted before the request is built. Later changes to the invoice do not
            // reach the request, which is how the tests imitate a grid that was loaded earlier.
            bd::Interogare q("select serie,numar,idclient from facturi where id=?", {id});
            EXPECT_TRUE(q.next());
            c.randuri.append({id, q.text("serie"), int(q.intreg("numar")), int(q.intreg("idclient")), alocare});
        }
        return c;
    }
};

TEST_F(PlatiTest, VerificarileInOrdineCuMesajeleSiTitlurile) {
    const int a = factura(12, 100), b = factura(15, 50);
    // Takes receipt number 7 in 2024, so that the case below which asks for number 7 in the same
    // year meets a duplicate.
    chitanta(7, QDate(2024, 1, 9));
    using Camp = Rezultat::Camp;
    // Each case damages a valid request and names the message, title and field expected back. The
    // valid request allocates 100 + 50 = 150, so a sum of 120 is below the allocations and 300 is
    // above them, and each direction has its own text.
    struct Caz {
        std::function<void(Cerere&)> strica;
        QString mesaj, titlu;
        Camp camp;
    } cazuri[] = {
        {[](Cerere& c) { c.tip.reset(); },
         "Tipul documentului este vid!" + crlf + "Pentru a putea inregistra plata introduceti tipul documentului!",
         "Atentie!", Camp::Tip},
        {[](Cerere& c) { c.numar = ""; },
         "Numarul documentului este vid!" + crlf + "Pentru a putea inregistra plata introduceti un numar la document!",
         "Atentie!", Camp::Numar},
        {[&](Cerere& c) {
             c.tip = tip("Chitanta");
             // Leading zeros are refused even though the digits would read as 7; the expected text
             // is the one for a bad number, not the one for a duplicate.
             c.numar = "007";
         },
         "Verificati numarul chitantei introdus!", "", Camp::Numar},
        {[&](Cerere& c) {
             c.tip = tip("Chitanta");
             c.numar = "0";
         },
         "Verificati numarul chitantei introdus!", "", Camp::Numar},
        {[&](Cerere& c) {
             c.tip = tip("Chitanta");
             // One more than 2147483647, the largest 32-bit signed integer, so it gets its own
             // message instead of wrapping round.
             c.numar = "2147483648";
         },
         "Numarul chitantei este prea mare!", "", Camp::Numar},
        {[&](Cerere& c) {
             c.tip = tip("Chitanta");
             c.numar = "7";
         },
         "Chitanta cu seria ABC nr. 7 exista deja !", "", Camp::Numar},
        // no currency chosen: refused before the cash question and the number's check, for a receipt too
        {[](Cerere& c) { c.idMoneda = 0; },
         "Moneda este vida!" + crlf + "Pentru a putea inregistra plata alegeti moneda!", "Atentie!", Camp::Moneda},
        {[&](Cerere& c) {
             c.tip = tip("Chitanta");
             c.numar = "8";
             // This sum is also above the 150 allocated, so more than one check could refuse the
             // request; the expected message fixes that the currency comes first.
             c.suma = "6000";
             c.idMoneda = 0;
         },
         "Moneda este vida!" + crlf + "Pentru a putea inregistra plata alegeti moneda!", "Atentie!", Camp::Moneda},
        {[](Cerere& c) { c.data.reset(); }, "Data introdusa nu este valida. Verficati data!", "Atentie!", Camp::Data},
        {[](Cerere& c) { c.suma = "0"; }, "Suma introdusa nu este corecta!", "", Camp::Suma},
        {[](Cerere& c) { c.suma = "120"; },
         "Valoarea incasata: 150.00 nu poate fi mai mare decat suma incasata prin document: 120. Verificati datele "
         "introduse!",
         "Incasari mai mari decat suma", Camp::Suma},
        {[](Cerere& c) { c.suma = "300"; },
         "Valoarea documentului: 300 nu poate fi mai mare decat suma alocata facturilor: 150.00. Verificati datele "
         "introduse!",
         "Inregistrare imposibil de operat!", Camp::Suma},
    };
    for (const Caz& k : cazuri) {
        // Built anew for each case, so that one case's damage does not carry over into the next.
        Cerere c = cerere("Ordin de plata", "OP 1", "150", {{a, "100"}, {b, "50"}});
        k.strica(c);
        // Emptied so that the last text and title read below belong to this case and not to an
        // earlier one.
        raspunsuri->afisate.clear();
        const Rezultat r = modPlati::inregistreaza(c);
        EXPECT_NE(r.stare, Rezultat::Inregistrat) << k.mesaj.toStdString();
        EXPECT_EQ(raspunsuri->ultimulText(), k.mesaj);
        // An empty title in the table means the title is not compared, not that it has to be
        // empty.
        if (!k.titlu.isEmpty()) {
            EXPECT_EQ(raspunsuri->afisate.last().titlu, k.titlu) << k.mesaj.toStdString();
        }
        EXPECT_EQ(r.camp, k.camp) << k.mesaj.toStdString();
    }
    // Counted once after the loop: a row left by any of the refused cases would show here.
    EXPECT_EQ(randuri::numara("select count(*) from plati"), 0);
}

TEST_F(PlatiTest, InregistrareaScrieRanduleSiRidicaIncasatRelativ) {
    const int a = factura(12, 100), b = factura(15, 50), c3 = factura(16, 80);
    // The apostrophe in the number must come back unchanged from the database, and the third
    // invoice is listed with nothing allocated to it.
    Cerere c = cerere("Ordin de plata", "OP'1", "120", {{a, "100"}, {b, "20"}, {c3, "0"}});
    // another workstation collects 10 of the second after the grid loaded: both collections stay
    bd::executa("update facturi set incasat=10 where id=?", {b});
    raspunsuri->raspuns(mesaje::Yes);
    const Rezultat r = modPlati::inregistreaza(c);
    // Stops the test on failure, since the checks that follow look up rows by the returned payment
    // id.
    ASSERT_EQ(r.stare, Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
    // The invoice with a zero allocation is left out of the question, and the total is 100 + 20 =
    // 120.
    EXPECT_EQ(raspunsuri->ultimulText(), "Ati operat urmatoarea incasare:" + crlf + "Factura: A12 , Suma: 100.00" +
                                             crlf + "Factura: A15 , Suma: 20.00" + crlf + "Total: 120.00" + crlf +
                                             "Confirmati corectitudinea datelor ?");
    EXPECT_EQ(raspunsuri->afisate.last().titlu, "Confirmare inregistrare incasare?");
    bd::Interogare p("select * from plati where id=?", {r.idPlata});
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.text("numar"), "OP'1");
    EXPECT_DOUBLE_EQ(p.numar("suma"), 120);
    EXPECT_EQ(p.intreg("document"), 2);
    // Two links for three rows in the request: the zero allocation is not stored.
    EXPECT_EQ(randuri::numara("select count(*) from platifacturi where idplata=?", {r.idPlata}), 2);
    EXPECT_DOUBLE_EQ(incasat(a), 100);
    // 10 collected elsewhere plus 20 from this payment. Writing a value worked out from the loaded
    // grid would leave 20 and lose the other collection.
    EXPECT_DOUBLE_EQ(incasat(b), 30);
    EXPECT_DOUBLE_EQ(incasat(c3), 0);
    // A payment order leaves no receipt behind, unlike the receipt type in the next test.
    EXPECT_EQ(randuri::numara("select count(*) from chitante"), 0);
}

TEST_F(PlatiTest, ChitantaInEuroFormeazaPerecheCuPlata) {
    // Both invoices are in euro. The request totals 1100, and the 5500 RON it is valued at, 5 lei
    // to the euro, is what passes the 5000 limit.
    const int a = factura(12, 600, 0, 0, eur), b = factura(15, 500, 0, 0, eur);
    Cerere c = cerere("Chitanta", "9", "1100", {{a, "600"}, {b, "500"}});
    c.idMoneda = eur;
    c.idClient = -1;                                        // no client chosen: the one client of the invoices
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);  // 5500 RON asks, then the confirmation
    const Rezultat r = modPlati::inregistreaza(c);
    ASSERT_EQ(r.stare, Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
    EXPECT_TRUE(raspunsuri->aAfisat("nu poate depasi 5000 RON"));
    bd::Interogare q("select * from chitante where id=?", {r.idChitanta});
    ASSERT_TRUE(q.next());
    // The receipt points to its payment by id; this link is what makes them a pair.
    EXPECT_EQ(q.intreg("idplata"), r.idPlata);
    EXPECT_EQ(q.intreg("numar"), 9);
    EXPECT_EQ(q.intreg("idmoneda"), eur);
    EXPECT_EQ(q.intreg("idclient"), client);
    EXPECT_EQ(q.text("dela"), "Client Unu");
    EXPECT_EQ(q.text("reprezentand"), "contravaloarea fact. seria A nr. 12,seria A nr. 15");
    EXPECT_DOUBLE_EQ(q.numar("suma"), 1100);
    // The payment keeps the receipt's number as text, while the receipt row holds it as an
    // integer.
    EXPECT_EQ(bd::scalar("select numar from plati where id=?", {r.idPlata}).toString(), "9");
    EXPECT_EQ(bd::scalar("select idmoneda from plati where id=?", {r.idPlata}).toInt(), eur);
    // The allocations are stored for the receipt as well, one row for each invoice.
    EXPECT_EQ(randuri::numara("select count(*) from chitantefacturi where idchitanta=?", {r.idChitanta}), 2);

    // invoices of two clients and no client chosen
    const int x = factura(20, 10), y = factura(21, 10, 0, client2);
    Cerere d = cerere("Chitanta", "10", "20", {{x, "10"}, {y, "10"}});
    // With invoices of two clients there is no single client to fall back on, so the same value
    // that worked above is now refused.
    d.idClient = -1;
    raspunsuri->afisate.clear();
    EXPECT_EQ(modPlati::inregistreaza(d).stare, Rezultat::Refuzat);
    EXPECT_EQ(raspunsuri->ultimulText(), "Selectati un client!");
}

TEST_F(PlatiTest, BlocareaPierdutaRefuzaFaraSaScrie) {
    const int a = factura(12, 100);
    Cerere c = cerere("Chitanta", "3", "100", {{a, "100"}});
    // The check is called during the registration and signals a lost lock by throwing. The
    // exception passes through to the caller, and nothing written before it may remain.
    c.verificaBlocare = [](QSqlDatabase) { throw Eroare(0, "Blocarea a expirat"); };
    // The confirmation is answered with yes, so the missing rows cannot be explained by the user
    // declining.
    raspunsuri->raspuns(mesaje::Yes);
    EXPECT_THROW(modPlati::inregistreaza(c), Eroare);
    EXPECT_EQ(randuri::numara("select count(*) from plati"), 0);
    EXPECT_EQ(randuri::numara("select count(*) from chitante"), 0);
    EXPECT_DOUBLE_EQ(incasat(a), 0);
}

// Another workstation changes the invoice after this payment's transaction began and before its locked read:
// the payment reads what that change left and is judged on it.
TEST_F(PlatiTest, SchimbareaAlteiStatiiInTimpulScrieriiEsteCititaNuLuataDreptLipsa) {
    // A second connection to the same database, so its changes are committed apart from the
    // payment under test.
    StatieSecundara statie;
    ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
    const int op = tip("Ordin de plata").id;
    // Builds an action that records a payment from the second connection, going straight to the
    // writing layer so that no question is asked there.
    const auto plata = [&](int idFactura, double suma) {
        // The two parameters are captured by value because they are gone once the outer lambda
        // returns; the rest is captured by reference and outlives the calls.
        return [&, idFactura, suma] {
            modInregistrare::Incasare i;
            i.idFurnizor = firma;
            i.data = QDate(2024, 3, 4);
            i.idMoneda = ron;
            i.suma = suma;
            i.alocari = {{idFactura, suma}};
            i.cuChitanta = false;
            i.document = op;
            i.numarPlata = "OP 9";
            i.faraDepasireRest = true;
            // ASSERT_EQ returns from the enclosing function without a value, so this lambda has to
            // return void.
            ASSERT_EQ(modInregistrare::scrieIncasare(i, statie.db()).stare, modInregistrare::ScriereIncasare::Scris);
        };
    };
    const QString nuInregistrata =
        crlf + "Incasarea nu a fost inregistrata. Verificati alocarile si incercati din nou.";
    // Each invoice is worth 100 and this payment takes 30. If the other side collected 30 first,
    // 70 remain and the total becomes 60. If it collected 80, only 20 remain, so the payment is
    // refused and 80 stays. A cancelled or deleted invoice is refused with its own text.
    struct Caz {
        int numar;
        std::function<void(int)> alta;
        bool trece;
        QString mesaj;
        double incasatDupa;
    } cazuri[] = {
        {12, [&](int id) { plata(id, 30)(); }, true, "", 60},
        {13, [&](int id) { plata(id, 80)(); }, false, "Factura A13 mai are de incasat doar 20.00!" + nuInregistrata,
         80},
        {14, [&](int id) { bd::executa(statie.db(), "update facturi set anulat=1 where id=?", {id}); }, false,
         "Factura A14 este anulata!" + nuInregistrata, 0},
        {15, [&](int id) { bd::executa(statie.db(), "delete from facturi where id=?", {id}); }, false,
         "Factura A15 nu mai exista in baza de date!" + nuInregistrata, 0},
    };
    for (const Caz& caz : cazuri) {
        SCOPED_TRACE(caz.numar);
        const int id = factura(caz.numar, 100);
        Cerere c = cerere("Ordin de plata", "OP 1", "30", {{id, "30"}});
        std::function<void()> pas = [&] { caz.alta(id); };
        c.verificaBlocare = [&](QSqlDatabase) {
            // The step is emptied before it runs, so the other workstation acts once even if the
            // check is called again in the same registration.
            if (pas) std::exchange(pas, {})();
        };
        raspunsuri->afisate.clear();
        raspunsuri->raspuns(mesaje::Yes);
        const Rezultat r = modPlati::inregistreaza(c);
        // An empty step proves that the check was called; otherwise the case would pass or fail
        // without any concurrent change having taken place.
        EXPECT_FALSE(pas) << "the other workstation acted inside this payment's transaction";
        if (caz.trece) {
            EXPECT_EQ(r.stare, Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
        } else {
            EXPECT_EQ(r.stare, Rezultat::Refuzat);
            EXPECT_EQ(raspunsuri->ultimulText(), caz.mesaj);
        }
        // Invoice 15 was deleted by the other side, so it has no collected amount left to read.
        if (caz.numar != 15) {
            EXPECT_DOUBLE_EQ(incasat(id), caz.incasatDupa);
        }
        EXPECT_TRUE(Invarianti().verifica());
    }
}

// ---- The collections list and cancellation ----

// Another workstation's change met by a cancel, delete or edit: the document list's text, with the action.
TEST_F(PlatiTest, ConflictulSpuneCaListaDocumentelorCeSaFaca) {
    raspunsuri->afisate.clear();
    // A conflict is turned into a message and a false result rather than an exception, so callers
    // must look at the result to know whether the operation took place.
    EXPECT_FALSE(modChitante::faraConflict(
        [] { throw EroareBd(-913, "deadlock update conflicts with concurrent update", "update facturi"); }));
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Documentul a fost modificat intre timp de pe alt calculator! Operatia nu a fost facuta. Lista va fi "
              "reincarcata: verificati documentul si incercati din nou.");
    // any other failure is not one
    EXPECT_THROW(modChitante::faraConflict([] { throw EroareBd(-803, "violation of PRIMARY or UNIQUE KEY", ""); }),
                 EroareBd);
}

TEST_F(PlatiTest, AnulareaScadeExactAlocarea) {
    // The invoice starts with 60 of its 100 already collected, so this payment of 40 settles it.
    const int a = factura(12, 100, 60);
    raspunsuri->raspuns(mesaje::Yes);
    const Rezultat r = modPlati::inregistreaza(cerere("Ordin de plata", "OP 2", "40", {{a, "40"}}));
    ASSERT_EQ(r.stare, Rezultat::Inregistrat);
    EXPECT_DOUBLE_EQ(incasat(a), 100);
    // Gives what this payment put on the invoice, 40, not the 100 collected in total.
    EXPECT_DOUBLE_EQ(modPlati::getSumaPlataFactura(r.idPlata, a), 40);
    modPlati::anuleazaPlata(r.idPlata);
    // 100 - 40 = 60: the cancellation takes off its own allocation and leaves the earlier
    // collection alone.
    EXPECT_DOUBLE_EQ(incasat(a), 60);
    EXPECT_EQ(randuri::numara("select count(*) from plati"), 0);
    EXPECT_EQ(randuri::numara("select count(*) from platifacturi"), 0);
}

// A payment split over two clients' invoices is one row, counted once, under the client of its first
// allocation (the filtered client's own name when the list is filtered); its cancellation reverses both.
TEST_F(PlatiTest, PlataPeDoiClientiApareOdataSiSeAnuleazaIntreaga) {
    const int a = factura(12, 100), b = factura(13, 100, 0, client2);
    // The second client's invoice is deliberately put first, so the unfiltered list must show that
    // client although the other invoice was inserted earlier and carries the larger amount.
    Cerere c = cerere("Ordin de plata", "OP 3", "150", {{b, "50"}, {a, "100"}});
    raspunsuri->raspuns(mesaje::Yes);
    const Rezultat r = modPlati::inregistreaza(c);
    ASSERT_EQ(r.stare, Rezultat::Inregistrat);
    const auto lista = modPlati::listaPlati(firma);
    ASSERT_EQ(lista.size(), 1);
    EXPECT_EQ(lista[0].id, r.idPlata);
    EXPECT_EQ(lista[0].client, "Client Doi");
    EXPECT_DOUBLE_EQ(lista[0].suma, 150);
    EXPECT_DOUBLE_EQ(modPlati::totalInLei({r.idPlata}), 150);
    // Filtering by either client finds the same payment, shown under the name of the client asked
    // for.
    for (const auto& [idClient, nume] : {std::pair{client, "Client Unu"}, {client2, "Client Doi"}}) {
        const auto filtrata = modPlati::listaPlati(firma, idClient);
        ASSERT_EQ(filtrata.size(), 1) << nume;
        EXPECT_EQ(filtrata[0].client, nume);
    }
    EXPECT_EQ(modPlati::facturiPlata(r.idPlata).size(), 2);
    // One cancellation by the id from the list must bring both invoices back to zero, whichever
    // client they belong to.
    modPlati::anuleazaPlata(lista[0].id);
    EXPECT_DOUBLE_EQ(incasat(a), 0);
    EXPECT_DOUBLE_EQ(incasat(b), 0);
    EXPECT_TRUE(modPlati::listaPlati(firma).isEmpty());
}

TEST_F(PlatiTest, AnulareaUneiChitanteStergeDoarPerecheaEi) {
    const int a = factura(12, 100), b = factura(13, 100);
    raspunsuri->raspuns(mesaje::Yes);
    const Rezultat r1 = modPlati::inregistreaza(cerere("Chitanta", "5", "100", {{a, "100"}}));
    ASSERT_EQ(r1.stare, Rezultat::Inregistrat);
    // a receipt of another series with the same number and year
    bd::executa("update furnizori set seriechitante='XC' where id=?", {firma});
    // the same sum from the same client the same day: asked about, and stored as another one
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    // Same number, sum, client and date as the first receipt; only the series and the invoice
    // differ.
    const Rezultat r2 = modPlati::inregistreaza(cerere("Chitanta", "5", "100", {{b, "100"}}));
    ASSERT_EQ(r2.stare, Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
    // Finding the receipt by number and year would match both of them, so the cancellation has to
    // follow the link to its own pair.
    modPlati::anuleazaPlata(r2.idPlata);
    EXPECT_EQ(randuri::numara("select count(*) from chitante where id=?", {r1.idChitanta}), 1);
    EXPECT_EQ(randuri::numara("select count(*) from chitante where id=?", {r2.idChitanta}), 0);
    EXPECT_DOUBLE_EQ(incasat(a), 100);
    EXPECT_DOUBLE_EQ(incasat(b), 0);
    // a payment whose receipt is gone still cancels
    bd::executa("delete from chitantefacturi where idchitanta=?", {r1.idChitanta});
    bd::executa("delete from chitante where id=?", {r1.idChitanta});
    // The payment and its allocations are still stored, and they are enough to lower the collected
    // amount without a receipt.
    modPlati::anuleazaPlata(r1.idPlata);
    EXPECT_DOUBLE_EQ(incasat(a), 0);
    EXPECT_EQ(randuri::numara("select count(*) from plati"), 0);
}

TEST_F(PlatiTest, ModificareaUneiPlati) {
    const int a = factura(12, 100);
    raspunsuri->raspuns(mesaje::Yes);
    const Rezultat r = modPlati::inregistreaza(cerere("Ordin de plata", "OP 4", "100", {{a, "100"}}));
    ASSERT_EQ(r.stare, Rezultat::Inregistrat);
    // Changes the type, number and date together. An empty number is accepted here, although a new
    // payment order with an empty number is refused.
    EXPECT_EQ(modPlati::modificaPlata(r.idPlata, tip("CEC").id, "", QDate(2024, 4, 1)), std::optional<bool>(true));
    bd::Interogare q("select * from plati where id=?", {r.idPlata});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("numar"), "");
    EXPECT_EQ(q.valoare("data").toDate(), QDate(2024, 4, 1));
    EXPECT_EQ(q.intreg("document"), 3);
    modPlati::anuleazaPlata(r.idPlata);
    // The payment no longer exists, so the result holds false; it is not an empty optional, and
    // nothing is thrown.
    EXPECT_EQ(modPlati::modificaPlata(r.idPlata, 3, "x", QDate(2024, 4, 1)), std::optional<bool>(false));
}

// A payment of an invoice an older release stored past the registration's lei (a euro rate typed without its point)
// is listed with its lei whole, as the statements carry them, not stopped by the engine's product.
TEST_F(PlatiTest, PlataUneiFacturiPesteLimitaLeilorSeListeaza) {
    // Stored directly with its own rate, since the case depends on a rate far too large: 20000 x
    // 4977123 = 99542460000 lei.
    const int a = documenttest::Document{.idFurnizor = firma,
                                         .idClient = client,
                                         .serie = "A",
                                         .numar = 40,
                                         .data = QDate(2024, 2, 3),
                                         .platitor = false,
                                         .idMoneda = eur,
                                         .curs = 4977123,
                                         .linii = {},
                                         .totaluri = documenttest::Document::total(20000)}
                      .scrie();
    Cerere c = cerere("Ordin de plata", "OP 40", "20000", {{a, "20000"}});
    // The helper sets RON, so the currency is changed to that of the invoice.
    c.idMoneda = eur;
    raspunsuri->raspuns(mesaje::Yes);
    ASSERT_EQ(modPlati::inregistreaza(c).stare, Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
    const auto lista = modPlati::listaPlati(firma);
    ASSERT_EQ(lista.size(), 1);
    EXPECT_DOUBLE_EQ(modPlati::totalInLei({lista[0].id}), 99542460000);
}

// The list's total over a selection longer than one statement takes: an invoice's payments are added whole before
// its rate converts them (501 payments of 1.00 EUR at 4.97715 are 2,493.55 lei, not 2,488.58 and 4.98), and each of
// 120 invoices of 1.00 EUR in lei on its own (4.98 each), as the statements convert what each collected.
TEST_F(PlatiTest, TotalulInLeiPesteMultePlatiSiFacturi) {
    // Hides the fixture's helper of the same name, so that these invoices carry a rate with five
    // decimals and rounding shows.
    const auto factura = [&](int numar, double total) {
        return documenttest::Document{.idFurnizor = firma,
                                      .idClient = client,
                                      .serie = "A",
                                      .numar = numar,
                                      .platitor = false,
                                      .idMoneda = eur,
                                      .curs = 4.97715,
                                      .linii = {},
                                      .totaluri = documenttest::Document::total(total)}
            .scrie();
    };
    // Records a payment of 1 EUR straight through the writing layer, without the confirmation, and
    // returns its id for the totals below.
    const auto plateste = [&](int idFactura) {
        modInregistrare::Incasare i;
        i.idFurnizor = firma;
        i.data = QDate(2024, 3, 1);
        i.idMoneda = eur;
        i.suma = 1;
        i.alocari = {{idFactura, 1}};
        i.cuChitanta = false;
        i.document = tip("Ordin de plata").id;
        i.numarPlata = "OP";
        const auto s = modInregistrare::scrieIncasare(i);
        // Not an ASSERT, because this lambda returns a value and a bare return would not compile.
        EXPECT_EQ(s.stare, modInregistrare::ScriereIncasare::Scris);
        return s.idPlata;
    };
    // A total of 1000 leaves room for all 501 payments of 1 EUR on the same invoice.
    const int mare = factura(1, 1000);
    QList<int> plati;
    for (int i = 0; i < 501; ++i) plati << plateste(mare);
    // Converting 500 payments and then the last one would give 2488.58 + 4.98 = 2493.56, a
    // hundredth too much. The payments of one invoice must therefore be added up across statements
    // before rounding.
    EXPECT_DOUBLE_EQ(modPlati::totalInLei(plati), 2493.55);
    QList<int> altele;
    // Numbers 2 to 121 give 120 invoices; number 1 is already taken by the large one.
    for (int n = 2; n < 122; ++n) altele << plateste(factura(n, 1));
    // 120 x 4.98 = 597.60. Converting the 120 EUR in one go would give 597.26, so rounding has to
    // happen for each invoice.
    EXPECT_DOUBLE_EQ(modPlati::totalInLei(altele), 597.60);
    // 2493.55 + 597.60: mixing both kinds of selection must not change either part.
    EXPECT_DOUBLE_EQ(modPlati::totalInLei(plati + altele), 3091.15);
    // An empty selection gives zero.
    EXPECT_DOUBLE_EQ(modPlati::totalInLei({}), 0);
}

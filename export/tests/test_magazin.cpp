/*
 * Checks how shop customers are tied to the clients of a company. An import carries a customer
 * number, a firm and a tax code or phone; it must either link an existing client of that firm,
 * matched on the normalized key, or insert a new one. The tests import rows and then look the
 * customer up by number and firm, counting clients to tell a link from an insert. All of them
 * start from the same six seeded clients, and rows imported within a test stay in the table for
 * its later steps.
 */
#include "core/bazadate.h"
#include "export/modMagazin.h"
#include "testsupport/mediutest.h"

namespace {

// The seeded clients mix stored forms on purpose of matching: codes with and without RO or a
// blank, a phone with separators, and empty keys. Clients 2 and 6 belong to firm 2, so their keys
// must not match for firm 1.
class Magazin : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        for (int firma : {1, 2})
            bd::executa("insert into furnizori (id, denumire) values (?, ?)",
                        {firma, QStringLiteral("Firma %1").arg(firma)});
        client(1, 1, "RO 123", "", 0);
        client(2, 2, "555", "", 0);
        client(3, 1, "", "0722 111-222", 1);
        client(4, 1, "", "", 1);  // keys empty: never a match
        client(5, 1, "ro777", "", 0);
        client(6, 2, "", "0733000000", 1);
        // The seed rows carry explicit ids, so the sequence is moved to 100 to keep generated ids
        // clear of 1 to 6.
        bd::executa("alter sequence seq_clienti_id restart with 100");
    }
    static void client(int id, int firma, const char* cif, const char* tel, int pf) {
        bd::executa("insert into clienti (id, denumire, cif, telefon, pf, idfurnizor) values (?, ?, ?, ?, ?, ?)",
                    {id, QStringLiteral("Client %1").arg(id), cif, tel, pf, firma});
    }
    static int numar() { return bd::scalar("select count(*) from clienti").toInt(); }
    // Builds an import row for firm 1; a test that needs another firm changes idFurnizor
    // afterwards. The number also goes into the name, which is how the expected message can quote
    // CUMPARATOR 112.
    static modMagazin::ClientMagazin rand(int idCustomer, bool pf, const char* cif, const char* tel) {
        modMagazin::ClientMagazin c;
        c.denumire = QStringLiteral("CUMPARATOR %1").arg(idCustomer);
        c.cif = cif;
        c.telefon = tel;
        c.pf = pf;
        c.idimport = idCustomer;
        c.idFurnizor = 1;
        c.tara = "ROMANIA";
        return c;
    }
};

TEST_F(Magazin, LeagaSauInsereazaDupaCheiaNormalizata) {
    struct Caz {
        const char* nume;
        bool pf;
        const char* cif;
        const char* tel;
        int legatDe;  // 0: a new client
    };
    // Order matters: customer numbers are handed out from 101 in table order, so the twelfth case,
    // the empty phone, is customer 112 named in the message check. Clients inserted by one case
    // are also present for the next ones.
    const Caz cazuri[] = {
        {"cif mic cu RO", false, "ro123", "", 1},
        {"cif cu RO si blanc", false, "RO 123", "", 1},
        {"cif fara RO", false, "123", "", 1},
        {"cif cu blancuri", false, " 1 2 3 ", "", 1},
        {"stocat mic cu RO", false, "777", "", 5},
        {"cif al altei firme", false, "555", "", 0},
        {"cif gol", false, "", "", 0},
        {"cif doar RO", false, "RO", "", 0},
        {"cif din blancuri", false, "   ", "", 0},
        {"telefon egal", true, "", "0722111222", 3},
        {"telefon cu separatori", true, "", "0722/111 222", 3},
        {"telefon gol", true, "", "", 0},
        {"telefon al altei firme", true, "", "0733000000", 0},
        {"telefon nou", true, "", "0799 000 000", 0},
    };
    int idCustomer = 100;
    for (const Caz& k : cazuri) {
        SCOPED_TRACE(k.nume);
        const int inainte = numar();
        modMagazin::importaClient(rand(++idCustomer, k.pf, k.cif, k.tel));
        // The lookup follows its own import at once, since several customers in the table link to
        // the same client.
        const int id = modMagazin::getIDClientDin(idCustomer, 1);
        ASSERT_NE(id, 0);
        if (k.legatDe) {
            EXPECT_EQ(id, k.legatDe);
            EXPECT_EQ(numar(), inainte);
        } else {
            // A new client must not be one of the seeded six, and the count must grow by exactly
            // one. This also holds for the three empty-code cases in a row, so an empty code does
            // not match the client inserted just before.
            EXPECT_GT(id, 6);
            EXPECT_EQ(numar(), inainte + 1);
        }
        EXPECT_TRUE(modMagazin::ExistaClientul(idCustomer, 1));
        // The customer number is known only together with its firm.
        EXPECT_FALSE(modMagazin::ExistaClientul(idCustomer, 2));
    }
    // the clients of firm 2 and the client without keys were never linked
    EXPECT_EQ(bd::scalar("select count(*) from clienti where id in (2, 4, 6) and idimport is not null").toInt(), 0);
    EXPECT_TRUE(raspunsuri->aAfisat("Clientul CUMPARATOR 112 (id:112) nu are telefonul mobil setat!"));
    // A single message means that companies without a tax code are imported without a warning,
    // unlike the individual without a phone.
    EXPECT_EQ(raspunsuri->afisate.size(), 1);
}

TEST_F(Magazin, UnClientPeCumparatorSiFirma) {
    // the rows of one order and a second run: one client, written in the stored forms
    for (const char* cif : {"ro 999", "RO999", "999"}) modMagazin::importaClient(rand(7, false, cif, "0744-000 111"));
    // The second row has no phone, yet it must still reach the client of customer 8, so the
    // customer number alone is enough once the link exists.
    for (const char* tel : {"0755 123 456", "", "0755123456"}) modMagazin::importaClient(rand(8, true, "", tel));
    // With no key at all, only the customer number can tie the second import to the first.
    modMagazin::importaClient(rand(9, true, "", ""));
    modMagazin::importaClient(rand(9, true, "", ""));
    EXPECT_EQ(bd::scalar("select count(*) from clienti where idimport=7").toInt(), 1);
    EXPECT_EQ(bd::scalar("select count(*) from clienti where idimport=8").toInt(), 1);
    EXPECT_EQ(bd::scalar("select count(*) from clienti where idimport=9").toInt(), 1);
    bd::Interogare q("select cif, telefon, pf, platitortva, idfurnizor from clienti where idimport=7");
    ASSERT_TRUE(q.next());
    // The first row brought "ro 999" and "0744-000 111"; what is stored is the upper-case code
    // without the blank and the phone as digits only.
    EXPECT_EQ(q.text("cif"), "RO999");
    EXPECT_EQ(q.text("telefon"), "0744000111");
    EXPECT_EQ(q.intreg("pf"), 0);
    EXPECT_EQ(q.intreg("platitortva"), 1);
    EXPECT_EQ(q.intreg("idfurnizor"), 1);
    bd::Interogare p("select cif, telefon, pf, platitortva from clienti where idimport=8");
    ASSERT_TRUE(p.next());
    EXPECT_EQ(p.text("telefon"), "0755123456");
    EXPECT_EQ(p.intreg("pf"), 1);
    EXPECT_EQ(p.intreg("platitortva"), 0);

    // another customer with the same code in another form finds the client written above
    modMagazin::importaClient(rand(10, false, "Ro 999", ""));
    EXPECT_EQ(modMagazin::getIDClientDin(10, 1), bd::scalar("select id from clienti where cif='RO999'").toInt());

    // the same customer for another firm gets a client of that firm
    auto altaFirma = rand(7, false, "RO999", "");
    altaFirma.idFurnizor = 2;
    modMagazin::importaClient(altaFirma);
    EXPECT_NE(modMagazin::getIDClientDin(7, 2), 0);
    // One RO999 client per firm: the customer number and the code both exist in firm 1, but
    // neither is reused for firm 2.
    EXPECT_EQ(bd::scalar("select count(*) from clienti where cif='RO999'").toInt(), 2);
}

TEST_F(Magazin, CautarileNuPotrivescCheiGoale) {
    EXPECT_EQ(modMagazin::getDateClientDupaCIF("", 1).id, 0);
    // Without the prefix and the blank nothing remains of "RO ", and " - / " is separators only.
    // Firm 1 has clients with an empty code or phone, so comparing empty keys would return one of
    // them instead of 0.
    EXPECT_EQ(modMagazin::getDateClientDupaCIF("RO ", 1).id, 0);
    EXPECT_EQ(modMagazin::getDateClientDupaTelefon(" - / ", 1).id, 0);
    const auto c = modMagazin::getDateClientDupaCIF("123", 1);
    EXPECT_EQ(c.id, 1);
    // Normalizing serves the comparison only; the result carries the code as stored, and the same
    // goes for the phone below.
    EXPECT_EQ(c.cif, "RO 123");
    EXPECT_EQ(modMagazin::getDateClientDupaTelefon("0722-111-222", 1).telefon, "0722 111-222");
    EXPECT_EQ(modMagazin::getDateClientDupaCIF("123", 3).id, 0);
    // an apostrophe is a value, not SQL
    EXPECT_EQ(modMagazin::getDateClientDupaCIF("1' or '1'='1", 1).id, 0);
    EXPECT_EQ(modMagazin::getIDClientDin(12345, 1), 0);
}

}  // namespace

/*
 * Checks how a collected sum is spread over a client's invoices and how order ids are read from
 * pasted text. The fixture tests insert invoices, load them back through a filter on the same
 * firm, client and currency, then let estimeaza write the split into the loaded rows. The id tests
 * need no fixture and work on text alone, ending with a run over mutated input.
 */
#include <gtest/gtest.h>
#include "payments/modAlocare.h"
#include "payments/tests/fixtura_incasari.h"
#include "testsupport/mutatii.h"

using modAlocare::Factura;

class AlocareTest : public IncasariTest {
protected:
    // The due date is set by a separate update after the insert. numar is also the day in February
    // 2024, so it must stay within 1 to 29 to give a valid date.
    int cuScadenta(int numar, double total, const QDate& scadenta, double incasat = 0, int moneda = 0) {
        const int id = factura(numar, total, incasat, 0, moneda, QDate(2024, 2, numar));
        bd::executa("update facturi set scadenta=? where id=?", {scadenta, id});
        return id;
    }
    QList<Factura> lista(bool ceaMaiMare, modAlocare::TipFacturi tip = modAlocare::TipFacturi::NeincasateSauPartial,
                         int moneda = 0) {
        modAlocare::Filtru f;
        f.idFurnizor = firma;
        f.idClient = client;
        f.tip = tip;
        // A moneda of 0 means ron here, so callers name a currency only when they want another
        // one.
        f.idMoneda = moneda ? moneda : ron;
        f.ceaMaiMare = ceaMaiMare;
        return modAlocare::incarcaFacturi(f);
    }
};

// Earlier due dates come first, and ceaMaiMare only decides between equal ones. With 120 and the
// larger first, invoice 1 takes 100 and invoice 2 takes 20, leaving 30 open; with the smaller
// first, invoice 2 takes 50 and invoice 1 takes 70.
TEST_F(AlocareTest, OrdineaSiEstimarea) {
    cuScadenta(1, 100, QDate(2024, 3, 1));
    cuScadenta(2, 50, QDate(2024, 3, 1));
    cuScadenta(3, 80, QDate(2024, 3, 15));
    cuScadenta(4, 70, QDate(2024, 3, 1), 0, eur);  // another currency: not listed
    struct Caz {
        bool ceaMaiMare;
        double suma;
        QList<int> ordine;
        QList<double> alocari, resturi;
        double ramas;
    } cazuri[] = {
        {true, 120, {1, 2, 3}, {100, 20, 0}, {0, 30, 80}, 0},
        {false, 120, {2, 1, 3}, {50, 70, 0}, {0, 30, 80}, 0},
        {true, 300, {1, 2, 3}, {100, 50, 80}, {0, 0, 0}, 70},
    };
    for (const Caz& c : cazuri) {
        // Loaded again for each case, because estimeaza changes the rows it is given.
        QList<Factura> f = lista(c.ceaMaiMare);
        ASSERT_EQ(f.size(), 3);
        // No case expects -1, so an output left unwritten fails the check.
        double ramas = -1;
        modAlocare::estimeaza(f, c.suma, &ramas);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(f[i].numar, c.ordine[i]) << c.suma;
            EXPECT_DOUBLE_EQ(f[i].alocare, c.alocari[i]) << c.suma << " row " << i;
            EXPECT_DOUBLE_EQ(f[i].rest, c.resturi[i]) << c.suma << " row " << i;
        }
        EXPECT_DOUBLE_EQ(ramas, c.ramas);
    }
    EXPECT_EQ(lista(true, modAlocare::TipFacturi::Neincasate, eur).size(), 1);
}

TEST_F(AlocareTest, FacturaIncasataPesteTotalSiFaraFacturi) {
    QList<Factura> goale = lista(true);
    double ramas = 0;
    EXPECT_TRUE(modAlocare::estimeaza(goale, 100, &ramas).isEmpty());
    EXPECT_DOUBLE_EQ(ramas, 100);
    cuScadenta(1, 100, QDate(2024, 3, 1), 110);  // collected 10 beyond its total, first in order
    cuScadenta(2, 60, QDate(2024, 3, 2));
    cuScadenta(3, 80, QDate(2024, 3, 3));
    QList<Factura> f = lista(true, modAlocare::TipFacturi::Toate);
    ASSERT_EQ(f.size(), 3);
    modAlocare::estimeaza(f, 100, &ramas);
    EXPECT_DOUBLE_EQ(f[0].alocare, -10);
    // The -10 on the first row adds to the 100 received, so 110 goes to the other two, whose 140
    // open absorbs it all.
    EXPECT_DOUBLE_EQ(f[1].alocare + f[2].alocare, 110);
    EXPECT_DOUBLE_EQ(ramas, 0);
}

// An invoice an older release stored with no currency is listed in the base currency, so it can be collected.
TEST_F(AlocareTest, FacturaFaraMonedaSeListeazaInMonedaDeBaza) {
    ASSERT_EQ(ron, 1);
    const int id = cuScadenta(1, 100, QDate(2024, 3, 1));
    bd::executa("update facturi set idmoneda=null where id=?", {id});
    const QList<Factura> f = lista(true);
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f[0].id, id);
    EXPECT_TRUE(lista(true, modAlocare::TipFacturi::NeincasateSauPartial, eur).isEmpty());
}

TEST(IduriComenzi, DoarNumereIntregiDupaPrimaLinie) {
    EXPECT_EQ(modAlocare::iduriComenzi("ID\r\n12\r\n 7 \r\nabc\r\n-3\r\n0\r\n1.5\r\n99999999999\r\n42"),
              (QList<qint64>{12, 7, 42}));
    EXPECT_TRUE(modAlocare::iduriComenzi("12").isEmpty()) << "the first line is a heading";
    // A lone carriage return does not end the heading line; if it did, 12 would be returned.
    EXPECT_TRUE(modAlocare::iduriComenzi("\r\r\r12\r\r").isEmpty());
    EXPECT_FALSE(modAlocare::idComanda("+5").has_value());
    EXPECT_EQ(modAlocare::idComanda("2147483647"), 2147483647);
}

TEST(IduriComenzi, FuzzClipboard) {
    const QList<QByteArray> mostre{QByteArray("Comenzi\r\n101\r\n102\r\n103\r\n"), QByteArray(200000, '\r'),
                                   QByteArray("x\r\n") + QByteArray(300000, '7'),
                                   QByteArray("\x00\xff\r\n12\x00\r\n\xfe\xfe", 14),
                                   QByteArray("a\r\n") + QByteArray("2147483647\r\n").repeated(20000)};
    bool numaiIntregi = true;
    mutatii::ruleaza(mostre, 3401, 2000, 1000, [&](const QByteArray& b, int) {
        // Invalid UTF-8 becomes replacement characters while Latin-1 maps every byte to its own
        // character, so one mutation can give two different texts.
        for (const QString& text : {QString::fromUtf8(b), QString::fromLatin1(b)})
            for (const qint64 id : modAlocare::iduriComenzi(text))
                if (id <= 0 || id > 2147483647LL) numaiIntregi = false;
    });
    EXPECT_TRUE(numaiIntregi);
}

#include <gtest/gtest.h>
#include <QDateTime>
#include "core/ceas.h"
#include "core/sesiune.h"
#include "documents/modConversie.h"
#include "documents/tests/fixtura_documente.h"

// A proforma turned into an invoice in place, on a firm with stock; today is 15/06/2024.
class ConversieTest : public DocumenteTest {
protected:
    void SetUp() override {
        DocumenteTest::SetUp();
        ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(9, 0)));
        Sesiune::Firma f;
        f.id = firma;
        f.platitorTva = true;
        sesiune().seteazaFirma(f);
        // an invoice AB 5 takes 3 screws from the oldest lot
        ASSERT_EQ(modInregistrare::scrieDocument(factura(0)).stare, modInregistrare::Scriere::Scris);
    }
    void TearDown() override {
        sesiune().golesteFirma();
        ceas::reseteaza();
        DocumenteTest::TearDown();
    }
    int proforma(const QList<compus::Linie>& linii, const QString& alteInfo = {}) {
        compus::DocumentCompus p = factura(1);
        p.linii = linii;
        p.numar = ++nrProforma;
        p.alteInfo = alteInfo;
        totaluri(p);
        const auto s = modInregistrare::scrieDocument(p);
        EXPECT_EQ(s.stare, modInregistrare::Scriere::Scris);
        return s.idFactura;
    }
    QVariant camp(int id, const QString& coloana) {
        return bd::scalar(QStringLiteral("select ") + coloana + QStringLiteral(" from facturi where id=?"), {id});
    }
    int loturi(int id) {
        return randuri::numara(QStringLiteral("select count(*) from facturiprodusestoc where idfactura=?"), {id});
    }
    compus::Linie suruburi(double n) { return linie(QStringLiteral("Surub"), surub, CodTipProdus::Marfa, n, 10); }
    compus::Linie montaj() { return linie(QStringLiteral("Montaj"), -1, CodTipProdus::Serviciu, 1, 100); }
    int nrProforma = 4;
};

TEST_F(ConversieTest, ProformaDevineFacturaOSinguraData) {
    bd::executa(QStringLiteral("update furnizori set nrmaxproforma=20 where id=?"), {firma});
    const int id = proforma({suruburi(3), montaj()});
    const QVariant scadenta = camp(id, "scadenta"), total = camp(id, "totalvaloare");
    ASSERT_EQ(stoc(surub, gestiune), 17);

    EXPECT_TRUE(modFacturi::transformaProforma(QStringLiteral("AB"), id));
    EXPECT_EQ(camp(id, "tip").toInt(), 4);
    EXPECT_EQ(camp(id, "serie").toString(), "AB");
    EXPECT_EQ(camp(id, "numar").toInt(), 6) << "the next invoice number of the series";
    EXPECT_EQ(camp(id, "data").toDate(), QDate(2024, 6, 15));
    EXPECT_EQ(camp(id, "nrprovenienta").toInt(), 5);
    EXPECT_EQ(camp(id, "dataprovenienta").toDate(), QDate(2024, 3, 10));
    EXPECT_EQ(camp(id, "scadenta"), scadenta);
    EXPECT_EQ(camp(id, "totalvaloare"), total);
    EXPECT_EQ(loturi(id), 1);
    EXPECT_EQ(stoc(surub, gestiune), 14);
    EXPECT_EQ(bd::scalar(QStringLiteral("select nrmaxproforma from furnizori where id=?"), {firma}).toInt(), 20);

    // a stale list converts it again: refused, nothing moves
    EXPECT_FALSE(modFacturi::transformaProforma(QStringLiteral("AB"), id));
    EXPECT_EQ(raspunsuri->ultimulText(), "Factura proforma a fost deja transformata sau stearsa!");
    EXPECT_EQ(camp(id, "numar").toInt(), 6);
    EXPECT_EQ(loturi(id), 1);
    EXPECT_EQ(stoc(surub, gestiune), 14);
}

TEST_F(ConversieTest, MentiuneaTvaLaIncasareNuSeDubleaza) {
    struct Caz {
        const char* text;
        bool tvaLaIncasare;
        const char* rezultat;
    };
    for (const Caz& c :
         {Caz{"", true, "TVA la incasare\r\n"}, Caz{"tva LA incasare, art. 282", true, nullptr},
          Caz{"D'ale casei", true, "TVA la incasare\r\nD'ale casei"}, Caz{"D'ale casei", false, nullptr}})
        EXPECT_EQ(modFacturi::cuMentiuneTvaLaIncasare(QString::fromUtf8(c.text), c.tvaLaIncasare),
                  QString::fromUtf8(c.rezultat ? c.rezultat : c.text))
            << c.text;

    // the proforma's own text, apostrophe included, with the mention in front
    bd::executa(QStringLiteral("update furnizori set tvalaincasare=1 where id=?"), {firma});
    const int id = proforma({montaj()}, QStringLiteral("D'ale casei"));
    ASSERT_TRUE(modFacturi::transformaProforma(QStringLiteral("AB"), id));
    EXPECT_EQ(camp(id, "alteinfo").toString(), "TVA la incasare\r\nD'ale casei");
}

TEST_F(ConversieTest, DoarServiciiSauFaraGestiuneNuAtingStocul) {
    const int servicii = proforma({montaj()});
    compus::DocumentCompus p = factura(1);
    p.numar = 100;
    p.gestiuneActiva = false;
    p.idGestiune = -1;
    const int faraGestiune = modInregistrare::scrieDocument(p).idFactura;
    for (int id : {servicii, faraGestiune}) {
        EXPECT_TRUE(modFacturi::transformaProforma(QStringLiteral("AB"), id));
        EXPECT_EQ(camp(id, "tip").toInt(), 4);
        EXPECT_EQ(loturi(id), 0);
    }
    EXPECT_EQ(camp(faraGestiune, "numar").toInt(), 7);
    EXPECT_EQ(stoc(surub, gestiune), 17);
}

TEST_F(ConversieTest, LipsaDeStocSauOEroareLasaProforma) {
    const int id = proforma({suruburi(18)});
    EXPECT_FALSE(modFacturi::transformaProforma(QStringLiteral("AB"), id));
    EXPECT_EQ(raspunsuri->ultimulText(), "Cantitate stoc insuficienta pentru produsul Surub!");
    EXPECT_EQ(camp(id, "tip").toInt(), 3);
    EXPECT_EQ(camp(id, "numar").toInt(), 5);
    EXPECT_EQ(loturi(id), 0);
    EXPECT_EQ(stoc(surub, gestiune), 17);

    // a failure after the stock step: everything rolled back, the failure shown
    const int id2 = proforma({suruburi(2)});
    bd::executa(QStringLiteral("create exception e_injectat 'injectat'"));
    bd::executa(
        QStringLiteral("create trigger t_injectat for facturiprodusestoc before insert as begin "
                       "exception e_injectat; end"));
    raspunsuri->afisate.clear();
    EXPECT_FALSE(modFacturi::transformaProforma(QStringLiteral("AB"), id2));
    EXPECT_TRUE(raspunsuri->aAfisat("Eroare la transformarea facturii proforma"));
    EXPECT_EQ(camp(id2, "tip").toInt(), 3);
    EXPECT_EQ(stoc(surub, gestiune), 17);
}

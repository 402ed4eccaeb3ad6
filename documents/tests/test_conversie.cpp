#include <gtest/gtest.h>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <future>
#include <thread>
#include "core/ceas.h"
#include "core/observatorbd.h"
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

namespace {
// Another workstation's attempt on the proforma, on a thread of its own: its transaction changes the row (as a
// conversion does, or only its text) and holds it until told how to end: rolled back, committed, or cut off (its
// attachment ended by an administrator, as a killed desk's or a lost connection's end on the server).
class Detinator {
public:
    enum Sfarsit { Anulat, Comis, Taiat };
    Detinator(int idFactura, bool converteste, Sfarsit sfarsit) {
        const QSqlDatabase p = bd::conexiune();
        const QString baza = p.databaseName(), host = p.hostName(), utilizator = p.userName(), parola = p.password(),
                      optiuni = p.connectOptions();
        const int port = p.port();
        std::promise<qlonglong> tinut;
        std::future<qlonglong> atasare = tinut.get_future();
        m_fir = std::thread([=, this, tinut = std::move(tinut)]() mutable {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("detinator"));
                db.setDatabaseName(baza);
                db.setHostName(host);
                db.setPort(port);
                db.setUserName(utilizator);
                db.setPassword(parola);
                db.setConnectOptions(optiuni);
                qlonglong id = -1;
                if (db.open() && db.transaction()) {
                    QSqlQuery q(db);
                    if (q.exec(QStringLiteral("select current_connection from rdb$database")) && q.next())
                        id = q.value(0).toLongLong();
                    QSqlQuery u(db);
                    const bool schimbat =
                        u.exec(converteste
                                   ? QStringLiteral("update facturi set tip=4, serie='AB', numar=99 where id=%1")
                                         .arg(idFactura)
                                   : QStringLiteral("update facturi set alteinfo='alt text' where id=%1")
                                         .arg(idFactura)) &&
                        u.numRowsAffected() == 1;
                    if (!schimbat) id = -1;
                }
                tinut.set_value(id);
                while (!m_gata) std::this_thread::sleep_for(std::chrono::milliseconds(10));
                if (sfarsit == Anulat) db.rollback();
                if (sfarsit == Comis) db.commit();
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("detinator"));
        });
        m_atasare = atasare.get();
        m_sfarsit = sfarsit;
    }
    ~Detinator() {
        m_gata = true;
        if (m_fir.joinable()) m_fir.join();
    }
    bool tine() const { return m_atasare > 0; }
    // After `ms`, from a thread and connection of its own, ends the attempt as it was told.
    std::thread termina(int ms) {
        const QSqlDatabase p = bd::conexiune();
        const QString baza = p.databaseName(), host = p.hostName(), utilizator = p.userName(), parola = p.password(),
                      optiuni = p.connectOptions();
        const int port = p.port();
        return std::thread([=, this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            if (m_sfarsit != Taiat) {
                m_gata = true;
                return;
            }
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("administrator"));
                db.setDatabaseName(baza);
                db.setHostName(host);
                db.setPort(port);
                db.setUserName(utilizator);
                db.setPassword(parola);
                db.setConnectOptions(optiuni);
                if (db.open()) {
                    QSqlQuery q(db);
                    if (q.exec(QStringLiteral("delete from mon$attachments where mon$attachment_id=%1").arg(m_atasare)))
                        m_taiat = q.numRowsAffected() == 1;
                    db.close();
                }
            }
            QSqlDatabase::removeDatabase(QStringLiteral("administrator"));
            m_gata = true;  // its thread lets go of what is left of it
        });
    }
    bool taiat() const { return m_taiat; }

private:
    std::thread m_fir;
    std::atomic<bool> m_gata{false}, m_taiat{false};
    qlonglong m_atasare = -1;
    Sfarsit m_sfarsit = Anulat;
};
}  // namespace

// A proforma another workstation's transaction holds is waited for, never told gone: held by an attempt rolled
// back, by one that changed only its text, or by one cut off on the server, it is converted once that attempt
// ends; only one that converted it and committed makes it "deja transformata".
TEST_F(ConversieTest, ProformaTinutaDeAltaTranzactieEsteAsteptataNuSpusaTransformata) {
    struct Caz {
        const char* ce;
        bool converteste;
        Detinator::Sfarsit sfarsit;
        bool transformata;  // by this workstation
    };
    const Caz cazuri[] = {
        {"a conversion rolled back", true, Detinator::Anulat, true},
        {"a change of its text committed", false, Detinator::Comis, true},
        {"a conversion cut off on the server", true, Detinator::Taiat, true},
        {"a conversion committed", true, Detinator::Comis, false},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.ce);
        const int id = proforma({montaj()});
        raspunsuri->afisate.clear();
        bool transformata = false;
        {
            Detinator d(id, c.converteste, c.sfarsit);
            ASSERT_TRUE(d.tine());
            std::thread final = d.termina(300);
            transformata = modFacturi::transformaProforma(QStringLiteral("AB"), id);
            final.join();
            if (c.sfarsit == Detinator::Taiat) {
                EXPECT_TRUE(d.taiat()) << "the attempt's attachment was ended";
            }
        }
        EXPECT_EQ(transformata, c.transformata) << raspunsuri->ultimulText().toStdString();
        if (c.transformata) {
            EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
            EXPECT_EQ(camp(id, "tip").toInt(), 4);
            EXPECT_NE(camp(id, "numar").toInt(), 99);
        } else {
            EXPECT_EQ(raspunsuri->ultimulText(), "Factura proforma a fost deja transformata sau stearsa!");
            EXPECT_EQ(camp(id, "numar").toInt(), 99) << "the other's conversion stands";
        }
    }
}

// A claim that takes no row of a proforma its transaction has just read (the row held by an attempt the engine
// let it pass over) is no conversion seen: the conversion starts again and converts it; still taking nothing at
// every new attempt, it is told busy, to be tried again, and the proforma stays as it was.
TEST_F(ConversieTest, RevendicareaCareNuIaRandulSeReiaNuSpuneTransformata) {
    for (const bool mereu : {false, true}) {
        SCOPED_TRACE(mereu ? "every attempt" : "the first attempt");
        const int id = proforma({montaj()});
        raspunsuri->afisate.clear();
        int revendicari = 0;
        bool inHook = false;
        // the claim's own transaction takes the row out of its reach just before it: what a held row gave
        bd::seteazaObservatorInstructiuni([&](const QString& sql, const QVariantList&) {
            if (inHook || !sql.startsWith(QStringLiteral("update facturi set serie=?, tip=?"))) return;
            if (++revendicari > 1 && !mereu) return;
            inHook = true;
            bd::executa(QStringLiteral("update facturi set anulat=1 where id=?"), {id});
            inHook = false;
        });
        const bool transformata = modFacturi::transformaProforma(QStringLiteral("AB"), id);
        bd::seteazaObservatorInstructiuni({});
        EXPECT_FALSE(raspunsuri->aAfisat("deja transformata")) << raspunsuri->ultimulText().toStdString();
        if (!mereu) {
            EXPECT_TRUE(transformata) << raspunsuri->ultimulText().toStdString();
            EXPECT_EQ(revendicari, 2);
            EXPECT_EQ(camp(id, "tip").toInt(), 4);
        } else {
            EXPECT_FALSE(transformata);
            EXPECT_EQ(raspunsuri->ultimulText(),
                      "Eroare la transformarea facturii proforma: \r\n" + modInregistrare::mesajProformaOcupata());
            EXPECT_GT(revendicari, 1);
            EXPECT_EQ(camp(id, "tip").toInt(), 3);
            EXPECT_EQ(camp(id, "anulat").toInt(), 0);
        }
    }
}

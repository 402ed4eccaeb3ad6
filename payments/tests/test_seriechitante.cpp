#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <functional>
#include <utility>
#include "core/bazadate.h"
#include "documents/modInregistrare.h"
#include "partners/modSerii.h"
#include "payments/frmEditareChitanta.h"
#include "payments/modEditareChitanta.h"
#include "payments/modGenerareChitanta.h"
#include "payments/modPlati.h"
#include "payments/tests/fixtura_incasari.h"
#include "testsupport/lainstructiune.h"
#include "testsupport/statie.h"
#include "ui/interfatamain.h"
#include "ui/socluri.h"

namespace {

// The scripted answers; at the first box whose text starts with `intrebare` the other desk's step runs, committed while
// this desk's question is open (this desk holds no transaction there: its write begins after the answer).
struct RaspunsCuPas : mesaje::RaspunsScriptat {
    QString intrebare;
    std::function<void()> pas;
    mesaje::Raspuns raspunde(const mesaje::Mesaj& m) override {
        if (pas && m.text.startsWith(intrebare)) {
            EXPECT_FALSE(bd::tranzactieDeschisa(bd::conexiune()));
            std::exchange(pas, {})();
        }
        return mesaje::RaspunsScriptat::raspunde(m);
    }
};

}  // namespace

// "Generare chitanta" and the free receipt read the firm's receipt series before their question; another desk renames
// that series, or makes another current and deletes it, while the question is open. The receipt is refused in the words
// of the invoices' writer, nothing stored, no number spent; sent again it takes the series that is current now.
class SeriaChitantei : public IncasariTest {
protected:
    enum class Drum { Generare, Libera, Plata };
    // the road's registration with the question answered "Da": its state, the receipt's series and number when stored
    struct Iesire {
        bool inregistrat = false;
        int idChitanta = 0;
    };
    Iesire trimite(Drum drum, int idFactura) {
        raspunsuri_.raspuns(mesaje::Yes);
        switch (drum) {
            case Drum::Generare: {
                modGenerareChitanta::Cerere c;
                c.idFurnizor = firma;
                modGenerareChitanta::FiltruFacturi f;
                f.idFurnizor = firma;
                for (const auto& r : modGenerareChitanta::incarcaFacturi(f))
                    if (r.id == idFactura) c.selectate.append(r);
                c.numar = 1;
                c.data = QDate(2024, 3, 5);
                c.suma = 100;
                const auto r = modGenerareChitanta::genereaza(c);
                return {r.stare == modGenerareChitanta::Rezultat::Inregistrat, r.idChitanta};
            }
            case Drum::Libera: {
                modEditareChitanta::Cerere c;
                c.idFurnizor = firma;
                c.numar = 1;
                c.data = QDate(2024, 3, 5);
                c.dela = QStringLiteral("Client Unu");
                c.reprezentand = QStringLiteral("avans");
                c.suma = 6000;  // over the cash limit: its question is the open one
                c.idClient = client;
                c.moneda = QStringLiteral("RON");
                const auto r = modEditareChitanta::inregistreaza(c);
                return {r.stare == modEditareChitanta::Rezultat::Inregistrat, r.idChitanta};
            }
            case Drum::Plata: {
                modPlati::Cerere c;
                c.idFurnizor = firma;
                for (const auto& t : modPlati::tipuriPlata())
                    if (t.denumire == modPlati::numeChitanta) c.tip = t;
                c.numar = QStringLiteral("1");
                c.data = QDate(2024, 3, 5);
                c.suma = QStringLiteral("100");
                c.idMoneda = ron;
                c.idClient = client;
                c.numeClient = QStringLiteral("Client Unu");
                c.randuri = {{idFactura, QStringLiteral("A"), 1, client, QStringLiteral("100")}};
                const auto r = modPlati::inregistreaza(c);
                return {r.stare == modPlati::Rezultat::Inregistrat, r.idChitanta};
            }
        }
        return {};
    }
    static QString intrebare(Drum drum) {
        switch (drum) {
            case Drum::Generare:
                return QStringLiteral("Confirmati inregistrarea chitantei");
            case Drum::Libera:
                return QStringLiteral("Atentie! Conform legii incasarea in numerar");
            case Drum::Plata:
                return QStringLiteral("Ati operat urmatoarea incasare");
        }
        return {};
    }
    void SetUp() override {
        IncasariTest::SetUp();
        mesaje::instaleazaRaspunzator(&raspunsuri_);
    }
    void TearDown() override {
        mesaje::instaleazaRaspunzator(raspunsuri.get());
        IncasariTest::TearDown();
    }
    // the road's series as the firm has it now, each road from its first receipt
    void dinNou(int& idFactura) {
        for (const char* sql : {"delete from chitantefacturi", "delete from chitante", "delete from platifacturi",
                                "delete from plati", "delete from facturi"})
            bd::executa(QString::fromLatin1(sql));
        bd::executa("delete from serii where idfurnizor=? and tipdocument=0", {firma});
        randuri::serie(firma, QStringLiteral("ABC"), CodTipSerie::Chitante);
        bd::executa("update furnizori set seriechitante='ABC' where id=?", {firma});
        idFactura = factura(1, 100);
    }
    const QString refuz = QStringLiteral(
        "Seria ABC nu mai exista pentru furnizorul de lucru (a fost redenumita sau stearsa intre timp)! Chitanta nu a "
        "fost inregistrata: incercati din nou (chitanta primeste seria curenta a furnizorului).");
    RaspunsCuPas raspunsuri_;
};

TEST_F(SeriaChitantei, RedenumitaSauStearsaCatIntrebareaEDeschisa) {
    struct Caz {
        const char* nume;
        Drum drum;
        bool stearsa;  // else renamed to CHX
    } cazuri[] = {
        {"Generare chitanta, renamed", Drum::Generare, false},
        {"Generare chitanta, deleted", Drum::Generare, true},
        {"free receipt, renamed", Drum::Libera, false},
        {"free receipt, deleted", Drum::Libera, true},
    };
    for (const Caz& k : cazuri) {
        SCOPED_TRACE(k.nume);
        int f = 0;
        dinNou(f);
        const QString noua = k.stearsa ? QStringLiteral("CHY") : QStringLiteral("CHX");
        raspunsuri_.intrebare = intrebare(k.drum);
        raspunsuri_.pas = [&] {
            // the other desk, through the series store: a rename, or another series made current and this one deleted
            if (k.stearsa) {
                ASSERT_TRUE(modSerii::adaugaSerie(firma, noua, CodTipSerie::Chitante));
                modSerii::seteazaSerieImplicita(firma, noua, CodTipSerie::Chitante);
                ASSERT_TRUE(modSerii::stergeSerie(firma, QStringLiteral("ABC"), CodTipSerie::Chitante));
            } else {
                ASSERT_TRUE(modSerii::redenumesteSerie(firma, QStringLiteral("ABC"), noua, CodTipSerie::Chitante));
            }
        };
        raspunsuri_.afisate.clear();
        EXPECT_FALSE(trimite(k.drum, f).inregistrat);
        EXPECT_FALSE(raspunsuri_.pas) << "the question was not asked";
        EXPECT_EQ(raspunsuri_.ultimulText(), refuz);
        EXPECT_EQ(randuri::numara("select count(*) from chitante"), 0);
        EXPECT_EQ(randuri::numara("select count(*) from plati"), 0);
        EXPECT_DOUBLE_EQ(incasat(f), 0);

        // sent again: the series current now, from its first number
        const Iesire din = trimite(k.drum, f);
        EXPECT_TRUE(din.inregistrat) << raspunsuri_.ultimulText().toStdString();
        EXPECT_EQ(bd::scalar("select serie || ' ' || numar from chitante where id=?", {din.idChitanta}).toString(),
                  noua + QStringLiteral(" 1"));
    }
}

// The free receipt's currency is chosen by its code in the window's box: a currency another desk deleted since is
// refused as the writer refuses one deleted meanwhile, nothing stored, and the box is read again without it; never a
// receipt in no currency. After the refusal no currency is chosen, nor named by the amount's words, until the operator
// chooses one: pressed again meanwhile it is refused in words that say so, nothing stored; never a receipt in a
// currency the operator did not choose.
TEST_F(SeriaChitantei, ChitantaLiberaInMonedaStearsa) {
    // the free receipt's clients are the main window's client box's
    struct Principala : InterfataMainNeutra {
        QComboBox combo;
        QComboBox* comboClient() override { return &combo; }
    } principala;
    principala.combo.addItem(QStringLiteral("Client Unu"), client);
    socluri::inregistreazaPrincipala(&principala);
    const auto inapoi = qScopeGuard([] { socluri::inregistreazaPrincipala(nullptr); });
    const int gbp = int(bd::insereaza("insert into monezi(nume,curs) values('GBP',6) returning idmoneda"));
    frmEditareChitanta l;
    l.selecteazaClient(client);
    l.cmbMoneda->setCurrentIndex(l.cmbMoneda->findText("GBP"));
    ASSERT_EQ(l.cmbMoneda->currentText(), "GBP");
    l.txtSuma->setText("50");
    l.txtReprezentand->setText("avans");
    {
        StatieSecundara alta(QStringLiteral("altaStatie"));
        ASSERT_TRUE(alta.deschisa());
        ASSERT_EQ(bd::executa(alta.db(), "delete from monezi where idmoneda=?", {gbp}), 1);
    }
    raspunsuri_.afisate.clear();
    l.cmdInregistreaza->click();
    EXPECT_EQ(raspunsuri_.ultimulText(),
              "Moneda documentului a fost stearsa intre timp de pe alt calculator! Chitanta nu a fost inregistrata: "
              "alegeti moneda din nou.");
    EXPECT_EQ(randuri::numara("select count(*) from chitante"), 0);
    EXPECT_EQ(l.cmbMoneda->findText("GBP"), -1) << "the box read again";
    EXPECT_EQ(l.txtSerie->text(), "ABC");
    EXPECT_EQ(l.cmbMoneda->currentIndex(), -1)
        << "a currency chosen for the operator: " << l.cmbMoneda->currentText().toStdString();
    EXPECT_EQ(l.txtSumaInLitere->text(), "") << "the words name a currency nobody chose";
    l.txtSuma->clear();
    QTest::keyClicks(l.txtSuma, "50");
    EXPECT_EQ(l.txtSumaInLitere->text(), "") << "the words name a currency nobody chose";

    raspunsuri_.afisate.clear();
    l.cmdInregistreaza->click();
    EXPECT_EQ(raspunsuri_.ultimulText(), "Nu ati selectat moneda chitantei! Alegeti moneda din lista.");
    EXPECT_EQ(randuri::numara("select count(*) from chitante"), 0);
    EXPECT_EQ(l.cmbMoneda->currentIndex(), -1);

    l.cmbMoneda->setCurrentIndex(l.cmbMoneda->findText("EUR"));
    EXPECT_TRUE(l.txtSumaInLitere->text().contains("EUR")) << l.txtSumaInLitere->text().toStdString();
    raspunsuri_.afisate.clear();
    l.cmdInregistreaza->click();
    EXPECT_EQ(randuri::numara("select count(*) from chitante m join monezi n on n.idmoneda=m.idmoneda where "
                              "n.nume='EUR' and m.suma=50"),
              1)
        << raspunsuri_.ultimulText().toStdString();
}

// Every road, the other desk's rename of the series (through its numbering row, as the series store renames) committed
// before each statement of this desk's road in turn, the write's own included: the receipt stored and renamed with the
// series, or refused in the invoices' words with nothing stored; never a receipt left under the old name.
TEST_F(SeriaChitantei, RedenumitaLaFiecareInstructiuneADrumului) {
    StatieSecundara alta(QStringLiteral("altaStatie"));
    ASSERT_TRUE(alta.deschisa()) << alta.eroare().toStdString();
    const LimiteStatii limite;
    bool taiata = false;
    const auto redenumeste = [&] {
        const auto b = limite.pentruAlta();
        try {
            bd::scrieLimitat(
                [&] {
                    bd::Tranzactie t(alta.db());
                    bd::executa(alta.db(),
                                "update or insert into numerotare (idfurnizor, familie, serie) values (?, 0, 'ABC') "
                                "matching (idfurnizor, familie, serie)",
                                {firma});
                    bd::executa(alta.db(), "update chitante set serie='CHX' where idfurnizor=? and serie='ABC'",
                                {firma});
                    bd::executa(alta.db(),
                                "update serii set serie='CHX' where idfurnizor=? and tipdocument=0 and serie='ABC'",
                                {firma});
                    bd::executa(alta.db(), "update furnizori set seriechitante='CHX' where id=?", {firma});
                    t.commit();
                },
                alta.db());
        } catch (const std::exception& e) {
            if (!bd::taiataLaAsteptare(e)) throw;
            taiata = true;  // it met this desk's numbering row: it renames once this desk's write ends
        }
    };
    for (const Drum drum : {Drum::Generare, Drum::Libera, Drum::Plata}) {
        SCOPED_TRACE(int(drum));
        int f = 0, stocate = 0, refuzate = 0;
        Iesire iesire;
        laFiecareInstructiune(
            [&] {
                dinNou(f);
                taiata = false;
                raspunsuri_.afisate.clear();
                raspunsuri_.raspunsuri.clear();
            },
            [&] { iesire = trimite(drum, f); }, redenumeste,
            [&](int, bool) {
                if (taiata) redenumeste();
                EXPECT_EQ(randuri::numara("select count(*) from chitante where serie='ABC'"), 0);
                if (iesire.inregistrat) {
                    ++stocate;
                    EXPECT_EQ(bd::scalar("select serie from chitante where id=?", {iesire.idChitanta}).toString(),
                              "CHX");
                } else {
                    ++refuzate;
                    EXPECT_EQ(raspunsuri_.ultimulText(), refuz);
                    EXPECT_EQ(randuri::numara("select count(*) from chitante"), 0);
                    EXPECT_EQ(randuri::numara("select count(*) from plati"), 0);
                    EXPECT_DOUBLE_EQ(incasat(f), 0);
                }
            });
        // the rename met the road before its series was read, between that and the write, and inside the write
        EXPECT_GT(stocate, 0);
        EXPECT_GT(refuzate, 0);
    }
}

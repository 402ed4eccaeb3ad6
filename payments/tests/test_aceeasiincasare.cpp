#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QUuid>
#include <functional>
#include <utility>
#include "core/ceas.h"
#include "core/sesiune.h"
#include "documents/cheiescriere.h"
#include "documents/modInregistrare.h"
#include "payments/frmEditareChitanta.h"
#include "payments/frmGenerareChitanta.h"
#include "payments/frmPlati.h"
#include "payments/modAlocare.h"
#include "payments/modChitante.h"
#include "payments/tests/fixtura_incasari.h"
#include "testsupport/ferestre.h"
#include "testsupport/lainstructiune.h"
#include "testsupport/planinterogare.h"
#include "testsupport/statie.h"
#include "ui/interfatamain.h"
#include "ui/socluri.h"
#include "ui/txtdata.h"

// One collection, whichever road it is typed by: an imported order of two clients, an invoice of 100.00 to each
// ("Client Unu" and "Client Doi"), paid through the payments window by a client's box or by the order's ID, and
// through the receipts window by the invoice chosen. The same collection typed again is asked about, naming the stored
// one, No by default; "Da" stores a real second one.
namespace {
// How the payments window lists the invoices: by the order's ID (the client box empty), or by a client's box.
enum Drum { Comanda, ClientUnu, ClientDoi, ClientTrei };
}  // namespace

class AceeasiIncasare : public IncasariTest {
protected:
    void SetUp() override {
        IncasariTest::SetUp();
        ceas::seteaza(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        sesiune().seteazaMonedaCurenta(ron, 1.0);
        m_client3 = randuri::client(QStringLiteral("Client Trei"), firma);
    }
    void TearDown() override {
        ceas::reseteaza();
        IncasariTest::TearDown();
    }
    // A new order `id`: an invoice of 100.00 to each of the two clients.
    void comanda(int id) {
        m_comanda = id;
        m_fa = factura(10 * id + 1, 100);
        m_fb = factura(10 * id + 2, 100, 0, client2);
        bd::executa("update facturi set idimport=? where id in (?,?)", {id, m_fa, m_fb});
    }
    int idClient(Drum d) const { return d == ClientUnu ? client : d == ClientDoi ? client2 : m_client3; }
    // The payments window's invoices listed by the client's box, or by the order's ID with the client box empty.
    void listeaza(frmPlati& f, Drum d) const {
        if (d == Comanda) {
            f.txtIDComanda->setText(QString::number(m_comanda));
            return;
        }
        const int i = f.cmbClient->findData(idClient(d));
        ASSERT_GE(i, 0);
        f.cmbClient->setCurrentIndex(i);
        emit f.cmbClient->activated(i);
    }
    // The question about the same collection stored, naming it, No by default: whether it was asked.
    bool intrebata(const QString& ce = QStringLiteral("o incasare")) const {
        for (const auto& m : raspunsuri->afisate)
            if (m.text.startsWith("S-a inregistrat deja, de curand, " + ce + " cu acelasi continut: ")) {
                EXPECT_TRUE(m.implicitNu);
                return true;
            }
        return false;
    }
    // Registers what the window holds, the estimate spreading it: the confirmation answered Yes and the question about
    // the same one stored, if asked, `dubla`. Whether that question was asked.
    bool inregistreaza(frmPlati& f, const QString& suma, mesaje::Raspuns dubla) {
        f.txtSuma->setText(suma);
        f.cmdEstimare->click();
        raspunsuri->afisate.clear();
        raspunsuri->raspuns(mesaje::Yes).raspuns(dubla);
        f.cmdInregistreaza->click();
        raspunsuri->raspunsuri.clear();
        return intrebata();
    }
    // A payment order typed in a payments window of its own, by road `d`.
    struct Ordin {
        QString numar = QStringLiteral("OPW 20");
        QString suma = QStringLiteral("20");
        QDate data;  // the window's own (today) when none
        int moneda = 0;
    };
    bool ordin(Drum d, const Ordin& o, mesaje::Raspuns dubla = mesaje::No) {
        frmPlati f;
        if (o.moneda) f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findData(o.moneda));
        listeaza(f, d);
        f.cmbDocument->setCurrentIndex(f.cmbDocument->findText("Ordin de plata"));
        f.cmbDocument_Click();
        f.txtNumar->setText(o.numar);
        if (o.data.isValid()) f.txtData->seteazaData(o.data);
        return inregistreaza(f, o.suma, dubla);
    }
    // A receipt of `suma` made in the payments window ("Chitanta") by road `d`.
    bool chitantaPlati(Drum d, const QString& suma) {
        frmPlati f;
        listeaza(f, d);
        f.cmbDocument->setCurrentIndex(f.cmbDocument->findText("Chitanta"));
        f.cmbDocument_Click();
        return inregistreaza(f, suma, mesaje::No);
    }
    // A receipt of `suma` made in the receipts window on invoice `idFactura`.
    bool chitantaGenerata(int idFactura, const QString& suma) {
        frmGenerareChitanta f;
        int r = -1;
        for (int i = 0; i < f.grdFacturi->rowCount(); ++i)
            if (ferestre::celula(f.grdFacturi, i, 1) ==
                QString::number(bd::scalar("select numar from facturi where id=?", {idFactura}).toInt()))
                r = i;
        EXPECT_GE(r, 0);
        f.grdFacturi->clearSelection();
        f.grdFacturi->setCurrentCell(r, 0);
        f.txtValoare->setText(suma);
        raspunsuri->afisate.clear();
        raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::No);
        f.cmdGenereaza->click();
        raspunsuri->raspunsuri.clear();
        return intrebata(QStringLiteral("o chitanta"));
    }
    static int plati(const QString& numar) {
        return randuri::numara("select count(*) from plati where numar=?", {numar});
    }
    // What the payments of that number put on invoices, as the invoices' collected amounts rose by it.
    static double alocat(const QString& numar) {
        return bd::scalar("select sum(a.suma) from platifacturi a join plati p on p.id=a.idplata where p.numar=?",
                          {numar})
            .toDouble();
    }
    int m_comanda = 0, m_fa = 0, m_fb = 0, m_client3 = 0;
};

namespace {
// What changes in the order between the two tries.
enum class Schimbare { Niciuna, AltaAnulata, AltaMutata, AdaugataAltuiClient };
struct CazDrum {
    const char* nume;
    Drum prima, aDoua;
    Schimbare schimbare;
    mesaje::Raspuns raspuns;
};
const CazDrum drumuri[] = {
    {"the client box, then the order's ID", ClientUnu, Comanda, Schimbare::Niciuna, mesaje::No},
    {"the order's ID, then the client box", Comanda, ClientUnu, Schimbare::Niciuna, mesaje::No},
    {"the other client's box, then the order's ID", ClientDoi, Comanda, Schimbare::Niciuna, mesaje::No},
    {"the order's ID twice, its other invoice cancelled between", Comanda, Comanda, Schimbare::AltaAnulata, mesaje::No},
    {"the order's ID twice, its other invoice moved to a third client between", Comanda, Comanda, Schimbare::AltaMutata,
     mesaje::No},
    {"the order's ID twice, a third client's invoice added to it between", Comanda, Comanda,
     Schimbare::AdaugataAltuiClient, mesaje::No},
    {"the client box, then the order's ID, Da: a real second payment", ClientUnu, Comanda, Schimbare::Niciuna,
     mesaje::Yes},
};
}  // namespace

// A payment order of 20.00 typed by one road, then the same by another, or by the same after the order changed: asked
// about (the estimate may put it on the other client's invoice), "Nu" keeps the one stored, "Da" stores a second.
TEST_F(AceeasiIncasare, PlataPeOricareDrumEsteIntrebata) {
    int n = 0;
    for (const CazDrum& caz : drumuri) {
        SCOPED_TRACE(caz.nume);
        comanda(++n);
        Ordin o;
        o.numar = QStringLiteral("OPW %1").arg(n);
        ASSERT_FALSE(ordin(caz.prima, o));
        ASSERT_EQ(plati(o.numar), 1);
        const int platita = incasat(m_fa) > 0 ? m_fa : m_fb, cealalta = platita == m_fa ? m_fb : m_fa;
        switch (caz.schimbare) {
            case Schimbare::Niciuna:
                break;
            case Schimbare::AltaAnulata:
                ASSERT_TRUE(modInregistrare::scrieAnulare(cealalta, true));
                break;
            case Schimbare::AltaMutata:
                bd::executa("update facturi set idclient=? where id=?", {m_client3, cealalta});
                break;
            case Schimbare::AdaugataAltuiClient:
                bd::executa("update facturi set idimport=? where id=?",
                            {m_comanda, factura(10 * n + 3, 100, 0, m_client3)});
                break;
        }
        EXPECT_TRUE(ordin(caz.aDoua, o, caz.raspuns));
        const bool doua = caz.raspuns == mesaje::Yes;
        if (!doua) {
            EXPECT_TRUE(raspunsuri->aAfisat("Nu s-a inregistrat a doua oara (documentul numarul " + o.numar + ")."));
        }
        EXPECT_EQ(plati(o.numar), doua ? 2 : 1);
        EXPECT_DOUBLE_EQ(alocat(o.numar), doua ? 40 : 20);
    }
}

namespace {
// The second payment differs from the first in one thing: never asked, stored as a payment of its own.
struct CazAlta {
    const char* nume;
    Drum drum;  // the second's; the first comes by the order's ID
    const char* suma;
    const char* sufix;  // added to the first's number
    int zile;           // the second's date, from the first's
    bool euro;
};
const CazAlta alte[] = {
    {"another sum", ClientUnu, "25", "", 0, false},
    {"another day", ClientUnu, "20", "", -1, false},
    {"another number", ClientUnu, "20", "1", 0, false},
    {"another currency", ClientUnu, "20", "", 0, true},
    {"a client outside the order", ClientTrei, "20", "", 0, false},
};
}  // namespace

TEST_F(AceeasiIncasare, AltaPlataNuEsteIntrebata) {
    factura(900, 100, 0, client, eur);
    factura(901, 100, 0, m_client3);
    int n = 0;
    for (const CazAlta& caz : alte) {
        SCOPED_TRACE(caz.nume);
        comanda(++n);
        Ordin prima;
        prima.numar = QStringLiteral("OPX %1").arg(n);
        ASSERT_FALSE(ordin(Comanda, prima));
        const Ordin aDoua{prima.numar + QLatin1String(caz.sufix), QLatin1String(caz.suma),
                          ceas::azi().addDays(caz.zile), caz.euro ? eur : 0};
        EXPECT_FALSE(ordin(caz.drum, aDoua));
        EXPECT_EQ(randuri::numara("select count(*) from plati where numar in (?,?)", {prima.numar, aDoua.numar}), 2);
    }
}

namespace {
// Where a receipt of the same cash is made: the payments window ("Chitanta") by the order's ID, the receipts window on
// the first client's invoice, or the free receipt to the first client.
enum class Fereastra { Plati, Chitante, Libera };
struct CazChitanta {
    const char* nume;
    Fereastra prima, aDoua;
    const char* suma;
};
const CazChitanta chitante[] = {
    {"the payments window by the order's ID, then the receipts window", Fereastra::Plati, Fereastra::Chitante, "20"},
    {"the receipts window, then the payments window by the order's ID", Fereastra::Chitante, Fereastra::Plati, "30"},
    {"the receipts window, then the free receipt", Fereastra::Chitante, Fereastra::Libera, "40"},
};
}  // namespace

// A receipt of an order of two clients made in one window, then the same cash in another: one collection, asked about
// whichever window made it first; "Nu" keeps the one stored.
TEST_F(AceeasiIncasare, ChitantaDinOricareFereastraEsteIntrebata) {
    int n = 0;
    for (const CazChitanta& caz : chitante) {
        SCOPED_TRACE(caz.nume);
        comanda(++n);
        const QString suma = QLatin1String(caz.suma);
        const auto chitanta = [&](Fereastra f) {
            switch (f) {
                case Fereastra::Plati:
                    return chitantaPlati(Comanda, suma);
                case Fereastra::Chitante:
                    return chitantaGenerata(m_fa, suma);
                case Fereastra::Libera:
                    break;
            }
            // the free receipt's clients are the main window's client box's
            struct Principala : InterfataMainNeutra {
                QComboBox combo;
                QComboBox* comboClient() override { return &combo; }
            } principala;
            principala.combo.addItem(QStringLiteral("Client Unu"), client);
            socluri::inregistreazaPrincipala(&principala);
            const auto inapoi = qScopeGuard([] { socluri::inregistreazaPrincipala(nullptr); });
            frmEditareChitanta l;
            l.selecteazaClient(client);
            l.txtSuma->setText(suma);
            l.txtReprezentand->setText("incasare comanda");
            raspunsuri->afisate.clear();
            raspunsuri->raspuns(mesaje::No);
            l.cmdInregistreaza->click();
            raspunsuri->raspunsuri.clear();
            return intrebata(QStringLiteral("o chitanta"));
        };
        ASSERT_FALSE(chitanta(caz.prima));
        EXPECT_TRUE(chitanta(caz.aDoua)) << raspunsuri->ultimulText().toStdString();
        EXPECT_EQ(randuri::numara("select count(*) from chitante where suma=?", {suma.toDouble()}), 1);
        EXPECT_EQ(randuri::numara("select count(*) from plati where suma=?", {suma.toDouble()}), 1);
        EXPECT_DOUBLE_EQ(incasat(m_fa) + incasat(m_fb), suma.toDouble());
    }
}

// A payment stored by the release before, its journal row's fingerprint of that release's shape (the content with the
// payers its road found), typed again after the upgrade the same day by the same road or by the order's ID: asked.
TEST_F(AceeasiIncasare, PlataStocataDeVersiuneaAnterioaraEsteIntrebata) {
    const int ordinDePlata = bd::scalar("select id from tipuridocplati where denumire='Ordin de plata'").toInt();
    int n = 0;
    for (const Drum aDoua : {ClientUnu, Comanda}) {
        SCOPED_TRACE(aDoua == ClientUnu ? "the same road" : "the order's ID");
        comanda(++n);
        Ordin o;
        o.numar = QStringLiteral("OPV %1").arg(n);
        ASSERT_FALSE(ordin(ClientUnu, o));
        const QByteArray veche = scriere::amprenta(
            {QStringLiteral("incasare"), firma, ordinDePlata, o.numar, ceas::azi(), 20.0, ron, client});
        ASSERT_EQ(bd::executa("update scriericonfirmate set amprenta=? where idplata=(select id from plati where "
                              "numar=?)",
                              {QString::fromLatin1(veche.toHex()), o.numar}),
                  1);
        EXPECT_TRUE(ordin(aDoua, o));
        EXPECT_EQ(plati(o.numar), 1);
    }
}

// Two desks send the same payment order at the same moment, each by the order's ID, the estimates putting it on the
// two clients' different invoices: the other desk's write is under way (its transaction open) when this desk's
// window sends its own, which waits for it (the wait shown), then sees it stored and asks; "Nu" keeps the other's.
TEST_F(AceeasiIncasare, DouaStatiiDeodataSeIntalnescSiADouaEsteIntrebata) {
    comanda(1);
    StatieSecundara statie;
    ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
    frmPlati f;
    listeaza(f, Comanda);
    f.cmbDocument->setCurrentIndex(f.cmbDocument->findText("Ordin de plata"));
    f.cmbDocument_Click();
    f.txtNumar->setText("OPW 20");
    f.txtSuma->setText("20");
    f.cmdEstimare->click();
    // the invoice this desk's estimate put it on; the other desk's went on the other one
    const int aici = ferestre::celula(f.grdFacturi, 0, 7).toInt();
    ASSERT_TRUE(aici == m_fa || aici == m_fb);
    ASSERT_EQ(ferestre::celula(f.grdFacturi, 0, 6), "20.00");

    modChitante::ContinutIncasare x;
    x.idFurnizor = firma;
    x.tipPlata = f.cmbDocument->currentData().toInt();
    x.numar = "OPW 20";
    x.data = ceas::azi();
    x.suma = 20;
    x.idMoneda = ron;
    x.platitori = {client, client2};
    modInregistrare::Incasare alta;
    alta.idFurnizor = firma;
    alta.data = ceas::azi();
    alta.idMoneda = ron;
    alta.suma = 20;
    alta.alocari = {{aici == m_fa ? m_fb : m_fa, 20}};
    alta.cuChitanta = false;
    alta.document = *x.tipPlata;
    alta.numarPlata = "OPW 20";
    alta.faraDepasireRest = true;
    alta.cheie = QUuid::createUuid().toString(QUuid::WithoutBraces);
    modChitante::identifica(alta, x);
    auto tinuta = std::make_unique<bd::Tranzactie>(statie.db());
    ASSERT_EQ(modInregistrare::scrieIncasare(alta, statie.db()).stare, modInregistrare::ScriereIncasare::Scris);

    RaspunsLaAsteptare r;
    bool asteptata = false;
    r.pas = [&] {
        asteptata = true;
        tinuta->commit();
    };
    r.raspuns(mesaje::Yes).raspuns(mesaje::No);
    f.cmdInregistreaza->click();
    mesaje::instaleazaRaspunzator(raspunsuri.get());
    if (r.pas) tinuta->commit();
    EXPECT_TRUE(asteptata) << "this desk's write waited for the other's";
    bool intrebat = false;
    for (const auto& m : r.afisate)
        if (m.text.startsWith("S-a inregistrat deja, de curand, o incasare cu acelasi continut: documentul numarul "
                              "OPW 20.")) {
            intrebat = true;
            EXPECT_TRUE(m.implicitNu);
        }
    EXPECT_TRUE(intrebat) << r.ultimulText().toStdString();
    EXPECT_EQ(plati("OPW 20"), 1);
    EXPECT_DOUBLE_EQ(incasat(aici), 0);
    EXPECT_DOUBLE_EQ(incasat(aici == m_fa ? m_fb : m_fa), 20);
}

// An order's invoices and the clients it could be paying are read through the index of the order's ID, never by a
// pass over the firm's invoices (twice a payment, on tens of thousands of invoices), also when the index's statistics
// were counted over invoices that carried no order yet, as an upgrade makes the index on most databases.
TEST_F(AceeasiIncasare, ComandaSeCitestePrinIndexulEi) {
    for (int i = 0; i < 3; ++i) factura(900 + i, 100);
    bd::executa("set statistics index ix_facturi_import");
    comanda(1);
    modAlocare::Filtru f;
    f.idFurnizor = firma;
    f.idComanda = m_comanda;
    f.idMoneda = ron;
    for (const QString& sql : {modAlocare::sqlClientiComanda(), modAlocare::sqlFacturi(f)}) {
        const QString plan = planInterogare(sql);
        EXPECT_TRUE(plan.contains("FACTURI INDEX (IX_FACTURI_IMPORT)")) << plan.toStdString();
    }
    EXPECT_EQ(modAlocare::clientiComanda(firma, m_comanda), (QList<int>{client, client2}));
    EXPECT_EQ(modAlocare::incarcaFacturi(f).size(), 2);
}

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QUuid>
#include <atomic>
#include <barrier>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>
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
    // The question about the same collection stored, naming it, No by default: its text, empty when not asked.
    static QString intrebarea(const mesaje::RaspunsScriptat& r, const QString& ce = QStringLiteral("o incasare")) {
        for (const auto& m : r.afisate)
            if (m.text.startsWith("S-a inregistrat deja, de curand, " + ce + " cu acelasi continut: ")) {
                EXPECT_TRUE(m.implicitNu);
                return m.text;
            }
        return {};
    }
    bool intrebata(const QString& ce = QStringLiteral("o incasare")) const {
        return !intrebarea(*raspunsuri, ce).isEmpty();
    }
    // A free receipt of `suma` to the first client, its text `text`, registered with "Nu" to the question if asked:
    // whether it was asked.
    bool chitantaLibera(const QString& suma, const QString& text) {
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
        l.txtReprezentand->setText(text);
        raspunsuri->afisate.clear();
        raspunsuri->raspuns(mesaje::No);
        l.cmdInregistreaza->click();
        raspunsuri->raspunsuri.clear();
        return intrebata(QStringLiteral("o chitanta"));
    }
    // The payment order `numar` of 20.00 of today another desk sends by road `d` (the order's clients, or the client's
    // box), put on invoice `idFactura`, as the payments window hands it to the writer.
    modInregistrare::Incasare ordinAltaStatie(Drum d, int idFactura, const QString& numar) const {
        modChitante::ContinutIncasare x;
        x.idFurnizor = firma;
        x.tipPlata = bd::scalar("select id from tipuridocplati where denumire='Ordin de plata'").toInt();
        x.numar = numar;
        x.data = ceas::azi();
        x.suma = 20;
        x.idMoneda = ron;
        x.platitori = d == Comanda ? modAlocare::clientiComanda(firma, m_comanda) : QList<int>{idClient(d)};
        modInregistrare::Incasare alta;
        alta.idFurnizor = firma;
        alta.data = ceas::azi();
        alta.idMoneda = ron;
        alta.suma = 20;
        alta.alocari = {{idFactura, 20}};
        alta.cuChitanta = false;
        alta.document = *x.tipPlata;
        alta.numarPlata = numar;
        alta.idClient = d == Comanda ? 0 : idClient(d);
        alta.faraDepasireRest = true;
        alta.cheie = QUuid::createUuid().toString(QUuid::WithoutBraces);
        modChitante::identifica(alta, x);
        return alta;
    }
    // The invoices the payments of number `numar` were put on.
    static QList<int> puse(const QString& numar) {
        QList<int> r;
        bd::Interogare q(
            "select a.idfactura from platifacturi a join plati p on p.id=a.idplata where p.numar=? order "
            "by 1",
            {numar});
        while (q.next()) r << int(q.intreg("idfactura"));
        return r;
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
enum class Schimbare { Niciuna, AltaAnulata, AltaMutata, AdaugataAltuiClient, PlatitaMutata };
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
    {"the client box twice, the invoice paid moved to a third client between", ClientUnu, ClientUnu,
     Schimbare::PlatitaMutata, mesaje::No},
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
            case Schimbare::PlatitaMutata:
                // the first client keeps an invoice to put the repeat on
                bd::executa("update facturi set idclient=? where id=?", {m_client3, puse(o.numar).value(0)});
                factura(10 * n + 3, 100);
                break;
        }
        // the invoice the first was put on (a client's box may list an earlier one of that client)
        const int numarPlatita = bd::scalar("select numar from facturi where id=?", {puse(o.numar).value(0)}).toInt();
        EXPECT_TRUE(ordin(caz.aDoua, o, caz.raspuns));
        // it names the stored one and the invoice it was put on
        EXPECT_TRUE(intrebarea(*raspunsuri)
                        .contains("cu acelasi continut: documentul numarul " + o.numar + ", pe factura seria A nr. " +
                                  QString::number(numarPlatita) + ".\r\nO inregistrati inca o data?"))
            << raspunsuri->ultimulText().toStdString();
        const bool doua = caz.raspuns == mesaje::Yes;
        if (!doua) {
            EXPECT_TRUE(raspunsuri->aAfisat("Nu s-a inregistrat a doua oara (documentul numarul " + o.numar + ")."));
        }
        EXPECT_EQ(plati(o.numar), doua ? 2 : 1);
        EXPECT_DOUBLE_EQ(alocat(o.numar), doua ? 40 : 20);
    }
}

namespace {
// A payment typed by one road and then by the box of the client of the order's other invoice (the one not paid), whom
// nothing of the stored payment names: they meet only through the order of the invoice it was put on.
struct CazLegatura {
    const char* nume;
    Drum prima;
    bool anulata;  // that other invoice cancelled meanwhile, its client paying an invoice outside the order
};
const CazLegatura legaturi[] = {
    {"typed by a client's box, then by the order's other client", ClientUnu, false},
    {"typed by the order's ID, then by the client of its other invoice", Comanda, false},
    {"typed by the order's ID, then by the client of its other invoice, cancelled meanwhile", Comanda, true},
};
}  // namespace

// A payment order of 20.00 typed again by a client its stored copy meets only through the order of the invoice it was
// put on (its other clients, a cancelled invoice's client included): asked, "Nu" keeps the one stored.
TEST_F(AceeasiIncasare, PlataSeIntalnesteDoarPrinComandaFacturiiPlatite) {
    int n = 0;
    for (const CazLegatura& caz : legaturi) {
        SCOPED_TRACE(caz.nume);
        comanda(++n);
        Ordin o;
        o.numar = QStringLiteral("OPL %1").arg(n);
        ASSERT_FALSE(ordin(caz.prima, o));
        const int platita = puse(o.numar).value(0), cealalta = platita == m_fb ? m_fa : m_fb;
        const Drum aDoua =
            bd::scalar("select idclient from facturi where id=?", {cealalta}).toInt() == client ? ClientUnu : ClientDoi;
        if (caz.anulata) {
            ASSERT_TRUE(modInregistrare::scrieAnulare(cealalta, true));
            factura(10 * n + 3, 100, 0, idClient(aDoua));  // that client's invoice outside the order
        }
        EXPECT_TRUE(ordin(aDoua, o)) << raspunsuri->ultimulText().toStdString();
        EXPECT_EQ(plati(o.numar), 1);
        EXPECT_DOUBLE_EQ(alocat(o.numar), 20);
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
            return chitantaLibera(suma, QStringLiteral("incasare comanda"));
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

namespace {
// Two free receipts to one client, one day, one amount: the second's text against the first's.
struct CazLibera {
    const char* nume;
    const char* aDoua;
    bool aceeasi;
};
const CazLibera libere[] = {
    {"the same text: the same receipt", "avans lucrare montaj", true},
    {"another text: another receipt", "chirie decembrie", false},
};
}  // namespace

// A free receipt typed again with the same text is asked about, the box naming the stored one's text; one of another
// text is another collection, stored without a question.
TEST_F(AceeasiIncasare, ChitantaLiberaDeAltTextEsteAltaIncasare) {
    int n = 0;
    for (const CazLibera& caz : libere) {
        SCOPED_TRACE(caz.nume);
        const QString suma = QString::number(50 + ++n);
        ASSERT_FALSE(chitantaLibera(suma, QStringLiteral("avans lucrare montaj")));
        EXPECT_EQ(chitantaLibera(suma, QLatin1String(caz.aDoua)), caz.aceeasi)
            << raspunsuri->ultimulText().toStdString();
        if (caz.aceeasi) {
            EXPECT_TRUE(intrebarea(*raspunsuri, QStringLiteral("o chitanta"))
                            .contains(QStringLiteral(", reprezentand \"avans lucrare montaj\".\r\n")))
                << raspunsuri->ultimulText().toStdString();
        }
        EXPECT_EQ(randuri::numara("select count(*) from chitante where suma=?", {suma.toDouble()}),
                  caz.aceeasi ? 1 : 2);
    }
}

namespace {
// The payments window holding payment order `numar` of 20.00 listed by road `d`, the estimate made: the invoice it put
// it on.
int pregatesteFereastra(frmPlati& f, const QString& numar) {
    f.cmbDocument->setCurrentIndex(f.cmbDocument->findText("Ordin de plata"));
    f.cmbDocument_Click();
    f.txtNumar->setText(numar);
    f.txtSuma->setText("20");
    f.cmdEstimare->click();
    for (int i = 0; i < f.grdFacturi->rowCount(); ++i)
        if (ferestre::celula(f.grdFacturi, i, 6) == "20.00") return ferestre::celula(f.grdFacturi, i, 7).toInt();
    return 0;
}
const Drum drumuriCursa[] = {Comanda, ClientUnu};
}  // namespace

// Two desks send the same payment order at the same moment, by the order's ID or by one client's box, the two putting
// it on different invoices: the other desk's write is under way (its transaction open) when this desk's window sends
// its own, which waits for it (the wait shown), the other commits inside that first wait, and this desk sees it stored
// and asks; "Nu" keeps the other's.
TEST_F(AceeasiIncasare, DouaStatiiDeodataSeIntalnescSiADouaEsteIntrebata) {
    StatieSecundara statie;
    ASSERT_TRUE(statie.deschisa()) << statie.eroare().toStdString();
    int n = 0;
    for (const Drum d : drumuriCursa) {
        SCOPED_TRACE(d == Comanda ? "the order's ID" : "the client's box");
        comanda(++n);
        const int fc = factura(10 * n + 3, 100);  // the first client's other open invoice
        const QString numar = QStringLiteral("OPW %1").arg(n);
        frmPlati f;
        listeaza(f, d);
        const int aici = pregatesteFereastra(f, numar);
        ASSERT_NE(aici, 0);
        const int acolo = d == Comanda ? (aici == m_fa ? m_fb : m_fa) : (aici == fc ? m_fa : fc);
        auto tinuta = std::make_unique<bd::Tranzactie>(statie.db());
        ASSERT_EQ(modInregistrare::scrieIncasare(ordinAltaStatie(d, acolo, numar), statie.db()).stare,
                  modInregistrare::ScriereIncasare::Scris);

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
        EXPECT_TRUE(intrebarea(r).contains("cu acelasi continut: documentul numarul " + numar + ", pe factura"))
            << r.ultimulText().toStdString();
        EXPECT_EQ(puse(numar), QList<int>{acolo});
    }
}

// The other desk's whole write of the same payment order, committed, placed before each statement of this desk's
// window's registration in turn, by the order's ID and by one client's box: exactly one is stored. Before this desk's
// write took the identity's row the other's is stored and this desk asks ("Nu"); after it, the other's waits for this
// desk and is cut at its bound, or finds this desk's payment.
TEST_F(AceeasiIncasare, AltaStatieLaFiecareInstructiuneODataStocata) {
    const QSqlDatabase sursa = bd::conexiune();
    int n = 0;
    for (const Drum d : drumuriCursa) {
        SCOPED_TRACE(d == Comanda ? "the order's ID" : "the client's box");
        std::unique_ptr<frmPlati> f;
        int aici = 0, acolo = 0;
        QString numar;
        modInregistrare::Incasare aOrdinului;
        std::optional<modInregistrare::ScriereIncasare::Stare> alta;
        bool taiata = false;
        laFiecareInstructiune(
            [&] {
                comanda(++n);
                const int fc = factura(10 * n + 3, 100);
                numar = QStringLiteral("OPI %1").arg(n);
                f = std::make_unique<frmPlati>();
                listeaza(*f, d);
                aici = pregatesteFereastra(*f, numar);
                ASSERT_NE(aici, 0);
                acolo = d == Comanda ? (aici == m_fa ? m_fb : m_fa) : (aici == fc ? m_fa : fc);
                aOrdinului = ordinAltaStatie(d, acolo, numar);
                alta.reset();
                taiata = false;
                raspunsuri->afisate.clear();
                raspunsuri->raspunsuri = {mesaje::Yes, mesaje::No};
            },
            [&] { f->cmdInregistreaza->click(); },
            [&] {
                // the other desk on a thread and connection of its own, its waits bounded
                std::thread([&] {
                    StatieSecundara statie(QStringLiteral("statiaalta"), sursa);
                    try {
                        taiata = bd::cuAsteptareLimitata(statie.db(), 1, [&] {
                            alta = modInregistrare::scrieIncasare(aOrdinului, statie.db()).stare;
                        });
                    } catch (const std::exception& e) {
                        ADD_FAILURE() << e.what();
                    }
                }).join();
            },
            [&](int, bool inainte) {
                using S = modInregistrare::ScriereIncasare;
                const bool aStocat = alta == S::Scris;
                EXPECT_TRUE(aStocat || taiata || alta == S::Dublura);
                if (!inainte) {
                    EXPECT_EQ(alta, S::Dublura) << "after this desk's write the other finds it";
                }
                EXPECT_EQ(intrebata(), aStocat) << raspunsuri->ultimulText().toStdString();
                EXPECT_EQ(puse(numar), QList<int>{aStocat ? acolo : aici});
                f.reset();
            });
    }
}

// Two and then three desks, each on a thread and connection of its own, released together by one barrier, send the
// same payment order round after round through the collections' keyed write, each putting it on an invoice of its own,
// by the order's ID or by one client's box: each round exactly one is stored and the others are told it is stored
// (asked, "Nu"); one identity row each.
TEST_F(AceeasiIncasare, StatiiEliberateDeodataStocheazaOData) {
    const QSqlDatabase sursa = bd::conexiune();
    struct Caz {
        int statii, runde;
    };
    int n = 0;
    for (const Caz caz : {Caz{2, 20}, Caz{3, 10}})
        for (const Drum d : drumuriCursa) {
            SCOPED_TRACE(testing::Message()
                         << caz.statii << " desks, " << (d == Comanda ? "the order's ID" : "the client's box"));
            // an invoice of each desk, large enough for every round
            m_comanda = 100 + ++n;
            QList<int> facturi;
            for (int s = 0; s < caz.statii; ++s) {
                const int idClient = d == Comanda ? QList<int>{client, client2, m_client3}[s] : client;
                facturi << factura(1000 * n + s, 100000, 0, idClient);
            }
            if (d == Comanda)
                for (const int id : facturi) bd::executa("update facturi set idimport=? where id=?", {m_comanda, id});
            std::vector<std::vector<modInregistrare::Incasare>> incasari(size_t(caz.statii));
            for (int s = 0; s < caz.statii; ++s)
                for (int k = 0; k < caz.runde; ++k)
                    incasari[size_t(s)].push_back(
                        ordinAltaStatie(d, facturi[s], QStringLiteral("OPS %1 %2").arg(n).arg(k)));
            std::vector<std::vector<int>> stari(size_t(caz.statii), std::vector<int>(size_t(caz.runde), -1));
            std::barrier deodata(caz.statii);
            std::atomic<int> erori{0};
            std::vector<std::thread> fire;
            for (int s = 0; s < caz.statii; ++s)
                fire.emplace_back([&, s] {
                    StatieSecundara statie(QStringLiteral("statiadeodata%1").arg(s), sursa);
                    for (int k = 0; k < caz.runde; ++k) {
                        deodata.arrive_and_wait();
                        if (!statie.deschisa()) continue;
                        modInregistrare::Incasare& inc = incasari[size_t(s)][size_t(k)];
                        try {
                            modInregistrare::ScriereIncasare r;
                            scriere::scrieCuCheie(
                                inc.cheie, [&] { r = modInregistrare::scrieIncasare(inc, statie.db()); }, statie.db());
                            stari[size_t(s)][size_t(k)] = r.stare;
                        } catch (const std::exception& e) {
                            ++erori;
                            ADD_FAILURE() << e.what();
                        }
                    }
                });
            for (auto& t : fire) t.join();
            EXPECT_EQ(erori.load(), 0);
            for (int k = 0; k < caz.runde; ++k) {
                SCOPED_TRACE(testing::Message() << "round " << k);
                int scrise = 0, intrebate = 0;
                for (int s = 0; s < caz.statii; ++s) {
                    scrise += stari[size_t(s)][size_t(k)] == modInregistrare::ScriereIncasare::Scris;
                    intrebate += stari[size_t(s)][size_t(k)] == modInregistrare::ScriereIncasare::Dublura;
                }
                EXPECT_EQ(scrise, 1);
                EXPECT_EQ(intrebate, caz.statii - 1);
                EXPECT_EQ(plati(QStringLiteral("OPS %1 %2").arg(n).arg(k)), 1);
            }
        }
    EXPECT_EQ(randuri::numara("select count(*) from amprenteincasari"), 2 * 20 + 2 * 10)
        << "one row for each payment's identity";
}

// The identities' rows are kept a day: older ones go with the journal's purge, but the one the write under way holds.
TEST_F(AceeasiIncasare, IdentitatileMaiVechiDeOZiPleaca) {
    const QByteArray proprie = QByteArray(32, 'p');
    for (const auto& [amprenta, zile] :
         {std::pair{QByteArray(32, 'v'), 2}, std::pair{QByteArray(32, 'n'), 0}, std::pair{proprie, 2}})
        bd::executa("insert into amprenteincasari(amprenta,data) values(?,dateadd(? day to current_timestamp))",
                    {QString::fromLatin1(amprenta.toHex()), -zile});
    modInregistrare::curataJurnal(bd::conexiune(), proprie);
    EXPECT_EQ(randuri::numara("select count(*) from amprenteincasari where amprenta in (?,?)",
                              {QString::fromLatin1(QByteArray(32, 'n').toHex()), QString::fromLatin1(proprie.toHex())}),
              2);
    EXPECT_EQ(randuri::numara("select count(*) from amprenteincasari"), 2);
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

// A free receipt is compared only with the firm's receipts of its date and amount, read through their index: a day of
// many receipts of other amounts adds no row to what the check reads (it read every receipt of the day, once for each
// part of its statement).
TEST_F(AceeasiIncasare, ChitantaLiberaCiteseDoarChitanteleDeAceeasiSuma) {
    modChitante::ContinutIncasare c;
    c.idFurnizor = firma;
    c.data = ceas::azi();
    c.suma = 100;
    c.idMoneda = ron;
    c.platitori = {client};
    c.text = QStringLiteral("avans");
    const auto citite = [&] {
        const qint64 inainte = randuriCitite();
        EXPECT_FALSE(modChitante::incasareStocata(c, bd::conexiune()).has_value());
        return randuriCitite() - inainte;
    };
    const qint64 faraAlte = citite();
    constexpr int alte = 300;
    for (int i = 0; i < alte; ++i) chitanta(1000 + i, ceas::azi());
    EXPECT_LT(citite() - faraAlte, alte / 10) << "the day's receipts of other amounts were read";
}

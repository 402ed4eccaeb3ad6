#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <functional>
#include <utility>
#include "catalogue/frmMoneda.h"
#include "catalogue/frmMonezi.h"
#include "catalogue/modCursBNR.h"
#include "catalogue/modMonezi.h"
#include "catalogue/tests/server_curs.h"
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "documents/modInregistrare.h"
#include "editor/socluriEditor.h"
#include "options/frmOptiuni.h"
#include "payments/frmPlati.h"
#include "program/tests/editormain.h"
#include "recurring/modFacturiPeriodice.h"
#include "recurring/modPenalizari.h"
#include "testsupport/documenttest.h"
#include "testsupport/ferestre.h"
#include "testsupport/randuri.h"

// A document in the editor (a loaded modification or reversal, or a new one with its lines) is stored in the currency,
// at the rate and with the price decimals it showed, whatever another window did meanwhile to the session's working
// values: the rates window's save, add, delete, refresh and download, the working-currency window, the options' save.
// Those are what the next document starts with.
class MonedaDocumentului : public EditorInMainActiv {
protected:
    void SetUp() override {
        EditorInMainActiv::SetUp();
        setari::scrie("NrZecimale", "2");
        setari::scrie("PreturiFaraTva", "True");
        eur = int(bd::insereaza("insert into monezi(nume,curs) values('EUR',4.97716) returning idmoneda"));
        usd = int(bd::insereaza("insert into monezi(nume,curs) values('USD',4.5) returning idmoneda"));
        porneste();
        idClient = randuri::client("Client Unu", idFirma);
        ed().antetEditor().incarcaClienti();
        ron = modCursBNR::getIdMoneda("RON");
        ASSERT_EQ(sesiune().idMonedaCurenta(), ron);
    }
    void TearDown() override {
        modCursBNR::seteazaVerificareConexiune({});
        EditorInMainActiv::TearDown();
    }

    // An invoice of 1,000 x 12.3456 EUR at 4.9772, its prices with four decimals, numbered after every other.
    int facturaEur() {
        return documenttest::Document{.idFurnizor = idFirma,
                                      .idClient = idClient,
                                      .numar = bd::scalar("select coalesce(max(numar),0)+1 from facturi").toInt(),
                                      .idMoneda = eur,
                                      .curs = 4.9772,
                                      .precizie = 4,
                                      .linii = {{.cantitate = 1000, .pret = 12.3456}}}
            .scrie();
    }
    // A new invoice in EUR, as the operator makes it: four price decimals (as the options would set them), the
    // currency chosen in the working-currency window (which shows the rate the document takes), then its line.
    void facturaNouaEur() {
        sesiune().seteazaPrecizie(4);
        {
            frmMoneda f(false);
            f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findData(eur));
            EXPECT_EQ(f.txtCurs->text(), "4.9772") << "the rate a new document is registered at";
        }
        ed().antetEditor().alegeClient(idClient);
        ed().intrare().alegeMoneda(eur);  // the price typed in EUR
        activeaza();
        linie("Serviciu", "buc", "1000", "12.3456");
        ASSERT_EQ(ed().linii().document().numar(), 1) << raspunsuri->ultimulText().toStdString();
    }
    // The main window active again after a dialog, for the keys typed into the editor.
    void activeaza() {
        fereastra().activateWindow();
        QApplication::setActiveWindow(&fereastra());
        QCoreApplication::processEvents();
    }
    void inregistreaza() {
        raspunsuri->raspunsuri.clear();
        raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes).raspuns(mesaje::Yes);
        ed().controale().cmdInregistreaza->click();
        raspunsuri->raspunsuri.clear();
    }
    // A stored document as its currency, rate, decimals, totals and lines say.
    static QString stocat(int id) {
        bd::Interogare f(
            "select m.nume, f.curs, f.precizie, f.totalvaloare, f.totaltva from facturi f join monezi m "
            "on m.idmoneda=f.idmoneda where f.id=?",
            {id});
        if (!f.next()) return "<none>";
        QStringList r{f.text("nume"), numar(f.numar("curs")), QString::number(f.intreg("precizie")),
                      numar(f.numar("totalvaloare")), numar(f.numar("totaltva"))};
        bd::Interogare l("select cantitate, pret, tva from facturiproduse where idfactura=? order by nrcrt", {id});
        while (l.next())
            r << numar(l.numar("cantitate")) + " x " + numar(l.numar("pret")) + " + " + numar(l.numar("tva"));
        return r.join('|');
    }
    // The same of what the editor would register now.
    QString aratat() {
        const compus::DocumentCompus d = ed().documentCompus();
        const compus::Totaluri t = compus::totaluri(d);
        QStringList r{modCursBNR::getNumeMoneda(d.idMoneda), numar(modGeneral::rotunjeste(d.curs, 6)),
                      QString::number(d.precizie), numar(t.valoare + t.discountValoare), numar(t.tva + t.discountTva)};
        for (const compus::Linie& l : d.linii)
            r << numar(l.cantitate) + " x " + numar(modGeneral::rotunjeste(l.pret, d.precizie)) + " + " +
                     numar(modGeneral::rotunjeste(l.tva, d.precizie));
        return r.join('|');
    }
    static QString numar(double v) { return QString::number(v, 'g', 15); }
    static int ultimaFactura() { return bd::scalar("select max(id) from facturi").toInt(); }

    // The rates window with the row of a currency selected.
    static void laMoneda(frmMonezi& f, const QString& cod) {
        for (int r = 0; r < f.grdMonezi->rowCount(); ++r)
            if (ferestre::celula(f.grdMonezi, r, 0) == cod) {
                f.grdMonezi->setCurrentCell(r, 0);
                emit f.grdMonezi->cellClicked(r, 0);
            }
    }

    int idClient = 0, ron = 0, eur = 0, usd = 0;
};

// A loaded EUR invoice whose lines are typed again after the rates window reset the working currency to the lei: the
// new lines are priced and stored in EUR at the invoice's rate.
TEST_F(MonedaDocumentului, LiniileRetastateRamanInMonedaDocumentului) {
    const int id = facturaEur();
    ASSERT_TRUE(socluri::editor().modificaFactura(id, false));
    {
        frmMonezi f;
        ferestre::ruleaza(f, [&] {
            laMoneda(f, "EUR");
            f.cmdModif_Click();
            f.txtCurs->setText("4.98");
            f.cmdSalvare_Click();
        });
    }
    raspunsuri->raspuns(mesaje::Yes);
    ed().stergeRand(0);
    ASSERT_EQ(ed().linii().document().numar(), 0);
    activeaza();
    linie("Serviciu", "buc", "1000", "12.3456");
    ASSERT_EQ(ed().linii().document().numar(), 1) << raspunsuri->ultimulText().toStdString();
    inregistreaza();
    EXPECT_EQ(stocat(ultimaFactura()), "EUR|4.9772|4|12345.6|2345.66|1000 x 12.3456 + 2345.66")
        << raspunsuri->ultimulText().toStdString();
}

// A new document's rate the table changed while it had lines is the operator's choice: answered Yes, it is registered
// at the new rate, its prices staying in its currency.
TEST_F(MonedaDocumentului, CursulNouSeOferaDocumentuluiNou) {
    facturaNouaEur();
    raspunsuri->raspuns(mesaje::Yes);
    {
        frmMonezi f;
        ferestre::ruleaza(f, [&] {
            laMoneda(f, "EUR");
            f.cmdModif_Click();
            f.txtCurs->setText("4.98");
            f.cmdSalvare_Click();
        });
    }
    EXPECT_TRUE(raspunsuri->aAfisat("Cursul monedei EUR s-a schimbat in Nomenclator monezi: 4.98 in loc de 4.9772"))
        << raspunsuri->ultimulText().toStdString();
    inregistreaza();
    EXPECT_EQ(stocat(ultimaFactura()), "EUR|4.98|4|12345.6|2345.66|1000 x 12.3456 + 2345.66");
}

// The payments window opened while the editor holds an EUR invoice opens on the working currency, as with the editor
// empty.
TEST_F(MonedaDocumentului, PlatileSeDeschidInMonedaDeLucru) {
    const auto monedaPlatilor = [] {
        frmPlati f;
        return f.cmbMoneda->currentText();
    };
    EXPECT_EQ(monedaPlatilor(), "RON");
    ASSERT_TRUE(socluri::editor().modificaFactura(facturaEur(), false));
    EXPECT_EQ(monedaPlatilor(), "RON");
}

// The recurring issue and the penalty run while the editor holds a 4-decimal EUR invoice: the recurring invoice at
// its template's decimals, the penalty invoice at the options' (the next document's), as with the editor empty.
TEST_F(MonedaDocumentului, EmitereaPeriodicaSiPenalizarileNuIauZecimaleleEditorului) {
    // a 5-decimal recurring template of 1,000 x 8.26446 lei, due today
    compus::DocumentCompus s = documenttest::Document{.idFurnizor = idFirma,
                                                      .idClient = idClient,
                                                      .numar = 0,
                                                      .data = ceas::azi(),
                                                      .cotaTva = 0,
                                                      .precizie = 5,
                                                      .linii = {{.cantitate = 1000, .pret = 8.26446}}}
                                   .compus();
    s.tip = compus::Tip::FacturaPeriodica;
    s.planificare.luni = {0};
    s.planificare.zile = {ceas::azi().day()};
    s.planificare.dataInitiala = ceas::azi();
    s.planificare.definita = true;
    const int sablon = modInregistrare::scrieDocument(s).idFactura;
    ASSERT_GT(sablon, 0);
    // an overdue invoice that charges 0.0333 % a day
    setari::scrie("ActivarePenalizari", "True");
    setari::scrie("IntervalPenalizari", "0");
    documenttest::Document{.idFurnizor = idFirma,
                           .idClient = idClient,
                           .numar = 7,
                           .data = ceas::azi().addDays(-60),
                           .scadenta = ceas::azi().addDays(-29),
                           .penalizare = 0.0333,
                           .linii = {},
                           .totaluri = compus::Totaluri{1000, 0, 0, 0, 1000}}
        .scrie();

    ASSERT_TRUE(socluri::editor().modificaFactura(facturaEur(), false));
    ASSERT_EQ(ed().antetEditor().moneda().precizie, 4);
    ASSERT_EQ(modFacturiPeriodice::emiteFacturiPeriodice({sablon}, false).emise, 1);
    modPenalizari::emiteFacturiPenalizare(idFirma);
    EXPECT_EQ(bd::scalar("select f.precizie || ' ' || p.pret from facturi f join facturiperiodiceemise e on "
                         "e.idfactura=f.id join facturiproduse p on p.idfactura=f.id")
                  .toString(),
              "5 8.264460")
        << "the recurring invoice";
    // the penalty: 29 days of 0.0333 % of 1,000 lei, 9.657 lei, at the options' two decimals
    const QString penalizare = bd::scalar(
                                   "select first 1 p.pret || '|' || f.precizie from facturi f join "
                                   "facturipenalizari x on x.idfactura=f.id join facturiproduse p on "
                                   "p.idfactura=f.id order by f.id desc")
                                   .toString();
    EXPECT_EQ(penalizare.section('|', 1), "2") << penalizare.toStdString() << raspunsuri->ultimulText().toStdString();
    const double pret = penalizare.section('|', 0, 0).toDouble();
    EXPECT_GT(pret, 0);
    EXPECT_DOUBLE_EQ(pret, modGeneral::rotunjeste(pret, 2)) << penalizare.toStdString();
}

// Every road that resets the session's working currency, rate or price decimals, against a loaded modification, a
// loaded reversal and a new document, each against the control (no road): what is stored is what the editor showed
// before the road. The rates window's add, delete, refresh and download, and the main window's "Moneda curenta", all
// end in the working currency made again from the settings (`initializeazaMonedaCurenta`); the options' save sets the
// session's decimals.
TEST_F(MonedaDocumentului, DocumentulSeInregistreazaCumLAratatOriceDrumAlMonedeiDeLucru) {
    struct Drum {
        const char* nume;
        std::function<void()> f;
    };
    const Drum drumuri[] = {
        {"niciunul", [] {}},
        {"salvarea cursului in Nomenclator monezi",
         [this] {
             frmMonezi f;
             ferestre::ruleaza(f, [&] {
                 laMoneda(f, "EUR");
                 f.cmdModif_Click();
                 f.txtCurs->setText("4.98");
                 raspunsuri->raspuns(mesaje::No);  // a new document keeps the rate it showed
                 f.cmdSalvare_Click();
             });
         }},
        {"moneda de lucru facuta din nou din setari", [] { modCursBNR::initializeazaMonedaCurenta(); }},
        {"zecimalele optiunilor salvate",
         [] {
             sesiune().seteazaMonedaCurenta(modCursBNR::getIdMoneda("RON"), 1);
             sesiune().seteazaPrecizie(2);
         }},
    };
    enum class Doc { Modificare, Stornare, Nou };
    for (const Drum& drum : drumuri)
        for (const Doc doc : {Doc::Modificare, Doc::Stornare, Doc::Nou}) {
            SCOPED_TRACE(std::string(drum.nume) + (doc == Doc::Modificare ? " / modificare"
                                                   : doc == Doc::Stornare ? " / stornare"
                                                                          : " / document nou"));
            bd::executa("update monezi set curs=4.97716 where idmoneda=?", {eur});
            modCursBNR::initializeazaMonedaCurenta();
            if (doc == Doc::Nou) {
                facturaNouaEur();
            } else {
                ASSERT_TRUE(socluri::editor().modificaFactura(facturaEur(), doc == Doc::Stornare))
                    << raspunsuri->ultimulText().toStdString();
            }
            const QString inainte = aratat();
            ASSERT_TRUE(inainte.startsWith("EUR|4.9772|4|")) << inainte.toStdString();
            drum.f();
            activeaza();
            EXPECT_EQ(aratat(), inainte);
            const int ultima = ultimaFactura();
            inregistreaza();
            ASSERT_GT(ultimaFactura(), ultima) << raspunsuri->ultimulText().toStdString();
            EXPECT_EQ(stocat(ultimaFactura()), inainte);
        }
}

// Another desk deletes the currency of this desk's new document while it has a line: registering is refused in one
// box that names the way out (the currency stays locked while the lines hold prices in it), and that way works: the
// line deleted, another currency chosen, a line again, registered. This desk's own rates window refuses to delete the
// currency of the editor's document, whatever the working currency.
TEST_F(MonedaDocumentului, MonedaStearsaDeAltaStatieSpuneCalea) {
    facturaNouaEur();
    sesiune().seteazaMonedaCurenta(ron, 1);  // the working currency moved on; the document keeps its own
    {
        frmMonezi f;
        ferestre::ruleaza(f, [&] {
            laMoneda(f, "EUR");
            raspunsuri->afisate.clear();
            raspunsuri->raspuns(mesaje::Yes);
            f.cmdSterg_Click();
            raspunsuri->raspunsuri.clear();
            EXPECT_EQ(raspunsuri->ultimulText(),
                      "Nu se poate sterge moneda EUR: documentul deschis in editor este in aceasta moneda!");
        });
    }
    ASSERT_EQ(modCursBNR::getIdMoneda("EUR"), eur);
    ASSERT_TRUE(modMonezi::stergeMoneda(eur));  // the other desk's delete
    activeaza();
    const int ultima = ultimaFactura();
    raspunsuri->afisate.clear();
    inregistreaza();
    EXPECT_EQ(ultimaFactura(), ultima);
    ASSERT_EQ(raspunsuri->afisate.size(), 1) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Moneda documentului a fost stearsa intre timp de pe alt calculator! Documentul nu a fost inregistrat."
              "\r\nMoneda nu se poate schimba cat timp documentul are linii: stergeti liniile, alegeti moneda din nou "
              "(clic pe moneda curenta) si adaugati liniile din nou.");

    raspunsuri->raspuns(mesaje::Yes);
    ed().stergeRand(0);
    ASSERT_EQ(ed().linii().document().numar(), 0);
    {
        frmMoneda f(false);
        EXPECT_FALSE(f.blocata());
        f.cmbMoneda->setCurrentIndex(f.cmbMoneda->findData(usd));
    }
    ed().intrare().alegeMoneda(usd);
    activeaza();
    linie("Serviciu", "buc", "10", "2");
    ASSERT_EQ(ed().linii().document().numar(), 1) << raspunsuri->ultimulText().toStdString();
    inregistreaza();
    ASSERT_GT(ultimaFactura(), ultima) << raspunsuri->ultimulText().toStdString();
    EXPECT_TRUE(stocat(ultimaFactura()).startsWith("USD|4.5|")) << stocat(ultimaFactura()).toStdString();
}

// The currency deleted on another desk while the registration's own questions are open (after the editor's check): the
// writer refuses in the editor's own words, with the way out, nothing stored.
TEST_F(MonedaDocumentului, MonedaStearsaCatIntrebarileInregistrariiSuntDeschiseSpuneCalea) {
    facturaNouaEur();
    struct LaPrimaIntrebare : mesaje::RaspunsScriptat {
        std::function<void()> pas;
        mesaje::Raspuns raspunde(const mesaje::Mesaj& m) override {
            if (pas && m.butoane != mesaje::Butoane::Ok) std::exchange(pas, {})();
            return mesaje::RaspunsScriptat::raspunde(m);
        }
    } r;
    r.pas = [&] { ASSERT_TRUE(modMonezi::stergeMoneda(eur)); };  // the other desk's delete, committed
    mesaje::instaleazaRaspunzator(&r);
    const auto inapoi = qScopeGuard([&] { mesaje::instaleazaRaspunzator(raspunsuri.get()); });
    const int ultima = ultimaFactura();
    r.raspuns(mesaje::Yes).raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    ed().controale().cmdInregistreaza->click();
    EXPECT_FALSE(r.pas) << "no question asked";
    EXPECT_EQ(ultimaFactura(), ultima);
    EXPECT_EQ(r.ultimulText(), modInregistrare::mesajMonedaDocumentuluiStearsa);
    EXPECT_EQ(r.ultimulText(),
              "Moneda documentului a fost stearsa intre timp de pe alt calculator! Documentul nu a fost inregistrat."
              "\r\nMoneda nu se poate schimba cat timp documentul are linii: stergeti liniile, alegeti moneda din nou "
              "(clic pe moneda curenta) si adaugati liniile din nou.");
}

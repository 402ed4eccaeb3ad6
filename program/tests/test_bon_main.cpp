#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include "core/bazadate.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "documents/socluriDocumente.h"
#include "editor/socluriEditor.h"
#include "fiscal/modBonFiscal.h"
#include "printing/tests/vizualizatorinregistrat.h"
#include "program/inregistrare.h"
#include "program/tests/facturaserviciu.h"
#include "shell/tests/mediumain.h"
#include "testsupport/randuri.h"

// The kind "Bon fiscal" registered from the real main window through a simulated PARTNER device.
class BonInMain : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        QLocale::setDefault(QLocale::c());
        idFirma = randuri::firma("Firma Test", {}, "AB");
        tabelsetari::UltimFurnizor.scrieText(QString::number(idFirma));
        setari::scrie("ZileScadenta", "30");
        setari::scrie("CotaTVA", "19");
        schimb = folder() + "/schimb";
        ASSERT_TRUE(QDir().mkpath(schimb));
        tabelsetari::CaleBonFiscal.scrieText(schimb);
        tabelsetari::CasaMarcat.scrieText("PARTNER");
        bd::executa("update furnizori set nrmaxbon=104 where id=?", {idFirma});
        modBonFiscal::uitaBonNeinregistrat();
        // the device program answers within a fraction of a second: checks 50 ms apart, 5 s in all
        modCasaMarcat::seteazaAsteptareImplicita(scurta);
        inregistreazaSubsistemele();
        fereastra().Form_Load();
        ASSERT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
        ed().controale().cmbTipAct->setCurrentIndex(3);
    }
    void TearDown() override {
        for (auto& p : case_) {
            p->kill();
            p->waitForFinished(3000);
        }
        QLocale::setDefault(QLocale::system());
        modCasaMarcat::seteazaAsteptareImplicita({});
        MainTest::TearDown();
    }
    void pornesteCasa() {
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::ForwardedChannels);
        p->start("/usr/bin/python3", {surse() + "/fiscal/tests/casa_simulata.py", "partner", schimb, "ok"});
        ASSERT_TRUE(p->waitForStarted(5000));
        case_.push_back(std::move(p));
    }
    // From the catalogue as goods when its id is given.
    void adaugaPaine(int idProdus = -1) { ed().linii().adauga(liniePaine(idProdus)); }
    frmEditor& ed() { return *socluEditor().zona(); }
    int arhivate() { return int(QDir(folder() + "/bonuri").entryList(QDir::Files).size()); }
    int idFirma = 0;
    QString schimb;
    std::vector<std::unique_ptr<QProcess>> case_;
    const modCasaMarcat::Asteptare scurta{100, 50};
};

TEST_F(BonInMain, BonulSeTiparesteSeInregistreazaSiUrmatorulEstePropus) {
    EXPECT_EQ(ed().controale().txtNumar->text(), "105");
    pornesteCasa();
    adaugaPaine();
    ed().controale().cmdInregistreaza->click();
    EXPECT_TRUE(raspunsuri->aAfisat("Bonul fiscal cu nr 105 a fost tiparit!"));
    EXPECT_EQ(randuri::numara("select count(*) from facturi where tip=11 and numar=105 and idfurnizor=?", {idFirma}),
              1);
    EXPECT_EQ(ed().linii().document().numar(), 0);
    EXPECT_EQ(ed().controale().cmbTipAct->currentIndex(), 3);
    EXPECT_EQ(ed().controale().txtNumar->text(), "106");

    // the same number again in the year: refused before any print, the next proposed
    ed().controale().txtNumar->setText("105");
    adaugaPaine();
    raspunsuri->afisate.clear();
    ed().controale().cmdInregistreaza->click();
    EXPECT_TRUE(raspunsuri->aAfisat("Exista bonul fiscal cu numarul 105 inregistrat in data "));
    EXPECT_EQ(ed().controale().txtNumar->text(), "106");
    EXPECT_EQ(arhivate(), 1);
    EXPECT_EQ(ed().linii().document().numar(), 1);

    ed().controale().txtNumar->clear();
    ed().controale().cmdInregistreaza->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Numarul bonului fiscal nu poate fi vid!");
}

// A counter that fell behind the stored receipts (an older database, another workstation) proposes,
// after a refused number, the first number after it that no receipt of the year holds, not the same one.
TEST_F(BonInMain, NumarulRefuzatPropuneUrmatorulLiber) {
    pornesteCasa();
    adaugaPaine();
    ed().controale().cmdInregistreaza->click();
    ASSERT_TRUE(raspunsuri->aAfisat("Bonul fiscal cu nr 105 a fost tiparit!"))
        << raspunsuri->ultimulText().toStdString();
    pornesteCasa();
    ed().controale().txtNumar->setText("106");
    adaugaPaine();
    ed().controale().cmdInregistreaza->click();
    ASSERT_TRUE(raspunsuri->aAfisat("Bonul fiscal cu nr 106 a fost tiparit!"))
        << raspunsuri->ultimulText().toStdString();
    bd::executa("update furnizori set nrmaxbon=104 where id=?", {idFirma});
    ed().controale().txtNumar->setText("105");
    adaugaPaine();
    ed().controale().cmdInregistreaza->click();
    EXPECT_TRUE(raspunsuri->aAfisat("Exista bonul fiscal cu numarul 105 inregistrat in data "));
    EXPECT_EQ(ed().controale().txtNumar->text(), "107");
}

// Fiscal receipts print the comma-below letters a Romanian keyboard types: folded to the cedilla forms of
// the device's code page, never "?".
TEST_F(BonInMain, VirguliteleDevinSedile) {
    pornesteCasa();
    editor::Linie l;
    l.produs = QStringLiteral("Ștergător țeavă ȘȚ");
    l.cota = "19";
    l.um = "buc";
    l.cantitate = "1";
    l.pret = "5";
    l.valoare = "5.00";
    l.tva = "0.95";
    l.tvaUnitar = "0.95";
    ed().linii().adauga(l);
    ed().controale().cmdInregistreaza->click();
    ASSERT_TRUE(raspunsuri->aAfisat("a fost tiparit!")) << raspunsuri->ultimulText().toStdString();
    QFile f(folder() + "/schimb/../primit-partner.bon");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray primit = f.readAll();
    EXPECT_TRUE(
        primit.contains("\xAAterg\xE3tor \xFE"
                        "eav\xE3 \xAA\xDE"))
        << primit.toStdString();
    EXPECT_FALSE(primit.contains('?'));
}

// "Factura + Bon fiscal" from the register button: the invoice's checks and questions first, then the
// print, then the invoice, its payment by fiscal receipt and the counter in one transaction.
class FacturaBonInMain : public BonInMain {
protected:
    void compune() {
        const int client = randuri::client("Client Unu", idFirma);
        ed().antetEditor().incarcaClienti();
        ed().controale().cmbTipAct->setCurrentIndex(4);
        ed().antetEditor().alegeClient(client);
        adaugaPaine();
        ed().controale().txtNumar->setText("7");
    }
};

TEST_F(FacturaBonInMain, FacturaCuBonulEiSePlatesteCuBonul) {
    compune();
    EXPECT_EQ(ed().controale().txtNrBon->text(), "105");
    pornesteCasa();
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);  // without a delegate; confirm
    // a second press while the device is awaited does nothing
    QTimer::singleShot(100, [&] { ed().controale().cmdInregistreaza->click(); });
    ed().controale().cmdInregistreaza->click();
    ASSERT_TRUE(raspunsuri->aAfisat("Bonul fiscal cu nr 105 a fost tiparit!"))
        << raspunsuri->ultimulText().toStdString();
    ASSERT_EQ(
        randuri::numara("select count(*) from facturi where numar=7 and tip in (1,2,4) and idfurnizor=?", {idFirma}), 1)
        << raspunsuri->ultimulText().toStdString();
    const int id = bd::scalar("select id from facturi where numar=7").toInt();
    EXPECT_EQ(randuri::numara("select count(*) from plati p join platifacturi pf on pf.idplata=p.id "
                              "where p.document=8 and p.numar='105' and pf.idfactura=?",
                              {id}),
              1);
    EXPECT_EQ(bd::scalar("select nrmaxbon from furnizori where id=?", {idFirma}).toInt(), 105);
    EXPECT_EQ(randuri::numara("select count(*) from facturi where tip=11"), 0);
    EXPECT_EQ(arhivate(), 1);
    EXPECT_EQ(ed().linii().document().numar(), 0);
    EXPECT_EQ(ed().controale().txtNrBon->text(), "106");
    // paid by its receipt: the whole amount is cashed
    EXPECT_DOUBLE_EQ(bd::scalar("select incasat from facturi where id=?", {id}).toDouble(), 11.9);
}

TEST_F(FacturaBonInMain, PrevizualizareaDupaInregistrare) {
    tabelsetari::TiparireDupaInregistrare.scrieText("True");
    QStringList aratate;
    // the invoice's layout (with VAT or without) and its key
    VizualizatorInregistrat vizualizator([&](const rapoarte::Cerere& c) {
        const auto& d = std::get<rapoarte::CerereDocument>(c);
        aratate << (d.cuTva ? "factura:" : "facturaN:") + QString::number(d.idFactura);
    });
    rapoarte::Vizualizator* vechi = &rapoarte::vizualizator();
    rapoarte::inregistreaza(&vizualizator);
    compune();
    pornesteCasa();
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    ed().controale().cmdInregistreaza->click();
    rapoarte::inregistreaza(vechi);
    const int id = bd::scalar("select id from facturi where numar=7").toInt();
    ASSERT_GT(id, 0) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(aratate, QStringList{QString("factura:%1").arg(id)});
}

TEST_F(FacturaBonInMain, BonulNetiparitNuScrieFacturaSiPastreazaEditorul) {
    compune();
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    // no device program: nothing answers within the whole wait
    modCasaMarcat::seteazaAsteptareImplicita({4, 50});
    ed().controale().cmdInregistreaza->click();
    EXPECT_TRUE(raspunsuri->aAfisat("Bonul fiscal nu a putut fi tiparit! Eroare casa marcat: "));
    EXPECT_EQ(randuri::numara("select count(*) from facturi where idfurnizor=?", {idFirma}), 0);
    EXPECT_EQ(randuri::numara("select count(*) from plati"), 0);
    EXPECT_EQ(bd::scalar("select nrmaxbon from furnizori where id=?", {idFirma}).toInt(), 104);
    EXPECT_EQ(ed().linii().document().numar(), 1);
}

TEST_F(FacturaBonInMain, RefuzulFacturiiVineInainteDeTiparire) {
    compune();
    ed().controale().txtCotaTVA->setText("7");
    ed().controale().cmdInregistreaza->click();
    EXPECT_EQ(arhivate(), 0);
    EXPECT_EQ(randuri::numara("select count(*) from facturi where idfurnizor=?", {idFirma}), 0);
    EXPECT_FALSE(raspunsuri->aAfisat("Bonul fiscal nu a putut fi tiparit"));
}

// A fresh installation has no warehouse: a receipt of goods is printed and stored as an invoice of them
// would be, without a stock check.
TEST_F(BonInMain, MarfaFaraGestiuneSeTipareste) {
    ASSERT_EQ(randuri::numara("select count(*) from gestiuni"), 0);
    const int id =
        int(bd::insereaza("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) "
                          "values('Paine','P1',1,'buc',5,1,19) returning id"));
    pornesteCasa();
    adaugaPaine(id);
    ed().controale().cmdInregistreaza->click();
    EXPECT_TRUE(raspunsuri->aAfisat("Bonul fiscal cu nr 105 a fost tiparit!"))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_FALSE(raspunsuri->aAfisat("Cantitate stoc insuficienta"));
    EXPECT_EQ(randuri::numara("select count(*) from facturi where tip=11 and numar=105"), 1);
}

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>
#include <memory>
#include "core/bazadate.h"
#include "core/coduri.h"
#include "core/numerotare.h"
#include "core/scrierelimitata.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/cheiescriere.h"
#include "fiscal/modBonFiscal.h"
#include "fiscal/tests/casa_simulata.h"
#include "testsupport/inregistrarealtastatie.h"
#include "testsupport/lainstructiune.h"
#include "testsupport/mediutest.h"
#include "testsupport/randuri.h"

using namespace modBonFiscal;

// Fiscal receipts registered through a simulated PARTNER device program.
class BonFiscal : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        QLocale::setDefault(QLocale::c());
        schimb = folder() + "/schimb";
        ASSERT_TRUE(QDir().mkpath(schimb));
        ASSERT_TRUE(tabelsetari::CaleBonFiscal.scrieText(schimb));
        ASSERT_TRUE(tabelsetari::CasaMarcat.scrieText("PARTNER"));
        firma = randuri::firma("Alfa");
        ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        uitaBonNeinregistrat();
    }
    void TearDown() override {
        for (auto& p : case_) {
            p->kill();
            p->waitForFinished(3000);
        }
        QLocale::setDefault(QLocale::system());
        BazaTest::TearDown();
    }
    void pornesteCasa(const QString& mod = "ok") {
        ASSERT_TRUE(casaGata(
            lanseazaCasaSimulata(case_, surse() + "/fiscal/tests/casa_simulata.py", {"partner", schimb, mod})));
    }
    static QByteArray citeste(const QString& cale) {
        QFile f(cale);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Bread 2 x 5 + 19% VAT, with a 10% discount line of its own, numbered 105.
    DocumentCompus bon() const {
        DocumentCompus d;
        d.tip = compus::Tip::BonFiscal;
        d.idFurnizor = firma;
        d.firmaPlatitoare = true;
        d.numar = 105;
        d.cotaTva = 19;
        d.discountProcent = 0;
        d.modPlata = "numerar";
        d.data = QDate(2026, 3, 12);
        d.idMoneda = ron;
        compus::Linie l;
        l.produs = "Paine";
        l.um = "buc";
        l.cantitate = 2;
        l.pret = 5;
        l.valoare = 10;
        l.tva = 1.9;
        l.tvaUnitar = 0.95;
        l.cotaTva = 19;
        compus::Linie ds = l;
        ds.produs = "discount Paine (10%)";
        ds.tip = editor::TipLinie::Discount;
        ds.cantitate = -1;
        ds.pret = 1;
        ds.valoare = -1;
        ds.tva = -0.19;
        ds.tvaUnitar = 0;
        d.linii = {l, ds};
        return d;
    }
    // The same goods on an invoice numbered AB 7 with its receipt 105.
    DocumentCompus facturaCuBon() const {
        DocumentCompus d = bon();
        d.tip = compus::Tip::FacturaBon;
        d.numarBon = 105;
        d.numar = 7;
        d.serie = "AB";
        d.scadenta = d.data;
        return d;
    }
    // Another desk's receipt: milk 3 x 4 + 19% VAT, numbered `numar`.
    DocumentCompus altBon(qint32 numar) const {
        DocumentCompus d = bon();
        d.numar = numar;
        d.linii.removeLast();
        d.linii[0].produs = "Lapte";
        d.linii[0].cantitate = 3;
        d.linii[0].pret = 4;
        d.linii[0].valoare = 12;
        d.linii[0].tva = 2.28;
        d.linii[0].tvaUnitar = 0.76;
        return d;
    }
    // Another desk registers its receipt `numar`: the counter raised and the receipt stored, committed together. Its
    // answer, or nothing when it was cut waiting on rows this desk holds.
    std::optional<modInregistrare::Scriere> altaStatieInregistreaza(qint32 numar) {
        const DocumentCompus d = altBon(numar);
        const int f = firma;
        return peAltaStatie<modInregistrare::Scriere>([&](QSqlDatabase db) {
            bd::Tranzactie t(db);
            bd::executa(db, "update furnizori set nrmaxbon=? where id=? and coalesce(nrmaxbon,0)<?", {numar, f, numar});
            modInregistrare::OptiuniScriere o;
            o.cuDelegatNou = false;
            o.cuStoc = false;
            o.incasatIntegral = true;
            const modInregistrare::Scriere s = modInregistrare::scrieDocument(d, o, db);
            if (s.stare == modInregistrare::Scriere::Scris) t.commit();
            return s;
        });
    }
    // The operator presses, then again with what each answer left in the box, as the editor does.
    Rezultat apasa(DocumentCompus& d, int ori = 3) {
        Rezultat r = inregistreaza(d, scurta);
        for (int i = 1; i < ori && r.stare != Rezultat::Inregistrat; ++i) {
            if (r.numarPropus > 0) d.numar = r.numarPropus;
            r = inregistreaza(d, scurta);
        }
        return r;
    }
    // This desk's sale (bread, 10 before VAT) stored, by its number.
    QList<int> vanzareaStocata() {
        QList<int> numere;
        bd::Interogare q("select numar from facturi where tip=11 and totalvaloare=10 order by id");
        while (q.next()) numere.append(int(q.intreg("numar")));
        return numere;
    }
    int documente() { return randuri::numara("select count(*) from facturi where tip=11"); }
    QVariant contor() { return bd::scalar("select nrmaxbon from furnizori where id=?", {firma}); }
    int arhivate() { return int(QDir(folder() + "/bonuri").entryList(QDir::Files).size()); }

    QString schimb;
    int firma = 0, ron = 0;
    std::vector<std::unique_ptr<QProcess>> case_;
    const modCasaMarcat::Asteptare scurta{250, 20, 10};  // five seconds, checked often
};

TEST_F(BonFiscal, RefuzurileVinInainteDeTiparire) {
    struct Caz {
        const char* nume;
        std::function<void(DocumentCompus&)> strica;
        QString mesaj;
        Camp camp;
    };
    const QList<Caz> cazuri = {
        {"fara cale", [](DocumentCompus&) { tabelsetari::CaleBonFiscal.scrieText(""); },
         "Nu este setata calea bonului fiscal! Folositi meniul Optiuni -> Setari casa de marcat", Camp::Niciunul},
        {"fara casa", [](DocumentCompus&) { tabelsetari::CasaMarcat.scrieText(""); },
         "Nu este setat tipul casei de marcat! Folositi meniul Optiuni -> Setari casa de marcat", Camp::Niciunul},
        {"numar zero", [](DocumentCompus& d) { d.numar = 0; },
         "Numarul bonului este eronat. Verificati numarul introdus!", Camp::Numar},
        {"numar text, cu factura",
         [](DocumentCompus& d) {
             d.numarBon = 0;
             d.tip = compus::Tip::FacturaBon;
         },
         "Numarul bonului este eronat. Verificati numarul introdus!", Camp::NumarBon},
        {"cota necunoscuta", [](DocumentCompus& d) { d.cotaTva = 7; }, "Cota TVA introdusa nu exista in baza de date!",
         Camp::Niciunul},
        {"cota goala", [](DocumentCompus& d) { d.cotaTva = qQNaN(); }, "Cota TVA introdusa nu exista in baza de date!",
         Camp::Niciunul},
        {"fara linii", [](DocumentCompus& d) { d.linii.clear(); },
         "Nu ati introdus produse pe bon. Nu puteti inregistra un document vid!", Camp::Produs},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        tabelsetari::CaleBonFiscal.scrieText(schimb);
        tabelsetari::CasaMarcat.scrieText("PARTNER");
        DocumentCompus d = bon();
        c.strica(d);
        raspunsuri->afisate.clear();
        const Rezultat r = inregistreazaBon(d, scurta);
        EXPECT_EQ(r.stare, Rezultat::Refuzat);
        EXPECT_EQ(r.camp, c.camp);
        EXPECT_EQ(raspunsuri->ultimulText(), c.mesaj);
        EXPECT_EQ(arhivate(), 0);
        EXPECT_TRUE(QDir(schimb).entryList(QDir::Files).isEmpty());
    }
    EXPECT_EQ(documente(), 0);
}

TEST_F(BonFiscal, BonTiparitSeInregistreazaCuContorulSiLiniile) {
    pornesteCasa();
    DocumentCompus d = bon();
    const Rezultat r = inregistreazaBon(d, scurta);
    ASSERT_EQ(r.stare, Rezultat::Inregistrat) << r.motiv.toStdString();
    EXPECT_TRUE(raspunsuri->aAfisat("Bonul fiscal cu nr 105 a fost tiparit!"));
    EXPECT_EQ(contor().toInt(), 105);
    bd::Interogare q(
        "select tip,numar,incasat,totalvaloare,totaltva,discountvaloare,aretva,idgestiune from facturi where id=?",
        {r.idDocument});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.intreg("tip"), CodTipAct::BonFiscal);
    EXPECT_EQ(q.intreg("numar"), 105);
    EXPECT_DOUBLE_EQ(q.numar("incasat"), 10.71);
    EXPECT_DOUBLE_EQ(q.numar("totalvaloare"), 10);
    EXPECT_DOUBLE_EQ(q.numar("discountvaloare"), -1);
    EXPECT_EQ(q.intreg("aretva"), 1);
    EXPECT_TRUE(q.esteNull("idgestiune"));
    EXPECT_EQ(randuri::numara("select count(*) from facturiproduse where idfactura=?", {r.idDocument}), 2);
    // the line's own discount went to the device with its VAT: 1 + 0.19
    const QByteArray primit = citeste(folder() + "/primit-partner.bon");
    EXPECT_TRUE(primit.contains(";1.19;-1;")) << primit.toStdString();
    EXPECT_FALSE(bonNeinregistrat());
}

TEST_F(BonFiscal, EroareaCaseiNuScrieNimic) {
    pornesteCasa("eroare");
    bd::executa("update furnizori set nrmaxbon=100 where id=?", {firma});
    DocumentCompus d = bon();
    const Rezultat r = inregistreazaBon(d, scurta);
    EXPECT_EQ(r.stare, Rezultat::Netiparit);
    EXPECT_TRUE(raspunsuri->aAfisat("Bonul fiscal nu a putut fi tiparit! Eroare casa marcat: 0x2B;\"eroare ceruta\""));
    EXPECT_EQ(documente(), 0);
    EXPECT_EQ(contor().toInt(), 100);
    EXPECT_FALSE(bonNeinregistrat());
}

// A receipt the exchange folder cannot take (its file's name past the system's limit) never reached the device: told
// unprinted by its cause, nothing stored and the receipt not remembered as printed, so the next press, with the
// folder set right, prints it before it is stored.
TEST_F(BonFiscal, BonulNepredatNuEsteTinutDrepTiparit) {
    QString lung = folder() + "/lung";
    while (lung.size() < 4090) lung += '/' + QString(std::min<qsizetype>(200, 4089 - lung.size()), u'd');
    ASSERT_TRUE(QDir().mkpath(lung));
    ASSERT_TRUE(tabelsetari::CaleBonFiscal.scrieText(lung));
    DocumentCompus d = bon();
    Rezultat r;
    ASSERT_NO_THROW(r = inregistreazaBon(d, scurta));
    EXPECT_EQ(r.stare, Rezultat::Netiparit);
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Bonul fiscal nu a putut fi tiparit! Eroare casa marcat: Fisierul " + folder() +
                  "/Tarvelo.bon nu poate fi mutat in folderul casei de marcat " + lung +
                  "/: numele este prea lung. Verificati ca programul sa poata scrie in acest folder (setarea "
                  "CaleBonFiscal).");
    EXPECT_FALSE(bonNeinregistrat());
    EXPECT_EQ(documente(), 0);
    QFile jurnal(folder() + "/error.log");
    ASSERT_TRUE(jurnal.open(QIODevice::ReadOnly));
    EXPECT_TRUE(jurnal.readAll().contains("File name too long"));

    ASSERT_TRUE(tabelsetari::CaleBonFiscal.scrieText(schimb));
    pornesteCasa();
    raspunsuri->afisate.clear();
    const Rezultat a = inregistreazaBon(d, scurta);
    ASSERT_EQ(a.stare, Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
    EXPECT_TRUE(raspunsuri->aAfisat("Bonul fiscal cu nr 105 a fost tiparit!")) << "printed, not stored unprinted";
    EXPECT_EQ(documente(), 1);
}

// After a confirmed print the storing fails: the receipt is kept, and registering it again stores it
// without handing it to the device a second time.
TEST_F(BonFiscal, BonTiparitNeinregistratNuSeTiparesteDinNou) {
    pornesteCasa();
    DocumentCompus d = bon();
    d.linii[0].cod = QString(60, QChar('x'));  // longer than its column: the insert fails after the print
    const Rezultat r = inregistreazaBon(d, scurta);
    ASSERT_EQ(r.stare, Rezultat::TiparitNeinregistrat);
    EXPECT_TRUE(raspunsuri->aAfisat("Bonul fiscal cu nr 105 a fost tiparit, dar nu a putut fi inregistrat"));
    EXPECT_EQ(documente(), 0);
    EXPECT_EQ(contor().toInt(), 105) << "the printed number stays claimed";
    ASSERT_TRUE(bonNeinregistrat());
    EXPECT_EQ(bonNeinregistrat()->numar, "105");
    EXPECT_EQ(arhivate(), 1);
    // recorded in the program folder: a restart (nothing in memory) still knows it was printed
    EXPECT_TRUE(QFileInfo(folder() + "/bonneinregistrat.dat").isFile());

    // no device answers now: a second print would fail
    d.linii[0].cod.clear();
    const Rezultat a = inregistreazaBon(d, scurta);
    ASSERT_EQ(a.stare, Rezultat::Inregistrat) << a.motiv.toStdString();
    EXPECT_TRUE(
        raspunsuri->aAfisat("Bonul fiscal cu nr 105 tiparit anterior a fost inregistrat, fara a fi tiparit din nou."))
        << "nothing printed at this press: the operator is told which receipt was stored";
    EXPECT_EQ(documente(), 1);
    EXPECT_EQ(contor().toInt(), 105);
    EXPECT_EQ(arhivate(), 1);
    EXPECT_FALSE(bonNeinregistrat());
    EXPECT_FALSE(QFileInfo::exists(folder() + "/bonneinregistrat.dat"));
}

// The invoice road: the invoice and its payment are written in the receipt's transaction; a failure
// there leaves no payment (the counter keeps the printed number claimed).
TEST_F(BonFiscal, FacturaSiPlataInTranzactiaBonului) {
    pornesteCasa();
    DocumentCompus d = facturaCuBon();
    d.linii[0].cod = QString(60, QChar('x'));  // longer than its column: the invoice is not written
    const Rezultat r = inregistreazaBon(d, scurta);
    EXPECT_EQ(r.stare, Rezultat::TiparitNeinregistrat);
    EXPECT_EQ(randuri::numara("select count(*) from plati"), 0);
    EXPECT_EQ(randuri::numara("select count(*) from facturi"), 0);
    EXPECT_EQ(contor().toInt(), 105) << "the printed number stays claimed";
    d.linii[0].cod.clear();
    // another receipt number in its box: the printed receipt keeps the one it was printed with, told so
    d.numarBon = 106;
    const Rezultat a = inregistreazaBon(d, scurta);
    ASSERT_EQ(a.stare, Rezultat::Inregistrat) << a.motiv.toStdString();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Bonul fiscal tiparit anterior a fost inregistrat cu nr 105, fara a fi tiparit din nou.");
    EXPECT_EQ(arhivate(), 1);
    EXPECT_EQ(randuri::numara("select count(*) from plati where document=8 and numar='105'"), 1);
    EXPECT_EQ(randuri::numara("select count(*) from platifacturi where idfactura=?", {a.idDocument}), 1);
    // the invoice is paid: its incasat is the grand total its payment carries
    EXPECT_DOUBLE_EQ(bd::scalar("select incasat from facturi where id=?", {a.idDocument}).toDouble(), 10.71);
    EXPECT_EQ(bd::scalar("select tip from facturi where id=?", {a.idDocument}).toInt(), CodTipAct::Factura);
    EXPECT_EQ(documente(), 0);  // no receipt document of its own on the invoice road
    EXPECT_EQ(contor().toInt(), 105);
}

// While one registration waits for the device, the register command answers at once and prints nothing.
TEST_F(BonFiscal, OADouaInregistrareInTimpulAsteptariiEsteOprita) {
    pornesteCasa();
    DocumentCompus d = bon();
    Rezultat aDoua;
    bool rulat = false;
    // runs at the first turn of the event loop, which is the wait for the device; a timer of the test
    // that never fires there cannot fire after it either
    QTimer aDouaComanda;
    aDouaComanda.setSingleShot(true);
    QObject::connect(&aDouaComanda, &QTimer::timeout, [&] {
        DocumentCompus alta = bon();
        aDoua = inregistreazaBon(alta, scurta);
        rulat = true;
    });
    aDouaComanda.start(0);
    const Rezultat r = inregistreazaBon(d, scurta);
    EXPECT_TRUE(rulat);
    EXPECT_EQ(aDoua.stare, Rezultat::InCurs);
    EXPECT_EQ(r.stare, Rezultat::Inregistrat);
    EXPECT_EQ(documente(), 1);
    EXPECT_EQ(arhivate(), 1);
    EXPECT_FALSE(inregistrareInCurs());
}

TEST_F(BonFiscal, NumarulExistentInAcelasiAn) {
    pornesteCasa();
    DocumentCompus d = bon();
    ASSERT_EQ(inregistreazaBon(d, scurta).stare, Rezultat::Inregistrat);
    EXPECT_EQ(bonExistent(firma, 2026, "105"), QDate(2026, 3, 12));
    EXPECT_FALSE(bonExistent(firma, 2027, "105"));
    EXPECT_FALSE(bonExistent(firma, 2026, "106"));
    EXPECT_FALSE(bonExistent(firma, 2026, "x"));
}

// A receipt numbered below the counter (typed by the operator) leaves the counter where it was: the next
// proposal never falls back onto numbers already used.
TEST_F(BonFiscal, ContorulNuScade) {
    pornesteCasa();
    DocumentCompus d = bon();
    ASSERT_EQ(inregistreazaBon(d, scurta).stare, Rezultat::Inregistrat);
    EXPECT_EQ(contor().toInt(), 105);
    pornesteCasa();
    d.numar = 50;
    ASSERT_EQ(inregistreazaBon(d, scurta).stare, Rezultat::Inregistrat);
    EXPECT_EQ(contor().toInt(), 105);
    EXPECT_EQ(contor().toInt() + 1, 106);
}

// Goods leave the warehouse with the receipt, oldest lot first; a shortage is refused before the print.
TEST_F(BonFiscal, StoculIeseCuBonulSiLipsaSeRefuzaInainteDeTiparire) {
    const int g = 7;
    bd::executa("insert into gestiuni(id,denumire,tip,idfurnizor) values (?,'Depozit',1,?)", {g, firma});
    bd::executa(
        "insert into produse(id,tip,denumire,cod,um,pret,idmoneda,cotatva) values (501,1,'Paine','P1','buc',5,?,19)",
        {ron});
    bd::executa(
        "insert into stoc(id,idgestiune,cantitate,pretstoc,pretachizitie,dataintrare,idprodus) "
        "values (gen_id(gen_stoc_id,1),?,10,5.95,4,?,501)",
        {g, QDate(2026, 1, 5)});
    DocumentCompus d = bon();
    d.idGestiune = g;
    d.linii[0].tipProdus = 1;
    d.linii[0].idProdus = 501;
    d.linii[0].cantitate = 20;
    EXPECT_EQ(inregistreazaBon(d, scurta).stare, Rezultat::Refuzat);
    EXPECT_TRUE(raspunsuri->aAfisat("Cantitate stoc insuficienta pentru produsul Paine!"));
    EXPECT_EQ(arhivate(), 0);

    pornesteCasa();
    d.linii[0].cantitate = 2;
    const Rezultat r = inregistreazaBon(d, scurta);
    ASSERT_EQ(r.stare, Rezultat::Inregistrat) << r.motiv.toStdString();
    EXPECT_DOUBLE_EQ(bd::scalar("select sum(cantitate) from stoc where idprodus=501 and idgestiune=?", {g}).toDouble(),
                     8);
    EXPECT_DOUBLE_EQ(
        bd::scalar("select sum(cantitate) from facturiprodusestoc where idfactura=?", {r.idDocument}).toDouble(), 2);
    EXPECT_EQ(bd::scalar("select idgestiune from facturi where id=?", {r.idDocument}).toInt(), g);
}

// A firm without warehouses: goods go out on a receipt as on an invoice, stored without touching the stock
// (no shortage refused, no lots).
TEST_F(BonFiscal, FaraGestiuneBonulNuVerificaStocul) {
    bd::executa(
        "insert into produse(id,tip,denumire,cod,um,pret,idmoneda,cotatva) values (501,1,'Paine','P1','buc',5,?,19)",
        {ron});
    pornesteCasa();
    DocumentCompus d = bon();
    d.idGestiune = -1;
    d.linii[0].tipProdus = 1;
    d.linii[0].idProdus = 501;
    const Rezultat r = inregistreazaBon(d, scurta);
    ASSERT_EQ(r.stare, Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
    EXPECT_FALSE(raspunsuri->aAfisat("Cantitate stoc insuficienta"));
    EXPECT_EQ(randuri::numara("select count(*) from facturiprodusestoc where idfactura=?", {r.idDocument}), 0);
    EXPECT_EQ(randuri::numara("select count(*) from stoc"), 0);
    EXPECT_EQ(arhivate(), 1);
}

// The invoice road without a warehouse runs the invoices' stock step: its warning, then the print, with no
// stock checked or moved.
TEST_F(BonFiscal, FacturaCuBonFaraGestiuneAvertizeazaSiNuAtingeStocul) {
    bd::executa(
        "insert into produse(id,tip,denumire,cod,um,pret,idmoneda,cotatva) values (501,1,'Paine','P1','buc',5,?,19)",
        {ron});
    pornesteCasa();
    DocumentCompus d = facturaCuBon();
    d.idClient = randuri::client("Client", firma);
    d.numeClient = "Client";
    d.idGestiune = -1;
    d.linii[0].tipProdus = 1;
    d.linii[0].idProdus = 501;
    // without a delegate; the warning; confirmed
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Ok).raspuns(mesaje::Yes);
    const Rezultat r = inregistreaza(d, scurta);
    ASSERT_EQ(r.stare, Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
    EXPECT_TRUE(raspunsuri->aAfisat("Pentru a schimba stocul, modificati stocul initial din programul Morvana!"));
    EXPECT_FALSE(raspunsuri->aAfisat("Cantitate stoc insuficienta"));
    EXPECT_EQ(randuri::numara("select count(*) from facturiprodusestoc"), 0);
}

namespace {
// The cut of a printed receipt's storing: the print was made, so the cut's cause alone, never its "nothing was done",
// then that the printed receipt is kept and stored at the next press, `cand`, without a second print.
QString taiat(const EroareNefacuta& e) {
    return "Bonul fiscal cu nr 105 a fost tiparit, dar nu a fost inregistrat. " + e.cauza +
           "\r\nBonul tiparit este pastrat: apasati din nou butonul de inregistrare " + e.cand +
           ", iar bonul se inregistreaza fara a fi tiparit din nou.";
}
}  // namespace

// After the print, the receipts' numbering row held by another transaction: the storing waits a bounded time with the
// wait shown, is cut, stores nothing and keeps the receipt as printed and not stored (its number claimed in the
// counter), the operator told the cause in one box (no error.log line). Whatever another desk does meanwhile (saves the
// firm, registers a receipt of another number), the press again, once the other has ended, stores it once under its
// number, without a second print.
TEST_F(BonFiscal, StocareaPeRanduriTinuteSeTaieSiBonulTiparitSeInregistreazaOData) {
    const int vechi = bd::secundeAsteptareScriere;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    struct Caz {
        const char* nume;
        std::function<void()> intreTimp;
        int contorDupa;
        int stocatCu = 105;
    };
    const Caz cazuri[] = {
        {"nothing", [] {}, 105},
        {"another desk saves the firm",
         [&] {
             StatieSecundara alta;
             bd::executa(alta.db(), "update furnizori set denumire=?, telefon=? where id=?", {"Alfa", "0722", firma});
         },
         105},
        {"another desk registers receipt 106",
         [&] { ASSERT_EQ(altaStatieInregistreaza(106)->stare, modInregistrare::Scriere::Scris); }, 106},
        // its own number taken: refused as any number stored, told that the printed receipt takes the one proposed
        {"another desk registers receipt 105",
         [&] { ASSERT_EQ(altaStatieInregistreaza(105)->stare, modInregistrare::Scriere::Scris); }, 106, 106},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        bd::executa("delete from facturiproduse");
        bd::executa("delete from facturi");
        bd::executa("update furnizori set nrmaxbon=100 where id=?", {firma});
        QDir(folder() + "/bonuri").removeRecursively();
        raspunsuri->afisate.clear();
        raspunsuri->asteptari.clear();
        bd::secundeAsteptareScriere = 2;
        pornesteCasa();
        const auto inchide = qScopeGuard([] { bd::inchideConexiuneNoua(QStringLiteral("altaStatie")); });
        QSqlDatabase alta = bd::conexiuneNoua(QStringLiteral("altaStatie"));
        ASSERT_TRUE(alta.transaction());
        bd::executa(alta,
                    "update or insert into numerotare (idfurnizor, familie, serie) values (?, ?, '') "
                    "matching (idfurnizor, familie, serie)",
                    {firma, int(numerotare::Familie::BonFiscal)});

        DocumentCompus d = bon();
        const Rezultat r = inregistreazaBon(d, scurta);
        EXPECT_EQ(r.stare, Rezultat::TiparitNeinregistrat);
        ASSERT_FALSE(raspunsuri->asteptari.isEmpty());
        EXPECT_TRUE(raspunsuri->asteptari.first().startsWith("Se asteapta serverul: "))
            << raspunsuri->asteptari.first().toStdString();
        EXPECT_EQ(raspunsuri->asteptari.last(), "");
        ASSERT_EQ(raspunsuri->afisate.size(), 2) << "the print's box, then the cut's";
        EXPECT_EQ(raspunsuri->ultimulText(), taiat(scriere::EroareDateOcupate()));
        EXPECT_TRUE(raspunsuri->ultimulText().contains("dupa ce se incheie cealalta operatie"));
        EXPECT_FALSE(raspunsuri->ultimulText().contains("Nu s-a facut nimic"));
        EXPECT_EQ(documente(), 0);
        EXPECT_EQ(contor().toInt(), 105) << "the printed number stays claimed";
        ASSERT_TRUE(bonNeinregistrat());
        EXPECT_EQ(bonNeinregistrat()->numar, "105");
        EXPECT_EQ(arhivate(), 1);
        EXPECT_FALSE(QFileInfo::exists(folder() + "/error.log"));
        ASSERT_TRUE(alta.rollback());

        c.intreTimp();
        // no device answers now: a second print would fail
        raspunsuri->afisate.clear();
        raspunsuri->asteptari.clear();
        const Rezultat a = apasa(d);
        ASSERT_EQ(a.stare, Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
        EXPECT_TRUE(raspunsuri->asteptari.isEmpty());
        if (c.stocatCu == 105) {
            ASSERT_EQ(raspunsuri->afisate.size(), 1) << raspunsuri->ultimulText().toStdString();
            EXPECT_EQ(raspunsuri->ultimulText(),
                      "Bonul fiscal cu nr 105 tiparit anterior a fost inregistrat, fara a fi tiparit din nou.");
        } else {
            ASSERT_EQ(raspunsuri->afisate.size(), 2);
            EXPECT_TRUE(
                raspunsuri->afisate[0].text.startsWith("Exista bonul fiscal cu numarul 105 inregistrat in data "));
            EXPECT_TRUE(raspunsuri->afisate[0].text.endsWith(
                "\r\nVerificati numarul documentului!\r\nBonul tiparit este pastrat: apasati din nou butonul de "
                "inregistrare, iar bonul se inregistreaza cu nr 106, fara a fi tiparit din nou."))
                << raspunsuri->afisate[0].text.toStdString();
            EXPECT_EQ(raspunsuri->ultimulText(),
                      "Bonul fiscal tiparit anterior a fost inregistrat cu nr 106, fara a fi tiparit din nou.");
        }
        EXPECT_EQ(vanzareaStocata(), QList<int>{c.stocatCu});
        EXPECT_EQ(contor().toInt(), c.contorDupa);
        EXPECT_EQ(arhivate(), 1);
        EXPECT_FALSE(bonNeinregistrat());
    }
}

// An earlier storing of the receipt whose outcome a lost link hid stays pending, and that link's transaction, which
// the desk cannot end (restarted since, or a user the server refuses it to), still holds its key and the receipts'
// numbering: the
// printed receipt's storing is cut, told that the earlier write is not settled, and kept as printed. Once the server
// let it go, the press again asks the journal first (not stored: its key claimed so) and stores the receipt once,
// under the key that check left, without a second print.
TEST_F(BonFiscal, BonulRepetatDupaScriereaNelamuritaSeInregistreazaSubCheiaVerificarii) {
    const int vechi = bd::secundeAsteptareScriere;
    bd::secundeAsteptareScriere = 2;
    const auto restabileste = qScopeGuard([&] { bd::secundeAsteptareScriere = vechi; });
    scriere::instaleaza();  // as the program does: the cut names this desk's pending write
    scriere::nelamurite::reincarca();
    const auto uita = qScopeGuard([] {
        QFile::remove(scriere::nelamurite::fisier());
        scriere::nelamurite::reincarca();
    });
    pornesteCasa();
    DocumentCompus d = bon();
    d.cheieScriere = compus::cheieNoua();
    const QString cheie = d.cheieScriere;
    ASSERT_TRUE(
        scriere::nelamurite::adauga({cheie, scriere::amprenta(d), scriere::identitateBaza(), "inregistrarea lui"}));
    const auto inchide = qScopeGuard([] { bd::inchideConexiuneNoua(QStringLiteral("altaStatie")); });
    QSqlDatabase alta = bd::conexiuneNoua(QStringLiteral("altaStatie"));
    ASSERT_TRUE(alta.transaction());
    bd::executa(alta, "insert into scriericonfirmate(cheie) values(?)", {cheie});
    bd::executa(alta,
                "update or insert into numerotare (idfurnizor, familie, serie) values (?, ?, '') "
                "matching (idfurnizor, familie, serie)",
                {firma, int(numerotare::Familie::BonFiscal)});

    const Rezultat r = inregistreazaBon(d, scurta);
    EXPECT_EQ(r.stare, Rezultat::TiparitNeinregistrat);
    EXPECT_FALSE(raspunsuri->asteptari.isEmpty());
    EXPECT_EQ(raspunsuri->ultimulText(), taiat(scriere::EroareScriereNelamurita("inregistrarea lui")));
    EXPECT_FALSE(raspunsuri->ultimulText().contains("nu se face acum"));
    EXPECT_EQ(documente(), 0);
    ASSERT_TRUE(bonNeinregistrat());
    EXPECT_EQ(arhivate(), 1);

    ASSERT_TRUE(alta.rollback());
    raspunsuri->afisate.clear();
    const Rezultat a = inregistreaza(d, scurta);
    ASSERT_EQ(a.stare, Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
    EXPECT_FALSE(raspunsuri->aAfisat("nu a putut fi inregistrat")) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(documente(), 1);
    EXPECT_EQ(arhivate(), 1);
    EXPECT_FALSE(bonNeinregistrat());
    EXPECT_EQ(randuri::numara("select count(*) from scriericonfirmate where cheie=? and nescrisa=1", {cheie}), 1);
    const QString scrisa =
        bd::scalar("select cheie from scriericonfirmate where idfactura=?", {a.idDocument}).toString();
    EXPECT_FALSE(scrisa.isEmpty());
    EXPECT_NE(scrisa, cheie);
}

// Both desks propose receipt 105; the other desk registers its own 105 before each statement of this desk's press in
// turn, and the operator presses again with what each answer leaves in the box. The device gets this sale once and it
// is stored once: under 105 where the other desk's did not get it, else under the next free number, 106 (told which,
// once it was printed); a number the other desk took before the print is refused before it.
TEST_F(BonFiscal, NumarulLuatDeAltaStatieNuDuceLaOADouaTiparire) {
    const LimiteStatii limite;
    Sesiune::Firma lucru;
    lucru.id = firma;
    sesiune().seteazaFirma(lucru);
    const auto goleste = qScopeGuard([] { sesiune().golesteFirma(); });
    int dupaTiparire = 0, inainteaTiparirii = 0;
    laFiecareInstructiune(
        [&] {
            bd::executa("delete from facturiproduse");
            bd::executa("delete from facturi");
            bd::executa("update furnizori set nrmaxbon=104 where id=?", {firma});
            uitaBonNeinregistrat();
            QDir(folder() + "/bonuri").removeRecursively();
            raspunsuri->afisate.clear();
            pornesteCasa();
        },
        [&] {
            DocumentCompus d = bon();
            const Rezultat r = apasa(d);
            ASSERT_EQ(r.stare, Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
        },
        [&] {
            const auto pentruAlta = limite.pentruAlta();
            altaStatieInregistreaza(105);
        },
        [&](int, bool) {
            ASSERT_EQ(arhivate(), 1) << "the sale went to the device more than once";
            const bool luat = randuri::numara(
                                  "select count(*) from facturi where tip=11 and numar=105 and "
                                  "totalvaloare=12") == 1;
            ASSERT_EQ(vanzareaStocata(), QList<int>{luat ? 106 : 105});
            EXPECT_FALSE(bonNeinregistrat());
            if (luat && !raspunsuri->aAfisat("Bonul fiscal cu nr 105 a fost tiparit")) ++inainteaTiparirii;
            if (raspunsuri->aAfisat("Bonul fiscal cu nr 105 a fost tiparit, dar nu a putut fi inregistrat")) {
                ++dupaTiparire;
                EXPECT_TRUE(raspunsuri->aAfisat("bonul se inregistreaza cu nr 106, fara a fi tiparit din nou."));
                EXPECT_EQ(raspunsuri->ultimulText(),
                          "Bonul fiscal tiparit anterior a fost inregistrat cu nr 106, fara a fi tiparit din nou.");
            }
            EXPECT_EQ(contor().toInt(), luat ? 106 : 105);
        });
    EXPECT_GT(dupaTiparire, 0) << "no round met the other desk's receipt after the print";
    EXPECT_GT(inainteaTiparirii, 0);
}

// The number another desk printed and has not stored yet (its claim in the firm's counter, or a printed receipt it
// keeps) is refused before the print, the next one proposed; the counter's number of an earlier year is free again.
TEST_F(BonFiscal, UltimulNumarTiparitAlFirmeiSeRefuzaInainteDeTiparire) {
    struct Caz {
        const char* nume;
        QDate anulTrecut;  // a receipt 105 stored then
        bool refuzat;
    };
    const Caz cazuri[] = {
        {"printed on another desk, not stored", {}, true},
        {"stored last year", QDate(2025, 12, 31), false},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.nume);
        bd::executa("delete from facturiproduse");
        bd::executa("delete from facturi");
        QDir(folder() + "/bonuri").removeRecursively();
        raspunsuri->afisate.clear();
        if (c.anulTrecut.isValid()) {
            DocumentCompus vechi = altBon(105);
            vechi.data = c.anulTrecut;
            modInregistrare::OptiuniScriere o;
            o.cuDelegatNou = false;
            o.cuStoc = false;
            ASSERT_EQ(modInregistrare::scrieDocument(vechi, o).stare, modInregistrare::Scriere::Scris);
        }
        {
            StatieSecundara alta;
            bd::executa(alta.db(), "update furnizori set nrmaxbon=105 where id=?", {firma});
        }
        pornesteCasa();
        DocumentCompus d = bon();
        const Rezultat r = inregistreaza(d, scurta);
        if (c.refuzat) {
            EXPECT_EQ(r.stare, Rezultat::Refuzat);
            EXPECT_EQ(r.camp, Camp::Numar);
            EXPECT_EQ(r.numarPropus, 106);
            EXPECT_EQ(raspunsuri->ultimulText(),
                      "Bonul fiscal cu numarul 105 este ultimul tiparit pentru aceasta firma (pe acest calculator sau "
                      "pe altul).\r\nVerificati numarul documentului!");
            EXPECT_EQ(arhivate(), 0);
            EXPECT_TRUE(QDir(schimb).entryList(QDir::Files).isEmpty());
            EXPECT_FALSE(bonNeinregistrat());
            d.numar = r.numarPropus;
            ASSERT_EQ(inregistreaza(d, scurta).stare, Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
            EXPECT_EQ(vanzareaStocata(), QList<int>{106});
        } else {
            ASSERT_EQ(r.stare, Rezultat::Inregistrat) << raspunsuri->ultimulText().toStdString();
            EXPECT_EQ(vanzareaStocata(), QList<int>{105});
        }
        EXPECT_EQ(arhivate(), 1);
    }
}

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <set>
#include "core/eroare.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "printing/frmVizualizareRaport.h"
#include "printing/modCereri.h"
#include "printing/modSituatii.h"
#include "printing/modTiparire.h"
#include "printing/tests/ajutor.h"
#include "printing/tests/exemplecereri.h"
#include "printing/tests/parametriraport.h"
#include "testsupport/randuri.h"

using V = QVariantList;
using namespace rapoarte;

namespace {
// What the statements' preparation makes of a request; empty for a request it does not prepare.
modSituatii::Pregatire pregatire(const rapoarte::Cerere& c) {
    return std::visit(
        [](const auto& x) -> modSituatii::Pregatire {
            if constexpr (requires { modSituatii::pregateste(x); })
                return modSituatii::pregateste(x);
            else
                return {};
        },
        c);
}

// What the modal viewer showed: its caption, the viewer's texts and the report exported to PDF.
struct Aratat {
    bool aratat = false;
    QString caption, titlu, descriere, text, pdf;
    QString hartie;
    QList<tiparire::Neplasat> neplasate;
};

// Runs `pas` on the modal viewer once it shows, while *activ holds.
void laFereastraModala(std::shared_ptr<bool> activ, std::function<void(frmVizualizareRaport&)> pas) {
    QTimer::singleShot(0, [activ, pas] {
        if (!*activ) return;
        auto* f = qobject_cast<frmVizualizareRaport*>(QApplication::activeModalWidget());
        if (!f) {
            laFereastraModala(activ, pas);
            return;
        }
        *activ = false;
        pas(*f);
    });
}

const QString totalFactura = QStringLiteral("totalvaloare+totaltva+discountvaloare+discounttva");

}  // namespace

class Situatii : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        firma = randuri::firma(QStringLiteral("Alfa Comert SRL"), QStringLiteral("RO123456"));
        bd::executa("update furnizori set sediu='Str. Morii 4, Cluj-Napoca', telefon='0264 111 222' where id=?",
                    {firma});
        sesiune().seteazaFirma({firma, QStringLiteral("Alfa Comert SRL"), true, false});
        ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        eur = int(bd::insereaza("insert into monezi (nume, curs) values ('EUR', 4.97) returning idmoneda"));
        beta = randuri::client(QStringLiteral("Beta Distributie SRL"), firma);
        gamma = randuri::client(QStringLiteral("Gamma Service SRL"), firma);
        bd::executa(
            "update clienti set judet='Cluj', sediu='Bd. Eroilor 10, Cluj-Napoca', persoanacontact='Ana Pop', "
            "tara='Romania' where id=?",
            {beta});
        bd::executa("update clienti set judet='Iasi', sediu='Str. Lunga 2, Iasi' where id=?", {gamma});
        laptop = produs("Laptop Pro 14", "LP14", 1, 4000);
        mouse = produs("Mouse optic", "MO1", 1, 50);
        produs("Servicii instalare", "SI", 0, 200);
        // January 2024: two invoices, a cancelled one, a proforma, one in euro and a blank numbered one
        f1 = factura(1, 101, "2024-01-10", beta, ron, 1,
                     {{"LP14", "Laptop Pro 14", 2, 4000}, {"MO1", "Mouse optic", 5, 50}}, 9817.5);
        factura(1, 102, "2024-01-20", gamma, ron, 1,
                {{"SI", "Servicii instalare", 1, 200}, {"MO1", "Mouse optic", 10, 50}}, 0);
        const int anulata = factura(1, 103, "2024-01-25", beta, ron, 1, {{"LP14", "Laptop Pro 14", 1, 4000}}, 0);
        bd::executa("update facturi set anulat=1 where id=?", {anulata});
        factura(3, 5, "2024-01-15", gamma, ron, 1, {{"LP14", "Laptop Pro 14", 7, 4000}}, 0);
        factura(1, 104, "2024-01-28", gamma, eur, 4.97, {{"LP14", "Laptop Pro 14", 1, 850}}, 0);
        faraClient = factura(1, 105, "2024-01-29", 0, ron, 1, {}, 0);
        for (const auto& [doc, prod, cant, pret] : QList<std::tuple<int, int, double, double>>{
                 {f1, laptop, 2, 3000}, {f1, mouse, 5, 30}, {f1 + 1, mouse, 10, 30}, {f1 + 4, laptop, 1, 3000}})
            bd::executa(
                "insert into facturiprodusestoc (id, idfactura, idprodus, cantitate, pretachizitie) values (?, ?, ?, "
                "?, ?)",
                {++idStoc, doc, prod, cant, pret});
        frmVizualizareRaport::iesireImprimanta = cale("imprimanta.pdf");
    }
    void TearDown() override {
        frmVizualizareRaport::descarca();
        frmVizualizareRaport::iesireImprimanta.clear();
        sesiune().golesteFirma();
        BazaTest::TearDown();
    }

    int produs(const char* denumire, const char* cod, int tip, double pret) {
        return int(
            bd::insereaza("insert into produse (id, tip, denumire, cod, um, pret, idmoneda, cotatva) values "
                          "((select coalesce(max(id), 0) + 1 from produse), ?, ?, ?, 'buc', ?, ?, 19) returning id",
                          {tip, QString::fromUtf8(denumire), QString::fromUtf8(cod), pret, ron}));
    }
    struct Linie {
        const char* cod;
        const char* denumire;
        double cantitate, pret;
    };
    int factura(int tip, int numar, const char* data, int client, int moneda, double curs, const QList<Linie>& linii,
                double incasat) {
        const int id = ++idFactura;
        double valoare = 0;
        for (const auto& l : linii) valoare += l.cantitate * l.pret;
        bd::executa(
            "insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, scadenta, totalvaloare, totaltva, "
            "incasat, "
            "idmoneda, curs, idgestiune) values (?, ?, ?, ?, 'AB', ?, ?, dateadd(30 day to cast(? as date)), ?, ?, ?, "
            "?, ?, 1)",
            {id, tip, firma, client ? QVariant(client) : QVariant(QMetaType(QMetaType::Int)), numar,
             QString::fromLatin1(data), QString::fromLatin1(data), valoare, valoare * 0.19, incasat, moneda, curs});
        int nr = 0;
        for (const auto& l : linii)
            bd::executa(
                "insert into facturiproduse (id, idfactura, nrcrt, produsdenumire, codprodus, produsum, cantitate, "
                "pret, tva, cotatva) "
                "values (?, ?, ?, ?, ?, 'buc', ?, ?, ?, 19)",
                {++idLinie, id, ++nr, QString::fromUtf8(l.denumire), QString::fromUtf8(l.cod), l.cantitate, l.pret,
                 l.cantitate * l.pret * 0.19});
        return id;
    }

    // Runs a request and, when the viewer shows, exports what it shows to `pdf` and closes it; the text
    // is read at once unless the caller reads several files together.
    Aratat cere(const Cerere& c, const QString& pdf = {}) {
        Aratat a;
        auto activ = std::make_shared<bool>(true);
        laFereastraModala(activ, [&a, &pdf, this](frmVizualizareRaport& f) {
            a.aratat = true;
            a.caption = f.windowTitle();
            a.titlu = f.titluRaport;
            a.descriere = f.descriereRaport;
            if (f.raport) {
                a.hartie = f.raport->sablon().pagina.hartie;
                a.pdf = pdf.isEmpty() ? cale("afisat.pdf") : pdf;
                f.raport->exportaPdf(a.pdf);
                if (pdf.isEmpty()) a.text = textPdf(a.pdf);
                a.neplasate = f.raport->neplasate();
            }
            f.close();
        });
        try {
            frmVizualizareRaport::arata(c);
        } catch (...) {
            *activ = false;
            throw;
        }
        *activ = false;
        return a;
    }

    static Perioada perioada(const char* a, const char* b) {
        return {QDate::fromString(QString::fromLatin1(a), Qt::ISODate),
                QDate::fromString(QString::fromLatin1(b), Qt::ISODate)};
    }
    const Perioada ian = perioada("2024-01-01", "2024-01-31");
    // The examples' data of one month: the fixture's firm, `client`'s document `factura` in `moneda`, and the product
    // of its one line (a new product row, as `produs` makes it).
    exemple::Date luna(int client, int factura, int moneda, const char* de, const char* la, const char* cod,
                       const char* denumire, double pret) {
        exemple::Date d;
        d.firma = firma;
        d.client = client;
        d.factura = factura;
        d.moneda = moneda;
        d.perioada = perioada(de, la);
        d.codProdus = QString::fromUtf8(cod);
        d.denumireProdus = QString::fromUtf8(denumire);
        d.produs = produs(denumire, cod, 1, pret);
        return d;
    }
    // the fixture's rows as the examples of every request take them
    exemple::Date date() const {
        exemple::Date d;
        d.firma = firma;
        d.client = beta;
        d.factura = f1;
        d.chitanta = 1;
        d.moneda = ron;
        d.produs = laptop;
        d.codProdus = QStringLiteral("LP14");
        d.denumireProdus = QStringLiteral("Laptop Pro 14");
        d.perioada = ian;
        return d;
    }
    int firma = 0, ron = 0, eur = 0, beta = 0, gamma = 0, laptop = 0, mouse = 0, f1 = 0, faraClient = 0;
    int idFactura = 0, idLinie = 0, idStoc = 0;
};

// Every statement previews from believable data: the template, its fields, the viewer's texts and the
// caption; what each one lists and leaves out is read back from the exported PDF.
namespace {
// The statement's template filled as its preparation says, its placed texts joined: what its page shows.
QString paginaCompletata(const modSituatii::Pregatire& p) {
    tiparire::Raport r = modRapoarte::deschideSablon(p.sablon);
    modRapoarte::completeazaCampuri(r, p.campuri, p.stergeIntai);
    QStringList texte;
    for (const auto& t : r.textePlasate()) texte << t.linii.join(QString());
    return texte.join(u'|');
}
}  // namespace

TEST_F(Situatii, FiecareSituatieSePrevizualizeazaSiSeExporta) {
    const QString luna = QStringLiteral("01.01.2024 - 31.01.2024");
    // captions in Romanian dates, whatever the system's locale
    const QString scurt = luna;
    const QString bara = QStringLiteral("01/01/2024 - 31/01/2024");
    const QString vanzari = "((x.tip<>3 and x.tip<5 and avizfacturat=0) or x.tip=11) and x.anulat=0 ";
    const QString cuAvize = "(" + vanzari.left(vanzari.indexOf(" and x.anulat")) +
                            " or (x.id in (select id from facturi where tip=5 and avizfacturat=0))) " +
                            " and x.anulat=0 ";
    // the sales filters the requests' flags choose are the dialogs' texts
    EXPECT_EQ(modCereri::filtruTipTop(false), vanzari);
    EXPECT_EQ(modCereri::filtruTipTop(true), cuAvize);
    EXPECT_EQ(modCereri::filtruTipProfit(false), " " + vanzari);
    struct Caz {
        QString nume;
        Cerere cerere;
        QString titlu, descriere, caption;
        QStringList contine, lipseste;
    };
    const QList<Caz> cazuri = {
        {"situatie_venituri",
         CerereVenituri{firma, ian, true},
         "Situatie venituri",
         luna,
         "Situatia veniturilor facturate pe perioada: " + scurt,
         {"Beta Distributie SRL", "Gamma Service SRL", "9817.50"},
         {}},
        {"situatie_venituriN",
         CerereVenituri{firma, ian, false},
         "Situatie venituri",
         luna,
         "Situatia veniturilor facturate pe perioada: " + scurt,
         {"Beta Distributie SRL"},
         {}},
        {"situatie_facturi_anulate",
         CerereFacturiAnulate{firma, ian, true},
         "Situatie facturi anulate",
         luna,
         "Lista de facturi anulate din perioada " + bara,
         {"Lista facturilor anulate", "103", "4000.00", "4760.00"},
         {"101", "Gamma"}},
        {"situatie_facturi_anulateN",
         CerereFacturiAnulate{firma, ian, false},
         "Situatie facturi anulate",
         luna,
         "Lista de facturi anulate din perioada " + bara,
         {"103", "Beta Distributie SRL"},
         {"4760.00"}},
        {"situatie_clienti_toti",
         CerereClienti{firma, std::nullopt, ian, CampData::Data, true, FiltruFacturi::Toate, true},
         "Situatie clienti",
         luna,
         "Situatia clientilor pe perioada: " + scurt,
         {"Beta Distributie SRL", "Gamma Service SRL"},
         {}},
        {"situatie_client",
         CerereClienti{firma, beta, ian, CampData::Data, true, FiltruFacturi::Toate, true},
         "Situatie client",
         "Beta Distributie SRL " + luna,
         "Situatia clientului pe perioada: " + scurt,
         {"Beta Distributie SRL", "101"},
         {"102"}},
        {"situatie_clientN",
         CerereClienti{firma, gamma, ian, CampData::Data, false, FiltruFacturi::Neincasate, false},
         "Situatie client",
         "Gamma Service SRL " + luna,
         "Situatia clientului pe perioada: " + scurt,
         {"102"},
         {"9817.50"}},
        {"situatie_incasari",
         CerereIncasari{firma, ian, CampData::Data, false, OrdineIncasari::SumaDeIncasat, "Cluj", true},
         "Situatie incasari",
         luna,
         "Situatia incasarilor pe perioada: " + scurt,
         {"Situatia incasarilor", "Beta Distributie", "9817.50"},
         {"Gamma"}},
        {"situatie_incasariN",
         CerereIncasari{firma, ian, CampData::Data, true, OrdineIncasari::Termen, "Iasi", false},
         "Situatie incasari",
         luna,
         "Situatia incasarilor pe perioada: " + scurt,
         {"Gamma Service", "102", "5027.16"},
         {"Beta", "9817.50"}},
        {"situatie_partener_toti",
         CerereParteneri{firma, std::nullopt, ian, CampData::Data, OrdineIncasari::Cronologica, ron},
         "Situatie parteneri",
         luna,
         "Situatia partenerilor pe perioada: " + scurt,
         {"Situatia partenerilor", "Beta Distributie SRL", "Gamma Service SRL", "101", "102", "RON"},
         {"104", "103"}},
        {"situatie_partener",
         CerereParteneri{firma, gamma, ian, CampData::Data, OrdineIncasari::Cronologica, eur},
         "Situatie partener",
         "Gamma Service SRL " + luna,
         "Situatia partenerului pe perioada: " + scurt,
         {"104", "EUR", "1011.50"},
         {"102", "Beta"}},
        {"situatie_TopProduse",
         CerereTopProduse{firma, ian, ron, 2, OrdineTop::Valorica, false},
         "Top 2 produse vandute",
         "Top 2 produse vandute " + luna,
         "Top produse vandute pe perioada: " + scurt,
         {"Laptop Pro 14", "12224.50", "Mouse optic", "750.00"},
         {"Servicii instalare"}},
        {"situatie_TopProduse",
         CerereTopProduse{firma, ian, eur, 100, OrdineTop::Cantitativa, true},
         "Top 100 produse vandute",
         "Top 100 produse vandute " + luna,
         "Top produse vandute pe perioada: " + scurt,
         {"Mouse optic", "Servicii instalare", "2459.66", "EUR"},
         {}},
        {"situatie_ProfitProduse",
         CerereProfitProduse{firma, ian, ron, OrdineProfit::Valorica, true, false, std::nullopt, std::nullopt},
         "Profit produse vandute",
         "Profit produse vandute " + luna,
         "Profit produse pe perioada: " + scurt,
         {"Laptop Pro 14", "3224.50", "Mouse optic", "300.00", "3524.50"},
         {"Servicii instalare"}},
        {"situatie_ProfitProduse",
         CerereProfitProduse{firma, ian, ron, OrdineProfit::Alfabetica, false, false, laptop, 1},
         "Profit produse vandute",
         "Profit produse vandute " + luna,
         "Profit produse pe perioada: " + scurt,
         {"Laptop Pro 14", "3224.50"},
         {"Mouse optic"}},
        {"SituatieVanzariProduseP",
         CerereClientiProdus{"LP14", "Laptop Pro 14", firma, ian},
         "Situatie Vanzari Produse",
         luna,
         "Clienti care au cumparat un anumit produs in perioada " + bara,
         {"Beta Distributie SRL", "Gamma Service SRL", "LP14 Laptop Pro 14"},
         {}},
        {"SituatieVanzariProduseC",
         CerereProduseClient{beta, firma, ian},
         "Situatie Vanzari Produse Client",
         luna,
         "Produse cumparate in perioada " + bara,
         {"Beta Distributie SRL", "Laptop Pro 14", "Mouse optic", "8250.00"},
         {"Servicii instalare"}},
    };
    // every statement shown and exported first, then all read by one pdftotext run
    QList<Aratat> aratate;
    QStringList fisiere;
    for (const auto& c : cazuri) {
        aratate << cere(c.cerere, cale(QStringLiteral("afisat%1.pdf").arg(aratate.size())));
        ASSERT_TRUE(aratate.last().aratat) << c.nume.toStdString() << " " << c.titlu.toStdString();
        fisiere << aratate.last().pdf;
    }
    const QStringList texte = textePdf(fisiere);
    ASSERT_EQ(texte.size(), cazuri.size());
    for (qsizetype i = 0; i < cazuri.size(); ++i) {
        const auto& c = cazuri[i];
        SCOPED_TRACE(c.nume.toStdString() + " " + c.titlu.toStdString());
        Aratat& a = aratate[i];
        a.text = texte[i];
        EXPECT_EQ(a.titlu, c.titlu);
        EXPECT_EQ(a.descriere, c.descriere);
        EXPECT_EQ(a.caption, c.caption);
        // the PDF names what it shows
        EXPECT_EQ(titluPdf(a.pdf), c.caption);
        EXPECT_TRUE(a.text.contains("Alfa Comert SRL")) << a.text.toStdString();
        for (const auto& t : c.contine)
            EXPECT_TRUE(a.text.contains(t)) << t.toStdString() << "\n" << a.text.toStdString();
        for (const auto& t : c.lipseste)
            EXPECT_FALSE(a.text.contains(t)) << t.toStdString() << "\n" << a.text.toStdString();
    }
    EXPECT_FALSE(QFile::exists(cale("imprimanta.pdf")));
}

TEST_F(Situatii, OptiuneaDataDinDialogAlegeColoanaPerioadei) {
    // invoice 101 is due on 9 February: by due date it belongs to February
    const Perioada feb = perioada("2024-02-01", "2024-02-29");
    Aratat a = cere(CerereClienti{firma, beta, feb, CampData::Scadenta, true, FiltruFacturi::Toate, true});
    EXPECT_TRUE(a.text.contains("101")) << a.text.toStdString();
    a = cere(CerereClienti{firma, beta, feb, CampData::Data, true, FiltruFacturi::Toate, true});
    EXPECT_FALSE(a.text.contains("101"));

    a = cere(CerereParteneri{firma, std::nullopt, feb, CampData::Scadenta, OrdineIncasari::Termen, ron});
    EXPECT_TRUE(a.text.contains("Beta Distributie SRL")) << a.text.toStdString();
}

TEST_F(Situatii, FaraFacturiAnulateDoarMesajul) {
    // an offer sent to the printer leaves the viewer loaded with its texts
    Aratat a = cere(CerereOferta{Mod::Tiparire, firma, QDate(2024, 3, 5)});
    ASSERT_FALSE(a.aratat);
    ASSERT_EQ(frmVizualizareRaport::instanta().titluRaport, "Oferta preturi");
    a = cere(CerereFacturiAnulate{firma, perioada("2024-02-01", "2024-02-29"), true});
    EXPECT_FALSE(a.aratat);
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->afisate[0].text, "Nu exista facturi anulate in perioada selectata");
    EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic);
    // the viewer keeps the texts of the previous report
    EXPECT_EQ(frmVizualizareRaport::instanta().titluRaport, "Oferta preturi");
    EXPECT_EQ(frmVizualizareRaport::instanta().descriereRaport, "Alfa Comert SRL 05.03.2024");
    // a cancelled document of any kind opens the report
    bd::executa("update facturi set anulat=1, data='2024-02-03' where tip=3");
    a = cere(CerereFacturiAnulate{firma, perioada("2024-02-01", "2024-02-29"), true});
    EXPECT_TRUE(a.aratat);
}

// The county, product and warehouse reach the template only as bound values: a county written as SQL
// is a county no client has.
TEST_F(Situatii, FiltreleSuntValoriLegate) {
    Aratat a = cere(CerereIncasari{firma, ian, CampData::Data, false, OrdineIncasari::Cronologica, "Cluj's", true});
    EXPECT_TRUE(a.aratat);
    EXPECT_FALSE(a.text.contains("Beta"));
    for (const QString& rau :
         {QString("Cluj' or '1'='1"), QString("Cluj' or 1=1 --"), QString("'; delete from facturi")}) {
        for (const bool cuTva : {true, false}) {
            a = cere(CerereIncasari{firma, ian, CampData::Data, false, OrdineIncasari::Cronologica, rau, cuTva});
            EXPECT_TRUE(a.aratat) << rau.toStdString();
            EXPECT_FALSE(a.text.contains("Beta")) << rau.toStdString();
            EXPECT_FALSE(a.text.contains("Gamma")) << rau.toStdString();
        }
    }
    a = cere(CerereProfitProduse{firma, ian, ron, OrdineProfit::Valorica, false, false, -1, std::nullopt});
    EXPECT_FALSE(a.text.contains("Laptop")) << a.text.toStdString();
    EXPECT_EQ(bd::scalar("select count(*) from facturi").toInt(), 6);
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(Situatii, PliculPeHartieDLDupaMod) {
    // a statement first: the envelope names its own PDF and mail
    cere(CerereVenituri{firma, ian, true});
    Aratat a = cere(CererePlic{Mod::Previzualizare, f1});
    ASSERT_TRUE(a.aratat);
    EXPECT_EQ(a.caption, "Plic");
    EXPECT_EQ(a.titlu, "Plic");
    EXPECT_EQ(a.descriere, "Beta Distributie SRL AB 101");
    EXPECT_EQ(a.hartie, "DL");
    for (const char* t : {"Alfa Comert SRL", "Str. Morii 4, Cluj-Napoca", "Beta Distributie SRL", "In atentia: Ana Pop",
                          "Bd. Eroilor 10, Cluj-Napoca", "Judet: Cluj"})
        EXPECT_TRUE(a.text.contains(t)) << t << "\n" << a.text.toStdString();

    // print mode: one copy, no window
    a = cere(CererePlic{Mod::Tiparire, f1});
    EXPECT_FALSE(a.aratat);
    ASSERT_TRUE(QFile::exists(cale("imprimanta.pdf")));
    EXPECT_EQ(paginiPdf(cale("imprimanta.pdf")), 1);
    QProcess info;
    info.start("pdfinfo", {cale("imprimanta.pdf")});
    info.waitForFinished();
    const QString dimensiuni = QString::fromUtf8(info.readAllStandardOutput());
    // DL lying on its side: 220 x 110 mm
    EXPECT_TRUE(
        QRegularExpression("Page size:\\s+62[34](\\.\\d+)? x 31[12](\\.\\d+)? pts").match(dimensiuni).hasMatch())
        << dimensiuni.toStdString();
    QFile::remove(cale("imprimanta.pdf"));

    // mailed, an envelope shows and prints nothing
    a = cere(CererePlic{Mod::Mail, f1});
    EXPECT_FALSE(a.aratat);
    EXPECT_FALSE(QFile::exists(cale("imprimanta.pdf")));
}

// Envelopes of a batch: a document without a client is skipped with a note and the batch goes on.
TEST_F(Situatii, PlicFaraClientSeSare) {
    for (int id : {faraClient, f1}) EXPECT_NO_THROW(frmVizualizareRaport::arata(CererePlic{Mod::TiparireLot, id}));
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->afisate[0].text, "Documentul AB 105 nu are client: plicul nu se tipareste.");
    const QString text = textPdf(cale("imprimanta.pdf"));
    EXPECT_TRUE(text.contains("Beta Distributie SRL")) << text.toStdString();
}

TEST_F(Situatii, OfertaDePreturi) {
    tabelsetari::TiparireLogo.scrieDaNu(true);
    cere(CerereVenituri{firma, ian, true});
    Aratat a = cere(CerereOferta{Mod::Previzualizare, firma, QDate(2024, 3, 5)});
    ASSERT_TRUE(a.aratat);
    EXPECT_EQ(a.caption, "Oferta preturi");
    EXPECT_EQ(a.titlu, "Oferta preturi");
    EXPECT_EQ(a.descriere, "Alfa Comert SRL 05.03.2024");
    for (const char* t : {"OFERTA DE PRETURI", "05.03.2024", "RO123456", "Laptop Pro 14", "4000.00", "4760.00",
                          "Servicii instalare", "RON"})
        EXPECT_TRUE(a.text.contains(t)) << t << "\n" << a.text.toStdString();
    a = cere(CerereOferta{Mod::Tiparire, firma, QDate(2024, 3, 5)});
    EXPECT_FALSE(a.aratat);
    EXPECT_TRUE(textPdf(cale("imprimanta.pdf")).contains("Mouse optic"));
}

// A template that lacks a field its runner names is refused with that field's name, never shown without it; a
// field differing only by case is lacking.
TEST_F(Situatii, SablonFaraUnCampSeRefuza) {
    QFile f(cale("rpt/rpt_situatie_venituri.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray original = f.readAll();
    f.close();
    const QList<std::tuple<QByteArray, QByteArray, QString>> cazuri = {
        {"{?numefurnizor}", "{?NumeFurnizor}", "{?numefurnizor}"},
        {"<parametru nume=\"{?tiparireLogo}\" tip=\"text\" implicit=\"\"/>", "", "{?tiparireLogo}"}};
    for (const auto& [din, in, camp] : cazuri) {
        QByteArray xml = original;
        xml.replace(din, in);
        xml.replace("vizibil=\"{?tiparireLogo}=True\"", in.isEmpty() ? "" : "vizibil=\"{?tiparireLogo}=True\"");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(xml);
        f.close();
        try {
            cere(CerereVenituri{firma, ian, true});
            ADD_FAILURE() << camp.toStdString();
        } catch (const Eroare& e) {
            EXPECT_EQ(e.descriere, "Sablonul rpt_situatie_venituri nu are campul " + camp);
        }
        EXPECT_FALSE(QApplication::activeModalWidget());
    }
}

TEST_F(Situatii, DescriereClientFaraNumeIncepeCuUnBlanc) {
    const int anonim = randuri::client(QString(), firma);
    const Aratat a = cere(CerereParteneri{firma, anonim, ian, CampData::Data, OrdineIncasari::Cronologica, ron});
    EXPECT_EQ(a.descriere, " 01.01.2024 - 31.01.2024");
}

// Each runner's fields are declared by its template under the same name, with the kind the value has.
TEST_F(Situatii, FiecareSablonDeclaraCampurileRunnerului) {
    using TP = tiparire::TipParametru;
    const QHash<QString, TP> tipuri = {
        {"{?numefurnizor}", TP::Text},   {"{?idfurnizor}", TP::Numar},  {"{?idFurnizor}", TP::Numar},
        {"{?furn}", TP::Numar},          {"{?dataini}", TP::Data},      {"{?dataInc}", TP::Data},
        {"{?DataInc}", TP::Data},        {"{?datasf}", TP::Data},       {"{?dataSf}", TP::Data},
        {"{?DataSf}", TP::Data},         {"{?idclient}", TP::Numar},    {"{?idClient}", TP::Numar},
        {"{?IDClient}", TP::Numar},      {"{?tiparireLogo}", TP::Text}, {"{?op}", TP::Text},
        {"{?optData}", TP::Text},        {"{?cuIncasari}", TP::Intreg}, {"{?optFacturi}", TP::Text},
        {"{?optOrder}", TP::Text},       {"{?optWhere}", TP::Text},     {"{?optTip}", TP::Text},
        {"{?optProdus}", TP::Text},      {"{?optGestiune}", TP::Text},  {"{?IDMoneda}", TP::Numar},
        {"{?idmoneda}", TP::Numar},      {"{?nrProduse}", TP::Numar},   {"{?codProdus}", TP::Text},
        {"{?denumireProdus}", TP::Text}, {"{?data}", TP::Data}};
    std::vector<modSituatii::Pregatire> pregatiri;
    exemple::fiecare(date(), [&](const Cerere& c) {
        if (modSituatii::Pregatire p = pregatire(c); !p.sablon.isEmpty()) pregatiri.push_back(p);
    });
    for (const auto& p : pregatiri) {
        {
            ASSERT_FALSE(p.renunta) << p.sablon.toStdString();
            tiparire::Raport r = modRapoarte::deschideSablon(p.sablon);
            for (const auto& [camp, valoare] : p.campuri) {
                bool gasit = false;
                for (const auto& d : r.sablon().parametri) {
                    if (d.nume != camp) continue;
                    gasit = true;
                    EXPECT_EQ(int(d.tip), int(tipuri.value(camp, TP::DaNu)))
                        << p.sablon.toStdString() << " " << camp.toStdString();
                }
                EXPECT_TRUE(gasit) << p.sablon.toStdString() << " nu declara " << camp.toStdString();
            }
        }
    }
}

// The statements over a month with a discounted, collected invoice and one in euro: every amount in
// lei at the document's rate with the discount, the currency on the line, the totals the sums of the
// rows, nothing cut and no two columns touching.
TEST_F(Situatii, TotaluriInLeiCuDiscount) {
    const int discount = factura(1, 106, "2024-01-12", beta, ron, 1, {{"LP14", "Laptop Pro 14", 1, 1000}}, 0);
    bd::executa(
        "update facturi set totaltva=190, discountprocent=10, discountvaloare=-100, discounttva=-19, "
        "incasat=1071 where id=?",
        {discount});
    bd::executa("update facturi set incasat=500 where numar=104");
    struct Rand {
        int client;
        double valoare, tva, incasat;
    };
    QList<Rand> r;
    bd::Interogare q(
        "select idclient, totalvaloare + discountvaloare, totaltva + discounttva, incasat, curs from facturi where "
        "idfurnizor=? and data between '2024-01-01' and '2024-01-31' and tip<>3 and tip<5 and anulat=0",
        {firma});
    const auto lei = [](double v, double curs) { return modGeneral::rotunjeste(v * curs, 2); };
    while (q.next())
        r << Rand{q.valoare(0).toInt(), lei(q.valoare(1).toDouble(), q.valoare(4).toDouble()),
                  lei(q.valoare(2).toDouble(), q.valoare(4).toDouble()),
                  lei(q.valoare(3).toDouble(), q.valoare(4).toDouble())};
    double valoare = 0, tva = 0, totalBeta = 0, incasatBeta = 0, total = 0, incasat = 0;
    for (const auto& x : r) {
        valoare += x.valoare, tva += x.tva, total += x.valoare + x.tva, incasat += x.incasat;
        if (x.client == beta) totalBeta += x.valoare + x.tva, incasatBeta += x.incasat;
    }
    const auto n = [](double v) { return modGeneral::formateazaNumar(v, 2); };
    const struct {
        const char* nume;
        Cerere cerere;
        QStringList contine;
    } cazuri[] = {
        {"situatie_venituri",
         CerereVenituri{firma, ian, true},
         {"Total (lei) " + n(valoare) + " " + n(tva) + " " + n(total),
          "AB 106 12.01.2024 Beta Distributie SRL RON 900.00 171.00 1071.00",
          "EUR " + n(lei(850, 4.97)) + " " + n(lei(850 * 0.19, 4.97))}},
        {"situatie_venituriN", CerereVenituri{firma, ian, false}, {"Total (lei) " + n(valoare) + " " + n(total)}},
        {"situatie_client",
         CerereClienti{firma, beta, ian, CampData::Data, true, FiltruFacturi::Toate, true},
         {"Total (lei) " + n(totalBeta) + " " + n(incasatBeta) + " " + n(totalBeta - incasatBeta),
          "AB 106 12.01.2024 11.02.2024 RON 1071.00 1071.00 0.00"}},
        {"situatie_clientN",
         CerereClienti{firma, gamma, ian, CampData::Data, true, FiltruFacturi::Toate, false},
         {"EUR " + n(lei(850 * 1.19, 4.97)) + " " + n(lei(500, 4.97))}},
        {"situatie_clienti_toti",
         CerereClienti{firma, std::nullopt, ian, CampData::Data, true, FiltruFacturi::Toate, true},
         {"Total (lei) " + n(total) + " " + n(incasat) + " " + n(total - incasat),
          "Beta Distributie SRL " + n(totalBeta) + " " + n(incasatBeta) + " " + n(totalBeta - incasatBeta)}},
        {"situatie_clienti_totiN",
         CerereClienti{firma, std::nullopt, ian, CampData::Data, true, FiltruFacturi::Toate, false},
         {"Total (lei) " + n(total) + " " + n(incasat) + " " + n(total - incasat)}},
    };
    // every statement exported first, then all read by one pdftotext run
    QList<Aratat> aratate;
    QStringList fisiere;
    for (const auto& c : cazuri) {
        aratate << cere(c.cerere, cale(QStringLiteral("afisat%1.pdf").arg(aratate.size())));
        fisiere << aratate.last().pdf;
    }
    const QStringList texte = textePdf(fisiere);
    for (qsizetype i = 0; i < aratate.size(); ++i) {
        const auto& c = cazuri[i];
        const Aratat& a = aratate[i];
        const QString t = texte[i].simplified();
        for (const auto& s : c.contine)
            EXPECT_TRUE(t.contains(s)) << c.nume << ": " << s.toStdString() << "\n" << t.toStdString();
        QStringList l;
        for (const auto& x : a.neplasate) l << x.descriere();
        EXPECT_TRUE(a.neplasate.isEmpty()) << c.nume << "\n" << l.join(u'\n').toStdString();
    }
}

// March: a lei invoice with a discount line under its laptop and two goods without a code, a euro
// invoice at 4.9712 with a 10% document discount and part collected, and a cancelled euro invoice.
class SituatiiMartie : public Situatii {
protected:
    void SetUp() override {
        Situatii::SetUp();
        cabluA = produs("Cablu A", "", 1, 10);
        cabluB = produs("Cablu B", "", 1, 20);
        lei = factura(1, 201, "2024-03-05", beta, ron, 1,
                      {{"LP14", "Laptop Pro 14", 1, 1000},
                       {"", "discount Laptop Pro 14 (10%)", -1, 100},
                       {"", "Cablu A", 2, 10},
                       {"", "Cablu B", 3, 20}},
                      0);
        bd::executa(
            "update facturi set totalvaloare=1080, totaltva=205.20, discountvaloare=-100, discounttva=-19 where id=?",
            {lei});
        euro = factura(1, 202, "2024-03-12", gamma, eur, 4.9712,
                       {{"MO1", "Mouse optic", 10, 50}, {"LP14", "Laptop Pro 14", 1, 511.50}}, 300);
        bd::executa(
            "update facturi set totaltva=192.19, discountprocent=10, discountvaloare=-101.15, discounttva=-19.22 "
            "where id=?",
            {euro});
        const int anulata = factura(1, 203, "2024-03-20", beta, eur, 4.9712, {{"MO1", "Mouse optic", 2, 50}}, 0);
        bd::executa("update facturi set anulat=1 where id=?", {anulata});
        for (const auto& [doc, prod, cant, pret] : QList<std::tuple<int, int, double, double>>{{lei, laptop, 1, 700},
                                                                                               {lei, cabluA, 2, 4},
                                                                                               {lei, cabluB, 3, 8},
                                                                                               {euro, mouse, 10, 30},
                                                                                               {euro, laptop, 1, 300},
                                                                                               {anulata, mouse, 2, 30}})
            bd::executa(
                "insert into facturiprodusestoc (id, idfactura, idprodus, cantitate, pretachizitie) values (?, ?, ?, "
                "?, ?)",
                {++idStoc, doc, prod, cant, pret});
    }
    // Shows each request, exports it and reads all texts in one run; every page laid out whole.
    QStringList texte(const QList<QPair<QString, Cerere>>& cereri) {
        QStringList fisiere;
        for (const auto& [nume, param] : cereri) {
            const Aratat a = cere(param, cale(QStringLiteral("martie%1.pdf").arg(fisiere.size())));
            EXPECT_TRUE(a.aratat) << nume.toStdString();
            QStringList l;
            for (const auto& x : a.neplasate) l << x.descriere();
            EXPECT_TRUE(a.neplasate.isEmpty()) << nume.toStdString() << "\n" << l.join(u'\n').toStdString();
            fisiere << a.pdf;
        }
        QStringList t = textePdf(fisiere);
        for (auto& x : t) x = x.simplified();
        return t;
    }
    int cabluA = 0, cabluB = 0, lei = 0, euro = 0;
};

// Collections and cancelled invoices in lei at each document's own rate, the currency on the row, the
// totals those of the revenue statement of the same month.
TEST_F(SituatiiMartie, IncasarileSiAnulateleInLei) {
    const Perioada mar = perioada("2024-03-01", "2024-03-31");
    const auto incasari = [&](bool cuTva) {
        return CerereIncasari{firma, mar, CampData::Data, false, OrdineIncasari::Cronologica, {}, cuTva};
    };
    const auto client = [&](bool cuTva) {
        return CerereClienti{firma, gamma, mar, CampData::Data, true, FiltruFacturi::Toate, cuTva};
    };
    const QList<QPair<QString, Cerere>> cereri = {
        {"situatie_incasari", incasari(true)},
        {"situatie_incasariN", incasari(false)},
        {"situatie_facturi_anulate", CerereFacturiAnulate{firma, mar, true}},
        {"situatie_facturi_anulateN", CerereFacturiAnulate{firma, mar, false}},
        {"situatie_venituri", CerereVenituri{firma, mar, true}},
        {"situatie_venituriN", CerereVenituri{firma, mar, false}},
        {"situatie_client", client(true)},
        {"situatie_clientN", client(false)}};
    // the currency's heading stands on one line; the collections' county under the client, whose name goes on
    // between words on the lines under it where the ten-digit amounts leave it less room
    const QList<QStringList> asteptat = {
        {"Moneda", "AB 201 05.03.2024 04.04.2024 Beta Distributie RON 980.00 186.20 0.00 1166.20 SRL Cluj",
         "AB 202 12.03.2024 11.04.2024 Gamma Service EUR 4525.53 859.87 1491.36 3894.04 SRL Iasi",
         "Total (lei) 5505.53 1046.07 1491.36 5060.24"},
        {"Moneda", "AB 202 12.03.2024 11.04.2024 Gamma Service EUR 5385.40 1491.36 3894.04 SRL Iasi",
         "Total (lei) 6551.60 1491.36 5060.24"},
        {"Moneda", "Beta Distributie EUR 497.12 94.45 591.57 SRL", "Total (lei) 497.12 94.45 591.57"},
        {"Moneda", "Beta Distributie SRL EUR 497.12", "Total (lei) 497.12"},
        {"Moneda", "Total (lei) 5505.53 1046.07 6551.60"},
        {"Moneda", "Total (lei) 5505.53"},
        {"Moneda", "EUR 5385.40 1491.36 3894.04"},
        {"Moneda", "EUR 5385.40 1491.36 3894.04"}};
    const QStringList t = texte(cereri);
    for (qsizetype i = 0; i < cereri.size(); ++i)
        for (const auto& s : asteptat[i])
            EXPECT_TRUE(t[i].contains(s)) << cereri[i].first.toStdString() << ": " << s.toStdString() << "\n"
                                          << t[i].toStdString();
}

// A product's value is what was invoiced for it: after its own discount line and its share of the
// document discount, in lei at the document's rate; a discount line is no product, and two goods
// without a code each keep their own sales.
TEST_F(SituatiiMartie, ProduseleDupaDiscounturi) {
    const Perioada mar = perioada("2024-03-01", "2024-03-31");
    const QList<QPair<QString, Cerere>> cereri = {
        {"situatie_TopProduse", CerereTopProduse{firma, mar, ron, 10, OrdineTop::Valorica, false}},
        {"situatie_ProfitProduse",
         CerereProfitProduse{firma, mar, ron, OrdineProfit::Alfabetica, false, false, std::nullopt, std::nullopt}},
        {"SituatieVanzariProduseP", CerereClientiProdus{"LP14", "Laptop Pro 14", firma, mar}},
        {"SituatieVanzariProduseC", CerereProduseClient{beta, firma, mar}}};
    const QList<QStringList> asteptat = {
        {"LP14 Laptop Pro 14 buc 2.000 3188.49", "MO1 Mouse optic buc 10.000 2237.04", "Cablu B buc 3.000 60.00",
         "Cablu A buc 2.000 20.00"},
        {"Cablu A buc 2.000 20.00 8.00 12.00", "Cablu B buc 3.000 60.00 24.00 36.00",
         "LP14 Laptop Pro 14 buc 2.000 3188.49 1000.00 2188.49", "MO1 Mouse optic buc 10.000 2237.04 300.00 1937.04",
         "5505.53 1332.00 4173.53"},
        {"2288.49", "900.00", "3188.49"},
        {"Laptop Pro 14", "900.00", "20.00", "60.00", "980.00"}};
    const QStringList t = texte(cereri);
    for (qsizetype i = 0; i < cereri.size(); ++i) {
        for (const auto& s : asteptat[i])
            EXPECT_TRUE(t[i].contains(s)) << cereri[i].first.toStdString() << ": " << s.toStdString() << "\n"
                                          << t[i].toStdString();
        EXPECT_FALSE(t[i].contains("discount")) << cereri[i].first.toStdString() << "\n" << t[i].toStdString();
    }
}

// A line of a good without a code sold in another currency carries the rate note in its name: it is still
// that good's sale, at the document's rate.
TEST_F(SituatiiMartie, ProfitulRecunoasteProdusulFaraCodDupaNotaCursului) {
    factura(1, 204, "2024-03-25", gamma, eur, 4.9712, {{"", "Cablu A (2.00 EUR | 1 EUR = 4.9712 RON)", 1, 2}}, 0);
    const Perioada mar = perioada("2024-03-01", "2024-03-31");
    const QStringList t =
        texte({{"situatie_ProfitProduse", CerereProfitProduse{firma, mar, ron, OrdineProfit::Alfabetica, false, false,
                                                              std::nullopt, std::nullopt}}});
    EXPECT_TRUE(t[0].contains("Cablu A buc 3.000 29.94 8.00 21.94")) << t[0].toStdString();
    EXPECT_TRUE(t[0].contains("5515.47 1332.00 4183.47")) << t[0].toStdString();
}

// A sold line without a code counts for the catalogue's good without a code whose name it has once the rate
// note the writer appends is taken off: several notes of one good, both forms of the note, the good's own
// parentheses, blanks around the name; a line with a code counts by its code, whatever its name.
TEST_F(Situatii, ProfitulPotrivesteNumeleFaraNotaCursuluiCaScriitorul) {
    bd::executa("insert into monezi (nume, curs) values ('USD', 4.52)");
    produs("Cablu D", "", 1, 10);
    produs("Cablu D (nou)", "", 1, 10);
    produs("Șurub (M8) oțel", "", 1, 1);
    produs("Şurub (M8) oţel", "", 1, 1);
    produs("Teava", "TR1", 1, 50);
    struct Caz {
        const char *cod, *denumire;
        double cantitate, pret;
        const char* faraNota;  // the name the line is matched by
    };
    const QList<Caz> cazuri = {
        {"", "Cablu D (2.00 EUR | 1 EUR = 4.9712 RON)", 1, 10, "Cablu D"},
        {"", "Cablu D (3.00 EUR | 1 EUR = 4.98 RON)", 2, 15, "Cablu D"},
        {"", "Cablu D", 1, 5, "Cablu D"},
        {"", "Cablu D (4.00 USD | 1 RON = 0.2212 USD)", 1, 20, "Cablu D"},
        {"", " Cablu D  (2.00 EUR | 1 EUR = 4.97 RON)", 1, 2, "Cablu D"},
        {"", "Cablu D (nou) (2.00 EUR | 1 EUR = 4.97 RON)", 1, 8, "Cablu D (nou)"},
        {"", "Șurub (M8) oțel (1.50 EUR | 1 EUR=4.97 RON)", 10, 1, "Șurub (M8) oțel"},
        {"", "Şurub (M8) oţel (1.50 EUR | 1 EUR = 4.97 RON)", 4, 1, "Şurub (M8) oţel"},
        {"TR1", "Teava (9.00 EUR | 1 EUR = 4.97 RON)", 2, 50, nullptr},
        // not counted: a good with a code, no good of that name, no note, no parenthesis before the rate
        {"", "Teava (9.00 EUR | 1 EUR = 4.97 RON)", 1, 1000, "Teava"},
        {"", "Cablu Z (1.00 EUR | 1 EUR = 4.97 RON)", 1, 1000, "Cablu Z"},
        {"", "Cablu D (rola)", 1, 1000, "Cablu D (rola)"},
        {"", "Cablu D EUR = 4.97 (RON)", 1, 1000, "Cablu D EUR = 4.97 (RON)"},
    };
    QList<Linie> linii;
    for (const Caz& c : cazuri) {
        linii.append({c.cod, c.denumire, c.cantitate, c.pret});
        if (c.faraNota) {
            EXPECT_EQ(modGeneral::eliminaNotaCurs(QString::fromUtf8(c.denumire)), QString::fromUtf8(c.faraNota))
                << c.denumire;
        }
    }
    factura(1, 301, "2024-04-10", beta, ron, 1, linii, 0);
    const Aratat a = cere(CerereProfitProduse{firma, perioada("2024-04-01", "2024-04-30"), ron,
                                              OrdineProfit::Alfabetica, false, false, std::nullopt, std::nullopt});
    for (const char* rand : {"Cablu D buc 6.000 67.00 0.00 67.00", "Cablu D (nou) buc 1.000 8.00 0.00 8.00",
                             "Șurub (M8) oțel buc 10.000 10.00 0.00 10.00", "Şurub (M8) oţel buc 4.000 4.00 0.00 4.00",
                             "TR1 Teava buc 2.000 100.00 0.00 100.00", "189.00 0.00 189.00"})
        EXPECT_TRUE(a.text.simplified().contains(QString::fromUtf8(rand))) << rand << "\n" << a.text.toStdString();
}

// A statement of thousands of rows: every row on the pages in order, the pages numbered "Pagina i din n"
// with n the PDF's pages, the total that of all rows, nothing left unplaced; the preview lays it out
// once and its PDF (and its unplaced check) draw the same pages. A change to the report lays it out anew.
TEST_F(Situatii, SituatieMareSeAseazaOdataCuToateRandurile) {
    constexpr int n = 2500;
    const int delta = randuri::client(QStringLiteral("Delta Mare SRL"), firma);
    bd::executa(
        "execute block (f integer = ?, c integer = ?, n integer = ?) as declare i integer = 0; begin while (i < n) "
        "do begin insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, scadenta, totalvaloare, "
        "totaltva, incasat, idmoneda, curs) values (1000 + :i, 1, :f, :c, 'DM', :i + 1, dateadd(mod(:i, 360) day to "
        "date '2024-01-01'), dateadd(mod(:i, 360) + 30 day to date '2024-01-01'), 100 + mod(:i, 50), 19, 0, "
        "null, 1); i = i + 1; end end",
        {firma, delta, n});
    double total = 0;
    for (int i = 0; i < n; ++i) total += 100 + i % 50 + 19;

    const int asezariInainte = tiparire::Raport::asezari();
    const QString pdf = cale("mare.pdf");
    int paginiPrevizualizare = 0;
    QList<tiparire::Neplasat> neplasate{tiparire::Neplasat()};
    auto activ = std::make_shared<bool>(true);
    laFereastraModala(activ, [&](frmVizualizareRaport& f) {
        paginiPrevizualizare = f.crviewer->pageCount();
        f.raport->exportaPdf(pdf);
        neplasate = f.raport->neplasate();
        f.close();
    });
    frmVizualizareRaport::arata(CerereClienti{firma, delta, perioada("2024-01-01", "2024-12-31"), CampData::Data, true,
                                              FiltruFacturi::Toate, true});
    *activ = false;
    EXPECT_EQ(tiparire::Raport::asezari() - asezariInainte, 1) << "the PDF draws the preview's pages";
    EXPECT_TRUE(neplasate.isEmpty()) << (neplasate.isEmpty() ? QString() : neplasate[0].descriere()).toStdString();

    const int pagini = paginiPdf(pdf);
    EXPECT_EQ(pagini, paginiPrevizualizare);
    const QStringList parti = textPdf(pdf).split(u'\f');
    ASSERT_EQ(parti.size(), pagini + 1);
    static const QRegularExpression rand(QStringLiteral("^\\s*DM\\s+(\\d+)\\s"), QRegularExpression::MultilineOption);
    QList<int> numere, randuriPePagina;
    for (int p = 0; p < pagini; ++p) {
        EXPECT_TRUE(parti[p].contains(QStringLiteral("Pagina %1 din %2").arg(p + 1).arg(pagini))) << p + 1;
        int randuri = 0;
        for (auto it = rand.globalMatch(parti[p]); it.hasNext(); ++randuri) numere << it.next().captured(1).toInt();
        randuriPePagina << randuri;
    }
    ASSERT_EQ(numere.size(), n);
    // by date, then number
    QList<int> asteptate;
    for (int i = 0; i < n; ++i) asteptate << i + 1;
    std::stable_sort(asteptate.begin(), asteptate.end(), [](int a, int b) { return (a - 1) % 360 < (b - 1) % 360; });
    EXPECT_EQ(numere, asteptate) << "every row, once, in order";
    ASSERT_GE(pagini, 3);
    for (int p = 1; p + 1 < pagini; ++p) EXPECT_EQ(randuriPePagina[p], randuriPePagina[1]) << "full pages alike";
    EXPECT_GT(randuriPePagina[1], 40);
    EXPECT_EQ(pagini, 1 + (n - randuriPePagina[0] + randuriPePagina[1] - 1) / randuriPePagina[1]);
    EXPECT_TRUE(parti[pagini - 1].contains(QRegularExpression(
        QStringLiteral("Total \\(lei\\)\\s+") + QRegularExpression::escape(modGeneral::formateazaNumar(total, 2)))))
        << parti[pagini - 1].right(300).toStdString();

    // a report that keeps its layout: drawn again without one, a change through it lays out anew
    tiparire::Raport r = modRapoarte::deschideSablon(QStringLiteral("rpt/rpt_situatie_client.dat"));
    modRapoarte::completeazaCampuri(r,
                                    {{QStringLiteral("{?idfurnizor}"), firma},
                                     {QStringLiteral("{?idclient}"), delta},
                                     {QStringLiteral("{?dataini}"), QDate(2024, 1, 1)},
                                     {QStringLiteral("{?datasf}"), QDate(2024, 1, 31)}},
                                    false);
    r.pastreazaAsezarea();
    const int inainte = tiparire::Raport::asezari();
    EXPECT_TRUE(r.neplasate().isEmpty());
    r.exportaPdf(cale("ianuarie.pdf"));
    EXPECT_EQ(tiparire::Raport::asezari() - inainte, 1);
    r.seteazaParametru(QStringLiteral("{?datasf}"), QDate(2024, 1, 2));
    r.exportaPdf(cale("doua zile.pdf"));
    EXPECT_EQ(tiparire::Raport::asezari() - inainte, 2);
    const QString doua = textPdf(cale("doua zile.pdf"));
    const auto randul = [](int numar) {
        return QRegularExpression(QStringLiteral("^\\s*DM\\s+%1\\s").arg(numar), QRegularExpression::MultilineOption);
    };
    EXPECT_TRUE(doua.contains(randul(2)));
    EXPECT_FALSE(doua.contains(randul(3)));
}

// A request's fields reach its template by the parameters' names: the fixed fragments its enums choose,
// the values it carries bound, the dates as dates.
TEST_F(Situatii, CerereaDevineParametriNumiti) {
    const QString total = totalFactura;
    struct Caz {
        Cerere cerere;
        QString sablon;
        QStringList campuri;  // "name=value" as descrie writes the value
    };
    const QList<Caz> cazuri = {
        {CerereVenituri{firma, ian, false},
         "rpt/rpt_situatie_venituriN.dat",
         {"{?idfurnizor}=i:" + QString::number(firma), "{?dataini}=D:2024-01-01", "{?datasf}=D:2024-01-31"}},
        {CerereClienti{firma, beta, ian, CampData::Scadenta, true, FiltruFacturi::Neincasate, true},
         "rpt/rpt_situatie_client.dat",
         {"{?idclient}=i:" + QString::number(beta), "{?op}=s:scadenta", "{?cuIncasari}=i:1",
          "{?optFacturi}=s: and incasat=0"}},
        {CerereClienti{firma, std::nullopt, ian, CampData::Data, false, FiltruFacturi::Toate, false},
         "rpt/rpt_situatie_clienti_totiN.dat",
         {"{?op}=s:data", "{?cuIncasari}=i:0", "{?optFacturi}=s:"}},
        {CerereIncasari{firma, ian, CampData::Scadenta, true, OrdineIncasari::Termen, "Cluj", true},
         "rpt/rpt_situatie_incasari.dat",
         {"{?optData}=s:scadenta", "{?optFacturi}=s: and incasat<" + total, "{?optOrder}=s: scadenta asc",
          "{?optWhere}=f:where judet=?|s:Cluj"}},
        {CerereIncasari{firma, ian, CampData::Data, false, OrdineIncasari::Cronologica, {}, false},
         "rpt/rpt_situatie_incasariN.dat",
         {"{?optFacturi}=s:", "{?optOrder}=s: data,numar asc", "{?optWhere}=s:"}},
        {CerereIncasari{firma, ian, CampData::Data, false, OrdineIncasari::Cronologica, "Iasi", false},
         "rpt/rpt_situatie_incasariN.dat",
         {"{?optWhere}=f:and judet=?|s:Iasi"}},
        {CerereParteneri{firma, std::nullopt, ian, CampData::Scadenta, OrdineIncasari::Termen, ron},
         "rpt/rpt_situatie_partener_toti.dat",
         {"{?IDClient}=i:-1", "{?optOrder}=s: y.denumire asc", "{?optData}=s:x.scadenta",
          "{?IDMoneda}=i:" + QString::number(ron)}},
        {CerereParteneri{firma, gamma, ian, CampData::Data, OrdineIncasari::SumaDeIncasat, eur},
         "rpt/rpt_situatie_partener.dat",
         {"{?IDClient}=i:" + QString::number(gamma), "{?optOrder}=s: " + total + "-incasat desc",
          "{?optData}=s:x.data"}},
        {CerereTopProduse{firma, ian, ron, 25, OrdineTop::Valorica, false},
         "rpt/rpt_situatie_topProduse.dat",
         {"{?nrProduse}=i:25", "{?optOrder}=s:valoare", "{?optTip}=s:" + modCereri::filtruTipTop(false)}},
        {CerereProfitProduse{firma, ian, ron, OrdineProfit::Valorica, true, false, 12, 3},
         "rpt/rpt_situatie_ProfitProduse.dat",
         {"{?optOrder}=s:profit desc", "{?optTip}=s:" + modCereri::filtruTipProfit(false),
          "{?optProdus}=f: and p.id=?|i:12", "{?optGestiune}=f: and idgestiune=?|i:3"}},
        {CerereClientiProdus{"S-6", "Surub", firma, ian},
         "rpt/rpt_SituatieVanzariProduseP.dat",
         {"{?codProdus}=s:S-6", "{?denumireProdus}=s:Surub", "{?dataInc}=D:2024-01-01"}},
        {CerereProduseClient{beta, firma, ian},
         "rpt/rpt_SituatieVanzariProduseC.dat",
         {"{?idClient}=i:" + QString::number(beta), "{?idFurnizor}=i:" + QString::number(firma)}},
        {CerereOferta{Mod::Tiparire, firma, QDate(2024, 3, 5)}, "rpt/rpt_oferta.dat", {"{?data}=D:2024-03-05"}},
    };
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.sablon.toStdString());
        const modSituatii::Pregatire p = pregatire(c.cerere);
        EXPECT_EQ(p.sablon, c.sablon);
        QStringList campuri;
        for (const auto& [nume, valoare] : p.campuri) campuri << nume + u'=' + descrie(valoare);
        for (const auto& asteptat : c.campuri) EXPECT_TRUE(campuri.contains(asteptat)) << asteptat.toStdString();
    }
}

// Every request type, each of its layouts, reaches a runner that shows it whole: the types are the variant's own,
// so a type added to the request without a runner or examples does not build.
TEST_F(Situatii, FiecareTipDeCerereAreUnRunnerCareOArata) {
    bd::executa(
        "insert into chitante (id, idclient, serie, numar, data, dela, adresa, suma, reprezentand, idfurnizor, "
        "idmoneda) values (1, ?, 'CH', 5, '2024-01-12', 'Beta Distributie SRL', 'Cluj', 100, 'AB 101', ?, ?)",
        {beta, firma, ron});
    std::set<std::size_t> tipuri;
    int n = 0;
    exemple::fiecare(date(), [&](const Cerere& c) {
        tipuri.insert(c.index());
        const Aratat a = cere(c, cale(QStringLiteral("tip%1.pdf").arg(++n)));
        EXPECT_TRUE(a.aratat) << c.index() << " " << raspunsuri->ultimulText().toStdString();
        EXPECT_TRUE(a.neplasate.isEmpty()) << c.index();
    });
    EXPECT_EQ(tipuri.size(), std::variant_size_v<Cerere>);
}

// A year of long real values: a firm and a client of sixty letters in Caraș-Severin, with the diacritics in both
// forms, ten-digit numbers, a long product with its code, and the largest sums a statement meets: a hundred invoices
// of the largest value a document takes (2,100,840,336.13 and its VAT: 2,499,999,999.99) in a currency of rate 36,
// each 89,999,999,999.64 lei (the engine's product of an amount and a rate carries 92,233,720,368.54), the period's
// totals 8,999,999,999,964.00 lei; as many invoices cancelled.
class SituatiiLungi : public Situatii {
protected:
    void SetUp() override {
        Situatii::SetUp();
        const QString numeFirma = QStringLiteral("Întreprinderea de Distribuţie a Materialelor Construcţii SA");
        bd::executa("update furnizori set denumire=? where id=?", {numeFirma, firma});
        sesiune().seteazaFirma({firma, numeFirma, true, false});
        const int kwd = int(bd::insereaza("insert into monezi (nume, curs) values ('KWD', 36) returning idmoneda"));
        lungi.firma = firma;
        lungi.moneda = ron;
        lungi.perioada = perioada("2025-01-01", "2025-12-31");
        lungi.client =
            randuri::client(QStringLiteral("Societatea Comercială de Construcții și Instalații Banat SRL"), firma);
        bd::executa(
            "update clienti set judet='Caraș-Severin', cif='RO12345678', sediu='Str. Republicii 125, Reşiţa' where "
            "id=?",
            {lungi.client});
        lungi.codProdus = QStringLiteral("CLM-2025-0001");
        lungi.denumireProdus = QStringLiteral("Echipament de climatizare industrială cu recuperare de căldură");
        lungi.produs =
            produs(lungi.denumireProdus.toUtf8().constData(), lungi.codProdus.toUtf8().constData(), 1, 2100840.34);
        for (int k = 0; k < 2 * facturi; ++k) {
            const int id = ++idFactura, numar = 1234567890 + k;
            const bool anulata = k >= facturi;
            bd::executa(
                "insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, scadenta, totalvaloare, "
                "totaltva, incasat, idmoneda, curs, idgestiune, anulat) values (?, 1, ?, ?, 'FCTR', ?, '2025-06-30', "
                "'2025-12-31', 2100840336.13, 399159663.86, 1249999999.99, ?, 36, 1, ?)",
                {id, firma, lungi.client, numar, kwd, anulata ? 1 : 0});
            bd::executa(
                "insert into facturiproduse (id, idfactura, nrcrt, produsdenumire, codprodus, produsum, cantitate, "
                "pret, tva, cotatva) values (?, ?, 1, ?, ?, 'buc', 1000, 2100840.33613, 399159663.86, 19)",
                {++idLinie, id, lungi.denumireProdus, lungi.codProdus});
            bd::executa(
                "insert into facturiprodusestoc (id, idfactura, idprodus, cantitate, pretachizitie) values (?, ?, ?, "
                "1000, 1050420.17)",
                {++idStoc, id, lungi.produs});
            if (k == 0) lungi.factura = id;
        }
        // the statements in the invoices' own currency
        inValuta = lungi;
        inValuta.moneda = kwd;
    }
    static constexpr int facturi = 100;
    exemple::Date lungi, inValuta;
};

// Every statement laid out with long values shows each word whole in its box, a number at a smaller size where its
// box holds it only so (never under two thirds of its own); no two texts of a page stand in each other's box, the
// letters of texts side by side stay apart by more than a blank, and every column's heading, rows and total end at one
// right edge.
TEST_F(SituatiiLungi, FiecareCuvantIncapeInCasetaSaSiColoaneleNuSeAting) {
    constexpr double intreLitere = 1.5;  // mm
    const QStringList modele = {QStringLiteral("rpt_situatie*.dat"), QStringLiteral("rpt_Situatie*.dat")};
    // where a text's letters stand across its box, from its lines and its alignment
    const auto cerneala = [](const tiparire::TextPlasat& t) {
        double stanga = t.caseta.right(), dreapta = t.caseta.left();
        for (const double w : t.latimi) {
            const double x = t.aliniere & Qt::AlignRight     ? t.caseta.right() - w
                             : t.aliniere & Qt::AlignHCenter ? t.caseta.center().x() - w / 2
                                                             : t.caseta.left();
            stanga = std::min(stanga, x);
            dreapta = std::max(dreapta, x + w);
        }
        return std::pair{stanga, dreapta};
    };
    QStringList probleme;
    QSet<QString> sabloane, cuSumeMari;
    // an amount of twelve digits and more, past the ten a single document reaches in lei at an ordinary rate
    static const QRegularExpression sumaMare(QStringLiteral("^-?\\d{12,}\\.\\d\\d$"));
    static const QRegularExpression coloana(QStringLiteral("^(Cap|Col|Tot)(\\d+)$"));
    const auto verifica = [&](const Cerere& c) {
        const modSituatii::Pregatire p = pregatire(c);
        if (!QDir::match(modele, QFileInfo(p.sablon).fileName())) return;
        ASSERT_FALSE(p.renunta) << p.sablon.toStdString();
        sabloane << QFileInfo(p.sablon).fileName();
        tiparire::Raport r = modRapoarte::deschideSablon(p.sablon);
        modRapoarte::completeazaCampuri(r, p.campuri, p.stergeIntai);
        for (const auto& n : r.neplasate()) probleme << n.descriere();
        const QList<tiparire::TextPlasat> texte = r.textePlasate();
        // the right edge of each column's rows and of its total, by the column's number
        QMap<QString, QSet<double>> margini;
        for (const auto& t : texte) {
            const QString unde = QStringLiteral("%1/%2 p%3").arg(t.raport, t.obiect).arg(t.pagina);
            const QString text = t.linii.join(QString());
            if (sumaMare.match(text).hasMatch()) cuSumeMari << QFileInfo(p.sablon).fileName();
            if (t.scara < tiparire::scaraMinimaNumar - 1e-6)
                probleme << QStringLiteral("%1: \"%2\" la %3 din marime").arg(unde, text).arg(t.scara);
            if (const auto m = coloana.match(t.obiect); m.hasMatch() && t.aliniere & Qt::AlignRight)
                margini[m.captured(2)] << std::round(cerneala(t).second * 100) / 100;
            for (qsizetype k = 0; k < t.linii.size(); ++k) {
                if (t.latimi[k] > t.caseta.width() + 0.01)
                    probleme << QStringLiteral("%1: \"%2\" %3 mm in %4 mm")
                                    .arg(unde, t.linii[k])
                                    .arg(t.latimi[k], 0, 'f', 1)
                                    .arg(t.caseta.width());
                // a line ends between words, never inside one
                if (k + 1 < t.linii.size() && !t.linii[k].isEmpty() && !t.linii[k + 1].isEmpty() &&
                    !t.linii[k].back().isSpace() && !t.linii[k + 1].front().isSpace())
                    probleme << QStringLiteral("%1: \"%2\" / \"%3\"").arg(unde, t.linii[k], t.linii[k + 1]);
            }
        }
        for (auto it = margini.cbegin(); it != margini.cend(); ++it)
            if (it->size() > 1) {
                QStringList m;
                for (const double x : *it) m << QString::number(x);
                probleme << QStringLiteral("%1 coloana %2: marginile %3")
                                .arg(QFileInfo(p.sablon).fileName(), it.key(), m.join(u' '));
            }
        for (qsizetype i = 0; i < texte.size(); ++i)
            for (qsizetype j = i + 1; j < texte.size(); ++j) {
                const auto &a = texte[i], &b = texte[j];
                if (a.pagina != b.pagina) continue;
                // boxes one under the other may share the engine's half millimetre
                if (std::min(a.caseta.bottom(), b.caseta.bottom()) - std::max(a.caseta.top(), b.caseta.top()) <= 0.5)
                    continue;
                const QString care =
                    QStringLiteral("%1 p%2: %3 / %4").arg(a.raport).arg(a.pagina).arg(a.obiect, b.obiect);
                const double intreCasete =
                    std::max(b.caseta.left() - a.caseta.right(), a.caseta.left() - b.caseta.right());
                if (intreCasete < -0.01) probleme << care + QStringLiteral(": casetele se suprapun");
                const auto [sa, da] = cerneala(a);
                const auto [sb, db] = cerneala(b);
                const double spatiu = std::max(sb - da, sa - db);
                if (spatiu < intreLitere)
                    probleme << care + QStringLiteral(": literele la %1 mm").arg(spatiu, 0, 'f', 1);
            }
    };
    exemple::fiecare(lungi, verifica);
    exemple::fiecare(inValuta, verifica);
    EXPECT_EQ(probleme, QStringList()) << probleme.join(u'\n').toStdString();
    // every statement's template was laid out
    QSet<QString> situatii;
    for (const QString& f : QDir(cale("rpt")).entryList(modele, QDir::Files)) situatii << f;
    EXPECT_EQ(situatii - sabloane, QSet<QString>());
    EXPECT_EQ(situatii - cuSumeMari, QSet<QString>());
}

// March 2025, the largest amounts the editor takes: a line of 99,999,999.99 for Beta, one of 2 x 45,000,000.00
// whose VAT is 17,100,000.00 for Gamma, one of 9,999,999.99 in euro at 4.977123 for Gamma, and a cancelled copy
// of the second; the goods' cost 80,000,000.00 a line. The engine's integers carry six decimals by six only up
// to 9,223,372.03.
class SituatiiSumeMari : public Situatii {
protected:
    void SetUp() override {
        Situatii::SetUp();
        mari.firma = firma;
        mari.client = beta;
        mari.moneda = ron;
        mari.perioada = perioada("2025-03-01", "2025-03-31");
        mari.codProdus = QStringLiteral("UM");
        mari.denumireProdus = QStringLiteral("Utilaj mare");
        mari.produs = produs("Utilaj mare", "UM", 1, 99999999.99);
        const Linie utilaj{"UM", "Utilaj mare", 1, 99999999.99}, doua{"UM", "Utilaj mare", 2, 45000000};
        mari.factura = factura(1, 301, "2025-03-10", beta, ron, 1, {utilaj}, 0);
        const int gammaLei = factura(1, 302, "2025-03-12", gamma, ron, 1, {doua}, 0);
        factura(1, 303, "2025-03-14", gamma, eur, 4.977123, {{"UM", "Utilaj mare", 1, 9999999.99}}, 0);
        const int anulata = factura(1, 304, "2025-03-20", beta, ron, 1, {doua}, 0);
        bd::executa("update facturi set anulat=1 where id=?", {anulata});
        for (const auto& [doc, cant, pret] :
             QList<std::tuple<int, double, double>>{{mari.factura, 1, 80000000}, {gammaLei, 2, 40000000}})
            bd::executa(
                "insert into facturiprodusestoc (id, idfactura, idprodus, cantitate, pretachizitie) values (?, ?, ?, "
                "?, ?)",
                {++idStoc, doc, mari.produs, cant, pret});
        bd::executa(
            "insert into chitante (id, idclient, serie, numar, data, dela, adresa, suma, reprezentand, idfurnizor, "
            "idmoneda) values (1, ?, 'CH', 7, '2025-03-11', 'Beta Distributie SRL', 'Cluj', 118999999.99, "
            "'AB 301', ?, ?)",
            {beta, firma, ron});
        mari.chitanta = 1;
    }
    exemple::Date mari;
};

// Every request shows those amounts to the ban, in lei at each document's rate: the invoice and the receipt in
// their PDF, each statement on its laid-out page (its rows and totals, whatever its columns' widths).
TEST_F(SituatiiSumeMari, FiecareSituatieArataSumeleLaBan) {
    const QMap<QString, QStringList> asteptate = {
        {"rpt_plicC7.dat", {"Beta Distributie SRL"}},
        {"rpt_oferta.dat", {"UM|Utilaj mare|buc|99999999.99|19|118999999.99|RON"}},
        {"rpt_situatie_venituri.dat",
         {"RON|99999999.99|19000000.00|118999999.99", "RON|90000000.00|17100000.00|107100000.00",
          "EUR|49771229.95|9456533.70|59227763.65", "Total (lei)|239771229.94|45556533.70|285327763.64"}},
        {"rpt_situatie_venituriN.dat",
         {"RON|99999999.99|118999999.99", "EUR|49771229.95|59227763.65", "Total (lei)|239771229.94|285327763.64"}},
        {"rpt_situatie_facturi_anulate.dat",
         {"RON|90000000.00|17100000.00|107100000.00|90000000.00|17100000.00|107100000.00"}},
        {"rpt_situatie_facturi_anulateN.dat", {"RON|90000000.00|90000000.00"}},
        {"rpt_situatie_client.dat", {"RON|118999999.99|0.00|118999999.99|Total (lei)|118999999.99|0.00|118999999.99"}},
        {"rpt_situatie_clientN.dat", {"RON|118999999.99|0.00|118999999.99|Total (lei)|118999999.99|0.00|118999999.99"}},
        {"rpt_situatie_clienti_toti.dat",
         {"Gamma Service SRL|166327763.65|0.00|166327763.65|Total (lei)|285327763.64|0.00|285327763.64"}},
        {"rpt_situatie_clienti_totiN.dat",
         {"Gamma Service SRL|166327763.65|0.00|166327763.65|Total (lei)|285327763.64|0.00|285327763.64"}},
        {"rpt_situatie_incasari.dat",
         {"RON|90000000.00|17100000.00|0.00|107100000.00",
          "EUR|49771229.95|9456533.70|0.00|59227763.65|239771229.94|45556533.70|0.00|285327763.64"}},
        {"rpt_situatie_incasariN.dat", {"EUR|59227763.65|0.00|59227763.65|285327763.64|0.00|285327763.64"}},
        {"rpt_situatie_partener.dat",
         {"Beta Distributie SRL|118999999.99|0.00|118999999.99|118999999.99|0.00|118999999.99"}},
        {"rpt_situatie_partener_toti.dat",
         {"Gamma Service SRL|107100000.00|0.00|107100000.00|226099999.99|0.00|226099999.99"}},
        {"rpt_situatie_topProduse.dat", {"UM|Utilaj mare|buc|4.000|239771229.94"}},
        {"rpt_situatie_ProfitProduse.dat",
         {"4.000|239771229.94|160000000.00|79771229.94|239771229.94|160000000.00|79771229.94"}},
        {"rpt_SituatieVanzariProduseP.dat",
         {"Gamma Service SRL|2|3.000|139771229.95|Beta Distributie SRL|1|1.000|99999999.99|4.000|239771229.94"}},
        {"rpt_SituatieVanzariProduseC.dat", {"UM|Utilaj mare|buc|1.000|99999999.99|99999999.99"}},
    };
    QSet<QString> sabloane;
    QList<Aratat> aratate;
    exemple::fiecare(mari, [&](const Cerere& c) {
        const modSituatii::Pregatire p = pregatire(c);
        if (p.sablon.isEmpty()) {
            // the invoice and the receipt: through the viewer, read from their PDF below
            aratate << cere(c, cale(QStringLiteral("mari%1.pdf").arg(aratate.size())));
            EXPECT_TRUE(aratate.last().aratat) << c.index() << " " << raspunsuri->ultimulText().toStdString();
            return;
        }
        const QString nume = QFileInfo(p.sablon).fileName();
        SCOPED_TRACE(nume.toStdString());
        sabloane << nume;
        const QString pagina = paginaCompletata(p);
        for (const QString& s : asteptate.value(nume))
            EXPECT_TRUE(pagina.contains(s)) << s.toStdString() << "\n" << pagina.toStdString();
    });
    EXPECT_EQ(sabloane, QSet<QString>(asteptate.keyBegin(), asteptate.keyEnd()));
    QStringList fisiere;
    for (const Aratat& a : aratate) fisiere << a.pdf;
    const QStringList texte = textePdf(fisiere);
    ASSERT_EQ(texte.size(), 2);
    const QString factura = texte[0].simplified(), chitanta = texte[1].simplified();
    for (const char* s : {"1 Utilaj mare buc 1.00 99999999.99 99999999.99 19000000.00", "Total de plata: 118999999.99"})
        EXPECT_TRUE(factura.contains(QString::fromLatin1(s))) << s << "\n" << factura.toStdString();
    EXPECT_TRUE(chitanta.contains("Suma (lei): 118999999.99")) << chitanta.toStdString();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

// April 2025, the lei the statements carry: an invoice of 2,542,016,806.72 EUR at 4.9771 for Beta, collected
// whole, whose lei parts (10,631,825,082.98 and 2,020,046,765.74) add to a ban less than its total times the
// rate; the largest document the registration takes in gold at 590 lei a gram, 131,368,352.60 XAU and its VAT
// (92,233,720,358.10 lei), for Gamma, and a cancelled copy of it.
class SituatiiLaLimitaLeilor : public Situatii {
protected:
    void SetUp() override {
        Situatii::SetUp();
        const int xau = int(bd::insereaza("insert into monezi (nume, curs) values ('XAU', 590) returning idmoneda"));
        euro = factura(1, 401, "2025-04-10", beta, eur, 4.9771, {{"UM", "Utilaj", 1, 2136148577.08}}, 2542016806.72);
        bd::executa("update facturi set totaltva=405868229.64 where id=?", {euro});
        bd::executa("update facturiproduse set tva=405868229.64 where idfactura=?", {euro});
        aur = factura(1, 402, "2025-04-12", gamma, xau, 590, {{"AU", "Aur", 1, 131368352.60}}, 0);
        const int anulata = factura(1, 403, "2025-04-20", gamma, xau, 590, {{"AU", "Aur", 1, 131368352.60}}, 0);
        bd::executa("update facturi set anulat=1 where id=?", {anulata});
        limita = luna(gamma, aur, xau, "2025-04-01", "2025-04-30", "AU", "Aur", 131368352.60);
    }
    int euro = 0, aur = 0;
    exemple::Date limita;
};

// One figure per invoice: the euro invoice is 12,651,871,848.72 lei on the revenue, the clients' statements and
// the collections, collected whole with nothing left, and the month's totals agree to the ban.
TEST_F(SituatiiLaLimitaLeilor, OFacturaAreOSumaInLeiPeFiecareSituatie) {
    const QMap<QString, QStringList> asteptate = {
        {"rpt_situatie_venituri.dat",
         {"EUR|10631825082.98|2020046765.74|12651871848.72",
          "Total (lei)|88139153116.98|16746439089.84|104885592206.82"}},
        {"rpt_situatie_clienti_toti.dat",
         {"Beta Distributie SRL|12651871848.72|12651871848.72|0.00",
          "Total (lei)|104885592206.82|12651871848.72|92233720358.10"}},
        {"rpt_situatie_client.dat", {"EUR|12651871848.72|12651871848.72|0.00"}},
        {"rpt_situatie_incasari.dat",
         {"EUR|10631825082.98|2020046765.74|12651871848.72|0.00",
          "88139153116.98|16746439089.84|12651871848.72|92233720358.10"}},
    };
    exemple::Date d = limita;
    d.client = beta;
    d.factura = euro;
    QSet<QString> vazute;
    exemple::fiecare(d, [&](const Cerere& c) {
        const modSituatii::Pregatire p = pregatire(c);
        const QString nume = QFileInfo(p.sablon).fileName();
        if (!asteptate.contains(nume)) return;
        SCOPED_TRACE(nume.toStdString());
        vazute << nume;
        const QString pagina = paginaCompletata(p);
        for (const QString& s : asteptate.value(nume))
            EXPECT_TRUE(pagina.contains(s)) << s.toStdString() << "\n" << pagina.toStdString();
    });
    EXPECT_EQ(vazute, QSet<QString>(asteptate.keyBegin(), asteptate.keyEnd()));
}

// The largest document the registration takes in gold (Inregistrare.ValoareaInLeiPanaLaCeCuprindSituatiile) prints:
// its own preview and every statement of its month, each in
// the viewer without an error, its lei whole on the page.
TEST_F(SituatiiLaLimitaLeilor, CelMaiMareDocumentPrimitSeTipareste) {
    int n = 0;
    QStringList fisiere;
    QStringList sabloane;
    exemple::fiecare(limita, [&](const Cerere& c) {
        if (std::holds_alternative<CerereChitanta>(c)) return;  // no receipt in lei that large
        const Aratat a = cere(c, cale(QStringLiteral("limita%1.pdf").arg(n++)));
        EXPECT_TRUE(a.aratat) << c.index() << " " << raspunsuri->ultimulText().toStdString();
        EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << c.index() << " " << raspunsuri->ultimulText().toStdString();
        raspunsuri->afisate.clear();
        fisiere << a.pdf;
        sabloane << QFileInfo(pregatire(c).sablon).fileName();
    });
    const QStringList texte = textePdf(fisiere);
    ASSERT_EQ(texte.size(), sabloane.size());
    for (int i = 0; i < texte.size(); ++i) {
        const QString t = texte[i].simplified();
        SCOPED_TRACE(sabloane[i].toStdString());
        if (i == 0) {
            EXPECT_TRUE(t.contains("total de plata 92233720358.10 lei")) << "the invoice's own lei\n"
                                                                         << t.toStdString();
        }
        if (sabloane[i].startsWith("rpt_situatie_venituri") || sabloane[i].startsWith("rpt_situatie_client") ||
            sabloane[i].startsWith("rpt_situatie_incasari")) {
            EXPECT_TRUE(t.contains("92233720358.10")) << t.toStdString();
        }
        if (sabloane[i].startsWith("rpt_situatie_facturi_anulate")) {
            EXPECT_TRUE(t.contains("77507328034.00")) << t.toStdString();
        }
    }
}

// May 2025, documents an older release stored past the registration's lei, which accepted any rate: 20,000 EUR
// and its VAT at a euro rate typed without its point (4977123: 118,455,527,400 lei) for Beta, a quarter of it
// collected; 294,000,000 XAU of gold and its VAT at 590 (206,417,400,000 lei) for Gamma, and a cancelled copy of
// it. June: 2,000,000,000 EUR at 4977123 (past what any printed amount holds) and a cancelled copy.
class SituatiiPesteLimita : public Situatii {
protected:
    void SetUp() override {
        Situatii::SetUp();
        const int xau = int(bd::insereaza("insert into monezi (nume, curs) values ('XAU', 590) returning idmoneda"));
        euro = factura(1, 501, "2025-05-10", beta, eur, 4977123, {{"UM", "Utilaj", 1, 20000}}, 5950);
        aur = factura(1, 502, "2025-05-12", gamma, xau, 590, {{"AU", "Aur", 1, 294000000}}, 0);
        bd::executa("update facturi set anulat=1 where id=?",
                    {factura(1, 503, "2025-05-20", gamma, xau, 590, {{"AU", "Aur", 1, 294000000}}, 0)});
        peste = luna(beta, euro, eur, "2025-05-01", "2025-05-31", "UM", "Utilaj", 20000);
        iunie = peste;
        iunie.factura = factura(1, 511, "2025-06-10", beta, eur, 4977123, {{"UM", "Utilaj", 1, 2000000000}}, 0);
        bd::executa("update facturi set anulat=1 where id=?",
                    {factura(1, 512, "2025-06-12", beta, eur, 4977123, {{"UM", "Utilaj", 1, 2000000000}}, 0)});
        iunie.perioada = perioada("2025-06-01", "2025-06-30");
    }
    int euro = 0, aur = 0;
    exemple::Date peste, iunie;
};

// Carried whole: the preview and every statement of the month open in the viewer with no error and nothing
// unplaced, each document's lei to the ban on its laid-out page as the engine multiplies them now (an amount
// times the rate's whole lei, plus times its fraction), and the month's totals their sum.
TEST_F(SituatiiPesteLimita, DocumentulUneiVersiuniAnterioareSeTiparesteIntreg) {
    const QMap<QString, QStringList> asteptate = {
        {"rpt_situatie_venituri.dat",
         {"EUR|99542460000.00|18913067400.00|118455527400.00", "XAU|173460000000.00|32957400000.00|206417400000.00",
          "Total (lei)|273002460000.00|51870467400.00|324872927400.00"}},
        {"rpt_situatie_venituriN.dat", {"EUR|99542460000.00|118455527400.00"}},
        {"rpt_situatie_facturi_anulate.dat", {"XAU|173460000000.00|32957400000.00|206417400000.00"}},
        {"rpt_situatie_client.dat", {"EUR|118455527400.00|29613881850.00|88841645550.00"}},
        {"rpt_situatie_clienti_toti.dat",
         {"Beta Distributie SRL|118455527400.00|29613881850.00|88841645550.00",
          "Gamma Service SRL|206417400000.00|0.00|206417400000.00",
          "Total (lei)|324872927400.00|29613881850.00|295259045550.00"}},
        {"rpt_situatie_incasari.dat", {"EUR|99542460000.00|18913067400.00|29613881850.00|88841645550.00"}},
    };
    QSet<QString> vazute;
    QStringList fisiere, sabloane;
    int n = 0;
    exemple::fiecare(peste, [&](const Cerere& c) {
        if (std::holds_alternative<CerereChitanta>(c)) return;  // no receipt here
        const QString nume = QFileInfo(pregatire(c).sablon).fileName();
        SCOPED_TRACE(nume.toStdString() + " " + std::to_string(c.index()));
        const Aratat a = cere(c, cale(QStringLiteral("peste%1.pdf").arg(n++)));
        EXPECT_TRUE(a.aratat) << raspunsuri->ultimulText().toStdString();
        EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
        raspunsuri->afisate.clear();
        QStringList l;
        for (const auto& x : a.neplasate) l << x.descriere();
        EXPECT_TRUE(a.neplasate.isEmpty()) << l.join(u'\n').toStdString();
        fisiere << a.pdf;
        sabloane << nume;
        if (!asteptate.contains(nume)) return;
        vazute << nume;
        const QString pagina = paginaCompletata(pregatire(c));
        for (const QString& s : asteptate.value(nume))
            EXPECT_TRUE(pagina.contains(s)) << s.toStdString() << "\n" << pagina.toStdString();
    });
    EXPECT_EQ(vazute, QSet<QString>(asteptate.keyBegin(), asteptate.keyEnd()));
    const QStringList texte = textePdf(fisiere);
    ASSERT_EQ(texte.size(), sabloane.size());
    // the invoice: its line and its total in lei, as the statements carry them
    EXPECT_TRUE(texte[0].simplified().contains("total de plata 118455527400.00 lei")) << texte[0].toStdString();
    EXPECT_TRUE(texte[0].simplified().contains("99542460000.00")) << texte[0].toStdString();
}

// Past what a printed amount holds (9,999,999,999,999.99 lei) no statement can carry it: the statements of its
// month, cancelled or not, and its preview name it with what to do, in place of the engine's error; the next
// month's are not concerned.
TEST_F(SituatiiPesteLimita, DocumentFaraLocPeHartieEsteNumit) {
    const QString nota = QStringLiteral(
        "Documentul AB %1 din %2 (Beta Distributie SRL, 2380000000.00 EUR la cursul 4977123) nu se poate tipari: "
        "valoarea lui in lei trece de cat cuprinde o suma tiparita (9999999999999.99 lei). A fost inregistrat asa de "
        "o versiune anterioara a programului, care primea orice curs.\r\nStergeti-l din lista documentelor si "
        "emiteti-l din nou la cursul corect.");
    const QString activ = nota.arg(511).arg("10.06.2025"), anulat = nota.arg(512).arg("12.06.2025");
    int numite = 0;
    exemple::fiecare(iunie, [&](const Cerere& c) {
        const modSituatii::Pregatire p = pregatire(c);
        const QString nume = QFileInfo(p.sablon).fileName();
        SCOPED_TRACE(std::to_string(c.index()) + " " + nume.toStdString());
        const bool inLei = std::holds_alternative<CerereVenituri>(c) || std::holds_alternative<CerereClienti>(c) ||
                           std::holds_alternative<CerereIncasari>(c) || std::holds_alternative<CerereFacturiAnulate>(c);
        if (!inLei && !std::holds_alternative<CerereDocument>(c)) return;
        raspunsuri->afisate.clear();
        const Aratat a = cere(c);
        EXPECT_FALSE(a.aratat);
        EXPECT_EQ(raspunsuri->ultimulText(), std::holds_alternative<CerereFacturiAnulate>(c) ? anulat : activ);
        EXPECT_EQ(raspunsuri->afisate.size(), 1);
        ++numite;
    });
    EXPECT_EQ(numite, 11);
    // July has nothing of it
    raspunsuri->afisate.clear();
    const CerereVenituri iulie{firma, perioada("2025-07-01", "2025-07-31"), true};
    EXPECT_TRUE(cere(iulie).aratat);
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    // one whose amount times the rate's fraction the engine cannot multiply stops the statement's own read: named
    // all the same, in place of the engine's error
    const int frac = factura(1, 521, "2025-07-15", beta, eur, 1.5, {{"UM", "Utilaj", 1, 20000}}, 0);
    bd::executa("update facturi set totalvaloare=200000000000, totaltva=0 where id=?", {frac});
    EXPECT_FALSE(cere(iulie).aratat);
    EXPECT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_TRUE(
        raspunsuri->ultimulText().startsWith("Documentul AB 521 din 15.07.2025 (Beta Distributie SRL, "
                                             "200000000000.00 EUR la cursul 1.5) nu se poate tipari"))
        << raspunsuri->ultimulText().toStdString();
    // the documents carried whole are not named
    EXPECT_TRUE(modTiparire::documentNetiparibil("id in (?, ?)", {euro, aur}).isEmpty());
}

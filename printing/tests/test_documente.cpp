/*
 * Prints seeded documents through frmVizualizareRaport into PDF files and checks the text
 * pdftotext reads back. The Documente fixture holds the rows and the helpers: tipareste prints and
 * reads at once, while pastreaza and tiparesteApoi move each file aside so that one program run
 * can read them all. Settings and rows therefore count at the moment of printing, but the checks
 * given to tiparesteApoi run only when the test calls lot.verifica(). The window is a single
 * instance whose fields describe the last printout, so they are read before the next one. The
 * SablonCitire tests need no database and exercise the template reader alone.
 */
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>
#include "core/tabelsetari.h"
#include "printing/frmVizualizareRaport.h"
#include "printing/inregistraretiparire.h"
#include "printing/modLimba.h"
#include "printing/modTiparire.h"
#include "printing/tests/ajutor.h"

using namespace tiparire;

namespace {

// The kinds a printout admits, as a request names them.
struct Tipuri {
    // A filter over a group of kinds leaves tip at 0; unTip names a single kind by its number.
    rapoarte::Documente documente = rapoarte::Documente::Facturi;
    int tip = 0;
};
const Tipuri facturi{rapoarte::Documente::Facturi}, avize{rapoarte::Documente::Avize};
Tipuri unTip(int tip) { return {rapoarte::Documente::UnTip, tip}; }
constexpr bool cuTva = true, faraTva = false;

// The default mode is PdfLot, so a request built without a mode writes a file into the export
// folder. The firm is 1, the one the fixture inserts.
rapoarte::CerereDocument document(bool tva, int id, Tipuri t = facturi, rapoarte::Mod mod = rapoarte::Mod::PdfLot) {
    rapoarte::CerereDocument d;
    d.mod = mod;
    d.idFactura = id;
    d.idFurnizor = 1;
    d.documente = t.documente;
    d.tip = t.tip;
    d.cuTva = tva;
    return d;
}

// the text as read by pdftotext, ligatures undone and runs of blanks folded
QString citeste(const QString& pdf) {
    QString t = textPdf(pdf);
    // Fonts may join letters: "Tax identification code" would not be found if its "fi" came back
    // as the single character U+FB01. Folding the blanks also lets a searched text run across a
    // line end.
    t.replace(QChar(0xFB01), QLatin1String("fi")).replace(QChar(0xFB02), QLatin1String("fl"));
    return t.simplified();
}

// The texts keep the order of the files, which the callers rely on when they compute an index per
// model.
QStringList citesteToate(const QStringList& pdf) {
    QStringList texte = textePdf(pdf);
    for (QString& t : texte)
        t = t.replace(QChar(0xFB01), QLatin1String("fi")).replace(QChar(0xFB02), QLatin1String("fl")).simplified();
    return texte;
}

// A missing section or object is reported as a failure, not just answered with false; otherwise a
// line renamed in the template would pass every EXPECT_FALSE.
bool suprimat(const Raport& r, const QString& sectiune, const QString& nume) {
    for (const auto& s : r.sablon().sectiuni)
        if (s.nume == sectiune)
            for (const auto& o : s.obiecte)
                if (o.nume == nume) return o.suprimat;
    ADD_FAILURE() << "lipseste " << nume.toStdString();
    return false;
}

}  // namespace

// Fixture with one firm, two clients, five documents of two lines each and a receipt linked to
// document 1. The tests name these rows by their fixed ids and change them freely before printing.
class Documente : public BazaTest {
protected:
    // The base SetUp runs first because the inserts below need its database.
    void SetUp() override {
        BazaTest::SetUp();
        inregistreazaTiparire();
        bd::executa(
            "insert into furnizori (id, denumire, cif, nrregcom, sediu, banca, cont, capitalsocial, platitortva, "
            "tvalaincasare, telefon) "
            "values (1, 'Firma Tiparita SRL', 'RO123', 'J12/1/2020', 'Str. Lunga 1', 'Banca Test', 'RO49AAAA1B31', "
            "200, 1, 1, '0264 123')");
        bd::executa(
            "insert into clienti (id, denumire, cif, judet, sediu, email, altedate, idfurnizor) values "
            "(1, 'Client Unu SRL', 'RO1', 'Cluj', 'Str. Scurta 2', 'a@x.ro, b@y.ro;A@x.ro nu-i-adresa', '', 1)");
        bd::executa(
            "insert into clienti (id, denumire, cif, email, altedate, idfurnizor) values (2, 'Client Doi', 'RO2', '', "
            "'Contact: c@z.ro', 1)");
        const int ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        // Each document gets two lines of 2 x 25 = 50, which make up the value 100 passed by the
        // callers. The VAT is split in half, so 19 gives 9.50 a line, and a VAT of 0 also sets the
        // rate to 0.
        auto factura = [&](int id, int tip, const char* serie, int numar, double valoare, double tva, int client) {
            bd::executa(
                "insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, scadenta, totalvaloare, "
                "totaltva, cotatva, "
                "idmoneda, precizie, modplata) values (?, ?, 1, ?, ?, ?, '2024-02-01', '2024-03-01', ?, ?, ?, ?, 2, "
                "'Numerar')",
                {id, tip, client, serie, numar, valoare, tva, tva > 0 ? 19 : 0, ron});
            for (int i = 1; i <= 2; ++i)
                bd::executa(
                    "insert into facturiproduse (idfactura, nrcrt, produsdenumire, codprodus, produsum, cantitate, "
                    "pret, tva, cotatva) "
                    "values (?, ?, ?, 'C1', 'buc', 2, 25, ?, ?)",
                    {id, i, QStringLiteral("Produs %1").arg(i), tva / 2, tva > 0 ? 19 : 0});
        };
        // 100 + 19 = 119, the total that the tests look for in figures and in words.
        factura(1, 1, "AB", 17, 100, 19, 1);
        factura(2, 2, "AB", 18, 100, 0, 1);  // reverse charge
        factura(3, 5, "AV", 3, 100, 0, 2);   // delivery note
        factura(4, 3, "PF", 4, 100, 19, 1);  // proforma
        factura(5, 1, "", 19, 100, 19, 1);   // no series
        bd::executa(
            "insert into delegati (id, idclient, nume, biseria, binumar, mijloctransport) values (1, 1, 'Ion Pop', "
            "'CJ', '123456', 'CJ-01-ABC')");
        bd::executa("update facturi set iddelegat = 1 where id = 1");
        bd::executa(
            "insert into chitante (id, idclient, serie, numar, data, dela, adresa, suma, reprezentand, idfurnizor, "
            "idmoneda) "
            "values (1, 1, 'CH', 5, '2024-02-02', 'Client Unu SRL', 'Str. Scurta 2', 119, 'Factura AB 17', 1, ?)",
            {ron});
        // Document 1 alone has a receipt, for the same 119 as its total; document 5 serves as the
        // one without.
        bd::executa("insert into chitantefacturi (idfactura, idchitanta) values (1, 1)");
        // Amounts in words are printed with spaces, so the tests can look for readable phrases;
        // the receipt test turns this off to see them run together.
        tabelsetari::SumaInLitereCuSpatii.scrieText("True");
        frmVizualizareRaport::folderExportPdf = cale("lot");
        QDir().mkpath(cale("lot"));
    }
    // The window and the export folder are static and outlive the fixture, so both are reset here,
    // before the base class takes its environment down.
    void TearDown() override {
        frmVizualizareRaport::descarca();
        frmVizualizareRaport::folderExportPdf.clear();
        BazaTest::TearDown();
    }
    // prints a document to the batch PDF and gives back its text (the file removed); the runner is called
    // on the window itself, which stays loaded for the test to read
    QString tipareste(bool tva, int id, const QString& fisier, Tipuri tipuri = facturi) {
        frmVizualizareRaport::instanta().tiparesteFactura(document(tva, id, tipuri));
        const QString pdf = cale("lot/" + fisier);
        if (!QFile::exists(pdf)) {
            ADD_FAILURE() << "lipseste " << fisier.toStdString();
            return {};
        }
        const QString t = citeste(pdf);
        // Removing the file keeps a later print of the same document honest: if that one wrote
        // nothing, the old file would otherwise be read in its place.
        QFile::remove(pdf);
        return t;
    }
    // prints a document to the batch PDF and moves the file aside under a name of its own, to be read
    // with the others at once
    QString pastreaza(bool tva, int id, const QString& fisier, Tipuri tipuri = facturi) {
        // A document gets the same file name at every printing, so invoice 1 in another model or
        // language would overwrite the earlier file. Renaming to a numbered file prevents that,
        // and a failed rename is also how a printout that was not written gets noticed.
        frmVizualizareRaport::instanta().tiparesteFactura(document(tva, id, tipuri));
        QDir().mkpath(cale("pastrate"));
        const QString pastrat = cale(QStringLiteral("pastrate/%1.pdf").arg(++pastrate));
        if (!QFile::rename(cale("lot/" + fisier), pastrat)) ADD_FAILURE() << "lipseste " << fisier.toStdString();
        return pastrat;
    }
    // Starts from 0 in each test, because the framework builds a new fixture for each: the files
    // are 1.pdf, 2.pdf and so on.
    int pastrate = 0;
    // prints now; `verifica` gets the text (as tipareste gives it) once the test reads its batch
    void tiparesteApoi(bool tva, int id, const QString& fisier, std::function<void(const QString&)> verifica,
                       Tipuri tipuri = facturi) {
        // The check is stored and runs much later, so it has to hold its own copies of whatever
        // changes in between, such as a loop's model number.
        lot.adauga(pastreaza(tva, id, fisier, tipuri), [verifica](const QString& text) {
            verifica(QString(text)
                         .replace(QChar(0xFB01), QLatin1String("fi"))
                         .replace(QChar(0xFB02), QLatin1String("fl"))
                         .simplified());
        });
    }
    // Nothing in TearDown runs the pending checks: a test that uses tiparesteApoi has to end with
    // lot.verifica(), or its expectations are not evaluated.
    LotPdf lot;
    // previews a request and gives back the viewer's caption, closing it once it shows
    QString previzualizeaza(const rapoarte::Cerere& c) {
        QString caption;
        // arata does not return while the preview is open, so the closing is queued before the
        // call and runs inside the window's own event loop. The title is taken before reject ends
        // the preview.
        QTimer::singleShot(0, [&] {
            std::function<void()> inchide = [&] {
                auto* f = qobject_cast<frmVizualizareRaport*>(QApplication::activeModalWidget());
                if (!f) {
                    QTimer::singleShot(10, inchide);
                    return;
                }
                caption = f->windowTitle();
                f->reject();
            };
            inchide();
        });
        frmVizualizareRaport::arata(c);
        return caption;
    }
    // Prints receipt 1 of firm 1 with the settings in force. If no file appears the result is an
    // empty text, so the caller's searches fail.
    QString chitanta() {
        frmVizualizareRaport::instanta().tiparesteChitanta({rapoarte::Mod::PdfLot, 1, 1});
        const QString pdf = cale("lot/Chitanta-CH - Nr 5.pdf");
        const QString t = QFile::exists(pdf) ? citeste(pdf) : QString();
        QFile::remove(pdf);
        return t;
    }
};

// Every model with and without VAT: parties, lines, totals, amount in words and the mentions.
TEST_F(Documente, FiecareModelSeTiparesteCuPartiLiniiTotaluri) {
    // per model the invoice with and without VAT, the reverse charge and the delivery note, all printed
    // first and read by one pdftotext run
    QStringList fisiere;
    for (int model = 1; model <= 5; ++model) {
        tabelsetari::TiparireModelFactura.scrieText(QString::number(model));
        fisiere << pastreaza(cuTva, 1, "Factura-AB - Nr 17.pdf") << pastreaza(faraTva, 1, "Factura-AB - Nr 17.pdf")
                << pastreaza(cuTva, 2, "Factura-AB - Nr 18.pdf") << pastreaza(faraTva, 3, "Aviz-AV - Nr 3.pdf", avize);
    }
    const QStringList texte = citesteToate(fisiere);
    for (int model = 1; model <= 5; ++model) {
        const std::string m = "model " + std::to_string(model);
        // Four files per model, in the order printed above: with VAT, without VAT, reverse charge,
        // delivery note. Model 3 starts at 4 x 2 = 8 and takes the texts 8 to 11.
        const qsizetype k = 4 * (model - 1);
        for (const char* nume : {"factura", "facturaN"}) {
            const QString& t = texte[k + (QString(nume) == "factura" ? 0 : 1)];
            // Both layouts must show the line value 50.00 (2 x 25) and the total 119.00: the
            // layout without VAT leaves out the tax details but not the tax in the amount to pay.
            for (const char* s :
                 {"Firma Tiparita SRL", "Client Unu SRL", "RO123", "Produs 1", "Produs 2", "50.00", "Total de plata",
                  "119.00", "o suta nouasprezece lei si zero bani", "Capital social: 200 RON", "Numerar", "01/02/2024",
                  "Str. Scurta 2", "Delegat: Ion Pop", "Serie si numar carte de identitate CJ 123456",
                  "Mijloc de transport: CJ-01-ABC"})
                EXPECT_TRUE(t.contains(s)) << m << " " << nume << " " << s << "\n" << t.toStdString();
            EXPECT_EQ(t.contains("Telefon: 0264 123"), model != 5) << m;  // model 5's firm block has no contact lines
            if (QString(nume) == "factura") {
                EXPECT_TRUE(t.contains("TVA la incasare")) << m;
                EXPECT_TRUE(t.contains("Cota TVA: 19 %")) << m << t.toStdString();
                // Half of the document's VAT of 19, as each of the two lines carries it.
                EXPECT_TRUE(t.contains("9.50")) << m;
                EXPECT_FALSE(t.contains("Taxare inversa")) << m;
            }
        }
        // Invoice 2 has no VAT, and the text "inverse tax" takes the place of the percentage in
        // the rate line.
        const QString& inversa = texte[k + 2];
        EXPECT_TRUE(inversa.contains("Taxare inversa")) << m << inversa.toStdString();
        EXPECT_TRUE(inversa.contains("Cota TVA: inverse tax")) << m;
        const QString& aviz = texte[k + 3];
        EXPECT_TRUE(aviz.contains("Aviz de insotire a marfii")) << m << aviz.toStdString();
        EXPECT_TRUE(aviz.contains("Client Doi")) << m;
    }
}

// Labels are translated but the data is not: the English page still says "Numerar" and the firm's
// and client's names as stored. There are three files per model in English and a single French
// one, 16 in all.
TEST_F(Documente, FiecareModelInEnglezaSiFranceza) {
    // every printout first, then all read by one pdftotext run
    QStringList fisiere;
    tabelsetari::LimbaDocument.scrieText("1");
    for (int model = 1; model <= 5; ++model) {
        tabelsetari::TiparireModelFactura.scrieText(QString::number(model));
        fisiere << pastreaza(cuTva, 1, "Factura-AB - Nr 17.pdf") << pastreaza(faraTva, 1, "Factura-AB - Nr 17.pdf")
                << pastreaza(cuTva, 2, "Factura-AB - Nr 18.pdf");
    }
    // The French printout has to be the last one added, because it is read below with
    // texte.last().
    tabelsetari::LimbaDocument.scrieText("2");
    tabelsetari::TiparireModelFactura.scrieText("2");
    fisiere << pastreaza(cuTva, 1, "Factura-AB - Nr 17.pdf");
    const QStringList texte = citesteToate(fisiere);
    for (int model = 1; model <= 5; ++model) {
        const std::string m = "model " + std::to_string(model);
        // Three files per model here: model 5 takes 12, 13 and 14, which leaves 15 for the French
        // one.
        const qsizetype k = 3 * (model - 1);
        for (const char* nume : {"factura", "facturaN"}) {
            const QString& t = texte[k + (QString(nume) == "factura" ? 0 : 1)];
            for (const char* s : {"Invoice",
                                  "Supplier",
                                  "Buyer",
                                  "Tax identification code: RO123",
                                  "Trade register number",
                                  "Share capital: 200 RON",
                                  "Product/service name",
                                  "Quantity",
                                  "Unit price",
                                  "Total to pay",
                                  "Payment method: Numerar",
                                  "Due date: 01.03.2024",
                                  "Firma Tiparita SRL",
                                  "Produs 2",
                                  "119.00",
                                  "Issued by",
                                  "Means of transport: CJ-01-ABC",
                                  "Signature of receipt",
                                  "County, country: Cluj",
                                  "Identity card series and number CJ 123456",
                                  "Delegate: Ion Pop"})
                EXPECT_TRUE(t.contains(s)) << m << " " << nume << " " << s << "\n" << t.toStdString();
            // A Romanian label on the English page would mean that a field was missed by the
            // translation.
            EXPECT_FALSE(t.contains("Cod de inregistrare")) << m << " " << nume;
            EXPECT_EQ(t.contains("Phone: 0264 123"), model != 5) << m;
            EXPECT_FALSE(t.contains("Fax:") || t.contains("Website:") || t.contains("Place of business:"))
                << m;  // empty columns
        }
        const QString& inversa = texte[k + 2];
        EXPECT_TRUE(inversa.contains("VAT rate: inverse tax")) << m << inversa.toStdString();
        // The reverse charge mention itself stays in Romanian, beside the translated rate line.
        EXPECT_TRUE(inversa.contains("Taxare inversa")) << m;
    }
    const QString& fr = texte.last();
    for (const char* s : {"Facture", "Fournisseur", "Total à payer", "Désignation des produits/services"})
        EXPECT_TRUE(fr.contains(QString::fromUtf8(s))) << s << "\n" << fr.toStdString();
}

// A header field's "Label: value" line speaks the document's language: the stored translation, else the one
// the templates' table brings for that field.
TEST_F(Documente, CampulDinAntetInLimbaDocumentului) {
    // The header line needs a value to print; the contract number serves as one in all three
    // languages.
    bd::executa("update facturi set contract = 'C-7' where id = 1");
    tabelsetari::TiparireModelFactura.scrieText("1");
    const auto contine = [](const char* s) {
        return [s](const QString& t) { EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString(); };
    };
    tiparesteApoi(cuTva, 1, "Factura-AB - Nr 17.pdf", contine("Conform contractului: C-7"));
    tabelsetari::LimbaDocument.scrieText("1");
    tiparesteApoi(cuTva, 1, "Factura-AB - Nr 17.pdf", contine("According to contract: C-7"));
    // The stored row wins over the templates' table, and its first letter is raised in print: "as
    // agreed" comes out as "As agreed".
    bd::executa("update traduceri set traducere = 'as agreed' where nume = 'conform contractului' and nrlimba = 1");
    tiparesteApoi(cuTva, 1, "Factura-AB - Nr 17.pdf", contine("As agreed: C-7"));
    // No language is named in the condition, so the French row goes too and the last printout also
    // depends on the templates' own table.
    bd::executa("delete from traduceri where nume = 'conform contractului'");
    tiparesteApoi(cuTva, 1, "Factura-AB - Nr 17.pdf", contine("According to contract: C-7"));
    tabelsetari::LimbaDocument.scrieText("2");
    tiparesteApoi(cuTva, 1, "Factura-AB - Nr 17.pdf", contine("Selon le contrat: C-7"));
    // The five checks run here, each on a file printed under the settings and rows of its own
    // moment.
    lot.verifica();
}

// The receipt on the invoice page appears only when it was filled; two copies print both.
TEST_F(Documente, ChitantaPePaginaFacturiiSiDouaCopii) {
    tabelsetari::TiparireModelFactura.scrieText("1");
    // With this setting the invoice page has room for a receipt, and each printout below shows
    // whether it was filled.
    tabelsetari::TiparireFacturaChitanta.scrieText("True");
    tiparesteApoi(cuTva, 1, "Factura-AB - Nr 17.pdf", [](const QString& t) {
        EXPECT_TRUE(t.contains("Am primit de la: Client Unu SRL")) << t.toStdString();
        EXPECT_TRUE(t.contains("Chitanta serie CH nr. 5 din 02/02/2024")) << t.toStdString();
        EXPECT_TRUE(t.contains("Adica: o suta nouasprezece lei si zero bani"));
    });
    // no receipt linked: the container asks for it, the part stays empty
    tiparesteApoi(faraTva, 5, "Factura- - Nr 19.pdf", [](const QString& t) {
        EXPECT_TRUE(t.contains("Client Unu SRL"));
        EXPECT_FALSE(t.contains("Am primit de la")) << t.toStdString();
        EXPECT_FALSE(t.contains("Casier"));
    });

    // two receipts linked: neither is printed on the invoice page
    bd::executa(
        "insert into chitante (id, idclient, serie, numar, data, dela, suma, idfurnizor) values (2, 1, 'CH', 6, "
        "'2024-02-03', 'Altcineva', 1, 1)");
    // The link is what counts: a second receipt tied to invoice 1 is enough to leave the receipt
    // part empty.
    bd::executa("insert into chitantefacturi (idfactura, idchitanta) values (1, 2)");
    tiparesteApoi(cuTva, 1, "Factura-AB - Nr 17.pdf", [](const QString& t) {
        EXPECT_TRUE(t.contains("Client Unu SRL"));
        EXPECT_FALSE(t.contains("Am primit de la")) << t.toStdString();
    });
    // Back to a single linked receipt, without which the English printout below would have nothing
    // to translate.
    bd::executa("delete from chitantefacturi where idchitanta = 2");

    // in English the receipt inside the invoice is translated too
    tabelsetari::LimbaDocument.scrieText("1");
    tiparesteApoi(cuTva, 1, "Factura-AB - Nr 17.pdf", [](const QString& t) {
        EXPECT_TRUE(t.contains("Received from: Client Unu SRL")) << t.toStdString();
        EXPECT_TRUE(t.contains("Receipt series CH")) << t.toStdString();
    });
    tabelsetari::LimbaDocument.scrieText("0");

    tabelsetari::TiparireFacturaChitanta.scrieText("False");
    // From here the page holds a second copy of the invoice instead of the receipt. The client's
    // name serves as the counter: two occurrences with the setting on, one after it is turned off.
    tabelsetari::TiparireFacturaFactura.scrieText("True");
    tabelsetari::TiparireModelFactura.scrieText("2");
    tiparesteApoi(cuTva, 1, "Factura-AB - Nr 17.pdf", [](const QString& t) {
        EXPECT_EQ(t.count("Client Unu SRL"), 2) << t.toStdString();
        EXPECT_FALSE(t.contains("Am primit de la"));
    });
    tabelsetari::TiparireFacturaFactura.scrieText("False");
    tiparesteApoi(cuTva, 1, "Factura-AB - Nr 17.pdf",
                  [](const QString& t) { EXPECT_EQ(t.count("Client Unu SRL"), 1); });
    lot.verifica();
}

TEST_F(Documente, DocumentInexistentSiFaraSerie) {
    tabelsetari::TiparireModelFactura.scrieText("4");
    // Document 4 is a proforma but is asked for as an invoice, so the filter does not find it.
    // This ends in a message and no file, whereas kind 8 below ends in an exception.
    frmVizualizareRaport::arata(document(cuTva, 4));
    EXPECT_EQ(raspunsuri->ultimulText(), "Document inexistent!");
    EXPECT_TRUE(QDir(cale("lot")).isEmpty());
    EXPECT_THROW(frmVizualizareRaport::arata(document(cuTva, 1, unTip(8))), Eroare);
    // a filter outside the engine's list never reaches SQL
    EXPECT_THROW(modTiparire::citesteDocument("1=1 or tip>0", 1), Eroare);

    // a batch does not stop at a document without series; the preview warns
    raspunsuri->afisate.clear();
    // The list of messages was emptied just before, so finding it still empty shows that the batch
    // printed without stopping. The missing series leaves a gap in the file name after "Factura-".
    const QString t = tipareste(cuTva, 5, "Factura- - Nr 19.pdf");
    EXPECT_TRUE(t.contains("Client Unu SRL"));
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    const QString titlu = previzualizeaza(document(cuTva, 5, facturi, rapoarte::Mod::Previzualizare));
    EXPECT_TRUE(raspunsuri->aAfisat("Atentie! Factura nu are serie!"));
    // The double blank after "seria:" is the place of the empty series.
    EXPECT_EQ(titlu, "Factura seria:  nr: 19 din data: 01/02/2024");
}

// The title word follows the kind and the cancelled flag, in Romanian and translated.
TEST_F(Documente, TitluDupaTipSiAnulareFaraClient) {
    // One row covers two cases at once: a cancelled document and a document without a client.
    bd::executa("update facturi set anulat = 1, idclient = null where id = 4");
    for (int model : {2, 3}) {
        tabelsetari::TiparireModelFactura.scrieText(QString::number(model));
        tabelsetari::LimbaDocument.scrieText("0");
        tiparesteApoi(
            cuTva, 4, "Proforma-PF - Nr 4.pdf",
            [](const QString& t) {
                EXPECT_TRUE(t.contains("Proforma")) << t.toStdString();
                EXPECT_TRUE(t.contains("ANULAT"));
                EXPECT_FALSE(t.contains("Client Unu"));
            },
            unTip(3));
        // The fields are read right after printing, not in the stored checks: by the time
        // lot.verifica() runs, the window describes a later document.
        auto& f = frmVizualizareRaport::instanta();
        // The blank at the end is where the client's name would follow, as in "AB nr.17 01.02.2024
        // Client Unu SRL".
        EXPECT_EQ(f.descriereRaport, "PF nr.4 01.02.2024 ");
        EXPECT_EQ(f.emailClient, "");
        tabelsetari::LimbaDocument.scrieText("1");
        // In English the kind and the cancelled mark form one phrase. The Romanian word for
        // invoice must not show on a proforma.
        tiparesteApoi(
            cuTva, 4, "Proforma-PF - Nr 4.pdf",
            [model](const QString& t) {
                EXPECT_TRUE(t.contains("Proforma invoice cancelled")) << model << t.toStdString();
                EXPECT_FALSE(t.contains("Factura")) << t.toStdString();
            },
            unTip(3));
        // Still in English, and now without VAT, to see that the title follows another kind as
        // well.
        tiparesteApoi(
            faraTva, 3, "Aviz-AV - Nr 3.pdf",
            [](const QString& t) { EXPECT_TRUE(t.contains("Delivery note")) << t.toStdString(); }, unTip(5));
    }
    lot.verifica();
}

TEST_F(Documente, AdreseleClientuluiSuntDespartiteVerificateOData) {
    tabelsetari::TiparireModelFactura.scrieText("5");
    // Printed only to fill the window's fields; the text of the file is not read.
    pastreaza(cuTva, 1, "Factura-AB - Nr 17.pdf");
    auto& f = frmVizualizareRaport::instanta();
    // The stored column holds two kinds of separator, the first address again in capitals and a
    // word that is no address. What is left is each address once, in its first spelling, followed
    // by ";".
    EXPECT_EQ(f.emailClient, "a@x.ro;b@y.ro;");
    EXPECT_EQ(f.titluRaport, "Factura");
    EXPECT_EQ(f.descriereRaport, "AB nr.17 01.02.2024 Client Unu SRL");
    pastreaza(faraTva, 3, "Aviz-AV - Nr 3.pdf", unTip(5));
    EXPECT_EQ(f.emailClient, "c@z.ro;");  // from the other-data column when the e-mail column is empty
    EXPECT_EQ(modTiparire::adreseDinText(" x@y.ro;;x@y.ro,  bad@, @no.ro z@w.com\t"), "x@y.ro;z@w.com;");
}

// Checks the hiding of lines first on opened templates, where the state of each object can be
// asked directly, then through real requests. The line names are those of the template files, so
// renaming one there means changing it here.
TEST_F(Documente, LiniileAscunseDupaModelSiFundal) {
    Raport m3 = modRapoarte::deschideSablon("rpt/rpt_facturaChitantaM3.dat");
    Raport nm3 = m3.subraport("rpt_facturaNM3.dat");
    modTiparire::ascundeLinii(nm3, 3, false);
    for (const char* l : {"Line9", "Line12", "Line13", "Line14"}) EXPECT_TRUE(suprimat(nm3, "RHh", l)) << l;
    for (const char* l : {"Line10", "Line15"}) EXPECT_FALSE(suprimat(nm3, "RHh", l)) << l;
    // The same opened report is used again, so this call must also bring back the lines the
    // previous one hid.
    modTiparire::ascundeLinii(nm3, 3, true);
    for (const char* l : {"Line9", "Line12", "Line13", "Line14"}) EXPECT_FALSE(suprimat(nm3, "RHh", l)) << l;
    for (const char* l : {"Line10", "Line15"}) EXPECT_TRUE(suprimat(nm3, "RHh", l)) << l;

    Raport nm4 = modRapoarte::deschideSablon("rpt/rpt_facturaNM4.dat");
    modTiparire::ascundeLinii(nm4, 4, true);
    EXPECT_TRUE(suprimat(nm4, "PHb", "Line28"));
    // Line24 is still visible here, which lets the next call show that the background picture is
    // what hides it.
    EXPECT_FALSE(suprimat(nm4, "PHa", "Line24"));
    modTiparire::ascundeLiniiBlob(nm4, false, true);  // the background picture wins
    for (const char* l : {"Line22", "Line24", "Line25", "Line26", "Line27"}) EXPECT_TRUE(suprimat(nm4, "PHa", l)) << l;
    // Line20 stays in the layout without VAT, while the layout with VAT, checked next, hides it
    // together with the others.
    EXPECT_FALSE(suprimat(nm4, "PHa", "Line20"));
    Raport m4 = modRapoarte::deschideSablon("rpt/rpt_facturaM4.dat");
    modTiparire::ascundeLiniiBlob(m4, true, true);
    for (const char* l : {"Line20", "Line21", "Line22", "Line23", "Line24", "Line25", "Line26"})
        EXPECT_TRUE(suprimat(m4, "PHa", l)) << l;
    Raport nm5 = modRapoarte::deschideSablon("rpt/rpt_facturaNM5.dat");
    modTiparire::ascundeLinii(nm5, 5, false);
    for (const char* l : {"Line4", "Line20", "Line23", "Line21", "Line24", "Line25", "Line8"})
        EXPECT_TRUE(suprimat(nm5, "PHa", l)) << l;

    // the printout of a firm with a background picture hides model 4's heading lines
    tabelsetari::TiparireModelFactura.scrieText("4");
    bd::executa("update furnizori set fundal = ? where id = 1", {QByteArray("imagine")});
    QList<bool> ascunse;
    // In mail mode the hook receives the window with its report still loaded, so the lines can be
    // examined without writing a file. Each call adds two values: Line20, then Line22.
    frmVizualizareRaport::sendMail = [&](frmVizualizareRaport& f, bool, int, int) {
        ascunse << suprimat(*f.raport, "PHa", "Line20") << suprimat(*f.raport, "PHa", "Line22");
    };
    auto mail = [](bool tva) {
        rapoarte::CerereDocument d = document(tva, 1, facturi, rapoarte::Mod::Mail);
        // A mail request without a template id is refused before it reaches the hook.
        d.idModelMail = 2;
        frmVizualizareRaport::arata(d);
    };
    mail(cuTva);
    mail(faraTva);
    bd::executa("update furnizori set fundal = null where id = 1");
    mail(cuTva);
    // The hook is static and refers to a local list, so it has to be cleared before the test ends.
    frmVizualizareRaport::sendMail = nullptr;
    // Three pairs, one per mail: with a picture and VAT both lines are hidden, with a picture and
    // no VAT only Line22, and without a picture neither.
    EXPECT_EQ(ascunse, (QList<bool>{true, true, false, true, false, false}));

    // a delivery note without values hides the price columns and their heading
    tabelsetari::TiparireModelFactura.scrieText("3");
    // The product names must stay while every sign of an amount goes: the price heading, the total
    // and the currency word.
    QString t = tipareste(faraTva, 3, "Aviz-AV - Nr 3.pdf", unTip(5));
    EXPECT_TRUE(t.contains("Produs 1"));
    EXPECT_FALSE(t.contains("Pret unitar")) << t.toStdString();
    EXPECT_FALSE(t.contains("Total")) << t.toStdString();
    EXPECT_FALSE(t.contains("lei")) << t.toStdString();
    tabelsetari::ValoareAviz.scrieText("True");
    t = tipareste(faraTva, 3, "Aviz-AV - Nr 3.pdf", unTip(5));
    EXPECT_TRUE(t.contains("Pret unitar")) << t.toStdString();
}

TEST_F(Documente, CampurileCopieiDupaSetari) {
    tabelsetari::TiparireModelFactura.scrieText("4");
    tabelsetari::TiparireCodProdus.scrieText("True");
    tabelsetari::TiparireOra.scrieText("True");
    // Four decimals of precision print the price 25 as "25.0000".
    bd::executa("update facturi set precizie = 4 where id = 1");
    tiparesteApoi(cuTva, 1, "Factura-AB - Nr 17.pdf", [](const QString& t) {
        EXPECT_TRUE(t.contains("C1 Produs 1")) << t.toStdString();
        EXPECT_TRUE(t.contains("25.0000"));
        EXPECT_TRUE(QRegularExpression("Ora tiparirii: [0-2][0-9]:[0-5][0-9]").match(t).hasMatch()) << t.toStdString();
    });
    auto& f = frmVizualizareRaport::instanta();
    // The name of the subreport shows which model was printed inside the page.
    EXPECT_EQ(f.numeSubraport, "rpt_facturaM4.dat");
    // A precision of 1 still prints two decimals. The blank after "25.00" matters in the search,
    // since "25.0000" would not match it.
    bd::executa("update facturi set precizie = 1 where id = 1");
    tiparesteApoi(cuTva, 1, "Factura-AB - Nr 17.pdf", [](const QString& t) { EXPECT_TRUE(t.contains("25.00 ")); });

    // a firm without share capital has no capital line, in Romanian or translated
    bd::executa("update furnizori set capitalsocial = 0");
    tiparesteApoi(cuTva, 1, "Factura-AB - Nr 17.pdf",
                  [](const QString& t) { EXPECT_FALSE(t.contains("Capital social")); });
    tabelsetari::LimbaDocument.scrieText("1");
    tiparesteApoi(cuTva, 1, "Factura-AB - Nr 17.pdf",
                  [](const QString& t) { EXPECT_FALSE(t.contains("Share capital")); });

    // a document in another currency: the rate line and the words in that currency
    bd::executa("insert into monezi (nume, curs) values ('EUR', 4.9765)");
    // 10.5 + 1.55 = 12.05, which in words is twelve EUR and five cents.
    bd::executa(
        "update facturi set idmoneda = (select idmoneda from monezi where nume='EUR'), curs = 4.9765, totalvaloare = "
        "10.5, "
        "totaltva = 1.55 where id = 1");
    // The rate line is translated, but the amount in words stays Romanian in both languages. The
    // stored check copies the pointer to the literal, which remains valid after the loop.
    for (const char* limba : {"0", "1"}) {
        tabelsetari::LimbaDocument.scrieText(limba);
        tiparesteApoi(cuTva, 1, "Factura-AB - Nr 17.pdf", [limba](const QString& e) {
            EXPECT_TRUE(e.contains(QString(limba) == "0" ? "Curs de schimb: 1 EUR = 4.9765 RON"
                                                         : "Exchange rate: 1 EUR = 4.9765 RON"))
                << e.toStdString();
            EXPECT_TRUE(e.contains("doisprezece EUR si cinci centi")) << e.toStdString();
            EXPECT_TRUE(e.contains("12.05"));
        });
    }
    lot.verifica();
}

TEST_F(Documente, ChitantaUnaSauDouaPePagina) {
    QString t = chitanta();
    for (const char* s :
         {"Chitanta serie CH nr. 5 din 02/02/2024", "Firma Tiparita SRL", "Am primit de la: Client Unu SRL",
          "Adica: o suta nouasprezece lei si zero bani", "Reprezentand: Factura AB 17", "Suma (lei): 119.00", "Casier"})
        EXPECT_TRUE(t.contains(s)) << s << "\n" << t.toStdString();
    auto& f = frmVizualizareRaport::instanta();
    EXPECT_EQ(f.descriereRaport, "CH nr.5 02.02.2024 Client Unu SRL");
    // A single receipt is printed without a subreport; the name appears once two of them share the
    // page.
    EXPECT_TRUE(f.numeSubraport.isEmpty());
    // With two receipts on the page each text has to occur exactly twice, which also shows that
    // both copies were translated. The amount in words stays Romanian.
    tabelsetari::TiparireChitantaChitanta.scrieText("True");
    tabelsetari::LimbaDocument.scrieText("1");
    t = chitanta();
    EXPECT_EQ(t.count("Received from: Client Unu SRL"), 2) << t.toStdString();
    EXPECT_EQ(t.count("That is: o suta nouasprezece lei si zero bani"), 2) << t.toStdString();
    EXPECT_EQ(t.count("Amount (lei): 119.00"), 2) << t.toStdString();
    EXPECT_EQ(f.numeSubraport, "rpt_chitanta.dat_2");
    // Without the spaces the whole amount becomes a single word, here under another invoice model.
    tabelsetari::SumaInLitereCuSpatii.scrieText("False");
    tabelsetari::LimbaDocument.scrieText("0");
    tabelsetari::TiparireModelFactura.scrieText("3");
    t = chitanta();
    EXPECT_TRUE(t.contains("osutanouasprezeceleisizerobani")) << t.toStdString();
    // There is no receipt 9: the request ends in a message and does not throw.
    frmVizualizareRaport::arata(rapoarte::CerereChitanta{rapoarte::Mod::PdfLot, 9, 1});
    EXPECT_EQ(raspunsuri->ultimulText(), "Chitanta inexistenta.");
}

TEST_F(Documente, TraducerileSemanateSiPasulDeActualizare) {
    EXPECT_EQ(modGeneral::traduce("factura", 1), "invoice");
    EXPECT_EQ(modGeneral::traduce("factura", 2), "facture");
    // Language 0 is Romanian, the language of the keys, and language 3 has no rows; both give an
    // empty text, not the key.
    EXPECT_EQ(modGeneral::traduce("factura", 0), "");
    EXPECT_EQ(modGeneral::traduce("factura", 3), "");
    EXPECT_EQ(modGeneral::traduce("Factura", 1), "");  // keys keep their case
    // 56 names in each of the two languages make the 112 rows counted below. A translation added
    // to the seed changes both numbers.
    for (int limba : {1, 2})
        EXPECT_EQ(bd::scalar("select count(distinct nume) from traduceri where nrlimba=?", {limba}).toInt(), 56)
            << limba;
    // an older database gets the rows from its upgrade step
    bd::executa("delete from traduceri where nume in ('suma', 'casier')");
    QFile f(cale("sql/update.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linii = QString::fromUtf8(f.readAll()).split('\n');
    // The step is found by its "# 11." heading and read by position: the probing query one line
    // after it, the "# statements" mark two lines after and the statement itself three lines
    // after.
    const int start = int(linii.indexOf(QRegularExpression("^# 11\\..*")));
    ASSERT_GE(start, 0);
    ASSERT_EQ(linii[start + 2], "# statements");
    // The probe returns a row as long as the step is needed and nothing once it has been applied,
    // which is checked again after the statement runs.
    EXPECT_TRUE(bd::scalar(linii[start + 1]).isValid());
    bd::executa(linii[start + 3]);
    EXPECT_EQ(bd::scalar("select count(*) from traduceri where nrlimba in (1, 2)").toInt(), 112);
    EXPECT_FALSE(bd::scalar(linii[start + 1]).isValid());
    bd::executa(linii[start + 3]);  // never twice
    EXPECT_EQ(bd::scalar("select count(*) from traduceri where nrlimba in (1, 2)").toInt(), 112);
}

// The shipped container mutated around what it adds to the format (repeated subreports, joined
// conditions on fields): read or refused with a reason, and what is read has every subreport whole.
TEST(SablonCitire, FuzzContainerCuCopiiRepetate) {
    const QByteArray baza = citesteTot(SurseTest::surse() + "/rpt/rpt_facturaChitantaM1.dat");
    ASSERT_FALSE(baza.isEmpty());
    // A fixed seed repeats the same series of mutations at every run, so a failure can be met
    // again; only how far the series goes depends on the machine's speed.
    QRandomGenerator rng(20261213);
    // Pieces of the format itself, whole or cut short, so that the mutations also reach the
    // conditions and the repeated subreports and not just the XML syntax.
    const char* bucati[] = {" acelasi=\"1\"",
                            " acelasi=\"0\"",
                            "{?TVA} | ",
                            " &amp; ",
                            "{a.b}",
                            "{date_generale.TIP}<>",
                            "!",
                            "|",
                            "&amp;",
                            "{?",
                            "}",
                            "<subraport nume=\"rpt_facturaM1.dat\" acelasi=\"1\"/>",
                            "\"",
                            "<",
                            "/>"};
    QElapsedTimer t;
    t.start();
    int citite = 0, refuzate = 0;
    // Goes on while either limit is unmet: a slow machine still does 40 rounds, a fast one fills a
    // whole second.
    while (citite + refuzate < 40 || t.elapsed() < 1000) {  // the first 40 whatever the load
        QByteArray m = baza;
        // One to six changes per round, each made on the result of the one before: a byte
        // replaced, up to 59 bytes removed, or a piece inserted.
        for (int i = 0, pasi = 1 + rng.bounded(6); i < pasi; ++i) {
            const int poz = rng.bounded(int(m.size()));
            switch (rng.bounded(3)) {
                case 0:
                    m[poz] = char(rng.bounded(256));
                    break;
                case 1:
                    m.remove(poz, rng.bounded(60));
                    break;
                case 2:
                    m.insert(poz, bucati[rng.bounded(int(std::size(bucati)))]);
                    break;
            }
        }
        // Only Eroare counts as a refusal. Another exception would escape and fail the test, since
        // a damaged template must be turned down with a reason.
        try {
            auto s = citesteSablonDinText(m, QStringLiteral("fuzz.dat"));
            ++citite;
            for (const auto& sec : s->sectiuni)
                for (const auto& o : sec.obiecte)
                    if (o.tip == Obiect::Subraport) {
                        ASSERT_TRUE(o.sub != nullptr) << o.nume.toStdString();
                    }
            // Opening every subreport shows that what was read can also be used, not only that its
            // pointers are set.
            Raport r(s);
            for (const auto& n : r.subrapoarte()) r.subraport(n);
        } catch (const Eroare& e) {
            ++refuzate;
            ASSERT_TRUE(e.descriere.contains("fuzz.dat")) << e.descriere.toStdString();
        }
    }
    // Both outcomes must occur: if all mutations were read, or all refused, one half of the checks
    // above would not have run.
    EXPECT_GT(citite, 0);
    EXPECT_GT(refuzate, 0);
}

// Print mode goes to the printer unless the batch exports; the batch file lands in the export folder
// (the program's folder when none is set); the mail mode hands the client's addresses to the mail.
TEST_F(Documente, ImprimantaLotulSiMailul) {
    tabelsetari::TiparireModelFactura.scrieText("1");
    // With this path set the printer's output goes to a file, so the test can read what would have
    // been printed.
    frmVizualizareRaport::iesireImprimanta = cale("imprimanta.pdf");
    frmVizualizareRaport::arata(document(cuTva, 1, facturi, rapoarte::Mod::Tiparire));
    EXPECT_TRUE(citeste(cale("imprimanta.pdf")).contains("Client Unu SRL"));
    // The batch print goes to the same output and replaces the invoice there, while the export
    // folder stays empty because only PdfLot writes to it.
    frmVizualizareRaport::arata(rapoarte::CerereChitanta{rapoarte::Mod::TiparireLot, 1, 1});
    EXPECT_TRUE(citeste(cale("imprimanta.pdf")).contains("Am primit de la: Client Unu SRL"));
    EXPECT_TRUE(QDir(cale("lot")).isEmpty());
    frmVizualizareRaport::iesireImprimanta.clear();

    frmVizualizareRaport::folderExportPdf.clear();
    frmVizualizareRaport::arata(rapoarte::CerereChitanta{rapoarte::Mod::PdfLot, 1, 1});
    EXPECT_TRUE(QFile::exists(cale("Chitanta-CH - Nr 5.pdf")));

    QStringList adrese;
    // The hook stands in for the mail window: it checks the template id passed on and notes the
    // addresses found for the client.
    frmVizualizareRaport::sendMail = [&](frmVizualizareRaport& f, bool cuFereastra, int idModel, int) {
        EXPECT_FALSE(cuFereastra);
        EXPECT_EQ(idModel, 7);
        adrese << f.emailClient;
        EXPECT_TRUE(f.raport.has_value());
    };
    rapoarte::CerereDocument mail = document(cuTva, 1, facturi, rapoarte::Mod::Mail);
    mail.idModelMail = 7;
    frmVizualizareRaport::arata(mail);
    frmVizualizareRaport::arata(
        rapoarte::CerereChitanta{rapoarte::Mod::Mail, 1, 1});  // a receipt is never mailed from here
    frmVizualizareRaport::sendMail = nullptr;
    // Exactly one entry: the invoice reached the hook, and the receipt sent in the same mode added
    // nothing.
    EXPECT_EQ(adrese, QStringList{"a@x.ro;b@y.ro;"});
}

// Conditions may name fields of declared sources and join several, all with "&" or any with "|".
TEST(SablonCitire, ConditiiCuCampuriSiLegaturi) {
    // Builds the smallest template that can carry a condition: one parameter, one source named Doc
    // and one section whose visibility is the text under test. The signs & and < are written as
    // XML entities because the text sits inside an attribute.
    auto sablon = [](const char* conditie) {
        return QByteArray(
                   "<raport><parametru nume='{?a}' tip='text'/><sursa nume='Doc' sql='select tip from facturi'/>"
                   "<sectiune nume='s' tip='antetRaport' inaltime='5' vizibil='") +
               conditie + "'/></raport>";
    };
    // The source is declared as Doc and found as doc, so case does not matter. A field is accepted
    // without being in the select: anulat passes although the query returns only tip.
    for (const char* bun : {"{?a}", "!{?a} &amp; {doc.TIP}=2", "{Doc.tip}&lt;&gt;5 | {?a}=x", "{doc.anulat}"})
        EXPECT_NO_THROW(citesteSablonDinText(sablon(bun), "c.dat")) << bun;
    // Refused in turn: both joining signs in one condition, an undeclared source, an undeclared
    // parameter, a source without a field, a joining sign with nothing after it and a field
    // without braces.
    for (const char* rau : {"{?a} &amp; {?a} | {?a}", "{alta.tip}=2", "{?b}", "{doc}", "{?a} &amp;", "tip=2"})
        EXPECT_THROW(citesteSablonDinText(sablon(rau), "c.dat"), Eroare) << rau;
}

// One VAT rate is printed only when the lines share it, and it is theirs: a proforma whose lines are
// all 11 % under the options' 21 % says 11 %; lines of two rates and a document without lines say none.
TEST_F(Documente, CotaTvaUnicaEsteALiniilor) {
    // The rate 21 is put on the documents and on no line, so "21 %" anywhere in the text would
    // show that the document's own rate was printed.
    bd::executa("update facturi set cotatva = 21 where id in (1, 4, 5)");
    bd::executa("update facturiproduse set cotatva = 11 where idfactura = 4");
    bd::executa("update facturiproduse set cotatva = 9 where idfactura = 5 and nrcrt = 2");
    bd::executa("delete from facturiproduse where idfactura = 1");
    for (int model = 1; model <= 5; ++model) {
        tabelsetari::TiparireModelFactura.scrieText(QString::number(model));
        tiparesteApoi(
            cuTva, 4, "Proforma-PF - Nr 4.pdf",
            [model](const QString& t) {
                EXPECT_TRUE(t.contains("Cota TVA: 11 %")) << model << t.toStdString();
                EXPECT_FALSE(t.contains("21 %")) << model << t.toStdString();
            },
            unTip(3));
        // Invoice 5 has one line at 19 and one at 9, and invoice 1 has lost its lines; for both,
        // the rate line must be missing altogether.
        for (const auto& [id, fisier] : {std::pair{5, "Factura- - Nr 19.pdf"}, std::pair{1, "Factura-AB - Nr 17.pdf"}})
            tiparesteApoi(cuTva, id, fisier, [model](const QString& t) {
                EXPECT_FALSE(t.contains("Cota TVA:")) << model << t.toStdString();
                EXPECT_FALSE(t.contains("21 %")) << model << t.toStdString();
            });
    }
    lot.verifica();
}

// The preview names the kind it shows and the PDF carries the document's name.
TEST_F(Documente, TitlulPrevizualizariiSiAlPdfului) {
    // One request with the three names it should produce: the preview's caption, the batch file
    // and the title stored in the PDF.
    struct Caz {
        rapoarte::Cerere cerere;
        QString caption, fisier, titlu;
    };
    // The captions are compared letter by letter, and their wording differs by kind: the delivery
    // note has no "data:" and the receipt has no colon after "seria".
    const QList<Caz> cazuri = {
        {document(cuTva, 1), "Factura seria: AB nr: 17 din data: 01/02/2024", "Factura-AB - Nr 17.pdf",
         "Factura seria AB nr. 17"},
        {document(cuTva, 4, unTip(3)), "Proforma seria: PF nr: 4 din data: 01/02/2024", "Proforma-PF - Nr 4.pdf",
         "Proforma seria PF nr. 4"},
        {document(faraTva, 3, unTip(5)), "Aviz seria: AV nr: 3 din 01/02/2024", "Aviz-AV - Nr 3.pdf",
         "Aviz seria AV nr. 3"},
        {rapoarte::CerereChitanta{rapoarte::Mod::PdfLot, 1, 1}, "Chitanta seria CH nr: 5 din 02/02/2024",
         "Chitanta-CH - Nr 5.pdf", "Chitanta seria CH nr. 5"}};
    for (const auto& c : cazuri) {
        SCOPED_TRACE(c.caption.toStdString());
        // the same request previewed, then saved as its batch file
        rapoarte::Cerere previzualizare = c.cerere;
        // Only the mode is changed, on a copy, so the request in the list keeps PdfLot for the
        // second half. Alternatives without a mode have no such field, and the requires test lets
        // the visitor compile for them too.
        std::visit(
            [](auto& x) {
                if constexpr (requires { x.mod; }) x.mod = rapoarte::Mod::Previzualizare;
            },
            previzualizare);
        EXPECT_EQ(previzualizeaza(previzualizare), c.caption);
        frmVizualizareRaport::arata(c.cerere);
        EXPECT_EQ(titluPdf(cale("lot/" + c.fisier)), c.titlu);
    }
}

// The largest amounts the editor takes print to the ban in every model: lines of 99,999,999.99 and of a VAT of
// 17,850,000.00, and a line in euro at a rate of six decimals with its lei beside it. The engine's integers
// carry six decimals by six only up to 9,223,372.03: a price or a VAT past it stopped the printout.
TEST_F(Documente, SumeleMariSeTiparescLaBan) {
    const int ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
    const int eur = int(bd::insereaza("insert into monezi (nume, curs) values ('EUR', 4.977123) returning idmoneda"));
    struct Linie {
        double cantitate, pret, tva;
    };
    // Inserts a document whose totals are added up from its lines, so the two cannot disagree: 2 x
    // 42,500,000 gives 85,000,000, and with the VAT of 17,850,000 the total is 102,850,000.
    const auto factura = [](int id, int numar, int moneda, double curs, const QList<Linie>& linii) {
        double valoare = 0, tva = 0;
        for (const Linie& l : linii) valoare += l.cantitate * l.pret, tva += l.tva;
        bd::executa(
            "insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, scadenta, totalvaloare, totaltva, "
            "cotatva, idmoneda, curs, precizie) values (?, 1, 1, 1, 'SM', ?, '2024-02-01', '2024-03-01', ?, ?, 21, ?, "
            "?, 2)",
            {id, numar, valoare, tva, moneda, curs});
        int nr = 0;
        for (const Linie& l : linii)
            bd::executa(
                "insert into facturiproduse (idfactura, nrcrt, produsdenumire, produsum, cantitate, pret, tva, "
                "cotatva) values (?, ?, 'Utilaj', 'buc', ?, ?, ?, 21)",
                {id, ++nr, l.cantitate, l.pret, l.tva});
    };
    factura(6, 1, ron, 1, {{1, 99999999.99, 21000000.00}});
    factura(7, 2, ron, 1, {{2, 42500000, 17850000.00}});
    factura(8, 3, eur, 4.977123, {{1, 9999999.99, 2100000.00}});
    // at 4.5 every lei amount falls on half a ban: 45,000,000.225 and 9,450,000.045 round away from zero
    const int usd = int(bd::insereaza("insert into monezi (nume, curs) values ('USD', 4.5) returning idmoneda"));
    // The total in lei is the sum of the rounded parts: 45,000,000.23 + 9,450,000.05 =
    // 54,450,000.28. Converting the total of 12,100,000.06 at once would give 54,450,000.27.
    factura(9, 4, usd, 4.5, {{1, 10000000.05, 2100000.01}});
    // Puts the amounts in lei beside those in the document's currency, which the two foreign
    // currency cases look for.
    tabelsetari::PreturiRON.scrieText("True");
    struct Caz {
        int id;
        QString fisier;
        QStringList valori, tva;  // printed with and without VAT; with VAT only
    };
    // The amounts are written without separators, as they appear on paper. A value followed by its
    // twin, as in case 9, stands for the price and the line value, equal because the quantity is
    // 1.
    const QList<Caz> cazuri = {
        {6, "Factura-SM - Nr 1.pdf", {"99999999.99"}, {"21000000.00", "120999999.99"}},
        {7, "Factura-SM - Nr 2.pdf", {"42500000.00", "85000000.00"}, {"17850000.00", "102850000.00"}},
        // 9,999,999.99 x 4.977123 = 49,771,229.95022877 the price and the value; 2,100,000.00 x 4.977123 the VAT
        {8,
         "Factura-SM - Nr 3.pdf",
         {"9999999.99", "49771229.95 lei"},
         {"2100000.00", "10451958.30 lei", "12099999.99",
          "valoare 49771229.95 lei, TVA 10451958.30 lei, total de plata 60223188.25 lei"}},
        {9,
         "Factura-SM - Nr 4.pdf",
         {"10000000.05", "45000000.23 lei 45000000.23 lei"},
         {"2100000.01", "9450000.05 lei",
          "valoare 45000000.23 lei, TVA 9450000.05 lei, total de plata 54450000.28 lei"}}};
    // Five models, with and without VAT, for four documents: 40 printouts read in one go. Each
    // check carries its own list of amounts, because the loop variables have moved on when it
    // runs.
    for (int model = 1; model <= 5; ++model) {
        tabelsetari::TiparireModelFactura.scrieText(QString::number(model));
        for (const bool tva : {cuTva, faraTva})
            for (const Caz& c : cazuri)
                tiparesteApoi(tva, c.id, c.fisier, [model, sume = tva ? c.valori + c.tva : c.valori](const QString& t) {
                    for (const QString& s : sume)
                        EXPECT_TRUE(t.contains(s)) << model << " " << s.toStdString() << "\n" << t.toStdString();
                });
    }
    lot.verifica();
    // A printout stopped by an amount would have left a message, so the list must be empty after
    // all 40.
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

// An invoice of the largest value a document takes (ten digits, past two billion), two rates and half of it taken off
// by the document discount: in every model, with VAT and without, each total and the VAT breakdown print whole and
// nothing is left unplaced.
TEST_F(Documente, TotaluriDeZeceCifreIntregiInFiecareModel) {
    // The figures fit together: 20 lines of 50 x 2,100,840.336 make 2,100,840,336.00, and the VAT
    // is 10 x 19,957,983.19 + 10 x 9,453,781.51 = 294,117,647.00. With half of each taken off,
    // 1,050,420,168.00 + 147,058,823.50 leaves 1,197,478,991.50 to pay.
    const int ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
    bd::executa(
        "insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, scadenta, totalvaloare, totaltva, "
        "discountprocent, discountvaloare, discounttva, cotatva, idmoneda, precizie, modplata) values (6, 1, 1, 1, "
        "'AB', 20, '2024-02-01', '2024-03-01', 2100840336.00, 294117647.00, 50, -1050420168.00, -147058823.50, 19, "
        "?, 2, 'Numerar')",
        {ron});
    // ten lines at each rate, of 105042016.80 each
    for (int i = 0; i < 20; ++i)
        bd::executa(
            "insert into facturiproduse (idfactura, nrcrt, produsdenumire, codprodus, produsum, cantitate, pret, tva, "
            "cotatva) values (6, ?, 'Linie de productie', 'LP', 'buc', 50, 2100840.336, ?, ?)",
            {i + 1, i < 10 ? 19957983.19 : 9453781.51, i < 10 ? 19 : 9});
    for (int model = 1; model <= 5; ++model) {
        tabelsetari::TiparireModelFactura.scrieText(QString::number(model));
        for (const bool tva : {cuTva, faraTva}) {
            const std::string unde = "model " + std::to_string(model) + (tva ? "" : " N");
            tiparesteApoi(tva, 6, "Factura-AB - Nr 20.pdf", [tva, unde](const QString& t) {
                QStringList sume = {"2100840336.00", "-1050420168.00", "1197478991.50"};
                // The last text is a row of the VAT breakdown: the ten lines at 19 % have a base
                // of 1,050,420,168.00 and a VAT of 199,579,831.90. Base and VAT must stand next to
                // each other, so a wrapped or cut figure fails.
                if (tva)
                    sume << "294117647.00"
                         << "-147058823.50"
                         << "1050420168.00 199579831.90";
                for (const QString& s : sume)
                    EXPECT_TRUE(t.contains(s)) << unde << " " << s.toStdString() << "\n" << t.toStdString();
            });
            QStringList l;
            // The list belongs to the printout just made, so it is read here and not in the stored
            // check. Comparing the descriptions, and not just their number, makes a failure say
            // what did not fit.
            for (const auto& n : frmVizualizareRaport::instanta().neplasate) l << n.descriere();
            EXPECT_EQ(l, QStringList()) << unde;
        }
    }
    lot.verifica();
}

/*
 * Checks the requests the document list sends when its print and preview buttons are pressed:
 * which document and kind, with or without VAT, which model, or an envelope instead. The tests
 * select rows, click, then read the requests from `cereri` and the refusals from `raspunsuri`.
 * Requests pile up in `cereri` through a test, so it is emptied before a step that counts them or
 * reads them by index. The last test puts the real viewer in place and compares the text of the
 * PDFs it prints.
 */
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include "core/tabelsetari.h"
#include "doclist/cererirapoarte.h"
#include "doclist/tests/fixtura_fereastra.h"
#include "printing/frmVizualizareRaport.h"
#include "printing/inregistraretiparire.h"

using namespace modListaDocumente;

class TiparireLista : public FereastraTest {
protected:
    void SetUp() override {
        FereastraTest::SetUp();
        // one line at another rate than its document's; one document without VAT
        bd::executa(
            "insert into facturiproduse(idfactura,nrcrt,produsdenumire,cantitate,pret,cotatva) "
            "values(?,2,'Carte',1,10,9)",
            {d["f4"]});
        bd::executa("update facturi set aretva=0 where id=?", {d["f2"]});
    }
    // Selects the rows from `primul` to `ultimul`, both included, over all the columns. The
    // current row is moved with NoUpdate, which leaves the selection alone; ClearAndSelect then
    // replaces whatever was selected before.
    void selecteazaBloc(frmFacturi& f, int primul, int ultimul) {
        f.grdFacturi->selectionModel()->setCurrentIndex(f.model().index(ultimul, 0), QItemSelectionModel::NoUpdate);
        f.grdFacturi->selectionModel()->select(
            QItemSelection(f.model().index(primul, 0), f.model().index(ultimul, NrColoane - 1)),
            QItemSelectionModel::ClearAndSelect);
    }
    // Looks the row up by id each time, because a document's place depends on the list's present
    // content; -1 when the list does not show it.
    int rand(const frmFacturi& f, const char* n) {
        for (int i = 0; i < f.model().randuri().size(); ++i)
            if (f.model().randuri()[i].id == d[n]) return i;
        return -1;
    }
};

TEST_F(TiparireLista, CerereaFiecaruiDocument) {
    using rapoarte::Documente;
    struct Caz {
        const char* doc;
        bool plic, vizualizare;
        Documente documente;  // the kinds the printout admits
        // `tvaPerProdus` is compared only where `cuTva` is true. f4 expects it because SetUp gave
        // it a line at 9, another rate than the document's.
        bool cuTva, tvaPerProdus;
        // Empty means the request must name no model; only the blank document asks for one, 4.
        std::optional<int> model;
    } cazuri[] = {
        {"f1", false, false, Documente::Facturi, true, false, {}},
        {"f4", false, false, Documente::Facturi, true, true, {}},
        {"f4", false, true, Documente::Facturi, true, true, {}},
        {"p1", false, false, Documente::Proforme, true, false, {}},
        {"a1", false, false, Documente::Avize, false, false, {}},
        {"f2", false, true, Documente::Facturi, false, false, {}},
        {"alb", false, false, Documente::Facturi, true, false, 4},
        {"alb", false, true, Documente::Facturi, true, false, 4},
        {"anulat", false, false, Documente::Facturi, true, false, {}},
        {"a1", true, false, Documente::Avize, false, false, {}},
    };
    frmFacturi f;
    for (const Caz& c : cazuri) {
        // Without this, request 0 would still be the one of the previous case.
        cereri.clear();
        f.chkPlic->setChecked(c.plic);
        f.grdFacturi->selectionModel()->setCurrentIndex(
            f.model().index(rand(f, c.doc), 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (c.vizualizare)
            f.cmdVizualizare->click();
        else
            f.cmdTiparire->click();
        ASSERT_EQ(cereri.size(), 1) << c.doc;
        if (c.plic) {
            // An envelope request holds just the mode and the document, so the checks below, which
            // read a CerereDocument, are skipped.
            EXPECT_TRUE(cerere<rapoarte::CererePlic>(0) == (rapoarte::CererePlic{rapoarte::Mod::Tiparire, d[c.doc]}));
            continue;
        }
        const auto r = cerere<rapoarte::CerereDocument>(0);
        EXPECT_EQ(r.mod, c.vizualizare ? rapoarte::Mod::Previzualizare : rapoarte::Mod::Tiparire) << c.doc;
        EXPECT_EQ(r.idFactura, d[c.doc]) << c.doc;
        EXPECT_EQ(r.idFurnizor, firma) << c.doc;
        EXPECT_EQ(r.documente, c.documente) << c.doc;
        EXPECT_EQ(r.cuTva, c.cuTva) << c.doc;
        if (c.cuTva) {
            EXPECT_EQ(r.tvaPerProdus, c.tvaPerProdus) << c.doc;
        }
        EXPECT_EQ(r.textPreferential, "") << c.doc;
        EXPECT_EQ(r.model, c.model) << c.doc;
        if (c.vizualizare) {
            EXPECT_EQ(f.idCurent(), d[c.doc]) << "the viewed row stays current";
        }
    }
    EXPECT_FALSE(tabelsetari::TiparireModelFactura.exista()) << "the option is never written";

    // The window was opened before these options were written, so the text can reach the request
    // only if they are read afterwards. The current row is still a1, from the last case; that case
    // also left the envelope box ticked, hence the reset.
    tabelsetari::TextPreferential.scrieText("True");
    tabelsetari::TextPreferentialValoare.scrieText("Pret special");
    cereri.clear();
    f.chkPlic->setChecked(false);
    f.cmdTiparire->click();
    ASSERT_EQ(cereri.size(), 1);
    EXPECT_EQ(cerere<rapoarte::CerereDocument>(0).textPreferential, "Pret special");
}

TEST_F(TiparireLista, BlocCuUnModelLaMijlocSiPlicuri) {
    // The new date places the model among ordinary documents, at row 6, inside the block 4 to 8
    // selected below.
    bd::executa("update facturi set data='2024-01-12' where id=?", {d["m3"]});
    frmFacturi f;
    ASSERT_EQ(rand(f, "m3"), 6);
    selecteazaBloc(f, 4, 8);
    f.cmdTiparire->click();
    // Five rows are selected but two requests come out: the model ends the run with its message,
    // and the documents already requested stay requested.
    ASSERT_EQ(cereri.size(), 2);
    EXPECT_EQ(cerere<rapoarte::CerereDocument>(0).idFactura, d["f4"]);
    EXPECT_EQ(cerere<rapoarte::CerereDocument>(1).idFactura, d["p1"]);
    EXPECT_EQ(raspunsuri->ultimulText(), "Factura periodica este un model, nu se poate vizualiza sau tipari!");

    cereri.clear();
    f.chkPlic->setChecked(true);
    // Rows 0 to 4 leave the model at row 6 out, so all five give an envelope.
    selecteazaBloc(f, 0, 4);
    f.cmdTiparire->click();
    ASSERT_EQ(cereri.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(cerere<rapoarte::CererePlic>(i).idFactura, f.model().randuri()[i].id) << "in list order";
    }

    cereri.clear();
    // Preview refuses a model with the same text as printing, and sends nothing.
    alegeRand(f, rand(f, "m3"));
    f.cmdVizualizare->click();
    EXPECT_TRUE(cereri.isEmpty());
    EXPECT_EQ(raspunsuri->ultimulText(), "Factura periodica este un model, nu se poate vizualiza sau tipari!");
    f.txtNumar->setText("999");
    // Called by hand because setText does not move the focus. No document answers to 999, so the
    // list has no row to act on, and each button then has a refusal of its own.
    f.txtNumar_LostFocus();
    asteapta(f);
    f.cmdTiparire->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Trebuie sa selectati factura/facturile pe care doriti sa le printati!");
    f.cmdVizualizare->click();
    EXPECT_EQ(raspunsuri->ultimulText(), "Trebuie sa selectati o factura din tabel pentru a o vizualiza");
    EXPECT_TRUE(cereri.isEmpty());
}

// A blank invoice through the real engine: the layout of model 4 whatever the options name.
TEST_F(TiparireLista, DocumentInAlbPrinMotorulReal) {
    inregistreazaTiparire();  // the real viewer in place of the recording one
    // The option names another model than the blank document's, so the printout shows which of the
    // two wins.
    tabelsetari::TiparireModelFactura.scrieText("1");
    const QString pdf = cale("imprimanta.pdf");
    frmVizualizareRaport::iesireImprimanta = pdf;
    frmFacturi f;
    alegeRand(f, rand(f, "alb"));
    f.cmdTiparire->click();
    // the same document as the options' model 1 lays it out
    const QString pdf1 = cale("model1.pdf");
    frmVizualizareRaport::iesireImprimanta = pdf1;
    // No model is set here, so the layout comes from the option, 1. Calling the viewer directly
    // goes round the list, which would ask for 4.
    rapoarte::CerereDocument model1;
    model1.mod = rapoarte::Mod::Tiparire;
    model1.idFactura = d["alb"];
    model1.idFurnizor = firma;
    frmVizualizareRaport::arata(model1);
    // The output path is static and outlives this test: left set, later printouts would go to the
    // same file.
    frmVizualizareRaport::iesireImprimanta.clear();
    frmVizualizareRaport::descarca();
    // The final "-" makes pdftotext write to standard output, and `-layout` keeps the placing of
    // the text, which is what tells two layouts apart. The wait is at most one minute.
    auto text = [](const QString& fisier) {
        QProcess p;
        p.start("pdftotext", {"-layout", fisier, "-"});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    };
    ASSERT_TRUE(QFile::exists(pdf)) << raspunsuri->ultimulText().toStdString();
    const QString t = text(pdf);
    EXPECT_TRUE(t.contains("Serie: AB")) << t.toStdString();
    EXPECT_TRUE(t.contains("Nr.: 4"));
    EXPECT_TRUE(t.contains("Total de plata:"));
    EXPECT_NE(t, text(pdf1)) << "model 4, not the options' model 1";
    EXPECT_EQ(tabelsetari::TiparireModelFactura.text(), "1");
}

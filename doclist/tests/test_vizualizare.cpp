/*
 * Checks the window that finds one document by kind, series, number and year and asks for its
 * preview. The first test covers the starting values, what a change of kind does to the series,
 * and the inputs that are refused with a message and no request. The second follows accepted input
 * into the request, including a search that finds nothing, which still sends a request, with id 0.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "doclist/frmVizualizareFactura.h"
#include "doclist/tests/fixtura_fereastra.h"

class VizualizareFactura : public FereastraTest {};

TEST_F(VizualizareFactura, OptiunileSiMesajele) {
    frmVizualizareFactura f;
    EXPECT_EQ(f.windowTitle(), "Vizualizare Document");
    EXPECT_TRUE(f.optNormala->isChecked());
    EXPECT_EQ(f.txtAn->text(), "2024");
    EXPECT_EQ(f.txtSerie->text(), "AB");
    EXPECT_EQ(f.getTipSerie(), 1);
    // Choosing a kind writes that kind's own series over the field: AB, ABP and ABA for the three
    // options.
    f.txtSerie->setText("XYZ");
    f.optProforma->click();
    EXPECT_EQ(f.txtSerie->text(), "ABP");
    f.optNormala->click();
    EXPECT_EQ(f.txtSerie->text(), "AB") << "the typed series is discarded";
    f.optAviz->click();
    EXPECT_EQ(f.getTipSerie(), 5);
    EXPECT_EQ(f.txtSerie->text(), "ABA");

    const QString mesajAn = "Introduceti anul in care a fost inregistrata factura cautata";
    // Text typed, text left in the field, and whether the message appears. "2023ab" is cut to 2023
    // without a message; 1899 and 2101 are refused but stay; an empty field becomes 0 and is
    // refused.
    struct {
        const char* text;
        const char* ramas;
        bool mesaj;
    } ani[] = {{"2023ab", "2023", false}, {"1899", "1899", true}, {"2101", "2101", true}, {"", "0", true}};
    for (const auto& a : ani) {
        // A message left from the previous year would satisfy aAfisat for this one.
        raspunsuri->afisate.clear();
        f.txtAn->setText(a.text);
        f.txtAn_LostFocus();
        EXPECT_EQ(f.txtAn->text(), a.ramas) << a.text;
        EXPECT_EQ(raspunsuri->aAfisat(mesajAn), a.mesaj) << a.text;
    }

    const QString mesajNumar = "Tastati numarul documentul pe care doriti sa il vizualizati !";
    // Unlike the year, "12a" is not cut to its digits: it is refused like 0 or a blank, and the
    // field is emptied.
    for (const char* numar : {"0", "", "12a", " "}) {
        raspunsuri->afisate.clear();
        f.txtNumar->setText(numar);
        f.cmdVizualizare->click();
        EXPECT_EQ(raspunsuri->ultimulText(), mesajNumar) << numar;
        EXPECT_EQ(raspunsuri->afisate.value(0).icon, mesaje::Icon::Atentie);
        EXPECT_EQ(f.txtNumar->text(), "") << numar;
    }
    EXPECT_TRUE(cereri.isEmpty());

    sesiune().golesteFirma();
    // A valid number gets past the refusal tested above, so the missing supplier is what stops the
    // preview.
    f.txtNumar->setText("1");
    f.cmdVizualizare->click();
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Nu exista furnizor activ."));
    EXPECT_TRUE(cereri.isEmpty());
}

// Two documents of different kinds share series, number and year: each option finds its own.
TEST_F(VizualizareFactura, FamiliaAleasaSiTVAulDocumentului) {
    for (int tip : {1, 3, 5}) randuri::serie(firma, "S", tip);  // one series text in the three numberings
    const int factura = doc(1, "S", 7, "2024-03-01", c1);
    const int proforma = doc(3, "S", 7, "2024-03-02", c1);
    const int aviz = doc(5, "S", 7, "2024-03-03", c1);
    // Only the invoice loses its VAT here; the proforma keeps its own, so the two expect different
    // values of `cuTva`.
    bd::executa("update facturi set aretva=0 where id=?", {factura});
    frmVizualizareFactura f;
    using rapoarte::Documente;
    struct {
        QRadioButton* optiune;
        int id;
        bool cuTva;
        Documente documente;
    } cazuri[] = {
        {f.optProforma, proforma, true, Documente::Proforme},
        {f.optNormala, factura, false, Documente::Facturi},  // issued without VAT: its own flag counts
        {f.optAviz, aviz, false, Documente::Avize},
    };
    for (const auto& c : cazuri) {
        cereri.clear();
        c.optiune->click();
        // The series is typed after the click, since choosing a kind replaces it.
        f.txtSerie->setText("S");
        f.txtNumar->setText("7");
        f.cmdVizualizare->click();
        ASSERT_EQ(cereri.size(), 1) << c.id;
        const auto r = cerere<rapoarte::CerereDocument>(0);
        EXPECT_EQ(r.mod, rapoarte::Mod::Previzualizare);
        EXPECT_EQ(r.cuTva, c.cuTva) << c.id;
        EXPECT_EQ(r.idFactura, c.id);
        EXPECT_EQ(r.idFurnizor, firma);
        EXPECT_EQ(r.documente, c.documente) << c.id;
        EXPECT_EQ(f.txtNumar->text(), "7") << "the fields keep their texts";
    }
    // nothing of that kind, or a number past 32 bits: id 0, the engine says the document is missing
    cereri.clear();
    f.optNormala->click();
    f.txtSerie->setText("S");
    // No invoice has number 8, and 99999999999 is over 2147483647, the largest 32-bit value. Both
    // requests are kept, so two are counted below.
    for (const char* numar : {"8", "99999999999"}) {
        f.txtNumar->setText(numar);
        f.cmdVizualizare->click();
    }
    ASSERT_EQ(cereri.size(), 2);
    EXPECT_EQ(cerere<rapoarte::CerereDocument>(0).idFactura, 0);
    EXPECT_EQ(cerere<rapoarte::CerereDocument>(1).idFactura, 0);
    // S 7 exists as an invoice in 2024, so the year alone makes this search fail. The request is
    // read from the end because the two before it are still in `cereri`.
    f.txtAn->setText("2023");
    f.txtNumar->setText("7");
    f.cmdVizualizare->click();
    EXPECT_EQ(cerere<rapoarte::CerereDocument>(cereri.size() - 1).idFactura, 0) << "another year";
}

/*
 * Runs the batch printing from the firm list's button down to the PDF files on disk. SetUp gives
 * firm 1 three documents and a receipt, leaves firm 2 without any, and points the export path at a
 * scratch folder. ruleaza makes one run: it picks the firm's row, clicks the button and fills in
 * the modal dialog that opens. The test makes four runs in a fixed order, since the names expected
 * from the second depend on the files the first left behind.
 */
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/tabelsetari.h"
#include "partners/frmFurnizori.h"
#include "printing/frmVizualizareRaport.h"
#include "program/inregistrare.h"
#include "reports/frmTiparireActe.h"
#include "testsupport/documenttest.h"
#include "testsupport/ferestre.h"
#include "testsupport/mediutest.h"

// The batch printing as the program wires it: opened from the firm list for its current row, every
// document saved through the real printouts as its batch PDF file.
class TiparireActeInProgram : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The clock stands in the month of the documents, because ruleaza leaves the dialog's
        // period as it opens.
        ceas::seteaza(QDateTime(QDate(2024, 3, 20), QTime(10, 0)));
        inregistreazaSubsistemele();
        for (int f : {1, 2})
            bd::executa(
                "insert into furnizori (id, denumire, cif, sediu, platitortva) values (?, ?, 'RO1', 'Str. 1', 1)",
                {f, QStringLiteral("Firma %1 SRL").arg(f)});
        bd::executa("insert into clienti (id, denumire, cif, idfurnizor) values (1, 'Client Unu SRL', 'RO2', 1)");
        const int ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        // 4 x 25 with its VAT at 19 %, or none
        auto act = [&](int id, int tip, const char* serie, int numar, double tva) {
            // Only the sign of tva counts: 19 gives a VAT payer at rate 19.0, 0 a non-payer at
            // rate 0. The amount itself is not passed on.
            const int scris = documenttest::Document{.idFurnizor = 1,
                                                     .idClient = 1,
                                                     .serie = QString::fromUtf8(serie),
                                                     .numar = numar,
                                                     .data = QDate(2024, 3, 1),
                                                     .scadenta = QDate(2024, 3, 31),
                                                     .platitor = tva > 0,
                                                     .cotaTva = tva > 0 ? 19.0 : 0.0,
                                                     .idMoneda = ron,
                                                     .modPlata = QStringLiteral("Numerar"),
                                                     .cod = tip,
                                                     .linii = {{.produs = QStringLiteral("Produs tiparit"),
                                                                .cantitate = 4,
                                                                .pret = 25,
                                                                .cod = QStringLiteral("C1")}}}
                                  .scrie();
            // The assertion leaves only the lambda, so SetUp still goes on to the next document
            // after a wrong key.
            ASSERT_EQ(scris, id) << "the keys the printed files are named by";
        };
        act(1, 1, "AB", 5, 19);
        act(2, 5, "AV", 3, 0);
        act(3, 1, "../x", 6, 19);  // a series with path characters
        // The receipt's 119 is the total of invoice AB 5: 4 x 25 = 100, plus 19 VAT.
        bd::executa(
            "insert into chitante (id, idclient, serie, numar, data, dela, suma, idfurnizor, idmoneda, anulat) "
            "values (1, 1, 'CH', 7, '2024-03-02', 'Client Unu SRL', 119, 1, ?, 0)",
            {ron});
        // Stored with a trailing slash, while the message checked later names the folder without
        // it.
        tabelsetari::CaleExportPdf.scrieText(cale("lot") + "/");
        QDir().mkpath(cale("lot"));
    }
    void TearDown() override {
        // The viewer and the clock are reached through static calls, so what a test leaves in them
        // would carry over into the next one.
        frmVizualizareRaport::descarca();
        ceas::reseteaza();
        BazaTest::TearDown();
    }
    // One run from the firm list, on the firm's row.
    void ruleaza(int idFurnizor) {
        frmFurnizori lista;
        ASSERT_TRUE(lista.selecteazaRandFurnizor(idFurnizor));
        ASSERT_TRUE(lista.cmdTiparireActe->isEnabled());
        // No firm has the key -1, so the comparison at the end fails if the dialog never showed.
        int idVazut = -1;
        // The driver has to exist before the click further down, which returns only when the modal
        // dialog has closed.
        ferestre::SoferModal sofer([&](QWidget* w) {
            auto* f = qobject_cast<frmTiparireActe*>(w);
            if (!f) return;
            idVazut = f->idFurnizor;
            f->chkFacturi->setChecked(true);
            f->chkAvize->setChecked(true);
            f->chkChitante->setChecked(true);
            f->chkPDF->setChecked(true);
            f->cmdTiparire->click();
            // Ends the dialog's modal loop once the batch is done, so the click on the list's
            // button can return.
            f->reject();
        });
        lista.cmdTiparireActe->click();
        EXPECT_TRUE(sofer.aRulat());
        EXPECT_EQ(idVazut, idFurnizor);
    }
    // Sorted by name, so that the result can be compared with a fixed list.
    QStringList fisiere() const { return QDir(cale("lot")).entryList(QDir::Files, QDir::Name); }
    // The final "-" sends the text to standard output. If pdftotext cannot be started the result
    // is empty, and the checks for a text in it fail.
    static QString textPdf(const QString& fisier) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fisier, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

TEST_F(TiparireActeInProgram, LotulDinListaFirmelorDevineFisierePdf) {
    ruleaza(1);
    // The slash in the series "../x" becomes an underscore and the dots stay, so that file too
    // lands in the export folder and not in its parent.
    const QStringList unu = {"Aviz-AV - Nr 3.pdf", "Chitanta-CH - Nr 7.pdf", "Factura-.._x - Nr 6.pdf",
                             "Factura-AB - Nr 5.pdf"};
    EXPECT_EQ(fisiere(), unu) << raspunsuri->ultimulText().toStdString();
    // the run says where the files went
    ASSERT_EQ(raspunsuri->afisate.size(), 1) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(raspunsuri->afisate[0].text,
              "Actele au fost salvate in format PDF in folderul:\r\n" + QDir::toNativeSeparators(cale("lot")));
    EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Informatie);
    const QString factura = textPdf(cale("lot/Factura-AB - Nr 5.pdf"));
    EXPECT_TRUE(factura.contains("Produs tiparit")) << factura.toStdString();
    EXPECT_TRUE(factura.contains("Client Unu SRL"));
    EXPECT_FALSE(frmVizualizareRaport::incarcat()) << "the viewer is unloaded after each document";

    // a second run overwrites nothing: the year goes into the names
    ruleaza(1);
    // Four files from the first run and four more with the year in their names.
    EXPECT_EQ(fisiere().size(), 8);
    EXPECT_TRUE(fisiere().contains("Factura-AB - Nr 5 2024.pdf"));

    // the other firm has nothing in the period
    raspunsuri->afisate.clear();
    ruleaza(2);
    EXPECT_EQ(raspunsuri->ultimulText(), "Nu s-au gasit acte de tipul selectat din perioada data!");

    // never set: the program folder, and the run names it
    tabelsetari::CaleExportPdf.scrieText("");
    raspunsuri->afisate.clear();
    ruleaza(1);
    // The name has no year here: the earlier runs wrote to the other folder, so nothing in this
    // one clashes.
    EXPECT_TRUE(QFileInfo::exists(cale("Factura-AB - Nr 5.pdf")));
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Actele au fost salvate in format PDF in folderul:\r\n" + QDir::toNativeSeparators(folder()));
}

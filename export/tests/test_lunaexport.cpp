/*
 * Runs one month's WinMentor export from an empty configuration to the finished archive. The
 * fixture seeds a company, a client and a currency rate, and a helper writes invoices through the
 * program's own document writer. The test first expects the export window to refuse, then saves
 * the missing setting through the options window, exports again from a new window and reads the
 * ZIP back. The steps depend on each other: documents come before the export, and the setting is
 * saved before the second window is built.
 */
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/sesiune.h"
#include "core/tabelsetari.h"
#include "documents/modFacturi.h"
#include "documents/modInregistrare.h"
#include "export/frmExportWinMentor.h"
#include "export/tests/verificapachet.h"
#include "options/frmOptiuni.h"
#include "testsupport/mediutest.h"
#include "ui/txtdata.h"

namespace {

// A fresh installation at the start of April: the March documents made by the program's own writers,
// nothing in the settings but what the options window saves.
class LunaExport : public BazaTest {
protected:
    void SetUp() override {
        BazaTest::SetUp();
        // The clock is fixed before any window exists because the export period is derived from
        // it: on 10 April 2024 the window is expected to start at 01/03/2024, the first day of the
        // previous month.
        ceas::seteaza(QDateTime(QDate(2024, 4, 10), QTime(9, 0)));
        bd::executa(
            "insert into furnizori (id, denumire, cif, sediu, platitortva) values (1, 'Firma SRL', 'RO124', "
            "'Iasi', 1)");
        // The client's code is stored in lower case, while the partner file is later expected to
        // name it RO124.
        bd::executa(
            "insert into clienti (id, denumire, cif, sediu, judet, pf, idfurnizor) values (1, 'Alfa SRL', "
            "'ro124', 'Str. Mare 1, Iasi', 'Iasi', 0, 1)");
        bd::executa("insert into monezi (nume, curs) values ('EUR', 4.97)");
        // The ids are read back by name because the insert does not set them. RON is not inserted
        // here, so the base fixture's database must already hold it.
        eur = bd::scalar("select idmoneda from monezi where nume='EUR'").toInt();
        ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        sesiune().seteazaFirma({1, "Firma SRL", true, false});
    }
    void TearDown() override {
        sesiune().golesteFirma();
        ceas::reseteaza();
        BazaTest::TearDown();
    }
    // Writes one March 2024 invoice with a single service line at 19% VAT. The price is net and in
    // the invoice currency: 100 gives 19 VAT. A failed ASSERT leaves only this helper, so the test
    // body would still go on.
    void factura(qint32 numar, int zi, int moneda, double curs, const QString& produs, const QString& um, double pret) {
        compus::DocumentCompus d;
        d.tip = compus::Tip::Factura;
        d.automat = true;
        d.idFurnizor = 1;
        d.firmaPlatitoare = true;
        d.idClient = 1;
        d.serie = "AB";
        d.numar = numar;
        d.data = QDate(2024, 3, zi);
        d.scadenta = d.data.addDays(30);
        d.idMoneda = moneda;
        d.curs = curs;
        const double tva = pret * 0.19;
        d.linii.append(
            {editor::TipLinie::Produs, produs, {}, -1, CodTipProdus::Serviciu, um, 1, pret, pret, tva, tva, 19});
        modInregistrare::OptiuniScriere o;
        o.cuStoc = false;
        ASSERT_EQ(modInregistrare::scrieDocument(d, o).stare, modInregistrare::Scriere::Scris);
    }
    int eur = 0, ron = 0;
};

TEST_F(LunaExport, SetariDinOptiuniApoiExportulLuniiCuNumereAlbeEuroSiMetriPatrati) {
    factura(1, 4, ron, 1, QString::fromUtf8("Tabl\u0103 1 m\u00b2"), QString::fromUtf8("m\u00b2"), 100);
    // Blank numbers 2 and 3 fill the gap between invoices 1 and 4, so the export must count four
    // documents.
    for (qint32 n : {2, 3})
        ASSERT_EQ(modFacturi::inregistreazaDocumentAlb(1, n, "AB", QDate(2024, 3, 5), CodTipAct::Factura, 19).stare,
                  modFacturi::DocumentAlb::Scris);
    bd::executa("update facturi set anulat=1 where numar=3 and serie='AB'");  // a blank number cancelled
    factura(4, 20, eur, 4.97, "Consultanta", "ora", 100);

    // no export data yet: the button says what is missing and where it is set
    {
        frmExportWinMentor f;
        f.show();
        f.cmdExportaFacturiIesire->click();
        EXPECT_TRUE(raspunsuri->ultimulText().contains("Optiuni, pagina \"Export documente\""))
            << raspunsuri->ultimulText().toStdString();
        EXPECT_FALSE(QDir(cale("_EXPORT")).exists());
    }
    {
        frmOptiuni o;
        o.resize(1366, 768);
        o.show();
        o.arataPagina(12);
        auto* rulari = o.casetaExport(tabelsetari::ExportWinMentorRulariIesire);
        ASSERT_NE(rulari, nullptr);
        EXPECT_TRUE(rulari->isVisible());
        rulari->setText("1,AB");
        o.cmdSalveaza->click();
    }
    EXPECT_EQ(tabelsetari::ExportWinMentorRulariIesire.text(), "1,AB");

    // Messages from the refused run are dropped, so the count below covers only the second export.
    raspunsuri->afisate.clear();
    frmExportWinMentor f;
    f.resize(1366, 768);
    f.show();
    EXPECT_EQ(f.txtDataInitiala->textData(), "01/03/2024");
    f.cmdExportaFacturiIesire->click();
    // the run says what it wrote in place of what windows-1250 lacks
    ASSERT_EQ(raspunsuri->afisate.size(), 1) << raspunsuri->ultimulText().toStdString();
    EXPECT_TRUE(raspunsuri->ultimulText().contains(QString::fromUtf8("\"\u00b2\" ca \"2\"")));

    QString eroare;
    const auto p = verificapachet::citesteArhiva(
        cale("_EXPORT/WinMentorIESIRE ID Furnizor1 - ID Client - Serie Document AB.ZIP"), &eroare);
    ASSERT_TRUE(eroare.isEmpty()) << eroare.toStdString();
    EXPECT_EQ(verificapachet::verificaPachet(p), QStringList());
    const QByteArray facturi = p.value("FACTURI IESIRE.txt");
    EXPECT_TRUE(facturi.contains("TotalFacturi=4\r\n"));
    // The second section carries number 2, which shows that a blank number keeps its place in the
    // sequence.
    EXPECT_TRUE(facturi.contains("[Factura_2]\r\nNrDoc=2\r\n"));
    EXPECT_TRUE(facturi.contains("CodClient=\r\nLocalitate=\r\nOperat=D\r\nScadenta=\r\nMajorari=0\r\nANULAT=D\r\n"));
    EXPECT_TRUE(facturi.contains(";m2;1;100\r\n"));
    // the euro invoice in lei at its rate: 100 EUR at 4.97, VAT 19 EUR
    EXPECT_TRUE(facturi.contains(";ora;1;497\r\nItem_1_TVA=94.43\r\n") ||
                facturi.contains(";ora;1;497\r\nItem_1_TVA=94,43\r\n"))
        << facturi.constData();
    // The byte E3 is the windows-1250 code of the Romanian a with breve; the space after it ends
    // the hex escape.
    EXPECT_TRUE(p.value("ARTICOLE.txt").contains("Denumire=Tabl\xE3 1 m2\r\n"));
    EXPECT_TRUE(p.value("PARTNER.txt").contains("[ParteneriNoi_RO124]"));
}

}  // namespace

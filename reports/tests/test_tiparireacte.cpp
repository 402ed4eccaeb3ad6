/*
 * Drives the act-printing window against a small test database and compares what reaches a
 * recording viewer with the expected list, order included. The fixture fills the tables, pins the
 * clock to 20 March 2024 and registers the viewer. A printing test then builds the window for firm
 * 1, sets its controls and clicks cmdTiparire. The requests end in the viewer's callback, which
 * appends to cereri and documente, while messages to the operator collect in raspunsuri->afisate.
 * Both sides are checked, so a test sees what was printed and what was said. The remaining tests
 * look at the window's opening state and at its export button.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/eroare.h"
#include "core/tabelsetari.h"
#include "printing/tests/vizualizatorinregistrat.h"
#include "reports/frmTiparireActe.h"
#include "reports/modTiparireActe.h"
#include "testsupport/documenttest.h"
#include "testsupport/mediutest.h"
#include "ui/comenzi.h"
#include "ui/rapoarte.h"
#include "ui/txtdata.h"

namespace {

// Firm 1 with its documents of 2024; firm 2 with one of each, never printed for firm 1.
class TiparireActe : public BazaTest {
protected:
    // The base set-up runs first because the inserts need its database. The rows are laid out so
    // that number order, key order and date order all differ, which lets a wrong sort show up in
    // the expected lists.
    void SetUp() override {
        BazaTest::SetUp();
        // The window takes its default period, year and month from this clock: 01/01/2024 to
        // 31/12/2024 and "Martie". Without the fixed date the expectations would change with the
        // calendar.
        ceas::seteaza(QDateTime(QDate(2024, 3, 20), QTime(10, 0)));
        for (int f : {1, 2})
            bd::executa("insert into furnizori (id, denumire, platitortva) values (?, ?, 1)",
                        {f, QStringLiteral("Firma %1").arg(f)});
        bd::executa("insert into clienti (id, denumire, idfurnizor) values (1, 'Client', 1)");
        // The arguments are key, type, series, number, date and VAT. The calls must stay in key
        // order, since act() checks that the written document got exactly the key named here.
        act(1, 1, "AB", 5, "2024-03-10", 1);
        act(2, 5, "AV", 3, "2024-03-12", 0);
        act(3, 3, "PF", 4, "2024-03-01", 1);
        act(4, 2, "AB", 6, "2024-03-15", 1, 1);  // cancelled
        // The leap day is the upper edge of February 2024, so the monthly case finds this row only
        // if the period includes its last day.
        act(5, 4, "AB", 7, "2024-02-29", 0);     // without VAT
        act(6, 6, "AB", 8, "2024-03-02", 1);     // recurring template
        act(7, 11, "BF", 9, "2024-03-02", 1);    // fiscal receipt
        // Number 1 would come first in an ordered list, so a query that forgot the firm would fail
        // at once.
        act(8, 1, "XY", 1, "2024-03-02", 1, 0, 2);
        act(9, 1, "AB", 2, "2023-12-31", 1);  // the year before
        chitanta(1, 1, "2024-03-10");
        chitanta(2, 2, "2024-03-11", 1);  // cancelled
        // Also on the leap day, to test the month's end for receipts as well as for invoices.
        chitanta(3, 3, "2024-02-29");
        chitanta(4, 1, "2024-03-02", 0, 2);
        // Invoice 1 starts with one linked receipt, the situation in which the receipt may go on
        // the invoice's page.
        legatura(1, 1);
        rapoarte::inregistreaza(&vizualizator);
    }
    // Undoes SetUp in reverse. The viewer is a member of the fixture, so its registration must not
    // outlive the test, and the clock must run normally for the next one.
    void TearDown() override {
        rapoarte::inregistreaza(nullptr);
        ceas::reseteaza();
        BazaTest::TearDown();
    }
    // Writes one document for client 1 without lines. The last two arguments default to a document
    // of firm 1 that is not cancelled, so the calls spell out just the exceptions.
    void act(int id, int tip, const char* serie, int numar, const char* data, int tva, int anulat = 0, int firma = 1) {
        const int scris = documenttest::Document{
            .idFurnizor = firma,
            .idClient = 1,
            .serie = QString::fromUtf8(serie),
            .numar = numar,
            .data = QDate::fromString(data, Qt::ISODate),
            .platitor = tva != 0,
            .anulat = anulat != 0,
            .cod = tip,
            .linii = {}}.scrie();
        // Expected lists such as "factura:4" name keys, so a shifted key would make them point to
        // other documents.
        ASSERT_EQ(scris, id) << "the keys the requests name";
    }
    // The receipts take their key from the caller. Client, series and amount are the same for all,
    // as the tests tell receipts apart by key, date, firm and cancelled flag.
    void chitanta(int id, int numar, const char* data, int anulat = 0, int firma = 1) {
        bd::executa(
            "insert into chitante (id, idclient, serie, numar, data, suma, idfurnizor, anulat) "
            "values (?, 1, 'CH', ?, ?, 10, ?, ?)",
            {id, numar, QDate::fromString(data, Qt::ISODate), firma, anulat});
    }
    void legatura(int factura, int chitanta) {
        bd::executa("insert into chitantefacturi (idfactura, idchitanta) values (?, ?)", {factura, chitanta});
    }
    QStringList cereri;
    QList<rapoarte::CerereDocument> documente;
    // The layout name whose requests fail. The comparison is exact, so "factura" stops the layout
    // with VAT and lets "facturaN" through.
    QString esueaza;
    // the batch's typed requests as the viewer gets them, one line each: the layout (with VAT or without) or the
    // receipt, the key, the batch PDF mode and any mode other than a batch's
    VizualizatorInregistrat vizualizator{[this](const rapoarte::Cerere& c) {
        using rapoarte::Mod;
        const auto* d = std::get_if<rapoarte::CerereDocument>(&c);
        const auto* ch = std::get_if<rapoarte::CerereChitanta>(&c);
        // Both pointers are null for any other kind of request, which fails the test here before
        // the receipt pointer is used below.
        ASSERT_TRUE(d || ch);
        const QString r = d ? (d->cuTva ? "factura" : "facturaN") : "chitanta";
        const Mod mod = d ? d->mod : ch->mod;
        // Thrown before anything is recorded, so a failed request leaves no trace in cereri or
        // documente.
        if (r == esueaza) throw Eroare(0, "imprimanta oprita");
        // Document 2, without VAT, in a PDF batch becomes "facturaN:2:pdf"; on paper it is
        // "facturaN:2". A preview or mail mode would add a suffix that no expected list contains.
        cereri << r + ":" + QString::number(d ? d->idFactura : ch->idChitanta) + (mod == Mod::PdfLot ? ":pdf" : "") +
                      (mod == Mod::Previzualizare ? ":mod1"
                       : mod == Mod::Mail         ? ":mod2"
                                                  : "");
        // Receipts are not kept here, so the positions in documente count documents alone.
        if (d) documente << *d;
    }};
};

// Numbers decide the order across series: AV 3, AB 5, AB 6, AB 7 give keys 2, 1, 4, 5, and
// proforma PF 4 slips in after key 2. Receipts follow all documents. The recurring template and
// the fiscal receipt appear in no list.
TEST_F(TiparireActe, ActeleSiOrdineaLor) {
    struct Caz {
        // luna counts from 1 and is read, like an, only when lunar is set; otherwise the window's
        // default period applies.
        const char* descriere;
        bool facturi, proforme, avize, chitante, lunar;
        int luna;
        QString an;
        QStringList asteptat;
    };
    const Caz cazuri[] = {
        {"invoices and delivery notes, by number alone; the cancelled invoice too",
         true,
         false,
         true,
         false,
         false,
         0,
         "",
         {"facturaN:2", "factura:1", "factura:4", "facturaN:5"}},
        {"every kind",
         true,
         true,
         true,
         true,
         false,
         0,
         "",
         {"facturaN:2", "factura:3", "factura:1", "factura:4", "facturaN:5", "chitanta:1", "chitanta:3"}},
        {"receipts only: the cancelled one is left out",
         false,
         false,
         false,
         true,
         false,
         0,
         "",
         {"chitanta:1", "chitanta:3"}},
        {"lunar: February of a leap year ends on the 29th",
         true,
         false,
         false,
         true,
         true,
         2,
         "2024",
         {"facturaN:5", "chitanta:3"}},
        {"lunar: December of the year before", true, false, false, false, true, 12, "2023", {"factura:9"}},
    };
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.descriere);
        // The cases share the fixture, so what the previous one recorded has to go first.
        cereri.clear();
        raspunsuri->afisate.clear();
        frmTiparireActe f(1);
        f.chkFacturi->setChecked(c.facturi);
        f.chkProforme->setChecked(c.proforme);
        f.chkAvize->setChecked(c.avize);
        f.chkChitante->setChecked(c.chitante);
        if (c.lunar) {
            f.optLunar->setChecked(true);
            // The list counts from 0: February, month 2, is index 1.
            f.cmbLuna->setCurrentIndex(c.luna - 1);
            f.txtAn->setText(c.an);
        }
        f.cmdTiparire->click();
        EXPECT_EQ(cereri, c.asteptat);
        EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    }
}

TEST_F(TiparireActe, ParametriiCereriiSiPdf) {
    tabelsetari::TextPreferential.scrieText("True");
    tabelsetari::TextPreferentialValoare.scrieText("Pret preferential");
    // A product line at rate 9 on invoice 1 is what makes tvaPerProdus true for it and false for
    // the others compared.
    bd::executa("insert into facturiproduse (idfactura, nrcrt, produsdenumire, cotatva) values (1, 1, 'P', 9)");
    frmTiparireActe f(1);
    f.chkFacturi->setChecked(true);
    f.chkAvize->setChecked(true);
    f.chkPDF->setChecked(true);
    f.cmdTiparire->click();
    EXPECT_EQ(cereri, (QStringList{"facturaN:2:pdf", "factura:1:pdf", "factura:4:pdf", "facturaN:5:pdf"}));
    // Stops the test here if the count is wrong, as the indexes below would otherwise run past the
    // list.
    ASSERT_EQ(documente.size(), 4);
    // each of exactly its stored kind, with the preferential text
    const auto document = [](int id, int tip, bool cuTva, bool tvaPerProdus) {
        // The whole request is compared, so fields not set here must arrive with their default
        // values too.
        rapoarte::CerereDocument d;
        d.mod = rapoarte::Mod::PdfLot;
        d.idFactura = id;
        d.idFurnizor = 1;
        d.documente = rapoarte::Documente::UnTip;
        d.tip = tip;
        d.cuTva = cuTva;
        d.tvaPerProdus = tvaPerProdus;
        d.textPreferential = "Pret preferential";
        return d;
    };
    EXPECT_TRUE(documente[0] == document(2, 5, false, false));
    EXPECT_TRUE(documente[1] == document(1, 1, true, true)) << "a line at another rate";
    EXPECT_TRUE(documente[2] == document(4, 2, true, false));
}

TEST_F(TiparireActe, NimicGasit) {
    struct Caz {
        const char* descriere;
        bool facturi, chitante;
        QString dataInitiala;
    };
    // The second case starts on 1 April, after the fixture's latest date, 15 March, so checked
    // kinds still find nothing.
    const Caz cazuri[] = {{"nothing checked", false, false, "01/01/2024"},
                          {"nothing in the period", true, true, "01/04/2024"}};
    for (const Caz& c : cazuri) {
        SCOPED_TRACE(c.descriere);
        raspunsuri->afisate.clear();
        frmTiparireActe f(1);
        f.chkFacturi->setChecked(c.facturi);
        f.chkChitante->setChecked(c.chitante);
        f.txtDataInitiala->seteazaTextData(c.dataInitiala);
        f.cmdTiparire->click();
        EXPECT_TRUE(cereri.isEmpty());
        // Exactly one message, and a guard for the index 0 used below.
        ASSERT_EQ(raspunsuri->afisate.size(), 1);
        EXPECT_EQ(raspunsuri->ultimulText(), "Nu s-au gasit acte de tipul selectat din perioada data!");
        EXPECT_EQ(raspunsuri->afisate[0].icon, mesaje::Icon::Critic);
    }
}

// Models 1 to 5, one or two receipts linked to invoice 5, the setting on or off: every receipt of
// the period goes out once, on its invoice's page or in the receipt pass.
TEST_F(TiparireActe, FiecareChitantaOSinguraData) {
    for (int model = 1; model <= 5; ++model)
        for (int legate : {1, 2})
            for (bool setare : {true, false}) {
                SCOPED_TRACE(QStringLiteral("model %1, %2 receipts, setting %3")
                                 .arg(model)
                                 .arg(legate)
                                 .arg(setare)
                                 .toStdString());
                // Each of the 20 combinations starts from known links, since SetUp and the
                // previous round have left theirs behind.
                bd::executa("delete from chitantefacturi");
                legatura(1, 1);
                if (legate == 2) legatura(1, 3);
                tabelsetari::TiparireModelFactura.scrieText(QString::number(model));
                tabelsetari::TiparireFacturaChitanta.scrieText(setare ? "True" : "False");
                cereri.clear();
                frmTiparireActe f(1);
                f.chkFacturi->setChecked(true);
                f.chkChitante->setChecked(true);
                f.cmdTiparire->click();
                // The receipt goes on the page when all three hold: model 1 to 3, a single linked
                // receipt, setting on. Model 2 with one receipt sends just "chitanta:3" by itself;
                // model 4 sends both.
                const bool pePagina = model <= 3 && legate == 1 && setare;
                QStringList chitante = cereri.filter("chitanta:");
                // A receipt on the page makes no request of its own, so it is added by hand. Had
                // it been sent as well, the list would hold it twice and the comparison would
                // fail.
                if (pePagina) chitante << "chitanta:1";
                chitante.sort();
                EXPECT_EQ(chitante, (QStringList{"chitanta:1", "chitanta:3"}));
            }
}

TEST_F(TiparireActe, UnActEsuatEsteRaportatLaSfarsitSiCeilaltiMergMaiDeparte) {
    // With this model and setting receipt 1 would go on its invoice's page, so its separate
    // request below proves the fallback.
    tabelsetari::TiparireModelFactura.scrieText("1");
    tabelsetari::TiparireFacturaChitanta.scrieText("True");
    esueaza = "factura";
    frmTiparireActe f(1);
    f.chkFacturi->setChecked(true);
    f.chkAvize->setChecked(true);
    f.chkChitante->setChecked(true);
    f.cmdTiparire->click();
    // invoice 5 did not go out: its receipt is printed on its own
    EXPECT_EQ(cereri, (QStringList{"facturaN:2", "facturaN:5", "chitanta:1", "chitanta:3"}));
    // Both failures are gathered into one message at the end, in printing order, instead of one
    // message for each document.
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Actele urmatoare nu au putut fi tiparite:\r\n"
              "Factura AB nr. 5/2024: imprimanta oprita\r\n"
              "Factura AB nr. 6/2024: imprimanta oprita");
    // The window must be usable again even after a batch with errors.
    EXPECT_TRUE(f.isEnabled());
}

TEST_F(TiparireActe, DeschidereaFerestrei) {
    frmTiparireActe f(1);
    // Shown first, because isVisible() is false for any child of a hidden window and the check on
    // the export button would pass for nothing.
    f.show();
    EXPECT_EQ(f.windowTitle(), "Tiparire acte furnizor");
    EXPECT_EQ(f.txtDataInitiala->textData(), "01/01/2024");
    EXPECT_EQ(f.txtDataFinala->textData(), "31/12/2024");
    EXPECT_EQ(f.txtAn->text(), "2024") << "the current year";
    EXPECT_EQ(f.cmbLuna->currentText(), "Martie");
    EXPECT_EQ(f.cmbLuna->count(), 12);
    EXPECT_EQ(f.cmbLuna->itemData(11).toInt(), 12);
    EXPECT_TRUE(f.optPeriodic->isChecked());
    EXPECT_FALSE(f.cmbLuna->isEnabled());
    EXPECT_FALSE(f.chkPDF->isChecked());
    for (auto* c : {f.chkFacturi, f.chkProforme, f.chkAvize, f.chkChitante}) EXPECT_FALSE(c->isChecked());
    EXPECT_FALSE(f.cmdExportMentor->isVisible()) << "ExportWinMentor absent";
    // Without the export button the print button stands at 88; with it, at 16, as
    // ButonulExportului checks.
    EXPECT_EQ(f.cmdTiparire->x(), 88);
    f.optLunar->setChecked(true);
    EXPECT_TRUE(f.cmbLuna->isEnabled());
    EXPECT_FALSE(f.txtDataInitiala->isEnabled());
    EXPECT_TRUE(f.txtAn->isEnabled());

    // a year that is no year is refused
    f.txtAn->setText("24");
    // A kind is checked so that the refusal can come only from the year.
    f.chkFacturi->setChecked(true);
    f.cmdTiparire->click();
    EXPECT_TRUE(cereri.isEmpty());
    EXPECT_EQ(raspunsuri->ultimulText(), "Introduceti anul perioadei lunare, din patru cifre!");
}

TEST_F(TiparireActe, ButonulExportului) {
    tabelsetari::ExportWinMentor.scrieText("True");
    {
        frmTiparireActe f(1);
        f.show();
        EXPECT_TRUE(f.cmdExportMentor->isVisible());
        EXPECT_EQ(f.cmdTiparire->x(), 16);
        // Visible because the setting is on, yet disabled while no window is registered for the
        // command.
        EXPECT_FALSE(f.cmdExportMentor->isEnabled()) << "no export window yet";
        EXPECT_FALSE(f.cmdExportMentor->toolTip().isEmpty());
    }
    QWidget* parinte = nullptr;
    // Registered before the second window is built, which finds its button enabled straight after
    // construction.
    comenzi::inregistreazaFereastra(comenzi::ExportWinMentor, [&](QWidget* p) { parinte = p; });
    frmTiparireActe f(1);
    EXPECT_TRUE(f.cmdExportMentor->isEnabled());
    f.cmdExportMentor->click();
    EXPECT_EQ(parinte, &f);
    // The callback refers to the local parinte, so it is replaced by an empty one before that
    // variable goes away.
    comenzi::inregistreazaFereastra(comenzi::ExportWinMentor, {});
}

}  // namespace

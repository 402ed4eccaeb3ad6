/*
 * Seeds a small January set of stock and invoices, then runs the report dialogs through the main
 * window and checks the text of the exported PDFs. Control nests: triggering a command opens a
 * dialog, a driver callback fills it and presses its button, and a timer handles the viewer which
 * that press opens. Each level must be closed before the one outside it can return. The expected
 * texts and sums rest on the rows inserted during setup, so changing those amounts, counties or
 * cancelled flags changes what the tests must look for.
 */
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "partners/modJudete.h"
#include "printing/frmVizualizareRaport.h"
#include "program/tests/editormain.h"
#include "reports/frmSituatieClienti.h"
#include "reports/frmSituatieIncasari.h"
#include "reports/frmSituatieParteneri.h"
#include "reports/frmSituatieProfitProduse.h"
#include "reports/frmSituatieTopProduse.h"
#include "reports/frmSituatieVanzariProduse.h"
#include "reports/frmSituatieVenituri.h"
#include "reports/inregistraresituatiidialog.h"
#include "testsupport/ferestre.h"
#include "ui/rapoarte.h"

// Each report dialog opened by its command key from the running main window, filled, run, and its
// report exported from the viewer as the operator would save it.
class DialoguriSituatiiInMain : public EditorInMainActiv {
protected:
    void SetUp() override {
        EditorInMainActiv::SetUp();
        // The clock is fixed before the main window starts, so code that reads it during start-up
        // already sees the test's day.
        ceas::seteaza(QDateTime(QDate(2024, 3, 15), QTime(10, 0)));
        porneste();
        // The currency id comes first because the product and invoice helpers bind it into their
        // rows.
        ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        beta = randuri::client(QStringLiteral("Beta Distributie SRL"), idFirma);
        gamma = randuri::client(QStringLiteral("Gamma Service SRL"), idFirma);
        bd::executa("update clienti set judet='Cluj' where id=?", {beta});
        bd::executa("update clienti set judet='Iasi' where id=?", {gamma});
        laptop = produs("Laptop Pro 14", "LP14");
        mouse = produs("Mouse optic", "MO1");
        bd::executa("insert into gestiuni (id, idfurnizor, denumire, tip) values (1, ?, 'Depozit', 1)", {idFirma});
        // lots: an initial stock of laptops at 3000 and a goods receipt at 3200; mice received at 30
        lotInitial = lot(laptop, 1, 3000, "2023-12-31");
        // The two laptop lots have different purchase prices, so a cost figure shows which lots
        // were counted: one unit from each gives 3000 + 3200 = 6200, while two from one lot would
        // give 6000 or 6400.
        lotNir = lot(laptop, 5, 3200, "2024-01-05");
        lotMouse = lot(mouse, 50, 30, "2024-01-05");
        // January: two invoices with VAT (one partly paid), one cancelled
        const int f1 = factura(1, "2024-01-10", beta, 1, 4000 * 2 + 50 * 5, 5000);
        // Invoice totals are passed in by hand, not summed from lines, so the two must be kept in
        // step: 2 x 4000 plus 5 x 50 equals the 8250 given above.
        linie(f1, "LP14", "Laptop Pro 14", 2, 4000);
        linie(f1, "MO1", "Mouse optic", 5, 50);
        // The single laptop line of two units is split over two lots, one unit each, so its cost
        // has to be summed from the stock rows.
        stocFactura(f1, laptop, 1, lotInitial);
        stocFactura(f1, laptop, 1, lotNir);
        stocFactura(f1, mouse, 5, lotMouse);
        const int f2 = factura(1, "2024-01-20", gamma, 1, 500, 0);
        linie(f2, "MO1", "Mouse optic", 10, 50);
        stocFactura(f2, mouse, 10, lotMouse);
        // The cancelled invoice is inserted like the others and flagged afterwards. A report that
        // failed to skip it would show laptop sales of 12000 instead of 8000.
        const int anulata = factura(1, "2024-01-25", beta, 1, 4000, 0);
        bd::executa("update facturi set anulat=1 where id=?", {anulata});
        linie(anulata, "LP14", "Laptop Pro 14", 1, 4000);
        frmVizualizareRaport::iesireImprimanta.clear();
    }
    void TearDown() override {
        frmVizualizareRaport::descarca();
        rapoarte::inregistreaza(nullptr);
        ceas::reseteaza();
        EditorInMainActiv::TearDown();
    }

    // The id is one above the current maximum, or 1 in an empty table, and is handed back for use
    // in later rows. Products are priced in the currency read during setup, with a VAT rate of 19.
    int produs(const char* denumire, const char* cod) {
        return int(
            bd::insereaza("insert into produse (id, tip, denumire, cod, um, pret, idmoneda, cotatva) values "
                          "((select coalesce(max(id), 0) + 1 from produse), 1, ?, ?, 'buc', 1, ?, 19) returning id",
                          {QString::fromUtf8(denumire), QString::fromUtf8(cod), ron}));
    }
    // One price fills both the stock price and the purchase price. The lot goes into warehouse 1,
    // which setup inserts beforehand.
    int lot(int idProdus, double cantitate, double pret, const char* data) {
        return int(bd::insereaza(
            "insert into stoc (id, idgestiune, cantitate, pretstoc, pretachizitie, dataintrare, idprodus) values "
            "((select coalesce(max(id), 0) + 1 from stoc), 1, ?, ?, ?, ?, ?) returning id",
            {cantitate, pret, pret, QString::fromLatin1(data), idProdus}));
    }
    // The value is net, and VAT is 19% of it or zero when the flag is off: 8250 gives 1567.5. On
    // an empty table the first invoice gets id 1 and number 101. The date is bound twice, once as
    // the issue date and once as the base for a due date 30 days later.
    int factura(int tip, const char* data, int client, int aretva, double valoare, double incasat) {
        return int(bd::insereaza(
            "insert into facturi (id, tip, idfurnizor, idclient, serie, numar, data, scadenta, aretva, totalvaloare, "
            "totaltva, incasat, idmoneda, curs, idgestiune) values ((select coalesce(max(id), 0) + 1 from facturi), "
            "?, ?, ?, 'AB', (select coalesce(max(id), 0) + 101 from facturi), ?, dateadd(30 day to cast(? as date)), "
            "?, ?, ?, ?, ?, 1, 1) returning id",
            {tip, idFirma, client, QString::fromLatin1(data), QString::fromLatin1(data), aretva, valoare,
             aretva ? valoare * 0.19 : 0.0, incasat, ron}));
    }
    // Lines carry the product's code and name as text, not its id, which is why the sales query in
    // the profit test filters by code. VAT is computed per line: 1520 for the laptops and 47.5 for
    // the mice, together matching the invoice's 1567.5.
    void linie(int idFactura, const char* cod, const char* denumire, double cantitate, double pret) {
        bd::executa(
            "insert into facturiproduse (id, idfactura, nrcrt, produsdenumire, codprodus, produsum, cantitate, pret, "
            "tva, cotatva) values ((select coalesce(max(id), 0) + 1 from facturiproduse), ?, 1, ?, ?, 'buc', ?, ?, ?, "
            "19)",
            {idFactura, QString::fromUtf8(denumire), QString::fromUtf8(cod), cantitate, pret, cantitate * pret * 0.19});
    }
    // the lot a line took, at that lot's purchase price
    void stocFactura(int idFactura, int idProdus, double cantitate, int idLot) {
        // Both prices are copied from the lot at insert time, so the lot id is bound twice. The
        // lot's own quantity is not reduced here.
        bd::executa(
            "insert into facturiprodusestoc (id, idfactura, idprodus, cantitate, pretachizitie, pretstoc) values "
            "((select coalesce(max(id), 0) + 1 from facturiprodusestoc), ?, ?, ?, (select pretachizitie from stoc "
            "where id=?), (select pretstoc from stoc where id=?))",
            {idFactura, idProdus, cantitate, idLot, idLot});
    }

    // Needs the pdftotext tool on the path. The layout option keeps columns side by side as
    // printed, and the final dash sends the text to standard output. If the tool cannot start, the
    // result is an empty string.
    static QString textPdf(const QString& fisier) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fisier, QStringLiteral("-")});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The two flags tell apart a dialog that never opened from one that opened but produced no
    // viewer. The text stays empty unless a PDF was exported.
    struct Rezultat {
        bool dialog = false, vizualizare = false;
        QString titluDialog, caption, text;
    };
    // Runs the dialog D from its entry in the command bar; `completeaza` fills the dialog, then "&Genereaza Situatie";
    // the viewer's report is exported to PDF and the viewer and the dialog closed.
    template <typename D>
    Rezultat ruleaza(const std::function<void(D&)>& completeaza) {
        Rezultat r;
        const QString cheie = situatii::cheie<D>();
        const QString pdf = cale(QStringLiteral("raport.pdf"));
        // A PDF left by an earlier run is deleted, so its text cannot pass for the result of this
        // one.
        QFile::remove(pdf);
        QAction* a = fereastra().actiune(cheie);
        // A fatal assertion needs a function returning void, so a missing command is recorded as a
        // failure and an empty result is returned by hand.
        EXPECT_NE(a, nullptr) << cheie.toStdString();
        if (!a) return r;
        // The callback captures locals by reference, which holds because the driver is itself a
        // local of this function and the trigger below returns only after the dialog closes.
        auto sofer = std::make_unique<ferestre::SoferModal>([&](QWidget* w) {
            r.dialog = true;
            r.titluDialog = w->windowTitle();
            auto* d = qobject_cast<D*>(w);
            EXPECT_NE(d, nullptr) << cheie.toStdString();
            if (!d) return;
            completeaza(*d);
            // Pressing the generate button does not return while the viewer is open, so the
            // polling timer must be running before the press and does its work inside the viewer's
            // event loop.
            auto vizualizare = std::make_unique<QTimer>();
            int ramas = 500;
            QObject::connect(vizualizare.get(), &QTimer::timeout, [&, t = vizualizare.get()] {
                auto* f = qobject_cast<frmVizualizareRaport*>(QApplication::activeModalWidget());
                // While the dialog is still the active modal widget the cast gives null and
                // polling goes on. At 10 ms a tick, the 500th miss ends it after about five
                // seconds.
                if (!f && --ramas > 0) return;
                // Stopping before the export keeps a further tick from handling the same viewer
                // twice.
                t->stop();
                if (!f) return;
                r.vizualizare = true;
                r.caption = f->windowTitle();
                if (f->raport) f->raport->exportaPdf(pdf);
                // Closing the viewer lets the pending button press return.
                f->close();
            });
            vizualizare->start(10);
            d->cmdGenereaza->click();
            // Covers a run that ends with a message and no viewer, where the timer would otherwise
            // still be ticking.
            vizualizare->stop();
            w->close();
        });
        a->trigger();
        if (QFile::exists(pdf)) r.text = textPdf(pdf);
        return r;
    }
    // Takes dates as day/month/year text, the form typed into the boxes, unlike the year-first
    // dates given to the database helpers.
    static void perioada(CasetaData* ini, CasetaData* fin, const char* a, const char* b) {
        ini->seteazaTextData(QString::fromLatin1(a));
        fin->seteazaTextData(QString::fromLatin1(b));
    }

    int ron = 0, beta = 0, gamma = 0, laptop = 0, mouse = 0, lotInitial = 0, lotNir = 0, lotMouse = 0;
};

TEST_F(DialoguriSituatiiInMain, VenituriAnulateClientiSiParteneriDinBaraDeComenzi) {
    // revenue with VAT documents in January, and the layout without VAT for a firm that has none in February
    Rezultat r = ruleaza<frmSituatieVenituri>(
        [](auto& w) { perioada(w.txtDataInitiala, w.txtDataFinala, "01/01/2024", "31/01/2024"); });
    EXPECT_EQ(r.titluDialog, "Situatie Venituri");
    ASSERT_TRUE(r.vizualizare);
    EXPECT_TRUE(r.caption.startsWith("Situatia veniturilor facturate pe perioada: ")) << r.caption.toStdString();
    EXPECT_TRUE(r.text.contains("Firma Test")) << r.text.toStdString();
    EXPECT_TRUE(r.text.contains("Beta Distributie SRL")) << r.text.toStdString();
    EXPECT_TRUE(r.text.contains("TVA")) << r.text.toStdString();
    // Clearing the flag on the invoices and repeating the same January range leaves the layout as
    // the point under test.
    bd::executa("update facturi set aretva=0");
    r = ruleaza<frmSituatieVenituri>(
        [](auto& w) { perioada(w.txtDataInitiala, w.txtDataFinala, "01/01/2024", "31/01/2024"); });
    ASSERT_TRUE(r.vizualizare);
    EXPECT_TRUE(r.text.contains("Gamma Service SRL")) << r.text.toStdString();
    EXPECT_FALSE(r.text.contains("TVA")) << r.text.toStdString();  // the "N" layout
    // The flag is put back so the reports that follow run on invoices with VAT again.
    bd::executa("update facturi set aretva=1");

    r = ruleaza<frmSituatieFactAnulate>(
        [](auto& w) { perioada(w.txtDataInitiala, w.txtDataFinala, "01/01/2024", "31/01/2024"); });
    EXPECT_EQ(r.titluDialog, "Facturi anulate");
    ASSERT_TRUE(r.vizualizare);
    EXPECT_TRUE(r.caption.startsWith("Lista de facturi anulate din perioada 01/01/2024 - 31/01/2024"));
    // the client's name goes on between words where the amount columns leave it less room
    EXPECT_TRUE(r.text.contains("Beta Distributie")) << r.text.toStdString();
    // Earlier messages are dropped, so the one checked below must come from this run.
    raspunsuri->afisate.clear();
    // No invoice is dated in February, so the dialog opens and reports an empty period without
    // showing a viewer.
    r = ruleaza<frmSituatieFactAnulate>(
        [](auto& w) { perioada(w.txtDataInitiala, w.txtDataFinala, "01/02/2024", "29/02/2024"); });
    EXPECT_TRUE(r.dialog);
    EXPECT_FALSE(r.vizualizare);
    EXPECT_TRUE(raspunsuri->aAfisat("Nu exista facturi anulate in perioada selectata"));

    r = ruleaza<frmSituatieClienti>([this](auto& w) {
        w.optUnul->click();
        auto* cmb = w.cmbClient;
        // The client is found by its id, so the test does not depend on the order of the list.
        cmb->setCurrentIndex(cmb->findData(beta));
        perioada(w.txtDataInitiala1, w.txtDataFinala1, "01/01/2024", "31/01/2024");
        // Beta's January invoice fits this filter, with 5000 collected out of a net 8250; the
        // other invoices have nothing collected.
        w.chkIncasatePartial->setChecked(true);
    });
    EXPECT_EQ(r.titluDialog, "Situatie Clienti");
    ASSERT_TRUE(r.vizualizare);
    EXPECT_TRUE(r.caption.startsWith("Situatia clientului pe perioada: "));
    EXPECT_TRUE(r.text.contains("Beta Distributie SRL")) << r.text.toStdString();

    r = ruleaza<frmSituatieParteneri>(
        [](auto& w) { perioada(w.txtDataInitiala1, w.txtDataFinala1, "01/01/2024", "31/01/2024"); });
    EXPECT_EQ(r.titluDialog, "Situatie parteneri");
    ASSERT_TRUE(r.vizualizare);
    EXPECT_TRUE(r.text.contains("Beta Distributie SRL") && r.text.contains("Gamma Service SRL"))
        << r.text.toStdString();
}

TEST_F(DialoguriSituatiiInMain, IncasariTopProfitSiVanzariDinBaraDeComenzi) {
    modClienti::incarcaJudete();
    Rezultat r = ruleaza<frmSituatieIncasari>([](auto& w) {
        perioada(w.txtDataInitiala1, w.txtDataFinala1, "01/01/2024", "31/01/2024");
        // Setup places Gamma in Iasi and Beta in Cluj, so the county filter should keep the first
        // and drop the second.
        w.cmbJudet->setEditText("Iasi");
    });
    EXPECT_EQ(r.titluDialog, "Situatie Incasari");
    ASSERT_TRUE(r.vizualizare);
    EXPECT_TRUE(r.text.contains("Gamma Service")) << r.text.toStdString();
    EXPECT_FALSE(r.text.contains("Beta Distributie")) << r.text.toStdString();

    r = ruleaza<frmSituatieTopProduse>([](auto& w) {
        perioada(w.txtDataInitiala, w.txtDataFinala, "01/01/2024", "31/01/2024");
        // The non-cancelled invoices sell 2 laptops for 8000 and 15 mice for 750. The laptop
        // therefore leads by value but not by quantity, and with a limit of one product the mouse
        // must be absent.
        w.cmbSortare->setCurrentIndex(1);
        w.txtNrProduse->setText("1");
    });
    EXPECT_EQ(r.titluDialog, "Situatie top produse");
    ASSERT_TRUE(r.vizualizare);
    EXPECT_TRUE(r.text.contains("Laptop Pro 14")) << r.text.toStdString();
    EXPECT_FALSE(r.text.contains("Mouse optic")) << r.text.toStdString();

    // profit: the figures against the sums of the rows
    const double vanzari =
        bd::scalar(
            "select sum(cast(fp.cantitate as double precision) * fp.pret) from facturiproduse fp join facturi x "
            "on x.id=fp.idfactura where x.anulat=0 and fp.codprodus='LP14'")
            .toDouble();
    // Cost follows the lots taken, not a product price: 1 x 3000 + 1 x 3200.
    const double cost =
        bd::scalar(
            "select sum(cast(s.cantitate as double precision) * s.pretachizitie) from facturiprodusestoc s "
            "join facturi x on x.id=s.idfactura where x.anulat=0 and s.idprodus=?",
            {laptop})
            .toDouble();
    // These pin the seeded sums first, so a mismatch in the report is not confused with changed
    // test data. The expected profit is 8000 - 6200 = 1800.
    ASSERT_DOUBLE_EQ(vanzari, 8000);
    ASSERT_DOUBLE_EQ(cost, 6200);
    r = ruleaza<frmSituatieProfitProduse>([this](auto& w) {
        perioada(w.txtDataInitiala, w.txtDataFinala, "01/01/2024", "31/01/2024");
        w.optUnProdus->click();
        auto* p = w.cmbProdus;
        p->setCurrentIndex(p->findData(laptop));
        w.optOGestiune->click();
        w.cmbGestiuni->setCurrentIndex(0);
    });
    EXPECT_EQ(r.titluDialog, "Situatie profit produse");
    ASSERT_TRUE(r.vizualizare) << raspunsuri->ultimulText().toStdString();
    const QLocale l(QLocale::Romanian);
    // Each figure may be printed plainly or in Romanian form, so 8000 matches as 8000.00 or as
    // 8.000,00.
    for (double x : {vanzari, cost, vanzari - cost}) {
        const QString a = QString::number(x, 'f', 2);
        EXPECT_TRUE(r.text.contains(a) || r.text.contains(l.toString(x, 'f', 2))) << a.toStdString() << "\n"
                                                                                  << r.text.toStdString();
    }
    EXPECT_FALSE(r.text.contains("Mouse optic")) << r.text.toStdString();

    r = ruleaza<frmSituatieVanzariProduse>([this](auto& w) {
        perioada(w.txtDataInitiala1, w.txtDataFinala1, "01/01/2024", "31/01/2024");
        auto* p = w.cmbProdus;
        // Mice appear on both valid invoices, 5 to Beta and 10 to Gamma, so both names are
        // expected.
        p->setCurrentIndex(p->findData(mouse));
    });
    EXPECT_EQ(r.titluDialog, "Situatie Vanzari Produse");
    ASSERT_TRUE(r.vizualizare);
    EXPECT_TRUE(r.text.contains("Beta Distributie SRL") && r.text.contains("Gamma Service SRL"))
        << r.text.toStdString();
    r = ruleaza<frmSituatieVanzariProduse>([this](auto& w) {
        perioada(w.txtDataInitiala1, w.txtDataFinala1, "01/01/2024", "31/01/2024");
        // The same dialog is now run by client. Gamma bought mice and no laptops, so a laptop in
        // the text would mean Beta's rows leaked in.
        w.optClient->click();
        auto* cl = w.cmbClient;
        cl->setCurrentIndex(cl->findData(gamma));
    });
    ASSERT_TRUE(r.vizualizare);
    EXPECT_TRUE(r.text.contains("Mouse optic")) << r.text.toStdString();
    EXPECT_FALSE(r.text.contains("Laptop Pro 14")) << r.text.toStdString();
}

// Every question that deletes, cancels or renames what is stored defaults to "Nu": through the real windows and the
// real boxes, Enter on the question keeps the data.
#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include "catalogue/frmMonezi.h"
#include "catalogue/frmNomenclator.h"
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "doclist/frmFacturi.h"
#include "partners/frmClienti.h"
#include "partners/frmDelegati.h"
#include "partners/frmSeriiDocumente.h"
#include "partners/modClienti.h"
#include "partners/modSerii.h"
#include "program/tests/facturaserviciu.h"
#include "testsupport/documenttest.h"
#include "testsupport/ferestre.h"
#include "testsupport/randuri.h"
#include "ui/dialoguri.h"

namespace {

// Picks the first row whose cell in the given column equals the text exactly. A row that is not
// found is recorded as a failure, but the caller goes on.
void alegeRand(QTableWidget* g, const QString& text, int coloana = 0) {
    for (int r = 0; r < g->rowCount(); ++r)
        if (ferestre::celula(g, r, coloana) == text) {
            g->setCurrentCell(r, coloana);
            // setCurrentCell() moves the selection without a mouse click, so the signal is emitted
            // by hand for the handlers that wait for one.
            emit g->cellClicked(r, coloana);
            return;
        }
    ADD_FAILURE() << "no row " << text.toStdString();
}

}  // namespace

class IntrebariImplicitNu : public MainCuFirma {
protected:
    void SetUp() override {
        MainCuFirma::SetUp();
        // An ASSERT that fails inside a called function leaves that function alone, so the fatal
        // failure has to be looked for here before going on.
        if (HasFatalFailure()) return;
        incarcaFirma();
        if (HasFatalFailure()) return;
        raspunsuri.reset();  // the real boxes answer
        mesaje::instaleazaDialoguriReale();
    }
    void TearDown() override {
        // The real dialogs were installed for the whole process, so they are taken out again
        // before the base class cleans up.
        mesaje::seteazaRaspunzatorDeBaza(nullptr);
        MainCuFirma::TearDown();
    }
};

TEST_F(IntrebariImplicitNu, EnterPastreazaDateleLaStergeriAnulariSiRedenumiri) {
    const int ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
    // A client apart from idClient, to whom the invoice below is written; the delegate belongs to
    // this one.
    const int beta = randuri::client("Beta SRL", idFirma);
    DateDelegat ion;
    ion.nume = QStringLiteral("Ion Pop");
    const int delegat = modClienti::adaugaDelegat(beta, ion);
    const int produs = catalogtest::produs("Serviciu", "", 0);
    bd::executa("insert into monezi(idmoneda, nume, curs) values (99, 'CHF', 5.1)");
    modSerii::adaugaSerie(idFirma, "AB", CodTipSerie::Facturi);
    const int factura =
        documenttest::Document{
            .idFurnizor = idFirma,
            .idClient = idClient,
            .numar = 7,
            .data = ceas::azi(),  // the list shows the current month
            .idMoneda = ron,
            .linii = {documenttest::Linie{.produs = QStringLiteral("Consultanta"), .cantitate = 1, .pret = 10}}}
            .scrie();
    // If the invoice is not the selected one, the ASSERT leaves the lambda before the command
    // runs. No question appears then, and the aRulat() check in the loop stops the test.
    const auto lista = [&](const std::function<void(frmFacturi&)>& comanda) {
        frmFacturi f;
        f.incarcaFacturi();
        f.incarcaTot();
        f.selecteazaFacturaInGrid(factura);
        ASSERT_EQ(f.idCurent(), factura);
        comanda(f);
    };
    // One way to reach a question: its name for the failure messages, the action that brings the
    // question up, and a check that is true while the stored data is as before.
    struct Drum {
        const char* nume;
        std::function<void()> ruleaza;
        std::function<bool()> neschimbat;
    };
    const QList<Drum> drumuri = {
        {"stergerea clientului",
         [&] {
             frmClienti f;
             alegeRand(f.grdClienti, "Beta SRL");
             f.cmdSterge_Click();
         },
         [&] { return randuri::numara("select count(*) from clienti where id=?", {beta}) == 1; }},
        {"stergerea produsului",
         [&] {
             frmNomenclator f;
             alegeRand(f.grdProduse, "Serviciu");
             f.cmdSterge->click();
         },
         [&] { return randuri::numara("select count(*) from produse where id=?", {produs}) == 1; }},
        {"stergerea monedei",
         [&] {
             frmMonezi f;
             alegeRand(f.grdMonezi, "CHF");
             f.cmdSterg->click();
         },
         [] { return randuri::numara("select count(*) from monezi where nume='CHF'") == 1; }},
        {"redenumirea seriei",
         [&] {
             // The new name AX is typed and confirmed as far as the question; the check then reads
             // the series on the stored invoice, which must still be AB.
             frmSeriiDocumente f(idFirma);
             f.Form_Load();
             f.cmdModifica_Click();
             f.txtSerieNoua->setText("AX");
             f.cmdOK_Click();
         },
         [&] { return bd::scalar("select serie from facturi where id=?", {factura}).toString() == "AB"; }},
        {"stergerea delegatului",
         [&] {
             // The client comes first because Ion Pop is a delegate of Beta SRL, and his row is
             // looked for in the second grid.
             frmDelegati f;
             alegeRand(f.grdClienti, "Beta SRL");
             alegeRand(f.grdDelegati, "Ion Pop");
             f.grdDelegati_Click();
             f.cmdSterge_Click();
         },
         [&] { return randuri::numara("select count(*) from delegati where id=?", {delegat}) == 1; }},
        {"stergerea facturii", [&] { lista([](frmFacturi& f) { f.cmdSterge_Click(); }); },
         [&] { return randuri::numara("select count(*) from facturi where id=?", {factura}) == 1; }},
        {"anularea facturii", [&] { lista([](frmFacturi& f) { f.cmdAnuleaza_Click(); }); },
         [&] { return randuri::numara("select count(*) from facturi where id=? and anulat=0", {factura}) == 1; }},
    };
    // The routes share one database and run in order, so they depend on one another's data
    // surviving: were Beta SRL really deleted by the first, the delegate's route would no longer
    // find its row.
    for (const Drum& d : drumuri) {
        QString implicit, text;
        // Set up before the action starts, since a modal box holds the action until it is closed;
        // the driver answers from inside that wait.
        ferestre::SoferModal sofer([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr) << d.nume;
            text = box->text();
            // A box without a default button gives an empty text, so the comparison with "&Nu"
            // fails with a message instead of following a null pointer.
            implicit = box->defaultButton() ? box->defaultButton()->text() : QString();
            QTest::keyClick(box, Qt::Key_Return);
        });
        d.ruleaza();
        // Without this check a route that asked nothing would pass the data check, having changed
        // nothing.
        ASSERT_TRUE(sofer.aRulat()) << d.nume;
        // The label includes the & of its shortcut key. It is compared apart from the data, so a
        // wrong default is reported together with the question's text.
        EXPECT_EQ(implicit, "&Nu") << d.nume << ": " << text.toStdString();
        EXPECT_TRUE(d.neschimbat()) << d.nume;
    }
}

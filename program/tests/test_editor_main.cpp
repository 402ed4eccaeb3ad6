/*
 * Drives the document editor through its own widgets inside the main window and checks what an
 * operator would see: rows, captions, totals, prices and enabled states. The fixture seeds a firm
 * and default settings, registers the subsystems and loads the main form; the tests then change
 * widgets, settings or database rows and read the outcome back from the widgets, the composed
 * header or the recorded messages. What the form must find while loading is written before
 * porneste(); rows added later need an explicit reload. Answers to questions are queued in
 * raspunsuri before the action that asks them.
 */
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/globale.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "editor/socluriEditor.h"
#include "program/inregistrare.h"
#include "program/tests/editormain.h"
#include "shell/tests/mediumain.h"
#include "testsupport/randuri.h"
#include "ui/interfatamain.h"
#include "ui/socluri.h"
#include "ui/txtdata.h"

// The document editor registered as in the program, inside the real main window.
class EditorInMain : public MainTest {
protected:
    // Call it before touching ed(). The firm and the setting that names it as the last one used
    // are stored before Form_Load, so the form opens with that firm; the loading itself comes last
    // because it needs the settings and the registered subsystems.
    void porneste(bool cuFirma = true) {
        if (cuFirma) {
            // The third argument is the firm's document series: it comes back in the frame titles
            // as AB, ABP or ABA, depending on the document kind.
            idFirma = randuri::firma("Firma Test", {}, "AB");
            tabelsetari::UltimFurnizor.scrieText(QString::number(idFirma));
        }
        // what a new installation seeds
        if (tabelsetari::ZileScadenta.text().isEmpty()) setari::scrie("ZileScadenta", "30");
        // Written only when empty, so a test that sets its own rate before calling porneste()
        // keeps it.
        if (tabelsetari::CotaTVA.text().isEmpty()) setari::scrie("CotaTVA", "19");
        inregistreazaSubsistemele();
        fereastra().Form_Load();
        if (cuFirma) {
            // Checked only when a firm was seeded. Tests that compare message counts later start
            // from an empty list thanks to this.
            EXPECT_TRUE(raspunsuri->afisate.isEmpty())
                << "the editor loads without an error: " << raspunsuri->ultimulText().toStdString();
        }
    }
    // The pointer is dereferenced unchecked, so porneste() has to come first in a test.
    frmEditor& ed() { return *socluEditor().zona(); }
    // A cell without an item gives a null string, which compares equal to "". Expecting ""
    // therefore accepts both a missing item and an empty one.
    QString celula(int r, int c) {
        const QTableWidgetItem* it = ed().controale().grdProduse->item(r, c);
        return it ? it->text() : QString();
    }
    // Walks the layout from first to last, so comparing the list checks the order of the rows as
    // well as their presence. isHidden() is used because isVisible() would be false for every row
    // while the window has not been shown. mid(4) drops the four-character prefix of the object
    // name and leaves the row's key, such as "Document".
    QStringList randuriVizibile() {
        QStringList l;
        QLayout* s = ed().controale().picFundalColoanaMijloc->layout();
        for (int i = 0; i < s->count(); ++i)
            if (QWidget* w = s->itemAt(i)->widget(); w && !w->isHidden()) l << w->objectName().mid(4);
        return l;
    }
    // The quantity is 1, so unit price and value are the same text. The VAT is passed ready-made
    // and is not worked out from the rate of 19: a value of "100.00" needs "19.00" beside it for
    // the totals to agree.
    static editor::Linie linie(const QString& nume, const QString& valoare, const QString& tva) {
        editor::Linie l;
        l.produs = nume;
        l.cota = "19";
        l.um = "buc";
        l.cantitate = "1";
        l.pret = valoare;
        l.valoare = valoare;
        l.tva = tva;
        return l;
    }
    // sendEvent delivers the event before returning, so the checks after this call already see
    // what the focus-out handler did. It needs no active window, and the event may live on the
    // stack because sendEvent takes no ownership.
    void pierdeFocus(QWidget* w) {
        QFocusEvent e(QEvent::FocusOut);
        QCoreApplication::sendEvent(w, &e);
    }
    // The available screen area is set through a static function and would carry over into the
    // next test. The empty rectangle takes it back, even when a test stopped early on a failed
    // ASSERT.
    void TearDown() override {
        frmMain::seteazaEcranDisponibilTest(QRect());
        MainTest::TearDown();
    }
    // Stays 0 when porneste(false) is used.
    int idFirma = 0;
};

// One editor is taken through all the kinds in turn, so a layout must also undo what the kind
// before it hid, disabled or renamed. A fresh editor for each kind would not show such leftovers.
TEST_F(EditorInMain, FiecareTipIsiAranjeazaRandurileSiControalele) {
    porneste();
    struct Caz {
        // Position in cmbTipAct, which is how the kinds are told apart throughout these tests.
        int index;
        // Row keys in the order expected from top to bottom; a row in the wrong place fails just
        // as a missing one does.
        QStringList randuri;
        const char* titlu;
        const char* buton;
        // Number of payment modes offered. The value 3 also selects the extra check below that
        // "numerar" is the current one.
        int moduriPlata;
        bool clientActiv;
    };
    // Kinds 3 and 4 share the title "Bon fiscal" but differ in button, rows and client frame: 4
    // also registers an invoice, so it needs a client. Kinds 5 and 6 are recurring templates and
    // have schedule rows in place of number and date.
    const QList<Caz> cazuri = {
        {0,
         {"Document", "Numar", "Data", "CotaTVA", "Discount", "Scadenta", "ModPlata", "Contract", "NrAviz", "NrAWB"},
         "Factura seria AB",
         "&Inregistreaza Factura",
         5,
         true},
        {1,
         {"Document", "Numar", "Data", "CotaTVA", "Discount", "Scadenta", "ModPlata", "Contract"},
         "Factura seria ABP",
         "&Inregistreaza Factura",
         5,
         true},
        {2,
         {"Document", "Numar", "Data", "CotaTVA", "Discount", "Scadenta", "ModPlata", "Mentiuni"},
         "Aviz seria ABA",
         "&Inregistreaza aviz",
         5,
         true},
        {3,
         {"Document", "Numar", "Data", "CotaTVA", "Discount", "ModPlata"},
         "Bon fiscal",
         "&Tipareste bon fiscal",
         3,
         false},
        {4,
         {"Document", "Numar", "Data", "CotaTVA", "Discount", "NumarBon", "Contract", "NrAviz", "ModPlata"},
         "Bon fiscal",
         "&Inregistreaza Factura",
         3,
         true},
        {5,
         {"Document", "Planificare", "CotaTVA", "Discount", "Contract", "ModPlata", "ZileScadenta", "ModelEmail",
          "ButoaneModel"},
         "Factura seria AB",
         "&Inregistreaza model",
         5,
         true},
        {6,
         {"Document", "Planificare", "CotaTVA", "Discount", "Contract", "ModPlata", "ZileScadenta", "ModelEmail",
          "ButoaneModel"},
         "Factura seria ABP",
         "&Inregistreaza model",
         5,
         true},
    };
    // The table addresses kinds by position, so a kind added to or removed from the list must stop
    // the test here before the wrong rows are compared.
    ASSERT_EQ(ed().controale().cmbTipAct->count(), 7);
    for (const Caz& c : cazuri) {
        ed().controale().cmbTipAct->setCurrentIndex(c.index);
        EXPECT_EQ(randuriVizibile(), c.randuri) << c.index;
        EXPECT_EQ(ed().controale().FrameColoanaMijloc->title(), c.titlu) << c.index;
        EXPECT_EQ(ed().controale().cmdInregistreaza->text(), c.buton) << c.index;
        EXPECT_EQ(ed().controale().cmbModPlata->count(), c.moduriPlata) << c.index;
        EXPECT_EQ(ed().controale().FrameClient->isEnabled(), c.clientActiv) << c.index;
        EXPECT_EQ(ed().bonFiscal(), c.index == 3 || c.index == 4) << c.index;
        // Only the two templates, 5 and 6, show the issuing currency.
        EXPECT_EQ(ed().controale().txtMonedaEmitere->isHidden(), c.index < 5) << c.index;
        if (c.moduriPlata == 3) {
            EXPECT_EQ(ed().controale().cmbModPlata->currentText(), "numerar") << c.index;
        }
    }
    // The test has registered nothing, so both numberings begin at 1. Kind 3 puts the receipt
    // number in txtNumar; kind 4 keeps txtNumar for the invoice and puts the receipt number in
    // txtNrBon.
    ed().controale().cmbTipAct->setCurrentIndex(3);
    EXPECT_EQ(ed().controale().txtNumar->text(), "1") << "the next fiscal receipt";
    ed().controale().cmbTipAct->setCurrentIndex(4);
    EXPECT_EQ(ed().controale().txtNrBon->text(), "1");
    EXPECT_EQ(ed().controale().txtNumar->text(), "1") << "the next invoice";
    ed().controale().cmbTipAct->setCurrentIndex(5);
    // A template has no document number of its own, so the box holds 0, and its due days come from
    // the ZileScadenta setting.
    EXPECT_EQ(ed().controale().txtNumar->text(), "0");
    EXPECT_EQ(ed().controale().txtZileScadenta->text(), tabelsetari::ZileScadenta.text());
    ed().controale().cmbTipAct->setCurrentIndex(1);
    EXPECT_FALSE(ed().controale().chkTaxareInversa->isEnabled());
    ed().controale().cmbTipAct->setCurrentIndex(2);
    EXPECT_EQ(ed().controale().cmbObs->count(), 2);
    EXPECT_FALSE(ed().controale().txtDiscount->isEnabled());
    // The kind selected last is index 2, the delivery note, so its title must still be there
    // afterwards.
    ed().seteazaInterfataTipAct("factura");  // an unknown layout key changes nothing
    EXPECT_EQ(ed().controale().FrameColoanaMijloc->title(), "Aviz seria ABA");
}

// Every row of the header's table stands in the middle frame with its label, and a row that shows a header field
// holds that field's box: what a field typed there says is what the header reads back.
TEST_F(EditorInMain, FiecareRandAlAntetuluiIsiAreCaseta) {
    porneste();
    for (const editor::RandAntet& r : editor::randuriAntet) {
        SCOPED_TRACE(r.cheie);
        const auto [rand, e] = ed().randAfisat(QString::fromLatin1(r.cheie));
        ASSERT_NE(rand, nullptr);
        // A row with an empty label text is not required to have a label widget.
        if (*r.eticheta) {
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->parentWidget(), rand);
            EXPECT_EQ(e->text(), r.eticheta);
        }
        // Rows that stand for no header field end here, since there is no box to look for.
        if (!r.camp) continue;
        QWidget* c = ed().antetEditor().controlRand(QString::fromLatin1(r.cheie));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->parentWidget(), rand);
    }
    // a text field's box, found by its field
    ed().antetEditor().seteazaText(&compus::Antet::contract, "C-12");
    // The value was set through a pointer to the header's member. Seeing it both in the widget and
    // in antet() shows that writing and reading use the same box.
    EXPECT_EQ(ed().controale().txtContract->text(), "C-12");
    EXPECT_EQ(ed().antetEditor().antet().contract, "C-12");
    EXPECT_EQ(ed().controale().txtContract->maxLength(), 50);
}

// The amount to pay stands in the VAT column on an invoice and in the value column on a delivery
// note, whose VAT column is hidden. Going there and back must move the amount, the column
// visibility and the price-entry mode together.
TEST_F(EditorInMain, AvizulSiIntoarcereaLaFacturaMutaTotalulDePlata) {
    porneste();
    ed().controale().cmbTipAct->setCurrentIndex(0);
    ed().linii().adauga(linie("Masa", "100.00", "19.00"));
    auto* g = ed().controale().grdProduse;
    // Value and VAT columns are counted from the right end of the grid, the rate column from the
    // left.
    const int cTva = g->columnCount() - 2, cVal = g->columnCount() - 3, cCota = 5;
    // One line plus three total rows; the amount to pay is always the last, here row 3.
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(celula(3, 1), "TOTAL DE PLATA");
    // 100.00 + 19.00 = 119.00, with the value cell of the same row left blank so the sum appears
    // once.
    EXPECT_EQ(celula(3, cTva), "119.00");
    EXPECT_EQ(celula(3, cVal), "");
    EXPECT_TRUE(g->item(3, 1)->font().bold());
    EXPECT_FALSE(g->item(0, 1)->font().bold());
    EXPECT_FALSE(ed().controale().cmbTipAct->isEnabled()) << "a document with lines keeps its kind";
    EXPECT_TRUE(ed().cmbMoneda_Locked);

    // The combo box is disabled by now, but disabling only blocks the user: setCurrentIndex still
    // changes the kind and runs the editor's reaction.
    ed().controale().cmbTipAct->setCurrentIndex(2);
    EXPECT_TRUE(g->isColumnHidden(cTva));
    EXPECT_TRUE(g->isColumnHidden(cCota));
    // Without VAT the amount to pay is the bare value, 100.00. The item can still be read although
    // its column is hidden.
    EXPECT_EQ(celula(3, cVal), "100.00");
    EXPECT_EQ(celula(3, cTva), "0");
    EXPECT_FALSE(ed().controale().txtPret->isEnabled()) << "delivery notes without values";
    EXPECT_EQ(ed().controale().txtPret->text(), "0.00");
    EXPECT_TRUE(g->isColumnHidden(cVal));
    EXPECT_EQ(ed().controale().lblFaraTva->text(), "Pret unitar:");

    ed().controale().cmbTipAct->setCurrentIndex(0);
    EXPECT_FALSE(g->isColumnHidden(cTva));
    EXPECT_GE(g->columnWidth(cTva), 65) << "at least its width, wider where an amount to pay needs it";
    EXPECT_FALSE(g->isColumnHidden(cCota));
    EXPECT_EQ(celula(3, cTva), "119.00");
    EXPECT_EQ(celula(3, cVal), "");
    EXPECT_EQ(ed().controale().lblFaraTva->text(), "Pret CU TVA:");

    // a recurring template after a delivery note: the invoice's VAT and price-entry mode
    ed().controale().cmbTipAct->setCurrentIndex(2);
    // Goes from the note straight to the template without passing through an invoice, so the
    // template's own layout has to restore the price box, the value column and the label that the
    // note changed.
    ed().controale().cmbTipAct->setCurrentIndex(5);
    EXPECT_FALSE(ed().preturiFaraTva());
    EXPECT_EQ(ed().controale().lblFaraTva->text(), "Pret CU TVA:");
    EXPECT_TRUE(ed().controale().txtPret->isEnabled());
    EXPECT_FALSE(g->isColumnHidden(cVal));
    EXPECT_EQ(ed().controale().FrameColoanaMijloc->title(), "Factura seria AB");
}

TEST_F(EditorInMain, FaraFirmaDeLucruTipulRamaneBlocat) {
    porneste(false);
    EXPECT_TRUE(ed().tipBlocat());
    const int inainte = ed().controale().cmbTipAct->currentIndex();
    // A key press takes the operator's path. Calling setCurrentIndex would go round the widget's
    // handling of input and prove nothing about the lock.
    QTest::keyClick(ed().controale().cmbTipAct, Qt::Key_Down);
    EXPECT_EQ(ed().controale().cmbTipAct->currentIndex(), inainte);
}

TEST_F(EditorInMain, StergereaUneiLiniiDinGrila) {
    porneste();
    ed().controale().cmbTipAct->setCurrentIndex(0);
    ed().linii().adauga(linie("Masa", "100.00", "19.00"));
    ed().linii().adauga(editor::liniaDiscount(ed().linii().document().linie(0), "10", true, "19"));
    // An ordinary product whose name begins with "discount". It guards against recognising
    // discount lines by their text when a product is deleted.
    ed().linii().adauga(linie("discount special", "50.00", "9.50"));
    auto* g = ed().controale().grdProduse;
    const int cTva = g->columnCount() - 2;
    EXPECT_EQ(celula(5, cTva), "166.60");  // 100 + 19 - 10 - 1.90 + 50 + 9.50
    EXPECT_EQ(celula(1, 1), "discount Masa (10%)");

    // Delete with no line selected, then on a total row: the selection message
    g->setCurrentCell(4, 1);
    // Three lines fill rows 0 to 2 and the totals rows 3 to 5, so row 4 is not a line.
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_TRUE(raspunsuri->aAfisat("Trebuie sa selectati un produs din tabel pentru a-l sterge"));
    EXPECT_EQ(g->rowCount(), 6);

    // a refused confirmation changes nothing
    raspunsuri->raspuns(mesaje::No);
    // The product and its discount must both survive a No; a deletion begun before the question
    // would show in the row count.
    g->setCurrentCell(0, 1);
    QTest::keyClick(g, Qt::Key_Delete);
    EXPECT_EQ(g->rowCount(), 6);

    // the product goes with its discount; the product named "discount ..." stays and is renumbered
    raspunsuri->raspuns(mesaje::Yes);
    g->setCurrentCell(0, 1);
    QTest::keyClick(g, Qt::Key_Delete);
    // Six rows less the product and its discount line leave one line and three totals.
    ASSERT_EQ(g->rowCount(), 4);
    EXPECT_EQ(celula(0, 1), "discount special");
    EXPECT_EQ(celula(0, 0), "1");
    // Only the second product counts now: 50.00 + 9.50 = 59.50.
    EXPECT_EQ(celula(3, cTva), "59.50");
    EXPECT_DOUBLE_EQ(ed().linii().document().totalDiscountProdus(), 0);

    raspunsuri->raspuns(mesaje::Yes);
    g->setCurrentCell(0, 1);
    QTest::keyClick(g, Qt::Key_Delete);
    // Only the three total rows remain, and the locks that the first line put on currency and
    // document kind must be lifted.
    EXPECT_EQ(g->rowCount(), 3);
    EXPECT_FALSE(ed().cmbMoneda_Locked) << "no line left: the currency may change again";
    EXPECT_TRUE(ed().controale().cmbTipAct->isEnabled());
    EXPECT_EQ(ed().cmbMoneda_ToolTipText, "");
}

TEST_F(EditorInMain, ModificareaUneiLiniiOIncarcaInRandulDeIntrare) {
    porneste();
    ed().controale().cmbTipAct->setCurrentIndex(0);
    editor::Linie l = linie("Masa", "10.0000", "1.90");
    l.tvaUnitar = "1.90";
    // Four decimals must be in force before the line is added and loaded back; the price expected
    // below, 11.9000, is written with them.
    sesiune().seteazaPrecizie(4);
    ed().linii().adauga(l);
    ed().linii().adauga(editor::liniaDiscount(ed().linii().document().linie(0), "10", true, "19"));
    ed().linii().adauga(linie("Scaun", "5.00", "0.95"));
    auto* g = ed().controale().grdProduse;
    // Row 1 is the discount of the product in row 0. It has no editing of its own: the operator is
    // sent to the product.
    g->setCurrentCell(1, 1);
    ed().controale().mnuModificaProdus->trigger();
    EXPECT_TRUE(raspunsuri->aAfisat("Nu se poate modifica discountul! Modificati produsul care are discount!"));
    g->setCurrentCell(0, 1);
    ed().controale().mnuModificaProdus->trigger();
    // 10.0000 net plus 1.90 unit VAT, because the entry row works with gross prices here.
    EXPECT_EQ(ed().controale().txtPret->text(), "11.9000") << "gross entry: price plus unit VAT";
    EXPECT_EQ(ed().controale().txtProdus->text(), "Masa") << "free-text mode: the name in the text box";
    EXPECT_EQ(ed().controale().txtUM->text(), "buc");
    EXPECT_EQ(ed().controale().txtCantitate->text(), "1");
    EXPECT_EQ(ed().controale().txtDiscountProdus->text(), "10");
    EXPECT_EQ(ed().controale().cmdAdauga->text(), "Modifica");
    // The product stays in the grid as row 0 while it is being edited; only its discount moves
    // into txtDiscountProdus, so six rows become five.
    EXPECT_EQ(ed().randModificat(), 0);
    EXPECT_EQ(g->rowCount(), 5) << "the discount line leaves until the line is saved again";
    EXPECT_DOUBLE_EQ(ed().linii().document().totalDiscountProdus(), 0);
    // deleting the line held by the entry row empties the row
    raspunsuri->raspuns(mesaje::Yes);
    // The entry row still points at row 0. If it stayed in "Modifica" after the deletion, the next
    // save would address a line that is gone.
    ed().stergeRand(0);
    EXPECT_EQ(ed().controale().cmdAdauga->text(), "Adauga");
    EXPECT_EQ(ed().controale().txtPret->text(), "");
    // Puts back two decimals, the precision that price texts elsewhere in these tests are written
    // with.
    sesiune().seteazaPrecizie(2);
}

TEST_F(EditorInMain, ClientulDelegatulSiGestiunea) {
    porneste();
    const int a = randuri::client("Alfa", idFirma), b = randuri::client("Beta", idFirma);
    bd::executa(
        "insert into delegati(idclient,nume,biseria,binumar,mijloctransport) values(?,'Ion Pop','XB','123','B-1')",
        {b});
    bd::executa("update clienti set cif='RO123',judet='Cluj',tara='Romania' where id=?", {b});
    // The clients were inserted after the form had loaded, so the list has to be read again before
    // one can be chosen.
    ed().antetEditor().incarcaClienti();
    ASSERT_EQ(ed().controale().cmbClient->count(), 2);
    ed().antetEditor().alegeClient(b);
    EXPECT_EQ(ed().controale().cmbClient->currentText(), "Beta");
    EXPECT_EQ(ed().controale().txtCIFClient->text(), "RO123");
    // County and country are joined with a comma. When the county is emptied below, the text must
    // be just "Romania", with no separator left in front.
    EXPECT_EQ(ed().controale().txtJudetTaraClient->text(), "Cluj, Romania");
    // the same client chosen again shows its data as they are now
    bd::executa("update clienti set judet='',cif='RO124' where id=?", {b});
    ed().antetEditor().alegeClient(b);
    EXPECT_EQ(ed().controale().txtCIFClient->text(), "RO124");
    EXPECT_EQ(ed().controale().txtJudetTaraClient->text(), "Romania");
    // one named delegate beside the blank global one: it is preselected with its papers
    EXPECT_EQ(ed().controale().cmbDelegat->currentText(), "Ion Pop");
    EXPECT_EQ(ed().controale().txtBISeria->text(), "XB");
    EXPECT_EQ(ed().controale().txtMijlocTransport->text(), "B-1");
    // a name typed over the chosen client that is no client's: on leaving the box the client is gone
    ed().controale().cmbClient->setEditText("Nimeni");
    pierdeFocus(ed().controale().cmbClient);
    // Both the selection and the client's data go, so the document cannot keep Beta's tax number
    // under another name. The changed background shows the operator that the name was not found.
    EXPECT_EQ(ed().controale().cmbClient->currentIndex(), -1);
    EXPECT_EQ(ed().controale().txtCIFClient->text(), "");
    EXPECT_EQ(ed().controale().cmbClient->lineEdit()->palette().color(QPalette::Base), QColor(0xFE, 0xD5, 0xD5));
    // two named delegates: no preselection, every entry offered
    bd::executa("insert into delegati(idclient,nume) values(?,'Ana Pop')", {b});
    ed().antetEditor().alegeClient(b);
    EXPECT_EQ(ed().controale().cmbDelegat->currentIndex(), -1);
    // Ion Pop, Ana Pop and the blank delegate, which comes last.
    EXPECT_EQ(ed().controale().cmbDelegat->count(), 3);
    EXPECT_EQ(ed().controale().cmbDelegat->itemText(2), "");
    // a client gone from the list selects nothing, never another client
    bd::executa("delete from clienti where id=?", {a});
    ed().antetEditor().incarcaClienti();
    // Beta is selected first on purpose: choosing the missing client must then clear Beta's data
    // and delegates, not leave them on screen.
    ed().antetEditor().alegeClient(b);
    ed().antetEditor().alegeClient(a);
    EXPECT_EQ(ed().controale().cmbClient->currentIndex(), -1);
    EXPECT_EQ(ed().controale().txtCIFClient->text(), "");
    EXPECT_EQ(ed().controale().cmbDelegat->count(), 0);

    bd::executa("insert into gestiuni(id,denumire,tip,idfurnizor) values(1,'Depozit',1,?)", {idFirma});
    bd::executa("insert into gestiuni(id,denumire,tip,idfurnizor) values(2,'Magazin',1,?)", {idFirma});
    ed().incarcaGestiuni();
    ASSERT_EQ(ed().controale().cmbGestiune->count(), 2);
    // Found by its id and not by position. The reload that follows rebuilds the list and must put
    // the same id back.
    ed().controale().cmbGestiune->setCurrentIndex(ed().controale().cmbGestiune->findData(2));
    ed().incarcaGestiuni();  // entering the box again
    EXPECT_EQ(ed().controale().cmbGestiune->currentText(), "Magazin");
    bd::executa("delete from gestiuni where id=2");
    ed().incarcaGestiuni();
    // A deleted warehouse leaves no selection; falling back to the remaining "Depozit" would
    // quietly move the document to another warehouse.
    EXPECT_EQ(ed().controale().cmbGestiune->currentIndex(), -1);
}

TEST_F(EditorInMain, ModulDePlataSiMonedaPretului) {
    porneste();
    ed().controale().txtData->seteazaData(QDate(2026, 3, 5));
    // Thirty days after the document date, so a due date pulled back to 5 March can be told from
    // one left alone.
    ed().controale().txtScadenta->seteazaData(QDate(2026, 4, 4));
    ed().controale().cmbModPlata->setEditText("Numerar");
    pierdeFocus(ed().controale().cmbModPlata);
    EXPECT_EQ(ed().controale().txtScadenta->data(), QDate(2026, 4, 4)) << "a capital first letter is not cash";
    // The word is found inside a longer text, and cash makes the due date equal to the document
    // date. The text has 14 + 40 = 54 characters and is cut to 40 on leaving the box.
    ed().controale().cmbModPlata->setEditText("plata numerar " + QString(40, 'x'));
    pierdeFocus(ed().controale().cmbModPlata);
    EXPECT_EQ(ed().controale().txtScadenta->data(), QDate(2026, 3, 5));
    EXPECT_EQ(ed().controale().cmbModPlata->currentText().size(), 40);

    bd::executa("insert into monezi(nume,curs) values('EUR',3)");
    bd::executa("insert into monezi(nume,curs) values('USD',7)");
    // The editor has to be told about the new currencies before findText can find them.
    socluEditor().moneziSchimbate();
    const int ron = ed().controale().cmbMoneda->findText("RON"), eur = ed().controale().cmbMoneda->findText("EUR"),
              usd = ed().controale().cmbMoneda->findText("USD");
    // The price is typed while RON is selected, which makes 100 RON the base for the conversions
    // that follow.
    ed().intrare().alegeMoneda(ed().controale().cmbMoneda->itemData(ron).toInt());
    ed().controale().txtPret->setText("100");
    // One answer for each of the three currency changes below, each of which asks whether to
    // convert.
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    ed().intrare().alegeMoneda(ed().controale().cmbMoneda->itemData(eur).toInt());
    // 100 / 3 = 33.33 at the EUR rate of 3.
    EXPECT_EQ(ed().controale().txtPret->text(), "33.33");
    ed().intrare().alegeMoneda(ed().controale().cmbMoneda->itemData(usd).toInt());
    // 100 / 7 = 14.2857, shown as 14.29. Starting from the rounded 33.33 EUR would give 99.99 / 7
    // = 14.28, so the difference of one hundredth shows which base was used.
    EXPECT_EQ(ed().controale().txtPret->text(), "14.29")
        << "from the price the box was entered with, not from 33.33 EUR";
    ed().intrare().alegeMoneda(ed().controale().cmbMoneda->itemData(ron).toInt());
    // The base itself comes back. Converting the displayed 14.29 would give 100.03.
    EXPECT_EQ(ed().controale().txtPret->text(), "100.00");
    // No: the price is taken to be in the new currency from now on
    raspunsuri->raspuns(mesaje::No).raspuns(mesaje::Yes);
    ed().intrare().alegeMoneda(ed().controale().cmbMoneda->itemData(eur).toInt());
    EXPECT_EQ(ed().controale().txtPret->text(), "100.00");
    ed().intrare().alegeMoneda(ed().controale().cmbMoneda->itemData(ron).toInt());
    // After the No the base is 100 EUR, so going to RON gives 100 * 3 = 300.
    EXPECT_EQ(ed().controale().txtPret->text(), "300.00");
    // an empty price asks nothing
    const int intrebari = int(raspunsuri->afisate.size());
    ed().controale().txtPret->clear();
    ed().intrare().alegeMoneda(ed().controale().cmbMoneda->itemData(usd).toInt());
    EXPECT_EQ(raspunsuri->afisate.size(), intrebari);
    // Only the question is skipped; the currency still changes.
    EXPECT_EQ(ed().idMonedaLinie(), ed().controale().cmbMoneda->itemData(usd).toInt());
}

TEST_F(EditorInMain, ProdusulAlesUmpleRandulDeIntrare) {
    // Written before porneste() so that the editor loads with the product list in place of the
    // free-text name box, which is what the two visibility checks below rely on.
    setari::scrie("NomenclatorProduse", "True");
    setari::scrie("CotaTVA", "19");
    const int id =
        int(bd::insereaza("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) "
                          "values('Masa','M-1',1,'kg',100,1,19) returning id"));
    porneste();
    const int client = randuri::client("Gama", idFirma);
    bd::executa("insert into preturidiferentiate(id,idclient,idprodus,idmoneda,pret) values(1,?,?,1,90)", {client, id});
    ed().controale().cmbTipAct->setCurrentIndex(0);
    EXPECT_FALSE(ed().controale().cmbProdus->isHidden());
    EXPECT_TRUE(ed().controale().txtProdus->isHidden());
    ed().controale().cmbProdus->setCurrentIndex(ed().controale().cmbProdus->findData(id));
    EXPECT_EQ(ed().controale().txtUM->text(), "kg");
    // 100 net at 19% is 119.00.
    EXPECT_EQ(ed().controale().txtPret->text(), "119.00") << "gross entry at the product's rate";
    EXPECT_EQ(socluri::editor().preturiFaraTva(), false) << "other windows read the mode from the editor";
    setari::scrie("PreturiFaraTva", "True");
    // Changing the setting alone does not alter the editor: this call takes over the new mode, and
    // reincarcaProdus() then works out the price of the product already chosen.
    ed().incarcaCuFaraTva();
    EXPECT_EQ(socluri::editor().preturiFaraTva(), true);
    ed().intrare().reincarcaProdus();
    EXPECT_EQ(ed().controale().txtPret->text(), "100.00");
    ed().antetEditor().incarcaClienti();
    ed().antetEditor().alegeClient(client);
    // The product was picked before the client, so choosing the client has to price the entry row
    // again: 90 in place of 100.
    EXPECT_EQ(ed().controale().txtPret->text(), "90.00") << "the client's preferential price";
    ed().controale().cmbTipAct->setCurrentIndex(2);  // the kind switch loads the product again
    EXPECT_EQ(ed().controale().cmbCotaTVAProdus->currentText(), "0") << "a delivery note carries no VAT";
    EXPECT_EQ(ed().controale().txtPret->text(), "0.00") << "delivery notes without values";
    EXPECT_FALSE(ed().controale().cmbExplicatieTVA->isEnabled());
}

TEST_F(EditorInMain, PretulPreferentialRamaneInMonedaLui) {
    setari::scrie("NomenclatorProduse", "True");
    setari::scrie("PreturiFaraTva", "True");
    const int eur = int(bd::insereaza("insert into monezi(nume,curs) values('EUR',5) returning idmoneda"));
    const int id =
        int(bd::insereaza("insert into produse(denumire,cod,tip,um,pret,idmoneda,cotatva) "
                          "values('Masa','M-1',1,'kg',100,1,19) returning id"));
    porneste();
    const int client = randuri::client("Gama", idFirma);
    bd::executa("insert into preturidiferentiate(id,idclient,idprodus,idmoneda,pret) values(1,?,?,?,20)",
                {client, id, eur});
    ed().controale().cmbTipAct->setCurrentIndex(0);
    ed().antetEditor().incarcaClienti();
    // Here the client comes first and the product second, the reverse of the previous test.
    ed().antetEditor().alegeClient(client);
    ed().controale().cmbProdus->setCurrentIndex(ed().controale().cmbProdus->findData(id));
    // 20 EUR at a rate of 5 would be 100 in the product's currency. The price must stay 20.00,
    // with the line's currency switched to match it.
    EXPECT_EQ(ed().controale().txtPret->text(), "20.00");
    EXPECT_EQ(ed().idMonedaLinie(), eur) << "the price is in the currency it was stored in, not the product's";
}

TEST_F(EditorInMain, FereastraIntreagaPeUnEcranDe1366Pe768) {
    // Two separate overrides: the whole screen, and the part left beside the taskbar, 768 - 40 =
    // 728. Both must be set before the form loads and is shown.
    frmMain::seteazaDimensiuneEcranTest(QSize(1366, 768));
    frmMain::seteazaEcranDisponibilTest(QRect(0, 0, 1366, 728));  // a taskbar of 40 pixels
    porneste();
    fereastra().move(200, 150);
    fereastra().show();
    // Showing and maximising finish through posted events, so the window's state is read only
    // after these have run.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fereastra().isMaximized()) << "a screen lower than the window's frame: it opens maximised";
    EXPECT_GT(fereastra().maximumWidth(), 1025) << "resizable";
    EXPECT_TRUE(fereastra().windowFlags() & Qt::WindowMaximizeButtonHint);

    // the lines grid takes the room a larger window gives, its totals at the bottom on screen
    auto* derulare = fereastra().findChild<QScrollArea*>();
    ASSERT_NE(derulare, nullptr);
    frmMain::seteazaEcranDisponibilTest(QRect(0, 0, 1600, 1500));  // a screen that holds a larger window
    fereastra().showNormal();
    QCoreApplication::processEvents();
    // Resizes the window, lets the layouts settle and returns the grid's height. Reading it
    // without processing events could give the height from before the resize.
    auto inaltimeGrila = [&](QSize marime) {
        fereastra().resize(marime);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return ed().controale().grdProduse->height();
    };
    const int mica = inaltimeGrila(QSize(1025, 740));
    EXPECT_LE(ed().sizeHint().width(), 1005) << "at the window's design width the editor keeps to it";
    const int mare = inaltimeGrila(QSize(1300, 1400));
    // The window grows by 1400 - 740 = 660 pixels, of which the grid must receive at least 150.
    EXPECT_GE(mare - mica, 150) << mica << " -> " << mare;
    EXPECT_EQ(derulare->verticalScrollBar()->maximum(), 0) << "nothing scrolls in a window that holds it all";
    // The grid's bottom edge expressed in the scroll area's viewport, the part really on screen.
    // Heights alone would not tell whether the totals are cut off.
    const QPoint josGrila =
        ed().controale().grdProduse->mapTo(derulare->viewport(), QPoint(0, ed().controale().grdProduse->height()));
    EXPECT_LE(josGrila.y(), derulare->viewport()->height()) << "the totals rows are inside the window";
    fereastra().hide();
    frmMain::seteazaEcranDisponibilTest(QRect());
    // with a title bar of 30 pixels and borders of 8 the frame is fitted whole, title bar included
    EXPECT_EQ(frmMain::incadreaza(QRect(100, 50, 1041, 810), QRect(0, 0, 1366, 728)), QRect(100, 0, 1041, 728));
    // A frame that fits but starts off screen is moved and keeps its size.
    EXPECT_EQ(frmMain::incadreaza(QRect(-20, -30, 800, 600), QRect(0, 0, 1366, 728)), QRect(0, 0, 800, 600));
    // Too far right and too low: 1366 - 800 = 566 and 728 - 600 = 128 bring the far edges exactly
    // to the screen's edges.
    EXPECT_EQ(frmMain::incadreaza(QRect(900, 500, 800, 600), QRect(0, 0, 1366, 728)), QRect(566, 128, 800, 600));
}

TEST_F(EditorInMain, OfertaDeRotunjireSiExplicatiaNoua) {
    setari::scrie("ForteazaRotunjirePret", "True");
    porneste();
    ed().controale().cmbTipAct->setCurrentIndex(0);
    // The rounding checked here is of gross prices, so the test stops if the editor is in net
    // mode.
    ASSERT_FALSE(ed().preturiFaraTva());
    sesiune().seteazaPrecizie(2);
    ed().controale().txtPret->setText("10.99");
    raspunsuri->raspuns(mesaje::Yes);
    ed().intrare().verificaRotunjirePret();
    EXPECT_EQ(raspunsuri->ultimulText(), "Rotunjesc pretul 10.99 la 11.00?");
    EXPECT_EQ(ed().controale().txtPret->text(), "11.00");
    const int intrebari = int(raspunsuri->afisate.size());
    ed().controale().txtPret->setText("10.97");
    ed().intrare().verificaRotunjirePret();
    // 10.97 brings up no message at all, hence the count of messages taken before it.
    EXPECT_EQ(raspunsuri->afisate.size(), intrebari);
    raspunsuri->raspuns(mesaje::No);
    ed().controale().txtPret->setText("10.91");
    ed().intrare().verificaRotunjirePret();
    // With No as the queued answer the price stays as typed.
    EXPECT_EQ(ed().controale().txtPret->text(), "10.91");

    // a new explanation typed in is stored and selected; an existing name is not stored again, it is chosen
    ed().controale().cmbExplicatieTVA->setEnabled(true);
    ed().controale().cmbExplicatieTVA->setEditText("Scutit art. 292");
    pierdeFocus(ed().controale().cmbExplicatieTVA);
    EXPECT_EQ(randuri::numara("select count(*) from explicatiitva where denumire=?", {"Scutit art. 292"}), 1);
    EXPECT_EQ(ed().controale().cmbExplicatieTVA->currentText(), "Scutit art. 292");
    EXPECT_GE(ed().controale().cmbExplicatieTVA->currentIndex(), 0);
    // Clears the selection first; otherwise the box would still hold the right entry and the
    // second focus loss would not have to look the name up.
    ed().controale().cmbExplicatieTVA->setCurrentIndex(-1);
    ed().controale().cmbExplicatieTVA->setEditText("Scutit art. 292");
    pierdeFocus(ed().controale().cmbExplicatieTVA);
    EXPECT_EQ(randuri::numara("select count(*) from explicatiitva where denumire=?", {"Scutit art. 292"}), 1);
    EXPECT_EQ(ed().controale().cmbExplicatieTVA->currentText(), "Scutit art. 292");
    // The text alone could be merely typed in. Equal indexes show that the stored entry is the one
    // selected.
    EXPECT_EQ(ed().controale().cmbExplicatieTVA->findText("Scutit art. 292"),
              ed().controale().cmbExplicatieTVA->currentIndex());
}

TEST_F(EditorInMain, FirmaNeplatitoareSiCopiereaUneiLinii) {
    porneste();
    ed().controale().cmbTipAct->setCurrentIndex(0);
    editor::Linie l = linie("Masa", "100.00", "19.00");
    l.cod = "M-1";
    l.idProdus = 4;
    ed().linii().adauga(l);
    ed().controale().grdProduse->setCurrentCell(0, 1);
    ed().controale().mnuCopiaza->trigger();
    // The row is copied as tab-separated text, one field for each of the grid's 11 columns.
    const QStringList celule = QGuiApplication::clipboard()->text().split('\t');
    EXPECT_EQ(celule.size(), 11);
    // Position, name, code and product id come first, and the rate is in column 5, the same index
    // the grid uses.
    EXPECT_EQ(celule.mid(0, 6), (QStringList{"1", "Masa", "M-1", "4", "0", "19"}));
    EXPECT_EQ(ed().cautaPretNul(), false);

    // a firm that pays no VAT: no rate column, the amount to pay in the value column
    bd::executa("update furnizori set platitortva=0 where id=?", {idFirma});
    // Selecting the same firm again makes the window read its changed VAT status from the
    // database.
    fereastra().selecteazaFurnizor(idFirma);
    auto* g = ed().controale().grdProduse;
    EXPECT_EQ(g->columnCount(), 11);
    l.tva = "0.00";
    l.cota.clear();
    ed().linii().adauga(l);
    // Without VAT, value and amount to pay are both 100.00. Column 9 is given zero width, so the
    // operator sees the sum only in column 8.
    EXPECT_EQ(celula(3, 8), "100.00");
    EXPECT_EQ(celula(3, 9), "100.00");
    EXPECT_EQ(g->columnWidth(9), 0);
    EXPECT_EQ(ed().controale().lblFaraTva->text(), "Pret unitar:");
    setari::scrie("TVAPerProdus", "True");
    ed().incarcaCuFaraTva();
    // Rates per product are switched on, yet a firm that pays no VAT still gets rate 0 with both
    // rate boxes locked.
    EXPECT_EQ(ed().controale().cmbCotaTVAProdus->currentText(), "0");
    EXPECT_FALSE(ed().controale().cmbCotaTVAProdus->isEnabled());
    EXPECT_FALSE(ed().controale().txtCotaTVA->isEnabled());
}

TEST_F(EditorInMain, DocumentInModificareSiPreturiFaraTva) {
    setari::scrie("PreturiFaraTva", "True");
    porneste();
    // In net mode no kind may bring back the gross label or its bold type, whichever kind was
    // shown before.
    for (int i = 0; i < 7; ++i) {
        ed().controale().cmbTipAct->setCurrentIndex(i);
        EXPECT_EQ(ed().controale().lblFaraTva->text(), "Pret unitar:") << i;
        EXPECT_FALSE(ed().controale().lblFaraTva->font().bold()) << i;
    }
    ed().controale().cmbTipAct->setCurrentIndex(0);
    // a stored document open for modification keeps the layout its loader made
    ed().seteazaModificareInCurs(true);
    ed().controale().cmbTipAct->setCurrentIndex(2);
    EXPECT_EQ(ed().controale().FrameColoanaMijloc->title(), "Factura seria AB");
    EXPECT_EQ(ed().controale().cmdInregistreaza->text(), "&Inregistreaza Factura");
    ed().seteazaInregistrareAutomata(true);  // a reversal registering itself lays the kind out
    // Lays out the kind already selected, index 2. The modification flag is still on, so it is the
    // automatic registration flag that lets this through.
    socluEditor().documentReasezat();
    ed().seteazaInregistrareAutomata(false);
    EXPECT_EQ(ed().controale().FrameColoanaMijloc->title(), "Aviz seria ABA");
    ed().seteazaModificareInCurs(false);
}

// A document's header composed for a client of one firm, then another working firm chosen through the chooser:
// the editor shows the new firm's empty header (no client, none of the client's data, no warehouse, the new
// firm's series and default rate) as a new document of that firm would, although the chooser is still on screen
// when the firm is loaded, and the entry row's rate is the firm's default again.
class SchimbareFirma : public EditorInMainActiv {};

// Every header field gets a value that differs from the default before the switch, so anything
// carried over from the first firm shows up in the checks.
TEST_F(SchimbareFirma, AntetulGolAlNoiiFirmeSiCotaEi) {
    setari::scrie("TVAPerProdus", "True");  // the entry row's rate is a product's, which a firm's VAT status sets
    porneste();
    const int alta = randuri::firma("Firma Doi", {}, "FD");
    randuri::client("Alfa SRL", idFirma);
    const int client = randuri::client("Beta SRL", idFirma);  // past the list's first entry: the document holds data
    bd::executa(
        "update clienti set cif='RO123',sediu='Str. Lunga 1',judet='Cluj',tara='Romania',banca='BT' "
        "where id=?",
        {client});
    bd::executa("insert into gestiuni(id,denumire,tip,idfurnizor) values(1,'Depozit',1,?)", {idFirma});
    const auto& c = ed().controale();
    ed().antetEditor().incarcaClienti();
    ed().antetEditor().alegeClient(client);
    ASSERT_EQ(c.txtCIFClient->text(), "RO123");
    ed().incarcaGestiuni();
    ed().antetEditor().selecteazaGestiune(1);
    c.txtDiscount->setText("5");
    c.txtContract->setText("C-7");
    c.cmbModPlata->setEditText("virament");
    c.txtBISeria->setText("XB");
    c.txtData->seteazaData(QDate(2024, 1, 2));
    QString zero = QStringLiteral("0");
    // Moves the entry row away from the default 19; otherwise finding 19 at the end would not
    // prove that the rate was reset.
    ed().intrare().selecteazaCota(zero);
    ASSERT_EQ(c.cmbCotaTVAProdus->currentText(), "0") << "a product of rate 0 was picked";

    // the operator's road: the chooser, the loss of the document confirmed, the other firm chosen
    raspunsuri->raspuns(mesaje::Yes);
    fereastra().alegereFurnizor();
    EXPECT_TRUE(raspunsuri->ultimulText().startsWith("Schimbarea furnizorului"));
    ASSERT_TRUE(socluri::principala().alegeFurnizorDinLista(alta)) << raspunsuri->ultimulText().toStdString();
    // Lets events posted by the choice run, so the header is read after the switch has settled.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    ASSERT_EQ(sesiune().idFirma(), alta);

    const compus::Antet a = ed().antetEditor().antet();
    // -1 stands for no client, and the same value below for no warehouse.
    EXPECT_EQ(a.idClient, -1);
    EXPECT_EQ(c.cmbClient->currentText(), "");
    for (const QLineEdit* t : {c.txtCIFClient, c.txtSediuClient, c.txtJudetTaraClient, c.txtBancaClient})
        EXPECT_EQ(t->text(), "") << t->objectName().toStdString() << ": the last firm's client's data";
    EXPECT_EQ(a.idGestiune, -1);
    EXPECT_EQ(a.discountProcent, 0);
    EXPECT_EQ(a.contract, "");
    EXPECT_EQ(a.modPlata, "");
    EXPECT_EQ(a.biSeria, "");
    EXPECT_EQ(a.data, ceas::azi());
    // Today plus 30, the ZileScadenta seeded by porneste().
    EXPECT_EQ(a.scadenta, ceas::azi().addDays(30));
    EXPECT_EQ(a.cotaTva, 19);
    EXPECT_EQ(a.serie, "FD");
    EXPECT_EQ(c.cmbCotaTVAProdus->currentText(), "19") << "the new firm's default rate";
}

// The new firm's VAT on collection reaches the editor through the chooser: its header's box and the document it
// hands to the registration say it, and the next firm's, without it, clears both.
TEST_F(SchimbareFirma, TvaLaIncasareAlNoiiFirme) {
    porneste();
    const int cuIncasare = randuri::firma("Firma Doi", {}, "FD");
    bd::executa("update furnizori set platitortva=1,tvalaincasare=1 where id=?", {cuIncasare});
    // Both firms pay VAT and differ only in collection, so a change of the box can come from that
    // flag alone.
    bd::executa("update furnizori set platitortva=1,tvalaincasare=0 where id=?", {idFirma});
    const auto& c = ed().controale();
    ASSERT_FALSE(c.chkTVALaIncasare->isChecked());
    // On, off, then on again: the second switch shows the flag is cleared, the third that clearing
    // it did not stop it from being set later.
    for (const auto& [firma, incasare] :
         {std::pair{cuIncasare, true}, std::pair{idFirma, false}, std::pair{cuIncasare, true}}) {
        SCOPED_TRACE(firma);
        fereastra().alegereFurnizor();
        ASSERT_TRUE(socluri::principala().alegeFurnizorDinLista(firma)) << raspunsuri->ultimulText().toStdString();
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
        ASSERT_EQ(sesiune().idFirma(), firma);
        // The same flag is read in three places, the box, the header and the composed document,
        // since a correct box would not prove that the registration receives it.
        EXPECT_EQ(c.chkTVALaIncasare->isChecked(), incasare);
        EXPECT_EQ(ed().antetEditor().antet().tvaLaIncasare, incasare);
        EXPECT_EQ(ed().documentCompus().tvaLaIncasare, incasare);
    }
    // The document is empty, so none of the three switches may ask about losing it or report an
    // error.
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
}

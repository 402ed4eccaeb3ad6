/*
 * Drives the editor's register button from end to end: compose an invoice, queue the answers,
 * click, then read back both the database and the editor's controls. The answers have to be queued
 * before the click, because the questions are asked while the click is still running. Texts shown
 * to the operator collect in raspunsuri->afisate, which the first test clears between clicks so
 * that its checks speak of the latest one. The other tests follow what registering hands to the
 * report viewer and what becomes of the header's extra text.
 */
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include "core/bazadate.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "documents/socluriDocumente.h"
#include "editor/socluriEditor.h"
#include "printing/tests/vizualizatorinregistrat.h"
#include "program/inregistrare.h"
#include "program/tests/facturaserviciu.h"
#include "shell/tests/mediumain.h"
#include "testsupport/randuri.h"
#include "ui/txtdata.h"

// The editor's register button in the real main window: the document is stored and the editor is
// emptied for the next one; a number already used is refused and the next one proposed.
class InregistrareInMain : public MainCuFirma {
protected:
    void SetUp() override {
        MainCuFirma::SetUp();
        incarcaFirma();
    }
};

TEST_F(InregistrareInMain, ButonulInregistreazaSiGolesteEditorul) {
    ASSERT_EQ(ed().controale().cmdInregistreaza->text(), "&Inregistreaza Factura");
    // The row has to be in the table before incarcaGestiuni() reads the list again, or there would
    // be no id 1 to select.
    bd::executa("insert into gestiuni(id,denumire,tip,idfurnizor) values(1,'Depozit',1,?)", {idFirma});
    ed().incarcaGestiuni();
    ed().antetEditor().selecteazaGestiune(1);
    compune("7");
    ed().linii().calculeazaTotal();
    // Both locks must be in force before the click; otherwise the later checks that they are
    // released would prove nothing.
    ASSERT_FALSE(ed().controale().cmbTipAct->isEnabled());
    ASSERT_TRUE(ed().stare().monedaBlocata);
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);  // without a delegate; confirm
    ed().controale().cmdInregistreaza->click();
    EXPECT_EQ(raspunsuri->stari, QStringList{"Inregistrat: Factura AB nr. 7"})
        << "the number stored, in the status line";
    // nothing stays locked by the lines just registered
    EXPECT_TRUE(ed().controale().cmbTipAct->isEnabled());
    EXPECT_FALSE(ed().stare().monedaBlocata);
    EXPECT_TRUE(ed().controale().cmbGestiune->isEnabled());
    EXPECT_TRUE(ed().controale().lblGestiune->isEnabled());
    ASSERT_EQ(randuri::numara("select count(*) from facturi where numar=7 and serie='AB' and tip=1"), 1)
        << raspunsuri->ultimulText().toStdString();
    const int id = bd::scalar("select id from facturi where numar=7").toInt();
    EXPECT_EQ(
        randuri::numara(
            "select count(*) from facturiproduse where idfactura=? and produsdenumire='Consultanta' and cantitate=2",
            {id}),
        1);
    EXPECT_DOUBLE_EQ(bd::scalar("select totalvaloare+totaltva from facturi where id=?", {id}).toDouble(), 119);
    EXPECT_EQ(bd::scalar("select idclient from facturi where id=?", {id}).toInt(), idClient);
    // An emptied grid still has rows: empty means 3 here, not 0.
    EXPECT_EQ(ed().controale().grdProduse->rowCount(), 3) << "the editor is empty again";
    EXPECT_EQ(ed().controale().cmbClient->currentData().toInt(), idClient)
        << "the same client stays for the next invoice";

    // the same number again: refused, the next one proposed, then stored without the questions
    compune("7");
    raspunsuri->afisate.clear();
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    ed().controale().cmdInregistreaza->click();
    EXPECT_EQ(raspunsuri->ultimulText(),
              "Exista factura cu numarul 7 inregistrata in data 10/03/2024\r\nVerificati numarul documentului!");
    EXPECT_EQ(ed().controale().txtNumar->text(), "8");
    // Counted without a filter, so the refused click neither stored a second 7 nor went on to
    // store the proposed 8.
    EXPECT_EQ(randuri::numara("select count(*) from facturi"), 1);
    raspunsuri->afisate.clear();
    // Answers left over from the refused click are dropped, so none is waiting if the next click
    // should ask something.
    raspunsuri->raspunsuri.clear();
    ed().controale().cmdInregistreaza->click();
    EXPECT_TRUE(raspunsuri->afisate.isEmpty()) << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(randuri::numara("select count(*) from facturi where numar=8"), 1);
}

TEST_F(InregistrareInMain, PrevizualizareaDupaInregistrare) {
    QList<rapoarte::Cerere> cereri;
    VizualizatorInregistrat vizualizator([&](const rapoarte::Cerere& c) { cereri << c; });
    // The viewer in use is remembered because the registration is global and the replacement is a
    // local of this test.
    rapoarte::Vizualizator* vechi = &rapoarte::vizualizator();
    rapoarte::inregistreaza(&vizualizator);
    ASSERT_TRUE(setari::scrie("TiparireDupaInregistrare", "True"));
    ASSERT_TRUE(setari::scrie("TiparireFacturaChitanta", "False"));
    compune("3");
    ed().controale().cmbModPlata->setCurrentText("numerar");
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes).raspuns(mesaje::Yes);  // no delegate, confirm, receipt
    ed().controale().cmdInregistreaza->click();
    // Put back before the checks below: a failing ASSERT returns at once, and the local viewer
    // would be destroyed while still registered.
    rapoarte::inregistreaza(vechi);
    const int id = bd::scalar("select id from facturi where numar=3").toInt();
    ASSERT_GT(id, 0) << raspunsuri->ultimulText().toStdString();
    const int chitanta = bd::scalar("select idchitanta from chitantefacturi where idfactura=?", {id}).toInt();
    ASSERT_GT(chitanta, 0);
    // the invoice with VAT, then its receipt, both previewed
    ASSERT_EQ(cereri.size(), 2);
    // Fields not set here keep their defaults, so the comparison also covers them.
    rapoarte::CerereDocument factura;
    factura.idFactura = id;
    factura.idFurnizor = idFirma;
    factura.documente = rapoarte::Documente::Facturi;
    // std::get throws if the request is of another kind, so the order, invoice first and receipt
    // second, is checked too.
    EXPECT_TRUE(std::get<rapoarte::CerereDocument>(cereri[0]) == factura);
    EXPECT_TRUE(std::get<rapoarte::CerereChitanta>(cereri[1]) ==
                (rapoarte::CerereChitanta{rapoarte::Mod::Previzualizare, chitanta, idFirma}));
}

TEST_F(InregistrareInMain, TextulSuplimentarAlUnuiDocumentNouSeInregistreaza) {
    compune("9");
    ed().antetEditor().alteInfo = QStringLiteral("Livrare la depozit");
    raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);
    ed().controale().cmdInregistreaza->click();
    EXPECT_EQ(bd::scalar("select alteinfo from facturi where numar=9").toString(), "Livrare la depozit")
        << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(ed().antetEditor().alteInfo, "") << "the next document starts without it";
}

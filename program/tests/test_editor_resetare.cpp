#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <variant>
#include "core/bazadate.h"
#include "core/ceas.h"
#include "core/setari.h"
#include "documents/coloaneantet.h"
#include "documents/tipuri.h"
#include "editor/socluriEditor.h"
#include "program/tests/editormain.h"
#include "shell/frmMain.h"
#include "testsupport/documenttest.h"
#include "ui/txtdata.h"

// What the editor holds after a document is registered: the next one starts as a new document starts,
// whatever the last one was built from.
class EditorDupaInregistrare : public EditorInMainActiv {
protected:
    void SetUp() override {
        EditorInMainActiv::SetUp();
        frmMain::seteazaDimensiuneEcranTest(QSize(1366, 768));
        frmMain::seteazaEcranDisponibilTest(QRect(0, 0, 1366, 728));
        ceas::seteaza(QDateTime(QDate(2026, 5, 20), QTime(9, 30)));
    }
    void TearDown() override {
        ceas::reseteaza();
        frmMain::seteazaDimensiuneEcranTest(QSize());
        frmMain::seteazaEcranDisponibilTest(QRect());
        EditorInMainActiv::TearDown();
    }
    void porneste() {
        EditorInMainActiv::porneste();
        idClient = randuri::client("Client Unu", idFirma);
        ron = bd::scalar("select idmoneda from monezi where nume='RON'").toInt();
        ed().antetEditor().incarcaClienti();
    }
    int document(int tip, int numar, const QString& observatii = {}) {
        // 3 x 10 of goods at 19 %: 30 + 5.7
        return documenttest::Document{.idFurnizor = idFirma,
                                      .idClient = idClient,
                                      .numar = numar,
                                      .data = QDate(2026, 3, 2),
                                      .scadenta = QDate(2026, 4, 1),
                                      .idMoneda = ron,
                                      .observatii = observatii,
                                      .cod = tip,
                                      .linii = {{.produs = QStringLiteral("Ciment"),
                                                 .cantitate = 3,
                                                 .pret = 10,
                                                 .cod = QStringLiteral("C1"),
                                                 .tipProdus = CodTipProdus::Marfa}}}
            .scrie();
    }
    // The document's own fields, typed as an operator would before registering.
    void completeaza() {
        ed().controale().txtData->setText("10/03/2026");
        ed().controale().txtScadenta->setText("10/04/2026");
        ed().controale().txtDataExpediere->setText("11/03/2026");
        ed().controale().txtPenalizare->setText("5");
        ed().controale().cmbModPlata->setEditText("CEC");
    }
    int idClient = 0, ron = 0;
};

// An invoice made from delivery notes and a stored invoice modified: after each is registered the product
// row, the currency and the kind are free again, the notes' numbers are gone, and the dates, due days,
// penalty and payment mode are a new document's: today by the program's clock, the due days of the option
// in force (changed after the start), nothing kept from the document just stored.
TEST_F(EditorDupaInregistrare, DocumentulUrmatorPorneste) {
    bd::executa("insert into produse(denumire,cod,tip,pret,cotatva,um,idmoneda) values ('Var','V1',1,12,19,'buc',1)");
    porneste();
    struct Drum {
        const char* nume;
        std::function<void()> compune;
        bool acelasiClient;  // a new invoice keeps its client; a modification leaves none selected
    };
    const QList<Drum> drumuri = {
        {"din avize",
         [&] {
             const int aviz = document(5, 101);
             socluri::editor().genereazaFacturaDinAvize({aviz});
             ASSERT_TRUE(ed().facturaDinAvize());
             ASSERT_FALSE(ed().controale().cmdAdauga->isEnabled());
             ASSERT_EQ(ed().controale().txtNrAviz->text(), "101");
             ed().controale().txtNumar->setText("7");
         },
         true},
        {"modificare",
         [&] {
             const int idf = document(1, 8, "102");
             ASSERT_TRUE(socluri::editor().modificaFactura(idf, false));
             ASSERT_EQ(ed().controale().txtNrAviz->text(), "102");
         },
         false},
    };
    for (const Drum& d : drumuri) {
        SCOPED_TRACE(d.nume);
        ed().antetEditor().alegeClient(idClient);
        d.compune();
        completeaza();
        ASSERT_TRUE(setari::scrie("ZileScadenta", "45"));  // the options changed while the program runs
        raspunsuri->afisate.clear();
        raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes).raspuns(mesaje::Yes);
        ed().controale().cmdInregistreaza->click();
        ASSERT_EQ(randuri::numara("select count(*) from facturi where tip=1 and data=?", {QDate(2026, 3, 10)}), 1)
            << raspunsuri->ultimulText().toStdString();
        bd::executa("delete from facturiproduse where idfactura in (select id from facturi where tip=1)");
        bd::executa("delete from facturi where tip=1");

        const auto& c = ed().controale();
        EXPECT_FALSE(ed().facturaDinAvize());
        EXPECT_FALSE(ed().modificareInCurs());
        EXPECT_EQ(c.cmdInregistreaza->text(), "&Inregistreaza Factura");
        for (QWidget* w : std::initializer_list<QWidget*>{c.cmdAdauga, c.cmbProdus, c.cmbMoneda, c.txtPret,
                                                          c.txtCantitate, c.cmbTipAct, c.txtNumar})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_FALSE(ed().stare().monedaBlocata);
        EXPECT_GE(c.cmbProdus->findText("Var"), 0) << "the catalogue in the product box";
        EXPECT_EQ(c.cmdAdauga->text(), "Adauga");
        EXPECT_EQ(c.txtNrAviz->text(), "");
        EXPECT_EQ(c.txtData->data(), QDate(2026, 5, 20));
        EXPECT_EQ(c.txtScadenta->data(), QDate(2026, 7, 4));
        EXPECT_EQ(c.txtDataExpediere->data(), QDate(2026, 5, 20));
        EXPECT_EQ(c.txtPenalizare->text(), "0");
        EXPECT_EQ(c.txtZileScadenta->text(), "45");
        EXPECT_EQ(c.cmbModPlata->currentText(), "");
        EXPECT_EQ(ed().linii().document().numar(), 0);
        if (d.acelasiClient) {
            EXPECT_EQ(c.cmbClient->currentData().toInt(), idClient);
        }
        setari::scrie("ZileScadenta", "30");
    }
}

// Each kind offers its own payment modes with none chosen, except the receipts' "numerar": a delivery note
// or invoice made after a fiscal receipt never says it was paid in cash.
TEST_F(EditorDupaInregistrare, ModulDePlataEsteAlFeluluiNou) {
    porneste();
    const auto& c = ed().controale();
    auto intrari = [&] {
        QStringList l;
        for (int i = 0; i < c.cmbModPlata->count(); ++i) l << c.cmbModPlata->itemText(i);
        return l;
    };
    struct Pas {
        compus::Tip tip;
        bool restrans;
        const char* ales;
    };
    const Pas pasi[] = {{compus::Tip::BonFiscal, true, "numerar"},
                        {compus::Tip::Aviz, false, ""},
                        {compus::Tip::Factura, false, ""},
                        {compus::Tip::FacturaBon, true, "numerar"},
                        {compus::Tip::Proforma, false, ""}};
    for (const Pas& p : pasi) {
        SCOPED_TRACE(ComboTip::descriere(p.tip).intrare.toStdString());
        // the kind chosen in its box, then the new document that follows a registration of it
        c.cmbTipAct->seteazaTip(p.tip);
        EXPECT_EQ(intrari(), editor::moduriPlata(p.restrans));
        EXPECT_EQ(c.cmbModPlata->currentText(), QString::fromLatin1(p.ales));
        ed().facturaNoua(ComboTip::rand(p.tip));
        EXPECT_EQ(intrari(), editor::moduriPlata(p.restrans));
        EXPECT_EQ(c.cmbModPlata->currentText(), QString::fromLatin1(p.ales));
        EXPECT_EQ(c.cmbModPlata->currentIndex(), c.cmbModPlata->findText(p.ales));
    }
}

// The due days saved in the options reach a new document at once, while its due date is still the one the
// editor proposed; a due date the operator typed, or a loaded document's, stays.
TEST_F(EditorDupaInregistrare, ZileleDeScadentaDinOptiuniAjungLaDocumentulNou) {
    porneste();
    const auto& c = ed().controale();
    auto salveaza = [](const char* zile) {
        ASSERT_TRUE(setari::scrie("ZileScadenta", zile));
        socluri::editor().optiuniSchimbate(false);
    };
    ASSERT_EQ(c.txtScadenta->data(), QDate(2026, 6, 19));
    salveaza("45");
    EXPECT_EQ(c.txtScadenta->data(), QDate(2026, 7, 4));
    EXPECT_EQ(ed().documentCompus().scadenta, QDate(2026, 7, 4)) << "what the registration is handed";

    c.txtScadenta->setText("01/09/2026");  // typed
    salveaza("10");
    EXPECT_EQ(c.txtScadenta->data(), QDate(2026, 9, 1));

    ed().facturaNoua(0);
    EXPECT_EQ(c.txtScadenta->data(), QDate(2026, 5, 30));
    const int idf = document(1, 8);
    ASSERT_TRUE(socluri::editor().modificaFactura(idf, false));
    salveaza("20");
    EXPECT_EQ(c.txtScadenta->data(), QDate(2026, 4, 1)) << "the stored document's own";
    setari::scrie("ZileScadenta", "30");
}

// Every header field the last document had goes with it: the new document's header is the one a new document
// starts with, whatever field the header has (the fields walked are every field of the header).
TEST_F(EditorDupaInregistrare, AntetulNouNuPastreazaNimicDinDocumentulAnterior) {
    porneste();
    const int gestiune = 1;
    bd::executa("insert into gestiuni(id,denumire,tip,idfurnizor) values(1,'Depozit',1,?)", {idFirma});
    ed().incarcaGestiuni();
    ed().antetEditor().selecteazaGestiune(gestiune);
    ed().antetEditor().alegeClient(idClient);
    ed().facturaNoua(0);
    const compus::Antet nou = ed().antetEditor().antet();
    ASSERT_EQ(nou.idClient, idClient);
    ASSERT_EQ(nou.idGestiune, gestiune);
    // the last document: every field typed, but what a new document keeps (client, warehouse, rate, issuer)
    const compus::Antet ultimul{
        .idFurnizor = nou.idFurnizor,
        .firmaPlatitoare = nou.firmaPlatitoare,
        .idClient = nou.idClient,
        .numeClient = nou.numeClient,
        .serie = "ZZ",
        .numar = 77,
        .data = QDate(2026, 3, 10),
        .scadenta = QDate(2026, 4, 10),
        .dataExpediere = QDate(2026, 3, 11),
        .numarBon = 12,
        .gestiuneActiva = nou.gestiuneActiva,
        .idGestiune = nou.idGestiune,
        .cuPenalizare = nou.cuPenalizare,
        .penalizare = 5,
        .delegat = "Ion Pop",
        .idDelegat = -1,
        .biSeria = "XB",
        .biNumar = "123456",
        .mijlocTransport = "B-01-ABC",
        .cotaTva = nou.cotaTva,
        .discountProcent = 7,
        .modPlata = "CEC",
        .contract = "C-9",
        .intocmitNume = nou.intocmitNume,
        .intocmitCnp = nou.intocmitCnp,
        .observatii = "101, 102",
        .idModelEmail = 0,
        .tvaLaIncasare = nou.tvaLaIncasare,
        .alteInfo = "Alte informatii",
        .idMoneda = nou.idMoneda,
        .curs = nou.curs,
        .precizie = nou.precizie,
        .idImport = 4242,
        .anulat = false,
    };
    ed().antetEditor().arata(ultimul);
    ASSERT_EQ(ed().antetEditor().antet().contract, "C-9");
    ASSERT_EQ(ed().antetEditor().antet().observatii, "101, 102");
    ed().facturaNoua(0);
    const compus::Antet dupa = ed().antetEditor().antet();
    auto text = [](const auto& v) { return QVariant::fromValue(v).toString().toStdString(); };
    for (const compus::ColoanaAntet& c : compus::coloaneAntet)
        std::visit([&](auto m) { EXPECT_EQ(text(dupa.*m), text(nou.*m)) << c.coloana; }, c.camp);
    int i = 0;
    for (const compus::CampAntet& c : compus::campuriCuConversie) {
        std::visit([&](auto m) { EXPECT_EQ(text(dupa.*m), text(nou.*m)) << "campuriCuConversie[" << i << "]"; }, c);
        ++i;
    }
}

// A client's name typed and not chosen from the list stays in the box of the next document, as a chosen client
// stays chosen.
TEST_F(EditorDupaInregistrare, ClientulScrisRamaneInCaseta) {
    porneste();
    const auto& c = ed().controale();
    c.cmbClient->setCurrentIndex(-1);
    c.cmbClient->setEditText("Client Nou SRL");
    ed().facturaNoua(0);
    EXPECT_EQ(c.cmbClient->currentText(), "Client Nou SRL");
    EXPECT_EQ(c.cmbClient->currentIndex(), -1);
    ed().antetEditor().alegeClient(idClient);
    ed().facturaNoua(0);
    EXPECT_EQ(c.cmbClient->currentData().toInt(), idClient);
}

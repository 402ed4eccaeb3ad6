#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/coduri.h"
#include "core/numere.h"
#include "core/sesiune.h"
#include "core/setari.h"
#include "core/tabelsetari.h"
#include "editor/socluriEditor.h"
#include "program/inregistrare.h"
#include "program/tests/facturaserviciu.h"
#include "shell/tests/mediumain.h"
#include "testsupport/randuri.h"
#include "testsupport/statie.h"
#include "ui/txtdata.h"

// A stored invoice loaded into the editor and validated from its register button: the lots it
// consumed travel with it, so every modification and reversal leaves stock plus consumed as it was.
class StocPrinEditor : public MainCuFirma {
protected:
    void SetUp() override {
        MainTest::SetUp();
        idFirma = randuri::firma("Firma Test", {}, "AB");
        bd::executa("update furnizori set platitortva=1 where id=?", {idFirma});
        idClient = randuri::client("Client Unu", idFirma);
        gestiune = catalogtest::gestiune(1, idFirma);
        surub = catalogtest::produs("Surub", "S1");
        catalogtest::lot(surub, gestiune, 6, 8, 10, QDate(2024, 1, 5));
        catalogtest::lot(surub, gestiune, 4, 9, 12, QDate(2024, 1, 10));
        incarcaFereastra();
    }
    static editor::Linie surubi(int id, double cantitate) {
        editor::Linie l;
        l.produs = "Surub";
        l.cod = "S1";
        l.idProdus = id;
        l.tipProdus = CodTipProdus::Marfa;
        l.cota = "19";
        l.um = "buc";
        l.cantitate = modGeneral::textNumar(cantitate);
        l.pret = "10.00";
        l.valoare = modGeneral::formateazaNumar(cantitate * 10, 2);
        l.tva = modGeneral::formateazaNumar(cantitate * 1.9, 2);
        return l;
    }
    // The editor's only goods line set to `cantitate`, as the entry row's modify command leaves it.
    void cantitate(double q) {
        ed().linii().document().goleste();
        ed().linii().adauga(surubi(surub, q));
    }
    void inregistreaza() {
        raspunsuri->afisate.clear();
        raspunsuri->raspuns(mesaje::Yes).raspuns(mesaje::Yes);  // without a delegate; confirm
        ed().controale().cmdInregistreaza->click();
    }
    double stoc() {
        return modGeneral::rotunjeste(
            bd::scalar("select coalesce(sum(cantitate),0) from stoc where idprodus=?", {surub}).toDouble(), 6);
    }
    double consumat() {
        return modGeneral::rotunjeste(
            bd::scalar("select coalesce(sum(cantitate),0) from facturiprodusestoc where idprodus=?", {surub})
                .toDouble(),
            6);
    }
    int gestiune = 0, surub = 0;
};

TEST_F(StocPrinEditor, ModificareaSiStornareaDauInapoiLoturile) {
    ed().antetEditor().alegeClient(idClient);
    ed().antetEditor().selecteazaGestiune(gestiune);
    ed().linii().adauga(surubi(surub, 3));
    ed().controale().txtNumar->setText("5");
    ed().controale().txtData->setText("10/03/2024");
    ed().controale().txtScadenta->setText("10/04/2024");
    inregistreaza();
    const int id = bd::scalar("select id from facturi where numar=5").toInt();
    ASSERT_GT(id, 0) << raspunsuri->ultimulText().toStdString();
    EXPECT_DOUBLE_EQ(stoc(), 7);
    EXPECT_DOUBLE_EQ(consumat(), 3);

    struct Pas {
        const char* caz;
        bool storno;
        double cantitate;  // 0: the lines as loaded
        double stoc;
        bool refuzata;  // the load is refused: a reversed invoice is not reversed again
    } pasi[] = {{"validata neschimbata", false, 0, 7, false},
                {"cantitate modificata", false, 5, 5, false},
                {"stornare pe jumatate", true, -2, 7, false},
                {"stornare dupa stornare", true, 0, 7, true}};
    int idCurent = id;
    for (const Pas& p : pasi) {
        SCOPED_TRACE(p.caz);
        if (p.refuzata) {
            EXPECT_FALSE(socluri::editor().modificaFactura(idCurent, p.storno));
            EXPECT_EQ(raspunsuri->ultimulText(),
                      "Factura cu seria AB nr. 5 din 10/03/2024 a fost incasata (total sau "
                      "partial) sau a fost stornata! Nu se poate storna factura!");
            EXPECT_FALSE(ed().modificareInCurs());
            EXPECT_DOUBLE_EQ(stoc(), p.stoc);
            continue;
        }
        ASSERT_TRUE(socluri::editor().modificaFactura(idCurent, p.storno)) << raspunsuri->ultimulText().toStdString();
        if (p.cantitate != 0) cantitate(p.cantitate);
        if (p.storno) ed().controale().txtScadenta->setText(ed().controale().txtData->text());  // dated today
        const int inainte = randuri::numara("select count(*) from facturi");
        inregistreaza();
        ASSERT_FALSE(ed().modificareInCurs()) << raspunsuri->ultimulText().toStdString();
        EXPECT_EQ(randuri::numara("select count(*) from facturi"), inainte + (p.storno ? 1 : 0));
        EXPECT_DOUBLE_EQ(stoc() + consumat(), 10) << "stock plus consumed is the start";
        EXPECT_DOUBLE_EQ(stoc(), p.stoc);
        if (!p.storno) idCurent = bd::scalar("select max(id) from facturi where numar=5 and tip=1").toInt();
        if (p.storno) {
            const int storno = bd::scalar("select max(id) from facturi").toInt();
            EXPECT_EQ(bd::scalar("select idprovenienta from facturi where id=?", {storno}).toInt(), idCurent)
                << "a reversal records the invoice it reverses";
        }
    }
}

// Another workstation took the document after this one's lock lapsed: the save is refused with the
// lock message and nothing is stored over the other's work.
TEST_F(StocPrinEditor, BlocareaExpirataRefuzaSalvarea) {
    ed().antetEditor().alegeClient(idClient);
    ed().antetEditor().selecteazaGestiune(gestiune);
    ed().linii().adauga(surubi(surub, 3));
    ed().controale().txtNumar->setText("6");
    ed().controale().txtData->setText("10/03/2024");
    inregistreaza();
    const int id = bd::scalar("select id from facturi where numar=6").toInt();
    ASSERT_GT(id, 0) << raspunsuri->ultimulText().toStdString();
    ASSERT_TRUE(socluri::editor().modificaFactura(id, false));
    const int altul = randuri::utilizator("Maria");
    // the purge removed this workstation's rows and the other took the document
    bd::executa("delete from blocari");
    ASSERT_TRUE(blocari::adaugaBlocare(altul, id, CodOperatieBlocare::Document));
    cantitate(1);
    inregistreaza();
    EXPECT_TRUE(raspunsuri->aAfisat("Factura/avizul este in curs de modificare de catre utilizatorul Maria!!!"))
        << raspunsuri->ultimulText().toStdString();
    EXPECT_DOUBLE_EQ(bd::scalar("select cantitate from facturiproduse where idfactura=?", {id}).toDouble(), 3);
    EXPECT_DOUBLE_EQ(stoc(), 7);
    EXPECT_TRUE(ed().modificareInCurs()) << "the editor keeps the document";
}

// A document whose prices needed more decimals is stored with them; the next one starts again with the
// stored precision.
TEST_F(StocPrinEditor, PreciziaRidicataRevineDupaInregistrare) {
    ASSERT_TRUE(setari::scrie("NrZecimale", "2"));
    ed().antetEditor().alegeClient(idClient);
    ed().antetEditor().selecteazaGestiune(gestiune);
    ed().linii().adauga(surubi(surub, 1));
    ed().controale().txtNumar->setText("8");
    ed().controale().txtData->setText("10/03/2024");
    ed().antetEditor().ridicaPrecizia(4);  // raised by a gross price of this document
    inregistreaza();
    ASSERT_EQ(bd::scalar("select precizie from facturi where numar=8").toInt(), 4)
        << raspunsuri->ultimulText().toStdString();
    EXPECT_EQ(sesiune().precizie(), 2);
    EXPECT_DOUBLE_EQ(sesiune().pasRotunjire(), 0.01);
}

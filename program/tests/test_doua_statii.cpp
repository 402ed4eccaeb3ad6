// Two desks of one user (the built-in "chief", as a small office runs) on one document, on a Firebird server of
// the test's own: desk B is the whole program and its editor, desk A a second workstation's connection. A lock
// belongs to the desk that took it, and a modification never lands on a document replaced since it was loaded.
#include <QtCore/qtestsupport_core.h>
#include <QLineEdit>
#include <QPushButton>
#include "catalogue/modStoc.h"
#include "catalogue/tests/catalog_comun.h"
#include "core/bazadate.h"
#include "core/blocari.h"
#include "core/ceas.h"
#include "core/coduri.h"
#include "core/eroare.h"
#include "core/sesiune.h"
#include "doclist/tests/invarianti.h"
#include "documents/modInregistrare.h"
#include "editor/socluriEditor.h"
#include "program/tests/mainpeserver.h"
#include "testsupport/documenttest.h"
#include "testsupport/randuri.h"
#include "testsupport/statie.h"
#include "ui/socluri.h"

class DouaStatiiUnUtilizator : public MainPeServerPrivat {
protected:
    DouaStatiiUnUtilizator() : MainPeServerPrivat("douastatii") {}
    void SetUp() override {
        MainPeServerPrivat::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        globale::DateUtilizator chief;
        chief.id = randuri::utilizator("chief");
        chief.numeUtilizator = "chief";
        sesiune().seteazaUtilizator(chief);
        ceas::seteaza(QDateTime(QDate(2024, 6, 15), QTime(10, 0)));
        gestiune = catalogtest::gestiune(1, idFirma);
        surub = catalogtest::produs("Surub", "S1");
        catalogtest::lot(surub, gestiune, 20, 8, 10, QDate(2024, 1, 5));
        ed().incarcaGestiuni();  // made after the window loaded
        invarianti.retineStocul();
        deschideStatiaA();
    }
    void TearDown() override {
        statiaA.reset();
        MainPeServerPrivat::TearDown();
        bd::inchideConexiuneNoua(QStringLiteral("blocari_editor"));
    }
    // Desk A's connection, made again after the server's restart broke it.
    void deschideStatiaA() {
        statiaA.reset();
        statiaA = std::make_unique<StatieSecundara>(QStringLiteral("statiaA"));
        ASSERT_TRUE(statiaA->deschisa()) << statiaA->eroare().toStdString();
    }
    // Invoice ALF `numar` of `suruburi` screws to the client, from the warehouse.
    documenttest::Document factura(int numar, double suruburi) const {
        return documenttest::Document{.idFurnizor = idFirma,
                                      .idClient = idClient,
                                      .serie = "ALF",
                                      .numar = numar,
                                      .data = QDate(2024, 6, 1),
                                      .idGestiune = gestiune,
                                      .linii = {documenttest::Linie{.produs = "Surub",
                                                                    .cantitate = suruburi,
                                                                    .pret = 10,
                                                                    .cod = "S1",
                                                                    .idProdus = surub,
                                                                    .tipProdus = CodTipProdus::Marfa}}};
    }
    // Desk A's modification of `id` to `suruburi` screws, through the writer on its own connection.
    modInregistrare::Scriere modificaPeA(int id, int numar, double suruburi, bool subBlocare) {
        compus::DocumentCompus d = factura(numar, suruburi).compus();
        d.mod = compus::Mod::Modificare;
        d.incarcat.id = id;
        d.incarcat.tipStocat = CodTipAct::Factura;
        d.incarcat.loturi = modStoc::getLoturiFactura(id, statiaA->db());
        d.incarcat.subBlocare = subBlocare;
        return modInregistrare::scrieDocument(d, {}, statiaA->db());
    }
    int deschideInEditor(int numar, double suruburi) {
        const int id = factura(numar, suruburi).scrie();
        EXPECT_TRUE(socluri::editor().modificaFactura(id, false)) << raspunsuri->ultimulText().toStdString();
        EXPECT_TRUE(ed().modificareInCurs());
        return id;
    }
    static int facturi() { return bd::scalar("select count(*) from facturi").toInt(); }
    static int cantitate(int id) {
        return bd::scalar("select sum(cantitate) from facturiproduse where idfactura=?", {id}).toInt();
    }
    int chief() const { return sesiune().utilizator().id; }

    Invarianti invarianti;
    std::unique_ptr<StatieSecundara> statiaA;
    int gestiune = 0, surub = 0;
};

// B is cut off past the lock's life, A opens the invoice (B's rows lapsed), B comes back: B is told at once, B's
// save is refused and stores nothing, B's close leaves A's lock, and A's save goes through.
TEST_F(DouaStatiiUnUtilizator, BlocareaLuataDeAltaStatieAceluiasiUtilizator) {
    const int id = deschideInEditor(3, 2);
    BlocareEditare* b = ed().blocare();
    ASSERT_TRUE(b && b->activa());
    ed().linii().document().goleste();
    editor::Linie l;
    l.produs = "Surub";
    l.cod = "S1";
    l.idProdus = surub;
    l.tipProdus = CodTipProdus::Marfa;
    l.cota = "19";
    l.um = "buc";
    l.cantitate = "4";
    l.pret = "10.00";
    l.valoare = "40.00";
    l.tva = "7.60";
    ed().linii().adauga(l);

    ASSERT_TRUE(srv_.omoara()) << srv_.eroare().toStdString();
    ceas::avanseaza(10);
    b->reinnoieste();
    EXPECT_TRUE(b->faraLegatura());
    ASSERT_TRUE(srv_.porneste()) << srv_.eroare().toStdString();
    try {
        bd::scalar(QStringLiteral("select 1 from rdb$database"));
    } catch (const EroareConexiune&) {}
    ASSERT_TRUE(terminaActiunea());
    ceas::avanseaza(31);
    deschideStatiaA();
    // A opens the invoice for modification, as its editor does
    blocari::stergeBlocariExpirate(statiaA->db(), 30);
    ASSERT_TRUE(blocari::adaugaBlocare(statiaA->db(), chief(), id, CodOperatieBlocare::Document));

    // the holder is this desk's own user on another desk: named as that desk, never as "utilizatorul chief"
    const QString luata = QStringLiteral(
        "Factura/avizul este in curs de modificare de catre alta statie de lucru!!!\n"
        "Operatia curenta nu se mai poate efectua!");
    raspunsuri->afisate.clear();
    ceas::avanseaza(10);
    b->reinnoieste();
    ASSERT_EQ(raspunsuri->afisate.size(), 1);
    EXPECT_EQ(raspunsuri->afisate[0].text, luata);
    ASSERT_TRUE(terminaActiunea());

    // B's "Valideaza modificari"
    raspunsuri->afisate.clear();
    inregistreaza();
    ASSERT_TRUE(terminaActiunea());
    EXPECT_EQ(raspunsuri->ultimulText(), luata);
    EXPECT_EQ(facturi(), 1);
    EXPECT_EQ(bd::scalar("select numar from facturi where id=?", {id}).toInt(), 3) << "A's document stands";
    EXPECT_EQ(cantitate(id), 2);
    EXPECT_TRUE(ed().modificareInCurs());
    EXPECT_EQ(ed().controale().txtNumar->text(), "3");

    // B closes its editor: A's lock stays A's
    ed().anuleazaModificari(false);
    ASSERT_TRUE(terminaActiunea());
    EXPECT_TRUE(blocari::detineBlocare(statiaA->db(), chief(), id, CodOperatieBlocare::Document));
    EXPECT_FALSE(blocari::detineBlocare(bd::conexiune(), chief(), id, CodOperatieBlocare::Document))
        << "the same user's other desk holds nothing";

    const modInregistrare::Scriere s = modificaPeA(id, 3, 5, true);
    ASSERT_EQ(s.stare, modInregistrare::Scriere::Scris) << s.mesajBlocare.toStdString();
    blocari::stergeBlocare(statiaA->db(), chief(), id, CodOperatieBlocare::Document);
    EXPECT_EQ(facturi(), 1);
    EXPECT_EQ(cantitate(s.idFactura), 5);
    EXPECT_EQ(bd::scalar("select count(*) from blocari").toInt(), 0);
    EXPECT_TRUE(invarianti.verifica());
}

// B's lock lapsed, A took the invoice, saved it and let it go: nobody holds it any more, and B's "Valideaza
// modificari" says the invoice was changed on another desk and must be opened again, never that a desk holds it.
TEST_F(DouaStatiiUnUtilizator, DocumentulSalvatSiEliberatDeAltaStatieSeIncarcaDinNou) {
    const int id = deschideInEditor(3, 2);
    ceas::avanseaza(31);  // B's renewals did not run meanwhile
    blocari::stergeBlocariExpirate(statiaA->db(), 30);
    ASSERT_TRUE(blocari::adaugaBlocare(statiaA->db(), chief(), id, CodOperatieBlocare::Document));
    const modInregistrare::Scriere s = modificaPeA(id, 3, 5, true);
    ASSERT_EQ(s.stare, modInregistrare::Scriere::Scris) << s.mesajBlocare.toStdString();
    blocari::stergeBlocare(statiaA->db(), chief(), id, CodOperatieBlocare::Document);
    ASSERT_EQ(bd::scalar("select count(*) from blocari").toInt(), 0);

    raspunsuri->afisate.clear();
    inregistreaza();
    ASSERT_TRUE(terminaActiunea());
    EXPECT_EQ(raspunsuri->ultimulText(), modInregistrare::mesajDocumentInlocuit());
    for (const auto& m : raspunsuri->afisate)
        EXPECT_FALSE(m.text.contains("in curs de modificare")) << m.text.toStdString();
    EXPECT_TRUE(ed().modificareInCurs());
    EXPECT_EQ(facturi(), 1);
    EXPECT_EQ(cantitate(s.idFactura), 5) << "A's save stands";
    ed().anuleazaModificari(false);
    ASSERT_TRUE(terminaActiunea());
    EXPECT_TRUE(invarianti.verifica());
}

// A replaced the invoice B has open (its own write, whatever the lock said): B's "Valideaza modificari" is
// refused inside the write, as often as it is pressed, with the invoice's number kept and no second invoice; the
// stock is what the stored documents took.
TEST_F(DouaStatiiUnUtilizator, ModificareaUnuiDocumentInlocuitEsteRefuzata) {
    const int id = deschideInEditor(3, 2);
    const modInregistrare::Scriere s = modificaPeA(id, 3, 5, false);
    ASSERT_EQ(s.stare, modInregistrare::Scriere::Scris);
    const QStringList aratat = documentulEditorului();
    for (int apasare = 1; apasare <= 2; ++apasare) {
        SCOPED_TRACE(apasare);
        raspunsuri->afisate.clear();
        inregistreaza();
        ASSERT_TRUE(terminaActiunea());
        EXPECT_EQ(raspunsuri->ultimulText(), modInregistrare::mesajDocumentInlocuit());
        EXPECT_EQ(raspunsuri->afisate.last().icon, mesaje::Icon::Critic);
        EXPECT_TRUE(ed().modificareInCurs());
        EXPECT_EQ(ed().controale().cmdInregistreaza->text(), "&Valideaza modificari");
        EXPECT_EQ(documentulEditorului(), aratat) << "the number stays the document's";
        EXPECT_EQ(facturi(), 1);
        EXPECT_EQ(cantitate(s.idFactura), 5);
    }
    ed().anuleazaModificari(false);
    ASSERT_TRUE(terminaActiunea());
    EXPECT_EQ(bd::scalar("select count(*) from blocari").toInt(), 0);
    EXPECT_TRUE(invarianti.verifica());
}
